// A player who clicks through every opening: the real game on the stand-in set, a returning
// player at the main menu, then a board whose intro runs with a click on every update, at
// points taken in turn (on Revid Zuzo, the tree, the lawn). However the clicks fall, the board
// goes on updating and its intro ends in play. Each intro is seen running to that end: its scene
// clock runs its timeline, its view turns as far as it should, and Revid Zuzo, where he comes,
// is clicked through from his opening line to his last. The modes whose boards open without an
// intro (no view to turn, no Revid Zuzo) are a table of their own, which shows that they start
// play at once.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/CutScene.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>

namespace TarvonTest
{
namespace
{

constexpr int kTree = 27;
constexpr int kTreeFood = 28;
// The board's x while the view shows the street, and while it rests on the lawn.
constexpr int kStreetView = -380;
constexpr int kLawnView = 0;

struct IntroCase
{
	const char* mName;
	GameMode mMode;
	// The player's level: 1 is the first level's own intro; the others have finished the adventure.
	int mLevel;
	// Revid Zuzo's first and last lines in this intro; -1 when he does not come.
	int mFirstLine;
	int mLastLine;
	// The furthest the view turns: the street, or nowhere from the lawn.
	int mFurthestView;
	// The scene time the intro's clock runs through one update (10) at a time, up to play; the
	// jumps a timeline makes are left out.
	int mClockRun;
	// The board replaces a zen garden's board that has run a while, as the garden leads to the tree.
	bool mAfterTheGarden = false;
};

// The case as test listings show it: its name.
void PrintTo(const IntroCase& theCase, std::ostream* theStream)
{
	*theStream << theCase.mName;
}

// NOTE: the clock's runs. A scrolling intro without Revid Zuzo runs from 0 to its end: 6000, the
// mowers' 550, on the first level the sod's 2000 and elsewhere "Ready, set, plant!"'s 1830. An
// intro that does not scroll runs Revid Zuzo's 2500 and 1500 more, but the update that reaches
// that time jumps on to the mowers' start, and then runs their 550.
constexpr int kZuzoRun = 4000 - 10 + 550;
constexpr IntroCase kIntros[] = {
	{"the first level's intro", GAME_MODE_ADVENTURE, 1, -1, -1, kStreetView, 6000 + 2000 + 550},
	{"the tree of wisdom's intro", GAME_MODE_TREE_OF_WISDOM, 51, 3200, 3202, kLawnView, kZuzoRun},
	{"the tree of wisdom's intro after the garden", GAME_MODE_TREE_OF_WISDOM, 51, 3200, 3202, kLawnView, kZuzoRun,
		true},
	{"the slot machine's opening", GAME_MODE_SLOT_MACHINE, 51, -1, -1, kStreetView, 6000 + 550 + 1830},
	{"the vase breaker's opening", GAME_MODE_SCARY_POTTER_1, 51, 3000, 3002, kLawnView, kZuzoRun},
	{"the zombie puzzle's opening", GAME_MODE_I_RIRIRA_1, 51, 2200, 2202, kLawnView, kZuzoRun},
	// The adventure's own wall-nut bowling and whack-a-zombie levels, which Revid Zuzo opens.
	{"the adventure's wall-nut bowling intro", GAME_MODE_ADVENTURE, 5, 2411, 2412, kLawnView, kZuzoRun},
	{"the adventure's whack-a-zombie intro", GAME_MODE_ADVENTURE, 15, 401, 406, kLawnView, kZuzoRun},
};

// The mini-games whose intro neither scrolls nor has Revid Zuzo: it is cancelled as it is set
// up, and play starts once the board's first update and two steps of the clock have run.
constexpr IntroCase kNoIntros[] = {
	{"the zen garden", GAME_MODE_ZEN_GARDEN, 51, -1, -1, kLawnView, 0},
	{"wall-nut bowling", GAME_MODE_WALL_NUT_BOWLING, 51, -1, -1, kLawnView, 0},
	{"whack-a-zombie", GAME_MODE_WHACK_A_RIRIRA, 51, -1, -1, kLawnView, 0},
};
constexpr int kUpdatesWithoutIntro = 3;

// The middle, where Revid Zuzo talks, the lawn and the sky; away from the top-right buttons,
// whose dialogs would stop the board on purpose.
const Vorla::TPoint<int> kClickPoints[] = {{400, 300}, {150, 420}, {620, 380}, {300, 150}, {60, 560}};

// What the clicked updates of an intro saw.
struct IntroSeen
{
	int mUpdates = 0;
	// Updates after which the scene clock stood 10 later.
	int mClockSteps = 0;
	int mFurthestView = kLawnView;
	int mFirstLine = -1;
	int mLastLine = -1;
	// Clicks that came while Revid Zuzo had a line, and those of them after which he had the
	// next line or none.
	int mClicksOnTalk = 0;
	int mClicksMovingTalkOn = 0;
	// The scene clock, and the intro's end, when play started.
	int mClockAtPlay = -1;
	int mIntroEnd = -1;
};

class IntroClickGLTest : public WholeGameTest, public ::testing::WithParamInterface<IntroCase>
{
protected:
	// The game at its main menu with Ann, then the case's board just made, its intro set up.
	void StartBoard(const IntroCase& theCase)
	{
		WholeGameApp& anApp = MakeApp();
		anApp.Init();
		ASSERT_FALSE(anApp.mShutdown);
		ASSERT_TRUE(ReturningPlayer("Ann",
			[&theCase](PlayerInfo& thePlayer)
			{
				thePlayer.level = theCase.mLevel;
				thePlayer.finishedAdventure = theCase.mLevel > 1 ? 1 : 0;
				thePlayer.purchases[kTree] = 1;
				thePlayer.purchases[kTreeFood] = 0;
			}));
		ASSERT_TRUE(ReachMainMenu());
		UnrasterizedFrames aFramesUnseen;
		anApp.KillGameSelector();
		if (theCase.mAfterTheGarden)
		{
			anApp.PreNewGame(GAME_MODE_ZEN_GARDEN, false);
			ASSERT_TRUE(RunUpdates(30));
			anApp.KillBoard();
		}
		anApp.PreNewGame(theCase.mMode, false);
		ASSERT_NE(anApp.board, nullptr);
		ASSERT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
	}

	// Updates with a click before each, until play; what they saw in *theSeen.
	void ClickUpToPlay(IntroSeen* theSeen)
	{
		WholeGameApp& anApp = App();
		UnrasterizedFrames aFramesUnseen;
		Board* aBoard = anApp.board;
		CutScene& aScene = *aBoard->cutScene;
		constexpr int kMaxUpdates = 4000;
		int32_t aLastCounter = aBoard->updateCount;
		int aStill = 0;
		int& anUpdates = theSeen->mUpdates;
		for (; anUpdates < kMaxUpdates && anApp.gameScene != APP_SCENE_PLAYING; anUpdates++)
		{
			const int aLine = anApp.crazyZuzoMessageIndex;
			const Vorla::TPoint<int>& aPoint = kClickPoints[anUpdates % std::size(kClickPoints)];
			ClickNow(aPoint.mX, aPoint.mY);
			if (aLine != -1)
			{
				theSeen->mClicksOnTalk++;
				const int aNext = anApp.crazyZuzoMessageIndex;
				theSeen->mClicksMovingTalkOn += aNext == aLine + 1 || aNext == -1 ? 1 : 0;
			}
			const int aClock = aScene.sceneTime;
			ASSERT_TRUE(RunUpdates(1));
			ASSERT_EQ(anApp.board, aBoard) << "update " << anUpdates;
			theSeen->mClockSteps += aScene.sceneTime == aClock + 10 ? 1 : 0;
			theSeen->mFurthestView = std::min(theSeen->mFurthestView, aBoard->mX);
			if (const int aShown = anApp.crazyZuzoMessageIndex; aShown != -1)
			{
				if (theSeen->mFirstLine == -1)
					theSeen->mFirstLine = aShown;
				theSeen->mLastLine = aShown;
			}
			// The board counts each of its updates, paused or not; the game's update updates it.
			aStill = aBoard->updateCount == aLastCounter ? aStill + 1 : 0;
			ASSERT_LT(aStill, 10) << "the board stopped at update " << anUpdates << ", scene " << anApp.gameScene
								  << ", dialogs " << anApp.GetDialogCount() << ", message "
								  << anApp.crazyZuzoMessageIndex;
			aLastCounter = aBoard->updateCount;
		}
		ASSERT_EQ(anApp.gameScene, APP_SCENE_PLAYING)
			<< "after " << theSeen->mUpdates << " updates, message " << anApp.crazyZuzoMessageIndex << ", dialogs "
			<< anApp.GetDialogCount();
		theSeen->mClockAtPlay = aScene.sceneTime;
		theSeen->mIntroEnd = aScene.GetIntroEndTime();
	}
};

TEST_P(IntroClickGLTest, AClickOnEveryUpdateLeavesTheBoardUpdatingUpToPlay)
{
	const IntroCase& aCase = GetParam();
	ASSERT_NO_FATAL_FAILURE(StartBoard(aCase));
	IntroSeen aSeen;
	ASSERT_NO_FATAL_FAILURE(ClickUpToPlay(&aSeen));

	// The intro ran its timeline up to its end, and play started there.
	EXPECT_EQ(aSeen.mClockSteps * 10, aCase.mClockRun) << "in " << aSeen.mUpdates << " updates";
	EXPECT_EQ(aSeen.mClockAtPlay, aSeen.mIntroEnd);
	EXPECT_EQ(aSeen.mFurthestView, aCase.mFurthestView);
	// Revid Zuzo said his opening line and the clicks took him through each line to his last,
	// every click on his talk moving it on.
	EXPECT_EQ(aSeen.mFirstLine, aCase.mFirstLine);
	EXPECT_EQ(aSeen.mLastLine, aCase.mLastLine);
	EXPECT_EQ(aSeen.mClicksOnTalk, aCase.mFirstLine == -1 ? 0 : aCase.mLastLine - aCase.mFirstLine + 1);
	EXPECT_EQ(aSeen.mClicksMovingTalkOn, aSeen.mClicksOnTalk);
}

std::string CaseName(const ::testing::TestParamInfo<IntroCase>& theInfo)
{
	std::string aName;
	for (const char* c = theInfo.param.mName; *c != '\0'; c++)
		if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z'))
			aName += aName.empty() || c[-1] == ' ' ? static_cast<char>(*c & ~0x20) : *c;
	return aName;
}

INSTANTIATE_TEST_SUITE_P(Intros, IntroClickGLTest, ::testing::ValuesIn(kIntros), CaseName);

class NoIntroClickGLTest : public IntroClickGLTest
{
};

TEST_P(NoIntroClickGLTest, TheBoardStartsPlayAtOnceUnderTheClicks)
{
	const IntroCase& aCase = GetParam();
	ASSERT_NO_FATAL_FAILURE(StartBoard(aCase));
	// The intro was cancelled as it was set up: the clock stands two steps before its end.
	CutScene& aScene = *App().board->cutScene;
	EXPECT_EQ(aScene.crazyZuzoTime, 0);
	EXPECT_EQ(aScene.sceneTime, aScene.GetIntroEndTime() - 20);
	IntroSeen aSeen;
	ASSERT_NO_FATAL_FAILURE(ClickUpToPlay(&aSeen));

	EXPECT_EQ(aSeen.mUpdates, kUpdatesWithoutIntro);
	EXPECT_EQ(aSeen.mClockSteps, 2);
	EXPECT_EQ(aSeen.mClockAtPlay, aSeen.mIntroEnd);
	EXPECT_EQ(aSeen.mFurthestView, kLawnView);
	EXPECT_EQ(aSeen.mFirstLine, -1);
	EXPECT_EQ(aSeen.mClicksOnTalk, 0);
}

INSTANTIATE_TEST_SUITE_P(NoIntros, NoIntroClickGLTest, ::testing::ValuesIn(kNoIntros), CaseName);

} // namespace
} // namespace TarvonTest
