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
#include "tests/game/StandInSetKit.h"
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

namespace fs = std::filesystem;

constexpr const char* kLoaderBarReanim = "<fps>12</fps><track><name>anim_sprout</name><t><x>0</x><y>0</y></t>"
										 "<t><x>1</x></t></track>";

class CommandLineApp : public VoveApp
{
public:
	std::vector<std::string> mArgs;
	std::vector<char*> mArgv;

	void SetCommandLine(const std::vector<std::string>& theArgs)
	{
		mArgs = theArgs;
		mArgv.clear();
		for (std::string& anArg : mArgs)
			mArgv.push_back(anArg.data());
		SetArgs(static_cast<int>(mArgv.size()), mArgv.data());
	}
};

class BoardLevelEndGLTest : public TempDirTest
{
protected:
	BoardLevelEndGLTest() :
		mXdg("XDG_DATA_HOME", mTemp.File("xdg")), mResDir(mTemp.File("res")), mSaveDir(mTemp.File("save"))
	{
		fs::create_directories(mResDir);
		fs::create_symlink(fs::path(StandInFolder()) / "main.pak", fs::path(mResDir) / "main.pak");
		mTemp.Write("res/reanim/LoadBar_sprout.reanim", kLoaderBarReanim);
		mTemp.Write("res/reanim/LoadBar_Ririrahead.reanim", kLoaderBarReanim);
		mUI.mEchoToStderr = true;
		Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	}
	~BoardLevelEndGLTest() override
	{
		mApp.reset();
		SDL_Quit();
	}

	CommandLineApp& StartApp()
	{
		mApp = std::make_unique<CommandLineApp>();
		gVoveApp = mApp.get();
		mApp->SetCommandLine({ "tarvon", "-resdir", mResDir, "-savedir", mSaveDir });
		mApp->Init();
		EXPECT_FALSE(mApp->mShutdown);
		for (const char* aGroup : { "LoaderBar", "LoadingFonts", "LoadingImages" })
			EXPECT_TRUE(mApp->LoadGroup(aGroup, 0)) << aGroup;
		TarvStringListLoad("Properties/VoveStrings.txt");
		return *mApp;
	}

	// Main-loop steps until theCount game updates have run.
	void RunUpdates(uint32_t theCount)
	{
		const uint32_t anEnd = mApp->mUpdateCount + theCount;
		for (int aStep = 0; aStep < 20000 && mApp->mUpdateCount < anEnd; aStep++)
		{
			mClock.Advance(5);
			ASSERT_TRUE(mApp->UpdateAppStep(nullptr));
		}
	}

	ManualClock mClock { 1000 };
	LogCapture mLogs;
	RecordingSystemUI mUI;
	ScopedEnv mXdg;
	std::string mResDir;
	std::string mSaveDir;
	std::unique_ptr<CommandLineApp> mApp;
};

TEST_F(BoardLevelEndGLTest, AWonLevelFadesOutAndLeadsToTheAwardScreen)
{
	CommandLineApp& anApp = StartApp();
	PlayerInfo* aPlayer = anApp.profileMgr->AddProfile("Ann");
	ASSERT_NE(aPlayer, nullptr);
	aPlayer->level = 6;
	ASSERT_TRUE(aPlayer->SaveDetails());
	anApp.playerInfo = aPlayer;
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
