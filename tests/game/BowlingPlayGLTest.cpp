// Wall-nut bowling as a player meets it: the real program on the drawn stand-in set, a returning
// player who has the mini-game open, the mode entered by the challenge screen's button, the screen
// as the main loop presents it. The red line runs down the whole lawn where the planting stops,
// and a wall-nut taken from the belt and planted rolls right, strikes the zombie in its row and
// bounces off it.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "tests/game/ModePlayTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tests/tools/ArtColors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class BowlingPlayGLTest : public ModePlayTest
{
protected:
	// The red of the line's stripe.
	static bool IsLineRed(uint32_t thePixel)
	{
		const Rgb c = RgbOf(thePixel);
		return c.r > 170 && c.g < 110 && c.b < 110;
	}

	// The belt's first wall-nut packet near the belt's head, or -1. (A packet slides in from the
	// belt's far end, over the shovel's box at first; the belt's first packet here stays short of
	// the head, where ReadyPacket looks.)
	int WallnutPacket()
	{
		const SeedBank& aBank = *TheBoard().seedBank;
		for (int i = 0; i < aBank.numPackets; i++)
		{
			const SeedPacket& aPacket = aBank.seedPackets[i];
			if (aPacket.packetType == WALL_NUT && aPacket.offsetX <= 60)
				return i;
		}
		return -1;
	}

	// A zombie that has walked onto the lawn, not the boss (which this edition makes of the first
	// plain zombie a wave asks for).
	Ririra* ZombieOnTheLawn()
	{
		Ririra* aNearest = NearestRirira([](const Ririra& theRirira) { return theRirira.ririraType != BOSS; });
		return aNearest != nullptr && aNearest->posX < 700.0f ? aNearest : nullptr;
	}
};

TEST_F(BowlingPlayGLTest, TheRedLineRunsDownTheWholeLawnLeftOfTheFourthColumn)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_WALL_NUT_BOWLING));
	Board& aBoard = *App().board;
	ASSERT_NE(aBoard.challenge->showBowlingLine, 0);
	std::vector<uint32_t> aScreen;
	ASSERT_TRUE(PresentedScreen(2, &aScreen));
	WriteReviewPicture(aScreen, "bowling-line");
	// The planting stops at the fourth column's left edge; the line lies on that edge, from the
	// lawn's first row to the foot of its last.
	const int aEdge = aBoard.mX + aBoard.GridToPixelX(3, 0);
	const int aTop = aBoard.mY + aBoard.GridToPixelY(0, 0);
	const int aBottom = aBoard.mY + aBoard.GridToPixelY(0, 4) + 100;
	int aRows = 0;
	int aRedRows = 0;
	for (int y = aTop + 2; y < aBottom - 2; y += 4)
	{
		aRows++;
		bool isRed = false;
		for (int x = aEdge - 4; x <= aEdge + 2; x++)
			isRed = isRed || IsLineRed(aScreen[size_t(y * 800 + x)]);
		aRedRows += isRed ? 1 : 0;
	}
	EXPECT_GE(aRedRows, aRows * 95 / 100) << aRedRows << " of " << aRows << " rows of the lawn red at x " << aEdge;
	// The line is a line: a column away on either side the lawn has no red.
	for (const int x : { aEdge - 40, aEdge + 40 })
	{
		int aRed = 0;
		for (int y = aTop; y < aBottom; y += 4)
			aRed += IsLineRed(aScreen[size_t(y * 800 + x)]) ? 1 : 0;
		EXPECT_EQ(aRed, 0) << "x " << x;
	}
	App().KillBoard();
	App().Shutdown();
}

TEST_F(BowlingPlayGLTest, AWallnutFromTheBeltRollsRightStrikesItsZombieAndBouncesOff)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_WALL_NUT_BOWLING));
	Board& aBoard = *App().board;
	// A wall-nut on the belt, and a zombie on the lawn to bowl at.
	ASSERT_TRUE(PlayUntil([&] { return WallnutPacket() >= 0 && ZombieOnTheLawn() != nullptr; }, 6000,
		"a wall-nut on the belt and a zombie on the lawn"))
		<< PacketsText() << ", " << ZombiesText() << ", wave " << aBoard.currentWave;
	Ririra& aTarget = *ZombieOnTheLawn();
	const int aRow = aTarget.row;
	ClickBankPacket(WallnutPacket());
	ASSERT_EQ(aBoard.cursorObject->cursorType, HELD_BANK_PLANT);
	ASSERT_EQ(aBoard.cursorObject->seedType, WALL_NUT);
	ClickCell(0, aRow);
	Plant* aNut = PlantOn(0, aRow, WALL_NUT);
	ASSERT_NE(aNut, nullptr) << "planted in row " << aRow;
	const int aStartX = aNut->x;
	const int aStartY = aNut->y;
	const int aHealth = aTarget.bodyHealth + aTarget.helmHealth + aTarget.shieldHealth;

	// It rolls at several pixels an update, straight along its row.
	ASSERT_TRUE(RunUpdates(20));
	ASSERT_FALSE(aNut->dead);
	EXPECT_GE(aNut->x - aStartX, 40) << "px in 20 updates";
	EXPECT_EQ(aNut->y, aStartY);
	EXPECT_EQ(aNut->state, STATE_IDLE);

	// On to the zombie: the strike hurts it and sends the nut off its row diagonally.
	ASSERT_TRUE(UpdateUntil([&] { return aNut->dead || aNut->state != STATE_IDLE; }, 600, "the strike"));
	ASSERT_FALSE(aNut->dead);
	EXPECT_TRUE(aNut->state == STATE_BOWLING_UP || aNut->state == STATE_BOWLING_DOWN) << aNut->state;
	EXPECT_LT(aTarget.bodyHealth + aTarget.helmHealth + aTarget.shieldHealth, aHealth);
	const int aStruckX = aNut->x;
	ASSERT_TRUE(RunUpdates(10));
	EXPECT_GT(aNut->x, aStruckX);
	EXPECT_NE(aNut->y, aStartY);
	App().KillBoard();
	App().Shutdown();
}

} // namespace
} // namespace TarvonTest
