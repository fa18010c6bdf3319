// The tree of wisdom as the program plays it: the real game on the stand-in set with its window
// and GL renderer, dummy audio and the manual clock, a returning player who has bought the tree
// but has no food; Revid Zuzo's gift of food clicked through, the food button and a click on the
// tree feed it, it grows and speaks in its bubble; the store button opens the store on its
// garden page, the next-garden buttons lead from the zen garden to the tree and back, the
// garden's menu button to the main menu, and the profile on disk keeps the new height and the
// food left.
#include "game/VoveApp.h"

#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/StoreScreen.h"
#include "game/system/StoreItem.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

constexpr int kTreeFood = 28;
constexpr int kTree = 27;

class TreeOfWisdomGLTest : public WholeGameTest
{
protected:
	void ClickBoard(Board& theBoard, int x, int y) { ClickNow(theBoard.mX + x, theBoard.mY + y); }

	static bool Feeding(Board& theBoard)
	{
		for (GridItem& anItem : theBoard.gridItems)
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_ZEN_TOOL)
				return true;
		return false;
	}

	// Pixels of the bubble's picture at (400, 152) that show its fill.
	static int CountBubblePixels(Board& theBoard)
	{
		const int aWidth = Vorla::IMAGE_STORE_SPEECHBUBBLE2->mWidth;
		const int aHeight = Vorla::IMAGE_STORE_SPEECHBUBBLE2->mHeight;
		int aCount = 0;
		for (int y = 152; y < 152 + aHeight; y += 2)
			for (int x = 400; x < 400 + aWidth; x += 2)
				aCount += ShowsFill(ScreenPixel(theBoard.mX + x, theBoard.mY + y), "IMAGE_STORE_SPEECHBUBBLE2") ? 1 : 0;
		return aCount;
	}
};

TEST_F(TreeOfWisdomGLTest, AFedTreeGrowsSpeaksAndKeepsItsHeight)
{
	ASSERT_TRUE(StartGame());
	WholeGameApp& anApp = App();
	ASSERT_TRUE(ReturningPlayer("Ann",
		[](PlayerInfo& thePlayer)
		{
			thePlayer.finishedAdventure = 1;
			thePlayer.level = 1;
			thePlayer.purchases[kTree] = 1;
			thePlayer.purchases[kTreeFood] = 0;
			thePlayer.ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 1;
		}));
	ASSERT_TRUE(ReachMainMenu());

	// The menu's zen-garden button opens the garden.
	ASSERT_NE(anApp.gameSelector, nullptr);
	ASSERT_TRUE(StepUntil([&] { return ShowsAPoint(anApp.gameSelector->zenGardenButton); }, 1000,
		"the zen-garden button in place"));
	const std::vector<Vorla::TPoint<int>> aGardenPoints = TabletPoints(anApp.gameSelector->zenGardenButton);
	ClickNow(aGardenPoints[aGardenPoints.size() / 2].mX, aGardenPoints[aGardenPoints.size() / 2].mY);
	ASSERT_TRUE(StepUntil([&] { return anApp.board != nullptr && anApp.gameMode == GAME_MODE_ZEN_GARDEN; }, 500,
		"the zen garden from the menu"));
	// The player owns no other garden, so the garden's next-garden button leads on to the tree.
	{
		Board& aGarden = *anApp.board;
		const Vorla::TPoint<int> aToTree = PointOfObject(aGarden, GAME_OBJECT_NEXT_GARDEN);
		ASSERT_GE(aToTree.mX, 0) << "no next-garden button in the garden";
		ClickBoard(aGarden, aToTree.mX, aToTree.mY);
	}
	ASSERT_TRUE(StepUntil([&] { return anApp.board != nullptr && anApp.gameMode == GAME_MODE_TREE_OF_WISDOM; }, 500,
		"the tree from the garden"));

	// Revid Zuzo hands over the first bags of food; his talk is clicked through.
	ASSERT_TRUE(StepUntil([&] { return anApp.crazyZuzoMessageIndex == 3200; }, 3000, "Revid Zuzo's talk"));
	for (int aClick = 0; aClick < 20 && anApp.crazyZuzoMessageIndex != -1; aClick++)
	{
		ClickNow(400, 300);
		ASSERT_TRUE(RunUpdates(30));
	}
	ASSERT_TRUE(StepUntil([&] { return anApp.gameScene == APP_SCENE_PLAYING && !anApp.board->IsCrazyZuzoPresent(); },
		3000, "the tree in play"))
		<< "scene " << anApp.gameScene << ", message " << anApp.crazyZuzoMessageIndex;
	EXPECT_EQ(anApp.playerInfo->purchases[kTreeFood], kConsumableBase + 5u);
	Board& aBoard = *anApp.board;

	// The food button, then the tree.
	ASSERT_TRUE(StepUntil([&] { return aBoard.challenge->TreeOfWisdomCanFeed(); }, 3000, "a tree ready to feed"));
	const Vorla::TPoint<int> aFoodButton = PointOfObject(aBoard, GAME_OBJECT_TREE_FOOD);
	ASSERT_GE(aFoodButton.mX, 0) << "no food button";
	ClickBoard(aBoard, aFoodButton.mX, aFoodButton.mY);
	ASSERT_EQ(aBoard.cursorObject->cursorType, HELD_TREE_FOOD);
	ClickBoard(aBoard, 400, 400);
	ASSERT_TRUE(Feeding(aBoard));
	EXPECT_EQ(anApp.playerInfo->purchases[kTreeFood], kConsumableBase + 4u);

	ASSERT_TRUE(StepUntil([&] { return !Feeding(aBoard); }, 3000, "the end of the feeding"));
	EXPECT_EQ(anApp.playerInfo->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM), 2u);
	ASSERT_EQ(aBoard.challenge->state, CHALLENGE_STATE_TREE_JUST_GREW);
	ASSERT_TRUE(StepUntil([&] { return aBoard.challenge->state == CHALLENGE_STATE_TREE_GIVE_WISDOM; }, 400,
		"the tree's wisdom"));
	EXPECT_EQ(aBoard.challenge->treeOfWisdomTalkIndex, 1);
	ASSERT_TRUE(ShowPresentedScreen());
	EXPECT_GT(CountBubblePixels(aBoard), 200);

	// The store opens and is left by its main button; the garden tune plays after it, whatever
	// played before.
	// From inside the store's modal wait: its main button as soon as it shows.
	bool isLeft = false;
	UpdateScript aLeaver([&] {
		auto* aStore = dynamic_cast<StoreScreen*>(anApp.GetDialog(VOVE_DIALOG_STORE));
		if (aStore == nullptr || isLeft)
			return;
		isLeft = true;
		aStore->ButtonDepress(STORE_BUTTON_MAIN_MENU);
	});
	anApp.mWidgetManager->AddWidget(&aLeaver);
	ASSERT_NE(aBoard.storeButton, nullptr);
	ASSERT_NE(anApp.music, nullptr);
	anApp.music->MakeSureMusicIsPlaying(MUSIC_TUNE_SELECTION);
	ASSERT_EQ(anApp.music->currentTune, MUSIC_TUNE_SELECTION);
	ClickBoard(aBoard, aBoard.storeButton->x + aBoard.storeButton->width / 2,
		aBoard.storeButton->y + aBoard.storeButton->height / 2);
	ASSERT_TRUE(StepUntil([&] { return anApp.GetDialog(VOVE_DIALOG_STORE) == nullptr; }, 200, "the store closing"));
	EXPECT_EQ(anApp.music->currentTune, MUSIC_TUNE_GARDEN);
	EXPECT_TRUE(isLeft);

	// The next-garden button brings the zen garden.
	ASSERT_EQ(anApp.board, &aBoard);
	const Vorla::TPoint<int> aNextGarden = PointOfObject(aBoard, GAME_OBJECT_NEXT_GARDEN);
	ASSERT_GE(aNextGarden.mX, 0) << "no next-garden button";
	ClickBoard(aBoard, aNextGarden.mX, aNextGarden.mY);
	ASSERT_TRUE(StepUntil([&] { return anApp.board != nullptr && anApp.gameMode == GAME_MODE_ZEN_GARDEN; }, 500,
		"the zen garden"));

	// The garden's menu button leads back to the main menu.
	Board& aLastGarden = *anApp.board;
	ASSERT_NE(aLastGarden.menuButton, nullptr);
	ClickBoard(aLastGarden, aLastGarden.menuButton->x + aLastGarden.menuButton->width / 2,
		aLastGarden.menuButton->y + aLastGarden.menuButton->height / 2);
	ASSERT_TRUE(StepUntil([&] { return anApp.gameScene == APP_SCENE_GAME_SELECTOR && anApp.board == nullptr; }, 500,
		"the main menu"));
	const PlayerInfo aSaved = SavedProfile();
	EXPECT_EQ(aSaved.ChallengeRecord(GAME_MODE_TREE_OF_WISDOM), 2u);
	EXPECT_EQ(aSaved.purchases[kTreeFood], kConsumableBase + 4u);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
