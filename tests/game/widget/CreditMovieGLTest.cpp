// The whole credits movie as the program plays it: the real VoveApp on the stand-in set, the
// credits screen drawn once so that the movie starts, then the main loop's updates 10 ms apart on
// the manual clock through the three parts to the final credits. Nothing is drawn after the
// first frame: the clock sync and the phase changes are what is checked, and drawing each update
// would cost minutes on a software renderer.
#include "game/widget/CreditScreen.h"

#include "effects/TarvParticle.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/widget/TitleScreen.h"
#include "tests/game/LevelGLTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

class CreditMovieGLTest : public LevelGLTest
{
protected:
	~CreditMovieGLTest() override
	{
		mApp.reset();
		TarvParticleFreeDefinitions();
	}
};

TEST_F(CreditMovieGLTest, TheMovieFollowsTheClockThroughItsPartsToTheFinalCredits)
{
	LevelApp& anApp = StartApp();
	// What the loading thread would read; the title screen goes first so that it never starts it.
	TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
	anApp.mLoadingCompletionNoticed = true;
	TitleScreen* aTitle = anApp.titleScreen;
	anApp.mWidgetManager->RemoveWidget(aTitle);
	anApp.titleScreen = nullptr;
	delete aTitle;

	anApp.ShowCreditScreen();
	CreditScreen* aScreen = anApp.creditScreen;
	ASSERT_NE(aScreen, nullptr);
	anApp.mWidgetManager->MarkAllDirty();
	anApp.mWidgetManager->DrawScreen();
	ASSERT_EQ(aScreen->drawCount, 1);

	// The song time of the update on which each phase began, and of the buttons' showing.
	int aPhaseStartMs[4] = {0, -1, -1, -1};
	int aButtonsMs = -1;
	CreditsPhase aPhase = CREDITS_PHASE_MAIN;
	for (int i = 0; i < 16200 && aButtonsMs < 0; i++)
	{
		mClock.Advance(10);
		anApp.UpdateFrames();
		ASSERT_EQ(anApp.creditScreen, aScreen);
		const int aSongMs = int(aScreen->movieTimer.GetDuration());
		if (aScreen->phase != aPhase)
		{
			ASSERT_EQ(aScreen->phase, aPhase + 1) << "at " << aSongMs << " ms";
			aPhase = aScreen->phase;
			aPhaseStartMs[aPhase] = aSongMs;
		}
		if (aScreen->replayButton->mVisible)
			aButtonsMs = aSongMs;
	}
	EXPECT_NE(aScreen->Movie(), nullptr);
	EXPECT_NEAR(aPhaseStartMs[CREDITS_PHASE_MAIN2], CREDITS_MAIN2_START_MS, 10);
	EXPECT_NEAR(aPhaseStartMs[CREDITS_PHASE_MAIN3], CREDITS_MAIN3_START_MS, 10);
	EXPECT_NEAR(aPhaseStartMs[CREDITS_PHASE_END], CREDITS_END_START_MS, 10);
	EXPECT_EQ(aButtonsMs - aPhaseStartMs[CREDITS_PHASE_END], 500);
	EXPECT_EQ(aScreen->finalScrollCount, 50);
	EXPECT_TRUE(aScreen->mainMenuButton->mVisible);
	EXPECT_FALSE(mLogs.Contains("Movie playing too")) << "the clock and the movie kept in step";
}

} // namespace
} // namespace TarvonTest
