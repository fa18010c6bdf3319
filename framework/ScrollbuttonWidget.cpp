// Drawing of the scroll bar's arrow button: face, raised or pressed bevel, and the arrow.
#include "framework/ScrollbuttonWidget.h"

#include "framework/Graphics.h"

namespace Vorla
{

ScrollbuttonWidget::ScrollbuttonWidget(int theId, ButtonListener* theButtonListener, int theArrowType) :
	ButtonWidget(theId, theButtonListener), mArrowType(theArrowType)
{
}

// The face fills the whole button first; bevel and arrow are painted over it, so the order of the
// fills decides what shows.
void ScrollbuttonWidget::Draw(Graphics* g)
{
	g->SetColor(kScrollFaceColor);
	g->FillRect(0, 0, mWidth, mHeight);

	int anOffset = 0;
	// Holding the button down while the pointer is off it shows the raised look again.
	if (mIsDown && mIsOver && !mDisabled)
	{
		g->SetColor(kScrollMidColor);
		g->DrawRect(0, 0, mWidth - 1, mHeight - 1);
		anOffset = 1;
	}
	else
	{
		g->SetColor(kScrollLightColor);
		g->FillRect(1, 1, mWidth - 2, 1);
		g->FillRect(1, 1, 1, mHeight - 2);
		g->SetColor(kScrollDarkColor);
		g->FillRect(0, mHeight - 1, mWidth, 1);
		g->FillRect(mWidth - 1, 0, 1, mHeight);
		// Painted after the light edges, so the grey wins the corner pixels both cover.
		g->SetColor(kScrollMidColor);
		g->FillRect(1, mHeight - 2, mWidth - 2, 1);
		g->FillRect(mWidth - 2, 1, 1, mHeight - 2);
	}

	g->SetColor(mDisabled ? kScrollMidColor : kScrollDarkColor);
	bool isHorizontal = mHorizontal || mArrowType == 3 || mArrowType == 4;
	bool pointsBack = mId == 0 || (!isHorizontal && mArrowType == 1) || (isHorizontal && mArrowType == 3);
	// Strokes grow 1, 3, 5, 7 pixels. Pointing back, the shortest comes first; otherwise d runs 3
	// to 0 and the tip lies on the far side.
	for (int k = 0; k < 4; k++)
	{
		int d = pointsBack ? k : 3 - k;
		if (isHorizontal)
			g->FillRect((mWidth - 4) / 2 + d + anOffset, mHeight / 2 - k - 1 + anOffset, 1, 2 * k + 1);
		else
			g->FillRect(mWidth / 2 - k - 1 + anOffset, (mHeight - 4) / 2 + d + anOffset, 2 * k + 1, 1);
	}
}

} // namespace Vorla
