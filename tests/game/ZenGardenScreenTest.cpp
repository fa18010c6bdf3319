// Tests of the zen garden as a screen with the wall clock pinned: starting a garden, the tool
// bar's idle fade, the change of gardens, leaving, the store visit, the clicks the garden takes
// before the board, the tools, selling through the modal box, and Revid Zuzo's first lesson.
#include "tests/game/ZenGardenTestKit.h"
#include "tests/game/ScopedSwap.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/Dialog.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/widget/GameButton.h"
#include "game/widget/StoreScreen.h"
#include "game/system/StoreItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace TarvonTest
{
namespace
{

// Adds to the garden fixture what the whole screen uses: a Music object for the app, two more
// sounds to count, and helpers that read the plants, the snail and the buttons from the live
// board.
class ZenScreenTest : public ZenGardenTest
{
protected:
	// Ids given to the two sounds for as long as the fixture lives, so their plays can be counted
	// apart from the others.
	static constexpr int64_t kTap2 = 4101, kPlant2 = 4102;

	ZenScreenTest()
	{
		mMusic = std::make_unique<Music>();
		// The app gets a plain pointer; the fixture owns the object.
		A().music = mMusic.get();
		mIds.push_back(std::make_unique<ScopedSoundId>(Vorla::SOUND_TAP2, kTap2));
		mIds.push_back(std::make_unique<ScopedSoundId>(Vorla::SOUND_PLANT2, kPlant2));
	}
	~ZenScreenTest() override
	{
		// The board is taken down while the app still has its music. The pointer is cleared after
		// that and before mMusic frees the object, since members are destroyed only when this body
		// has ended.
		if (A().board != nullptr)
		{
			A().boardOutcome = BOARD_OUTCOME_NONE;
			A().KillBoard();
		}
		A().music = nullptr;
	}

	// The live board plants showing records, by record index, in pool order.
	std::vector<int> PlacedRecords()
	{
		// An index of -1 marks a plant that shows no record, so it is left out. The answer follows
		// the order of the board's list, which lets a test check the order of placing too.
		std::vector<int> anIndices;
		for (Plant& aPlant : B().plants)
			if (!aPlant.dead && aPlant.pottedPlantIndex != -1)
				anIndices.push_back(aPlant.pottedPlantIndex);
		return anIndices;
	}
	Plant* Placed(SeedType theType, int theAge, int theGridX = 3, int theGridY = 2)
	{
		// The record goes to whichever garden is open now, so the plant can be placed on the board
		// at once.
		Record(theType, theAge, Z().gardenType, theGridX, theGridY);
		return Z().PlacePottedPlant(mPlayer->numPottedPlants - 1);
	}
	GridItem* Snail() { return Z().GetStinky(); }
	Vorla::TRect<int> ZenButton(GameObjectType theButton)
	{
		Vorla::TRect<int> aRect;
		B().GetZenButtonRect(theButton, aRect);
		return aRect;
	}

	std::unique_ptr<Music> mMusic;
	std::vector<std::unique_ptr<ScopedSoundId>> mIds;
};

// ---- starting and updating ----

TEST_F(ZenScreenTest, StartingPlacesTheOpenGardensRecordsInRecordOrderAndPlaysTheGardenTune)
{
	// Five records spread over four places: only indices 0 and 2 are in the main garden, and those
	// two are expected on the board.
	Record(MARIGOLD, 1, GARDEN_MAIN, 4, 2);
	Record(PEASHOOTER, 2, GARDEN_MUSHROOM, 0, 0);
	Record(SUNFLOWER, 3, GARDEN_MAIN, 1, 0);
	Record(LILY_PAD, 3, GARDEN_AQUARIUM, 2, 0);
	Record(REPEATER, 0, GARDEN_WHEELBARROW, 0, 0);
	// A garden left in the aquarium starts again in the main garden.
	Z().gardenType = GARDEN_AQUARIUM;
	Level(GAME_MODE_ZEN_GARDEN, 45);

	EXPECT_EQ(Z().gardenType, GARDEN_MAIN);
	EXPECT_EQ(PlacedRecords(), (std::vector<int> { 0, 2 }));
	// The quiet time before the tool bar fades starts out full.
	EXPECT_EQ(C().stateCounter, 3000);
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_GARDEN);
	// The snail was never bought, so the garden starts without it.
	EXPECT_EQ(Snail(), nullptr);
}

TEST_F(ZenScreenTest, TheFirstStartWithTheSnailStampsItsWakeTime)
{
	struct Case
	{
		const char* mName;
		int64_t mNow;
		int32_t mStarted;
		// The snail's slot in purchases holds its wake time, and 0 there would read as no snail
		// owned. A first start at second 0 therefore stores 1.
		uint32_t mWakeAfter;
	} const kCases[] = {
		{ "first start", kNow, 0, uint32_t(kNow) },
		{ "first start at second 0", 0, 0, 1u },
		{ "started before", kNow, 1, 7u },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mClock.SetWallSeconds(aCase.mNow);
		// 7 means the snail is owned and last woke long ago. A garden started before keeps that
		// time and finds the snail asleep, while a first start replaces it and has the snail
		// walking.
		mPlayer->purchases[STORE_ITEM_STINKY] = 7;
		mPlayer->hasStartedStinky = aCase.mStarted;
		Level(GAME_MODE_ZEN_GARDEN, 45);
		EXPECT_EQ(mPlayer->hasStartedStinky, 1);
		EXPECT_EQ(mPlayer->purchases[STORE_ITEM_STINKY], aCase.mWakeAfter);
		ASSERT_NE(Snail(), nullptr);
		EXPECT_EQ(Snail()->gridItemState,
			aCase.mStarted == 0 ? GRIDITEM_STATE_STINKY_WALKING_LEFT : GRIDITEM_STATE_STINKY_SLEEPING);
	}
}

TEST_F(ZenScreenTest, TheToolBarFadesAfterThreeThousandQuietUpdatesOutsideTheLesson)
{
	struct Case
	{
		const char* mName;
		CursorType mCursor;
		TutorialState mTutorial;
		// A click after this many updates; -1 none.
		int mClickAt;
		int mUpdates;
		ChallengeState mState;
		// In the normal state the counter runs down from 3000, and at its end the fade starts with
		// 50. So 2999 updates leave 1, 3000 give 50 and 3010 give 40. A click at 2000 refills it,
		// and the 2999 updates up to 4999 leave 1 again. A held tool or the lesson keeps it at
		// 3000.
		int mCounter;
	} const kCases[] = {
		{ "one short", HELD_NOTHING, TUTORIAL_OFF, -1, 2999, CHALLENGE_STATE_NORMAL, 1 },
		{ "quiet", HELD_NOTHING, TUTORIAL_OFF, -1, 3000, CHALLENGE_STATE_ZEN_FADE, 50 },
		{ "slid away", HELD_NOTHING, TUTORIAL_OFF, -1, 3010, CHALLENGE_STATE_ZEN_FADE, 40 },
		{ "a held tool", HELD_WATERING_CAN, TUTORIAL_OFF, -1, 3500, CHALLENGE_STATE_NORMAL, 3000 },
		{ "a click", HELD_NOTHING, TUTORIAL_OFF, 2000, 4999, CHALLENGE_STATE_NORMAL, 1 },
		{ "a click while faded", HELD_NOTHING, TUTORIAL_OFF, 3100, 3200, CHALLENGE_STATE_NORMAL, 2900 },
		{ "the lesson", HELD_NOTHING, TUTORIAL_ZEN_GARDEN_PICKUP_WATER, -1, 3500, CHALLENGE_STATE_NORMAL, 3000 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Garden();
		B().cursorObject->cursorType = aCase.mCursor;
		B().tutorialState = aCase.mTutorial;
		for (int i = 0; i < aCase.mUpdates; i++)
		{
			// The click comes before the update of the same round, so that update already counts:
			// a click at 3100 followed by updates 3100 to 3199 leaves 3000 - 100 = 2900.
			if (i == aCase.mClickAt)
			{
				HitResult aHit;
				// The garden starts its quiet time afresh but doesn't take the click, so the board
				// still gets it.
				EXPECT_FALSE(Z().MouseDownZenGarden(400, 300, 1, &aHit));
			}
			Z().ZenGardenUpdate();
		}
		EXPECT_EQ(C().state, aCase.mState);
		EXPECT_EQ(C().stateCounter, aCase.mCounter);
	}
}

TEST_F(ZenScreenTest, NothingRunsWhileTheStoreIsOpen)
{
	Garden();
	Record(MARIGOLD, 3, GARDEN_MAIN, 2, 1).lastWateredTime = 0;
	Z().PlacePottedPlant(0);
	// A plain dialog under the store's id is enough, since the garden asks only whether a dialog
	// with that id is up.
	A().DoDialog(VOVE_DIALOG_STORE, false, "", "", "", Vorla::DIALOG_MODE_NONE);
	for (int i = 0; i < 5; i++)
		Z().ZenGardenUpdate();
	EXPECT_EQ(C().stateCounter, 3000);
	// The full-grown plant's need isn't chosen either while the store is open.
	EXPECT_EQ(mPlayer->pottedPlants[0].plantNeed, 0);
	A().KillDialog(VOVE_DIALOG_STORE);
	// The counter goes on from where it stood, so the first update after the store takes off just
	// one.
	Z().ZenGardenUpdate();
	EXPECT_EQ(C().stateCounter, 2999);
}

TEST_F(ZenScreenTest, AtStepTwentyFourANeedForFertilizerSendsThePlayerToTheStore)
{
	Garden();
	B().tutorialState = TUTORIAL_ZEN_GARDEN_KEEP_WATERING;
	ASSERT_NE(B().storeButton, nullptr);
	// Hidden and disabled by hand, so the checks below show that the lesson itself brings the
	// button back.
	B().storeButton->hidden = true;
	B().storeButton->SetDisabled(true);
	PottedPlant& aRecord = Record(MARIGOLD, 0, GARDEN_MAIN, 2, 1);
	aRecord.lastWateredTime = kNow - 100;
	Z().PlacePottedPlant(0);
	Z().ZenGardenUpdate();
	EXPECT_EQ(B().tutorialState, TUTORIAL_ZEN_GARDEN_KEEP_WATERING) << "a sprout watered today but not yet due";

	// With three feedings done the sprout's need becomes fertilizer, which is what this step of
	// the lesson waits for.
	aRecord.timesFed = 3;
	Z().ZenGardenUpdate();
	EXPECT_EQ(B().tutorialState, TUTORIAL_ZEN_GARDEN_VISIT_STORE);
	EXPECT_EQ(std::string(B().advice->label), TarvStringTranslate("[ADVICE_ZEN_GARDEN_VISIT_STORE]"));
	EXPECT_EQ(B().advice->style, MESSAGE_STYLE_HINT_TALL_LONG);
	EXPECT_FALSE(B().storeButton->hidden);
	EXPECT_FALSE(B().storeButton->disabled);
}

// ---- gardens ----

TEST_F(ZenScreenTest, TheNextGardenFollowsWhatThePlayerOwns)
{
	// No garden has this value, so it can stand in the same list as the gardens.
	constexpr int kTree = -1;
	struct Case
	{
		const char* mName;
		std::vector<int> mOwned;
		// Gardens after each press; kTree the tree of wisdom, which ends the walk.
		std::vector<int> mGardens;
	} const kCases[] = {
		{ "aquarium", { STORE_ITEM_AQUARIUM_GARDEN }, { GARDEN_AQUARIUM, GARDEN_MAIN, GARDEN_AQUARIUM } },
		{ "all three", { STORE_ITEM_MUSHROOM_GARDEN, STORE_ITEM_AQUARIUM_GARDEN, STORE_ITEM_TREE_OF_WISDOM },
			{ GARDEN_MUSHROOM, GARDEN_AQUARIUM, kTree } },
		{ "mushrooms only", { STORE_ITEM_MUSHROOM_GARDEN }, { GARDEN_MUSHROOM, GARDEN_MAIN } },
		{ "the tree", { STORE_ITEM_TREE_OF_WISDOM }, { kTree } },
		{ "nothing", {}, { GARDEN_MAIN, GARDEN_MAIN } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Clears what the case before owned, as one item left over would add a stop to the walk.
		std::fill(std::begin(mPlayer->purchases), std::end(mPlayer->purchases), 0u);
		for (int anItem : aCase.mOwned)
			mPlayer->purchases[anItem] = 1;
		Garden();
		for (int aGarden : aCase.mGardens)
		{
			// The walk goes from the main garden to the mushrooms, the aquarium and the tree and
			// back to the main garden, passing over what isn't owned. With the aquarium alone it
			// swings between two gardens; with nothing it stays in the main one.
			Z().GotoNextGarden();
			if (aGarden == kTree)
			{
				EXPECT_EQ(A().gameMode, GAME_MODE_TREE_OF_WISDOM);
				// The tree isn't one of the gardens, so leaving for it lets go of the resource
				// groups they held.
				EXPECT_TRUE(Z().trackedGroups.empty());
				break;
			}
			EXPECT_EQ(Z().gardenType, aGarden);
			// Both tables are indexed by the garden's value. Their third entry belongs to no
			// garden on this walk and only keeps the aquarium in its place.
			const StageBackground kBackgrounds[] = { BACKGROUND_ZEN_GARDEN, BACKGROUND_MUSHROOM_GARDEN,
				BACKGROUND_ZEN_GARDEN, BACKGROUND_AQUARIUM };
			EXPECT_EQ(B().background, kBackgrounds[aGarden]);
			const std::vector<std::string> kGroups[] = { { "DelayLoad_GreenHouseGarden", "DelayLoad_GreenHouseOverlay" },
				{ "DelayLoad_MushroomGarden" }, {}, { "DelayLoad_Zombiquarium", "DelayLoad_GreenHouseOverlay" } };
			EXPECT_EQ(Z().trackedGroups, kGroups[aGarden]);
		}
	}
}

TEST_F(ZenScreenTest, ChangingGardensFreesTheOldOneAndPlacesTheNewOnesRecords)
{
	mPlayer->purchases[STORE_ITEM_MUSHROOM_GARDEN] = 1;
	Record(MARIGOLD, 3, GARDEN_MAIN, 2, 1);
	Record(PUFF_SHROOM, 3, GARDEN_MUSHROOM, 4, 0);
	Garden();
	Z().ZenGardenInitLevel();
	// A coin, Revid Zuzo in the middle of his talk and a particle effect are left in the old
	// garden, so the checks below can show that the change clears each of them.
	B().AddCoin(300, 200, COIN_SILVER_DOLLAR, MOTION_DROPPED);
	A().CrazyZuzoEnter();
	A().CrazyZuzoTalkIndex(2100);
	A().AddTarvParticle(100, 100, 0, ParticleEffect::PresentPickup);

	Z().GotoNextGarden();
	// Record 0 belongs to the main garden and leaves the board with it. The mushroom garden shows
	// record 1 alone.
	EXPECT_EQ(PlacedRecords(), (std::vector<int> { 1 }));
	EXPECT_TRUE(LiveCoins().empty());
	EXPECT_EQ(A().crazyZuzoPhase, ZUZO_PHASE_OFF);
	EXPECT_EQ(A().crazyZuzoMessageIndex, -1);
	EXPECT_EQ(gEffectSystem->particleHolder->particleSystems.size, 0u);
	EXPECT_EQ(B().helpIndex, ADVICE_NEED_WHEELBARROW) << "no wheelbarrow";
	EXPECT_EQ(std::string(B().advice->label), TarvStringTranslate("[ADVICE_NEED_WHEELBARROW]"));

	mPlayer->purchases[STORE_ITEM_WHEELBARROW] = 1;
	// Without the aquarium two presses lead through the main garden and back to the mushrooms. The
	// advice isn't given again now that the wheelbarrow is owned.
	Z().GotoNextGarden();
	Z().GotoNextGarden();
	EXPECT_EQ(Z().gardenType, GARDEN_MUSHROOM);
	EXPECT_NE(B().helpIndex, ADVICE_NEED_WHEELBARROW);
}

TEST_F(ZenScreenTest, LeavingRunsTheToolsKeepsTheSnailsPixelAndScoresFlyingCoins)
{
	mPlayer->purchases[STORE_ITEM_STINKY] = uint32_t(kNow);
	mPlayer->hasStartedStinky = 1;
	Garden();
	Plant* aPlant = Placed(MARIGOLD, 3, 2, 1);
	PottedPlant& aRecord = mPlayer->pottedPlants[0];
	aRecord.lastWateredTime = 0;
	ASSERT_EQ(Z().GetPlantsNeed(&aRecord), 1);
	aPlant->highlighted = true;
	// The can is set on the plant but never updated, so only leaving the garden can make it act.
	Z().MouseDownWithFeedingTool(aPlant->x + 40, aPlant->y + 40, HELD_WATERING_CAN);
	ASSERT_NE(Snail(), nullptr) << "the garden's start adds it";
	// Fractions on purpose: the saved place is in whole pixels, cut off rather than rounded, so
	// 123.75 is kept as 123.
	Snail()->posX = 123.75f;
	Snail()->posY = 301.5f;
	Coin* aFlying = B().AddCoin(300, 200, COIN_GOLD_DOLLAR, MOTION_DROPPED);
	Coin* aLying = B().AddCoin(500, 200, COIN_SILVER_DOLLAR, MOTION_DROPPED);
	// Sends the gold coin flying to the bank, while the silver one stays on the ground.
	aFlying->Collect();
	// Read after Collect, so the 5 expected below is what leaving adds for the coin still in the
	// air. The silver coin dies unpaid.
	const int aCoins = mPlayer->coins;

	Z().LeaveGarden();
	// The tool's work is done on the way out without waiting for its animation.
	EXPECT_EQ(aRecord.timesFed, 1) << "the watering took effect";
	EXPECT_EQ(Snail(), nullptr);
	EXPECT_EQ(mPlayer->stinkyPosX, 123);
	EXPECT_EQ(mPlayer->stinkyPosY, 301);
	EXPECT_TRUE(aFlying->dead);
	EXPECT_TRUE(aLying->dead);
	EXPECT_EQ(mPlayer->coins, aCoins + 5);
}

// ---- the store ----

TEST_F(ZenScreenTest, TheStoreOpensOnGardenCareAndTheGardenComesBack)
{
	struct Case
	{
		const char* mName;
		TutorialState mTutorial;
		bool mGoToTree;
		TutorialState mTutorialAfter;
	} const kCases[] = {
		{ "a visit", TUTORIAL_OFF, false, TUTORIAL_OFF },
		{ "the lesson's visit", TUTORIAL_ZEN_GARDEN_VISIT_STORE, false, TUTORIAL_ZEN_GARDEN_FERTILIZE_PLANTS },
		{ "off to the tree", TUTORIAL_OFF, true, TUTORIAL_OFF },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mPlayer->purchases[STORE_ITEM_STINKY] = uint32_t(kNow);
		mPlayer->hasStartedStinky = 1;
		// None in stock, so the five found after the lesson's visit can only be a gift; the other
		// visits leave it at none.
		mPlayer->purchases[STORE_ITEM_FERTILIZER] = kConsumableBase;
		Garden();
		B().tutorialState = aCase.mTutorial;
		ASSERT_NE(Snail(), nullptr);
		// Another tune than the garden's, so the check below shows that closing the store starts
		// it again.
		mMusic->currentTune = MUSIC_TUNE_NONE;
		StorePages aPage = STORE_PAGE_VOVE_GEAR;
		std::string aLabel;
		int anIntro = -1;
		// OpenStore doesn't return until the store is closed, so the first function runs while it
		// is up and has to close it. What it finds is copied out, because the store is gone by the
		// time the checks run.
		const bool wasSeen = WithAnswer(
			VOVE_DIALOG_STORE,
			[&](Vorla::Dialog& theDialog) {
				auto& aStore = static_cast<StoreScreen&>(theDialog);
				aPage = aStore.page;
				aLabel = aStore.mainMenuButton != nullptr ? aStore.mainMenuButton->mLabel : "";
				anIntro = aStore.pendingDialogue;
				EXPECT_EQ(Snail(), nullptr) << "the snail waits outside";
				aStore.goToTree = aCase.mGoToTree;
				A().KillDialog(VOVE_DIALOG_STORE);
			},
			[&] { Z().OpenStore(); });
		// Comes before the other checks: had the store never opened, they would compare only the
		// starting values above.
		ASSERT_TRUE(wasSeen);
		EXPECT_EQ(aPage, STORE_PAGE_GARDEN_CARE);
		EXPECT_EQ(aLabel, TarvStringTranslate("[STORE_BACK_TO_GAME]"));
		EXPECT_EQ(anIntro, aCase.mTutorial == TUTORIAL_ZEN_GARDEN_VISIT_STORE ? 2600 : -1);
		EXPECT_EQ(mPlayer->purchases[STORE_ITEM_FERTILIZER],
			aCase.mTutorial == TUTORIAL_ZEN_GARDEN_VISIT_STORE ? 1005u : 1000u);
		if (aCase.mGoToTree)
		{
			EXPECT_EQ(A().gameMode, GAME_MODE_TREE_OF_WISDOM);
			// The player has left for the tree, so the garden's tune, snail and lesson don't apply
			// to this case.
			continue;
		}
		EXPECT_EQ(B().tutorialState, aCase.mTutorialAfter);
		EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_GARDEN);
		EXPECT_NE(Snail(), nullptr);
		if (aCase.mTutorial == TUTORIAL_ZEN_GARDEN_VISIT_STORE)
		{
			EXPECT_EQ(std::string(B().advice->label), TarvStringTranslate("[ADVICE_ZEN_GARDEN_FERTILIZE]"));
		}
	}
}

// ---- clicks and tools ----

TEST_F(ZenScreenTest, TheGardenTakesItsClicksBeforeTheBoard)
{
	Garden(GARDEN_MAIN);
	mPlayer->purchases[STORE_ITEM_WHEELBARROW] = 1;
	mPlayer->purchases[STORE_ITEM_GARDENING_GLOVE] = 1;
	ASSERT_TRUE(B().CanUseGameObject(GAME_OBJECT_WHEELBARROW));
	// Gives the button's picture a known size before the rectangles below are read.
	ScopedImage aButtonImage(Vorla::IMAGE_SHOVELBANK, 70, 72);
	const Vorla::TRect<int> aShovel = B().GetShovelButtonRect();
	// Left edge from the wheelbarrow's own button, width and height from the shovel's, to hit the
	// middle of the button.
	const int aBarrowX = ZenButton(GAME_OBJECT_WHEELBARROW).mX + aShovel.mWidth / 2;
	const int aBarrowY = aShovel.mY + aShovel.mHeight / 2;

	// A sleeping snail clicked with an empty cursor wakes; the board still gets the click.
	mPlayer->purchases[STORE_ITEM_STINKY] = 2;
	// Started before and last awake at second 2, so the snail is added asleep.
	mPlayer->hasStartedStinky = 1;
	Z().AddStinky();
	ASSERT_TRUE(Z().IsStinkySleeping());
	HitResult aHit;
	// The garden goes by the hit it is handed and not by the place, so the click at (0, 0) still
	// counts as one on the snail.
	aHit.objectType = GAME_OBJECT_STINKY;
	EXPECT_FALSE(Z().MouseDownZenGarden(0, 0, 1, &aHit));
	EXPECT_EQ(mPlayer->purchases[STORE_ITEM_STINKY], uint32_t(kNow));
	EXPECT_EQ(mPlayer->hasWokenStinky, 1);
	EXPECT_EQ(mSounds->Count(kTap), 1);

	// The glove's plant goes into the empty wheelbarrow.
	Plant* aPlant = Placed(PEASHOOTER, 2, 3, 2);
	B().cursorObject->cursorType = HELD_GLOVE_PLANT;
	B().cursorObject->glovePlantId = B().plants.DataArrayGetID(aPlant);
	HitResult aNothing;
	// True means the garden took the click and the board gets nothing, unlike the click that woke
	// the snail.
	EXPECT_TRUE(Z().MouseDownZenGarden(aBarrowX, aBarrowY, 1, &aNothing));
	EXPECT_TRUE(aPlant->dead);
	// The same record moves into the wheelbarrow and no copy is made. Its spot is set from (3, 2)
	// to (0, 0), since it stands on no grid there.
	EXPECT_EQ(Z().GetPottedPlantInWheelbarrow(), &mPlayer->pottedPlants[0]);
	EXPECT_EQ(mPlayer->pottedPlants[0].gridX, 0);
	EXPECT_EQ(mPlayer->pottedPlants[0].gridY, 0);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);

	// The empty glove takes it out as the wheelbarrow's plant.
	B().cursorObject->cursorType = HELD_GLOVE;
	EXPECT_TRUE(Z().MouseDownZenGarden(aBarrowX, aBarrowY, 1, &aNothing));
	EXPECT_EQ(B().cursorObject->cursorType, HELD_WHEELBARROW_PLANT);
	EXPECT_EQ(B().cursorObject->seedType, PEASHOOTER);
	EXPECT_EQ(B().cursorObject->imitaterType, SEED_NONE);
	// Elsewhere the glove's click is the board's.
	B().cursorObject->cursorType = HELD_GLOVE;
	EXPECT_FALSE(Z().MouseDownZenGarden(400, 300, 1, &aNothing));

	// While Revid Zuzo talks, every click left unhandled advances him; the snail's too.
	B().cursorObject->cursorType = HELD_NOTHING;
	A().CrazyZuzoEnter();
	A().CrazyZuzoTalkIndex(2100);
	EXPECT_TRUE(Z().MouseDownZenGarden(400, 300, 1, &aNothing));
	EXPECT_EQ(A().crazyZuzoMessageIndex, 2101);
	// The same hit on the snail was left to the board above; now it counts for the talk and comes
	// back as taken.
	EXPECT_TRUE(Z().MouseDownZenGarden(0, 0, 1, &aHit));
	EXPECT_EQ(A().crazyZuzoMessageIndex, 2102);
}

TEST_F(ZenScreenTest, ARightClickOnTheAquariumGlassTaps)
{
	struct Case
	{
		const char* mName;
		GardenType mGarden;
		// A negative number stands for the right button, so -1 is one right click.
		int mClicks;
		GameObjectType mHit;
		int mTaps;
	} const kCases[] = {
		{ "right click", GARDEN_AQUARIUM, -1, GAME_OBJECT_NONE, 1 },
		{ "left click", GARDEN_AQUARIUM, 1, GAME_OBJECT_NONE, 0 },
		{ "on a plant", GARDEN_AQUARIUM, -1, GAME_OBJECT_PLANT, 0 },
		{ "main garden", GARDEN_MAIN, -1, GAME_OBJECT_NONE, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Garden(aCase.mGarden);
		HitResult aHit;
		aHit.objectType = aCase.mHit;
		// The tap needs a right click, the aquarium and nothing under the mouse, and each row
		// after the first lacks one of these. The click is left to the board even when the glass
		// is tapped.
		EXPECT_FALSE(Z().MouseDownZenGarden(400, 300, aCase.mClicks, &aHit));
		EXPECT_EQ(mSounds->Count(kTapGlass), aCase.mTaps);
	}
}

TEST_F(ZenScreenTest, ToolsActOnThePlantUnderThem)
{
	Garden();
	// Nothing under the tool.
	B().cursorObject->cursorType = HELD_MONEY_SIGN;
	// No plant stands at this point, so the tool is put away with a tap and nothing is put up for
	// sale.
	Z().MouseDownWithTool(5, 590, HELD_MONEY_SIGN);
	EXPECT_EQ(mSounds->Count(kTap2), 1);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);

	// The glove picks the plant up.
	Plant* aPlant = Placed(SNOW_PEA, 3, 3, 2);
	B().cursorObject->cursorType = HELD_GLOVE;
	// The glove only takes hold of the plant: it stays on the board, known to the cursor by its
	// id, until it is put somewhere.
	Z().MouseDownWithTool(aPlant->x + 40, aPlant->y + 40, HELD_GLOVE);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_GLOVE_PLANT);
	EXPECT_EQ(B().cursorObject->seedType, SNOW_PEA);
	EXPECT_EQ(B().cursorObject->glovePlantId, B().plants.DataArrayGetID(aPlant));
	EXPECT_EQ(mSounds->Count(kTap), 1);

	// The empty wheelbarrow takes it.
	B().ClearCursor();
	// Forgets the sounds so far, so that the sum below counts only the wheelbarrow's.
	mSounds->mPlays.clear();
	Z().MouseDownWithTool(aPlant->x + 40, aPlant->y + 40, HELD_WHEELBARROW);
	EXPECT_TRUE(aPlant->dead);
	EXPECT_EQ(mPlayer->pottedPlants[0].whichGarden, GARDEN_WHEELBARROW);
	// Loading the plant plays one of two sounds, so the sum is checked and not either one.
	EXPECT_EQ(mSounds->Count(kPlant) + mSounds->Count(kPlant2), 1);

	// The full one plants it again on a free spot.
	Z().MouseDownWithTool(Z().GridToPixelX(5, 1) + 40, Z().GridToPixelY(5, 1) + 40, HELD_WHEELBARROW);
	EXPECT_EQ(Z().GetPottedPlantInWheelbarrow(), nullptr);
	EXPECT_EQ(mPlayer->pottedPlants[0].whichGarden, GARDEN_MAIN);
	EXPECT_EQ(mPlayer->pottedPlants[0].gridX, 5);
	EXPECT_EQ(mPlayer->pottedPlants[0].gridY, 1);
	EXPECT_EQ(PlacedRecords(), (std::vector<int> { 0 }));
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
}

TEST_F(ZenScreenTest, TheAquariumTakesOnlyAquaticPlantsFromTheWheelbarrow)
{
	struct Case
	{
		const char* mName;
		SeedType mType;
		bool mPlanted;
	} const kCases[] = {
		{ "a shooter", PEASHOOTER, false },
		{ "a lily pad", LILY_PAD, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mPlayer->numPottedPlants = 0;
		Garden(GARDEN_AQUARIUM);
		// The record is put straight into the wheelbarrow, so the case doesn't depend on picking a
		// plant up first.
		Record(aCase.mType, 3, GARDEN_WHEELBARROW, 0, 0);
		Z().MouseDownWithFullWheelBarrow(Z().GridToPixelX(2, 0) + 40, Z().GridToPixelY(2, 0) + 40);
		EXPECT_EQ(mPlayer->pottedPlants[0].whichGarden, aCase.mPlanted ? GARDEN_AQUARIUM : GARDEN_WHEELBARROW);
		// Compares two truths: the advice has to be shown when the plant is refused and must not
		// be when it is planted.
		EXPECT_EQ(std::string(B().advice->label) == TarvStringTranslate("[ZEN_ONLY_AQUATIC_PLANTS]"), !aCase.mPlanted);
	}
}

// ---- selling ----

TEST_F(ZenScreenTest, ThePriceGoesByKindAndAge)
{
	struct Case
	{
		const char* mName;
		SeedType mType;
		// Indexed by the plant's age, from 0 for a sprout to 3 for a full-grown plant. A sprout
		// costs 150 whatever its kind, and the kinds part from age 1 on.
		int mPrices[4];
	} const kCases[] = {
		{ "marigold", MARIGOLD, { 150, 200, 250, 300 } },
		{ "nocturnal", PUFF_SHROOM, { 150, 300, 500, 1000 } },
		{ "aquatic", LILY_PAD, { 150, 300, 500, 1000 } },
		{ "other", PEASHOOTER, { 150, 300, 500, 800 } },
	};
	Garden();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		for (int anAge = 0; anAge < 4; anAge++)
		{
			mPlayer->numPottedPlants = 0;
			Plant* aPlant = Placed(aCase.mType, anAge, 3, 2);
			EXPECT_EQ(Z().GetPlantSellPrice(aPlant), aCase.mPrices[anAge]) << anAge;
			// Frees the spot (3, 2) for the next age. The record is dropped separately by the
			// reset of numPottedPlants.
			Z().RemovePottedPlant(aPlant);
		}
	}
}

TEST_F(ZenScreenTest, SellingAsksAndPaysOnYesForAPlantStillThere)
{
	// Short texts of the test's own, so the sentence he speaks can be checked whole with the name
	// and the price filled in. A marigold sprout is named by its own entry.
	ASSERT_TRUE(TarvStringListReadItems("[CRAZY_ZUZO_1700]\nSell {PLANT_TYPE} for {SELL_PRICE}?\n\n"
										"[MARIGOLD_SPROUT]\nLittle marigold\n\n[PEASHOOTER]\nPea\n"));
	struct Case
	{
		const char* mName;
		int mButton;
		// The plant dies while the box is up.
		bool mGone;
		bool mPaid;
	} const kCases[] = {
		{ "yes", Vorla::DIALOG_BUTTON_YES, false, true },
		{ "no", Vorla::DIALOG_BUTTON_NO, false, false },
		{ "gone meanwhile", Vorla::DIALOG_BUTTON_YES, true, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mPlayer->numPottedPlants = 0;
		mPlayer->coins = 10;
		Garden();
		Placed(PEASHOOTER, 3, 1, 0);
		// The sprout is the middle one of three records, so a sale leaves a gap that the
		// sunflower's record has to close.
		Plant* aSprout = Placed(MARIGOLD, 0, 3, 2);
		Placed(SUNFLOWER, 3, 5, 1);
		std::string aTalk;
		Vorla::TPoint<int> aPos { 0, 0 };
		int aCoinBank = 0;
		// Selling waits for the answer, so his words, the box's place and the coin bank have to be
		// read while the box is up.
		const bool wasSeen = WithAnswer(
			VOVE_DIALOG_CONFIRM_SELL,
			[&](Vorla::Dialog& theDialog) {
				aTalk = A().crazyZuzoMessageText;
				// Measured from where a box in the middle of an 800 x 600 screen would have its
				// corner, so the box stands 120 to the right and 60 below the middle.
				aPos = { theDialog.mX - (800 - theDialog.mWidth) / 2, theDialog.mY - (600 - theDialog.mHeight) / 2 };
				aCoinBank = B().coinBankFadeCount;
				if (aCase.mGone)
					Z().RemovePottedPlant(aSprout);
				theDialog.ButtonDepress(aCase.mButton);
			},
			[&] { Z().MouseDownWithMoneySign(aSprout); });
		ASSERT_TRUE(wasSeen);
		EXPECT_EQ(aTalk, "Sell Little marigold for 150?");
		EXPECT_EQ(aPos.mX, 120);
		EXPECT_EQ(aPos.mY, 60);
		EXPECT_NEAR(aCoinBank, 1000, 2) << "shown for 1000 updates";
		EXPECT_EQ(A().crazyZuzoPhase, ZUZO_PHASE_LEAVE);
		EXPECT_EQ(mPlayer->coins, aCase.mPaid ? 160 : 10);
		EXPECT_EQ(B().moneyCollected, aCase.mPaid ? 150 : 0);
		// Taking the plant off the board leaves its record, so the player still has three when it
		// was gone before the answer, and nothing is paid.
		EXPECT_EQ(mPlayer->numPottedPlants, aCase.mPaid ? 2 : 3);
		if (aCase.mPaid)
		{
			EXPECT_EQ(mPlayer->pottedPlants[1].seedType, SUNFLOWER);
			// The sunflower's record moved from 2 to 1, and its plant on the board has to follow
			// or it would point past the last record.
			EXPECT_EQ(PlacedRecords(), (std::vector<int> { 0, 1 }));
			EXPECT_EQ(mSounds->Count(kPlant2), 1);
		}
		EXPECT_EQ(aSprout->dead, aCase.mPaid || aCase.mGone);
		// He is still on his way out after the answer, so he is taken away before the next case.
		A().CrazyZuzoDie();
	}
}

TEST_F(ZenScreenTest, AGrownPlantIsNamedByItsKind)
{
	ASSERT_TRUE(TarvStringListReadItems("[CRAZY_ZUZO_1700]\n{PLANT_TYPE}: {SELL_PRICE}\n\n[MARIGOLD]\nMarigold\n"));
	Garden();
	Plant* aPlant = Placed(MARIGOLD, 2, 3, 2);
	WithAnswer(
		VOVE_DIALOG_CONFIRM_SELL,
		[&](Vorla::Dialog& theDialog) {
			// Grown plants use the kind's plain name, here [MARIGOLD], and 250 is the marigold's
			// price at age 2. The answer is no, so nothing changes hands.
			EXPECT_EQ(A().crazyZuzoMessageText, "Marigold: 250");
			theDialog.ButtonDepress(Vorla::DIALOG_BUTTON_NO);
		},
		[&] { Z().MouseDownWithMoneySign(aPlant); });
	A().CrazyZuzoDie();
}

// ---- the first lesson ----

TEST_F(ZenScreenTest, TheLessonHidesTheButtonsAndRevidZuzoGivesTwoMarigolds)
{
	Garden();
	Z().SetupForZenTutorial();
	ASSERT_NE(B().menuButton, nullptr);
	EXPECT_EQ(B().menuButton->label, TarvStringTranslate("[CONTINUE_BUTTON]"));
	for (GameButton* aButton : { B().menuButton, B().storeButton })
	{
		EXPECT_TRUE(aButton->hidden);
		EXPECT_TRUE(aButton->disabled);
	}
	EXPECT_EQ(A().crazyZuzoMessageIndex, 2100);

	// No advance while the store or the sell box is up.
	for (int aDialog : { VOVE_DIALOG_STORE, VOVE_DIALOG_CONFIRM_SELL })
	{
		// A plain dialog with the right id is enough to hold his talk. It is closed again each
		// time so that the next id is tried alone.
		A().DoDialog(aDialog, false, "", "", "", Vorla::DIALOG_MODE_NONE);
		Z().AdvanceCrazyZuzoDialog();
		EXPECT_EQ(A().crazyZuzoMessageIndex, 2100);
		A().KillDialog(aDialog);
	}

	// Seeded right before the talk goes on, since the marigolds' looks and spots are drawn while
	// it advances. Message 2101 gives nothing yet; 2102 brings both plants.
	Vorla::SRand(95);
	Z().AdvanceCrazyZuzoDialog();
	EXPECT_EQ(mPlayer->numPottedPlants, 0);
	Z().AdvanceCrazyZuzoDialog();
	EXPECT_EQ(A().crazyZuzoMessageIndex, 2102);
	ASSERT_EQ(mPlayer->numPottedPlants, 2);

	// Golden draws from seed 95: facing, look and spot of each marigold in turn, clear of his corner.
	struct Golden
	{
		int32_t mFacing;
		int32_t mLook;
		int32_t mGridX;
		int32_t mGridY;
	} const kGolden[] = { { 1, 3, 5, 3 }, { 1, 5, 3, 2 } };
	for (int i = 0; i < 2; i++)
	{
		SCOPED_TRACE(i);
		const PottedPlant& aRecord = mPlayer->pottedPlants[i];
		EXPECT_EQ(aRecord.seedType, MARIGOLD);
		EXPECT_EQ(aRecord.plantAge, 0);
		EXPECT_EQ(aRecord.facing, kGolden[i].mFacing);
		EXPECT_EQ(aRecord.drawVariation, kGolden[i].mLook);
		EXPECT_EQ(aRecord.feedingsPerGrow, 3);
		EXPECT_EQ(aRecord.gridX, kGolden[i].mGridX);
		EXPECT_EQ(aRecord.gridY, kGolden[i].mGridY);
	}
	// Both marigolds stand on the board at once, in the order they were given.
	EXPECT_EQ(PlacedRecords(), (std::vector<int> { 0, 1 }));

	Z().AdvanceCrazyZuzoDialog();
	Z().AdvanceCrazyZuzoDialog();
	EXPECT_EQ(A().crazyZuzoMessageIndex, 2104);
	// The lesson's first task waits until he has finished: at 2104 it is still off, and the next
	// step starts it and sends him away.
	EXPECT_EQ(B().tutorialState, TUTORIAL_OFF);
	Z().AdvanceCrazyZuzoDialog();
	EXPECT_EQ(B().tutorialState, TUTORIAL_ZEN_GARDEN_PICKUP_WATER);
	EXPECT_EQ(std::string(B().advice->label), TarvStringTranslate("[ADVICE_ZEN_GARDEN_PICK_UP_WATER]"));
	const Vorla::TRect<int> aCan = ZenButton(GAME_OBJECT_WATERING_CAN);
	TarvParticleSystem* anArrow = A().ParticleTryToGet(B().tutorialParticleID);
	ASSERT_NE(anArrow, nullptr);
	ASSERT_NE(anArrow->emitters.head, nullptr);
	// The system keeps only the emitters' ids in its list, so the arrow's emitter has to be looked
	// up in the holder.
	const TarvParticleEmitter* anEmitter = anArrow->holder->emitters.DataArrayTryToGet(anArrow->emitters.head->value);
	ASSERT_NE(anEmitter, nullptr);
	// The arrow points 10 to the right of and below the corner of the watering can's button.
	EXPECT_EQ(anEmitter->center.x, float(aCan.mX + 10));
	EXPECT_EQ(anEmitter->center.y, float(aCan.mY + 10));
	EXPECT_EQ(A().crazyZuzoPhase, ZUZO_PHASE_LEAVE);
	EXPECT_EQ(A().crazyZuzoMessageIndex, -1);
}

TEST_F(ZenScreenTest, APlayerWithAPlantGetsNoMarigolds)
{
	Garden();
	// The plant is in another garden and not on the board: a record anywhere is enough to do
	// without the gift, while the talk goes on through the same messages.
	Record(PEASHOOTER, 3, GARDEN_MUSHROOM, 0, 0);
	Z().SetupForZenTutorial();
	Z().AdvanceCrazyZuzoDialog();
	Z().AdvanceCrazyZuzoDialog();
	EXPECT_EQ(A().crazyZuzoMessageIndex, 2102);
	EXPECT_EQ(mPlayer->numPottedPlants, 1);
}

} // namespace
} // namespace TarvonTest
