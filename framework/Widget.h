// The on-screen element of the widget toolkit: a container with visibility, mouse visibility,
// a disabled state, focus, hover and pressed flags. Every screen, dialog and control derives
// from it.
#pragma once
#include "framework/WidgetContainer.h"

namespace Vorla
{

class Widget : public WidgetContainer
{
public:
	bool mVisible = true;
	bool mMouseVisible = true;
	bool mDisabled = false;
	bool mHasFocus = false;
	bool mIsDown = false;
	bool mIsOver = false;
	bool mHasTransparencies = false;
	bool mDoFinger = false;
	bool mWantsFocus = false;
	Widget* mTabPrev = nullptr;
	Widget* mTabNext = nullptr;

	Widget();
	~Widget() override;

	// NOTE: the virtual operations keep the widget's slot order.
	virtual void SetVisible(bool isVisible);
	virtual void Resize(int theX, int theY, int theWidth, int theHeight);
	virtual void Resize(const TRect<int>& theRect);
	virtual void Move(int theNewX, int theNewY);
	virtual void GotFocus();
	virtual void LostFocus();
};

} // namespace Vorla
