// The main loop on the manual clock: fixed 10 ms updates, the 200 ms catch-up cap, the forced
// draw once loading is noticed, sleeping, the loading throttle, the backlog operations and the
// update step itself.
#include "tests/support/AppTestKit.h"

#include "framework/MTRand.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

class VorlaAppBaseLoopTest : public AppTest
{
protected:
	// The updates and draws so far as a string: U for an update, D for a draw decision.
	std::string Sequence()
	{
		// Log entries other than these two are skipped, so hooks logged in between do not disturb
		// a comparison of the order.
		std::string aSequence;
		for (const std::string& anEntry : App().mLog)
		{
			if (anEntry == "Update")
				aSequence += 'U';
			else if (anEntry == "Draw")
				aSequence += 'D';
		}
		return aSequence;
	}
};

// Counts its updates in the caller's integer and can report its own destruction. Both pointers
// refer to variables of the test, which must outlive the widget.
struct CountingWidget : Vorla::Widget
{
	int* mUpdates;
	// Null means that nobody asks about the deletion. The flag lies outside the widget because it
	// is read after the widget is gone.
	bool* mDeleted = nullptr;
	explicit CountingWidget(int* theUpdates, bool* theDeleted = nullptr) : mUpdates(theUpdates), mDeleted(theDeleted) {}
	~CountingWidget() override
	{
		if (mDeleted != nullptr)
			*mDeleted = true;
	}
	void Update() override
	{
		Widget::Update();
		(*mUpdates)++;
	}
};

TEST_F(VorlaAppBaseLoopTest, ThirtyFiveMillisecondsGiveThreeUpdatesInThreeCycles)
{
	TestApp& anApp = App();
	anApp.ClearUpdateBacklog();
	mClock.Advance(35);
	for (uint32_t i = 1; i <= 3; i++)
	{
		EXPECT_TRUE(anApp.UpdateApp());
		EXPECT_EQ(anApp.mUpdateCount, i);
	}
	// The 5 ms left over from 35 are less than one 10 ms update, so this step adds no U and the
	// remainder stays in the accumulator.
	EXPECT_TRUE(anApp.UpdateAppStep(nullptr));
	EXPECT_DOUBLE_EQ(anApp.mUpdateTimeAcc, 5.0);
	EXPECT_EQ(Sequence(), "UUU");

	// The next cycle draws what the updates changed, the one after sleeps the remaining 5 ms.
	for (int i = 0; i < 2; i++)
		anApp.UpdateAppStep(nullptr);
	EXPECT_EQ(Sequence(), "UUUD");
	EXPECT_EQ(mClock.SleptMilliseconds(), 0u);
	for (int i = 0; i < 2; i++)
		anApp.UpdateAppStep(nullptr);
	// With 5 ms already accumulated, the sleep covers just the other 5 ms until the next update is
	// due.
	EXPECT_EQ(mClock.SleptMilliseconds(), 5u);
	EXPECT_EQ(anApp.mSleepCount, 1u);
	EXPECT_EQ(anApp.mUpdateCount, 3u);
}

struct StallCase
{
	// Becomes the suffix of the test's name, so it must be unique among the cases and hold nothing
	// but letters, digits or underscores.
	const char* mName;
	bool mLoadingNoticed;
	const char* mSequence;
};

class VorlaAppBaseStallTest : public VorlaAppBaseLoopTest, public ::testing::WithParamInterface<StallCase>
{
};

// Of the 1000 ms stall 200 are kept, which makes 20 updates. With loading noticed, a draw is
// forced after every nine updates: 9 U, D, 9 U, D, then the last 2 U and the ordinary draw. While
// loading still runs nothing is forced, and the one draw follows all 20.
TEST_P(VorlaAppBaseStallTest, AStallCatchesUpTwentyUpdates)
{
	TestApp& anApp = App();
	anApp.mLoadingThreadStarted = true;
	if (GetParam().mLoadingNoticed)
	{
		// Both flags are set so that the handshake counts as done before the first update.
		anApp.mLoadingThreadCompleted = true;
		anApp.mLoadingCompletionNoticed = true;
	}
	else
		anApp.mLoadingThreadRunning = true;

	anApp.ClearUpdateBacklog();
	mClock.Advance(1000);
	anApp.UpdateFTimeAcc();
	EXPECT_DOUBLE_EQ(anApp.mUpdateTimeAcc, 200.0);

	// The assertion also ends the loop if an update is refused, since the count might then stay
	// below 20 for ever.
	while (anApp.mUpdateCount < 20)
		ASSERT_TRUE(anApp.UpdateApp());
	// The backlog is used up by now; these extra steps give the closing draw room to happen.
	for (int i = 0; i < 3; i++)
		anApp.UpdateAppStep(nullptr);
	EXPECT_EQ(Sequence(), GetParam().mSequence);
	EXPECT_EQ(anApp.mUpdateCount, 20u);
}

INSTANTIATE_TEST_SUITE_P(Cases, VorlaAppBaseStallTest,
	::testing::Values(StallCase { "LoadingNoticed", true, "UUUUUUUUUDUUUUUUUUUDUUD" },
		StallCase { "LoadingRunning", false, "UUUUUUUUUUUUUUUUUUUUD" }),
	[](const ::testing::TestParamInfo<StallCase>& theInfo) { return std::string(theInfo.param.mName); });

TEST_F(VorlaAppBaseLoopTest, ProcessThatMayNotSleepReturnsFalseInstead)
{
	TestApp& anApp = App();
	bool aDeleted = false;
	int anUpdates = 0;
	// The widget is on the heap because the manager's deferred deletion destroys it. It survives
	// the refused sleep and goes with the step that really sleeps.
	anApp.SafeDeleteWidget(new CountingWidget(&anUpdates, &aDeleted));
	anApp.ClearUpdateBacklog();
	mClock.Advance(3);
	// A pending draw would be chosen ahead of the sleep that this test is about.
	anApp.mHasPendingDraw = false;

	anApp.mUpdateAppState = 1;
	EXPECT_FALSE(anApp.Process(false));
	EXPECT_EQ(mClock.SleptMilliseconds(), 0u);
	EXPECT_EQ(anApp.mSleepCount, 0u);
	EXPECT_FALSE(aDeleted);

	// The state is set back so that the second call faces the same decision. The clock has not
	// moved, so 10 - 3 = 7 ms are left to sleep.
	anApp.mUpdateAppState = 1;
	EXPECT_TRUE(anApp.Process(true));
	EXPECT_EQ(mClock.SleptMilliseconds(), 7u);
	EXPECT_EQ(anApp.mSleepCount, 1u);
	EXPECT_TRUE(aDeleted);
}

struct ThrottleCase
{
	uint32_t mWorkMs;
	uint32_t mSleepMs;
};

class VorlaAppBaseThrottleTest : public VorlaAppBaseLoopTest, public ::testing::WithParamInterface<ThrottleCase>
{
};

// The expected sleep is twice the work, limited to 250 ms: 124 gives 248, 125 just reaches the
// limit, and 400 gives 250 instead of 800.
TEST_P(VorlaAppBaseThrottleTest, WhileLoadingTheMainThreadSleepsTwiceItsWork)
{
	TestApp& anApp = App();
	anApp.mLoadingThreadRunning = true;
	anApp.mUpdateWorkMs = GetParam().mWorkMs;
	anApp.ClearUpdateBacklog();
	mClock.Advance(10);
	anApp.mUpdateAppState = 1;
	EXPECT_TRUE(anApp.Process(true));
	EXPECT_EQ(anApp.mUpdateCount, 1u);
	EXPECT_EQ(mClock.SleptMilliseconds(), GetParam().mSleepMs);
}

INSTANTIATE_TEST_SUITE_P(Cases, VorlaAppBaseThrottleTest,
	::testing::Values(ThrottleCase { 0, 0 }, ThrottleCase { 10, 20 }, ThrottleCase { 124, 248 },
		ThrottleCase { 125, 250 }, ThrottleCase { 400, 250 }),
	[](const ::testing::TestParamInfo<ThrottleCase>& theInfo) {
		return "Work" + std::to_string(theInfo.param.mWorkMs);
	});

// The step sleeps 7 ms towards the next update and does no other work. Were that sleep taken for
// work, the throttle would add to it and the total would exceed 7.
TEST_F(VorlaAppBaseLoopTest, TheThrottleCountsWhatTheStepAlreadySlept)
{
	TestApp& anApp = App();
	anApp.mLoadingThreadRunning = true;
	anApp.ClearUpdateBacklog();
	mClock.Advance(3);
	anApp.mHasPendingDraw = false;
	anApp.mUpdateAppState = 1;
	EXPECT_TRUE(anApp.Process(true));
	EXPECT_EQ(mClock.SleptMilliseconds(), 7u);
}

TEST_F(VorlaAppBaseLoopTest, TheThrottleMayNotSleepEither)
{
	TestApp& anApp = App();
	anApp.mLoadingThreadRunning = true;
	anApp.mUpdateWorkMs = 10;
	anApp.ClearUpdateBacklog();
	mClock.Advance(10);
	anApp.mUpdateAppState = 1;
	// False here does not mean that nothing happened: the update has run, and just the sleep owed
	// for it was refused.
	EXPECT_FALSE(anApp.Process(false));
	EXPECT_EQ(anApp.mUpdateCount, 1u);
	EXPECT_EQ(mClock.SleptMilliseconds(), 0u);
}

// The 50 ms would have been five updates. Once they are dropped none is due, and the step draws
// instead.
TEST_F(VorlaAppBaseLoopTest, ClearingTheBacklogTurnsTheNextStepIntoADraw)
{
	TestApp& anApp = App();
	anApp.ClearUpdateBacklog();
	mClock.Advance(50);
	anApp.ClearUpdateBacklog(false);
	anApp.mUpdateAppState = 1;
	anApp.Process(true);
	EXPECT_EQ(Sequence(), "D");
	EXPECT_EQ(anApp.mUpdateCount, 0u);
}

TEST_F(VorlaAppBaseLoopTest, ARelaxedBacklogStaysEmptyForOneSecond)
{
	TestApp& anApp = App();
	anApp.ClearUpdateBacklog(true);
	EXPECT_EQ(anApp.mUpdateRelaxMs, 1000);
	mClock.Advance(30);
	EXPECT_TRUE(anApp.UpdateApp());
	anApp.UpdateAppStep(nullptr);
	EXPECT_DOUBLE_EQ(anApp.mUpdateTimeAcc, 0.0);
	EXPECT_EQ(anApp.mUpdateRelaxMs, 970);

	mClock.Advance(980);
	EXPECT_TRUE(anApp.UpdateApp());
	anApp.UpdateAppStep(nullptr);
	EXPECT_EQ(anApp.mUpdateRelaxMs, 0);
	// The 980 ms outlast the remaining 970, and the relaxation stops at 0 instead of going
	// negative. The whole interval then counts, capped at 200, and one update takes 10 of it.
	EXPECT_DOUBLE_EQ(anApp.mUpdateTimeAcc, 190.0);
}

TEST_F(VorlaAppBaseLoopTest, ElapsedTimeWrapsAroundTheTickCounter)
{
	// The manual clock starts at 1000, so this puts it 16 ms before the 32-bit wrap. The 35 ms
	// that follow end at tick 19, and unsigned subtraction still yields 35.
	mClock.Advance(0xFFFFFFF0u - 1000);
	TestApp& anApp = App();
	anApp.ClearUpdateBacklog();
	mClock.Advance(35);
	anApp.UpdateFTimeAcc();
	EXPECT_DOUBLE_EQ(anApp.mUpdateTimeAcc, 35.0);
	EXPECT_EQ(anApp.mLastTimeCheck, 19u);
}

TEST_F(VorlaAppBaseLoopTest, WithNothingDirtyAFrameCountsOncePerSecondAndPresentsNothing)
{
	TestApp& anApp = App();
	int32_t aRandAllowed = Vorla::gRandAllowed;
	EXPECT_FALSE(anApp.DrawDirtyStuff());
	mClock.Advance(999);
	EXPECT_FALSE(anApp.DrawDirtyStuff());
	mClock.Advance(1);
	EXPECT_TRUE(anApp.DrawDirtyStuff());
	EXPECT_EQ(anApp.mDrawCount, 1u);
	EXPECT_EQ(anApp.mLastDrawTick, 2000u);
	EXPECT_FALSE(anApp.mHasPendingDraw);
	EXPECT_FALSE(anApp.DrawDirtyStuff());
	EXPECT_EQ(anApp.Count("Redraw"), 0);
	// Drawing must leave this counter as it found it, on the calls that return early too.
	EXPECT_EQ(Vorla::gRandAllowed, aRandAllowed);
}

// Being minimized stops the widget tree alone: the third update still counts and still reaches the
// music.
TEST_F(VorlaAppBaseLoopTest, AnUpdateRunsTheWidgetTreeAndTheMusicUnlessMinimized)
{
	TestApp& anApp = App();
	anApp.mMusicInterface = new FakeMusicInterface(&mCalls);
	int anUpdates = 0;
	CountingWidget aWidget(&anUpdates);
	anApp.mWidgetManager->AddWidget(&aWidget);

	anApp.UpdateFrames();
	anApp.UpdateFrames();
	anApp.mMinimized = true;
	anApp.UpdateFrames();
	// The widget lives on the stack, so it must leave the manager before the test returns.
	anApp.mWidgetManager->RemoveWidget(&aWidget);

	EXPECT_EQ(anUpdates, 2);
	EXPECT_EQ(anApp.mUpdateCount, 3u);
	EXPECT_EQ(std::count(mCalls.begin(), mCalls.end(), "music update"), 3);
}

// A refused update keeps the state at 1 and asks for a draw. Its 10 ms stay in the backlog: once
// the demo limit is raised, the second call runs the update without the clock moving.
TEST_F(VorlaAppBaseLoopTest, AnUpdateRefusedWhilePlayingADemoDecidesAgain)
{
	TestApp& anApp = App();
	anApp.mPlayingDemo = true;
	anApp.mLastDemoUpdateCnt = 0;
	anApp.ClearUpdateBacklog();
	mClock.Advance(10);
	anApp.mUpdateAppState = 1;
	anApp.mHasPendingDraw = false;
	anApp.Process(true);
	EXPECT_EQ(anApp.mUpdateAppState, 1);
	EXPECT_EQ(anApp.mUpdateCount, 0u);
	EXPECT_TRUE(anApp.mHasPendingDraw);

	anApp.mLastDemoUpdateCnt = 4;
	anApp.Process(true);
	EXPECT_EQ(anApp.mUpdateAppState, 2);
	EXPECT_EQ(anApp.mUpdateCount, 1u);
}

TEST_F(VorlaAppBaseLoopTest, APlayedDemoHoldsUpdatesUntilLoadingCatchesUp)
{
	TestApp& anApp = App();
	anApp.mPlayingDemo = true;
	// A limit far above the update count, so that loading is the one thing that can hold the
	// update back.
	anApp.mLastDemoUpdateCnt = 100;
	anApp.mLoadingThreadStarted = true;
	anApp.mLoadingThreadRunning = true;

	// The recording noticed the completion before this run's thread finished.
	anApp.mDemoLoadingComplete = true;
	EXPECT_FALSE(anApp.DoUpdateFrames());
	anApp.mLoadingThreadCompleted = true;
	EXPECT_TRUE(anApp.DoUpdateFrames());
	EXPECT_TRUE(anApp.mLoadingCompletionNoticed);
	EXPECT_FALSE(anApp.mLoadingThreadRunning);
	EXPECT_EQ(anApp.Count("LoadingThreadCompleted"), 1);
	EXPECT_EQ(anApp.mUpdateCount, 1u);
}

// The reverse order: the thread is done, but the recording has not reached its completion yet.
// Updates go on and the handshake waits, so that playback notices it where the recording did.
TEST_F(VorlaAppBaseLoopTest, AThreadFinishedBeforeTheRecordedCompletionStaysUnnoticed)
{
	TestApp& anApp = App();
	anApp.mPlayingDemo = true;
	anApp.mLastDemoUpdateCnt = 100;
	anApp.mLoadingThreadStarted = true;
	anApp.mLoadingThreadRunning = true;
	anApp.mLoadingThreadCompleted = true;
	EXPECT_TRUE(anApp.DoUpdateFrames());
	EXPECT_FALSE(anApp.mLoadingCompletionNoticed);
	EXPECT_EQ(anApp.Count("LoadingThreadCompleted"), 0);
}

TEST_F(VorlaAppBaseLoopTest, AnUpdateLoopAskedToExitRunsNoStep)
{
	TestApp& anApp = App();
	anApp.mExitUpdateLoop = true;
	anApp.mUpdateAppState = 1;
	// Starts as true to show that the step writes the result even when it refuses to run.
	bool anUpdated = true;
	EXPECT_FALSE(anApp.UpdateAppStep(&anUpdated));
	EXPECT_FALSE(anUpdated);
	EXPECT_FALSE(anApp.UpdateApp());
	EXPECT_EQ(anApp.mUpdateAppDepth, 0);
	EXPECT_TRUE(Sequence().empty());
}

TEST_F(VorlaAppBaseLoopTest, TheMainLoopClearsTheExitRequestBeforeEachUpdateLoop)
{
	TestApp& anApp = App();
	// Without this the main loop would have no reason to return.
	anApp.mShutdownAfterUpdates = 2;
	// Left standing, this request would keep every update from running, as the test above shows.
	anApp.mExitUpdateLoop = true;
	anApp.DoMainLoop();
	EXPECT_EQ(anApp.mUpdateCount, 2u);
	EXPECT_TRUE(anApp.mShutdown);
}

} // namespace
} // namespace TarvonTest
