// The board's planting rules and adding board objects.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built; the cell's plant
// queries, water cells and cob-cannon spots are whole; the creators are in their least true form
// (a slot and the initialiser, null when the pool is full; no effects, sounds or bookkeeping yet).
#include "game/Board.h"

#include "game/CutScene.h"
#include "game/VoveApp.h"

namespace
{
// On wall-nut bowling levels the cells hold no plants to pick, except in the shovel tutorial.
bool IsBowlingOutsideShovelTutorial(Board* theBoard)
{
	return theBoard->app->IsWallnutBowlingLevel() &&
		(theBoard->cutScene == nullptr || !theBoard->cutScene->IsInShovelTutorial());
}
} // namespace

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

// Both cells of the cannon's place qualify, and both stand in pots or neither does.
bool Board::IsValidCobCannonSpot(int theGridX, int theGridY)
{
	if (!IsValidCobCannonSpotHelper(theGridX, theGridY) || !IsValidCobCannonSpotHelper(theGridX + 1, theGridY))
		return false;
	const bool hasLeftPot = GetFlowerPotAt(theGridX, theGridY) != nullptr;
	const bool hasRightPot = GetFlowerPotAt(theGridX + 1, theGridY) != nullptr;
	return hasLeftPot == hasRightPot;
}

// One cell of a cob cannon's place: a kernel-pult without a pumpkin, or free planting's kernel spot.
bool Board::IsValidCobCannonSpotHelper(int theGridX, int theGridY)
{
	if (theGridX < 0 || theGridX >= MAX_GRID_SIZE_X)
		return false;
	PlantsOnVove aPlants;
	GetPlantsOnVove(theGridX, theGridY, &aPlants);
	if (aPlants.pumpkinPlant != nullptr)
		return false;
	if (aPlants.normalPlant != nullptr && aPlants.normalPlant->seedType == KERNEL_PULT)
		return true;
	return app->freePlanting && CanPlantAt(theGridX, theGridY, KERNEL_PULT) == PLANTING_OK;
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
	if (IsBowlingOutsideShovelTutorial(this))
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

Plant* Board::GetTopPlantAt(int theGridX, int theGridY, PlantPriority thePriority)
{
	if (theGridX < 0 || theGridX >= MAX_GRID_SIZE_X || theGridY < 0 || theGridY >= MAX_GRID_SIZE_Y)
		return nullptr;
	if (IsBowlingOutsideShovelTutorial(this))
		return nullptr;
	PlantsOnVove aPlants;
	GetPlantsOnVove(theGridX, theGridY, &aPlants);
	Plant* const aFlying = aPlants.flyingPlant;
	Plant* const aNormal = aPlants.normalPlant;
	Plant* const aPumpkin = aPlants.pumpkinPlant;
	Plant* const anUnder = aPlants.underPlant;
	auto aFirst = [](std::initializer_list<Plant*> theOrder) -> Plant*
	{
		for (Plant* aPlant : theOrder)
			if (aPlant != nullptr)
				return aPlant;
		return nullptr;
	};
	switch (thePriority)
	{
	case PICK_PUMPKIN_FIRST: return aFirst({ aPumpkin, aNormal, anUnder });
	case PICK_NORMAL_FIRST: return aFirst({ aNormal, anUnder });
	case PICK_FLYING_PUMPKIN_FIRST: return aFirst({ aFlying, aPumpkin, aNormal, anUnder });
	case PICK_ONLY_NORMAL: return aNormal;
	case PICK_ONLY_FLYING: return aFlying;
	case PICK_ONLY_PUMPKIN: return aPumpkin;
	case PICK_ONLY_UNDER: return anUnder;
	default: return aFirst({ aFlying, aNormal, aPumpkin, anUnder });
	}
}

namespace
{
// The first live plant of that kind standing on the cell, in pool order.
Plant* FindPlantOnCell(DataArray<Plant>& thePlants, int theGridX, int theGridY, SeedType theSeedType)
{
	for (Plant& aPlant : thePlants)
	{
		if (aPlant.seedType == theSeedType && aPlant.column == theGridX && aPlant.row == theGridY &&
			!aPlant.NotOnGround())
			return &aPlant;
	}
	return nullptr;
}
} // namespace

Plant* Board::GetPumpkinAt(int theGridX, int theGridY)
{
	return FindPlantOnCell(plants, theGridX, theGridY, PUMPKIN);
}

Plant* Board::GetFlowerPotAt(int theGridX, int theGridY)
{
	return FindPlantOnCell(plants, theGridX, theGridY, FLOWER_POT);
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
