// The arrow button at each end of a scroll bar: a push button drawn as a grey bevelled square
// with a small triangular arrow made of four strokes, pointing along the bar.
#pragma once
#include "framework/ButtonWidget.h"
#include "framework/Color.h"

#include <cstdint>

namespace Vorla
{

// The flat bevel of the scroll bar's parts, its arrow buttons and its thumb: the face, the
// middle grey of its shaded edges, and its light and dark edges.
constexpr Color kScrollFaceColor(212, 212, 212, 255);
constexpr Color kScrollMidColor(132, 132, 132, 255);
constexpr Color kScrollLightColor(255, 255, 255, 255);
constexpr Color kScrollDarkColor(0, 0, 0, 255);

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
