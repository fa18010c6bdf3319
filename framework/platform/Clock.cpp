// SDL-backed default clock and the process-wide clock selection.
#include "framework/platform/Clock.h"

#include <SDL.h>

#include <atomic>
#include <mutex>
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
// backwards when waits start or stop being skipped; the loading thread reads the clock too, and
// a reading and a change of the skipping take the lock, so neither sees the other half done.
class SDLClock final : public ClockSource
{
public:
	uint32_t GetTicks() override
	{
		std::lock_guard<std::mutex> aLock(mMutex);
		const uint32_t aSdl = SDL_GetTicks();
		StartSkippingWhenDueLocked(aSdl);
		return aSdl + AddedLocked(aSdl);
	}
	uint64_t GetPerformanceCounter() override
	{
		std::lock_guard<std::mutex> aLock(mMutex);
		const uint32_t aSdl = SDL_GetTicks();
		StartSkippingWhenDueLocked(aSdl);
		return SDL_GetPerformanceCounter() + uint64_t(AddedLocked(aSdl)) * SDL_GetPerformanceFrequency() / 1000;
	}
	uint64_t GetPerformanceFrequency() override { return SDL_GetPerformanceFrequency(); }
	void Delay(uint32_t theMilliseconds) override
	{
		bool aSkip;
		{
			std::lock_guard<std::mutex> aLock(mMutex);
			StartSkippingWhenDueLocked(SDL_GetTicks());
			aSkip = mSkipWaits;
			if (aSkip)
				mSkippedMs += theMilliseconds;
		}
		if (!aSkip)
			SDL_Delay(theMilliseconds);
		else
			// Still gives the loading thread its turn, as a sleep would.
			std::this_thread::yield();
	}
	void SetSkipWaits(bool theSkip)
	{
		std::lock_guard<std::mutex> aLock(mMutex);
		mSkipPending = false;
		ChangeSkippingLocked(theSkip, SDL_GetTicks());
	}
	bool SkipsWaits()
	{
		std::lock_guard<std::mutex> aLock(mMutex);
		StartSkippingWhenDueLocked(SDL_GetTicks());
		return mSkipWaits;
	}
	void SkipWaitsAfter(uint32_t theMilliseconds)
	{
		std::lock_guard<std::mutex> aLock(mMutex);
		mSkipPending = true;
		mSkipDue = SDL_GetTicks() + theMilliseconds;
	}

private:
	std::mutex mMutex;
	bool mSkipWaits = false;
	// Milliseconds added to SDL's clock: the waits skipped, and what the faster clock gained up
	// to the last change of the skipping.
	uint32_t mSkippedMs = 0;
	// SDL's clock at the last change of the skipping.
	uint32_t mSkipStart = 0;
	// A skipping to start once SDL's clock reaches mSkipDue (SkipWaitsAfter).
	bool mSkipPending = false;
	uint32_t mSkipDue = 0;

	void ChangeSkippingLocked(bool theSkip, uint32_t theSdl)
	{
		if (theSkip == mSkipWaits)
			return;
		mSkippedMs = AddedLocked(theSdl);
		mSkipStart = theSdl;
		mSkipWaits = theSkip;
	}
	// NOTE: every reading and wait looks, so the change comes at a reading's time whether the
	// loop sleeps or draws without pause.
	void StartSkippingWhenDueLocked(uint32_t theSdl)
	{
		if (!mSkipPending || static_cast<int32_t>(theSdl - mSkipDue) < 0)
			return;
		mSkipPending = false;
		ChangeSkippingLocked(true, theSdl);
	}

	// What a reading at SDL's theSdl adds to it.
	uint32_t AddedLocked(uint32_t theSdl) const
	{
		return mSkippedMs + (mSkipWaits ? (theSdl - mSkipStart) * (kSkippedWaitsRate - 1) : 0);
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

void SetClockWaitsSkippedAfter(uint32_t theMilliseconds)
{
	gSDLClock.SkipWaitsAfter(theMilliseconds);
}

bool ClockWaitsSkipped()
{
	return gSDLClock.SkipsWaits();
}

uint32_t ClockGetTicks() { return GetClockSource().GetTicks(); }
uint64_t ClockGetPerformanceCounter() { return GetClockSource().GetPerformanceCounter(); }
uint64_t ClockGetPerformanceFrequency() { return GetClockSource().GetPerformanceFrequency(); }
void ClockDelay(uint32_t theMilliseconds) { GetClockSource().Delay(theMilliseconds); }
int64_t ClockGetWallSeconds() { return GetClockSource().GetWallSeconds(); }

} // namespace Vorla
