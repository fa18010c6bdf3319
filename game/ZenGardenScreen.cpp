// The zen garden as a screen: starting a garden and its per-update work, the tool bar's idle
// fade, the change to the next garden or the tree, the store visit, the clicks the garden takes
// before the board, the tool dispatch with the wheelbarrow and selling, and the first visit's
// lesson with Revid Zuzo.
#include "game/ZenGarden.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "framework/Dialog.h"
#include "framework/ResourceManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/StoreScreen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Both values are loaded into the same field, the challenge's stateCounter: 3000 counts down to
// the start of the fade, then 50 counts the slide itself.
constexpr int kIdleFadeUpdates = 3000;
constexpr int kFadeSlideUpdates = 50;
constexpr int kStoreIntroLine = 2600;
constexpr int kSellLine = 1700;
// This line and the two after it are compared with or passed as app->crazyZuzoMessageIndex, so
// renumbering the lesson's text means changing them as well.
constexpr int kFirstTutorialLine = 2100;
constexpr int kMarigoldsLine = 2102;
constexpr int kArrowLine = 2104;

// The resource groups each garden's background needs.
std::vector<std::string> GardenGroups(StageBackground theBackground)
{
	switch (theBackground)
	{
	case BACKGROUND_MUSHROOM_GARDEN: return { "DelayLoad_MushroomGarden" };
	case BACKGROUND_ZEN_GARDEN: return { "DelayLoad_GreenHouseGarden", "DelayLoad_GreenHouseOverlay" };
	case BACKGROUND_AQUARIUM: return { "DelayLoad_Zombiquarium", "DelayLoad_GreenHouseOverlay" };
	default: return {};
	}
}

// A tool button's box: its x from the tool bar, its y and size those of the shovel's button.
bool IsInsideZenButton(Board* theBoard, GameObjectType theButton, int x, int y)
{
	if (!theBoard->CanUseGameObject(theButton))
		return false;
	Vorla::TRect<int> aRect = theBoard->GetShovelButtonRect();
	Vorla::TRect<int> aButton;
	theBoard->GetZenButtonRect(theButton, aButton);
	// Only x is taken from the button's own rectangle, so a change to the shovel button's size or
	// height also moves the area that takes these clicks.
	aRect.mX = aButton.mX;
	return aRect.Contains(x, y);
}

} // namespace

// ---- starting, updating and leaving a garden ----

void ZenGarden::ZenGardenInitLevel()
{
	board = app != nullptr ? app->board : nullptr;
	ReadClock();
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (board == nullptr || aPlayer == nullptr)
		return;
	// The loop is held by both the saved count and the array's size, so a count larger than the
	// array cannot read past its end.
	for (int i = 0; i < aPlayer->numPottedPlants && i < PlayerInfo::MAX_POTTED_PLANTS; i++)
	{
		// Records of other gardens, and the one in the wheelbarrow, stay in the player's list
		// without a plant on the board.
		if (aPlayer->pottedPlants[i].whichGarden == gardenType)
			PlacePottedPlant(i);
	}
	if (board->challenge != nullptr)
		board->challenge->stateCounter = kIdleFadeUpdates;
	AddStinky();
	if (app->music != nullptr)
		app->music->StartGameMusic();
}

// The tool bar slides away after a long time without a held tool or a click, outside the lesson.
void ZenGarden::UpdateIdleFade()
{
	Challenge* aRules = board->challenge;
	if (aRules == nullptr || board->cursorObject == nullptr)
		return;
	// A held tool refills the counter on each update, so the full 3000 updates begin only once the
	// cursor is empty.
	if (board->cursorObject->cursorType != HELD_NOTHING)
	{
		aRules->state = CHALLENGE_STATE_NORMAL;
		aRules->stateCounter = kIdleFadeUpdates;
		return;
	}
	// During the lesson the countdown is paused, not refilled: it goes on from where it stood.
	if (board->tutorialState != TUTORIAL_OFF)
		return;
	if (aRules->stateCounter > 0)
		aRules->stateCounter--;
	// The 3000th idle update brings the counter to 0 and starts the fade in the same call. The
	// slide's 50 then run down to 0 too, but the state is no longer normal, so the fade does not
	// start again until a click or a held tool resets it.
	if (aRules->stateCounter == 0 && aRules->state == CHALLENGE_STATE_NORMAL)
	{
		aRules->state = CHALLENGE_STATE_ZEN_FADE;
		aRules->stateCounter = kFadeSlideUpdates;
	}
}

// One step of the garden. It stands still while the store dialog is open; the player's record and
// the board's pools are otherwise worked through in a fixed order, with the lesson's progress
// judged last.
void ZenGarden::ZenGardenUpdate()
{
	if (board == nullptr || app->GetDialog(VOVE_DIALOG_STORE) != nullptr)
		return;
	ReadClock();
	app->UpdateCrazyZuzo();
	UpdateIdleFade();
	UpdatePlantNeeds();
	BoardUpdatePool(board->plants, [this](Plant& aPlant) {
		// An index of -1 marks a plant with no potted record, which has nothing to update here.
		if (aPlant.pottedPlantIndex != -1)
			PottedPlantUpdate(&aPlant);
	});
	BoardUpdatePool(board->gridItems, [this](GridItem& anItem) {
		if (anItem.gridItemType == GRIDITEM_ZEN_TOOL)
			ZenToolUpdate(&anItem);
		else if (anItem.gridItemType == GRIDITEM_STINKY)
			StinkyUpdate(&anItem);
	});
	// Changing tutorialState makes this step happen once. It also brings back the store button,
	// which SetupForZenTutorial hid.
	if (board->tutorialState == TUTORIAL_ZEN_GARDEN_KEEP_WATERING && CountPlantsNeedingFertilizer() > 0)
	{
		board->DisplayAdvice("[ADVICE_ZEN_GARDEN_VISIT_STORE]", MESSAGE_STYLE_HINT_TALL_LONG, ADVICE_NONE);
		board->tutorialState = TUTORIAL_ZEN_GARDEN_VISIT_STORE;
		if (board->storeButton != nullptr)
			board->storeButton->SetShown(true);
	}
}

// Settles what is still moving before the garden is changed or covered by the store. The board and
// its plants are left in place; GotoNextGarden frees the plants itself, and OpenStore goes on
// using them.
void ZenGarden::LeaveGarden()
{
	if (board == nullptr)
		return;
	PlayerInfo* aPlayer = app->playerInfo;
	BoardUpdatePool(board->gridItems, [&](GridItem& anItem) {
		if (anItem.gridItemType == GRIDITEM_ZEN_TOOL)
		{
			// A tool still at work has its effect applied at once, so a use already begun is not
			// lost with the item. The item's state holds which tool it is.
			DoFeedingTool(static_cast<int>(anItem.posX), static_cast<int>(anItem.posY), anItem.gridItemState);
			anItem.GridItemDie();
		}
		else if (anItem.gridItemType == GRIDITEM_STINKY)
		{
			if (aPlayer != nullptr)
			{
				// Stinky's place is kept in the player's data because the grid item that held it
				// dies here.
				aPlayer->stinkyPosX = static_cast<int32_t>(anItem.posX);
				aPlayer->stinkyPosY = static_cast<int32_t>(anItem.posY);
			}
			anItem.GridItemDie();
		}
	});
	BoardUpdatePool(board->coins, [](Coin& aCoin) {
		// A coin already on its way to the bank is still paid; one lying unclicked is lost.
		if (aCoin.isBeingCollected)
			aCoin.ScoreCoin();
		else
			aCoin.Die();
	});
}

// The garden after theGarden by what the player owns; GARDEN_WHEELBARROW stands for the tree.
GardenType ZenGarden::NextGardenOf(GardenType theGarden)
{
	const uint32_t* aBought = app->playerInfo->purchases;
	const bool hasMushrooms = aBought[STORE_ITEM_MUSHROOM_GARDEN] != 0;
	const bool hasAquarium = aBought[STORE_ITEM_AQUARIUM_GARDEN] != 0;
	const bool hasTree = aBought[STORE_ITEM_TREE_OF_WISDOM] != 0;
	// The cases fall through on purpose, so a garden that isn't owned is skipped. With only the
	// aquarium and the tree bought, the main garden leads to the aquarium and the aquarium to the
	// tree; with nothing bought, the main garden leads back to itself. The caller must have
	// checked playerInfo.
	switch (theGarden)
	{
	case GARDEN_MAIN:
		if (hasMushrooms)
			return GARDEN_MUSHROOM;
		[[fallthrough]];
	case GARDEN_MUSHROOM:
		if (hasAquarium)
			return GARDEN_AQUARIUM;
		[[fallthrough]];
	default:
		return hasTree ? GARDEN_WHEELBARROW : GARDEN_MAIN;
	}
}

void ZenGarden::GotoNextGarden()
{
	if (board == nullptr || app->playerInfo == nullptr)
		return;
	// This must come before the pools are freed, or coins being collected would vanish unpaid.
	LeaveGarden();
	board->ClearAdvice(ADVICE_NONE);
	app->CrazyZuzoDie();
	board->plants.DataArrayFreeAll();
	board->coins.DataArrayFreeAll();
	if (gEffectSystem != nullptr)
		gEffectSystem->EffectSystemFreeAll();

	const GardenType aNext = NextGardenOf(gardenType);
	if (aNext == GARDEN_WHEELBARROW)
	{
		app->mResourceManager->ReleaseTrackedResources(trackedGroups);
		// The pointer is copied to a local so that the calls from KillBoard onward do not read it
		// through this object.
		VoveApp* anApp = app;
		anApp->KillBoard();
		anApp->PreNewGame(GAME_MODE_TREE_OF_WISDOM, false);
		return;
	}
	// gardenType has to be set before ZenGardenInitLevel below, which uses it to choose the
	// records to place.
	gardenType = aNext;
	board->background = aNext == GARDEN_MUSHROOM ? BACKGROUND_MUSHROOM_GARDEN
		: aNext == GARDEN_AQUARIUM					 ? BACKGROUND_AQUARIUM
													 : BACKGROUND_ZEN_GARDEN;
	// The old groups are released before trackedGroups is overwritten; afterwards their names
	// would be gone. A group both gardens use, such as the overlay, is released and then loaded
	// again.
	app->mResourceManager->ReleaseTrackedResources(trackedGroups);
	trackedGroups = GardenGroups(board->background);
	for (const std::string& aGroup : trackedGroups)
		TarvLoadResources(aGroup);
	if (aNext != GARDEN_MAIN && app->playerInfo->purchases[STORE_ITEM_WHEELBARROW] == 0)
		board->DisplayAdvice("[ADVICE_NEED_WHEELBARROW]", MESSAGE_STYLE_HINT_TALL_FAST, ADVICE_NEED_WHEELBARROW);
	ZenGardenInitLevel();
}

// NOTE: the store may be deleted inside its wait, so its tree choice comes back through
// WaitForStoreOutcome; nothing of the board is touched once the board or the application has gone.
void ZenGarden::OpenStore()
{
	if (board == nullptr)
		return;
	LeaveGarden();
	VoveApp* anApp = app;
	// Read before the wait, since it decides how the store is set up as soon as it exists.
	const bool isTutorialVisit = board->tutorialState == TUTORIAL_ZEN_GARDEN_VISIT_STORE;
	StoreScreen* aStore = anApp->ShowStoreScreen();
	if (aStore == nullptr)
		return;
	if (isTutorialVisit)
	{
		aStore->SetupForIntro(kStoreIntroLine);
		// This is an assignment, not an addition: whatever fertilizer count was there is replaced.
		if (anApp->playerInfo != nullptr)
			anApp->playerInfo->purchases[STORE_ITEM_FERTILIZER] = kConsumableBase + 5;
	}
	if (aStore->mainMenuButton != nullptr)
		aStore->mainMenuButton->SetLabel("[STORE_BACK_TO_GAME]");
	aStore->page = STORE_PAGE_GARDEN_CARE;
	const StoreOutcome anOutcome = WaitForStoreOutcome(aStore);
	if (anApp->mShutdown)
		return;
	if (anOutcome.goToTree)
	{
		anApp->KillBoard();
		anApp->PreNewGame(GAME_MODE_TREE_OF_WISDOM, false);
		return;
	}
	// The visit may have lasted any length of time, so the clock reading from before it is out of
	// date.
	ReadClock();
	if (anApp->music != nullptr)
		anApp->music->MakeSureMusicIsPlaying(MUSIC_TUNE_GARDEN);
	if (board == nullptr)
		return;
	if (board->tutorialState == TUTORIAL_ZEN_GARDEN_VISIT_STORE)
	{
		board->DisplayAdvice("[ADVICE_ZEN_GARDEN_FERTILIZE]", MESSAGE_STYLE_ZEN_GARDEN_LONG, ADVICE_NONE);
		board->tutorialState = TUTORIAL_ZEN_GARDEN_FERTILIZE_PLANTS;
	}
	// LeaveGarden took Stinky off the board before the visit, so he has to be put back.
	AddStinky();
}

// ---- clicks and tools ----

bool ZenGarden::MouseDownZenGarden(int theX, int theY, int theClickCount, HitResult* theHitResult)
{
	// Returns true when the garden has used up the click. Waking Stinky or tapping the glass does
	// not end the call, so the same click can also move Zuzo's talk on.
	if (board == nullptr || board->cursorObject == nullptr)
		return false;
	if (Challenge* aRules = board->challenge)
	{
		if (aRules->state == CHALLENGE_STATE_ZEN_FADE)
			aRules->state = CHALLENGE_STATE_NORMAL;
		// Any click that gets this far restarts the idle countdown, whatever it hits.
		aRules->stateCounter = kIdleFadeUpdates;
	}
	CursorObject* aCursor = board->cursorObject;
	const GameObjectType aHit = theHitResult != nullptr ? theHitResult->objectType : GAME_OBJECT_NONE;
	if (aHit == GAME_OBJECT_STINKY && aCursor->cursorType == HELD_NOTHING)
		WakeStinky();
	else if (aCursor->cursorType == HELD_GLOVE_PLANT && IsInsideZenButton(board, GAME_OBJECT_WHEELBARROW, theX, theY))
	{
		Plant* aPlant = board->plants.DataArrayTryToGet(aCursor->glovePlantId);
		// The plant is found by its id, since it may have gone while the glove held it. The
		// wheelbarrow takes one plant, so a full one refuses a second.
		if (aPlant != nullptr && !aPlant->dead && GetPottedPlantInWheelbarrow() == nullptr)
		{
			MouseDownWithEmptyWheelBarrow(aPlant);
			board->ClearCursor();
			return true;
		}
	}
	else if (aCursor->cursorType == HELD_GLOVE && IsInsideZenButton(board, GAME_OBJECT_WHEELBARROW, theX, theY))
	{
		if (PottedPlant* aRecord = GetPottedPlantInWheelbarrow())
		{
			// The cursor is cleared first; done after, it would wipe the fields set below. The
			// record stays marked as in the wheelbarrow until it is planted, so letting go of the
			// cursor does not lose the plant.
			board->ClearCursor();
			aCursor->cursorType = HELD_WHEELBARROW_PLANT;
			aCursor->seedType = static_cast<SeedType>(aRecord->seedType);
			aCursor->imitaterType = SEED_NONE;
			return true;
		}
	}
	else if (aCursor->cursorType == HELD_NOTHING && aHit == GAME_OBJECT_NONE && gardenType == GARDEN_AQUARIUM &&
		theClickCount < 0)
		app->PlaySample(Vorla::SOUND_TAPGLASS);

	// An index of -1 means Zuzo is not speaking. Otherwise a click not used above goes to his
	// talk.
	if (app->crazyZuzoMessageIndex == -1)
		return false;
	AdvanceCrazyZuzoDialog();
	return true;
}

void ZenGarden::MouseDownWithTool(int theX, int theY, CursorType theCursorType)
{
	if (board == nullptr)
		return;
	// Tested before the search for a plant, because a full wheelbarrow is aimed at a free cell,
	// where no plant would be found.
	if (theCursorType == HELD_WHEELBARROW && GetPottedPlantInWheelbarrow() != nullptr)
	{
		MouseDownWithFullWheelBarrow(theX, theY);
		// The wheelbarrow is put down even if the plant was refused; its record then simply stays
		// in it.
		board->ClearCursor();
		return;
	}
	// This relies on the enum's order: every cursor type from the watering can to the chocolate
	// must be a feeding tool.
	if (theCursorType >= HELD_WATERING_CAN && theCursorType <= HELD_CHOCOLATE)
	{
		MouseDownWithFeedingTool(theX, theY, theCursorType);
		return;
	}
	// The remaining tools act on a plant, so a click that finds none drops the tool.
	Plant* aPlant = board->ToolHitTest(theX, theY);
	if (aPlant == nullptr)
	{
		app->PlayFoley(FOLEY_TAP2);
		board->ClearCursor();
		return;
	}
	if (theCursorType == HELD_MONEY_SIGN)
		MouseDownWithMoneySign(aPlant);
	else if (theCursorType == HELD_WHEELBARROW)
	{
		MouseDownWithEmptyWheelBarrow(aPlant);
		board->ClearCursor();
	}
	else if (theCursorType == HELD_GLOVE)
	{
		CursorObject* aCursor = board->cursorObject;
		// The plant itself stays on the board. The cursor takes its types and its pool id, and
		// MouseDownZenGarden looks the plant up again by that id.
		aCursor->cursorType = HELD_GLOVE_PLANT;
		aCursor->seedType = aPlant->seedType;
		aCursor->imitaterType = aPlant->imitaterType;
		aCursor->glovePlantId = board->plants.DataArrayGetID(aPlant);
		app->PlaySample(Vorla::SOUND_TAP);
	}
}

// Moves the wheelbarrow's plant to the clicked cell. Each refusal returns before the record is
// changed, so the plant remains in the wheelbarrow; only the aquarium's refusal is explained to
// the player.
void ZenGarden::MouseDownWithFullWheelBarrow(int theX, int theY)
{
	PottedPlant* aRecord = GetPottedPlantInWheelbarrow();
	if (aRecord == nullptr || board == nullptr)
		return;
	const SeedType aType = static_cast<SeedType>(aRecord->seedType);
	if (gardenType == GARDEN_AQUARIUM && !Plant::IsAquatic(aType))
	{
		board->DisplayAdvice("[ZEN_ONLY_AQUATIC_PLANTS]", MESSAGE_STYLE_HINT_TALL_FAST, ADVICE_NONE);
		return;
	}
	const int aGridX = board->PixelToGridX(theX, theY);
	const int aGridY = board->PixelToGridY(theX, theY);
	if (aGridX < 0 || aGridY < 0 || board->CanPlantAt(aGridX, aGridY, aType) != PLANTING_OK)
		return;
	// The record is written before placing, since PlacePottedPlant is given only its index.
	// Changing whichGarden is also what empties the wheelbarrow.
	aRecord->whichGarden = gardenType;
	aRecord->gridX = aGridX;
	aRecord->gridY = aGridY;
	// The record points into the player's own array, so the difference is its index: a pointer to
	// pottedPlants[3] gives 3.
	const int anIndex = static_cast<int>(aRecord - app->playerInfo->pottedPlants);
	if (Plant* aPlant = PlacePottedPlant(anIndex))
		board->DoPlantingEffects(aGridX, aGridY, aPlant);
}

// NOTE: both places of the record become 0, so a record in the wheelbarrow is always alike.
void ZenGarden::MouseDownWithEmptyWheelBarrow(Plant* thePlant)
{
	// The callers make sure the wheelbarrow is empty, as nothing here checks it. The record keeps
	// its place in the list, so no other plant's index changes.
	PottedPlant* aRecord = thePlant != nullptr ? PottedPlantFromIndex(thePlant->pottedPlantIndex) : nullptr;
	if (aRecord == nullptr)
		return;
	RemovePottedPlant(thePlant);
	aRecord->whichGarden = GARDEN_WHEELBARROW;
	aRecord->gridX = 0;
	aRecord->gridY = 0;
	app->PlayFoley(FOLEY_PLANT);
}

// Finds the record marked with the wheelbarrow as its garden, or null if there is none. The
// pointer leads into the player's array, so it must not be kept across RemovePottedPlantRecord,
// which shifts the entries.
PottedPlant* ZenGarden::GetPottedPlantInWheelbarrow()
{
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (aPlayer == nullptr)
		return nullptr;
	for (int i = 0; i < aPlayer->numPottedPlants && i < PlayerInfo::MAX_POTTED_PLANTS; i++)
	{
		if (aPlayer->pottedPlants[i].whichGarden == GARDEN_WHEELBARROW)
			return &aPlayer->pottedPlants[i];
	}
	return nullptr;
}

// ---- selling ----

int ZenGarden::GetPlantSellPrice(Plant* thePlant)
{
	PottedPlant* aRecord = thePlant != nullptr ? PottedPlantFromIndex(thePlant->pottedPlantIndex) : nullptr;
	if (aRecord == nullptr)
		return 0;
	static constexpr int kMarigold[] = { 150, 200, 250, 300 };
	static constexpr int kNightOrWater[] = { 150, 300, 500, 1000 };
	static constexpr int kOther[] = { 150, 300, 500, 800 };
	// The clamp keeps an odd saved age inside the four-entry tables. At age 3 a marigold brings
	// 300, a night or water plant 1000 and any other 800.
	const int anAge = std::clamp<int>(aRecord->plantAge, 0, 3);
	const SeedType aType = static_cast<SeedType>(aRecord->seedType);
	if (aType == MARIGOLD)
		return kMarigold[anAge];
	if (Plant::IsNocturnal(aType) || Plant::IsAquatic(aType))
		return kNightOrWater[anAge];
	return kOther[anAge];
}

// Takes record theIndex out of the list; later records and the board plants showing them move
// down one place.
void ZenGarden::RemovePottedPlantRecord(int theIndex)
{
	PlayerInfo* aPlayer = app->playerInfo;
	if (theIndex < 0 || theIndex >= aPlayer->numPottedPlants)
		return;
	// With five records and theIndex 1, records 2 to 4 move to 1 to 3, the count becomes 4 and
	// place 4 is reset.
	for (int i = theIndex; i + 1 < aPlayer->numPottedPlants; i++)
		aPlayer->pottedPlants[i] = aPlayer->pottedPlants[i + 1];
	aPlayer->numPottedPlants--;
	aPlayer->pottedPlants[aPlayer->numPottedPlants] = PottedPlant();
	if (board == nullptr)
		return;
	for (Plant& aPlant : board->plants)
	{
		// Without this, later plants would show their neighbour's record. The plant that has
		// theIndex itself is left alone; removing it is the caller's task.
		if (!aPlant.dead && aPlant.pottedPlantIndex > theIndex)
			aPlant.pottedPlantIndex--;
	}
}

std::string ZenGarden::SellText(Plant* thePlant, int thePrice)
{
	const PottedPlant* aRecord = PottedPlantFromIndex(thePlant->pottedPlantIndex);
	// A marigold at age 0 is offered as a sprout; every other plant goes by its usual name.
	const std::string aName = aRecord != nullptr && aRecord->seedType == MARIGOLD && aRecord->plantAge == 0
		? TarvStringTranslate("[MARIGOLD_SPROUT]")
		: Plant::GetNameString(thePlant->seedType, thePlant->imitaterType);
	std::string aText = app->GetCrazyZuzoText(kSellLine);
	aText = TarvReplaceString(aText, "{SELL_PRICE}", std::to_string(thePrice));
	return TarvReplaceString(aText, "{PLANT_TYPE}", aName);
}

// NOTE: the plant is looked up again by its pool id after the modal answer: it is paid only when
// it still lives and still shows the same record.
void ZenGarden::MouseDownWithMoneySign(Plant* thePlant)
{
	if (board == nullptr || thePlant == nullptr || app->playerInfo == nullptr)
		return;
	board->ClearCursor();
	// The price is worked out once, so the sum Zuzo names is the sum paid after the answer.
	const int aPrice = GetPlantSellPrice(thePlant);
	if (app->crazyZuzoPhase == ZUZO_PHASE_OFF)
		app->CrazyZuzoEnter();
	app->CrazyZuzoTalkMessage(SellText(thePlant, aPrice));
	if (Reanimation* aZuzo = app->ReanimationTryToGet(static_cast<ReanimationID>(app->crazyZuzoReanimId)))
		aZuzo->PlayReanim("anim_blahblah", ReanimLoopType::OnceAndHold, 20, 12.0f);

	// The id and the index are taken before the wait, because thePlant may no longer be valid
	// after it.
	const PlantID aPlantId = board->plants.DataArrayGetID(thePlant);
	const int aRecordIndex = thePlant->pottedPlantIndex;
	VoveApp* anApp = app;
	Vorla::Dialog* aDialog = anApp->DoDialog(VOVE_DIALOG_CONFIRM_SELL, true, "[ZEN_SELL_HEADER]", "[ZEN_SELL_LINES]", "",
		Vorla::DIALOG_MODE_YES_NO);
	if (aDialog == nullptr)
		return;
	aDialog->Move(aDialog->mX + 120, aDialog->mY + 60);
	board->ShowCoinBank(1000);
	const int aResult = aDialog->WaitForResult(true);
	if (anApp->mShutdown || board == nullptr)
		return;
	// Zuzo leaves on either answer, so this stands before the test for yes.
	anApp->CrazyZuzoLeave();
	if (aResult != Vorla::DIALOG_BUTTON_YES)
		return;
	Plant* aPlant = board->plants.DataArrayTryToGet(aPlantId);
	if (aPlant == nullptr || aPlant->dead || aPlant->pottedPlantIndex != aRecordIndex)
		return;
	anApp->playerInfo->AddCoins(aPrice);
	board->moneyCollected += aPrice;
	// Removing the record shifts only higher indexes, so aPlant still carries its old index when
	// it is taken off the board below.
	RemovePottedPlantRecord(aRecordIndex);
	anApp->PlayFoley(FOLEY_PLANT2);
	RemovePottedPlant(aPlant);
}

// ---- the first visit's lesson ----

void ZenGarden::SetupForZenTutorial()
{
	if (board == nullptr)
		board = app != nullptr ? app->board : nullptr;
	if (board == nullptr)
		return;
	if (board->menuButton != nullptr)
		board->menuButton->SetLabel("[CONTINUE_BUTTON]");
	// The button stays hidden until ZenGardenUpdate finds a plant that needs fertilizer and sends
	// the player to the store.
	if (board->storeButton != nullptr)
		board->storeButton->SetShown(false);
	if (board->menuButton != nullptr)
		board->menuButton->SetShown(false);
	app->CrazyZuzoEnter();
	app->CrazyZuzoTalkIndex(kFirstTutorialLine);
}

// Two marigold sprouts for a player who has none, three feedings a stage, in a drawn look.
void ZenGarden::AddTutorialMarigolds()
{
	for (int i = 0; i < 2; i++)
	{
		PottedPlant aPlant;
		aPlant.InitializePottedPlant(MARIGOLD);
		aPlant.drawVariation = RandRangeInt(2, 12);
		aPlant.feedingsPerGrow = 3;
		AddPottedPlant(&aPlant);
	}
}

// Moves Zuzo's talk on by one step, or sends him off when no text is left. It waits while the
// store or the sale question is open, so clicks there cannot skip his lines.
void ZenGarden::AdvanceCrazyZuzoDialog()
{
	if (app->crazyZuzoMessageIndex == -1 || app->GetDialog(VOVE_DIALOG_STORE) != nullptr ||
		app->GetDialog(VOVE_DIALOG_CONFIRM_SELL) != nullptr)
		return;
	if (app->crazyZuzoMessageIndex == kArrowLine)
		ShowTutorialArrowOnWateringCan();
	if (!app->AdvanceCrazyZuzoText())
	{
		app->CrazyZuzoLeave();
		return;
	}
	// The check for an empty list keeps a player who already has plants from being given the
	// sprouts.
	if (app->crazyZuzoMessageIndex == kMarigoldsLine && app->playerInfo != nullptr &&
		app->playerInfo->numPottedPlants == 0)
		AddTutorialMarigolds();
}

// Starts the hands-on part of the lesson. Setting tutorialState also pauses the idle countdown, so
// the tool bar does not slide away from under the arrow.
void ZenGarden::ShowTutorialArrowOnWateringCan()
{
	if (board == nullptr)
		return;
	Vorla::TRect<int> aRect;
	board->GetZenButtonRect(GAME_OBJECT_WATERING_CAN, aRect);
	board->TutorialArrowShow(aRect.mX + 10, aRect.mY + 10);
	board->DisplayAdvice("[ADVICE_ZEN_GARDEN_PICK_UP_WATER]", MESSAGE_STYLE_ZEN_GARDEN_LONG, ADVICE_NONE);
	board->tutorialState = TUTORIAL_ZEN_GARDEN_PICKUP_WATER;
}
