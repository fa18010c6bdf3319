// The zen garden as a player walks it: the real game on the stand-in set with the wall clock
// pinned. The first lesson: a player at level 45 without plants, the menu's zen-garden button,
// Revid Zuzo clicked through his lines, the two marigold sprouts he leaves watered whenever they
// ask for it, the store's introduction, the fertilizer and on to level 45. A player who has
// finished the adventure: the snail takes a watering's coin, a sprout is sold, and the next-garden
// button leads through the mushroom garden to the tree. The store's and the sale's modal waits
// run main-loop steps of their own; a script widget acts inside them. Every wait is bounded.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Resources.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/StoreScreen.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

constexpr int64_t kNow = 1700000000;
// The tool bar draws the next-garden button here, right of the tool buttons.
constexpr int kNextGardenButtonX = 566;
// Need values of a potted plant.
constexpr int kNeedsWater = 1;
constexpr int kNeedsFertilizer = 2;

class ZenGardenWalkGLTest : public WholeGameTest
{
protected:
	// While it lives, an UpdateScript acts at each update while theWhile holds (a modal wait the
	// test's own steps cannot reach): the clock moves 10 ms, then theAct runs until it answers
	// true. After 3000 updates it gives up through theGiveUp, so the wait always ends.
	class InsideWait
	{
	public:
		InsideWait(ZenGardenWalkGLTest* theTest, std::function<bool()> theWhile, std::function<bool()> theAct,
			std::function<void()> theGiveUp)
			: mTest(theTest)
			, mWhile(std::move(theWhile))
			, mAct(std::move(theAct))
			, mGiveUp(std::move(theGiveUp))
		{
			mTest->mApp->mWidgetManager->AddWidget(&mScript);
		}
		InsideWait(const InsideWait&) = delete;
		InsideWait& operator=(const InsideWait&) = delete;

		void Update()
		{
			if (mDone || !mWhile())
				return;
			mTest->mClock.Advance(10);
			if (++mUpdates > 3000)
			{
				mGaveUp = true;
				mDone = true;
				mGiveUp();
				return;
			}
			mDone = mAct();
		}

		ZenGardenWalkGLTest* mTest;
		std::function<bool()> mWhile;
		std::function<bool()> mAct;
		std::function<void()> mGiveUp;
		int mUpdates = 0;
		bool mDone = false;
		bool mGaveUp = false;
		// Last, so that it leaves the widget manager first.
		UpdateScript mScript { [this] { Update(); } };
	};

	// The live board plants showing records, in pool order.
	std::vector<Plant*> PottedPlants()
	{
		std::vector<Plant*> aPlants;
		for (Plant& aPlant : mApp->board->plants)
			if (!aPlant.dead && aPlant.pottedPlantIndex != -1)
				aPlants.push_back(&aPlant);
		return aPlants;
	}

	PottedPlant& RecordOf(const Plant* thePlant) { return mApp->playerInfo->pottedPlants[thePlant->pottedPlantIndex]; }
	int NeedOf(const Plant* thePlant) { return mApp->zenGarden->GetPlantsNeed(&RecordOf(thePlant)); }

	// The game started for a returning player whom theEdit makes, the wall clock at kNow, up to
	// the main menu.
	testing::AssertionResult StartAtMenu(const char* theName, const std::function<void(PlayerInfo&)>& theEdit)
	{
		if (auto r = StartGame(); !r)
			return r;
		mClock.SetWallSeconds(kNow);
		if (auto r = ReturningPlayer(theName, theEdit); !r)
			return r;
		FewerDrawnFrames aFewer(*mApp);
		return ReachMainMenu();
	}

	// From the main menu: the zen-garden button once it shows, up to the garden's board.
	testing::AssertionResult OpenZenGardenFromMenu()
	{
		GameSelector* aMenu = mApp->gameSelector;
		PushMouseMove(795, 595);
		std::vector<Vorla::TPoint<int>> aPoints;
		if (auto r = StepUntil(
				[&]
				{
					aPoints = aMenu->zenGardenButton->mVisible ? VisiblePoints(aMenu->zenGardenButton) : aPoints;
					return !aPoints.empty();
				},
				800, "the zen garden's button");
			!r)
			return r;
		PushClick(aPoints[aPoints.size() / 2].mX, aPoints[aPoints.size() / 2].mY);
		return StepUntil([&] { return mApp->board != nullptr && mApp->gameMode == GAME_MODE_ZEN_GARDEN; }, 1500,
			"the zen garden's board");
	}

	// A click on a tool bar button of the board.
	void ClickToolButton(GameObjectType theTool)
	{
		Board& aBoard = *mApp->board;
		const Vorla::TRect<int> aBank = aBoard.GetShovelButtonRect();
		Vorla::TRect<int> aButton;
		aBoard.GetZenButtonRect(theTool, aButton);
		const int aX = theTool == GAME_OBJECT_NEXT_GARDEN ? kNextGardenButtonX : aButton.mX;
		ClickNow(aX + aBank.mWidth / 2 + aBoard.mX, aBank.mY + aBank.mHeight / 2 + aBoard.mY);
	}

	// The point of a potted plant a player clicks: the middle of its spot.
	Vorla::TPoint<int> PlantPoint(const Plant* thePlant)
	{
		return { thePlant->x + 40 + mApp->board->mX, thePlant->y + 40 + mApp->board->mY };
	}

	// The tool taken from the tool bar and used on thePlant, up to the end of its animation.
	testing::AssertionResult UseTool(GameObjectType theTool, CursorType theHeld, const Plant* thePlant)
	{
		ClickToolButton(theTool);
		if (mApp->board->cursorObject->cursorType != theHeld)
			return testing::AssertionFailure() << "the tool button gave cursor " << mApp->board->cursorObject->cursorType;
		const Vorla::TPoint<int> aPoint = PlantPoint(thePlant);
		PushMouseMove(aPoint.mX, aPoint.mY);
		if (auto r = RunUpdates(2); !r)
			return r;
		ClickNow(aPoint.mX, aPoint.mY);
		FewerDrawnFrames aFewer(*mApp);
		return StepUntil(
			[&]
			{
				for (GridItem& anItem : mApp->board->gridItems)
					if (!anItem.dead && anItem.gridItemType == GRIDITEM_ZEN_TOOL)
						return false;
				return true;
			},
			1500, "the tool's end");
	}

	// The screen drawn anew; how many pixels of thePlant's need bubble show, at the plant's corner
	// + (50, 0), left of the icon drawn over it.
	int BubblePixels(const Plant* thePlant)
	{
		EXPECT_TRUE(ShowPresentedScreen());
		const Board& aBoard = *mApp->board;
		return FillPixels(thePlant->x + aBoard.mX + 51, thePlant->y + aBoard.mY + 10, 8, 40, "IMAGE_PLANTSPEECHBUBBLE");
	}

	// The water drop in the bubble, at the plant's corner + (67, 9).
	int WaterDropPixels(const Plant* thePlant)
	{
		const Board& aBoard = *mApp->board;
		return FillPixels(thePlant->x + aBoard.mX + 70, thePlant->y + aBoard.mY + 12, 30, 30, "IMAGE_WATERDROP");
	}

	// The wall clock theSeconds on, as if the player waited.
	void WaitWallSeconds(int theSeconds) { mClock.SetWallSeconds(mClock.GetWallSeconds() + theSeconds); }

	ScopedUtcZone mZone;
};

TEST_F(ZenGardenWalkGLTest, TheLessonGrowsTwoMarigoldsAndLeadsOnToLevelFortyFive)
{
	ASSERT_TRUE(StartAtMenu("Iris", [](PlayerInfo& thePlayer) { thePlayer.level = 45; }));
	WholeGameApp& anApp = App();
	ASSERT_TRUE(OpenZenGardenFromMenu());
	ASSERT_TRUE(StepUntil([&] { return anApp.crazyZuzoMessageIndex == 2100; }, 1500, "the lesson's first line"));
	Board& aBoard = *anApp.board;
	EXPECT_TRUE(aBoard.menuButton->hidden);
	EXPECT_TRUE(aBoard.storeButton->hidden);

	// Each click moves him on one line; at 2102 the sprouts come.
	for (int aLine = 2101; aLine <= 2104; aLine++)
	{
		ClickNow(400, 300);
		ASSERT_TRUE(StepUntil([&] { return anApp.crazyZuzoMessageIndex == aLine; }, 50, "the next line"));
	}
	ASSERT_EQ(anApp.playerInfo->numPottedPlants, 2);
	ClickNow(400, 300);
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_ZEN_GARDEN_PICKUP_WATER);
	{
		FewerDrawnFrames aFewer(anApp);
		ASSERT_TRUE(StepUntil([&] { return anApp.crazyZuzoPhase == ZUZO_PHASE_OFF; }, 300, "Revid Zuzo's leaving"));
	}
	std::vector<Plant*> aSprouts = PottedPlants();
	ASSERT_EQ(aSprouts.size(), 2u);

	// Both sprouts stand in their pots in columns 2 and up, rows 1 and up.
	EXPECT_TRUE(ShowPresentedScreen());
	for (Plant* aSprout : aSprouts)
	{
		EXPECT_GE(aSprout->column, 2);
		EXPECT_GE(aSprout->row, 1);
		const Vorla::TRect<int> aSpot(aSprout->x + aBoard.mX - 10, aSprout->y + aBoard.mY - 30, 140, 140);
		EXPECT_GT(FillPixels(aSpot, "IMAGE_REANIM_POT_BODY"), 0) << "the pot";
		EXPECT_GT(FillPixels(aSpot, "IMAGE_REANIM_ZENGARDEN_SPROUT_SPROUT"), 0) << "the sprout";
	}

	// The watering can from the tool bar, then on the first sprout.
	ASSERT_GT(BubblePixels(aSprouts[0]), 20) << "the first sprout asks for water";
	EXPECT_GT(WaterDropPixels(aSprouts[0]), 20);
	ASSERT_TRUE(UseTool(GAME_OBJECT_WATERING_CAN, HELD_WATERING_CAN, aSprouts[0]));
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_ZEN_GARDEN_KEEP_WATERING);
	EXPECT_EQ(RecordOf(aSprouts[0]).timesFed, 1);

	// Every sprout that asks for water gets it, until both ask for fertilizer; the store button
	// comes once the first does.
	int aWaterings = 1;
	for (int aRound = 0; aRound < 8 && !(NeedOf(aSprouts[0]) == kNeedsFertilizer && NeedOf(aSprouts[1]) == kNeedsFertilizer);
		 aRound++)
	{
		for (Plant* aSprout : aSprouts)
		{
			if (NeedOf(aSprout) != kNeedsWater)
				continue;
			ASSERT_GT(BubblePixels(aSprout), 20) << "watering " << aWaterings;
			EXPECT_GT(WaterDropPixels(aSprout), 20) << "watering " << aWaterings;
			ASSERT_TRUE(UseTool(GAME_OBJECT_WATERING_CAN, HELD_WATERING_CAN, aSprout));
			aWaterings++;
		}
		// A watered plant asks again once 15 seconds have passed since its watering.
		WaitWallSeconds(16);
		ASSERT_TRUE(RunUpdates(2));
	}
	ASSERT_EQ(NeedOf(aSprouts[0]), kNeedsFertilizer);
	ASSERT_EQ(NeedOf(aSprouts[1]), kNeedsFertilizer);
	EXPECT_EQ(aWaterings, 6) << "three feedings a stage";
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_ZEN_GARDEN_VISIT_STORE);
	EXPECT_FALSE(aBoard.storeButton->hidden);

	// The store: Revid Zuzo's introduction clicked through, then its leave button.
	std::vector<int> aStoreLines;
	std::string aLeaveLabel;
	int aStorePage = -1;
	uint32_t aFertilizerInStore = 0;
	auto aStore = [&] { return static_cast<StoreScreen*>(anApp.GetDialog(VOVE_DIALOG_STORE)); };
	InsideWait aStoreScript(
		this, [&] { return aStore() != nullptr; },
		[&]
		{
			StoreScreen& aScreen = *aStore();
			if (aScreen.bubbleClick)
			{
				if (aStoreLines.empty() || aStoreLines.back() != anApp.crazyZuzoMessageIndex)
				{
					aStoreLines.push_back(anApp.crazyZuzoMessageIndex);
					PushClick(700, 560);
				}
				return false;
			}
			if (aStoreLines.empty() || aScreen.pageTurnTimer != 0 || aScreen.mainMenuButton->mDisabled)
				return false;
			aLeaveLabel = aScreen.mainMenuButton->mLabel;
			aStorePage = aScreen.page;
			aFertilizerInStore = anApp.playerInfo->purchases[STORE_ITEM_FERTILIZER];
			ClickMiddleOf(aScreen.mainMenuButton);
			return true;
		},
		[&] { aStore()->mResult = Vorla::DIALOG_BUTTON_YES; });
	const Vorla::TPoint<int> aStoreButton(aBoard.storeButton->x + aBoard.storeButton->width / 2,
		aBoard.storeButton->y + aBoard.storeButton->height / 2);
	PushMouseMove(aStoreButton.mX, aStoreButton.mY);
	ASSERT_TRUE(RunUpdates(2));
	ClickNow(aStoreButton.mX, aStoreButton.mY);
	ASSERT_TRUE(StepUntil([&] { return aStoreScript.mDone && aStore() == nullptr; }, 200, "the store's end"));
	EXPECT_FALSE(aStoreScript.mGaveUp);
	ASSERT_FALSE(aStoreLines.empty());
	EXPECT_EQ(aStoreLines.front(), 2600);
	EXPECT_EQ(aLeaveLabel, TarvStringTranslate("[STORE_BACK_TO_GAME]"));
	EXPECT_EQ(aStorePage, STORE_PAGE_GARDEN_CARE);
	EXPECT_EQ(aFertilizerInStore, kConsumableBase + 5);
	ASSERT_EQ(anApp.board, &aBoard);
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_ZEN_GARDEN_FERTILIZE_PLANTS);

	// The fertilizer on both, each asking for it; the sprouts grow and the menu button leads on.
	// (The store's visit has cleared the coins lying over the bubbles.)
	for (int i = 0; i < 2; i++)
	{
		std::vector<Plant*> aPlants = PottedPlants();
		ASSERT_EQ(aPlants.size(), 2u);
		Plant* aSprout = RecordOf(aPlants[0]).plantAge == 0 ? aPlants[0] : aPlants[1];
		EXPECT_GT(BubblePixels(aSprout), 20) << "fertilizer " << i;
		EXPECT_EQ(WaterDropPixels(aSprout), 0) << "fertilizer " << i;
		ASSERT_TRUE(UseTool(GAME_OBJECT_FERTILIZER, HELD_FERTILIZER, aSprout));
	}
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_ZEN_GARDEN_COMPLETED);
	ASSERT_FALSE(aBoard.menuButton->hidden);
	EXPECT_FALSE(aBoard.menuButton->disabled);
	EXPECT_EQ(aBoard.menuButton->label, TarvStringTranslate("[CONTINUE_BUTTON]"));
	GameButton* aMenuButton = aBoard.menuButton;
	ClickNow(aMenuButton->x + aMenuButton->width / 2, aMenuButton->y + aMenuButton->height - 10);
	ASSERT_TRUE(StepUntil([&] { return anApp.board != nullptr && anApp.gameMode == GAME_MODE_ADVENTURE; }, 200,
		"the adventure"));
	EXPECT_EQ(anApp.board->level, 45);

	// Revid Zuzo's lines of the level's intro clicked through, up to its play (the level brings its
	// plants on a belt, without the seed chooser); then back at
	// the menu, the profile file holds the grown plants and what is left of the five fertilizers.
	{
		FewerDrawnFrames aFewer(anApp);
		int aSteps = 0;
		ASSERT_TRUE(StepUntil(
			[&]
			{
				if (anApp.crazyZuzoMessageIndex != -1 && ++aSteps % 20 == 0)
					PushClick(400, 300);
				return anApp.gameScene == APP_SCENE_PLAYING;
			},
			5000, "the level in play"));
	}
	ASSERT_TRUE(LeaveBoardToMainMenu());
	const PlayerInfo aSaved = SavedProfile();
	ASSERT_EQ(aSaved.numPottedPlants, 2);
	for (int i = 0; i < 2; i++)
	{
		EXPECT_EQ(aSaved.pottedPlants[i].seedType, MARIGOLD);
		EXPECT_EQ(aSaved.pottedPlants[i].plantAge, 1);
	}
	EXPECT_EQ(aSaved.purchases[STORE_ITEM_FERTILIZER], kConsumableBase + 3);
	anApp.Shutdown();
}

// A record of a potted plant standing in theGarden's spot (theGridX, theGridY), three feedings a stage.
PottedPlant RecordAt(SeedType theSeed, GardenType theGarden, int theGridX, int theGridY)
{
	PottedPlant aRecord;
	aRecord.seedType = theSeed;
	aRecord.whichGarden = theGarden;
	aRecord.gridX = theGridX;
	aRecord.gridY = theGridY;
	aRecord.feedingsPerGrow = 3;
	return aRecord;
}

TEST_F(ZenGardenWalkGLTest, TheSnailTakesACoinASproutIsSoldAndTheNextGardensLeadToTheTree)
{
	// The snail, woken and on chocolate at kNow, waits right of where the second sprout's coins
	// land: (spot + (40, 45..64)), taken from 30 px under the coin.
	int aSnailX = 0;
	int aSnailY = 0;
	ASSERT_TRUE(StartAtMenu("Otto",
		[&](PlayerInfo& thePlayer)
		{
			thePlayer.level = 1;
			thePlayer.finishedAdventure = 1;
			thePlayer.coins = 500;
			thePlayer.purchases[STORE_ITEM_STINKY] = static_cast<uint32_t>(kNow);
			thePlayer.hasStartedStinky = 1;
			thePlayer.lastStinkyChocolateTime = static_cast<uint32_t>(kNow);
			thePlayer.purchases[STORE_ITEM_MUSHROOM_GARDEN] = 1;
			thePlayer.purchases[STORE_ITEM_TREE_OF_WISDOM] = 1;
			// The tree's introduction has been seen.
			thePlayer.purchases[STORE_ITEM_TREE_FOOD] = kConsumableBase;
			thePlayer.pottedPlants[0] = RecordAt(MARIGOLD, GARDEN_MAIN, 2, 0);
			thePlayer.pottedPlants[1] = RecordAt(MARIGOLD, GARDEN_MAIN, 5, 2);
			thePlayer.pottedPlants[2] = RecordAt(PUFF_SHROOM, GARDEN_MUSHROOM, 1, 1);
			thePlayer.numPottedPlants = 3;
			// The spots of the main garden, before the game's own garden is made.
			ZenGarden aMainGarden;
			aSnailX = aMainGarden.GridToPixelX(5, 2) + 100;
			aSnailY = aMainGarden.GridToPixelY(5, 2) + 85;
			thePlayer.stinkyPosX = aSnailX;
			thePlayer.stinkyPosY = aSnailY;
		}));
	WholeGameApp& anApp = App();
	ASSERT_TRUE(OpenZenGardenFromMenu());
	ASSERT_TRUE(StepUntil([&] { return anApp.gameScene == APP_SCENE_PLAYING; }, 300, "the garden in play"));
	Board& aBoard = *anApp.board;
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_OFF);
	std::vector<Plant*> aPlants = PottedPlants();
	ASSERT_EQ(aPlants.size(), 2u) << "the main garden's records";
	Plant* aForSale = aPlants[0]->pottedPlantIndex == 0 ? aPlants[0] : aPlants[1];
	Plant* aWatered = aPlants[0]->pottedPlantIndex == 1 ? aPlants[0] : aPlants[1];
	GridItem* aSnail = anApp.zenGarden->GetStinky();
	ASSERT_NE(aSnail, nullptr);
	EXPECT_LE(aSnail->gridItemState, GRIDITEM_STATE_STINKY_TURNING_RIGHT) << "awake: walking or turning";

	// The watering's coin: the pointer kept away, the snail crawls to it and takes it.
	const int aCoins = anApp.playerInfo->coins;
	ASSERT_GT(BubblePixels(aWatered), 20);
	ASSERT_TRUE(UseTool(GAME_OBJECT_WATERING_CAN, HELD_WATERING_CAN, aWatered));
	EXPECT_EQ(RecordOf(aWatered).timesFed, 1);
	PushMouseMove(20, 590);
	{
		FewerDrawnFrames aFewer(anApp);
		ASSERT_TRUE(StepUntil([&] { return anApp.playerInfo->coins == aCoins + 1; }, 2000, "the snail's coin"));
	}
	EXPECT_EQ(anApp.zenGarden->GetStinky(), aSnail);

	// The money sign on the other sprout: Revid Zuzo names it and its price, and yes sells it.
	std::string aSaleText;
	InsideWait aSaleScript(
		this, [&] { return anApp.GetDialog(VOVE_DIALOG_CONFIRM_SELL) != nullptr; },
		[&]
		{
			auto* aBox = dynamic_cast<VoveDialog*>(anApp.GetDialog(VOVE_DIALOG_CONFIRM_SELL));
			if (aBox == nullptr || aBox->firstButton == nullptr || aBox->firstButton->mDisabled)
				return false;
			aSaleText = anApp.crazyZuzoMessageText;
			ClickMiddleOf(aBox->firstButton);
			return true;
		},
		[&] { anApp.KillDialog(VOVE_DIALOG_CONFIRM_SELL); });
	ClickToolButton(GAME_OBJECT_MONEY_SIGN);
	ASSERT_EQ(aBoard.cursorObject->cursorType, HELD_MONEY_SIGN);
	const Vorla::TPoint<int> aSalePoint = PlantPoint(aForSale);
	PushMouseMove(aSalePoint.mX, aSalePoint.mY);
	ASSERT_TRUE(RunUpdates(2));
	ClickNow(aSalePoint.mX, aSalePoint.mY);
	ASSERT_TRUE(StepUntil([&] { return aSaleScript.mDone && anApp.GetDialog(VOVE_DIALOG_CONFIRM_SELL) == nullptr; },
		200, "the sale's answer"));
	EXPECT_FALSE(aSaleScript.mGaveUp);
	EXPECT_NE(aSaleText.find(TarvStringTranslate("[MARIGOLD_SPROUT]")), std::string::npos) << aSaleText;
	EXPECT_NE(aSaleText.find("150"), std::string::npos) << aSaleText;
	EXPECT_EQ(anApp.playerInfo->coins, aCoins + 1 + 150);
	ASSERT_EQ(anApp.playerInfo->numPottedPlants, 2);
	ASSERT_EQ(PottedPlants().size(), 1u);
	EXPECT_EQ(PottedPlants()[0]->pottedPlantIndex, 0) << "the watered sprout's record moved down";

	// The next garden, once Revid Zuzo has gone: the mushroom garden with its one record.
	{
		FewerDrawnFrames aFewer(anApp);
		ASSERT_TRUE(StepUntil([&] { return anApp.crazyZuzoPhase == ZUZO_PHASE_OFF; }, 300, "Revid Zuzo's leaving"));
	}
	ClickToolButton(GAME_OBJECT_NEXT_GARDEN);
	ASSERT_EQ(anApp.board, &aBoard);
	EXPECT_EQ(anApp.zenGarden->gardenType, GARDEN_MUSHROOM);
	EXPECT_EQ(aBoard.background, BACKGROUND_MUSHROOM_GARDEN);
	ASSERT_TRUE(RunUpdates(2));
	aPlants = PottedPlants();
	ASSERT_EQ(aPlants.size(), 1u);
	EXPECT_EQ(RecordOf(aPlants[0]).seedType, PUFF_SHROOM);
	EXPECT_EQ(aPlants[0]->pottedPlantIndex, 1);
	EXPECT_EQ(anApp.zenGarden->GetStinky(), nullptr) << "the snail keeps to the main garden";
	EXPECT_TRUE(ShowPresentedScreen());
	EXPECT_GT(FillPixels(120, 120, 80, 80, "IMAGE_BACKGROUND_MUSHROOMGARDEN"), 1200) << "of 1600";

	// Again: the tree of wisdom, whose menu button leads back to the main menu.
	ClickToolButton(GAME_OBJECT_NEXT_GARDEN);
	ASSERT_TRUE(StepUntil([&] { return anApp.board != nullptr && anApp.gameMode == GAME_MODE_TREE_OF_WISDOM; }, 200,
		"the tree of wisdom"));
	GameButton* aMenuButton = anApp.board->menuButton;
	ASSERT_TRUE(StepUntil([&] { return !aMenuButton->hidden && !aMenuButton->disabled; }, 500, "the tree's menu button"));
	ClickNow(aMenuButton->x + aMenuButton->width / 2, aMenuButton->y + aMenuButton->height - 10);
	ASSERT_TRUE(StepUntil([&] { return anApp.gameSelector != nullptr && anApp.board == nullptr; }, 200, "the main menu"));

	const PlayerInfo aSaved = SavedProfile();
	EXPECT_EQ(aSaved.coins, aCoins + 1 + 150);
	ASSERT_EQ(aSaved.numPottedPlants, 2);
	EXPECT_EQ(aSaved.pottedPlants[0].seedType, MARIGOLD);
	EXPECT_EQ(aSaved.pottedPlants[0].whichGarden, GARDEN_MAIN);
	EXPECT_EQ(aSaved.pottedPlants[0].timesFed, 1);
	EXPECT_EQ(aSaved.pottedPlants[1].seedType, PUFF_SHROOM);
	EXPECT_EQ(aSaved.pottedPlants[1].whichGarden, GARDEN_MUSHROOM);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
