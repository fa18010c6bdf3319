// Image blits through the renderer: plain, clipped, mirrored, stretched, rotated and matrix
// blits, each ending in one of the two piece loops of the source's texture data that send one
// quad per texture piece. Pieces of a matrix blit that cross the clip go through the clipper.
#include "framework/Color.h"
#include "framework/GLBatchState.h"
#include "framework/GLFunctions.h"
#include "framework/GLInterface.h"
#include "framework/MemoryImage.h"
#include "framework/TextureData.h"

#include <algorithm>

namespace Vorla
{

namespace
{

// The textures of theImage when it is a memory image whose textures can be made, else null.
TextureData* TexturesOf(GLInterface& theRenderer, Image* theImage)
{
	MemoryImage* anImage = dynamic_cast<MemoryImage*>(theImage);
	if (anImage == nullptr || !theRenderer.CreateImageTexture(anImage))
		return nullptr;
	return anImage->mTextureData;
}

// The part of theSrcRect inside an image of theWidth x theHeight; theCutX and theCutY say how
// far its start moved right and down. NOTE: the piece lookup has no bounds of its own, so a
// source reaching outside the image must never get to it.
TRect<int> SourceInsideImage(const TRect<int>& theSrcRect, int theWidth, int theHeight, int& theCutX, int& theCutY)
{
	const long long aLeft = std::max<long long>(theSrcRect.mX, 0);
	const long long aTop = std::max<long long>(theSrcRect.mY, 0);
	const long long aRight = std::min<long long>(static_cast<long long>(theSrcRect.mX) + theSrcRect.mWidth, theWidth);
	const long long aBottom =
		std::min<long long>(static_cast<long long>(theSrcRect.mY) + theSrcRect.mHeight, theHeight);
	theCutX = int(aLeft - theSrcRect.mX);
	theCutY = int(aTop - theSrcRect.mY);
	if (aRight <= aLeft || aBottom <= aTop)
		return TRect<int>(0, 0, 0, 0);
	return TRect<int>(int(aLeft), int(aTop), int(aRight - aLeft), int(aBottom - aTop));
}

// One piece of a source walk: where it sits in the walk's local space and what it samples.
struct PieceQuad
{
	TexturePiece* mPiece;
	float mX;
	float mY;
	float mWidth;
	float mHeight;
	float mU1;
	float mV1;
	float mU2;
	float mV2;
	float mUvBounds[4];
};

// Walks the pieces covered by theSrc (inside the image) row by row, the first at local
// (theX, theY), and hands each to theVisit.
template <typename Visit>
void WalkPieces(TextureData& theData, const TRect<int>& theSrc, float theX, float theY, Visit theVisit)
{
	const int aRight = theSrc.mX + theSrc.mWidth;
	const int aBottom = theSrc.mY + theSrc.mHeight;
	float aY = theY;
	for (int aSrcY = theSrc.mY; aSrcY < aBottom;)
	{
		float aX = theX;
		int aRowHeight = 0;
		for (int aSrcX = theSrc.mX; aSrcX < aRight;)
		{
			PieceQuad aQuad;
			int aWidth = aRight - aSrcX;
			int aHeight = aBottom - aSrcY;
			aQuad.mPiece = theData.GetTexture(aSrcX, aSrcY, aWidth, aHeight, aQuad.mU1, aQuad.mV1, aQuad.mU2,
				aQuad.mV2, aQuad.mUvBounds);
			// A piece smaller than the grid step would stall the walk; the grid never makes one.
			if (aWidth <= 0 || aHeight <= 0)
				return;
			aQuad.mX = aX;
			aQuad.mY = aY;
			aQuad.mWidth = float(aWidth);
			aQuad.mHeight = float(aHeight);
			theVisit(aQuad);
			aX += float(aWidth);
			aSrcX += aWidth;
			aRowHeight = aHeight;
		}
		aY += float(aRowHeight);
		aSrcY += aRowHeight;
	}
}

void BeginTexturedDraw(const TextureData& theData)
{
	gGL.ActiveTexture(GL_TEXTURE0);
	GfxUseTexture(true, theData.mPixelFormat == PIXEL_FORMAT_565);
}

} // namespace

void GLInterface::Blt(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect, const Color& theColor,
	int theDrawMode, bool linearFilter)
{
	PreDraw();
	TextureData* aData = TexturesOf(*this, theImage);
	if (aData == nullptr)
		return;
	if (!mTransformStack.empty())
	{
		VorlaTransform2D aTransform;
		aTransform.Translate(theX, theY);
		BltTransformed(theImage, nullptr, theColor, theDrawMode, theSrcRect, aTransform, linearFilter);
		return;
	}
	SetDrawMode(theDrawMode);
	gLinearFilter = linearFilter;
	aData->Blt(theX, theY, theSrcRect, theColor);
}

void GLInterface::BltClipF(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect,
	const TRect<int>* theClipRect, const Color& theColor, int theDrawMode, bool linearFilter)
{
	VorlaTransform2D aTransform;
	aTransform.Translate(theX, theY);
	BltTransformed(theImage, theClipRect, theColor, theDrawMode, theSrcRect, aTransform, linearFilter);
}

void GLInterface::BltMirror(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect,
	const Color& theColor, int theDrawMode, bool linearFilter)
{
	VorlaTransform2D aTransform;
	aTransform.Translate(-float(theSrcRect.mWidth), 0);
	aTransform.Scale(-1, 1);
	aTransform.Translate(theX, theY);
	BltTransformed(theImage, nullptr, theColor, theDrawMode, theSrcRect, aTransform, linearFilter);
}

void GLInterface::StretchBlt(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
	const TRect<int>* theClipRect, const Color& theColor, int theDrawMode, bool fastStretch, bool mirror)
{
	// An empty source draws nothing, whatever the scale would have been.
	if (theSrcRect.mWidth <= 0 || theSrcRect.mHeight <= 0)
	{
		PreDraw();
		TexturesOf(*this, theImage);
		return;
	}
	const float aScaleX = float(theDestRect.mWidth) / float(theSrcRect.mWidth);
	const float aScaleY = float(theDestRect.mHeight) / float(theSrcRect.mHeight);
	VorlaTransform2D aTransform;
	if (mirror)
	{
		aTransform.Translate(-float(theSrcRect.mWidth), 0);
		aTransform.Scale(-aScaleX, aScaleY);
	}
	else
		aTransform.Scale(aScaleX, aScaleY);
	aTransform.Translate(float(theDestRect.mX), float(theDestRect.mY));
	BltTransformed(theImage, theClipRect, theColor, theDrawMode, theSrcRect, aTransform, !fastStretch);
}

void GLInterface::BltRotated(Image* theImage, float theX, float theY, const TRect<int>* theClipRect,
	const Color& theColor, int theDrawMode, double theRot, float theRotCenterX, float theRotCenterY,
	const TRect<int>& theSrcRect)
{
	VorlaTransform2D aTransform;
	aTransform.Translate(-theRotCenterX, -theRotCenterY);
	aTransform.RotateRad(float(theRot));
	aTransform.Translate(theX + theRotCenterX, theY + theRotCenterY);
	BltTransformed(theImage, theClipRect, theColor, theDrawMode, theSrcRect, aTransform, true);
}

void GLInterface::BltTransformed(Image* theImage, const TRect<int>* theClipRect, const Color& theColor,
	int theDrawMode, const TRect<int>& theSrcRect, const VorlaMatrix3& theTransform, bool linearFilter, float theX,
	float theY, bool center)
{
	PreDraw();
	TextureData* aData = TexturesOf(*this, theImage);
	if (aData == nullptr)
		return;
	SetDrawMode(theDrawMode);
	gLinearFilter = linearFilter;
	if (mTransformStack.empty())
	{
		aData->BltTransformed(theTransform, theSrcRect, theColor, theClipRect, theX, theY, center);
		return;
	}

	const VorlaMatrix3& aTop = mTransformStack.back();
	if (theX == 0 && theY == 0)
	{
		aData->BltTransformed(aTop * theTransform, theSrcRect, theColor, theClipRect, 0, 0, center);
		return;
	}
	VorlaTransform2D aCentring;
	if (center)
		aCentring.Translate(-float(theSrcRect.mWidth) * 0.5f, -float(theSrcRect.mHeight) * 0.5f);
	VorlaTransform2D aMatrix(theTransform * aCentring);
	aMatrix.Translate(theX, theY);
	aData->BltTransformed(aTop * aMatrix, theSrcRect, theColor, theClipRect, 0, 0, false);
}

void TextureData::Blt(float theX, float theY, const TRect<int>& theSrcRect, const Color& theColor)
{
	int aCutX = 0;
	int aCutY = 0;
	const TRect<int> aSrc = SourceInsideImage(theSrcRect, mImageWidth, mImageHeight, aCutX, aCutY);
	if (aSrc.mWidth <= 0 || aSrc.mHeight <= 0 || mPieces.empty())
		return;

	const uint32_t aColor = GLPackColor(theColor);
	BeginTexturedDraw(*this);
	WalkPieces(*this, aSrc, theX + float(aCutX), theY + float(aCutY), [&](const PieceQuad& q) {
		const float aRight = q.mX + q.mWidth;
		const float aBottom = q.mY + q.mHeight;
		const GLVertex aVertices[4] = { { q.mX, q.mY, 0, aColor, q.mU1, q.mV1 },
			{ q.mX, aBottom, 0, aColor, q.mU1, q.mV2 }, { aRight, q.mY, 0, aColor, q.mU2, q.mV1 },
			{ aRight, aBottom, 0, aColor, q.mU2, q.mV2 } };
		GfxBindTexture(q.mPiece->mTexture, q.mUvBounds, true);
		GfxDrawBatch(GL_TRIANGLE_STRIP, aVertices, 4);
	});
}

void TextureData::BltTransformed(const VorlaMatrix3& theTransform, const TRect<int>& theSrcRect,
	const Color& theColor, const TRect<int>* theClipRect, float theX, float theY, bool center)
{
	int aCutX = 0;
	int aCutY = 0;
	const TRect<int> aSrc = SourceInsideImage(theSrcRect, mImageWidth, mImageHeight, aCutX, aCutY);
	if (aSrc.mWidth <= 0 || aSrc.mHeight <= 0 || mPieces.empty())
		return;

	// The centre of the whole source rectangle stays the origin when only a part is drawn.
	float anOriginX = center ? -float(theSrcRect.mWidth) * 0.5f : 0.0f;
	float anOriginY = center ? -float(theSrcRect.mHeight) * 0.5f : 0.0f;
	anOriginX += float(aCutX);
	anOriginY += float(aCutY);

	const uint32_t aColor = GLPackColor(theColor);
	BeginTexturedDraw(*this);
	WalkPieces(*this, aSrc, anOriginX, anOriginY, [&](const PieceQuad& q) {
		const float aLocal[4][2] = { { q.mX, q.mY }, { q.mX, q.mY + q.mHeight }, { q.mX + q.mWidth, q.mY },
			{ q.mX + q.mWidth, q.mY + q.mHeight } };
		const float aUv[4][2] = { { q.mU1, q.mV1 }, { q.mU1, q.mV2 }, { q.mU2, q.mV1 }, { q.mU2, q.mV2 } };
		GLVertex aVertices[4];
		bool needsClip = false;
		for (int i = 0; i < 4; i++)
		{
			const VorlaVector2 aPoint = theTransform * VorlaVector2(aLocal[i][0], aLocal[i][1]);
			aVertices[i] = GLVertex { aPoint.x + theX, aPoint.y + theY, 0, aColor, aUv[i][0], aUv[i][1] };
			if (theClipRect != nullptr)
			{
				const float x = aVertices[i].x;
				const float y = aVertices[i].y;
				if (x < float(theClipRect->mX) || x >= float(theClipRect->mX + theClipRect->mWidth) ||
					y < float(theClipRect->mY) || y >= float(theClipRect->mY + theClipRect->mHeight))
					needsClip = true;
			}
		}

		GfxBindTexture(q.mPiece->mTexture, q.mUvBounds, true);
		if (!needsClip)
		{
			GfxDrawBatch(GL_TRIANGLE_STRIP, aVertices, 4);
			return;
		}
		// Around the quad: top-left, bottom-left, bottom-right, top-right.
		VertexList aPoly;
		aPoly.push_back(aVertices[0]);
		aPoly.push_back(aVertices[1]);
		aPoly.push_back(aVertices[3]);
		aPoly.push_back(aVertices[2]);
		DrawPolyClipped(theClipRect, aPoly);
	});
}

} // namespace Vorla
