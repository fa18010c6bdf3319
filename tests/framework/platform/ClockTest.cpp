// SDL's clock with its waits skipped, as the program's demo playback in the tests runs it.
#include "framework/platform/Clock.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

using namespace Vorla;

// Skipping is process-wide: each case turns it off again, whatever it checked.
class ClockSkipTest : public testing::Test
{
protected:
	void TearDown() override { SetClockWaitsSkipped(false); }
};

TEST_F(ClockSkipTest, ASkippedWaitReturnsAtOnceAndTheClockRunsAheadWithoutGoingBack)
{
	SetClockWaitsSkipped(true);
	const uint32_t aSdlBefore = SDL_GetTicks();
	const uint32_t aBefore = ClockGetTicks();
	const uint64_t aCounterBefore = ClockGetPerformanceCounter();
	ClockDelay(60000);
	const uint32_t anAfterDelay = ClockGetTicks();
	// A minute's sleep takes none of SDL's time, and moves the clock by a minute at least.
	EXPECT_LT(SDL_GetTicks() - aSdlBefore, 30000u);
	EXPECT_GE(anAfterDelay - aBefore, 60000u);
	EXPECT_GE(ClockGetPerformanceCounter() - aCounterBefore, 60 * ClockGetPerformanceFrequency());

	// While SDL's clock moves on by a few milliseconds, the skipping clock moves ten times as far.
	// SDL's stretch is read inside the clock's, so a pause between the readings only widens the
	// clock's.
	const uint32_t aStart = ClockGetTicks();
	const uint32_t aSdlStart = SDL_GetTicks();
	while (SDL_GetTicks() - aSdlStart < 5)
	{
	}
	const uint32_t aSdlElapsed = SDL_GetTicks() - aSdlStart;
	const uint32_t anElapsed = ClockGetTicks() - aStart;
	EXPECT_GE(anElapsed, 10 * aSdlElapsed);

	// Turned off, the clock keeps what it gained and runs on from there at SDL's pace.
	const uint32_t aSkipping = ClockGetTicks();
	SetClockWaitsSkipped(false);
	const uint32_t aStopped = ClockGetTicks();
	EXPECT_GE(aStopped, aSkipping);
	EXPECT_LT(aStopped - aSkipping, 1000u);
	SetClockWaitsSkipped(false);
	EXPECT_GE(ClockGetTicks(), aStopped);
}

TEST_F(ClockSkipTest, WaitsAreSkippedOnceTheRealTimeStretchHasPassed)
{
	SetClockWaitsSkippedAfter(20);
	// Within the stretch a sleep takes SDL's time.
	EXPECT_FALSE(ClockWaitsSkipped());
	const uint32_t aSdlBefore = SDL_GetTicks();
	const uint32_t aBefore = ClockGetTicks();
	ClockDelay(5);
	EXPECT_GE(SDL_GetTicks() - aSdlBefore, 5u);
	while (SDL_GetTicks() - aSdlBefore < 25)
	{
	}
	// Past it, the clock skips without going back, and a minute's sleep takes none of SDL's time.
	const uint32_t aPast = ClockGetTicks();
	EXPECT_TRUE(ClockWaitsSkipped());
	EXPECT_GE(aPast, aBefore);
	const uint32_t aSdlPast = SDL_GetTicks();
	ClockDelay(60000);
	EXPECT_LT(SDL_GetTicks() - aSdlPast, 30000u);
	EXPECT_GE(ClockGetTicks() - aPast, 60000u);
}

TEST_F(ClockSkipTest, SkippingTurnedOffBeforeTheStretchEndsStaysOff)
{
	SetClockWaitsSkippedAfter(5);
	SetClockWaitsSkipped(false);
	const uint32_t aSdlStart = SDL_GetTicks();
	while (SDL_GetTicks() - aSdlStart < 10)
	{
	}
	EXPECT_FALSE(ClockWaitsSkipped());
}

} // namespace
} // namespace TarvonTest
