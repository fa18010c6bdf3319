// Seed packets and the seed bank they sit in at the top of the board.
// NOTE: least form. Still missing: recharging, picking, the conveyor belt, the slot machine and
// drawing; the records hold what the board reads.
#pragma once
#include "game/GameObject.h"
#include "game/Plant.h"

#include <cstdint>

struct HitResult;

class SeedPacket : public GameObject
{
public:
	// Ticks of recharging done and needed.
	int32_t refreshCounter = 0;
	int32_t refreshTime = 0;
	// Slot in the bank, -1 none.
	int32_t index = -1;
	// Conveyor distance still to slide, px.
	int32_t offsetX = 0;
	SeedType packetType = SEED_NONE;
	SeedType imitaterType = SEED_NONE;
	int32_t slotMachineCountDown = 0;
	SeedType slotMachiningNextSeed = SEED_NONE;
	float slotMachiningPosition = 0.0f;
	bool active = true;
	bool refreshing = false;
	int32_t timesUsed = 0;

	SeedPacket();
	void Update();
	void Draw(Vorla::Graphics* g);
	bool MouseHitTest(int theX, int theY, HitResult* theHitResult);
	bool CanPickUp();
	void Activate();
	void Deactivate();
	void SetPacketType(SeedType theSeedType, SeedType theImitaterType);
};

class SeedBank : public GameObject
{
public:
	static constexpr int MAX_PACKETS = 10;

	int32_t numPackets = 0;
	SeedPacket seedPackets[MAX_PACKETS];
	// Grey level of the packets outside play; the seed chooser lowers it.
	int32_t cutSceneDarken = 255;
	int32_t conveyorMoveCounter = 0;

	SeedBank();
	void Draw(Vorla::Graphics* g);
	bool MouseHitTest(int theX, int theY, HitResult* theHitResult);
	bool ContainsPoint(int theX, int theY);
	// The packet count from the board, the bank's width and each packet's x.
	void UpdateWidth();
};
