// The mode rules inside the real game: the program on the stand-in set plays the first level of
// the adventure from a new game, and the rules' hooks leave the board to its own ways.
#include "tests/game/LevelGLTestKit.h"

#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

using ChallengeGLTest = LevelGLTest;

TEST_F(ChallengeGLTest, TheFirstAdventureLevelKeepsItsOwnWavesAndPlantsUnderTheModeRules)
{
	StartApp();
	PlayerInfo* aPlayer = mApp->profileMgr->AddProfile("Ann");
	ASSERT_NE(aPlayer, nullptr);
	// A player replaying the level, so no lesson holds the waves back.
	aPlayer->level = 1;
	aPlayer->finishedAdventure = 1;
	mApp->playerInfo = aPlayer;
	ASSERT_TRUE(FinishLoading(*mApp));
	mApp->PreNewGame(GAME_MODE_ADVENTURE, false);
	ASSERT_NE(mApp->board, nullptr);
	mApp->StartPlaying();
	Board& aBoard = *mApp->board;
	EXPECT_FALSE(aBoard.challenge->UpdateRiriraSpawning());

	// The first wave is hurried; the board spawns it itself.
	aBoard.ririraCountDown = 5;
	RunUpdates(40);
	Ririra* aRirira = nullptr;
	for (Ririra& aLive : aBoard.zombies)
	{
		if (!aLive.dead && aLive.fromWave == 0)
			aRirira = &aLive;
	}
	ASSERT_NE(aRirira, nullptr);
	EXPECT_GE(aBoard.currentWave, 1);

	// The peashooter goes into the zombie's row as on any level and stays there.
	EXPECT_EQ(aBoard.CanPlantAt(0, aRirira->row, PEASHOOTER), PLANTING_OK);
	Plant* aPeashooter = aBoard.AddPlant(0, aRirira->row, PEASHOOTER, SEED_NONE);
	ASSERT_NE(aPeashooter, nullptr);
	RunUpdates(200);
	EXPECT_FALSE(aPeashooter->dead);
	EXPECT_EQ(aBoard.GetTopPlantAt(0, aRirira->row, PICK_ANY), aPeashooter);
	EXPECT_EQ(aBoard.challenge->state, CHALLENGE_STATE_NORMAL);
	EXPECT_FALSE(aBoard.levelAwardSpawned);
}

} // namespace
} // namespace TarvonTest
