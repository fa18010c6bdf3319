// The swimming and plant-headed zombies on a board in scene 3 with the stand-in set's
// animations: the snorkel zombie's dive, drowning and surfacing to eat, the aquarium zombies'
// courses, speeds, brains, sun and hunger, and the pea, gatling, jalapeno and squash heads.
#include "effects/Reanimator.h"
#include "framework/Common.h"
#include "framework/MTRand.h"
#include "effects/TarvCommon.h"
#include "game/Coin.h"
#include "game/GridItem.h"
#include "game/Projectile.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "tests/game/RiriraKindsTestKit.h"

#include <gtest/gtest.h>

#include <utility>

namespace TarvonTest
{
namespace
{

// Each test puts a zombie on the board with AddAt, writes the fields of the state it wants, then
// calls one update method directly or runs Step, and checks the fields left behind. Calling a
// single method keeps the rest of the zombie's update out of the result.
class RiriraSwimmersTest : public RiriraKindsTest
{
protected:
	RiriraSwimmersTest()
		: RiriraKindsTest({ ReanimationType::Ririra_snorkle, ReanimationType::Ririra, ReanimationType::PeaShooterSingle,
			ReanimationType::GatlingPea, ReanimationType::Squash })
	{
		for (int aRow = 0; aRow < 5; aRow++)
			mBoard->planeRowKind[aRow] = ROW_GRASS;
	}

	// An aquarium zombie swimming at (400, 250), well fed, with its next sun far off.
	Ririra& Swimmer()
	{
		Ririra& aRirira = AddAt(SNORKEL_RIRIRA, 2, 400.0f);
		aRirira.heightState = HEIGHT_AQUARIUM_SWIMMING;
		aRirira.phase = PHASE_ZOMBIQUARIUM_DRIFT;
		aRirira.posY = 250.0f;
		// 200 is above the hunger limit of 150, so a swimmer follows its course instead of looking
		// for a brain, and below the maximum of 300, so a meal shows as a change.
		aRirira.bodyHealth = 200;
		aRirira.bodyMaxHealth = 300;
		aRirira.summonCounter = 100000;
		aRirira.phaseCounter = 50;
		aRirira.age = 1;
		return aRirira;
	}

	GridItem& Brain(float theX, float theY, int theAge)
	{
		GridItem* aBrain = mBoard->gridItems.DataArrayAlloc();
		aBrain->gridItemType = GRIDITEM_BRAIN;
		aBrain->posX = theX;
		aBrain->posY = theY;
		// The age goes into the item's counter, which decides whether the brain may be eaten yet.
		aBrain->gridItemCounter = theAge;
		return *aBrain;
	}

	// Runs the snorkel zombie's own step with its body animation moving on, until theTest holds.
	template <typename Fn> int SnorkelUntil(Ririra& theRirira, Fn theTest)
	{
		// The cap of 1000 keeps a phase that never ends from hanging the run; the callers then
		// fail on the phase or count they check next. A condition that already holds gives 0.
		int aCount = 0;
		while (!theTest() && aCount < 1000)
		{
			theRirira.UpdateRiriraSnorkel();
			// The surfacing and sinking phases last as long as their animation, so the body must
			// advance along with the zombie's step or they would not finish.
			Body(theRirira)->Update();
			aCount++;
		}
		return aCount;
	}
};

TEST_F(RiriraSwimmersTest, ASnorkelZombieDivesOnlyBetweenX701And720)
{
	// Both ends of the range are tested from inside and outside: 701 and 720 dive, while 700 and
	// 721 go on walking.
	for (const auto& [aX, aDives] : { std::pair{ 700, false }, { 701, true }, { 720, true }, { 721, false } })
	{
		SCOPED_TRACE(aX);
		Ririra& aSnorkel = AddAt(SNORKEL_RIRIRA, 2, static_cast<float>(aX));
		aSnorkel.UpdateRiriraSnorkel();
		EXPECT_EQ(aSnorkel.phase, aDives ? PHASE_SNORKEL_INTO_POOL : PHASE_SNORKEL_WALKING);
		if (aDives)
		{
			EXPECT_FLOAT_EQ(aSnorkel.speed, 0.2f);
		}
		aSnorkel.DieNoLoot();
	}
}

TEST_F(RiriraSwimmersTest, ASnorkelZombieSurfacesToEatAndSinksBack)
{
	Ririra& aSnorkel = AddAt(SNORKEL_RIRIRA, 2, 400.0f);
	aSnorkel.phase = PHASE_SNORKEL_SWIMMING;
	aSnorkel.inPool = true;
	aSnorkel.isEating = true;
	aSnorkel.UpdateRiriraSnorkel();
	EXPECT_EQ(aSnorkel.phase, PHASE_SNORKEL_UP_TO_EAT);
	EXPECT_TRUE(Body(aSnorkel)->IsAnimPlaying("anim_uptoeat"));
	SnorkelUntil(aSnorkel, [&] { return aSnorkel.phase != PHASE_SNORKEL_UP_TO_EAT; });
	EXPECT_EQ(aSnorkel.phase, PHASE_SNORKEL_EATING);
	aSnorkel.isEating = false;
	aSnorkel.UpdateRiriraSnorkel();
	EXPECT_EQ(aSnorkel.phase, PHASE_SNORKEL_DOWN_FROM_EAT);
	EXPECT_TRUE(Body(aSnorkel)->IsAnimPlaying("anim_uptoeat"));
	// Sinking reuses the surfacing animation at a negative rate, so it plays from its end back to
	// its start.
	EXPECT_FLOAT_EQ(aSnorkel.baseAnimRate, -24.0f);
	const int aDown = SnorkelUntil(aSnorkel, [&] { return aSnorkel.phase != PHASE_SNORKEL_DOWN_FROM_EAT; });
	// Played backwards at 24 frames a second, the sinking takes as long as one forward pass at
	// that rate, give or take two updates.
	EXPECT_NEAR(aDown, LoopUpdates(ReanimationType::Ririra_snorkle, "anim_uptoeat", 24.0f), 2.0f);
	EXPECT_EQ(aSnorkel.phase, PHASE_SNORKEL_SWIMMING);
	EXPECT_FLOAT_EQ(aSnorkel.speed, 0.3f);
}

TEST_F(RiriraSwimmersTest, ASnorkelZombieThatLosesItsHeadUnderWaterDrowns)
{
	Ririra& aSnorkel = AddAt(SNORKEL_RIRIRA, 2, 400.0f);
	aSnorkel.phase = PHASE_SNORKEL_SWIMMING;
	aSnorkel.inPool = true;
	aSnorkel.hasHead = false;
	aSnorkel.UpdateRiriraSnorkel();
	EXPECT_TRUE(aSnorkel.IsDeadOrDying());
}

TEST_F(RiriraSwimmersTest, AnAquariumZombiePicksItsCourseByOneDrawOfSeven)
{
	int aSeen[7] = {};
	for (uint32_t aSeed = 1; aSeed <= 40; aSeed++)
	{
		SCOPED_TRACE(aSeed);
		Day(2);
		Ririra& aSwimmer = Swimmer();
		// A counter of zero makes the next update choose a new course.
		aSwimmer.phaseCounter = 0;
		// The reference draws in their order: the course, its angle (r below 5), counter, rate.
		Vorla::SRand(aSeed);
		const int aRoll = Vorla::Rand(7);
		// Rolls 0 to 4 draw a random angle, 5 means straight right (0) and 6 straight left (pi).
		// The last two use no draw for the angle, so the counter and rate then come from earlier
		// numbers in the sequence.
		const float anAngle = aRoll < 5 ? RandRangeFloat(0.0f, 2.0f * Vorla::kPiF) : aRoll == 5 ? 0.0f : Vorla::kPiF;
		const int aCounter = RandRangeInt(300, 1000);
		const float aRate = RandRangeFloat(15.0f, 20.0f);
		aSeen[aRoll]++;
		// Seeding again rewinds the generator, so the zombie gets the same numbers as the
		// reference draws above.
		Vorla::SRand(aSeed);
		aSwimmer.UpdateZombiquarium();
		EXPECT_EQ(aSwimmer.phase, aRoll < 5 ? PHASE_ZOMBIQUARIUM_SWIM : PHASE_ZOMBIQUARIUM_SWIM_ACROSS);
		EXPECT_FLOAT_EQ(aSwimmer.velZ, anAngle);
		EXPECT_EQ(aSwimmer.phaseCounter, aCounter);
		EXPECT_FLOAT_EQ(aSwimmer.baseAnimRate, aRate);
	}
	// Checks that the 40 seeds reached both straight courses; otherwise the loop could pass
	// without having tried them.
	EXPECT_GT(aSeen[5], 0);
	EXPECT_GT(aSeen[6], 0);
}

TEST_F(RiriraSwimmersTest, AnAquariumZombieSpeedsUpToTheLimitOfItsPhase)
{
	struct Case
	{
		const char* name;
		RiriraPhase phase;
		float x;
		float heading;
		float limit;
		int counter;
	};
	const Case kCases[] = {
		{ "swimming", PHASE_ZOMBIQUARIUM_SWIM, 400.0f, 0.5f, 0.5f, 500 },
		{ "across", PHASE_ZOMBIQUARIUM_SWIM_ACROSS, 400.0f, 0.0f, 0.3f, 500 },
		{ "drifting", PHASE_ZOMBIQUARIUM_DRIFT, 400.0f, 0.5f, 0.05f, 500 },
		{ "heading out on the left", PHASE_ZOMBIQUARIUM_SWIM, -5.0f, Vorla::kPiF, 0.3f, 100 },
		{ "heading out on the right", PHASE_ZOMBIQUARIUM_SWIM, 690.0f, 0.0f, 0.3f, 100 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Ririra& aSwimmer = Swimmer();
		aSwimmer.phase = aCase.phase;
		aSwimmer.posX = aCase.x;
		aSwimmer.velZ = aCase.heading;
		// UpdateZombiquarium does not itself count this down, so 500 survives unless the zombie is
		// heading out, which cuts it to 100.
		aSwimmer.phaseCounter = 500;
		aSwimmer.speed = 1.0f;
		aSwimmer.UpdateZombiquarium();
		EXPECT_FLOAT_EQ(aSwimmer.speed, aCase.limit);
		EXPECT_EQ(aSwimmer.phaseCounter, aCase.counter);
		// The heading is an angle and the step is its cosine times the new speed: the left case
		// goes from -5 to -5.3, the drifting one from 400 to about 400.044.
		EXPECT_NEAR(aSwimmer.posX, aCase.x + std::cos(aCase.heading) * aCase.limit, 1e-4f);
		// From rest it gains 0.01 an update, except heading out, where the limit is 0.3 of nothing.
		aSwimmer.speed = 0.0f;
		aSwimmer.posX = aCase.x;
		aSwimmer.UpdateZombiquarium();
		// The counter column doubles as the mark of the heading-out cases, whose speed is
		// multiplied by 0.3 and so stays at zero.
		EXPECT_FLOAT_EQ(aSwimmer.speed, aCase.counter == 100 ? 0.0f : 0.01f);
		aSwimmer.DieNoLoot();
	}
}

TEST_F(RiriraSwimmersTest, OnlyAHungryAquariumZombieEatsABrainOlderThan14Updates)
{
	struct Case
	{
		const char* name;
		int health;
		int brainAge;
		bool eaten;
	};
	const Case kCases[] = {
		{ "hungry, old brain", 150, 15, true },
		{ "well fed", 151, 15, false },
		{ "brain too new", 150, 14, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Day(2);
		Ririra& aSwimmer = Swimmer();
		aSwimmer.bodyHealth = aCase.health;
		GridItem& aBrain = Brain(aSwimmer.posX + 50.0f, aSwimmer.posY + 40.0f, aCase.brainAge);
		// False even when the brain is eaten: true means that the zombie has a brain to swim
		// towards, as in the next test.
		EXPECT_FALSE(aSwimmer.ZombiquariumFindClosestBrain());
		EXPECT_EQ(aBrain.dead, aCase.eaten);
		EXPECT_EQ(aSwimmer.phase == PHASE_ZOMBIQUARIUM_BITE, aCase.eaten);
		// A bite restores the full 300, whatever the health was before.
		EXPECT_EQ(aSwimmer.bodyHealth, aCase.eaten ? 300 : aCase.health);
	}
}

TEST_F(RiriraSwimmersTest, AHungryAquariumZombieHeadsForTheNearestBrain)
{
	Ririra& aSwimmer = Swimmer();
	aSwimmer.bodyHealth = 100;
	// The mouth is at (450, 290); the near brain lies straight above it, the other far right.
	Brain(435.0f, 175.0f, 20);
	Brain(700.0f, 275.0f, 20);
	EXPECT_TRUE(aSwimmer.ZombiquariumFindClosestBrain());
	EXPECT_EQ(aSwimmer.phase, PHASE_ZOMBIQUARIUM_SWIM);
	// The near brain's middle is 15 pixels right of its position, 435 + 15 = 450, level with the
	// mouth. Since y grows downwards, straight up is 1.5 pi.
	EXPECT_NEAR(aSwimmer.velZ, 1.5f * Vorla::kPiF, 1e-4f);
}

TEST_F(RiriraSwimmersTest, AnAquariumZombieStarvesTenEvery100UpdatesAndDropsSunUntilTheAward)
{
	Ririra& aSwimmer = Swimmer();
	// Starting from age 0, 300 updates cover exactly three hunger periods, taking 3 x 10 health.
	aSwimmer.age = 0;
	Steps(aSwimmer, 300);
	EXPECT_EQ(aSwimmer.bodyHealth, 200 - 30);
	// The counter runs out on the next step, which drops a sun and draws a new wait of 1000 to
	// 1500.
	aSwimmer.summonCounter = 1;
	Step(aSwimmer);
	EXPECT_EQ(CountCoins(COIN_SUN), 1);
	EXPECT_GE(aSwimmer.summonCounter, 1000);
	EXPECT_LE(aSwimmer.summonCounter, 1500);
	mBoard->levelAwardSpawned = true;
	aSwimmer.summonCounter = 1;
	Step(aSwimmer);
	// Still the first sun: once the award is out, a counter that runs out adds none.
	EXPECT_EQ(CountCoins(COIN_SUN), 1);
}

TEST_F(RiriraSwimmersTest, PlantHeadsShootZombiePeasBackwards)
{
	struct Case
	{
		RiriraType type;
		int peas;
	};
	for (const Case& aCase : { Case{ PEASHOOTER_HEAD_RIRIRA, 1 }, Case{ GATLING_PEA_HEAD_RIRIRA, 4 } })
	{
		SCOPED_TRACE(aCase.type);
		Day(2);
		Ririra& aZombie = AddAt(aCase.type, 2, 600.0f);
		aZombie.phaseCounter = 150;
		Steps(aZombie, 150);
		// After 150 steps the counter is back at its starting value, so the peas counted below
		// belong to one full cycle.
		EXPECT_EQ(aZombie.phaseCounter, 150);
		EXPECT_EQ(mBoard->projectiles.size, aCase.peas);
		for (Projectile& aPea : mBoard->projectiles)
		{
			EXPECT_EQ(aPea.projectileType, PROJECTILE_RIRIRA_PEA);
			EXPECT_EQ(aPea.motion, MOTION_BACKWARDS);
			EXPECT_EQ(aPea.row, 2);
		}
	}
}

TEST_F(RiriraSwimmersTest, AJalapenoHeadBurnsItsRowsPlantsAndGoes)
{
	Plant& aNear = PlantAt(2, 2);
	Plant& aFar = PlantAt(7, 2);
	Plant& anOther = PlantAt(2, 1);
	Ririra& aZombie = AddAt(JALAPENO_HEAD_RIRIRA, 2, 500.0f);
	aZombie.phaseCounter = 1;
	Step(aZombie);
	EXPECT_TRUE(aNear.dead);
	EXPECT_TRUE(aFar.dead);
	EXPECT_FALSE(anOther.dead);
	// Burnt plants count as eaten on the board.
	EXPECT_EQ(mBoard->plantsEaten, 2);
	EXPECT_TRUE(aZombie.dead);
}

TEST_F(RiriraSwimmersTest, TheSquashHeadLandsOnItsZombiesOwnCellAndTheZombieDies)
{
	Plant& aOwn = PlantAt(3, 2);
	Plant& aNext = PlantAt(2, 2);
	Ririra& aZombie = AddAt(SQUASH_HEAD_RIRIRA, 2, 335.0f);
	// The plants' roles depend on x 335 falling in column 3, so the test stops here if it does
	// not.
	ASSERT_EQ(mBoard->PixelToGridXKeepOnBoard(aZombie.x, aZombie.y), 3);
	// Eating is what makes the head take off; the next step clears the flag and the head.
	aZombie.isEating = true;
	Step(aZombie);
	EXPECT_EQ(aZombie.phase, PHASE_SQUASH_HEAD_RISING);
	EXPECT_FALSE(aZombie.hasHead);
	EXPECT_FALSE(aZombie.isEating);
	EXPECT_EQ(StepUntil(aZombie, [&] { return aZombie.phase != PHASE_SQUASH_HEAD_RISING; }), 95);
	EXPECT_EQ(aZombie.phase, PHASE_SQUASH_HEAD_FALLING);
	// The fall squashes on its eighth step, not on landing, which comes two steps later.
	Steps(aZombie, 7);
	EXPECT_FALSE(aOwn.squished);
	Step(aZombie);
	EXPECT_TRUE(aOwn.squished);
	EXPECT_FALSE(aNext.squished);
	EXPECT_EQ(StepUntil(aZombie, [&] { return aZombie.phase == PHASE_SQUASH_HEAD_LANDED; }), 2);
	EXPECT_EQ(StepUntil(aZombie, [&] { return aZombie.IsDeadOrDying(); }), 100);
	EXPECT_EQ(aZombie.specialHeadReanimId, 0u);
}

} // namespace
} // namespace TarvonTest
