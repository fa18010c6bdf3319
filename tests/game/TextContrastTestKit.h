// How well a drawn text reads: the contrast ratio of its strokes against the pixels under them,
// as the web's accessibility guidelines define it, found by comparing the screen with the text
// and the same screen without it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace TarvonTest
{

// The relative luminance (0 black to 1 white) of a 0xAARRGGBB pixel in sRGB.
double RelativeLuminance(uint32_t thePixel);
// (lighter + 0.05) / (darker + 0.05): 1 for one colour, 21 for black on white.
double ContrastRatio(uint32_t theA, uint32_t theB);
// Whether two pixels differ by more than 8 in red, green or blue: a text's pixel against the
// same pixel without it.
bool Differs(uint32_t theA, uint32_t theB);

// A text's contrast: theWith and theWithout are two 800 x 600 screens (ReadScreen) that differ
// in the text alone. Over the pixels the text changes inside the rectangle, each pixel's ratio
// against the same pixel without the text; the text's is that of its strokes' cores, the ratio
// a quarter of its pixels reach. 0 when the text changes no pixel there.
double TextContrast(const std::vector<uint32_t>& theWith, const std::vector<uint32_t>& theWithout, int theX = 0,
	int theY = 0, int theWidth = 800, int theHeight = 600);

// The least contrast a text of theFontHeight pixels needs: 3 from 18 pixels on, else 4.5.
double NeededContrast(int theFontHeight);

} // namespace TarvonTest
