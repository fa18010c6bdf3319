// The still pictures of plants, zombies and vove mowers, drawn from their animations once and
// reused by seed packets, the almanac, the store, the zen garden and waiting mowers.
// NOTE: least form. Still missing: the picture arrays, the variation list, drawing and disposal.
#pragma once
#include "game/Plant.h"
#include "game/Ririra.h"

#include <cstdint>

namespace Vorla
{
class Graphics;
} // namespace Vorla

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

class ReanimatorCache
{
public:
	VoveApp* app = nullptr;

	void ReanimatorCacheInitialize() {}
	void ReanimatorCacheDispose() {}
	// NOTE: least forms; they draw nothing until the pictures are made.
	void DrawCachedPlant(Vorla::Graphics*, float, float, SeedType, DrawVariation) {}
	void DrawCachedRirira(Vorla::Graphics*, float, float, RiriraType) {}
};
