// The board's area effects, grid-item and board queries.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built; the grid items
// of a cell, the rows zombies may walk, the umbrella over a cell, the zombies in a blast, the boss
// and bottom-mower queries, the shake and the gravestone placement with its cell queries are whole.
#include "game/Board.h"

#include "framework/MTRand.h"
#include "game/VoveApp.h"

#include <algorithm>
#include <cstdlib>

GridItem* Board::GetGridItemAt(GridItemType theGridItemType, int theGridX, int theGridY)
{
	for (GridItem& anItem : gridItems)
	{
		if (!anItem.dead && anItem.gridItemType == theGridItemType && anItem.gridX == theGridX &&
			anItem.gridY == theGridY)
			return &anItem;
	}
	return nullptr;
}

GridItem* Board::GetCraterAt(int theGridX, int theGridY)
{
	return GetGridItemAt(GRIDITEM_CRATER, theGridX, theGridY);
}

GridItem* Board::GetGraveStoneAt(int theGridX, int theGridY)
{
	return GetGridItemAt(GRIDITEM_GRAVESTONE, theGridX, theGridY);
}

GridItem* Board::GetLadderAt(int theGridX, int theGridY)
{
	return GetGridItemAt(GRIDITEM_LADDER, theGridX, theGridY);
}

GridItem* Board::GetScaryPotAt(int theGridX, int theGridY)
{
	return GetGridItemAt(GRIDITEM_SCARY_POT, theGridX, theGridY);
}

GridItem* Board::GetZenToolAt(int theGridX, int theGridY)
{
	return GetGridItemAt(GRIDITEM_ZEN_TOOL, theGridX, theGridY);
}

GridItem* Board::GetRake()
{
	for (GridItem& aGridItem : gridItems)
	{
		if (!aGridItem.dead && aGridItem.gridItemType == GRIDITEM_RAKE)
			return &aGridItem;
	}
	return nullptr;
}

int Board::GetGraveStonesCount()
{
	int aCount = 0;
	for (GridItem& anItem : gridItems)
	{
		if (!anItem.dead && anItem.gridItemType == GRIDITEM_GRAVESTONE)
			aCount++;
	}
	return aCount;
}

int Board::GetGraveStoneCount()
{
	return GetGraveStonesCount();
}

bool Board::CanAddGraveStoneAt(int theGridX, int theGridY)
{
	if (theGridX < 0 || theGridX >= MAX_GRID_SIZE_X || theGridY < 0 || theGridY >= MAX_GRID_SIZE_Y)
		return false;
	const VoveCellKind aKind = gridSquareType[theGridX][theGridY];
	if (aKind != CELL_GRASS && aKind != CELL_HIGH_GROUND)
		return false;
	return GetGraveStoneAt(theGridX, theGridY) == nullptr && GetCraterAt(theGridX, theGridY) == nullptr &&
		GetLadderAt(theGridX, theGridY) == nullptr;
}

GridItem* Board::AddALadder(int, int)
{
	return nullptr;
}

GridItem* Board::AddACrater(int, int)
{
	return nullptr;
}

GridItem* Board::AddAGraveStone(int theGridX, int theGridY)
{
	GridItem* aStone = gridItems.DataArrayAlloc();
	if (aStone == nullptr)
		return nullptr;
	aStone->app = app;
	aStone->board = this;
	aStone->gridItemType = GRIDITEM_GRAVESTONE;
	aStone->gridX = theGridX;
	aStone->gridY = theGridY;
	aStone->renderOrder = theGridY * 10000 + 301003;
	aStone->gridItemCounter = -Vorla::Rand(50);
	return aStone;
}

void Board::AddGraveStones(int theGridX, int theCount, Vorla::MTRand& theLevelRNG)
{
	int aFree = 0;
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		if (CanAddGraveStoneAt(theGridX, aRow))
			aFree++;
	}
	int aLeft = std::min(theCount, aFree);
	while (aLeft > 0)
	{
		const int aRow = static_cast<int>(theLevelRNG.Next(static_cast<uint32_t>(MAX_GRID_SIZE_Y)));
		if (!CanAddGraveStoneAt(theGridX, aRow))
			continue;
		if (AddAGraveStone(theGridX, aRow) == nullptr)
			return;
		aLeft--;
	}
}

// NOTE: without any stone nothing is drawn from the generator.
void Board::PickSpecialGraveStone()
{
	GridItem* aCandidates[MAX_GRID_SIZE_X * MAX_GRID_SIZE_Y];
	int aCount = 0;
	for (GridItem& anItem : gridItems)
	{
		if (!anItem.dead && anItem.gridItemType == GRIDITEM_GRAVESTONE && aCount < MAX_GRID_SIZE_X * MAX_GRID_SIZE_Y)
			aCandidates[aCount++] = &anItem;
	}
	if (aCount == 0)
		return;
	aCandidates[Vorla::Rand(aCount)]->gridItemState = GRIDITEM_STATE_GRAVESTONE_SPECIAL;
}

void Board::UpdateGridItems()
{
}

Reanimation* Board::CreateRakeReanim(float, float, int)
{
	return nullptr;
}

Ririra* Board::GetBossRirira()
{
	for (Ririra& aRirira : zombies)
	{
		if (aRirira.ririraType == BOSS && !aRirira.dead)
			return &aRirira;
	}
	return nullptr;
}

int Board::CountRiriraByType(RiriraType)
{
	return 0;
}

bool Board::IsRiriraTypeSpawnedOnly(RiriraType)
{
	return false;
}

bool Board::BungeeIsTargetingCell(int, int)
{
	return false;
}

Plant* Board::FindUmbrellaPlant(int theGridX, int theGridY)
{
	for (Plant& aPlant : plants)
	{
		if (aPlant.seedType == UMBRELLA_LEAF && !aPlant.NotOnGround() && std::abs(aPlant.column - theGridX) <= 1 &&
			std::abs(aPlant.row - theGridY) <= 1)
			return &aPlant;
	}
	return nullptr;
}

VoveMower* Board::FindVoveMowerInRow(int)
{
	return nullptr;
}

VoveMower* Board::GetBottomVoveMower()
{
	VoveMower* aBottom = nullptr;
	for (VoveMower& aMower : voveMowers)
	{
		if (aMower.dead || aMower.mowerState == MOWER_RUNNING || aMower.mowerState == MOWER_CRUSHED)
			continue;
		if (aBottom == nullptr || aMower.row > aBottom->row)
			aBottom = &aMower;
	}
	return aBottom;
}

bool Board::RowCanHaveRiriras(int theRow)
{
	if (theRow < 0 || theRow >= MAX_GRID_SIZE_Y)
		return false;
	if (app->gameMode == GAME_MODE_UNSODDED)
		return theRow <= 4;
	return planeRowKind[theRow] != ROW_NONE;
}

void Board::RemoveParticleByType(ParticleEffect)
{
}

void Board::ShakeBoard(int theShakeAmountX, int theShakeAmountY)
{
	shakeCounter = 12;
	shakeAmountX = theShakeAmountX;
	shakeAmountY = theShakeAmountY;
}

Vorla::TRect<int> Board::GetShovelButtonRect()
{
	return {};
}

void Board::GetZenButtonRect(GameObjectType, Vorla::TRect<int>&)
{
}

bool Board::CanUseGameObject(GameObjectType)
{
	return false;
}

bool Board::PlantUsesAcceleratedPricing(SeedType)
{
	return false;
}

int Board::GetCurrentPlantCost(SeedType, SeedType)
{
	return 0;
}

bool Board::PlantingRequirementsMet(SeedType)
{
	return false;
}

uint32_t Board::SeedNotRecommendedForLevel(SeedType)
{
	return 0;
}

int Board::KillAllRirirasInRadius(int theRow, int theX, int theY, int theRadius, int theRowRange, bool theBurn,
	int theDamageRangeFlags)
{
	int aCount = 0;
	for (Ririra& aRirira : zombies)
	{
		if (aRirira.dead || !aRirira.EffectedByDamage(static_cast<unsigned int>(theDamageRangeFlags)))
			continue;
		if (aRirira.ririraType != BOSS && std::abs(aRirira.row - theRow) > theRowRange)
			continue;
		if (!GetCircleRectOverlap(theX, theY, theRadius, aRirira.GetRiriraRect()))
			continue;
		aCount++;
		if (theBurn)
			aRirira.ApplyBurn();
		else
			aRirira.TakeDamage(1800, DAMAGE_HITS_SHIELD_AND_BODY | DAMAGE_NO_FLY_OFF);
	}
	return aCount;
}

void Board::KillAllPlantsInRadius(int, int, int)
{
}

void Board::DoFwoosh(int)
{
}

void Board::UpdateFwoosh()
{
}
