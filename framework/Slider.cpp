// The slider: thumb geometry shared by hit testing and drawing, the three-piece track, and the
// press, drag and release handling with its cursor changes.
#include "framework/Slider.h"

#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/SliderListener.h"
#include "framework/VorlaAppBase.h"

namespace Vorla
{

namespace
{

void SetAppCursor(int theCursorNum)
{
	if (gVorlaAppBase != nullptr)
		gVorlaAppBase->SetCursor(theCursorNum);
}

// NaN fails both comparisons and comes back unchanged.
double Clamp01(double theValue)
{
	if (theValue < 0.0)
		return 0.0;
	if (theValue > 1.0)
		return 1.0;
	return theValue;
}

} // namespace

Slider::Slider(Image* theTrackImage, Image* theThumbImage, int theId, SliderListener* theListener) :
	mListener(theListener), mId(theId), mTrackImage(theTrackImage), mThumbImage(theThumbImage)
{
}

void Slider::SetValue(double theValue)
{
	mValue = Clamp01(theValue);
	MarkDirtyFull();
}

bool Slider::HasTransparencies()
{
	return true;
}

int Slider::GetLength()
{
	return mHorizontal ? mWidth : mHeight;
}

// Without a thumb image the length is 0, so IsOverThumb finds no hit.
int Slider::GetThumbLength()
{
	if (mThumbImage == nullptr)
		return 0;
	return mHorizontal ? mThumbImage->GetWidth() : mThumbImage->GetHeight();
}

// The thumb travels over the length left beside it, truncated to whole pixels: length 200, thumb
// 20 and value 0.5 give 90.
int Slider::GetThumbPosition()
{
	return int((GetLength() - GetThumbLength()) * mValue);
}

// The position across the axis is not tested, so a point beside a narrow thumb still counts as on
// it.
bool Slider::IsOverThumb(int x, int y)
{
	int c = mHorizontal ? x : y;
	int p = GetThumbPosition();
	return p <= c && c < p + GetThumbLength();
}

void Slider::DrawTrack(Graphics* g)
{
	int aPieceWidth = mHorizontal ? mTrackImage->GetWidth() / 3 : mTrackImage->GetWidth();
	int aPieceHeight = mHorizontal ? mTrackImage->GetHeight() : mTrackImage->GetHeight() / 3;
	// NOTE: a track image too small to cut into three pieces has no piece to repeat.
	if (aPieceWidth <= 0 || aPieceHeight <= 0)
		return;

	if (mHorizontal)
	{
		int ty = (mHeight - aPieceHeight) / 2;
		g->DrawImage(mTrackImage, 0, ty, TRect<int>(0, 0, aPieceWidth, aPieceHeight));
		// The clip is set on a copy, so it cuts the last repeated piece at the end cap but leaves
		// the cap drawn through g whole.
		Graphics aMiddle(*g);
		aMiddle.ClipRect(aPieceWidth, ty, mWidth - 2 * aPieceWidth, aPieceHeight);
		// Width 100 with pieces of 30 gives 69 / 30 = 2 repeats, at 30 and 60, clipped at 70. The
		// 1 taken off avoids an extra piece when the width divides evenly.
		int aCount = (mWidth - aPieceWidth - 1) / aPieceWidth;
		for (int i = 1; i <= aCount; i++)
			aMiddle.DrawImage(mTrackImage, i * aPieceWidth, ty, TRect<int>(aPieceWidth, 0, aPieceWidth, aPieceHeight));
		g->DrawImage(mTrackImage, mWidth - aPieceWidth, ty,
			TRect<int>(2 * aPieceWidth, 0, aPieceWidth, aPieceHeight));
		return;
	}

	g->DrawImage(mTrackImage, 0, 0, TRect<int>(0, 0, aPieceWidth, aPieceHeight));
	Graphics aMiddle(*g);
	aMiddle.ClipRect(0, aPieceHeight, aPieceWidth, mHeight - 2 * aPieceHeight);
	int aCount = (mHeight - aPieceHeight - 1) / aPieceHeight;
	for (int i = 1; i <= aCount; i++)
		aMiddle.DrawImage(mTrackImage, 0, i * aPieceHeight, TRect<int>(0, aPieceHeight, aPieceWidth, aPieceHeight));
	g->DrawImage(mTrackImage, 0, mHeight - aPieceHeight, TRect<int>(0, 2 * aPieceHeight, aPieceWidth, aPieceHeight));
}

void Slider::Draw(Graphics* g)
{
	if (mTrackImage != nullptr)
		DrawTrack(g);
	if (mThumbImage == nullptr)
		return;
	int aThumbWidth = mThumbImage->GetWidth();
	int aThumbHeight = mThumbImage->GetHeight();
	if (mHorizontal)
		g->DrawImage(mThumbImage, int((mWidth - aThumbWidth) * mValue), (mHeight - aThumbHeight) / 2);
	else
		g->DrawImage(mThumbImage, (mWidth - aThumbWidth) / 2, int((mHeight - aThumbHeight) * mValue));
}

void Slider::MouseDown(int x, int y, int)
{
	int c = mHorizontal ? x : y;
	if (IsOverThumb(x, y))
	{
		SetAppCursor(CURSOR_DRAGGING);
		mDragging = true;
		// The grab offset keeps the thumb from jumping under the pointer when the drag starts.
		if (mHorizontal)
			mRelX = c - GetThumbPosition();
		else
			mRelY = c - GetThumbPosition();
		return;
	}
	// NOTE: without a range to move over (track no longer than the thumb, or no length) the
	// value stays as it is.
	int aLength = GetLength();
	if (aLength <= 0 || aLength <= GetThumbLength())
		return;
	// The whole length divides here, not the thumb's range: 50 of 200 gives 0.25. No drag begins,
	// and the listener hears of the value at MouseUp.
	SetValue(double(c) / double(aLength));
}

void Slider::MouseDrag(int x, int y)
{
	if (!mDragging)
		return;
	int aRange = GetLength() - GetThumbLength();
	if (GetLength() <= 0 || aRange <= 0)
		return;
	double anOldValue = mValue;
	double aPos = mHorizontal ? double(x - mRelX) : double(y - mRelY);
	// Grabbed 5 pixels in, with a range of 180, a pointer at 95 gives 90 / 180 = 0.5. Dragging
	// past an end is clamped, so the comparison below stops repeated reports there.
	mValue = Clamp01(aPos / double(aRange));
	if (mValue != anOldValue)
	{
		mListener->SliderVal(mId, mValue);
		MarkDirtyFull();
	}
}

void Slider::MouseUp(int, int)
{
	// Cleared before the callback, so a listener that looks at the slider finds the drag finished.
	mDragging = false;
	SetAppCursor(CURSOR_POINTER);
	mListener->SliderVal(mId, mValue);
}

void Slider::MouseMove(int x, int y)
{
	SetAppCursor(IsOverThumb(x, y) ? CURSOR_DRAGGING : CURSOR_POINTER);
}

void Slider::MouseLeave()
{
	// A drag goes on outside the slider, so its cursor is kept until release.
	if (!mDragging)
		SetAppCursor(CURSOR_POINTER);
}

} // namespace Vorla
