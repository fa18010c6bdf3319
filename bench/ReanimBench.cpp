// Speed of drawing reanimations from their atlas: on the renderer over SDL's offscreen driver,
// 200 reanimations of one 12-track definition of small distinct images are updated and drawn
// once per frame, each frame ending in glFinish. The same definition file is registered twice,
// the second row without an atlas, so the baseline draws every frame image on its own. After the
// runs the program prints how many times faster the atlas frames are and exits with 1 when that
// is below 1.5.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchDataFolder.h"
#include "bench/BenchScreen.h"
#include "bench/FrameReporter.h"
#include "effects/Reanimator.h"
#include "framework/Common.h"
#include "framework/GLFunctions.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/ImageLib.h"
#include "framework/VorlaAppBase.h"

namespace
{

using TarvonBench::DataFolder;
using TarvonBench::Screen;

constexpr int kReanims = 200;
constexpr int kTracks = 12;
constexpr double kLeastSpeedUp = 1.5;

constexpr ReanimationType kWithAtlas = static_cast<ReanimationType>(0);
constexpr ReanimationType kWithoutAtlas = static_cast<ReanimationType>(1);
const ReanimationParams kTable[] = {
	{ kWithAtlas, "reanim/Bench.reanim", 0 },
	{ kWithoutAtlas, "reanim/Bench.reanim", REANIM_FLAG_NO_ATLAS },
};

// A picture of theWidth x theHeight whose colours follow theSeed.
bool WritePNG(const std::string& thePath, int theWidth, int theHeight, int theSeed)
{
	ImageLib::Image anImage;
	anImage.mWidth = theWidth;
	anImage.mHeight = theHeight;
	anImage.mBits = new uint32_t[size_t(theWidth) * size_t(theHeight)];
	for (int i = 0; i < theWidth * theHeight; i++)
		anImage.mBits[i] = 0xFF000000u | uint32_t(theSeed * 0x151515 + i * 0x0301);
	return ImageLib::WritePNGImage(thePath, &anImage);
}

// The definition file and its images in a fresh data folder.
bool MakeData(DataFolder& theData)
{
	if (!theData.MakeEmpty("reanim", { "res/reanim" }))
		return false;
	std::string aText = "<fps>12</fps>\n";
	for (int i = 0; i < kTracks; i++)
	{
		const std::string aName = "PART" + std::to_string(i);
		if (!WritePNG(theData.File("res/reanim/" + aName + ".png"), 5 + i % 4, 6 + i / 4, i))
			return false;
		// Two frames that move the part a little, so every update changes the picture.
		const int x = (i % 4) * 9;
		const int y = (i / 4) * 10;
		aText += Vorla::StrFormat("<track><name>%s</name><t><x>%d</x><y>%d</y><i>IMAGE_REANIM_%s</i></t>"
								  "<t><x>%d</x><y>%d</y><kx>8</kx><ky>8</ky></t></track>\n",
			aName.c_str(), x, y, aName.c_str(), x + 3, y + 2);
	}
	return theData.Write("res/reanim/Bench.reanim", aText) &&
		theData.Write("res/resources.xml", "<ResourceManifest>\n<Resources id=\"G\">\n</Resources>\n</ResourceManifest>\n");
}

Screen* gScreen = nullptr;

// kReanims looping reanimations of the type on a grid over the screen.
std::vector<std::unique_ptr<Reanimation>> StartReanims(ReanimationType theType)
{
	std::vector<std::unique_ptr<Reanimation>> aReanims;
	for (int i = 0; i < kReanims; i++)
	{
		auto aReanim = std::make_unique<Reanimation>();
		aReanim->ReanimationInitializeType(float(10 + (i % 20) * 38), float(10 + (i / 20) * 56), theType);
		aReanim->loopType = ReanimLoopType::Loop;
		aReanim->animTime = float(i % 10) * 0.1f;
		aReanims.push_back(std::move(aReanim));
	}
	return aReanims;
}

void DrawFrame(const std::vector<std::unique_ptr<Reanimation>>& theReanims, Vorla::Graphics* g)
{
	for (const std::unique_ptr<Reanimation>& aReanim : theReanims)
	{
		aReanim->Update();
		aReanim->Draw(g);
	}
	gScreen->Finish();
}

void DrawFrames(benchmark::State& theState, ReanimationType theType)
{
	std::vector<std::unique_ptr<Reanimation>> aReanims = StartReanims(theType);
	Vorla::Graphics* g = gScreen->Context();
	for (auto _ : theState)
		DrawFrame(aReanims, g);
}

// Frames of both kinds before any timing: the first ones make the textures and let the driver
// compile its shader variants, which takes far longer than a frame.
void WarmUp()
{
	for (ReanimationType aType : { kWithAtlas, kWithoutAtlas })
	{
		std::vector<std::unique_ptr<Reanimation>> aReanims = StartReanims(aType);
		for (int i = 0; i < 10; i++)
			DrawFrame(aReanims, gScreen->Context());
	}
}

void BM_Atlas(benchmark::State& theState)
{
	DrawFrames(theState, kWithAtlas);
}

void BM_NoAtlas(benchmark::State& theState)
{
	DrawFrames(theState, kWithoutAtlas);
}

} // namespace

int main(int argc, char** argv)
{
	DataFolder aData;
	if (!MakeData(aData))
	{
		std::fprintf(stderr, "cannot write the definition file and its images\n");
		return 2;
	}
	int aResult = 0;
	{
		Screen aScreen;
		if (!aScreen.Open(aData))
			return 2;
		gScreen = &aScreen;
		ReanimatorLoadDefinitions(kTable, 2);
		WarmUp();
		benchmark::RegisterBenchmark("atlas", BM_Atlas)->UseRealTime();
		benchmark::RegisterBenchmark("no_atlas", BM_NoAtlas)->UseRealTime();

		aResult = TarvonBench::RunWithFrameReporter(argc, argv, [](const TarvonBench::FrameReporter& theReporter) {
			const double anAtlas = theReporter.SecondsOf("atlas");
			const double aPlain = theReporter.SecondsOf("no_atlas");
			if (anAtlas <= 0.0 || aPlain <= 0.0)
				return 0;
			const double aSpeedUp = aPlain / anAtlas;
			std::printf("\n%d reanimations of %d tracks: atlas %.3f ms per frame, without atlas %.3f ms, ratio %.2f%s\n",
				kReanims, kTracks, anAtlas * 1e3, aPlain * 1e3, aSpeedUp, aSpeedUp < kLeastSpeedUp ? "  BELOW 1.5" : "");
			return aSpeedUp < kLeastSpeedUp ? 1 : 0;
		});
		ReanimatorFreeDefinitions();
		gScreen = nullptr;
	}
	return aResult;
}
