// Plants: the kinds of seed and the plant of the board's pool. For now only the seed-type
// enumeration the game modes and the application need and the preload the loading thread runs;
// the plant record, its definition table and its operations join it with the plants themselves.
#pragma once
#include <cstdint>

// A plant kind, 0 to 74 (40 to 47 the upgrade plants, 48 the Imitater); -1 none.
// NOTE: still missing are the names of the kinds 0 to 74, which come with the plant table.
enum SeedType : int32_t
{
	SEED_NONE = -1,
};

// A plant of the board's pool.
// NOTE: least form. Still missing: the plant record, its update, targeting, damage and drawing.
class Plant
{
public:
	// Loads the animation definitions and images one plant kind needs.
	static void PreloadPlantResources(SeedType theSeedType);
};
