// Text operations of the drawing context: plain strings in the current font, strings with
// inline colour codes ("^RRGGBB^", "^oldclr^", "^^") justified within a width, and word wrapping
// into a rectangle with breaks at spaces, line feeds and between East Asian characters.
#include "framework/Font.h"
#include "framework/Graphics.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace Vorla
{

namespace
{

// A code point range where a line may end just before any character, and the characters of
// the range that never start a line.
struct BreakRange
{
	char32_t mFirst;
	char32_t mLast;
	const char32_t* mExceptions;
	size_t mExceptionCount;
};

constexpr char32_t kQuoteExceptions[] = { 0x2019, 0x201D };
constexpr char32_t kCJKPunctuationExceptions[] = { 0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3013,
	0x3015, 0x3017, 0x3019, 0x301B };
constexpr char32_t kFullWidthExceptions[] = { 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D,
	0xFF5D };

constexpr BreakRange kBreakBeforeRanges[] = {
	{ 0x2018, 0x201D, kQuoteExceptions, std::size(kQuoteExceptions) },
	{ 0x2600, 0x27BF, nullptr, 0 },
	{ 0x3000, 0x303F, kCJKPunctuationExceptions, std::size(kCJKPunctuationExceptions) },
	{ 0x3040, 0x30FF, nullptr, 0 },
	{ 0x3400, 0x4DBF, nullptr, 0 },
	{ 0x4E00, 0x9FFF, nullptr, 0 },
	{ 0xAC00, 0xD7AF, nullptr, 0 },
	{ 0xF900, 0xFAFF, nullptr, 0 },
	{ 0xFE30, 0xFE4F, nullptr, 0 },
	{ 0xFF01, 0xFF60, kFullWidthExceptions, std::size(kFullWidthExceptions) },
	{ 0x1F300, 0x1FAFF, nullptr, 0 },
	{ 0x20000, 0x2FA1F, nullptr, 0 },
};

// Characters directly after which a line never breaks.
constexpr char32_t kOpeningMarks[] = { 0x2018, 0x201A, 0x201B, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010,
	0x3014, 0x3016, 0x3018, 0x301A, 0xFF08, 0xFF3B, 0xFF5B };

bool IsBreakBefore(char32_t theChar)
{
	for (const BreakRange& aRange : kBreakBeforeRanges)
	{
		if (theChar < aRange.mFirst || theChar > aRange.mLast)
			continue;
		const char32_t* anEnd = aRange.mExceptions + aRange.mExceptionCount;
		return aRange.mExceptions == nullptr || std::find(aRange.mExceptions, anEnd, theChar) == anEnd;
	}
	return false;
}

bool IsOpeningMark(char32_t theChar)
{
	return std::find(std::begin(kOpeningMarks), std::end(kOpeningMarks), theChar) != std::end(kOpeningMarks);
}

// A hexadecimal digit's value; anything else counts as 0.
int HexDigit(char theChar)
{
	if (theChar >= '0' && theChar <= '9')
		return theChar - '0';
	if (theChar >= 'A' && theChar <= 'F')
		return theChar - 'A' + 10;
	if (theChar >= 'a' && theChar <= 'f')
		return theChar - 'a' + 10;
	return 0;
}

// The colour of the code whose six characters follow the '^' at thePos (the caller has
// checked that all eight bytes are there).
uint32_t ParseColorCode(std::string_view theString, size_t thePos, uint32_t theOldColor)
{
	const std::string_view aCode = theString.substr(thePos + 1, 6);
	if (aCode[0] == 'o')
		return aCode == "oldclr" ? theOldColor : 0;
	uint32_t aColor = 0;
	for (char aChar : aCode)
		aColor = (aColor << 4) | uint32_t(HexDigit(aChar));
	return aColor;
}

} // namespace

void Graphics::DrawString(std::string_view theString, int theX, int theY)
{
	if (mFont != nullptr)
		mFont->DrawString(this, theX, theY, theString, mColor, mClipRect);
}

int Graphics::StringWidth(std::string_view theString)
{
	return mFont != nullptr ? mFont->StringWidth(theString) : 0;
}

int Graphics::WriteString(std::string_view theString, int theX, int theY, int theWidth, int theJustification,
	bool drawString, int theOffset, int theLength, int theOldColor)
{
	if (mFont == nullptr)
		return 0;
	if (theOldColor == -1)
		theOldColor = int(mColor.ToInt());
	if (drawString && (theJustification == 0 || theJustification == 1))
	{
		const int aWidth =
			WriteString(theString, theX, theY, theWidth, -1, false, theOffset, theLength, theOldColor);
		if (theJustification == 0)
			theX += (theWidth - aWidth) / 2;
		else
			theX += theWidth - aWidth;
	}

	// NOTE: a negative offset counts as 0, and the range test below is signed, so a range
	// shorter than eight bytes cannot wrap around.
	const int64_t aSize = int64_t(theString.size());
	const int64_t aStart = std::max(theOffset, 0);
	const int64_t anEnd =
		(theLength < 0 || aStart + theLength > aSize) ? aSize : aStart + int64_t(theLength);

	std::string aSegment;
	int anXOffset = 0;
	for (int64_t i = aStart; i < anEnd;)
	{
		const char aChar = theString[size_t(i)];
		if (aChar != '^' || !mWriteColoredString)
		{
			aSegment += aChar;
			i++;
			continue;
		}
		if (i + 1 < anEnd && theString[size_t(i) + 1] == '^')
		{
			aSegment += '^';
			i += 2;
			continue;
		}
		if (i >= anEnd - 7)
			break;
		if (drawString)
		{
			const uint32_t aColor = ParseColorCode(theString, size_t(i), uint32_t(theOldColor));
			mFont->DrawString(this, theX + anXOffset, theY, aSegment, mColor, mClipRect);
			mColor.mRed = int((aColor >> 16) & 0xFF);
			mColor.mGreen = int((aColor >> 8) & 0xFF);
			mColor.mBlue = int(aColor & 0xFF);
		}
		anXOffset += mFont->StringWidth(aSegment);
		aSegment.clear();
		i += 8;
	}
	if (drawString)
		mFont->DrawString(this, theX + anXOffset, theY, aSegment, mColor, mClipRect);
	return anXOffset + mFont->StringWidth(aSegment);
}

int Graphics::DrawStringColor(std::string_view theString, int theX, int theY, int theOldColor)
{
	return WriteString(theString, theX, theY, -1, -1, true, 0, -1, theOldColor);
}

int Graphics::WriteWordWrapped(const TRect<int>& theRect, std::string_view theLine, int theLineSpacing,
	int theJustification, int* theMaxWidth, int theMaxChars, int* theLastWidth)
{
	if (mFont == nullptr)
		return 0;
	const Color aSavedColor = mColor;
	uint32_t anOldColor = mColor.ToInt();
	if (mColor.mAlpha == 255)
		anOldColor &= 0x00FFFFFF;

	int y = mFont->GetAscent() - mFont->GetAscentPadding();
	if (theLineSpacing == -1)
		theLineSpacing = mFont->GetLineSpacing();
	const int64_t aSize = int64_t(theLine.size());
	// The end of what may be drawn.
	const int64_t aLimit = theMaxChars < 0 ? aSize : std::min<int64_t>(theMaxChars, aSize);

	int aLineX = theLastWidth != nullptr ? *theLastWidth : 0;
	int64_t aCurWidth = aLineX;
	int64_t aLineStart = 0;
	int64_t aBreakAt = -1;
	int64_t aNextStart = 0;
	bool aSpaceBreak = false;
	char32_t aPrevChar = 0;
	char32_t aLastChar = 0;
	int64_t aMaxWidth = 0;

	// The length of a line from aLineStart, clamped to what may be drawn.
	auto Clamped = [&](int64_t theLength) { return int(std::clamp<int64_t>(aLimit - aLineStart, 0, theLength)); };

	int64_t i = 0;
	while (i < aSize)
	{
		char32_t aChar = 0;
		int aLength = DecodeUTF8Char(theLine, size_t(i), &aChar);
		if (aLength == 0)
		{
			i++;
			continue;
		}
		if (aChar == '^' && mWriteColoredString && i + 1 < aSize)
		{
			if (theLine[size_t(i) + 1] != '^')
			{
				// A colour code: no width; WriteString applies it when the line is drawn.
				i += 8;
				continue;
			}
			aLength = 2;
		}
		aLastChar = aChar;
		if (aChar == '\r')
		{
			i += aLength;
			continue;
		}
		if (aChar == '\n')
		{
			aBreakAt = i - aLineStart;
			aSpaceBreak = false;
			aNextStart = i + 1;
			aCurWidth = int64_t(theRect.mWidth) + 1 + mFont->CharWidthKern('\n', aPrevChar);
		}
		else if (aChar == ' ')
		{
			aBreakAt = i - aLineStart;
			aSpaceBreak = true;
			aNextStart = i + 1;
			aCurWidth += mFont->CharWidthKern(' ', aPrevChar);
		}
		else
		{
			const int aWidth = mFont->CharWidthKern(aChar, aPrevChar);
			if (IsBreakBefore(aChar) && aLineStart < i && !IsOpeningMark(aPrevChar))
			{
				aBreakAt = i - aLineStart;
				aNextStart = i;
				aSpaceBreak = false;
			}
			aCurWidth += aWidth;
		}

		if (aCurWidth <= theRect.mWidth)
		{
			aPrevChar = aChar;
			i += aLength;
			continue;
		}

		const int aBaseline = theRect.mY + y;
		if (aBreakAt >= 0)
		{
			const int64_t aTop = int64_t(mClipRect.mY);
			const int64_t aLineY = int64_t(float(aBaseline) + mTransY);
			if (aTop <= aLineY && aLineY < aTop + mClipRect.mHeight + theLineSpacing)
				WriteString(theLine, theRect.mX + aLineX, aBaseline, theRect.mWidth, theJustification, true,
					int(aLineStart), Clamped(aBreakAt), int(anOldColor));
			aMaxWidth = std::max(aMaxWidth, aLineX + aCurWidth);
			aLineStart = aNextStart;
			if (aSpaceBreak)
				while (aLineStart < aSize && theLine[size_t(aLineStart)] == ' ')
					aLineStart++;
		}
		else
		{
			const int64_t aCut = i > aLineStart ? i : i + aLength;
			const int aDrawLength = Clamped(aCut - aLineStart);
			const int aWidth = WriteString(theLine, theRect.mX + aLineX, aBaseline, theRect.mWidth, theJustification,
				true, int(aLineStart), aDrawLength, int(anOldColor));
			aMaxWidth = std::max<int64_t>(aMaxWidth, aWidth);
			if (theLastWidth != nullptr)
				*theLastWidth = aWidth;
			aLineStart = aCut;
			if (aDrawLength <= 0)
				break;
		}
		y += theLineSpacing;
		aLineX = 0;
		aCurWidth = 0;
		aPrevChar = 0;
		aBreakAt = -1;
		i = aLineStart;
	}

	if (aLineStart < aLimit)
	{
		const int aWidth = WriteString(theLine, theRect.mX + aLineX, theRect.mY + y, theRect.mWidth,
			theJustification, true, int(aLineStart), int(aLimit - aLineStart), int(anOldColor));
		y += theLineSpacing;
		aMaxWidth = std::max<int64_t>(aMaxWidth, aWidth);
		if (theLastWidth != nullptr)
			*theLastWidth = aWidth;
	}
	else if (aLastChar == '\n')
	{
		if (theLastWidth != nullptr)
			*theLastWidth = 0;
		y += theLineSpacing;
	}

	if (theMaxWidth != nullptr)
		*theMaxWidth = int(std::clamp<int64_t>(aMaxWidth, INT32_MIN, INT32_MAX));
	mColor = aSavedColor;
	return y + mFont->GetDescent() - theLineSpacing;
}

int Graphics::DrawStringWordWrapped(std::string_view theLine, int theX, int theY, int theWrapWidth,
	int theLineSpacing, int theJustification, int* theMaxWidth)
{
	if (mFont == nullptr)
		return 0;
	const TRect<int> aRect(theX, theY + mFont->GetAscentPadding() - mFont->GetAscent(), theWrapWidth, 0);
	return WriteWordWrapped(aRect, theLine, theLineSpacing, theJustification, theMaxWidth, -1, nullptr);
}

int Graphics::GetWordWrappedHeight(int theWidth, std::string_view theLine, int theLineSpacing, int* theMaxWidth)
{
	// The temporary context draws into the static image, whose empty clip rectangle lets nothing
	// through, and recognises colour codes whatever this context's setting is.
	Graphics aMeasure(&GraphicsState::mStaticImage);
	aMeasure.mFont = mFont;
	return aMeasure.WriteWordWrapped(TRect<int>(0, 0, theWidth, 0), theLine, theLineSpacing, -1, theMaxWidth, -1,
		nullptr);
}

} // namespace Vorla
