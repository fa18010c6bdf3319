// An on/off box that toggles on every press and tells its CheckboxListener. It is drawn from two
// images, from two rects of one image sheet, or, without images, as a plain box with a cross.
#pragma once
#include "framework/Color.h"
#include "framework/TRect.h"
#include "framework/Widget.h"

#include <cstdint>

namespace Vorla
{

class CheckboxListener;
class Image;

class Checkbox : public Widget
{
public:
	// Not owned; may be null.
	CheckboxListener* mListener;
	int32_t mId;
	bool mChecked = false;
	// Not owned. With rects, mUncheckedImage is the sheet both rects are cut from.
	Image* mUncheckedImage;
	Image* mCheckedImage;
	// A width in mCheckedRect switches drawing to the rect mode.
	TRect<int> mCheckedRect;
	TRect<int> mUncheckedRect;
	// The plain look: outer rectangle, inner fill and the cross.
	Color mOutlineColor { 255, 255, 255, 255 };
	Color mFaceColor { 80, 80, 80, 255 };
	Color mCheckColor { 255, 255, 0, 255 };

	Checkbox(Image* theUncheckedImage, Image* theCheckedImage, int theId, CheckboxListener* theCheckboxListener);

	// NOTE: the virtual operations keep the box's slot order.
	// Tells the listener when asked to, even when the state stays the same.
	virtual void SetChecked(bool checked, bool tellListener);
	virtual bool IsChecked();

	void Draw(Graphics* g) override;
	using Widget::MouseDown;
	// Any button and any click count toggle once.
	void MouseDown(int x, int y, int theBtnNum, int theClickCount) override;

private:
	void DrawPlain(Graphics* g);
};

} // namespace Vorla
