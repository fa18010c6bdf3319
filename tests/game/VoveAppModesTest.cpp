// Tests of the game modes on an application that was constructed but never initialised: the
// challenge table's layout, the level kinds with and without a board, the rules read from the
// player profile, the seed rules, and the stage, plural and log-line texts.
#include "game/VoveApp.h"

#include "effects/TarvCommonHost.h"
#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/system/StoreItem.h"
#include "tests/support/AppTestKit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Takes a mode number, which starts at 1, and reads the table by index, which starts at 0: Row(16)
// is index 15.
const ChallengeDefinition& Row(int theMode)
{
	return GetChallengeDefinition(theMode - 1);
}

// Walks the table by index and tallies rows per page. The rows must stay in mode order, since
// lookups elsewhere go straight from mode minus 1 to a row.
TEST(ChallengeDefsTest, PagesHoldTheirRowsAndEveryRowItsMode)
{
	int aCounts[4] = {};
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
	{
		const ChallengeDefinition& aDef = GetChallengeDefinition(i);
		EXPECT_EQ(aDef.challengeMode, i + 1) << i;
		// These two stop the test instead of just recording a failure, because the page is used as
		// an index into aCounts right after.
		ASSERT_GE(aDef.page, 0);
		ASSERT_LT(aDef.page, 4);
		aCounts[aDef.page]++;
	}
	// The four counts add up to 72 (11 + 20 + 21 + 20), so a row that moves to another page
	// changes two of them.
	EXPECT_EQ(aCounts[CHALLENGE_PAGE_SURVIVAL], 11);
	EXPECT_EQ(aCounts[CHALLENGE_PAGE_MINIGAME], 20);
	EXPECT_EQ(aCounts[CHALLENGE_PAGE_LIMBO], 21);
	EXPECT_EQ(aCounts[CHALLENGE_PAGE_PUZZLE], 20);
}

// On the mini-game and puzzle pages the cell follows from the mode, five to a row: mode 24 is 8
// past the page's first mode 16, so row 1, column 3; mode 61 is 10 past 51, so row 2, column 0.
// The limbo page has no such rule, and modes 49 and 72 even share row 2, column 3.
TEST(ChallengeDefsTest, RowsArePlacedByTheirRules)
{
	const struct
	{
		int mMode;
		ChallengePage mPage;
		int mRow, mCol, mIcon;
		const char* mName;
	} kCases[] = {
		{ 1, CHALLENGE_PAGE_SURVIVAL, 0, 0, 0, "[SURVIVAL_DAY_NORMAL]" },
		{ 10, CHALLENGE_PAGE_SURVIVAL, 1, 4, 9, "[SURVIVAL_ROOF_HARD]" },
		{ 13, CHALLENGE_PAGE_SURVIVAL, 2, 2, 10, "[SURVIVAL_POOL_ENDLESS]" },
		{ 11, CHALLENGE_PAGE_LIMBO, 3, 0, 10, "[SURVIVAL_DAY_ENDLESS]" },
		{ 15, CHALLENGE_PAGE_LIMBO, 3, 3, 10, "[SURVIVAL_ROOF_ENDLESS]" },
		{ 16, CHALLENGE_PAGE_MINIGAME, 0, 0, 0, "[WAR_AND_PEAS]" },
		{ 20, CHALLENGE_PAGE_MINIGAME, 0, 4, 1, "[DADERODER]" },
		{ 24, CHALLENGE_PAGE_MINIGAME, 1, 3, 20, "[DADERODER_TWIST]" },
		{ 35, CHALLENGE_PAGE_MINIGAME, 3, 4, 19, "[FINAL_BOSS]" },
		{ 43, CHALLENGE_PAGE_LIMBO, 1, 2, 7, "[ZEN_GARDEN]" },
		{ 49, CHALLENGE_PAGE_LIMBO, 2, 3, 10, "Squirrel" },
		{ 50, CHALLENGE_PAGE_LIMBO, 2, 4, 10, "Tree of Wisdom" },
		{ 55, CHALLENGE_PAGE_PUZZLE, 0, 4, 10, "[SCARY_POTTER_5]" },
		{ 60, CHALLENGE_PAGE_PUZZLE, 1, 4, 10, "[SCARY_POTTER_ENDLESS]" },
		{ 61, CHALLENGE_PAGE_PUZZLE, 2, 0, 11, "[I_RIRIRA_1]" },
		{ 70, CHALLENGE_PAGE_PUZZLE, 3, 4, 11, "[I_RIRIRA_ENDLESS]" },
		{ 71, CHALLENGE_PAGE_LIMBO, 3, 4, 10, "Upsell" },
		{ 72, CHALLENGE_PAGE_LIMBO, 2, 3, 10, "Intro" },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMode);
		const ChallengeDefinition& aDef = Row(aCase.mMode);
		EXPECT_EQ(aDef.page, aCase.mPage);
		EXPECT_EQ(aDef.row, aCase.mRow);
		EXPECT_EQ(aDef.col, aCase.mCol);
		EXPECT_EQ(aDef.challengeIconIndex, aCase.mIcon);
		EXPECT_STREQ(aDef.challengeName, aCase.mName);
	}
}

// The neutral row has the same page, cell and icon as the row of mode 1, so a caller can tell the
// two apart by mode or name but not by position.
void ExpectNeutral(const ChallengeDefinition& theDef)
{
	EXPECT_EQ(theDef.challengeMode, GAME_MODE_ADVENTURE);
	EXPECT_EQ(theDef.page, CHALLENGE_PAGE_SURVIVAL);
	EXPECT_EQ(theDef.row, 0);
	EXPECT_EQ(theDef.col, 0);
	EXPECT_EQ(theDef.challengeIconIndex, 0);
	EXPECT_STREQ(theDef.challengeName, "");
}

TEST(ChallengeDefsTest, IndicesOutsideTheTableGiveTheNeutralRow)
{
	// -1 is the index adventure mode produces (0 - 1), and 72 is the first index past the last
	// row, 71. The other two lie far out on either side.
	for (int anIndex : { -1, 72, -1000, 1 << 30 })
	{
		SCOPED_TRACE(anIndex);
		ExpectNeutral(GetChallengeDefinition(anIndex));
	}
}

// Owns the application and, when a test asks for one, a board. The application holds plain
// pointers to the board and the player, so the fixture has to keep those pointers in step with
// what it frees. Tests set the mode, board level and profile fields directly and then ask the
// application's rule methods, without starting a level.
class VoveAppModesTest : public TarvonTest::AppTest
{
protected:
	VoveAppModesTest()
	{
		mApp = std::make_unique<VoveApp>();
	}
	~VoveAppModesTest() override
	{
		// The application may already be gone: LevelNameBeforeTheApplication frees it inside the
		// test.
		if (mApp != nullptr)
		{
			// Both pointers are cleared while the objects behind them still exist, so the
			// application's destructor finds neither a freed board nor a player.
			A().board = nullptr;
			A().playerInfo = nullptr;
		}
		// The board was built with a pointer to the application, so it goes first.
		mBoard.reset();
		mApp.reset();
	}

	VoveApp& A() { return *mApp; }
	// A new profile that becomes the current player.
	PlayerInfo& Player(const char* theName = "Ann")
	{
		PlayerInfo* aPlayer = A().profileMgr->AddProfile(theName);
		// An EXPECT, because googletest's ASSERT macros return without a value and do not compile
		// in a function that returns a reference.
		EXPECT_NE(aPlayer, nullptr);
		A().playerInfo = aPlayer;
		return *aPlayer;
	}
	// A least-form board for the "with a board" rules, owned by the fixture.
	void MakeBoard(int theLevel)
	{
		// May be called while a board exists: the new one is built first, the assignment then
		// frees the old one, and the application's pointer is moved last. Nothing should ask the
		// application about its board between these lines.
		mBoard = std::make_unique<Board>(mApp.get());
		mBoard->level = theLevel;
		A().board = mBoard.get();
	}
	void DropBoard()
	{
		// The pointer is cleared before the board is freed. Calling this with no board does no
		// harm, which lets the loops below call it on their first pass.
		A().board = nullptr;
		mBoard.reset();
	}
	// Sets the mode field and nothing else, so a board made earlier stays in place with its level.
	// The number is not checked.
	void Mode(int theMode) { A().gameMode = static_cast<GameMode>(theMode); }

	std::unique_ptr<VoveApp> mApp;
	std::unique_ptr<Board> mBoard;
};

// The modes are taken from both sides of each border: 15 and 16, 50 and 51, 70 and 71. Exactly one
// of the four classes is true in each row, and 71 and 72 fall back to the challenge class after
// the puzzles.
TEST_F(VoveAppModesTest, ModeClasses)
{
	const struct
	{
		int mMode;
		bool mAdventure, mSurvival, mPuzzle, mChallenge;
	} kCases[] = {
		{ 0, true, false, false, false },
		{ 1, false, true, false, false },
		{ 15, false, true, false, false },
		{ 16, false, false, false, true },
		{ 50, false, false, false, true },
		{ 51, false, false, true, false },
		{ 70, false, false, true, false },
		{ 71, false, false, false, true },
		{ 72, false, false, false, true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMode);
		Mode(aCase.mMode);
		EXPECT_EQ(A().IsAdventureMode(), aCase.mAdventure);
		EXPECT_EQ(A().IsSurvivalMode(), aCase.mSurvival);
		EXPECT_EQ(A().IsPuzzleMode(), aCase.mPuzzle);
		EXPECT_EQ(A().IsChallengeMode(), aCase.mChallenge);
	}
	// These predicates judge the mode they are given, not the current one. The loop above leaves
	// the application in mode 72, which must not influence the answers.
	const struct
	{
		int mMode;
		bool mNormal, mHard, mEndless, mEndlessPotter, mEndlessRirira;
	} kGiven[] = {
		{ 1, true, false, false, false, false },
		{ 5, true, false, false, false, false },
		{ 6, false, true, false, false, false },
		{ 10, false, true, false, false, false },
		{ 11, false, false, true, false, false },
		{ 15, false, false, true, false, false },
		{ 16, false, false, false, false, false },
		{ 60, false, false, false, true, false },
		{ 70, false, false, false, false, true },
	};
	for (const auto& aCase : kGiven)
	{
		SCOPED_TRACE(aCase.mMode);
		const GameMode aMode = static_cast<GameMode>(aCase.mMode);
		EXPECT_EQ(A().IsSurvivalNormal(aMode), aCase.mNormal);
		EXPECT_EQ(A().IsSurvivalHard(aMode), aCase.mHard);
		EXPECT_EQ(A().IsSurvivalEndless(aMode), aCase.mEndless);
		EXPECT_EQ(A().IsEndlessScaryPotter(aMode), aCase.mEndlessPotter);
		EXPECT_EQ(A().IsEndlessIRirira(aMode), aCase.mEndlessRirira);
	}
}

using Predicate = bool (VoveApp::*)();

// In rows with mode 0 the board level is what makes the predicate true. The other rows use level
// 1, so that the mode alone has to do it.
struct LevelCase
{
	const char* mName;
	Predicate mPredicate;
	int mMode;
	int mBoardLevel;
};

// Each level kind is true in its mode or on its adventure level once a board exists, false
// without the board, and false on the same board level outside adventure.
TEST_F(VoveAppModesTest, LevelKindsNeedABoard)
{
	const LevelCase kCases[] = {
		{ "bowling", &VoveApp::IsWallnutBowlingLevel, 17, 1 },
		{ "bowling extreme", &VoveApp::IsWallnutBowlingLevel, 33, 1 },
		{ "bowling adventure", &VoveApp::IsWallnutBowlingLevel, 0, 5 },
		{ "slot machine", &VoveApp::IsSlotMachineLevel, 18, 1 },
		{ "whack", &VoveApp::IsWhackARiriraLevel, 30, 1 },
		{ "whack adventure", &VoveApp::IsWhackARiriraLevel, 0, 15 },
		{ "little trouble", &VoveApp::IsLittleTroubleLevel, 25, 1 },
		{ "little trouble adventure", &VoveApp::IsLittleTroubleLevel, 0, 25 },
		{ "scary potter adventure", &VoveApp::IsScaryPotterLevel, 0, 35 },
		{ "stormy", &VoveApp::IsStormyNightLevel, 47, 1 },
		{ "stormy adventure", &VoveApp::IsStormyNightLevel, 0, 40 },
		{ "bungee", &VoveApp::IsBungeeBlitzLevel, 48, 1 },
		{ "bungee adventure", &VoveApp::IsBungeeBlitzLevel, 0, 45 },
		{ "mini-boss 10", &VoveApp::IsMiniBossLevel, 0, 10 },
		{ "mini-boss 20", &VoveApp::IsMiniBossLevel, 0, 20 },
		{ "mini-boss 30", &VoveApp::IsMiniBossLevel, 0, 30 },
		{ "final boss", &VoveApp::IsFinalBossLevel, 35, 1 },
		{ "final boss adventure", &VoveApp::IsFinalBossLevel, 0, 50 },
		{ "squirrel", &VoveApp::IsSquirrelLevel, 49, 1 },
		{ "shovel", &VoveApp::IsShovelLevel, 46, 1 },
		{ "i, ririra", &VoveApp::IsIRiriraLevel, 61, 1 },
		{ "i, ririra endless", &VoveApp::IsIRiriraLevel, 70, 1 },
		{ "art stars", &VoveApp::IsArtChallenge, 22, 1 },
		{ "art wall-nut", &VoveApp::IsArtChallenge, 36, 1 },
		{ "art sunflower", &VoveApp::IsArtChallenge, 40, 1 },
	};
	for (const LevelCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Mode(aCase.mMode);
		// The board of the previous row is still there at this point; without dropping it the next
		// check would not test the boardless case.
		DropBoard();
		EXPECT_FALSE((A().*aCase.mPredicate)());
		MakeBoard(aCase.mBoardLevel);
		EXPECT_TRUE((A().*aCase.mPredicate)());
		if (aCase.mMode == 0)
		{
			// The board's level counts only in adventure.
			Mode(16);
			EXPECT_FALSE((A().*aCase.mPredicate)());
			Mode(0);
			// One level further must already be false, so the level is matched exactly and is not
			// a threshold: bowling holds on level 5 and not on 6.
			mBoard->level = aCase.mBoardLevel + 1;
			EXPECT_FALSE((A().*aCase.mPredicate)());
		}
	}
}

// The scary potter modes are recognised from the mode alone, unlike the whack mode, which stays
// false until its board exists. Code that runs before the board is made gets different answers
// from the two.
TEST_F(VoveAppModesTest, ScaryPotterModesCountBeforeTheirBoard)
{
	for (int aMode : { 51, 55, 60 })
	{
		Mode(aMode);
		EXPECT_TRUE(A().IsScaryPotterLevel()) << aMode;
	}
	// 61 is the mode right after the last scary potter mode, 60.
	Mode(61);
	EXPECT_FALSE(A().IsScaryPotterLevel());
	Mode(30);
	EXPECT_FALSE(A().IsWhackARiriraLevel());
	MakeBoard(1);
	EXPECT_TRUE(A().IsWhackARiriraLevel());
}

TEST_F(VoveAppModesTest, ContinuousAndSeedBankFreeChallenges)
{
	// mWithout is the answer before a board exists and mWith the answer after. Rows that change
	// from false to true are the slot machine (18), the art challenges (22, 36, 40) and the final
	// boss (35, or adventure level 50), whose own predicates need a board.
	const struct
	{
		int mMode;
		int mBoardLevel;
		bool mWithout, mWith;
	} kContinuous[] = {
		{ 20, 1, true, true },
		{ 24, 1, true, true },
		{ 71, 1, true, true },
		{ 72, 1, true, true },
		{ 18, 1, false, true },
		{ 22, 1, false, true },
		{ 35, 1, false, true },
		{ 36, 1, false, true },
		{ 40, 1, false, true },
		{ 0, 50, false, true },
		{ 0, 49, false, false },
		{ 16, 50, false, false },
	};
	for (const auto& aCase : kContinuous)
	{
		SCOPED_TRACE(std::to_string(aCase.mMode) + " level " + std::to_string(aCase.mBoardLevel));
		Mode(aCase.mMode);
		DropBoard();
		EXPECT_EQ(A().IsContinuousChallenge(), aCase.mWithout);
		MakeBoard(aCase.mBoardLevel);
		EXPECT_EQ(A().IsContinuousChallenge(), aCase.mWith);
	}
	// The same two columns for the seed bank rule. The changing rows are the whack mode and level
	// (30, level 15), the squirrel (49) and adventure level 35, where scary potter is known from
	// the board's level. Mode 61 keeps its seed bank in both states.
	const struct
	{
		int mMode;
		int mBoardLevel;
		bool mWithout, mWith;
	} kNoSeedBank[] = {
		{ 19, 1, true, true },
		{ 43, 1, true, true },
		{ 50, 1, true, true },
		{ 51, 1, true, true },
		{ 60, 1, true, true },
		{ 71, 1, true, true },
		{ 72, 1, true, true },
		{ 30, 1, false, true },
		{ 49, 1, false, true },
		{ 0, 15, false, true },
		{ 0, 35, false, true },
		{ 0, 14, false, false },
		{ 61, 1, false, false },
	};
	for (const auto& aCase : kNoSeedBank)
	{
		SCOPED_TRACE(std::to_string(aCase.mMode) + " level " + std::to_string(aCase.mBoardLevel));
		Mode(aCase.mMode);
		DropBoard();
		EXPECT_EQ(A().IsChallengeWithoutSeedBank(), aCase.mWithout);
		MakeBoard(aCase.mBoardLevel);
		EXPECT_EQ(A().IsChallengeWithoutSeedBank(), aCase.mWith);
	}
}

TEST_F(VoveAppModesTest, NightFollowsThePlayersLevel)
{
	// No player has been made yet, and that counts as day.
	EXPECT_FALSE(A().IsNight());
	PlayerInfo& aPlayer = Player();
	// Night covers 11 to 20 and comes back at 31. Among the levels from 41 on, 41 is day but 50 is
	// night. Zero, negative and very large levels must give day and not fail.
	const struct
	{
		int mLevel;
		bool mNight;
	} kCases[] = {
		{ 10, false }, { 11, true }, { 20, true }, { 21, false }, { 31, true }, { 41, false }, { 50, true },
		{ 51, false }, { 0, false }, { -1, false }, { 64, false }, { 1000, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mLevel);
		aPlayer.level = aCase.mLevel;
		EXPECT_EQ(A().IsNight(), aCase.mNight);
	}
	// A mini-game on a board of level 1 still follows the profile.
	Mode(16);
	// The board says level 1 and the profile level 12, so the two sources disagree and the result
	// shows which one is read.
	MakeBoard(1);
	aPlayer.level = 12;
	EXPECT_TRUE(A().IsNight());
}

TEST_F(VoveAppModesTest, CurrentChallengeFollowsTheMode)
{
	Mode(43);
	EXPECT_EQ(A().GetCurrentChallengeIndex(), 42);
	EXPECT_STREQ(A().GetCurrentChallengeDef().challengeName, "[ZEN_GARDEN]");
	Mode(0);
	// Adventure has no row: 0 - 1 gives -1, which the table lookup answers with the neutral row,
	// so callers need no check of their own.
	EXPECT_EQ(A().GetCurrentChallengeIndex(), -1);
	ExpectNeutral(A().GetCurrentChallengeDef());
}

TEST_F(VoveAppModesTest, BeatenChallengesByRecord)
{
	PlayerInfo& aPlayer = Player();
	// The record needed depends on the mode: 5 for normal survival (mode 3), 10 for hard survival
	// (mode 7) and 1 for mini-games. The endless modes 11, 13, 60 and 70 are not beaten even by a
	// record of 1000. Mode 100 has no row in the challenge table but still has a record.
	const struct
	{
		int mMode;
		uint32_t mRecord;
		bool mBeaten;
	} kCases[] = {
		{ 3, 4, false }, { 3, 5, true }, { 7, 9, false }, { 7, 10, true }, { 16, 1, true }, { 16, 0, false },
		{ 13, 1000, false }, { 11, 1000, false }, { 60, 1000, false }, { 70, 1000, false }, { 50, 1, true },
		{ 100, 1, true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.mMode) + " record " + std::to_string(aCase.mRecord));
		aPlayer.ChallengeRecord(aCase.mMode) = aCase.mRecord;
		EXPECT_EQ(A().HasBeatenChallenge(static_cast<GameMode>(aCase.mMode)), aCase.mBeaten);
	}
	// Modes outside 1 to 100 have to be refused before a record is looked up; 0 and 101 are the
	// nearest on each side.
	for (int aMode : { 0, -1, 101, 1 << 20 })
		EXPECT_FALSE(A().HasBeatenChallenge(static_cast<GameMode>(aMode))) << aMode;
}

TEST_F(VoveAppModesTest, TrophiesAndTheGoldSunflower)
{
	PlayerInfo& aPlayer = Player();
	// A fresh profile needs 10 survival, 20 mini-game and 18 puzzle trophies, 48 together. The
	// limbo page adds nothing to the sum.
	EXPECT_EQ(A().TrophiesNeedForGoldSunflower(), 48);
	// Every mode beaten: the endless ones never count.
	for (uint32_t& aRecord : aPlayer.challengeRecords)
		aRecord = 10;
	// A record of 10 is enough even for hard survival, so what is missing from a page is its
	// endless modes: 11 - 1 for survival, 20 - 2 for puzzles and 21 - 4 for limbo.
	EXPECT_EQ(A().GetNumTrophies(CHALLENGE_PAGE_SURVIVAL), 10);
	EXPECT_EQ(A().GetNumTrophies(CHALLENGE_PAGE_MINIGAME), 20);
	EXPECT_EQ(A().GetNumTrophies(CHALLENGE_PAGE_LIMBO), 17);
	EXPECT_EQ(A().GetNumTrophies(CHALLENGE_PAGE_PUZZLE), 18);
	EXPECT_EQ(A().TrophiesNeedForGoldSunflower(), 0);
	// Having every needed trophy is not sufficient; the gold trophy also waits for the finished
	// adventure.
	EXPECT_FALSE(A().EarnedGoldTrophy());
	aPlayer.finishedAdventure = 1;
	EXPECT_TRUE(A().EarnedGoldTrophy());
	// Taking back a single mini-game is enough to lose the gold trophy again, so it is worked out
	// from the records on each call and not remembered.
	aPlayer.ChallengeRecord(GAME_MODE_WAR_AND_PEAS) = 0;
	EXPECT_EQ(A().TrophiesNeedForGoldSunflower(), 1);
	EXPECT_FALSE(A().EarnedGoldTrophy());
}

TEST_F(VoveAppModesTest, UnlocksByLevelAndCompletion)
{
	PlayerInfo& aPlayer = Player();
	struct Case
	{
		const char* mName;
		Predicate mPredicate;
		int mLevelBefore, mLevelAt;
	};
	const Case kCases[] = {
		{ "almanac", &VoveApp::CanShowAlmanac, 14, 15 },
		{ "store", &VoveApp::CanShowStore, 24, 25 },
		{ "zen garden", &VoveApp::CanShowZenGarden, 44, 45 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aPlayer.finishedAdventure = 0;
		aPlayer.level = aCase.mLevelBefore;
		EXPECT_FALSE((A().*aCase.mPredicate)());
		aPlayer.level = aCase.mLevelAt;
		EXPECT_TRUE((A().*aCase.mPredicate)());
		// A finished adventure opens the feature whatever the level, which matters because a
		// player who starts over is back on a low level.
		aPlayer.level = 1;
		aPlayer.finishedAdventure = 1;
		EXPECT_TRUE((A().*aCase.mPredicate)());
	}
	// Level and completion are put back to values that keep the store closed, so that
	// storeUnlocked is the sole reason it opens.
	aPlayer.finishedAdventure = 0;
	aPlayer.level = 1;
	aPlayer.storeUnlocked = 1;
	EXPECT_TRUE(A().CanShowStore());
}

TEST_F(VoveAppModesTest, YetisAndHiddenModes)
{
	PlayerInfo& aPlayer = Player();
	aPlayer.level = 1;
	// Two finished adventures allow yetis from level 1. With one, the player must have reached
	// level 40 again, and with none the level does not help.
	aPlayer.finishedAdventure = 2;
	EXPECT_TRUE(A().CanSpawnYetis());
	aPlayer.finishedAdventure = 1;
	aPlayer.level = 39;
	EXPECT_FALSE(A().CanSpawnYetis());
	aPlayer.level = 40;
	EXPECT_TRUE(A().CanSpawnYetis());
	aPlayer.finishedAdventure = 0;
	EXPECT_FALSE(A().CanSpawnYetis());

	const struct
	{
		const char* mName;
		Predicate mPredicate;
		uint32_t mThreshold;
	} kModes[] = {
		{ "candy burst", &VoveApp::CanDoCandyBurstMode, 1000 },
		{ "boogie", &VoveApp::CanDoBoogieMode, 500 },
		{ "flower drop", &VoveApp::CanDoFlowerDropMode, 100 },
	};
	for (const auto& aCase : kModes)
	{
		SCOPED_TRACE(aCase.mName);
		// The tree's record is used as a running count here, compared with a threshold: 999 is too
		// little for candy burst and 1000 is enough. The profile has no finished adventure at this
		// point, so the record alone decides.
		aPlayer.ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = aCase.mThreshold - 1;
		EXPECT_FALSE((A().*aCase.mPredicate)());
		aPlayer.ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = aCase.mThreshold;
		EXPECT_TRUE((A().*aCase.mPredicate)());
	}
}

TEST_F(VoveAppModesTest, WithoutAPlayerNothingIsUnlocked)
{
	// With a board in place, a false answer below comes from the missing player and not from a
	// missing board.
	MakeBoard(1);
	const Predicate kFalse[] = {
		&VoveApp::HasFinishedAdventure,
		&VoveApp::CanShowAlmanac,
		&VoveApp::CanShowStore,
		&VoveApp::CanShowZenGarden,
		&VoveApp::CanSpawnYetis,
		&VoveApp::EarnedGoldTrophy,
		&VoveApp::CanDoCandyBurstMode,
		&VoveApp::CanDoBoogieMode,
		&VoveApp::CanDoFlowerDropMode,
		&VoveApp::IsNight,
	};
	for (Predicate aPredicate : kFalse)
		EXPECT_FALSE((A().*aPredicate)());
	EXPECT_FALSE(A().HasBeatenChallenge(GAME_MODE_WAR_AND_PEAS));
	for (int aPage = 0; aPage < 4; aPage++)
		EXPECT_EQ(A().GetNumTrophies(static_cast<ChallengePage>(aPage)), 0);
	// Zero here does not mean the gold trophy is earned: EarnedGoldTrophy is false without a
	// player.
	EXPECT_EQ(A().TrophiesNeedForGoldSunflower(), 0);
	EXPECT_EQ(A().GetSeedsAvailable(), 0);
	EXPECT_FALSE(A().HasSeedType(static_cast<SeedType>(0)));
	// A missing player counts as one who has not finished the adventure, so in adventure mode this
	// answers true.
	EXPECT_TRUE(A().IsFirstTimeAdventureMode());
	Mode(16);
	EXPECT_FALSE(A().IsFirstTimeAdventureMode());
}

TEST_F(VoveAppModesTest, FirstTimeAdventure)
{
	PlayerInfo& aPlayer = Player();
	EXPECT_TRUE(A().IsFirstTimeAdventureMode());
	aPlayer.finishedAdventure = 1;
	EXPECT_FALSE(A().IsFirstTimeAdventureMode());
	aPlayer.finishedAdventure = 0;
	Mode(1);
	EXPECT_FALSE(A().IsFirstTimeAdventureMode());
}

TEST_F(VoveAppModesTest, AwardSeedsAndSeedsAvailable)
{
	// Ten levels bring eight seeds, so level 41 gives 4 * 8 + 1 = 33. Level 5 repeats the 4 of
	// level 4. The result stays between 1 and 40, also for levels below 1 or past 50.
	const int kAwards[][2] = {
		{ 1, 1 }, { 4, 4 }, { 5, 4 }, { 10, 8 }, { 11, 9 }, { 41, 33 }, { 49, 40 }, { 50, 40 }, { 51, 40 },
		{ 60, 40 }, { 0, 1 }, { -7, 1 },
	};
	for (const auto& aCase : kAwards)
		EXPECT_EQ(A().GetAwardSeedForLevel(aCase[0]), aCase[1]) << "level " << aCase[0];

	PlayerInfo& aPlayer = Player();
	// Up to level 50 this agrees with the award count. From level 51, or once the adventure is
	// finished, it jumps to 49, which takes in the nine store plants 40 to 48 whether or not they
	// were bought.
	const int kAvailable[][2] = { { 1, 1 }, { 14, 12 }, { 10, 8 }, { 50, 40 }, { 51, 49 }, { 0, 1 }, { -3, 1 } };
	for (const auto& aCase : kAvailable)
	{
		aPlayer.level = aCase[0];
		EXPECT_EQ(A().GetSeedsAvailable(), aCase[1]) << "level " << aCase[0];
	}
	aPlayer.level = 1;
	aPlayer.finishedAdventure = 1;
	EXPECT_EQ(A().GetSeedsAvailable(), 49);
}

TEST_F(VoveAppModesTest, OwnedSeeds)
{
	PlayerInfo& aPlayer = Player();
	auto Has = [&](int theSeed) { return A().HasSeedType(static_cast<SeedType>(theSeed)); };
	aPlayer.level = 1;
	EXPECT_TRUE(Has(0));
	EXPECT_FALSE(Has(1));
	EXPECT_FALSE(Has(40));
	// A store plant depends on its purchase and not on the level: seed 40 is owned on level 1
	// while seed 1 is still missing.
	aPlayer.purchases[STORE_ITEM_GATLING_PEA] = 1;
	EXPECT_TRUE(Has(40));
	EXPECT_FALSE(Has(41));

	aPlayer.level = 51;
	EXPECT_TRUE(Has(39));
	// The available count is 49 on this level, yet an unbought store plant is still not owned.
	EXPECT_FALSE(Has(41));
	EXPECT_FALSE(Has(49));

	aPlayer.finishedAdventure = 1;
	EXPECT_TRUE(Has(39));
	EXPECT_TRUE(Has(40));
	EXPECT_FALSE(Has(48));
	aPlayer.purchases[STORE_ITEM_IMITATER] = 1;
	EXPECT_TRUE(Has(48));
	EXPECT_FALSE(Has(49));
	// Ownership is read from the purchases at the time of the call, so clearing one takes the
	// plant away even after the adventure is finished.
	aPlayer.purchases[STORE_ITEM_GATLING_PEA] = 0;
	EXPECT_FALSE(Has(40));
}

TEST_F(VoveAppModesTest, StageStrings)
{
	// Ten levels make a stage, so 10 is the last of stage 1 and 11 opens stage 2. The stage number
	// stops at 6 and the second number runs on: 65 - 50 gives 6-15.
	const struct
	{
		int mLevel;
		const char* mText;
	} kCases[] = { { 1, "1-1" }, { 10, "1-10" }, { 11, "2-1" }, { 50, "5-10" }, { 55, "6-5" }, { 65, "6-15" } };
	for (const auto& aCase : kCases)
		EXPECT_EQ(A().GetStageString(aCase.mLevel), aCase.mText) << aCase.mLevel;
}

TEST_F(VoveAppModesTest, PluralizeTranslatesAndCounts)
{
	const std::string aFile = mTemp.File("strings.txt");
	{
		// The stream lives in its own block so that it is closed, and its text written out, before
		// the file is read back.
		std::ofstream anOut(aFile);
		anOut << "[ONE_ZOMBIE] one zombie\n[MANY_ZOMBIES] {COUNT} zombies %s\n";
	}
	ASSERT_TRUE(TarvStringListReadFile(aFile.c_str()));
	EXPECT_EQ(A().Pluralize(1, "[ONE_ZOMBIE]", "[MANY_ZOMBIES]"), "one zombie");
	// {COUNT} is replaced by the number, but %s comes through untouched, so the text is not
	// treated as a printf format. Zero takes the plural form.
	EXPECT_EQ(A().Pluralize(3, "[ONE_ZOMBIE]", "[MANY_ZOMBIES]"), "3 zombies %s");
	EXPECT_EQ(A().Pluralize(0, "[ONE_ZOMBIE]", "[MANY_ZOMBIES]"), "0 zombies %s");
	// Texts without brackets are not looked up; they are used as given and still get their count.
	EXPECT_EQ(A().Pluralize(2, "{COUNT} pea", "{COUNT} peas"), "2 peas");
}

TEST_F(VoveAppModesTest, LevelNamesForLogLines)
{
	const struct
	{
		int mScene;
		const char* mName;
	} kScenes[] = { { 0, "Game Loading" }, { 1, "Game Selector" }, { 5, "Award Screen" }, { 7, "Challenge Screen" } };
	// The board is there during the scene checks to show that these scenes are named by themselves
	// and its level is ignored.
	MakeBoard(13);
	for (const auto& aCase : kScenes)
	{
		A().gameScene = static_cast<AppScene>(aCase.mScene);
		EXPECT_EQ(VoveGetCurrentLevelName(), aCase.mName) << aCase.mScene;
	}
	A().gameScene = static_cast<AppScene>(3);
	DropBoard();
	EXPECT_EQ(VoveGetCurrentLevelName(), "Not Playing");
	MakeBoard(13);
	// Board level 13 becomes 2-3 as in GetStageString, and a finished adventure puts an F in
	// front. Outside adventure the name comes from the challenge table as it stands there, with
	// its brackets and untranslated.
	EXPECT_EQ(VoveGetCurrentLevelName(), "2-3");
	Player().finishedAdventure = 1;
	EXPECT_EQ(VoveGetCurrentLevelName(), "F2-3");
	Mode(16);
	EXPECT_EQ(VoveGetCurrentLevelName(), "[WAR_AND_PEAS]");
	Mode(72);
	EXPECT_EQ(VoveGetCurrentLevelName(), "Intro");
}

// The loading thread names the level in its traces while the main thread may be starting one;
// it reads nothing of the game and names the scene it runs under.
TEST_F(VoveAppModesTest, TheLoadingThreadNamesTheLoadingScene)
{
	MakeBoard(13);
	A().gameScene = static_cast<AppScene>(3);
	std::string aName;
	// An ordinary thread that the application did not start gets this answer too. It is joined
	// before aName is read, so the string is not shared between running threads.
	std::thread([&aName] { aName = VoveGetCurrentLevelName(); }).join();
	EXPECT_EQ(aName, "Game Loading");
	// The same state asked for on the main thread gives the level, so the calling thread made the
	// difference and not the scene.
	EXPECT_EQ(VoveGetCurrentLevelName(), "2-3");
}

TEST_F(VoveAppModesTest, LevelNameBeforeTheApplication)
{
	DropBoard();
	// Once the application is destroyed the function must notice that there is none, since log
	// lines can be written before it exists.
	mApp.reset();
	EXPECT_EQ(VoveGetCurrentLevelName(), "Before App");
}

} // namespace
