// The title screen: the loader bar while the loading thread runs, then the click to start.
// NOTE: least form. Still missing: the logos, the loader bar and its sprouts, the start of the
// loading thread and the developer shortcuts.
#pragma once
#include "framework/Widget.h"

class VoveApp;

class TitleScreen : public Vorla::Widget
{
public:
	VoveApp* app = nullptr;

	explicit TitleScreen(VoveApp* theApp) : app(theApp) {}
};
