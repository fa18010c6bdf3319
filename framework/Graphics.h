// The drawing context: a destination image bound to a copyable state (translation, image scale,
// clip rectangle, colour, font, draw mode, flags) and a stack of saved states. Calls in local
// coordinates become calls of the destination image's virtual drawing operations.
#pragma once
#include <list>
#include <string_view>

#include "framework/Color.h"
#include "framework/Image.h"
#include "framework/TRect.h"

namespace Vorla
{

class _Font;
class Transform;
class VorlaMatrix3;

// The part of a context that copies, PushState saves and PopState restores.
class GraphicsState
{
public:
	// The 0 x 0 base image that draws nothing: the destination of contexts made without one.
	static Image mStaticImage;

	Image* mDestImage = nullptr;
	float mTransX = 0.0f;
	float mTransY = 0.0f;
	float mScaleX = 0.0f;
	float mScaleY = 0.0f;
	float mScaleOrigX = 0.0f;
	float mScaleOrigY = 0.0f;
	TRect<int> mClipRect;
	Color mColor;
	_Font* mFont = nullptr;
	int mDrawMode = 0;
	bool mColorizeImages = false;
	bool mFastStretch = false;
	bool mWriteColoredString = false;
	bool mLinearBlend = false;
	bool mIs3D = false;

	// Every field zero, null or false; the colour opaque black.
	GraphicsState() = default;

	void CopyStateFrom(const GraphicsState* theState);
};

// One edge of the polygon being filled, crossing the current row at mX.
struct Edge
{
	double mX;
	double mDX;
	int mI;
	double mB;
};

class Graphics : public GraphicsState
{
public:
	// Polygon-fill scratch: set up and released inside one PolyFill or PolyFillAA call.
	Edge* mPFActiveEdgeList = nullptr;
	int mPFNumActiveEdges = 0;
	int mPFNumVertices = 0;
	// Saved states; the last pushed is at the back.
	std::list<GraphicsState> mStateStack;

	// The vertices of the polygon being filled, read by the sort comparators. One per thread,
	// because images in memory are also drawn on the loading thread.
	// NOTE: defined here, so every user sees its constant start and reaches it directly.
	static inline thread_local const TPoint<int>* mPFPoints = nullptr;

	explicit Graphics(Image* theDestImage);
	// Copies the state; the copy starts with an empty stack.
	Graphics(const Graphics& theGraphics);
	Graphics& operator=(const Graphics&) = delete;
	virtual ~Graphics();

	// A heap copy of this context (empty stack), deleted by the caller.
	Graphics* Create();

	void PushState();
	// Restores the last pushed state; nothing happens when none is saved.
	void PopState();

	void SetFont(_Font* theFont) { mFont = theFont; }
	_Font* GetFont() { return mFont; }
	void SetColor(const Color& theColor) { mColor = theColor; }
	const Color& GetColor() { return mColor; }
	void SetDrawMode(int theDrawMode) { mDrawMode = theDrawMode; }
	int GetDrawMode() { return mDrawMode; }
	void SetColorizeImages(bool colorizeImages) { mColorizeImages = colorizeImages; }
	bool GetColorizeImages() { return mColorizeImages; }
	void SetFastStretch(bool fastStretch) { mFastStretch = fastStretch; }
	bool GetFastStretch() { return mFastStretch; }
	void SetLinearBlend(bool linear) { mLinearBlend = linear; }
	bool GetLinearBlend() { return mLinearBlend; }

	void Translate(int theTransX, int theTransY);
	void TranslateF(float theTransX, float theTransY);
	// The origin is local; it is stored with the translation of the moment and later
	// translations do not move it.
	void SetScale(float theScaleX, float theScaleY, float theOrigX, float theOrigY);

	void ClearClipRect();
	// Replaces the clip rectangle (kept inside the destination).
	void SetClipRect(int theX, int theY, int theWidth, int theHeight);
	void SetClipRect(const TRect<int>& theRect);
	// Narrows the clip rectangle: it can only shrink.
	void ClipRect(int theX, int theY, int theWidth, int theHeight);
	void ClipRect(const TRect<int>& theRect);

	// Rectangles, lines and polygons.
	void FillRect(int theX, int theY, int theWidth, int theHeight);
	void FillRect(const TRect<int>& theRect);
	void ClearRect(int theX, int theY, int theWidth, int theHeight);
	void ClearRect(const TRect<int>& theRect);
	// A one-pixel outline over columns x .. x + w and rows y .. y + h.
	void DrawRect(int theX, int theY, int theWidth, int theHeight);
	void DrawRect(const TRect<int>& theRect);
	void DrawLine(int theStartX, int theStartY, int theEndX, int theEndY);
	void DrawLineAA(int theStartX, int theStartY, int theEndX, int theEndY);
	// Clips the line between two destination points to the clip rectangle, in place; the
	// first point becomes the end with the smaller y. False when nothing remains.
	bool DrawLineClipHelper(double* theStartX, double* theStartY, double* theEndX, double* theEndY);
	void PolyFill(const TPoint<int>* theVertexList, int theNumVertices, bool convex);
	void PolyFillAA(const TPoint<int>* theVertexList, int theNumVertices, bool convex);

	// Steps of the scan-line fill. The comparators take vertex indices and edges (qsort form).
	static int PFCompareInd(const void* u, const void* v);
	static int PFCompareActive(const void* u, const void* v);
	void PFDelete(int theIndex);
	void PFInsert(int theIndex, int theY);

	// Whole images and parts of images.
	void DrawImage(Image* theImage, int theX, int theY);
	void DrawImage(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect);
	void DrawImage(Image* theImage, int theX, int theY, int theStretchedWidth, int theStretchedHeight);
	void DrawImage(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect);
	void DrawImageF(Image* theImage, float theX, float theY);
	void DrawImageF(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect);
	void DrawImageMirror(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
		bool mirror);
	void DrawImageMirror(Image* theImage, int theX, int theY, bool mirror);
	void DrawImageMirror(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect, bool mirror);
	// Rotation about a centre given relative to the source rectangle (its middle by default);
	// a null source rectangle means the whole image.
	void DrawImageRotated(Image* theImage, int theX, int theY, double theRot, const TRect<int>* theSrcRect = nullptr);
	void DrawImageRotated(Image* theImage, int theX, int theY, double theRot, int theRotCenterX, int theRotCenterY,
		const TRect<int>* theSrcRect = nullptr);
	void DrawImageRotatedF(Image* theImage, float theX, float theY, double theRot,
		const TRect<int>* theSrcRect = nullptr);
	void DrawImageRotatedF(Image* theImage, float theX, float theY, double theRot, float theRotCenterX,
		float theRotCenterY, const TRect<int>* theSrcRect = nullptr);
	void DrawImageMatrix(Image* theImage, const VorlaMatrix3& theMatrix, float x, float y);
	void DrawImageMatrix(Image* theImage, const VorlaMatrix3& theMatrix, const TRect<int>& theSrcRect, float x,
		float y);
	// The image centred on (x, y) under a transform: the plain forms round positions to whole
	// pixels, the F forms keep fractions.
	void DrawImageTransform(Image* theImage, const Transform& theTransform, float x, float y);
	void DrawImageTransform(Image* theImage, const Transform& theTransform, const TRect<int>& theSrcRect, float x,
		float y);
	void DrawImageTransformF(Image* theImage, const Transform& theTransform, float x, float y);
	void DrawImageTransformF(Image* theImage, const Transform& theTransform, const TRect<int>& theSrcRect,
		float x, float y);
	void DrawImageTransformHelper(Image* theImage, const Transform& theTransform, const TRect<int>& theSrcRect,
		float x, float y, bool useFloat);
	void DrawTrianglesTex(Image* theTexture, const TriVertex (*theVertices)[3], int theNumTriangles);
	void DrawTriangleTex(Image* theTexture, const TriVertex& v1, const TriVertex& v2, const TriVertex& v3);

	// Cels of the image's grid, cel animation and nine-piece boxes.
	void DrawImageCel(Image* theImage, int theX, int theY, int theCel);
	void DrawImageCel(Image* theImage, const TRect<int>& theDestRect, int theCel);
	void DrawImageCel(Image* theImage, int theX, int theY, int theCelCol, int theCelRow);
	void DrawImageCel(Image* theImage, const TRect<int>& theDestRect, int theCelCol, int theCelRow);
	void DrawImageAnim(Image* theImage, int theX, int theY, int theTime);
	void DrawImageBox(const TRect<int>& theDest, Image* theComponentImage);
	void DrawImageBox(const TRect<int>& theSrc, const TRect<int>& theDest, Image* theComponentImage);

	// Text in the current font; y is the baseline. Justification 0 centres, 1 aligns right,
	// anything else aligns left.
	void DrawString(std::string_view theString, int theX, int theY);
	int StringWidth(std::string_view theString);
	int WriteString(std::string_view theString, int theX, int theY, int theWidth = -1, int theJustification = -1,
		bool drawString = true, int theOffset = 0, int theLength = -1, int theOldColor = -1);
	int DrawStringColor(std::string_view theString, int theX, int theY, int theOldColor = -1);
	int WriteWordWrapped(const TRect<int>& theRect, std::string_view theLine, int theLineSpacing = -1,
		int theJustification = -1, int* theMaxWidth = nullptr, int theMaxChars = -1, int* theLastWidth = nullptr);
	int DrawStringWordWrapped(std::string_view theLine, int theX, int theY, int theWrapWidth,
		int theLineSpacing = -1, int theJustification = -1, int* theMaxWidth = nullptr);
	int GetWordWrappedHeight(int theWidth, std::string_view theLine, int theLineSpacing = -1,
		int* theMaxWidth = nullptr);

private:
	// An integer local coordinate as a destination coordinate: the float sum, truncated.
	int TX(int theX) const { return int(float(theX) + mTransX); }
	int TY(int theY) const { return int(float(theY) + mTransY); }
	// The colour every image draw passes.
	const Color& ImageColor() const { return mColorizeImages ? mColor : Color::White; }
	// The unscaled blit of a source rectangle already known to lie inside the image.
	void BltClipped(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect);
};

// Draws theImage at (x, y) when there is one: a screen made without its resources draws nothing
// where its pictures would stand.
inline void DrawIfLoaded(Graphics* g, Image* theImage, int theX, int theY)
{
	if (theImage != nullptr)
		g->DrawImage(theImage, theX, theY);
}

// Draws the whole of theImage stretched over theDest when there is one.
inline void DrawStretched(Graphics* g, Image* theImage, const TRect<int>& theDest)
{
	if (theImage != nullptr)
		g->DrawImage(theImage, theDest, TRect<int>(0, 0, theImage->mWidth, theImage->mHeight));
}

} // namespace Vorla
