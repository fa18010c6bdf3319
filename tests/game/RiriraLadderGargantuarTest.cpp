// The ladder, balloon and gargantuar zombies and the thrown imp on a board in scene 3 with the
// stand-in set's animations: the ladder set against a nut and the climb over it, the balloon
// that gives way under high gravity, the gargantuar's smash and its throw, and the imp's flight.
#include "effects/Reanimator.h"
#include "framework/MTRand.h"
#include "game/GridItem.h"
#include "game/VoveApp.h"
#include "tests/game/RiriraKindsTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace TarvonTest
{
namespace
{

class RiriraLadderGargantuarTest : public RiriraKindsTest
{
protected:
	RiriraLadderGargantuarTest()
		: RiriraKindsTest({ ReanimationType::Ririra_ladder, ReanimationType::Ririra_balloon,
			ReanimationType::Ririra_gargantuar, ReanimationType::Ririra_imp, ReanimationType::Ririra })
	{
	}

	// A gargantuar at theX in row 2, already in its throw with the imp still on its back.
	Ririra& Throwing(float theX)
	{
		Ririra& aGargantuar = AddAt(GARGANTUAR, 2, theX);
		aGargantuar.phase = PHASE_GARGANTUAR_THROWING;
		// The throw is timed by this animation, so setting the phase alone would not do. Entering
		// it by hand also skips the health and distance conditions.
		aGargantuar.PlayRiriraReanim("anim_throw", ReanimLoopType::OnceAndHold, 0, 24.0f);
		return aGargantuar;
	}

	// The zombie the throw added (a flag zombie), or null.
	Ririra* Thrown()
	{
		// Returns the first flag zombie on the board, so a test that throws more than once needs a
		// new board before each throw.
		for (Ririra& aRirira : mBoard->zombies)
			if (aRirira.ririraType == FLAG_RIRIRA)
				return &aRirira;
		return nullptr;
	}
};

TEST_F(RiriraLadderGargantuarTest, TheLadderIsSetAgainstAWallNutAndTheZombieWalksOnWithoutIt)
{
	Plant& aNut = PlantAt(3, 2, WALL_NUT);
	Ririra& aZombie = AddAt(LADDER_RIRIRA, 2, static_cast<float>(aNut.x + 60));
	EXPECT_EQ(aZombie.shieldType, SHIELD_LADDER);
	StepUntil(aZombie, [&] { return aZombie.phase == PHASE_LADDER_PLACING; }, 500);
	ASSERT_EQ(aZombie.phase, PHASE_LADDER_PLACING);
	EXPECT_FALSE(aZombie.isEating);
	const int aUpdates = StepUntil(aZombie, [&] { return aZombie.phase != PHASE_LADDER_PLACING; });
	// The ladder is set when one loop of the animation has run; two updates of slack cover the
	// starting and ending step.
	EXPECT_NEAR(aUpdates, LoopUpdates(ReanimationType::Ririra_ladder, "anim_placeladder", 24.0f), 2.0f);
	EXPECT_NE(mBoard->GetLadderAt(3, 2), nullptr);
	EXPECT_EQ(aZombie.heightState, HEIGHT_CLIMBING_LADDER);
	EXPECT_EQ(aZombie.ladderCol, 3);
	EXPECT_EQ(aZombie.shieldType, SHIELD_NONE);
	EXPECT_EQ(aZombie.phase, PHASE_RIRIRA_NORMAL);
	// Over the nut and down on its far side.
	StepUntil(aZombie, [&] { return aZombie.heightState == HEIGHT_NORMAL && aZombie.x < aNut.x - 40; }, 1000);
	EXPECT_EQ(aZombie.heightState, HEIGHT_NORMAL);
	EXPECT_EQ(aZombie.altitude, 0.0f);
	EXPECT_FALSE(aNut.dead);
}

TEST_F(RiriraLadderGargantuarTest, ZombiesClimbALadderAtPoint8AnUpdateAndSlowOnesAreAlsoDrawnLeft)
{
	struct Case
	{
		const char* name;
		float speed;
		bool highGround;
		float top;
		float drift;
	};
	const Case kCases[] = {
		{ "slow", 0.3f, false, 90.0f, 0.5f },
		{ "fast", 0.5f, false, 90.0f, 0.0f },
		{ "high ground", 0.3f, true, 120.0f, 0.5f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Day(2);
		mBoard->AddALadder(4, 2);
		Ririra& aZombie = AddAt(RIRIRA, 2, static_cast<float>(mBoard->GridToPixelX(4, 2)));
		aZombie.heightState = HEIGHT_CLIMBING_LADDER;
		aZombie.speed = aCase.speed;
		aZombie.onHighGround = aCase.highGround;
		aZombie.altitude = aCase.highGround ? 30.0f : 0.0f;
		const float aStart = aZombie.posX;
		int aUpdates = 0;
		while (aZombie.heightState == HEIGHT_CLIMBING_LADDER && aUpdates < 500)
		{
			// Only the climb is run, not the whole Update, so any change of posX is the drift of
			// the climb itself.
			aZombie.UpdateClimbingLadder();
			aUpdates++;
		}
		// 90 pixels up the ladder at 0.8 an update: 113 updates, on high ground from 30 to 120.
		EXPECT_NEAR(aUpdates, 113, 1);
		// The last step may overshoot by less than one step: 113 x 0.8 is 90.4.
		EXPECT_NEAR(aZombie.altitude, aCase.top, 0.8f);
		EXPECT_EQ(aZombie.heightState, HEIGHT_FALLING);
		// Over 113 updates the slow zombie drifts 56.5 pixels to the left, the fast one not at
		// all.
		EXPECT_NEAR(aStart - aZombie.posX, aCase.drift * static_cast<float>(aUpdates), 0.01f);
	}
}

TEST_F(RiriraLadderGargantuarTest, WithoutALadderUnderItAClimberFallsAtOnce)
{
	Ririra& aZombie = AddAt(RIRIRA, 2, 300.0f);
	aZombie.heightState = HEIGHT_CLIMBING_LADDER;
	aZombie.altitude = 40.0f;
	aZombie.UpdateClimbingLadder();
	EXPECT_EQ(aZombie.heightState, HEIGHT_FALLING);
	// The call that finds no ladder only changes the state; the height is still where the climb
	// left it.
	EXPECT_EQ(aZombie.altitude, 40.0f);
}

TEST_F(RiriraLadderGargantuarTest, UnderHighGravityTheBalloonGivesWayBelowMinus35)
{
	struct Case
	{
		const char* name;
		float x;
		VoveRowKind rowKind;
		bool pops;
		bool removed;
	};
	const Case kCases[] = {
		{ "over grass", 700.0f, ROW_GRASS, true, false },
		{ "over water", 700.0f, ROW_WATER, true, true },
		{ "right of x 720", 730.0f, ROW_GRASS, false, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Day(2);
		A().gameMode = GAME_MODE_HIGH_GRAVITY;
		mBoard->planeRowKind[2] = aCase.rowKind;
		Ririra& aBalloon = AddAt(BALLOON_RIRIRA, 2, aCase.x);
		ASSERT_EQ(aBalloon.phase, PHASE_BALLOON_FLYING);
		int aUpdates = 0;
		// The limit of 1000 is well above the 600 updates a pop takes, so the balloon at 730 had
		// time to give way and did not.
		while (aBalloon.phase == PHASE_BALLOON_FLYING && !aBalloon.dead && aUpdates < 1000)
		{
			aBalloon.UpdateRiriraFlyer();
			aUpdates++;
		}
		EXPECT_EQ(aBalloon.phase == PHASE_BALLOON_POPPING, aCase.pops);
		EXPECT_EQ(aBalloon.dead, aCase.removed);
		if (aCase.pops)
		{
			// From 25 down to -35 at 0.1 an update is 600 updates.
			EXPECT_NEAR(aUpdates, (25.0f + 35.0f) / 0.1f, 2.0f);
			EXPECT_LT(aBalloon.altitude, -35.0f);
		}
		if (aCase.pops && !aCase.removed)
		{
			EXPECT_EQ(aBalloon.heightState, HEIGHT_FALLING);
		}
	}
}

TEST_F(RiriraLadderGargantuarTest, TheGargantuarThrowsOnlyBelowHalfHealthAndFarFromTheHouse)
{
	struct Case
	{
		const char* name;
		float x;
		int health;
		bool throws;
	};
	// Both limits are strict: 1499 throws and 1500 does not, x 401 throws and 400 does not.
	const Case kCases[] = {
		{ "below half", 401.0f, 1499, true },
		{ "at half", 401.0f, 1500, false },
		{ "at x 400", 400.0f, 1499, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Ririra& aGargantuar = AddAt(GARGANTUAR, 2, aCase.x);
		aGargantuar.bodyHealth = aCase.health;
		aGargantuar.UpdateRiriraGargantuar();
		EXPECT_EQ(aGargantuar.phase == PHASE_GARGANTUAR_THROWING, aCase.throws);
		// All cases share one board, so each gargantuar is removed before the next is added.
		aGargantuar.DieNoLoot();
	}
}

TEST_F(RiriraLadderGargantuarTest, TheImpArrivesAsAFlagZombieInFlightFromTheGargantuarsBack)
{
	Ririra& aGargantuar = Throwing(500.0f);
	aGargantuar.chillCounter = 77;
	// Only the gargantuar is stepped, so the imp is still exactly as the throw left it when its
	// values are read below.
	StepUntil(aGargantuar, [&] { return !aGargantuar.hasObject; });
	EXPECT_EQ(RenderGroup(aGargantuar, "Ririra_gargantuar_whiterope"), RENDER_GROUP_HIDDEN);
	Ririra* anImp = Thrown();
	ASSERT_NE(anImp, nullptr);
	EXPECT_EQ(anImp->phase, PHASE_IMP_FLYING);
	EXPECT_FLOAT_EQ(anImp->posX, aGargantuar.posX - 133.0f);
	EXPECT_EQ(anImp->row, 2);
	EXPECT_FLOAT_EQ(anImp->altitude, 88.0f);
	EXPECT_FLOAT_EQ(anImp->speed, 3.0f);
	// Guards the next check, which would also hold if both counters had run out to 0.
	EXPECT_GT(anImp->chillCounter, 0);
	EXPECT_EQ(anImp->chillCounter, aGargantuar.chillCounter);
	EXPECT_EQ(anImp->renderOrder, aGargantuar.renderOrder + 1);
	// The rest of the throw, then it walks again; it throws once.
	StepUntil(aGargantuar, [&] { return aGargantuar.phase != PHASE_GARGANTUAR_THROWING; });
	EXPECT_EQ(aGargantuar.phase, PHASE_RIRIRA_NORMAL);
	aGargantuar.bodyHealth = 100;
	aGargantuar.UpdateRiriraGargantuar();
	// Health is far below half again, but the imp is gone, so no second throw starts.
	EXPECT_NE(aGargantuar.phase, PHASE_GARGANTUAR_THROWING);

	// The imp falls by its own speed and lands walking.
	const float aLaunch = anImp->posX;
	StepUntil(*anImp, [&] { return anImp->phase == PHASE_RIRIRA_NORMAL; }, 500);
	EXPECT_EQ(anImp->phase, PHASE_RIRIRA_NORMAL);
	EXPECT_EQ(anImp->altitude, 0.0f);
	EXPECT_LT(anImp->posX, aLaunch);
}

TEST_F(RiriraLadderGargantuarTest, TheThrowReachesTheDistanceToX360AtLeastTheFloor)
{
	struct Case
	{
		const char* name;
		StageBackground background;
		float x;
		float lowest;
		float highest;
	};
	// The distance a is x - 360, 180 less under a roof.
	const Case kCases[] = {
		{ "a 30", BACKGROUND_DAY, 390.0f, 40.0f, 40.0f },
		{ "a 100", BACKGROUND_DAY, 460.0f, 100.0f, 100.0f },
		{ "a 140", BACKGROUND_DAY, 500.0f, 140.0f, 140.0f },
		{ "a 300", BACKGROUND_DAY, 660.0f, 201.0f, 300.0f },
		{ "roof, a -150", BACKGROUND_ROOF, 390.0f, -140.0f, -140.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// Without a new board, Thrown would return the imp of an earlier case.
		Day(2);
		mBoard->background = aCase.background;
		Ririra& aGargantuar = Throwing(aCase.x);
		const int aUpdates = StepUntil(aGargantuar, [&] { return !aGargantuar.hasObject; });
		EXPECT_NEAR(aUpdates, 0.74f * LoopUpdates(ReanimationType::Ririra_gargantuar, "anim_throw", 24.0f), 1.5f);
		Ririra* anImp = Thrown();
		ASSERT_NE(anImp, nullptr);
		// Turns the launch speed back into a distance: 140 / 3 x 0.5 x 0.05 is about 1.167, and
		// this line makes it 140 again.
		const float aDistance = anImp->velZ / (0.5f * 0.05f) * 3.0f;
		EXPECT_GE(aDistance, aCase.lowest - 0.01f);
		EXPECT_LE(aDistance, aCase.highest + 0.01f);
		// The draw taken off is a whole number, so the distance must be one too.
		EXPECT_NEAR(aDistance, std::round(aDistance), 0.01f);
	}
}

TEST_F(RiriraLadderGargantuarTest, AFarThrowFallsShortByOneDrawAfterTheImpIsAdded)
{
	// The same throw from the same generator state at a = 100 draws nothing for its distance, so
	// its next draw is the one a throw at a = 300 takes off.
	Vorla::SRand(7);
	Ririra& aNear = Throwing(460.0f);
	StepUntil(aNear, [&] { return !aNear.hasObject; });
	const int aShort = Vorla::Rand(100);
	Day(2);
	// Seeded after Day(2), so that draws made while setting up the board cannot shift the
	// sequence.
	Vorla::SRand(7);
	Ririra& aFar = Throwing(660.0f);
	StepUntil(aFar, [&] { return !aFar.hasObject; });
	Ririra* anImp = Thrown();
	ASSERT_NE(anImp, nullptr);
	// With a draw of 40 the distance would be 260 and velZ about 2.167.
	EXPECT_FLOAT_EQ(anImp->velZ, static_cast<float>(300 - aShort) / 3.0f * 0.5f * 0.05f);
}

TEST_F(RiriraLadderGargantuarTest, TheSmashCrushesThePlantInFront)
{
	Plant& aPlant = PlantAt(3, 2);
	Ririra& aGargantuar = AddAt(GARGANTUAR, 2, static_cast<float>(aPlant.x + 30));
	StepUntil(aGargantuar, [&] { return aGargantuar.phase == PHASE_GARGANTUAR_SMASHING; }, 500);
	ASSERT_EQ(aGargantuar.phase, PHASE_GARGANTUAR_SMASHING);
	const int aUpdates = StepUntil(aGargantuar, [&] { return aPlant.squished; });
	// The blow lands 0.64 of the way through the animation, well before the smash phase ends.
	EXPECT_NEAR(aUpdates, 0.64f * LoopUpdates(ReanimationType::Ririra_gargantuar, "anim_smash", 16.0f), 1.5f);
	StepUntil(aGargantuar, [&] { return aGargantuar.phase != PHASE_GARGANTUAR_SMASHING; });
	EXPECT_EQ(aGargantuar.phase, PHASE_RIRIRA_NORMAL);
}

TEST_F(RiriraLadderGargantuarTest, ASpikerockCostsTheGargantuar20PerSmashUntilItIsWornDown)
{
	Plant& aRock = PlantAt(3, 2, SPIKEROCK);
	Ririra& aGargantuar = AddAt(GARGANTUAR, 2, static_cast<float>(aRock.x + 30));
	int aSmashes = 0;
	// The cap of 20 smashes ends the loop should the rock never wear down.
	while (!aRock.dead && aSmashes < 20)
	{
		StepUntil(aGargantuar, [&] { return aGargantuar.phase == PHASE_GARGANTUAR_SMASHING; }, 500);
		ASSERT_EQ(aGargantuar.phase, PHASE_GARGANTUAR_SMASHING);
		const int aRockHealth = aRock.health;
		const int aHealth = aGargantuar.bodyHealth;
		// Waits for the rock's health to change, the moment at which both sides pay.
		StepUntil(aGargantuar, [&] { return aRock.health != aRockHealth; });
		aSmashes++;
		SCOPED_TRACE(aSmashes);
		EXPECT_EQ(aRock.health, aRockHealth - 50);
		EXPECT_EQ(aGargantuar.bodyHealth, aHealth - 20);
		// Worn down, the rock is gone by its own damage; until then the cell is not crushed.
		EXPECT_EQ(aRock.dead, aRock.health <= 0);
		EXPECT_FALSE(aRock.squished);
		// The smash must be over before the next round, or the wait at the top would end at once
		// on the same smash.
		StepUntil(aGargantuar, [&] { return aGargantuar.phase != PHASE_GARGANTUAR_SMASHING; });
	}
	EXPECT_TRUE(aRock.dead);
	EXPECT_GT(aSmashes, 1);
}

} // namespace
} // namespace TarvonTest
