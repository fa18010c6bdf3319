// The text view: colour codes measured and drawn, caret indices, word wrapping with the colour
// carried on, adding and trimming lines, following the end, rewrapping on resize, the mouse
// selection and its plain-text copy, and the selection read back from the drawn screen.
#include "framework/TextWidget.h"

#include "framework/Graphics.h"
#include "framework/ScrollbarWidget.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using TarvonTest::FixedFont;
using TarvonTest::Packed;
using Vorla::Color;
using Vorla::TextWidget;
using Vorla::TPoint;

namespace
{

// A colour code is four bytes: the marker, then red, green and blue. The initializer list keeps
// zero bytes, as in the code for black, where a C string would end at the first of them.
std::string Code(int theRed, int theGreen, int theBlue)
{
	return std::string { char(TextWidget::kColorCodeMarker), char(theRed), char(theGreen), char(theBlue) };
}

const std::string kBlackCode = Code(0, 0, 0);
const std::string kRedCode = Code(255, 0, 0);
const uint32_t kWhitePixel = 0xFFFFFFFF;
const uint32_t kBlackPixel = 0xFF000000;
const uint32_t kRedPixel = 0xFFFF0000;
const uint32_t kSelectPixel = 0xFF000080;

// The kit font, with 'i' one pixel narrower, to reach widths that are not multiples of ten.
class NarrowIFont : public FixedFont
{
public:
	// Other characters are 10 wide, so nineteen of them and one 'i' make 199 pixels, one short of
	// the 200 at which a 207-wide view wraps.
	int CharWidth(char32_t theChar) override { return theChar == U'i' ? 9 : FixedFont::CharWidth(theChar); }
};

class TextWidgetTest : public TarvonTest::WidgetFixture
{
protected:
	TextWidgetTest()
	{
		mText = Make<TextWidget>();
		mOwnedBar = std::make_unique<Vorla::ScrollbarWidget>(1, mText);
		mBar = mOwnedBar.get();
		mText->mFont = &mFont;
		mText->mScrollbar = mBar;
	}

	// Sized with rows of whole lines: a height of 8 + 16 n shows n lines.
	void Fill(const std::vector<std::string>& theLines, int theWidth = 207, int theVisibleLines = 6)
	{
		// The size comes first because AddLine wraps to the current width. Text must be narrower
		// than the width less 7, so the default 207 takes up to nineteen 10-wide characters on a
		// line.
		mText->Resize(0, 0, theWidth, 8 + 16 * theVisibleLines);
		for (const std::string& aLine : theLines)
			mText->AddLine(aLine);
	}

	void DrawText()
	{
		Vorla::Graphics g(mScreen.get());
		// Draw works in the widget's own coordinates, so the origin is moved to its place on the
		// screen first.
		g.Translate(mText->mX, mText->mY);
		mText->Draw(&g);
	}

	FixedFont mFont;
	TextWidget* mText = nullptr;
	// Owned here rather than by the kit, so the bar's own buttons are deleted with it.
	std::unique_ptr<Vorla::ScrollbarWidget> mOwnedBar;
	Vorla::ScrollbarWidget* mBar = nullptr;
};

TEST_F(TextWidgetTest, ColourCodesAreSkippedWhenMeasuring)
{
	struct Case
	{
		const char* mName;
		std::string mText;
		int mWidth;
		Color mLastColor;
	};
	// In the cut-short case the marker takes the bytes after it, 'c' included, as part of a code:
	// just "ab" is measured, and the incomplete code leaves the colour black. A colour byte equal
	// to the marker must not start another code, so codes have to be stepped over as four bytes at
	// once.
	const Case kCases[] = {
		{ "no code", "abc", 30, Color(0, 0, 0) },
		{ "two codes", kRedCode + "ab" + Code(0, 0, 200) + "c", 30, Color(0, 0, 200) },
		{ "code cut short", "ab" + std::string("\xFF\x01", 2) + "c", 20, Color(0, 0, 0) },
		{ "marker-valued colour bytes", Code(255, 255, 255) + "a" + Code(255, 0, 255), 10, Color(255, 0, 255) },
		{ "code only", kRedCode, 0, Color(255, 0, 0) },
		{ "empty", "", 0, Color(0, 0, 0) },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(mText->GetColorStringWidth(aCase.mText), aCase.mWidth);
		EXPECT_EQ(mText->GetLastColor(aCase.mText), aCase.mLastColor);
	}
}

TEST_F(TextWidgetTest, GetStringIndexPlacesTheCaretAtTheNearerSide)
{
	struct Case
	{
		std::string mText;
		int mX;
		int mIndex;
	};
	// The caret goes before a character left of its middle and after it from the middle on: 'b' in
	// "ab" spans 10 to 19, so 14 gives 1 and 15 gives 2. Indices count bytes, code bytes included,
	// which is why x 0 in front of a red "a" gives 4 and not 0.
	const Case kCases[] = {
		{ "a", 4, 0 },
		{ "a", 5, 1 },
		{ "a", -3, 0 },
		{ "ab", 14, 1 },
		{ "ab", 15, 2 },
		{ "ab", 100, 2 },
		{ kRedCode + "a", 0, 4 },
		{ kRedCode + "a", 5, 5 },
		{ "", 5, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mX);
		EXPECT_EQ(mText->GetStringIndex(aCase.mText, aCase.mX), aCase.mIndex);
	}
}

TEST_F(TextWidgetTest, DrawColorStringSwitchesColourAtEachCode)
{
	Vorla::Graphics g(mScreen.get());
	g.SetFont(&mFont);
	const Color kGreen(0, 160, 0);
	const std::string aLine = "a" + kRedCode + "b";
	struct Case
	{
		bool mUseColors;
		int mY;
		uint32_t mFirst;
		uint32_t mSecond;
	};
	// With colours on, the text starts black whatever colour the graphics had, then turns red at
	// the code. With them off, the graphics' green stays for both letters. The codes take no room
	// either way, so 'b' is at 20 in both cases.
	const Case kCases[] = {
		{ true, 50, kBlackPixel, kRedPixel },
		{ false, 80, Packed(kGreen), Packed(kGreen) },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mUseColors);
		mFont.mDrawn->clear();
		g.SetColor(kGreen);
		mText->DrawColorString(&g, aLine, 10, aCase.mY, aCase.mUseColors);
		std::vector<std::string> anExpected = { "10," + std::to_string(aCase.mY) + " a",
			"20," + std::to_string(aCase.mY) + " b" };
		EXPECT_EQ(*mFont.mDrawn, anExpected);
		EXPECT_EQ(Pixel(14, aCase.mY - 5), aCase.mFirst);
		EXPECT_EQ(Pixel(24, aCase.mY - 5), aCase.mSecond);
	}
}

TEST_F(TextWidgetTest, WrappingBreaksAtWidthLessSeven)
{
	NarrowIFont aFont;
	mText->mFont = &aFont;
	struct Case
	{
		const char* mName;
		int mWidth;
		std::string mText;
		std::vector<std::string> mLines;
	};
	const std::string aCodeWithSpaces = Code(32, 32, 32);
	// A line fits when its width is below the view's width less 7: 200 is not below 207 - 7 but is
	// below 208 - 7. Lines after the first begin with a code for the colour in force, black if the
	// text set none. A single word that is too wide stays whole on its own line. Code bytes of
	// value 32 are spaces as characters, yet must not be taken for places to break.
	const Case kCases[] = {
		{ "199 px at 207", 207, "aaaa aaaa aaaa aaaai", { "aaaa aaaa aaaa aaaai" } },
		{ "200 px at 207", 207, "aaaa aaaa aaaa aaaaa", { "aaaa aaaa aaaa", kBlackCode + "aaaaa" } },
		{ "200 px at 208", 208, "aaaa aaaa aaaa aaaaa", { "aaaa aaaa aaaa aaaaa" } },
		{ "first word too wide", 107, "aaaaaaaaaaaaaaaaaaaaaaaaa bb",
			{ kBlackCode + "aaaaaaaaaaaaaaaaaaaaaaaaa", kBlackCode + "bb" } },
		{ "spaces before words dropped", 57, "  aaaa  bbbb", { kBlackCode + "aaaa", kBlackCode + "bbbb" } },
		{ "spaces kept when it fits", 57, " ab ", { " ab " } },
		{ "empty", 57, "", { "" } },
		{ "colour carried", 57, kRedCode + "aaaa bbbb cccc",
			{ kRedCode + "aaaa", kRedCode + "bbbb", kRedCode + "cccc" } },
		{ "code bytes that are spaces", 57, aCodeWithSpaces + "aaaa bbbb",
			{ aCodeWithSpaces + "aaaa", aCodeWithSpaces + "bbbb" } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mText->mPhysicalLines.clear();
		mText->mLineMap.clear();
		// The width is set directly and the lines and map are emptied, so that AddToPhysicalLines
		// is tested alone, without the rewrapping a Resize does.
		mText->mWidth = aCase.mWidth;
		mText->AddToPhysicalLines(3, aCase.mText);
		EXPECT_EQ(mText->mPhysicalLines, aCase.mLines);
		// Whatever the number of pieces, each one maps back to the logical index passed in, here
		// 3.
		EXPECT_EQ(mText->mLineMap, std::vector<int32_t>(aCase.mLines.size(), 3));
	}
}

TEST_F(TextWidgetTest, ARedLineWrappedOverThreeLinesIsDrawnRedThroughout)
{
	mText->Resize(10, 20, 57, 100);
	mText->AddLine(kRedCode + "aaaa bbbb cccc");
	ASSERT_EQ(mText->mPhysicalLines.size(), 3u);
	DrawText();
	for (int i = 0; i < 3; i++)
	{
		SCOPED_TRACE(i);
		// The first character's box: x 5 to 12, rows 4 + 16 i to 15 + 16 i.
		EXPECT_EQ(Pixel(10 + 8, 20 + 10 + 16 * i), kRedPixel);
	}
	// The four characters of the first line end before x 52, so this pixel shows the plain
	// background.
	EXPECT_EQ(Pixel(10 + 52, 20 + 10), kWhitePixel);
}

TEST_F(TextWidgetTest, AddLineAppendsAndWrapsOnlyTheNewLine)
{
	Fill({ "one", "", "two words" }, 57);
	// An empty line is stored as a single space. "two words" is 90 wide against a limit of 50 and
	// becomes two physical lines, so the bar's maximum is 4, counted in physical lines.
	EXPECT_EQ(mText->mLogicalLines, (std::vector<std::string> { "one", " ", "two words" }));
	EXPECT_EQ(mText->mPhysicalLines, (std::vector<std::string> { "one", " ", "two", kBlackCode + "words" }));
	EXPECT_EQ(mText->mLineMap, (std::vector<int32_t> { 0, 1, 2, 2 }));
	EXPECT_EQ(mBar->mMaxValue, 4.0);
	EXPECT_EQ(mText->GetLines(), mText->mLogicalLines);
}

TEST_F(TextWidgetTest, TrimmingDropsTenMoreLinesThanNeeded)
{
	mText->Resize(0, 0, 207, 100);
	for (int i = 1; i <= 2048; i++)
		mText->AddLine("line " + std::to_string(i));
	EXPECT_EQ(mText->mLogicalLines.size(), 2048u);
	mText->AddLine("line 2049");
	EXPECT_EQ(mText->mLogicalLines.size(), 2038u);
	EXPECT_EQ(mText->mLogicalLines.front(), "line 12");
	EXPECT_EQ(mText->mPhysicalLines.size(), 2038u);
	EXPECT_EQ(mText->mLineMap.front(), 0);
	EXPECT_EQ(mText->mLineMap.back(), 2037);
	for (int i = 2050; i <= 2059; i++)
		mText->AddLine("line " + std::to_string(i));
	EXPECT_EQ(mText->mLogicalLines.size(), 2048u);
	mText->AddLine("line 2060");
	EXPECT_EQ(mText->mLogicalLines.size(), 2038u);
	EXPECT_EQ(mText->mLogicalLines.back(), "line 2060");
}

TEST_F(TextWidgetTest, TrimmingMovesTheSelectionAndTheScrollValueWithTheLines)
{
	mText->mMaxLines = 12;
	// Each logical line wraps onto two physical lines.
	std::vector<std::string> aLines;
	for (int i = 0; i < 12; i++)
		aLines.push_back("aaaa " + std::to_string(i));
	Fill(aLines, 57, 3);
	ASSERT_EQ(mText->mPhysicalLines.size(), 24u);
	// With 24 lines and a page of 3 the bottom is at 21, so at 10 the view does not follow the new
	// line and the trim alone decides the new value.
	mBar->SetValue(10.0);
	mText->mSelectPoints[0] = TPoint<int>(2, 23);
	mText->mSelectPoints[1] = TPoint<int>(1, 3);

	mText->AddLine("aaaa 12");
	EXPECT_EQ(mText->mLogicalLines, (std::vector<std::string> { "aaaa 11", "aaaa 12" }));
	EXPECT_EQ(mText->mLineMap, (std::vector<int32_t> { 0, 0, 1, 1 }));
	EXPECT_EQ(mText->mSelectPoints[0], TPoint<int>(2, 1));
	EXPECT_EQ(mText->mSelectPoints[1], TPoint<int>(0, 0));
	EXPECT_EQ(mBar->mValue, 0.0);
	EXPECT_EQ(mText->mPosition, 0.0);
}

TEST_F(TextWidgetTest, TrimmingNeverRemovesMoreThanTheWidgetHolds)
{
	// A limit of 0 asks for 1 + 10 lines to be dropped at each AddLine when just one is held, so
	// the number has to be capped at what is there.
	mText->mMaxLines = 0;
	Fill({ "a", "b" });
	EXPECT_TRUE(mText->mLogicalLines.empty());
	EXPECT_TRUE(mText->mPhysicalLines.empty());
	EXPECT_TRUE(mText->mLineMap.empty());
	EXPECT_EQ(mBar->mMaxValue, 0.0);
}

TEST_F(TextWidgetTest, AViewAtTheBottomFollowsNewLines)
{
	Fill({ "1", "2", "3", "4", "5" }, 207, 3);
	// The bottom is the line count less the page: 5 - 3 = 2, then 6 - 3 = 3 after the next line.
	EXPECT_EQ(mBar->mValue, 2.0);
	mText->AddLine("6");
	EXPECT_EQ(mBar->mValue, 3.0);
	EXPECT_EQ(mText->mPosition, 3.0);

	// Once scrolled away from the bottom, the view stays where the reader left it while the
	// maximum still grows.
	mBar->SetValue(0.0);
	mText->AddLine("7");
	EXPECT_EQ(mBar->mValue, 0.0);
	EXPECT_EQ(mBar->mMaxValue, 7.0);
}

TEST_F(TextWidgetTest, ResizeRewrapsAndKeepsTheTopLine)
{
	std::vector<std::string> aLines;
	for (int i = 0; i < 6; i++)
		aLines.push_back("aaaa " + std::to_string(i));
	Fill(aLines, 207, 2);
	mBar->SetValue(2.0);
	mText->Resize(0, 0, 57, 8 + 16 * 2);
	ASSERT_EQ(mText->mPhysicalLines.size(), 12u);
	EXPECT_EQ(mBar->mMaxValue, 12.0);
	EXPECT_EQ(mBar->mPageSize, 2.0);
	EXPECT_EQ(mBar->mValue, 4.0);
	EXPECT_EQ(mText->mLineMap[4], 2);

	mText->Resize(0, 0, 207, 8 + 16 * 2);
	EXPECT_EQ(mBar->mValue, 2.0);
	EXPECT_EQ(mText->mLineMap[2], 2);
}

TEST_F(TextWidgetTest, ResizeAtTheBottomStaysAtTheBottom)
{
	struct Case
	{
		bool mStick;
		double mValue;
	};
	const Case kCases[] = {
		{ true, 10.0 },
		{ false, 8.0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mStick);
		mText->Clear();
		mText->mStickToBottom = aCase.mStick;
		std::vector<std::string> aLines;
		for (int i = 0; i < 6; i++)
			aLines.push_back("aaaa " + std::to_string(i));
		Fill(aLines, 207, 2);
		// Holds for both cases: following new lines in AddLine does not depend on mStickToBottom.
		ASSERT_TRUE(mBar->AtBottom());
		mText->Resize(0, 0, 57, 8 + 16 * 2);
		EXPECT_EQ(mBar->mValue, aCase.mValue);
	}
}

TEST_F(TextWidgetTest, PageSizeComesFromTheHeight)
{
	struct Case
	{
		int mHeight;
		double mPageSize;
		double mBarPage;
	};
	// The page is (height - 8) / 16, so 60 gives 3.25, and the bar gets the whole lines of it. A
	// height of 32 gives one line and not 1.5; the division applies from 33 on, where 25 / 16 =
	// 1.5625.
	const Case kCases[] = {
		{ 8 + 16 * 3, 3.0, 3.0 },
		{ 60, 3.25, 3.0 },
		{ 32, 1.0, 1.0 },
		{ 33, 1.5625, 1.0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mHeight);
		mText->Resize(0, 0, 207, aCase.mHeight);
		EXPECT_EQ(mText->mPageSize, aCase.mPageSize);
		EXPECT_EQ(mBar->mPageSize, aCase.mBarPage);
	}
}

TEST_F(TextWidgetTest, SetLinesAndClear)
{
	mText->Resize(0, 0, 207, 100);
	mText->SetLines({ "x", "y" });
	EXPECT_EQ(mText->mLogicalLines, (std::vector<std::string> { "x", "y" }));
	// SetLines stores the logical lines without wrapping them; the physical lines and the bar's
	// maximum follow at the Resize below.
	EXPECT_TRUE(mText->mPhysicalLines.empty());
	mText->Resize(0, 0, 200, 100);
	EXPECT_EQ(mText->mPhysicalLines, (std::vector<std::string> { "x", "y" }));
	EXPECT_EQ(mBar->mMaxValue, 2.0);

	mText->mSelectPoints[1] = TPoint<int>(1, 1);
	mText->mPosition = 1.0;
	mText->Clear();
	EXPECT_TRUE(mText->mLogicalLines.empty());
	EXPECT_TRUE(mText->mPhysicalLines.empty());
	EXPECT_TRUE(mText->mLineMap.empty());
	EXPECT_EQ(mText->mPosition, 0.0);
	EXPECT_EQ(mBar->mMaxValue, 0.0);
	// Clear resets the lines, the map, the position and the bar, but leaves the selection points
	// alone.
	EXPECT_EQ(mText->mSelectPoints[1], TPoint<int>(1, 1));
}

TEST_F(TextWidgetTest, ADragSelectsTheSameTextInEitherDirection)
{
	Fill({ "aaa", "bbbb", "cc" });
	struct Case
	{
		const char* mName;
		int mPressX, mPressY, mDragX, mDragY;
	};
	// The lower point lies in the third row and far right of "cc", so it becomes the end of that
	// line. Lines are joined with a carriage return and a line feed.
	const Case kCases[] = {
		{ "downward", 4, 4, 200, 4 + 2 * 16 + 5 },
		{ "upward", 200, 4 + 2 * 16 + 5, 4, 4 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mText->MouseDown(aCase.mPressX, aCase.mPressY, 1);
		// A press puts both points at the same place, which is an empty selection; a drag then
		// moves just the second one.
		EXPECT_EQ(mText->mSelectPoints[0], mText->mSelectPoints[1]);
		EXPECT_EQ(mText->GetSelection(), "");
		mText->MouseDrag(aCase.mDragX, aCase.mDragY);
		EXPECT_EQ(mText->GetSelection(), "aaa\r\nbbbb\r\ncc");
		const int kRanges[3][2] = { { 0, 3 }, { 0, 4 }, { 0, 2 } };
		for (int aLine = 0; aLine < 3; aLine++)
		{
			int aRange[2] = { -1, -1 };
			mText->GetSelectedIndices(aLine, aRange);
			EXPECT_EQ(aRange[0], kRanges[aLine][0]);
			EXPECT_EQ(aRange[1], kRanges[aLine][1]);
		}
	}
	// Left over from the upward case: the points stay in the order they were made, press first,
	// and are put in text order when the selection is read.
	EXPECT_TRUE(mText->SelectionReversed());
	EXPECT_EQ(mText->mSelectPoints[0], TPoint<int>(2, 2));
	EXPECT_EQ(mText->mSelectPoints[1], TPoint<int>(0, 0));
}

TEST_F(TextWidgetTest, SelectedRangesOfLinesAroundTheSelection)
{
	Fill({ "aaa", "bbbb", "cc" });
	mText->mSelectPoints[0] = TPoint<int>(2, 1);
	mText->mSelectPoints[1] = TPoint<int>(1, 1);
	// The points are given in reverse and select byte 1 of "bbbb". A line before the selection
	// gets an empty range at its end, here 3 to 3, and a line after it an empty range at 0.
	const int kRanges[3][2] = { { 3, 3 }, { 1, 2 }, { 0, 0 } };
	for (int aLine = 0; aLine < 3; aLine++)
	{
		SCOPED_TRACE(aLine);
		int aRange[2] = { -1, -1 };
		mText->GetSelectedIndices(aLine, aRange);
		EXPECT_EQ(aRange[0], kRanges[aLine][0]);
		EXPECT_EQ(aRange[1], kRanges[aLine][1]);
	}
	EXPECT_EQ(mText->GetSelection(), "b");
}

TEST_F(TextWidgetTest, SelectionCopiesSkipColourCodes)
{
	Fill({ "x" + kRedCode + "ab" + Code(0, 0, 255) + "cd" });
	struct Case
	{
		int mStart;
		int mEnd;
		const char* mText;
	};
	// Byte positions: x at 0, the red code at 1 to 4, a and b at 5 and 6, the blue code at 7 to
	// 10, c and d at 11 and 12. An end of 99 is cut to the length, 13. The range 2 to 8 starts
	// inside the red code and stops inside the blue one, leaving "ab".
	const Case kCases[] = {
		{ 0, 13, "xabcd" },
		{ 0, 99, "xabcd" },
		// Starting inside a code still skips the whole code.
		{ 2, 8, "ab" },
		{ 6, 13, "bcd" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mText);
		mText->mSelectPoints[0] = TPoint<int>(aCase.mStart, 0);
		mText->mSelectPoints[1] = TPoint<int>(aCase.mEnd, 0);
		EXPECT_EQ(mText->GetSelection(), aCase.mText);
	}
}

TEST_F(TextWidgetTest, HitTestingOutsideTheLines)
{
	// Recognisable values, to show that with no lines the call leaves the array untouched, whereas
	// a y above the text sets both to 0.
	int aPoint[2] = { 7, 9 };
	mText->GetTextIndexAt(10, 5, aPoint);
	EXPECT_EQ(aPoint[0], 7);
	EXPECT_EQ(aPoint[1], 9);
	EXPECT_EQ(mText->GetSelection(), "");
	mText->GetTextIndexAt(10, -1, aPoint);
	EXPECT_EQ(aPoint[0], 0);
	EXPECT_EQ(aPoint[1], 0);

	Fill({ "aaa", "bbbb", "cc" });
	// The three rows end well above y 90, so the press counts as the end of the last line,
	// whatever its x.
	mText->MouseDown(30, 90, 1);
	EXPECT_EQ(mText->mSelectPoints[0], TPoint<int>(2, 2));
	EXPECT_EQ(mText->mSelectPoints[1], TPoint<int>(2, 2));
	// Row 0 starts 4 pixels down, so y 0 is above the text and gives its very start, although x 30
	// would be near the end of "aaa".
	mText->MouseDrag(30, 0);
	EXPECT_EQ(mText->mSelectPoints[1], TPoint<int>(0, 0));
}

TEST_F(TextWidgetTest, HitTestingCountsFromTheScrollValue)
{
	Fill({ "a", "b", "c", "d", "e" }, 207, 2);
	mBar->SetValue(2.0);
	int aPoint[2] = { -1, -1 };
	mText->GetTextIndexAt(6, 17, aPoint);
	EXPECT_EQ(aPoint[0], 1);
	EXPECT_EQ(aPoint[1], 3);
}

TEST_F(TextWidgetTest, TheSelectionIsDrawnWhiteOnDarkBlue)
{
	Fill({ "abc", "de" });
	mText->Move(100, 200);
	mText->mSelectPoints[0] = TPoint<int>(1, 0);
	mText->mSelectPoints[1] = TPoint<int>(2, 0);
	DrawText();
	// Line 0: boxes of a, b and c at x 5, 15 and 25 (8 wide), rows 4 to 15; the selection from
	// x 14 to 23, rows 4 to 19.
	EXPECT_EQ(Pixel(100 + 8, 200 + 10), kBlackPixel);
	// Inside the box of the selected 'b': the letter itself turns white, while the pixel at 14,
	// beside the box, shows the selection colour.
	EXPECT_EQ(Pixel(100 + 18, 200 + 10), kWhitePixel);
	EXPECT_EQ(Pixel(100 + 14, 200 + 10), kSelectPixel);
	// Below the letter's box but still selected, since the selection fills the full 16-pixel row.
	EXPECT_EQ(Pixel(100 + 18, 200 + 18), kSelectPixel);
	EXPECT_EQ(Pixel(100 + 24, 200 + 10), kWhitePixel);
	EXPECT_EQ(Pixel(100 + 28, 200 + 10), kBlackPixel);
	EXPECT_EQ(Pixel(100 + 13, 200 + 18), kWhitePixel);
	// Line 1 is not selected.
	EXPECT_EQ(Pixel(100 + 8, 200 + 26), kBlackPixel);
	EXPECT_EQ(Pixel(100 + 14, 200 + 34), kWhitePixel);
}

TEST_F(TextWidgetTest, WithoutAFontOrAScrollBarOnlyTheBackgroundIsDrawn)
{
	Fill({ "abc" });
	mText->mScrollbar = nullptr;
	mText->AddLine("def");
	DrawText();
	// This point lies inside the first letter's box, so white means that no text was drawn.
	EXPECT_EQ(Pixel(8, 10), kWhitePixel);
	EXPECT_TRUE(mFont.mDrawn->empty());
	mText->Resize(0, 0, 100, 100);
	// Wrapping needs the font but not the bar, so both lines are still there after the Resize.
	EXPECT_EQ(mText->mPhysicalLines.size(), 2u);

	mText->mScrollbar = mBar;
	mText->mFont = nullptr;
	mText->AddLine("ghi");
	mText->Resize(0, 0, 120, 100);
	DrawText();
	// Without a font there is no line height to divide by, and the page falls back to one line.
	EXPECT_EQ(mText->mPageSize, 1.0);
	EXPECT_EQ(Pixel(8, 10), kWhitePixel);
	EXPECT_TRUE(mFont.mDrawn->empty());
}

TEST_F(TextWidgetTest, KeysDoNotMoveTheFocus)
{
	Vorla::Widget* anOther = AddLog("other", 0, 0, 10, 10);
	WM().AddWidget(mText);
	WM().SetFocus(mText);
	// Gives Tab a widget to go to, so that the focus staying on mText shows the key was not used
	// to move it.
	mText->mTabNext = anOther;
	mText->KeyDown(Vorla::KEYCODE_TAB);
	EXPECT_EQ(WM().mFocusWidget, mText);
}

} // namespace
