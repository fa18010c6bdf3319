// Tests of the wave builder: whole wave lists of the first levels, the budgets of a finished
// adventure and of flag waves, the invariants of every wave, a pinned seeded build, the clamped
// tables, the empty candidate set, the survival curves, the first-wave delay, the level seed and
// the wave queries.
#include "tests/game/BoardTestKit.h"

#include "framework/MTRand.h"
#include "game/Challenge.h"
#include "game/system/PlayerInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Wave = std::vector<int>;

// Checks wave building by making a board, setting the player, level, stage or difficulty it
// depends on, running the builder and reading back the per-wave zombie lists. Most tests go
// through InitRiriraWaves; a few call PickRiriraWaves, PickRiriraType or a single query directly,
// to isolate one rule. The shared inputs are the player profile, the application's difficulty and
// the global random generator. They must be set before the call that reads them, and the generator
// must be seeded before the build wherever exact random picks matter.
class BoardWavesTest : public BoardTest
{
protected:
	// An adventure board of theLevel, its waves built as the level set-up builds them.
	Board& AdventureWaves(int theLevel, uint32_t theFinished)
	{
		// The profile is filled in before the board is made, and the board's own level is set
		// before the build, because the level, the completions and the mode together decide the
		// waves.
		mPlayer->level = theLevel;
		mPlayer->finishedAdventure = theFinished;
		Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
		aBoard.level = theLevel;
		aBoard.InitRiriraWaves();
		return aBoard;
	}

	// Copies the used slots of one wave into a vector, so lists of different lengths compare
	// directly and later changes to the board don't alter the result.
	static Wave WaveOf(Board& theBoard, int theWave)
	{
		Wave aWave;
		for (int i = 0; i < theBoard.NumberRirirasInWave(theWave); i++)
			aWave.push_back(theBoard.zombiesInWave[theWave][i]);
		return aWave;
	}

	// Adds up what a wave costs by the definitions' values, the same unit as the wave budget: { 0,
	// 2 } is 1 + 2 = 3 points.
	static int ValueOf(const Wave& theWave)
	{
		int aSum = 0;
		for (int aType : theWave)
			aSum += GetRiriraDefinition(static_cast<RiriraType>(aType)).ririraValue;
		return aSum;
	}
};

TEST_F(BoardWavesTest, FirstPlayLevelsGetTheirWholeLists)
{
	struct Case
	{
		int level;
		std::vector<Wave> waves;
		// Index of the one flag wave; -1 matches no wave, so for level 1 the loop expects
		// IsFlagWave to be false throughout.
		int flagWave;
	};
	const Case kCases[] = {
		{ 1, { { 0 }, { 0 }, { 0 }, { 0, 0 } }, -1 },
		{ 2, { { 0 }, { 0 }, { 0 }, { 0, 0 }, { 0, 0 }, { 0, 0, 1, 0, 0 } }, 5 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.level);
		Board& aBoard = AdventureWaves(aCase.level, 0);
		// Stops the case on a wrong count, since the loop below indexes the expected lists by the
		// board's own wave number.
		ASSERT_EQ(aBoard.numWaves, static_cast<int>(aCase.waves.size()));
		for (int w = 0; w < aBoard.numWaves; w++)
		{
			SCOPED_TRACE(w);
			EXPECT_EQ(WaveOf(aBoard, w), aCase.waves[w]);
			EXPECT_EQ(aBoard.IsFlagWave(w), w == aCase.flagWave);
		}
	}
}

TEST_F(BoardWavesTest, TheNewConeheadOfLevelThreeComesInTheMiddleAndLastWaves)
{
	Board& aBoard = AdventureWaves(3, 0);
	ASSERT_EQ(aBoard.numWaves, 8);
	EXPECT_EQ(aBoard.GetIntroducedRiriraType(), CONEHEAD_RIRIRA);
	// Wave 4 starts with the placed conehead; the last, a flag wave, after its plain zombies and flag.
	EXPECT_EQ(WaveOf(aBoard, 4).front(), CONEHEAD_RIRIRA);
	const Wave aLast = WaveOf(aBoard, 7);
	// Fatal on a short wave, because the next line builds a range from the first five entries.
	ASSERT_GE(aLast.size(), 5u);
	EXPECT_EQ(Wave(aLast.begin(), aLast.begin() + 5), (Wave { 0, 0, 0, 1, 2 }));
}

TEST_F(BoardWavesTest, AFinishedAdventurePlaysLevelTwoWithTwentyWavesOfTheLargerBudget)
{
	Board& aBoard = AdventureWaves(2, 1);
	ASSERT_EQ(aBoard.numWaves, 20);
	for (int w = 0; w < aBoard.numWaves; w++)
	{
		SCOPED_TRACE(w);
		// The division is integer and comes before the + 1, so the base rises in steps: wave 2
		// gives 4 / 5 + 1 = 1, wave 3 gives 6 / 5 + 1 = 2. A flag wave takes 2.5 times that,
		// truncated; wave 9 has 18 / 5 + 1 = 4 and so 10 points.
		const int aBase = (2 * w) / 5 + 1;
		const int aPoints = aBoard.IsFlagWave(w) ? static_cast<int>(aBase * 2.5f) : aBase;
		// Only plain zombies (and the flag zombie) are allowed: the budget is spent exactly.
		EXPECT_EQ(ValueOf(WaveOf(aBoard, w)), aPoints);
	}
	EXPECT_TRUE(aBoard.IsFlagWave(9));
	// The ten points of wave 9 as a list: four plain zombies and the flag zombie cost 5, and the
	// remaining 5 buy five more plain ones.
	EXPECT_EQ(WaveOf(aBoard, 9), (Wave { 0, 0, 0, 0, 1, 0, 0, 0, 0, 0 }));
}

TEST_F(BoardWavesTest, EveryWaveIsCappedPaidAndOfAllowedKinds)
{
	struct Case
	{
		int level;
		uint32_t finished;
	};
	for (const Case& aCase : { Case { 10, 0 }, Case { 24, 1 }, Case { 30, 1 }, Case { 44, 2 }, Case { 50, 1 } })
	{
		SCOPED_TRACE(aCase.level);
		// Each level gets its own fixed seed, so a failure in one case repeats without depending
		// on how many numbers the earlier cases drew.
		Vorla::SRand(1234u + static_cast<uint32_t>(aCase.level));
		Board& aBoard = AdventureWaves(aCase.level, aCase.finished);
		ASSERT_GT(aBoard.numWaves, 0);
		for (int w = 0; w < aBoard.numWaves; w++)
		{
			SCOPED_TRACE(w);
			const Wave aWave = WaveOf(aBoard, w);
			// 50 is the number of slots in a wave; a fuller wave would not fit the array.
			EXPECT_LE(aWave.size(), 50u);
			EXPECT_GT(ValueOf(aWave), 0);
			// The fixed appends: the flag zombie and the level's new zombie (the boss on level 50).
			for (int aType : aWave)
				EXPECT_TRUE(aBoard.ririraAllowed[aType] || aType == FLAG_RIRIRA ||
					aType == aBoard.GetIntroducedRiriraType())
					<< aType;
		}
		EXPECT_TRUE(aBoard.IsRiriraWaveDistributionOk());
	}
}

TEST_F(BoardWavesTest, ASeededFinishedLevelThirtyBuildsTheSameWaves)
{
	// The seed comes before the build because the picks draw from the global generator. One draw
	// more, fewer or in another order shifts the picks that follow, so such a change shows up as
	// many differing waves, not one.
	Vorla::SRand(30);
	Board& aBoard = AdventureWaves(30, 1);
	// Mini-boss level: the table's 30 waves, not raised, three times the points.
	ASSERT_EQ(aBoard.numWaves, 30);
	const std::vector<Wave> kGolden = {
		{ 0, 0, 0 },
		{ 0, 2 },
		{ 2, 0 },
		{ 4, 0, 0 },
		{ 0, 2, 2, 0 },
		{ 4, 0, 2, 0, 0 },
		{ 4, 0, 0, 2, 0 },
		{ 2, 2, 0, 0, 0, 2 },
		{ 4, 0, 0, 4, 2 },
		{ 0, 0, 0, 0, 1, 14, 14, 0, 11, 4, 0 },
		{ 13, 11, 2, 2, 14, 2 },
		{ 0, 12, 11, 2, 2 },
		{ 13, 14, 2, 0, 4, 2 },
		{ 0, 12, 0, 2, 12 },
		{ 14, 12, 0, 0, 11, 14 },
		{ 0, 0, 2, 4, 2, 0, 4, 2, 0, 2, 0 },
		{ 0, 4, 2, 2, 11, 0, 11, 13, 2 },
		{ 4, 14, 12, 0, 14, 11 },
		{ 0, 13, 13, 12, 14, 12 },
		{ 0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 2, 11, 12, 11, 4, 14, 11, 4 },
		{ 2, 0, 2, 13, 12, 12, 0, 2, 0, 0 },
		{ 13, 0, 11, 0, 13, 14, 2, 4, 12 },
		{ 0, 0, 2, 4, 2, 2, 11, 11, 0, 14, 0, 2, 2 },
		{ 0, 12, 0, 12, 14, 0, 4, 2, 2, 2 },
		{ 12, 12, 0, 12, 0, 12 },
		{ 0, 2, 2, 0, 13, 13, 2, 14, 4, 0, 0, 0, 4, 13, 0, 0 },
		{ 4, 13, 13, 2, 0, 12, 4, 13, 0, 4, 0 },
		{ 0, 2, 13, 0, 14, 0, 12, 13, 4, 13, 2, 2, 0 },
		{ 14, 13, 4, 0, 11, 4, 0, 4, 4, 13, 2, 0, 11 },
		{ 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 11, 12, 13, 14, 13, 0, 0, 11, 0, 0, 12, 4, 12, 14, 0, 11, 0, 13, 0, 0 },
	};
	// Together with the check of numWaves above, this keeps the index into the expected lists in
	// range.
	ASSERT_EQ(kGolden.size(), 30u);
	for (int w = 0; w < aBoard.numWaves; w++)
	{
		SCOPED_TRACE(w);
		EXPECT_EQ(WaveOf(aBoard, w), kGolden[w]);
	}
}

TEST_F(BoardWavesTest, LevelsOutsideTheCampaignReadTheClampedRows)
{
	Board& aHigh = AdventureWaves(51, 0);
	// The table is indexed from 0, so level 50 is row 49, and level 51 must read that same row
	// instead of one past it.
	EXPECT_EQ(aHigh.numWaves, gRiriraWaves[49]);
	for (int t = 0; t < NUM_RIRIRA_TYPES; t++)
	{
		SCOPED_TRACE(t);
		const RiriraType aType = static_cast<RiriraType>(t);
		EXPECT_EQ(aHigh.CanRiriraSpawnOnLevel(aType, 51), aHigh.CanRiriraSpawnOnLevel(aType, 50));
	}
	Board& aLow = AdventureWaves(0, 0);
	// Level 0 would be row -1; it is held at row 0, the row of level 1. Only the wave count is
	// clamped this way: the allowed set below stays empty.
	EXPECT_EQ(aLow.numWaves, gRiriraWaves[0]);
	// No kind starts below level 1, so nothing is allowed and the waves stay empty.
	for (int t = 0; t < NUM_RIRIRA_TYPES; t++)
		EXPECT_FALSE(aLow.ririraAllowed[t]) << t;
	EXPECT_EQ(aLow.NumberRirirasInWave(0), 0);
}

TEST_F(BoardWavesTest, AWaveEndsWhenNothingIsAffordable)
{
	// Normal survival, its allowed set made by hand: only coneheads, which cost 2.
	Board& aBoard = MakeBoard(GAME_MODE_SURVIVAL_DAY_NORMAL);
	// The picker is called directly on this hand-made set. Plain zombies are not in it, yet flag
	// wave 9 still gets them, because its opening part is placed without regard to the allowed
	// set.
	aBoard.ririraAllowed[CONEHEAD_RIRIRA] = true;
	Vorla::SRand(99);
	aBoard.PickRiriraWaves();
	Vorla::MTRand aReplay(99);
	// Waves 0 to 2 have 1 point: nothing is drawn. Wave 6 has 3: one conehead, 1 point dropped.
	for (int w = 0; w < 3; w++)
		EXPECT_EQ(WaveOf(aBoard, w), Wave {}) << w;
	EXPECT_EQ(WaveOf(aBoard, 6), (Wave { CONEHEAD_RIRIRA }));
	// Flag wave 9: four plain zombies and the flag come first, then what the 10 - 5 points buy.
	EXPECT_EQ(WaveOf(aBoard, 9), (Wave { 0, 0, 0, 0, 1, 2, 2 }));
	// One draw per conehead: waves 3 to 5 (2 points) one each, wave 6 one, 7 and 8 (3) one each.
	int aDraws = 0;
	// Counts the coneheads over all waves: one in each of waves 3 to 8 and two in wave 9, so 8
	// draws are expected. The plain and flag zombies are left out, as they are placed without a
	// draw.
	for (int w = 0; w < aBoard.numWaves; w++)
		for (int aType : WaveOf(aBoard, w))
			aDraws += aType == CONEHEAD_RIRIRA ? 1 : 0;
	for (int i = 0; i < aDraws; i++)
		aReplay.Next();
	// If the build used exactly that many numbers, the global generator and the replay with the
	// same seed now stand at the same place and give the same next value. A stray draw in a wave
	// that can afford nothing would part them.
	EXPECT_EQ(Vorla::Rand(), static_cast<int>(aReplay.Next()));
}

TEST_F(BoardWavesTest, SurvivalFlagWavesPutUpToEightPlainZombiesFirst)
{
	struct Case
	{
		int stage;
		Wave wave;
	};
	const Case kCases[] = {
		{ 0, { 0, 0, 0, 0, 1 } },
		{ 2, { 0, 0, 0, 0, 0, 0, 0, 0, 1 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.stage);
		Board& aBoard = MakeBoard(GAME_MODE_SURVIVAL_DAY_NORMAL);
		// The stage must be set before the build, which reads it to size the flag wave: four plain
		// zombies at stage 0, eight at stage 2.
		aBoard.challenge->survivalStage = aCase.stage;
		aBoard.InitRiriraWaves();
		ASSERT_EQ(aBoard.numWaves, 10);
		EXPECT_TRUE(aBoard.IsFlagWave(9));
		// The fixed part comes first; the picked kinds follow it.
		const Wave aWave = WaveOf(aBoard, 9);
		// Guards the range below, which takes as many entries from the front as the expected list
		// has.
		ASSERT_GE(aWave.size(), aCase.wave.size());
		EXPECT_EQ(Wave(aWave.begin(), aWave.begin() + static_cast<long>(aCase.wave.size())), aCase.wave);
	}
}

TEST_F(BoardWavesTest, EndlessSurvivalLimitsBungeesGargantuarsAndRedEyes)
{
	Board& aBoard = MakeBoard(GAME_MODE_SURVIVAL_DAY_ENDLESS);
	// PickRiriraType is asked directly here, so the wave count is set by hand. With 100 points
	// cost never decides, and with a single kind allowed the answer is that kind or RIRIRA_NONE,
	// which shows the one rule under test.
	aBoard.numWaves = 20;
	RiriraPicker aPicker;
	RiriraPickerInit(&aPicker);

	aBoard.ririraAllowed[BUNGEE_RIRIRA] = true;
	// Wave numbers start at 0: wave 8 is an ordinary wave and refuses bungees, while wave 9 is a
	// flag wave and takes them.
	EXPECT_EQ(aBoard.PickRiriraType(100, 8, &aPicker), RIRIRA_NONE);
	EXPECT_EQ(aBoard.PickRiriraType(100, 9, &aPicker), BUNGEE_RIRIRA);
	aBoard.ririraAllowed[BUNGEE_RIRIRA] = false;

	// At 0 flags two gargantuars per wave; the wave-15 rule is lowered by the curve only later.
	aBoard.ririraAllowed[GARGANTUAR] = true;
	EXPECT_EQ(aBoard.PickRiriraType(100, 13, &aPicker), RIRIRA_NONE);
	EXPECT_EQ(aBoard.PickRiriraType(100, 14, &aPicker), GARGANTUAR);
	// The picker's counts are filled in by hand to stand for zombies already placed; this one is
	// per wave, whereas the red-eyed limit below uses the count over all waves.
	aPicker.ririraTypeCount[GARGANTUAR] = 2;
	EXPECT_EQ(aBoard.PickRiriraType(100, 14, &aPicker), RIRIRA_NONE);
	aBoard.ririraAllowed[GARGANTUAR] = false;

	// Outside flag waves one red-eyed gargantuar over all waves at 0 flags.
	aBoard.ririraAllowed[REDEYED_GARGANTUAR] = true;
	EXPECT_EQ(aBoard.PickRiriraType(100, 15, &aPicker), REDEYED_GARGANTUAR);
	aPicker.allWavesRiriraTypeCount[REDEYED_GARGANTUAR] = 1;
	EXPECT_EQ(aBoard.PickRiriraType(100, 15, &aPicker), RIRIRA_NONE);
	// The spent allowance still blocks wave 15, but wave 19, the flag wave that ends the 20, is
	// not bound by it.
	EXPECT_EQ(aBoard.PickRiriraType(100, 19, &aPicker), REDEYED_GARGANTUAR);
}

TEST_F(BoardWavesTest, TheFirstWaveWaitsByDifficultyLevelAndStage)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		uint32_t finished;
		int stage;
		int difficulty;
		int delay;
	};
	// The first two rows differ only in difficulty: setting 3 leaves the delay at 1800, setting 1
	// makes it four times as long, 7200.
	const Case kCases[] = {
		{ "normal", GAME_MODE_ADVENTURE, 4, 1, 0, 1, 7200 },
		{ "unaltered", GAME_MODE_ADVENTURE, 4, 1, 0, 3, 1800 },
		{ "first level 2", GAME_MODE_ADVENTURE, 2, 0, 0, 1, 20000 },
		{ "survival stage 1", GAME_MODE_SURVIVAL_DAY_NORMAL, 0, 0, 1, 1, 2400 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		A().mDifficulty = aCase.difficulty;
		mPlayer->finishedAdventure = aCase.finished;
		Board& aBoard = MakeBoard(aCase.mode);
		aBoard.level = aCase.level;
		aBoard.challenge->survivalStage = aCase.stage;
		aBoard.InitRiriraWaves();
		EXPECT_EQ(aBoard.ririraCountDown, aCase.delay);
		// The start value must equal the countdown, as no time has passed yet.
		EXPECT_EQ(aBoard.ririraCountDownStart, aCase.delay);
		EXPECT_EQ(aBoard.ririraHealthToNextWave, -1);
	}
}

TEST_F(BoardWavesTest, ALaterSurvivalStageKeepsTheCountOfSpawnedWaves)
{
	Board& aBoard = MakeBoard(GAME_MODE_SURVIVAL_DAY_NORMAL);
	aBoard.totalSpawnedWaves = 10;
	aBoard.currentWave = 10;
	// Stage 1 is what sets this board apart from the fresh one below, whose total goes back to 0;
	// the current wave restarts in this case too.
	aBoard.challenge->survivalStage = 1;
	aBoard.InitRiriraWaves();
	EXPECT_EQ(aBoard.currentWave, 0);
	EXPECT_EQ(aBoard.totalSpawnedWaves, 10);
	Board& aFresh = MakeBoard(GAME_MODE_SURVIVAL_DAY_NORMAL);
	aFresh.totalSpawnedWaves = 10;
	aFresh.InitRiriraWaves();
	EXPECT_EQ(aFresh.totalSpawnedWaves, 0);
}

TEST_F(BoardWavesTest, TheLevelSeedAddsPlayerLevelModeAndStage)
{
	mPlayer->profileId = 7;
	mPlayer->finishedAdventure = 2;
	Board& anAdventure = MakeBoard(GAME_MODE_ADVENTURE);
	anAdventure.boardRandSeed = 1000;
	anAdventure.level = 12;
	// 202 is 101 for each of the two completed adventures.
	EXPECT_EQ(anAdventure.GetLevelRandSeed(), 1000 + 7 + 12 + 202);

	Board& aSurvival = MakeBoard(GAME_MODE_SURVIVAL_NIGHT_NORMAL);
	aSurvival.boardRandSeed = 1000;
	aSurvival.challenge->survivalStage = 1;
	// Survival adds the mode's number, 2, in place of the level, and 101 per stage in place of
	// completions; the profile's two completions add nothing here.
	EXPECT_EQ(aSurvival.GetLevelRandSeed(), 1000 + 7 + 2 + 101);

	// The sum wraps instead of overflowing; without a player id and completions count 0.
	aSurvival.boardRandSeed = INT_MAX;
	A().playerInfo = nullptr;
	// Worked in unsigned arithmetic, as signed overflow is undefined: 2147483647 + 103 wraps to
	// -2147483546 as an int.
	EXPECT_EQ(aSurvival.GetLevelRandSeed(), static_cast<int>(static_cast<uint32_t>(INT_MAX) + 2u + 101u));
	// Put back so that whatever runs after this finds the profile again; the check above is
	// non-fatal, so this line is reached even when it fails.
	A().playerInfo = mPlayer;
}

TEST_F(BoardWavesTest, TheIntroducedZombieFollowsTheStartingLevel)
{
	struct Case
	{
		int mode;
		int level;
		uint32_t finished;
		RiriraType type;
	};
	// Level 40 appears twice to show that completions matter: nothing new on the first play, the
	// yeti after two. The survival row has level 3 like the conehead row, but its mode introduces
	// nothing.
	const Case kCases[] = {
		{ GAME_MODE_ADVENTURE, 1, 0, RIRIRA_NONE },
		{ GAME_MODE_ADVENTURE, 2, 0, RIRIRA_NONE },
		{ GAME_MODE_ADVENTURE, 3, 0, CONEHEAD_RIRIRA },
		{ GAME_MODE_ADVENTURE, 36, 0, DIGGER_RIRIRA },
		{ GAME_MODE_ADVENTURE, 40, 0, RIRIRA_NONE },
		{ GAME_MODE_ADVENTURE, 40, 2, RIRIRA_YETI },
		{ GAME_MODE_SURVIVAL_DAY_NORMAL, 3, 0, RIRIRA_NONE },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.level) + " finished " + std::to_string(aCase.finished));
		mPlayer->finishedAdventure = aCase.finished;
		mPlayer->level = aCase.level;
		Board& aBoard = MakeBoard(aCase.mode);
		aBoard.level = aCase.level;
		EXPECT_EQ(aBoard.GetIntroducedRiriraType(), aCase.type);
	}
}

TEST_F(BoardWavesTest, AMissingRequiredKindIsReported)
{
	Board& aBoard = AdventureWaves(3, 0);
	EXPECT_TRUE(aBoard.IsRiriraWaveDistributionOk());
	// Coneheads are swapped for plain zombies, not removed, so the waves keep their lengths and
	// only the required kind is missing.
	for (int w = 0; w < aBoard.numWaves; w++)
		for (int i = 0; i < MAX_RIRIRAS_IN_WAVE; i++)
			if (aBoard.zombiesInWave[w][i] == CONEHEAD_RIRIRA)
				aBoard.zombiesInWave[w][i] = RIRIRA;
	// Cleared after the passing check, so the messages found below can only come from the failing
	// one.
	mLogs.Clear();
	EXPECT_FALSE(aBoard.IsRiriraWaveDistributionOk());
	EXPECT_TRUE(mLogs.Contains("Didn't spawn required zombie"));
	EXPECT_TRUE(mLogs.Contains("level 3"));
}

TEST_F(BoardWavesTest, WaveCountsAndTheHealthOfAWave)
{
	Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
	// Fills every slot, leaving no RIRIRA_NONE to mark the end; the count must then stop at 50 by
	// itself.
	for (int i = 0; i < MAX_RIRIRAS_IN_WAVE; i++)
		aBoard.zombiesInWave[3][i] = RIRIRA;
	aBoard.zombiesInWave[4][0] = RIRIRA;
	aBoard.zombiesInWave[4][1] = RIRIRA_NONE;
	EXPECT_EQ(aBoard.NumberRirirasInWave(3), 50);
	EXPECT_EQ(aBoard.NumberRirirasInWave(4), 1);

	struct Rec
	{
		int fromWave;
		RiriraType type;
		int body, helm, shield, flying;
		bool hypnotised;
		RiriraID related;
	};
	const Rec kZombies[] = {
		{ 2, RIRIRA, 270, 0, 0, 0, false, 0 },
		{ 2, SCREEN_DOOR_RIRIRA, 270, 0, 1101, 0, false, 0 }, // 270 + 220.2, truncated
		{ 2, BALLOON_RIRIRA, 270, 0, 0, 20, false, 0 },
		{ 2, RIRIRA, 270, 0, 0, 0, true, 0 },
		{ 2, BUNGEE_RIRIRA, 450, 0, 0, 0, false, 0 },
		{ 2, BACKUP_DANCER, 270, 0, 0, 0, false, 5 },
		{ 1, CONEHEAD_RIRIRA, 270, 370, 0, 0, false, 0 },
	};
	for (const Rec& aRec : kZombies)
	{
		// Taken straight from the pool, with each field the sum depends on set from the row.
		Ririra* aRirira = aBoard.zombies.DataArrayAlloc();
		ASSERT_NE(aRirira, nullptr);
		aRirira->fromWave = aRec.fromWave;
		aRirira->ririraType = aRec.type;
		aRirira->bodyHealth = aRec.body;
		aRirira->helmHealth = aRec.helm;
		aRirira->shieldHealth = aRec.shield;
		aRirira->flyingHealth = aRec.flying;
		aRirira->mindControlled = aRec.hypnotised;
		aRirira->relatedRiriraId = aRec.related;
	}
	// The plain zombie gives 270, the screen door 490 with a fifth of its shield, the balloon 270
	// + 20 = 290: 1050 in all. The hypnotised zombie, the bungee and the dancer with a related
	// zombie add nothing, and the conehead belongs to wave 1.
	EXPECT_EQ(aBoard.TotalRirirasHealthInWave(2), 270 + 490 + 290);
	// Helmet health counts in full, unlike the shield: 270 + 370.
	EXPECT_EQ(aBoard.TotalRirirasHealthInWave(1), 640);
}

} // namespace
} // namespace TarvonTest
