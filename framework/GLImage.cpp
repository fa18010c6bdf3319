// GL images: construction, the run-time test for them and the drawing slots that hand every
// operation to the renderer. An image made with a renderer belongs to the renderer's
// application and is listed by it; one made without draws nothing but keeps its pixel store.
#include "framework/GLImage.h"

#include "framework/GLInterface.h"
#include "framework/VorlaAppBase.h"

#include <algorithm>

namespace Vorla
{

// Passes drawing on this image to mRenderer, which is fixed at construction; when it is null, the
// drawing calls do nothing. Both constructors enter the image in the renderer's list and the
// destructor takes it out, so the renderer must outlive its images. This constructor takes
// application and renderer from gVorlaAppBase, so an image made before that is set has neither.
// Blits hand the source image on with its rectangles, some after calling CommitBits on this image,
// the destination. Spans with coverage are first filled in memory and then take the path through
// Blt.
GLImage::GLImage() :
	MemoryImage(gVorlaAppBase),
	mRenderer(gVorlaAppBase != nullptr ? gVorlaAppBase->mGLInterface : nullptr)
{
	if (mRenderer != nullptr)
		mRenderer->AddGLImage(this);
}

// A null interface falls back to the global application for the base class only: mRenderer stays
// null even if that application has a renderer.
GLImage::GLImage(GLInterface* theInterface) :
	MemoryImage(theInterface != nullptr ? theInterface->mApp : gVorlaAppBase),
	mRenderer(theInterface)
{
	if (mRenderer != nullptr)
		mRenderer->AddGLImage(this);
}

GLImage::~GLImage()
{
	if (mRenderer != nullptr)
		mRenderer->RemoveGLImage(this);
}

// A null pointer gives false, since dynamic_cast passes null through.
bool GLImage::Check3D(Image* theImage)
{
	return dynamic_cast<GLImage*>(theImage) != nullptr;
}

// Chosen at compile time when the pointer's type is already GLImage. It does not look at the
// pointer, so null gives true here, unlike in the other overload.
bool GLImage::Check3D(GLImage*)
{
	return true;
}

bool GLImage::PolyFill3D(const TPoint<int>* theVertices, int theNumVertices, const TRect<int>* theClipRect,
	const Color& theColor, int theDrawMode, int tx, int ty)
{
	if (mRenderer != nullptr)
		mRenderer->FillPoly(theVertices, theNumVertices, theClipRect, theColor, theDrawMode, tx, ty);
	// The result is true with or without a renderer, so it does not tell the caller that something
	// was drawn.
	return true;
}

void GLImage::FillRect(const TRect<int>& theRect, const Color& theColor, int theDrawMode)
{
	if (mRenderer != nullptr)
		mRenderer->FillRect(theRect, theColor, theDrawMode);
}

void GLImage::DrawLine(double theStartX, double theStartY, double theEndX, double theEndY, const Color& theColor,
	int theDrawMode)
{
	if (mRenderer != nullptr)
		mRenderer->DrawLine(theStartX, theStartY, theEndX, theEndY, theColor, theDrawMode);
}

void GLImage::DrawLineAA(double theStartX, double theStartY, double theEndX, double theEndY,
	const Color& theColor, int theDrawMode)
{
	if (mRenderer != nullptr)
		mRenderer->DrawLine(theStartX, theStartY, theEndX, theEndY, theColor, theDrawMode);
}

void GLImage::FillScanLinesWithCoverage(Span* theSpans, int theSpanCount, const Color& theColor, int theDrawMode,
	const uint8_t* theCoverage, int theCoverX, int theCoverY, int theCoverWidth, int theCoverHeight)
{
	if (mRenderer == nullptr || theSpans == nullptr || theSpanCount <= 0)
		return;

	// Finds the box around all spans, with inclusive right and bottom edges: a span at 10 of width
	// 5 ends at 14.
	int aMinX = theSpans[0].mX;
	int aMinY = theSpans[0].mY;
	int aMaxX = theSpans[0].mX + theSpans[0].mWidth - 1;
	int aMaxY = theSpans[0].mY;
	for (int i = 1; i < theSpanCount; i++)
	{
		aMinX = std::min(aMinX, theSpans[i].mX);
		aMinY = std::min(aMinY, theSpans[i].mY);
		aMaxX = std::max(aMaxX, theSpans[i].mX + theSpans[i].mWidth - 1);
		aMaxY = std::max(aMaxY, theSpans[i].mY);
	}
	// Moves the spans into the box. With spans at (10, 20) of width 5 and (12, 21) of width 6, the
	// box starts at (10, 20) and measures 8 by 2, and the second span moves to (2, 1).
	for (int i = 0; i < theSpanCount; i++)
	{
		theSpans[i].mX -= aMinX;
		theSpans[i].mY -= aMinY;
	}

	// Spans without width leave the right edge left of the left one: a single span at 10 of width
	// 0 ends at 9. The spans have already been moved when this returns.
	if (aMaxX < aMinX)
		return;

	// The temporary image belongs to the renderer's application, like every image it draws.
	MemoryImage aTemp(mRenderer->mApp);
	aTemp.Create(aMaxX - aMinX + 1, aMaxY - aMinY + 1);
	// The coverage origin moves by the same offset as the spans, or the mask would no longer line
	// up with them.
	aTemp.FillScanLinesWithCoverage(theSpans, theSpanCount, theColor, theDrawMode, theCoverage,
		theCoverX - aMinX, theCoverY - aMinY, theCoverWidth, theCoverHeight);
	// The fill has already used theColor, so the blit passes white. The box's corner puts the
	// pixels back where the spans were.
	Blt(&aTemp, aMinX, aMinY, TRect<int>(0, 0, aTemp.mWidth, aTemp.mHeight), Color::White, theDrawMode, true);
	// Its textures go now, even for a renderer without an application to unregister it from.
	mRenderer->Remove3DData(&aTemp);
}

void GLImage::Blt(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect, const Color& theColor,
	int theDrawMode, bool linearFilter)
{
	if (mRenderer == nullptr || theImage == nullptr)
		return;
	theImage->mDrawn = true;
	// Called on this image, the destination, before the renderer draws; the source is only marked
	// as drawn.
	CommitBits();
	mRenderer->Blt(theImage, float(theX), float(theY), theSrcRect, theColor, theDrawMode, linearFilter);
}

void GLImage::BltF(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode)
{
	if (mRenderer == nullptr || theImage == nullptr)
		return;
	theImage->mDrawn = true;

	// Intersects the clip rectangle with the unscaled image placed at (theX, theY). Working in
	// double keeps the sum of an integer position and width from overflowing.
	const double aLeft = std::max(double(theClipRect.mX), double(theX));
	const double aTop = std::max(double(theClipRect.mY), double(theY));
	const double aRight =
		std::min(double(theClipRect.mX) + double(theClipRect.mWidth), double(theX) + double(theSrcRect.mWidth));
	const double aBottom =
		std::min(double(theClipRect.mY) + double(theClipRect.mHeight), double(theY) + double(theSrcRect.mHeight));
	const double aVisibleWidth = aRight - aLeft;
	const double aVisibleHeight = aBottom - aTop;
	// A negative extent means image and clip lie apart. With a clip from 0 to 100 and an image 10
	// wide, x = 120 gives -20 and returns here.
	if (aVisibleWidth < 0 || aVisibleHeight < 0)
		return;
	// With the same clip, x = 50 shows all 10 columns and can go out unclipped, provided the
	// height fits too. At x = 95 only 5 show, so the renderer has to clip. At x = 100 the extent
	// is 0 and neither branch draws.
	if (aVisibleWidth == double(theSrcRect.mWidth) && aVisibleHeight == double(theSrcRect.mHeight))
		mRenderer->Blt(theImage, theX, theY, theSrcRect, theColor, theDrawMode, true);
	else if (aVisibleWidth != 0 && aVisibleHeight != 0)
		mRenderer->BltClipF(theImage, theX, theY, theSrcRect, &theClipRect, theColor, theDrawMode, true);
}

void GLImage::BltRotated(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, double theRot, float theRotCenterX,
	float theRotCenterY)
{
	if (mRenderer == nullptr || theImage == nullptr)
		return;
	theImage->mDrawn = true;
	CommitBits();
	// The renderer takes the clip rectangle as a pointer and the source rectangle last, so the
	// order differs from this method's own parameters.
	mRenderer->BltRotated(theImage, theX, theY, &theClipRect, theColor, theDrawMode, theRot, theRotCenterX,
		theRotCenterY, theSrcRect);
}

void GLImage::StretchBlt(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, bool fastStretch)
{
	if (mRenderer == nullptr || theImage == nullptr)
		return;
	theImage->mDrawn = true;
	CommitBits();
	// The last argument is the mirror switch, the only difference from the call in
	// StretchBltMirror.
	mRenderer->StretchBlt(theImage, theDestRect, theSrcRect, &theClipRect, theColor, theDrawMode, fastStretch, false);
}

void GLImage::BltMatrix(Image* theImage, float x, float y, const VorlaMatrix3& theMatrix,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, const TRect<int>& theSrcRect, bool blend)
{
	if (mRenderer == nullptr || theImage == nullptr)
		return;
	theImage->mDrawn = true;
	mRenderer->BltTransformed(theImage, &theClipRect, theColor, theDrawMode, theSrcRect, theMatrix, blend, x, y,
		true);
}

void GLImage::BltTrianglesTex(Image* theTexture, const TriVertex (*theVertices)[3], int theNumTriangles,
	const TRect<int>&, const Color& theColor, int theDrawMode, float tx, float ty, bool blend)
{
	if (mRenderer == nullptr || theTexture == nullptr)
		return;
	theTexture->mDrawn = true;
	// theNumTriangles counts groups of three vertices, not single vertices, and theVertices must
	// hold at least that many groups.
	mRenderer->DrawTrianglesTex(theVertices, theNumTriangles, theColor, theDrawMode, theTexture, tx, ty, blend);
}

void GLImage::BltMirror(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect, const Color& theColor,
	int theDrawMode, bool linearFilter)
{
	if (mRenderer == nullptr || theImage == nullptr)
		return;
	CommitBits();
	// No clip rectangle is passed on, as in Blt; StretchBltMirror is the mirrored blit that takes
	// one.
	mRenderer->BltMirror(theImage, float(theX), float(theY), theSrcRect, theColor, theDrawMode, linearFilter);
}

void GLImage::StretchBltMirror(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, bool fastStretch)
{
	if (mRenderer == nullptr || theImage == nullptr)
		return;
	theImage->mDrawn = true;
	CommitBits();
	mRenderer->StretchBlt(theImage, theDestRect, theSrcRect, &theClipRect, theColor, theDrawMode, fastStretch, true);
}

// The order matters: GetBits is called for its effect, not its result, and must run before the
// base class drops the store, while the pixels can still be fetched.
void GLImage::PurgeBits()
{
	mPurgeBits = true;
	CommitBits();
	GetBits();
	MemoryImage::PurgeBits();
}

// The renderer's list is left alone: the constructor has already entered the image, whatever size
// it gets here.
void GLImage::Create(int theWidth, int theHeight)
{
	MemoryImage::Create(theWidth, theHeight);
}

} // namespace Vorla
