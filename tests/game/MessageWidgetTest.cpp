// The board's advice text as far as it exists: a message is cut to what the label holds (127
// bytes of whole UTF-8 characters, five lines), takes its look's display time, and the board
// shows a numbered advice once per level while an unnumbered one always shows.
#include "game/MessageWidget.h"

#include "game/Board.h"
#include "game/VoveApp.h"
#include "tests/support/AppTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TarvonTest
{
namespace
{

TEST(MessageWidgetTest, ALabelKeepsWholeCharactersAndAtMostFiveLines)
{
	// Two bytes, so the 127-byte limit can fall inside it: after 125 letters it ends at byte 127
	// and stays, after 126 it would end at 128 and is dropped whole, leaving 126.
	const std::string kEAcute = "\xC3\xA9";
	const struct
	{
		const char* mName;
		std::string mText;
		// Bytes kept, not characters. Six lines keep 9, five letters and four newlines, as the cut
		// falls before the fifth newline; bad UTF-8 cuts at its first byte.
		size_t mLength;
	} kCases[] = {
		{ "short", "Hello", 5 },
		{ "127 bytes", std::string(127, 'a'), 127 },
		{ "128 bytes", std::string(128, 'a'), 127 },
		{ "200 bytes", std::string(200, 'a'), 127 },
		{ "a two-byte character ending at byte 127", std::string(125, 'a') + kEAcute, 127 },
		{ "a two-byte character ending past byte 127", std::string(126, 'a') + kEAcute, 126 },
		{ "five lines", "a\nb\nc\nd\ne", 9 },
		{ "six lines", "a\nb\nc\nd\ne\nf", 9 },
		{ "seven lines", "a\nb\nc\nd\ne\nf\ng", 9 },
		{ "a malformed byte", "ab\xFF" "cd", 2 },
		{ "a cut-off sequence", "ab\xC3", 2 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(MessageWidget::CutLength(aCase.mText), aCase.mLength);
		// A new widget for each row, so no earlier label can affect the result.
		MessageWidget aWidget(nullptr);
		aWidget.SetLabel(aCase.mText, MESSAGE_STYLE_HINT_FAST);
		EXPECT_EQ(std::string(aWidget.label), aCase.mText.substr(0, aCase.mLength));
	}
}

TEST(MessageWidgetTest, EachLookStartsItsDisplayTime)
{
	const struct
	{
		MessageStyle mStyle;
		int mDisplayTime;
	} kCases[] = {
		{ MESSAGE_STYLE_TUTORIAL_LEVEL1, 10000 },
		{ MESSAGE_STYLE_HINT_LONG, 1500 },
		{ MESSAGE_STYLE_STAGE_TEXT, 250 },
		{ MESSAGE_STYLE_SLOT_MACHINE, 750 },
		{ MESSAGE_STYLE_HINT_TALL_SHORT, 250 },
		// The "off" look keeps the time already running.
		{ MESSAGE_STYLE_OFF, 250 },
	};
	// One widget serves all rows, so their order matters: the "off" row expects the 250 left by
	// the row before it and must stay behind a row with that time.
	MessageWidget aWidget(nullptr);
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mStyle);
		aWidget.SetLabel("Text", aCase.mStyle);
		EXPECT_EQ(aWidget.style, aCase.mStyle);
		EXPECT_EQ(aWidget.displayTime, aCase.mDisplayTime);
		EXPECT_EQ(aWidget.duration, aCase.mDisplayTime);
		// None of these looks starts letter animations, so each label replaces the last at once
		// instead of queueing.
		EXPECT_EQ(aWidget.reanimType, ReanimationType::None);
	}
}

class BoardAdviceTest : public AppTest
{
protected:
	BoardAdviceTest()
	{
		mApp = std::make_unique<VoveApp>();
		mBoard = std::make_unique<Board>(mApp.get());
	}
	~BoardAdviceTest() override
	{
		// The app's pointer is cleared before the board is freed, and the board goes before the
		// app it was built on.
		mApp->board = nullptr;
		mBoard.reset();
		mApp.reset();
	}

	std::unique_ptr<VoveApp> mApp;
	std::unique_ptr<Board> mBoard;
};

TEST_F(BoardAdviceTest, ANumberedAdviceShowsOncePerLevel)
{
	ASSERT_NE(mBoard->advice, nullptr);
	mBoard->DisplayAdvice("first", MESSAGE_STYLE_HINT_FAST, ADVICE_HUGE_WAVE);
	EXPECT_STREQ(mBoard->advice->label, "first");
	EXPECT_EQ(mBoard->helpIndex, ADVICE_HUGE_WAVE);
	EXPECT_TRUE(mBoard->helpDisplayed[ADVICE_HUGE_WAVE]);

	// Text and look both differ from the first call, so a repeat that got through would show in
	// either check.
	mBoard->DisplayAdvice("again", MESSAGE_STYLE_HINT_LONG, ADVICE_HUGE_WAVE);
	EXPECT_STREQ(mBoard->advice->label, "first");
	EXPECT_EQ(mBoard->advice->style, MESSAGE_STYLE_HINT_FAST);

	// Two texts in a row show that ADVICE_NONE is not held back after its first use; helpIndex
	// also leaves ADVICE_HUGE_WAVE.
	for (const char* aText : { "one", "two" })
	{
		mBoard->DisplayAdvice(aText, MESSAGE_STYLE_HINT_TALL_SHORT, ADVICE_NONE);
		EXPECT_STREQ(mBoard->advice->label, aText);
		EXPECT_EQ(mBoard->helpIndex, ADVICE_NONE);
	}
}

} // namespace
} // namespace TarvonTest
