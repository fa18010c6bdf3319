// The game's buttons: GameButton's hover, press and fade state and its drawing, the stone and
// image dialog buttons, their factories, and the stone plate they share.
// NOTE: a frame piece that is missing or not at least 1 x 1 counts as 0 x 0: no tiles of it are
// drawn and nothing is divided by its width.
#include "game/widget/GameButton.h"

#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/VoveApp.h"

#include <algorithm>

using Vorla::Color;
using Vorla::Graphics;
using Vorla::Image;
using Vorla::TRect;

// Starting label colours, copied into each GameButton. Its Draw takes entry 0 for a plain label
// and entry 1 for a hovered or pressed one; both are black here, so the text changes colour on
// hover only after a button's own copy is altered.
const Color gGameButtonColors[NUM_GAME_BUTTON_COLORS] = { { 0, 0, 0, 255 }, { 0, 0, 0, 255 }, { 0, 0, 0, 255 },
	{ 255, 255, 255, 255 }, { 132, 132, 132, 255 }, { 212, 212, 212, 255 } };

namespace
{

// Uses the same width test as the tile count in DrawStoneButton, so a piece that takes up no room
// is not drawn either.
void DrawPiece(Graphics* g, Image* theImage, int x, int y)
{
	if (Vorla::PieceWidth(theImage) > 0)
		g->DrawImage(theImage, x, y);
}

// The label's left edge and baseline inside a theWidth x theHeight box, by justification.
void PlaceLabel(Vorla::_Font* theFont, const std::string& theLabel, int theJustify, int theWidth, int theHeight,
	int& theX, int& theY)
{
	// Without a font nothing can be measured, so the position stays as passed in; DrawLabel then
	// skips the text as well.
	if (theFont == nullptr)
		return;
	const int aLabelWidth = theFont->StringWidth(theLabel);
	// 0 centres, 1 aligns right and other values keep the left edge. A label 40 wide in a box of
	// 100 moves by 30, 60 or 0.
	if (theJustify == 0)
		theX += (theWidth - aLabelWidth) / 2;
	else if (theJustify == 1)
		theX += theWidth - aLabelWidth;
	const int anAscent = theFont->GetAscent();
	// Centres the text by its ascent less a sixth, since the result is a baseline and not a top
	// edge. Height 46 and ascent 18 give (46 + 18 - 3 - 1) / 2 = 30.
	theY += (theHeight + anAscent - anAscent / 6 - 1) / 2;
}

void DrawLabel(Graphics* g, Vorla::_Font* theFont, const Color& theColor, const std::string& theLabel, int x, int y)
{
	if (theFont == nullptr)
		return;
	g->SetFont(theFont);
	g->SetColor(theColor);
	g->DrawString(theLabel, x, y);
}

} // namespace

// ---- GameButton ----

GameButton::GameButton(int theId) : app(gVoveApp), id(theId)
{
	std::copy(std::begin(gGameButtonColors), std::end(gGameButtonColors), colors);
}

GameButton::~GameButton()
{
	// The font is the button's own duplicate, made in SetFont or Draw, so deleting it leaves the
	// shared font alone.
	delete font;
}

void GameButton::Resize(int theX, int theY, int theWidth, int theHeight)
{
	x = theX;
	y = theY;
	width = theWidth;
	height = theHeight;
}

void GameButton::SetLabel(const std::string& theLabel)
{
	label = TarvStringTranslate(theLabel);
}

void GameButton::SetFont(Vorla::_Font* theFont)
{
	// The old copy goes before the new one is made, so theFont must not be this button's own font.
	// Null clears it, and Draw then makes a default copy once there is a label.
	delete font;
	font = theFont != nullptr ? theFont->Duplicate() : nullptr;
}

void GameButton::SetDisabled(bool isDisabled)
{
	disabled = isDisabled;
}

void GameButton::SetShown(bool isShown)
{
	hidden = !isShown;
	// Showing also enables: a button that should be visible but disabled needs SetDisabled(true)
	// after SetShown(true).
	SetDisabled(!isShown);
}

// While a dialog is open only the buttons of the focused widget answer the mouse.
static bool OwnerMayUseMouse(VoveApp* theApp, Vorla::Widget* theOwner)
{
	if (theApp->GetDialogCount() <= 0)
		return true;
	// With a dialog open, a button without an owner gets no mouse at all.
	return theOwner != nullptr && theOwner == theApp->mWidgetManager->mFocusWidget;
}

bool GameButton::IsMouseOver()
{
	if (disabled || hidden || !OwnerMayUseMouse(app, parentWidget))
		return false;
	int aMouseX = app->mWidgetManager->mLastMouseX;
	int aMouseY = app->mWidgetManager->mLastMouseY;
	if (parentWidget != nullptr)
	{
		// The manager's mouse position is absolute while x and y are relative to the owner. With
		// the owner at (100, 50), a mouse at (130, 70) becomes (30, 20).
		Vorla::TPoint<int> anOrigin = parentWidget->GetAbsPos();
		aMouseX -= anOrigin.mX;
		aMouseY -= anOrigin.mY;
	}
	// The right and bottom edges are excluded: x 10 with width 20 covers 10 to 29, and a width of
	// 0 covers nothing.
	return aMouseX >= x && aMouseX < x + width && aMouseY >= y && aMouseY < y + height;
}

bool GameButton::IsButtonDown()
{
	// Reports the state stored by the last Update, so it is only as fresh as that call.
	return isDown && isOver && !disabled && !hidden;
}

void GameButton::Update()
{
	// Must come first, as the fade below depends on it. Draw later reads isOver, isDown and
	// overAlpha as left here.
	isOver = IsMouseOver();
	// NOTE: the physically held buttons, so a press begun outside the button counts once the
	// mouse is moved over it.
	if (!OwnerMayUseMouse(app, parentWidget))
		isDown = false;
	else
		isDown = (app->mWidgetManager->mActualDownButtons & (1 | 4)) != 0;

	// While the mouse is held down elsewhere the fade stands still, neither rising nor falling.
	if (isDown && !isOver)
		return;
	if (isOver)
	{
		// The fade grows by one step per Update and stops at 1: a speed of 0.25 needs four calls
		// from 0. With no positive speed overAlpha is not raised, and Draw shows the hover image
		// at full strength instead.
		if (overAlphaFadeInSpeed > 0 && overAlpha < 1)
			overAlpha = std::min(1.0, overAlpha + overAlphaFadeInSpeed);
	}
	else if (overAlpha > 0)
	{
		// A negative speed means no fade-out: the hover look vanishes at once.
		if (overAlphaSpeed < 0)
			overAlpha = 0;
		else
			overAlpha = std::max(0.0, overAlpha - overAlphaSpeed);
	}
}

bool GameButton::HaveButtonImage(Image* theImage, const TRect<int>& theRect)
{
	// A picture can be given in two ways: as an image of its own, or as a rectangle with a width,
	// cut from the button's main image.
	return theImage != nullptr || theRect.mWidth != 0;
}

void GameButton::DrawButtonImage(Graphics* g, Image* theImage, const TRect<int>& theRect, int theX, int theY)
{
	const int aX = theX + buttonOffsetX;
	const int aY = theY + buttonOffsetY;
	// The rectangle wins over theImage and is cut from buttonImage, whichever state is being
	// drawn.
	if (theRect.mWidth != 0)
	{
		if (buttonImage != nullptr)
			g->DrawImage(buttonImage, aX, aY, theRect);
	}
	else if (theImage != nullptr)
		g->DrawImage(theImage, aX, aY);
}

void GameButton::Draw(Graphics* g)
{
	if (hidden)
		return;
	const bool isPressed = isDown && isOver && !disabled;
	// Worked out afresh, whereas isPressed rests on the last Update, so the two can differ if the
	// mouse or the dialogs changed in between.
	const bool isMouseOver = IsMouseOver();
	// Works as an exclusive or: an inverted button looks pressed at rest and raised while held.
	const bool aPressedLook = isPressed != inverted;
	if (drawStoneButton)
	{
		// Takes the absolute x and y, so it has to run before the Translate below.
		DrawStoneButton(g, x, y, width, height, aPressedLook, isMouseOver, label);
		return;
	}
	// The speed-up button stands on a plate of its own.
	if (id == 2)
		DrawStoneButton(g, x, y + 5, width, height, aPressedLook, isMouseOver, "");

	// From here on positions are relative to the button. The opposite Translate at the end undoes
	// this, so no return may be put between them.
	g->Translate(x, y);
	if (font == nullptr && !label.empty() && Vorla::FONT_PICO129 != nullptr)
		font = Vorla::FONT_PICO129->Duplicate();
	int aLabelX = textOffsetX;
	int aLabelY = textOffsetY;
	PlaceLabel(font, label, labelJustify, width, height, aLabelX, aLabelY);

	if (aPressedLook)
	{
		// A real pressed picture is drawn in place. The hover or normal picture standing in for it
		// is moved by one pixel each way to suggest the press; the label moves in each case.
		if (HaveButtonImage(downImage, downRect))
			DrawButtonImage(g, downImage, downRect, 0, 0);
		else if (HaveButtonImage(overImage, overRect))
			DrawButtonImage(g, overImage, overRect, 1, 1);
		else
			DrawButtonImage(g, buttonImage, normalRect, 1, 1);
		DrawLabel(g, font, colors[1], label, aLabelX + 1, aLabelY + 1);
	}
	else if (disabled && HaveButtonImage(disabledImage, disabledRect))
	{
		DrawButtonImage(g, disabledImage, disabledRect, 0, 0);
		DrawLabel(g, font, colors[isMouseOver ? 1 : 0], label, aLabelX, aLabelY);
	}
	else if (overAlpha > 0 && HaveButtonImage(overImage, overRect))
	{
		// During the fade the normal picture lies beneath the half-transparent hover one; at full
		// strength it is no longer needed.
		if (overAlpha < 1)
			DrawButtonImage(g, buttonImage, normalRect, 0, 0);
		const bool wasColorizing = g->GetColorizeImages();
		g->SetColorizeImages(true);
		// The alpha is cut to a whole number, so a fade of 0.5 gives 127. The fade can outlast the
		// hover, which is why the label colour goes by isMouseOver.
		g->SetColor(Color(255, 255, 255, int(255 * overAlpha)));
		DrawButtonImage(g, overImage, overRect, 0, 0);
		g->SetColorizeImages(wasColorizing);
		DrawLabel(g, font, colors[isMouseOver ? 1 : 0], label, aLabelX, aLabelY);
	}
	else if (isMouseOver)
	{
		if (HaveButtonImage(overImage, overRect))
			DrawButtonImage(g, overImage, overRect, 0, 0);
		else
			DrawButtonImage(g, buttonImage, normalRect, 0, 0);
		DrawLabel(g, font, colors[1], label, aLabelX, aLabelY);
	}
	else
	{
		DrawButtonImage(g, buttonImage, normalRect, 0, 0);
		DrawLabel(g, font, colors[0], label, aLabelX, aLabelY);
	}

	if (isMouseOver && overOverlayImage != nullptr)
	{
		g->SetDrawMode(1);
		DrawButtonImage(g, overOverlayImage, normalRect, 0, 0);
		// Goes back to mode 0 whatever was set before, unlike the colorize flag, which is saved
		// and restored.
		g->SetDrawMode(0);
	}
	g->Translate(-x, -y);
}

// ---- VoveStoneButton ----

VoveStoneButton::VoveStoneButton(Image* theComponentImage, int theId, Vorla::ButtonListener* theListener) :
	Vorla::DialogButton(theComponentImage, theId, theListener)
{
}

VoveStoneButton::~VoveStoneButton() = default;

void VoveStoneButton::Draw(Graphics* g)
{
	if (mNoDraw)
		return;
	const bool isPressed = mIsDown && mIsOver && !mDisabled;
	// Drawn at 0, 0 because a widget paints in its own coordinates, while GameButton passes its x
	// and y.
	DrawStoneButton(g, 0, 0, mWidth, mHeight, isPressed != mInverted, mIsOver, mLabel);
}

void VoveStoneButton::SetLabel(const std::string& theLabel)
{
	mLabel = TarvStringTranslate(theLabel);
}

// ---- NewVoveButton ----

NewVoveButton::NewVoveButton(Image* theComponentImage, int theId, Vorla::ButtonListener* theListener) :
	Vorla::DialogButton(theComponentImage, theId, theListener)
{
	// Entry 5 tints the pictures in Draw; white leaves their colours unchanged.
	SetColor(5, Color::White);
}

NewVoveButton::~NewVoveButton() = default;

void NewVoveButton::Draw(Graphics* g)
{
	if (mNoDraw)
		return;
	const bool isPressed = mIsDown && mIsOver && !mDisabled;
	int aLabelX = mTranslateX + mTextOffsetX;
	int aLabelY = mTranslateY + mTextOffsetY;
	PlaceLabel(mFont, mLabel, mLabelJustify, mWidth, mHeight, aLabelX, aLabelY);
	// The hover font is used for drawing only. The label was placed by the measure of mFont, so a
	// wider hover font is not centred again.
	Vorla::_Font* aHoverFont = overFont != nullptr ? overFont : mFont;

	const bool wasColorizing = g->GetColorizeImages();
	g->SetColorizeImages(true);
	g->SetColor(GetColor(5));
	if (isPressed != mInverted)
	{
		// Only the pressed picture is shifted by mTranslateX and mTranslateY, which the factories
		// set to 1; the label position includes them in every state.
		const int aX = mTranslateX + buttonOffsetX;
		const int aY = mTranslateY + buttonOffsetY;
		if (HaveButtonImage(mDownImage, mDownRect))
			DrawButtonImage(g, mDownImage, mDownRect, aX, aY);
		else if (HaveButtonImage(mOverImage, mOverRect))
			DrawButtonImage(g, mOverImage, mOverRect, aX, aY);
		else
			DrawButtonImage(g, mButtonImage, mNormalRect, aX, aY);
		// Put back before the text is drawn, here and on the other path, so the tinting covers the
		// pictures alone.
		g->SetColorizeImages(wasColorizing);
		DrawLabel(g, aHoverFont, GetColor(1), mLabel, aLabelX + textDownOffsetX, aLabelY + textDownOffsetY);
		return;
	}

	if (mDisabled && HaveButtonImage(mDisabledImage, mDisabledRect))
		DrawButtonImage(g, mDisabledImage, mDisabledRect, buttonOffsetX, buttonOffsetY);
	else if (mOverFade > 0 && HaveButtonImage(mOverImage, mOverRect))
	{
		if (mOverFade < 1)
			DrawButtonImage(g, mButtonImage, mNormalRect, buttonOffsetX, buttonOffsetY);
		Color aTint = GetColor(5);
		// Replaces the alpha of the tint but keeps its colour, so a tinted button fades in its own
		// tint.
		aTint.mAlpha = int(mOverFade * 255);
		g->SetColor(aTint);
		DrawButtonImage(g, mOverImage, mOverRect, buttonOffsetX, buttonOffsetY);
	}
	else if ((mIsOver || mIsDown) && HaveButtonImage(mOverImage, mOverRect))
		DrawButtonImage(g, mOverImage, mOverRect, buttonOffsetX, buttonOffsetY);
	else
		DrawButtonImage(g, mButtonImage, mNormalRect, buttonOffsetX, buttonOffsetY);
	g->SetColorizeImages(wasColorizing);

	if (mIsOver)
		DrawLabel(g, aHoverFont, GetColor(1), mLabel, aLabelX, aLabelY);
	else
		DrawLabel(g, mFont, GetColor(0), mLabel, aLabelX, aLabelY);
}

bool NewVoveButton::IsPointVisible(int x, int y)
{
	if (!usePolygonShape)
		return Vorla::DialogButton::IsPointVisible(x, y);
	// The point is compared with the four corners as it comes, so polygonShape must use the same
	// coordinates as x and y.
	return TarvIsPointInPolygon(polygonShape, 4, Vorla::VorlaVector2(float(x), float(y)));
}

void NewVoveButton::SetLabel(const std::string& theLabel)
{
	mLabel = TarvStringTranslate(theLabel);
}

// ---- Factories and the stone plate ----

VoveStoneButton* MakeButton(int theId, Vorla::ButtonListener* theListener, const std::string& theText)
{
	VoveStoneButton* aButton = new VoveStoneButton(nullptr, theId, theListener);
	aButton->SetLabel(theText);
	aButton->mHasAlpha = true;
	aButton->mDoFinger = true;
	aButton->mTranslateX = 1;
	aButton->mTranslateY = 1;
	// The width of 0 is a placeholder: the caller has to resize the button, as the dialogs do with
	// 209 x 46.
	aButton->Resize(0, 0, 0, 33);
	return aButton;
}

NewVoveButton* MakeNewButton(int theId, Vorla::ButtonListener* theListener, const std::string& theText,
	Vorla::_Font* theFont, Image* theNormal, Image* theOver, Image* theDown)
{
	NewVoveButton* aButton = new NewVoveButton(nullptr, theId, theListener);
	aButton->SetFont(theFont != nullptr ? theFont : Vorla::FONT_ZARUDOZEVI12);
	aButton->SetLabel(theText);
	aButton->mButtonImage = theNormal;
	aButton->mOverImage = theOver;
	aButton->mDownImage = theDown;
	// The button takes its size from the normal picture; without one the caller must set it.
	if (theNormal != nullptr)
		aButton->Resize(0, 0, theNormal->mWidth, theNormal->mHeight);
	aButton->mHasAlpha = true;
	aButton->mDoFinger = true;
	aButton->mTranslateX = 1;
	aButton->mTranslateY = 1;
	return aButton;
}

void DrawStoneButton(Graphics* g, int x, int y, int theWidth, int theHeight, bool isDown, bool isHighLighted,
	const std::string& theLabel)
{
	Image* aLeft = isDown ? Vorla::IMAGE_BUTTON_DOWN_LEFT : Vorla::IMAGE_BUTTON_LEFT;
	Image* aMiddle = isDown ? Vorla::IMAGE_BUTTON_DOWN_MIDDLE : Vorla::IMAGE_BUTTON_MIDDLE;
	Image* aRight = isDown ? Vorla::IMAGE_BUTTON_DOWN_RIGHT : Vorla::IMAGE_BUTTON_RIGHT;
	const int aLabelDrop = isDown ? 1 : 0;
	if (isDown)
		x++;

	const int aMiddleWidth = Vorla::PieceWidth(aMiddle);
	// Only whole middle tiles are used. With ends of 30 and 40 and a middle of 40, a width of 209
	// gives 139 / 40 = 3 tiles and a plate 190 wide. If the ends alone exceed the width, the count
	// is 0 or less and the loop is skipped.
	const int aCount =
		aMiddleWidth > 0 ? (theWidth - Vorla::PieceWidth(aLeft) - Vorla::PieceWidth(aRight)) / aMiddleWidth : 0;
	DrawPiece(g, aLeft, x, y);
	int aX = x + Vorla::PieceWidth(aLeft);
	for (int i = 0; i < aCount; i++, aX += aMiddleWidth)
		DrawPiece(g, aMiddle, aX, y);
	// aX now stands just after the last tile, so the right end joins without a gap even when the
	// plate falls short of theWidth.
	DrawPiece(g, aRight, aX, y);

	// NOTE: the bright font only colours the label; it is measured and placed in the plain one.
	Vorla::_Font* aMeasure = Vorla::FONT_DWARVENTARVCRAFT18GREENINSET;
	Vorla::_Font* aFont = isHighLighted ? Vorla::FONT_DWARVENTARVCRAFT18BRIGHTGREENINSET : aMeasure;
	// If either font is missing the plate stays, without its label.
	if (aMeasure == nullptr || aFont == nullptr)
		return;
	const int aLabelWidth = aMeasure->StringWidth(theLabel);
	const int anAscent = aMeasure->GetAscent();
	// Centred in theWidth, not in the plate as tiled: a label of 100 in 209 starts 55 from x,
	// which has already moved by one if pressed.
	const int aLabelX = x + (theWidth - aLabelWidth) / 2 + 1;
	const int aLabelY = y + aLabelDrop + (theHeight + anAscent - anAscent / 6 - 1) / 2 - 4;
	DrawLabel(g, aFont, Color::White, theLabel, aLabelX, aLabelY);
}
