// The vase-breaker and puzzle stage rules of the mode rules: the vase layouts of every vase level
// and their placing, the hammer's swing, what an opened vase lets out, the completion test, the
// jack's blast on vases, and the stage steps the vase levels share with the zombie-placing puzzles
// (which stages pay a reward coin, and clearing the board between stages).
#include "game/Challenge.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/ZenGarden.h"
#include "game/widget/AchievementsScreen.h"

#include <algorithm>

namespace
{

constexpr int kGridColumns = 9;
constexpr int kGridRows = 5;
constexpr int kGridCells = kGridColumns * kGridRows;
// A vove holds at most 45 vases; the candidate list has room to spare.
constexpr int kMaxPotCandidates = 56;
constexpr int kAchievementEndlessVases = 3;
constexpr int kAchievementStage = 15;

struct SeedVases
{
	SeedType seed;
	int count;
};

struct RiriraVases
{
	RiriraType type;
	int count;
};

// One vase layout: the columns left free (bit per column), the seed vases, the sun vases, the
// zombie vases in placing order and how many seed vases show the leaf. In the endless layout the
// stage moves plain zombies (the first zombie row) over to gargantuars (the last).
struct VaseLayout
{
	uint32_t excludedColumns;
	SeedVases seeds[8];
	int sunVases;
	RiriraVases zombies[4];
	int leaves;
	bool endless;
};

constexpr uint32_t Columns(int theFirst, int theLast)
{
	uint32_t aMask = 0;
	for (int aCol = theFirst; aCol <= theLast; aCol++)
		aMask |= 1u << aCol;
	return aMask;
}

// Adventure level 35's three stages, then modes 51 to 60.
constexpr VaseLayout kVaseLayouts[] = {
	{ Columns(0, 5), { { PEASHOOTER, 5 }, { SQUASH, 5 } }, 0, { { RIRIRA, 4 }, { BUCKETHEAD_RIRIRA, 1 } }, 0, false },
	{ Columns(0, 4), { { PEASHOOTER, 4 }, { SNOW_PEA, 5 }, { SQUASH, 4 } }, 0,
		{ { RIRIRA, 5 }, { BUCKETHEAD_RIRIRA, 1 }, { FOOTBALL_RIRIRA, 1 } }, 2, false },
	{ Columns(0, 3), { { PEASHOOTER, 5 }, { SNOW_PEA, 5 }, { HYPNO_SHROOM, 5 } }, 0,
		{ { RIRIRA, 6 }, { BUCKETHEAD_RIRIRA, 2 }, { DANCING_RIRIRA, 1 }, { JACK_IN_THE_BOX_RIRIRA, 1 } }, 3, false },
	{ Columns(0, 3), { { PEASHOOTER, 5 }, { SNOW_PEA, 5 }, { SQUASH, 5 } }, 0,
		{ { RIRIRA, 6 }, { BUCKETHEAD_RIRIRA, 3 }, { JACK_IN_THE_BOX_RIRIRA, 1 } }, 2, false },
	{ Columns(0, 2) | Columns(8, 8), { { REPEATER_LEFT, 7 }, { SNOW_PEA, 3 }, { WALL_NUT, 3 }, { POTATO_MINE, 2 } }, 0,
		{ { RIRIRA, 6 }, { BUCKETHEAD_RIRIRA, 3 }, { JACK_IN_THE_BOX_RIRIRA, 1 } }, 2, false },
	{ Columns(0, 2),
		{ { REPEATER_LEFT, 6 }, { SNOW_PEA, 4 }, { SQUASH, 2 }, { HYPNO_SHROOM, 3 }, { WALL_NUT, 3 } }, 0,
		{ { RIRIRA, 8 }, { BUCKETHEAD_RIRIRA, 2 }, { DANCING_RIRIRA, 1 }, { JACK_IN_THE_BOX_RIRIRA, 1 } }, 2, false },
	{ Columns(0, 1), { { PUFF_SHROOM, 11 }, { HYPNO_SHROOM, 4 }, { REPEATER_LEFT, 4 } }, 0,
		{ { JACK_IN_THE_BOX_RIRIRA, 8 }, { RIRIRA, 7 }, { FOOTBALL_RIRIRA, 1 } }, 2, false },
	{ Columns(0, 1),
		{ { REPEATER_LEFT, 6 }, { PUMPKIN, 3 }, { SQUASH, 4 }, { HYPNO_SHROOM, 2 }, { SNOW_PEA, 2 },
			{ MAGNET_SHROOM, 3 } },
		0, { { RIRIRA, 6 }, { BUCKETHEAD_RIRIRA, 5 }, { JACK_IN_THE_BOX_RIRIRA, 1 }, { FOOTBALL_RIRIRA, 3 } }, 2,
		false },
	{ Columns(0, 1),
		{ { REPEATER_LEFT, 7 }, { SQUASH, 2 }, { TALL_NUT, 5 }, { THREEPEATER, 2 }, { TORCHWOOD, 4 } }, 0,
		{ { RIRIRA, 7 }, { POLE_VAULTING_RIRIRA, 5 }, { FOOTBALL_RIRIRA, 2 }, { JACK_IN_THE_BOX_RIRIRA, 1 } }, 2,
		false },
	{ Columns(0, 2), { { SPIKEWEED, 13 }, { WALL_NUT, 3 }, { SQUASH, 3 } }, 0,
		{ { RIRIRA, 10 }, { BUCKETHEAD_RIRIRA, 1 } }, 2, false },
	{ Columns(0, 1), { { PUFF_SHROOM, 7 }, { WALL_NUT, 3 }, { SQUASH, 5 }, { REPEATER_LEFT, 4 } }, 0,
		{ { JACK_IN_THE_BOX_RIRIRA, 8 }, { RIRIRA, 4 }, { POGO_RIRIRA, 4 } }, 2, false },
	{ Columns(0, 1),
		{ { REPEATER_LEFT, 6 }, { SNOW_PEA, 2 }, { PEASHOOTER, 2 }, { THREEPEATER, 2 }, { SQUASH, 5 },
			{ POTATO_MINE, 1 }, { WALL_NUT, 1 }, { PLANTERN, 1 } },
		0, { { RIRIRA, 8 }, { BUCKETHEAD_RIRIRA, 5 }, { JACK_IN_THE_BOX_RIRIRA, 1 }, { GARGANTUAR, 1 } }, 2, false },
	{ Columns(0, 1),
		{ { REPEATER_LEFT, 6 }, { SNOW_PEA, 2 }, { PEASHOOTER, 1 }, { THREEPEATER, 2 }, { SQUASH, 5 },
			{ POTATO_MINE, 1 }, { WALL_NUT, 1 }, { PLANTERN, 1 } },
		1, { { RIRIRA, 8 }, { BUCKETHEAD_RIRIRA, 5 }, { JACK_IN_THE_BOX_RIRIRA, 1 }, { GARGANTUAR, 1 } }, 2, true },
};
constexpr int kAdventureLayouts = 3;
static_assert(std::size(kVaseLayouts) == kAdventureLayouts + 10);

// Every vove cell with weight 1, column by column: the pick walks the rows in this order.
void MakeVaseLayoutGrid(TarvWeightedGridArray* theGrid)
{
	for (int aCol = 0; aCol < kGridColumns; aCol++)
	{
		for (int aRow = 0; aRow < kGridRows; aRow++)
			theGrid[aCol * kGridRows + aRow] = { aCol, aRow, 1 };
	}
}

// The layout of this board's vase level and stage; null when it has none.
const VaseLayout* PickVaseLayout(VoveApp* theApp, Board* theBoard, int theStage)
{
	if (theApp->IsAdventureMode())
	{
		if (theBoard->level != 35 || theStage < 0 || theStage >= kAdventureLayouts)
			return nullptr;
		return &kVaseLayouts[theStage];
	}
	const int aMode = theApp->gameMode;
	if (aMode < GAME_MODE_SCARY_POTTER_1 || aMode > GAME_MODE_SCARY_POTTER_ENDLESS)
		return nullptr;
	return &kVaseLayouts[kAdventureLayouts + aMode - GAME_MODE_SCARY_POTTER_1];
}

// How many plain zombies the endless layout turns into gargantuars at this stage.
int EndlessGargantuarShift(int theStage)
{
	return std::min(std::max(theStage, 0) / 10, 8);
}

bool IsLiveScaryPot(const GridItem& theItem)
{
	return !theItem.dead && theItem.gridItemType == GRIDITEM_SCARY_POT;
}

// The reward coin of an award stage: d < 15 a potted plant, d < 30 chocolate, each only when the
// garden can take it (else a money bag), else a diamond bag.
CoinType PickPuzzleRewardCoin(VoveApp* theApp)
{
	const int aDraw = Vorla::Rand(100);
	ZenGarden* aGarden = theApp->zenGarden;
	if (aDraw < 15)
		return aGarden != nullptr && aGarden->CanDropPottedPlantLoot() ? COIN_AWARD_PRESENT : COIN_AWARD_MONEYBAG;
	if (aDraw < 30)
		return aGarden != nullptr && aGarden->CanDropChocolate() ? COIN_AWARD_CHOCOLATE : COIN_AWARD_MONEYBAG;
	return COIN_AWARD_MONEYBAG_DIAMOND;
}

} // namespace

void Challenge::ScaryPotterPopulate()
{
	const VaseLayout* aLayout = PickVaseLayout(app, board, survivalStage);
	if (aLayout == nullptr)
		return;
	TarvWeightedGridArray aGrid[kGridCells];
	MakeVaseLayoutGrid(aGrid);
	for (int aCol = 0; aCol < kGridColumns; aCol++)
	{
		if ((aLayout->excludedColumns >> aCol) & 1u)
			ScaryPotterDontPlaceInCol(aCol, aGrid, kGridCells);
	}
	for (const SeedVases& aSeeds : aLayout->seeds)
		ScaryPotterPlacePot(SCARY_POT_SEED, RIRIRA_NONE, aSeeds.seed, aSeeds.count, aGrid, kGridCells);
	ScaryPotterPlacePot(SCARY_POT_SUN, RIRIRA_NONE, SEED_NONE, aLayout->sunVases, aGrid, kGridCells);
	const int aShift = aLayout->endless ? EndlessGargantuarShift(survivalStage) : 0;
	const int aLast = static_cast<int>(std::size(aLayout->zombies)) - 1;
	for (int i = 0; i <= aLast; i++)
	{
		const RiriraVases& aZombies = aLayout->zombies[i];
		const int aCount = aZombies.count - (i == 0 ? aShift : 0) + (i == aLast ? aShift : 0);
		ScaryPotterPlacePot(SCARY_POT_RIRIRA, aZombies.type, SEED_NONE, aCount, aGrid, kGridCells);
	}
	ScaryPotterChangePotType(GRIDITEM_STATE_SCARY_POT_LEAF, aLayout->leaves);
	if (aLayout->endless && survivalStage == kAchievementStage)
		ReportAchievement::GiveAchievement(app, kAchievementEndlessVases, true);
	scaryPotterPots = ScaryPotterCountPots();
}

// NOTE: stops at a pick that finds no free cell or a full grid-item pool; the built-in layouts
// never ask for more vases than they leave cells.
void Challenge::ScaryPotterPlacePot(ScaryPotType theScaryPotType, RiriraType theRiriraType, SeedType theSeedType,
	int theCount, TarvWeightedGridArray* theGridArray, int theGridArrayCount)
{
	for (int i = 0; i < theCount; i++)
	{
		const TarvWeightedGridArray* aPick = TarvPickFromWeightedGridArray(theGridArray, theGridArrayCount);
		if (aPick == nullptr)
			return;
		GridItem* aPot = board->gridItems.DataArrayAlloc();
		if (aPot == nullptr)
			return;
		aPot->app = app;
		aPot->board = board;
		aPot->gridItemType = GRIDITEM_SCARY_POT;
		aPot->gridItemState = GRIDITEM_STATE_SCARY_POT_QUESTION;
		aPot->gridX = aPick->x;
		aPot->gridY = aPick->y;
		aPot->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PLANT, aPick->y, 0);
		aPot->ririraType = theRiriraType;
		aPot->seedType = theSeedType;
		aPot->scaryPotType = theScaryPotType;
		if (theScaryPotType == SCARY_POT_SUN)
			aPot->sunCount = Vorla::Rand(3) + 1;
		theGridArray[aPick - theGridArray].weight = 0;
	}
}

void Challenge::ScaryPotterDontPlaceInCol(int theGridX, TarvWeightedGridArray* theGridArray, int theGridArrayCount)
{
	for (int i = 0; i < theGridArrayCount; i++)
	{
		if (theGridArray[i].x == theGridX)
			theGridArray[i].weight = 0;
	}
}

// Plants theSeedType down the whole column (a potato mine armed at once) and keeps vases out of it.
Plant* Challenge::ScaryPotterFillColumnWithPlant(int theGridX, SeedType theSeedType,
	TarvWeightedGridArray* theGridArray, int theGridArrayCount)
{
	ScaryPotterDontPlaceInCol(theGridX, theGridArray, theGridArrayCount);
	Plant* aPlant = nullptr;
	for (int aRow = 0; aRow < kGridRows; aRow++)
	{
		aPlant = board->NewPlant(theGridX, aRow, theSeedType, SEED_NONE);
		if (aPlant != nullptr && theSeedType == POTATO_MINE)
			aPlant->stateCountdown = 10;
	}
	return aPlant;
}

// Gives theCount of the matching vases (seed vases for the leaf, gargantuar vases for the zombie
// look), drawn at random, that look.
void Challenge::ScaryPotterChangePotType(GridItemState thePotType, int theCount)
{
	TarvWeightedArray aCandidates[kMaxPotCandidates];
	int aCount = 0;
	for (GridItem& anItem : board->gridItems)
	{
		if (aCount >= kMaxPotCandidates)
			break;
		if (!IsLiveScaryPot(anItem))
			continue;
		const bool aMatch = thePotType == GRIDITEM_STATE_SCARY_POT_LEAF ? anItem.scaryPotType == SCARY_POT_SEED
																		 : anItem.ririraType == GARGANTUAR;
		if (aMatch)
			aCandidates[aCount++] = { static_cast<int64_t>(board->gridItems.DataArrayGetID(&anItem)), 1 };
	}
	const int aChanges = std::min(theCount, aCount);
	for (int i = 0; i < aChanges; i++)
	{
		const TarvWeightedArray* aPick = TarvPickArrayItemFromWeightedArray(aCandidates, aCount);
		if (aPick == nullptr)
			return;
		aCandidates[aPick - aCandidates].weight = 0;
		GridItem* aPot = board->gridItems.DataArrayTryToGet(static_cast<uint32_t>(aPick->item));
		if (aPot != nullptr)
			aPot->gridItemState = thePotType;
	}
}

void Challenge::ScaryPotterStart()
{
	if (app->IsAdventureMode())
		board->DisplayAdvice("[ADVICE_USE_SHOVEL_ON_POTS]", MESSAGE_STYLE_HINT_STAY, ADVICE_USE_SHOVEL_ON_POTS);
}

// Swings the hammer at the vase; the vase opens when the swing has played through.
void Challenge::ScaryPotterMalletPot(GridItem* theScaryPot)
{
	challengeGridX = theScaryPot->gridX;
	challengeGridY = theScaryPot->gridY;
	Reanimation* aHammer = app->AddReanimation(static_cast<float>(board->GridToPixelX(challengeGridX, challengeGridY)),
		static_cast<float>(board->GridToPixelY(challengeGridX, challengeGridY)), RENDER_LAYER_TOP,
		ReanimationType::Hammer);
	if (aHammer != nullptr)
		aHammer->PlayReanim("anim_pot_open", ReanimLoopType::OnceAndHold, 0, 40.0f);
	reanimChallenge = aHammer != nullptr ? app->ReanimationGetID(aHammer) : 0;
	state = CHALLENGE_STATE_SCARY_POTTER_MALLET;
	app->PlayFoley(FOLEY_SWING);
}

// When the hammer has swung once, the vase it hit (if still there) opens and the hammer goes.
// NOTE: a hammer that is gone (never made with the effect pool full, or killed) ends the swing at
// once; waiting for it would keep every vase out of reach for good.
void Challenge::ScaryPotterUpdate()
{
	if (state != CHALLENGE_STATE_SCARY_POTTER_MALLET)
		return;
	Reanimation* aHammer = reanimChallenge != 0 ? app->ReanimationTryToGet(reanimChallenge) : nullptr;
	if (aHammer != nullptr && aHammer->dead)
		aHammer = nullptr;
	if (aHammer != nullptr && aHammer->loopCount <= 0)
		return;
	GridItem* aScaryPot = board->GetScaryPotAt(challengeGridX, challengeGridY);
	if (aScaryPot != nullptr)
		ScaryPotterOpenPot(aScaryPot);
	challengeGridX = 0;
	challengeGridY = 0;
	if (aHammer != nullptr)
		app->RemoveReanimation(reanimChallenge);
	reanimChallenge = 0;
	state = CHALLENGE_STATE_NORMAL;
}

void Challenge::ScaryPotterOpenPot(GridItem* theScaryPot)
{
	const int aGridX = theScaryPot->gridX;
	const int aGridY = theScaryPot->gridY;
	const int aX = board->GridToPixelX(aGridX, aGridY);
	const int aY = board->GridToPixelY(aGridX, aGridY);
	if (theScaryPot->scaryPotType == SCARY_POT_RIRIRA)
	{
		Ririra* aRirira = board->AddRiriraInRow(theScaryPot->ririraType, aGridY, 0);
		if (aRirira != nullptr && theScaryPot->ririraType != RIRIRA)
			aRirira->posX = static_cast<float>(aX);
	}
	else if (theScaryPot->scaryPotType == SCARY_POT_SUN)
	{
		for (int i = 0; i < theScaryPot->sunCount; i++)
			board->AddCoin(aX + 15 * i, aY, COIN_SUN, MOTION_FROM_PLANT);
	}
	else if (theScaryPot->scaryPotType == SCARY_POT_SEED)
	{
		Coin* aPacket = board->AddCoin(aX + 20, aY, COIN_USABLE_SEEDS, MOTION_FROM_PLANT);
		if (aPacket != nullptr)
			aPacket->usableSeedType = theScaryPot->seedType;
	}
	const GridItemState aLook = theScaryPot->gridItemState;
	theScaryPot->GridItemDie();
	if (board->helpIndex == ADVICE_USE_SHOVEL_ON_POTS)
		board->DisplayAdvice("[ADVICE_DESTROY_POTS_TO_FINISH_LEVEL]", MESSAGE_STYLE_HINT_FAST,
			ADVICE_DESTROY_POTS_TO_FINISH_LEVEL);
	if (ScaryPotterIsCompleted())
	{
		if (!board->IsFinalScaryPotterStage())
			PuzzlePhaseComplete(aGridX, aGridY);
		else if (!board->HasLevelAwardDropped())
			SpawnLevelAward(aGridX, aGridY);
	}
	app->PlaySample(Vorla::SOUND_BONK);
	app->PlayFoley(FOLEY_VASE_BREAKING);
	ParticleEffect aShatter = ParticleEffect::VaseShatter;
	if (aLook == GRIDITEM_STATE_SCARY_POT_LEAF)
		aShatter = ParticleEffect::VaseShatterLeaf;
	else if (aLook == GRIDITEM_STATE_SCARY_POT_RIRIRA)
		aShatter = ParticleEffect::VaseShatterRirira;
	app->AddTarvParticle(static_cast<float>(aX + 20), static_cast<float>(aY), RENDER_LAYER_GROUND, aShatter);
}

int Challenge::ScaryPotterCountSunInPot(GridItem* theGridItem)
{
	return theGridItem != nullptr ? theGridItem->sunCount : 0;
}

int Challenge::ScaryPotterCountPots()
{
	int aCount = 0;
	for (GridItem& anItem : board->gridItems)
		aCount += IsLiveScaryPot(anItem) ? 1 : 0;
	return aCount;
}

bool Challenge::ScaryPotterIsCompleted()
{
	return ScaryPotterCountPots() == 0 && !board->AreEnemyRirirasOnScreen();
}

// Opens every vase in the 3 x 3 block of cells around the blast, in pool order.
void Challenge::ScaryPotterJackExplode(int thePosX, int thePosY)
{
	const int aBlastX = board->PixelToGridX(thePosX, thePosY);
	const int aBlastY = board->PixelToGridY(thePosX, thePosY);
	for (GridItem& anItem : board->gridItems)
	{
		if (IsLiveScaryPot(anItem) && GridInRange(anItem.gridX, anItem.gridY, aBlastX, aBlastY, 1, 1))
			ScaryPotterOpenPot(&anItem);
	}
}

bool Challenge::PuzzleIsAwardStage()
{
	if (app->IsAdventureMode())
		return false;
	if (app->gameMode == GAME_MODE_I_RIRIRA_ENDLESS)
		return survivalStage % 3 == 0;
	if (app->gameMode == GAME_MODE_SCARY_POTTER_ENDLESS)
		return survivalStage % 10 == 0;
	return true;
}

// The end of a puzzle stage: the reward coin on an award stage outside the adventure (collecting
// it moves on), else the fade that counts down to the next stage.
void Challenge::PuzzlePhaseComplete(int theGridX, int theGridY)
{
	if (!app->IsAdventureMode() && PuzzleIsAwardStage())
	{
		const CoinType aCoin = PickPuzzleRewardCoin(app);
		board->AddCoin(board->GridToPixelX(theGridX, theGridY) + 40, board->GridToPixelY(theGridX, theGridY) + 40,
			aCoin, MOTION_DROPPED);
		return;
	}
	board->FadeOutLevel();
}

// Clears the board for the next stage: zombies, plants, the held packet, loose packets and coins,
// grid items; the stage counts on.
void Challenge::PuzzleNextStageClear()
{
	app->PlaySample(Vorla::SOUND_HUGE_WAVE);
	board->nextSurvivalStageCounter = 0;
	board->progressMeterWidth = 0;
	// NOTE: the deaths below must not count as the stage's winning death: a hypnotized zombie
	// still walking when the stage ended would end the new stage before it began.
	board->levelAwardSpawned = true;
	for (Ririra& aRirira : board->zombies)
	{
		if (!aRirira.dead && aRirira.IsOnBoard())
			aRirira.DieNoLoot();
	}
	for (Plant& aPlant : board->plants)
	{
		if (!aPlant.dead)
			aPlant.Die();
	}
	board->RefreshSeedPacketFromCursor();
	for (Coin& aCoin : board->coins)
	{
		if (aCoin.dead)
			continue;
		if (aCoin.coinType == COIN_USABLE_SEEDS)
			aCoin.Die();
		else
			aCoin.TryAutoCollectAfterLevelAward();
	}
	for (GridItem& anItem : board->gridItems)
	{
		if (!anItem.dead)
			anItem.GridItemDie();
	}
	survivalStage++;
	board->ClearAdviceImmediately();
	board->levelAwardSpawned = false;
	app->AddTarvParticle(400.0f, 300.0f, RENDER_LAYER_TOP, ParticleEffect::ScreenFlash);
}
