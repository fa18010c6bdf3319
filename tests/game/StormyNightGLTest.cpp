// The stormy night and the raining seeds as the program plays them: the real game on the stand-in
// set with its window and GL renderer, dummy audio and the manual clock, a returning player who has
// finished the adventure, the stormy night entered from the challenge screen's limbo page and the
// raining seeds from the mini-game page. In a dark spell the vove is black while the belt and the
// menu button show, a flash lights the screen, and left to the zombies the storm goes on with
// short flashes after they have won; a packet falling from the sky is clicked and planted.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/widget/GameButton.h"
#include "game/Plant.h"
#include "tests/game/WholeGameKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

constexpr int kEasy = 0;

class StormyNightGLTest : public WholeGameTest
{
protected:
	// Ann at the menu on Easy, the limbo page and the stormy night's button, up to its play.
	testing::AssertionResult EnterStorm()
	{
		MakeApp().Init();
		if (App().mShutdown)
			return testing::AssertionFailure() << "the game did not start";
		if (auto r = FinishedPlayerAtMenu("Ann", kEasy); !r)
			return r;
		if (auto r = OpenChallengePage(CHALLENGE_PAGE_LIMBO); !r)
			return r;
		if (auto r = StartChallenge(GAME_MODE_DARK_STORMY_NIGHT); !r)
			return r;
		return StepUntil([&] { return App().board != nullptr && App().gameScene == APP_SCENE_PLAYING; }, 6000,
			"the stormy night in play");
	}
	Challenge& C() { return *App().board->challenge; }
	static bool Channels(uint32_t thePixel, const std::function<bool(int)>& theTest)
	{
		return theTest(int(thePixel >> 16) & 0xFF) && theTest(int(thePixel >> 8) & 0xFF) && theTest(int(thePixel) & 0xFF);
	}
};

TEST_F(StormyNightGLTest, ADarkSpellHidesTheVoveButNotTheBeltAndAFlashLightsIt)
{
	ASSERT_TRUE(EnterStorm());
	// Play begins in a double flash's dark spell.
	ASSERT_EQ(C().state, CHALLENGE_STATE_STORM_FLASH_1);
	ASSERT_GT(C().stateCounter, 300);
	Redraw();
	const uint32_t aDark = ScreenPixel(400, 300);
	EXPECT_TRUE(Channels(aDark, [](int c) { return c == 0; })) << std::hex << aDark;
	EXPECT_GT(FillPixels(86, 3, 54, 54, "IMAGE_CONVEYORBELT_BACKDROP"), 0);
	// The menu button is too narrow for a middle piece: its two ends meet.
	EXPECT_GT(FillPixels(684, 0, 54, 30, "IMAGE_BUTTON_LEFT") + FillPixels(744, 0, 54, 30, "IMAGE_BUTTON_RIGHT"), 0);

	// The first flash's peak.
	ASSERT_TRUE(UpdateUntil([&] { return C().stateCounter <= 299; }, 200, "the first flash"));
	ASSERT_EQ(C().stateCounter, 299);
	Redraw();
	const uint32_t aFlash = ScreenPixel(400, 300);
	EXPECT_TRUE(Channels(aFlash, [](int c) { return c >= 0xE8; })) << std::hex << aFlash;
	App().KillBoard();
	App().Shutdown();
}

TEST_F(StormyNightGLTest, LeftToTheZombiesTheStormGoesOnWithShortFlashes)
{
	ASSERT_TRUE(EnterStorm());
	Board* aBoard = App().board;
	// The player lets the level run at double speed by its fast button.
	ClickNow(aBoard->fastButton->x + aBoard->fastButton->width / 2, aBoard->fastButton->y + 30);
	ASSERT_TRUE(App().speedUp);
	{
		FewerDrawnFrames aFewerDraws(App());
		ASSERT_TRUE(StepUntil([&] { return App().board != aBoard || App().gameScene == APP_SCENE_RIRIRAS_WON; },
			60000, "the zombies-won scene"));
	}
	ASSERT_EQ(App().gameScene, APP_SCENE_RIRIRAS_WON);
	ASSERT_EQ(App().board, aBoard);
	std::vector<std::pair<int, int>> aFlashes;
	int aLast = C().stateCounter;
	ASSERT_TRUE(StepUntil(
		[&]
		{
			if (App().board == aBoard && C().stateCounter > aLast)
				aFlashes.emplace_back(C().state, C().stateCounter);
			if (App().board == aBoard)
				aLast = C().stateCounter;
			return App().GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr;
		},
		20000, "the game-over dialog"));
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_LOST);
	EXPECT_FALSE(aFlashes.empty());
	for (const auto& aFlash : aFlashes)
	{
		EXPECT_EQ(aFlash.first, CHALLENGE_STATE_STORM_FLASH_3);
		EXPECT_GE(aFlash.second, 100);
		EXPECT_LE(aFlash.second, 200);
	}
	App().KillBoard();
	App().Shutdown();
}

class RainingSeedsGLTest : public StormyNightGLTest
{
};

TEST_F(RainingSeedsGLTest, AFallingPacketIsClickedAndPlanted)
{
	MakeApp().Init();
	ASSERT_FALSE(App().mShutdown);
	ASSERT_TRUE(EnterMiniGame("Ann", GAME_MODE_ITS_RAINING_SEEDS));
	// The intro pans over the street before play.
	ASSERT_TRUE(StepUntil([&] { return App().board != nullptr && App().gameScene == APP_SCENE_PLAYING; }, 8000,
		"the raining seeds in play"));
	Board& aBoard = *App().board;
	Coin* aPacket = nullptr;
	int aCol = -1;
	int aRow = -1;
	// A packet whose plant has a free cell, while it is still falling.
	ASSERT_TRUE(UpdateUntil(
		[&]
		{
			for (Coin& aCoin : aBoard.coins)
			{
				if (aCoin.dead || aCoin.coinType != COIN_USABLE_SEEDS || aCoin.isBeingCollected || aCoin.posY < 100.0f)
					continue;
				for (int c = 0; c < MAX_GRID_SIZE_X && aCol < 0; c++)
					for (int r = 0; r < 5 && aCol < 0; r++)
						if (aBoard.CanPlantAt(c, r, aCoin.usableSeedType) == PLANTING_OK)
						{
							aCol = c;
							aRow = r;
						}
				if (aCol >= 0)
				{
					aPacket = &aCoin;
					return true;
				}
			}
			return false;
		},
		3000, "a falling packet"));
	const SeedType aType = aPacket->usableSeedType;
	ClickNow(aBoard.mX + int(aPacket->posX) + 25, aBoard.mY + int(aPacket->posY) + 35);
	ASSERT_EQ(aBoard.cursorObject->cursorType, HELD_COIN_PLANT);
	EXPECT_EQ(aBoard.cursorObject->seedType, aType);
	ClickCell(aCol, aRow);
	int aPlanted = 0;
	for (Plant& aPlant : aBoard.plants)
		aPlanted += !aPlant.dead && aPlant.column == aCol && aPlant.row == aRow && aPlant.seedType == aType ? 1 : 0;
	EXPECT_EQ(aPlanted, 1) << "seed type " << aType << " at " << aCol << ", " << aRow;
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_NOTHING);
	App().KillBoard();
	App().Shutdown();
}

} // namespace
} // namespace TarvonTest
