// Tests of the planting rules and of adding board objects: the refusal codes of a cell by its
// plants, grid items, water, roof and ice, the cob cannon's place, which plant of a shared cell
// each priority picks, and what planting records, shows and does when a pool is full.
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Projectile.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/PlantingTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TarvonTest
{
namespace
{

// Index into the player's purchases of the item that lets a new wall-nut be planted over a damaged
// one; 1 means owned, 0 not owned.
constexpr int kRepairItem = 29;

// Fixture for asking the board directly, without clicks. Playing makes a fresh board, and the
// inherited AddPlant helper then puts plants on that current board, so Playing has to come first.
// App and player state is not part of the board and carries over from one to the next.
class BoardPlantingTest : public PlantingTest
{
protected:
	// The background comes first here but second in MakeActorBoard, because most tests vary only
	// the background.
	Board& Playing(StageBackground theBackground = BACKGROUND_DAY, int theMode = GAME_MODE_ADVENTURE)
	{
		return MakeActorBoard(theMode, theBackground);
	}
	// Turns a whole row into water. The pool background alone does not do this for the row the
	// tests use: a lily pad there is refused as on land.
	void Water(Board& theBoard, int theRow)
	{
		for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
			theBoard.gridSquareType[aCol][theRow] = CELL_WATER;
	}
	// Takes the item straight from the pool and sets just its kind and cell. It needs a free slot,
	// and the pool keeps ownership of the returned item.
	GridItem* AddVase(Board& theBoard, int theCol, int theRow)
	{
		GridItem* aVase = theBoard.gridItems.DataArrayAlloc();
		aVase->gridItemType = GRIDITEM_SCARY_POT;
		aVase->gridX = theCol;
		aVase->gridY = theRow;
		return aVase;
	}
};

TEST_F(BoardPlantingTest, CanPlantAtAnswersByTheCellsContents)
{
	// One row of the table: setUp prepares the cell on a new board, then seed is tried there and
	// expected is the answer. setUp is a std::function because some of the lambdas capture the
	// fixture.
	struct Case
	{
		const char* name;
		StageBackground background;
		std::function<void(Board&)> setUp;
		SeedType seed;
		PlantingRefusal expected;
	};
	// Every case plants into cell (3, 2); row 2 is water where a case says so.
	const Case kCases[] = {
		{ "peashooter on a grave", BACKGROUND_NIGHT, [](Board& b) { b.AddAGraveStone(3, 2); }, PEASHOOTER,
			PLANTING_NOT_ON_GRAVE },
		{ "grave buster on a grave", BACKGROUND_NIGHT, [](Board& b) { b.AddAGraveStone(3, 2); }, GRAVE_BUSTER,
			PLANTING_OK },
		{ "grave buster on grass", BACKGROUND_DAY, [](Board&) {}, GRAVE_BUSTER, PLANTING_ONLY_ON_GRAVES },
		{ "gatling pea on an empty cell", BACKGROUND_DAY, [](Board&) {}, GATLING_PEA, PLANTING_NEEDS_BASE_PLANT },
		{ "gatling pea on a repeater", BACKGROUND_DAY, [this](Board&) { AddPlant(3, 2, REPEATER); }, GATLING_PEA,
			PLANTING_OK },
		{ "gatling pea with free planting", BACKGROUND_DAY, [this](Board&) { A().freePlanting = true; }, GATLING_PEA,
			PLANTING_OK },
		{ "wall-nut on a damaged wall-nut, repair owned", BACKGROUND_DAY,
			[this](Board&) {
				// Owning the repair is one half of the condition; the damage set below is the
				// other.
				mPlayer->purchases[kRepairItem] = 1;
				Plant& aNut = AddPlant(3, 2, WALL_NUT);
				// One point below two thirds of full health. With a maximum of 300 the limit is
				// 200 and the wall-nut gets 199, just damaged enough to be replaced.
				aNut.health = aNut.maxHealth * 2 / 3 - 1;
			},
			WALL_NUT, PLANTING_OK },
		{ "wall-nut on a damaged wall-nut, no repair", BACKGROUND_DAY,
			[this](Board&) {
				Plant& aNut = AddPlant(3, 2, WALL_NUT);
				// The same damage as in the case before, so the missing purchase alone turns the
				// answer round.
				aNut.health = aNut.maxHealth * 2 / 3 - 1;
			},
			WALL_NUT, PLANTING_NOT_HERE },
		{ "wall-nut on a wall-nut at two thirds", BACKGROUND_DAY,
			[this](Board&) {
				mPlayer->purchases[kRepairItem] = 1;
				Plant& aNut = AddPlant(3, 2, WALL_NUT);
				// Exactly two thirds is not damaged enough: the limit itself is excluded, even
				// with the repair owned.
				aNut.health = aNut.maxHealth * 2 / 3;
			},
			WALL_NUT, PLANTING_NOT_HERE },
		{ "lily pad on land", BACKGROUND_POOL, [](Board&) {}, LILY_PAD, PLANTING_ONLY_IN_WATER },
		{ "lily pad on a lily pad", BACKGROUND_POOL,
			[this](Board& b) {
				// With the row under water the kind of ground suits a lily pad, so the refusal can
				// only come from the one already there.
				Water(b, 2);
				AddPlant(3, 2, LILY_PAD);
			},
			LILY_PAD, PLANTING_NOT_HERE },
		{ "peashooter on water", BACKGROUND_POOL, [this](Board& b) { Water(b, 2); }, PEASHOOTER,
			PLANTING_NOT_ON_WATER },
		{ "peashooter on a lily pad", BACKGROUND_POOL,
			[this](Board& b) {
				Water(b, 2);
				// The lily pad makes the water cell usable for a land plant, which the case before
				// shows to be refused without it.
				AddPlant(3, 2, LILY_PAD);
			},
			PEASHOOTER, PLANTING_OK },
		{ "potato mine on a lily pad", BACKGROUND_POOL,
			[this](Board& b) {
				Water(b, 2);
				// The same cell as for the peashooter, but the potato mine is refused on a lily
				// pad and has its own code for it.
				AddPlant(3, 2, LILY_PAD);
			},
			POTATO_MINE, PLANTING_NOT_ON_LILY },
		{ "peashooter on the roof", BACKGROUND_ROOF, [](Board&) {}, PEASHOOTER, PLANTING_NEEDS_POT },
		{ "flower pot on the roof", BACKGROUND_ROOF, [](Board&) {}, FLOWER_POT, PLANTING_OK },
		{ "peashooter in a pot on the roof", BACKGROUND_ROOF, [this](Board&) { AddPlant(3, 2, FLOWER_POT); },
			PEASHOOTER, PLANTING_OK },
		{ "spikeweed on the roof", BACKGROUND_ROOF, [](Board&) {}, SPIKEWEED, PLANTING_NEEDS_GROUND },
		{ "cattail on a lily pad", BACKGROUND_POOL,
			[this](Board& b) {
				Water(b, 2);
				// For the cattail the lily pad is the base plant it upgrades. The cases below show
				// that neither a pot nor bare land will do.
				AddPlant(3, 2, LILY_PAD);
			},
			CATTAIL, PLANTING_OK },
		{ "cattail on a flower pot", BACKGROUND_DAY, [this](Board&) { AddPlant(3, 2, FLOWER_POT); }, CATTAIL,
			PLANTING_NEEDS_BASE_PLANT },
		{ "cattail on land", BACKGROUND_DAY, [](Board&) {}, CATTAIL, PLANTING_NEEDS_BASE_PLANT },
		{ "cattail on land with free planting", BACKGROUND_DAY, [this](Board&) { A().freePlanting = true; }, CATTAIL,
			PLANTING_NOT_HERE },
		{ "peashooter on an imitater lily pad not yet turned", BACKGROUND_DAY,
			[this](Board&) { AddPlant(3, 2, IMITATER, LILY_PAD); }, PEASHOOTER, PLANTING_NOT_HERE },
		{ "coffee bean on a sleeping mushroom", BACKGROUND_DAY,
			[this](Board&) {
				Plant& aShroom = AddPlant(3, 2, PUFF_SHROOM);
				aShroom.asleep = true;
				// Asleep is not enough: the countdown must also be 0, meaning that nothing is
				// waking the mushroom yet.
				aShroom.wakeUpCountdown = 0;
			},
			COFFEE_BEAN, PLANTING_OK },
		{ "coffee bean on a mushroom a bungee targets", BACKGROUND_DAY,
			[this](Board&) {
				Plant& aShroom = AddPlant(3, 2, PUFF_SHROOM);
				aShroom.asleep = true;
				aShroom.wakeUpCountdown = 0;
				// Everything else matches the accepted case, so the bungee's claim on the mushroom
				// is what rules it out.
				aShroom.bungeeState = PLANT_BUNGEE_TARGETED;
			},
			COFFEE_BEAN, PLANTING_NEEDS_SLEEPING },
		{ "coffee bean on a mushroom waking up", BACKGROUND_DAY,
			[this](Board&) {
				Plant& aShroom = AddPlant(3, 2, PUFF_SHROOM);
				aShroom.asleep = true;
				// A running countdown means the mushroom is already waking, so a second bean is
				// refused as if nothing slept here.
				aShroom.wakeUpCountdown = 10;
			},
			COFFEE_BEAN, PLANTING_NEEDS_SLEEPING },
		{ "peashooter on a crater", BACKGROUND_DAY, [](Board& b) { b.AddACrater(3, 2); }, PEASHOOTER,
			PLANTING_NOT_ON_CRATER },
		{ "peashooter on a vase", BACKGROUND_DAY, [this](Board& b) { AddVase(b, 3, 2); }, PEASHOOTER,
			PLANTING_NOT_HERE },
		{ "peashooter on ice", BACKGROUND_DAY,
			[](Board& b) {
				b.iceTimer[2] = 100;
				// Ice needs both a running timer and a left end. An end at 300 lies in column 3,
				// which spans 280 to 360, so the tested cell is the first one iced.
				b.iceMinX[2] = 300;
			},
			PEASHOOTER, PLANTING_NOT_HERE },
		{ "peashooter on dirt", BACKGROUND_DAY, [](Board& b) { b.gridSquareType[3][2] = CELL_DIRT; }, PEASHOOTER,
			PLANTING_NOT_HERE },
		{ "zombie packet on a grave takes the mode's answer", BACKGROUND_NIGHT,
			[](Board& b) { b.AddAGraveStone(3, 2); }, IRIRIRA_RIRIRA, PLANTING_OK },
		{ "pumpkin around a cob cannon", BACKGROUND_DAY, [this](Board&) { AddPlant(2, 2, COB_CANNON); }, PUMPKIN,
			PLANTING_NOT_HERE },
		{ "pumpkin around a peashooter", BACKGROUND_DAY, [this](Board&) { AddPlant(3, 2, PEASHOOTER); }, PUMPKIN,
			PLANTING_OK },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// Free planting and the purchase belong to the app and the player and outlive the board.
		// Without this reset a case that sets them would change the answers of the cases after it.
		A().freePlanting = false;
		mPlayer->purchases[kRepairItem] = 0;
		Board& aBoard = Playing(aCase.background);
		// Runs after the board is made, since the plants it adds go to the current board.
		aCase.setUp(aBoard);
		EXPECT_EQ(aBoard.CanPlantAt(3, 2, aCase.seed), aCase.expected);
	}
	A().freePlanting = false;
	Board& aBoard = Playing();
	// Column 9 is one past the last and row -1 one before the first. Cells off the grid must get a
	// plain refusal, because callers may pass them.
	EXPECT_EQ(aBoard.CanPlantAt(9, 2, PEASHOOTER), PLANTING_NOT_HERE);
	EXPECT_EQ(aBoard.CanPlantAt(3, -1, PEASHOOTER), PLANTING_NOT_HERE);
}

// A refusal of the mode's rules comes back unchanged, whatever the cell would allow.
TEST_F(BoardPlantingTest, TheModesRefusalIsPassedOn)
{
	struct Case
	{
		const char* name;
		int mode;
		int col, row;
		SeedType seed;
		PlantingRefusal expected;
	};
	// The bowling line runs between columns 2 and 3, so the same wall-nut passes at 2 and is
	// refused at 3. The art challenge differs cell by cell: in row 1, column 4 is left out and
	// column 5 is open.
	const Case kCases[] = {
		{ "bowling, left of the line", GAME_MODE_WALL_NUT_BOWLING, 2, 2, WALL_NUT, PLANTING_OK },
		{ "bowling, right of the line", GAME_MODE_WALL_NUT_BOWLING, 3, 2, WALL_NUT, PLANTING_NOT_PASSED_LINE },
		{ "art wall-nut, a cell left out", GAME_MODE_ART_CHALLENGE_WALL_NUT, 4, 1, WALL_NUT, PLANTING_NOT_HERE },
		{ "art wall-nut, an open cell", GAME_MODE_ART_CHALLENGE_WALL_NUT, 5, 1, WALL_NUT, PLANTING_OK },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = Playing(BACKGROUND_DAY, aCase.mode);
		EXPECT_EQ(aBoard.CanPlantAt(aCase.col, aCase.row, aCase.seed), aCase.expected);
	}
}

TEST_F(BoardPlantingTest, TheZenGardenTakesOnePlantPerCell)
{
	Board& aBoard = Playing(BACKGROUND_ZEN_GARDEN, GAME_MODE_ZEN_GARDEN);
	EXPECT_EQ(aBoard.CanPlantAt(1, 1, PEASHOOTER), PLANTING_OK);
	// On the vove a lily pad can carry another plant. In the garden it fills its cell like any
	// other plant, so the layers don't apply.
	AddPlant(1, 1, LILY_PAD);
	EXPECT_EQ(aBoard.CanPlantAt(1, 1, PEASHOOTER), PLANTING_NOT_HERE);
}

TEST_F(BoardPlantingTest, ACobCannonNeedsTwoKernelPultsAlikeInPots)
{
	Board& aBoard = Playing(BACKGROUND_ROOF);
	// Both halves stand in pots, so the two cells are alike and the pair is accepted.
	AddPlant(3, 1, FLOWER_POT);
	AddPlant(4, 1, FLOWER_POT);
	AddPlant(3, 1, KERNEL_PULT);
	AddPlant(4, 1, KERNEL_PULT);
	// IsValidCobCannonSpot judges one place, named by its left cell, while HasValidCobCannonSpot
	// searches the vove for any such place.
	EXPECT_TRUE(aBoard.IsValidCobCannonSpot(3, 1));
	EXPECT_TRUE(aBoard.HasValidCobCannonSpot());

	Board& aMixed = Playing(BACKGROUND_DAY);
	// Only the left kernel-pult gets a pot. The cannon would stand on uneven ground, so the pair
	// is refused although both pults are there.
	AddPlant(3, 1, FLOWER_POT);
	AddPlant(3, 1, KERNEL_PULT);
	AddPlant(4, 1, KERNEL_PULT);
	EXPECT_FALSE(aMixed.IsValidCobCannonSpot(3, 1));
	EXPECT_FALSE(aMixed.HasValidCobCannonSpot());
	EXPECT_EQ(aMixed.CanPlantAt(3, 1, COB_CANNON), PLANTING_NEEDS_BASE_PLANT);

	Board& anEdge = Playing(BACKGROUND_DAY);
	// A pult in column 8 has no cell to its right, and the one at (7, 3) still has an empty
	// neighbour, so neither makes a place.
	AddPlant(8, 1, KERNEL_PULT);
	AddPlant(7, 3, KERNEL_PULT);
	EXPECT_FALSE(anEdge.IsValidCobCannonSpot(8, 1));
	EXPECT_FALSE(anEdge.HasValidCobCannonSpot());
	// This completes the pair in columns 7 and 8, the rightmost place a cannon can take.
	AddPlant(8, 3, KERNEL_PULT);
	EXPECT_TRUE(anEdge.HasValidCobCannonSpot());
	EXPECT_EQ(anEdge.CanPlantAt(7, 3, COB_CANNON), PLANTING_OK);
}

TEST_F(BoardPlantingTest, TheIceTrailCoversItsLeadingColumnAndRightOfIt)
{
	struct Case
	{
		const char* name;
		int iceX;
		// The leftmost iced column; MAX_GRID_SIZE_X stands for none, as no column reaches it.
		int firstIced;
	};
	const Case kCases[] = {
		{ "left end at 300", 300, 3 },
		{ "near the left edge", 20, 0 },
		{ "past 747", 748, 8 },
		{ "at 751 no ice", 751, MAX_GRID_SIZE_X },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = Playing();
		// 1 is the smallest running timer, and the ice must still count.
		aBoard.iceTimer[2] = 1;
		aBoard.iceMinX[2] = aCase.iceX;
		// The whole row is walked, so both sides of the edge are checked: with the end at 300,
		// column 2 is free and columns 3 to 8 are iced.
		for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
			EXPECT_EQ(aBoard.IsIceAt(aCol, 2), aCol >= aCase.firstIced) << "column " << aCol;
		// Timer and left end are kept per row, so row 1 stays free.
		EXPECT_FALSE(aBoard.IsIceAt(8, 1));
	}
	Board& aMelted = Playing();
	// Only the left end is set. Without a running timer it means nothing.
	aMelted.iceMinX[2] = 300;
	EXPECT_FALSE(aMelted.IsIceAt(5, 2));
}

TEST_F(BoardPlantingTest, EachPriorityPicksItsPlantOfAFullCell)
{
	Board& aBoard = Playing(BACKGROUND_ROOF);
	// One cell filled in all four layers: under, normal, pumpkin and flying. Each priority can
	// then be told from the others by the plant it returns.
	Plant* aPot = &AddPlant(2, 1, FLOWER_POT);
	Plant* aPea = &AddPlant(2, 1, PEASHOOTER);
	Plant* aPumpkin = &AddPlant(2, 1, PUMPKIN);
	Plant* aBean = &AddPlant(2, 1, COFFEE_BEAN);
	struct Case
	{
		PlantPriority priority;
		Plant* expected;
	};
	const Case kCases[] = {
		{ PICK_PUMPKIN_FIRST, aPumpkin },
		{ PICK_NORMAL_FIRST, aPea },
		{ PICK_FOR_PLANT_UPDATE, aBean },
		{ PICK_FOR_PROJECTILE, aBean },
		{ PICK_FLYING_PUMPKIN_FIRST, aBean },
		{ PICK_ANY, aBean },
		{ PICK_ONLY_NORMAL, aPea },
		{ PICK_ONLY_FLYING, aBean },
		{ PICK_ONLY_PUMPKIN, aPumpkin },
		{ PICK_ONLY_UNDER, aPot },
	};
	for (const Case& aCase : kCases)
	{
		// The priority has no name in the table, so a failure is identified by its number.
		SCOPED_TRACE(static_cast<int>(aCase.priority));
		EXPECT_EQ(aBoard.GetTopPlantAt(2, 1, aCase.priority), aCase.expected);
	}
	// Without the flying plant and the peashooter the orders show their later steps.
	aBean->dead = true;
	// Lookups pass over plants marked dead even though they still sit in the pool. That leaves the
	// pumpkin and the pot: PICK_ANY takes the pumpkin, while PICK_NORMAL_FIRST prefers the pot.
	aPea->dead = true;
	EXPECT_EQ(aBoard.GetTopPlantAt(2, 1, PICK_ANY), aPumpkin);
	EXPECT_EQ(aBoard.GetTopPlantAt(2, 1, PICK_NORMAL_FIRST), aPot);
	EXPECT_EQ(aBoard.GetTopPlantAt(2, 1, PICK_ONLY_NORMAL), nullptr);

	Board& aCob = Playing();
	// The cannon is stored at column 3 but also covers column 4, so a lookup there must find it,
	// and column 5 must stay empty.
	Plant* aCannon = &AddPlant(3, 4, COB_CANNON);
	EXPECT_EQ(aCob.GetTopPlantAt(4, 4, PICK_ANY), aCannon);
	EXPECT_EQ(aCob.GetTopPlantAt(5, 4, PICK_ANY), nullptr);
}

TEST_F(BoardPlantingTest, CountsOfSunPlantsKindsAndEmptyPots)
{
	Board& aBoard = Playing(BACKGROUND_ROOF);
	AddPlant(0, 0, SUNFLOWER);
	AddPlant(1, 0, TWIN_SUNFLOWER);
	AddPlant(2, 0, PEASHOOTER);
	AddPlant(3, 0, FLOWER_POT);
	AddPlant(4, 0, FLOWER_POT);
	AddPlant(4, 0, PEASHOOTER);
	// Plants are counted, not the sun they give: the twin sunflower adds one.
	EXPECT_EQ(aBoard.CountSunFlowers(), 2);
	EXPECT_EQ(aBoard.CountPlantByType(PEASHOOTER), 2);
	// The pot at (4, 0) holds a peashooter and so is not empty; only the one at (3, 0) counts.
	EXPECT_EQ(aBoard.CountEmptyPotsOrLilies(FLOWER_POT), 1);
	EXPECT_EQ(aBoard.CountEmptyPotsOrLilies(LILY_PAD), 0);
}

TEST_F(BoardPlantingTest, AddPlantRecordsWhatKindWasPlanted)
{
	struct Case
	{
		SeedType seed;
		// The flags expected after planting just this seed. The last starts true and is lost with
		// the first plant that is neither a mushroom nor a coffee bean. The bean keeps it true
		// without counting as a mushroom used.
		bool peas, lobbers, mushrooms, onlyMushrooms;
	};
	const Case kCases[] = {
		{ PEASHOOTER, true, false, false, false },
		{ SPLIT_PEA, true, false, false, false },
		{ GATLING_PEA, true, false, false, false },
		{ KERNEL_PULT, false, true, false, false },
		{ WINTER_MELON, false, true, false, false },
		{ PUFF_SHROOM, false, false, true, true },
		{ COFFEE_BEAN, false, false, false, true },
		{ WALL_NUT, false, false, false, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(static_cast<int>(aCase.seed));
		// A new board for each seed, because the flags describe everything planted on a board so
		// far.
		Board& aBoard = Playing();
		ASSERT_NE(aBoard.AddPlant(1, 1, aCase.seed, SEED_NONE), nullptr);
		EXPECT_EQ(aBoard.peaShooterUsed, aCase.peas);
		EXPECT_EQ(aBoard.catapultPlantsUsed, aCase.lobbers);
		EXPECT_EQ(aBoard.mushroomsUsed, aCase.mushrooms);
		EXPECT_EQ(aBoard.mushroomAndCoffeeBeansOnly, aCase.onlyMushrooms);
	}
	Board& aBoard = Playing();
	aBoard.AddPlant(0, 0, SUNFLOWER, SEED_NONE);
	aBoard.AddPlant(0, 1, SUN_SHROOM, SEED_NONE);
	EXPECT_EQ(aBoard.maxSunPlants, 2);
	// The vove is emptied, so the next sunflower stands alone. The value must still be 2, as it
	// keeps the highest number reached and never follows a loss.
	aBoard.plants.DataArrayFreeAll();
	aBoard.AddPlant(0, 0, SUNFLOWER, SEED_NONE);
	EXPECT_EQ(aBoard.maxSunPlants, 2);
}

TEST_F(BoardPlantingTest, PlantingShowsDirtOrSplashAtTheCell)
{
	struct Case
	{
		const char* name;
		SeedType seed;
		bool water;
		// How far below the cell's top the effect is expected.
		int dy;
		ParticleEffect effect;
	};
	const Case kCases[] = {
		{ "peashooter", PEASHOOTER, false, 74, ParticleEffect::Planting },
		{ "flower pot", FLOWER_POT, false, 104, ParticleEffect::Planting },
		{ "lily pad", LILY_PAD, true, 89, ParticleEffect::PlantingPool },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// Effects belong to the app and outlast the board, so those of the case before would spoil
		// the count of one.
		A().effectSystem->EffectSystemFreeAll();
		Board& aBoard = Playing(BACKGROUND_POOL);
		if (aCase.water)
			Water(aBoard, 2);
		ASSERT_NE(aBoard.AddPlant(4, 2, aCase.seed, SEED_NONE), nullptr);
		const std::vector<MadeEffect> anEffects = EffectsOf(aCase.effect);
		ASSERT_EQ(anEffects.size(), 1u);
		// The expected place is derived from the cell's corner. Only the height depends on the
		// plant: the dirt of a flower pot lies 30 lower than that of a peashooter, 104 against 74.
		EXPECT_EQ(anEffects[0].x, static_cast<float>(aBoard.GridToPixelX(4, 2) + 41));
		EXPECT_EQ(anEffects[0].y, static_cast<float>(aBoard.GridToPixelY(4, 2) + aCase.dy));
		EXPECT_EQ(anEffects[0].renderOrder, 400000);
	}
	// Flying plants and the gardens make no dirt.
	A().effectSystem->EffectSystemFreeAll();
	Board& aBoard = Playing();
	// Both plants share the cell. The one effect counted belongs to the puff-shroom, and the
	// flying coffee bean adds none.
	aBoard.AddPlant(1, 1, PUFF_SHROOM, SEED_NONE);
	aBoard.AddPlant(1, 1, COFFEE_BEAN, SEED_NONE);
	EXPECT_EQ(EffectsOf(ParticleEffect::Planting).size(), 1u);
	Board& aGarden = Playing(BACKGROUND_ZEN_GARDEN, GAME_MODE_ZEN_GARDEN);
	// Cleared once the garden exists, so that the emptiness checked below speaks for the garden
	// plant alone.
	A().effectSystem->EffectSystemFreeAll();
	aGarden.AddPlant(1, 1, PEASHOOTER, SEED_NONE);
	EXPECT_TRUE(EffectsOf(ParticleEffect::Planting).empty());
}

TEST_F(BoardPlantingTest, TheFirstCoinOfTheFirstLevelTellsToClickTheSun)
{
	Board& aBoard = Playing();
	// The hint depends on the level at the moment the coin is added, so the level has to be set
	// first.
	aBoard.level = 1;
	aBoard.AddCoin(100, 100, COIN_SUN, MOTION_FROM_SKY);
	EXPECT_TRUE(aBoard.helpDisplayed[ADVICE_CLICK_ON_SUN]);
	EXPECT_EQ(aBoard.helpIndex, ADVICE_CLICK_ON_SUN);

	Board& aLater = Playing();
	// The same coin on level 2, so the level alone withholds the hint.
	aLater.level = 2;
	aLater.AddCoin(100, 100, COIN_SUN, MOTION_FROM_SKY);
	EXPECT_FALSE(aLater.helpDisplayed[ADVICE_CLICK_ON_SUN]);
}

TEST_F(BoardPlantingTest, FullPoolsCreateNothing)
{
	Board& aBoard = Playing();
	// On level 1 a coin would bring up the hint to click the sun, so its absence below shows that
	// the failed call stopped early.
	aBoard.level = 1;
	// Allocates until the pool returns null, which is how it reports being full.
	while (aBoard.plants.DataArrayAlloc() != nullptr)
	{
	}
	while (aBoard.coins.DataArrayAlloc() != nullptr)
	{
	}
	while (aBoard.projectiles.DataArrayAlloc() != nullptr)
	{
	}
	// Everything below depends on the pool being full, so the test stops here if it is not.
	ASSERT_EQ(aBoard.plants.size, 1024u);
	EXPECT_EQ(aBoard.AddPlant(1, 1, PEASHOOTER, SEED_NONE), nullptr);
	EXPECT_EQ(aBoard.NewPlant(1, 1, PEASHOOTER, SEED_NONE), nullptr);
	EXPECT_EQ(aBoard.AddCoin(100, 100, COIN_SUN, MOTION_FROM_SKY), nullptr);
	EXPECT_EQ(aBoard.AddProjectile(100, 100, 0, 1, PROJECTILE_PEA), nullptr);
	EXPECT_EQ(aBoard.plants.size, 1024u);
	EXPECT_EQ(aBoard.coins.size, 1024u);
	EXPECT_EQ(aBoard.projectiles.size, 1024u);
	// A failed planting must leave no trace: the usage flags keep their starting values, the hint
	// stays unseen and no dirt appears. Code that records or shows a planting therefore has to
	// come after the check for null.
	EXPECT_FALSE(aBoard.peaShooterUsed);
	EXPECT_TRUE(aBoard.mushroomAndCoffeeBeansOnly);
	EXPECT_FALSE(aBoard.helpDisplayed[ADVICE_CLICK_ON_SUN]);
	EXPECT_EQ(A().effectSystem->particleHolder->particleSystems.size, 0u);
}

} // namespace
} // namespace TarvonTest
