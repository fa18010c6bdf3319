// The fog on a fog board: its regrow and clear rates, the left column's cap, the cells a plantern
// and a torchwood clear; the ice trail's sparkle following the trail and fading out.
#include "effects/TarvParticle.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "tests/game/RiriraActorTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

// Runs the board's fog and ice updates tick by tick and checks the cell values and particle state
// they leave behind. The fog tests build their board through Fog, fill the whole grid with one
// number and call UpdateFog, so an expected cell is the start value plus regrow, capped, minus
// what a plant clears. Column 4 is the leftmost fog column on these boards, and it has a lower cap
// than the columns to its right. The last test drives UpdateIce instead and follows one row's
// sparkle from creation to removal.
class BoardFogTest : public RiriraActorTest
{
protected:
	// Level 2 puts the left fog column at 4, which the column numbers in the tests below rely on.
	// Zero offset keeps plants over their own fog cells, and a zero countdown gives the slow base
	// rates.
	Board& Fog(int theLevel = 2)
	{
		Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_FOG);
		aBoard.level = theLevel;
		aBoard.fogOffset = 0.0f;
		aBoard.fogBlownCountDown = 0;
		SetFog(aBoard, 100);
		return aBoard;
	}

	static void SetFog(Board& theBoard, int theValue)
	{
		for (auto& aColumn : theBoard.gridCelFog)
		{
			for (int32_t& aCell : aColumn)
				aCell = theValue;
		}
	}

	// How many fog cells differ from theValue.
	static int CellsNot(Board& theBoard, int theValue)
	{
		int aCount = 0;
		for (auto& aColumn : theBoard.gridCelFog)
		{
			for (int32_t aCell : aColumn)
				aCount += aCell != theValue ? 1 : 0;
		}
		return aCount;
	}

	// The system's list holds ids rather than pointers, so the head's value has to be looked up in
	// the holder's array. A missing system or an empty list gives nullptr.
	TarvParticleEmitter* FirstEmitter(TarvParticleSystem* theSystem)
	{
		if (theSystem == nullptr || theSystem->emitters.head == nullptr)
			return nullptr;
		return theSystem->holder->emitters.DataArrayTryToGet(theSystem->emitters.head->value);
	}
};

TEST_F(BoardFogTest, LeftFogColumnByModeAndLevel)
{
	struct Case
	{
		int mode;
		int level;
		int column;
	};
	// The adventure levels sit on the edges of the ranges: 31 gives 6, 32 and 36 give 5, 37 gives
	// 4.
	const Case kCases[] = {
		{ GAME_MODE_ADVENTURE, 2, 4 },
		{ GAME_MODE_ADVENTURE, 31, 6 },
		{ GAME_MODE_ADVENTURE, 32, 5 },
		{ GAME_MODE_ADVENTURE, 36, 5 },
		{ GAME_MODE_ADVENTURE, 37, 4 },
		{ GAME_MODE_AIR_RAID, 0, 6 },
		{ GAME_MODE_SURVIVAL_FOG_NORMAL, 0, 5 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.level);
		Board& aBoard = Fog(aCase.level);
		// Fog builds an adventure board, so the mode is swapped afterwards and LeftFogColumn has
		// to see the new one.
		mApp->gameMode = static_cast<GameMode>(aCase.mode);
		EXPECT_EQ(aBoard.LeftFogColumn(), aCase.column);
	}
}

TEST_F(BoardFogTest, RegrowAndClearRatesFollowTheBlownCountDown)
{
	struct Case
	{
		int countDown;
		int regrow;
		int clear;
	};
	// Clearing is twice the regrow in each case, so a cleared cell still loses fog. At 2000 the
	// torchwood's cell goes 100 + 20 - 40 = 80; one tick lower it goes 100 + 1 - 2 = 99.
	const Case kCases[] = { { 0, 3, 6 }, { 1999, 1, 2 }, { 2000, 20, 40 } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.countDown);
		Board& aBoard = Fog();
		aBoard.fogBlownCountDown = aCase.countDown;
		Plant* aTorch = aBoard.AddPlant(6, 2, TORCHWOOD, SEED_NONE);
		ASSERT_NE(aTorch, nullptr);
		aBoard.UpdateFog();
		// Row 0 is out of the torchwood's reach, so this cell shows the regrow alone.
		EXPECT_EQ(aBoard.gridCelFog[5][0], 100 + aCase.regrow);
		EXPECT_EQ(aBoard.gridCelFog[3][0], 100) << "left of the fog";
		EXPECT_EQ(aBoard.gridCelFog[6][2], 100 + aCase.regrow - aCase.clear);
	}
}

TEST_F(BoardFogTest, LeftColumnStopsAt200)
{
	Board& aBoard = Fog();
	// 199 + 3 would pass 200, so the left column stops there on the first tick, while its
	// neighbour takes both: 199 + 6 = 205.
	SetFog(aBoard, 199);
	aBoard.UpdateFog();
	aBoard.UpdateFog();
	EXPECT_EQ(aBoard.gridCelFog[4][3], 200);
	EXPECT_EQ(aBoard.gridCelFog[5][3], 205);
	SetFog(aBoard, 254);
	aBoard.UpdateFog();
	EXPECT_EQ(aBoard.gridCelFog[8][6], 255);
	// The left column started above its cap at 254 and is pulled down to it, not merely kept from
	// growing.
	EXPECT_EQ(aBoard.gridCelFog[4][6], 200);
}

TEST_F(BoardFogTest, PlanternAndTorchwoodClearTheirShapes)
{
	// A plantern in column 7: its block reaches columns 4 to 10, of which 4 to 8 are fog; the
	// corners of the block in column 4 are left.
	Board& aBoard = Fog();
	SetFog(aBoard, 255);
	ASSERT_NE(aBoard.AddPlant(7, 3, PLANTERN, SEED_NONE), nullptr);
	aBoard.UpdateFog();
	int aCleared = 0;
	for (int aX = 4; aX < 9; aX++)
	{
		// Rows 1 to 5 of five columns make 25 cells, less the two corners in column 4: 23. The
		// caps apply before clearing, hence 200 - 6 and 255 - 6.
		for (int aY = 0; aY < 7; aY++)
			aCleared += aBoard.gridCelFog[aX][aY] == (aX == 4 ? 200 : 255) - 6 ? 1 : 0;
	}
	EXPECT_EQ(aCleared, 23);
	// 20 cleared cells in columns 5 to 8, plus all 7 cells of column 4.
	EXPECT_EQ(CellsNot(aBoard, 255), 20 + 7) << "the left column is capped at 200";
	EXPECT_EQ(aBoard.gridCelFog[7][3], 255 - 6);
	EXPECT_EQ(aBoard.gridCelFog[4][2], 200 - 6);
	EXPECT_EQ(aBoard.gridCelFog[4][1], 200) << "corner";
	EXPECT_EQ(aBoard.gridCelFog[4][5], 200) << "corner";
	EXPECT_EQ(aBoard.gridCelFog[7][0], 255);

	// Net 3 a tick in normal play.
	SetFog(aBoard, 100);
	aBoard.UpdateFog();
	EXPECT_EQ(aBoard.gridCelFog[6][3], 97);

	// The fog pushed right by 250 moves the plant's centre three columns left.
	SetFog(aBoard, 100);
	aBoard.fogOffset = 250.0f;
	aBoard.UpdateFog();
	// The centre moves from column 7 to 4, so the block ends at column 7 and this cell only
	// regrows.
	EXPECT_EQ(aBoard.gridCelFog[8][3], 100 + 3) << "now out of the block";

	Board& aTorchBoard = Fog();
	SetFog(aTorchBoard, 150);
	ASSERT_NE(aTorchBoard.AddPlant(6, 2, TORCHWOOD, SEED_NONE), nullptr);
	aTorchBoard.UpdateFog();
	aCleared = 0;
	for (int aX = 5; aX < 9; aX++)
	{
		for (int aY = 0; aY < 7; aY++)
			aCleared += aTorchBoard.gridCelFog[aX][aY] == 150 + 3 - 6 ? 1 : 0;
	}
	EXPECT_EQ(aCleared, 5);
}

TEST_F(BoardFogTest, NoFogUpdateOffTheFogBackground)
{
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	SetFog(aBoard, 100);
	aBoard.UpdateFog();
	EXPECT_EQ(CellsNot(aBoard, 100), 0);
}

TEST_F(BoardFogTest, IceSparkleFollowsTheTrailAndFades)
{
	Board& aBoard = Fog();
	// The alpha is a tenth of the timer in whole numbers: 2551 gives 255 here, and 101 gives 10
	// further down.
	aBoard.iceTimer[1] = 2551;
	aBoard.iceMinX[1] = 300;
	aBoard.UpdateIce();
	TarvParticleSystem* aSparkle = mApp->ParticleTryToGet(aBoard.iceParticleID[1]);
	ASSERT_NE(aSparkle, nullptr);
	EXPECT_EQ(aSparkle->renderOrder, 200003 + 10000);
	TarvParticleEmitter* anEmitter = FirstEmitter(aSparkle);
	ASSERT_NE(anEmitter, nullptr);
	EXPECT_FLOAT_EQ(anEmitter->center.x, 300.0f);
	EXPECT_FLOAT_EQ(anEmitter->center.y, 80.0f + 85.0f);
	EXPECT_EQ(anEmitter->colorOverride.mAlpha, 255);

	aBoard.iceMinX[1] = 340;
	aBoard.UpdateIce();
	EXPECT_EQ(mApp->ParticleTryToGet(aBoard.iceParticleID[1]), aSparkle) << "the same system, moved";
	EXPECT_FLOAT_EQ(anEmitter->center.x, 340.0f);

	aBoard.iceTimer[1] = 101;
	aBoard.UpdateIce();
	EXPECT_EQ(anEmitter->colorOverride.mAlpha, 10);

	aBoard.iceTimer[1] = 1;
	aBoard.UpdateIce();
	// When the timer runs out the trail's edge goes back to 800 and the id is cleared. The system
	// is only marked dead, so the pointer can still be read.
	EXPECT_EQ(aBoard.iceMinX[1], 800);
	EXPECT_TRUE(aSparkle->dead);
	EXPECT_EQ(aBoard.iceParticleID[1], 0u);
	EXPECT_EQ(mApp->ParticleTryToGet(aBoard.iceParticleID[2]), nullptr) << "rows without ice get none";
}

} // namespace
} // namespace TarvonTest
