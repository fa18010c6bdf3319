// The pixel layout of the display surface: bit depth and the mask, width and position of each
// colour field. The OpenGL renderer derives from it and fills in its own format.
#pragma once

namespace Vorla
{

class NativeDisplay
{
public:
	int mRGBBits;
	int mRedMask;
	int mGreenMask;
	int mBlueMask;
	int mRedBits;
	int mGreenBits;
	int mBlueBits;
	int mRedShift;
	int mGreenShift;
	int mBlueShift;

	NativeDisplay();
	virtual ~NativeDisplay();
};

} // namespace Vorla
