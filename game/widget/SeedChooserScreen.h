// The seed chooser: the packets a player picks for a level before it starts.
// NOTE: least form. Still missing: the packet grid, the chosen bank, the buttons' making and
// layout (the three below stay null until then) and the vove view.
#pragma once
#include "framework/Widget.h"

class GameButton;
class VoveApp;

class SeedChooserScreen : public Vorla::Widget
{
public:
	GameButton* startButton = nullptr;
	GameButton* almanacButton = nullptr;
	GameButton* storeButton = nullptr;
	// The screen's own menu button, moved and shown by the level intro; null until the
	// screen builds its buttons.
	GameButton* menuButton = nullptr;

	SeedChooserScreen() = default;
	// Ends the pause on the vove view at once (a board click during the intro).
	// NOTE: least form: there is no vove view yet.
	void CancelVoveView() {}
};
