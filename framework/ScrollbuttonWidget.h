// The arrow button at each end of a scroll bar: a push button drawn as a grey bevelled square
// with a small triangular arrow made of four strokes, pointing along the bar.
#pragma once
#include "framework/ButtonWidget.h"

#include <cstdint>

namespace Vorla
{

class ScrollbuttonWidget : public ButtonWidget
{
public:
	bool mHorizontal = false;
	// 0 lets the id choose (id 0 points up or left, other ids down or right), 1 up, 2 down,
	// 3 left, 4 right.
	int32_t mArrowType;

	ScrollbuttonWidget(int theId, ButtonListener* theButtonListener, int theArrowType);

	void Draw(Graphics* g) override;
};

} // namespace Vorla
