// Flat shapes through the renderer and the CPU polygon clipper they share with the blits: the
// vertex list with built-in room, vertex interpolation, Sutherland-Hodgman clipping against a
// rectangle, and rectangles, lines, polygons and triangles in the vertex colour alone.
#include "framework/Color.h"
#include "framework/GLBatchState.h"
#include "framework/GLFunctions.h"
#include "framework/GLInterface.h"
#include "framework/Image.h"

#include <cstring>

namespace Vorla
{

namespace
{

// One edge of the clip rectangle: which coordinate it tests and which side is inside.
enum ClipEdge
{
	CLIP_LEFT,
	CLIP_TOP,
	CLIP_RIGHT,
	CLIP_BOTTOM
};

float EdgeCoordinate(const GLVertex& theVertex, ClipEdge theEdge)
{
	return theEdge == CLIP_LEFT || theEdge == CLIP_RIGHT ? theVertex.x : theVertex.y;
}

// The inside is half-open: the left and top limits belong to it, the right and bottom ones do not.
// With limits 10 and 30, x = 10 is inside and x = 30 is outside.
bool IsInside(const GLVertex& theVertex, ClipEdge theEdge, float theValue)
{
	const float aCoordinate = EdgeCoordinate(theVertex, theEdge);
	return theEdge == CLIP_LEFT || theEdge == CLIP_TOP ? aCoordinate >= theValue : aCoordinate < theValue;
}

// One stage: theInput clipped against one edge into theOutput. False when the input has
// fewer than two vertices, which ends the clipping with nothing to draw.
bool ClipStage(const VertexList& theInput, VertexList& theOutput, ClipEdge theEdge, float theValue)
{
	// The output is emptied before the input is read, so the two must be different lists.
	theOutput.clear();
	const int aCount = theInput.size();
	if (aCount < 2)
		return false;
	for (int i = 0; i < aCount; i++)
	{
		// The first vertex is paired with the last, so the closing edge of the polygon is clipped
		// too.
		const GLVertex& aPrev = theInput[i == 0 ? aCount - 1 : i - 1];
		const GLVertex& aCur = theInput[i];
		const bool isPrevInside = IsInside(aPrev, theEdge, theValue);
		const bool isCurInside = IsInside(aCur, theEdge, theValue);
		// The crossing point goes out before the current vertex, which keeps the outline in order.
		// The ends lie on different sides, so their coordinates differ and the divisor is not
		// zero: for a left limit of 10, going from x = 4 to x = 16 gives aT = 6 / 12 = 0.5.
		if (isPrevInside != isCurInside)
		{
			const float aPrevCoordinate = EdgeCoordinate(aPrev, theEdge);
			const float aT = (theValue - aPrevCoordinate) / (EdgeCoordinate(aCur, theEdge) - aPrevCoordinate);
			theOutput.push_back(Interpolate(aPrev, aCur, aT));
		}
		if (isCurInside)
			theOutput.push_back(aCur);
	}
	// An empty output still counts as success here; the next stage, or the size test in
	// DrawPolyClipped, catches it.
	return true;
}

GLVertex FlatVertex(float x, float y, uint32_t theColor)
{
	return GLVertex { x, y, 0, theColor, 0, 0 };
}

} // namespace

VertexList::VertexList() :
	mData(mInline), mCount(0), mCapacity(kInlineCount)
{
}

// theCount only reserves room. The list starts empty and is filled with push_back.
VertexList::VertexList(int theCount) :
	VertexList()
{
	if (theCount > kInlineCount)
	{
		mData = new GLVertex[size_t(theCount)];
		mCapacity = theCount;
	}
}

VertexList::~VertexList()
{
	// mData differs from mInline exactly when the list owns a heap block.
	if (mData != mInline)
		delete[] mData;
}

void VertexList::push_back(const GLVertex& theVertex)
{
	if (mCount == mCapacity)
	{
		GLVertex* aData = new GLVertex[size_t(mCapacity) * 2];
		std::memcpy(aData, mData, size_t(mCount) * sizeof(GLVertex));
		if (mData != mInline)
			delete[] mData;
		mData = aData;
		mCapacity *= 2;
	}
	mData[mCount++] = theVertex;
}

// Position, texture coordinates and colour are blended from a (theT = 0) to b (theT = 1), while z
// is taken from a unchanged.
GLVertex Interpolate(const GLVertex& a, const GLVertex& b, float theT)
{
	GLVertex aResult;
	aResult.x = a.x + (b.x - a.x) * theT;
	aResult.y = a.y + (b.y - a.y) * theT;
	aResult.z = a.z;
	aResult.u = a.u + (b.u - a.u) * theT;
	aResult.v = a.v + (b.v - a.v) * theT;
	if (a.color == b.color)
	{
		aResult.color = a.color;
		return aResult;
	}
	uint32_t aColor = 0;
	// The four colour bytes are blended separately so that none carries into its neighbour.
	// Fractions are cut off: 0 to 255 at 0.5 gives 127.
	for (int aShift = 0; aShift < 32; aShift += 8)
	{
		const int aFrom = int((a.color >> aShift) & 0xFF);
		const int aTo = int((b.color >> aShift) & 0xFF);
		const int aChannel = int(float(aFrom) + float(aTo - aFrom) * theT);
		aColor |= uint32_t(aChannel & 0xFF) << aShift;
	}
	aResult.color = aColor;
	return aResult;
}

// The rectangle is compared with the vertices as they stand, so it must be in the space they were
// already transformed into. The result is drawn as a fan from its first vertex, which suits convex
// polygons.
void DrawPolyClipped(const TRect<int>* theClipRect, const VertexList& thePoly)
{
	// The stages swap two lists back and forth, so the caller's polygon is copied first. After
	// four stages, an even number, the result is back in aFirst.
	VertexList aFirst(thePoly.size());
	for (int i = 0; i < thePoly.size(); i++)
		aFirst.push_back(thePoly[i]);
	VertexList aSecond;

	const float aLeft = float(theClipRect->mX);
	const float aTop = float(theClipRect->mY);
	const float aRight = float(theClipRect->mX + theClipRect->mWidth);
	const float aBottom = float(theClipRect->mY + theClipRect->mHeight);
	if (!ClipStage(aFirst, aSecond, CLIP_LEFT, aLeft) || !ClipStage(aSecond, aFirst, CLIP_TOP, aTop) ||
		!ClipStage(aFirst, aSecond, CLIP_RIGHT, aRight) || !ClipStage(aSecond, aFirst, CLIP_BOTTOM, aBottom))
		return;
	if (aFirst.size() > 2)
		GfxDrawBatch(GL_TRIANGLE_FAN, aFirst.mData, aFirst.size());
}

void GLInterface::BeginFlatDraw(int theDrawMode)
{
	PreDraw();
	SetDrawMode(theDrawMode);
	// Texturing stays as the last draw left it, and textured triangles switch it on, so flat draws
	// must switch it off.
	GfxUseTexture(false);
}

void GLInterface::FillRect(const TRect<int>& theRect, const Color& theColor, int theDrawMode)
{
	BeginFlatDraw(theDrawMode);
	const uint32_t aColor = GLPackColor(theColor);
	const float x = float(theRect.mX);
	const float y = float(theRect.mY);
	const float aRight = float(theRect.mX + theRect.mWidth);
	const float aBottom = float(theRect.mY + theRect.mHeight);
	// Strip order, left pair then right pair: the two triangles share the diagonal from bottom
	// left to top right. Going round the outline instead would leave part of the rectangle
	// uncovered.
	const VorlaVector2 aCorners[4] = { TransformPoint(x, y), TransformPoint(x, aBottom), TransformPoint(aRight, y),
		TransformPoint(aRight, aBottom) };
	GLVertex aVertices[4];
	for (int i = 0; i < 4; i++)
		aVertices[i] = FlatVertex(aCorners[i].x, aCorners[i].y, aColor);
	GfxDrawBatch(GL_TRIANGLE_STRIP, aVertices, 4);
}

void GLInterface::DrawLine(double theStartX, double theStartY, double theEndX, double theEndY,
	const Color& theColor, int theDrawMode)
{
	BeginFlatDraw(theDrawMode);
	const uint32_t aColor = GLPackColor(theColor);
	const VorlaVector2 aStart = TransformPoint(float(theStartX), float(theStartY));
	const VorlaVector2 anEnd = TransformPoint(float(theEndX), float(theEndY));
	// The half-pixel stub at the end point.
	const GLVertex aVertices[3] = { FlatVertex(aStart.x, aStart.y, aColor), FlatVertex(anEnd.x, anEnd.y, aColor),
		FlatVertex(anEnd.x + 0.5f, anEnd.y + 0.5f, aColor) };
	// The stub is added after the transform, so its length does not change with scaling. It also
	// gives a line whose two ends coincide some extent.
	GfxDrawBatch(GL_LINE_STRIP, aVertices, 3);
}

void GLInterface::FillPoly(const TPoint<int>* theVertices, int theNumVertices, const TRect<int>* theClipRect,
	const Color& theColor, int theDrawMode, int tx, int ty)
{
	// Too few points for an area: this returns before any renderer state changes.
	if (theNumVertices <= 2)
		return;
	BeginFlatDraw(theDrawMode);
	const uint32_t aColor = GLPackColor(theColor);
	VertexList aList(theNumVertices);
	for (int i = 0; i < theNumVertices; i++)
	{
		// The offset is added in whole units before the transform, so it is transformed along with
		// the point.
		const VorlaVector2 aPoint =
			TransformPoint(float(theVertices[i].mX + tx), float(theVertices[i].mY + ty));
		aList.push_back(FlatVertex(aPoint.x, aPoint.y, aColor));
	}
	if (theClipRect != nullptr)
		DrawPolyClipped(theClipRect, aList);
	else
		GfxDrawBatch(GL_TRIANGLE_FAN, aList.mData, aList.size());
}

void GLInterface::DrawTriangle(const TriVertex& p1, const TriVertex& p2, const TriVertex& p3,
	const Color& theColor, int theDrawMode)
{
	BeginFlatDraw(theDrawMode);
	const uint32_t aColor = GLPackColor(theColor);
	const TriVertex* aCorners[3] = { &p1, &p2, &p3 };
	GLVertex aVertices[3];
	for (int i = 0; i < 3; i++)
	{
		const TriVertex& aCorner = *aCorners[i];
		// A corner colour of 0 means that theColor applies, so corners with and without their own
		// colour can be mixed in one triangle.
		aVertices[i] = FlatVertex(aCorner.x, aCorner.y, aCorner.color != 0 ? GLPackARGB(aCorner.color) : aColor);
	}
	GfxDrawBatch(GL_TRIANGLE_STRIP, aVertices, 3);
}

} // namespace Vorla
