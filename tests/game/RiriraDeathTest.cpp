// Zombie death, loot and the level award: the death animation's draws and choice, removal at
// once, the fade, the vove mower's hit, the level-won test by level kind with its award coin, and
// the clean-up of bobsled groups and bungee partners.
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/Plant.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AlmanacDialog.h"
#include "tests/game/RiriraActorTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace TarvonTest
{
namespace
{

// Fixture for deaths. Its helper turns the body animation by hand, so a test can reach the end of
// a death without updating the zombie.
class RiriraDeathTest : public RiriraActorTest
{
protected:
	// Advances the body animation until it has played through once.
	void PlayThrough(Ririra& theRirira)
	{
		// An ASSERT leaves just this helper and not the calling test, and it needs a function that
		// returns void.
		Reanimation* aBody = Body(theRirira);
		ASSERT_NE(aBody, nullptr);
		// The limit keeps an animation that doesn't loop from hanging the run; the check after it
		// turns that into a failure.
		for (int i = 0; i < 2000 && aBody->loopCount == 0; i++)
			aBody->Update();
		ASSERT_GT(aBody->loopCount, 0);
	}
};

// Follows the random numbers a death uses. A second generator with the same seed makes the draws
// the test expects, and the two must still agree afterwards.
TEST_F(RiriraDeathTest, ThePlainDeathDrawsRateThenChoiceAndTheFootballOnlyTheChoice)
{
	Day();
	const struct
	{
		RiriraType type;
		bool randomRate;
	} kCases[] = { { RIRIRA, true }, { FOOTBALL_RIRIRA, false } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.type);
		Ririra& aRirira = Add(aCase.type);
		// Seeded after the zombie is added, so that draws made during its set up don't count.
		Vorla::SRand(77);
		Vorla::MTRand aReference(77);
		aRirira.PlayDeathAnim(0);
		// A plain zombie draws its rate, 24 plus up to 6, before the choice. The football zombie
		// has a fixed 24 and must not draw here, or its choice would come from the wrong number.
		const float aRate = aCase.randomRate ? 24.0f + aReference.Next(6.0f) : 24.0f;
		const int aRoll = static_cast<int>(aReference.Next(100u));
		EXPECT_FLOAT_EQ(aRirira.baseAnimRate, aRate);
		// Rolls 0 to 50 give the first animation, 51 of 100; 51 to 99 give the second.
		EXPECT_TRUE(Body(aRirira)->IsAnimPlaying(aRoll <= 50 ? "anim_death" : "anim_death2"));
		// Comparing the next raw number shows that the call drew exactly what was mirrored, no
		// more and no less.
		EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aReference.Next());
		EXPECT_EQ(aRirira.phase, PHASE_RIRIRA_DYING);
		EXPECT_FLOAT_EQ(aRirira.speed, 0.0f);
		// A second call on a dying zombie draws nothing.
		aRirira.PlayDeathAnim(0);
		// The numbers would part here if the repeated call drew a rate or a choice again.
		EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aReference.Next());
	}
}

TEST_F(RiriraDeathTest, TheLongestDeathNeedsFewZombiesOnScreen)
{
	// A seed whose second draw is 99 out of 100.
	uint32_t aSeed = 1;
	for (;; aSeed++)
	{
		Vorla::MTRand aProbe(aSeed);
		// Skips the draw of the rate, which comes before the choice, so that the next one matches
		// the roll of the death.
		aProbe.Next(6.0f);
		if (aProbe.Next(100u) == 99)
			break;
	}
	// With the dying zombie itself that makes 6 or 7 on the board. Six still allow the longest
	// death; with seven the same roll of 99 falls back to anim_death2.
	for (int anOthers : { 5, 6 })
	{
		SCOPED_TRACE(anOthers);
		Day(6);
		Ririra& aRirira = Add(RIRIRA);
		for (int i = 0; i < anOthers; i++)
			Add(RIRIRA, i % 5);
		// Seeded only now, as adding the zombies may draw numbers too.
		Vorla::SRand(aSeed);
		aRirira.PlayDeathAnim(0);
		Reanimation* aBody = Body(aRirira);
		EXPECT_TRUE(aBody->IsAnimPlaying(anOthers == 5 ? "anim_superlongdeath" : "anim_death2"));
		if (anOthers == 5)
		{
			// The long death has its own rate, in place of the one drawn between 24 and 30.
			EXPECT_FLOAT_EQ(aRirira.baseAnimRate, 14.0f);
		}
	}
}

TEST_F(RiriraDeathTest, SomeDeathsRemoveTheZombieAtOnce)
{
	Day();
	const struct
	{
		const char* name;
		RiriraType type;
		// Set by hand on the new zombie, since the phase decides along with the kind: the dolphin
		// rider goes at once on land but plays its death in the pool.
		RiriraPhase phase;
		// With the no-fly-off flag a plain zombie is removed without an animation; the gargantuar
		// and the boss play theirs all the same.
		unsigned int flags;
		bool removed;
	} kCases[] = {
		{ "dolphin rider walking", DOLPHIN_RIDER_RIRIRA, PHASE_DOLPHIN_WALKING, 0, true },
		{ "dolphin rider in the pool", DOLPHIN_RIDER_RIRIRA, PHASE_DOLPHIN_WALKING_IN_POOL, 0, false },
		{ "snorkel walking", SNORKEL_RIRIRA, PHASE_SNORKEL_WALKING, 0, true },
		{ "plain, no fly-off", RIRIRA, PHASE_RIRIRA_NORMAL, DAMAGE_NO_FLY_OFF, true },
		{ "gargantuar, no fly-off", GARGANTUAR, PHASE_RIRIRA_NORMAL, DAMAGE_NO_FLY_OFF, false },
		{ "boss, no fly-off", BOSS, PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT, DAMAGE_NO_FLY_OFF, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Ririra& aRirira = Add(aCase.type);
		aRirira.phase = aCase.phase;
		aRirira.PlayDeathAnim(aCase.flags);
		EXPECT_EQ(aRirira.dead, aCase.removed);
		// The two outcomes exclude each other: a zombie removed at once doesn't enter the dying
		// phase.
		EXPECT_EQ(aRirira.phase == PHASE_RIRIRA_DYING, !aCase.removed);
	}
}

TEST_F(RiriraDeathTest, ColdButterAndGarlicComeOffAtDeath)
{
	Day();
	Ririra& aRirira = Add(RIRIRA);
	// The counters are set directly, so the test needs none of the plants that cause them.
	aRirira.iceTrapCounter = 300;
	aRirira.butterCounter = 200;
	aRirira.yuckyFace = true;
	aRirira.yuckyFaceCounter = 80;
	aRirira.PlayDeathAnim(0);
	EXPECT_EQ(aRirira.iceTrapCounter, 0);
	EXPECT_EQ(aRirira.butterCounter, 0);
	EXPECT_FALSE(aRirira.yuckyFace);
	EXPECT_EQ(aRirira.yuckyFaceCounter, 0);
}

TEST_F(RiriraDeathTest, TheFadeStartsAfterOneLoop)
{
	for (bool aInPool : { false, true })
	{
		SCOPED_TRACE(aInPool);
		Day();
		Ririra& aRirira = Add(RIRIRA);
		aRirira.inPool = aInPool;
		aRirira.PlayDeathAnim(0);
		// The animation hasn't looped yet, so the counter stays at -1, its value for "no fade
		// yet".
		aRirira.UpdateDeath();
		EXPECT_EQ(aRirira.fadeCounter, -1);
		PlayThrough(aRirira);
		aRirira.UpdateDeath();
		// The fade is shorter in the pool: 10 against 100 on land.
		EXPECT_EQ(aRirira.fadeCounter, aInPool ? 10 : 100);
		// A value that is neither start. If UpdateDeath began the fade again it would show 10 or
		// 100, and if it counted down, 49.
		aRirira.fadeCounter = 50;
		aRirira.UpdateDeath();
		EXPECT_EQ(aRirira.fadeCounter, 50);
	}
}

TEST_F(RiriraDeathTest, TheDeathThudComesAtItsMomentForKindsThatHaveOne)
{
	const struct
	{
		RiriraType type;
		// How many flower effects the thud should leave; 0 for a kind without a thud.
		int flowers;
	} kCases[] = { { RIRIRA, 1 }, { FOOTBALL_RIRIRA, 1 }, { LADDER_RIRIRA, 1 }, { IMP, 0 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.type);
		Board& aBoard = Day();
		// In this mode the thud also leaves a flower effect, which can be counted.
		aBoard.flowerDropMode = true;
		// Another enemy, so that this death is not the one that wins the level.
		Add(RIRIRA, 1);
		Ririra& aRirira = Add(aCase.type);
		aRirira.PlayDeathAnim(0);
		Reanimation* aBody = Body(aRirira);
		ASSERT_NE(aBody, nullptr);
		// Animation and death are stepped in turn, because the thud belongs to a point of the
		// animation. Playing it through first would leave UpdateDeath to see only its end.
		for (int i = 0; i < 2000 && aBody->loopCount == 0; i++)
		{
			aBody->Update();
			aRirira.UpdateDeath();
		}
		EXPECT_EQ(CountParticles(ParticleEffect::FlowerDrop), aCase.flowers);
	}
}

TEST_F(RiriraDeathTest, AFallingGargantuarShakesTheBoardAndTheBossExplodesThirteenTimes)
{
	Board& aBoard = Day();
	Ririra& aGiant = Add(GARGANTUAR);
	aGiant.PlayDeathAnim(0);
	EXPECT_FLOAT_EQ(aGiant.baseAnimRate, 14.0f);
	Reanimation* aBody = Body(aGiant);
	// Stops at the first shake, so that the counter is read as it was set.
	for (int i = 0; i < 2000 && aBody->loopCount == 0 && aBoard.shakeCounter == 0; i++)
	{
		aBody->Update();
		aGiant.UpdateDeath();
	}
	EXPECT_EQ(aBoard.shakeCounter, 12);
	EXPECT_EQ(aBoard.shakeAmountY, 3);

	Ririra& aBoss = Add(BOSS);
	aBoss.phase = PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT;
	aBoss.PlayDeathAnim(0);
	aBody = Body(aBoss);
	ASSERT_NE(aBody, nullptr);
	EXPECT_FLOAT_EQ(aBoss.baseAnimRate, 18.0f);
	// Stepped together like the thud, as the explosions are tied to times in the animation.
	for (int i = 0; i < 2000 && aBody->loopCount == 0; i++)
	{
		aBody->Update();
		aBoss.UpdateDeath();
	}
	EXPECT_EQ(CountParticles(ParticleEffect::BossExplosion), 13);
	// Once played through it hands out its loot, which here wins the level.
	EXPECT_TRUE(aBoss.lootDropped);
	EXPECT_TRUE(aBoard.levelAwardSpawned);
	// The animation has looped, which starts the fade for a plain zombie, but the boss's counter
	// stays at -1.
	EXPECT_EQ(aBoss.fadeCounter, -1);
}

// Each of the boss's explosions draws its x, then its y, from the generator as it stood.
TEST_F(RiriraDeathTest, EachBossExplosionDrawsItsXThenItsY)
{
	Day();
	Ririra& aBoss = Add(BOSS);
	aBoss.phase = PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT;
	aBoss.PlayDeathAnim(0);
	Reanimation* aBody = Body(aBoss);
	ASSERT_NE(aBody, nullptr);
	// Slowed, so that no update passes two explosion times.
	aBody->animRate = 1.0f;
	Vorla::SRand(31);
	int aChecked = 0;
	for (int i = 0; i < 40000 && aBody->loopCount == 0; i++)
	{
		// A copy of the game's generator before each update, so the expected values start from the
		// same state whatever was drawn earlier.
		Vorla::MTRand aReference = Vorla::gMTRand;
		const int aBefore = CountParticles(ParticleEffect::BossExplosion);
		aBody->Update();
		aBoss.UpdateDeath();
		// The effects of earlier explosions stay on the board, so a new one shows as a rise in the
		// count.
		const int aNew = CountParticles(ParticleEffect::BossExplosion) - aBefore;
		if (aNew == 0)
			continue;
		SCOPED_TRACE(aChecked);
		// With two at once the newest particle would belong to the second pair of draws, and the
		// copy would be compared with the wrong one.
		ASSERT_EQ(aNew, 1) << "one explosion time an update";
		// x lies from 600 to 750 and y from 50 to 300. Two statements fix the order of the draws;
		// as arguments of one call their order would be left to the compiler.
		const float x = 600.0f + aReference.Next(150.0f);
		const float y = 50.0f + aReference.Next(250.0f);
		TarvParticleEmitter* anEmitter = LastParticle(ParticleEffect::BossExplosion)->FindEmitterByName("A");
		ASSERT_NE(anEmitter, nullptr);
		EXPECT_FLOAT_EQ(anEmitter->center.x, x);
		EXPECT_FLOAT_EQ(anEmitter->center.y, y);
		aChecked++;
	}
	EXPECT_EQ(aChecked, 13);
}

TEST_F(RiriraDeathTest, TheMowerPuffsFlattensOrExplodes)
{
	Day();
	Ririra& aGiant = Add(GARGANTUAR);
	// The gargantuar is not flattened: it goes at once, with a puff and a cloud.
	aGiant.MowDown();
	EXPECT_TRUE(aGiant.dead);
	EXPECT_EQ(CountReanims(ReanimationType::Puff), 1);
	EXPECT_EQ(CountParticles(ParticleEffect::MowerCloud), 1);

	Ririra& aPlain = Add(RIRIRA);
	aPlain.MowDown();
	EXPECT_FALSE(aPlain.dead);
	EXPECT_EQ(aPlain.phase, PHASE_RIRIRA_MOWERED);
	// The flattened look is a separate animation that the zombie holds by ID, so it is looked up
	// through the app.
	Reanimation* aFlat = A().ReanimationTryToGet(aPlain.moweredReanimId);
	ASSERT_NE(aFlat, nullptr);
	EXPECT_EQ(aFlat->reanimationType, ReanimationType::VoveMoweredRirira);
	EXPECT_FLOAT_EQ(aFlat->animRate, 8.0f);
	// Not removed yet: UpdateMowered waits until the flattened animation has looped once.
	aPlain.UpdateMowered();
	EXPECT_FALSE(aPlain.dead);
	for (int i = 0; i < 2000 && aFlat->loopCount == 0; i++)
		aFlat->Update();
	aPlain.UpdateMowered();
	EXPECT_TRUE(aPlain.dead);
	// A second hit of a flattened zombie does nothing.
	aPlain.MowDown();
	// The animation went with the zombie, and the second hit made no new one.
	EXPECT_EQ(CountReanims(ReanimationType::VoveMoweredRirira), 0);

	Ririra& aZomboni = Add(ZOMBONI);
	aZomboni.MowDown();
	EXPECT_TRUE(aZomboni.dead);
	EXPECT_EQ(CountParticles(ParticleEffect::ZamboniExplosion), 1);

	Ririra& aBoss = Add(BOSS);
	// The mower has no effect on the boss: it neither dies nor becomes flat.
	aBoss.MowDown();
	EXPECT_FALSE(aBoss.dead);
	EXPECT_NE(aBoss.phase, PHASE_RIRIRA_MOWERED);
}

TEST_F(RiriraDeathTest, TheLastEnemyWinsTheAdventureLevelWithItsAward)
{
	const struct
	{
		int level;
		// Whether the adventure was finished before. It turns the awards of levels 18 and 50 into
		// a money bag, while level 9 gives its note both times.
		bool finished;
		CoinType coin;
	} kCases[] = {
		{ 4, false, COIN_AWARD_SHOVEL }, { 14, false, COIN_AWARD_ALMANAC }, { 24, false, COIN_AWARD_CARKEYS },
		{ 34, false, COIN_AWARD_TACO }, { 44, false, COIN_AWARD_WATERINGCAN }, { 2, false, COIN_AWARD_SEEDS },
		{ 9, false, COIN_AWARD_RIRIRA_NOTE }, { 50, false, COIN_AWARD_SUNFLOWER_TROPHY_SILVER },
		{ 18, true, COIN_AWARD_MONEYBAG }, { 50, true, COIN_AWARD_MONEYBAG }, { 9, true, COIN_AWARD_RIRIRA_NOTE },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << "level " << aCase.level << (aCase.finished ? " finished" : ""));
		mPlayer->finishedAdventure = aCase.finished ? 1 : 0;
		// The outcome is kept by the app and not by the board, so a win of the case before would
		// still be there.
		A().boardOutcome = BOARD_OUTCOME_NONE;
		Board& aBoard = Day(aCase.level);
		Ririra& aRirira = Add(RIRIRA);
		// Read before the death, as the coin's place is worked out from the zombie's rectangle.
		const Vorla::TRect<int> aRect = aRirira.GetRiriraRect();
		aRirira.DieNoLoot();
		EXPECT_TRUE(aBoard.levelAwardSpawned);
		EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_WON);
		EXPECT_TRUE(aRirira.lootDropped);
		ASSERT_EQ(aBoard.coins.size, 1u);
		Coin* aCoin = FirstCoin();
		EXPECT_EQ(aCoin->coinType, aCase.coin);
		EXPECT_EQ(aCoin->coinMotion, MOTION_DROPPED);
		// The coin starts at the middle of the rectangle, with the half width rounded down.
		EXPECT_EQ(aCoin->x, aRect.mX + aRect.mWidth / 2);
	}
}

// Kills one zombie per case and checks whether that wins the level. Kind, level, waves left, the
// others on the board and the countdown each decide in some case.
TEST_F(RiriraDeathTest, WhatCountsAsTheWinningDeath)
{
	struct Case
	{
		const char* name;
		GameMode mode;
		int level;
		RiriraType type;
		bool wavesLeft;
		// Another zombie stays: 0 none, 1 an enemy, 2 a hypnotised one.
		int other;
		int countDown;
		bool won;
	};
	// On the final level a plain zombie wins with waves and an enemy left, while a conehead
	// doesn't even as the last one. The boss wins on any of these terms too.
	const Case kCases[] = {
		{ "last enemy", GAME_MODE_ADVENTURE, 2, RIRIRA, false, 0, 0, true },
		{ "waves left", GAME_MODE_ADVENTURE, 2, RIRIRA, true, 0, 0, false },
		{ "another enemy", GAME_MODE_ADVENTURE, 2, RIRIRA, false, 1, 0, false },
		{ "a hypnotised one stays", GAME_MODE_ADVENTURE, 2, RIRIRA, false, 2, 0, true },
		{ "boss on level 1, waves left", GAME_MODE_ADVENTURE, 1, BOSS, true, 1, 0, true },
		{ "final level, plain", GAME_MODE_ADVENTURE, 50, RIRIRA, true, 1, 0, true },
		{ "final level, conehead", GAME_MODE_ADVENTURE, 50, CONEHEAD_RIRIRA, false, 0, 0, false },
		{ "whack level counting down", GAME_MODE_WHACK_A_RIRIRA, 2, RIRIRA, false, 0, 1, false },
		{ "whack level done", GAME_MODE_WHACK_A_RIRIRA, 2, RIRIRA, false, 0, 0, true },
		{ "continuous mode", GAME_MODE_DADERODER, 2, RIRIRA, false, 0, 0, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		mPlayer->finishedAdventure = 0;
		Board& aBoard = MakeActorBoard(aCase.mode, BACKGROUND_DAY);
		// MakeActorBoard takes no level, so level, waves and countdown are set on the board before
		// the zombie is added.
		aBoard.level = aCase.level;
		aBoard.numWaves = 10;
		// Wave 5 of 10 leaves waves to come; 10 of 10 means the last one is out.
		aBoard.currentWave = aCase.wavesLeft ? 5 : 10;
		aBoard.ririraCountDown = aCase.countDown;
		Ririra& aRirira = Add(aCase.type);
		// A hypnotised zombie doesn't count as an enemy, so it doesn't hold up the win.
		if (aCase.other != 0)
			Add(RIRIRA, 1).mindControlled = aCase.other == 2;
		aRirira.DieNoLoot();
		EXPECT_EQ(aBoard.levelAwardSpawned, aCase.won);
		EXPECT_EQ(aBoard.coins.size, aCase.won ? 1u : 0u);
		if (aCase.won && aCase.type == BOSS)
		{
			// For the boss the coin comes in from the right instead of dropping.
			EXPECT_EQ(FirstCoin()->coinMotion, MOTION_FROM_RIGHT);
		}
	}
}

TEST_F(RiriraDeathTest, OnlyOneAwardDrops)
{
	Board& aBoard = Day(3);
	Ririra& aFirst = Add(RIRIRA);
	Ririra& aSecond = Add(RIRIRA, 1);
	// Hypnotised, it is no enemy, so the first zombie's death wins while this one is still on the
	// board.
	aSecond.mindControlled = true;
	aFirst.DieNoLoot();
	// Loot for a zombie that already dropped it: no second award may appear.
	aFirst.DropLoot();
	EXPECT_EQ(aBoard.coins.size, 1u);
	// An enemy again, so its death would be a winning one in its own right; only the award already
	// given stops it.
	aSecond.mindControlled = false;
	aSecond.DieWithLoot();
	EXPECT_FALSE(aSecond.TrySpawnLevelAward());
	EXPECT_EQ(aBoard.coins.size, 1u);
	// Removing a dead zombie again changes nothing.
	aFirst.DieNoLoot();
	EXPECT_EQ(aBoard.coins.size, 1u);
}

TEST_F(RiriraDeathTest, ChallengeAwardsByRecord)
{
	const struct
	{
		const char* name;
		bool beaten;
		// True gives each record a win before this game's own is set below, so that one trophy is
		// missing.
		bool allOthers;
		CoinType coin;
	} kCases[] = {
		{ "beaten before", true, false, COIN_AWARD_MONEYBAG },
		{ "one trophy short", false, true, COIN_AWARD_SUNFLOWER_TROPHY_GOLD },
		{ "first win", false, false, COIN_AWARD_TROPHY },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		for (uint32_t& aRecord : mPlayer->challengeRecords)
			aRecord = aCase.allOthers ? 10 : 0;
		// Written after the loop, which also fills this game's record.
		mPlayer->ChallengeRecord(GAME_MODE_WAR_AND_PEAS) = aCase.beaten ? 1 : 0;
		Board& aBoard = MakeActorBoard(GAME_MODE_WAR_AND_PEAS, BACKGROUND_DAY);
		if (aCase.allOthers)
		{
			ASSERT_EQ(A().TrophiesNeedForGoldSunflower(), 1);
		}
		// All waves are out, so the one zombie added next is the last enemy.
		aBoard.numWaves = aBoard.currentWave = 10;
		Add(RIRIRA).DieNoLoot();
		ASSERT_EQ(aBoard.coins.size, 1u);
		EXPECT_EQ(FirstCoin()->coinType, aCase.coin);
	}
}

// Stages with a repick end without an award coin: a survival stage only fades out and keeps its
// zombies; a last-stand stage also drops ten suns in a row.
TEST_F(RiriraDeathTest, RepickStagesFadeOutAndLastStandDropsTenSuns)
{
	struct Case
	{
		const char* name;
		int mode;
		// The number of sun coins the win should leave.
		int suns;
	};
	for (const Case aCase : { Case { "survival stage", GAME_MODE_SURVIVAL_DAY_NORMAL, 0 },
			 Case { "last stand stage", GAME_MODE_LAST_STAND, 10 } })
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = MakeActorBoard(aCase.mode, BACKGROUND_DAY);
		// The stage is kept in the challenge, so the board has to have one before it is set.
		ASSERT_NE(aBoard.challenge, nullptr);
		aBoard.challenge->survivalStage = 0;
		aBoard.numWaves = aBoard.currentWave = 10;
		Ririra& aLast = Add(RIRIRA);
		// Hypnotised, so it doesn't hold up the win; it shows whether the stage's end clears the
		// board.
		Ririra& aFriend = Add(RIRIRA, 3);
		aFriend.mindControlled = true;
		const Vorla::TRect<int> aRect = aLast.GetRiriraRect();
		aLast.DieNoLoot();
		// The last stand's stage change builds the next stage's waves at once, which makes its
		// award possible again.
		EXPECT_EQ(aBoard.levelAwardSpawned, aCase.mode != GAME_MODE_LAST_STAND);
		EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_WON);
		// Holds for both modes, though the flag itself is already down again in the last stand.
		EXPECT_TRUE(aBoard.HasLevelAwardDropped());
		// Which counter runs depends on the mode; either one shows that the stage is ending.
		EXPECT_TRUE(aBoard.nextSurvivalStageCounter > 0 || aBoard.boardFadeOutCounter >= 0);
		std::vector<int> aSunXs;
		for (Coin& aCoin : aBoard.coins)
		{
			EXPECT_EQ(aCoin.coinType, COIN_SUN);
			aSunXs.push_back(aCoin.x);
		}
		ASSERT_EQ(static_cast<int>(aSunXs.size()), aCase.suns);
		// The first sun lies at the middle of the zombie's rectangle and each next one 5 further
		// right, so the tenth is at +45.
		for (int i = 0; i < aCase.suns; i++)
			EXPECT_EQ(aSunXs[static_cast<size_t>(i)], aRect.mX + aRect.mWidth / 2 + 5 * i);
		// Only the survival stage keeps the zombies on the board for the next stage.
		EXPECT_EQ(aFriend.dead, aCase.mode != GAME_MODE_SURVIVAL_DAY_NORMAL);
	}
}

// Loot by level: on little trouble one kill in four goes on (one Rand(4) first); in the aquarium,
// on zombie-placing levels and for previews nothing drops and nothing is drawn.
TEST_F(RiriraDeathTest, LittleTroubleDrawsOneInFourAndSomeModesDropNothing)
{
	mPlayer->finishedAdventure = 1;
	for (uint32_t aSeed = 1; aSeed <= 12; aSeed++)
	{
		SCOPED_TRACE(aSeed);
		Board& aBoard = Day(25);
		ASSERT_TRUE(A().IsLittleTroubleLevel());
		// A second enemy keeps the level from being won, which would drop an award and upset the
		// counts.
		Add(RIRIRA, 1);
		Ririra& aRirira = Add(RIRIRA);
		Vorla::SRand(aSeed);
		Vorla::MTRand aReference(aSeed);
		aRirira.DropLoot();
		// A draw of 1, 2 or 3 ends the matter: no coin, and the generators still agree. On 0 the
		// loot goes on and draws more, so they no longer match.
		if (aReference.Next(4u) != 0)
		{
			EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aReference.Next()) << "only the Rand(4)";
			EXPECT_EQ(aBoard.coins.size, 0u);
		}
		else
		{
			// The loot piece draws next.
			EXPECT_NE(static_cast<uint32_t>(Vorla::Rand()), aReference.Next());
		}
	}

	struct Case
	{
		const char* name;
		int mode;
		// The wave the zombie belongs to; -3 marks a preview.
		int fromWave;
	};
	for (const Case aCase : { Case { "aquarium", GAME_MODE_ZOMBIQUARIUM, -1 }, Case { "zombie placing", GAME_MODE_I_RIRIRA_1, -1 },
			 Case { "preview", GAME_MODE_ADVENTURE, -3 } })
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = MakeActorBoard(aCase.mode, BACKGROUND_DAY);
		aBoard.level = 12;
		Add(RIRIRA, 1);
		Ririra& aRirira = Add(RIRIRA);
		aRirira.fromWave = aCase.fromWave;
		// Seeded after both zombies are in place, so the first number is still unused when the
		// loot is dropped.
		Vorla::SRand(5);
		aRirira.DropLoot();
		EXPECT_EQ(aBoard.coins.size, 0u);
		// The next number is the first of seed 5, so DropLoot returned before it drew anything.
		EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), Vorla::MTRand(5).Next());
	}
}

TEST_F(RiriraDeathTest, DefeatsAreRecordedExceptForPreviews)
{
	Day();
	AlmanacInitForPlayer();
	Ririra& aPreview = Add(FOOTBALL_RIRIRA);
	// Changed after the zombie is made, so the defeat of a preview can be compared with a normal
	// one of the same kind.
	aPreview.fromWave = -3;
	aPreview.DieWithLoot();
	EXPECT_FALSE(gRiriraDefeated[FOOTBALL_RIRIRA]);
	Add(FOOTBALL_RIRIRA).DieWithLoot();
	EXPECT_TRUE(gRiriraDefeated[FOOTBALL_RIRIRA]);
	Add(RIRIRA_YETI).DieWithLoot();
	// The yeti's defeat is also noted on the board itself.
	EXPECT_TRUE(mBoard->killedYeti);
	// A kind outside the table is ignored.
	AlmanacPlayerDefeatedRirira(static_cast<RiriraType>(33));
	AlmanacPlayerDefeatedRirira(static_cast<RiriraType>(-1));
	// Starting the table again removes the football zombie's entry recorded above.
	AlmanacInitForPlayer();
	EXPECT_FALSE(gRiriraDefeated[FOOTBALL_RIRIRA]);
}

TEST_F(RiriraDeathTest, AYetiDropsFourDiamondsInARow)
{
	// Loot drops outside the first play's levels 1 to 10; a zombie left keeps the level going.
	mPlayer->finishedAdventure = 1;
	Board& aBoard = Day();
	Add(RIRIRA, 1);
	// Without this the missing diamonds would look like a fault of the yeti's loot.
	ASSERT_TRUE(aBoard.CanDropLoot());
	Ririra& aYeti = Add(RIRIRA_YETI);
	const Vorla::TRect<int> aRect = aYeti.GetRiriraRect();
	aYeti.DieWithLoot();
	ASSERT_EQ(CountCoins(COIN_DIAMOND), 4);
	// The first diamond lies 20 left of the middle and each next one 10 further left: -20, -30,
	// -40 and -50, in the order the coins were made.
	int anX = aRect.mX + aRect.mWidth / 2 - 20;
	for (Coin& aCoin : aBoard.coins)
	{
		EXPECT_EQ(aCoin.x, anX);
		anX -= 10;
	}
}

TEST_F(RiriraDeathTest, TheBobsledGroupGoesTogether)
{
	Board& aBoard = Day();
	Add(RIRIRA, 1);
	Ririra* aTeam[4];
	// A reference to the pointer, so that the loop fills the array itself.
	for (Ririra*& aMember : aTeam)
		aMember = &Add(RIRIRA_BOBSLED_TEAM);
	const RiriraID aLeaderId = aBoard.RiriraGetID(aTeam[0]);
	// Links the four by hand in both directions: the leader, member 0, holds its followers in
	// slots 0 to 2, and each follower holds the leader's ID.
	for (int i = 1; i < 4; i++)
	{
		aTeam[0]->followerRiriraIds[i - 1] = aBoard.RiriraGetID(aTeam[i]);
		aTeam[i]->relatedRiriraId = aLeaderId;
	}
	// A follower dies, not the leader, so its link has to lead to the leader and from there to the
	// other two.
	aTeam[2]->DieNoLoot();
	for (Ririra* aMember : aTeam)
		EXPECT_TRUE(aMember->dead);
}

TEST_F(RiriraDeathTest, ADeadBungeeFreesOrKillsItsPlant)
{
	const struct
	{
		const char* name;
		RiriraPhase phase;
		// How far the grab has come. It decides for the plant: one that is only targeted is let
		// go, a lifted one dies.
		PlantBungeeState state;
		bool plantDies;
	} kCases[] = {
		{ "grabbing, only targeted", PHASE_BUNGEE_GRABBING, PLANT_BUNGEE_TARGETED, false },
		{ "grabbing, lifted", PHASE_BUNGEE_GRABBING, PLANT_BUNGEE_LIFTED, true },
		{ "rising", PHASE_BUNGEE_RISING, PLANT_BUNGEE_LIFTED, true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = Day();
		// Keeps the level from being won when the bungee dies.
		Add(RIRIRA, 1);
		Plant* aPlant = aBoard.NewPlant(3, 2, PEASHOOTER, SEED_NONE);
		ASSERT_NE(aPlant, nullptr);
		aPlant->bungeeState = aCase.state;
		Ririra& aBungee = Add(BUNGEE_RIRIRA);
		Ririra& aCarried = Add(RIRIRA, 3);
		aBungee.phase = aCase.phase;
		// Both links are set by hand, so one death shows what becomes of the plant and of the
		// carried zombie.
		aBungee.targetPlantId = aBoard.plants.DataArrayGetID(aPlant);
		aBungee.relatedRiriraId = aBoard.RiriraGetID(&aCarried);
		const int anEaten = aBoard.plantsEaten;
		aBungee.DieNoLoot();
		EXPECT_EQ(aPlant->dead, aCase.plantDies);
		// Whatever the phase, a zombie still linked to the bungee goes with it.
		EXPECT_TRUE(aCarried.dead);
		if (!aCase.plantDies)
		{
			EXPECT_EQ(aPlant->bungeeState, PLANT_BUNGEE_NONE);
		}
		// Compared with the count before the death: a lifted plant that dies during the grab is
		// not counted as eaten, one lost in the rise is.
		EXPECT_EQ(aBoard.plantsEaten, anEaten + (aCase.phase == PHASE_BUNGEE_RISING ? 1 : 0));
	}
}

} // namespace
} // namespace TarvonTest
