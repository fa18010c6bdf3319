// The game-over dialog.
// NOTE: least form for now: the dialog and its main-menu button, no exits.
#include "game/widget/GameOverDialog.h"

#include "game/VoveApp.h"
#include "game/widget/GameButton.h"

GameOverDialog::GameOverDialog(const std::string& theMessage, bool) :
	VoveDialog(gVoveApp, VOVE_DIALOG_GAME_OVER, true, "[GAME_OVER]", theMessage, "", 3)
{
	menuButton = MakeButton(1, this, "[MAIN_MENU_BUTTON]");
}

GameOverDialog::~GameOverDialog()
{
	delete menuButton;
}

void GameOverDialog::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::AddedToManager(theWidgetManager);
}

void GameOverDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::RemovedFromManager(theWidgetManager);
}

void GameOverDialog::KeyDown(Vorla::KeyCode theKey)
{
	VoveDialog::KeyDown(theKey);
}

void GameOverDialog::MouseDrag(int x, int y)
{
	VoveDialog::MouseDrag(x, y);
}

void GameOverDialog::ButtonDepress(int theId)
{
	VoveDialog::ButtonDepress(theId);
}

void GameOverDialog::PlaceMenuButton()
{
}
