// The members of the software triangle family, stamped out from the name table: each is the
// gate of its row in front of the one body template of its pixel format, and the registration
// stores the rows in table order. Also the additive flag they all read.
#include "effects/raster/TarvSWTri.h"

#include "effects/raster/TarvSWTri0888.h"
#include "effects/raster/TarvSWTri16.h"
#include "effects/raster/TarvSWTri8888.h"

uint8_t gTarvTriangleDrawAdditive = 0;

namespace TarvSWTri
{

using Vorla::SWHelper::SWDiffuse;

enum class Gate
{
	Return,
	Forward8888,
	ForwardAdditive,
	None
};

// The drawing of a member once its gate has let it through.
template <int Format, bool TAlpha, bool Mod, bool Glob, bool Blend>
void DrawBody(const SWVertex* theVertices, void* theBits, unsigned thePitch, const SWTextureInfo* theTexture,
	const SWDiffuse& theGlobalDiffuse)
{
	if constexpr (Format == 0x8888)
		Draw8888<TAlpha, Mod, Glob, Blend>(theVertices, theBits, thePitch, *theTexture, theGlobalDiffuse);
	else if constexpr (Format == 0x888)
		Draw0888<TAlpha, Mod, Glob, Blend>(theVertices, theBits, thePitch, *theTexture, theGlobalDiffuse);
	else if constexpr (Format == 0x565 || Format == 0x555)
		Draw16<Format, TAlpha, Mod, Glob, Blend>(theVertices, theBits, thePitch, *theTexture, theGlobalDiffuse);
	else
		static_assert(Format == 0x8888, "no pixel steps for this destination format");
}

template <int Format, bool TAlpha, bool Mod, bool Glob, bool Blend, Gate theGate>
void Member(SWVertex* theVertices, void* theBits, unsigned thePitch, const SWTextureInfo* theTexture,
	SWDiffuse& theGlobalDiffuse)
{
	if constexpr (theGate == Gate::Forward8888)
		Member<0x8888, TAlpha, Mod, Glob, Blend, Gate::Return>(
			theVertices, theBits, thePitch, theTexture, theGlobalDiffuse);
	else
	{
		if constexpr (theGate == Gate::Return)
		{
			if (gTarvTriangleDrawAdditive != 0)
				return;
		}
		else if constexpr (theGate == Gate::ForwardAdditive)
		{
			if (gTarvTriangleDrawAdditive != 0)
			{
				Member<Format, TAlpha, Mod, Glob, Blend, Gate::None>(
					theVertices, theBits, thePitch, theTexture, theGlobalDiffuse);
				return;
			}
		}
		DrawBody<Format, TAlpha, Mod, Glob, Blend>(theVertices, theBits, thePitch, theTexture, theGlobalDiffuse);
	}
}

constexpr int FormatOffset(int theFormat)
{
	return theFormat == 0x888 ? 0x20 : theFormat == 0x565 ? 0x40 : theFormat == 0x555 ? 0x60 : 0x00;
}

// The table slot of a registered row, -1 for a twin.
constexpr int RowSlot(int theFormat, int theTAlpha, int theMod, int theGlob, int theBlend, Gate theGate)
{
	if (theGate == Gate::None)
		return -1;
	return FormatOffset(theFormat) + 0x10 + theTAlpha * 8 + theMod * 4 + theGlob * 2 + theBlend;
}

#define TARV_SWTRI_SLOT(theName, theFormat, theTAlpha, theMod, theGlob, theBlend, theGate) \
	RowSlot(theFormat, theTAlpha, theMod, theGlob, theBlend, Gate::theGate),
constexpr int kRowSlots[] = {TARV_SWTRI_MEMBERS(TARV_SWTRI_SLOT)};
#undef TARV_SWTRI_SLOT

// Registration fills each format's slots in ascending order, so the registered rows must be.
constexpr bool RegisteredRowsAscend()
{
	int aLast = -1;
	for (int aSlot : kRowSlots)
	{
		if (aSlot < 0)
			continue;
		if (aSlot <= aLast)
			return false;
		aLast = aSlot;
	}
	return true;
}
static_assert(RegisteredRowsAscend(), "the name table must list the registered rows in slot order");

} // namespace TarvSWTri

#define TARV_SWTRI_DEFINE(theName, theFormat, theTAlpha, theMod, theGlob, theBlend, theGate) \
	void theName(Vorla::SWHelper::SWVertex* theVertices, void* theFrameBuffer, unsigned thePitch, \
		const Vorla::SWHelper::SWTextureInfo* theTexture, Vorla::SWHelper::SWDiffuse& theGlobalDiffuse) \
	{ \
		TarvSWTri::Member<theFormat, theTAlpha != 0, theMod != 0, theGlob != 0, theBlend != 0, \
			TarvSWTri::Gate::theGate>(theVertices, theFrameBuffer, thePitch, theTexture, theGlobalDiffuse); \
	}
TARV_SWTRI_MEMBERS(TARV_SWTRI_DEFINE)
#undef TARV_SWTRI_DEFINE

void Tarv_SWTri_AddAllDrawTriFuncs()
{
#define TARV_SWTRI_REGISTER(theName, theFormat, theTAlpha, theMod, theGlob, theBlend, theGate) \
	if constexpr (TarvSWTri::Gate::theGate != TarvSWTri::Gate::None) \
		Vorla::SWTri_AddDrawTriFunc( \
			true, theTAlpha != 0, theMod != 0, theGlob != 0, theFormat, theBlend != 0, &theName);
	TARV_SWTRI_MEMBERS(TARV_SWTRI_REGISTER)
#undef TARV_SWTRI_REGISTER
}
