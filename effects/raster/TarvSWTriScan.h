// What every member of the software triangle family shares whatever its destination format:
// the scan converter (vertex order, 16.16 edges and spans, top-left fill rule), the texel index
// and the bilinear texel filter. The members only add their per-pixel step.
#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/SWTri.h"

namespace TarvSWTri
{

using Vorla::SWHelper::SWTextureInfo;
using Vorla::SWHelper::SWVertex;

// NOTE: the edge products of slivers leave 64 bits, so they are formed one size wider; where
// the 64-bit product fits, the result is the same.
__extension__ typedef __int128 Wide;

// The interpolated attributes, in the order of the vertex record. Members without vertex
// colours carry only u and v.
enum
{
	kAttrA,
	kAttrR,
	kAttrG,
	kAttrB,
	kAttrU,
	kAttrV,
	kAttrCount
};

inline int32_t VertexAttr(const SWVertex& theVertex, int theAttr)
{
	switch (theAttr)
	{
	case kAttrA:
		return theVertex.mA;
	case kAttrR:
		return theVertex.mR;
	case kAttrG:
		return theVertex.mG;
	case kAttrB:
		return theVertex.mB;
	case kAttrU:
		return theVertex.mU;
	default:
		return theVertex.mV;
	}
}

// 16.16 helpers; every addition and difference wraps in 32 bits.
inline int32_t Diff32(int32_t theA, int32_t theB) { return int32_t(uint32_t(theA) - uint32_t(theB)); }
inline int32_t Ceil(int32_t theValue) { return int32_t((uint32_t(theValue) + 0xFFFFu) & 0xFFFF0000u); }
inline int32_t CeilPixel(int32_t theValue) { return int32_t(uint32_t(theValue) + 0xFFFFu) >> 16; }
// 2^48 / theDiff, truncated toward zero; theDiff is never 0 where it is used.
inline int64_t Reciprocal(int32_t theDiff) { return (int64_t(1) << 48) / theDiff; }
inline int64_t Gradient(int64_t theDiff, int64_t theReciprocal)
{
	return int64_t((Wide(theDiff) * theReciprocal) >> 32);
}
// theGradient over a 16.16 distance, kept to 64 bits.
inline int64_t Prestep(int64_t theGradient, int32_t theDistance)
{
	return int64_t((Wide(theGradient) * theDistance) >> 16);
}

// Orders the three vertices by y; vertices with equal y keep their input order.
inline void SortByY(const SWVertex* theVertices, const SWVertex*& theTop, const SWVertex*& theMiddle,
	const SWVertex*& theBottom)
{
	const SWVertex* aFirst = &theVertices[0];
	const SWVertex* aSecond = &theVertices[1];
	const SWVertex* aThird = &theVertices[2];
	if (aFirst->mY > aSecond->mY)
	{
		const SWVertex* aSwap = aFirst;
		aFirst = aSecond;
		aSecond = aSwap;
	}
	// aFirst and aSecond are now top and bottom of the first two; the third goes below, between
	// or above them.
	if (aThird->mY >= aSecond->mY)
	{
		theTop = aFirst;
		theMiddle = aSecond;
		theBottom = aThird;
	}
	else if (aThird->mY >= aFirst->mY)
	{
		theTop = aFirst;
		theMiddle = aThird;
		theBottom = aSecond;
	}
	else
	{
		theTop = aThird;
		theMiddle = aFirst;
		theBottom = aSecond;
	}
}

// The long edge (top to bottom), the span gradients and the row range of one triangle, worked
// out once before its rows. The long edge's values advance row by row.
struct TriangleSetup
{
	const SWVertex* mTop;
	const SWVertex* mMid;
	const SWVertex* mBot;
	int32_t mFirstRow;
	int32_t mMidRow;
	int32_t mEndRow;
	int32_t mTopPre; // from top.y to the first row
	bool mLongIsLeft;
	uint32_t mLongX;
	int64_t mLongXStep;
	uint32_t mLongAttr[kAttrCount];
	int64_t mLongStep[kAttrCount];
	int64_t mSpanStep[kAttrCount];
};

// Fills theTri; false when the triangle covers no row or has no width at its middle vertex.
template <bool Mod>
bool SetUpTriangle(const SWVertex* theVertices, TriangleSetup& theTri)
{
	constexpr int kFirstAttr = Mod ? kAttrA : kAttrU;
	SortByY(theVertices, theTri.mTop, theTri.mMid, theTri.mBot);
	theTri.mFirstRow = CeilPixel(theTri.mTop->mY);
	theTri.mMidRow = CeilPixel(theTri.mMid->mY);
	theTri.mEndRow = CeilPixel(theTri.mBot->mY);
	if (theTri.mFirstRow == theTri.mEndRow)
		return false;

	const int64_t aLongRecip = Reciprocal(Diff32(theTri.mBot->mY, theTri.mTop->mY));
	theTri.mLongXStep = Gradient(Diff32(theTri.mBot->mX, theTri.mTop->mX), aLongRecip);
	for (int i = kFirstAttr; i < kAttrCount; i++)
		theTri.mLongStep[i] = Gradient(Diff32(VertexAttr(*theTri.mBot, i), VertexAttr(*theTri.mTop, i)), aLongRecip);

	// The long edge at the middle vertex's height gives the span gradients of every row.
	const int32_t aDy = Diff32(theTri.mMid->mY, theTri.mTop->mY);
	const int32_t aSplitX = int32_t(uint32_t(theTri.mTop->mX) + uint32_t(Prestep(theTri.mLongXStep, aDy)));
	if (theTri.mMid->mX == aSplitX)
		return false;
	theTri.mLongIsLeft = theTri.mMid->mX > aSplitX;
	const int64_t aWidthRecip = Reciprocal(Diff32(theTri.mMid->mX, aSplitX));
	for (int i = kFirstAttr; i < kAttrCount; i++)
	{
		const int64_t aSplit = int64_t(VertexAttr(*theTri.mTop, i)) + Prestep(theTri.mLongStep[i], aDy);
		theTri.mSpanStep[i] = Gradient(int64_t(VertexAttr(*theTri.mMid, i)) - aSplit, aWidthRecip);
	}

	theTri.mTopPre = Diff32(Ceil(theTri.mTop->mY), theTri.mTop->mY);
	theTri.mLongX = uint32_t(theTri.mTop->mX) + uint32_t(Prestep(theTri.mLongXStep, theTri.mTopPre));
	for (int i = kFirstAttr; i < kAttrCount; i++)
		theTri.mLongAttr[i] =
			uint32_t(VertexAttr(*theTri.mTop, i)) + uint32_t(Prestep(theTri.mLongStep[i], theTri.mTopPre));
	return true;
}

// Walks the triangle row by row and calls theStep(pixel, attributes) for every covered pixel,
// left to right, top to bottom. Rows are thePitch / sizeof(Pixel) pixels apart. A row r is
// covered when top.y <= r < bottom.y, a column c when left x <= c < right x.
template <typename Pixel, bool Mod, typename Step>
void ScanTriangle(const SWVertex* theVertices, void* theBits, unsigned thePitch, Step&& theStep)
{
	constexpr int kFirstAttr = Mod ? kAttrA : kAttrU;
	TriangleSetup aTri {};
	if (!SetUpTriangle<Mod>(theVertices, aTri))
		return;

	const ptrdiff_t aStride = ptrdiff_t(thePitch / sizeof(Pixel));
	Pixel* const aBits = static_cast<Pixel*>(theBits);
	auto aDrawRows = [&](int32_t theFromRow, int32_t theToRow, uint32_t theShortX, int64_t theShortStep)
	{
		for (int32_t aRow = theFromRow; aRow < theToRow; aRow++)
		{
			const int32_t aLeft = int32_t(aTri.mLongIsLeft ? aTri.mLongX : theShortX);
			const int32_t aRight = int32_t(aTri.mLongIsLeft ? theShortX : aTri.mLongX);
			const int32_t aCount = Diff32(Ceil(aRight), Ceil(aLeft)) >> 16;
			if (aCount >= 1)
			{
				// Span values start from the long edge, moved to the first covered column.
				const int32_t aSpanPre = Diff32(Ceil(aLeft), int32_t(aTri.mLongX));
				uint32_t anAttr[kAttrCount] = {};
				for (int i = kFirstAttr; i < kAttrCount; i++)
					anAttr[i] = aTri.mLongAttr[i] + uint32_t(Prestep(aTri.mSpanStep[i], aSpanPre));
				Pixel* aPixel = aBits + ptrdiff_t(aRow) * aStride + CeilPixel(aLeft);
				for (int32_t k = 0; k < aCount; k++)
				{
					theStep(aPixel[k], static_cast<const uint32_t*>(anAttr));
					for (int i = kFirstAttr; i < kAttrCount; i++)
						anAttr[i] += uint32_t(aTri.mSpanStep[i]);
				}
			}
			aTri.mLongX += uint32_t(aTri.mLongXStep);
			for (int i = kFirstAttr; i < kAttrCount; i++)
				aTri.mLongAttr[i] += uint32_t(aTri.mLongStep[i]);
			theShortX += uint32_t(theShortStep);
		}
	};

	const SWVertex& aTop = *aTri.mTop;
	const SWVertex& aMid = *aTri.mMid;
	const SWVertex& aBot = *aTri.mBot;
	if (aTri.mMidRow != aTri.mFirstRow)
	{
		const int64_t aStep = Gradient(Diff32(aMid.mX, aTop.mX), Reciprocal(Diff32(aMid.mY, aTop.mY)));
		aDrawRows(aTri.mFirstRow, aTri.mMidRow, uint32_t(aTop.mX) + uint32_t(Prestep(aStep, aTri.mTopPre)), aStep);
	}
	if (aTri.mEndRow != aTri.mMidRow)
	{
		const int64_t aStep = Gradient(Diff32(aBot.mX, aMid.mX), Reciprocal(Diff32(aBot.mY, aMid.mY)));
		const int32_t aMidPre = Diff32(Ceil(aMid.mY), aMid.mY);
		aDrawRows(aTri.mMidRow, aTri.mEndRow, uint32_t(aMid.mX) + uint32_t(Prestep(aStep, aMidPre)), aStep);
	}
}

// The texel index of a texture position: whole column plus pitch times whole row, unsigned and
// wrapping; inside the texture when below the texel count.
inline uint32_t TexelIndex(uint32_t theU, uint32_t theV, const SWTextureInfo& theTexture)
{
	return (theU >> 16) + uint32_t(theTexture.mPitch) * (theV >> 16);
}

inline bool TexelInside(uint32_t theIndex, const SWTextureInfo& theTexture)
{
	return theIndex < uint32_t(theTexture.mTexelCount);
}

// The four texels around the sample point (half a texel back), each weighted by its distance
// and its own alpha; a corner outside the texture adds nothing. Returns 0xAARRGGBB with the
// alpha sum on top and the colour already multiplied by it.
inline uint32_t BilinearTexel(uint32_t theU, uint32_t theV, const SWTextureInfo& theTexture)
{
	const uint32_t aSu = theU - 0x8000u;
	const uint32_t aSv = theV - 0x8000u;
	const int32_t aColumn = int32_t(aSu) >> 16;
	const int32_t aRow = int32_t(aSv) >> 16;
	// Odd fractions keep every weight below 0x10000 and every product inside 32 bits.
	const uint32_t aFu = (aSu & 0xFFFEu) | 1u;
	const uint32_t aFv = (aSv & 0xFFFEu) | 1u;
	const uint32_t aWeight[4] = {((0x10000u - aFu) * (0x10000u - aFv)) >> 16, (aFu * (0x10000u - aFv)) >> 16,
		((0x10000u - aFu) * aFv) >> 16, (aFu * aFv) >> 16};
	const uint32_t aPitch = uint32_t(theTexture.mPitch);
	const uint32_t anIndex = uint32_t(aColumn) + aPitch * uint32_t(aRow);
	const uint32_t aCorner[4] = {anIndex, anIndex + 1u, anIndex + aPitch, anIndex + aPitch + 1u};

	uint32_t anAlpha = 0, aRed = 0, aGreen = 0, aBlue = 0;
	for (int i = 0; i < 4; i++)
	{
		if (!TexelInside(aCorner[i], theTexture))
			continue;
		const uint32_t aTexel = theTexture.mBits[aCorner[i]];
		const uint32_t aW = (aWeight[i] * (aTexel >> 24)) >> 16;
		anAlpha += aW;
		aRed += (aTexel & 0xFF0000u) * aW;
		aGreen += (aTexel & 0x00FF00u) * aW;
		aBlue += (aTexel & 0x0000FFu) * aW;
	}
	return (anAlpha << 24) | ((aRed >> 8) & 0xFF0000u) | ((aGreen >> 8) & 0x00FF00u) | ((aBlue >> 8) & 0x0000FFu);
}

} // namespace TarvSWTri
