// Tests of the software fills, lines, coverage spans and plain blits of memory images: exact
// pixel values of every blend path, worked by hand from the formulas, and the bounds kept when
// rectangles and lines reach outside either image.
#include "framework/MemoryImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/MemoryImageBlend.h"
#include "tests/support/SoftDrawTestKit.h"

using TarvonTest::Argb;
using TarvonTest::EndMarkerIntact;
using TarvonTest::Filled;
using TarvonTest::MakeImage;
using TarvonTest::PixelAt;
using TarvonTest::PixelsOf;

namespace MemoryImageDrawTestFile
{
using namespace Vorla;

TEST(MemoryImageDrawTest, AddTableSaturates)
{
	// The index is the sum of two channel values, at most 255 + 255 = 510, so a lookup replaces
	// the comparison with 255.
	EXPECT_EQ(kAdd8BitMaxTable[0], 0);
	EXPECT_EQ(kAdd8BitMaxTable[200], 200);
	EXPECT_EQ(kAdd8BitMaxTable[255], 255);
	EXPECT_EQ(kAdd8BitMaxTable[256], 255);
	EXPECT_EQ(kAdd8BitMaxTable[511], 255);
}

// One fill of a uniform image: the pixel before, the colour laid over it and the exact pixel
// after.
struct FillCase
{
	const char* mName;
	uint32_t mDest;
	Color mColor;
	uint32_t mExpected;
};

TEST(MemoryImageDrawTest, FillRectPixelValues)
{
	// On an opaque destination the new alpha is 255 and the weight is the colour's own alpha: 255
	// * (256 - 128) / 256 = 127 for half black over white. With alpha 0 on both sides the new
	// alpha is 0 as well, so there is nothing to divide by and the pixel has to stay as it is.
	const FillCase kCases[] = {
		{"half black over white", Argb(255, 255, 255, 255), Color(0, 0, 0, 128), Argb(255, 127, 127, 127)},
		{"opaque writes the colour", Argb(10, 1, 2, 3), Color(12, 34, 56, 255), Argb(255, 12, 34, 56)},
		{"alpha 0 on transparent keeps the colour", Argb(0, 18, 52, 86), Color(200, 100, 50, 0),
			Argb(0, 18, 52, 86)},
		// nA = 0 + 255 * 128 / 255 = 128, w = 255: 200 * 255 / 256.
		{"half over transparent", Argb(0, 0, 0, 0), Color(200, 100, 0, 128), Argb(128, 199, 99, 0)},
	};
	for (const FillCase& aCase : kCases)
	{
		auto anImage = Filled(2, 2, aCase.mDest);
		// Mode 1 is passed, yet the expected values are those of the normal blend: adding black
		// would have left white at 255, not 127.
		anImage->FillRect(TRect<int>(0, 0, 2, 2), aCase.mColor, 1);
		EXPECT_EQ(PixelAt(*anImage, 1, 1), aCase.mExpected) << aCase.mName;
	}
}

TEST(MemoryImageDrawTest, FillRectStaysInsideAndCountsAChange)
{
	auto anImage = Filled(4, 4, 0);
	const int aCount = anImage->mBitsChangedCount;
	// The rectangle is given as x, y, width, height: columns 2 to 101 and rows -3 to 1. Clipping
	// leaves columns 2 and 3 of rows 0 and 1. The three-argument colour is opaque, hence alpha 255
	// in the result.
	anImage->FillRect(TRect<int>(2, -3, 100, 5), Color(1, 2, 3), 0);
	// A fill counts as one change however many pixels it touches.
	EXPECT_EQ(anImage->mBitsChangedCount, aCount + 1);
	for (int y = 0; y < 4; y++)
		for (int x = 0; x < 4; x++)
			EXPECT_EQ(PixelAt(*anImage, x, y), x >= 2 && y < 2 ? Argb(255, 1, 2, 3) : 0u) << x << "," << y;
	// The marker word sits right behind the last pixel, so a write running off the end of the
	// store would show here.
	EXPECT_TRUE(EndMarkerIntact(*anImage));
}

TEST(MemoryImageDrawTest, CoverageFillBlendsInsideTheCoverRectangle)
{
	auto anImage = Filled(4, 3, Argb(255, 0, 0, 0));
	// Two rows of two bytes, for the cover rectangle at column 1, row 0: pixel (1, 0) has 255, (2,
	// 0) has 127, (1, 1) has 0 and (2, 1) has 255. The byte for a pixel is found relative to the
	// rectangle's corner, not to the start of the span.
	const uint8_t aCoverage[] = {255, 127, 0, 255};
	// Spans are (row, first column, width); the last one reaches past both sides of row 1.
	Span aSpans[] = {{0, 0, 4}, {1, 1, 2}, {2, 0, 4}, {-1, 0, 4}, {1, -50, 100}};
	// Row 2 lies inside the image but below the cover rectangle, and row -1 lies outside both, so
	// neither span may draw or read coverage.
	anImage->FillScanLinesWithCoverage(aSpans, 5, Color::White, 0, aCoverage, 1, 0, 2, 2);
	const uint32_t B = Argb(255, 0, 0, 0);
	// Full coverage gives weight 255 out of 256, so white arrives as 255 * 255 / 256 = 254. Pixel
	// (2, 1) is covered by two spans and still ends at 254, as the second pass keeps only 1/256 of
	// what was there.
	const uint32_t F = Argb(255, 254, 254, 254);
	// Coverage 127: e = 128 * 255 / 256 = 127, w = 127, 255 * 127 / 256 = 126.
	const uint32_t H = Argb(255, 126, 126, 126);
	const std::vector<uint32_t> kExpected = {B, F, H, B, B, B, F, B, B, B, B, B};
	EXPECT_EQ(PixelsOf(*anImage), kExpected);
	EXPECT_TRUE(EndMarkerIntact(*anImage));
}

TEST(MemoryImageDrawTest, StraightLinesAreFills)
{
	auto anImage = Filled(5, 5, 0);
	// Coordinates lose their fractions, 3.7 becoming 3 and 0.5 becoming 0, and both end pixels are
	// drawn. Each of the two lines runs from its larger coordinate to the smaller, so the ends
	// have to be put in order first. The result is a full 0xFFFFFFFF, where the diagonal path
	// would give 254.
	anImage->DrawLine(3.7, 1.2, 0.5, 1.2, Color::White, 0);
	anImage->DrawLine(4.0, 4.0, 4.0, 2.0, Color::White, 0);
	for (int x = 0; x < 5; x++)
		EXPECT_EQ(PixelAt(*anImage, x, 1), x <= 3 ? 0xFFFFFFFFu : 0u) << x;
	for (int y = 0; y < 5; y++)
		EXPECT_EQ(PixelAt(*anImage, 4, y), y >= 2 ? 0xFFFFFFFFu : 0u) << y;
}

TEST(MemoryImageDrawTest, DiagonalLinesStepAndBlend)
{
	// mPixels lists the (x, y) positions that must change, and mExpected is the one value they
	// take. It has to differ from mDest, because the count below recognises a drawn pixel by its
	// change.
	struct LineCase
	{
		const char* mName;
		double mX1, mY1, mX2, mY2;
		uint32_t mDest;
		Color mColor;
		int mMode;
		std::vector<std::pair<int, int>> mPixels;
		uint32_t mExpected;
	};
	// The flat line shows how ties fall. Walking from x = 0, the exact height is 0.5 at x = 1 and
	// 1.5 at x = 3, and both stay on the earlier row. Starting from the right end would put them
	// on rows 1 and 2. In the additive case red 200 + 100 and blue 10 + 255 saturate at 255, while
	// green reaches 250; the alpha becomes 255.
	const LineCase kCases[] = {
		{"opaque white", 0, 0, 3, 3, 0, Color::White, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, Argb(255, 254, 254, 254)},
		{"flat, drawn from the left end", 4, 2, 0, 0, 0, Color::White, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}},
			Argb(255, 254, 254, 254)},
		// q = (255 * 128 + 127) / 256 = 127 for red; white keeps (255 * 128 + 127) / 256 = 127.
		{"half red over white", 0, 0, 3, 3, 0xFFFFFFFF, Color(255, 0, 0, 128), 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
			Argb(255, 254, 127, 127)},
		{"additive", 0, 0, 2, 2, Argb(0, 200, 200, 10), Color(100, 50, 255), 1, {{0, 0}, {1, 1}, {2, 2}},
			Argb(255, 255, 250, 255)},
	};
	for (const LineCase& aCase : kCases)
	{
		auto anImage = Filled(5, 5, aCase.mDest);
		anImage->DrawLine(aCase.mX1, aCase.mY1, aCase.mX2, aCase.mY2, aCase.mColor, aCase.mMode);
		int aDrawn = 0;
		for (int y = 0; y < 5; y++)
			for (int x = 0; x < 5; x++)
				if (PixelAt(*anImage, x, y) != aCase.mDest)
					aDrawn++;
		// Together with the check of the listed positions, the equal count proves that no other
		// pixel changed.
		EXPECT_EQ(aDrawn, int(aCase.mPixels.size())) << aCase.mName;
		for (const auto& aPixel : aCase.mPixels)
			EXPECT_EQ(PixelAt(*anImage, aPixel.first, aPixel.second), aCase.mExpected) << aCase.mName;
	}
}

TEST(MemoryImageDrawTest, DiagonalLineInOtherModesDrawsNothing)
{
	auto anImage = Filled(4, 4, 0);
	const int aCount = anImage->mBitsChangedCount;
	// The slanted path plots for modes 0 and 1 only, but DrawLine counts the change without regard
	// to that. Blt differs here: it leaves the count alone for an unknown mode.
	anImage->DrawLine(0, 0, 3, 3, Color::White, 2);
	EXPECT_EQ(PixelsOf(*anImage), std::vector<uint32_t>(16, 0));
	EXPECT_EQ(anImage->mBitsChangedCount, aCount + 1);
}

TEST(MemoryImageDrawTest, LinesPlotOnlyInsideTheStore)
{
	for (int aMode = 0; aMode < 2; aMode++)
	{
		auto anImage = Filled(8, 8, 0);
		// The ends lie well outside the 8 x 8 image, in steep and flat directions and from either
		// side, so each plotting loop has to reject pixels by itself. The first line passes
		// through (7, 7), which shows that the part inside is still drawn.
		anImage->DrawLine(-5, -5, 20, 20, Color::White, aMode);
		anImage->DrawLine(20, -3, -7, 9, Color::White, aMode);
		anImage->DrawLineAA(-5, -5.5, 20, 21, Color::White, aMode);
		anImage->DrawLineAA(30, 1, -9, 6, Color::White, aMode);
		EXPECT_NE(PixelAt(*anImage, 7, 7), 0u);
		EXPECT_TRUE(EndMarkerIntact(*anImage));
	}
}

// On transparent black with opaque white the destination alpha is the coverage.
std::vector<int> CoverageOf(MemoryImage& theImage)
{
	// Values come row by row, so the vector lines up with the tables written out in the cases
	// below.
	std::vector<int> aCoverage;
	for (uint32_t aPixel : PixelsOf(theImage))
		aCoverage.push_back(int(aPixel >> 24));
	return aCoverage;
}

TEST(MemoryImageDrawTest, AntiAliasedLineCoverages)
{
	// A line and the coverage it must leave in each pixel of an image 4 wide and 5 high.
	struct AACase
	{
		const char* mName;
		double mX1, mY1, mX2, mY2;
		std::vector<int> mCoverage;
	};
	// The steep line moves 1/4 column per row, 16384 in 16-bit fractions. In row 1 the right pixel
	// gets 16384 / 256 = 64 and the left one 255 - 64 = 191, so the pair shares 255. The flat line
	// is the same with the axes exchanged; its end at x = 4 lies outside the image and is not
	// plotted.
	const AACase kCases[] = {
		{"steep", 0, 0, 1, 4,
			{
				255, 0, 0, 0, //
				191, 64, 0, 0, //
				127, 128, 0, 0, //
				63, 192, 0, 0, //
				0, 63, 0, 0, //
			}},
		{"flat, ends swapped", 4, 1, 0, 0,
			{
				255, 191, 127, 63, //
				0, 64, 128, 192, //
				0, 0, 0, 0, //
				0, 0, 0, 0, //
				0, 0, 0, 0, //
			}},
		// The start's fractions give acc 16384; the third step carries into the next column.
		{"fractional start", 0.5, 0.5, 1.5, 4.5,
			{
				191, 0, 0, 0, //
				127, 128, 0, 0, //
				63, 192, 0, 0, //
				0, 255, 0, 0, //
				0, 255, 0, 0, //
			}},
	};
	for (const AACase& aCase : kCases)
	{
		// On transparent black there is nothing to mix with or add to, so both modes must agree on
		// every pixel.
		for (int aMode = 0; aMode < 2; aMode++)
		{
			auto anImage = Filled(4, 5, 0);
			anImage->DrawLineAA(aCase.mX1, aCase.mY1, aCase.mX2, aCase.mY2, Color::White, aMode);
			EXPECT_EQ(CoverageOf(*anImage), aCase.mCoverage) << aCase.mName << " mode " << aMode;
			// The colour does not depend on the coverage: each touched pixel holds 254 per
			// channel, and only its alpha tells how much of it the line covers.
			for (uint32_t aPixel : PixelsOf(*anImage))
				EXPECT_EQ(aPixel & 0xFFFFFF, aPixel == 0 ? 0u : 0xFEFEFEu) << aCase.mName;
		}
	}
}

// One blit of a uniform source onto a uniform destination. The number that opens some names groups
// the cases by the blend formula they exercise.
struct BltCase
{
	const char* mName;
	uint32_t mSrc;
	uint32_t mDest;
	Color mColor;
	int mMode;
	uint32_t mExpected;
};

TEST(MemoryImageDrawTest, BltPixelPaths)
{
	// In the "two floors" case the weight is 128. Red and green are summed before the division,
	// (128 + 128) / 256 = 1, while blue floors each half to 0. Onto transparent black the weight
	// becomes 255, giving 200 * 255 / 256 = 199. Additive blits keep the destination's alpha, as
	// 77 shows. Their k is the colour scaled by its own alpha: 255, 128 and 64 times 200 / 255
	// give 200, 100 and 50, so red adds 200 * 200 / 256 = 156 without partial alpha.
	const BltCase kCases[] = {
		{"1: opaque copy", Argb(255, 9, 8, 7), Argb(255, 1, 2, 3), Color::White, 0, Argb(255, 9, 8, 7)},
		{"1: blue by two floors", Argb(128, 1, 1, 1), Argb(255, 1, 1, 1), Color::White, 0, Argb(255, 1, 1, 0)},
		{"1: transparent skipped", Argb(0, 9, 9, 9), Argb(255, 1, 2, 3), Color::White, 0, Argb(255, 1, 2, 3)},
		{"2: onto transparent black", Argb(128, 200, 200, 200), 0, Color::White, 0, Argb(128, 199, 199, 199)},
		{"3: grey colour", Argb(255, 200, 200, 200), Argb(255, 0, 0, 0), Color(128, 128, 128), 0,
			Argb(255, 99, 99, 99)},
		// Differs from white only in alpha: k = 255, e = 128, w = 128.
		{"3: white with alpha", Argb(255, 200, 100, 50), Argb(255, 0, 0, 0), Color(255, 255, 255, 128), 0,
			Argb(255, 99, 49, 24)},
		{"3: t below 255 leaves the pixel", Argb(1, 200, 200, 200), Argb(255, 5, 5, 5), Color(0, 0, 0, 200), 0,
			Argb(255, 5, 5, 5)},
		// red (200 * 255 * 255 + 10 * 256) / 65536, green (12750 + 20) / 256, blue 0 + 30 / 256.
		{"4: coloured", Argb(255, 200, 100, 50), Argb(255, 10, 20, 30), Color(255, 128, 0), 0,
			Argb(255, 198, 49, 0)},
		{"additive white, partial alpha", Argb(128, 255, 0, 0), Argb(255, 128, 128, 128), Color::White, 1,
			Argb(255, 255, 128, 128)},
		{"additive white, no partial alpha", Argb(255, 100, 200, 50), Argb(77, 200, 100, 10), Color::White, 1,
			Argb(77, 255, 255, 60)},
		// k = (200, 100, 50): red 10 + 78, green 20 + 19, blue 30 + 128 * 9 / 256.
		{"additive coloured, partial alpha", Argb(128, 200, 100, 50), Argb(255, 10, 20, 30), Color(255, 128, 64, 200),
			1, Argb(255, 88, 39, 34)},
		{"additive coloured, no partial alpha", Argb(255, 200, 100, 50), Argb(255, 10, 20, 30),
			Color(255, 128, 64, 200), 1, Argb(255, 166, 59, 39)},
		{"other mode", Argb(255, 9, 8, 7), Argb(255, 1, 2, 3), Color::White, 2, Argb(255, 1, 2, 3)},
	};
	for (const BltCase& aCase : kCases)
	{
		auto aSrc = Filled(2, 2, aCase.mSrc);
		auto aDest = Filled(3, 3, aCase.mDest);
		const int aCount = aDest->mBitsChangedCount;
		// The 2 x 2 source lands at (1, 1) of the 3 x 3 destination. Pixel (2, 2) therefore
		// receives the source's last pixel, while (0, 0) lies outside the copy and must keep its
		// value.
		aDest->Blt(aSrc.get(), 1, 1, TRect<int>(0, 0, 2, 2), aCase.mColor, aCase.mMode, false);
		EXPECT_EQ(PixelAt(*aDest, 2, 2), aCase.mExpected) << aCase.mName;
		EXPECT_EQ(PixelAt(*aDest, 0, 0), aCase.mDest) << aCase.mName;
		// The source is marked as drawn even when the mode is unknown and no pixel is written.
		EXPECT_TRUE(aSrc->mDrawn) << aCase.mName;
		EXPECT_EQ(aDest->mBitsChangedCount, aCount + (aCase.mMode < 2 ? 1 : 0)) << aCase.mName;
	}
}

TEST(MemoryImageDrawTest, AdditiveBltAddsTheColourOfTransparentPixelsOfAnOpaqueSource)
{
	auto aSrc = MakeImage(2, 1, {Argb(0, 50, 60, 70), Argb(255, 0, 0, 0)});
	// Alphas of 0 and 255 alone do not count as partial alpha, so the additive path skips the
	// multiplication by alpha. The colour stored under a fully transparent pixel is then added as
	// it stands: 10 + 50 = 60 in red.
	ASSERT_FALSE(aSrc->mHasAlpha);
	auto aDest = Filled(2, 1, Argb(255, 10, 10, 10));
	aDest->Blt(aSrc.get(), 0, 0, TRect<int>(0, 0, 2, 1), Color::White, 1, false);
	EXPECT_EQ(PixelAt(*aDest, 0, 0), Argb(255, 60, 70, 80));
}

TEST(MemoryImageDrawTest, OpaqueWhiteBltWalksCutRuns)
{
	const uint32_t A = Argb(255, 10, 20, 30), B = Argb(255, 40, 50, 60), C = Argb(255, 70, 80, 90);
	const uint32_t Half = Argb(128, 1, 1, 1), Clear = Argb(0, 99, 99, 99);
	// The rectangle takes columns 1 to 4 of each row of six. In row 0 it cuts the run of two C
	// pixels after the first; in row 1 it starts on the second pixel of the Half run. The copy
	// must enter a run in its middle and stop before its end.
	auto aSrc = MakeImage(6, 2, {A, B, Half, Clear, C, C, Half, Half, A, A, Clear, B});
	auto aDest = Filled(4, 2, Argb(255, 1, 1, 1));
	// The destination has to be free of partial and full transparency, otherwise the blit would
	// take another path than the one that walks runs.
	ASSERT_FALSE(aDest->mHasAlpha || aDest->mHasTrans);
	aDest->Blt(aSrc.get(), 0, 0, TRect<int>(1, 0, 4, 2), Color::White, 0, false);
	const uint32_t D = Argb(255, 1, 1, 1), Mix = Argb(255, 1, 1, 0);
	const std::vector<uint32_t> kExpected = {B, Mix, D, C, Mix, A, A, D};
	EXPECT_EQ(PixelsOf(*aDest), kExpected);

	// A run longer than 255 pixels reads 255 in its first bytes.
	std::vector<uint32_t> aWide(300);
	// Red changes from pixel to pixel, so a copy shifted by one column would be noticed.
	for (size_t i = 0; i < aWide.size(); i++)
		aWide[i] = Argb(255, int(i % 256), 7, 7);
	auto aWideSrc = MakeImage(300, 1, aWide);
	auto aWideDest = Filled(300, 1, Argb(255, 0, 0, 0));
	// From column 10 the run has 290 pixels left but its byte can say only 255. The copy must read
	// a further byte at column 265 for the remaining 35.
	aWideDest->Blt(aWideSrc.get(), 0, 0, TRect<int>(10, 0, 290, 1), Color::White, 0, false);
	for (int x = 0; x < 290; x++)
		ASSERT_EQ(PixelAt(*aWideDest, x, 0), aWide[size_t(x) + 10]) << x;
}

TEST(MemoryImageDrawTest, PalettizedSourceBlitsAsItsStore)
{
	// Opaque, partly transparent and fully transparent pixels are mixed, with one colour repeated
	// so that two pixels share a palette entry.
	const std::vector<uint32_t> kPixels = {Argb(255, 16, 32, 48), Argb(128, 64, 80, 96), Argb(0, 112, 128, 144),
		Argb(255, 160, 176, 192), Argb(64, 255, 255, 255), Argb(255, 0, 0, 0), Argb(128, 64, 80, 96), 0};
	// White, a grey and a real colour select different blend formulas, and the two destinations
	// add the opaque and the translucent case to each.
	const Color kColors[] = {Color::White, Color(100, 100, 100, 200), Color(255, 128, 0, 180)};
	const uint32_t kDests[] = {Argb(255, 90, 60, 30), Argb(100, 90, 60, 30)};
	for (const Color& aColor : kColors)
		for (uint32_t aDestPixel : kDests)
			for (int aMode = 0; aMode < 2; aMode++)
			{
				auto aPlain = MakeImage(4, 2, kPixels);
				auto aPal = MakeImage(4, 2, kPixels);
				ASSERT_TRUE(aPal->Palletize());
				ASSERT_EQ(aPal->mBits, nullptr);
				auto aDest1 = Filled(5, 3, aDestPixel);
				auto aDest2 = Filled(5, 3, aDestPixel);
				aDest1->Blt(aPlain.get(), 1, 1, TRect<int>(0, 0, 4, 2), aColor, aMode, false);
				aDest2->Blt(aPal.get(), 1, 1, TRect<int>(0, 0, 4, 2), aColor, aMode, false);
				EXPECT_EQ(PixelsOf(*aDest1), PixelsOf(*aDest2)) << aColor.mRed << " " << aDestPixel << " " << aMode;
				// The blit has to read through the palette: building the pixel store just to draw
				// would give up the memory that the palette form saves.
				EXPECT_EQ(aPal->mBits, nullptr);
			}
}

TEST(MemoryImageDrawTest, BltOfAnotherImageKindDrawsNothing)
{
	// A plain Image carries a size but no pixel store that the software blit could read.
	Image aPlain;
	aPlain.mWidth = 2;
	aPlain.mHeight = 2;
	auto aDest = Filled(2, 2, Argb(255, 1, 2, 3));
	const int aCount = aDest->mBitsChangedCount;
	for (int aMode = 0; aMode < 2; aMode++)
		aDest->Blt(&aPlain, 0, 0, TRect<int>(0, 0, 2, 2), Color::White, aMode, false);
	// The draw flag is set before the kind of source matters, while the destination records no
	// change because nothing was written.
	EXPECT_TRUE(aPlain.mDrawn);
	EXPECT_EQ(aDest->mBitsChangedCount, aCount);
	EXPECT_EQ(PixelAt(*aDest, 0, 0), Argb(255, 1, 2, 3));
}

TEST(MemoryImageDrawTest, BltClipsToBothImages)
{
	std::vector<uint32_t> aPixels;
	for (int i = 0; i < 16; i++)
		aPixels.push_back(Argb(255, 16 * i, 16 * i, 16 * i));
	const Color kColors[] = {Color::White, Color(100, 150, 200, 255), Color(255, 255, 255, 128)};
	for (const Color& aColor : kColors)
		for (int aMode = 0; aMode < 2; aMode++)
		{
			// Pixel i has grey level 16 * i, so each value names its position: source (3, 2) is
			// number 11, level 176.
			auto aSrc = MakeImage(4, 4, aPixels);
			auto aDest = Filled(4, 4, 0xFF000000);
			// Source rectangle past the source's corner, destination position above and left: only
			// source (3, 2) and (3, 3) land, at (0, 0) and (0, 1).
			aDest->Blt(aSrc.get(), -2, -1, TRect<int>(1, 1, 10, 10), aColor, aMode, false);
			for (int y = 0; y < 4; y++)
				for (int x = 0; x < 4; x++)
				{
					if (x != 0 || y >= 2)
					{
						EXPECT_EQ(PixelAt(*aDest, x, y), 0xFF000000) << x << "," << y;
					}
				}
			EXPECT_NE(PixelAt(*aDest, 0, 0), 0xFF000000);
			// Only white leaves the source values untouched, and on opaque black the normal and
			// the additive mode then give the same result. The other colours are merely required
			// to leave something.
			if (aColor == Color::White)
			{
				EXPECT_EQ(PixelAt(*aDest, 0, 0), aPixels[2 * 4 + 3]);
				EXPECT_EQ(PixelAt(*aDest, 0, 1), aPixels[3 * 4 + 3]);
			}
			// Wholly outside on each side.
			const std::vector<uint32_t> aBefore = PixelsOf(*aDest);
			// The first two calls place the copy right of and above the destination; the next two
			// take their rectangle right of and above the source. In the last, position plus size
			// exceeds what a 32-bit int can hold, and clipping must still find nothing to draw.
			aDest->Blt(aSrc.get(), 4, 0, TRect<int>(0, 0, 4, 4), aColor, aMode, false);
			aDest->Blt(aSrc.get(), 0, -4, TRect<int>(0, 0, 4, 4), aColor, aMode, false);
			aDest->Blt(aSrc.get(), 0, 0, TRect<int>(4, 0, 4, 4), aColor, aMode, false);
			aDest->Blt(aSrc.get(), 0, 0, TRect<int>(0, -4, 4, 4), aColor, aMode, false);
			aDest->Blt(aSrc.get(), 0x7FFFFFF0, 0x7FFFFFF0, TRect<int>(0, 0, 0x7FFFFFFF, 0x7FFFFFFF), aColor, aMode,
				false);
			EXPECT_EQ(PixelsOf(*aDest), aBefore);
			EXPECT_TRUE(EndMarkerIntact(*aDest));
		}
}

} // namespace MemoryImageDrawTestFile
