// Drawing of string-table texts: one line with "{FORMAT}" tags that switch colour, font, line
// spacing and line-feed handling mid-text, the word wrap that breaks such texts into a rectangle
// (at spaces, at forced line feeds and between wide characters), and the one-line draw.
#include "effects/TarvStringFile.h"

#include "framework/Font.h"
#include "framework/Graphics.h"

#include <cstdint>
#include <algorithm>
#include <cstring>

// Holds the caller's pointer, not a copy: the table must outlive its use, and a changed row takes
// effect at the next tag that names it.
TarvStringListFormat* gTarvStringFormats = nullptr;
int gTarvStringFormatCount = 0;

namespace
{

// Both ends belong to the range.
struct CharRange
{
	char32_t mFirst;
	char32_t mLast;
};

// Wide characters before which a line may break.
constexpr CharRange kLineStartRanges[] = {
	{ 0x2018, 0x2018 },
	{ 0x201A, 0x201C },
	{ 0x2600, 0x27BF },
	{ 0x3000, 0x303F },
	{ 0x3040, 0x30FF },
	{ 0x3400, 0x4DBF },
	{ 0x4E00, 0x9FFF },
	{ 0xAC00, 0xD7AF },
	{ 0xF900, 0xFAFF },
	{ 0xFE30, 0xFE4F },
	{ 0xFF02, 0xFF60 },
	{ 0x1F300, 0x1FAFF },
	{ 0x20000, 0x2FA1F },
};

// Closing marks inside those ranges: they stay with the character before them.
constexpr char32_t kClosingMarks[] = {
	0x3001,
	0x3002,
	0x3009,
	0x300B,
	0x300D,
	0x300F,
	0x3011,
	0x3015,
	0x3017,
	0x3019,
	0x301B,
	0xFF09,
	0xFF0C,
	0xFF0E,
	0xFF1A,
	0xFF1B,
	0xFF1F,
	0xFF3D,
	0xFF5D,
};

// Opening brackets and quotes: they stay with the character after them.
constexpr char32_t kOpeningMarks[] = {
	0x2018,
	0x201A,
	0x201B,
	0x201C,
	0x3008,
	0x300A,
	0x300C,
	0x300E,
	0x3010,
	0x3014,
	0x3016,
	0x3018,
	0x301A,
	0xFF08,
	0xFF3B,
	0xFF5B,
};

template <size_t N> constexpr bool IsListed(const char32_t (&theList)[N], char32_t theChar)
{
	for (char32_t aListed : theList)
		if (aListed == theChar)
			return true;
	return false;
}

constexpr bool MayStartLine(char32_t theChar)
{
	// Tested before the ranges, because the closing marks lie inside them: 0x3001 falls in 0x3000
	// to 0x303F and would otherwise be allowed to start a line.
	if (IsListed(kClosingMarks, theChar))
		return false;
	for (const CharRange& aRange : kLineStartRanges)
		if (theChar >= aRange.mFirst && theChar <= aRange.mLast)
			return true;
	return false;
}

constexpr bool MayEndLineAfter(char32_t theChar)
{
	return !IsListed(kOpeningMarks, theChar);
}

bool IsRightJustified(DrawStringJustification theJustification)
{
	return theJustification == DrawStringJustification::Right ||
		theJustification == DrawStringJustification::RightVerticalMiddle;
}

bool IsCentred(DrawStringJustification theJustification)
{
	return theJustification == DrawStringJustification::Center ||
		theJustification == DrawStringJustification::CenterVerticalMiddle;
}

bool IsVerticallyCentred(DrawStringJustification theJustification)
{
	return theJustification == DrawStringJustification::LeftVerticalMiddle ||
		theJustification == DrawStringJustification::RightVerticalMiddle ||
		theJustification == DrawStringJustification::CenterVerticalMiddle;
}

// Where a tag opened at thePos ends: its "}", or npos when the "{" is an ordinary byte.
size_t TagEnd(const std::string& theText, size_t thePos)
{
	if (theText[thePos] != '{')
		return std::string::npos;
	// The search covers the whole text, not just the current line, so the wrap and the draw agree
	// on where a tag ends.
	return theText.find('}', thePos + 1);
}

int FirstLineAscent(Vorla::_Font* theFont)
{
	return theFont->GetAscent() - theFont->GetAscentPadding();
}

// The running state of one word wrap.
class WordWrapper
{
public:
	// Keeps references to the text and rectangle, which must outlive the wrapper, and uses the
	// font at once, so the caller has to rule out null first.
	WordWrapper(Vorla::Graphics* g, const std::string& theText, const Vorla::TRect<int>& theRect,
		Vorla::_Font* theFont, const Vorla::Color& theColor, DrawStringJustification theJustification,
		bool theDraw) :
		mG(g), mText(theText), mRect(theRect), mCallFont(theFont), mJustification(theJustification), mDraw(theDraw)
	{
		// Points at this object's own member, so a copied wrapper would still refer to the
		// original's font.
		mFormat.mFont = &mCallFont;
		mFormat.mColor = theColor;
		mY = FirstLineAscent(theFont);
		mLineSpacing = theFont->GetLineSpacing() + mFormat.mLineSpacingOffset;
	}

	int Run();

private:
	Vorla::_Font* Font() const { return *mFormat.mFont; }
	void ApplyTag(size_t theTagPos);
	// Measures one character; true when it ends the line.
	bool Measure(char32_t theChar, size_t theCharPos, size_t theNextPos);
	// Ends the line at the break (or cuts it at the character) and returns the next line's start.
	size_t EndLine(size_t theCharPos, size_t theNextPos, bool wasFirst);
	void DrawLine(size_t theStart, size_t theEnd, bool testBand);
	bool BaselineInClipBand() const;

	Vorla::Graphics* mG;
	const std::string& mText;
	const Vorla::TRect<int>& mRect;
	Vorla::_Font* mCallFont;
	DrawStringJustification mJustification;
	bool mDraw;
	TarvStringListFormat mFormat;
	// Baseline of the current line, measured from the top of the rectangle.
	int mY;
	int mLineSpacing;

	size_t mLineStart = 0;
	int mLineWidth = 0;
	// The last character measured on this line, used for kerning and for keeping opening marks
	// with what follows; 0 at a line's start.
	char32_t mPrevChar = 0;
	bool mHasChar = false;
	bool mForced = false;
	bool mHasBreak = false;
	// The line is drawn up to mBreakPos, exclusive, and the next one starts at mBreakNext. A space
	// at byte 5 gives 5 and 6; a wide character at byte 6 gives 6 for both, as it moves down
	// whole.
	size_t mBreakPos = 0;
	size_t mBreakNext = 0;
	bool mBreakAtSpace = false;
};

int WordWrapper::Run()
{
	size_t aPos = 0;
	while (aPos < mText.size())
	{
		// Tags are taken out before decoding, so they add no width and no line break can fall
		// inside one.
		const size_t aTagEnd = TagEnd(mText, aPos);
		if (aTagEnd != std::string::npos)
		{
			ApplyTag(aPos);
			aPos = aTagEnd + 1;
			continue;
		}
		char32_t aChar = 0;
		const int aLength = Vorla::DecodeUTF8Char(mText, aPos, &aChar);
		// A length of 0 must still move on by one byte, or the loop would never end.
		if (aLength == 0)
		{
			aPos++;
			continue;
		}
		const size_t aCharPos = aPos;
		aPos += size_t(aLength);
		if (aChar == U'\r')
			continue;
		// Read before Measure sets mHasChar; EndLine needs to know whether the overflowing
		// character opened the line.
		const bool wasFirst = !mHasChar;
		// EndLine may return an earlier position, so what follows the break is measured again for
		// the next line. In "aaa bbb", overflowing at byte 6, the scan resumes at byte 4.
		if (Measure(aChar, aCharPos, aPos))
			aPos = EndLine(aCharPos, aPos, wasFirst);
		else
			mPrevChar = aChar;
	}
	// Draws what follows the last break. After a final forced line feed nothing is left here, yet
	// the empty last line still counts in the height.
	if (mLineStart < mText.size())
		DrawLine(mLineStart, mText.size(), false);
	// The spacing added here is taken off again below, so the height is the last baseline plus the
	// descent. With ascent 20, spacing 25 and descent 5, two lines give 20 + 25 + 5 = 50.
	mY += mLineSpacing;
	return mY + Font()->GetDescent() - mLineSpacing;
}

// The tag's colour waits for the line's draw; its font and line spacing count at once.
void WordWrapper::ApplyTag(size_t theTagPos)
{
	// Put back below because the pending line starts in this colour. TarvWriteString applies the
	// tag's colour on reaching it, through the same mFormat, so it carries on to later lines.
	const Vorla::Color aColor = mFormat.mColor;
	Vorla::_Font** anOldRef = mFormat.mFont;
	Vorla::_Font* anOldFont = *anOldRef;
	TarvWriteStringSetFormat(mText.c_str() + theTagPos + 1, mFormat);
	mFormat.mColor = aColor;
	// NOTE: a format whose font variable is still empty keeps the font, so measuring never
	// runs without one.
	if (*mFormat.mFont == nullptr)
		mFormat.mFont = anOldRef;
	Vorla::_Font* aNewFont = Font();
	// Shifts the baseline of the line being built by the difference in ascent: from 20 to 26 it
	// drops by 6, for the text before the tag too.
	if (aNewFont != anOldFont)
		mY += FirstLineAscent(aNewFont) - FirstLineAscent(anOldFont);
	mLineSpacing = aNewFont->GetLineSpacing() + mFormat.mLineSpacingOffset;
}

bool WordWrapper::Measure(char32_t theChar, size_t theCharPos, size_t theNextPos)
{
	const bool isSpace = theChar == U' ' ||
		(theChar == U'\n' && (mFormat.mFormatFlags & TARV_STRING_FORMAT_FLAG_LINEFEED_IS_SPACE) != 0);
	if (isSpace)
	{
		// Recorded before the width is tested, so a space that itself overflows ends the line at
		// its own position. Each new break replaces the last, which puts as much as possible on
		// the line.
		mHasBreak = true;
		mBreakPos = theCharPos;
		mBreakNext = theNextPos;
		mBreakAtSpace = true;
		// Drawn as a space either way.
		mLineWidth += Font()->CharWidthKern(U' ', mPrevChar);
	}
	else if (theChar == U'\n')
	{
		// The next line starts after the feed, so the feed is not drawn. As this is no space
		// break, further feeds are not skipped and each makes an empty line.
		mHasBreak = true;
		mBreakPos = theCharPos;
		mBreakNext = theNextPos;
		mBreakAtSpace = false;
		mForced = true;
	}
	else
	{
		mLineWidth += Font()->CharWidthKern(theChar, mPrevChar);
		// A break needs a character already on the line; a break at the line's own start would
		// return the same position and repeat without end.
		if (theChar > 0x7F && MayStartLine(theChar) && mHasChar && MayEndLineAfter(mPrevChar))
		{
			mHasBreak = true;
			mBreakPos = theCharPos;
			mBreakNext = theCharPos;
			mBreakAtSpace = false;
		}
	}
	mHasChar = true;
	// A line exactly as wide as the rectangle still fits: in a width of 100, 100 stays and 101
	// ends the line.
	return mForced || mLineWidth > mRect.mWidth;
}

size_t WordWrapper::EndLine(size_t theCharPos, size_t theNextPos, bool wasFirst)
{
	size_t aNext;
	if (mHasBreak)
	{
		DrawLine(mLineStart, mBreakPos, true);
		aNext = mBreakNext;
		// Swallows the rest of a run of spaces so that the next line does not start with one. With
		// spaces at bytes 3 and 4 and the break at 3, the next line starts at 5.
		if (mBreakAtSpace)
			while (aNext < mText.size() && CharIsSpaceInFormat(mText[aNext], mFormat))
				aNext++;
	}
	else
	{
		// Without a break the word is cut before the overflowing character. If that character is
		// the line's first it is kept, so even a very narrow rectangle advances by one character
		// per line.
		aNext = wasFirst ? theNextPos : theCharPos;
		DrawLine(mLineStart, aNext, false);
	}
	mY += mLineSpacing;
	// Only the per-line state is reset; the format and line spacing carry on into the next line.
	mLineWidth = 0;
	mPrevChar = 0;
	mHasChar = false;
	mForced = false;
	mHasBreak = false;
	mLineStart = aNext;
	return aNext;
}

bool WordWrapper::BaselineInClipBand() const
{
	if (mG == nullptr)
		return true;
	// Adds the graphics' vertical translation, so that the baseline can be compared with the clip
	// rectangle.
	const int aBaseline = int(mG->mTransY) + mRect.mY + mY;
	const Vorla::TRect<int>& aClip = mG->mClipRect;
	// One line spacing is allowed below the clip, since glyphs rise above their baseline. For a
	// clip from 0 to 600 and spacing 25, baseline 625 is drawn and 626 is not.
	return aBaseline >= aClip.mY && aBaseline <= aClip.mY + aClip.mHeight + mLineSpacing;
}

void WordWrapper::DrawLine(size_t theStart, size_t theEnd, bool testBand)
{
	if (testBand && !BaselineInClipBand())
		return;
	TarvWriteString(mG, mText, mRect.mX, mRect.mY + mY, mFormat, mRect.mWidth, mJustification, mDraw,
		int(theStart), int(theEnd - theStart));
}

} // namespace

bool TarvCharMayStartLine(char32_t theChar)
{
	return MayStartLine(theChar);
}

bool TarvCharMayEndLineAfter(char32_t theChar)
{
	return MayEndLineAfter(theChar);
}

void TarvStringListSetColors(TarvStringListFormat* theFormats, int theCount)
{
	gTarvStringFormats = theFormats;
	gTarvStringFormatCount = theFormats != nullptr ? theCount : 0;
}

void TarvWriteStringSetFormat(const char* theTagText, TarvStringListFormat& theFormat)
{
	if (theTagText == nullptr || gTarvStringFormats == nullptr)
		return;
	// The first match wins, so a row whose name begins a later row's name hides that row, and an
	// empty name matches every tag. "{NORMALX}" selects "NORMAL". With no match the format stays
	// as it was.
	for (int i = 0; i < gTarvStringFormatCount; i++)
	{
		const TarvStringListFormat& anEntry = gTarvStringFormats[i];
		const char* aName = anEntry.mFormatName != nullptr ? anEntry.mFormatName : "";
		if (std::strncmp(theTagText, aName, std::strlen(aName)) != 0)
			continue;
		if (anEntry.mFont != nullptr)
			theFormat.mFont = anEntry.mFont;
		const Vorla::Color& aColor = anEntry.mColor;
		if (aColor.mRed != 0 || aColor.mGreen != 0 || aColor.mBlue != 0 || aColor.mAlpha != 0)
			theFormat.mColor = aColor;
		// Unlike font and colour, offset and flags have no value meaning "keep": after
		// "{SHORTLINE}" sets -9, "{KEYWORD}" puts the offset back to 0.
		theFormat.mLineSpacingOffset = anEntry.mLineSpacingOffset;
		theFormat.mFormatFlags = anEntry.mFormatFlags;
		return;
	}
}

bool CharIsSpaceInFormat(char theChar, const TarvStringListFormat& theFormat)
{
	return theChar == ' ' ||
		(theChar == '\n' && (theFormat.mFormatFlags & TARV_STRING_FORMAT_FLAG_LINEFEED_IS_SPACE) != 0);
}

int TarvWriteString(Vorla::Graphics* g, const std::string& theText, int theX, int theY,
	TarvStringListFormat& theFormat, int theWidth, DrawStringJustification theJustification, bool theDraw,
	int theOffset, int theLength)
{
	Vorla::_Font* aFont = theFormat.mFont != nullptr ? *theFormat.mFont : nullptr;
	if (aFont == nullptr)
		return 0;
	const bool aDraw = theDraw && g != nullptr;
	// Clamps the range to the text: with 10 bytes, offset 8 and length 5 end at 10. Comparing with
	// the rest avoids adding an oversized length.
	const size_t aStart = std::min(size_t(std::max(theOffset, 0)), theText.size());
	const size_t aRest = theText.size() - aStart;
	const size_t anEnd = (theLength < 0 || size_t(theLength) > aRest) ? theText.size() : aStart + size_t(theLength);

	if (aDraw && (IsRightJustified(theJustification) || IsCentred(theJustification)))
	{
		// Measures on a copy, so the range's tags do not alter theFormat before the real pass.
		// Passing Left without drawing keeps the inner call from measuring again.
		TarvStringListFormat aCopy = theFormat;
		const int aMeasured = TarvWriteString(g, theText, theX, theY, aCopy, theWidth, DrawStringJustification::Left,
			false, theOffset, theLength);
		// theX is the left edge of a box theWidth wide. For width 200 and a text of 120, right
		// adds 80 and centre adds 40.
		theX += IsRightJustified(theJustification) ? theWidth - aMeasured : (theWidth - aMeasured) / 2;
	}

	int aWidth = 0;
	std::string aRun;
	// Draws the bytes gathered since the last tag in one call, then advances aWidth, which is both
	// the next run's offset and the final result.
	auto Flush = [&]()
	{
		if (aRun.empty())
			return;
		if (aDraw)
			aFont->DrawString(g, theX + aWidth, theY, aRun, theFormat.mColor, g->mClipRect);
		aWidth += aFont->StringWidth(aRun);
		aRun.clear();
	};
	for (size_t aPos = aStart; aPos < anEnd;)
	{
		const size_t aTagEnd = TagEnd(theText, aPos);
		if (aTagEnd != std::string::npos)
		{
			// Has to come before the format changes, because the pending run is drawn in the
			// colour theFormat holds now.
			Flush();
			TarvWriteStringSetFormat(theText.c_str() + aPos + 1, theFormat);
			aPos = aTagEnd + 1;
			continue;
		}
		aRun += CharIsSpaceInFormat(theText[aPos], theFormat) ? ' ' : theText[aPos];
		aPos++;
	}
	Flush();
	return aWidth;
}

int TarvWriteWordWrappedHelper(Vorla::Graphics* g, const std::string& theText, int theX, int theY,
	TarvStringListFormat& theFormat, int theWidth, DrawStringJustification theJustification, bool theDraw,
	int theOffset, int theLength, int theMaxChars)
{
	// theMaxChars is a byte position in the text, not a character count. With a limit of 100,
	// offset 90 and length 20 leave 10, while offset 100 gives -1. The sum is 64-bit so that it
	// cannot overflow.
	if (int64_t(theOffset) + theLength > theMaxChars)
	{
		const int64_t aLength = int64_t(theMaxChars) - theOffset;
		if (aLength <= 0)
			return -1;
		theLength = int(aLength);
	}
	return TarvWriteString(g, theText, theX, theY, theFormat, theWidth, theJustification, theDraw, theOffset,
		theLength);
}

int TarvDrawStringWrappedHelper(Vorla::Graphics* g, const std::string& theText, const Vorla::TRect<int>& theRect,
	Vorla::_Font* theFont, const Vorla::Color& theColor, DrawStringJustification theJustification, bool theDraw)
{
	if (theFont == nullptr)
		return 0;
	WordWrapper aWrapper(g, theText, theRect, theFont, theColor, theJustification, theDraw);
	return aWrapper.Run();
}

void TarvDrawStringWrapped(Vorla::Graphics* g, std::string_view theText, const Vorla::TRect<int>& theRect,
	Vorla::_Font* theFont, const Vorla::Color& theColor, DrawStringJustification theJustification)
{
	const std::string aText = TarvStringTranslate(theText);
	Vorla::TRect<int> aRect = theRect;
	if (IsVerticallyCentred(theJustification))
	{
		// A first pass without drawing finds the height. In a rectangle 300 high, a text of 50
		// moves down by 125; one taller than the rectangle moves up and overhangs both ends.
		const int aHeight = TarvDrawStringWrappedHelper(g, aText, aRect, theFont, theColor, theJustification, false);
		aRect.mY += (aRect.mHeight - aHeight) / 2;
	}
	TarvDrawStringWrappedHelper(g, aText, aRect, theFont, theColor, theJustification, true);
}

void TarvDrawString(Vorla::Graphics* g, std::string_view theText, int theX, int theY, Vorla::_Font* theFont,
	const Vorla::Color& theColor, DrawStringJustification theJustification)
{
	if (g == nullptr || theFont == nullptr)
		return;
	const std::string aText = TarvStringTranslate(theText);
	// Here theX is the anchor itself, with no box width: for x 400 and a text 120 wide, right
	// starts at 280 and centre at 340.
	if (IsRightJustified(theJustification))
		theX -= theFont->StringWidth(aText);
	else if (IsCentred(theJustification))
		theX -= theFont->StringWidth(aText) / 2;
	theFont->DrawString(g, theX, theY, aText, theColor, g->mClipRect);
}
