// Zombie kinds as the program runs them: the game started on the stand-in data set, a first
// adventure level in play on the manual clock, waves held back; a bungee takes a sunflower and
// rises away, and a wave's dancer calls balloon zombies that float over a wall-nut.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "tests/game/LevelGLTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace TarvonTest
{
namespace
{

class RiriraKindsGLTest : public LevelGLTest
{
protected:
	Board& Play()
	{
		LevelApp& anApp = StartLevel();
		Board& aBoard = *anApp.board;
		// No wave comes while the test runs.
		aBoard.ririraCountDown = 1000000;
		aBoard.ririraCountDownStart = 1000000;
		return aBoard;
	}

	// Game updates until theTest holds, theLimit at most.
	template <typename Fn> void RunUntil(Fn theTest, int theLimit)
	{
		for (int i = 0; i < theLimit && !theTest(); i++)
			RunUpdates(1);
	}
};

TEST_F(RiriraKindsGLTest, ABungeeTakesASunflowerAndRisesAwayWithIt)
{
	Board& aBoard = Play();
	Ririra::PreloadRiriraResources(BUNGEE_RIRIRA);
	// Two sunflowers, so the last one is not spared.
	Plant* aTarget = aBoard.AddPlant(1, 2, SUNFLOWER, SEED_NONE);
	ASSERT_NE(aBoard.AddPlant(2, 2, SUNFLOWER, SEED_NONE), nullptr);
	ASSERT_NE(aTarget, nullptr);
	const PlantID aTargetId = aBoard.plants.DataArrayGetID(aTarget);
	Ririra* aBungee = aBoard.AddRirira(BUNGEE_RIRIRA, -1);
	ASSERT_NE(aBungee, nullptr);
	aBungee->PickBungeeRiriraTarget(1);
	ASSERT_EQ(aBungee->targetCol, 1);
	ASSERT_EQ(aBungee->row, 2);
	// Dropped from lower down than its own 3000 so the test is short; it still screams and lands.
	aBungee->altitude = 1600.0f;
	const RiriraID aBungeeId = aBoard.RiriraGetID(aBungee);
	const int anEaten = aBoard.plantsEaten;

	RunUntil([&] { return aBoard.RiriraTryToGet(aBungeeId) == nullptr; }, 3000);
	EXPECT_EQ(aBoard.RiriraTryToGet(aBungeeId), nullptr);
	EXPECT_EQ(aBoard.plants.DataArrayTryToGet(aTargetId), nullptr);
	EXPECT_EQ(aBoard.GetTopPlantAt(1, 2, PICK_ANY), nullptr);
	EXPECT_NE(aBoard.GetTopPlantAt(2, 2, PICK_ANY), nullptr);
	EXPECT_EQ(aBoard.plantsEaten, anEaten + 1);
}

TEST_F(RiriraKindsGLTest, AWaveDancerCallsBalloonZombiesThatFloatOverAWallNut)
{
	Board& aBoard = Play();
	for (RiriraType aType : { DANCING_RIRIRA, BALLOON_RIRIRA })
		Ririra::PreloadRiriraResources(aType);
	Plant* aNut = aBoard.AddPlant(4, 2, WALL_NUT, SEED_NONE);
	ASSERT_NE(aNut, nullptr);
	const int aNutHealth = aNut->health;
	Ririra* aDancer = aBoard.AddRiriraInRow(DANCING_RIRIRA, 2, -1);
	ASSERT_NE(aDancer, nullptr);
	// A dancer that came with the first wave.
	aDancer->fromWave = 0;
	aDancer->posX = 500.0f;
	// Its moonwalk is over: it points and calls at once.
	aDancer->phaseCounter = 1;
	const RiriraID aDancerId = aBoard.RiriraGetID(aDancer);

	std::vector<RiriraID> aFollowers;
	RunUntil([&] {
		Ririra* aLeader = aBoard.RiriraTryToGet(aDancerId);
		return aLeader == nullptr || aLeader->followerRiriraIds[2] != 0;
	}, 1500);
	aDancer = aBoard.RiriraTryToGet(aDancerId);
	ASSERT_NE(aDancer, nullptr);
	for (RiriraID anId : aDancer->followerRiriraIds)
	{
		Ririra* aFollower = aBoard.RiriraTryToGet(anId);
		if (aFollower == nullptr)
			continue;
		EXPECT_EQ(aFollower->ririraType, BALLOON_RIRIRA);
		EXPECT_EQ(aFollower->phase, PHASE_BALLOON_FLYING);
		aFollowers.push_back(anId);
	}
	// On this level only row 2 takes zombies: the two beside the dancer came. The one behind it
	// starts right of the nut.
	ASSERT_EQ(aFollowers.size(), 2u);
	aFollowers.resize(1);
	ASSERT_GT(aBoard.RiriraTryToGet(aFollowers[0])->x, aNut->x);
	aDancer->DieNoLoot();

	auto aPastTheNut = [&] {
		for (RiriraID anId : aFollowers)
		{
			Ririra* aBalloon = aBoard.RiriraTryToGet(anId);
			if (aBalloon == nullptr || aBalloon->x >= aNut->x - 80)
				return false;
		}
		return true;
	};
	RunUntil(aPastTheNut, 5000);
	EXPECT_TRUE(aPastTheNut());
	for (RiriraID anId : aFollowers)
	{
		Ririra* aBalloon = aBoard.RiriraTryToGet(anId);
		ASSERT_NE(aBalloon, nullptr);
		EXPECT_EQ(aBalloon->phase, PHASE_BALLOON_FLYING);
	}
	EXPECT_EQ(aNut->health, aNutHealth);
}

} // namespace
} // namespace TarvonTest
