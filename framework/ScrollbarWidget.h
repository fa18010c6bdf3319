// The toolkit's scroll bar: two arrow buttons as children, a track and a thumb over a scroll
// position 0..max - page, moved by the arrows, by paging on the track and by dragging the thumb,
// with auto-repeat while an arrow or the track is held. Every change goes to its ScrollListener.
#pragma once
#include "framework/ButtonListener.h"
#include "framework/Widget.h"

#include <cstdint>

namespace Vorla
{

class ScrollbuttonWidget;
class ScrollListener;

class ScrollbarWidget : public Widget, public ButtonListener
{
public:
	// Owned children, ids 0 (start: top or left) and 1 (end: bottom or right).
	ScrollbuttonWidget* mUpButton = nullptr;
	ScrollbuttonWidget* mDownButton = nullptr;
	// Hides bar and buttons while there is nothing to scroll.
	bool mHideWhenNoScroll = false;
	int32_t mId = 0;
	double mValue = 0.0;
	// Size of the scrolled content and of its visible part.
	double mMaxValue = 0.0;
	double mPageSize = 0.0;
	bool mHorizontal = false;
	bool mDraggingThumb = false;
	int32_t mThumbPosAtPress = 0;
	int32_t mPressX = 0;
	int32_t mPressY = 0;
	// 0 none, 1 paging toward the start, 2 toward the end (track held).
	int32_t mPagingDirection = 0;
	int32_t mPagingTicks = 0;
	int32_t mButtonTicks = 0;
	// The last pointer position seen by MouseDown or MouseDrag.
	int32_t mLastX = 0;
	int32_t mLastY = 0;
	// Not owned; must not be null.
	ScrollListener* mListener = nullptr;

	ScrollbarWidget(int theId, ScrollListener* theListener);
	// Deletes both buttons.
	~ScrollbarWidget() override;

	// NOTE: the virtual operations keep the bar's slot order.
	virtual void SetInvisIfNoScroll(bool hide);
	virtual void SetMaxValue(double theNewMaxValue);
	virtual void SetPageSize(double theNewPageSize);
	// Clamps and always reports, so a clamped change is reported twice.
	virtual void SetValue(double theNewValue);
	// Orientation of the bar and both buttons; no relayout or redraw.
	virtual void SetHorizontal(bool isHorizontal);
	// Resizes the bar and places the square buttons, as thick as the bar, at its two ends.
	virtual void ResizeScrollbar(int theX, int theY, int theWidth, int theHeight);
	virtual bool AtBottom();
	virtual void GoToBottom();
	virtual void DrawThumb(Graphics* g, int theX, int theY, int theWidth, int theHeight);
	// Length along the bar between the two buttons.
	virtual int GetTrackSize();
	// 0 when there is nothing to scroll, else at least 8.
	virtual int GetThumbSize();
	// The thumb's start along the bar, in the bar's coordinates.
	virtual int GetThumbPosition();
	// Keeps mValue within 0..max - page, enables or disables (and maybe hides) bar and buttons,
	// and reports a changed value.
	virtual void ClampValue();
	// Sets the value that puts the thumb's start at thePosition.
	virtual void SetThumbPosition(int thePosition);
	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void ButtonDownTick(int theId) override;
	// -1 before the thumb, 1 after it, 0 on it, along the bar.
	virtual int ThumbCompare(int x, int y);

	void ButtonMouseEnter(int theId) override;
	void ButtonMouseLeave(int theId) override;
	void ButtonMouseMove(int theId, int theX, int theY) override;

	using Widget::MouseDown;
	using Widget::MouseUp;
	void Update() override;
	void Draw(Graphics* g) override;
	void MouseDown(int x, int y, int theBtnNum, int theClickCount) override;
	void MouseUp(int x, int y, int theBtnNum, int theClickCount) override;
	void MouseDrag(int x, int y) override;

private:
	// The width of mUpButton: the bar's thickness after ResizeScrollbar.
	int ButtonThickness();
	// One arrow step: back for id 0, forward for any other id.
	void StepForButton(int theId);
};

} // namespace Vorla
