// The tool tip: where its label breaks into lines, how big the box becomes, how the warning
// flashes, and where the box lands on the screen under the drawing context's translation. All
// fonts are 10 pixels a character with ascent 12.
#include "game/widget/ToolTipWidget.h"

#include "framework/Graphics.h"
#include "tests/game/widget/GameWidgetTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using RecordingImage = Recorder<Vorla::Image>;
using Lines = std::vector<std::string>;

// Repeats whole strings rather than bytes, so a character of several bytes stays intact. A count
// of zero gives an empty string.
std::string Repeat(const std::string& theText, int theCount)
{
	std::string aText;
	for (int i = 0; i < theCount; i++)
		aText += theText;
	return aText;
}

const std::string kIdeograph = "\u4E00";
const std::string kOpenQuote = "\u300C";
const std::string kFullStop = "\u3002";

class ToolTipWidgetTest : public GameWidgetTest
{
protected:
	RecordingImage mCanvas { 800, 600 };
	Vorla::Graphics mGraphics { &mCanvas };

	// GetLines fills a vector passed to it; a fresh one for each call keeps earlier lines out.
	Lines LinesOf(ToolTipWidget& theToolTip)
	{
		Lines aLines;
		theToolTip.GetLines(aLines);
		return aLines;
	}
};

// At 10 pixels a character, nine letters and a space reach the wrap width of 100, so the next word
// starts a new line. Eight letters and a space make 90, so "bb" stays although the line then ends
// at 110. Nine ideographs fit in the same way. After eight and an opening quote the break is put
// off by one character, and a full stop joins the nine before it.
TEST_F(ToolTipWidgetTest, TheLabelBreaksAtSpacesLineFeedsAndWideCharacters)
{
	struct Case
	{
		const char* mName;
		std::string mLabel;
		Lines mLines;
	};
	const Case kCases[] = {
		{ "one short word", "ab", { "ab" } },
		{ "the space's width reaches the wrap width", "aaaaaaaaa bb", { "aaaaaaaaa", "bb" } },
		{ "the space's width stays below it", "aaaaaaaa bb", { "aaaaaaaa bb" } },
		{ "spaces after a break are skipped", "aaaaaaaaa   bb", { "aaaaaaaaa", "bb" } },
		{ "only spaces after a break", "aaaaaaaaa   ", { "aaaaaaaaa" } },
		{ "a line feed always breaks", "a\nb", { "a", "b" } },
		{ "an empty line between two line feeds", "a\n\nb", { "a", "", "b" } },
		{ "carriage returns are dropped", "a\r\nb\r", { "a", "b" } },
		{ "a word is never split", Repeat("a", 20), { Repeat("a", 20) } },
		{ "ideographs break where the width is reached", Repeat(kIdeograph, 12),
			{ Repeat(kIdeograph, 9), Repeat(kIdeograph, 3) } },
		{ "no break after an opening quote", Repeat(kIdeograph, 8) + kOpenQuote + Repeat(kIdeograph, 2),
			{ Repeat(kIdeograph, 8) + kOpenQuote + kIdeograph, kIdeograph } },
		{ "no break before a full stop", Repeat(kIdeograph, 9) + kFullStop + kIdeograph,
			{ Repeat(kIdeograph, 9) + kFullStop, kIdeograph } },
		{ "malformed bytes are skipped", "a\xFF" "b\xC3", { "ab" } },
		{ "an empty label", "", {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		ToolTipWidget aToolTip;
		aToolTip.SetLabel(aCase.mLabel);
		// The expected breaks hold only for this width, so another value ends the test here.
		ASSERT_EQ(aToolTip.wrapWidth, 100);
		EXPECT_EQ(LinesOf(aToolTip), aCase.mLines);
	}
}

// The wider of title and warning counts with 30 taken off, and never less than 100: twenty
// characters give 200 - 30 = 170, fifteen give 120. A maximum can only lower the result, and 0
// means there is none.
TEST_F(ToolTipWidgetTest, TheWrapWidthFollowsTheTitleAndTheMaximum)
{
	struct Case
	{
		const char* mName;
		std::string mTitle;
		std::string mWarning;
		int mMaxWidth;
		int mWrapWidth;
	};
	const Case kCases[] = {
		{ "at least 100", "abc", "", 0, 100 },
		{ "a long title widens it", Repeat("t", 20), "", 0, 170 },
		{ "so does a long warning", "", Repeat("w", 15), 0, 120 },
		{ "a smaller maximum", "", "", 50, 50 },
		{ "a larger maximum is ignored", "", "", 150, 100 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		ToolTipWidget aToolTip;
		// The maximum is a plain field, so it is set before the setters, after which wrapWidth is
		// read.
		aToolTip.maxWidth = aCase.mMaxWidth;
		aToolTip.SetTitle(aCase.mTitle);
		aToolTip.SetWarningText(aCase.mWarning);
		EXPECT_EQ(aToolTip.wrapWidth, aCase.mWrapWidth);
	}

	ToolTipWidget aNarrow;
	aNarrow.maxWidth = 50;
	// Four letters and the space reach 50, so "bb" moves to the second line.
	aNarrow.SetLabel("aaaa bb");
	EXPECT_EQ(LinesOf(aNarrow), (Lines { "aaaa", "bb" }));
}

// The width is the widest of title, warning and lines plus 10: "Too expensive" is 130, which gives
// 140. With the title, that case is 14 + 20 + 14 - 2 = 46 high. The size is read without drawing,
// so the setters themselves must keep it up to date.
TEST_F(ToolTipWidgetTest, TheBoxFitsItsWidestLineAndItsRows)
{
	struct Case
	{
		const char* mName;
		std::string mTitle;
		std::string mWarning;
		std::string mLabel;
		int mWidth;
		int mHeight;
	};
	// Height: lines x (12 + 2) + d - 2, d = 6, or 12 + 8 with a title, plus 12 + 2 with a warning.
	const Case kCases[] = {
		{ "a short word", "", "", "ab", 30, 18 },
		{ "two lines", "", "", "a\nb", 20, 32 },
		{ "an unbroken word wider than the wrap", "", "", Repeat("a", 20), 210, 18 },
		{ "a title", "Title", "", "ab", 60, 32 },
		{ "a title and a warning", "Title", "Too expensive", "ab", 140, 46 },
		{ "a warning alone", "", "No", "ab", 30, 32 },
		{ "nothing", "", "", "", 10, 4 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		ToolTipWidget aToolTip;
		aToolTip.SetTitle(aCase.mTitle);
		aToolTip.SetWarningText(aCase.mWarning);
		aToolTip.SetLabel(aCase.mLabel);
		EXPECT_EQ(aToolTip.width, aCase.mWidth);
		EXPECT_EQ(aToolTip.height, aCase.mHeight);
	}
}

// The setters store the translated text, so the fields hold "Pea" and no longer the key in
// brackets.
TEST_F(ToolTipWidgetTest, TextsAreTranslated)
{
	App().SetString("SEED_NAME", "Pea");
	ToolTipWidget aToolTip;
	aToolTip.SetTitle("[SEED_NAME]");
	aToolTip.SetLabel("[SEED_NAME]");
	aToolTip.SetWarningText("[SEED_NAME]");
	EXPECT_EQ(aToolTip.title, "Pea");
	EXPECT_EQ(aToolTip.label, "Pea");
	EXPECT_EQ(aToolTip.warningText, "Pea");
}

// Counter 0 is the exception: it stays red although 5 and 9 are black. 25 behaves as 5 does, one
// round of twenty later.
TEST_F(ToolTipWidgetTest, TheWarningFlashesBlackForTenOfEveryTwentyTicks)
{
	struct Case
	{
		int mCounter;
		bool mBlack;
	};
	const Case kCases[] = { { 0, false }, { 5, true }, { 9, true }, { 10, false }, { 15, false }, { 25, true } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mCounter);
		ToolTipWidget aToolTip;
		aToolTip.SetWarningText("W");
		aToolTip.warningFlashCounter = aCase.mCounter;
		// The canvas is shared by all cases, so fills left from the last one would spoil the count
		// below.
		mCanvas.mCalls.clear();
		aToolTip.Draw(&mGraphics);
		// The box's fill, then the warning's one character box.
		const std::vector<DrawCall> aFills = mCanvas.Calls("FillRect");
		// No label is set, so nothing else fills. This has to be an assertion because the next
		// lines index both entries.
		ASSERT_EQ(aFills.size(), 2u);
		EXPECT_EQ(Packed(aFills[0].mColor), Packed(Vorla::Color(255, 255, 200, 255)));
		EXPECT_EQ(Packed(aFills[1].mColor), Packed(aCase.mBlack ? Vorla::Color::Black : Vorla::Color(255, 0, 0, 255)));
	}
}

// The limits apply to the place on the screen, after centring and translation. Centred at 790 the
// box would span 740 to 840, so it moves to 700. At y 10 under a translation of -50 it would land
// at -40, so its own y becomes 50, which is screen row 0. From y 590 it would end at 608, so it
// moves up to 600 - 18 = 582.
TEST_F(ToolTipWidgetTest, TheBoxIsKeptOnTheScreen)
{
	struct Case
	{
		const char* mName;
		int mX;
		int mY;
		bool mCentred;
		int mTransY;
		int mMaxBottom;
		// Where the box lands in the drawing context's own coordinates.
		int mBoxX;
		int mBoxY;
	};
	// A box 100 x 18.
	const Case kCases[] = {
		{ "placed as asked", 200, 300, false, 0, 600, 200, 300 },
		{ "centred", 200, 300, true, 0, 600, 150, 300 },
		{ "centred at 790, pushed in from the right", 790, 300, true, 0, 600, 700, 300 },
		{ "centred at 10, pushed in from the left", 10, 300, true, 0, 600, 0, 300 },
		{ "above the screen under a translation", 200, 10, false, -50, 600, 200, 50 },
		{ "below the maximum bottom", 200, 590, false, 0, 600, 200, 582 },
		{ "a lower maximum bottom", 200, 500, false, 0, 510, 200, 492 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		ToolTipWidget aToolTip;
		// Nine letters are 90 pixels, and the 10 of padding makes the box 100 wide.
		aToolTip.SetLabel("aaaaaaaaa");
		ASSERT_EQ(aToolTip.width, 100);
		aToolTip.x = aCase.mX;
		aToolTip.y = aCase.mY;
		aToolTip.center = aCase.mCentred;
		aToolTip.maxBottom = aCase.mMaxBottom;
		mCanvas.mCalls.clear();
		// A new context for each case, since Translate adds to what is already there.
		Vorla::Graphics aGraphics(&mCanvas);
		aGraphics.Translate(0, aCase.mTransY);
		aToolTip.Draw(&aGraphics);
		const std::vector<DrawCall> aFills = mCanvas.Calls("FillRect");
		ASSERT_FALSE(aFills.empty());
		// The canvas records its own coordinates, so the translation is added to the expected
		// place.
		EXPECT_EQ(aFills[0].mRect, Vorla::TRect<int>(aCase.mBoxX, aCase.mBoxY + aCase.mTransY, 100, 18));
		// The outline is drawn one pixel smaller each way than the fill.
		EXPECT_EQ(mCanvas.Calls("DrawRect").at(0).mRect,
			Vorla::TRect<int>(aCase.mBoxX, aCase.mBoxY + aCase.mTransY, 99, 17));
	}
}

// In a box 130 wide at x 100, the title's 50 pixels start at 100 + (130 - 50) / 2 = 140, the
// warning's 40 at 145, the long word at 105 and "b" at 160.
TEST_F(ToolTipWidgetTest, TitleWarningAndLinesAreCentredOneBelowTheOther)
{
	ToolTipWidget aToolTip;
	aToolTip.SetTitle("Title");
	aToolTip.SetWarningText("Warn");
	// The word's 120 pixels pass the wrap width of 100, but it is not split. It sets the box's
	// width, and "b" gets a line of its own.
	aToolTip.SetLabel(Repeat("a", 12) + " b");
	aToolTip.x = 100;
	aToolTip.y = 200;
	ASSERT_EQ(aToolTip.width, 130);
	aToolTip.Draw(&mGraphics);
	// Title baseline y + 12 + 1, then y += 15; warning at y + 12, then y += 14; each line at
	// y + 12, then y += 14.
	EXPECT_EQ(*mTinyBoldFont.mDrawn, (Lines { "140,213 Title" }));
	EXPECT_EQ(*mPicoFont.mDrawn, (Lines { "145,227 Warn", "105,241 aaaaaaaaaaaa", "160,255 b" }));

	// Both records are emptied so that the checks below see only what the hidden tool tip draws.
	mPicoFont.mDrawn->clear();
	mCanvas.mCalls.clear();
	aToolTip.visible = false;
	aToolTip.Draw(&mGraphics);
	EXPECT_TRUE(mCanvas.mCalls.empty());
	EXPECT_TRUE(mPicoFont.mDrawn->empty());
}

} // namespace
} // namespace TarvonTest
