// Speed of one board update on a busy level: the game started on the stand-in set it writes into
// a temporary folder (offscreen window, dummy audio, game sounds muted), a day level in play with
// 45 plants (peashooters, repeaters, snow peas, sunflowers, wall-nuts over the 5 x 9 cells), 40
// zombies (plain, cone, bucket, flag; health raised so they live), 60 shots in flight and 20
// coins. One iteration is Board::ProcessDeleteQueue then Board::Update, as the main loop runs
// them. Between iterations, outside the timing, the counts are restored once they drift by a
// tenth and zombies near the house are sent back. The counter "step_ratio" is 10 ms over the mean
// iteration time; the program exits with 1 below 100.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <unistd.h>

#include "bench/BusyBoard.h"

namespace
{

constexpr double kTickMs = 10.0;
constexpr double kFewestStepsPerTick = 100.0;

using TarvonBench::BenchApp;
using TarvonBench::DataFolder;

BenchApp* gApp = nullptr;
double gStepRatio = 0;

void BM_BoardUpdate(benchmark::State& theState)
{
	using Clock = std::chrono::steady_clock;
	Board& aBoard = *gApp->board;
	Clock::duration aTotal {};
	for (auto _ : theState)
	{
		const Clock::time_point aStart = Clock::now();
		aBoard.ProcessDeleteQueue();
		aBoard.Update();
		const Clock::time_point anEnd = Clock::now();
		theState.SetIterationTime(std::chrono::duration<double>(anEnd - aStart).count());
		aTotal += anEnd - aStart;
		TarvonBench::Restore(aBoard);
	}
	const double aMeanMs =
		std::chrono::duration<double, std::milli>(aTotal).count() / double(std::max<int64_t>(1, theState.iterations()));
	gStepRatio = aMeanMs > 0 ? kTickMs / aMeanMs : 0;
	theState.counters["step_ms"] = aMeanMs;
	theState.counters["step_ratio"] = gStepRatio;
	if (gApp->gameScene != APP_SCENE_PLAYING)
		theState.SkipWithError("the level left play");
}

} // namespace

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	DataFolder aData;
	if (!aData.Make("boardupdate"))
		return 2;
	int aResult = 0;
	{
		auto anApp = std::make_unique<BenchApp>();
		gApp = anApp.get();
		if (!TarvonBench::StartBusyLevel(*anApp, aData, GAME_MODE_ADVENTURE))
		{
			std::fprintf(stderr, "the level did not start\n");
			return 2;
		}
		benchmark::RegisterBenchmark("board_update", BM_BoardUpdate)->UseManualTime();
		benchmark::Initialize(&argc, argv);
		if (benchmark::ReportUnrecognizedArguments(argc, argv))
			return 2;
		benchmark::RunSpecifiedBenchmarks();
		benchmark::Shutdown();
		const bool isSlow = gStepRatio < kFewestStepsPerTick;
		std::printf("\nboard steps per 10 ms tick: %.0f%s\n", gStepRatio, isSlow ? "  BELOW 100" : "");
		aResult = isSlow ? 1 : 0;
		anApp->Shutdown();
		anApp.reset();
		gApp = nullptr;
		SDL_Quit();
	}
	return aResult;
}
