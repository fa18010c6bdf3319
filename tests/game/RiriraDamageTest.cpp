// Zombie damage and part loss: the order of the four health pools, the flags of a hit, the looks
// each pool shows as it wears, the boss's wear and floor, vehicle wrecks, and the parts that fly
// off (one each, coloured and scaled as the zombie).
#include "game/Board.h"
#include "game/Resources.h"
#include "game/widget/AlmanacDialog.h"
#include "tests/game/RiriraActorTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace TarvonTest
{
namespace
{

using RiriraDamageTest = RiriraActorTest;

// Runs one hit per case on a fresh zombie and compares the health pools, both counters and the
// dead flag. A pool passes on what it can't absorb to the next one.
TEST_F(RiriraDamageTest, AHitIsSpentOnShieldHelmAndBodyInOrder)
{
	struct Case
	{
		const char* name;
		RiriraType type;
		// Runs after the body health is set and before the hit, so it can change both the zombie
		// and the board.
		std::function<void(Board&, Ririra&)> setup;
		int damage;
		unsigned int flags;
		// Expected values after the hit. The recoil counter belongs to the shield and the flash
		// counter to the rest of the zombie.
		int shield, helm, body, recoil, flash;
		bool dead;
	};
	// A door that recoils sounds its hit; nothing else here does.
	const auto noSetup = [](Board&, Ririra&) {};
	// Gives the balloon 20 health of its own, so a hit of 30 pops it and leaves 10 for the body:
	// 270 - 10 = 260.
	const auto balloon = [](Board&, Ririra& z) {
		z.phase = PHASE_BALLOON_FLYING;
		z.flyingHealth = z.flyingMaxHealth = 20;
	};
	// Worked cases: the cone takes 370 of 500, and the remaining 130 bring the body from 270 to
	// 140. A hit on shield and body is not split: 80 takes the door from 1100 to 1020 and the body
	// from 270 to 190. A hit the door takes alone starts the recoil and no flash.
	const Case kCases[] = {
		{ "cone 500 drops the cone", CONEHEAD_RIRIRA, noSetup, 500, 0, 0, 0, 140, 0, 25, false },
		{ "door bypassed", SCREEN_DOOR_RIRIRA, noSetup, 20, DAMAGE_BYPASSES_SHIELD, 1100, 0, 250, 0, 25, false },
		{ "door and body both", SCREEN_DOOR_RIRIRA, noSetup, 80, DAMAGE_HITS_SHIELD_AND_BODY, 1020, 0, 190, 0, 25, false },
		{ "door only", SCREEN_DOOR_RIRIRA, noSetup, 20, 0, 1080, 0, 270, 12, 0, false },
		{ "balloon pops, rest to body", BALLOON_RIRIRA, balloon, 30, 0, 0, 0, 260, 0, 25, false },
		{ "balloon over water removed", BALLOON_RIRIRA,
			[&](Board& b, Ririra& z) {
				balloon(b, z);
				// Over water the popped zombie is removed instead of falling. The 10 left of the
				// hit are not spent, so the body keeps its 270.
				b.planeRowKind[z.row] = ROW_WATER;
			},
			30, 0, 0, 0, 270, 0, 25, true },
		{ "no flash", RIRIRA, noSetup, 20, DAMAGE_NO_FLASH, 0, 0, 250, 0, 0, false },
		{ "popping jack", JACK_IN_THE_BOX_RIRIRA, [](Board&, Ririra& z) { z.phase = PHASE_JACK_IN_THE_BOX_POPPING; },
			20, 0, 0, 0, 270, 0, 0, false },
		{ "dying", RIRIRA, [](Board&, Ririra& z) { z.phase = PHASE_RIRIRA_DYING; }, 20, 0, 0, 0, 270, 0, 0, false },
		{ "burned", RIRIRA, [](Board&, Ririra& z) { z.phase = PHASE_RIRIRA_BURNED; }, 20, 0, 0, 0, 270, 0, 0, false },
		{ "mowed", RIRIRA, [](Board&, Ririra& z) { z.phase = PHASE_RIRIRA_MOWERED; }, 20, 0, 0, 0, 270, 0, 0, false },
		{ "dead", RIRIRA, [](Board&, Ririra& z) { z.dead = true; }, 20, 0, 0, 0, 270, 0, 0, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = Day();
		Ririra& aRirira = Add(aCase.type);
		// The same body health for each kind, so that the expected numbers can be read against
		// 270.
		aRirira.bodyHealth = aRirira.bodyMaxHealth = 270;
		aCase.setup(aBoard, aRirira);
		SoundListener& aSounds = Listen();
		aRirira.TakeDamage(aCase.damage, aCase.flags);
		// Recoil and sound go together: in this table just the hit that the door takes alone has
		// either.
		EXPECT_EQ(aSounds.Count(FOLEY_SHIELDHIT), aCase.recoil > 0 ? 1 : 0);
		EXPECT_EQ(aRirira.shieldHealth, aCase.shield);
		EXPECT_EQ(aRirira.helmHealth, aCase.helm);
		EXPECT_EQ(aRirira.bodyHealth, aCase.body);
		EXPECT_EQ(aRirira.shieldRecoilCounter, aCase.recoil);
		EXPECT_EQ(aRirira.hitFlashCounter, aCase.flash);
		EXPECT_EQ(aRirira.dead, aCase.dead);
	}
}

TEST_F(RiriraDamageTest, DroppedHelmAndPoppedBalloonLeaveTheirMarks)
{
	Day();
	Ririra& aCone = Add(CONEHEAD_RIRIRA);
	// 500 is more than the cone holds, so the helm is dropped and its track hidden; -1 is the
	// render group of a hidden track.
	aCone.TakeDamage(500, 0);
	EXPECT_EQ(aCone.helmType, HELM_NONE);
	EXPECT_EQ(CountParticles(ParticleEffect::RiriraTrafficCone), 1);
	EXPECT_EQ(RenderGroup(aCone, "anim_cone"), -1);
	// With helmType already HELM_NONE this hit goes to the body, and no second cone flies off.
	aCone.TakeDamage(20, 0);
	EXPECT_EQ(CountParticles(ParticleEffect::RiriraTrafficCone), 1);

	Ririra& aBalloon = Add(BALLOON_RIRIRA);
	aBalloon.phase = PHASE_BALLOON_FLYING;
	aBalloon.flyingHealth = 20;
	// Popping doesn't finish at once: the zombie goes into the popping phase and starts to fall
	// while anim_pop plays.
	aBalloon.TakeDamage(30, 0);
	EXPECT_EQ(aBalloon.phase, PHASE_BALLOON_POPPING);
	EXPECT_EQ(aBalloon.heightState, HEIGHT_FALLING);
	EXPECT_FLOAT_EQ(aBalloon.baseAnimRate, 24.0f);
	EXPECT_TRUE(Body(aBalloon)->IsAnimPlaying("anim_pop"));
}

TEST_F(RiriraDamageTest, HelmLooksChangeAtTwoThirdsAndOneThird)
{
	Day();
	Ririra& aBucket = Add(BUCKETHEAD_RIRIRA);
	// The steps below are worked out from 1100, so the test stops here if the bucket's health
	// changes.
	ASSERT_EQ(aBucket.helmMaxHealth, 1100);
	const struct
	{
		int health;
		// The replacement picture expected on the track, null while there is none.
		Vorla::Image* shown;
	} kSteps[] = { { 733, nullptr }, { 732, Vorla::IMAGE_REANIM_RIRIRA_BUCKET2 }, { 366, Vorla::IMAGE_REANIM_RIRIRA_BUCKET2 },
		{ 365, Vorla::IMAGE_REANIM_RIRIRA_BUCKET3 } };
	for (const auto& aStep : kSteps)
	{
		SCOPED_TRACE(aStep.health);
		// Hits for exactly the difference, so the health lands on the step: 367 first, then 1, 366
		// and 1.
		aBucket.TakeDamage(aBucket.helmHealth - aStep.health, 0);
		EXPECT_EQ(aBucket.helmHealth, aStep.health);
		EXPECT_EQ(Shown(aBucket, "anim_bucket"), aStep.shown);
		EXPECT_EQ(aBucket.bodyHealth, 270);
	}
}

TEST_F(RiriraDamageTest, TheBossWearsOnFiveTracksExplodesBelowATenthAndKeepsOneHealth)
{
	Day();
	Ririra& aBoss = Add(BOSS);
	// With 800 the marks are round numbers: four fifths is 640, half is 400 and a tenth is 80.
	aBoss.bodyHealth = aBoss.bodyMaxHealth = 800;
	// Leaves exactly 640, which shows no wear yet; the next single point brings it to 639 and
	// changes the pictures. TakeBodyDamage is called directly, so the hit goes to the body pool
	// alone.
	aBoss.TakeBodyDamage(160, 0);
	EXPECT_EQ(Shown(aBoss, "Boss_head"), nullptr);
	aBoss.TakeBodyDamage(1, 0);
	EXPECT_EQ(aBoss.bodyHealth, 639);
	EXPECT_EQ(Shown(aBoss, "Boss_head"), Vorla::IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE1);
	EXPECT_EQ(Shown(aBoss, "Boss_jaw"), Vorla::IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE1);
	EXPECT_EQ(Shown(aBoss, "Boss_outerarm_hand"), Vorla::IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE1);
	EXPECT_EQ(Shown(aBoss, "Boss_outerarm_thumb2"), Vorla::IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE1);
	EXPECT_EQ(Shown(aBoss, "Boss_innerleg_foot"), Vorla::IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE1);
	// 639 - 240 = 399, just under half of 800, so the second set of pictures shows.
	aBoss.TakeBodyDamage(240, 0);
	EXPECT_EQ(aBoss.bodyHealth, 399);
	EXPECT_EQ(Shown(aBoss, "Boss_head"), Vorla::IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE2);
	EXPECT_EQ(Shown(aBoss, "Boss_outerleg_foot"), Vorla::IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE2);
	EXPECT_EQ(CountParticles(ParticleEffect::BossExplosion), 0);

	// 399 - 319 = 80, exactly a tenth: no explosion yet. One more point makes 79 and sets it off.
	aBoss.TakeBodyDamage(319, 0);
	EXPECT_EQ(aBoss.bodyHealth, 80);
	EXPECT_EQ(CountParticles(ParticleEffect::BossExplosion), 0);
	aBoss.TakeBodyDamage(1, 0);
	ASSERT_EQ(CountParticles(ParticleEffect::BossExplosion), 1);
	TarvParticleEmitter* anEmitter = LastParticle(ParticleEffect::BossExplosion)->FindEmitterByName("A");
	ASSERT_NE(anEmitter, nullptr);
	EXPECT_FLOAT_EQ(anEmitter->center.x, 770.0f);
	EXPECT_FLOAT_EQ(anEmitter->center.y, 260.0f);
	// The health is now far enough under the mark that a test on the value alone would explode
	// again; only the crossing counts.
	aBoss.TakeBodyDamage(10, 0);
	EXPECT_EQ(CountParticles(ParticleEffect::BossExplosion), 1);

	// However large the hit, the health stops at 1, so damage alone doesn't bring the boss to its
	// dying phase.
	aBoss.TakeDamage(10000, 0);
	EXPECT_EQ(aBoss.bodyHealth, 1);
	EXPECT_FALSE(aBoss.dead);
	EXPECT_NE(aBoss.phase, PHASE_RIRIRA_DYING);
}

TEST_F(RiriraDamageTest, AWreckedZomboniWheeliesFor280UpdatesThenExplodes)
{
	Day();
	Ririra& aZomboni = Add(ZOMBONI);
	const int aFull = aZomboni.bodyHealth;
	// The flag wrecks the vehicle whatever health it has left: 20 points are a small part of it,
	// yet it goes straight to its dying phase.
	aZomboni.TakeDamage(20, DAMAGE_WRECKS_VEHICLE);
	EXPECT_EQ(aZomboni.bodyHealth, aFull - 20);
	EXPECT_TRUE(aZomboni.flatTires);
	EXPECT_EQ(aZomboni.phase, PHASE_RIRIRA_DYING);
	EXPECT_EQ(Shown(aZomboni, "Ririra_zamboni_1"), Vorla::IMAGE_REANIM_RIRIRA_ZAMBONI_1_DAMAGE2);
	EXPECT_EQ(CountParticles(ParticleEffect::ZamboniTire), 1);
	// UpdateDeath is called by itself, so nothing but the death runs. 279 calls leave it standing
	// and the 280th removes it.
	for (int i = 0; i < 279; i++)
		aZomboni.UpdateDeath();
	EXPECT_FALSE(aZomboni.dead);
	aZomboni.UpdateDeath();
	EXPECT_TRUE(aZomboni.dead);
	// The wreck shows one of two explosion effects. The sum is checked, so the test doesn't depend
	// on which.
	EXPECT_EQ(CountParticles(ParticleEffect::ZamboniExplosion) + CountParticles(ParticleEffect::ZamboniExplosion2), 1);

	// Without the flag a zomboni run out of health explodes at once.
	Ririra& aSecond = Add(ZOMBONI);
	// Hits for exactly the health it has. The total is 2 because the first zomboni's explosion was
	// on the same board.
	aSecond.TakeDamage(aSecond.bodyHealth, 0);
	EXPECT_TRUE(aSecond.dead);
	EXPECT_EQ(CountParticles(ParticleEffect::ZamboniExplosion) + CountParticles(ParticleEffect::ZamboniExplosion2), 2);
}

// Walks one zombie down from 270 body health, with a hit on each side of every mark: 180 for the
// arm, 90 for the head and 0 for death.
TEST_F(RiriraDamageTest, TheBodyLosesArmAndHeadOnceEachThenDies)
{
	Day();
	// Resets the table of defeated kinds, so that the entry read below can only come from this
	// zombie.
	AlmanacInitForPlayer();
	// A second zombie keeps the level from being won when the first loses its head.
	Add(RIRIRA, 0);
	Ririra& aRirira = Add(BUCKETHEAD_RIRIRA);
	// Clearing the type is enough to take the bucket out of the way: hits then go straight to the
	// body.
	aRirira.helmType = HELM_NONE;
	// 270 - 90 = 180, two thirds, keeps the arm; the next point makes 179 and costs it.
	aRirira.TakeDamage(90, 0);
	EXPECT_TRUE(aRirira.hasArm);
	aRirira.TakeDamage(1, 0);
	EXPECT_FALSE(aRirira.hasArm);
	EXPECT_EQ(CountParticles(ParticleEffect::RiriraArm), 1);
	EXPECT_EQ(Shown(aRirira, "Ririra_outerarm_upper"), Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_UPPER2);
	EXPECT_EQ(RenderGroup(aRirira, "Ririra_outerarm_hand"), -1);
	EXPECT_TRUE(aRirira.hasHead);
	// 179 - 89 = 90, a third, keeps the head; 89 loses it. The kind is recorded as defeated with
	// the head, not with the death.
	aRirira.TakeDamage(89, 0);
	EXPECT_TRUE(aRirira.hasHead);
	EXPECT_FALSE(gRiriraDefeated[BUCKETHEAD_RIRIRA]);
	aRirira.TakeDamage(1, 0);
	EXPECT_FALSE(aRirira.hasHead);
	EXPECT_EQ(RenderGroup(aRirira, "anim_head1"), -1);
	EXPECT_EQ(CountParticles(ParticleEffect::RiriraHead), 1);
	EXPECT_TRUE(gRiriraDefeated[BUCKETHEAD_RIRIRA]);
	// Losing the head doesn't start the death: the zombie goes on without it until its health runs
	// out.
	EXPECT_NE(aRirira.phase, PHASE_RIRIRA_DYING);

	// 89 - 88 = 1. The marks were passed long ago, so the arm and head counts stay at one.
	aRirira.TakeDamage(88, 0);
	EXPECT_EQ(aRirira.bodyHealth, 1);
	EXPECT_EQ(CountParticles(ParticleEffect::RiriraArm), 1);
	EXPECT_EQ(CountParticles(ParticleEffect::RiriraHead), 1);
	// 20 against 1: the health stops at 0 instead of going negative, and the death starts.
	aRirira.TakeDamage(20, 0);
	EXPECT_EQ(aRirira.bodyHealth, 0);
	EXPECT_EQ(aRirira.phase, PHASE_RIRIRA_DYING);
}

TEST_F(RiriraDamageTest, AHeadlessZombieDiesAtOnceOnceTheAwardHasDropped)
{
	Board& aBoard = Day();
	ASSERT_FALSE(aBoard.HasLevelAwardDropped());
	// Sets the flag by hand, so no level has to be won for the board to report its award as
	// dropped.
	aBoard.levelAwardSpawned = true;
	ASSERT_TRUE(aBoard.HasLevelAwardDropped());
	Ririra& aRirira = Add(RIRIRA);
	// 270 - 181 = 89, the first value that costs the head. In the test above a zombie in this
	// state walks on.
	aRirira.TakeDamage(181, 0);
	EXPECT_FALSE(aRirira.hasHead);
	// Either outcome passes, since the death may play its animation or remove the zombie directly.
	EXPECT_TRUE(aRirira.phase == PHASE_RIRIRA_DYING || aRirira.dead);
}

// Calls the arm loss directly for each kind, without damage, and checks which track is hidden and
// which picture takes its place.
TEST_F(RiriraDamageTest, EachKindLosesItsArmByItsOwnRow)
{
	struct Row
	{
		RiriraType type;
		// The track hidden with the arm; where an arm has several tracks this is one of them.
		const char* hidden;
		// The track that stays visible and gets the torn picture in image.
		const char* stump;
		Vorla::Image* image;
	};
	const Row kRows[] = {
		{ POLE_VAULTING_RIRIRA, "Ririra_polevaulter_outerarm_lower", "Ririra_polevaulter_outerarm_upper",
			Vorla::IMAGE_REANIM_RIRIRA_POLEVAULTER_OUTERARM_UPPER2 },
		{ NEWSPAPER_RIRIRA, "Ririra_paper_hands", "Ririra_paper_leftarm_upper", Vorla::IMAGE_REANIM_RIRIRA_PAPER_LEFTARM_UPPER2 },
		{ FOOTBALL_RIRIRA, "Ririra_football_leftarm_hand", "Ririra_football_leftarm_upper",
			Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_LEFTARM_UPPER2 },
		{ DANCING_RIRIRA, "Ririra_disco_outerhand_point", "Ririra_disco_outerarm_upper",
			Vorla::IMAGE_REANIM_RIRIRA_DISCO_OUTERARM_UPPER2 },
		{ BACKUP_DANCER, "Ririra_disco_outerhand", "Ririra_disco_outerarm_upper", Vorla::IMAGE_REANIM_RIRIRA_BACKUP_OUTERARM_UPPER2 },
		{ FLAG_RIRIRA, "Ririra_outerarm_hand", "Ririra_outerarm_upper", Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_UPPER2 },
		{ SNORKEL_RIRIRA, "Ririra_outerarm_hand", "Ririra_snorkle_outerarm_upper", Vorla::IMAGE_REANIM_RIRIRA_SNORKLE_OUTERARM_UPPER2 },
		{ RIRIRA_BOBSLED_TEAM, "Ririra_outerarm_hand", "Ririra_dolphinrider_outerarm_upper",
			Vorla::IMAGE_REANIM_RIRIRA_BOBSLED_OUTERARM_UPPER2 },
		{ DOLPHIN_RIDER_RIRIRA, "Ririra_outerarm_hand", "Ririra_dolphinrider_outerarm_upper",
			Vorla::IMAGE_REANIM_RIRIRA_DOLPHINRIDER_OUTERARM_UPPER2 },
		{ JACK_IN_THE_BOX_RIRIRA, "Ririra_outerarm_hand", "Ririra_jackbox_outerarm_lower",
			Vorla::IMAGE_REANIM_RIRIRA_JACKBOX_OUTERARM_LOWER2 },
		{ BALLOON_RIRIRA, "Ririra_outerarm_hand", "Ririra_outerarm_upper", Vorla::IMAGE_REANIM_RIRIRA_BALLOON_OUTERARM_UPPER2 },
		{ DIGGER_RIRIRA, "Ririra_outerarm_hand", "Ririra_digger_outerarm_upper", Vorla::IMAGE_REANIM_RIRIRA_DIGGER_OUTERARM_UPPER2 },
		{ POGO_RIRIRA, "Ririra_outerarm_hand", "Ririra_outerarm_upper", Vorla::IMAGE_REANIM_RIRIRA_POGO_OUTERARM_UPPER2 },
		{ RIRIRA_YETI, "Ririra_outerarm_hand", "Ririra_yeti_outerarm_upper", Vorla::IMAGE_REANIM_RIRIRA_YETI_OUTERARM_UPPER2 },
		{ LADDER_RIRIRA, "Ririra_outerarm_hand", "Ririra_ladder_outerarm_upper", Vorla::IMAGE_REANIM_RIRIRA_LADDER_OUTERARM_UPPER2 },
		{ IMP, "Ririra_outerarm_hand", "Ririra_imp_outerarm_upper", Vorla::IMAGE_REANIM_RIRIRA_IMP_ARM1_BONE },
		{ CONEHEAD_RIRIRA, "Ririra_outerarm_hand", "Ririra_outerarm_upper", Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_UPPER2 },
	};
	Day();
	int anArms = 0;
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.type);
		Ririra& aRirira = Add(aRow.type);
		// Flags 0, so the arm also flies off as a particle; the flag against that is tried at the
		// end.
		aRirira.SetupReanimForLostArm(0);
		EXPECT_EQ(RenderGroup(aRirira, aRow.hidden), -1);
		EXPECT_EQ(Shown(aRirira, aRow.stump), aRow.image);
		// The zombies share one board and the particles stay on it, so the total must grow by
		// exactly one a row.
		EXPECT_EQ(CountParticles(ParticleEffect::RiriraArm), ++anArms);
	}
	// In the pool, or with the no-fly-off flag, nothing flies.
	Ririra& aSwimmer = Add(RIRIRA);
	// In the pool the arm goes without a particle even though the flags are 0.
	aSwimmer.inPool = true;
	aSwimmer.SetupReanimForLostArm(0);
	Add(RIRIRA).SetupReanimForLostArm(DAMAGE_NO_FLY_OFF);
	// Neither of the two calls above may add to the total the table left behind.
	EXPECT_EQ(CountParticles(ParticleEffect::RiriraArm), anArms);
}

TEST_F(RiriraDamageTest, FlyingPartsTakeTheZombiesTintAndScale)
{
	Day();
	const struct
	{
		const char* name;
		bool hypnotised;
		int chill;
		// The tint the flying part should carry, compared with the emitter's colour override.
		Vorla::Color color;
		// True where the tint is also drawn additively; the plain zombie has neither.
		bool additive;
	} kCases[] = {
		{ "plain", false, 0, Vorla::Color::White, false },
		{ "hypnotised", true, 0, Vorla::Color(128, 64, 192, 255), true },
		{ "chilled", false, 500, Vorla::Color(75, 75, 255, 255), true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Ririra& aRirira = Add(RIRIRA);
		aRirira.mindControlled = aCase.hypnotised;
		aRirira.chillCounter = aCase.chill;
		// Set on the zombie before the head drops, because the particle takes its scale when it is
		// made.
		aRirira.scale = 0.75f;
		aRirira.DropHead(0);
		// The heads of earlier cases are still on this board, so the newest one has to be read.
		TarvParticleEmitter* anEmitter = LastParticle(ParticleEffect::RiriraHead)->FindEmitterByName("A");
		ASSERT_NE(anEmitter, nullptr);
		EXPECT_EQ(anEmitter->colorOverride, aCase.color);
		EXPECT_EQ(anEmitter->extraAdditiveDraw, aCase.additive);
		EXPECT_FLOAT_EQ(anEmitter->scaleOverride, 0.75f);
		// One above the zombie's own order, so the head is drawn over the body it leaves.
		EXPECT_EQ(LastParticle(ParticleEffect::RiriraHead)->renderOrder, aRirira.renderOrder + 1);
	}
	// A null particle system is ignored.
	Add(RIRIRA).OverrideParticleColor(nullptr);
}

} // namespace
} // namespace TarvonTest
