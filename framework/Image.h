// The abstract drawing surface: size, the grid of cels it is cut into, an optional cel
// animation and the virtual drawing slots through which the drawing context draws into it.
// The base draws nothing; memory images and GL images give the slots their meaning.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Color.h"
#include "framework/TRect.h"

namespace Vorla
{

class Graphics;
class VorlaMatrix3;

// One corner of a textured triangle: position (before the destination's translation),
// texture coordinates across the whole image and a packed 0xAARRGGBB colour.
struct TriVertex
{
	float x = 0.0f;
	float y = 0.0f;
	float u = 0.0f;
	float v = 0.0f;
	uint32_t color = 0;
};

enum AnimType
{
	ANIM_NONE = 0,
	ANIM_ONCE = 1,
	ANIM_PINGPONG = 2,
	ANIM_LOOP = 3
};

// How the cels of an image run over time. Filled by its creator, finished once by Compute,
// then asked for the cel to show at a time.
class AnimInfo
{
public:
	int mAnimType = ANIM_NONE;
	int mFrameDelay = 1;
	int mNumCels = 1;
	std::vector<int> mPerFrameDelay;
	std::vector<int> mFrameMap;
	int mTotalAnimTime = 0;

	AnimInfo() = default;

	// Grows the delay list with zeros to theFrame + 1 entries when shorter, then sets theFrame.
	void SetPerFrameDelay(int theFrame, int theTime);
	// Finishes the record: frame map, per-frame delays and the total time.
	void Compute(int theNumCels, int theBeginFrameTime, int theEndFrameTime);
	// The frame in which theTime falls when per-frame delays are used.
	int GetPerFrameCel(int theTime) const;
	// The cel to show at theTime. NOTE: Compute must have run first.
	int GetCel(int theTime) const;
};

class Image
{
public:
	bool mDrawn = false;
	std::string mFilePath;
	int mWidth = 0;
	int mHeight = 0;
	int mNumRows = 1;
	int mNumCols = 1;
	AnimInfo* mAnimInfo = nullptr;

	Image() = default;
	// Takes size, cel grid and a deep copy of the animation; the path starts empty and the
	// copy has not been drawn.
	Image(const Image& theImage);
	Image& operator=(const Image&) = delete;
	virtual ~Image();

	// The drawing slots, in this order; the image called is the destination, an image argument
	// the source.
	virtual bool PolyFill3D(const TPoint<int>* theVertices, int theNumVertices, const TRect<int>* theClipRect,
		const Color& theColor, int theDrawMode, int tx, int ty);
	virtual void FillRect(const TRect<int>& theRect, const Color& theColor, int theDrawMode);
	virtual void DrawRect(const TRect<int>& theRect, const Color& theColor, int theDrawMode);
	virtual void ClearRect(const TRect<int>& theRect);
	virtual void DrawLine(double theStartX, double theStartY, double theEndX, double theEndY, const Color& theColor,
		int theDrawMode);
	virtual void DrawLineAA(double theStartX, double theStartY, double theEndX, double theEndY,
		const Color& theColor, int theDrawMode);
	virtual void FillScanLines(Span* theSpans, int theSpanCount, const Color& theColor, int theDrawMode);
	virtual void FillScanLinesWithCoverage(Span* theSpans, int theSpanCount, const Color& theColor,
		int theDrawMode, const uint8_t* theCoverage, int theCoverX, int theCoverY, int theCoverWidth,
		int theCoverHeight);
	virtual void Blt(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect, const Color& theColor,
		int theDrawMode, bool linearFilter);
	virtual void BltF(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode);
	virtual void BltRotated(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, double theRot, float theRotCenterX,
		float theRotCenterY);
	virtual void StretchBlt(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, bool fastStretch);
	virtual void BltMatrix(Image* theImage, float x, float y, const VorlaMatrix3& theMatrix,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, const TRect<int>& theSrcRect,
		bool blend);
	virtual void BltTrianglesTex(Image* theTexture, const TriVertex (*theVertices)[3], int theNumTriangles,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, float tx, float ty, bool blend);
	virtual void BltMirror(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect,
		const Color& theColor, int theDrawMode, bool linearFilter);
	virtual void StretchBltMirror(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, bool fastStretch);

	int GetWidth() const { return mWidth; }
	int GetHeight() const { return mHeight; }
	int GetCelWidth() const;
	int GetCelHeight() const;
	TRect<int> GetCelRect(int theCel) const;
	TRect<int> GetCelRect(int theCol, int theRow) const;
	int GetAnimCel(int theTime) const;
	TRect<int> GetAnimCelRect(int theTime) const;
	// Takes the cel grid and a deep copy of the animation of theImage; size and path stay.
	void CopyAttributes(Image* theImage);
	// A new drawing context into this image, deleted by the caller.
	Graphics* GetGraphics();
};

// The rows or columns of a cel grid: at least one, whatever a file or a caller gave.
inline int GridCount(int theCount)
{
	return theCount < 1 ? 1 : theCount;
}

// The size of an image that may be missing (a screen made without its resources lays out with
// zero sizes): 0 for none.
inline int ImageWidth(const Image* theImage)
{
	return theImage != nullptr ? theImage->mWidth : 0;
}

inline int ImageHeight(const Image* theImage)
{
	return theImage != nullptr ? theImage->mHeight : 0;
}

// Whether an image is there and covers at least one pixel.
inline bool HasPixels(const Image* theImage)
{
	return theImage != nullptr && theImage->mWidth > 0 && theImage->mHeight > 0;
}

// The size of a frame or button piece: one that is missing or empty counts as 0 both ways.
inline int PieceWidth(const Image* theImage)
{
	return HasPixels(theImage) ? theImage->mWidth : 0;
}

inline int PieceHeight(const Image* theImage)
{
	return HasPixels(theImage) ? theImage->mHeight : 0;
}

} // namespace Vorla
