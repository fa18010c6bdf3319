// Speed of batching cels: on the renderer over SDL's offscreen driver, one frame of 2,048 cels of
// an 8 x 8 image goes through one TarvTriangleGroup, against the same triangles sent as one
// renderer call per cel. Every frame ends in glFinish. After the runs the program prints how many
// times faster the batch is and exits with 1 when that is below 4.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameReporter.h"
#include "effects/TarvCommon.h"
#include "effects/TarvTriangleGroup.h"
#include "framework/GLFunctions.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/VorlaAppBase.h"
#include "bench/BenchScreen.h"

namespace
{

using Vorla::Color;
using Vorla::TRect;
using Vorla::TriVertex;

constexpr int kCels = 2048;
constexpr double kLeastSpeedUp = 4.0;
const TRect<int> kCel(0, 0, 8, 8);

TarvonBench::Screen* gScreen = nullptr;
// The white 8 x 8 cel every triangle draws.
Vorla::Image* gCelImage = nullptr;

// Where cel i sits: a grid over the screen.
void CelCentre(int i, float& x, float& y)
{
	x = float(8 + (i % 64) * 12);
	y = float(8 + (i / 64) * 18);
}

Color CelColor(int i)
{
	return Color(255, (i * 7) & 0xFF, (i * 13) & 0xFF, 255);
}

void BM_Group(benchmark::State& theState)
{
	Vorla::Graphics* g = gScreen->Context();
	Vorla::Image* anImage = gCelImage;
	for (auto _ : theState)
	{
		TarvTriangleGroup aGroup;
		for (int i = 0; i < kCels; i++)
		{
			float x, y;
			CelCentre(i, x, y);
			Vorla::VorlaMatrix3 m;
			TarvScaleTransformMatrix(m, x, y, 1, 1);
			aGroup.AddTriangle(g, anImage, m, kTarvScreenClip, CelColor(i), 0, kCel);
		}
		aGroup.DrawGroup(g);
		gScreen->Finish();
	}
}

// The two triangles AddTriangle makes for cel i.
void CelTriangles(int i, TriVertex (&theTriangles)[2][3])
{
	float x, y;
	CelCentre(i, x, y);
	const uint32_t aColor = CelColor(i).ToInt();
	const TriVertex c0 { x - 4.5f, y - 4.5f, 0, 0, aColor };
	const TriVertex c1 { x - 4.5f, y + 3.5f, 0, 1, aColor };
	const TriVertex c2 { x + 3.5f, y - 4.5f, 1, 0, aColor };
	const TriVertex c3 { x + 3.5f, y + 3.5f, 1, 1, aColor };
	theTriangles[0][0] = c0;
	theTriangles[0][1] = c1;
	theTriangles[0][2] = c2;
	theTriangles[1][0] = c2;
	theTriangles[1][1] = c1;
	theTriangles[1][2] = c3;
}

void BM_CallPerCel(benchmark::State& theState)
{
	std::vector<TriVertex> aStore(size_t(kCels) * 6);
	auto* aTriangles = reinterpret_cast<TriVertex(*)[2][3]>(aStore.data());
	for (int i = 0; i < kCels; i++)
		CelTriangles(i, aTriangles[i]);
	Vorla::Image* anImage = gCelImage;
	const bool aLinear = gScreen->Context()->mLinearBlend;
	for (auto _ : theState)
	{
		for (int i = 0; i < kCels; i++)
			gScreen->Renderer().DrawTrianglesTex(aTriangles[i], 2, Color::White, 0, anImage, 0, 0, aLinear);
		gScreen->Finish();
	}
}

} // namespace

int main(int argc, char** argv)
{
	TarvonBench::Screen aScreen;
	if (!aScreen.Open())
		return 2;
	Vorla::MemoryImage aCel(aScreen.App());
	std::vector<uint32_t> aPixels(64, 0xFFFFFFFFu);
	aCel.SetBits(aPixels.data(), 8, 8, true);
	gScreen = &aScreen;
	gCelImage = &aCel;
	benchmark::RegisterBenchmark("group", BM_Group)->UseRealTime();
	benchmark::RegisterBenchmark("call_per_cel", BM_CallPerCel)->UseRealTime();

	const int aResult = TarvonBench::RunWithFrameReporter(argc, argv, [](const TarvonBench::FrameReporter& theReporter) {
		const double aGroup = theReporter.SecondsOf("group");
		const double aPerCel = theReporter.SecondsOf("call_per_cel");
		if (aGroup <= 0.0 || aPerCel <= 0.0)
			return 0;
		const double aSpeedUp = aPerCel / aGroup;
		std::printf("\nbatched %d cels: %.3f ms per frame, one call per cel: %.3f ms, ratio %.2f%s\n", kCels,
			aGroup * 1e3, aPerCel * 1e3, aSpeedUp, aSpeedUp < kLeastSpeedUp ? "  BELOW 4" : "");
		return aSpeedUp < kLeastSpeedUp ? 1 : 0;
	});
	gCelImage = nullptr;
	gScreen = nullptr;
	return aResult;
}
