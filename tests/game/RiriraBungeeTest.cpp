// The bungee zombie on a real board in scene 3 with the stand-in set's bungee animation: its
// drop, landing, grab and rise, the umbrella's bounce, the cells it may aim at and the zombie it
// can carry down.
#include "effects/Reanimator.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "tests/game/RiriraActorTestKit.h"
#include "tests/game/StandInDefinitionsTestKit.h"
#include "tools/standin/StandInReanim.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// Fixture for these tests. googletest builds a new object for each test, so the constructor's
// board and animations are fresh every time. The helpers narrow the cells, add the actors and step
// one zombie.
class RiriraBungeeTest : public RiriraActorTest
{
protected:
	RiriraBungeeTest()
	{
		for (ReanimationType aType : { ReanimationType::Ririra_bungi, ReanimationType::Ririra })
			WriteReanim(TarvonStandIn::ReanimName(aType),
				ReanimWithoutPictures(aType));
		A().mDifficulty = 1;
		Day(2);
		// The dirt belongs to the board just made. A test that calls Day again has to lay it again
		// if it relies on it, as the weighted pick test does.
		for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
			mBoard->gridSquareType[aCol][5] = CELL_DIRT;
	}

	// Only (theCol, theRow) of that column can be aimed at.
	void OnlyCell(int theCol, int theRow)
	{
		// The kept cell holds whatever type Day gave it, and other columns are untouched. A test
		// therefore has to pass this same column to PickBungeeRiriraTarget for the pick to have
		// one outcome.
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
			if (aRow != theRow)
				mBoard->gridSquareType[theCol][aRow] = CELL_DIRT;
	}

	// The set up already picks a target, so tests pick again or overwrite targetCol and row. The
	// pointer is dereferenced at once; a test that wants to check it calls AddRiriraInRow itself.
	Ririra& Bungee() { return *mBoard->AddRiriraInRow(BUNGEE_RIRIRA, 0, -1); }

	Plant& PlantAt(int theCol, int theRow, SeedType theType = PEASHOOTER)
	{
		return *mBoard->NewPlant(theCol, theRow, theType, SEED_NONE);
	}

	// Updates until the test holds, at most theLimit; returns how many ran.
	template <typename Fn> int StepUntil(Ririra& theRirira, Fn theTest, int theLimit = 2000)
	{
		int aCount = 0;
		// The test runs before the first update, so the count is 0 if it already holds. Death also
		// ends the loop, which is why a test that returns false means "until it is dead". Reaching
		// theLimit is no failure here, so callers check the state they waited for.
		while (!theTest() && aCount < theLimit && !theRirira.dead)
		{
			theRirira.Update();
			aCount++;
		}
		return aCount;
	}
};

TEST_F(RiriraBungeeTest, DropsEightAPixelsAnUpdateGrabs300UpdatesAfterLandingAndRisesAwayWithThePlant)
{
	OnlyCell(3, 2);
	// A peashooter: the last sunflower on the board is spared by the target pick.
	Plant& aPlant = PlantAt(3, 2, PEASHOOTER);
	Ririra& aBungee = Bungee();
	// Replaces the target picked at set up: column 3 is passed in, and OnlyCell left row 2 as its
	// one choice, so no seed is needed.
	aBungee.PickBungeeRiriraTarget(3);
	ASSERT_FALSE(aBungee.dead);
	EXPECT_EQ(aBungee.targetCol, 3);
	EXPECT_EQ(aBungee.row, 2);
	EXPECT_FLOAT_EQ(aBungee.posX, static_cast<float>(mBoard->GridToPixelX(3, 2)));
	EXPECT_EQ(aBungee.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 2, 4));
	EXPECT_GE(aBungee.altitude, 3000.0f);
	EXPECT_LE(aBungee.altitude, 3150.0f);
	EXPECT_EQ(aBungee.phase, PHASE_BUNGEE_DROPPING);

	// The starting height lies between 3000 and 3150, so the first step is measured against the
	// value read here.
	const float aStart = aBungee.altitude;
	aBungee.Update();
	EXPECT_FLOAT_EQ(aBungee.altitude, aStart - 8.0f);
	// At 8 pixels a step the first height under 1500 is 1492 or more, so the phase must change on
	// the very update that crosses 1500.
	StepUntil(aBungee, [&] { return aBungee.altitude < 1500.0f; });
	EXPECT_EQ(aBungee.phase, PHASE_BUNGEE_DROPPING_CLOSE);
	StepUntil(aBungee, [&] { return aBungee.phase == PHASE_BUNGEE_LANDED; });
	// The last step is cut at the ground. A start of 3001 would have 1 pixel left after 375 steps,
	// and a full step would end at -7.
	EXPECT_FLOAT_EQ(aBungee.altitude, 0.0f);
	EXPECT_EQ(aBungee.phaseCounter, 300);
	EXPECT_TRUE(Body(aBungee)->IsAnimPlaying("anim_idle"));
	// Counted from the landing update: phaseCounter starts at 300 and the grab begins on the 300th
	// update after it.
	EXPECT_EQ(StepUntil(aBungee, [&] { return aBungee.phase == PHASE_BUNGEE_GRABBING; }), 300);
	EXPECT_EQ(aPlant.bungeeState, PLANT_BUNGEE_TARGETED);
	EXPECT_EQ(aBungee.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, 2, 0));
	EXPECT_TRUE(Body(aBungee)->IsAnimPlaying("anim_grab"));
	StepUntil(aBungee, [&] { return aBungee.phase == PHASE_BUNGEE_RISING; });
	// The plant goes from targeted to lifted as the rise begins, and from then on it counts as off
	// the ground.
	EXPECT_EQ(aPlant.bungeeState, PLANT_BUNGEE_LIFTED);
	EXPECT_TRUE(aPlant.NotOnGround());
	aBungee.Update();
	EXPECT_FLOAT_EQ(aBungee.altitude, 8.0f);
	// One rising update has already run, so these 74 make 75 in all. 75 steps of 8 are 600 pixels,
	// where the zombie is removed.
	EXPECT_EQ(StepUntil(aBungee, [] { return false; }), 74);
	EXPECT_TRUE(aBungee.dead);
	EXPECT_TRUE(aPlant.dead);
	// The plant is counted as eaten when the bungee gets away with it, not when it is grabbed.
	EXPECT_EQ(mBoard->plantsEaten, 1);
}

TEST_F(RiriraBungeeTest, AnUmbrellaLeafBouncesItUpEmptyHanded)
{
	OnlyCell(3, 2);
	Plant& aPlant = PlantAt(3, 2);
	// The leaf stands one column right and one row down of the target, so this also shows that its
	// cover reaches diagonally.
	PlantAt(4, 3, UMBRELLA_LEAF);
	Ririra& aBungee = Bungee();
	aBungee.PickBungeeRiriraTarget(3);
	StepUntil(aBungee, [&] { return aBungee.phase == PHASE_BUNGEE_RISING; }, 1000);
	EXPECT_TRUE(aBungee.hitUmbrella);
	// The two bounds are one step of 8 apart and so pin the bounce to the first height at or below
	// 40. From 48 a step gives 40, and from 41 it gives 33.
	EXPECT_LE(aBungee.altitude, 40.0f);
	EXPECT_GT(aBungee.altitude, 32.0f);
	EXPECT_EQ(aBungee.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_TOP, 0, 1));
	StepUntil(aBungee, [] { return false; });
	EXPECT_TRUE(aBungee.dead);
	EXPECT_FALSE(aPlant.dead);
	// The bounce comes before the landing, so the plant was not even marked as targeted.
	EXPECT_EQ(aPlant.bungeeState, PLANT_BUNGEE_NONE);
}

TEST_F(RiriraBungeeTest, TakesNoGraveBusterAndACattailOverAPumpkinLeavesALilyPad)
{
	struct Case
	{
		const char* name;
		// Planted in this order into the same cell; the last one is the plant whose state is
		// checked.
		std::vector<SeedType> plants;
		bool taken;
		bool lilyPad;
	};
	const Case kCases[] = {
		{ "peashooter", { PEASHOOTER }, true, false },
		{ "grave buster", { GRAVE_BUSTER }, false, false },
		{ "cattail over a pumpkin", { PUMPKIN, CATTAIL }, true, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// A new board for each case, so cell (6, 1) holds no plants of the case before.
		Day(2);
		Plant* aTop = nullptr;
		for (SeedType aType : aCase.plants)
			aTop = &PlantAt(6, 1, aType);
		Ririra& aBungee = Bungee();
		// The cell is set by hand instead of picked, so the steal can be tried on a grave buster,
		// which the pick would pass over.
		aBungee.targetCol = 6;
		aBungee.row = 1;
		aBungee.BungeeStealTarget();
		// The steal stores the ID of the plant it takes, with 0 for none. The lift works from that
		// ID, so with 0 it leaves the plant in its normal state.
		EXPECT_EQ(aBungee.targetPlantId != 0, aCase.taken);
		aBungee.BungeeLiftTarget();
		EXPECT_EQ(aTop->bungeeState, aCase.taken ? PLANT_BUNGEE_LIFTED : PLANT_BUNGEE_NONE);
		int aLilyPads = 0;
		// No case plants a lily pad, so one found in the cell was put there when the cattail was
		// taken.
		for (Plant& aPlant : mBoard->plants)
			aLilyPads += aPlant.seedType == LILY_PAD && aPlant.column == 6 && aPlant.row == 1 ? 1 : 0;
		EXPECT_EQ(aLilyPads, aCase.lilyPad ? 1 : 0);
	}
}

TEST_F(RiriraBungeeTest, TheTargetIsAWeightedPickOverTheCellsItMayTake)
{
	struct Cell
	{
		int col, row, weight;
	};
	for (uint32_t aSeed = 1; aSeed <= 10; aSeed++)
	{
		SCOPED_TRACE(aSeed);
		Day(2);
		for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
			mBoard->gridSquareType[aCol][5] = CELL_DIRT;
		// Column 4: a peashooter in row 0, a gravestone in row 1, dirt in row 2, a grave buster in
		// row 3, nothing in row 4.
		PlantAt(4, 0);
		// Filled in by hand: the type and the cell are set here so that the pick rules out row 1.
		GridItem* aStone = mBoard->gridItems.DataArrayAlloc();
		aStone->gridItemType = GRIDITEM_GRAVESTONE;
		aStone->gridX = 4;
		aStone->gridY = 1;
		mBoard->gridSquareType[4][2] = CELL_DIRT;
		PlantAt(4, 3, GRAVE_BUSTER);
		// The cells of column 4 that remain: the one with a plant weighs 10000 and the empty one
		// 1, 10001 together. The gravestone, dirt and grave buster cells have no share.
		const std::vector<Cell> aCells = { { 4, 0, 10000 }, { 4, 4, 1 } };

		Vorla::SRand(aSeed);
		// Makes the same draw as the pick will. Rolls 0 to 9999 fall on the peashooter and 10000
		// on the empty cell.
		const int aRoll = Vorla::Rand(10001);
		const Cell& anExpected = aRoll < 10000 ? aCells[0] : aCells[1];
		// Taken straight from the array, without the set up of AddRiriraInRow, so the type is set
		// by hand and the pick below is its first.
		Ririra* aBungee = mBoard->zombies.DataArrayAlloc();
		aBungee->ririraType = BUNGEE_RIRIRA;
		// Seeded again so that the pick sees the number already read into aRoll. This holds as
		// long as the target is the first thing the pick draws.
		Vorla::SRand(aSeed);
		aBungee->PickBungeeRiriraTarget(4);
		EXPECT_FALSE(aBungee->dead);
		EXPECT_EQ(aBungee->targetCol, anExpected.col);
		EXPECT_EQ(aBungee->row, anExpected.row);
	}
}

TEST_F(RiriraBungeeTest, WithNoCellToTakeItIsRemovedAtItsSetUp)
{
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
			mBoard->gridSquareType[aCol][aRow] = CELL_DIRT;
	// Called directly so that the pointer can be checked: the zombie is still returned, but it is
	// already marked dead.
	Ririra* aBungee = mBoard->AddRiriraInRow(BUNGEE_RIRIRA, 0, -1);
	ASSERT_NE(aBungee, nullptr);
	EXPECT_TRUE(aBungee->dead);
}

TEST_F(RiriraBungeeTest, ACarriedZombieIsSetDownWalkingAndTheBungeeRisesAtOnce)
{
	Ririra& aBungee = Bungee();
	Ririra* aRirira = mBoard->AddRiriraInRow(RIRIRA, 0, -1);
	ASSERT_NE(aRirira, nullptr);
	// Replaces the target chosen at set up with cell (5, 3), moves the zombie to that row and
	// links it to the bungee by ID.
	aBungee.BungeeDropRirira(aRirira, 5, 3);
	EXPECT_EQ(aBungee.targetCol, 5);
	EXPECT_EQ(aBungee.row, 3);
	EXPECT_EQ(aBungee.relatedRiriraId, mBoard->RiriraGetID(aRirira));
	EXPECT_EQ(aRirira->heightState, HEIGHT_CARRIED_BY_BUNGEE);
	EXPECT_EQ(aRirira->row, 3);
	EXPECT_FLOAT_EQ(aRirira->posX, aBungee.posX - 15.0f);
	EXPECT_EQ(aRirira->renderOrder, aBungee.renderOrder + 1);
	StepUntil(aBungee, [&] { return aBungee.phase == PHASE_BUNGEE_RISING; }, 1000);
	// Still 0 because the rise begins at the landing, without the 300 updates of waiting, and its
	// first step has not run yet.
	EXPECT_EQ(aBungee.altitude, 0.0f);
	// The link has to be cleared here: a bungee that is removed takes the zombie it is still
	// linked to with it.
	EXPECT_EQ(aBungee.relatedRiriraId, 0u);
	EXPECT_EQ(aRirira->heightState, HEIGHT_NORMAL);
	EXPECT_FALSE(aRirira->dead);
}

TEST_F(RiriraBungeeTest, ANewspaperZombieAskedForByAWaveArrivesAsABungee)
{
	// The last argument is wave 0, where the other tests pass -1. The type asked for is changed
	// during set up, so the zombie returned is already a dropping bungee.
	Ririra* aRirira = mBoard->AddRiriraInRow(NEWSPAPER_RIRIRA, 0, 0);
	ASSERT_NE(aRirira, nullptr);
	EXPECT_EQ(aRirira->ririraType, BUNGEE_RIRIRA);
	EXPECT_EQ(aRirira->phase, PHASE_BUNGEE_DROPPING);
}

TEST_F(RiriraBungeeTest, ItScreamsCloseToTheGroundExceptOnTheFinalBossLevel)
{
	// Naming std::pair in the first element gives the list its element type, so the second can be
	// plain braces.
	for (const auto& [aLevel, aClose] : { std::pair{ 2, true }, { 50, false } })
	{
		SCOPED_TRACE(aLevel);
		Day(aLevel);
		Ririra& aBungee = Bungee();
		// Two steps around the 1500 mark: 1510 - 8 = 1502 is still above it, and 1494 is below.
		// Level 50 crosses at the same height but keeps its phase.
		aBungee.altitude = 1510.0f;
		aBungee.Update();
		EXPECT_EQ(aBungee.phase, PHASE_BUNGEE_DROPPING);
		aBungee.Update();
		EXPECT_FLOAT_EQ(aBungee.altitude, 1494.0f);
		EXPECT_EQ(aBungee.phase, aClose ? PHASE_BUNGEE_DROPPING_CLOSE : PHASE_BUNGEE_DROPPING);
	}
}

} // namespace
} // namespace TarvonTest
