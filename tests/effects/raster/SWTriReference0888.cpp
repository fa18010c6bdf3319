// The reference for 0-8-8-8 destinations. The two untinted members without texture alpha draw
// as the 8888 reference; every other member fetches, tints, tests and mixes here channel by
// channel, and the additive flag changes nothing for them.
#include "tests/effects/raster/SWTriReference0888.h"

#include <cstring>

namespace TarvonTest
{

using Vorla::SWHelper::SWDiffuse;
using Vorla::SWHelper::SWTextureInfo;
using Vorla::SWHelper::SWVertex;

namespace
{

uint32_t Byte(uint32_t theWord, int theChannel) { return (theWord >> (16 - 8 * theChannel)) & 0xFFu; }

// The fetched pixel: alpha (the texel's, or the alpha sum) and red, green, blue.
struct Fetched
{
	bool mSkip;
	uint32_t mAlpha;
	uint32_t mColour[3];
};

Fetched Fetch(int theFlags, const uint32_t (&theAttr)[6], const SWTextureInfo& theTexture)
{
	Fetched aFetched {false, 0, {0, 0, 0}};
	if (theFlags & REF_BLEND)
	{
		const RefFiltered aFiltered = RefFilter(theAttr[4], theAttr[5], theTexture);
		aFetched.mAlpha = aFiltered.mAlpha;
		for (int c = 0; c < 3; c++)
			aFetched.mColour[c] = aFiltered.mChannel[c];
		return aFetched;
	}
	const uint32_t aColumn = theAttr[4] >> 16;
	const uint32_t aRow = theAttr[5] >> 16;
	const uint32_t anIndex = aColumn + uint32_t(theTexture.mPitch) * aRow;
	if (anIndex >= uint32_t(theTexture.mTexelCount))
	{
		// Black without texture alpha, skipped with it.
		aFetched.mSkip = (theFlags & REF_TALPHA) != 0;
		return aFetched;
	}
	const uint32_t aTexel = theTexture.mBits[anIndex];
	aFetched.mAlpha = aTexel >> 24;
	for (int c = 0; c < 3; c++)
		aFetched.mColour[c] = Byte(aTexel, c);
	return aFetched;
}

// The pixel colour a, r, g, b of the tinted members.
void PixelColour(int theFlags, const uint32_t (&theAttr)[6], const SWDiffuse& theDiffuse, uint32_t (&theOut)[4])
{
	const uint32_t aGlobal[4] = {uint32_t(theDiffuse.mA), uint32_t(theDiffuse.mR), uint32_t(theDiffuse.mG),
		uint32_t(theDiffuse.mB)};
	for (int c = 0; c < 4; c++)
	{
		const bool aMod = (theFlags & REF_MOD) != 0;
		const bool aGlob = (theFlags & REF_GLOB) != 0;
		if (aMod && aGlob)
			theOut[c] = (aGlobal[c] * theAttr[c]) >> 24;
		else if (aMod)
			theOut[c] = theAttr[c] >> 16;
		else
			theOut[c] = aGlobal[c];
	}
}

void RefPixel0888(int theFlags, uint8_t* thePixel, const uint32_t (&theAttr)[6], const SWTextureInfo& theTexture,
	const SWDiffuse& theDiffuse)
{
	const bool aTAlpha = (theFlags & REF_TALPHA) != 0;
	const bool aBlend = (theFlags & REF_BLEND) != 0;
	const bool aTinted = (theFlags & (REF_MOD | REF_GLOB)) != 0;
	const Fetched aFetched = Fetch(theFlags, theAttr, theTexture);
	if (aFetched.mSkip)
		return;
	const uint32_t anAlpha = aTAlpha ? aFetched.mAlpha : 255;
	if (aTAlpha && anAlpha < 9)
		return;

	bool anOpaque;
	uint32_t aSourceAlpha;
	uint32_t aWritten[3]; // the colour written when opaque
	uint32_t aMixed[3];   // the source part of a mix
	if (!aTinted)
	{
		aSourceAlpha = anAlpha;
		anOpaque = anAlpha >= 240;
		for (int c = 0; c < 3; c++)
		{
			aWritten[c] = aFetched.mColour[c];
			aMixed[c] = aBlend ? aFetched.mColour[c] : (aFetched.mColour[c] * anAlpha) >> 8;
		}
	}
	else
	{
		uint32_t aColour[4];
		PixelColour(theFlags, theAttr, theDiffuse, aColour);
		aSourceAlpha = (anAlpha * aColour[0]) >> 8;
		anOpaque = anAlpha * aColour[0] > 0xEFFF;
		for (int c = 0; c < 3; c++)
		{
			const uint32_t aModulated = ((aFetched.mColour[c] * aColour[c + 1]) >> 8) & 0xFF;
			const uint32_t aPremultiplied = ((aModulated * aColour[0]) >> 8) & 0xFF;
			aWritten[c] = aBlend ? aPremultiplied : aModulated;
			aMixed[c] = aBlend ? aPremultiplied : (aModulated * aSourceAlpha) >> 8;
		}
	}

	uint32_t aResult = 0;
	if (anOpaque)
		for (int c = 0; c < 3; c++)
			aResult += aWritten[c] << (16 - 8 * c);
	else
	{
		uint32_t aDest;
		std::memcpy(&aDest, thePixel, 4);
		// The channel sums are added as words, so a sum above 255 would carry as in one word.
		for (int c = 0; c < 3; c++)
			aResult += (((Byte(aDest, c) * (255 - aSourceAlpha)) >> 8) + aMixed[c]) << (16 - 8 * c);
	}
	aResult |= 0xFF000000u;
	std::memcpy(thePixel, &aResult, 4);
}

} // namespace

void RefDrawTri0888(int theFlags, uint8_t theAdditive, const SWVertex* theVertices, void* theBits, unsigned thePitch,
	const SWTextureInfo& theTexture, const SWDiffuse& theDiffuse)
{
	if ((theFlags & (REF_TALPHA | REF_MOD | REF_GLOB)) == 0)
	{
		RefDrawTri(theFlags, theAdditive, theVertices, theBits, thePitch, theTexture, theDiffuse);
		return;
	}
	RefScanTri((theFlags & REF_MOD) != 0, theVertices, theBits, thePitch, 4,
		[&](uint8_t* thePixel, const uint32_t(&theAttr)[6])
		{ RefPixel0888(theFlags, thePixel, theAttr, theTexture, theDiffuse); });
}

} // namespace TarvonTest
