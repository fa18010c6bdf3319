// The dialog: its buttons by mode and their place in the widget manager, fonts, layout and
// preferred height, drawing of frame and texts, dragging, and the answer with its nested wait.
#include "framework/Dialog.h"

#include "framework/DialogButton.h"
#include "framework/DialogListener.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/VorlaAppBase.h"
#include "framework/WidgetManager.h"

namespace Vorla
{

// One RGB row per DIALOG_COLOR_ index, so the rows must keep the order of those indices.
const int gDialogColors[NUM_DIALOG_COLORS][3] = {
	{255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {80, 80, 80}, {255, 255, 255}};

// The constructor reads these when it labels the buttons, so a changed text shows in dialogs built
// afterwards.
std::string DIALOG_YES_STRING = "YES";
std::string DIALOG_NO_STRING = "NO";
std::string DIALOG_OK_STRING = "OK";
std::string DIALOG_CANCEL_STRING = "CANCEL";

namespace
{

Color TableColor(int theIdx)
{
	return Color(gDialogColors[theIdx][0], gDialogColors[theIdx][1], gDialogColors[theIdx][2]);
}

} // namespace

// The mode decides which buttons exist. A mode outside the three tested here creates none, which
// is why the other methods test both button pointers before use.
Dialog::Dialog(Image* theComponentImage, Image* theButtonComponentImage, int theId, bool isModal,
	const std::string& theDialogHeader, const std::string& theDialogLines, const std::string& theDialogFooter,
	int theButtonMode) :
	mDialogListener(gVorlaAppBase),
	mComponentImage(theComponentImage),
	mHeader(theDialogHeader),
	mFooter(theDialogFooter),
	mLines(theDialogLines),
	mButtonMode(theButtonMode),
	mId(theId),
	mModal(isModal)
{
	if (theButtonMode == DIALOG_MODE_YES_NO || theButtonMode == DIALOG_MODE_OK_CANCEL)
	{
		bool isYesNo = theButtonMode == DIALOG_MODE_YES_NO;
		mYesButton = new DialogButton(theButtonComponentImage, DIALOG_BUTTON_YES, this);
		mYesButton->mLabel = isYesNo ? DIALOG_YES_STRING : DIALOG_OK_STRING;
		mNoButton = new DialogButton(theButtonComponentImage, DIALOG_BUTTON_NO, this);
		mNoButton->mLabel = isYesNo ? DIALOG_NO_STRING : DIALOG_CANCEL_STRING;
	}
	else if (theButtonMode == DIALOG_MODE_FOOTER)
	{
		// The footer text becomes the label of the single button, so Draw and GetPreferredHeight
		// leave the footer out in this mode.
		mYesButton = new DialogButton(theButtonComponentImage, DIALOG_BUTTON_YES, this);
		mYesButton->mLabel = mFooter;
	}

	if (theButtonComponentImage != nullptr)
		mButtonHeight = theButtonComponentImage->GetHeight();
	mHasAlpha = true;
	mHasTransparencies = true;
	mPriority = 1;

	// This runs after the buttons are created because SetColor hands the two button text colors on
	// to them. Without a button image those two are black instead of the table's white.
	for (int i = 0; i < NUM_DIALOG_COLORS; i++)
	{
		bool isButtonText = i == DIALOG_COLOR_BUTTON_TEXT || i == DIALOG_COLOR_BUTTON_TEXT_HOVER;
		SetColor(i, isButtonText && theButtonComponentImage == nullptr ? Color(0, 0, 0) : TableColor(i));
	}
}

Dialog::~Dialog()
{
	// Each WaitForResult still running on this dialog has a state on its own stack, linked through
	// mOuter. All of them are told of the deletion and given the last result, since they can no
	// longer read it from the dialog.
	for (WaitState* aState = mWaitState; aState != nullptr; aState = aState->mOuter)
	{
		aState->mDeleted = true;
		aState->mResult = mResult;
	}
	delete mYesButton;
	delete mNoButton;
	delete mHeaderFont;
	delete mLinesFont;
}

void Dialog::SetButtonFont(_Font* theFont)
{
	if (mYesButton != nullptr)
		mYesButton->SetFont(theFont);
	if (mNoButton != nullptr)
		mNoButton->SetFont(theFont);
}

// The dialog keeps its own duplicate and deletes the previous one. After a null font, EnsureFonts
// puts in a copy of the default at the next measuring or drawing.
void Dialog::SetHeaderFont(_Font* theFont)
{
	delete mHeaderFont;
	mHeaderFont = theFont != nullptr ? theFont->Duplicate() : nullptr;
}

void Dialog::SetLinesFont(_Font* theFont)
{
	delete mLinesFont;
	mLinesFont = theFont != nullptr ? theFont->Duplicate() : nullptr;
}

// Fills in missing fonts as late as possible, on measuring and drawing, so a default font that is
// set after construction still takes effect. Fonts already chosen are kept.
void Dialog::EnsureFonts()
{
	_Font* aDefault = gVorlaAppBase != nullptr ? gVorlaAppBase->mDefaultWidgetFont : nullptr;
	if (aDefault == nullptr)
		return;
	if (mHeaderFont == nullptr)
		mHeaderFont = aDefault->Duplicate();
	if (mLinesFont == nullptr)
		mLinesFont = aDefault->Duplicate();
}

// NOTE: without any font the texts are left out; the insets and the button row still count.
int Dialog::GetPreferredHeight(int theWidth)
{
	EnsureFonts();
	const Insets& bg = mBackgroundInsets;
	const Insets& ct = mContentInsets;
	// The height is summed in the order Draw uses. With no texts, insets adding up to 30 and a
	// button height of 20, the result is 30 + 8 + 20 + 8 = 66.
	int aHeight = ct.mBottom + ct.mTop + bg.mTop + bg.mBottom;

	if (!mHeader.empty() && mHeaderFont != nullptr)
	{
		aHeight += mHeaderFont->GetHeight() - mHeaderFont->GetAscentPadding();
		if (!mLines.empty())
			aHeight += mSpaceAfterHeader;
	}
	if (!mLines.empty() && mLinesFont != nullptr)
	{
		Graphics aMeasure(nullptr);
		aMeasure.SetFont(mLinesFont);
		// The 4 pixels match the 2-pixel margin on either side of the text in Draw. Both widths
		// must agree, or the text would wrap into a different number of lines than was measured.
		int aWrapWidth = theWidth - ct.mLeft - ct.mRight - bg.mLeft - bg.mRight - 4;
		aHeight += GetWordWrappedHeight(&aMeasure, aWrapWidth, mLines,
			mLinesFont->GetLineSpacing() + mLineSpacingOffset);
	}
	if (!mFooter.empty() && mButtonMode != DIALOG_MODE_FOOTER && mHeaderFont != nullptr)
		aHeight += 8 + mHeaderFont->GetLineSpacing();
	if (mYesButton != nullptr)
		aHeight += 8 + mButtonHeight + 8;
	return aHeight;
}

bool Dialog::IsModal()
{
	return mModal;
}

// Blocks the caller while still running the application: each pass is one application step, until
// the dialog is answered, deleted or out of its manager, or the step reports false. INT_MAX in
// mResult stands for no answer yet.
int Dialog::WaitForResult(bool autoKill)
{
	if (gVorlaAppBase == nullptr)
		return mResult;
	int anId = mId;
	WaitState aState;
	// The new state goes to the front of the chain, so waits nested on the same dialog all remain
	// reachable for the destructor.
	aState.mOuter = mWaitState;
	mWaitState = &aState;
	// NOTE: a step may delete this dialog (closed and flushed inside the nested loop); the
	// destructor then leaves its last result in aState and no member is read afterwards.
	do
	{
		if (!gVorlaAppBase->UpdateAppStep(nullptr))
			break;
	} while (!aState.mDeleted && mWidgetManager != nullptr && mResult == INT_MAX);

	// An unanswered dialog that autoKill would have closed counts as closed unanswered.
	if (aState.mDeleted)
		return autoKill && aState.mResult == INT_MAX ? 0 : aState.mResult;
	// aState is about to go out of scope, so it must be unlinked here; otherwise the destructor
	// would later write into a dead stack frame.
	mWaitState = aState.mOuter;
	if (autoKill)
		gVorlaAppBase->KillDialog(anId);
	return mResult;
}

// A press is just passed on to the listener; the answer is set on release, in ButtonDepress.
void Dialog::ButtonPress(int theId)
{
	if ((theId == DIALOG_BUTTON_YES || theId == DIALOG_BUTTON_NO) && mDialogListener != nullptr)
		mDialogListener->DialogButtonPress(mId, theId);
}

void Dialog::ButtonDepress(int theId)
{
	if (theId != DIALOG_BUTTON_YES && theId != DIALOG_BUTTON_NO)
		return;
	// The result is stored before the listener is called, so the listener finds it in place, and a
	// deletion during that call still hands it to the waiting loops.
	mResult = theId;
	if (mDialogListener != nullptr)
		mDialogListener->DialogButtonDepress(mId, theId);
}

void Dialog::ButtonDownTick(int)
{
}

void Dialog::ButtonMouseEnter(int)
{
}

void Dialog::ButtonMouseLeave(int)
{
}

void Dialog::ButtonMouseMove(int, int, int)
{
}

// The buttons join the manager as widgets of their own beside the dialog. That is why Resize
// places them relative to mX and mY, and why removal and reordering must be repeated for them.
void Dialog::AddedToManager(WidgetManager* theWidgetManager)
{
	Widget::AddedToManager(theWidgetManager);
	if (mYesButton != nullptr)
		theWidgetManager->AddWidget(mYesButton);
	if (mNoButton != nullptr)
		theWidgetManager->AddWidget(mNoButton);
}

void Dialog::RemovedFromManager(WidgetManager* theWidgetManager)
{
	Widget::RemovedFromManager(theWidgetManager);
	if (theWidgetManager == nullptr)
		return;
	if (mYesButton != nullptr)
		theWidgetManager->RemoveWidget(mYesButton);
	if (mNoButton != nullptr)
		theWidgetManager->RemoveWidget(mNoButton);
}

// Once the dialog has moved in the order it could cover its own buttons, so both are put in front
// of it again.
void Dialog::OrderInManagerChanged()
{
	if (mWidgetManager == nullptr)
		return;
	if (mYesButton != nullptr)
		mWidgetManager->PutInfront(mYesButton, this);
	if (mNoButton != nullptr)
		mWidgetManager->PutInfront(mNoButton, this);
}

void Dialog::SetColor(int theIdx, const Color& theColor)
{
	Widget::SetColor(theIdx, theColor);
	// Maps the dialog's two button text indices to the buttons' own colors 0 and 1; for other
	// indices -1 ends the method.
	int aButtonIdx = theIdx == DIALOG_COLOR_BUTTON_TEXT ? 0 : theIdx == DIALOG_COLOR_BUTTON_TEXT_HOVER ? 1 : -1;
	if (aButtonIdx < 0)
		return;
	if (mYesButton != nullptr)
		mYesButton->SetColor(aButtonIdx, theColor);
	if (mNoButton != nullptr)
		mNoButton->SetColor(aButtonIdx, theColor);
}

void Dialog::Update()
{
	Widget::Update();
}

void Dialog::Resize(int theX, int theY, int theWidth, int theHeight)
{
	Widget::Resize(theX, theY, theWidth, theHeight);
	if (mYesButton == nullptr)
		return;
	const Insets& bg = mBackgroundInsets;
	const Insets& ct = mContentInsets;
	int anAvailable = mWidth - ct.mLeft - ct.mRight - bg.mLeft - bg.mRight;
	int aTop = mY + mHeight - ct.mBottom - bg.mBottom - mButtonHeight;
	if (mNoButton != nullptr)
	{
		// The two buttons share what padding and spacing leave. With 260 available, side padding
		// 10 and spacing 20, each is (260 - 20 - 20) / 2 = 110 wide. An odd remainder leaves one
		// pixel unused on the right.
		int aButtonWidth = (anAvailable - 2 * mButtonSidePadding - mButtonSpacing) / 2;
		int aYesX = mX + bg.mLeft + ct.mLeft + mButtonSidePadding;
		mYesButton->Resize(aYesX, aTop, aButtonWidth, mButtonHeight);
		mNoButton->Resize(aYesX + aButtonWidth + mButtonSpacing, aTop, aButtonWidth, mButtonHeight);
	}
	else
		mYesButton->Resize(mX + ct.mLeft + bg.mLeft, aTop, anAvailable, mButtonHeight);
}

void Dialog::DrawFrame(Graphics* g)
{
	const Insets& bg = mBackgroundInsets;
	if (mComponentImage != nullptr)
	{
		TRect<int> aFrame(bg.mLeft, bg.mTop, mWidth - bg.mLeft - bg.mRight, mHeight - bg.mTop - bg.mBottom);
		g->DrawImageBox(aFrame, mComponentImage);
		return;
	}
	g->SetColor(GetColor(DIALOG_COLOR_OUTLINE, TableColor(DIALOG_COLOR_OUTLINE)));
	g->DrawRect(12, 12, mWidth - 25, mHeight - 25);
	g->SetColor(GetColor(DIALOG_COLOR_FACE, TableColor(DIALOG_COLOR_FACE)));
	g->FillRect(13, 13, mWidth - 26, mHeight - 26);
	// Half-transparent black strips along the right and bottom form a shadow. The right one ends
	// at mHeight - 12, exactly where the bottom one starts, so the corner is not darkened twice.
	g->SetColor(Color(0, 0, 0, 128));
	g->FillRect(mWidth - 12, 24, 12, mHeight - 36);
	g->FillRect(24, mHeight - 12, mWidth - 24, 12);
}

void Dialog::Draw(Graphics* g)
{
	EnsureFonts();
	DrawFrame(g);

	const Insets& bg = mBackgroundInsets;
	const Insets& ct = mContentInsets;
	int aY = bg.mTop + ct.mTop;
	if (!mHeader.empty() && mHeaderFont != nullptr)
	{
		// Text is placed by its baseline. With ascent 20, padding 4 and height 26, the baseline
		// lies 16 below the top and the remaining 6 follow after drawing, which gives the 22 that
		// GetPreferredHeight counts.
		aY += mHeaderFont->GetAscent() - mHeaderFont->GetAscentPadding();
		g->SetFont(mHeaderFont);
		g->SetColor(GetColor(DIALOG_COLOR_HEADER));
		WriteCenteredLine(g, aY, mHeader);
		aY += mHeaderFont->GetHeight() - mHeaderFont->GetAscent() + mSpaceAfterHeader;
	}

	int aLinesHeight = 0;
	if (mLinesFont != nullptr)
	{
		g->SetFont(mLinesFont);
		g->SetColor(GetColor(DIALOG_COLOR_LINES));
		TRect<int> aRect(bg.mLeft + ct.mLeft + 2, aY, mWidth - ct.mLeft - ct.mRight - bg.mLeft - bg.mRight - 4, 0);
		aLinesHeight = WriteWordWrapped(g, aRect, mLines, mLinesFont->GetLineSpacing() + mLineSpacingOffset, mTextAlign);
	}

	if (!mFooter.empty() && mButtonMode != DIALOG_MODE_FOOTER && mHeaderFont != nullptr)
	{
		aY += aLinesHeight + 8 + mHeaderFont->GetLineSpacing();
		g->SetFont(mHeaderFont);
		g->SetColor(GetColor(DIALOG_COLOR_FOOTER));
		WriteCenteredLine(g, aY, mFooter);
	}
}

void Dialog::SetCursor(int theCursorNum)
{
	VorlaAppBase* anApp = mWidgetManager != nullptr ? mWidgetManager->mApp : gVorlaAppBase;
	if (anApp != nullptr)
		anApp->SetCursor(theCursorNum);
}

// Only a click count of 1 starts a drag. The grab point is stored relative to the dialog's corner.
void Dialog::MouseDown(int x, int y, int, int theClickCount)
{
	if (theClickCount != 1)
		return;
	SetCursor(CURSOR_DRAGGING);
	mDragX = x;
	mDragY = y;
	mDragging = true;
}

void Dialog::MouseDrag(int x, int y)
{
	if (!mDragging)
		return;
	int aScreenWidth = mWidgetManager != nullptr ? mWidgetManager->mWidth : 0;
	int aScreenHeight = mWidgetManager != nullptr ? mWidgetManager->mHeight : 0;
	// The mouse position is relative to the dialog, so adding mX and mY gives manager coordinates.
	// With mX 100, grab point 30 and x 50, the new left edge is 150 - 30 = 120.
	int anAbsX = x + mX;
	int anAbsY = y + mY;
	int aNewX = anAbsX - mDragX;
	int aNewY = anAbsY - mDragY;

	// The dialog may pass a screen edge by at most 8 pixels. When it is held there, the grab point
	// shifts to the pointer, so dragging back moves it at once: pointer 10 and grab point 30 give
	// -20, held at -8 with grab point 18.
	if (aNewX < -8)
	{
		aNewX = -8;
		mDragX = anAbsX + 8;
	}
	else if (aNewX + mWidth > aScreenWidth + 8)
	{
		aNewX = aScreenWidth - mWidth + 8;
		mDragX = anAbsX - aNewX;
	}
	if (aNewY < -8)
	{
		aNewY = -8;
		mDragY = anAbsY + 8;
	}
	else if (aNewY + mHeight > aScreenHeight + 8)
	{
		aNewY = aScreenHeight - mHeight + 8;
		mDragY = anAbsY - aNewY;
	}

	// The grab point stays at least 8 pixels inside the dialog. If the pointer ran far past the
	// edge, the dialog therefore waits until the pointer is back over it before following.
	if (mDragX < 8)
		mDragX = 8;
	else if (mDragX >= mWidth - 8)
		mDragX = mWidth - 9;
	if (mDragY < 8)
		mDragY = 8;
	else if (mDragY >= mHeight - 8)
		mDragY = mHeight - 9;

	Move(aNewX, aNewY);
}

void Dialog::MouseUp(int, int, int, int)
{
	if (!mDragging)
		return;
	SetCursor(CURSOR_POINTER);
	mDragging = false;
}

} // namespace Vorla
