// The main menu: adventure, mini-games, puzzles, survival, the zen garden and the other doors.
// NOTE: least form. Still missing: the menu animation, its buttons, the profile sign and the
// hidden key sequences.
#pragma once
#include "framework/Widget.h"

class VoveApp;

class GameSelector : public Vorla::Widget
{
public:
	VoveApp* app = nullptr;

	explicit GameSelector(VoveApp* theApp) : app(theApp) {}
};
