// The game-over dialog: "[TRY_AGAIN]" replays the level, its own main-menu button (kept at a
// fixed screen position over the board's menu button, which it hides) leaves the level for the
// menu or for the challenge page of the mode, and the keys answer as those two buttons.
#include "game/widget/GameOverDialog.h"

#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"

namespace
{

// Where the main-menu button stands on the screen, whatever the dialog's position.
constexpr int kMenuButtonX = 635;
constexpr int kMenuButtonY = -10;

} // namespace

GameOverDialog::GameOverDialog(const std::string& theMessage, bool theShowChallengeName) :
	VoveDialog(gVoveApp, VOVE_DIALOG_GAME_OVER, true, "[GAME_OVER]", theMessage, "", 3)
{
	firstButton->SetLabel("[TRY_AGAIN]");
	// NOTE: the adventure has no challenge row; its header stays "[GAME_OVER]".
	const int aChallenge = app->GetCurrentChallengeIndex();
	if (theShowChallengeName && aChallenge >= 0 && aChallenge < NUM_CHALLENGE_MODES)
		mHeader = TarvStringTranslate(app->GetCurrentChallengeDef().challengeName);
	if (theMessage.empty())
		mContentInsets.mTop += 15;
	CalcSize(0, 0);
	app->CenterDialog(this, mWidth, mHeight);

	mClip = false;
	menuButton = MakeButton(1, this, "[MAIN_MENU_BUTTON]");
	menuButton->Resize(0, 0, 163, 46);
	PlaceMenuButton();
	// The dialog's own main-menu button stands alone where the board's would be.
	if (Board* aBoard = app->board; aBoard != nullptr)
	{
		aBoard->showShovel = false;
		if (aBoard->menuButton != nullptr)
			aBoard->menuButton->hidden = true;
	}
}

GameOverDialog::~GameOverDialog()
{
	delete menuButton;
}

void GameOverDialog::PlaceMenuButton()
{
	menuButton->Resize(kMenuButtonX - mX, kMenuButtonY - mY, menuButton->mWidth, menuButton->mHeight);
}

void GameOverDialog::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::AddedToManager(theWidgetManager);
	AddWidget(menuButton);
}

void GameOverDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::RemovedFromManager(theWidgetManager);
	RemoveWidget(menuButton);
}

void GameOverDialog::KeyDown(Vorla::KeyCode theKey)
{
	if (theKey == Vorla::KEYCODE_ESCAPE)
		ButtonDepress(1);
	else if (theKey == Vorla::KEYCODE_RETURN || theKey == Vorla::KEYCODE_SPACE || theKey == Vorla::KeyCode('Y'))
		ButtonDepress(1000);
	else if (theKey != Vorla::KeyCode('N'))
		VoveDialog::KeyDown(theKey);
}

void GameOverDialog::MouseDrag(int x, int y)
{
	VoveDialog::MouseDrag(x, y);
	PlaceMenuButton();
}

void GameOverDialog::ButtonDepress(int theId)
{
	if (theId == 1000)
	{
		app->KillDialog(VOVE_DIALOG_GAME_OVER);
		app->EndLevel();
	}
	else if (theId == 1)
	{
		app->KillDialog(VOVE_DIALOG_GAME_OVER);
		app->KillBoard();
		if (app->IsSurvivalMode())
			app->ShowChallengeScreen(CHALLENGE_PAGE_SURVIVAL);
		else if (app->IsPuzzleMode())
			app->ShowChallengeScreen(CHALLENGE_PAGE_PUZZLE);
		else if (app->IsAdventureMode())
			app->ShowGameSelector();
		else
			app->ShowChallengeScreen(CHALLENGE_PAGE_MINIGAME);
	}
}
