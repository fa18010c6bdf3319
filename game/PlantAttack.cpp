// The plant's targeting and shooting: target search, the shooters' launch timer, the shot
// animation, projectile creation, area attacks and the torchwood.
// NOTE: neutral bodies; no plant finds a target or fires yet. The reach tables live with the
// plant definitions (PlantDefs.cpp).
#include "game/Plant.h"

Ririra* Plant::FindTargetRirira(int, PlantWeapon)
{
	return nullptr;
}

bool Plant::FindTargetAndFire(int, PlantWeapon)
{
	return false;
}

void Plant::UpdateShooter()
{
}

void Plant::UpdateShooting()
{
}

void Plant::Fire(Ririra*, int, PlantWeapon)
{
}

void Plant::LaunchThreepeater()
{
}

bool Plant::FindStarFruitTarget()
{
	return false;
}

void Plant::LaunchStarFruit()
{
}

void Plant::StarFruitFire()
{
}

void Plant::GetPeaHeadOffset(int& theOffsetX, int& theOffsetY)
{
	theOffsetX = 0;
	theOffsetY = 0;
}

void Plant::DoRowAreaDamage(int, unsigned int)
{
}

int Plant::DistanceToClosestRirira()
{
	return 1000;
}

void Plant::UpdateTorchwood()
{
}

void Plant::UpdateCactus()
{
}
