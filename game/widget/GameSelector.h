// The main menu: one large animation with thirteen buttons riding on its moving tracks, the
// opening sign, clouds, grass and flowers, the adventure hand sequence, the typed hidden-mode
// phrases, and the slides to the avatar creator and the achievements list beside and below it.
// GameSelectorOverlay is the transparent widget above the buttons through which the menu draws
// what must lie over them (level digits, the hand, grass, flowers, trophy, tool tip).
#pragma once
#include "framework/ButtonListener.h"
#include "framework/KeyCodes.h"
#include "framework/Widget.h"

#include <cstdint>
#include <string>

namespace Vorla
{
class Graphics;
class WidgetManager;
} // namespace Vorla

class VoveApp;
class NewVoveButton;
class ToolTipWidget;
class GhoulmaskWidget;
class AchievementsWidget;
class GameSelector;

// The menu's button ids; the buttons report them to GameSelector's listener side.
enum GameSelectorButtonId : int32_t
{
	GAME_SELECTOR_ADVENTURE_BUTTON = 100,
	GAME_SELECTOR_MINIGAME_BUTTON = 101,
	GAME_SELECTOR_PUZZLE_BUTTON = 102,
	GAME_SELECTOR_OPTIONS_BUTTON = 103,
	GAME_SELECTOR_HELP_BUTTON = 104,
	GAME_SELECTOR_QUIT_BUTTON = 105,
	GAME_SELECTOR_CHANGE_USER_BUTTON = 106,
	GAME_SELECTOR_STORE_BUTTON = 107,
	GAME_SELECTOR_ALMANAC_BUTTON = 108,
	GAME_SELECTOR_ZEN_GARDEN_BUTTON = 109,
	GAME_SELECTOR_SURVIVAL_BUTTON = 110,
	GAME_SELECTOR_GHOULMASK_BUTTON = 111,
	GAME_SELECTOR_ACHIEVEMENTS_BUTTON = 112,
};

// The opening of the menu: the picture drops its sign, then either asks for a new profile or
// swings the sign with the player's name.
enum SelectorAnimState : int32_t
{
	SELECTOR_OPEN = 0,
	SELECTOR_NEW_USER = 1,
	SELECTOR_SHOW_SIGN = 2,
	SELECTOR_IDLE = 3,
};

constexpr int GAME_SELECTOR_NUM_CLOUDS = 6;
constexpr int GAME_SELECTOR_NUM_FLOWERS = 3;
// Updates of the adventure hand sequence, and of a slide.
constexpr int GAME_SELECTOR_ADVENTURE_UPDATES = 450;
constexpr int GAME_SELECTOR_SLIDE_UPDATES = 75;

struct GameSelectorPoint
{
	int x;
	int y;
};

// The three flower centres in screen pixels.
extern const GameSelectorPoint gFlowerCenter[GAME_SELECTOR_NUM_FLOWERS];

class GameSelectorOverlay : public Vorla::Widget
{
public:
	GameSelector* parent = nullptr;

	explicit GameSelectorOverlay(GameSelector* theGameSelector);
	void Draw(Vorla::Graphics* g) override;
};

class GameSelector : public Vorla::Widget, public Vorla::ButtonListener
{
public:
	VoveApp* app = nullptr;
	NewVoveButton* adventureButton = nullptr;
	NewVoveButton* minigameButton = nullptr;
	NewVoveButton* puzzleButton = nullptr;
	NewVoveButton* optionsButton = nullptr;
	NewVoveButton* helpButton = nullptr;
	NewVoveButton* quitButton = nullptr;
	NewVoveButton* changeUserButton = nullptr;
	NewVoveButton* storeButton = nullptr;
	NewVoveButton* almanacButton = nullptr;
	NewVoveButton* zenGardenButton = nullptr;
	NewVoveButton* survivalButton = nullptr;
	NewVoveButton* ghoulmaskButton = nullptr;
	NewVoveButton* achievementButton = nullptr;
	GameSelectorOverlay* overlayWidget = nullptr;
	bool startingGame = false;
	int startingGameCounter = 0;
	bool minigamesLocked = false;
	bool puzzleLocked = false;
	bool survivalLocked = false;
	bool showStartButton = false;
	uint32_t trophyParticleID = 0;
	uint32_t selectorReanimID = 0;
	uint32_t cloudReanimID[GAME_SELECTOR_NUM_CLOUDS] = {};
	int cloudCounter[GAME_SELECTOR_NUM_CLOUDS] = {};
	uint32_t flowerReanimID[GAME_SELECTOR_NUM_FLOWERS] = {};
	uint32_t leafReanimID = 0;
	uint32_t handReanimID = 0;
	SelectorAnimState selectorState = SELECTOR_OPEN;
	int leafCounter = 0;
	int level = 1;
	bool loading = false;
	ToolTipWidget* toolTip = nullptr;
	bool hasTrophy = false;
	int slideCounter = 0;
	int startX = 0;
	int startY = 0;
	int destX = 0;
	int destY = 0;
	GhoulmaskWidget* ghoulmaskWidget = nullptr;
	AchievementsWidget* achievementsWidget = nullptr;

public:
	explicit GameSelector(VoveApp* theApp);
	GameSelector(const GameSelector&) = delete;
	GameSelector& operator=(const GameSelector&) = delete;
	~GameSelector() override;

	// The widget's virtual operations, in slot order.
	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	void OrderInManagerChanged() override;
	using Vorla::Widget::DrawOverlay;
	void DrawOverlay(Vorla::Graphics* g) override;
	void KeyChar(char theChar) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	using Vorla::Widget::MouseDown;
	void MouseDown(int x, int y, int theClickCount) override;

	// The button-listener side, in slot order.
	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void ButtonDownTick(int theId) override;
	void ButtonMouseEnter(int theId) override;
	void ButtonMouseLeave(int theId) override;
	void ButtonMouseMove(int theId, int theX, int theY) override;

	// Re-reads the current player: level, locks, trophy, buttons; with theShowLoading the
	// player's plants and zombies are preloaded behind a loading message.
	void SyncProfile(bool theShowLoading);
	// Shows, hides and tints the buttons and the picture's tracks for the current locks.
	void SyncButtons();
	void UpdateTooltip();
	void ClickedAdventure();
	// Starts a 75-update slide of the menu (with the avatar creator and the achievements list)
	// to (theX, theY); ignored while a slide runs.
	void SlideTo(int theX, int theY);
	void ShowGhoulmaskScreen();
	void ShowAchievementsScreen();
	void AddTrophySparkle();
	bool ShouldDoZenTuturialBeforeAdventure();
	// Moves the button to the picture track's current position plus the offset, truncated.
	void TrackButton(NewVoveButton* theButton, const char* theTrackName, float theOffsetX, float theOffsetY);
};
