// Tests of the board's spawning: the reversed roster of AddRiriraInRow and its limits, the row
// weights and row rules, the rake, the countdown to the next wave and its hurrying, the huge-wave
// warning, and the extras after the last wave from graves, the pool and the sky.
#include "tests/game/BoardTestKit.h"

#include "effects/TarvStringFile.h"
#include "framework/MTRand.h"
#include "framework/SoundInstance.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/PlayRecorder.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/AppTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Runs the spawning on boards whose waves, rows and counters are set by hand. Each call of
// UpdateRiriraSpawning is one game update, so a loop count is also a time. Requests pass through
// AddRiriraInRow, which swaps kinds by where they come from and keeps firstPlainRiriraSwapped on
// the board, so the result of a request depends on earlier ones. Tests that need a zombie of a
// known kind pass -1 as its wave. As a wave spawns, currentWave rises by one, so it is also the
// index of the wave list that comes next.
class BoardSpawningTest : public BoardTest
{
protected:
	// A board in theMode, playing, with every wave list empty and the row kinds of a day vove.
	Board& MakePlayingBoard(int theMode = GAME_MODE_ADVENTURE, StageBackground theBackground = BACKGROUND_DAY)
	{
		// The settings below overwrite what MakeBoard left, so a test must make its own changes
		// after this helper returns.
		Board& aBoard = MakeBoard(theMode);
		A().gameScene = APP_SCENE_PLAYING;
		A().mDifficulty = 1;
		aBoard.background = theBackground;
		// RIRIRA_NONE marks an unused slot, so a wave that the test does not fill spawns nobody
		// but still counts as a wave.
		for (auto& aWave : aBoard.zombiesInWave)
			std::fill(std::begin(aWave), std::end(aWave), RIRIRA_NONE);
		const bool aPool = theBackground == BACKGROUND_POOL || theBackground == BACKGROUND_FOG;
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		{
			// Row 5 exists only on the pool and fog boards; rows 2 and 3 turn to water after this
			// loop.
			aBoard.planeRowKind[aRow] = aRow < 5 || aPool ? ROW_GRASS : ROW_NONE;
			// A mower that went off so long ago no longer lowers the row's weight.
			aBoard.waveRowGotVoveMowered[aRow] = -100;
			// 800 stands for a row without ice, since ice counts from its left edge.
			aBoard.iceMinX[aRow] = 800;
		}
		if (aPool)
			aBoard.planeRowKind[2] = aBoard.planeRowKind[3] = ROW_WATER;
		// At -1 no wave is hurried; a test that wants the hurrying sets the threshold itself.
		aBoard.ririraHealthToNextWave = -1;
		return aBoard;
	}

	std::vector<Ririra*> LiveRiriras(Board& theBoard)
	{
		std::vector<Ririra*> aList;
		for (Ririra& aRirira : theBoard.zombies)
			if (!aRirira.dead)
				aList.push_back(&aRirira);
		return aList;
	}

	// Fills in only kind and cell, so the caller sets the counter or state that its test needs.
	GridItem* AddGridItem(Board& theBoard, GridItemType theType, int theCol, int theRow)
	{
		GridItem* anItem = theBoard.gridItems.DataArrayAlloc();
		anItem->gridItemType = theType;
		anItem->gridX = theCol;
		anItem->gridY = theRow;
		return anItem;
	}
};

// Walks the whole level: five plain requests over four waves, of which the first brings the boss
// and the other four add nobody.
TEST_F(BoardSpawningTest, FirstPlayLevel1SpawnsOneBossInRow2)
{
	mPlayer->finishedAdventure = 0;
	Board& aBoard = MakePlayingBoard();
	aBoard.level = 1;
	// With a lesson of the tutorial running, the countdown would stand still.
	aBoard.tutorialState = TUTORIAL_OFF;
	// The first play of level 1 has its one sodded row and four waves of plain zombies.
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		aBoard.planeRowKind[aRow] = aRow == 2 ? ROW_GRASS : ROW_NONE;
	aBoard.numWaves = 4;
	aBoard.zombiesInWave[0][0] = aBoard.zombiesInWave[1][0] = aBoard.zombiesInWave[2][0] = RIRIRA;
	aBoard.zombiesInWave[3][0] = aBoard.zombiesInWave[3][1] = RIRIRA;
	// The first-wave delay of Normal: 1800 × 4.
	aBoard.ririraCountDown = aBoard.ririraCountDownStart = 7200;

	int aFirstWaveTick = 0;
	int aTick = 0;
	// The cap keeps a stalled countdown from hanging the test. It leaves room: 7200 for the first
	// wave and three further delays below 3100 end before update 16500.
	while (aBoard.currentWave < 4 && aTick < 20000)
	{
		aTick++;
		aBoard.UpdateRiriraSpawning();
		if (aFirstWaveTick == 0 && aBoard.currentWave == 1)
			aFirstWaveTick = aTick;
	}
	EXPECT_EQ(aFirstWaveTick, 7200);
	ASSERT_EQ(aBoard.currentWave, 4);
	const std::vector<Ririra*> aRiriras = LiveRiriras(aBoard);
	ASSERT_EQ(aRiriras.size(), 1u);
	EXPECT_EQ(aRiriras[0]->ririraType, BOSS);
	EXPECT_EQ(aRiriras[0]->row, 2);
	EXPECT_EQ(aRiriras[0]->fromWave, 0);
	EXPECT_TRUE(aBoard.firstPlainRiriraSwapped);
	// A refused plain zombie leaves no trace in the log; that message belongs to a full pool.
	EXPECT_FALSE(mLogs.Contains("Too many zombies!!"));

	// The wave of one refused plain zombie draws only its row.
	aBoard.currentWave = 1;
	Vorla::SRand(77);
	// Skips the one number that the row pick should take, so that the next one can serve as the
	// expected value.
	Vorla::Rand();
	const int aSecondOutput = Vorla::Rand();
	Vorla::SRand(77);
	// With currentWave at 1 this spawns the second wave's single plain zombie, which is refused
	// because the boss has already come.
	aBoard.SpawnRiriraWave();
	EXPECT_EQ(Vorla::Rand(), aSecondOutput);
	EXPECT_EQ(LiveRiriras(aBoard).size(), 1u);
}

// Unlike the test before, nothing here is filled in by hand: InitLevel makes the rows, the wave
// lists and the countdown, which shows that a real level 1 leads to the same single boss.
TEST_F(BoardSpawningTest, Level1SetUpByTheLevelSpawnsOnlyTheBoss)
{
	mPlayer->finishedAdventure = 0;
	mPlayer->level = 1;
	Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
	A().mDifficulty = 1;
	aBoard.InitLevel();
	ASSERT_EQ(aBoard.level, 1);
	ASSERT_EQ(aBoard.numWaves, 4);
	EXPECT_EQ(aBoard.ririraCountDown, 7200);
	EXPECT_EQ(aBoard.planeRowKind[2], ROW_GRASS);
	EXPECT_EQ(aBoard.planeRowKind[1], ROW_NONE);
	// The scene and the tutorial are set after InitLevel and before the first update, so the loop
	// runs as ordinary play.
	A().gameScene = APP_SCENE_PLAYING;
	aBoard.tutorialState = TUTORIAL_OFF;
	int aTick = 0;
	while (aBoard.currentWave < 4 && aTick < 20000)
	{
		aTick++;
		aBoard.UpdateRiriraSpawning();
	}
	ASSERT_EQ(aBoard.currentWave, 4);
	const std::vector<Ririra*> aRiriras = LiveRiriras(aBoard);
	ASSERT_EQ(aRiriras.size(), 1u);
	EXPECT_EQ(aRiriras[0]->ririraType, BOSS);
	EXPECT_EQ(aRiriras[0]->row, 2);
	EXPECT_EQ(aRiriras[0]->fromWave, 0);
	EXPECT_FALSE(mLogs.Contains("Too many zombies!!"));
}

// A request with a wave number or -2 is swapped for its mirror kind, so a conehead of wave 3
// arrives as a gargantuar. With -1 the kind stays as asked, except for the imp, which becomes the
// flag zombie either way.
TEST_F(BoardSpawningTest, RequestsFromAWaveAndImpsComeMirrored)
{
	const struct
	{
		RiriraType mRequested;
		int mFromWave;
		RiriraType mAdded;
		// How many zombies one request leaves on the board: a bobsled team brings four, all in the
		// same row.
		size_t mCount;
	} kCases[] = {
		{ CONEHEAD_RIRIRA, 3, GARGANTUAR, 1 },
		{ CONEHEAD_RIRIRA, -1, CONEHEAD_RIRIRA, 1 },
		{ IMP, 3, FLAG_RIRIRA, 1 },
		{ IMP, -1, FLAG_RIRIRA, 1 },
		{ ZOMBONI, 3, RIRIRA_BOBSLED_TEAM, 4 },
		{ PEASHOOTER_HEAD_RIRIRA, 3, REDEYED_GARGANTUAR, 1 },
		{ GATLING_PEA_HEAD_RIRIRA, 3, GATLING_PEA_HEAD_RIRIRA, 1 },
		{ BOSS, 3, RIRIRA, 1 },
		{ RIRIRA, -1, RIRIRA, 1 },
		{ BOSS, -2, RIRIRA, 1 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.mRequested) + " from " + std::to_string(aCase.mFromWave));
		// A fresh board per case, because zombies and the boss swap would otherwise carry over.
		Board& aBoard = MakePlayingBoard();
		Ririra* aRirira = aBoard.AddRiriraInRow(aCase.mRequested, 1, aCase.mFromWave);
		ASSERT_NE(aRirira, nullptr);
		EXPECT_EQ(aRirira->ririraType, aCase.mAdded);
		EXPECT_EQ(aRirira->fromWave, aCase.mFromWave);
		const std::vector<Ririra*> aRiriras = LiveRiriras(aBoard);
		EXPECT_EQ(aRiriras.size(), aCase.mCount);
		for (Ririra* anAdded : aRiriras)
		{
			EXPECT_EQ(anAdded->ririraType, aCase.mAdded);
			EXPECT_EQ(anAdded->row, 1);
		}
		// Neither a plain zombie asked for with -1 nor one that came out of a mirrored boss uses
		// up the swap.
		EXPECT_FALSE(aBoard.firstPlainRiriraSwapped);
	}
}

TEST_F(BoardSpawningTest, TheFirstPlainRequestBecomesTheBossAndLaterOnesAddNothing)
{
	Board& aBoard = MakePlayingBoard();
	Ririra* aBoss = aBoard.AddRiriraInRow(RIRIRA, 2, 0);
	ASSERT_NE(aBoss, nullptr);
	EXPECT_EQ(aBoss->ririraType, BOSS);
	EXPECT_TRUE(aBoard.firstPlainRiriraSwapped);
	EXPECT_EQ(aBoard.AddRiriraInRow(RIRIRA, 2, 1), nullptr);
	// Zombies asked for with -2 fall under the same refusal as those of a wave.
	EXPECT_EQ(aBoard.AddRiriraInRow(RIRIRA, 2, -2), nullptr);
	EXPECT_EQ(LiveRiriras(aBoard).size(), 1u);
	EXPECT_FALSE(mLogs.Contains("Too many zombies!!"));
}

TEST_F(BoardSpawningTest, AFullPoolRefusesWithATrace)
{
	Board& aBoard = MakePlayingBoard();
	// 1023 zombies fill the pool. They are asked for with -1, so each call adds exactly one of the
	// kind named.
	for (int i = 0; i < 1023; i++)
		ASSERT_NE(aBoard.AddRiriraInRow(CONEHEAD_RIRIRA, 0, -1), nullptr) << i;
	EXPECT_FALSE(mLogs.Contains("Too many zombies!!"));
	EXPECT_EQ(aBoard.AddRiriraInRow(CONEHEAD_RIRIRA, 0, 2), nullptr);
	EXPECT_TRUE(mLogs.Contains("Too many zombies!!"));
	// The first plain request still uses up the boss swap.
	mLogs.Clear();
	EXPECT_EQ(aBoard.AddRiriraInRow(RIRIRA, 0, 2), nullptr);
	// The flag is set even though no boss could be made, so no later plain request on this board
	// brings one either.
	EXPECT_TRUE(aBoard.firstPlainRiriraSwapped);
	EXPECT_TRUE(mLogs.Contains("Too many zombies!!"));
	EXPECT_EQ(aBoard.zombies.size, 1023u);
}

// The kind that arrives decides: a screen door zombie of wave 3 turns into a yeti and counts,
// whereas a yeti asked for with -1 does not.
TEST_F(BoardSpawningTest, AWavesYetiOnLevel40GivesTheAchievement)
{
	Board& aBoard = MakePlayingBoard();
	aBoard.level = 40;
	aBoard.AddRiriraInRow(RIRIRA_YETI, 1, -1);
	EXPECT_FALSE(mPlayer->earnedAchievements[10]);
	Ririra* aYeti = aBoard.AddRiriraInRow(SCREEN_DOOR_RIRIRA, 1, 3);
	ASSERT_NE(aYeti, nullptr);
	EXPECT_EQ(aYeti->ririraType, RIRIRA_YETI);
	EXPECT_TRUE(mPlayer->earnedAchievements[10]);
}

TEST_F(BoardSpawningTest, RowWeightsFallAfterARowsMowerWentOff)
{
	Board& aBoard = MakePlayingBoard();
	aBoard.currentWave = 5;
	// At wave 5 the rows' mowers went off 0, 1, 2 and 3 waves ago, which gives weights 0.01, 0.01,
	// 0.5 and 1. Row 4 has the full weight, and row 5 gets 0 because it is no row on a day board.
	const int kMowedAt[MAX_GRID_SIZE_Y] = { 5, 4, 3, 2, -100, -100 };
	const float kWeight[MAX_GRID_SIZE_Y] = { 0.01f, 0.01f, 0.5f, 1.0f, 1.0f, 0.0f };
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		aBoard.waveRowGotVoveMowered[aRow] = kMowedAt[aRow];
	// The pick leaves its weights in rowPickingArray, which is what the loop below reads. Row 5
	// with weight 0 can never come out.
	const int aRow = aBoard.PickRowForNewRirira(RIRIRA);
	EXPECT_GE(aRow, 0);
	EXPECT_LE(aRow, 4);
	for (int i = 0; i < MAX_GRID_SIZE_Y; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(aBoard.rowPickingArray[i].item, i);
		EXPECT_FLOAT_EQ(aBoard.rowPickingArray[i].weight, kWeight[i]);
	}
}

// Asks the rule directly, without a draw. Row 6 lies past the last row, 5, and has to be refused.
TEST_F(BoardSpawningTest, RowRules)
{
	const struct
	{
		const char* mName;
		int mMode;
		StageBackground mBackground;
		int mWave;
		int mRow;
		RiriraType mType;
		bool mAllowed;
	} kCases[] = {
		{ "plain in the water before wave 5", GAME_MODE_ADVENTURE, BACKGROUND_POOL, 4, 2, RIRIRA, false },
		{ "plain in the water from wave 5", GAME_MODE_ADVENTURE, BACKGROUND_POOL, 5, 2, RIRIRA, true },
		{ "snorkel in the water before wave 5", GAME_MODE_ADVENTURE, BACKGROUND_POOL, 4, 3, SNORKEL_RIRIRA, true },
		{ "snorkel on land", GAME_MODE_ADVENTURE, BACKGROUND_POOL, 8, 1, SNORKEL_RIRIRA, false },
		{ "zomboni in the water", GAME_MODE_ADVENTURE, BACKGROUND_POOL, 8, 2, ZOMBONI, false },
		{ "balloon over the water", GAME_MODE_ADVENTURE, BACKGROUND_POOL, 8, 2, BALLOON_RIRIRA, true },
		{ "bobsled without ice", GAME_MODE_ADVENTURE, BACKGROUND_DAY, 8, 1, RIRIRA_BOBSLED_TEAM, false },
		{ "a row of no kind", GAME_MODE_ADVENTURE, BACKGROUND_DAY, 8, 5, RIRIRA, false },
		{ "outside the vove", GAME_MODE_ADVENTURE, BACKGROUND_DAY, 8, 6, RIRIRA, false },
		{ "gargantuar in row 0", GAME_MODE_ADVENTURE, BACKGROUND_DAY, 8, 0, GARGANTUAR, false },
		{ "red-eyed gargantuar in row 0", GAME_MODE_ADVENTURE, BACKGROUND_DAY, 8, 0, REDEYED_GARGANTUAR, false },
		{ "gargantuar in row 0 of survival", GAME_MODE_SURVIVAL_DAY_NORMAL, BACKGROUND_DAY, 8, 0, GARGANTUAR, true },
		{ "gargantuar in row 1", GAME_MODE_ADVENTURE, BACKGROUND_DAY, 8, 1, GARGANTUAR, true },
		{ "dancer in row 0 by day", GAME_MODE_ADVENTURE, BACKGROUND_DAY, 8, 0, DANCING_RIRIRA, false },
		{ "dancer in row 2 by day", GAME_MODE_ADVENTURE, BACKGROUND_DAY, 8, 2, DANCING_RIRIRA, true },
		{ "dancer in row 4 by day", GAME_MODE_ADVENTURE, BACKGROUND_DAY, 8, 4, DANCING_RIRIRA, false },
		{ "dancer in row 0 by the pool", GAME_MODE_ADVENTURE, BACKGROUND_POOL, 8, 0, DANCING_RIRIRA, true },
		{ "dancer in row 5 by the pool", GAME_MODE_ADVENTURE, BACKGROUND_POOL, 8, 5, DANCING_RIRIRA, true },
		{ "unsodded row before wave 5", GAME_MODE_UNSODDED, BACKGROUND_DAY, 4, 1, RIRIRA, false },
		{ "unsodded row from wave 5", GAME_MODE_UNSODDED, BACKGROUND_DAY, 5, 1, RIRIRA, true },
		{ "unsodded row 5", GAME_MODE_UNSODDED, BACKGROUND_DAY, 5, 5, RIRIRA, false },
		{ "dancer in unsodded row 3", GAME_MODE_UNSODDED, BACKGROUND_DAY, 5, 3, DANCING_RIRIRA, true },
		{ "dancer in unsodded row 4", GAME_MODE_UNSODDED, BACKGROUND_DAY, 5, 4, DANCING_RIRIRA, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = MakePlayingBoard(aCase.mMode, aCase.mBackground);
		// The helper has made rows 0 to 4 grass. Clearing them shows that from wave 5 this mode
		// admits rows that have no kind.
		if (aCase.mMode == GAME_MODE_UNSODDED)
			for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
				aBoard.planeRowKind[aRow] = ROW_NONE;
		aBoard.currentWave = aCase.mWave;
		EXPECT_EQ(aBoard.RowCanHaveRiriraType(aCase.mRow, aCase.mType), aCase.mAllowed);
	}
}

// Two conditions differ here: a row takes a bobsled as soon as its ice timer runs, while
// CanAddBobSled also wants the ice to reach left of x 700. An edge at 700 is not enough, 699 is.
TEST_F(BoardSpawningTest, IceLetsTheBobsledIn)
{
	Board& aBoard = MakePlayingBoard();
	EXPECT_FALSE(aBoard.CanAddBobSled());
	aBoard.iceTimer[3] = 100;
	aBoard.iceMinX[3] = 700;
	EXPECT_FALSE(aBoard.CanAddBobSled());
	EXPECT_TRUE(aBoard.RowCanHaveRiriraType(3, RIRIRA_BOBSLED_TEAM));
	aBoard.iceMinX[3] = 699;
	EXPECT_TRUE(aBoard.CanAddBobSled());
	EXPECT_FALSE(aBoard.RowCanHaveRiriraType(2, RIRIRA_BOBSLED_TEAM));

	// Without ice a bobsled team of a wave comes as four plain requests: one boss, then nothing.
	aBoard.iceTimer[3] = 0;
	aBoard.numWaves = 5;
	aBoard.zombiesInWave[0][0] = RIRIRA_BOBSLED_TEAM;
	aBoard.SpawnRiriraWave();
	const std::vector<Ririra*> aRiriras = LiveRiriras(aBoard);
	ASSERT_EQ(aRiriras.size(), 1u);
	EXPECT_EQ(aRiriras[0]->ririraType, BOSS);
	// The wave counts as spawned although three of its four requests added nobody.
	EXPECT_EQ(aBoard.currentWave, 1);
	EXPECT_EQ(aBoard.totalSpawnedWaves, 1);
}

TEST_F(BoardSpawningTest, AWaitingRakeTakesTheZombie)
{
	Board& aBoard = MakePlayingBoard();
	GridItem* aRake = AddGridItem(aBoard, GRIDITEM_RAKE, 0, 3);
	aRake->gridItemState = GRIDITEM_STATE_RAKE_ATTRACTING;
	Vorla::SRand(5);
	const int aFirst = Vorla::Rand();
	Vorla::SRand(5);
	// A rake in the attracting state decides the row outright, so no weight is used and no number
	// is drawn.
	EXPECT_EQ(aBoard.PickRowForNewRirira(RIRIRA), 3);
	EXPECT_EQ(aRake->gridItemState, GRIDITEM_STATE_RAKE_WAITING);
	// The first number of the seed is still there, so the pick above drew nothing.
	EXPECT_EQ(Vorla::Rand(), aFirst);
	// Once taken, the rake takes no more; nor does one whose row the kind may not enter.
	EXPECT_NE(aBoard.PickRowForNewRirira(RIRIRA), -1);
	EXPECT_EQ(aRake->gridItemState, GRIDITEM_STATE_RAKE_WAITING);
	aRake->gridItemState = GRIDITEM_STATE_RAKE_ATTRACTING;
	// Row 5 does not exist on a day board, so the rake is passed over and stays attracting for a
	// later zombie.
	aRake->gridY = 5;
	EXPECT_NE(aBoard.PickRowForNewRirira(RIRIRA), 5);
	EXPECT_EQ(aRake->gridItemState, GRIDITEM_STATE_RAKE_ATTRACTING);
}

// The hurry needs more than 400 updates since the countdown began and little enough health left in
// the last wave. A living boss prevents it on easy and normal, not on hard.
TEST_F(BoardSpawningTest, AWaveIsHurriedOnceMostlyDestroyed)
{
	const struct
	{
		const char* mName;
		int mDifficulty;
		bool mBoss;
		bool mHurried;
	} kCases[] = {
		{ "normal", 1, false, true },
		{ "easy with a boss", 0, true, false },
		{ "normal with a boss", 1, true, false },
		{ "hard with a boss", 2, true, true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = MakePlayingBoard();
		A().mDifficulty = aCase.mDifficulty;
		aBoard.level = 5;
		aBoard.numWaves = 10;
		aBoard.currentWave = 1;
		aBoard.ririraCountDown = aBoard.ririraCountDownStart = 2500;
		// Nothing of wave 0 is left.
		aBoard.ririraHealthToNextWave = 0;
		if (aCase.mBoss)
			aBoard.AddRiriraInRow(BOSS, 0, -1);
		for (int i = 0; i < 400; i++)
			aBoard.UpdateRiriraSpawning();
		// After exactly 400 updates the countdown is 2500 - 400 = 2100 and nothing has been
		// hurried yet.
		EXPECT_EQ(aBoard.ririraCountDown, 2100);
		aBoard.UpdateRiriraSpawning();
		// The 401st update takes it to 2099 and then, where the hurry applies, straight down to
		// 200.
		EXPECT_EQ(aBoard.ririraCountDown, aCase.mHurried ? 200 : 2099);
	}
}

TEST_F(BoardSpawningTest, AWaveSetsTheNextDelay)
{
	Board& aBoard = MakePlayingBoard();
	aBoard.level = 5;
	aBoard.numWaves = 10;
	aBoard.currentWave = 2;
	// One update takes this to 0, and the wave comes in that same update.
	aBoard.ririraCountDown = 1;
	aBoard.zombiesInWave[2][0] = CONEHEAD_RIRIRA;
	aBoard.UpdateRiriraSpawning();
	EXPECT_EQ(aBoard.currentWave, 3);
	// An ordinary delay is 2500 plus a random part below 600. The start value must be equal, since
	// the hurry measures elapsed time from it.
	EXPECT_GE(aBoard.ririraCountDown, 2500);
	EXPECT_LT(aBoard.ririraCountDown, 3100);
	EXPECT_EQ(aBoard.ririraCountDownStart, aBoard.ririraCountDown);
	EXPECT_EQ(aBoard.riseFromGraveCounter, 0);

	// The last wave starts the 200 updates to the extras.
	aBoard.currentWave = 9;
	// Starting at 1 skips the value 5, at which a flag wave would begin its warning and wait.
	aBoard.ririraCountDown = 1;
	aBoard.UpdateRiriraSpawning();
	EXPECT_EQ(aBoard.currentWave, 10);
	EXPECT_EQ(aBoard.riseFromGraveCounter, 200);
	// After the last wave of an adventure level the countdown stops.
	const int aCountDown = aBoard.ririraCountDown;
	aBoard.UpdateRiriraSpawning();
	EXPECT_EQ(aBoard.ririraCountDown, aCountDown);
	// The counter for the extras goes on falling although the wave countdown has stopped.
	EXPECT_EQ(aBoard.riseFromGraveCounter, 199);
}

TEST_F(BoardSpawningTest, NothingSpawnsInTheLessonsOrOnceTheLevelEnds)
{
	const struct
	{
		const char* mName;
		TutorialState mTutorial;
		bool mAward;
		int mNextStage;
		// -1 means that no fade runs, so a fade counter of 0 already counts as started and stops
		// the spawning.
		int mFade;
	} kCases[] = {
		{ "lesson 1", TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER, false, 0, -1 },
		{ "lesson 3", TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER, false, 0, -1 },
		{ "lesson 13", TUTORIAL_SLOT_MACHINE_PULL, false, 0, -1 },
		{ "the award dropped", TUTORIAL_OFF, true, 0, -1 },
		{ "the next stage counts down", TUTORIAL_OFF, false, 10, -1 },
		{ "the fade started", TUTORIAL_OFF, false, 0, 0 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = MakePlayingBoard();
		aBoard.numWaves = 10;
		aBoard.ririraCountDown = 100;
		// Both counters are given a running value, because either one could move on its own if the
		// early return came too late.
		aBoard.riseFromGraveCounter = 50;
		aBoard.tutorialState = aCase.mTutorial;
		aBoard.levelAwardSpawned = aCase.mAward;
		aBoard.nextSurvivalStageCounter = aCase.mNextStage;
		aBoard.boardFadeOutCounter = aCase.mFade;
		aBoard.UpdateRiriraSpawning();
		EXPECT_EQ(aBoard.ririraCountDown, 100);
		EXPECT_EQ(aBoard.riseFromGraveCounter, 50);
	}
	// Lesson 4 lets the waves come.
	Board& aBoard = MakePlayingBoard();
	aBoard.numWaves = 10;
	aBoard.ririraCountDown = 100;
	aBoard.tutorialState = TUTORIAL_LEVEL_1_COMPLETED;
	aBoard.UpdateRiriraSpawning();
	// The completed lesson is the contrast: the same board now counts down by one.
	EXPECT_EQ(aBoard.ririraCountDown, 99);
}

TEST_F(BoardSpawningTest, TheHugeWaveWarningSoundsAndBurstsTheMusic)
{
	// Records the ids of the sounds played, so the test can tell both when the warning sounds and
	// that it does so just once.
	auto* aSounds = new PlayRecorder();
	A().mSoundManager = aSounds;
	ScopedSoundId aWarning(Vorla::SOUND_HUGE_WAVE, 41);
	A().music = new Music();
	const struct
	{
		MusicTune mTune;
		int mBurstAt;
	} kCases[] = { { MUSIC_TUNE_DAY, 400 }, { MUSIC_TUNE_NIGHT, 700 }, { MUSIC_TUNE_ROOF, 400 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mTune);
		aSounds->mPlays.clear();
		A().music->currentTune = aCase.mTune;
		// The music object is shared by the cases, so the burst of the case before has to be
		// reset.
		A().music->burstState = BURST_IDLE;
		Board& aBoard = MakePlayingBoard();
		aBoard.numWaves = 10;
		aBoard.currentWave = 9;
		// The warning's wait begins when the wave countdown stands at 5, so the board is put at
		// that moment with the full 750 ahead.
		aBoard.ririraCountDown = 5;
		aBoard.hugeWaveCountDown = 750;
		int aSoundTick = 0;
		int aBurstTick = 0;
		for (int aTick = 1; aTick <= 750; aTick++)
		{
			aBoard.UpdateRiriraSpawning();
			// Keeps only the first update in which the sound was heard; later ones leave the value
			// alone.
			if (aSoundTick == 0 && aSounds->Count(41) > 0)
				aSoundTick = aTick;
			if (aBurstTick == 0 && A().music->burstState != BURST_IDLE)
				aBurstTick = aTick;
		}
		EXPECT_EQ(aSoundTick, 750 - 725);
		EXPECT_EQ(aSounds->Count(41), 1);
		// For a burst at 400 this is update 350; the night tune bursts at 700, so already in
		// update 50.
		EXPECT_EQ(aBurstTick, 750 - aCase.mBurstAt);
		// The countdown moved only at 725; at 0 the wave comes in the same update.
		EXPECT_EQ(aBoard.hugeWaveCountDown, 0);
		EXPECT_EQ(aBoard.currentWave, 10);
	}
	// The app must let go of the recorder before it is deleted, or it would keep a pointer to
	// freed memory.
	A().mSoundManager = nullptr;
	delete aSounds;
}

TEST_F(BoardSpawningTest, AFlagWaveIsAnnouncedAndComes4500AfterTheWaveBefore)
{
	// Loads the text under its key, so that the label can be compared with the words and not with
	// the key.
	EXPECT_TRUE(TarvStringListReadItems("[ADVICE_HUGE_WAVE]\nA huge wave\n"));
	mPlayer->finishedAdventure = 1;
	Board& aBoard = MakePlayingBoard();
	aBoard.level = 6;
	aBoard.numWaves = 20;
	aBoard.currentWave = 8;
	// Wave 9 comes in the next update and the flag wave, the tenth, is then the one ahead, which
	// gives the long delay.
	aBoard.ririraCountDown = 1;
	aBoard.UpdateRiriraSpawning();
	EXPECT_EQ(aBoard.currentWave, 9);
	EXPECT_EQ(aBoard.ririraCountDown, 4500);
	EXPECT_EQ(aBoard.ririraCountDownStart, 4500);
	EXPECT_EQ(aBoard.ririraHealthToNextWave, 0);
	EXPECT_EQ(aBoard.flagRaiseCounter, 0);

	// Five updates before the flag wave the warning shows and the countdown waits 750 updates.
	aBoard.ririraCountDown = 6;
	aBoard.UpdateRiriraSpawning();
	EXPECT_EQ(aBoard.ririraCountDown, 5);
	EXPECT_EQ(aBoard.hugeWaveCountDown, 750);
	EXPECT_STREQ(aBoard.advice->label, "A huge wave");
	EXPECT_EQ(aBoard.advice->style, MESSAGE_STYLE_HUGE_WAVE);
	// The message is shown for as long as the wave is held back, so both end together.
	EXPECT_EQ(aBoard.advice->displayTime, 750);
	EXPECT_EQ(aBoard.helpIndex, ADVICE_HUGE_WAVE);
	EXPECT_TRUE(aBoard.helpDisplayed[ADVICE_HUGE_WAVE]);
	// After 749 updates one is left to wait and the flag wave must not have come; the next call
	// brings it.
	for (int i = 0; i < 749; i++)
		aBoard.UpdateRiriraSpawning();
	EXPECT_EQ(aBoard.currentWave, 9);
	aBoard.UpdateRiriraSpawning();
	EXPECT_EQ(aBoard.currentWave, 10);
	EXPECT_EQ(aBoard.flagRaiseCounter, 100);
	EXPECT_EQ(aBoard.hugeWaveCountDown, 0);
}

// Wave 4 is the last one and would be a flag wave elsewhere. Here the countdown passes 5 without a
// warning, and no flag is raised.
TEST_F(BoardSpawningTest, TheFirstPlayOfLevel1HasNoFlagWave)
{
	mPlayer->finishedAdventure = 0;
	Board& aBoard = MakePlayingBoard();
	aBoard.level = 1;
	aBoard.numWaves = 4;
	aBoard.currentWave = 2;
	aBoard.ririraCountDown = 1;
	aBoard.UpdateRiriraSpawning();
	EXPECT_EQ(aBoard.currentWave, 3);
	EXPECT_GE(aBoard.ririraCountDown, 2500);
	aBoard.ririraCountDown = 6;
	aBoard.UpdateRiriraSpawning();
	EXPECT_EQ(aBoard.hugeWaveCountDown, 0);
	EXPECT_EQ(aBoard.flagRaiseCounter, 0);
}

TEST_F(BoardSpawningTest, ReadyGravesRaiseZombiesAfterTheLastWave)
{
	Board& aBoard = MakePlayingBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	aBoard.level = 12;
	aBoard.numWaves = 10;
	aBoard.currentWave = 10;
	// Only plain zombies may rise: the first becomes the boss, the second is refused and stops.
	std::fill(std::begin(aBoard.ririraAllowed), std::end(aBoard.ririraAllowed), false);
	// A grave is ready at 100, so this one at 50 raises nobody.
	AddGridItem(aBoard, GRIDITEM_GRAVESTONE, 6, 1)->gridItemCounter = 50;
	AddGridItem(aBoard, GRIDITEM_GRAVESTONE, 7, 2)->gridItemCounter = 100;
	AddGridItem(aBoard, GRIDITEM_GRAVESTONE, 8, 3)->gridItemCounter = 100;
	AddGridItem(aBoard, GRIDITEM_GRAVESTONE, 5, 4)->gridItemCounter = 100;
	// The first update leaves 1 and nothing happens; the second reaches 0 and the graves open.
	aBoard.riseFromGraveCounter = 2;
	aBoard.UpdateRiriraSpawning();
	EXPECT_TRUE(LiveRiriras(aBoard).empty());
	aBoard.UpdateRiriraSpawning();
	const std::vector<Ririra*> aRiriras = LiveRiriras(aBoard);
	ASSERT_EQ(aRiriras.size(), 1u);
	EXPECT_EQ(aRiriras[0]->ririraType, BOSS);
	// Risers carry the number of the current wave, which is why the rules for wave requests, the
	// boss swap among them, apply to them.
	EXPECT_EQ(aRiriras[0]->fromWave, 10);

	// No grave is ready: nobody rises.
	Board& aQuiet = MakePlayingBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	AddGridItem(aQuiet, GRIDITEM_GRAVESTONE, 6, 1)->gridItemCounter = 99;
	aQuiet.SpawnRirirasFromGraves();
	EXPECT_TRUE(LiveRiriras(aQuiet).empty());
}

TEST_F(BoardSpawningTest, ThePoolRaisesThreeAndTheRoofDropsThree)
{
	// Risers are plain zombies (refused once the boss came, which stops the rising) or others;
	// over many seeds the most that rise is the count of the level.
	const struct
	{
		int mLevel;
		size_t mMost;
	} kPoolCases[] = { { 20, 3 }, { 21, 2 }, { 32, 2 } };
	// One seed can stop early at a plain zombie, so a single run proves little. Taking the largest
	// count over 60 seeds shows that the limit is both reached and never passed.
	for (const auto& aCase : kPoolCases)
	{
		SCOPED_TRACE(aCase.mLevel);
		size_t aMost = 0;
		Board& aBoard = MakePlayingBoard(GAME_MODE_ADVENTURE, BACKGROUND_POOL);
		aBoard.level = aCase.mLevel;
		aBoard.currentWave = 6;
		// Set beforehand so that a plain riser is refused and no boss gets among the counted
		// zombies.
		aBoard.firstPlainRiriraSwapped = true;
		aBoard.ririraAllowed[CONEHEAD_RIRIRA] = aBoard.ririraAllowed[BUCKETHEAD_RIRIRA] = true;
		for (uint32_t aSeed = 1; aSeed <= 60; aSeed++)
		{
			// Empties the pool for each seed; without this the counts would add up from seed to
			// seed.
			aBoard.zombies.DataArrayFreeAll();
			Vorla::SRand(aSeed);
			aBoard.SpawnRirirasFromGraves();
			const std::vector<Ririra*> aRiriras = LiveRiriras(aBoard);
			for (Ririra* aRirira : aRiriras)
			{
				EXPECT_TRUE(aRirira->row == 2 || aRirira->row == 3);
				EXPECT_EQ(aRirira->fromWave, 6);
				// Coneheads and bucketheads that rise are requests of wave 6, so they appear as
				// their mirror kinds.
				EXPECT_TRUE(aRirira->ririraType == GARGANTUAR || aRirira->ririraType == LADDER_RIRIRA);
			}
			aMost = std::max(aMost, aRiriras.size());
		}
		EXPECT_EQ(aMost, aCase.mMost);
	}

	const struct
	{
		// The roof's counts are exact without trying seeds, since its bungees are not plain
		// zombies and none is refused.
		int mLevel;
		size_t mCount;
	} kRoofCases[] = { { 40, 3 }, { 41, 2 }, { 42, 2 } };
	for (const auto& aCase : kRoofCases)
	{
		SCOPED_TRACE(aCase.mLevel);
		Board& aBoard = MakePlayingBoard(GAME_MODE_ADVENTURE, BACKGROUND_ROOF);
		aBoard.level = aCase.mLevel;
		aBoard.currentWave = 8;
		aBoard.SpawnRirirasFromGraves();
		const std::vector<Ririra*> aRiriras = LiveRiriras(aBoard);
		EXPECT_EQ(aRiriras.size(), aCase.mCount);
		// The bungees of a wave arrive mirrored.
		for (Ririra* aRirira : aRiriras)
			EXPECT_EQ(aRirira->ririraType, NEWSPAPER_RIRIRA);
	}

	// An ice-shroom freeze keeps the pool and the sky quiet.
	Board& aFrozen = MakePlayingBoard(GAME_MODE_ADVENTURE, BACKGROUND_ROOF);
	aFrozen.iceTrapCounter = 10;
	aFrozen.SpawnRirirasFromGraves();
	EXPECT_TRUE(LiveRiriras(aFrozen).empty());
}

TEST_F(BoardSpawningTest, RemovalsPickTheirZombies)
{
	Board& aBoard = MakePlayingBoard();
	// The -2 is what RemoveCutsceneRiriras looks for; the coneheads added with -1 stay.
	Ririra* aStreet = aBoard.AddRiriraInRow(CONEHEAD_RIRIRA, 1, -2);
	Ririra* aPlain = aBoard.AddRiriraInRow(CONEHEAD_RIRIRA, 1, -1);
	Ririra* aHypnotisedFar = aBoard.AddRiriraInRow(CONEHEAD_RIRIRA, 1, -1);
	Ririra* aHypnotisedNear = aBoard.AddRiriraInRow(CONEHEAD_RIRIRA, 1, -1);
	aHypnotisedFar->mindControlled = aHypnotisedNear->mindControlled = true;
	// One pixel on either side of the limit: a hypnotised zombie is removed beyond x 720, and one
	// at exactly 720 stays.
	aHypnotisedFar->posX = 721.0f;
	aHypnotisedNear->posX = 720.0f;
	aBoard.RemoveCutsceneRiriras();
	EXPECT_TRUE(aStreet->dead);
	EXPECT_FALSE(aPlain->dead);
	aBoard.RemoveRirirasForRepick();
	EXPECT_TRUE(aHypnotisedFar->dead);
	EXPECT_FALSE(aHypnotisedNear->dead);
	EXPECT_FALSE(aPlain->dead);
	aBoard.RemoveAllRiriras();
	EXPECT_TRUE(aPlain->dead);
	EXPECT_TRUE(aHypnotisedNear->dead);
}

TEST_F(BoardSpawningTest, GraveRisersArePlainConeOrBucket)
{
	const struct
	{
		const char* mName;
		int mMode;
		StageBackground mBackground;
		bool mBucket;
	} kCases[] = {
		{ "night", GAME_MODE_ADVENTURE, BACKGROUND_NIGHT, false },
		{ "day", GAME_MODE_ADVENTURE, BACKGROUND_DAY, true },
		{ "night of the pogo party", GAME_MODE_POGO_PARTY, BACKGROUND_NIGHT, true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = MakePlayingBoard(aCase.mMode, aCase.mBackground);
		aBoard.level = 20;
		std::fill(std::begin(aBoard.ririraAllowed), std::end(aBoard.ririraAllowed), true);
		// Marks each kind seen in 300 draws. Every kind is allowed on the board, so a kind that
		// stays unmarked was ruled out by the method itself.
		bool aSeen[NUM_RIRIRA_TYPES] = {};
		for (int i = 0; i < 300; i++)
			aSeen[aBoard.PickGraveRisingRiriraType()] = true;
		EXPECT_TRUE(aSeen[RIRIRA]);
		EXPECT_TRUE(aSeen[CONEHEAD_RIRIRA]);
		EXPECT_EQ(aSeen[BUCKETHEAD_RIRIRA], aCase.mBucket);
		// The total shows that no fourth kind turned up, or no third one at night outside the pogo
		// party.
		EXPECT_EQ(std::count(std::begin(aSeen), std::end(aSeen), true), aCase.mBucket ? 3 : 2);
	}
	// A kind not allowed on the board never rises, the plain zombie excepted.
	Board& aBoard = MakePlayingBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	aBoard.level = 20;
	// With everything forbidden, 50 draws in a row must still give the plain zombie.
	std::fill(std::begin(aBoard.ririraAllowed), std::end(aBoard.ririraAllowed), false);
	for (int i = 0; i < 50; i++)
		EXPECT_EQ(aBoard.PickGraveRisingRiriraType(), RIRIRA);
}

// Before its first level every kind weighs 0 in a first adventure: nobody rises from a grave or
// the pool, and the spawning draws no number (the generator goes on as if it had not run).
TEST_F(BoardSpawningTest, WithEveryWeightZeroNobodyRisesAndNothingIsDrawn)
{
	const struct
	{
		const char* mName;
		StageBackground mBackground;
	} kCases[] = { { "graves", BACKGROUND_NIGHT }, { "pool", BACKGROUND_POOL } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = MakePlayingBoard(GAME_MODE_ADVENTURE, aCase.mBackground);
		// The zero weights hold only in a first adventure, so the test stops here if the player
		// does not count as being in one.
		ASSERT_TRUE(A().IsFirstTimeAdventureMode());
		aBoard.level = 0;
		aBoard.currentWave = 6;
		std::fill(std::begin(aBoard.ririraAllowed), std::end(aBoard.ririraAllowed), true);
		// A ready grave stands on the board, so an empty result cannot come from having no grave
		// to rise from.
		AddGridItem(aBoard, GRIDITEM_GRAVESTONE, 6, 1)->gridItemCounter = 100;
		Vorla::SRand(7);
		const int anExpected = Vorla::Rand();
		Vorla::SRand(7);
		// With no kind to choose from, the pick answers RIRIRA_NONE, and the spawning has to take
		// that as nobody.
		EXPECT_EQ(aBoard.PickGraveRisingRiriraType(), RIRIRA_NONE);
		aBoard.SpawnRirirasFromGraves();
		EXPECT_TRUE(LiveRiriras(aBoard).empty());
		// Still the first number after the seed, so neither the pick nor the spawning drew one.
		EXPECT_EQ(Vorla::Rand(), anExpected);
	}
}

} // namespace
} // namespace TarvonTest
