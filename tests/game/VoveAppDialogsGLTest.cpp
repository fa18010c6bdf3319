// The profile dialogs as the program runs them: the game started on the stand-in data set with
// its window, its real widget manager and the loaded images and fonts; the first player named
// through typed text and Enter arriving as platform events between main-loop steps, written to
// disk and remembered as "CurUser" at shutdown; and the address of a failed browser start on the
// clipboard.
#include "game/VoveApp.h"

#include "framework/Common.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/Board.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GameSelector.h"
#include "game/widget/NewUserDialog.h"
#include "tests/game/StandInSetKit.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

// The loader-bar animations start-up needs at once, beside the package.
constexpr const char* kLoaderBarReanim = "<fps>12</fps><track><name>anim_sprout</name><t><x>0</x><y>0</y></t>"
										 "<t><x>1</x></t></track>";

class TestVoveApp : public VoveApp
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

class VoveAppDialogsGLTest : public TempDirTest
{
protected:
	VoveAppDialogsGLTest() :
		mXdg("XDG_DATA_HOME", mTemp.File("xdg")),
		mResDir(mTemp.File("res")),
		mSaveDir(mTemp.File("save"))
	{
		fs::create_directories(mResDir);
		fs::create_symlink(fs::path(StandInFolder()) / "main.pak", fs::path(mResDir) / "main.pak");
		mTemp.Write("res/reanim/LoadBar_sprout.reanim", kLoaderBarReanim);
		mTemp.Write("res/reanim/LoadBar_Ririrahead.reanim", kLoaderBarReanim);
		mUI.mEchoToStderr = true;
		Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	}
	~VoveAppDialogsGLTest() override
	{
		mApp.reset();
		SDL_Quit();
	}

	// The game initialised, with the images and fonts its dialogs draw with, at the main menu.
	TestVoveApp& StartApp()
	{
		mApp = std::make_unique<TestVoveApp>();
		gVoveApp = mApp.get();
		mApp->SetCommandLine({"tarvon", "-resdir", mResDir, "-savedir", mSaveDir});
		mApp->Init();
		EXPECT_FALSE(mApp->mShutdown);
		for (const char* aGroup : {"LoaderBar", "LoadingFonts", "LoadingImages"})
			EXPECT_TRUE(mApp->LoadGroup(aGroup, 0)) << aGroup;
		// Loaded here on the main thread, so the title screen makes way for the main menu at
		// once instead of starting the loading thread.
		mApp->LoadingCompleted();
		return *mApp;
	}

	// A profile written into the save folder before the game starts.
	void WriteProfile(const std::string& theName)
	{
		VoveApp aWriterApp;
		Vorla::SetAppDataFolder(mSaveDir);
		Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
		ProfileMgr aManager;
		PlayerInfo* aPlayer = aManager.AddProfile(theName);
		ASSERT_NE(aPlayer, nullptr);
		ASSERT_TRUE(aPlayer->SaveDetails());
		ASSERT_TRUE(aManager.Save());
	}

	// Main-loop steps until theCount game updates have run.
	void RunUpdates(uint32_t theCount)
	{
		const uint32_t anEnd = mApp->mUpdateCount + theCount;
		for (int aStep = 0; aStep < 10000 && mApp->mUpdateCount < anEnd; aStep++)
		{
			mClock.Advance(5);
			ASSERT_TRUE(mApp->UpdateAppStep(nullptr));
		}
	}

	static void PushText(const char* theText)
	{
		SDL_Event anEvent = {};
		anEvent.type = SDL_TEXTINPUT;
		std::strncpy(anEvent.text.text, theText, sizeof(anEvent.text.text) - 1);
		SDL_PushEvent(&anEvent);
	}
	static void PushKey(SDL_Keycode theKey, SDL_Scancode theScancode)
	{
		for (Uint32 aType : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)})
		{
			SDL_Event anEvent = {};
			anEvent.type = aType;
			anEvent.key.state = aType == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
			anEvent.key.keysym.sym = theKey;
			anEvent.key.keysym.scancode = theScancode;
			SDL_PushEvent(&anEvent);
		}
	}

	ManualClock mClock{1000};
	LogCapture mLogs;
	RecordingSystemUI mUI;
	ScopedEnv mXdg;
	std::string mResDir;
	std::string mSaveDir;
	std::unique_ptr<TestVoveApp> mApp;
};

TEST_F(VoveAppDialogsGLTest, TheFirstPlayerIsNamedByTypingAndRememberedAtShutdown)
{
	TestVoveApp& anApp = StartApp();
	ASSERT_EQ(anApp.playerInfo, nullptr);
	anApp.DoCreateUserDialog();
	NewUserDialog* aDialog = dynamic_cast<NewUserDialog*>(anApp.GetDialog(VOVE_DIALOG_CREATE_USER));
	ASSERT_NE(aDialog, nullptr);
	EXPECT_EQ(anApp.mWidgetManager->mFocusWidget, reinterpret_cast<Vorla::Widget*>(aDialog->nameEditWidget));

	PushText("Ann");
	PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
	RunUpdates(5);
	EXPECT_FALSE(anApp.mLoadingThreadStarted);

	ASSERT_NE(anApp.playerInfo, nullptr);
	EXPECT_EQ(anApp.playerInfo->name, "Ann");
	EXPECT_EQ(anApp.GetDialogCount(), 0);
	EXPECT_TRUE(fs::exists(fs::path(mSaveDir) / "userdata" / "users.dat"));
	EXPECT_TRUE(
		fs::exists(fs::path(mSaveDir) / "userdata" / ("user" + std::to_string(anApp.playerInfo->profileId) + ".dat")));

	anApp.Shutdown();
	mApp.reset();

	TestVoveApp& aNext = StartApp();
	std::string aCurUser;
	EXPECT_TRUE(aNext.RegistryReadString("CurUser", &aCurUser));
	EXPECT_EQ(aCurUser, "Ann");
	ASSERT_NE(aNext.playerInfo, nullptr);
	EXPECT_EQ(aNext.playerInfo->name, "Ann");
}

TEST_F(VoveAppDialogsGLTest, AFailedBrowserStartPutsTheAddressOnTheClipboard)
{
	TestVoveApp& anApp = StartApp();
	anApp.OpenURL("http://tarvon.example/help", false);
	ASSERT_NE(anApp.GetDialog(VOVE_DIALOG_OPEN_URL), nullptr);
	anApp.URLOpenFailed("http://tarvon.example/help");
	EXPECT_EQ(anApp.GetClipboard(), "http://tarvon.example/help");
	ASSERT_NE(anApp.GetDialog(VOVE_DIALOG_OPEN_URL), nullptr);
	EXPECT_EQ(anApp.GetDialog(VOVE_DIALOG_OPEN_URL)->mHeader, "Open Browser");
	anApp.Shutdown();
}

TEST_F(VoveAppDialogsGLTest, TheLastDialogClosedWithoutABoardFocusesTheMainMenu)
{
	TestVoveApp& anApp = StartApp();
	ASSERT_NE(anApp.gameSelector, nullptr);
	anApp.DoDialog(48, true, "", "", "", Vorla::DIALOG_MODE_NONE);
	ASSERT_EQ(anApp.mWidgetManager->mFocusWidget, anApp.GetDialog(48));
	anApp.mWidgetManager->SetFocus(nullptr);
	anApp.KillDialog(48);
	EXPECT_EQ(anApp.mWidgetManager->mFocusWidget, reinterpret_cast<Vorla::Widget*>(anApp.gameSelector));
	anApp.Shutdown();
}

TEST_F(VoveAppDialogsGLTest, LeavingForTheMainMenuSavesAndDropsTheBoard)
{
	WriteProfile("Ann");
	TestVoveApp& anApp = StartApp();
	ASSERT_NE(anApp.playerInfo, nullptr);
	anApp.playerInfo->coins = 77;
	anApp.MakeNewBoard();
	ASSERT_NE(anApp.board, nullptr);
	// A finished level would erase its saved level when the board goes; leaving must not.
	anApp.boardOutcome = BOARD_OUTCOME_WON;
	const std::string aSavedLevel = GetSavedGameName(GAME_MODE_ADVENTURE, int(anApp.playerInfo->profileId));
	mTemp.Write("save/userdata/" + fs::path(aSavedLevel).filename().string(), "saved");
	anApp.DoConfirmBackToMain();
	anApp.ButtonDepress(2022);

	EXPECT_EQ(anApp.GetDialog(VOVE_DIALOG_CONFIRM_BACK_TO_MAIN), nullptr);
	EXPECT_EQ(anApp.boardOutcome, BOARD_OUTCOME_QUIT_TO_MENU);
	EXPECT_EQ(anApp.board, nullptr);
	EXPECT_NE(anApp.gameSelector, nullptr);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_GAME_SELECTOR);
	EXPECT_TRUE(fs::exists(aSavedLevel));
	PlayerInfo aRead;
	aRead.profileId = anApp.playerInfo->profileId;
	aRead.LoadDetails();
	EXPECT_EQ(aRead.coins, 77);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
