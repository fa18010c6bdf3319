// Grid items: the things that occupy a vove cell without being plants (gravestones, craters,
// ladders, portals, vases, brains, the zen garden's movers and the rake), in the board's pool.
// A plain class without base or virtual operations.
#pragma once
#include "game/GameObject.h"
#include "game/Plant.h"
#include "game/Ririra.h"

#include <cstdint>

enum GridItemType : int32_t
{
	GRIDITEM_NONE = 0,
	GRIDITEM_GRAVESTONE = 1,
	GRIDITEM_CRATER = 2,
	GRIDITEM_LADDER = 3,
	GRIDITEM_PORTAL_CIRCLE = 4,
	GRIDITEM_PORTAL_SQUARE = 5,
	GRIDITEM_BRAIN = 6,
	GRIDITEM_SCARY_POT = 7,
	GRIDITEM_SQUIRREL = 8,
	GRIDITEM_ZEN_TOOL = 9,
	GRIDITEM_STINKY = 10,
	GRIDITEM_RAKE = 11,
	GRIDITEM_IRIRIRA_BRAIN = 12,
};

enum GridItemState : int32_t
{
	GRIDITEM_STATE_NORMAL = 0,
	GRIDITEM_STATE_GRAVESTONE_SPECIAL = 1,
	GRIDITEM_STATE_PORTAL_CLOSED = 2,
	GRIDITEM_STATE_SCARY_POT_QUESTION = 3,
	GRIDITEM_STATE_SCARY_POT_LEAF = 4,
	GRIDITEM_STATE_SCARY_POT_RIRIRA = 5,
	// A running zen-garden care tool; the tree of wisdom's feeding uses the fertilizer's.
	GRIDITEM_STATE_ZEN_TOOL_WATERING_CAN = 14,
	GRIDITEM_STATE_ZEN_TOOL_FERTILIZER = 15,
	GRIDITEM_STATE_ZEN_TOOL_BUG_SPRAY = 16,
	GRIDITEM_STATE_ZEN_TOOL_PHONOGRAPH = 17,
	GRIDITEM_STATE_ZEN_TOOL_GOLD_WATERING_CAN = 18,
	// The snail; the turning-left and walking-right states are drawn mirrored.
	GRIDITEM_STATE_STINKY_WALKING_LEFT = 19,
	GRIDITEM_STATE_STINKY_TURNING_LEFT = 20,
	GRIDITEM_STATE_STINKY_WALKING_RIGHT = 21,
	GRIDITEM_STATE_STINKY_TURNING_RIGHT = 22,
	GRIDITEM_STATE_STINKY_SLEEPING = 23,
	GRIDITEM_STATE_STINKY_FALLING_ASLEEP = 24,
	GRIDITEM_STATE_STINKY_WAKING_UP = 25,
	GRIDITEM_STATE_RAKE_ATTRACTING = 26,
	GRIDITEM_STATE_RAKE_WAITING = 27,
	GRIDITEM_STATE_RAKE_TRIGGERED = 28,
	GRIDITEM_STATE_BRAIN_SQUISHED = 29,
};

struct MotionTrailFrame
{
	float posX;
	float posY;
	float animTime;
};

class GridItem
{
public:
	static constexpr int NUM_MOTION_TRAIL_FRAMES = 12;

	VoveApp* app;
	Board* board;
	GridItemType gridItemType = GRIDITEM_NONE;
	GridItemState gridItemState = GRIDITEM_STATE_NORMAL;
	int32_t gridX = 0;
	int32_t gridY = 0;
	// Rise of a gravestone, time left of a crater, countdown of the rake or an eaten brain.
	int32_t gridItemCounter = 0;
	int32_t renderOrder = 0;
	bool dead = false;
	float posX = 0.0f;
	float posY = 0.0f;
	float goalX = 0.0f;
	float goalY = 0.0f;
	ReanimationID gridItemReanimId = 0;
	ParticleSystemID gridItemParticleId = 0;
	RiriraType ririraType = RIRIRA_NONE;
	SeedType seedType = SEED_NONE;
	// Content of a vase: 0 none, 1 plant, 2 zombie, 3 sun.
	int32_t scaryPotType = 0;
	bool highlighted = false;
	int32_t transparentCounter = 0;
	int32_t sunCount = 0;
	MotionTrailFrame motionTrailFrames[NUM_MOTION_TRAIL_FRAMES] = {};
	int32_t motionTrailCount = 0;

	GridItem();
	// One tick: the item's animation and particles, then its kind's own step.
	void Update();
	// The item's picture by kind, then its animation and particle system.
	void DrawGridItem(Vorla::Graphics* g);
	// The snail's wish for chocolate, over everything else.
	void DrawGridItemOverlay(Vorla::Graphics* g);
	void GridItemDie();
	// The dirt of a gravestone rising out of its cell, with its sound.
	void AddGraveStoneParticles();
	void OpenPortal();
	void ClosePortal();
	bool IsOpenPortal();
	// The first hurtable zombie of the rake's row overlapping its box; null when none.
	Ririra* RakeFindRirira();

	void DrawGraveStone(Vorla::Graphics* g);
	void DrawCrater(Vorla::Graphics* g);
	void DrawLadder(Vorla::Graphics* g);
	void DrawScaryPot(Vorla::Graphics* g);
	void DrawStinky(Vorla::Graphics* g);
	void DrawIRiriraBrain(Vorla::Graphics* g);
	void UpdatePortal();
	void UpdateScaryPot();
	void UpdateBrain();
	void UpdateRake();
};
