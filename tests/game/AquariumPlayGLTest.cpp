// The zombie aquarium as the program plays it: the real game on the stand-in set with its window
// and GL renderer, dummy audio and the manual clock, a returning player who has the mode open,
// the mode entered by the challenge screen's button and played with platform clicks only: a click
// in the tank drops a brain drawn where it was clicked; a tank left unfed is lost with its
// dialog, whose try-again button fills a fresh tank; a scripted player reading the board feeds
// the hungry zombies, picks up every sun, buys snorkels into a herd and buys the trophy at 1000,
// which is won into the profile on disk.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/Coin.h"
#include "game/GridItem.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameOverDialog.h"
#include "tests/game/ModePlayTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace TarvonTest
{
namespace
{

// A generous bound on the main-loop steps of a tank played up to the trophy.
constexpr int kMaxPlaySteps = 60000;
// The herd the player grows before it saves up for the trophy; the sun it keeps for brains.
constexpr int kHerd = 10;
constexpr int kBrainReserve = 15;
// An aquarium zombie is hungry, and looks for brains, at this health or below.
constexpr int kHungry = 150;

class AquariumPlayGLTest : public ModePlayTest
{
protected:
	// ---- The tank's player ----

	// Whether a brain sinks within reach of the zombie's mouth, which swims for it once hungry.
	bool HasBrainNear(const Ririra& theRirira)
	{
		for (GridItem* aBrain : GridItemsOf(GRIDITEM_BRAIN))
		{
			const float aDistance = std::hypot(aBrain->posX + 15.0f - (theRirira.posX + 50.0f),
				aBrain->posY + 15.0f - (theRirira.posY + 40.0f));
			if (aDistance < 80.0f)
				return true;
		}
		return false;
	}
	// The hungriest zombie with no brain near it; null when none is hungry.
	Ririra* HungryWithoutBrain()
	{
		Ririra* aHungriest = nullptr;
		for (Ririra& aRirira : TheBoard().zombies)
		{
			if (aRirira.IsDeadOrDying() || aRirira.bodyHealth > kHungry || HasBrainNear(aRirira))
				continue;
			if (aHungriest == nullptr || aRirira.bodyHealth < aHungriest->bodyHealth)
				aHungriest = &aRirira;
		}
		return aHungriest;
	}
	// One move a player makes on reading the tank: the trophy once it can pay, else a sun to pick
	// up, else a brain dropped at a hungry zombie's mouth (inside the tank), else one more snorkel
	// while the herd is small and the brains stay paid for.
	void ActTank()
	{
		Board& aBoard = TheBoard();
		if (aBoard.sunMoney >= 1000)
		{
			ClickBankPacket(1);
			return;
		}
		if (CollectMoney())
		{
			mSuns++;
			return;
		}
		if (Ririra* aRirira = HungryWithoutBrain(); aRirira != nullptr && GridItemsOf(GRIDITEM_BRAIN).size() < 3)
		{
			ClickBoard(std::clamp(static_cast<int>(aRirira->posX) + 50, 80, 720),
				std::clamp(static_cast<int>(aRirira->posY) + 40, 90, 430));
			mBrains++;
			return;
		}
		if (LiveRiriras() < kHerd && aBoard.sunMoney >= 100 + kBrainReserve)
		{
			ClickBankPacket(0);
			mSnorkels++;
		}
	}
	std::string Tally()
	{
		Board* aBoard = App().board;
		std::string aText = "update " + std::to_string(App().mUpdateCount) + ", " + std::to_string(mSuns) +
			" suns clicked, " + std::to_string(mBrains) + " brains, " + std::to_string(mSnorkels) + " snorkels";
		if (aBoard == nullptr)
			return aText;
		aText += ", sun " + std::to_string(aBoard->sunMoney) + ", zombies";
		for (Ririra& aRirira : aBoard->zombies)
			if (!aRirira.dead)
				aText += " " + std::to_string(aRirira.bodyHealth);
		return aText;
	}
	// The player's moves every fifth step while the tank is in play, up to the award.
	testing::AssertionResult PlayUpToTheTrophy()
	{
		auto aLost = [&] { return App().gameScene != APP_SCENE_PLAYING || App().boardOutcome == BOARD_OUTCOME_LOST; };
		if (auto r = PlayUntil([&] { return TheBoard().HasLevelAwardDropped() || aLost(); }, kMaxPlaySteps,
				"the trophy", [&] { ActTank(); });
			!r)
			return r << ": " << Tally();
		if (!TheBoard().HasLevelAwardDropped())
			return testing::AssertionFailure() << "the tank was lost: " << Tally();
		return testing::AssertionSuccess();
	}
	int mSuns = 0;
	int mBrains = 0;
	int mSnorkels = 0;
};

TEST_F(AquariumPlayGLTest, AnUnfedTankIsLostAndTryingAgainFillsAFreshOne)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_ZOMBIQUARIUM));
	ASSERT_EQ(LiveRiriras(), 2);
	// No brains: both zombies starve.
	{
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr; }, 12000,
			"the game-over dialog"));
	}
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_LOST);
	auto* aDialog = static_cast<GameOverDialog*>(App().GetDialog(VOVE_DIALOG_GAME_OVER));
	ASSERT_NE(aDialog->firstButton, nullptr);
	const int aLostAt = App().board->mainCounter;
	ASSERT_TRUE(RunUpdates(50));
	ClickMiddleOf(aDialog->firstButton);
	ASSERT_TRUE(StepUntil(
		[&]
		{
			return App().GetDialog(VOVE_DIALOG_GAME_OVER) == nullptr && App().board != nullptr &&
				App().board->mainCounter < aLostAt && App().gameScene == APP_SCENE_PLAYING;
		},
		3000, "a fresh tank in play"));
	EXPECT_EQ(App().gameMode, GAME_MODE_ZOMBIQUARIUM);
	EXPECT_EQ(LiveRiriras(), 2);
	App().KillBoard();
	App().Shutdown();
}

TEST_F(AquariumPlayGLTest, AClickDropsABrainDrawnAtItsPoint)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_ZOMBIQUARIUM));
	Board* aBoard = App().board;
	const int aSun = aBoard->sunMoney;
	std::vector<uint32_t> aBefore;
	ASSERT_TRUE(Look(&aBefore));
	PushClick(400, 300);
	ASSERT_TRUE(RunUpdates(1));
	const std::vector<GridItem*> aBrains = GridItemsOf(GRIDITEM_BRAIN);
	ASSERT_FALSE(aBrains.empty()) << "the click dropped no brain";
	GridItem* aBrain = aBrains.back();
	EXPECT_EQ(aBoard->sunMoney, aSun - 5);
	EXPECT_EQ(static_cast<int>(aBrain->posX), 385);
	// The tank as the loop presents it with the brain, and a moment later with the brain's
	// picture taken away; the zombies swim on in between, a few pixels.
	std::vector<uint32_t> aShown;
	ASSERT_TRUE(PresentedScreen(2, &aShown));
	const Vorla::TRect<int> aBrainRect(aBoard->mX + static_cast<int>(aBrain->posX),
		aBoard->mY + static_cast<int>(aBrain->posY), Vorla::IMAGE_BRAIN->mWidth, Vorla::IMAGE_BRAIN->mHeight);
	std::vector<uint32_t> aHidden;
	{
		Vorla::Image* const aPicture = Vorla::IMAGE_BRAIN;
		Vorla::IMAGE_BRAIN = nullptr;
		const testing::AssertionResult aLooked = PresentedScreen(2, &aHidden);
		Vorla::IMAGE_BRAIN = aPicture;
		ASSERT_TRUE(aLooked);
	}
	WriteReviewPicture(aShown, "aquarium_brain_dropped");
	// The drawn brain covers about 1500 of its 3600 pixels; before the click the tank there
	// looked as it does with the brain's picture away.
	EXPECT_GT(DifferingPixels(Crop(aShown, aBrainRect), Crop(aHidden, aBrainRect)), 1000);
	EXPECT_LT(DifferingPixels(Crop(aBefore, aBrainRect), Crop(aHidden, aBrainRect)), 50);
	App().KillBoard();
	App().Shutdown();
}

TEST_F(AquariumPlayGLTest, AFedHerdEarnsTheTrophyAndTheWinIsSaved)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_ZOMBIQUARIUM));
	ASSERT_EQ(SavedProfile().ChallengeRecord(GAME_MODE_ZOMBIQUARIUM), 0u);
	ASSERT_TRUE(PlayUpToTheTrophy());
	// The herd grew by the snorkels bought, and lived on the brains long past its starving.
	EXPECT_GT(LiveRiriras(), 2);
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_WON);
	// The award coin is collected at once; the level ends into the screen after a won mini-game.
	ASSERT_TRUE(CollectTheWin(GAME_MODE_ZOMBIQUARIUM)) << Tally();
	EXPECT_EQ(SavedProfile().ChallengeRecord(GAME_MODE_ZOMBIQUARIUM), 1u);
	App().Shutdown();
}
} // namespace
} // namespace TarvonTest
