// Cost of a full main zen garden: the game on the stand-in set in the zen garden with 32 potted
// plants of mixed kinds and ages on every main-garden spot (200 records in all), the snail awake
// and on chocolate, and 20 coins lying; against the same board and counts run as a day level:
// the game mode is switched around the baseline step, with its zombie countdown held off. One
// iteration times one step of each (Board::ProcessDeleteQueue then Board::Update); before each,
// outside the timing, the coins are brought back to 20 and the snail's stamps renewed. The
// program fails when the garden step costs more than 3 times the baseline's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "bench/BusyBoard.h"
#include "bench/RatioBench.h"
#include "game/GridItem.h"
#include "game/ZenGarden.h"
#include "game/widget/StoreScreen.h"

namespace
{

constexpr double kBound = 3.0;
constexpr int kGardenPlants = 32;
constexpr int kRecords = 200;
constexpr int kCoins = 20;
constexpr SeedType kKinds[] = { PEASHOOTER, SUNFLOWER, MARIGOLD, PUFF_SHROOM, LILY_PAD, REPEATER, CABBAGE_PULT,
	SNOW_PEA };

TarvonBench::BenchApp* gApp = nullptr;
double gRatio = 0;

void Step(Board& theBoard)
{
	theBoard.ProcessDeleteQueue();
	theBoard.Update();
}

// 32 records on the main garden's spots, the rest in the mushroom garden, every kind and age.
void FillRecords(PlayerInfo& thePlayer)
{
	thePlayer.numPottedPlants = 0;
	for (int i = 0; i < kRecords; i++)
	{
		PottedPlant& aRecord = thePlayer.pottedPlants[thePlayer.numPottedPlants++];
		aRecord = PottedPlant();
		aRecord.seedType = kKinds[i % std::size(kKinds)];
		aRecord.plantAge = i % 4;
		aRecord.feedingsPerGrow = 3;
		aRecord.whichGarden = i < kGardenPlants ? GARDEN_MAIN : GARDEN_MUSHROOM;
		aRecord.gridX = i < kGardenPlants ? i / 4 : i % 8;
		aRecord.gridY = i < kGardenPlants ? i % 4 : 0;
	}
}

int LiveCoins(Board& theBoard)
{
	int aCount = 0;
	for (Coin& aCoin : theBoard.coins)
		aCount += aCoin.dead ? 0 : 1;
	return aCount;
}

void SetUp(Board& theBoard)
{
	PlayerInfo& aPlayer = *gApp->playerInfo;
	const uint32_t aNow = static_cast<uint32_t>(gApp->GetTimeSeconds());
	aPlayer.purchases[STORE_ITEM_STINKY] = aNow;
	aPlayer.lastStinkyChocolateTime = aNow;
	theBoard.ririraCountDown = 10000;
	if (LiveCoins(theBoard) < kCoins)
		TarvonBench::AddCoins(theBoard, kCoins - LiveCoins(theBoard));
}

void BM_ZenGarden(benchmark::State& theState)
{
	Board& aBoard = *gApp->board;
	gRatio = TarvonBench::TimeAgainstBaselineWithSetUp(
		theState, "garden_ms", "day_ms", [&] { SetUp(aBoard); }, [&] { Step(aBoard); },
		[&]
		{
			gApp->gameMode = GAME_MODE_ADVENTURE;
			Step(aBoard);
			gApp->gameMode = GAME_MODE_ZEN_GARDEN;
		});
	if (gApp->board != &aBoard || gApp->zenGarden->GetStinky() == nullptr)
		theState.SkipWithError("the garden lost its board or its snail");
}

// The main garden started on the filled profile, with the snail bought, awake and high.
bool FillGarden(TarvonBench::BenchApp& theApp)
{
	PlayerInfo& aPlayer = *theApp.playerInfo;
	FillRecords(aPlayer);
	aPlayer.purchases[STORE_ITEM_STINKY] = static_cast<uint32_t>(theApp.GetTimeSeconds());
	aPlayer.hasStartedStinky = 1;
	aPlayer.hasWokenStinky = 1;
	theApp.zenGarden->gardenType = GARDEN_MAIN;
	theApp.zenGarden->ZenGardenInitLevel();
	Board& aBoard = *theApp.board;
	SetUp(aBoard);
	int aPlaced = 0;
	for (Plant& aPlant : aBoard.plants)
		aPlaced += !aPlant.dead && aPlant.pottedPlantIndex != -1 ? 1 : 0;
	const bool hasSnail = theApp.zenGarden->GetStinky() != nullptr;
	if (aPlaced == kGardenPlants && hasSnail && LiveCoins(aBoard) == kCoins)
		return true;
	std::fprintf(stderr, "placed %d of %d, snail %d, coins %d\n", aPlaced, kGardenPlants, hasSnail ? 1 : 0,
		LiveCoins(aBoard));
	return false;
}

} // namespace

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	TarvonBench::DataFolder aData;
	if (!aData.Make("zengarden"))
		return 2;
	int aResult = 0;
	{
		auto anApp = std::make_unique<TarvonBench::BenchApp>();
		gApp = anApp.get();
		const bool isStarted = TarvonBench::StartLevelInPlay(*anApp, aData, GAME_MODE_ZEN_GARDEN);
		// The loading thread makes the garden; the benchmark loads without it.
		if (isStarted && anApp->zenGarden == nullptr)
			anApp->zenGarden = new ZenGarden();
		if (!isStarted || anApp->board == nullptr || !FillGarden(*anApp))
		{
			std::fprintf(stderr, "the full garden did not start\n");
			return 2;
		}
		aResult = TarvonBench::RunRatioProgram(argc, argv, "zen_garden", BM_ZenGarden, gRatio,
			"garden step over day step", kBound);
		anApp->Shutdown();
		anApp.reset();
		gApp = nullptr;
		SDL_Quit();
	}
	return aResult;
}
