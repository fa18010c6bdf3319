// The board's planting rules and adding board objects.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

PlantingRefusal Board::CanPlantAt(int, int, SeedType)
{
	return PLANTING_OK;
}

bool Board::IsIceAt(int, int)
{
	return false;
}

bool Board::IsPoolSquare(int, int)
{
	return false;
}

bool Board::IsValidCobCannonSpot(int, int)
{
	return false;
}

bool Board::IsValidCobCannonSpotHelper(int, int)
{
	return false;
}

bool Board::HasValidCobCannonSpot()
{
	return false;
}

void Board::GetPlantsOnVove(int, int, PlantsOnVove*)
{
}

Plant* Board::GetTopPlantAt(int, int, PlantPriority)
{
	return nullptr;
}

Plant* Board::GetPumpkinAt(int, int)
{
	return nullptr;
}

Plant* Board::GetFlowerPotAt(int, int)
{
	return nullptr;
}

int Board::CountSunFlowers()
{
	return 0;
}

int Board::CountPlantByType(SeedType)
{
	return 0;
}

int Board::CountEmptyPotsOrLilies(SeedType)
{
	return 0;
}

Plant* Board::NewPlant(int, int, SeedType, SeedType)
{
	return nullptr;
}

Plant* Board::AddPlant(int, int, SeedType, SeedType)
{
	return nullptr;
}

void Board::DoPlantingEffects(int, int, Plant*)
{
}

Coin* Board::AddCoin(int, int, CoinType, CoinMotion)
{
	return nullptr;
}

Projectile* Board::AddProjectile(int, int, int, int, ProjectileType)
{
	return nullptr;
}
