// Tests of the memory image store: allocation and end marker, palette form, alpha flags,
// change counting and the exact formats of the native, run-length alpha and additive caches.
// They run without an application, so images register nowhere.
#include "framework/MemoryImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/GLImage.h"
#include "framework/NativeDisplay.h"
#include "tests/support/SoftDrawTestKit.h"

namespace MemoryImageTestFile
{
using namespace Vorla;
using TarvonTest::PixelsOf;

// The renderer's display format: red in the low byte, then green and blue.
class RendererFormat : public NativeDisplay
{
public:
	RendererFormat()
	{
		// The fields are filled in by hand, so no window or renderer is needed. The masks leave
		// the top byte free, which is where the native words carry alpha.
		mRGBBits = 32;
		mRedMask = 0xFF;
		mGreenMask = 0xFF00;
		mBlueMask = 0xFF0000;
		mRedBits = 8;
		mGreenBits = 8;
		mBlueBits = 8;
		mRedShift = 0;
		mGreenShift = 8;
		mBlueShift = 16;
	}
};

// A 5-6-5 display, for the field widths and positions.
class Format565 : public NativeDisplay
{
public:
	Format565()
	{
		// Red takes bits 11 to 15, green 5 to 10 and blue 0 to 4. Each mask must agree with its
		// width and shift: 0x07E0 is six ones moved up by five.
		mRGBBits = 16;
		mRedMask = 0xF800;
		mGreenMask = 0x07E0;
		mBlueMask = 0x001F;
		mRedBits = 5;
		mGreenBits = 6;
		mBlueBits = 5;
		mRedShift = 11;
		mGreenShift = 5;
		mBlueShift = 0;
	}
};

std::vector<uint8_t> Bytes(const uint8_t* theData, size_t theCount)
{
	// Copies the cache so that it can be compared as a whole; theCount must not exceed the pixels
	// of the image that made it.
	return std::vector<uint8_t>(theData, theData + theCount);
}

// theWidth x theHeight pixels, each the alpha of its entry with a grey colour.
std::vector<uint32_t> FromAlphas(const std::vector<int>& theAlphas)
{
	// The colour stays above black, so differences between the results come from alpha alone.
	std::vector<uint32_t> aPixels;
	for (int anAlpha : theAlphas)
		aPixels.push_back(uint32_t(anAlpha) << 24 | 0x404040);
	return aPixels;
}

// N distinct opaque colours.
std::vector<uint32_t> DistinctColors(int theCount)
{
	// The multiplier spreads the values over the channels. For the largest count used here the
	// last one is 299 * 7919 = 2367781, still below 2^24, so the alpha byte stays 255. The first
	// entry is opaque black.
	std::vector<uint32_t> aPixels;
	for (int i = 0; i < theCount; i++)
		aPixels.push_back(0xFF000000 | uint32_t(i * 7919));
	return aPixels;
}

// Counts the calls that the store operations make through the virtual table.
class WatchingImage : public MemoryImage
{
public:
	// Each override counts and then calls the base version, so the image behaves as usual while
	// the test watches how often its hooks run.
	int mCommits = 0;
	int mChanges = 0;

	WatchingImage() : MemoryImage(nullptr) {}
	void CommitBits() override
	{
		mCommits++;
		MemoryImage::CommitBits();
	}
	void BitsChanged() override
	{
		mChanges++;
		MemoryImage::BitsChanged();
	}
};

TEST(MemoryImageTest, FreshImageHasNothingAndGetBitsMakesZeroStore)
{
	MemoryImage anImage(nullptr);
	EXPECT_EQ(anImage.mBits, nullptr);
	EXPECT_EQ(anImage.mBitsChangedCount, 0);
	EXPECT_EQ(anImage.mApp, nullptr);
	// Create only fixes the size here; the six zero pixels and the marker word behind them appear
	// with the first GetBits. A second call must return the same store, not a new one.
	anImage.Create(3, 2);
	const uint32_t* aBits = anImage.GetBits();
	ASSERT_NE(aBits, nullptr);
	for (int i = 0; i < 6; i++)
		EXPECT_EQ(aBits[i], 0u) << i;
	EXPECT_EQ(aBits[6], 0x4BEEFADEu);
	EXPECT_EQ(anImage.GetBits(), aBits);
}

TEST(MemoryImageTest, NegativeSizesMakeAnEmptyStore)
{
	MemoryImage anImage(nullptr);
	// A negative width counts as no pixels. The store still exists, with the marker as its only
	// word, so callers get a valid pointer; the run cache is not null either.
	anImage.Create(-4, 3);
	EXPECT_EQ(anImage.GetPixelCount(), 0u);
	ASSERT_NE(anImage.GetBits(), nullptr);
	EXPECT_EQ(anImage.GetBits()[0], 0x4BEEFADEu);
	EXPECT_NE(anImage.GetRLAlphaData(), nullptr);
}

TEST(MemoryImageTest, SetBitsCopiesAndMarks)
{
	MemoryImage anImage(nullptr);
	const uint32_t kPixels[4] = {0xFF112233, 0x00000000, 0x80FFFFFF, 0xFF000000};
	// The cast is needed because SetBits takes a non-const pointer, though it only copies from it.
	// The last argument asks for an immediate commit, which derives both flags: alpha 0x00 sets
	// mHasTrans, 0x80 sets mHasAlpha.
	anImage.SetBits(const_cast<uint32_t*>(kPixels), 2, 2, true);
	EXPECT_EQ(anImage.mWidth, 2);
	EXPECT_EQ(anImage.mHeight, 2);
	EXPECT_EQ(PixelsOf(anImage), std::vector<uint32_t>(kPixels, kPixels + 4));
	EXPECT_EQ(anImage.mBits[4], 0x4BEEFADEu);
	EXPECT_TRUE(anImage.mHasTrans);
	EXPECT_TRUE(anImage.mHasAlpha);
	EXPECT_FALSE(anImage.mBitsChanged);

	// Same size: the store is reused.
	uint32_t* aStore = anImage.mBits;
	const uint32_t kOpaque[4] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};
	// Without the commit the new pixels are in place but the flags still describe the old ones;
	// mBitsChanged marks them as stale until CommitBits runs.
	anImage.SetBits(const_cast<uint32_t*>(kOpaque), 2, 2, false);
	EXPECT_EQ(anImage.mBits, aStore);
	EXPECT_TRUE(anImage.mBitsChanged);
	anImage.CommitBits();
	EXPECT_FALSE(anImage.mHasTrans);
	EXPECT_FALSE(anImage.mHasAlpha);
}

TEST(MemoryImageTest, ChangesAreCountedAndDropTheCaches)
{
	RendererFormat aFormat;
	MemoryImage anImage(nullptr);
	std::vector<uint32_t> aPixels = FromAlphas({255, 0, 128, 255, 255, 255});
	anImage.SetBits(aPixels.data(), 3, 2, true);
	EXPECT_EQ(anImage.mBitsChangedCount, 1);

	// Handing the image its own store is no change: nothing is copied, the count stays and caches
	// would not have to go.
	anImage.SetBits(anImage.mBits, 3, 2, true);
	EXPECT_EQ(anImage.mBitsChangedCount, 1);

	using Operation = void (*)(MemoryImage&);
	// Lambdas without captures convert to plain function pointers, so one loop can run the same
	// checks on each operation. The temporary vector lives until SetBits has finished copying.
	const Operation kOperations[] = {
		[](MemoryImage& theImage) { theImage.SetBits(FromAlphas({1, 2, 3, 4, 5, 6}).data(), 3, 2, false); },
		[](MemoryImage& theImage) { theImage.Clear(); },
		[](MemoryImage& theImage) { theImage.ClearRect(TRect<int>(1, 0, 2, 2)); },
	};
	int aCount = 1;
	for (Operation anOperation : kOperations)
	{
		// The three caches are built afresh in each round. Otherwise the null checks below would
		// pass thanks to the operation before.
		anImage.GetNativeAlphaData(&aFormat);
		anImage.GetRLAlphaData();
		anImage.GetRLAdditiveData(&aFormat);
		anOperation(anImage);
		EXPECT_EQ(anImage.mBitsChangedCount, ++aCount);
		EXPECT_TRUE(anImage.mBitsChanged);
		EXPECT_EQ(anImage.mNativeAlphaData, nullptr);
		EXPECT_EQ(anImage.mRLAlphaData, nullptr);
		EXPECT_EQ(anImage.mRLAdditiveData, nullptr);
	}
}

TEST(MemoryImageTest, ClearRectZeroesOnlyItsArea)
{
	MemoryImage anImage(nullptr);
	std::vector<uint32_t> aPixels(12, 0xFFFFFFFF);
	anImage.SetBits(aPixels.data(), 4, 3, false);
	// Column 1, row 1, two wide and two high: the inner pixels of rows 1 and 2.
	anImage.ClearRect(TRect<int>(1, 1, 2, 2));
	const std::vector<uint32_t> kExpected = {
		0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
		0xFFFFFFFF, 0,          0,          0xFFFFFFFF,
		0xFFFFFFFF, 0,          0,          0xFFFFFFFF,
	};
	EXPECT_EQ(PixelsOf(anImage), kExpected);

	// A rectangle reaching past the image clears only what lies inside.
	anImage.ClearRect(TRect<int>(3, -5, 10, 6));
	// The rectangle spans columns 3 to 12 and rows -5 to 0, so only pixel (3, 0) is left after
	// clipping. Index 7 is the pixel below it, and index 12 is the marker behind the last row.
	EXPECT_EQ(anImage.mBits[3], 0u);
	EXPECT_EQ(anImage.mBits[7], 0xFFFFFFFFu);
	EXPECT_EQ(anImage.mBits[12], 0x4BEEFADEu);
}

TEST(MemoryImageTest, CommitBitsClassifiesAlpha)
{
	// The two flags are independent: mTrans stands for an alpha of exactly 0, mAlpha for one from
	// 1 to 254. A pixel that is fully transparent does not set the second.
	struct Case
	{
		std::vector<int> mAlphas;
		bool mTrans;
		bool mAlpha;
	};
	const Case kCases[] = {
		{{255, 255, 255, 255}, false, false},
		{{255, 0, 255, 255}, true, false},
		{{255, 1, 254, 255}, false, true},
		{{0, 128, 255, 0}, true, true},
	};
	for (const Case& aCase : kCases)
	{
		MemoryImage anImage(nullptr);
		anImage.SetBits(FromAlphas(aCase.mAlphas).data(), 2, 2, true);
		EXPECT_EQ(anImage.mHasTrans, aCase.mTrans);
		EXPECT_EQ(anImage.mHasAlpha, aCase.mAlpha);
	}
}

TEST(MemoryImageTest, ForcedModeKeepsItsFlags)
{
	MemoryImage anImage(nullptr);
	// A forced mode overrules the scan: although these alphas would set both flags and a commit is
	// requested, the flags stay as given. mBitsChanged also stays set, since the commit does not
	// process the pixels.
	anImage.SetImageMode(false, false);
	anImage.SetBits(FromAlphas({0, 128, 255, 0}).data(), 2, 2, true);
	EXPECT_FALSE(anImage.mHasTrans);
	EXPECT_FALSE(anImage.mHasAlpha);
	EXPECT_TRUE(anImage.mBitsChanged);
	EXPECT_TRUE(anImage.mForcedMode);
}

TEST(MemoryImageTest, CommitBitsWithoutPixelsReportsTransparency)
{
	MemoryImage anImage(nullptr);
	// Setting the size directly leaves the image with neither store nor palette. With nothing to
	// scan, CommitBits reports full transparency only, and it must not allocate a store to find
	// out.
	anImage.mWidth = 4;
	anImage.mHeight = 4;
	anImage.mHasAlpha = true;
	anImage.BitsChanged();
	anImage.CommitBits();
	EXPECT_TRUE(anImage.mHasTrans);
	EXPECT_FALSE(anImage.mHasAlpha);
	EXPECT_FALSE(anImage.mBitsChanged);
	EXPECT_EQ(anImage.mBits, nullptr);
}

TEST(MemoryImageTest, CommitBitsOfAPaletteScansAllEntries)
{
	MemoryImage anImage(nullptr);
	anImage.SetBits(DistinctColors(4).data(), 2, 2, true);
	EXPECT_FALSE(anImage.mHasTrans);
	ASSERT_TRUE(anImage.Palletize());
	ASSERT_EQ(anImage.mBits, nullptr);

	// The unused entries are zero and so count as transparent.
	anImage.BitsChanged();
	anImage.CommitBits();
	EXPECT_TRUE(anImage.mHasTrans);
	EXPECT_FALSE(anImage.mHasAlpha);

	// Four colours cannot use entry 200, so no pixel refers to it. It still counts, because the
	// scan reads the whole table and not just the entries in use.
	anImage.mColorTable[200] = 0x7F000000;
	anImage.BitsChanged();
	anImage.CommitBits();
	EXPECT_TRUE(anImage.mHasAlpha);
}

TEST(MemoryImageTest, PalletizeKeepsTheStoreWhenTooManyColours)
{
	MemoryImage anImage(nullptr);
	// An 8-bit index can address 256 colours, so 300 cannot fit. The attempt must leave the image
	// exactly as it was, including mWantPal, or ReInit would try again.
	std::vector<uint32_t> aPixels = DistinctColors(300);
	anImage.SetBits(aPixels.data(), 30, 10, true);
	EXPECT_FALSE(anImage.Palletize());
	EXPECT_NE(anImage.mBits, nullptr);
	EXPECT_EQ(anImage.mColorTable, nullptr);
	EXPECT_EQ(anImage.mColorIndices, nullptr);
	EXPECT_FALSE(anImage.mWantPal);
	EXPECT_EQ(PixelsOf(anImage), aPixels);
}

TEST(MemoryImageTest, PalletizeRoundTripsThroughGetBits)
{
	RendererFormat aFormat;
	MemoryImage anImage(nullptr);
	std::vector<uint32_t> aPixels = DistinctColors(200);
	// The repeated 100 colours make 300 pixels out of 200 distinct values, so the indices have to
	// find entries made earlier.
	aPixels.insert(aPixels.end(), aPixels.begin(), aPixels.begin() + 100);
	anImage.SetBits(aPixels.data(), 20, 15, true);
	// A cache made from pixels holds one word per pixel. It would be misread once the image is
	// palettized, so Palletize must drop it.
	anImage.GetNativeAlphaData(&aFormat);

	ASSERT_TRUE(anImage.Palletize());
	EXPECT_EQ(anImage.mBits, nullptr);
	EXPECT_EQ(anImage.mNativeAlphaData, nullptr);
	EXPECT_NE(anImage.mColorTable, nullptr);
	EXPECT_TRUE(anImage.mWantPal);
	// Asking again for an image already in palette form succeeds without further work.
	EXPECT_TRUE(anImage.Palletize());

	anImage.GetNativeAlphaData(&aFormat);
	// Reading the pixels rebuilds the store and gives up the palette. The native cache made just
	// above goes with it, being a table of palette entries and not of pixels. mWantPal outlives
	// the conversion.
	EXPECT_EQ(PixelsOf(anImage), aPixels);
	EXPECT_EQ(anImage.mBits[300], 0x4BEEFADEu);
	EXPECT_EQ(anImage.mColorTable, nullptr);
	EXPECT_EQ(anImage.mColorIndices, nullptr);
	EXPECT_EQ(anImage.mNativeAlphaData, nullptr);

	// ReInit palettizes again because the image wants its palette.
	anImage.ReInit();
	EXPECT_EQ(anImage.mBits, nullptr);
	EXPECT_NE(anImage.mColorTable, nullptr);
	EXPECT_EQ(PixelsOf(anImage), aPixels);
}

TEST(MemoryImageTest, CreateAfterPalletizeStartsFromZero)
{
	MemoryImage anImage(nullptr);
	anImage.SetBits(DistinctColors(6).data(), 3, 2, true);
	ASSERT_TRUE(anImage.Palletize());
	// The new size makes the old indices meaningless, so the palette is discarded, not converted.
	// Both flags are set until a commit looks at the new pixels, which are 8 * 5 = 40 zeros.
	anImage.Create(8, 5);
	EXPECT_EQ(anImage.mColorTable, nullptr);
	EXPECT_EQ(anImage.mColorIndices, nullptr);
	EXPECT_TRUE(anImage.mHasTrans);
	EXPECT_TRUE(anImage.mHasAlpha);
	EXPECT_EQ(PixelsOf(anImage), std::vector<uint32_t>(40, 0));
	EXPECT_EQ(anImage.mBits[40], 0x4BEEFADEu);
}

TEST(MemoryImageTest, NativeWordIsPremultipliedInTheDisplayFormat)
{
	RendererFormat aFormat;
	MemoryImage anImage(nullptr);
	// Each channel is multiplied by alpha + 1 and divided by 256. Red 255 at alpha 0x80 becomes
	// 255 * 129 / 256 = 128, full alpha keeps the value, and alpha 0 leaves 255 / 256 = 0.
	uint32_t aPixels[3] = {0x80FF0000, 0xFF0A141E, 0x00FFFFFF};
	anImage.SetBits(aPixels, 3, 1, true);
	const uint32_t* aNative = anImage.GetNativeAlphaData(&aFormat);
	// Byte order in memory R, G, B, A (the store is little-endian).
	uint8_t aBytes[4];
	std::memcpy(aBytes, &aNative[0], 4);
	EXPECT_EQ(std::vector<uint8_t>(aBytes, aBytes + 4), (std::vector<uint8_t>{128, 0, 0, 128}));
	EXPECT_EQ(aNative[1], 0xFF1E140Au);
	EXPECT_EQ(aNative[2], 0x00000000u);
	// With unchanged pixels the cached words are returned again, at the same address.
	EXPECT_EQ(anImage.GetNativeAlphaData(&aFormat), aNative);

	// Narrow fields drop low bits: 255 × 129 / 256 = 128 → 16 in five bits.
	Format565 aNarrow;
	MemoryImage aSecond(nullptr);
	aSecond.SetBits(aPixels, 3, 1, true);
	EXPECT_EQ(aSecond.GetNativeAlphaData(&aNarrow)[0], 0x80000000u | (16u << 11));
	// Opaque 10, 20, 30 lose 3, 2 and 3 low bits and become 1, 5 and 3. Alpha keeps its full eight
	// bits above the 16-bit colour.
	EXPECT_EQ(aSecond.mNativeAlphaData[1], 0xFF000000u | (1u << 11) | (5u << 5) | 3u);
}

TEST(MemoryImageTest, PalettizedNativeDataIsATable)
{
	RendererFormat aFormat;
	MemoryImage anImage(nullptr);
	uint32_t aPixels[4] = {0xFF0000FF, 0x80FF0000, 0xFF0000FF, 0x80FF0000};
	anImage.SetBits(aPixels, 2, 2, true);
	ASSERT_TRUE(anImage.Palletize());
	const uint32_t* aNative = anImage.GetNativeAlphaData(&aFormat);
	// For a palettized image the cache has one word per palette entry, so a pixel's word is found
	// through its index. Going through mColorIndices also keeps the test free of assumptions about
	// the order of the entries.
	EXPECT_EQ(aNative[anImage.mColorIndices[0]], 0xFFFF0000u);
	EXPECT_EQ(aNative[anImage.mColorIndices[1]], 0x80000080u);
	EXPECT_EQ(anImage.mBits, nullptr);
}

TEST(MemoryImageTest, RunLengthAlphaRows)
{
	// mRuns has one byte per pixel: the number of pixels of the same kind from that one to the end
	// of its run. The kinds are alpha 0, alpha 255 and everything between, so 1, 254, 128 form a
	// single run 3, 2, 1. Runs end with the row, as the two opaque rows of three show.
	struct Case
	{
		int mWidth;
		std::vector<int> mAlphas;
		std::vector<uint8_t> mRuns;
	};
	const Case kCases[] = {
		{4, {0, 0, 128, 255}, {2, 1, 1, 1}},
		{5, {255, 255, 255, 255, 255}, {5, 4, 3, 2, 1}},
		{3, {1, 254, 128, 0, 0, 5}, {3, 2, 1, 2, 1, 1}},
		{3, {255, 255, 255, 255, 255, 255}, {3, 2, 1, 3, 2, 1}},
		{1, {0, 0, 0}, {1, 1, 1}},
	};
	for (const Case& aCase : kCases)
	{
		MemoryImage anImage(nullptr);
		// The height follows from the list, whose length must be a multiple of the width.
		const int aHeight = int(aCase.mAlphas.size()) / aCase.mWidth;
		anImage.SetBits(FromAlphas(aCase.mAlphas).data(), aCase.mWidth, aHeight, false);
		EXPECT_EQ(Bytes(anImage.GetRLAlphaData(), aCase.mAlphas.size()), aCase.mRuns);
	}
}

TEST(MemoryImageTest, RunLengthAlphaCapsLongRuns)
{
	MemoryImage anImage(nullptr);
	std::vector<uint32_t> aPixels(300, 0xFFFFFFFF);
	anImage.SetBits(aPixels.data(), 300, 1, false);
	const uint8_t* aRuns = anImage.GetRLAlphaData();
	// A byte holds at most 255. At column 45 exactly 300 - 45 = 255 pixels remain, so columns 0 to
	// 45 are capped and the true count starts at column 46 with 254.
	for (int i = 0; i < 46; i++)
		EXPECT_EQ(aRuns[i], 255) << i;
	for (int i = 46; i < 300; i++)
		EXPECT_EQ(aRuns[i], 300 - i) << i;
	EXPECT_EQ(anImage.GetRLAlphaData(), aRuns);
}

TEST(MemoryImageTest, RunLengthAdditiveFromNativeColour)
{
	RendererFormat aFormat;
	MemoryImage anImage(nullptr);
	// Alpha 0 makes the premultiplied colour black; so do black pixels and dim ones at low alpha.
	uint32_t aPixels[8] = {0x00FFFFFF, 0xFF000000, 0x01FFFFFF, 0xFF010101,
						   0xFFFFFFFF, 0x10000000, 0x01010101, 0xFF808080};
	// Runs are split by black and non-black after the multiplication by alpha. White at alpha 1
	// gives 255 * 2 / 256 = 1 and counts as visible, while level 1 at alpha 1 gives 2 / 256 = 0
	// and joins the black pixel before it.
	anImage.SetBits(aPixels, 4, 2, true);
	EXPECT_EQ(Bytes(anImage.GetRLAdditiveData(&aFormat), 8), (std::vector<uint8_t>{2, 1, 2, 1, 1, 2, 1, 1}));
	// The additive runs are computed from the native words, so asking for them creates that cache
	// too.
	EXPECT_NE(anImage.mNativeAlphaData, nullptr);
}

TEST(MemoryImageTest, PalettizedCachesGoThroughTheIndices)
{
	RendererFormat aFormat;
	// The same pixels must split differently in the two caches. In row 1 the opaque white, white,
	// black form one alpha run of three, but the black one ends the additive run after two.
	const std::vector<uint32_t> kPixels = {0xFF000000, 0xFF000000, 0x80FFFFFF, 0x00FFFFFF,
										   0x00FFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000};
	MemoryImage aPlain(nullptr);
	aPlain.SetBits(const_cast<uint32_t*>(kPixels.data()), 4, 2, true);
	MemoryImage aPalettized(nullptr);
	aPalettized.SetBits(const_cast<uint32_t*>(kPixels.data()), 4, 2, true);
	ASSERT_TRUE(aPalettized.Palletize());

	EXPECT_EQ(Bytes(aPalettized.GetRLAlphaData(), 8), Bytes(aPlain.GetRLAlphaData(), 8));
	EXPECT_EQ(Bytes(aPalettized.GetRLAdditiveData(&aFormat), 8), Bytes(aPlain.GetRLAdditiveData(&aFormat), 8));
	EXPECT_EQ(Bytes(aPlain.GetRLAlphaData(), 8), (std::vector<uint8_t>{2, 1, 1, 1, 1, 3, 2, 1}));
	EXPECT_EQ(Bytes(aPlain.GetRLAdditiveData(&aFormat), 8), (std::vector<uint8_t>{2, 1, 1, 1, 1, 2, 1, 1}));
	// Both caches were built through the palette, without bringing the pixel store back.
	EXPECT_EQ(aPalettized.mBits, nullptr);
}

TEST(MemoryImageTest, SubclassSeesTheVirtualCalls)
{
	WatchingImage anImage;
	// The immediate commit costs one call of each hook; the second SetBits, without it, only
	// reports the change.
	anImage.SetBits(DistinctColors(4).data(), 2, 2, true);
	EXPECT_EQ(anImage.mChanges, 1);
	EXPECT_EQ(anImage.mCommits, 1);

	anImage.SetBits(DistinctColors(4).data(), 2, 2, false);
	EXPECT_EQ(anImage.mChanges, 2);
	EXPECT_EQ(anImage.mCommits, 1);

	// Palletize and the run cache each call CommitBits first, because they rely on current flags.
	// The call is made even when nothing has changed since the last commit.
	EXPECT_TRUE(anImage.Palletize());
	EXPECT_EQ(anImage.mCommits, 2);

	anImage.GetRLAlphaData();
	EXPECT_EQ(anImage.mCommits, 3);

	// Create reports its new pixels as a change, so a subclass can react to a resize through the
	// same hook.
	anImage.Create(3, 3);
	EXPECT_EQ(anImage.mChanges, 3);
}

TEST(MemoryImageTest, SoftwareBuffersGoButPixelsStay)
{
	RendererFormat aFormat;
	MemoryImage anImage(nullptr);
	anImage.SetBits(DistinctColors(4).data(), 2, 2, true);
	anImage.GetRLAlphaData();
	anImage.GetRLAdditiveData(&aFormat);

	// The additive runs derive from the native words and leave with them. The alpha runs depend on
	// alpha alone, so they stay valid in any display format.
	anImage.DeleteNativeData();
	EXPECT_EQ(anImage.mNativeAlphaData, nullptr);
	EXPECT_EQ(anImage.mRLAdditiveData, nullptr);
	EXPECT_NE(anImage.mRLAlphaData, nullptr);

	anImage.GetRLAdditiveData(&aFormat);
	anImage.DeleteExtraBuffers();
	EXPECT_EQ(anImage.mNativeAlphaData, nullptr);
	EXPECT_EQ(anImage.mRLAdditiveData, nullptr);
	EXPECT_EQ(anImage.mRLAlphaData, nullptr);
	// Dropping caches loses nothing that cannot be rebuilt, so the pixels are intact and the
	// change count remains at 1 from SetBits.
	EXPECT_EQ(PixelsOf(anImage), DistinctColors(4));
	EXPECT_EQ(anImage.mBitsChangedCount, 1);

	// With neither store nor palette the store is made first.
	MemoryImage anEmpty(nullptr);
	anEmpty.Create(2, 1);
	anEmpty.DeleteSWBuffers();
	ASSERT_NE(anEmpty.mBits, nullptr);
	EXPECT_EQ(anEmpty.mBits[2], 0x4BEEFADEu);
}

TEST(MemoryImageTest, PurgeWithoutTexturesKeepsTheStore)
{
	MemoryImage anImage(nullptr);
	anImage.SetBits(DistinctColors(4).data(), 2, 2, true);
	// The request is recorded, but with no texture holding a copy the store is the only place
	// where the pixels exist, so it must stay.
	anImage.PurgeBits();
	EXPECT_TRUE(anImage.mPurgeBits);
	EXPECT_NE(anImage.mBits, nullptr);
	anImage.ReInit();
	EXPECT_EQ(PixelsOf(anImage), DistinctColors(4));
}

TEST(MemoryImageTest, ModeAndVolatileFlags)
{
	MemoryImage anImage(nullptr);
	anImage.SetVolatile(true);
	EXPECT_TRUE(anImage.mIsVolatile);
	// Setting the mode writes both flags at once and locks them against the scan in later commits.
	anImage.SetImageMode(true, false);
	EXPECT_TRUE(anImage.mForcedMode);
	EXPECT_TRUE(anImage.mHasTrans);
	EXPECT_FALSE(anImage.mHasAlpha);

	// Gives the image a store and a change count of 1, so that the reset by Init can be seen on
	// both.
	anImage.SetBits(DistinctColors(4).data(), 2, 2, true);
	anImage.Init();
	EXPECT_FALSE(anImage.mIsVolatile);
	EXPECT_FALSE(anImage.mForcedMode);
	EXPECT_EQ(anImage.mBits, nullptr);
	EXPECT_EQ(anImage.mBitsChangedCount, 0);
}

TEST(MemoryImageTest, GLImageMadeWithoutRenderer)
{
	GLImage anImage(nullptr);
	EXPECT_EQ(anImage.mRenderer, nullptr);
	EXPECT_EQ(anImage.mApp, nullptr);
	MemoryImage aPlain(nullptr);
	// The casts hide the real class, so Check3D has to recognise a GLImage from the object itself.
	// A null pointer is allowed and answers false.
	EXPECT_TRUE(GLImage::Check3D(static_cast<Image*>(&anImage)));
	EXPECT_FALSE(GLImage::Check3D(static_cast<Image*>(&aPlain)));
	EXPECT_FALSE(GLImage::Check3D(static_cast<Image*>(nullptr)));
}

} // namespace MemoryImageTestFile
