// Speed of the avatar creator's drawing: the game started on the stand-in set it writes into a
// temporary folder (offscreen window, dummy audio), a player, and the creator in its create state
// on the facial-hair page (17 cells with their masks, 18 swatches) with a seven-part draft and
// its preview zombie; a frame is one Draw into an 800 x 600 memory image. The baseline of the
// same run makes the same image draws and fills directly, recorded once beforehand, and draws the
// dressed zombie the same way. The program prints both times and their ratio and exits with 1
// above 1.25.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/BenchGameData.h"
#include "bench/DrawOpList.h"
#include "bench/RatioBench.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "game/Resources.h"
#include "game/Ghoulmask.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GhoulmaskWidget.h"

namespace
{

using TarvonBench::BenchApp;
using TarvonBench::DataFolder;

constexpr double kMostSlowDown = 1.25;

class Scene
{
public:
	bool Start(const DataFolder& theData)
	{
		if (!TarvonBench::StartGameOnData(mApp, theData) || !mApp.LoadGroup("DelayLoad_Ghoulmask", 0))
			return false;
		mApp.playerInfo = mApp.profileMgr->AddProfile("Bench");
		mCreator = std::make_unique<GhoulmaskWidget>(nullptr);
		mCreator->app = &mApp;
		mCreator->Resize(0, 0, 800, 600);
		mCreator->ChangeState(GHOULMASK_STATE_CREATE);
		mCreator->ChangePage(GHOULMASK_PAGE_FACIAL_HAIR);
		const int kDraft[NUM_GHOULMASK_PAGES][2] = { { 0, 3 }, { 0, 13 }, { 3, 14 }, { 0, 32 }, { 1, 33 }, { 2, -1 },
			{ 7, 35 }, { 0, 36 }, { 4, 40 } };
		for (int i = 0; i < NUM_GHOULMASK_PAGES; i++)
		{
			mCreator->draftItems[i] = kDraft[i][0];
			mCreator->draftColors[i] = kDraft[i][1];
		}
		mCreator->hoveredItem = 5;
		mCreator->hoveredColor = 4;
		mCreator->CreatePreviewRirira();
		if (mCreator->previewRirira == nullptr)
			return false;
		mCanvas.Create(800, 600);
		mGraphics = std::make_unique<Vorla::Graphics>(&mCanvas);
		Record();
		return mOps.ops.size() > 40;
	}

	~Scene()
	{
		mGraphics.reset();
		mCreator.reset();
		mApp.playerInfo = nullptr;
		mApp.Shutdown();
	}

	void CreatorFrame()
	{
		Vorla::Graphics g(*mGraphics);
		mCreator->Draw(&g);
	}

	void BaselineFrame()
	{
		mOps.Replay(mCanvas);
		Ririra* aRirira = mCreator->previewRirira;
		aRirira->ApplyGhoulmaskHead(mRecord);
		Vorla::Graphics g(*mGraphics);
		if (aRirira->BeginDraw(&g))
		{
			aRirira->Draw(&g);
			aRirira->EndDraw(&g);
		}
	}

private:
	// The creator's own draws, without its zombie, which the baseline draws itself.
	void Record()
	{
		Ririra* aRirira = mCreator->previewRirira;
		mCreator->previewRirira = nullptr;
		mOps.ops.clear();
		Vorla::Graphics g(&mOps);
		mCreator->Draw(&g);
		mCreator->previewRirira = aRirira;
		mCreator->EncodeRecord(mRecord);
		// One creator draw places the zombie for the baseline's draws.
		CreatorFrame();
	}

	BenchApp mApp;
	std::unique_ptr<GhoulmaskWidget> mCreator;
	Vorla::MemoryImage mCanvas;
	std::unique_ptr<Vorla::Graphics> mGraphics;
	TarvonBench::DrawOpList mOps;
	uint8_t mRecord[GhoulmaskRecord::SIZE] = {};
};

Scene* gScene = nullptr;
double gRatio = 0;

void BM_GhoulmaskAgainstBaseline(benchmark::State& theState)
{
	gRatio = TarvonBench::TimeAgainstBaseline(
		theState, "creator_draw_ms", "baseline_draw_ms", [] { gScene->CreatorFrame(); },
		[] { gScene->BaselineFrame(); });
}

} // namespace

int main(int argc, char** argv)
{
	return TarvonBench::RunSceneRatioProgram(argc, argv, "ghoulmask", "the avatar creator", gScene,
		"ghoulmask_against_baseline", BM_GhoulmaskAgainstBaseline, gRatio, "avatar creator draw / baseline draw",
		kMostSlowDown);
}
