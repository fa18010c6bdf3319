// The loading thread: one start, the completion handshake noticed only by an update, the
// loading-time line, the progress value, the forced draw that starts with the noticing, and the
// exit that waits for the thread.
#include "tests/support/AppTestKit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace TarvonTest
{
namespace
{

class VorlaAppBaseLoadingTest : public AppTest
{
};

TEST_F(VorlaAppBaseLoadingTest, TheThreadStartsOnceAndItsCompletionIsNoticedByAnUpdate)
{
	TestApp& anApp = App();
	anApp.mNumLoadingThreadTasks = 8;
	anApp.mLoadingWork = [&anApp] { anApp.mCompletedLoadingThreadTasks = 4; };
	mClock.Advance(250);
	anApp.StartLoadingThread();
	anApp.StartLoadingThread();
	anApp.WaitForLoadingThread();

	EXPECT_EQ(anApp.mLoadingProcCalls, 1);
	EXPECT_TRUE(anApp.mLoadingThreadStarted);
	EXPECT_TRUE(anApp.mLoadingThreadCompleted);
	EXPECT_TRUE(anApp.mLoadingThreadRunning);
	EXPECT_FALSE(anApp.mLoadingCompletionNoticed);
	EXPECT_EQ(anApp.Count("LoadingThreadCompleted"), 0);
	EXPECT_DOUBLE_EQ(anApp.GetLoadingThreadProgress(), 0.5);
	// SDL's log drops the line end.
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_INFO), std::vector<std::string> { "Resource Loading Time: 250" });

	EXPECT_TRUE(anApp.DoUpdateFrames());
	EXPECT_TRUE(anApp.mLoadingCompletionNoticed);
	EXPECT_FALSE(anApp.mLoadingThreadRunning);
	EXPECT_DOUBLE_EQ(anApp.GetLoadingThreadProgress(), 1.0);
	EXPECT_TRUE(anApp.DoUpdateFrames());
	EXPECT_EQ(anApp.Count("LoadingThreadCompleted"), 1);
	EXPECT_EQ(anApp.mUpdateCount, 2u);
}

TEST_F(VorlaAppBaseLoadingTest, ShutdownOnTheLoadingThreadOnlyRequestsIt)
{
	TestApp& anApp = App();
	anApp.mLoadingWork = [&anApp] { anApp.Shutdown(); };
	anApp.StartLoadingThread();
	anApp.WaitForLoadingThread();
	EXPECT_TRUE(anApp.mShutdownRequested);
	EXPECT_FALSE(anApp.mShutdown);
	EXPECT_EQ(anApp.Count("ShutdownHook"), 0);
}

std::atomic<bool> gLoadingWorkEnded { false };

// The fatal error box exits on the main thread; std::exit then runs the destructors of what the
// loading thread may still be using, so that thread is stopped and waited for first. The exit
// handler tells whether it had ended by then.
TEST_F(VorlaAppBaseLoadingTest, AnExitOnTheMainThreadStopsTheLoadingThreadAndWaitsForIt)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			TestApp& anApp = App();
			anApp.mLoadingWork = [&anApp]
			{
				while (!anApp.mShutdown)
					std::this_thread::yield();
				gLoadingWorkEnded = true;
			};
			anApp.StartLoadingThread();
			std::atexit([] { std::fprintf(stderr, gLoadingWorkEnded ? "loading ended\n" : "loading running\n"); });
			anApp.DoExit(3);
		},
		testing::ExitedWithCode(3), "loading ended");
}

struct ProgressCase
{
	bool mStarted;
	int32_t mTotal;
	int32_t mDone;
	bool mNoticed;
	double mProgress;
};

class VorlaAppBaseProgressTest : public AppTest, public ::testing::WithParamInterface<ProgressCase>
{
};

TEST_P(VorlaAppBaseProgressTest, ProgressIsTheDoneShareOfTheTotal)
{
	const ProgressCase& aCase = GetParam();
	TestApp& anApp = App();
	anApp.mLoadingThreadStarted = aCase.mStarted;
	anApp.mNumLoadingThreadTasks = aCase.mTotal;
	anApp.mCompletedLoadingThreadTasks = aCase.mDone;
	anApp.mLoadingCompletionNoticed = aCase.mNoticed;
	EXPECT_DOUBLE_EQ(anApp.GetLoadingThreadProgress(), aCase.mProgress);
}

void PrintTo(const ProgressCase& theCase, std::ostream* theStream)
{
	*theStream << (theCase.mStarted ? "started " : "not started ") << theCase.mDone << "/" << theCase.mTotal
			   << (theCase.mNoticed ? " noticed" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, VorlaAppBaseProgressTest,
	::testing::Values(ProgressCase { false, 10, 5, false, 0.0 }, ProgressCase { true, 0, 0, false, 0.0 },
		ProgressCase { true, 0, 3, false, 0.0 }, ProgressCase { true, 10, 5, false, 0.5 },
		ProgressCase { true, 10, 15, false, 1.0 }, ProgressCase { true, 0, 0, true, 1.0 }));

TEST_F(VorlaAppBaseLoadingTest, TheForcedDrawStartsAtTheUpdateThatNoticesCompletion)
{
	TestApp& anApp = App();
	anApp.mLoadingThreadStarted = true;
	anApp.mLoadingThreadRunning = true;
	anApp.ClearUpdateBacklog();
	mClock.Advance(1000);
	while (anApp.mUpdateCount < 12)
		ASSERT_TRUE(anApp.UpdateApp());
	anApp.mLoadingThreadCompleted = true;
	while (anApp.mUpdateCount < 20)
		ASSERT_TRUE(anApp.UpdateApp());
	for (int i = 0; i < 3; i++)
		anApp.UpdateAppStep(nullptr);

	std::string aSequence;
	for (const std::string& anEntry : anApp.mLog)
		if (anEntry == "Update" || anEntry == "Draw")
			aSequence += anEntry[0];
	EXPECT_EQ(aSequence, std::string(13, 'U') + "D" + std::string(7, 'U') + "D");
	EXPECT_EQ(anApp.Count("LoadingThreadCompleted"), 1);
}

} // namespace
} // namespace TarvonTest
