// The board's small questions and area effects: grid items of a cell and their placement, the
// zombies, plants and mowers searched by kind or place, the tool buttons and seed prices, and the
// blasts, the row fire and the shaking of the vove. Searches walk a pool's live objects in slot
// order and answer with the first match.
#include "game/Board.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "framework/Image.h"
#include "framework/MTRand.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// A new grid item of that kind on the cell.
GridItem* NewGridItem(Board* theBoard, GridItemType theType, int theGridX, int theGridY, int theRenderOrder)
{
	// Neither the range of the cell nor what it already holds is checked, so callers that need a
	// free cell must ask first. The counter and state are not set here.
	GridItem* anItem = theBoard->gridItems.DataArrayAlloc();
	if (anItem == nullptr)
		return nullptr;
	anItem->app = theBoard->app;
	anItem->board = theBoard;
	anItem->gridItemType = theType;
	anItem->gridX = theGridX;
	anItem->gridY = theGridY;
	anItem->renderOrder = theRenderOrder;
	return anItem;
}

// Without player info nothing counts as owned. The item number is used directly as an index into
// the purchases.
bool OwnsStoreItem(VoveApp* theApp, int theStoreItem)
{
	return theApp->playerInfo != nullptr && theApp->playerInfo->purchases[theStoreItem] != 0;
}
} // namespace

// The per-cell finders below all go through this search. Dead items can still be in the pool, so
// they are skipped to keep a removed item from blocking its cell.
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

// Searches the whole board and not one cell, so with several rakes the first in the pool is
// returned.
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
	// Only grass and high ground take a stone, which leaves out water, dirt and cells without a
	// kind. Plants and scary pots are not looked at, so a caller that cares must check them
	// itself.
	const VoveCellKind aKind = gridSquareType[theGridX][theGridY];
	if (aKind != CELL_GRASS && aKind != CELL_HIGH_GROUND)
		return false;
	return GetGraveStoneAt(theGridX, theGridY) == nullptr && GetCraterAt(theGridX, theGridY) == nullptr &&
		GetLadderAt(theGridX, theGridY) == nullptr;
}

GridItem* Board::AddALadder(int theGridX, int theGridY)
{
	// Each row adds 10000 to the render order, which keeps the rows apart. In row 2 a crater gets
	// 220001, a gravestone 321003 and a ladder 322800, so within one row the ladder sorts after
	// the stone and the stone after the crater.
	return NewGridItem(this, GRIDITEM_LADDER, theGridX, theGridY, theGridY * 10000 + 302800);
}

GridItem* Board::AddACrater(int theGridX, int theGridY)
{
	return NewGridItem(this, GRIDITEM_CRATER, theGridX, theGridY, theGridY * 10000 + 200001);
}

GridItem* Board::AddAGraveStone(int theGridX, int theGridY)
{
	GridItem* aStone = NewGridItem(this, GRIDITEM_GRAVESTONE, theGridX, theGridY, theGridY * 10000 + 301003);
	if (aStone == nullptr)
		return nullptr;
	// A random start from 0 down to -49 staggers the stones: UpdateGridItems counts up to 100, so
	// they are ready after 100 to 149 enabled updates instead of all together.
	aStone->gridItemCounter = -Vorla::Rand(50);
	return aStone;
}

// Places up to the asked number of stones in random free rows of one column. Rows come from the
// level's own generator, and rejected draws use it up too, so changing the loop changes the
// layouts that a seed gives.
void Board::AddGraveStones(int theGridX, int theCount, Vorla::MTRand& theLevelRNG)
{
	int aFree = 0;
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		if (CanAddGraveStoneAt(theGridX, aRow))
			aFree++;
	}
	// The loop below redraws until it hits a free row, so it ends only if enough rows are free.
	// Asking for 3 with 2 free rows places 2.
	int aLeft = std::min(theCount, aFree);
	while (aLeft > 0)
	{
		const int aRow = static_cast<int>(theLevelRNG.Next(static_cast<uint32_t>(MAX_GRID_SIZE_Y)));
		if (!CanAddGraveStoneAt(theGridX, aRow))
			continue;
		// A full pool would leave the cell free and the count unchanged, so going on would loop
		// forever.
		if (AddAGraveStone(theGridX, aRow) == nullptr)
			return;
		aLeft--;
	}
}

// NOTE: without any stone nothing is drawn from the generator; a saved level may hold more stones
// than the vove has cells, and only the first 54 are candidates.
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
	// The candidates were gathered first so that one draw gives each of them the same chance.
	aCandidates[Vorla::Rand(aCount)]->gridItemState = GRIDITEM_STATE_GRAVESTONE_SPECIAL;
}

// Gravestones grow ready while enabled; craters close during play; then each item's own update.
void Board::UpdateGridItems()
{
	BoardUpdatePool(gridItems, [this](GridItem& theItem) {
		if (theItem.gridItemType == GRIDITEM_GRAVESTONE)
		{
			if (enableGraveStones && theItem.gridItemCounter < 100)
				theItem.gridItemCounter++;
		}
		else if (theItem.gridItemType == GRIDITEM_CRATER && app->gameScene == APP_SCENE_PLAYING)
		{
			// The count and the test run in the same update, so a crater at 1 closes at once.
			// AddACrater sets no counter, so whoever adds a crater must give it a positive one, or
			// it closes at the next update in play.
			if (theItem.gridItemCounter > 0)
				theItem.gridItemCounter--;
			if (theItem.gridItemCounter == 0)
				theItem.GridItemDie();
		}
		// A crater that has just closed must not run its own update.
		if (!theItem.dead)
			theItem.Update();
	});
}

Reanimation* Board::CreateRakeReanim(float theRakeX, float theRakeY, int theRenderOrder)
{
	Reanimation* aRake = app->AddReanimation(theRakeX + 20.0f, theRakeY, theRenderOrder, ReanimationType::Rake);
	if (aRake == nullptr)
		return nullptr;
	// Rate 0 makes the rake stand still. Once something raises the rate, the animation runs a
	// single time and holds its last frame.
	aRake->animRate = 0.0f;
	aRake->loopType = ReanimLoopType::OnceAndHold;
	aRake->isAttachment = true;
	return aRake;
}

Ririra* Board::GetBossRirira()
{
	// Tests only the dead flag, so a boss that is still dying is returned; callers that mind must
	// ask IsDeadOrDying themselves.
	for (Ririra& aRirira : zombies)
	{
		if (aRirira.ririraType == BOSS && !aRirira.dead)
			return &aRirira;
	}
	return nullptr;
}

int Board::CountRiriraByType(RiriraType theRiriraType)
{
	int aCount = 0;
	for (Ririra& aRirira : zombies)
	{
		if (!aRirira.dead && aRirira.ririraType == theRiriraType)
			aCount++;
	}
	return aCount;
}

bool Board::IsRiriraTypeSpawnedOnly(RiriraType theRiriraType)
{
	return theRiriraType == BACKUP_DANCER || theRiriraType == RIRIRA_BOBSLED_TEAM || theRiriraType == IMP;
}

bool Board::BungeeIsTargetingCell(int theGridX, int theGridY)
{
	for (Ririra& aRirira : zombies)
	{
		// Compares the column the bungee is aiming for, so a cell counts as targeted before
		// anything has happened to its plant. Dying bungees no longer threaten a cell.
		if (aRirira.ririraType == BUNGEE_RIRIRA && !aRirira.IsDeadOrDying() && aRirira.row == theGridY &&
			aRirira.targetCol == theGridX)
			return true;
	}
	return false;
}

Plant* Board::FindUmbrellaPlant(int theGridX, int theGridY)
{
	for (Plant& aPlant : plants)
	{
		// An umbrella leaf covers its own cell and the eight around it: one at column 4, row 2
		// protects columns 3 to 5 in rows 1 to 3.
		if (aPlant.seedType == UMBRELLA_LEAF && !aPlant.NotOnGround() && std::abs(aPlant.column - theGridX) <= 1 &&
			std::abs(aPlant.row - theGridY) <= 1)
			return &aPlant;
	}
	return nullptr;
}

VoveMower* Board::FindVoveMowerInRow(int theRow)
{
	for (VoveMower& aMower : voveMowers)
	{
		if (!aMower.dead && aMower.row == theRow)
			return &aMower;
	}
	return nullptr;
}

// Returns the waiting mower with the highest row number, which is the lowest on screen. Mowers
// already running or crushed are passed over; null means that none is left.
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
	// This mode opens rows 0 to 4 whatever their row kind says.
	if (app->gameMode == GAME_MODE_UNSODDED)
		return theRow <= 4;
	return planeRowKind[theRow] != ROW_NONE;
}

void Board::RemoveParticleByType(ParticleEffect theEffectType)
{
	if (app->effectSystem == nullptr)
		return;
	for (TarvParticleSystem& aParticle : app->effectSystem->particleHolder->particleSystems)
	{
		if (!aParticle.dead && aParticle.effectType == theEffectType)
			aParticle.ParticleSystemDie();
	}
}

void Board::ShakeBoard(int theShakeAmountX, int theShakeAmountY)
{
	// The rest position is saved only when no shake is running. During a shake mX and mY may hold
	// a displaced position, and saving that would leave the board off its place afterwards.
	if (shakeCounter <= 0)
	{
		shakeRestX = shakeWrittenX = mX;
		shakeRestY = shakeWrittenY = mY;
	}
	// A new shake restarts the count and replaces the strength of the one before; the two do not
	// add up.
	shakeCounter = 12;
	shakeAmountX = theShakeAmountX;
	shakeAmountY = theShakeAmountY;
}

// Right of the bank, which widens by its extra width with 7 to 10 packets.
Vorla::TRect<int> Board::GetShovelButtonRect()
{
	Vorla::TRect<int> aRect;
	// Two kinds of level use a fixed x. Without the bank image the rectangle has no width or
	// height.
	aRect.mX = app->IsSlotMachineLevel() || app->IsSquirrelLevel() ? 600 : 456 + GetSeedBankExtraWidth();
	aRect.mY = 0;
	aRect.mWidth = Vorla::IMAGE_SHOVELBANK != nullptr ? Vorla::IMAGE_SHOVELBANK->mWidth : 0;
	aRect.mHeight = Vorla::IMAGE_SHOVELBANK != nullptr ? Vorla::IMAGE_SHOVELBANK->mHeight : 0;
	return aRect;
}

// The tool buttons stand in a row from x 30 (0 in a zen garden that owns every tool), each usable
// button before the asked one taking one button width. Only x is set.
void Board::GetZenButtonRect(GameObjectType theObjectType, Vorla::TRect<int>& theRect)
{
	theRect.mX = 30;
	if (app->gameMode == GAME_MODE_TREE_OF_WISDOM)
		return;
	// These are the store items that CanUseGameObject asks for, apart from those for the
	// next-garden button; a change to one list needs the same change in the other.
	static constexpr int kToolItems[] = { 14, 15, 16, 26, 17, 19 };
	if (app->gameMode == GAME_MODE_ZEN_GARDEN && app->HasFinishedAdventure() &&
		std::all_of(std::begin(kToolItems), std::end(kToolItems), [this](int theItem) { return OwnsStoreItem(app, theItem); }))
		theRect.mX = 0;
	const int aButtonWidth = Vorla::IMAGE_SHOVELBANK != nullptr ? Vorla::IMAGE_SHOVELBANK->mWidth : 0;
	// Relies on the order of the enum, which must match the order of the buttons. With buttons 70
	// wide and only the watering can and fertilizer usable, the bug spray starts at 30 + 2 * 70 =
	// 170.
	for (int aKind = GAME_OBJECT_WATERING_CAN; aKind < theObjectType; aKind++)
	{
		if (CanUseGameObject(static_cast<GameObjectType>(aKind)))
			theRect.mX += aButtonWidth;
	}
}

// Decides which tools a mode offers. GetZenButtonRect leaves no gap for a tool refused here, so a
// change in these answers also moves the buttons after it.
bool Board::CanUseGameObject(GameObjectType theGameObject)
{
	if (app->gameMode == GAME_MODE_TREE_OF_WISDOM)
		return theGameObject == GAME_OBJECT_TREE_FOOD || theGameObject == GAME_OBJECT_NEXT_GARDEN;
	if (app->gameMode != GAME_MODE_ZEN_GARDEN)
		return false;
	switch (theGameObject)
	{
	case GAME_OBJECT_WATERING_CAN: return true;
	case GAME_OBJECT_FERTILIZER: return OwnsStoreItem(app, 14);
	case GAME_OBJECT_BUG_SPRAY: return OwnsStoreItem(app, 15);
	case GAME_OBJECT_PHONOGRAPH: return OwnsStoreItem(app, 16);
	case GAME_OBJECT_CHOCOLATE: return OwnsStoreItem(app, 26);
	case GAME_OBJECT_GLOVE: return OwnsStoreItem(app, 17);
	case GAME_OBJECT_MONEY_SIGN: return app->HasFinishedAdventure();
	case GAME_OBJECT_WHEELBARROW: return OwnsStoreItem(app, 19);
	// Owning any one of the three items is enough, as each gives another garden to go to.
	case GAME_OBJECT_NEXT_GARDEN: return OwnsStoreItem(app, 18) || OwnsStoreItem(app, 25) || OwnsStoreItem(app, 27);
	default: return false;
	}
}

bool Board::PlantUsesAcceleratedPricing(SeedType theSeedType)
{
	return Plant::IsUpgrade(theSeedType) && VoveApp::IsSurvivalEndless(app->gameMode);
}

int Board::GetCurrentPlantCost(SeedType theSeedType, SeedType theImitaterType)
{
	// In endless survival each live plant of the same upgrade adds 50 to the price: with three on
	// the board the next costs 150 more than the base. The price falls again when one is lost.
	int aCost = Plant::GetCost(theSeedType, theImitaterType);
	if (PlantUsesAcceleratedPricing(theSeedType))
		aCost += CountPlantByType(theSeedType) * 50;
	return aCost;
}

// Tells whether an upgrade seed has a possible base anywhere on the board; whether a certain cell
// will do is for CanPlantAt to say. Seeds without such a need are always allowed.
bool Board::PlantingRequirementsMet(SeedType theSeedType)
{
	switch (theSeedType)
	{
	case GATLING_PEA: return CountPlantByType(REPEATER) > 0;
	case TWIN_SUNFLOWER: return CountPlantByType(SUNFLOWER) > 0;
	case GLOOM_SHROOM: return CountPlantByType(FUME_SHROOM) > 0;
	// A lily that already carries a normal plant is no use to a cattail, so only free ones count.
	case CATTAIL: return CountEmptyPotsOrLilies(LILY_PAD) > 0;
	case WINTER_MELON: return CountPlantByType(MELON_PULT) > 0;
	case GOLD_MAGNET: return CountPlantByType(MAGNET_SHROOM) > 0;
	case SPIKEROCK: return CountPlantByType(SPIKEWEED) > 0;
	case COB_CANNON: return HasValidCobCannonSpot();
	default: return true;
	}
}

uint32_t Board::SeedNotRecommendedForLevel(SeedType theSeedType)
{
	const bool isDay = background == BACKGROUND_DAY || background == BACKGROUND_POOL || background == BACKGROUND_ROOF ||
		background == BACKGROUND_ZEN_GARDEN || background == BACKGROUND_TREE_OF_WISDOM;
	const bool isNight = background == BACKGROUND_NIGHT || background == BACKGROUND_FOG ||
		background == BACKGROUND_NIGHT_ROOF || background == BACKGROUND_MUSHROOM_GARDEN ||
		background == BACKGROUND_AQUARIUM;
	const bool isRoof = background == BACKGROUND_ROOF || background == BACKGROUND_NIGHT_ROOF;
	// Each reason has its own bit and they add up, with 0 meaning no objection. A seed both
	// nocturnal and aquatic gets 1 + 2 = 3 on the day background, and a flower pot off the roof
	// gets 16.
	uint32_t aBits = 0;
	if (Plant::IsNocturnal(theSeedType) && isDay)
		aBits |= 1;
	if (Plant::IsAquatic(theSeedType) && background != BACKGROUND_POOL && background != BACKGROUND_FOG)
		aBits |= 2;
	if (theSeedType == GRAVE_BUSTER && !StageHasGraveStones())
		aBits |= 4;
	if (theSeedType == PLANTERN && !StageHasFog())
		aBits |= 8;
	if (theSeedType == FLOWER_POT && !isRoof)
		aBits |= 16;
	if ((theSeedType == SPIKEWEED || theSeedType == SPIKEROCK) && isRoof)
		aBits |= 32;
	if (theSeedType == COFFEE_BEAN && isNight)
		aBits |= 128;
	return aBits;
}

// The blast's cell: its column by the vove's columns (the garden's in the zen garden), its row
// from the geometry; neither below 0.
static void BlastCell(Board* theBoard, int theX, int theY, int& theGridX, int& theGridY)
{
	// Columns are 80 wide from x 40: a blast at x 300 is in (300 - 40) / 80 = 3. From 760 on the
	// division would give 9, so the last column is fixed at 8.
	VoveApp* anApp = theBoard->app;
	if (anApp->gameMode == GAME_MODE_ZEN_GARDEN && anApp->zenGarden != nullptr)
		theGridX = std::max(0, anApp->zenGarden->PixelToGridX(theX, theY));
	else if (theX < 40)
		theGridX = 0;
	else if (theX >= 760)
		theGridX = 8;
	else
		theGridX = (theX - 40) / 80;
	// The row is looked up at x 80 or further right, so a blast left of the vove still gets a row
	// from the first column. A negative answer becomes row 0.
	theGridY = std::max(0, theBoard->PixelToGridY(std::max(theX, 80), theY));
}

// Hits the zombies first, then removes ladders near the blast and last tries the boss's ball. The
// result is the number of zombies hit, whether or not they die from it.
int Board::KillAllRirirasInRadius(int theRow, int theX, int theY, int theRadius, int theRowRange, bool theBurn,
	int theDamageRangeFlags)
{
	int aCount = 0;
	for (Ririra& aRirira : zombies)
	{
		if (aRirira.dead || !aRirira.EffectedByDamage(static_cast<unsigned int>(theDamageRangeFlags)))
			continue;
		// The boss is exempt from the row limit, so for it only the overlap with the circle
		// counts.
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

	int aGridX, aGridY;
	BlastCell(this, theX, theY, aGridX, aGridY);
	for (GridItem& anItem : gridItems)
	{
		// Ladders go by cells and not by the radius: the row range is used in both directions
		// around the blast's cell. With a range of 1 that is a block of three by three cells.
		if (!anItem.dead && anItem.gridItemType == GRIDITEM_LADDER && std::abs(anItem.gridX - aGridX) <= theRowRange &&
			std::abs(anItem.gridY - aGridY) <= theRowRange)
			anItem.GridItemDie();
	}

	Ririra* aBoss = GetBossRirira();
	// The ball counts as present only while its animation can still be found.
	if (aBoss != nullptr && app->ReanimationTryToGet(aBoss->bossFireballReanimId) != nullptr)
	{
		const float aDx = aBoss->GetBossFireballPosX() - static_cast<float>(theX);
		const float aDy = aBoss->GetBossFireballPosY() - static_cast<float>(theY);
		const float aReach = static_cast<float>(theRadius + 120);
		// Squared lengths are compared, which saves a square root. With a radius of 100 the reach
		// is 220: a ball 150 away on both axes gives 45000 against 48400 and is hit.
		if (aDx * aDx + aDy * aDy <= aReach * aReach)
			aBoss->BossDestroyIceballInRow();
	}
	return aCount;
}

void Board::KillAllPlantsInRadius(int theX, int theY, int theRadius)
{
	for (Plant& aPlant : plants)
	{
		if (aPlant.dead || !GetCircleRectOverlap(theX, theY, theRadius, aPlant.GetPlantRect()))
			continue;
		aPlant.Die();
		// Plants lost to a blast go into the same count as eaten ones.
		plantsEaten++;
	}
}

// The ground line of a burning row at the flame's x.
static float FwooshGroundY(Board* theBoard, int theRow, int theFlameX)
{
	const StageBackground aBackground = theBoard->background;
	if (aBackground == BACKGROUND_ROOF || aBackground == BACKGROUND_NIGHT_ROOF)
	{
		// Left of x 440 the roof slopes down by a quarter pixel for each pixel. For row 2 without
		// high ground, a flame at x 10 stands at 170 + 70 + 430 * 0.25 = 347.5.
		float aY = static_cast<float>(theRow * 85 + (theBoard->gridSquareType[8][theRow] == CELL_HIGH_GROUND ? 40 : 70));
		if (theFlameX < 440)
			aY += static_cast<float>(440 - theFlameX) * 0.25f;
		return aY;
	}
	if (theBoard->app->gameMode == GAME_MODE_ZEN_GARDEN && theBoard->app->zenGarden != nullptr)
		return static_cast<float>(theBoard->app->zenGarden->GridToPixelY(0, theRow));
	// Rows are 85 high on the two pool backgrounds and 100 elsewhere; high ground lifts the line
	// by 30.
	int aY = aBackground == BACKGROUND_POOL || aBackground == BACKGROUND_FOG ? theRow * 85 + 80 : theRow * 100 + 80;
	if (theBoard->gridSquareType[0][theRow] == CELL_HIGH_GROUND)
		aY -= 30;
	return static_cast<float>(aY);
}

// Twelve flames across the row, each with its own rate, size and facing.
void Board::DoFwoosh(int theRow)
{
	for (int i = 0; i < MAX_FWOOSH_PIECES; i++)
	{
		// A row can be set alight again while its old flames still burn. They are ended first,
		// because the new ids overwrite the only record of them.
		if (Reanimation* anOld = app->ReanimationTryToGet(fwooshID[theRow][i]))
			anOld->ReanimationDie();
		fwooshID[theRow][i] = 0;
		// Spreads the flames evenly: the first is at x 10, the sixth at 5 * 750 / 11 + 10 = 350
		// and the twelfth at 760.
		const int aFlameX = i * 750 / 11 + 10;
		const float aY = FwooshGroundY(this, theRow, aFlameX) - 10.0f;
		const float aRate = RandRangeFloat(0.7f, 1.3f);
		float aScaleX = RandRangeFloat(0.9f, 1.1f);
		// A negative width mirrors the flame, so about half of them face the other way.
		if (Vorla::Rand(2) == 0)
			aScaleX = -aScaleX;
		Reanimation* aFlame = app->AddReanimation(static_cast<float>(aFlameX), aY, theRow * 10000 + 307001,
			ReanimationType::fire);
		// The slot was set to 0 above, so a flame that could not be created leaves an empty slot
		// and the rest of the row still burns.
		if (aFlame == nullptr)
			continue;
		aFlame->PlayReanim("anim_flame", ReanimLoopType::LoopFullLastFrame, 0, 0.0f);
		// Scales the rate in force after PlayReanim, so this has to follow that call.
		aFlame->animRate *= aRate;
		aFlame->OverrideScale(aScaleX, 1.0f);
		fwooshID[theRow][i] = app->ReanimationGetID(aFlame);
	}
	// One countdown serves every row, so lighting a second row also prolongs the fire in the
	// first.
	fwooshCountDown = 100;
}

// The flames go out from left to right over the last 50 updates.
void Board::UpdateFwoosh()
{
	if (fwooshCountDown <= 0)
		return;
	fwooshCountDown--;
	// Gives how many flames from the left should be out by now: none at a countdown of 50, 6 at 25
	// and all 12 at 0.
	const int aOut = 12 - TarvAnimateCurve(50, 0, fwooshCountDown, 12, 0, TarvCurves::Linear);
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		for (int i = 0; i < aOut && i < MAX_FWOOSH_PIECES; i++)
		{
			if (Reanimation* aFlame = app->ReanimationTryToGet(fwooshID[aRow][i]))
				aFlame->PlayReanim("anim_done", ReanimLoopType::OnceFullLastFrame, 0, 15.0f);
			// Forgetting the id makes the closing animation start once. Otherwise each later
			// update would find the same flame and restart it.
			fwooshID[aRow][i] = 0;
		}
	}
}
