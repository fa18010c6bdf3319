// Sanding of transparent pixels: which neighbours count, what a repaired pixel becomes, the
// change counter, the mark that asks for the repair once, and the trace of a slow pass.
#include "effects/TarvCommon.h"

#include "framework/MemoryImage.h"
#include "framework/platform/Clock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoftDrawTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

struct SandingCase
{
	const char* mName;
	int mWidth;
	int mHeight;
	std::vector<uint32_t> mBefore;
	std::vector<uint32_t> mAfter;
};

const uint32_t kA = Argb(255, 100, 0, 0);
const uint32_t kB = Argb(255, 0, 50, 201);
const uint32_t kC = Argb(128, 30, 60, 90);

const SandingCase kSandingCases[] = {
	{ "a single row has no rows above or below", 4, 1, { kA, Argb(0, 9, 9, 9), kB, Argb(0, 1, 1, 1) },
		{ kA, 0, kB, 0 } },
	{ "between a pixel above and one below", 1, 3, { kA, Argb(0, 7, 7, 7), kB }, { kA, Argb(0, 50, 25, 100), kB } },
	{ "neighbours only left and right", 3, 3,
		{ 0, 0, 0, kA, Argb(0, 5, 5, 5), kB, 0, 0, 0 },
		{ Argb(0, 100, 0, 0), Argb(0, 50, 25, 100), Argb(0, 0, 50, 201), kA, 0, kB, Argb(0, 100, 0, 0),
			Argb(0, 50, 25, 100), Argb(0, 0, 50, 201) } },
	{ "diagonal neighbours count, partial alpha is visible", 3, 2, { 0, 0, kC, kA, 0, 0 },
		{ Argb(0, 100, 0, 0), Argb(0, 100, 0, 0), kC, kA, Argb(0, 30, 60, 90), Argb(0, 30, 60, 90) } },
	{ "pixels repaired earlier in the pass do not count", 1, 4, { kA, 0, 0, kB },
		{ kA, Argb(0, 100, 0, 0), Argb(0, 0, 50, 201), kB } },
};

TEST(TarvSandingTest, TransparentPixelsTakeTheAverageOfTheirVisibleNeighbours)
{
	for (const SandingCase& c : kSandingCases)
	{
		SCOPED_TRACE(c.mName);
		auto anImage = MakeImage(c.mWidth, c.mHeight, c.mBefore);
		const int aCount = anImage->mBitsChangedCount;
		FixPixelsOnAlphaEdgeForBlending(anImage.get());
		EXPECT_EQ(PixelsOf(*anImage), c.mAfter);
		EXPECT_EQ(anImage->mBitsChangedCount, aCount + 1);
		EXPECT_TRUE(EndMarkerIntact(*anImage));
	}
}

TEST(TarvSandingTest, AverageNearByPixelsRepairsOnePixel)
{
	auto anImage = MakeImage(1, 3, { kA, Argb(0, 7, 7, 7), kB });
	const uint32_t* aBits = anImage->GetBits();
	EXPECT_EQ(AverageNearByPixels(anImage.get(), aBits + 1, 0, 1), Argb(0, 50, 25, 100));
	// A pixel with no visible neighbour.
	auto aLonely = MakeImage(1, 1, { Argb(0, 7, 7, 7) });
	EXPECT_EQ(AverageNearByPixels(aLonely.get(), aLonely->GetBits(), 0, 0), 0u);
}

TEST(TarvSandingTest, AnImageWithoutTransparentPixelsIsLeftAlone)
{
	auto anImage = MakeImage(2, 2, { kA, kB, kC, kA });
	const int aCount = anImage->mBitsChangedCount;
	FixPixelsOnAlphaEdgeForBlending(anImage.get());
	EXPECT_EQ(PixelsOf(*anImage), (std::vector<uint32_t> { kA, kB, kC, kA }));
	EXPECT_EQ(anImage->mBitsChangedCount, aCount);

	// Images with no pixels in memory are not sanded either.
	Vorla::Image aBare;
	FixPixelsOnAlphaEdgeForBlending(&aBare);
	FixPixelsOnAlphaEdgeForBlending(nullptr);
}

TEST(TarvSandingTest, AMarkedImageIsSandedOnceAndTheMarkCleared)
{
	auto anImage = MakeImage(1, 2, { kA, Argb(0, 1, 2, 3) });
	TarvSandImageIfNeeded(anImage.get());
	EXPECT_EQ(PixelAt(*anImage, 0, 1), Argb(0, 1, 2, 3));

	anImage->mTextureFlags = 0x11;
	TarvMarkImageForSanding(anImage.get());
	EXPECT_EQ(anImage->mTextureFlags, 0x1011);
	TarvSandImageIfNeeded(anImage.get());
	EXPECT_EQ(PixelAt(*anImage, 0, 1), Argb(0, 100, 0, 0));
	EXPECT_EQ(anImage->mTextureFlags, 0x11);

	const int aCount = anImage->mBitsChangedCount;
	TarvSandImageIfNeeded(anImage.get());
	EXPECT_EQ(anImage->mBitsChangedCount, aCount);
}

// A clock whose counter moves on by a fixed step at every reading.
class SteppingClock final : public Vorla::ClockSource
{
public:
	explicit SteppingClock(uint64_t theStepMs) : mStep(theStepMs * 1000) { Vorla::SetClockSource(this); }
	~SteppingClock() override { Vorla::SetClockSource(nullptr); }

	uint32_t GetTicks() override { return uint32_t(mNow / 1000); }
	uint64_t GetPerformanceCounter() override { return mNow += mStep; }
	uint64_t GetPerformanceFrequency() override { return 1000000; }
	void Delay(uint32_t theMilliseconds) override { mNow += uint64_t(theMilliseconds) * 1000; }

private:
	uint64_t mStep;
	uint64_t mNow = 0;
};

TEST(TarvSandingTest, APassOfMoreThanTwentyMillisecondsIsTraced)
{
	struct Case
	{
		uint64_t mStepMs;
		bool mTraced;
	};
	const Case kCases[] = { { 25, true }, { 20, false } };
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.mStepMs);
		auto anImage = MakeImage(1, 2, { kA, 0 });
		anImage->mFilePath = "x.png";
		LogCapture aLogs;
		{
			SteppingClock aClock(c.mStepMs);
			FixPixelsOnAlphaEdgeForBlending(anImage.get());
		}
		EXPECT_EQ(aLogs.Contains("LOADING:Long sanding 'x.png' 25 ms on Before App"), c.mTraced);
		EXPECT_EQ(aLogs.Contains("Long sanding"), c.mTraced);
	}
}

} // namespace
} // namespace TarvonTest
