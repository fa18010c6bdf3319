// Speed of the store: the game started on the stand-in set it writes into a temporary folder
// (offscreen window, dummy audio), a player who has finished the adventure, the reanimation cache
// made as the loading thread makes it, and the store with Revid Zuzo walked in. A run is 200
// updates and draws of the store into an 800 x 600 memory image, starting with a press of the next
// button: the 50-update page turn with its shake, then the open page after it. The baseline makes
// the same 200 frames' image draws directly from lists recorded beforehand. Each iteration times
// one frame of each, so the two alternate under the same machine load, and the 400 iterations
// make two whole runs. The program prints the times and their ratio and exits with 1 when the
// store takes more than 1.25 baseline frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BenchGameData.h"
#include "bench/DrawOpList.h"
#include "bench/RatioBench.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/StoreScreen.h"

namespace
{

using TarvonBench::BenchApp;
using TarvonBench::DataFolder;
using TarvonBench::DrawOpList;

constexpr double kMostSlowDown = 1.25;
constexpr int kFrames = 200;
constexpr int kWalkInUpdates = 1000;

class Scene
{
public:
	bool Start(const DataFolder& theData)
	{
		if (!TarvonBench::StartGameWithLoadedEffects(mApp, theData))
			return false;
		TarvonBench::StartFinishedPlayer(mApp)->coins = 12345;
		mCanvas.Create(800, 600);

		mStore = std::make_unique<StoreScreen>(&mApp);
		Vorla::Graphics g(&mCanvas);
		mStore->Draw(&g);
		for (int i = 0; i < kWalkInUpdates && !mStore->CanInteractWithButtons(); i++)
			mStore->Update();
		if (!mStore->CanInteractWithButtons())
			return false;
		return Record();
	}

	~Scene()
	{
		mStore.reset();
		mApp.CrazyZuzoDie();
		mApp.playerInfo = nullptr;
		mApp.Shutdown();
	}

	// The store back on page 0 with no line said, its next button just pressed.
	void TurnPage()
	{
		mStore->page = STORE_PAGE_VOVE_GEAR;
		mStore->idleTimer = 200;
		mStore->ButtonDepress(STORE_BUTTON_NEXT);
	}

	// Before each timed frame: a new run turns the page first, once.
	void PrepareFrame()
	{
		if (mStoreFrame == 0 && !mTurned)
		{
			TurnPage();
			mTurned = true;
		}
	}

	// The store's next frame of the run: one update and one draw.
	void StoreFrame()
	{
		mStore->Update();
		Vorla::Graphics g(&mCanvas);
		mStore->Draw(&g);
		mStoreFrame++;
	}

	// The same frame's draws from its list; after the last both runs start again.
	void BaselineFrame()
	{
		mFrames[mReplayFrame].Replay(mCanvas);
		mReplayFrame++;
		if (mStoreFrame == kFrames && mReplayFrame == kFrames)
		{
			mStoreFrame = 0;
			mReplayFrame = 0;
			mTurned = false;
		}
	}

private:
	// Each frame's draws into its own list. The first frame of the turn and the last of the open
	// page are also drawn by the store and from their lists onto two clear canvases, which must
	// agree, so no draw the store makes is missing from the lists.
	bool Record()
	{
		mFrames.resize(kFrames);
		TurnPage();
		bool aSame = true;
		for (int i = 0; i < kFrames; i++)
		{
			mStore->Update();
			Vorla::Graphics g(&mFrames[i]);
			mStore->Draw(&g);
			if (i == 0 || i == kFrames - 1)
				aSame = aSame && ListDrawsAsTheStore(mFrames[i]);
		}
		if (!aSame)
			std::fprintf(stderr, "a frame's list draws other pixels than the store\n");
		return aSame && mStore->page == STORE_PAGE_PLANT_UPGRADES && mStore->pageTurnTimer == 0;
	}

	bool ListDrawsAsTheStore(const DrawOpList& theList)
	{
		Vorla::MemoryImage aReplayed;
		aReplayed.Create(800, 600);
		theList.Replay(aReplayed);
		Vorla::MemoryImage aDrawn;
		aDrawn.Create(800, 600);
		Vorla::Graphics g(&aDrawn);
		mStore->Draw(&g);
		const uint32_t* aStoreBits = aDrawn.GetBits();
		const uint32_t* aListBits = aReplayed.GetBits();
		return std::equal(aStoreBits, aStoreBits + 800 * 600, aListBits);
	}

	BenchApp mApp;
	Vorla::MemoryImage mCanvas;
	std::unique_ptr<StoreScreen> mStore;
	std::vector<DrawOpList> mFrames;
	int mStoreFrame = 0;
	int mReplayFrame = 0;
	bool mTurned = false;
};

Scene* gScene = nullptr;
double gRatio = 0;

// Each iteration times one frame of the store's run and the same frame of the baseline's, so
// the two alternate closely; the iterations cover whole runs.
void BM_StoreAgainstBaseline(benchmark::State& theState)
{
	gRatio = TarvonBench::TimeAgainstBaselineWithSetUp(
		theState, "store_frame_ms", "baseline_frame_ms", [] { gScene->PrepareFrame(); },
		[] { gScene->StoreFrame(); }, [] { gScene->BaselineFrame(); });
}

} // namespace

int main(int argc, char** argv)
{
	return TarvonBench::RunSceneRatioProgram(argc, argv, "store", "the store", gScene, "store_against_baseline",
		BM_StoreAgainstBaseline, gRatio, "store frame / baseline frame", kMostSlowDown, 2 * kFrames);
}
