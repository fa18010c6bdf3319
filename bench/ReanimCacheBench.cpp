// Speed of the reanimator cache's seed pictures: on the renderer over SDL's offscreen driver, a
// frame draws 200 plants of 10 kinds at half size, as seed packets draw them, through the cache,
// and ends in glFinish. The baseline of the same run draws the same 200 plants as still frames of
// their reanimations, each layer a picture holds drawn over the one before. The definitions and pictures are the stand-in set's, written as plain files
// into a temporary resource folder. After the runs the program prints how many times faster the
// cache is and exits with 1 when that is below 1.5.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchDataFolder.h"
#include "bench/BenchScreen.h"
#include "bench/BenchWindow.h"
#include "bench/FrameReporter.h"
#include "effects/Reanimator.h"
#include "effects/raster/TarvSWTri.h"
#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "framework/ImageLib.h"
#include "game/Plant.h"
#include "game/ReanimationVove.h"
#include "tools/standin/StandIn.h"
#include "tools/standin/StandInReanim.h"

namespace
{

using TarvonBench::DataFolder;
using TarvonBench::Screen;

constexpr int kPlants = 200;
constexpr float kScale = 0.5f;
constexpr double kLeastSpeedUp = 1.5;

const SeedType kSeeds[] = { PEASHOOTER, SUNFLOWER, CHERRY_BOMB, WALL_NUT, SNOW_PEA, CHOMPER, REPEATER, SQUASH,
	THREEPEATER, SPLIT_PEA };
constexpr int kSeedCount = int(std::size(kSeeds));

// The layers a plant's picture holds, as the cache draws them one over the other.
std::vector<const char*> PictureLayers(SeedType theSeed)
{
	switch (theSeed)
	{
	case PEASHOOTER:
	case SNOW_PEA:
	case REPEATER:
		return { "anim_idle", "anim_head_idle" };
	case THREEPEATER:
		return { "anim_idle", "anim_head_idle1", "anim_head_idle3", "anim_head_idle2" };
	case SPLIT_PEA:
		return { "anim_idle", "anim_head_idle", "anim_splitpea_idle" };
	default:
		return { "anim_idle" };
	}
}

// The stand-in definitions of the plants drawn, with their pictures, in a fresh data folder.
bool MakeData(DataFolder& theData)
{
	if (!theData.MakeEmpty("reanimcache", { "res/reanim" }))
		return false;
	for (SeedType aSeed : kSeeds)
	{
		const ReanimationType aType = GetPlantDefinition(aSeed).reanimationType;
		if (!theData.Write("res/" + TarvonStandIn::ReanimPath(aType), TarvonStandIn::MakeReanimDefinition(aType)))
			return false;
	}
	for (const TarvonStandIn::ReanimImage& anImage : TarvonStandIn::ReanimImages())
	{
		TarvonStandIn::ImageShape aShape { "", anImage.mCelWidth, anImage.mCelHeight, 1, anImage.mCols };
		std::unique_ptr<ImageLib::Image> aPicture = TarvonStandIn::MakeImage(anImage.mId, aShape);
		if (!ImageLib::WritePNGImage(theData.File("res/" + anImage.mPath + ".png"), aPicture.get()))
			return false;
	}
	return theData.Write("res/resources.xml", "<ResourceManifest>\n<Resources id=\"G\">\n</Resources>\n</ResourceManifest>\n");
}

Screen* gScreen = nullptr;
ReanimatorCache* gCache = nullptr;

// Where plant i stands: a grid of 20 columns and 10 rows over the screen.
float PlantX(int i)
{
	return float(20 + (i % 20) * 38);
}

float PlantY(int i)
{
	return float(30 + (i / 20) * 56);
}

void DrawCachedFrame()
{
	Vorla::Graphics* g = gScreen->Context();
	for (int i = 0; i < kPlants; i++)
	{
		Vorla::Graphics aPacket(*g);
		aPacket.SetScale(kScale, kScale, PlantX(i), PlantY(i));
		gCache->DrawCachedPlant(&aPacket, PlantX(i), PlantY(i), kSeeds[i % kSeedCount], DrawVariation::Normal);
	}
	TarvonBench::BenchWindow::Finish();
}

void DrawReanimFrame()
{
	Vorla::Graphics* g = gScreen->Context();
	for (int i = 0; i < kPlants; i++)
	{
		Vorla::Graphics aPacket(*g);
		aPacket.SetScale(kScale, kScale, PlantX(i), PlantY(i));
		const SeedType aSeed = kSeeds[i % kSeedCount];
		for (const char* aLayer : PictureLayers(aSeed))
			ReanimatorCache::DrawReanimatorFrame(&aPacket, PlantX(i), PlantY(i), GetPlantDefinition(aSeed).reanimationType,
				aLayer, DrawVariation::Normal);
	}
	TarvonBench::BenchWindow::Finish();
}

// Frames of both kinds before any timing: the first ones make the pictures, the atlases and the
// textures and let the driver compile its shader variants, which takes far longer than a frame.
void WarmUp()
{
	for (int i = 0; i < 10; i++)
	{
		DrawCachedFrame();
		DrawReanimFrame();
	}
}

void BM_Cache(benchmark::State& theState)
{
	for (auto _ : theState)
		DrawCachedFrame();
}

void BM_Reanim(benchmark::State& theState)
{
	for (auto _ : theState)
		DrawReanimFrame();
}

} // namespace

int main(int argc, char** argv)
{
	DataFolder aData;
	if (!MakeData(aData))
	{
		std::fprintf(stderr, "cannot write the stand-in definitions and their pictures\n");
		return 2;
	}
	int aResult = 0;
	{
		Screen aScreen;
		if (!aScreen.Open(aData))
			return 2;
		gScreen = &aScreen;
		Tarv_SWTri_AddAllDrawTriFuncs();
		ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
		auto aCache = std::make_unique<ReanimatorCache>();
		aCache->ReanimatorCacheInitialize();
		gCache = aCache.get();
		WarmUp();
		benchmark::RegisterBenchmark("cache", BM_Cache)->UseRealTime();
		benchmark::RegisterBenchmark("reanim", BM_Reanim)->UseRealTime();

		aResult = TarvonBench::RunWithFrameReporter(argc, argv, [](const TarvonBench::FrameReporter& theReporter) {
			const double aCached = theReporter.SecondsOf("cache");
			const double aPlain = theReporter.SecondsOf("reanim");
			if (aCached <= 0.0 || aPlain <= 0.0)
				return 0;
			const double aSpeedUp = aPlain / aCached;
			std::printf("\n%d plants of %d kinds at scale %.1f: cache %.3f ms per frame, reanimations %.3f ms, "
						"ratio %.2f%s\n",
				kPlants, kSeedCount, double(kScale), aCached * 1e3, aPlain * 1e3, aSpeedUp,
				aSpeedUp < kLeastSpeedUp ? "  BELOW 1.5" : "");
			return aSpeedUp < kLeastSpeedUp ? 1 : 0;
		});
		gCache = nullptr;
		aCache.reset();
		ReanimatorFreeDefinitions();
		gScreen = nullptr;
	}
	return aResult;
}
