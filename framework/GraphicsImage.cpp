// Image drawing of the drawing context: whole images, parts, stretched, mirrored, rotated,
// matrix and transform draws, textured triangles, cels and nine-piece boxes. Unscaled blits are
// clipped here so the destination only receives the visible part of the source.
#include "framework/Graphics.h"

#include <cmath>
#include <cstdint>

#include "framework/VorlaMatrix.h"

namespace Vorla
{

namespace
{

// A source rectangle that lies inside an image of theWidth x theHeight. Negative positions and
// sizes are refused as well as rectangles reaching past the right or bottom edge.
bool SourceInside(const TRect<int>& theSrcRect, int theWidth, int theHeight)
{
	// The sign check has to come first, because a negative size would pass the sums below:
	// position 50 with width -60 adds up to -10, which is under any image width.
	if (theSrcRect.mX < 0 || theSrcRect.mY < 0 || theSrcRect.mWidth < 0 || theSrcRect.mHeight < 0)
		return false;
	// The sums are made in 64 bits, so a huge position plus a size cannot wrap round to a small
	// number and pass. A rectangle that ends exactly on the image's edge is accepted, and so is an
	// empty one.
	return int64_t(theSrcRect.mX) + theSrcRect.mWidth <= theWidth &&
		int64_t(theSrcRect.mY) + theSrcRect.mHeight <= theHeight;
}

TRect<int> WholeImage(const Image* theImage)
{
	return TRect<int>(0, 0, theImage->mWidth, theImage->mHeight);
}

// The rectangle of cel (theCol, theRow), or false when the grid has no such cel.
bool CelRect(const Image* theImage, int theCol, int theRow, TRect<int>& theRect)
{
	// Both counts serve as divisors below, so neither may be zero.
	const int aCols = GridCount(theImage->mNumCols);
	const int aRows = GridCount(theImage->mNumRows);
	// theRect is left untouched on refusal, so callers may use it only after a true result.
	if (theCol < 0 || theRow < 0 || theCol >= aCols || theRow >= aRows)
		return false;
	// Integer division drops any remainder: an image 100 wide with 3 columns has cels 33 wide, and
	// its last pixel column belongs to no cel.
	const int aCelWidth = theImage->mWidth / aCols;
	const int aCelHeight = theImage->mHeight / aRows;
	theRect = TRect<int>(theCol * aCelWidth, theRow * aCelHeight, aCelWidth, aCelHeight);
	return true;
}

} // namespace

// theX and theY are already destination coordinates here, so callers translate first. They also
// make sure that theImage is not null and that theSrcRect lies inside it, since neither is checked
// again.
void Graphics::BltClipped(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect)
{
	const TRect<int> aVisible =
		TRect<int>(theX, theY, theSrcRect.mWidth, theSrcRect.mHeight).Intersection(mClipRect);
	if (aVisible.mWidth <= 0 || aVisible.mHeight <= 0)
		return;
	// The source start moves by as much as the clip cut off at the left and top. With theX 10, a
	// clip starting at 15 and a source 20 wide starting at 4, the visible part is 15 wide and is
	// read from 4 + 15 - 10 = 9.
	const TRect<int> aSrc(theSrcRect.mX + aVisible.mX - theX, theSrcRect.mY + aVisible.mY - theY, aVisible.mWidth,
		aVisible.mHeight);
	mDestImage->Blt(theImage, aVisible.mX, aVisible.mY, aSrc, ImageColor(), mDrawMode, mLinearBlend);
}

void Graphics::DrawImage(Image* theImage, int theX, int theY)
{
	if (theImage == nullptr)
		return;
	// Only an image scale of exactly 1 on both axes may take the plain blit; otherwise the source
	// rectangle form does the scaling. That form never calls back here, so the two cannot loop.
	if (mScaleX != 1.0f || mScaleY != 1.0f)
	{
		DrawImage(theImage, theX, theY, WholeImage(theImage));
		return;
	}
	BltClipped(theImage, TX(theX), TY(theY), WholeImage(theImage));
}

// Scaled draws stretch about the scale origin: the position rounds down, the size up.
void Graphics::DrawImage(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect)
{
	if (theImage == nullptr)
		return;
	// A source rectangle that reaches outside the image cancels the whole draw; it is not trimmed
	// to fit.
	if (!SourceInside(theSrcRect, theImage->mWidth, theImage->mHeight))
		return;
	const int tx = TX(theX);
	const int ty = TY(theY);
	if (mScaleX == 1.0f && mScaleY == 1.0f)
	{
		BltClipped(theImage, tx, ty, theSrcRect);
		return;
	}
	// floor rounds towards lower coordinates on both sides of the origin, where a bare cast would
	// round towards zero. With origin 100, scale 1.5 and tx 111, the offset 16.5 becomes 16 and
	// the image starts at 116.
	const float aX = mScaleOrigX + std::floor((float(tx) - mScaleOrigX) * mScaleX);
	const float aY = mScaleOrigY + std::floor((float(ty) - mScaleOrigY) * mScaleY);
	// Rounding the size up while the position rounds down keeps images that touch when unscaled
	// from showing a gap when scaled. A width of 11 at scale 1.5 gives 17 instead of 16.5.
	const float aWidth = std::ceil(float(theSrcRect.mWidth) * mScaleX);
	const float aHeight = std::ceil(float(theSrcRect.mHeight) * mScaleY);
	const TRect<int> aDest(static_cast<int>(aX), static_cast<int>(aY), static_cast<int>(aWidth),
		static_cast<int>(aHeight));
	// The destination rectangle is passed uncut along with mClipRect, because cutting it here
	// would change the ratio between source and destination.
	mDestImage->StretchBlt(theImage, aDest, theSrcRect, mClipRect, ImageColor(), mDrawMode, mFastStretch);
}

// NOTE: the stretched forms ignore the image scale.
void Graphics::DrawImage(Image* theImage, int theX, int theY, int theStretchedWidth, int theStretchedHeight)
{
	if (theImage == nullptr)
		return;
	const TRect<int> aDest(TX(theX), TY(theY), theStretchedWidth, theStretchedHeight);
	mDestImage->StretchBlt(theImage, aDest, WholeImage(theImage), mClipRect, ImageColor(), mDrawMode,
		mFastStretch);
}

void Graphics::DrawImage(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect)
{
	if (theImage == nullptr)
		return;
	// Only the position is translated; the size is taken as the caller gave it.
	const TRect<int> aDest(TX(theDestRect.mX), TY(theDestRect.mY), theDestRect.mWidth, theDestRect.mHeight);
	mDestImage->StretchBlt(theImage, aDest, theSrcRect, mClipRect, ImageColor(), mDrawMode, mFastStretch);
}

void Graphics::DrawImageF(Image* theImage, float theX, float theY)
{
	if (theImage == nullptr)
		return;
	DrawImageF(theImage, theX, theY, WholeImage(theImage));
}

void Graphics::DrawImageF(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect)
{
	if (theImage == nullptr)
		return;
	// The translation is added in floating point, so the fraction of the position reaches BltF.
	// The image scale is not applied on this path.
	mDestImage->BltF(theImage, theX + mTransX, theY + mTransY, theSrcRect, mClipRect, ImageColor(), mDrawMode);
}

void Graphics::DrawImageMirror(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
	bool mirror)
{
	if (theImage == nullptr)
		return;
	const TRect<int> aDest(TX(theDestRect.mX), TY(theDestRect.mY), theDestRect.mWidth, theDestRect.mHeight);
	if (mirror)
		mDestImage->StretchBltMirror(theImage, aDest, theSrcRect, mClipRect, ImageColor(), mDrawMode, mFastStretch);
	else
		mDestImage->StretchBlt(theImage, aDest, theSrcRect, mClipRect, ImageColor(), mDrawMode, mFastStretch);
}

void Graphics::DrawImageMirror(Image* theImage, int theX, int theY, bool mirror)
{
	if (theImage == nullptr)
		return;
	DrawImageMirror(theImage, theX, theY, WholeImage(theImage), mirror);
}

// The clipped part of a mirrored source is taken from the other side of the source rectangle.
void Graphics::DrawImageMirror(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect, bool mirror)
{
	if (theImage == nullptr)
		return;
	// The unmirrored case goes through DrawImage and so follows the image scale, while the
	// mirrored path below draws at source size.
	if (!mirror)
	{
		DrawImage(theImage, theX, theY, theSrcRect);
		return;
	}
	if (!SourceInside(theSrcRect, theImage->mWidth, theImage->mHeight))
		return;
	const int tx = TX(theX);
	const int ty = TY(theY);
	const TRect<int> aVisible = TRect<int>(tx, ty, theSrcRect.mWidth, theSrcRect.mHeight).Intersection(mClipRect);
	if (aVisible.mWidth <= 0 || aVisible.mHeight <= 0)
		return;
	// Mirroring shows the last source column first, so a cut on the left removes columns from the
	// right end of the source. With a source 20 wide starting at 0, tx 10 and a clip starting at
	// 15, 15 columns stay visible and aSrcX is 0 + 20 - 15 - 5 = 0, which leaves out columns 15 to
	// 19. A cut of 5 on the right gives aSrcX 5 instead.
	const int aSrcX = theSrcRect.mX + theSrcRect.mWidth - aVisible.mWidth - (aVisible.mX - tx);
	const TRect<int> aSrc(aSrcX, theSrcRect.mY + aVisible.mY - ty, aVisible.mWidth, aVisible.mHeight);
	mDestImage->BltMirror(theImage, aVisible.mX, aVisible.mY, aSrc, ImageColor(), mDrawMode, mLinearBlend);
}

// NOTE: the default centre halves the source size in integers.
void Graphics::DrawImageRotated(Image* theImage, int theX, int theY, double theRot, const TRect<int>* theSrcRect)
{
	if (theImage == nullptr)
		return;
	const TRect<int> aSrc = theSrcRect != nullptr ? *theSrcRect : WholeImage(theImage);
	// The centre is an offset from the source rectangle's own corner, not from the image's, so
	// aSrc.mX and aSrc.mY play no part. A 7 x 5 source turns about (3, 2).
	DrawImageRotated(theImage, theX, theY, theRot, aSrc.mWidth / 2, aSrc.mHeight / 2, &aSrc);
}

void Graphics::DrawImageRotated(Image* theImage, int theX, int theY, double theRot, int theRotCenterX,
	int theRotCenterY, const TRect<int>* theSrcRect)
{
	if (theImage == nullptr)
		return;
	const TRect<int> aSrc = theSrcRect != nullptr ? *theSrcRect : WholeImage(theImage);
	mDestImage->BltRotated(theImage, float(theX) + mTransX, float(theY) + mTransY, aSrc, mClipRect, ImageColor(),
		mDrawMode, theRot, float(theRotCenterX), float(theRotCenterY));
}

void Graphics::DrawImageRotatedF(Image* theImage, float theX, float theY, double theRot,
	const TRect<int>* theSrcRect)
{
	if (theImage == nullptr)
		return;
	const TRect<int> aSrc = theSrcRect != nullptr ? *theSrcRect : WholeImage(theImage);
	// Unlike the integer form, this keeps the half pixel: a source 7 wide turns about 3.5.
	DrawImageRotatedF(theImage, theX, theY, theRot, float(aSrc.mWidth) * 0.5f, float(aSrc.mHeight) * 0.5f, &aSrc);
}

void Graphics::DrawImageRotatedF(Image* theImage, float theX, float theY, double theRot, float theRotCenterX,
	float theRotCenterY, const TRect<int>* theSrcRect)
{
	if (theImage == nullptr)
		return;
	const TRect<int> aSrc = theSrcRect != nullptr ? *theSrcRect : WholeImage(theImage);
	mDestImage->BltRotated(theImage, theX + mTransX, theY + mTransY, aSrc, mClipRect, ImageColor(), mDrawMode,
		theRot, theRotCenterX, theRotCenterY);
}

void Graphics::DrawImageMatrix(Image* theImage, const VorlaMatrix3& theMatrix, float x, float y)
{
	if (theImage == nullptr)
		return;
	DrawImageMatrix(theImage, theMatrix, WholeImage(theImage), x, y);
}

void Graphics::DrawImageMatrix(Image* theImage, const VorlaMatrix3& theMatrix, const TRect<int>& theSrcRect,
	float x, float y)
{
	if (theImage == nullptr)
		return;
	mDestImage->BltMatrix(theImage, x + mTransX, y + mTransY, theMatrix, mClipRect, ImageColor(), mDrawMode,
		theSrcRect, mLinearBlend);
}

void Graphics::DrawImageTransform(Image* theImage, const Transform& theTransform, float x, float y)
{
	if (theImage == nullptr)
		return;
	DrawImageTransformHelper(theImage, theTransform, WholeImage(theImage), x, y, false);
}

void Graphics::DrawImageTransform(Image* theImage, const Transform& theTransform, const TRect<int>& theSrcRect,
	float x, float y)
{
	if (theImage == nullptr)
		return;
	DrawImageTransformHelper(theImage, theTransform, theSrcRect, x, y, false);
}

void Graphics::DrawImageTransformF(Image* theImage, const Transform& theTransform, float x, float y)
{
	if (theImage == nullptr)
		return;
	DrawImageTransformHelper(theImage, theTransform, WholeImage(theImage), x, y, true);
}

void Graphics::DrawImageTransformF(Image* theImage, const Transform& theTransform, const TRect<int>& theSrcRect,
	float x, float y)
{
	if (theImage == nullptr)
		return;
	DrawImageTransformHelper(theImage, theTransform, theSrcRect, x, y, true);
}

// The simple forms of a transform take the cheap operation of their kind; a complex one (and
// any transform drawn with fractions onto a GL image) takes the matrix.
void Graphics::DrawImageTransformHelper(Image* theImage, const Transform& theTransform,
	const TRect<int>& theSrcRect, float x, float y, bool useFloat)
{
	// This test comes before the others because the branches below can express only one rotation,
	// one scale or a plain move. The matrix path receives x and y unrounded, even when useFloat is
	// false.
	if (theTransform.mComplex || (useFloat && mIs3D))
	{
		DrawImageMatrix(theImage, theTransform.GetMatrix(), theSrcRect, x, y);
		return;
	}
	const Transform& t = theTransform;
	// x and y say where the middle of the source goes, so the branches below subtract half its
	// size to get a corner.
	const float cx = float(theSrcRect.mWidth) * 0.5f;
	const float cy = float(theSrcRect.mHeight) * 0.5f;
	if (t.mHaveRot)
	{
		// A shift made before the rotation moves the pivot the opposite way inside the image. For
		// a source 20 wide with mTransX1 4, the pivot is at 6; with x 100 and no second shift, aX
		// is 94.5, cut to 94, and the pivot lands on 100.
		const float aCenterX = cx - t.mTransX1;
		const float aCenterY = cy - t.mTransY1;
		const float aX = x + t.mTransX2 - aCenterX + 0.5f;
		const float aY = y + t.mTransY2 - aCenterY + 0.5f;
		if (useFloat)
			DrawImageRotatedF(theImage, aX, aY, t.mRot, aCenterX, aCenterY, &theSrcRect);
		else
			DrawImageRotated(theImage, int(aX), int(aY), t.mRot, int(aCenterX), int(aCenterY), &theSrcRect);
	}
	else if (t.mHaveScale && t.mScaleX == -1.0f && t.mScaleY == 1.0f)
	{
		// A pure left-right flip keeps the source size, so it can use the unstretched mirror draw,
		// with the same corner as a plain move.
		const float aX = x + t.mTransX1 + t.mTransX2 - cx + 0.5f;
		const float aY = y + t.mTransY1 + t.mTransY2 - cy + 0.5f;
		DrawImageMirror(theImage, int(aX), int(aY), theSrcRect, true);
	}
	else if (t.mHaveScale)
	{
		// The corner lies half the scaled size away from the middle: with x 100, no shift, a
		// source 20 wide and scale 1.5, the destination starts at 85 and is 30 wide.
		const TRect<int> aDest(int(x + t.mTransX2 - t.mScaleX * cx), int(y + t.mTransY2 - t.mScaleY * cy),
			int(2.0f * t.mScaleX * cx), int(2.0f * t.mScaleY * cy));
		DrawImageMirror(theImage, aDest, theSrcRect, t.mScaleX == -1.0f);
	}
	else
	{
		// With no rotation or scale between them, the two shifts simply add up. The 0.5 makes the
		// integer cast round to the nearest pixel for positions that are not negative: x 100 and a
		// width of 21 give 90.
		const float aX = x + t.mTransX1 + t.mTransX2 - cx + 0.5f;
		const float aY = y + t.mTransY1 + t.mTransY2 - cy + 0.5f;
		if (useFloat)
			DrawImageF(theImage, aX, aY, theSrcRect);
		else
			DrawImage(theImage, int(aX), int(aY), theSrcRect);
	}
}

void Graphics::DrawTrianglesTex(Image* theTexture, const TriVertex (*theVertices)[3], int theNumTriangles)
{
	if (theTexture == nullptr)
		return;
	// The translation is handed over separately, so the caller's vertices stay unchanged.
	mDestImage->BltTrianglesTex(theTexture, theVertices, theNumTriangles, mClipRect, ImageColor(), mDrawMode,
		mTransX, mTransY, mLinearBlend);
}

void Graphics::DrawTriangleTex(Image* theTexture, const TriVertex& v1, const TriVertex& v2, const TriVertex& v3)
{
	if (theTexture == nullptr)
		return;
	const TriVertex aTriangle[1][3] = {{v1, v2, v3}};
	DrawTrianglesTex(theTexture, aTriangle, 1);
}

void Graphics::DrawImageCel(Image* theImage, int theX, int theY, int theCel)
{
	if (theImage == nullptr)
		return;
	const int aCols = GridCount(theImage->mNumCols);
	// Cels are numbered row by row: cel 5 in a grid of 4 columns is column 1, row 1. A negative
	// number gives a negative column or row, which CelRect refuses.
	DrawImageCel(theImage, theX, theY, theCel % aCols, theCel / aCols);
}

void Graphics::DrawImageCel(Image* theImage, const TRect<int>& theDestRect, int theCel)
{
	if (theImage == nullptr)
		return;
	const int aCols = GridCount(theImage->mNumCols);
	DrawImageCel(theImage, theDestRect, theCel % aCols, theCel / aCols);
}

void Graphics::DrawImageCel(Image* theImage, int theX, int theY, int theCelCol, int theCelRow)
{
	if (theImage == nullptr)
		return;
	TRect<int> aSrc;
	// Going through DrawImage gives the cel the image scale and the clipping; a cel outside the
	// grid draws nothing.
	if (CelRect(theImage, theCelCol, theCelRow, aSrc))
		DrawImage(theImage, theX, theY, aSrc);
}

void Graphics::DrawImageCel(Image* theImage, const TRect<int>& theDestRect, int theCelCol, int theCelRow)
{
	if (theImage == nullptr)
		return;
	TRect<int> aSrc;
	if (!CelRect(theImage, theCelCol, theCelRow, aSrc))
		return;
	const TRect<int> aDest(TX(theDestRect.mX), TY(theDestRect.mY), theDestRect.mWidth, theDestRect.mHeight);
	// The caller's rectangle fixes the size, so the cel is stretched to it and the image scale is
	// not used.
	mDestImage->StretchBlt(theImage, aDest, aSrc, mClipRect, ImageColor(), mDrawMode, mFastStretch);
}

void Graphics::DrawImageAnim(Image* theImage, int theX, int theY, int theTime)
{
	if (theImage == nullptr)
		return;
	// The image turns the time into a cel number, which then follows the same numbering and range
	// check as a cel given directly.
	DrawImageCel(theImage, theX, theY, theImage->GetAnimCel(theTime));
}

void Graphics::DrawImageBox(const TRect<int>& theDest, Image* theComponentImage)
{
	if (theComponentImage == nullptr)
		return;
	DrawImageBox(WholeImage(theComponentImage), theDest, theComponentImage);
}

// Corners at source size, edges and centre tiled at source size on narrowed copies of this
// context, so the last tile of each row and column is cut by the clip rectangle.
void Graphics::DrawImageBox(const TRect<int>& theSrc, const TRect<int>& theDest, Image* theComponentImage)
{
	if (theComponentImage == nullptr)
		return;
	const TRect<int>& s = theSrc;
	const TRect<int>& d = theDest;
	Image* anImage = theComponentImage;
	// Beyond skipping empty sources, this keeps mw and mh at 1 or more, which the divisions for
	// aCols and aRows rely on.
	if (s.mWidth <= 0 || s.mHeight <= 0)
		return;
	// The middle piece takes what the division by three leaves over: a source 32 wide splits into
	// 10, 12 and 10.
	const int cw = s.mWidth / 3;
	const int ch = s.mHeight / 3;
	const int mw = s.mWidth - 2 * cw;
	const int mh = s.mHeight - 2 * ch;
	const int aRight = d.mX + d.mWidth - cw;
	const int aBottom = d.mY + d.mHeight - ch;

	DrawImage(anImage, d.mX, d.mY, TRect<int>(s.mX, s.mY, cw, ch));
	DrawImage(anImage, aRight, d.mY, TRect<int>(s.mX + cw + mw, s.mY, cw, ch));
	DrawImage(anImage, d.mX, aBottom, TRect<int>(s.mX, s.mY + ch + mh, cw, ch));
	DrawImage(anImage, aRight, aBottom, TRect<int>(s.mX + cw + mw, s.mY + ch + mh, cw, ch));

	// The tile count rounds up so that the tiles reach the far corner. With a box 100 wide, cw 10
	// and mw 12, 7 tiles cover 84 pixels of an 80 pixel gap, and the clip cuts the last 4. A box
	// no wider than its two corners gives zero or less, so the loops do not run.
	const int aCols = (d.mWidth - 2 * cw + mw - 1) / mw;
	const int aRows = (d.mHeight - 2 * ch + mh - 1) / mh;

	// Narrowing a copy leaves this context's own clip as it was for the later copies and for the
	// caller. ClipRect is given the same untranslated coordinates as the draws.
	Graphics anEdges(*this);
	anEdges.ClipRect(d.mX + cw, d.mY, d.mWidth - 2 * cw, d.mHeight);
	for (int i = 0; i < aCols; i++)
	{
		anEdges.DrawImage(anImage, d.mX + cw + i * mw, d.mY, TRect<int>(s.mX + cw, s.mY, mw, ch));
		anEdges.DrawImage(anImage, d.mX + cw + i * mw, aBottom, TRect<int>(s.mX + cw, s.mY + ch + mh, mw, ch));
	}

	// This copy is made from this context again, not from anEdges, whose clip shuts out the left
	// and right columns drawn here.
	Graphics aSides(*this);
	aSides.ClipRect(d.mX, d.mY + ch, d.mWidth, d.mHeight - 2 * ch);
	for (int j = 0; j < aRows; j++)
	{
		aSides.DrawImage(anImage, d.mX, d.mY + ch + j * mh, TRect<int>(s.mX, s.mY + ch, cw, mh));
		aSides.DrawImage(anImage, aRight, d.mY + ch + j * mh, TRect<int>(s.mX + cw + mw, s.mY + ch, cw, mh));
	}

	Graphics aCentre(*this);
	aCentre.ClipRect(d.mX + cw, d.mY + ch, d.mWidth - 2 * cw, d.mHeight - 2 * ch);
	// The centre uses the same counts and steps as the edges, so its tiles line up with theirs.
	for (int i = 0; i < aCols; i++)
	{
		for (int j = 0; j < aRows; j++)
			aCentre.DrawImage(anImage, d.mX + cw + i * mw, d.mY + ch + j * mh, TRect<int>(s.mX + cw, s.mY + ch, mw, mh));
	}
}

} // namespace Vorla
