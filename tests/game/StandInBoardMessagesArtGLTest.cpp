// The board's messages on the drawn stand-in set, as a player reads them: the big crowd's red
// letters, drawn straight on the lawn, read against it and stay over the boss, which stands
// lower in the board's order than the interface, and read over every kind of stage in their dark
// rim; and the match-three mode's messages, shown in the short band at the foot of the screen,
// fit its one line. With TARVON_WRITE_ART_REVIEW set, the crowd's message over the boss and over
// each stage is written as a review picture.
#include "game/Board.h"

#include "effects/TarvStringFile.h"
#include "framework/Font.h"
#include "framework/WidgetManager.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/TextContrastTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{
class StandInBoardMessagesArtGLTest : public LevelGLTest
{
protected:
	StandInBoardMessagesArtGLTest() { UseStandInArtSet(mResDir); }

	std::vector<uint32_t> Screen() { return ReadPresentedScreen(mApp->mWidgetManager); }
};

TEST_F(StandInBoardMessagesArtGLTest, TheBigCrowdsRedLettersReadOnTheLawnAndStayOverTheBoss)
{
	// A level of the whole lawn, where the flag waves come.
	FastStartLevel(4);
	EndIntro();
	Board& aBoard = *mApp->board;
	Ririra::PreloadRiriraResources(BOSS);
	ASSERT_NE(aBoard.AddRiriraInRow(BOSS, 0, -1), nullptr);
	RunUpdates(1200);

	aBoard.ClearAdviceImmediately();
	aBoard.DisplayAdvice("[ADVICE_HUGE_WAVE]", MESSAGE_STYLE_HUGE_WAVE, ADVICE_HUGE_WAVE);
	MessageWidget& aMessage = *aBoard.advice;
	ASSERT_EQ(aMessage.style, MESSAGE_STYLE_HUGE_WAVE);
	// The letters have closed in and hold, the game paused so that nothing else moves.
	RunUpdates(uint32_t(aMessage.slideOffTime) / 2);
	ASSERT_GT(aMessage.displayTime, aMessage.slideOffTime);
	aBoard.paused = true;
	const std::vector<uint32_t> aWith = Screen();
	WriteReviewPicture("big-crowd-over-the-boss");
	const int aDisplayTime = aMessage.displayTime;
	aMessage.displayTime = 0;
	const std::vector<uint32_t> aWithout = Screen();
	aMessage.displayTime = aDisplayTime;

	// The letters stand on the message line (y 330), centred on the screen's middle; the line's
	// last letters are drawn too, the boss's arm under them.
	Vorla::_Font* aFont = Vorla::FONT_HOUSEOFTERROR28;
	ASSERT_NE(aFont, nullptr);
	const int aWidth = aFont->StringWidth(aMessage.label);
	int aLeft = 800;
	int aRight = 0;
	for (int y = 330 - aFont->GetAscent(); y < 330 + aFont->GetHeight() - aFont->GetAscent(); y++)
		for (int x = 0; x < 800; x++)
			if (Differs(aWith[size_t(y) * 800 + size_t(x)], aWithout[size_t(y) * 800 + size_t(x)]))
			{
				aLeft = std::min(aLeft, x);
				aRight = std::max(aRight, x);
			}
	EXPECT_LE(aLeft, 400 - aWidth / 2 + 8) << aMessage.label;
	EXPECT_GE(aRight, 400 + aWidth / 2 - 8) << aMessage.label;
	EXPECT_GE(TextContrast(aWith, aWithout, 0, 330 - aFont->GetAscent(), 800, aFont->GetHeight()),
		NeededContrast(aFont->GetHeight()))
		<< aMessage.label;
	aBoard.paused = false;
}

// The big crowd's warning over each kind of stage: its pure red letters read in their dark rim
// over the day and night lawns, the pool, the fog and the roof.
struct Stage
{
	const char* mName;
	int mLevel;
};

void PrintTo(const Stage& theStage, std::ostream* theOut)
{
	*theOut << theStage.mName << " (level " << theStage.mLevel << ")";
}

class StandInBigCrowdGLTest : public StandInBoardMessagesArtGLTest, public testing::WithParamInterface<Stage>
{
};

TEST_P(StandInBigCrowdGLTest, TheBigCrowdsRedLettersRead)
{
	FastStartLevel(GetParam().mLevel);
	EndIntro();
	Board& aBoard = *mApp->board;
	RunUpdates(300);
	aBoard.ClearAdviceImmediately();
	aBoard.DisplayAdvice("[ADVICE_HUGE_WAVE]", MESSAGE_STYLE_HUGE_WAVE, ADVICE_HUGE_WAVE);
	MessageWidget& aMessage = *aBoard.advice;
	// The letters have closed in and hold, the game paused so that nothing else moves.
	RunUpdates(uint32_t(aMessage.slideOffTime) / 2);
	ASSERT_GT(aMessage.displayTime, aMessage.slideOffTime);
	aBoard.paused = true;
	const std::vector<uint32_t> aWith = Screen();
	WriteReviewPicture(std::string("big-crowd-") + GetParam().mName);
	const int aDisplayTime = aMessage.displayTime;
	aMessage.displayTime = 0;
	const std::vector<uint32_t> aWithout = Screen();
	aMessage.displayTime = aDisplayTime;
	aBoard.paused = false;

	// The letters stand on the message line (y 330) across the screen's middle.
	Vorla::_Font* aFont = Vorla::FONT_HOUSEOFTERROR28;
	ASSERT_NE(aFont, nullptr);
	const uint32_t kRed = 0xFFFF0000u;
	int aChanged = 0;
	EXPECT_GE(TextContrast(aWith, aWithout, 0, 330 - aFont->GetAscent() - 4, 800, aFont->GetHeight() + 8, &aChanged,
				  &kRed),
		NeededContrast(aFont->GetHeight()))
		<< aMessage.label;
	EXPECT_GT(aChanged, aFont->StringWidth(aMessage.label)) << aMessage.label;
}

INSTANTIATE_TEST_SUITE_P(Stages, StandInBigCrowdGLTest,
	testing::Values(Stage { "day", 4 }, Stage { "night", 14 }, Stage { "pool", 24 }, Stage { "fog", 34 },
		Stage { "roof", 44 }),
	[](const testing::TestParamInfo<Stage>& theInfo) { return std::string(theInfo.param.mName); });

TEST_F(StandInBoardMessagesArtGLTest, TheMatchThreeMessagesFitTheirBandsOneLine)
{
	FastStartLevel(1);
	Vorla::_Font* aFont = Vorla::FONT_HOUSEOFTERROR28;
	ASSERT_NE(aFont, nullptr);
	// The mode shows its messages in the fast hint's band (MESSAGE_STYLE_HINT_FAST), 55 pixels
	// high: room for one line of the message font.
	constexpr int kBandHeight = 55;
	for (const char* aKey : { "[ADVICE_DADERODER_DRAG_TO_MATCH_3]", "[ADVICE_DADERODER_TWIST_TO_MATCH_3]",
			 "[ADVICE_DADERODER_MATCH_3]", "[ADVICE_DADERODER_ALMOST_THERE]", "[ADVICE_DADERODER_SAVE_SUN]",
			 "[ADVICE_DADERODER_NO_MOVES]", "[ADVICE_DADERODER_USE_CRATER_1]", "[ADVICE_DADERODER_USE_CRATER_2]" })
	{
		// The game fills in the matches to make: 75 at most.
		const std::string aLabel = TarvReplaceNumberString(TarvStringTranslate(aKey), "{SCORE}", 75);
		SCOPED_TRACE(std::string(aKey) + ": \"" + aLabel + "\"");
		EXPECT_LE(aFont->StringWidth(aLabel), 800);
		EXPECT_LE(TarvDrawStringWrappedHelper(nullptr, aLabel, Vorla::TRect<int>(0, 0, 800, kBandHeight), aFont,
					  Vorla::Color::White, DrawStringJustification::CenterVerticalMiddle, false),
			kBandHeight);
	}
	RunUpdates(2);
	mApp->Shutdown();
}

} // namespace
} // namespace TarvonTest
