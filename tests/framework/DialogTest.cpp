// The dialog over the real application and widget manager: buttons by mode and their layout,
// preferred height, drawing read back from the screen, colours passed to the buttons, the
// buttons' place in the manager, dragging, and answering and waiting in the real main loop.
#include "tests/framework/DialogTestKit.h"

#include "framework/Dialog.h"
#include "framework/DialogButton.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

namespace TarvonTest
{
namespace DialogTestFile
{

using Vorla::Dialog;
using Vorla::TRect;

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kYellow = 0xFFFFFF00;

TRect<int> RectOf(Vorla::Widget* theWidget)
{
	return TRect<int>(theWidget->mX, theWidget->mY, theWidget->mWidth, theWidget->mHeight);
}

// A dialog that tells when it is deleted; the flag outlives the test, which may end before the
// application deletes the dialog.
class TrackedDialog : public Dialog
{
public:
	std::shared_ptr<bool> mDeleted = std::make_shared<bool>(false);

	// The footer is empty and there are no images, so the mode and the id are all that varies
	// between these dialogs.
	TrackedDialog(int theId, int theButtonMode) : Dialog(nullptr, nullptr, theId, false, "H", "", "", theButtonMode) {}
	~TrackedDialog() override { *mDeleted = true; }
};

class DialogTest : public ToolkitTest
{
protected:
	// Dialogs made here have the id 7, which is the first number in the listener calls expected
	// further down.
	Dialog* MakeDialog(int theButtonMode, const std::string& theHeader = "H", const std::string& theLines = "",
		const std::string& theFooter = "", Vorla::Image* theButtonImage = nullptr)
	{
		return Make<Dialog>(nullptr, theButtonImage, 7, false, theHeader, theLines, theFooter, theButtonMode);
	}
	// The entries of the kit font's draw log that end in theText.
	std::optional<std::pair<int, int>> DrawnAt(const std::string& theText)
	{
		for (const std::string& anEntry : *mFont.mDrawn)
		{
			// An entry reads "x,y text". Splitting at the first space keeps spaces inside the
			// text, and the comparison is exact: "AB" is not found when looking for "B". The first
			// matching entry wins.
			size_t aSpace = anEntry.find(' ');
			if (anEntry.substr(aSpace + 1) != theText)
				continue;
			// For "145,36 H" the comma is at 3 and the space at 6, so y is the 6 - 3 - 1 = 2
			// characters after the comma.
			size_t aComma = anEntry.find(',');
			return std::make_pair(std::atoi(anEntry.substr(0, aComma).c_str()),
				std::atoi(anEntry.substr(aComma + 1, aSpace - aComma - 1).c_str()));
		}
		return std::nullopt;
	}
};

// The footer "Continue" is passed in every mode but becomes a button label in mode 3 alone.
TEST_F(DialogTest, ButtonsAreMadeAndLabelledByMode)
{
	struct Case
	{
		int mMode;
		const char* mYes;
		const char* mNo;
	};
	const Case kCases[] = {
		{ 0, nullptr, nullptr },
		{ 1, "YES", "NO" },
		{ 2, "OK", "CANCEL" },
		{ 3, "Continue", nullptr },
		{ 4, nullptr, nullptr },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMode);
		Dialog* aDialog = MakeDialog(aCase.mMode, "H", "", "Continue");
		// Asserted, not just expected, because the checks below dereference the buttons.
		ASSERT_EQ(aDialog->mYesButton != nullptr, aCase.mYes != nullptr);
		ASSERT_EQ(aDialog->mNoButton != nullptr, aCase.mNo != nullptr);
		if (aCase.mYes != nullptr)
		{
			EXPECT_EQ(aDialog->mYesButton->mLabel, aCase.mYes);
			EXPECT_EQ(aDialog->mYesButton->mId, Vorla::DIALOG_BUTTON_YES);
			EXPECT_EQ(aDialog->mYesButton->mListener, aDialog);
		}
		if (aCase.mNo != nullptr)
		{
			EXPECT_EQ(aDialog->mNoButton->mLabel, aCase.mNo);
			EXPECT_EQ(aDialog->mNoButton->mId, Vorla::DIALOG_BUTTON_NO);
		}
		// Modes 0 and 4 have no buttons, so the layout also has to cope with null button pointers.
		aDialog->Resize(50, 40, 300, 200);
	}
}

// The content starts 24 pixels inside the dialog. For two buttons in a 300-wide dialog at x 50,
// the row starts at 74 and is 300 - 48 = 252 wide; each button gets (252 - 8) / 2 = 122, and the
// second starts at 74 + 122 + 8 = 204. The top is 40 + 200 - 24 - 24 = 192.
TEST_F(DialogTest, ResizeLaysOutTheButtonRow)
{
	struct Case
	{
		const char* mName;
		int mMode;
		// Left, top, right, bottom. With 5 and 7 at the sides, 3 below and a side padding of 4,
		// two buttons start at 50 + 24 + 5 + 4 = 83 and are (300 - 48 - 12 - 8 - 10) / 2 = 111
		// wide.
		Vorla::Insets mBackground;
		// Applies to a pair of buttons; a single one spans the full 300 - 48 - 12 = 240 between
		// the insets and starts at 79.
		int mSidePadding;
		int mSpacing;
		// Zero means no button image, which gives a row 24 high. A 30-high image makes the row 30
		// high and moves its top up to 40 + 200 - 24 - 30 = 186.
		int mButtonImageHeight;
		TRect<int> mYes;
		TRect<int> mNo;
	};
	const Case kCases[] = {
		{ "two buttons", 1, { 0, 0, 0, 0 }, 0, 8, 0, { 74, 192, 122, 24 }, { 204, 192, 122, 24 } },
		{ "one button", 3, { 0, 0, 0, 0 }, 0, 8, 0, { 74, 192, 252, 24 }, {} },
		{ "insets, padding, spacing", 2, { 5, 0, 7, 3 }, 4, 10, 0, { 83, 189, 111, 24 }, { 204, 189, 111, 24 } },
		{ "one button with insets", 3, { 5, 0, 7, 3 }, 4, 10, 0, { 79, 189, 240, 24 }, {} },
		{ "button image height", 1, { 0, 0, 0, 0 }, 0, 8, 30, { 74, 186, 122, 30 }, { 204, 186, 122, 30 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		auto anImage = SolidImage(9, aCase.mButtonImageHeight > 0 ? aCase.mButtonImageHeight : 9, kBlue);
		Dialog* aDialog = MakeDialog(aCase.mMode, "H", "", "F", aCase.mButtonImageHeight > 0 ? anImage.get() : nullptr);
		// The spacing values go in before Resize, which places the buttons from them.
		aDialog->mBackgroundInsets = aCase.mBackground;
		aDialog->mButtonSidePadding = aCase.mSidePadding;
		aDialog->mButtonSpacing = aCase.mSpacing;
		aDialog->Resize(50, 40, 300, 200);
		EXPECT_EQ(RectOf(aDialog->mYesButton), aCase.mYes);
		if (aDialog->mNoButton != nullptr)
		{
			EXPECT_EQ(RectOf(aDialog->mNoButton), aCase.mNo);
		}
	}
}

// The fixed part is 48 for the insets above and below. A button row adds 8 + 24 + 8 and a footer
// line adds 8 plus the line spacing. In mode 3 the footer text sits on the button, so it must not
// be counted a second time.
TEST_F(DialogTest, PreferredHeightCountsInsetsTextsAndButtonRow)
{
	struct Case
	{
		const char* mName;
		int mMode;
		const char* mHeader;
		const char* mFooter;
		int mHeight;
	};
	// Header font of height 20, line spacing 22, no ascent padding.
	const Case kCases[] = {
		{ "header and two buttons", 1, "H", "", 48 + 20 + 8 + 24 + 8 },
		{ "footer button draws no footer line", 3, "H", "Go", 48 + 20 + 8 + 24 + 8 },
		{ "footer line, no buttons", 0, "H", "F", 48 + 20 + 8 + 22 },
		{ "no texts, mode 4", 4, "", "", 48 },
	};
	FixedFont aHeaderFont;
	// Set before SetHeaderFont, because the dialog keeps its own copy and would not see a later
	// change.
	aHeaderFont.mHeight = 20;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Dialog* aDialog = MakeDialog(aCase.mMode, aCase.mHeader, "", aCase.mFooter);
		aDialog->SetHeaderFont(&aHeaderFont);
		EXPECT_EQ(aDialog->GetPreferredHeight(300), aCase.mHeight);
	}
}

TEST_F(DialogTest, PreferredHeightWrapsTheLinesInsideTheContent)
{
	UseDefaultFont();
	// Two words of 120 pixels and a space: 250 wide, so they wrap at 300 - 48 - 4 = 248.
	const std::string aLines = "AAAAAAAAAAAA AAAAAAAAAAAA";
	// Measuring needs a font but no target image.
	Vorla::Graphics aMeasure(nullptr);
	aMeasure.SetFont(&mFont);
	int aWrapped = aMeasure.GetWordWrappedHeight(248, aLines, 18 + 5, nullptr);
	// Guards the test itself: the 250-wide text fits in 252 but not in 248, so the two heights
	// must differ for the check below to notice a missing 4-pixel margin.
	ASSERT_NE(aWrapped, aMeasure.GetWordWrappedHeight(252, aLines, 18 + 5, nullptr));

	Dialog* aDialog = MakeDialog(0, "H", aLines);
	aDialog->mLineSpacingOffset = 5;
	EXPECT_EQ(aDialog->GetPreferredHeight(300), 48 + 16 + 10 + aWrapped);
}

TEST_F(DialogTest, DrawsThePlainFrameAndItsTexts)
{
	UseDefaultFont();
	Dialog* aDialog = MakeDialog(0, "H", "AB", "F");
	aDialog->Resize(100, 100, 300, 200);
	WM().AddWidget(aDialog);
	Redraw();

	// The frame's white outline runs 12 pixels inside the dialog's 300 x 200 area, from 112 to 399
	// - 12 = 387 across and to 299 - 12 = 287 down. The grey face begins one pixel further in.
	EXPECT_EQ(Pixel(111, 111), kBackground);
	EXPECT_EQ(Pixel(112, 112), kWhite);
	EXPECT_EQ(Pixel(387, 287), kWhite);
	EXPECT_EQ(Pixel(113, 113), 0xFF505050);
	EXPECT_EQ(Pixel(386, 286), 0xFF505050);
	// The half-black shadow right of and below the frame.
	for (auto [x, y] : { std::pair { 395, 130 }, std::pair { 130, 295 } })
	{
		// Half-transparent black halves the background's red 0x10 and blue 0x30; one step is
		// allowed for rounding.
		Vorla::Color aShadow = Vorla::Color::FromInt(Pixel(x, y));
		EXPECT_LE(std::abs(aShadow.mRed - 0x10 / 2), 1);
		EXPECT_LE(std::abs(aShadow.mBlue - 0x30 / 2), 1);
	}
	// The shadow at the right starts lower than the frame does: row 123 is still background, row
	// 130 is not.
	EXPECT_EQ(Pixel(395, 123), kBackground);

	// Header baseline 24 + 12; body one line; footer 8 + 18 below the body.
	ASSERT_EQ(DrawnAt("H"), std::make_pair(145, 36));
	auto aBody = DrawnAt("AB");
	ASSERT_TRUE(aBody.has_value());
	// The body is centred in the 248-wide text area starting at 24 + 2 = 26, so "AB" at 20 wide
	// lands on 26 + 114 = 140. Header and footer are centred in 252: 24 + (252 - 10) / 2 = 145.
	EXPECT_EQ(aBody->first, 26 + (248 - 20) / 2);
	auto aFooter = DrawnAt("F");
	ASSERT_TRUE(aFooter.has_value());
	EXPECT_EQ(aFooter->first, 145);
	EXPECT_GT(aFooter->second, aBody->second + 18);
	// Log positions are relative to the dialog, so 100 is added to both. Each sample is one column
	// inside the first letter's box and above the baseline.
	EXPECT_EQ(Pixel(100 + 146, 100 + 30), kWhite);
	EXPECT_EQ(Pixel(100 + aBody->first + 1, 100 + aBody->second - 1), kYellow);
	EXPECT_EQ(Pixel(100 + aFooter->first + 1, 100 + aFooter->second - 1), kWhite);
}

TEST_F(DialogTest, FooterLinePositionAndModeThree)
{
	for (int aMode : { 0, 3 })
	{
		SCOPED_TRACE(aMode);
		// The dialog draws with its own copy of this font, yet the entries appear here because
		// copies share one log.
		FixedFont aFont;
		Dialog* aDialog = MakeDialog(aMode, "H", "", "F");
		aDialog->SetHeaderFont(&aFont);
		aDialog->Resize(100, 100, 300, 200);
		WM().AddWidget(aDialog);
		Redraw();
		// Without a lines font the body takes no height: 36 + 4 + 10, then 8 + 18.
		std::vector<std::string> anExpected { "145,36 H" };
		if (aMode == 0)
			anExpected.push_back("145,76 F");
		// In mode 3 the footer text belongs to the button, so the header font must log the header
		// alone.
		EXPECT_EQ(*aFont.mDrawn, anExpected);
		// Takes the dialog out of the manager, so the next mode's redraw has just its own dialog.
		WM().RemoveWidget(aDialog);
	}
}

TEST_F(DialogTest, AComponentImageIsDrawnAsABoxInsideTheBackgroundInsets)
{
	auto aFrame = SolidImage(9, 9, kBlue);
	// Empty texts and mode 0 leave nothing on top of the box, so its edges can be sampled: with
	// insets of 4 it covers 104 to 395 across and 104 to 295 down.
	Dialog* aDialog = Make<Dialog>(aFrame.get(), nullptr, 7, false, "", "", "", 0);
	aDialog->mBackgroundInsets = Vorla::Insets(4, 4, 4, 4);
	aDialog->Resize(100, 100, 300, 200);
	WM().AddWidget(aDialog);
	Redraw();
	EXPECT_EQ(Pixel(103, 103), kBackground);
	EXPECT_EQ(Pixel(104, 104), kBlue);
	EXPECT_EQ(Pixel(395, 295), kBlue);
	EXPECT_EQ(Pixel(396, 296), kBackground);
}

TEST_F(DialogTest, WithoutAnyFontTheFrameIsStillDrawnAndMeasured)
{
	Dialog* aDialog = MakeDialog(1, "H", "Some lines", "F");
	// Without fonts the header, lines and footer add no height; the insets and the button row
	// remain.
	EXPECT_EQ(aDialog->GetPreferredHeight(300), 48 + 8 + 24 + 8);
	aDialog->Resize(100, 100, 300, 200);
	WM().AddWidget(aDialog);
	Redraw();
	EXPECT_EQ(aDialog->mHeaderFont, nullptr);
	EXPECT_EQ(Pixel(112, 112), kWhite);
	EXPECT_EQ(Pixel(200, 130), 0xFF505050);
}

// Each copy belongs to the dialog or button using it. The second SetHeaderFont must free the first
// copy, which leaves one for the header, one for the lines and one for each of the two buttons: 4
// in all.
TEST_F(DialogTest, FontsAreOwnCopies)
{
	int aLive = FixedFont::mLiveCount;
	{
		// A local dialog in its own block, so that its destructor has run before the live count is
		// compared again.
		Dialog aDialog(nullptr, nullptr, 7, false, "H", "L", "", 1);
		aDialog.SetHeaderFont(&mFont);
		aDialog.SetHeaderFont(&mFont);
		aDialog.SetLinesFont(&mFont);
		aDialog.SetButtonFont(&mFont);
		EXPECT_NE(aDialog.mHeaderFont, &mFont);
		EXPECT_NE(aDialog.mYesButton->mFont, aDialog.mNoButton->mFont);
		EXPECT_EQ(FixedFont::mLiveCount, aLive + 4);
	}
	EXPECT_EQ(FixedFont::mLiveCount, aLive);

	UseDefaultFont();
	Dialog* aDialog = MakeDialog(0);
	// Fills the unset fonts from the default font, again as copies and not as the default font
	// itself.
	aDialog->EnsureFonts();
	EXPECT_NE(aDialog->mHeaderFont, nullptr);
	EXPECT_NE(aDialog->mLinesFont, nullptr);
	EXPECT_NE(aDialog->mHeaderFont, &mFont);
}

TEST_F(DialogTest, ButtonTextColourDependsOnlyOnTheDialogsOwnButtonImage)
{
	auto aButtonImage = SolidImage(9, 24, kBlue);
	struct Case
	{
		bool mWithImage;
		uint32_t mText;
	};
	// With and without an image alternate twice, so a colour left behind by one dialog would show
	// up in the next.
	const Case kCases[] = { { false, kBlack }, { true, kWhite }, { false, kBlack }, { true, kWhite } };
	UseDefaultFont();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mWithImage);
		Dialog* aDialog = MakeDialog(1, "H", "", "", aCase.mWithImage ? aButtonImage.get() : nullptr);
		for (Vorla::DialogButton* aButton : { aDialog->mYesButton, aDialog->mNoButton })
		{
			EXPECT_EQ(Packed(aButton->GetColor(0)), aCase.mText);
			EXPECT_EQ(Packed(aButton->GetColor(1)), aCase.mText);
		}
		aDialog->Resize(50, 40, 300, 200);
		WM().AddWidget(aDialog);
		Redraw();
		// "YES" is 30 wide in a 122-wide button: its first box spans columns 47..54, rows 4..15.
		EXPECT_EQ(Pixel(74 + 47, 192 + 10), aCase.mText);
		WM().RemoveWidget(aDialog);
	}
	// The shared default rows stay at 255 even though dialogs without a button image turned their
	// button texts black; that change has to stay within the dialog's own buttons.
	EXPECT_EQ(Vorla::gDialogColors[3][0], 255);
	EXPECT_EQ(Vorla::gDialogColors[4][0], 255);
}

TEST_F(DialogTest, SetColorPassesTheButtonTextSlotsOn)
{
	Dialog* aDialog = MakeDialog(1);
	const Vorla::Color aText(10, 20, 30);
	const Vorla::Color aHover(40, 50, 60);
	aDialog->SetColor(Vorla::DIALOG_COLOR_BUTTON_TEXT, aText);
	aDialog->SetColor(Vorla::DIALOG_COLOR_BUTTON_TEXT_HOVER, aHover);
	// The face colour stays with the dialog: slot 5 of each button below keeps its 0xFFD4D4D4.
	aDialog->SetColor(Vorla::DIALOG_COLOR_FACE, aText);
	for (Vorla::DialogButton* aButton : { aDialog->mYesButton, aDialog->mNoButton })
	{
		EXPECT_EQ(Packed(aButton->GetColor(0)), Packed(aText));
		EXPECT_EQ(Packed(aButton->GetColor(1)), Packed(aHover));
		EXPECT_EQ(Packed(aButton->GetColor(5)), 0xFFD4D4D4);
	}
}

TEST_F(DialogTest, ButtonsJoinLeaveAndStayInFrontOfTheDialog)
{
	Vorla::Widget* anOther = AddLog("A", 0, 0, 10, 10);
	Dialog* aDialog = MakeDialog(1);
	aDialog->Resize(50, 40, 300, 200);
	WM().AddWidget(aDialog);
	// Held as base pointers, so they can be listed together when compared with the manager's list.
	Vorla::Widget* aDialogWidget = aDialog;
	Vorla::Widget* aYes = aDialog->mYesButton;
	Vorla::Widget* aNo = aDialog->mNoButton;
	// The list runs from back to front, so a widget later in it is drawn over the earlier ones.
	// The buttons have to follow their dialog, or its face would cover them.
	EXPECT_EQ(WM().mWidgets, (Vorla::WidgetList { anOther, aDialogWidget, aYes, aNo }));
	EXPECT_EQ(aYes->mWidgetManager, &WM());

	WM().BringToBack(aDialog);
	// The buttons move along and stay directly after the dialog, but their order is reversed: no
	// now comes before yes. Raising the dialog later keeps that new order.
	EXPECT_EQ(WM().mWidgets, (Vorla::WidgetList { aDialogWidget, aNo, aYes, anOther }));
	WM().BringToFront(anOther);
	WM().BringToFront(aDialog);
	EXPECT_EQ(WM().mWidgets, (Vorla::WidgetList { anOther, aDialogWidget, aNo, aYes }));

	WM().RemoveWidget(aDialog);
	// Removing the dialog also removes its buttons and clears their manager and parent. They still
	// exist, since both pointers are read below.
	EXPECT_EQ(WM().mWidgets, Vorla::WidgetList { anOther });
	EXPECT_EQ(aYes->mWidgetManager, nullptr);
	EXPECT_EQ(aNo->mParent, nullptr);
}

// The position is the pointer minus the grab offset, limited to -8 up to the screen size minus the
// dialog size plus 8: 800 - 200 + 8 = 608 across and 600 - 100 + 8 = 508 down.
TEST_F(DialogTest, DraggingKeepsTheDialogWithinEightPixelsOfTheScreen)
{
	struct Case
	{
		const char* mName;
		int mGrabX, mGrabY;
		int mToX, mToY;
		int mX, mY;
		// The grab offset after the move, kept from 8 to size - 9. At the far left it is 0 - (-8)
		// = 8; at the far right 900 - 608 = 292 is cut to 191. The limit follows the move: grabbed
		// at 295, the old offset 195 still gives x = 296 - 195 = 101, then becomes 191.
		int mDragX, mDragY;
	};
	// A 200 x 100 dialog at (100, 100) on the 800 x 600 screen.
	const Case kCases[] = {
		{ "inside", 150, 150, 170, 160, 120, 110, 50, 50 },
		{ "far left", 150, 150, 0, 150, -8, 100, 8, 50 },
		{ "far right", 150, 150, 900, 150, 608, 100, 191, 50 },
		{ "far up", 150, 150, 150, 0, 100, -8, 50, 8 },
		{ "far down", 150, 150, 150, 900, 100, 508, 50, 91 },
		{ "grabbed at the right edge", 295, 150, 296, 150, 101, 100, 191, 50 },
		{ "grabbed at the top-left corner", 102, 102, 103, 103, 101, 101, 8, 8 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Mode 0 has no buttons, so the press lands on the dialog itself.
		Dialog* aDialog = MakeDialog(0);
		aDialog->Resize(100, 100, 200, 100);
		WM().AddWidget(aDialog);
		PointerAt(aCase.mGrabX, aCase.mGrabY);
		Press(aCase.mGrabX, aCase.mGrabY);
		EXPECT_TRUE(aDialog->mDragging);
		EXPECT_EQ(App().GetCursor(), Vorla::CURSOR_DRAGGING);
		PointerAt(aCase.mToX, aCase.mToY);
		EXPECT_EQ(aDialog->mX, aCase.mX);
		EXPECT_EQ(aDialog->mY, aCase.mY);
		EXPECT_EQ(aDialog->mDragX, aCase.mDragX);
		EXPECT_EQ(aDialog->mDragY, aCase.mDragY);
		Release(aCase.mToX, aCase.mToY);
		EXPECT_FALSE(aDialog->mDragging);
		EXPECT_EQ(App().GetCursor(), Vorla::CURSOR_POINTER);
		WM().RemoveWidget(aDialog);
	}
}

TEST_F(DialogTest, DraggingBackFromTheLimitMovesAtOnceAndTakesTheButtons)
{
	Dialog* aDialog = MakeDialog(1);
	aDialog->Resize(100, 100, 300, 200);
	WM().AddWidget(aDialog);
	PointerAt(150, 150);
	Press(150, 150);
	PointerAt(0, 150);
	EXPECT_EQ(aDialog->mX, -8);
	// At the limit the grab offset became 8, so pointer 10 gives x = 10 - 8 = 2. With the original
	// offset of 50 the dialog would stay stuck at -8.
	PointerAt(10, 150);
	EXPECT_EQ(aDialog->mX, 2);
	// The button row is laid out from the new position: 2 + 24 = 26 across and 100 + 200 - 24 - 24
	// = 252 down.
	EXPECT_EQ(RectOf(aDialog->mYesButton), TRect<int>(26, 252, 122, 24));
	Release(10, 150);
}

TEST_F(DialogTest, ADoubleClickStartsNoDrag)
{
	Dialog* aDialog = MakeDialog(0);
	aDialog->Resize(100, 100, 200, 100);
	WM().AddWidget(aDialog);
	PointerAt(150, 150);
	// The third argument is the click count; a count of 2 must leave both the drag flag and the
	// cursor alone.
	WM().MouseDown(150, 150, 2);
	EXPECT_FALSE(aDialog->mDragging);
	EXPECT_EQ(App().GetCursor(), Vorla::CURSOR_POINTER);
	PointerAt(250, 250);
	EXPECT_EQ(aDialog->mX, 100);
	WM().MouseUp(250, 250, 2);
}

TEST_F(DialogTest, AReleaseOverAButtonAnswersBeforeTellingTheListener)
{
	Dialog* aDialog = MakeDialog(1);
	EXPECT_EQ(aDialog->mDialogListener, static_cast<Vorla::DialogListener*>(&App()));
	aDialog->mDialogListener = &mListener;
	aDialog->Resize(50, 40, 300, 200);
	WM().AddWidget(aDialog);
	std::vector<int> aResultsSeen;
	// Records mResult at the moment the listener is told, which shows that the answer is stored
	// first. Checking it after the click could not tell the order.
	mListener.mOnCall = [&](const std::string& theCall)
	{
		if (theCall.rfind("DialogButtonDepress", 0) == 0)
			aResultsSeen.push_back(aDialog->mResult);
	};
	// INT_MAX marks a dialog that has not been answered yet.
	EXPECT_EQ(aDialog->mResult, INT_MAX);

	// At y 200 the pointer is inside the row 192 to 215; x 84 is in the yes button (74 to 195) and
	// 214 in the no button (204 to 325).
	for (int x : { 84, 214 })
	{
		PointerAt(x, 200);
		Press(x, 200);
		Release(x, 200);
	}
	EXPECT_EQ(mListener.mCalls, (std::vector<std::string> { "DialogButtonPress 7 1000", "DialogButtonDepress 7 1000",
									"DialogButtonPress 7 1001", "DialogButtonDepress 7 1001" }));
	EXPECT_EQ(aResultsSeen, (std::vector<int> { 1000, 1001 }));
	EXPECT_EQ(aDialog->mResult, 1001);

	// The id 5 belongs to neither button, so it must neither reach the listener nor replace the
	// last answer.
	aDialog->ButtonPress(5);
	aDialog->ButtonDepress(5);
	EXPECT_EQ(mListener.mCalls.size(), 4u);
	EXPECT_EQ(aDialog->mResult, 1001);
	// The callback refers to local variables, so it must not outlive the test body.
	mListener.mOnCall = nullptr;
}

class DialogWaitTest : public DialogTest
{
protected:
	// Drops the update hook, whose actions capture the test object.
	~DialogWaitTest() override { App().mOnUpdate = nullptr; }

	// A dialog registered with the application, as the game's message box makes it.
	TrackedDialog* AddAppDialog(int theId)
	{
		// Created with plain new, because the application takes the dialog over and deletes it
		// after KillDialog.
		TrackedDialog* aDialog = new TrackedDialog(theId, 1);
		aDialog->Resize(50, 40, 300, 200);
		App().AddDialog(theId, aDialog);
		return aDialog;
	}
	// Runs theAction inside the update numbered theUpdate (counted from 1).
	void AtUpdate(int theUpdate, std::function<void()> theAction)
	{
		// The counter lives on the heap because the lambda cannot change captured values and
		// copies of it must share one count. Each AtUpdate call replaces the hook and starts again
		// from zero.
		auto aCount = std::make_shared<int>(0);
		App().mOnUpdate = [aCount, theUpdate, theAction]()
		{
			if (++*aCount == theUpdate)
				theAction();
		};
	}
};

TEST_F(DialogWaitTest, AnAnswerEndsTheWaitWithItsId)
{
	for (bool autoKill : { false, true })
	{
		SCOPED_TRACE(autoKill);
		Dialog* aDialog = AddAppDialog(5);
		// The second round must not see the first round's entry.
		App().mDepresses.clear();
		// WaitForResult blocks in a nested main loop, so the click has to come from inside one of
		// that loop's updates.
		AtUpdate(3, [this]()
		{
			PointerAt(84, 200);
			Press(84, 200);
			Release(84, 200);
		});
		EXPECT_EQ(aDialog->WaitForResult(autoKill), 1000);
		EXPECT_EQ(App().mDepresses, std::vector<int> { 2005 });
		EXPECT_GE(App().mUpdateCount, 3u);
		// With autoKill the dialog is already unregistered when the wait returns; without it the
		// caller has to close it.
		EXPECT_EQ(App().GetDialog(5) == nullptr, autoKill);
		if (!autoKill)
			App().KillDialog(5);
		// Moves the pointer away from the area of 50 to 349 by 40 to 239, so the next round's
		// dialog does not appear under it.
		PointerAt(600, 500);
	}
}

TEST_F(DialogWaitTest, ADialogClosedDuringTheWaitGivesZero)
{
	TrackedDialog* aDialog = AddAppDialog(5);
	// Keeps its own share of the flag, because the dialog and its member are gone once the wait
	// returns.
	std::shared_ptr<bool> isDeleted = aDialog->mDeleted;
	AtUpdate(2, [this]() { App().KillDialog(5); });
	// The dialog is closed and deleted inside the nested loop.
	EXPECT_EQ(aDialog->WaitForResult(false), 0);
	EXPECT_TRUE(*isDeleted);
	EXPECT_EQ(App().GetDialog(5), nullptr);
}

// Without autoKill the unanswered INT_MAX comes back unchanged. With autoKill the dialog is closed
// and the result is 0, as for a dialog closed during the wait.
TEST_F(DialogWaitTest, ALoopEndedWithoutAnAnswer)
{
	struct Case
	{
		bool mAutoKill;
		int mResult;
	};
	for (const Case& aCase : { Case { false, INT_MAX }, Case { true, 0 } })
	{
		SCOPED_TRACE(aCase.mAutoKill);
		// The previous case leaves this flag set, which would end the next wait too early.
		App().mExitUpdateLoop = false;
		Dialog* aDialog = AddAppDialog(5);
		AtUpdate(3, [this]() { App().mExitUpdateLoop = true; });
		EXPECT_EQ(aDialog->WaitForResult(aCase.mAutoKill), aCase.mResult);
		EXPECT_EQ(App().GetDialog(5) == nullptr, aCase.mAutoKill);
		// After the autoKill case no dialog 5 is registered any more, so the call also covers an
		// id that is not there.
		App().KillDialog(5);
	}
}

TEST_F(DialogWaitTest, AShutdownEndsTheWait)
{
	Dialog* aDialog = AddAppDialog(5);
	App().mShutdownAfterUpdates = 2;
	EXPECT_EQ(aDialog->WaitForResult(false), INT_MAX);
	// The loop stops at the update that shuts down, without running a third one.
	EXPECT_EQ(App().mUpdateCount, 2u);
}

} // namespace DialogTestFile
} // namespace TarvonTest
