// SDL-backed default clock and the process-wide clock selection.
#include "framework/platform/Clock.h"

#include <SDL.h>

#include <atomic>
#include <ctime>
#include <thread>

namespace Vorla
{

int64_t ClockSource::GetWallSeconds()
{
	return static_cast<int64_t>(time(nullptr));
}

namespace
{

// NOTE: the skipped milliseconds are added to every reading, so time never runs backwards when
// waits start being skipped; the loading thread reads the clock too, hence the atomics.
class SDLClock final : public ClockSource
{
public:
	std::atomic<bool> mSkipWaits{false};
	std::atomic<uint32_t> mSkippedMs{0};

	uint32_t GetTicks() override { return SDL_GetTicks() + mSkippedMs.load(); }
	uint64_t GetPerformanceCounter() override
	{
		return SDL_GetPerformanceCounter() + uint64_t(mSkippedMs.load()) * SDL_GetPerformanceFrequency() / 1000;
	}
	uint64_t GetPerformanceFrequency() override { return SDL_GetPerformanceFrequency(); }
	void Delay(uint32_t theMilliseconds) override
	{
		if (!mSkipWaits.load())
		{
			SDL_Delay(theMilliseconds);
			return;
		}
		mSkippedMs.fetch_add(theMilliseconds);
		// Still gives the loading thread its turn, as a sleep would.
		std::this_thread::yield();
	}
};

SDLClock gSDLClock;
std::atomic<ClockSource*> gClockSource{&gSDLClock};

} // namespace

void SetClockSource(ClockSource* theClock)
{
	gClockSource.store(theClock != nullptr ? theClock : &gSDLClock);
}

ClockSource& GetClockSource()
{
	return *gClockSource.load();
}

void SetClockWaitsSkipped(bool theSkip)
{
	gSDLClock.mSkipWaits.store(theSkip);
}

uint32_t ClockGetTicks() { return GetClockSource().GetTicks(); }
uint64_t ClockGetPerformanceCounter() { return GetClockSource().GetPerformanceCounter(); }
uint64_t ClockGetPerformanceFrequency() { return GetClockSource().GetPerformanceFrequency(); }
void ClockDelay(uint32_t theMilliseconds) { GetClockSource().Delay(theMilliseconds); }
int64_t ClockGetWallSeconds() { return GetClockSource().GetWallSeconds(); }

} // namespace Vorla
