// The twenty achievements of a player profile: their table of names and descriptions, the two
// entry points through which the rest of the game grants them, and the long scrolling list that
// sits below the main menu and shows which of them the current player has earned.
#pragma once
#include "framework/KeyCodes.h"
#include "framework/TRect.h"
#include "framework/Widget.h"

#include <cstdint>

class VoveApp;

namespace Vorla
{
class Graphics;
}

// The achievement index: the row of gAchievementList and the index into the profile's earned
// and shown flags.
enum AchievementId : int32_t
{
	ACHIEVEMENT_HOME_VOVE_SECURITY = 0,
	ACHIEVEMENT_NOBEL_PEAS_PRIZE = 1,
	ACHIEVEMENT_BETTER_OFF_DEAD = 2,
	ACHIEVEMENT_CHINA_SHOP = 3,
	ACHIEVEMENT_SPUDOW = 4,
	ACHIEVEMENT_EXPLODONATOR = 5,
	ACHIEVEMENT_MORTICULTURALIST = 6,
	ACHIEVEMENT_DONT_PEA_IN_THE_POOL = 7,
	ACHIEVEMENT_ROLL_SOME_HEADS = 8,
	ACHIEVEMENT_GROUNDED = 9,
	ACHIEVEMENT_ZOMBOLOGIST = 10,
	ACHIEVEMENT_PENNY_PINCHER = 11,
	ACHIEVEMENT_SUNNY_DAYS = 12,
	ACHIEVEMENT_POPCORN_PARTY = 13,
	ACHIEVEMENT_GOOD_MORNING = 14,
	ACHIEVEMENT_NO_FUNGUS_AMONG_US = 15,
	ACHIEVEMENT_BEYOND_THE_GRAVE = 16,
	ACHIEVEMENT_IMMORTAL = 17,
	ACHIEVEMENT_TOWERING_WISDOM = 18,
	ACHIEVEMENT_FACIAL_HAIR_MODE = 19,
	NUM_ACHIEVEMENTS = 20,
};

// Plain English texts, not string-table keys; a string property of the same name translates them.
struct AchievementDefinition
{
	const char* name;
	const char* description;
};

extern const AchievementDefinition gAchievementList[NUM_ACHIEVEMENTS];

// The icon images hold 7 cells across and 3 down, each 70 x 70.
constexpr int ACHIEVEMENT_ICON_SIZE = 70;
constexpr int ACHIEVEMENT_ICON_COLUMNS = 7;

// The icon cell of an achievement inside IMAGE_ACHEESEMENTS_ICONS.
constexpr Vorla::TRect<int> GetAchievementIconRect(int theAchievement)
{
	return Vorla::TRect<int>((theAchievement % ACHIEVEMENT_ICON_COLUMNS) * ACHIEVEMENT_ICON_SIZE,
		(theAchievement / ACHIEVEMENT_ICON_COLUMNS) * ACHIEVEMENT_ICON_SIZE, ACHIEVEMENT_ICON_SIZE,
		ACHIEVEMENT_ICON_SIZE);
}

class ReportAchievement
{
public:
	// Grants one achievement to the current profile, once. With theShow and a board the grant
	// is announced through the board's advice and a sound, and counts as shown; otherwise only
	// the earned flag changes and the award screen presents it later. The profile is not written.
	static void GiveAchievement(VoveApp* theApp, int theAchievement, bool theShow);
	// Grants what the current profile already qualifies for; called whenever the main menu
	// takes up a profile.
	static void AchievementInitForPlayer(VoveApp* theApp);
};

// The achievements list: a picture 800 pixels wide and over 16000 tall that the main menu
// slides up into view and that scrolls with the wheel, the Up and Down keys and the more/top
// button. It reads the current profile's flags at every draw.
class AchievementsWidget : public Vorla::Widget
{
public:
	VoveApp* app = nullptr;
	// +1 moves the list down on the screen (towards its top), -1 up.
	int32_t scrollDirection = -1;
	// The more/top button's hit area, in widget coordinates.
	Vorla::TRect<int> moreButtonRect;
	// Remaining speed in pixels per update.
	int32_t scrollSpeed = 0;
	// Speed lost per update.
	int32_t scrollDecay = 1;
	// The speed a wheel notch or key starts, and the cap.
	int32_t scrollSpeedMax = 30;
	// The button shows its top picture: the last click on it scrolled down.
	bool showingTop = false;

	// The back button's hit area, in widget coordinates.
	static constexpr Vorla::TRect<int> aBackButtonRect { 120, 35, 130, 80 };

	explicit AchievementsWidget(VoveApp* theApp);
	~AchievementsWidget() override;
	AchievementsWidget(const AchievementsWidget&) = delete;
	AchievementsWidget& operator=(const AchievementsWidget&) = delete;

	using Vorla::Widget::MouseDown;
	using Vorla::Widget::MouseUp;

	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	void MouseDown(int x, int y, int theClickCount) override;
	void MouseUp(int x, int y, int theClickCount) override;
	void MouseWheel(int theDelta) override;

private:
	// Slides the main menu back over the list and gives it the focus; nothing without a menu.
	void GoBack();
	// Starts a scroll at full speed in theDirection.
	void StartScroll(int theDirection);
	void DrawBackdrop(Vorla::Graphics* g);
	void DrawRows(Vorla::Graphics* g);
	void DrawMoreButton(Vorla::Graphics* g);
	// The widget manager's last mouse position lies inside theRect (widget coordinates).
	bool MouseIn(const Vorla::TRect<int>& theRect);
};
