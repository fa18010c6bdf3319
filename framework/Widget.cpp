// The widget base in its plainest form: geometry, visibility and the focus flag.
#include "framework/Widget.h"

namespace Vorla
{

Widget::Widget()
{
}

Widget::~Widget()
{
}

void Widget::SetVisible(bool isVisible)
{
	if (mVisible == isVisible)
		return;
	mVisible = isVisible;
	MarkDirty();
}

void Widget::Resize(int theX, int theY, int theWidth, int theHeight)
{
	if (mX == theX && mY == theY && mWidth == theWidth && mHeight == theHeight)
		return;
	mX = theX;
	mY = theY;
	mWidth = theWidth;
	mHeight = theHeight;
	MarkDirty();
}

void Widget::Resize(const TRect<int>& theRect)
{
	Resize(theRect.mX, theRect.mY, theRect.mWidth, theRect.mHeight);
}

void Widget::Move(int theNewX, int theNewY)
{
	Resize(theNewX, theNewY, mWidth, mHeight);
}

void Widget::GotFocus()
{
	mHasFocus = true;
}

void Widget::LostFocus()
{
	mHasFocus = false;
}

} // namespace Vorla
