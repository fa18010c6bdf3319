// The plain reference of the tests for 0-8-8-8 destinations (top byte no alpha): the members
// without texture alpha and those with it, flags read for every pixel, the fetch, tint and mix
// worked out one channel at a time. It shares no code with the family.
#pragma once
#include <cstdint>

#include "framework/SWTri.h"
#include "tests/effects/raster/SWTriReference.h"

namespace TarvonTest
{

// Draws one triangle as the 0888 member with theFlags (or its _ADDITIVE twin) does, the
// additive flag given as theAdditive.
void RefDrawTri0888(int theFlags, uint8_t theAdditive, const Vorla::SWHelper::SWVertex* theVertices, void* theBits,
	unsigned thePitch, const Vorla::SWHelper::SWTextureInfo& theTexture,
	const Vorla::SWHelper::SWDiffuse& theDiffuse);

} // namespace TarvonTest
