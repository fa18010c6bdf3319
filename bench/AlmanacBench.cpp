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
#include "bench/RatioBench.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/MemoryImage.h"
#include "framework/VorlaMatrix.h"
#include "framework/ResourceManager.h"
#include "game/Plant.h"
#include "game/PoolEffect.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/AlmanacDialog.h"

namespace
{

using TarvonBench::BenchApp;
using TarvonBench::DataFolder;

constexpr double kMostSlowDown = 1.25;

// One draw the almanac asked its destination for, kept to be made again.
struct DrawOp
{
	enum Kind
	{
		BLT,
		BLTF,
		STRETCH,
		MATRIX,
		FILL,
	} kind;
	Vorla::Image* image;
	float x;
	float y;
	Vorla::TRect<int> dest;
	Vorla::TRect<int> src;
	Vorla::TRect<int> clip;
	Vorla::Color color;
	int drawMode;
	bool flag;
	Vorla::VorlaMatrix3 matrix;
};

// A destination that keeps the draws it receives instead of making them.
class DrawOpList : public Vorla::Image
{
public:
	std::vector<DrawOp> ops;

	DrawOpList()
	{
		mWidth = 800;
		mHeight = 600;
	}

	void Blt(Vorla::Image* theImage, int theX, int theY, const Vorla::TRect<int>& theSrcRect,
		const Vorla::Color& theColor, int theDrawMode, bool linearFilter) override
	{
		Add(DrawOp::BLT, theImage, float(theX), float(theY), theColor, theDrawMode).src = theSrcRect;
		ops.back().flag = linearFilter;
	}
	void BltF(Vorla::Image* theImage, float theX, float theY, const Vorla::TRect<int>& theSrcRect,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode) override
	{
		DrawOp& anOp = Add(DrawOp::BLTF, theImage, theX, theY, theColor, theDrawMode);
		anOp.src = theSrcRect;
		anOp.clip = theClipRect;
	}
	void StretchBlt(Vorla::Image* theImage, const Vorla::TRect<int>& theDestRect, const Vorla::TRect<int>& theSrcRect,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode, bool fastStretch) override
	{
		DrawOp& anOp = Add(DrawOp::STRETCH, theImage, 0, 0, theColor, theDrawMode);
		anOp.dest = theDestRect;
		anOp.src = theSrcRect;
		anOp.clip = theClipRect;
		anOp.flag = fastStretch;
	}
	void BltMatrix(Vorla::Image* theImage, float x, float y, const Vorla::VorlaMatrix3& theMatrix,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode,
		const Vorla::TRect<int>& theSrcRect, bool blend) override
	{
		DrawOp& anOp = Add(DrawOp::MATRIX, theImage, x, y, theColor, theDrawMode);
		anOp.matrix = theMatrix;
		anOp.clip = theClipRect;
		anOp.src = theSrcRect;
		anOp.flag = blend;
	}
	void FillRect(const Vorla::TRect<int>& theRect, const Vorla::Color& theColor, int theDrawMode) override
	{
		Add(DrawOp::FILL, nullptr, 0, 0, theColor, theDrawMode).dest = theRect;
	}

	// The kept draws made on theCanvas.
	void Replay(Vorla::Image& theCanvas) const
	{
		for (const DrawOp& anOp : ops)
			switch (anOp.kind)
			{
			case DrawOp::BLT:
				theCanvas.Blt(anOp.image, int(anOp.x), int(anOp.y), anOp.src, anOp.color, anOp.drawMode, anOp.flag);
				break;
			case DrawOp::BLTF:
				theCanvas.BltF(anOp.image, anOp.x, anOp.y, anOp.src, anOp.clip, anOp.color, anOp.drawMode);
				break;
			case DrawOp::STRETCH:
				theCanvas.StretchBlt(anOp.image, anOp.dest, anOp.src, anOp.clip, anOp.color, anOp.drawMode, anOp.flag);
				break;
			case DrawOp::MATRIX:
				theCanvas.BltMatrix(anOp.image, anOp.x, anOp.y, anOp.matrix, anOp.clip, anOp.color, anOp.drawMode,
					anOp.src, anOp.flag);
				break;
			case DrawOp::FILL:
				theCanvas.FillRect(anOp.dest, anOp.color, anOp.drawMode);
				break;
			}
	}

private:
	DrawOp& Add(DrawOp::Kind theKind, Vorla::Image* theImage, float x, float y, const Vorla::Color& theColor,
		int theDrawMode)
	{
		ops.push_back({ theKind, theImage, x, y, {}, {}, {}, theColor, theDrawMode, false, {} });
		return ops.back();
	}
};

class Scene
{
public:
	bool Start(const DataFolder& theData)
	{
		gVoveApp = &mApp;
		Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
		mApp.SetCommandLine({ "tarvon", "-resdir", theData.File("res"), "-savedir", theData.File("save") });
		mApp.Init();
		if (mApp.mShutdown)
			return false;
		for (const char* aGroup : { "LoaderBar", "LoadingFonts", "LoadingImages" })
			if (!mApp.LoadGroup(aGroup, 0))
				return false;
		mApp.poolEffect = new PoolEffect();
		mApp.poolEffect->PoolEffectInitialize();
		mApp.reanimatorCache = new ReanimatorCache();
		mApp.reanimatorCache->ReanimatorCacheInitialize();
		PlayerInfo* aPlayer = mApp.profileMgr->AddProfile("Bench");
		aPlayer->level = 50;
		aPlayer->finishedAdventure = 1;
		for (int i = 40; i <= 48; i++)
			aPlayer->purchases[i - 40] = 1;
		mApp.playerInfo = aPlayer;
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
