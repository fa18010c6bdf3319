// Formatted text with the fixed-metric font (10 px a character, ascent 12, descent 4, line
// spacing 18): the game's format table and tag matching, one line with tags and justification,
// the word wrap with its break rules, clip band and vertical centring, and the one-line draw.
#include "effects/TarvStringFile.h"

#include "framework/Common.h"
#include "framework/Graphics.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// This colour differs from those in the game's table and isn't all zero, so a run still drawn in
// it shows that no tag has changed the colour.
const Vorla::Color kInk(1, 2, 3, 255);

// Writes a colour in the one form used by both the font's log and the expected lines, so the two
// compare as text.
std::string ColorText(const Vorla::Color& theColor)
{
	return Vorla::StrFormat("(%d,%d,%d,%d)", theColor.mRed, theColor.mGreen, theColor.mBlue, theColor.mAlpha);
}

// The fixed font that also logs the colour of each draw: "x,y text (r,g,b,a)".
class ColorLogFont : public FixedFont
{
public:
	// Kept in the order of drawing and added to until cleared, so tests with several cases clear
	// it before each one.
	std::vector<std::string> mLines;

	void DrawString(Vorla::Graphics*, int theX, int theY, std::string_view theString, const Vorla::Color& theColor,
		const Vorla::TRect<int>&) override
	{
		// A string view need not end in a zero byte, so the text is copied to a string before it
		// is printed with %s.
		mLines.push_back(Vorla::StrFormat("%d,%d %s %s", theX, theY, std::string(theString).c_str(),
			ColorText(theColor).c_str()));
	}
};

// The same log without the colours, for the word wrap.
std::vector<std::string> Positions(const std::vector<std::string>& theLines)
{
	// Cuts at the last " (", where the colour begins, so a bracket in the text itself would
	// survive: "10,112 aaa (1,2,3,255)" becomes "10,112 aaa".
	std::vector<std::string> aResult;
	for (const std::string& aLine : theLines)
		aResult.push_back(aLine.substr(0, aLine.rfind(" (")));
	return aResult;
}

// The format table is global state. The fixture installs the game's table before each test and
// again after it, because some tests put in a short table of their own.
class TarvStringFileDrawTest : public AppTest
{
protected:
	TarvStringFileDrawTest()
	{
		TarvStringListSetColors(gVoveStringFormats, gVoveStringFormatCount);
		mG.mClipRect = { 0, 0, 800, 600 };
	}
	~TarvStringFileDrawTest() override { TarvStringListSetColors(gVoveStringFormats, gVoveStringFormatCount); }

	// A format drawing with mFont in kInk.
	TarvStringListFormat InkFormat()
	{
		// The colour is set and the offset and flags are zero, so whatever differs afterwards came
		// from a tag.
		return TarvStringListFormat("", &mFontVariable, kInk, 0, 0);
	}

	ColorLogFont mFont;
	// A format holds the address of a font pointer, not the font itself, so the tests need this
	// variable next to the font.
	Vorla::_Font* mFontVariable = &mFont;
	Vorla::Graphics mG { nullptr };
};

TEST_F(TarvStringFileDrawTest, TheGameHasTwelveFormats)
{
	const struct
	{
		const char* mName;
		Vorla::Color mColor;
		int mOffset;
		uint32_t mFlags;
	} kRows[] = {
		{ "NORMAL", { 40, 50, 90, 255 }, 0, 0 },
		{ "FLAVOR", { 143, 67, 27, 255 }, 0, 1 },
		{ "KEYWORD", { 143, 67, 27, 255 }, 0, 0 },
		{ "NOCTURNAL", { 136, 50, 170, 255 }, 0, 0 },
		{ "AQUATIC", { 11, 161, 219, 255 }, 0, 0 },
		{ "STAT", { 204, 36, 29, 255 }, 0, 0 },
		{ "METAL", { 204, 36, 29, 255 }, 0, 2 },
		{ "KEYMETAL", { 143, 67, 27, 255 }, 0, 2 },
		{ "SHORTLINE", { 0, 0, 0, 0 }, -9, 0 },
		{ "EXTRASHORTLINE", { 0, 0, 0, 0 }, -14, 0 },
		{ "CREDITS1", { 0, 0, 0, 0 }, 3, 0 },
		{ "CREDITS2", { 0, 0, 0, 0 }, 2, 0 },
	};
	// The loop below indexes the expected rows by this count, so a wrong count has to end the test
	// first.
	ASSERT_EQ(gVoveStringFormatCount, 12);
	for (int i = 0; i < gVoveStringFormatCount; i++)
	{
		SCOPED_TRACE(i);
		const TarvStringListFormat& aRow = gVoveStringFormats[i];
		// Position in the table matters, because the first name that fits a tag wins. A new name
		// that begins with an existing one has to stand before it: STATUS placed after STAT would
		// never be reached.
		EXPECT_STREQ(aRow.mFormatName, kRows[i].mName);
		EXPECT_EQ(aRow.mFont, nullptr);
		EXPECT_EQ(aRow.mColor, kRows[i].mColor);
		EXPECT_EQ(aRow.mLineSpacingOffset, kRows[i].mOffset);
		EXPECT_EQ(aRow.mFormatFlags, kRows[i].mFlags);
	}
}

// The name has to match from the tag's first letter and in the same case. NORMALIZE therefore
// takes NORMAL, KEYMETAL isn't caught by METAL, and "normal" finds nothing.
TEST_F(TarvStringFileDrawTest, ATagTakesTheFirstFormatWhoseNameIsItsPrefix)
{
	const Vorla::Color kStart(1, 2, 3, 4);
	const struct
	{
		const char* mTag;
		Vorla::Color mColor;
		int mOffset;
		uint32_t mFlags;
	} kCases[] = {
		{ "KEYMETAL}x", { 143, 67, 27, 255 }, 0, 2 },
		{ "METAL}", { 204, 36, 29, 255 }, 0, 2 },
		{ "NORMALIZE}", { 40, 50, 90, 255 }, 0, 0 },
		{ "FLAVOR}", { 143, 67, 27, 255 }, 0, 1 },
		// An all-zero colour keeps the colour; offset and flags are always taken.
		{ "SHORTLINE}", kStart, -9, 0 },
		{ "PLAYER_NAME}", kStart, 5, 1 },
		{ "normal}", kStart, 5, 1 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mTag);
		// Offset 5 and flags 1 differ from the SHORTLINE row's -9 and 0, which shows a match that
		// keeps the colour apart from no match at all.
		TarvStringListFormat aFormat("", &mFontVariable, kStart, 5, 1);
		TarvWriteStringSetFormat(aCase.mTag, aFormat);
		EXPECT_EQ(aFormat.mColor, aCase.mColor);
		EXPECT_EQ(aFormat.mLineSpacingOffset, aCase.mOffset);
		EXPECT_EQ(aFormat.mFormatFlags, aCase.mFlags);
		// The game's rows carry no font, so the font in use stays. The name isn't taken over
		// either.
		EXPECT_EQ(aFormat.mFont, &mFontVariable);
		EXPECT_STREQ(aFormat.mFormatName, "");
	}
}

TEST_F(TarvStringFileDrawTest, AFormatWithAFontSwitchesTheFont)
{
	FixedFont aBig;
	Vorla::_Font* aBigVariable = &aBig;
	TarvStringListFormat aTable[] = {
		TarvStringListFormat("BIG", &aBigVariable, Vorla::Color(0, 0, 0, 0), 0, 0),
		TarvStringListFormat("NOFONT", nullptr, Vorla::Color(9, 9, 9, 9), 0, 0),
	};
	TarvStringListSetColors(aTable, 2);
	TarvStringListFormat aFormat = InkFormat();
	TarvWriteStringSetFormat("BIG}", aFormat);
	EXPECT_EQ(aFormat.mFont, &aBigVariable);
	EXPECT_EQ(aFormat.mColor, kInk);
	// Applied on top of BIG, so a row without a font must leave BIG's font in place while it
	// changes the colour.
	TarvWriteStringSetFormat("NOFONT}", aFormat);
	EXPECT_EQ(aFormat.mFont, &aBigVariable);
	EXPECT_EQ(aFormat.mColor, Vorla::Color(9, 9, 9, 9));

	// A null table counts as empty whatever the number beside it, so the tag that follows changes
	// nothing.
	TarvStringListSetColors(nullptr, 5);
	TarvWriteStringSetFormat("BIG}", aFormat);
	EXPECT_EQ(aFormat.mColor, Vorla::Color(9, 9, 9, 9));
}

TEST_F(TarvStringFileDrawTest, SpacesInAFormat)
{
	TarvStringListFormat aFormat = InkFormat();
	EXPECT_TRUE(CharIsSpaceInFormat(' ', aFormat));
	EXPECT_FALSE(CharIsSpaceInFormat('\n', aFormat));
	EXPECT_FALSE(CharIsSpaceInFormat('\t', aFormat));
	// With these flags a line feed counts as a space too, as in a FLAVOR text; a carriage return
	// still doesn't.
	aFormat.mFormatFlags = 3;
	EXPECT_TRUE(CharIsSpaceInFormat('\n', aFormat));
	EXPECT_FALSE(CharIsSpaceInFormat('\r', aFormat));
}

struct LineCase
{
	const char* mName;
	const char* mText;
	int mWidth;
	DrawStringJustification mJustification;
	// The offset and length pick a part of the text. A length of -1 runs to the end, and a length
	// that goes too far is cut there.
	int mOffset;
	int mLength;
	std::vector<std::string> mDrawn;
	// The width of the drawn text without tags, and without the shift from the justification:
	// "ab{STAT}cd" gives 40.
	int mResult;
};

// These strings are built at start-up from kInk, which has to stay above them in this file so that
// it is initialised first.
const std::string kInkText = ColorText(kInk);
const std::string kStat = ColorText(Vorla::Color(204, 36, 29, 255));
const std::string kFlavor = ColorText(Vorla::Color(143, 67, 27, 255));

TEST_F(TarvStringFileDrawTest, OneLineDrawsItsRunsInTheirFormats)
{
	using J = DrawStringJustification;
	// Text starts at x 5. Right in a width of 100 puts 40 pixels at 5 + 100 - 40 = 65, and the
	// second run follows 20 further on at 85. Centred in 45, the rest of 5 is halved to 2, which
	// gives 7. The vertical middle kinds leave y at 20 here.
	const LineCase kCases[] = {
		{ "a tag between two runs", "ab{STAT}cd", 0, J::Left, 0, -1, { "5,20 ab " + kInkText, "25,20 cd " + kStat }, 40 },
		{ "right in a width", "ab{STAT}cd", 100, J::Right, 0, -1, { "65,20 ab " + kInkText, "85,20 cd " + kStat }, 40 },
		{ "right, vertical middle", "abcd", 100, J::RightVerticalMiddle, 0, -1, { "65,20 abcd " + kInkText }, 40 },
		{ "centred in a width", "abcd", 100, J::Center, 0, -1, { "35,20 abcd " + kInkText }, 40 },
		{ "centred, odd rest", "abcd", 45, J::CenterVerticalMiddle, 0, -1, { "7,20 abcd " + kInkText }, 40 },
		{ "left, vertical middle", "abcd", 100, J::LeftVerticalMiddle, 0, -1, { "5,20 abcd " + kInkText }, 40 },
		{ "a brace without its end", "a{b", 0, J::Left, 0, -1, { "5,20 a{b " + kInkText }, 30 },
		{ "an unknown tag takes no width", "{PLAYER_NAME}x", 0, J::Left, 0, -1, { "5,20 x " + kInkText }, 10 },
		{ "line feeds become spaces", "{FLAVOR}a\nb", 0, J::Left, 0, -1, { "5,20 a b " + kFlavor }, 30 },
		{ "a range", "abcdef", 0, J::Left, 1, 3, { "5,20 bcd " + kInkText }, 30 },
		{ "a range past the end", "abcdef", 0, J::Left, 4, 10, { "5,20 ef " + kInkText }, 20 },
		{ "an offset past the end", "abc", 0, J::Left, 7, -1, {}, 0 },
	};
	for (const LineCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mFont.mLines.clear();
		// A tag changes the format passed in, so each case needs a new one.
		TarvStringListFormat aFormat = InkFormat();
		EXPECT_EQ(TarvWriteString(&mG, aCase.mText, 5, 20, aFormat, aCase.mWidth, aCase.mJustification, true,
					  aCase.mOffset, aCase.mLength),
			aCase.mResult);
		EXPECT_EQ(mFont.mLines, aCase.mDrawn);
	}
}

// Measuring still moves the format on to the last tag. Code that measures a text and then draws it
// has to start the drawing from a copy of the original format, or the first run would take the
// last colour.
TEST_F(TarvStringFileDrawTest, MeasuringDrawsNothingButFollowsTheTags)
{
	TarvStringListFormat aFormat = InkFormat();
	EXPECT_EQ(TarvWriteString(&mG, "ab{STAT}cd", 5, 20, aFormat, 100, DrawStringJustification::Right, false, 0, -1), 40);
	EXPECT_TRUE(mFont.mLines.empty());
	EXPECT_EQ(aFormat.mColor, Vorla::Color(204, 36, 29, 255));
}

TEST_F(TarvStringFileDrawTest, WithoutAFontNothingIsDrawn)
{
	// A font can be missing in two ways: the format has no address at all, or the address leads to
	// a null pointer. Both give a width of 0.
	Vorla::_Font* anEmptyVariable = nullptr;
	TarvStringListFormat aFormats[] = {
		TarvStringListFormat("", nullptr, kInk, 0, 0),
		TarvStringListFormat("", &anEmptyVariable, kInk, 0, 0),
	};
	for (TarvStringListFormat& aFormat : aFormats)
		EXPECT_EQ(TarvWriteString(&mG, "abc", 0, 0, aFormat, 0, DrawStringJustification::Left, true, 0, -1), 0);
	// Without a font even the single line's height isn't counted, while an empty text with a font
	// still returns 16.
	EXPECT_EQ(TarvDrawStringWrappedHelper(&mG, "abc", { 0, 0, 100, 100 }, nullptr, kInk,
				  DrawStringJustification::Left, true),
		0);
	TarvDrawString(&mG, "abc", 0, 0, nullptr, kInk, DrawStringJustification::Left);
	EXPECT_TRUE(mFont.mLines.empty());
}

// The limit counts from the start of the text, not from the offset. With a limit of 4, offset 0
// draws four of its six characters, while offsets 4 and 5 have nothing left and return -1, which
// can't be mistaken for a width of 0.
TEST_F(TarvStringFileDrawTest, TheWordWrappedLineIsCutAtMaxChars)
{
	const struct
	{
		int mOffset;
		int mLength;
		int mMaxChars;
		std::vector<std::string> mDrawn;
		int mResult;
	} kCases[] = {
		{ 0, 6, 4, { "0,0 abcd" }, 40 },
		{ 1, 2, 10, { "0,0 bc" }, 20 },
		{ 4, 2, 4, {}, -1 },
		{ 5, 2, 4, {}, -1 },
	};
	for (const auto& aCase : kCases)
	{
		// Combines offset and limit into one number that differs for each case, such as 404 for
		// offset 4 with limit 4.
		SCOPED_TRACE(aCase.mOffset * 100 + aCase.mMaxChars);
		mFont.mLines.clear();
		TarvStringListFormat aFormat = InkFormat();
		EXPECT_EQ(TarvWriteWordWrappedHelper(&mG, "abcdef", 0, 0, aFormat, 0, DrawStringJustification::Left, true,
					  aCase.mOffset, aCase.mLength, aCase.mMaxChars),
			aCase.mResult);
		EXPECT_EQ(Positions(mFont.mLines), aCase.mDrawn);
	}
}

struct WrapCase
{
	const char* mName;
	std::string mText;
	int mWidth;
	std::vector<std::string> mDrawn;
	// One line is 16 high, ascent 12 plus descent 4, and each further line adds its spacing of 18:
	// 34 for two lines and 52 for three.
	int mHeight;
};

// The rectangle's top is 100, so the first baseline is 112 and each further one 18 lower.
TEST_F(TarvStringFileDrawTest, WordWrapBreaksAtSpacesLineFeedsAndWideCharacters)
{
	// A width of 35 holds three characters. A full stop or comma may not begin a line and an
	// opening quote may not end one, so a neighbouring character moves down with it. At width 5 a
	// line still takes one character, so the wrap always gets on. SHORTLINE's -9 makes the spacing
	// 9, so the second baseline is 121 and the height 25. The literal with \xFF is split because
	// b, c and d would otherwise be read as more hex digits.
	const WrapCase kCases[] = {
		{ "at a space", "aaa bbb", 35, { "10,112 aaa", "10,130 bbb" }, 34 },
		{ "further spaces skipped", "aaa   bbb", 35, { "10,112 aaa", "10,130 bbb" }, 34 },
		{ "between characters", "abcdefg", 35, { "10,112 abc", "10,130 def", "10,148 g" }, 52 },
		// The last character ends its line by width, so an empty last line is counted too.
		{ "one character a line", "abc", 5, { "10,112 a", "10,130 b", "10,148 c" }, 70 },
		{ "a line feed", "aa\nbb", 100, { "10,112 aa", "10,130 bb" }, 34 },
		{ "a flavor paragraph", "{FLAVOR}aa\nbb", 100, { "10,112 aa bb" }, 16 },
		{ "ideographs", "一二三四五六", 35, { "10,112 一二三", "10,130 四五六" }, 34 },
		{ "no break before a full stop", "一二三。四", 35, { "10,112 一二", "10,130 三。四" }, 34 },
		{ "no break before a comma", "一二三，四", 35, { "10,112 一二", "10,130 三，四" }, 34 },
		{ "no break after an opening quote", "一二「三四", 35, { "10,112 一二", "10,130 「三四" }, 34 },
		{ "a malformed byte takes no width", "a\xFF" "bcd", 35, { "10,112 a\xFF" "bc", "10,130 d" }, 34 },
		{ "an empty text", "", 35, {}, 16 },
		{ "a final line feed", "aaa\n", 35, { "10,112 aaa" }, 34 },
		{ "a tighter line", "{SHORTLINE}aaa bbb", 35, { "10,112 aaa", "10,121 bbb" }, 25 },
	};
	for (const WrapCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mFont.mLines.clear();
		EXPECT_EQ(TarvDrawStringWrappedHelper(&mG, aCase.mText, { 10, 100, aCase.mWidth, 300 }, &mFont, kInk,
					  DrawStringJustification::Left, true),
			aCase.mHeight);
		EXPECT_EQ(Positions(mFont.mLines), aCase.mDrawn);
	}
}

// The format is carried over a line break: c begins the second line still in STAT's colour, and
// the tag after it changes the colour within the line.
TEST_F(TarvStringFileDrawTest, WrappedLinesTakeTheirFormatsColours)
{
	TarvDrawStringWrappedHelper(&mG, "a{STAT}b c{NORMAL}d", { 0, 0, 25, 300 }, &mFont, kInk,
		DrawStringJustification::Left, true);
	EXPECT_EQ(mFont.mLines,
		(std::vector<std::string> { "0,12 a " + kInkText, "10,12 b " + kStat, "0,30 c " + kStat,
			"10,30 d " + ColorText(Vorla::Color(40, 50, 90, 255)) }));
}

TEST_F(TarvStringFileDrawTest, AFontTagMovesTheFirstBaselineAndTheSpacing)
{
	FixedFont aBig;
	// Ascent 20 of a height of 30 leaves a descent of 10, the last part of the expected sum. In
	// the starting font the same two lines would be 12 + 18 + 4 = 34 high.
	aBig.mAscent = 20;
	aBig.mHeight = 30;
	Vorla::_Font* aBigVariable = &aBig;
	TarvStringListFormat aTable[] = { TarvStringListFormat("BIG", &aBigVariable, Vorla::Color(0, 0, 0, 0), 0, 0) };
	TarvStringListSetColors(aTable, 1);
	// Measured and drawn in the big font from the tag on; its lines are 32 apart.
	EXPECT_EQ(TarvDrawStringWrappedHelper(&mG, "{BIG}aaa bbb", { 0, 0, 35, 300 }, &mFont, kInk,
				  DrawStringJustification::Left, false),
		20 + 32 + 10);
}

TEST_F(TarvStringFileDrawTest, LinesOutsideTheClipBandAreCountedButNotDrawn)
{
	const struct
	{
		const char* mName;
		// Moves the text against the band, while the logged positions stay untranslated. With 18,
		// the baselines 112 and 130 are tested as 130 and 148 and fall inside, and 148 is tested
		// as 166 and drops out.
		float mTransY;
		std::vector<std::string> mDrawn;
	} kCases[] = {
		// Band: baselines 125 to 135 + 18.
		{ "untranslated", 0.0f, { "10,130 bbb", "10,148 ccc", "10,184 eee" } },
		{ "translated", 18.0f, { "10,112 aaa", "10,130 bbb", "10,184 eee" } },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mFont.mLines.clear();
		mG.mTransY = aCase.mTransY;
		mG.mClipRect = { 0, 125, 800, 10 };
		// All five lines count towards the height, 16 + 72 = 88, whichever of them are drawn.
		EXPECT_EQ(TarvDrawStringWrappedHelper(&mG, "aaa bbb ccc ddd eee", { 10, 100, 35, 300 }, &mFont, kInk,
					  DrawStringJustification::Left, true),
			16 + 4 * 18);
		// The last line is drawn without the band test.
		EXPECT_EQ(Positions(mFont.mLines), aCase.mDrawn);
	}
}

// Each line is placed by its own width within 35. Right gives 10 + 5 = 15 for "aaa" and 10 + 15 =
// 25 for "bb"; centring halves those rests to 2 and 7.
TEST_F(TarvStringFileDrawTest, WrappedTextIsJustifiedAndVerticallyCentred)
{
	using J = DrawStringJustification;
	const struct
	{
		J mJustification;
		std::vector<std::string> mDrawn;
	} kCases[] = {
		{ J::Left, { "10,112 aaa", "10,130 bb" } },
		{ J::Right, { "15,112 aaa", "25,130 bb" } },
		{ J::Center, { "12,112 aaa", "17,130 bb" } },
		// (100 - 34) / 2 = 33 lower.
		{ J::LeftVerticalMiddle, { "10,145 aaa", "10,163 bb" } },
		{ J::RightVerticalMiddle, { "15,145 aaa", "25,163 bb" } },
		{ J::CenterVerticalMiddle, { "12,145 aaa", "17,163 bb" } },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(int(aCase.mJustification));
		mFont.mLines.clear();
		TarvDrawStringWrapped(&mG, "aaa bb", { 10, 100, 35, 100 }, &mFont, kInk, aCase.mJustification);
		EXPECT_EQ(Positions(mFont.mLines), aCase.mDrawn);
	}
	// Taller than the rectangle: the top moves up by half the difference, truncated.
	mFont.mLines.clear();
	// The difference is 1 - 34 = -33, and its half is cut towards zero to -16, so the first
	// baseline is 112 - 16 = 96.
	TarvDrawStringWrapped(&mG, "aaa bb", { 10, 100, 35, 1 }, &mFont, kInk, J::LeftVerticalMiddle);
	EXPECT_EQ(Positions(mFont.mLines), (std::vector<std::string> { "10,96 aaa", "10,114 bb" }));
}

// The key is replaced before the text is wrapped, so the break falls in the translated words and
// not in the key.
TEST_F(TarvStringFileDrawTest, WrappedKeysAreTranslated)
{
	App().SetString("TWO_WORDS", "aaa bbb");
	TarvDrawStringWrapped(&mG, "[TWO_WORDS]", { 0, 0, 35, 100 }, &mFont, kInk, DrawStringJustification::Left);
	EXPECT_EQ(Positions(mFont.mLines), (std::vector<std::string> { "0,12 aaa", "0,30 bbb" }));
}

// Here x is an anchor and not the left edge of a box. The 40 pixels start at it, end at it (60) or
// lie evenly about it (80). The vertical middle kinds leave y at 50.
TEST_F(TarvStringFileDrawTest, OneLineDrawsArePlacedByTheirJustification)
{
	App().SetString("WORD", "abcd");
	using J = DrawStringJustification;
	const struct
	{
		J mJustification;
		int mX;
	} kCases[] = {
		{ J::Left, 100 },
		{ J::Right, 60 },
		{ J::Center, 80 },
		{ J::LeftVerticalMiddle, 100 },
		{ J::RightVerticalMiddle, 60 },
		{ J::CenterVerticalMiddle, 80 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(int(aCase.mJustification));
		mFont.mLines.clear();
		// The width comes from the translated "abcd"; the six characters of the key would put a
		// right-justified text at 40.
		TarvDrawString(&mG, "[WORD]", 100, 50, &mFont, kInk, aCase.mJustification);
		EXPECT_EQ(mFont.mLines, std::vector<std::string> { std::to_string(aCase.mX) + ",50 abcd " + kInkText });
	}
	// Odd widths centre with the half truncated; tags are not read here.
	mFont.mLines.clear();
	// The braces are drawn and measured like other characters: three of them make 30, and 100 - 15
	// = 85.
	TarvDrawString(&mG, "{X}", 100, 50, &mFont, kInk, J::Center);
	EXPECT_EQ(mFont.mLines, std::vector<std::string> { "85,50 {X} " + kInkText });
}

} // namespace
} // namespace TarvonTest
