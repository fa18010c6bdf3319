// Filled polygons of the drawing context: the destination's own polygon fill for convex shapes
// when it has one, else a scan-line walk over an active edge list that turns the polygon into
// spans (with anti-aliased span ends and a coverage buffer for PolyFillAA).
#include "framework/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Vorla
{

namespace
{

constexpr int kMaxSpans = 8192;
// Coverage boxes up to this size use the per-thread buffer; larger ones get their own.
constexpr int kCoverageSide = 256;

thread_local uint8_t gCoverage[kCoverageSide * kCoverageSide];

// The rows and columns of a polygon's translated vertices, as doubles.
double VertexX(const TPoint<int>& thePoint, float theTransX)
{
	return double(thePoint.mX) + double(theTransX);
}

double VertexY(const TPoint<int>& thePoint, float theTransY)
{
	return double(thePoint.mY) + double(theTransY);
}

// theValue cut to theLow .. theHigh before it becomes an integer, so that far-out edges cannot
// overflow the conversion.
int ClampedInt(double theValue, int theLow, int theHigh)
{
	if (!(theValue > theLow))
		return theLow;
	if (theValue > theHigh)
		return theHigh;
	return int(theValue);
}

// Walks the polygon row by row from the top of the clip rectangle and calls theSpanFunc(y,
// left x, right x) for each pair of active edges, left x and right x being the crossings at
// the row's pixel centre in destination coordinates. The scratch fields of theGraphics are
// set up and released here.
template <typename SpanFunc>
void ScanPolygon(Graphics& theGraphics, const TPoint<int>* theVertices, int theNumVertices, SpanFunc&& theSpanFunc)
{
	const int n = theNumVertices;
	const float aTransY = theGraphics.mTransY;
	const TRect<int>& aClip = theGraphics.mClipRect;

	std::vector<int> anOrder(size_t(n), 0);
	for (int i = 0; i < n; i++)
		anOrder[size_t(i)] = i;
	Graphics::mPFPoints = theVertices;
	std::qsort(anOrder.data(), size_t(n), sizeof(int), &Graphics::PFCompareInd);

	std::vector<Edge> anActive(static_cast<size_t>(n));
	theGraphics.mPFActiveEdgeList = anActive.data();
	theGraphics.mPFNumActiveEdges = 0;
	theGraphics.mPFNumVertices = n;

	const double aLowest = VertexY(theVertices[anOrder[0]], aTransY);
	const double aHighest = VertexY(theVertices[anOrder[size_t(n - 1)]], aTransY);
	const int aClipBottom = aClip.mY + aClip.mHeight;
	const int aFirstRow = ClampedInt(std::ceil(aLowest - 0.5), aClip.mY, aClipBottom);
	const int aLastRow = ClampedInt(std::floor(aHighest - 0.5), aClip.mY - 1, aClipBottom - 1);

	int k = 0;
	for (int y = aFirstRow; y <= aLastRow; y++)
	{
		// Edges start and end at the vertices passed on this row.
		for (; k < n && VertexY(theVertices[anOrder[size_t(k)]], aTransY) <= y + 0.5; k++)
		{
			const int i = anOrder[size_t(k)];
			const int aPrev = i > 0 ? i - 1 : n - 1;
			if (VertexY(theVertices[aPrev], aTransY) <= y - 0.5)
				theGraphics.PFDelete(aPrev);
			else if (VertexY(theVertices[aPrev], aTransY) > y + 0.5)
				theGraphics.PFInsert(aPrev, y);
			const int aNext = i < n - 1 ? i + 1 : 0;
			if (VertexY(theVertices[aNext], aTransY) <= y - 0.5)
				theGraphics.PFDelete(i);
			else if (VertexY(theVertices[aNext], aTransY) > y + 0.5)
				theGraphics.PFInsert(i, y);
		}

		Edge* anEdges = theGraphics.mPFActiveEdgeList;
		std::qsort(anEdges, size_t(theGraphics.mPFNumActiveEdges), sizeof(Edge), &Graphics::PFCompareActive);
		for (int j = 0; j + 1 < theGraphics.mPFNumActiveEdges; j += 2)
		{
			theSpanFunc(y, anEdges[j].mX, anEdges[j + 1].mX);
			anEdges[j].mX += anEdges[j].mDX;
			anEdges[j + 1].mX += anEdges[j + 1].mDX;
		}
	}

	theGraphics.mPFActiveEdgeList = nullptr;
	theGraphics.mPFNumActiveEdges = 0;
	Graphics::mPFPoints = nullptr;
}

// The pixels touched by the translated polygon's bounding box, inside theClip; false when
// nothing is left. NOTE: the box is cut to the clip rectangle before any buffer is sized, so
// far-out coordinates cannot ask for an unbounded one.
bool CoverageBox(const TPoint<int>* theVertices, int theNumVertices, float theTransX, float theTransY,
	const TRect<int>& theClip, TRect<int>& theBox)
{
	double aMinX = VertexX(theVertices[0], theTransX);
	double aMaxX = aMinX;
	double aMinY = VertexY(theVertices[0], theTransY);
	double aMaxY = aMinY;
	for (int i = 1; i < theNumVertices; i++)
	{
		aMinX = std::min(aMinX, VertexX(theVertices[i], theTransX));
		aMaxX = std::max(aMaxX, VertexX(theVertices[i], theTransX));
		aMinY = std::min(aMinY, VertexY(theVertices[i], theTransY));
		aMaxY = std::max(aMaxY, VertexY(theVertices[i], theTransY));
	}
	const double aLeft = std::max(std::floor(aMinX), double(theClip.mX));
	const double aTop = std::max(std::floor(aMinY), double(theClip.mY));
	const double aRight = std::min(std::ceil(aMaxX), double(theClip.mX) + theClip.mWidth);
	const double aBottom = std::min(std::ceil(aMaxY), double(theClip.mY) + theClip.mHeight);
	if (aRight <= aLeft || aBottom <= aTop)
		return false;
	theBox = TRect<int>(int(aLeft), int(aTop), int(aRight - aLeft), int(aBottom - aTop));
	return true;
}

// Adds theAmount (0..1 of a pixel) to a coverage byte, capped at 255.
void AddCoverage(uint8_t& theByte, double theAmount)
{
	const int aSum = int(theByte) + int(255.0 * theAmount);
	theByte = uint8_t(aSum > 255 ? 255 : aSum);
}

} // namespace

int Graphics::PFCompareInd(const void* u, const void* v)
{
	const int aY1 = mPFPoints[*static_cast<const int*>(u)].mY;
	const int aY2 = mPFPoints[*static_cast<const int*>(v)].mY;
	return aY1 < aY2 ? -1 : (aY1 > aY2 ? 1 : 0);
}

int Graphics::PFCompareActive(const void* u, const void* v)
{
	const double aX1 = static_cast<const Edge*>(u)->mX;
	const double aX2 = static_cast<const Edge*>(v)->mX;
	return aX1 < aX2 ? -1 : (aX1 > aX2 ? 1 : 0);
}

// Removes the edge that starts at vertex theIndex. An edge that never entered the list (one
// that ended above the first row drawn) is not there, and nothing happens.
void Graphics::PFDelete(int theIndex)
{
	int j = 0;
	while (j < mPFNumActiveEdges && mPFActiveEdgeList[j].mI != theIndex)
		j++;
	if (j >= mPFNumActiveEdges)
		return;
	mPFNumActiveEdges--;
	for (; j < mPFNumActiveEdges; j++)
		mPFActiveEdgeList[j] = mPFActiveEdgeList[j + 1];
}

// Adds the edge from vertex theIndex to the next one, crossing row theY at its pixel centre.
void Graphics::PFInsert(int theIndex, int theY)
{
	const int aNext = theIndex < mPFNumVertices - 1 ? theIndex + 1 : 0;
	const TPoint<int>* p = &mPFPoints[theIndex];
	const TPoint<int>* q = &mPFPoints[aNext];
	if (p->mY > q->mY)
		std::swap(p, q);

	Edge& anEdge = mPFActiveEdgeList[mPFNumActiveEdges++];
	anEdge.mDX = (double(q->mX) - double(p->mX)) / (double(q->mY) - double(p->mY));
	anEdge.mB = double(p->mX) - anEdge.mDX * double(p->mY);
	anEdge.mX = (theY + 0.5 - p->mY - double(mTransY)) * anEdge.mDX + p->mX + double(mTransX);
	anEdge.mI = theIndex;
}

void Graphics::PolyFill(const TPoint<int>* theVertexList, int theNumVertices, bool convex)
{
	if (convex && mDestImage->PolyFill3D(theVertexList, theNumVertices, &mClipRect, mColor, mDrawMode, int(mTransX),
					  int(mTransY)))
		return;
	if (theNumVertices <= 0)
		return;

	const int aClipRight = mClipRect.mX + mClipRect.mWidth;
	std::vector<Span> aSpans;
	ScanPolygon(*this, theVertexList, theNumVertices, [&](int y, double theLeft, double theRight) {
		const int aLeft = ClampedInt(std::ceil(theLeft - 0.5), mClipRect.mX, aClipRight);
		const int aRight = ClampedInt(std::floor(theRight - 0.5), mClipRect.mX - 1, aClipRight - 1);
		if (aLeft <= aRight && aSpans.size() < size_t(kMaxSpans))
			aSpans.push_back(Span{y, aLeft, aRight - aLeft + 1});
	});
	mDestImage->FillScanLines(aSpans.data(), int(aSpans.size()), mColor, mDrawMode);
}

// The span of a pair runs over every pixel the polygon touches on the row; its end pixels get
// the covered fraction of the pixel, the pixels between full coverage. The coverage box is the
// polygon's bounding box inside the clip rectangle, and spans are cut to it.
void Graphics::PolyFillAA(const TPoint<int>* theVertexList, int theNumVertices, bool convex)
{
	if (convex && mDestImage->PolyFill3D(theVertexList, theNumVertices, &mClipRect, mColor, mDrawMode, int(mTransX),
					  int(mTransY)))
		return;
	if (theNumVertices <= 0)
		return;

	TRect<int> aBox;
	if (!CoverageBox(theVertexList, theNumVertices, mTransX, mTransY, mClipRect, aBox))
		return;

	std::vector<uint8_t> anOwnBuffer;
	uint8_t* aCoverage = gCoverage;
	const size_t aCoverSize = size_t(aBox.mWidth) * size_t(aBox.mHeight);
	if (aBox.mWidth < kCoverageSide && aBox.mHeight < kCoverageSide)
		std::fill(gCoverage, gCoverage + aCoverSize, uint8_t(0));
	else
	{
		anOwnBuffer.assign(aCoverSize, 0);
		aCoverage = anOwnBuffer.data();
	}

	std::vector<Span> aSpans;
	ScanPolygon(*this, theVertexList, theNumVertices, [&](int y, double theLeft, double theRight) {
		if (!(theRight > theLeft) || y < aBox.mY || y >= aBox.mY + aBox.mHeight)
			return;
		const double aFirst = std::floor(theLeft);
		const double aLast = std::ceil(theRight) - 1;
		const int aFrom = ClampedInt(aFirst, aBox.mX, aBox.mX + aBox.mWidth);
		const int aTo = ClampedInt(aLast, aBox.mX - 1, aBox.mX + aBox.mWidth - 1);
		if (aFrom > aTo || aSpans.size() >= size_t(kMaxSpans))
			return;
		uint8_t* aRow = aCoverage + size_t(y - aBox.mY) * size_t(aBox.mWidth);
		for (int x = aFrom; x <= aTo; x++)
		{
			double aCovered = 1.0;
			if (aFirst == aLast)
				aCovered = theRight - theLeft;
			else if (x == aFirst)
				aCovered = aFirst + 1 - theLeft;
			else if (x == aLast)
				aCovered = theRight - aLast;
			AddCoverage(aRow[x - aBox.mX], aCovered);
		}
		aSpans.push_back(Span{y, aFrom, aTo - aFrom + 1});
	});
	mDestImage->FillScanLinesWithCoverage(aSpans.data(), int(aSpans.size()), mColor, mDrawMode, aCoverage, aBox.mX,
		aBox.mY, aBox.mWidth, aBox.mHeight);
}

} // namespace Vorla
