// The game-over dialog: its buttons and header, its main-menu button fixed on the screen over
// the board's own, the keys that act as its two buttons, and where each button leads.
#include "game/widget/GameOverDialog.h"

#include "framework/Graphics.h"
#include "game/Board.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/GameButton.h"
#include "tests/game/widget/GameWidgetTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace TarvonTest
{
namespace
{

// The constructor registers the texts that the header and the two buttons look up, so it has to
// run before any dialog is built. Tests that need the dialog to be managed call Show. Those that
// only read its header or draw it build one on the stack instead.
class GameOverDialogTest : public GameWidgetTest
{
protected:
	GameOverDialogTest()
	{
		App().SetString("GAME_OVER", "Game over");
		App().SetString("TRY_AGAIN", "Try again");
		App().SetString("MAIN_MENU_BUTTON", "Main menu");
	}

	// Shown as its callers show it: registered as dialog 17 and focused.
	GameOverDialog* Show(const std::string& theText = "The zombies ate your brains", bool theChallengeName = false)
	{
		GameOverDialog* aDialog = new GameOverDialog(theText, theChallengeName);
		App().AddDialog(VOVE_DIALOG_GAME_OVER, aDialog);
		WM().SetFocus(aDialog);
		return aDialog;
	}

	// The header's baseline as the header font drew it.
	int HeaderBaseline(GameOverDialog* theDialog)
	{
		Recorder<Vorla::Image> aCanvas(800, 600);
		Vorla::Graphics aGraphics(&aCanvas);
		mHeaderFont.mDrawn->clear();
		theDialog->Draw(&aGraphics);
		// The record has the form "x,y text", so the number after the comma is the baseline:
		// "51,37 OK" gives 37, as stoi stops at the space. If the header font drew nothing, at(0)
		// throws and the test fails instead of reading past the end.
		const std::string& aCall = mHeaderFont.mDrawn->at(0);
		return std::stoi(aCall.substr(aCall.find(',') + 1));
	}
};

TEST_F(GameOverDialogTest, ItOffersTryAgainAndAMainMenuButtonAtAFixedScreenPlace)
{
	GameOverDialog* aDialog = Show();
	EXPECT_EQ(aDialog->mId, VOVE_DIALOG_GAME_OVER);
	EXPECT_TRUE(aDialog->IsModal());
	EXPECT_EQ(aDialog->mHeader, "Game over");
	ASSERT_NE(aDialog->firstButton, nullptr);
	EXPECT_EQ(aDialog->firstButton->mLabel, "Try again");
	EXPECT_EQ(aDialog->secondButton, nullptr);
	// The main-menu button lies outside the dialog's rectangle, so the dialog must not clip what
	// its children draw.
	EXPECT_FALSE(aDialog->mClip);
	// Centred on the screen.
	EXPECT_EQ(aDialog->mX, (800 - aDialog->mWidth) / 2);
	EXPECT_EQ(aDialog->mY, (600 - aDialog->mHeight) / 2);

	ASSERT_NE(aDialog->menuButton, nullptr);
	EXPECT_EQ(aDialog->menuButton->mId, 1);
	EXPECT_EQ(aDialog->menuButton->mLabel, "Main menu");
	EXPECT_EQ(aDialog->menuButton->mParent, aDialog);
	// This is a screen position, ten pixels above the top edge. The button is a child of the
	// dialog, so its own offset depends on where the dialog stands.
	EXPECT_EQ(aDialog->menuButton->GetAbsPos(), Vorla::TPoint<int>(635, -10));
	EXPECT_EQ(aDialog->menuButton->mWidth, 163);
	EXPECT_EQ(aDialog->menuButton->mHeight, 46);

	App().KillDialog(VOVE_DIALOG_GAME_OVER);
	// The dialog is still read after KillDialog, so this relies on the object not being deleted
	// within that call. Closing has to detach the menu button from it.
	EXPECT_EQ(aDialog->menuButton->mParent, nullptr);
}

TEST_F(GameOverDialogTest, TheHeaderCanNameTheChallenge)
{
	App().gameMode = GAME_MODE_WAR_AND_PEAS;
	App().SetString("WAR_AND_PEAS", "Peas at war");
	GameOverDialog aNamed("", true);
	EXPECT_EQ(aNamed.mHeader, "Peas at war");
	GameOverDialog aPlain("", false);
	EXPECT_EQ(aPlain.mHeader, "Game over");

	// The adventure has no challenge row to name.
	App().gameMode = GAME_MODE_ADVENTURE;
	GameOverDialog anAdventure("", true);
	EXPECT_EQ(anAdventure.mHeader, "Game over");
}

TEST_F(GameOverDialogTest, WithoutADeathTextTheHeaderSitsFifteenPixelsLower)
{
	GameOverDialog aWithText("Eaten", false);
	GameOverDialog aWithout("", false);
	// The two headers are compared with each other, so the check holds wherever the dialog places
	// its header in general. Only the 15 pixels between the two cases are fixed.
	EXPECT_EQ(HeaderBaseline(&aWithout) - HeaderBaseline(&aWithText), 15);
}

TEST_F(GameOverDialogTest, DraggingLeavesTheMainMenuButtonInPlace)
{
	GameOverDialog* aDialog = Show();
	const int aX = aDialog->mX;
	const int aY = aDialog->mY;
	// Grab the frame near its top-left corner and pull it.
	WM().MouseMove(aX + 20, aY + 60);
	WM().MouseDown(aX + 20, aY + 60, 1);
	WM().MouseMove(aX + 50, aY + 90);
	WM().MouseUp(aX + 50, aY + 90, 1);
	// The mouse went 30 pixels right and down between press and release, and the dialog follows by
	// the same amount. A child would normally travel with it, so the button's offset inside the
	// dialog has to be corrected by -30 each way for its screen place to stay.
	EXPECT_EQ(aDialog->mX, aX + 30);
	EXPECT_EQ(aDialog->mY, aY + 30);
	EXPECT_EQ(aDialog->menuButton->GetAbsPos(), Vorla::TPoint<int>(635, -10));
}

TEST_F(GameOverDialogTest, NDoesNothingAndOtherKeysNeitherReportNorClose)
{
	GameOverDialog* aDialog = Show();
	aDialog->KeyDown(Vorla::KeyCode('N'));
	aDialog->KeyDown(Vorla::KeyCode('A'));
	EXPECT_EQ(App().GetDialog(VOVE_DIALOG_GAME_OVER), aDialog);
	EXPECT_TRUE(App().mDepresses.empty());
	aDialog->ButtonDepress(1001);
	EXPECT_EQ(App().GetDialog(VOVE_DIALOG_GAME_OVER), aDialog);
}

TEST_F(GameOverDialogTest, EnterAndEscapeCloseTheDialogAsItsButtons)
{
	// Each round opens a new dialog, because the key of the round before has closed the last one.
	// No board exists here, so the keys have to work without one.
	for (Vorla::KeyCode aKey : { Vorla::KEYCODE_RETURN, Vorla::KEYCODE_SPACE, Vorla::KeyCode('Y'),
			 Vorla::KEYCODE_ESCAPE })
	{
		SCOPED_TRACE(int(aKey));
		GameOverDialog* aDialog = Show();
		aDialog->KeyDown(aKey);
		EXPECT_EQ(App().GetDialog(VOVE_DIALOG_GAME_OVER), nullptr);
		EXPECT_TRUE(App().mDepresses.empty()) << "the dialog acts itself, not through the hub";
	}
}

} // namespace
} // namespace TarvonTest

namespace TarvonTest
{
namespace
{

TEST_F(GameOverDialogTest, ShownOverABoardItHidesTheBoardsShovelAndMenuButton)
{
	App().MakeNewBoard();
	Board* aBoard = App().board;
	ASSERT_NE(aBoard, nullptr);
	ASSERT_NE(aBoard->menuButton, nullptr);
	GameButton& aBoardsMenu = *aBoard->menuButton;
	// Both flags are set to the opposite of what is expected, so the checks below can only pass if
	// opening the dialog changes them.
	aBoardsMenu.hidden = false;
	aBoard->showShovel = true;
	Show();
	EXPECT_FALSE(aBoard->showShovel);
	EXPECT_TRUE(aBoardsMenu.hidden);
}

TEST_F(GameOverDialogTest, TryAgainReplaysTheLevelOnANewBoard)
{
	App().MakeNewBoard();
	Board* anOld = App().board;
	GameOverDialog* aDialog = Show();
	aDialog->KeyDown(Vorla::KEYCODE_RETURN);
	EXPECT_EQ(App().GetDialog(VOVE_DIALOG_GAME_OVER), nullptr);
	EXPECT_NE(App().board, nullptr);
	EXPECT_NE(App().board, anOld);
	EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
}

TEST_F(GameOverDialogTest, TheMainMenuButtonLeavesForThePageOfTheMode)
{
	struct Case
	{
		const char* mName;
		GameMode mMode;
		AppScene mScene;
		ChallengePage mPage;
	};
	// The page counts only for rows that lead to the challenge screen. The adventure row goes to
	// the main menu, so its page is a filler that is never compared.
	const Case kCases[] = {
		{ "survival", GAME_MODE_SURVIVAL_DAY_NORMAL, APP_SCENE_CHALLENGE_SCREEN, CHALLENGE_PAGE_SURVIVAL },
		{ "puzzle", GAME_MODE_SCARY_POTTER_5, APP_SCENE_CHALLENGE_SCREEN, CHALLENGE_PAGE_PUZZLE },
		{ "adventure", GAME_MODE_ADVENTURE, APP_SCENE_GAME_SELECTOR, CHALLENGE_PAGE_SURVIVAL },
		{ "mini-game", GAME_MODE_WAR_AND_PEAS, APP_SCENE_CHALLENGE_SCREEN, CHALLENGE_PAGE_MINIGAME },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		for (bool byKey : { false, true })
		{
			SCOPED_TRACE(byKey ? "Escape" : "click");
			App().gameMode = aCase.mMode;
			// The scene is reset for each round. Otherwise the scene reached in the round before
			// could satisfy the check when the button did nothing.
			App().gameScene = APP_SCENE_PLAYING;
			App().MakeNewBoard();
			GameOverDialog* aDialog = Show();
			// Escape and a real click through the manager have to end in the same place, so every
			// mode is run both ways, each with a new board and dialog.
			if (byKey)
				aDialog->KeyDown(Vorla::KEYCODE_ESCAPE);
			else
			{
				const Vorla::TPoint<int> aPos = aDialog->menuButton->GetAbsPos();
				// The button reaches above the screen; press its visible part.
				Click(aPos.mX + 80, 20);
			}
			EXPECT_EQ(App().GetDialog(VOVE_DIALOG_GAME_OVER), nullptr);
			EXPECT_EQ(App().board, nullptr);
			EXPECT_EQ(App().gameScene, aCase.mScene);
			if (aCase.mScene == APP_SCENE_CHALLENGE_SCREEN)
			{
				ASSERT_NE(App().challengeScreen, nullptr);
				EXPECT_EQ(App().challengeScreen->pageIndex, aCase.mPage);
			}
			else
			{
				EXPECT_NE(App().gameSelector, nullptr);
			}
		}
	}
}

} // namespace
} // namespace TarvonTest
