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

#include "framework/ResourceManager.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "bench/BenchGameData.h"

namespace
{

constexpr double kTickMs = 10.0;
constexpr double kFewestStepsPerTick = 100.0;
constexpr int kPlants = 45;
constexpr int kRiriras = 40;
constexpr int kShots = 60;
constexpr int kCoins = 20;

using TarvonBench::BenchApp;
using TarvonBench::DataFolder;

BenchApp* gApp = nullptr;
double gStepRatio = 0;

constexpr SeedType kPlantRows[5] = { PEASHOOTER, REPEATER, SNOW_PEA, SUNFLOWER, WALL_NUT };
constexpr RiriraType kRiriraKinds[4] = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, FLAG_RIRIRA };

int Live(Board& theBoard, SeedType theSeed)
{
	int aCount = 0;
	for (Plant& aPlant : theBoard.plants)
		aCount += !aPlant.dead && aPlant.seedType == theSeed ? 1 : 0;
	return aCount;
}

// Plants: each kind fills a column-wise share of the cells; a lost plant is planted again.
void FillPlants(Board& theBoard)
{
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
		for (int aRow = 0; aRow < 5; aRow++)
			if (theBoard.GetTopPlantAt(aCol, aRow, PICK_ONLY_NORMAL) == nullptr)
				theBoard.NewPlant(aCol, aRow, kPlantRows[(aCol + aRow) % 5], SEED_NONE);
}

void AddRiriras(Board& theBoard, int theCount)
{
	for (int i = 0; i < theCount; i++)
		if (Ririra* aRirira = theBoard.AddRiriraInRow(kRiriraKinds[i % 4], i % 5, -1))
		{
			aRirira->posX = float(400 + (i * 37) % 350);
			aRirira->bodyHealth = 1000000;
		}
}

void AddShots(Board& theBoard, int theCount)
{
	for (int i = 0; i < theCount; i++)
		theBoard.AddProjectile(100 + (i * 10) % 600, theBoard.GridToPixelY(0, i % 5) + 4,
			Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, i % 5, 0), i % 5, PROJECTILE_PEA);
}

void AddCoins(Board& theBoard, int theCount)
{
	for (int i = 0; i < theCount; i++)
		theBoard.AddCoin(100 + (i * 30) % 600, 200, COIN_SILVER_DOLLAR, MOTION_DROPPED);
}

// Brings the counts back once they drift by a tenth, and sends zombies near the house back.
void Restore(Board& theBoard)
{
	if (theBoard.plants.size < kPlants * 9 / 10)
		FillPlants(theBoard);
	if (theBoard.zombies.size < kRiriras * 9 / 10)
		AddRiriras(theBoard, kRiriras - int(theBoard.zombies.size));
	if (theBoard.projectiles.size < kShots * 9 / 10)
		AddShots(theBoard, kShots - int(theBoard.projectiles.size));
	if (theBoard.coins.size < kCoins * 9 / 10)
		AddCoins(theBoard, kCoins - int(theBoard.coins.size));
	int aCoins = int(theBoard.coins.size);
	for (Coin& aCoin : theBoard.coins)
		if (aCoins > kCoins * 11 / 10 && !aCoin.dead)
		{
			aCoin.Die();
			aCoins--;
		}
	for (Ririra& aRirira : theBoard.zombies)
		if (!aRirira.dead && aRirira.posX < 250.0f)
		{
			aRirira.posX = 700.0f;
			aRirira.isEating = false;
		}
}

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
		Restore(aBoard);
	}
	const double aMeanMs =
		std::chrono::duration<double, std::milli>(aTotal).count() / double(std::max<int64_t>(1, theState.iterations()));
	gStepRatio = aMeanMs > 0 ? kTickMs / aMeanMs : 0;
	theState.counters["step_ms"] = aMeanMs;
	theState.counters["step_ratio"] = gStepRatio;
	if (gApp->gameScene != APP_SCENE_PLAYING)
		theState.SkipWithError("the level left play");
}

// The game with the busy level in play; false with the failing step printed.
bool StartLevel(BenchApp& theApp, const DataFolder& theData)
{
	gVoveApp = &theApp;
	Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	theApp.SetCommandLine({ "tarvon", "-resdir", theData.File("res"), "-savedir", theData.File("save") });
	theApp.Init();
	if (theApp.mShutdown)
		return false;
	for (const char* aGroup : { "LoaderBar", "LoadingFonts", "LoadingImages", "LoadingSounds" })
		if (!theApp.LoadGroup(aGroup, 0))
		{
			std::fprintf(stderr, "group %s\n", aGroup);
			return false;
		}
	PlayerInfo* aPlayer = theApp.profileMgr->AddProfile("Bench");
	aPlayer->level = 3;
	aPlayer->finishedAdventure = 1;
	theApp.playerInfo = aPlayer;
	theApp.PreNewGame(GAME_MODE_ADVENTURE, false);
	if (theApp.board == nullptr)
		return false;
	theApp.StartPlaying();
	theApp.muteGameSounds = true;
	Board& aBoard = *theApp.board;
	for (SeedType aSeed : kPlantRows)
		Plant::PreloadPlantResources(aSeed);
	for (RiriraType aType : kRiriraKinds)
		Ririra::PreloadRiriraResources(aType);
	FillPlants(aBoard);
	AddRiriras(aBoard, kRiriras);
	AddShots(aBoard, kShots);
	AddCoins(aBoard, kCoins);
	const bool isFull = aBoard.plants.size == kPlants && Live(aBoard, WALL_NUT) == 9 && aBoard.zombies.size >= kRiriras &&
		aBoard.projectiles.size >= kShots && aBoard.coins.size >= kCoins && theApp.gameScene == APP_SCENE_PLAYING;
	if (!isFull)
		std::fprintf(stderr, "the level could not be filled\n");
	return isFull;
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
		if (!StartLevel(*anApp, aData))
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
