// Seed packets and the seed bank they sit in at the top of the board: recharging after use, the
// flash when a packet becomes usable, picking a packet up into the cursor, the conveyor belt on
// which packets slide in and are used up, the slot-machine reels, and the drawing of a packet
// anywhere (bank, seed chooser, store, almanac, vases and packet coins).
#pragma once
#include "game/GameObject.h"
#include "game/Plant.h"

#include <cstdint>

struct HitResult;
enum GameMode : int32_t;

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
	// Ticks the slot-machine reel still spins; 0 when still.
	int32_t slotMachineCountDown = 0;
	// The face the reel turns to.
	SeedType slotMachiningNextSeed = SEED_NONE;
	// How far the next face has rolled in, 0..1.
	float slotMachiningPosition = 0.0f;
	bool active = true;
	bool refreshing = false;
	int32_t timesUsed = 0;

	SeedPacket();
	void Update();
	// Draws in the bank's frame.
	void Draw(Vorla::Graphics* g);
	void MouseDown(int theX, int theY, int theClickCount);
	// x and y relative to the bank.
	bool MouseHitTest(int theX, int theY, HitResult* theHitResult);
	bool CanPickUp();
	// The flash over a packet that can be picked up now, and the tutorial steps it advances.
	void FlashIfReady();
	void Activate();
	// Inactive, not recharging, counters 0.
	void Deactivate();
	// False also stops the recharge.
	void SetActivate(bool theActivate);
	// The packet's plant was placed.
	void WasPlanted();
	// The types, ready at once or starting with the level's first recharge.
	void SetPacketType(SeedType theSeedType, SeedType theImitaterType);
	void SlotMachineStart();
	void PickNextSlotMachineSeed();

private:
	void UpdateSlotMachine();
	bool RefusePick();
	// The first recharge of a packet set at the start of a level; 0 none.
	int FirstRefreshTime() const;
	int PacketGreyLevel(float& theRechargeFraction);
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
	// Puts the seed into the first empty slot; nothing when every slot is full.
	void AddSeed(SeedType theSeedType, bool thePlaceAtOnce);
	// Closes the gap of a used conveyor packet: the later packets move down one slot.
	void RemoveSeed(int theIndex);
	int GetNumSeedsOnConveyorBelt();
	int CountOfTypeOnConveyorBelt(SeedType theSeedType);
	void UpdateConveyorBelt();
	// The packet count from the board, the bank's width and each packet's x.
	void UpdateWidth();
	// Every recharging packet is ready at once.
	void RefreshAllPackets();

private:
	void DrawBackground(Vorla::Graphics* g);
	void DrawSunCount(Vorla::Graphics* g);
};

// Where a packet's plant icon goes and how large: the shift inside the packet and the scale.
struct SeedPacketIcon
{
	bool hasIcon;
	float dx;
	float dy;
	float scale;
};

// The icon placement of a seed (the imitated type for imitater packets) in that game mode
// (game/SeedPacketIcons.cpp).
SeedPacketIcon GetSeedPacketIcon(SeedType theIconSeed, GameMode theGameMode);
// The cel of the pre-drawn packet plants, -1 for plants drawn from their picture.
int GetPacketPlantCel(SeedType theIconSeed);
// The cel column of a packet's background.
int GetSeedPacketBackgroundColumn(SeedType theSeedType, SeedType theImitaterType);

// A packet anywhere: background, icon, the recharge shade of fraction f and the cost.
void DrawSeedPacket(Vorla::Graphics* g, float theX, float theY, SeedType theSeedType, SeedType theImitaterType,
	float thePercentDark, int theGrayness, bool theDrawCost, bool theUseCurrentCost);
// The plant icon of a packet.
void SeedPacketDrawSeed(Vorla::Graphics* g, float theX, float theY, SeedType theSeedType, SeedType theImitaterType,
	float theOffsetX, float theOffsetY, float theScale);
