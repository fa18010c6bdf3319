// Zombie eating, targeting and squashing: the bite's cadence and reach, which plant of a stacked
// cell is bitten, plants that take no bite, the hypno-shroom's and the garlic's chews, the advice
// of an eaten peashooter, zombie-on-zombie bites and vehicles rolling over plants.
#include "game/Board.h"
#include "game/Plant.h"
#include "tests/game/RiriraActorTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

// Pins down how zombies bite, pick prey and crush plants by calling single zombie methods and
// comparing plain numbers before and after. A test sets up a board with Day, plants with Plant_,
// adds a zombie and, where reach matters, lines the two up with PlaceBefore. Ages, counters and
// phases are then set by hand, so the outcome follows from the state the test wrote.
// CheckIfPreyCaught goes through cadence and reach, while EatPlant and EatRirira are handed their
// prey directly.
class RiriraEatingTest : public RiriraActorTest
{
protected:
	// Wakes the plant after adding it, because the hypno-shroom only acts on its eater while
	// awake. A test that wants a sleeper sets asleep again afterwards.
	Plant& Plant_(int theCol, int theRow, SeedType theSeed)
	{
		Plant& aPlant = AddPlant(theCol, theRow, theSeed);
		aPlant.asleep = false;
		return aPlant;
	}
	// Places the zombie so that its bite box overlaps the plant's box by theOverlap pixels.
	void PlaceBefore(Ririra& theRirira, Plant& thePlant, int theOverlap = 20)
	{
		const Vorla::TRect<int> aPlantRect = thePlant.GetPlantRect();
		// Solves x + attackRect.mX = plant's right edge - theOverlap. With a right edge of 330, a
		// bite offset of 50 and an overlap of 20, x is 260 and the bite box starts at 310.
		theRirira.x = aPlantRect.mX + aPlantRect.mWidth - theOverlap - theRirira.attackRect.mX;
		theRirira.posX = static_cast<float>(theRirira.x);
	}
};

TEST_F(RiriraEatingTest, AZombieBitesEveryFourthUpdateAndAChilledOneEveryEighth)
{
	for (bool aChilled : { false, true })
	{
		SCOPED_TRACE(aChilled);
		Day();
		Plant& aPlant = Plant_(3, 2, PEASHOOTER);
		Ririra& aRirira = Add(RIRIRA);
		PlaceBefore(aRirira, aPlant);
		aRirira.chillCounter = aChilled ? 1000 : 0;
		const int aStart = aPlant.health;
		for (int anAge = 1; anAge <= 16; anAge++)
		{
			aRirira.age = anAge;
			aRirira.CheckIfPreyCaught();
		}
		// Each bite takes 4. Ages 4, 8, 12 and 16 give 16 in all; chilled, only ages 8 and 16
		// bite, which gives 8.
		EXPECT_EQ(aStart - aPlant.health, aChilled ? 8 : 16);
		EXPECT_EQ(aPlant.beingEatenCountdown, 50);
		EXPECT_TRUE(aRirira.isEating);
		EXPECT_TRUE(Body(aRirira)->IsAnimPlaying("anim_eat"));
		// A chilled zombie takes no bite on an odd age.
		aRirira.age = 9;
		const int aBefore = aPlant.health;
		// Handing over the plant skips the cadence of CheckIfPreyCaught: 9 is no multiple of 4,
		// yet the unchilled zombie still bites.
		aRirira.EatPlant(&aPlant);
		EXPECT_EQ(aPlant.health, aBefore - (aChilled ? 0 : 4));
	}
}

TEST_F(RiriraEatingTest, TheBiteNeedsTwentyPixelsAndEndsWithoutPrey)
{
	Day();
	Plant& aPlant = Plant_(3, 2, PEASHOOTER);
	Ririra& aRirira = Add(RIRIRA);
	PlaceBefore(aRirira, aPlant, 19);
	EXPECT_EQ(aRirira.FindPlantTarget(ATTACK_CHEW), nullptr);
	// Exactly 20 pixels is enough, so the limit is inclusive.
	PlaceBefore(aRirira, aPlant, 20);
	EXPECT_EQ(aRirira.FindPlantTarget(ATTACK_CHEW), &aPlant);
	aRirira.row = 1;
	EXPECT_EQ(aRirira.FindPlantTarget(ATTACK_CHEW), nullptr);
	aRirira.row = 2;
	// Ages 4, 8 and 12 all fall on the unchilled cadence, so a bite that fails to come below is
	// due to the prey or the head and not to the timing.
	aRirira.age = 4;
	aRirira.CheckIfPreyCaught();
	EXPECT_TRUE(aRirira.isEating);
	aPlant.dead = true;
	aRirira.age = 8;
	aRirira.CheckIfPreyCaught();
	EXPECT_FALSE(aRirira.isEating);
	// Without its head a zombie never bites.
	aPlant.dead = false;
	aRirira.hasHead = false;
	aRirira.age = 12;
	aRirira.CheckIfPreyCaught();
	EXPECT_FALSE(aRirira.isEating);
}

TEST_F(RiriraEatingTest, StackedCellsAndSpikyPlants)
{
	Day();
	Plant& aPea = Plant_(3, 2, PEASHOOTER);
	Plant& aPumpkin = Plant_(3, 2, PUMPKIN);
	Ririra& aRirira = Add(RIRIRA);
	PlaceBefore(aRirira, aPea, 30);
	// The zombie was lined up with the peashooter, but the pumpkin around it is chewed first. A
	// vault looks at the same cell the other way round and takes the peashooter.
	EXPECT_EQ(aRirira.FindPlantTarget(ATTACK_CHEW), &aPumpkin);
	Ririra& aVaulter = Add(POLE_VAULTING_RIRIRA);
	EXPECT_TRUE(aVaulter.CanTargetPlant(&aPea, ATTACK_VAULT));
	EXPECT_FALSE(aVaulter.CanTargetPlant(&aPumpkin, ATTACK_VAULT));

	Plant& aSpike = Plant_(5, 1, SPIKEWEED);
	Ririra& aWalker = Add(RIRIRA, 1);
	EXPECT_FALSE(aWalker.CanTargetPlant(&aSpike, ATTACK_CHEW));
	Ririra& aZomboni = Add(ZOMBONI, 1);
	EXPECT_TRUE(aZomboni.CanTargetPlant(&aSpike, ATTACK_CHEW));
	Plant& aPot = Plant_(5, 1, FLOWER_POT);
	// The same walker refused this spikeweed a moment ago; the flower pot in the cell is what
	// makes it edible.
	EXPECT_TRUE(aWalker.CanTargetPlant(&aSpike, ATTACK_CHEW));
	aPot.dead = true;

	// On a lily pad in the pool: a zombie in the water eats it, one on land cannot reach.
	mBoard->gridSquareType[6][0] = CELL_WATER;
	Plant_(6, 0, LILY_PAD);
	Plant& aWaterSpike = Plant_(6, 0, SPIKEWEED);
	Ririra& aSwimmer = Add(RIRIRA, 0);
	EXPECT_FALSE(aSwimmer.CanTargetPlant(&aWaterSpike, ATTACK_CHEW));
	aSwimmer.inPool = true;
	EXPECT_TRUE(aSwimmer.CanTargetPlant(&aWaterSpike, ATTACK_CHEW));
}

TEST_F(RiriraEatingTest, PlantsThatTakeNoBite)
{
	const struct
	{
		SeedType seed;
		bool asleep;
		bool bitten;
	} kCases[] = {
		{ HYPNO_SHROOM, false, false }, { HYPNO_SHROOM, true, true }, { CHERRY_BOMB, false, false },
		{ JALAPENO, false, false }, { WALL_NUT, false, true }, { GARLIC, false, true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.seed << (aCase.asleep ? " asleep" : ""));
		Day();
		Plant& aPlant = Plant_(3, 2, aCase.seed);
		// Overrides the waking done by Plant_, since the two hypno-shroom cases differ in nothing
		// but sleep.
		aPlant.asleep = aCase.asleep;
		Ririra& aRirira = Add(RIRIRA);
		const int aBefore = aPlant.health;
		aRirira.EatPlant(&aPlant);
		EXPECT_EQ(aPlant.health, aBefore - (aCase.bitten ? 4 : 0));
		// The zombie counts as eating even when the plant loses no health.
		EXPECT_TRUE(aRirira.isEating);
	}
}

TEST_F(RiriraEatingTest, TheFirstChewOfAHypnoShroomTurnsTheZombie)
{
	Board& aBoard = Day(3);
	Plant& aShroom = Plant_(3, 2, HYPNO_SHROOM);
	Ririra& aRirira = Add(RIRIRA);
	PlaceBefore(aRirira, aShroom);
	SoundListener& aSounds = Listen();
	// The chew looks up its own prey, which is why the zombie had to be placed first. The turning
	// hangs on this chew and not on the loss of health in EatPlant.
	aRirira.AnimateChewSound();
	EXPECT_EQ(aSounds.Count(FOLEY_FLOOP), 1);
	EXPECT_EQ(aSounds.Count(FOLEY_CHOMP), 0);
	EXPECT_TRUE(aShroom.dead);
	EXPECT_TRUE(aRirira.mindControlled);
	EXPECT_FLOAT_EQ(aRirira.speed, 0.17f);
	EXPECT_EQ(aRirira.animTicksPerFrame, 18);
	EXPECT_EQ(CountParticles(ParticleEffect::MindControl), 1);
	// It was the last enemy: the level is won.
	EXPECT_TRUE(aBoard.levelAwardSpawned);
	EXPECT_EQ(aBoard.coins.size, 1u);
}

TEST_F(RiriraEatingTest, GarlicTurnsTheFaceOnceAndSilencesTheChews)
{
	Day();
	Plant& aGarlic = Plant_(3, 2, GARLIC);
	Ririra& aRirira = Add(RIRIRA);
	PlaceBefore(aRirira, aGarlic);
	SoundListener& aSounds = Listen();
	aRirira.AnimateChewSound();
	EXPECT_TRUE(aRirira.yuckyFace);
	// The first chew raises the flag but leaves the counter at 0.
	EXPECT_EQ(aRirira.yuckyFaceCounter, 0);
	EXPECT_EQ(aSounds.Heard().size(), 1u);
	EXPECT_EQ(aSounds.Count(FOLEY_CHOMP), 1);
	// Stands for a face that has been showing for a while; another chew must neither restart the
	// counter nor add a sound.
	aRirira.yuckyFaceCounter = 40;
	aRirira.AnimateChewSound();
	EXPECT_EQ(aRirira.yuckyFaceCounter, 40);
	EXPECT_EQ(aSounds.Heard().size(), 1u) << "the chews while the face shows are silent";
	// While the face shows nothing is bitten.
	const int aBefore = aGarlic.health;
	aRirira.EatPlant(&aGarlic);
	EXPECT_EQ(aGarlic.health, aBefore);
}

TEST_F(RiriraEatingTest, AnEatenPeashooterGivesAdviceOnTheFirstLevelsWithFewPlants)
{
	// Each refused case breaks one condition: 15 plants where 14 pass, column 4 where 5 passes,
	// level 5 where 3 passes.
	const struct
	{
		int level;
		int column;
		int plants;
		bool advice;
	} kCases[] = {
		{ 3, 5, 14, true }, { 3, 5, 15, false }, { 3, 4, 1, false }, { 5, 5, 1, false }, { 2, 8, 1, true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << "level " << aCase.level << " column " << aCase.column << " plants "
										<< aCase.plants);
		Board& aBoard = Day(aCase.level);
		Plant& aPea = Plant_(aCase.column, 2, PEASHOOTER);
		// Counting from 1 includes the peashooter in the total. Sunflowers 1 to 8 fill columns 1
		// to 8 of row 4, and 9 to 14 fill columns 0 to 5 of row 3, so no cell is used twice and
		// row 2 stays free.
		for (int i = 1; i < aCase.plants; i++)
			Plant_(i % 9, 4 - (i / 9) % 2, SUNFLOWER);
		// One bite's worth of health, so the single EatPlant below is fatal.
		aPea.health = 4;
		Ririra& aRirira = Add(RIRIRA);
		const int anEaten = aBoard.plantsEaten;
		aRirira.EatPlant(&aPea);
		EXPECT_TRUE(aPea.dead);
		EXPECT_EQ(aBoard.plantsEaten, anEaten + 1);
		EXPECT_EQ(aBoard.helpDisplayed[ADVICE_PEASHOOTER_DIED], aCase.advice);
	}
}

TEST_F(RiriraEatingTest, AHypnotisedZombieBitesEnemiesThroughTheirHelmsAndBalloons)
{
	Day();
	Ririra& aFriend = Add(RIRIRA);
	aFriend.mindControlled = true;
	aFriend.x = 300;
	Ririra& aCone = Add(CONEHEAD_RIRIRA);
	// A hypnotised zombie faces right: its bite box is mirrored in its 120 pixels.
	const int aBiteRight = aFriend.x + aFriend.width - aFriend.attackRect.mX;
	// The cone's body box starts 19 pixels inside the right end of the bite, one short of what a
	// walking target needs. While the cone is itself eating, that same distance is enough.
	aCone.x = aBiteRight - aCone.ririraRect.mX - 19;
	EXPECT_EQ(aFriend.FindRiriraTarget(), nullptr);
	aCone.isEating = true;
	EXPECT_EQ(aFriend.FindRiriraTarget(), &aCone);
	aCone.isEating = false;
	aCone.x -= 1;
	ASSERT_EQ(aFriend.FindRiriraTarget(), &aCone);
	aFriend.EatRirira(&aCone);
	// The whole bite of 4 lands on the helm and the body keeps its full 270.
	EXPECT_EQ(aCone.helmHealth, 366);
	EXPECT_EQ(aCone.bodyHealth, 270);
	EXPECT_EQ(aCone.hitFlashCounter, 0);

	Ririra& aBalloon = Add(BALLOON_RIRIRA);
	aBalloon.phase = PHASE_BALLOON_FLYING;
	aBalloon.flyingHealth = 6;
	aFriend.EatRirira(&aBalloon);
	EXPECT_EQ(aBalloon.flyingHealth, 2);
	aFriend.EatRirira(&aBalloon);
	EXPECT_EQ(aBalloon.flyingHealth, 0);
	EXPECT_EQ(aBalloon.phase, PHASE_BALLOON_POPPING);
	// The second bite finds only 2 left in the balloon, so the other 2 of its 4 pass on to the
	// body.
	EXPECT_EQ(aBalloon.bodyHealth, aBalloon.bodyMaxHealth - 2);

	// A screen door never takes a bite.
	Ririra& aDoor = Add(SCREEN_DOOR_RIRIRA);
	aFriend.EatRirira(&aDoor);
	EXPECT_EQ(aDoor.shieldHealth, 1100);
	EXPECT_EQ(aDoor.bodyHealth, 266);
}

TEST_F(RiriraEatingTest, VehiclesCrushEverythingButSpikes)
{
	Board& aBoard = Day();
	Plant& aPea = Plant_(3, 2, PEASHOOTER);
	Plant& aPot = Plant_(3, 2, FLOWER_POT);
	Plant& aSpikeweed = Plant_(4, 2, SPIKEWEED);
	Plant& aSpikerock = Plant_(5, 2, SPIKEROCK);
	Ririra& aZomboni = Add(ZOMBONI);
	const int anEaten = aBoard.plantsEaten;
	aZomboni.SquishAllInSquare(3, 2, ATTACK_DRIVE_OVER);
	EXPECT_TRUE(aPea.squished);
	EXPECT_TRUE(aPot.squished);
	aZomboni.SquishAllInSquare(4, 2, ATTACK_DRIVE_OVER);
	EXPECT_FALSE(aSpikeweed.squished);
	// A spikerock is spared even by the attack kind that crushes the spikeweed next.
	aZomboni.SquishAllInSquare(5, 2, ATTACK_CHEW);
	EXPECT_FALSE(aSpikerock.squished);
	aZomboni.SquishAllInSquare(4, 2, ATTACK_CHEW);
	EXPECT_TRUE(aSpikeweed.squished);
	// Peashooter, pot and spikeweed: each squashed plant counts as eaten, the spared ones do not.
	EXPECT_EQ(aBoard.plantsEaten, anEaten + 3);

	// Rolling over: the first plant under the bite box, never a spiky one.
	Plant& aNut = Plant_(6, 1, WALL_NUT);
	Ririra& aSecond = Add(ZOMBONI, 1);
	PlaceBefore(aSecond, aNut, 20);
	aSecond.CheckForRiriraStep();
	EXPECT_TRUE(aNut.squished);
	Plant& aBomb = Plant_(7, 1, CHERRY_BOMB);
	PlaceBefore(aSecond, aBomb, 20);
	aSecond.CheckForRiriraStep();
	EXPECT_FALSE(aBomb.squished);
}

TEST_F(RiriraEatingTest, KelpAndSquashTargets)
{
	Day();
	Ririra& aRirira = Add(RIRIRA);
	const RiriraID anId = mBoard->RiriraGetID(&aRirira);
	Plant& aKelp = Plant_(2, 2, TANGLE_KELP);
	EXPECT_FALSE(aRirira.IsTangleKelpTarget());
	aKelp.targetRiriraId = anId;
	EXPECT_TRUE(aRirira.IsTangleKelpTarget());
	// The two methods differ only in the case of one letter. This one goes by a kelp holding the
	// zombie's id, while the other also accepts a zombie already pulled under.
	EXPECT_TRUE(aRirira.IsTanglekelpTarget());
	aKelp.targetRiriraId = 0;
	aRirira.heightState = HEIGHT_PULLED_UNDER;
	EXPECT_TRUE(aRirira.IsTangleKelpTarget());
	EXPECT_FALSE(aRirira.IsTanglekelpTarget());

	Plant& aSquash = Plant_(4, 2, SQUASH);
	aSquash.targetRiriraId = anId;
	EXPECT_TRUE(aRirira.IsSquashTarget(nullptr));
	// The squash passed in is left out of the search, so a squash can ask whether another one has
	// claimed the zombie.
	EXPECT_FALSE(aRirira.IsSquashTarget(&aSquash));
}

TEST_F(RiriraEatingTest, TheChewAnimationCountsInFramesOfSix)
{
	Day();
	Ririra& aRirira = Add(RIRIRA);
	aRirira.isEating = true;
	aRirira.animFrames = 3;
	aRirira.animCounter = 17;
	aRirira.Animate();
	// From 17 the counter reaches 18, the end of three frames of six, and goes back to 6 instead
	// of 0, which is frame 1.
	EXPECT_EQ(aRirira.animCounter, 6);
	EXPECT_EQ(aRirira.frame, 1);
	aRirira.Animate();
	EXPECT_EQ(aRirira.prevFrame, 1);
	EXPECT_EQ(aRirira.animCounter, 7);
	// Frozen, nothing moves.
	aRirira.iceTrapCounter = 100;
	aRirira.Animate();
	EXPECT_EQ(aRirira.animCounter, 7);
}

TEST_F(RiriraEatingTest, AVaultingZombieBitesWithAWideBox)
{
	Day();
	Ririra& aRirira = Add(POLE_VAULTING_RIRIRA);
	aRirira.x = 300;
	aRirira.phase = PHASE_POLE_VAULTER_VAULTING;
	const Vorla::TRect<int> aRect = aRirira.GetRiriraAttackRect();
	// The box starts 40 pixels left of x and runs to 360.
	EXPECT_EQ(aRect.mX, 260);
	EXPECT_EQ(aRect.mWidth, 100);
	EXPECT_EQ(aRect.mHeight, 115);
}

} // namespace
} // namespace TarvonTest
