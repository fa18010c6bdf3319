// Tests of the avatar terms dialog without a window: its place and controls, the text measured
// once and scrolled by the slider and the wheel, the arrow hint's pulse, and what accept, back
// and Escape do to the profile, the dialog and the creator.
#include "effects/TarvStringFile.h"
#include "framework/Checkbox.h"
#include "framework/Common.h"
#include "framework/Graphics.h"
#include "framework/Slider.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GameButton.h"
#include "game/widget/GhoulmaskTOS.h"
#include "game/widget/GhoulmaskWidget.h"
#include "tests/game/widget/GameSelectorTestKit.h"
#include "tests/game/widget/GameWidgetTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Opens the real terms dialog in the test app, with a temporary user folder, two made-up images
// and a two-line text. Tests drive it through the widget manager or by calling its handlers, then
// read its fields, the saved profile file or the draw records. DrawDialog refills the recording
// that VisibleBoxes counts, while FirstLineY reads the font's own log, so both describe a draw
// that has already happened.
class GhoulmaskTOSTest : public GameWidgetTest
{
protected:
	// The folder, images and string must be in place before Open, because the dialog takes its
	// accept button's size from the image and its text from the string list.
	GhoulmaskTOSTest()
	{
		Vorla::MkDir(mTemp.File("user"));
		Vorla::SetAppDataFolder(mTemp.File("user"));
		Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
		Vorla::IMAGE_GHOULMASK_ACCEPT_BUTTON = MakeImage(90, 30);
		Vorla::IMAGE_GHOULMASK_TOS_ARROW = MakeImage(40, 40);
		// Two lines of the fixed font.
		EXPECT_TRUE(TarvStringListReadItems("[GHOULMASK_TOS]\nThe first words\\nThe second line\n"));
	}

	// Some tests leave the dialog open, so it is killed and the deferred deletes run here. The app
	// data folder is global state and is reset for the next test.
	~GhoulmaskTOSTest() override
	{
		App().KillDialog(VOVE_DIALOG_GHOULMASK_TOS);
		App().ProcessSafeDeleteList();
		App().playerInfo = nullptr;
		Vorla::SetAppDataFolder("");
	}

	// Makes the new profile the current one. No user file exists on disk afterwards, which the
	// accept and back tests rely on.
	PlayerInfo* AddPlayer()
	{
		PlayerInfo* aPlayer = App().profileMgr->AddProfile("Ann");
		App().playerInfo = aPlayer;
		return aPlayer;
	}

	// Finds the dialog by its id after showing it. The pointer must not be used once the dialog
	// has been closed and the delete list processed.
	GhoulmaskTOS* Open()
	{
		App().ShowGhoulmaskTOS();
		return static_cast<GhoulmaskTOS*>(App().GetDialog(VOVE_DIALOG_GHOULMASK_TOS));
	}

	// The dialog drawn at its own origin into a recording image.
	std::vector<DrawCall> DrawDialog(GhoulmaskTOS* theDialog)
	{
		mRecording.mCalls.clear();
		Vorla::Graphics g(&mRecording);
		theDialog->Draw(&g);
		return mRecording.mCalls;
	}

	// The y of the first terms line the pico font drew in the last draw.
	int FirstLineY()
	{
		// Log entries hold the coordinates before the text, so the number after the first comma is
		// y. The earliest match wins, so a test that draws twice clears the log in between.
		const std::vector<std::string>& aDrawn = *mPicoFont.mDrawn;
		for (const std::string& anEntry : aDrawn)
			if (anEntry.find(" The first") != std::string::npos)
				return std::stoi(anEntry.substr(anEntry.find(',') + 1));
		ADD_FAILURE() << "no terms drawn";
		return 0;
	}

	// The filled rectangles the last draw left something of (clipped-away fills reach the
	// image empty).
	size_t VisibleBoxes()
	{
		const std::vector<DrawCall> aFills = mRecording.Calls("FillRect");
		return size_t(std::count_if(aFills.begin(), aFills.end(),
			[](const DrawCall& aCall) { return aCall.mRect.mWidth > 0 && aCall.mRect.mHeight > 0; }));
	}

	RecordingImage mRecording { 800, 600 };
};

TEST_F(GhoulmaskTOSTest, TheDialogIsCentredWithItsControlsInPlace)
{
	GhoulmaskTOS* aDialog = Open();
	ASSERT_NE(aDialog, nullptr);
	// Centred on an 800 by 600 screen: (800 - 600) / 2 = 100 and (600 - 450) / 2 = 75.
	EXPECT_EQ(Vorla::TRect<int>(aDialog->mX, aDialog->mY, aDialog->mWidth, aDialog->mHeight),
		Vorla::TRect<int>(100, 75, 600, 450));
	EXPECT_TRUE(aDialog->mModal);
	EXPECT_EQ(aDialog->firstButton, nullptr);
	EXPECT_EQ(aDialog->secondButton, nullptr);
	struct Case
	{
		const char* mName;
		Vorla::Widget* mControl;
		Vorla::TRect<int> mRect;
	};
	// The rectangles are relative to the dialog's corner, so a click on screen has to add 100 and
	// 75 to them.
	const Case kCases[] = {
		{ "slider", aDialog->slider, { 500, 140, 29, 135 } },
		{ "back, at the fallback size", aDialog->backButton, { 40, 344, 98, 26 } },
		{ "accept, at its image's size", aDialog->acceptButton, { 450, 344, 90, 30 } },
		{ "agree box", aDialog->agreeBox, { 400, 340, 45, 45 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(aCase.mControl->mParent, aDialog);
		EXPECT_EQ(Vorla::TRect<int>(aCase.mControl->mX, aCase.mControl->mY, aCase.mControl->mWidth,
					  aCase.mControl->mHeight),
			aCase.mRect);
	}
	EXPECT_FALSE(aDialog->slider->mHorizontal);
	EXPECT_FALSE(aDialog->agreeBox->mChecked);
}

TEST_F(GhoulmaskTOSTest, TheTextIsMeasuredOnceAndScrolledOverThePartThatDoesNotFit)
{
	GhoulmaskTOS* aDialog = Open();
	ASSERT_NE(aDialog, nullptr);
	// Zero means not measured yet; the first draw fills it in.
	EXPECT_EQ(aDialog->textHeight, 0);
	DrawDialog(aDialog);
	EXPECT_GT(aDialog->textHeight, 0);
	EXPECT_EQ(aDialog->textHeight,
		TarvDrawStringWrappedHelper(nullptr, aDialog->termsText, Vorla::TRect<int>(0, 0, 435, 0), Vorla::FONT_PICO129,
			Vorla::Color::White, DrawStringJustification::Left, false));
	const int aTop = FirstLineY();
	const size_t aBoxes = VisibleBoxes();

	// A 400-pixel text: half the slider shows it from pixel 120, so both short lines are above
	// the window and clipped away, every character's box with them.
	aDialog->textHeight = 400;
	// The window shows 160 pixels, so 400 - 160 = 240 can scroll, and half of that is 120.
	aDialog->slider->SetValue(0.5);
	mPicoFont.mDrawn->clear();
	DrawDialog(aDialog);
	EXPECT_EQ(FirstLineY(), aTop - 120);
	// The height set by hand survives the draw, which shows that a nonzero height is not measured
	// again.
	EXPECT_EQ(aDialog->textHeight, 400);
	// Spaces and line breaks get no box, so they are left out of the number expected to vanish.
	const size_t aChars = size_t(std::count_if(aDialog->termsText.begin(), aDialog->termsText.end(),
		[](char c) { return c != ' ' && c != '\n'; }));
	EXPECT_EQ(VisibleBoxes(), aBoxes - aChars);

	struct Case
	{
		const char* mName;
		int mHeight;
		double mValue;
		int mDelta;
		double mExpected;
	};
	// A notch is 12 pixels of the 240 that scroll: from 0.5, or pixel 120, one goes to 108 or 132.
	// At either end the value is held within 0 to 1, and a text of 160 leaves no range to scroll.
	const Case kCases[] = {
		{ "a notch towards the beginning", 400, 0.5, 1, 108.0 / 240.0 },
		{ "a notch towards the end", 400, 0.5, -1, 132.0 / 240.0 },
		{ "the beginning stays", 400, 0.0, 1, 0.0 },
		{ "the end stays", 400, 1.0, -3, 1.0 },
		{ "a text that fits never scrolls", 160, 0.3, -1, 0.3 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aDialog->textHeight = aCase.mHeight;
		aDialog->slider->SetValue(aCase.mValue);
		WM().MouseWheel(aCase.mDelta);
		EXPECT_DOUBLE_EQ(aDialog->slider->mValue, aCase.mExpected);
	}
	// The slider moves a text that fits nowhere.
	aDialog->textHeight = 160;
	// Even at the slider's far end the offset is zero, as the range of 160 - 160 pixels is empty.
	aDialog->slider->SetValue(1.0);
	mPicoFont.mDrawn->clear();
	DrawDialog(aDialog);
	EXPECT_EQ(FirstLineY(), aTop);
}

TEST_F(GhoulmaskTOSTest, AcceptWithoutTheTickPulsesTheArrowUntilTheBoxIsTicked)
{
	AddPlayer();
	GhoulmaskTOS* aDialog = Open();
	ASSERT_NE(aDialog, nullptr);
	aDialog->ButtonDepress(GHOULMASK_TOS_ACCEPT);
	EXPECT_TRUE(aDialog->hintOn);
	// The hint starts fully transparent and gains opacity only through updates.
	EXPECT_EQ(aDialog->arrowAlpha, 0);
	EXPECT_EQ(App().GetDialog(VOVE_DIALOG_GHOULMASK_TOS), aDialog);
	EXPECT_FALSE(App().playerInfo->acceptedGhoulmaskTerms);

	UpdateWidgets();
	EXPECT_EQ(aDialog->arrowAlpha, 3);
	std::vector<DrawCall> aCalls = DrawDialog(aDialog);
	bool aDrawn = false;
	for (const DrawCall& aCall : aCalls)
		if (aCall.mSource == Vorla::IMAGE_GHOULMASK_TOS_ARROW)
		{
			aDrawn = true;
			// The arrow is 40 high, so from y 290 it ends at 330, just above the agree box at 340.
			EXPECT_EQ(aCall.mX, 420);
			EXPECT_EQ(aCall.mY, 290);
			EXPECT_EQ(aCall.mColor, Vorla::Color(255, 255, 255, 3));
		}
	EXPECT_TRUE(aDrawn);
	// With the update above this makes 85 steps of 3, exactly 255; the next one turns the pulse
	// downwards.
	for (int i = 1; i < 85; i++)
		UpdateWidgets();
	EXPECT_EQ(aDialog->arrowAlpha, 255);
	UpdateWidgets();
	EXPECT_EQ(aDialog->arrowAlpha, 252);

	// Unticking changes nothing; ticking stops the hint at once.
	aDialog->CheckboxChecked(GHOULMASK_TOS_AGREE_BOX, false);
	EXPECT_TRUE(aDialog->hintOn);
	// The second argument makes the box notify the dialog, which is what clears the hint.
	aDialog->agreeBox->SetChecked(true, true);
	EXPECT_FALSE(aDialog->hintOn);
	EXPECT_EQ(aDialog->arrowAlpha, 0);
	// A further update must not start the pulse again.
	UpdateWidgets();
	EXPECT_EQ(aDialog->arrowAlpha, 0);
	aCalls = DrawDialog(aDialog);
	for (const DrawCall& aCall : aCalls)
		EXPECT_NE(aCall.mSource, Vorla::IMAGE_GHOULMASK_TOS_ARROW);
}

TEST_F(GhoulmaskTOSTest, AcceptWithTheTickStoresTheFlagAndClosesTheDialog)
{
	PlayerInfo* aPlayer = AddPlayer();
	const std::string aFile = aPlayer->GetUserFileName();
	// Makes sure the file found after accepting was written by the accept itself.
	ASSERT_FALSE(Vorla::FileExists(aFile));
	GhoulmaskTOS* aDialog = Open();
	ASSERT_NE(aDialog, nullptr);
	aDialog->agreeBox->SetChecked(true, true);
	// Through the mouse: the press clicks, the release accepts.
	Click(100 + 450 + 45, 75 + 344 + 15);
	EXPECT_EQ(PlayedSounds(), std::vector<int64_t> { kButtonClickSound });
	EXPECT_TRUE(aPlayer->acceptedGhoulmaskTerms);
	EXPECT_TRUE(Vorla::FileExists(aFile));
	EXPECT_EQ(App().GetDialog(VOVE_DIALOG_GHOULMASK_TOS), nullptr);

	// A fresh record given only the name and id has to get the flag from disk, not from the player
	// in memory.
	PlayerInfo aRead;
	aRead.name = aPlayer->name;
	aRead.profileId = aPlayer->profileId;
	aRead.LoadDetails();
	EXPECT_TRUE(aRead.acceptedGhoulmaskTerms);
}

TEST_F(GhoulmaskTOSTest, AcceptWithoutAProfileOnlyCloses)
{
	GhoulmaskTOS* aDialog = Open();
	ASSERT_NE(aDialog, nullptr);
	aDialog->agreeBox->SetChecked(true, true);
	aDialog->ButtonDepress(GHOULMASK_TOS_ACCEPT);
	EXPECT_EQ(App().GetDialog(VOVE_DIALOG_GHOULMASK_TOS), nullptr);
	// The fixture created this folder, so it exists, and with no current player nothing may be
	// written into it.
	EXPECT_TRUE(std::filesystem::is_empty(Vorla::GetAppDataPath("userdata")));
}

TEST_F(GhoulmaskTOSTest, BackAndEscapeCloseWithoutStoringAnything)
{
	PlayerInfo* aPlayer = AddPlayer();
	struct Case
	{
		const char* mName;
		bool mEscape;
	};
	for (const Case& aCase : { Case { "back", false }, Case { "Escape", true } })
	{
		SCOPED_TRACE(aCase.mName);
		GhoulmaskTOS* aDialog = Open();
		ASSERT_NE(aDialog, nullptr);
		// Ticked in both rounds, to show that the tick alone stores nothing without accept.
		aDialog->agreeBox->SetChecked(true, true);
		// Leaves just the sounds of closing to count: one click for the button, none for Escape.
		mSoundLog.clear();
		if (aCase.mEscape)
			WM().KeyDown(Vorla::KEYCODE_ESCAPE);
		else
			Click(100 + 40 + 49, 75 + 344 + 13);
		EXPECT_EQ(App().GetDialog(VOVE_DIALOG_GHOULMASK_TOS), nullptr);
		EXPECT_FALSE(aPlayer->acceptedGhoulmaskTerms);
		EXPECT_EQ(PlayedSounds().size(), aCase.mEscape ? 0u : 1u);
		// The closed dialog is really deleted before the next round opens another under the same
		// id.
		App().ProcessSafeDeleteList();
	}
	EXPECT_FALSE(Vorla::FileExists(aPlayer->GetUserFileName()));
}

// The creator beside a real main menu opens once the terms are accepted.
class GhoulmaskTOSMenuTest : public GameSelectorTest
{
};

TEST_F(GhoulmaskTOSMenuTest, AcceptingOpensTheCreatorAndTheNextPressGoesStraightToIt)
{
	PlayerInfo* aPlayer = AddPlayer();
	MakeMenu();
	// The player has not accepted yet, so the menu shows the terms instead of the creator.
	mMenu->ShowGhoulmaskScreen();
	auto* aDialog = static_cast<GhoulmaskTOS*>(mApp->GetDialog(VOVE_DIALOG_GHOULMASK_TOS));
	ASSERT_NE(aDialog, nullptr);
	aDialog->agreeBox->SetChecked(true, true);
	aDialog->ButtonDepress(GHOULMASK_TOS_ACCEPT);
	EXPECT_TRUE(aPlayer->acceptedGhoulmaskTerms);
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_GHOULMASK_TOS), nullptr);
	// Accepting starts the creator's slide; after its full length the creator stands at x 0.
	Step(GAME_SELECTOR_SLIDE_UPDATES);
	EXPECT_EQ(mMenu->ghoulmaskWidget->mX, 0);

	// The creator is sent away and its slide finished first, so the second request starts from the
	// resting menu. The stored flag then keeps the terms from appearing.
	mMenu->ghoulmaskWidget->BackToSelector();
	Step(GAME_SELECTOR_SLIDE_UPDATES);
	mMenu->ShowGhoulmaskScreen();
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_GHOULMASK_TOS), nullptr);
}

} // namespace
} // namespace TarvonTest
