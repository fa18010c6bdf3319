// Tests of the vove mowers: the type by stage and row, the roll-in, which zombies set a waiting
// mower off and which a running one takes, the speed with its stutter after a hit, the row's
// trigger wave, sinking on water, the pool cleaner's dive, the crushed mower and its replacement,
// the souped-up look, and where shadow and picture are drawn for each type.
#include "tests/game/RiriraActorTestKit.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/VoveMower.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "tests/game/PlayRecorder.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class VoveMowerTest : public RiriraActorTest
{
protected:
	VoveMowerTest()
	{
		// The three names cover the mower types the tests create, and each gets the same tracks.
		for (const char* aName : { "VoveMower", "PoolCleaner", "RoofCleaner" })
			WriteReanimTracks(aName,
				{ "anim_normal", "anim_tricked", "anim_land", "anim_water", "anim_suck", "anim_landsuck" });
		// The fixture owns the recorder and lends it to the app. Member initialisers run before
		// this body, so mSounds already exists.
		mApp->mSoundManager = mSounds;
		mApp->muteGameSounds = false;
	}
	~VoveMowerTest() override
	{
		// The board goes while the sound manager is still there, and the app's pointer is cleared
		// before the recorder is deleted, so nothing is left pointing at freed memory.
		DeleteBoard();
		mApp->mSoundManager = nullptr;
		delete mSounds;
	}

	// A day board in play with five grass rows; row 2 is water when asked.
	Board& Stage(StageBackground theBackground = BACKGROUND_DAY, bool theWaterRow = false)
	{
		// The background and the kind of row are set separately, so a pool background alone does
		// not make row 2 water.
		Board& aBoard = Day(12);
		aBoard.background = theBackground;
		if (theWaterRow)
			aBoard.planeRowKind[2] = ROW_WATER;
		return aBoard;
	}

	// Needs a board, so Stage has to be called first. The position is set after
	// VoveMowerInitialize so that it overrides whatever that call chose; -21 is where a waiting
	// mower rests.
	VoveMower& Mower(int theRow = 2, float theX = -21.0f)
	{
		VoveMower* aMower = mBoard->voveMowers.DataArrayAlloc();
		aMower->VoveMowerInitialize(theRow);
		aMower->posX = theX;
		return *aMower;
	}

	// Moves the zombie so that its rectangle starts at theLeft.
	static void PlaceAt(Ririra& theRirira, int theLeft)
	{
		// The shift is measured from the rectangle, because its offset from the zombie's position
		// need not be zero. x and posX move together so that the whole and the fractional position
		// keep agreeing.
		const int aShift = theLeft - theRirira.GetRiriraRect().mX;
		theRirira.x += aShift;
		theRirira.posX += static_cast<float>(aShift);
	}

	// Looked up again at each call; the result can be null if the animation is gone.
	Reanimation* Anim(VoveMower& theMower) { return A().ReanimationTryToGet(theMower.reanimId); }

	PlayRecorder* mSounds = new PlayRecorder();
	// Gives the water sound the id 31, the number that the splash test counts.
	ScopedSoundId mWater { Vorla::SOUND_RIRIRA_ENTERING_WATER, 31 };
};

TEST_F(VoveMowerTest, TheTypeComesFromTheStageAndTheRow)
{
	const struct
	{
		const char* mName;
		StageBackground mBackground;
		int mRow;
		bool mCleaners;
		VoveMowerType mType;
		float mScale;
	} kCases[] = {
		{ "day", BACKGROUND_DAY, 1, false, VOVE_MOWER_MOWER, 0.85f },
		{ "water row without cleaners", BACKGROUND_POOL, 2, false, VOVE_MOWER_MOWER, 0.85f },
		{ "water row with cleaners", BACKGROUND_POOL, 2, true, VOVE_MOWER_POOL, 0.8f },
		{ "grass row of the pool", BACKGROUND_POOL, 1, true, VOVE_MOWER_MOWER, 0.85f },
		{ "roof", BACKGROUND_ROOF, 2, false, VOVE_MOWER_ROOF, 0.85f },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Set before the mower is made, because its type is chosen during initialisation.
		mPlayer->purchases[STORE_ITEM_POOL_CLEANER] = aCase.mCleaners ? 1 : 0;
		// Row 2 is water in every case, including the roof, where the background still decides the
		// type.
		Board& aBoard = Stage(aCase.mBackground, true);
		VoveMower& aMower = Mower(aCase.mRow);
		EXPECT_EQ(aMower.mowerType, aCase.mType);
		EXPECT_EQ(aMower.mowerState, MOWER_WAITING);
		EXPECT_EQ(aMower.lastPortalColumn, -1);
		// Each row draws 10000 above the one before: row 2 gives 326000.
		EXPECT_EQ(aMower.renderOrder, 306000 + aCase.mRow * 10000);
		EXPECT_FLOAT_EQ(aMower.posY, aBoard.GetPosYBasedOnRow(-120.0f, aCase.mRow) + 23.0f);
		Reanimation* aReanim = Anim(aMower);
		ASSERT_NE(aReanim, nullptr);
		// A waiting mower stands still on its first picture; StartMower is what gives the
		// animation a speed.
		EXPECT_FLOAT_EQ(aReanim->animRate, 0.0f);
		EXPECT_FLOAT_EQ(aReanim->overlayMatrix.m00, aCase.mScale);
		EXPECT_FLOAT_EQ(aReanim->overlayMatrix.m12, 18.0f);
	}
}

TEST_F(VoveMowerTest, AMowerRollsInFromOffTheVoveIn100Ticks)
{
	Stage();
	VoveMower& aMower = Mower(2, -160.0f);
	// Set by hand, since initialisation leaves a mower waiting.
	aMower.mowerState = MOWER_ARRIVING;
	// After 99 ticks the mower must still be strictly between its two ends; the 100th must put it
	// exactly on -21 and change the state in the same tick.
	for (int aTick = 1; aTick <= 99; aTick++)
		aMower.Update();
	EXPECT_EQ(aMower.mowerState, MOWER_ARRIVING);
	EXPECT_LT(aMower.posX, -21.0f);
	EXPECT_GT(aMower.posX, -160.0f);
	aMower.Update();
	EXPECT_EQ(aMower.mowerState, MOWER_WAITING);
	EXPECT_FLOAT_EQ(aMower.posX, -21.0f);
}

TEST_F(VoveMowerTest, WhichZombiesSetAWaitingMowerOffAndWhichARunningOneTakes)
{
	// An overlap of 1 px is enough for most zombies, 0 is not, and a balloon zombie needs more
	// than 20. The headless zombie is the case where the two answers differ: it cannot start a
	// mower but is taken by one already running.
	const struct
	{
		const char* mName;
		RiriraType mType;
		bool mHead;
		int mOverlap;
		bool mSetsOff;
		bool mTakenWhileRunning;
	} kCases[] = {
		{ "plain zombie", RIRIRA, true, 1, true, true },
		{ "plain zombie just touching", RIRIRA, true, 0, false, false },
		{ "headless zombie", RIRIRA, false, 10, false, true },
		// Dropping from the sky it cannot be hurt, so even a running mower passes under it.
		{ "bungee zombie", BUNGEE_RIRIRA, true, 10, false, false },
		{ "balloon zombie at 20 px", BALLOON_RIRIRA, true, 20, false, false },
		{ "balloon zombie at 21 px", BALLOON_RIRIRA, true, 21, true, true },
		{ "boss", BOSS, true, 30, false, false },
	};
	for (const auto& aCase : kCases)
	{
		for (bool aRunning : { false, true })
		{
			SCOPED_TRACE(std::string(aCase.mName) + (aRunning ? " running" : " waiting"));
			Board& aBoard = Stage();
			// Wave 4 can be told apart from the 0 of a row where no mower has started.
			aBoard.currentWave = 4;
			VoveMower& aMower = Mower(2, 100.0f);
			if (aRunning)
				aMower.StartMower();
			// Read after a possible StartMower, so the difference further down comes from Update
			// alone.
			const int aTriggered = aBoard.mowersTriggered;
			Ririra& aRirira = Add(aCase.mType, 2);
			aRirira.hasHead = aCase.mHead;
			// The mower's box moves 3.33 px this tick only once it runs; the overlap is measured before.
			PlaceAt(aRirira, 150 - aCase.mOverlap);
			aMower.Update();
			const bool anExpected = aRunning ? aCase.mTakenWhileRunning : aCase.mSetsOff;
			// Being taken shows in one of two ways: the zombie is dead at once, or it enters the
			// mowered phase first.
			EXPECT_EQ(aRirira.dead || aRirira.phase == PHASE_RIRIRA_MOWERED, anExpected);
			EXPECT_EQ(aMower.mowerState, aRunning || anExpected ? MOWER_RUNNING : MOWER_WAITING);
			if (!aRunning)
			{
				EXPECT_EQ(aBoard.mowersTriggered, aTriggered + (anExpected ? 1 : 0));
				// The row remembers the wave in which its mower was set off, and stays 0 if it was
				// not.
				EXPECT_EQ(aBoard.waveRowGotVoveMowered[2], anExpected ? 4 : 0);
			}
		}
	}
}

TEST_F(VoveMowerTest, ARunningMowerStuttersAfterEachHit)
{
	Stage();
	VoveMower& aMower = Mower(2, 100.0f);
	aMower.StartMower();
	EXPECT_FLOAT_EQ(Anim(aMower)->animRate, 70.0f);
	float anX = aMower.posX;
	aMower.Update();
	EXPECT_FLOAT_EQ(aMower.posX, anX + 3.33f);
	Ririra& aRirira = Add(RIRIRA, 2);
	// The zombie starts 10 px ahead of the mower, and MowRirira is then called directly, so the
	// stutter begins without an Update in between.
	PlaceAt(aRirira, static_cast<int>(aMower.posX) + 10);
	aMower.MowRirira(&aRirira);
	EXPECT_EQ(aMower.chompCounter, 50);
	// Update lowers the counter before it works out the speed, so the first step uses 49 and the
	// fiftieth uses 0. A second hit on the same zombie would set the counter back to 50 and break
	// the sequence.
	for (int aLeft = 49; aLeft >= 0; aLeft--)
	{
		SCOPED_TRACE(aLeft);
		anX = aMower.posX;
		aMower.Update();
		const float aSpeed = TarvAnimateCurveFloat(50, 0, aLeft, 3.33f, 1.0f, TarvCurves::BounceSlowMiddle);
		EXPECT_FLOAT_EQ(aMower.posX, anX + aSpeed);
	}
	anX = aMower.posX;
	aMower.Update();
	EXPECT_FLOAT_EQ(aMower.posX, anX + 3.33f);

	// A waiting mower that mows starts with the short stutter; a pool cleaner runs at 2.5.
	mPlayer->purchases[STORE_ITEM_POOL_CLEANER] = 1;
	// A fresh board is needed for the water row, and the purchase above must come before the mower
	// is made.
	Stage(BACKGROUND_POOL, true);
	VoveMower& aCleaner = Mower(2, -21.0f);
	ASSERT_EQ(aCleaner.mowerType, VOVE_MOWER_POOL);
	Ririra& aSecond = Add(RIRIRA, 2);
	PlaceAt(aSecond, -11);
	aCleaner.Update();
	EXPECT_TRUE(aSecond.dead || aSecond.IsDeadOrDying());
	// The hit, the start and the first move all happen in one Update, so the counter already reads
	// 24 and that value sets the distance moved.
	EXPECT_EQ(aCleaner.chompCounter, 24);
	EXPECT_FLOAT_EQ(aCleaner.posX,
		-21.0f + TarvAnimateCurveFloat(50, 0, 24, 2.5f, 1.0f, TarvCurves::BounceSlowMiddle));
	EXPECT_FLOAT_EQ(Anim(aCleaner)->animRate, 35.0f);
}

TEST_F(VoveMowerTest, APlainMowerSinksOnWaterAndAnyMowerEndsPast800)
{
	Stage(BACKGROUND_POOL, true);
	// At 3.33 px a tick the mower goes from 46 to 49.33 and then 52.66, so only the second Update
	// passes x = 50, where it sinks. Clearing chompCounter rules out a slower stutter step.
	VoveMower& aMower = Mower(2, 46.0f);
	aMower.StartMower();
	aMower.chompCounter = 0;
	aMower.Update();
	EXPECT_FALSE(aMower.dead);
	aMower.Update();
	EXPECT_TRUE(aMower.dead);
	EXPECT_GT(aMower.posX, 50.0f);
	EXPECT_EQ(mSounds->Count(31), 1);
	EXPECT_EQ(CountReanims(ReanimationType::splash), 1);
	EXPECT_EQ(CountParticles(ParticleEffect::PlantingPool), 1);

	// 798 + 3.33 passes 800 in one tick. Row 1 is grass, so this mower ends without a splash and
	// the water sound count below stays at 1.
	VoveMower& aDry = Mower(1, 798.0f);
	aDry.StartMower();
	aDry.chompCounter = 0;
	aDry.Update();
	EXPECT_TRUE(aDry.dead);
	EXPECT_EQ(mSounds->Count(31), 1);
}

TEST_F(VoveMowerTest, APoolCleanerDivesAfterX26AndClimbsOutAt660)
{
	mPlayer->purchases[STORE_ITEM_POOL_CLEANER] = 1;
	Stage(BACKGROUND_POOL, true);
	VoveMower& aCleaner = Mower(2, 20.0f);
	aCleaner.StartMower();
	aCleaner.chompCounter = 0;
	int aTicks = 0;
	// From 20 at 2.5 px a tick the cleaner reaches 27.5 on the third Update. The limit of ten
	// ticks turns a cleaner that does not move into a failure instead of an endless loop.
	while (aCleaner.posX <= 26.0f && aTicks++ < 10)
	{
		EXPECT_EQ(aCleaner.mowerHeight, DEPTH_ON_LAND);
		aCleaner.Update();
	}
	EXPECT_EQ(aCleaner.mowerHeight, DEPTH_DIVING);
	EXPECT_EQ(CountReanims(ReanimationType::splash), 1);
	// It sinks 2 px a tick, 14 ticks down to -28.
	for (float aDepth = -2.0f; aDepth >= -28.0f; aDepth -= 2.0f)
	{
		aCleaner.Update();
		EXPECT_FLOAT_EQ(aCleaner.altitude, aDepth);
	}
	// The change to swimming takes one more tick and sets the altitude back to 0.
	aCleaner.Update();
	EXPECT_EQ(aCleaner.mowerHeight, DEPTH_SWIMMING);
	EXPECT_FLOAT_EQ(aCleaner.altitude, 0.0f);
	// The check for dead ends the loop if the cleaner is lost on the way, so the test fails at the
	// next line rather than hanging.
	while (aCleaner.posX < 660.0f && !aCleaner.dead)
	{
		EXPECT_EQ(aCleaner.mowerHeight, DEPTH_SWIMMING);
		aCleaner.Update();
	}
	EXPECT_EQ(aCleaner.mowerHeight, DEPTH_SURFACING);
	EXPECT_FLOAT_EQ(aCleaner.altitude, -28.0f);
	// The climb starts at -28 and needs 28 / 2 = 14 ticks. Unlike the dive, it changes state in
	// the same tick that reaches 0.
	for (int i = 0; i < 14; i++)
		aCleaner.Update();
	EXPECT_EQ(aCleaner.mowerHeight, DEPTH_ON_LAND);
	EXPECT_FLOAT_EQ(aCleaner.altitude, 0.0f);
	EXPECT_FALSE(aCleaner.dead);
}

TEST_F(VoveMowerTest, ACrushedMowerGoesAfter500TicksAndMayBeReplaced)
{
	const struct
	{
		const char* mName;
		int mBonus;
		bool mAwardDropped;
		bool mFullPool;
		bool mReplaced;
		int mBonusAfter;
	} kCases[] = {
		{ "no replacements", 0, false, false, false, 0 },
		{ "a replacement", 2, false, false, true, 1 },
		{ "after the award", 2, true, false, false, 2 },
		{ "full pool", 2, false, true, false, 2 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = Stage();
		aBoard.bonusVoveMowersRemaining = aCase.mBonus;
		aBoard.levelAwardSpawned = aCase.mAwardDropped;
		VoveMower& aMower = Mower(3, -21.0f);
		// Allocates until the pool returns null, so that no slot is left for a replacement.
		if (aCase.mFullPool)
			while (aBoard.voveMowers.DataArrayAlloc() != nullptr)
			{
			}
		// Counted after the filling, so that only a replacement can raise it.
		const uint32_t aCount = aBoard.voveMowers.size;
		aMower.SquishMower();
		EXPECT_EQ(aMower.mowerState, MOWER_CRUSHED);
		Reanimation* aReanim = Anim(aMower);
		ASSERT_NE(aReanim, nullptr);
		EXPECT_FLOAT_EQ(aReanim->overlayMatrix.m00, 0.85f);
		// The crushed look keeps its width but is flattened to 0.22 of its height and moved down
		// to 65, from the usual 18.
		EXPECT_FLOAT_EQ(aReanim->overlayMatrix.m11, 0.22f);
		EXPECT_FLOAT_EQ(aReanim->overlayMatrix.m02, -11.0f);
		EXPECT_FLOAT_EQ(aReanim->overlayMatrix.m12, 65.0f);
		// Tick 499 must leave the mower alive; the 500th removes it and decides on the
		// replacement.
		for (int i = 0; i < 499; i++)
			aMower.Update();
		EXPECT_FALSE(aMower.dead);
		aMower.Update();
		EXPECT_TRUE(aMower.dead);
		// A bonus mower is spent only when one really arrives; with the award dropped or the pool
		// full, both remain.
		EXPECT_EQ(aBoard.bonusVoveMowersRemaining, aCase.mBonusAfter);
		// The crushed mower is marked dead but still holds its slot here, so a replacement makes
		// the count one higher instead of leaving it equal.
		EXPECT_EQ(aBoard.voveMowers.size, aCount + (aCase.mReplaced ? 1u : 0u));
		if (!aCase.mReplaced)
			continue;
		// The dead mower is still in the same row and may be the one found, so the loop picks the
		// one that is not dead.
		VoveMower* aNew = aBoard.FindVoveMowerInRow(3);
		for (VoveMower& anOther : aBoard.voveMowers)
			if (!anOther.dead)
				aNew = &anOther;
		ASSERT_NE(aNew, nullptr);
		EXPECT_EQ(aNew->row, 3);
		EXPECT_EQ(aNew->mowerState, MOWER_ARRIVING);
		EXPECT_FLOAT_EQ(aNew->posX, -160.0f);
	}
}

TEST_F(VoveMowerTest, TheSoupedUpLookComesAndGoes)
{
	Board& aBoard = Stage();
	// Set before the mower is made, so that initialisation itself has to choose the souped-up
	// look.
	aBoard.superMowerMode = true;
	VoveMower& aMower = Mower(1);
	int aStart = 0;
	int aCount = 0;
	// Looks up where the track begins; comparing that with frameStart tells which track is
	// playing.
	Anim(aMower)->GetFramesForLayer("anim_tricked", aStart, aCount);
	EXPECT_EQ(Anim(aMower)->frameStart, aStart);
	aMower.EnableSuperMower(false);
	Anim(aMower)->GetFramesForLayer("anim_normal", aStart, aCount);
	EXPECT_EQ(Anim(aMower)->frameStart, aStart);
	aMower.EnableSuperMower(true);
	Anim(aMower)->GetFramesForLayer("anim_tricked", aStart, aCount);
	EXPECT_EQ(Anim(aMower)->frameStart, aStart);
}

TEST_F(VoveMowerTest, ShadowAndPictureSitByType)
{
	ScopedImage aShadow(Vorla::IMAGE_PLANTSHADOW, 40, 20);
	ReanimatorCache aCache;
	A().reanimatorCache = &aCache;
	Vorla::MemoryImage aPictures[NUM_CACHED_MOWER_IMAGES];
	for (int i = 0; i < NUM_CACHED_MOWER_IMAGES; i++)
	{
		aPictures[i].Create(10, 10);
		// Gives each mower type a picture of its own, so that drawing the wrong type's picture is
		// noticed below.
		aCache.mowerImages[i] = &aPictures[i];
	}
	const struct
	{
		const char* mName;
		StageBackground mBackground;
		bool mCleaners;
		float mShadowDx;
		float mShadowDy;
		float mPictureDx;
		float mPictureDy;
	} kCases[] = {
		{ "mower", BACKGROUND_DAY, false, -7.0f, 47.0f, 6.0f - 20.0f, 19.0f },
		{ "pool cleaner", BACKGROUND_POOL, true, -24.0f, 39.0f, 6.0f - 20.0f, 19.0f - 33.0f },
		{ "roof cleaner", BACKGROUND_ROOF, false, -16.0f, 11.0f, 6.0f - 20.0f, 19.0f - 40.0f },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mPlayer->purchases[STORE_ITEM_POOL_CLEANER] = aCase.mCleaners ? 1 : 0;
		Stage(aCase.mBackground, true);
		VoveMower& aMower = Mower(2, 100.0f);
		Recorder<Vorla::Image> aScreen(800, 600);
		Vorla::Graphics aGraphics(&aScreen);
		aMower.Draw(&aGraphics);
		std::vector<DrawCall> aShadows;
		std::vector<DrawCall> aPicture;
		// Draw calls are sorted by their source image; calls with other sources are ignored.
		for (const DrawCall& aCall : aScreen.mCalls)
		{
			if (aCall.mSource == aShadow.Get())
				aShadows.push_back(aCall);
			if (aCall.mSource == &aPictures[aMower.mowerType])
				aPicture.push_back(aCall);
		}
		ASSERT_EQ(aShadows.size(), 1u);
		ASSERT_EQ(aPicture.size(), 1u);
		const float aShadowScaleY = aMower.mowerType == VOVE_MOWER_ROOF ? 1.2f : 1.0f;
		// An unscaled shadow reports its top left corner, here 100 - 7 = 93 for the plain mower.
		// The roof cleaner's scaled one is read from its matrix, which places the centre: 100 - 16
		// + 20 = 104.
		if (aShadowScaleY == 1.0f)
		{
			EXPECT_NEAR(aShadows[0].mX, aMower.posX + aCase.mShadowDx, 0.01);
			EXPECT_NEAR(aShadows[0].mY, aMower.posY + aCase.mShadowDy, 0.01);
		}
		else
		{
			// Scaled (1, 1.2) about the centre of the 40 x 20 image.
			EXPECT_NEAR(aShadows[0].mMatrix.m02, aMower.posX + aCase.mShadowDx + 20.0f, 0.01);
			EXPECT_NEAR(aShadows[0].mMatrix.m12, aMower.posY + aCase.mShadowDy + 10.0f, 0.01);
			EXPECT_NEAR(aShadows[0].mMatrix.m11, 1.2f, 0.001);
		}
		EXPECT_NEAR(aPicture[0].mX, aMower.posX + aCase.mPictureDx, 0.01);
		EXPECT_NEAR(aPicture[0].mY, aMower.posY + aCase.mPictureDy, 0.01);
	}
	// The pictures are local to this test, so the cache and then the app must let go of them
	// before they are destroyed.
	for (int i = 0; i < NUM_CACHED_MOWER_IMAGES; i++)
		aCache.mowerImages[i] = nullptr;
	A().reanimatorCache = nullptr;
}

} // namespace
} // namespace TarvonTest
