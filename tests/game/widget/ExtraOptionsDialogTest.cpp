// The extra options and the difficulty choice: boxes from the settings, toggled flags, the money
// gift, the way back and on, the difficulty cycle and its description.
#include "game/widget/DifficultyDialog.h"
#include "game/widget/ExtraOptionsDialog.h"

#include "effects/TarvStringFile.h"
#include "framework/Checkbox.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/NewOptionsDialog.h"
#include "tests/game/widget/OptionDialogsTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

// Exercises the extra options dialog and the difficulty dialog against the app's live settings.
// The fixture's helpers open a dialog through the app, as the game would, and hand it back, so
// that the tests can press its buttons, send it keys or draw it and then read the app's flags and
// open dialogs. Text is checked by drawing a dialog into an off-screen image with a font that
// records each string, position and colour. Settings that a box shows have to be set before its
// dialog is built, while the difficulty text is read anew on each draw.
class ExtraOptionsDialogTest : public OptionDialogsTest
{
protected:
	// Opens the dialog through the app and then looks it up by its id, which also proves that it
	// was registered under that id. The check is EXPECT_NE because gtest's ASSERT macros need a
	// function that returns void.
	ExtraOptionsDialog& OpenExtra(bool theFromMainMenu)
	{
		A().DoExtraOptions(theFromMainMenu);
		ExtraOptionsDialog* aDialog = Open<ExtraOptionsDialog>(VOVE_DIALOG_EXTRA_OPTIONS);
		EXPECT_NE(aDialog, nullptr);
		return *aDialog;
	}
	DifficultyDialog& OpenDifficulty(bool theFromMainMenu)
	{
		A().DoDifficultyDialog(theFromMainMenu);
		DifficultyDialog* aDialog = Open<DifficultyDialog>(VOVE_DIALOG_DIFFICULTY);
		EXPECT_NE(aDialog, nullptr);
		return *aDialog;
	}
	// Returns a copy of the recorded draws, so a result stays valid when a later call clears the
	// shared list.
	std::vector<RecordingFont::Draw> DrawTexts(Vorla::Widget& theDialog)
	{
		Vorla::MemoryImage aScreen(nullptr);
		std::vector<uint32_t> aPixels(800 * 600, 0);
		aScreen.SetBits(aPixels.data(), 800, 600, true);
		Vorla::Graphics g(&aScreen);
		// Drops whatever was recorded earlier, so that indexes and counts cover this one Draw call
		// only.
		mFont.mDraws->clear();
		theDialog.Draw(&g);
		return *mFont.mDraws;
	}
};

TEST_F(ExtraOptionsDialogTest, BoxesShowTheSettings)
{
	// Columns are debug keys, auto collect and health bars. Over the three rows each box is seen
	// both checked and unchecked.
	const bool kStates[][3] = { { false, false, false }, { true, false, true }, { false, true, false } };
	for (const auto& aState : kStates)
	{
		A().mDebugKeysEnabled = aState[0];
		A().mAutoCollect = aState[1];
		A().mHealthbarEnabled = aState[2];
		// A new dialog is built for each row because the boxes take their state from the flags on
		// construction.
		ExtraOptionsDialog aDialog(mApp.get(), false);
		EXPECT_EQ(aDialog.debugModeBox->mChecked, aState[0]);
		EXPECT_EQ(aDialog.autoCollectBox->mChecked, aState[1]);
		EXPECT_EQ(aDialog.healthbarBox->mChecked, aState[2]);
	}
}

// The flags are read right after each SetChecked, with the dialog still open, so a change can't
// wait for the dialog to close.
TEST_F(ExtraOptionsDialogTest, BoxesToggleTheirFlagsAtOnce)
{
	ExtraOptionsDialog& aDialog = OpenExtra(false);
	aDialog.autoCollectBox->SetChecked(true, true);
	EXPECT_TRUE(A().mAutoCollect);
	aDialog.healthbarBox->SetChecked(true, true);
	EXPECT_TRUE(A().mHealthbarEnabled);
	aDialog.healthbarBox->SetChecked(false, true);
	EXPECT_FALSE(A().mHealthbarEnabled);

	aDialog.debugModeBox->SetChecked(true, true);
	EXPECT_TRUE(A().mDebugKeysEnabled);
	EXPECT_TRUE(A().debugMode);
	aDialog.debugModeBox->SetChecked(false, true);
	EXPECT_FALSE(A().mDebugKeysEnabled);
	EXPECT_FALSE(A().debugMode);
}

// The debug box stores its state in mDebugKeysEnabled but flips debugMode. Starting from true and
// false, unchecking gives false and true, and checking again gives true and false, so the two
// never come to match.
TEST_F(ExtraOptionsDialogTest, UnequalDebugFlagsStayUnequal)
{
	A().mDebugKeysEnabled = true;
	A().debugMode = false;
	ExtraOptionsDialog& aDialog = OpenExtra(false);
	aDialog.debugModeBox->SetChecked(false, true);
	EXPECT_FALSE(A().mDebugKeysEnabled);
	EXPECT_TRUE(A().debugMode);
	aDialog.debugModeBox->SetChecked(true, true);
	EXPECT_TRUE(A().mDebugKeysEnabled);
	EXPECT_FALSE(A().debugMode);
}

TEST_F(ExtraOptionsDialogTest, MoneyGoesToTheCurrentPlayerUpToTheCap)
{
	ExtraOptionsDialog& aDialog = OpenExtra(false);
	// This press comes before the test fetches a player and has no expectation of its own; it only
	// has to return normally.
	aDialog.ButtonDepress(ExtraOptionsDialog::ExtraOptionsDialog_Money);

	PlayerInfo& aPlayer = Player();
	// One press takes 5 coins to exactly 99999, and the next leaves the total there instead of
	// adding to it.
	aPlayer.coins = 5;
	aDialog.ButtonDepress(ExtraOptionsDialog::ExtraOptionsDialog_Money);
	EXPECT_EQ(aPlayer.coins, 99999);
	aDialog.ButtonDepress(ExtraOptionsDialog::ExtraOptionsDialog_Money);
	EXPECT_EQ(aPlayer.coins, 99999);
}

TEST_F(ExtraOptionsDialogTest, BackAndDifficultyReplaceTheDialogInItsOrigin)
{
	// Both origins are tried because each dialog has to pass fromMainMenu on to the one that
	// replaces it.
	for (bool isFromMainMenu : { true, false })
	{
		SCOPED_TRACE(isFromMainMenu);
		OpenExtra(isFromMainMenu).ButtonDepress(ExtraOptionsDialog::ExtraOptionsDialog_Back);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_EXTRA_OPTIONS), nullptr);
		NewOptionsDialog* anOptions = Open<NewOptionsDialog>(VOVE_DIALOG_NEW_OPTIONS);
		ASSERT_NE(anOptions, nullptr);
		EXPECT_EQ(anOptions->fromMainMenu, isFromMainMenu);
		// Closes the options dialog that Back opened, so the Difficulty half starts without it.
		A().KillDialog(VOVE_DIALOG_NEW_OPTIONS);

		OpenExtra(isFromMainMenu).ButtonDepress(ExtraOptionsDialog::ExtraOptionsDialog_Difficulty);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_EXTRA_OPTIONS), nullptr);
		DifficultyDialog* aDifficulty = Open<DifficultyDialog>(VOVE_DIALOG_DIFFICULTY);
		ASSERT_NE(aDifficulty, nullptr);
		EXPECT_EQ(aDifficulty->fromMainMenu, isFromMainMenu);
		EXPECT_EQ(WM().mFocusWidget, aDifficulty);
		A().KillDialog(VOVE_DIALOG_DIFFICULTY);
		Flush();
	}
}

// Unlike the Back button, these keys close a dialog without opening the one it was reached from:
// neither the options nor, for the difficulty dialog, the extra options may appear.
TEST_F(ExtraOptionsDialogTest, KeysCloseWithoutReopeningTheOptions)
{
	for (Vorla::KeyCode aKey : { Vorla::KEYCODE_RETURN, Vorla::KEYCODE_SPACE, Vorla::KEYCODE_ESCAPE })
	{
		SCOPED_TRACE(aKey);
		OpenExtra(false).KeyDown(aKey);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_EXTRA_OPTIONS), nullptr);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
		OpenDifficulty(false).KeyDown(aKey);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_DIFFICULTY), nullptr);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_EXTRA_OPTIONS), nullptr);
		Flush();
	}
}

TEST_F(ExtraOptionsDialogTest, LayoutAndLabels)
{
	ExtraOptionsDialog& aDialog = OpenExtra(false);
	EXPECT_EQ(aDialog.mWidth, kMenuBackWidth);
	EXPECT_EQ(aDialog.mHeight, kMenuBackHeight);
	// The five rows are 45 pixels apart, from 136 down to 316.
	const struct
	{
		Vorla::Widget* mWidget;
		int x, y, w, h;
	} kRects[] = {
		{ aDialog.debugModeBox, 100, 136, 135, 40 },
		{ aDialog.autoCollectBox, 100, 181, 135, 40 },
		{ aDialog.healthbarBox, 100, 226, 135, 40 },
		{ aDialog.difficultyButton, 107, 271, 209, 46 },
		{ aDialog.moneyButton, 107, 316, 209, 46 },
	};
	for (const auto& aRect : kRects)
	{
		SCOPED_TRACE(aRect.y);
		EXPECT_EQ(aRect.mWidget->mX, aRect.x);
		EXPECT_EQ(aRect.mWidget->mY, aRect.y);
		EXPECT_EQ(aRect.mWidget->mWidth, aRect.w);
		EXPECT_EQ(aRect.mWidget->mHeight, aRect.h);
	}
	EXPECT_EQ(aDialog.backButton->mX, 30);
	EXPECT_EQ(aDialog.backButton->mY, 381);

	std::vector<RecordingFont::Draw> aDraws = DrawTexts(aDialog);
	// Exactly four strings may be drawn, and the loop below relies on this count for its indexes.
	ASSERT_EQ(aDraws.size(), 4u);
	// Labels start 45 pixels right of their box's left edge. A single line sits 25 below the box's
	// top, as in 136 + 25 = 161; the two-line label is spread evenly around that height, at 181 +
	// 15 and 181 + 35.
	const struct
	{
		const char* mText;
		int x, y;
	} kLabels[] = {
		{ "Debug Mode", 145, 161 },
		{ "Sun & Coin Auto", 145, 196 },
		{ "Collection", 145, 216 },
		{ "Healthbars", 145, 251 },
	};
	for (int i = 0; i < 4; i++)
	{
		SCOPED_TRACE(kLabels[i].mText);
		EXPECT_EQ(aDraws[i].mText, kLabels[i].mText);
		EXPECT_EQ(aDraws[i].mX, kLabels[i].x);
		EXPECT_EQ(aDraws[i].mY, kLabels[i].y);
		EXPECT_EQ(aDraws[i].mColor, Vorla::Color(107, 109, 145, 255));
	}
}

// Five presses from 0 pass the wrap from 3 back to 0 and one step beyond it. The app's value is
// checked after each press, so the choice is stored without closing the dialog.
TEST_F(ExtraOptionsDialogTest, TheNextButtonCyclesAndStoresTheDifficulty)
{
	A().mDifficulty = 0;
	DifficultyDialog& aDialog = OpenDifficulty(false);
	for (int anExpected : { 1, 2, 3, 0, 1 })
	{
		aDialog.ButtonDepress(DifficultyDialog::DifficultyDialog_Next);
		EXPECT_EQ(A().mDifficulty, anExpected);
	}
}

TEST_F(ExtraOptionsDialogTest, DifficultyDialogSizeButtonsAndWayBack)
{
	DifficultyDialog& aDialog = OpenDifficulty(true);
	EXPECT_EQ(aDialog.mWidth, 650);
	EXPECT_EQ(aDialog.mHeight, 500);
	// Centred on the 800 by 600 screen, which gives 75 and 50.
	EXPECT_EQ(aDialog.mX, (800 - 650) / 2);
	EXPECT_EQ(aDialog.mY, (600 - 500) / 2);
	// A size and position other than the opening ones show that Resize itself places the buttons,
	// in one column with Next 45 above Back.
	aDialog.Resize(10, 20, 700, 520);
	EXPECT_EQ(aDialog.nextButton->mX, 200);
	EXPECT_EQ(aDialog.nextButton->mY, 355);
	EXPECT_EQ(aDialog.nextButton->mWidth, 209);
	EXPECT_EQ(aDialog.backButton->mX, 200);
	EXPECT_EQ(aDialog.backButton->mY, 400);
	EXPECT_EQ(aDialog.backButton->mHeight, 46);
	EXPECT_EQ(aDialog.nextButton->mLabel, TarvStringTranslate(">"));

	aDialog.ButtonDepress(DifficultyDialog::DifficultyDialog_Back);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_DIFFICULTY), nullptr);
	ExtraOptionsDialog* anExtra = Open<ExtraOptionsDialog>(VOVE_DIALOG_EXTRA_OPTIONS);
	ASSERT_NE(anExtra, nullptr);
	EXPECT_TRUE(anExtra->fromMainMenu);
}

TEST_F(ExtraOptionsDialogTest, TheDescriptionFollowsTheDifficulty)
{
	const struct
	{
		int mDifficulty;
		Vorla::Color mColor;
		const char* mName;
		std::vector<const char*> mLines;
	} kCases[] = {
		{ 0, { 0, 255, 0, 255 }, "Easy",
			{ "- All buffs from Normal", "- More extra starting sun and conveyor speed",
				"- Ravevez is slowed permanently", "- Ririras are slowed on spawn for 15 seconds" } },
		{ 1, { 255, 255, 0, 255 }, "Normal",
			{ "- All buffs from Hard", "- Waves are stalled when Ravevez is present", "- Faster conveyor belts",
				"- Extra starting sun" } },
		{ 2, { 255, 0, 0, 255 }, "Hard",
			{ "- 4x time before the first wave", "- Sunshrooms grow instantly", "- Level specific rebalancing" } },
		{ 3, { 150, 0, 0, 255 }, "Unaltered", { "- No buffs", "- Untested, likely impossible" } },
	};
	DifficultyDialog& aDialog = OpenDifficulty(false);
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The dialog stays open while the setting changes underneath it, so each draw has to look
		// up the current difficulty.
		A().mDifficulty = aCase.mDifficulty;
		std::vector<RecordingFont::Draw> aDraws = DrawTexts(aDialog);
		// The frame's own texts come first; the description is the last 1 + n draws.
		ASSERT_GE(aDraws.size(), aCase.mLines.size() + 1);
		// Counts back from the end: Easy has a name and four lines, so its name is the fifth draw
		// from last. The assertion above keeps this unsigned subtraction from wrapping.
		const size_t aFirst = aDraws.size() - aCase.mLines.size() - 1;
		const RecordingFont::Draw& aName = aDraws[aFirst];
		EXPECT_EQ(aName.mText, aCase.mName);
		// The name is centred on x = 314 by taking off half its width, so the four letters of
		// "Easy" start two character widths to the left. The cast keeps the arithmetic signed.
		EXPECT_EQ(aName.mX, 314 - FixedFont::kCharWidth * static_cast<int>(aName.mText.size()) / 2);
		EXPECT_EQ(aName.mY, 140);
		EXPECT_EQ(aName.mColor, aCase.mColor);
		for (size_t i = 0; i < aCase.mLines.size(); i++)
		{
			const RecordingFont::Draw& aLine = aDraws[aFirst + 1 + i];
			EXPECT_EQ(aLine.mText, aCase.mLines[i]);
			EXPECT_EQ(aLine.mX, 40);
			// Lines are left-aligned and 30 pixels apart, so Easy's four fall at 170, 200, 230 and
			// 260.
			EXPECT_EQ(aLine.mY, 170 + 30 * static_cast<int>(i));
			EXPECT_EQ(aLine.mColor, aCase.mColor);
		}
	}

	A().mDifficulty = 1;
	const size_t aNormalCount = DrawTexts(aDialog).size();
	A().mDifficulty = 7;
	// A value outside 0 to 3 draws no description. Normal's takes five draws, one name and four
	// lines, so exactly those go missing while the frame's own texts remain.
	EXPECT_EQ(DrawTexts(aDialog).size(), aNormalCount - 5);
}

} // namespace
} // namespace TarvonTest
