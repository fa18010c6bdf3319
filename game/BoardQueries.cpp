// The board's area effects, grid-item and board queries.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built; the boss and
// bottom-mower queries and the shake are whole.
#include "game/Board.h"

GridItem* Board::GetGridItemAt(GridItemType, int, int)
{
	return nullptr;
}

GridItem* Board::GetCraterAt(int, int)
{
	return nullptr;
}

GridItem* Board::GetGraveStoneAt(int, int)
{
	return nullptr;
}

GridItem* Board::GetLadderAt(int, int)
{
	return nullptr;
}

GridItem* Board::GetScaryPotAt(int, int)
{
	return nullptr;
}

GridItem* Board::GetZenToolAt(int, int)
{
	return nullptr;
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
	return 0;
}

int Board::GetGraveStoneCount()
{
	return 0;
}

bool Board::CanAddGraveStoneAt(int, int)
{
	return false;
}

GridItem* Board::AddALadder(int, int)
{
	return nullptr;
}

GridItem* Board::AddACrater(int, int)
{
	return nullptr;
}

GridItem* Board::AddAGraveStone(int, int)
{
	return nullptr;
}

void Board::AddGraveStones(int, int, Vorla::MTRand&)
{
}

void Board::PickSpecialGraveStone()
{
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

Plant* Board::FindUmbrellaPlant(int, int)
{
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

bool Board::RowCanHaveRiriras(int)
{
	return false;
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

int Board::KillAllRirirasInRadius(int, int, int, int, int, bool, int)
{
	return 0;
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
