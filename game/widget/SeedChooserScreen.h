// The seed chooser: the packets a player picks for a level before it starts.
// NOTE: least form. Still missing: the packet grid, the chosen bank, the almanac and store buttons
// and the vove view.
#pragma once
#include "framework/Widget.h"

class GameButton;
class VoveApp;

class SeedChooserScreen : public Vorla::Widget
{
public:
	// The screen's own menu button, moved and shown by the level intro; null until the
	// screen builds its buttons.
	GameButton* menuButton = nullptr;

	SeedChooserScreen() = default;
};
