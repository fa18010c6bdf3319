// A horizontal or vertical track with a draggable thumb holding a value from 0.0 to 1.0. A drag
// reports each change to the SliderListener, a press on the track jumps there, and every release
// reports the value.
#pragma once
#include "framework/Widget.h"

#include <cstdint>

namespace Vorla
{

class Image;
class SliderListener;

class Slider : public Widget
{
public:
	// Not owned; set before the slider receives mouse input.
	SliderListener* mListener;
	// 0.0 (left or top) to 1.0 (right or bottom).
	double mValue = 0.0;
	int32_t mId;
	// Not owned. Three equal pieces side by side (horizontal) or stacked (vertical): start cap,
	// repeatable middle, end cap.
	Image* mTrackImage;
	Image* mThumbImage;
	bool mDragging = false;
	// Where inside the thumb it was grabbed.
	int32_t mRelX = 0;
	int32_t mRelY = 0;
	bool mHorizontal = true;

	Slider(Image* theTrackImage, Image* theThumbImage, int theId, SliderListener* theListener);

	// NOTE: the virtual operations keep the slider's slot order.
	// Clamps to 0.0..1.0 and redraws; the listener is not told.
	virtual void SetValue(double theValue);
	virtual bool HasTransparencies();

	void Draw(Graphics* g) override;
	void MouseLeave() override;
	void MouseMove(int x, int y) override;
	using Widget::MouseDown;
	using Widget::MouseUp;
	// Every button acts alike.
	void MouseDown(int x, int y, int theClickCount) override;
	// Called on every release of a press that began on the slider.
	void MouseUp(int x, int y) override;
	void MouseDrag(int x, int y) override;

private:
	// The slider's length along its axis, the thumb's length along it and the thumb's start.
	int GetLength();
	int GetThumbLength();
	int GetThumbPosition();
	// Whether the point, taken along the axis, lies on the thumb.
	bool IsOverThumb(int x, int y);
	void DrawTrack(Graphics* g);
};

} // namespace Vorla
