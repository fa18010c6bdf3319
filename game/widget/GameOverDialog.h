// The dialog shown when the zombies reach the house (dialog 17): "[TRY_AGAIN]" replays the
// level, and a main-menu button of its own, standing at a fixed screen position over the board's
// menu button, leaves for the menu or the challenge page of the mode.
#pragma once
#include "game/widget/VoveDialog.h"

#include <string>

class GameOverDialog : public VoveDialog
{
public:
	// Owned; button id 1, kept at screen (635, -10) however the dialog moves.
	VoveStoneButton* menuButton = nullptr;

	// theShowChallengeName: the header is the current mode's challenge name.
	GameOverDialog(const std::string& theMessage, bool theShowChallengeName);
	~GameOverDialog() override;

	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	void MouseDrag(int x, int y) override;
	void ButtonDepress(int theId) override;

private:
	// Puts the main-menu button back at its screen position.
	void PlaceMenuButton();
};
