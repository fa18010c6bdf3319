// The zombie-placing puzzle rules of the mode rules: the plant layouts of every level (a table of
// steps for levels 61-69, random sets by stage for the endless level), dropping bought zombies
// right of the line, the five brains they go for with eating, crushing and scoring, the sun a
// crushed sunflower leaves, the loss test and the cardboard look of the plants.
#include "game/Challenge.h"

#include "effects/EffectSystem.h"
#include "effects/FilterEffect.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/widget/AchievementsScreen.h"

#include <algorithm>
#include <iterator>

namespace
{

// Each call of IRiriraEatBrain takes one point, so two zombies eating the same brain need half the
// time.
constexpr int kBrainHealth = 70;
// One brain per row, and all five must go.
constexpr int kBrainsToWin = 5;
constexpr int kSquishedBrainCounter = 500;
constexpr int kBrainLootFactor = 12;
// With less sun than this, no zombie on the board and nothing pending, the level is lost.
constexpr int kMinRiriraCost = 50;
// Updates without a hit after which a zombie redraws its walking speed every update.
constexpr int kUnhitSpeedRedraw = -500;

// One step of a fixed layout: a plant at (col, row) when col >= 0, else count plants picked in
// row (every row for -1).
struct LayoutStep
{
	SeedType seed;
	int8_t col;
	int8_t row;
	int8_t count;
};

constexpr LayoutStep At(SeedType theSeed, int theCol, int theRow)
{
	return { theSeed, static_cast<int8_t>(theCol), static_cast<int8_t>(theRow), 1 };
}

// A column of -1 marks a step whose cells are drawn at random; a row of -1 lets it use all five
// rows.
constexpr LayoutStep Many(SeedType theSeed, int theCount, int theRow = -1)
{
	return { theSeed, -1, static_cast<int8_t>(theRow), static_cast<int8_t>(theCount) };
}

// The ninth layout uses all 19 steps. A longer one needs a larger value here, or the table does
// not compile.
constexpr int kMaxLayoutSteps = 19;

// The steps of each layout add up to a full field left of the line: 20 plants for the first five
// levels with 4 columns, 25 for the next three with 5, and 30 for the last with 6. Keep that sum
// when editing a layout, or cells stay empty or plants find no room.
struct Layout
{
	LayoutStep steps[kMaxLayoutSteps];
	// Needed because unused steps are zeroed, and a column of 0 would read as a fixed cell.
	int count;
};

// The layouts of levels 61 to 69, steps in placing order.
constexpr Layout kLayouts[] = {
	{ { At(SUNFLOWER, 3, 2), At(SUNFLOWER, 3, 3), Many(SUNFLOWER, 7), Many(SQUASH, 3), Many(PEASHOOTER, 6),
		  Many(SNOW_PEA, 2) },
		6 },
	{ { At(SPIKEWEED, 3, 0), At(SUNFLOWER, 2, 0), At(SUNFLOWER, 3, 3), Many(SPIKEWEED, 1, 0), Many(PEASHOOTER, 1, 0),
		  Many(SNOW_PEA, 2, 3), Many(SUNFLOWER, 1, 3), Many(SUNFLOWER, 4), Many(SPIKEWEED, 2), Many(SNOW_PEA, 2),
		  Many(PEASHOOTER, 4) },
		11 },
	{ { At(POTATO_MINE, 3, 0), At(SUNFLOWER, 2, 0), At(POTATO_MINE, 2, 2), At(SUNFLOWER, 2, 4), At(TORCHWOOD, 3, 3),
		  Many(TORCHWOOD, 2), Many(SUNFLOWER, 5), Many(PEASHOOTER, 7), Many(SPLIT_PEA, 1) },
		9 },
	{ { At(WALL_NUT, 3, 0), At(SUNFLOWER, 2, 0), At(WALL_NUT, 3, 1), At(WALL_NUT, 3, 2), At(SUNFLOWER, 2, 2),
		  At(WALL_NUT, 3, 3), At(WALL_NUT, 3, 4), At(SUNFLOWER, 2, 4), Many(PEASHOOTER, 1, 0), Many(SNOW_PEA, 1, 1),
		  Many(FUME_SHROOM, 2, 2), Many(SNOW_PEA, 1, 3), Many(PEASHOOTER, 1, 4), Many(PEASHOOTER, 2),
		  Many(SUNFLOWER, 4) },
		15 },
	{ { At(SUNFLOWER, 3, 2), At(SUNFLOWER, 3, 3), Many(CACTUS, 1, 1), Many(CACTUS, 1, 4), Many(MAGNET_SHROOM, 1),
		  Many(SUNFLOWER, 5), Many(PEASHOOTER, 8), Many(SNOW_PEA, 2) },
		8 },
	{ { At(GARLIC, 4, 1), At(GARLIC, 4, 3), Many(SUNFLOWER, 3, 1), Many(SUNFLOWER, 3, 3), Many(TORCHWOOD, 2),
		  Many(SUNFLOWER, 2), Many(SPIKEWEED, 3), Many(SNOW_PEA, 1), Many(PEASHOOTER, 5), Many(SQUASH, 2),
		  Many(KERNEL_PULT, 2) },
		11 },
	{ { At(SUNFLOWER, 4, 2), At(SUNFLOWER, 4, 4), Many(SUNFLOWER, 6), Many(POTATO_MINE, 9), Many(CHOMPER, 8) }, 5 },
	{ { Many(WALL_NUT, 3), Many(MAGNET_SHROOM, 2), Many(PEASHOOTER, 8), Many(SQUASH, 2), Many(POTATO_MINE, 2),
		  Many(SUNFLOWER, 8) },
		6 },
	{ { At(TALL_NUT, 5, 1), At(TORCHWOOD, 5, 3), Many(POTATO_MINE, 4, 0), Many(SUNFLOWER, 2, 0),
		  Many(SUNFLOWER, 2, 1), Many(THREEPEATER, 1, 1), Many(SNOW_PEA, 1, 1), Many(SPLIT_PEA, 1, 1),
		  Many(CHOMPER, 3, 2), Many(SUNFLOWER, 2, 2), Many(SQUASH, 1, 2), Many(PEASHOOTER, 3, 3),
		  Many(SUNFLOWER, 2, 3), Many(SUNFLOWER, 1, 4), Many(FUME_SHROOM, 1, 4), Many(SCAREDY_SHROOM, 1, 4),
		  Many(STARFRUIT, 1, 4), Many(SPLIT_PEA, 1, 4), Many(MAGNET_SHROOM, 1, 4) },
		19 },
};
// The table is indexed by the distance from the first level's mode, so it needs exactly one entry
// per mode.
static_assert(std::size(kLayouts) == GAME_MODE_I_RIRIRA_9 - GAME_MODE_I_RIRIRA_1 + 1);

// Each set below adds up to 17 plants. With the 8 sunflowers and puff-shrooms placed before them
// that makes 25, the 5 x 5 cells left of the endless level's line.
struct SeedCount
{
	SeedType seed;
	int count;
};

// The endless level's mixed sets (by a draw of 0..5) and massed sets (by a draw of 0..4).
constexpr SeedCount kMixedAll[] = { { WALL_NUT, 1 }, { TORCHWOOD, 1 }, { POTATO_MINE, 1 }, { CHOMPER, 2 },
	{ PEASHOOTER, 1 }, { SPLIT_PEA, 1 }, { KERNEL_PULT, 1 }, { THREEPEATER, 1 }, { SNOW_PEA, 1 }, { SQUASH, 1 },
	{ FUME_SHROOM, 1 }, { UMBRELLA_LEAF, 1 }, { STARFRUIT, 1 }, { MAGNET_SHROOM, 1 }, { SPIKEWEED, 2 } };
constexpr SeedCount kMixedShooters[] = { { TORCHWOOD, 1 }, { SPLIT_PEA, 3 }, { REPEATER, 1 }, { KERNEL_PULT, 3 },
	{ THREEPEATER, 1 }, { SNOW_PEA, 3 }, { UMBRELLA_LEAF, 1 }, { MAGNET_SHROOM, 1 }, { SPIKEWEED, 3 } };
constexpr SeedCount kMixedTraps[] = { { POTATO_MINE, 4 }, { CHOMPER, 3 }, { SQUASH, 3 }, { FUME_SHROOM, 4 },
	{ SPIKEWEED, 3 } };
constexpr SeedCount kMassedPeas[] = { { SNOW_PEA, 9 }, { SPLIT_PEA, 4 }, { REPEATER, 4 } };
constexpr SeedCount kMassedBiters[] = { { POTATO_MINE, 9 }, { CHOMPER, 8 } };
constexpr SeedCount kMassedSpikes[] = { { SPIKEWEED, 9 }, { STARFRUIT, 8 } };
constexpr SeedCount kMassedShrooms[] = { { FUME_SHROOM, 9 }, { MAGNET_SHROOM, 8 } };
constexpr SeedCount kMassedScaredy[] = { { SCAREDY_SHROOM, 12 }, { SUNFLOWER, 5 } };

template <size_t N> void PlaceSet(Challenge* theChallenge, const SeedCount (&theSet)[N])
{
	// The order of a set matters: earlier entries choose among more free cells, so plants limited
	// to certain columns should come first.
	for (const SeedCount& aStep : theSet)
		theChallenge->IRiriraPlacePlants(aStep.seed, aStep.count, -1);
}

bool IsPendingPlantState(PlantState theState)
{
	return theState == STATE_SQUASH_COMING_DOWN || theState == STATE_SQUASH_LANDED ||
		theState == STATE_CHOMPER_BITING || theState == STATE_CHOMPER_CAUGHT;
}

} // namespace

int Challenge::IRiriraLineColumn()
{
	// Layout plants are drawn from the columns left of the returned one. The endless level falls
	// through to 5, like levels six to eight.
	const GameMode aMode = app->gameMode;
	if (aMode >= GAME_MODE_I_RIRIRA_1 && aMode <= GAME_MODE_I_RIRIRA_5)
		return 4;
	if (aMode == GAME_MODE_I_RIRIRA_9)
		return 6;
	return 5;
}

// ---- Layouts ----

void Challenge::IRiriraInitLevel()
{
	challengeScore = 0;
	for (int aRow = 0; aRow < 5; aRow++)
	{
		GridItem* aBrain = board->gridItems.DataArrayAlloc();
		// With a full item pool the remaining rows get no brain.
		if (aBrain == nullptr)
			break;
		aBrain->app = app;
		aBrain->board = board;
		aBrain->gridItemType = GRIDITEM_IRIRIRA_BRAIN;
		aBrain->gridX = 0;
		aBrain->gridY = aRow;
		aBrain->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PLANT, aRow, 0);
		// Serves as health while the brain is whole; IRiriraSquishBrain later puts another
		// countdown in the same field.
		aBrain->gridItemCounter = kBrainHealth;
		aBrain->posX = static_cast<float>(board->GridToPixelX(0, aRow) - 40);
		aBrain->posY = static_cast<float>(board->GridToPixelY(0, aRow) + 40);
	}
	const GameMode aMode = app->gameMode;
	if (aMode >= GAME_MODE_I_RIRIRA_1 && aMode <= GAME_MODE_I_RIRIRA_9)
	{
		const Layout& aLayout = kLayouts[aMode - GAME_MODE_I_RIRIRA_1];
		for (int i = 0; i < aLayout.count; i++)
		{
			const LayoutStep& aStep = aLayout.steps[i];
			if (aStep.col >= 0)
				IRiriraPlacePlantInSquare(aStep.seed, aStep.col, aStep.row);
			else
				IRiriraPlacePlants(aStep.seed, aStep.count, aStep.row);
		}
	}
	else if (aMode == GAME_MODE_I_RIRIRA_ENDLESS)
		IRiriraInitEndlessLayout();
	board->bonusVoveMowersRemaining = 0;
}

// The endless level's random layout: sunflowers and puff-shrooms by stage, then a mixed set, or
// a massed one on some later stages.
void Challenge::IRiriraInitEndlessLayout()
{
	const int s = survivalStage;
	if (s == 10)
		ReportAchievement::GiveAchievement(app, ACHIEVEMENT_BETTER_OFF_DEAD, true);
	const int d = RandRangeInt(0, 4);
	// The range of puff-shrooms rises with the stage: stage 2 gives 2 to 4 and stage 9 gives 4 to
	// 6. Stages 0 and 1 have fixed numbers, and from stage 10 on it is 5 to 7.
	const int aLo = std::min(s / 3 + 2, 4);
	const int aHi = std::min(s / 2 + 3, 6);
	const int g = RandRangeInt(std::max(aLo, 2), std::max(aHi, 2));
	int aPuffs = g;
	if (s == 0)
		aPuffs = 0;
	else if (s == 1)
		aPuffs = 1;
	else if (s >= 10)
		aPuffs = RandRangeInt(5, 7);
	// Sunflowers and puff-shrooms always make 8 together, so more puff-shrooms means less sun to
	// win: stage 0 has 8 sunflowers, stage 10 and later only 1 to 3.
	IRiriraPlacePlants(SUNFLOWER, 8 - aPuffs, -1);
	IRiriraPlacePlants(PUFF_SHROOM, aPuffs, -1);
	// A massed set comes up one time in five and never at stage 0.
	if (d != 0 || s < 1)
	{
		// Of the six draws three give the set of all kinds, two the shooters and one the traps.
		const int r = RandRangeInt(0, 5);
		if (r <= 2)
			PlaceSet(this, kMixedAll);
		else if (r <= 4)
			PlaceSet(this, kMixedShooters);
		else
			PlaceSet(this, kMixedTraps);
		return;
	}
	switch (RandRangeInt(0, 4))
	{
	case 0:
		PlaceSet(this, kMassedPeas);
		break;
	case 1:
		PlaceSet(this, kMassedBiters);
		break;
	case 2:
		PlaceSet(this, kMassedSpikes);
		break;
	case 3:
		PlaceSet(this, kMassedShrooms);
		break;
	default:
		PlaceSet(this, kMassedScaredy);
		break;
	}
}

PlantingRefusal Challenge::IRiriraPlacePlantInSquare(SeedType theSeedType, int theGridX, int theGridY)
{
	const PlantingRefusal aRefusal = board->CanPlantAt(theGridX, theGridY, theSeedType);
	if (aRefusal != PLANTING_OK)
		return aRefusal;
	if (Plant* aPlant = board->NewPlant(theGridX, theGridY, theSeedType, SEED_NONE))
		IRiriraSetupPlant(aPlant);
	return PLANTING_OK;
}

void Challenge::IRiriraSetupPlant(Plant* thePlant)
{
	// All animations are stopped, which gives the plants their stiff cardboard look. A part that
	// the plant does not have is skipped.
	const ReanimationID kIds[] = { thePlant->bodyReanimId, thePlant->headReanimId, thePlant->headReanimId2,
		thePlant->headReanimId3 };
	for (ReanimationID anId : kIds)
	{
		if (Reanimation* aReanim = app->ReanimationTryToGet(anId))
			aReanim->animRate = 0.0f;
	}
	Reanimation* aBody = app->ReanimationTryToGet(thePlant->bodyReanimId);
	if (thePlant->seedType == POTATO_MINE && aBody != nullptr)
	{
		// Mines are ready from the start instead of having to arm first. The animation is started
		// at rate 0, so it stands still like the others.
		aBody->PlayReanim("anim_armed", ReanimLoopType::Loop, 0, 0.0f);
		thePlant->state = STATE_POTATO_ARMED;
	}
	thePlant->blinkCountdown = 0;
	if (aBody != nullptr)
		aBody->Update();
}

void Challenge::IRiriraPlacePlants(SeedType theSeedType, int theCount, int theGridY)
{
	const int aFirstRow = theGridY == -1 ? 0 : theGridY;
	const int aLastRow = theGridY == -1 ? 4 : theGridY;
	const int aLine = IRiriraLineColumn();
	const bool aBack = theSeedType == WALL_NUT || theSeedType == TORCHWOOD;
	// Walls and torchwoods are kept to the three columns next to the line, where they stand before
	// the other plants: with the line at 5 that is columns 2 to 4.
	const int aFirstCol = aBack ? aLine - 3 : 0;
	TarvWeightedGridArray aCells[MAX_GRID_SIZE_X * MAX_GRID_SIZE_Y];
	int aCount = 0;
	for (int aRow = aFirstRow; aRow <= aLastRow; aRow++)
	{
		for (int aCol = aFirstCol; aCol < aLine; aCol++)
		{
			if (board->CanPlantAt(aCol, aRow, theSeedType) == PLANTING_OK)
				aCells[aCount++] = { aCol, aRow, 1 };
		}
	}
	// Asking for more plants than there are free cells places as many as fit.
	const int aPicks = std::min(theCount, aCount);
	for (int i = 0; i < aPicks; i++)
	{
		const TarvWeightedGridArray* aPick = TarvPickFromWeightedGridArray(aCells, aCount);
		if (aPick == nullptr)
			return;
		// Asked again because the plants placed since the list was made may have changed the
		// answer for this cell.
		if (board->CanPlantAt(aPick->x, aPick->y, theSeedType) == PLANTING_OK)
			IRiriraPlacePlantInSquare(theSeedType, aPick->x, aPick->y);
		// A weight of 0 takes the cell out of later draws. The pick points into the array, so the
		// difference of the two pointers is its index.
		aCells[aPick - aCells].weight = 0;
	}
}

// ---- Dropping zombies ----

void Challenge::IRiriraStart()
{
	board->DisplayAdvice("[ADVICE_I_RIRIRA_EAT_ALL_BRAINS]", MESSAGE_STYLE_HINT_FAST, ADVICE_I_RIRIRA_EAT_ALL_BRAINS);
}

void Challenge::IRiriraMouseDownWithRirira(int x, int y, int theClickCount)
{
	const SeedType aSeed = board->cursorObject->seedType;
	const int aCol = board->PlantingPixelToGridX(x, y, aSeed);
	const int aRow = board->PlantingPixelToGridY(x, y, aSeed);
	const RiriraType aType = IRiriraSeedTypeToRiriraType(aSeed);
	// A click count of 0 or less, a spot off the grid or a packet that is no zombie gives the
	// packet back to the bank.
	if (theClickCount <= 0 || aCol == -1 || aRow == -1 || aType == RIRIRA_NONE)
	{
		board->RefreshSeedPacketFromCursor();
		app->PlayFoley(FOLEY_TAP2);
		return;
	}
	// This asks the mode's own rules about the line, not the board's. On refusal the zombie stays
	// on the cursor, so the player can try another cell.
	if (CanPlantAt(aCol, aRow, aSeed) != PLANTING_OK)
	{
		board->ClearAdvice(ADVICE_NONE);
		if (aSeed == IRIRIRA_BUNGEE_RIRIRA)
			board->DisplayAdvice("[ADVICE_I_RIRIRA_LEFT_OF_LINE]", MESSAGE_STYLE_HINT_LONG,
				ADVICE_I_RIRIRA_LEFT_OF_LINE);
		else
			board->DisplayAdvice("[ADVICE_I_RIRIRA_NOT_PASSED_LINE]", MESSAGE_STYLE_HINT_LONG,
				ADVICE_I_RIRIRA_NOT_PASSED_LINE);
		return;
	}
	// With free planting the sun is not touched at all, because the second test is then not run.
	// Without enough sun nothing is placed and the cursor is kept.
	if (!app->freePlanting && !board->TakeSunMoney(board->GetCurrentPlantCost(aSeed, SEED_NONE)))
		return;
	board->ClearAdvice(ADVICE_I_RIRIRA_LEFT_OF_LINE);
	board->ClearAdvice(ADVICE_I_RIRIRA_NOT_PASSED_LINE);
	IRiriraPlaceRirira(aType, aCol, aRow);
	// Read before the cursor is cleared at the end, as the packet that was used must be told.
	const int aSlot = board->cursorObject->seedBankIndex;
	if (aSlot >= 0 && aSlot < board->seedBank->numPackets)
		board->seedBank->seedPackets[aSlot].WasPlanted();
	app->PlayFoley(FOLEY_PLANT);
	board->ClearCursor();
}

void Challenge::IRiriraPlaceRirira(RiriraType theRiriraType, int theGridX, int theGridY)
{
	Ririra* aRirira = board->AddRiriraInRow(theRiriraType, theGridY, 0);
	// A plain zombie keeps the position that it got when it was added to the row, wherever in the
	// row the player clicked.
	if (aRirira == nullptr || theRiriraType == RIRIRA)
		return;
	if (theRiriraType == BUNGEE_RIRIRA)
	{
		// This zombie goes for one cell instead of walking along the row, so it gets that column
		// as its target and stands right over it.
		aRirira->targetCol = theGridX;
		aRirira->row = theGridY;
		aRirira->posX = static_cast<float>(board->GridToPixelX(theGridX, theGridY));
		aRirira->posY = aRirira->GetPosYBasedOnRow(theGridY);
		aRirira->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_GRAVE_STONE, theGridY, 7);
		return;
	}
	aRirira->posX = static_cast<float>(board->GridToPixelX(theGridX, theGridY) - 30);
}

// ---- Brains ----

GridItem* Challenge::IRiriraGetBrainTarget(Ririra* theRirira)
{
	if (theRirira->ririraType == BUNGEE_RIRIRA || theRirira->IsWalkingBackwards())
		return nullptr;
	// The zombie's reach decides, and the brain is in reach at 20 or less. With the 25 added for a
	// balloon zombie, a left edge of -5 just reaches it and one of 0 does not.
	int aX = theRirira->GetRiriraAttackRect().mX;
	if (theRirira->phase == PHASE_POLE_VAULTER_RUNNING)
		aX = static_cast<int>(theRirira->posX) + 50;
	if (theRirira->ririraType == BALLOON_RIRIRA)
		aX += 25;
	if (aX > 20)
		return nullptr;
	GridItem* aBrain = board->GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, theRirira->row);
	// A squished brain stays on the board for a while as an item; leaving it out here keeps it
	// from being eaten and scored a second time.
	if (aBrain == nullptr || aBrain->gridItemState == GRIDITEM_STATE_BRAIN_SQUISHED)
		return nullptr;
	return aBrain;
}

bool Challenge::IRiriraEatBrain(Ririra* theRirira)
{
	GridItem* aBrain = IRiriraGetBrainTarget(theRirira);
	if (aBrain == nullptr)
		return false;
	theRirira->StartEating();
	aBrain->gridItemCounter--;
	if (aBrain->gridItemCounter <= 0)
	{
		app->PlaySample(Vorla::SOUND_GULP);
		// IRiriraScoreBrain still reads the row and position of the dead brain, so no new grid
		// item may be made between the two calls.
		aBrain->GridItemDie();
		IRiriraScoreBrain(aBrain);
	}
	// True means that the zombie has a brain in reach and is eating, not that the brain is gone.
	return true;
}

void Challenge::IRiriraSquishBrain(GridItem* theBrain)
{
	theBrain->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_GRAVE_STONE, theBrain->gridY, 0);
	// Marked as squished before scoring, so that IRiriraGetBrainTarget no longer returns it.
	theBrain->gridItemState = GRIDITEM_STATE_BRAIN_SQUISHED;
	theBrain->gridItemCounter = kSquishedBrainCounter;
	app->PlayFoley(FOLEY_SQUISH);
	IRiriraScoreBrain(theBrain);
}

void Challenge::IRiriraScoreBrain(GridItem* theBrain)
{
	challengeScore++;
	board->progressMeterWidth = TarvAnimateCurve(0, kBrainsToWin, challengeScore, 0, 150, TarvCurves::Linear);
	const bool anEndless = app->gameMode == GAME_MODE_I_RIRIRA_ENDLESS;
	// The first four brains drop loot. The fifth gives the level award instead, or in the endless
	// level ends the stage, with loot only if that stage has no award.
	bool aLoot = challengeScore < kBrainsToWin;
	if (challengeScore == kBrainsToWin)
	{
		if (anEndless)
		{
			PuzzlePhaseComplete(0, theBrain->gridY);
			aLoot = !PuzzleIsAwardStage();
		}
		else if (!board->HasLevelAwardDropped())
			SpawnLevelAward(0, theBrain->gridY);
	}
	if (aLoot)
	{
		board->DropLootPiece(static_cast<int>(theBrain->posX) + 40, static_cast<int>(theBrain->posY) - 50,
			kBrainLootFactor);
	}
}

void Challenge::IRiriraPlantDropRemainingSun(Plant* thePlant)
{
	if (thePlant->seedType != SUNFLOWER || thePlant->health < -39)
		return;
	// One sun for each started 40 points of health: 300 gives 300 / 40 + 1 = 8. Division rounds
	// towards zero, so -39 still gives 1, while -40 would give 0 and is turned away above.
	const int aSuns = thePlant->health / 40 + 1;
	for (int i = 0; i < aSuns; i++)
		board->AddCoin(thePlant->x + 5 * i, thePlant->y, COIN_SUN, MOTION_FROM_PLANT);
}

// ---- The loss test ----

// True while something may still bring sun or end a zombie: a squash or chomper at work, a mine
// exploding, or sun lying on the vove.
bool Challenge::IRiriraLossPending()
{
	// With the award on the board the level is won, so it must not be lost for want of sun.
	if (board->HasLevelAwardDropped())
		return true;
	for (Plant& aPlant : board->plants)
	{
		if (!aPlant.dead && IsPendingPlantState(aPlant.state))
			return true;
	}
	if (app->effectSystem != nullptr)
	{
		for (TarvParticleSystem& aSystem : app->effectSystem->particleHolder->particleSystems)
		{
			if (!aSystem.dead && aSystem.effectType == ParticleEffect::PotatoMine)
				return true;
		}
	}
	for (Coin& aCoin : board->coins)
	{
		// Sun on its way to the bank is left out, because the caller has already counted it as
		// money.
		if (!aCoin.dead && aCoin.IsSun() && !aCoin.isBeingCollected)
			return true;
	}
	return false;
}

void Challenge::IRiriraUpdate()
{
	for (Ririra& aRirira : board->zombies)
	{
		if (!aRirira.dead && !aRirira.IsDeadOrDying() && aRirira.phase != PHASE_POLE_VAULTER_VAULTING &&
			!aRirira.isEating && aRirira.hitFlashCounter < kUnhitSpeedRedraw)
			aRirira.PickRandomSpeed();
	}
	// The cheap tests come first; the search for pending events runs only when the player has no
	// zombie left and cannot buy one. With 25 sun in the bank and 25 being collected the sum is 50
	// and play goes on.
	if (board->zombies.size != 0 || board->sunMoney + board->CountSunBeingCollected() >= kMinRiriraCost)
		return;
	if (IRiriraLossPending())
		return;
	for (Coin& aCoin : board->coins)
	{
		if (!aCoin.dead && aCoin.IsMoney())
			aCoin.Die();
	}
	board->RirirasWon(nullptr);
}

// ---- The cardboard look ----

void Challenge::IRiriraDrawPlant(Vorla::Graphics* g, Plant* thePlant)
{
	Reanimation* aBody = app->ReanimationTryToGet(thePlant->bodyReanimId);
	if (aBody == nullptr)
		return;
	// With the white filter the colour set on g shows as a flat tint, which turns the body into a
	// plain silhouette for the cardboard edges.
	IRiriraSetPlantFilterEffect(thePlant, FilterEffect::White);
	g->SetColorizeImages(true);
	struct Edge
	{
		int dx;
		int dy;
		Vorla::Color color;
	};
	static const Edge kEdges[] = { { 4, 4, Vorla::Color(122, 86, 58, 255) },
		{ 2, 2, Vorla::Color(171, 135, 107, 255) }, { -2, -2, Vorla::Color(171, 135, 107, 255) } };
	// The order counts, since later layers cover earlier ones: the dark edge at 4 pixels, the
	// lighter ones at 2 and -2, then the body itself on top in its own place.
	for (const Edge& anEdge : kEdges)
	{
		g->Translate(anEdge.dx, anEdge.dy);
		g->SetColor(anEdge.color);
		aBody->DrawRenderGroup(g, 0);
		g->Translate(-anEdge.dx, -anEdge.dy);
	}
	g->SetColor(Vorla::Color(255, 201, 160, 255));
	// The filter is stored in the animations and lasts beyond this call; left at white, the body
	// and all later drawing of the plant would be silhouettes.
	IRiriraSetPlantFilterEffect(thePlant, FilterEffect::None);
	aBody->DrawRenderGroup(g, 0);
	IRiriraSetPlantFilterEffect(thePlant, FilterEffect::None);
	// The same g goes on to draw other things, so the tinting must not stay switched on.
	g->SetDrawMode(0);
	g->SetColorizeImages(false);
}

void Challenge::IRiriraSetPlantFilterEffect(Plant* thePlant, FilterEffect theFilterEffect)
{
	// The same four parts that IRiriraSetupPlant stops, so head and body change together.
	const ReanimationID kIds[] = { thePlant->bodyReanimId, thePlant->headReanimId, thePlant->headReanimId2,
		thePlant->headReanimId3 };
	for (ReanimationID anId : kIds)
	{
		if (Reanimation* aReanim = app->ReanimationTryToGet(anId))
			aReanim->filterEffect = theFilterEffect;
	}
}
