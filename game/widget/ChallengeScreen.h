// The challenge screen: the buttons of one page of modes with their trophies and locks.
// NOTE: least form. Still missing: the page's buttons, trophies, locks, unlock news and drawing.
#pragma once
#include "framework/Widget.h"
#include "game/VoveApp.h"

class ChallengeScreen : public Vorla::Widget
{
public:
	VoveApp* app = nullptr;
	ChallengePage pageIndex = CHALLENGE_PAGE_SURVIVAL;

	ChallengeScreen(VoveApp* theApp, ChallengePage thePage) : app(theApp), pageIndex(thePage) {}
};
