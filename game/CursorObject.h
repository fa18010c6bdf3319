// The cursor object (what the mouse holds: a plant, the shovel, a zen tool, the hammer or the
// cob cannon's aim) and the planting preview, the ghost of the held plant on its cell.
// The board owns one of each, updates them after its other objects and draws them through its
// render list; what the cursor holds is set by the board's mouse input (BoardInput.cpp).
#pragma once
#include "game/GameObject.h"
#include "game/Plant.h"

#include <cstdint>

// What the cursor holds. 1 to 5 count as a plant in the cursor.
enum CursorType : int32_t
{
	HELD_NOTHING = 0,
	HELD_BANK_PLANT = 1,
	HELD_COIN_PLANT = 2,
	HELD_GLOVE_PLANT = 3,
	// Value 4 is never set.
	HELD_WHEELBARROW_PLANT = 5,
	HELD_SHOVEL = 6,
	HELD_HAMMER = 7,
	HELD_COB_TARGET = 8,
	HELD_WATERING_CAN = 9,
	HELD_FERTILIZER = 10,
	HELD_BUG_SPRAY = 11,
	HELD_PHONOGRAPH = 12,
	HELD_CHOCOLATE = 13,
	HELD_GLOVE = 14,
	HELD_MONEY_SIGN = 15,
	HELD_WHEELBARROW = 16,
	HELD_TREE_FOOD = 17,
};

class CursorObject : public GameObject
{
public:
	// Bank slot of the packet the plant came from, -1 none.
	int32_t seedBankIndex = -1;
	// The held seed and, for an Imitater packet, the kind it copies; -1 none.
	SeedType seedType = SEED_NONE;
	SeedType imitaterType = SEED_NONE;
	CursorType cursorType = HELD_NOTHING;
	// The held usable-packet coin, 0 none.
	CoinID coinId = 0;
	// The zen-garden plant carried by the glove, 0 none.
	PlantID glovePlantId = 0;
	// Spare, always 0.
	uint32_t reservedId = 0;
	// The cob cannon that is aiming, 0 none.
	PlantID cobCannonPlantId = 0;
	// Spare, always 0.
	int32_t reservedCounter = 0;
	// The hammer's animation (the whack-a-zombie rules create it), 0 none.
	ReanimationID reanimCursor = 0;

	// 80 x 80 at (0, 0), every index and seed -1, every id 0.
	CursorObject();
	// Follows the mouse; invisible outside play and while the mouse is outside the window.
	void Update();
	// Draws the held item by cursor type, at offsets from the object's position.
	void Draw(Vorla::Graphics* g);
	// Removes the hammer animation and forgets its id.
	void Die();
};

class CursorPreview : public GameObject
{
public:
	// The cell the ghost sits in.
	int32_t gridX = 0;
	int32_t gridY = 0;

	// 80 x 80, invisible, at cell (0, 0).
	CursorPreview();
	// Visible only on a cell where the held plant may go, at that cell's corner.
	void Update();
	// The held plant faded to alpha 100; in the column mode also in every row that accepts it.
	void Draw(Vorla::Graphics* g);
};
