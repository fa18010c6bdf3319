// A deliberately plain software triangle rasterizer for 8-8-8-8 destinations that the tests
// compare the generated family with: flags read at run time, every row and pixel value in
// closed form, one channel at a time. It shares no code with the family.
#pragma once
#include <cstdint>
#include <functional>

#include "framework/SWTri.h"

namespace TarvonTest
{

// The member flags, as in the table slot.
enum RefFlag
{
	REF_BLEND = 0x01,
	REF_GLOB = 0x02,
	REF_MOD = 0x04,
	REF_TALPHA = 0x08
};

// Draws one triangle as the 8888 member with theFlags does, the additive flag given as
// theAdditive.
void RefDrawTri(int theFlags, uint8_t theAdditive, const Vorla::SWHelper::SWVertex* theVertices, void* theBits,
	unsigned thePitch, const Vorla::SWHelper::SWTextureInfo& theTexture,
	const Vorla::SWHelper::SWDiffuse& theDiffuse);

// The per-pixel step of a reference member: the destination pixel's first byte and the
// interpolated a, r, g, b, u, v (a, r, g, b are 0 when the member has no vertex colours).
using RefPixelStep = std::function<void(uint8_t* thePixel, const uint32_t (&theAttr)[6])>;

// Scan-converts one triangle and calls theStep for every covered pixel, rows thePitch bytes
// apart (rounded down to whole pixels of thePixelBytes), vertex colours interpolated when theMod.
void RefScanTri(bool theMod, const Vorla::SWHelper::SWVertex* theVertices, void* theBits, unsigned thePitch,
	unsigned thePixelBytes, const RefPixelStep& theStep);

// The bilinear sample at texture position (theU, theV): alpha sum and alpha-weighted colour.
struct RefFiltered
{
	uint32_t mAlpha;
	uint32_t mChannel[3]; // red, green, blue
};
RefFiltered RefFilter(uint32_t theU, uint32_t theV, const Vorla::SWHelper::SWTextureInfo& theTexture);

} // namespace TarvonTest
