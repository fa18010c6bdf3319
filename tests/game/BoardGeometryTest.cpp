// Tests of the vove geometry: the column and row rules at their edges on every stage kind, the
// cell tops with high ground and the roof's slope, the planting offsets and the coffee-bean
// snap, the seed-bank places, the zen garden's grid, the zombie ids and the overlap tests.
#include "tests/game/BoardTestKit.h"

#include "game/SeedPacket.h"
#include "game/ZenGarden.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TarvonTest
{
namespace
{

// Checks the board's conversions between pixels and cells, and the lookups built on them, against
// tables of hand-worked numbers. The tables share one grid: columns are 80 wide from x 40, and
// rows start at y 80, 100 tall on day and 85 tall on pool. The roof's flat half starts at y 70
// with rows of 85, and its left half slopes. Geometry cases go through B, which keeps one board
// and changes its background, so a case that alters a cell must restore it. Tests that add plants
// or zombies, or change the seed bank, build their own board.
class BoardGeometryTest : public BoardTest
{
protected:
	Board& B(StageBackground theBackground, int theMode = GAME_MODE_ADVENTURE)
	{
		// A new board is made only for the first call or a change of mode. Otherwise the old one
		// comes back with its cells as the last case left them.
		if (mBoard == nullptr || A().gameMode != theMode)
			MakeBoard(theMode);
		mBoard->background = theBackground;
		return *mBoard;
	}
};

TEST_F(BoardGeometryTest, PointsToCells)
{
	// Points come in pairs around an edge: x 39 is outside and 40 is column 0; x 759 gives (759 -
	// 40) / 80 = 8, and 760 is held at 8. Only the left and top sides give -1, the right and
	// bottom being clamped. A point left of the grid has no row either, though its y alone would
	// give one.
	const struct
	{
		const char* mName;
		StageBackground mBackground;
		int mX, mY;
		int mCol, mRow, mColKept, mRowKept;
	} kCases[] = {
		{ "left of the vove", BACKGROUND_DAY, 39, 300, -1, -1, 0, 2 },
		{ "first column", BACKGROUND_DAY, 40, 300, 0, 2, 0, 2 },
		{ "last column", BACKGROUND_DAY, 759, 300, 8, 2, 8, 2 },
		{ "right of the vove", BACKGROUND_DAY, 760, 300, 8, 2, 8, 2 },
		{ "above the vove", BACKGROUND_DAY, 300, 79, 3, -1, 3, 0 },
		{ "day bottom row", BACKGROUND_DAY, 300, 579, 3, 4, 3, 4 },
		{ "below the day vove", BACKGROUND_DAY, 300, 580, 3, 4, 3, 4 },
		{ "night like day", BACKGROUND_NIGHT, 300, 179, 3, 0, 3, 0 },
		{ "pool bottom row", BACKGROUND_POOL, 300, 589, 3, 5, 3, 5 },
		{ "below the pool", BACKGROUND_POOL, 300, 590, 3, 5, 3, 5 },
		{ "fog like pool", BACKGROUND_FOG, 300, 165, 3, 1, 3, 1 },
		{ "roof column 0", BACKGROUND_ROOF, 100, 160, 0, 0, 0, 0 },
		{ "roof column 4", BACKGROUND_ROOF, 400, 160, 4, 0, 4, 0 },
		{ "roof right half", BACKGROUND_ROOF, 500, 160, 5, 0, 5, 0 },
		{ "roof slope lifts the row", BACKGROUND_NIGHT_ROOF, 400, 235, 4, 1, 4, 1 },
		{ "roof rows stop at 4", BACKGROUND_ROOF, 500, 590, 5, 4, 5, 4 },
		{ "roof left of the vove", BACKGROUND_ROOF, 10, 160, -1, -1, 0, 0 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = B(aCase.mBackground);
		EXPECT_EQ(aBoard.PixelToGridX(aCase.mX, aCase.mY), aCase.mCol);
		EXPECT_EQ(aBoard.PixelToGridY(aCase.mX, aCase.mY), aCase.mRow);
		// These variants turn -1 into the nearest cell. For x 39, y 300 the column becomes 0, and
		// the row is worked out from y as 2 instead of being lost with the column.
		EXPECT_EQ(aBoard.PixelToGridXKeepOnBoard(aCase.mX, aCase.mY), aCase.mColKept);
		EXPECT_EQ(aBoard.PixelToGridYKeepOnBoard(aCase.mX, aCase.mY), aCase.mRowKept);
	}
}

TEST_F(BoardGeometryTest, CellsToPoints)
{
	// Left of column 5 the roof drops 20 per column: column 4 in row 0 is 70 + 20 = 90, and column
	// -1 in row 2 is 70 + 2 * 85 + 6 * 20 = 360. High ground lifts a cell by 30, as in 70 + 85 -
	// 30 = 125.
	const struct
	{
		const char* mName;
		StageBackground mBackground;
		int mCol, mRow;
		bool mHighGround;
		int mX, mY;
	} kCases[] = {
		{ "day", BACKGROUND_DAY, 3, 2, false, 280, 280 },
		{ "day high ground", BACKGROUND_DAY, 3, 2, true, 280, 250 },
		{ "pool", BACKGROUND_POOL, 0, 5, false, 40, 505 },
		{ "roof left half", BACKGROUND_ROOF, 4, 0, false, 360, 90 },
		{ "roof right half", BACKGROUND_ROOF, 5, 0, false, 440, 70 },
		{ "roof high ground", BACKGROUND_ROOF, 6, 1, true, 520, 125 },
		{ "roof left edge", BACKGROUND_ROOF, -1, 2, false, -40, 360 },
		{ "day left edge", BACKGROUND_DAY, -1, 2, false, -40, 280 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = B(aCase.mBackground);
		// Column -1 is a valid question for the pixel functions but has no cell in the array, so
		// it must not be used as an index.
		if (aCase.mCol >= 0)
			aBoard.gridSquareType[aCase.mCol][aCase.mRow] = aCase.mHighGround ? CELL_HIGH_GROUND : CELL_GRASS;
		EXPECT_EQ(aBoard.GridToPixelX(aCase.mCol, aCase.mRow), aCase.mX);
		EXPECT_EQ(aBoard.GridToPixelY(aCase.mCol, aCase.mRow), aCase.mY);
		// The next case may get the same board, and a leftover high cell would raise its result by
		// 30.
		if (aCase.mCol >= 0)
			aBoard.gridSquareType[aCase.mCol][aCase.mRow] = CELL_GRASS;
	}
}

TEST_F(BoardGeometryTest, GroundLineOfARow)
{
	// A mHighCol of -1 means no high ground. The roof slope is continuous here, a quarter pixel
	// for each pixel left of x 440: at x 100 that is 340 / 4 = 85, so row 0 lies at 70 + 85 = 155.
	// On the roof the mark in column 8 lifts the line even at x 600, which is in column 7; on day
	// the marked column is the one under the point.
	const struct
	{
		const char* mName;
		StageBackground mBackground;
		float mX;
		int mRow;
		int mHighCol;
		float mY;
	} kCases[] = {
		{ "roof slope", BACKGROUND_ROOF, 100.0f, 0, -1, 155.0f },
		{ "roof flat", BACKGROUND_NIGHT_ROOF, 600.0f, 1, -1, 155.0f },
		{ "roof high ground at the house", BACKGROUND_ROOF, 600.0f, 1, 8, 125.0f },
		{ "day", BACKGROUND_DAY, 100.0f, 2, -1, 280.0f },
		{ "day high ground", BACKGROUND_DAY, 100.0f, 2, 0, 250.0f },
		{ "pool", BACKGROUND_POOL, 700.0f, 2, -1, 250.0f },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = B(aCase.mBackground);
		if (aCase.mHighCol >= 0)
			aBoard.gridSquareType[aCase.mHighCol][aCase.mRow] = CELL_HIGH_GROUND;
		EXPECT_EQ(aBoard.GetPosYBasedOnRow(aCase.mX, aCase.mRow), aCase.mY);
		if (aCase.mHighCol >= 0)
			aBoard.gridSquareType[aCase.mHighCol][aCase.mRow] = CELL_GRASS;
	}
}

TEST_F(BoardGeometryTest, PlantingOffsetsShiftThePoint)
{
	// The shifts add up: a grave buster in the zen garden gets 15 - 25 = -10. The mushroom garden
	// has no shift of its own although it runs in the same mode.
	const struct
	{
		const char* mName;
		int mMode;
		StageBackground mBackground;
		SeedType mSeed;
		int mShift;
	} kCases[] = {
		{ "plain plant", GAME_MODE_ADVENTURE, BACKGROUND_DAY, PEASHOOTER, 0 },
		{ "grave buster", GAME_MODE_ADVENTURE, BACKGROUND_NIGHT, GRAVE_BUSTER, 15 },
		{ "flying", GAME_MODE_ADVENTURE, BACKGROUND_DAY, COFFEE_BEAN, 15 },
		{ "spikeweed", GAME_MODE_ADVENTURE, BACKGROUND_DAY, SPIKEWEED, -15 },
		{ "spikerock", GAME_MODE_ADVENTURE, BACKGROUND_DAY, SPIKEROCK, -15 },
		{ "zen garden", GAME_MODE_ZEN_GARDEN, BACKGROUND_ZEN_GARDEN, PEASHOOTER, -25 },
		{ "zen garden grave buster", GAME_MODE_ZEN_GARDEN, BACKGROUND_ZEN_GARDEN, GRAVE_BUSTER, -10 },
		{ "mushroom garden", GAME_MODE_ZEN_GARDEN, BACKGROUND_MUSHROOM_GARDEN, PEASHOOTER, 0 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = B(aCase.mBackground, aCase.mMode);
		int aY = 300;
		// The function changes its first argument in place, so each case starts again from 300.
		aBoard.OffsetYForPlanting(aY, aCase.mSeed);
		EXPECT_EQ(aY, 300 + aCase.mShift);
	}
	// The planting row is taken after the shift: 170 lies in row 0, 185 in row 1.
	Board& aBoard = B(BACKGROUND_DAY);
	EXPECT_EQ(aBoard.PlantingPixelToGridY(300, 170, GRAVE_BUSTER), 1);
	EXPECT_EQ(aBoard.PlantingPixelToGridY(300, 185, SPIKEWEED), 0);
	EXPECT_EQ(aBoard.PlantingPixelToGridY(300, 185, PEASHOOTER), 1);
	// The seed moves the point only in y; the column stays (300 - 40) / 80 = 3.
	EXPECT_EQ(aBoard.PlantingPixelToGridX(300, 185, SPIKEWEED), 3);
}

// A sleeping plant in the point's row, one row down (shifted point + 30) or one row up
// (shifted point - 50) draws the coffee bean to it; the bean's own +15 comes first.
TEST_F(BoardGeometryTest, CoffeeBeansSnapToASleepingPlant)
{
	// Worked through for day rows: 350 + 15 = 365 is row 2, and 30 more gives 395 in row 3, where
	// the sleeper is. 275 + 15 = 290 is row 2, and 50 less gives 240 in row 1. In the last case
	// 290 + 15 + 30 = 335 is still row 2, so the sleeper in row 3 is not reached.
	const struct
	{
		const char* mName;
		int mPlantRow;
		bool mAsleep;
		int mY;
		int mRow;
	} kCases[] = {
		{ "in its row", 2, true, 290, 2 },
		{ "the row below", 3, true, 350, 3 },
		{ "the row above", 1, true, 275, 1 },
		{ "an awake plant above", 1, false, 275, 2 },
		{ "too far below", 3, true, 290, 2 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// A fresh board per case keeps an earlier sleeper from drawing the bean.
		Board& aBoard = MakeBoard();
		Plant* aPlant = aBoard.NewPlant(2, aCase.mPlantRow, FUME_SHROOM, SEED_NONE);
		ASSERT_NE(aPlant, nullptr);
		aPlant->asleep = aCase.mAsleep;
		EXPECT_EQ(aBoard.PlantingPixelToGridY(210, aCase.mY, COFFEE_BEAN), aCase.mRow);
		// x 30 is left of the grid, so no row is found, whatever plant is near.
		EXPECT_EQ(aBoard.PlantingPixelToGridY(30, aCase.mY, COFFEE_BEAN), -1);
	}
}

TEST_F(BoardGeometryTest, SeedPacketPlacesAndBankWidths)
{
	// The six- and seven-packet places fit one spacing, (439 - 203) / 4 = 59; fuller banks pack
	// closer while the bank itself widens. The conveyor belt shares the extra width of ten packets
	// but places its slots differently.
	const struct
	{
		const char* mName;
		int mMode;
		int mPackets, mSlot;
		int mX, mExtra;
	} kCases[] = {
		{ "six packets", GAME_MODE_ADVENTURE, 6, 2, 203, 0 },
		{ "seven packets", GAME_MODE_ADVENTURE, 7, 6, 439, 60 },
		{ "eight packets", GAME_MODE_ADVENTURE, 8, 2, 189, 76 },
		{ "nine packets", GAME_MODE_ADVENTURE, 9, 2, 184, 112 },
		{ "ten packets", GAME_MODE_ADVENTURE, 10, 9, 538, 153 },
		{ "conveyor belt", GAME_MODE_PORTAL_COMBAT, 10, 2, 191, 153 },
		{ "slot machine", GAME_MODE_SLOT_MACHINE, 3, 1, 306, 0 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = MakeBoard(aCase.mMode);
		aBoard.seedBank->numPackets = aCase.mPackets;
		EXPECT_EQ(aBoard.GetSeedPacketPositionX(aCase.mSlot), aCase.mX);
		EXPECT_EQ(aBoard.GetSeedBankExtraWidth(), aCase.mExtra);
	}
}

// Only the zen garden on its own backgrounds asks the garden; the garden's answers differ from
// the vove's at these points.
TEST_F(BoardGeometryTest, ZenRuleChoosesTheGardensGrid)
{
	// The cases that follow the garden's rule need this object, and the test asks it directly for
	// their expected values.
	A().zenGarden = new ZenGarden();
	const struct
	{
		const char* mName;
		int mMode;
		StageBackground mBackground;
		bool mGarden;
	} kCases[] = {
		{ "zen garden", GAME_MODE_ZEN_GARDEN, BACKGROUND_ZEN_GARDEN, true },
		{ "mushroom garden", GAME_MODE_ZEN_GARDEN, BACKGROUND_MUSHROOM_GARDEN, true },
		{ "aquarium", GAME_MODE_ZEN_GARDEN, BACKGROUND_AQUARIUM, true },
		{ "zen garden on day", GAME_MODE_ZEN_GARDEN, BACKGROUND_DAY, false },
		{ "zen background in adventure", GAME_MODE_ADVENTURE, BACKGROUND_ZEN_GARDEN, false },
		{ "tree of wisdom", GAME_MODE_TREE_OF_WISDOM, BACKGROUND_TREE_OF_WISDOM, false },
	};
	ZenGarden& aGarden = *A().zenGarden;
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = B(aCase.mBackground, aCase.mMode);
		// Where the garden is not asked, the day grid's numbers must come out: (300 - 40) / 80 = 3
		// and (300 - 80) / 100 = 2, and back again 40 + 3 * 80 = 280 and 80 + 2 * 100 = 280.
		EXPECT_EQ(aBoard.PixelToGridX(300, 300), aCase.mGarden ? aGarden.PixelToGridX(300, 300) : 3);
		EXPECT_EQ(aBoard.PixelToGridY(300, 300), aCase.mGarden ? aGarden.PixelToGridY(300, 300) : 2);
		EXPECT_EQ(aBoard.GridToPixelX(3, 2), aCase.mGarden ? aGarden.GridToPixelX(3, 2) : 280);
		EXPECT_EQ(aBoard.GridToPixelY(3, 2), aCase.mGarden ? aGarden.GridToPixelY(3, 2) : 280);
	}
}

TEST_F(BoardGeometryTest, ZombieIdsGoStaleWithTheirSlot)
{
	Board& aBoard = MakeBoard();
	EXPECT_EQ(aBoard.RiriraTryToGet(0), nullptr);
	// The low 16 bits hold the slot and the high 16 bits the key. Slot 1024 has no zombie, so a
	// plausible key must not help.
	EXPECT_EQ(aBoard.RiriraTryToGet(1024u | (1001u << 16)), nullptr);
	Ririra* aFirst = aBoard.AddRiriraInRow(RIRIRA, 0, -1);
	ASSERT_NE(aFirst, nullptr);
	const RiriraID aFirstId = aBoard.RiriraGetID(aFirst);
	EXPECT_EQ(aBoard.RiriraTryToGet(aFirstId), aFirst);
	EXPECT_EQ(aBoard.RiriraGet(aFirstId), aFirst);
	aFirst->DieNoLoot();
	// The dead zombie's slot becomes free for reuse only when the delete queue has run.
	aBoard.ProcessDeleteQueue();
	Ririra* aSecond = aBoard.AddRiriraInRow(RIRIRA, 0, -1);
	// The second zombie must land at the same address, or the next check would prove nothing. A
	// stored pointer could not tell the two apart; the id can.
	ASSERT_EQ(aSecond, aFirst);
	EXPECT_EQ(aBoard.RiriraTryToGet(aFirstId), nullptr);
	EXPECT_EQ(aBoard.RiriraTryToGet(aBoard.RiriraGetID(aSecond)), aSecond);
}

TEST_F(BoardGeometryTest, Overlaps)
{
	const Vorla::TRect<int> aRect(0, 0, 10, 10);
	// Only the horizontal extents count, so a rectangle 50 lower still overlaps by 5. Touching
	// edges give 0 and a gap gives its width as a negative number.
	EXPECT_EQ(GetRectOverlap(aRect, Vorla::TRect<int>(5, 50, 10, 10)), 5);
	EXPECT_EQ(GetRectOverlap(aRect, Vorla::TRect<int>(10, 0, 10, 10)), 0);
	EXPECT_EQ(GetRectOverlap(aRect, Vorla::TRect<int>(20, 0, 10, 10)), -10);

	// The test is the distance from the centre to the rectangle's nearest point, with the radius
	// itself included: corner (3, 4) is 5 away and hits, while corner (4, 4) is about 5.7 away and
	// misses. A centre inside the rectangle hits at any distance from its edges.
	EXPECT_TRUE(GetCircleRectOverlap(0, 0, 5, Vorla::TRect<int>(5, -3, 10, 10)));
	EXPECT_TRUE(GetCircleRectOverlap(0, 0, 5, Vorla::TRect<int>(3, 4, 10, 10)));
	EXPECT_FALSE(GetCircleRectOverlap(0, 0, 5, Vorla::TRect<int>(6, 0, 10, 10)));
	EXPECT_FALSE(GetCircleRectOverlap(0, 0, 5, Vorla::TRect<int>(4, 4, 10, 10)));
	EXPECT_TRUE(GetCircleRectOverlap(5, 5, 1, aRect));
	EXPECT_TRUE(GetCircleRectOverlap(-16, 5, 16, aRect));
}

} // namespace
} // namespace TarvonTest
