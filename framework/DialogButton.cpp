// Dialog button drawing through the stretchable image box, in whole-image and state-rect
// modes, with the label and the pressed shift.
#include "framework/DialogButton.h"

#include "framework/Font.h"
#include "framework/Graphics.h"

namespace Vorla
{

const int gDialogButtonColors[NUM_BUTTON_COLORS][3] = {
	{255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {132, 132, 132}, {212, 212, 212}};

// The colour table set here gives the slots that Draw later reads for the label, so a different
// label colour has to be set after construction.
DialogButton::DialogButton(Image* theComponentImage, int theId, ButtonListener* theListener) :
	ButtonWidget(theId, theListener), mComponentImage(theComponentImage)
{
	mDoFinger = true;
	SetColors(gDialogButtonColors, NUM_BUTTON_COLORS);
}

// The first matching state wins: disabled, held down, fading, hovered, normal. A disabled button
// whose mDisabledRect is empty falls through to the other states.
void DialogButton::DrawRectMode(Graphics* g, const TRect<int>& theDest)
{
	if (mDisabled && mDisabledRect.mWidth > 0 && mDisabledRect.mHeight > 0)
		g->DrawImageBox(mDisabledRect, theDest, mComponentImage);
	else if (IsButtonDown())
		g->DrawImageBox(mDownRect, theDest, mComponentImage);
	else if (mOverFade > 0)
	{
		// During a partial fade the normal image lies underneath and the hover image is blended
		// over it. An mOverFade of 0.5 gives alpha 127; at 1 the hover image is drawn alone.
		if (mOverFade < 1)
			g->DrawImageBox(mNormalRect, theDest, mComponentImage);
		g->SetColorizeImages(true);
		g->SetColor(Color(255, 255, 255, int(255 * mOverFade)));
		g->DrawImageBox(mOverRect, theDest, mComponentImage);
		g->SetColorizeImages(false);
	}
	else if (mIsOver)
		g->DrawImageBox(mOverRect, theDest, mComponentImage);
	else
		g->DrawImageBox(mNormalRect, theDest, mComponentImage);
}

void DialogButton::Draw(Graphics* g)
{
	if (mNoDraw)
		return;
	if (mComponentImage == nullptr)
	{
		ButtonWidget::Draw(g);
		return;
	}

	EnsureLabelFont();
	bool isDown = IsButtonDown();
	int aLabelX = 0;
	int aLabelY = 0;
	if (mFont != nullptr)
	{
		int anAscent = mFont->GetAscent();
		aLabelX = (mWidth - mFont->StringWidth(mLabel)) / 2 + mTextOffsetX;
		// With height 24, ascent 12, ascent padding 2 and no offset, the baseline is (24 + 12 - 2
		// - 2 - 1) / 2 = 15.
		aLabelY = (mHeight + anAscent - mFont->GetAscentPadding() - anAscent / 6 - 1) / 2 + mTextOffsetY;
	}
	const Color& aLabelColor = mIsOver ? mColors[BUTTON_COLOR_TEXT_HOVER] : mColors[BUTTON_COLOR_TEXT];
	g->SetFont(mFont);
	TRect<int> aDest(0, 0, mWidth, mHeight);

	// A zero-width mNormalRect selects whole-image mode. There the pressed shift comes before the
	// image, so image and label both move; with state rects it comes after, so only the label
	// moves.
	if (mNormalRect.mWidth == 0)
	{
		if (isDown)
			g->Translate(mTranslateX, mTranslateY);
		g->DrawImageBox(aDest, mComponentImage);
	}
	else
	{
		DrawRectMode(g, aDest);
		if (isDown)
			g->Translate(mTranslateX, mTranslateY);
	}
	if (mFont != nullptr)
	{
		g->SetColor(aLabelColor);
		g->DrawString(mLabel, aLabelX, aLabelY);
	}
	// Takes the pressed shift back, so the caller's graphics keeps its origin.
	if (isDown)
		g->Translate(-mTranslateX, -mTranslateY);
}

} // namespace Vorla
