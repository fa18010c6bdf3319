// The difficulty choice: the description table, drawing of the current row, and the next and
// back buttons. Enter, Space and Escape close it through the hub without going back.
#include "game/widget/DifficultyDialog.h"

#include "effects/TarvStringFile.h"
#include "framework/Color.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/widget/VoveDialog.h"

// Shows the game's current difficulty and lets the player step through the choices.
// app->mDifficulty is the one record of the choice: the next button changes it, and Draw reads it
// back as the row index into this table, so the rows must stay in the order of the difficulty
// values. The constructor makes both buttons, the destructor deletes them, and in between they
// join and leave the widget manager along with the dialog. Going back closes this dialog before
// the extra options are opened.
const DifficultyDescription gDifficultyDescriptions[NUM_DIFFICULTIES] = {
	{ 0, 255, 0, "Easy",
		{ "- All buffs from Normal", "- More extra starting sun and conveyor speed", "- Ravevez is slowed permanently",
			"- Ririras are slowed on spawn for 15 seconds" } },
	{ 255, 255, 0, "Normal",
		{ "- All buffs from Hard", "- Waves are stalled when Ravevez is present", "- Faster conveyor belts",
			"- Extra starting sun" } },
	{ 255, 0, 0, "Hard",
		{ "- 4x time before the first wave", "- Sunshrooms grow instantly", "- Level specific rebalancing", nullptr } },
	{ 150, 0, 0, "Unaltered", { "- No buffs", "- Untested, likely impossible", nullptr, nullptr } },
};

DifficultyDialog::DifficultyDialog(VoveApp* theApp, bool theFromMainMenu) :
	VoveDialog(theApp, VOVE_DIALOG_DIFFICULTY, true, "[DIFFICULTY_HEADER]", "", "", Vorla::DIALOG_MODE_NONE),
	app(theApp),
	fromMainMenu(theFromMainMenu)
{
	SetColor(Vorla::DIALOG_COLOR_BUTTON_TEXT, kDialogButtonTextColor);
	// The buttons are made before any sizing, because this class's Resize uses both pointers
	// without a null test.
	backButton = MakeButton(DifficultyDialog_Back, this, "[BACK]");
	nextButton = MakeButton(DifficultyDialog_Next, this, ">");
	VoveDialog::Resize(0, 0, 650, 500);
	nextButton->Resize(200, 355, 209, 46);
	backButton->Resize(200, 400, 209, 46);
}

DifficultyDialog::~DifficultyDialog()
{
	delete backButton;
	delete nextButton;
}

void DifficultyDialog::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::AddedToManager(theWidgetManager);
	AddWidget(backButton);
	AddWidget(nextButton);
}

void DifficultyDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::RemovedFromManager(theWidgetManager);
	RemoveWidget(backButton);
	RemoveWidget(nextButton);
}

void DifficultyDialog::Resize(int theX, int theY, int theWidth, int theHeight)
{
	VoveDialog::Resize(theX, theY, theWidth, theHeight);
	nextButton->Resize(200, 355, 209, 46);
	backButton->Resize(200, 400, 209, 46);
}

void DifficultyDialog::Draw(Vorla::Graphics* g)
{
	VoveDialog::Draw(g);
	const int aDifficulty = app->mDifficulty;
	// The value indexes the table, so one outside 0 to 3 leaves just the frame and the buttons.
	if (aDifficulty < 0 || aDifficulty >= NUM_DIFFICULTIES)
		return;
	const DifficultyDescription& aRow = gDifficultyDescriptions[aDifficulty];
	const Vorla::Color aColor(aRow.mRed, aRow.mGreen, aRow.mBlue, 255);
	TarvDrawString(g, aRow.mName, 314, 140, Vorla::FONT_DWARVENTARVCRAFT18, aColor, DrawStringJustification::Center);
	// The first null ends the list, so nulls must come after the texts. Lines sit 30 apart from y
	// 170: Hard has three, at 170, 200 and 230.
	for (int i = 0; i < 4 && aRow.mLines[i] != nullptr; i++)
		TarvDrawString(g, aRow.mLines[i], 40, 170 + 30 * i, Vorla::FONT_DWARVENTARVCRAFT18, aColor,
			DrawStringJustification::Left);
}

void DifficultyDialog::SliderVal(int, double)
{
}

void DifficultyDialog::ButtonPress(int)
{
	app->PlaySample(Vorla::SOUND_GRAVEBUTTON);
}

void DifficultyDialog::ButtonDepress(int theId)
{
	VoveDialog::ButtonDepress(theId);
	if (theId == DifficultyDialog_Back)
	{
		// Copied to locals because KillDialog may end this object's life, after which its fields
		// must not be read.
		VoveApp* anApp = app;
		const bool isFromMainMenu = fromMainMenu;
		anApp->KillDialog(VOVE_DIALOG_DIFFICULTY);
		anApp->DoExtraOptions(isFromMainMenu);
	}
	else if (theId == DifficultyDialog_Next)
	{
		// Stepping past the last value wraps round: 3 becomes 4, which is above Unaltered, so it
		// turns into Easy.
		app->mDifficulty++;
		if (app->mDifficulty > DIFFICULTY_UNALTERED)
			app->mDifficulty = DIFFICULTY_EASY;
	}
}

void DifficultyDialog::KeyDown(Vorla::KeyCode theKey)
{
	OptionDialogKeyDown(app, this, theKey);
}
