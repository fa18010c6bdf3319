// The effect library's software triangle rasterizers: the flag that marks an additive software
// draw, the registration of the family into the framework's table, and the members under the
// names they are registered by.
#pragma once
#include <cstdint>

#include "effects/raster/TarvSWTriMembers.h"
#include "framework/SWTri.h"

// Set (any value but 0) by the effect library's draw helpers for the length of one additive
// software draw; every member reads it on entry.
extern uint8_t gTarvTriangleDrawAdditive;

// Stores every registered member into Vorla::gDrawTriFunc, in the order of the name table.
void Tarv_SWTri_AddAllDrawTriFuncs();

#define TARV_SWTRI_DECLARE(theName, theFormat, theTAlpha, theMod, theGlob, theBlend, theGate) \
	void theName(Vorla::SWHelper::SWVertex* theVertices, void* theFrameBuffer, unsigned thePitch, \
		const Vorla::SWHelper::SWTextureInfo* theTexture, Vorla::SWHelper::SWDiffuse& theGlobalDiffuse);
TARV_SWTRI_MEMBERS(TARV_SWTRI_DECLARE)
#undef TARV_SWTRI_DECLARE
