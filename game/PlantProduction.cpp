// Sun producers, the magnet-shroom and gold magnet, and the cob cannon.
// NOTE: neutral bodies; nothing is produced, pulled or launched yet.
#include "game/Plant.h"

void Plant::UpdateProductionPlant()
{
}

void Plant::UpdateSunShroom()
{
}

void Plant::UpdateMagnetShroom()
{
}

void Plant::MagnetShroomAttactItem(Ririra*)
{
}

MagnetItem* Plant::GetFreeMagnetItem()
{
	return nullptr;
}

void Plant::UpdateGoldMagnetShroom()
{
}

Coin* Plant::FindGoldMagnetTarget()
{
	return nullptr;
}

void Plant::GoldMagnetFindTargets()
{
}

bool Plant::IsAGoldMagnetAboutToSuck()
{
	return false;
}

bool Plant::DrawMagnetItemsOnTop()
{
	return false;
}

void Plant::UpdateCobCannon()
{
}

void Plant::MouseDown(int, int, int)
{
}

void Plant::CobCannonFire(int, int)
{
}
