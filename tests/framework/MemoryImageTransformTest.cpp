// Tests of the transformed software blits of memory images: bilinear rotated and sub-pixel
// blits, nearest and filtered stretches with their clipping, and the matrix and triangle blits
// seen through a recording rasterizer. Expected values are worked by hand from the formulas.
#include "framework/MemoryImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/SWTri.h"
#include "framework/VorlaMatrix.h"
#include "tests/support/SoftDrawTestKit.h"

using TarvonTest::Argb;
using TarvonTest::EndMarkerIntact;
using TarvonTest::Fixed;
using TarvonTest::Filled;
using TarvonTest::gTriCalls;
using TarvonTest::MakeImage;
using TarvonTest::PixelAt;
using TarvonTest::PixelsOf;

namespace MemoryImageTransformTestFile
{
using namespace Vorla;

// This clip is larger than every destination in these tests, so a blit that gets it has to cut the
// drawing down to the destination's own size.
const TRect<int> kWide(0, 0, 800, 600);

// The drawn block is not centred on the 4 x 4 target: columns 1 and 2 are written but columns 0
// and 3 are not, while rows 0 to 2 are written and row 3 is not. That makes six pixels, and the
// loop also checks that the other 58 of the 8 x 8 store stay 0.
TEST(MemoryImageTransformTest, BltFDrawsOnlyTheInnerSamples)
{
	auto aSrc = Filled(4, 4, 0xFFFFFFFF);
	auto aDest = Filled(8, 8, 0);
	aDest->BltF(aSrc.get(), 0.0f, 0.0f, TRect<int>(0, 0, 4, 4), kWide, Color::White, 0);
	EXPECT_TRUE(aSrc->mDrawn);
	for (int y = 0; y < 8; y++)
		for (int x = 0; x < 8; x++)
		{
			const bool isDrawn = (x == 1 || x == 2) && y <= 2;
			// A drawn white texel has weight 254, so a channel is 255 x 254 / 256 = 253, while the
			// alpha still comes out as a full 255.
			EXPECT_EQ(PixelAt(*aDest, x, y), isDrawn ? Argb(255, 253, 253, 253) : 0u) << x << "," << y;
		}
}

TEST(MemoryImageTransformTest, RotatedBltOfACelSamplesThatCel)
{
	// The sheet holds three 4 x 4 cels side by side: green in columns 0 to 3, red in 4 to 7 and
	// blue in 8 to 11. A wrong source offset therefore shows up as a wrong hue.
	std::vector<uint32_t> aSheet;
	for (int y = 0; y < 4; y++)
		for (int x = 0; x < 12; x++)
			aSheet.push_back(x < 4 ? Argb(255, 0, 255, 0) : (x < 8 ? Argb(255, 255, 0, 0) : Argb(255, 0, 0, 255)));
	auto aSrc = MakeImage(12, 4, aSheet);
	// The cel width is derived from the column count: 12 / 3 = 4, so cel 1 starts at column 4.
	// This has to be set before GetCelRect is called.
	aSrc->mNumCols = 3;
	auto aDest = Filled(4, 4, 0);
	aDest->BltRotated(aSrc.get(), 0.0f, 0.0f, aSrc->GetCelRect(1), kWide, Color::White, 0, 0.0, 2.0f, 2.0f);
	// Green and blue must be exactly 0, which shows that the filter took nothing from the
	// neighbouring cels. Red is 253 for the same reason as a white channel in the BltF test.
	EXPECT_EQ(PixelAt(*aDest, 1, 0), Argb(255, 253, 0, 0));
	EXPECT_EQ(PixelAt(*aDest, 2, 2), Argb(255, 253, 0, 0));
	EXPECT_EQ(PixelAt(*aDest, 3, 0), 0u);
}

// One blend case for a 4 x 4 source and destination of uniform colour. mDest is also the value
// expected at pixel (0, 0), which the blit leaves out.
struct RotCase
{
	const char* mName;
	uint32_t mSrc;
	uint32_t mDest;
	Color mColor;
	int mMode;
	uint32_t mExpected;
};

// One texel of weight 254 (alpha 255) or 127 (alpha 128) per drawn pixel.
TEST(MemoryImageTransformTest, RotatedBltPixelValues)
{
	// In the coloured row, 253 x 255 / 256 = 252 and 253 x 128 / 256 = 126. A colour of alpha 0
	// still takes one level off an opaque destination, 50 to 49, but leaves a transparent one at
	// 0. The last row adds 154 to 10, 38 to 20 and nothing to 30, because the colour's blue is 0.
	// Modes 1 and 3 both add.
	const RotCase kCases[] = {
		{"white", 0xFFFFFFFF, Argb(255, 9, 9, 9), Color::White, 0, Argb(255, 253, 253, 253)},
		{"white over transparent", 0xFFFFFFFF, 0, Color::White, 0, Argb(255, 253, 253, 253)},
		{"half over transparent", Argb(128, 200, 200, 200), 0, Color::White, 0, Argb(126, 199, 199, 199)},
		{"half over opaque", Argb(128, 200, 200, 200), Argb(255, 0, 0, 0), Color::White, 0, Argb(255, 99, 99, 99)},
		{"coloured", 0xFFFFFFFF, Argb(255, 9, 9, 9), Color(255, 128, 0), 0, Argb(255, 252, 126, 0)},
		{"colour alpha 0 over opaque", 0xFFFFFFFF, Argb(255, 50, 50, 50), Color(255, 255, 255, 0), 0,
			Argb(254, 49, 49, 49)},
		{"colour alpha 0 over transparent", 0xFFFFFFFF, 0, Color(255, 255, 255, 0), 0, 0},
		{"additive white", Argb(255, 100, 100, 100), Argb(255, 100, 100, 100), Color::White, 1,
			Argb(255, 199, 199, 199)},
		{"additive coloured", Argb(255, 200, 100, 50), Argb(255, 10, 20, 30), Color(255, 128, 0, 200), 3,
			Argb(255, 164, 58, 30)},
	};
	for (const RotCase& aCase : kCases)
	{
		auto aSrc = Filled(4, 4, aCase.mSrc);
		auto aDest = Filled(4, 4, aCase.mDest);
		aDest->BltF(aSrc.get(), 0.0f, 0.0f, TRect<int>(0, 0, 4, 4), kWide, aCase.mColor, aCase.mMode);
		EXPECT_EQ(PixelAt(*aDest, 1, 0), aCase.mExpected) << aCase.mName;
		// Pixel (0, 0) lies in the undrawn left column, so it must keep its old value whatever the
		// colour and mode are.
		EXPECT_EQ(PixelAt(*aDest, 0, 0), aCase.mDest) << aCase.mName;
	}
}

// Three blits that draw nothing for different reasons: a source that is not a MemoryImage, a
// position outside the clip, and a position inside the clip but outside the destination. None of
// them may raise mBitsChangedCount.
TEST(MemoryImageTransformTest, RotatedBltOfAnotherKindOrOutsideCountsNoChange)
{
	Image aPlain;
	aPlain.mWidth = aPlain.mHeight = 4;
	auto aSrc = Filled(4, 4, 0xFFFFFFFF);
	auto aDest = Filled(4, 4, 0);
	const int aCount = aDest->mBitsChangedCount;
	// Position and rectangles are valid here, so the kind of the source is the sole reason for
	// drawing nothing. The source is still marked as drawn.
	aDest->BltRotated(&aPlain, 0, 0, TRect<int>(0, 0, 4, 4), kWide, Color::White, 0, 0.5, 2, 2);
	aDest->BltRotated(aSrc.get(), 20, 20, TRect<int>(0, 0, 4, 4), TRect<int>(0, 0, 8, 8), Color::White, 0, 0.5, 2, 2);
	// The same position as the call before, but kWide contains (20, 20), so this time it is the 4
	// x 4 size of the destination that rules the blit out.
	aDest->BltRotated(aSrc.get(), 20, 20, TRect<int>(0, 0, 4, 4), kWide, Color::White, 0, 0.5, 2, 2);
	EXPECT_TRUE(aPlain.mDrawn);
	EXPECT_EQ(aDest->mBitsChangedCount, aCount);
	EXPECT_EQ(PixelsOf(*aDest), std::vector<uint32_t>(16, 0));
}

// This test looks at memory bounds and not at colours: each blit reaches past an edge of both
// images, and afterwards the end marker of the destination must be unchanged. Angles of both signs
// and one close to a half turn move the corners to different sides.
TEST(MemoryImageTransformTest, RotatedBltKeepsInsideBothImages)
{
	const double kAngles[] = {0.0, 0.7, -2.1, 3.14159};
	for (double anAngle : kAngles)
		for (int aMode = 0; aMode < 2; aMode++)
		{
			auto aSrc = Filled(6, 6, Argb(200, 90, 80, 70));
			auto aDest = Filled(16, 16, 0);
			// Partly outside the destination, source rectangle past the source's edges.
			aDest->BltRotated(aSrc.get(), -5.5f, 9.25f, TRect<int>(2, 3, 12, 10), kWide, Color(10, 200, 30, 255), aMode,
				anAngle, 6.0f, 5.0f);
			// This covers the opposite edges: the source rectangle starts at -4, before the first
			// texel, and the destination position lies above row 0.
			aDest->BltRotated(aSrc.get(), 10.0f, -3.0f, TRect<int>(-4, -4, 8, 8), kWide, Color::White, aMode, anAngle,
				4.0f, 4.0f);
			EXPECT_TRUE(EndMarkerIntact(*aDest)) << anAngle;
		}
}

TEST(MemoryImageTransformTest, StretchClipHelpers)
{
	// The helpers work on the rectangles passed to them, so an image without an application or
	// pixels is enough.
	MemoryImage anImage(nullptr);
	TRect<double> aSrc;
	TRect<int> aDest;
	// The arguments are source, clip and destination. The clip keeps columns 2 and 3 of a
	// destination 4 wide that shows 2 source columns, so a destination column is worth half a
	// source column: the source starts at 2 x 0.5 = 1 and is 2 x 0.5 = 1 wide. Such products can
	// be fractions, which is why the source result is a rectangle of doubles.
	ASSERT_TRUE(anImage.StretchBltClipHelper(TRect<int>(0, 0, 2, 1), TRect<int>(2, 0, 2, 1), TRect<int>(0, 0, 4, 1),
		aSrc, aDest));
	EXPECT_EQ(aDest, TRect<int>(2, 0, 2, 1));
	EXPECT_EQ(aSrc, TRect<double>(1, 0, 1, 1));
	ASSERT_TRUE(anImage.StretchBltMirrorClipHelper(TRect<int>(0, 0, 2, 1), TRect<int>(2, 0, 2, 1),
		TRect<int>(0, 0, 4, 1), aSrc, aDest));
	EXPECT_EQ(aDest, TRect<int>(2, 0, 2, 1));
	// Mirrored, the right half of the destination shows the left half of the source, so the same
	// clip now gives source column 0.
	EXPECT_EQ(aSrc, TRect<double>(0, 0, 1, 1));
	EXPECT_FALSE(anImage.StretchBltClipHelper(TRect<int>(0, 0, 2, 1), TRect<int>(10, 0, 2, 1), TRect<int>(0, 0, 4, 1),
		aSrc, aDest));
	// A destination of width 0 has no scale to the source, and the helper must answer false even
	// though the clip contains its position.
	EXPECT_FALSE(anImage.StretchBltClipHelper(TRect<int>(0, 0, 2, 1), kWide, TRect<int>(0, 0, 0, 1), aSrc, aDest));
}

// Runs the nearest and the filtered path through the same two misses. The change count and the
// pixels stay as they were, but the source is marked as drawn all the same.
TEST(MemoryImageTransformTest, StretchOutsideTheClipDrawsNothing)
{
	for (bool aFast : {false, true})
	{
		auto aSrc = Filled(4, 4, 0xFFFFFFFF);
		auto aDest = Filled(8, 8, 0);
		const int aCount = aDest->mBitsChangedCount;
		aDest->StretchBlt(aSrc.get(), TRect<int>(20, 20, 8, 8), TRect<int>(0, 0, 4, 4), TRect<int>(0, 0, 8, 8),
			Color::White, 0, aFast);
		// Inside the clip but outside the destination.
		aDest->StretchBlt(aSrc.get(), TRect<int>(100, 0, 8, 8), TRect<int>(0, 0, 4, 4), kWide, Color::White, 0, aFast);
		EXPECT_EQ(aDest->mBitsChangedCount, aCount);
		EXPECT_EQ(PixelsOf(*aDest), std::vector<uint32_t>(64, 0));
		EXPECT_TRUE(aSrc->mDrawn);
	}
}

// The fast stretch draws when the colour is exactly white. One step less alpha, 254, already
// leaves every pixel alone, yet the call still counts as a change.
TEST(MemoryImageTransformTest, FastStretchDrawsOnlyInWhite)
{
	auto aSrc = Filled(2, 2, 0xFFFFFFFF);
	auto aDest = Filled(4, 4, 0);
	const int aCount = aDest->mBitsChangedCount;
	aDest->StretchBlt(aSrc.get(), TRect<int>(0, 0, 4, 4), TRect<int>(0, 0, 2, 2), kWide, Color(255, 255, 255, 254), 0,
		true);
	EXPECT_EQ(aDest->mBitsChangedCount, aCount + 1);
	EXPECT_EQ(PixelsOf(*aDest), std::vector<uint32_t>(16, 0));

	Image aPlain;
	// The two paths differ for a source of another kind: the fast one still raises the change
	// count, the filtered one below leaves it where it was. Both mark the source as drawn.
	aDest->StretchBlt(&aPlain, TRect<int>(0, 0, 4, 4), TRect<int>(0, 0, 2, 2), kWide, Color::White, 0, true);
	EXPECT_EQ(aDest->mBitsChangedCount, aCount + 2);
	aDest->StretchBlt(&aPlain, TRect<int>(0, 0, 4, 4), TRect<int>(0, 0, 2, 2), kWide, Color::White, 0, false);
	EXPECT_EQ(aDest->mBitsChangedCount, aCount + 2);
	EXPECT_TRUE(aPlain.mDrawn);
}

TEST(MemoryImageTransformTest, FastStretchSamplesNearestTexels)
{
	auto aSrc = MakeImage(3, 2,
		{Argb(255, 64, 64, 64), Argb(255, 128, 128, 128), Argb(255, 192, 192, 192), Argb(0, 255, 255, 255),
			Argb(128, 200, 200, 200), Argb(255, 0, 0, 0)});
	auto aDest = Filled(7, 4, Argb(255, 0, 0, 0));
	// The nearest source column is x * 3 / 7 rounded down: column 2 gives 6 / 7, so 0, and column
	// 3 gives 9 / 7, so 1. Rows use y * 2 / 4 in the same way.
	aDest->StretchBlt(aSrc.get(), TRect<int>(0, 0, 7, 4), TRect<int>(0, 0, 3, 2), kWide, Color::White, 0, true);
	// Columns 0, 0, 0, 1, 1, 2, 2 and rows 0, 0, 1, 1; opaque black destination: s x 255 / 256.
	const uint32_t a = Argb(255, 63, 63, 63), b = Argb(255, 127, 127, 127), c = Argb(255, 191, 191, 191);
	const uint32_t K = Argb(255, 0, 0, 0);
	// Alpha 128 over opaque: w = 128; red 200 * 128 / 256, blue by two floors as well.
	const uint32_t h = Argb(255, 100, 100, 100);
	const std::vector<uint32_t> kRow0 = {a, a, a, b, b, c, c};
	// Both ends of this row are black for different reasons: the left texel has alpha 0 and leaves
	// the destination, although its colour is white, while the right texel is opaque black and is
	// drawn.
	const std::vector<uint32_t> kRow2 = {K, K, K, h, h, K, K};
	const std::vector<uint32_t> aPixels = PixelsOf(*aDest);
	for (int y = 0; y < 4; y++)
		for (int x = 0; x < 7; x++)
			EXPECT_EQ(aPixels[size_t(y * 7 + x)], y < 2 ? kRow0[size_t(x)] : kRow2[size_t(x)]) << x << "," << y;

	// Clipped on the left: destination columns 2 and 3 take source column 1.
	auto aTwo = MakeImage(2, 1, {Argb(255, 10, 10, 10), Argb(255, 200, 200, 200)});
	auto aRow = Filled(4, 1, 0);
	// Clipping must move the sampling start as well as the drawing start. If it moved the drawing
	// start alone, column 2 would show the value 10 of the first texel. Columns 0 and 1 lie
	// outside the clip and stay 0.
	aRow->StretchBlt(aTwo.get(), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 2, 1), TRect<int>(2, 0, 2, 1), Color::White,
		0, true);
	EXPECT_EQ(PixelsOf(*aRow), (std::vector<uint32_t> {0, 0, Argb(255, 199, 199, 199), Argb(255, 199, 199, 199)}));
}

// A uniform image must stay uniform at every size, so the weights behind each pixel have to add up
// to the same total, at the edges too. The sizes cover enlarging, shrinking, 1:1 and a ratio that
// is not whole, 3 to 7.
TEST(MemoryImageTransformTest, SlowStretchFiltersUniformImages)
{
	struct SlowCase
	{
		int mSrcSize;
		int mDestSize;
	};
	for (const SlowCase& aCase : {SlowCase {4, 8}, SlowCase {8, 4}, SlowCase {4, 4}, SlowCase {3, 7}})
	{
		auto aSrc = Filled(aCase.mSrcSize, aCase.mSrcSize, 0xFFFFFFFF);
		auto aDest = Filled(aCase.mDestSize, aCase.mDestSize, Argb(255, 0, 0, 0));
		// The filtered stretch takes no notice of colour and mode: a nearly black colour and
		// additive mode are passed here, and the result is still plain white at 255 x 255 / 256 =
		// 254.
		aDest->StretchBlt(aSrc.get(), TRect<int>(0, 0, aCase.mDestSize, aCase.mDestSize),
			TRect<int>(0, 0, aCase.mSrcSize, aCase.mSrcSize), kWide, Color(1, 2, 3, 4), 1, false);
		EXPECT_EQ(PixelsOf(*aDest),
			std::vector<uint32_t>(size_t(aCase.mDestSize * aCase.mDestSize), Argb(255, 254, 254, 254)))
			<< aCase.mSrcSize << " to " << aCase.mDestSize;
	}
}

// Onto a transparent store the filtered stretch blends as onto black and lays the source alpha
// down: a channel c of alpha A gives A x c / 256, so even an opaque pixel comes out one level
// darker (255 x 255 / 256 = 254), as onto an opaque store.
TEST(MemoryImageTransformTest, SlowStretchOntoTransparentStores)
{
	struct Case
	{
		const char* mName;
		uint32_t mSrc;
		uint32_t mDest;
		uint32_t mExpected;
	};
	// The colour stored under alpha 0 does take part in the blend. Half grey gives 100 on
	// transparent black but 100 + 127 = 227 on transparent white, with the same alpha of 128. An
	// opaque source hides it: 200 x 255 / 256 = 199 whatever was there.
	const Case kCases[] = {
		{"opaque white onto transparent black", 0xFFFFFFFF, 0, Argb(255, 254, 254, 254)},
		{"opaque colour onto transparent white", Argb(255, 200, 100, 0), 0x00FFFFFF, Argb(255, 199, 99, 0)},
		// A = 128: 128 x 200 / 256 = 100 of the source, 255 x 128 / 256 = 127 of the store.
		{"half grey onto transparent black", Argb(128, 200, 200, 200), 0, Argb(128, 100, 100, 100)},
		{"half grey onto transparent white", Argb(128, 200, 200, 200), 0x00FFFFFF, Argb(128, 227, 227, 227)},
		// Alpha dA + (255 - dA) x A / 255: 64 + 191 x 128 / 255 = 159.
		{"half grey onto quarter black", Argb(128, 200, 200, 200), Argb(64, 0, 0, 0), Argb(159, 100, 100, 100)},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// 1:1 sizes and a doubled one: whole texels accumulate exactly 257 x 256 times a channel.
		for (int aSize : {2, 4})
		{
			auto aSrc = Filled(2, 2, aCase.mSrc);
			auto aDest = Filled(aSize, aSize, aCase.mDest);
			aDest->StretchBlt(aSrc.get(), TRect<int>(0, 0, aSize, aSize), TRect<int>(0, 0, 2, 2), kWide, Color::White, 0,
				false);
			EXPECT_EQ(PixelsOf(*aDest), std::vector<uint32_t>(size_t(aSize * aSize), aCase.mExpected)) << aSize;
		}
	}
}

TEST(MemoryImageTransformTest, SlowStretchWeights)
{
	auto aSrc = MakeImage(2, 1, {Argb(255, 0, 0, 0), Argb(255, 200, 0, 0)});
	// Shrinking to one pixel averages: red 100, drawn as 255 * 100 / 256.
	auto aOne = Filled(1, 1, Argb(255, 0, 0, 0));
	aOne->StretchBlt(aSrc.get(), TRect<int>(0, 0, 1, 1), TRect<int>(0, 0, 2, 1), kWide, Color::White, 0, false);
	EXPECT_EQ(PixelAt(*aOne, 0, 0), Argb(255, 99, 0, 0));

	// Enlarging: entries 0, 200 x 86, 200 x 172, 200 x 257 (the last reads the last column again).
	auto aFour = Filled(4, 1, Argb(255, 0, 0, 0));
	// The entries are divided by 256 and then blended with 255 / 256: 200 x 86 / 256 = 67 gives
	// 66, 200 x 172 / 256 = 134 gives 133, and 200 x 257 / 256 = 200 gives 199.
	aFour->StretchBlt(aSrc.get(), TRect<int>(0, 0, 4, 1), TRect<int>(0, 0, 2, 1), kWide, Color::White, 0, false);
	EXPECT_EQ(PixelsOf(*aFour), (std::vector<uint32_t> {Argb(255, 0, 0, 0), Argb(255, 66, 0, 0), Argb(255, 133, 0, 0),
		Argb(255, 199, 0, 0)}));

	// Transparent texels leave the destination.
	auto aClear = Filled(2, 2, 0);
	auto aDest = Filled(4, 4, Argb(255, 1, 2, 3));
	const int aCount = aDest->mBitsChangedCount;
	aDest->StretchBlt(aClear.get(), TRect<int>(0, 0, 4, 4), TRect<int>(0, 0, 2, 2), kWide, Color::White, 0, false);
	EXPECT_EQ(PixelsOf(*aDest), std::vector<uint32_t>(16, Argb(255, 1, 2, 3)));
	// The call counts as a change even though no pixel got a new value.
	EXPECT_EQ(aDest->mBitsChangedCount, aCount + 1);
}

TEST(MemoryImageTransformTest, StretchKeepsInsideBothImages)
{
	// The source is 6 x 6, so these rectangles run past it on all four sides, past the right and
	// bottom, stay on one texel, or start on the last texel and leave the image at once.
	const TRect<int> kSrcRects[] = {{-3, -2, 10, 9}, {2, 2, 8, 8}, {0, 0, 1, 1}, {5, 5, 4, 4}};
	// In the 16 x 16 destination the last rectangle runs from -100 to 5, so just 5 of its 105
	// columns remain and the sampling has to skip a long way before the first pixel.
	const TRect<int> kDestRects[] = {{-4, -6, 30, 9}, {10, 10, 20, 20}, {3, 3, 2, 2}, {-100, 2, 105, 3}};
	for (bool aFast : {false, true})
		for (const TRect<int>& aSrcRect : kSrcRects)
			for (const TRect<int>& aDestRect : kDestRects)
			{
				auto aSrc = Filled(6, 6, Argb(200, 90, 80, 70));
				auto aDest = Filled(16, 16, 0);
				aDest->StretchBlt(aSrc.get(), aDestRect, aSrcRect, kWide, Color::White, 0, aFast);
				EXPECT_TRUE(EndMarkerIntact(*aDest));
			}
}

// Fixture for blits that end in triangles: the calls land in gTriCalls, so the tests read vertices
// and table index from there instead of looking at pixels.
class MemoryImageMatrixTest : public TarvonTest::RecordingRasterizerTest
{
protected:
	static VorlaMatrix3 Identity()
	{
		VorlaMatrix3 aMatrix;
		aMatrix.LoadIdentity();
		return aMatrix;
	}
};

TEST_F(MemoryImageMatrixTest, QuadThroughTheMatrix)
{
	auto aSrc = Filled(4, 4, 0xFFFFFFFF);
	auto aDest = Filled(16, 16, 0);
	const int aCount = aDest->mBitsChangedCount;
	// The matrix blit centres the source rectangle on the given position, so a 2 x 2 rectangle at
	// (8, 8) has its corners 1 to each side. The rectangle starts at (1, 2) to make a mix-up of U
	// and V visible.
	aDest->BltMatrix(aSrc.get(), 8.0f, 8.0f, Identity(), kWide, Color::White, 0, TRect<int>(1, 2, 2, 2), false);
	EXPECT_TRUE(aSrc->mDrawn);
	EXPECT_EQ(aDest->mBitsChangedCount, aCount + 1);
	ASSERT_EQ(gTriCalls.size(), 2u);
	const auto& aFirst = gTriCalls[0];
	EXPECT_EQ(aFirst.mIndex, 0x10);
	EXPECT_EQ(aFirst.mSurface, aDest->mBits);
	// The pitch is in bytes: 16 pixels of 4 bytes each.
	EXPECT_EQ(aFirst.mPitch, 64u);
	// Top-left, top-right, bottom-left: (-1, -1), (1, -1), (-1, 1) moved by 8 - 0.5.
	EXPECT_EQ(aFirst.mVerts[0].mX, Fixed(6.5));
	EXPECT_EQ(aFirst.mVerts[0].mY, Fixed(6.5));
	EXPECT_EQ(aFirst.mVerts[1].mX, Fixed(8.5));
	EXPECT_EQ(aFirst.mVerts[2].mY, Fixed(8.5));
	// Texels (1, 2) to (3, 4) of the 4 x 4 source.
	EXPECT_EQ(aFirst.mVerts[0].mU, Fixed(1));
	EXPECT_EQ(aFirst.mVerts[0].mV, Fixed(2));
	EXPECT_EQ(aFirst.mVerts[1].mU, Fixed(3));
	EXPECT_EQ(aFirst.mVerts[2].mV, Fixed(4));
}

TEST_F(MemoryImageMatrixTest, FormatAndFlags)
{
	auto aSrc = Filled(4, 4, 0xFFFFFFFF);
	auto aDest = Filled(16, 16, 0);
	// A colour that is not white, mode 1 and the final true are all passed together, and they add
	// the three low bits to the plain textured index 0x10.
	aDest->BltMatrix(aSrc.get(), 8, 8, Identity(), kWide, Color(1, 2, 3), 1, TRect<int>(0, 0, 4, 4), true);
	ASSERT_FALSE(gTriCalls.empty());
	EXPECT_EQ(gTriCalls[0].mIndex, 0x10 | 0x08 | 0x02 | 0x01);

	// A destination forced opaque takes the 0888 family.
	gTriCalls.clear();
	aDest->SetImageMode(false, false);
	aDest->BltMatrix(aSrc.get(), 8, 8, Identity(), kWide, Color::White, 0, TRect<int>(0, 0, 4, 4), false);
	ASSERT_FALSE(gTriCalls.empty());
	EXPECT_EQ(gTriCalls[0].mIndex, 0x30);
	// Opaque by its pixels but not forced: still 8888.
	gTriCalls.clear();
	auto anOpaque = Filled(16, 16, 0xFF000000);
	anOpaque->BltMatrix(aSrc.get(), 8, 8, Identity(), kWide, Color::White, 0, TRect<int>(0, 0, 4, 4), false);
	ASSERT_FALSE(gTriCalls.empty());
	EXPECT_EQ(gTriCalls[0].mIndex, 0x10);
}

TEST_F(MemoryImageMatrixTest, ClipIsKeptInsideTheDestination)
{
	auto aSrc = Filled(4, 4, 0xFFFFFFFF);
	auto aDest = Filled(16, 16, 0);
	VorlaTransform2D aMatrix;
	// The 4 x 4 source grows to 80 x 80 around (4, 4) and passes the destination on all sides, so
	// each edge has to be clipped.
	aMatrix.Scale(20.0f, 20.0f);
	aDest->BltMatrix(aSrc.get(), 4, 4, aMatrix, kWide, Color::White, 0, TRect<int>(0, 0, 4, 4), false);
	ASSERT_FALSE(gTriCalls.empty());
	// Clipping can cut the quad into more than two triangles, so all recorded calls are checked.
	// The limit is 15, the last pixel, and not the width of 16.
	for (const auto& aCall : gTriCalls)
		for (const auto& aVert : aCall.mVerts)
		{
			EXPECT_GE(aVert.mX, 0);
			EXPECT_LE(aVert.mX, Fixed(15));
			EXPECT_GE(aVert.mY, 0);
			EXPECT_LE(aVert.mY, Fixed(15));
		}
}

// Without a usable source no triangle reaches the rasterizer, but each of the two calls still
// raises the change count.
TEST_F(MemoryImageMatrixTest, MissingOrForeignSource)
{
	auto aDest = Filled(16, 16, 0);
	const int aCount = aDest->mBitsChangedCount;
	aDest->BltMatrix(nullptr, 8, 8, Identity(), kWide, Color::White, 0, TRect<int>(0, 0, 4, 4), false);
	Image aPlain;
	aPlain.mWidth = aPlain.mHeight = 4;
	aDest->BltMatrix(&aPlain, 8, 8, Identity(), kWide, Color::White, 0, TRect<int>(0, 0, 4, 4), false);
	EXPECT_TRUE(gTriCalls.empty());
	EXPECT_TRUE(aPlain.mDrawn);
	EXPECT_EQ(aDest->mBitsChangedCount, aCount + 2);
}

TEST_F(MemoryImageMatrixTest, TrianglesTakeOffsetTexelsAndVertexColours)
{
	auto aTexture = Filled(4, 4, 0xFFFFFFFF);
	auto aDest = Filled(16, 16, 0);
	// A vertex holds x, y, u, v and colour. In the second triangle a single vertex has a colour,
	// and that is enough to switch the whole triangle to vertex colours.
	TriVertex aTriangles[2][3] = {
		{{1, 2, 0.5f, 0.25f, 0}, {10, 2, 1, 0, 0}, {1, 10, 0, 1, 0}},
		{{1, 2, 0, 0, 0}, {10, 2, 1, 0, 0x80FF0000}, {1, 10, 0, 1, 0}},
	};
	const int aCount = aDest->mBitsChangedCount;
	aDest->BltTrianglesTex(aTexture.get(), aTriangles, 2, kWide, Color::White, 0, 0.5f, 0.25f, false);
	EXPECT_TRUE(aTexture->mDrawn);
	EXPECT_EQ(aDest->mBitsChangedCount, aCount + 1);
	ASSERT_EQ(gTriCalls.size(), 2u);
	EXPECT_EQ(gTriCalls[0].mIndex, 0x10);
	// The offset is added to the position, 1 + 0.5 and 2 + 0.25, without the half pixel that the
	// matrix blit takes off. U and V are fractions of the texture: 0.5 x 4 = 2 and 0.25 x 4 = 1.
	EXPECT_EQ(gTriCalls[0].mVerts[0].mX, Fixed(1.5));
	EXPECT_EQ(gTriCalls[0].mVerts[0].mY, Fixed(2.25));
	EXPECT_EQ(gTriCalls[0].mVerts[0].mU, Fixed(2));
	EXPECT_EQ(gTriCalls[0].mVerts[0].mV, Fixed(1));
	// The choice is made per triangle: the first one has colour 0 at all three corners and keeps
	// 0x10, this one gains bit 0x04. Its corners of colour 0 then really have alpha 0.
	EXPECT_EQ(gTriCalls[1].mIndex, 0x14);
	EXPECT_EQ(gTriCalls[1].mVerts[1].mA, 0x80 << 16);
	EXPECT_EQ(gTriCalls[1].mVerts[1].mR, 0xFF << 16);
	EXPECT_EQ(gTriCalls[1].mVerts[0].mA, 0);
}

TEST_F(MemoryImageMatrixTest, TrianglesWithoutAMemoryTexture)
{
	auto aDest = Filled(16, 16, 0);
	TriVertex aTriangle[1][3] = {{{1, 2, 0, 0, 0}, {10, 2, 1, 0, 0}, {1, 10, 0, 1, 0}}};
	const int aCount = aDest->mBitsChangedCount;
	aDest->BltTrianglesTex(nullptr, aTriangle, 1, kWide, Color::White, 0, 0, 0, false);
	EXPECT_TRUE(gTriCalls.empty());

	// Another kind of image is drawn as no texture: only the untextured entries, never registered.
	Image aPlain;
	aDest->BltTrianglesTex(&aPlain, aTriangle, 1, kWide, Color::White, 0, 0, 0, false);
	EXPECT_TRUE(aPlain.mDrawn);
	for (const auto& aCall : gTriCalls)
		EXPECT_LT(aCall.mIndex, 0x10);
	// Both calls raise the change count, with or without a texture.
	EXPECT_EQ(aDest->mBitsChangedCount, aCount + 2);
}

} // namespace MemoryImageTransformTestFile
