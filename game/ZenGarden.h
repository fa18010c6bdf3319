// The zen garden of the application: potted plants, their needs, tools and the snail.
// NOTE: least form. Still missing: the garden grid, plant needs, tools, the snail and drawing;
// the hooks the board calls do nothing and the grid answers "no spot".
#pragma once

class Board;

class ZenGarden
{
public:
	// The board the garden is shown on; cleared by Board::DisposeBoard.
	Board* board = nullptr;
	void ZenGardenUpdate() {}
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
};
