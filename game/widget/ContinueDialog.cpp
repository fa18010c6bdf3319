// The continue question: its texts by mode, the widening that keeps three buttons on one row,
// the button row above Cancel, and what continuing, starting again and leaving do.
#include "game/widget/ContinueDialog.h"

#include "effects/TarvFoley.h"
#include "framework/Image.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"

namespace
{

std::string ContinueLines(VoveApp* theApp)
{
	if (theApp->IsAdventureMode())
		return theApp->GetString("CONTINUE_GAME_OR_RESTART",
			"Do you want to continue your current game or restart the level?");
	return theApp->GetString("CONTINUE_GAME", "Do you want to continue your current game or start a new game?");
}

// A width rounded as the frame's sizing rounds it: at least the three top pieces, whole
// top-middle tiles beyond them.
int RoundToFrameTiles(int theWidth)
{
	const int aMiddle = Vorla::PieceWidth(Vorla::IMAGE_DIALOG_TOPMIDDLE);
	const int aSmallest =
		Vorla::PieceWidth(Vorla::IMAGE_DIALOG_TOPLEFT) + aMiddle + Vorla::PieceWidth(Vorla::IMAGE_DIALOG_TOPRIGHT);
	if (theWidth <= aSmallest)
		return aSmallest;
	if (aMiddle <= 0)
		return theWidth;
	return aSmallest + (theWidth - aSmallest + aMiddle - 1) / aMiddle * aMiddle;
}

} // namespace

ContinueDialog::ContinueDialog(VoveApp* theApp) :
	VoveDialog(theApp, VOVE_DIALOG_CONTINUE, true, theApp->GetString("CONTINUE_GAME_HEADER", "CONTINUE GAME?"),
		ContinueLines(theApp), "[DIALOG_BUTTON_CANCEL]", Vorla::DIALOG_MODE_FOOTER)
{
	newGameButton =
		MakeButton(ContinueDialog_NewGame, this, app->IsAdventureMode() ? "[RESTART_LEVEL]" : "[NEW_GAME_BUTTON]");
	continueButton = MakeButton(ContinueDialog_Continue, this, "[CONTINUE_BUTTON]");
	tallBottom = true;
	CalcSize(10, 60);

	const int aMinimum = MinimumWidth();
	if (mWidth < aMinimum)
		Resize(mX, mY, RoundToFrameTiles(aMinimum), mHeight);
}

ContinueDialog::~ContinueDialog()
{
	delete continueButton;
	delete newGameButton;
}

int ContinueDialog::MinimumWidth()
{
	const int aLeft = Vorla::PieceWidth(Vorla::IMAGE_BUTTON_LEFT);
	const int aMiddle = Vorla::PieceWidth(Vorla::IMAGE_BUTTON_MIDDLE);
	const int aRight = Vorla::PieceWidth(Vorla::IMAGE_BUTTON_RIGHT);
	const int k = 7 * aMiddle + aLeft + aRight - 41;
	// NOTE: a missing middle piece leaves k unrounded instead of dividing by zero.
	const int aRounded = aMiddle > 0 ? k - k % aMiddle : k;
	const int anInsets =
		mBackgroundInsets.mLeft + mBackgroundInsets.mRight + mContentInsets.mLeft + mContentInsets.mRight;
	return aRounded + aLeft + aRight + anInsets - 8;
}

void ContinueDialog::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::AddedToManager(theWidgetManager);
	AddWidget(continueButton);
	AddWidget(newGameButton);
}

void ContinueDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::RemovedFromManager(theWidgetManager);
	RemoveWidget(continueButton);
	RemoveWidget(newGameButton);
}

void ContinueDialog::Resize(int theX, int theY, int theWidth, int theHeight)
{
	VoveDialog::Resize(theX, theY, theWidth, theHeight);
	if (continueButton == nullptr || newGameButton == nullptr || firstButton == nullptr)
		return;
	const int aWidth = 3 * Vorla::PieceWidth(Vorla::IMAGE_BUTTON_MIDDLE) + Vorla::PieceWidth(Vorla::IMAGE_BUTTON_LEFT) +
		Vorla::PieceWidth(Vorla::IMAGE_BUTTON_RIGHT);
	const int aHeight = firstButton->mHeight;
	const int aY = firstButton->mY - aHeight;
	continueButton->Resize(firstButton->mX - 20, aY, aWidth, aHeight);
	newGameButton->Resize(firstButton->mX + firstButton->mWidth + 20 - aWidth, aY, aWidth, aHeight);
}

void ContinueDialog::RestartLoopingSounds()
{
	if (app->gameMode == GAME_MODE_ITS_RAINING_SEEDS || app->IsStormyNightLevel())
		app->PlayFoley(FOLEY_RAIN);
	if (app->board == nullptr)
		return;
	// NOTE: a zombie whose looped-sound flag is set would not start its sound again, so the flag
	// is cleared first; starting the sound sets it again.
	for (Ririra& aRirira : app->board->zombies)
	{
		if (aRirira.dead || !aRirira.playingSong)
			continue;
		aRirira.playingSong = false;
		aRirira.StartRiriraSound();
	}
}

void ContinueDialog::ButtonDepress(int theId)
{
	if (theId == ContinueDialog_Continue)
	{
		RestartLoopingSounds();
		app->KillDialog(VOVE_DIALOG_CONTINUE);
	}
	else if (theId == ContinueDialog_NewGame)
		AskNewGame();
	else
		Leave();
}

void ContinueDialog::AskNewGame()
{
	const bool isAdventure = app->IsAdventureMode();
	const std::string aHeader =
		isAdventure ? std::string("[RESTART_LEVEL_HEADER]") : app->GetString("NEW_GAME_HEADER", "New Game?");
	const std::string aLines = isAdventure ? std::string("[RESTART_LEVEL_BODY]")
										   : app->GetString("NEW_GAME", "Are you sure that you want to start a new game?");
	Vorla::Dialog* aDialog =
		app->DoDialog(VOVE_DIALOG_CONFIRM_NEW_GAME, true, aHeader, aLines, "", Vorla::DIALOG_MODE_OK_CANCEL);
	VoveDialog* aQuestion = dynamic_cast<VoveDialog*>(aDialog);
	if (aQuestion != nullptr && aQuestion->firstButton != nullptr)
		aQuestion->firstButton->SetLabel(isAdventure ? "[RESTART_BUTTON]" : "[NEW_GAME_BUTTON]");
}

void ContinueDialog::Leave()
{
	VoveApp* anApp = app;
	anApp->KillDialog(VOVE_DIALOG_CONTINUE);
	anApp->boardOutcome = BOARD_OUTCOME_QUIT_TO_MENU;
	if (anApp->IsAdventureMode())
	{
		anApp->ShowGameSelector();
		return;
	}
	anApp->KillBoard();
	if (anApp->IsSurvivalMode())
		anApp->ShowChallengeScreen(CHALLENGE_PAGE_SURVIVAL);
	else if (anApp->IsPuzzleMode())
		anApp->ShowChallengeScreen(CHALLENGE_PAGE_PUZZLE);
	else
		anApp->ShowChallengeScreen(CHALLENGE_PAGE_MINIGAME);
}

void ContinueDialog::KeyDown(Vorla::KeyCode theKey)
{
	// NOTE: Y continues like Enter (the frame's own Y would close without the looping sounds);
	// N has no second frame button to answer and does nothing.
	if (theKey == Vorla::KEYCODE_RETURN || theKey == Vorla::KEYCODE_SPACE || theKey == static_cast<Vorla::KeyCode>('Y'))
		ButtonDepress(ContinueDialog_Continue);
	else if (theKey == Vorla::KEYCODE_ESCAPE)
		ButtonDepress(Vorla::DIALOG_BUTTON_OK);
	else if (theKey != static_cast<Vorla::KeyCode>('N'))
		VoveDialog::KeyDown(theKey);
}
