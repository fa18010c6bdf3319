// The one seam through which the program reads time: milliseconds since start, the
// high-resolution counter and its frequency, the millisecond sleep and the wall clock. The default source is
// SDL's; tests install a manual clock whose sleep advances it, so nothing in a test waits.
#pragma once
#include <cstdint>

namespace Vorla
{

class ClockSource
{
public:
	virtual ~ClockSource() = default;
	virtual uint32_t GetTicks() = 0;
	virtual uint64_t GetPerformanceCounter() = 0;
	virtual uint64_t GetPerformanceFrequency() = 0;
	virtual void Delay(uint32_t theMilliseconds) = 0;
	// Seconds since 1970 by the system's clock; a test may pin it.
	virtual int64_t GetWallSeconds();
};

// Installs a clock for the whole process; null restores SDL's. The caller keeps ownership.
void SetClockSource(ClockSource* theClock);
ClockSource& GetClockSource();

uint32_t ClockGetTicks();
uint64_t ClockGetPerformanceCounter();
uint64_t ClockGetPerformanceFrequency();
void ClockDelay(uint32_t theMilliseconds);
int64_t ClockGetWallSeconds();

// With theSkip, SDL's clock stops waiting: a sleep returns at once and moves the clock forward by
// its length instead, and the clock runs ten times as fast, so a demo plays back as fast as the
// machine allows and draws a frame per ten updates (the tests' replays of the program use it; a
// demo's playback then also takes its updates ten times as often and draws once per hundred).
// What the program updates and records stays the same; only waits and drawn frames are fewer.
void SetClockWaitsSkipped(bool theSkip);
// SDL's clock keeps real time for theMilliseconds more of its own time, then stops waiting as
// SetClockWaitsSkipped(true) does: a replay whose first stretch runs in real time and the rest as
// fast as the machine allows.
void SetClockWaitsSkippedAfter(uint32_t theMilliseconds);
// Whether SDL's clock skips its waits now.
bool ClockWaitsSkipped();

} // namespace Vorla
