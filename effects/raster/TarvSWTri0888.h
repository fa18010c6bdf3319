// The per-pixel steps of the members for 0-8-8-8 destinations (0xXXRRGGBB, the top byte no
// alpha, the destination opaque): the tinted members that ignore the texture's alpha and the
// members that weigh it. Both mix by a plain weighted sum of old and new colour with no division.
#pragma once
#include <cstdint>

#include "effects/raster/TarvSWTri8888.h"
#include "effects/raster/TarvSWTriScan.h"

namespace TarvSWTri
{

// The three colour bytes of theRGB times theFactor (0..255), each >> 8 on its own; red and blue
// share one product, green has its own. The top byte is dropped.
inline uint32_t Scale0888(uint32_t theRGB, uint32_t theFactor)
{
	return ((((theRGB & 0xFF00FFu) * theFactor) >> 8) & 0xFF00FFu) |
		((((theRGB & 0x00FF00u) * theFactor) >> 8) & 0x00FF00u);
}

// The destination weighed by 255 - theSourceAlpha (0..239) plus the source part, 0xFF on top.
// NOTE: the weights are 255 - sa and sa, not 256 - sa: mixing a colour with itself loses a step.
inline uint32_t Mix0888(uint32_t theDest, uint32_t theSourceAlpha, uint32_t theSourcePart)
{
	return (Scale0888(theDest, 255u - theSourceAlpha) + theSourcePart) | 0xFF000000u;
}

// One pixel of a 0888 member. Without texture alpha every texel counts as opaque and one
// outside the texture as black, and every covered pixel is written; with it a texel outside the
// texture or of alpha 8 or less leaves the word as it was, top byte included.
template <bool TAlpha, bool Mod, bool Glob, bool Blend>
inline void Pixel0888(uint32_t& theDest, const uint32_t* theAttr, const SWTextureInfo& theTexture,
	const Channels& theGlobal)
{
	static_assert(TAlpha || Mod || Glob, "the untinted members without texture alpha draw as the 8888 ones");
	uint32_t aFetched;
	if constexpr (Blend)
		aFetched = BilinearTexel(theAttr[kAttrU], theAttr[kAttrV], theTexture);
	else
	{
		const uint32_t anIndex = TexelIndex(theAttr[kAttrU], theAttr[kAttrV], theTexture);
		if (TexelInside(anIndex, theTexture))
			aFetched = theTexture.mBits[anIndex];
		else if constexpr (TAlpha)
			return;
		else
			aFetched = 0;
	}
	uint32_t anAlpha = 255u;
	if constexpr (TAlpha)
	{
		if (aFetched <= 0x08FFFFFFu)
			return;
		anAlpha = aFetched >> 24;
	}
	const uint32_t anRGB = aFetched & 0xFFFFFFu;

	if constexpr (!Mod && !Glob)
	{
		if (anAlpha > 0xEFu)
		{
			theDest = 0xFF000000u | anRGB;
			return;
		}
		// The filtered colour already carries its alpha.
		theDest = Mix0888(theDest, anAlpha, Blend ? anRGB : Scale0888(anRGB, anAlpha));
	}
	else
	{
		const Channels aColour = PixelColour<Mod, Glob>(theAttr, theGlobal);
		const uint32_t aModulated = Tint(anRGB, aColour.mR, aColour.mG, aColour.mB);
		const uint32_t aSource = Blend ? Tint(aModulated, aColour.mA, aColour.mA, aColour.mA) : aModulated;
		if (anAlpha * aColour.mA > 0xEFFFu)
		{
			theDest = 0xFF000000u | aSource;
			return;
		}
		const uint32_t aSourceAlpha = (anAlpha * aColour.mA) >> 8;
		theDest = Mix0888(theDest, aSourceAlpha, Blend ? aSource : Scale0888(aSource, aSourceAlpha));
	}
}

// The whole body of a 0888 member that draws by itself, after its gate.
template <bool TAlpha, bool Mod, bool Glob, bool Blend>
void Draw0888(const SWVertex* theVertices, void* theBits, unsigned thePitch, const SWTextureInfo& theTexture,
	const SWDiffuse& theGlobalDiffuse)
{
	Channels aGlobal {};
	if constexpr (Glob)
		aGlobal = {uint32_t(theGlobalDiffuse.mA), uint32_t(theGlobalDiffuse.mR), uint32_t(theGlobalDiffuse.mG),
			uint32_t(theGlobalDiffuse.mB)};
	ScanTriangle<uint32_t, Mod>(theVertices, theBits, thePitch,
		[&theTexture, &aGlobal](uint32_t& theDest, const uint32_t* theAttr)
		{ Pixel0888<TAlpha, Mod, Glob, Blend>(theDest, theAttr, theTexture, aGlobal); });
}

} // namespace TarvSWTri
