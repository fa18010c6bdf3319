// The dispatch of software triangles: the rasterizer table and its registration, and the
// clipping of each strip triangle against the clip rectangle in floating point, its conversion
// to 16.16 rasterizer vertices and the fan of pieces handed to the rasterizer.
#include "framework/SWTri.h"

#include <cmath>

#include "framework/MemoryImage.h"

namespace Vorla
{

DrawTriFunc gDrawTriFunc[128] = {};

namespace
{

constexpr int kTex = 0x10;
constexpr int kTAlpha = 0x08;
constexpr int kMod = 0x04;
constexpr int kGlob = 0x02;
constexpr int kBlend = 0x01;

int FormatOffset(int thePixelFormat)
{
	switch (thePixelFormat)
	{
	case 0x888:
		return 0x20;
	case 0x565:
		return 0x40;
	case 0x555:
		return 0x60;
	default:
		return 0x00;
	}
}

int FuncIndex(bool tex, bool talpha, bool mod, bool glob, int pixelFormat, bool blend)
{
	return (tex ? kTex : 0) + (talpha ? kTAlpha : 0) + (mod ? kMod : 0) + (glob ? kGlob : 0) +
		(blend ? kBlend : 0) + FormatOffset(pixelFormat);
}

} // namespace

void SWTri_AddDrawTriFunc(bool tex, bool talpha, bool mod, bool glob, int pixelFormat, bool blend,
	DrawTriFunc theFunc)
{
	gDrawTriFunc[FuncIndex(tex, talpha, mod, glob, pixelFormat, blend)] = theFunc;
}

namespace SWHelper
{

namespace
{

// The vertices the clipper makes for one triangle. NOTE: per thread, since images are also
// drawn on the loading thread.
thread_local XYZStruct vertexReservoir[64];
thread_local int vertexReservoirUsed = 0;

// A convex triangle clipped by four limits has at most seven vertices; the rest is headroom
// for rounding at the limits.
constexpr int kMaxPolygon = 16;

// One clip limit: the axis (x or y), which side is inside and where the limit lies.
struct ClipLimit
{
	bool mOnY;
	bool mKeepGreater;
	float mLimit;

	float Coord(const XYZStruct& theVert) const { return mOnY ? theVert.mY : theVert.mX; }
	bool Inside(const XYZStruct& theVert) const
	{
		return mKeepGreater ? Coord(theVert) >= mLimit : Coord(theVert) <= mLimit;
	}
};

float Lerp(float o, float i, float t) { return o + (i - o) * t; }

// The vertex where the edge from theOut (outside) to theIn (inside) crosses the limit.
XYZStruct CrossingVertex(const XYZStruct& theOut, const XYZStruct& theIn, const ClipLimit& theLimit)
{
	const float t = (theLimit.mLimit - theLimit.Coord(theOut)) / (theLimit.Coord(theIn) - theLimit.Coord(theOut));
	XYZStruct aVert;
	aVert.mX = Lerp(theOut.mX, theIn.mX, t);
	aVert.mY = Lerp(theOut.mY, theIn.mY, t);
	aVert.mU = Lerp(theOut.mU, theIn.mU, t);
	aVert.mV = Lerp(theOut.mV, theIn.mV, t);
	aVert.mColor = 0;
	for (int aShift = 0; aShift < 32; aShift += 8)
	{
		const float aByte = Lerp(float((theOut.mColor >> aShift) & 0xFF), float((theIn.mColor >> aShift) & 0xFF), t);
		const int aValue = aByte >= 0.0f && aByte <= 255.0f ? int(aByte) : (aByte > 255.0f ? 255 : 0);
		aVert.mColor |= uint32_t(aValue) << aShift;
	}
	return aVert;
}

// One pass over the polygon's edges: inside vertices stay, each crossing adds a vertex from the
// reservoir. Returns the new count, or -1 when the room runs out.
int ClipPass(const XYZStruct* const* theIn, int theCount, const XYZStruct** theOut, const ClipLimit& theLimit)
{
	int aCount = 0;
	for (int i = 0; i < theCount; i++)
	{
		const XYZStruct* aCur = theIn[i];
		const XYZStruct* aNext = theIn[(i + 1) % theCount];
		const bool aCurIn = theLimit.Inside(*aCur);
		if (aCurIn)
		{
			if (aCount >= kMaxPolygon)
				return -1;
			theOut[aCount++] = aCur;
		}
		if (aCurIn != theLimit.Inside(*aNext))
		{
			if (aCount >= kMaxPolygon || vertexReservoirUsed >= 64)
				return -1;
			XYZStruct* aVert = &vertexReservoir[vertexReservoirUsed++];
			*aVert = aCurIn ? CrossingVertex(*aNext, *aCur, theLimit) : CrossingVertex(*aCur, *aNext, theLimit);
			theOut[aCount++] = aVert;
		}
	}
	return aCount;
}

// The triangle clipped against the four limits in order into thePolygon; its vertex count, or
// 0 when fewer than three remain after any pass.
int ClipTriangle(const XYZStruct* theTri[3], const ClipLimit (&theLimits)[4], const XYZStruct** thePolygon)
{
	const XYZStruct* aBuffers[2][kMaxPolygon];
	const XYZStruct* const* anIn = theTri;
	int aCount = 3;
	vertexReservoirUsed = 0;
	for (int aPass = 0; aPass < 4; aPass++)
	{
		const XYZStruct** anOut = aPass == 3 ? thePolygon : aBuffers[aPass % 2];
		aCount = ClipPass(anIn, aCount, anOut, theLimits[aPass]);
		if (aCount < 3)
			return 0;
		anIn = anOut;
	}
	return aCount;
}

// The float times 65536, truncated, kept inside the int range.
int32_t ToFixed(float theValue)
{
	const double aValue = double(theValue) * 65536.0;
	if (!(aValue > -2147483647.0))
		return aValue != aValue ? 0 : -2147483647;
	if (aValue > 2147483647.0)
		return 2147483647;
	return int32_t(aValue);
}

SWTextureInfo MakeTextureInfo(MemoryImage* theTexture)
{
	SWTextureInfo anInfo {};
	const int w = theTexture->mWidth;
	const int h = theTexture->mHeight;
	int aLog = 0;
	while ((w >> (aLog + 1)) > 0)
		aLog++;
	anInfo.mBits = theTexture->GetBits();
	anInfo.mVShift = w < 2 ? 16 : 16 - aLog;
	anInfo.mMaxU = (w - 1) << 16;
	anInfo.mMaxV = (h - 1) << 16;
	anInfo.mPitch = w;
	anInfo.mTexelCount = w * h;
	anInfo.mHeight = h;
	return anInfo;
}

SWVertex ToSWVertex(const XYZStruct& theVert, const MemoryImage* theTexture, bool withColor)
{
	SWVertex aVert {};
	aVert.mX = ToFixed(theVert.mX);
	aVert.mY = ToFixed(theVert.mY);
	if (theTexture != nullptr)
	{
		aVert.mU = ToFixed(theVert.mU * float(theTexture->mWidth));
		aVert.mV = ToFixed(theVert.mV * float(theTexture->mHeight));
	}
	if (withColor)
	{
		aVert.mA = int32_t((theVert.mColor >> 24) & 0xFF) << 16;
		aVert.mR = int32_t((theVert.mColor >> 16) & 0xFF) << 16;
		aVert.mG = int32_t((theVert.mColor >> 8) & 0xFF) << 16;
		aVert.mB = int32_t(theVert.mColor & 0xFF) << 16;
	}
	return aVert;
}

bool IsFinite(const XYZStruct& theVert)
{
	return std::isfinite(theVert.mX) && std::isfinite(theVert.mY) && std::isfinite(theVert.mU) &&
		std::isfinite(theVert.mV);
}

} // namespace

void SWDrawShape(XYZStruct* theVerts, int theNumVerts, MemoryImage* theTexture, const Color& theColor, int,
	const TRect<int>& theClipRect, void* theSurface, int thePitch, int thePixelFormat, bool blend,
	bool vertexColor)
{
	const bool aGlob = theColor != Color::White;
	bool aTAlpha = false;
	if (theTexture != nullptr)
	{
		theTexture->CommitBits();
		aTAlpha = theTexture->mHasAlpha || theTexture->mHasTrans || blend;
	}
	if (theVerts == nullptr || theNumVerts < 3)
		return;

	const DrawTriFunc aFunc =
		gDrawTriFunc[FuncIndex(theTexture != nullptr, aTAlpha, vertexColor, aGlob, thePixelFormat, blend)];
	// A texture without texels would leave the rasterizer nothing it may read.
	if (aFunc == nullptr || (theTexture != nullptr && (theTexture->mWidth < 1 || theTexture->mHeight < 1)))
		return;

	SWTextureInfo anInfo {};
	if (theTexture != nullptr)
		anInfo = MakeTextureInfo(theTexture);

	const long long aRight = (long long)theClipRect.mX + theClipRect.mWidth - 1;
	const long long aBottom = (long long)theClipRect.mY + theClipRect.mHeight - 1;
	const ClipLimit aLimits[4] = {{false, true, float(theClipRect.mX)}, {false, false, float(aRight)},
		{true, true, float(theClipRect.mY)}, {true, false, float(aBottom)}};

	for (int i = 0; i + 2 < theNumVerts; i++)
	{
		const XYZStruct* aTri[3] = {&theVerts[i], &theVerts[i + ((i & 1) ? 2 : 1)], &theVerts[i + ((i & 1) ? 1 : 2)]};
		const XYZStruct* aPolygon[kMaxPolygon];
		const int aCount = ClipTriangle(aTri, aLimits, aPolygon);
		bool aFinite = aCount >= 3;
		for (int k = 0; k < aCount; k++)
			aFinite = aFinite && IsFinite(*aPolygon[k]);
		if (!aFinite)
			continue;

		SWVertex aVerts[kMaxPolygon];
		for (int k = 0; k < aCount; k++)
			aVerts[k] = ToSWVertex(*aPolygon[k], theTexture, vertexColor);
		for (int k = 1; k + 1 < aCount; k++)
		{
			SWVertex aFan[3] = {aVerts[0], aVerts[k], aVerts[k + 1]};
			SWDiffuse aDiffuse {theColor.mAlpha, theColor.mRed, theColor.mGreen, theColor.mBlue};
			aFunc(aFan, theSurface, unsigned(thePitch), &anInfo, aDiffuse);
		}
	}
}

} // namespace SWHelper

} // namespace Vorla
