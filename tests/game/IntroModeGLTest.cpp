// The intro mode as the program plays it: the real game on the stand-in set with its window and
// GL renderer, dummy audio and the manual clock. The screen is read back while the intro shows
// its title and its logo; and a whole first run, from the title screen through the new player,
// the adventure's tablet and the intro mode to the first level in play, is recorded as a demo and
// played back by the program itself, which must reach the same board at the same update.
#include "game/VoveApp.h"

#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/TitleScreen.h"
#include "tests/game/BoardStateHash.h"
#include "tests/game/ProgramRunTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/FileContents.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

// The contents of the player's files and the stored settings in a save folder, by path; the
// compiled-definition cache is left out.
std::map<std::string, std::string> UserFiles(const std::string& theSaveDir)
{
	std::map<std::string, std::string> aFiles;
	for (const fs::directory_entry& anEntry : fs::recursive_directory_iterator(theSaveDir))
	{
		const std::string aPath = fs::relative(anEntry.path(), theSaveDir).generic_string();
		if (!anEntry.is_regular_file() || aPath.rfind("cache", 0) == 0)
			continue;
		aFiles[aPath] = FileText(anEntry.path());
	}
	return aFiles;
}

class IntroModeGLTest : public WholeGameTest
{
protected:
	~IntroModeGLTest() override
	{
		mApp.reset();
		TarvParticleFreeDefinitions();
	}

	// The game started with its first groups and strings loaded, without the loading thread, and
	// a player "Ann" who has not played yet.
	WholeGameApp& FastStart()
	{
		WholeGameApp& anApp = MakeApp();
		anApp.Init();
		EXPECT_FALSE(anApp.mShutdown);
		for (const char* aGroup : { "LoaderBar", "LoadingFonts", "LoadingImages" })
			EXPECT_TRUE(anApp.LoadGroup(aGroup, 0)) << aGroup;
		TarvStringListLoad("Properties/VoveStrings.txt");
		TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
		PlayerInfo* aPlayer = anApp.profileMgr->AddProfile("Ann");
		EXPECT_NE(aPlayer, nullptr);
		anApp.playerInfo = aPlayer;
		return anApp;
	}
	// Steps until the intro's clock shows theTime, then draws the whole screen once more.
	// NOTE: a whole redraw on purpose: the fast start has no loading thread whose end the loop
	// notes, and until then a step of the clock's 10 ms is always an update, never a drawn frame.
	testing::AssertionResult DrawAt(int theTime)
	{
		testing::AssertionResult aReached = StepUntil(
			[&] { return App().board != nullptr && App().board->cutScene->sceneTime >= theTime; }, 5000,
			"scene time " + std::to_string(theTime));
		if (!aReached)
			return aReached;
		App().mWidgetManager->MarkAllDirty();
		App().mWidgetManager->DrawScreen();
		return testing::AssertionSuccess();
	}
	// The points of the rectangle, every other one, whose pixel passes theTest.
	template <typename Fn> int CountPixels(int x, int y, int theWidth, int theHeight, Fn theTest)
	{
		int aCount = 0;
		for (int aY = y; aY < y + theHeight; aY += 2)
			for (int aX = x; aX < x + theWidth; aX += 2)
				aCount += theTest(ScreenPixel(aX, aY)) ? 1 : 0;
		return aCount;
	}
	static bool IsWhite(uint32_t thePixel) { return (thePixel & 0xFFFFFF) == 0xFFFFFF; }
	static bool IsBlack(uint32_t thePixel) { return (thePixel & 0xFFFFFF) == 0; }
	// Whether thePixel is theUnder darkened by half, a step off at most.
	static testing::AssertionResult IsHalf(uint32_t thePixel, uint32_t theUnder)
	{
		for (int aShift : { 16, 8, 0 })
		{
			const int aDiff =
				static_cast<int>((thePixel >> aShift) & 0xFF) - static_cast<int>(((theUnder >> aShift) & 0xFF) / 2);
			if (aDiff < -2 || aDiff > 2)
				return testing::AssertionFailure() << std::hex << thePixel << " is not half of " << theUnder;
		}
		return testing::AssertionSuccess();
	}

	// A click at a point of the menu where the widget manager finds its adventure tablet.
	bool ClickAdventureTablet()
	{
		GameSelector* aMenu = App().gameSelector;
		if (aMenu == nullptr)
			return false;
		std::vector<Vorla::TPoint<int>> aPoints;
		const Vorla::TPoint<int> aTablet = aMenu->adventureButton->GetAbsPos();
		for (int y = aTablet.mY; y < aTablet.mY + aMenu->adventureButton->mHeight; y += 3)
			for (int x = aTablet.mX; x < aTablet.mX + aMenu->adventureButton->mWidth; x += 3)
			{
				int aWidgetX = 0;
				int aWidgetY = 0;
				if (App().mWidgetManager->GetWidgetAt(x, y, &aWidgetX, &aWidgetY) == aMenu->adventureButton)
					aPoints.push_back({ x, y });
			}
		if (aPoints.empty())
			return false;
		PushClick(aPoints[aPoints.size() / 2].mX, aPoints[aPoints.size() / 2].mY);
		return true;
	}
};

TEST_F(IntroModeGLTest, TheTitleFadesInOverBlackAndTheLogoShowsOverTheSampleBoard)
{
	WholeGameApp& anApp = FastStart();
	// As the title screen's debug key starts it.
	anApp.FastLoad(GAME_MODE_INTRO);
	ASSERT_NE(anApp.board, nullptr);
	ASSERT_EQ(anApp.gameMode, GAME_MODE_INTRO);

	// At 2000 the title is fully shown in white on black.
	ASSERT_TRUE(DrawAt(2000));
	EXPECT_GT(CountPixels(300, 290, 200, 40, IsWhite), 0) << "no white title about (400, 310)";
	EXPECT_EQ(CountPixels(0, 0, 800, 200, [](uint32_t p) { return !IsBlack(p); }), 0);
	EXPECT_EQ(CountPixels(0, 400, 800, 200, [](uint32_t p) { return !IsBlack(p); }), 0);

	// At 6000 the logo stands at its own size in the middle of its band, over the sample board.
	ASSERT_TRUE(DrawAt(6000));
	EXPECT_GT(CountPixels(350, 250, 100, 100, [](uint32_t p) { return bool(ShowsFill(p, "IMAGE_QEL_LOGO")); }), 0);
	EXPECT_EQ(CountPixels(0, 0, 340, 600, [](uint32_t p) { return bool(ShowsFill(p, "IMAGE_QEL_LOGO")); }), 0);
	// The half-black band is 150 high about the middle, over the board that shows around it.
	const uint32_t aBoardPixel = ScreenPixel(100, 200);
	EXPECT_FALSE(IsBlack(aBoardPixel));
	for (int y : { 230, 300, 370 })
	{
		SCOPED_TRACE(y);
		EXPECT_TRUE(IsHalf(ScreenPixel(100, y), aBoardPixel));
	}
	for (int y : { 220, 380 })
		EXPECT_EQ(ScreenPixel(100, y), aBoardPixel) << y;
	anApp.KillBoard();
	ASSERT_TRUE(RunUpdates(2));
	anApp.Shutdown();
}

TEST_F(IntroModeGLTest, AFirstRunThroughTheIntroModeIsRecordedAndPlayedBack)
{
	const std::string aDemo = mTemp.File("intro.dmo");
	WholeGameApp& anApp = MakeApp({ "-record=" + aDemo });
	anApp.Init();
	ASSERT_FALSE(anApp.mShutdown);
	PushWindowFocus();
	// The run reads the game, not the screen: its frames are drawn at the same steps, unrasterized.
	std::optional<UnrasterizedFrames> aFramesUnseen(std::in_place);

	// Title, loading, the main menu and its new-player dialog.
	ASSERT_TRUE(StepUntil([&] { return anApp.mLoadingThreadStarted.load(); }, 2000, "the loading thread"));
	anApp.WaitForLoadingThread();
	ASSERT_TRUE(StepUntil([&] { return anApp.titleScreen != nullptr && anApp.titleScreen->loadingComplete; }, 2000,
		"the loaded game"));
	PushClick(400, 300);
	ASSERT_TRUE(StepUntil([&] { return anApp.GetDialog(VOVE_DIALOG_CREATE_USER) != nullptr; }, 5000,
		"the new-player dialog"));
	PushText("Ann");
	PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
	ASSERT_TRUE(StepUntil([&] { return anApp.playerInfo != nullptr && anApp.GetDialogCount() == 0; }, 2000,
		"the player"));

	// The tablet: the menu's 450 updates, then the intro mode.
	PushMouseMove(795, 595);
	ASSERT_TRUE(RunUpdates(20));
	const uint32_t aClickUpdate = anApp.mUpdateCount;
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(StepUntil([&] { return anApp.board != nullptr; }, 1500, "the intro mode's board"));
	EXPECT_GE(anApp.mUpdateCount - aClickUpdate, 450u);
	ASSERT_EQ(anApp.gameMode, GAME_MODE_INTRO);
	const Board* anIntroBoard = anApp.board;
	const uint32_t anIntroUpdate = anApp.mUpdateCount;
	ASSERT_TRUE(StepUntil([&] { return anApp.board != anIntroBoard && anApp.gameMode == GAME_MODE_ADVENTURE; }, 5000,
		"the first level"));
	EXPECT_NEAR(static_cast<double>(anApp.mUpdateCount - anIntroUpdate), 1390.0, 2.0);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_EQ(anApp.board->level, 1);
	const uint32_t aLevelUpdate = anApp.mUpdateCount;
	ASSERT_TRUE(StepUntil([&] { return anApp.gameScene == APP_SCENE_PLAYING; }, 5000, "play"));
	EXPECT_NEAR(static_cast<double>(anApp.mUpdateCount - aLevelUpdate), 856.0, 2.0);

	// A little play, then the window is closed.
	ASSERT_TRUE(RunUpdates(100));
	const uint64_t aLiveHash = BoardStateHash(*anApp.board);
	const uint32_t aHashUpdate = anApp.mUpdateCount;
	SDL_Event aQuit = {};
	aQuit.type = SDL_QUIT;
	SDL_PushEvent(&aQuit);
	EXPECT_FALSE(StepUntil([&] { return false; }, 50, "the end of the loop"));
	EXPECT_TRUE(anApp.mShutdown);
	const uint32_t aRecordedUpdates = anApp.mUpdateCount;
	aFramesUnseen.reset();
	mApp.reset();
	ASSERT_TRUE(fs::exists(aDemo));

	// The program plays the demo back on the same folders, headless, to the same update, without
	// the main loop's waits; it takes its file results from the demo and leaves the player's files
	// as they were.
	const ScopedEnv aSkipWaits("TARVON_PLAYBACK_SKIP_WAITS", "1");
	const std::map<std::string, std::string> aSavedBefore = UserFiles(mSaveDir);
	ASSERT_FALSE(aSavedBefore.empty());
	const ProgramResult aPlayed =
		RunProgram("-play '" + aDemo + "' -resdir '" + mResDir + "' -savedir '" + mSaveDir + "'", 120);
	EXPECT_EQ(aPlayed.mExitCode, 0) << aPlayed.mOutput;
	EXPECT_EQ(aPlayed.mOutput.find("FATAL"), std::string::npos) << aPlayed.mOutput;
	EXPECT_EQ(aPlayed.mOutput.find("Couldn't write"), std::string::npos) << aPlayed.mOutput;
	EXPECT_EQ(UserFiles(mSaveDir), aSavedBefore);
	const std::string aCountLine = "Update Count  = " + std::to_string(aRecordedUpdates);
	const size_t aFound = aPlayed.mOutput.find(aCountLine);
	ASSERT_NE(aFound, std::string::npos) << aCountLine << "\n" << aPlayed.mOutput;
	EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(aPlayed.mOutput[aFound + aCountLine.size()])));

	// NOTE: a replay takes every file result from the demo and writes nothing, so the board it
	// reaches is read from the same game playing the demo back here.
	WholeGameApp& aReplay = MakeApp({ "-play=" + aDemo });
	aReplay.Init();
	ASSERT_FALSE(aReplay.mShutdown);
	ASSERT_TRUE(StepUntil([&] { return aReplay.mLoadingThreadStarted.load(); }, 2000, "the replay's loading"));
	aReplay.WaitForLoadingThread();
	// The demo alone drives the game, so the frames drawn are only a cost here.
	FewerDrawnFrames aFewerDraws(aReplay);
	UnrasterizedFrames aReplayFramesUnseen;
	const bool aReached = StepUntil([&] { return aReplay.mUpdateCount >= aHashUpdate; }, 20000, "the replay's last play");
	ASSERT_TRUE(aReached) << aReplay.mUpdateCount << " of " << aHashUpdate << " scene " << aReplay.gameScene;
	ASSERT_EQ(aReplay.mUpdateCount, aHashUpdate);
	ASSERT_NE(aReplay.board, nullptr);
	EXPECT_EQ(aReplay.gameScene, APP_SCENE_PLAYING);
	EXPECT_EQ(BoardStateHash(*aReplay.board), aLiveHash);
	EXPECT_FALSE(StepUntil([&] { return false; }, 100, "the recorded close"));
	EXPECT_EQ(aReplay.mUpdateCount, aRecordedUpdates);
}

} // namespace
} // namespace TarvonTest
