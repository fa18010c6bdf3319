// Tests of the level set-up: the starting sun, backgrounds, rows and cells, the gravestones laid
// with the level generator, the draws of a first level, the preset packets and the bank size,
// the mowers, the seed chooser's levels, the start of play, saving on pause and the freezing of
// effects during cut scenes.
#include "tests/game/BoardTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvParticle.h"
#include "framework/Common.h"
#include "framework/MTRand.h"
#include "game/Challenge.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// Checks how a board sets itself up from the game mode, the player's level and an earlier finish
// of the adventure, and then how it starts play, saves and freezes effects. Tests of the whole
// set-up go through Level, which fills in the player's record, makes a board and runs InitLevel;
// tests of one step call MakeBoard and set by hand the fields that step reads. Fixed results are
// held in tables of cases run in a loop, while random ones are replayed with a second generator on
// the same seed. The player's record and the app live as long as the test, so a value written for
// one case stays until another overwrites it.
class BoardLevelTest : public BoardTest
{
protected:
	// A new board of theMode set up for its level, the player at theLevel.
	Board& Level(int theMode, int theLevel = 1, uint32_t theFinished = 0)
	{
		// The record has to be filled in before the board is made, so that both MakeBoard and
		// InitLevel see it. Writing both fields on each call, with 1 and 0 as defaults, also wipes
		// what an earlier case left behind.
		mPlayer->level = theLevel;
		mPlayer->finishedAdventure = theFinished;
		Board& aBoard = MakeBoard(theMode);
		aBoard.InitLevel();
		return aBoard;
	}

	static std::vector<int> Packets(Board& theBoard)
	{
		std::vector<int> aSeeds;
		// Stops at numPackets, not at the size of the array, because the slots beyond it hold no
		// seed and would lengthen the list.
		for (int i = 0; i < theBoard.seedBank->numPackets; i++)
			aSeeds.push_back(theBoard.seedBank->seedPackets[i].packetType);
		return aSeeds;
	}

	static std::vector<int> MowerRows(Board& theBoard)
	{
		std::vector<int> aRows;
		// The rows come back in the order the mowers are stored, so comparing the result with a
		// list also fixes the order in which they were created.
		for (VoveMower& aMower : theBoard.voveMowers)
		{
			// A mower that has just been placed must not be visible yet, so this is checked for
			// each one on the way.
			EXPECT_FALSE(aMower.visible) << aMower.row;
			aRows.push_back(aMower.row);
		}
		return aRows;
	}
};

TEST_F(BoardLevelTest, TheStartingSunFollowsModeAndDifficulty)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		uint32_t finished;
		// Expected sun for difficulty 2, 1, 0 and 3, in that order. In most cases hard equals the
		// unaltered amount, normal adds 100 and easy 200: first level 1 gives 150, 250, 350 and
		// 150. The last stand departs from this, with 5000 unaltered but 9990, 10090 and 10190 for
		// the others.
		int hard, normal, easy, unaltered;
	};
	const Case kCases[] = {
		{ "mode 20", GAME_MODE_DADERODER, 1, 0, 0, 100, 200, 0 },
		{ "mode 24", GAME_MODE_DADERODER_TWIST, 1, 0, 0, 100, 200, 0 },
		{ "vase breaker", GAME_MODE_SCARY_POTTER_3, 1, 0, 0, 100, 200, 0 },
		{ "whack-a-zombie", GAME_MODE_WHACK_A_RIRIRA, 1, 0, 0, 100, 200, 0 },
		{ "last stand", GAME_MODE_LAST_STAND, 1, 0, 9990, 10090, 10190, 5000 },
		{ "zombie placing", GAME_MODE_I_RIRIRA_1, 1, 0, 150, 250, 350, 150 },
		{ "first level 1", GAME_MODE_ADVENTURE, 1, 0, 150, 250, 350, 150 },
		{ "finished level 1", GAME_MODE_ADVENTURE, 1, 1, 50, 150, 250, 50 },
		{ "mode 16", GAME_MODE_WAR_AND_PEAS, 1, 0, 50, 150, 250, 50 },
	};
	for (const Case& aCase : kCases)
	{
		const std::pair<int, int> aDifficulties[] = { { 2, aCase.hard }, { 1, aCase.normal }, { 0, aCase.easy },
			{ 3, aCase.unaltered } };
		for (auto [aDifficulty, aSun] : aDifficulties)
		{
			SCOPED_TRACE(std::string(aCase.name) + " difficulty " + std::to_string(aDifficulty));
			// The difficulty must be set before the level is built, since the sun is read straight
			// after InitLevel and nothing works it out again later.
			A().mDifficulty = aDifficulty;
			EXPECT_EQ(Level(aCase.mode, aCase.level, aCase.finished).sunMoney, aSun);
		}
	}
}

TEST_F(BoardLevelTest, TheBackgroundComesFromLevelOrMode)
{
	// Pairs of level and expected background, played with the adventure finished once. The
	// background does not simply change every ten levels: 31 gives 3, but 35 gives 1 and 41 gives
	// 4.
	const std::pair<int, int> kLevels[] = { { 10, 0 }, { 11, 1 }, { 21, 2 }, { 31, 3 }, { 35, 1 }, { 41, 4 }, { 50, 5 },
		{ 51, 0 } };
	for (auto [aLevel, aBackground] : kLevels)
		EXPECT_EQ(Level(GAME_MODE_ADVENTURE, aLevel, 1).background, aBackground) << "level " << aLevel;
	const std::pair<int, int> kModes[] = { { 2, 1 }, { 3, 2 }, { 4, 3 }, { 5, 4 }, { 35, 5 }, { 43, 7 }, { 23, 8 },
		{ 50, 9 } };
	// The player stays at level 1 here, so the differing backgrounds can only come from the mode.
	for (auto [aMode, aBackground] : kModes)
		EXPECT_EQ(Level(aMode).background, aBackground) << "mode " << aMode;
}

TEST_F(BoardLevelTest, RowsAndCellsFollowTheBackgroundAndTheFirstLevels)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		// The expected kind of each row, counted from row 0. In first level 1 only row 2 is in
		// use, levels 2 and 3 open rows 1 to 3, and level 4 opens rows 0 to 4.
		std::vector<int> rows;
	};
	const Case kCases[] = {
		{ "first level 1", GAME_MODE_ADVENTURE, 1, { 0, 0, 1, 0, 0, 0 } },
		{ "first level 2", GAME_MODE_ADVENTURE, 2, { 0, 1, 1, 1, 0, 0 } },
		{ "first level 3", GAME_MODE_ADVENTURE, 3, { 0, 1, 1, 1, 0, 0 } },
		{ "first level 4", GAME_MODE_ADVENTURE, 4, { 1, 1, 1, 1, 1, 0 } },
		{ "unsodded", GAME_MODE_UNSODDED, 1, { 0, 1, 1, 1, 0, 0 } },
		{ "pool", GAME_MODE_SURVIVAL_POOL_NORMAL, 1, { 1, 1, 2, 2, 1, 1 } },
		{ "roof", GAME_MODE_SURVIVAL_ROOF_NORMAL, 1, { 1, 1, 1, 1, 1, 0 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = Level(aCase.mode, aCase.level);
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		{
			SCOPED_TRACE(aRow);
			EXPECT_EQ(aBoard.planeRowKind[aRow], aCase.rows[aRow]);
			// The cells are derived from the row's kind, so a whole row must be uniform: no row
			// kind means dirt, water means water and anything else means grass. The row kinds are
			// indexed by row alone, but gridSquareType takes the column first.
			const VoveCellKind aCell = aCase.rows[aRow] == ROW_NONE ? CELL_DIRT
				: aCase.rows[aRow] == ROW_WATER					 ? CELL_WATER
																 : CELL_GRASS;
			for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
				EXPECT_EQ(aBoard.gridSquareType[aCol][aRow], aCell) << aCol;
		}
	}
}

TEST_F(BoardLevelTest, NightGravesAreLaidWithTheLevelGenerator)
{
	// The profile id and the app's seed go into the level's seed together with the level number,
	// 4242 + 3 + 11 = 4256, so both must be set before InitLevel lays the graves.
	mPlayer->profileId = 3;
	A().mRandSeed = 4242;
	// The global generator gets a seed of its own, unrelated to the level's. The expected graves
	// are replayed from the level seed alone, so a board that drew them from the global generator
	// would not match.
	Vorla::SRand(5);
	Board& aBoard = Level(GAME_MODE_ADVENTURE, 11);

	// Replay: one in column 6, one in 7, two in 8, rows drawn by the level generator; row 5 is dirt.
	Vorla::MTRand aLevelRng(static_cast<uint32_t>(aBoard.GetLevelRandSeed()));
	EXPECT_EQ(aBoard.GetLevelRandSeed(), 4242 + 3 + 11);
	std::set<std::pair<int, int>> anExpected;
	for (auto [aCol, aCount] : { std::pair { 6, 1 }, std::pair { 7, 1 }, std::pair { 8, 2 } })
	{
		// The counter moves on only when a grave finds a place, so the loop draws as often as it
		// takes.
		for (int aPlaced = 0; aPlaced < aCount;)
		{
			const int aRow = static_cast<int>(aLevelRng.Next(6u));
			// A draw of row 5, or of a cell already taken in column 8, is thrown away but has
			// still used up a number. The replay keeps in step only as long as the board rejects
			// the same draws in the same order.
			if (aRow < 5 && anExpected.insert({ aCol, aRow }).second)
				aPlaced++;
		}
	}
	std::set<std::pair<int, int>> aLaid;
	int aSpecial = 0;
	for (GridItem& anItem : aBoard.gridItems)
	{
		EXPECT_EQ(anItem.gridItemType, GRIDITEM_GRAVESTONE);
		aLaid.insert({ anItem.gridX, anItem.gridY });
		aSpecial += anItem.gridItemState == GRIDITEM_STATE_GRAVESTONE_SPECIAL ? 1 : 0;
	}
	EXPECT_EQ(aLaid, anExpected);
	// Of the four gravestones laid, exactly one is of the special kind.
	EXPECT_EQ(aSpecial, 1);
}

TEST_F(BoardLevelTest, AFirstLevelOneDrawsFiveNumbersAndANightLevelHasNoSkySunYet)
{
	Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
	// Seeded between MakeBoard and InitLevel, so numbers drawn while the board is being made do
	// not count towards the five.
	Vorla::SRand(77);
	aBoard.InitLevel();
	// Four wave picks, then the sky sun's countdown.
	Vorla::MTRand aReplay(77);
	for (int i = 0; i < 4; i++)
		aReplay.Next();
	// The countdown starts at 425 plus a draw below 276, which gives 425 to 700.
	EXPECT_EQ(aBoard.sunCountDown, 425 + static_cast<int>(aReplay.Next(276u)));
	// The next global number must equal the replay's sixth. An extra or missing draw in InitLevel
	// would shift the sequence and show up here, even if the countdown happened to match.
	EXPECT_EQ(Vorla::Rand(), static_cast<int>(aReplay.Next()));

	// Level 12 is a night level, where the countdown stays at 0 instead of getting a random start.
	EXPECT_EQ(Level(GAME_MODE_ADVENTURE, 12, 1).sunCountDown, 0);
}

TEST_F(BoardLevelTest, PresetPacketsFillTheBank)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		std::vector<int> seeds;
	};
	const Case kCases[] = {
		{ "first level 1", GAME_MODE_ADVENTURE, 1, { 0 } },
		{ "first level 2", GAME_MODE_ADVENTURE, 2, { 0, 1 } },
		{ "whack-a-zombie level", GAME_MODE_ADVENTURE, 15, { 4, 11, 2 } },
		{ "vase breaker", GAME_MODE_SCARY_POTTER_1, 1, { 2 } },
		{ "mode 23", GAME_MODE_ZOMBIQUARIUM, 1, { 58, 59 } },
		{ "mode 30", GAME_MODE_WHACK_A_RIRIRA, 1, { 4, 11, 14 } },
		{ "mode 42", GAME_MODE_ICE_LEVEL, 1, { 0, 2, 3, 7, 5, 6 } },
		{ "mode 61", GAME_MODE_I_RIRIRA_1, 1, { 60, 63, 67 } },
		{ "mode 68", GAME_MODE_I_RIRIRA_8, 1, { 74, 61, 63, 66, 65, 64 } },
		{ "mode 70", GAME_MODE_I_RIRIRA_ENDLESS, 1, { 74, 61, 62, 63, 66, 65, 64, 67, 72 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = Level(aCase.mode, aCase.level);
		EXPECT_EQ(Packets(aBoard), aCase.seeds);
		// Runs over all slots, not just the filled ones: the unused ones must also have their
		// index and position, and must hold no seed.
		for (int i = 0; i < SeedBank::MAX_PACKETS; i++)
		{
			const SeedPacket& aPacket = aBoard.seedBank->seedPackets[i];
			EXPECT_EQ(aPacket.index, i);
			EXPECT_EQ(aPacket.y, 8);
			EXPECT_EQ(aPacket.x, aBoard.GetSeedPacketPositionX(i));
			if (i >= aBoard.seedBank->numPackets)
			{
				EXPECT_EQ(aPacket.packetType, SEED_NONE) << i;
			}
		}
	}
}

TEST_F(BoardLevelTest, TheBankSizeFollowsLevelModeAndSlots)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		uint32_t slots;
		int packets;
	};
	// Bought slots add to the bank only where the level allows it: three of them raise level 14
	// from 6 packets to 9, but level 3 still has 3.
	const Case kCases[] = {
		{ "level 1", GAME_MODE_ADVENTURE, 1, 0, 1 },
		{ "level 14, 3 slots", GAME_MODE_ADVENTURE, 14, 3, 9 },
		{ "level 14", GAME_MODE_ADVENTURE, 14, 0, 6 },
		{ "level 3, 3 slots", GAME_MODE_ADVENTURE, 3, 3, 3 },
		{ "conveyor", GAME_MODE_ADVENTURE, 10, 0, 10 },
		{ "no bank", GAME_MODE_ITS_RAINING_SEEDS, 1, 0, 0 },
		{ "slot machine", GAME_MODE_SLOT_MACHINE, 1, 0, 3 },
		{ "mode 20", GAME_MODE_DADERODER, 1, 0, 0 },
		{ "mode 23", GAME_MODE_ZOMBIQUARIUM, 1, 0, 2 },
		{ "mode 42", GAME_MODE_ICE_LEVEL, 1, 0, 6 },
		{ "mode 65", GAME_MODE_I_RIRIRA_5, 1, 0, 4 },
		{ "mode 69", GAME_MODE_I_RIRIRA_9, 1, 0, 8 },
		{ "mode 70", GAME_MODE_I_RIRIRA_ENDLESS, 1, 0, 9 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		mPlayer->level = aCase.level;
		mPlayer->purchases[STORE_ITEM_SEED_SLOT] = aCase.slots;
		Board& aBoard = MakeBoard(aCase.mode);
		// InitLevel is not run here, so the level is set by hand; outside the adventure it is 0.
		aBoard.level = aCase.mode == GAME_MODE_ADVENTURE ? aCase.level : 0;
		EXPECT_EQ(aBoard.GetNumSeedsInBank(), aCase.packets);
	}
}

TEST_F(BoardLevelTest, MowersGoIntoTheRowsThatTakeZombies)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		uint32_t roofCleaners;
		std::vector<int> rows;
	};
	// The rows with mowers are not the same as the rows with grass. Unsodded expects mowers in
	// rows 0 to 4, although the row test above expects kind 0 for its rows 0 and 4.
	const Case kCases[] = {
		{ "vase level 35", GAME_MODE_ADVENTURE, 35, 0, { 0, 1, 2, 3, 4, 5 } },
		{ "first level 1", GAME_MODE_ADVENTURE, 1, 0, { 2 } },
		{ "pool", GAME_MODE_SURVIVAL_POOL_NORMAL, 1, 0, { 0, 1, 2, 3, 4, 5 } },
		{ "unsodded", GAME_MODE_UNSODDED, 1, 0, { 0, 1, 2, 3, 4 } },
		{ "roof without cleaners", GAME_MODE_SURVIVAL_ROOF_NORMAL, 1, 0, {} },
		{ "roof with cleaners", GAME_MODE_SURVIVAL_ROOF_NORMAL, 1, 1, { 0, 1, 2, 3, 4 } },
		{ "vase breaker", GAME_MODE_SCARY_POTTER_2, 1, 0, {} },
		{ "mode 20", GAME_MODE_DADERODER, 1, 0, {} },
		{ "mode 23", GAME_MODE_ZOMBIQUARIUM, 1, 0, {} },
		{ "mode 24", GAME_MODE_DADERODER_TWIST, 1, 0, {} },
		{ "mode 31", GAME_MODE_LAST_STAND, 1, 0, {} },
		{ "mode 43", GAME_MODE_ZEN_GARDEN, 1, 0, {} },
		{ "mode 50", GAME_MODE_TREE_OF_WISDOM, 1, 0, {} },
		{ "squirrel", GAME_MODE_SQUIRREL, 1, 0, {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// Written for every case, so that the cleaners bought for one roof case do not carry over
		// into the next.
		mPlayer->purchases[STORE_ITEM_ROOF_CLEANER] = aCase.roofCleaners;
		Board& aBoard = Level(aCase.mode, aCase.level);
		// InitLevel does not place the mowers; this separate call does, and it needs the rows and
		// background that InitLevel has set.
		aBoard.InitVoveMowers();
		EXPECT_EQ(MowerRows(aBoard), aCase.rows);
	}
}

TEST_F(BoardLevelTest, TheSeedChooserOpensFromLevelEightOfAFirstPlay)
{
	for (int aLevel = 1; aLevel <= 8; aLevel++)
	{
		mPlayer->level = aLevel;
		Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
		aBoard.level = aLevel;
		// On a first play levels 1 to 7 give no choice and level 8 is the first that does.
		EXPECT_EQ(aBoard.ChooseSeedsOnCurrentLevel(), aLevel == 8) << aLevel;
	}
	mPlayer->finishedAdventure = 1;
	Board& aFinished = MakeBoard(GAME_MODE_ADVENTURE);
	aFinished.level = 1;
	EXPECT_TRUE(aFinished.ChooseSeedsOnCurrentLevel());
	// The adventure still counts as finished at this point, which alone would open the chooser, so
	// each refusal here comes from the mode.
	for (int aMode : { GAME_MODE_DADERODER, GAME_MODE_INVISIGHOUL, GAME_MODE_ZOMBIQUARIUM, GAME_MODE_PORTAL_COMBAT,
			 GAME_MODE_COLUMN_AS_YOU_SEE_EM, GAME_MODE_ICE_LEVEL, GAME_MODE_I_RIRIRA_3, GAME_MODE_SLOT_MACHINE,
			 GAME_MODE_WALL_NUT_BOWLING })
		EXPECT_FALSE(MakeBoard(aMode).ChooseSeedsOnCurrentLevel()) << aMode;
	EXPECT_TRUE(MakeBoard(GAME_MODE_SURVIVAL_DAY_NORMAL).ChooseSeedsOnCurrentLevel());
}

TEST_F(BoardLevelTest, StartingPlayGrantsImmortalAndNotesTheBoss)
{
	Board& anEndless = MakeBoard(GAME_MODE_SURVIVAL_POOL_ENDLESS);
	anEndless.challenge->survivalStage = 9;
	anEndless.StartLevel();
	EXPECT_FALSE(mPlayer->earnedAchievements[17]);
	// Stage 10 of the endless pool counts as 20 flags, which is enough for the achievement; stage
	// 9 just before was not.
	anEndless.challenge->survivalStage = 10;
	EXPECT_EQ(anEndless.GetSurvivalFlagsCompleted(), 20);
	anEndless.StartLevel();
	EXPECT_TRUE(mPlayer->earnedAchievements[17]);

	// Taken back so that the normal survival board, at the same stage 10, has to show that it does
	// not grant it.
	mPlayer->earnedAchievements[17] = false;
	Board& aNormal = MakeBoard(GAME_MODE_SURVIVAL_POOL_NORMAL);
	aNormal.challenge->survivalStage = 10;
	aNormal.StartLevel();
	EXPECT_FALSE(mPlayer->earnedAchievements[17]);

	Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
	aBoard.level = 12;
	// Set to true first to show that StartLevel writes the flag both ways: it is cleared while no
	// boss is on the board and set once the zombie array holds one.
	aBoard.firstPlainRiriraSwapped = true;
	aBoard.StartLevel();
	EXPECT_FALSE(aBoard.firstPlainRiriraSwapped);
	Ririra* aBoss = aBoard.zombies.DataArrayAlloc();
	ASSERT_NE(aBoss, nullptr);
	aBoss->ririraType = BOSS;
	aBoard.StartLevel();
	EXPECT_TRUE(aBoard.firstPlainRiriraSwapped);
}

class BoardSaveTest : public BoardLevelTest
{
protected:
	// The data folder is moved into the test's temporary folder before a board is made, so saves
	// and profiles land there. The destructor sets it again, so later tests do not write into a
	// folder that is gone.
	BoardSaveTest() { Vorla::SetAppDataFolder(mTemp.File("user")); }
	~BoardSaveTest() override { Vorla::SetAppDataFolder(""); }

	// Counts log entries about a failed write. Where the folder has been made unusable, this gives
	// the number of attempted saves.
	int CouldntWriteLines() const
	{
		int aCount = 0;
		for (const LogEntry& anEntry : mLogs.Entries())
			aCount += anEntry.mMessage.find("Couldn't write") != std::string::npos ? 1 : 0;
		return aCount;
	}
};

TEST_F(BoardSaveTest, PausingTwiceTriesOneSaveAndAFailedWriteIsLogged)
{
	// A plain file where the folder of saved levels should be: the write must fail.
	mTemp.Write("user/userdata", "not a folder");
	Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
	A().gameScene = APP_SCENE_PLAYING;
	// Cleared after the board is made, so only lines from the two pauses are counted. The second
	// Pause(true) finds the board already paused and must not try another save.
	mLogs.Clear();
	aBoard.Pause(true);
	aBoard.Pause(true);
	EXPECT_TRUE(aBoard.paused);
	EXPECT_EQ(CouldntWriteLines(), 1);
	// The failed save must leave the file in place and not replace it with a folder.
	EXPECT_TRUE(std::filesystem::is_regular_file(mTemp.File("user/userdata")));
}

TEST_F(BoardSaveTest, SomeBoardsAreNeverSaved)
{
	for (int aMode : { GAME_MODE_ICE_LEVEL, GAME_MODE_ZEN_GARDEN, GAME_MODE_TREE_OF_WISDOM, GAME_MODE_UPSELL,
			 GAME_MODE_INTRO })
	{
		SCOPED_TRACE(aMode);
		Board& aBoard = MakeBoard(aMode);
		A().gameScene = APP_SCENE_PLAYING;
		mLogs.Clear();
		EXPECT_FALSE(aBoard.TryToSaveGame());
		aBoard.Pause(true);
		EXPECT_EQ(CouldntWriteLines(), 0);
	}
	// Outside play nothing is saved either; during the win fade the end sequence is completed instead.
	Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
	A().gameScene = APP_SCENE_LEVEL_INTRO;
	mLogs.Clear();
	EXPECT_FALSE(aBoard.TryToSaveGame());
	// Back to the playing scene, so that the next refusal can only come from the fade counter.
	A().gameScene = APP_SCENE_PLAYING;
	aBoard.boardFadeOutCounter = 300;
	EXPECT_FALSE(aBoard.TryToSaveGame());
	EXPECT_EQ(CouldntWriteLines(), 0);
	// Completing the win writes the profile, but no saved level is written.
	if (std::filesystem::exists(mTemp.File("user/userdata")))
	{
		// The folder may hold a profile by now, so the check looks only for the extension of saved
		// levels.
		for (const auto& anEntry : std::filesystem::directory_iterator(mTemp.File("user/userdata")))
			EXPECT_NE(anEntry.path().extension(), ".v4") << anEntry.path();
	}
}

TEST_F(BoardSaveTest, ASurvivalSaveKeepsTheBestFlagCount)
{
	Board& aBoard = MakeBoard(GAME_MODE_SURVIVAL_DAY_HARD);
	A().gameScene = APP_SCENE_PLAYING;
	aBoard.challenge->survivalStage = 2;
	// Stage 2 of this mode counts as 4 flags, so a record of 3 is raised to 4, while the 9 set
	// below is higher and must stay.
	mPlayer->ChallengeRecord(GAME_MODE_SURVIVAL_DAY_HARD) = 3;
	aBoard.TryToSaveGame();
	EXPECT_EQ(mPlayer->ChallengeRecord(GAME_MODE_SURVIVAL_DAY_HARD), 4u);
	mPlayer->ChallengeRecord(GAME_MODE_SURVIVAL_DAY_HARD) = 9;
	aBoard.TryToSaveGame();
	EXPECT_EQ(mPlayer->ChallengeRecord(GAME_MODE_SURVIVAL_DAY_HARD), 9u);
}

TEST_F(BoardLevelTest, CutScenesFreezeGraveBustersSparklesAndSleepLetters)
{
	StartEffectSystem();
	Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
	EffectSystem* aSystem = A().effectSystem;
	// Takes a slot straight from the array instead of starting a real effect, so the type and the
	// two flags have to be set here.
	const auto AddParticle = [&](ParticleEffect theEffect) {
		TarvParticleSystem* aSystemOne = aSystem->particleHolder->particleSystems.DataArrayAlloc();
		aSystemOne->effectType = theEffect;
		aSystemOne->dead = false;
		aSystemOne->dontUpdate = false;
		return aSystemOne;
	};
	TarvParticleSystem* aGrave = AddParticle(ParticleEffect::GraveBuster);
	TarvParticleSystem* aSparkle = AddParticle(ParticleEffect::PoolSparkly);
	// A neighbouring type that must go on running, which shows that the freeze goes by the exact
	// effect type.
	TarvParticleSystem* anOther = AddParticle(ParticleEffect::GraveBusterDie);
	Reanimation* aLetters[2];
	for (Reanimation*& aLetter : aLetters)
	{
		aLetter = aSystem->reanimationHolder->reanimations.DataArrayAlloc();
		aLetter->reanimationType = ReanimationType::Z;
	}
	Reanimation* aPuff = aSystem->reanimationHolder->reanimations.DataArrayAlloc();
	aPuff->reanimationType = ReanimationType::Puff;

	aBoard.FreezeEffectsForCutscene(true);
	EXPECT_TRUE(aGrave->dontUpdate);
	EXPECT_TRUE(aSparkle->dontUpdate);
	EXPECT_FALSE(anOther->dontUpdate);
	EXPECT_EQ(aLetters[0]->animRate, 0.0f);
	EXPECT_EQ(aLetters[1]->animRate, 0.0f);
	// The puff's rate is not set in this test; 12 is what the new reanimation started with, so the
	// freeze has left it alone.
	EXPECT_EQ(aPuff->animRate, 12.0f);

	// While the ice freeze runs the sparkles are left alone.
	aBoard.iceTrapCounter = 300;
	// Unfreezing draws a new rate for each sleep letter, 6 plus a random part up to 2, in the
	// order of the array. The final comparison of the next number proves that there were two draws
	// and no more.
	Vorla::SRand(8);
	aBoard.FreezeEffectsForCutscene(false);
	EXPECT_FALSE(aGrave->dontUpdate);
	EXPECT_TRUE(aSparkle->dontUpdate);
	Vorla::MTRand aReplay(8);
	for (Reanimation* aLetter : aLetters)
		EXPECT_EQ(aLetter->animRate, 6.0f + static_cast<float>(aReplay.Next(2.0f)));
	EXPECT_EQ(Vorla::Rand(), static_cast<int>(aReplay.Next()));
}

} // namespace
} // namespace TarvonTest
