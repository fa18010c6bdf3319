// The stopwatch reads the counter and its frequency through the clock seam, so tests drive it
// with a manual clock. The profiler keeps its switch and results text only.
#include "framework/PerfTimer.h"

#include "framework/platform/Clock.h"

#include <cstdio>

namespace Vorla
{

int64_t PerfTimer::gCPUSpeed = 0;

bool VorlaPerf::gPerfOn = false;
std::set<PerfInfo> VorlaPerf::gPerfInfoSet;
double VorlaPerf::gDuration = 0;

namespace
{
int64_t CounterNow()
{
	return static_cast<int64_t>(ClockGetPerformanceCounter());
}

// Floor division for a positive divisor.
int64_t FloorDiv(int64_t theValue, int64_t theDivisor)
{
	// Integer division truncates towards zero, so a negative value with a remainder comes out one
	// too high: -1500 / 1000 gives -1, which is lowered to -2.
	int64_t aQuotient = theValue / theDivisor;
	if (theValue % theDivisor != 0 && theValue < 0)
		aQuotient--;
	return aQuotient;
}
} // namespace

PerfTimer::PerfTimer() : mStart(0), mDuration(0), mRunning(false)
{
}

void PerfTimer::Start()
{
	mRunning = true;
	mStart = CounterNow();
}

void PerfTimer::Stop()
{
	// A second Stop must not measure again, or the time since the first one would be added to the
	// duration.
	if (!mRunning)
		return;
	CalcDuration();
	mRunning = false;
}

double PerfTimer::GetDuration()
{
	if (mRunning)
		return CalcDuration();
	return mDuration;
}

double PerfTimer::CalcDuration()
{
	const int64_t aNow = CounterNow();
	const int64_t aFrequency = static_cast<int64_t>(ClockGetPerformanceFrequency());
	// Scaled to milliseconds before the division, which is done in double to keep fractions:
	// 25,000 ticks at 10,000,000 per second give 2.5.
	const int64_t anElapsed = (aNow - mStart) * 1000;
	mDuration = static_cast<double>(anElapsed) / static_cast<double>(aFrequency);
	return mDuration;
}

void PerfTimer::SetStartTime(int theMilliseconds)
{
	mRunning = true;
	const int64_t aFrequency = static_cast<int64_t>(ClockGetPerformanceFrequency());
	// Moves the start back by the given time in ticks: 250 ms at 10,000,000 per second is
	// 2,500,000 ticks. A negative argument puts the start in the future, so the duration is
	// negative until the counter passes it.
	mStart = CounterNow() - FloorDiv(int64_t(theMilliseconds) * aFrequency, 1000);
}

int64_t PerfTimer::GetCPUSpeed()
{
	if (gCPUSpeed <= 0)
		gCPUSpeed = 1;
	return gCPUSpeed;
}

int PerfTimer::GetCPUSpeedMHz()
{
	// Reads the field as it stands without calling GetCPUSpeed; both the initial 0 and the 1 set
	// there give 0 MHz.
	return static_cast<int>(gCPUSpeed / 1000000);
}

bool VorlaPerf::IsPerfOn()
{
	return gPerfOn;
}

void VorlaPerf::BeginPerf(bool)
{
	gPerfInfoSet.clear();
	gPerfOn = true;
}

void VorlaPerf::StartTiming(const char*)
{
}

void VorlaPerf::StopTiming(const char*)
{
}

std::string VorlaPerf::GetResults()
{
	char aLine[512];
	std::snprintf(aLine, sizeof(aLine), "Total Time: %.2f\n", gDuration);
	std::string aResult = aLine;
	// The set orders records by name, so the lines come out alphabetically, not by time spent.
	for (const PerfInfo& anInfo : gPerfInfoSet)
	{
		const double anAverage = anInfo.mCalls > 0 ? anInfo.mDuration / anInfo.mCalls : 0.0;
		std::snprintf(aLine, sizeof(aLine), "%s (%d calls, %%%.2f time): %.2f (%.2f avg, %.2f longest)\n",
			anInfo.mName.c_str(), anInfo.mCalls, anInfo.mDuration * 100 / gDuration, anInfo.mDuration, anAverage,
			anInfo.mLongestCall);
		aResult += aLine;
	}
	return aResult;
}

} // namespace Vorla
