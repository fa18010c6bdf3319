// The difficulty choice: a game dialog frame that names the current difficulty, lists what it
// changes and steps to the next one; each step is stored at once. Its back button returns to the
// extra options in the form they were opened in.
#pragma once
#include "framework/SliderListener.h"
#include "game/VoveApp.h"
#include "game/widget/VoveDialog.h"

class VoveApp;
class VoveStoneButton;

class DifficultyDialog : public VoveDialog, public Vorla::SliderListener
{
public:
	enum
	{
		DifficultyDialog_Back = 1,
		DifficultyDialog_Next = 2,
	};

	VoveApp* app;
	VoveStoneButton* backButton = nullptr;
	VoveStoneButton* nextButton = nullptr;
	bool fromMainMenu;

	DifficultyDialog(VoveApp* theApp, bool theFromMainMenu);
	~DifficultyDialog() override;
	DifficultyDialog(const DifficultyDialog&) = delete;
	DifficultyDialog& operator=(const DifficultyDialog&) = delete;

	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Draw(Vorla::Graphics* g) override;
	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void SliderVal(int theId, double theVal) override;
	using VoveDialog::Resize;
};

// One difficulty as the dialog describes it: its colour, name and up to four lines.
struct DifficultyDescription
{
	int mRed;
	int mGreen;
	int mBlue;
	const char* mName;
	const char* mLines[4];
};

// Rows 0 Easy, 1 Normal, 2 Hard, 3 Unaltered; unused lines are null.
extern const DifficultyDescription gDifficultyDescriptions[NUM_DIFFICULTIES];
