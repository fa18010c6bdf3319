// The first zombie-placing puzzle as the program plays it: the real game on the stand-in set with
// its window and GL renderer, dummy audio and the manual clock, a returning player "Ann" who has
// finished the adventure, on Easy, the puzzle entered by the challenge screen's button and played
// with platform clicks only. The brains and the line show on the screen. A scripted player buys
// zombie packets and drops them right of the line: into the weakest rows up to the fifth brain and
// the trophy, whose win the profile on disk keeps; or, never buying the plain packet, into the
// strongest rows until the sun is spent and the level is lost with its dialog.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/Dialog.h"
#include "framework/Image.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/widget/GameButton.h"
#include "tests/game/ModePlayTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TarvonTest
{
namespace
{

// Main-loop steps a scripted player may play before it fails.
constexpr int kMaxSteps = 30000;
// The scripted player's turn comes every tenth game update.
constexpr int kTurnUpdates = 10;
// The line of the first puzzles: zombies go at column 4 or right of it.
constexpr int kDropColumn = 8;

class IRiriraPlayGLTest : public ModePlayTest
{
protected:
	// How hard the plants of a row hit a zombie walking it.
	int RowThreat(int theRow)
	{
		int aThreat = 0;
		for (Plant& aPlant : TheBoard().plants)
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

	bool BrainLeft(int theRow)
	{
		GridItem* aBrain = TheBoard().GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, theRow);
		return aBrain != nullptr && aBrain->gridItemState != GRIDITEM_STATE_BRAIN_SQUISHED;
	}

	int ZombiesInRow(int theRow)
	{
		int aCount = 0;
		for (Ririra& aRirira : TheBoard().zombies)
			aCount += !aRirira.IsDeadOrDying() && aRirira.row == theRow ? 1 : 0;
		return aCount;
	}

	// The row with a brain left that the player wants next: the weakest (or the strongest), the
	// fewest of its zombies first; -1 when no brain is left.
	int PickRow(bool theWeakest)
	{
		int aBest = -1;
		int aBestScore = 0;
		for (int aRow = 0; aRow < 5; aRow++)
		{
			if (!BrainLeft(aRow))
				continue;
			const int aThreat = theWeakest ? RowThreat(aRow) : -RowThreat(aRow);
			const int aScore = ZombiesInRow(aRow) * 100 + aThreat;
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
	int PacketToBuy(SeedType theFirst, bool thePlain)
	{
		Board& aBoard = TheBoard();
		int aBest = -1;
		int aBestRank = 0;
		for (int i = 0; i < aBoard.seedBank->numPackets; i++)
		{
			SeedPacket& aPacket = aBoard.seedBank->seedPackets[i];
			const SeedType aSeed = aPacket.packetType;
			if (aSeed == SEED_NONE || (aSeed == IRIRIRA_RIRIRA && !thePlain) || !aPacket.CanPickUp() ||
				!aBoard.CanTakeSunMoney(aBoard.GetCurrentPlantCost(aSeed, SEED_NONE)))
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

	// One turn of the scripted player: sun picked up, then a packet bought and dropped right of
	// the line in the row it wants. The winning player likes the ladder zombies the bucket packet
	// brings (they eat their way through, and the sunflowers they eat pay sun); the losing one the
	// pogo zombies of the football packet, which jump the sunflowers and earn nothing.
	void Act(bool theWeakest, bool thePlain)
	{
		const SeedType aFirst = theWeakest ? IRIRIRA_BUCKETHEAD_RIRIRA : IRIRIRA_FOOTBALL_RIRIRA;
		if (CollectMoney())
			return;
		const int aRow = PickRow(theWeakest);
		// The plain packet brings the boss once and nothing after it.
		const int aPacket = PacketToBuy(aFirst, thePlain && !mPlainBought);
		if (aRow < 0 || aPacket < 0)
			return;
		mPlainBought = mPlainBought || TheBoard().seedBank->seedPackets[aPacket].packetType == IRIRIRA_RIRIRA;
		ClickBankPacket(aPacket);
		if (TheBoard().cursorObject->cursorType == HELD_NOTHING)
			return;
		ClickCell(kDropColumn, aRow);
		mDrops++;
	}

	// The scripted player's turns until theDone holds; a failure after kMaxSteps steps.
	testing::AssertionResult PlayTurnsUntil(const std::function<bool()>& theDone, const std::function<void()>& theTurn,
		std::string_view theWhat)
	{
		// At the fast speed a step runs two updates.
		const int anEvery = App().speedUp ? kTurnUpdates / 2 : kTurnUpdates;
		if (auto r = PlayUntil(theDone, kMaxSteps, theWhat, theTurn, anEvery); !r)
			return r << ": " << State();
		return testing::AssertionSuccess();
	}

	std::string State()
	{
		Board* aBoard = App().board;
		if (aBoard == nullptr)
			return "no board";
		return "scene " + std::to_string(App().gameScene) + ", " + std::to_string(mDrops) + " drops, sun " +
			std::to_string(aBoard->sunMoney) + ", brains " + std::to_string(aBoard->challenge->challengeScore) +
			", updates " + std::to_string(App().mUpdateCount) + ", board ticks " + std::to_string(aBoard->mainCounter) +
			", dialogs " + std::to_string(App().GetDialogCount()) + (aBoard->paused ? ", paused" : "") + ", " +
			ZombiesText();
	}

	int mDrops = 0;
	bool mPlainBought = false;
};

TEST_F(IRiriraPlayGLTest, ZombiesDroppedIntoTheWeakestRowsTakeFiveBrainsAndTheTrophy)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_I_RIRIRA_1, {}, kEasy));
	Board* aBoard = App().board;
	// The lawn as the loop presents it, and a moment later with the brains' and the line's
	// picture taken away.
	std::vector<uint32_t> aShown;
	ASSERT_TRUE(PresentedScreen(2, &aShown));
	std::vector<uint32_t> aHidden;
	{
		Vorla::Image* const aBrainPicture = Vorla::IMAGE_BRAIN;
		Vorla::Image* const aStripePicture = Vorla::IMAGE_WALLNUT_BOWLINGSTRIPE;
		Vorla::IMAGE_BRAIN = nullptr;
		Vorla::IMAGE_WALLNUT_BOWLINGSTRIPE = nullptr;
		const testing::AssertionResult aLooked = PresentedScreen(2, &aHidden);
		Vorla::IMAGE_BRAIN = aBrainPicture;
		Vorla::IMAGE_WALLNUT_BOWLINGSTRIPE = aStripePicture;
		ASSERT_TRUE(aLooked);
	}
	WriteReviewPicture(aShown, "i_ririra_brains_and_line");
	auto aDiffering = [&](const Vorla::TRect<int>& theRect)
	{
		return DifferingPixels(Crop(aShown, theRect), Crop(aHidden, theRect));
	};
	// Each drawn brain covers about 1450 of its 3600 pixels.
	for (int aRow = 0; aRow < 5; aRow++)
	{
		GridItem* aBrain = aBoard->GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, aRow);
		ASSERT_NE(aBrain, nullptr);
		EXPECT_GT(aDiffering(Vorla::TRect<int>(aBoard->mX + int(aBrain->posX), aBoard->mY + int(aBrain->posY),
					  Vorla::IMAGE_BRAIN->mWidth, Vorla::IMAGE_BRAIN->mHeight)),
			1000)
			<< "row " << aRow;
	}
	// The line left of column 4, and none of it two columns further right; read down the lawn
	// above the advice's bar, whose text fades in.
	Vorla::Image* aStripe = Vorla::IMAGE_WALLNUT_BOWLINGSTRIPE;
	ASSERT_NE(aStripe, nullptr);
	auto aStripeAt = [&](int x)
	{
		return Vorla::TRect<int>(aBoard->mX + x, aBoard->mY + 73, aStripe->mWidth, 440);
	};
	EXPECT_GT(aDiffering(aStripeAt(352)), 2000);
	EXPECT_EQ(aDiffering(aStripeAt(512)), 0);

	// The board's fast button: two game updates a step.
	const GameButton* aFast = aBoard->fastButton;
	ClickBoard(aFast->x + aFast->width / 2, aFast->y + aFast->height / 2);
	ASSERT_TRUE(RunUpdates(1));
	EXPECT_TRUE(App().speedUp);
	ASSERT_TRUE(PlayTurnsUntil([&] { return aBoard->HasLevelAwardDropped() || App().gameScene != APP_SCENE_PLAYING; },
		[&] { Act(true, true); }, "the fifth brain"));
	ASSERT_EQ(aBoard->challenge->challengeScore, 5) << State();
	ASSERT_NE(CoinOnBoard(COIN_AWARD_TROPHY), nullptr);
	ASSERT_TRUE(CollectTheWin(GAME_MODE_I_RIRIRA_1));
	EXPECT_EQ(SavedProfile().ChallengeRecord(GAME_MODE_I_RIRIRA_1), 1u);
	EXPECT_TRUE(StepUntil([&] { return App().challengeScreen != nullptr || App().awardScreen != nullptr; }, 3000,
		"the challenge or award screen"));
	App().Shutdown();
}

TEST_F(IRiriraPlayGLTest, ZombiesDroppedIntoTheStrongestRowsSpendTheSunAndLoseTheLevel)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_I_RIRIRA_1, {}, kEasy));
	Board* aBoard = App().board;
	ASSERT_TRUE(PlayTurnsUntil(
		[&] { return App().GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr || aBoard->HasLevelAwardDropped(); },
		[&] { Act(false, false); }, "the lost level's dialog"));
	ASSERT_FALSE(aBoard->HasLevelAwardDropped()) << State();
	EXPECT_LT(aBoard->sunMoney + aBoard->CountSunBeingCollected(), 50);
	EXPECT_GT(mDrops, 0);
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_LOST);
	EXPECT_EQ(App().GetDialog(VOVE_DIALOG_GAME_OVER)->mLines, TarvStringTranslate("[I_RIRIRA_DEATH_MESSAGE]"));
	App().Shutdown();
}

} // namespace
} // namespace TarvonTest
