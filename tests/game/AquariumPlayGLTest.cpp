// The zombie aquarium as the program plays it: the real game on the stand-in set with its window
// and GL renderer, dummy audio and the manual clock, a new player made through the menu's dialog,
// the mode entered between main-loop steps and played with platform clicks only: a tank left
// unfed is lost with its dialog, whose try-again button fills a fresh tank.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/Ririra.h"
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
		if (testing::AssertionResult aMenu = ReachMainMenu(); !aMenu)
			return aMenu;
		if (testing::AssertionResult aPlayer = CreatePlayer("Ann"); !aPlayer)
			return aPlayer;
		anApp.PreNewGame(GAME_MODE_ZOMBIQUARIUM, false);
		return StepUntil([&] { return anApp.board != nullptr && anApp.gameScene == APP_SCENE_PLAYING; }, 3000,
			"the tank in play");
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

} // namespace
} // namespace TarvonTest
