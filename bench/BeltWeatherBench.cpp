// Cost of the conveyor belt's packet choice on a busy stormy night: the game started on the
// stand-in set, the stormy night in play at Normal with 36 plants on the four dry rows, 40 zombies
// kept alive as the board update benchmark keeps them, the storm and rain running and the belt
// full. One iteration times one board update with the belt's counter at 1, so that the update
// builds the list, weighs it against the belt and the vove and draws a packet, against the same
// update with the counter at 1000; before each, outside the timing, the belt is filled again and
// the counts restored, and once per iteration one more update runs untimed. The program fails
// when the picking update costs more than 1.2 times the baseline's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "bench/BusyBoard.h"
#include "bench/RatioBench.h"
#include "game/Challenge.h"
#include "game/SeedPacket.h"

namespace
{

constexpr double kBound = 1.2;
constexpr int kDryRows[] = { 0, 1, 4, 5 };

TarvonBench::BenchApp* gApp = nullptr;
double gRatio = 0;

void FillDryRows(Board& theBoard)
{
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
		for (int aRow : kDryRows)
			if (theBoard.GetTopPlantAt(aCol, aRow, PICK_ONLY_NORMAL) == nullptr)
				theBoard.NewPlant(aCol, aRow, TarvonBench::kBusyPlantRows[(aCol + aRow) % 5], SEED_NONE);
}

// The belt full of the level's own packets, the plants and zombies back to their counts.
void SetUp(Board& theBoard)
{
	SeedBank& aBank = *theBoard.seedBank;
	const SeedType kBelt[] = { LILY_PAD, CACTUS, PEASHOOTER, PUFF_SHROOM, CHERRY_BOMB };
	for (int i = 0; i < SeedBank::MAX_PACKETS; i++)
		if (aBank.seedPackets[i].packetType == SEED_NONE)
			aBank.AddSeed(kBelt[i % 5], true);
	if (theBoard.plants.size < 36 * 9 / 10)
		FillDryRows(theBoard);
	if (theBoard.zombies.size < TarvonBench::kBusyRiriras * 9 / 10)
		TarvonBench::AddRiriras(theBoard, TarvonBench::kBusyRiriras - int(theBoard.zombies.size));
	for (Ririra& aRirira : theBoard.zombies)
		if (!aRirira.dead && aRirira.posX < 250.0f)
		{
			aRirira.posX = 700.0f;
			aRirira.isEating = false;
		}
}

void Step(Board& theBoard, int theBeltCounter)
{
	theBoard.challenge->conveyorBeltCounter = theBeltCounter;
	theBoard.ProcessDeleteQueue();
	theBoard.Update();
}

void BM_BeltWeather(benchmark::State& theState)
{
	Board& aBoard = *gApp->board;
	// NOTE: parts of the update run on every other update or fewer; one untimed update per
	// iteration (three in all) lets both timed steps fall on every phase of those cycles in turn.
	int aSetUps = 0;
	auto aSetUp = [&]
	{
		if (++aSetUps % 2 == 0)
			Step(aBoard, 1000);
		SetUp(aBoard);
	};
	gRatio = TarvonBench::TimeAgainstBaselineWithSetUp(
		theState, "pick_ms", "no_pick_ms", aSetUp, [&] { Step(aBoard, 1); }, [&] { Step(aBoard, 1000); });
	if (gApp->gameScene != APP_SCENE_PLAYING)
		theState.SkipWithError("the level left play");
}

} // namespace

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	TarvonBench::DataFolder aData;
	if (!aData.Make("beltweather"))
		return 2;
	int aResult = 0;
	{
		auto anApp = std::make_unique<TarvonBench::BenchApp>();
		gApp = anApp.get();
		if (!TarvonBench::StartLevelInPlay(*anApp, aData, GAME_MODE_DARK_STORMY_NIGHT))
		{
			std::fprintf(stderr, "the level did not start\n");
			return 2;
		}
		Board& aBoard = *anApp->board;
		for (SeedType aSeed : TarvonBench::kBusyPlantRows)
			Plant::PreloadPlantResources(aSeed);
		for (RiriraType aType : TarvonBench::kBusyRiriraKinds)
			Ririra::PreloadRiriraResources(aType);
		FillDryRows(aBoard);
		TarvonBench::AddRiriras(aBoard, TarvonBench::kBusyRiriras);
		SetUp(aBoard);
		if (aBoard.plants.size != 36 || aBoard.seedBank->GetNumSeedsOnConveyorBelt() != SeedBank::MAX_PACKETS)
		{
			std::fprintf(stderr, "the level could not be filled\n");
			return 2;
		}
		aResult = TarvonBench::RunRatioProgram(argc, argv, "belt_weather", BM_BeltWeather, gRatio,
			"picking update over plain update", kBound);
		anApp->Shutdown();
		anApp.reset();
		gApp = nullptr;
		SDL_Quit();
	}
	return aResult;
}
