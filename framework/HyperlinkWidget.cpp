// Hyperlink drawing: the label centred with its underline rows, in the hover colour while the
// pointer is over it. Hover changes redraw the whole area, text and what lies behind it.
#include "framework/HyperlinkWidget.h"

#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/VorlaAppBase.h"

namespace Vorla
{

HyperlinkWidget::HyperlinkWidget(int theId, ButtonListener* theButtonListener) : ButtonWidget(theId, theButtonListener)
{
	mDoFinger = true;
}

void HyperlinkWidget::Draw(Graphics* g)
{
	if (mFont == nullptr)
	{
		if (gVorlaAppBase == nullptr || gVorlaAppBase->mDefaultWidgetFont == nullptr)
			return;
		mFont = gVorlaAppBase->mDefaultWidgetFont->Duplicate();
	}

	int aWidth = mFont->StringWidth(mLabel);
	int aX = (mWidth - aWidth) / 2;
	int aY = (mHeight + mFont->GetAscent()) / 2 - 1;

	g->SetColor(mIsOver ? mOverColor : mTextColor);
	g->SetFont(mFont);
	g->DrawString(mLabel, aX, aY);
	for (int i = 0; i < mUnderlineSize; i++)
		g->FillRect(aX, aY + mUnderlineOffset + i, aWidth, 1);
}

void HyperlinkWidget::MouseEnter()
{
	ButtonWidget::MouseEnter();
	MarkDirtyFull();
}

void HyperlinkWidget::MouseLeave()
{
	ButtonWidget::MouseLeave();
	MarkDirtyFull();
}

} // namespace Vorla
