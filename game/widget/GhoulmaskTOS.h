// The terms the player accepts before the avatar creator opens (dialog 51).
// NOTE: least form. Still missing: the terms text, its scrolling and the accept and decline
// buttons; for now it is a game dialog with one footer button, so that callers waiting for it
// modally get their answer.
#pragma once
#include "game/widget/VoveDialog.h"

class GhoulmaskTOS : public VoveDialog
{
public:
	explicit GhoulmaskTOS(VoveApp* theApp);
};
