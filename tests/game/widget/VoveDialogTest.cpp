// The game's dialog frame: its stone buttons by button mode, its size in whole frame tiles, the
// layout of its buttons, the tiles and texts it draws, the keyboard answers, the button delay,
// its sounds and its children. Frame pieces: top 40 / 20 / 40 wide and 50 high, centre rows 30
// high, bottom 50 (tall 70); stone buttons 20 / 15 / 20 wide and 33 high; fonts 10 pixels a
// character with ascent 12 and height 16.
#include "game/widget/VoveDialog.h"

#include "framework/Graphics.h"
#include "game/Resources.h"
#include "game/widget/GameButton.h"
#include "game/widget/ReanimationWidget.h"
#include "tests/game/widget/GameWidgetTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::Image;
using RecordingImage = Recorder<Vorla::Image>;

// Make gives a loose dialog for tests that call its methods directly. Show puts one into the
// widget manager, which tests need for mouse clicks, parents and drawing to the screen.
class VoveDialogTest : public GameWidgetTest
{
protected:
	std::unique_ptr<VoveDialog> Make(int theMode, const std::string& theHeader = "", const std::string& theLines = "",
		int theId = 48, const std::string& theFooter = "")
	{
		return std::make_unique<VoveDialog>(&App(), theId, false, theHeader, theLines, theFooter, theMode);
	}

	// A dialog registered with the application and shown, owned by it.
	VoveDialog* Show(int theMode, int theId = 48)
	{
		// Resize replaces the size worked out by the constructor, so the buttons lie where the
		// layout test finds them for 400 x 205: the first at 31,138 within the dialog.
		VoveDialog* aDialog = new VoveDialog(&App(), theId, false, "Head", "", "", theMode);
		aDialog->Resize(200, 150, 400, 205);
		App().AddDialog(theId, aDialog);
		return aDialog;
	}

	// Presses and releases the mouse in the middle of a button through the widget manager.
	void ClickOn(Vorla::Widget* theWidget)
	{
		// A button's own position is relative to its dialog, while the click needs screen
		// coordinates.
		const Vorla::TPoint<int> aPos = theWidget->GetAbsPos();
		Click(aPos.mX + theWidget->mWidth / 2, aPos.mY + theWidget->mHeight / 2);
	}
};

// Only BUTTON_YES is in the string table, so "Sure" shows that the table is asked, and the other
// labels show the built-in words used when a string is absent. An empty label and no button are
// told apart by "-".
TEST_F(VoveDialogTest, TheButtonModeMakesTheStoneButtons)
{
	App().SetString("BUTTON_YES", "Sure");
	struct Case
	{
		const char* mName;
		int mMode;
		std::string mFooter;
		// Labels; "-" for no button.
		std::string mFirst;
		std::string mSecond;
	};
	const Case kCases[] = {
		{ "yes and no", 1, "", "Sure", "No" },
		{ "ok and cancel", 2, "", "Ok", "Cancel" },
		{ "one labelled with the footer", 3, "Continue", "Continue", "-" },
		{ "an empty footer still makes it", 3, "", "", "-" },
		{ "none", 0, "Ignored", "-", "-" },
		{ "an unknown mode", 7, "", "-", "-" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		auto aDialog = Make(aCase.mMode, "", "", 48, aCase.mFooter);
		EXPECT_EQ(aDialog->firstButton != nullptr ? aDialog->firstButton->mLabel : "-", aCase.mFirst);
		EXPECT_EQ(aDialog->secondButton != nullptr ? aDialog->secondButton->mLabel : "-", aCase.mSecond);
		EXPECT_EQ(aDialog->mYesButton, nullptr) << "the base makes none of its own";
		EXPECT_EQ(aDialog->mNoButton, nullptr);
		// The footer is empty in every mode: it becomes the button's label in mode 3 and is
		// dropped otherwise.
		EXPECT_TRUE(aDialog->mFooter.empty());
		if (aDialog->firstButton != nullptr)
		{
			// The application hears about a button as 2000 or 3000 plus the dialog's id, so 1000
			// and 1001 in dialog 48 arrive as 2048 and 3048.
			EXPECT_EQ(aDialog->firstButton->mId, 1000);
		}
		if (aDialog->secondButton != nullptr)
		{
			EXPECT_EQ(aDialog->secondButton->mId, 1001);
		}
	}
}

TEST_F(VoveDialogTest, HeaderAndLinesAreTranslated)
{
	App().SetString("GAME_OVER", "Game over");
	App().SetString("TEXT", "Body");
	auto aDialog = Make(0, "[GAME_OVER]", "[TEXT]");
	EXPECT_EQ(aDialog->mHeader, "Game over");
	EXPECT_EQ(aDialog->mLines, "Body");
	// The constructor sizes the dialog but leaves it at the origin; placing it is up to the
	// caller.
	EXPECT_EQ(aDialog->mX, 0);
	EXPECT_EQ(aDialog->mY, 0);
}

// What exceeds the smallest size is rounded up to whole tiles. A header of 70 with 5 extra needs
// 82 + 75 = 157, which is 57 over 100, so three more columns of 20 give 160. Its height of 140 +
// 26 = 166 is 21 over 145, so one row of 30 gives 175. The extra height of 40 needs 180, two rows
// more, hence 205.
TEST_F(VoveDialogTest, TheDialogIsSizedInWholeFrameTiles)
{
	struct Case
	{
		const char* mName;
		std::string mHeader;
		int mExtraX;
		int mExtraY;
		bool mTallBottom;
		int mWidth;
		int mHeight;
	};
	// Empty: 36 + 46 wide, 35 + 36 + 45 + 24 high; at least 40 + 20 + 40 by 50 + 50 + 45.
	// A header adds its width and 16 + 10 of height.
	const Case kCases[] = {
		{ "nothing", "", 0, 0, false, 100, 145 },
		{ "a header of 75 pixels", "abcdefg", 5, 0, false, 160, 175 },
		{ "a header of 80 pixels", "abcdefgh", 0, 0, false, 180, 175 },
		{ "extra height rounds up to a row", "", 0, 40, false, 100, 205 },
		{ "extra width rounds up to a tile", "", 21, 0, false, 120, 145 },
		{ "the tall bottom raises the smallest height", "", 0, 0, true, 100, 165 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		auto aDialog = Make(0, aCase.mHeader);
		// Set before CalcSize, which reads it: the smallest height becomes 50 + 70 + 45 = 165.
		aDialog->tallBottom = aCase.mTallBottom;
		aDialog->CalcSize(aCase.mExtraX, aCase.mExtraY);
		EXPECT_EQ(aDialog->mWidth, aCase.mWidth);
		EXPECT_EQ(aDialog->mHeight, aCase.mHeight);
	}
}

// The header alone gives a width of 180, and either body makes it 200: a long text wraps and adds
// height, not width.
TEST_F(VoveDialogTest, ABodyAddsATileAndWholeRows)
{
	auto aPlain = Make(0, "abcdefgh");
	for (const char* aBody : { "Hi", "A body long enough to be wrapped over several lines of the dialog" })
	{
		SCOPED_TRACE(aBody);
		auto aDialog = Make(0, "abcdefgh", aBody);
		EXPECT_EQ(aDialog->mWidth, aPlain->mWidth + 20);
		EXPECT_GT(aDialog->mHeight, aPlain->mHeight);
		// 145 is the smallest height and 30 a centre row, so a remainder would mean that the
		// frame's tiles don't fill the dialog.
		EXPECT_EQ((aDialog->mHeight - 145) % 30, 0);
	}
}

// Covers both ways to have no tile step: an image of width zero and no image at all. Sizing and
// drawing must neither divide by the one nor read through the other.
TEST_F(VoveDialogTest, ZeroSizedTilesLeaveTheSizeUnrounded)
{
	Vorla::IMAGE_DIALOG_TOPMIDDLE = MakeImage(0, 0);
	Vorla::IMAGE_DIALOG_CENTERLEFT = nullptr;
	auto aDialog = Make(0, "abcdefg");
	aDialog->CalcSize(5, 7);
	// 82 + 75 against a smallest width of 80; 116 + 26 + 7 + 24 against 145.
	EXPECT_EQ(aDialog->mWidth, 157);
	EXPECT_EQ(aDialog->mHeight, 173);
	RecordingImage aCanvas(800, 600);
	Vorla::Graphics aGraphics(&aCanvas);
	aDialog->Draw(&aGraphics);
	// Draw works out its own number of columns, so it needs the same guard as CalcSize; with a
	// width of zero it must draw no middle piece.
	for (const DrawCall& aCall : aCanvas.Calls("Blt"))
		EXPECT_NE(aCall.mSource, Vorla::IMAGE_DIALOG_TOPMIDDLE);
}

// The buttons share the inside width plus 8, from x 31, and grow by whole middle pieces of 15. One
// button gets 40 + 19 * 15 = 325 of the 326. Two get 40 + 7 * 15 = 145 each, the second ending at
// 357, the right end of that room. Their top is 67 above the dialog's bottom, or 62 with the tall
// one.
TEST_F(VoveDialogTest, StoneButtonsAreLaidOutInsideTheFrame)
{
	struct Case
	{
		const char* mName;
		int mMode;
		bool mTallBottom;
		Vorla::TRect<int> mFirst;
		Vorla::TRect<int> mSecond;
	};
	// Width 400: 318 inside the insets; height 205.
	const Case kCases[] = {
		{ "two buttons", 1, false, { 31, 138, 145, 33 }, { 212, 138, 145, 33 } },
		{ "one button", 3, false, { 31, 138, 325, 33 }, {} },
		{ "the tall bottom lowers them", 2, true, { 31, 143, 145, 33 }, { 212, 143, 145, 33 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		auto aDialog = Make(aCase.mMode);
		aDialog->tallBottom = aCase.mTallBottom;
		aDialog->Resize(120, 80, 400, 205);
		EXPECT_EQ(aDialog->firstButton->GetRect(), aCase.mFirst);
		// A rectangle left empty marks a mode without a second button, where the pointer is null.
		if (aCase.mSecond.mWidth != 0)
		{
			EXPECT_EQ(aDialog->secondButton->GetRect(), aCase.mSecond);
		}
	}

	// Too narrow to stretch: the end pieces alone, centred.
	auto aNarrow = Make(3);
	// Only 18 + 8 = 26 pixels are left for end pieces 40 wide, so centring moves the button 7 to
	// the left of 31.
	aNarrow->Resize(0, 0, 100, 145);
	EXPECT_EQ(aNarrow->firstButton->GetRect(), Vorla::TRect<int>(31 + (18 + 8 - 40) / 2, 78, 40, 33));
}

// 400 less the insets of 36 and 46 leaves the 318.
TEST_F(VoveDialogTest, ThePlacesForSubclassControlsFollowTheInsets)
{
	auto aDialog = Make(0);
	aDialog->Resize(0, 0, 400, 205);
	EXPECT_EQ(aDialog->GetLeft(), 36);
	EXPECT_EQ(aDialog->GetWidth(), 318);
	EXPECT_EQ(aDialog->GetTop(), 134);
}

// The comparison includes the order of drawing. At 140 wide, 60 pixels remain between the corners
// for three columns; at 205 high, (205 - 50 - 50 - 45) / 30 gives two centre rows.
TEST_F(VoveDialogTest, TheFrameIsTiledBelowTheHeaderPlate)
{
	using namespace Vorla;
	auto aDialog = Make(0);
	aDialog->Resize(0, 0, 140, 205);
	RecordingImage aCanvas(800, 600);
	Vorla::Graphics aGraphics(&aCanvas);
	aDialog->Draw(&aGraphics);
	// Three columns and two centre rows.
	std::vector<ImageBlit> anExpected;
	// One row of five pieces: the left one at 0, three middle ones at 40, 60 and 80, and the right
	// one at 100.
	auto Row = [&](Image* theLeft, Image* theMiddle, Image* theRight, int y) {
		anExpected.push_back({ theLeft, 0, y });
		for (int i = 0; i < 3; i++)
			anExpected.push_back({ theMiddle, 40 + 20 * i, y });
		anExpected.push_back({ theRight, 100, y });
	};
	Row(IMAGE_DIALOG_TOPLEFT, IMAGE_DIALOG_TOPMIDDLE, IMAGE_DIALOG_TOPRIGHT, 45);
	Row(IMAGE_DIALOG_CENTERLEFT, IMAGE_DIALOG_CENTERMIDDLE, IMAGE_DIALOG_CENTERRIGHT, 95);
	Row(IMAGE_DIALOG_CENTERLEFT, IMAGE_DIALOG_CENTERMIDDLE, IMAGE_DIALOG_CENTERRIGHT, 125);
	Row(IMAGE_DIALOG_BOTTOMLEFT, IMAGE_DIALOG_BOTTOMMIDDLE, IMAGE_DIALOG_BOTTOMRIGHT, 155);
	// The plate comes last because it overlaps the top row, which would otherwise cover it.
	anExpected.push_back({ IMAGE_DIALOG_HEADER, 15, 0 });
	EXPECT_EQ(BlitsOf(aCanvas), anExpected);

	aCanvas.mCalls.clear();
	aDialog->tallBottom = true;
	aDialog->Draw(&aGraphics);
	const std::vector<DrawCall> aTall = aCanvas.Calls("Blt");
	// (205 - 50 - 70 - 45) / 30: one centre row, then the tall set.
	ASSERT_EQ(aTall.size(), 16u);
	// Three rows of five and the plate make sixteen, so index 10 is the first piece of the third
	// row, at 45 + 50 + 30 = 125.
	EXPECT_EQ(aTall[10].mSource, IMAGE_DIALOG_BIGBOTTOMLEFT);
	EXPECT_EQ(int(aTall[10].mY), 125);

	aCanvas.mCalls.clear();
	// Turning the frame off stops the plate as well as the tiles.
	aDialog->drawFrame = false;
	aDialog->Draw(&aGraphics);
	EXPECT_TRUE(aCanvas.mCalls.empty());
}

// The body is drawn twice, with and without vertical centring, and the two baselines are compared.
// The font's ascent cancels out, and only the shift made by centring remains.
TEST_F(VoveDialogTest, TheHeaderIsCentredAndTheBodyCentredInTheRoomLeft)
{
	auto aDialog = Make(0, "Head", "Body");
	aDialog->Resize(0, 0, 400, 265);
	RecordingImage aCanvas(800, 600);
	Vorla::Graphics aGraphics(&aCanvas);
	// NOTE: measuring a wrapped text goes through the font's drawing too; the drawn line is the
	// font's last call.
	mLinesFont.mDrawn->clear();
	aDialog->Draw(&aGraphics);
	// Baseline 35 + 45 + ascent 12, centred in 400.
	EXPECT_EQ(*mHeaderFont.mDrawn, (std::vector<std::string> { "180,92 Head" }));
	const std::vector<DrawCall> aFills = aCanvas.Calls("FillRect");
	ASSERT_FALSE(aFills.empty());
	// The first fill belongs to the header, which is drawn before the body, so this is the
	// header's colour.
	EXPECT_EQ(Packed(aFills[0].mColor), Packed(Vorla::Color(224, 187, 98, 255)));
	ASSERT_FALSE(mLinesFont.mDrawn->empty());
	// Copied now, because the record is cleared before the second drawing.
	const std::string aCentred = mLinesFont.mDrawn->back();

	// Without vertical centring the body starts right under the header: 80 + 16 + 10.
	mLinesFont.mDrawn->clear();
	aDialog->centerLines = false;
	aDialog->Draw(&aGraphics);
	ASSERT_FALSE(mLinesFont.mDrawn->empty());
	const std::string aTop = mLinesFont.mDrawn->back();
	// A record reads "x,y text": the number after the comma is the baseline, and stoi stops at the
	// space.
	const int aTopY = std::stoi(aTop.substr(aTop.find(',') + 1));
	const int aCentredY = std::stoi(aCentred.substr(aCentred.find(',') + 1));
	// This context has no image behind it and serves only to measure.
	Vorla::Graphics aMeasure(nullptr);
	aMeasure.SetFont(&mLinesFont);
	const int aTextHeight = aDialog->GetWordWrappedHeight(&aMeasure, 314, "Body", mLinesFont.GetLineSpacing());
	// The room below the body's start: 265 - 36 - 24 - 106.
	EXPECT_EQ(aCentredY - aTopY, (99 - 55 - aTextHeight) / 2);
	// The four letters are 40 wide and centred in the 314 that start at 38, so x is 175.
	EXPECT_EQ(aTop.substr(0, aTop.find(',')), std::to_string(38 + (314 - 40) / 2));
}

// Enter, Space and Y report the first answer, Enter even when there is no button. N reports the
// second only if that button exists. Escape takes the second of two buttons, the only one of one,
// and nothing without any. The pause dialog's id is 19, so its second answer arrives as 3019.
TEST_F(VoveDialogTest, KeysAnswerAsTheDialogsButtons)
{
	struct Case
	{
		const char* mName;
		int mId;
		int mMode;
		int mKey;
		std::vector<int> mReported;
	};
	const Case kCases[] = {
		{ "Enter with no buttons", 48, 0, Vorla::KEYCODE_RETURN, { 2048 } },
		{ "Space", 48, 1, Vorla::KEYCODE_SPACE, { 2048 } },
		{ "Y", 48, 1, 'Y', { 2048 } },
		{ "Enter with one button", 48, 3, Vorla::KEYCODE_RETURN, { 2048 } },
		{ "N with two buttons", 48, 1, 'N', { 3048 } },
		{ "N with one button", 48, 3, 'N', {} },
		{ "Escape with two buttons", 48, 2, Vorla::KEYCODE_ESCAPE, { 3048 } },
		{ "Escape with one button", 48, 3, Vorla::KEYCODE_ESCAPE, { 2048 } },
		{ "Escape with none", 48, 0, Vorla::KEYCODE_ESCAPE, {} },
		{ "another key", 48, 1, 'A', {} },
		{ "the almanac ignores Enter", VOVE_DIALOG_ALMANAC, 1, Vorla::KEYCODE_RETURN, {} },
		{ "the almanac ignores Escape", VOVE_DIALOG_ALMANAC, 1, Vorla::KEYCODE_ESCAPE, {} },
		{ "the pause dialog without a board", VOVE_DIALOG_PAUSE, 1, Vorla::KEYCODE_ESCAPE, { 3019 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The application outlives each case's dialog, so its record has to start empty.
		App().mDepresses.clear();
		auto aDialog = Make(aCase.mMode, "", "", aCase.mId);
		aDialog->KeyDown(Vorla::KeyCode(aCase.mKey));
		EXPECT_EQ(App().mDepresses, aCase.mReported);
	}
}

// With a delay of 3 the buttons are disabled after updates one to three, and the fourth enables
// them again.
TEST_F(VoveDialogTest, AButtonDelayHoldsBothButtonsForThatManyUpdates)
{
	auto aDialog = Make(1);
	aDialog->SetButtonDelay(3);
	for (int i = 1; i <= 3; i++)
	{
		SCOPED_TRACE(i);
		aDialog->Update();
		EXPECT_TRUE(aDialog->firstButton->mDisabled);
		EXPECT_TRUE(aDialog->secondButton->mDisabled);
		// Called on the dialog directly, past the disabled button, so the dialog itself has to
		// refuse the press.
		aDialog->ButtonDepress(1000);
		EXPECT_TRUE(App().mDepresses.empty());
	}
	// Keys go through the dialog base and are not held.
	aDialog->KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(App().mDepresses, (std::vector<int> { 3048 }));

	aDialog->Update();
	EXPECT_FALSE(aDialog->firstButton->mDisabled);
	EXPECT_FALSE(aDialog->secondButton->mDisabled);
	aDialog->ButtonDepress(1000);
	// The key's 3048 is still in the record, and the button's answer follows it. mResult holds the
	// button's id, not the reported number.
	EXPECT_EQ(App().mDepresses, (std::vector<int> { 3048, 2048 }));
	EXPECT_EQ(aDialog->mResult, 1000);
}

// Update may enable buttons only at the end of a delay. Without one, a button that other code has
// disabled must stay so.
TEST_F(VoveDialogTest, WithoutADelayTheButtonsAreLeftAsTheyAre)
{
	auto aDialog = Make(1);
	aDialog->firstButton->SetDisabled(true);
	aDialog->Update();
	EXPECT_TRUE(aDialog->firstButton->mDisabled);
	aDialog->ButtonDepress(1001);
	EXPECT_EQ(App().mDepresses, (std::vector<int> { 3048 }));
	aDialog->ButtonDepress(5);
	EXPECT_EQ(App().mDepresses, (std::vector<int> { 3048 })) << "other ids report nothing";
}

// Goes through the widget manager, so the press sounds and the release reports, as in play.
TEST_F(VoveDialogTest, ClickingAStoneButtonSoundsAndReports)
{
	VoveDialog* aDialog = Show(1);
	WM().SetFocus(aDialog);
	ClickOn(aDialog->secondButton);
	EXPECT_EQ(PlayedSounds(), (std::vector<int64_t> { kGraveButtonSound }));
	EXPECT_EQ(App().mDepresses, (std::vector<int> { 3048 }));

	aDialog->CheckboxChecked();
	// PlayedSounds keeps its earlier entries, so the list grows by one here and must still be two
	// long after the muted press.
	EXPECT_EQ(PlayedSounds(), (std::vector<int64_t> { kGraveButtonSound, kButtonClickSound }));
	App().muteGameSounds = true;
	aDialog->ButtonPress(1000);
	EXPECT_EQ(PlayedSounds().size(), 2u);
}

// The picture and both buttons get their parent and manager when the dialog is added, and lose
// both when it is killed.
TEST_F(VoveDialogTest, ItsControlsComeAndGoWithIt)
{
	VoveDialog* aDialog = Show(1);
	VoveStoneButton* aFirst = aDialog->firstButton;
	VoveStoneButton* aSecond = aDialog->secondButton;
	ReanimationWidget* aPicture = aDialog->reanimation;
	for (Vorla::Widget* aChild : { static_cast<Vorla::Widget*>(aPicture), static_cast<Vorla::Widget*>(aFirst),
			 static_cast<Vorla::Widget*>(aSecond) })
	{
		EXPECT_EQ(aChild->mParent, aDialog);
		EXPECT_EQ(aChild->mWidgetManager, &WM());
	}
	EXPECT_EQ(aPicture->dialog, aDialog);
	EXPECT_FALSE(aPicture->mMouseVisible);

	// The dialog and its children are still read after this call, so the test relies on their
	// deletion being deferred.
	App().KillDialog(48);
	for (Vorla::Widget* aChild : { static_cast<Vorla::Widget*>(aPicture), static_cast<Vorla::Widget*>(aFirst),
			 static_cast<Vorla::Widget*>(aSecond) })
	{
		EXPECT_EQ(aChild->mParent, nullptr);
		EXPECT_EQ(aChild->mWidgetManager, nullptr);
	}
	EXPECT_TRUE(aDialog->mWidgets.empty());
}

// Pixels are found as row * 800 + column, three pixels inside each piece to keep off its edge. The
// last one, at 100,100, lies outside the dialog at 200,150 and must keep the background.
TEST_F(VoveDialogTest, TheDialogIsDrawnThroughTheWidgetManager)
{
	Show(1);
	DrawWidgets();
	// The top-left frame piece at the dialog's position plus 45, and the first button's plate.
	EXPECT_EQ(mScreen->mBits[size_t(150 + 45 + 3) * 800 + 200 + 3], 0xFF808080u);
	EXPECT_EQ(mScreen->mBits[size_t(150 + 138 + 3) * 800 + 200 + 31 + 3], 0xFF808080u);
	EXPECT_EQ(mScreen->mBits[size_t(100) * 800 + 100], uint32_t(kBackground));
}

} // namespace
} // namespace TarvonTest
