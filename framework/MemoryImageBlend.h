// Pixel arithmetic shared by the software drawing of memory images: the saturating add table,
// the over-weight of an alpha against a destination alpha, channel packing, reading a source
// through its palette, and the clamped conversions that keep every index inside its store.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/Color.h"
#include "framework/MemoryImage.h"
#include "framework/TRect.h"

namespace Vorla
{

namespace SoftBlend
{

constexpr std::array<uint8_t, 512> MakeAdd8BitMaxTable()
{
	std::array<uint8_t, 512> aTable {};
	for (int i = 0; i < 512; i++)
		aTable[size_t(i)] = uint8_t(i < 255 ? i : 255);
	return aTable;
}

} // namespace SoftBlend

// Entry i is min(i, 255): the sum of two channels capped at 255. The application copies it into
// its mAdd8BitMaxTable; software drawing reads this one, so it needs no application.
inline constexpr std::array<uint8_t, 512> kAdd8BitMaxTable = SoftBlend::MakeAdd8BitMaxTable();

namespace SoftBlend
{

inline int Red(uint32_t thePixel) { return int((thePixel >> 16) & 0xFF); }
inline int Green(uint32_t thePixel) { return int((thePixel >> 8) & 0xFF); }
inline int Blue(uint32_t thePixel) { return int(thePixel & 0xFF); }
inline int Alpha(uint32_t thePixel) { return int(thePixel >> 24); }

inline uint32_t Pack(int theAlpha, int theRed, int theGreen, int theBlue)
{
	return uint32_t(theAlpha) << 24 | uint32_t(theRed) << 16 | uint32_t(theGreen) << 8 | uint32_t(theBlue);
}

// a + b capped at 255, for a and b in 0..255.
inline int AddSat(int a, int b) { return kAdd8BitMaxTable[size_t(a + b)]; }

// The new destination alpha and the weight of an effective alpha e drawn over alpha dA.
struct OverWeight
{
	int mAlpha;
	int mWeight;
};

inline OverWeight GetOverWeight(int theEffAlpha, int theDestAlpha)
{
	const int aNewAlpha = theDestAlpha + (255 - theDestAlpha) * theEffAlpha / 255;
	return {aNewAlpha, aNewAlpha == 0 ? 0 : 255 * theEffAlpha / aNewAlpha};
}

// Colour channels weighted w against the destination's 256 - w, one floor per channel.
inline uint32_t BlendOneFloor(int theRed, int theGreen, int theBlue, uint32_t theDest, const OverWeight& theOw)
{
	const int w = theOw.mWeight;
	const int v = 256 - w;
	return Pack(theOw.mAlpha, (theRed * w + Red(theDest) * v) / 256, (theGreen * w + Green(theDest) * v) / 256,
		(theBlue * w + Blue(theDest) * v) / 256);
}

// The paired form: red and green with one floor of the sum, blue as the sum of two floors.
inline uint32_t BlendPaired(uint32_t theSrc, uint32_t theDest, int w, int theAlpha)
{
	const int v = 256 - w;
	return Pack(theAlpha, (Red(theSrc) * w + Red(theDest) * v) / 256, (Green(theSrc) * w + Green(theDest) * v) / 256,
		Blue(theSrc) * w / 256 + Blue(theDest) * v / 256);
}

// Channels limited to 0..255, so that no sum leaves its byte or the add table.
inline int Clamp255(int theValue) { return theValue < 0 ? 0 : (theValue > 255 ? 255 : theValue); }

inline Color Clamped(const Color& theColor)
{
	return Color(Clamp255(theColor.mRed), Clamp255(theColor.mGreen), Clamp255(theColor.mBlue),
		Clamp255(theColor.mAlpha));
}

// Truncation toward zero, limited to +-(2^30 - 1) so that differences of two results fit an int;
// NaN gives 0.
inline int ToInt(double theValue)
{
	constexpr double kLimit = 1073741823.0;
	if (theValue != theValue)
		return 0;
	if (theValue > kLimit)
		return int(kLimit);
	if (theValue < -kLimit)
		return -int(kLimit);
	return int(theValue);
}

// The part of theRect inside (0, 0, theWidth, theHeight); empty as (0, 0, 0, 0).
inline TRect<int> InsideImage(const TRect<int>& theRect, int theWidth, int theHeight)
{
	const long long aLeft = theRect.mX > 0 ? theRect.mX : 0;
	const long long aTop = theRect.mY > 0 ? theRect.mY : 0;
	long long aRight = (long long)theRect.mX + theRect.mWidth;
	long long aBottom = (long long)theRect.mY + theRect.mHeight;
	if (aRight > theWidth)
		aRight = theWidth;
	if (aBottom > theHeight)
		aBottom = theHeight;
	if (aRight <= aLeft || aBottom <= aTop)
		return TRect<int>();
	return TRect<int>(int(aLeft), int(aTop), int(aRight - aLeft), int(aBottom - aTop));
}

// The pixels of a source image: its palette when it is palettized without a store, else its
// 32-bit store (made by GetBits when missing). Indices are in store order.
class SourcePixels
{
public:
	explicit SourcePixels(MemoryImage* theImage)
	{
		if (theImage->mBits == nullptr && theImage->mColorTable != nullptr && theImage->mColorIndices != nullptr)
		{
			mTable = theImage->mColorTable;
			mIndices = theImage->mColorIndices;
		}
		else
			mBits = theImage->GetBits();
		mWidth = theImage->mWidth > 0 ? theImage->mWidth : 0;
		mHeight = theImage->mHeight > 0 ? theImage->mHeight : 0;
	}

	uint32_t operator[](size_t theIndex) const
	{
		return mTable != nullptr ? mTable[mIndices[theIndex]] : mBits[theIndex];
	}
	uint32_t At(int theX, int theY) const { return (*this)[size_t(theY) * size_t(mWidth) + size_t(theX)]; }
	bool IsPalette() const { return mTable != nullptr; }
	const uint32_t* GetDirect() const { return mBits; }

	int mWidth = 0;
	int mHeight = 0;

private:
	const uint32_t* mBits = nullptr;
	const uint32_t* mTable = nullptr;
	const uint8_t* mIndices = nullptr;
};

} // namespace SoftBlend

} // namespace Vorla
