// The boss zombie on a real board in scene 3 with the stand-in set's boss, driver, ball, fire and
// bungee animations: its clock, the attack choice, each attack, the rolling ball and the end.
#include "effects/Attachment.h"
#include "framework/Common.h"
#include "effects/EffectSystem.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/VoveMower.h"
#include "tests/game/RiriraActorTestKit.h"
#include "tests/game/StandInDefinitionsTestKit.h"
#include "tools/standin/StandInReanim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace TarvonTest
{
namespace
{

// Fixture for the boss tests. Level1() has to come before Boss(), which adds to mBoard. From there
// a test either calls one boss method directly, or runs whole updates through Step() when
// counters, phases and animations must move together.
class RiriraBossTest : public RiriraActorTest
{
protected:
	// The base part of the fixture is built first, so A() can be used here. The definitions have
	// to be in place before Boss() adds a zombie that plays them.
	RiriraBossTest()
	{
		// The stand-in set's own definitions of what the boss plays, without their pictures.
		for (ReanimationType aType : { ReanimationType::Ririra_boss, ReanimationType::Ririra_Boss_driver,
				 ReanimationType::Ririra_boss_fireball, ReanimationType::Ririra_boss_iceball, ReanimationType::fire,
				 ReanimationType::Ririra_bungi })
			WriteReanim(TarvonStandIn::ReanimName(aType),
				ReanimWithoutPictures(aType));
		// The tests count 1 as normal and 0 as Easy, where the boss counters run at half pace.
		// Cases that need another difficulty set it themselves, and after Level1() wherever they
		// do.
		A().mDifficulty = 1;
	}

	// Adventure level 1 (the boss has 800 health) with every wave sent; row 5 is dirt.
	Board& Level1()
	{
		// Tests with a table call this once per case, so each case starts with its own board,
		// counters and plants. A boss or plant reference taken before the call belongs to the
		// earlier board and must not be used after it.
		Board& aBoard = Day(1);
		for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
			aBoard.gridSquareType[aCol][5] = CELL_DIRT;
		return aBoard;
	}

	// The boss as the board adds it, past its entrance when theEntered.
	Ririra& Boss(bool theEntered = true)
	{
		Ririra* aBoss = mBoard->AddRiriraInRow(BOSS, 0, -1);
		EXPECT_NE(aBoss, nullptr);
		// The entrance lasts 350 updates, so at 400 it is over. The phase itself is still
		// PHASE_BOSS_ENTER until the next update or a direct call to an attack changes it.
		if (theEntered)
			aBoss->age = 400;
		// Far more than the updates any test here runs, so the groan does not come due in the
		// middle of one.
		aBoss->groanCounter = 1000000;
		return *aBoss;
	}

	// Runs whole updates and stops early once the boss is dead, so a test may ask for more updates
	// than the boss has left.
	void Step(Ririra& theBoss, int theUpdates = 1)
	{
		for (int i = 0; i < theUpdates && !theBoss.dead; i++)
		{
			// Advanced before the update because Easy decides by whether this count is even. A
			// test that wants an update to run at count 8 therefore sets 7 first.
			A().mUpdateCount++;
			theBoss.Update();
		}
	}

	Reanimation* Driver(Ririra& theBoss) { return A().ReanimationTryToGet(theBoss.specialHeadReanimId); }
	// Looked up by id at every call, so it gives null once the ball is gone. A pointer kept from
	// an earlier call would not show that.
	Reanimation* Ball(Ririra& theBoss) { return A().ReanimationTryToGet(theBoss.bossFireballReanimId); }

	// Collects the living zombies apart from the boss, in the board's own order. This is how the
	// tests find what the boss has dropped.
	std::vector<Ririra*> OthersThan(Ririra& theBoss)
	{
		std::vector<Ririra*> anOthers;
		for (Ririra& aRirira : mBoard->zombies)
			if (&aRirira != &theBoss && !aRirira.dead)
				anOthers.push_back(&aRirira);
		return anOthers;
	}

	// The updates until the body animation has finished its current layer (at most theLimit).
	int RunUntilFinished(Ririra& theBoss, int theLimit = 2000)
	{
		int aCount = 0;
		while (aCount < theLimit && Body(theBoss)->loopCount == 0)
		{
			theBoss.UpdateReanim();
			aCount++;
		}
		return aCount;
	}
};

TEST_F(RiriraBossTest, EntersFor350UpdatesWithTwoThumpsAndNoCounterMoving)
{
	Board& aBoard = Level1();
	Ririra& aBoss = Boss(false);
	ASSERT_EQ(aBoss.phase, PHASE_BOSS_ENTER);
	EXPECT_EQ(aBoss.bodyHealth, 800);
	int aThumps = 0;
	// 349 updates are one short of the entrance's length, so the phase and both counters must
	// still hold their starting values. The 350th, after the loop, changes them.
	for (int i = 0; i < 349; i++)
	{
		// Cleared before every update, so a 12 afterwards can only come from a shake that began in
		// this very update. Without it one thump could be counted more than once.
		aBoard.shakeCounter = 0;
		Step(aBoss);
		aThumps += aBoard.shakeCounter == 12 ? 1 : 0;
	}
	EXPECT_EQ(aThumps, 2);
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_ENTER);
	EXPECT_EQ(aBoss.summonCounter, 500);
	EXPECT_EQ(aBoss.bossHeadCounter, 5000);
	Step(aBoss);
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_IDLE);
	// The update that ends the entrance already takes the first step off the counter: 500 becomes
	// 499.
	EXPECT_EQ(aBoss.summonCounter, 499);
	EXPECT_TRUE(Body(aBoss)->IsAnimPlaying("anim_idle"));
	EXPECT_FLOAT_EQ(aBoss.baseAnimRate, 6.0f);
	// The wait is chosen from 100 to 200, but this full update may already have taken one off,
	// hence 99 as the lower bound.
	EXPECT_GE(aBoss.phaseCounter, 99);
	EXPECT_LE(aBoss.phaseCounter, 200);
}

TEST_F(RiriraBossTest, CountersRunAtHalfPaceOnEasyAndStopWhileFrozen)
{
	struct Case
	{
		const char* name;
		int difficulty;
		uint32_t updateCount;
		int iceTrap;
		int chill;
		bool counts;
		float driverRate;
	};
	// On Easy the counts 8 and 10 are even and move the counters, while 9 is odd and does not.
	// Chill leaves the counters alone and halves the driver's rate from 12 to 6. The ice trap
	// stops both.
	const Case kCases[] = {
		{ "normal", 1, 7, 0, 0, true, 12.0f },
		{ "normal chilled", 1, 7, 0, 300, true, 6.0f },
		{ "normal frozen", 1, 8, 300, 0, false, 0.0f },
		{ "easy even", 0, 8, 0, 0, true, 12.0f },
		{ "easy odd", 0, 9, 0, 0, false, 0.0f },
		{ "easy chilled even", 0, 10, 0, 300, true, 6.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Level1();
		A().mDifficulty = aCase.difficulty;
		Ririra& aBoss = Boss();
		// A phase with 400 updates still to wait, so the single step below changes no phase and
		// only the counters and the driver's rate can differ.
		aBoss.phase = PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT;
		aBoss.phaseCounter = 400;
		aBoss.bossStompCounter = aBoss.bossBungeeCounter = 3000;
		aBoss.iceTrapCounter = aCase.iceTrap;
		aBoss.chillCounter = aCase.chill;
		// Cleared so that a 12 or 6 afterwards proves this update set the rate. On Easy's odd
		// update it must stay at 0, which shows that the driver was left untouched.
		Driver(aBoss)->animRate = 0.0f;
		// One less than the wanted count, because Step() adds one before it updates the boss.
		A().mUpdateCount = aCase.updateCount - 1;
		Step(aBoss);
		const int aMoved = aCase.counts ? 1 : 0;
		EXPECT_EQ(aBoss.summonCounter, 500 - aMoved);
		EXPECT_EQ(aBoss.bossHeadCounter, 5000 - aMoved);
		EXPECT_EQ(aBoss.bossStompCounter, 3000 - aMoved);
		EXPECT_EQ(aBoss.bossBungeeCounter, 3000 - aMoved);
		EXPECT_FLOAT_EQ(Driver(aBoss)->animRate, aCase.driverRate);
	}

	// The phase steps still run on Easy's odd updates.
	Level1();
	A().mDifficulty = 0;
	Ririra& aBoss = Boss();
	// The step runs at count 11, an odd one: the boss still goes from its entrance to idle while
	// the summon counter keeps its 500.
	A().mUpdateCount = 10;
	Step(aBoss);
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_IDLE);
	EXPECT_EQ(aBoss.summonCounter, 500);
}

TEST_F(RiriraBossTest, IdleChoosesByStageThenByTheFirstCounterRunOut)
{
	struct Case
	{
		const char* name;
		int health;
		int bossMode;
		int stomp, bungee, head, summon;
		RiriraPhase phase;
		int bossModeAfter;
	};
	// Only a counter at exactly 0 is due; both -1 and 10 are passed over. Health comes before the
	// counters: 639 is just below four fifths of 800 and 399 just below half, and with all four
	// counters at 0 those two still force bungees and van. Each forced attack raises bossMode by
	// one, so it happens once per stage.
	const Case kCases[] = {
		{ "full health waits", 800, 0, -1, -1, 10, 10, PHASE_BOSS_IDLE, 0 },
		{ "640 is still stage 0", 640, 0, -1, -1, 10, 10, PHASE_BOSS_IDLE, 0 },
		{ "639 forces the bungees", 639, 0, 0, 0, 0, 0, PHASE_BOSS_BUNGEES_ENTER, 1 },
		{ "399 forces the van", 399, 1, 0, 0, 0, 0, PHASE_BOSS_DROP_RV, 2 },
		{ "stomp first", 800, 0, 0, 0, 0, 0, PHASE_BOSS_STOMPING, 0 },
		{ "head before spawn", 800, 0, -1, 10, 0, 0, PHASE_BOSS_HEAD_ENTER, 0 },
		{ "spawn last", 800, 0, -1, -1, 10, 0, PHASE_BOSS_SPAWNING, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Level1();
		Ririra& aBoss = Boss();
		aBoss.BossPlayIdle();
		// An idle boss chooses only when its wait has run out, so this is set after BossPlayIdle()
		// has put it in the idle phase.
		aBoss.phaseCounter = 0;
		aBoss.bodyHealth = aCase.health;
		aBoss.bossMode = aCase.bossMode;
		aBoss.bossStompCounter = aCase.stomp;
		aBoss.bossBungeeCounter = aCase.bungee;
		aBoss.bossHeadCounter = aCase.head;
		aBoss.summonCounter = aCase.summon;
		aBoss.UpdateBoss();
		EXPECT_EQ(aBoss.phase, aCase.phase);
		EXPECT_EQ(aBoss.bossMode, aCase.bossModeAfter);
		if (aCase.phase == PHASE_BOSS_IDLE)
		{
			// A boss that finds nothing due starts a new wait of 100 to 200 instead of looking
			// again at every update.
			EXPECT_GE(aBoss.phaseCounter, 100);
			EXPECT_LE(aBoss.phaseCounter, 200);
		}
	}

	// A waiting boss chooses nothing.
	Level1();
	Ririra& aBoss = Boss();
	aBoss.BossPlayIdle();
	aBoss.phaseCounter = 50;
	// The summon counter is due, but 50 updates of waiting remain, so the boss must stay idle.
	aBoss.summonCounter = 0;
	aBoss.UpdateBoss();
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_IDLE);
}

TEST_F(RiriraBossTest, TheBungeeCounterSendsBungeesThreeTimesInFourElseTheVan)
{
	std::set<RiriraPhase> aSeen;
	for (uint32_t aSeed = 1; aSeed <= 12; aSeed++)
	{
		SCOPED_TRACE(aSeed);
		Level1();
		Ririra& aBoss = Boss();
		aBoss.BossPlayIdle();
		aBoss.phaseCounter = 0;
		aBoss.bossBungeeCounter = 0;
		// Makes the expected draws first, then sets the same seed again so that UpdateBoss() sees
		// the same numbers. This ties the test to the order of draws: first the choice out of
		// four, then, for the van, the new counter. An extra draw in between would fail it.
		Vorla::SRand(aSeed);
		const bool aBungees = Vorla::Rand(4) < 3;
		// The counter is compared only for the van. For the bungees this 0 is a filler and is
		// never read.
		const int aCounter = aBungees ? 0 : RandRangeInt(4000, 5000);
		Vorla::SRand(aSeed);
		aBoss.UpdateBoss();
		EXPECT_EQ(aBoss.phase, aBungees ? PHASE_BOSS_BUNGEES_ENTER : PHASE_BOSS_DROP_RV);
		if (!aBungees)
		{
			EXPECT_EQ(aBoss.bossBungeeCounter, aCounter);
		}
		aSeen.insert(aBoss.phase);
	}
	// Both attacks must have come up among the twelve seeds, or one branch would have gone
	// untested.
	EXPECT_EQ(aSeen.size(), 2u);
}

TEST_F(RiriraBossTest, DroppedZombiesAdvanceATierByAgeAndTwiceAsLateOnEasy)
{
	struct Case
	{
		int age;
		int difficulty;
		RiriraType type;
	};
	// Each pair sits on both sides of a limit: 3500, 8000 and 12500 at normal difficulty. On Easy
	// the limits double, so 7000 is the first cone and 24999, one short of 25000, is still a
	// bucket.
	const Case kCases[] = {
		{ 3499, 1, RIRIRA },
		{ 3500, 1, CONEHEAD_RIRIRA },
		{ 7999, 1, CONEHEAD_RIRIRA },
		{ 8000, 1, BUCKETHEAD_RIRIRA },
		{ 12499, 1, BUCKETHEAD_RIRIRA },
		{ 6999, 0, RIRIRA },
		{ 7000, 0, CONEHEAD_RIRIRA },
		{ 24999, 0, BUCKETHEAD_RIRIRA },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.age);
		Level1();
		A().mDifficulty = aCase.difficulty;
		Ririra& aBoss = Boss();
		aBoss.age = aCase.age;
		aBoss.targetRow = 3;
		// Called directly, so the drop happens at exactly the age and row set above, without
		// waiting for the spawn animation.
		aBoss.BossSpawnContact();
		const std::vector<Ririra*> aDropped = OthersThan(aBoss);
		ASSERT_EQ(aDropped.size(), 1u);
		EXPECT_EQ(aDropped[0]->ririraType, aCase.type);
		EXPECT_EQ(aDropped[0]->row, 3);
		EXPECT_EQ(aDropped[0]->fromWave, -1);
		EXPECT_FLOAT_EQ(aDropped[0]->posX, 600.0f);
	}

	// From age 12500 a list entry: 12 kinds elsewhere, the first 11 (no gargantuar) in row 0.
	A().mDifficulty = 1;
	for (int aRow : { 0, 2 })
	{
		SCOPED_TRACE(aRow);
		for (uint32_t aSeed = 1; aSeed <= 30; aSeed++)
		{
			Level1();
			Ririra& aBoss = Boss();
			aBoss.age = 12500;
			aBoss.targetRow = aRow;
			// The kind must be the first number BossSpawnContact() draws. A draw made before it
			// would shift the result away from the expected entry.
			Vorla::SRand(aSeed);
			const RiriraType anExpected = gBossRiriraList[Vorla::Rand(aRow == 0 ? 11 : 12)];
			Vorla::SRand(aSeed);
			aBoss.BossSpawnContact();
			const std::vector<Ririra*> aDropped = OthersThan(aBoss);
			// At least one rather than exactly one: only the first zombie found is compared, so a
			// kind that puts more than one on the board does not fail the test.
			ASSERT_FALSE(aDropped.empty());
			EXPECT_EQ(aDropped[0]->ririraType, anExpected);
			if (aRow == 0)
			{
				EXPECT_NE(aDropped[0]->ririraType, GARGANTUAR);
			}
		}
	}
}

TEST_F(RiriraBossTest, StompsOnlyRowsWithAPlantBeyondColumnFour)
{
	struct Case
	{
		const char* name;
		std::pair<int, int> plant;
		std::set<int> rows;
	};
	// A stomp at row r flattens rows r and r + 1. A plant in row 2 can thus be reached from row 1
	// or 2, but one in row 4 only from row 3, as a pair starting at 4 would leave the five rows.
	// Column 4 is out of reach.
	const Case kCases[] = {
		{ "column 5 of row 2: rows 1 and 2", { 5, 2 }, { 1, 2 } },
		{ "column 8 of row 4: row 3", { 8, 4 }, { 3 } },
		{ "column 4: none", { 4, 2 }, {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Level1();
		Ririra& aBoss = Boss();
		Plant& aPlant = AddPlant(aCase.plant.first, aCase.plant.second);
		Plant& aSafe = AddPlant(4, aCase.plant.second);
		aBoss.BossStompAttack();
		// The phase and the new counter are set even when no row is worth a stomp; only the target
		// row and the animation then show the difference.
		EXPECT_EQ(aBoss.phase, PHASE_BOSS_STOMPING);
		EXPECT_GE(aBoss.bossStompCounter, 5500);
		EXPECT_LE(aBoss.bossStompCounter, 6500);
		if (aCase.rows.empty())
		{
			// -1 stands for no target, and no stomp animation starts. The BossStompContact() call
			// below must then flatten nothing.
			EXPECT_EQ(aBoss.targetRow, -1);
			EXPECT_FALSE(Body(aBoss)->IsAnimPlaying("anim_stomp_1"));
		}
		else
		{
			EXPECT_TRUE(aCase.rows.count(aBoss.targetRow) == 1) << aBoss.targetRow;
			// Animation names count rows from 1, so target row 2 plays anim_stomp_3.
			const std::string anAnim = "anim_stomp_" + std::to_string(aBoss.targetRow + 1);
			EXPECT_TRUE(Body(aBoss)->IsAnimPlaying(anAnim.c_str()));
		}
		aBoss.BossStompContact();
		EXPECT_EQ(aPlant.squished, !aCase.rows.empty());
		EXPECT_FALSE(aSafe.squished);
	}
}

TEST_F(RiriraBossTest, TheStompLandsAtItsAnimationsTimeAndGoesIdleAfter)
{
	Level1();
	Ririra& aBoss = Boss();
	// In row 1 this plant can draw the stomp to row 0 or row 1. Both land at the same point of
	// their animations, so the time checked below holds for either.
	Plant& aPlant = AddPlant(6, 1);
	aBoss.BossStompAttack();
	ASSERT_GE(aBoss.targetRow, 0);
	Reanimation* aBody = Body(aBoss);
	int anUpdates = 0;
	// The update limit ends the loop if the stomp never lands; the expectation after it then
	// reports the failure.
	while (!aPlant.squished && anUpdates < 500)
	{
		Step(aBoss);
		anUpdates++;
	}
	EXPECT_TRUE(aPlant.squished);
	// Rows 0 and 1 land at half the stomp.
	EXPECT_NEAR(aBody->animTime, 0.5f, 0.02f);
	// Goes on counting from the landing, so 1000 bounds the whole stomp and not just its second
	// half.
	while (aBoss.phase == PHASE_BOSS_STOMPING && anUpdates < 1000)
	{
		Step(aBoss);
		anUpdates++;
	}
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_IDLE);
}

TEST_F(RiriraBossTest, ThreeBungeesTakeColumnsTargetColToTwoMoreAndTheBossWaitsForThem)
{
	Level1();
	Ririra& aBoss = Boss();
	aBoss.BossBungeeAttack();
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_BUNGEES_ENTER);
	EXPECT_GE(aBoss.targetCol, 0);
	EXPECT_LE(aBoss.targetCol, 2);
	EXPECT_GE(aBoss.bossBungeeCounter, 4000);
	EXPECT_LE(aBoss.bossBungeeCounter, 5000);
	// The boss starts at age 400, so the age bound ends the loop even if the phase never changes,
	// and the assertion below then reports it.
	while (aBoss.phase == PHASE_BOSS_BUNGEES_ENTER && aBoss.age < 1000)
		Step(aBoss);
	ASSERT_EQ(aBoss.phase, PHASE_BOSS_BUNGEES_DROP);
	for (int i = 0; i < 3; i++)
	{
		SCOPED_TRACE(i);
		Ririra* aBungee = mBoard->RiriraTryToGet(aBoss.followerRiriraIds[i]);
		ASSERT_NE(aBungee, nullptr);
		EXPECT_EQ(aBungee->ririraType, BUNGEE_RIRIRA);
		// targetCol is at most 2, so the three bungees stay within columns 0 to 4.
		EXPECT_EQ(aBungee->targetCol, aBoss.targetCol + i);
		EXPECT_FLOAT_EQ(aBungee->altitude, aBungee->posY - 30.0f);
		EXPECT_EQ(aBungee->phase, PHASE_BUNGEE_DROPPING);
	}
	// The boss leaves once one of them rises.
	aBoss.UpdateBoss();
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_BUNGEES_DROP);
	// Only the middle bungee is set to rise while the other two are still dropping: one is enough,
	// and it need not be the first.
	mBoard->RiriraTryToGet(aBoss.followerRiriraIds[1])->phase = PHASE_BUNGEE_RISING;
	aBoss.UpdateBoss();
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_BUNGEES_LEAVE);
	EXPECT_TRUE(Body(aBoss)->IsAnimPlaying("anim_bungee_1_leave"));
}

TEST_F(RiriraBossTest, WithRoomForTwoBungeesTheBossWaitsForThoseTwo)
{
	Level1();
	Ririra& aBoss = Boss();
	// Fill the pool to two free slots below its limit of 1023.
	while (mBoard->zombies.size < 1021)
		mBoard->zombies.DataArrayAlloc()->dead = true;
	aBoss.targetCol = 1;
	aBoss.BossBungeeSpawn();
	EXPECT_NE(aBoss.followerRiriraIds[0], 0u);
	EXPECT_NE(aBoss.followerRiriraIds[1], 0u);
	// 0 is the empty id. With two slots free the third bungee cannot be added, and its place has
	// to stay empty rather than keep some older id.
	EXPECT_EQ(aBoss.followerRiriraIds[2], 0u);
	// The empty third id must not pass for a bungee that has finished, or the boss would leave
	// while the two real ones are still at work.
	EXPECT_FALSE(aBoss.BossAreBungeesDone());
	mBoard->RiriraTryToGet(aBoss.followerRiriraIds[0])->DieNoLoot();
	mBoard->RiriraTryToGet(aBoss.followerRiriraIds[1])->DieNoLoot();
	EXPECT_TRUE(aBoss.BossAreBungeesDone());
}

TEST_F(RiriraBossTest, TheVanSquashesAThreeByTwoBlockAndSetsTheCountersByStage)
{
	struct Case
	{
		int stage;
		int stomp;
		int bungee;
	};
	// -1 keeps an attack switched off, as the idle choice passes over it. Stage 0 has neither
	// attack, stage 1 starts the stomps at 4000, and stage 2 adds the bungees at 6500.
	const Case kCases[] = { { 0, -1, -1 }, { 1, 4000, -1 }, { 2, 4000, 6500 } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.stage);
		Level1();
		Ririra& aBoss = Boss();
		// Every square of the five rows gets a plant, so the check below finds squares wrongly hit
		// as well as squares wrongly missed.
		for (int aCol = 0; aCol < 9; aCol++)
			for (int aRow = 0; aRow < 5; aRow++)
				AddPlant(aCol, aRow);
		aBoss.bossMode = aCase.stage;
		aBoss.BossRVAttack();
		EXPECT_EQ(aBoss.phase, PHASE_BOSS_DROP_RV);
		ASSERT_GE(aBoss.targetRow, 0);
		// The van covers its target row and the one after it, so row 3 is the last that keeps both
		// on the board.
		ASSERT_LE(aBoss.targetRow, 3);
		ASSERT_LE(aBoss.targetCol, 2);
		aBoss.BossRVLanding();
		for (Plant& aPlant : mBoard->plants)
		{
			// With target column 2 and row 3, for example, the hit squares are columns 2 to 4 in
			// rows 3 and 4. All others must survive.
			const bool aHit = aPlant.row >= aBoss.targetRow && aPlant.row <= aBoss.targetRow + 1 &&
				aPlant.column >= aBoss.targetCol && aPlant.column <= aBoss.targetCol + 2;
			EXPECT_EQ(aPlant.squished, aHit) << aPlant.column << "," << aPlant.row;
		}
		EXPECT_EQ(aBoss.summonCounter, 500);
		EXPECT_EQ(aBoss.bossHeadCounter, 5000);
		EXPECT_EQ(aBoss.bossStompCounter, aCase.stomp);
		EXPECT_EQ(aBoss.bossBungeeCounter, aCase.bungee);
	}
}

TEST_F(RiriraBossTest, TheBallsHitsByStageAndDifficulty)
{
	struct Case
	{
		const char* name;
		StageBackground background;
		int level;
		int difficulty;
		int hits;
		bool alwaysIce;
	};
	// The roof alone brings the hits down from 3 to 1, and difficulty 3 keeps them at 3 even
	// there. In the last case every ball is ice, whichever kind the draw gives.
	const Case kCases[] = {
		{ "day", BACKGROUND_DAY, 1, 1, 3, false },
		{ "roof", BACKGROUND_ROOF, 1, 1, 1, false },
		{ "roof unaltered", BACKGROUND_ROOF, 1, 3, 3, false },
		{ "level 30 hard", BACKGROUND_DAY, 30, 2, 3, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		int anIce = 0;
		for (uint32_t aSeed = 1; aSeed <= 8; aSeed++)
		{
			Board& aBoard = Level1();
			// Only the fields are changed, after the day level has been set up, so squares and
			// rows stay those of level 1.
			aBoard.background = aCase.background;
			aBoard.level = aCase.level;
			A().mDifficulty = aCase.difficulty;
			Ririra& aBoss = Boss();
			// BossHeadSpit() must draw the row first and the fire or ice choice second. Swapping
			// the two would change both results for the same seed.
			Vorla::SRand(aSeed);
			const int aRow = Vorla::Rand(5);
			const bool aFire = Vorla::Rand(2) == 0;
			Vorla::SRand(aSeed);
			aBoss.BossHeadSpit();
			EXPECT_EQ(aBoss.fireballHitsLeft, aCase.hits);
			EXPECT_EQ(aBoss.fireballRow, aRow);
			EXPECT_EQ(aBoss.isFireball, aFire && !aCase.alwaysIce);
			EXPECT_EQ(aBoss.phase, PHASE_BOSS_HEAD_SPIT);
			EXPECT_TRUE(Driver(aBoss)->IsAnimPlaying("anim_drive"));
			anIce += aBoss.isFireball ? 0 : 1;
		}
		if (aCase.alwaysIce)
		{
			EXPECT_EQ(anIce, 8);
		}
	}
}

TEST_F(RiriraBossTest, TheBallRollsLeftCrushingItsRowButSpikesAndIsGoneBelowMinus180)
{
	Board& aBoard = Level1();
	Ririra& aBoss = Boss();
	aBoss.fireballRow = 2;
	aBoss.isFireball = true;
	aBoss.BossHeadSpitContact();
	Reanimation* aBall = Ball(aBoss);
	ASSERT_NE(aBall, nullptr);
	// m02 and m12 of the overlay matrix hold the ball's x and y, here and in the tests below.
	EXPECT_FLOAT_EQ(aBall->overlayMatrix.m02, 455.0f);
	EXPECT_FLOAT_EQ(aBall->overlayMatrix.m12, aBoard.GetPosYBasedOnRow(550.0f, 2) - 90.0f);
	EXPECT_TRUE(aBall->IsAnimPlaying("anim_form"));
	// Pictures in group 7 are drawn added over the plain ones of group 0, which gives the ball its
	// glow.
	EXPECT_EQ(aBall->GetTrackInstanceByName("additive")->renderGroup, 7);
	EXPECT_EQ(aBall->GetTrackInstanceByName("superglow")->renderGroup, 7);
	EXPECT_TRUE(Driver(aBoss)->IsAnimPlaying("anim_laugh"));

	Plant& aPea = AddPlant(3, 2);
	Plant& aSpike = AddPlant(2, 2, SPIKEWEED);
	Plant& anOtherRow = AddPlant(3, 1);
	// This mower comes straight from the pool and is filled by hand. It gets the app and the board
	// because the ball crushes it through the mower's own code. The second one, in row 1, must not
	// be touched and gets only its place and state.
	VoveMower* aMower = aBoard.voveMowers.DataArrayAlloc();
	aMower->app = &A();
	aMower->board = &aBoard;
	aMower->squishedCounter = 0;
	aMower->row = 2;
	aMower->posX = -20.0f;
	aMower->mowerState = MOWER_WAITING;
	VoveMower* anOtherMower = aBoard.voveMowers.DataArrayAlloc();
	anOtherMower->row = 1;
	anOtherMower->posX = -20.0f;
	anOtherMower->mowerState = MOWER_WAITING;

	float aLastX = 455.0f;
	int anUpdates = 0;
	while (aBoss.bossFireballReanimId != 0 && anUpdates < 5000)
	{
		// Only the ball is updated, so the boss's phase and attacks cannot interfere with the
		// roll.
		aBoss.UpdateBossFireball();
		if (Reanimation* aRolling = Ball(aBoss))
		{
			// Not strictly less, since the ball may stand still, as while it forms. It must never
			// move back to the right.
			EXPECT_LE(aRolling->overlayMatrix.m02, aLastX);
			aLastX = aRolling->overlayMatrix.m02;
			if (aRolling->IsAnimPlaying("anim_role"))
			{
				EXPECT_EQ(aRolling->renderOrder, Board::MakeRenderOrder(RENDER_LAYER_PARTICLE, 2, 0));
			}
		}
		anUpdates++;
	}
	EXPECT_EQ(aBoss.bossFireballReanimId, 0u);
	// The last place it was seen is within one step of the edge.
	EXPECT_GE(aLastX, -180.0f);
	EXPECT_LT(aLastX, -170.0f);
	EXPECT_TRUE(aPea.squished);
	EXPECT_FALSE(aSpike.squished);
	EXPECT_FALSE(anOtherRow.squished);
	// Flattened by its own squash, which starts its crushed countdown.
	EXPECT_EQ(aMower->mowerState, MOWER_CRUSHED);
	EXPECT_GT(aMower->squishedCounter, 0);
	EXPECT_EQ(anOtherMower->mowerState, MOWER_WAITING);
	EXPECT_GT(CountParticles(ParticleEffect::Fireball_Trail), 0);
}

TEST_F(RiriraBossTest, ThreeHitsBreakAFireBallIntoSixFiresAndAnIceBallEndsInItsBurst)
{
	Level1();
	Ririra& aBoss = Boss();
	aBoss.fireballRow = 1;
	aBoss.isFireball = true;
	aBoss.fireballHitsLeft = 3;
	aBoss.BossHeadSpitContact();
	// A round place for the ball, from which the expected centres of the fires are worked out
	// below.
	Ball(aBoss)->SetPosition(300.0f, 200.0f);
	aBoss.DamageBossFireball();
	aBoss.DamageBossFireball();
	EXPECT_NE(Ball(aBoss), nullptr);
	EXPECT_EQ(CountReanims(ReanimationType::fire), 0);
	aBoss.DamageBossFireball();
	EXPECT_EQ(aBoss.bossFireballReanimId, 0u);
	EXPECT_EQ(aBoss.fireballRow, -1);
	std::vector<std::pair<float, float>> aFires;
	// The fires are gathered in the holder's order, and the check below takes the i-th one for the
	// i-th angle. It therefore relies on their being made in order of angle.
	for (Reanimation& aReanim : A().effectSystem->reanimationHolder->reanimations)
		if (!aReanim.dead && aReanim.reanimationType == ReanimationType::fire)
		{
			aFires.push_back({ aReanim.overlayMatrix.m02, aReanim.overlayMatrix.m12 });
			EXPECT_EQ(aReanim.loopType, ReanimLoopType::OnceFullLastFrame);
			EXPECT_GE(aReanim.animRate, 20.0f);
			EXPECT_LE(aReanim.animRate, 25.0f);
			EXPECT_EQ(aReanim.renderOrder, RENDER_LAYER_TOP);
		}
	ASSERT_EQ(aFires.size(), 6u);
	for (int i = 0; i < 6; i++)
	{
		SCOPED_TRACE(i);
		// The fires stand 60 degrees apart on a circle of radius 60 around (300 + 80, 200 + 40).
		// Number 0 is at (440, 240) and number 3 opposite it at (320, 240).
		const float anAngle = static_cast<float>(i) * Vorla::kPiF / 3.0f;
		EXPECT_NEAR(aFires[i].first, 380.0f + 60.0f * std::cos(anAngle), 0.01f);
		EXPECT_NEAR(aFires[i].second, 240.0f + 60.0f * std::sin(anAngle), 0.01f);
	}

	// An ice ball bursts at (x + 80, y + 80); one with no hits left (as loaded) at its first hit.
	aBoss.isFireball = false;
	aBoss.fireballRow = 3;
	// The hit must end the ball whenever none are left, not only when the count comes down to
	// exactly 0 from 1.
	aBoss.fireballHitsLeft = 0;
	aBoss.BossHeadSpitContact();
	ASSERT_NE(Ball(aBoss), nullptr);
	EXPECT_EQ(Ball(aBoss)->reanimationType, ReanimationType::Ririra_boss_iceball);
	EXPECT_EQ(Ball(aBoss)->GetTrackInstanceByName("ice_highlight")->renderGroup, 7);
	Ball(aBoss)->SetPosition(100.0f, 50.0f);
	aBoss.DamageBossFireball();
	EXPECT_EQ(aBoss.bossFireballReanimId, 0u);
	ASSERT_EQ(CountParticles(ParticleEffect::IceballDeath), 1);
	TarvParticleEmitter* anEmitter = LastParticle(ParticleEffect::IceballDeath)->FindEmitterByName("A");
	ASSERT_NE(anEmitter, nullptr);
	EXPECT_FLOAT_EQ(anEmitter->center.x, 180.0f);
	EXPECT_FLOAT_EQ(anEmitter->center.y, 130.0f);
	// Still the six from the fire ball: the ice ball ends in its particle burst and leaves no
	// fires.
	EXPECT_EQ(CountReanims(ReanimationType::fire), 6);
}

TEST_F(RiriraBossTest, AtHealthOneWithTheHeadDownItExplodesFadesAndDiesThroughItsDeathAnimation)
{
	Board& aBoard = Level1();
	Ririra& aBoss = Boss();
	aBoss.phase = PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT;
	aBoss.phaseCounter = 400;
	aBoss.fireballRow = 2;
	aBoss.isFireball = true;
	aBoss.BossHeadSpitContact();
	ASSERT_NE(Ball(aBoss), nullptr);
	// Far more than the 800 health, yet damage stops at 1. The death itself begins in the next
	// update.
	aBoss.TakeDamage(5000, 0);
	ASSERT_EQ(aBoss.bodyHealth, 1);
	const int anExplosionsBefore = CountParticles(ParticleEffect::BossExplosion);
	Step(aBoss);
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_HEAD_LEAVE);
	EXPECT_TRUE(Body(aBoss)->IsAnimPlaying("anim_head_leave"));
	EXPECT_FLOAT_EQ(Body(aBoss)->animRate, 24.0f);
	// The fade starts in the same update and has already lost one. These 999 are the updates
	// counted in the loop below.
	EXPECT_EQ(aBoss.fadeCounter, 999);
	EXPECT_EQ(Ball(aBoss), nullptr);
	// The ball vanishes with the dying boss; it does not break into fires as it does after its
	// last hit.
	EXPECT_EQ(CountReanims(ReanimationType::fire), 0);
	ASSERT_EQ(CountParticles(ParticleEffect::BossExplosion), anExplosionsBefore + 1);
	TarvParticleEmitter* anEmitter = LastParticle(ParticleEffect::BossExplosion)->FindEmitterByName("A");
	EXPECT_FLOAT_EQ(anEmitter->center.x, 700.0f);
	EXPECT_FLOAT_EQ(anEmitter->center.y, 150.0f);

	bool aShook = false;
	bool aFlag = false;
	bool aFlagLoop = false;
	int anUpdates = 0;
	bool aLootOnce = true;
	while (!aBoss.dead && anUpdates < 1100)
	{
		// Cleared so that a 12 after the step belongs to a shake begun in that update.
		aBoard.shakeCounter = 0;
		Step(aBoss);
		anUpdates++;
		aShook = aShook || (aBoss.phase == PHASE_RIRIRA_DYING && aBoard.shakeCounter == 12 &&
			aBoard.shakeAmountX == 1 && aBoard.shakeAmountY == 2);
		// Checked at every update, so a second award would be noticed even if it were gone again
		// by the end.
		aLootOnce = aLootOnce && mBoard->coins.size <= 1;
		if (Reanimation* aDriver = Driver(aBoss))
		{
			aFlag = aFlag || aDriver->IsAnimPlaying("anim_flag");
			// Counts the loop only once the flag has been raised, so the two animations must come
			// in that order.
			aFlagLoop = aFlagLoop || (aFlag && aDriver->IsAnimPlaying("anim_flag_loop"));
		}
	}
	// The fade that began at health 1 removes it at last.
	EXPECT_TRUE(aBoss.dead);
	EXPECT_EQ(anUpdates, 999);
	EXPECT_TRUE(aBoard.levelAwardSpawned);
	EXPECT_TRUE(aLootOnce);
	// One explosion from the first update, checked above, and thirteen more on the way to the end.
	EXPECT_EQ(CountParticles(ParticleEffect::BossExplosion), anExplosionsBefore + 1 + 13);
	EXPECT_TRUE(aShook);
	EXPECT_TRUE(aFlag);
	EXPECT_TRUE(aFlagLoop);
	EXPECT_EQ(mBoard->coins.size, 1u);
	EXPECT_TRUE(aBoss.lootDropped);
}

TEST_F(RiriraBossTest, SmokesBelowHalfFromTheHeadsEntranceWithAThirdPlumeBelowATenth)
{
	Level1();
	Ririra& aBoss = Boss();
	// Reads the particle effects attached to the head's track afresh at each call. A track without
	// an attachment gives an empty list, which is how the test sees that there is no smoke.
	const auto aSmoke = [&]() {
		Reanimation* aBody = Body(aBoss);
		Attachment* anAttachment = A().effectSystem->attachmentHolder->attachments.DataArrayTryToGet(
			aBody->GetTrackInstanceByName("Boss_head")->attachmentID);
		std::vector<AttachmentEntry> anEntries;
		for (int i = 0; anAttachment != nullptr && i < anAttachment->numEffects; i++)
			if (anAttachment->effects[i].effectKind == EffectType::Particle)
				anEntries.push_back(anAttachment->effects[i]);
		return anEntries;
	};
	// Exactly half of 800, which is not yet below half: the head comes down without smoke. With
	// 399 the same entrance brings two plumes.
	aBoss.bodyHealth = 400;
	aBoss.BossHeadAttack();
	while (aBoss.phase == PHASE_BOSS_HEAD_ENTER && aBoss.age < 2000)
		Step(aBoss);
	EXPECT_TRUE(aSmoke().empty());

	aBoss.bodyHealth = 399;
	aBoss.BossHeadAttack();
	while (aBoss.phase == PHASE_BOSS_HEAD_ENTER && aBoss.age < 3000)
		Step(aBoss);
	const std::vector<AttachmentEntry> aTwo = aSmoke();
	ASSERT_EQ(aTwo.size(), 2u);
	// Offsets on the track are taken against its frame 0.
	Reanimation* aBody = Body(aBoss);
	const ReanimatorTransform& aBase = aBody->definition->tracks[aBody->FindTrackIndex("Boss_head")].transforms[0];
	EXPECT_FLOAT_EQ(aTwo[0].offset.m02, aBase.x + 120.0f);
	EXPECT_FLOAT_EQ(aTwo[0].offset.m12, aBase.y + 30.0f);
	EXPECT_FLOAT_EQ(aTwo[1].offset.m02, aBase.x + 205.0f);
	EXPECT_FLOAT_EQ(aTwo[1].offset.m12, aBase.y + 58.0f);
	for (const AttachmentEntry& anEntry : aTwo)
	{
		EXPECT_TRUE(anEntry.dontDrawIfParentHidden);
		EXPECT_TRUE(anEntry.dontPropagateColor);
	}
	EXPECT_EQ(CountParticles(ParticleEffect::ZamboniSmoke), 2);

	// A tenth of 800 is 80, so 79 is the first value with the third plume.
	aBoss.bodyHealth = 79;
	aBoss.ApplyBossSmokeParticles(true);
	// Three and not five: applying the smoke again must not pile new plumes on the two already
	// there.
	EXPECT_EQ(aSmoke().size(), 3u);
	EXPECT_EQ(CountParticles(ParticleEffect::ZamboniSmoke), 3);

	// Gone when the head has left.
	aBoss.phase = PHASE_BOSS_HEAD_LEAVE;
	// The phase lasts until its animation has finished, so setting the phase by hand needs the
	// matching animation started with it.
	aBoss.PlayRiriraReanim("anim_head_leave", ReanimLoopType::OnceAndHold, 0, 12.0f);
	while (aBoss.phase == PHASE_BOSS_HEAD_LEAVE && aBoss.age < 5000)
		Step(aBoss);
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_IDLE);
	EXPECT_TRUE(aSmoke().empty());
	EXPECT_EQ(CountParticles(ParticleEffect::ZamboniSmoke), 0);
}

TEST_F(RiriraBossTest, HeadDownCycleSpitsAfter500AndLeavesAfter300)
{
	Level1();
	Ririra& aBoss = Boss();
	aBoss.BossHeadAttack();
	EXPECT_GE(aBoss.bossHeadCounter, 4000);
	EXPECT_LE(aBoss.bossHeadCounter, 5000);
	while (aBoss.phase == PHASE_BOSS_HEAD_ENTER && aBoss.age < 2000)
		Step(aBoss);
	ASSERT_EQ(aBoss.phase, PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT);
	EXPECT_EQ(aBoss.phaseCounter, 500);
	// The boss can be hit from the ground only while its head is down. The last line of the test
	// checks the opposite once it is idle again.
	EXPECT_TRUE(aBoss.EffectedByDamage(REACH_GROUND));
	// The wait ends on the 500th update exactly, so the spit must have begun when these steps are
	// done.
	Step(aBoss, 500);
	ASSERT_EQ(aBoss.phase, PHASE_BOSS_HEAD_SPIT);
	while (aBoss.phase == PHASE_BOSS_HEAD_SPIT && aBoss.age < 4000)
		Step(aBoss);
	ASSERT_EQ(aBoss.phase, PHASE_BOSS_HEAD_IDLE_AFTER_SPIT);
	EXPECT_NE(Ball(aBoss), nullptr);
	EXPECT_EQ(CountParticles(ParticleEffect::Ririra_boss_fireball), 1);
	EXPECT_TRUE(Driver(aBoss)->IsAnimPlaying("anim_idle"));
	EXPECT_EQ(aBoss.phaseCounter, 300);
	Step(aBoss, 300);
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_HEAD_LEAVE);
	while (aBoss.phase == PHASE_BOSS_HEAD_LEAVE && aBoss.age < 6000)
		Step(aBoss);
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_IDLE);
	EXPECT_FALSE(aBoss.EffectedByDamage(REACH_GROUND));
}

// A shot placed so that its next update brings it to (theX, theY) in theRow.
Projectile& ShotArriving(Board& theBoard, ProjectileType theType, int theRow, float theX, float theY)
{
	Projectile* aShot = theBoard.AddProjectile(0, 0, 0, theRow, theType);
	EXPECT_NE(aShot, nullptr);
	aShot->damageRangeFlags = REACH_GROUND;
	// A shot moves 3.33 pixels in an update, so starting that much to the left brings it to theX
	// in the next one. For theX 300 it starts at 296.67.
	aShot->posX = theX - 3.33f;
	aShot->posY = theY;
	aShot->shadowY = theY + 60.0f;
	// Where the last update left it: the hit test runs before the shot's own x follows.
	aShot->x = static_cast<int>(aShot->posX);
	aShot->y = static_cast<int>(theY);
	return *aShot;
}

TEST_F(RiriraBossTest, ASnowPeaWearsDownAFireBallAndAFireballAnIceBallWithin40Pixels)
{
	struct Case
	{
		const char* name;
		ProjectileType shot;
		bool fireBall;
		float dx;
		bool hits;
	};
	// The limit of 40 pixels is tried from both sides, with 39 and 41. Only the opposite element
	// counts: snow peas against fire, fireballs against ice. A plain pea does nothing.
	const Case kCases[] = {
		{ "snow pea on the fire ball", PROJECTILE_SNOW_PEA, true, 0.0f, true },
		{ "snow pea 39 px off", PROJECTILE_SNOW_PEA, true, 39.0f, true },
		{ "snow pea 41 px off", PROJECTILE_SNOW_PEA, true, 41.0f, false },
		{ "pea on the fire ball", PROJECTILE_PEA, true, 0.0f, false },
		{ "fireball on the ice ball", PROJECTILE_FIREBALL, false, -20.0f, true },
		{ "fireball on the fire ball", PROJECTILE_FIREBALL, true, 0.0f, false },
		{ "snow pea on the ice ball", PROJECTILE_SNOW_PEA, false, 0.0f, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = Level1();
		Ririra& aBoss = Boss();
		aBoss.fireballRow = 1;
		aBoss.isFireball = aCase.fireBall;
		aBoss.fireballHitsLeft = 3;
		aBoss.BossHeadSpitContact();
		ASSERT_NE(Ball(aBoss), nullptr);
		Ball(aBoss)->SetPosition(300.0f, 100.0f);
		const float aBallY = aBoss.GetBossFireballPosY();
		// The height used for hits comes from the ball's row and from x + 75, here 300 + 75 = 375.
		// The y of 100 given to the animation above plays no part in it.
		EXPECT_FLOAT_EQ(aBallY, aBoard.GetPosYBasedOnRow(375.0f, 1));
		Projectile& aShot = ShotArriving(aBoard, aCase.shot, 1, 300.0f + aCase.dx, aBallY);
		aShot.Update();
		EXPECT_EQ(aBoss.fireballHitsLeft, aCase.hits ? 2 : 3);
		// A shot that does not count against the ball is not used up by it and flies on.
		EXPECT_EQ(aShot.dead, aCase.hits);
		EXPECT_NE(Ball(aBoss), nullptr);
	}
}

TEST_F(RiriraBossTest, AWinterMelonsSplashWithin160PixelsWearsDownAFireBall)
{
	struct Case
	{
		const char* name;
		ProjectileType shot;
		bool fireBall;
		float dx;
		bool hits;
	};
	// The splash reaches 160 pixels, tried with 150 and 170. As with the peas, only the frozen
	// kind counts, and only against fire.
	const Case kCases[] = {
		{ "winter melon 150 px off", PROJECTILE_WINTER_MELON, true, 150.0f, true },
		{ "winter melon 170 px off", PROJECTILE_WINTER_MELON, true, 170.0f, false },
		{ "melon on the fire ball", PROJECTILE_MELON, true, 0.0f, false },
		{ "winter melon on the ice ball", PROJECTILE_WINTER_MELON, false, 0.0f, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = Level1();
		Ririra& aBoss = Boss();
		aBoss.fireballRow = 3;
		aBoss.isFireball = aCase.fireBall;
		aBoss.fireballHitsLeft = 3;
		aBoss.BossHeadSpitContact();
		ASSERT_NE(Ball(aBoss), nullptr);
		Ball(aBoss)->SetPosition(200.0f, 300.0f);
		Projectile* aMelon = aBoard.AddProjectile(0, 0, 0, 3, aCase.shot);
		ASSERT_NE(aMelon, nullptr);
		aMelon->posX = 200.0f + aCase.dx;
		aMelon->posY = aBoss.GetBossFireballPosY();
		// No zombie is given as the target, so whatever the ball loses comes from the splash
		// alone.
		aMelon->DoImpact(nullptr);
		EXPECT_EQ(aBoss.fireballHitsLeft, aCase.hits ? 2 : 3);
	}
}

TEST_F(RiriraBossTest, ShotsOfEveryRowReachTheLoweredHead)
{
	struct Case
	{
		const char* name;
		ProjectileType shot;
		int row;
		bool direct;
		int damage;
	};
	// The boss stands in row 0; its rectangle starts at x 700.
	const Case kCases[] = {
		{ "pea in row 4", PROJECTILE_PEA, 4, true, 20 },
		{ "melon splash from row 4", PROJECTILE_MELON, 4, false, 26 },
		{ "fireball splash from row 3", PROJECTILE_FIREBALL, 3, false, 13 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = Level1();
		Ririra& aBoss = Boss();
		// The head is lowered by hand: in this phase shots from the ground reach the boss.
		aBoss.phase = PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT;
		const float aY = aBoard.GetPosYBasedOnRow(690.0f, aCase.row);
		Projectile& aShot = ShotArriving(aBoard, aCase.shot, aCase.row, 690.0f, aY);
		if (aCase.direct)
			aShot.Update();
		else
		{
			// These shots burst without an update, so they are put right at x 690 and the start
			// 3.33 pixels back is undone.
			aShot.posX = 690.0f;
			aShot.x = 690;
			aShot.y = static_cast<int>(aY);
			aShot.DoImpact(nullptr);
		}
		EXPECT_TRUE(aShot.dead);
		EXPECT_EQ(aBoss.bodyHealth, 800 - aCase.damage);

		// Not while the head is up.
		aBoss.phase = PHASE_BOSS_IDLE;
		Projectile& aLater = ShotArriving(aBoard, aCase.shot, aCase.row, 690.0f, aY);
		aLater.x = 690;
		aLater.y = static_cast<int>(aY);
		aLater.DoImpact(nullptr);
		// The health stays where the first shot left it, 774 after the melon's 26 for example.
		EXPECT_EQ(aBoss.bodyHealth, 800 - aCase.damage);
	}
}

} // namespace
} // namespace TarvonTest
