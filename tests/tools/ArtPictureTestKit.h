// Reading the stand-in set's drawn pictures in a test: a picture drawn by its recipe in the shape
// the set gives it, a pixel of it, and whether two pictures are the same.
#pragma once
#include "tools/standin/StandIn.h"

#include <cstring>
#include <memory>
#include <string>

namespace TarvonTest
{

inline std::unique_ptr<ImageLib::Image> DrawnPicture(const std::string& theName)
{
	return TarvonStandIn::MakePicture(theName, TarvonStandIn::ShapeOf(theName), {});
}

// 0xAARRGGBB.
inline uint32_t PixelAt(const ImageLib::Image& theImage, int theX, int theY)
{
	return theImage.mBits[size_t(theY) * size_t(theImage.mWidth) + size_t(theX)];
}

inline bool SamePicture(const ImageLib::Image& theA, const ImageLib::Image& theB)
{
	return theA.mWidth == theB.mWidth && theA.mHeight == theB.mHeight &&
		std::memcmp(theA.mBits, theB.mBits, sizeof(uint32_t) * size_t(theA.mWidth) * size_t(theA.mHeight)) == 0;
}

} // namespace TarvonTest
