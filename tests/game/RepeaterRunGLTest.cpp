// A repeater's fight as the program runs it: the game on the stand-in data set, a first adventure
// level in play on the manual clock, a repeater planted by the board and a plain zombie walking
// at it. Its peas leave at the stem, fly and hit; the zombie dies first; and a second run of the
// same seed reaches the same board.
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/BoardStateHash.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace TarvonTest
{
namespace
{

class RepeaterRunGLTest : public LevelGLTest
{
protected:
	struct Run
	{
		uint64_t hash = 0;
		int updates = 0;
		int peas = 0;
		bool zombieDied = false;
		bool plantAlive = false;
	};

	// One fight on a new board of the level, from seed theSeed, until the zombie is gone (3000
	// updates at most).
	Run Fight(uint32_t theSeed)
	{
		Run aRun;
		// NOTE: the foley table keeps each sound's last variation from board to board and draws
		// again to avoid repeating it, so the runs play muted to start alike.
		mApp->muteGameSounds = true;
		Vorla::SRand(theSeed);
		mApp->PreNewGame(GAME_MODE_ADVENTURE, false);
		EndIntro();
		EXPECT_NE(mApp->board, nullptr);
		if (mApp->board == nullptr)
			return aRun;
		Board& aBoard = *mApp->board;
		Plant* aRepeater = aBoard.AddPlant(1, 2, REPEATER, SEED_NONE);
		EXPECT_NE(aRepeater, nullptr);
		if (aRepeater == nullptr)
			return aRun;
		Ririra::PreloadRiriraResources(RIRIRA);
		// From no wave the board adds the kind asked for, in the row its weights pick; the test
		// puts it in the repeater's row, as the row pick would on a one-row board.
		Ririra* aRirira = aBoard.AddRirira(RIRIRA, -1);
		EXPECT_NE(aRirira, nullptr);
		if (aRirira == nullptr)
			return aRun;
		EXPECT_EQ(aRirira->ririraType, RIRIRA);
		aRirira->row = 2;
		aRirira->posY = aBoard.GetPosYBasedOnRow(aRirira->posX, 2);
		aRirira->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 2, 4);
		const ReanimationID aRepeaterBody = aRepeater->bodyReanimId;
		const int aStemX = aRepeater->x + 24;
		const int aStemY = aRepeater->y - 33;
		int aStem[2] = { 0, 0 };
		aRepeater->GetPeaHeadOffset(aStem[0], aStem[1]);

		std::set<uint32_t> aSeen;
		const int aHealth = aRirira->bodyHealth;
		bool aHit = false;
		for (aRun.updates = 0; aRun.updates < 3000 && !aRirira->dead; aRun.updates++)
		{
			RunUpdates(1);
			for (Projectile& aShot : aBoard.projectiles)
			{
				if (aShot.dead || !aSeen.insert(aBoard.projectiles.ids[&aShot - aBoard.projectiles.block]).second)
					continue;
				aRun.peas++;
				// Each pea starts at the stem and has made at most its first step of the update.
				EXPECT_EQ(aShot.projectileType, PROJECTILE_PEA);
				EXPECT_EQ(aShot.row, 2);
				EXPECT_FLOAT_EQ(aShot.posY, static_cast<float>(aStemY + aStem[1]));
				EXPECT_GE(aShot.posX, static_cast<float>(aStemX + aStem[0]));
				EXPECT_LE(aShot.posX, static_cast<float>(aStemX + aStem[0]) + 4.0f);
			}
			aHit = aHit || aRirira->bodyHealth < aHealth;
		}
		EXPECT_TRUE(aHit);
		aRun.zombieDied = aRirira->dead || aRirira->IsDeadOrDying();
		aRun.plantAlive = !aRepeater->dead && mApp->ReanimationTryToGet(aRepeaterBody) != nullptr;
		aRun.hash = BoardStateHash(aBoard);
		return aRun;
	}
};

TEST_F(RepeaterRunGLTest, ARepeatersPeasKillAZombieBeforeItArrivesAndASecondRunMatches)
{
	LevelApp& anApp = StartLevel();
	// The fights are checked in the game's terms; their frames are drawn but not rasterized.
	UnrasterizedFrames aFramesUnseen;
	const Run aFirst = Fight(2024);
	EXPECT_TRUE(aFirst.zombieDied);
	EXPECT_TRUE(aFirst.plantAlive);
	EXPECT_LT(aFirst.updates, 3000);
	// 270 health at 20 a pea: fourteen peas, two a volley.
	EXPECT_GE(aFirst.peas, 14);

	// The same level again on a new board: the same seed gives the same fight.
	const Run aSecond = Fight(2024);
	EXPECT_EQ(aSecond.updates, aFirst.updates);
	EXPECT_EQ(aSecond.peas, aFirst.peas);
	EXPECT_EQ(aSecond.hash, aFirst.hash);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
