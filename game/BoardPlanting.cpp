// The board's planting rules and adding board objects.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built; the creators and
// the cell's plant query are in their least true form (a slot and the initialiser, null when
// the pool is full; no effects, sounds or bookkeeping yet).
#include "game/Board.h"

#include "game/VoveApp.h"

PlantingRefusal Board::CanPlantAt(int, int, SeedType)
{
	return PLANTING_OK;
}

bool Board::IsIceAt(int, int)
{
	return false;
}

bool Board::IsPoolSquare(int theGridX, int theGridY)
{
	if (theGridX < 0 || theGridX >= MAX_GRID_SIZE_X || theGridY < 0 || theGridY >= MAX_GRID_SIZE_Y)
		return false;
	return gridSquareType[theGridX][theGridY] == CELL_WATER;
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

void Board::GetPlantsOnVove(int theGridX, int theGridY, PlantsOnVove* thePlantOnVove)
{
	*thePlantOnVove = PlantsOnVove {};
	if (theGridX < 0 || theGridX >= MAX_GRID_SIZE_X || theGridY < 0 || theGridY >= MAX_GRID_SIZE_Y)
		return;
	for (Plant& aPlant : plants)
	{
		SeedType aKind = aPlant.seedType == IMITATER ? aPlant.imitaterType : aPlant.seedType;
		bool isInCell = aPlant.row == theGridY &&
			(aPlant.column == theGridX || (aPlant.seedType == COB_CANNON && aPlant.column + 1 == theGridX));
		if (!isInCell || aPlant.NotOnGround())
			continue;
		if (aKind == SEED_NONE)
			thePlantOnVove->normalPlant = &aPlant;
		else if (Plant::IsFlying(aKind))
			thePlantOnVove->flyingPlant = &aPlant;
		else if (aKind == FLOWER_POT || (aKind == LILY_PAD && app->gameMode != GAME_MODE_ZEN_GARDEN))
			thePlantOnVove->underPlant = &aPlant;
		else if (aKind == PUMPKIN)
			thePlantOnVove->pumpkinPlant = &aPlant;
		else
			thePlantOnVove->normalPlant = &aPlant;
	}
}

// NOTE: the wall-nut bowling rule (no plant outside the shovel lesson) is still missing.
Plant* Board::GetTopPlantAt(int theGridX, int theGridY, PlantPriority thePriority)
{
	PlantsOnVove aCell;
	GetPlantsOnVove(theGridX, theGridY, &aCell);
	auto first = [](std::initializer_list<Plant*> thePlants) -> Plant* {
		for (Plant* aPlant : thePlants)
		{
			if (aPlant != nullptr)
				return aPlant;
		}
		return nullptr;
	};
	switch (thePriority)
	{
	case PICK_PUMPKIN_FIRST: return first({ aCell.pumpkinPlant, aCell.normalPlant, aCell.underPlant });
	case PICK_NORMAL_FIRST: return first({ aCell.normalPlant, aCell.underPlant });
	case PICK_FLYING_PUMPKIN_FIRST:
		return first({ aCell.flyingPlant, aCell.pumpkinPlant, aCell.normalPlant, aCell.underPlant });
	case PICK_FOR_PLANT_UPDATE:
	case PICK_FOR_PROJECTILE:
	case PICK_ANY: return first({ aCell.flyingPlant, aCell.normalPlant, aCell.pumpkinPlant, aCell.underPlant });
	case PICK_ONLY_NORMAL: return aCell.normalPlant;
	case PICK_ONLY_FLYING: return aCell.flyingPlant;
	case PICK_ONLY_PUMPKIN: return aCell.pumpkinPlant;
	case PICK_ONLY_UNDER: return aCell.underPlant;
	}
	return nullptr;
}

Plant* Board::GetPumpkinAt(int, int)
{
	return nullptr;
}

Plant* Board::GetFlowerPotAt(int theGridX, int theGridY)
{
	Plant* anUnder = GetTopPlantAt(theGridX, theGridY, PICK_ONLY_UNDER);
	return anUnder != nullptr && anUnder->seedType == FLOWER_POT ? anUnder : nullptr;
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

Plant* Board::NewPlant(int theGridX, int theGridY, SeedType theSeedType, SeedType theImitaterType)
{
	Plant* aPlant = plants.DataArrayAlloc();
	if (aPlant == nullptr)
		return nullptr;
	aPlant->onBoard = true;
	aPlant->PlantInitialize(theGridX, theGridY, theSeedType, theImitaterType);
	return aPlant;
}

// NOTE: least form: as NewPlant; the planting effects and bookkeeping are still missing.
Plant* Board::AddPlant(int theGridX, int theGridY, SeedType theSeedType, SeedType theImitaterType)
{
	return NewPlant(theGridX, theGridY, theSeedType, theImitaterType);
}

void Board::DoPlantingEffects(int, int, Plant*)
{
}

// NOTE: least form; the first-sun advice of level 1 is still missing.
Coin* Board::AddCoin(int theX, int theY, CoinType theCoinType, CoinMotion theCoinMotion)
{
	Coin* aCoin = coins.DataArrayAlloc();
	if (aCoin == nullptr)
		return nullptr;
	aCoin->CoinInitialize(theX, theY, theCoinType, theCoinMotion);
	return aCoin;
}

Projectile* Board::AddProjectile(int theX, int theY, int theRenderOrder, int theRow, ProjectileType theProjectileType)
{
	Projectile* aProjectile = projectiles.DataArrayAlloc();
	if (aProjectile == nullptr)
		return nullptr;
	aProjectile->ProjectileInitialize(theX, theY, theRenderOrder, theRow, theProjectileType);
	return aProjectile;
}
