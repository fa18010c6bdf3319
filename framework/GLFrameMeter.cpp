// The frame meter's counting: triangles of each batch clipped to the window (a polygon cut by
// the four edges in turn), their areas summed, and a summary line in the log when asked.
#include "framework/GLFrameMeter.h"

#include "framework/Common.h"
#include "framework/GLInterface.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace Vorla
{

// Batches are broken into triangles by CountDraw, and CountTriangle adds each one's clipped area
// to mCurrent. EndFrame closes the frame: mCurrent moves to mLast, is added to the running sums,
// and every mReportEvery frames the averages are printed and the sums cleared. While mOn is false,
// CountDraw, CountUpload and EndFrame change nothing. mWidth and mHeight must be set before
// drawing is counted, because a window of zero size gives every triangle an area of 0.
GLFrameMeter gFrameMeter;

namespace
{

struct Point
{
	float x;
	float y;
};

// Keeps the part of the polygon theIn (theCount points) where theSide(point) >= 0, the edge at
// theCross(a, b); returns the new count. A triangle cut by four edges has at most 7 points.
template <typename Side, typename Cross>
int CutPolygon(const Point* theIn, int theCount, Point* theOut, Side&& theSide, Cross&& theCross)
{
	int aCount = 0;
	for (int i = 0; i < theCount; i++)
	{
		// Walks the edges a to b, the modulo closing the polygon. A point exactly on the border
		// counts as inside.
		const Point& a = theIn[i];
		const Point& b = theIn[(i + 1) % theCount];
		const bool anInA = theSide(a) >= 0;
		const bool anInB = theSide(b) >= 0;
		if (anInA)
			theOut[aCount++] = a;
		// A crossing is computed only when the ends lie on different sides. Their coordinates then
		// differ, which keeps the divisor in CrossX and CrossY from being 0.
		if (anInA != anInB)
			theOut[aCount++] = theCross(a, b);
	}
	return aCount;
}

Point CrossX(const Point& a, const Point& b, float x)
{
	const float t = (x - a.x) / (b.x - a.x);
	return Point { x, a.y + (b.y - a.y) * t };
}

Point CrossY(const Point& a, const Point& b, float y)
{
	const float t = (y - a.y) / (b.y - a.y);
	return Point { a.x + (b.x - a.x) * t, y };
}

} // namespace

double ClippedTriangleArea(const float theXs[3], const float theYs[3], float theWidth, float theHeight)
{
	// The two buffers swap roles at each cut, so after four cuts the result is back in aBufferA.
	// Eight places hold the largest possible polygon of 7 points.
	Point aBufferA[8] = { { theXs[0], theYs[0] }, { theXs[1], theYs[1] }, { theXs[2], theYs[2] } };
	Point aBufferB[8];
	int aCount = 3;
	aCount = CutPolygon(aBufferA, aCount, aBufferB, [](const Point& p) { return p.x; },
		[](const Point& a, const Point& b) { return CrossX(a, b, 0); });
	aCount = CutPolygon(aBufferB, aCount, aBufferA, [&](const Point& p) { return theWidth - p.x; },
		[&](const Point& a, const Point& b) { return CrossX(a, b, theWidth); });
	aCount = CutPolygon(aBufferA, aCount, aBufferB, [](const Point& p) { return p.y; },
		[](const Point& a, const Point& b) { return CrossY(a, b, 0); });
	aCount = CutPolygon(aBufferB, aCount, aBufferA, [&](const Point& p) { return theHeight - p.y; },
		[&](const Point& a, const Point& b) { return CrossY(a, b, theHeight); });
	// Sums the cross products of neighbouring points. The triangle (0,0), (10,0), (0,10) in a
	// window 5 wide and 20 high is cut to (0,0), (5,0), (5,5), (0,10), giving 75 and an area of
	// 37.5. An empty polygon skips the loop and gives 0.
	double aTwiceArea = 0;
	for (int i = 0; i < aCount; i++)
	{
		const Point& a = aBufferA[i];
		const Point& b = aBufferA[(i + 1) % aCount];
		aTwiceArea += double(a.x) * b.y - double(b.x) * a.y;
	}
	// The sum's sign depends on the winding, which must not matter here.
	return std::fabs(aTwiceArea) / 2;
}

void GLFrameMeter::CountTriangle(const GLVertex& a, const GLVertex& b, const GLVertex& c)
{
	const float aXs[3] = { a.x, b.x, c.x };
	const float aYs[3] = { a.y, b.y, c.y };
	mCurrent.mTriangles++;
	mCurrent.mCoveredPixels += ClippedTriangleArea(aXs, aYs, float(mWidth), float(mHeight));
}

// Six vertices make two triangles as a list, but four as a strip or a fan. The loop bounds leave
// out vertices that do not complete a triangle.
void GLFrameMeter::CountDraw(int theMode, const GLVertex* theVertices, int theCount)
{
	if (!mOn)
		return;
	mCurrent.mDrawCalls++;
	if (theMode == GL_TRIANGLES)
		for (int i = 0; i + 2 < theCount; i += 3)
			CountTriangle(theVertices[i], theVertices[i + 1], theVertices[i + 2]);
	else if (theMode == GL_TRIANGLE_STRIP)
		for (int i = 0; i + 2 < theCount; i++)
			CountTriangle(theVertices[i], theVertices[i + 1], theVertices[i + 2]);
	else if (theMode == GL_TRIANGLE_FAN)
		for (int i = 1; i + 1 < theCount; i++)
			CountTriangle(theVertices[0], theVertices[i], theVertices[i + 1]);
}

void GLFrameMeter::CountUpload()
{
	if (mOn)
		mCurrent.mUploads++;
}

void GLFrameMeter::EndFrame()
{
	if (!mOn)
		return;
	mLast = mCurrent;
	mCurrent = FrameCounts {};
	mFrames++;
	mSinceReport.mDrawCalls += mLast.mDrawCalls;
	mSinceReport.mTriangles += mLast.mTriangles;
	mSinceReport.mUploads += mLast.mUploads;
	mSinceReport.mCoveredPixels += mLast.mCoveredPixels;
	if (mReportEvery == 0 || ++mFramesSinceReport < mReportEvery)
		return;
	// A double keeps the fractions: 10 draw calls over 3 frames print as 3.3. At least one frame
	// has been counted by now, so it is not 0.
	const double n = mFramesSinceReport;
	// The fallback of 1 avoids dividing by zero when no window size is set.
	const double aScreen = mWidth > 0 && mHeight > 0 ? double(mWidth) * mHeight : 1;
	PrintF("Frame meter: %u frames, per frame %.1f draw calls, %.1f triangles, %.2f uploads, %.0f covered "
		   "pixels (%.2f screen-fills)",
		mFramesSinceReport, mSinceReport.mDrawCalls / n, double(mSinceReport.mTriangles) / n,
		mSinceReport.mUploads / n, mSinceReport.mCoveredPixels / n, mSinceReport.mCoveredPixels / n / aScreen);
	mSinceReport = FrameCounts {};
	mFramesSinceReport = 0;
}

// Clears counts only; mOn, mReportEvery and the window size stay as they were set.
void GLFrameMeter::Reset()
{
	mCurrent = FrameCounts {};
	mLast = FrameCounts {};
	mSinceReport = FrameCounts {};
	mFrames = 0;
	mFramesSinceReport = 0;
}

} // namespace Vorla
