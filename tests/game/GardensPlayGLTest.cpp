// The zen garden and the tree of wisdom played as a person plays them, on the drawn stand-in set
// with the wall clock pinned: a returning player who has finished the adventure opens the garden
// from the main menu. In the garden a potted plant's bubble asks for water and then for
// fertilizer, the tool bar's can and bag are taken and used on it, the watering's coin is picked
// up and the plant grows; from the garden the next-garden button leads to the tree, the food the
// player holds is given and the tree grows by one. Both keep what happened in the profile on disk.
#include "game/VoveApp.h"

#include "framework/Image.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Resources.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/system/StoreItem.h"
#include "tests/game/ModePlayTestKit.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace TarvonTest
{
namespace
{

// Needs of a potted plant as its bubble shows them.
constexpr int kAsksForWater = 1;
constexpr int kAsksForFertilizer = 2;

class GardensPlayGLTest : public ModePlayTest
{
protected:
	// A click on what shows theType; a failure when nothing does.
	testing::AssertionResult ClickOn(GameObjectType theType)
	{
		const Vorla::TPoint<int> aPoint = PointOfObject(theType);
		if (aPoint.mX < 0)
			return testing::AssertionFailure() << "nothing of object type " << int(theType) << " shows";
		ClickBoard(aPoint.mX, aPoint.mY);
		return testing::AssertionSuccess();
	}

	static bool ToolAtWork(Board& theBoard)
	{
		for (GridItem& anItem : theBoard.gridItems)
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_ZEN_TOOL)
				return true;
		return false;
	}

	// The tool bar's button of theTool clicked, theHeld in hand, then the plant clicked, up to
	// the end of the tool's work.
	testing::AssertionResult UseToolOn(GameObjectType theTool, CursorType theHeld, const Plant& thePlant)
	{
		if (auto r = ClickOn(theTool); !r)
			return r;
		if (TheBoard().cursorObject->cursorType != theHeld)
			return testing::AssertionFailure() << "the tool button gave cursor " << TheBoard().cursorObject->cursorType;
		ClickBoard(thePlant.x + 40, thePlant.y + 40);
		if (!ToolAtWork(TheBoard()))
			return testing::AssertionFailure() << "the tool did not start on the plant";
		return PlayUntil([&] { return !ToolAtWork(TheBoard()); }, 1500, "the tool's end", [] {});
	}

	// The first potted plant on the board.
	Plant* PottedPlantShown()
	{
		for (Plant& aPlant : TheBoard().plants)
			if (!aPlant.dead && aPlant.pottedPlantIndex != -1)
				return &aPlant;
		return nullptr;
	}

	// What a look at the screen shows over the plant's top right, where its need bubble goes:
	// the pixels of the bubble's dark outline, and inside it those of the blue water drop and of
	// the brown fertilizer bag.
	struct Bubble
	{
		int outline = 0;
		int water = 0;
		int fertilizer = 0;
	};
	testing::AssertionResult BubbleShown(const Plant& thePlant, Bubble* theBubble)
	{
		std::vector<uint32_t> aScreen;
		if (auto r = Look(&aScreen); !r)
			return r;
		const int x = thePlant.x + TheBoard().mX;
		const int y = thePlant.y + TheBoard().mY;
		*theBubble = Bubble();
		for (uint32_t aPixel : Crop(aScreen, Vorla::TRect<int>(x + 50, y, 50, 40)))
		{
			const int r = int(aPixel >> 16 & 0xFF), g = int(aPixel >> 8 & 0xFF), b = int(aPixel & 0xFF);
			theBubble->outline += std::max({ r, g, b }) < 80 ? 1 : 0;
		}
		for (uint32_t aPixel : Crop(aScreen, Vorla::TRect<int>(x + 62, y + 6, 26, 24)))
		{
			const int r = int(aPixel >> 16 & 0xFF), b = int(aPixel & 0xFF);
			theBubble->water += b - r > 50 ? 1 : 0;
			theBubble->fertilizer += r - b > 40 && r > 100 ? 1 : 0;
		}
		return testing::AssertionSuccess();
	}

	int NeedOf(const Plant& thePlant)
	{
		return App().zenGarden->GetPlantsNeed(&App().playerInfo->pottedPlants[thePlant.pottedPlantIndex]);
	}

	// The board's menu button clicked, up to the main menu.
	testing::AssertionResult BackToTheMenu()
	{
		GameButton* aButton = TheBoard().menuButton;
		if (auto r = StepUntil([&] { return !aButton->hidden && !aButton->disabled; }, 500, "the menu button"); !r)
			return r;
		ClickBoard(aButton->x + aButton->width / 2, aButton->y + aButton->height / 2);
		return StepUntil([&] { return App().gameSelector != nullptr && App().board == nullptr; }, 500, "the main menu");
	}

	ScopedUtcZone mZone;
};

TEST_F(GardensPlayGLTest, APlantCaredForAsItsBubbleAsksGivesACoinAndGrows)
{
	ASSERT_TRUE(OpenTheGarden(
		[](PlayerInfo& thePlayer)
		{
			thePlayer.coins = 100;
			thePlayer.purchases[STORE_ITEM_FERTILIZER] = kConsumableBase + 2;
			PottedPlant& aRecord = PotTheOnlyPlant(thePlayer, PEASHOOTER, 3, 1);
			aRecord.plantAge = 1;
			aRecord.feedingsPerGrow = 3;
			aRecord.timesFed = 2;
		}));
	Plant* aPlant = PottedPlantShown();
	ASSERT_NE(aPlant, nullptr);

	// The bubble asks for water: the can from the tool bar on the plant; the bubble goes.
	ASSERT_EQ(NeedOf(*aPlant), kAsksForWater);
	Bubble aBubble;
	ASSERT_TRUE(BubbleShown(*aPlant, &aBubble));
	EXPECT_GT(aBubble.outline, 100) << "of 2000";
	EXPECT_GT(aBubble.water, 10) << "of 624";
	EXPECT_EQ(aBubble.fertilizer, 0);
	ASSERT_TRUE(UseToolOn(GAME_OBJECT_WATERING_CAN, HELD_WATERING_CAN, *aPlant));
	EXPECT_EQ(App().playerInfo->pottedPlants[0].timesFed, 3);
	ASSERT_TRUE(BubbleShown(*aPlant, &aBubble));
	EXPECT_EQ(aBubble.outline, 0) << "the watered plant asks for nothing";

	// The watering's coin, clicked where it lies.
	const int aCoins = App().playerInfo->coins;
	ASSERT_TRUE(PlayUntil([&] { return CoinOnBoard() != nullptr; }, 500, "the watering's coin", [] {}));
	// It falls to the ground first.
	ASSERT_TRUE(React(100));
	ASSERT_NE(CoinOnBoard(), nullptr);
	ClickCoin(*CoinOnBoard());
	ASSERT_TRUE(PlayUntil([&] { return App().playerInfo->coins > aCoins; }, 1000, "the coin in the purse", [] {}));

	// A quarter of a minute later the fully watered plant asks for fertilizer, and grows on it.
	mClock.SetWallSeconds(mClock.GetWallSeconds() + 16);
	ASSERT_TRUE(React());
	ASSERT_EQ(NeedOf(*aPlant), kAsksForFertilizer);
	ASSERT_TRUE(BubbleShown(*aPlant, &aBubble));
	EXPECT_GT(aBubble.outline, 100) << "of 2000";
	EXPECT_EQ(aBubble.water, 0);
	EXPECT_GT(aBubble.fertilizer, 50) << "of 624";
	ASSERT_TRUE(UseToolOn(GAME_OBJECT_FERTILIZER, HELD_FERTILIZER, *aPlant));
	EXPECT_EQ(App().playerInfo->pottedPlants[0].plantAge, 2);

	ASSERT_TRUE(BackToTheMenu());
	const PlayerInfo aSaved = SavedProfile();
	ASSERT_EQ(aSaved.numPottedPlants, 1);
	EXPECT_EQ(aSaved.pottedPlants[0].plantAge, 2);
	EXPECT_EQ(aSaved.pottedPlants[0].timesFed, 0) << "a new stage starts unfed";
	EXPECT_EQ(aSaved.purchases[STORE_ITEM_FERTILIZER], kConsumableBase + 1);
	EXPECT_GT(aSaved.coins, aCoins);
}

TEST_F(GardensPlayGLTest, TheTreeGrowsWhenFed)
{
	ASSERT_TRUE(OpenTheGarden(
		[](PlayerInfo& thePlayer)
		{
			thePlayer.purchases[STORE_ITEM_TREE_OF_WISDOM] = 1;
			// Bought before: the tree's introduction has been seen.
			thePlayer.purchases[STORE_ITEM_TREE_FOOD] = kConsumableBase + 3;
			thePlayer.ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 5;
		}));
	// The player owns no other garden: the next-garden button leads on to the tree.
	ASSERT_TRUE(ClickOn(GAME_OBJECT_NEXT_GARDEN));
	ASSERT_TRUE(StepUntil(
		[&]
		{
			return App().board != nullptr && App().gameMode == GAME_MODE_TREE_OF_WISDOM &&
				App().gameScene == APP_SCENE_PLAYING;
		},
		3000, "the tree in play"));
	Board& aBoard = TheBoard();
	ASSERT_NE(aBoard.challenge, nullptr);
	ASSERT_TRUE(PlayUntil([&] { return aBoard.challenge->TreeOfWisdomCanFeed(); }, 3000, "a tree ready to feed", [] {}));

	// The food held in the tool bar taken, then given to the tree where it shows.
	ASSERT_TRUE(ClickOn(GAME_OBJECT_TREE_FOOD));
	ASSERT_EQ(aBoard.cursorObject->cursorType, HELD_TREE_FOOD);
	ASSERT_TRUE(ClickOn(GAME_OBJECT_TREE));
	EXPECT_EQ(App().playerInfo->purchases[STORE_ITEM_TREE_FOOD], kConsumableBase + 2);
	ASSERT_TRUE(PlayUntil([&] { return !ToolAtWork(aBoard); }, 3000, "the end of the feeding", [] {}));
	EXPECT_EQ(App().playerInfo->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM), 6u);
	EXPECT_EQ(aBoard.challenge->state, CHALLENGE_STATE_TREE_JUST_GREW);

	ASSERT_TRUE(BackToTheMenu());
	const PlayerInfo aSaved = SavedProfile();
	EXPECT_EQ(aSaved.ChallengeRecord(GAME_MODE_TREE_OF_WISDOM), 6u);
	EXPECT_EQ(aSaved.purchases[STORE_ITEM_TREE_FOOD], kConsumableBase + 2);
}

} // namespace
} // namespace TarvonTest
