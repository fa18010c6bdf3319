// The edit field without its key table: the UTF-8 text model, font ownership, SetText, the
// insertion filter and the limits, caret geometry and scrolling, mouse selection, focus and
// blinking, the pointer shape, dirty marking and the drawn caret and selection.
#include "tests/framework/EditWidgetTestKit.h"

#include "framework/VorlaAppBase.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using TarvonTest::EditFixture;
using TarvonTest::FixedFont;
using Vorla::EditWidget;

namespace
{

// Checks the edit field by calling its methods, by sending mouse events through the widget manager
// and by reading pixels back from the drawn screen. The expected numbers follow from the fixture:
// a character the font can draw is 10 pixels wide whatever its byte length, the text starts 4
// pixels inside the field, and 192 pixels of it are visible. Positions are byte offsets; mLeftPos
// is the first one drawn, and mHilitePos is -1 when nothing is selected.
class EditWidgetTest : public EditFixture
{
};

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;

TEST_F(EditWidgetTest, TextModelStepsOverCharactersAndStopsCountingAtMalformedBytes)
{
	struct Case
	{
		const char* mText;
		int mPos;
		int mNext;
		int mPrev;
		char32_t mChar;
	};
	// "a", e-acute (2 bytes), euro sign (3 bytes), a 4-byte character.
	const std::string kMixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
	// The characters start at bytes 0, 1, 3 and 6 and the text ends at 10, so position 3 gives 6
	// ahead and 1 back. Position 99 is taken as the end. A 0 stands for the end of the text or a
	// malformed byte. The rows point into kMixed, so it has to outlive the table.
	const Case kCases[] = {
		{ kMixed.c_str(), 0, 1, 0, U'a' },
		{ kMixed.c_str(), 1, 3, 0, 0xE9 },
		{ kMixed.c_str(), 3, 6, 1, 0x20AC },
		{ kMixed.c_str(), 6, 10, 3, 0x1F600 },
		{ kMixed.c_str(), 10, 10, 6, 0 },
		{ kMixed.c_str(), 99, 10, 6, 0 },
		// Forward each stray continuation byte is a character; backward the run is skipped whole.
		{ "a\x80\x80" "b", 1, 2, 0, 0 },
		{ "a\x80\x80" "b", 3, 4, 0, U'b' },
		// A cut-off sequence and a bad continuation are malformed one-byte characters.
		{ "ab\xC3", 2, 3, 1, 0 },
		{ "\xC3" "b", 0, 1, 0, 0 },
		{ "\xFF" "b", 0, 1, 0, 0 },
	};
	for (const Case& aCase : kCases)
	{
		Put(aCase.mText, 0);
		EXPECT_EQ(mEdit->GetNextCharPos(aCase.mPos), aCase.mNext) << aCase.mPos;
		EXPECT_EQ(mEdit->GetPrevCharPos(aCase.mPos), aCase.mPrev) << aCase.mPos;
		EXPECT_EQ(mEdit->GetCharAtPos(aCase.mPos), aCase.mChar) << aCase.mPos;
	}

	struct CountCase
	{
		const char* mText;
		int mCount;
	};
	// Counting ends at the first malformed byte: "abc", a stray 0x80 and "def" count 3, and a
	// sequence that is cut off counts nothing.
	const CountCase kCounts[] = {
		{ "", 0 }, { "hello", 5 }, { kMixed.c_str(), 4 }, { "abc\x80" "def", 3 }, { "\xE2\x82", 0 }, { "ab\xC3", 2 } };
	for (const CountCase& aCase : kCounts)
	{
		Put(aCase.mText, 0);
		EXPECT_EQ(mEdit->GetCharCount(), aCase.mCount) << aCase.mText;
	}
}

TEST_F(EditWidgetTest, WordCharactersAreLettersDigitsUnderscoreAndEverythingAbove127)
{
	for (char32_t aChar : { U'A', U'Z', U'a', U'z', U'0', U'9', U'_', char32_t(0x80), char32_t(0xE9), char32_t(0x1F600) })
		EXPECT_TRUE(mEdit->IsPartOfWord(aChar)) << uint32_t(aChar);
	// Mostly the direct neighbours of the ranges above, to catch a border that is off by one. The
	// 0 is what GetCharAtPos gives at the end of the text, so a word ends there.
	for (char32_t aChar : { U' ', U'-', U'@', U'[', U'`', U'{', char32_t(0x7F), char32_t(0) })
		EXPECT_FALSE(mEdit->IsPartOfWord(aChar)) << uint32_t(aChar);
}

TEST_F(EditWidgetTest, NewFieldStartsEmptyAndTakesTheDefaultFontAtItsFirstDraw)
{
	EditWidget* aField = Make<EditWidget>(3, &mListener);
	EXPECT_EQ(aField->mText, "");
	EXPECT_EQ(aField->mCaretPos, 0);
	EXPECT_EQ(aField->mHilitePos, -1);
	EXPECT_EQ(aField->mMaxChars, -1);
	EXPECT_EQ(aField->mMaxPixels, -1);
	EXPECT_EQ(aField->mBlinkDelay, 40);
	EXPECT_EQ(aField->mLastModifyPos, -1);
	ASSERT_EQ(aField->mColors.size(), 5u);
	EXPECT_EQ(TarvonTest::Packed(aField->mColors[Vorla::EDIT_COLOR_BACKGROUND]), kWhite);
	EXPECT_EQ(TarvonTest::Packed(aField->mColors[Vorla::EDIT_COLOR_HILITE_TEXT]), kWhite);
	EXPECT_EQ(TarvonTest::Packed(aField->mColors[Vorla::EDIT_COLOR_OUTLINE]), kBlack);

	aField->Resize(400, 400, 100, 30);
	WM().AddWidget(aField);
	// The fixture's own field would be drawn too, and then the pixel checks below could not tell
	// the two apart.
	WM().RemoveWidget(mEdit);
	Redraw();
	EXPECT_EQ(aField->mFont, nullptr);
	EXPECT_EQ(ChangedPixels(), 0) << "without any font nothing is drawn";

	App().mDefaultWidgetFont = &mFont;
	const int aLive = FixedFont::mLiveCount;
	Redraw();
	// Taken back before the fatal check, which would leave the test early.
	App().mDefaultWidgetFont = nullptr;
	ASSERT_NE(aField->mFont, nullptr);
	EXPECT_NE(aField->mFont, &mFont);
	EXPECT_EQ(FixedFont::mLiveCount, aLive + 1);
	EXPECT_NE(ChangedPixels(), 0);
}

TEST_F(EditWidgetTest, FontCopiesAreOwnedAndDeleted)
{
	const int aLive = FixedFont::mLiveCount;
	{
		// The inner block ends the field's life before the final count, so that count covers the
		// destructor.
		EditWidget aField(1, nullptr);
		aField.SetFont(&mFont, &mFont);
		EXPECT_EQ(FixedFont::mLiveCount, aLive + 2);
		ASSERT_EQ(aField.mWidthCheckFonts.size(), 1u);
		EXPECT_EQ(aField.mWidthCheckFonts[0].mMaxPixels, -1);

		aField.AddWidthCheckFont(&mFont, 220);
		aField.AddWidthCheckFont(&mFont, 90);
		EXPECT_EQ(FixedFont::mLiveCount, aLive + 4);
		EXPECT_EQ(aField.mWidthCheckFonts[2].mMaxPixels, 90);

		// A new font replaces the old copy and the whole width-check list.
		aField.SetFont(&mFont, nullptr);
		// The old own copy and all three width-check copies are gone; the one new copy remains.
		EXPECT_EQ(FixedFont::mLiveCount, aLive + 1);
		EXPECT_TRUE(aField.mWidthCheckFonts.empty());

		aField.AddWidthCheckFont(&mFont, 10);
		aField.ClearWidthCheckFonts();
		EXPECT_EQ(FixedFont::mLiveCount, aLive + 1);
		aField.AddWidthCheckFont(&mFont, 10);
	}
	EXPECT_EQ(FixedFont::mLiveCount, aLive);
}

TEST_F(EditWidgetTest, SetTextSelectsAllAndTypingReplacesIt)
{
	mEdit->mUndoText = "undo";
	mEdit->mLastModifyPos = 2;
	mEdit->mLeftPos = 1;
	mEdit->SetText("abc", true);
	EXPECT_EQ(mEdit->mHilitePos, 0);
	EXPECT_EQ(mEdit->mCaretPos, 3);
	EXPECT_EQ(mEdit->mLeftPos, 0);
	// SetText leaves the stored undo text and typing position alone and does not call the
	// listener.
	EXPECT_EQ(mEdit->mUndoText, "undo");
	EXPECT_EQ(mEdit->mLastModifyPos, 2);
	EXPECT_TRUE(mListener.mCalls.empty());

	Type("x");
	EXPECT_EQ(mEdit->mText, "x");
	EXPECT_EQ(mEdit->mCaretPos, 1);
	EXPECT_EQ(mEdit->mHilitePos, -1);

	// Malformed bytes and characters the font cannot draw are kept as given.
	mEdit->SetText("a\x80~\x01", true);
	EXPECT_EQ(mEdit->mText, "a\x80~\x01");
}

TEST_F(EditWidgetTest, CaretScrollsIntoViewByOneCharacterOrByTen)
{
	const std::string kForty(40, 'a');
	// The caret at 40 sits 400 pixels in; the text area is 192 wide.
	mEdit->SetText(kForty, false);
	// In steps of ten, a start of 20 would still put the caret at 200, outside the 192 pixels; 30
	// puts it at 100.
	EXPECT_EQ(mEdit->mLeftPos, 30);
	EXPECT_EQ(mEdit->GetCaretXOffset(), 100);

	mEdit->mLeftPos = 0;
	mEdit->FocusCursor(false);
	// In single steps the view stops as soon as the caret fits: from 21 to 40 there are 19
	// characters, or 190 pixels.
	EXPECT_EQ(mEdit->mLeftPos, 21);
	EXPECT_EQ(mEdit->GetCaretXOffset(), 190);

	// Back to the left: a caret before the view scrolls it back as far as needed.
	mEdit->mCaretPos = 5;
	mEdit->FocusCursor(false);
	EXPECT_EQ(mEdit->mLeftPos, 5);
	mEdit->mCaretPos = 0;
	mEdit->mLeftPos = 25;
	mEdit->FocusCursor(true);
	EXPECT_EQ(mEdit->mLeftPos, 0);

	// Narrowing the field scrolls it.
	mEdit->mCaretPos = 10;
	mEdit->Resize(kFieldX, kFieldY, 58, kFieldHeight);
	// With 4 pixels off each side, 58 leaves 50 for the text. From 5 the caret would sit at 50,
	// just outside; from 6 it sits at 40.
	EXPECT_EQ(mEdit->mLeftPos, 6);
}

TEST_F(EditWidgetTest, HitTestingTakesTheMiddleOfEachCharacter)
{
	struct Case
	{
		int mLeftPos;
		int mX;
		int mResult;
	};
	// Character i has its middle at 9 + 10 i, counted from the first visible one, and a point must
	// be past it to count the character: 19 gives 1, 20 gives 2. Scrolled to 30, x 95 is past nine
	// middles and gives 39.
	const Case kCases[] = {
		{ 0, -50, 0 },
		{ 0, 9, 0 },
		{ 0, 10, 1 },
		{ 0, 18, 1 },
		{ 0, 19, 1 },
		{ 0, 20, 2 },
		{ 0, 500, 40 },
		// Left of the first visible character's middle gives the start of the whole text.
		{ 30, 5, 0 },
		{ 30, 10, 31 },
		{ 30, 95, 39 },
		{ 30, 100, 40 },
		{ 40, 100, 0 },
	};
	Put(std::string(40, 'a'), 0);
	for (const Case& aCase : kCases)
	{
		mEdit->mLeftPos = aCase.mLeftPos;
		EXPECT_EQ(mEdit->GetCharAt(aCase.mX, 0), aCase.mResult) << aCase.mLeftPos << " " << aCase.mX;
	}

	mEdit->mLeftPos = 30;
	mEdit->mCaretPos = 35;
	Click(2);
	EXPECT_EQ(mEdit->mCaretPos, 0);
	EXPECT_EQ(mEdit->mLeftPos, 0);
}

TEST_F(EditWidgetTest, MouseSelectsByDraggingAndWordsByDoubleClick)
{
	struct Case
	{
		const char* mName;
		int mClickCount;
		int mPressX;
		int mDragX;
		int mReleaseX;
		int mAnchor;
		int mCaret;
	};
	// "ab_c d": the character i covers x 4 + 10 i to 14 + 10 i; its middle counts at 9 + 10 i.
	const Case kCases[] = {
		{ "click", 1, 19, -1, 19, -1, 1 },
		{ "drag right", 1, 5, 35, 35, 0, 3 },
		{ "drag left", 1, 45, 15, 15, 4, 1 },
		{ "drag back to the press point", 1, 25, 25, 25, -1, 2 },
		{ "double click in the first word", 2, 19, -1, 19, 0, 4 },
		{ "double click on the space", 2, 45, -1, 45, 0, 4 },
		{ "double click at the end", 2, 100, -1, 100, -1, 6 },
		{ "the release point chooses the word", 2, 19, -1, 57, 5, 6 },
	};
	// Drag left presses at 45, past four middles, so the anchor is 4, and ends at 15, past one. A
	// double click picks its word on release: 57 gives position 5, so "d" is selected and not the
	// word pressed on. The underscore belongs to the word, hence 0 to 4.
	for (const Case& aCase : kCases)
	{
		Put("ab_c d", 0);
		const int aY = kFieldY + kFieldHeight / 2;
		WM().MouseDown(kFieldX + aCase.mPressX, aY, aCase.mClickCount);
		if (aCase.mDragX >= 0)
			WM().MouseMove(kFieldX + aCase.mDragX, aY);
		// The release passes a count of 1 even after a double click, so the field has to remember
		// the word selection from the press; the flag must be down again afterwards.
		WM().MouseUp(kFieldX + aCase.mReleaseX, aY, 1);
		EXPECT_EQ(mEdit->mHilitePos, aCase.mAnchor) << aCase.mName;
		EXPECT_EQ(mEdit->mCaretPos, aCase.mCaret) << aCase.mName;
		EXPECT_FALSE(mEdit->mHiliteWordOnRelease) << aCase.mName;
	}
}

TEST_F(EditWidgetTest, InsertingDropsWhatTheFontCannotDrawAndReplacesTheSelection)
{
	struct Case
	{
		const char* mName;
		int mCaret;
		int mHilite;
		const char* mInput;
		const char* mText;
		int mNewCaret;
		int mNewHilite;
	};
	// The input is filtered first, and the selection is replaced if something is left. The
	// malformed row keeps "a" and "b" and ends at 5 + 2; the multi-byte row adds 2 and 3 bytes to
	// 1 and ends at 6.
	const Case kCases[] = {
		{ "at the caret", 2, -1, "XY", "heXYllo", 4, -1 },
		{ "control characters", 5, -1, "\x01!\x1F\t\n", "hello!", 6, -1 },
		{ "zero-width character", 0, -1, "~x~", "xhello", 1, -1 },
		{ "malformed bytes", 5, -1, "\x80" "a\xC3\xFF" "b\xE2\x82", "helloab", 7, -1 },
		{ "multi-byte characters", 1, -1, "\xC3\xA9\xE2\x82\xAC", "h\xC3\xA9\xE2\x82\xAC" "ello", 6, -1 },
		{ "selection", 1, 4, "XY", "hXYo", 3, -1 },
		{ "selection made leftward", 4, 1, "XY", "hXYo", 3, -1 },
		{ "anchor at the caret is no selection", 2, 2, "X", "heXllo", 3, -1 },
		{ "nothing passes: the selection stays", 1, 4, "\x02~\x80", "hello", 1, 4 },
	};
	for (const Case& aCase : kCases)
	{
		Put("hello", aCase.mCaret);
		mEdit->mHilitePos = aCase.mHilite;
		mEdit->InsertTextAtCursor(aCase.mInput);
		EXPECT_EQ(mEdit->mText, aCase.mText) << aCase.mName;
		EXPECT_EQ(mEdit->mCaretPos, aCase.mNewCaret) << aCase.mName;
		EXPECT_EQ(mEdit->mHilitePos, aCase.mNewHilite) << aCase.mName;
	}

	// Without a font no width can be measured, so the field inserts nothing and the geometry calls
	// answer 0.
	EditWidget aBare(1, nullptr);
	aBare.InsertTextAtCursor("abc");
	EXPECT_EQ(aBare.mText, "") << "without a font nothing is inserted";
	EXPECT_EQ(aBare.GetCharAt(50, 0), 0);
	EXPECT_EQ(aBare.GetCaretXOffset(), 0);
}

TEST_F(EditWidgetTest, CharacterLimitKeepsTheFirstCharacters)
{
	struct Case
	{
		std::string mText;
		int mMaxChars;
		std::string mExpected;
	};
	std::string aFifteenAcute;
	for (int i = 0; i < 15; i++)
		aFifteenAcute += "\xC3\xA9";
	// The limit counts characters, not bytes: 12 two-byte letters keep 24 bytes. 0 empties the
	// text, while a negative value, -7 as well as -1, means no limit. In the last row counting
	// stops at 3, below 5, so the text stays whole.
	const Case kCases[] = {
		{ "abcdefghijklmno", 12, "abcdefghijkl" },
		{ aFifteenAcute, 12, aFifteenAcute.substr(0, 24) },
		{ "abcdefghijklmno", 0, "" },
		{ "abcdefghijklmno", -1, "abcdefghijklmno" },
		{ "abcdefghijklmno", -7, "abcdefghijklmno" },
		{ "abcdefghijkl", 12, "abcdefghijkl" },
		// Bytes after a malformed one are not counted.
		{ "abc\x80" "defghijkl", 5, "abc\x80" "defghijkl" },
	};
	for (const Case& aCase : kCases)
	{
		Put(aCase.mText, 0);
		mEdit->mMaxChars = aCase.mMaxChars;
		mEdit->EnforceMaxChars();
		EXPECT_EQ(mEdit->mText, aCase.mExpected) << aCase.mText << " " << aCase.mMaxChars;
	}
}

TEST_F(EditWidgetTest, PixelLimitMeasuresTheWidthCheckFontsInsteadOfTheOwnFont)
{
	struct Case
	{
		const char* mName;
		int mMaxPixels;
		std::vector<int> mCheckLimits;
		std::string mText;
		std::string mExpected;
	};
	const std::string kThirty(30, 'a');
	// At 10 pixels per character, 220 pixels keep 22 characters. With checks of 100 and 50 the
	// narrower decides and 5 remain. A limit of -1 in the list falls back to the field's, and a
	// field limit of 0 does not cut anything. Whole characters go, so 40 pixels drop both the euro
	// sign and the e-acute.
	const Case kCases[] = {
		{ "own font", 150, {}, kThirty, std::string(15, 'a') },
		{ "own font without a limit", -1, {}, kThirty, kThirty },
		{ "width-check limit alone", -1, { 220 }, kThirty, std::string(22, 'a') },
		{ "own font not measured beside a width-check font", 50, { 220 }, kThirty, std::string(22, 'a') },
		{ "width-check font takes the field's limit", 150, { -1 }, kThirty, std::string(15, 'a') },
		{ "both without a limit", 0, { -1 }, kThirty, kThirty },
		{ "every width-check font applies", -1, { 100, 50 }, kThirty, std::string(5, 'a') },
		{ "trailing multi-byte characters go whole", 40, {}, "aaaa\xE2\x82\xAC\xC3\xA9", "aaaa" },
		{ "one wide character becomes empty", 5, {}, "\xC3\xA9", "" },
	};
	for (const Case& aCase : kCases)
	{
		// Width-check fonts add up across calls, so those of the previous row have to go first.
		mEdit->ClearWidthCheckFonts();
		for (int aLimit : aCase.mCheckLimits)
			mEdit->AddWidthCheckFont(&mFont, aLimit);
		mEdit->mMaxPixels = aCase.mMaxPixels;
		Put(aCase.mText, 0);
		mEdit->EnforceMaxPixels();
		EXPECT_EQ(mEdit->mText, aCase.mExpected) << aCase.mName;
	}
}

TEST_F(EditWidgetTest, SeeThroughBackgroundRedrawsWhatLiesBehind)
{
	struct Case
	{
		int mAlpha;
		bool mBehindDirty;
	};
	const Case kCases[] = { { 255, false }, { 254, true }, { 0, true } };
	// A widget behind the field, covering it completely.
	TarvonTest::LogWidget* aBehind = MakeLog("Behind", kFieldX - 10, kFieldY - 10, 300, 60);
	WM().AddWidget(aBehind);
	WM().BringToBack(aBehind);
	for (const Case& aCase : kCases)
	{
		mEdit->mColors[Vorla::EDIT_COLOR_BACKGROUND].mAlpha = aCase.mAlpha;
		ClearDirty();
		mEdit->MarkDirty();
		EXPECT_TRUE(mEdit->mDirty) << aCase.mAlpha;
		EXPECT_EQ(aBehind->mDirty, aCase.mBehindDirty) << aCase.mAlpha;
	}
}

TEST_F(EditWidgetTest, DrawsTheCaretAsATwoPixelBarWithInvertedText)
{
	struct Probe
	{
		int mX;
		int mY;
		uint32_t mColor;
	};
	struct Case
	{
		const char* mName;
		int mCaret;
		int mHilite;
		bool mShowing;
		bool mFocused;
		// Row 10 crosses the character boxes and row 20 lies below them but inside the caret bar,
		// so the bar can be checked with and without text. It covers x 4 and 5; a selection of
		// both characters covers 4 to 23. In the hidden phase the bar's two pixels are left out of
		// the selection, which then starts at 6.
		std::vector<Probe> mProbes;
	};
	// "ab": the boxes of the characters fill x 5..12 and 15..22, rows 7..18; the caret bar rows
	// 7..22.
	const Case kCases[] = {
		{ "caret shown", 0, -1, true, true,
			{ { 3, 10, kWhite }, { 4, 10, kBlack }, { 5, 10, kWhite }, { 5, 20, kBlack }, { 6, 10, kBlack },
				{ 6, 20, kWhite }, { 4, 6, kWhite }, { 4, 23, kWhite } } },
		{ "caret hidden", 0, -1, false, true, { { 4, 10, kWhite }, { 5, 10, kBlack }, { 5, 20, kWhite } } },
		{ "selection", 0, 2, true, true,
			{ { 4, 10, kBlack }, { 5, 10, kWhite }, { 13, 10, kBlack }, { 22, 10, kWhite }, { 23, 20, kBlack },
				{ 24, 20, kWhite } } },
		{ "selection, caret end in the hidden phase", 0, 2, false, true,
			{ { 4, 20, kWhite }, { 5, 20, kWhite }, { 6, 20, kBlack }, { 23, 20, kBlack } } },
		{ "no focus: neither caret nor selection", 0, 2, true, false,
			{ { 4, 10, kWhite }, { 5, 10, kBlack }, { 13, 10, kWhite }, { 5, 20, kWhite } } },
	};
	for (const Case& aCase : kCases)
	{
		WM().SetFocus(aCase.mFocused ? mEdit : nullptr);
		Put("ab", aCase.mCaret);
		mEdit->mHilitePos = aCase.mHilite;
		// Set after SetFocus, which itself turns the caret on or off.
		mEdit->mShowingCaret = aCase.mShowing;
		Redraw();
		for (const Probe& aProbe : aCase.mProbes)
			EXPECT_EQ(FieldPixel(aProbe.mX, aProbe.mY), aProbe.mColor)
				<< aCase.mName << " at " << aProbe.mX << "," << aProbe.mY;
		// The outline on the field's edge, and nothing outside it.
		EXPECT_EQ(FieldPixel(0, 0), kBlack) << aCase.mName;
		EXPECT_EQ(FieldPixel(kFieldWidth - 1, kFieldHeight - 1), kBlack) << aCase.mName;
		EXPECT_EQ(FieldPixel(kFieldWidth, kFieldHeight), kBackground) << aCase.mName;
	}
}

TEST_F(EditWidgetTest, TextIsClippedToTheTextAreaAndDrawnFromTheScrollPosition)
{
	WM().SetFocus(nullptr);
	Put(std::string(25, 'a') + "b", 0);
	Redraw();
	// Character 19 starts at 4 + 190 = 194 and its box at 195, the last pixel of the text area.
	EXPECT_EQ(FieldPixel(195, 10), kBlack) << "the 20th character starts inside the text area";
	EXPECT_EQ(FieldPixel(196, 10), kWhite) << "and is cut 4 pixels before the right edge";
	ASSERT_FALSE(mFont.mDrawn->empty());
	// The font gets the whole text; the clipping cuts it, not the field.
	EXPECT_EQ(mFont.mDrawn->back(), "4,19 " + mEdit->mText);

	mEdit->mLeftPos = 25;
	Redraw();
	EXPECT_EQ(mFont.mDrawn->back(), "4,19 b");
	EXPECT_EQ(FieldPixel(5, 10), kBlack);
	EXPECT_EQ(FieldPixel(15, 10), kWhite);
}

TEST_F(EditWidgetTest, FocusStartsTextInputAndBlinkingAndLosingItHidesTheCaret)
{
	WM().SetFocus(nullptr);
	EXPECT_FALSE(SDL_IsTextInputActive());
	EXPECT_FALSE(mEdit->mShowingCaret);

	struct Case
	{
		int mDelay;
		// One more than the delay, because the counter has to go beyond it before the caret flips.
		int mUpdatesPerPhase;
	};
	const Case kCases[] = { { 40, 41 }, { 14, 15 } };
	for (const Case& aCase : kCases)
	{
		mEdit->mBlinkDelay = aCase.mDelay;
		// Left over on purpose: unless the focus restarts the count, the first phase would end 5
		// updates early.
		mEdit->mBlinkCounter = 5;
		WM().SetFocus(mEdit);
		EXPECT_TRUE(SDL_IsTextInputActive());
		EXPECT_TRUE(mEdit->mShowingCaret);
		for (int i = 1; i < aCase.mUpdatesPerPhase; i++)
			WM().UpdateFrame();
		EXPECT_TRUE(mEdit->mShowingCaret) << aCase.mDelay;
		ClearDirty();
		WM().UpdateFrame();
		EXPECT_FALSE(mEdit->mShowingCaret) << aCase.mDelay;
		EXPECT_TRUE(mEdit->mDirty) << aCase.mDelay;
		for (int i = 0; i < aCase.mUpdatesPerPhase; i++)
			WM().UpdateFrame();
		EXPECT_TRUE(mEdit->mShowingCaret) << aCase.mDelay;

		// Without the focus nothing counts.
		Put("hello", 5);
		mEdit->mHilitePos = 1;
		WM().SetFocus(nullptr);
		EXPECT_FALSE(SDL_IsTextInputActive());
		EXPECT_FALSE(mEdit->mShowingCaret);
		const int aCounter = mEdit->mBlinkCounter;
		for (int i = 0; i < 100; i++)
			WM().UpdateFrame();
		EXPECT_EQ(mEdit->mBlinkCounter, aCounter);
		EXPECT_FALSE(mEdit->mShowingCaret);
		EXPECT_EQ(mEdit->mHilitePos, 1) << "the selection stays for when the focus returns";
	}
}

TEST_F(EditWidgetTest, PressOnTheFocusedFieldRestartsTextInput)
{
	Put("hello", 5);
	EXPECT_TRUE(mEdit->mHasFocus);
	// Stops text input while the field keeps the focus; the press must start it again.
	SDL_StopTextInput();
	Click(30);
	EXPECT_TRUE(mEdit->mHadFocusAtPress);
	EXPECT_TRUE(SDL_IsTextInputActive());

	// A press that focuses the field finds it unfocused.
	WM().SetFocus(nullptr);
	Click(30);
	// The flag holds the state from before the press, which itself gives the focus.
	EXPECT_FALSE(mEdit->mHadFocusAtPress);
	EXPECT_TRUE(mEdit->mHasFocus);
	EXPECT_TRUE(SDL_IsTextInputActive());
}

TEST_F(EditWidgetTest, PointerShowsTheTextCursorOverTheField)
{
	WM().MouseMove(kFieldX + 10, kFieldY + 10);
	EXPECT_EQ(App().GetCursor(), Vorla::CURSOR_TEXT);
	WM().MouseMove(10, 10);
	EXPECT_EQ(App().GetCursor(), Vorla::CURSOR_POINTER);
}

} // namespace
