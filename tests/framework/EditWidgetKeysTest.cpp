// The edit field's keyboard side through the real widget manager: the key routing, caret and
// selection moves, Backspace and Delete, Return, characters and typed text with the limits, the
// clipboard through SDL's offscreen video driver, the swapping undo and the listener's veto on
// typed and pasted characters.
#include "tests/framework/EditWidgetTestKit.h"

#include "framework/VorlaAppBase.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using TarvonTest::EditFixture;
using Vorla::EditWidget;
using Vorla::KeyCode;
using Vorla::KEYCODE_BACK;
using Vorla::KEYCODE_CONTROL;
using Vorla::KEYCODE_DELETE;
using Vorla::KEYCODE_END;
using Vorla::KEYCODE_ESCAPE;
using Vorla::KEYCODE_HOME;
using Vorla::KEYCODE_LEFT;
using Vorla::KEYCODE_RETURN;
using Vorla::KEYCODE_RIGHT;
using Vorla::KEYCODE_SHIFT;
using Vorla::KEYCODE_TAB;
using Vorla::KEYCODE_UNKNOWN;
using Vorla::KEYCODE_UP;

namespace
{

// Sends keys, characters, typed text and clicks to a focused edit field and checks the text,
// caret, selection, scroll and undo state they leave. Positions are byte offsets into the UTF-8
// text; the selection runs between mHilitePos and mCaretPos, and an mHilitePos of -1 means there
// is none. Table rows start with Put, which sets text and caret and drops the old selection. The
// clipboard tests have their own fixture, which starts SDL video before a test and quits it
// afterwards.
class EditWidgetKeysTest : public EditFixture
{
};

// The clipboard lives in the video subsystem; the offscreen driver keeps its own.
class EditWidgetClipboardTest : public EditFixture
{
protected:
	void SetUp() override
	{
		// SDL reads the driver hint while the video subsystem starts, so the hint has to be set
		// first. If the start fails, the fatal assertion makes gtest skip the test body.
		SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
		ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
		SDL_SetClipboardText("");
	}
	void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

	std::string Clip() { return App().GetClipboard(); }
};

// Logs what reaches ProcessKey.
class KeyProbeField : public EditWidget
{
public:
	std::vector<int> mKeys;
	using EditWidget::EditWidget;
	// Records the key before passing it on, so the field still behaves as usual. KeyChar arrives
	// here too, as key 0.
	void ProcessKey(KeyCode theKey, char theChar) override
	{
		mKeys.push_back(int(theKey));
		EditWidget::ProcessKey(theKey, theChar);
	}
};

// A key pressed theTimes times, with a modifier held around each press when one is given.
struct Step
{
	// Not explicit, so that a table can write { KEYCODE_LEFT } for a plain single press;
	// KEYCODE_UNKNOWN as the modifier means none.
	Step(KeyCode theKey, KeyCode theModifier = KEYCODE_UNKNOWN, int theTimes = 1) :
		mKey(theKey), mModifier(theModifier), mTimes(theTimes)
	{
	}
	KeyCode mKey;
	KeyCode mModifier;
	int mTimes;
};

TEST_F(EditWidgetKeysTest, ShiftOrControlAloneChangesNothing)
{
	Put("hello", 3);
	mEdit->mHilitePos = 1;
	mEdit->mBlinkCounter = 7;
	mEdit->mShowingCaret = false;
	mEdit->mLeftPos = 2;
	// Cleared last, because the set-up above may have marked the field dirty; a flag seen in the
	// loop then comes from the key.
	ClearDirty();
	for (KeyCode aKey : { KEYCODE_SHIFT, KEYCODE_CONTROL })
	{
		WM().KeyDown(aKey);
		EXPECT_EQ(mEdit->mCaretPos, 3);
		EXPECT_EQ(mEdit->mHilitePos, 1);
		EXPECT_EQ(mEdit->mBlinkCounter, 7);
		EXPECT_FALSE(mEdit->mShowingCaret);
		EXPECT_EQ(mEdit->mLeftPos, 2);
		EXPECT_FALSE(mEdit->mDirty);
		WM().KeyUp(aKey);
	}
}

TEST_F(EditWidgetKeysTest, LetterKeysAToYNeverReachTheKeyTable)
{
	KeyProbeField* aField = Make<KeyProbeField>(1, nullptr);
	aField->SetFont(&mFont);
	aField->Resize(0, 0, 100, 30);
	WM().AddWidget(aField);
	WM().SetFocus(aField);
	for (int aKey = 1; aKey < 255; aKey++)
	{
		aField->mKeys.clear();
		aField->KeyDown(KeyCode(aKey));
		// 65 to 89 are the codes of A to Y. Z is 90 and does get through, as do the other codes in
		// the loop.
		const bool isSkipped = aKey >= 65 && aKey <= 89;
		EXPECT_EQ(aField->mKeys.empty(), isSkipped) << aKey;
	}
	aField->mKeys.clear();
	aField->KeyChar('a');
	EXPECT_EQ(aField->mKeys, std::vector<int>({ 0 }));
}

TEST_F(EditWidgetKeysTest, CaretAndSelectionMoves)
{
	struct Case
	{
		const char* mName;
		const char* mText;
		int mCaret;
		std::vector<Step> mSteps;
		int mNewCaret;
		int mNewHilite;
	};
	// Control+Right passes the rest of the word and the non-word characters after it: in "ab, (cd"
	// it goes from 0 over "ab" to 2 and over ", (" to 5. Control+Left goes back over spaces first
	// and then the word, so 4 in "ab  cd" ends at 0. The euro sign takes 3 bytes, hence the step
	// from 1 to 4.
	const Case kCases[] = {
		{ "Shift+Left three times", "hello", 5, { { KEYCODE_LEFT, KEYCODE_SHIFT, 3 } }, 2, 5 },
		{ "then Left collapses to the left end", "hello", 5,
			{ { KEYCODE_LEFT, KEYCODE_SHIFT, 3 }, { KEYCODE_LEFT } }, 2, -1 },
		{ "then Right collapses to the right end", "hello", 5,
			{ { KEYCODE_LEFT, KEYCODE_SHIFT, 3 }, { KEYCODE_RIGHT } }, 5, -1 },
		{ "Shift+Right shrinks the selection", "hello", 5,
			{ { KEYCODE_LEFT, KEYCODE_SHIFT, 3 }, { KEYCODE_RIGHT, KEYCODE_SHIFT } }, 3, 5 },
		{ "Shift+Home", "hello", 5, { { KEYCODE_HOME, KEYCODE_SHIFT } }, 0, 5 },
		{ "Home alone clears", "hello", 5, { { KEYCODE_HOME, KEYCODE_SHIFT }, { KEYCODE_HOME } }, 0, -1 },
		{ "Shift+End", "hello", 1, { { KEYCODE_END, KEYCODE_SHIFT } }, 5, 1 },
		{ "Left", "hello", 5, { { KEYCODE_LEFT, KEYCODE_UNKNOWN, 2 } }, 3, -1 },
		{ "Left stops at 0", "hello", 1, { { KEYCODE_LEFT, KEYCODE_UNKNOWN, 3 } }, 0, -1 },
		{ "Right stops at the end", "hello", 4, { { KEYCODE_RIGHT, KEYCODE_UNKNOWN, 3 } }, 5, -1 },
		{ "Left over a multi-byte character", "a\xE2\x82\xAC", 4, { { KEYCODE_LEFT } }, 1, -1 },
		{ "Right over a multi-byte character", "a\xE2\x82\xAC", 1, { { KEYCODE_RIGHT } }, 4, -1 },
		{ "Control+Right to the next word", "hello world", 2, { { KEYCODE_RIGHT, KEYCODE_CONTROL } }, 6, -1 },
		{ "Control+Left back to the word start", "hello world", 2,
			{ { KEYCODE_RIGHT, KEYCODE_CONTROL }, { KEYCODE_LEFT, KEYCODE_CONTROL } }, 0, -1 },
		{ "Control+Left from inside a word", "ab  cd_e", 7, { { KEYCODE_LEFT, KEYCODE_CONTROL } }, 4, -1 },
		{ "Control+Left over spaces", "ab  cd", 4, { { KEYCODE_LEFT, KEYCODE_CONTROL } }, 0, -1 },
		{ "Control+Right from the last word", "ab  cd", 4, { { KEYCODE_RIGHT, KEYCODE_CONTROL } }, 6, -1 },
		{ "Control+Right over punctuation", "ab, (cd", 0, { { KEYCODE_RIGHT, KEYCODE_CONTROL } }, 5, -1 },
		{ "Up changes nothing", "hello", 2, { { KEYCODE_UP } }, 2, -1 },
	};
	for (const Case& aCase : kCases)
	{
		Put(aCase.mText, aCase.mCaret);
		// The modifier goes up between presses, so Shift+Left three times from 5 also shows that
		// the anchor stays at 5 while the caret goes to 4, 3 and 2.
		for (const Step& aStep : aCase.mSteps)
			for (int i = 0; i < aStep.mTimes; i++)
				Press(aStep.mKey, aStep.mModifier);
		EXPECT_EQ(mEdit->mCaretPos, aCase.mNewCaret) << aCase.mName;
		EXPECT_EQ(mEdit->mHilitePos, aCase.mNewHilite) << aCase.mName;
		EXPECT_EQ(mEdit->mText, aCase.mText) << aCase.mName;
	}

	// Shift and Control together select a word at a time.
	Put("hello world", 0);
	WM().KeyDown(KEYCODE_SHIFT);
	Press(KEYCODE_RIGHT, KEYCODE_CONTROL);
	WM().KeyUp(KEYCODE_SHIFT);
	EXPECT_EQ(mEdit->mCaretPos, 6);
	EXPECT_EQ(mEdit->mHilitePos, 0);
}

TEST_F(EditWidgetKeysTest, MovingTheCaretShowsItSolidAndKeepsItInView)
{
	Put(std::string(40, 'a'), 0);
	mEdit->mShowingCaret = false;
	mEdit->mBlinkCounter = 20;
	Press(KEYCODE_END);
	EXPECT_TRUE(mEdit->mShowingCaret);
	EXPECT_EQ(mEdit->mBlinkCounter, 0);
	// Forty characters of 10 pixels put the caret 400 pixels in. The view moves in tens, and 30 is
	// the first start that brings the caret inside, 100 pixels from the left.
	EXPECT_EQ(mEdit->mLeftPos, 30);

	// A key that does not move the caret leaves the blink phase alone.
	mEdit->mShowingCaret = false;
	mEdit->mBlinkCounter = 20;
	Press(KEYCODE_ESCAPE);
	EXPECT_FALSE(mEdit->mShowingCaret);
	EXPECT_EQ(mEdit->mBlinkCounter, 20);
}

TEST_F(EditWidgetKeysTest, BackspaceAndDeleteRemoveOneCharacterOrTheSelection)
{
	struct Case
	{
		const char* mName;
		const char* mText;
		int mCaret;
		int mHilite;
		KeyCode mKey;
		const char* mNewText;
		int mNewCaret;
	};
	// A selection goes whichever end the caret is on: 1 to 4 of "hello" leaves "ho" with the caret
	// at 1. In the last row, caret 9 counts as the end, 3, before "c" is removed.
	const Case kCases[] = {
		{ "Backspace", "abc", 2, -1, KEYCODE_BACK, "ac", 1 },
		{ "Backspace at 0", "abc", 0, -1, KEYCODE_BACK, "abc", 0 },
		{ "Backspace on an empty text", "", 0, -1, KEYCODE_BACK, "", 0 },
		{ "Backspace after a multi-byte character", "a\xE2\x82\xAC" "b", 4, -1, KEYCODE_BACK, "ab", 1 },
		{ "Backspace over a selection", "hello", 4, 1, KEYCODE_BACK, "ho", 1 },
		{ "Delete", "abc", 1, -1, KEYCODE_DELETE, "ac", 1 },
		{ "Delete at the end", "abc", 3, -1, KEYCODE_DELETE, "abc", 3 },
		{ "Delete before a multi-byte character", "\xC3\xA9" "a", 0, -1, KEYCODE_DELETE, "a", 0 },
		{ "Delete over a selection made leftward", "hello", 1, 4, KEYCODE_DELETE, "ho", 1 },
		{ "caret left beyond the text", "abc", 9, -1, KEYCODE_BACK, "ab", 2 },
	};
	for (const Case& aCase : kCases)
	{
		Put(aCase.mText, aCase.mCaret);
		mEdit->mHilitePos = aCase.mHilite;
		// A marker that equals none of the texts. The last check then finds the old text in
		// mUndoText if the key changed something, and not if it had nothing to remove.
		mEdit->mUndoText = "untouched";
		Press(aCase.mKey);
		EXPECT_EQ(mEdit->mText, aCase.mNewText) << aCase.mName;
		EXPECT_EQ(mEdit->mCaretPos, aCase.mNewCaret) << aCase.mName;
		EXPECT_EQ(mEdit->mHilitePos, -1) << aCase.mName;
		const bool isChanged = std::string(aCase.mText) != aCase.mNewText;
		EXPECT_EQ(mEdit->mUndoText == aCase.mText, isChanged) << aCase.mName;
	}
}

TEST_F(EditWidgetKeysTest, ReturnReportsTheTextOnce)
{
	Put("hello", 2);
	Press(KEYCODE_RETURN);
	EXPECT_EQ(mListener.mCalls, std::vector<std::string>({ "EditWidgetText 7 hello" }));
	EXPECT_EQ(mEdit->mText, "hello");

	// Escape and Tab do nothing in the field; without a listener Return does nothing either.
	Press(KEYCODE_ESCAPE);
	Press(KEYCODE_TAB);
	mEdit->mListener = nullptr;
	Press(KEYCODE_RETURN);
	EXPECT_EQ(mListener.mCalls.size(), 1u);
	EXPECT_EQ(mEdit->mText, "hello");
	EXPECT_TRUE(mEdit->mHasFocus);
}

TEST_F(EditWidgetKeysTest, CharactersGoInAsTypedText)
{
	struct Case
	{
		const char* mName;
		char mChar;
		const char* mNewText;
		int mNewHilite;
	};
	// "hello" with "ell" selected; what is not inserted leaves the selection.
	const Case kCases[] = {
		{ "printable", 'x', "hxo", -1 },
		{ "space", ' ', "h o", -1 },
		{ "one the font cannot draw", kZeroWidthChar, "hello", 1 },
		{ "control character", 5, "hello", 1 },
		{ "byte above 127", char(0xE9), "hello", 1 },
	};
	for (const Case& aCase : kCases)
	{
		Put("hello", 4);
		mEdit->mHilitePos = 1;
		// KeyChar carries one byte, so a lone 0xE9 is no complete UTF-8 character and is dropped;
		// the same letter goes in as typed text when both its bytes arrive together.
		WM().KeyChar(aCase.mChar);
		EXPECT_EQ(mEdit->mText, aCase.mNewText) << aCase.mName;
		EXPECT_EQ(mEdit->mHilitePos, aCase.mNewHilite) << aCase.mName;
	}
}

TEST_F(EditWidgetKeysTest, TypingRespectsTheLimits)
{
	struct Case
	{
		const char* mName;
		int mMaxChars;
		int mMaxPixels;
		int mCaret;
		const char* mInput;
		const char* mNewText;
		int mNewCaret;
	};
	// The text goes in first and the end is cut afterwards: "Z" at 0 makes 13 characters and "l"
	// falls off, while at 12 the "Z" itself does. With 10 pixels per character, 125 pixels hold 12
	// characters, so "XYZ" is cut again and the caret comes back from 15 to 12.
	const Case kCases[] = {
		{ "full at the start: the last character goes", 12, -1, 0, "Z", "Zabcdefghijk", 1 },
		{ "full at the end: nothing changes", 12, -1, 12, "Z", "abcdefghijkl", 12 },
		{ "a long text is cut from the end", 14, -1, 12, "XYZ", "abcdefghijklXY", 14 },
		{ "pixel limit", -1, 125, 12, "XYZ", "abcdefghijkl", 12 },
	};
	for (const Case& aCase : kCases)
	{
		Put("abcdefghijkl", aCase.mCaret);
		mEdit->mMaxChars = aCase.mMaxChars;
		mEdit->mMaxPixels = aCase.mMaxPixels;
		Type(aCase.mInput);
		EXPECT_EQ(mEdit->mText, aCase.mNewText) << aCase.mName;
		EXPECT_EQ(mEdit->mCaretPos, aCase.mNewCaret) << aCase.mName;
	}

	// A limit lowered by the owner holds again after the next key, even an arrow key.
	mEdit->mMaxChars = 4;
	// Goes on from the last row: Left takes the caret from 12 to 11, and the cut to 4 characters
	// then pulls it to 4.
	Press(KEYCODE_LEFT);
	EXPECT_EQ(mEdit->mText, "abcd");
	EXPECT_EQ(mEdit->mCaretPos, 4);
}

TEST_F(EditWidgetKeysTest, UndoSwapsWithTheStateBeforeTheTypingRun)
{
	Type("a");
	Type("b");
	Type("c");
	// Backspace right after typing stays in the same run, so the undo goes back to before "a" and
	// not to "abc".
	Press(KEYCODE_BACK);
	EXPECT_EQ(mEdit->mText, "ab");
	Control('Z');
	EXPECT_EQ(mEdit->mText, "");
	EXPECT_EQ(mEdit->mCaretPos, 0);
	// There is one stored state and no history: undo exchanges it with the current one, so a
	// second undo acts as redo.
	Control('Z');
	EXPECT_EQ(mEdit->mText, "ab");
	EXPECT_EQ(mEdit->mCaretPos, 2);
	EXPECT_EQ(mEdit->mHilitePos, -1);
}

TEST_F(EditWidgetKeysTest, TypingElsewhereStartsANewUndoStep)
{
	Put("hello", 5);
	Type("x");
	Type("y");
	// Moves the caret to 0, away from 7, where the last typing ended, so "z" opens a new step and
	// undo takes back "z" alone.
	Click(5);
	EXPECT_EQ(mEdit->mCaretPos, 0);
	Type("z");
	EXPECT_EQ(mEdit->mText, "zhelloxy");
	Control('Z');
	EXPECT_EQ(mEdit->mText, "helloxy");
	EXPECT_EQ(mEdit->mCaretPos, 0);

	// Typed text that changes nothing ends the run too.
	Put("abc", 3);
	Type("d");
	Type("~");
	// -1 matches no caret position, so the "e" cannot join the run of "d" and undo returns to
	// "abcd".
	EXPECT_EQ(mEdit->mLastModifyPos, -1);
	Type("e");
	Control('Z');
	EXPECT_EQ(mEdit->mText, "abcd");
}

TEST_F(EditWidgetKeysTest, UndoOfSetTextEmptiesAndRedoBringsTheTextBack)
{
	mEdit->SetText("name", true);
	// SetText stores no undo state, so this swaps in the one from before, when the field was still
	// empty.
	Control('Z');
	EXPECT_EQ(mEdit->mText, "");
	Control('Z');
	EXPECT_EQ(mEdit->mText, "name");
	EXPECT_EQ(mEdit->mCaretPos, 4);
	EXPECT_EQ(mEdit->mHilitePos, 0) << "the restored selection stays";
}

TEST_F(EditWidgetClipboardTest, CopyKeepsTheSelectionAndCutRemovesIt)
{
	Put("hello", 4);
	mEdit->mHilitePos = 1;
	Control('C');
	EXPECT_EQ(Clip(), "ell");
	EXPECT_EQ(mEdit->mText, "hello");
	EXPECT_EQ(mEdit->mCaretPos, 4);
	EXPECT_EQ(mEdit->mHilitePos, 1);

	SDL_SetClipboardText("");
	Control('X');
	EXPECT_EQ(Clip(), "ell");
	EXPECT_EQ(mEdit->mText, "ho");
	EXPECT_EQ(mEdit->mCaretPos, 1);
	EXPECT_EQ(mEdit->mHilitePos, -1);

	// Undo brings the text back with its selection.
	Control('Z');
	EXPECT_EQ(mEdit->mText, "hello");
	EXPECT_EQ(mEdit->mCaretPos, 4);
	EXPECT_EQ(mEdit->mHilitePos, 1);

	// Without a selection neither does anything.
	Put("hello", 2);
	SDL_SetClipboardText("kept");
	Control('C');
	Control('X');
	EXPECT_EQ(Clip(), "kept");
	EXPECT_EQ(mEdit->mText, "hello");
	EXPECT_EQ(mEdit->mCaretPos, 2);
}

TEST_F(EditWidgetClipboardTest, PasteInsertsTheFirstLineFiltered)
{
	struct Case
	{
		const char* mName;
		const char* mClipboard;
		int mMaxChars;
		const char* mNewText;
		int mNewCaret;
	};
	// Into "hello" with "ell" selected.
	const Case kCases[] = {
		{ "two lines", "one\ntwo", -1, "honeo", 4 },
		{ "carriage return", "one\rtwo", -1, "honeo", 4 },
		{ "filtered", "a\x01~b", -1, "habo", 3 },
		{ "over the limit", "abcdefgh", 6, "habcde", 6 },
		{ "starts with a line end", "\ntwo", -1, "hello", 4 },
		{ "empty", "", -1, "hello", 4 },
	};
	// In "hello" the paste replaces "ell": "one" gives "honeo" with the caret at 4. Under a limit
	// of 6, "abcdefgh" first makes "habcdefgho", then the cut leaves "habcde" and brings the caret
	// from 9 to 6.
	for (const Case& aCase : kCases)
	{
		Put("hello", 4);
		mEdit->mHilitePos = 1;
		mEdit->mMaxChars = aCase.mMaxChars;
		// Has to stay if nothing is inserted: a paste without usable text must not cost the
		// earlier undo state.
		mEdit->mUndoText = "untouched";
		SDL_SetClipboardText(aCase.mClipboard);
		Control('V');
		EXPECT_EQ(mEdit->mText, aCase.mNewText) << aCase.mName;
		EXPECT_EQ(mEdit->mCaretPos, aCase.mNewCaret) << aCase.mName;
		const bool isChanged = std::string(aCase.mNewText) != "hello";
		EXPECT_EQ(mEdit->mUndoText, isChanged ? "hello" : "untouched") << aCase.mName;
	}
}

TEST_F(EditWidgetClipboardTest, ListenerRefusesCharactersTypedOrPasted)
{
	mListener.mRefuseDigits = true;
	Type("a1b");
	EXPECT_EQ(mEdit->mText, "ab");
	// Refused characters are asked about too: mAsked logs the question, not the answer.
	EXPECT_EQ(mListener.mAsked, "a1b");

	SDL_SetClipboardText("12x");
	Control('V');
	EXPECT_EQ(mEdit->mText, "abx");

	WM().KeyChar('7');
	EXPECT_EQ(mEdit->mText, "abx");

	// A longer character is asked about by its lead byte; one the font cannot draw is not asked.
	mListener.mAsked.clear();
	Type("\xC3\xA9~");
	EXPECT_EQ(mListener.mAsked, "\xC3");
	EXPECT_EQ(mEdit->mText, "abx\xC3\xA9");

	// Input that is all refused leaves the selection and ends the typing run.
	mEdit->mHilitePos = 1;
	Type("123");
	EXPECT_EQ(mEdit->mText, "abx\xC3\xA9");
	EXPECT_EQ(mEdit->mHilitePos, 1);
	EXPECT_EQ(mEdit->mLastModifyPos, -1);

	// Texts set by the owner are not filtered, and a field without a listener takes everything.
	mEdit->SetText("123", true);
	EXPECT_EQ(mEdit->mText, "123");
	EditWidget* aFree = MakeField(nullptr);
	// Typed text and keys go to the focused field, so the focus has to move before Type.
	WM().SetFocus(aFree);
	Type("a1b");
	SDL_SetClipboardText("12x");
	Control('V');
	EXPECT_EQ(aFree->mText, "a1b12x");
}

} // namespace
