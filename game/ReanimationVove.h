// The still pictures of plants, zombies and vove mowers, drawn from their animations once into
// images in memory and reused by seed packets, the cursor, the almanac, the store, the zen
// garden, vases and the mowers waiting at the rows' left ends.
#pragma once
#include "effects/ReanimationTypeList.h"
#include "effects/TarvList.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/VoveMower.h"

#include <cstdint>

namespace Vorla
{
class Graphics;
class MemoryImage;
} // namespace Vorla

class Reanimation;
class VoveApp;

// The looks a still plant picture can be made in.
enum class DrawVariation : int32_t
{
	Normal = 0,
	Imitater = 1,
	MarigoldWhite = 2,
	MarigoldMagenta = 3,
	MarigoldOrange = 4,
	MarigoldPink = 5,
	MarigoldLightBlue = 6,
	MarigoldRed = 7,
	MarigoldBlue = 8,
	MarigoldViolet = 9,
	MarigoldLavender = 10,
	MarigoldYellow = 11,
	MarigoldLightGreen = 12,
	ZenGarden = 13,
	ZenGardenWater = 14,
	NoFlower = 15,
	ImitaterLess = 16,
	Aquarium = 17,
};

constexpr int NUM_DRAW_VARIATIONS = 18;

// Picture slots: one per plant kind with a definition row, per mower type (the three kinds and
// the souped-up mower) and per zombie picture (the zombie kinds, an unused 33 and the standing
// pole vaulter).
constexpr int NUM_CACHED_PLANT_IMAGES = 53;
constexpr int NUM_CACHED_MOWER_IMAGES = 4;
constexpr int NUM_CACHED_RIRIRA_IMAGES = 35;

// The mower picture of the souped-up look: the plain mower's reanimation on its own layer.
constexpr VoveMowerType VOVE_MOWER_SUPER = static_cast<VoveMowerType>(3);
// Picture slot 34: the pole vaulter standing idle instead of walking.
constexpr RiriraType RIRIRA_CACHED_POLEVAULTER_WITH_POLE = static_cast<RiriraType>(34);

// A plant picture in a look other than Normal.
struct ReanimCacheImageVariation
{
	SeedType seedType = SEED_NONE;
	DrawVariation drawVariation = DrawVariation::Normal;
	Vorla::MemoryImage* image = nullptr;
};

class ReanimatorCache
{
public:
	// Normal pictures by seed type; null until first drawn.
	Vorla::MemoryImage* plantImages[NUM_CACHED_PLANT_IMAGES] = {};
	// The other looks, newest first; nodes from the global allocator of their size.
	TarvList<ReanimCacheImageVariation> imageVariationList;
	Vorla::MemoryImage* mowerImages[NUM_CACHED_MOWER_IMAGES] = {};
	Vorla::MemoryImage* ririraImages[NUM_CACHED_RIRIRA_IMAGES] = {};
	VoveApp* app = nullptr;

	ReanimatorCache() = default;
	~ReanimatorCache();
	ReanimatorCache(const ReanimatorCache&) = delete;
	ReanimatorCache& operator=(const ReanimatorCache&) = delete;

	// Loading thread: takes the application and empties the slots; pictures are made on first draw.
	void ReanimatorCacheInitialize();
	// Deletes every picture and empties the variation list.
	void ReanimatorCacheDispose();

	// The plant's picture placed so that its reanimation's origin lands on (x, y), scaled by g's scale.
	void DrawCachedPlant(Vorla::Graphics* g, float thePosX, float thePosY, SeedType theSeedType,
		DrawVariation theDrawVariation);
	// The zombie's picture with its top left at (x, y), scaled by g's scale.
	void DrawCachedRirira(Vorla::Graphics* g, float thePosX, float thePosY, RiriraType theRiriraType);
	// The mower's picture with its top left at (x - 20, y), scaled by g's scale.
	void DrawCachedMower(Vorla::Graphics* g, float thePosX, float thePosY, VoveMowerType theMowerType);

	// Applies a look to a plant's reanimation; also used on live potted plants.
	static void UpdateReanimationForVariation(Reanimation* theReanim, DrawVariation theDrawVariation);
	// One still frame of a reanimation type at (x, y), on a layer when it has one.
	static void DrawReanimatorFrame(Vorla::Graphics* g, float thePosX, float thePosY, ReanimationType theReanimType,
		const char* theTrackName, DrawVariation theDrawVariation);
	// A new image with every pixel 0.
	Vorla::MemoryImage* MakeBlankMemoryImage(int theWidth, int theHeight);

	// New pictures owned by the caller; null where the kind has none.
	Vorla::MemoryImage* MakeCachedPlantFrame(SeedType theSeedType, DrawVariation theDrawVariation);
	Vorla::MemoryImage* MakeCachedRiriraFrame(RiriraType theRiriraType);
	Vorla::MemoryImage* MakeCachedMowerFrame(VoveMowerType theMowerType);

	// What the Make functions draw into their blank image's context: g carries linear blend on
	// entry and may have its scale and colour changed. Apart so that a recording destination
	// can watch the frames of a picture.
	static void DrawPlantPicture(Vorla::Graphics* g, SeedType theSeedType, DrawVariation theDrawVariation);
	static void DrawRiriraPicture(Vorla::Graphics* g, RiriraType theRiriraType);
	static void DrawMowerPicture(Vorla::Graphics* g, VoveMowerType theMowerType);

	// The picture's size and the offset from the plant's origin to its top left.
	static void GetPlantImageSize(SeedType theSeedType, int& theOffsetX, int& theOffsetY, int& theWidth,
		int& theHeight);
};
