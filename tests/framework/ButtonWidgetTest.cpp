// The push button over the real widget manager: label placement and font copies, the plain
// bevel and the image states read back from the screen, the hover fade, and the order of the
// listener calls a click produces.
#include "tests/framework/DialogTestKit.h"

#include "framework/ButtonWidget.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TarvonTest
{
namespace
{

// Colours are packed as alpha, red, green, blue. The tests compare exact pixel values, so kMid and
// kFace are tied to the default shades of the plain bevel.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kMid = 0xFF848484;
constexpr uint32_t kFace = 0xFFD4D4D4;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kYellow = 0xFFFFFF00;

// Places one button at known screen coordinates, so that tests can move the pointer, read pixels
// back and compare the listener's log as text.
class ButtonWidgetTest : public ToolkitTest
{
protected:
	// A button at (100, 100) of 60 x 30, added to the manager.
	template <typename T = Vorla::ButtonWidget> T* AddButton(int theId = 1)
	{
		T* aButton = Make<T>(theId, &mListener);
		// The button covers x 100..159 and y 100..129, so (159, 129) is its last pixel and (160,
		// 129) is already background.
		aButton->Resize(100, 100, 60, 30);
		WM().AddWidget(aButton);
		return aButton;
	}
	// The listener calls other than pointer moves.
	std::vector<std::string> Calls() const
	{
		std::vector<std::string> aCalls;
		// With a start position of 0, rfind can match only at index 0, which makes this a prefix
		// test. Pointer moves are dropped so that the expected lists hold just state changes; a
		// test that cares about moves reads mListener.mCalls itself.
		for (const std::string& aCall : mListener.mCalls)
			if (aCall.rfind("ButtonMouseMove", 0) != 0)
				aCalls.push_back(aCall);
		return aCalls;
	}
};

TEST_F(ButtonWidgetTest, LabelIsPlacedByJustificationAndAscent)
{
	struct Case
	{
		// 0 centres, 1 aligns right, and the other values tried, -1 and 2, align left. For a label
		// 20 wide in 100 that gives x = 40, 80 and 0.
		int mJustify;
		int mAscent;
		int mHeight;
		// Position and text as the font logs them. Integer division matters: ascent 7 in height 30
		// gives (30 + 7 - 1 - 1) / 2 = 17, and ascent 18 in height 41 gives (41 + 18 - 3 - 1) / 2
		// = 27.
		std::string mDrawn;
	};
	// Width 100, label "AB" 20 wide; the baseline is (h + A - A / 6 - 1) / 2.
	const Case kCases[] = {
		{ 0, 12, 30, "40,19 AB" },
		{ 1, 12, 30, "80,19 AB" },
		{ -1, 12, 30, "0,19 AB" },
		{ 2, 12, 30, "0,19 AB" },
		{ 0, 7, 30, "40,17 AB" },
		{ 0, 18, 41, "40,27 AB" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mDrawn);
		FixedFont aFont;
		// The ascent has to be set before SetFont, because the button keeps its own copy of the
		// font.
		aFont.mAscent = aCase.mAscent;
		Vorla::ButtonWidget* aButton = Make<Vorla::ButtonWidget>(1, &mListener);
		aButton->Resize(100, 100, 100, aCase.mHeight);
		aButton->mLabel = "AB";
		aButton->mLabelJustify = aCase.mJustify;
		aButton->SetFont(&aFont);
		WM().AddWidget(aButton);
		// The button draws with its copy, yet the log is read through aFont: both share the list
		// behind mDrawn.
		aFont.mDrawn->clear();
		Redraw();
		EXPECT_EQ(*aFont.mDrawn, std::vector<std::string> { aCase.mDrawn });
		// The next case puts its button in the same place, so this one must be gone first.
		WM().RemoveWidget(aButton);
	}
}

TEST_F(ButtonWidgetTest, TheDefaultFontIsCopiedOnlyForANonEmptyLabel)
{
	UseDefaultFont();
	Vorla::ButtonWidget* aButton = AddButton();
	// Counted after the default font and the button exist, so a later difference comes from
	// drawing alone.
	int aLive = FixedFont::mLiveCount;
	Redraw();
	EXPECT_EQ(aButton->mFont, nullptr);
	EXPECT_EQ(FixedFont::mLiveCount, aLive);
	EXPECT_TRUE(TakeDrawn().empty());

	aButton->mLabel = "A";
	Redraw();
	ASSERT_NE(aButton->mFont, nullptr);
	EXPECT_NE(aButton->mFont, &mFont);
	EXPECT_EQ(FixedFont::mLiveCount, aLive + 1);
	// "A" is 10 wide, so centring it in 60 gives x = (60 - 10) / 2 = 25.
	EXPECT_EQ(TakeDrawn(), std::vector<std::string> { "25,19 A" });
}

TEST_F(ButtonWidgetTest, WithoutAnyFontTheLabelIsLeftOut)
{
	Vorla::ButtonWidget* aButton = AddButton();
	aButton->mLabel = "A";
	Redraw();
	// UseDefaultFont was not called, so drawing finds no font to copy; the centre of the button
	// then shows the bare face colour.
	EXPECT_EQ(aButton->mFont, nullptr);
	EXPECT_EQ(Pixel(130, 115), kFace);
}

TEST_F(ButtonWidgetTest, SetFontKeepsOneOwnCopyUntilTheButtonGoes)
{
	int aLive = FixedFont::mLiveCount;
	{
		// A local button that is not handed to the manager: its destructor runs at the closing
		// brace, before the last count is taken.
		Vorla::ButtonWidget aButton(1, &mListener);
		aButton.SetFont(&mFont);
		EXPECT_NE(aButton.mFont, &mFont);
		aButton.SetFont(&mFont);
		// The second SetFont must release the first copy, otherwise two would be alive here.
		EXPECT_EQ(FixedFont::mLiveCount, aLive + 1);
	}
	EXPECT_EQ(FixedFont::mLiveCount, aLive);
}

TEST_F(ButtonWidgetTest, PlainLookFollowsPressedHoverAndInverted)
{
	struct Case
	{
		const char* mName;
		bool mDown;
		bool mOver;
		bool mInverted;
		// Expected as (down and over) != inverted. A held button rises again when the pointer
		// leaves it, and inversion flips the result, so inverted, pressed and hovered looks
		// raised.
		bool mSunken;
	};
	const Case kCases[] = {
		{ "idle", false, false, false, false },
		{ "hovered", false, true, false, false },
		{ "pressed and hovered", true, true, false, true },
		{ "pressed, pointer away", true, false, false, false },
		{ "inverted, pointer away", false, false, true, true },
		{ "inverted, pressed and hovered", true, true, true, false },
	};
	UseDefaultFont();
	Vorla::ButtonWidget* aButton = AddButton();
	aButton->mLabel = "A";
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aButton->mIsDown = aCase.mDown;
		aButton->mIsOver = aCase.mOver;
		aButton->mInverted = aCase.mInverted;
		// The result is dropped on purpose, to empty the log before this case draws.
		TakeDrawn();
		Redraw();
		EXPECT_EQ(Pixel(100, 100), aCase.mSunken ? kBlack : kWhite);
		EXPECT_EQ(Pixel(159, 129), aCase.mSunken ? kWhite : kBlack);
		if (aCase.mSunken)
		{
			// The corner pixels settle which edge owns them: at the top right the right edge wins
			// in both looks, white when sunken and black when raised.
			EXPECT_EQ(Pixel(159, 100), kWhite);
			EXPECT_EQ(Pixel(101, 101), kMid);
			EXPECT_EQ(Pixel(101, 128), kFace);
		}
		else
		{
			EXPECT_EQ(Pixel(159, 100), kBlack);
			EXPECT_EQ(Pixel(100, 129), kBlack);
			EXPECT_EQ(Pixel(101, 128), kMid);
			EXPECT_EQ(Pixel(158, 101), kMid);
			EXPECT_EQ(Pixel(101, 101), kFace);
		}
		// A point inside the bevel but clear of the label, so it keeps the face colour in both
		// looks.
		EXPECT_EQ(Pixel(115, 125), kFace);
		// A sunken button moves its label one pixel right and down, from 25,19 to 26,20.
		EXPECT_EQ(TakeDrawn(), std::vector<std::string> { aCase.mSunken ? "26,20 A" : "25,19 A" });
	}
}

TEST_F(ButtonWidgetTest, LabelColourFollowsTheHoverFlag)
{
	UseDefaultFont();
	Vorla::ButtonWidget* aButton = AddButton();
	aButton->mLabel = "A";
	aButton->SetColor(Vorla::BUTTON_COLOR_TEXT, Vorla::Color(255, 0, 0));
	aButton->SetColor(Vorla::BUTTON_COLOR_TEXT_HOVER, Vorla::Color(0, 0, 255));
	// The label box covers x 26..33 and rows 7..18 of the button.
	Redraw();
	EXPECT_EQ(Pixel(130, 110), kRed);
	// The flag is set by hand, without pointer or manager, so the colour change comes from drawing
	// alone.
	aButton->mIsOver = true;
	Redraw();
	EXPECT_EQ(Pixel(130, 110), kBlue);
}

TEST_F(ButtonWidgetTest, FrameNoDrawDrawsOnlyTheLabel)
{
	UseDefaultFont();
	Vorla::ButtonWidget* aButton = AddButton();
	aButton->mLabel = "A";
	aButton->mFrameNoDraw = true;
	Redraw();
	EXPECT_EQ(Pixel(100, 100), kBackground);
	EXPECT_EQ(Pixel(130, 110), kBlack);
	// The label box is 8 x 12, so 96 changed pixels mean that neither face nor bevel was painted.
	EXPECT_EQ(ChangedPixels(), 8 * 12);
}

TEST_F(ButtonWidgetTest, NoDrawDrawsNothingButStillTakesTheMouse)
{
	UseDefaultFont();
	Vorla::ButtonWidget* aButton = AddButton();
	aButton->mLabel = "A";
	aButton->mNoDraw = true;
	Redraw();
	EXPECT_EQ(ChangedPixels(), 0);
	// No pointer move comes first; the press itself makes the manager report the enter before the
	// press.
	Press(110, 110);
	EXPECT_EQ(Calls(), (std::vector<std::string> { "ButtonMouseEnter 1", "ButtonPress 1" }));
}

TEST_F(ButtonWidgetTest, AnOverImageAloneKeepsThePlainLook)
{
	auto anOver = SolidImage(60, 30, kGreen);
	Vorla::ButtonWidget* aButton = AddButton();
	aButton->mOverImage = anOver.get();
	aButton->mIsOver = true;
	Redraw();
	// White is the raised bevel's corner: without a button image the over image is not used, even
	// while hovered.
	EXPECT_EQ(Pixel(100, 100), kWhite);
	EXPECT_EQ(Pixel(130, 115), kFace);
}

TEST_F(ButtonWidgetTest, ImageStatesArePickedInOrder)
{
	struct Case
	{
		const char* mName;
		bool mDown;
		bool mOver;
		bool mDisabled;
		bool mInverted;
		bool mWithDown;
		bool mWithOver;
		// Image name, offset within the button, and whether colorizing was on for the draw.
		std::string mCall;
		uint32_t mTopLeft;
		// Two pixels are needed to see a shift. Without a down image, the pressed look draws its
		// substitute at 1,1, so (100, 100) stays background while (101, 101) shows the image.
		uint32_t mInner;
	};
	const Case kCases[] = {
		{ "idle", false, false, false, false, true, true, "normal 0,0 off", kRed, kRed },
		{ "hovered", false, true, false, false, true, true, "over 0,0 off", kGreen, kGreen },
		{ "pressed, pointer away", true, false, false, false, true, true, "over 0,0 off", kGreen, kGreen },
		{ "pressed and hovered", true, true, false, false, true, true, "down 0,0 off", kBlue, kBlue },
		{ "pressed, no down image", true, true, false, false, false, true, "over 1,1 off", kBackground, kGreen },
		{ "pressed, normal only", true, true, false, false, false, false, "normal 1,1 off", kBackground, kRed },
		{ "inverted", false, false, false, true, true, true, "down 0,0 off", kBlue, kBlue },
		{ "disabled and hovered", false, true, true, false, true, true, "disabled 0,0 off", kYellow, kYellow },
		{ "disabled, inverted", false, false, true, true, true, true, "down 0,0 off", kBlue, kBlue },
	};
	auto aNormal = SolidImage(60, 30, kRed);
	auto anOver = SolidImage(60, 30, kGreen);
	auto aDown = SolidImage(60, 30, kBlue);
	auto aDisabled = SolidImage(60, 30, kYellow);
	ImageLogButton* aButton = AddButton<ImageLogButton>();
	aButton->mButtonImage = aNormal.get();
	// Stays set through all cases, which shows that it is used only when mDisabled is set, and
	// that inversion still wins with the down image.
	aButton->mDisabledImage = aDisabled.get();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aButton->mDownImage = aCase.mWithDown ? aDown.get() : nullptr;
		aButton->mOverImage = aCase.mWithOver ? anOver.get() : nullptr;
		aButton->mIsDown = aCase.mDown;
		aButton->mIsOver = aCase.mOver;
		aButton->mDisabled = aCase.mDisabled;
		aButton->mInverted = aCase.mInverted;
		aButton->mImageCalls.clear();
		Redraw();
		EXPECT_EQ(aButton->mImageCalls, std::vector<std::string> { aCase.mCall });
		EXPECT_EQ(Pixel(100, 100), aCase.mTopLeft);
		EXPECT_EQ(Pixel(101, 101), aCase.mInner);
	}
}

TEST_F(ButtonWidgetTest, StateRectsAreCutFromTheButtonImage)
{
	auto aSheet = StripImage(60, 30, { kRed, kGreen, kBlue });
	Vorla::ButtonWidget* aButton = AddButton();
	aButton->mButtonImage = aSheet.get();
	aButton->mNormalRect = Vorla::TRect<int>(0, 0, 60, 30);
	// Rects are x, y, width, height: the second 60-wide cell of the strip starts at x = 60.
	aButton->mOverRect = Vorla::TRect<int>(60, 0, 60, 30);
	aButton->mDownRect = Vorla::TRect<int>(120, 0, 60, 30);
	Redraw();
	EXPECT_EQ(Pixel(159, 129), kRed);
	// Background just right of the button proves that one cell was drawn and not the whole
	// 180-wide strip.
	EXPECT_EQ(Pixel(160, 129), kBackground);
	aButton->mIsOver = true;
	Redraw();
	EXPECT_EQ(Pixel(100, 100), kGreen);
	// mIsOver is still set, as the pressed look needs both flags.
	aButton->mIsDown = true;
	Redraw();
	EXPECT_EQ(Pixel(100, 100), kBlue);
}

TEST_F(ButtonWidgetTest, AStateRectWithoutAButtonImageDrawsNothing)
{
	auto aDown = SolidImage(60, 30, kBlue);
	Vorla::ButtonWidget* aButton = AddButton();
	aButton->mDownImage = aDown.get();
	aButton->mNormalRect = Vorla::TRect<int>(0, 0, 60, 30);
	Redraw();
	// With a down image and a normal rect but no button image, the idle state has nothing to cut
	// from, and the plain bevel does not step in either.
	EXPECT_EQ(ChangedPixels(), 0);
}

TEST_F(ButtonWidgetTest, HoverFadesInAndOutInQuarterSteps)
{
	auto aNormal = SolidImage(60, 30, kRed);
	auto anOver = SolidImage(60, 30, kGreen);
	ImageLogButton* aButton = AddButton<ImageLogButton>();
	aButton->mButtonImage = aNormal.get();
	aButton->mOverImage = anOver.get();
	// A quarter is exact in binary, so the sums can be compared with == against 0.25, 0.5 and so
	// on.
	aButton->mFadeInStep = 0.25;
	aButton->mFadeOutStep = 0.25;

	PointerAt(110, 110);
	std::vector<double> aFades;
	for (int i = 0; i < 4; i++)
	{
		WM().UpdateFrame();
		aFades.push_back(aButton->mOverFade);
	}
	EXPECT_EQ(aFades, (std::vector<double> { 0.25, 0.5, 0.75, 1.0 }));

	aButton->mOverFade = 0.75;
	// Drawn through a local Graphics rather than Redraw, so that its colorize state can be
	// inspected afterwards.
	Vorla::Graphics aGraphics(mScreen.get());
	aButton->Draw(&aGraphics);
	// A partial fade paints the normal image in full and the over image on top with alpha 0.75 *
	// 255 = 191.25, cut to 191. At 1.0 the normal image is skipped.
	EXPECT_EQ(aButton->mImageCalls, (std::vector<std::string> { "normal 0,0 off", "over 0,0 on 191" }));
	EXPECT_FALSE(aGraphics.GetColorizeImages());
	aButton->mOverFade = 1.0;
	aButton->mImageCalls.clear();
	aButton->Draw(&aGraphics);
	EXPECT_EQ(aButton->mImageCalls, std::vector<std::string> { "over 0,0 on 255" });

	PointerAt(300, 300);
	// Leaving does not change the fade by itself; the first step down comes with the next update.
	EXPECT_EQ(aButton->mOverFade, 1.0);
	aFades.clear();
	// One update more than the fade needs, to show that it stops at 0.
	for (int i = 0; i < 5; i++)
	{
		WM().UpdateFrame();
		aFades.push_back(aButton->mOverFade);
	}
	EXPECT_EQ(aFades, (std::vector<double> { 0.75, 0.5, 0.25, 0.0, 0.0 }));
}

TEST_F(ButtonWidgetTest, FadeStepsOfZeroSwitchTheFadeOff)
{
	struct Case
	{
		double mFadeIn;
		double mFadeOut;
		double mAfterEnterUpdate;
		// Read before the next update. With steps 0 and 0.5 the fade stays 0 during the hover,
		// jumps to 1.0 on leaving, and the update takes it to 0.5. With 0.5 and 0 it drops from
		// 0.5 to 0 at once.
		double mAfterLeave;
		double mAfterLeaveUpdate;
	};
	// Without a fade-in the hover shows at once; a fade-out then starts from the full image.
	const Case kCases[] = {
		{ 0.0, 0.0, 0.0, 0.0, 0.0 },
		{ 0.0, 0.5, 0.0, 1.0, 0.5 },
		{ 0.5, 0.0, 0.5, 0.0, 0.0 },
	};
	auto anOver = SolidImage(60, 30, kGreen);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.mFadeIn << " " << aCase.mFadeOut);
		Vorla::ButtonWidget* aButton = AddButton();
		aButton->mOverImage = anOver.get();
		aButton->mFadeInStep = aCase.mFadeIn;
		aButton->mFadeOutStep = aCase.mFadeOut;
		PointerAt(110, 110);
		WM().UpdateFrame();
		EXPECT_EQ(aButton->mOverFade, aCase.mAfterEnterUpdate);
		PointerAt(300, 300);
		EXPECT_EQ(aButton->mOverFade, aCase.mAfterLeave);
		WM().UpdateFrame();
		EXPECT_EQ(aButton->mOverFade, aCase.mAfterLeaveUpdate);
		WM().RemoveWidget(aButton);
	}
}

TEST_F(ButtonWidgetTest, AClickReportsEnterPressTicksAndDepressInOrder)
{
	AddButton(7);
	PointerAt(110, 110);
	Press(110, 110);
	WM().UpdateFrame();
	WM().UpdateFrame();
	Release(110, 110);
	// An update after the release must add no tick; the two ticks come from the two updates while
	// held.
	WM().UpdateFrame();
	EXPECT_EQ(Calls(), (std::vector<std::string> { "ButtonMouseEnter 7", "ButtonPress 7", "ButtonDownTick 7",
						   "ButtonDownTick 7", "ButtonDepress 7" }));
	// Moves are reported relative to the button: 110 - 100 = 10 on both axes. Calls() filters them
	// out, hence the search in the full log.
	EXPECT_NE(std::find(mListener.mCalls.begin(), mListener.mCalls.end(), "ButtonMouseMove 7 10,10"),
		mListener.mCalls.end());
}

TEST_F(ButtonWidgetTest, LeavingWhileHeldShowsRaisedStopsTicksAndGivesNoDepress)
{
	AddButton(7);
	PointerAt(110, 110);
	Press(110, 110);
	PointerAt(300, 300);
	// Held but away from the button: this update gives no tick, so the single tick in the list
	// below belongs to the update after the return.
	WM().UpdateFrame();
	Redraw();
	EXPECT_EQ(Pixel(100, 100), kWhite);

	PointerAt(120, 110);
	WM().UpdateFrame();
	Redraw();
	EXPECT_EQ(Pixel(100, 100), kBlack);

	PointerAt(300, 300);
	// The press began on the button but ends outside it, so no ButtonDepress follows the last
	// leave.
	Release(300, 300);
	EXPECT_EQ(Calls(), (std::vector<std::string> { "ButtonMouseEnter 7", "ButtonPress 7", "ButtonMouseLeave 7",
						   "ButtonMouseEnter 7", "ButtonDownTick 7", "ButtonMouseLeave 7" }));
}

TEST_F(ButtonWidgetTest, AReleaseAfterTheWindowLostFocusIsNoClick)
{
	for (bool forcedRelease : { false, true })
	{
		SCOPED_TRACE(forcedRelease);
		Vorla::ButtonWidget* aButton = AddButton(7);
		// The leave at the end of the first pass is still in the log and would spoil the second
		// comparison.
		mListener.mCalls.clear();
		PointerAt(110, 110);
		Press(110, 110);
		WM().LostFocus();
		// The button may come up through a normal release or through the manager's own DoMouseUps;
		// both must clear mIsDown without reporting a click.
		if (forcedRelease)
			WM().DoMouseUps();
		else
			Release(110, 110);
		EXPECT_EQ(Calls(), (std::vector<std::string> { "ButtonMouseEnter 7", "ButtonPress 7" }));
		EXPECT_FALSE(aButton->mIsDown);
		// Focus returns and the pointer moves off, so that the next pass starts with a fresh
		// enter.
		WM().GotFocus();
		PointerAt(300, 300);
		WM().RemoveWidget(aButton);
	}
}

TEST_F(ButtonWidgetTest, ADisabledButtonHearsNoPress)
{
	Vorla::ButtonWidget* aButton = AddButton(7);
	aButton->SetDisabled(true);
	PointerAt(110, 110);
	Press(110, 110);
	Release(110, 110);
	// Checks only that press and depress are absent; enter, leave or other calls are left open.
	for (const std::string& aCall : Calls())
	{
		EXPECT_EQ(aCall.find("ButtonPress"), std::string::npos);
		EXPECT_EQ(aCall.find("ButtonDepress"), std::string::npos);
	}
}

TEST_F(ButtonWidgetTest, HoverRedrawsOnlyWhenTheLookCanChange)
{
	struct Case
	{
		const char* mName;
		bool mOverImage;
		// Compared with the default label colour, opaque black. The comparison has to include
		// alpha: black at 128 differs from it and needs a redraw.
		Vorla::Color mHoverText;
		bool mDirty;
	};
	auto anOver = SolidImage(60, 30, kGreen);
	const Case kCases[] = {
		{ "same colours, no over state", false, Vorla::Color(0, 0, 0), false },
		{ "hover text differs in alpha only", false, Vorla::Color(0, 0, 0, 128), true },
		{ "over image", true, Vorla::Color(0, 0, 0), true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Vorla::ButtonWidget* aButton = AddButton();
		if (aCase.mOverImage)
			aButton->mOverImage = anOver.get();
		aButton->SetColor(Vorla::BUTTON_COLOR_TEXT_HOVER, aCase.mHoverText);
		// Adding the button and setting its colour may leave it dirty, so the flag is reset to
		// show the effect of the pointer alone.
		ClearDirty();
		PointerAt(110, 110);
		EXPECT_EQ(aButton->mDirty, aCase.mDirty);
		ClearDirty();
		PointerAt(300, 300);
		EXPECT_EQ(aButton->mDirty, aCase.mDirty);
		WM().RemoveWidget(aButton);
	}
}

} // namespace
} // namespace TarvonTest
