// What a player reads from a colour of the drawn stand-in set: grass, water, the sun's yellow,
// a pea's green. Shared by the tests of the pictures and of the screen that shows them.
#pragma once
#include <cstdint>

namespace TarvonTest
{

struct Rgb
{
	int r;
	int g;
	int b;
};

inline Rgb RgbOf(uint32_t thePixel)
{
	return {int((thePixel >> 16) & 0xFF), int((thePixel >> 8) & 0xFF), int(thePixel & 0xFF)};
}

// Green well above red and blue: the lawn's grass, a pea.
inline bool IsGreen(uint32_t thePixel)
{
	const Rgb c = RgbOf(thePixel);
	return c.g > c.r + 30 && c.g > c.b + 30;
}

inline bool IsWater(uint32_t thePixel)
{
	const Rgb c = RgbOf(thePixel);
	return c.b > c.r + 60 && c.b > c.g + 20;
}

inline bool IsBrightYellow(uint32_t thePixel)
{
	const Rgb c = RgbOf(thePixel);
	return c.r > 200 && c.g > 170 && c.b < 170 && c.r > c.b + 80;
}

// Light and warm: the paper of a card, a sheet or a name plate.
inline bool IsParchment(uint32_t thePixel)
{
	const Rgb c = RgbOf(thePixel);
	return c.r > 215 && c.g > 195 && c.b > 140 && c.r >= c.b;
}

} // namespace TarvonTest
