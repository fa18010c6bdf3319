// The conveyor belt and the raining seeds of the mode rules: when the next belt packet comes and
// which one (each belt level's weighted list, adjusted so the supply stays varied), and the seed
// packets that fall from the sky in the raining-seeds mode.
#include "game/Challenge.h"

#include "effects/TarvCommon.h"
#include "framework/MTRand.h"
#include "game/Coin.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"

namespace
{

// Which levels a belt list belongs to; the first matching row of kConveyorLists decides.
enum class BeltLevel
{
	ADVENTURE_LEVEL,
	FINAL_BOSS,
	SHOVEL,
	MODE,
	BOWLING,
	LITTLE_TROUBLE,
	STORMY_NIGHT,
	BUNGEE_BLITZ,
};

struct BeltSeed
{
	SeedType type;
	int32_t weight;
};

struct BeltList
{
	BeltLevel match;
	// The board's level for ADVENTURE_LEVEL, the game mode for MODE.
	int32_t value;
	int32_t count;
	BeltSeed seeds[Challenge::MAX_CONVEYOR_SEED_ROWS];
};

constexpr BeltList kConveyorLists[] = {
	{ BeltLevel::ADVENTURE_LEVEL, 10, 7,
		{ { PEASHOOTER, 20 }, { CHERRY_BOMB, 20 }, { WALL_NUT, 15 }, { REPEATER, 20 }, { SNOW_PEA, 10 },
			{ CHOMPER, 5 }, { POTATO_MINE, 10 } } },
	{ BeltLevel::ADVENTURE_LEVEL, 20, 7,
		{ { GRAVE_BUSTER, 20 }, { ICE_SHROOM, 15 }, { DOOM_SHROOM, 15 }, { HYPNO_SHROOM, 10 },
			{ SCAREDY_SHROOM, 15 }, { FUME_SHROOM, 15 }, { PUFF_SHROOM, 10 } } },
	{ BeltLevel::ADVENTURE_LEVEL, 30, 8,
		{ { LILY_PAD, 25 }, { SQUASH, 5 }, { THREEPEATER, 25 }, { TANGLE_KELP, 5 }, { JALAPENO, 10 },
			{ SPIKEWEED, 10 }, { TORCHWOOD, 10 }, { TALL_NUT, 10 } } },
	{ BeltLevel::ADVENTURE_LEVEL, 40, 10,
		{ { LILY_PAD, 15 }, { SEA_SHROOM, 5 }, { MAGNET_SHROOM, 5 }, { BLOVER, 5 }, { CACTUS, 10 },
			{ STARFRUIT, 25 }, { SPLIT_PEA, 5 }, { PUMPKIN, 10 }, { JALAPENO, 10 }, { ICE_SHROOM, 10 } } },
	{ BeltLevel::FINAL_BOSS, 0, 6,
		{ { FLOWER_POT, 55 }, { MELON_PULT, 10 }, { JALAPENO, 12 }, { CABBAGE_PULT, 10 }, { KERNEL_PULT, 5 },
			{ ICE_SHROOM, 8 } } },
	{ BeltLevel::SHOVEL, 0, 1, { { PEASHOOTER, 100 } } },
	{ BeltLevel::MODE, GAME_MODE_WALL_NUT_BOWLING_EXTREME, 3,
		{ { WALL_NUT, 85 }, { EXPLODE_O_NUT, 15 }, { GIANT_WALLNUT, 15 } } },
	{ BeltLevel::BOWLING, 0, 2, { { WALL_NUT, 85 }, { EXPLODE_O_NUT, 15 } } },
	{ BeltLevel::LITTLE_TROUBLE, 0, 4, { { LILY_PAD, 25 }, { WALL_NUT, 15 }, { PEASHOOTER, 25 }, { CHERRY_BOMB, 35 } } },
	{ BeltLevel::STORMY_NIGHT, 0, 5,
		{ { LILY_PAD, 30 }, { CACTUS, 10 }, { PEASHOOTER, 20 }, { PUFF_SHROOM, 15 }, { CHERRY_BOMB, 25 } } },
	{ BeltLevel::BUNGEE_BLITZ, 0, 4, { { FLOWER_POT, 50 }, { CHOMPER, 25 }, { PUMPKIN, 15 }, { CHERRY_BOMB, 10 } } },
	{ BeltLevel::MODE, GAME_MODE_PORTAL_COMBAT, 7,
		{ { PEASHOOTER, 25 }, { REPEATER, 20 }, { TORCHWOOD, 10 }, { CACTUS, 5 }, { WALL_NUT, 15 },
			{ CHERRY_BOMB, 15 }, { ICE_SHROOM, 10 } } },
	{ BeltLevel::MODE, GAME_MODE_COLUMN_AS_YOU_SEE_EM, 7,
		{ { FLOWER_POT, 150 }, { MELON_PULT, 5 }, { CHOMPER, 5 }, { PUMPKIN, 15 }, { JALAPENO, 10 }, { SQUASH, 10 },
			{ WINTER_MELON, 5 } } },
	{ BeltLevel::MODE, GAME_MODE_INVISIGHOUL, 7,
		{ { PEASHOOTER, 20 }, { WALL_NUT, 15 }, { KERNEL_PULT, 5 }, { SQUASH, 15 }, { LILY_PAD, 25 },
			{ ICE_SHROOM, 10 }, { JALAPENO, 10 } } },
};

bool BeltListMatches(const BeltList& theList, VoveApp* theApp, Board* theBoard)
{
	switch (theList.match)
	{
	case BeltLevel::ADVENTURE_LEVEL: return theBoard->level == theList.value;
	case BeltLevel::FINAL_BOSS: return theApp->IsFinalBossLevel();
	case BeltLevel::SHOVEL: return theApp->IsShovelLevel();
	case BeltLevel::MODE: return theApp->gameMode == theList.value;
	case BeltLevel::BOWLING: return theApp->IsWallnutBowlingLevel();
	case BeltLevel::LITTLE_TROUBLE: return theApp->IsLittleTroubleLevel();
	case BeltLevel::STORMY_NIGHT: return theApp->IsStormyNightLevel();
	case BeltLevel::BUNGEE_BLITZ: return theApp->IsBungeeBlitzLevel();
	}
	return false;
}

// Updates until the next belt packet: fewer packets on the belt bring the next one sooner.
int ConveyorBeltDelay(int theDifficulty, int theSeedsOnBelt)
{
	int aBase = 400;
	if (theSeedsOnBelt >= 9)
		aBase = 1000;
	else if (theSeedsOnBelt >= 7)
		aBase = 500;
	else if (theSeedsOnBelt >= 5)
		aBase = 425;
	return theDifficulty >= DIFFICULTY_HARD ? aBase * 7 / 8 : aBase * 3 / 4;
}

// The seed rain's candidate rule: a type the player owns and the level recommends, no upgrade,
// nothing that makes sun or only helps others.
bool CanRainSeed(VoveApp* theApp, Board* theBoard, SeedType theType)
{
	switch (theType)
	{
	case SUNFLOWER:
	case SUN_SHROOM:
	case COFFEE_BEAN:
	case UMBRELLA_LEAF:
	case TWIN_SUNFLOWER:
	case IMITATER: return false;
	default: break;
	}
	return theBoard->SeedNotRecommendedForLevel(theType) == 0 && theApp->HasSeedType(theType) &&
		!Plant::IsUpgrade(theType);
}

int RainingSeedsDelay(int theDifficulty)
{
	switch (theDifficulty)
	{
	case DIFFICULTY_EASY:
		return RandRangeInt(200, 300);
	case DIFFICULTY_NORMAL:
		return RandRangeInt(300, 400);
	case DIFFICULTY_HARD:
		return RandRangeInt(400, 500);
	default: return RandRangeInt(500, 999);
	}
}

} // namespace

// One belt step: the packets move, and when the counter has run out a new packet comes.
void Challenge::UpdateConveyorBelt()
{
	if (board->HasLevelAwardDropped())
		return;
	board->seedBank->UpdateConveyorBelt();
	conveyorBeltCounter--;
	if (conveyorBeltCounter <= 0)
		ConveyorBeltAddSeed();
}

int Challenge::ConveyorBeltSeedList(TarvWeightedArray* theList)
{
	const BeltList* aList = nullptr;
	for (const BeltList& aRow : kConveyorLists)
	{
		if (BeltListMatches(aRow, app, board))
		{
			aList = &aRow;
			break;
		}
	}
	if (aList == nullptr)
		return 0;
	for (int i = 0; i < aList->count; i++)
	{
		theList[i].item = aList->seeds[i].type;
		theList[i].weight = ConveyorBeltSeedWeight(aList->seeds[i].type, aList->seeds[i].weight);
	}
	return aList->count;
}

// A list row's weight once the belt and the vove are counted: grave busters only while graves
// are left, lily pads and pots rarer as they fill the vove, the final boss's pults rarer without
// empty pots, and no type crowding the belt or coming twice in a row.
int Challenge::ConveyorBeltSeedWeight(SeedType theType, int theWeight)
{
	SeedBank* aBank = board->seedBank;
	const int anOnBelt = aBank->CountOfTypeOnConveyorBelt(theType);
	const int aTotal = anOnBelt + board->CountPlantByType(theType);
	int aWeight = theWeight;
	if (theType == GRAVE_BUSTER && aTotal >= board->GetGraveStonesCount())
		return 0;
	if (theType == LILY_PAD)
		aWeight = TarvAnimateCurve(0, 18, aTotal, aWeight, 1, TarvCurves::Linear);
	if (theType == FLOWER_POT)
	{
		const int aFull = app->gameMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM ? 45 : 35;
		aWeight = TarvAnimateCurve(0, aFull, aTotal, aWeight, 1, TarvCurves::Linear);
	}
	if (app->IsFinalBossLevel() && (theType == CABBAGE_PULT || theType == KERNEL_PULT || theType == MELON_PULT))
	{
		const int anEmptyPots = board->CountEmptyPotsOrLilies(FLOWER_POT);
		if (anEmptyPots <= 2)
			aWeight /= 5;
		else if (anEmptyPots <= 5)
			aWeight /= 3;
	}
	const bool aPlainBowling = app->IsWallnutBowlingLevel() && app->gameMode != GAME_MODE_WALL_NUT_BOWLING_EXTREME;
	if (app->IsShovelLevel() || aPlainBowling)
		return aWeight;
	if (anOnBelt > 3)
		aWeight = 1;
	else if (anOnBelt == 3)
		aWeight = 5;
	else if (theType == lastConveyorSeedType)
		aWeight /= 2;
	return aWeight;
}

// The delay comes first; a level without a list adds nothing and draws nothing.
void Challenge::ConveyorBeltAddSeed()
{
	conveyorBeltCounter = ConveyorBeltDelay(app->mDifficulty, board->seedBank->GetNumSeedsOnConveyorBelt());
	TarvWeightedArray aList[MAX_CONVEYOR_SEED_ROWS];
	const int aCount = ConveyorBeltSeedList(aList);
	if (aCount == 0)
		return;
	const SeedType aType = static_cast<SeedType>(TarvPickFromWeightedArray(aList, aCount));
	board->seedBank->AddSeed(aType, false);
	lastConveyorSeedType = aType;
}

// The coin is added before the type is drawn: its x and the draw it makes as it starts its fall
// come before the candidate and lily-pad draws.
// NOTE: the candidate rule is checked over every type once before anything is drawn after the
// delay, so that a player owning no type that may fall (or no player at all) gets no packet
// instead of an endless loop.
void Challenge::UpdateRainingSeeds()
{
	if (board->HasLevelAwardDropped())
		return;
	stateCounter--;
	if (stateCounter > 0)
		return;
	stateCounter = RainingSeedsDelay(app->mDifficulty);

	const int anAvailable = app->GetSeedsAvailable();
	bool aCanRain = false;
	for (int aType = 0; aType < anAvailable && !aCanRain; aType++)
		aCanRain = CanRainSeed(app, board, static_cast<SeedType>(aType));
	if (!aCanRain)
		return;

	const int aX = RandRangeInt(100, 649);
	Coin* aCoin = board->AddCoin(aX, 60, COIN_USABLE_SEEDS, MOTION_FROM_SKY_SLOW);
	SeedType aType = SEED_NONE;
	do
		aType = static_cast<SeedType>(Vorla::Rand(anAvailable));
	while (!CanRainSeed(app, board, aType));
	const int aLilyChance = TarvAnimateCurve(0, 18, board->CountPlantByType(LILY_PAD), 30, 1, TarvCurves::Linear);
	if (Vorla::Rand(100) < aLilyChance)
		aType = LILY_PAD;
	Ririra* aBoss = board->GetBossRirira();
	if (aBoss != nullptr && app->ReanimationTryToGet(aBoss->bossFireballReanimId) != nullptr)
		aType = aBoss->isFireball ? ICE_SHROOM : JALAPENO;
	if (aCoin != nullptr)
		aCoin->usableSeedType = aType;
}
