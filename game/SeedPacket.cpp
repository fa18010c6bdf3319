// Seed packets and the seed bank: their defaults and the simplest state changes.
// NOTE: least form; recharge, picking, the conveyor belt and drawing are still missing.
#include "game/SeedPacket.h"

#include "game/Board.h"

SeedPacket::SeedPacket()
{
	width = 50;
	height = 70;
}

void SeedPacket::Update()
{
}

void SeedPacket::Draw(Vorla::Graphics*)
{
}

bool SeedPacket::MouseHitTest(int, int, HitResult* theHitResult)
{
	theHitResult->object = nullptr;
	theHitResult->objectType = GAME_OBJECT_NONE;
	return false;
}

bool SeedPacket::CanPickUp()
{
	return active && packetType != SEED_NONE;
}

void SeedPacket::Activate()
{
	active = true;
}

void SeedPacket::Deactivate()
{
	active = false;
	refreshing = false;
	refreshCounter = 0;
	refreshTime = 0;
}

void SeedPacket::SetPacketType(SeedType theSeedType, SeedType theImitaterType)
{
	packetType = theSeedType;
	imitaterType = theImitaterType;
}

SeedBank::SeedBank()
{
	for (int i = 0; i < MAX_PACKETS; i++)
		seedPackets[i].index = i;
}

void SeedBank::Draw(Vorla::Graphics*)
{
}

bool SeedBank::MouseHitTest(int, int, HitResult* theHitResult)
{
	theHitResult->object = nullptr;
	theHitResult->objectType = GAME_OBJECT_NONE;
	return false;
}

bool SeedBank::ContainsPoint(int theX, int theY)
{
	return theX >= x && theX < x + width && theY >= y && theY < y + height;
}
