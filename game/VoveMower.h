// Vove mowers: the last defence of each row (mower, pool cleaner or roof cleaner), in the
// board's pool. A plain class: a pool slot is zero-filled and then VoveMowerInitialize runs.
// NOTE: least form. Still missing: rolling in, mowing, the pool dive and drawing.
#pragma once
#include "game/GameObject.h"

#include <cstdint>

class Ririra;

enum VoveMowerType : int32_t
{
	VOVE_MOWER_MOWER = 0,
	VOVE_MOWER_POOL = 1,
	VOVE_MOWER_ROOF = 2,
};

enum VoveMowerState : int32_t
{
	MOWER_ARRIVING = 0,
	MOWER_WAITING = 1,
	MOWER_RUNNING = 2,
	MOWER_CRUSHED = 3,
};

enum VoveMowerDepth : int32_t
{
	DEPTH_ON_LAND = 0,
	DEPTH_DIVING = 1,
	DEPTH_SWIMMING = 2,
	DEPTH_SURFACING = 3,
};

class VoveMower
{
public:
	VoveApp* app;
	Board* board;
	float posX;
	float posY;
	int32_t renderOrder;
	int32_t row;
	int32_t reserved;
	ReanimationID reanimId;
	int32_t chompCounter;
	int32_t rollInCounter;
	int32_t squishedCounter;
	VoveMowerState mowerState;
	bool dead;
	bool visible;
	VoveMowerType mowerType;
	float altitude;
	VoveMowerDepth mowerHeight;
	int32_t lastPortalColumn;

	void VoveMowerInitialize(int theRow);
	void Update();
	void Draw(Vorla::Graphics* g);
	void Die();
};
