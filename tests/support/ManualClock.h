// A clock the test drives: time moves only through Advance and through the program's own
// sleeps, which return at once after moving the clock forward. The wall clock stays the system's
// unless pinned with SetWallSeconds.
// NOTE: the loading thread reads the clock (its timers) while the main thread moves it, as it
// reads the system's clock; the time is atomic so that those reads are not a data race.
#pragma once
#include "framework/platform/Clock.h"

#include <atomic>
#include <cstdint>

namespace TarvonTest
{

class ManualClock final : public Vorla::ClockSource
{
public:
	// Installs itself as the process clock until destroyed.
	explicit ManualClock(uint32_t theStartTicks = 0);
	~ManualClock() override;
	ManualClock(const ManualClock&) = delete;
	ManualClock& operator=(const ManualClock&) = delete;

	void Advance(uint32_t theMilliseconds) { mMicroseconds += uint64_t(theMilliseconds) * 1000; }
	void AdvanceMicroseconds(uint64_t theMicroseconds) { mMicroseconds += theMicroseconds; }
	uint32_t SleptMilliseconds() const { return mSlept; }

	uint32_t GetTicks() override { return static_cast<uint32_t>(mMicroseconds / 1000); }
	uint64_t GetPerformanceCounter() override { return mMicroseconds; }
	uint64_t GetPerformanceFrequency() override { return 1000000; }
	void Delay(uint32_t theMilliseconds) override
	{
		mSlept += theMilliseconds;
		Advance(theMilliseconds);
	}
	// From now on the wall clock reads theSeconds plus the whole seconds the manual clock moves.
	void SetWallSeconds(int64_t theSeconds)
	{
		mWallSeconds = theSeconds;
		mWallSetAt = mMicroseconds;
		mWallPinned = true;
	}
	int64_t GetWallSeconds() override
	{
		if (!mWallPinned)
			return Vorla::ClockSource::GetWallSeconds();
		return mWallSeconds + static_cast<int64_t>((mMicroseconds - mWallSetAt) / 1000 / 1000);
	}

private:
	std::atomic<uint64_t> mMicroseconds;
	std::atomic<uint32_t> mSlept = 0;
	bool mWallPinned = false;
	int64_t mWallSeconds = 0;
	uint64_t mWallSetAt = 0;
};

} // namespace TarvonTest
