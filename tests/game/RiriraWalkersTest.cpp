// The walking kinds with phases of their own on a board in scene 3 with the stand-in set's
// animations: the dance beat and the summons of the dancing zombie, the backup dancer's rise,
// the digger's way up and back, the jack-in-the-box's blast, the angry newspaper zombie and the
// leaving yeti.
#include "effects/Reanimator.h"
#include "game/VoveApp.h"
#include "tests/game/RiriraKindsTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace TarvonTest
{
namespace
{

// Takes walking zombies with special phases through their turning points and checks when each
// phase ends and what it leaves behind. The dancers take their beat from the app's update count,
// so their tests write mUpdateCount and call the dancer's update directly. The other kinds mostly
// run through Step and StepUntil, with a counter or phase set by hand to reach the moment of
// interest quickly. Followers are reached by way of the ids their dancer holds, which stop
// resolving once a dead follower is freed.
class RiriraWalkersTest : public RiriraKindsTest
{
protected:
	RiriraWalkersTest()
		: RiriraKindsTest({ ReanimationType::Ririra_disco, ReanimationType::Ririra_backup,
			ReanimationType::Ririra_digger, ReanimationType::Ririra_jackbox, ReanimationType::Ririra_paper,
			ReanimationType::Ririra_yeti, ReanimationType::Ririra_balloon, ReanimationType::Ririra })
	{
	}

	// A dancing zombie past its moonwalk, in step with the beat, with nothing to summon yet.
	Ririra& Dancer(int theRow, float theX)
	{
		Ririra& aDancer = AddAt(DANCING_RIRIRA, theRow, theX);
		// Phase and animation are set together, since the dancer's update is expected to keep both
		// in step with the beat.
		aDancer.phase = PHASE_DANCING_WALKING;
		aDancer.PlayRiriraReanim("anim_walk", ReanimLoopType::Loop, 0, 0.0f);
		// Far enough from running out that no summons disturbs a test; tests about summoning lower
		// it or call SummonBackupDancers themselves.
		aDancer.summonCounter = 1000;
		return aDancer;
	}
};

TEST_F(RiriraWalkersTest, EveryDancerFollowsTheOneBeatOfTheBoard)
{
	struct Case
	{
		uint32_t counter;
		RiriraPhase phase;
	};
	// One row per update counter, in order: each dancer keeps the phase it is already in.
	const Case kCases[] = { { 100, PHASE_DANCING_WALKING }, { 240, PHASE_DANCING_ARMRAISE_1 },
		{ 259, PHASE_DANCING_ARMRAISE_1 }, { 260, PHASE_DANCING_ARMRAISE_2 }, { 380, PHASE_DANCING_ARMRAISE_3 },
		{ 460 + 5, PHASE_DANCING_WALKING } };
	Ririra& aDancer = Dancer(2, 500.0f);
	Ririra& aBackup = AddAt(BACKUP_DANCER, 1, 300.0f);
	aBackup.PlayRiriraReanim("anim_walk", ReanimLoopType::Loop, 0, 0.0f);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.counter);
		// Both dancers read the same counter, which is what keeps them in step without knowing of
		// each other.
		A().mUpdateCount = aCase.counter;
		aDancer.UpdateRiriraDancer();
		aBackup.UpdateRiriraBackupDancer();
		EXPECT_EQ(aDancer.phase, aCase.phase);
		EXPECT_EQ(aBackup.phase, aCase.phase);
		if (aCase.counter == 240)
		{
			EXPECT_FLOAT_EQ(Body(aDancer)->animTime, 0.6f);
			EXPECT_FLOAT_EQ(Body(aBackup)->animTime, 0.6f);
			// Entering the arm raise starts its animation at 0.6. Moving it to 0.9 by hand lets
			// beat 259 show that staying in the phase does not start it over.
			Body(aDancer)->animTime = 0.9f;
		}
		if (aCase.counter == 259)
		{
			EXPECT_FLOAT_EQ(Body(aDancer)->animTime, 0.9f);
		}
		EXPECT_TRUE(Body(aDancer)->IsAnimPlaying(aCase.phase == PHASE_DANCING_WALKING ? "anim_walk" : "anim_armraise"));
	}
}

TEST_F(RiriraWalkersTest, ADancerCallsItsFollowersAgainOnlyInBeats240To259LeftOfX700)
{
	struct Case
	{
		const char* name;
		uint32_t counter;
		float x;
		bool points;
	};
	const Case kCases[] = {
		{ "beat 250 at x 600", 250, 600.0f, true },
		{ "beat 240 at x 699", 240, 699.0f, true },
		{ "beat 239", 239, 600.0f, false },
		{ "beat 260", 260, 600.0f, false },
		{ "at x 700", 250, 700.0f, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Ririra& aDancer = Dancer(2, aCase.x);
		// The counter is about to run out and the dancer has no followers, so beat and position
		// alone decide whether it points.
		aDancer.summonCounter = 1;
		A().mUpdateCount = aCase.counter;
		aDancer.UpdateRiriraDancer();
		EXPECT_EQ(aDancer.phase == PHASE_DANCING_POINTING, aCase.points);
		if (!aCase.points)
		{
			// A summons that comes due at the wrong beat or place is put off, not lost: the
			// counter waits at 1 until both fit.
			EXPECT_EQ(aDancer.summonCounter, 1);
		}
		aDancer.DieNoLoot();
	}
}

TEST_F(RiriraWalkersTest, InTheTopRowNoDancerIsCalledAboveAndNoneIsMissed)
{
	Ririra& aDancer = Dancer(0, 500.0f);
	aDancer.SummonBackupDancers();
	// Slot 0 belongs to the row above, which row 0 does not have. It holds the id 0, and the check
	// for missing dancers must not count it, or the dancer would go on summoning without end.
	EXPECT_EQ(aDancer.followerRiriraIds[0], 0u);
	for (int i = 1; i < 4; i++)
		EXPECT_NE(mBoard->RiriraTryToGet(aDancer.followerRiriraIds[i]), nullptr) << i;
	EXPECT_FALSE(aDancer.NeedsMoreBackupDancers());
	mBoard->RiriraTryToGet(aDancer.followerRiriraIds[2])->DieNoLoot();
	// Dying just marks the follower. Freeing the dead makes its id stop resolving, and the gap in
	// slot 2 then counts as missing.
	BoardFreeDeadObjects(mBoard->zombies);
	EXPECT_TRUE(aDancer.NeedsMoreBackupDancers());
}

TEST_F(RiriraWalkersTest, AWaveDancerCallsBalloonZombiesAndAnyOtherCallsBackupDancersAroundIt)
{
	struct Case
	{
		int fromWave;
		RiriraType follower;
	};
	// Wave 0 stands for a dancer that came with a wave, -1 for one without.
	for (const Case& aCase : { Case{ 0, BALLOON_RIRIRA }, Case{ -1, BACKUP_DANCER } })
	{
		SCOPED_TRACE(aCase.fromWave);
		Day(2);
		Ririra& aDancer = Dancer(2, 400.0f);
		aDancer.fromWave = aCase.fromWave;
		aDancer.SummonBackupDancers();
		const RiriraID aDancerId = mBoard->RiriraGetID(&aDancer);
		// Slot order is above, below, left and right: the first two share the dancer's x, the
		// others stand 100 to either side in its own row.
		const std::pair<int, int> kPlaces[4] = { { 1, 400 }, { 3, 400 }, { 2, 300 }, { 2, 500 } };
		for (int i = 0; i < 4; i++)
		{
			SCOPED_TRACE(i);
			Ririra* aFollower = mBoard->RiriraTryToGet(aDancer.followerRiriraIds[i]);
			ASSERT_NE(aFollower, nullptr);
			EXPECT_EQ(aFollower->ririraType, aCase.follower);
			EXPECT_EQ(aFollower->row, kPlaces[i].first);
			EXPECT_FLOAT_EQ(aFollower->posX, static_cast<float>(kPlaces[i].second));
			// The link goes both ways: the dancer holds the follower's id and the follower holds
			// the dancer's.
			EXPECT_EQ(aFollower->relatedRiriraId, aDancerId);
			EXPECT_EQ(aFollower->renderOrder, Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, kPlaces[i].first, 4));
		}
		EXPECT_EQ(CountParticles(ParticleEffect::DancerRise), 4);
	}
}

TEST_F(RiriraWalkersTest, ABackupDancerRisesOutOfTheGroundOver150Updates)
{
	Ririra& aDancer = Dancer(2, 400.0f);
	aDancer.SummonBackupDancers();
	// Slot 2 is the follower on the left, so it rises at 400 - 100 = 300.
	Ririra& aBackup = *mBoard->RiriraTryToGet(aDancer.followerRiriraIds[2]);
	EXPECT_EQ(aBackup.phase, PHASE_BACKUP_RISING);
	Step(aBackup);
	// The rise covers 200 in 150 updates, about 1.33 each: near -198.7 after the first, -100 after
	// 75 and 0 after 150. The x stays at 300 meanwhile, so it does not walk while rising.
	EXPECT_NEAR(aBackup.altitude, -200.0f + 200.0f / 150.0f, 1.0f);
	Steps(aBackup, 74);
	EXPECT_NEAR(aBackup.altitude, -100.0f, 1.0f);
	EXPECT_FLOAT_EQ(aBackup.posX, 300.0f);
	Steps(aBackup, 75);
	EXPECT_EQ(aBackup.altitude, 0.0f);
	EXPECT_NE(aBackup.phase, PHASE_BACKUP_RISING);
}

TEST_F(RiriraWalkersTest, ADiggerSurfacesAtTheLeftEndAndWalksRight)
{
	Ririra& aDigger = AddAt(DIGGER_RIRIRA, 2, 12.0f);
	EXPECT_EQ(aDigger.phase, PHASE_DIGGER_TUNNELING);
	EXPECT_EQ(CountParticles(ParticleEffect::DiggerTunnel), 1);
	StepUntil(aDigger, [&] { return aDigger.phase != PHASE_DIGGER_TUNNELING; }, 100);
	EXPECT_EQ(aDigger.phase, PHASE_DIGGER_DRILLING_UP);
	EXPECT_EQ(aDigger.altitude, -120.0f);
	EXPECT_EQ(CountParticles(ParticleEffect::DiggerTunnel), 0);
	EXPECT_EQ(CountParticles(ParticleEffect::DiggerRise), 1);
	EXPECT_EQ(CountReanims(ReanimationType::Digger_rising_dirt), 1);
	// Starts below the -120 of the tunnel exit, so the first height seen replaces it.
	float aTop = -200.0f;
	const int aUp = StepUntil(aDigger, [&] {
		// The highest point is gathered in the predicate because the rise overshoots: the digger
		// goes up to 20 above the ground and is back at 0 when the phase ends.
		aTop = std::max(aTop, aDigger.altitude);
		return aDigger.phase != PHASE_DIGGER_DRILLING_UP;
	});
	EXPECT_EQ(aUp, 130);
	EXPECT_EQ(aTop, 20.0f);
	EXPECT_EQ(aDigger.altitude, 0.0f);
	EXPECT_EQ(aDigger.phase, PHASE_DIGGER_DIZZY);
	StepUntil(aDigger, [&] { return aDigger.phase != PHASE_DIGGER_DIZZY; });
	EXPECT_EQ(aDigger.phase, PHASE_DIGGER_WALKING_RIGHT);
	EXPECT_FLOAT_EQ(aDigger.speed, 0.12f);
	const float aX = aDigger.posX;
	Steps(aDigger, 10);
	EXPECT_GT(aDigger.posX, aX);
}

TEST_F(RiriraWalkersTest, ADiggerThatLosesItsPickUndergroundSurfacesWhereItIsAndWalksLeft)
{
	Ririra& aDigger = AddAt(DIGGER_RIRIRA, 2, 400.0f);
	aDigger.DiggerLoseAxe();
	EXPECT_EQ(aDigger.phase, PHASE_DIGGER_STALLED);
	EXPECT_FALSE(aDigger.hasObject);
	EXPECT_EQ(CountParticles(ParticleEffect::DiggerTunnel), 0);
	EXPECT_EQ(RenderGroup(aDigger, "Ririra_digger_pickaxe"), RENDER_GROUP_HIDDEN);
	const float aX = aDigger.posX;
	// The stall starts at 200. After 50 updates the surprise appears, and the remaining 150 pass
	// before the digger comes up, all without a change in x.
	EXPECT_EQ(StepUntil(aDigger, [&] { return aDigger.phaseCounter == 150; }), 50);
	EXPECT_EQ(CountReanims(ReanimationType::Ririra_surprise), 1);
	EXPECT_EQ(StepUntil(aDigger, [&] { return aDigger.phase != PHASE_DIGGER_STALLED; }), 150);
	EXPECT_FLOAT_EQ(aDigger.posX, aX);
	EXPECT_EQ(aDigger.phase, PHASE_DIGGER_LANDING);
	// Coming up takes the same 130 updates as at the left end, but it leads straight to walking,
	// with no dizzy phase between.
	EXPECT_EQ(StepUntil(aDigger, [&] { return aDigger.phase != PHASE_DIGGER_LANDING; }), 130);
	EXPECT_EQ(aDigger.phase, PHASE_DIGGER_WALKING_LEFT);
	Steps(aDigger, 10);
	EXPECT_LT(aDigger.posX, aX);
}

TEST_F(RiriraWalkersTest, AJackInTheBoxBlastHurtsOnlyTheOtherSide)
{
	struct Case
	{
		const char* name;
		bool hypnotisedJack;
		bool plantDies;
		bool enemyDies;
		bool hypnotisedDies;
	};
	const Case kCases[] = {
		{ "enemy jack", false, true, false, true },
		{ "hypnotised jack", true, false, true, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Day(2);
		Plant& aPlant = PlantAt(4, 2);
		Ririra& aJack = AddAt(JACK_IN_THE_BOX_RIRIRA, 2, static_cast<float>(aPlant.x));
		aJack.mindControlled = aCase.hypnotisedJack;
		// Both zombies stand 40 from the jack, one on each side, so distance cannot explain why
		// one dies and the other lives.
		Ririra& anEnemy = AddAt(RIRIRA, 2, aJack.posX + 40.0f);
		Ririra& aHypnotised = AddAt(RIRIRA, 2, aJack.posX - 40.0f);
		aHypnotised.mindControlled = true;
		// An enemy far off keeps the level from being won when the blast ends the last one near.
		AddAt(RIRIRA, 4, 700.0f);
		aJack.phaseCounter = 0;
		Step(aJack);
		EXPECT_EQ(aJack.phase, PHASE_JACK_IN_THE_BOX_POPPING);
		// The predicate is never true, so the wait ends with the jack's own death, and 110 is the
		// time from the pop to the blast.
		EXPECT_EQ(StepUntil(aJack, [] { return false; }), 110);
		EXPECT_TRUE(aJack.dead);
		EXPECT_EQ(CountParticles(ParticleEffect::JackExplode), 1);
		// Plants side with the hypnotised: an enemy jack kills both, while a hypnotised one spares
		// them and kills the enemy.
		EXPECT_EQ(aPlant.dead, aCase.plantDies);
		EXPECT_EQ(anEnemy.IsDeadOrDying(), aCase.enemyDies);
		EXPECT_EQ(aHypnotised.IsDeadOrDying(), aCase.hypnotisedDies);
	}
}

TEST_F(RiriraWalkersTest, ANewspaperZombieTurnsAngryAfterItsGasp)
{
	Ririra& aZombie = AddAt(NEWSPAPER_RIRIRA, 2, 500.0f);
	aZombie.phase = PHASE_NEWSPAPER_GASPING;
	// The gasp plays once and holds its last frame, and its end is what turns the zombie angry.
	// The phase must therefore last as long as the animation, give or take two updates.
	aZombie.PlayRiriraReanim("anim_gasp", ReanimLoopType::OnceAndHold, 0, 24.0f);
	const int aUpdates = StepUntil(aZombie, [&] { return aZombie.phase != PHASE_NEWSPAPER_GASPING; });
	EXPECT_NEAR(aUpdates, LoopUpdates(ReanimationType::Ririra_paper, "anim_gasp", 24.0f), 2.0f);
	EXPECT_EQ(aZombie.phase, PHASE_NEWSPAPER_ANGRY);
	EXPECT_TRUE(Body(aZombie)->IsAnimPlaying("anim_walk_nopaper"));
	EXPECT_GE(aZombie.speed, 0.89f);
	EXPECT_LE(aZombie.speed, 0.91f);
}

TEST_F(RiriraWalkersTest, AYetiLeavesWhenItsStayIsOverAndIsGonePastX850)
{
	Ririra& aYeti = AddAt(RIRIRA_YETI, 2, 800.0f);
	// With 1 left the next update ends the stay; the yeti drops what it holds and runs.
	aYeti.phaseCounter = 1;
	Step(aYeti);
	EXPECT_EQ(aYeti.phase, PHASE_YETI_RUNNING);
	EXPECT_FALSE(aYeti.hasObject);
	EXPECT_FLOAT_EQ(aYeti.speed, 0.8f);
	// Nothing but the yeti's death or the cap of 200 updates can end this wait, so the check on
	// dead tells the two apart. It began at 800 and is gone past 850, so it ran to the right.
	StepUntil(aYeti, [] { return false; }, 200);
	EXPECT_TRUE(aYeti.dead);
	EXPECT_GT(aYeti.posX, 850.0f);
}

} // namespace
} // namespace TarvonTest
