// The colour of every drawing operation: four plain integer channels (red, green, blue, alpha)
// and their packed 0xAARRGGBB form, the layout of pixel stores and vertex colours.
#pragma once
#include <cstdint>

namespace Vorla
{

class Color
{
public:
	int mRed;
	int mGreen;
	int mBlue;
	int mAlpha;

	static const Color White;
	static const Color Black;

	// Opaque black; the channels are never clamped.
	constexpr Color() : mRed(0), mGreen(0), mBlue(0), mAlpha(255) {}
	constexpr Color(int theRed, int theGreen, int theBlue) :
		mRed(theRed), mGreen(theGreen), mBlue(theBlue), mAlpha(255) {}
	constexpr Color(int theRed, int theGreen, int theBlue, int theAlpha) :
		mRed(theRed), mGreen(theGreen), mBlue(theBlue), mAlpha(theAlpha) {}

	// From the packed 0xAARRGGBB word, alpha included as it stands.
	static constexpr Color FromInt(uint32_t theColor)
	{
		return Color(int((theColor >> 16) & 0xFF), int((theColor >> 8) & 0xFF), int(theColor & 0xFF),
			int((theColor >> 24) & 0xFF));
	}

	int GetRed() const { return mRed; }
	int GetGreen() const { return mGreen; }
	int GetBlue() const { return mBlue; }
	int GetAlpha() const { return mAlpha; }

	// The packed 0xAARRGGBB word; each channel contributes its low eight bits.
	constexpr uint32_t ToInt() const
	{
		return (uint32_t(mAlpha & 0xFF) << 24) | (uint32_t(mRed & 0xFF) << 16) | (uint32_t(mGreen & 0xFF) << 8) |
			uint32_t(mBlue & 0xFF);
	}

	// Channel 0 red, 1 green, 2 blue, 3 alpha. Any other index gives a scratch integer shared by
	// no colour (one per thread), so stray writes change nothing.
	int& operator[](int theIdx);
	int operator[](int theIdx) const;

	constexpr bool operator==(const Color& theColor) const
	{
		return mRed == theColor.mRed && mGreen == theColor.mGreen && mBlue == theColor.mBlue &&
			mAlpha == theColor.mAlpha;
	}
	constexpr bool operator!=(const Color& theColor) const { return !(*this == theColor); }
};

} // namespace Vorla
