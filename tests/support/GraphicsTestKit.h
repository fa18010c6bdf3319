// Shared pieces of the drawing context tests: an image that records every call of its virtual
// drawing operations (over the base image or over a GL image), with the arguments each call got,
// and the calls it got for one source image.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/VorlaMatrix.h"

namespace TarvonTest
{

// One call received by a recording image. Fields an operation does not have keep their defaults.
struct DrawCall
{
	// The name of the operation as the override spells it, such as "BltF"; Calls compares it
	// exactly.
	std::string mOp;
	// Points at the caller's image without owning it; null for fills, lines and clears.
	Vorla::Image* mSource = nullptr;
	// The rectangle filled, outlined or cleared; the destination of stretched blits.
	Vorla::TRect<int> mRect;
	// The part of the source image a blit reads.
	Vorla::TRect<int> mSrc;
	Vorla::TRect<int> mClip;
	// Tells a call that passed an empty clip from an operation that takes none.
	bool mHasClip = false;
	// Blit position, or the two ends of a line.
	double mX = 0;
	double mY = 0;
	double mX2 = 0;
	double mY2 = 0;
	double mRot = 0;
	float mCenterX = 0;
	float mCenterY = 0;
	Vorla::Color mColor;
	// ClearRect also records -1, as it has no draw mode.
	int mDrawMode = -1;
	// Linear filter, fast stretch or blend flag, whichever the operation takes.
	bool mFlag = false;
	// Spans, coverage and vertices are copied, so they stay readable after the caller's arrays are
	// gone.
	std::vector<Vorla::Span> mSpans;
	std::vector<uint8_t> mCoverage;
	// Built from the cover's x, y, width and height; mCoverage holds one byte for each of its
	// cells.
	Vorla::TRect<int> mCoverRect;
	std::vector<Vorla::TPoint<int>> mVertices;
	int mTX = 0;
	int mTY = 0;
	// The caller's own pointer, good for checking which array was passed. It may dangle once the
	// call is over, so read the corners from mCorners.
	const Vorla::TriVertex (*mTriangles)[3] = nullptr;
	// Three corners per triangle in order: triangle i lies at 3 * i to 3 * i + 2.
	std::vector<Vorla::TriVertex> mCorners;
	int mCount = 0;
	Vorla::VorlaMatrix3 mMatrix;
};

// Stands in as a drawing target: each override turns its arguments into one DrawCall at the end of
// mCalls and does not call the base, so no pixels change. The overrides share the private helpers,
// which fill the fields common to their kind of operation. The base is a parameter so that the
// same recording works for a plain image and for a GL image.
template <typename Base> class Recorder : public Base
{
public:
	// In the order received. Nothing here empties it, so a test that wants only later calls clears
	// it itself.
	std::vector<DrawCall> mCalls;
	// What PolyFill3D returns; a test sets it to true to act as an image that took the polygon.
	bool mPolyFill3DResult = false;

	// Sets only the size and makes no pixel storage. The members need this-> because they belong
	// to a base that depends on the template parameter.
	Recorder(int theWidth, int theHeight)
	{
		this->mWidth = theWidth;
		this->mHeight = theHeight;
	}

	// The calls with the given operation name, in order.
	std::vector<DrawCall> Calls(const std::string& theOp) const
	{
		// Returns copies, so the result stays valid while further calls are recorded.
		std::vector<DrawCall> aCalls;
		for (const DrawCall& aCall : mCalls)
			if (aCall.mOp == theOp)
				aCalls.push_back(aCall);
		return aCalls;
	}

	// The clip is dereferenced, so theClipRect must not be null here. The call is recorded
	// whichever result is returned.
	bool PolyFill3D(const Vorla::TPoint<int>* theVertices, int theNumVertices, const Vorla::TRect<int>* theClipRect,
		const Vorla::Color& theColor, int theDrawMode, int tx, int ty) override
	{
		DrawCall& c = Add("PolyFill3D", nullptr, theColor, theDrawMode);
		c.mVertices.assign(theVertices, theVertices + theNumVertices);
		SetClip(c, *theClipRect);
		c.mTX = tx;
		c.mTY = ty;
		return mPolyFill3DResult;
	}
	void FillRect(const Vorla::TRect<int>& theRect, const Vorla::Color& theColor, int theDrawMode) override
	{
		Add("FillRect", nullptr, theColor, theDrawMode).mRect = theRect;
	}
	void DrawRect(const Vorla::TRect<int>& theRect, const Vorla::Color& theColor, int theDrawMode) override
	{
		Add("DrawRect", nullptr, theColor, theDrawMode).mRect = theRect;
	}
	void ClearRect(const Vorla::TRect<int>& theRect) override
	{
		Add("ClearRect", nullptr, Vorla::Color(), -1).mRect = theRect;
	}
	void DrawLine(double theStartX, double theStartY, double theEndX, double theEndY, const Vorla::Color& theColor,
		int theDrawMode) override
	{
		AddLine("DrawLine", theStartX, theStartY, theEndX, theEndY, theColor, theDrawMode);
	}
	void DrawLineAA(double theStartX, double theStartY, double theEndX, double theEndY, const Vorla::Color& theColor,
		int theDrawMode) override
	{
		AddLine("DrawLineAA", theStartX, theStartY, theEndX, theEndY, theColor, theDrawMode);
	}
	void FillScanLines(Vorla::Span* theSpans, int theSpanCount, const Vorla::Color& theColor,
		int theDrawMode) override
	{
		// Copies the spans as passed, without clipping, sorting or merging them.
		Add("FillScanLines", nullptr, theColor, theDrawMode).mSpans.assign(theSpans, theSpans + theSpanCount);
	}
	void FillScanLinesWithCoverage(Vorla::Span* theSpans, int theSpanCount, const Vorla::Color& theColor,
		int theDrawMode, const uint8_t* theCoverage, int theCoverX, int theCoverY, int theCoverWidth,
		int theCoverHeight) override
	{
		DrawCall& c = Add("FillScanLinesWithCoverage", nullptr, theColor, theDrawMode);
		c.mSpans.assign(theSpans, theSpans + theSpanCount);
		c.mCoverRect = Vorla::TRect<int>(theCoverX, theCoverY, theCoverWidth, theCoverHeight);
		// The cover is read as tightly packed rows: a width of 4 and a height of 3 copy 12 bytes,
		// so theCoverage must hold that many.
		c.mCoverage.assign(theCoverage, theCoverage + size_t(theCoverWidth) * size_t(theCoverHeight));
	}
	void Blt(Vorla::Image* theImage, int theX, int theY, const Vorla::TRect<int>& theSrcRect,
		const Vorla::Color& theColor, int theDrawMode, bool linearFilter) override
	{
		// The integer position widens to double exactly. No clip is recorded, so mHasClip stays
		// false.
		AddBlt("Blt", theImage, theX, theY, theSrcRect, theColor, theDrawMode, linearFilter);
	}
	void BltMirror(Vorla::Image* theImage, int theX, int theY, const Vorla::TRect<int>& theSrcRect,
		const Vorla::Color& theColor, int theDrawMode, bool linearFilter) override
	{
		AddBlt("BltMirror", theImage, theX, theY, theSrcRect, theColor, theDrawMode, linearFilter);
	}
	void BltF(Vorla::Image* theImage, float theX, float theY, const Vorla::TRect<int>& theSrcRect,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode) override
	{
		// This operation has no filter argument, so mFlag is recorded as false.
		DrawCall& c = AddBlt("BltF", theImage, theX, theY, theSrcRect, theColor, theDrawMode, false);
		SetClip(c, theClipRect);
	}
	void BltRotated(Vorla::Image* theImage, float theX, float theY, const Vorla::TRect<int>& theSrcRect,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode, double theRot,
		float theRotCenterX, float theRotCenterY) override
	{
		DrawCall& c = AddBlt("BltRotated", theImage, theX, theY, theSrcRect, theColor, theDrawMode, false);
		SetClip(c, theClipRect);
		c.mRot = theRot;
		// The rotation centre is kept as passed, apart from the blit position in mX and mY.
		c.mCenterX = theRotCenterX;
		c.mCenterY = theRotCenterY;
	}
	void StretchBlt(Vorla::Image* theImage, const Vorla::TRect<int>& theDestRect, const Vorla::TRect<int>& theSrcRect,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode, bool fastStretch) override
	{
		AddStretch("StretchBlt", theImage, theDestRect, theSrcRect, theClipRect, theColor, theDrawMode, fastStretch);
	}
	void StretchBltMirror(Vorla::Image* theImage, const Vorla::TRect<int>& theDestRect,
		const Vorla::TRect<int>& theSrcRect, const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor,
		int theDrawMode, bool fastStretch) override
	{
		AddStretch("StretchBltMirror", theImage, theDestRect, theSrcRect, theClipRect, theColor, theDrawMode,
			fastStretch);
	}
	void BltMatrix(Vorla::Image* theImage, float x, float y, const Vorla::VorlaMatrix3& theMatrix,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode,
		const Vorla::TRect<int>& theSrcRect, bool blend) override
	{
		// The position goes to mX and mY and is not folded into the matrix, so a test checks the
		// two separately.
		DrawCall& c = AddBlt("BltMatrix", theImage, x, y, theSrcRect, theColor, theDrawMode, blend);
		SetClip(c, theClipRect);
		c.mMatrix = theMatrix;
	}
	void BltTrianglesTex(Vorla::Image* theTexture, const Vorla::TriVertex (*theVertices)[3], int theNumTriangles,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode, float tx, float ty,
		bool blend) override
	{
		DrawCall& c = Add("BltTrianglesTex", theTexture, theColor, theDrawMode);
		SetClip(c, theClipRect);
		c.mTriangles = theVertices;
		c.mCount = theNumTriangles;
		// Flattens the triangles while the caller's array is still alive: two triangles give six
		// corners, and a count of zero gives none.
		for (int i = 0; i < theNumTriangles; i++)
			c.mCorners.insert(c.mCorners.end(), theVertices[i], theVertices[i] + 3);
		// The offset is a float here, so it goes to mX and mY; mTX and mTY are integers and would
		// cut off the fraction.
		c.mX = tx;
		c.mY = ty;
		c.mFlag = blend;
	}

private:
	// Appends the call and returns it for the caller to complete. The reference holds only until
	// the next Add, which may move the vector's storage.
	DrawCall& Add(const char* theOp, Vorla::Image* theSource, const Vorla::Color& theColor, int theDrawMode)
	{
		DrawCall c;
		c.mOp = theOp;
		c.mSource = theSource;
		c.mColor = theColor;
		c.mDrawMode = theDrawMode;
		mCalls.push_back(c);
		return mCalls.back();
	}
	// Sets the rectangle and its flag together, so mHasClip is true exactly when an operation
	// passed a clip.
	static void SetClip(DrawCall& theCall, const Vorla::TRect<int>& theClip)
	{
		theCall.mClip = theClip;
		theCall.mHasClip = true;
	}
	void AddLine(const char* theOp, double x1, double y1, double x2, double y2, const Vorla::Color& theColor,
		int theDrawMode)
	{
		DrawCall& c = Add(theOp, nullptr, theColor, theDrawMode);
		c.mX = x1;
		c.mY = y1;
		c.mX2 = x2;
		c.mY2 = y2;
	}
	// Takes doubles so that integer and float positions share one path; both convert without loss.
	DrawCall& AddBlt(const char* theOp, Vorla::Image* theImage, double x, double y, const Vorla::TRect<int>& theSrc,
		const Vorla::Color& theColor, int theDrawMode, bool theFlag)
	{
		DrawCall& c = Add(theOp, theImage, theColor, theDrawMode);
		c.mX = x;
		c.mY = y;
		c.mSrc = theSrc;
		c.mFlag = theFlag;
		return c;
	}
	// Stretched blits have a destination rectangle instead of a position, so mX and mY stay 0.
	void AddStretch(const char* theOp, Vorla::Image* theImage, const Vorla::TRect<int>& theDest,
		const Vorla::TRect<int>& theSrc, const Vorla::TRect<int>& theClip, const Vorla::Color& theColor,
		int theDrawMode, bool theFlag)
	{
		DrawCall& c = Add(theOp, theImage, theColor, theDrawMode);
		c.mRect = theDest;
		c.mSrc = theSrc;
		SetClip(c, theClip);
		c.mFlag = theFlag;
	}
};

using RecordingImage = Recorder<Vorla::Image>;
using RecordingGLImage = Recorder<Vorla::GLImage>;

// The calls the recording image got that drew theSource, in order.
template <typename Base>
std::vector<DrawCall> CallsOf(const Recorder<Base>& theDest, const Vorla::Image* theSource)
{
	// Matches by address, not content. A null theSource picks the calls that had no source image,
	// such as fills.
	std::vector<DrawCall> aCalls;
	for (const DrawCall& aCall : theDest.mCalls)
		if (aCall.mSource == theSource)
			aCalls.push_back(aCall);
	return aCalls;
}

// A source image of the given size that is never drawn into.
class SourceImage : public Vorla::Image
{
public:
	// Columns and rows describe a strip of cells; theWidth and theHeight are those of the whole
	// image, not of one cell.
	SourceImage(int theWidth, int theHeight, int theCols = 1, int theRows = 1)
	{
		mWidth = theWidth;
		mHeight = theHeight;
		mNumCols = theCols;
		mNumRows = theRows;
	}
};

} // namespace TarvonTest

namespace Vorla
{

// Printing for the expectations of the drawing tests.
inline void PrintTo(const TRect<int>& theRect, std::ostream* theStream)
{
	*theStream << "(" << theRect.mX << ", " << theRect.mY << ", " << theRect.mWidth << ", " << theRect.mHeight << ")";
}

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of their types.
inline void PrintTo(const Color& theColor, std::ostream* theStream)
{
	*theStream << "rgba(" << theColor.mRed << ", " << theColor.mGreen << ", " << theColor.mBlue << ", "
			   << theColor.mAlpha << ")";
}

// Lets expectations compare spans, and vectors of them, by value; it too must be in the namespace
// of Span to be found.
inline bool operator==(const Span& a, const Span& b)
{
	return a.mY == b.mY && a.mX == b.mX && a.mWidth == b.mWidth;
}

inline void PrintTo(const Span& theSpan, std::ostream* theStream)
{
	*theStream << "span(y " << theSpan.mY << ", x " << theSpan.mX << ", w " << theSpan.mWidth << ")";
}

} // namespace Vorla
