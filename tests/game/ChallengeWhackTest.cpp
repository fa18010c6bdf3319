// Tests of whack-a-zombie and grave danger: what the hammer hits and what a hit does, the burst
// spawner's timing across waves, the burst's size and kind table, one burst against a reference
// replay of the generator, the gravestone cells, and the tutorial timer.
#include "tests/game/ChallengeTestKit.h"
#include "tests/game/PlantingTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "framework/MTRand.h"
#include "game/ChallengeWhack.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{

using GridCell = std::pair<int, int>;

// The helpers act on whichever board Playing or Level made last, so pointers and references they
// return belong to that board and must be fetched again after a new one is made.
class WhackTest : public ChallengeTest
{
protected:
	// A test zombie (no mirroring, no boss swap) standing at theX in theRow.
	Ririra& Test(RiriraType theType, int theRow, float theX = 400.0f)
	{
		Ririra* aRirira = B().AddRiriraInRow(theType, theRow, -1);
		EXPECT_NE(aRirira, nullptr);
		// The exact position and its whole-number copy are set together, so they agree without
		// waiting for an update.
		aRirira->posX = theX;
		aRirira->x = static_cast<int>(theX);
		return *aRirira;
	}

	// Clicks at the middle of the zombie's hit box (the hammer's circle sits 20 above the click).
	void Whack(Ririra& theRirira)
	{
		const Vorla::TRect<int> aRect = theRirira.GetRiriraRect();
		// The added 20 cancels the hammer's upward offset, which puts the centre of its circle on
		// the centre of the hit box.
		C().MouseDownWhackARirira(aRect.mX + aRect.mWidth / 2, aRect.mY + aRect.mHeight / 2 + 20);
	}

	// Adds up the plays of several ids, for hits that may sound as either of two variants: one hit
	// counts as one whichever was played.
	int Heard(std::initializer_list<int64_t> theIds)
	{
		int aCount = 0;
		for (int64_t anId : theIds)
			aCount += mSounds->Count(anId);
		return aCount;
	}

	std::set<GridCell> Stones()
	{
		std::set<GridCell> aCells;
		for (GridItem& anItem : B().gridItems)
		{
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_GRAVESTONE)
				aCells.insert({ anItem.gridX, anItem.gridY });
		}
		return aCells;
	}

	// The board's gravestones replaced by ones at theCells.
	void SetStones(const std::vector<GridCell>& theCells)
	{
		// The old stones go first, so a cell that already had one can be used again. A failed add
		// leaves this helper but not the test that called it.
		for (GridItem& anItem : B().gridItems)
		{
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_GRAVESTONE)
				anItem.GridItemDie();
		}
		for (const GridCell& aCell : theCells)
			ASSERT_NE(B().AddAGraveStone(aCell.first, aCell.second), nullptr);
	}

	// The order is that of the board's own list, which the replay test uses to match each zombie
	// with its predicted speed and row.
	std::vector<Ririra*> LiveRiriras()
	{
		std::vector<Ririra*> aRiriras;
		for (Ririra& aRirira : B().zombies)
		{
			if (!aRirira.dead)
				aRiriras.push_back(&aRirira);
		}
		return aRiriras;
	}

	// One call is one step of the spawner, so theTimes can be read as the number of updates that
	// pass.
	void Spawn(int theTimes)
	{
		for (int i = 0; i < theTimes; i++)
			C().WhackARiriraSpawning();
	}

	struct Made
	{
		float x, y;
		int renderOrder;
	};
	// The live particle systems of theEffect, each with the point it was made at.
	std::vector<Made> Particles(ParticleEffect theEffect)
	{
		std::vector<Made> aMade;
		TarvParticleHolder* aHolder = A().effectSystem->particleHolder;
		for (TarvParticleSystem& aSystem : aHolder->particleSystems)
		{
			if (aSystem.dead || aSystem.effectType != theEffect || aSystem.emitters.head == nullptr)
				continue;
			// The list holds an id rather than a pointer, so the emitter is looked up in the
			// holder. The point comes from the first emitter, which is enough when each effect has
			// just one.
			const TarvParticleEmitter* anEmitter = aHolder->emitters.DataArrayGet(aSystem.emitters.head->value);
			aMade.push_back({ anEmitter->center.x, anEmitter->center.y, aSystem.renderOrder });
		}
		return aMade;
	}

private:
	// Every effect keeps the point it was made at.
	ScopedParticleDefinitions mParticles { ScopedParticleDefinitions::ONE_EMITTER_EACH };
};

// ---- The hammer ----

TEST_F(WhackTest, TheHammerHitsTheZombieDrawnOnTopAndTheLaterOneOnATie)
{
	struct Row
	{
		const char* name;
		int firstOrder, secondOrder;
		int hit;
	} const kRows[] = {
		{ "first on top", 500, 400, 0 },
		{ "second on top", 400, 500, 1 },
		{ "equal: the later slot", 450, 450, 1 },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		Playing(GAME_MODE_WHACK_A_RIRIRA);
		// Both stand at the same spot, so the hammer's circle covers the pair and the drawing
		// order alone decides which one is hit.
		Ririra* aPair[2] = { &Test(RIRIRA, 2), &Test(RIRIRA, 2) };
		aPair[0]->renderOrder = aRow.firstOrder;
		aPair[1]->renderOrder = aRow.secondOrder;
		for (Ririra* aRirira : aPair)
			aRirira->bodyHealth = 2000;
		Whack(*aPair[0]);
		// One blow takes 900. Starting from 2000 leaves 1100, so the victim survives and its loss
		// can be read.
		EXPECT_EQ(aPair[aRow.hit]->bodyHealth, 1100);
		EXPECT_EQ(aPair[1 - aRow.hit]->bodyHealth, 2000);
	}
}

TEST_F(WhackTest, TheHammerReachesFortyFivePixelsAroundAPointTwentyAboveTheClick)
{
	Playing(GAME_MODE_WHACK_A_RIRIRA);
	Ririra& aRirira = Test(RIRIRA, 2);
	aRirira.bodyHealth = 2000;
	const Vorla::TRect<int> aRect = aRirira.GetRiriraRect();
	const int aMiddleY = aRect.mY + aRect.mHeight / 2 + 20;
	// At the height of the box's middle, the distance to the box is purely horizontal. 46 to the
	// left is a miss, while the 45 tried below still hits, so the reach includes its own edge.
	C().MouseDownWhackARirira(aRect.mX - 46, aMiddleY);
	// Here the distance is vertical: adding 20 to the click puts the circle's centre exactly 46
	// above the top of the box.
	C().MouseDownWhackARirira(aRect.mX + aRect.mWidth / 2, aRect.mY - 46 + 20);
	EXPECT_EQ(aRirira.bodyHealth, 2000);
	EXPECT_EQ(mSounds->Count(kSwing), 2);
	C().MouseDownWhackARirira(aRect.mX - 45, aMiddleY);
	EXPECT_EQ(aRirira.bodyHealth, 1100);
}

TEST_F(WhackTest, TheSwingRestartsTheHammerEvenOnAMiss)
{
	Playing(GAME_MODE_WHACK_A_RIRIRA);
	// No zombie has been added, so this click strikes nothing, yet the animation and the swing
	// sound must start all the same.
	C().MouseDownWhackARirira(10, 10);
	Reanimation* aHammer = A().ReanimationTryToGet(B().cursorObject->reanimCursor);
	ASSERT_NE(aHammer, nullptr);
	EXPECT_FLOAT_EQ(aHammer->animTime, 0.2f);
	EXPECT_EQ(mSounds->Count(kSwing), 1);
}

TEST_F(WhackTest, AHelmTakesTheBlowAloneAndKeepsTheCursor)
{
	struct Row
	{
		const char* name;
		RiriraType type;
		std::initializer_list<int64_t> sounds;
	} const kRows[] = {
		{ "bucket", BUCKETHEAD_RIRIRA, { kShieldHit, kShieldHit2 } },
		{ "cone", CONEHEAD_RIRIRA, { kPlasticHit, kPlasticHit2 } },
		{ "football helm", FOOTBALL_RIRIRA, {} },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		Playing(GAME_MODE_WHACK_A_RIRIRA);
		mSounds->mPlays.clear();
		Ririra& aRirira = Test(aRow.type, 2);
		// A helm this strong outlasts the blow of 900, so nothing can pass through to the body and
		// 4100 must be left.
		aRirira.helmHealth = 5000;
		const int aBody = aRirira.bodyHealth;
		// Any cursor other than the hammer serves here: if the blow handed the hammer back, this
		// value would be lost.
		B().cursorObject->cursorType = HELD_BANK_PLANT;
		Whack(aRirira);
		EXPECT_EQ(aRirira.helmHealth, 4100);
		EXPECT_EQ(aRirira.bodyHealth, aBody);
		EXPECT_EQ(B().cursorObject->cursorType, HELD_BANK_PLANT);
		// The first count covers all the hit sounds together and the second just those of this
		// helm. One in both means a single sound of the right kind, and zero in both means that
		// the football helm is silent.
		EXPECT_EQ(Heard({ kShieldHit, kShieldHit2, kPlasticHit, kPlasticHit2, kBonk }),
			static_cast<int>(aRow.sounds.size()) > 0 ? 1 : 0);
		EXPECT_EQ(Heard(aRow.sounds), static_cast<int>(aRow.sounds.size()) > 0 ? 1 : 0);
	}
}

TEST_F(WhackTest, ABareZombieIsBonkedAndTheHammerComesBack)
{
	Playing(GAME_MODE_WHACK_A_RIRIRA);
	Ririra& aRirira = Test(RIRIRA, 2);
	aRirira.bodyHealth = 2000;
	B().cursorObject->cursorType = HELD_BANK_PLANT;
	const Vorla::TRect<int> aRect = aRirira.GetRiriraRect();
	// The click is away from the middle of the box, so the burst's position can be seen to follow
	// the click and not the zombie.
	const int x = aRect.mX + 5, y = aRect.mY + 30;
	EXPECT_TRUE(Particles(ParticleEffect::Pow).empty());
	C().MouseDownWhackARirira(x, y);
	EXPECT_EQ(aRirira.bodyHealth, 1100);
	EXPECT_EQ(mSounds->Count(kBonk), 1);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_HAMMER);
	const std::vector<Made> aPows = Particles(ParticleEffect::Pow);
	ASSERT_EQ(aPows.size(), 1u);
	EXPECT_EQ(aPows[0].x, static_cast<float>(x - 3));
	EXPECT_EQ(aPows[0].y, static_cast<float>(y + 9));
	EXPECT_EQ(aPows[0].renderOrder, 800000);
}

TEST_F(WhackTest, TheBossTakesTheHammerOnlyWithItsHeadDown)
{
	struct Row
	{
		const char* name;
		RiriraPhase phase;
		int damage;
		int shieldHits;
	} const kRows[] = {
		{ "head down before the spit", PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT, 900, 1 },
		{ "head down after the spit", PHASE_BOSS_HEAD_IDLE_AFTER_SPIT, 900, 1 },
		{ "idle", PHASE_BOSS_IDLE, 0, 0 },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		Playing(GAME_MODE_WHACK_A_RIRIRA);
		mSounds->mPlays.clear();
		// The health is compared as a difference because the boss keeps the value it was made
		// with.
		Ririra& aBoss = Test(BOSS, 0);
		aBoss.phase = aRow.phase;
		const int aHealth = aBoss.bodyHealth;
		Whack(aBoss);
		EXPECT_EQ(aHealth - aBoss.bodyHealth, aRow.damage);
		// NOTE: the boss's own damage may add a hit sound of its own; the hammer's comes first.
		EXPECT_EQ(Heard({ kShieldHit, kShieldHit2 }) > 0, aRow.shieldHits > 0);
		EXPECT_EQ(mSounds->Count(kBonk), 0);
	}
}

TEST_F(WhackTest, TheDeadAndTheDyingAreNotHit)
{
	Playing(GAME_MODE_WHACK_A_RIRIRA);
	Ririra& aLive = Test(RIRIRA, 2);
	Ririra& aDying = Test(RIRIRA, 2);
	aLive.renderOrder = 100;
	// The dying zombie is drawn on top and would win by order, so the blow reaching the one
	// beneath shows that it was passed over before the orders were compared.
	aDying.renderOrder = 200;
	aLive.bodyHealth = 2000;
	aDying.phase = PHASE_RIRIRA_DYING;
	Whack(aDying);
	EXPECT_EQ(aLive.bodyHealth, 1100);
}

// ---- The spawner ----

TEST_F(WhackTest, TheFirstWaveIsWarnedAtFiveAndBeginsWithABurstAtZero)
{
	Playing(GAME_MODE_WHACK_A_RIRIRA);
	ASSERT_EQ(B().ririraCountDown, 200);
	// The countdown goes from 200 to 6 here, to 5 with the next call, which gives the warning, and
	// to 1 after four more. The last call reaches zero and starts the wave.
	Spawn(194);
	EXPECT_EQ(mSounds->Count(kAwooga), 0);
	Spawn(1);
	EXPECT_EQ(B().ririraCountDown, 5);
	EXPECT_EQ(mSounds->Count(kAwooga), 1);
	Spawn(4);
	EXPECT_EQ(B().currentWave, 0);
	EXPECT_EQ(CountLiveRiriras(), 0);
	Spawn(1);
	EXPECT_EQ(B().ririraCountDown, 2000);
	EXPECT_EQ(B().ririraCountDownStart, 2000);
	EXPECT_EQ(B().currentWave, 1);
	EXPECT_EQ(CountLiveRiriras(), 1);
	// The first burst comes in the same update as the wave, and the wait for the next one, 100 to
	// 200, is drawn right after it.
	EXPECT_GE(C().stateCounter, 100);
	EXPECT_LE(C().stateCounter, 200);
}

TEST_F(WhackTest, NewStonesComeAHundredBeforeEachWaveAfterTheFirst)
{
	struct Row
	{
		const char* name;
		int wave;
		int stones;
		int added;
	} const kRows[] = {
		{ "before wave 1", 0, 3, 0 },
		{ "six stones", 1, 6, 1 },
		{ "nine stones", 1, 9, 1 },
		{ "three stones", 1, 3, 2 },
		{ "none", 4, 0, 5 },
	};
	const std::vector<GridCell> kCells = { { 3, 0 }, { 4, 0 }, { 5, 0 }, { 6, 0 }, { 7, 0 }, { 8, 0 }, { 3, 1 },
		{ 4, 1 }, { 5, 1 } };
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		Playing(GAME_MODE_WHACK_A_RIRIRA);
		SetStones(std::vector<GridCell>(kCells.begin(), kCells.begin() + aRow.stones));
		B().currentWave = aRow.wave;
		// The first call reaches 101 and must add nothing, the second reaches 100 and adds the
		// stones.
		B().ririraCountDown = 102;
		Spawn(1);
		EXPECT_EQ(static_cast<int>(Stones().size()), aRow.stones);
		Spawn(1);
		EXPECT_EQ(static_cast<int>(Stones().size()), aRow.stones + aRow.added);
	}
}

TEST_F(WhackTest, NoBurstComesInTheLastTwoHundredNinetyNineUpdatesBeforeAWave)
{
	struct Row
	{
		const char* name;
		int countDown;
		int zombies;
	} const kRows[] = {
		{ "reaching 300", 301, 1 },
		{ "reaching 299", 300, 0 },
		{ "reaching 6", 7, 0 },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		Playing(GAME_MODE_WHACK_A_RIRIRA);
		// A burst on wave 1 is one plain zombie whatever is drawn, so the expected count needs no
		// fixed seed.
		B().currentWave = 1;
		B().ririraCountDown = aRow.countDown;
		// The burst is due at the next update, so the wave's countdown is the one thing that can
		// hold it back.
		C().stateCounter = 1;
		Spawn(1);
		EXPECT_EQ(CountLiveRiriras(), aRow.zombies);
		// This bears on the held rows, where the wait must stay at 1. After a burst the new wait
		// is random and is compared with itself.
		EXPECT_EQ(C().stateCounter, aRow.zombies == 1 ? C().stateCounter : 1);
	}
}

TEST_F(WhackTest, TheLastWaveIsOneBurstOfTwentyAfterWhichTheSpawnerStops)
{
	Playing(GAME_MODE_WHACK_A_RIRIRA);
	SetStones({ { 3, 0 }, { 4, 1 }, { 5, 2 }, { 6, 3 }, { 7, 4 }, { 8, 5 }, { 8, 0 } });
	B().currentWave = B().numWaves - 1;
	// The next update starts the last wave. No burst comes with it, unlike the first wave: it is
	// put off by a wait that stands at 299.
	B().ririraCountDown = 1;
	Spawn(1);
	EXPECT_EQ(B().currentWave, B().numWaves);
	EXPECT_EQ(C().stateCounter, 299);
	EXPECT_EQ(B().ririraCountDown, 2000);
	// This leaves the wait at 1 with no zombie out, so the burst falls on the very next update.
	Spawn(298);
	EXPECT_EQ(CountLiveRiriras(), 0);
	Spawn(1);
	// One zombie for each of the seven stones: gargantuars for the cones, ladders for the buckets.
	const std::vector<Ririra*> aRiriras = LiveRiriras();
	// The burst asks for twenty, but a stone raises one zombie at most, so it ends when the seven
	// stones are used up.
	EXPECT_EQ(aRiriras.size(), 7u);
	for (Ririra* aRirira : aRiriras)
	{
		EXPECT_TRUE(aRirira->ririraType == GARGANTUAR || aRirira->ririraType == LADDER_RIRIRA);
		EXPECT_GE(aRirira->speed, 0.5f);
		EXPECT_LE(aRirira->speed, 2.0f);
	}
	EXPECT_EQ(B().ririraCountDown, 0);
	EXPECT_EQ(C().stateCounter, 0);
	// This is longer than a full wave of 2000, so a countdown that had started again would show.
	// Zero in both counters means that the spawner is finished.
	Spawn(3000);
	EXPECT_EQ(CountLiveRiriras(), 7);
	EXPECT_EQ(B().ririraCountDown, 0);
	EXPECT_EQ(C().stateCounter, 0);
	EXPECT_EQ(B().currentWave, B().numWaves);

	// All but one are removed without loot, which must not give the award. It has to come from the
	// last zombie's own death.
	for (size_t i = 0; i + 1 < aRiriras.size(); i++)
		aRiriras[i]->DieNoLoot();
	EXPECT_FALSE(B().levelAwardSpawned);
	aRiriras.back()->DieWithLoot();
	EXPECT_TRUE(B().levelAwardSpawned);
}

TEST_F(WhackTest, AZombieDyingBeforeTheFinalBurstDoesNotWin)
{
	Playing(GAME_MODE_WHACK_A_RIRIRA);
	B().currentWave = B().numWaves;
	// The wave number has already reached its end, but a countdown that is not zero means the
	// final burst is still to come, so this death must not end the level.
	B().ririraCountDown = 500;
	Ririra& aRirira = Test(GARGANTUAR, 2);
	aRirira.fromWave = B().numWaves - 1;
	aRirira.DieWithLoot();
	EXPECT_FALSE(B().levelAwardSpawned);
}

// ---- The burst ----

TEST_F(WhackTest, TheBurstSizeAndKindFollowTheWavePairsTables)
{
	struct Row
	{
		const char* name;
		int wave, c, d;
		int count;
		RiriraType type;
	} const kRows[] = {
		{ "k 0: always one plain", 1, 0, 0, 1, RIRIRA },
		{ "k 0, wave 2", 2, 99, 99, 1, RIRIRA },
		{ "k 1: c 29 a pair", 3, 29, 99, 2, RIRIRA },
		{ "k 1: c 30 one", 3, 30, 99, 1, RIRIRA },
		{ "k 2: d 29 a cone", 5, 50, 29, 1, CONEHEAD_RIRIRA },
		{ "k 4: c 9 a triple", 9, 9, 99, 3, RIRIRA },
		{ "k 4: c 24 a pair", 9, 24, 99, 2, RIRIRA },
		{ "k 4: c 25 one", 9, 25, 99, 1, RIRIRA },
		{ "k 4: d 14 a bucket", 9, 50, 14, 1, BUCKETHEAD_RIRIRA },
		{ "k 4: d 44 a cone", 9, 50, 44, 1, CONEHEAD_RIRIRA },
		{ "k 4: d 45 plain", 9, 50, 45, 1, RIRIRA },
		{ "k 4: a triple with d 10 takes a cone", 9, 0, 10, 3, CONEHEAD_RIRIRA },
		{ "k 4: a pair with d 10 takes a bucket", 9, 20, 10, 2, BUCKETHEAD_RIRIRA },
		{ "wave 13 is k 5: c 12 a triple", 13, 12, 99, 3, RIRIRA },
		{ "wave 13 is k 5: c 30 a pair", 13, 30, 99, 2, RIRIRA },
		{ "wave 13 is k 5: c 31 one", 13, 31, 99, 1, RIRIRA },
		{ "the last wave: twenty drawn one by one", 20, 0, 0, 20, RIRIRA_NONE },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		// The 20 is the number of waves, so a wave of 20 is the last one, whose kinds are left
		// open as RIRIRA_NONE.
		const WhackBurstShape aShape = WhackARiriraBurstShape(aRow.wave, 20, aRow.c, aRow.d);
		EXPECT_EQ(aShape.count, aRow.count);
		EXPECT_EQ(aShape.type, aRow.type);
	}
}

// A burst on wave theWave of 20 with the plain zombie's boss already out, so plain requests are
// refused and only cones (gargantuars) and buckets (ladders) come.
class WhackBurstTest : public WhackTest
{
protected:
	void StartBurstAt(int theWave)
	{
		Playing(GAME_MODE_WHACK_A_RIRIRA);
		B().numWaves = 20;
		B().currentWave = theWave;
		B().firstPlainRiriraSwapped = true;
		// Well above 300, so the approach of the next wave does not hold the burst back, while the
		// wait of 1 makes it come on the next update.
		B().ririraCountDown = 1000;
		C().stateCounter = 1;
	}
};

TEST_F(WhackBurstTest, ZombiesRiseOneToAStoneButNeverUnderAGraveBuster)
{
	for (uint32_t aSeed = 1; aSeed <= 40; aSeed++)
	{
		SCOPED_TRACE(aSeed);
		StartBurstAt(11);
		SetStones({ { 3, 0 }, { 8, 4 } });
		// With a grave buster on the first stone, just the one at column 8, row 4 can raise
		// anything. That limits a burst to one zombie, or none when a plain one is asked for and
		// refused.
		ASSERT_NE(B().AddPlant(3, 0, GRAVE_BUSTER, SEED_NONE), nullptr);
		Vorla::SRand(aSeed);
		Spawn(1);
		const std::vector<Ririra*> aRiriras = LiveRiriras();
		ASSERT_LE(aRiriras.size(), 1u);
		for (Ririra* aRirira : aRiriras)
		{
			EXPECT_EQ(aRirira->phaseCounter, 50);
			if (aRirira->ririraType == GARGANTUAR)
			{
				EXPECT_EQ(aRirira->phase, PHASE_RISING_FROM_GRAVE);
				EXPECT_EQ(aRirira->row, 4);
				EXPECT_EQ(B().PixelToGridX(static_cast<int>(aRirira->posX) + 25, aRirira->y), 8);
			}
		}
	}
}

TEST_F(WhackBurstTest, SpeedsAndIntervalsGrowWithTheWave)
{
	struct Row
	{
		const char* name;
		int wave;
		float top;
		int low, high;
	} const kRows[] = {
		{ "wave 1", 1, 1.0f, 100, 200 },
		{ "wave 12", 12, 3.0f, 30, 60 },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		std::set<int> anIntervals;
		for (uint32_t aSeed = 1; aSeed <= 30; aSeed++)
		{
			StartBurstAt(aRow.wave);
			// Plain zombies are let in again here, so that the speeds of the most ordinary bursts
			// are checked too.
			B().firstPlainRiriraSwapped = false;
			Vorla::SRand(aSeed);
			Spawn(1);
			for (Ririra* aRirira : LiveRiriras())
			{
				EXPECT_GE(aRirira->speed, 0.5f);
				EXPECT_LE(aRirira->speed, aRow.top);
			}
			EXPECT_GE(C().stateCounter, aRow.low);
			EXPECT_LE(C().stateCounter, aRow.high);
			anIntervals.insert(C().stateCounter);
		}
		// Staying inside the limits would also hold for a fixed wait. More than five different
		// values over thirty seeds show that it is drawn.
		EXPECT_GT(anIntervals.size(), 5u);
	}
}

// The number of draws theStep takes from the game's generator.
int RandomDrawsOf(const std::function<void()>& theStep)
{
	// A copy taken before the step is moved on one draw at a time until its state equals the one
	// the step left behind. The number of moves is the number of draws. The comparison comes
	// before the move, so a step without draws gives 0, and -1 means no match within 1000.
	Vorla::MTRand aReplay = Vorla::gMTRand;
	theStep();
	const std::string aNow = Vorla::gMTRand.Serialize();
	for (int n = 0; n < 1000; n++)
	{
		if (aReplay.Serialize() == aNow)
			return n;
		aReplay.Next();
	}
	return -1;
}

TEST_F(WhackBurstTest, OneBurstDrawsInTheOrderOfAReferenceReplay)
{
	const std::vector<GridCell> kCells = { { 3, 0 }, { 4, 1 }, { 5, 2 }, { 6, 3 }, { 7, 4 }, { 8, 5 }, { 3, 5 } };
	constexpr int kWave = 12;
	// A seed whose burst asks for two or three cones or buckets, found by the reference itself.
	uint32_t aSeed = 0;
	// The burst needs at least two zombies so that a used stone can be seen to leave the choice,
	// and a kind other than plain because plain ones are refused on this board.
	for (uint32_t s = 1; aSeed == 0 && s < 1000; s++)
	{
		Vorla::MTRand aRef(s);
		const int c = static_cast<int>(aRef.Next(100u));
		const int d = static_cast<int>(aRef.Next(100u));
		const WhackBurstShape aShape = WhackARiriraBurstShape(kWave, 20, c, d);
		if (aShape.count >= 2 && aShape.type != RIRIRA)
			aSeed = s;
	}
	ASSERT_NE(aSeed, 0u);

	StartBurstAt(kWave);
	SetStones(kCells);
	// A fresh generator on the chosen seed takes c and d again, which leaves it where the game's
	// own stands when it begins to pick stones.
	Vorla::MTRand aRef(aSeed);
	const int c = static_cast<int>(aRef.Next(100u));
	const int d = static_cast<int>(aRef.Next(100u));
	const WhackBurstShape aShape = WhackARiriraBurstShape(kWave, 20, c, d);

	// What adding and raising one zombie of the kind draws, measured on a zombie taken away again.
	Vorla::SRand(99);
	Ririra* aProbe = nullptr;
	// The seed does not matter here, since what counts is how many draws are taken and not their
	// values. The replay skips that many for each zombie.
	const int anAddDraws = RandomDrawsOf([&] {
		aProbe = B().AddRirira(aShape.type, kWave);
		aProbe->RiseFromGrave(5, 2);
	});
	ASSERT_GE(anAddDraws, 0);
	// The probe must be gone before the burst, or it would be counted among the zombies that rose.
	aProbe->DieNoLoot();

	std::vector<GridCell> aCandidates(kCells.begin(), kCells.end());
	std::vector<GridCell> anExpectedCells;
	std::vector<float> anExpectedSpeeds;
	for (int i = 0; i < aShape.count; i++)
	{
		// The pick is an index into the stones still free, in the order they were added, so the
		// last stone, at column 3, stays last. Erasing the picked one makes the next range
		// smaller: seven, then six, then five.
		const size_t aPick = aRef.Next(static_cast<uint32_t>(aCandidates.size()));
		anExpectedCells.push_back(aCandidates[aPick]);
		aCandidates.erase(aCandidates.begin() + static_cast<long>(aPick));
		for (int n = 0; n < anAddDraws; n++)
			aRef.Next();
		// The speed is drawn after the zombie has been added and raised. For wave 12 it lies
		// between 0.5 and 3.0.
		anExpectedSpeeds.push_back(0.5f + aRef.Next(3.0f - 0.5f));
	}
	const int anExpectedInterval = 30 + static_cast<int>(aRef.Next(31u));

	// The set-up and the probe have used the shared generator, so it is seeded again just before
	// the burst.
	Vorla::SRand(aSeed);
	Spawn(1);
	std::vector<Ririra*> aRiriras = LiveRiriras();
	ASSERT_EQ(aRiriras.size(), anExpectedCells.size());
	for (size_t i = 0; i < aRiriras.size(); i++)
	{
		SCOPED_TRACE(i);
		EXPECT_FLOAT_EQ(aRiriras[i]->speed, anExpectedSpeeds[i]);
		if (aRiriras[i]->ririraType == GARGANTUAR)
		{
			EXPECT_EQ(aRiriras[i]->row, anExpectedCells[i].second);
		}
	}
	EXPECT_EQ(C().stateCounter, anExpectedInterval);
	// The whole state is compared, so the burst must take exactly the draws replayed above and
	// leave none over.
	EXPECT_EQ(Vorla::gMTRand.Serialize(), aRef.Serialize());
}

TEST_F(WhackBurstTest, AnAddRefusedEndsTheBurst)
{
	StartBurstAt(3);
	SetStones({ { 3, 0 }, { 4, 1 }, { 5, 2 } });
	// A pair of plain zombies: refused at once, as the boss is out.
	for (uint32_t aSeed = 1; aSeed < 1000; aSeed++)
	{
		Vorla::MTRand aRef(aSeed);
		const int c = static_cast<int>(aRef.Next(100u));
		// On wave 3 a c below 30 asks for a pair, so there is a second zombie for the refusal to
		// cancel.
		if (c < 30)
		{
			Vorla::SRand(aSeed);
			break;
		}
	}
	// Trying the second zombie as well would cost another stone pick and another row. Five draws
	// mean that the burst ended at the first refusal and still drew its next wait.
	const int aDraws = RandomDrawsOf([&] { Spawn(1); });
	EXPECT_EQ(CountLiveRiriras(), 0);
	// c, d, one stone pick, the row the refused zombie would have walked, and the interval.
	EXPECT_EQ(aDraws, 5);
}

// ---- Gravestone cells ----

TEST_F(WhackTest, NineStonesAtSetUpInColumnsThreeToEightOnBareCellsFirst)
{
	// The level's own set-up places these stones, so SetStones is not used here.
	Level(GAME_MODE_WHACK_A_RIRIRA);
	const std::set<GridCell> aStones = Stones();
	EXPECT_EQ(aStones.size(), 9u);
	for (const GridCell& aCell : aStones)
	{
		EXPECT_GE(aCell.first, 3);
		EXPECT_LE(aCell.first, 8);
	}
}

TEST_F(WhackTest, APlantedCellTakesAStoneOnlyWhenNoBareOneIsLeftAndItsPlantsDie)
{
	Playing(GAME_MODE_WHACK_A_RIRIRA);
	SetStones({});
	// Every cell of columns 3..8 planted but one.
	for (int aCol = 3; aCol <= 8; aCol++)
	{
		for (int aRow = 0; aRow <= 5; aRow++)
		{
			// Six columns by six rows make 36 cells, so 35 are planted and the one at column 6,
			// row 2 stays bare.
			if (!(aCol == 6 && aRow == 2))
			{
				ASSERT_NE(B().AddPlant(aCol, aRow, WALL_NUT, SEED_NONE), nullptr);
			}
		}
	}
	C().WhackARiriraPlaceGraves(1);
	EXPECT_EQ(Stones(), (std::set<GridCell> { { 6, 2 } }));
	// No bare cell is left now, so this stone has to take a planted one.
	C().WhackARiriraPlaceGraves(1);
	ASSERT_EQ(Stones().size(), 2u);
	for (const GridCell& aCell : Stones())
	{
		for (Plant& aPlant : B().plants)
			EXPECT_FALSE(!aPlant.dead && aPlant.column == aCell.first && aPlant.row == aCell.second);
	}
	// One plant of the 35 died under the second stone, and the first stone cost none.
	EXPECT_EQ(PlantCells(WALL_NUT).size(), 34u);
}

TEST_F(WhackTest, GraveDangerPutsARumblingStoneInColumnsFourToEight)
{
	Playing(GAME_MODE_GRAVE_DANGER);
	SetStones({});
	for (int aCol = 0; aCol <= 8; aCol++)
	{
		for (int aRow = 0; aRow <= 5; aRow++)
		{
			// Two cells stay bare, but column 2 lies outside the range. The stone must therefore
			// go to column 4, row 3, whatever is drawn.
			if (!(aCol == 4 && aRow == 3) && !(aCol == 2 && aRow == 0))
				B().AddPlant(aCol, aRow, WALL_NUT, SEED_NONE);
		}
	}
	// Cleared beforehand so that the call can be seen to set it.
	B().enableGraveStones = false;
	mSounds->mPlays.clear();
	// Rising effects may remain from the board's set-up, so the check is for one more than before.
	const size_t aRisingBefore = Particles(ParticleEffect::GraveStoneRise).size();
	C().GraveDangerSpawnRandomGrave();
	EXPECT_EQ(Stones(), (std::set<GridCell> { { 4, 3 } }));
	EXPECT_TRUE(B().enableGraveStones);
	EXPECT_EQ(mSounds->Count(kDirtRise), 1);
	EXPECT_EQ(Particles(ParticleEffect::GraveStoneRise).size(), aRisingBefore + 1);

	// A planted cell's plants die under its stone.
	C().GraveDangerSpawnGraveAt(7, 1);
	EXPECT_TRUE(Stones().count({ 7, 1 }));
	for (const auto& aCell : PlantCells(WALL_NUT))
		EXPECT_NE(aCell, (GridCell { 7, 1 }));
}

TEST_F(WhackTest, GraveDangerWithoutACandidateAddsNothingAndDrawsNothing)
{
	Playing(GAME_MODE_GRAVE_DANGER);
	SetStones({});
	for (int aCol = 4; aCol <= 8; aCol++)
		for (int aRow = 0; aRow <= 5; aRow++)
			B().AddAGraveStone(aCol, aRow);
	const size_t aBefore = Stones().size();
	B().enableGraveStones = false;
	// With all thirty cells of columns 4 to 8 holding stones there is nothing to choose from, so
	// the call returns before it draws or touches the flag.
	EXPECT_EQ(RandomDrawsOf([&] { C().GraveDangerSpawnRandomGrave(); }), 0);
	EXPECT_EQ(Stones().size(), aBefore);
	EXPECT_FALSE(B().enableGraveStones);
}

TEST_F(WhackTest, GraveDangerAddsAStoneFromWaveSixOnButNotOnTheLast)
{
	struct Row
	{
		const char* name;
		int wave;
		int added;
	} const kRows[] = {
		{ "wave 0", 0, 0 },
		{ "wave 5", 5, 0 },
		{ "wave 6", 6, 1 },
		{ "the last", -1, 0 },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		Playing(GAME_MODE_GRAVE_DANGER);
		SetStones({});
		B().currentWave = aRow.wave >= 0 ? aRow.wave : B().numWaves - 1;
		// A flag wave might bring stones by another rule, so the numbered rows must not fall on
		// one.
		ASSERT_FALSE(B().IsFlagWave(B().currentWave) && aRow.wave >= 0);
		C().SpawnRiriraWave();
		EXPECT_EQ(static_cast<int>(Stones().size()), aRow.added);
	}
}

// ---- Tutorial ----

TEST_F(WhackTest, TheTutorialStepsRunOnTheBoardsTimer)
{
	Playing(GAME_MODE_WHACK_A_RIRIRA);
	B().sunMoney = 0;
	C().WhackARiriraUpdate();
	EXPECT_EQ(B().tutorialState, TUTORIAL_OFF);
	B().sunMoney = 25;
	C().WhackARiriraUpdate();
	EXPECT_EQ(B().tutorialState, TUTORIAL_WHACK_A_RIRIRA_BEFORE_PICK_SEED);
	EXPECT_EQ(B().tutorialTimer, 1500);
	struct Step
	{
		int updates;
		// Compared as plain numbers: state 28 lasts for 1500 updates and state 29 for 400. Each
		// change is pinned by a step that stops one update short and a step of one.
		int state;
	} const kSteps[] = { { 1499, 28 }, { 1, 29 }, { 399, 29 }, { 1, 30 } };
	for (const Step& aStep : kSteps)
	{
		for (int i = 0; i < aStep.updates; i++)
		{
			// The board's timer moves first, so the challenge's update in the same round already
			// sees it run out.
			B().UpdateTutorial();
			C().WhackARiriraUpdate();
		}
		EXPECT_EQ(B().tutorialState, aStep.state);
	}
}

} // namespace TarvonTest
