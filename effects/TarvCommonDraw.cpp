// Cel and scaled image draws of the effect library and the matrix draw they fall back to. The
// scaled draws take the plain fractional draw at scale 1, so unscaled sprites never pay for a
// matrix; everything else becomes one TarvBltMatrix.
#include "effects/TarvCommon.h"

#include "effects/TarvDrawMode.h"
#include "effects/raster/TarvSWTri.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/VorlaAppBase.h"
#include "framework/VorlaMatrix.h"

#include <cmath>

using namespace Vorla;

namespace
{

// Memory destinations clip to their store anyway; one pixel more keeps the screen's last row
// and column.
const TRect<int> kMemoryScreenClip(0, 0, 801, 601);

bool CanDraw(Graphics* g, Image* theImage)
{
	return g != nullptr && g->mDestImage != nullptr && theImage != nullptr;
}

// The colour an image draw of g uses.
Color ImageColorOf(const Graphics* g)
{
	return g->mColorizeImages ? g->mColor : Color::White;
}

// The source rectangle drawn scaled about the point (cx, cy) in g's local coordinates.
void DrawScaledAbout(Graphics* g, Image* theImage, float cx, float cy, float sx, float sy, const TRect<int>& theSrc)
{
	VorlaMatrix3 m;
	TarvScaleTransformMatrix(m, cx + g->mTransX, cy + g->mTransY, sx, sy);
	TarvBltMatrix(g, theImage, m, g->mClipRect, ImageColorOf(g), g->mDrawMode, theSrc);
}

// Scaled from the top-left corner, which stays at (x, y).
void DrawCornerScaled(Graphics* g, Image* theImage, float x, float y, float sx, float sy, const TRect<int>& theSrc)
{
	if (sx == 1.0f && sy == 1.0f)
	{
		g->DrawImageF(theImage, x, y, theSrc);
		return;
	}
	const float w = float(theSrc.mWidth);
	const float h = float(theSrc.mHeight);
	DrawScaledAbout(g, theImage, x + (w * 0.5f) * sx, y + (h * 0.5f) * sy, sx, sy, theSrc);
}

// Scaled about the centre of the unscaled placement with its top-left at (x, y).
void DrawCenterScaled(Graphics* g, Image* theImage, float x, float y, float sx, float sy, const TRect<int>& theSrc)
{
	if (sx == 1.0f && sy == 1.0f)
	{
		g->DrawImageF(theImage, x, y, theSrc);
		return;
	}
	const float w = float(theSrc.mWidth);
	const float h = float(theSrc.mHeight);
	DrawScaledAbout(g, theImage, x + w * 0.5f, y + h * 0.5f, sx, sy, theSrc);
}

TRect<int> WholeImage(const Image* theImage)
{
	return TRect<int>(0, 0, theImage->mWidth, theImage->mHeight);
}

} // namespace

void TarvDrawImageCelScaled(Graphics* g, Image* theImage, int x, int y, int theCelCol, int theCelRow, float sx,
	float sy)
{
	if (!CanDraw(g, theImage))
		return;
	const TRect<int> aSrc = theImage->GetCelRect(theCelCol, theCelRow);
	const int aWidth = int(std::round(float(theImage->GetCelWidth()) * sx));
	const int aHeight = int(std::round(float(theImage->GetCelHeight()) * sy));
	g->DrawImage(theImage, TRect<int>(x, y, aWidth, aHeight), aSrc);
}

void TarvDrawImageCelF(Graphics* g, Image* theImage, float x, float y, int theCelCol, int theCelRow)
{
	if (!CanDraw(g, theImage))
		return;
	g->DrawImageF(theImage, x, y, theImage->GetCelRect(theCelCol, theCelRow));
}

void TarvDrawImageCelScaledF(Graphics* g, Image* theImage, float x, float y, int theCelCol, int theCelRow,
	float sx, float sy)
{
	if (!CanDraw(g, theImage))
		return;
	DrawCornerScaled(g, theImage, x, y, sx, sy, theImage->GetCelRect(theCelCol, theCelRow));
}

void TarvDrawImageCelCenterScaledF(Graphics* g, Image* theImage, float x, float y, int theCelCol, float sx,
	float sy)
{
	if (!CanDraw(g, theImage))
		return;
	DrawCenterScaled(g, theImage, x, y, sx, sy, theImage->GetCelRect(theCelCol, 0));
}

void TarvDrawImageScaledF(Graphics* g, Image* theImage, float x, float y, float sx, float sy)
{
	if (!CanDraw(g, theImage))
		return;
	if (sx == 1.0f && sy == 1.0f)
	{
		g->DrawImageF(theImage, x, y);
		return;
	}
	DrawCornerScaled(g, theImage, x, y, sx, sy, WholeImage(theImage));
}

void TarvDrawImageCenterScaledF(Graphics* g, Image* theImage, float x, float y, float sx, float sy)
{
	if (!CanDraw(g, theImage))
		return;
	if (sx == 1.0f && sy == 1.0f)
	{
		g->DrawImageF(theImage, x, y);
		return;
	}
	DrawCenterScaled(g, theImage, x, y, sx, sy, WholeImage(theImage));
}

void TarvBltMatrix(Graphics* g, Image* theImage, const VorlaMatrix3& theMatrix, const TRect<int>& theClipRect,
	const Color& theColor, int theDrawMode, const TRect<int>& theSrcRect)
{
	if (!CanDraw(g, theImage))
		return;
	const bool isAccelerated = IsAccelerated();
	const float anOffset = isAccelerated ? -0.5f : 0.0f;
	if (!isAccelerated && theDrawMode == 1)
		gTarvTriangleDrawAdditive = 1;
	TarvSandImageIfNeeded(theImage);

	Image* aDest = g->mDestImage;
	if (theClipRect != kTarvScreenClip)
	{
		aDest->BltMatrix(theImage, anOffset, anOffset, theMatrix, theClipRect, theColor, theDrawMode, theSrcRect,
			g->mLinearBlend);
	}
	else if (GLImage::Check3D(aDest))
	{
		theImage->mDrawn = true;
		if (GLInterface* aRenderer = static_cast<GLImage*>(aDest)->mRenderer)
			aRenderer->BltTransformed(theImage, nullptr, theColor, theDrawMode, theSrcRect, theMatrix,
				g->mLinearBlend, anOffset, anOffset, true);
	}
	else
	{
		aDest->BltMatrix(theImage, anOffset, anOffset, theMatrix, kMemoryScreenClip, theColor, theDrawMode,
			theSrcRect, g->mLinearBlend);
	}
	gTarvTriangleDrawAdditive = 0;
}
