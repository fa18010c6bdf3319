// The plain reference rasterizer for 16-bit destinations: the frame walks rows and pixels with
// every value computed from its start and step in closed form (start + k x step, modulo 2^32),
// and each pixel is worked out by its group's rule one channel at a time, the fade and the sum
// one field at a time.
#include "tests/effects/raster/SWTriReference16.h"

#include <utility>

namespace TarvonTest
{

using Vorla::SWHelper::SWDiffuse;
using Vorla::SWHelper::SWTextureInfo;
using Vorla::SWHelper::SWVertex;

namespace
{

// Step and Over16 multiply values whose product can pass 64 bits: a difference near 2^31 times a
// reciprocal of up to 2^48 needs about 79 bits.
__extension__ typedef __int128 Int128;

// Keeps a step modulo 2^32, so a negative step becomes its two's complement and k x step can wrap
// in unsigned arithmetic without signed overflow.
uint32_t Low32(int64_t theValue) { return uint32_t(uint64_t(theValue)); }
int32_t Signed(uint32_t theValue) { return int32_t(theValue); }
int32_t Minus(int32_t theA, int32_t theB) { return Signed(uint32_t(theA) - uint32_t(theB)); }
// Rounds a 16.16 value up to a whole number but leaves it in 16.16: 0x18000 (1.5) becomes 0x20000,
// and 0x10000 stays.
int32_t CeilFixed(int32_t theValue) { return Signed((uint32_t(theValue) + 0xFFFFu) & 0xFFFF0000u); }
// The same rounding as CeilFixed, returned as a plain integer: 1.5 gives 2, -1.5 gives -1.
int32_t CeilWhole(int32_t theValue)
{
	const int64_t aSum = int64_t(theValue) + 0xFFFF;
	// The 32-bit sum, then an arithmetic shift (a floor division by 65536).
	const int64_t aWrapped = int64_t(Signed(uint32_t(uint64_t(aSum))));
	return int32_t(aWrapped >= 0 ? aWrapped / 65536 : -((-aWrapped + 65535) / 65536));
}

// (difference x (2^48 / divisor)) >> 32, the product exact.
int64_t Step(int64_t theDiff, int32_t theDivisor)
{
	// The divisor must not be 0; RefDrawTri16 returns early or guards each call to ensure it. The
	// reciprocal is truncated before the multiply, so dividing the product directly could differ
	// in the last bits. For 3.0 over 2.0: 2^48 / 0x20000 = 2^31, times 0x30000, >> 32 = 0x18000
	// (1.5).
	const int64_t aRecip = (int64_t(1) << 48) / theDivisor;
	return int64_t((Int128(theDiff) * aRecip) >> 32);
}
int64_t Over16(int64_t theStep, int32_t theDistance) { return int64_t((Int128(theStep) * theDistance) >> 16); }

struct Colour
{
	uint32_t mR;
	uint32_t mG;
	uint32_t mB;
};

Colour ChannelsOf(uint32_t theWord) { return {(theWord >> 16) & 0xFF, (theWord >> 8) & 0xFF, theWord & 0xFF}; }

// Each channel times its factor >> 8, kept to one byte.
Colour Tint(const Colour& theColour, uint32_t theRed, uint32_t theGreen, uint32_t theBlue)
{
	// A factor of 255 is not neutral: 255 x 255 >> 8 = 254. The mask matters for factors above
	// 255, which an attribute just below 0 yields (whole part 65535): 0x20 x 65535 >> 8 = 0x1FFF,
	// kept as 0xFF.
	return {((theColour.mR * theRed) >> 8) & 0xFF, ((theColour.mG * theGreen) >> 8) & 0xFF,
		((theColour.mB * theBlue) >> 8) & 0xFF};
}
Colour Scale(const Colour& theColour, uint32_t theFactor) { return Tint(theColour, theFactor, theFactor, theFactor); }

// The fields are added, not or-ed, so a field sum beyond its width carries into the next field:
// blue 32 comes out as green 1.
uint32_t Join(int theFormat, const RefFields& theFields)
{
	if (theFormat == 0x565)
		return (theFields.mRed << 11) + (theFields.mGreen << 5) + theFields.mBlue;
	return (theFields.mRed << 10) + (theFields.mGreen << 5) + theFields.mBlue;
}

RefFields PackFields(int theFormat, const Colour& theColour)
{
	return {theColour.mR >> 3, theFormat == 0x565 ? theColour.mG >> 2 : theColour.mG >> 3, theColour.mB >> 3};
}

uint32_t Pack(int theFormat, const Colour& theColour) { return Join(theFormat, PackFields(theFormat, theColour)); }

// The destination faded by theWeight / 32 field by field, plus the packed source; the sum is
// stored as 16 bits.
uint16_t FadeAdd(int theFormat, uint32_t theDest, uint32_t theWeight, const Colour& theSource)
{
	// The weights passed in stay at 31 or less, so even the strongest keeps a little less than the
	// destination: 31 x 31 >> 5 = 30.
	const RefFields aDest = RefSplit16(theFormat, theDest);
	const RefFields aSource = PackFields(theFormat, theSource);
	const RefFields aSum = {((aDest.mRed * theWeight) >> 5) + aSource.mRed,
		((aDest.mGreen * theWeight) >> 5) + aSource.mGreen, ((aDest.mBlue * theWeight) >> 5) + aSource.mBlue};
	return uint16_t(Join(theFormat, aSum));
}

struct Fetched
{
	bool mInside; // nearest: the index is below the texel count
	uint32_t mAlpha;
	Colour mColour;
};

Fetched Fetch(bool theBilinear, uint32_t theU, uint32_t theV, const SWTextureInfo& theTexture)
{
	if (theBilinear)
	{
		// Corners outside the texture add nothing to the filter, so a bilinear sample counts as
		// inside; a position wholly outside shows as alpha 0 instead.
		const uint32_t aFiltered = RefFilter16(theU, theV, theTexture);
		return {true, aFiltered >> 24, ChannelsOf(aFiltered)};
	}
	// Only the final index is checked, not u and v separately: in a 4-wide texture u = 4.5, v =
	// 0.5 gives index 4, the first texel of the second row.
	const uint32_t anIndex = (theU >> 16) + uint32_t(theTexture.mPitch) * (theV >> 16);
	if (anIndex >= uint32_t(theTexture.mTexelCount))
		return {false, 0, {0, 0, 0}};
	const uint32_t aTexel = theTexture.mBits[anIndex];
	return {true, aTexel >> 24, ChannelsOf(aTexel)};
}

// The factors (a, r, g, b) of the tinted groups at one pixel.
void Factors(int theFlags, const uint32_t (&theAttr)[6], const SWDiffuse& theDiffuse, uint32_t (&theOut)[4])
{
	const uint32_t aGlobal[4] = {uint32_t(theDiffuse.mA), uint32_t(theDiffuse.mR), uint32_t(theDiffuse.mG),
		uint32_t(theDiffuse.mB)};
	for (int c = 0; c < 4; c++)
	{
		// With both flags the attributes already carry the global colour from Values, and it is
		// applied again here: vertex 255 with global 255 ends as factor 253.
		if ((theFlags & REF_MOD) && (theFlags & REF_GLOB))
			theOut[c] = (aGlobal[c] * theAttr[c]) >> 24;
		else if (theFlags & REF_MOD)
			theOut[c] = theAttr[c] >> 16;
		else
			theOut[c] = aGlobal[c];
	}
}

// The groups without texture alpha: every pixel is written.
uint16_t FillPixel(int theFormat, int theFlags, uint16_t theDest, const Fetched& theTexel,
	const uint32_t (&theFactor)[4])
{
	const bool aBilinear = (theFlags & REF_BLEND) != 0;
	// Untinted pixels ignore both the destination and mInside, so a nearest index outside the
	// texture is stored as black.
	if ((theFlags & (REF_MOD | REF_GLOB)) == 0)
		return uint16_t(Pack(theFormat, theTexel.mColour));
	const uint32_t fa = theFactor[0];
	const Colour aTint = Tint(theTexel.mColour, theFactor[1], theFactor[2], theFactor[3]);
	// The threshold falls between 240 (61200) and 241 (61455). Below it e is at most 239, so 255 -
	// e cannot go negative.
	const bool anOpaque = fa * 255 > 0xEFFF;
	const uint32_t e = (fa * 255) >> 8;
	if (aBilinear)
	{
		// Bilinear scales by fa even when opaque, while nearest leaves the opaque tint alone and
		// scales a mixed one by e.
		const Colour aScaled = Scale(aTint, fa);
		return anOpaque ? uint16_t(Pack(theFormat, aScaled)) : FadeAdd(theFormat, theDest, (255 - e) >> 3, aScaled);
	}
	if (anOpaque)
		return uint16_t(Pack(theFormat, aTint));
	const Colour aSource = {(aTint.mR * e) >> 8, (aTint.mG * e) >> 8, (aTint.mB * e) >> 8};
	return FadeAdd(theFormat, theDest, (255 - e) >> 3, aSource);
}

// The texture-alpha groups: skipped, blended or opaque.
uint16_t AlphaPixel(int theFormat, int theFlags, uint16_t theDest, const Fetched& theTexel,
	const uint32_t (&theFactor)[4])
{
	const bool aBilinear = (theFlags & REF_BLEND) != 0;
	if (!theTexel.mInside || theTexel.mAlpha <= 8)
		return theDest;
	if ((theFlags & (REF_MOD | REF_GLOB)) == 0)
	{
		const uint32_t a = theTexel.mAlpha;
		if (a >= 240)
			return uint16_t(Pack(theFormat, theTexel.mColour));
		// RefFilter16 has already weighted bilinear colours by the texel alphas; scaling them
		// again would apply alpha twice.
		const Colour aSource = aBilinear ? theTexel.mColour : Scale(theTexel.mColour, a);
		return FadeAdd(theFormat, theDest, (255 - a) >> 3, aSource);
	}
	const uint32_t fa = theFactor[0];
	// Opacity depends on both alphas: texel 255 needs fa 241, texel 254 needs 242 (254 x 241 =
	// 61214 still mixes). With fa 0 the pixel is still written, as the destination faded by 31 /
	// 32.
	const uint32_t aProduct = theTexel.mAlpha * fa;
	Colour aTint = Tint(theTexel.mColour, theFactor[1], theFactor[2], theFactor[3]);
	if (aBilinear)
		aTint = Scale(aTint, fa);
	if (aProduct > 0xEFFF)
		return uint16_t(Pack(theFormat, aTint));
	const uint32_t w = aProduct >> 8;
	// Nearest colours take w, which holds both alphas; bilinear ones had the texel alpha from the
	// filter and fa just above.
	return FadeAdd(theFormat, theDest, (255 - w) >> 3, aBilinear ? aTint : Scale(aTint, w));
}

uint16_t RefPixel(int theFormat, int theFlags, uint16_t theDest, const uint32_t (&theAttr)[6],
	const SWTextureInfo& theTexture, const SWDiffuse& theDiffuse)
{
	const Fetched aTexel = Fetch((theFlags & REF_BLEND) != 0, theAttr[4], theAttr[5], theTexture);
	uint32_t aFactor[4];
	Factors(theFlags, theAttr, theDiffuse, aFactor);
	if (theFlags & REF_TALPHA)
		return AlphaPixel(theFormat, theFlags, theDest, aTexel, aFactor);
	return FillPixel(theFormat, theFlags, theDest, aTexel, aFactor);
}

// A non-zero additive flag stops the plain 5-5-5 members altogether, and the 5-6-5 ones that have
// neither texture alpha nor a tint. Twins ignore the flag.
bool Draws(int theFormat, int theFlags, bool theTwin, uint8_t theAdditive)
{
	if (theTwin || theAdditive == 0)
		return true;
	return theFormat == 0x565 && (theFlags & (REF_TALPHA | REF_MOD | REF_GLOB)) != 0;
}

// The vertex's six values a, r, g, b, u, v; with vertex and global colour the colours scaled.
void Values(const SWVertex& theVertex, int theFlags, const SWDiffuse& theDiffuse, int32_t (&theOut)[6])
{
	theOut[0] = theVertex.mA;
	theOut[1] = theVertex.mR;
	theOut[2] = theVertex.mG;
	theOut[3] = theVertex.mB;
	theOut[4] = theVertex.mU;
	theOut[5] = theVertex.mV;
	if ((theFlags & REF_MOD) && (theFlags & REF_GLOB))
	{
		const int aGlobal[4] = {theDiffuse.mA, theDiffuse.mR, theDiffuse.mG, theDiffuse.mB};
		// Multiplied unsigned because 255.0 x 255 passes the signed 32-bit range; u and v are left
		// unscaled.
		for (int c = 0; c < 4; c++)
			theOut[c] = Signed((uint32_t(theOut[c]) * uint32_t(aGlobal[c])) >> 8);
	}
}

} // namespace

RefFields RefSplit16(int theFormat, uint32_t theWord)
{
	if (theFormat == 0x565)
		return {(theWord >> 11) & 31, (theWord >> 5) & 63, theWord & 31};
	return {(theWord >> 10) & 31, (theWord >> 5) & 31, theWord & 31};
}

uint32_t RefFilter16(uint32_t theU, uint32_t theV, const SWTextureInfo& theTexture)
{
	// Moves the sample by half a texel so that texel centres land on whole numbers: u = 1.5 gives
	// column 1 with no fraction.
	const int32_t aSu = Signed(theU - 0x8000u);
	const int32_t aSv = Signed(theV - 0x8000u);
	// Floors rather than truncates: u = 0.25 becomes -0.25 and must give column -1, matching the
	// fraction 0.75 taken from the low 16 bits.
	const int64_t aColumn = aSu >= 0 ? aSu / 65536 : -((-int64_t(aSu) + 65535) / 65536);
	const int64_t aRow = aSv >= 0 ? aSv / 65536 : -((-int64_t(aSv) + 65535) / 65536);
	// Setting the lowest bit keeps both fractions above 0. Otherwise a sample at a texel centre
	// would multiply 65536 by 65536, which wraps to 0 in 32 bits and loses the texel.
	const uint32_t aFrac[2] = {(uint32_t(aSu) % 65536) | 1u, (uint32_t(aSv) % 65536) | 1u};
	uint32_t anAlpha = 0, aSum[3] = {0, 0, 0};
	for (int aCorner = 0; aCorner < 4; aCorner++)
	{
		const int dx = aCorner & 1, dy = aCorner >> 1;
		const uint32_t aWeight = ((dx ? aFrac[0] : 65536 - aFrac[0]) * (dy ? aFrac[1] : 65536 - aFrac[1])) / 65536;
		// The index wraps modulo 2^32, so column -1 of row 0 becomes a huge value and is skipped,
		// while column -1 of row 1 reads the last texel of row 0 when the pitch is 4.
		const uint32_t anIndex = uint32_t(uint64_t(aRow + dy) * uint64_t(uint32_t(theTexture.mPitch)) +
			uint64_t(aColumn + dx));
		if (anIndex >= uint32_t(theTexture.mTexelCount))
			continue;
		const uint32_t aTexel = theTexture.mBits[anIndex];
		// Truncation makes white fall short at a centre: weight 65534 gives k = 254, and the
		// channel 255 x 254 >> 8 = 253.
		const uint32_t k = (aWeight * (aTexel >> 24)) / 65536;
		const Colour aChannels = ChannelsOf(aTexel);
		anAlpha += k;
		aSum[0] += aChannels.mR * k;
		aSum[1] += aChannels.mG * k;
		aSum[2] += aChannels.mB * k;
	}
	return (anAlpha << 24) | ((aSum[0] >> 8) << 16) | ((aSum[1] >> 8) << 8) | (aSum[2] >> 8);
}

void RefDrawTri16(int theFormat, int theFlags, bool theTwin, uint8_t theAdditive, const SWVertex* theVertices,
	uint16_t* theBits, unsigned thePitch, const SWTextureInfo& theTexture, const SWDiffuse& theDiffuse,
	Ref16Spans* theSpans, size_t theWords)
{
	// Cleared before any early return, so the caller gets an empty map when nothing is drawn.
	if (theSpans != nullptr)
		theSpans->mInSpan.assign(theWords, false);
	if (!Draws(theFormat, theFlags, theTwin, theAdditive))
		return;

	// Top, middle, bottom: V1 above V0 only when strictly higher; V2 below the bottom unless
	// strictly higher, then below the top unless strictly higher.
	const SWVertex* aTop = &theVertices[0];
	const SWVertex* aBot = &theVertices[1];
	if (theVertices[1].mY < theVertices[0].mY)
		std::swap(aTop, aBot);
	const SWVertex* aMid;
	if (theVertices[2].mY >= aBot->mY)
	{
		aMid = aBot;
		aBot = &theVertices[2];
	}
	else if (theVertices[2].mY >= aTop->mY)
		aMid = &theVertices[2];
	else
	{
		aMid = aTop;
		aTop = &theVertices[2];
	}

	// Rows run from the rounded-up top to just before the rounded-up bottom: y 0.25 to 7.75 covers
	// rows 1 to 7. Differing rows also guarantee that aHeight is not 0.
	const int32_t aFirstRow = CeilWhole(aTop->mY), aMidRow = CeilWhole(aMid->mY), anEndRow = CeilWhole(aBot->mY);
	if (aFirstRow == anEndRow)
		return;
	const int32_t aHeight = Minus(aBot->mY, aTop->mY);
	const int64_t aLongSlope = Step(Minus(aBot->mX, aTop->mX), aHeight);
	const int32_t aDy = Minus(aMid->mY, aTop->mY);
	// The x of the long edge (top to bottom) at the middle vertex's height. If it meets the middle
	// vertex the triangle has no width, and the gradient below would divide by 0.
	const int32_t aMidX = Signed(uint32_t(aTop->mX) + Low32(Over16(aLongSlope, aDy)));
	if (aMidX == aMid->mX)
		return;
	const bool aLongLeft = aMid->mX > aMidX;

	int32_t aTopV[6], aMidV[6], aBotV[6];
	Values(*aTop, theFlags, theDiffuse, aTopV);
	Values(*aMid, theFlags, theDiffuse, aMidV);
	Values(*aBot, theFlags, theDiffuse, aBotV);
	const int32_t aPy = Minus(CeilFixed(aTop->mY), aTop->mY);
	int64_t anEdge[6], aGrad[6];
	uint32_t aStart[6];
	for (int i = 0; i < 6; i++)
	{
		anEdge[i] = Step(Minus(aBotV[i], aTopV[i]), aHeight);
		// The attribute on the long edge level with the middle vertex. Its difference to the
		// middle vertex over the signed width gives the change per pixel to the right, whichever
		// side the middle vertex is on.
		const int64_t aBeside = int64_t(aTopV[i]) + Over16(anEdge[i], aDy);
		aGrad[i] = Step(int64_t(aMidV[i]) - aBeside, Minus(aMid->mX, aMidX));
		aStart[i] = uint32_t(aTopV[i]) + Low32(Over16(anEdge[i], aPy));
	}
	const uint32_t aLongStart = uint32_t(aTop->mX) + Low32(Over16(aLongSlope, aPy));
	// A part that covers no row keeps slope 0, as its height may be 0; no row then reads its edge.
	const int64_t anUpper = aMidRow != aFirstRow ? Step(Minus(aMid->mX, aTop->mX), aDy) : 0;
	const uint32_t anUpperStart = uint32_t(aTop->mX) + Low32(Over16(anUpper, aPy));
	const int64_t aLower = anEndRow != aMidRow ? Step(Minus(aBot->mX, aMid->mX), Minus(aBot->mY, aMid->mY)) : 0;
	const uint32_t aLowerStart = uint32_t(aMid->mX) + Low32(Over16(aLower, Minus(CeilFixed(aMid->mY), aMid->mY)));

	// The pitch is in bytes, the index in 16-bit words.
	const size_t aStride = thePitch >> 1;
	for (int32_t aRow = aFirstRow; aRow < anEndRow; aRow++)
	{
		const uint32_t k = uint32_t(aRow - aFirstRow);
		const uint32_t aLongX = aLongStart + k * Low32(aLongSlope);
		const uint32_t aShortX = aRow < aMidRow ? anUpperStart + k * Low32(anUpper)
												: aLowerStart + uint32_t(aRow - aMidRow) * Low32(aLower);
		const int32_t aLeft = Signed(aLongLeft ? aLongX : aShortX);
		const int32_t aRight = Signed(aLongLeft ? aShortX : aLongX);
		// The left end is included and the right end excluded; a count of 0 or less draws nothing.
		// For (0,0), (8,0), (0,8) the short edge starts at 8 and moves by -1, so row 0 has 8
		// pixels and row 7 has one.
		const int32_t aCount = Minus(CeilFixed(aRight), CeilFixed(aLeft)) >> 16;
		// Attributes are anchored on the long edge, so this distance to the first pixel is
		// negative when that edge is on the right.
		const int32_t aPre = Minus(CeilFixed(aLeft), Signed(aLongX));
		for (int32_t j = 0; j < aCount; j++)
		{
			uint32_t anAttr[6];
			// The partial step to the first pixel is rounded once, then whole steps are added;
			// merging the two into one product could change the low bits.
			for (int i = 0; i < 6; i++)
				anAttr[i] = aStart[i] + k * Low32(anEdge[i]) + Low32(Over16(aGrad[i], aPre)) + uint32_t(j) * Low32(aGrad[i]);
			// Nothing is clipped here, so the vertices must keep every span inside theBits;
			// theWords limits only the span map.
			const size_t aWord = size_t(aRow) * aStride + size_t(CeilWhole(aLeft) + j);
			if (theSpans != nullptr && aWord < theWords)
				theSpans->mInSpan[aWord] = true;
			theBits[aWord] = RefPixel(theFormat, theFlags, theBits[aWord], anAttr, theTexture, theDiffuse);
		}
	}
}

} // namespace TarvonTest
