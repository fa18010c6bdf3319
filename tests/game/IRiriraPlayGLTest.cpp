// The first zombie-placing puzzle as the program plays it: the real game on the stand-in set with
// its window and GL renderer, dummy audio and the manual clock, a returning player "Ann" who has
// finished the adventure, on Easy, the puzzle entered by the challenge screen's button and played
// with platform clicks only. The brains and the line show on the screen. A scripted player buys
// zombie packets and drops them right of the line: into the weakest rows up to the fifth brain and
// the trophy, whose win the profile on disk keeps; or, never buying the plain packet, into the
// strongest rows until the sun is spent and the level is lost with its dialog.
#include "game/VoveApp.h"

#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/CutScene.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "framework/Dialog.h"
#include "effects/TarvStringFile.h"
#include "tests/game/WholeGameTestKit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TarvonTest
{
namespace
{

// Game updates a scripted player may play before it fails.
constexpr uint32_t kMaxUpdates = 30000;
// The line of the first puzzles: zombies go at column 4 or right of it.
constexpr int kDropColumn = 8;

class IRiriraPlayGLTest : public WholeGameTest
{
protected:
	// The game at its main menu with Ann on Easy, then the first puzzle by its button.
	testing::AssertionResult EnterPuzzle()
	{
		if (auto r = StartGame(); !r)
			return r;
		// The screens on the way to the board read no pixels.
		UnrasterizedFrames aFramesUnseen;
		if (auto r = FinishedPlayerAtMenu("Ann", kEasy); !r)
			return r;
		if (auto r = OpenChallengePage(CHALLENGE_PAGE_PUZZLE); !r)
			return r;
		if (auto r = StartChallenge(GAME_MODE_I_RIRIRA_1); !r)
			return r;
		// Revid Zuzo's talk before the puzzle goes on by clicks.
		for (int aStep = 0; aStep < 6000; aStep++)
		{
			if (mApp->board != nullptr && mApp->gameScene == APP_SCENE_PLAYING)
				return testing::AssertionSuccess();
			if (aStep % 100 == 99 && mApp->board != nullptr && mApp->crazyZuzoMessageIndex != -1)
				Click(400, 300);
			mClock.Advance(10);
			if (!mApp->UpdateAppStep(nullptr))
				return testing::AssertionFailure() << "the main loop ended in the intro";
		}
		return testing::AssertionFailure() << "the puzzle did not come into play, scene " << mApp->gameScene;
	}

	// A press and release, taken by the main loop before the clock moves on.
	void Click(int x, int y) { ClickNow(x, y); }

	void ClickPacket(Board& theBoard, int theIndex)
	{
		const SeedPacket& aPacket = theBoard.seedBank->seedPackets[theIndex];
		Click(theBoard.seedBank->x + aPacket.x + 25, theBoard.seedBank->y + aPacket.y + 35);
	}

	// How hard the plants of a row hit a zombie walking it.
	static int RowThreat(Board& theBoard, int theRow)
	{
		int aThreat = 0;
		for (Plant& aPlant : theBoard.plants)
		{
			if (aPlant.dead || aPlant.row != theRow)
				continue;
			if (aPlant.seedType == SQUASH)
				aThreat += 4;
			else if (aPlant.seedType == SNOW_PEA)
				aThreat += 3;
			else if (aPlant.seedType == PEASHOOTER)
				aThreat += 2;
			else if (aPlant.seedType == SUNFLOWER)
				aThreat -= 1;
		}
		return aThreat;
	}

	static bool BrainLeft(Board& theBoard, int theRow)
	{
		GridItem* aBrain = theBoard.GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, theRow);
		return aBrain != nullptr && aBrain->gridItemState != GRIDITEM_STATE_BRAIN_SQUISHED;
	}

	static int ZombiesInRow(Board& theBoard, int theRow)
	{
		int aCount = 0;
		for (Ririra& aRirira : theBoard.zombies)
			aCount += !aRirira.dead && !aRirira.IsDeadOrDying() && aRirira.row == theRow ? 1 : 0;
		return aCount;
	}

	// The row with a brain left that the player wants next: the weakest (or the strongest), the
	// fewest of its zombies first; -1 when no brain is left.
	static int PickRow(Board& theBoard, bool theWeakest)
	{
		int aBest = -1;
		int aBestScore = 0;
		for (int aRow = 0; aRow < 5; aRow++)
		{
			if (!BrainLeft(theBoard, aRow))
				continue;
			const int aThreat = theWeakest ? RowThreat(theBoard, aRow) : -RowThreat(theBoard, aRow);
			const int aScore = ZombiesInRow(theBoard, aRow) * 100 + aThreat;
			if (aBest < 0 || aScore < aBestScore)
			{
				aBest = aRow;
				aBestScore = aScore;
			}
		}
		return aBest;
	}

	// The packet the player can pay for and pick up now, in the order it likes them: theFirst,
	// then the plain packet when allowed, then any other; -1 for none.
	static int PacketToBuy(Board& theBoard, SeedType theFirst, bool thePlain)
	{
		int aBest = -1;
		int aBestRank = 0;
		for (int i = 0; i < theBoard.seedBank->numPackets; i++)
		{
			SeedPacket& aPacket = theBoard.seedBank->seedPackets[i];
			const SeedType aSeed = aPacket.packetType;
			if (aSeed == SEED_NONE || (aSeed == IRIRIRA_RIRIRA && !thePlain) || !aPacket.CanPickUp() ||
				!theBoard.CanTakeSunMoney(theBoard.GetCurrentPlantCost(aSeed, SEED_NONE)))
				continue;
			const int aRank = aSeed == theFirst ? 0 : aSeed == IRIRIRA_RIRIRA ? 1 : 2;
			if (aBest < 0 || aRank < aBestRank)
			{
				aBest = i;
				aBestRank = aRank;
			}
		}
		return aBest;
	}

	static Coin* CoinToCollect(Board& theBoard)
	{
		for (Coin& aCoin : theBoard.coins)
		{
			if (!aCoin.dead && !aCoin.isBeingCollected && aCoin.coinType != COIN_AWARD_TROPHY)
				return &aCoin;
		}
		return nullptr;
	}

	void ClickCoin(Board& theBoard, Coin& theCoin)
	{
		Click(theBoard.mX + static_cast<int>(theCoin.posX) + theCoin.width / 2,
			theBoard.mY + static_cast<int>(theCoin.posY) + theCoin.height / 2);
	}

	static bool CanPlay(VoveApp& theApp)
	{
		return theApp.gameScene == APP_SCENE_PLAYING && theApp.GetDialogCount() == 0 && theApp.board != nullptr;
	}

	// One turn of the scripted player: sun picked up, then a packet bought and dropped right of
	// the line in the row it wants. The winning player likes the ladder zombies the bucket packet
	// brings (they eat their way through, and the sunflowers they eat pay sun); the losing one the
	// pogo zombies of the football packet, which jump the sunflowers and earn nothing.
	void Act(Board& theBoard, bool theWeakest, bool thePlain)
	{
		const SeedType aFirst = theWeakest ? IRIRIRA_BUCKETHEAD_RIRIRA : IRIRIRA_FOOTBALL_RIRIRA;
		if (Coin* aCoin = CoinToCollect(theBoard))
		{
			ClickCoin(theBoard, *aCoin);
			return;
		}
		const int aRow = PickRow(theBoard, theWeakest);
		// The plain packet brings the boss once and nothing after it.
		const int aPacket = PacketToBuy(theBoard, aFirst, thePlain && !mPlainBought);
		if (aRow < 0 || aPacket < 0)
			return;
		mPlainBought = mPlainBought || theBoard.seedBank->seedPackets[aPacket].packetType == IRIRIRA_RIRIRA;
		ClickPacket(theBoard, aPacket);
		if (theBoard.cursorObject->cursorType == HELD_NOTHING)
			return;
		Click(theBoard.GridToPixelX(kDropColumn, aRow) + 40, theBoard.GridToPixelY(kDropColumn, aRow) + 50);
		mDrops++;
	}

	// Main-loop steps with theAct every tenth game update while in play, until theDone holds;
	// a failure after kMaxUpdates updates.
	testing::AssertionResult PlayUntil(const std::function<bool()>& theDone, const std::function<void(Board&)>& theAct,
		std::string_view theWhat)
	{
		const uint32_t aLast = mApp->mUpdateCount + kMaxUpdates;
		uint32_t anActedAt = 0;
		FewerDrawnFrames aFewerDraws(*mApp);
		UnrasterizedFrames aFramesUnseen;
		while (mApp->mUpdateCount < aLast)
		{
			if (theDone())
				return testing::AssertionSuccess();
			if (mApp->mUpdateCount >= anActedAt + 10 && CanPlay(*mApp))
			{
				anActedAt = mApp->mUpdateCount;
				theAct(*mApp->board);
			}
			mClock.Advance(10);
			if (!mApp->UpdateAppStep(nullptr))
				return testing::AssertionFailure() << "the main loop ended before " << theWhat;
		}
		return testing::AssertionFailure() << "no " << theWhat << " after " << kMaxUpdates << " updates: " << State();
	}

	std::string State()
	{
		Board* aBoard = mApp->board;
		if (aBoard == nullptr)
			return "no board";
		std::string aText = "scene " + std::to_string(mApp->gameScene) + ", " + std::to_string(mDrops) + " drops, sun " +
			std::to_string(aBoard->sunMoney) + ", brains " + std::to_string(aBoard->challenge->challengeScore) + ", updates " + std::to_string(mApp->mUpdateCount) +
			", board ticks " + std::to_string(aBoard->mainCounter) + ", dialogs " + std::to_string(mApp->GetDialogCount()) +
			(aBoard->paused ? ", paused" : "") + ", zombies";
		for (Ririra& aRirira : aBoard->zombies)
		{
			if (!aRirira.dead)
				aText += " " + std::to_string(aRirira.ririraType) + "@" + std::to_string(int(aRirira.posX)) + "/" +
					std::to_string(aRirira.row);
		}
		return aText;
	}

	int mDrops = 0;
	bool mPlainBought = false;
};

TEST_F(IRiriraPlayGLTest, ZombiesDroppedIntoTheWeakestRowsTakeFiveBrainsAndTheTrophy)
{
	ASSERT_TRUE(EnterPuzzle());
	Board* aBoard = mApp->board;
	mApp->mWidgetManager->MarkAllDirty();
	mApp->mWidgetManager->DrawScreen();
	for (int aRow = 0; aRow < 5; aRow++)
	{
		GridItem* aBrain = aBoard->GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, aRow);
		ASSERT_NE(aBrain, nullptr);
		EXPECT_GT(FillPixels(aBoard->mX + int(aBrain->posX), aBoard->mY + int(aBrain->posY), 40, 40, "IMAGE_BRAIN"), 20)
			<< "row " << aRow;
	}
	// The line left of column 4, and none of it two columns further right.
	Vorla::Image* aStripe = Vorla::IMAGE_WALLNUT_BOWLINGSTRIPE;
	ASSERT_NE(aStripe, nullptr);
	const int aSamples = (aStripe->mWidth / 2) * (aStripe->mHeight / 2);
	EXPECT_GT(FillPixels(aBoard->mX + 352, aBoard->mY + 73, aStripe->mWidth, aStripe->mHeight,
				  "IMAGE_WALLNUT_BOWLINGSTRIPE"),
		aSamples / 10);
	EXPECT_EQ(FillPixels(aBoard->mX + 512, aBoard->mY + 73, aStripe->mWidth, aStripe->mHeight,
				  "IMAGE_WALLNUT_BOWLINGSTRIPE"),
		0);

	// The board's fast button: two game updates a step.
	const GameButton* aFast = aBoard->fastButton;
	Click(aBoard->mX + aFast->x + aFast->width / 2, aBoard->mY + aFast->y + aFast->height / 2);
	ASSERT_TRUE(RunUpdates(1));
	EXPECT_TRUE(mApp->speedUp);
	ASSERT_TRUE(PlayUntil([&] { return aBoard->HasLevelAwardDropped() || mApp->gameScene != APP_SCENE_PLAYING; },
		[&](Board& b) { Act(b, true, true); }, "the fifth brain"));
	ASSERT_EQ(aBoard->challenge->challengeScore, 5) << State();
	Coin* aTrophy = nullptr;
	for (Coin& aCoin : aBoard->coins)
	{
		if (!aCoin.dead && aCoin.coinType == COIN_AWARD_TROPHY)
			aTrophy = &aCoin;
	}
	ASSERT_NE(aTrophy, nullptr);
	ASSERT_TRUE(PlayUntil([&] { return mApp->board == nullptr; },
		[&](Board& b)
		{
			for (Coin& aCoin : b.coins)
			{
				if (!aCoin.dead && aCoin.coinType == COIN_AWARD_TROPHY && !aCoin.isBeingCollected)
					ClickCoin(b, aCoin);
			}
		},
		"the level's end"));
	EXPECT_EQ(SavedProfile().ChallengeRecord(GAME_MODE_I_RIRIRA_1), 1u);
	EXPECT_TRUE(StepUntil([&] { return mApp->challengeScreen != nullptr || mApp->awardScreen != nullptr; }, 3000,
		"the challenge or award screen"));
	mApp->Shutdown();
}

TEST_F(IRiriraPlayGLTest, ZombiesDroppedIntoTheStrongestRowsSpendTheSunAndLoseTheLevel)
{
	ASSERT_TRUE(EnterPuzzle());
	Board* aBoard = mApp->board;
	ASSERT_TRUE(PlayUntil(
		[&] { return mApp->GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr || aBoard->HasLevelAwardDropped(); },
		[&](Board& b) { Act(b, false, false); }, "the lost level's dialog"));
	ASSERT_FALSE(aBoard->HasLevelAwardDropped()) << State();
	EXPECT_LT(aBoard->sunMoney + aBoard->CountSunBeingCollected(), 50);
	EXPECT_GT(mDrops, 0);
	EXPECT_EQ(mApp->boardOutcome, BOARD_OUTCOME_LOST);
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_GAME_OVER)->mLines, TarvStringTranslate("[I_RIRIRA_DEATH_MESSAGE]"));
	mApp->Shutdown();
}

} // namespace
} // namespace TarvonTest
