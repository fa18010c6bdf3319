// Cost of the portal rules on a busy board: the busy level of the board update benchmark in
// portal combat with its four portals (carrying zombies, shots and mowers each update, plants
// aiming through them, the row weights of new zombies), against the same board and counts with
// the portal rules off: the game mode is switched to a day mode around the baseline step. One
// iteration times one step of each (Board::ProcessDeleteQueue then Board::Update, as the main
// loop runs them); before each, outside the timing, the busy board's counts are restored. The
// program fails when the portal step costs more than 1.5 times the baseline's, or when fewer than
// 100 portal steps fit into one 10 ms update.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "bench/BusyBoard.h"
#include "bench/RatioBench.h"
#include "game/GridItem.h"

namespace
{

constexpr double kBound = 1.5;
constexpr double kTickMs = 10.0;
constexpr double kFewestStepsPerTick = 100.0;

TarvonBench::BenchApp* gApp = nullptr;
double gRatio = 0;
double gStepsPerTick = 0;

void Step(Board& theBoard)
{
	theBoard.ProcessDeleteQueue();
	theBoard.Update();
}

int OpenPortals(Board& theBoard)
{
	int aCount = 0;
	for (GridItem& anItem : theBoard.gridItems)
		aCount += !anItem.dead && anItem.IsOpenPortal() ? 1 : 0;
	return aCount;
}

void BM_PortalCombat(benchmark::State& theState)
{
	Board& aBoard = *gApp->board;
	gRatio = TarvonBench::TimeAgainstBaselineWithSetUp(
		theState, "portal_ms", "day_ms", [&] { TarvonBench::Restore(aBoard); }, [&] { Step(aBoard); },
		[&]
		{
			gApp->gameMode = GAME_MODE_ADVENTURE;
			Step(aBoard);
			gApp->gameMode = GAME_MODE_PORTAL_COMBAT;
		});
	const double aPortalMs = theState.counters["portal_ms"];
	gStepsPerTick = aPortalMs > 0 ? kTickMs / aPortalMs : 0;
	theState.counters["steps_per_tick"] = gStepsPerTick;
	if (gApp->gameScene != APP_SCENE_PLAYING)
		theState.SkipWithError("the level left play");
	if (OpenPortals(aBoard) != 4)
		theState.SkipWithError("the portals are not all open");
}

} // namespace

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	TarvonBench::DataFolder aData;
	if (!aData.Make("portalcombat"))
		return 2;
	int aResult = 0;
	{
		auto anApp = std::make_unique<TarvonBench::BenchApp>();
		gApp = anApp.get();
		if (!TarvonBench::StartBusyLevel(*anApp, aData, GAME_MODE_PORTAL_COMBAT) || OpenPortals(*anApp->board) != 4)
		{
			std::fprintf(stderr, "the level did not start with its portals\n");
			return 2;
		}
		aResult = TarvonBench::RunRatioProgram(argc, argv, "portal_combat", BM_PortalCombat, gRatio,
			"portal step over day step", kBound);
		const bool isSlow = gStepsPerTick < kFewestStepsPerTick;
		std::printf("portal steps per 10 ms tick: %.0f%s\n", gStepsPerTick, isSlow ? "  BELOW 100" : "");
		if (isSlow && aResult == 0)
			aResult = 1;
		anApp->Shutdown();
		anApp.reset();
		gApp = nullptr;
		SDL_Quit();
	}
	return aResult;
}
