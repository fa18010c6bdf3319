// The award screen as the program reaches it: the real game on the stand-in set with its window,
// a new player's first level won, the screen read back as it fades in out of white, and a real
// key press taking the player on to the next level.
#include "game/widget/AwardScreen.h"

#include "framework/GLFunctions.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

class AwardScreenGLTest : public LevelGLTest
{
protected:
	// A point of the frame the loop presents next.
	uint32_t DrawnPixel(int x, int y)
	{
		return ScreenAt(ShowPresentedScreen(), x, y);
	}
};

TEST_F(AwardScreenGLTest, AWonFirstLevelFadesInOutOfWhiteAndSpaceStartsTheSecond)
{
	LevelApp& anApp = FastStartLevel(1);
	ASSERT_NE(anApp.board, nullptr);
	ASSERT_EQ(anApp.board->level, 1);
	// The player planted something other than mushrooms, so the level earns no achievement and
	// the screen comes straight to its award.
	anApp.board->mushroomAndCoffeeBeansOnly = false;
	anApp.board->levelComplete = true;
	anApp.CheckForGameEnd();

	EXPECT_EQ(anApp.board, nullptr);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_AWARD_SCREEN);
	AwardScreen* aScreen = anApp.awardScreen;
	ASSERT_NE(aScreen, nullptr);
	EXPECT_EQ(aScreen->awardType, AWARD_TYPE_LEVEL);
	EXPECT_FALSE(aScreen->showingAchievements);
	ASSERT_NE(anApp.playerInfo, nullptr);
	EXPECT_EQ(anApp.playerInfo->level, 2);

	// A point inside the back picture's frame, in a corner away from the texts, the packet, the
	// buttons and the stand-in's own shape and label.
	constexpr int kX = 30;
	constexpr int kY = 570;
	// The board goes at the end of the frame; the screen's first updates, up to the frames read,
	// leave the fade nearly whole.
	RunUpdates(1);
	ASSERT_EQ(anApp.awardScreen, aScreen);
	const uint32_t aFirst = DrawnPixel(kX, kY);
	EXPECT_TRUE(ChannelsNear(aFirst, 0xFFFFFFFFu, 16)) << std::hex << aFirst;
	RunUpdates(179);
	ASSERT_EQ(anApp.awardScreen, aScreen);
	EXPECT_EQ(aScreen->fadeInCounter, 0);
	EXPECT_TRUE(IsNear(DrawnPixel(kX, kY), TarvonStandIn::CelColor("IMAGE_AWARDSCREEN_BACK", 0)));

	PushWindowFocusEvent(anApp.mWindow);
	PushKeyEvent(SDLK_SPACE, SDL_SCANCODE_SPACE);
	RunUpdates(3);
	EXPECT_EQ(anApp.awardScreen, nullptr);
	ASSERT_NE(anApp.board, nullptr);
	EXPECT_EQ(anApp.board->level, 2);
	EXPECT_EQ(anApp.gameMode, GAME_MODE_ADVENTURE);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
