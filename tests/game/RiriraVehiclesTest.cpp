// The riding zombies on a board in scene 3 with the stand-in set's animations: the zomboni's
// speed, ice and flat tyres, the bobsled team's crash and scraping past the ice, and the
// catapult's targets, balls and lobs.
#include "effects/Reanimator.h"
#include "game/Projectile.h"
#include "game/VoveApp.h"
#include "tests/game/RiriraKindsTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// Checks the riding zombies by what they leave on the board: ice, crushed plants, sled members and
// lobbed balls. The constructor clears the ice of every row, and tests that need ice set iceMinX
// and iceTimer for row 2 themselves. Single rules are tested by calling the kind's update, target
// search or fire method directly, while crushing, crashing and emptying the basket run through
// whole updates. The sled tests use Team, which follows the leader's follower ids to gather the
// members.
class RiriraVehiclesTest : public RiriraKindsTest
{
protected:
	RiriraVehiclesTest()
		: RiriraKindsTest({ ReanimationType::Ririra_zamboni, ReanimationType::Ririra_bobsled,
			ReanimationType::Ririra_catapult, ReanimationType::Ririra })
	{
		// An edge of 800 stands for a row without ice, the same value the zomboni case off the
		// board expects to find untouched.
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
			mBoard->iceMinX[aRow] = 800;
	}

	// A bobsled leader with its three team members, in pool order.
	std::vector<Ririra*> Team(float theX)
	{
		Ririra* aLeader = mBoard->AddRiriraInRow(RIRIRA_BOBSLED_TEAM, 2, -1);
		// Just the leader is placed here; the followers keep the positions the board gave them.
		aLeader->posX = theX;
		std::vector<Ririra*> aTeam = { aLeader };
		for (RiriraID anId : aLeader->followerRiriraIds)
		{
			// An id that finds no zombie is skipped, so the result can be shorter than four. Check
			// its size before indexing it.
			if (Ririra* aFollower = mBoard->RiriraTryToGet(anId))
				aTeam.push_back(aFollower);
		}
		return aTeam;
	}
};

TEST_F(RiriraVehiclesTest, AZomboniSlowsFromX700To400AndKeepsItsSpeedBeyond)
{
	// From 700 to 500 the speed falls by 0.1, and a straight line through both would reach 0.1 at
	// x 400. At 399 the odd starting value must survive, which shows that the speed was left
	// alone.
	for (const auto& [aX, aSpeed] : { std::pair{ 700.0f, 0.25f }, { 500.0f, 0.15f }, { 399.0f, 0.1234f } })
	{
		SCOPED_TRACE(aX);
		Ririra& aZomboni = AddAt(ZOMBONI, 2, aX);
		aZomboni.speed = 0.1234f;
		aZomboni.UpdateZamboni();
		EXPECT_FLOAT_EQ(aZomboni.speed, aSpeed);
		aZomboni.DieNoLoot();
	}
}

TEST_F(RiriraVehiclesTest, TheZomboniLaysIceThatNeverReachesPastItsFloor)
{
	struct Case
	{
		const char* name;
		StageBackground background;
		GameMode mode;
		float x;
		int iceMinX;
		// 3000 for fresh ice, the largest 32-bit value in bobsled bonanza, and 0 where no ice was
		// laid.
		int32_t iceTimer;
	};
	// The ice edge lies 118 to the right of the zomboni: 300 gives 418. At -200 that would be -82,
	// so the floor of 25 holds, and on the roof 100 would give 218, so the floor of 500 holds.
	// From 700 it would be 818, beyond the 800 of an empty row, so nothing changes.
	const Case kCases[] = {
		{ "day", BACKGROUND_DAY, GAME_MODE_ADVENTURE, 300.0f, 418, 3000 },
		{ "day, at the house", BACKGROUND_DAY, GAME_MODE_ADVENTURE, -200.0f, 25, 3000 },
		{ "roof", BACKGROUND_ROOF, GAME_MODE_ADVENTURE, 100.0f, 500, 3000 },
		{ "bobsled bonanza", BACKGROUND_POOL, GAME_MODE_BOBSLED_BONANZA, 300.0f, 418,
			std::numeric_limits<int32_t>::max() },
		{ "off the board", BACKGROUND_DAY, GAME_MODE_ADVENTURE, 700.0f, 800, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Day(2);
		mBoard->background = aCase.background;
		A().gameMode = aCase.mode;
		// Edge and timer start empty in each case, so both values checked below come from this one
		// update.
		mBoard->iceMinX[2] = 800;
		mBoard->iceTimer[2] = 0;
		Ririra& aZomboni = AddAt(ZOMBONI, 2, aCase.x);
		aZomboni.UpdateZamboni();
		EXPECT_EQ(mBoard->iceMinX[2], aCase.iceMinX);
		EXPECT_EQ(mBoard->iceTimer[2], aCase.iceTimer);
	}
}

TEST_F(RiriraVehiclesTest, FlatTyresCoastToAStopAndCrushNothing)
{
	for (bool aFlat : { false, true })
	{
		SCOPED_TRACE(aFlat);
		Day(2);
		Plant& aPlant = PlantAt(4, 2);
		// Placed 20 to the left of the plant's x, the zomboni is already over it, so one update
		// decides whether the plant is crushed.
		Ririra& aZomboni = AddAt(ZOMBONI, 2, static_cast<float>(aPlant.x - 20));
		aZomboni.flatTires = aFlat;
		aZomboni.speed = 0.01f;
		Step(aZomboni);
		EXPECT_EQ(aPlant.squished, !aFlat);
		if (aFlat)
		{
			// The loss is a fixed 0.0005 an update, not a share: 0.01 is down to 0.0005 after
			// about 19 updates, where a 5 % loss would still leave 0.0012 after 41. The speed
			// stops just above zero and does not turn negative.
			EXPECT_FLOAT_EQ(aZomboni.speed, 0.0095f);
			Steps(aZomboni, 40);
			EXPECT_LE(aZomboni.speed, 0.0005f);
			EXPECT_GT(aZomboni.speed, 0.0f);
		}
	}
}

TEST_F(RiriraVehiclesTest, ACrashedSledBecomesFourWalkersAfter150Updates)
{
	std::vector<Ririra*> aTeam = Team(500.0f);
	ASSERT_EQ(aTeam.size(), 4u);
	for (size_t i = 0; i < aTeam.size(); i++)
		EXPECT_EQ(aTeam[i]->GetBobsledPosition(), static_cast<int>(i));
	// Called on the leader alone, it must put all four members into the crash with the same
	// counter and speed.
	aTeam[0]->BobsledCrash();
	for (Ririra* aMember : aTeam)
	{
		EXPECT_EQ(aMember->phase, PHASE_BOBSLED_CRASHING);
		EXPECT_EQ(aMember->phaseCounter, 150);
		EXPECT_EQ(aMember->altitude, 0.0f);
		EXPECT_FLOAT_EQ(aMember->speed, aTeam[0]->speed);
	}
	// The members have to age together, so the loop advances the app's update count once and then
	// updates each of them.
	for (int aUpdate = 0; aUpdate < 150; aUpdate++)
	{
		A().mUpdateCount++;
		for (Ririra* aMember : aTeam)
			aMember->Update();
		// The first 149 updates must still find the sled crashing. The last one is left out
		// because it is the one that ends the phase, which pins the length to exactly 150.
		if (aUpdate < 149)
		{
			ASSERT_EQ(aTeam[0]->phase, PHASE_BOBSLED_CRASHING) << aUpdate;
		}
	}
	for (Ririra* aMember : aTeam)
	{
		EXPECT_EQ(aMember->phase, PHASE_RIRIRA_NORMAL);
		EXPECT_FALSE(aMember->IsBobsledTeamWithSled());
		EXPECT_EQ(aMember->GetBobsledPosition(), -1);
	}
}

TEST_F(RiriraVehiclesTest, PastTheEndOfTheIceOnlyTheLeaderScrapesSixAnUpdate)
{
	std::vector<Ririra*> aTeam = Team(500.0f);
	// The leader at 500 is 20 past the edge at 520 and scrapes. With the edge at 505, further
	// down, a gap of 5 still counts as on the ice.
	mBoard->iceMinX[2] = 520;
	mBoard->iceTimer[2] = 100;
	std::vector<int> aBefore;
	// Helmet and body are added up, so the loss of 6 shows whichever of the two takes it.
	for (Ririra* aMember : aTeam)
		aBefore.push_back(aMember->helmHealth + aMember->bodyHealth);
	for (Ririra* aMember : aTeam)
		aMember->UpdateRiriraBobsled();
	EXPECT_EQ(aTeam[0]->helmHealth + aTeam[0]->bodyHealth, aBefore[0] - 6);
	for (size_t i = 1; i < aTeam.size(); i++)
		EXPECT_EQ(aTeam[i]->helmHealth + aTeam[i]->bodyHealth, aBefore[i]) << i;
	// A sled on the row lifts the short timer from 100 to 500, so the ice does not run out under
	// it.
	EXPECT_EQ(mBoard->iceTimer[2], 500);

	// On the ice nothing scrapes.
	mBoard->iceMinX[2] = 505;
	aTeam[0]->UpdateRiriraBobsled();
	EXPECT_EQ(aTeam[0]->helmHealth + aTeam[0]->bodyHealth, aBefore[0] - 6);
}

TEST_F(RiriraVehiclesTest, TheCatapultAimsAtTheLeftmostPlantItMayHitAndTakesTheCellsTopPlant)
{
	struct Case
	{
		const char* name;
		std::vector<std::pair<int, SeedType>> plants;
		// -1 means that no target may be found.
		int targetColumn;
		SeedType target;
	};
	// With the catapult at 600, column 6 is too near while column 4 can still be hit. The
	// spikeweed in column 1 is further left than the peashooter but is passed over.
	const Case kCases[] = {
		{ "leftmost", { { 5, PEASHOOTER }, { 2, SUNFLOWER } }, 2, SUNFLOWER },
		{ "a lone pumpkin", { { 5, PEASHOOTER }, { 3, PUMPKIN } }, 3, PUMPKIN },
		{ "the main plant over a pumpkin", { { 3, PUMPKIN }, { 3, PEASHOOTER } }, 3, PEASHOOTER },
		{ "spikes are never aimed at", { { 1, SPIKEWEED }, { 4, PEASHOOTER } }, 4, PEASHOOTER },
		{ "too close to lob at", { { 6, PEASHOOTER } }, -1, SEED_NONE },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Day(2);
		for (const auto& [aCol, aSeed] : aCase.plants)
			PlantAt(aCol, 2, aSeed);
		Ririra& aCatapult = AddAt(CATAPULT_RIRIRA, 2, 600.0f);
		Plant* aTarget = aCatapult.FindCatapultTarget();
		if (aCase.targetColumn < 0)
		{
			EXPECT_EQ(aTarget, nullptr);
			continue;
		}
		ASSERT_NE(aTarget, nullptr);
		EXPECT_EQ(aTarget->column, aCase.targetColumn);
		EXPECT_EQ(aTarget->seedType, aCase.target);
	}
}

TEST_F(RiriraVehiclesTest, TheCatapultStartsShootingFromX650)
{
	PlantAt(1, 2);
	// The plant in column 1 gives both catapults a target, so x alone decides. 650 itself already
	// counts as in range.
	for (const auto& [aX, aShoots] : { std::pair{ 651.0f, false }, { 650.0f, true } })
	{
		SCOPED_TRACE(aX);
		Ririra& aCatapult = AddAt(CATAPULT_RIRIRA, 2, aX);
		aCatapult.UpdateRiriraCatapult();
		EXPECT_EQ(aCatapult.phase, aShoots ? PHASE_CATAPULT_SHOOTING : PHASE_RIRIRA_NORMAL);
		aCatapult.DieNoLoot();
	}
}

TEST_F(RiriraVehiclesTest, TheBasketEmptiesFromFiveBallsAndTheCatapultDrivesOn)
{
	Plant& aPlant = PlantAt(1, 2);
	// The plant has to outlive five hits, or the catapult would lose its target before the basket
	// is empty.
	aPlant.health = 100000;
	Ririra& aCatapult = AddAt(CATAPULT_RIRIRA, 2, 600.0f);
	aCatapult.summonCounter = 5;
	const char* const kBalls[] = { "Ririra_catapult_basketball", "Ririra_catapult_basketball2",
		"Ririra_catapult_basketball3", "Ririra_catapult_basketball4" };
	for (int aLeft = 4; aLeft >= 0; aLeft--)
	{
		SCOPED_TRACE(aLeft);
		const int aBalls = mBoard->projectiles.size;
		StepUntil(aCatapult, [&] { return aCatapult.summonCounter == aLeft; }, 400);
		EXPECT_EQ(mBoard->projectiles.size, aBalls + 1);
		// Ball tracks vanish in order, one a shot: with 4 left the first is hidden, with 1 left
		// all four are. The fifth shot has no track of its own to hide.
		for (int i = 0; i < 4; i++)
			EXPECT_EQ(RenderGroup(aCatapult, kBalls[i]) == RENDER_GROUP_HIDDEN, i < 5 - aLeft) << kBalls[i];
		EXPECT_EQ(aCatapult.phase, aLeft > 0 ? PHASE_CATAPULT_RELOADING : PHASE_RIRIRA_NORMAL);
		// The balls are removed before they can land, and freed as well as killed, so the next
		// round counts from a clean pool.
		for (Projectile& aBall : mBoard->projectiles)
			aBall.Die();
		BoardFreeDeadObjects(mBoard->projectiles);
	}
	EXPECT_TRUE(Body(aCatapult)->IsAnimPlaying("anim_walk"));
	// Out of balls it drives over the plant it was shooting at.
	StepUntil(aCatapult, [&] { return aPlant.squished; }, 5000);
	EXPECT_TRUE(aPlant.squished);
}

TEST_F(RiriraVehiclesTest, ABasketballIsLobbedToReachItsTarget)
{
	Ririra& aCatapult = AddAt(CATAPULT_RIRIRA, 2, 600.0f);
	const float aStartX = aCatapult.posX + 113.0f;
	const float aStartY = aCatapult.posY - 44.0f;
	struct Case
	{
		const char* name;
		int column;
		// 0 means the speed follows from the distance. The close plant has a fixed value because
		// the distance does not drop below 40, and 40 / 120 is a third.
		float velX;
	};
	const Case kCases[] = {
		{ "far", 1, 0.0f },
		{ "close", 8, -1.0f / 3.0f },
		{ "no plant", -1, 0.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Plant* aPlant = aCase.column >= 0 ? &PlantAt(aCase.column, 2) : nullptr;
		// Without a plant the ball is aimed 300 to the left of the catapult at height 0. The
		// distance is then 113 + 300 - 20 = 393 and the speed -393 / 120 = -3.275.
		const float aTargetX = aPlant != nullptr ? static_cast<float>(aPlant->x) : aCatapult.posX - 300.0f;
		const float aTargetY = aPlant != nullptr ? static_cast<float>(aPlant->y) : 0.0f;
		Projectile* aBall = aCatapult.RiriraCatapultFire(aPlant);
		ASSERT_NE(aBall, nullptr);
		EXPECT_EQ(aBall->projectileType, PROJECTILE_BASKETBALL);
		EXPECT_EQ(aBall->motion, MOTION_LOBBED);
		EXPECT_FLOAT_EQ(aBall->accZ, 0.115f);
		EXPECT_EQ(aBall->row, 2);
		const float aDistance = aStartX - aTargetX - 20.0f;
		EXPECT_FLOAT_EQ(aBall->velX, aCase.velX != 0.0f ? aCase.velX : -aDistance / 120.0f);
		// The flight is planned for 120 updates. Over that time the 0.115 adds 13.8, nearly twice
		// the 7 of the throw, so the ball comes back to about its starting height and the first
		// term makes up the difference to the target.
		EXPECT_FLOAT_EQ(aBall->velZ, (aTargetY - aStartY) / 120.0f - 7.0f);
		if (aPlant != nullptr)
			aPlant->Die();
	}
}

} // namespace
} // namespace TarvonTest
