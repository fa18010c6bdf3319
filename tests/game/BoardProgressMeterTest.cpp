// Tests of the progress meter's value: the creep toward the target of the wave's span (fast while
// far behind), that it never goes down, the boss's lost health on the final level, and a
// countdown that never started.
#include "tests/game/BoardTestKit.h"

#include "game/Board.h"
#include "game/system/PlayerInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace TarvonTest
{
namespace
{

class BoardProgressMeterTest : public BoardTest
{
protected:
	// A first play of level 1: four waves and a meter without flags (start 50 (w-1), step 50).
	Board& MakeMeterBoard()
	{
		mPlayer->finishedAdventure = 0;
		Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
		aBoard.level = 1;
		aBoard.numWaves = 4;
		aBoard.ririraHealthToNextWave = -1;
		return aBoard;
	}

	// The level clocks at which the value grew over theTicks updates.
	std::vector<int> Growth(Board& theBoard, int theTicks)
	{
		std::vector<int> aTicks;
		for (int i = 0; i < theTicks; i++)
		{
			theBoard.mainCounter++;
			const int aBefore = theBoard.progressMeterWidth;
			theBoard.UpdateProgressMeter();
			EXPECT_GE(theBoard.progressMeterWidth, aBefore);
			if (theBoard.progressMeterWidth > aBefore)
				aTicks.push_back(theBoard.mainCounter);
		}
		return aTicks;
	}
};

TEST_F(BoardProgressMeterTest, TheMeterCreepsTowardItsTarget)
{
	Board& aBoard = MakeMeterBoard();
	EXPECT_FALSE(aBoard.ProgressMeterHasFlags());
	// Before the first wave nothing moves.
	aBoard.ririraCountDown = aBoard.ririraCountDownStart = 2500;
	EXPECT_TRUE(Growth(aBoard, 100).empty());

	// Half way through the countdown after wave 1: target 25, one unit every 20 updates.
	aBoard.currentWave = 1;
	aBoard.ririraCountDown = 1250;
	EXPECT_EQ(Growth(aBoard, 100), std::vector<int>({ 120, 140, 160, 180, 200 }));
	EXPECT_EQ(aBoard.progressMeterWidth, 5);

	// After wave 3 with the countdown run out the target is 150: from 5 up to 100 the meter is
	// more than a step (50) behind and gains one unit every 5 updates.
	aBoard.currentWave = 3;
	aBoard.ririraCountDown = 0;
	aBoard.mainCounter = 0;
	const std::vector<int> aFast = Growth(aBoard, 500);
	ASSERT_EQ(aFast.size(), 97u);
	for (size_t i = 0; i < 95; i++)
		EXPECT_EQ(aFast[i], 5 * static_cast<int>(i + 1)) << i;
	// Within a step of the target the pace falls back to every 20 updates.
	EXPECT_EQ(aFast[95], 480);
	EXPECT_EQ(aFast[96], 500);
	EXPECT_EQ(aBoard.progressMeterWidth, 102);
}

TEST_F(BoardProgressMeterTest, FlagsTakeTheirShareOfTheMeter)
{
	mPlayer->finishedAdventure = 1;
	Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
	aBoard.level = 5;
	aBoard.numWaves = 10;
	aBoard.ririraHealthToNextWave = -1;
	ASSERT_TRUE(aBoard.ProgressMeterHasFlags());
	// One flag leaves 138 for the nine spans; after wave 1 the target is 138 / 9 = 15, and the
	// meter, never more than a step (15) behind, creeps there one unit every 20 updates.
	aBoard.currentWave = 1;
	aBoard.ririraCountDown = 0;
	aBoard.ririraCountDownStart = 2500;
	const std::vector<int> aTicks = Growth(aBoard, 400);
	ASSERT_EQ(aTicks.size(), 15u);
	for (size_t i = 0; i < aTicks.size(); i++)
		EXPECT_EQ(aTicks[i], 20 * static_cast<int>(i + 1)) << i;
	// The flag wave (wave 10) ends at the full meter.
	aBoard.currentWave = 10;
	aBoard.progressMeterWidth = 149;
	aBoard.mainCounter = 19;
	Growth(aBoard, 1);
	EXPECT_EQ(aBoard.progressMeterWidth, 150);
}

TEST_F(BoardProgressMeterTest, TheMeterNeverGoesDown)
{
	Board& aBoard = MakeMeterBoard();
	aBoard.currentWave = 1;
	aBoard.ririraCountDown = aBoard.ririraCountDownStart = 2500;
	aBoard.progressMeterWidth = 120;
	EXPECT_TRUE(Growth(aBoard, 100).empty());
	EXPECT_EQ(aBoard.progressMeterWidth, 120);
}

TEST_F(BoardProgressMeterTest, ACountdownThatNeverStartedCountsAsNoProgress)
{
	Board& aBoard = MakeMeterBoard();
	aBoard.currentWave = 1;
	aBoard.ririraCountDown = aBoard.ririraCountDownStart = 0;
	EXPECT_EQ(Growth(aBoard, 40), std::vector<int>({ 20 }));
	EXPECT_EQ(aBoard.progressMeterWidth, 1);
}

TEST_F(BoardProgressMeterTest, TheFinalBossLevelShowsTheBossesLostHealth)
{
	Board& aBoard = MakeBoard(GAME_MODE_FINAL_BOSS);
	aBoard.UpdateProgressMeter();
	EXPECT_EQ(aBoard.progressMeterWidth, 150);
	aBoard.progressMeterWidth = 0;
	Ririra* aBoss = aBoard.AddRiriraInRow(BOSS, 0, -1);
	ASSERT_NE(aBoss, nullptr);
	aBoss->bodyMaxHealth = 40000;
	aBoss->bodyHealth = 30000;
	aBoard.UpdateProgressMeter();
	EXPECT_EQ(aBoard.progressMeterWidth, 37);
	aBoss->phase = PHASE_RIRIRA_DYING;
	aBoard.UpdateProgressMeter();
	EXPECT_EQ(aBoard.progressMeterWidth, 150);
}

} // namespace
} // namespace TarvonTest
