// Filtered images: the recolouring of single pixels by each kind, the copy made from a source
// (size, cels, sanded edges, change counter) and the cache that makes one copy per image and
// kind until it is disposed.
#include "effects/FilterEffect.h"

#include "framework/MemoryImage.h"
#include "tests/support/SoftDrawTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::MemoryImage;

struct PixelCase
{
	const char* mName;
	void (*mFilter)(MemoryImage*);
	uint32_t mBefore;
	uint32_t mAfter;
};

const PixelCase kPixelCases[] = {
	{ "grey washed out", FilterEffectDoWashedOut, Argb(255, 128, 128, 128), Argb(255, 230, 230, 230) },
	{ "black washed out", FilterEffectDoWashedOut, Argb(255, 0, 0, 0), Argb(255, 0, 0, 0) },
	{ "black less washed out, alpha kept", FilterEffectDoLessWashedOut, Argb(77, 0, 0, 0), Argb(77, 0, 0, 0) },
	{ "red washed out", FilterEffectDoWashedOut, Argb(255, 255, 0, 0), Argb(255, 234, 224, 224) },
	{ "red less washed out", FilterEffectDoLessWashedOut, Argb(200, 255, 0, 0), Argb(200, 183, 122, 122) },
	{ "blue washed out", FilterEffectDoWashedOut, Argb(255, 0, 0, 255), Argb(255, 224, 224, 234) },
	{ "white stays white", FilterEffectDoWashedOut, Argb(255, 255, 255, 255), Argb(255, 255, 255, 255) },
	{ "half-transparent red made white", FilterEffectDoWhite, Argb(128, 255, 0, 0), Argb(128, 255, 255, 255) },
	{ "transparent black made white", FilterEffectDoWhite, Argb(0, 0, 0, 0), Argb(0, 255, 255, 255) },
};

TEST(FilterEffectTest, EachFilterRecoloursAPixel)
{
	for (const PixelCase& c : kPixelCases)
	{
		SCOPED_TRACE(c.mName);
		auto anImage = MakeImage(1, 1, { c.mBefore });
		c.mFilter(anImage.get());
		EXPECT_EQ(PixelAt(*anImage, 0, 0), c.mAfter);
	}
}

TEST(FilterEffectTest, ColourModelRoundTripsAndSextants)
{
	struct Case
	{
		float r, g, b, h, s, l;
	};
	// One colour in each sixth of the hue circle.
	const Case kCases[] = { { 1.0f, 0.5f, 0.0f, 1.0f / 12, 1, 0.5f }, { 0.5f, 1.0f, 0.0f, 3.0f / 12, 1, 0.5f },
		{ 0.0f, 1.0f, 0.5f, 5.0f / 12, 1, 0.5f }, { 0.0f, 0.5f, 1.0f, 7.0f / 12, 1, 0.5f },
		{ 0.5f, 0.0f, 1.0f, 9.0f / 12, 1, 0.5f }, { 1.0f, 0.0f, 0.5f, 11.0f / 12, 1, 0.5f },
		{ 0.6f, 0.2f, 0.2f, 1.0f, 0.5f, 0.4f } };
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(::testing::Message() << c.r << " " << c.g << " " << c.b);
		float h = -1, s = -1, l = -1;
		RGB_to_HSL(c.r, c.g, c.b, h, s, l);
		EXPECT_NEAR(h, c.h, 1e-5f);
		EXPECT_NEAR(s, c.s, 1e-5f);
		EXPECT_NEAR(l, c.l, 1e-5f);
		float r = -1, g = -1, b = -1;
		HSL_to_RGB(h, s, l, r, g, b);
		EXPECT_NEAR(r, c.r, 1e-5f);
		EXPECT_NEAR(g, c.g, 1e-5f);
		EXPECT_NEAR(b, c.b, 1e-5f);
	}
}

TEST(FilterEffectTest, BlackAndGreysLeaveHueAndSaturationAlone)
{
	float h = 0.25f, s = 0.75f, l = -1;
	RGB_to_HSL(0, 0, 0, h, s, l);
	EXPECT_EQ(h, 0.25f);
	EXPECT_EQ(s, 0.75f);
	EXPECT_EQ(l, 0.0f);
	RGB_to_HSL(0.5f, 0.5f, 0.5f, h, s, l);
	EXPECT_EQ(h, 0.25f);
	EXPECT_EQ(s, 0.0f);
	EXPECT_EQ(l, 0.5f);

	// A hue outside 0..1 is kept inside.
	float r = -1, g = -1, b = -1;
	HSL_to_RGB(7.0f, 1.0f, 0.5f, r, g, b);
	EXPECT_NEAR(r, 1.0f, 1e-6f);
	EXPECT_NEAR(g, 0.0f, 1e-6f);
	EXPECT_NEAR(b, 0.0f, 1e-6f);
	HSL_to_RGB(-3.0f, 1.0f, 0.5f, r, g, b);
	EXPECT_NEAR(r, 1.0f, 1e-6f);
	EXPECT_NEAR(g, 0.0f, 1e-6f);
}

class FilterEffectCacheTest : public ::testing::Test
{
protected:
	void TearDown() override { FilterEffectDisposeForApp(); }

	static size_t Cached()
	{
		return gFilterMap[0].size() + gFilterMap[1].size() + gFilterMap[2].size();
	}
};

TEST_F(FilterEffectCacheTest, OneCopyPerImageAndKind)
{
	auto anImage = Filled(4, 4, Argb(255, 128, 128, 128));
	MemoryImage* aFirst = FilterEffectGetImage(anImage.get(), FilterEffect::WashedOut);
	ASSERT_NE(aFirst, nullptr);
	EXPECT_NE(aFirst, anImage.get());
	EXPECT_EQ(FilterEffectGetImage(anImage.get(), FilterEffect::WashedOut), aFirst);
	MemoryImage* aWhite = FilterEffectGetImage(anImage.get(), FilterEffect::White);
	ASSERT_NE(aWhite, nullptr);
	EXPECT_NE(aWhite, aFirst);
	EXPECT_EQ(Cached(), 2u);

	// NOTE: the software draw into the blank copy weighs an opaque pixel 255/256 against the
	// transparent store, so the drawn grey is 127, which washes out to 228.
	EXPECT_EQ(PixelAt(*aFirst, 2, 2), Argb(255, 228, 228, 228));
	EXPECT_EQ(PixelAt(*aWhite, 2, 2), Argb(255, 255, 255, 255));

	FilterEffectDisposeForApp();
	EXPECT_EQ(Cached(), 0u);
	EXPECT_NE(FilterEffectGetImage(anImage.get(), FilterEffect::WashedOut), nullptr);
	EXPECT_EQ(Cached(), 1u);
}

TEST_F(FilterEffectCacheTest, NoImageOrNoKindGivesNothing)
{
	auto anImage = Filled(4, 4, Argb(255, 1, 2, 3));
	EXPECT_EQ(FilterEffectGetImage(nullptr, FilterEffect::WashedOut), nullptr);
	EXPECT_EQ(FilterEffectGetImage(anImage.get(), FilterEffect::None), nullptr);
	EXPECT_EQ(FilterEffectGetImage(anImage.get(), FilterEffect(3)), nullptr);
	EXPECT_EQ(Cached(), 0u);
	EXPECT_EQ(FilterEffectCreateImage(nullptr, FilterEffect::White), nullptr);
}

TEST_F(FilterEffectCacheTest, ACopyHasTheSourcesSizeCelsAndSandedEdges)
{
	// An opaque row over a transparent one, in a grid of two cels.
	auto aSource = MakeImage(2, 2, { Argb(255, 255, 0, 0), Argb(255, 255, 0, 0), 0, 0 });
	aSource->mNumCols = 2;
	MemoryImage* aCopy = FilterEffectGetImage(aSource.get(), FilterEffect::LessWashedOut);
	ASSERT_NE(aCopy, nullptr);
	EXPECT_EQ(aCopy->mWidth, 2);
	EXPECT_EQ(aCopy->mHeight, 2);
	EXPECT_EQ(aCopy->mNumCols, 2);
	EXPECT_EQ(aCopy->mNumRows, 1);
	EXPECT_GT(aCopy->mBitsChangedCount, 0);
	EXPECT_TRUE(EndMarkerIntact(*aCopy));
	// The transparent row took the red above it (drawn as 254) before the recolouring.
	EXPECT_EQ(PixelsOf(*aCopy), (std::vector<uint32_t> { Argb(255, 183, 121, 121), Argb(255, 183, 121, 121),
		Argb(0, 183, 121, 121), Argb(0, 183, 121, 121) }));
	// The source is unchanged.
	EXPECT_EQ(PixelAt(*aSource, 0, 1), 0u);
}

TEST_F(FilterEffectCacheTest, AnUnknownKindCopiesWithoutRecolouring)
{
	auto aSource = MakeImage(1, 2, { Argb(255, 10, 20, 30), 0 });
	std::unique_ptr<MemoryImage> aCopy(FilterEffectCreateImage(aSource.get(), FilterEffect::None));
	ASSERT_NE(aCopy, nullptr);
	// Drawn one step darker (see above), then sanded.
	EXPECT_EQ(PixelsOf(*aCopy), (std::vector<uint32_t> { Argb(255, 9, 19, 29), Argb(0, 9, 19, 29) }));
	EXPECT_EQ(Cached(), 0u);
}

} // namespace
} // namespace TarvonTest
