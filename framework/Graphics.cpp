// The drawing context's state: construction and copies, the stack of saved states, translation,
// image scale and the clip rectangle. The drawing operations live in GraphicsDraw.cpp,
// GraphicsPoly.cpp, GraphicsImage.cpp and GraphicsText.cpp.
#include "framework/Graphics.h"

#include "framework/GLImage.h"

namespace Vorla
{

Image GraphicsState::mStaticImage;

// Only the GraphicsState fields are assigned, so a restore leaves the stack and the polygon
// scratch of a Graphics alone.
void GraphicsState::CopyStateFrom(const GraphicsState* theState)
{
	*this = *theState;
}

Graphics::Graphics(Image* theDestImage)
{
	mDestImage = theDestImage != nullptr ? theDestImage : &mStaticImage;
	// The state's default scale is 0, so it has to be set to 1 here for images to keep their size.
	mScaleX = 1.0f;
	mScaleY = 1.0f;
	mClipRect = TRect<int>(0, 0, mDestImage->GetWidth(), mDestImage->GetHeight());
	mWriteColoredString = true;
	mLinearBlend = true;
	// This tests the parameter, not mDestImage, so a context on the static image is never marked
	// 3D.
	mIs3D = theDestImage != nullptr && GLImage::Check3D(theDestImage);
}

Graphics::Graphics(const Graphics& theGraphics) : GraphicsState(theGraphics)
{
}

Graphics::~Graphics() = default;

Graphics* Graphics::Create()
{
	return new Graphics(*this);
}

void Graphics::PushState()
{
	mStateStack.push_back(static_cast<const GraphicsState&>(*this));
}

void Graphics::PopState()
{
	if (mStateStack.empty())
		return;
	// The copy must come before the pop, which destroys the element being read.
	CopyStateFrom(&mStateStack.back());
	mStateStack.pop_back();
}

void Graphics::Translate(int theTransX, int theTransY)
{
	mTransX += float(theTransX);
	mTransY += float(theTransY);
}

void Graphics::TranslateF(float theTransX, float theTransY)
{
	mTransX += theTransX;
	mTransY += theTransY;
}

void Graphics::SetScale(float theScaleX, float theScaleY, float theOrigX, float theOrigY)
{
	mScaleX = theScaleX;
	mScaleY = theScaleY;
	// With a translation of 10, a local origin of 5 is stored as 15.
	mScaleOrigX = theOrigX + mTransX;
	mScaleOrigY = theOrigY + mTransY;
}

void Graphics::ClearClipRect()
{
	mClipRect = TRect<int>(0, 0, mDestImage->GetWidth(), mDestImage->GetHeight());
}

void Graphics::SetClipRect(int theX, int theY, int theWidth, int theHeight)
{
	const TRect<int> aWhole(0, 0, mDestImage->GetWidth(), mDestImage->GetHeight());
	// Only the corner is translated, not the size. On an image 100 wide with a translation of 10,
	// x = 80 and width 50 become x = 90 and width 10.
	mClipRect = TRect<int>(TX(theX), TY(theY), theWidth, theHeight).Intersection(aWhole);
}

void Graphics::SetClipRect(const TRect<int>& theRect)
{
	SetClipRect(theRect.mX, theRect.mY, theRect.mWidth, theRect.mHeight);
}

void Graphics::ClipRect(int theX, int theY, int theWidth, int theHeight)
{
	// Intersecting with the current rectangle means a wider area comes back only through
	// SetClipRect, ClearClipRect or PopState.
	mClipRect = TRect<int>(TX(theX), TY(theY), theWidth, theHeight).Intersection(mClipRect);
}

void Graphics::ClipRect(const TRect<int>& theRect)
{
	ClipRect(theRect.mX, theRect.mY, theRect.mWidth, theRect.mHeight);
}

// The caller owns the new context, which keeps a plain pointer to this image and so must not be
// used after the image is gone.
Graphics* Image::GetGraphics()
{
	return new Graphics(this);
}

} // namespace Vorla
