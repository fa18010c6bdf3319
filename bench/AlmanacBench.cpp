// Speed of the almanac: the game started on the stand-in set it writes into a temporary folder
// (offscreen window, dummy audio), a player who owns all 49 seed types and has finished the
// adventure (all 26 zombies shown), the pool effect and the reanimation cache made as the loading
// thread makes them. A frame is one update and one draw of the plants page, or of the zombies
// page with its portraits already made, into an 800 x 600 memory image. The baseline of the same
// run makes the same image draws directly from a list recorded beforehand and updates and draws
// the page's preview itself. The program prints the times and their ratio and exits with 1 when
// the almanac takes more than 1.25 baseline frames.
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
#include "framework/VorlaMatrix.h"
#include "game/Plant.h"
#include "game/PoolEffect.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/AlmanacDialog.h"

namespace
{

using TarvonBench::BenchApp;
using TarvonBench::DataFolder;
using TarvonBench::DrawOpList;

constexpr double kMostSlowDown = 1.25;

class Scene
{
public:
	bool Start(const DataFolder& theData)
	{
		if (!TarvonBench::StartGameWithLoadedEffects(mApp, theData))
			return false;
		PlayerInfo* aPlayer = TarvonBench::StartFinishedPlayer(mApp);
		for (int i = 40; i <= 48; i++)
			aPlayer->purchases[i - 40] = 1;
		mCanvas.Create(800, 600);
		for (int i = 0; i < 2; i++)
		{
			mPages[i].almanac = std::make_unique<AlmanacDialog>(&mApp);
			mPages[i].almanac->SetPage(i == 0 ? ALMANAC_PAGE_PLANTS : ALMANAC_PAGE_RIRIRAS);
			Record(mPages[i]);
		}
		return mPages[0].ops.ops.size() > 49 && mPages[1].ops.ops.size() > 26;
	}

	~Scene()
	{
		for (Page& aPage : mPages)
			aPage.almanac.reset();
		mApp.playerInfo = nullptr;
		mApp.Shutdown();
	}

	// theIndex 0 the plants page, 1 the zombies page.
	void AlmanacFrame(int theIndex)
	{
		AlmanacDialog& anAlmanac = *mPages[theIndex].almanac;
		anAlmanac.Update();
		Vorla::Graphics g(&mCanvas);
		anAlmanac.Draw(&g);
	}

	// The same frame from the list: the pool's clock, the preview's update and draw, then every
	// other draw of the page.
	void BaselineFrame(int theIndex)
	{
		const Page& aPage = mPages[theIndex];
		mApp.poolEffect->PoolEffectUpdate();
		Vorla::Graphics g(&mCanvas);
		if (Plant* aPlant = aPage.almanac->previewPlant)
		{
			aPlant->Update();
			Vorla::Graphics aCopy(g);
			if (aPlant->BeginDraw(&aCopy))
				aPlant->Draw(&aCopy);
		}
		if (Ririra* aRirira = aPage.almanac->previewRirira)
		{
			aRirira->Update();
			Vorla::Graphics aCopy(g);
			if (aRirira->BeginDraw(&aCopy))
				aRirira->Draw(&aCopy);
		}
		aPage.ops.Replay(mCanvas);
	}

private:
	struct Page
	{
		std::unique_ptr<AlmanacDialog> almanac;
		DrawOpList ops;
	};

	// The page's draws without its preview, which the baseline updates and draws itself; one
	// draw first makes the portraits.
	void Record(Page& thePage)
	{
		AlmanacDialog& anAlmanac = *thePage.almanac;
		Vorla::Graphics aFirst(&mCanvas);
		anAlmanac.Draw(&aFirst);
		Plant* aPlant = anAlmanac.previewPlant;
		Ririra* aRirira = anAlmanac.previewRirira;
		anAlmanac.previewPlant = nullptr;
		anAlmanac.previewRirira = nullptr;
		Vorla::Graphics g(&thePage.ops);
		anAlmanac.Draw(&g);
		anAlmanac.previewPlant = aPlant;
		anAlmanac.previewRirira = aRirira;
	}

	BenchApp mApp;
	Vorla::MemoryImage mCanvas;
	Page mPages[2];
};

Scene* gScene = nullptr;
double gRatio = 0;

// Each iteration times a plants-page frame and a zombies-page frame, and the two baseline frames.
void BM_AlmanacAgainstBaseline(benchmark::State& theState)
{
	gRatio = TarvonBench::TimeAgainstBaseline(
		theState, "almanac_frame_ms", "baseline_frame_ms",
		[]
		{
			gScene->AlmanacFrame(0);
			gScene->AlmanacFrame(1);
		},
		[]
		{
			gScene->BaselineFrame(0);
			gScene->BaselineFrame(1);
		});
}

} // namespace

int main(int argc, char** argv)
{
	return TarvonBench::RunSceneRatioProgram(argc, argv, "almanac", "the almanac", gScene, "almanac_against_baseline",
		BM_AlmanacAgainstBaseline, gRatio, "almanac frame / baseline frame", kMostSlowDown);
}
