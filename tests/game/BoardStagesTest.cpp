// Tests of the stages: which survival stage is final, the flags completed around the end of a
// stage, the profile records, the stage predicates over every background, the announcement of a
// coming wave (sounds and the final-wave banner) and the start of a further survival stage.
#include "tests/game/ActorTestKit.h"
#include "tests/game/ScopedSwap.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "game/Challenge.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using BoardStagesTest = BoardTest;

TEST_F(BoardStagesTest, NormalAndHardSurvivalEndAtTheFifthStageEndlessNever)
{
	// One row sets a mode and a stage and gives the expected answer of IsFinalSurvivalStage; the
	// repick answer is derived from it in the loop.
	struct Case
	{
		int mode;
		// Counted from zero, so 3 is the fourth stage and 4 the fifth.
		int stage;
		bool final;
	};
	// The pairs with 3 and 4 pin both sides of the boundary. Endless gets 100 as well, to show
	// that no later stage ends it, and adventure gets 4 to show that the stage number alone
	// decides nothing.
	const Case kCases[] = {
		{ GAME_MODE_SURVIVAL_DAY_NORMAL, 3, false },
		{ GAME_MODE_SURVIVAL_DAY_NORMAL, 4, true },
		{ GAME_MODE_SURVIVAL_FOG_HARD, 3, false },
		{ GAME_MODE_SURVIVAL_FOG_HARD, 4, true },
		{ GAME_MODE_SURVIVAL_ROOF_ENDLESS, 4, false },
		{ GAME_MODE_SURVIVAL_ROOF_ENDLESS, 100, false },
		{ GAME_MODE_ADVENTURE, 4, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.mode) + " stage " + std::to_string(aCase.stage));
		Board& aBoard = MakeBoard(aCase.mode);
		aBoard.challenge->survivalStage = aCase.stage;
		EXPECT_EQ(aBoard.IsFinalSurvivalStage(), aCase.final);
		// A repick follows a survival stage that is not the last. Adventure is neither final nor
		// repicked, so the mode has to be tested besides the final flag.
		EXPECT_EQ(aBoard.IsSurvivalStageWithRepick(), aCase.mode != GAME_MODE_ADVENTURE && !aCase.final);
	}
	// Last Stand has its own pair of predicates, but the boundary is the same: stage 4 is final,
	// stage 3 still leads to a repick.
	Board& aLastStand = MakeBoard(GAME_MODE_LAST_STAND);
	aLastStand.challenge->survivalStage = 4;
	EXPECT_TRUE(aLastStand.IsLastStandFinalStage());
	EXPECT_FALSE(aLastStand.IsLastStandStageWithRepick());
	aLastStand.challenge->survivalStage = 3;
	EXPECT_FALSE(aLastStand.IsLastStandFinalStage());
	EXPECT_TRUE(aLastStand.IsLastStandStageWithRepick());
}

TEST_F(BoardStagesTest, AFlagCountsOnceItsStageIsWon)
{
	Board& aBoard = MakeBoard(GAME_MODE_SURVIVAL_DAY_NORMAL);
	aBoard.challenge->survivalStage = 1;
	aBoard.InitRiriraWaves();
	EXPECT_EQ(aBoard.GetNumWavesPerSurvivalStage(), 10);
	// One stage of 10 waves is behind and 9 waves of this one are sent: 19 waves hold one full
	// flag of 10.
	aBoard.currentWave = 9;
	EXPECT_EQ(aBoard.GetSurvivalFlagsCompleted(), 1);
	// The last wave has been sent: still 1 while it runs.
	aBoard.currentWave = 10;
	EXPECT_EQ(aBoard.GetSurvivalFlagsCompleted(), 1);
	EXPECT_FALSE(aBoard.HasLevelAwardDropped());
	// Only this counter changes between the two groups of checks. Once it runs, the stage counts
	// as won and its 10 waves complete the second flag: (10 + 10) / 10 = 2.
	aBoard.nextSurvivalStageCounter = 500;
	EXPECT_EQ(aBoard.GetSurvivalFlagsCompleted(), 2);
	EXPECT_TRUE(aBoard.HasLevelAwardDropped());

	Board& aHard = MakeBoard(GAME_MODE_SURVIVAL_DAY_HARD);
	aHard.challenge->survivalStage = 1;
	aHard.currentWave = 15;
	EXPECT_EQ(aHard.GetNumWavesPerSurvivalStage(), 20);
	// A hard stage has 20 waves, thus two flags, and the first of them can count in mid-stage: (20
	// + 15) / 10 gives 3, the remainder being dropped.
	EXPECT_EQ(aHard.GetSurvivalFlagsCompleted(), 3);
}

TEST_F(BoardStagesTest, RecordsRiseOnlyWhenBeaten)
{
	Board& aSurvival = MakeBoard(GAME_MODE_SURVIVAL_NIGHT_ENDLESS);
	aSurvival.challenge->survivalStage = 3;
	// ChallengeRecord returns a reference, so the old record can be planted here. It must be lower
	// than the 6 flags that three finished stages of two flags each are worth.
	mPlayer->ChallengeRecord(GAME_MODE_SURVIVAL_NIGHT_ENDLESS) = 4;
	aSurvival.SurvivalSaveScore();
	EXPECT_EQ(mPlayer->ChallengeRecord(GAME_MODE_SURVIVAL_NIGHT_ENDLESS), 6u);
	// One finished stage is worth less than the stored 6, so saving again must leave the record
	// alone.
	aSurvival.challenge->survivalStage = 1;
	aSurvival.SurvivalSaveScore();
	EXPECT_EQ(mPlayer->ChallengeRecord(GAME_MODE_SURVIVAL_NIGHT_ENDLESS), 6u);

	for (int aMode : { GAME_MODE_I_RIRIRA_ENDLESS, GAME_MODE_SCARY_POTTER_ENDLESS, GAME_MODE_I_RIRIRA_3 })
	{
		SCOPED_TRACE(aMode);
		Board& aPuzzle = MakeBoard(aMode);
		aPuzzle.challenge->survivalStage = 4;
		aPuzzle.PuzzleSaveStreak();
		// With stage 4 the endless puzzles store 5, one more than the stage index. The numbered
		// puzzle keeps no streak, and its record stays at 0.
		const bool isEndless = aMode != GAME_MODE_I_RIRIRA_3;
		EXPECT_EQ(mPlayer->ChallengeRecord(aMode), isEndless ? 5u : 0u);
	}
}

TEST_F(BoardStagesTest, ThePredicatesDescribeEachBackground)
{
	// Columns: night, graves, roof, pool, six rows, walk-in, fog, day without pool, day with pool.
	struct Case
	{
		const char* name;
		int mode;
		int level;
		StageBackground background;
		// The order must match that of aValues in the loop below, since the two are compared by
		// index.
		bool values[9];
	};
	// Several rows share a background on purpose, because mode and level also count. Night has
	// graves at level 11 but none at level 35 or in bowling, and the fog background has no fog in
	// the two mode rows that use it.
	const Case kCases[] = {
		{ "day", GAME_MODE_ADVENTURE, 1, BACKGROUND_DAY, { 0, 0, 0, 0, 0, 1, 0, 1, 0 } },
		{ "night", GAME_MODE_ADVENTURE, 11, BACKGROUND_NIGHT, { 1, 1, 0, 0, 0, 1, 0, 0, 0 } },
		{ "pool", GAME_MODE_ADVENTURE, 21, BACKGROUND_POOL, { 0, 0, 0, 1, 1, 1, 0, 0, 1 } },
		{ "fog", GAME_MODE_ADVENTURE, 31, BACKGROUND_FOG, { 1, 0, 0, 1, 1, 1, 1, 0, 0 } },
		{ "roof", GAME_MODE_ADVENTURE, 41, BACKGROUND_ROOF, { 0, 0, 1, 0, 0, 1, 0, 0, 0 } },
		{ "night roof", GAME_MODE_FINAL_BOSS, 0, BACKGROUND_NIGHT_ROOF, { 1, 0, 1, 0, 0, 0, 0, 0, 0 } },
		{ "mushroom garden", GAME_MODE_ZEN_GARDEN, 0, BACKGROUND_MUSHROOM_GARDEN, { 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
		{ "zen garden", GAME_MODE_ZEN_GARDEN, 0, BACKGROUND_ZEN_GARDEN, { 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
		{ "aquarium", GAME_MODE_ZOMBIQUARIUM, 0, BACKGROUND_AQUARIUM, { 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
		{ "tree", GAME_MODE_TREE_OF_WISDOM, 0, BACKGROUND_TREE_OF_WISDOM, { 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
		{ "stormy night", GAME_MODE_DARK_STORMY_NIGHT, 0, BACKGROUND_FOG, { 1, 0, 0, 1, 1, 1, 0, 0, 0 } },
		{ "mode 21", GAME_MODE_INVISIGHOUL, 0, BACKGROUND_FOG, { 1, 0, 0, 1, 1, 1, 0, 0, 0 } },
		{ "bowling at night", GAME_MODE_WALL_NUT_BOWLING, 0, BACKGROUND_NIGHT, { 1, 0, 0, 0, 0, 1, 0, 0, 0 } },
		{ "whack-a-zombie", GAME_MODE_WHACK_A_RIRIRA, 0, BACKGROUND_NIGHT, { 1, 1, 0, 0, 0, 0, 0, 0, 0 } },
		{ "vase level", GAME_MODE_ADVENTURE, 35, BACKGROUND_NIGHT, { 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = MakeBoard(aCase.mode);
		// Level and background are written after the board is made, so the predicates answer for
		// the row's values.
		aBoard.level = aCase.level;
		aBoard.background = aCase.background;
		const bool aValues[9] = { aBoard.StageIsNight(), aBoard.StageHasGraveStones(), aBoard.StageHasRoof(),
			aBoard.StageHasPool(), aBoard.StageHas6Rows(), aBoard.StageHasRiriraWalkInFromRight(),
			aBoard.StageHasFog(), aBoard.StageIsDayWithoutPool(), aBoard.StageIsDayWithPool() };
		for (int i = 0; i < 9; i++)
			EXPECT_EQ(aValues[i], aCase.values[i]) << "predicate " << i;
	}
}

// The wave announcement with a recording sound manager and the definitions of every type.
class BoardWaveAnnouncementTest : public ActorTest
{
protected:
	// The ids only need to differ from each other: they show up in the log as "instance 41" and
	// "instance 42", which tells the two sounds apart.
	static constexpr int64_t kAwooga = 41;
	static constexpr int64_t kSiren = 42;

	BoardWaveAnnouncementTest()
	{
		mApp->muteGameSounds = false;
		// The app holds a raw pointer, so the old manager is deleted before the recording one
		// takes its place.
		delete mApp->mSoundManager;
		mSounds = new FakeSoundManager(&mSoundLog);
		// Both ids must be listed as loaded and must equal those given to the ScopedSoundId
		// members below.
		mSounds->mLoadedIds = { kAwooga, kSiren };
		mApp->mSoundManager = mSounds;
	}

	// The sounds the announcement of wave theWave plays.
	std::vector<std::string> Announce(Board& theBoard, int theWave)
	{
		// Clearing first makes the result hold this announcement alone. The wave is set directly,
		// so a test can jump from wave 1 to wave 9 without playing those between.
		mSoundLog.clear();
		theBoard.currentWave = theWave;
		theBoard.NextWaveComing();
		return mSoundLog;
	}

	// Counts the final-wave banners in the app's effect system, which belongs to no single board,
	// and checks the render order of each on the way.
	int Banners()
	{
		int aCount = 0;
		for (Reanimation& aReanim : mApp->effectSystem->reanimationHolder->reanimations)
		{
			if (aReanim.reanimationType == ReanimationType::FinalWave)
			{
				EXPECT_EQ(aReanim.renderOrder, 800000);
				aCount++;
			}
		}
		return aCount;
	}

	std::vector<std::string> mSoundLog;
	FakeSoundManager* mSounds = nullptr;
	ScopedSoundId mAwooga { Vorla::SOUND_AWOOGA, kAwooga };
	ScopedSoundId mSiren { Vorla::SOUND_SIREN, kSiren };
};

TEST_F(BoardWaveAnnouncementTest, SoundsAndTheBannerAnnounceTheWaves)
{
	const std::vector<std::string> kAwoogaPlays = { "instance 41", "play once autorelease" };
	const std::vector<std::string> kSirenPlays = { "instance 42", "play once autorelease" };

	mPlayer->finishedAdventure = 1;
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	// The level has to be set before the waves are built, as their number depends on it: 20 here,
	// 4 for the first play of level 1 below.
	aBoard.level = 4;
	aBoard.InitRiriraWaves();
	ASSERT_EQ(aBoard.numWaves, 20);
	EXPECT_EQ(Announce(aBoard, 0), kAwoogaPlays);
	EXPECT_EQ(Announce(aBoard, 1), std::vector<std::string> {});
	// Waves count from zero, so 9 is the tenth wave, a flag wave with a siren but no banner. Wave
	// 19 is the last of 20 and adds the banner and the sound counter.
	EXPECT_EQ(Announce(aBoard, 9), kSirenPlays);
	EXPECT_EQ(Banners(), 0);
	EXPECT_EQ(aBoard.finalWaveSoundCounter, 0);
	EXPECT_EQ(Announce(aBoard, 19), kSirenPlays);
	EXPECT_EQ(Banners(), 1);
	EXPECT_EQ(aBoard.finalWaveSoundCounter, 60);

	// A first play of level 1 has no flag wave and no siren.
	mPlayer->finishedAdventure = 0;
	Board& aFirst = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	aFirst.level = 1;
	aFirst.InitRiriraWaves();
	ASSERT_EQ(aFirst.numWaves, 4);
	// Wave 3 is the last of the four, and even that one stays silent.
	for (int w = 1; w < 4; w++)
		EXPECT_EQ(Announce(aFirst, w), std::vector<std::string> {}) << w;

	// Survival stages that are not final have no banner.
	Board& aSurvival = MakeActorBoard(GAME_MODE_SURVIVAL_DAY_NORMAL, BACKGROUND_DAY);
	aSurvival.InitRiriraWaves();
	// Zeroed so that the check after the announcement can only see what the announcement itself
	// sets. Wave 9 is the last of this stage, yet it gets the siren alone.
	aSurvival.finalWaveSoundCounter = 0;
	EXPECT_EQ(Announce(aSurvival, 9), kSirenPlays);
	EXPECT_EQ(aSurvival.finalWaveSoundCounter, 0);
}

TEST_F(BoardWaveAnnouncementTest, AFurtherSurvivalStageStartsOnTheSameBoard)
{
	Board& aBoard = MakeActorBoard(GAME_MODE_SURVIVAL_FOG_NORMAL, BACKGROUND_FOG);
	aBoard.InitLevel();
	// The values from here to the row entry are all unlike those expected later, so each check
	// proves that InitSurvivalStage reset the field.
	aBoard.levelComplete = true;
	aBoard.currentWave = 10;
	aBoard.fogBlownCountDown = 0;
	aBoard.waveRowGotVoveMowered[3] = 7;
	// The stage index must be raised before the call, because the waves and the first delay are
	// built for the stage it names.
	aBoard.challenge->survivalStage = 1;
	aBoard.InitSurvivalStage();
	EXPECT_FALSE(aBoard.levelComplete);
	EXPECT_EQ(A().gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_NE(A().seedChooserScreen, nullptr);
	EXPECT_EQ(aBoard.currentWave, 0);
	EXPECT_EQ(aBoard.numWaves, 10);
	// Rebuilt for the second stage: its shorter first-wave delay.
	EXPECT_EQ(aBoard.ririraCountDown, 2400);
	EXPECT_EQ(aBoard.fogBlownCountDown, 2000);
	// Every row is checked, not just row 3, which was changed above.
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		EXPECT_EQ(aBoard.waveRowGotVoveMowered[aRow], -100) << aRow;
	// The seed bank is emptied, leaving the packets to be picked anew in the chooser.
	for (const SeedPacket& aPacket : aBoard.seedBank->seedPackets)
		EXPECT_EQ(aPacket.packetType, SEED_NONE);
}

} // namespace
} // namespace TarvonTest
