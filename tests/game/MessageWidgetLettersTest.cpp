// Tests of the advice text on a board: the display times of the looks and their countdown, the
// animated letters of the huge-wave look (layout, rates, leaving), the message that waits behind
// them, clearing, and what each look draws (band, colours, stage text, the outline pass).
#include "tests/game/ActorTestKit.h"

#include "effects/Reanimator.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "game/Board.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "tests/game/DialogHubFixture.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace TarvonTest
{
namespace
{

class MessageWidgetLettersTest : public ActorTest
{
protected:
	MessageWidgetLettersTest()
	{
		WriteReanimTracks("TextFadeOn", { "anim_enter", "anim_leave", "text" });
		Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		mWidget = aBoard.advice;
	}

	Reanimation* Letter(int theIndex) { return A().ReanimationTryToGet(mWidget->textReanimID[theIndex]); }

	StandInResourceVariables mResources;
	MessageWidget* mWidget = nullptr;
};

TEST_F(MessageWidgetLettersTest, EveryLookCountsDownItsTime)
{
	const int kDurations[NUM_MESSAGE_STYLES] = { -1, 500, 10000, 500, 500, 10000, 1500, 500, 10000, 500, 500, 1500,
		1500, 500, 250, 750, 750, 1500, 250 };
	for (int aStyle = 1; aStyle < NUM_MESSAGE_STYLES; aStyle++)
	{
		SCOPED_TRACE(aStyle);
		EXPECT_EQ(MessageWidget::GetDuration(static_cast<MessageStyle>(aStyle)), kDurations[aStyle]);
		// Nothing shown: the message never waits behind the letters of the one before.
		mWidget->displayTime = 0;
		mWidget->SetLabel("Text", static_cast<MessageStyle>(aStyle));
		EXPECT_EQ(mWidget->displayTime, kDurations[aStyle]);
		mWidget->Update();
		mWidget->Update();
		EXPECT_EQ(mWidget->displayTime, kDurations[aStyle] == 10000 ? 10000 : kDurations[aStyle] - 2);
	}
	// The "off" look keeps the time running, and a message that runs out turns the look off.
	mWidget->displayTime = 0;
	mWidget->SetLabel("Short", MESSAGE_STYLE_HINT_FAST);
	mWidget->displayTime = 2;
	mWidget->SetLabel("Kept", MESSAGE_STYLE_OFF);
	EXPECT_EQ(mWidget->displayTime, 2);
	mWidget->SetLabel("Again", MESSAGE_STYLE_HINT_FAST);
	mWidget->displayTime = 1;
	mWidget->Update();
	EXPECT_EQ(mWidget->displayTime, 0);
	EXPECT_EQ(mWidget->style, MESSAGE_STYLE_OFF);
	// A paused board holds the time.
	mWidget->SetLabel("Paused", MESSAGE_STYLE_HINT_FAST);
	mBoard->paused = true;
	mWidget->Update();
	EXPECT_EQ(mWidget->displayTime, 500);
	// A plain message is replaced at once, and cleared at once.
	mBoard->paused = false;
	mWidget->SetLabel("Second", MESSAGE_STYLE_HINT_LONG);
	EXPECT_STREQ(mWidget->label, "Second");
	mWidget->ClearLabel();
	EXPECT_EQ(mWidget->displayTime, 0);
}

TEST_F(MessageWidgetLettersTest, HugeWaveLettersAreLaidOutFromTheCentre)
{
	mWidget->SetLabel("AB\nC", MESSAGE_STYLE_HUGE_WAVE);
	EXPECT_EQ(mWidget->reanimType, ReanimationType::TextFadeOn);
	EXPECT_EQ(mWidget->displayTime, 750);
	EXPECT_EQ(mWidget->duration, 750);
	EXPECT_EQ(mWidget->slideOffTime, 104);
	ASSERT_EQ(mWidget->reanimCount, 4);
	const float kX[4] = { -10.0f, 0.0f, 10.0f, -5.0f };
	const int aSpacing = Vorla::FONT_HOUSEOFTERROR28->GetLineSpacing();
	const float kY[4] = { 0.0f, 0.0f, 0.0f, static_cast<float>(aSpacing) };
	for (int i = 0; i < 4; i++)
	{
		SCOPED_TRACE(i);
		Reanimation* aLetter = Letter(i);
		ASSERT_NE(aLetter, nullptr);
		EXPECT_EQ(mWidget->textReanimCharIndex[i], i);
		EXPECT_EQ(aLetter->overlayMatrix.m02, kX[i]);
		EXPECT_EQ(aLetter->overlayMatrix.m12, kY[i]);
		EXPECT_EQ(aLetter->loopType, ReanimLoopType::OnceAndHold);
		EXPECT_TRUE(aLetter->isAttachment);
	}

	mWidget->Update();
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(Letter(i)->animRate, 60.0f) << i;
	// At the slide-off time the letters start to leave, the later ones after the earlier.
	mWidget->displayTime = mWidget->slideOffTime + 1;
	mWidget->Update();
	EXPECT_EQ(mWidget->displayTime, 104);
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(Letter(i)->animRate, 0.0f) << i;
	mWidget->Update();
	for (int i = 0; i < 4; i++)
		EXPECT_FLOAT_EQ(Letter(i)->animRate, 40.0f) << i;
}

TEST_F(MessageWidgetLettersTest, AMessageWaitsBehindTheLetters)
{
	mWidget->SetLabel("WAVE", MESSAGE_STYLE_HUGE_WAVE);
	const uint32_t aFirstLetter = mWidget->textReanimID[0];
	mWidget->SetLabel("Next", MESSAGE_STYLE_HINT_FAST);
	EXPECT_STREQ(mWidget->label, "WAVE");
	EXPECT_STREQ(mWidget->queuedLabel, "Next");
	EXPECT_EQ(mWidget->queuedStyle, MESSAGE_STYLE_HINT_FAST);
	EXPECT_EQ(mWidget->displayTime, 104 + 101);
	// A later message replaces the waiting one.
	mWidget->SetLabel("Later", MESSAGE_STYLE_HINT_STAY);
	EXPECT_STREQ(mWidget->queuedLabel, "Later");
	EXPECT_EQ(mWidget->displayTime, 205);
	for (int i = 0; i < 205; i++)
		mWidget->Update();
	EXPECT_STREQ(mWidget->label, "Later");
	EXPECT_EQ(mWidget->style, MESSAGE_STYLE_HINT_STAY);
	EXPECT_EQ(mWidget->displayTime, 10000);
	EXPECT_EQ(mWidget->queuedStyle, MESSAGE_STYLE_OFF);
	EXPECT_EQ(mWidget->reanimType, ReanimationType::None);
	EXPECT_EQ(mWidget->textReanimID[0], 0u);
	EXPECT_EQ(A().ReanimationTryToGet(aFirstLetter) == nullptr || A().ReanimationGet(aFirstLetter)->dead, true);
}

TEST_F(MessageWidgetLettersTest, ClearingLetsTheLettersLeave)
{
	mWidget->SetLabel("WAVE", MESSAGE_STYLE_HUGE_WAVE);
	mWidget->ClearLabel();
	EXPECT_EQ(mWidget->displayTime, 205);
	mWidget->displayTime = 150;
	mWidget->ClearLabel();
	EXPECT_EQ(mWidget->displayTime, 150);
	Reanimation* aLetter = Letter(0);
	ASSERT_NE(aLetter, nullptr);
	mWidget->ClearReanim();
	EXPECT_TRUE(aLetter->dead);
	EXPECT_EQ(mWidget->textReanimID[0], 0u);
	EXPECT_EQ(mWidget->reanimCount, 0);
}

TEST_F(MessageWidgetLettersTest, BandLooksDrawADarkBandAndPaleText)
{
	Recorder<Vorla::Image> aCanvas(800, 600);
	Vorla::Graphics aGraphics(&aCanvas);
	mWidget->SetLabel("Plant", MESSAGE_STYLE_TUTORIAL_LEVEL1);
	mBoard->mainCounter = 0;
	mWidget->Draw(&aGraphics);
	const std::vector<DrawCall> aFills = aCanvas.Calls("FillRect");
	ASSERT_GE(aFills.size(), 2u);
	EXPECT_EQ(aFills[0].mRect, Vorla::TRect<int>(0, 400, 800, 110));
	EXPECT_EQ(aFills[0].mColor, Vorla::Color(0, 0, 0, 128));
	// The letters' boxes of the fixed font, in the text colour pulsing from 192.
	EXPECT_EQ(aFills[1].mColor, Vorla::Color(253, 245, 173, 192));
	EXPECT_GT(aFills[1].mRect.mY, 400);
	EXPECT_LT(aFills[1].mRect.mY + aFills[1].mRect.mHeight, 510);

	// Nothing once the time is up.
	aCanvas.mCalls.clear();
	mWidget->displayTime = 0;
	mWidget->Draw(&aGraphics);
	EXPECT_TRUE(aCanvas.mCalls.empty());
}

TEST_F(MessageWidgetLettersTest, StageTextFadesAndGetsItsOutline)
{
	Recorder<Vorla::Image> aCanvas(800, 600);
	Vorla::Graphics aGraphics(&aCanvas);
	FixedFont aBold;
	FixedFont anOutline;
	ScopedSwap<Vorla::_Font*> aBoldFont(Vorla::FONT_CONTINUUMBOLD14, &aBold);
	ScopedSwap<Vorla::_Font*> anOutlineFont(Vorla::FONT_CONTINUUMBOLD14OUTLINE, &anOutline);

	mWidget->SetLabel("Stage", MESSAGE_STYLE_STAGE_TEXT);
	mWidget->displayTime = 10;
	mWidget->Draw(&aGraphics);
	std::vector<DrawCall> aFills = aCanvas.Calls("FillRect");
	ASSERT_FALSE(aFills.empty());
	EXPECT_EQ(aFills[0].mColor, Vorla::Color(255, 255, 255, 150));
	EXPECT_TRUE(anOutline.mDrawn->empty());

	// Both names on one font: the outline goes first, in black with the text's alpha.
	Vorla::FONT_CONTINUUMBOLD14 = Vorla::FONT_HOUSEOFTERROR28;
	aCanvas.mCalls.clear();
	mWidget->displayTime = 100;
	mWidget->Draw(&aGraphics);
	ASSERT_EQ(anOutline.mDrawn->size(), 1u);
	aFills = aCanvas.Calls("FillRect");
	ASSERT_FALSE(aFills.empty());
	EXPECT_EQ(aFills[0].mColor, Vorla::Color(0, 0, 0, 255));
	EXPECT_EQ(aFills.back().mColor, Vorla::Color(255, 255, 255, 255));
}

} // namespace
} // namespace TarvonTest
