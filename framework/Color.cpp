// The colour constants and the channel access by index.
#include "framework/Color.h"

namespace Vorla
{

const Color Color::White(255, 255, 255, 255);
const Color Color::Black(0, 0, 0, 255);

namespace
{
// NOTE: one per thread, so that the loading thread's stray index never races the main thread's.
thread_local int gColorScratch = 0;
} // namespace

int& Color::operator[](int theIdx)
{
	switch (theIdx)
	{
	case 0:
		return mRed;
	case 1:
		return mGreen;
	case 2:
		return mBlue;
	case 3:
		return mAlpha;
	default:
		return gColorScratch;
	}
}

int Color::operator[](int theIdx) const
{
	return const_cast<Color&>(*this)[theIdx];
}

} // namespace Vorla
