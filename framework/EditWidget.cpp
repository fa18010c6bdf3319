// The edit field's text model, limits, caret and scroll geometry, mouse selection, focus,
// blinking and drawing. Positions are byte offsets into the UTF-8 text; a malformed byte is a
// character of its own with code point 0.
#include "framework/EditWidget.h"

#include "framework/Common.h"
#include "framework/EditListener.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/VorlaAppBase.h"
#include "framework/WidgetManager.h"

#include <algorithm>
#include <cstdlib>

namespace Vorla
{

const int gEditWidgetColors[NUM_EDIT_COLORS][3] = {
	{ 255, 255, 255 }, { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 255, 255, 255 } };

namespace
{

// The text area starts this far from the left edge and ends as far before the right edge.
constexpr int kTextInset = 4;
// How many characters one scroll step moves with bigJump.
constexpr int kBigJump = 10;

} // namespace

EditWidget::EditWidget(int theId, EditListener* theEditListener) : mId(theId), mListener(theEditListener)
{
	SetColors(gEditWidgetColors, NUM_EDIT_COLORS);
}

EditWidget::~EditWidget()
{
	delete mFont;
	ClearWidthCheckFonts();
}

VorlaAppBase* EditWidget::GetApp()
{
	if (mWidgetManager != nullptr && mWidgetManager->mApp != nullptr)
		return mWidgetManager->mApp;
	return gVorlaAppBase;
}

// Gives 0 both outside the text and for a malformed byte. IsPartOfWord rejects 0, so either one
// ends a word in HiliteWord.
char32_t EditWidget::GetCharAtPos(int thePos)
{
	if (thePos < 0 || size_t(thePos) >= mText.size())
		return 0;
	char32_t aChar = 0;
	if (DecodeUTF8Char(mText, size_t(thePos), &aChar) == 0)
		return 0;
	return aChar;
}

int EditWidget::GetNextCharPos(int thePos)
{
	const int aLength = int(mText.size());
	if (thePos >= aLength)
		return aLength;
	thePos = std::max(thePos, 0);
	char32_t aChar = 0;
	int aCharLength = DecodeUTF8Char(mText, size_t(thePos), &aChar);
	// At least one byte is always stepped over, so loops that walk the text with this method still
	// advance on a malformed byte.
	return thePos + std::max(aCharLength, 1);
}

int EditWidget::GetPrevCharPos(int thePos)
{
	int aPos = std::min(thePos, int(mText.size()));
	if (aPos <= 0)
		return 0;
	// For a two-byte character at offsets 0 and 1, starting from 2 lands on the continuation byte
	// at 1 and moves on to 0.
	aPos--;
	while (aPos > 0 && IsContinuationByte(mText[size_t(aPos)]))
		aPos--;
	return aPos;
}

int EditWidget::GetCharCount()
{
	int aCount = 0;
	size_t aPos = 0;
	while (aPos < mText.size())
	{
		char32_t aChar = 0;
		int aCharLength = DecodeUTF8Char(mText, aPos, &aChar);
		if (aCharLength == 0)
			break;
		aCount++;
		aPos += size_t(aCharLength);
	}
	return aCount;
}

bool EditWidget::HasSelection()
{
	return mHilitePos != -1 && mHilitePos != mCaretPos;
}

int EditWidget::SelectionStart()
{
	// Only meaningful while HasSelection is true. The clamp matters because EnforceMaxChars and
	// CutToWidth shorten mText without moving the caret or the anchor.
	return std::clamp(std::min(mHilitePos, mCaretPos), 0, int(mText.size()));
}

int EditWidget::SelectionEnd()
{
	return std::clamp(std::max(mHilitePos, mCaretPos), 0, int(mText.size()));
}

// Only ASCII is sorted into word and non-word characters; every code point above 127 counts as
// part of a word, including punctuation outside ASCII.
bool EditWidget::IsPartOfWord(char32_t theChar)
{
	return (theChar >= U'A' && theChar <= U'Z') || (theChar >= U'a' && theChar <= U'z') ||
		(theChar >= U'0' && theChar <= U'9') || theChar == U'_' || theChar > 127;
}

// A null font leaves the field without one until Draw copies the application's default. Until then
// InsertTextAtCursor inserts nothing and GetCharAt answers 0.
void EditWidget::SetFont(_Font* theFont, _Font* theWidthCheckFont)
{
	delete mFont;
	mFont = theFont != nullptr ? theFont->Duplicate() : nullptr;
	ClearWidthCheckFonts();
	if (theWidthCheckFont != nullptr)
		AddWidthCheckFont(theWidthCheckFont, -1);
	MarkDirty();
}

void EditWidget::AddWidthCheckFont(_Font* theFont, int theMaxPixels)
{
	if (theFont == nullptr)
		return;
	mWidthCheckFonts.push_back({ theFont->Duplicate(), theMaxPixels });
}

void EditWidget::ClearWidthCheckFonts()
{
	for (WidthCheck& aCheck : mWidthCheckFonts)
		delete aCheck.mFont;
	mWidthCheckFonts.clear();
}

void EditWidget::SetText(const std::string& theText, bool leftPosToZero)
{
	mText = theText;
	// Anchor at 0 and caret at the end select the whole text. For an empty text both are 0, which
	// HasSelection treats as no selection. Neither the character limit nor the pixel limits are
	// applied here.
	mHilitePos = 0;
	mCaretPos = int(mText.size());
	if (leftPosToZero)
		mLeftPos = 0;
	else
		FocusCursor(true);
	MarkDirty();
}

// Filters the whole input into aPassed before touching mText, so input that is refused entirely
// leaves the text and the selection unchanged. The limits are not enforced here; that takes
// separate calls to EnforceMaxChars and EnforceMaxPixels.
void EditWidget::InsertTextAtCursor(std::string_view theText)
{
	if (mFont == nullptr)
		return;

	std::string aPassed;
	size_t aPos = 0;
	while (aPos < theText.size())
	{
		char32_t aChar = 0;
		int aCharLength = DecodeUTF8Char(theText, aPos, &aChar);
		if (aCharLength == 0)
		{
			aPos++;
			continue;
		}
		// Control characters below 32 and characters the font gives no width are dropped first, so
		// the listener is asked only about characters that could be drawn.
		if (aChar > 31 && mFont->CharWidth(aChar) != 0 &&
			(mListener == nullptr || mListener->AllowChar(mId, theText[aPos])))
			aPassed.append(theText.substr(aPos, size_t(aCharLength)));
		aPos += size_t(aCharLength);
	}
	if (aPassed.empty())
		return;

	if (HasSelection())
	{
		const int aStart = SelectionStart();
		const int anEnd = SelectionEnd();
		mText.replace(size_t(aStart), size_t(anEnd - aStart), aPassed);
		mCaretPos = aStart + int(aPassed.size());
	}
	else
	{
		const int aCaret = std::clamp(mCaretPos, 0, int(mText.size()));
		mText.insert(size_t(aCaret), aPassed);
		mCaretPos = aCaret + int(aPassed.size());
	}
	// The anchor's old offset no longer fits the changed text, and left in place it would show up
	// as a selection.
	mHilitePos = -1;
}

void EditWidget::EnforceMaxChars()
{
	if (mMaxChars < 0 || GetCharCount() <= mMaxChars)
		return;
	// The cut is found by stepping over whole characters, so a multi-byte one is never split. With
	// mMaxChars 2, a one-byte character followed by a two-byte one is cut at byte 3.
	int aCut = 0;
	for (int i = 0; i < mMaxChars; i++)
		aCut = GetNextCharPos(aCut);
	mText.resize(size_t(aCut));
}

void EditWidget::CutToWidth(_Font* theFont, int theLimit)
{
	// Removing whole characters from the end keeps the UTF-8 intact. The test for empty text ends
	// the loop even when no text can meet the limit.
	while (!mText.empty() && theFont->StringWidth(mText) > theLimit)
		mText.resize(size_t(GetPrevCharPos(int(mText.size()))));
}

void EditWidget::EnforceMaxPixels()
{
	if (mWidthCheckFonts.empty())
	{
		if (mMaxPixels > 0 && mFont != nullptr)
			CutToWidth(mFont, mMaxPixels);
		return;
	}
	// Each font cuts what the previous ones left. An entry with limit -1 uses mMaxPixels, say 200;
	// if that is not positive either, the entry cuts nothing.
	for (WidthCheck& aCheck : mWidthCheckFonts)
	{
		const int aLimit = aCheck.mMaxPixels > 0 ? aCheck.mMaxPixels : mMaxPixels;
		if (aLimit > 0)
			CutToWidth(aCheck.mFont, aLimit);
	}
}

// Needs a non-null mFont, which the callers check first. An end before the start is raised to the
// start and gives the width of an empty string.
int EditWidget::TextWidth(int theStart, int theEnd)
{
	const int aLength = int(mText.size());
	theStart = std::clamp(theStart, 0, aLength);
	theEnd = std::clamp(theEnd, theStart, aLength);
	return mFont->StringWidth(std::string_view(mText).substr(size_t(theStart), size_t(theEnd - theStart)));
}

int EditWidget::GetCaretXOffset()
{
	if (mFont == nullptr)
		return 0;
	// Subtracting two widths measured from the text start lets the result go negative when the
	// caret is left of the view; a single TextWidth call from mLeftPos would clamp that to 0.
	return TextWidth(0, mCaretPos) - TextWidth(0, mLeftPos);
}

int EditWidget::GetCharAt(int x, int)
{
	const int aLength = int(mText.size());
	if (mFont == nullptr || mLeftPos >= aLength)
		return 0;
	int aResult = 0;
	for (int aStart = std::max(mLeftPos, 0); aStart < aLength;)
	{
		const int aNext = GetNextCharPos(aStart);
		// A click past the middle of a character puts the caret behind it. With 10-pixel
		// characters and mLeftPos 0 the middles lie at x 9 and 19, so x = 12 gives the position
		// after the first character.
		if ((TextWidth(mLeftPos, aStart) + TextWidth(mLeftPos, aNext)) / 2 + kTextInset < x)
			aResult = aNext;
		aStart = aNext;
	}
	return aResult;
}

// Moves mLeftPos, never the caret: first back until it is not behind the caret, then forward until
// the caret offset is inside the text area. In a field 100 wide, that offset must end up below 92.
void EditWidget::FocusCursor(bool bigJump)
{
	const int aSteps = bigJump ? kBigJump : 1;
	while (mCaretPos < mLeftPos && mLeftPos > 0)
	{
		for (int i = 0; i < aSteps && mLeftPos > 0; i++)
			mLeftPos = GetPrevCharPos(mLeftPos);
		MarkDirty();
	}

	// With no room between the insets, the loop below could not bring the caret into view and
	// would scroll on to the end of the text.
	if (mFont != nullptr && mWidth > 2 * kTextInset)
	{
		const int aLength = int(mText.size());
		while (GetCaretXOffset() >= mWidth - 2 * kTextInset && mLeftPos < aLength)
		{
			for (int i = 0; i < aSteps && mLeftPos < aLength; i++)
				mLeftPos = GetNextCharPos(mLeftPos);
			MarkDirty();
		}
	}

	UpdateTextInputArea();
}

void EditWidget::UpdateTextInputArea()
{
	if (mFont == nullptr || mWidgetManager == nullptr || !mHasFocus || mWidgetManager->mApp == nullptr)
		return;
	const TPoint<int> aPos = GetAbsPos();
	// The offset is held inside the text area, so the reported rectangle stays within the field
	// even while the caret is scrolled out of view.
	const int anOffset = std::max(std::min(GetCaretXOffset(), mWidth - 2 * kTextInset), 0);
	const int aFontHeight = mFont->GetHeight();
	TRect<int> aRect(aPos.mX + anOffset + kTextInset, aPos.mY + (mHeight - aFontHeight) / 2, 1, aFontHeight);
	mWidgetManager->mApp->SetTextInputRect(aRect);
}

// In "foo bar" a caret at 5 selects bytes 4 to 7. A caret at 3, on the space, selects "foo",
// because the backward walk looks at the character before it. At the end of the text nothing
// changes.
void EditWidget::HiliteWord()
{
	const int aLength = int(mText.size());
	if (mCaretPos >= aLength)
		return;
	mHilitePos = mCaretPos;
	while (mHilitePos > 0 && IsPartOfWord(GetCharAtPos(GetPrevCharPos(mHilitePos))))
		mHilitePos = GetPrevCharPos(mHilitePos);
	while (mCaretPos < aLength && IsPartOfWord(GetCharAtPos(mCaretPos)))
		mCaretPos = GetNextCharPos(mCaretPos);
}

// A background that is not fully opaque lets what lies behind the field show through, so the
// field's own redraw is not enough and MarkDirtyFull is used.
void EditWidget::MarkDirty()
{
	if (GetColor(EDIT_COLOR_BACKGROUND).mAlpha == 255)
		Widget::MarkDirty();
	else
		MarkDirtyFull();
}

void EditWidget::Draw(Graphics* g)
{
	if (mFont == nullptr)
	{
		VorlaAppBase* anApp = GetApp();
		if (anApp == nullptr || anApp->mDefaultWidgetFont == nullptr)
			return;
		mFont = anApp->mDefaultWidgetFont->Duplicate();
	}

	g->SetColor(GetColor(EDIT_COLOR_BACKGROUND));
	g->FillRect(0, 0, mWidth, mHeight);

	const int aTextWidth = mWidth - 2 * kTextInset;
	const int aFontHeight = mFont->GetHeight();
	const int aTop = (mHeight - aFontHeight) / 2;
	const int aBaseline = aTop + mFont->GetAscent();
	// The start is bounded on both sides because substr throws when it lies beyond the end of the
	// text.
	const std::string_view aVisible = std::string_view(mText).substr(std::min(size_t(std::max(mLeftPos, 0)), mText.size()));
	auto DrawText = [&](Graphics* theGraphics, int theColorSlot)
	{
		theGraphics->SetFont(mFont);
		theGraphics->ClipRect(kTextInset, 0, aTextWidth, mHeight);
		theGraphics->SetColor(GetColor(theColorSlot));
		theGraphics->DrawString(aVisible, kTextInset, aBaseline);
	};

	Graphics* aTextGraphics = g->Create();
	DrawText(aTextGraphics, EDIT_COLOR_TEXT);
	delete aTextGraphics;

	// The caret bar or the selection: the same text again, inverted, inside its clip.
	const int aCaret = GetCaretXOffset();
	// Without a selection the range is a two-pixel bar: a caret at 30 covers 30 to 32 while shown,
	// and 32 to 32, nothing, in the hidden blink phase. With a selection it runs from the caret to
	// the anchor.
	int anEnd = HasSelection() ? TextWidth(0, mHilitePos) - TextWidth(0, mLeftPos) : aCaret + 2;
	int aStart = mShowingCaret ? aCaret : aCaret + 2;
	anEnd = std::max(std::min(anEnd, aTextWidth), 0);
	aStart = std::max(std::min(aStart, aTextWidth), 0);
	Graphics* aHiliteGraphics = g->Create();
	// The anchor may lie on either side of the caret, hence the minimum and the absolute
	// difference.
	aHiliteGraphics->ClipRect(std::min(aStart, anEnd) + kTextInset, aTop, std::abs(anEnd - aStart), aFontHeight);
	if (mHasFocus)
	{
		aHiliteGraphics->SetColor(GetColor(EDIT_COLOR_HILITE));
		aHiliteGraphics->FillRect(0, 0, mWidth, mHeight);
		DrawText(aHiliteGraphics, EDIT_COLOR_HILITE_TEXT);
	}
	else
		DrawText(aHiliteGraphics, EDIT_COLOR_TEXT);
	delete aHiliteGraphics;

	g->SetColor(GetColor(EDIT_COLOR_OUTLINE));
	g->DrawRect(0, 0, mWidth - 1, mHeight - 1);
}

void EditWidget::Update()
{
	Widget::Update();
	if (!mHasFocus)
		return;
	mBlinkCounter++;
	// The counter has to exceed the delay, so with mBlinkDelay 40 the caret toggles on every 41st
	// update while focused.
	if (mBlinkCounter > mBlinkDelay)
	{
		MarkDirty();
		mShowingCaret = !mShowingCaret;
		mBlinkCounter = 0;
	}
}

void EditWidget::Resize(int theX, int theY, int theWidth, int theHeight)
{
	Widget::Resize(theX, theY, theWidth, theHeight);
	// A narrower field may leave the caret outside the text area, so the scroll position is
	// brought up to date.
	FocusCursor(false);
}

bool EditWidget::WantsFocus()
{
	mHadFocusAtPress = mHasFocus;
	return true;
}

// When StartTextInput returns true, the string it was given replaces the field's text and is
// selected whole.
void EditWidget::StartTextInputAgain()
{
	VorlaAppBase* anApp = GetApp();
	if (anApp == nullptr)
		return;
	std::string aText;
	if (anApp->StartTextInput(aText))
		SetText(aText, true);
}

void EditWidget::GotFocus()
{
	Widget::GotFocus();
	mShowingCaret = true;
	mBlinkCounter = 0;
	MarkDirty();
	UpdateTextInputArea();
	StartTextInputAgain();
}

void EditWidget::LostFocus()
{
	Widget::LostFocus();
	if (VorlaAppBase* anApp = GetApp())
		anApp->StopTextInput();
	mShowingCaret = false;
	MarkDirty();
}

void EditWidget::MouseEnter()
{
	Widget::MouseEnter();
	if (VorlaAppBase* anApp = GetApp())
		anApp->SetCursor(CURSOR_TEXT);
}

void EditWidget::MouseLeave()
{
	Widget::MouseLeave();
	if (VorlaAppBase* anApp = GetApp())
		anApp->SetCursor(CURSOR_POINTER);
}

void EditWidget::MouseDown(int x, int y, int theClickCount)
{
	Widget::MouseDown(x, y, theClickCount);
}

void EditWidget::MouseDown(int x, int y, int theBtnNum, int theClickCount)
{
	Widget::MouseDown(x, y, theBtnNum, theClickCount);
	// An already focused field gets no GotFocus, so the press restarts the text input itself.
	if (mHadFocusAtPress)
		StartTextInputAgain();
	mHilitePos = -1;
	// Comes after the text input restart, which may replace mText; the caret must be an offset
	// into the new text.
	mCaretPos = GetCharAt(x, y);
	if (theClickCount > 1)
	{
		mHiliteWordOnRelease = true;
		HiliteWord();
	}
	MarkDirty();
	FocusCursor(false);
}

void EditWidget::MouseUp(int x, int y)
{
	Widget::MouseUp(x, y);
}

void EditWidget::MouseUp(int x, int y, int theClickCount)
{
	Widget::MouseUp(x, y, theClickCount);
}

void EditWidget::MouseUp(int x, int y, int theBtnNum, int theClickCount)
{
	Widget::MouseUp(x, y, theBtnNum, theClickCount);
	// A drag that ended where it began leaves anchor and caret equal, so the anchor is dropped.
	if (mHilitePos == mCaretPos)
		mHilitePos = -1;
	// After a multiple click the word under the release point is selected afresh, replacing
	// whatever a drag in between had marked.
	if (mHiliteWordOnRelease)
	{
		mHilitePos = -1;
		mCaretPos = GetCharAt(x, y);
		mHiliteWordOnRelease = false;
		HiliteWord();
	}
	MarkDirty();
}

void EditWidget::MouseDrag(int x, int y)
{
	Widget::MouseDrag(x, y);
	// The first drag step fixes the anchor where the press put the caret; later steps move only
	// the caret.
	if (mHilitePos == -1)
		mHilitePos = mCaretPos;
	mCaretPos = GetCharAt(x, y);
	MarkDirty();
	FocusCursor(false);
}

} // namespace Vorla
