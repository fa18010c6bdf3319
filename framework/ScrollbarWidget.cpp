// The scroll bar's behaviour: geometry of track and thumb, value clamping with enabling and
// hiding, arrow and track auto-repeat, thumb dragging and the flat bevelled drawing.
#include "framework/ScrollbarWidget.h"

#include "framework/Graphics.h"
#include "framework/ScrollListener.h"
#include "framework/ScrollbuttonWidget.h"

namespace Vorla
{

namespace
{

constexpr Color kTrackColor(232, 232, 232, 255);
constexpr Color kPagingColor(48, 48, 48, 255);

// An arrow held down steps once at the press, then once per update from the update after this
// many.
constexpr int kButtonRepeatDelay = 24;
// A held track pages after this many updates, then every kPagingRepeatPeriod updates.
constexpr int kPagingRepeatDelay = 24;
constexpr int kPagingRepeatPeriod = 5;

} // namespace

// The bar starts disabled because max and page are both 0; ClampValue later enables it and both
// buttons once max exceeds page.
ScrollbarWidget::ScrollbarWidget(int theId, ScrollListener* theListener) : mId(theId), mListener(theListener)
{
	Widget::SetDisabled(true);
	mUpButton = new ScrollbuttonWidget(0, this, 0);
	mDownButton = new ScrollbuttonWidget(1, this, 0);
	mUpButton->SetDisabled(true);
	mDownButton->SetDisabled(true);
	AddWidget(mUpButton);
	AddWidget(mDownButton);
}

ScrollbarWidget::~ScrollbarWidget()
{
	RemoveAllWidgets(true, false);
}

int ScrollbarWidget::ButtonThickness()
{
	return mUpButton->mWidth;
}

// Turning this on hides the bar at once, whatever the range; the next ClampValue shows it again if
// max exceeds page. Turning it off only clears the flag and leaves the current visibility as it
// is.
void ScrollbarWidget::SetInvisIfNoScroll(bool hide)
{
	mHideWhenNoScroll = hide;
	if (hide)
	{
		SetVisible(false);
		mDownButton->SetVisible(false);
		mUpButton->SetVisible(false);
	}
}

void ScrollbarWidget::SetMaxValue(double theNewMaxValue)
{
	mMaxValue = theNewMaxValue;
	ClampValue();
	MarkDirty();
}

void ScrollbarWidget::SetPageSize(double theNewPageSize)
{
	mPageSize = theNewPageSize;
	ClampValue();
	MarkDirty();
}

void ScrollbarWidget::SetValue(double theNewValue)
{
	mValue = theNewValue;
	ClampValue();
	mListener->ScrollPosition(mId, mValue);
	MarkDirty();
}

void ScrollbarWidget::SetHorizontal(bool isHorizontal)
{
	mHorizontal = isHorizontal;
	mUpButton->mHorizontal = isHorizontal;
	mDownButton->mHorizontal = isHorizontal;
}

// Uses the orientation set so far, so SetHorizontal has to come first. A horizontal 200 by 16 bar
// puts its buttons at x 0 and x 184, leaving a track of 168.
void ScrollbarWidget::ResizeScrollbar(int theX, int theY, int theWidth, int theHeight)
{
	Resize(theX, theY, theWidth, theHeight);
	if (mHorizontal)
	{
		mUpButton->Resize(0, 0, theHeight, theHeight);
		mDownButton->Resize(theWidth - theHeight, 0, theHeight, theHeight);
	}
	else
	{
		mUpButton->Resize(0, 0, theWidth, theWidth);
		mDownButton->Resize(0, theHeight - theWidth, theWidth, theWidth);
	}
}

bool ScrollbarWidget::AtBottom()
{
	// One unit of slack counts as the bottom: with max 100 and page 20, a value of 79 already
	// qualifies. Content shorter than the page always does.
	return mMaxValue - mPageSize - mValue <= 1.0;
}

void ScrollbarWidget::GoToBottom()
{
	mValue = mMaxValue - mPageSize;
	ClampValue();
	SetValue(mValue);
}

// Fill order matters where the one-pixel edges overlap: the dark and mid lines at the bottom and
// right overwrite the ends of the light ones. The outermost top and left edges keep the face
// colour.
void ScrollbarWidget::DrawThumb(Graphics* g, int theX, int theY, int theWidth, int theHeight)
{
	g->SetColor(kScrollFaceColor);
	g->FillRect(theX, theY, theWidth, theHeight);
	g->SetColor(kScrollLightColor);
	g->FillRect(theX + 1, theY + 1, theWidth - 2, 1);
	g->FillRect(theX + 1, theY + 1, 1, theHeight - 2);
	g->SetColor(kScrollDarkColor);
	g->FillRect(theX, theY + theHeight - 1, theWidth, 1);
	g->FillRect(theX + theWidth - 1, theY, 1, theHeight);
	g->SetColor(kScrollMidColor);
	g->FillRect(theX + 1, theY + theHeight - 2, theWidth - 2, 1);
	g->FillRect(theX + theWidth - 2, theY + 1, 1, theHeight - 2);
}

int ScrollbarWidget::GetTrackSize()
{
	return (mHorizontal ? mWidth : mHeight) - 2 * ButtonThickness();
}

int ScrollbarWidget::GetThumbSize()
{
	// NOTE: an empty content (max <= 0) has no thumb, so page / max is never 0 / 0.
	if (mPageSize > mMaxValue || mMaxValue <= 0.0)
		return 0;
	// Rounded to the nearest pixel: a track of 168 with page 20 and max 100 gives 33.6, so 34. The
	// minimum of 8 applies even on a shorter track, so callers must expect a thumb larger than the
	// track.
	int aSize = int(GetTrackSize() * mPageSize / mMaxValue + 0.5);
	return aSize < 8 ? 8 : aSize;
}

int ScrollbarWidget::GetThumbPosition()
{
	double aRange = mMaxValue - mPageSize;
	if (aRange <= 0.0)
		return ButtonThickness();
	// The value's share of the range is applied to the track left free by the thumb: track 168,
	// thumb 34, range 80 and value 40 give 67, plus a 16-pixel button makes 83.
	return ButtonThickness() + int((GetTrackSize() - GetThumbSize()) * mValue / aRange + 0.5);
}

void ScrollbarWidget::ClampValue()
{
	double anOldValue = mValue;
	// The upper limit goes first so that 0 wins when the page exceeds the content: max 10 and page
	// 30 give -20, then 0.
	if (mValue > mMaxValue - mPageSize)
		mValue = mMaxValue - mPageSize;
	if (mValue < 0.0)
		mValue = 0.0;

	bool isDisabled = !(mMaxValue > mPageSize);
	SetDisabled(isDisabled);
	mUpButton->SetDisabled(isDisabled);
	mDownButton->SetDisabled(isDisabled);

	if (mHideWhenNoScroll)
	{
		bool isVisible = mMaxValue > mPageSize;
		SetVisible(isVisible);
		mDownButton->SetVisible(isVisible);
		mUpButton->SetVisible(isVisible);
	}

	if (mValue != anOldValue)
		mListener->ScrollPosition(mId, mValue);
}

void ScrollbarWidget::SetThumbPosition(int thePosition)
{
	// NOTE: a track no longer than the thumb has no range to move the thumb over.
	int aFreeTrack = GetTrackSize() - GetThumbSize();
	if (aFreeTrack <= 0)
		return;
	// The inverse of GetThumbPosition: 83 with a 16-pixel button, 134 free pixels and range 80
	// gives 40. Positions past either end are brought back by the clamp in SetValue.
	SetValue((mMaxValue - mPageSize) * double(thePosition - ButtonThickness()) / double(aFreeTrack));
}

void ScrollbarWidget::StepForButton(int theId)
{
	if (theId == 0)
		SetValue(mValue - 1);
	else
		SetValue(mValue + 1);
}

void ScrollbarWidget::ButtonPress(int theId)
{
	mButtonTicks = 0;
	StepForButton(theId);
}

void ScrollbarWidget::ButtonDepress(int)
{
}

void ScrollbarWidget::ButtonDownTick(int theId)
{
	mButtonTicks++;
	if (mButtonTicks > kButtonRepeatDelay)
	{
		StepForButton(theId);
		// Holding the counter at the delay makes the next tick exceed it again, which yields one
		// step per update.
		mButtonTicks = kButtonRepeatDelay;
	}
}

int ScrollbarWidget::ThumbCompare(int x, int y)
{
	int c = mHorizontal ? x : y;
	int aThumbPos = GetThumbPosition();
	if (c < aThumbPos)
		return -1;
	// Without a thumb the size is 0, so no point compares as on it and a drag cannot begin.
	if (c >= aThumbPos + GetThumbSize())
		return 1;
	return 0;
}

void ScrollbarWidget::ButtonMouseEnter(int)
{
}

void ScrollbarWidget::ButtonMouseLeave(int)
{
}

void ScrollbarWidget::ButtonMouseMove(int, int, int)
{
}

void ScrollbarWidget::Update()
{
	Widget::Update();
	if (mPagingDirection == 0)
		return;

	// Paging lasts only while the pointer is still on the side of the thumb where the press began.
	// Once the thumb reaches it, or a drag moves it across, paging ends until the next press.
	int aPagingSide = mPagingDirection == 1 ? -1 : 1;
	if (ThumbCompare(mLastX, mLastY) != aPagingSide)
	{
		mPagingDirection = 0;
		MarkDirty();
		return;
	}
	mPagingTicks++;
	if (mPagingTicks > kPagingRepeatDelay)
	{
		SetValue(mPagingDirection == 1 ? mValue - mPageSize : mValue + mPageSize);
		// Rewinds to 20, so the fifth update from here reaches 25 and pages again.
		mPagingTicks = kPagingRepeatDelay + 1 - kPagingRepeatPeriod;
	}
}

void ScrollbarWidget::Draw(Graphics* g)
{
	int aThumbSize = GetThumbSize();
	int aThumbPos = GetThumbPosition();
	// With no thumb both track fills meet at this point and still cover the whole bar.
	int anAfter = aThumbPos + aThumbSize;

	g->SetColor(mPagingDirection == 1 ? kPagingColor : kTrackColor);
	if (mHorizontal)
		g->FillRect(0, 0, aThumbPos, mHeight);
	else
		g->FillRect(0, 0, mWidth, aThumbPos);

	if (aThumbSize > 0)
	{
		if (mHorizontal)
			DrawThumb(g, aThumbPos, 0, aThumbSize, mHeight);
		else
			DrawThumb(g, 0, aThumbPos, mWidth, aThumbSize);
	}

	g->SetColor(mPagingDirection == 2 ? kPagingColor : kTrackColor);
	if (mHorizontal)
		g->FillRect(anAfter, 0, mWidth - anAfter, mHeight);
	else
		g->FillRect(0, anAfter, mWidth, mHeight - anAfter);
}

void ScrollbarWidget::MouseDown(int x, int y, int, int)
{
	if (!mDisabled)
	{
		switch (ThumbCompare(x, y))
		{
		case 0:
			mDraggingThumb = true;
			mThumbPosAtPress = GetThumbPosition();
			mPressX = x;
			mPressY = y;
			break;
		case -1:
			// The first page happens on the press itself; Update adds the repeats, starting from a
			// zeroed tick count.
			SetValue(mValue - mPageSize);
			mPagingDirection = 1;
			mPagingTicks = 0;
			break;
		default:
			SetValue(mValue + mPageSize);
			mPagingDirection = 2;
			mPagingTicks = 0;
			break;
		}
	}
	mLastX = x;
	mLastY = y;
}

void ScrollbarWidget::MouseUp(int, int, int, int)
{
	mPagingDirection = 0;
	mDraggingThumb = false;
	MarkDirty();
}

void ScrollbarWidget::MouseDrag(int x, int y)
{
	// The offset is measured from the press, not from the previous drag event, so rounding to
	// whole pixels does not build up during a long drag.
	if (mDraggingThumb)
		SetThumbPosition(mThumbPosAtPress + (mHorizontal ? x - mPressX : y - mPressY));
	// Kept current even when no thumb is dragged, since Update tests this position while the track
	// is held.
	mLastX = x;
	mLastY = y;
}

} // namespace Vorla
