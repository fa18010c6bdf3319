// The edit field's keyboard side: key presses, characters and typed text, the key and shortcut
// table with the clipboard, Return reported to the listener, and the one-level undo whose state
// is exchanged with the current one, so a second undo redoes.
#include "framework/EditWidget.h"

#include "framework/EditListener.h"
#include "framework/VorlaAppBase.h"
#include "framework/WidgetManager.h"

#include <algorithm>
#include <utility>

namespace Vorla
{

namespace
{

// The control characters that Control with C, V, X and Z makes.
constexpr char kCopyChar = 3;
constexpr char kPasteChar = 22;
constexpr char kCutChar = 24;
constexpr char kUndoChar = 26;

} // namespace

// Codes 65 to 89 skip the table here, so Control with C acts once, when its character 3 reaches
// KeyChar. Other keys enter the table with character 0, which matches no character row.
void EditWidget::KeyDown(KeyCode theKey)
{
	// Letters A to Y come back as characters (KeyChar or KeyText); Z is passed on and has no row.
	if (theKey < 65 || theKey > 89)
		ProcessKey(theKey, 0);
	Widget::KeyDown(theKey);
}

void EditWidget::KeyChar(char theChar)
{
	ProcessKey(KEYCODE_UNKNOWN, theChar);
	Widget::KeyChar(theChar);
}

// Inserts the text, applies both limits and then compares the result with the state on entry. With
// mLastModifyPos at -1, typing "a" at caret 0 saves the undo state and, once the caret stands at
// 1, stores 1. A following "b" finds its old caret equal to that 1 and saves nothing, so one undo
// takes back both letters.
void EditWidget::KeyText(std::string_view theText)
{
	if (theText.empty())
		return;

	const std::string anOldText = mText;
	const int anOldCaret = mCaretPos;
	const int anOldHilite = mHilitePos;
	const bool hadSelection = HasSelection();

	InsertTextAtCursor(theText);
	EnforceMaxChars();
	EnforceMaxPixels();
	mCaretPos = std::clamp(mCaretPos, 0, int(mText.size()));

	// The limits may have taken the whole insertion back. Then no undo state is saved, and the
	// else branch ends the run of typing.
	if (mText != anOldText || mCaretPos != anOldCaret || mHilitePos != anOldHilite)
	{
		// A run of typing at one place is one undo step, saved before its first edit.
		if (hadSelection || mLastModifyPos != anOldCaret)
		{
			mUndoText = anOldText;
			mUndoCaretPos = anOldCaret;
			mUndoHilitePos = anOldHilite;
		}
		mLastModifyPos = mCaretPos;
		mShowingCaret = true;
		mHilitePos = -1;
		mBlinkCounter = 0;
	}
	else
		mLastModifyPos = -1;

	FocusCursor(true);
	MarkDirty();
}

// Without a widget manager no key counts as held, so ProcessKey then works as if Shift and Control
// were up.
bool EditWidget::IsKeyHeld(KeyCode theKey)
{
	return mWidgetManager != nullptr && mWidgetManager->mKeyDown[theKey];
}

// Works in three stages: the state on entry is recorded, one row of the table acts, and then
// limits, caret, selection and undo are settled for all rows alike. The rows report back through
// clearSelection and saveUndo instead of settling these themselves. Character rows are tested
// before key rows.
void EditWidget::ProcessKey(KeyCode theKey, char theChar)
{
	if (theKey == KEYCODE_SHIFT || theKey == KEYCODE_CONTROL)
		return;

	const bool withShift = IsKeyHeld(KEYCODE_SHIFT);
	const bool withControl = IsKeyHeld(KEYCODE_CONTROL);
	bool clearSelection = !withShift;
	bool saveUndo = false;
	// A caret an owner left beyond the text is taken as the text's end.
	mCaretPos = std::clamp(mCaretPos, 0, int(mText.size()));
	// -1 means no anchor. Shift plants one before the caret moves, so Shift with Right from 3 to 4
	// leaves 3 and 4 as the two ends of the selection. If the caret stays put, the anchor equals
	// it and is dropped near the end.
	if (withShift && mHilitePos == -1)
		mHilitePos = mCaretPos;
	const std::string anEntryText = mText;
	const int anEntryCaret = mCaretPos;
	const int anEntryHilite = mHilitePos;

	if (theChar == kCopyChar)
		CopySelection(&clearSelection);
	else if (theChar == kCutChar)
		CutSelection(&saveUndo);
	else if (theChar == kPasteChar)
		Paste(&saveUndo);
	else if (theChar == kUndoChar)
		SwapUndo(&clearSelection);
	else if (theKey == KEYCODE_BACK)
		Backspace(&saveUndo);
	else if (theKey == KEYCODE_DELETE)
		DeleteForward(&saveUndo);
	else if (theKey == KEYCODE_RETURN)
	{
		// The listener must leave this widget alive, since the code after the table still uses its
		// members.
		if (mListener != nullptr)
			mListener->EditWidgetText(mId, mText);
	}
	else if (theKey == KEYCODE_HOME)
		mCaretPos = 0;
	else if (theKey == KEYCODE_END)
		mCaretPos = int(mText.size());
	else if (theKey == KEYCODE_LEFT)
		MoveLeft(withControl, withShift, &clearSelection);
	else if (theKey == KEYCODE_RIGHT)
		MoveRight(withControl, withShift, &clearSelection);
	// Characters are signed bytes: codes above 127 never count as printable here.
	else if (static_cast<signed char>(theChar) >= 32)
		TypeChar(theChar, &clearSelection);
	else
		clearSelection = false;

	// The limits run after every row, and the caret is clamped after them because they may shorten
	// the text it stood in.
	EnforceMaxChars();
	EnforceMaxPixels();
	mCaretPos = std::clamp(mCaretPos, 0, int(mText.size()));
	if (mCaretPos != anEntryCaret)
	{
		mBlinkCounter = 0;
		mShowingCaret = true;
	}
	FocusCursor(true);
	if (clearSelection || mHilitePos == mCaretPos)
		mHilitePos = -1;
	// Only rows that ask for it replace the undo state. SwapUndo must not, or its exchange would
	// be overwritten, and TypeChar leaves the saving to KeyText.
	if (saveUndo)
	{
		mUndoText = anEntryText;
		mUndoCaretPos = anEntryCaret;
		mUndoHilitePos = anEntryHilite;
	}
	MarkDirty();
}

// Clears the flag so that the copied range stays selected even though Shift is up.
void EditWidget::CopySelection(bool* clearSelection)
{
	if (!HasSelection())
		return;
	if (VorlaAppBase* anApp = GetApp())
		anApp->CopyToClipboard(mText.substr(size_t(SelectionStart()), size_t(SelectionEnd() - SelectionStart())));
	*clearSelection = false;
}

void EditWidget::CutSelection(bool* saveUndo)
{
	if (!HasSelection())
		return;
	// The copy must come before the removal, which erases the text and resets the anchor.
	if (VorlaAppBase* anApp = GetApp())
		anApp->CopyToClipboard(mText.substr(size_t(SelectionStart()), size_t(SelectionEnd() - SelectionStart())));
	RemoveSelection(saveUndo);
}

void EditWidget::Paste(bool* saveUndo)
{
	VorlaAppBase* anApp = GetApp();
	std::string aClip = anApp != nullptr ? anApp->GetClipboard() : std::string();
	if (aClip.empty())
		return;
	// Only the first line is pasted: "ab\ncd" has its break at 2 and becomes "ab". Without a break
	// the search gives npos, and the minimum keeps the full size.
	aClip.resize(std::min(aClip.find_first_of("\r\n"), aClip.size()));

	const std::string anOldText = mText;
	const int anOldCaret = mCaretPos;
	const int anOldHilite = mHilitePos;
	InsertTextAtCursor(aClip);
	if (mText != anOldText || mCaretPos != anOldCaret || mHilitePos != anOldHilite)
		*saveUndo = true;
}

void EditWidget::SwapUndo(bool* clearSelection)
{
	// No caret position equals -1, so the next edit after an undo starts a step of its own instead
	// of joining the earlier run.
	mLastModifyPos = -1;
	std::swap(mText, mUndoText);
	std::swap(mCaretPos, mUndoCaretPos);
	std::swap(mHilitePos, mUndoHilitePos);
	*clearSelection = false;
}

// Callers check HasSelection first. The start is read before caret and anchor change, because it
// becomes the new caret.
void EditWidget::RemoveSelection(bool* saveUndo)
{
	const int aStart = SelectionStart();
	mText.erase(size_t(aStart), size_t(SelectionEnd() - aStart));
	mCaretPos = aStart;
	mHilitePos = -1;
	*saveUndo = true;
}

void EditWidget::Backspace(bool* saveUndo)
{
	if (mText.empty())
		return;
	if (HasSelection())
	{
		RemoveSelection(saveUndo);
		return;
	}
	// At the start of the text there is nothing to erase, but a leftover anchor is still removed.
	if (mCaretPos == 0)
	{
		mHilitePos = -1;
		return;
	}
	// Positions are byte offsets and a character may take several bytes. If the previous position
	// from caret 3 is 1, two bytes go and the caret lands on 1.
	const int aPrev = GetPrevCharPos(mCaretPos);
	// Tested before mLastModifyPos is updated. Repeated Backspace finds its own last position
	// there, so only the first press of the run saves the undo state.
	if (mLastModifyPos != mCaretPos)
		*saveUndo = true;
	mText.erase(size_t(aPrev), size_t(mCaretPos - aPrev));
	mCaretPos = aPrev;
	mLastModifyPos = aPrev;
	mHilitePos = -1;
}

void EditWidget::DeleteForward(bool* saveUndo)
{
	if (mText.empty())
		return;
	if (HasSelection())
	{
		RemoveSelection(saveUndo);
		return;
	}
	if (mCaretPos >= int(mText.size()))
		return;
	if (mLastModifyPos != mCaretPos)
		*saveUndo = true;
	// The caret stays where it is, so storing it makes repeated presses at this place one undo
	// step.
	mText.erase(size_t(mCaretPos), size_t(GetNextCharPos(mCaretPos) - mCaretPos));
	mLastModifyPos = mCaretPos;
}

void EditWidget::MoveLeft(bool withControl, bool withShift, bool* clearSelection)
{
	if (withControl)
	{
		// Skips the gap first and the word second, so the caret stops at a word's start. If only
		// letters count as word characters, "one two" takes it from 7 to 4, then to 0.
		while (mCaretPos > 0 && !IsPartOfWord(GetCharAtPos(GetPrevCharPos(mCaretPos))))
			mCaretPos = GetPrevCharPos(mCaretPos);
		while (mCaretPos > 0 && IsPartOfWord(GetCharAtPos(GetPrevCharPos(mCaretPos))))
			mCaretPos = GetPrevCharPos(mCaretPos);
	}
	else if (mHilitePos != -1 && !withShift)
	{
		// An existing selection collapses to its left end.
		mCaretPos = std::min(mCaretPos, mHilitePos);
		*clearSelection = true;
	}
	else
		mCaretPos = GetPrevCharPos(mCaretPos);
}

void EditWidget::MoveRight(bool withControl, bool withShift, bool* clearSelection)
{
	const int aLength = int(mText.size());
	if (withControl)
	{
		// The order is the reverse of MoveLeft, word first and gap second, so "one two" takes the
		// caret from 0 to 4, the start of the next word.
		while (mCaretPos < aLength && IsPartOfWord(GetCharAtPos(mCaretPos)))
			mCaretPos = GetNextCharPos(mCaretPos);
		while (mCaretPos < aLength && !IsPartOfWord(GetCharAtPos(mCaretPos)))
			mCaretPos = GetNextCharPos(mCaretPos);
	}
	else if (mHilitePos != -1 && !withShift)
	{
		mCaretPos = std::max(mCaretPos, mHilitePos);
		*clearSelection = true;
	}
	else
		mCaretPos = GetNextCharPos(mCaretPos);
}

// Goes through KeyText so that single characters share its limits and undo runs. If the text comes
// out unchanged, as when a limit refuses the character, the flag is cleared so the caller does not
// drop the selection on its account.
void EditWidget::TypeChar(char theChar, bool* clearSelection)
{
	const std::string anOldText = mText;
	KeyText(std::string_view(&theChar, 1));
	if (mText == anOldText)
		*clearSelection = false;
}

} // namespace Vorla
