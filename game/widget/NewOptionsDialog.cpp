// The options dialog: which controls show depend on where it was opened (main menu or play, the
// mode, the scene); volumes apply at once, the screen boxes only when the hub closes the dialog.
#include "game/widget/NewOptionsDialog.h"

#include "effects/TarvFoley.h"
#include "effects/TarvStringFile.h"
#include "framework/Checkbox.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Slider.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/GameButton.h"
#include "game/widget/VoveDialog.h"

#include <algorithm>

namespace
{

// The sound slider's right end stands for this sound volume.
constexpr double kSfxSliderRange = 0.65;

const Vorla::Color kLabelColor(107, 109, 145, 255);

// False whenever there is no board or no cut scene, so callers need no null checks of their own.
// It decides both whether restart is offered during an intro and whether leaving asks first.
bool IsSurvivalRepick(VoveApp* theApp)
{
	return theApp->board != nullptr && theApp->board->cutScene != nullptr && theApp->board->cutScene->IsSurvivalRepick();
}

} // namespace

// The green back button of the options and extra options, labelled theLabel.
NewVoveButton* MakeOptionsBackButton(int theId, Vorla::ButtonListener* theListener, const std::string& theLabel)
{
	NewVoveButton* aButton = MakeNewButton(theId, theListener, theLabel, nullptr,
		Vorla::IMAGE_OPTIONS_BACKTOGAMEBUTTON0, Vorla::IMAGE_OPTIONS_BACKTOGAMEBUTTON0,
		Vorla::IMAGE_OPTIONS_BACKTOGAMEBUTTON2);
	aButton->mTextOffsetX = 0;
	aButton->mTextOffsetY = 0;
	aButton->mTranslateX = -2;
	aButton->mTranslateY = -5;
	aButton->textDownOffsetX = 0;
	aButton->textDownOffsetY = 1;
	aButton->SetFont(Vorla::FONT_DWARVENTARVCRAFT36GREENINSET);
	aButton->overFont = Vorla::FONT_DWARVENTARVCRAFT36BRIGHTGREENINSET;
	aButton->SetColor(0, Vorla::Color::White);
	aButton->SetColor(1, Vorla::Color::White);
	return aButton;
}

// Draws one label in the options font and colour, scaled by theScale about its anchor point.
void DrawOptionsLabel(Vorla::Graphics* g, const std::string& theText, int x, int y, double theScale,
	DrawStringJustification theJustification)
{
	// The scale stays set on the graphics object, so it has to be put back to 1 or it would carry
	// over into whatever is drawn next.
	const bool isScaled = theScale != 1.0;
	if (isScaled)
		g->SetScale(static_cast<float>(theScale), static_cast<float>(theScale), static_cast<float>(x),
			static_cast<float>(y));
	TarvDrawString(g, theText, x, y, Vorla::FONT_DWARVENTARVCRAFT18, kLabelColor, theJustification);
	if (isScaled)
		g->SetScale(1.0f, 1.0f, 0.0f, 0.0f);
}

NewOptionsDialog::NewOptionsDialog(VoveApp* theApp, bool theFromMainMenu) :
	Vorla::Dialog(nullptr, nullptr, VOVE_DIALOG_NEW_OPTIONS, true, "Options", "", "", Vorla::DIALOG_MODE_NONE),
	app(theApp),
	fromMainMenu(theFromMainMenu)
{
	SetColor(Vorla::DIALOG_COLOR_BUTTON_TEXT, kDialogButtonTextColor);

	almanacButton = MakeButton(NewOptionsDialog_Almanac, this, "[VIEW_ALMANAC_BUTTON]");
	restartButton = MakeButton(NewOptionsDialog_Restart, this, "[RESTART_LEVEL]");
	backToMainButton = MakeButton(NewOptionsDialog_MainMenu, this, "[MAIN_MENU_BUTTON]");
	extraOptionsButton = MakeButton(NewOptionsDialog_ExtraOptions, this,
		fromMainMenu ? "[EXTRA_OPTIONS]" : "[EXTRA_OPTIONS_INGAME]");
	// This is the label for play; ApplyVisibility replaces it with the OK text when the dialog
	// comes from the main menu.
	backToGameButton = MakeOptionsBackButton(NewOptionsDialog_BackToGame, this, "[BACK_TO_GAME]");

	musicVolumeSlider = new Vorla::Slider(Vorla::IMAGE_OPTIONS_SLIDERSLOT, Vorla::IMAGE_OPTIONS_SLIDERKNOB2,
		NewOptionsDialog_MusicVolume, this);
	// The stored volume is limited to the slider's 0 to 1 before the knob is placed.
	musicVolumeSlider->SetValue(std::clamp(app->GetMusicVolume(), 0.0, 1.0));
	sfxVolumeSlider = new Vorla::Slider(Vorla::IMAGE_OPTIONS_SLIDERSLOT, Vorla::IMAGE_OPTIONS_SLIDERKNOB2,
		NewOptionsDialog_SoundVolume, this);
	// The inverse of the scaling in SliderVal: a sound volume of 0.325 puts the knob at 0.325 /
	// 0.65 = 0.5, and moving it back there stores 0.325 again.
	sfxVolumeSlider->SetValue(app->GetSfxVolume() / kSfxSliderRange);

	// The application stores windowed mode while the box shows full screen, hence the negation.
	fullscreenCheckbox = MakeNewCheckbox(NewOptionsDialog_Fullscreen, this, !app->mIsWindowed);
	hardwareAccelerationCheckbox = MakeNewCheckbox(NewOptionsDialog_HardwareAcceleration, this, app->Is3DAccelerated());

	// Must come after all the buttons are made, since it uses them without null checks.
	ApplyVisibility();
}

// Works only by hiding and relabelling: nothing here makes a control visible again, so it suits
// freshly made controls, not a repeated call after the mode or scene has changed. The tests add
// up, and one reason is enough to hide a button.
void NewOptionsDialog::ApplyVisibility()
{
	if (fromMainMenu)
	{
		restartButton->SetVisible(false);
		backToGameButton->SetLabel("[DIALOG_BUTTON_OK]");
		// From the main menu this button leads to the credits, so it appears only once the
		// adventure is finished. MainMenuPressed chooses its action by fromMainMenu alone and
		// relies on the button being hidden otherwise.
		if (app->HasFinishedAdventure())
			backToMainButton->SetLabel("[CREDITS]");
		else
			backToMainButton->SetVisible(false);
	}

	const GameMode aMode = app->gameMode;
	if (aMode == GAME_MODE_ICE_LEVEL || IsGardenMode(aMode))
		restartButton->SetVisible(false);
	// During a level intro restart is hidden, except while a survival game is choosing seeds
	// again. The almanac below has no such exception and stays hidden in every intro.
	const bool inIntro = app->gameScene == APP_SCENE_LEVEL_INTRO;
	if (inIntro && !IsSurvivalRepick(app))
		restartButton->SetVisible(false);

	if (!app->CanShowAlmanac() || inIntro || IsGardenMode(aMode) || fromMainMenu)
		almanacButton->SetVisible(false);
}

// All nine controls are made in the constructor whatever ends up visible, so all nine are deleted
// here, including the hidden ones.
NewOptionsDialog::~NewOptionsDialog()
{
	delete musicVolumeSlider;
	delete sfxVolumeSlider;
	delete fullscreenCheckbox;
	delete hardwareAccelerationCheckbox;
	delete almanacButton;
	delete backToMainButton;
	delete restartButton;
	delete extraOptionsButton;
	delete backToGameButton;
}

// Hidden controls are added too; their visibility flag alone keeps them off the screen. A new
// control needs an entry here, in RemovedFromManager and in the destructor.
void NewOptionsDialog::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Dialog::AddedToManager(theWidgetManager);
	AddWidget(almanacButton);
	AddWidget(restartButton);
	AddWidget(backToMainButton);
	AddWidget(musicVolumeSlider);
	AddWidget(sfxVolumeSlider);
	AddWidget(hardwareAccelerationCheckbox);
	AddWidget(fullscreenCheckbox);
	AddWidget(backToGameButton);
	AddWidget(extraOptionsButton);
}

// Only detaches the controls. They stay allocated until the destructor, so the pointers remain
// valid after removal.
void NewOptionsDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Dialog::RemovedFromManager(theWidgetManager);
	RemoveWidget(almanacButton);
	RemoveWidget(restartButton);
	RemoveWidget(backToMainButton);
	RemoveWidget(musicVolumeSlider);
	RemoveWidget(sfxVolumeSlider);
	RemoveWidget(hardwareAccelerationCheckbox);
	RemoveWidget(fullscreenCheckbox);
	RemoveWidget(backToGameButton);
	RemoveWidget(extraOptionsButton);
}

void NewOptionsDialog::Resize(int theX, int theY, int theWidth, int theHeight)
{
	Vorla::Dialog::Resize(theX, theY, theWidth, theHeight);

	// From the main menu the rows stand further apart: the shift grows by 5 per row, so the four
	// controls move down by 5, 10, 15 and 20. The label heights in Draw differ by the same amounts
	// (140 to 145, up to 229 to 249), so change both together.
	const int aMenuShift = fromMainMenu ? 5 : 0;
	musicVolumeSlider->Resize(199, 116 + aMenuShift, 135, 40);
	sfxVolumeSlider->Resize(199, 143 + 2 * aMenuShift, 135, 40);
	hardwareAccelerationCheckbox->Resize(283, 175 + 3 * aMenuShift, 46, 45);
	fullscreenCheckbox->Resize(284, 206 + 4 * aMenuShift, 46, 45);

	// The three buttons hang from one another in steps of 43: in ordinary play their tops are 241,
	// 284 and 327. In a garden mode the almanac and restart are hidden, and starting at 284 moves
	// the main menu button down to 370.
	const int anAlmanacY = IsGardenMode(app->gameMode) ? 241 + 43 : 241;
	almanacButton->Resize(107, anAlmanacY, 209, 46);
	restartButton->Resize(almanacButton->mX, almanacButton->mY + 43, 209, 46);
	backToMainButton->Resize(restartButton->mX, restartButton->mY + 43, 209, 46);
	// Only the position is set; the button keeps the size it already has.
	backToGameButton->Resize(30, 381, backToGameButton->mWidth, backToGameButton->mHeight);
	if (fromMainMenu)
		extraOptionsButton->Resize(107, 320, 209, 46);
	else
		extraOptionsButton->Resize(360, 327, 66, 46);
}

void NewOptionsDialog::Draw(Vorla::Graphics* g)
{
	// The base Draw is not called, so the background image stands in for the usual dialog frame,
	// and the header given to the constructor is not painted here.
	g->DrawImage(Vorla::IMAGE_OPTIONS_MENUBACK, 0, 0);

	// Offsets and scale are looked up by name on each draw, with the given numbers as defaults.
	// Labels are right-justified, so these are their right ends: 186 lies 13 pixels left of the
	// sliders at 199, and 274 lies just left of the boxes at 283 and 284.
	const int aSliderX = app->GetInteger("OPTION_DLG_SLIDER_LABELS_OFFSET_X", 186);
	const int aBoxX = app->GetInteger("OPTION_DLG_CHECKBOX_LABELS_OFFSET_X", 274);
	const double aScale = app->GetDouble("OPTION_DLG_LABEL_FONT_SCALE", 1.0);
	struct Label
	{
		const char* mKey;
		const char* mDefault;
		int mX;
		int mPlayY;
		int mMenuY;
	};
	const Label aLabels[] = {
		{ "OPTIONS_MUSIC_LABEL", "Music", aSliderX, 140, 145 },
		{ "OPTIONS_SOUNDFX", "Sound FX", aSliderX, 167, 177 },
		{ "OPTIONS_3D_ACCELERATION", "3D Acceleration", aBoxX, 197, 212 },
		{ "OPTIONS_FULL_SCREEN", "Full Screen", aBoxX, 229, 249 },
	};
	for (const Label& aLabel : aLabels)
		DrawOptionsLabel(g, app->GetString(aLabel.mKey, aLabel.mDefault), aLabel.mX,
			fromMainMenu ? aLabel.mMenuY : aLabel.mPlayY, aScale, DrawStringJustification::Right);
}

// Both volumes take effect while the knob moves, and after either change the foley is told to hook
// up its sounds again, if there is one.
void NewOptionsDialog::SliderVal(int theId, double theVal)
{
	if (theId == NewOptionsDialog_MusicVolume)
	{
		app->SetMusicVolume(theVal);
		if (app->foley != nullptr)
			app->foley->RehookupSoundWithMusicVolume();
	}
	else if (theId == NewOptionsDialog_SoundVolume)
	{
		// The slider's 0 to 1 is mapped to 0 to 0.65, so the middle stores 0.325.
		app->SetSfxVolume(theVal * kSfxSliderRange);
		if (app->foley != nullptr)
			app->foley->RehookupSoundWithMusicVolume();
		// The sample click waits until the knob is no longer dragged, so a drag does not set off a
		// stream of clicks. It comes after the volume is stored, so that it lets the player hear
		// the new setting.
		if (!sfxVolumeSlider->mDragging)
			app->PlaySample(Vorla::SOUND_BUTTONCLICK);
	}
}

void NewOptionsDialog::CheckboxChecked(int theId, bool checked)
{
	// Only clearing the box while full screen is forced is refused: a message explains why and the
	// box is ticked again. Any other change of this box does nothing yet.
	if (theId == NewOptionsDialog_Fullscreen && !checked && app->mForceFullscreen)
	{
		app->DoDialog(VOVE_DIALOG_NO_WINDOWED_MODE, true, app->GetString("NO_WINDOWED_MODE", "No Windowed Mode"),
			app->GetString("INVALID_WINDOWS_MODE",
				"Windowed mode is only available if your desktop was running in either\n16 bit or 32 bit color "
				"mode when you started the game.\n\nIf you'd like to run in Windowed mode then you need to quit "
				"the game and switch your desktop to 16 or 32 bit color mode."),
			"[DIALOG_BUTTON_OK]", Vorla::DIALOG_MODE_FOOTER);
		fullscreenCheckbox->SetChecked(true, false);
	}
	else if (theId == NewOptionsDialog_HardwareAcceleration && checked)
	{
		// An unsupported card loses the tick before the message opens. A card that is merely not
		// recommended gets a warning and keeps it.
		if (!app->Is3DAccelerationSupported())
		{
			hardwareAccelerationCheckbox->SetChecked(false, false);
			app->DoDialog(VOVE_DIALOG_HARDWARE_ACCELERATION, true, app->GetString("NOT_SUPPORTED", "Not Supported"),
				app->GetString("HARDWARE_ACCELERATION_NOT_SUPPORTED",
					"Hardware Acceleration cannot be enabled on this computer.\n\nYour video card does not\nmeet the "
					"minimum requirements\nfor this game."),
				"[DIALOG_BUTTON_OK]", Vorla::DIALOG_MODE_FOOTER);
		}
		else if (!app->Is3DAccelerationRecommended())
		{
			app->DoDialog(VOVE_DIALOG_HARDWARE_ACCELERATION, true, app->GetString("DIALOG_WARNING", "Warning"),
				app->GetString("SLOW_PERFORMANCE",
					"Your video card may not fully support this feature.\n\nIf you experience slower performance, "
					"please disable Hardware Acceleration."),
				"[DIALOG_BUTTON_OK]", Vorla::DIALOG_MODE_FOOTER);
		}
	}
}

void NewOptionsDialog::ButtonPress(int)
{
	app->PlaySample(Vorla::SOUND_GRAVEBUTTON);
}

void NewOptionsDialog::ButtonDepress(int theId)
{
	Vorla::Dialog::ButtonDepress(theId);
	switch (theId)
	{
	case NewOptionsDialog_Almanac:
	{
		app->DoAlmanacDialog(static_cast<SeedType>(-1), static_cast<RiriraType>(-1));
		// The almanac is looked up by its id and waited for only if it is really there. Nothing
		// after the wait touches this dialog.
		Vorla::Dialog* anAlmanac = app->GetDialog(VOVE_DIALOG_ALMANAC);
		if (anAlmanac != nullptr)
			anAlmanac->WaitForResult(true);
		break;
	}
	case NewOptionsDialog_MainMenu:
		MainMenuPressed();
		break;
	case NewOptionsDialog_Restart:
		RestartPressed();
		break;
	case NewOptionsDialog_ExtraOptions:
	{
		// The application pointer is copied first because the last call closes this dialog;
		// fromMainMenu is likewise read before that.
		VoveApp* anApp = app;
		anApp->DoExtraOptions(fromMainMenu);
		anApp->KillNewOptionsDialog();
		break;
	}
	// The back button has no case of its own: its id goes to the base call above, which gets every
	// id first.
	default:
		break;
	}
}

void NewOptionsDialog::MainMenuPressed()
{
	// Copied to a local because the dialog is closed before the last calls, after which its
	// members must not be read.
	VoveApp* anApp = app;
	if (fromMainMenu)
	{
		anApp->KillNewOptionsDialog();
		anApp->KillGameSelector();
		anApp->ShowAwardScreen(AWARD_TYPE_CREDITS_NOTE, false);
	}
	else if (anApp->board != nullptr)
	{
		// Leaving asks first if the game needs saving or survival is choosing seeds again.
		// Otherwise the outcome is recorded before the board is left. In play without a board
		// nothing happens.
		if (anApp->board->NeedSaveGame() || IsSurvivalRepick(anApp))
			anApp->DoConfirmBackToMain();
		else
		{
			anApp->boardOutcome = BOARD_OUTCOME_QUIT_TO_MENU;
			anApp->DoBackToMain();
		}
	}
}

void NewOptionsDialog::RestartPressed()
{
	// After the question this dialog may be gone, so everything below goes through locals. The
	// later comparison with this uses only the address and reads no member.
	VoveApp* anApp = app;
	Board* aBoard = anApp->board;
	if (aBoard == nullptr)
		return;

	// The level texts are the default. The mode tests run in order and the first match replaces
	// them.
	const char* aHeader = "[RESTART_LEVEL_HEADER]";
	const char* aBody = "[RESTART_LEVEL_BODY]";
	if (anApp->IsPuzzleMode())
	{
		aHeader = "[RESTART_PUZZLE_HEADER]";
		aBody = "[RESTART_PUZZLE_BODY]";
	}
	else if (anApp->IsChallengeMode())
	{
		aHeader = "[RESTART_CHALLENGE_HEADER]";
		aBody = "[RESTART_CHALLENGE_BODY]";
	}
	else if (anApp->IsSurvivalMode())
	{
		aHeader = "[RESTART_SURVIVAL_HEADER]";
		aBody = "[RESTART_SURVIVAL_BODY]";
	}
	// Held in a named string so that the c_str pointer stays valid for as long as the question is
	// open.
	const std::string aYes = anApp->GetString("RESTART_LABEL", "RESTART");
	const int aResult = anApp->VoveMessageBox(VOVE_DIALOG_RESTART, aHeader, aBody, aYes.c_str(),
		"[DIALOG_BUTTON_CANCEL]", Vorla::DIALOG_MODE_YES_NO);

	// NOTE: the nested loop of the question may have removed the board or this dialog; only
	// act on a yes while both are still the ones it was asked for.
	if (aResult != Vorla::DIALOG_BUTTON_YES || anApp->board != aBoard ||
		anApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS) != this)
		return;
	if (anApp->music != nullptr)
		anApp->music->StopAllMusic();
	if (anApp->foley != nullptr)
		anApp->foley->CancelPausedFoley();
	anApp->KillNewOptionsDialog();
	anApp->boardOutcome = BOARD_OUTCOME_RESTARTED;
	// Copied from the old board before PreNewGame starts the same mode again, as the value has to
	// outlive that board.
	anApp->killedRiriraBeforeRestart = aBoard->killedYeti;
	anApp->PreNewGame(anApp->gameMode, false);
}

void NewOptionsDialog::KeyDown(Vorla::KeyCode theKey)
{
	// Keys go to the shared option dialog handler; the base KeyDown is not called.
	OptionDialogKeyDown(app, this, theKey);
}
