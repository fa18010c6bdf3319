// The triangle batch: quads of image cels in a fixed array, a fast path for cels wholly inside
// the clip, a four-edge polygon clip for the others, and the flush to the renderer or to the
// destination image's software triangles.
#include "effects/TarvTriangleGroup.h"

#include "effects/TarvCommon.h"
#include "effects/TarvDrawMode.h"
#include "effects/raster/TarvSWTri.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/VorlaAppBase.h"
#include "framework/VorlaMatrix.h"

using namespace Vorla;

TriVertex gTarvVertexReservoir[kTarvVertexReservoirSize];
int gTarvVertexReservoirUsed = 0;

namespace
{

// The clip that a hardware-accelerated draw may skip testing against: the whole screen.

bool InsideClip(const TriVertex& v, const TRect<int>& theClip)
{
	return v.x >= float(theClip.mX) && v.x <= float(theClip.mX + theClip.mWidth) && v.y >= float(theClip.mY) &&
		v.y <= float(theClip.mY + theClip.mHeight);
}

// One edge of the clip: a point is kept when its coordinate (x or y) is at least, or at most,
// the edge.
struct ClipEdge
{
	bool mVertical;
	bool mKeepAbove;
	float mValue;

	bool Keeps(const TriVertex& v) const
	{
		const float c = mVertical ? v.x : v.y;
		return mKeepAbove ? c >= mValue : c <= mValue;
	}
};

int Channel(uint32_t theColor, int theShift)
{
	return int((theColor >> theShift) & 0xFF);
}

// The point where the edge crosses the segment from the kept vertex to the dropped one. Always
// measured from the kept end, so that two triangles sharing an edge get the same point.
TriVertex Crossing(const TriVertex& theIn, const TriVertex& theOut, const ClipEdge& theEdge)
{
	const float aFrom = theEdge.mVertical ? theIn.x : theIn.y;
	const float aTo = theEdge.mVertical ? theOut.x : theOut.y;
	const float t = (theEdge.mValue - aFrom) / (aTo - aFrom);
	TriVertex v;
	v.x = theEdge.mVertical ? theEdge.mValue : theIn.x + (theOut.x - theIn.x) * t;
	v.y = theEdge.mVertical ? theIn.y + (theOut.y - theIn.y) * t : theEdge.mValue;
	v.u = theIn.u + (theOut.u - theIn.u) * t;
	v.v = theIn.v + (theOut.v - theIn.v) * t;
	uint32_t aColor = 0;
	for (int aShift = 24; aShift >= 0; aShift -= 8)
	{
		const int a = Channel(theIn.color, aShift);
		const int b = Channel(theOut.color, aShift);
		const int c = int(float(a) + float(b - a) * t);
		aColor |= uint32_t(c & 0xFF) << aShift;
	}
	v.color = aColor;
	return v;
}

// Room for a clipped triangle: clipping a convex polygon against one edge adds at most one
// vertex, so three corners and four edges give at most seven.
constexpr int kMaxPolygon = 8;

// One Sutherland-Hodgman stage; returns the number of vertices left.
int ClipStage(const TriVertex* const* theIn, int theCount, const TriVertex** theOut, const ClipEdge& theEdge)
{
	int anOut = 0;
	for (int i = 0; i < theCount; i++)
	{
		const TriVertex& a = *theIn[i];
		const TriVertex& b = *theIn[(i + 1) % theCount];
		const bool aKept = theEdge.Keeps(a);
		const bool bKept = theEdge.Keeps(b);
		if (aKept)
			theOut[anOut++] = &a;
		if (aKept != bKept && gTarvVertexReservoirUsed < kTarvVertexReservoirSize)
		{
			TriVertex& aNew = gTarvVertexReservoir[gTarvVertexReservoirUsed++];
			aNew = aKept ? Crossing(a, b, theEdge) : Crossing(b, a, theEdge);
			theOut[anOut++] = &aNew;
		}
	}
	return anOut;
}

} // namespace

TarvTriangleGroup::TarvTriangleGroup() : image(nullptr), count(0), drawMode(0)
{
}

void TarvTriangleGroup::AddTriangle(Graphics* g, Image* theImage, const VorlaMatrix3& theMatrix,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, const TRect<int>& theSrcRect)
{
	// NOTE: texture coordinates divide by the image size, so an empty image adds nothing.
	if (g == nullptr || theImage == nullptr || theImage->mWidth <= 0 || theImage->mHeight <= 0)
		return;
	if (count != 0 && image != nullptr && (theDrawMode != drawMode || theImage != image))
		DrawGroup(g);
	image = theImage;
	drawMode = theDrawMode;

	const float w = float(theSrcRect.mWidth);
	const float h = float(theSrcRect.mHeight);
	const float aHalfW = w / 2;
	const float aHalfH = h / 2;
	const float anImageW = float(theImage->mWidth);
	const float anImageH = float(theImage->mHeight);
	const float uLeft = float(theSrcRect.mX) / anImageW;
	const float uRight = (float(theSrcRect.mX) + w) / anImageW;
	const float vTop = float(theSrcRect.mY) / anImageH;
	const float vBottom = (float(theSrcRect.mY) + h) / anImageH;
	const uint32_t aColor = theColor.ToInt();

	const float aLocal[4][4] = { { -aHalfW, -aHalfH, uLeft, vTop }, { -aHalfW, aHalfH, uLeft, vBottom },
		{ aHalfW, -aHalfH, uRight, vTop }, { aHalfW, aHalfH, uRight, vBottom } };
	TriVertex aCorners[4];
	for (int i = 0; i < 4; i++)
	{
		const float x = aLocal[i][0];
		const float y = aLocal[i][1];
		aCorners[i].x = theMatrix.m00 * x + theMatrix.m01 * y + theMatrix.m02 - 0.5f;
		aCorners[i].y = theMatrix.m10 * x + theMatrix.m11 * y + theMatrix.m12 - 0.5f;
		aCorners[i].u = aLocal[i][2];
		aCorners[i].v = aLocal[i][3];
		aCorners[i].color = aColor;
	}

	const bool aWholeScreen = theClipRect == kTarvScreenClip && IsAccelerated();
	const bool anInside = aWholeScreen ||
		(InsideClip(aCorners[0], theClipRect) && InsideClip(aCorners[1], theClipRect) &&
			InsideClip(aCorners[2], theClipRect) && InsideClip(aCorners[3], theClipRect));
	if (count <= kMaxTriangles - 2 && anInside)
	{
		TriVertex* aFirst = triangles[count];
		TriVertex* aSecond = triangles[count + 1];
		aFirst[0] = aCorners[0];
		aFirst[1] = aCorners[1];
		aFirst[2] = aCorners[2];
		aSecond[0] = aCorners[2];
		aSecond[1] = aCorners[1];
		aSecond[2] = aCorners[3];
		count += 2;
		if (count == kMaxTriangles)
			DrawGroup(g);
		return;
	}

	const TriVertex* const aFirst[3] = { &aCorners[0], &aCorners[1], &aCorners[2] };
	const TriVertex* const aSecond[3] = { &aCorners[2], &aCorners[1], &aCorners[3] };
	AddClippedTriangle(g, aFirst, theClipRect);
	AddClippedTriangle(g, aSecond, theClipRect);
}

void TarvTriangleGroup::AddClippedTriangle(Graphics* g, const TriVertex* const theCorners[3],
	const TRect<int>& theClipRect)
{
	gTarvVertexReservoirUsed = 0;
	const ClipEdge anEdges[4] = { { true, true, float(theClipRect.mX) },
		{ true, false, float(theClipRect.mX + theClipRect.mWidth) }, { false, true, float(theClipRect.mY) },
		{ false, false, float(theClipRect.mY + theClipRect.mHeight) } };

	const TriVertex* aPolygons[2][kMaxPolygon];
	int aCount = 3;
	for (int i = 0; i < 3; i++)
		aPolygons[0][i] = theCorners[i];
	int aCurrent = 0;
	for (const ClipEdge& anEdge : anEdges)
	{
		aCount = ClipStage(aPolygons[aCurrent], aCount, aPolygons[1 - aCurrent], anEdge);
		aCurrent = 1 - aCurrent;
		if (aCount < 3)
			return;
	}

	const TriVertex* const* aPolygon = aPolygons[aCurrent];
	for (int k = 1; k + 1 < aCount; k++)
		AddOne(g, *aPolygon[0], *aPolygon[k], *aPolygon[k + 1]);
}

void TarvTriangleGroup::AddOne(Graphics* g, const TriVertex& a, const TriVertex& b, const TriVertex& c)
{
	if (count >= kMaxTriangles)
		DrawGroup(g);
	TriVertex* aTriangle = triangles[count];
	aTriangle[0] = a;
	aTriangle[1] = b;
	aTriangle[2] = c;
	count++;
	if (count == kMaxTriangles)
		DrawGroup(g);
}

void TarvTriangleGroup::DrawGroup(Graphics* g)
{
	if (image == nullptr || count == 0 || g == nullptr || g->mDestImage == nullptr)
		return;
	if (!IsAccelerated() && drawMode == 1)
		gTarvTriangleDrawAdditive = 1;
	TarvSandImageIfNeeded(image);

	Image* aDest = g->mDestImage;
	if (GLImage::Check3D(aDest))
	{
		image->mDrawn = true;
		GLInterface* aRenderer = static_cast<GLImage*>(aDest)->mRenderer;
		if (aRenderer != nullptr)
			aRenderer->DrawTrianglesTex(triangles, count, Color::White, drawMode, image, 0, 0, g->mLinearBlend);
	}
	else
	{
		aDest->BltTrianglesTex(image, triangles, count, kTarvScreenClip, Color::White, drawMode, 0, 0, g->mLinearBlend);
	}
	count = 0;
	gTarvTriangleDrawAdditive = 0;
}
