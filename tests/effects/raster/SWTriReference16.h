// A deliberately plain software triangle rasterizer for 16-bit destinations (5-6-5 and 5-5-5)
// that the tests compare the generated family with: flags read per pixel, every row and pixel
// value in closed form, one channel and one field at a time. It shares no code with the family.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/SWTri.h"
#include "tests/effects/raster/SWTriReference.h"

namespace TarvonTest
{

// What one reference draw did besides its pixels.
struct Ref16Spans
{
	// One entry per destination word (row * (pitch >> 1) + column): inside a row's span.
	std::vector<bool> mInSpan;
};

// Draws one triangle as the 16-bit member of theFormat (0x565 or 0x555) and theFlags (RefFlag)
// does, theTwin for the additive twin, the additive flag given as theAdditive. theSpans, when
// given, is sized to theWords and marks every word a span covers.
void RefDrawTri16(int theFormat, int theFlags, bool theTwin, uint8_t theAdditive,
	const Vorla::SWHelper::SWVertex* theVertices, uint16_t* theBits, unsigned thePitch,
	const Vorla::SWHelper::SWTextureInfo& theTexture, const Vorla::SWHelper::SWDiffuse& theDiffuse,
	Ref16Spans* theSpans = nullptr, size_t theWords = 0);

// The bilinear sample at (theU, theV): 0xAARRGGBB with the alpha sum on top and the colour
// weighted by the texel alphas.
uint32_t RefFilter16(uint32_t theU, uint32_t theV, const Vorla::SWHelper::SWTextureInfo& theTexture);

// The fields of a 16-bit word: red, green, blue.
struct RefFields
{
	uint32_t mRed;
	uint32_t mGreen;
	uint32_t mBlue;
};
RefFields RefSplit16(int theFormat, uint32_t theWord);

} // namespace TarvonTest
