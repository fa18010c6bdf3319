// The reanimation atlas: which frame images become entries, the width picked from their area,
// the greedy placement with its two-pixel margins, the entry indices the frames get, and the
// pixels of the atlas image with the repair of its transparent margins.
#include "effects/ReanimAtlas.h"

#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "tests/effects/ReanimDrawTestKit.h"
#include "tests/support/SoftDrawTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TarvonTest
{
namespace
{

// Checks the atlas at two levels: whole definitions built in memory and packed by MakeAtlas, and
// single steps such as ImageFits or PickAtlasWidth called on an atlas filled by hand. Frames refer
// to entries by an index that starts at 1, while mImageArray and FindImage count from 0, and the
// tests hold both sides of that to account. The images belong to the tests and are reached through
// plain pointers, so they have to outlive the atlas work done on them.
struct AtlasImageSpec
{
	int mWidth;
	int mHeight;
	int mCols;
	// Where the entry lands; (-1, -1): the image stays plain.
	int mX;
	int mY;
};

// The images go in as listed, and mWidth and mHeight are the size expected of the finished atlas.
struct AtlasCase
{
	const char* mName;
	std::vector<AtlasImageSpec> mImages;
	int mWidth;
	int mHeight;
};

// One track per image, one frame each, in the order given.
TEST(ReanimAtlasTest, EntriesPlacesAndSizeFollowTheImages)
{
	// In the second case the first entry covers 1 to 10 both ways. To its right the next would
	// start at 1 + 10 + 2 = 13 and end at 23, beyond the width of 16, so it goes below, at y 13.
	// It then ends at 23, and the expected height is the next power of two, 32.
	const AtlasCase kCases[] = {
		{ "one 30 x 40", { { 30, 40, 1, 1, 1 } }, 64, 64 },
		{ "two 10 x 10: the second below the first", { { 10, 10, 1, 1, 1 }, { 10, 10, 1, 1, 13 } }, 16, 32 },
		{ "a side of 300 and three cels stay plain", { { 300, 20, 1, -1, -1 }, { 120, 20, 3, -1, -1 } }, 1, 0 },
		{ "no place for the widest: it stays plain", { { 30, 40, 1, 1, 1 }, { 62, 10, 1, -1, -1 } }, 64, 64 },
		{ "taller first, the shorter to its right", { { 10, 5, 1, 13, 1 }, { 10, 40, 1, 1, 1 } }, 32, 64 },
		{ "no images", {}, 1, 0 },
	};
	for (const AtlasCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Declared before the definition, so it is destroyed after it and the frames never outlive
		// their images.
		std::vector<std::unique_ptr<Vorla::MemoryImage>> anImages;
		MemoryDefinition aDefinition;
		for (const AtlasImageSpec& aSpec : aCase.mImages)
		{
			anImages.push_back(Filled(aSpec.mWidth, aSpec.mHeight, Argb(255, 10, 20, 30)));
			anImages.back()->mNumCols = aSpec.mCols;
			aDefinition.AddTrack("t", { ReanimFrame(0, 0, anImages.back().get()) });
		}
		ReanimAtlas& anAtlas = aDefinition.MakeAtlas();
		// An image is expected even when nothing was packed; its size is then 1 x 0.
		ASSERT_NE(anAtlas.mMemoryImage, nullptr);
		EXPECT_EQ(anAtlas.mMemoryImage->mWidth, aCase.mWidth);
		EXPECT_EQ(anAtlas.mMemoryImage->mHeight, aCase.mHeight);
		size_t anEntries = 0;
		for (size_t i = 0; i < aCase.mImages.size(); i++)
		{
			SCOPED_TRACE(i);
			const AtlasImageSpec& aSpec = aCase.mImages[i];
			const ReanimatorTransform& aFrame = aDefinition.FrameAt(int(i), 0);
			// Packing leaves the frame's own image pointer in place and only adds the index, which
			// is what lets an unpacked image still be found.
			EXPECT_EQ(aFrame.image, anImages[i].get());
			ReanimAtlasImage* anEntry = anAtlas.GetEncodedReanimAtlas(aFrame.atlasIndex);
			// A negative place marks an image that must stay out: its frame keeps index 0 and the
			// search finds nothing.
			if (aSpec.mX < 0)
			{
				EXPECT_EQ(aFrame.atlasIndex, 0);
				EXPECT_EQ(anAtlas.FindImage(anImages[i].get()), -1);
				continue;
			}
			anEntries++;
			ASSERT_NE(anEntry, nullptr);
			EXPECT_EQ(anEntry->originalImage, anImages[i].get());
			EXPECT_EQ(anEntry->x, aSpec.mX);
			EXPECT_EQ(anEntry->y, aSpec.mY);
			EXPECT_EQ(anEntry->width, aSpec.mWidth);
			EXPECT_EQ(anEntry->height, aSpec.mHeight);
		}
		// Catches surplus entries, which the checks on each image would miss.
		EXPECT_EQ(anAtlas.mImageArray.size(), anEntries);
	}
}

// Indices follow the first appearance of each image: anImage gets 1 and anOther 2, and the later
// frame with anImage gets 1 again instead of a third entry. The frame without an image has 0.
TEST(ReanimAtlasTest, OneImageInManyFramesIsOneEntry)
{
	auto anImage = Filled(8, 8, Argb(255, 1, 2, 3));
	auto anOther = Filled(8, 8, Argb(255, 4, 5, 6));
	MemoryDefinition aDefinition;
	aDefinition.AddTrack("a", { ReanimFrame(0, 0, anImage.get()), ReanimFrame(0, 0, nullptr) });
	aDefinition.AddTrack("b", { ReanimFrame(0, 0, anOther.get()), ReanimFrame(0, 0, anImage.get()) });
	ReanimAtlas& anAtlas = aDefinition.MakeAtlas();
	ASSERT_EQ(anAtlas.mImageArray.size(), 2u);
	EXPECT_EQ(aDefinition.FrameAt(0, 0).atlasIndex, 1);
	EXPECT_EQ(aDefinition.FrameAt(0, 1).atlasIndex, 0);
	EXPECT_EQ(aDefinition.FrameAt(1, 0).atlasIndex, 2);
	EXPECT_EQ(aDefinition.FrameAt(1, 1).atlasIndex, 1);
}

// Index n names mImageArray[n - 1], which leaves 0 free to mean "no entry". With two entries, 3 is
// already out of range and gives null, as do negative values and those beyond the maximum.
TEST(ReanimAtlasTest, OnlyIndicesOneToTheCountNameAnEntry)
{
	auto aFirst = Filled(4, 4, Argb(255, 1, 2, 3));
	auto aSecond = Filled(4, 4, Argb(255, 4, 5, 6));
	MemoryDefinition aDefinition;
	aDefinition.AddTrack("a", { ReanimFrame(0, 0, aFirst.get()) });
	aDefinition.AddTrack("b", { ReanimFrame(0, 0, aSecond.get()) });
	ReanimAtlas& anAtlas = aDefinition.MakeAtlas();
	ASSERT_EQ(anAtlas.mImageArray.size(), 2u);
	EXPECT_EQ(anAtlas.GetEncodedReanimAtlas(0), nullptr);
	EXPECT_EQ(anAtlas.GetEncodedReanimAtlas(-1), nullptr);
	EXPECT_EQ(anAtlas.GetEncodedReanimAtlas(1), &anAtlas.mImageArray[0]);
	EXPECT_EQ(anAtlas.GetEncodedReanimAtlas(2), &anAtlas.mImageArray[1]);
	EXPECT_EQ(anAtlas.GetEncodedReanimAtlas(3), nullptr);
	EXPECT_EQ(anAtlas.GetEncodedReanimAtlas(MAX_REANIM_ATLAS_ENTRIES + 1), nullptr);
}

TEST(ReanimAtlasTest, AMultiCelImageIsNeverAdded)
{
	ReanimAtlas anAtlas;
	auto anImage = Filled(12, 4, Argb(255, 1, 2, 3));
	// Two rows make this a grid of cels. Setting the count back to 1 below shows that the grid
	// alone kept the same image out.
	anImage->mNumRows = 2;
	anAtlas.AddImage(anImage.get());
	EXPECT_TRUE(anAtlas.mImageArray.empty());
	anImage->mNumRows = 1;
	anAtlas.AddImage(anImage.get());
	ASSERT_EQ(anAtlas.mImageArray.size(), 1u);
	EXPECT_EQ(anAtlas.mImageArray[0].width, 12);
	EXPECT_EQ(anAtlas.FindImage(anImage.get()), 0);
}

TEST(ReanimAtlasTest, PlacementRespectsTheWidthAndKeepsTwoPixelsFromPlacedEntries)
{
	ReanimAtlas anAtlas;
	ReanimAtlasImage aPlaced;
	aPlaced.x = 1;
	aPlaced.y = 1;
	aPlaced.width = 10;
	aPlaced.height = 10;
	anAtlas.mImageArray.push_back(aPlaced);
	// Touching the margin of the placed entry, and just clear of it.
	EXPECT_FALSE(anAtlas.ImageFits(1, Vorla::TRect<int>(11, 1, 5, 5), 64));
	// The placed entry ends at x 11. A rectangle starting there is refused, one starting at 12
	// fits, and in a width of 16 the same one fails because it would end at 17.
	EXPECT_TRUE(anAtlas.ImageFits(1, Vorla::TRect<int>(12, 1, 5, 5), 64));
	EXPECT_FALSE(anAtlas.ImageFits(1, Vorla::TRect<int>(12, 1, 5, 5), 16));

	ReanimAtlasImage aNew;
	aNew.width = 10;
	aNew.height = 10;
	EXPECT_TRUE(anAtlas.ImageFindPlaceOnSide(&aNew, 1, 64, true));
	EXPECT_EQ(aNew.x, 13);
	EXPECT_EQ(aNew.y, 1);
	// At x 13 the entry would end at 23, exactly the width, and that is refused too.
	// ImageFindPlace therefore settles on the spot below, at y 1 + 10 + 2 = 13.
	EXPECT_FALSE(anAtlas.ImageFindPlaceOnSide(&aNew, 1, 23, true));
	EXPECT_TRUE(anAtlas.ImageFindPlace(&aNew, 1, 23));
	EXPECT_EQ(aNew.x, 1);
	EXPECT_EQ(aNew.y, 13);
}

TEST(ReanimAtlasTest, EntryPixelsLieAtTheirPlaceAndTransparentMarginsTakeTheirColour)
{
	// A red entry with a half-transparent pixel, and a green one.
	std::vector<uint32_t> aRedPixels(16, Argb(255, 200, 0, 0));
	// Pixel 5 is column 1, row 1 of the entry, so it lies at (2, 2) in the atlas, clear of the
	// bottom row sampled further down.
	aRedPixels[5] = Argb(128, 100, 0, 50);
	auto aRed = MakeImage(4, 4, aRedPixels);
	auto aGreen = Filled(4, 2, Argb(255, 0, 200, 0));
	MemoryDefinition aDefinition;
	aDefinition.AddTrack("a", { ReanimFrame(0, 0, aRed.get()) });
	aDefinition.AddTrack("b", { ReanimFrame(0, 0, aGreen.get()) });
	ReanimAtlas& anAtlas = aDefinition.MakeAtlas();
	ASSERT_EQ(anAtlas.mImageArray.size(), 2u);
	Vorla::MemoryImage& anImage = *anAtlas.mMemoryImage;

	for (const ReanimAtlasImage& anEntry : anAtlas.mImageArray)
	{
		// The expected pixels come from drawing the entry alone on a blank image of the same size.
		// Comparing with the source values would fail wherever the draw itself changes a pixel.
		std::unique_ptr<Vorla::MemoryImage> aPlain(ReanimAtlasMakeBlankMemoryImage(anImage.mWidth, anImage.mHeight));
		Vorla::Graphics aGraphics(aPlain.get());
		aGraphics.DrawImage(anEntry.originalImage, anEntry.x, anEntry.y);
		for (int y = anEntry.y; y < anEntry.y + anEntry.height; y++)
			for (int x = anEntry.x; x < anEntry.x + anEntry.width; x++)
				EXPECT_EQ(PixelAt(anImage, x, y), PixelAt(*aPlain, x, y)) << x << ", " << y;
	}
	// The red entry sits at (1, 1); the row under it is transparent in its colour.
	ASSERT_EQ(anAtlas.mImageArray[0].originalImage, aRed.get());
	// The entry fills rows 1 to 4, so y 4 is its last row and y 5 the first of the margin. The
	// mask keeps the colour and clears the alpha.
	const uint32_t aRedInAtlas = PixelAt(anImage, 1, 4);
	EXPECT_EQ(aRedInAtlas >> 24, 255u);
	EXPECT_EQ(PixelAt(anImage, 1, 5), aRedInAtlas & 0x00FFFFFF);
	EXPECT_TRUE(EndMarkerIntact(anImage));
}

TEST(ReanimAtlasTest, TheWidthIsAPowerOfTwoFromTheAreaOrTheWidestEntry)
{
	struct Case
	{
		const char* mName;
		std::vector<std::pair<int, int>> mSizes;
		int mWidth;
	};
	// The larger need decides, rounded up to a power of two. One pixel needs 1 + 2 = 3, giving 4;
	// four squares of 100 cover 40000 pixels, a side of 200, giving 256; and 254 + 2 is 256
	// already and is not doubled.
	const Case kCases[] = {
		{ "none", {}, 1 },
		{ "one pixel: widest 3", { { 1, 1 } }, 4 },
		{ "area 200 x 200 of four 100 x 100", { { 100, 100 }, { 100, 100 }, { 100, 100 }, { 100, 100 } }, 256 },
		{ "widest 254 + 2", { { 254, 1 } }, 256 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		ReanimAtlas anAtlas;
		for (const auto& [aWidth, aHeight] : aCase.mSizes)
		{
			// Only the sizes are filled in, as the width is picked before any entry has a place.
			ReanimAtlasImage anEntry;
			anEntry.width = aWidth;
			anEntry.height = aHeight;
			anAtlas.mImageArray.push_back(anEntry);
		}
		EXPECT_EQ(anAtlas.PickAtlasWidth(), aCase.mWidth);
	}
}

} // namespace
} // namespace TarvonTest
