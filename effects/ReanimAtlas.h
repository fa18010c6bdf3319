// The atlas of a reanimation definition: its small single-cel images packed into one image, so
// that every atlas frame of a reanimation is drawn as triangles of one texture. Frames of packed
// images name their entry by a small 1-based index (ReanimatorTransform::atlasIndex) beside the
// image pointer, which stays; every "is this an atlas frame" test reads the index.
#pragma once
#include "framework/TRect.h"

#include <cstdint>
#include <vector>

namespace Vorla
{
class Image;
class MemoryImage;
} // namespace Vorla

struct ReanimatorDefinition;

// An index from 1 to this count, within the entry count, names an atlas entry; images beyond
// it stay plain.
constexpr int MAX_REANIM_ATLAS_ENTRIES = 1000;

struct ReanimAtlasImage
{
	// The entry's rectangle in the atlas, in pixels.
	int32_t x = 0;
	int32_t y = 0;
	int32_t width = 0;
	int32_t height = 0;
	Vorla::Image* originalImage = nullptr;
};

class ReanimAtlas
{
public:
	std::vector<ReanimAtlasImage> mImageArray;
	// Owned by the atlas.
	Vorla::MemoryImage* mMemoryImage = nullptr;

	ReanimAtlas() = default;
	~ReanimAtlas();
	ReanimAtlas(const ReanimAtlas&) = delete;
	ReanimAtlas& operator=(const ReanimAtlas&) = delete;

	void ReanimAtlasCreate(ReanimatorDefinition* theDefinition);
	void ReanimAtlasDispose();
	// The entry a frame's atlas index names: 1 to the entry count; null for anything else.
	ReanimAtlasImage* GetEncodedReanimAtlas(int theAtlasIndex);
	int FindImage(Vorla::Image* theImage);
	void AddImage(Vorla::Image* theImage);
	// Sorts and places the entries; an entry that finds no place leaves the list.
	void ArrangeImages(int& theAtlasWidth, int& theAtlasHeight);
	int PickAtlasWidth();
	bool ImageFits(int theImageCount, const Vorla::TRect<int>& theRectTest, int theMaxWidth);
	bool ImageFindPlaceOnSide(ReanimAtlasImage* theAtlasImageToPlace, int theImageCount, int theMaxWidth,
		bool theToTheRight);
	bool ImageFindPlace(ReanimAtlasImage* theAtlasImageToPlace, int theImageCount, int theMaxWidth);
	bool PlaceAtlasImage(ReanimAtlasImage* theAtlasImageToPlace, int theImageCount, int theMaxWidth);
};

// A new image of that size whose pixels are all 0 (transparent).
Vorla::MemoryImage* ReanimAtlasMakeBlankMemoryImage(int theWidth, int theHeight);
