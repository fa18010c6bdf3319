// The per-pixel steps of the members for 16-bit destinations, 5-6-5 and 5-5-5 words: packing a
// colour into a word, fading a word by a 5-bit weight, and the four pixel policies (plain copy,
// tinted fill, texture-alpha blend, tinted texture-alpha blend) on the shared scan converter.
// The flags are template arguments, so no pixel tests them.
#pragma once
#include <cstdint>

#include "effects/raster/TarvSWTriScan.h"

namespace TarvSWTri
{

using Vorla::SWHelper::SWDiffuse;

// The field layout of one 16-bit destination format. The words built here keep bit 15 of a
// 5-5-5 word at 0, and the weights keep each field of a faded word plus a source word within
// its bits, so the two words add without a carry between fields.
template <int Format>
struct Word16;

template <>
struct Word16<0x565>
{
	static constexpr uint32_t kRedBlue = 0xF81Fu;
	static constexpr uint32_t kGreen = 0x07E0u;

	// The top bits of each channel of 0x??RRGGBB, without rounding.
	static uint32_t Pack(uint32_t theColour)
	{
		return ((theColour >> 8) & 0xF800u) | ((theColour >> 5) & 0x07E0u) | ((theColour >> 3) & 0x001Fu);
	}
	// Pack of the colour with each channel scaled by theWeight (0..255) >> 8; red and blue in one
	// product.
	static uint32_t PackScaled(uint32_t theColour, uint32_t theWeight)
	{
		const uint32_t aRedBlue = (((theColour & 0x00FF00FFu) * theWeight) >> 8) & 0x00FF00FFu;
		const uint32_t aGreen = (theColour & 0x0000FF00u) * theWeight;
		return ((aRedBlue >> 8) & 0xF800u) | ((aGreen >> 13) & 0x07E0u) | ((aRedBlue >> 3) & 0x001Fu);
	}
};

template <>
struct Word16<0x555>
{
	static constexpr uint32_t kRedBlue = 0x7C1Fu;
	static constexpr uint32_t kGreen = 0x03E0u;

	static uint32_t Pack(uint32_t theColour)
	{
		return ((theColour >> 9) & 0x7C00u) | ((theColour >> 6) & 0x03E0u) | ((theColour >> 3) & 0x001Fu);
	}
	static uint32_t PackScaled(uint32_t theColour, uint32_t theWeight)
	{
		const uint32_t aRedBlue = (((theColour & 0x00FF00FFu) * theWeight) >> 8) & 0x00FF00FFu;
		const uint32_t aGreen = (theColour & 0x0000FF00u) * theWeight;
		return ((aRedBlue >> 9) & 0x7C00u) | ((aGreen >> 14) & 0x03E0u) | ((aRedBlue >> 3) & 0x001Fu);
	}
};

// theDest with each field times theWeight (0..31) >> 5, red and blue in one product.
template <int Format>
inline uint32_t Fade16(uint32_t theDest, uint32_t theWeight)
{
	using W = Word16<Format>;
	return ((((theDest & W::kRedBlue) * theWeight) >> 5) & W::kRedBlue) |
		((((theDest & W::kGreen) * theWeight) >> 5) & W::kGreen);
}

// The destination weight that goes with a source weight of 0..255.
inline uint32_t DestWeight16(uint32_t theSourceWeight) { return (255u - theSourceWeight) >> 3; }

// Each channel of theColour (0x??RRGGBB) times its factor >> 8, in place and kept to its byte.
// NOTE: factors may exceed 255 (an interpolant stepped below 0 reads as 65535); the products
// then wrap in 32 bits, which keeps the same low byte as the per-channel product.
inline uint32_t Tint16(uint32_t theColour, uint32_t theRed, uint32_t theGreen, uint32_t theBlue)
{
	return ((((theColour & 0xFF0000u) * theRed) >> 8) & 0xFF0000u) |
		((((theColour & 0x00FF00u) * theGreen) >> 8) & 0x00FF00u) | ((((theColour & 0x0000FFu) * theBlue) >> 8) & 0xFFu);
}

// The four factors a pixel is tinted by.
struct Factors16
{
	uint32_t mA;
	uint32_t mR;
	uint32_t mG;
	uint32_t mB;
};

// The global colour; the whole part of each vertex-colour interpolant; or, with both, the top
// byte of the global channel times the interpolant of the pre-scaled vertex colours.
template <bool Mod, bool Glob>
inline Factors16 PixelFactors16(const uint32_t* theAttr, const Factors16& theGlobal)
{
	if constexpr (Mod && Glob)
		return {(theGlobal.mA * theAttr[kAttrA]) >> 24, (theGlobal.mR * theAttr[kAttrR]) >> 24,
			(theGlobal.mG * theAttr[kAttrG]) >> 24, (theGlobal.mB * theAttr[kAttrB]) >> 24};
	else if constexpr (Mod)
		return {theAttr[kAttrA] >> 16, theAttr[kAttrR] >> 16, theAttr[kAttrG] >> 16, theAttr[kAttrB] >> 16};
	else
		return theGlobal;
}

// The nearest texel, or 0 when its index lies outside the texture.
inline uint32_t NearestTexel16(const uint32_t* theAttr, const SWTextureInfo& theTexture, bool& theInside)
{
	const uint32_t anIndex = TexelIndex(theAttr[kAttrU], theAttr[kAttrV], theTexture);
	theInside = TexelInside(anIndex, theTexture);
	return theInside ? theTexture.mBits[anIndex] : 0u;
}

// No tint and no texture alpha: the converted texel overwrites the pixel.
template <int Format, bool Blend>
inline void CopyPixel16(uint16_t& theDest, const uint32_t* theAttr, const SWTextureInfo& theTexture)
{
	uint32_t aTexel;
	if constexpr (Blend)
		aTexel = BilinearTexel(theAttr[kAttrU], theAttr[kAttrV], theTexture);
	else
	{
		bool anInside;
		aTexel = NearestTexel16(theAttr, theTexture, anInside);
	}
	theDest = uint16_t(Word16<Format>::Pack(aTexel));
}

// Tinted, without texture alpha: the factor alpha writes the tinted texel (above 0xEFFF once
// times 255) or fades the destination and adds the tint scaled by the weight. Nearest scales
// only when blending; bilinear scales by the factor alpha in both forms. Every pixel is written.
template <int Format, bool Blend>
inline void TintPixel16(uint16_t& theDest, const uint32_t* theAttr, const SWTextureInfo& theTexture,
	const Factors16& theFactors)
{
	using W = Word16<Format>;
	const bool anOpaque = theFactors.mA * 255u > 0xEFFFu;
	const uint32_t aWeight = (theFactors.mA * 255u) >> 8;
	if constexpr (Blend)
	{
		const uint32_t aFiltered = BilinearTexel(theAttr[kAttrU], theAttr[kAttrV], theTexture);
		const uint32_t aTint = Tint16(aFiltered, theFactors.mR, theFactors.mG, theFactors.mB);
		const uint32_t aSource = W::Pack(Tint16(aTint, theFactors.mA, theFactors.mA, theFactors.mA));
		theDest = uint16_t(anOpaque ? aSource : Fade16<Format>(theDest, DestWeight16(aWeight)) + aSource);
	}
	else
	{
		bool anInside;
		const uint32_t aTint =
			Tint16(NearestTexel16(theAttr, theTexture, anInside), theFactors.mR, theFactors.mG, theFactors.mB);
		if (anOpaque)
			theDest = uint16_t(W::Pack(aTint));
		else
			theDest = uint16_t(Fade16<Format>(theDest, DestWeight16(aWeight)) + W::PackScaled(aTint, aWeight));
	}
}

// The texel or filtered texel of a texture-alpha pixel; false when the pixel is skipped: its
// index lies outside the texture (nearest) or its alpha is 8 or less.
template <bool Blend>
inline bool AlphaTexel16(const uint32_t* theAttr, const SWTextureInfo& theTexture, uint32_t& theTexel)
{
	if constexpr (Blend)
		theTexel = BilinearTexel(theAttr[kAttrU], theAttr[kAttrV], theTexture);
	else
	{
		bool anInside;
		theTexel = NearestTexel16(theAttr, theTexture, anInside);
		if (!anInside)
			return false;
	}
	return theTexel > 0x08FFFFFFu;
}

// Texture alpha alone: opaque from 240, blended 9..239 with the colour premultiplied (nearest
// here, bilinear by the filter).
template <int Format, bool Blend>
inline void AlphaPixel16(uint16_t& theDest, const uint32_t* theAttr, const SWTextureInfo& theTexture)
{
	using W = Word16<Format>;
	uint32_t aTexel;
	if (!AlphaTexel16<Blend>(theAttr, theTexture, aTexel))
		return;
	const uint32_t anAlpha = aTexel >> 24;
	if (anAlpha > 239u)
		theDest = uint16_t(W::Pack(aTexel));
	else
		theDest = uint16_t(Fade16<Format>(theDest, DestWeight16(anAlpha)) +
			(Blend ? W::Pack(aTexel) : W::PackScaled(aTexel, anAlpha)));
}

// Texture alpha with a tint: the skip test on the texture alpha alone, the opaque test on the
// texture alpha times the factor alpha (above 0xEFFF), the weight its top byte. Bilinear also
// scales the tint by the factor alpha.
template <int Format, bool Blend>
inline void AlphaTintPixel16(uint16_t& theDest, const uint32_t* theAttr, const SWTextureInfo& theTexture,
	const Factors16& theFactors)
{
	using W = Word16<Format>;
	uint32_t aTexel;
	if (!AlphaTexel16<Blend>(theAttr, theTexture, aTexel))
		return;
	const uint32_t aProduct = (aTexel >> 24) * theFactors.mA;
	uint32_t aTint = Tint16(aTexel, theFactors.mR, theFactors.mG, theFactors.mB);
	if constexpr (Blend)
		aTint = Tint16(aTint, theFactors.mA, theFactors.mA, theFactors.mA);
	if (aProduct > 0xEFFFu)
	{
		theDest = uint16_t(W::Pack(aTint));
		return;
	}
	const uint32_t aWeight = aProduct >> 8;
	theDest = uint16_t(Fade16<Format>(theDest, DestWeight16(aWeight)) +
		(Blend ? W::Pack(aTint) : W::PackScaled(aTint, aWeight)));
}

template <int Format, bool TAlpha, bool Mod, bool Glob, bool Blend>
inline void Pixel16(uint16_t& theDest, const uint32_t* theAttr, const SWTextureInfo& theTexture,
	const Factors16& theGlobal)
{
	if constexpr (!Mod && !Glob)
	{
		if constexpr (TAlpha)
			AlphaPixel16<Format, Blend>(theDest, theAttr, theTexture);
		else
			CopyPixel16<Format, Blend>(theDest, theAttr, theTexture);
	}
	else
	{
		const Factors16 aFactors = PixelFactors16<Mod, Glob>(theAttr, theGlobal);
		if constexpr (TAlpha)
			AlphaTintPixel16<Format, Blend>(theDest, theAttr, theTexture, aFactors);
		else
			TintPixel16<Format, Blend>(theDest, theAttr, theTexture, aFactors);
	}
}

// One vertex colour channel (8.16) times its global channel, >> 8: 8.16 again.
inline int32_t ScaleChannel16(int32_t theChannel, uint32_t theGlobal)
{
	return int32_t((uint32_t(theChannel) * theGlobal) >> 8);
}

// The whole 16-bit member body after its gate. With vertex and global colour the vertex colours
// are scaled by the global colour first, on copies: the caller's records stay as they were.
template <int Format, bool TAlpha, bool Mod, bool Glob, bool Blend>
void Draw16(const SWVertex* theVertices, void* theBits, unsigned thePitch, const SWTextureInfo& theTexture,
	const SWDiffuse& theGlobalDiffuse)
{
	static_assert(Format == 0x565 || Format == 0x555, "16-bit destination formats only");
	Factors16 aGlobal {};
	if constexpr (Glob)
		aGlobal = {uint32_t(theGlobalDiffuse.mA), uint32_t(theGlobalDiffuse.mR), uint32_t(theGlobalDiffuse.mG),
			uint32_t(theGlobalDiffuse.mB)};
	auto aStep = [&theTexture, &aGlobal](uint16_t& theDest, const uint32_t* theAttr)
	{ Pixel16<Format, TAlpha, Mod, Glob, Blend>(theDest, theAttr, theTexture, aGlobal); };

	if constexpr (Mod && Glob)
	{
		SWVertex aScaled[3] = {theVertices[0], theVertices[1], theVertices[2]};
		for (SWVertex& aVertex : aScaled)
		{
			aVertex.mA = ScaleChannel16(aVertex.mA, aGlobal.mA);
			aVertex.mR = ScaleChannel16(aVertex.mR, aGlobal.mR);
			aVertex.mG = ScaleChannel16(aVertex.mG, aGlobal.mG);
			aVertex.mB = ScaleChannel16(aVertex.mB, aGlobal.mB);
		}
		ScanTriangle<uint16_t, Mod>(aScaled, theBits, thePitch, aStep);
	}
	else
		ScanTriangle<uint16_t, Mod>(theVertices, theBits, thePitch, aStep);
}

} // namespace TarvSWTri
