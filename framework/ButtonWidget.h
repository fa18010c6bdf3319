// The toolkit's push button: a widget with an id, a label, optional state images (whole images
// or rects cut from one sheet) and a listener that hears press, release, hold ticks and hover.
// Without images it draws a flat bevelled box from its colour table.
#pragma once
#include "framework/TRect.h"
#include "framework/Widget.h"

#include <cstdint>
#include <string>

namespace Vorla
{

class ButtonListener;
class Graphics;
class Image;
class _Font;

// Slots of a button's colour table.
enum
{
	BUTTON_COLOR_TEXT = 0,
	BUTTON_COLOR_TEXT_HOVER = 1,
	BUTTON_COLOR_EDGE_DARK = 2,
	BUTTON_COLOR_EDGE_LIGHT = 3,
	BUTTON_COLOR_EDGE_MID = 4,
	BUTTON_COLOR_FACE = 5,
	NUM_BUTTON_COLORS = 6
};

extern const int gButtonWidgetColors[NUM_BUTTON_COLORS][3];

class ButtonWidget : public Widget
{
public:
	int32_t mId;
	std::string mLabel;
	// 0 centred, 1 right-aligned, any other value left-aligned.
	int32_t mLabelJustify = 0;
	// Owned copy of the label font.
	_Font* mFont = nullptr;
	// Not owned. mButtonImage is also the sheet the four state rects are cut from.
	Image* mButtonImage = nullptr;
	Image* mOverImage = nullptr;
	Image* mDownImage = nullptr;
	Image* mDisabledImage = nullptr;
	TRect<int> mNormalRect;
	TRect<int> mOverRect;
	TRect<int> mDownRect;
	TRect<int> mDisabledRect;
	bool mInverted = false;
	// Draws nothing but still takes mouse input.
	bool mNoDraw = false;
	// Without images: the label only, no face and bevel.
	bool mFrameNoDraw = false;
	// Not owned.
	ButtonListener* mListener;
	// Hover cross-fade, 0.0 (normal image) to 1.0 (hover image).
	double mOverFade = 0.0;
	// Per-update steps of mOverFade; 0 switches that direction of the fade off.
	double mFadeOutStep = 0.0;
	double mFadeInStep = 0.0;

	ButtonWidget(int theId, ButtonListener* theButtonListener);
	~ButtonWidget() override;

	// NOTE: the virtual operations keep the button's slot order.
	virtual void DrawButtonImage(Graphics* g, Image* theImage, const TRect<int>& theRect, int x, int y);
	// Keeps the font's duplicate; the caller keeps the font it passes.
	virtual void SetFont(_Font* theFont);
	virtual bool IsButtonDown();

	// A state is present when its image is set or, failing that, its rect has a width.
	bool HaveButtonImage(Image* theImage, const TRect<int>& theRect);

	void Update() override;
	void Draw(Graphics* g) override;
	void SetDisabled(bool isDisabled) override;
	void MouseEnter() override;
	void MouseLeave() override;
	void MouseMove(int x, int y) override;
	void MouseDown(int x, int y, int theBtnNum, int theClickCount) override;
	void MouseUp(int x, int y, int theBtnNum, int theClickCount) override;
	using Widget::MouseDown;
	using Widget::MouseUp;

protected:
	// Takes a copy of the application's default widget font when the button has none and the
	// label is not empty.
	void EnsureLabelFont();
	// Whether the look changes between hovered and not: pressed, an over state, or two
	// different label colours.
	bool HoverChangesLook();
};

} // namespace Vorla
