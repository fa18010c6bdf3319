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

// On the flat set, where the hammer is a square of its fill colour.
class WhackPlayGLTest : public ModePlayTest
{
protected:
	WhackPlayGLTest() : ModePlayTest(FlatSet {}) {}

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

	// Pixels of the square of side 2 theHalf around (x, y) that show the hammer's fill.
	static int HammerPixels(int x, int y, int theHalf)
	{
		int aCount = 0;
		for (int aY = y - theHalf; aY < y + theHalf; aY += 2)
			for (int aX = x - theHalf; aX < x + theHalf; aX += 2)
				aCount += ShowsFill(ScreenPixel(aX, aY), "IMAGE_REANIM_HAMMER_BODY") ? 1 : 0;
		return aCount;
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
	for (const Point& aPoint : kPoints)
	{
		SCOPED_TRACE(std::to_string(aPoint.x) + ", " + std::to_string(aPoint.y));
		PushMouseMove(aPoint.x, aPoint.y);
		ASSERT_TRUE(RunUpdates(2));
		Redraw();
		EXPECT_GT(HammerPixels(aPoint.x, aPoint.y, 100), 50);
		const Point& anOther = kPoints[&aPoint == &kPoints[0] ? 1 : 0];
		EXPECT_EQ(HammerPixels(anOther.x, anOther.y, 100), 0);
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
