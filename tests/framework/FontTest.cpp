// The font interface's metric getters over its four fields, and the UTF-8 decoding shared by
// the bitmap font and the drawing context's text, including the one-character reading of the
// descriptor commands.
#include "framework/Font.h"
#include "framework/ImageFont.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TarvonTest
{
namespace
{

// The smallest concrete font: measures and draws nothing.
class BareFont : public Vorla::_Font
{
public:
	int StringWidth(std::string_view) override { return 0; }
	int CharWidth(char32_t) override { return 0; }
	int CharWidthKern(char32_t, char32_t) override { return 0; }
	void DrawString(Vorla::Graphics*, int, int, std::string_view, const Vorla::Color&,
		const Vorla::TRect<int>&) override
	{
	}
	Vorla::_Font* Duplicate() override { return new BareFont(*this); }
};

TEST(FontTest, MetricsFollowTheFourFields)
{
	BareFont aFont;
	EXPECT_EQ(aFont.GetAscent(), 0);
	EXPECT_EQ(aFont.GetAscentPadding(), 0);
	EXPECT_EQ(aFont.GetHeight(), 0);
	EXPECT_EQ(aFont.GetDescent(), 0);
	EXPECT_EQ(aFont.GetLineSpacing(), 0);

	// With these values the descent is 20 - 16 = 4 and the line spacing 20 - 2 = 18. The padding
	// of 3 enters neither.
	aFont.mHeight = 20;
	aFont.mAscent = 16;
	aFont.mAscentPadding = 3;
	aFont.mLineSpacingOffset = -2;
	EXPECT_EQ(aFont.GetDescent(), 4);
	EXPECT_EQ(aFont.GetLineSpacing(), 18);
	EXPECT_EQ(aFont.GetLineSpacingOffset(), -2);
	EXPECT_EQ(aFont.GetAscentPadding(), 3);

	// Duplicate hands back a new object that the caller owns, hence the unique_ptr.
	std::unique_ptr<Vorla::_Font> aCopy(aFont.Duplicate());
	EXPECT_EQ(aCopy->GetLineSpacing(), 18);
	EXPECT_EQ(aCopy->GetAscent(), 16);
}

TEST(FontTest, DecodesWellFormedSequencesOnly)
{
	struct Case
	{
		std::string mText;
		size_t mPos;
		// Bytes the sequence takes, or 0 when no well-formed sequence starts at mPos.
		int mLength;
		char32_t mChar;
	};
	// For C3 A9 the low five bits of the lead byte (3) are shifted left by six and joined with the
	// low six bits of the next (0x29), which gives 0xE9. The zero cases are a lone continuation
	// byte, two texts that end too early, a second byte that is no continuation, the lead byte F8,
	// and a position at the end of the text.
	const Case kCases[] = {
		{ "A", 0, 1, U'A' },
		{ "\xC3\xA9", 0, 2, 0xE9 },
		{ "\xE2\x82\xAC", 0, 3, 0x20AC },
		{ "\xF0\x9F\x98\x80", 0, 4, 0x1F600 },
		{ "x\xE3\x80\x82", 1, 3, 0x3002 },
		{ "\x80", 0, 0, 0 },
		{ "\xC3", 0, 0, 0 },
		{ "\xE2\x82", 0, 0, 0 },
		{ "\xC3\x41", 0, 0, 0 },
		{ "\xF8\x80\x80\x80\x80", 0, 0, 0 },
		{ "A", 1, 0, 0 },
		{ "", 0, 0, 0 },
	};
	for (const Case& aCase : kCases)
	{
		char32_t aChar = 0;
		EXPECT_EQ(Vorla::DecodeUTF8Char(aCase.mText, aCase.mPos, &aChar), aCase.mLength) << aCase.mText;
		// What the decoder leaves in aChar after a failure is not pinned down, so the character is
		// compared for successful cases alone.
		if (aCase.mLength > 0)
		{
			EXPECT_EQ(aChar, aCase.mChar) << aCase.mText;
		}
	}
}

TEST(FontTest, OneCharacterTextsGiveTheirCodePointOthersZero)
{
	EXPECT_EQ(Vorla::UTF8CharToUTF32Char("A"), U'A');
	EXPECT_EQ(Vorla::UTF8CharToUTF32Char("\xE3\x80\x8C"), 0x300Cu);
	EXPECT_EQ(Vorla::UTF8CharToUTF32Char(""), 0u);
	// The one character has to fill the whole text. A trailing byte gives 0 even when the start
	// decodes well, as with C3 A9 followed by x below.
	EXPECT_EQ(Vorla::UTF8CharToUTF32Char("AB"), 0u);
	EXPECT_EQ(Vorla::UTF8CharToUTF32Char("\xC3\xA9x"), 0u);
	EXPECT_EQ(Vorla::UTF8CharToUTF32Char("\xC3"), 0u);
}

} // namespace
} // namespace TarvonTest
