// The value types of positions and areas: the rectangle and point templates over their
// coordinate type, and the horizontal run of pixels that scan-line fills take.
#pragma once

namespace Vorla
{

template <typename T> class TPoint
{
public:
	T mX;
	T mY;

	constexpr TPoint() : mX(0), mY(0) {}
	constexpr TPoint(T theX, T theY) : mX(theX), mY(theY) {}

	constexpr bool operator==(const TPoint& thePoint) const { return mX == thePoint.mX && mY == thePoint.mY; }
	constexpr bool operator!=(const TPoint& thePoint) const { return !(*this == thePoint); }
	constexpr TPoint operator+(const TPoint& thePoint) const { return TPoint(mX + thePoint.mX, mY + thePoint.mY); }
	constexpr TPoint operator-(const TPoint& thePoint) const { return TPoint(mX - thePoint.mX, mY - thePoint.mY); }
};

template <typename T> class TRect
{
public:
	T mX;
	T mY;
	T mWidth;
	T mHeight;

	constexpr TRect() : mX(0), mY(0), mWidth(0), mHeight(0) {}
	constexpr TRect(T theX, T theY, T theWidth, T theHeight) :
		mX(theX), mY(theY), mWidth(theWidth), mHeight(theHeight) {}

	// The common area of two rectangles. An empty overlap on either axis gives the all-zero
	// rectangle; an overlap of zero width or height keeps its position.
	constexpr TRect Intersection(const TRect& theRect) const
	{
		const T aLeft = mX > theRect.mX ? mX : theRect.mX;
		const T aRight = (mX + mWidth) < (theRect.mX + theRect.mWidth) ? (mX + mWidth) : (theRect.mX + theRect.mWidth);
		const T aWidth = aRight - aLeft;
		if (aWidth < 0)
			return TRect();
		const T aTop = mY > theRect.mY ? mY : theRect.mY;
		const T aBottom =
			(mY + mHeight) < (theRect.mY + theRect.mHeight) ? (mY + mHeight) : (theRect.mY + theRect.mHeight);
		const T aHeight = aBottom - aTop;
		if (aHeight < 0)
			return TRect();
		return TRect(aLeft, aTop, aWidth, aHeight);
	}

	// True when the two rectangles share at least one point of area.
	constexpr bool Intersects(const TRect& theRect) const
	{
		return theRect.mX < mX + mWidth && mX < theRect.mX + theRect.mWidth && theRect.mY < mY + mHeight &&
			mY < theRect.mY + theRect.mHeight;
	}

	// Left and top edges inside, right and bottom edges outside.
	constexpr bool Contains(T theX, T theY) const
	{
		return theX >= mX && theX < mX + mWidth && theY >= mY && theY < mY + mHeight;
	}
	constexpr bool Contains(const TPoint<T>& thePoint) const { return Contains(thePoint.mX, thePoint.mY); }

	constexpr bool operator==(const TRect& theRect) const
	{
		return mX == theRect.mX && mY == theRect.mY && mWidth == theRect.mWidth && mHeight == theRect.mHeight;
	}
	constexpr bool operator!=(const TRect& theRect) const { return !(*this == theRect); }
};

// One horizontal run of pixels: row, first column, pixel count.
struct Span
{
	int mY;
	int mX;
	int mWidth;
};

} // namespace Vorla
