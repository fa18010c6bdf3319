// The console output of Google Benchmark as usual, plus the time per iteration of every plain run
// kept by name (wall time, or processor time when asked), so a benchmark program can print its
// ratio against the baseline of the same run; and the run-and-report end every such program
// shares.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace TarvonBench
{

class FrameReporter : public benchmark::ConsoleReporter
{
public:
	// Which time a run's seconds per iteration count.
	enum class Time
	{
		Wall,
		Processor,
	};

	explicit FrameReporter(Time theTime = Time::Wall) : mTime(theTime) {}

	// Seconds per iteration, by benchmark name ("name/real_time" for runs registered with real
	// time, "name" otherwise).
	std::map<std::string, double> mSeconds;

	void ReportRuns(const std::vector<Run>& theRuns) override
	{
		ConsoleReporter::ReportRuns(theRuns);
		for (const Run& aRun : theRuns)
			if (aRun.run_type == Run::RT_Iteration && !aRun.error_occurred && aRun.iterations > 0)
				mSeconds[aRun.benchmark_name()] =
					(mTime == Time::Wall ? aRun.real_accumulated_time : aRun.cpu_accumulated_time) /
					double(aRun.iterations);
	}

	// Seconds per iteration of the run registered as theName with real time; 0 when it did not run.
	double SecondsOf(const std::string& theName) const
	{
		const auto it = mSeconds.find(theName + "/real_time");
		return it != mSeconds.end() ? it->second : 0.0;
	}

private:
	Time mTime;
};

// Parses the command line's benchmark options, runs the registered benchmarks through a
// ReporterT and shuts the library down, then hands the reporter to theReport, which prints the
// program's ratio and gives its exit code. An option the library does not know gives 2.
template <typename ReporterT, typename Report, typename... ReporterArgs>
int RunWithReporter(int& argc, char** argv, Report&& theReport, ReporterArgs... theReporterArgs)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 2;
	ReporterT aReporter(theReporterArgs...);
	benchmark::RunSpecifiedBenchmarks(&aReporter);
	benchmark::Shutdown();
	return theReport(aReporter);
}

template <typename Report>
int RunWithFrameReporter(int& argc, char** argv, Report&& theReport,
	FrameReporter::Time theTime = FrameReporter::Time::Wall)
{
	return RunWithReporter<FrameReporter>(argc, argv, theReport, theTime);
}

} // namespace TarvonBench
