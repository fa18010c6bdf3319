// The zen garden of the application: potted plants, their needs, tools and the snail.
// NOTE: least form. Still missing: the garden grid, plant needs, tools, the snail and drawing;
// the hooks the board calls do nothing and the grid answers "no spot".
#pragma once

#include "game/Plant.h"

class Board;
struct PottedPlant;

// The garden shown on a zen-garden board.
enum GardenType : int32_t
{
	GARDEN_MAIN = 0,
	GARDEN_MUSHROOM = 1,
	GARDEN_WHEELBARROW = 2,
	GARDEN_AQUARIUM = 3,
};

class ZenGarden
{
public:
	// The board the garden is shown on; cleared by Board::DisposeBoard.
	Board* board = nullptr;
	// NOTE: least form; only the main garden is shown until the other gardens land.
	GardenType gardenType = GARDEN_MAIN;
	void ZenGardenUpdate() {}
	// NOTE: least forms; zombies drop no garden presents until the garden's plants land.
	bool CanDropPottedPlantLoot() { return false; }
	bool CanDropChocolate() { return false; }
	void LeaveGarden() {}
	int GridToPixelX(int, int) { return 0; }
	int GridToPixelY(int, int) { return 0; }
	int PixelToGridX(int, int) { return -1; }
	int PixelToGridY(int, int) { return -1; }

	ZenGarden() = default;

	// NOTE: least forms: the potted plants have no needs yet and no tutorial runs.
	// Re-reads the clock and refreshes the daily needs of the potted plants.
	void UpdatePlantNeeds() {}
	bool PlantsNeedWater() { return false; }
	// Starts the zen-garden tutorial on a zen-garden board just made.
	void SetupForZenTutorial() {}
	// NOTE: least forms; the pots' own offsets come with the garden grid.
	float ZenPlantOffsetX(PottedPlant*) { return 0.0f; }
	static float PlantPottedDrawHeightOffset(SeedType, float) { return 0.0f; }
};
