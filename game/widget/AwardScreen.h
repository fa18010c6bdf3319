// The award screen: what a finished level gave, the notes before the credits and on help, and
// the newly earned achievements.
// NOTE: least form. Still missing: the buttons, the award drawing, the fade-in and the
// achievements page.
#pragma once
#include "framework/Widget.h"

#include <cstdint>

// The kinds of award screen.
enum AwardType : int32_t
{
	AWARD_TYPE_LEVEL = 0,
	AWARD_TYPE_CREDITS_NOTE = 1,
	AWARD_TYPE_HELP_NOTE = 2,
	AWARD_TYPE_ACHIEVEMENTS = 3,
};

class VoveApp;

class AwardScreen : public Vorla::Widget
{
public:
	VoveApp* app = nullptr;
	AwardType awardType = AWARD_TYPE_LEVEL;
	bool showAchievements = false;

	AwardScreen(VoveApp* theApp, AwardType theAwardType, bool theShowAchievements)
		: app(theApp), awardType(theAwardType), showAchievements(theShowAchievements)
	{
	}
};
