// The options dialog on an application that was never initialised: which buttons show where it
// was opened, the layout and labels, the volume sliders, the screen boxes, and what its buttons
// and keys start.
#include "game/widget/NewOptionsDialog.h"

#include "effects/TarvStringFile.h"
#include "framework/Checkbox.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/Slider.h"
#include "game/Board.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/ExtraOptionsDialog.h"
#include "game/widget/GameButton.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/widget/OptionDialogsTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

// Tests reach a dialog in two ways. A local NewOptionsDialog built on the application is enough to
// look at controls, labels and handlers. OpenOptions goes through DoNewOptions instead, so the
// application can find the dialog by its id; tests about closing, replacing, focus or the restart
// question need that.
class NewOptionsDialogTest : public OptionDialogsTest
{
protected:
	NewOptionsDialog& OpenOptions(bool theFromMainMenu)
	{
		A().DoNewOptions(theFromMainMenu);
		NewOptionsDialog* aDialog = Open<NewOptionsDialog>(VOVE_DIALOG_NEW_OPTIONS);
		// EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
		// be used in a function that returns a reference.
		EXPECT_NE(aDialog, nullptr);
		return *aDialog;
	}
};

TEST_F(NewOptionsDialogTest, ButtonsShowByWhereTheDialogWasOpened)
{
	// Neighbouring rows change one condition at a time. Level 14 instead of 20 hides only the
	// almanac, mode 42 hides only restart, and modes 43 and 50 hide both. The level intro hides
	// both as well, even with mode 0 and level 20. From the menu, a finished adventure reveals the
	// main menu button under its credits label.
	const struct
	{
		const char* mName;
		bool mFromMainMenu;
		unsigned mFinished;
		int mLevel;
		int mMode;
		AppScene mScene;
		bool mAlmanac, mRestart, mMainMenu;
		const char* mMainMenuLabel;
		const char* mBackLabel;
		const char* mExtraLabel;
	} kCases[] = {
		{ "menu before finishing", true, 0, 20, 0, APP_SCENE_GAME_SELECTOR, false, false, false, "[MAIN_MENU_BUTTON]",
			"[DIALOG_BUTTON_OK]", "[EXTRA_OPTIONS]" },
		{ "menu once finished", true, 1, 20, 0, APP_SCENE_GAME_SELECTOR, false, false, true, "[CREDITS]",
			"[DIALOG_BUTTON_OK]", "[EXTRA_OPTIONS]" },
		{ "in play", false, 0, 20, 0, APP_SCENE_PLAYING, true, true, true, "[MAIN_MENU_BUTTON]", "[BACK_TO_GAME]",
			"[EXTRA_OPTIONS_INGAME]" },
		{ "in play before the almanac", false, 0, 14, 0, APP_SCENE_PLAYING, false, true, true, "[MAIN_MENU_BUTTON]",
			"[BACK_TO_GAME]", "[EXTRA_OPTIONS_INGAME]" },
		{ "ice level", false, 0, 20, 42, APP_SCENE_PLAYING, true, false, true, "[MAIN_MENU_BUTTON]", "[BACK_TO_GAME]",
			"[EXTRA_OPTIONS_INGAME]" },
		{ "zen garden", false, 0, 20, 43, APP_SCENE_PLAYING, false, false, true, "[MAIN_MENU_BUTTON]",
			"[BACK_TO_GAME]", "[EXTRA_OPTIONS_INGAME]" },
		{ "tree of wisdom", false, 0, 20, 50, APP_SCENE_PLAYING, false, false, true, "[MAIN_MENU_BUTTON]",
			"[BACK_TO_GAME]", "[EXTRA_OPTIONS_INGAME]" },
		{ "level intro", false, 0, 20, 0, APP_SCENE_LEVEL_INTRO, false, false, true, "[MAIN_MENU_BUTTON]",
			"[BACK_TO_GAME]", "[EXTRA_OPTIONS_INGAME]" },
	};
	PlayerInfo& aPlayer = Player();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aPlayer.finishedAdventure = aCase.mFinished;
		aPlayer.level = aCase.mLevel;
		Mode(aCase.mMode);
		A().gameScene = aCase.mScene;
		// The player, mode and scene have to be set before this line: visibility and labels are
		// read straight after construction, with no update or draw in between.
		NewOptionsDialog aDialog(mApp.get(), aCase.mFromMainMenu);
		EXPECT_EQ(aDialog.almanacButton->mVisible, aCase.mAlmanac);
		EXPECT_EQ(aDialog.restartButton->mVisible, aCase.mRestart);
		EXPECT_EQ(aDialog.backToMainButton->mVisible, aCase.mMainMenu);
		EXPECT_TRUE(aDialog.extraOptionsButton->mVisible);
		// The table holds string keys, so the expected side is translated too and the test does
		// not depend on the wording in the string file.
		EXPECT_EQ(aDialog.backToMainButton->mLabel, TarvStringTranslate(aCase.mMainMenuLabel));
		EXPECT_EQ(aDialog.backToGameButton->mLabel, TarvStringTranslate(aCase.mBackLabel));
		EXPECT_EQ(aDialog.extraOptionsButton->mLabel, TarvStringTranslate(aCase.mExtraLabel));
	}
}

TEST_F(NewOptionsDialogTest, OpenedCentredAtTheBackgroundsSizeAndFocused)
{
	NewOptionsDialog& aDialog = OpenOptions(false);
	// Centred on an 800 by 600 screen, with any odd pixel dropped by the integer division.
	EXPECT_EQ(aDialog.mX, (800 - kMenuBackWidth) / 2);
	EXPECT_EQ(aDialog.mY, (600 - kMenuBackHeight) / 2);
	EXPECT_EQ(aDialog.mWidth, kMenuBackWidth);
	EXPECT_EQ(aDialog.mHeight, kMenuBackHeight);
	EXPECT_EQ(WM().mFocusWidget, &aDialog);
	EXPECT_TRUE(aDialog.mModal);
}

TEST_F(NewOptionsDialogTest, ControlsAreLaidOutByOriginAndMode)
{
	struct Rect
	{
		int x, y, w, h;
	};
	// Reads the position as the widget stores it, which is relative to the dialog and not to the
	// screen.
	auto aRect = [](Vorla::Widget* theWidget) {
		return Rect { theWidget->mX, theWidget->mY, theWidget->mWidth, theWidget->mHeight };
	};
	// Opened from the menu, the sliders and boxes start lower and stand further apart: the sliders
	// are 32 apart instead of 27, the boxes 36 instead of 31. Extra options also grows from a 66
	// wide button at the side to a 209 wide one. The zen garden keeps the in-play rows but moves
	// almanac, restart and main menu down by one row of 43, so almanac goes from 241 to 284.
	const struct
	{
		const char* mName;
		bool mFromMainMenu;
		int mMode;
		Rect mMusic, mSound, m3D, mFull, mAlmanac, mRestart, mMainMenu, mExtra;
	} kCases[] = {
		{ "in play", false, 0, { 199, 116, 135, 40 }, { 199, 143, 135, 40 }, { 283, 175, 46, 45 },
			{ 284, 206, 46, 45 }, { 107, 241, 209, 46 }, { 107, 284, 209, 46 }, { 107, 327, 209, 46 },
			{ 360, 327, 66, 46 } },
		{ "from the menu", true, 0, { 199, 121, 135, 40 }, { 199, 153, 135, 40 }, { 283, 190, 46, 45 },
			{ 284, 226, 46, 45 }, { 107, 241, 209, 46 }, { 107, 284, 209, 46 }, { 107, 327, 209, 46 },
			{ 107, 320, 209, 46 } },
		{ "zen garden", false, 43, { 199, 116, 135, 40 }, { 199, 143, 135, 40 }, { 283, 175, 46, 45 },
			{ 284, 206, 46, 45 }, { 107, 284, 209, 46 }, { 107, 327, 209, 46 }, { 107, 370, 209, 46 },
			{ 360, 327, 66, 46 } },
	};
	// The nested trace adds the control's name to the case's name, so a failed number can be tied
	// to one widget in one row.
	auto anExpect = [](const Rect& theActual, const Rect& theExpected, const char* theWhat) {
		SCOPED_TRACE(theWhat);
		EXPECT_EQ(theActual.x, theExpected.x);
		EXPECT_EQ(theActual.y, theExpected.y);
		EXPECT_EQ(theActual.w, theExpected.w);
		EXPECT_EQ(theActual.h, theExpected.h);
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Mode(aCase.mMode);
		NewOptionsDialog aDialog(mApp.get(), aCase.mFromMainMenu);
		// A dialog built directly has not been placed by DoNewOptions, so it is sized here. The
		// 180, 60 does not enter the expected values: the back button is still expected at x 30,
		// because children are placed relative to the dialog.
		aDialog.Resize(180, 60, kMenuBackWidth, kMenuBackHeight);
		anExpect(aRect(aDialog.musicVolumeSlider), aCase.mMusic, "music");
		anExpect(aRect(aDialog.sfxVolumeSlider), aCase.mSound, "sound");
		anExpect(aRect(aDialog.hardwareAccelerationCheckbox), aCase.m3D, "3D");
		anExpect(aRect(aDialog.fullscreenCheckbox), aCase.mFull, "full screen");
		anExpect(aRect(aDialog.almanacButton), aCase.mAlmanac, "almanac");
		anExpect(aRect(aDialog.restartButton), aCase.mRestart, "restart");
		anExpect(aRect(aDialog.backToMainButton), aCase.mMainMenu, "main menu");
		anExpect(aRect(aDialog.extraOptionsButton), aCase.mExtra, "extra options");
		anExpect(aRect(aDialog.backToGameButton), { 30, 381, kBackButtonWidth, kBackButtonHeight }, "back");
	}
}

// Adds a drawing pass to the fixture. The labels are not widgets that could be inspected, so their
// text, place, colour and scale are taken from what the recording font noted during Draw.
class NewOptionsDrawTest : public NewOptionsDialogTest
{
protected:
	// Draws the dialog into a memory image and returns the label draws.
	std::vector<RecordingFont::Draw> DrawLabels(NewOptionsDialog& theDialog)
	{
		Vorla::MemoryImage aScreen(nullptr);
		std::vector<uint32_t> aPixels(kMenuBackWidth * kMenuBackHeight, 0);
		aScreen.SetBits(aPixels.data(), kMenuBackWidth, kMenuBackHeight, true);
		Vorla::Graphics g(&aScreen);
		// The font's list outlives a single call, so draws left from an earlier case would break
		// the count of four.
		mFont.mDraws->clear();
		theDialog.Draw(&g);
		// Draw may scale the graphics for the labels but has to put the scale back, also when the
		// label scale property is 1.5.
		EXPECT_EQ(g.mScaleX, 1.0f);
		// Returned as a copy, since the next call clears the font's list.
		return *mFont.mDraws;
	}
};

TEST_F(NewOptionsDrawTest, LabelsStandRightAlignedAtTheirRows)
{
	// The first two rows differ only in origin, which moves the labels vertically. The third
	// repeats the first with other offsets, which must move the right edges to 200 and 300 and
	// leave the heights alone.
	const struct
	{
		bool mFromMainMenu;
		int mSliderX, mBoxX;
		int mY[4];
	} kCases[] = {
		{ false, 186, 274, { 140, 167, 197, 229 } },
		{ true, 186, 274, { 145, 177, 212, 249 } },
		{ false, 200, 300, { 140, 167, 197, 229 } },
	};
	const char* kTexts[] = { "Music", "Sound FX", "3D Acceleration", "Full Screen" };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.mFromMainMenu << " " << aCase.mSliderX);
		// Both offsets are set in each row, because a property keeps its value from the row
		// before.
		A().SetInteger("OPTION_DLG_SLIDER_LABELS_OFFSET_X", aCase.mSliderX);
		A().SetInteger("OPTION_DLG_CHECKBOX_LABELS_OFFSET_X", aCase.mBoxX);
		NewOptionsDialog aDialog(mApp.get(), aCase.mFromMainMenu);
		std::vector<RecordingFont::Draw> aDraws = DrawLabels(aDialog);
		ASSERT_EQ(aDraws.size(), 4u);
		for (int i = 0; i < 4; i++)
		{
			SCOPED_TRACE(kTexts[i]);
			// Music and sound, the first two labels, line up with the sliders; the two screen
			// options line up with the boxes.
			const int aRightEdge = i < 2 ? aCase.mSliderX : aCase.mBoxX;
			EXPECT_EQ(aDraws[i].mText, kTexts[i]);
			// The font gives each character the same width, so the right edge is the start plus
			// width times length. "Music" has to start five character widths left of 186.
			EXPECT_EQ(aDraws[i].mX + FixedFont::kCharWidth * static_cast<int>(aDraws[i].mText.size()), aRightEdge);
			EXPECT_EQ(aDraws[i].mY, aCase.mY[i]);
			EXPECT_EQ(aDraws[i].mColor, Vorla::Color(107, 109, 145, 255));
			EXPECT_EQ(aDraws[i].mScaleX, 1.0f);
		}
	}
}

TEST_F(NewOptionsDrawTest, PropertyTextsAndScaleApplyToTheLabels)
{
	// Without this property the label reads "Music", as the test above expects.
	A().SetString("OPTIONS_MUSIC_LABEL", "Tunes");
	A().SetDouble("OPTION_DLG_LABEL_FONT_SCALE", 1.5);
	NewOptionsDialog aDialog(mApp.get(), false);
	std::vector<RecordingFont::Draw> aDraws = DrawLabels(aDialog);
	ASSERT_EQ(aDraws.size(), 4u);
	EXPECT_EQ(aDraws[0].mText, "Tunes");
	for (const RecordingFont::Draw& aDraw : aDraws)
		EXPECT_EQ(aDraw.mScaleX, 1.5f) << aDraw.mText;
}

TEST_F(NewOptionsDialogTest, SlidersShowTheVolumes)
{
	// The music slider shows the volume itself, while the sound slider shows it as a share of
	// 0.65: 0.325 / 0.65 gives 0.5. Both stop at 1, so a music volume of 1.4 and a sound volume of
	// 0.9, which would be about 1.38, each show a full slider.
	const struct
	{
		double mMusic, mSound;
		double mMusicSlider, mSoundSlider;
	} kCases[] = {
		{ 0.85, 0.65, 0.85, 1.0 },
		{ 0.0, 0.325, 0.0, 0.5 },
		{ 1.4, 0.9, 1.0, 1.0 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.mMusic << " " << aCase.mSound);
		A().mMusicVolume = aCase.mMusic;
		A().mSfxVolume = aCase.mSound;
		NewOptionsDialog aDialog(mApp.get(), false);
		EXPECT_DOUBLE_EQ(aDialog.musicVolumeSlider->mValue, aCase.mMusicSlider);
		EXPECT_DOUBLE_EQ(aDialog.sfxVolumeSlider->mValue, aCase.mSoundSlider);
	}
}

TEST_F(NewOptionsDialogTest, SliderChangesSetTheVolumesAndSampleTheSound)
{
	NewOptionsDialog aDialog(mApp.get(), false);
	// The reverse of the display scaling: 0.5 * 0.65 = 0.325. With the slider not being dragged,
	// the change also plays one click so the new volume can be heard.
	aDialog.SliderVal(NewOptionsDialog::NewOptionsDialog_SoundVolume, 0.5);
	EXPECT_DOUBLE_EQ(A().mSfxVolume, 0.325);
	EXPECT_EQ(A().Count(SampleEntry(Vorla::SOUND_BUTTONCLICK)), 1);

	// During a drag the volume still follows each change, but the click is held back; the count
	// stays at 1.
	aDialog.sfxVolumeSlider->mDragging = true;
	aDialog.SliderVal(NewOptionsDialog::NewOptionsDialog_SoundVolume, 1.0);
	EXPECT_DOUBLE_EQ(A().mSfxVolume, 0.65);
	EXPECT_EQ(A().Count(SampleEntry(Vorla::SOUND_BUTTONCLICK)), 1);

	// Music is stored unscaled, leaves the sound volume at 0.65 and plays no click.
	aDialog.SliderVal(NewOptionsDialog::NewOptionsDialog_MusicVolume, 0.3);
	EXPECT_DOUBLE_EQ(A().mMusicVolume, 0.3);
	EXPECT_DOUBLE_EQ(A().mSfxVolume, 0.65);
	EXPECT_EQ(A().Count(SampleEntry(Vorla::SOUND_BUTTONCLICK)), 1);
}

TEST_F(NewOptionsDialogTest, PressingAButtonPlaysTheGraveButtonSound)
{
	NewOptionsDialog aDialog(mApp.get(), false);
	aDialog.ButtonPress(NewOptionsDialog::NewOptionsDialog_Restart);
	// The whole log is compared, so the press may do nothing but play the sound. The restart
	// itself belongs to ButtonDepress.
	EXPECT_EQ(A().mLog, std::vector<std::string> { SampleEntry(Vorla::SOUND_GRAVEBUTTON) });
}

TEST_F(NewOptionsDialogTest, BoxesStartFromTheScreenMode)
{
	for (bool isWindowed : { true, false })
	{
		SCOPED_TRACE(isWindowed);
		A().mIsWindowed = isWindowed;
		NewOptionsDialog aDialog(mApp.get(), false);
		// The box means full screen while the application stores windowed, so the two are
		// opposites.
		EXPECT_EQ(aDialog.fullscreenCheckbox->mChecked, !isWindowed);
		EXPECT_EQ(aDialog.hardwareAccelerationCheckbox->mChecked, A().Is3DAccelerated());
	}
}

TEST_F(NewOptionsDialogTest, UncheckingFullScreenWhileForcedExplainsAndKeepsTheBox)
{
	A().mIsWindowed = false;
	A().mForceFullscreen = true;
	NewOptionsDialog& aDialog = OpenOptions(false);
	// The second argument reports the change to the dialog, as a click on the box would; without
	// it the dialog would have nothing to react to.
	aDialog.fullscreenCheckbox->SetChecked(false, true);

	Vorla::Dialog* aMessage = A().GetDialog(VOVE_DIALOG_NO_WINDOWED_MODE);
	ASSERT_NE(aMessage, nullptr);
	EXPECT_EQ(aMessage->mHeader, "No Windowed Mode");
	// rfind with start position 0 can only match at the very beginning, so this checks the prefix
	// and leaves the rest of the message free.
	EXPECT_EQ(aMessage->mLines.rfind("Windowed mode is only available if your desktop", 0), 0u) << aMessage->mLines;
	EXPECT_TRUE(aMessage->mModal);
	// The dialog ticks the box again, so that closing it later does not ask for a windowed mode
	// that is ruled out.
	EXPECT_TRUE(aDialog.fullscreenCheckbox->mChecked);
}

TEST_F(NewOptionsDialogTest, BoxChangesWaitForTheDialogToClose)
{
	A().mIsWindowed = false;
	NewOptionsDialog& aDialog = OpenOptions(false);
	aDialog.fullscreenCheckbox->SetChecked(false, true);
	// The renderer counts as supported and recommended: checking 3D explains nothing.
	aDialog.hardwareAccelerationCheckbox->SetChecked(true, true);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NO_WINDOWED_MODE), nullptr);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_HARDWARE_ACCELERATION), nullptr);
	// Unticking the box is only remembered in the box; no window is made until the dialog closes.
	EXPECT_EQ(A().Count("MakeWindow windowed"), 0);
	EXPECT_FALSE(A().mIsWindowed);
}

TEST_F(NewOptionsDialogTest, ClosingAppliesTheBoxesAndClearsTheBacklog)
{
	A().mIsWindowed = false;
	NewOptionsDialog& aDialog = OpenOptions(false);
	aDialog.fullscreenCheckbox->SetChecked(false, true);
	// An invented backlog of update time, so that the zero after closing shows it was dropped.
	A().mUpdateTimeAcc = 150;

	EXPECT_TRUE(A().KillNewOptionsDialog());
	// The leading 1 is the windowed flag, taken from the unticked full screen box.
	EXPECT_EQ(A().Count("SwitchScreenMode 1 1 0"), 1);
	EXPECT_EQ(A().Count("MakeWindow windowed"), 1);
	EXPECT_TRUE(A().mIsWindowed);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	EXPECT_EQ(A().mUpdateTimeAcc, 0);
	// With the dialog gone, a second call has nothing to close and reports false.
	EXPECT_FALSE(A().KillNewOptionsDialog());
}

TEST_F(NewOptionsDialogTest, ASwitchElsewhereUpdatesTheOpenFullScreenBox)
{
	NewOptionsDialog& aDialog = OpenOptions(false);
	// The application starts windowed here. If the box were already ticked, the check after the
	// first switch would prove nothing.
	ASSERT_FALSE(aDialog.fullscreenCheckbox->mChecked);
	// The first argument is the windowed flag, so false ticks the box. An open dialog has to
	// follow such a switch, because closing it applies the box and a stale one would undo the
	// change.
	A().SwitchScreenMode(false, true, false);
	EXPECT_TRUE(aDialog.fullscreenCheckbox->mChecked);
	A().SwitchScreenMode(true, true, false);
	EXPECT_FALSE(aDialog.fullscreenCheckbox->mChecked);
}

TEST_F(NewOptionsDialogTest, ExtraOptionsReplaceTheOptionsInTheirOrigin)
{
	for (bool isFromMainMenu : { true, false })
	{
		SCOPED_TRACE(isFromMainMenu);
		NewOptionsDialog& aDialog = OpenOptions(isFromMainMenu);
		aDialog.ButtonDepress(NewOptionsDialog::NewOptionsDialog_ExtraOptions);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
		ExtraOptionsDialog* anExtra = Open<ExtraOptionsDialog>(VOVE_DIALOG_EXTRA_OPTIONS);
		ASSERT_NE(anExtra, nullptr);
		EXPECT_EQ(anExtra->fromMainMenu, isFromMainMenu);
		EXPECT_EQ(WM().mFocusWidget, anExtra);
		// Closed before the next round, so that round finds its own dialog under this id.
		A().KillDialog(VOVE_DIALOG_EXTRA_OPTIONS);
		Flush();
	}
}

TEST_F(NewOptionsDialogTest, MainMenuButtonInPlayQuitsWhenNothingNeedsSaving)
{
	// The ice level keeps no saved level.
	Mode(GAME_MODE_ICE_LEVEL);
	MakeBoard();
	A().gameScene = APP_SCENE_PLAYING;
	NewOptionsDialog& aDialog = OpenOptions(false);
	aDialog.ButtonDepress(NewOptionsDialog::NewOptionsDialog_MainMenu);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_QUIT_TO_MENU);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CONFIRM_BACK_TO_MAIN), nullptr);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	EXPECT_EQ(A().board, nullptr);
	EXPECT_EQ(A().gameScene, APP_SCENE_GAME_SELECTOR);
}

TEST_F(NewOptionsDialogTest, MainMenuButtonInPlayAsksWhenTheLevelNeedsSaving)
{
	Board& aBoard = MakeBoard();
	A().gameScene = APP_SCENE_PLAYING;
	// Guards the premise. If the level had nothing to save, the button would quit at once, as in
	// the ice level test.
	ASSERT_TRUE(aBoard.NeedSaveGame());
	NewOptionsDialog& aDialog = OpenOptions(false);
	aDialog.ButtonDepress(NewOptionsDialog::NewOptionsDialog_MainMenu);
	EXPECT_NE(A().GetDialog(VOVE_DIALOG_CONFIRM_BACK_TO_MAIN), nullptr);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_NONE);
	// The board must survive while the question is open, since the player can still refuse.
	EXPECT_EQ(A().board, &aBoard);
}

TEST_F(NewOptionsDialogTest, CreditsButtonFromTheMenuShowsTheCreditsNote)
{
	// A finished adventure turns the main menu button into the credits button. Its id stays the
	// same, which is why MainMenu is pressed below.
	Player().finishedAdventure = 1;
	A().ShowGameSelector();
	NewOptionsDialog& aDialog = OpenOptions(true);
	aDialog.ButtonDepress(NewOptionsDialog::NewOptionsDialog_MainMenu);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	EXPECT_EQ(A().gameSelector, nullptr);
	ASSERT_NE(A().awardScreen, nullptr);
	EXPECT_EQ(A().awardScreen->awardType, AWARD_TYPE_CREDITS_NOTE);
	EXPECT_EQ(A().gameScene, APP_SCENE_AWARD_SCREEN);
}

TEST_F(NewOptionsDialogTest, RestartYesStartsTheLevelAgain)
{
	Board& aBoard = MakeBoard();
	// Marks the old board, so that the restart has a flag to carry over.
	aBoard.killedYeti = true;
	Music& aMusic = MakeMusic();
	aMusic.currentTune = MUSIC_TUNE_DAY;
	Mode(GAME_MODE_WAR_AND_PEAS);
	NewOptionsDialog& aDialog = OpenOptions(false);

	Vorla::Dialog* aQuestion = nullptr;
	// The restart handler waits for the answer before it returns, so the answer must be queued
	// before the button is released. The step runs while the question is open and looks it up by
	// id.
	A().mSteps.push_back([&] {
		aQuestion = A().GetDialog(VOVE_DIALOG_RESTART);
		ASSERT_NE(aQuestion, nullptr);
		aQuestion->ButtonDepress(Vorla::DIALOG_BUTTON_YES);
	});
	aDialog.ButtonDepress(NewOptionsDialog::NewOptionsDialog_Restart);

	// The old tune is gone: the new level's intro has chosen the seed-selection tune.
	EXPECT_EQ(aMusic.currentTune, MUSIC_TUNE_SELECTION);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	// The restart hands the board's flag to the next level, whose wave builder reads and clears it.
	EXPECT_FALSE(A().killedRiriraBeforeRestart);
	// The level starts anew on a new board of the same mode.
	EXPECT_NE(A().board, &aBoard);
	// The comparison with the old board would also pass for a null pointer, so this makes sure
	// that a new board exists.
	EXPECT_NE(A().board, nullptr);
	EXPECT_EQ(A().gameMode, GAME_MODE_WAR_AND_PEAS);
	EXPECT_EQ(A().gameScene, APP_SCENE_LEVEL_INTRO);
}

TEST_F(NewOptionsDialogTest, RestartQuestionTextsFollowTheMode)
{
	const struct
	{
		int mMode;
		const char* mHeader;
		const char* mBody;
	} kCases[] = {
		{ GAME_MODE_SCARY_POTTER_1, "[RESTART_PUZZLE_HEADER]", "[RESTART_PUZZLE_BODY]" },
		{ GAME_MODE_WAR_AND_PEAS, "[RESTART_CHALLENGE_HEADER]", "[RESTART_CHALLENGE_BODY]" },
		{ GAME_MODE_SURVIVAL_DAY_NORMAL, "[RESTART_SURVIVAL_HEADER]", "[RESTART_SURVIVAL_BODY]" },
		{ GAME_MODE_ADVENTURE, "[RESTART_LEVEL_HEADER]", "[RESTART_LEVEL_BODY]" },
	};
	// One board serves all rows, because each question is answered with No and the level is never
	// restarted.
	MakeBoard();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMode);
		Mode(aCase.mMode);
		NewOptionsDialog& aDialog = OpenOptions(false);
		// The texts are copied out while the question is open; it has been answered by the time
		// ButtonDepress returns, so they could not be read from it then.
		std::string aHeader, aLines, aYes, aNo;
		A().mSteps.push_back([&] {
			Vorla::Dialog* aQuestion = A().GetDialog(VOVE_DIALOG_RESTART);
			ASSERT_NE(aQuestion, nullptr);
			aHeader = aQuestion->mHeader;
			aLines = aQuestion->mLines;
			// The two answer buttons are members of VoveDialog and not of the base Dialog, hence
			// the cast.
			VoveDialog* aVove = dynamic_cast<VoveDialog*>(aQuestion);
			ASSERT_NE(aVove, nullptr);
			ASSERT_NE(aVove->firstButton, nullptr);
			ASSERT_NE(aVove->secondButton, nullptr);
			aYes = aVove->firstButton->mLabel;
			aNo = aVove->secondButton->mLabel;
			aQuestion->ButtonDepress(Vorla::DIALOG_BUTTON_NO);
		});
		aDialog.ButtonDepress(NewOptionsDialog::NewOptionsDialog_Restart);
		EXPECT_EQ(aHeader, TarvStringTranslate(aCase.mHeader));
		EXPECT_EQ(aLines, TarvStringTranslate(aCase.mBody));
		EXPECT_EQ(aYes, "RESTART");
		EXPECT_EQ(aNo, TarvStringTranslate("[DIALOG_BUTTON_CANCEL]"));
		// No leaves the options open and the level as it is.
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), &aDialog);
		EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_NONE);
		A().KillDialog(VOVE_DIALOG_NEW_OPTIONS);
		Flush();
	}
}

TEST_F(NewOptionsDialogTest, RestartActsOnlyWhileTheOptionsAreStillOpen)
{
	MakeBoard();
	NewOptionsDialog& aDialog = OpenOptions(false);
	A().mSteps.push_back([&] {
		// The options are closed under the open question before Yes is given. The handler must
		// notice this after the wait and drop the restart.
		A().KillDialog(VOVE_DIALOG_NEW_OPTIONS);
		A().GetDialog(VOVE_DIALOG_RESTART)->ButtonDepress(Vorla::DIALOG_BUTTON_YES);
	});
	aDialog.ButtonDepress(NewOptionsDialog::NewOptionsDialog_Restart);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_NONE);
}

TEST_F(NewOptionsDialogTest, KeysAnswerThroughTheHub)
{
	A().mIsWindowed = false;
	// Return and Space close the dialog and apply the boxes. Escape closes it too but leaves the
	// screen mode as it was, even though the box was changed.
	const struct
	{
		Vorla::KeyCode mKey;
		bool mSwitches;
	} kCases[] = {
		{ Vorla::KEYCODE_RETURN, true },
		{ Vorla::KEYCODE_SPACE, true },
		{ Vorla::KEYCODE_ESCAPE, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mKey);
		// The log and the screen mode are reset in each row. Otherwise the switch made by Return
		// would be counted again for Space, and the box would start out unticked.
		A().mLog.clear();
		A().mIsWindowed = false;
		NewOptionsDialog& aDialog = OpenOptions(false);
		aDialog.fullscreenCheckbox->SetChecked(false, true);
		aDialog.KeyDown(aCase.mKey);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
		EXPECT_EQ(A().Count("SwitchScreenMode 1 1 0"), aCase.mSwitches ? 1 : 0);
		// Each row starts in full screen, so the application ends up windowed exactly when the key
		// applied the box.
		EXPECT_EQ(A().mIsWindowed, aCase.mSwitches);
		Flush();
	}
}

} // namespace
} // namespace TarvonTest
