// The award screen: what a finished level gave, the notes before the credits and on help, and
// the newly earned achievements, which slide in first. Its buttons send the player on to the
// next level (through the almanac, the store or the zen garden on the way), the credits, a page
// of the challenge screen or the main menu.
#pragma once
#include "framework/Widget.h"

#include <cstdint>
#include <vector>

// The kinds of award screen.
enum AwardType : int32_t
{
	AWARD_TYPE_LEVEL = 0,
	AWARD_TYPE_CREDITS_NOTE = 1,
	AWARD_TYPE_HELP_NOTE = 2,
	AWARD_TYPE_ACHIEVEMENTS = 3,
};

class GameButton;
class VoveApp;

// One newly earned achievement sliding up from below the screen.
struct AwardAchievementRow
{
	int32_t achievement = 0;
	int32_t startUpdate = 0;
	int32_t endUpdate = 0;
	int32_t targetY = 0;
	int32_t startY = 0;
	int32_t currentY = 0;
};

class AwardScreen : public Vorla::Widget
{
public:
	GameButton* continueButton = nullptr;
	GameButton* mainMenuButton = nullptr;
	VoveApp* app = nullptr;
	int32_t fadeInCounter = 180;
	AwardType awardType = AWARD_TYPE_LEVEL;
	GameButton* achievementsContinueButton = nullptr;
	bool continueWasVisible = false;
	bool mainMenuWasVisible = false;
	int32_t achievementClock = 0;
	bool showingAchievements = false;
	std::vector<AwardAchievementRow> newAchievements;

	AwardScreen(VoveApp* theApp, AwardType theAwardType, bool theShowAchievements);
	~AwardScreen() override;
	AwardScreen(const AwardScreen&) = delete;
	AwardScreen& operator=(const AwardScreen&) = delete;

	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	using Vorla::Widget::MouseDown;
	using Vorla::Widget::MouseUp;
	void MouseDown(int x, int y, int theClickCount) override;
	void MouseUp(int x, int y, int theClickCount) override;
	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	using Vorla::Widget::Resize;

	void StartButtonPressed();
	void AchievementsContinuePressed();
	bool IsPaperNote();
	void DrawBottom(Vorla::Graphics* g, const char* theTitle, const std::string& theName,
		const std::string& theDescription);
	void DrawAwardSeed(Vorla::Graphics* g);
	void DrawAchievements(Vorla::Graphics* g);

private:
	// The current profile's adventure level, 0 without a profile.
	int Level();
	void GatherAchievementRows();
	void TrackNoteGroups();
	void MakeButtons();
	void SetContinueLabel();
	void DrawLevelAward(Vorla::Graphics* g);
	void DrawTrophy(Vorla::Graphics* g);
	void DrawNote(Vorla::Graphics* g, int theLevel);
	void GoToMainMenu();
	// Opens the store with Revid Zuzo's introduction at theLine and waits for it.
	void StoreThenNextLevel(int theLine);
};
