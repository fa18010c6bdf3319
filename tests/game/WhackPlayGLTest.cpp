// Whack-a-zombie as the program plays it: the real game on the stand-in set with its window and GL
// renderer, dummy audio and the manual clock, a returning player who has the mode open, the mode
// entered by the challenge screen's button and played with platform clicks only. The hammer is
// drawn where the pointer is; a player who whacks the zombie nearest the house on every update,
// and the boss's head while it is down, beats the twelve waves and wins the trophy, which lands
// in the profile on disk; a player who never clicks loses the mowers and then the house.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/Ririra.h"
#include "tests/game/ModePlayTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace TarvonTest
{
namespace
{

// Generous bounds on the updates of the whole level: twelve waves of 2000 updates and the rest.
constexpr int kMaxPlayUpdates = 30000;
// A zombie this near the house is whacked before the boss's lowered head.
constexpr float kNearTheHouse = 400.0f;

class WhackPlayGLTest : public ModePlayTest
{
protected:
	static bool HeadDown(const Ririra& theBoss)
	{
		return theBoss.phase == PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT || theBoss.phase == PHASE_BOSS_HEAD_IDLE_AFTER_SPIT;
	}

	// The click a whacking player makes this update: the trophy once it lies there; else the live
	// zombie nearest the house, or the boss's head while it is down and no zombie is near. The
	// hammer's circle sits 20 above the click, so the click goes 20 below a hit box's middle.
	void Whack()
	{
		if (Coin* aTrophy = CoinOnBoard(COIN_AWARD_TROPHY))
		{
			ClickCoin(*aTrophy);
			return;
		}
		Ririra* aNearest = NearestRirira([](const Ririra& theRirira) { return theRirira.ririraType != BOSS; });
		Ririra* aTarget = aNearest;
		Ririra* aBoss = TheBoard().GetBossRirira();
		if (aBoss != nullptr && !aBoss->IsDeadOrDying() && HeadDown(*aBoss) &&
			(aNearest == nullptr || aNearest->posX > kNearTheHouse))
			aTarget = aBoss;
		if (aTarget == nullptr)
			return;
		const Vorla::TPoint<int> aMiddle = Middle(*aTarget);
		PushClick(TheBoard().mX + aMiddle.mX, TheBoard().mY + aMiddle.mY + 20);
		mClicks++;
	}

	// The square of side 2 theHalf around (x, y).
	static Vorla::TRect<int> Around(int x, int y, int theHalf)
	{
		return Vorla::TRect<int>(x - theHalf, y - theHalf, 2 * theHalf, 2 * theHalf);
	}
	// The screen as the loop presents it with the pointer moved to (x, y).
	testing::AssertionResult LookWithThePointerAt(int x, int y, std::vector<uint32_t>* theScreen)
	{
		PushMouseMove(x, y);
		if (auto r = RunUpdates(2); !r)
			return r;
		return PresentedScreen(2, theScreen);
	}

	int mClicks = 0;
};

TEST_F(WhackPlayGLTest, TheHammerIsDrawnWhereThePointerIs)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_WHACK_A_RIRIRA));
	ASSERT_EQ(App().board->cursorObject->cursorType, HELD_HAMMER);
	struct Point
	{
		int x, y;
	} const kPoints[] = { { 200, 320 }, { 520, 260 } };
	// The lawn with the hammer held aside, over the bank, and with it at each point.
	std::vector<uint32_t> anAside;
	ASSERT_TRUE(LookWithThePointerAt(700, 40, &anAside));
	std::vector<uint32_t> aShown[2];
	for (int i = 0; i < 2; i++)
		ASSERT_TRUE(LookWithThePointerAt(kPoints[i].x, kPoints[i].y, &aShown[i]));
	WriteReviewPicture(aShown[0], "whack_hammer_held");
	for (int i = 0; i < 2; i++)
	{
		SCOPED_TRACE(std::to_string(kPoints[i].x) + ", " + std::to_string(kPoints[i].y));
		const Vorla::TRect<int> aRect = Around(kPoints[i].x, kPoints[i].y, 100);
		// The hammer covers about 730 pixels around the pointer; held at the other point it
		// leaves the lawn here as it is with the hammer aside.
		EXPECT_GT(DifferingPixels(Crop(aShown[i], aRect), Crop(anAside, aRect)), 400);
		EXPECT_EQ(DifferingPixels(Crop(aShown[1 - i], aRect), Crop(anAside, aRect)), 0);
	}
	App().KillBoard();
	App().Shutdown();
}

TEST_F(WhackPlayGLTest, AWhackingPlayerBeatsTheTwelveWavesAndTheBossAndWinsTheTrophy)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_WHACK_A_RIRIRA));
	Board* aBoard = App().board;
	bool aBossCame = false;
	std::optional<FewerDrawnFrames> aFewerDraws(std::in_place, App());
	std::optional<UnrasterizedFrames> aFramesUnseen(std::in_place);
	for (int i = 0; i < kMaxPlayUpdates && App().board == aBoard; i++)
	{
		ASSERT_NE(App().gameScene, APP_SCENE_RIRIRAS_WON)
			<< "lost in wave " << aBoard->currentWave << " after " << mClicks << " clicks, " << Zombies(*aBoard);
		aBossCame = aBossCame || aBoard->GetBossRirira() != nullptr;
		if (App().gameScene == APP_SCENE_PLAYING && App().GetDialogCount() == 0)
			Whack();
		ASSERT_TRUE(RunUpdates(1));
		if (App().board == aBoard && CoinOnBoard(COIN_AWARD_TROPHY) != nullptr && aBoard->currentWave != aBoard->numWaves)
			FAIL() << "the trophy dropped in wave " << aBoard->currentWave;
	}
	ASSERT_NE(App().board, aBoard) << "no end of the level after " << kMaxPlayUpdates << " updates, wave "
								   << aBoard->currentWave << ", " << Zombies(*aBoard);
	EXPECT_TRUE(aBossCame);
	aFramesUnseen.reset();
	aFewerDraws.reset();
	// The clicked trophy ends the level: the win is in the profile on disk.
	ASSERT_TRUE(LeaveWonBoard());
	EXPECT_EQ(SavedProfile().ChallengeRecord(GAME_MODE_WHACK_A_RIRIRA), 1u);
	App().Shutdown();
}

TEST_F(WhackPlayGLTest, WithNoClicksTheMowersGoAndAZombieWalksIn)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_WHACK_A_RIRIRA));
	bool aMowerRan = false;
	ASSERT_TRUE(LeftToTheZombies(3 * kMaxPlayUpdates, &aMowerRan));
	EXPECT_TRUE(aMowerRan);
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_LOST);
	App().KillBoard();
	App().Shutdown();
}

} // namespace
} // namespace TarvonTest
