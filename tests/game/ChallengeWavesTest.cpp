// Tests of the zombie kinds the mode rules allow (the mode table, the yeti rule and the random
// kinds of later survival stages against a reference generator), of the spawning hook that
// takes the board's spawning over, and of what a mode adds when a wave spawns.
#include "tests/game/ChallengeTestKit.h"

#include "effects/TarvStringFile.h"
#include "framework/MTRand.h"
#include "game/MessageWidget.h"
#include "game/system/PlayerInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Kinds = std::set<int>;

// Turns the board's array of allowed flags into a set of kind numbers, so a test can compare it
// whole: one missing kind fails as surely as one too many. AllowedKinds starts from a fresh level.
// Rebuild works on the current board, so a test can change the seed or the survival stage first.
class ChallengeWavesTest : public ChallengeTest
{
protected:
	// The kinds the hook allows on a fresh level of theMode.
	Kinds AllowedKinds(int theMode, int theLevel, uint32_t theFinished = 0)
	{
		Level(theMode, theLevel, theFinished);
		return Rebuild();
	}

	Kinds Rebuild()
	{
		// Flags already raised would otherwise stay in the result, for instance when a test calls
		// Rebuild for one seed after another on the same board.
		std::fill(std::begin(B().ririraAllowed), std::end(B().ririraAllowed), false);
		C().InitRiriraWaves();
		Kinds aKinds;
		// The index into the flag array is the kind number itself, which is what goes into the
		// set.
		for (int t = 0; t < MAX_RIRIRA_TYPES_ALLOWED; t++)
		{
			if (B().ririraAllowed[t])
				aKinds.insert(t);
		}
		return aKinds;
	}
};

// One expectation: the kinds allowed for a mode and level when the profile's finished count is 0.
// The name serves only to identify the row in a failure message.
struct ModeRow
{
	const char* name;
	int mode;
	int level;
	Kinds kinds;
};

// The set that several modes share, among them the plain adventure level, the vases and the
// unsodded lawn.
const Kinds kBasic = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA };

// The level matters in the adventure rows. Levels 5, 15, 40 and 45 expect the same kinds as the
// bowling, whack, stormy night and bungee blitz modes, while level 3 expects the basic set.
const ModeRow kModeRows[] = {
	{ "normal survival", GAME_MODE_SURVIVAL_DAY_NORMAL, 1, { RIRIRA, CONEHEAD_RIRIRA } },
	{ "hard survival", GAME_MODE_SURVIVAL_FOG_HARD, 1, kBasic },
	{ "endless survival", GAME_MODE_SURVIVAL_POOL_ENDLESS, 1, kBasic },
	{ "on speed", GAME_MODE_RIRIRAS_ON_SPEED, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, DOLPHIN_RIDER_RIRIRA } },
	{ "pogo party", GAME_MODE_POGO_PARTY, 1, { POGO_RIRIRA } },
	{ "bungee blitz", GAME_MODE_BUNGEE_BLITZ, 1, { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, LADDER_RIRIRA } },
	{ "adventure bungee blitz", GAME_MODE_ADVENTURE, 45,
		{ RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, LADDER_RIRIRA } },
	{ "sunny day", GAME_MODE_SUNNY_DAY, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA, FOOTBALL_RIRIRA,
			JACK_IN_THE_BOX_RIRIRA } },
	{ "portal combat", GAME_MODE_PORTAL_COMBAT, 1, { RIRIRA, BUCKETHEAD_RIRIRA, FOOTBALL_RIRIRA, BALLOON_RIRIRA } },
	{ "little trouble", GAME_MODE_LITTLE_TROUBLE, 1, { RIRIRA, CONEHEAD_RIRIRA, FOOTBALL_RIRIRA, SNORKEL_RIRIRA } },
	{ "big time", GAME_MODE_BIG_TIME, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, SCREEN_DOOR_RIRIRA, FOOTBALL_RIRIRA, JACK_IN_THE_BOX_RIRIRA } },
	{ "raining seeds", GAME_MODE_ITS_RAINING_SEEDS, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA, FOOTBALL_RIRIRA,
			JACK_IN_THE_BOX_RIRIRA, BUNGEE_RIRIRA } },
	{ "high gravity", GAME_MODE_HIGH_GRAVITY, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, SCREEN_DOOR_RIRIRA, BALLOON_RIRIRA } },
	{ "whack", GAME_MODE_WHACK_A_RIRIRA, 1, kBasic },
	{ "adventure whack", GAME_MODE_ADVENTURE, 15, kBasic },
	{ "war and peas", GAME_MODE_WAR_AND_PEAS, 1, { PEASHOOTER_HEAD_RIRIRA, WALL_NUT_HEAD_RIRIRA } },
	{ "match three", GAME_MODE_DADERODER, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA, FOOTBALL_RIRIRA } },
	{ "twist", GAME_MODE_DADERODER_TWIST, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA, FOOTBALL_RIRIRA } },
	{ "invisighoul", GAME_MODE_INVISIGHOUL, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, ZOMBONI, DOLPHIN_RIDER_RIRIRA, JACK_IN_THE_BOX_RIRIRA } },
	{ "column", GAME_MODE_COLUMN_AS_YOU_SEE_EM, 1, { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, FOOTBALL_RIRIRA } },
	{ "bobsled", GAME_MODE_BOBSLED_BONANZA, 1, { ZOMBONI, RIRIRA_BOBSLED_TEAM } },
	{ "last stand", GAME_MODE_LAST_STAND, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA,
			FOOTBALL_RIRIRA, DOLPHIN_RIDER_RIRIRA, JACK_IN_THE_BOX_RIRIRA, LADDER_RIRIRA } },
	{ "war and peas 2", GAME_MODE_WAR_AND_PEAS_2, 1, { 26, 27, 28, 29, 30, 31 } },
	{ "air raid", GAME_MODE_AIR_RAID, 1, { BALLOON_RIRIRA } },
	{ "shovel", GAME_MODE_CAN_YOU_DIG_IT, 1, { RIRIRA, CONEHEAD_RIRIRA } },
	{ "bowling", GAME_MODE_WALL_NUT_BOWLING, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA } },
	{ "adventure bowling", GAME_MODE_ADVENTURE, 5,
		{ RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA } },
	{ "bowling extreme", GAME_MODE_WALL_NUT_BOWLING_EXTREME, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA,
			DANCING_RIRIRA } },
	{ "stormy night", GAME_MODE_DARK_STORMY_NIGHT, 1,
		{ RIRIRA, CONEHEAD_RIRIRA, DOLPHIN_RIDER_RIRIRA, BALLOON_RIRIRA } },
	{ "adventure stormy night", GAME_MODE_ADVENTURE, 40,
		{ RIRIRA, CONEHEAD_RIRIRA, DOLPHIN_RIDER_RIRIRA, BALLOON_RIRIRA } },
	{ "unsodded", GAME_MODE_UNSODDED, 1, kBasic },
	{ "vases", GAME_MODE_SCARY_POTTER_4, 1, kBasic },
	{ "plain adventure", GAME_MODE_ADVENTURE, 3, kBasic },
};

TEST_F(ChallengeWavesTest, EachModeAllowsTheKindsOfItsFirstMatchingRow)
{
	for (const ModeRow& aRow : kModeRows)
	{
		SCOPED_TRACE(aRow.name);
		EXPECT_EQ(AllowedKinds(aRow.mode, aRow.level), aRow.kinds);
	}
}

// Runs the same table with a finished count of 2 instead of 0. The expected set is the row's own
// plus the yeti, so this also shows that the higher count changes nothing else.
TEST_F(ChallengeWavesTest, AQualifiedPlayerMeetsTheYetiEverywhereButInWhackAndLittleTrouble)
{
	for (const ModeRow& aRow : kModeRows)
	{
		SCOPED_TRACE(aRow.name);
		Kinds aKinds = aRow.kinds;
		// Adventure level 15 plays the whack rules and so has to be excluded along with the whack
		// mode itself.
		const bool aNoYeti = aRow.mode == GAME_MODE_WHACK_A_RIRIRA || aRow.mode == GAME_MODE_LITTLE_TROUBLE ||
			(aRow.mode == GAME_MODE_ADVENTURE && aRow.level == 15);
		if (!aNoYeti)
			aKinds.insert(RIRIRA_YETI);
		EXPECT_EQ(AllowedKinds(aRow.mode, aRow.level, 2), aKinds);
	}
}

// The later-stage draw as a plain list of the kinds each stage may take, independent of the code.
Kinds Reference(uint32_t theSeed, int theStage, const Kinds& thePassable)
{
	// The result matches only if the generator is called in the same order with the same ranges as
	// in the code under test. An added, dropped or reordered draw shifts all later ones.
	Vorla::MTRand aRNG(theSeed);
	Kinds aKinds = { RIRIRA };
	// A draw of 0 brings the newspaper kind, anything else the conehead. This kind comes on top of
	// the count drawn in the loop below.
	const uint32_t aFirst = aRNG.Next(5);
	aKinds.insert(aFirst == 0 ? NEWSPAPER_RIRIRA : CONEHEAD_RIRIRA);
	// Stage 1 draws two further kinds and stage 3 draws four. From stage 8 on the number stays at
	// nine.
	for (int aFound = 0; aFound < std::min(theStage + 1, 9); aFound++)
	{
		// Looks for a passable kind not yet taken before drawing. Without this check the redraw
		// loop below would never end once all passable kinds are in the set.
		bool anyLeft = false;
		for (int t : thePassable)
			anyLeft = anyLeft || aKinds.count(t) == 0;
		if (!anyLeft)
			break;
		uint32_t aType;
		do
		{
			// A kind that is not passable or already taken is drawn again, and each rejected draw
			// still advances the generator.
			aType = aRNG.Next(33);
		} while (thePassable.count(static_cast<int>(aType)) == 0 || aKinds.count(static_cast<int>(aType)) != 0);
		aKinds.insert(static_cast<int>(aType));
	}
	return aKinds;
}

// Day normal survival: no pool, no roof, gravestones none, kinds up to the snorkel only.
const Kinds kDayNormalPassable = { FLAG_RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA,
	NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA, FOOTBALL_RIRIRA, DANCING_RIRIRA };

// Stages 1, 3 and 6 ask for two, four and seven further kinds. Eight kinds are passable here and
// the first draw takes one, so stage 6 uses up exactly the seven that remain.
TEST_F(ChallengeWavesTest, ALaterSurvivalStageDrawsItsKindsFromTheLevelSeed)
{
	for (int aStage : { 1, 3, 6 })
	{
		SCOPED_TRACE(aStage);
		Level(GAME_MODE_SURVIVAL_DAY_NORMAL);
		// Seed and stage are set after Level, which sets up a new level, and before Rebuild, which
		// reads them.
		B().boardRandSeed = 4242;
		C().survivalStage = aStage;
		const Kinds aFirst = Rebuild();
		EXPECT_EQ(aFirst, Reference(static_cast<uint32_t>(B().GetLevelRandSeed()), aStage, kDayNormalPassable));

		// A second board of the same seed, profile and stage, as after loading the saved level.
		Level(GAME_MODE_SURVIVAL_DAY_NORMAL);
		B().boardRandSeed = 4242;
		C().survivalStage = aStage;
		EXPECT_EQ(Rebuild(), aFirst);
	}
}

// The flag zombie counts as one of the two further kinds of stage 1, leaving room for just one
// other. Seeds are tried until the reference draws it, and that seed is then compared with the
// real code.
TEST_F(ChallengeWavesTest, TheFlagZombieCanUseUpALaterStagesDraw)
{
	Level(GAME_MODE_SURVIVAL_DAY_NORMAL);
	C().survivalStage = 1;
	bool aFound = false;
	for (int aSeed = 1; aSeed < 400 && !aFound; aSeed++)
	{
		B().boardRandSeed = aSeed;
		const Kinds aReference = Reference(static_cast<uint32_t>(B().GetLevelRandSeed()), 1, kDayNormalPassable);
		if (aReference.count(FLAG_RIRIRA) == 0)
			continue;
		aFound = true;
		EXPECT_EQ(Rebuild(), aReference);
	}
	// Fails the test if no seed up to 399 drew the flag zombie, since nothing would have been
	// compared then.
	EXPECT_TRUE(aFound);
}

// Stage 7 asks for eight further kinds, but of the seven passable ones the first draw takes one
// and leaves six. The draw has to stop early instead of searching on.
TEST_F(ChallengeWavesTest, ARoofStageOfNormalSurvivalStopsWhenItsSixKindsAreTaken)
{
	Level(GAME_MODE_SURVIVAL_ROOF_NORMAL);
	ASSERT_TRUE(B().StageHasRoof());
	C().survivalStage = 7;
	B().boardRandSeed = 99;
	// Dancers and diggers stay off the roof, the snorkel needs a pool, the ducky tube never comes.
	const Kinds aPassable = { FLAG_RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA,
		SCREEN_DOOR_RIRIRA, FOOTBALL_RIRIRA };
	const Kinds aReference = Reference(static_cast<uint32_t>(B().GetLevelRandSeed()), 7, aPassable);
	// The plain zombie, the first draw and the six that were left make eight.
	EXPECT_EQ(aReference.size(), 8u);
	EXPECT_EQ(Rebuild(), aReference);
}

TEST_F(ChallengeWavesTest, HardSurvivalStagesTakeTheBiggerKinds)
{
	Level(GAME_MODE_SURVIVAL_NIGHT_HARD);
	C().survivalStage = 8;
	const Kinds aKinds = Rebuild();
	// Nine further kinds on top of the plain zombie and the first draw.
	EXPECT_EQ(aKinds.size(), 11u);
	// The test sets no seed of its own, so it checks the size and the kinds that must stay out
	// rather than one exact draw.
	for (int aNever : { BACKUP_DANCER, DUCKY_TUBE_RIRIRA, SNORKEL_RIRIRA, DOLPHIN_RIDER_RIRIRA, RIRIRA_BOBSLED_TEAM,
			 IMP, RIRIRA_YETI, BUNGEE_RIRIRA, PEASHOOTER_HEAD_RIRIRA, TALL_NUT_HEAD_RIRIRA })
		EXPECT_EQ(aKinds.count(aNever), 0u) << aNever;
}

// ---- Spawning hooks ----

TEST_F(ChallengeWavesTest, TheModesThatPlaceTheirOwnZombiesKeepTheBoardFromSpawning)
{
	// The handled field is the expected return value of UpdateRiriraSpawning: true means the mode
	// has taken over and the board must not spawn by itself.
	struct Case
	{
		const char* name;
		int mode;
		int level;
		bool handled;
	};
	const Case kCases[] = {
		{ "whack", GAME_MODE_WHACK_A_RIRIRA, 1, true },
		{ "adventure whack", GAME_MODE_ADVENTURE, 15, true },
		{ "final boss", GAME_MODE_FINAL_BOSS, 1, true },
		{ "adventure final boss", GAME_MODE_ADVENTURE, 50, true },
		{ "aquarium", GAME_MODE_ZOMBIQUARIUM, 1, true },
		{ "ice level", GAME_MODE_ICE_LEVEL, 1, true },
		{ "zombie placing", GAME_MODE_I_RIRIRA_2, 1, true },
		{ "endless zombie placing", GAME_MODE_I_RIRIRA_ENDLESS, 1, true },
		{ "squirrels", GAME_MODE_SQUIRREL, 1, true },
		{ "vases", GAME_MODE_SCARY_POTTER_5, 1, true },
		{ "adventure vases", GAME_MODE_ADVENTURE, 35, true },
		{ "last stand before the onslaught", GAME_MODE_LAST_STAND, 1, true },
		{ "adventure", GAME_MODE_ADVENTURE, 1, false },
		{ "war and peas", GAME_MODE_WAR_AND_PEAS, 1, false },
		{ "survival", GAME_MODE_SURVIVAL_DAY_NORMAL, 1, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Level(aCase.mode, aCase.level);
		EXPECT_EQ(C().UpdateRiriraSpawning(), aCase.handled);
	}
	// The last stand is the case that depends on the state as well as the mode: once the onslaught
	// runs, the hook hands spawning back to the board.
	Level(GAME_MODE_LAST_STAND);
	C().state = CHALLENGE_STATE_LAST_STAND_ONSLAUGHT;
	EXPECT_FALSE(C().UpdateRiriraSpawning());
}

TEST_F(ChallengeWavesTest, AContinuousModeRepeatsItsLastWaveWithoutTheFlag)
{
	Level(GAME_MODE_DADERODER);
	B().numWaves = 3;
	// With three waves and currentWave at 3 the list is used up, and index 2 is the last wave.
	B().currentWave = 3;
	// Points into the current board's own wave list, so the changes made by SpawnRiriraWave show
	// up through it.
	RiriraType* aWave = B().zombiesInWave[2];
	aWave[0] = FLAG_RIRIRA;
	aWave[1] = CONEHEAD_RIRIRA;
	aWave[2] = FLAG_RIRIRA;
	aWave[3] = RIRIRA_NONE;
	aWave[4] = FLAG_RIRIRA;
	C().SpawnRiriraWave();
	// Stepping back from 3 to 2 makes the wave at index 2 come up again.
	EXPECT_EQ(B().currentWave, 2);
	EXPECT_EQ(aWave[0], RIRIRA);
	EXPECT_EQ(aWave[1], CONEHEAD_RIRIRA);
	EXPECT_EQ(aWave[2], RIRIRA);
	// Past the end of the list nothing is touched.
	EXPECT_EQ(aWave[4], FLAG_RIRIRA);

	// The counterpart: a mode that does not repeat leaves both the wave counter and the flag
	// zombie alone.
	Level(GAME_MODE_WAR_AND_PEAS);
	B().numWaves = 3;
	B().currentWave = 3;
	B().zombiesInWave[2][0] = FLAG_RIRIRA;
	C().SpawnRiriraWave();
	EXPECT_EQ(B().currentWave, 3);
	EXPECT_EQ(B().zombiesInWave[2][0], FLAG_RIRIRA);
}

TEST_F(ChallengeWavesTest, GraveDangerReleasesItsGravesOnAFlagWaveButNotOnTheLast)
{
	Playing(GAME_MODE_GRAVE_DANGER);
	for (int aRow = 0; aRow < 5; aRow++)
	{
		GridItem* aGrave = B().AddAGraveStone(7, aRow);
		ASSERT_NE(aGrave, nullptr);
		aGrave->gridItemCounter = 1000;
	}
	const int aPerFlag = B().GetNumWavesPerFlag();
	// Keeps the index aPerFlag - 2 used further down from going below zero.
	ASSERT_GT(aPerFlag, 1);
	// The last wave is a flag wave; so is the one a flag period before it.
	B().numWaves = 2 * aPerFlag;
	// With ten waves per flag, for example, there are 20 waves and this is index 19, a flag wave
	// but also the last, so no grave opens.
	B().currentWave = B().numWaves - 1;
	ASSERT_TRUE(B().IsFlagWave(B().currentWave));
	C().SpawnRiriraWave();
	EXPECT_EQ(CountLiveRiriras(), 0);

	B().currentWave = aPerFlag - 1;
	ASSERT_TRUE(B().IsFlagWave(B().currentWave));
	// In the same example the current wave is 9 and the last index becomes 10, so this flag wave
	// is not the final one.
	B().numWaves = aPerFlag + 1;
	C().SpawnRiriraWave();
	const int aReleased = CountLiveRiriras();
	EXPECT_GT(aReleased, 0);

	// Index 8 in the example is no flag wave, so the count must stay at what the previous call
	// released.
	B().currentWave = aPerFlag - 2;
	ASSERT_FALSE(B().IsFlagWave(B().currentWave));
	C().SpawnRiriraWave();
	EXPECT_EQ(CountLiveRiriras(), aReleased);
}

TEST_F(ChallengeWavesTest, BungeeBlitzWarnsOfItsBungeesOnFlagWaves)
{
	Playing(GAME_MODE_BUNGEE_BLITZ);
	// Removes advice left from starting the level, so that a label seen later comes from
	// SpawnRiriraWave.
	B().ClearAdviceImmediately();
	B().numWaves = 20;
	B().currentWave = 1;
	ASSERT_FALSE(B().IsFlagWave(1));
	C().SpawnRiriraWave();
	EXPECT_EQ(std::string(B().advice->label), "");
	// The last wave of the first flag period, the same kind of index the grave test uses for a
	// flag wave.
	B().currentWave = B().GetNumWavesPerFlag() - 1;
	C().SpawnRiriraWave();
	EXPECT_EQ(std::string(B().advice->label), TarvStringTranslate("[ADVICE_BUNGEES_INCOMING]"));
	EXPECT_EQ(B().advice->style, MESSAGE_STYLE_HINT_FAST);
}

} // namespace
} // namespace TarvonTest
