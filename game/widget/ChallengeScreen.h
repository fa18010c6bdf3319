// The challenge screen: the grid of mode buttons of one page (survival, mini-games, limbo,
// puzzles), which modes are locked and how they open, the lock-break animation on a newly
// opened mode, tool tips over locked buttons, the hidden limbo page and the start of a mode.
#pragma once
#include "framework/ButtonListener.h"
#include "framework/Widget.h"
#include "game/VoveApp.h"

#include <cstdint>

namespace Vorla
{
class ButtonWidget;
class Graphics;
class WidgetManager;
} // namespace Vorla

class NewVoveButton;
class ToolTipWidget;

// The lock-break animation's state.
enum UnlockState : int32_t
{
	UNLOCK_STATE_OFF = 0,
	UNLOCK_STATE_SHAKING = 1,
	UNLOCK_STATE_OPENING = 2,
};

class ChallengeScreen : public Vorla::Widget, public Vorla::ButtonListener
{
public:
	static constexpr int BACK_BUTTON_ID = 100;
	static constexpr int FIRST_CHALLENGE_BUTTON_ID = 200;
	static constexpr int FIRST_PAGE_BUTTON_ID = 300;
	static constexpr int NUM_PAGE_BUTTONS = MAX_CHALLENGE_PAGES;

	NewVoveButton* backButton = nullptr;
	// Button p shows page p.
	Vorla::ButtonWidget* pageButtons[NUM_PAGE_BUTTONS] = {};
	// Button i starts the mode of row i of the challenge table (mode i + 1).
	Vorla::ButtonWidget* challengeButtons[NUM_CHALLENGE_MODES] = {};
	VoveApp* app = nullptr;
	// Drawn by the screen itself.
	ToolTipWidget* toolTip = nullptr;
	// The page shown.
	ChallengePage pageIndex = CHALLENGE_PAGE_SURVIVAL;
	UnlockState unlockState = UNLOCK_STATE_OFF;
	// Updates left in the current unlock state.
	int32_t unlockCountdown = 0;
	// The row whose lock breaks, -1 for none.
	int32_t unlockChallengeIndex = -1;
	float lockShakeX = 0.0f;
	float lockShakeY = 0.0f;
	// Set by five quick clicks on empty space.
	bool limboPageRevealed = false;
	int32_t rapidClickCount = 0;
	// The application's update counter at the last click of the quick series.
	int32_t lastClickUpdate = 0;

	ChallengeScreen(VoveApp* theApp, ChallengePage thePage);
	~ChallengeScreen() override;
	ChallengeScreen(const ChallengeScreen&) = delete;
	ChallengeScreen& operator=(const ChallengeScreen&) = delete;

	// The widget's virtual operations.
	// Adds the back button, the page buttons and the challenge buttons, in that order.
	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	// Escape acts as the back button.
	void KeyDown(Vorla::KeyCode theKey) override;
	using Vorla::Widget::MouseDown;
	// A click outside the buttons; five quick ones reveal the limbo page's button.
	void MouseDown(int x, int y, int theClickCount) override;

	// The button-listener side, in slot order.
	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void ButtonDownTick(int theId) override;
	void ButtonMouseEnter(int theId) override;
	void ButtonMouseLeave(int theId) override;
	void ButtonMouseMove(int theId, int theX, int theY) override;

	// How many more beaten challenges open row theIndex; 0: open.
	int MoreTrophiesNeeded(int theIndex);
	// MoreTrophiesNeeded, except 1 for an endless survival row the tenth survival trophy will
	// soon open; what drawing and tool tips go by.
	int AccomplishmentsNeeded(int theIndex);
	// Starts the lock-break animation on the last open row of thePage (of the I, Ririra series
	// on the puzzle page with theIRiriraSeries); row 0 when none is open.
	void SetUnlockChallengeIndex(ChallengePage thePage, bool theIRiriraSeries);
	// Shows the current page's challenge buttons and marks the current page's button.
	void UpdateButtons();
	void UpdateToolTip();
	void DrawButton(Vorla::Graphics* g, int theIndex);
	// Page buttons 1 and 2 show in the game's debug mode on the mini-game and limbo pages.
	bool ShowPageButtons();
	static bool IsScaryPotterLevel(GameMode theGameMode);
	static bool IsIRiriraLevel(GameMode theGameMode);

private:
	// The mode of the presentation while its scene runs: its screen is drawn, never updated.
	bool InPresentation();
	void MakeBackButton();
	void MakePageButtons();
	void MakeChallengeButtons();
	void StartPendingUnlock();
	// The tool tip's text for a locked button, null for none.
	const char* ToolTipText(int theIndex);
	void DrawName(Vorla::Graphics* g, int theIndex, int x, int y, const Vorla::Color& theColor);
	void DrawDecoration(Vorla::Graphics* g, int theIndex, int x, int y);
};
