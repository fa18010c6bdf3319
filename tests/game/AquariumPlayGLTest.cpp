// The zombie aquarium as the program plays it: the real game on the stand-in set with its window
// and GL renderer, dummy audio and the manual clock, a returning player who has the mode open,
// the mode entered by the challenge screen's button and played with platform clicks only: a click
// in the tank drops a brain drawn where it was clicked; a tank left unfed is lost with its
// dialog, whose try-again button fills a fresh tank.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/Ririra.h"
#include "game/GridItem.h"
#include "framework/WidgetManager.h"
#include "game/widget/GameOverDialog.h"
#include "game/widget/GameButton.h"
#include "tests/game/WholeGameKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

class AquariumPlayGLTest : public WholeGameTest
{
protected:
	// The game at the main menu with a new player, then the tank in play.
	testing::AssertionResult EnterTank()
	{
		WholeGameApp& anApp = MakeApp();
		anApp.Init();
		if (anApp.mShutdown)
			return testing::AssertionFailure() << "the game did not start";
		return PlayMiniGame("Ann", GAME_MODE_ZOMBIQUARIUM);
	}

	// Pixels of the brain's 60-pixel square at (x, y) that show its picture's fill.
	static int CountBrainPixels(int x, int y)
	{
		int aCount = 0;
		for (int aY = y; aY < y + 60; aY++)
			for (int aX = x; aX < x + 60; aX++)
				aCount += ShowsFill(ScreenPixel(aX, aY), "IMAGE_BRAIN") ? 1 : 0;
		return aCount;
	}

	int LiveRiriras()
	{
		int aCount = 0;
		for (Ririra& aRirira : App().board->zombies)
			aCount += aRirira.dead ? 0 : 1;
		return aCount;
	}
};

TEST_F(AquariumPlayGLTest, AnUnfedTankIsLostAndTryingAgainFillsAFreshOne)
{
	ASSERT_TRUE(EnterTank());
	ASSERT_EQ(LiveRiriras(), 2);
	// No brains: both zombies starve.
	ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr; }, 12000,
		"the game-over dialog"));
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_LOST);
	auto* aDialog = static_cast<GameOverDialog*>(App().GetDialog(VOVE_DIALOG_GAME_OVER));
	ASSERT_NE(aDialog->firstButton, nullptr);
	const int aLostAt = App().board->mainCounter;
	ASSERT_TRUE(RunUpdates(50));
	ClickMiddleOf(aDialog->firstButton);
	ASSERT_TRUE(StepUntil(
		[&]
		{
			return App().GetDialog(VOVE_DIALOG_GAME_OVER) == nullptr && App().board != nullptr &&
				App().board->mainCounter < aLostAt && App().gameScene == APP_SCENE_PLAYING;
		},
		3000, "a fresh tank in play"));
	EXPECT_EQ(App().gameMode, GAME_MODE_ZOMBIQUARIUM);
	EXPECT_EQ(LiveRiriras(), 2);
	App().KillBoard();
	App().Shutdown();
}


TEST_F(AquariumPlayGLTest, AClickDropsABrainDrawnAtItsPoint)
{
	ASSERT_TRUE(EnterTank());
	Board* aBoard = App().board;
	const int aSun = aBoard->sunMoney;
	App().mWidgetManager->DrawScreen();
	const int aBefore = CountBrainPixels(385, 285);
	PushClick(400, 300);
	ASSERT_TRUE(RunUpdates(1));
	GridItem* aBrain = nullptr;
	for (GridItem& anItem : aBoard->gridItems)
		if (!anItem.dead && anItem.gridItemType == GRIDITEM_BRAIN)
			aBrain = &anItem;
	ASSERT_NE(aBrain, nullptr) << "the click dropped no brain";
	EXPECT_EQ(aBoard->sunMoney, aSun - 5);
	EXPECT_EQ(static_cast<int>(aBrain->posX), 385);
	App().mWidgetManager->DrawScreen();
	// The stand-in brain is a 60-pixel square in its fill colour, inside a frame.
	EXPECT_GT(CountBrainPixels(static_cast<int>(aBrain->posX), static_cast<int>(aBrain->posY)), 1000);
	EXPECT_EQ(aBefore, 0);
	App().KillBoard();
	App().Shutdown();
}
} // namespace
} // namespace TarvonTest
