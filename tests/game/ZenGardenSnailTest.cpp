// Tests of the main garden's snail with the wall clock pinned: the clock rules, where it starts,
// falling asleep and waking, choosing its goal among coins and spots, crawling, collecting coins,
// the turn before bed, and the trail it leaves while high on chocolate.
#include "tests/game/ZenGardenTestKit.h"

#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/MTRand.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/widget/StoreScreen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TarvonTest
{
namespace
{

// Each test follows one order: SnailGarden opens the garden with a bought but absent snail, the
// test sets coins, cursor or stored place, and Added or At then creates the snail from that state.
// After that a test either calls one snail method directly or drives the snail with Step. The
// order matters because AddStinky reads the purchase stamp, the stored place and the coins when it
// places the snail.
class ZenSnailTest : public ZenGardenTest
{
protected:
	// A bought snail woken theWokenAgo seconds ago; the garden open and the snail not yet added.
	Board& SnailGarden(int64_t theWokenAgo = 10, GardenType theGarden = GARDEN_MAIN)
	{
		// The purchase entry doubles as the time of the last waking, in seconds, and 0 means not
		// bought. The default of 10 s lies well inside the 180 s waking period, so the snail
		// starts awake.
		mPlayer->purchases[STORE_ITEM_STINKY] = uint32_t(kNow - theWokenAgo);
		mPlayer->hasStartedStinky = 1;
		Board& aBoard = Garden(theGarden);
		// Opening the garden may already have put a snail there. It is removed so that the test's
		// own AddStinky places one from the state the test has set up.
		for (GridItem& anItem : B().gridItems)
			if (anItem.gridItemType == GRIDITEM_STINKY)
				anItem.GridItemDie();
		return aBoard;
	}
	GridItem& Added()
	{
		Z().AddStinky();
		GridItem* aSnail = Z().GetStinky();
		EXPECT_NE(aSnail, nullptr);
		return *aSnail;
	}
	Reanimation& Reanim(GridItem& theSnail) { return *A().ReanimationTryToGet(theSnail.gridItemReanimId); }
	// Finds the animation attached to the snail's shell track, which is the sleeping Zs. Null
	// means that the current animation has no shell track or that nothing is attached to it, so a
	// test can also use it to check that the Zs are gone.
	Reanimation* Zs(GridItem& theSnail)
	{
		Reanimation& aReanim = Reanim(theSnail);
		if (!aReanim.TrackExists("shell"))
			return nullptr;
		return FindReanimAttachment(aReanim.trackInstances[aReanim.FindTrackIndex("shell")].attachmentID);
	}
	// A snail at (x, y) heading for (goalX, goalY), awake and walking left.
	GridItem& At(float x, float y, float theGoalX, float theGoalY)
	{
		// The stored place has to be set before Added, or the snail would start at a spot or at a
		// coin. It holds whole numbers, so the exact position is written again afterwards.
		mPlayer->stinkyPosX = int(x);
		mPlayer->stinkyPosY = int(y);
		GridItem& aSnail = Added();
		aSnail.posX = x;
		aSnail.posY = y;
		aSnail.goalX = theGoalX;
		aSnail.goalY = theGoalY;
		aSnail.gridItemCounter = 100;
		return aSnail;
	}
	// The position is written after AddCoin, so the coin lies exactly at (x, y). With groundY
	// equal to its y it counts as landed; tests that need a falling coin move groundY further
	// down.
	Coin* Landed(float x, float y, CoinType theType)
	{
		Coin* aCoin = B().AddCoin(int(x), int(y), theType, MOTION_DROPPED);
		aCoin->posX = x;
		aCoin->posY = y;
		aCoin->groundY = int(y);
		return aCoin;
	}
	// Updates the snail's grid item (its animation) and the snail, as the garden does.
	void Step(GridItem& theSnail, int theCount = 1)
	{
		for (int i = 0; i < theCount && !theSnail.dead; i++)
		{
			// The animation advances first, so StinkyUpdate sees this tick's frame when it checks
			// whether a turn, a withdrawal or a waking has finished playing.
			theSnail.Update();
			Z().StinkyUpdate(&theSnail);
		}
	}
};

TEST_F(ZenSnailTest, TheClockDecidesWhetherItIsAwakeOrHighOnChocolate)
{
	// mWoken and mChocolate are absolute stamps, not ages. The 5 is thus a waking long past, which
	// leaves the chocolate alone to keep the snail awake. Both limits are exclusive, 180 s for
	// waking and 3600 s for chocolate, and a stamp in the future counts for neither.
	struct Case
	{
		const char* mName;
		int64_t mWoken;
		int64_t mChocolate;
		bool mAwake;
		bool mHigh;
	} const kCases[] = {
		{ "woken 179 s ago", kNow - 179, 0, true, false },
		{ "woken 180 s ago", kNow - 180, 0, false, false },
		{ "chocolate 3599 s ago", 5, kNow - 3599, true, true },
		{ "chocolate 3600 s ago", 5, kNow - 3600, false, false },
		{ "stamps 10 s ahead", kNow + 10, kNow + 10, false, false },
	};
	SnailGarden();
	Z().ZenGardenInitLevel();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mPlayer->purchases[STORE_ITEM_STINKY] = uint32_t(aCase.mWoken);
		mPlayer->lastStinkyChocolateTime = uint32_t(aCase.mChocolate);
		EXPECT_EQ(Z().ShouldStinkyBeAwake(), aCase.mAwake);
		EXPECT_EQ(Z().IsStinkyHighOnChocolate(), aCase.mHigh);
	}
}

TEST_F(ZenSnailTest, ItComesOnlyWhenBoughtAndOnlyToTheMainGarden)
{
	SnailGarden(10, GARDEN_MUSHROOM);
	Z().AddStinky();
	EXPECT_EQ(Z().GetStinky(), nullptr);
	// The second half turns the conditions round: the right garden, but no purchase. The last
	// check makes sure that AddStinky does not write a waking stamp, which would make the snail
	// bought.
	mPlayer->purchases[STORE_ITEM_STINKY] = 0;
	Z().gardenType = GARDEN_MAIN;
	B().background = BACKGROUND_ZEN_GARDEN;
	Z().AddStinky();
	EXPECT_EQ(Z().GetStinky(), nullptr);
	EXPECT_EQ(mPlayer->purchases[STORE_ITEM_STINKY], 0u);
}

TEST_F(ZenSnailTest, WithoutAStoredPlaceItStartsAtASpotPointOrTheBestCoin)
{
	SnailGarden();
	GridItem& aSnail = Added();
	int aCount = 0;
	const SpecialGridPlacement* aSpots = Z().GetSpecialGridPlacements(aCount);
	bool isSpotPoint = false;
	for (int i = 0; i < aCount; i++)
		isSpotPoint |= aSnail.posX == float(aSpots[i].pixelX + 15) && aSnail.posY == float(aSpots[i].pixelY + 80);
	EXPECT_TRUE(isSpotPoint) << aSnail.posX << ", " << aSnail.posY;
	EXPECT_EQ(aSnail.gridItemState, GRIDITEM_STATE_STINKY_WALKING_LEFT);
	EXPECT_EQ(aSnail.gridItemCounter, 100);
	EXPECT_TRUE(Reanim(aSnail).IsAnimPlaying("anim_crawl"));
	EXPECT_EQ(aSnail.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_PLANT, 0, int(aSnail.posY - 30)));
	// The first snail must go before the next is added, since the start place is chosen only on
	// adding.
	aSnail.GridItemDie();

	// From (0, 0): the silver coin's point is 386 px away, the diamond's 378 less 80.
	Landed(200, 300, COIN_SILVER_DOLLAR);
	Landed(300, 200, COIN_DIAMOND);
	GridItem& aCoinSnail = Added();
	EXPECT_EQ(aCoinSnail.posX, 300.0f);
	// The snail's place for a coin is 30 below the coin's own position, so 200 becomes 230.
	EXPECT_EQ(aCoinSnail.posY, 230.0f);
}

TEST_F(ZenSnailTest, ASnailDueToSleepStartsInItsShellOnTheSleepingLine)
{
	// 500 s is past the 180 s limit, so the snail is added already asleep. It keeps its stored x
	// of 300, but its y moves from 200 to the sleeping line at 461.
	SnailGarden(500);
	mPlayer->stinkyPosX = 300;
	mPlayer->stinkyPosY = 200;
	GridItem& aSnail = Added();
	EXPECT_EQ(aSnail.gridItemState, GRIDITEM_STATE_STINKY_SLEEPING);
	EXPECT_EQ(aSnail.posX, 300.0f);
	EXPECT_EQ(aSnail.posY, 461.0f);
	EXPECT_TRUE(Z().IsStinkySleeping());
	EXPECT_EQ(Reanim(aSnail).animRate, 0.0f);
	Reanimation* aZs = Zs(aSnail);
	ASSERT_NE(aZs, nullptr);
	EXPECT_EQ(aZs->reanimationType, ReanimationType::Z);
	EXPECT_EQ(aZs->animRate, 3.0f);
	EXPECT_EQ(B().helpIndex, ADVICE_STINKY_SLEEPING);

	// Once woken the advice is not shown again.
	aSnail.GridItemDie();
	mPlayer->hasWokenStinky = 1;
	// The first snail's advice would otherwise still be set and hide whether the second one showed
	// it again.
	B().ClearAdvice(ADVICE_NONE);
	Added();
	EXPECT_NE(B().helpIndex, ADVICE_STINKY_SLEEPING);
}

// The coin with the lowest score wins: its distance from the snail, less 40 for gold or 80 for a
// diamond, with further reductions for the present goal and for time on the ground. From (300,
// 200), silver at x 330 scores 30; gold at 369 scores 69 - 40 = 29 and wins, while gold at 371
// scores 31 and loses.
TEST_F(ZenSnailTest, TheGoalIsTheBestLandedCoinByDistanceKindAndGroundTime)
{
	struct CoinAt
	{
		float mX;
		float mY;
		CoinType mType;
		int mGroundTime;
		bool mFalling;
	};
	// The kept-goal cases bracket the reductions. A coin 49 away beats one at 30, so being the
	// goal is worth over 19. One 89 away wins with a ground time of 6000 but not with 3000, so
	// only the longer time brings the total over 59.
	struct Case
	{
		const char* mName;
		std::vector<CoinAt> mCoins;
		// The snail's present goal.
		float mGoalX;
		float mGoalY;
		int mWinner;
	} const kCases[] = {
		{ "the nearer", { { 300, 170, COIN_SILVER_DOLLAR, 0, false }, { 400, 170, COIN_SILVER_DOLLAR, 0, false } },
			0, 0, 0 },
		{ "gold 40 nearer", { { 330, 170, COIN_SILVER_DOLLAR, 0, false }, { 369, 170, COIN_GOLD_DOLLAR, 0, false } },
			0, 0, 1 },
		{ "gold not enough", { { 330, 170, COIN_SILVER_DOLLAR, 0, false }, { 371, 170, COIN_GOLD_DOLLAR, 0, false } },
			0, 0, 0 },
		{ "diamond 80 nearer", { { 330, 170, COIN_GOLD_DOLLAR, 0, false }, { 369, 170, COIN_DIAMOND, 0, false } },
			0, 0, 1 },
		{ "a tie goes to the first", { { 250, 170, COIN_SILVER_DOLLAR, 0, false }, { 350, 170, COIN_SILVER_DOLLAR, 0, false } },
			0, 0, 0 },
		{ "the kept goal", { { 330, 170, COIN_SILVER_DOLLAR, 0, false }, { 349, 170, COIN_SILVER_DOLLAR, 0, false } },
			349, 200, 1 },
		{ "the kept goal long on the ground",
			{ { 330, 170, COIN_SILVER_DOLLAR, 0, false }, { 389, 170, COIN_SILVER_DOLLAR, 6000, false } }, 389, 200, 1 },
		{ "the kept goal not yet long", { { 330, 170, COIN_SILVER_DOLLAR, 0, false }, { 389, 170, COIN_SILVER_DOLLAR, 3000, false } },
			389, 200, 0 },
		{ "a falling coin is none", { { 500, 170, COIN_SILVER_DOLLAR, 0, false }, { 310, 170, COIN_DIAMOND, 0, true } }, 0,
			0, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		SnailGarden();
		// Coins left from the case before would compete with this case's coins.
		for (Coin& aCoin : B().coins)
			aCoin.Die();
		std::vector<Coin*> aCoins;
		for (const CoinAt& aCoinAt : aCase.mCoins)
		{
			Coin* aCoin = Landed(aCoinAt.mX, aCoinAt.mY, aCoinAt.mType);
			aCoin->disappearCounter = aCoinAt.mGroundTime;
			// With the ground 100 below it the coin is still in the air. The diamond 10 away would
			// score -70 and win easily if falling coins counted.
			if (aCoinAt.mFalling)
				aCoin->groundY = int(aCoinAt.mY) + 100;
			aCoins.push_back(aCoin);
		}
		// A coin counts as the present goal when the goal equals its point, as (349, 200) does for
		// a coin at (349, 170). The goal (0, 0) matches none of the coins.
		GridItem& aSnail = At(300, 200, aCase.mGoalX, aCase.mGoalY);
		Z().StinkyPickGoal(&aSnail);
		EXPECT_EQ(aSnail.goalX, aCoins[aCase.mWinner]->posX);
		EXPECT_EQ(aSnail.goalY, aCoins[aCase.mWinner]->posY + 30);
		aSnail.GridItemDie();
	}
}

TEST_F(ZenSnailTest, WithoutCoinsAFarGoalIsKeptAndANearOneGoesToASpotWithPlants)
{
	SnailGarden();
	GridItem& aSnail = At(300, 200, 320, 200);
	// A timer of 0 shows which way the call went: a new choice sets it to 100, a kept goal leaves
	// it alone.
	aSnail.gridItemCounter = 0;
	Z().StinkyPickGoal(&aSnail);
	EXPECT_EQ(aSnail.goalX, 320.0f);
	EXPECT_EQ(aSnail.gridItemCounter, 0) << "a kept goal keeps its timer";

	// A plant in each of two spots weighs almost 2000 against 1 for each empty spot.
	Record(MARIGOLD, 3, GARDEN_MAIN, 7, 3);
	Z().PlacePottedPlant(0);
	int aPlantSpotHits = 0;
	for (int i = 0; i < 20; i++)
	{
		// A goal at the snail's own place counts as reached, which forces a new choice on each
		// pass.
		aSnail.goalX = aSnail.posX;
		aSnail.goalY = aSnail.posY;
		Z().StinkyPickGoal(&aSnail);
		aPlantSpotHits += aSnail.goalX == float(Z().GridToPixelX(7, 3) + 15) &&
			aSnail.goalY == float(Z().GridToPixelY(7, 3) + 80);
		EXPECT_EQ(aSnail.gridItemCounter, 100);
		// A goal to the right puts the snail into a turn, so the state is put back for the next
		// pass to start alike.
		aSnail.gridItemState = GRIDITEM_STATE_STINKY_WALKING_LEFT;
	}
	// The choice is random by weight, so an empty spot may still come up now and then; two misses
	// in 20 are allowed.
	EXPECT_GE(aPlantSpotHits, 18);
}

TEST_F(ZenSnailTest, AGoalOnTheOtherSideTurnsIt)
{
	struct Case
	{
		const char* mName;
		GridItemState mState;
		float mCoinX;
		GridItemState mAfter;
		bool mMirrored;
	} const kCases[] = {
		{ "left-walker, goal right", GRIDITEM_STATE_STINKY_WALKING_LEFT, 500, GRIDITEM_STATE_STINKY_TURNING_RIGHT, false },
		{ "right-walker, goal left", GRIDITEM_STATE_STINKY_WALKING_RIGHT, 100, GRIDITEM_STATE_STINKY_TURNING_LEFT, true },
		{ "left-walker, goal left", GRIDITEM_STATE_STINKY_WALKING_LEFT, 100, GRIDITEM_STATE_STINKY_WALKING_LEFT, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		SnailGarden();
		GridItem& aSnail = At(300, 200, 300, 200);
		aSnail.gridItemState = aCase.mState;
		// A trail of 4 frames makes it visible that a turn clears the trail and that walking on
		// keeps it.
		aSnail.motionTrailCount = 4;
		Coin* aCoin = Landed(aCase.mCoinX, 170, COIN_SILVER_DOLLAR);
		Z().StinkyPickGoal(&aSnail);
		EXPECT_EQ(aSnail.gridItemState, aCase.mAfter);
		const bool isTurning = aCase.mAfter != aCase.mState;
		EXPECT_EQ(Reanim(aSnail).IsAnimPlaying("turn"), isTurning);
		EXPECT_EQ(aSnail.motionTrailCount, isTurning ? 0 : 4);
		Z().StinkyAnimRateUpdate(&aSnail);
		// The art faces left at 0.8 scale, and a negative m00 flips it. A flipped picture extends
		// to the other side of its origin, so x moves by 69, from 300 to 369. A snail turning left
		// is flipped because it still faces right as the turn begins.
		EXPECT_EQ(Reanim(aSnail).overlayMatrix.m00, aCase.mMirrored ? -0.8f : 0.8f);
		EXPECT_EQ(Reanim(aSnail).overlayMatrix.m02, aCase.mMirrored ? 369.0f : 300.0f);
		EXPECT_EQ(Reanim(aSnail).overlayMatrix.m12, 200.0f);
		aCoin->Die();
		aSnail.GridItemDie();
	}
}

// The vertical step is 0.5 from 20 px away and falls to 0.1 at 5 px. Half way, at 12.5 px, it is
// 0.1 + 7.5 / 15 * 0.4 = 0.3. Chocolate doubles the step. Chocolate held in the cursor stops the
// snail, unless it is already high.
TEST_F(ZenSnailTest, ItCrawlsSlowerUpAndDownAsItNearsItsGoalsRow)
{
	struct Case
	{
		const char* mName;
		float mDy;
		bool mHigh;
		CursorType mCursor;
		float mStepY;
	} const kCases[] = {
		{ "far", 40, false, HELD_NOTHING, 0.5f },
		{ "20 away", 20, false, HELD_NOTHING, 0.5f },
		{ "half way", 12.5f, false, HELD_NOTHING, 0.3f },
		{ "5 away", 5, false, HELD_NOTHING, 0.1f },
		{ "high", 40, true, HELD_NOTHING, 1.0f },
		{ "waits for chocolate", 40, false, HELD_CHOCOLATE, 0.0f },
		{ "high takes no notice", 40, true, HELD_CHOCOLATE, 1.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		SnailGarden();
		mPlayer->lastStinkyChocolateTime = aCase.mHigh ? uint32_t(kNow - 10) : 0;
		B().cursorObject->cursorType = aCase.mCursor;
		GridItem& aSnail = At(300, 200, 100, 200 - aCase.mDy);
		Z().StinkyUpdate(&aSnail);
		EXPECT_NEAR(200 - aSnail.posY, aCase.mStepY, 1e-4);
		const bool isWaiting = aCase.mCursor == HELD_CHOCOLATE && !aCase.mHigh;
		// Compares two truths: x must stay put when the snail waits and must change when it does
		// not.
		EXPECT_EQ(aSnail.posX == 300.0f, isWaiting);
		if (aCase.mHigh)
		{
			EXPECT_GE(300 - aSnail.posX, 0.5f);
		}
		EXPECT_TRUE(Reanim(aSnail).IsAnimPlaying(isWaiting ? "anim_idle" : "anim_crawl"));
		EXPECT_EQ(Reanim(aSnail).animRate, aCase.mHigh ? 12.0f : 6.0f);
		aSnail.GridItemDie();
	}
}

TEST_F(ZenSnailTest, ItCollectsAnyCoinItTouches)
{
	SnailGarden();
	// The coin's point is 30 below it: 19 px away is taken, 21 px not, falling or not.
	Coin* aNear = Landed(319, 170, COIN_SILVER_DOLLAR);
	// Its point is (300, 181), 19 above the snail, and the ground at 400 keeps it falling. The
	// goal choice ignores such a coin, but touch does not.
	Coin* aFalling = Landed(300, 151, COIN_GOLD_DOLLAR);
	aFalling->groundY = 400;
	Coin* aFar = Landed(279, 170, COIN_SILVER_DOLLAR);
	GridItem& aSnail = At(300, 200, 100, 200);
	Z().StinkyUpdate(&aSnail);
	EXPECT_TRUE(aNear->isBeingCollected);
	EXPECT_TRUE(aFalling->isBeingCollected);
	EXPECT_FALSE(aFar->isBeingCollected);
}

TEST_F(ZenSnailTest, ItGoesToBedFacingLeftAndWakesByClickChocolateOrClock)
{
	// Woken 170 s ago, the snail has 10 s left. Moving the clock on by 20 makes it 190 s, past the
	// limit, while it is walking right and still above the sleeping line.
	SnailGarden(170);
	mPlayer->hasWokenStinky = 1;
	GridItem& aSnail = At(300, 440, 500, 440);
	aSnail.gridItemState = GRIDITEM_STATE_STINKY_WALKING_RIGHT;
	mClock.SetWallSeconds(kNow + 20);
	Z().ZenGardenUpdate();
	Step(aSnail);
	// The bed goal lies 10 below the line at 461, so the snail crosses the line before the slowing
	// near a goal's row brings it down to its lowest pace.
	EXPECT_EQ(aSnail.goalY, 471.0f);
	// It crawls down to the line, then turns left before withdrawing.
	for (int i = 0; i < 400 && aSnail.posY < 461; i++)
		Step(aSnail);
	ASSERT_GE(aSnail.posY, 461.0f);
	// Reaching the line and starting the turn take separate updates. It withdraws only when facing
	// left, so a right-walker has to turn first.
	Step(aSnail);
	EXPECT_EQ(aSnail.gridItemState, GRIDITEM_STATE_STINKY_TURNING_LEFT);
	for (int i = 0; i < 1000 && aSnail.gridItemState != GRIDITEM_STATE_STINKY_FALLING_ASLEEP; i++)
		Step(aSnail);
	ASSERT_EQ(aSnail.gridItemState, GRIDITEM_STATE_STINKY_FALLING_ASLEEP);
	for (int i = 0; i < 1000 && aSnail.gridItemState != GRIDITEM_STATE_STINKY_SLEEPING; i++)
		Step(aSnail);
	ASSERT_EQ(aSnail.gridItemState, GRIDITEM_STATE_STINKY_SLEEPING);
	ASSERT_NE(Zs(aSnail), nullptr);

	// Chocolate in the cursor hides the Zs.
	B().cursorObject->cursorType = HELD_CHOCOLATE;
	Step(aSnail);
	Reanimation* aZs = Zs(aSnail);
	ASSERT_NE(aZs, nullptr);
	// The Zs are hidden, not detached, so the same animation is shown again once the cursor is
	// empty.
	EXPECT_EQ(aZs->trackInstances[aZs->FindTrackIndex("Z")].renderGroup, RENDER_GROUP_HIDDEN);
	B().cursorObject->cursorType = HELD_NOTHING;
	Step(aSnail);
	EXPECT_EQ(aZs->trackInstances[aZs->FindTrackIndex("Z")].renderGroup, RENDER_GROUP_NORMAL);

	// A click wakes it: out of the shell, then crawling left with a new goal.
	Z().WakeStinky();
	EXPECT_EQ(mSounds->Count(kTap), 1);
	Step(aSnail);
	EXPECT_EQ(aSnail.gridItemState, GRIDITEM_STATE_STINKY_WAKING_UP);
	EXPECT_EQ(Zs(aSnail), nullptr);
	for (int i = 0; i < 1000 && aSnail.gridItemState == GRIDITEM_STATE_STINKY_WAKING_UP; i++)
		Step(aSnail);
	// The new goal is chosen as the waking ends. If it lies to the right, the snail is already
	// turning by the time the loop stops.
	EXPECT_TRUE(aSnail.gridItemState == GRIDITEM_STATE_STINKY_WALKING_LEFT ||
		aSnail.gridItemState == GRIDITEM_STATE_STINKY_TURNING_RIGHT);
	EXPECT_EQ(aSnail.gridItemCounter, 100);

	// The developers' reset sends it to sleep again but keeps it bought.
	Z().ResetStinkyTimers();
	// A stamp of 2 is not 0, so the snail stays bought, yet it is far older than 180 s, so the
	// snail is due to sleep.
	EXPECT_EQ(mPlayer->purchases[STORE_ITEM_STINKY], 2u);
	EXPECT_EQ(mPlayer->lastStinkyChocolateTime, 0u);
	EXPECT_FALSE(Z().ShouldStinkyBeAwake());
}

TEST_F(ZenSnailTest, WhileHighItLeavesATrailOfTwelveFrames)
{
	SnailGarden();
	mPlayer->lastStinkyChocolateTime = uint32_t(kNow - 10);
	// The goal is 500 px away, so the snail needs no turn during the 15 steps; a turn would clear
	// the trail.
	GridItem& aSnail = At(600, 200, 100, 200);
	for (int i = 0; i < 15; i++)
	{
		const float aBefore = aSnail.posX;
		Step(aSnail);
		// Each step stores the place the snail is leaving in frame 0 and moves the older frames
		// back. After 15 steps the three oldest have dropped out, leaving 12.
		EXPECT_EQ(aSnail.motionTrailFrames[0].posX, aBefore);
	}
	EXPECT_EQ(aSnail.motionTrailCount, 12);
	EXPECT_GT(aSnail.motionTrailFrames[11].posX, aSnail.motionTrailFrames[0].posX) << "newest first";
	mPlayer->lastStinkyChocolateTime = 0;
	// A fresh waking stamp keeps the snail awake without chocolate, so the trail goes because the
	// high has ended and not because of bedtime.
	mPlayer->purchases[STORE_ITEM_STINKY] = uint32_t(kNow);
	Step(aSnail);
	EXPECT_EQ(aSnail.motionTrailCount, 0);
}

} // namespace
} // namespace TarvonTest
