// The dialog button over the real widget manager: the stretched component image in whole and
// rect modes, the pressed shift of image and label, and the plain button it falls back to.
#include "tests/framework/DialogTestKit.h"

#include "framework/DialogButton.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace TarvonTest
{
namespace
{

// Opaque colours with the alpha byte on top, so that a whole pixel read back from the screen can
// be compared in one step.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kWhite = 0xFFFFFFFF;

class DialogButtonTest : public ToolkitTest
{
protected:
	// A button at (100, 100) of 30 x 24, added to the manager.
	Vorla::DialogButton* AddButton(Vorla::Image* theComponentImage)
	{
		Vorla::DialogButton* aButton = Make<Vorla::DialogButton>(theComponentImage, 1000, &mListener);
		aButton->Resize(100, 100, 30, 24);
		WM().AddWidget(aButton);
		return aButton;
	}
};

TEST_F(DialogButtonTest, WholeImageModeShiftsImageAndLabelWhileDown)
{
	struct Case
	{
		const char* mName;
		bool mDown;
		bool mOver;
		int mAscentPadding;
		bool mShifted;
		// Positions are logged before translation, so "down and hovered" expects the same entry as
		// "idle"; its shift shows in the pixels alone.
		std::string mDrawn;
	};
	// Label "A" 10 wide in a 30 x 24 button, text offset (2, 3): x = 10 + 2,
	// baseline = (24 + 12 - P - 2 - 1) / 2 + 3. The font logs positions before translation.
	const Case kCases[] = {
		{ "idle", false, false, 0, false, "12,19 A" },
		{ "hovered", false, true, 0, false, "12,19 A" },
		{ "down, pointer away", true, false, 0, false, "12,19 A" },
		{ "down and hovered", true, true, 0, true, "12,19 A" },
		{ "ascent padding 3", false, false, 3, false, "12,18 A" },
	};
	auto aComponent = SolidImage(9, 9, kRed);
	Vorla::DialogButton* aButton = AddButton(aComponent.get());
	aButton->mLabel = "A";
	aButton->mTextOffsetX = 2;
	aButton->mTextOffsetY = 3;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// A new font for each case starts with an empty log, so the comparison below sees this
		// case's label and nothing earlier.
		FixedFont aFont;
		aFont.mAscentPadding = aCase.mAscentPadding;
		aButton->SetFont(&aFont);
		aButton->mIsDown = aCase.mDown;
		aButton->mIsOver = aCase.mOver;
		Redraw();
		EXPECT_EQ(*aFont.mDrawn, std::vector<std::string> { aCase.mDrawn });
		// The shift moves the image by one pixel right and down, which uncovers the button's
		// top-left corner. The next two pixels lie inside the image in either position.
		EXPECT_EQ(Pixel(100, 100), aCase.mShifted ? kBackground : kRed);
		EXPECT_EQ(Pixel(101, 101), kRed);
		EXPECT_EQ(Pixel(129, 123), kRed);
		// The label box: columns 13 to 20, the 12 rows above the baseline, one further when shifted.
		int aTop = (aCase.mAscentPadding == 0 ? 19 : 18) - 12;
		// With baseline 19 the box covers rows 7 to 18. Its first pixel (13, 7) turns red when
		// shifted, because the box then starts at (14, 8).
		EXPECT_EQ(Pixel(113, 100 + aTop), aCase.mShifted ? kRed : kWhite);
		// The pixel (21, 19) lies just past the box's last corner (20, 18), so it turns white when
		// the box moves by exactly one in both directions.
		EXPECT_EQ(Pixel(121, 100 + aTop + 12), aCase.mShifted ? kWhite : kRed);
	}
}

TEST_F(DialogButtonTest, LabelsUseTheWhiteTextColoursOfTheirTable)
{
	UseDefaultFont();
	auto aComponent = SolidImage(9, 9, kBlue);
	Vorla::DialogButton* aButton = AddButton(aComponent.get());
	aButton->mLabel = "A";
	Redraw();
	// The label box covers x 11..18 and rows 4..15 of the button.
	EXPECT_EQ(Pixel(112, 110), kWhite);
	// The idle label above was white from the first text slot. With the hover slot made green,
	// setting mIsOver alone has to switch the colour.
	aButton->SetColor(Vorla::BUTTON_COLOR_TEXT_HOVER, Vorla::Color(0, 255, 0));
	aButton->mIsOver = true;
	Redraw();
	EXPECT_EQ(Pixel(112, 110), kGreen);
}

// The same button is reused, so each case sets every state it depends on. Being down counts only
// together with the pointer being over, while hovering alone shows the over rect in full even at
// fade 0.
TEST_F(DialogButtonTest, RectModePicksDisabledDownFadeOverNormal)
{
	struct Case
	{
		const char* mName;
		bool mDisabled;
		bool mDown;
		bool mOver;
		double mFade;
		// Zero leaves the button without a disabled picture. It is then drawn from the other
		// rects, but still not as pressed: disabled, down and hovered together give the over
		// rect's green, not blue.
		int mDisabledHeight;
		uint32_t mColor;
	};
	const Case kCases[] = {
		{ "idle", false, false, false, 0.0, 9, kRed },
		{ "hovered", false, false, true, 0.0, 9, kGreen },
		{ "down, pointer away", false, true, false, 0.0, 9, kRed },
		{ "down and hovered", false, true, true, 0.0, 9, kBlue },
		{ "disabled", true, false, false, 0.0, 9, kYellow },
		{ "disabled and hovered", true, false, true, 0.0, 9, kYellow },
		{ "disabled rect without height", true, false, false, 0.0, 0, kRed },
		{ "disabled rect without height, hovered", true, true, true, 0.0, 0, kGreen },
		{ "fully faded in", false, false, false, 1.0, 9, kGreen },
	};
	// Each colour fills a cell 9 wide: red from x 0, green from 9, blue from 18 and yellow from
	// 27, matching the source rects below.
	auto aSheet = StripImage(9, 9, { kRed, kGreen, kBlue, kYellow });
	Vorla::DialogButton* aButton = AddButton(aSheet.get());
	aButton->mNormalRect = Vorla::TRect<int>(0, 0, 9, 9);
	aButton->mOverRect = Vorla::TRect<int>(9, 0, 9, 9);
	aButton->mDownRect = Vorla::TRect<int>(18, 0, 9, 9);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aButton->mDisabledRect = Vorla::TRect<int>(27, 0, 9, aCase.mDisabledHeight);
		aButton->mDisabled = aCase.mDisabled;
		aButton->mIsDown = aCase.mDown;
		aButton->mIsOver = aCase.mOver;
		aButton->mOverFade = aCase.mFade;
		Redraw();
		// Opposite corners of the 30 x 24 button have one colour, so the 9 x 9 cell is stretched
		// over all of it.
		EXPECT_EQ(Pixel(100, 100), aCase.mColor);
		EXPECT_EQ(Pixel(129, 123), aCase.mColor);
	}
}

TEST_F(DialogButtonTest, RectModeFadeBlendsTheOverRectOverTheNormalOne)
{
	auto aSheet = StripImage(9, 9, { kRed, kGreen });
	Vorla::DialogButton* aButton = AddButton(aSheet.get());
	aButton->mNormalRect = Vorla::TRect<int>(0, 0, 9, 9);
	aButton->mOverRect = Vorla::TRect<int>(9, 0, 9, 9);
	aButton->mOverFade = 0.5;
	Redraw();
	Vorla::Color aPixel = Vorla::Color::FromInt(Pixel(110, 110));
	// The over rect is tinted with alpha trunc(255 * 0.5) = 127.
	EXPECT_LE(std::abs(aPixel.mGreen - 127), 2);
	// Red keeps the remaining 255 - 127 = 128. The tolerance of 2 allows for rounding in the
	// blend, and blue is 0 in both rects.
	EXPECT_LE(std::abs(aPixel.mRed - 128), 2);
	EXPECT_EQ(aPixel.mBlue, 0);
}

TEST_F(DialogButtonTest, RectModeShiftsOnlyTheLabelWhileDown)
{
	UseDefaultFont();
	auto aSheet = StripImage(9, 9, { kRed, kGreen, kBlue });
	Vorla::DialogButton* aButton = AddButton(aSheet.get());
	aButton->mLabel = "A";
	aButton->mNormalRect = Vorla::TRect<int>(0, 0, 9, 9);
	aButton->mDownRect = Vorla::TRect<int>(18, 0, 9, 9);
	aButton->mIsDown = true;
	aButton->mIsOver = true;
	// Empties the draw log, so that the check below sees only the labels of the next redraw.
	TakeDrawn();
	Redraw();
	EXPECT_EQ(Pixel(100, 100), kBlue);
	EXPECT_EQ(TakeDrawn(), std::vector<std::string> { "10,16 A" });
	// The label box moves from columns 11..18, rows 4..15 to 12..19, 5..16.
	EXPECT_EQ(Pixel(111, 104), kBlue);
	// Column 19, row 16 is the last pixel of the moved box and lies outside the unmoved one, while
	// (111, 104) was its old first pixel.
	EXPECT_EQ(Pixel(119, 116), kWhite);
}

TEST_F(DialogButtonTest, WithoutAComponentImageItDrawsLikeAPushButton)
{
	struct Case
	{
		const char* mName;
		bool mDown;
		bool mOver;
	};
	const Case kCases[] = {
		{ "idle", false, false },
		{ "hovered", false, true },
		{ "down and hovered", true, true },
	};
	UseDefaultFont();
	Vorla::DialogButton* aDialogButton = AddButton(nullptr);
	Vorla::ButtonWidget* aPlain = Make<Vorla::ButtonWidget>(1000, &mListener);
	aPlain->Resize(300, 100, 30, 24);
	// Both buttons need the same colour table, or the comparison would report differences in
	// colour instead of in drawing.
	aPlain->mColors = aDialogButton->mColors;
	WM().AddWidget(aPlain);
	aDialogButton->mLabel = "A";
	aPlain->mLabel = "A";
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The cast gives both list elements one pointer type, which the braced list needs.
		for (Vorla::ButtonWidget* aButton : { static_cast<Vorla::ButtonWidget*>(aDialogButton), aPlain })
		{
			aButton->mIsDown = aCase.mDown;
			aButton->mIsOver = aCase.mOver;
		}
		Redraw();
		int aDifferent = 0;
		// Compares all 30 x 24 = 720 pixels with their partners 200 columns to the right.
		for (int y = 100; y < 124; y++)
			for (int x = 0; x < 30; x++)
				aDifferent += Pixel(100 + x, y) != Pixel(300 + x, y);
		EXPECT_EQ(aDifferent, 0);
		// Two buttons that drew nothing would also be equal, so one pixel must differ from the
		// background.
		EXPECT_NE(Pixel(100, 100), kBackground);
	}
}

TEST_F(DialogButtonTest, NoDrawDrawsNothing)
{
	auto aComponent = SolidImage(9, 9, kRed);
	Vorla::DialogButton* aButton = AddButton(aComponent.get());
	aButton->mNoDraw = true;
	Redraw();
	EXPECT_EQ(ChangedPixels(), 0);
}

} // namespace
} // namespace TarvonTest
