// The plain reference rasterizer of the tests: each row's edge values and each pixel's texture
// position and colour are computed from their start and step in closed form (start + k x step,
// modulo 2^32), the flags are looked at for every pixel, and the filter and the blend are
// worked out channel by channel.
#include "tests/effects/raster/SWTriReference.h"

#include <algorithm>
#include <cstring>

namespace TarvonTest
{

using Vorla::SWHelper::SWDiffuse;
using Vorla::SWHelper::SWTextureInfo;
using Vorla::SWHelper::SWVertex;

namespace
{

// Draws a triangle in two layers. RefScanTri turns three vertices into rows, spans and
// interpolated values and calls a step for each covered pixel; RefPixel, the step that RefDrawTri
// passes in, fetches a texel, tests its alpha, tints it and stores or blends it. Positions and
// interpolated values are 16.16 fixed point, and row and pixel sums wrap at 32 bits. No state is
// kept between calls apart from the destination itself.
__extension__ typedef __int128 Int128;

constexpr int64_t kTwoTo48 = int64_t(1) << 48;

// The low 32 bits of a value, as the running sums keep them.
uint32_t Low32(int64_t theValue) { return uint32_t(uint64_t(theValue)); }
int32_t AsSigned(uint32_t theValue) { return int32_t(theValue); }

int32_t FixedCeil(int32_t theValue) { return AsSigned((uint32_t(theValue) + 65535u) & ~65535u); }
int32_t PixelCeil(int32_t theValue) { return FixedCeil(theValue) / 65536; }
// The 32-bit difference, wrapped.
int32_t Sub(int32_t theA, int32_t theB) { return AsSigned(uint32_t(theA) - uint32_t(theB)); }

// The quotient of two 16.16 values, again in 16.16: 10.0 over 4.0 is 655360 * 2^30 >> 32 = 163840,
// or 2.5. The reciprocal is cut to an integer before the multiplication, so a plain division could
// differ in the low bits. The divisor must not be 0; the callers return or skip first.
int64_t Slope(int64_t theDiff, int32_t theDivisor)
{
	const Int128 aProduct = Int128(theDiff) * Int128(kTwoTo48 / theDivisor);
	return int64_t(aProduct >> 32);
}
int64_t Times(int64_t theSlope, int32_t theDistance) { return int64_t((Int128(theSlope) * theDistance) >> 16); }

// The six interpolated values of a vertex: a, r, g, b, u, v.
void Attributes(const SWVertex& theVertex, int32_t (&theOut)[6])
{
	const int32_t aValues[6] = {theVertex.mA, theVertex.mR, theVertex.mG, theVertex.mB, theVertex.mU, theVertex.mV};
	std::memcpy(theOut, aValues, sizeof(aValues));
}

uint32_t LoadPixel(const uint8_t* thePixel)
{
	uint32_t aValue;
	std::memcpy(&aValue, thePixel, 4);
	return aValue;
}

void StorePixel(uint8_t* thePixel, uint32_t theValue) { std::memcpy(thePixel, &theValue, 4); }

uint32_t ChannelOf(uint32_t thePixel, int theChannel) { return (thePixel >> (16 - 8 * theChannel)) & 0xFFu; }

// The over blend, one channel at a time; a zero divisor leaves the pixel.
void Over(uint8_t* thePixel, uint32_t theSourceAlpha, const uint32_t (&theSource)[3])
{
	const uint32_t aDest = LoadPixel(thePixel);
	const uint32_t aDestAlpha = aDest >> 24;
	const uint32_t k = 256 - theSourceAlpha;
	// The share, out of 256, that neither source nor destination covers. Over an empty pixel
	// (alpha 0), source alpha 128 leaves 128 uncovered: the alpha written is 127, and dividing by
	// 128 turns a weighted source colour of 64 back into 128.
	const uint32_t anUncovered = ((256 - aDestAlpha) * k) >> 8;
	// Both alphas are 0 here, and the division below would be by 256 - 256.
	if (anUncovered == 256)
		return;
	uint32_t anOut = (255 - anUncovered) << 24;
	for (int c = 0; c < 3; c++)
	{
		const uint32_t aFaded = (ChannelOf(aDest, c) * aDestAlpha) >> 8;
		const uint32_t aValue = std::min<uint32_t>((aFaded * k + theSource[c] * 256) / (256 - anUncovered), 255);
		anOut |= aValue << (16 - 8 * c);
	}
	StorePixel(thePixel, anOut);
}

void RefPixel(int theFlags, uint8_t* thePixel, const uint32_t (&theAttr)[6], const SWTextureInfo& theTexture,
	const SWDiffuse& theDiffuse)
{
	const bool aTAlpha = (theFlags & REF_TALPHA) != 0;
	const bool aBlend = (theFlags & REF_BLEND) != 0;
	uint32_t anAlpha = 0;
	uint32_t aTexel[3] = {0, 0, 0};
	if (aBlend)
	{
		const RefFiltered aFiltered = RefFilter(theAttr[4], theAttr[5], theTexture);
		anAlpha = aFiltered.mAlpha;
		std::copy(aFiltered.mChannel, aFiltered.mChannel + 3, aTexel);
	}
	else
	{
		// The range test is on the linear index, so a column past the pitch reads from a later
		// row. Outside the texture the colour stays black, or the pixel is skipped with texture
		// alpha.
		const uint32_t anIndex = (theAttr[4] >> 16) + uint32_t(theTexture.mPitch) * (theAttr[5] >> 16);
		if (anIndex < uint32_t(theTexture.mTexelCount))
		{
			const uint32_t aValue = theTexture.mBits[anIndex];
			anAlpha = aValue >> 24;
			for (int c = 0; c < 3; c++)
				aTexel[c] = ChannelOf(aValue, c);
		}
		else if (aTAlpha)
			return;
	}
	if (!aTAlpha)
		anAlpha = 255;
	else if (anAlpha <= 8)
		return;

	// The tint colour: a, r, g, b.
	uint32_t aColour[4] = {0, 0, 0, 0};
	const int32_t aGlobal[4] = {theDiffuse.mA, theDiffuse.mR, theDiffuse.mG, theDiffuse.mB};
	for (int c = 0; c < 4; c++)
	{
		// With both flags the product is shifted once, which keeps the fraction of the vertex
		// colour: global 128 and vertex 200.0 give 100. At 255 times 255.0 it still fits 32 bits.
		switch (theFlags & (REF_MOD | REF_GLOB))
		{
		case REF_GLOB:
			aColour[c] = uint32_t(aGlobal[c]);
			break;
		case REF_MOD:
			aColour[c] = theAttr[c] >> 16;
			break;
		case REF_MOD | REF_GLOB:
			aColour[c] = (uint32_t(aGlobal[c]) * theAttr[c]) >> 24;
			break;
		default:
			break;
		}
	}

	const bool aTinted = (theFlags & (REF_MOD | REF_GLOB)) != 0;
	bool anOpaque;
	uint32_t aSourceAlpha;
	uint32_t aSource[3];
	if (!aTinted)
	{
		anOpaque = anAlpha >= 240;
		aSourceAlpha = anAlpha;
		for (int c = 0; c < 3; c++)
			aSource[c] = anOpaque || aBlend ? aTexel[c] : (aTexel[c] * anAlpha) >> 8;
	}
	else
	{
		// The same limit as 240 in the untinted case, on the product before its shift: 255 * 241 =
		// 61455 is opaque, 255 * 240 = 61200 is not.
		anOpaque = anAlpha * aColour[0] > 0xEFFF;
		aSourceAlpha = (anAlpha * aColour[0]) >> 8;
		for (int c = 0; c < 3; c++)
		{
			const uint32_t aModulated = ((aTexel[c] * aColour[c + 1]) >> 8) & 0xFF;
			// The filter has already weighted the colour by texel alpha, so only the tint's alpha
			// is applied, for opaque pixels too.
			if (aBlend)
				aSource[c] = ((aModulated * aColour[0]) >> 8) & 0xFF;
			else
				aSource[c] = anOpaque ? aModulated : (aModulated * aSourceAlpha) >> 8;
		}
	}

	if (anOpaque)
		StorePixel(thePixel, 0xFF000000u | (aSource[0] << 16) | (aSource[1] << 8) | aSource[2]);
	else
		Over(thePixel, aSourceAlpha, aSource);
}

} // namespace

RefFiltered RefFilter(uint32_t theU, uint32_t theV, const SWTextureInfo& theTexture)
{
	// Half a texel is taken off so that a position at a texel's centre, such as 1.5, falls on that
	// texel alone (1.0).
	const int64_t aSu = int32_t(theU - 0x8000u);
	const int64_t aSv = int32_t(theV - 0x8000u);
	// Floors of the sample point, for either sign.
	const int64_t aColumn = aSu >= 0 ? aSu / 65536 : -((-aSu + 65535) / 65536);
	const int64_t aRow = aSv >= 0 ? aSv / 65536 : -((-aSv + 65535) / 65536);
	// The lowest bit keeps both fractions from being 0. With two zeros the first weight would be
	// 65536 * 65536, which wraps to 0 in 32 bits and loses the texel; now it is at most 65535 *
	// 65535 >> 16 = 65534.
	const uint32_t aFu = uint32_t(aSu & 0xFFFF) | 1u;
	const uint32_t aFv = uint32_t(aSv & 0xFFFF) | 1u;

	RefFiltered aResult {0, {0, 0, 0}};
	uint32_t aSums[3] = {0, 0, 0};
	for (int dy = 0; dy < 2; dy++)
	{
		for (int dx = 0; dx < 2; dx++)
		{
			const uint32_t aWeight = ((dx ? aFu : 65536 - aFu) * (dy ? aFv : 65536 - aFv)) >> 16;
			// Negative columns and rows wrap: column -1 of row 0 becomes a huge index and is
			// skipped, while column -1 of row 1 is the last texel of row 0. Skipped samples add
			// nothing, so alpha fades there.
			const uint32_t anIndex =
				uint32_t(uint64_t(aColumn + dx)) + uint32_t(theTexture.mPitch) * uint32_t(uint64_t(aRow + dy));
			if (anIndex >= uint32_t(theTexture.mTexelCount))
				continue;
			const uint32_t aTexel = theTexture.mBits[anIndex];
			const uint32_t aScaled = (aWeight * (aTexel >> 24)) >> 16;
			aResult.mAlpha += aScaled;
			for (int c = 0; c < 3; c++)
				aSums[c] += ChannelOf(aTexel, c) * aScaled;
		}
	}
	for (int c = 0; c < 3; c++)
		aResult.mChannel[c] = aSums[c] >> 8;
	return aResult;
}

void RefDrawTri(int theFlags, uint8_t theAdditive, const SWVertex* theVertices, void* theBits, unsigned thePitch,
	const SWTextureInfo& theTexture, const SWDiffuse& theDiffuse)
{
	if (theAdditive != 0)
		return;
	RefScanTri((theFlags & REF_MOD) != 0, theVertices, theBits, thePitch, 4,
		[&](uint8_t* thePixel, const uint32_t(&theAttr)[6])
		{ RefPixel(theFlags, thePixel, theAttr, theTexture, theDiffuse); });
}

void RefScanTri(bool theMod, const SWVertex* theVertices, void* theBits, unsigned thePitch, unsigned thePixelBytes,
	const RefPixelStep& theStep)
{
	// The sort is stable, so vertices at equal height keep the caller's order, which decides which
	// one the values start from.
	int anOrder[3] = {0, 1, 2};
	std::stable_sort(anOrder, anOrder + 3,
		[theVertices](int a, int b) { return theVertices[a].mY < theVertices[b].mY; });
	const SWVertex& aTop = theVertices[anOrder[0]];
	const SWVertex& aMid = theVertices[anOrder[1]];
	const SWVertex& aBot = theVertices[anOrder[2]];

	const int32_t aFirstRow = PixelCeil(aTop.mY);
	const int32_t aMidRow = PixelCeil(aMid.mY);
	const int32_t anEndRow = PixelCeil(aBot.mY);
	// The end row is not drawn: heights 0 to 8 cover rows 0 to 7. Past this test the height cannot
	// be 0.
	if (aFirstRow == anEndRow)
		return;

	const int32_t aHeight = Sub(aBot.mY, aTop.mY);
	const int64_t aLongSlopeX = Slope(Sub(aBot.mX, aTop.mX), aHeight);
	const int32_t aDy = Sub(aMid.mY, aTop.mY);
	// Where the long edge, from top to bottom vertex, stands at the middle vertex's height. If
	// that vertex lies on it, the triangle has no width to divide by.
	const int32_t aSplitX = AsSigned(uint32_t(aTop.mX) + Low32(Times(aLongSlopeX, aDy)));
	if (aMid.mX == aSplitX)
		return;
	const bool aLongOnLeft = aMid.mX > aSplitX;

	int32_t aTopAttr[6], aMidAttr[6], aBotAttr[6];
	Attributes(aTop, aTopAttr);
	Attributes(aMid, aMidAttr);
	Attributes(aBot, aBotAttr);
	const int aFirstAttr = theMod ? 0 : 4;
	const int32_t aTopPre = Sub(FixedCeil(aTop.mY), aTop.mY);
	int64_t aLongSlope[6] = {}, aSpanSlope[6] = {};
	uint32_t aLongStart[6] = {};
	for (int i = aFirstAttr; i < 6; i++)
	{
		aLongSlope[i] = Slope(Sub(aBotAttr[i], aTopAttr[i]), aHeight);
		const int64_t aAtSplit = int64_t(aTopAttr[i]) + Times(aLongSlope[i], aDy);
		// The change per pixel to the right, the same on every row. When the middle vertex is left
		// of the split, difference and divisor both change sign, so the direction holds.
		aSpanSlope[i] = Slope(int64_t(aMidAttr[i]) - aAtSplit, Sub(aMid.mX, aSplitX));
		aLongStart[i] = uint32_t(aTopAttr[i]) + Low32(Times(aLongSlope[i], aTopPre));
	}
	const uint32_t aLongStartX = uint32_t(aTop.mX) + Low32(Times(aLongSlopeX, aTopPre));

	int64_t anUpperSlope = 0, aLowerSlope = 0;
	uint32_t anUpperStart = 0, aLowerStart = 0;
	// A half that crosses no row is skipped, since its height may be 0 and its slope is not used.
	if (aMidRow != aFirstRow)
	{
		anUpperSlope = Slope(Sub(aMid.mX, aTop.mX), Sub(aMid.mY, aTop.mY));
		anUpperStart = uint32_t(aTop.mX) + Low32(Times(anUpperSlope, aTopPre));
	}
	if (anEndRow != aMidRow)
	{
		aLowerSlope = Slope(Sub(aBot.mX, aMid.mX), Sub(aBot.mY, aMid.mY));
		aLowerStart = uint32_t(aMid.mX) + Low32(Times(aLowerSlope, Sub(FixedCeil(aMid.mY), aMid.mY)));
	}

	const size_t aRowBytes = size_t(thePitch / thePixelBytes) * thePixelBytes;
	uint8_t* const aBytes = static_cast<uint8_t*>(theBits);
	for (int32_t aRow = aFirstRow; aRow < anEndRow; aRow++)
	{
		const uint32_t k = uint32_t(aRow - aFirstRow);
		const uint32_t aLongX = aLongStartX + k * Low32(aLongSlopeX);
		const uint32_t aShortX = aRow < aMidRow ? anUpperStart + k * Low32(anUpperSlope)
												: aLowerStart + uint32_t(aRow - aMidRow) * Low32(aLowerSlope);
		const int32_t aLeft = AsSigned(aLongOnLeft ? aLongX : aShortX);
		const int32_t aRight = AsSigned(aLongOnLeft ? aShortX : aLongX);
		// The right end is excluded: a span from 1.25 to 4.0 covers columns 2 and 3. A count of 0
		// or less draws nothing.
		const int32_t aCount = Sub(FixedCeil(aRight), FixedCeil(aLeft)) >> 16;
		// Values start on the long edge whichever side it is on, so this distance is negative when
		// the first pixel lies left of it.
		const int32_t aSpanPre = Sub(FixedCeil(aLeft), AsSigned(aLongX));
		for (int32_t j = 0; j < aCount; j++)
		{
			uint32_t anAttr[6] = {};
			for (int i = aFirstAttr; i < 6; i++)
				anAttr[i] = aLongStart[i] + k * Low32(aLongSlope[i]) + Low32(Times(aSpanSlope[i], aSpanPre)) +
					uint32_t(j) * Low32(aSpanSlope[i]);
			const int32_t aColumn = (FixedCeil(aLeft) >> 16) + j;
			theStep(aBytes + size_t(aRow) * aRowBytes + size_t(aColumn) * thePixelBytes, anAttr);
		}
	}
}

} // namespace TarvonTest
