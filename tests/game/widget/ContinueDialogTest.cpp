// The continue question after a saved level was loaded: texts by mode, its least width and button
// row, continuing with the looping sounds, the second question and leaving.
#include "game/widget/ContinueDialog.h"

#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/ChallengeScreen.h"
#include "framework/Common.h"
#include "game/widget/GameButton.h"
#include "tests/game/widget/OptionDialogsTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace TarvonTest
{
namespace
{

// Layout and texts are checked on a dialog built directly, while the button and key cases open it
// through the app, so that closing it, replacing the board and changing the scene can be seen.
// Continuing keeps the board and restarts its looping sounds. Leaving drops the board but not the
// save file. A new game first goes through a second dialog, whose two buttons reach the app as
// 2000 or 3000 plus the dialog id.
class ContinueDialogTest : public OptionDialogsTest
{
protected:
	ContinueDialog& OpenContinue()
	{
		A().DoContinueDialog();
		ContinueDialog* aDialog = Open<ContinueDialog>(VOVE_DIALOG_CONTINUE);
		EXPECT_NE(aDialog, nullptr);
		return *aDialog;
	}
	// How many sounds the sound variations asked the sound manager for.
	int SoundsAsked() const
	{
		int aCount = 0;
		// Finding the prefix at position 0 counts only entries that begin with it. The log keeps
		// growing, so a caller clears it before the action it measures.
		for (const std::string& aCall : mCalls)
			aCount += aCall.rfind("instance ", 0) == 0 ? 1 : 0;
		return aCount;
	}
};

// Only adventure speaks of restarting the level; the survival and puzzle modes here offer a new
// game. The dialog has two buttons of its own besides the inherited first one, which is why the
// inherited second must be absent.
TEST_F(ContinueDialogTest, TextsAndTheSecondButtonFollowTheMode)
{
	const struct
	{
		int mMode;
		const char* mLines;
		const char* mSecond;
	} kCases[] = {
		{ GAME_MODE_ADVENTURE, "Do you want to continue your current game or restart the level?", "[RESTART_LEVEL]" },
		{ GAME_MODE_SURVIVAL_DAY_NORMAL, "Do you want to continue your current game or start a new game?",
			"[NEW_GAME_BUTTON]" },
		{ GAME_MODE_SCARY_POTTER_2, "Do you want to continue your current game or start a new game?",
			"[NEW_GAME_BUTTON]" },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMode);
		Mode(aCase.mMode);
		ContinueDialog aDialog(mApp.get());
		EXPECT_EQ(aDialog.mHeader, "CONTINUE GAME?");
		EXPECT_EQ(aDialog.mLines, aCase.mLines);
		EXPECT_EQ(aDialog.newGameButton->mLabel, TarvStringTranslate(aCase.mSecond));
		EXPECT_EQ(aDialog.continueButton->mLabel, TarvStringTranslate("[CONTINUE_BUTTON]"));
		ASSERT_NE(aDialog.firstButton, nullptr);
		EXPECT_EQ(aDialog.secondButton, nullptr);
		EXPECT_TRUE(aDialog.tallBottom);
		EXPECT_TRUE(aDialog.mModal);
	}
}

TEST_F(ContinueDialogTest, ANarrowDialogIsWidenedToHoldThreeButtons)
{
	// Without a header the texts ask for 120 pixels; L = R = 20 and M = 15 ask for at least 204,
	// 220 in whole top-middle tiles.
	A().SetString("CONTINUE_GAME_HEADER", "");
	ContinueDialog aDialog(mApp.get());
	EXPECT_EQ(aDialog.mWidth, 220);

	// The extra width leaves room to see how the row is placed around the button below it.
	aDialog.Resize(0, 0, 300, aDialog.mHeight);
	ASSERT_NE(aDialog.firstButton, nullptr);
	Vorla::Widget& aCancel = *aDialog.firstButton;
	for (Vorla::Widget* aButton : { static_cast<Vorla::Widget*>(aDialog.continueButton),
			 static_cast<Vorla::Widget*>(aDialog.newGameButton) })
	{
		// Two end pieces of 20 and three whole middle pieces of 15 make 85.
		EXPECT_EQ(aButton->mWidth, 85);
		EXPECT_EQ(aButton->mHeight, aCancel.mHeight);
		EXPECT_EQ(aButton->mY, aCancel.mY - aCancel.mHeight);
	}
	// The row is laid out from the lower button, not from the dialog's edges: it reaches 20 pixels
	// beyond that button on either side, and its bottom edge touches that button's top.
	EXPECT_EQ(aDialog.continueButton->mX, aCancel.mX - 20);
	EXPECT_EQ(aDialog.newGameButton->mX + 85, aCancel.mX + aCancel.mWidth + 20);
}

TEST_F(ContinueDialogTest, AWideDialogKeepsItsWidth)
{
	A().SetString("CONTINUE_GAME_HEADER", std::string(40, 'W'));
	ContinueDialog aDialog(mApp.get());
	EXPECT_GT(aDialog.mWidth, 220);
	// A dialog grows from 100 pixels in steps of 20, the width of a top-middle tile, so a wide one
	// must still end on a whole tile.
	EXPECT_EQ((aDialog.mWidth - 100) % 20, 0);
}

TEST_F(ContinueDialogTest, WithoutAMiddlePieceTheMinimumIsNotRounded)
{
	// A middle piece of width 0 cannot serve as a rounding step, so the buttons shrink to their
	// two end pieces, 20 + 20 = 40.
	SizeImage(&Vorla::IMAGE_BUTTON_MIDDLE, 0, 0);
	A().SetString("CONTINUE_GAME_HEADER", "");
	// k = L + R - 41 = -1, so at least -1 + 40 + 82 - 8 = 113, 120 in whole tiles.
	ContinueDialog aDialog(mApp.get());
	EXPECT_EQ(aDialog.mWidth, 120);
	EXPECT_EQ(aDialog.continueButton->mWidth, 40);
}

// Rain depends on the mode or, in adventure, on the board's level: 40 has it and 39 does not. Each
// rainy case must ask for exactly one sound.
TEST_F(ContinueDialogTest, ContinuingClosesAndRestartsTheRain)
{
	const struct
	{
		int mMode;
		int mLevel;
		bool mRain;
	} kCases[] = {
		{ GAME_MODE_ITS_RAINING_SEEDS, 1, true },
		{ GAME_MODE_DARK_STORMY_NIGHT, 1, true },
		{ GAME_MODE_ADVENTURE, 40, true },
		{ GAME_MODE_ADVENTURE, 39, false },
	};
	// One board serves all passes, since continuing does not replace it.
	Board& aBoard = MakeBoard();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.mMode << " " << aCase.mLevel);
		Mode(aCase.mMode);
		aBoard.level = aCase.mLevel;
		// Drops the sounds of earlier passes, which would otherwise be counted again.
		mCalls.clear();
		ContinueDialog& aDialog = OpenContinue();
		aDialog.KeyDown(Vorla::KEYCODE_RETURN);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CONTINUE), nullptr);
		EXPECT_EQ(SoundsAsked(), aCase.mRain ? 1 : 0);
		Flush();
	}
}

// Adventure returns to the game selector and the other modes to the challenge screen, opened at
// the page their mode belongs to. The page in the adventure row is a filler that is not compared.
TEST_F(ContinueDialogTest, LeavingKeepsTheSavedLevelAndGoesBackByMode)
{
	const struct
	{
		int mMode;
		AppScene mScene;
		ChallengePage mPage;
	} kCases[] = {
		{ GAME_MODE_ADVENTURE, APP_SCENE_GAME_SELECTOR, CHALLENGE_PAGE_SURVIVAL },
		{ GAME_MODE_SURVIVAL_POOL_HARD, APP_SCENE_CHALLENGE_SCREEN, CHALLENGE_PAGE_SURVIVAL },
		{ GAME_MODE_I_RIRIRA_3, APP_SCENE_CHALLENGE_SCREEN, CHALLENGE_PAGE_PUZZLE },
		{ GAME_MODE_WALL_NUT_BOWLING, APP_SCENE_CHALLENGE_SCREEN, CHALLENGE_PAGE_MINIGAME },
	};
	PlayerInfo& aPlayer = Player();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMode);
		Mode(aCase.mMode);
		// Leaving destroys the board, so each pass needs a new one.
		MakeBoard();
		// Starting from a scene that no row expects shows that leaving really changed it.
		A().gameScene = APP_SCENE_LEVEL_INTRO;
		const std::string aSaved = GetSavedGameName(aCase.mMode, static_cast<int>(aPlayer.profileId));
		// The stream does not create folders, so the folder must exist before the file is opened.
		Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
		{
			// The inner block closes the file before the dialog is opened. Its content is no real
			// save; only its existence matters here.
			std::ofstream aFile(aSaved, std::ios::binary);
			aFile << "saved";
		}

		OpenContinue().KeyDown(Vorla::KEYCODE_ESCAPE);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CONTINUE), nullptr);
		EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_QUIT_TO_MENU);
		EXPECT_EQ(A().board, nullptr);
		EXPECT_EQ(A().gameScene, aCase.mScene);
		if (aCase.mScene == APP_SCENE_CHALLENGE_SCREEN)
		{
			ASSERT_NE(A().challengeScreen, nullptr);
			EXPECT_EQ(A().challengeScreen->pageIndex, aCase.mPage);
		}
		else
			EXPECT_NE(A().gameSelector, nullptr);
		EXPECT_TRUE(std::filesystem::exists(aSaved));
		Flush();
	}
}

// The second question lies over the first without closing it, so that declining brings the player
// back to the same dialog object. The table mixes bracketed string names with plain text, and both
// go through TarvStringTranslate before they are compared.
TEST_F(ContinueDialogTest, TheSecondButtonAsksAgainOverTheOpenDialog)
{
	const struct
	{
		int mMode;
		const char* mHeader;
		const char* mLines;
		const char* mButton;
	} kCases[] = {
		{ GAME_MODE_ADVENTURE, "[RESTART_LEVEL_HEADER]", "[RESTART_LEVEL_BODY]", "[RESTART_BUTTON]" },
		{ GAME_MODE_WAR_AND_PEAS, "New Game?", "Are you sure that you want to start a new game?", "[NEW_GAME_BUTTON]" },
	};
	MakeBoard();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMode);
		Mode(aCase.mMode);
		ContinueDialog& aDialog = OpenContinue();
		aDialog.ButtonDepress(ContinueDialog::ContinueDialog_NewGame);
		auto* aQuestion = Open<VoveDialog>(VOVE_DIALOG_CONFIRM_NEW_GAME);
		ASSERT_NE(aQuestion, nullptr);
		EXPECT_EQ(aQuestion->mHeader, TarvStringTranslate(aCase.mHeader));
		EXPECT_EQ(aQuestion->mLines, TarvStringTranslate(aCase.mLines));
		ASSERT_NE(aQuestion->firstButton, nullptr);
		EXPECT_EQ(aQuestion->firstButton->mLabel, TarvStringTranslate(aCase.mButton));
		EXPECT_NE(aQuestion->secondButton, nullptr);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CONTINUE), &aDialog);

		// Its second button only closes it; the continue question stays as it was.
		A().ButtonDepress(3000 + VOVE_DIALOG_CONFIRM_NEW_GAME);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CONFIRM_NEW_GAME), nullptr);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CONTINUE), &aDialog);
		EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_NONE);
		// Declining leaves this dialog open, so it is removed by hand before the next mode is set.
		A().KillDialog(VOVE_DIALOG_CONTINUE);
		Flush();
	}
}

TEST_F(ContinueDialogTest, ConfirmingTheNewGameStartsTheLevelAgain)
{
	Player();
	Board& aBoard = MakeBoard();
	aBoard.killedYeti = true;
	A().DoContinueDialog();
	Open<ContinueDialog>(VOVE_DIALOG_CONTINUE)->ButtonDepress(ContinueDialog::ContinueDialog_NewGame);
	// 2000 plus the id is the confirming button. It must close both dialogs, not just the question
	// on top.
	A().ButtonDepress(2000 + VOVE_DIALOG_CONFIRM_NEW_GAME);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CONFIRM_NEW_GAME), nullptr);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CONTINUE), nullptr);
	// The restart hands the board's flag to the next level, whose wave builder reads and clears it.
	EXPECT_FALSE(A().killedRiriraBeforeRestart);
	// The old board is compared by address only; it has been replaced and must not be read any
	// more.
	EXPECT_NE(A().board, &aBoard);
	EXPECT_EQ(A().gameScene, APP_SCENE_LEVEL_INTRO);
}

// Y acts like the continue button, but N is not a shortcut for leaving or for a new game: the
// dialog stays open and the outcome is untouched.
TEST_F(ContinueDialogTest, YContinuesAndNDoesNothing)
{
	MakeBoard();
	ContinueDialog& aDialog = OpenContinue();
	aDialog.KeyDown(static_cast<Vorla::KeyCode>('N'));
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CONTINUE), &aDialog);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_NONE);
	aDialog.KeyDown(static_cast<Vorla::KeyCode>('Y'));
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CONTINUE), nullptr);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_NONE);
	// Continuing goes on with the loaded board, so it must survive the closing of the dialog.
	EXPECT_NE(A().board, nullptr);
}

// Three zombies cover the cases: flagged, not flagged, and flagged but dead. A dead one can still
// be in the array, and the restart must pass over it, so its flag stays set.
TEST_F(ContinueDialogTest, FlaggedZombiesAreAskedForTheirSoundAgain)
{
	Board& aBoard = MakeBoard();
	Ririra* aFlagged = aBoard.zombies.DataArrayAlloc();
	Ririra* aQuiet = aBoard.zombies.DataArrayAlloc();
	Ririra* aDead = aBoard.zombies.DataArrayAlloc();
	ASSERT_NE(aDead, nullptr);
	aFlagged->playingSong = true;
	aDead->playingSong = true;
	aDead->dead = true;
	// Calling the restart directly leaves out the closing of the dialog, so the flags show the
	// work of this one method.
	ContinueDialog aDialog(mApp.get());
	aDialog.RestartLoopingSounds();
	// The flag is cleared so the zombie starts its sound again; the least zombie has no looped
	// sound and leaves it cleared.
	EXPECT_FALSE(aFlagged->playingSong);
	EXPECT_FALSE(aQuiet->playingSong);
	EXPECT_TRUE(aDead->playingSong);
}

} // namespace
} // namespace TarvonTest
