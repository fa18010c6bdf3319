// An image whose pixels live in main memory: the 32-bit store (or its palette form), the alpha
// classification, the change counter and the three derived caches, plus the software drawing
// slots. The store lives in MemoryImage.cpp, fills, lines and blits in the drawing sources.
#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/Image.h"

namespace Vorla
{

class NativeDisplay;
class TextureData;
class VorlaAppBase;

class MemoryImage : public Image
{
public:
	// Written after the last pixel of every store that is allocated; never read.
	static constexpr uint32_t kEndMarker = 0x4BEEFADE;

	uint32_t* mBits = nullptr;
	int mBitsChangedCount = 0;
	TextureData* mTextureData = nullptr;
	int mTextureFlags = 0;
	uint32_t* mColorTable = nullptr;
	uint8_t* mColorIndices = nullptr;
	bool mForcedMode = false;
	bool mHasTrans = false;
	bool mHasAlpha = false;
	bool mIsVolatile = false;
	bool mPurgeBits = false;
	bool mWantPal = false;
	uint32_t* mNativeAlphaData = nullptr;
	uint8_t* mRLAlphaData = nullptr;
	uint8_t* mRLAdditiveData = nullptr;
	bool mBitsChanged = false;
	VorlaAppBase* mApp = nullptr;

	// Registers with the global application (none when it is null).
	MemoryImage();
	explicit MemoryImage(VorlaAppBase* theApp);
	MemoryImage(const MemoryImage&) = delete;
	MemoryImage& operator=(const MemoryImage&) = delete;
	~MemoryImage() override;

	// Back to the initial state, keeping mApp, and registers again.
	void Init();

	// Software drawing into the store.
	void FillRect(const TRect<int>& theRect, const Color& theColor, int theDrawMode) override;
	void ClearRect(const TRect<int>& theRect) override;
	void DrawLine(double theStartX, double theStartY, double theEndX, double theEndY, const Color& theColor,
		int theDrawMode) override;
	void DrawLineAA(double theStartX, double theStartY, double theEndX, double theEndY, const Color& theColor,
		int theDrawMode) override;
	void FillScanLinesWithCoverage(Span* theSpans, int theSpanCount, const Color& theColor, int theDrawMode,
		const uint8_t* theCoverage, int theCoverX, int theCoverY, int theCoverWidth,
		int theCoverHeight) override;
	void Blt(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect, const Color& theColor,
		int theDrawMode, bool linearFilter) override;
	void BltF(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect, const TRect<int>& theClipRect,
		const Color& theColor, int theDrawMode) override;
	void BltRotated(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, double theRot, float theRotCenterX,
		float theRotCenterY) override;
	void StretchBlt(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, bool fastStretch) override;
	void BltMatrix(Image* theImage, float x, float y, const VorlaMatrix3& theMatrix, const TRect<int>& theClipRect,
		const Color& theColor, int theDrawMode, const TRect<int>& theSrcRect, bool blend) override;
	void BltTrianglesTex(Image* theTexture, const TriVertex (*theVertices)[3], int theNumTriangles,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, float tx, float ty,
		bool blend) override;

	// The store and its caches, in this slot order.
	virtual uint32_t* GetNativeAlphaData(NativeDisplay* theNative);
	virtual uint8_t* GetRLAlphaData();
	virtual uint8_t* GetRLAdditiveData(NativeDisplay* theNative);
	virtual void PurgeBits();
	virtual void DeleteSWBuffers();
	virtual void Delete3DBuffers();
	virtual void DeleteExtraBuffers();
	virtual void ReInit();
	virtual void BitsChanged();
	virtual void CommitBits();
	virtual void DeleteNativeData();
	virtual void Clear();
	virtual void SetBits(uint32_t* theBits, int theWidth, int theHeight, bool commitBits);
	virtual void Create(int theWidth, int theHeight);
	virtual uint32_t* GetBits();
	virtual void SetImageMode(bool hasTrans, bool hasAlpha);
	virtual void SetVolatile(bool isVolatile);
	virtual bool Palletize();

	// Helpers of the plain blits and lines.
	void NormalBlt(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect, const Color& theColor);
	void AdditiveBlt(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect, const Color& theColor);
	void NormalDrawLine(double theStartX, double theStartY, double theEndX, double theEndY, const Color& theColor);
	void AdditiveDrawLine(double theStartX, double theStartY, double theEndX, double theEndY,
		const Color& theColor);
	void NormalDrawLineAA(double theStartX, double theStartY, double theEndX, double theEndY,
		const Color& theColor);

	// Helpers of the transformed blits.
	bool BltRotatedClipHelper(float& theX, float& theY, const TRect<int>& theSrcRect, const TRect<int>& theClipRect,
		double theRot, TRect<double>& theDestRect, float theRotCenterX, float theRotCenterY);
	bool StretchBltClipHelper(const TRect<int>& theSrcRect, const TRect<int>& theClipRect,
		const TRect<int>& theDestRect, TRect<double>& theSrcRectOut, TRect<int>& theDestRectOut);
	bool StretchBltMirrorClipHelper(const TRect<int>& theSrcRect, const TRect<int>& theClipRect,
		const TRect<int>& theDestRect, TRect<double>& theSrcRectOut, TRect<int>& theDestRectOut);
	void SlowStretchBlt(Image* theImage, const TRect<int>& theDestRect, const TRect<double>& theSrcRect,
		const Color& theColor, int theDrawMode);
	void FastStretchBlt(Image* theImage, const TRect<int>& theDestRect, const TRect<double>& theSrcRect,
		const Color& theColor, int theDrawMode);
	void BltMatrixHelper(Image* theImage, float x, float y, const VorlaMatrix3& theMatrix,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, const TRect<int>& theSrcRect,
		void* theSurface, int thePitch, int thePixelFormat, bool blend);
	void BltTrianglesTexHelper(Image* theTexture, const TriVertex (*theVertices)[3], int theNumTriangles,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, void* theSurface, int thePitch,
		int thePixelFormat, float tx, float ty, bool blend);

	// Pixels of the store: width x height, a negative side counting as 0.
	size_t GetPixelCount() const;

private:
	void FreeStore();
	void FreePalette();
	void FreeCaches();
	void Register();
};

} // namespace Vorla
