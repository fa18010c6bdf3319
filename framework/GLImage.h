// The image class of the program: a memory image bound to the OpenGL renderer, which draws into
// it on the GPU and makes textures of it when it is drawn. It can be made without a renderer.
#pragma once
#include "framework/MemoryImage.h"

namespace Vorla
{

class GLInterface;

class GLImage : public MemoryImage
{
public:
	GLInterface* mRenderer = nullptr;

	GLImage();
	explicit GLImage(GLInterface* theInterface);
	~GLImage() override;

	// True exactly when theImage is a GLImage.
	static bool Check3D(Image* theImage);
	static bool Check3D(GLImage* theImage);

	// Drawing into this image goes to the renderer; without one nothing is drawn.
	bool PolyFill3D(const TPoint<int>* theVertices, int theNumVertices, const TRect<int>* theClipRect,
		const Color& theColor, int theDrawMode, int tx, int ty) override;
	void FillRect(const TRect<int>& theRect, const Color& theColor, int theDrawMode) override;
	void DrawLine(double theStartX, double theStartY, double theEndX, double theEndY, const Color& theColor,
		int theDrawMode) override;
	// The same line as DrawLine: the renderer draws no antialiased lines.
	void DrawLineAA(double theStartX, double theStartY, double theEndX, double theEndY, const Color& theColor,
		int theDrawMode) override;
	// Renders the spans into a temporary image and blits that. NOTE: the caller's spans are
	// moved to the temporary image's origin and stay so.
	void FillScanLinesWithCoverage(Span* theSpans, int theSpanCount, const Color& theColor, int theDrawMode,
		const uint8_t* theCoverage, int theCoverX, int theCoverY, int theCoverWidth,
		int theCoverHeight) override;
	void Blt(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect, const Color& theColor,
		int theDrawMode, bool linearFilter) override;
	// Always filters linearly; a blit wholly inside the clip goes out unclipped.
	void BltF(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect, const TRect<int>& theClipRect,
		const Color& theColor, int theDrawMode) override;
	void BltRotated(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, double theRot, float theRotCenterX,
		float theRotCenterY) override;
	void StretchBlt(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, bool fastStretch) override;
	// The source is centred on the origin before the matrix applies; (x, y) is added after it.
	void BltMatrix(Image* theImage, float x, float y, const VorlaMatrix3& theMatrix, const TRect<int>& theClipRect,
		const Color& theColor, int theDrawMode, const TRect<int>& theSrcRect, bool blend) override;
	// The clip rectangle is not used.
	void BltTrianglesTex(Image* theTexture, const TriVertex (*theVertices)[3], int theNumTriangles,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, float tx, float ty,
		bool blend) override;
	void BltMirror(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect, const Color& theColor,
		int theDrawMode, bool linearFilter) override;
	void StretchBltMirror(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, bool fastStretch) override;
	// Makes sure the store exists (read back from the textures if need be) before dropping it.
	void PurgeBits() override;
	void Create(int theWidth, int theHeight) override;
};

} // namespace Vorla
