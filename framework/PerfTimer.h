// A millisecond stopwatch on the high-resolution counter of the clock seam, and the interface
// of a named-timing profiler that keeps a switch and a results text but records nothing.
#pragma once
#include <cstdint>
#include <set>
#include <string>

namespace Vorla
{

class PerfTimer
{
public:
	int64_t mStart;
	double mDuration;
	bool mRunning;

	// Never measured: GetCPUSpeed makes it 1 at the first call.
	static int64_t gCPUSpeed;

	PerfTimer();

	void Start();
	// Keeps the earlier duration when the timer is not running.
	void Stop();
	// Elapsed milliseconds while running (stored as well), else the last measured duration.
	double GetDuration();
	// Stores and returns the elapsed milliseconds whatever the running state.
	double CalcDuration();
	// Runs the timer as if it had been started theMilliseconds ago.
	void SetStartTime(int theMilliseconds);

	static int64_t GetCPUSpeed();
	static int GetCPUSpeedMHz();
};

struct PerfInfo
{
	std::string mName;
	double mDuration = 0;
	double mLongestCall = 0;
	int mCalls = 0;

	bool operator<(const PerfInfo& theInfo) const { return mName < theInfo.mName; }
};

class VorlaPerf
{
public:
	static bool gPerfOn;
	static std::set<PerfInfo> gPerfInfoSet;
	static double gDuration;

	static bool IsPerfOn();
	// Empties the records and switches profiling on; the argument is not used.
	static void BeginPerf(bool measureOverhead = false);
	static void StartTiming(const char* theName);
	static void StopTiming(const char* theName);
	// The total line, then one line per record.
	static std::string GetResults();
};

} // namespace Vorla
