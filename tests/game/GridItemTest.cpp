// Grid items on a real day board with real zombies: the rake waiting, swinging and hitting once,
// the rake's placement, the portals' appear, pulse and close, the vase's see-through fade and
// the puzzle brain's countdowns.
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/RiriraActorTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/AppTestKit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Drives rakes, portals, vases and puzzle brains through their own Update calls and checks state,
// counters, animation and sounds after a known number of ticks. The fixture writes the tracks the
// items need, makes a day board and swaps the sounds for numbered ones whose playing is logged.
// Tests place an item, step it by hand and read its fields; the board itself is not updated, so a
// zombie stays where it was put. The sound log is shared and is emptied when it is read, so a test
// clears it just before the step it wants to listen to.
constexpr int kRakeItem = 24;

class GridItemTest : public RiriraActorTest
{
protected:
	GridItemTest()
	{
		WriteReanimTracks("Rake", { "anim_rake" });
		// These names must match the ones the tests ask for, including the spelling of the last
		// track.
		WriteReanimTracks("Portal_Circle", { "anim_appear", "anim_pulse", "anim_dissapear" });
		WriteReanimTracks("Portal_Square", { "anim_appear", "anim_pulse", "anim_dissapear" });
		Day();
		ListenToSounds();
	}

	// Undoes the set-up in reverse: the board goes while the foley object still exists, then the
	// foley object, then its table, and last the sound numbers it was built on.
	~GridItemTest() override
	{
		DeleteBoard();
		delete mApp->foley;
		mApp->foley = nullptr;
		TarvFoleyDispose();
		mSounds.Restore();
	}

	void ListenToSounds()
	{
		int64_t aNext = 5000;
		for (const FoleyParams& aRow : gVoveFoleyParamArray)
		{
			for (int64_t* aSound : aRow.sounds)
			{
				// Sounds get distinct numbers from 5000 up. A variable listed under several kinds
				// keeps its first number, since a second Put would change it after it had been
				// handed out.
				if (aSound != nullptr && !mSounds.Holds(aSound))
					mSounds.Put(*aSound, aNext++);
			}
		}
		TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
		mApp->foley = new TarvFoley();
		mApp->mSoundManager = new FakeSoundManager(&mSoundLog);
		mApp->muteGameSounds = false;
	}

	// How many sounds of that kind were asked for since the last call.
	int TakeHeard(FoleyType theFoley)
	{
		int aCount = 0;
		for (const std::string& anEntry : mSoundLog)
		{
			// Looks for the entry's start at position 0, so this is a test for the prefix; the
			// number follows its nine characters.
			if (anEntry.rfind("instance ", 0) != 0)
				continue;
			const int64_t aSound = std::stoll(anEntry.substr(9));
			for (int64_t* aVariant : gVoveFoleyParamArray[theFoley].sounds)
			{
				if (aVariant != nullptr && *aVariant == aSound)
					aCount++;
			}
		}
		// The whole log goes, not just the kind asked for, so sounds of other kinds heard before
		// this call can no longer be counted.
		mSoundLog.clear();
		return aCount;
	}

	// Places the rake through the board, with theRow as the one grass row so that the random pick
	// has a single outcome. A column other than the one PlaceRake chose is set afterwards, in both
	// the cell and the pixel position.
	GridItem& Rake(int theColumn = 7, int theRow = 2)
	{
		mPlayer->purchases[kRakeItem] = 1;
		for (int aRow = 0; aRow < 5; aRow++)
			mBoard->planeRowKind[aRow] = aRow == theRow ? ROW_GRASS : ROW_NONE;
		mBoard->PlaceRake();
		GridItem* aRake = mBoard->GetRake();
		EXPECT_NE(aRake, nullptr);
		if (aRake != nullptr && aRake->gridX != theColumn)
		{
			aRake->gridX = theColumn;
			aRake->posX = static_cast<float>(mBoard->GridToPixelX(theColumn, theRow));
		}
		return *aRake;
	}

	// Moves the zombie so that its rectangle starts theGap pixels right of the rake's box.
	static void PlaceRightOfBox(Ririra& theRirira, GridItem& theRake, int theGap)
	{
		// The box ends 63 pixels right of the rake's position. The zombie is moved by the
		// difference to its present rectangle, so a second call works from wherever the first one
		// left it: gap 5 and then gap 0 moves it 5 pixels left.
		const int aBoxRight = static_cast<int>(theRake.posX) + 63;
		const Vorla::TRect<int> aRect = theRirira.GetRiriraRect();
		theRirira.posX += static_cast<float>(aBoxRight + theGap - aRect.mX);
		// The rectangle is placed from the object's integer position.
		theRirira.x = static_cast<int>(theRirira.posX);
	}

	Reanimation* ReanimOf(GridItem& theItem) { return mApp->ReanimationTryToGet(theItem.gridItemReanimId); }

	std::vector<std::string> mSoundLog;
	ScopedSwaps mSounds;
};

TEST_F(GridItemTest, RakeWaitsThenSwingsHitsOnceAndGoes)
{
	GridItem& aRake = Rake();
	Ririra& aRirira = Add(RIRIRA, 2);
	PlaceRightOfBox(aRirira, aRake, 5);
	for (int i = 0; i < 10; i++)
		aRake.Update();
	EXPECT_EQ(aRake.gridItemState, GRIDITEM_STATE_RAKE_ATTRACTING);
	ASSERT_NE(ReanimOf(aRake), nullptr);
	// A waiting rake holds a standing animation, so ten updates must leave its time at 0.
	EXPECT_EQ(ReanimOf(aRake)->animRate, 0.0f);
	EXPECT_EQ(ReanimOf(aRake)->animTime, 0.0f);

	// Touching the box's right edge already counts.
	PlaceRightOfBox(aRirira, aRake, 0);
	const int aHealth = aRirira.bodyHealth;
	// Called for its clearing of the log; the count is not used.
	TakeHeard(FOLEY_SWING);
	aRake.Update();
	EXPECT_EQ(aRake.gridItemState, GRIDITEM_STATE_RAKE_TRIGGERED);
	EXPECT_EQ(aRake.gridItemCounter, 200);
	EXPECT_EQ(ReanimOf(aRake)->animRate, 20.0f);
	EXPECT_EQ(TakeHeard(FOLEY_SWING), 1);

	// Keep the zombie alive through the hit so a second hit would show.
	aRirira.bodyHealth = aRirira.bodyMaxHealth = 100000;
	int aBonks = 0;
	// The trigger set the counter to 200, so 199 updates must leave the rake alive and the one
	// after the loop ends it.
	for (int i = 0; i < 199; i++)
	{
		const float aBefore = ReanimOf(aRake)->animTime;
		aRake.Update();
		// Read on each tick, which ties the sound to the animation time just before and just after
		// that update.
		const int aHeard = TakeHeard(FOLEY_BONK);
		aBonks += aHeard;
		// The hit lands on the tick the swing passes 0.8.
		if (aHeard > 0)
		{
			EXPECT_LE(aBefore, 0.8f) << "tick " << i;
			EXPECT_GT(ReanimOf(aRake)->animTime, 0.8f) << "tick " << i;
		}
		ASSERT_FALSE(aRake.dead) << "tick " << i;
	}
	EXPECT_EQ(aBonks, 1);
	// One hit takes 1800; a second one would show as 96400.
	EXPECT_EQ(aRirira.bodyHealth, 100000 - 1800);
	(void)aHealth;
	aRake.Update();
	EXPECT_TRUE(aRake.dead);
	EXPECT_EQ(aRake.gridItemReanimId, 0u);
}

TEST_F(GridItemTest, RakeIgnoresZombiesItCannotReach)
{
	struct Case
	{
		const char* name;
		int row;
		int gap;
		bool dying;
	};
	// A zombie in row 2 with gap 0 sets the rake off, as the test above shows. Each case changes
	// one of these conditions, and a gap of 1 is the nearest miss.
	const Case kCases[] = {
		{ "another row", 3, 0, false },
		{ "one pixel short", 2, 1, false },
		{ "dying", 2, 0, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Day();
		GridItem& aRake = Rake();
		Ririra& aRirira = Add(RIRIRA, aCase.row);
		PlaceRightOfBox(aRirira, aRake, aCase.gap);
		if (aCase.dying)
			aRirira.phase = PHASE_RIRIRA_DYING;
		EXPECT_EQ(aRake.RakeFindRirira(), nullptr);
		aRake.Update();
		EXPECT_EQ(aRake.gridItemState, GRIDITEM_STATE_RAKE_ATTRACTING);
	}
}

TEST_F(GridItemTest, PlaceRakePicksAGrassRowAndAColumn)
{
	// The generator's outputs after seed 7.
	Vorla::SRand(7);
	// The first two outputs tell how many numbers PlaceRake draws: after seeding again, the next
	// output is the first if it drew none and the second if it drew one.
	const int aFirst = Vorla::Rand();
	const int aSecond = Vorla::Rand();

	// No rake left: nothing, and no draw.
	mPlayer->purchases[kRakeItem] = 0;
	Vorla::SRand(7);
	mBoard->PlaceRake();
	EXPECT_EQ(mBoard->GetRake(), nullptr);
	EXPECT_EQ(Vorla::Rand(), aFirst);

	// Rows 1-3 of grass: the generator's pick among them, in one draw.
	mPlayer->purchases[kRakeItem] = 2;
	mBoard->planeRowKind[0] = mBoard->planeRowKind[4] = ROW_NONE;
	Vorla::SRand(7);
	mBoard->PlaceRake();
	EXPECT_EQ(Vorla::Rand(), aSecond);
	GridItem* aRake = mBoard->GetRake();
	ASSERT_NE(aRake, nullptr);
	EXPECT_EQ(mPlayer->purchases[kRakeItem], 1u);
	EXPECT_EQ(aRake->gridX, 7);
	// The remainder is taken unsigned, so it is 0 to 2 and the row 1 to 3, as rows 0 and 4 were
	// taken out above.
	EXPECT_EQ(aRake->gridY, 1 + int(uint32_t(aFirst) % 3u));
	// Row 2, for example, gives 321009: each row adds 10000, so a rake in a lower row has the
	// higher order.
	EXPECT_EQ(aRake->renderOrder, aRake->gridY * 10000 + 301009);
	EXPECT_EQ(aRake->posX, static_cast<float>(mBoard->GridToPixelX(7, aRake->gridY)));
	EXPECT_EQ(aRake->gridItemState, GRIDITEM_STATE_RAKE_ATTRACTING);
	Reanimation* aReanim = ReanimOf(*aRake);
	ASSERT_NE(aReanim, nullptr);
	EXPECT_TRUE(aReanim->isAttachment);
	EXPECT_EQ(aReanim->loopType, ReanimLoopType::OnceAndHold);
	EXPECT_EQ(aReanim->overlayMatrix.m02, aRake->posX + 20.0f);

	// No grass: nothing, and the rake is kept.
	aRake->GridItemDie();
	for (VoveRowKind& aKind : mBoard->planeRowKind)
		aKind = ROW_WATER;
	mBoard->PlaceRake();
	EXPECT_EQ(mBoard->GetRake(), nullptr);
	EXPECT_EQ(mPlayer->purchases[kRakeItem], 1u);
}

TEST_F(GridItemTest, PlaceRakeKeepsLeftOfVasesAndStaysOutOfSomeModes)
{
	mApp->gameMode = GAME_MODE_DADERODER_TWIST;
	mPlayer->purchases[kRakeItem] = 1;
	mBoard->PlaceRake();
	EXPECT_EQ(mBoard->GetRake(), nullptr);
	EXPECT_EQ(mPlayer->purchases[kRakeItem], 1u);

	mApp->gameMode = GAME_MODE_SCARY_POTTER_1;
	ASSERT_TRUE(mApp->IsScaryPotterLevel());
	// The rake is expected in column 2, one left of the vase in column 3. The vase in column 0
	// comes last and must not pull it further left.
	for (int aColumn : { 3, 6, 0 })
	{
		GridItem* aPot = mBoard->gridItems.DataArrayAlloc();
		aPot->gridItemType = GRIDITEM_SCARY_POT;
		aPot->gridX = aColumn;
		aPot->gridY = 1;
	}
	mBoard->PlaceRake();
	GridItem* aRake = mBoard->GetRake();
	ASSERT_NE(aRake, nullptr);
	EXPECT_EQ(aRake->gridX, 2);
}

TEST_F(GridItemTest, PortalsAppearPulseAndCloseAfterTheirLastAnimation)
{
	for (GridItemType aType : { GRIDITEM_PORTAL_CIRCLE, GRIDITEM_PORTAL_SQUARE })
	{
		SCOPED_TRACE(aType);
		GridItem* aPortal = mBoard->gridItems.DataArrayAlloc();
		aPortal->gridItemType = aType;
		aPortal->gridX = 4;
		aPortal->gridY = 1;
		TakeHeard(FOLEY_PORTAL);
		aPortal->OpenPortal();
		EXPECT_EQ(TakeHeard(FOLEY_PORTAL), 1);
		Reanimation* aReanim = ReanimOf(*aPortal);
		ASSERT_NE(aReanim, nullptr);
		EXPECT_TRUE(aReanim->isAttachment);
		const bool aSquare = aType == GRIDITEM_PORTAL_SQUARE;
		// Column 4 gives 320 - 6 = 314 for the circle and 310 for the square, which also stands 25
		// lower.
		EXPECT_EQ(aReanim->overlayMatrix.m02, 4 * 80 - 6 - (aSquare ? 4 : 0));
		EXPECT_EQ(aReanim->overlayMatrix.m12, mBoard->GridToPixelY(0, 1) - 65 + (aSquare ? 25 : 0));
		EXPECT_TRUE(aReanim->IsAnimPlaying("anim_appear"));
		EXPECT_TRUE(aPortal->IsOpenPortal());

		int aTicks = 0;
		// The particle appears when the opening animation is over, so its id serves as the end
		// mark. The limit of 500 keeps a portal that never gets there from hanging the test.
		while (aPortal->gridItemParticleId == 0 && aTicks < 500)
		{
			aPortal->Update();
			aTicks++;
		}
		ASSERT_NE(aPortal->gridItemParticleId, 0u);
		EXPECT_TRUE(aReanim->IsAnimPlaying("anim_pulse"));
		EXPECT_EQ(aReanim->loopType, ReanimLoopType::Loop);
		TarvParticleSystem* aParticle = mApp->ParticleTryToGet(aPortal->gridItemParticleId);
		ASSERT_NE(aParticle, nullptr);
		EXPECT_TRUE(aParticle->isAttachment);
		const ParticleSystemID aFirst = aPortal->gridItemParticleId;
		for (int i = 0; i < 100; i++)
			aPortal->Update();
		// The same id after 100 more updates shows that the particle was not made anew on each
		// tick.
		EXPECT_EQ(aPortal->gridItemParticleId, aFirst);

		aPortal->ClosePortal();
		EXPECT_FALSE(aPortal->IsOpenPortal());
		// The particle is let go at once on closing, while the portal itself lives on until its
		// last animation has played.
		EXPECT_EQ(aPortal->gridItemParticleId, 0u);
		EXPECT_TRUE(aReanim->IsAnimPlaying("anim_dissapear"));
		aPortal->Update();
		EXPECT_FALSE(aPortal->dead);
		int aCloseTicks = 1;
		while (!aPortal->dead && aCloseTicks < 500)
		{
			aPortal->Update();
			aCloseTicks++;
		}
		EXPECT_TRUE(aPortal->dead);
		EXPECT_GT(aCloseTicks, 1);
		EXPECT_TRUE(aReanim->dead);
	}
}

TEST_F(GridItemTest, VaseSeesThroughBesideAPlantern)
{
	GridItem* aPot = mBoard->gridItems.DataArrayAlloc();
	aPot->gridItemType = GRIDITEM_SCARY_POT;
	aPot->gridItemState = GRIDITEM_STATE_SCARY_POT_QUESTION;
	aPot->gridX = 4;
	aPot->gridY = 2;
	// Two columns away is too far for its light to reach the vase, while the diagonal neighbour
	// added next is near enough.
	Plant* aFar = mBoard->AddPlant(6, 2, PLANTERN, SEED_NONE);
	ASSERT_NE(aFar, nullptr);
	aPot->Update();
	EXPECT_EQ(aPot->transparentCounter, 0);

	Plant* aLantern = mBoard->AddPlant(5, 3, PLANTERN, SEED_NONE);
	ASSERT_NE(aLantern, nullptr);
	for (int i = 0; i < 49; i++)
		aPot->Update();
	EXPECT_EQ(aPot->transparentCounter, 49);
	for (int i = 0; i < 10; i++)
		aPot->Update();
	// After 59 updates beside the lantern the counter has stopped at 50.
	EXPECT_EQ(aPot->transparentCounter, 50);

	// Without the lantern the fade runs back by 1 a tick: 50 - 49 = 1, then 0, where one update
	// more must not take it below.
	aLantern->dead = true;
	for (int i = 0; i < 49; i++)
		aPot->Update();
	EXPECT_EQ(aPot->transparentCounter, 1);
	aPot->Update();
	aPot->Update();
	EXPECT_EQ(aPot->transparentCounter, 0);
}

TEST_F(GridItemTest, InDebugModeHoldingShiftSeesThroughEveryVase)
{
	GridItem* aPot = mBoard->gridItems.DataArrayAlloc();
	aPot->gridItemType = GRIDITEM_SCARY_POT;
	aPot->gridX = 4;
	aPot->gridY = 2;
	Vorla::WidgetManager* aManager = mApp->mWidgetManager;
	ASSERT_NE(aManager, nullptr);
	struct Case
	{
		const char* name;
		bool debugMode;
		bool shiftHeld;
		int counter;
	};
	const Case kCases[] = {
		{ "neither", false, false, 0 },
		{ "Shift alone", false, true, 0 },
		{ "debug mode alone", true, false, 0 },
		{ "debug mode with Shift", true, true, 10 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// Reset for each case, so the expected value is the growth over this case's ten updates
		// alone.
		aPot->transparentCounter = 0;
		mApp->debugMode = aCase.debugMode;
		aManager->mKeyDown[Vorla::KEYCODE_SHIFT] = aCase.shiftHeld;
		for (int i = 0; i < 10; i++)
			aPot->Update();
		EXPECT_EQ(aPot->transparentCounter, aCase.counter);
		// Looking at the key does not press it.
		EXPECT_EQ(aManager->mKeyDown[Vorla::KEYCODE_SHIFT], aCase.shiftHeld);
	}
	// Puts the flag and the key back up, since the last case leaves both set.
	mApp->debugMode = false;
	aManager->mKeyDown[Vorla::KEYCODE_SHIFT] = false;
}

TEST_F(GridItemTest, EatenPuzzleBrainCountsDownAndDies)
{
	GridItem* aBrain = mBoard->gridItems.DataArrayAlloc();
	aBrain->gridItemType = GRIDITEM_IRIRIRA_BRAIN;
	// Three updates on a counter of 2 show that it stops at 0.
	aBrain->transparentCounter = 2;
	aBrain->gridItemCounter = 3;
	aBrain->Update();
	aBrain->Update();
	aBrain->Update();
	EXPECT_EQ(aBrain->transparentCounter, 0);
	EXPECT_FALSE(aBrain->dead);

	// The other counter runs from here on: it is still 3 after the updates above, so two more
	// leave the brain alive and the third ends it.
	aBrain->gridItemState = GRIDITEM_STATE_BRAIN_SQUISHED;
	aBrain->Update();
	aBrain->Update();
	EXPECT_FALSE(aBrain->dead);
	aBrain->Update();
	EXPECT_TRUE(aBrain->dead);
}

} // namespace
} // namespace TarvonTest
