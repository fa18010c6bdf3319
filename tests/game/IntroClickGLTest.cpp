// A player who clicks through every opening: the real game on the stand-in set, a returning
// player at the main menu, then a board whose intro runs with a click on every update, at
// points taken in turn (on Revid Zuzo, the tree, the lawn). However the clicks fall, the board
// goes on updating and its intro ends in play.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>

namespace TarvonTest
{
namespace
{

constexpr int kTree = 27;
constexpr int kTreeFood = 28;

struct IntroCase
{
	const char* mName;
	GameMode mMode;
	// The player's level: 1 is the first level's own intro; the others have finished the adventure.
	int mLevel;
	// The board replaces a zen garden's board that has run a while, as the garden leads to the tree.
	bool mAfterTheGarden = false;
};

// The case as test listings show it: its name.
void PrintTo(const IntroCase& theCase, std::ostream* theStream)
{
	*theStream << theCase.mName;
}

constexpr IntroCase kIntros[] = {
	{"the first level's intro", GAME_MODE_ADVENTURE, 1},
	{"the tree of wisdom's intro", GAME_MODE_TREE_OF_WISDOM, 51},
	{"the tree of wisdom's intro after the garden", GAME_MODE_TREE_OF_WISDOM, 51, true},
	{"the zen garden's intro", GAME_MODE_ZEN_GARDEN, 51},
	{"wall-nut bowling's opening", GAME_MODE_WALL_NUT_BOWLING, 51},
	{"the slot machine's opening", GAME_MODE_SLOT_MACHINE, 51},
	{"whack-a-zombie's opening", GAME_MODE_WHACK_A_RIRIRA, 51},
	{"the vase breaker's opening", GAME_MODE_SCARY_POTTER_1, 51},
	{"the zombie puzzle's opening", GAME_MODE_I_RIRIRA_1, 51},
};

// The middle, where Revid Zuzo talks, the lawn and the sky; away from the top-right buttons,
// whose dialogs would stop the board on purpose.
const Vorla::TPoint<int> kClickPoints[] = {{400, 300}, {150, 420}, {620, 380}, {300, 150}, {60, 560}};

class IntroClickGLTest : public WholeGameTest, public ::testing::WithParamInterface<IntroCase>
{
};

TEST_P(IntroClickGLTest, AClickOnEveryUpdateLeavesTheBoardUpdatingUpToPlay)
{
	const IntroCase& aCase = GetParam();
	WholeGameApp& anApp = MakeApp();
	anApp.Init();
	ASSERT_FALSE(anApp.mShutdown);
	ASSERT_TRUE(ReturningPlayer("Ann",
		[&aCase](PlayerInfo& thePlayer)
		{
			thePlayer.level = aCase.mLevel;
			thePlayer.finishedAdventure = aCase.mLevel > 1 ? 1 : 0;
			thePlayer.purchases[kTree] = 1;
			thePlayer.purchases[kTreeFood] = 0;
		}));
	ASSERT_TRUE(ReachMainMenu());
	UnrasterizedFrames aFramesUnseen;
	anApp.KillGameSelector();
	if (aCase.mAfterTheGarden)
	{
		anApp.PreNewGame(GAME_MODE_ZEN_GARDEN, false);
		ASSERT_TRUE(RunUpdates(30));
		anApp.KillBoard();
	}
	anApp.PreNewGame(aCase.mMode, false);
	ASSERT_NE(anApp.board, nullptr);
	const Board* aBoard = anApp.board;

	constexpr int kMaxUpdates = 4000;
	int32_t aLastCounter = aBoard->updateCount;
	int aStill = 0;
	int anUpdates = 0;
	for (; anUpdates < kMaxUpdates && anApp.gameScene != APP_SCENE_PLAYING; anUpdates++)
	{
		const Vorla::TPoint<int>& aPoint = kClickPoints[anUpdates % std::size(kClickPoints)];
		ClickNow(aPoint.mX, aPoint.mY);
		ASSERT_TRUE(RunUpdates(1));
		ASSERT_EQ(anApp.board, aBoard) << "update " << anUpdates;
		// The board counts each of its updates, paused or not; the game's update updates it.
		aStill = aBoard->updateCount == aLastCounter ? aStill + 1 : 0;
		ASSERT_LT(aStill, 10) << "the board stopped at update " << anUpdates << ", scene " << anApp.gameScene
							  << ", dialogs " << anApp.GetDialogCount() << ", message " << anApp.crazyZuzoMessageIndex;
		aLastCounter = aBoard->updateCount;
	}
	EXPECT_EQ(anApp.gameScene, APP_SCENE_PLAYING)
		<< "after " << anUpdates << " updates, message " << anApp.crazyZuzoMessageIndex << ", dialogs "
		<< anApp.GetDialogCount();
}

INSTANTIATE_TEST_SUITE_P(Intros, IntroClickGLTest, ::testing::ValuesIn(kIntros),
	[](const ::testing::TestParamInfo<IntroCase>& theInfo)
	{
		std::string aName;
		for (const char* c = theInfo.param.mName; *c != '\0'; c++)
			if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z'))
				aName += aName.empty() || c[-1] == ' ' ? static_cast<char>(*c & ~0x20) : *c;
		return aName;
	});

} // namespace
} // namespace TarvonTest
