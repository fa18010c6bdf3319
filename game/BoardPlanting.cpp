// The board's planting rules and adding board objects: whether a seed may go into a cell, the
// plants that already share a cell, and the creation of plants, coins and projectiles in their
// pools. A full pool creates nothing: the creators return null and do nothing else.
#include "game/Board.h"

#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

#include <algorithm>

// True on a wall-nut bowling level except while a cut scene is in its shovel tutorial; with no cut
// scene object the level alone decides. While it is true, GetPlantsOnVove and GetTopPlantAt report
// every cell as empty.
bool Board::IsBowlingOutsideShovelTutorial()
{
	return app->IsWallnutBowlingLevel() && (cutScene == nullptr || !cutScene->IsInShovelTutorial());
}

namespace
{

// A plant marked this way still fills its cell, but the rules below stop treating it as a usable
// lily, pot, upgrade base, repairable nut or sleeper.
bool BungeeTargets(const Plant* thePlant)
{
	return thePlant->bungeeState == PLANT_BUNGEE_TARGETED;
}

bool IsRoofBackground(StageBackground theBackground)
{
	return theBackground == BACKGROUND_ROOF || theBackground == BACKGROUND_NIGHT_ROOF;
}

// A damaged nut or pumpkin may be planted over again once the repair item is bought.
bool CanRepair(VoveApp* theApp, const Plant* thePlant)
{
	// Missing player info counts as not having bought the item. The limit uses whole numbers: with
	// a maximum of 4000 it is 8000 / 3 = 2666, so a nut at 2665 can be repaired and one at 2666
	// cannot.
	return theApp->playerInfo != nullptr && theApp->playerInfo->purchases[STORE_ITEM_FIRST_AID_WALL_NUT] != 0 &&
		thePlant->health < thePlant->maxHealth * 2 / 3 && !BungeeTargets(thePlant);
}
} // namespace

// The rules of a cell that holds neither a gravestone nor a crater, for every seed but the pumpkin.
static PlantingRefusal CanPlantOnCellAt(Board& theBoard, int theGridX, int theGridY, SeedType theSeedType, const PlantsOnVove& thePlants)
{
	Plant* const anUnder = thePlants.underPlant;
	Plant* const aNormal = thePlants.normalPlant;
	const bool hasLily = anUnder != nullptr && anUnder->seedType == LILY_PAD && !BungeeTargets(anUnder);
	// Tested before the occupancy rules, so a potato mine gets this specific answer even when the
	// lily already carries another plant.
	if (theSeedType == POTATO_MINE && hasLily)
		return PLANTING_NOT_ON_LILY;
	if (anUnder != nullptr)
	{
		// A cattail replaces the plant below instead of standing on it, so that plant must be
		// upgradable and nothing may stand on top. Each path here returns, so a cattail gets past
		// this block only when the cell has no under plant.
		if (theSeedType == CATTAIL)
		{
			if (aNormal != nullptr)
				return PLANTING_NOT_HERE;
			if (anUnder->IsUpgradableTo(CATTAIL) && !BungeeTargets(anUnder))
				return PLANTING_OK;
			return PLANTING_NEEDS_BASE_PLANT;
		}
		// GetPlantsOnVove sorts an imitater by the kind it copies, so the under slot can hold a
		// plant whose own seed type is still IMITATER. Nothing may be put on it in that state.
		if (anUnder->seedType == IMITATER)
			return PLANTING_NOT_HERE;
	}
	// With a normal plant in the way the order of answers matters: a fitting upgrade wins, an
	// upgrade over the wrong plant asks for its base, a damaged nut may be renewed, and the rest
	// find the cell taken.
	if (aNormal != nullptr)
	{
		if (aNormal->IsUpgradableTo(theSeedType) && !BungeeTargets(aNormal))
			return PLANTING_OK;
		if (Plant::IsUpgrade(theSeedType))
			return PLANTING_NEEDS_BASE_PLANT;
		// The seed must match the nut that stands there: a tall-nut over a damaged wall-nut is no
		// repair and falls through to the refusal.
		const bool isNut = theSeedType == WALL_NUT || theSeedType == TALL_NUT;
		if (isNut && aNormal->seedType == theSeedType && CanRepair(theBoard.app, aNormal))
			return PLANTING_OK;
		return PLANTING_NOT_HERE;
	}
	// No normal plant stands here. An upgrade seed passes only with free planting, and a cob
	// cannon must have a valid pair of cells even then. A cattail that comes this far has no plant
	// below it, so it must at least be on water.
	if ((theBoard.app->freePlanting || !Plant::IsUpgrade(theSeedType)) &&
		(theSeedType != COB_CANNON || theBoard.IsValidCobCannonSpot(theGridX, theGridY)))
		return theSeedType == CATTAIL && !theBoard.IsPoolSquare(theGridX, theGridY) ? PLANTING_NOT_HERE : PLANTING_OK;
	return PLANTING_NEEDS_BASE_PLANT;
}

// A zen garden's cell takes one plant; the aquarium only aquatic ones.
static PlantingRefusal CanPlantInZenGarden(Board& theBoard, SeedType theSeedType, const PlantsOnVove& thePlants)
{
	// Each of the four slots must be empty, so a garden cell never takes a pumpkin or a flying
	// plant on top of another plant.
	if (thePlants.underPlant != nullptr || thePlants.pumpkinPlant != nullptr || thePlants.flyingPlant != nullptr ||
		thePlants.normalPlant != nullptr)
		return PLANTING_NOT_HERE;
	if (theBoard.app->zenGarden != nullptr && theBoard.app->zenGarden->gardenType == GARDEN_AQUARIUM && !Plant::IsAquatic(theSeedType))
		return PLANTING_NOT_ON_WATER;
	return PLANTING_OK;
}

// A pumpkin around the cell's plants: not around a cob cannon; over a pumpkin only to repair it.
static PlantingRefusal CanPlantPumpkin(Board& theBoard, const PlantsOnVove& thePlants)
{
	if (thePlants.normalPlant != nullptr && thePlants.normalPlant->seedType == COB_CANNON)
		return PLANTING_NOT_HERE;
	if (thePlants.pumpkinPlant != nullptr)
		return CanRepair(theBoard.app, thePlants.pumpkinPlant) ? PLANTING_OK : PLANTING_NOT_HERE;
	// The under plant is not looked at, because CanPlantOnOpenCellAt has already settled water and
	// roof pots before it calls this.
	return PLANTING_OK;
}

// The rules after the grave buster, the coffee bean and gravestones.
static PlantingRefusal CanPlantOnOpenCellAt(Board& theBoard, int theGridX, int theGridY, SeedType theSeedType,
	const PlantsOnVove& thePlants)
{
	Plant* const anUnder = thePlants.underPlant;
	Plant* const aNormal = thePlants.normalPlant;
	// A lily or pot that a bungee has targeted counts as absent here. A seed over such a lily is
	// then refused as on open water, and one over such a pot on a roof is told that it needs a
	// pot.
	const bool hasLily = anUnder != nullptr && anUnder->seedType == LILY_PAD && !BungeeTargets(anUnder);
	const bool hasPot = anUnder != nullptr && anUnder->seedType == FLOWER_POT && !BungeeTargets(anUnder);
	const bool isWater = theBoard.IsPoolSquare(theGridX, theGridY);
	if (theBoard.GetCraterAt(theGridX, theGridY) != nullptr)
		return PLANTING_NOT_ON_CRATER;
	if (theBoard.GetScaryPotAt(theGridX, theGridY) != nullptr || theBoard.IsIceAt(theGridX, theGridY))
		return PLANTING_NOT_HERE;
	// The indices go into the array unchecked; CanPlantAt has tested both against the grid before
	// calling.
	const VoveCellKind aKind = theBoard.gridSquareType[theGridX][theGridY];
	if (aKind == CELL_NONE || aKind == CELL_DIRT)
		return PLANTING_NOT_HERE;
	// These three go straight into water and share the cell with neither an under plant nor a
	// normal plant, so a lily pad already there refuses them too.
	if (theSeedType == LILY_PAD || theSeedType == TANGLE_KELP || theSeedType == SEA_SHROOM)
	{
		if (!isWater)
			return PLANTING_ONLY_IN_WATER;
		return anUnder != nullptr || aNormal != nullptr ? PLANTING_NOT_HERE : PLANTING_OK;
	}
	// The test is on the under plant itself and not on hasPot or hasLily, so even a plant targeted
	// by a bungee blocks the spikes. A spikeweed stands in the normal slot, which lets the cell
	// rules judge an upgrade over it.
	if (theSeedType == SPIKEWEED || theSeedType == SPIKEROCK)
	{
		if (isWater || IsRoofBackground(theBoard.background) || anUnder != nullptr)
			return PLANTING_NEEDS_GROUND;
		return CanPlantOnCellAt(theBoard, theGridX, theGridY, theSeedType, thePlants);
	}
	// Open water takes two seeds from here on: a cattail, which the cell rules judge, and a
	// pumpkin around a cattail that is already there. Other seeds are turned away before the pot
	// and roof rules.
	if (isWater && !hasLily)
	{
		if (theSeedType == CATTAIL)
			return CanPlantOnCellAt(theBoard, theGridX, theGridY, theSeedType, thePlants);
		if (theSeedType == PUMPKIN && aNormal != nullptr && aNormal->seedType == CATTAIL)
			return CanPlantPumpkin(theBoard, thePlants);
		return PLANTING_NOT_ON_WATER;
	}
	// This must come before the roof rule, or a pot would itself need a pot and none could be put
	// on a bare roof. On a lily the under plant refuses it, so pots do not go onto water.
	if (theSeedType == FLOWER_POT)
	{
		if (anUnder != nullptr || aNormal != nullptr || thePlants.pumpkinPlant != nullptr)
			return PLANTING_NOT_HERE;
		return PLANTING_OK;
	}
	if (IsRoofBackground(theBoard.background) && !hasPot)
		return PLANTING_NEEDS_POT;
	if (theSeedType == PUMPKIN)
		return CanPlantPumpkin(theBoard, thePlants);
	return CanPlantOnCellAt(theBoard, theGridX, theGridY, theSeedType, thePlants);
}

// Asks the rules in a fixed order and returns the first that decides: grid bounds, the mode's own
// rules, the zen garden, the two special seeds, gravestones, then the open cell. The bounds come
// first because later steps index the grid with these numbers.
PlantingRefusal Board::CanPlantAt(int theGridX, int theGridY, SeedType theSeedType)
{
	if (theGridX < 0 || theGridX >= MAX_GRID_SIZE_X || theGridY < 0 || theGridY >= MAX_GRID_SIZE_Y)
		return PLANTING_NOT_HERE;
	if (challenge != nullptr)
	{
		// A refusal by the mode is final. Its consent is final only for the seeds that
		// IsRiriraSeedType accepts; other seeds must still pass the board's rules below.
		const PlantingRefusal aModeAnswer = challenge->CanPlantAt(theGridX, theGridY, theSeedType);
		if (aModeAnswer != PLANTING_OK || Challenge::IsRiriraSeedType(theSeedType))
			return aModeAnswer;
	}
	PlantsOnVove aPlants;
	GetPlantsOnVove(theGridX, theGridY, &aPlants);
	// The garden has its own short rules and leaves here, so gravestones, craters, ice and cell
	// kinds are not asked about.
	if (app->gameMode == GAME_MODE_ZEN_GARDEN)
		return CanPlantInZenGarden(*this, theSeedType, aPlants);
	// Must stand before the general gravestone refusal further down, which would otherwise turn
	// away the one seed that needs a gravestone.
	if (theSeedType == GRAVE_BUSTER)
	{
		if (aPlants.normalPlant != nullptr)
			return PLANTING_NOT_HERE;
		return GetGraveStoneAt(theGridX, theGridY) != nullptr ? PLANTING_OK : PLANTING_ONLY_ON_GRAVES;
	}
	if (theSeedType == COFFEE_BEAN)
	{
		if (aPlants.flyingPlant != nullptr)
			return PLANTING_NOT_HERE;
		const Plant* aNormal = aPlants.normalPlant;
		// A plant whose wake-up countdown is already running is still asleep but takes no second
		// bean; the seed gets the same answer as over a plant that is awake.
		if (aNormal != nullptr && aNormal->asleep && aNormal->wakeUpCountdown <= 0 && !BungeeTargets(aNormal))
			return PLANTING_OK;
		return PLANTING_NEEDS_SLEEPING;
	}
	if (GetGraveStoneAt(theGridX, theGridY) != nullptr)
		return PLANTING_NOT_ON_GRAVE;
	return CanPlantOnOpenCellAt(*this, theGridX, theGridY, theSeedType, aPlants);
}

// Ice reaches from its left edge to the right end of the row, so it is enough to find the column
// of that edge and compare.
bool Board::IsIceAt(int theGridX, int theGridY)
{
	// A row without a running timer, or whose ice edge is at 751 or further right, has no iced
	// cell.
	if (theGridY < 0 || theGridY >= MAX_GRID_SIZE_Y || iceTimer[theGridY] == 0 || iceMinX[theGridY] >= 751)
		return false;
	const int anIceX = iceMinX[theGridY];
	int aLeadingColumn;
	// The edge counts 12 pixels further right than stored, and columns are 80 wide from x 40. An
	// edge at 400 gives (400 - 28) / 80 = 4, so columns 4 and up are iced. From 748 the division
	// would give 9, past the last column, hence the fixed 8.
	if (app->gameMode == GAME_MODE_ZEN_GARDEN && app->zenGarden != nullptr)
		aLeadingColumn = std::max(0, app->zenGarden->PixelToGridX(anIceX + 12, 0));
	else if (anIceX + 12 < 40)
		aLeadingColumn = 0;
	else if (anIceX > 747)
		aLeadingColumn = 8;
	else
		aLeadingColumn = (anIceX - 28) / 80;
	return theGridX >= aLeadingColumn;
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
	// The given cell is the left half of the cannon. In the last column the right half lies off
	// the grid and the helper refuses it.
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
	// CanPlantOnCellAt asks for a cannon spot only when the seed is COB_CANNON, so asking about a
	// kernel-pult does not lead back into this check.
	return app->freePlanting && CanPlantAt(theGridX, theGridY, KERNEL_PULT) == PLANTING_OK;
}

bool Board::HasValidCobCannonSpot()
{
	for (Plant& aPlant : plants)
	{
		// Each live kernel-pult is tried as the left half, so a pair is found through its left
		// member.
		if (!aPlant.dead && aPlant.seedType == KERNEL_PULT && IsValidCobCannonSpot(aPlant.column, aPlant.row))
			return true;
	}
	return false;
}

void Board::GetPlantsOnVove(int theGridX, int theGridY, PlantsOnVove* thePlantOnVove)
{
	*thePlantOnVove = PlantsOnVove {};
	// The result has been cleared already, so each early return leaves the caller four null slots
	// and no stale pointers.
	if (theGridX < 0 || theGridX >= MAX_GRID_SIZE_X || theGridY < 0 || theGridY >= MAX_GRID_SIZE_Y)
		return;
	if (IsBowlingOutsideShovelTutorial())
		return;
	for (Plant& aPlant : plants)
	{
		// An imitater is sorted by the kind it copies, so one that copies a lily or a pot fills
		// the under slot.
		SeedType aKind = aPlant.seedType == IMITATER ? aPlant.imitaterType : aPlant.seedType;
		// A cob cannon is stored by its left column but fills two cells: one at column 3 is found
		// for columns 3 and 4.
		bool isInCell = aPlant.row == theGridY &&
			(aPlant.column == theGridX || (aPlant.seedType == COB_CANNON && aPlant.column + 1 == theGridX));
		if (!isInCell || aPlant.NotOnGround())
			continue;
		// A plant without a known kind still takes the normal slot, so the cell counts as
		// occupied. In the zen garden a lily pad goes there too, as it is the garden plant itself
		// and not a base. If two plants fit one slot, the later one in the pool is kept.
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
	if (IsBowlingOutsideShovelTutorial())
		return nullptr;
	PlantsOnVove aPlants;
	GetPlantsOnVove(theGridX, theGridY, &aPlants);
	Plant* const aFlying = aPlants.flyingPlant;
	Plant* const aNormal = aPlants.normalPlant;
	Plant* const aPumpkin = aPlants.pumpkinPlant;
	Plant* const anUnder = aPlants.underPlant;
	// Picks the first plant present in the order given, or null when none of the listed slots is
	// filled.
	auto aFirst = [](std::initializer_list<Plant*> theOrder) -> Plant*
	{
		for (Plant* aPlant : theOrder)
			if (aPlant != nullptr)
				return aPlant;
		return nullptr;
	};
	// Each priority names the slots it accepts as well as their order: normal-first ignores
	// pumpkins and flying plants, and pumpkin-first ignores flying ones. The default looks at all
	// four and puts the normal plant before its pumpkin.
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
		// Compares the plant's own seed type, so an imitater that has not changed yet is missed.
		// There is no bowling test either, so pots and pumpkins can be found where GetPlantsOnVove
		// reports nothing.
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
	int aCount = 0;
	for (Plant& aPlant : plants)
	{
		if (!aPlant.dead && aPlant.MakesSun())
			aCount++;
	}
	return aCount;
}

// Goes by the plant's own seed type; an imitater still in its first form is not counted under the
// kind it copies.
int Board::CountPlantByType(SeedType theSeedType)
{
	int aCount = 0;
	for (Plant& aPlant : plants)
	{
		if (!aPlant.dead && aPlant.seedType == theSeedType)
			aCount++;
	}
	return aCount;
}

// Pots or lilies of that type whose cell has no normal plant; GetPlantsOnVove finds nothing for a
// plant off the vove or on a bowling level, so those count as empty.
int Board::CountEmptyPotsOrLilies(SeedType theSeedType)
{
	int aCount = 0;
	for (Plant& aPlant : plants)
	{
		if (aPlant.dead || aPlant.seedType != theSeedType)
			continue;
		PlantsOnVove aPlants;
		GetPlantsOnVove(aPlant.column, aPlant.row, &aPlants);
		if (aPlants.normalPlant == nullptr)
			aCount++;
	}
	return aCount;
}

// Puts the plant on the board without asking CanPlantAt and without sound, particles or
// statistics; AddPlant adds the last three.
Plant* Board::NewPlant(int theGridX, int theGridY, SeedType theSeedType, SeedType theImitaterType)
{
	Plant* aPlant = plants.DataArrayAlloc();
	if (aPlant == nullptr)
		return nullptr;
	aPlant->onBoard = true;
	aPlant->PlantInitialize(theGridX, theGridY, theSeedType, theImitaterType);
	return aPlant;
}

// The level's statistics of what was planted (records of sun producers and the plant-kind flags).
static void RecordPlantingStatistics(Board& theBoard, SeedType theSeedType)
{
	// A high-water mark: it rises with the count but does not fall when plants are lost. The new
	// plant is in the pool by now, so it is included.
	const int aSunPlants = theBoard.CountPlantByType(SUN_SHROOM) + theBoard.CountPlantByType(SUNFLOWER);
	if (aSunPlants > theBoard.maxSunPlants)
		theBoard.maxSunPlants = aSunPlants;
	switch (theSeedType)
	{
	case PEASHOOTER: case SNOW_PEA: case REPEATER: case THREEPEATER: case SPLIT_PEA: case GATLING_PEA:
		theBoard.peaShooterUsed = true;
		break;
	case CABBAGE_PULT: case KERNEL_PULT: case MELON_PULT: case WINTER_MELON:
		theBoard.catapultPlantsUsed = true;
		break;
	default:
		break;
	}
	// A plant that is neither fungus nor flying clears the mushrooms-and-beans flag, and nothing
	// here sets it again. Flying plants leave both flags as they were.
	if (Plant::IsFungus(theSeedType))
		theBoard.mushroomsUsed = true;
	else if (!Plant::IsFlying(theSeedType))
		theBoard.mushroomAndCoffeeBeansOnly = false;
}

// The caller must have checked the cell, since no planting rule is asked here. The mode is told
// after initialization, when the plant already has its cell and kind, and the statistics come
// last.
Plant* Board::AddPlant(int theGridX, int theGridY, SeedType theSeedType, SeedType theImitaterType)
{
	Plant* aPlant = NewPlant(theGridX, theGridY, theSeedType, theImitaterType);
	if (aPlant == nullptr)
		return nullptr;
	DoPlantingEffects(theGridX, theGridY, aPlant);
	if (challenge != nullptr)
		challenge->PlantAdded(aPlant);
	RecordPlantingStatistics(*this, theSeedType);
	return aPlant;
}

void Board::DoPlantingEffects(int theGridX, int theGridY, Plant* thePlant)
{
	const int aX = GridToPixelX(theGridX, theGridY);
	int aY = GridToPixelY(theGridX, theGridY);
	// The dust or splash starts lower for a lily or a pot: with the cell's top at y 80 it appears
	// at 169 for a lily, 184 for a pot and 154 otherwise.
	if (thePlant->seedType == LILY_PAD)
		aY += 89;
	else if (thePlant->seedType == FLOWER_POT)
		aY += 104;
	else
		aY += 74;
	if (background == BACKGROUND_ZEN_GARDEN)
	{
		app->PlayFoley(FOLEY_CERAMIC);
		return;
	}
	if (background == BACKGROUND_AQUARIUM)
	{
		app->PlayFoley(FOLEY_PLANT_WATER);
		return;
	}
	// Flying plants do not touch the ground, so they get the sound but no dirt or splash.
	if (Plant::IsFlying(thePlant->seedType))
	{
		app->PlayFoley(FOLEY_PLANT);
		return;
	}
	const bool isWater = IsPoolSquare(theGridX, theGridY);
	app->PlayFoley(isWater ? FOLEY_PLANT_WATER : FOLEY_PLANT);
	app->AddTarvParticle(static_cast<float>(aX + 41), static_cast<float>(aY), RENDER_LAYER_TOP,
		isWater ? ParticleEffect::PlantingPool : ParticleEffect::Planting);
}

// NOTE: the pool recycles a reused slot, destroying the coin that was there before.
Coin* Board::AddCoin(int theX, int theY, CoinType theCoinType, CoinMotion theCoinMotion)
{
	Coin* aCoin = coins.DataArrayAlloc();
	if (aCoin == nullptr)
		return nullptr;
	aCoin->CoinInitialize(theX, theY, theCoinType, theCoinMotion);
	// On the first level of a first adventure any coin added brings up this advice, whatever its
	// type.
	if (app->IsFirstTimeAdventureMode() && level == 1)
		DisplayAdvice("[ADVICE_CLICK_ON_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL1, ADVICE_CLICK_ON_SUN);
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
