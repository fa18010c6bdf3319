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
#include "tests/game/StartedGameTestKit.h"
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

using TestVoveApp = CommandLineVoveApp;

class VoveAppDialogsGLTest : public StartedGameTest<TestVoveApp>
{
protected:
	// Start-up draws the loader bar at once.
	VoveAppDialogsGLTest() { WriteLoaderBarReanims(); }

	// The game initialised, with the images and fonts its dialogs draw with, at the main menu.
	TestVoveApp& StartApp()
	{
		InitApp();
		EXPECT_FALSE(mApp->mShutdown);
		LoadGroups(*mApp, { "LoaderBar", "LoadingFonts", "LoadingImages" });
		// Loaded here on the main thread, so the title screen makes way for the main menu at
		// once instead of starting the loading thread.
		mApp->LoadingCompleted();
		return *mApp;
	}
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
	WriteProfiles({ "Ann" });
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
