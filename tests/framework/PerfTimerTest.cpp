// The stopwatch on a manual clock (exact milliseconds, stop semantics, back-dated starts) and
// the profiler's switch and results text.
#include "framework/PerfTimer.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

namespace
{

using Vorla::PerfTimer;

// Time that passes before Start does not count, and stopping a timer that never ran leaves its
// duration at zero.
TEST(PerfTimerTest, NewTimerIsZeroAndStopped)
{
	TarvonTest::ManualClock aClock(100);
	PerfTimer aTimer;
	aClock.Advance(50);
	EXPECT_EQ(aTimer.GetDuration(), 0.0);
	EXPECT_FALSE(aTimer.mRunning);
	aTimer.Stop();
	EXPECT_EQ(aTimer.GetDuration(), 0.0);
}

// The clock moves only when told to, and 2.5 and 12.5 have exact binary forms, so plain equality
// is enough. 2500 microseconds give 2.5 ms, and 10 ms more give 12.5.
TEST(PerfTimerTest, StartStopAndGetDuration)
{
	TarvonTest::ManualClock aClock(1000);
	PerfTimer aTimer;
	aTimer.Start();
	aClock.AdvanceMicroseconds(2500);
	EXPECT_EQ(aTimer.GetDuration(), 2.5);
	EXPECT_TRUE(aTimer.mRunning);
	aClock.Advance(10);
	aTimer.Stop();
	EXPECT_FALSE(aTimer.mRunning);
	EXPECT_EQ(aTimer.GetDuration(), 12.5);

	// A second Stop keeps the duration; CalcDuration measures regardless of the state.
	aClock.Advance(100);
	aTimer.Stop();
	EXPECT_EQ(aTimer.GetDuration(), 12.5);
	// CalcDuration measures from the last start to now and stores the result: 12.5 + 100 = 112.5.
	// GetDuration then returns the new value, though the timer stays stopped.
	EXPECT_EQ(aTimer.CalcDuration(), 112.5);
	EXPECT_EQ(aTimer.GetDuration(), 112.5);
	EXPECT_FALSE(aTimer.mRunning);

	// Starting again restarts from now.
	aTimer.Start();
	aClock.Advance(3);
	EXPECT_EQ(aTimer.GetDuration(), 3.0);
}

// The argument is the number of milliseconds already elapsed, and the call itself sets the timer
// running. 1500 plus 20 on the clock reads 1520; zero means starting now.
TEST(PerfTimerTest, SetStartTimeBackDatesTheStart)
{
	TarvonTest::ManualClock aClock;
	PerfTimer aTimer;
	aTimer.SetStartTime(1500);
	EXPECT_TRUE(aTimer.mRunning);
	EXPECT_EQ(aTimer.GetDuration(), 1500.0);
	aClock.Advance(20);
	EXPECT_EQ(aTimer.GetDuration(), 1520.0);
	aTimer.SetStartTime(0);
	EXPECT_EQ(aTimer.GetDuration(), 0.0);
}

// Zero means not yet set, and GetCPUSpeed then writes 1 back into the shared field. The MHz figure
// is a whole number, so 1 gives 0 while 3000000000 gives 3000.
TEST(PerfTimerTest, CPUSpeedBecomesOne)
{
	PerfTimer::gCPUSpeed = 0;
	EXPECT_EQ(PerfTimer::GetCPUSpeed(), 1);
	EXPECT_EQ(PerfTimer::gCPUSpeed, 1);
	EXPECT_EQ(PerfTimer::GetCPUSpeedMHz(), 0);
	PerfTimer::gCPUSpeed = 3000000000LL;
	EXPECT_EQ(PerfTimer::GetCPUSpeed(), 3000000000LL);
	EXPECT_EQ(PerfTimer::GetCPUSpeedMHz(), 3000);
	PerfTimer::gCPUSpeed = 0;
}

// The planted entry must be gone from the results, and a timed section adds no line of its own.
TEST(PerfTimerTest, ProfilerKeepsOnlyItsSwitchAndTotal)
{
	Vorla::VorlaPerf::gPerfInfoSet.insert({"stale", 1.0, 1.0, 1});
	EXPECT_FALSE(Vorla::VorlaPerf::IsPerfOn());
	Vorla::VorlaPerf::BeginPerf(true);
	EXPECT_TRUE(Vorla::VorlaPerf::IsPerfOn());
	Vorla::VorlaPerf::StartTiming("Load");
	Vorla::VorlaPerf::StopTiming("Load");
	EXPECT_EQ(Vorla::VorlaPerf::GetResults(), "Total Time: 0.00\n");
}

// The entry holds name, total, longest and call count. 50 of 200 is 25 percent, and 50 over 4
// calls averages 12.50. It is planted after BeginPerf so that it is still there for GetResults.
TEST(PerfTimerTest, ProfilerResultLineFormat)
{
	Vorla::VorlaPerf::BeginPerf();
	Vorla::VorlaPerf::gDuration = 200.0;
	Vorla::VorlaPerf::gPerfInfoSet.insert({"Draw", 50.0, 20.0, 4});
	EXPECT_EQ(Vorla::VorlaPerf::GetResults(),
		"Total Time: 200.00\nDraw (4 calls, %25.00 time): 50.00 (12.50 avg, 20.00 longest)\n");
	// The profiler's state is static, so it is emptied and switched off for the tests that follow.
	Vorla::VorlaPerf::gPerfInfoSet.clear();
	Vorla::VorlaPerf::gDuration = 0;
	Vorla::VorlaPerf::gPerfOn = false;
}

} // namespace
