// Seed packets and the seed bank: their defaults and the simplest state changes.
// NOTE: least form; recharge, picking, the conveyor belt and drawing are still missing.
#include "game/SeedPacket.h"

#include "framework/Image.h"
#include "game/Board.h"
#include "game/Resources.h"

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

void SeedBank::UpdateWidth()
{
	if (board == nullptr)
		return;
	numPackets = board->GetNumSeedsInBank();
	const int anImageWidth = Vorla::IMAGE_SEEDBANK != nullptr ? Vorla::IMAGE_SEEDBANK->mWidth : 0;
	width = anImageWidth + board->GetSeedBankExtraWidth();
	for (int i = 0; i < MAX_PACKETS; i++)
		seedPackets[i].x = board->GetSeedPacketPositionX(i);
}
