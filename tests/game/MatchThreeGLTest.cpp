// The match-three mode as the program plays it: the real game on the stand-in set with its window
// and GL renderer, dummy audio and the manual clock; a returning player who finished the
// adventure plays on Easy and enters the mode by the challenge screen's button. A scripted
// player reads the board between steps (the mode's board copy and move test), drags a valid swap
// whenever the gems rest and picks up every sun, up to 75 matches and the trophy, which is won
// into the profile on disk. A player who never moves watches the zombies eat gems, leaving
// craters drawn on the lawn, and walk into the house.
#include "game/VoveApp.h"

#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/WholeGameTestKit.h"
#include "tools/standin/StandIn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace TarvonTest
{
namespace
{

// Bounds on the main-loop steps of a played level and of the level lost by standing still.
constexpr int kMaxPlaySteps = 40000;
constexpr int kMaxIdleSteps = 100000;

class MatchThreeGLTest : public WholeGameTest
{
protected:
	// Ann, who finished the adventure, on Easy, into the match-three mode by its button on the
	// mini-game page.
	testing::AssertionResult EnterMatchThree()
	{
		if (auto r = StartGame(); !r)
			return r;
		// The screens on the way to the board read no pixels.
		UnrasterizedFrames aFramesUnseen;
		return PlayMiniGame("Ann", GAME_MODE_DADERODER, kEasy);
	}

	static bool GemsAtRest(Board& theBoard)
	{
		for (Plant& aPlant : theBoard.plants)
		{
			if (aPlant.dead)
				continue;
			if (aPlant.x != theBoard.GridToPixelX(aPlant.column, aPlant.row) ||
				aPlant.y != theBoard.GridToPixelY(aPlant.column, aPlant.row))
				return false;
		}
		return true;
	}
	static Coin* CoinToCollect(Board& theBoard)
	{
		for (Coin& aCoin : theBoard.coins)
			if (!aCoin.dead && !aCoin.isBeingCollected)
				return &aCoin;
		return nullptr;
	}
	void StepWhileEventsWait()
	{
		for (int i = 0; i < 10 && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; i++)
			mApp->UpdateAppStep(nullptr);
	}
	// A drag of the gem at the cell one cell over, by press, moves and release.
	void DragGem(Board& theBoard, int theCol, int theRow, int theDx, int theDy)
	{
		const int aX = theBoard.mX + theBoard.GridToPixelX(theCol, theRow) + 40;
		const int aY = theBoard.mY + theBoard.GridToPixelY(theCol, theRow) + 50;
		PushMouseMove(aX, aY);
		PushMouseDown(aX, aY);
		PushMouseMove(aX + 15 * theDx, aY + 15 * theDy);
		PushMouseMove(aX + 30 * theDx, aY + 30 * theDy);
		PushMouseUp(aX + 30 * theDx, aY + 30 * theDy);
		StepWhileEventsWait();
		mDrags++;
	}
	// The first valid swap the board copy offers, as a drag; false when there is none.
	bool DragAValidSwap(Board& theBoard)
	{
		Challenge& aChallenge = *theBoard.challenge;
		DaderoderBoardState aState;
		aChallenge.LoadDaderoderBoardState(aState);
		for (int aRow = 0; aRow < 5; aRow++)
		{
			for (int aCol = 0; aCol < 8; aCol++)
			{
				if (aChallenge.DaderoderIsValidMove(aCol, aRow, aCol + 1, aRow, aState))
				{
					DragGem(theBoard, aCol, aRow, 1, 0);
					return true;
				}
				if (aChallenge.DaderoderIsValidMove(aCol, aRow, aCol, aRow + 1, aState))
				{
					DragGem(theBoard, aCol, aRow, 0, 1);
					return true;
				}
			}
		}
		return false;
	}
	// One move on reading the board: a coin to pick up (sun, and the trophy at the end), else a
	// crater mended when it can be paid, else a valid swap while the gems rest.
	void Act(Board& theBoard)
	{
		if (Coin* aCoin = CoinToCollect(theBoard))
		{
			ClickNow(theBoard.mX + static_cast<int>(aCoin->posX) + aCoin->width / 2,
				theBoard.mY + static_cast<int>(aCoin->posY) + aCoin->height / 2);
			mCoins++;
			return;
		}
		Challenge& aChallenge = *theBoard.challenge;
		if (aChallenge.state != CHALLENGE_STATE_NORMAL || theBoard.HasLevelAwardDropped() || !GemsAtRest(theBoard))
			return;
		SeedBank* aBank = theBoard.seedBank;
		if (aBank->numPackets == 5 && aBank->seedPackets[4].active && aChallenge.DaderoderCanClearCrater() &&
			theBoard.sunMoney >= 200)
		{
			ClickSeedPacket(theBoard, 4);
			mRepairs++;
			return;
		}
		DragAValidSwap(theBoard);
	}
	int LiveRiriras()
	{
		int aCount = 0;
		for (Ririra& aRirira : mApp->board->zombies)
			aCount += aRirira.dead ? 0 : 1;
		return aCount;
	}
	std::string Tally()
	{
		std::string aText = "update " + std::to_string(mApp->mUpdateCount) + ", " + std::to_string(mDrags) +
			" drags, " + std::to_string(mCoins) + " coins, " + std::to_string(mRepairs) + " repairs";
		if (Board* aBoard = mApp->board)
			aText += ", matches " + std::to_string(aBoard->challenge->challengeScore) + ", sun " +
				std::to_string(aBoard->sunMoney) + ", zombies left " + std::to_string(LiveRiriras()) + ", wave " +
				std::to_string(aBoard->currentWave);
		return aText;
	}
	int mDrags = 0;
	int mCoins = 0;
	int mRepairs = 0;
};

TEST_F(MatchThreeGLTest, ValidSwapsReachSeventyFiveMatchesAndTheTrophyIsSaved)
{
	ASSERT_TRUE(EnterMatchThree());
	EXPECT_EQ(mApp->mDifficulty, kEasy);
	ASSERT_EQ(SavedProfile().ChallengeRecord(GAME_MODE_DADERODER), 0u);
	Board* aBoard = mApp->board;
	int aSteps = 0;
	std::optional<FewerDrawnFrames> aFewerDraws(std::in_place, *mApp);
	std::optional<UnrasterizedFrames> aFramesUnseen(std::in_place);
	for (; aSteps < kMaxPlaySteps && !aBoard->HasLevelAwardDropped(); aSteps++)
	{
		ASSERT_EQ(mApp->gameScene, APP_SCENE_PLAYING) << Tally();
		if (aSteps % 3 == 0 && mApp->GetDialogCount() == 0)
			Act(*aBoard);
		mClock.Advance(10);
		ASSERT_TRUE(mApp->UpdateAppStep(nullptr)) << "the main loop ended on the board";
	}
	aFramesUnseen.reset();
	aFewerDraws.reset();
	ASSERT_TRUE(aBoard->HasLevelAwardDropped()) << "no award after " << kMaxPlaySteps << " steps: " << Tally();
	EXPECT_EQ(aBoard->challenge->challengeScore, 75);
	EXPECT_EQ(mApp->boardOutcome, BOARD_OUTCOME_WON);
	ASSERT_TRUE(RunUpdates(1));
	EXPECT_EQ(aBoard->progressMeterWidth, 150);
	// The trophy drops at the cell of the last run, inside the gems.
	Coin* aTrophy = nullptr;
	for (Coin& aCoin : aBoard->coins)
		if (!aCoin.dead && aCoin.coinType == COIN_AWARD_TROPHY)
			aTrophy = &aCoin;
	ASSERT_NE(aTrophy, nullptr);
	EXPECT_GE(aTrophy->x, aBoard->GridToPixelX(0, 0));
	EXPECT_LE(aTrophy->x, aBoard->GridToPixelX(8, 0));
	ASSERT_TRUE(StepUntil(
		[&]
		{
			if (mApp->board != nullptr && mApp->GetDialogCount() == 0)
			{
				if (Coin* aCoin = CoinToCollect(*mApp->board))
					ClickNow(mApp->board->mX + static_cast<int>(aCoin->posX) + aCoin->width / 2,
						mApp->board->mY + static_cast<int>(aCoin->posY) + aCoin->height / 2);
			}
			return mApp->board == nullptr &&
				(mApp->gameScene == APP_SCENE_CHALLENGE_SCREEN || mApp->gameScene == APP_SCENE_AWARD_SCREEN);
		},
		3000, "the screen after the won level"))
		<< Tally();
	EXPECT_EQ(SavedProfile().ChallengeRecord(GAME_MODE_DADERODER), 1u);
	RecordProperty("steps", aSteps);
	std::printf("match-three won: %s\n", Tally().c_str());
	mApp->Shutdown();
}

TEST_F(MatchThreeGLTest, WithoutMovesZombiesEatGemsIntoCratersAndReachTheHouse)
{
	ASSERT_TRUE(EnterMatchThree());
	Board* aBoard = mApp->board;
	Vorla::Image* aCraterImage = Vorla::IMAGE_CRATER;
	ASSERT_NE(aCraterImage, nullptr);
	const uint32_t aCraterFill = TarvonStandIn::CelColor("IMAGE_CRATER", 1);
	int aCraterPixels = -1;
	int aSteps = 0;
	// The crater is looked for on a frame drawn for it; the rest of the run reads the game.
	FewerDrawnFrames aFewerDraws(*mApp);
	for (; aSteps < kMaxIdleSteps && mApp->gameScene != APP_SCENE_RIRIRAS_WON; aSteps++)
	{
		// A crater with no zombie over it, read back from the screen once.
		if (aCraterPixels < 0 && aSteps % 50 == 0)
		{
			for (int aCol = 0; aCol < 8 && aCraterPixels < 0; aCol++)
			{
				for (int aRow = 0; aRow < 5 && aCraterPixels < 0; aRow++)
				{
					if (aBoard->challenge->daderoderCraters[aCol][aRow] == 0)
						continue;
					bool aCovered = false;
					for (Ririra& aRirira : aBoard->zombies)
						aCovered =
							aCovered || (!aRirira.dead && std::abs(aRirira.x - aBoard->GridToPixelX(aCol, aRow)) < 160);
					if (aCovered)
						continue;
					ASSERT_TRUE(ShowPresentedScreen());
					const int aLeft = aBoard->mX + aBoard->GridToPixelX(aCol, aRow) - 8;
					const int aTop = aBoard->mY + aBoard->GridToPixelY(aCol, aRow) + 40;
					int aCount = 0;
					for (int y = aTop + 4; y < aTop + aCraterImage->GetCelHeight() - 4; y += 3)
						for (int x = aLeft + 4; x < aLeft + aCraterImage->GetCelWidth() - 4; x += 3)
						{
							aCount += ChannelsNear(ScreenPixel(x, y), aCraterFill, 8) ? 1 : 0;
						}
					aCraterPixels = aCount;
				}
			}
		}
		mClock.Advance(10);
		ASSERT_TRUE(mApp->UpdateAppStep(nullptr)) << "the main loop ended on the board";
	}
	ASSERT_EQ(mApp->gameScene, APP_SCENE_RIRIRAS_WON)
		<< "the zombies did not get in after " << kMaxIdleSteps << " steps: " << Tally();
	EXPECT_GT(aCraterPixels, 20) << "the crater's cel was not seen on the lawn";
	std::printf("match-three lost after %d steps: %s\n", aSteps, Tally().c_str());
	mApp->Shutdown();
}

} // namespace
} // namespace TarvonTest
