// The boss fight of the first adventure level as the program plays it: the game started on the
// stand-in data set, a profile at level 1 that never finished the adventure, difficulty Easy, the
// first wave's plain zombie arriving as the boss, and a test player who keeps a peashooter in each
// of columns 0 to 4 of the middle row (planted at once into any cell left empty). Real peas do the
// damage; game updates run straight through the application's update step, without drawing.
#include "game/VoveApp.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/game/BoardStateHash.h"
#include "tests/game/LevelGLTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <functional>
#include <set>
#include <vector>

namespace TarvonTest
{
namespace
{

constexpr int kEasy = 0;
constexpr int kFightRow = 2;
constexpr int kFightUpdates = 40000;

bool HeadDown(const Ririra& theBoss)
{
	return theBoss.phase >= PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT && theBoss.phase <= PHASE_BOSS_HEAD_SPIT;
}

// The kind the boss drops at (Easy's halved) age theAge, as the board adds it: never mirrored.
bool IsTierOf(RiriraType theType, int theAge)
{
	if (theAge < 3500)
		return theType == RIRIRA;
	if (theAge < 8000)
		return theType == CONEHEAD_RIRIRA;
	if (theAge < 12500)
		return theType == BUCKETHEAD_RIRIRA;
	return std::find(std::begin(gBossRiriraList), std::end(gBossRiriraList), theType) != std::end(gBossRiriraList);
}

// What a fight showed, update by update.
struct FightLog
{
	std::vector<uint64_t> hashes;
	int bossArrived = -1;
	int lowestHealth = 1 << 30;
	int hitsOutsideHeadDown = 0;
	std::vector<int> stages;
	std::vector<RiriraPhase> attacksOnStageChange;
	std::set<RiriraID> dropped;
	int droppedAwayFrom600 = 0;
	int droppedOfAnotherTier = 0;
	bool ballSpat = false;
	bool lost = false;
	bool won = false;
	// The most live objects each effect pool held at once.
	uint32_t peakSystems = 0;
	uint32_t peakEmitters = 0;
	uint32_t peakReanimations = 0;
	uint32_t peakAttachments = 0;
};

// A fight leaves live only what still plays: a few dozen effects. Effects that ended and stay in
// their pools pile up into the hundreds over a fight (and fill the emitter pool).
void ExpectEndedEffectsFreed(const FightLog& theLog)
{
	EXPECT_LT(theLog.peakSystems, 200u);
	EXPECT_LT(theLog.peakEmitters, 300u);
	EXPECT_LT(theLog.peakReanimations, 100u);
	EXPECT_LT(theLog.peakAttachments, 50u);
}

class BossFightGLTest : public LevelGLTest
{
protected:
	~BossFightGLTest() override
	{
		mApp.reset();
		TarvParticleFreeDefinitions();
	}

	// The game on level 1 in play on Easy, the lesson off (the player plants directly).
	Board& StartLevelOne(uint32_t theSeed)
	{
		StartApp();
		// What the loading thread would read.
		TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
		// And what the main thread notes once it sees the loading done: from then on each update
		// frees the effects that ended.
		mApp->mLoadingCompletionNoticed = true;
		mApp->mDifficulty = kEasy;
		PlayerInfo* aPlayer = mApp->profileMgr->GetProfile("Ann");
		if (aPlayer == nullptr)
			aPlayer = mApp->profileMgr->AddProfile("Ann");
		EXPECT_NE(aPlayer, nullptr);
		aPlayer->level = 1;
		aPlayer->finishedAdventure = 0;
		mApp->playerInfo = aPlayer;
		Vorla::SRand(theSeed);
		mApp->PreNewGame(GAME_MODE_ADVENTURE, false);
		EndIntro();
		// The first update of a first play starts the lesson.
		mApp->UpdateFrames();
		mApp->board->tutorialState = TUTORIAL_OFF;
		return *mApp->board;
	}

	void Replant(Board& theBoard, int theColumns = 5)
	{
		for (int aCol = 0; aCol < theColumns; aCol++)
		{
			if (theBoard.GetTopPlantAt(aCol, kFightRow, PICK_ANY) == nullptr)
			{
				EXPECT_NE(theBoard.AddPlant(aCol, kFightRow, PEASHOOTER, SEED_NONE), nullptr);
			}
		}
	}

	// Game updates with the player replanting before each, until theDone or theLimit updates;
	// theWatch sees the board after every update.
	int Play(Board& theBoard, int theLimit, const std::function<bool()>& theDone,
		const std::function<void(int)>& theWatch = nullptr, int theColumns = 5)
	{
		int anUpdate = 0;
		for (; anUpdate < theLimit && !theDone(); anUpdate++)
		{
			Replant(theBoard, theColumns);
			mApp->UpdateFrames();
			if (theWatch)
				theWatch(anUpdate);
		}
		return anUpdate;
	}

	FightLog Fight(uint32_t theSeed, int theColumns = 5)
	{
		FightLog aLog;
		Board& aBoard = StartLevelOne(theSeed);
		int aHealth = -1;
		int aStage = 0;
		auto aWatch = [&](int theUpdate) {
			aLog.hashes.push_back(BoardStateHash(aBoard));
			aLog.lost = aLog.lost || mApp->gameScene == APP_SCENE_RIRIRAS_WON;
			const EffectSystem& anEffects = *gEffectSystem;
			aLog.peakSystems = std::max(aLog.peakSystems, anEffects.particleHolder->particleSystems.size);
			aLog.peakEmitters = std::max(aLog.peakEmitters, anEffects.particleHolder->emitters.size);
			aLog.peakReanimations = std::max(aLog.peakReanimations, anEffects.reanimationHolder->reanimations.size);
			aLog.peakAttachments = std::max(aLog.peakAttachments, anEffects.attachmentHolder->attachments.size);
			for (Ririra& aRirira : aBoard.zombies)
			{
				const RiriraID anId = aBoard.RiriraGetID(&aRirira);
				if (aRirira.dead || aRirira.fromWave != -1 || aLog.dropped.count(anId) != 0)
					continue;
				aLog.dropped.insert(anId);
				aLog.droppedAwayFrom600 += aRirira.posX > 600.0f || aRirira.posX < 598.0f ? 1 : 0;
				if (Ririra* aDropper = aBoard.GetBossRirira())
					aLog.droppedOfAnotherTier += IsTierOf(aRirira.ririraType, aDropper->age / 2) ? 0 : 1;
			}
			Ririra* aBoss = aBoard.GetBossRirira();
			if (aBoss == nullptr)
				return;
			if (aLog.bossArrived < 0)
			{
				aLog.bossArrived = theUpdate;
				aHealth = aBoss->bodyHealth;
			}
			if (aBoss->bodyHealth != aHealth && !HeadDown(*aBoss))
				aLog.hitsOutsideHeadDown++;
			aHealth = aBoss->bodyHealth;
			aLog.lowestHealth = std::min(aLog.lowestHealth, aHealth);
			if (aBoss->bossMode != aStage)
			{
				aStage = aBoss->bossMode;
				aLog.stages.push_back(aStage);
				aLog.attacksOnStageChange.push_back(aBoss->phase);
			}
			aLog.ballSpat = aLog.ballSpat || mApp->ReanimationTryToGet(aBoss->bossFireballReanimId) != nullptr;
		};
		Play(aBoard, kFightUpdates, [&] { return aLog.lost || aBoard.levelAwardSpawned; }, aWatch, theColumns);
		aLog.won = aBoard.levelAwardSpawned && mApp->boardOutcome == BOARD_OUTCOME_WON;
		mApp->KillBoard();
		mApp->Shutdown();
		mApp->playerInfo = nullptr;
		mApp.reset();
		TarvParticleFreeDefinitions();
		return aLog;
	}
};

TEST_F(BossFightGLTest, FivePeashootersFightTheBossByItsRulesAndASecondRunIsTheSame)
{
	const FightLog aFirst = Fight(1);
	EXPECT_FALSE(aFirst.lost);
	// The first wave's plain zombie, after Easy's four-fold first delay.
	EXPECT_GT(aFirst.bossArrived, 7000);
	EXPECT_EQ(aFirst.hitsOutsideHeadDown, 0);
	EXPECT_GE(aFirst.lowestHealth, 1);
	EXPECT_LT(aFirst.lowestHealth, 800);
	// Each change of stage comes with its forced attack: the bungees for stage 1, the van for 2.
	ASSERT_FALSE(aFirst.stages.empty());
	for (size_t i = 0; i < aFirst.stages.size(); i++)
		EXPECT_EQ(aFirst.attacksOnStageChange[i], aFirst.stages[i] == 1 ? PHASE_BOSS_BUNGEES_ENTER : PHASE_BOSS_DROP_RV);
	EXPECT_GE(aFirst.dropped.size(), 5u);
	EXPECT_EQ(aFirst.droppedAwayFrom600, 0);
	EXPECT_EQ(aFirst.droppedOfAnotherTier, 0);
	EXPECT_TRUE(aFirst.ballSpat);
	ExpectEndedEffectsFreed(aFirst);

	const FightLog aSecond = Fight(1);
	ASSERT_EQ(aSecond.hashes.size(), aFirst.hashes.size());
	for (size_t i = 0; i < aFirst.hashes.size(); i++)
		ASSERT_EQ(aSecond.hashes[i], aFirst.hashes[i]) << "the runs part at update " << i;
}

TEST_F(BossFightGLTest, PeasBringingTheLoweredHeadToOneEndTheBossAndItsDeathWinsTheLevel)
{
	Board& aBoard = StartLevelOne(1);
	ASSERT_LT(Play(aBoard, 12000, [&] { return aBoard.GetBossRirira() != nullptr; }), 12000);
	Ririra* aBoss = aBoard.GetBossRirira();
	const RiriraID aBossId = aBoard.RiriraGetID(aBoss);
	// Late in a fight: a few peas from the end, the head about to come down.
	aBoss->bodyHealth = 61;
	aBoss->bossMode = 2;
	aBoss->bossHeadCounter = 0;
	aBoss->summonCounter = 100000;
	ASSERT_LT(Play(aBoard, 3000, [&] { return aBoss->bodyHealth == 1; }), 3000);
	EXPECT_TRUE(HeadDown(*aBoss)) << aBoss->phase;
	// Its next step starts the end: the head leaves and the fade begins.
	Play(aBoard, 1, [] { return false; });
	EXPECT_EQ(aBoss->phase, PHASE_BOSS_HEAD_LEAVE);
	EXPECT_EQ(aBoss->fadeCounter, 999);
	const Vorla::TRect<int> aRect = aBoss->GetRiriraRect();

	ASSERT_LT(Play(aBoard, 5000, [&] { return aBoard.levelAwardSpawned; }), 5000);
	EXPECT_EQ(mApp->boardOutcome, BOARD_OUTCOME_WON);
	EXPECT_EQ(aBoard.RiriraTryToGet(aBossId), aBoss);
	int anAwards = 0;
	for (Coin& aCoin : aBoard.coins)
	{
		if (aCoin.coinType < COIN_AWARD_SEEDS)
			continue;
		anAwards++;
		EXPECT_EQ(aCoin.coinType, COIN_AWARD_SEEDS);
		EXPECT_EQ(aCoin.coinMotion, MOTION_FROM_RIGHT);
		EXPECT_EQ(aCoin.x, aRect.mX + aRect.mWidth / 2);
		EXPECT_EQ(aCoin.y, aRect.mY + aRect.mHeight / 2);
	}
	EXPECT_EQ(anAwards, 1);
	for (Ririra& aRirira : aBoard.zombies)
		EXPECT_TRUE(aRirira.dead || &aRirira == aBoss) << aRirira.ririraType;
	mApp->KillBoard();
	mApp->Shutdown();
}

// Nine peashooters fill level 1's one row: the first lowered head takes the whole 800, the boss
// dies by its own rule and its death wins the level; what ended on the way was freed.
TEST_F(BossFightGLTest, AFullRowOfPeashootersBringsTheBossToItsDeath)
{
	const FightLog aLog = Fight(1, 9);
	EXPECT_FALSE(aLog.lost);
	EXPECT_TRUE(aLog.won);
	EXPECT_EQ(aLog.lowestHealth, 1);
	EXPECT_EQ(aLog.hitsOutsideHeadDown, 0);
	ExpectEndedEffectsFreed(aLog);
}

// Level 1 has one row, so every zombie the boss drops lands at x 600 in the row of the
// peashooters, between them and the boss; a pea strikes the nearest zombie it meets, so while
// one stands there the lowered head takes nothing. Without it, the next lowered head is hit.
TEST_F(BossFightGLTest, ADroppedRiriraInTheRowShieldsTheLoweredHead)
{
	Board& aBoard = StartLevelOne(1);
	ASSERT_LT(Play(aBoard, 12000, [&] { return aBoard.GetBossRirira() != nullptr; }), 12000);
	Ririra* aBoss = aBoard.GetBossRirira();
	aBoss->summonCounter = 100000;
	auto aHeadDownFight = [&](Ririra* theShield) {
		aBoss->bossHeadCounter = 0;
		EXPECT_LT(Play(aBoard, 3000, [&] { return HeadDown(*aBoss); }), 3000);
		const int aHealth = aBoss->bodyHealth;
		const int aShieldHealth = theShield != nullptr ? theShield->bodyHealth : 0;
		EXPECT_LT(Play(aBoard, 3000, [&] { return !HeadDown(*aBoss); }), 3000);
		if (theShield != nullptr)
		{
			EXPECT_LT(theShield->bodyHealth, aShieldHealth);
		}
		return aHealth - aBoss->bodyHealth;
	};
	Ririra* aShield = aBoard.AddRiriraInRow(RIRIRA, kFightRow, -1);
	ASSERT_NE(aShield, nullptr);
	aShield->posX = 600.0f;
	aShield->bodyHealth = 100000;
	aShield->bodyMaxHealth = 100000;
	EXPECT_EQ(aHeadDownFight(aShield), 0);
	aShield->DieNoLoot();
	EXPECT_GT(aHeadDownFight(nullptr), 0);
	mApp->KillBoard();
	mApp->Shutdown();
}

} // namespace
} // namespace TarvonTest
