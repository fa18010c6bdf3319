// Coins and mowers as the program runs them: the game started on the stand-in data set, the
// first adventure level in play on the manual clock with auto-collection on; a sky sun is hovered
// by a real mouse motion and flies to the counter, and a zombie that reaches the row's mower is
// mowed by it as it runs off the vove; a sun lying on the lawn is drawn over its pick-up box and a
// click on the middle of its picture picks it up.
#include "game/VoveApp.h"

#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/Ririra.h"
#include "game/VoveMower.h"
#include "tests/game/LevelGLTestKit.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace TarvonTest
{
namespace
{

class CoinMowerGLTest : public LevelGLTest
{
protected:
	static Coin* FirstLiveCoin(Board& theBoard, CoinType theType)
	{
		for (Coin& aCoin : theBoard.coins)
			if (!aCoin.dead && aCoin.coinType == theType)
				return &aCoin;
		return nullptr;
	}

	// The board's next sky sun, dropped at once; null when none came.
	Coin* DropSkySun(bool theAutoCollect)
	{
		mApp->mAutoCollect = theAutoCollect;
		mApp->board->sunCountDown = 1;
		RunUpdates(2);
		return FirstLiveCoin(*mApp->board, COIN_SUN);
	}

	static void PushMouseMotion(int theX, int theY)
	{
		SDL_Event anEvent = {};
		anEvent.type = SDL_MOUSEMOTION;
		anEvent.motion.x = theX;
		anEvent.motion.y = theY;
		SDL_PushEvent(&anEvent);
	}

	static void PushButton(uint32_t theType, int theX, int theY)
	{
		SDL_Event anEvent = {};
		anEvent.type = theType;
		anEvent.button.button = SDL_BUTTON_LEFT;
		anEvent.button.state = theType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
		anEvent.button.clicks = 1;
		anEvent.button.x = theX;
		anEvent.button.y = theY;
		SDL_PushEvent(&anEvent);
	}

	// A move, press and release, taken by the main loop with the clock standing.
	void Click(int theX, int theY)
	{
		PushMouseMotion(theX, theY);
		PushButton(SDL_MOUSEBUTTONDOWN, theX, theY);
		PushButton(SDL_MOUSEBUTTONUP, theX, theY);
		for (int i = 0; i < 10 && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; i++)
			ASSERT_TRUE(mApp->UpdateAppStep(nullptr));
	}
};

// Whether a screen pixel shows the fill of one of the sun animation's pictures.
bool ShowsSun(uint32_t thePixel)
{
	for (const char* anImage : { "IMAGE_REANIM_SUN_SUN1", "IMAGE_REANIM_SUN_SUN2", "IMAGE_REANIM_SUN_SUN3" })
		if (IsNear(thePixel, TarvonStandIn::CelColor(anImage, 0)))
			return true;
	return false;
}

TEST_F(CoinMowerGLTest, AHoveredSkySunFliesToTheCounterAndItsSlotIsFreed)
{
	LevelApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	Coin* aSun = DropSkySun(true);
	ASSERT_NE(aSun, nullptr);
	EXPECT_EQ(aSun->coinMotion, MOTION_FROM_SKY);
	const uint32_t aSunId = aBoard.coins.DataArrayGetID(aSun);
	const int aSunBefore = aBoard.sunMoney;
	RunUpdates(20);
	EXPECT_FALSE(aSun->isBeingCollected);
	EXPECT_GT(aSun->posY, 60.0f);

	// The mouse comes to rest over it.
	PushMouseMotion(static_cast<int>(aSun->posX) + 30, static_cast<int>(aSun->posY + aSun->velY) + 30);
	RunUpdates(1);
	ASSERT_TRUE(aSun->isBeingCollected);
	EXPECT_EQ(aBoard.CountSunBeingCollected(), 25);

	for (int i = 0; i < 300 && aBoard.coins.DataArrayTryToGet(aSunId) != nullptr && !aSun->dead; i++)
		RunUpdates(1);
	EXPECT_EQ(aBoard.sunMoney, aSunBefore + 25);
	RunUpdates(1);
	EXPECT_EQ(aBoard.coins.DataArrayTryToGet(aSunId), nullptr);
}

TEST_F(CoinMowerGLTest, ASunIsDrawnOverItsPickUpBoxAndAClickOnItsMiddlePicksItUp)
{
	LevelApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	Coin* aSun = DropSkySun(false);
	ASSERT_NE(aSun, nullptr);
	for (int i = 0; i < 2000 && !aSun->hitGround; i++)
		RunUpdates(1);
	ASSERT_TRUE(aSun->hitGround);
	// The mouse away from it, so that it stays where it lies.
	PushMouseMotion(795, 595);
	RunUpdates(1);
	ASSERT_FALSE(aSun->isBeingCollected);

	ShowPresentedScreen();
	const int aBoxX = aBoard.mX + static_cast<int>(aSun->posX);
	const int aBoxY = aBoard.mY + static_cast<int>(aSun->posY);
	int aLeft = 800;
	int aTop = 600;
	int aRight = -1;
	int aBottom = -1;
	for (int y = std::max(0, aBoxY - 80); y < std::min(600, aBoxY + aSun->height + 80); y++)
		for (int x = std::max(0, aBoxX - 80); x < std::min(800, aBoxX + aSun->width + 80); x++)
			if (ShowsSun(ScreenPixel(x, y)))
			{
				aLeft = std::min(aLeft, x);
				aTop = std::min(aTop, y);
				aRight = std::max(aRight, x);
				aBottom = std::max(aBottom, y);
			}
	ASSERT_GE(aRight, aLeft) << "no sun drawn near its box";
	// The picture lies within the box, which a sun's margin of 15 widens for clicks.
	EXPECT_GE(aLeft, aBoxX - 15);
	EXPECT_GE(aTop, aBoxY - 15);
	EXPECT_LT(aRight, aBoxX + aSun->width + 15);
	EXPECT_LT(aBottom, aBoxY + aSun->height + 15);
	EXPECT_NEAR((aLeft + aRight) / 2, aBoxX + aSun->width / 2, 4);
	EXPECT_NEAR((aTop + aBottom) / 2, aBoxY + aSun->height / 2, 4);

	const int aSunBefore = aBoard.sunMoney;
	Click((aLeft + aRight) / 2, (aTop + aBottom) / 2);
	EXPECT_TRUE(aSun->isBeingCollected);
	for (int i = 0; i < 300 && !aSun->dead; i++)
		RunUpdates(1);
	EXPECT_EQ(aBoard.sunMoney, aSunBefore + 25);
}

TEST_F(CoinMowerGLTest, AZombieReachingTheMowerIsMowedAndTheMowerRunsOff)
{
	LevelApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	if (aBoard.FindVoveMowerInRow(2) == nullptr)
		aBoard.InitVoveMowers();
	VoveMower* aMower = nullptr;
	for (VoveMower& anEach : aBoard.voveMowers)
		if (!anEach.dead && anEach.row == 2)
			aMower = &anEach;
	ASSERT_NE(aMower, nullptr);
	// The intro shows the mowers and slides them in.
	aMower->visible = true;
	aMower->posX = -21.0f;
	const uint32_t aMowerId = aBoard.voveMowers.DataArrayGetID(aMower);

	Ririra::PreloadRiriraResources(RIRIRA);
	Ririra* aRirira = aBoard.AddRiriraInRow(RIRIRA, 2, -1);
	ASSERT_NE(aRirira, nullptr);
	ASSERT_EQ(aRirira->ririraType, RIRIRA);
	const int aShift = static_cast<int>(aMower->posX) + 20 - aRirira->GetRiriraRect().mX;
	aRirira->posX += static_cast<float>(aShift);
	aRirira->x += aShift;
	RunUpdates(1);
	EXPECT_EQ(aMower->mowerState, MOWER_RUNNING);
	EXPECT_EQ(aRirira->phase, PHASE_RIRIRA_MOWERED);
	EXPECT_EQ(aBoard.mowersTriggered, 1);

	for (int i = 0; i < 400 && aBoard.voveMowers.DataArrayTryToGet(aMowerId) != nullptr; i++)
		RunUpdates(1);
	EXPECT_EQ(aBoard.voveMowers.DataArrayTryToGet(aMowerId), nullptr);
	EXPECT_EQ(aBoard.CountUntriggerVoveMowers(), 0);
}

} // namespace
} // namespace TarvonTest
