// Speed of the software triangle fillers on a scene like the game's: a 256 x 256 destination
// covered by the two triangles of a 256 x 256 animation-like texture (opaque body, soft alpha
// edge, transparent surround), drawn bilinear. The members the game runs (8888, texture alpha,
// bilinear) are measured against a memcpy of the same destination bytes in the same run; the
// 0888 and 16-bit counterparts against a memcpy of their own bytes. After the runs the program
// prints pixels per second and each ratio, and exits with 1 when a game member stays below
// 1/1000 of the memcpy pixel rate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/FrameReporter.h"
#include "effects/raster/TarvSWTri.h"

namespace
{

using Vorla::SWHelper::SWDiffuse;
using Vorla::SWHelper::SWTextureInfo;
using Vorla::SWHelper::SWVertex;

constexpr int kSize = 256;
constexpr int kPixels = kSize * kSize;
constexpr double kLeastRatio = 1.0 / 1000.0;

// A round body of opaque colour, an alpha ramp around it and nothing outside.
std::vector<uint32_t> MakeTexels()
{
	std::vector<uint32_t> aTexels(kPixels);
	for (int y = 0; y < kSize; y++)
		for (int x = 0; x < kSize; x++)
		{
			const double aDistance = std::hypot(x - 127.5, y - 127.5);
			const double anEdge = (112.0 - aDistance) / 24.0;
			const uint32_t anAlpha = anEdge >= 1.0 ? 255u : anEdge <= 0.0 ? 0u : uint32_t(anEdge * 255.0);
			const uint32_t aRed = uint32_t(x), aGreen = uint32_t(y), aBlue = uint32_t((x ^ y) & 0xFF);
			aTexels[size_t(y * kSize + x)] = anAlpha << 24 | aRed << 16 | aGreen << 8 | aBlue;
		}
	return aTexels;
}

const std::vector<uint32_t>& Texels()
{
	static const std::vector<uint32_t> sTexels = MakeTexels();
	return sTexels;
}

SWVertex Corner(int x, int y)
{
	return {x << 16, y << 16, 255 << 16, 255 << 16, 240 << 16, 230 << 16, x << 16, y << 16};
}

// The two triangles of the quad over the whole destination, through the member in theSlot.
void DrawQuad(int theSlot, void* theBits, unsigned thePitch)
{
	SWTextureInfo aTexture {};
	aTexture.mBits = Texels().data();
	aTexture.mPitch = kSize;
	aTexture.mTexelCount = kPixels;
	aTexture.mHeight = kSize;
	SWDiffuse aColour {230, 255, 235, 220};
	const SWVertex aCorners[4] = {Corner(0, 0), Corner(kSize, 0), Corner(0, kSize), Corner(kSize, kSize)};
	SWVertex aFirst[3] = {aCorners[0], aCorners[1], aCorners[2]};
	SWVertex aSecond[3] = {aCorners[1], aCorners[3], aCorners[2]};
	Vorla::gDrawTriFunc[theSlot](aFirst, theBits, thePitch, &aTexture, aColour);
	Vorla::gDrawTriFunc[theSlot](aSecond, theBits, thePitch, &aTexture, aColour);
}

void SetPixelCounter(benchmark::State& theState)
{
	theState.counters["pixels"] = benchmark::Counter(double(kPixels), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Memcpy(benchmark::State& theState, size_t theBytesPerPixel)
{
	std::vector<uint8_t> aSource(kPixels * theBytesPerPixel, 0x5A);
	std::vector<uint8_t> aDest(aSource.size());
	for (auto _ : theState)
	{
		std::memcpy(aDest.data(), aSource.data(), aSource.size());
		benchmark::DoNotOptimize(aDest.data());
		benchmark::ClobberMemory();
	}
	SetPixelCounter(theState);
}

void BM_Member(benchmark::State& theState, int theSlot, size_t theBytesPerPixel)
{
	std::vector<uint8_t> aDest(kPixels * theBytesPerPixel, 0x40);
	for (auto _ : theState)
	{
		DrawQuad(theSlot, aDest.data(), unsigned(kSize * theBytesPerPixel));
		benchmark::DoNotOptimize(aDest.data());
		benchmark::ClobberMemory();
	}
	SetPixelCounter(theState);
}

struct Measured
{
	const char* mName;
	int mSlot;
	size_t mBytesPerPixel;
	bool mGame; // drawn by the game, held to the least ratio
};

const Measured kMeasured[] = {
	{"8888_TALPHA1_MOD0_GLOB0_BLEND1", 0x19, 4, true},
	{"8888_TALPHA1_MOD0_GLOB1_BLEND1", 0x1B, 4, true},
	{"8888_TALPHA1_MOD1_GLOB0_BLEND1", 0x1D, 4, true},
	{"8888_TALPHA1_MOD1_GLOB1_BLEND1", 0x1F, 4, true},
	{"0888_TALPHA1_MOD0_GLOB0_BLEND1", 0x39, 4, false},
	{"0888_TALPHA1_MOD0_GLOB1_BLEND1", 0x3B, 4, false},
	{"0888_TALPHA1_MOD1_GLOB0_BLEND1", 0x3D, 4, false},
	{"0888_TALPHA1_MOD1_GLOB1_BLEND1", 0x3F, 4, false},
	{"0565_TALPHA1_MOD0_GLOB0_BLEND1", 0x59, 2, false},
	{"0565_TALPHA1_MOD0_GLOB1_BLEND1", 0x5B, 2, false},
	{"0565_TALPHA1_MOD1_GLOB0_BLEND1", 0x5D, 2, false},
	{"0565_TALPHA1_MOD1_GLOB1_BLEND1", 0x5F, 2, false},
	{"0555_TALPHA1_MOD0_GLOB0_BLEND1", 0x79, 2, false},
	{"0555_TALPHA1_MOD0_GLOB1_BLEND1", 0x7B, 2, false},
	{"0555_TALPHA1_MOD1_GLOB0_BLEND1", 0x7D, 2, false},
	{"0555_TALPHA1_MOD1_GLOB1_BLEND1", 0x7F, 2, false},
};

std::string MemcpyName(size_t theBytesPerPixel) { return "memcpy/" + std::to_string(theBytesPerPixel * 8) + "bit"; }

// The console output as usual, and the pixel rate of every plain run kept by name.
class RateReporter : public benchmark::ConsoleReporter
{
public:
	std::map<std::string, double> mRates;

	void ReportRuns(const std::vector<Run>& theRuns) override
	{
		ConsoleReporter::ReportRuns(theRuns);
		for (const Run& aRun : theRuns)
		{
			const auto aPixels = aRun.counters.find("pixels");
			if (aRun.run_type == Run::RT_Iteration && !aRun.error_occurred && aPixels != aRun.counters.end())
				mRates[aRun.benchmark_name()] = aPixels->second.value;
		}
	}
};

// Prints each member's rate and ratio; false when a game member is below the least ratio.
bool PrintRatios(const RateReporter& theReporter)
{
	bool anAllMet = true;
	std::printf("\n%-34s %14s %12s\n", "member", "pixels/s", "of memcpy");
	for (const Measured& aMember : kMeasured)
	{
		const auto aRate = theReporter.mRates.find(aMember.mName);
		const auto aBase = theReporter.mRates.find(MemcpyName(aMember.mBytesPerPixel));
		if (aRate == theReporter.mRates.end() || aBase == theReporter.mRates.end() || aBase->second <= 0.0)
			continue;
		const double aRatio = aRate->second / aBase->second;
		const bool aBelow = aMember.mGame && aRatio < kLeastRatio;
		anAllMet = anAllMet && !aBelow;
		std::printf("%-34s %14.4g %12.5f%s\n", aMember.mName, aRate->second, aRatio,
			aBelow ? "  BELOW 1/1000" : "");
	}
	return anAllMet;
}

} // namespace

int main(int argc, char** argv)
{
	Tarv_SWTri_AddAllDrawTriFuncs();
	for (size_t aBytes : {size_t(4), size_t(2)})
		benchmark::RegisterBenchmark(MemcpyName(aBytes).c_str(), BM_Memcpy, aBytes);
	for (const Measured& aMember : kMeasured)
		if (Vorla::gDrawTriFunc[aMember.mSlot] != nullptr)
			benchmark::RegisterBenchmark(aMember.mName, BM_Member, aMember.mSlot, aMember.mBytesPerPixel);

	return TarvonBench::RunWithReporter<RateReporter>(
		argc, argv, [](const RateReporter& theReporter) { return PrintRatios(theReporter) ? 0 : 1; });
}
