// The game's dialog frame: construction with its stone buttons, sizing in whole frame tiles, the
// layout of the buttons, the tiled drawing with header and body, the button delay, the sounds
// of its controls, the keyboard answers, and its children's way in and out of the manager.
// NOTE: a frame or button piece that is missing or not at least 1 x 1 counts as 0 x 0: no tiles
// of it are drawn, and a size is left unrounded where its tile would divide it.
#include "game/widget/VoveDialog.h"

#include "effects/TarvStringFile.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/widget/ReanimationWidget.h"

using Vorla::Image;

namespace
{

// The frame starts this far below the dialog's top; the header plate stands above it.
constexpr int kFrameTop = 45;

// theMinimum when theValue is below it, else theValue grown so that the part beyond theMinimum
// is a whole number of tiles.
int FitToTiles(int theValue, int theMinimum, int theTile)
{
	if (theValue < theMinimum)
		return theMinimum;
	if (theTile <= 0)
		return theValue;
	const int aRest = (theValue - theMinimum) % theTile;
	return aRest == 0 ? theValue : theValue + theTile - aRest;
}

// The width of a stone button: its end pieces plus theStretch rounded up to whole middle pieces.
int StoneButtonWidth(int theStretch, int theEnds, int theMiddle)
{
	if (theStretch <= 0)
		return theEnds;
	if (theMiddle <= 0)
		return theEnds + theStretch;
	return theEnds + (theStretch + theMiddle - 1) / theMiddle * theMiddle;
}

// One row of the frame: left piece, theColumns middle pieces, right piece, from x 0.
void DrawFrameRow(Vorla::Graphics* g, Image* theLeft, Image* theMiddle, Image* theRight, int theColumns, int theY)
{
	int aX = 0;
	if (Vorla::HasPixels(theLeft))
		g->DrawImage(theLeft, aX, theY);
	aX += Vorla::PieceWidth(theLeft);
	for (int i = 0; i < theColumns && Vorla::HasPixels(theMiddle); i++, aX += Vorla::PieceWidth(theMiddle))
		g->DrawImage(theMiddle, aX, theY);
	if (Vorla::HasPixels(theRight))
		g->DrawImage(theRight, aX, theY);
}

} // namespace

VoveDialog::VoveDialog(VoveApp* theApp, int theId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode) :
	Vorla::Dialog(nullptr, nullptr, theId, isModal, theDialogHeader, theDialogLines, "", 0),
	app(theApp), reanimation(new ReanimationWidget())
{
	reanimation->dialog = this;
	mHeader = TarvStringTranslate(theDialogHeader);
	mLines = TarvStringTranslate(theDialogLines);
	SetColor(Vorla::DIALOG_COLOR_HEADER, kDialogTextColor);
	SetColor(Vorla::DIALOG_COLOR_LINES, kDialogTextColor);
	SetHeaderFont(Vorla::FONT_DWARVENTARVCRAFT24);
	SetLinesFont(Vorla::FONT_DWARVENTARVCRAFT15);
	mContentInsets = Vorla::Insets(36, 35, 46, 36);

	if (theButtonMode == 1)
	{
		firstButton = MakeButton(1000, this, app->GetString("BUTTON_YES", "Yes"));
		secondButton = MakeButton(1001, this, app->GetString("BUTTON_NO", "No"));
	}
	else if (theButtonMode == 2)
	{
		firstButton = MakeButton(1000, this, app->GetString("BUTTON_OK", "Ok"));
		secondButton = MakeButton(1001, this, app->GetString("BUTTON_CANCEL", "Cancel"));
	}
	else if (theButtonMode == 3)
		firstButton = MakeButton(1000, this, theDialogFooter);

	app->SetCursor(Vorla::CURSOR_POINTER);
	CalcSize(0, 0);
}

VoveDialog::~VoveDialog()
{
	delete reanimation;
	delete firstButton;
	delete secondButton;
}

void VoveDialog::CalcSize(int theExtraX, int theExtraY)
{
	const Vorla::Insets& bg = mBackgroundInsets;
	const Vorla::Insets& ct = mContentInsets;
	const int aTile = Vorla::PieceWidth(Vorla::IMAGE_DIALOG_TOPMIDDLE);
	int aWidth = theExtraX + bg.mLeft + bg.mRight + ct.mLeft + ct.mRight;
	if (!mHeader.empty() && mHeaderFont != nullptr)
		aWidth += mHeaderFont->StringWidth(mHeader);
	const int aMinWidth =
		Vorla::PieceWidth(Vorla::IMAGE_DIALOG_TOPLEFT) + aTile + Vorla::PieceWidth(Vorla::IMAGE_DIALOG_TOPRIGHT);
	aWidth = FitToTiles(aWidth, aMinWidth, aTile);

	int aHeight = theExtraY + bg.mTop + bg.mBottom + ct.mTop + ct.mBottom + kFrameTop;
	if (!mHeader.empty() && mHeaderFont != nullptr)
		aHeight += mHeaderFont->GetHeight() - mHeaderFont->GetAscentPadding() + mSpaceAfterHeader;
	if (!mLines.empty())
	{
		aWidth += aTile;
		Vorla::Graphics aMeasure(nullptr);
		aMeasure.SetFont(mLinesFont);
		const int aWrapWidth = aWidth - ct.mLeft - ct.mRight - bg.mLeft - bg.mRight - 4;
		aHeight += GetWordWrappedHeight(&aMeasure, aWrapWidth, mLines, LinesSpacing()) + 30;
	}
	aHeight += mButtonHeight;

	Image* aBottomLeft = tallBottom ? Vorla::IMAGE_DIALOG_BIGBOTTOMLEFT : Vorla::IMAGE_DIALOG_BOTTOMLEFT;
	const int aMinHeight =
		Vorla::PieceHeight(Vorla::IMAGE_DIALOG_TOPLEFT) + Vorla::PieceHeight(aBottomLeft) + kFrameTop;
	aHeight = FitToTiles(aHeight, aMinHeight, Vorla::PieceHeight(Vorla::IMAGE_DIALOG_CENTERLEFT));
	Resize(mX, mY, aWidth, aHeight);
}

int VoveDialog::LinesSpacing()
{
	return (mLinesFont != nullptr ? mLinesFont->GetLineSpacing() : 0) + mLineSpacingOffset;
}

void VoveDialog::Resize(int theX, int theY, int theWidth, int theHeight)
{
	Vorla::Dialog::Resize(theX, theY, theWidth, theHeight);
	const Vorla::Insets& bg = mBackgroundInsets;
	const Vorla::Insets& ct = mContentInsets;
	const int anInner = theWidth - ct.mLeft - ct.mRight - bg.mLeft - bg.mRight;
	const int anEnds = Vorla::PieceWidth(Vorla::IMAGE_BUTTON_LEFT) + Vorla::PieceWidth(Vorla::IMAGE_BUTTON_RIGHT);
	const int aMiddle = Vorla::PieceWidth(Vorla::IMAGE_BUTTON_MIDDLE);
	const int aButtonHeight = Vorla::PieceHeight(Vorla::IMAGE_BUTTON_LEFT);
	const int aButtonY = theHeight - ct.mBottom - bg.mBottom - aButtonHeight + (tallBottom ? 7 : 2);
	const int aButtonX = bg.mLeft + ct.mLeft - 5;

	if (firstButton != nullptr && secondButton != nullptr)
	{
		const int aWidth = StoneButtonWidth((anInner - 2) / 2 - aMiddle - anEnds + 1, anEnds, aMiddle);
		firstButton->Resize(aButtonX, aButtonY, aWidth, aButtonHeight);
		secondButton->Resize(aButtonX + anInner + 8 - aWidth, aButtonY, aWidth, aButtonHeight);
	}
	else if (firstButton != nullptr)
	{
		const int aWidth = StoneButtonWidth(anInner + 8 - aMiddle - anEnds + 1, anEnds, aMiddle);
		firstButton->Resize(aButtonX + (anInner + 8 - aWidth) / 2, aButtonY, aWidth, aButtonHeight);
	}

	// NOTE: placed from where AddReanimation put the picture, so that repeated resizes and drags
	// do not move it further down each time.
	if (reanimation->reanim != nullptr)
		reanimation->Resize(int(reanimation->posX), int(reanimation->posY) + kFrameTop, reanimation->mWidth,
			reanimation->mHeight);
}

int VoveDialog::GetLeft()
{
	return mBackgroundInsets.mLeft + mContentInsets.mLeft;
}

int VoveDialog::GetWidth()
{
	return mWidth - mContentInsets.mLeft - mContentInsets.mRight - mBackgroundInsets.mLeft - mBackgroundInsets.mRight;
}

int VoveDialog::GetTop()
{
	return mContentInsets.mTop + mBackgroundInsets.mTop + 99;
}

void VoveDialog::Draw(Vorla::Graphics* g)
{
	if (!drawFrame)
		return;
	Image* aBottomLeft = tallBottom ? Vorla::IMAGE_DIALOG_BIGBOTTOMLEFT : Vorla::IMAGE_DIALOG_BOTTOMLEFT;
	Image* aBottomMiddle = tallBottom ? Vorla::IMAGE_DIALOG_BIGBOTTOMMIDDLE : Vorla::IMAGE_DIALOG_BOTTOMMIDDLE;
	Image* aBottomRight = tallBottom ? Vorla::IMAGE_DIALOG_BIGBOTTOMRIGHT : Vorla::IMAGE_DIALOG_BOTTOMRIGHT;
	const int aTile = Vorla::PieceWidth(Vorla::IMAGE_DIALOG_TOPMIDDLE);
	const int aRowHeight = Vorla::PieceHeight(Vorla::IMAGE_DIALOG_CENTERLEFT);
	const int aColumns = aTile > 0
		? (mWidth - Vorla::PieceWidth(Vorla::IMAGE_DIALOG_TOPRIGHT) - Vorla::PieceWidth(Vorla::IMAGE_DIALOG_TOPLEFT)) /
			aTile
		: 0;
	const int aRows = aRowHeight > 0
		? (mHeight - Vorla::PieceHeight(Vorla::IMAGE_DIALOG_TOPLEFT) - Vorla::PieceHeight(aBottomLeft) - kFrameTop) /
			aRowHeight
		: 0;

	int aY = kFrameTop;
	DrawFrameRow(g, Vorla::IMAGE_DIALOG_TOPLEFT, Vorla::IMAGE_DIALOG_TOPMIDDLE, Vorla::IMAGE_DIALOG_TOPRIGHT, aColumns,
		aY);
	aY += Vorla::PieceHeight(Vorla::IMAGE_DIALOG_TOPLEFT);
	for (int i = 0; i < aRows; i++, aY += aRowHeight)
		DrawFrameRow(g, Vorla::IMAGE_DIALOG_CENTERLEFT, Vorla::IMAGE_DIALOG_CENTERMIDDLE,
			Vorla::IMAGE_DIALOG_CENTERRIGHT, aColumns, aY);
	DrawFrameRow(g, aBottomLeft, aBottomMiddle, aBottomRight, aColumns, aY);
	if (Vorla::HasPixels(Vorla::IMAGE_DIALOG_HEADER))
		g->DrawImage(Vorla::IMAGE_DIALOG_HEADER, (mWidth - Vorla::IMAGE_DIALOG_HEADER->mWidth) / 2 - 5, 0);

	DrawTexts(g);
}

void VoveDialog::DrawTexts(Vorla::Graphics* g)
{
	const Vorla::Insets& bg = mBackgroundInsets;
	const Vorla::Insets& ct = mContentInsets;
	int aBodyY = bg.mTop + ct.mTop + kFrameTop;
	if (!mHeader.empty() && mHeaderFont != nullptr)
	{
		const int aTop = aBodyY - mHeaderFont->GetAscentPadding();
		g->SetFont(mHeaderFont);
		g->SetColor(GetColor(Vorla::DIALOG_COLOR_HEADER));
		WriteCenteredLine(g, aTop + mHeaderFont->GetAscent(), mHeader);
		aBodyY = aTop + mHeaderFont->GetHeight() + mSpaceAfterHeader;
	}
	if (mLines.empty() || mLinesFont == nullptr)
		return;

	g->SetFont(mLinesFont);
	g->SetColor(GetColor(Vorla::DIALOG_COLOR_LINES));
	const int aLeft = ct.mLeft + bg.mLeft + 2;
	const int aWidth = mWidth - ct.mLeft - ct.mRight - bg.mLeft - bg.mRight - 4;
	if (centerLines)
	{
		const int aRoom = mHeight - ct.mBottom - bg.mBottom - mButtonHeight - aBodyY;
		const int aTextHeight = GetWordWrappedHeight(g, aWidth, mLines, LinesSpacing());
		aBodyY += (aRoom - (tallBottom ? 91 : 55) - aTextHeight) / 2;
	}
	WriteWordWrapped(g, Vorla::TRect<int>(aLeft, aBodyY, aWidth, 0), mLines, LinesSpacing(), mTextAlign);
}

void VoveDialog::Update()
{
	Vorla::Dialog::Update();
	// NOTE: nothing else counts the delay down; the buttons come back once the dialog has been
	// updated more often than the delay.
	if (buttonDelay >= 0 && mUpdateCount > uint32_t(buttonDelay))
	{
		if (firstButton != nullptr)
			firstButton->SetDisabled(false);
		if (secondButton != nullptr)
			secondButton->SetDisabled(false);
	}
	MarkDirty();
}

void VoveDialog::SetButtonDelay(int theDelay)
{
	buttonDelay = theDelay;
	if (firstButton != nullptr)
		firstButton->SetDisabled(true);
	if (secondButton != nullptr)
		secondButton->SetDisabled(true);
}

void VoveDialog::ButtonPress(int)
{
	app->PlaySample(Vorla::SOUND_GRAVEBUTTON);
}

void VoveDialog::CheckboxChecked()
{
	app->PlaySample(Vorla::SOUND_BUTTONCLICK);
}

void VoveDialog::ButtonDepress(int theId)
{
	if (buttonDelay >= 0 && mUpdateCount <= uint32_t(buttonDelay))
		return;
	Vorla::Dialog::ButtonDepress(theId);
}

// NOTE: the keys answer through the dialog base directly, so neither a missing stone button nor
// the button delay stops them.
void VoveDialog::KeyDown(Vorla::KeyCode theKey)
{
	// The hidden-mode phrases still reach the board while the pause dialog has the focus.
	if (mId == VOVE_DIALOG_PAUSE && app->board != nullptr)
		app->board->DoTypingCheck(theKey);
	if (mId == VOVE_DIALOG_ALMANAC)
		return;
	if (theKey == Vorla::KEYCODE_RETURN || theKey == Vorla::KEYCODE_SPACE || theKey == Vorla::KeyCode('Y'))
		Vorla::Dialog::ButtonDepress(1000);
	else if (theKey == Vorla::KeyCode('N'))
	{
		if (secondButton != nullptr)
			Vorla::Dialog::ButtonDepress(1001);
	}
	else if (theKey == Vorla::KEYCODE_ESCAPE)
	{
		if (secondButton != nullptr)
			Vorla::Dialog::ButtonDepress(1001);
		else if (firstButton != nullptr)
			Vorla::Dialog::ButtonDepress(1000);
	}
}

void VoveDialog::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Dialog::AddedToManager(theWidgetManager);
	AddWidget(reanimation);
	if (firstButton != nullptr)
		AddWidget(firstButton);
	if (secondButton != nullptr)
		AddWidget(secondButton);
}

void VoveDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Dialog::RemovedFromManager(theWidgetManager);
	if (firstButton != nullptr)
		RemoveWidget(firstButton);
	if (secondButton != nullptr)
		RemoveWidget(secondButton);
	RemoveWidget(reanimation);
	reanimation->Dispose();
}

void OptionDialogKeyDown(VoveApp* theApp, Vorla::Dialog* theDialog, Vorla::KeyCode theKey)
{
	if (theApp->board != nullptr)
		theApp->board->DoTypingCheck(theKey);
	if (theKey == Vorla::KEYCODE_RETURN || theKey == Vorla::KEYCODE_SPACE)
		theDialog->Vorla::Dialog::ButtonDepress(Vorla::DIALOG_BUTTON_OK);
	else if (theKey == Vorla::KEYCODE_ESCAPE)
		theDialog->Vorla::Dialog::ButtonDepress(Vorla::DIALOG_BUTTON_CANCEL);
}
