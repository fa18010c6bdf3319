// The drawing context's text operations over a recording font of fixed widths: colour codes and
// justification of WriteString, and the line breaking, visibility test, heights and colour
// handling of WriteWordWrapped and its two wrappers.
#include "tests/support/GraphicsTestKit.h"

#include "framework/Font.h"
#include "framework/Graphics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::Graphics;
using Vorla::TRect;

// Ascent 16, padding 2, height 20, line spacing 22. Every character is 10 wide unless listed.
class RecordingFont : public Vorla::_Font
{
public:
	// One call the font received. The text is copied because the caller's view need not outlive
	// the call, and mDest tells which image the drawing context was aimed at.
	struct Draw
	{
		int mX;
		int mY;
		std::string mText;
		Color mColor;
		TRect<int> mClip;
		Vorla::Image* mDest;
	};

	std::vector<Draw> mDraws;
	std::map<char32_t, int> mWidths;

	RecordingFont()
	{
		mAscent = 16;
		mAscentPadding = 2;
		mHeight = 20;
		mLineSpacingOffset = 2;
	}

	int CharWidth(char32_t theChar) override { return CharWidthKern(theChar, 0); }
	// The previous character is ignored, so there is no kerning here and the width of a string is
	// the plain sum of its characters.
	int CharWidthKern(char32_t theChar, char32_t) override
	{
		auto anItr = mWidths.find(theChar);
		return anItr != mWidths.end() ? anItr->second : 10;
	}
	int StringWidth(std::string_view theString) override
	{
		int aWidth = 0;
		char32_t aChar = 0;
		// The decoder gives the number of bytes it consumed, and 0 ends the loop. A character of
		// several bytes therefore counts once: a three-byte kana is 10 wide, not 30.
		for (size_t i = 0; int aLength = Vorla::DecodeUTF8Char(theString, i, &aChar); i += size_t(aLength))
			aWidth += CharWidth(aChar);
		return aWidth;
	}
	void DrawString(Graphics* g, int theX, int theY, std::string_view theString, const Color& theColor,
		const TRect<int>& theClipRect) override
	{
		// Empty texts leave no record, so the expected lists below need not say whether the code
		// under test passes empty pieces to the font.
		if (!theString.empty())
			mDraws.push_back({ theX, theY, std::string(theString), theColor, theClipRect, g->mDestImage });
	}
	Vorla::_Font* Duplicate() override { return new RecordingFont(*this); }

	std::vector<std::string> Texts() const
	{
		std::vector<std::string> aTexts;
		for (const Draw& aDraw : mDraws)
			aTexts.push_back(aDraw.mText);
		return aTexts;
	}
};

class GraphicsTextTest : public ::testing::Test
{
protected:
	// The context keeps pointers to the image and the font, so both are declared before g: they
	// are built first and outlive it.
	GraphicsTextTest() : mTarget(400, 300), g(&mTarget) { g.SetFont(&mFont); }

	RecordingImage mTarget;
	RecordingFont mFont;
	Graphics g;
};

// ---- Plain strings and colour codes ----

TEST_F(GraphicsTextTest, DrawStringPassesColourAndClip)
{
	g.SetColor(Color(1, 2, 3, 4));
	g.ClipRect(5, 6, 70, 80);
	// DrawString hands the text over whole. The code inside it is neither parsed nor removed,
	// unlike in WriteString.
	g.DrawString("a^FF0000^b", 7, 8);
	ASSERT_EQ(mFont.mDraws.size(), 1u);
	EXPECT_EQ(mFont.mDraws[0].mText, "a^FF0000^b");
	EXPECT_EQ(mFont.mDraws[0].mColor, Color(1, 2, 3, 4));
	EXPECT_EQ(mFont.mDraws[0].mClip, TRect<int>(5, 6, 70, 80));
	EXPECT_EQ(g.StringWidth("abc"), 30);

	// A context without a font draws nothing and measures 0; the count of 1 below is still the
	// draw from above.
	Graphics aBare(&mTarget);
	aBare.DrawString("abc", 0, 0);
	EXPECT_EQ(aBare.StringWidth("abc"), 0);
	EXPECT_EQ(mFont.mDraws.size(), 1u);
}

TEST_F(GraphicsTextTest, ColourCodeChangesTheRestOfTheText)
{
	g.SetColor(Color(0, 0, 255, 128));
	// The eight bytes of the code add no width: four visible characters give 40, and "cd" starts
	// at 20. The code replaces red, green and blue, while the alpha of 128 stays.
	EXPECT_EQ(g.WriteString("ab^FF0000^cd", 0, 0), 40);
	ASSERT_EQ(mFont.mDraws.size(), 2u);
	EXPECT_EQ(mFont.mDraws[0].mText, "ab");
	EXPECT_EQ(mFont.mDraws[0].mColor, Color(0, 0, 255, 128));
	EXPECT_EQ(mFont.mDraws[1].mText, "cd");
	EXPECT_EQ(mFont.mDraws[1].mX, 20);
	EXPECT_EQ(mFont.mDraws[1].mColor, Color(255, 0, 0, 128));
	EXPECT_EQ(g.mColor, Color(255, 0, 0, 128)) << "the last code's colour stays";
}

TEST_F(GraphicsTextTest, WriteStringCases)
{
	struct Case
	{
		const char* mText;
		bool mColored;
		std::vector<std::string> mDrawn;
		int mWidth;
		Color mLastColor;
	};
	const Color kStart(10, 20, 30, 40);
	// A doubled '^' draws one. A code cut short by the end of the text ends the walk, so "ab^FF00"
	// draws "ab". Digits are read in pairs, and a pair that is not hexadecimal gives 0: "G0",
	// "zZ", "1f" become 0, 0, 0x1F. The eighth byte is skipped whatever it is, as "^abcdef!x"
	// shows. With codes switched off, all ten characters of "x^FF0000^y" are drawn.
	const Case kCases[] = {
		{ "a^^b", true, { "a^b" }, 30, kStart },
		{ "ab^FF00", true, { "ab" }, 20, kStart },
		{ "x^FF0000^y", false, { "x^FF0000^y" }, 100, kStart },
		{ "^G0zZ1f^x", true, { "x" }, 10, Color(0x00, 0x00, 0x1F, 40) },
		{ "^oops00^x", true, { "x" }, 10, Color(0, 0, 0, 40) },
		{ "^abcdef!x", true, { "x" }, 10, Color(0xAB, 0xCD, 0xEF, 40) },
		{ "^FF0000^", true, {}, 0, Color(255, 0, 0, 40) },
		{ "a^", true, { "a" }, 10, kStart },
	};
	for (const Case& aCase : kCases)
	{
		mFont.mDraws.clear();
		g.SetColor(kStart);
		g.mWriteColoredString = aCase.mColored;
		EXPECT_EQ(g.WriteString(aCase.mText, 0, 0), aCase.mWidth) << aCase.mText;
		EXPECT_EQ(mFont.Texts(), aCase.mDrawn) << aCase.mText;
		EXPECT_EQ(g.mColor, aCase.mLastColor) << aCase.mText;
		// Measuring skips every code without parsing it.
		mFont.mDraws.clear();
		EXPECT_EQ(g.WriteString(aCase.mText, 0, 0, -1, -1, false), aCase.mWidth) << aCase.mText;
		EXPECT_TRUE(mFont.mDraws.empty());
	}
	g.mWriteColoredString = true;
	EXPECT_EQ(g.WriteString("a^zzzzzz^b", 0, 0, -1, -1, false), 20);
}

TEST_F(GraphicsTextTest, OldColourCodeRestoresOnlyRedGreenAndBlue)
{
	g.SetColor(Color(10, 20, 30, 40));
	// The last argument is the colour that "^oldclr^" goes back to. Its top byte 0x80 is ignored,
	// so the alpha stays at 40.
	g.WriteString("a^FF0000^b^oldclr^c", 0, 0, -1, -1, true, 0, -1, int(0x80112233));
	ASSERT_EQ(mFont.mDraws.size(), 3u);
	EXPECT_EQ(mFont.mDraws[2].mColor, Color(0x11, 0x22, 0x33, 40));

	mFont.mDraws.clear();
	g.SetColor(Color(10, 20, 30, 40));
	g.WriteString("^00FF00^a^oldclr^b", 0, 0);
	ASSERT_EQ(mFont.mDraws.size(), 2u);
	EXPECT_EQ(mFont.mDraws[1].mColor, Color(10, 20, 30, 40)) << "-1 stands for the colour at the call";
}

TEST_F(GraphicsTextTest, JustificationPlacesTheTextInTheWidth)
{
	// A narrow 'i' makes the text 31 wide, so centring has to round: 10 + (100 - 31) / 2 = 44.
	// Right justification gives 10 + 69 = 79, and the other two values leave the text at x.
	mFont.mWidths['i'] = 1;
	const std::pair<int, int> kCases[] = { { 0, 44 }, { 1, 79 }, { -1, 10 }, { 2, 10 } };
	for (const auto& [aJustification, anX] : kCases)
	{
		mFont.mDraws.clear();
		EXPECT_EQ(g.WriteString("aaai", 10, 5, 100, aJustification), 31);
		ASSERT_EQ(mFont.mDraws.size(), 1u);
		EXPECT_EQ(mFont.mDraws[0].mX, anX) << aJustification;
	}
}

TEST_F(GraphicsTextTest, OffsetAndLengthPickTheRange)
{
	// Offset and length count bytes. A negative offset starts at 0, a length of -1 runs to the
	// end, and one that is too long is cut there. In the cases reaching past "f", the '^' has only
	// two bytes after it, which is too few for a code, so drawing ends before it.
	struct Case
	{
		int mOffset;
		int mLength;
		const char* mDrawn;
	};
	// The last case is shorter than a code: the walk stops at its '^' instead of reading on.
	const Case kCases[] = { { 2, 3, "cde" }, { 4, 10, "ef" }, { -3, 2, "ab" }, { 1, -1, "bcdef" },
		{ 6, 2, "" } };
	for (const Case& aCase : kCases)
	{
		mFont.mDraws.clear();
		g.WriteString("abcdef^ab", 0, 0, -1, -1, true, aCase.mOffset, aCase.mLength);
		EXPECT_EQ(mFont.Texts(), aCase.mDrawn[0] ? std::vector<std::string> { aCase.mDrawn }
											   : std::vector<std::string> {})
			<< aCase.mOffset << " " << aCase.mLength;
	}
	mFont.mDraws.clear();
	// The range "x^F" cuts the code in two. It counts as unfinished although the whole text holds
	// all of it.
	EXPECT_EQ(g.WriteString("x^FF0000^y", 0, 0, -1, -1, true, 0, 3), 10);
	EXPECT_EQ(mFont.Texts(), std::vector<std::string> { "x" });
	EXPECT_EQ(g.DrawStringColor("ab^FF0000^c", 0, 0), 30);
}

// ---- Word wrapping ----

struct Line
{
	std::string mText;
	int mX;
	int mY;
	// Lets whole vectors of lines be compared with EXPECT_EQ.
	bool operator==(const Line&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Line.
// Without it a failure would print raw bytes.
void PrintTo(const Line& theLine, std::ostream* theStream)
{
	*theStream << "'" << theLine.mText << "' at " << theLine.mX << ", " << theLine.mY;
}

class GraphicsWrapTest : public GraphicsTextTest
{
protected:
	std::vector<Line> Lines() const
	{
		std::vector<Line> aLines;
		for (const RecordingFont::Draw& aDraw : mFont.mDraws)
			aLines.push_back({ aDraw.mText, aDraw.mX, aDraw.mY });
		return aLines;
	}
	// The height of n lines of the recording font.
	static int Height(int theLines) { return 16 - 2 + 4 + (theLines - 1) * 22; }
};

TEST_F(GraphicsWrapTest, SpacesBreakLinesAndAreNotDrawn)
{
	// The first baseline is the top plus ascent less padding, 100 + 16 - 2 = 114, and the next is
	// 22 lower. The rectangle's height of 0 limits nothing.
	EXPECT_EQ(g.WriteWordWrapped(TRect<int>(5, 100, 45, 0), "aaa bbb"), Height(2));
	EXPECT_EQ(Lines(), (std::vector<Line> { { "aaa", 5, 114 }, { "bbb", 5, 136 } }));

	mFont.mDraws.clear();
	// An explicit line spacing of 30 replaces the font's 22 between the three lines.
	EXPECT_EQ(g.WriteWordWrapped(TRect<int>(0, 0, 45, 0), "aa   bb cc", 30), Height(1) + 60);
	// Spaces before the last one stay on the line.
	EXPECT_EQ(mFont.Texts(), (std::vector<std::string> { "aa  ", "bb", "cc" }));
}

TEST_F(GraphicsWrapTest, LongWordsAreCut)
{
	EXPECT_EQ(g.WriteWordWrapped(TRect<int>(0, 0, 35, 0), "abcdefgh"), Height(3));
	EXPECT_EQ(mFont.Texts(), (std::vector<std::string> { "abc", "def", "gh" }));

	mFont.mDraws.clear();
	int aLastWidth = 0;
	// A line takes at least one character even when the width of 5 is less than a character, so
	// the wrapping always moves on.
	EXPECT_EQ(g.WriteWordWrapped(TRect<int>(0, 0, 5, 0), "ab", -1, -1, nullptr, -1, &aLastWidth), Height(2));
	EXPECT_EQ(mFont.Texts(), (std::vector<std::string> { "a", "b" }));
	EXPECT_EQ(aLastWidth, 10);
}

TEST_F(GraphicsWrapTest, LineFeedsAndEmptyTexts)
{
	// A line feed at the end opens another, empty line that counts in the height. "\r" adds no
	// line.
	const std::pair<const char*, int> kCases[] = { { "abc\n", Height(2) }, { "\n", Height(2) }, { "", Height(0) },
		{ "a\r\nb", Height(2) }, { "a\n\nb", Height(3) }, { "abc", Height(1) } };
	for (const auto& [aText, aHeight] : kCases)
	{
		EXPECT_EQ(g.WriteWordWrapped(TRect<int>(0, 0, 200, 0), aText), aHeight) << aText;
		EXPECT_EQ(g.GetWordWrappedHeight(200, aText), aHeight) << aText;
	}
	// An empty text has no lines, and the formula then gives -4, so callers must expect a negative
	// height.
	EXPECT_EQ(Height(0), 16 - 2 + 4 - 22);
	int aLastWidth = 7;
	g.WriteWordWrapped(TRect<int>(0, 0, 200, 0), "ab\n", -1, -1, nullptr, -1, &aLastWidth);
	EXPECT_EQ(aLastWidth, 0);
}

TEST_F(GraphicsWrapTest, EastAsianTextBreaksBetweenCharactersButNotAroundMarks)
{
	// In "あい。う" the first two characters fill 20 of 25. The full stop does not fit and may not
	// start a line, so the break moves back to before "い", which goes down with it.
	struct Case
	{
		const char* mText;
		std::vector<std::string> mLines;
	};
	// Two characters fit a line of width 25.
	const Case kCases[] = {
		// あい。う: the full stop never starts a line.
		{ "\xE3\x81\x82\xE3\x81\x84\xE3\x80\x82\xE3\x81\x86",
			{ "\xE3\x81\x82", "\xE3\x81\x84\xE3\x80\x82", "\xE3\x81\x86" } },
		// あい、: nor does the comma.
		{ "\xE3\x81\x82\xE3\x81\x84\xE3\x80\x81", { "\xE3\x81\x82", "\xE3\x81\x84\xE3\x80\x81" } },
		// あ「い: no break just after the opening bracket.
		{ "\xE3\x81\x82\xE3\x80\x8C\xE3\x81\x84", { "\xE3\x81\x82", "\xE3\x80\x8C\xE3\x81\x84" } },
		// 日本語: any two ideographs.
		{ "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", { "\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E" } },
	};
	for (const Case& aCase : kCases)
	{
		mFont.mDraws.clear();
		g.WriteWordWrapped(TRect<int>(0, 0, 25, 0), aCase.mText);
		EXPECT_EQ(mFont.Texts(), aCase.mLines) << aCase.mText;
	}
}

TEST_F(GraphicsWrapTest, LinesOutsideTheClipCountButAreNotDrawn)
{
	g.SetClipRect(0, 0, 200, 30);
	EXPECT_EQ(g.WriteWordWrapped(TRect<int>(0, 0, 15, 0), "a b c d e"), Height(5));
	// Baselines 14 and 36 lie within the clip plus one line spacing; the last line always draws.
	EXPECT_EQ(Lines(), (std::vector<Line> { { "a", 0, 14 }, { "b", 0, 36 }, { "e", 0, 102 } }));

	mFont.mDraws.clear();
	// The baselines 14, 36, 58, 80 and 102 move up by 40. The first two, at -26 and -4, are above
	// the clip; 18 and 40 are within 30 + 22; 62 is beyond it but belongs to the last line.
	g.Translate(0, -40);
	g.WriteWordWrapped(TRect<int>(0, 0, 15, 0), "a b c d e");
	EXPECT_EQ(mFont.Texts(), (std::vector<std::string> { "c", "d", "e" }));
}

TEST_F(GraphicsWrapTest, ColourCodesCarryAcrossLinesAndTheColourIsRestored)
{
	g.SetColor(Color(255, 255, 255, 255));
	// "a b" needs 30 of 25 and breaks, while the codes take no room. Red set on the first line
	// still holds on the second.
	EXPECT_EQ(g.WriteWordWrapped(TRect<int>(0, 0, 25, 0), "^FF0000^a b^oldclr^ c"), Height(3));
	ASSERT_EQ(mFont.mDraws.size(), 3u);
	EXPECT_EQ(mFont.mDraws[0].mColor, Color(255, 0, 0, 255));
	EXPECT_EQ(mFont.mDraws[1].mColor, Color(255, 0, 0, 255));
	EXPECT_EQ(mFont.mDraws[1].mText, "b");
	// Opaque white is passed as 0x00FFFFFF, so the old colour is white, not the current red.
	EXPECT_EQ(mFont.mDraws[2].mColor, Color(255, 255, 255, 255));
	// Unlike WriteString, which leaves the last code's colour set, the wrapped form puts the
	// caller's colour back.
	EXPECT_EQ(g.mColor, Color(255, 255, 255, 255));
}

TEST_F(GraphicsWrapTest, LastWidthStartsTheFirstLineAndMaxCharsEndsTheText)
{
	// This value goes both ways: in, it is how far the first line is indented; out, it is the
	// width of the last line. Both are 20 here.
	int aLastWidth = 20;
	int aMaxWidth = -1;
	g.WriteWordWrapped(TRect<int>(3, 0, 200, 0), "ab", -1, 1, &aMaxWidth, -1, &aLastWidth);
	EXPECT_EQ(Lines(), (std::vector<Line> { { "ab", 3 + 20 + 180, 14 } }));
	EXPECT_EQ(aLastWidth, 20);
	EXPECT_EQ(aMaxWidth, 20);

	mFont.mDraws.clear();
	// The limit of 5 counts the space too, so the text ends inside "def".
	EXPECT_EQ(g.WriteWordWrapped(TRect<int>(0, 0, 200, 0), "abc def", -1, -1, nullptr, 5), Height(1));
	EXPECT_EQ(mFont.Texts(), std::vector<std::string> { "abc d" });
}

TEST_F(GraphicsWrapTest, WrappedDrawingPutsTheFirstBaselineAtY)
{
	// Here y is a baseline, not the top of a rectangle, so the first line is at 50 itself.
	// Centring 30 in 45 adds 7.
	EXPECT_EQ(g.DrawStringWordWrapped("aaa bbb", 7, 50, 45, 30, 0), 16 - 2 + 4 + 30);
	EXPECT_EQ(Lines(), (std::vector<Line> { { "aaa", 7 + 7, 50 }, { "bbb", 7 + 7, 80 } }));
}

TEST_F(GraphicsWrapTest, MeasuredHeightMatchesTheDrawnHeightWithCodesAlwaysOn)
{
	const char* const kText = "^FF0000^aaaa bb\ncc dddddd e";
	const int aDrawn = g.WriteWordWrapped(TRect<int>(0, 0, 45, 0), kText);
	mFont.mDraws.clear();
	// Switched off only after drawing. Were the code's characters measured as text, the height
	// would differ from the drawn one.
	g.mWriteColoredString = false;
	int aMaxWidth = 0;
	EXPECT_EQ(g.GetWordWrappedHeight(45, kText, -1, &aMaxWidth), aDrawn);
	// The lines are "aaaa", "bb", "cc", "dddd" and "dd e".
	EXPECT_EQ(aDrawn, Height(5));
	// Whatever measuring passes to the font has to be aimed at the static image, never at the
	// caller's target.
	for (const RecordingFont::Draw& aDraw : mFont.mDraws)
		EXPECT_EQ(aDraw.mDest, &Vorla::GraphicsState::mStaticImage);
	EXPECT_TRUE(mTarget.mCalls.empty());
}

} // namespace
} // namespace TarvonTest
