// Two pictures of the drawn stand-in set where the game puts them: the main menu's name sign
// greets a brand-new player without calling them a returning one, its greeting as wide as
// "Welcome," and no wider; and the award screen's list of new achievements, which lies on the
// challenge pages' wall, shows nothing where the challenge pages put their trophy and count at
// the top right. With TARVON_WRITE_ART_REVIEW set, both screens are written as review pictures.
#include "game/widget/AchievementsScreen.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/GameSelector.h"

#include "game/Board.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/ScreenTourTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/TextContrastTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tools/standin/StandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{
// Its own names, apart from those of the suites built with it in one unit.
namespace GreetingAndAchievements
{

class StandInGreetingGLTest : public ScreenTourTest
{
};

TEST_F(StandInGreetingGLTest, ANewPlayersSignSaysWelcomeAlone)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(CreatePlayer("Marguerite"));
	ASSERT_TRUE(PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open"));
	ASSERT_TRUE(RunUpdates(30));
	const TextedScreen aScreen = ReadPresentedTextedScreen(App().mWidgetManager);
	WriteReviewPicture(aScreen.mWith, "greeting-new-player");

	// The name, centred 170 right of the sign's corner on the line 102 below it: the sign stands
	// at the menu's corner.
	const auto aName = std::find_if(aScreen.mTexts.begin(), aScreen.mTexts.end(),
		[](const ScreenText& t) { return t.mText == "Marguerite!"; });
	ASSERT_NE(aName, aScreen.mTexts.end());
	ASSERT_NEAR(aName->mBounds.mX + aName->mBounds.mWidth / 2.0, 170.5, 3.0);
	ASSERT_NEAR(aName->mBounds.mY + aName->mBounds.mHeight, 110, 6);

	// The greeting's pale letters on the dark board, on their line above the name (centred on
	// y 72), from the board's left end at x 40 to its right end at 300.
	int aLeft = 800;
	int aRight = -1;
	for (int y = 62; y < 84; y++)
		for (int x = 40; x < 300; x++)
			if (RelativeLuminance(aScreen.mWithout[size_t(y) * 800 + size_t(x)]) > 0.6)
			{
				aLeft = std::min(aLeft, x);
				aRight = std::max(aRight, x);
			}
	ASSERT_GE(aRight, aLeft) << "no greeting on the sign";
	// The greeting's letters: 16 pixels of the bold face.
	const int aWelcome = TarvonStandIn::PictureWordsWidth("Welcome,", 16, true);
	const int aWelcomeBack = TarvonStandIn::PictureWordsWidth("Welcome back,", 16, true);
	ASSERT_GT(aWelcome, 0);
	EXPECT_NEAR(aRight + 1 - aLeft, aWelcome, 3) << "the greeting is not \"Welcome,\"";
	EXPECT_LT(aRight + 1 - aLeft, aWelcomeBack - 10) << "the greeting is as wide as \"Welcome back,\"";
	EXPECT_NEAR((aLeft + aRight + 1) / 2.0, 170, 3);
}

class StandInAchievementsPageGLTest : public LevelGLTest
{
protected:
	StandInAchievementsPageGLTest() { UseStandInArtSet(mResDir); }
};

TEST_F(StandInAchievementsPageGLTest, TheListOfNewAchievementsLeavesTheTrophysCornerBare)
{
	LevelApp& anApp = FastStartLevel(4);
	ASSERT_NE(anApp.playerInfo, nullptr);
	// Two achievements earned on the level and not shown yet: the award screen lists them first.
	for (int anAchievement : { ACHIEVEMENT_EXPLODONATOR, ACHIEVEMENT_GOOD_MORNING })
	{
		anApp.playerInfo->earnedAchievements[anAchievement] = true;
		anApp.playerInfo->shownAchievements[anAchievement] = false;
	}
	anApp.board->levelComplete = true;
	anApp.CheckForGameEnd();
	AwardScreen* anAward = anApp.awardScreen;
	ASSERT_NE(anAward, nullptr);
	ASSERT_TRUE(anAward->showingAchievements);
	// Both rows in place.
	RunUpdates(400);
	const std::vector<uint32_t> aScreen = ReadPresentedScreen(anApp.mWidgetManager);
	WriteReviewPicture("achievements-page");

	// The wall's dark planks, their lines and knots, and nothing lighter, where the challenge
	// pages draw their trophy and its count (from x 700 to 782, y 22 to 86).
	double aLightest = 0;
	for (int y = 16; y < 92; y++)
		for (int x = 694; x < 790; x++)
			aLightest = std::max(aLightest, RelativeLuminance(aScreen[size_t(y) * 800 + size_t(x)]));
	EXPECT_LT(aLightest, 0.12);
	RunUpdates(2);
	anApp.Shutdown();
}

} // namespace GreetingAndAchievements
} // namespace
} // namespace TarvonTest
