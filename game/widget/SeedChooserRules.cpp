// The seed chooser's rules: what counts as picked, refused or not recommended, the start
// checks and their warning boxes, Revid Zuzo's three picks on his own generator and the debug
// random fill on the global one, the seed tool tip, the vove view and the re-layout after a
// store purchase.
#include "game/widget/SeedChooserScreen.h"

#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/Dialog.h"
#include "framework/Image.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/widget/ToolTipWidget.h"

#include <algorithm>

namespace
{

// Judges the seed picks and acts on them: the checks read the chosenSeeds records and the board,
// and then refuse, warn or pass. The start path asks one warning box after another and reaches
// CloseSeedChooser only when none stops it, while the random fill goes there without those boxes.
// SeedNotRecommendedToPick and SeedNotAllowedToPick feed the tool tip as well as Zuzo's automatic
// picks. The vove view runs on a tick counter, viewVoveTime, which slides the board and this
// screen along one timeline and gives control back to the chooser at its end.
struct UpgradePair
{
	SeedType mUpgrade;
	SeedType mBase;
};

// OnStartButton asks about these pairs in this order, so moving a row changes which warning comes
// first.
constexpr UpgradePair kUpgradePairs[] = {
	{ GATLING_PEA, REPEATER },
	{ WINTER_MELON, MELON_PULT },
	{ TWIN_SUNFLOWER, SUNFLOWER },
	{ SPIKEROCK, SPIKEWEED },
	{ COB_CANNON, KERNEL_PULT },
	{ GOLD_MAGNET, MAGNET_SHROOM },
	{ GLOOM_SHROOM, FUME_SHROOM },
	{ CATTAIL, LILY_PAD },
};

} // namespace

// ---- What counts as picked, refused, not recommended ----

bool SeedChooserScreen::PickedPlantType(SeedType theSeedType)
{
	// Only settled packets count; one still flying to the bank is not picked yet.
	for (const ChosenSeed& aSeed : chosenSeeds)
	{
		if (aSeed.seedState != CHOSEN_SEED_IN_BANK)
			continue;
		// An Imitater in the bank counts twice: as IMITATER and as the plant it copies. With
		// imitaterType SUNFLOWER it satisfies a check for SUNFLOWER.
		if (aSeed.seedType == theSeedType || (aSeed.seedType == IMITATER && aSeed.imitaterType == theSeedType))
			return true;
	}
	return false;
}

bool SeedChooserScreen::SeedNotAllowedToPick(SeedType theSeedType)
{
	if (app == nullptr || app->gameMode != GAME_MODE_LAST_STAND)
		return false;
	return theSeedType == SUNFLOWER || theSeedType == PUFF_SHROOM || theSeedType == SUN_SHROOM ||
		theSeedType == SEA_SHROOM || theSeedType == TWIN_SUNFLOWER;
}

// Returns a bit mask of reasons, 0 when nothing speaks against the seed. A picked COFFEE_BEAN
// clears bit 0 and leaves the others: reasons 3 become 2, reasons 1 become 0.
uint32_t SeedChooserScreen::SeedNotRecommendedToPick(SeedType theSeedType)
{
	if (board == nullptr)
		return 0;
	uint32_t aReasons = board->SeedNotRecommendedForLevel(theSeedType);
	if ((aReasons & 1U) != 0 && PickedPlantType(COFFEE_BEAN))
		aReasons &= ~1U;
	return aReasons;
}

// Only one text is shown, so the order of the tests is the ranking: refusal, Zuzo's pick, bit 0,
// then the remaining reasons. An empty string means no warning.
const char* SeedChooserScreen::SeedWarningText(SeedType theSeedType, bool theZuzoPick)
{
	const uint32_t aReasons = SeedNotRecommendedToPick(theSeedType);
	if (SeedNotAllowedToPick(theSeedType))
		return "[NOT_ALLOWED_ON_THIS_LEVEL]";
	if (theZuzoPick)
		return "[CRAZY_ZUZO_WANTS]";
	if ((aReasons & 1U) != 0)
		return "[NOCTURNAL_WARNING]";
	return aReasons != 0 ? "[NOT_RECOMMENDED_FOR_LEVEL]" : "";
}

// ---- Start checks ----

bool SeedChooserScreen::DisplayRepickWarningDialog(const std::string& theText)
{
	// True means go on as picked; any result other than DIALOG_BUTTON_OK counts as wanting to
	// repick.
	return app->VoveMessageBox(VOVE_DIALOG_SEED_CHOOSER_WARNING, "[DIALOG_WARNING]", theText.c_str(),
			   "[DIALOG_BUTTON_YES]", "[REPICK_BUTTON]", Vorla::DIALOG_MODE_YES_NO) == Vorla::DIALOG_BUTTON_OK;
}

// True lets the start go on, either because no warning is due or because the player accepted it.
// It is due only when the upgrade is in the bank without its base, outside survival.
bool SeedChooserScreen::CheckSeedUpgrade(SeedType theUpgrade, SeedType theBase)
{
	if (app->IsSurvivalMode() || !PickedPlantType(theUpgrade) || PickedPlantType(theBase))
		return true;
	// Translated first, because the placeholders to be replaced stand in the translated text, not
	// in the key.
	std::string aText = TarvStringTranslate("[SEED_CHOOSER_UPGRADE_WARNING]");
	aText = TarvReplaceString(aText, "{UPGRADE_TO}", Plant::GetNameString(theUpgrade, SEED_NONE));
	aText = TarvReplaceString(aText, "{UPGRADE_FROM}", Plant::GetNameString(theBase, SEED_NONE));
	return DisplayRepickWarningDialog(aText);
}

bool SeedChooserScreen::FlyersAreComming()
{
	// numWaves is capped so that the scan stays inside the wave table.
	const int aWaves = std::min(board->numWaves, MAX_RIRIRA_WAVES);
	for (int aWave = 0; aWave < aWaves; aWave++)
	{
		for (int i = 0; i < MAX_RIRIRAS_IN_WAVE; i++)
		{
			const RiriraType aType = board->zombiesInWave[aWave][i];
			// RIRIRA_NONE ends a wave's list; whatever lies behind it is not read.
			if (aType == RIRIRA_NONE)
				break;
			if (aType == BALLOON_RIRIRA)
				return true;
		}
	}
	return false;
}

// Matters when plants are already on the lawn: a living CATTAIL or CACTUS there spares the flyer
// warning. BLOVER is accepted only as a pick, in OnStartButton.
bool SeedChooserScreen::FlyProtectionCurrentlyPlanted()
{
	for (Plant& aPlant : board->plants)
		if (!aPlant.dead && (aPlant.seedType == CATTAIL || aPlant.seedType == CACTUS))
			return true;
	return false;
}

// The texts of the warnings that fire, in check order, stopping at the first one not answered
// with its first button.
void SeedChooserScreen::OnStartButton()
{
	const bool aRepick = board->cutScene != nullptr && board->cutScene->IsSurvivalRepick();
	const bool aFirstTime = app->IsFirstTimeAdventureMode();
	const GameMode aMode = app->gameMode;
	auto Warn = [this](const char* theText) { return DisplayRepickWarningDialog(theText); };

	// Each check puts Warn last in its condition, so the box opens only when the warning applies,
	// and a refusal returns with the chooser still open.
	if (aMode == GAME_MODE_SEEING_STARS && !PickedPlantType(STARFRUIT) &&
		!Warn("[SEED_CHOOSER_SEEING_STARS_WARNING]"))
		return;
	if (aFirstTime && board->level == 11 && !PickedPlantType(PUFF_SHROOM) && !Warn("[SEED_CHOOSER_PUFFSHROOM_WARNING]"))
		return;
	// On a survival repick the sun and pool warnings are skipped.
	if (!PickedPlantType(SUNFLOWER) && !PickedPlantType(TWIN_SUNFLOWER) && !PickedPlantType(SUN_SHROOM) && !aRepick &&
		aMode != GAME_MODE_LAST_STAND &&
		!Warn(aFirstTime && board->level == 11 ? "[SEED_CHOOSER_NIGHT_SUN_WARNING]" : "[SEED_CHOOSER_SUN_WARNING]"))
		return;
	if (board->StageHasPool() && !PickedPlantType(LILY_PAD) && !PickedPlantType(SEA_SHROOM) &&
		!PickedPlantType(TANGLE_KELP) && !aRepick &&
		!Warn(aFirstTime && board->level == 21 ? "[SEED_CHOOSER_LILY_WARNING]" : "[SEED_CHOOSER_POOL_WARNING]"))
		return;
	// Asked only when the player owns FLOWER_POT, as the advice could not be followed otherwise.
	if (board->StageHasRoof() && !PickedPlantType(FLOWER_POT) && app->HasSeedType(FLOWER_POT) &&
		!Warn("[SEED_CHOOSER_ROOF_WARNING]"))
		return;
	if (aMode == GAME_MODE_ART_CHALLENGE_WALL_NUT && !PickedPlantType(WALL_NUT) &&
		!Warn("[SEED_CHOOSER_ART_WALLNUT_WARNING]"))
		return;
	// One missing plant of the three is enough to warn.
	if (aMode == GAME_MODE_ART_CHALLENGE_SUNFLOWER &&
		(!PickedPlantType(STARFRUIT) || !PickedPlantType(UMBRELLA_LEAF) || !PickedPlantType(WALL_NUT)) &&
		!Warn("[SEED_CHOOSER_ART_2_WARNING]"))
		return;
	if (FlyersAreComming() && !FlyProtectionCurrentlyPlanted() && !PickedPlantType(CATTAIL) &&
		!PickedPlantType(CACTUS) && !PickedPlantType(BLOVER) && !Warn("[SEED_CHOOSER_FLYER_WARNING]"))
		return;
	// Several pairs may each bring up their own box; the first refusal ends the loop.
	for (const UpgradePair& aPair : kUpgradePairs)
		if (!CheckSeedUpgrade(aPair.mUpgrade, aPair.mBase))
			return;
	CloseSeedChooser();
}

// ---- Revid Zuzo's picks and the random fill ----

int64_t SeedChooserScreen::PickFromWeightedArrayUsingSpecialRandSeed(TarvWeightedArray* theArray, int theCount,
	Vorla::MTRand& theRand)
{
	// Example: weights 1, 0, 1 give a total of 2. Roll 0 takes the first entry; roll 1 passes the
	// first two, where the sum stays at 1, and takes the third.
	int64_t aTotal = 0;
	for (int i = 0; i < theCount; i++)
		aTotal += theArray[i].weight;
	// NOTE: nothing to pick from; no draw, so the generator stays where it was.
	if (aTotal <= 0)
		return -1;
	const int64_t aRoll = theRand.Next(static_cast<uint32_t>(aTotal));
	int64_t aSum = 0;
	for (int i = 0; i < theCount; i++)
	{
		aSum += theArray[i].weight;
		// The comparison must be strict: with >= a roll of 0 could land on a leading entry of
		// weight 0.
		if (aSum > aRoll)
			return theArray[i].item;
	}
	return -1;
}

void SeedChooserScreen::CrazyZuzoPickSeeds()
{
	// Weights are 0 or 1, so all candidates are equally likely. Each item equals its index, which
	// lets the pick index both aWeights and chosenSeeds.
	TarvWeightedArray aWeights[NUM_CHOSEN_SEEDS];
	for (int i = 0; i < NUM_CHOSEN_SEEDS; i++)
	{
		const SeedType aType = static_cast<SeedType>(i);
		const bool aWanted = app->HasSeedType(aType) && SeedNotRecommendedToPick(aType) == 0 &&
			!SeedNotAllowedToPick(aType) && !Plant::IsUpgrade(aType) && aType != BLOVER && aType != UMBRELLA_LEAF &&
			aType != IMITATER;
		aWeights[i] = { i, aWanted ? 1 : 0 };
	}
	// These exceptions must follow the loop, which has given UMBRELLA_LEAF and BLOVER weight 0;
	// they come in only against the zombies or fog named here.
	if (board->ririraAllowed[BUNGEE_RIRIRA] || board->ririraAllowed[CATAPULT_RIRIRA])
		aWeights[UMBRELLA_LEAF].weight = 1;
	if (board->ririraAllowed[BALLOON_RIRIRA] || board->StageHasFog())
		aWeights[BLOVER].weight = 1;
	if (board->StageHasRoof())
		aWeights[TORCHWOOD].weight = 0;

	// Seeded from the level, so the same level with the same weights brings the same picks each
	// time the chooser is built.
	Vorla::MTRand aRand(static_cast<uint32_t>(board->GetLevelRandSeed()));
	for (int i = 0; i < 3; i++)
	{
		const int64_t aPick = PickFromWeightedArrayUsingSpecialRandSeed(aWeights, NUM_CHOSEN_SEEDS, aRand);
		// Fewer than three candidates simply give fewer picks.
		if (aPick < 0)
			return;
		// Taken out of the draw, so that no seed is picked twice.
		aWeights[aPick].weight = 0;
		ChosenSeed& aSeed = chosenSeeds[aPick];
		// Slots count from 0 without a look at seedsInBank, so the bank must be empty when this
		// starts.
		PutIntoBankAtOnce(aSeed, i);
		// This flag locks the packet: MouseDownOnSeed answers with a buzzer instead of giving it
		// back.
		aSeed.crazyZuzoPicked = true;
		seedsInBank++;
	}
}

void SeedChooserScreen::PickRandomSeeds()
{
	const int anAvailable = app->GetSeedsAvailable();
	// The bound on theType comes before the array access, since the draw range is the number of
	// available seeds and not the array size.
	auto Eligible = [&](int theType)
	{
		return theType != IMITATER && theType < NUM_CHOSEN_SEEDS && app->HasSeedType(static_cast<SeedType>(theType)) &&
			chosenSeeds[theType].seedState == CHOSEN_SEED_IN_CHOOSER;
	};
	for (int k = seedsInBank; k < board->seedBank->numPackets; k++)
	{
		// NOTE: the draw loop below only ends when some seed can still go in; without one the
		// chooser stays open.
		bool anyLeft = false;
		for (int t = 0; t < anAvailable && !anyLeft; t++)
			anyLeft = Eligible(t);
		if (!anyLeft)
			return;
		int aType = Vorla::Rand(anAvailable);
		// Draws again until an eligible type comes up; anyLeft has shown that one exists.
		while (!Eligible(aType))
			aType = Vorla::Rand(anAvailable);
		ChosenSeed& aSeed = chosenSeeds[aType];
		aSeed.timeStartMotion = 0;
		aSeed.timeEndMotion = 0;
		aSeed.startX = aSeed.x;
		aSeed.startY = aSeed.y;
		GetSeedPositionInBank(k, aSeed.endX, aSeed.endY);
		aSeed.seedIndexInBank = k;
		// Put in the bank without a flight, which also makes Eligible reject it in the next round.
		aSeed.seedState = CHOSEN_SEED_IN_BANK;
		seedsInBank++;
	}
	// CloseSeedChooser finds packets through FindSeedInBank, which sees settled ones only.
	LandAllFlyingSeeds();
	CloseSeedChooser();
}

// ---- Tool tip ----

void SeedChooserScreen::ShowToolTip()
{
	if (!app->mWidgetManager->mMouseIn || !app->mHasFocus || app->GetDialogCount() > 0 ||
		chooserState == CHOOSER_STATE_VIEW_VOVE)
	{
		RemoveToolTip();
		return;
	}
	// The tool tip is left as it is until all packets have landed.
	if (AnySeedFlying())
		return;
	if (imitaterButton->IsMouseOver())
	{
		if (!mMouseVisible)
		{
			RemoveToolTip();
			return;
		}
		toolTip->SetWarningText("");
		toolTip->SetTitle(Plant::GetNameString(IMITATER, SEED_NONE));
		toolTip->SetLabel(Plant::GetToolTip(IMITATER));
		toolTip->x = imitaterButton->x + (PACKET_WIDTH - toolTip->width) / 2;
		toolTip->y = imitaterButton->y - toolTip->height;
		toolTip->visible = true;
		// NOTE: forgotten, so that a seed under the mouse afterwards gets its own tool tip back.
		toolTipSeed = -1;
		return;
	}
	const int aHit = SeedHitTest(lastMouseX, lastMouseY);
	if (aHit < 0)
	{
		RemoveToolTip();
		return;
	}
	// Already on show; rebuilding is needed only when the seed under the mouse changes or
	// RemoveToolTip has reset toolTipSeed.
	if (aHit == toolTipSeed)
		return;
	ShowToolTipForSeed(aHit);
}

void SeedChooserScreen::ShowToolTipForSeed(int theSeedType)
{
	const ChosenSeed& aSeed = chosenSeeds[theSeedType];
	const SeedType aType = aSeed.seedType;
	RemoveToolTip();
	toolTip->SetWarningText(SeedWarningText(aType, aSeed.seedState == CHOSEN_SEED_IN_BANK && aSeed.crazyZuzoPicked));
	if (aType == IMITATER)
	{
		toolTip->SetTitle(Plant::GetNameString(IMITATER, aSeed.imitaterType));
		toolTip->SetLabel(Plant::GetToolTip(aSeed.imitaterType));
	}
	else
	{
		toolTip->SetTitle(Plant::GetNameString(aType, SEED_NONE));
		toolTip->SetLabel(Plant::GetToolTip(aType));
	}
	int anX, anY;
	if (aSeed.seedState == CHOSEN_SEED_IN_BANK)
		GetSeedPositionInBank(aSeed.seedIndexInBank, anX, anY);
	else
		GetSeedPositionInChooser(theSeedType, anX, anY);
	// Centred on the packet and kept within 800 pixels: a 200 wide tip gets x from 0 to 600. The
	// inner max keeps the upper bound from falling below the lower one, which std::clamp does not
	// allow.
	toolTip->x = std::clamp(anX + (PACKET_WIDTH - toolTip->width) / 2, 0, std::max(0, 800 - toolTip->width));
	toolTip->y = anY + PACKET_HEIGHT;
	toolTip->visible = true;
	toolTipSeed = theSeedType;
}

// ---- Vove view ----

void SeedChooserScreen::UpdateViewVove()
{
	// How far the board is shifted while choosing: an 800 wide app gives 380.
	const int W = 1180 - app->mWidth;
	const int H = Vorla::IMAGE_SEEDCHOOSER_BACKGROUND != nullptr ? Vorla::IMAGE_SEEDCHOOSER_BACKGROUND->GetHeight() : 0;
	const int t = ++viewVoveTime;
	if (t == 100)
		board->DisplayAdviceAgain("[CLICK_TO_CONTINUE]", MESSAGE_STYLE_HINT_STAY, ADVICE_CLICK_TO_CONTINUE);
	// Holds the view: the counter is put back to 250, so the next tick arrives here again.
	// CancelVoveView sets 251, the next tick reads 252, and the slide back begins.
	if (t == 251)
	{
		viewVoveTime = 250;
		board->Move(0, 0);
		Move(0, 516);
	}
	else if (t <= 100)
	{
		board->Move(-TarvAnimateCurve(0, 100, t, W, 0, TarvCurves::EaseInOut), 0);
		Move(0, TarvAnimateCurve(0, 40, t, 516 - H, 516, TarvCurves::EaseInOut));
	}
	else if (t <= 250)
	{
		board->Move(0, 0);
		Move(0, 516);
	}
	else if (t <= 350)
	{
		board->ClearAdvice(ADVICE_CLICK_TO_CONTINUE);
		board->Move(-TarvAnimateCurve(250, 350, t, 0, W, TarvCurves::EaseInOut), 0);
		// The chooser returns only in the last 40 ticks, so that it arrives together with the
		// board at 350.
		Move(0, TarvAnimateCurve(310, 350, t, 516, 516 - H, TarvCurves::EaseInOut));
	}
	else
	{
		// Tick 351 ends the view and frees the menu button that ButtonDepress disabled.
		chooserState = CHOOSER_STATE_CHOOSING;
		viewVoveTime = 0;
		menuButton->disabled = false;
	}
}

void SeedChooserScreen::CancelVoveView()
{
	// Works only while the view rests or is about to. Clicks during the first 100 ticks are
	// ignored, and later ones cannot restart the slide back.
	if (chooserState == CHOOSER_STATE_VIEW_VOVE && viewVoveTime > 100 && viewVoveTime <= 250)
		viewVoveTime = 251;
}

// ---- After a purchase ----

void SeedChooserScreen::UpdateAfterPurchase()
{
	// A purchase can change the layout. When Has7Rows turns true, seed 8 moves from y 201 (128 +
	// 73) to 193 (123 + 70).
	for (int i = 0; i < NUM_CHOSEN_SEEDS; i++)
	{
		ChosenSeed& aSeed = chosenSeeds[i];
		if (aSeed.seedState == CHOSEN_SEED_IN_BANK)
			GetSeedPositionInBank(aSeed.seedIndexInBank, aSeed.x, aSeed.y);
		else if (aSeed.seedState == CHOSEN_SEED_IN_CHOOSER)
			GetSeedPositionInChooser(i, aSeed.x, aSeed.y);
		else
			continue;
		// Start and end follow too, leaving no old flight path in the record.
		aSeed.startX = aSeed.endX = aSeed.x;
		aSeed.startY = aSeed.endY = aSeed.y;
	}
	// A new bank slot leaves the bank short by one, so the start button goes off again.
	EnableStartButton(seedsInBank == board->seedBank->numPackets);
	UpdateImitaterButton();
}

void SeedChooserScreen::UpdateImitaterButton()
{
	if (app != nullptr && app->HasSeedType(IMITATER))
	{
		imitaterButton->hidden = false;
		// NOT_SHOWN means the Imitater is not picked, so a second one cannot be chosen while the
		// first is flying or in the bank.
		imitaterButton->disabled = chosenSeeds[IMITATER].seedState != CHOSEN_SEED_NOT_SHOWN;
	}
	else
	{
		imitaterButton->hidden = true;
		imitaterButton->disabled = true;
	}
}
