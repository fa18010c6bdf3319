// The toolkit's single-line text field: a UTF-8 text with caret, selection, horizontal scroll,
// character and pixel limits, a one-level undo that a second undo reverts, its own font copy and
// further fonts the text must also fit. Keys, typed text and the clipboard live in
// EditWidgetKeys.cpp; the text model, geometry, mouse, focus and drawing in EditWidget.cpp.
#pragma once
#include "framework/Widget.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vorla
{

class EditListener;
class Graphics;
class VorlaAppBase;
class _Font;

// Slots of an edit field's colour table.
enum
{
	EDIT_COLOR_BACKGROUND = 0,
	EDIT_COLOR_OUTLINE = 1,
	EDIT_COLOR_TEXT = 2,
	EDIT_COLOR_HILITE = 3,
	EDIT_COLOR_HILITE_TEXT = 4,
	NUM_EDIT_COLORS = 5
};

extern const int gEditWidgetColors[NUM_EDIT_COLORS][3];

// A further font the text must fit, with its own pixel limit (0 or negative: the field's
// mMaxPixels applies). The font is the field's own copy.
struct WidthCheck
{
	_Font* mFont = nullptr;
	int32_t mMaxPixels = 0;
};

class EditWidget : public Widget
{
public:
	int32_t mId;
	std::string mText;
	// Owned copy.
	_Font* mFont = nullptr;
	// In the order added; the fonts are owned copies.
	std::vector<WidthCheck> mWidthCheckFonts;
	// Not owned.
	EditListener* mListener;
	// Blink phase: true while the caret bar is drawn.
	bool mShowingCaret = false;
	bool mHiliteWordOnRelease = false;
	// mHasFocus at the latest WantsFocus call, asked before a press focuses the field.
	bool mHadFocusAtPress = false;
	// Byte offsets into mText.
	int32_t mCaretPos = 0;
	// The selection's anchor; -1 (or equal to mCaretPos) means no selection.
	int32_t mHilitePos = -1;
	int32_t mBlinkCounter = 0;
	int32_t mBlinkDelay = 40;
	// First visible byte.
	int32_t mLeftPos = 0;
	// Negative: no limit.
	int32_t mMaxChars = -1;
	// 0 or negative: no limit.
	int32_t mMaxPixels = -1;
	std::string mUndoText;
	int32_t mUndoCaretPos = 0;
	int32_t mUndoHilitePos = 0;
	// Caret after the last edit that the next edit at the same place joins; -1: none.
	int32_t mLastModifyPos = -1;

	EditWidget(int theId, EditListener* theEditListener);
	~EditWidget() override;

	// NOTE: the virtual operations keep the field's slot order.
	virtual void ProcessKey(KeyCode theKey, char theChar);
	// Selects the word at the caret: anchor at its start, caret at its end.
	virtual void HiliteWord();
	// Keeps duplicates; the callers keep the fonts they pass. The second font, when given,
	// becomes the only width-check font, with no limit of its own.
	virtual void SetFont(_Font* theFont, _Font* theWidthCheckFont = nullptr);
	// Takes the text unfiltered and selects all of it; the undo state stays as it was.
	virtual void SetText(const std::string& theText, bool leftPosToZero = true);
	virtual bool IsPartOfWord(char32_t theChar);
	// The caret position for a point in the field's coordinates.
	virtual int GetCharAt(int x, int y);
	// Scrolls until the caret is visible, ten characters a step with bigJump.
	virtual void FocusCursor(bool bigJump);

	void AddWidthCheckFont(_Font* theFont, int theMaxPixels = -1);
	void ClearWidthCheckFonts();
	// Inserts the drawable characters of theText at the caret, replacing the selection.
	void InsertTextAtCursor(std::string_view theText);
	void EnforceMaxChars();
	void EnforceMaxPixels();
	// Pixel offset of the caret from the first visible character.
	int GetCaretXOffset();
	// Hands the caret rectangle to the application for input-method windows.
	void UpdateTextInputArea();

	// The text model over mText. A malformed byte is a one-byte character with code point 0.
	char32_t GetCharAtPos(int thePos);
	int GetNextCharPos(int thePos);
	// Steps back over continuation bytes as one character.
	int GetPrevCharPos(int thePos);
	// Characters before the first malformed sequence.
	int GetCharCount();
	bool HasSelection();

	using Widget::MarkDirty;
	using Widget::Resize;

	void MarkDirty() override;
	void Update() override;
	void Draw(Graphics* g) override;
	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	bool WantsFocus() override;
	void GotFocus() override;
	void LostFocus() override;
	void KeyChar(char theChar) override;
	void KeyText(std::string_view theText) override;
	void KeyDown(KeyCode theKey) override;
	void MouseEnter() override;
	void MouseLeave() override;
	void MouseDown(int x, int y, int theClickCount) override;
	void MouseDown(int x, int y, int theBtnNum, int theClickCount) override;
	void MouseUp(int x, int y) override;
	void MouseUp(int x, int y, int theClickCount) override;
	void MouseUp(int x, int y, int theBtnNum, int theClickCount) override;
	void MouseDrag(int x, int y) override;

private:
	// The application of the field's manager, else the global one; null without either.
	VorlaAppBase* GetApp();
	// Width of mText from theStart up to theEnd in the field's font, both capped at the length.
	int TextWidth(int theStart, int theEnd);
	// Ends of the selection, capped at the text length.
	int SelectionStart();
	int SelectionEnd();
	void StartTextInputAgain();
	// Drops the last character until theFont measures the text within theLimit.
	void CutToWidth(_Font* theFont, int theLimit);
	bool IsKeyHeld(KeyCode theKey);
	// The rows of the key table.
	void CopySelection(bool* clearSelection);
	void CutSelection(bool* saveUndo);
	void Paste(bool* saveUndo);
	void SwapUndo(bool* clearSelection);
	void RemoveSelection(bool* saveUndo);
	void Backspace(bool* saveUndo);
	void DeleteForward(bool* saveUndo);
	void MoveLeft(bool withControl, bool withShift, bool* clearSelection);
	void MoveRight(bool withControl, bool withShift, bool* clearSelection);
	void TypeChar(char theChar, bool* clearSelection);
};

} // namespace Vorla
