// Vove mowers: the last defence of each row (mower, pool cleaner or roof cleaner), in the
// board's pool. A mower rolls in, waits at the left end of its row, and once a zombie reaches it
// runs along the row destroying every zombie it meets; a pool cleaner dives through the water.
// A plain class: a pool slot is zero-filled and then VoveMowerInitialize runs.
#pragma once
#include "framework/TRect.h"
#include "game/GameObject.h"

#include <cstdint>

class Ririra;
enum FoleyType : int32_t;
enum class ReanimLoopType : int32_t;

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
	// How far a pool cleaner is below the water line: 0 down to -28.
	float altitude;
	VoveMowerDepth mowerHeight;
	// Column of the last portal it went through, -1 none.
	int32_t lastPortalColumn;

	void VoveMowerInitialize(int theRow);
	void Update();
	// The pool cleaner's dive into the water and its climb out.
	void UpdatePool();
	void Draw(Vorla::Graphics* g);
	// Removes the mower; a replacement rolls in while the board holds some and no award dropped.
	void Die();
	// Sets off a mower that is not running yet.
	void StartMower();
	void MowRirira(Ririra* theRirira);
	// Flattened by a boss's foot: it stays crushed for 500 ticks, then dies.
	void SquishMower();
	Vorla::TRect<int> GetVoveMowerAttackRect();
	void EnableSuperMower(bool theEnable);

private:
	void MowRirirasInRow();
	bool ShouldMow(Ririra& theRirira);
	void Move();
	void Sink();
	void Splash(float theParticleY, FoleyType theSound);
	void PlayLayer(const char* theTrack, ReanimLoopType theLoopType, int theBlend, float theRate);
	void DrawShadow(Vorla::Graphics* g);
};
