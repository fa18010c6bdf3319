// Tests of the board's sun account and loot: the cap and the sun achievement, payments that run
// ahead of the sun in flight, the sky-sun intervals and when no sky sun falls, and the band table
// of a zombie's loot with the first coin of level 11 and the 70-wave limit.
#include "tests/game/BoardTestKit.h"

#include "effects/TarvCommon.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/StoreScreen.h"
#include "tests/game/PlayRecorder.h"
#include "tests/game/ScopedSwap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Drives a board's sun and loot code one call at a time and compares the outcome with fixed limits
// or with the same random numbers drawn separately. The sun tests set the balance or the countdown
// directly and read back counters and coins. The loot tests pick a seed by its first roll with
// FirstRoll, then DropOne seeds again, drops one piece and reports its type. The sound manager is
// a recorder, so a refused payment shows up as a count.
class BoardSunTest : public BoardTest
{
protected:
	BoardSunTest() { mApp->mSoundManager = mSounds; }
	~BoardSunTest() override
	{
		// The application's pointer is cleared before the recorder is deleted, so the base
		// fixture's teardown, which runs after this body, cannot reach a deleted object.
		mApp->mSoundManager = nullptr;
		delete mSounds;
	}

	Board& MakePlayingBoard(int theMode = GAME_MODE_ADVENTURE)
	{
		Board& aBoard = MakeBoard(theMode);
		A().gameScene = APP_SCENE_PLAYING;
		return aBoard;
	}

	std::vector<Coin*> LiveCoins(Board& theBoard)
	{
		std::vector<Coin*> aList;
		for (Coin& aCoin : theBoard.coins)
			if (!aCoin.dead)
				aList.push_back(&aCoin);
		return aList;
	}

	// The coin type one drop at (300, 200) gives; COIN_NONE when nothing dropped.
	CoinType DropOne(Board& theBoard, uint32_t theSeed, int theFactor = 1)
	{
		// Emptying the pool makes the coin found below the one from this call. Seeding right
		// before the drop makes its first roll the number FirstRoll gives for the same seed.
		theBoard.coins.DataArrayFreeAll();
		Vorla::SRand(theSeed);
		theBoard.DropLootPiece(300, 200, theFactor);
		const std::vector<Coin*> aCoins = LiveCoins(theBoard);
		EXPECT_LE(aCoins.size(), 1u);
		if (aCoins.empty())
			return COIN_NONE;
		EXPECT_EQ(aCoins[0]->x, 260);
		EXPECT_EQ(aCoins[0]->y, 200);
		EXPECT_EQ(aCoins[0]->coinMotion, MOTION_DROPPED);
		return aCoins[0]->coinType;
	}

	// Gives 0 to 29999 and leaves the global generator reseeded, so a caller that needs a known
	// sequence must seed again, as DropOne does.
	static int FirstRoll(uint32_t theSeed)
	{
		Vorla::SRand(theSeed);
		return Vorla::Rand(30000);
	}

	PlayRecorder* mSounds = new PlayRecorder();
};

TEST_F(BoardSunTest, AddedSunIsCappedAndPaysTheSunAchievement)
{
	// The balance stops at 9990, so 9985 + 25 = 10010 becomes 9990. The achievement needs 8000
	// after the addition: 7975 + 25 reaches it, 7974 + 25 = 7999 falls one short.
	const struct
	{
		int mHeld;
		int mAdded;
		int mAfter;
		bool mAchievement;
	} kCases[] = {
		{ 9985, 25, 9990, true },
		{ 7975, 25, 8000, true },
		{ 7974, 25, 7999, false },
		{ 50, 25, 75, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mHeld);
		// The player is shared by the boards of this loop, so an achievement earned in one case
		// must be cleared for the next.
		mPlayer->earnedAchievements[12] = false;
		Board& aBoard = MakePlayingBoard();
		aBoard.sunMoney = aCase.mHeld;
		aBoard.AddSunMoney(aCase.mAdded);
		EXPECT_EQ(aBoard.sunMoney, aCase.mAfter);
		EXPECT_EQ(mPlayer->earnedAchievements[12], aCase.mAchievement);
	}
}

TEST_F(BoardSunTest, PaymentsCountTheSunInFlight)
{
	ScopedSoundId aBuzzer(Vorla::SOUND_BUZZER, 7);
	Board& aBoard = MakePlayingBoard();
	aBoard.sunMoney = 50;
	for (int i = 0; i < 3; i++)
		aBoard.AddCoin(100, 100, COIN_SUN, MOTION_FROM_SKY)->isBeingCollected = true;
	// Sun that is not flying and money in flight count for nothing.
	aBoard.AddCoin(100, 100, COIN_SUN, MOTION_FROM_SKY);
	aBoard.AddCoin(100, 100, COIN_GOLD_DOLLAR, MOTION_DROPPED)->isBeingCollected = true;
	EXPECT_EQ(aBoard.CountSunBeingCollected(), 75);
	EXPECT_EQ(aBoard.CountCoinsBeingCollected(), 5);
	EXPECT_EQ(aBoard.CountCoinByType(COIN_SUN), 4);
	// 50 held plus 75 in flight makes 125, so 125 can be paid and 126 cannot.
	EXPECT_TRUE(aBoard.CanTakeSunMoney(125));
	EXPECT_FALSE(aBoard.CanTakeSunMoney(126));
	EXPECT_TRUE(aBoard.TakeSunMoney(100));
	// The whole price comes off the held sun at once, so 50 - 100 leaves -50 although 75 is still
	// on its way.
	EXPECT_EQ(aBoard.sunMoney, -50);
	EXPECT_EQ(mSounds->Count(7), 0);
	EXPECT_EQ(aBoard.outOfSunFlashCounter, 0);

	// With no sun in flight the same price is refused: the balance stays, the buzzer sounds once
	// and the flash counter starts at 70.
	Board& aPoor = MakePlayingBoard();
	aPoor.sunMoney = 50;
	EXPECT_FALSE(aPoor.TakeSunMoney(100));
	EXPECT_EQ(aPoor.sunMoney, 50);
	EXPECT_EQ(mSounds->Count(7), 1);
	EXPECT_EQ(aPoor.outOfSunFlashCounter, 70);
}

TEST_F(BoardSunTest, SkySunIntervalsGrowWithTheSunsFallen)
{
	// The base is 425 plus 10 for each sun fallen, the new one included, up to 950. 0 gives 435,
	// 51 gives 425 + 520 = 945, and 52 would give 955 but is held at 950.
	const struct
	{
		int mFallen;
		int mBase;
	} kCases[] = { { 0, 435 }, { 51, 945 }, { 52, 950 }, { 60, 950 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mFallen);
		Board& aBoard = MakePlayingBoard();
		aBoard.numSunsFallen = aCase.mFallen;
		aBoard.sunCountDown = 2;
		aBoard.UpdateSunSpawning();
		EXPECT_EQ(aBoard.sunCountDown, 1);
		EXPECT_TRUE(LiveCoins(aBoard).empty());
		// Draws the board's two numbers ahead of it and in its order, the interval first and then
		// x; the same seed then makes the board draw them again.
		Vorla::SRand(31);
		const int anExtra = Vorla::Rand(275);
		const int anX = RandRangeInt(100, 649);
		Vorla::SRand(31);
		aBoard.UpdateSunSpawning();
		EXPECT_EQ(aBoard.numSunsFallen, aCase.mFallen + 1);
		EXPECT_EQ(aBoard.sunCountDown, aCase.mBase + anExtra);
		const std::vector<Coin*> aCoins = LiveCoins(aBoard);
		ASSERT_EQ(aCoins.size(), 1u);
		EXPECT_EQ(aCoins[0]->coinType, COIN_SUN);
		EXPECT_EQ(aCoins[0]->coinMotion, MOTION_FROM_SKY);
		EXPECT_EQ(aCoins[0]->x, anX);
		EXPECT_EQ(aCoins[0]->y, 60);
	}
	Board& aSunny = MakePlayingBoard(GAME_MODE_SUNNY_DAY);
	aSunny.sunCountDown = 1;
	aSunny.UpdateSunSpawning();
	ASSERT_EQ(LiveCoins(aSunny).size(), 1u);
	EXPECT_EQ(LiveCoins(aSunny)[0]->coinType, COIN_SUN_LARGE);
}

TEST_F(BoardSunTest, NoSkySunAtNightInTheLessonsOrAfterTheAward)
{
	const struct
	{
		const char* mName;
		int mMode;
		StageBackground mBackground;
		TutorialState mTutorial;
		bool mAward;
	} kCases[] = {
		{ "night", GAME_MODE_ADVENTURE, BACKGROUND_NIGHT, TUTORIAL_OFF, false },
		{ "roof at night", GAME_MODE_ADVENTURE, BACKGROUND_NIGHT_ROOF, TUTORIAL_OFF, false },
		{ "lesson 13", GAME_MODE_ADVENTURE, BACKGROUND_DAY, TUTORIAL_SLOT_MACHINE_PULL, false },
		{ "lesson 1 before planting", GAME_MODE_ADVENTURE, BACKGROUND_DAY, TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER, false },
		{ "the award dropped", GAME_MODE_ADVENTURE, BACKGROUND_DAY, TUTORIAL_OFF, true },
		{ "last stand", GAME_MODE_LAST_STAND, BACKGROUND_DAY, TUTORIAL_OFF, false },
		{ "a conveyor belt", GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY, TUTORIAL_OFF, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = MakePlayingBoard(aCase.mMode);
		aBoard.background = aCase.mBackground;
		aBoard.tutorialState = aCase.mTutorial;
		aBoard.levelAwardSpawned = aCase.mAward;
		// One tick away from a drop, so a countdown still at 1 afterwards shows that the clock
		// itself is held.
		aBoard.sunCountDown = 1;
		aBoard.UpdateSunSpawning();
		EXPECT_EQ(aBoard.sunCountDown, 1);
		EXPECT_TRUE(LiveCoins(aBoard).empty());
	}
}

TEST_F(BoardSunTest, LootFollowsTheBandOfTheFirstRoll)
{
	mPlayer->finishedAdventure = 1;
	Board& aBoard = MakePlayingBoard();
	aBoard.level = 20;
	for (uint32_t aSlots : { 0u, 1u })
	{
		mPlayer->purchases[STORE_ITEM_SEED_SLOT] = aSlots;
		for (uint32_t aSeed = 1; aSeed <= 200; aSeed++)
		{
			SCOPED_TRACE(std::to_string(aSlots) + " slots, seed " + std::to_string(aSeed));
			// A factor of 10 widens every band tenfold.
			const int f = FirstRoll(aSeed);
			CoinType anExpected = COIN_NONE;
			// At factor 1 the bands end at 14, 250 and 2500. A roll of 139 here gives a diamond
			// once a seed slot has been bought and a gold coin before that.
			if (f < 140)
				anExpected = aSlots > 0 ? COIN_DIAMOND : COIN_GOLD_DOLLAR;
			else if (f < 2500)
				anExpected = COIN_GOLD_DOLLAR;
			else if (f < 25000)
				anExpected = COIN_SILVER_DOLLAR;
			EXPECT_EQ(DropOne(aBoard, aSeed, 10), anExpected);
		}
	}
	// A factor of 1 with a roll in the diamond band.
	uint32_t aDiamondSeed = 1;
	while (FirstRoll(aDiamondSeed) >= 14)
		aDiamondSeed++;
	EXPECT_EQ(DropOne(aBoard, aDiamondSeed), COIN_DIAMOND);
	mPlayer->purchases[STORE_ITEM_SEED_SLOT] = 0;
	EXPECT_EQ(DropOne(aBoard, aDiamondSeed), COIN_GOLD_DOLLAR);
	EXPECT_TRUE(aBoard.droppedFirstCoin);
}

TEST_F(BoardSunTest, Level11GivesItsFirstCoinUntilTheSlotIsAffordable)
{
	mPlayer->finishedAdventure = 0;
	Board& aBoard = MakePlayingBoard();
	aBoard.level = 11;
	// A seed whose own roll would drop nothing.
	uint32_t aSeed = 1;
	// At factor 1 a roll of 2500 or more drops nothing, so a coin seen below can come only from
	// the level 11 rule.
	while (FirstRoll(aSeed) < 2500)
		aSeed++;
	aBoard.currentWave = 5;
	EXPECT_EQ(DropOne(aBoard, aSeed), COIN_NONE);
	aBoard.currentWave = 6;
	mPlayer->coins = 74;
	EXPECT_EQ(DropOne(aBoard, aSeed), COIN_NONE);
	// The results fit 5 coins for each mower: 49 + 25 = 74 is refused as 74 was without mowers,
	// while 48 + 25 = 73 still earns the coin.
	for (int i = 0; i < 5; i++)
		aBoard.voveMowers.DataArrayAlloc();
	mPlayer->coins = 49;
	EXPECT_EQ(DropOne(aBoard, aSeed), COIN_NONE);
	mPlayer->coins = 48;
	EXPECT_EQ(DropOne(aBoard, aSeed), COIN_SILVER_DOLLAR);
	EXPECT_TRUE(aBoard.droppedFirstCoin);
	// After the first coin the rolls are the zombies' own again.
	EXPECT_EQ(DropOne(aBoard, aSeed), COIN_NONE);
}

TEST_F(BoardSunTest, NoLootAfter70Waves)
{
	mPlayer->finishedAdventure = 1;
	Board& aBoard = MakePlayingBoard(GAME_MODE_SURVIVAL_DAY_ENDLESS);
	uint32_t aSeed = 1;
	// A roll below 2500 does drop something, as wave 70 confirms, so the empty result at 71 comes
	// from the wave limit.
	while (FirstRoll(aSeed) >= 2500)
		aSeed++;
	aBoard.totalSpawnedWaves = 70;
	EXPECT_NE(DropOne(aBoard, aSeed), COIN_NONE);
	aBoard.totalSpawnedWaves = 71;
	EXPECT_EQ(DropOne(aBoard, aSeed), COIN_NONE);
}

TEST_F(BoardSunTest, WallNutBowlingDropsNoMoney)
{
	Board& aBoard = MakePlayingBoard(GAME_MODE_WALL_NUT_BOWLING);
	uint32_t aSeed = 1;
	while (FirstRoll(aSeed) >= 2500)
		aSeed++;
	EXPECT_EQ(DropOne(aBoard, aSeed), COIN_NONE);
}

TEST_F(BoardSunTest, NoLootOnTheFirstTenLevelsOfAFirstPlay)
{
	const struct
	{
		int mLevel;
		uint32_t mFinished;
		bool mLoot;
	} kCases[] = { { 1, 0, false }, { 10, 0, false }, { 11, 0, true }, { 5, 1, true } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mLevel);
		mPlayer->finishedAdventure = aCase.mFinished;
		Board& aBoard = MakePlayingBoard();
		aBoard.level = aCase.mLevel;
		EXPECT_EQ(aBoard.CanDropLoot(), aCase.mLoot);
	}
	mPlayer->finishedAdventure = 0;
	// The level limit belongs to the adventure: a survival board drops loot even for a player who
	// has not finished it.
	EXPECT_TRUE(MakePlayingBoard(GAME_MODE_SURVIVAL_DAY_NORMAL).CanDropLoot());
}

} // namespace
} // namespace TarvonTest
