// The per-pixel steps of the members for 8-8-8-8 destinations (0xAARRGGBB with alpha): the
// pixel colour, the tint, the opaque and transparency tests and the over blend that weighs
// the destination's own alpha. The flags are template arguments, so no pixel tests them.
#pragma once
#include <cstdint>

#include "effects/raster/TarvSWTriScan.h"

namespace TarvSWTri
{

using Vorla::SWHelper::SWDiffuse;

// A colour of four channels, each 0..255 for in-range input.
struct Channels
{
	uint32_t mA;
	uint32_t mR;
	uint32_t mG;
	uint32_t mB;
};

// The colour a pixel is tinted by: the global colour, the whole part of the interpolated
// vertex colour, or their product.
template <bool Mod, bool Glob>
inline Channels PixelColour(const uint32_t* theAttr, const Channels& theGlobal)
{
	if constexpr (Mod && Glob)
		return {(theGlobal.mA * theAttr[kAttrA]) >> 24, (theGlobal.mR * theAttr[kAttrR]) >> 24,
			(theGlobal.mG * theAttr[kAttrG]) >> 24, (theGlobal.mB * theAttr[kAttrB]) >> 24};
	else if constexpr (Mod)
		return {theAttr[kAttrA] >> 16, theAttr[kAttrR] >> 16, theAttr[kAttrG] >> 16, theAttr[kAttrB] >> 16};
	else
		return theGlobal;
}

// Each channel of theRGB (0x00RRGGBB) times its factor, >> 8, kept to 8 bits.
inline uint32_t Tint(uint32_t theRGB, uint32_t theRed, uint32_t theGreen, uint32_t theBlue)
{
	const uint32_t aRed = ((((theRGB >> 16) & 0xFFu) * theRed) >> 8) & 0xFFu;
	const uint32_t aGreen = ((((theRGB >> 8) & 0xFFu) * theGreen) >> 8) & 0xFFu;
	const uint32_t aBlue = (((theRGB & 0xFFu) * theBlue) >> 8) & 0xFFu;
	return (aRed << 16) | (aGreen << 8) | aBlue;
}

// Lays the source colour theSource (0x00RRGGBB, already multiplied by theSourceAlpha, which is
// 0..239) over theDest, weighing the destination by its own alpha. Over a transparent
// destination a source of alpha 0 covers nothing, and the pixel is left as it was instead of
// dividing by 0.
inline void BlendOver(uint32_t& theDest, uint32_t theSourceAlpha, uint32_t theSource)
{
	const uint32_t aDest = theDest;
	const uint32_t aDestAlpha = aDest >> 24;
	const uint32_t k = 256u - theSourceAlpha;
	const uint32_t anUncovered = ((256u - aDestAlpha) * k) >> 8;
	const uint32_t aDivisor = 256u - anUncovered;
	if (aDivisor == 0)
		return;
	uint32_t aResult = (255u - anUncovered) << 24;
	for (int aShift = 16; aShift >= 0; aShift -= 8)
	{
		const uint32_t aFaded = (((aDest >> aShift) & 0xFFu) * aDestAlpha) >> 8;
		const uint32_t aSum = aFaded * k + ((theSource >> aShift) & 0xFFu) * 256u;
		const uint32_t aChannel = aSum / aDivisor;
		aResult |= (aChannel > 255u ? 255u : aChannel) << aShift;
	}
	theDest = aResult;
}

// One pixel of an 8888 member. The TALPHA0 members take every texel as opaque (alpha 255) and a
// texel outside the texture as black; the TALPHA1 members skip it and texels of alpha 8 or less.
template <bool TAlpha, bool Mod, bool Glob, bool Blend>
inline void Pixel8888(uint32_t& theDest, const uint32_t* theAttr, const SWTextureInfo& theTexture,
	const Channels& theGlobal)
{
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
	const uint32_t anRGB = aFetched & 0xFFFFFFu;
	uint32_t anAlpha = 255u;
	if constexpr (TAlpha)
	{
		anAlpha = aFetched >> 24;
		if (anAlpha <= 8u)
			return;
	}

	if constexpr (!Mod && !Glob)
	{
		if (anAlpha > 0xEFu)
		{
			theDest = 0xFF000000u | anRGB;
			return;
		}
		// Only texture alpha reaches here; the filtered colour already carries its alpha.
		BlendOver(theDest, anAlpha, Blend ? anRGB : Tint(anRGB, anAlpha, anAlpha, anAlpha));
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
		BlendOver(theDest, aSourceAlpha, Blend ? aSource : Tint(aSource, aSourceAlpha, aSourceAlpha, aSourceAlpha));
	}
}

// The whole 8888 member body after its gate.
template <bool TAlpha, bool Mod, bool Glob, bool Blend>
void Draw8888(const SWVertex* theVertices, void* theBits, unsigned thePitch, const SWTextureInfo& theTexture,
	const SWDiffuse& theGlobalDiffuse)
{
	Channels aGlobal {};
	if constexpr (Glob)
		aGlobal = {uint32_t(theGlobalDiffuse.mA), uint32_t(theGlobalDiffuse.mR), uint32_t(theGlobalDiffuse.mG),
			uint32_t(theGlobalDiffuse.mB)};
	ScanTriangle<uint32_t, Mod>(theVertices, theBits, thePitch,
		[&theTexture, &aGlobal](uint32_t& theDest, const uint32_t* theAttr)
		{ Pixel8888<TAlpha, Mod, Glob, Blend>(theDest, theAttr, theTexture, aGlobal); });
}

} // namespace TarvSWTri
