// Push button drawing (plain bevel or state images with a hover cross-fade), its per-update
// hold ticks and fade, and the mouse handlers that report to the button's listener.
#include "framework/ButtonWidget.h"

#include "framework/ButtonListener.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/VorlaAppBase.h"
#include "framework/WidgetManager.h"

#include <algorithm>

namespace Vorla
{

// Mouse handlers and Update adjust the hover fade and ask for a repaint, and Draw then turns the
// current flags and fade level into a picture. The pressed and hover flags, mIsDown and mIsOver,
// are read here but not set, so they must be up to date before these methods run. The listener is
// called without a null check, so it has to be valid before the first mouse event or hold tick.
const int gButtonWidgetColors[NUM_BUTTON_COLORS][3] = {
	{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {132, 132, 132}, {212, 212, 212}};

ButtonWidget::ButtonWidget(int theId, ButtonListener* theButtonListener) : mId(theId), mListener(theButtonListener)
{
	mHasAlpha = true;
	SetColors(gButtonWidgetColors, NUM_BUTTON_COLORS);
}

ButtonWidget::~ButtonWidget()
{
	delete mFont;
}

void ButtonWidget::DrawButtonImage(Graphics* g, Image* theImage, const TRect<int>& theRect, int x, int y)
{
	// A rect with a width wins over theImage, so a state given both is cut from the sheet.
	if (theRect.mWidth != 0)
	{
		// NOTE: a rect names a part of mButtonImage; without that sheet there is nothing to cut.
		if (mButtonImage != nullptr)
			g->DrawImage(mButtonImage, x, y, theRect);
	}
	else if (theImage != nullptr)
		g->DrawImage(theImage, x, y);
}

void ButtonWidget::SetFont(_Font* theFont)
{
	delete mFont;
	mFont = theFont != nullptr ? theFont->Duplicate() : nullptr;
}

bool ButtonWidget::IsButtonDown()
{
	// A button held while the pointer is dragged off counts as up until the pointer returns.
	return mIsDown && mIsOver && !mDisabled;
}

bool ButtonWidget::HaveButtonImage(Image* theImage, const TRect<int>& theRect)
{
	return theImage != nullptr || theRect.mWidth != 0;
}

void ButtonWidget::SetDisabled(bool isDisabled)
{
	Widget::SetDisabled(isDisabled);
	if (HaveButtonImage(mDisabledImage, mDisabledRect))
		MarkDirty();
}

void ButtonWidget::EnsureLabelFont()
{
	if (mFont == nullptr && !mLabel.empty() && gVorlaAppBase != nullptr && gVorlaAppBase->mDefaultWidgetFont != nullptr)
		mFont = gVorlaAppBase->mDefaultWidgetFont->Duplicate();
}

bool ButtonWidget::HoverChangesLook()
{
	// While pressed, crossing the edge flips the pressed look, so a repaint is needed even without
	// hover art.
	if (mIsDown || HaveButtonImage(mOverImage, mOverRect))
		return true;
	const Color& aText = mColors[BUTTON_COLOR_TEXT];
	const Color& aHover = mColors[BUTTON_COLOR_TEXT_HOVER];
	return aText.mRed != aHover.mRed || aText.mGreen != aHover.mGreen || aText.mBlue != aHover.mBlue ||
		aText.mAlpha != aHover.mAlpha;
}

void ButtonWidget::Draw(Graphics* g)
{
	if (mNoDraw)
		return;

	EnsureLabelFont();
	int aLabelX = 0;
	int aLabelY = 0;
	if (mFont != nullptr)
	{
		int aStringWidth = mFont->StringWidth(mLabel);
		if (mLabelJustify == 0)
			aLabelX = (mWidth - aStringWidth) / 2;
		else if (mLabelJustify == 1)
			aLabelX = mWidth - aStringWidth;
		int anAscent = mFont->GetAscent();
		// A height of 30 and an ascent of 12 give (30 + 12 - 2 - 1) / 2 = 19.
		aLabelY = (mHeight + anAscent - anAscent / 6 - 1) / 2;
	}
	g->SetFont(mFont);

	// The comparison works as an exclusive or: an inverted button looks pressed at rest and raised
	// while held.
	bool isShownPressed = (mIsDown && mIsOver && !mDisabled) != mInverted;
	const Color& aLabelColor = mIsOver ? mColors[BUTTON_COLOR_TEXT_HOVER] : mColors[BUTTON_COLOR_TEXT];

	if (mButtonImage == nullptr && mDownImage == nullptr)
	{
		if (!mFrameNoDraw)
		{
			g->SetColor(mColors[BUTTON_COLOR_FACE]);
			g->FillRect(0, 0, mWidth, mHeight);
			const Color& aTopLeft = isShownPressed ? mColors[BUTTON_COLOR_EDGE_DARK] : mColors[BUTTON_COLOR_EDGE_LIGHT];
			const Color& aBottomRight = isShownPressed ? mColors[BUTTON_COLOR_EDGE_LIGHT] : mColors[BUTTON_COLOR_EDGE_DARK];
			g->SetColor(aTopLeft);
			// The top and left lines stop one pixel short, leaving the top-right and bottom-left
			// corners to the other edge colour.
			g->FillRect(0, 0, mWidth - 1, 1);
			g->FillRect(0, 0, 1, mHeight - 1);
			g->SetColor(aBottomRight);
			g->FillRect(0, mHeight - 1, mWidth, 1);
			g->FillRect(mWidth - 1, 0, 1, mHeight);
			g->SetColor(mColors[BUTTON_COLOR_EDGE_MID]);
			// The middle shade lies just inside whichever sides carry the dark edge colour.
			if (isShownPressed)
			{
				g->FillRect(1, 1, mWidth - 3, 1);
				g->FillRect(1, 1, 1, mHeight - 3);
			}
			else
			{
				g->FillRect(1, mHeight - 2, mWidth - 2, 1);
				g->FillRect(mWidth - 2, 1, 1, mHeight - 2);
			}
		}
		g->SetColor(aLabelColor);
		if (isShownPressed)
			g->DrawString(mLabel, aLabelX + 1, aLabelY + 1);
		else
			g->DrawString(mLabel, aLabelX, aLabelY);
		return;
	}

	bool haveNormal = HaveButtonImage(mButtonImage, mNormalRect);
	bool haveOver = HaveButtonImage(mOverImage, mOverRect);
	bool haveDown = HaveButtonImage(mDownImage, mDownRect);
	bool haveDisabled = HaveButtonImage(mDisabledImage, mDisabledRect);

	if (isShownPressed)
	{
		// Without a down picture, the over or normal one is shifted by a pixel to suggest the
		// push.
		if (haveDown)
			DrawButtonImage(g, mDownImage, mDownRect, 0, 0);
		else if (haveOver)
			DrawButtonImage(g, mOverImage, mOverRect, 1, 1);
		else
			DrawButtonImage(g, mButtonImage, mNormalRect, 1, 1);
		g->SetColor(mColors[BUTTON_COLOR_TEXT_HOVER]);
		g->DrawString(mLabel, aLabelX + 1, aLabelY + 1);
		return;
	}

	if (mDisabled && haveDisabled)
		DrawButtonImage(g, mDisabledImage, mDisabledRect, 0, 0);
	else if (mOverFade > 0 && haveOver)
	{
		// The normal picture is needed underneath only while the over picture is still
		// translucent; a fade of 0.5 gives alpha 127.
		if (haveNormal && mOverFade < 1)
			DrawButtonImage(g, mButtonImage, mNormalRect, 0, 0);
		g->SetColorizeImages(true);
		g->SetColor(Color(255, 255, 255, int(255 * mOverFade)));
		DrawButtonImage(g, mOverImage, mOverRect, 0, 0);
		// Switched off again so that later image drawing is not tinted.
		g->SetColorizeImages(false);
	}
	else if ((mIsOver || mIsDown) && haveOver)
		DrawButtonImage(g, mOverImage, mOverRect, 0, 0);
	else if (haveNormal)
		DrawButtonImage(g, mButtonImage, mNormalRect, 0, 0);
	g->SetColor(aLabelColor);
	g->DrawString(mLabel, aLabelX, aLabelY);
}

void ButtonWidget::Update()
{
	Widget::Update();
	if (mIsDown && mIsOver)
		mListener->ButtonDownTick(mId);

	// The fade stands still while a held button has the pointer outside it.
	if (mIsDown && !mIsOver)
		return;
	if (mIsOver)
	{
		if (mFadeInStep > 0 && mOverFade < 1.0)
		{
			// Clamped so that a step of 0.3 goes 0.3, 0.6, 0.9, 1.0.
			mOverFade = std::min(1.0, mOverFade + mFadeInStep);
			MarkDirty();
		}
	}
	else if (mOverFade > 0)
	{
		mOverFade = mFadeOutStep > 0 ? std::max(0.0, mOverFade - mFadeOutStep) : 0.0;
		MarkDirty();
	}
}

void ButtonWidget::MouseEnter()
{
	// With no fade-in step Update would never raise a level left from an unfinished fade-out, and
	// the over picture would stay translucent. At 0, Draw shows it in full.
	if (mFadeInStep == 0 && mOverFade > 0)
		mOverFade = 0;
	if (HoverChangesLook())
		MarkDirty();
	mListener->ButtonMouseEnter(mId);
}

void ButtonWidget::MouseLeave()
{
	// Without a fade-out the level drops at once. With one, a level of 0 means no fade-in ran, so
	// it starts from 1.0; a fade-in cut short at 0.4 fades out from 0.4.
	if (mFadeOutStep == 0 && mOverFade > 0)
		mOverFade = 0;
	else if (mFadeOutStep > 0 && mOverFade == 0)
		mOverFade = 1.0;
	if (HoverChangesLook())
		MarkDirty();
	mListener->ButtonMouseLeave(mId);
}

void ButtonWidget::MouseMove(int x, int y)
{
	mListener->ButtonMouseMove(mId, x, y);
}

void ButtonWidget::MouseDown(int, int, int, int)
{
	mListener->ButtonPress(mId);
	MarkDirty();
}

void ButtonWidget::MouseUp(int, int, int, int)
{
	// Dragging off before letting go cancels the click, as does a window without focus.
	if (mIsOver && mWidgetManager != nullptr && mWidgetManager->mWindowHasFocus)
		mListener->ButtonDepress(mId);
	MarkDirty();
}

} // namespace Vorla
