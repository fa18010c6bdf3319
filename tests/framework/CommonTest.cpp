// Tests of the framework's text helpers and logging: trimming, strict number parsing, case-blind
// search, formatting, XML entities, the bounded memory cursor, substitution and grouping.
#include "framework/Common.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace CommonTestFile
{
using namespace Vorla;

// The bytes from 0x80 up spell U+00E9 and U+3000 in UTF-8. A conversion that touched them one at a
// time would damage both characters, so they have to come back as they went in.
TEST(CommonTextTest, CaseConversionChangesOnlyAsciiLetters)
{
	const std::string aText = "aZ09_\xC3\xA9\xE3\x80\x80!";
	EXPECT_EQ(StringToUpper(aText), "AZ09_\xC3\xA9\xE3\x80\x80!");
	EXPECT_EQ(StringToLower(aText), "az09_\xC3\xA9\xE3\x80\x80!");
	EXPECT_EQ(Upper(aText), StringToUpper(aText));
	EXPECT_EQ(Lower(aText), StringToLower(aText));
}

TEST(CommonTextTest, TrimRemovesAsciiAndUnicodeWhiteSpace)
{
	struct Case
	{
		std::string mInput;
		std::string mExpected;
	};
	// Both ends are cut and inner spaces stay. White space is matched as whole UTF-8 sequences, so
	// a stray 0x80 or a sequence cut short counts as text and is kept. Text made of nothing but
	// white space, such as U+2028 followed by U+0085, becomes empty.
	const std::vector<Case> aCases = {
		{"\t a b \r\n", "a b"},
		{"\xE3\x80\x80x\xC2\xA0", "x"},          // U+3000 in front, U+00A0 behind
		{"\xC0\xA0x", "x"},                      // overlong two-byte space
		{"x\x80", "x\x80"},                      // lone continuation byte stays
		{"\xE2\x80\x8Ax\xE2\x80\x8B", "x\xE2\x80\x8B"}, // U+200A is space, U+200B is not
		{"\xE2\x80", "\xE2\x80"},                // truncated sequence is not space
		{" \v\f\r\n\t", ""},
		{"\xE2\x80\xA8\xC2\x85", ""},
		{"", ""},
	};
	for (const Case& aCase : aCases)
		EXPECT_EQ(Trim(aCase.mInput), aCase.mExpected) << "input '" << aCase.mInput << "'";
}

TEST(CommonTextTest, StringToIntParsesWholeTextOnly)
{
	struct Case
	{
		const char* mInput;
		bool mOk;
		int mValue;
	};
	// Space in front is accepted, while space or any other character behind makes the parse fail.
	// The base follows the prefix, so 0x10 gives 16 and 010 gives 8. A number too large for an int
	// still succeeds and is clamped to INT_MAX or INT_MIN.
	const Case aCases[] = {
		{" 12", true, 12},
		{"12 ", false, 0},
		{"0x10", true, 16},
		{"010", true, 8},
		{"-5", true, -5},
		{"99999999999", true, INT_MAX},
		{"-99999999999", true, INT_MIN},
		{"", false, 0},
		{"  ", false, 0},
		{"12a", false, 0},
	};
	for (const Case& aCase : aCases)
	{
		// Starting from 77 shows that a failed parse writes 0 instead of leaving the old value in
		// place.
		int aValue = 77;
		EXPECT_EQ(StringToInt(aCase.mInput, &aValue), aCase.mOk) << aCase.mInput;
		EXPECT_EQ(aValue, aCase.mValue) << aCase.mInput;
	}
	// The literal is split because "\02" would be read as a single octal escape. The string
	// therefore holds '1', a zero byte and '2', and a parse that stopped at the zero byte would
	// wrongly accept it as 1.
	EXPECT_FALSE(StringToInt(std::string("1\0" "2", 3), nullptr));
	int aValue = 77;
	EXPECT_FALSE(StringToInt(std::string("1\0" "2", 3), &aValue));
	EXPECT_EQ(aValue, 0);
}

TEST(CommonTextTest, StringToDoubleParsesWholeTextOnly)
{
	double aValue = 7;
	EXPECT_TRUE(StringToDouble("1.5e3", &aValue));
	EXPECT_EQ(aValue, 1500.0);
	aValue = 7;
	EXPECT_FALSE(StringToDouble("1.5f", &aValue));
	EXPECT_EQ(aValue, 0.0);
	aValue = 7;
	EXPECT_FALSE(StringToDouble("", &aValue));
	EXPECT_EQ(aValue, 0.0);
	// The text is a valid number, so the null result pointer alone makes this call fail.
	EXPECT_FALSE(StringToDouble("1", nullptr));
}

TEST(CommonTextTest, StrFindNoCase)
{
	// The result is the index of the first match or -1. An empty search text matches at 0, except
	// in an empty text, where the answer is -1.
	EXPECT_EQ(StrFindNoCase("Hello", "LLO"), 2);
	EXPECT_EQ(StrFindNoCase("Hello", ""), 0);
	EXPECT_EQ(StrFindNoCase("", ""), -1);
	EXPECT_EQ(StrFindNoCase("ab", "abc"), -1);
	EXPECT_EQ(StrFindNoCase("abab", "BA"), 1);
	EXPECT_EQ(StrFindNoCase("abc", "x"), -1);
}

TEST(CommonTextTest, StrPrefixNoCase)
{
	// The count limits how many characters are compared, and zero or less compares nothing and
	// succeeds. With a count beyond both texts the second must be a prefix of the first: "Abcd"
	// starts with "aBc", but "ab" is too short for "abc".
	EXPECT_TRUE(StrPrefixNoCase("abc", "ABCD", 3));
	EXPECT_FALSE(StrPrefixNoCase("ab", "abc", 5));
	EXPECT_TRUE(StrPrefixNoCase("x", "y", 0));
	EXPECT_TRUE(StrPrefixNoCase("x", "y", -1));
	EXPECT_TRUE(StrPrefixNoCase("Abcd", "aBc", 10));
	EXPECT_FALSE(StrPrefixNoCase("abd", "abc", 10));
}

TEST(CommonTextTest, StrFormatHasNoLengthLimit)
{
	EXPECT_EQ(StrFormat("%d-%s", 42, "x"), "42-x");
	// The result is 20002 characters long, so formatting through a fixed buffer that is too small
	// would show up as a cut text.
	const std::string aLong(20000, 'q');
	EXPECT_EQ(StrFormat("<%s>", aLong.c_str()), "<" + aLong + ">");
	EXPECT_EQ(StrFormat("%s", ""), "");
}

TEST(CommonTextTest, PrintFAndLogErrorPriorities)
{
	TarvonTest::LogCapture aCapture;
	// The percent sign arrives as an argument and must be logged as plain text. The two empty
	// messages further down add no entry, which is why only two are expected.
	PrintF("%s", "100%");
	LogError("bad %d\n", 7);
	PrintF("%s", "");
	LogError("%s", "");
	ASSERT_EQ(aCapture.Entries().size(), 2u);
	EXPECT_EQ(aCapture.Entries()[0].mCategory, 0);
	EXPECT_EQ(aCapture.Entries()[0].mPriority, 3);
	EXPECT_EQ(aCapture.Entries()[0].mMessage, "100%");
	EXPECT_EQ(aCapture.Entries()[1].mCategory, 0);
	EXPECT_EQ(aCapture.Entries()[1].mPriority, 5);
	// SDL itself drops one final line end of a message.
	EXPECT_EQ(aCapture.Entries()[1].mMessage, "bad 7");
}

TEST(CommonTextTest, XMLEncodeString)
{
	// In a run of spaces the first stays a space and the later ones become &nbsp;. A line feed
	// turns into &cr;, while a carriage return passes through unchanged.
	EXPECT_EQ(XMLEncodeString("a  b\n"), "a &nbsp;b&cr;");
	EXPECT_EQ(XMLEncodeString("   "), " &nbsp;&nbsp;");
	EXPECT_EQ(XMLEncodeString("<\"&'>\r"), "&lt;&quot;&amp;&apos;&gt;\r");
}

TEST(CommonTextTest, XMLDecodeString)
{
	// An ampersand starts an entity that runs to the next semicolon, and an unknown one collapses
	// to a bare ampersand. That is why "& b;" loses its letter and "&&lt;" gives one ampersand:
	// the name read there is "&lt". Names are matched by case, and an ampersand with no semicolon
	// after it stays.
	EXPECT_EQ(XMLDecodeString("&lt;&amp;&bogus;&"), "<&&&");
	EXPECT_EQ(XMLDecodeString("a & b; c"), "a & c");
	EXPECT_EQ(XMLDecodeString("&LT;"), "&");
	EXPECT_EQ(XMLDecodeString("&gt;&cr;&quot;&apos;&nbsp;&#65;"), ">\n\"' &");
	EXPECT_EQ(XMLDecodeString("plain"), "plain");
	EXPECT_EQ(XMLDecodeString("&&lt;"), "&");
}

TEST(CommonTextTest, MemoryCursorRoundTrip)
{
	unsigned char aBuffer[64] = {};
	void* aWrite = aBuffer;
	const uint32_t aNumber = 0x11223344;
	// The cursor is passed by reference and moves past what was written: 4 bytes for the number, 8
	// for the text's length and 3 for the text, 15 in all.
	SMemW(aWrite, &aNumber, sizeof(aNumber));
	SMemWStr(aWrite, "abc");
	ASSERT_EQ(static_cast<unsigned char*>(aWrite), aBuffer + 4 + 8 + 3);
	// The length is 64-bit little-endian with no terminator after the text.
	EXPECT_EQ(aBuffer[4], 3);
	for (int i = 5; i < 12; ++i)
		EXPECT_EQ(aBuffer[i], 0);
	EXPECT_EQ(aBuffer[12], 'a');

	const void* anEnd = aWrite;
	void* aRead = aBuffer;
	uint32_t aNumberBack = 0;
	std::string aText = "old";
	EXPECT_TRUE(SMemR(aRead, &aNumberBack, sizeof(aNumberBack), anEnd));
	EXPECT_TRUE(SMemRStr(aRead, aText, anEnd));
	EXPECT_EQ(aNumberBack, aNumber);
	EXPECT_EQ(aText, "abc");
	EXPECT_EQ(aRead, anEnd);
}

TEST(CommonTextTest, MemoryCursorReadsPastTheEndFail)
{
	unsigned char aBuffer[16] = {};
	void* aWrite = aBuffer;
	// The 12 bytes are 8 of length and 4 of text. With the length changed to 5 the read would need
	// 13, so it fails and leaves both the cursor and the target string as they were.
	SMemWStr(aWrite, "abcd"); // 12 bytes
	aBuffer[0] = 5;           // claims one byte more than is there
	void* aRead = aBuffer;
	std::string aText = "keep";
	EXPECT_FALSE(SMemRStr(aRead, aText, aBuffer + 12));
	EXPECT_EQ(aRead, static_cast<void*>(aBuffer));
	EXPECT_EQ(aText, "keep");

	// A huge length must not be resized to before it is checked.
	aBuffer[7] = 0xFF;
	EXPECT_FALSE(SMemRStr(aRead, aText, aBuffer + 16));
	EXPECT_EQ(aText, "keep");

	// Fewer than 8 bytes left: not even the length is read.
	EXPECT_FALSE(SMemRStr(aRead, aText, aBuffer + 7));

	unsigned char aDest[4] = {9, 9, 9, 9};
	// Two bytes remain. Asking for four copies nothing and does not move the cursor, while asking
	// for exactly two succeeds and ends on the end pointer.
	aRead = aBuffer + 14;
	EXPECT_FALSE(SMemR(aRead, aDest, 4, aBuffer + 16));
	EXPECT_EQ(aRead, static_cast<void*>(aBuffer + 14));
	EXPECT_EQ(aDest[0], 9);
	EXPECT_TRUE(SMemR(aRead, aDest, 2, aBuffer + 16));
	EXPECT_EQ(aRead, static_cast<void*>(aBuffer + 16));
}

TEST(CommonTextTest, Evaluate)
{
	// Names are matched by case, so %A% is unknown here and vanishes. A percent sign without a
	// partner stays, and "%%" looks up the empty name. Names inside a replacement are resolved as
	// well: x gives %y%, which gives Y.
	EXPECT_EQ(Evaluate("%A% and %b%", {{"b", "x"}}), " and x");
	EXPECT_EQ(Evaluate("50%", {}), "50%");
	EXPECT_EQ(Evaluate("a%%b", {}), "ab");
	EXPECT_EQ(Evaluate("a%%b", {{"", "-"}}), "a-b");
	EXPECT_EQ(Evaluate("%x% %y%", {{"x", "%y%"}, {"y", "Y"}}), "Y Y");
	EXPECT_EQ(Evaluate("%open", {}), "%open");
}

TEST(CommonTextTest, CommaSeperate)
{
	EXPECT_EQ(CommaSeperate(0), "0");
	EXPECT_EQ(CommaSeperate(999), "999");
	EXPECT_EQ(CommaSeperate(1000), "1,000");
	EXPECT_EQ(CommaSeperate(-999999), "-999,999");
	EXPECT_EQ(CommaSeperate(1234567), "1,234,567");
	// INT_MIN has no positive counterpart in an int, so grouping must not simply negate the value.
	// The sign also takes no part in the grouping, or -999999 would get a comma right after it.
	EXPECT_EQ(CommaSeperate(INT_MIN), "-2,147,483,648");
	EXPECT_EQ(CommaSeperate(INT_MAX), "2,147,483,647");
}

} // namespace CommonTestFile
