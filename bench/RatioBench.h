// The shape the ratio benchmarks share: each iteration times one step of the measured code and
// one of its baseline (each after an untimed set-up where the code needs one), the counters give
// both times per iteration and their ratio, and the program fails when the ratio passes its bound.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <type_traits>

namespace TarvonBench
{

namespace Detail
{
// No set-up: the iteration is the two timed steps alone.
struct NoSetUp
{
};

template <typename SetUp, typename Measured, typename Baseline>
double TimeAgainstBaseline(benchmark::State& theState, const char* theMeasuredCounter, const char* theBaselineCounter,
	SetUp& theSetUp, Measured& theMeasured, Baseline& theBaseline)
{
	using Clock = std::chrono::steady_clock;
	auto aSince = [](Clock::time_point theStart)
	{
		return std::chrono::duration<double, std::milli>(Clock::now() - theStart).count();
	};
	// The set-up runs outside both the counters' clock and the benchmark's own timing.
	auto aSetUp = [&]
	{
		if constexpr (!std::is_same_v<SetUp, NoSetUp>)
		{
			theState.PauseTiming();
			theSetUp();
			theState.ResumeTiming();
		}
	};
	double aMeasuredMs = 0;
	double aBaselineMs = 0;
	for (auto _ : theState)
	{
		aSetUp();
		Clock::time_point aStart = Clock::now();
		theMeasured();
		aMeasuredMs += aSince(aStart);
		aSetUp();
		aStart = Clock::now();
		theBaseline();
		aBaselineMs += aSince(aStart);
	}
	const double n = double(theState.iterations());
	theState.counters[theMeasuredCounter] = aMeasuredMs / n;
	theState.counters[theBaselineCounter] = aBaselineMs / n;
	const double aRatio = aBaselineMs > 0 ? aMeasuredMs / aBaselineMs : 0;
	theState.counters["ratio"] = aRatio;
	return aRatio;
}
} // namespace Detail

// Runs theMeasured and theBaseline once per iteration and keeps their milliseconds per iteration
// in the counters named theMeasuredCounter and theBaselineCounter, and their ratio in "ratio";
// returns the ratio (0 when the baseline took no time).
template <typename Measured, typename Baseline>
double TimeAgainstBaseline(benchmark::State& theState, const char* theMeasuredCounter, const char* theBaselineCounter,
	Measured&& theMeasured, Baseline&& theBaseline)
{
	Detail::NoSetUp aNone;
	return Detail::TimeAgainstBaseline(theState, theMeasuredCounter, theBaselineCounter, aNone, theMeasured,
		theBaseline);
}

// The same with theSetUp run untimed before each of the two steps, for code whose step leaves
// state that must be put back (a board's counts, say) before the next one is timed.
template <typename SetUp, typename Measured, typename Baseline>
double TimeAgainstBaselineWithSetUp(benchmark::State& theState, const char* theMeasuredCounter,
	const char* theBaselineCounter, SetUp&& theSetUp, Measured&& theMeasured, Baseline&& theBaseline)
{
	return Detail::TimeAgainstBaseline(theState, theMeasuredCounter, theBaselineCounter, theSetUp, theMeasured,
		theBaseline);
}

// Registers theBenchmark as theName in real time, runs what the command line asks, then prints
// theLabel with theRatio, which the benchmark has set by then. Returns the exit code: 2 for an
// unknown argument, 1 when the ratio passes theBound, else 0. theIterations, when above 0, fixes
// the iteration count, for a benchmark whose iterations step through a sequence it must cover.
inline int RunRatioProgram(int argc, char** argv, const char* theName, void (*theBenchmark)(benchmark::State&),
	const double& theRatio, const char* theLabel, double theBound, int theIterations = 0)
{
	benchmark::internal::Benchmark* aBenchmark = benchmark::RegisterBenchmark(theName, theBenchmark)->UseRealTime();
	if (theIterations > 0)
		aBenchmark->Iterations(theIterations);
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 2;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	const bool anAbove = theRatio > theBound;
	if (anAbove)
		std::printf("\n%s: %.2f  ABOVE %g\n", theLabel, theRatio, theBound);
	else
		std::printf("\n%s: %.2f\n", theLabel, theRatio);
	return anAbove ? 1 : 0;
}

} // namespace TarvonBench
