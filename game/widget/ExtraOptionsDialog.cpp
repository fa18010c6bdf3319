// The extra options: each box switches its setting at once; the back and difficulty buttons
// swap this dialog for the options or the difficulty choice.
#include "game/widget/ExtraOptionsDialog.h"

#include "effects/TarvStringFile.h"
#include "framework/Checkbox.h"
#include "framework/Graphics.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/VoveDialog.h"
#include "game/widget/NewOptionsDialog.h"

namespace
{

// What the money button gives, in units of ten coins; the profile caps the total.
constexpr int kMoneyGift = 99999;

} // namespace

// Makes the six child widgets but gives them no positions; those come from Resize, which has to
// run before the dialog is shown properly.
ExtraOptionsDialog::ExtraOptionsDialog(VoveApp* theApp, bool theFromMainMenu) :
	Vorla::Dialog(nullptr, nullptr, VOVE_DIALOG_EXTRA_OPTIONS, true, "Options", "", "", Vorla::DIALOG_MODE_NONE),
	app(theApp),
	fromMainMenu(theFromMainMenu)
{
	SetColor(Vorla::DIALOG_COLOR_BUTTON_TEXT, kDialogButtonTextColor);
	// Each box starts from the app's present value, so that box and setting agree from the outset.
	// The debug box follows mDebugKeysEnabled, not debugMode.
	debugModeBox = MakeNewCheckbox(ExtraOptionsDialog_Debug, this, app->mDebugKeysEnabled);
	autoCollectBox = MakeNewCheckbox(ExtraOptionsDialog_AutoCollect, this, app->mAutoCollect);
	healthbarBox = MakeNewCheckbox(ExtraOptionsDialog_Healthbar, this, app->mHealthbarEnabled);
	backButton = MakeOptionsBackButton(ExtraOptionsDialog_Back, this, "[BACK]");
	moneyButton = MakeButton(ExtraOptionsDialog_Money, this, "[MONEY_BUTTON]");
	difficultyButton = MakeButton(ExtraOptionsDialog_Difficulty, this, "[DIFFICULTY_BUTTON]");
}

ExtraOptionsDialog::~ExtraOptionsDialog()
{
	// The dialog owns its children. A new child needs an entry here, in AddedToManager, in
	// RemovedFromManager and in Resize.
	delete debugModeBox;
	delete autoCollectBox;
	delete healthbarBox;
	delete backButton;
	delete difficultyButton;
	delete moneyButton;
}

void ExtraOptionsDialog::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Dialog::AddedToManager(theWidgetManager);
	AddWidget(backButton);
	AddWidget(debugModeBox);
	AddWidget(autoCollectBox);
	AddWidget(healthbarBox);
	AddWidget(difficultyButton);
	AddWidget(moneyButton);
}

void ExtraOptionsDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Dialog::RemovedFromManager(theWidgetManager);
	RemoveWidget(backButton);
	RemoveWidget(debugModeBox);
	RemoveWidget(autoCollectBox);
	RemoveWidget(healthbarBox);
	RemoveWidget(difficultyButton);
	RemoveWidget(moneyButton);
}

void ExtraOptionsDialog::Resize(int theX, int theY, int theWidth, int theHeight)
{
	Vorla::Dialog::Resize(theX, theY, theWidth, theHeight);
	// The column is a chain: each row reads the position just given to the one above, so the order
	// of these calls matters. With a step of 45 the rows land at y 136, 181, 226, 271 and 316. The
	// back button stands apart and keeps the size it was made with.
	debugModeBox->Resize(100, 136, 135, 40);
	autoCollectBox->Resize(debugModeBox->mX, debugModeBox->mY + 45, 135, 40);
	healthbarBox->Resize(autoCollectBox->mX, autoCollectBox->mY + 45, 135, 40);
	difficultyButton->Resize(107, healthbarBox->mY + 45, 209, 46);
	moneyButton->Resize(difficultyButton->mX, difficultyButton->mY + 45, 209, 46);
	backButton->Resize(30, 381, backButton->mWidth, backButton->mHeight);
}

void ExtraOptionsDialog::Draw(Vorla::Graphics* g)
{
	// The background image takes the place of the base class's drawing, which is not called, so
	// the "Options" header passed to the constructor is not drawn from here.
	g->DrawImage(Vorla::IMAGE_OPTIONS_MENUBACK, 0, 0);
	const double aScale = app->GetDouble("OPTION_DLG_LABEL_FONT_SCALE", 1.0);
	struct Label
	{
		const char* mKey;
		const char* mDefault;
		Vorla::Checkbox* mBox;
		int mDY;
	};
	// Both lines of the auto-collect label look up one key, each with its own default.
	const Label aLabels[] = {
		{ "OPTIONS_DEBUG", "Debug Mode", debugModeBox, 25 },
		{ "OPTIONS_AUTOCOLLECTION", "Sun & Coin Auto", autoCollectBox, 15 },
		{ "OPTIONS_AUTOCOLLECTION", "Collection", autoCollectBox, 35 },
		{ "OPTIONS_HEALTHBAR", "Healthbars", healthbarBox, 25 },
	};
	// Labels hang on their boxes and move with them. For boxes at x 100 the text starts at 145;
	// the two auto-collect lines, for a box at y 181, go to 196 and 216.
	for (const Label& aLabel : aLabels)
		DrawOptionsLabel(g, app->GetString(aLabel.mKey, aLabel.mDefault), aLabel.mBox->mX + 45,
			aLabel.mBox->mY + aLabel.mDY, aScale, DrawStringJustification::Left);
}

void ExtraOptionsDialog::SliderVal(int, double)
{
}

void ExtraOptionsDialog::CheckboxChecked(int theId, bool)
{
	// The new box state is ignored and the setting is flipped instead. This matches the box
	// because both started equal and each click turns both over once.
	switch (theId)
	{
	case ExtraOptionsDialog_Debug:
		// NOTE: toggled, not set from the box, so two flags that differ keep differing.
		app->mDebugKeysEnabled = !app->mDebugKeysEnabled;
		app->debugMode = !app->debugMode;
		break;
	case ExtraOptionsDialog_AutoCollect:
		app->mAutoCollect = !app->mAutoCollect;
		break;
	case ExtraOptionsDialog_Healthbar:
		app->mHealthbarEnabled = !app->mHealthbarEnabled;
		break;
	default:
		break;
	}
}

void ExtraOptionsDialog::ButtonPress(int)
{
	app->PlaySample(Vorla::SOUND_GRAVEBUTTON);
}

void ExtraOptionsDialog::ButtonDepress(int theId)
{
	Vorla::Dialog::ButtonDepress(theId);
	// Copied before the switch because KillDialog may destroy this dialog, and the calls after it
	// still need both values.
	VoveApp* anApp = app;
	const bool isFromMainMenu = fromMainMenu;
	switch (theId)
	{
	case ExtraOptionsDialog_Back:
		// This dialog is closed first, so the next one opens in its place and not on top of it.
		anApp->KillDialog(VOVE_DIALOG_EXTRA_OPTIONS);
		anApp->DoNewOptions(isFromMainMenu);
		break;
	case ExtraOptionsDialog_Difficulty:
		anApp->KillDialog(VOVE_DIALOG_EXTRA_OPTIONS);
		anApp->DoDifficultyDialog(isFromMainMenu);
		break;
	case ExtraOptionsDialog_Money:
		// Without a player profile the button does nothing. Otherwise each click gives the gift
		// again, 99999 units or 999,990 coins, and the dialog stays open.
		if (anApp->playerInfo != nullptr)
			anApp->playerInfo->AddCoins(kMoneyGift);
		break;
	default:
		break;
	}
}

void ExtraOptionsDialog::KeyDown(Vorla::KeyCode theKey)
{
	// The same shared key handler serves the difficulty dialog, so a change to it affects both.
	OptionDialogKeyDown(app, this, theKey);
}
