// The vaulting zombies on a board in scene 3 with the stand-in set's animations: the pole
// vaulter's jump and its tall-nut bonk, the pogo zombie's bounces, jumps and broken stick, and
// the dolphin rider's dive, jump and landing.
#include "effects/Reanimator.h"
#include "game/VoveApp.h"
#include "tests/game/RiriraKindsTestKit.h"

#include <gtest/gtest.h>

#include <utility>

namespace TarvonTest
{
namespace
{

// Drives vaulting zombies through their phases and compares phase, position, speed and hit
// rectangles with worked-out values. A test puts a zombie in row 2, mostly with a plant near it,
// and either lets it play from the start or sets phase and counter by hand to begin midway. Step
// and StepUntil then run updates, and the count StepUntil returns is held against animation
// lengths from LoopUpdates. Where an exact pixel or counter value matters, the kind's own update
// method is called directly, so the tested value is the one that was set.
class RiriraVaultersTest : public RiriraKindsTest
{
protected:
	RiriraVaultersTest()
		: RiriraKindsTest({ ReanimationType::Ririra_polevaulter, ReanimationType::Ririra_pogo,
			ReanimationType::Ririra_dolphinrider, ReanimationType::Ririra })
	{
	}
};

TEST_F(RiriraVaultersTest, APoleVaulterJumpsThePlantAndLandsPastIt)
{
	struct Case
	{
		const char* name;
		GameMode mode;
		// False where the vault must gain no ground by its speed, so the expected speed is 0.
		bool covers;
	};
	const Case kCases[] = {
		{ "adventure", GAME_MODE_ADVENTURE, true },
		{ "wall-nut bowling", GAME_MODE_WALL_NUT_BOWLING, false },
	};
	// The jump's length in updates at the rate 24; it serves both as the expected duration and as
	// the divisor of the vault speed.
	const float kJump = LoopUpdates(ReanimationType::Ririra_polevaulter, "anim_jump", 24.0f);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Day(2);
		A().gameMode = aCase.mode;
		Plant& aPlant = PlantAt(3, 2);
		Ririra& aVaulter = AddAt(POLE_VAULTING_RIRIRA, 2, 500.0f);
		EXPECT_EQ(aVaulter.phase, PHASE_POLE_VAULTER_RUNNING);
		EXPECT_GE(aVaulter.speed, 0.66f);
		EXPECT_LE(aVaulter.speed, 0.68f);
		StepUntil(aVaulter, [&] { return aVaulter.phase == PHASE_POLE_VAULTER_VAULTING; });
		ASSERT_EQ(aVaulter.phase, PHASE_POLE_VAULTER_VAULTING);
		EXPECT_FALSE(aVaulter.hasObject);
		const float aStart = aVaulter.posX;
		// The ground to cover ends 80 to the right of the plant's x and is spread evenly over the
		// jump. A vaulter 110 to the right of the plant has 30 to cover, so its speed is 30 /
		// kJump.
		const float aExpectedSpeed = aCase.covers ? static_cast<float>(aVaulter.x - aPlant.x - 80) / kJump : 0.0f;
		EXPECT_NEAR(aVaulter.speed, aExpectedSpeed, 1e-4f);
		const int aUpdates = StepUntil(aVaulter, [&] { return aVaulter.phase != PHASE_POLE_VAULTER_VAULTING; });
		EXPECT_NEAR(aUpdates, kJump, 1.0f);
		EXPECT_EQ(aVaulter.phase, PHASE_POLE_VAULTER_WALKING);
		EXPECT_EQ(aVaulter.attackRect, Vorla::TRect<int>(50, 0, 20, 115));
		// The vault's own ground and the 150 of the landing, give or take the first walking step.
		const float aLanding = aStart - aExpectedSpeed * static_cast<float>(aUpdates - 1) - 150.0f;
		// The update that ends the vault does not count as vault movement, hence one less than
		// aUpdates. In bowling the speed term is 0 and the whole shift is the 150.
		EXPECT_NEAR(aVaulter.posX, aLanding, 2.0f);
		EXPECT_FALSE(aPlant.dead);
	}
}

TEST_F(RiriraVaultersTest, ATallNutStopsTheVaultInFrontOfItAndIsEaten)
{
	Plant& aNut = PlantAt(3, 2, TALL_NUT);
	Ririra& aVaulter = AddAt(POLE_VAULTING_RIRIRA, 2, 500.0f);
	StepUntil(aVaulter, [&] { return aVaulter.phase == PHASE_POLE_VAULTER_VAULTING; });
	float aTime = 0.0f;
	// The predicate also records: it returns on the phase change before it touches aTime, so aTime
	// keeps the last value read while the vault was still on.
	StepUntil(aVaulter, [&] {
		if (aVaulter.phase != PHASE_POLE_VAULTER_VAULTING)
			return true;
		aTime = Body(aVaulter)->animTime;
		return false;
	});
	EXPECT_EQ(aVaulter.phase, PHASE_POLE_VAULTER_WALKING);
	// The jump's time when the update that bonked began.
	EXPECT_GT(aTime, 0.6f);
	EXPECT_LE(aTime, 0.7f);
	// The nut cuts the vault short at its own x, without the further 150 of a normal landing, so
	// the zombie stands where it can bite.
	EXPECT_NEAR(aVaulter.posX, static_cast<float>(aNut.x), 1.0f);
	EXPECT_EQ(CountParticles(ParticleEffect::TallNutBlock), 1);
	// Health is read after the landing, so the loss checked below comes from the eating and not
	// from the vault.
	const int aHealth = aNut.health;
	StepUntil(aVaulter, [&] { return aVaulter.isEating; }, 300);
	EXPECT_TRUE(aVaulter.isEating);
	Steps(aVaulter, 100);
	EXPECT_LT(aNut.health, aHealth);
}

// Samples one bounce at its start, middle and end. The phase sets just the peak; the low point is
// 9 for all three.
TEST_F(RiriraVaultersTest, PogoHeightPeaksByItsBouncePhase)
{
	struct Case
	{
		RiriraPhase phase;
		float peak;
	};
	const Case kCases[] = { { PHASE_POGO_BOUNCING, 49.0f }, { PHASE_POGO_HIGH_BOUNCE, 59.0f },
		{ PHASE_POGO_JUMP_OVER, 99.0f } };
	Ririra& aPogo = AddAt(POGO_RIRIRA, 2, 700.0f);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.peak);
		// A negative altitude marks the sample without an exact height. With counter 1 the bounce
		// is almost over, so the height need only be within 6 % of the rise above 9: 2.4 for the
		// peak 49, 5.4 for the peak 99.
		for (const auto& [aCounter, anAltitude] : { std::pair{ 80, 9.0f }, { 40, aCase.peak }, { 1, -1.0f } })
		{
			// Phase and counter are set again before each call, so no sample depends on what the
			// one before left behind.
			aPogo.phase = aCase.phase;
			aPogo.phaseCounter = aCounter;
			aPogo.UpdateRiriraPogo();
			if (anAltitude >= 0.0f)
				EXPECT_FLOAT_EQ(aPogo.altitude, anAltitude) << aCounter;
			else
				EXPECT_NEAR(aPogo.altitude, 9.0f, (aCase.peak - 9.0f) * 0.06f);
		}
	}
}

TEST_F(RiriraVaultersTest, APogoBouncesHighOnceBeforeEachJump)
{
	Plant& aPlant = PlantAt(5, 2);
	Ririra& aPogo = AddAt(POGO_RIRIRA, 2, static_cast<float>(aPlant.x + 20));
	aPogo.phase = PHASE_POGO_BOUNCING;
	// With 1 left the next update ends the bounce, and the plant 20 away turns the following one
	// into a high bounce on the spot.
	aPogo.phaseCounter = 1;
	Step(aPogo);
	EXPECT_EQ(aPogo.phase, PHASE_POGO_HIGH_BOUNCE);
	EXPECT_EQ(aPogo.phaseCounter, 80);
	EXPECT_EQ(aPogo.speed, 0.0f);
	const int aX = aPogo.x;
	EXPECT_EQ(StepUntil(aPogo, [&] { return aPogo.phase != PHASE_POGO_HIGH_BOUNCE; }), 80);
	EXPECT_EQ(aPogo.x, aX);
	EXPECT_EQ(aPogo.phase, PHASE_POGO_JUMP_OVER);
	// The jump takes 80 updates and aims 60 to the left of the plant's x. From 20 to its right
	// that is 80 / 80, one pixel an update.
	EXPECT_FLOAT_EQ(aPogo.speed, static_cast<float>(aX - aPlant.x + 60) / 80.0f);
	// Over the plant and on: no plant in front, it bounces on at its own speed.
	StepUntil(aPogo, [&] { return aPogo.phase != PHASE_POGO_JUMP_OVER; });
	EXPECT_EQ(aPogo.phase, PHASE_POGO_BOUNCING);
	EXPECT_FLOAT_EQ(aPogo.speed, 0.45f);
	EXPECT_LT(aPogo.x, aPlant.x);
	EXPECT_FALSE(aPlant.dead);
}

TEST_F(RiriraVaultersTest, ATallNutBreaksThePogoStickAndItWalksOn)
{
	Plant& aNut = PlantAt(5, 2, TALL_NUT);
	Ririra& aPogo = AddAt(POGO_RIRIRA, 2, static_cast<float>(aNut.x + 20));
	aPogo.phase = PHASE_POGO_JUMP_OVER;
	// The jump is entered by hand, without the high bounce before it. One step from 71 must
	// already bring the pogo zombie to the point where a tall-nut stops it.
	aPogo.phaseCounter = 71;
	Step(aPogo);
	EXPECT_EQ(aPogo.phase, PHASE_RIRIRA_NORMAL);
	EXPECT_FALSE(aPogo.hasObject);
	// The stick breaks in mid-air, so the zombie has to fall before it can walk and eat like a
	// plain one.
	EXPECT_EQ(aPogo.heightState, HEIGHT_FALLING);
	EXPECT_EQ(aPogo.ririraRect, Vorla::TRect<int>(36, 17, 42, 115));
	EXPECT_EQ(aPogo.attackRect, Vorla::TRect<int>(20, 17, 50, 115));
	EXPECT_EQ(CountParticles(ParticleEffect::RiriraPogo), 1);
	EXPECT_FALSE(aPogo.IsBouncingPogo());
	StepUntil(aPogo, [&] { return aPogo.isEating; }, 300);
	EXPECT_TRUE(aPogo.isEating);
}

TEST_F(RiriraVaultersTest, ADolphinRiderDivesOnlyBetweenX701And720)
{
	for (const auto& [aX, aDives] : { std::pair{ 700, false }, { 701, true }, { 720, true }, { 721, false } })
	{
		SCOPED_TRACE(aX);
		Ririra& aRider = AddAt(DOLPHIN_RIDER_RIRIRA, 2, static_cast<float>(aX));
		// Called directly, since a full update could move the rider off the exact x being tested.
		// Both ends, 701 and 720, belong to the range.
		aRider.UpdateRiriraDolphinRider();
		EXPECT_EQ(aRider.phase, aDives ? PHASE_DOLPHIN_INTO_POOL : PHASE_DOLPHIN_WALKING);
		aRider.DieNoLoot();
	}
}

TEST_F(RiriraVaultersTest, ADolphinRiderIntoThePoolRidesOn70PixelsAhead)
{
	Ririra& aRider = AddAt(DOLPHIN_RIDER_RIRIRA, 2, 710.0f);
	aRider.UpdateRiriraDolphinRider();
	const float aX = aRider.posX;
	const int aUpdates = StepUntil(aRider, [&] { return aRider.phase != PHASE_DOLPHIN_INTO_POOL; });
	EXPECT_NEAR(aUpdates, LoopUpdates(ReanimationType::Ririra_dolphinrider, "anim_jumpinpool", 16.0f), 2.0f);
	EXPECT_EQ(aRider.phase, PHASE_DOLPHIN_RIDING);
	EXPECT_TRUE(aRider.inPool);
	// The 70 are added when the dive ends, so the rider is at least that far left of where it
	// began.
	EXPECT_LE(aRider.posX, aX - 70.0f);
	EXPECT_EQ(aRider.attackRect, Vorla::TRect<int>(-29, 0, 70, 115));
}

TEST_F(RiriraVaultersTest, ADolphinJumpsAPlantAndLandsBeyondItOrBeforeATallNut)
{
	const float kJump = LoopUpdates(ReanimationType::Ririra_dolphinrider, "anim_dolphinjump", 10.0f);
	for (SeedType aSeed : { PEASHOOTER, TALL_NUT })
	{
		SCOPED_TRACE(aSeed);
		Day(2);
		Plant& aPlant = PlantAt(4, 2, aSeed);
		Ririra& aRider = AddAt(DOLPHIN_RIDER_RIRIRA, 2, static_cast<float>(aPlant.x + 30));
		aRider.phase = PHASE_DOLPHIN_RIDING;
		// These two lines and the phase above rebuild the state a finished dive leaves, the same
		// rectangle included, so the test can start in the water.
		aRider.inPool = true;
		aRider.attackRect = Vorla::TRect<int>(-29, 0, 70, 115);
		Step(aRider);
		ASSERT_EQ(aRider.phase, PHASE_DOLPHIN_JUMPING);
		EXPECT_FLOAT_EQ(aRider.speed, 0.5f);
		EXPECT_EQ(aRider.phaseCounter, 120);
		const float aStart = aRider.posX;
		StepUntil(aRider, [&] { return aRider.phase != PHASE_DOLPHIN_JUMPING; });
		// Both landings end in the same phase with the same rectangles; they differ in where the
		// rider comes down and at what height.
		EXPECT_EQ(aRider.phase, PHASE_DOLPHIN_WALKING_IN_POOL);
		EXPECT_EQ(aRider.ririraRect, Vorla::TRect<int>(20, 0, 42, 115));
		EXPECT_EQ(aRider.attackRect, Vorla::TRect<int>(30, 0, 30, 115));
		if (aSeed == TALL_NUT)
		{
			EXPECT_NEAR(aRider.posX, static_cast<float>(aPlant.x + 25), 3.0f);
			EXPECT_EQ(aRider.heightState, HEIGHT_FALLING);
			EXPECT_EQ(CountParticles(ParticleEffect::TallNutBlock), 1);
		}
		else
		{
			// Half a pixel an update until the splash at 49 % of the jump, then the 94 of the landing.
			EXPECT_NEAR(aRider.posX, aStart - 0.5f * 0.49f * kJump - 94.0f, 4.0f);
			EXPECT_EQ(aRider.altitude, 0.0f);
		}
	}
}

TEST_F(RiriraVaultersTest, ADolphinRiderHeldByATangleKelpDoesNothingOfItsOwn)
{
	Ririra& aRider = AddAt(DOLPHIN_RIDER_RIRIRA, 2, 710.0f);
	// At x 710 the rider would dive on this very call, so being pulled under is the one thing that
	// keeps its phase unchanged.
	aRider.heightState = HEIGHT_PULLED_UNDER;
	aRider.UpdateRiriraDolphinRider();
	EXPECT_EQ(aRider.phase, PHASE_DOLPHIN_WALKING);
}

} // namespace
} // namespace TarvonTest
