// The console output of Google Benchmark as usual, plus the time per iteration of every plain run
// kept by name, so a benchmark program can print its ratio against the baseline of the same run.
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
	// Seconds per iteration, by benchmark name ("name/real_time").
	std::map<std::string, double> mSeconds;

	void ReportRuns(const std::vector<Run>& theRuns) override
	{
		ConsoleReporter::ReportRuns(theRuns);
		for (const Run& aRun : theRuns)
			if (aRun.run_type == Run::RT_Iteration && !aRun.error_occurred && aRun.iterations > 0)
				mSeconds[aRun.benchmark_name()] = aRun.real_accumulated_time / double(aRun.iterations);
	}
};

} // namespace TarvonBench
