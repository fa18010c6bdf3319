// Coins and mowers as the program runs them: the game started on the stand-in data set, the
// first adventure level in play on the manual clock with auto-collection on; a sky sun is hovered
// by a real mouse motion and flies to the counter, and a zombie that reaches the row's mower is
// mowed by it as it runs off the vove.
#include "game/VoveApp.h"

#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/Ririra.h"
#include "game/VoveMower.h"
#include "tests/game/LevelGLKit.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

	static void PushMouseMotion(int theX, int theY)
	{
		SDL_Event anEvent = {};
		anEvent.type = SDL_MOUSEMOTION;
		anEvent.motion.x = theX;
		anEvent.motion.y = theY;
		SDL_PushEvent(&anEvent);
	}
};

TEST_F(CoinMowerGLTest, AHoveredSkySunFliesToTheCounterAndItsSlotIsFreed)
{
	LevelApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	anApp.mAutoCollect = true;
	aBoard.sunCountDown = 1;
	RunUpdates(2);
	Coin* aSun = FirstLiveCoin(aBoard, COIN_SUN);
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
