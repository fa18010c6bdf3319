// The cursor object (what the mouse holds: a plant, the shovel, a zen tool, the hammer or the
// cob cannon's aim) and the planting preview, the ghost of the held plant on its cell.
// NOTE: least form. Still missing: their update and drawing.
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
	SeedType seedType = SEED_NONE;
	SeedType imitaterType = SEED_NONE;
	CursorType cursorType = HELD_NOTHING;
	CoinID coinId = 0;
	PlantID glovePlantId = 0;
	uint32_t reservedId = 0;
	PlantID cobCannonPlantId = 0;
	int32_t reservedCounter = 0;
	// The hammer's animation.
	ReanimationID reanimCursor = 0;

	CursorObject();
	void Update();
	void Draw(Vorla::Graphics* g);
	// Removes the hammer animation and forgets its id.
	void Die();
};

class CursorPreview : public GameObject
{
public:
	int32_t gridX = 0;
	int32_t gridY = 0;

	CursorPreview();
	void Update();
	void Draw(Vorla::Graphics* g);
};
