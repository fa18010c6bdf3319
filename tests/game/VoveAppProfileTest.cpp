// Tests of the profile update on finishing a level, read back from the profile file the update
// writes: adventure progress and its flags, the stage achievements, the puzzle and mini-game
// records with their first-win answers and unlock news, and the mini-game trophy achievement.
#include "tests/game/BoardTestKit.h"

#include "framework/Common.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/system/PlayerInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace TarvonTest
{
namespace
{

// Each test finishes a level on a board of its own and then checks two things: the update's answer
// and the profile. Finish sets up the board and runs the update, while Saved loads a second
// PlayerInfo from disk, so the checks see what was written and not what mPlayer holds in memory.
// mPlayer lives through the whole test, so a second Finish builds on the progress and flags the
// first one left unless the test resets them.
class VoveAppProfileTest : public BoardTest
{
protected:
	// The profile files go below the test's own temporary folder.
	VoveAppProfileTest()
	{
		Vorla::MkDir(mTemp.File("user"));
		Vorla::SetAppDataFolder(mTemp.File("user"));
	}
	// The folder setting lives outside the fixture and would outlast it. This body runs before the
	// base class is destroyed, so mTemp still exists here.
	~VoveAppProfileTest() override { Vorla::SetAppDataFolder(""); }

	// The profile as its file holds it now.
	PlayerInfo Saved()
	{
		// A missing file has to fail by itself: the fields of a fresh PlayerInfo could otherwise
		// agree with a test that expects zero or false.
		EXPECT_TRUE(std::filesystem::exists(mTemp.File("user/userdata/user" + std::to_string(mPlayer->profileId) + ".dat")));
		PlayerInfo aSaved;
		// LoadDetails takes no argument, so the id has to be in place before the call.
		aSaved.profileId = mPlayer->profileId;
		aSaved.LoadDetails();
		return aSaved;
	}

	// Turns the flags into the set of their indexes, so that one comparison finds an achievement
	// too many as well as one missing. Flags 9 and 15 alone give { 9, 15 }.
	std::set<int> Achievements(const PlayerInfo& thePlayer)
	{
		std::set<int> aSet;
		for (int i = 0; i < PlayerInfo::NUM_ACHIEVEMENTS; i++)
			if (thePlayer.earnedAchievements[i])
				aSet.insert(i);
		return aSet;
	}

	// Makes a new board each time and returns the update's answer. theLevel goes to the board and
	// not to the player; the modes other than adventure are finished with 0.
	bool Finish(int theMode, int theLevel = 0)
	{
		Board& aBoard = MakeBoard(theMode);
		aBoard.level = theLevel;
		return A().UpdatePlayerProfileForFinishingLevel();
	}
};

TEST_F(VoveAppProfileTest, Level50StartsAdventureAgain)
{
	// A fresh player already stands at level 1, so starting from 50 makes the 1 read back prove
	// that the update reset it.
	mPlayer->level = 50;
	EXPECT_FALSE(Finish(GAME_MODE_ADVENTURE, 50));
	PlayerInfo aSaved = Saved();
	EXPECT_EQ(aSaved.level, 1);
	EXPECT_EQ(aSaved.finishedAdventure, 1u);
	EXPECT_EQ(aSaved.showAdventureCompleteMessage, 1);
	EXPECT_TRUE(aSaved.earnedAchievements[0]);

	// The second completion counts without the first-completion message.
	mPlayer->showAdventureCompleteMessage = 0;
	// mPlayer is back at level 1 by now, so the second completion depends on the board being given
	// level 50 again. The count goes from 1 to 2.
	EXPECT_FALSE(Finish(GAME_MODE_ADVENTURE, 50));
	aSaved = Saved();
	EXPECT_EQ(aSaved.finishedAdventure, 2u);
	EXPECT_EQ(aSaved.showAdventureCompleteMessage, 0);
}

TEST_F(VoveAppProfileTest, Level34OfTheFirstPlaySetsItsFlag)
{
	// The player's own level is left alone here; the 35 in the file comes from the board's 34.
	EXPECT_FALSE(Finish(GAME_MODE_ADVENTURE, 34));
	EXPECT_EQ(Saved().level, 35);
	EXPECT_EQ(Saved().storeIntroPending, 1);

	// The same player is used again, so a 1 left from the first run would look as if the update
	// had set it.
	mPlayer->storeIntroPending = 0;
	mPlayer->finishedAdventure = 1;
	Finish(GAME_MODE_ADVENTURE, 34);
	EXPECT_EQ(Saved().storeIntroPending, 0);
}

TEST_F(VoveAppProfileTest, StageAchievementsFollowHowTheStageWasPlayed)
{
	// The rows hold the conditions apart. Pool level 25 without peas gives 7, while level 15 with
	// the same flags gives nothing; fog without mushrooms gives 15 on level 31 but not on 35.
	// Level 45 has no catapults either, yet only 15 is earned, where level 44 gives 9 as well.
	const struct
	{
		const char* mName;
		int mLevel;
		StageBackground mBackground;
		bool mPeas, mCatapults, mMushroomsOnly, mMushrooms;
		std::set<int> mAchievements;
	} kCases[] = {
		{ "pool without peas", 25, BACKGROUND_POOL, false, false, true, true, { 7 } },
		{ "pool with peas", 25, BACKGROUND_POOL, true, false, false, false, {} },
		{ "roof without catapults", 41, BACKGROUND_ROOF, true, false, false, false, { 9 } },
		{ "day with mushrooms only", 5, BACKGROUND_DAY, true, true, true, true, { 14 } },
		{ "night without mushrooms", 12, BACKGROUND_NIGHT, true, true, false, false, { 15 } },
		{ "night with mushrooms", 12, BACKGROUND_NIGHT, true, true, false, true, {} },
		{ "fog without peas or mushrooms", 31, BACKGROUND_FOG, false, true, false, false, { 15 } },
		{ "night roof without catapults or mushrooms", 44, BACKGROUND_NIGHT_ROOF, true, false, false, false, { 9, 15 } },
		{ "a conveyor belt on the roof", 45, BACKGROUND_NIGHT_ROOF, true, false, false, false, { 15 } },
		{ "level 15", 15, BACKGROUND_POOL, false, false, true, false, {} },
		{ "level 35", 35, BACKGROUND_FOG, false, false, false, false, {} },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Earned flags stay on the shared player. Without this the 7 of the first row would turn
		// up in the second, which expects an empty set.
		std::fill(std::begin(mPlayer->earnedAchievements), std::end(mPlayer->earnedAchievements), false);
		Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
		aBoard.level = aCase.mLevel;
		aBoard.background = aCase.mBackground;
		aBoard.peaShooterUsed = aCase.mPeas;
		aBoard.catapultPlantsUsed = aCase.mCatapults;
		aBoard.mushroomAndCoffeeBeansOnly = aCase.mMushroomsOnly;
		aBoard.mushroomsUsed = aCase.mMushrooms;
		A().UpdatePlayerProfileForFinishingLevel();
		EXPECT_EQ(Achievements(Saved()), aCase.mAchievements);
		// The level advances in every row, with or without an achievement: 15 is saved as 16.
		EXPECT_EQ(Saved().level, aCase.mLevel + 1);
	}
}

TEST_F(VoveAppProfileTest, ASurvivalStageThatIsNotTheLastStillGivesStageAchievements)
{
	Board& aBoard = MakeBoard(GAME_MODE_SURVIVAL_NIGHT_NORMAL);
	aBoard.background = BACKGROUND_NIGHT;
	aBoard.mushroomsUsed = false;
	EXPECT_FALSE(A().UpdatePlayerProfileForFinishingLevel());
	EXPECT_EQ(Achievements(Saved()), std::set<int>({ 15 }));
}

TEST_F(VoveAppProfileTest, TheLastSurvivalStageIsAFirstWinUntilTheModeIsBeaten)
{
	mPlayer->finishedAdventure = 1;
	// The last stage won: its ten waves sent and the win fade running.
	Board& aBoard = MakeBoard(GAME_MODE_SURVIVAL_DAY_NORMAL);
	aBoard.challenge->survivalStage = 4;
	aBoard.numWaves = aBoard.currentWave = 10;
	aBoard.boardFadeOutCounter = 600;
	// If the setup did not make a final stage, the answers below would be about something else, so
	// the test stops here.
	ASSERT_TRUE(aBoard.IsFinalSurvivalStage());
	EXPECT_TRUE(A().UpdatePlayerProfileForFinishingLevel());
	PlayerInfo aSaved = Saved();
	EXPECT_EQ(aSaved.ChallengeRecord(GAME_MODE_SURVIVAL_DAY_NORMAL), 5u);
	EXPECT_EQ(aSaved.hasNewSurvival, 1);

	// Beaten now (record 5): another final stage is no first win and brings no news.
	mPlayer->hasNewSurvival = 0;
	// The new board starts over, but mPlayer still carries the record of 5, and that alone changes
	// the answer.
	Board& anAgain = MakeBoard(GAME_MODE_SURVIVAL_DAY_NORMAL);
	anAgain.challenge->survivalStage = 4;
	anAgain.numWaves = anAgain.currentWave = 10;
	anAgain.boardFadeOutCounter = 600;
	EXPECT_FALSE(A().UpdatePlayerProfileForFinishingLevel());
	EXPECT_EQ(Saved().hasNewSurvival, 0);
}

TEST_F(VoveAppProfileTest, PuzzlesCountTheirRunsAndAnswerTheFirstWin)
{
	const struct
	{
		const char* mName;
		int mMode;
		uint32_t mFinished;
		bool mFirst, mSecond;
	} kCases[] = {
		{ "vase breaker 1", GAME_MODE_SCARY_POTTER_1, 0, true, false },
		{ "endless vases", GAME_MODE_SCARY_POTTER_ENDLESS, 0, true, true },
		{ "endless placing", GAME_MODE_I_RIRIRA_ENDLESS, 0, true, true },
		{ "vase breaker 3 before adventure is done", GAME_MODE_SCARY_POTTER_3, 0, false, false },
		{ "vase breaker 3 after adventure", GAME_MODE_SCARY_POTTER_3, 1, true, false },
		{ "placing 3 before adventure is done", GAME_MODE_I_RIRIRA_3, 0, false, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mPlayer->finishedAdventure = aCase.mFinished;
		// Vase breaker 3 appears twice in the table; without the reset its second row would start
		// from a record of 2.
		mPlayer->ChallengeRecord(aCase.mMode) = 0;
		mPlayer->hasNewVaseBreaker = mPlayer->hasNewIRirira = 0;
		EXPECT_EQ(Finish(aCase.mMode), aCase.mFirst);
		PlayerInfo aSaved = Saved();
		EXPECT_EQ(aSaved.ChallengeRecord(aCase.mMode), 1u);
		// Relies on the order of the mode values: in this table the vase modes lie at or below the
		// endless one and the placing modes above it.
		const bool aVases = aCase.mMode <= GAME_MODE_SCARY_POTTER_ENDLESS;
		EXPECT_EQ(aVases ? aSaved.hasNewVaseBreaker : aSaved.hasNewIRirira, aCase.mFirst ? 1 : 0);
		// Only the endless modes answer true again. The run is counted whatever the answer, so the
		// record is 2 afterwards in every row.
		EXPECT_EQ(Finish(aCase.mMode), aCase.mSecond);
		EXPECT_EQ(Saved().ChallengeRecord(aCase.mMode), 2u);
		EXPECT_TRUE(Achievements(Saved()).empty());
	}
}

TEST_F(VoveAppProfileTest, AMiniGameIsAFirstWinOnce)
{
	mPlayer->finishedAdventure = 1;
	EXPECT_TRUE(Finish(GAME_MODE_WALL_NUT_BOWLING));
	EXPECT_EQ(Saved().ChallengeRecord(GAME_MODE_WALL_NUT_BOWLING), 1u);
	EXPECT_EQ(Saved().hasNewMinigame, 1);
	mPlayer->hasNewMinigame = 0;
	EXPECT_FALSE(Finish(GAME_MODE_WALL_NUT_BOWLING));
	EXPECT_EQ(Saved().ChallengeRecord(GAME_MODE_WALL_NUT_BOWLING), 2u);
	EXPECT_EQ(Saved().hasNewMinigame, 0);
	// Before adventure is done a first win brings no news.
	mPlayer->finishedAdventure = 0;
	// Needs a mode not yet won, since bowling already has a record of 2 and could not be a first
	// win.
	EXPECT_TRUE(Finish(GAME_MODE_SLOT_MACHINE));
	EXPECT_EQ(Saved().hasNewMinigame, 0);
}

TEST_F(VoveAppProfileTest, TheTwentiethMiniGameTrophyGivesItsAchievement)
{
	GameMode aLast = GAME_MODE_ADVENTURE;
	int aPageModes = 0;
	for (const ChallengeDefinition& aDef : gChallengeDefs)
	{
		if (aDef.page != CHALLENGE_PAGE_MINIGAME)
			continue;
		aPageModes++;
		// Overwritten on each match, so it ends as the last mini-game of the table. Its record is
		// then set back to 0, which leaves 19 trophies and makes the coming win the twentieth.
		aLast = aDef.challengeMode;
		mPlayer->ChallengeRecord(aDef.challengeMode) = 1;
	}
	// With any other number of mini-games the win below would not be the twentieth.
	ASSERT_EQ(aPageModes, 20);
	mPlayer->ChallengeRecord(aLast) = 0;
	mPlayer->finishedAdventure = 1;
	EXPECT_TRUE(Finish(aLast));
	EXPECT_EQ(Achievements(Saved()), std::set<int>({ 16 }));
	// The news flag waits for at most 17 trophies.
	EXPECT_EQ(Saved().hasNewMinigame, 0);
}

TEST_F(VoveAppProfileTest, WithoutAPlayerNothingIsRecorded)
{
	// Only the application loses its player. mPlayer still points to the profile, so the test can
	// check afterwards that it did not change.
	A().playerInfo = nullptr;
	EXPECT_FALSE(Finish(GAME_MODE_WALL_NUT_BOWLING));
	EXPECT_FALSE(Finish(GAME_MODE_SCARY_POTTER_ENDLESS));
	EXPECT_FALSE(Finish(GAME_MODE_ADVENTURE, 12));
	A().playerInfo = mPlayer;
	EXPECT_EQ(mPlayer->ChallengeRecord(GAME_MODE_WALL_NUT_BOWLING), 0u);
	EXPECT_EQ(mPlayer->ChallengeRecord(GAME_MODE_SCARY_POTTER_ENDLESS), 0u);
	EXPECT_EQ(mPlayer->level, 1);
}

} // namespace
} // namespace TarvonTest
