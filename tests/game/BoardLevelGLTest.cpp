// The level set-up as the program runs it on the stand-in data set: the background groups the
// real resource manager loads, in their order, and the end of a normal survival stage, which
// either continues on the same board or, after the last stage, returns to the challenge screen.
#include "game/VoveApp.h"

#include "framework/ResourceManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/ChallengeScreen.h"
#include "tests/game/StartedGameTestKit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// The groups whose variables were extracted, in order.
std::vector<std::string> gExtracted;

bool RecordingExtract(Vorla::ResourceManager* theManager, const char* theGroup)
{
	gExtracted.push_back(theGroup);
	return Vorla::ExtractResourcesByName(theManager, theGroup);
}

using TestProgram = CommandLineVoveApp;

class BoardLevelGLTest : public StartedGameTest<TestProgram>
{
protected:
	BoardLevelGLTest() { WriteLoaderBarReanims(); }
	~BoardLevelGLTest() override
	{
		mApp.reset();
		Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	}

	// The started game with a current player "Ann".
	TestProgram& StartApp()
	{
		StartedGameTest::StartApp();
		mPlayer = mApp->profileMgr->AddProfile("Ann");
		EXPECT_NE(mPlayer, nullptr);
		mApp->playerInfo = mPlayer;
		return *mApp;
	}

	PlayerInfo* mPlayer = nullptr;
};

TEST_F(BoardLevelGLTest, EachBackgroundLoadsItsGroupsInOrder)
{
	TestProgram& anApp = StartApp();
	Vorla::gExtractResourcesByName = &RecordingExtract;
	struct Case
	{
		const char* name;
		GameMode mode;
		int level;
		std::vector<std::string> groups;
	};
	const Case kCases[] = {
		{ "level 3", GAME_MODE_ADVENTURE, 3, { "DelayLoad_Background1", "DelayLoad_BackgroundUnsodded" } },
		{ "level 5", GAME_MODE_ADVENTURE, 5, { "DelayLoad_Background1" } },
		{ "zen garden", GAME_MODE_ZEN_GARDEN, 0, { "DelayLoad_GreenHouseGarden", "DelayLoad_GreenHouseOverlay" } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		anApp.gameMode = aCase.mode;
		mPlayer->level = aCase.level;
		anApp.MakeNewBoard();
		gExtracted.clear();
		anApp.board->level = aCase.level;
		anApp.board->PickBackground();
		EXPECT_EQ(gExtracted, aCase.groups);
		for (const std::string& aGroup : aCase.groups)
		{
			EXPECT_TRUE(anApp.mResourceManager->IsGroupLoaded(aGroup)) << aGroup;
			anApp.mResourceManager->DeleteResources(aGroup);
		}
		anApp.KillBoard();
	}
	Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	RunUpdates(2);
	anApp.Shutdown();
}

TEST_F(BoardLevelGLTest, ANormalSurvivalStageGoesOnUntilTheFifthIsWon)
{
	TestProgram& anApp = StartApp();
	mPlayer->level = 12;
	ASSERT_TRUE(FinishLoading(anApp));
	anApp.PreNewGame(GAME_MODE_SURVIVAL_DAY_NORMAL, false);
	ASSERT_NE(anApp.board, nullptr);
	Board* aBoard = anApp.board;
	anApp.StartPlaying();
	ASSERT_EQ(anApp.gameScene, APP_SCENE_PLAYING);

	// The fourth stage won: the same board starts the fifth with the seed chooser.
	aBoard->mushroomAndCoffeeBeansOnly = false;
	aBoard->challenge->survivalStage = 3;
	aBoard->levelComplete = true;
	RunUpdates(1);
	ASSERT_EQ(anApp.board, aBoard);
	EXPECT_EQ(aBoard->challenge->survivalStage, 4);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_NE(anApp.seedChooserScreen, nullptr);
	EXPECT_FALSE(aBoard->levelComplete);
	EXPECT_EQ(aBoard->numWaves, 10);
	EXPECT_TRUE(aBoard->IsFinalSurvivalStage());

	// The fifth won: the board goes and the survival page of the challenge screen opens.
	anApp.StartPlaying();
	aBoard->levelComplete = true;
	RunUpdates(1);
	EXPECT_EQ(anApp.board, nullptr);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_CHALLENGE_SCREEN);
	ASSERT_NE(anApp.challengeScreen, nullptr);
	EXPECT_EQ(anApp.challengeScreen->pageIndex, CHALLENGE_PAGE_SURVIVAL);
	RunUpdates(2);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
