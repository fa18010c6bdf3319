// Tests of the board's end of a level: the win fade and its light-fill sound, the mowers turned
// into gold coins one by one with rising pitch, the countdown to the next survival stage, the
// loss with its death message, and the win cut short by a save during the fade.
#include "tests/game/ActorTestKit.h"

#include "effects/Reanimator.h"
#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/Dialog.h"
#include "game/Board.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/VoveCommon.h"
#include "game/VoveMower.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/DialogHubFixture.h"
#include "tests/game/PlayRecorder.h"
#include "tests/game/ScopedSwap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Drives the board's level-end sequence one update at a time and checks on which update each thing
// happens. A test makes a board with MakeWonBoard, adds mowers, coins or zombies, starts the
// ending with FadeOutLevel or RirirasWon, and then calls Tick, which runs only the deletion queue
// and the level-end step. FadeOutLevel chooses the path: a fade for a level in play, a countdown
// for a survival stage, or an immediate finish outside play. A recording sound manager stands in
// for the real one, so the time and pitch of each sound can be read back.
class BoardLevelEndTest : public ActorTest
{
protected:
	BoardLevelEndTest()
	{
		mApp->mSoundManager = mSounds;
		mApp->muteGameSounds = false;
		// Gives the two messages texts of their own, so the tests can compare the exact words
		// shown.
		EXPECT_TRUE(TarvStringListReadItems("[ADVICE_MORE_RIRIRAS]\nMore are coming\n"
											"[ZOMBIQUARIUM_DEATH_MESSAGE]\nThe tank is lost\n"));
	}
	~BoardLevelEndTest() override
	{
		// The board goes while the sound manager still exists; then the application's pointer is
		// cleared before the recorder is deleted.
		DeleteBoard();
		mApp->mSoundManager = nullptr;
		delete mSounds;
	}

	Board& MakeWonBoard(int theLevel, int theMode = GAME_MODE_ADVENTURE)
	{
		Board& aBoard = MakeActorBoard(theMode, BACKGROUND_DAY);
		// Only the level number is set. Nothing is won until the test calls FadeOutLevel.
		aBoard.level = theLevel;
		return aBoard;
	}

	VoveMower* AddMower(Board& theBoard, int theRow, VoveMowerState theState = MOWER_WAITING)
	{
		// Takes a mower straight from the array and fills in only what the ending reads here: row,
		// state and place. Row 2 stands at y 80 + 200 = 280.
		VoveMower* aMower = theBoard.voveMowers.DataArrayAlloc();
		aMower->row = theRow;
		aMower->mowerState = theState;
		aMower->posX = -21.0f;
		aMower->posY = 80.0f + 100.0f * theRow;
		return aMower;
	}

	std::vector<Coin*> LiveCoins(Board& theBoard, CoinType theType)
	{
		// The pointers lead into the board's own array, so they are good only while the board and
		// those coins exist.
		std::vector<Coin*> aList;
		for (Coin& aCoin : theBoard.coins)
			if (!aCoin.dead && aCoin.coinType == theType)
				aList.push_back(&aCoin);
		return aList;
	}

	// One update of the level end as the application runs it: dead objects freed first.
	void Tick(Board& theBoard)
	{
		// Freeing comes first, so an object that dies in this step stays in the array, marked
		// dead, until the next Tick.
		theBoard.ProcessDeleteQueue();
		theBoard.UpdateLevelEndSequence();
	}

	PlayRecorder* mSounds = new PlayRecorder();
	// The ids 11 to 14 are arbitrary but distinct; the tests count plays by them.
	ScopedSoundId mLightFill { Vorla::SOUND_LIGHTFILL, 11 };
	ScopedSoundId mPoints { Vorla::SOUND_POINTS, 12 };
	ScopedSoundId mHugeWave { Vorla::SOUND_HUGE_WAVE, 13 };
	ScopedSoundId mLoseMusic { Vorla::SOUND_LOSEMUSIC, 14 };
};

TEST_F(BoardLevelEndTest, TheWinFadeLastsByLevelAndLightsUpAt300)
{
	const struct
	{
		int mLevel;
		int mFade;
		// The update at which the light-fill sound must be heard; 0 means it is not heard at all,
		// as on levels 9 and 49.
		int mLightFillAt;
	} kCases[] = { { 9, 500, 0 }, { 49, 500, 0 }, { 12, 600, 300 }, { 50, 600, 300 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mLevel);
		mSounds->mPlays.clear();
		Board& aBoard = MakeWonBoard(aCase.mLevel);
		// Set so that the check below can show that FadeOutLevel turns the speed-up off.
		A().speedUp = true;
		aBoard.FadeOutLevel();
		EXPECT_FALSE(A().speedUp);
		EXPECT_EQ(aBoard.boardFadeOutCounter, aCase.mFade);
		int aLightFill = 0;
		int aComplete = 0;
		// The limit of 700 lies beyond the longest fade of 600, so a level that never completes
		// fails the check instead of looping for ever.
		for (int aTick = 1; aTick <= 700 && aComplete == 0; aTick++)
		{
			Tick(aBoard);
			if (aLightFill == 0 && mSounds->Count(11) > 0)
				aLightFill = aTick;
			if (aBoard.levelComplete)
				aComplete = aTick;
		}
		// The counter loses one per update, so a fade of 600 completes on update 600, and the
		// sound at update 300 falls in the middle.
		EXPECT_EQ(aComplete, aCase.mFade);
		EXPECT_EQ(aLightFill, aCase.mLightFillAt);
		EXPECT_LE(mSounds->Count(11), 1);
	}
}

TEST_F(BoardLevelEndTest, MowersBecomeGoldCoinsFromUpdate200Every40)
{
	const struct
	{
		int mMowers;
		// The pitch rises by one per mower and ends at 5, so it starts at 6 minus their number:
		// three mowers give 3, 4, 5.
		std::vector<double> mPitches;
	} kCases[] = { { 1, { 5 } }, { 3, { 3, 4, 5 } }, { 6, { 0, 1, 2, 3, 4, 5 } } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMowers);
		mSounds->mPlays.clear();
		Board& aBoard = MakeWonBoard(12);
		for (int aRow = 0; aRow < aCase.mMowers; aRow++)
			AddMower(aBoard, aRow);
		// A mower that went off pays nothing.
		AddMower(aBoard, 5, MOWER_RUNNING);
		aBoard.FadeOutLevel();
		// The running mower in row 5 is left out of the count.
		EXPECT_EQ(A().voveMowersLeft, aCase.mMowers);
		// The first coin is due after 200 updates and each later one 40 after the last: three
		// mowers pay at 200, 240 and 280.
		EXPECT_EQ(aBoard.scoreNextMowerCounter, 200);
		std::vector<int> aCoinTicks;
		size_t aCoins = 0;
		// Stops one update before the fade of 600 completes the level.
		for (int aTick = 1; aTick <= 599; aTick++)
		{
			Tick(aBoard);
			const std::vector<Coin*> aGold = LiveCoins(aBoard, COIN_GOLD_DOLLAR);
			// Nothing collects the coins in this loop, so the list only grows, and growth marks
			// the update on which a mower paid.
			if (aGold.size() > aCoins)
			{
				aCoinTicks.push_back(aTick);
				// The lowest row goes first; the coin starts at the mower and is collected at once.
				const int aRow = aCase.mMowers - static_cast<int>(aGold.size());
				// The coin appears 40 right of and 40 below the mower's place. For the first of
				// three mowers, in row 2, that is x 19 and y 320.
				EXPECT_EQ(aGold.back()->x, -21 + 40);
				EXPECT_EQ(aGold.back()->y, 80 + 100 * aRow + 40);
				EXPECT_EQ(aGold.back()->coinMotion, MOTION_COLLECT_AT_ONCE);
				aCoins = aGold.size();
			}
		}
		ASSERT_EQ(aCoinTicks.size(), static_cast<size_t>(aCase.mMowers));
		for (size_t i = 0; i < aCoinTicks.size(); i++)
			EXPECT_EQ(aCoinTicks[i], 200 + 40 * static_cast<int>(i)) << i;
		std::vector<double> aPitches;
		// Plays of id 12 are kept in the order heard, so the comparison checks the order of the
		// pitches as well as their values.
		for (const PlayRecorder::Play& aPlay : mSounds->mPlays)
			if (aPlay.mId == 12)
				aPitches.push_back(aPlay.mPitch);
		EXPECT_EQ(aPitches, aCase.mPitches);
	}
}

TEST_F(BoardLevelEndTest, TheFirstTenLevelsOfAFirstPlayPayNoMowers)
{
	// Zero finished adventures makes this a first play; level 10 is the last one that pays nothing
	// for mowers.
	mPlayer->finishedAdventure = 0;
	Board& aBoard = MakeWonBoard(10);
	AddMower(aBoard, 0);
	aBoard.FadeOutLevel();
	// A counter of 0 means no mower payment is planned, although a mower is waiting in row 0.
	EXPECT_EQ(aBoard.scoreNextMowerCounter, 0);
	for (int aTick = 1; aTick <= 600; aTick++)
		Tick(aBoard);
	EXPECT_TRUE(aBoard.levelComplete);
	EXPECT_TRUE(LiveCoins(aBoard, COIN_GOLD_DOLLAR).empty());
}

TEST_F(BoardLevelEndTest, OutsidePlayTheLevelEndsAtOnce)
{
	Board& aBoard = MakeWonBoard(12);
	A().gameScene = APP_SCENE_LEVEL_INTRO;
	// A leftover value that must be overwritten: the count ends at 0 even with a mower waiting on
	// the board.
	A().voveMowersLeft = 4;
	AddMower(aBoard, 0);
	aBoard.FadeOutLevel();
	EXPECT_TRUE(aBoard.levelComplete);
	EXPECT_EQ(A().voveMowersLeft, 0);
	// Still -1, so no fade was started; the level was completed directly inside FadeOutLevel.
	EXPECT_EQ(aBoard.boardFadeOutCounter, -1);
}

TEST_F(BoardLevelEndTest, ASurvivalStageCountsDownToTheNextOne)
{
	Board& aBoard = MakeWonBoard(0, GAME_MODE_SURVIVAL_DAY_NORMAL);
	aBoard.FadeOutLevel();
	// Survival uses this counter in place of the fade, whose own counter stays at -1.
	EXPECT_EQ(aBoard.nextSurvivalStageCounter, 500);
	EXPECT_EQ(aBoard.boardFadeOutCounter, -1);
	EXPECT_STREQ(aBoard.advice->label, "More are coming");
	EXPECT_EQ(aBoard.advice->style, MESSAGE_STYLE_BIG_MIDDLE);
	EXPECT_EQ(mSounds->Count(13), 1);
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		EXPECT_EQ(aBoard.iceTimer[aRow], 500) << aRow;
	// The level is saved once the countdown reaches 1, not before.
	const std::string aSaved = Vorla::GetAppDataPath(GetSavedGameName(GAME_MODE_SURVIVAL_DAY_NORMAL,
		static_cast<int>(mPlayer->profileId)));
	// Runs 498 updates, which takes the counter from 500 to 2, the last value before the save.
	for (int aTick = 1; aTick < 499; aTick++)
		Tick(aBoard);
	EXPECT_EQ(aBoard.nextSurvivalStageCounter, 2);
	EXPECT_FALSE(std::filesystem::exists(aSaved)) << aSaved;
	// This update brings the counter to 1 and writes the save file while the level is still not
	// complete.
	Tick(aBoard);
	EXPECT_FALSE(aBoard.levelComplete);
	EXPECT_EQ(aBoard.nextSurvivalStageCounter, 1);
	EXPECT_TRUE(std::filesystem::exists(aSaved)) << aSaved;
	// The last update reaches 0 and completes the level.
	Tick(aBoard);
	EXPECT_TRUE(aBoard.levelComplete);
	EXPECT_EQ(aBoard.nextSurvivalStageCounter, 0);
}

TEST_F(BoardLevelEndTest, ALossStartsTheZombiesWonSceneOnce)
{
	Board& aBoard = MakeWonBoard(12);
	A().speedUp = true;
	Ririra* aWinner = aBoard.AddRiriraInRow(CONEHEAD_RIRIRA, 2, -1);
	// A dying gargantuar off the vove's left goes; one still on the vove stays.
	Ririra* aGoneGargantuar = aBoard.AddRiriraInRow(GARGANTUAR, 1, -1);
	aGoneGargantuar->phase = PHASE_RIRIRA_DYING;
	// The place is kept both as a float and as whole pixels, so the two are set together.
	aGoneGargantuar->posX = -200.0f;
	aGoneGargantuar->x = -200;
	Ririra* aNearGargantuar = aBoard.AddRiriraInRow(GARGANTUAR, 3, -1);
	aNearGargantuar->phase = PHASE_RIRIRA_DYING;
	aNearGargantuar->posX = 100.0f;
	aNearGargantuar->x = 100;
	aBoard.RirirasWon(aWinner);
	EXPECT_FALSE(A().speedUp);
	EXPECT_EQ(A().gameScene, APP_SCENE_RIRIRAS_WON);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_LOST);
	// Both gargantuars are dying; only the one at -200 is removed, while the one at 100 stays.
	EXPECT_TRUE(aGoneGargantuar->dead);
	EXPECT_FALSE(aNearGargantuar->dead);
	// The scene of the zombies' win has begun, but its game-over dialog is not open yet.
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_GAME_OVER), nullptr);

	// Clears the outcome so that a second loss would show. The repeated call leaves it at none,
	// yet still turns the speed-up off.
	A().boardOutcome = BOARD_OUTCOME_NONE;
	A().speedUp = true;
	aBoard.RirirasWon(aWinner);
	EXPECT_FALSE(A().speedUp);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_NONE);
}

TEST_F(BoardLevelEndTest, TheAquariumEndsWithItsDeathMessage)
{
	StandInResourceVariables aResources;
	WriteReanimTracks("RirirasWon", { "anim_screen", "fullscreen", "Ririras_won" });
	Board& aBoard = MakeWonBoard(0, GAME_MODE_ZOMBIQUARIUM);
	// No zombie walks in to win here, so the loss is reported without a winner.
	aBoard.RirirasWon(nullptr);
	// Unlike an ordinary loss, the scene stays in play and the dialog comes straight away.
	EXPECT_EQ(A().gameScene, APP_SCENE_PLAYING);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_LOST);
	Vorla::Dialog* aDialog = A().GetDialog(VOVE_DIALOG_GAME_OVER);
	ASSERT_NE(aDialog, nullptr);
	EXPECT_EQ(aDialog->mLines, "The tank is lost");
	EXPECT_EQ(mSounds->Count(14), 1);
	Reanimation* aScreen = nullptr;
	// Searches the effect system for the overlay by its kind, since RirirasWon gives no handle to
	// it.
	for (Reanimation& aReanim : A().effectSystem->reanimationHolder->reanimations)
		if (aReanim.reanimationType == ReanimationType::RirirasWon)
			aScreen = &aReanim;
	ASSERT_NE(aScreen, nullptr);
	EXPECT_EQ(aScreen->overlayMatrix.m02, -220.0f);
	EXPECT_EQ(aScreen->overlayMatrix.m12, 0.0f);
	EXPECT_EQ(aScreen->renderOrder, 900000);
	EXPECT_EQ(aScreen->loopType, ReanimLoopType::OnceAndHold);
	ReanimatorTrackInstance* aFullscreen = aScreen->GetTrackInstanceByName("fullscreen");
	ASSERT_NE(aFullscreen, nullptr);
	// The full-screen track is tinted black behind the message.
	EXPECT_EQ(aFullscreen->trackColor, Vorla::Color::Black);
	A().KillDialog(VOVE_DIALOG_GAME_OVER);
}

TEST_F(BoardLevelEndTest, SavingDuringTheFadePaysEachMowerOnceAndRecordsOnce)
{
	// One adventure finished and level 50 reached: winning it must wrap the level to 1 and raise
	// the finished count to 2.
	mPlayer->finishedAdventure = 1;
	mPlayer->level = 50;
	mPlayer->coins = 100;
	Board& aBoard = MakeWonBoard(50);
	AddMower(aBoard, 0);
	AddMower(aBoard, 1);
	// A mower that has gone off pays nothing here either.
	AddMower(aBoard, 2, MOWER_RUNNING);
	Coin* aFlying = aBoard.AddCoin(10, 10, COIN_SILVER_DOLLAR, MOTION_DROPPED);
	// Already on its way to the bank, so the save must still credit it; the seed packet below is
	// not being collected and only disappears.
	aFlying->isBeingCollected = true;
	Coin* aLying = aBoard.AddCoin(10, 10, COIN_USABLE_SEEDS, MOTION_DROPPED);
	aBoard.FadeOutLevel();
	// Does at once what the rest of the fade would have done, so the saved profile already holds
	// the money and the new level.
	aBoard.CompleteEndLevelSequenceForSaving();
	// Two mowers of 5 and the silver coin in flight.
	EXPECT_EQ(mPlayer->coins, 111);
	// The board's own tally grows by the same 5 + 5 + 1.
	EXPECT_EQ(aBoard.moneyCollected, 11);
	EXPECT_TRUE(aFlying->dead);
	EXPECT_TRUE(aLying->dead);
	EXPECT_EQ(mPlayer->level, 1);
	EXPECT_EQ(mPlayer->finishedAdventure, 2u);

	// A second save and then the rest of the fade must not pay the mowers again; the coins stay at
	// 111.
	aBoard.CompleteEndLevelSequenceForSaving();
	for (int aTick = 1; aTick <= 600; aTick++)
		Tick(aBoard);
	EXPECT_TRUE(aBoard.levelComplete);
	EXPECT_TRUE(LiveCoins(aBoard, COIN_GOLD_DOLLAR).empty());
	EXPECT_EQ(mPlayer->coins, 111);
	// The win is already recorded, so another attempt returns false and leaves the level and the
	// finished count alone.
	EXPECT_FALSE(A().UpdatePlayerProfileForFinishingLevel());
	EXPECT_EQ(mPlayer->finishedAdventure, 2u);
	EXPECT_EQ(mPlayer->level, 1);
}

TEST_F(BoardLevelEndTest, TheWinnerIsTheZombieThatWalkedIn)
{
	Board& aBoard = MakeWonBoard(12);
	// An empty board has no winner, and the answer is null.
	EXPECT_EQ(aBoard.GetWinningRirira(), nullptr);
	aBoard.AddRiriraInRow(CONEHEAD_RIRIRA, 2, -1);
	Ririra* aWinner = aBoard.AddRiriraInRow(CONEHEAD_RIRIRA, 3, -1);
	// The two coneheads differ in row and in this mark; the one that carries it is chosen, though
	// the other was added first.
	aWinner->fromWave = -4;
	EXPECT_EQ(aBoard.GetWinningRirira(), aWinner);
}

} // namespace
} // namespace TarvonTest
