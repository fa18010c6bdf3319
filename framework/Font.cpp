// The base behaviour of the abstract font: the metric getters over its four fields.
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

} // namespace Vorla
