// The credits: the song with its scenes, shown after the last adventure level.
// NOTE: least form. Still missing: the scenes, the song timing and the buttons.
#pragma once
#include "framework/Widget.h"

class VoveApp;

class CreditScreen : public Vorla::Widget
{
public:
	VoveApp* app = nullptr;

	explicit CreditScreen(VoveApp* theApp) : app(theApp) {}
};
