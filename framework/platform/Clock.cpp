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

// With waits skipped the clock also runs kSkippedWaitsRate times as fast as SDL's, so a step that
// works (a frame drawn by the software rasterizer) leaves the next updates due at once and the loop
// draws once per its cap of undrawn updates rather than after every update.
constexpr uint32_t kSkippedWaitsRate = 10;

// NOTE: the skipped and gained milliseconds are added to every reading, so time never runs
// backwards when waits start or stop being skipped; the loading thread reads the clock too, hence
// the atomics.
class SDLClock final : public ClockSource
{
public:
	std::atomic<bool> mSkipWaits{false};
	// Milliseconds added to SDL's clock: the waits skipped, and what the faster clock gained up
	// to the last time skipping was turned off.
	std::atomic<uint32_t> mSkippedMs{0};
	// SDL's clock when skipping was turned on.
	std::atomic<uint32_t> mSkipStart{0};

	uint32_t GetTicks() override { return Now(); }
	uint64_t GetPerformanceCounter() override
	{
		const uint32_t aSdl = SDL_GetTicks();
		return SDL_GetPerformanceCounter() + uint64_t(Now() - aSdl) * SDL_GetPerformanceFrequency() / 1000;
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
	void SetSkipWaits(bool theSkip)
	{
		if (theSkip == mSkipWaits.load())
			return;
		const uint32_t aSdl = SDL_GetTicks();
		if (theSkip)
			mSkipStart.store(aSdl);
		else
			mSkippedMs.fetch_add(Gained(aSdl));
		mSkipWaits.store(theSkip);
	}

private:
	uint32_t Gained(uint32_t theSdl) const
	{
		return mSkipWaits.load() ? (theSdl - mSkipStart.load()) * (kSkippedWaitsRate - 1) : 0;
	}
	uint32_t Now() const
	{
		const uint32_t aSdl = SDL_GetTicks();
		return aSdl + mSkippedMs.load() + Gained(aSdl);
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
	gSDLClock.SetSkipWaits(theSkip);
}

uint32_t ClockGetTicks() { return GetClockSource().GetTicks(); }
uint64_t ClockGetPerformanceCounter() { return GetClockSource().GetPerformanceCounter(); }
uint64_t ClockGetPerformanceFrequency() { return GetClockSource().GetPerformanceFrequency(); }
void ClockDelay(uint32_t theMilliseconds) { GetClockSource().Delay(theMilliseconds); }
int64_t ClockGetWallSeconds() { return GetClockSource().GetWallSeconds(); }

} // namespace Vorla
