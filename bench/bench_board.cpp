// Speed of one board update on a busy level: 45 plants, 40 zombies, 60 projectiles and 20 coins
// made through the board's creators, in play. The counter "updates_per_tick" is how many board
// updates fit into one 10 ms game tick; the program exits with 1 below 100.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Board.h"
#include "game/VoveApp.h"

namespace
{

constexpr double kTickMs = 10.0;
constexpr double kFewestUpdatesPerTick = 100.0;

// A level in play on an application that was never initialised.
class Level
{
public:
	Level()
	{
		mApp = std::make_unique<VoveApp>();
		mApp->gameMode = GAME_MODE_ADVENTURE;
		mBoard = new Board(mApp.get());
		mApp->gameScene = APP_SCENE_PLAYING;
		for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
		{
			for (int aRow = 0; aRow < 5; aRow++)
				mBoard->NewPlant(aCol, aRow, PEASHOOTER, SEED_NONE);
		}
		for (int i = 0; i < 40; i++)
			mBoard->AddRiriraInRow(RIRIRA, i % 5, -1);
		for (int i = 0; i < 60; i++)
			mBoard->AddProjectile(100 + i * 10, 100 + (i % 5) * 100, 305000, i % 5, PROJECTILE_PEA);
		for (int i = 0; i < 20; i++)
			mBoard->AddCoin(100 + i * 30, 200, COIN_SUN, MOTION_FROM_SKY);
	}
	~Level()
	{
		delete mBoard;
		mApp->board = nullptr;
	}
	Level(const Level&) = delete;
	Level& operator=(const Level&) = delete;

	void Update() { mBoard->Update(); }
	bool Complete() const
	{
		return mBoard->plants.size == 45 && mBoard->zombies.size == 40 && mBoard->projectiles.size == 60 &&
			mBoard->coins.size == 20;
	}

private:
	std::unique_ptr<VoveApp> mApp;
	Board* mBoard = nullptr;
};

Level* gLevel = nullptr;
double gUpdatesPerTick = 0;

void BM_BoardUpdate(benchmark::State& theState)
{
	using Clock = std::chrono::steady_clock;
	double aTotalMs = 0;
	for (auto _ : theState)
	{
		const Clock::time_point aStart = Clock::now();
		gLevel->Update();
		aTotalMs += std::chrono::duration<double, std::milli>(Clock::now() - aStart).count();
	}
	const double aMeanMs = aTotalMs / double(theState.iterations());
	gUpdatesPerTick = aMeanMs > 0 ? kTickMs / aMeanMs : 0;
	theState.counters["update_ms"] = aMeanMs;
	theState.counters["updates_per_tick"] = gUpdatesPerTick;
}

} // namespace

int main(int argc, char** argv)
{
	// The application's per-user folder goes to a scratch folder of its own.
	std::string aFolder = (std::filesystem::temp_directory_path() / "bench_board_XXXXXX").string();
	const bool hasFolder = mkdtemp(aFolder.data()) != nullptr;
	if (hasFolder)
		setenv("XDG_DATA_HOME", aFolder.c_str(), 1);
	int aResult = 0;
	{
		Level aLevel;
		gLevel = &aLevel;
		benchmark::RegisterBenchmark("board_update", BM_BoardUpdate)->UseRealTime();
		benchmark::Initialize(&argc, argv);
		if (!aLevel.Complete())
		{
			std::printf("the level could not be filled\n");
			aResult = 2;
		}
		else if (benchmark::ReportUnrecognizedArguments(argc, argv))
			aResult = 2;
		else
		{
			benchmark::RunSpecifiedBenchmarks();
			const bool isSlow = gUpdatesPerTick < kFewestUpdatesPerTick;
			std::printf("\nboard updates per 10 ms tick: %.0f%s\n", gUpdatesPerTick, isSlow ? "  BELOW 100" : "");
			aResult = isSlow ? 1 : 0;
		}
		benchmark::Shutdown();
		gLevel = nullptr;
	}
	if (hasFolder)
	{
		std::error_code anError;
		std::filesystem::remove_all(aFolder, anError);
	}
	return aResult;
}
