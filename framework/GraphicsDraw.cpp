// Rectangles and lines of the drawing context: translated to destination coordinates, clipped
// here (lines in double precision) and handed to the destination image's operations.
#include "framework/Graphics.h"

namespace Vorla
{

void Graphics::FillRect(int theX, int theY, int theWidth, int theHeight)
{
	if (mColor.mAlpha == 0)
		return;
	// NOTE: an empty intersection is still passed on; the destination draws nothing for it.
	const TRect<int> aRect = TRect<int>(TX(theX), TY(theY), theWidth, theHeight).Intersection(mClipRect);
	mDestImage->FillRect(aRect, mColor, mDrawMode);
}

void Graphics::FillRect(const TRect<int>& theRect)
{
	FillRect(theRect.mX, theRect.mY, theRect.mWidth, theRect.mHeight);
}

void Graphics::ClearRect(int theX, int theY, int theWidth, int theHeight)
{
	mDestImage->ClearRect(TRect<int>(TX(theX), TY(theY), theWidth, theHeight).Intersection(mClipRect));
}

void Graphics::ClearRect(const TRect<int>& theRect)
{
	ClearRect(theRect.mX, theRect.mY, theRect.mWidth, theRect.mHeight);
}

// One outline call when the whole outline is visible, else four clipped fills.
void Graphics::DrawRect(int theX, int theY, int theWidth, int theHeight)
{
	if (mColor.mAlpha == 0)
		return;
	const TRect<int> anOutline(TX(theX), TY(theY), theWidth + 1, theHeight + 1);
	if (anOutline.Intersection(mClipRect) == anOutline)
	{
		mDestImage->DrawRect(TRect<int>(anOutline.mX, anOutline.mY, theWidth, theHeight), mColor, mDrawMode);
		return;
	}
	FillRect(theX, theY, theWidth + 1, 1);
	FillRect(theX, theY + theHeight, theWidth + 1, 1);
	FillRect(theX, theY + 1, 1, theHeight - 1);
	FillRect(theX + theWidth, theY + 1, 1, theHeight - 1);
}

void Graphics::DrawRect(const TRect<int>& theRect)
{
	DrawRect(theRect.mX, theRect.mY, theRect.mWidth, theRect.mHeight);
}

namespace
{

struct LinePoint
{
	double x;
	double y;
};

// Moves thePoint along the line through it and theOther to the column theX.
void MoveToX(LinePoint& thePoint, const LinePoint& theOther, double theX)
{
	const double aSlope = (theOther.y - thePoint.y) / (theOther.x - thePoint.x);
	thePoint.y = thePoint.y + aSlope * (theX - thePoint.x);
	thePoint.x = theX;
}

// Moves thePoint along the line through it and theOther to the row theY.
void MoveToY(LinePoint& thePoint, const LinePoint& theOther, double theY)
{
	const double aSlope = (theOther.x - thePoint.x) / (theOther.y - thePoint.y);
	thePoint.x = thePoint.x + aSlope * (theY - thePoint.y);
	thePoint.y = theY;
}

} // namespace

// Left and top edges clamp to the edge itself, right and bottom ones to the last column and row
// inside. Each move divides only by a difference known to be non-zero.
bool Graphics::DrawLineClipHelper(double* theStartX, double* theStartY, double* theEndX, double* theEndY)
{
	const double aLeft = mClipRect.mX;
	const double aRight = double(mClipRect.mX) + double(mClipRect.mWidth);
	const double aTop = mClipRect.mY;
	const double aBottom = double(mClipRect.mY) + double(mClipRect.mHeight);

	const LinePoint aStart = {*theStartX, *theStartY};
	const LinePoint anEnd = {*theEndX, *theEndY};
	LinePoint a = aStart.x > anEnd.x ? aStart : anEnd;
	LinePoint z = aStart.x > anEnd.x ? anEnd : aStart;

	if (aLeft > z.x)
	{
		if (aLeft > a.x)
			return false;
		MoveToX(z, a, aLeft);
	}
	if (a.x >= aRight)
	{
		if (z.x >= aRight)
			return false;
		MoveToX(a, z, aRight - 1);
	}

	LinePoint u = a.y < z.y ? a : z;
	LinePoint v = a.y < z.y ? z : a;
	if (aTop > u.y)
	{
		if (aTop > v.y)
			return false;
		MoveToY(u, v, aTop);
	}
	if (v.y >= aBottom)
	{
		if (u.y >= aBottom)
			return false;
		MoveToY(v, u, aBottom - 1);
	}

	*theStartX = u.x;
	*theStartY = u.y;
	*theEndX = v.x;
	*theEndY = v.y;
	return true;
}

void Graphics::DrawLine(int theStartX, int theStartY, int theEndX, int theEndY)
{
	double x1 = double(float(theStartX) + mTransX);
	double y1 = double(float(theStartY) + mTransY);
	double x2 = double(float(theEndX) + mTransX);
	double y2 = double(float(theEndY) + mTransY);
	if (DrawLineClipHelper(&x1, &y1, &x2, &y2))
		mDestImage->DrawLine(x1, y1, x2, y2, mColor, mDrawMode);
}

void Graphics::DrawLineAA(int theStartX, int theStartY, int theEndX, int theEndY)
{
	double x1 = double(float(theStartX) + mTransX);
	double y1 = double(float(theStartY) + mTransY);
	double x2 = double(float(theEndX) + mTransX);
	double y2 = double(float(theEndY) + mTransY);
	if (DrawLineClipHelper(&x1, &y1, &x2, &y2))
		mDestImage->DrawLineAA(x1, y1, x2, y2, mColor, mDrawMode);
}

} // namespace Vorla
