// The board's mouse input and the cursor: a press goes through the hit test and the mode rules,
// then acts by what the cursor holds (plant, use a tool, pick up a packet or tool, collect a
// coin, fire a cob cannon); the board's buttons act on release. Also the operations that fill
// and empty the cursor, the system cursor shape and the highlight of plants under a tool.
#include "game/Board.h"
#include "game/BoardKit.h"

#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/WidgetManager.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "game/widget/GameButton.h"
#include "game/widget/SeedChooserScreen.h"

#include <algorithm>
#include <cmath>

using namespace BoardKit;

namespace
{
// A second dialog id that GameOverDialogOpen treats exactly like the named game over dialog.
constexpr int kDialogGameOverSecond = 18;
// Kept squared so the guard in MouseDownCobcannonFire can compare without a square root. Offsets
// of 60 and 80 give 3600 + 6400 = 10000, which is no longer below the limit, so a press exactly
// 100 pixels away already counts.
constexpr int kCobGuardRadiusSquared = 100 * 100;
// The smallest y a cob may be aimed at: a press at 80 fires, one at 79 only empties the cursor.
constexpr int kCobTargetMinY = 80;
constexpr int kLastStandNextWaveCountDown = 10;
// Charged once per plant of that kind already counted on the board: with three standing, the next
// one costs 150 more than its base price.
constexpr int kEndlessUpgradeSurcharge = 50;
constexpr int kTutorialArrowRenderOrder = 400000;

// Either dialog keeps the menu and speed buttons from acting in MouseUp.
bool GameOverDialogOpen(VoveApp* theApp)
{
	return theApp->GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr || theApp->GetDialog(kDialogGameOverSecond) != nullptr;
}

// A null button counts as not hovered, so callers can pass the board's buttons without testing
// them first.
bool MouseOver(GameButton* theButton)
{
	return theButton != nullptr && theButton->IsMouseOver();
}

// Has no null test of its own: call it only after MouseOver has returned true for the same button.
void ReleaseButton(GameButton* theButton)
{
	theButton->isOver = false;
	theButton->isDown = false;
}

// The stored purchase value is offset by kConsumableBase, so a value equal to the base means
// nothing is left. Without a player profile the answer is false too.
bool ConsumableLeft(VoveApp* theApp, int theItem)
{
	return theApp->playerInfo != nullptr && theApp->playerInfo->purchases[theItem] > kConsumableBase;
}

// These three have rows of their own for PLANTING_ONLY_IN_WATER and are shut out of every OTHERS
// row. A lily pad refused by a grave therefore shows no advice at all.
bool IsAquaticThree(SeedType theSeed)
{
	return theSeed == LILY_PAD || theSeed == TANGLE_KELP || theSeed == SEA_SHROOM;
}

// Which seeds a refusal-advice row speaks to.
enum class SeedMatch
{
	// The row's seed field is ignored, which is why such a row carries SEED_NONE.
	ANY,
	// The one kind of match that reads the row's seed field.
	EXACT,
	// Anything but lily pad, tangle kelp and sea-shroom.
	OTHERS,
};

// A further condition of a row, on the cell or the garden.
enum class RowCondition
{
	NONE,
	// Tested on the refused cell itself. OTHER_CELL is its exact opposite, so the two crater rows
	// together cover each cell.
	WATER_CELL,
	OTHER_CELL,
	// Depends on the garden being shown and ignores the cell.
	AQUARIUM,
};

// One row of the table below. It applies when the refusal, the seed match and the condition all
// hold, and it supplies the message and the id that message is shown under.
struct RefusalAdvice
{
	PlantingRefusal refusal;
	SeedMatch match;
	SeedType seed;
	RowCondition condition;
	const char* text;
	// The text on adventure level 41 of a first-time adventure, or null.
	const char* firstTimeText;
	// Passed to DisplayAdvice with the text. IsClearedByPlanting and IsClearedByClearCursor judge
	// ids of this type, so a row with a new id may also need a place in their ranges.
	AdviceType adviceId;
};

// The advice a refused planting shows; the first matching row wins, none shows nothing.
constexpr RefusalAdvice kRefusalAdvice[] = {
	{ PLANTING_ONLY_ON_GRAVES, SeedMatch::ANY, SEED_NONE, RowCondition::NONE, "[ADVICE_GRAVEBUSTERS_ON_GRAVES]", nullptr,
		ADVICE_GRAVEBUSTERS_ON_GRAVES },
	{ PLANTING_ONLY_IN_WATER, SeedMatch::EXACT, LILY_PAD, RowCondition::NONE, "[ADVICE_LILYPAD_ON_WATER]", nullptr,
		ADVICE_LILYPAD_ON_WATER },
	{ PLANTING_ONLY_IN_WATER, SeedMatch::EXACT, TANGLE_KELP, RowCondition::NONE, "[ADVICE_TANGLEKELP_ON_WATER]", nullptr,
		ADVICE_TANGLEKELP_ON_WATER },
	{ PLANTING_ONLY_IN_WATER, SeedMatch::EXACT, SEA_SHROOM, RowCondition::NONE, "[ADVICE_SEASHROOM_ON_WATER]", nullptr,
		ADVICE_SEASHROOM_ON_WATER },
	{ PLANTING_NOT_ON_LILY, SeedMatch::OTHERS, SEED_NONE, RowCondition::NONE, "[ADVICE_POTATO_MINE_ON_LILY]", nullptr,
		ADVICE_POTATO_MINE_ON_LILY },
	{ PLANTING_NEEDS_POT, SeedMatch::OTHERS, SEED_NONE, RowCondition::NONE, "[ADVICE_PLANT_NEED_POT2]",
		"[ADVICE_PLANT_NEED_POT1]", ADVICE_PLANT_NEED_POT },
	{ PLANTING_WRONG_ART_TYPE, SeedMatch::OTHERS, SEED_NONE, RowCondition::NONE, "[ADVICE_WRONG_ART_TYPE]", nullptr,
		ADVICE_WRONG_ART_TYPE },
	{ PLANTING_NOT_PASSED_LINE, SeedMatch::OTHERS, SEED_NONE, RowCondition::NONE, "[ADVICE_NOT_PASSED_LINE]", nullptr,
		ADVICE_NOT_PASSED_LINE },
	{ PLANTING_NEEDS_BASE_PLANT, SeedMatch::EXACT, GATLING_PEA, RowCondition::NONE, "[ADVICE_ONLY_ON_REPEATERS]",
		nullptr, ADVICE_ONLY_ON_REPEATERS },
	{ PLANTING_NEEDS_BASE_PLANT, SeedMatch::EXACT, TWIN_SUNFLOWER, RowCondition::NONE, "[ADVICE_ONLY_ON_SUNFLOWER]",
		nullptr, ADVICE_ONLY_ON_SUNFLOWER },
	{ PLANTING_NEEDS_BASE_PLANT, SeedMatch::EXACT, GLOOM_SHROOM, RowCondition::NONE, "[ADVICE_ONLY_ON_FUMESHROOM]",
		nullptr, ADVICE_ONLY_ON_FUMESHROOM },
	{ PLANTING_NEEDS_BASE_PLANT, SeedMatch::EXACT, CATTAIL, RowCondition::NONE, "[ADVICE_ONLY_ON_LILYPAD]", nullptr,
		ADVICE_ONLY_ON_LILYPAD },
	{ PLANTING_NEEDS_BASE_PLANT, SeedMatch::EXACT, WINTER_MELON, RowCondition::NONE, "[ADVICE_ONLY_ON_MELONPULT]",
		nullptr, ADVICE_ONLY_ON_MELONPULT },
	{ PLANTING_NEEDS_BASE_PLANT, SeedMatch::EXACT, GOLD_MAGNET, RowCondition::NONE, "[ADVICE_ONLY_ON_MAGNETSHROOM]",
		nullptr, ADVICE_ONLY_ON_MAGNETSHROOM },
	{ PLANTING_NEEDS_BASE_PLANT, SeedMatch::EXACT, SPIKEROCK, RowCondition::NONE, "[ADVICE_ONLY_ON_SPIKEWEED]", nullptr,
		ADVICE_ONLY_ON_SPIKEWEED },
	{ PLANTING_NEEDS_BASE_PLANT, SeedMatch::EXACT, COB_CANNON, RowCondition::NONE, "[ADVICE_ONLY_ON_KERNELPULT]",
		nullptr, ADVICE_ONLY_ON_KERNELPULT },
	{ PLANTING_NOT_ON_GRAVE, SeedMatch::OTHERS, SEED_NONE, RowCondition::NONE, "[ADVICE_PLANT_NOT_ON_GRAVE]", nullptr,
		ADVICE_PLANT_NOT_ON_GRAVE },
	{ PLANTING_NOT_ON_CRATER, SeedMatch::OTHERS, SEED_NONE, RowCondition::WATER_CELL, "[ADVICE_CANT_PLANT_THERE]",
		nullptr, ADVICE_CANT_PLANT_THERE },
	{ PLANTING_NOT_ON_CRATER, SeedMatch::OTHERS, SEED_NONE, RowCondition::OTHER_CELL, "[ADVICE_PLANT_NOT_ON_CRATER]",
		nullptr, ADVICE_PLANT_NOT_ON_CRATER },
	{ PLANTING_NOT_ON_WATER, SeedMatch::OTHERS, SEED_NONE, RowCondition::AQUARIUM, "[ZEN_ONLY_AQUATIC_PLANTS]", nullptr,
		ADVICE_NONE },
	{ PLANTING_NOT_ON_WATER, SeedMatch::EXACT, POTATO_MINE, RowCondition::NONE, "[ADVICE_POTATO_MINE_ON_LILY]", nullptr,
		ADVICE_POTATO_MINE_ON_LILY },
	{ PLANTING_NOT_ON_WATER, SeedMatch::OTHERS, SEED_NONE, RowCondition::NONE, "[ADVICE_PLANT_NOT_ON_WATER]", nullptr,
		ADVICE_PLANT_NOT_ON_WATER },
	{ PLANTING_NEEDS_GROUND, SeedMatch::OTHERS, SEED_NONE, RowCondition::NONE, "[ADVICE_PLANTING_NEEDS_GROUND]", nullptr,
		ADVICE_PLANTING_NEEDS_GROUND },
	{ PLANTING_NEEDS_SLEEPING, SeedMatch::OTHERS, SEED_NONE, RowCondition::NONE, "[ADVICE_PLANTING_NEED_SLEEPING]",
		nullptr, ADVICE_PLANTING_NEED_SLEEPING },
};

bool SeedMatches(const RefusalAdvice& theRow, SeedType theSeed)
{
	switch (theRow.match)
	{
	case SeedMatch::ANY: return true;
	case SeedMatch::EXACT: return theSeed == theRow.seed;
	case SeedMatch::OTHERS: return !IsAquaticThree(theSeed);
	}
	// Reached only by a value outside the enumeration; such a row matches nothing.
	return false;
}

// The null test on zenGarden must come before its gardenType is read; a missing garden counts as
// no aquarium.
bool InAquarium(Board* theBoard)
{
	return theBoard->app->gameMode == GAME_MODE_ZEN_GARDEN && theBoard->app->zenGarden != nullptr &&
		theBoard->app->zenGarden->gardenType == GARDEN_AQUARIUM;
}

bool ConditionHolds(Board* theBoard, RowCondition theCondition, int theCol, int theRow)
{
	switch (theCondition)
	{
	case RowCondition::NONE: return true;
	case RowCondition::WATER_CELL: return theBoard->IsPoolSquare(theCol, theRow);
	case RowCondition::OTHER_CELL: return !theBoard->IsPoolSquare(theCol, theRow);
	case RowCondition::AQUARIUM: return InAquarium(theBoard);
	}
	return false;
}

// Scans from the top, so special rows must stand before general ones. For PLANTING_NOT_ON_WATER a
// potato mine in the aquarium gets the aquatic-plants text, elsewhere it gets its own row, and a
// wall-nut outside the aquarium falls through to the general text. The result points into the
// static table and is null when no row fits.
const RefusalAdvice* FindRefusalAdvice(Board* theBoard, PlantingRefusal theRefusal, SeedType theSeed, int theCol,
	int theRow)
{
	for (const RefusalAdvice& aRow : kRefusalAdvice)
	{
		if (aRow.refusal == theRefusal && SeedMatches(aRow, theSeed) &&
			ConditionHolds(theBoard, aRow.condition, theCol, theRow))
			return &aRow;
	}
	return nullptr;
}

void ShowRefusalAdvice(Board* theBoard, PlantingRefusal theRefusal, SeedType theSeed, int theCol, int theRow)
{
	const RefusalAdvice* aRow = FindRefusalAdvice(theBoard, theRefusal, theSeed, theCol, theRow);
	if (aRow == nullptr)
		return;
	VoveApp* anApp = theBoard->app;
	// A copy, because the table is constant and the two cases below may replace the text.
	std::string aText = aRow->text;
	// Only the pot row has a second text: a first-time adventure on level 41 reads
	// ADVICE_PLANT_NEED_POT1, while other levels and replays read ADVICE_PLANT_NEED_POT2.
	if (aRow->firstTimeText != nullptr && anApp->IsFirstTimeAdventureMode() && theBoard->level == 41)
		aText = aRow->firstTimeText;
	// The text names the plant the picture wants in this cell, not the one in the cursor, so the
	// seed is looked up from the challenge by column and row.
	if (theRefusal == PLANTING_WRONG_ART_TYPE)
	{
		const SeedType aWanted = theBoard->challenge->GetArtChallengeSeed(theCol, theRow);
		aText = TarvReplaceString(aText, "{SEED}", Plant::GetNameString(aWanted, SEED_NONE));
	}
	theBoard->DisplayAdvice(aText, MESSAGE_STYLE_HINT_FAST, aRow->adviceId);
}

// Advice that an accepted planting makes pointless. The ranges rest on the declaration order of
// AdviceType: an enumerator inserted between the bounds is included without any change here.
bool IsClearedByPlanting(AdviceType theAdvice)
{
	return (theAdvice >= ADVICE_GRAVEBUSTERS_ON_GRAVES && theAdvice <= ADVICE_PLANTING_NEEDS_GROUND) ||
		(theAdvice >= ADVICE_NOT_PASSED_LINE && theAdvice <= ADVICE_ONLY_ON_LILYPAD) ||
		theAdvice == ADVICE_PLANTING_NEED_SLEEPING || theAdvice == ADVICE_SURVIVE_FLAGS;
}

// Looks like IsClearedByPlanting, but its ranges end at different ids, so the two can't share one
// test. It depends on the order of AdviceType in the same way.
bool IsClearedByClearCursor(AdviceType theAdvice)
{
	return (theAdvice >= ADVICE_GRAVEBUSTERS_ON_GRAVES && theAdvice <= ADVICE_PLANT_NEED_POT) ||
		(theAdvice >= ADVICE_NOT_PASSED_LINE && theAdvice <= ADVICE_ONLY_ON_KERNELPULT);
}

// The second packet of the bank, which the sunflower lessons point at.
bool SecondPacketCanBePicked(Board* theBoard)
{
	// The packet count is tested before index 1 is read, so a missing bank or one with a single
	// packet simply answers false.
	return theBoard->seedBank != nullptr && theBoard->seedBank->numPackets > 1 &&
		theBoard->seedBank->seedPackets[1].CanPickUp();
}

} // namespace

// ---- Moves and presses ----

void Board::MouseMove(int x, int y)
{
	Vorla::Widget::MouseMove(x, y);
	challenge->MouseMove(x, y);
}

// The challenge is told of a drag through the same call as a plain move, so it can't tell the two
// apart by the method called.
void Board::MouseDrag(int x, int y)
{
	Vorla::Widget::MouseDrag(x, y);
	challenge->MouseMove(x, y);
}

// Button sounds play on the press; the buttons themselves act on the release.
static void PlayButtonPressSound(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	const GameMode aMode = anApp->gameMode;
	// The chain plays at most one sound, and the first hovered button in this order wins.
	if (MouseOver(theBoard->menuButton))
		anApp->PlaySample(Vorla::SOUND_GRAVEBUTTON);
	else if (MouseOver(theBoard->fastButton))
		anApp->PlaySample(Vorla::SOUND_TAP);
	else if (MouseOver(theBoard->storeButton))
	{
		// The store button serves several modes and takes its sound from the mode; in modes
		// outside these two groups the press stays silent.
		if (aMode == GAME_MODE_LAST_STAND || aMode == GAME_MODE_UPSELL)
			anApp->PlaySample(Vorla::SOUND_GRAVEBUTTON);
		else if (IsGardenMode(aMode))
			anApp->PlaySample(Vorla::SOUND_TAP);
	}
}

// The press in the intro and the zombies-won scenes; true when the press ends there.
static bool IntroMouseDown(Board* theBoard, int x, int y)
{
	VoveApp* anApp = theBoard->app;
	if (anApp->gameScene == APP_SCENE_LEVEL_INTRO)
	{
		// This call may change the scene, which is why gameScene is read again for both tests
		// below instead of being remembered.
		if (anApp->seedChooserScreen != nullptr)
			anApp->seedChooserScreen->CancelVoveView();
		if (anApp->gameScene == APP_SCENE_RIRIRAS_WON)
		{
			theBoard->cutScene->RiriraWonClick();
			return true;
		}
		if (anApp->gameScene == APP_SCENE_LEVEL_INTRO)
			theBoard->cutScene->MouseDown(x, y);
		// A press during the intro is not used up: MouseDown carries on with it, which is how the
		// shovel lesson that PickUpTool allows outside the playing scene can receive it.
		return false;
	}
	if (anApp->gameScene == APP_SCENE_RIRIRAS_WON)
	{
		theBoard->cutScene->RiriraWonClick();
		return true;
	}
	return false;
}

// A press with nothing to put down acts on what was hit.
static void MouseDownOnHit(Board* theBoard, int x, int y, int theClickCount, const HitResult& theHit)
{
	VoveApp* anApp = theBoard->app;
	const GameObjectType aType = theHit.objectType;
	// The object pointer is untyped here; objectType alone says which class the cast may name, so
	// each cast must stay under its own test.
	if (aType == GAME_OBJECT_PLANT)
		static_cast<Plant*>(theHit.object)->MouseDown(x, y, theClickCount);
	else if (aType == GAME_OBJECT_SEED_PACKET)
	{
		// The pause is tested here for packets, while PickUpTool makes the same test for tools by
		// itself.
		if (!theBoard->paused)
			static_cast<SeedPacket*>(theHit.object)->MouseDown(x, y, theClickCount);
	}
	else if (aType >= GAME_OBJECT_SHOVEL && aType <= GAME_OBJECT_TREE_FOOD)
		theBoard->PickUpTool(aType);
	else if (aType == GAME_OBJECT_NEXT_GARDEN)
	{
		if (anApp->gameMode == GAME_MODE_ZEN_GARDEN && anApp->zenGarden != nullptr)
			anApp->zenGarden->GotoNextGarden();
		else if (anApp->gameMode == GAME_MODE_TREE_OF_WISDOM)
			theBoard->challenge->TreeOfWisdomNextGarden();
		anApp->PlaySample(Vorla::SOUND_TAP);
	}
}

void Board::MouseDown(int x, int y, int theClickCount)
{
	UpdateMousePosition();
	Vorla::Widget::MouseDown(x, y, theClickCount);
	// Sampled before the press has any effect, because the press may itself change whether the
	// buttons are available.
	const bool canInteract = CanInteractWithBoardButtons();
	// If the buttons were blocked when the press began, the matching release is swallowed by
	// MouseUp. Otherwise a click that ended the blocking state could also press a button lying
	// under the mouse.
	ignoreMouseUp = !canInteract;
	HitResult aHit;
	MouseHitTest(x, y, &aHit);
	// The challenge sees the press first, together with the hit. When it returns true nothing
	// further happens here: no button sound, no scene click, no cursor update.
	if (challenge->MouseDown(x, y, theClickCount, &aHit))
		return;
	if (theClickCount > 0 && canInteract)
		PlayButtonPressSound(this);
	// NOTE: the scene's click may end the level (the zombies-won click restarts it): the new
	// board owns the effects from then on, so this one stops here.
	if (IntroMouseDown(this, x, y) || app->board != this)
		return;
	// A debug shortcut: any press that gets this far cuts the wait for the next stage to 2 ticks.
	// Ice timers are capped rather than set, so 500 becomes 2 but 1 stays 1.
	if (app->debugMode && !app->IsScaryPotterLevel() && nextSurvivalStageCounter > 0)
	{
		nextSurvivalStageCounter = 2;
		for (int& aTimer : iceTimer)
			aTimer = std::min(aTimer, 2);
	}

	// Read only now, since the challenge or the scene's click may have changed what is held.
	const CursorType aHeld = cursorObject->cursorType;
	// The order of these branches is the priority of a press. A coin comes before anything held,
	// so it can be collected with a plant in hand and the plant stays there. A negative click
	// count skips this branch and reaches the handlers below, which put the held plant or tool
	// back.
	if (aHit.objectType == GAME_OBJECT_COIN && theClickCount >= 0)
		static_cast<Coin*>(aHit.object)->MouseDown(x, y, theClickCount);
	else if (aHit.objectType == GAME_OBJECT_NONE && aHeld == HELD_COB_TARGET)
		MouseDownCobcannonFire(x, y, theClickCount);
	else if (IsPlantInCursor())
		MouseDownWithPlant(x, y, theClickCount);
	else if (aHeld == HELD_SHOVEL || (aHeld >= HELD_WATERING_CAN && aHeld <= HELD_TREE_FOOD))
		MouseDownWithTool(x, y, theClickCount, aHeld);
	else
		MouseDownOnHit(this, x, y, theClickCount, aHit);
	// The press may have filled or emptied the cursor or removed the object under it, so the shape
	// is worked out again at once instead of waiting for the next update.
	UpdateCursor();
}

// ---- Releases and the board's buttons ----

// The second top-right button: by mode the last stand's onslaught, the store or the main menu.
static void PressStoreButton(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	switch (anApp->gameMode)
	{
	case GAME_MODE_LAST_STAND:
		// Starting the onslaught also hides and disables the button that started it, and sets the
		// countdown and its start value to the same 10 ticks so that it begins at its full length.
		theBoard->challenge->state = CHALLENGE_STATE_LAST_STAND_ONSLAUGHT;
		theBoard->storeButton->hidden = true;
		theBoard->storeButton->SetDisabled(true);
		theBoard->ririraCountDown = kLastStandNextWaveCountDown;
		theBoard->ririraCountDownStart = kLastStandNextWaveCountDown;
		break;
	case GAME_MODE_ZEN_GARDEN:
		theBoard->ClearAdviceImmediately();
		if (anApp->zenGarden != nullptr)
			anApp->zenGarden->OpenStore();
		break;
	case GAME_MODE_TREE_OF_WISDOM: theBoard->challenge->TreeOfWisdomOpenStore(); break;
	case GAME_MODE_UPSELL: anApp->DoBackToMain(); break;
	default: break;
	}
}

// Whether a release may press the board's buttons at all.
static bool ReleaseMayPressButtons(Board* theBoard, int x, int y, int theClickCount)
{
	VoveApp* anApp = theBoard->app;
	// The challenge's MouseUp must stay ahead of the click count test and of the checks below: in
	// this mode it has to receive each release that gets here, even one that may not press a
	// button.
	if (anApp->gameMode == GAME_MODE_DADERODER && theBoard->challenge->MouseUp(x, y) && theClickCount > 0)
		return false;
	if (theBoard->boardFadeOutCounter >= 0 || theBoard->paused || anApp->GetDialogCount() > 0)
		return false;
	// While a plant or tool is held, a release over a button does nothing, so the item isn't lost
	// to an unintended button press.
	if (!HoldsNoItem(theBoard->cursorObject->cursorType))
		return false;
	if (theBoard->challenge->state == CHALLENGE_STATE_ZEN_FADE)
		return false;
	// The upsell mode is exempt, so its buttons work even while this character is on screen.
	if (anApp->gameMode != GAME_MODE_UPSELL && theBoard->IsCrazyZuzoPresent())
		return false;
	return theClickCount > 0;
}

void Board::MouseUp(int x, int y, int theClickCount)
{
	Vorla::Widget::MouseUp(x, y, theClickCount);
	// The flag set by MouseDown is good for one release and is reset here, so the next full click
	// works normally.
	if (ignoreMouseUp)
	{
		ignoreMouseUp = false;
		return;
	}
	if (!ReleaseMayPressButtons(this, x, y, theClickCount))
		return;
	if (MouseOver(menuButton) && !GameOverDialogOpen(app))
	{
		// Cleared by hand because the code below may open a dialog or leave the board, and the
		// button should not remain marked as hovered and pressed.
		ReleaseButton(menuButton);
		UpdateCursor();
		// Whatever the cursor refers to is dropped before a dialog opens or the board is left.
		ClearCursor();
		// Must come before the mode test: a garden mode would otherwise take the branch below and
		// go to the main menu without finishing the lesson.
		if (tutorialState == TUTORIAL_ZEN_GARDEN_COMPLETED)
		{
			app->FinishZenGardenToturial();
			return;
		}
		const GameMode aMode = app->gameMode;
		if (IsGardenMode(aMode) || aMode == GAME_MODE_UPSELL)
		{
			// The outcome is recorded before DoBackToMain, which starts leaving the board.
			app->boardOutcome = BOARD_OUTCOME_QUIT_TO_MENU;
			app->DoBackToMain();
			return;
		}
		app->PlaySample(Vorla::SOUND_PAUSE);
		app->DoNewOptions(false);
	}
	else if (MouseOver(fastButton) && !GameOverDialogOpen(app) && boardFadeOutCounter < 0)
	{
		ReleaseButton(fastButton);
		UpdateCursor();
		app->speedUp = !app->speedUp;
	}
	else if (MouseOver(storeButton))
		PressStoreButton(this);
}

// ---- Planting what the cursor holds ----

// Gives the held plant back with the tap sound.
static void GiveBack(Board* theBoard)
{
	// This call returns the plant to its source and also empties the cursor, so callers need no
	// ClearCursor of their own.
	theBoard->RefreshSeedPacketFromCursor();
	theBoard->app->PlayFoley(FOLEY_TAP2);
}

// The payment of a bank packet; false (the plant kept) when sun and flying sun fall short.
static bool PayForPlanting(Board* theBoard, SeedType theSeed)
{
	VoveApp* anApp = theBoard->app;
	// Only a plant taken from the bank is paid for. Plants from a coin, the glove or the
	// wheelbarrow pass as free, as does everything under free planting or on a conveyor belt.
	if (theBoard->cursorObject->cursorType != HELD_BANK_PLANT || anApp->freePlanting ||
		theBoard->HasConveyorBeltSeedBank())
		return true;
	// Payment runs before the new plant exists, so the count below covers only those already
	// standing: with two on the board the surcharge is 100, with none it is 0.
	int aCost = Plant::GetCost(theSeed, SEED_NONE);
	if (Plant::IsUpgrade(theSeed) && VoveApp::IsSurvivalEndless(anApp->gameMode))
		aCost += kEndlessUpgradeSurcharge * theBoard->CountPlantByType(theSeed);
	// Sun still flying to the counter is credited: with 75 banked and 25 on its way a cost of 100
	// is accepted, and the balance stands at -25 until that sun lands.
	if (theBoard->sunMoney + theBoard->CountSunBeingCollected() < aCost)
	{
		anApp->PlaySample(Vorla::SOUND_BUZZER);
		theBoard->outOfSunFlashCounter = Board::kOutOfSunFlashTicks;
		return false;
	}
	// NOTE: may go below zero until the flying sun arrives.
	theBoard->sunMoney -= aCost;
	return true;
}

// What a fume-shroom that gives way to a gloom-shroom leaves to its successor.
struct KeptSleep
{
	// Separates a real fume-shroom from the default values, so that PlaceHeldPlant wakes the new
	// plant only when it succeeds a shroom that was awake.
	bool fromFumeShroom = false;
	bool asleep = false;
	int32_t wakeUpCountdown = 0;
};

// The plants of the cell that die for the new one: the base of an upgrade, a nut or pumpkin
// being replaced, the cob cannon's right half, the cattail's lily and what stands on it.
static KeptSleep MakeWay(Board* theBoard, int theCol, int theRow, SeedType theSeed)
{
	KeptSleep aKept;
	PlantsOnVove aCell;
	// One snapshot serves the whole function. Its pointers don't change when a plant dies, which
	// is why the later steps test the dead flag before calling Die again.
	theBoard->GetPlantsOnVove(theCol, theRow, &aCell);
	Plant* aNormal = aCell.normalPlant;
	if (aNormal != nullptr && aNormal->IsUpgradableTo(theSeed))
	{
		// The sleep state is copied before Die, while the old plant is still untouched.
		if (theSeed == GLOOM_SHROOM)
		{
			aKept.fromFumeShroom = true;
			aKept.asleep = aNormal->asleep;
			aKept.wakeUpCountdown = aNormal->wakeUpCountdown;
		}
		aNormal->Die();
	}
	// Planting a nut on the same kind of nut replaces it. Wall-nut on tall-nut does not match
	// here, because both kinds must be equal.
	if ((theSeed == WALL_NUT || theSeed == TALL_NUT) && aNormal != nullptr && !aNormal->dead &&
		aNormal->seedType == theSeed)
		aNormal->Die();
	if (theSeed == PUMPKIN && aCell.pumpkinPlant != nullptr)
		aCell.pumpkinPlant->Die();
	// The cannon covers two columns. The plant in its left cell already died above as the base of
	// the upgrade; this removes the one in the next column.
	if (theSeed == COB_CANNON)
	{
		if (Plant* aRight = theBoard->GetTopPlantAt(theCol + 1, theRow, PICK_ONLY_NORMAL))
			aRight->Die();
	}
	// The cattail takes the whole cell. The base may sit in the under slot or the normal slot, so
	// both are cleared, and the dead test skips a base that the upgrade step has already removed.
	if (theSeed == CATTAIL)
	{
		if (aCell.underPlant != nullptr)
			aCell.underPlant->Die();
		if (aNormal != nullptr && !aNormal->dead)
			aNormal->Die();
	}
	return aKept;
}

// The column mode plants the same seed, unpaid, in every other row of the column that takes it.
static void PlantWholeColumn(Board* theBoard, int theCol, int theRow, SeedType theSeed)
{
	CursorObject* aCursor = theBoard->cursorObject;
	for (int i = 0; i < MAX_GRID_SIZE_Y; i++)
	{
		// The clicked row was planted and paid for by PlaceHeldPlant, so it is left out. Rows that
		// refuse the seed are passed over without advice or sound.
		if (i == theRow || theBoard->CanPlantAt(theCol, i, theSeed) != PLANTING_OK)
			continue;
		PlantsOnVove aCell;
		theBoard->GetPlantsOnVove(theCol, i, &aCell);
		Plant* aNormal = aCell.normalPlant;
		// The replacements MakeWay does for the clicked cell are repeated here for nuts and
		// pumpkins, because this loop calls AddPlant directly.
		if ((theSeed == WALL_NUT || theSeed == TALL_NUT) && aNormal != nullptr && aNormal->seedType == theSeed)
			aNormal->Die();
		if (theSeed == PUMPKIN && aCell.pumpkinPlant != nullptr)
			aCell.pumpkinPlant->Die();
		if (theSeed == WINTER_MELON && aNormal != nullptr && aNormal->seedType == MELON_PULT)
			aNormal->Die();
		// Takes both seed fields from the cursor instead of theSeed, which names the copied kind:
		// this way an Imitater packet plants Imitaters in the whole column. The cursor must
		// therefore still be filled when this runs.
		theBoard->AddPlant(theCol, i, aCursor->seedType, aCursor->imitaterType);
	}
}

// The lessons of the first levels move on with each planting.
static void AdvanceTutorialAfterPlanting(Board* theBoard, SeedType theSeed)
{
	const int aState = theBoard->tutorialState;
	if (aState == TUTORIAL_LEVEL_1_PLANT_PEASHOOTER)
	{
		// The new plant is already in the pool: after the first planting the size is 1 and the
		// lesson waits for the packet to refresh, after the second it is 2 and the lesson is
		// complete.
		theBoard->SetTutorialState(
			theBoard->plants.size < 2 ? TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER : TUTORIAL_LEVEL_1_COMPLETED);
		return;
	}
	if (aState == TUTORIAL_LEVEL_2_PLANT_SUNFLOWER)
	{
		const int aSunPlants = theBoard->CountSunFlowers();
		// The extra advice appears only when the planted seed brings the count to exactly two; the
		// third sunflower ends the lesson just below.
		if (theSeed == SUNFLOWER && aSunPlants == 2)
			theBoard->DisplayAdvice("[ADVICE_MORE_SUNFLOWERS]", MESSAGE_STYLE_TUTORIAL_LEVEL2, ADVICE_NONE);
		if (aSunPlants > 2)
			theBoard->SetTutorialState(TUTORIAL_LEVEL_2_COMPLETED);
		else if (SecondPacketCanBePicked(theBoard))
			theBoard->SetTutorialState(TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER);
		else
			theBoard->SetTutorialState(TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER);
		return;
	}
	if (aState == TUTORIAL_MORESUN_PLANT_SUNFLOWER)
	{
		// One or two sunflowers keep the lesson going, pointing at the packet if it can be taken
		// and otherwise waiting for its refresh; the third completes it.
		if (theBoard->CountSunFlowers() < 3)
		{
			theBoard->SetTutorialState(SecondPacketCanBePicked(theBoard) ? TUTORIAL_MORESUN_PICK_UP_SUNFLOWER
																		 : TUTORIAL_MORESUN_REFRESH_SUNFLOWER);
			return;
		}
		theBoard->SetTutorialState(TUTORIAL_MORESUN_COMPLETED);
		theBoard->DisplayAdvice("[ADVICE_PLANT_SUNFLOWER5]", MESSAGE_STYLE_TUTORIAL_LATER, ADVICE_PLANT_SUNFLOWER5);
		theBoard->tutorialTimer = -1;
	}
}

// Puts the held item into the cell by what the cursor holds.
static void PlaceHeldPlant(Board* theBoard, int x, int y, int theCol, int theRow, const KeptSleep& theKept)
{
	VoveApp* anApp = theBoard->app;
	CursorObject* aCursor = theBoard->cursorObject;
	switch (aCursor->cursorType)
	{
	case HELD_BANK_PLANT:
		// AddPlant may return null, so the sleep state is passed on only to a plant that was
		// really made.
		if (Plant* aPlant = theBoard->AddPlant(theCol, theRow, aCursor->seedType, aCursor->imitaterType))
		{
			// Written for every bank plant: without a fume-shroom before it the kept value is 0.
			aPlant->wakeUpCountdown = theKept.wakeUpCountdown;
			if (theKept.fromFumeShroom && !theKept.asleep)
				aPlant->SetSleeping(false);
		}
		// The index is -1 when no packet is tied to the cursor, so it is checked before it is used
		// on the bank.
		if (aCursor->seedBankIndex >= 0 && aCursor->seedBankIndex < SeedBank::MAX_PACKETS)
			theBoard->seedBank->seedPackets[aCursor->seedBankIndex].WasPlanted();
		break;
	case HELD_COIN_PLANT:
		theBoard->AddPlant(theCol, theRow, aCursor->seedType, aCursor->imitaterType);
		// The coin is found through its id, which yields null if it has gone in the meantime. It
		// dies once its plant is set, so the seed can't be used twice.
		if (Coin* aCoin = theBoard->coins.DataArrayTryToGet(aCursor->coinId))
			aCoin->Die();
		aCursor->coinId = 0;
		break;
	case HELD_GLOVE_PLANT:
		// The glove holds a plant that already exists, so it is moved instead of added.
		if (Plant* aPlant = theBoard->plants.DataArrayTryToGet(aCursor->glovePlantId))
		{
			if (anApp->zenGarden != nullptr)
				anApp->zenGarden->MovePlant(aPlant, theCol, theRow);
		}
		break;
	case HELD_WHEELBARROW_PLANT:
		// The garden receives the pixel position here, not the cell.
		if (anApp->zenGarden != nullptr)
			anApp->zenGarden->MouseDownWithFullWheelBarrow(x, y);
		break;
	default: break;
	}
}

void Board::MouseDownWithPlant(int x, int y, int theClickCount)
{
	// A negative click count is the put-back press: the plant goes back wherever the mouse is.
	if (theClickCount < 0)
	{
		GiveBack(this);
		return;
	}
	// These levels resolve the press from the raw pixels themselves, so they branch off before any
	// grid conversion or planting rule.
	if (app->IsIRiriraLevel())
	{
		challenge->IRiriraMouseDownWithRirira(x, y, theClickCount);
		return;
	}
	const SeedType aSeed = GetSeedTypeInCursor();
	// The conversion takes the seed as well as the position, so the cell may depend on what is
	// being planted. Use the same seed here and in CanPlantAt.
	const int aCol = PlantingPixelToGridX(x, y, aSeed);
	const int aRow = PlantingPixelToGridY(x, y, aSeed);
	// NOTE: row 6 passes here; the planting rules refuse it.
	if ((app->gameMode != GAME_MODE_ZEN_GARDEN && x < kVoveLeft) || aCol < 0 || aCol >= MAX_GRID_SIZE_X || aRow < 0 ||
		aRow > MAX_GRID_SIZE_Y)
	{
		GiveBack(this);
		return;
	}
	const PlantingRefusal aRefusal = CanPlantAt(aCol, aRow, aSeed);
	if (aRefusal != PLANTING_OK)
	{
		ShowRefusalAdvice(this, aRefusal, aSeed, aCol, aRow);
		// After most refusals the plant stays in the cursor for another try; a plant held by the
		// glove and the plants of these levels go back at once.
		if (cursorObject->cursorType == HELD_GLOVE_PLANT || app->IsWhackARiriraLevel())
			GiveBack(this);
		return;
	}
	// A full plant pool refuses as the planting rules do: nothing paid, nothing replaced.
	if (plants.size >= plants.maxSize)
		return;
	if (IsClearedByPlanting(helpIndex))
		ClearAdvice(helpIndex);
	// Payment comes after all checks that can refuse and before MakeWay. When it fails, the plants
	// in the cell are untouched and the cursor keeps its plant.
	if (!PayForPlanting(this, aSeed))
		return;
	// The old plants must be gone before the new one is added, and their sleep state is carried
	// across in the returned value.
	const KeptSleep aKept = MakeWay(this, aCol, aRow, aSeed);
	PlaceHeldPlant(this, x, y, aCol, aRow, aKept);
	if (app->gameMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM)
		PlantWholeColumn(this, aCol, aRow, aSeed);
	// Must run before ClearCursor, which takes a lesson still in its planting state as an
	// abandoned planting. On level 1 the state moves from planting to refreshing here; without
	// this step ClearCursor would set it back to picking up.
	AdvanceTutorialAfterPlanting(this, aSeed);
	if (app->IsWallnutBowlingLevel())
		app->PlaySample(Vorla::SOUND_BOWLING);
	// Last, because the steps above still read the seed, packet index and ids from the cursor.
	ClearCursor();
}

// ---- Tools and the cob cannon ----

// Digs the plant up; a cattail dug out of a pumpkin leaves a lily pad for the pumpkin to stand on.
static void ShovelPlant(Board* theBoard, Plant* thePlant)
{
	theBoard->app->PlayFoley(FOLEY_PLANT2);
	theBoard->plantsShoveled++;
	thePlant->Die();
	// The dug plant's kind and cell are still read after Die, so its record has to remain readable
	// until the end of this function.
	if (thePlant->seedType == CATTAIL && theBoard->GetPumpkinAt(thePlant->column, thePlant->row) != nullptr)
		theBoard->NewPlant(thePlant->column, thePlant->row, LILY_PAD, SEED_NONE);
	const int aState = theBoard->tutorialState;
	// Counted after the plant has died: while peashooters remain the lesson keeps digging, and at
	// zero it is complete.
	if (aState == TUTORIAL_SHOVEL_DIG || aState == TUTORIAL_SHOVEL_KEEP_DIGGING)
		theBoard->SetTutorialState(
			theBoard->CountPlantByType(PEASHOOTER) > 0 ? TUTORIAL_SHOVEL_KEEP_DIGGING : TUTORIAL_SHOVEL_COMPLETED);
}

void Board::MouseDownWithTool(int x, int y, int theClickCount, CursorType theCursorType)
{
	if (theClickCount < 0)
	{
		ClearCursor();
		app->PlayFoley(FOLEY_TAP2);
		return;
	}
	// In the garden, and at the tree below, the tool's own handler decides what happens and
	// whether the tool stays in the cursor; this function does not clear it.
	if (app->gameMode == GAME_MODE_ZEN_GARDEN)
	{
		if (app->zenGarden != nullptr)
			app->zenGarden->MouseDownWithTool(x, y, theCursorType);
		return;
	}
	if (app->gameMode == GAME_MODE_TREE_OF_WISDOM)
	{
		challenge->TreeOfWisdomTool(x, y);
		return;
	}
	HitResult aHit;
	MouseHitTest(x, y, &aHit);
	Plant* aPlant = aHit.objectType == GAME_OBJECT_PLANT ? static_cast<Plant*>(aHit.object) : nullptr;
	// A grave buster can't be dug up: the press only makes the tap sound and puts the tool down,
	// as on an empty cell. HighlightPlantsForMouse leaves it unmarked for the same reason.
	if (aPlant == nullptr || aPlant->seedType == GRAVE_BUSTER)
		app->PlayFoley(FOLEY_TAP2);
	else if (theCursorType == HELD_SHOVEL)
		ShovelPlant(this, aPlant);
	// One press uses up the tool whether or not it dug anything.
	ClearCursor();
}

void Board::MouseDownCobcannonFire(int x, int y, int theClickCount)
{
	// For a short time after aiming starts, presses close to the stored mouse position are ignored
	// and the aim is kept, so a double click on the cannon does not fire at the cannon itself.
	if (cobCannonCursorDelayCounter > 0)
	{
		const int aDX = x - cobCannonMouseX;
		const int aDY = y - cobCannonMouseY;
		if (aDX * aDX + aDY * aDY < kCobGuardRadiusSquared)
			return;
	}
	if (theClickCount >= 0 && y >= kCobTargetMinY)
	{
		// The cannon may have been destroyed while the player was aiming; the id then yields null
		// and nothing is fired.
		if (Plant* aCannon = plants.DataArrayTryToGet(cursorObject->cobCannonPlantId))
			aCannon->CobCannonFire(x, y);
	}
	// The aim ends here in either case, fired or not. Only the early return above keeps it.
	ClearCursor();
}

// ---- Filling and emptying the cursor ----

void Board::PickUpTool(GameObjectType theObjectType)
{
	if (paused)
		return;
	// Outside the playing scene tools are refused, except while the cut scene runs its shovel
	// lesson.
	if (app->gameScene != APP_SCENE_PLAYING && (cutScene == nullptr || !cutScene->IsInShovelTutorial()))
		return;
	CursorType aHeld = HELD_NOTHING;
	FoleyType aFoley = FOLEY_TAP2;
	switch (theObjectType)
	{
	case GAME_OBJECT_SHOVEL:
		if (tutorialState == TUTORIAL_SHOVEL_PICKUP)
		{
			DisplayAdvice("[ADVICE_CLICK_PLANT]", MESSAGE_STYLE_HINT_STAY, ADVICE_NONE);
			TutorialArrowRemove();
			// The lesson advances only on this pickup; if the shovel is put down again,
			// ClearCursor turns this state back to the pickup step.
			tutorialState = TUTORIAL_SHOVEL_DIG;
		}
		aHeld = HELD_SHOVEL;
		aFoley = FOLEY_SHOVEL;
		break;
	case GAME_OBJECT_WATERING_CAN:
		if (tutorialState == TUTORIAL_ZEN_GARDEN_PICKUP_WATER)
		{
			tutorialState = TUTORIAL_ZEN_GARDEN_WATER_PLANT;
			DisplayAdvice("[ADVICE_ZEN_GARDEN_WATER_PLANT]", MESSAGE_STYLE_ZEN_GARDEN_LONG, ADVICE_NONE);
			TutorialArrowRemove();
		}
		aHeld = HELD_WATERING_CAN;
		break;
	case GAME_OBJECT_FERTILIZER:
		// An empty stock leaves aHeld at HELD_NOTHING, which becomes the buzzer below. The other
		// consumables work the same way.
		aHeld = ConsumableLeft(app, STORE_ITEM_FERTILIZER) ? HELD_FERTILIZER : HELD_NOTHING;
		break;
	case GAME_OBJECT_BUG_SPRAY:
		aHeld = ConsumableLeft(app, STORE_ITEM_BUG_SPRAY) ? HELD_BUG_SPRAY : HELD_NOTHING;
		break;
	case GAME_OBJECT_PHONOGRAPH: aHeld = HELD_PHONOGRAPH; break;
	case GAME_OBJECT_CHOCOLATE:
		aHeld = ConsumableLeft(app, STORE_ITEM_CHOCOLATE) ? HELD_CHOCOLATE : HELD_NOTHING;
		break;
	case GAME_OBJECT_GLOVE: aHeld = HELD_GLOVE; break;
	case GAME_OBJECT_MONEY_SIGN: aHeld = HELD_MONEY_SIGN; break;
	case GAME_OBJECT_WHEELBARROW: aHeld = HELD_WHEELBARROW; break;
	case GAME_OBJECT_TREE_FOOD:
		// When the tree can't be fed the pickup ends silently, without even the buzzer, and before
		// the stock is looked at.
		if (!challenge->TreeOfWisdomCanFeed())
		{
			cursorObject->seedType = SEED_NONE;
			return;
		}
		aHeld = ConsumableLeft(app, STORE_ITEM_TREE_FOOD) ? HELD_TREE_FOOD : HELD_NOTHING;
		break;
	default: return;
	}
	// On a refusal cursorType is left as it was; only a successful pickup overwrites it.
	if (aHeld == HELD_NOTHING)
		app->PlaySample(Vorla::SOUND_BUZZER);
	else
	{
		cursorObject->cursorType = aHeld;
		app->PlayFoley(aFoley);
	}
	// A tool carries no seed, so one left from an earlier plant is dropped.
	cursorObject->seedType = SEED_NONE;
}

// The common way to empty the cursor: it hides advice tied to the held item, resets every id,
// tells the challenge and moves the lesson back. It does not return a plant to its packet or coin,
// so call RefreshSeedPacketFromCursor when the plant was not used.
void Board::ClearCursor()
{
	// Only advice still on display and belonging to the held item is removed; other messages run
	// their time.
	if (advice != nullptr && advice->displayTime > 0 && IsClearedByClearCursor(helpIndex))
	{
		advice->ClearLabel();
		helpIndex = ADVICE_NONE;
	}
	// -1 marks no packet because 0 is a valid index, while the object ids below use 0 for none.
	cursorObject->seedBankIndex = -1;
	cursorObject->seedType = SEED_NONE;
	cursorObject->cursorType = HELD_NOTHING;
	cursorObject->coinId = 0;
	cursorObject->glovePlantId = 0;
	cursorObject->cobCannonPlantId = 0;
	app->SetCursor(Vorla::CURSOR_POINTER);
	challenge->ClearCursor();

	const int aState = tutorialState;
	// An emptied cursor during a planting step means the plant was put back, so the lesson asks
	// for the pickup again. The two sunflower lessons also re-examine the refresh step and point
	// at the packet as soon as it can be taken.
	if (aState == TUTORIAL_LEVEL_1_PLANT_PEASHOOTER)
		SetTutorialState(TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
	else if (aState == TUTORIAL_LEVEL_2_PLANT_SUNFLOWER || aState == TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER)
		SetTutorialState(
			SecondPacketCanBePicked(this) ? TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER : TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER);
	else if (aState == TUTORIAL_MORESUN_PLANT_SUNFLOWER || aState == TUTORIAL_MORESUN_REFRESH_SUNFLOWER)
		SetTutorialState(
			SecondPacketCanBePicked(this) ? TUTORIAL_MORESUN_PICK_UP_SUNFLOWER : TUTORIAL_MORESUN_REFRESH_SUNFLOWER);
	else if (aState == TUTORIAL_SHOVEL_DIG)
		SetTutorialState(TUTORIAL_SHOVEL_PICKUP);
}

void Board::RefreshSeedPacketFromCursor()
{
	// Must run before ClearCursor, which wipes the coin id and packet index needed here. A coin's
	// seed is dropped again to be picked up later and a bank packet becomes active; plants held by
	// glove or wheelbarrow need nothing beyond the emptied cursor.
	if (cursorObject->cursorType == HELD_COIN_PLANT)
	{
		if (Coin* aCoin = coins.DataArrayTryToGet(cursorObject->coinId))
			aCoin->DroppedUsableSeed();
	}
	else if (cursorObject->cursorType == HELD_BANK_PLANT && cursorObject->seedBankIndex >= 0 &&
		cursorObject->seedBankIndex < SeedBank::MAX_PACKETS)
		seedBank->seedPackets[cursorObject->seedBankIndex].Activate();
	ClearCursor();
}

// ---- The system cursor and the highlight under a tool ----

// The system cursor of what the hit test finds.
static int CursorForHit(Board* theBoard, const HitResult& theHit)
{
	VoveApp* anApp = theBoard->app;
	const CursorType aHeld = theBoard->cursorObject->cursorType;
	switch (theHit.objectType)
	{
	// With the hammer held the system cursor is hidden, here and over a pot.
	case GAME_OBJECT_NONE: return aHeld == HELD_HAMMER ? Vorla::CURSOR_NONE : Vorla::CURSOR_POINTER;
	case GAME_OBJECT_PLANT:
	{
		Plant* aPlant = static_cast<Plant*>(theHit.object);
		// A loaded cob cannon can be clicked to aim, so it shows the hand in every mode.
		if (aPlant->state == STATE_COB_LOADED)
			return Vorla::CURSOR_HAND;
		const GameMode aMode = anApp->gameMode;
		// In these two modes plants themselves are clickable, but only while play is running: not
		// after the award has dropped, between stages or during the fade.
		if ((aMode == GAME_MODE_DADERODER || aMode == GAME_MODE_DADERODER_TWIST) && !theBoard->HasLevelAwardDropped() &&
			theBoard->nextSurvivalStageCounter <= 0 && theBoard->boardFadeOutCounter < 0)
			return Vorla::CURSOR_HAND;
		return Vorla::CURSOR_POINTER;
	}
	case GAME_OBJECT_SEED_PACKET:
		return static_cast<SeedPacket*>(theHit.object)->CanPickUp() ? Vorla::CURSOR_HAND : Vorla::CURSOR_POINTER;
	case GAME_OBJECT_SCARY_POT:
		if (aHeld == HELD_NOTHING)
			return Vorla::CURSOR_HAND;
		return aHeld == HELD_HAMMER ? Vorla::CURSOR_NONE : Vorla::CURSOR_POINTER;
	// Everything else the hit test can report, such as coins and tools, shows the hand.
	default: return Vorla::CURSOR_HAND;
	}
}

void Board::UpdateCursor()
{
	Vorla::WidgetManager* aManager = app->mWidgetManager;
	const int aMouseX = aManager != nullptr ? aManager->mLastMouseX : 0;
	const int aMouseY = aManager != nullptr ? aManager->mLastMouseY : 0;
	// Over the seed chooser, and below while a dialog is open, the current shape is left alone so
	// the board doesn't overwrite theirs.
	if (app->seedChooserScreen != nullptr && app->seedChooserScreen->Contains(aMouseX, aMouseY))
		return;
	if (app->GetDialogCount() > 0)
		return;
	if (paused || boardFadeOutCounter >= 0 || app->gameScene == APP_SCENE_RIRIRAS_WON)
	{
		app->SetCursor(Vorla::CURSOR_POINTER);
		return;
	}
	HitResult aHit;
	// The manager keeps the mouse in screen coordinates; subtracting the board's own position
	// gives the board coordinates the hit test expects. With the board at x 20, a mouse at 120 is
	// tested at 100.
	MouseHitTest(aMouseX - mX, aMouseY - mY, &aHit);
	int aCursor = CursorForHit(this, aHit);
	// A drag in progress overrides whatever lies under the mouse.
	if (challenge->daderoderMouseCapture)
		aCursor = Vorla::CURSOR_DRAGGING;
	app->SetCursor(aCursor);
}

// Marks a plant, and in the zen garden the pot under it.
static void HighlightWithPot(Board* theBoard, Plant* thePlant, bool withUnder)
{
	thePlant->highlighted = true;
	if (!withUnder)
		return;
	// The pot is looked up by the plant's cell and may be absent.
	if (Plant* anUnder = theBoard->GetTopPlantAt(thePlant->column, thePlant->row, PICK_ONLY_UNDER))
		anUnder->highlighted = true;
}

void Board::HighlightPlantsForMouse(int theMouseX, int theMouseY)
{
	const bool hasGoldCan = app->playerInfo != nullptr && app->playerInfo->purchases[STORE_ITEM_GOLD_WATERING_CAN] != 0;
	// The gold can waters an area, so each live plant in its range is marked instead of the single
	// plant under the mouse.
	if (cursorObject->cursorType == HELD_WATERING_CAN && hasGoldCan)
	{
		for (Plant& aPlant : plants)
		{
			if (!aPlant.dead && IsPlantInGoldWateringCanRange(theMouseX, theMouseY, &aPlant))
				HighlightWithPot(this, &aPlant, true);
		}
		return;
	}
	HitResult aHit;
	MouseHitTest(theMouseX, theMouseY, &aHit);
	if (aHit.objectType != GAME_OBJECT_PLANT)
		return;
	Plant* aPlant = static_cast<Plant*>(aHit.object);
	const bool isGarden = app->gameMode == GAME_MODE_ZEN_GARDEN;
	// Outside the garden a tool has no effect on a grave buster, so it isn't marked.
	if (aPlant->seedType == GRAVE_BUSTER && !isGarden)
		return;
	HighlightWithPot(this, aPlant, isGarden);
}

// ---- What the cursor holds ----

bool Board::IsPlantInCursor()
{
	const CursorType aType = cursorObject->cursorType;
	// Relies on the order of CursorType: all plant-holding kinds lie between these two.
	// GetSeedTypeInCursor repeats the same range, so a new kind must fit both.
	return aType >= HELD_BANK_PLANT && aType <= HELD_WHEELBARROW_PLANT;
}

// The seed a plant-holding cursor carries; an Imitater packet counts as the kind it copies.
SeedType Board::GetSeedTypeInCursor()
{
	if (cursorObject == nullptr)
		return SEED_NONE;
	const CursorType aType = cursorObject->cursorType;
	// The wheelbarrow tool keeps its plant in the garden, not in the cursor, so the seed is asked
	// from there; an empty wheelbarrow gives SEED_NONE.
	if (aType == HELD_WHEELBARROW)
	{
		PottedPlant* aPotted = app->zenGarden != nullptr ? app->zenGarden->GetPottedPlantInWheelbarrow() : nullptr;
		return aPotted != nullptr ? static_cast<SeedType>(aPotted->seedType) : SEED_NONE;
	}
	if (aType < HELD_BANK_PLANT || aType > HELD_WHEELBARROW_PLANT)
		return SEED_NONE;
	// An Imitater with no copied kind set falls through and is returned as IMITATER itself.
	if (cursorObject->seedType == IMITATER && cursorObject->imitaterType != SEED_NONE)
		return cursorObject->imitaterType;
	return cursorObject->seedType;
}

// ---- The tutorial arrow and the coin bank ----

void Board::TutorialArrowShow(int x, int y)
{
	// The old arrow goes first, since only one id is kept and a second arrow would leave the first
	// one impossible to remove.
	TutorialArrowRemove();
	TarvParticleSystem* anArrow =
		app->AddTarvParticle(static_cast<float>(x), static_cast<float>(y), kTutorialArrowRenderOrder,
			ParticleEffect::SeedPacketPick);
	// 0 stands for no arrow, also when the effect could not be created, and TutorialArrowRemove
	// relies on that.
	tutorialParticleID = anArrow != nullptr ? app->ParticleGetID(anArrow) : 0;
}

void Board::TutorialArrowRemove()
{
	if (tutorialParticleID != 0)
		app->RemoveParticle(tutorialParticleID);
	// Reset so that a repeated call does nothing.
	tutorialParticleID = 0;
}

void Board::ShowCoinBank(int theDuration)
{
	// Replaces the remaining time instead of adding to it: a call with 100 while 300 are left
	// shortens the count to 100.
	coinBankFadeCount = theDuration;
}
