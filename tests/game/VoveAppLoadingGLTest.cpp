// The real loading thread on the stand-in data set: a group already in is left as it is, a close
// asked for in the middle of a group stops it quietly, a resource of a loading group that cannot load ends the program through the
// main thread, and a whole recorded run loads everything, reaches the main menu by a click and
// replays in the real program to the same update count.
#include "game/VoveApp.h"

#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/HyperlinkWidget.h"
#include "framework/ResourceManager.h"
#include "game/PoolEffect.h"
#include "game/Resources.h"
#include "game/widget/GameSelector.h"
#include "game/widget/TitleScreen.h"
#include "tests/game/ProgramRunTestKit.h"
#include "tests/game/StartedGameTestKit.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

// Turns the close request on after theCount resources of theGroup have loaded.
class ClosingResourceManager : public TarvResourceManager
{
public:
	ClosingResourceManager(VoveApp* theApp, std::string theGroup, int theCount) :
		TarvResourceManager(theApp), mVoveApp(theApp), mGroup(std::move(theGroup)), mCount(theCount)
	{
	}

	void ResourceLoadedHook(BaseRes* theRes) override
	{
		TarvResourceManager::ResourceLoadedHook(theRes);
		if (theRes->mGroup == mGroup && --mCount == 0)
			mVoveApp->closeRequested = true;
	}

private:
	VoveApp* mVoveApp;
	std::string mGroup;
	int mCount;
};

class LoadingTestApp : public CommandLineVoveApp
{
public:
	// What the run saw when the bar was full and the link offered the start.
	bool mClicked = false;
	bool mQuitPushed = false;
	int32_t mCompletedAtClick = -1;
	int32_t mTotalAtClick = -1;
	std::string mLabelAtClick;
	bool mAllGroupsAtClick = false;

	// Clicks once the title screen offers the start, and quits once the main menu is up.
	void UpdateFrames() override
	{
		VoveApp::UpdateFrames();
		if (!mClicked && titleScreen != nullptr && titleScreen->loadingComplete &&
			titleScreen->barWidth >= titleScreen->barWidthFull)
		{
			mClicked = true;
			mCompletedAtClick = mCompletedLoadingThreadTasks;
			mTotalAtClick = mNumLoadingThreadTasks;
			mLabelAtClick = titleScreen->startLink->mLabel;
			mAllGroupsAtClick = Vorla::IMAGE_LOADBAR_DIRT != nullptr && Vorla::IMAGE_PLANTSHADOW != nullptr &&
				Vorla::FONT_PICO129 != nullptr && Vorla::SOUND_AWOOGA != 0;
			PushClick(SDL_MOUSEBUTTONDOWN);
			PushClick(SDL_MOUSEBUTTONUP);
		}
		if (mClicked && !mQuitPushed && gameScene == APP_SCENE_GAME_SELECTOR && gameSelector != nullptr)
		{
			mQuitPushed = true;
			SDL_Event aQuit = {};
			aQuit.type = SDL_QUIT;
			SDL_PushEvent(&aQuit);
		}
	}

private:
	void PushClick(uint32_t theType) { PushMouseButtonEvent(mWindow, theType, 400, 300); }
};

using VoveAppLoadingGLTest = StartedGameTest<LoadingTestApp>;

int gExtractions = 0;

bool CountingExtract(Vorla::ResourceManager* theManager, const char* theGroup)
{
	gExtractions++;
	return Vorla::ExtractResourcesByName(theManager, theGroup);
}

// A group the main thread loaded (as a screen or a test may before the loading thread gets to it)
// is neither loaded nor extracted again: that extraction would write the resource variables the
// main thread reads meanwhile.
TEST_F(VoveAppLoadingGLTest, AGroupAlreadyInIsNeitherLoadedNorExtractedAgain)
{
	LoadingTestApp& anApp = MakeApp();
	anApp.Init();
	gExtractions = 0;
	Vorla::gExtractResourcesByName = &CountingExtract;
	ASSERT_TRUE(anApp.LoadGroup("LoadingImages", 9));
	const int32_t aUnits = anApp.mCompletedLoadingThreadTasks;
	EXPECT_GT(aUnits, 0);
	EXPECT_TRUE(anApp.LoadGroup("LoadingImages", 9));
	EXPECT_TRUE(TarvLoadResources("LoadingImages"));
	EXPECT_EQ(gExtractions, 1);
	EXPECT_EQ(anApp.mCompletedLoadingThreadTasks, aUnits);
	Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
}

TEST_F(VoveAppLoadingGLTest, ACloseDuringAGroupStopsTheThreadQuietly)
{
	LoadingTestApp& anApp = MakeApp();
	delete anApp.mResourceManager;
	anApp.mResourceManager = new ClosingResourceManager(&anApp, "LoadingImages", 3);
	anApp.Init();
	ASSERT_FALSE(anApp.mShutdown);

	anApp.StartLoadingThread();
	anApp.WaitForLoadingThread();
	EXPECT_TRUE(anApp.mLoadingThreadCompleted);
	EXPECT_EQ(anApp.mCompletedLoadingThreadTasks, 3 * 9);
	EXPECT_GT(anApp.mNumLoadingThreadTasks, 3 * 9);
	// Stopped before the fonts and everything after them; nothing was reported.
	EXPECT_EQ(Vorla::FONT_PICO129, nullptr);
	EXPECT_EQ(anApp.poolEffect, nullptr);
	EXPECT_FALSE(anApp.mResourceErrorPending);
	EXPECT_FALSE(anApp.mShutdownRequested);
	EXPECT_TRUE(mUI.mBoxes.empty());
	// The loader bar's group was in and the bar was let show.
	EXPECT_NE(Vorla::IMAGE_LOADBAR_DIRT, nullptr);
	ASSERT_NE(anApp.titleScreen, nullptr);
	EXPECT_TRUE(anApp.titleScreen->loaderBarShown);
}

TEST_F(VoveAppLoadingGLTest, ALoadingImageThatCannotLoadEndsTheProgram)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mTemp.Write("res/resources/resources.xml",
		"<ResourceManifest><Resources id=\"LoadingImages\">"
		"<Image id=\"IMAGE_PLANTSHADOW\" path=\"images/NoSuchShadow\" /></Resources></ResourceManifest>");
	EXPECT_EXIT(
		{
			LoadingTestApp& anApp = MakeApp();
			anApp.Init();
			anApp.Start();
		},
		testing::ExitedWithCode(1), "NoSuchShadow");
}

TEST_F(VoveAppLoadingGLTest, ARecordedRunLoadsEverythingReachesTheMenuAndReplays)
{
	const std::string aDemo = mTemp.File("run.dmo");
	LoadingTestApp& anApp = MakeApp({ "-record=" + aDemo });
	anApp.Init();
	ASSERT_FALSE(anApp.mShutdown);
	anApp.Start();

	// 54 per font, 9 per image, 54 per sound, the particles, the preload without a player and
	// the two songs.
	const int kTotal = 54 * 18 + 9 * 369 + 54 * 165 + 636 + 680 + 7000;
	ASSERT_TRUE(anApp.mClicked);
	EXPECT_EQ(kTotal, 21519);
	EXPECT_EQ(anApp.mTotalAtClick, kTotal);
	EXPECT_EQ(anApp.mCompletedAtClick, kTotal);
	EXPECT_TRUE(anApp.mAllGroupsAtClick);
	EXPECT_EQ(anApp.mLabelAtClick, TarvStringTranslate("[CLICK_TO_START]"));
	EXPECT_NE(anApp.mLabelAtClick, "[CLICK_TO_START]");
	EXPECT_NE(anApp.mLabelAtClick.rfind("<Missing", 0), 0u) << anApp.mLabelAtClick;
	EXPECT_TRUE(anApp.mQuitPushed);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_GAME_SELECTOR);
	EXPECT_NE(anApp.gameSelector, nullptr);
	EXPECT_EQ(anApp.titleScreen, nullptr);
	EXPECT_TRUE(anApp.mShutdown);
	const uint32_t aRecordedUpdates = anApp.mUpdateCount;
	mApp.reset();
	SDL_Quit();
	ASSERT_TRUE(fs::exists(aDemo));

	// The same per-user folder: the replay takes the recorded file and settings results from the
	// demo, and finds the compiled definitions of the recording. Both replays skip the main loop's
	// waits: the same updates, without the real time between them.
	const ScopedEnv aSkipWaits("TARVON_PLAYBACK_SKIP_WAITS", "1");
	ProgramResult aPlayed =
		RunProgram("-play '" + aDemo + "' -resdir '" + mResDir + "' -savedir '" + mSaveDir + "'", 60);
	EXPECT_EQ(aPlayed.mExitCode, 0) << aPlayed.mOutput;
	EXPECT_EQ(aPlayed.mOutput.find("FATAL"), std::string::npos) << aPlayed.mOutput;
	const std::string aCountLine = "Update Count  = " + std::to_string(aRecordedUpdates);
	const size_t aFound = aPlayed.mOutput.find(aCountLine);
	ASSERT_NE(aFound, std::string::npos) << aCountLine << "\n" << aPlayed.mOutput;
	// The whole number, not a longer one that starts with it.
	EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(aPlayed.mOutput[aFound + aCountLine.size()])));

	// A save folder whose compiled-definition cache cannot be written (a file stands where its
	// folder must be, which refuses writes even to root): the definitions are used as parsed and
	// the program still reaches the main menu at the same update.
	const std::string aBlockedDir = mSaveDir + "-blocked";
	fs::create_directories(aBlockedDir);
	std::ofstream(aBlockedDir + "/cache64") << "not a folder";
	const ProgramResult aBlocked =
		RunProgram("-play '" + aDemo + "' -resdir '" + mResDir + "' -savedir '" + aBlockedDir + "'", 60);
	EXPECT_EQ(aBlocked.mExitCode, 0) << aBlocked.mOutput;
	EXPECT_EQ(aBlocked.mOutput.find("missing resource"), std::string::npos) << aBlocked.mOutput;
	EXPECT_NE(aBlocked.mOutput.find("Couldn't write the compiled cache"), std::string::npos) << aBlocked.mOutput;
	const size_t aBlockedCount = aBlocked.mOutput.find(aCountLine);
	ASSERT_NE(aBlockedCount, std::string::npos) << aBlocked.mOutput;
	EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(aBlocked.mOutput[aBlockedCount + aCountLine.size()])));
}

} // namespace
} // namespace TarvonTest
