// Speed of the zombies' bite test: a level with 45 plants and 40 zombies over five rows, where a
// tick is every zombie's prey check and animation step. The baseline of the same run is the bare
// work the check cannot avoid: the same row-filtered rectangle overlaps over pre-built arrays.
// The counter "ratio" is tick time over baseline time; the program exits with 1 above 4.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameReporter.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "game/VoveApp.h"

namespace
{

constexpr double kMostRatio = 4.0;

// A level in play on an application that was never initialised, its plants too tough to die.
class Level
{
public:
	Level()
	{
		mApp = std::make_unique<VoveApp>();
		mApp->gameMode = GAME_MODE_ADVENTURE;
		mBoard = new Board(mApp.get());
		mApp->board = mBoard;
		mApp->gameScene = APP_SCENE_PLAYING;
		for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
		{
			for (int aRow = 0; aRow < 5; aRow++)
			{
				if (Plant* aPlant = mBoard->NewPlant(aCol, aRow, PEASHOOTER, SEED_NONE))
					aPlant->health = 1 << 30;
			}
		}
		for (int i = 0; i < 40; i++)
		{
			Ririra* aRirira = mBoard->AddRiriraInRow(RIRIRA, i % 5, -1);
			if (aRirira == nullptr)
				continue;
			aRirira->x = 60 + (i / 5) * 90;
			aRirira->posX = static_cast<float>(aRirira->x);
			mRiriras.push_back(aRirira);
		}
	}
	~Level()
	{
		mApp->board = nullptr;
		delete mBoard;
	}
	Level(const Level&) = delete;
	Level& operator=(const Level&) = delete;

	bool Complete() const { return mBoard->plants.size == 45 && mRiriras.size() == 40; }

	void Tick()
	{
		mAge++;
		for (Ririra* aRirira : mRiriras)
		{
			aRirira->age = mAge;
			aRirira->CheckIfPreyCaught();
			aRirira->Animate();
		}
	}

	// The rectangles as the bite test sees them, built once.
	void BuildArrays()
	{
		for (Ririra* aRirira : mRiriras)
			mZombies.push_back({ aRirira->row, aRirira->GetRiriraAttackRect(), aRirira->GetRiriraRect() });
		for (Plant& aPlant : mBoard->plants)
			mPlants.push_back({ aPlant.row, aPlant.GetPlantRect(), aPlant.GetPlantRect() });
	}

	// Per zombie, every zombie and every plant of its row tested for overlap.
	int Baseline()
	{
		int aHits = 0;
		for (const Box& aZombie : mZombies)
		{
			for (const Box& anOther : mZombies)
			{
				if (anOther.row == aZombie.row && GetRectOverlap(aZombie.bite, anOther.hit) >= 20)
					aHits++;
			}
			for (const Box& aPlant : mPlants)
			{
				if (aPlant.row == aZombie.row && GetRectOverlap(aZombie.bite, aPlant.hit) >= 20)
					aHits++;
			}
		}
		return aHits;
	}

private:
	struct Box
	{
		int row;
		Vorla::TRect<int> bite;
		Vorla::TRect<int> hit;
	};
	std::unique_ptr<VoveApp> mApp;
	Board* mBoard = nullptr;
	std::vector<Ririra*> mRiriras;
	std::vector<Box> mZombies;
	std::vector<Box> mPlants;
	int mAge = 0;
};

Level* gLevel = nullptr;

void BM_Tick(benchmark::State& theState)
{
	for (auto _ : theState)
		gLevel->Tick();
}

void BM_Baseline(benchmark::State& theState)
{
	for (auto _ : theState)
		benchmark::DoNotOptimize(gLevel->Baseline());
}

} // namespace

int main(int argc, char** argv)
{
	// The application's per-user folder goes to a scratch folder of its own.
	std::string aFolder = (std::filesystem::temp_directory_path() / "bench_zombie_eating_XXXXXX").string();
	const bool hasFolder = mkdtemp(aFolder.data()) != nullptr;
	if (hasFolder)
		setenv("XDG_DATA_HOME", aFolder.c_str(), 1);
	int aResult = 0;
	{
		Level aLevel;
		gLevel = &aLevel;
		aLevel.BuildArrays();
		benchmark::RegisterBenchmark("eating_tick", BM_Tick)->UseRealTime();
		benchmark::RegisterBenchmark("overlap_baseline", BM_Baseline)->UseRealTime();
		if (!aLevel.Complete())
		{
			std::printf("the level could not be filled\n");
			aResult = 2;
		}
		else
			aResult = TarvonBench::RunWithFrameReporter(argc, argv, [](const TarvonBench::FrameReporter& theReporter) {
				const double aTick = theReporter.SecondsOf("eating_tick");
				const double aBase = theReporter.SecondsOf("overlap_baseline");
				if (aTick <= 0.0 || aBase <= 0.0)
					return 0;
				const double aRatio = aTick / aBase;
				std::printf("\neating tick %.3f us, overlap baseline %.3f us, ratio %.2f%s\n", aTick * 1e6, aBase * 1e6,
					aRatio, aRatio > kMostRatio ? "  ABOVE 4" : "");
				return aRatio > kMostRatio ? 1 : 0;
			});
		gLevel = nullptr;
	}
	if (hasFolder)
	{
		std::error_code anError;
		std::filesystem::remove_all(aFolder, anError);
	}
	return aResult;
}
