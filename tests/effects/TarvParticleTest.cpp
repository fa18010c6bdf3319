// Particle systems at play: how many draws a start and a spawn take from the game's generator,
// spawning, emitter life and spawn shapes over a few ticks, each force field's effect on one
// particle, the shake's own generator, and the pool limits.
#include "tests/effects/ParticleTestKit.h"

#include "effects/TarvRand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace TarvonTest
{
namespace
{

using ::testing::HasSubstr;

// ---- Draws from the game's generator ----

TEST_F(ParticleTest, ASpawnOfAPlainBoxEmitterTakesTwentySevenDraws)
{
	TarvParticleSystem* aSystem = Start(Emitter(""));
	ASSERT_NE(aSystem, nullptr);
	TarvParticleEmitter* anEmitter = EmitterAt(aSystem, 0);
	// The snapshot comes after Start, so the start's own draws stay out of the 27. Those 27 and
	// the 10 system slots make up the 37 of the box row in the table below.
	const Vorla::MTRand aBefore = Vorla::gMTRand;
	ASSERT_NE(anEmitter->SpawnParticle(0, 1), nullptr);
	EXPECT_EQ(DrawsSince(aBefore), 27);
}

// One row of the draw table. The body is added to an emitter that already has a spawn rate of 100,
// and the count covers the whole start. Against the box row's 37, a random start time adds one
// draw (38), two fields add two each (41), and a circle takes one fewer (36). A change in any of
// these counts shifts the values that later users of the shared generator receive.
struct StartDrawsCase
{
	const char* mName;
	const char* mBody;
	int mDraws;
};

// One emitter spawning one particle at its start: 10 system slots, then the spawn's draws.
const StartDrawsCase kStartDrawsCases[] = {
	{ "box", "", 37 },
	{ "random start time", "<RandomStartTime>1</RandomStartTime>", 38 },
	{ "random launch spin", "<RandomLaunchSpin>1</RandomLaunchSpin>", 38 },
	{ "two fields", "<Field><FieldType>Friction</FieldType></Field><Field><FieldType>Friction</FieldType></Field>", 41 },
	{ "two system fields", "<SystemField><FieldType>SystemPosition</FieldType></SystemField>"
						   "<SystemField><FieldType>SystemPosition</FieldType></SystemField>",
		41 },
	{ "circle", "<EmitterType>Circle</EmitterType>", 36 },
	{ "even circle without angle", "<EmitterType>CircleEvenSpacing</EmitterType>", 35 },
	{ "box with an angle", "<LaunchAngle>90</LaunchAngle>", 36 },
	{ "animated", "<Animated>1</Animated>", 36 },
	{ "set system duration", "<SystemDuration>50</SystemDuration>", 38 },
};

// Checks how many draws a start takes, not which values come out or in what order they are used.
TEST_F(ParticleTest, AStartTakesItsDrawsInTheirNumber)
{
	for (const StartDrawsCase& aCase : kStartDrawsCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The generator is global and runs on from case to case, so each case needs its own
		// snapshot.
		const Vorla::MTRand aBefore = Vorla::gMTRand;
		TarvParticleSystem* aSystem = Start(Emitter(std::string("<SpawnRate>100</SpawnRate>") + aCase.mBody));
		ASSERT_NE(aSystem, nullptr);
		// A second particle would bring a second set of spawn draws, so the count of one has to
		// hold before the number of draws means anything.
		EXPECT_EQ(LiveParticles(aSystem), 1);
		EXPECT_EQ(DrawsSince(aBefore), aCase.mDraws);
	}
}

// ---- A few ticks of one system ----

float Tidy(float v)
{
	// Rounds to hundredths so that small float errors don't reach the compared text. Adding 0.0f
	// turns a negative zero into a plain zero: -0.001 rounds to -0, which %g would print as "-0".
	return std::round(v * 100) / 100 + 0.0f;
}

// Turns a short run into one line of text, so that a row of the table can state counts, death and
// movement as a piece of that line.
class ParticleTickTest : public ParticleTest
{
protected:
	// Live particles after the start and after each tick, whether the system is dead at the end,
	// then position and velocity of every particle of the first emitter, oldest first.
	std::string Run(TarvParticleSystem* theSystem, int theTicks)
	{
		// The count after the start comes first, so a run of three ticks lists four numbers.
		std::string aText = "counts:" + std::to_string(LiveParticles(theSystem));
		for (int i = 0; i < theTicks; i++)
		{
			theSystem->Update();
			aText += "," + std::to_string(LiveParticles(theSystem));
		}
		// The space before "dead" also closes the list of counts. Rows that end in a space, such
		// as "counts:5 ", rely on it to rule out a longer number or a further tick.
		aText += std::string(" dead:") + (theSystem->dead ? "1" : "0");
		TarvParticleEmitter* anEmitter = EmitterAt(theSystem, 0);
		// With no first emitter there is nothing more to list, and the text ends at the dead flag.
		if (anEmitter == nullptr)
			return aText;
		std::vector<TarvParticle*> aParticles = Particles(anEmitter);
		// The list runs from newest to oldest, so it is walked backwards to report the particles
		// in the order they were spawned.
		for (auto it = aParticles.rbegin(); it != aParticles.rend(); ++it)
		{
			char aLine[128];
			std::snprintf(aLine, sizeof(aLine), " p=(%g,%g) v=(%g,%g)", Tidy((*it)->position.x),
				Tidy((*it)->position.y), Tidy((*it)->velocity.x), Tidy((*it)->velocity.y));
			aText += aLine;
		}
		return aText;
	}
};

struct TickCase
{
	const char* mName;
	const char* mBody;
	// Zero looks at the start alone. Particles spawned there have already moved once: in the even
	// spacing row a launch speed of 100 shows as a distance of 1 before any tick.
	int mTicks;
	// A part of what Run reports.
	const char* mExpected;
};

// A rate of 150 adds 1.5 a tick: 1 with a half left over, then 3, 4 and 6. The outline of the 10
// by 20 box is 60 long, so a quarter of the path is 15 units from (0,0), at (0,15), and half is 30
// units, at (10,20). In the ground row the start leaves y and speed at 1. The tick raises the
// speed to 2, puts y back to 0, reflects the speed to -1 and moves to -1.
const TickCase kTickCases[] = {
	{ "one and a half per tick carries the fraction", "<SpawnRate>150</SpawnRate>", 3, "counts:1,3,4,6 dead:0" },
	{ "a live floor tops up at once", "<SpawnMinActive>5</SpawnMinActive>", 0, "counts:5 " },
	{ "a live ceiling", "<SpawnRate>300</SpawnRate><SpawnMaxActive>4</SpawnMaxActive>", 2, "counts:3,4,4 " },
	{ "a launch ceiling", "<SpawnRate>300</SpawnRate><SpawnMaxLaunched>5</SpawnMaxLaunched>", 2, "counts:3,5,5 " },
	{ "without a system duration the particle duration at its high end is the life",
		"<SpawnRate>100</SpawnRate><ParticleDuration>[5 10]</ParticleDuration><ParticleLoops>1</ParticleLoops>", 10,
		"counts:1,2,3,4,5,6,7,8,9,10,0 dead:1" },
	{ "a looping system keeps going", "<SpawnRate>100</SpawnRate><SystemDuration>3</SystemDuration>"
									  "<SystemLoops>1</SystemLoops><ParticleLoops>1</ParticleLoops>",
		4, "counts:1,2,3,4,5 dead:0" },
	{ "even spacing sends four down, right, up and left",
		"<EmitterType>CircleEvenSpacing</EmitterType><SpawnRate>400</SpawnRate><LaunchSpeed>100</LaunchSpeed>", 0,
		"p=(0,1) v=(0,1) p=(1,0) v=(1,0) p=(0,-1) v=(0,-1) p=(-1,0) v=(-1,0)" },
	{ "a box path halfway round is the far corner",
		"<EmitterType>BoxPath</EmitterType><SpawnRate>100</SpawnRate><EmitterBoxX>[0 10]</EmitterBoxX>"
		"<EmitterBoxY>[0 20]</EmitterBoxY><EmitterPath>0.5</EmitterPath>",
		0, "p=(10,20) v=(0,0)" },
	{ "a box path a quarter round is on the bottom side",
		"<EmitterType>BoxPath</EmitterType><SpawnRate>100</SpawnRate><EmitterBoxX>[0 10]</EmitterBoxX>"
		"<EmitterBoxY>[0 20]</EmitterBoxY><EmitterPath>0.25</EmitterPath>",
		0, "p=(0,15) v=(0,0)" },
	{ "the ground stops a fall and bounces it back with the reflect factor",
		"<SpawnRate>100</SpawnRate><SpawnMaxLaunched>1</SpawnMaxLaunched><CollisionReflect>0.5</CollisionReflect>"
		"<Field><FieldType>Acceleration</FieldType><y>100</y></Field>"
		"<Field><FieldType>GroundConstraint</FieldType><y>0</y></Field>",
		1, "p=(0,-1) v=(0,-1)" },
	{ "a system of cross-fade targets only starts empty and dies at its first tick",
		"<Name>B</Name><CrossFadeDuration>10</CrossFadeDuration><SpawnRate>100</SpawnRate>", 1, "counts:0,0 dead:1" },
};

TEST_F(ParticleTickTest, SpawningLifeAndShapesOverAFewTicks)
{
	for (const TickCase& aCase : kTickCases)
	{
		SCOPED_TRACE(aCase.mName);
		TarvParticleSystem* aSystem = Start(Emitter(aCase.mBody));
		ASSERT_NE(aSystem, nullptr);
		// The expected text is matched as a part, so a row can name just the counts or just the
		// positions it is about.
		EXPECT_THAT(Run(aSystem, aCase.mTicks), HasSubstr(aCase.mExpected));
	}
}

TEST_F(ParticleTest, AFrozenSystemDoesNotTick)
{
	TarvParticleSystem* aSystem = Start(Emitter("<SpawnRate>100</SpawnRate>"));
	// The flag is set after the start has spawned its one particle. An update under the flag
	// leaves the count at 1, and the next one after clearing it spawns as usual.
	aSystem->dontUpdate = true;
	aSystem->Update();
	EXPECT_EQ(LiveParticles(aSystem), 1);
	aSystem->dontUpdate = false;
	aSystem->Update();
	EXPECT_EQ(LiveParticles(aSystem), 2);
}

// Both emitters start at (10, 20) and the system moves by (5, -2). The follower shifts by the same
// amount, while the other particle keeps its place.
TEST_F(ParticleTest, MovingASystemCarriesItsParticlesUnlessTheyDontFollow)
{
	TarvParticleSystem* aSystem = Start(Emitter("<Name>a</Name><SpawnRate>100</SpawnRate>") +
			Emitter("<Name>b</Name><SpawnRate>100</SpawnRate><ParticlesDontFollow>1</ParticlesDontFollow>"),
		10, 20);
	aSystem->SystemMove(15, 18);
	TarvParticle* aFollower = Particles(EmitterAt(aSystem, 0))[0];
	TarvParticle* aStayer = Particles(EmitterAt(aSystem, 1))[0];
	EXPECT_FLOAT_EQ(aFollower->position.x, 15);
	EXPECT_FLOAT_EQ(aFollower->position.y, 18);
	EXPECT_FLOAT_EQ(aStayer->position.x, 10);
	EXPECT_FLOAT_EQ(aStayer->position.y, 20);
	// The setting holds back the particles but not their emitter, whose centre moves with the
	// system.
	EXPECT_FLOAT_EQ(EmitterAt(aSystem, 1)->center.x, 15);
}

// A null name addresses both emitters, a name is compared without regard to case, and a name that
// fits neither changes nothing.
TEST_F(ParticleTest, OverridesReachEveryEmitterOrTheNamedOnesInAnyCase)
{
	struct Case
	{
		const char* mName;
		bool mFirst;
		bool mSecond;
	};
	const Case kCases[] = { { nullptr, true, true }, { "sPaRk", true, false }, { "smoke", false, true },
		{ "none", false, false } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName != nullptr ? aCase.mName : "null");
		// A new system for each row keeps the overrides of the row before out of the comparison.
		TarvParticleSystem* aSystem = Start(Emitter("<Name>Spark</Name>") + Emitter("<Name>Smoke</Name>"));
		const Vorla::Color aRed(255, 0, 0);
		aSystem->OverrideColor(aCase.mName, aRed);
		aSystem->OverrideScale(aCase.mName, 2);
		aSystem->OverrideFrame(aCase.mName, 3);
		TarvParticleEmitter* aFirst = EmitterAt(aSystem, 0);
		TarvParticleEmitter* aSecond = EmitterAt(aSystem, 1);
		EXPECT_EQ(aFirst->colorOverride == aRed, aCase.mFirst);
		EXPECT_EQ(aSecond->colorOverride == aRed, aCase.mSecond);
		// Colour is checked on both emitters, scale on the first and frame on the second, so
		// between them the three calls are covered for a hit and a miss.
		EXPECT_EQ(aFirst->scaleOverride == 2, aCase.mFirst);
		EXPECT_EQ(aSecond->frameOverride == 3, aCase.mSecond);
	}
}

TEST_F(ParticleTest, EmittersAndTheirDefinitionsAreFoundByNameIgnoringCase)
{
	TarvParticleSystem* aSystem =
		Start(Emitter("<Name>Spark</Name>") + Emitter("<Name>Target</Name><CrossFadeDuration>5</CrossFadeDuration>"));
	EXPECT_EQ(aSystem->FindEmitterByName("SPARK"), EmitterAt(aSystem, 0));
	// An emitter with a cross-fade duration is not started with the system, so the name finds no
	// running emitter although its definition is there at index 1.
	EXPECT_EQ(aSystem->FindEmitterByName("target"), nullptr);
	EXPECT_EQ(aSystem->FindEmitterDefByName("target"), &aSystem->particleDef->emitters[1]);
	EXPECT_EQ(aSystem->FindEmitterDefByName("other"), nullptr);
}

// ---- Force fields ----

struct FieldCase
{
	const char* mName;
	// The raw number written into the field's type, which also allows values such as 12 that the
	// table calls unknown.
	int mType;
	const char* mX;
	const char* mY;
	// Velocity and position after one update. Fields that change the velocity act before the move:
	// acceleration 100 makes the x speed 2 + 1 = 3, and the particle goes from 3 to 6. The
	// velocity and position fields shift the position and leave the velocity as it was.
	Vorla::VorlaVector2 mVelocity;
	Vorla::VorlaVector2 mPosition;
};

// A particle at (3, 4) from the centre (r = 5) moving by (2, -1), at age 5 of 11 (time 0.5, the
// previous tick at 0.4), updated once.
const FieldCase kFieldCases[] = {
	{ "none", 0, "7", "7", { 2, -1 }, { 5, 3 } },
	{ "an unknown type", 12, "7", "7", { 2, -1 }, { 5, 3 } },
	{ "friction", 1, "0.5", "0.25", { 1, -0.75f }, { 4, 3.25f } },
	{ "acceleration", 2, "100", "-200", { 3, -3 }, { 6, 1 } },
	{ "attractor", 3, "13", "4", { 2.1f, -1 }, { 5.1f, 3 } },
	{ "max velocity", 4, "1", "0.5", { 1, -0.5f }, { 4, 3.5f } },
	{ "velocity", 5, "100", "200", { 2, -1 }, { 6, 5 } },
	{ "position", 6, "0,0 10,100", "0,0 -20,100", { 2, -1 }, { 6, 1 } },
	{ "system position", 7, "100", "100", { 2, -1 }, { 5, 3 } },
	{ "ground", 8, "99", "2", { 1, 0.5f }, { 4, 2.5f } },
	{ "circle", 10, "10", "2", { 2, -1 }, { 4.84f, 3.12f } },
	{ "away", 11, "10", "2", { 2, -1 }, { 5.12f, 3.16f } },
};

// The position row's x curve goes from 4 at time 0.4 to 5 at 0.5, so it adds 1 to the normal move
// of 2: 3 + 1 + 2 = 6. For circle and away the push is (10 + 2 * 5) / 100 = 0.2, from x plus y
// times the distance 5. Away applies it along (0.6, 0.8), giving (5.12, 3.16), and circle along
// (-0.8, 0.6), giving (4.84, 3.12).
TEST_F(ParticleTest, EachFieldTypeMovesAParticleItsOwnWay)
{
	for (const FieldCase& aCase : kFieldCases)
	{
		SCOPED_TRACE(aCase.mName);
		TarvParticleSystem* aSystem = Start(Emitter(std::string("<CollisionReflect>0.5</CollisionReflect>"
																"<CollisionSpin>2000</CollisionSpin>"
																"<Field><FieldType>Friction</FieldType><x>") +
			aCase.mX + "</x><y>" + aCase.mY + "</y></Field>"));
		TarvParticleEmitter* anEmitter = EmitterAt(aSystem, 0);
		// The definition is loaded as friction in each case and its type replaced here, before the
		// particle under test is spawned.
		anEmitter->emitterDef->Field[0].FieldType = aCase.mType;
		TarvParticle* p = anEmitter->SpawnParticle(0, 1);
		p->position = { 3, 4 };
		p->velocity = { 2, -1 };
		// Time runs over the duration less one, so age 5 of 11 gives 5 / 10 = 0.5.
		p->duration = 11;
		p->age = 5;
		p->lastTime = 0.4f;
		ASSERT_TRUE(anEmitter->UpdateParticle(p));
		EXPECT_NEAR(p->velocity.x, aCase.mVelocity.x, 1e-5);
		EXPECT_NEAR(p->velocity.y, aCase.mVelocity.y, 1e-5);
		EXPECT_NEAR(p->position.x, aCase.mPosition.x, 1e-5);
		EXPECT_NEAR(p->position.y, aCase.mPosition.y, 1e-5);
	}
}

TEST_F(ParticleTest, TheGroundGivesSpinFromTheSpeedOfTheFall)
{
	TarvParticleSystem* aSystem = Start(Emitter("<CollisionReflect>0.5</CollisionReflect><CollisionSpin>2000</CollisionSpin>"
												"<Field><FieldType>GroundConstraint</FieldType><y>2</y></Field>"));
	TarvParticleEmitter* anEmitter = EmitterAt(aSystem, 0);
	TarvParticle* p = anEmitter->SpawnParticle(0, 1);
	// Y grows downwards, so 4 lies below the ground at 2 and the particle collides in this update.
	p->position = { 0, 4 };
	p->velocity = { 0, 3 };
	// The angle left by the spawn is kept, so that the check is on the change alone.
	const float aSpin = p->spinAngle;
	anEmitter->UpdateParticle(p);
	// 2000 / 1000 times the fall of 3 per tick, added to the angle in the same tick.
	EXPECT_FLOAT_EQ(p->spinVelocity, 6);
	EXPECT_FLOAT_EQ(p->spinAngle, aSpin + 6);
}

TEST(TarvRandTest, TheRuntimeFormulaFromSeedOne)
{
	TarvRand aRand(1);
	// These are the well-known first values of the Microsoft C runtime's rand after seed 1.
	EXPECT_EQ(aRand.Next(), 41);
	EXPECT_EQ(aRand.Next(), 18467);
	EXPECT_EQ(aRand.Next(), 6334);
	// Seeding again restarts the sequence, with nothing carried over from the three draws before.
	aRand.SRand(1);
	EXPECT_EQ(aRand.Next(), 41);
}

// Maps 0 to 32767 onto -1 to 1; 41 gives about -0.9975. The shake test compares floats for
// equality, so the order of these operations matters.
float ShakeUnit(int v)
{
	return float(v) / 32767.0f * 2 - 1;
}

TEST_F(ParticleTest, AShakeTakesBackLastTicksOffsetExactlyAndLeavesBothOtherGeneratorsAlone)
{
	TarvParticleSystem* aSystem =
		Start(Emitter("<ParticleDuration>10</ParticleDuration><ParticleLoops>1</ParticleLoops>"
					  "<Field><FieldType>Shake</FieldType><x>10</x><y>5</y></Field>"));
	TarvParticleEmitter* anEmitter = EmitterAt(aSystem, 0);
	TarvParticle* p = anEmitter->SpawnParticle(0, 1);
	// The particle's id is part of the shake's seed, which gives particles of the same age
	// different offsets.
	const uint32_t k = IdOf(p);
	const Vorla::MTRand aBefore = Vorla::gMTRand;
	std::srand(7);
	const int aLibraryValue = std::rand();
	// Seeding a second time puts the library generator back to where it gave the recorded value.
	// Any call to rand during the updates would make the last check differ.
	std::srand(7);
	for (int i = 0; i < 12; i++)
	{
		SCOPED_TRACE(i);
		// The unshaken path is the centre: no launch speed. The loop back to age 0 comes at tick 9.
		ASSERT_TRUE(anEmitter->UpdateParticle(p));
		// The update has already advanced the age, so the offset belongs to the age before it.
		// Should the age be 0 after a loop, the cast turns -1 into 4294967295 and the product
		// wraps, which unsigned arithmetic allows.
		TarvRand aRand(uint32_t(p->age - 1) * k);
		// The first draw is for x and the second for y; swapping them would change both offsets.
		const float x = ShakeUnit(aRand.Next()) * 10;
		const float y = ShakeUnit(aRand.Next()) * 5;
		// Equality is exact on purpose: a remainder of an earlier offset, even a rounding error,
		// would build up over the ticks and show here.
		EXPECT_EQ(p->position.x, x);
		EXPECT_EQ(p->position.y, y);
	}
	EXPECT_EQ(DrawsSince(aBefore), 0);
	EXPECT_EQ(std::rand(), aLibraryValue);
}

// ---- Limits ----

TEST_F(ParticleTest, AFullSystemPoolStartsNothing)
{
	// A definition without emitters takes up system slots alone, so the emitter pool can't be what
	// stops the last start.
	TarvParticleDefinition* aDef = Def("");
	for (int i = 0; i < TarvParticleHolder::kPoolSize; i++)
		ASSERT_NE(mHolder.AllocParticleSystemFromDef(0, 0, 0, aDef, ParticleEffect::None), nullptr);
	EXPECT_EQ(mHolder.AllocParticleSystemFromDef(0, 0, 0, aDef, ParticleEffect::None), nullptr);
	EXPECT_TRUE(Traced("Too many particle systems\n"));
}

TEST_F(ParticleTest, AnEmitterPoolWithoutRoomForTheDefinitionStartsNothing)
{
	TarvParticleDefinition* aDef = Def(Emitter("") + Emitter(""));
	// Leaves two free slots, exactly what the definition of two emitters needs, so the first start
	// still fits.
	for (int i = 0; i < TarvParticleHolder::kPoolSize - 2; i++)
		mHolder.emitters.DataArrayAlloc();
	ASSERT_NE(mHolder.AllocParticleSystemFromDef(0, 0, 0, aDef, ParticleEffect::None), nullptr);
	EXPECT_FALSE(Traced("Too many particle emitters\n"));
	// Frees a single slot. One of the two emitters would fit now, yet the start is refused as a
	// whole.
	mHolder.emitters.DataArrayFree(&mHolder.emitters.block[0]);
	EXPECT_EQ(mHolder.AllocParticleSystemFromDef(0, 0, 0, aDef, ParticleEffect::None), nullptr);
	EXPECT_TRUE(Traced("Too many particle emitters\n"));
	// The refused start must not leave a system behind in its pool.
	EXPECT_EQ(mHolder.particleSystems.size, 1u);
}

TEST_F(ParticleTest, AFullParticlePoolSpawnsNothing)
{
	TarvParticleSystem* aSystem = Start(Emitter("<Name>Sparks</Name>"));
	// Fills the particle pool until it returns null, after the system has started, so that the
	// spawn is what fails.
	while (mHolder.particles.DataArrayAlloc() != nullptr)
	{
	}
	EXPECT_EQ(EmitterAt(aSystem, 0)->SpawnParticle(0, 1), nullptr);
	EXPECT_TRUE(Traced("Too many particles 'Sparks'\n")) << Traces();
}

TEST_F(ParticleTest, ASystemThatMayNotOverloadDiesAtStartAboveNineHundredParticles)
{
	struct Case
	{
		int mLive;
		bool mDead;
	};
	for (const Case& aCase : { Case { 900, false }, Case { 901, true } })
	{
		SCOPED_TRACE(aCase.mLive);
		// Clears the particles of the round before, so the pool holds exactly the count under
		// test. 900 is still allowed and 901 is too many.
		mHolder.particles.DataArrayFreeAll();
		for (int i = 0; i < aCase.mLive; i++)
			mHolder.particles.DataArrayAlloc();
		EXPECT_EQ(mHolder.IsOverLoaded(), aCase.mDead);
		// The setting is on the second emitter alone, yet the first one goes too, since the whole
		// system dies.
		TarvParticleSystem* aSystem = Start(Emitter("") + Emitter("<DieIfOverloaded>1</DieIfOverloaded>"));
		// The start still hands back a system, so a caller has to look at its dead flag and not
		// just for null.
		ASSERT_NE(aSystem, nullptr);
		EXPECT_EQ(aSystem->dead, aCase.mDead);
		EXPECT_EQ(aSystem->emitters.count, aCase.mDead ? 0 : 2);
	}
}

TEST_F(ParticleTest, ADeadSystemHasReturnedItsEmittersParticlesAndListNodes)
{
	TarvParticleSystem* aSystem = Start(Emitter("<SpawnRate>500</SpawnRate>") + Emitter("<SpawnRate>300</SpawnRate>"));
	// Rates of 500 and 300 spawn 5 and 3 at the start, so there are particles and list nodes to
	// give back.
	ASSERT_EQ(LiveParticles(aSystem), 8);
	aSystem->ParticleSystemDie();
	EXPECT_TRUE(aSystem->dead);
	EXPECT_EQ(mHolder.emitters.size, 0u);
	EXPECT_EQ(mHolder.particles.size, 0u);
	EXPECT_EQ(mHolder.particleListAllocator.itemsInUse, 0);
	// Dying empties the system but leaves it in its own pool; its slot comes back with this
	// separate call.
	mHolder.particleSystems.DataArrayFree(aSystem);
	EXPECT_EQ(mHolder.particleSystems.size, 0u);
}

} // namespace
} // namespace TarvonTest
