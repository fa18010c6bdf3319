// The base behaviour of the abstract font: the metric getters over its four fields, and the
// UTF-8 decoding that the bitmap font and the drawing context's text operations share.
#include "framework/Font.h"

namespace Vorla
{

int _Font::GetAscent()
{
	return mAscent;
}

int _Font::GetAscentPadding()
{
	return mAscentPadding;
}

int _Font::GetDescent()
{
	return mHeight - mAscent;
}

int _Font::GetHeight()
{
	return mHeight;
}

int _Font::GetLineSpacingOffset()
{
	return mLineSpacingOffset;
}

int _Font::GetLineSpacing()
{
	return mHeight + mLineSpacingOffset;
}

int DecodeUTF8Char(std::string_view theString, size_t thePos, char32_t* theChar)
{
	if (thePos >= theString.size())
		return 0;
	const unsigned char aLead = static_cast<unsigned char>(theString[thePos]);
	int aLength;
	char32_t aValue;
	if (aLead < 0x80)
	{
		*theChar = aLead;
		return 1;
	}
	if ((aLead & 0xE0) == 0xC0)
	{
		aLength = 2;
		aValue = aLead & 0x1F;
	}
	else if ((aLead & 0xF0) == 0xE0)
	{
		aLength = 3;
		aValue = aLead & 0x0F;
	}
	else if ((aLead & 0xF8) == 0xF0)
	{
		aLength = 4;
		aValue = aLead & 0x07;
	}
	else
		return 0;
	if (theString.size() - thePos < size_t(aLength))
		return 0;
	for (int i = 1; i < aLength; i++)
	{
		const unsigned char aByte = static_cast<unsigned char>(theString[thePos + size_t(i)]);
		if ((aByte & 0xC0) != 0x80)
			return 0;
		aValue = (aValue << 6) | (aByte & 0x3F);
	}
	*theChar = aValue;
	return aLength;
}

} // namespace Vorla
