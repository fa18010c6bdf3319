// The end of a won level as the program runs it: the game started on the stand-in data set with
// its window, a first-play profile on level 6, the level faded out in play and the main loop on
// the manual clock until the application finishes the level.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/AwardScreen.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using CommandLineApp = LevelApp;

class BoardLevelEndGLTest : public LevelGLTest
{
};

TEST_F(BoardLevelEndGLTest, AWonLevelFadesOutAndLeadsToTheAwardScreen)
{
	CommandLineApp& anApp = StartApp();
	PlayerInfo* aPlayer = anApp.profileMgr->AddProfile("Ann");
	ASSERT_NE(aPlayer, nullptr);
	aPlayer->level = 6;
	ASSERT_TRUE(aPlayer->SaveDetails());
	anApp.playerInfo = aPlayer;
	ASSERT_TRUE(FinishLoading(anApp));
	anApp.PreNewGame(GAME_MODE_ADVENTURE, false);
	ASSERT_NE(anApp.board, nullptr);
	anApp.StartPlaying();
	ASSERT_EQ(anApp.gameScene, APP_SCENE_PLAYING);
	Board* aBoard = anApp.board;
	EXPECT_EQ(aBoard->level, 6);

	aBoard->FadeOutLevel();
	EXPECT_EQ(aBoard->boardFadeOutCounter, 600);
	RunUpdates(599);
	ASSERT_EQ(anApp.board, aBoard);
	EXPECT_FALSE(aBoard->levelComplete);
	EXPECT_EQ(aBoard->boardFadeOutCounter, 1);
	RunUpdates(1);
	// The level completed in this update and the application finished it at once.
	EXPECT_EQ(anApp.board, nullptr);
	ASSERT_NE(anApp.awardScreen, nullptr);
	EXPECT_EQ(anApp.awardScreen->awardType, AWARD_TYPE_LEVEL);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_AWARD_SCREEN);

	PlayerInfo aSaved;
	aSaved.profileId = aPlayer->profileId;
	aSaved.LoadDetails();
	EXPECT_EQ(aSaved.level, 7);
	EXPECT_EQ(aSaved.finishedAdventure, 0u);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
