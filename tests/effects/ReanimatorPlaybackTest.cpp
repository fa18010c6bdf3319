// Playback of reanimations over definitions built in memory: the clock and its loop rules, frame
// times, interpolated and blended transforms, the matrix of a transform, layers, timed events,
// shaking on the global generator, and the track queries and setters.
#include "tests/effects/ReanimTestKit.h"

#include "effects/ReanimAtlas.h"
#include "effects/Reanimator.h"
#include "effects/TarvList.h"
#include "framework/MTRand.h"
#include "framework/MemoryImage.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TarvonTest
{
namespace
{

// One track of theFrames frames at 12 fps, started.
class ReanimatorClockTest : public ::testing::Test
{
protected:
	// Loop type and rate are written after ReanimationInitialize because it sets the rate itself:
	// a second initialisation brings it back to 12. With 10 frames at rate 12, one update moves
	// the clock by 0.01 * 12 / 10 = 0.012.
	void Start(int theFrames, ReanimLoopType theLoopType, float theRate = 12.0f)
	{
		mDef.AddTrack("anim_all", theFrames);
		mReanim.ReanimationInitialize(0, 0, mDef.Def());
		mReanim.loopType = theLoopType;
		mReanim.animRate = theRate;
	}

	// Declared before mReanim so that it is destroyed after it; the instance refers to this
	// definition.
	TestReanimDef mDef;
	Reanimation mReanim;
};

// animTime is a share of the range, not a frame number. After 83 updates it stands at 0.996; the
// 84th takes it to 1.008, which wraps to 0.008 by taking 1 off, so the overshoot is carried into
// the next loop.
TEST_F(ReanimatorClockTest, ALoopGainsItsShareEachUpdateAndWrapsCountingTheLoop)
{
	Start(10, ReanimLoopType::Loop);
	for (int i = 1; i <= 83; i++)
	{
		mReanim.Update();
		ASSERT_NEAR(mReanim.animTime, 0.012 * i, 1e-5) << i;
		ReanimatorFrameTime aTime;
		mReanim.GetFrameTime(&aTime);
		// A plain loop spreads 10 frames over 9 gaps: at time 0.6 the position is 5.4, so frame 5.
		// The expected frame is taken from the measured animTime rather than from 0.012 * i, so
		// that accumulated float error cannot put the two sides on different frames.
		ASSERT_EQ(aTime.frameBefore, static_cast<int>(std::floor(9.0f * mReanim.animTime))) << i;
		ASSERT_EQ(mReanim.loopCount, 0) << i;
	}
	mReanim.Update();
	EXPECT_NEAR(mReanim.animTime, 0.008, 1e-5);
	EXPECT_EQ(mReanim.loopCount, 1);
	EXPECT_FALSE(mReanim.dead);
}

// The comparison is exact, so it fixes where rounding happens: the step is multiplied and divided
// in double, and the sum is brought back to float once. Doing it in float could change the last
// bit.
TEST_F(ReanimatorClockTest, TheIncrementIsFormedInDoublePrecision)
{
	Start(10, ReanimLoopType::Loop);
	mReanim.animTime = 0.3f;
	mReanim.Update();
	EXPECT_EQ(mReanim.animTime, static_cast<float>(0.3f + 12.0 * static_cast<double>(0.01f) / 10));
	// lastFrameTime is the time before the update; ShouldTriggerTimedEvent works on the interval
	// from it to animTime.
	EXPECT_EQ(mReanim.lastFrameTime, 0.3f);
}

// These four types share the same ending, a time clamped to exactly 1.0 and one counted loop, and
// differ in whether the instance is then dead.
TEST_F(ReanimatorClockTest, OnceTypesEndDeadAndHoldTypesHoldTheLastFrame)
{
	struct Case
	{
		ReanimLoopType mLoopType;
		bool mDead;
		int mLastFrame;
	};
	const Case kCases[] = {
		{ ReanimLoopType::Once, true, 9 },
		{ ReanimLoopType::OnceFullLastFrame, true, 9 },
		{ ReanimLoopType::OnceAndHold, false, 9 },
		{ ReanimLoopType::OnceFullLastFrameAndHold, false, 9 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(static_cast<int>(aCase.mLoopType));
		TestReanimDef aDef;
		aDef.AddTrack("t", 10);
		Reanimation aReanim;
		aReanim.ReanimationInitialize(0, 0, aDef.Def());
		aReanim.loopType = aCase.mLoopType;
		// At 12 fps and 10 frames, 83 updates reach 0.996, so the end is crossed by the single
		// update that follows.
		for (int i = 0; i < 83; i++)
			aReanim.Update();
		EXPECT_FALSE(aReanim.dead);
		aReanim.Update();
		EXPECT_EQ(aReanim.dead, aCase.mDead);
		EXPECT_EQ(aReanim.animTime, 1.0f);
		EXPECT_EQ(aReanim.loopCount, 1);
		// The crossing update leaves 0.996 here. A further update moves a held instance's
		// lastFrameTime on to 1.0, while animTime and loopCount look the same for both kinds.
		const float aLast = aReanim.lastFrameTime;
		aReanim.Update();
		EXPECT_EQ(aReanim.animTime, 1.0f);
		EXPECT_EQ(aReanim.loopCount, 1);
		// A dead instance is not updated at all; a held one keeps updating at its end.
		EXPECT_EQ(aReanim.lastFrameTime == aLast, aCase.mDead);
		ReanimatorFrameTime aTime;
		// Both ways of counting arrive at frame 9: the plain types at 9 * 1.0, the full last frame
		// types at 10 * 1.0 clamped to the last frame.
		aReanim.GetFrameTime(&aTime);
		EXPECT_EQ(aTime.frameBefore, aCase.mLastFrame);
		EXPECT_EQ(aTime.frameAfter, aCase.mLastFrame);
	}
}

// PlayReanim puts the clock just under 1 when the rate is negative. 83 updates of -0.012 leave
// about 0.004; the 84th gives -0.008, and adding 1 makes it 0.992 with one loop counted.
TEST_F(ReanimatorClockTest, ANegativeRateStartsAtTheEndAndWrapsByAddingOne)
{
	Start(10, ReanimLoopType::Loop);
	mReanim.PlayReanim("anim_all", ReanimLoopType::Loop, 0, -12.0f);
	EXPECT_EQ(mReanim.animTime, 0.99999988f);
	EXPECT_EQ(mReanim.animRate, -12.0f);
	for (int i = 0; i < 83; i++)
		mReanim.Update();
	EXPECT_NEAR(mReanim.animTime, 0.99999988 - 0.012 * 83, 1e-5);
	EXPECT_EQ(mReanim.loopCount, 0);
	mReanim.Update();
	EXPECT_NEAR(mReanim.animTime, 0.99999988 - 0.012 * 84 + 1, 1e-5);
	EXPECT_EQ(mReanim.loopCount, 1);

	// A held one stops at 0.
	mReanim.PlayReanim("anim_all", ReanimLoopType::OnceAndHold, 0, 0.0f);
	// A rate of 0 passed to PlayReanim means "keep the current rate", so the instance still runs
	// backwards.
	EXPECT_EQ(mReanim.animRate, -12.0f);
	// 84 updates are enough to pass 0; the extra ones show that the clock stays clamped there and
	// that the loop is counted once.
	for (int i = 0; i < 90; i++)
		mReanim.Update();
	EXPECT_EQ(mReanim.animTime, 0.0f);
	EXPECT_EQ(mReanim.loopCount, 1);
}

// Without frames an update returns before it touches the clock: lastFrameTime keeps its starting
// value of -1, so no division by a frame count of 0 takes place.
TEST_F(ReanimatorClockTest, NoFramesOrAnUnknownLoopTypeDoNothingAtTheEnd)
{
	TestReanimDef anEmpty;
	Reanimation aReanim;
	aReanim.ReanimationInitialize(0, 0, anEmpty.Def());
	EXPECT_EQ(aReanim.frameCount, 0);
	EXPECT_EQ(aReanim.trackInstances, nullptr);
	aReanim.Update();
	EXPECT_EQ(aReanim.animTime, 0.0f);
	EXPECT_EQ(aReanim.lastFrameTime, -1.0f);

	// A value outside the named loop types matches no end rule, so 0.995 + 0.012 = 1.007 is left
	// as it is, with no wrap, clamp or death.
	Start(10, static_cast<ReanimLoopType>(9));
	mReanim.animTime = 0.995f;
	mReanim.Update();
	EXPECT_GT(mReanim.animTime, 1.0f);
	EXPECT_EQ(mReanim.loopCount, 0);
	EXPECT_FALSE(mReanim.dead);
}

// The position is the start frame plus the time multiplied by count - 1, or by count for the full
// last frame types, which give the last frame a share of its own. frameAfter is held to the last
// frame of the range.
TEST(ReanimatorFrameTimeTest, PositionsWithinTheRange)
{
	struct Case
	{
		const char* mName;
		ReanimLoopType mLoopType;
		int mStart;
		int mCount;
		float mTime;
		int mBefore;
		int mAfter;
		float mFraction;
	};
	// For example, "middle" is 9 * 0.5 = 4.5, between frames 4 and 5; "full last frame share" is
	// 10 * 0.95 = 9.5, where both frames are 9 and the fraction is still 0.5; "layer" is 2 + 4 *
	// 0.5 = 4.
	const Case kCases[] = {
		{ "start", ReanimLoopType::Loop, 0, 10, 0.0f, 0, 1, 0.0f },
		{ "middle", ReanimLoopType::Loop, 0, 10, 0.5f, 4, 5, 0.5f },
		{ "plain end", ReanimLoopType::Loop, 0, 10, 1.0f, 9, 9, 0.0f },
		{ "full last frame end clamps", ReanimLoopType::LoopFullLastFrame, 0, 10, 1.0f, 9, 9, 0.0f },
		{ "full last frame share", ReanimLoopType::OnceFullLastFrame, 0, 10, 0.95f, 9, 9, 0.5f },
		{ "full last frame before", ReanimLoopType::OnceFullLastFrameAndHold, 0, 10, 0.85f, 8, 9, 0.5f },
		{ "layer", ReanimLoopType::Loop, 2, 5, 0.5f, 4, 5, 0.0f },
		{ "layer end", ReanimLoopType::Once, 2, 5, 1.0f, 6, 6, 0.0f },
		{ "single frame", ReanimLoopType::Loop, 3, 1, 0.5f, 3, 3, 0.0f },
	};
	TestReanimDef aDef;
	aDef.AddTrack("t", 10);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Reanimation aReanim;
		aReanim.ReanimationInitialize(0, 0, aDef.Def());
		aReanim.loopType = aCase.mLoopType;
		// Range and time are written straight into the instance after initialisation, which has
		// already set the range to the whole track.
		aReanim.frameStart = aCase.mStart;
		aReanim.frameCount = aCase.mCount;
		aReanim.animTime = aCase.mTime;
		ReanimatorFrameTime aTime;
		aReanim.GetFrameTime(&aTime);
		EXPECT_EQ(aTime.frameBefore, aCase.mBefore);
		EXPECT_EQ(aTime.frameAfter, aCase.mAfter);
		EXPECT_NEAR(aTime.fraction, aCase.mFraction, 1e-5);
	}
}

// Tracks: "body" moving from x 0 to 40 over frames 0..4, "blink" shown on frames 0..1 only.
class ReanimatorTransformTest : public ::testing::Test
{
protected:
	// Five frames make four gaps, so a time t stands at frame 4 * t in the tests below.
	void SetUp() override
	{
		mBody = mDef.AddTrack("body", 5);
		mBlink = mDef.AddTrack("blink", 5);
		for (int i = 0; i < 5; i++)
		{
			mDef.Frame(mBody, i).x = 10.0f * i;
			mDef.Frame(mBody, i).a = 1.0f - 0.25f * i;
		}
		mDef.ShowOnly(mBlink, 0, 1);
		mReanim.ReanimationInitialize(0, 0, mDef.Def());
		mReanim.loopType = ReanimLoopType::Loop;
	}

	// The transform comes back by value with interpolation and any running blend applied, for the
	// instance's present animTime.
	ReanimatorTransform Current(int theTrack)
	{
		ReanimatorTransform aTransform;
		mReanim.GetCurrentTransform(theTrack, &aTransform);
		return aTransform;
	}

	TestReanimDef mDef;
	Reanimation mReanim;
	int mBody = 0;
	int mBlink = 0;
};

TEST_F(ReanimatorTransformTest, ValuesInterpolateBetweenTheTwoFrames)
{
	// A quarter of the way from frame 1 to frame 2: x is 10 + 0.25 * 10, and alpha is 0.75 - 0.25
	// * 0.25.
	mReanim.animTime = 0.3125f; // frame 1.25
	const ReanimatorTransform aTransform = Current(mBody);
	EXPECT_NEAR(aTransform.x, 12.5f, 1e-4);
	EXPECT_NEAR(aTransform.a, 0.6875f, 1e-4);
	EXPECT_EQ(aTransform.f, 0.0f);
}

// The f value is 0 for a shown frame and -1 for a hidden one, and it is not interpolated.
// Truncation decides what happens between a shown and a hidden frame: hide at once, or stay until
// the hidden frame is reached.
TEST_F(ReanimatorTransformTest, AHiddenNextFrameHidesTheTrackOnceTimePassesUnlessTruncationIsOff)
{
	struct Case
	{
		const char* mName;
		float mTime;
		bool mTruncate;
		float mFrame;
	};
	// Time 0.25 is exactly frame 1, the last shown one; 0.26 is frame 1.04, already on the way to
	// hidden frame 2; 0.5 is frame 2 itself, hidden whatever the setting.
	const Case kCases[] = {
		{ "on the last shown frame", 0.25f, true, 0.0f },
		{ "just past it", 0.26f, true, -1.0f },
		{ "just past it, truncation off", 0.26f, false, 0.0f },
		{ "on the hidden frame, truncation off", 0.5f, false, -1.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mReanim.SetTruncateDisappearingFrames("BLINK", aCase.mTruncate);
		mReanim.animTime = aCase.mTime;
		EXPECT_EQ(Current(mBlink).f, aCase.mFrame);
		EXPECT_EQ(Current(mBody).f, 0.0f);
	}
	// A null track name applies the setting to both tracks of the definition.
	mReanim.SetTruncateDisappearingFrames(nullptr, false);
	EXPECT_FALSE(mReanim.trackInstances[mBody].truncateDisappearingFrames);
	EXPECT_FALSE(mReanim.trackInstances[mBlink].truncateDisappearingFrames);
}

TEST(ReanimatorBlendTest, ABlendMovesFromTheOldPoseToTheNewOverItsUpdates)
{
	// anim_a shows frames 0..1, anim_b frames 2..3; "body" stands at x 0 in a and x 100 in b, with
	// skew 170 in a and -170 in b; "hat" is hidden in a and at x 50 in b.
	TestReanimDef aDef;
	const int aLayerA = aDef.AddTrack("anim_a", 4);
	const int aLayerB = aDef.AddTrack("anim_b", 4);
	const int aBody = aDef.AddTrack("body", 4);
	const int aHat = aDef.AddTrack("hat", 4);
	aDef.ShowOnly(aLayerA, 0, 1);
	aDef.ShowOnly(aLayerB, 2, 3);
	aDef.ShowOnly(aHat, 2, 3);
	// The two frames of anim_b hold the same values, so the clock running during the blend does
	// not disturb the expected positions.
	for (int i = 2; i < 4; i++)
	{
		aDef.Frame(aBody, i).x = 100.0f;
		aDef.Frame(aBody, i).kx = -170.0f;
		aDef.Frame(aHat, i).x = 50.0f;
	}
	aDef.Frame(aBody, 0).kx = aDef.Frame(aBody, 1).kx = 170.0f;
	Reanimation aReanim;
	aReanim.ReanimationInitialize(0, 0, aDef.Def());
	aReanim.PlayReanim("anim_a", ReanimLoopType::Loop, 0, 12.0f);
	// The blend length of 10 is counted in updates, and the rate of 0 keeps the 12 set by the call
	// before. The pose to blend from is taken while anim_a is still the playing range, so the
	// order of these two calls matters.
	aReanim.PlayReanim("anim_b", ReanimLoopType::Loop, 10, 0.0f);
	EXPECT_EQ(aReanim.trackInstances[aBody].blendCounter, 10);
	// The hat was hidden in the old pose, so there is nothing to blend from: it gets no counter
	// and stands at its new place from the first update.
	EXPECT_EQ(aReanim.trackInstances[aHat].blendCounter, 0);
	EXPECT_EQ(aReanim.trackInstances[aBody].blendTransform.image, nullptr);
	EXPECT_STREQ(aReanim.trackInstances[aBody].blendTransform.text, "");
	for (int i = 0; i <= 10; i++)
	{
		SCOPED_TRACE(i);
		ReanimatorTransform aBodyNow;
		aReanim.GetCurrentTransform(aBody, &aBodyNow);
		// The old pose weighs blendCounter / 10: x is 0 with 10 updates left, 30 with 7 left and
		// 100 with none. The skews lie 340 degrees apart, so the new one applies at once instead
		// of swinging the long way round.
		EXPECT_NEAR(aBodyNow.x, 10.0f * i, 1e-3);
		EXPECT_EQ(aBodyNow.kx, -170.0f);
		ReanimatorTransform aHatNow;
		aReanim.GetCurrentTransform(aHat, &aHatNow);
		EXPECT_EQ(aHatNow.x, 50.0f);
		aReanim.Update();
	}
	// The loop makes 11 updates against a counter of 10, so this also shows that it stops at 0.
	EXPECT_EQ(aReanim.trackInstances[aBody].blendCounter, 0);
}

// The factor is the weight of the second pose: 0.75 between 0 and 8 gives 6. Skews farther apart
// than 180 degrees are not blended and keep the first pose's value.
TEST(ReanimatorBlendTest, BlendTransformKeepsAnglesMoreThanHalfATurnAway)
{
	struct Case
	{
		const char* mName;
		float mCurrent;
		float mBlend;
		float mExpected;
	};
	// The limit is exclusive: a difference of exactly 180 still blends, 0.75 * 180 = 135, while
	// 170 and -170 differ by 340 and stay at the current value.
	const Case kCases[] = {
		{ "near", 10.0f, 30.0f, 25.0f },
		{ "exactly half a turn", 0.0f, 180.0f, 135.0f },
		{ "more than half a turn", 170.0f, -170.0f, 170.0f },
		{ "more the other way", -170.0f, 170.0f, -170.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		ReanimatorTransform aCurrent = ReanimatorTransformUnset();
		ReanimatorTransform aBlend = ReanimatorTransformUnset();
		aCurrent.x = 0.0f;
		aBlend.x = 8.0f;
		aCurrent.kx = aCurrent.ky = aCase.mCurrent;
		aBlend.kx = aBlend.ky = aCase.mBlend;
		// f marks visibility and is taken from the current pose, since a mixture of two such marks
		// would mean nothing.
		aCurrent.f = 3.0f;
		aBlend.f = 7.0f;
		ReanimatorTransform aResult;
		BlendTransform(&aResult, aCurrent, aBlend, 0.75f);
		EXPECT_EQ(aResult.x, 6.0f);
		EXPECT_EQ(aResult.kx, aCase.mExpected);
		EXPECT_EQ(aResult.ky, aCase.mExpected);
		EXPECT_EQ(aResult.f, 3.0f);
	}
}

// Skews are in degrees. kx turns the first column, scaled by sx, and ky the second, scaled by sy,
// so equal skews make a plain rotation and unequal ones a shear.
TEST(ReanimatorMatrixTest, MatrixFromTransform)
{
	struct Case
	{
		const char* mName;
		float mKx, mKy, mSx, mSy;
		float m00, m01, m10, m11;
	};
	// In "skew 90" the first column is (2 * cos 90, 2 * sin 90) = (0, 2) and the second (-3 * sin
	// 90, 3 * cos 90) = (-3, 0).
	const Case kCases[] = {
		{ "skew 90", 90.0f, 90.0f, 2.0f, 3.0f, 0.0f, -3.0f, 2.0f, 0.0f },
		{ "plain scale", 0.0f, 0.0f, 2.0f, 3.0f, 2.0f, 0.0f, 0.0f, 3.0f },
		{ "x skew only", 90.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		ReanimatorTransform aTransform = ReanimatorTransformUnset();
		aTransform.x = 4.0f;
		aTransform.y = 5.0f;
		aTransform.kx = aCase.mKx;
		aTransform.ky = aCase.mKy;
		aTransform.sx = aCase.mSx;
		aTransform.sy = aCase.mSy;
		Vorla::VorlaMatrix3 aMatrix;
		MatrixFromTransform(aTransform, aMatrix);
		// These terms pass through sine and cosine and need a tolerance, as a cosine of 90 degrees
		// in floating point is rarely exactly 0; the translation and the bottom row are exact.
		EXPECT_NEAR(aMatrix.m00, aCase.m00, 1e-6);
		EXPECT_NEAR(aMatrix.m01, aCase.m01, 1e-6);
		EXPECT_EQ(aMatrix.m02, 4.0f);
		EXPECT_NEAR(aMatrix.m10, aCase.m10, 1e-6);
		EXPECT_NEAR(aMatrix.m11, aCase.m11, 1e-6);
		EXPECT_EQ(aMatrix.m12, 5.0f);
		EXPECT_EQ(aMatrix.m20, 0.0f);
		EXPECT_EQ(aMatrix.m21, 0.0f);
		EXPECT_EQ(aMatrix.m22, 1.0f);
	}
}

// Tracks: "body" (always shown), "anim_idle" shown on frames 3..6, "anim_never" never shown.
class ReanimatorLayerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		mDef.AddTrack("body", 10);
		const int anIdle = mDef.AddTrack("anim_idle", 10);
		const int aNever = mDef.AddTrack("anim_never", 10);
		mDef.ShowOnly(anIdle, 3, 6);
		// Frame 10 lies past the last index, 9, so the track is left without a shown frame.
		mDef.ShowOnly(aNever, 10, 10);
		mReanim.ReanimationInitialize(0, 0, mDef.Def());
	}

	TestReanimDef mDef;
	Reanimation mReanim;
	LogCapture mLogs;
};

// The range runs from the first shown frame to the last, both included: 3 to 6 gives a count of 4.
// A track that is never shown gives one frame at 0, and an unknown name gives the whole ten frames
// and a trace.
TEST_F(ReanimatorLayerTest, ALayerIsTheRangeItsTrackIsShownOver)
{
	struct Case
	{
		const char* mLayer;
		int mStart;
		int mCount;
		bool mTraced;
	};
	const Case kCases[] = {
		{ "anim_idle", 3, 4, false },
		{ "ANIM_Idle", 3, 4, false },
		{ "anim_never", 0, 1, false },
		{ "anim_x", 0, 10, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mLayer);
		mLogs.Clear();
		// -5 can't be a valid answer, so a value left unwritten would show up.
		int aStart = -5;
		int aCount = -5;
		mReanim.GetFramesForLayer(aCase.mLayer, aStart, aCount);
		EXPECT_EQ(aStart, aCase.mStart);
		EXPECT_EQ(aCount, aCase.mCount);
		EXPECT_EQ(mLogs.Contains(std::string("Can't find track '") + aCase.mLayer + "'"), aCase.mTraced);
	}
}

TEST_F(ReanimatorLayerTest, PlayingALayerSetsItsRangeAndRestartsTheClock)
{
	EXPECT_EQ(mReanim.frameCount, 10);
	EXPECT_EQ(mReanim.animRate, 12.0f);
	// Time and loop count are moved off their starting values first, so that the zeros expected
	// below prove a reset.
	mReanim.animTime = 0.5f;
	mReanim.loopCount = 3;
	mReanim.PlayReanim("anim_idle", ReanimLoopType::OnceAndHold, 0, 24.0f);
	EXPECT_EQ(mReanim.frameStart, 3);
	EXPECT_EQ(mReanim.frameCount, 4);
	EXPECT_EQ(mReanim.animTime, 0.0f);
	EXPECT_EQ(mReanim.lastFrameTime, -1.0f);
	EXPECT_EQ(mReanim.loopCount, 0);
	EXPECT_EQ(mReanim.loopType, ReanimLoopType::OnceAndHold);
	EXPECT_EQ(mReanim.animRate, 24.0f);
	EXPECT_TRUE(mReanim.IsAnimPlaying("anim_idle"));
	EXPECT_FALSE(mReanim.IsAnimPlaying("anim_never"));

	// The base pose is the first frame of the layer, stored apart from the range being played.
	mReanim.SetBasePoseFromAnim("anim_idle");
	EXPECT_EQ(mReanim.frameBasePose, 3);
	mReanim.animTime = 0.5f;
	// Unlike PlayReanim, this call changes the range and restarts the clock but leaves loop type
	// and rate as they were.
	mReanim.SetFramesForLayer("anim_never");
	EXPECT_EQ(mReanim.frameStart, 0);
	EXPECT_EQ(mReanim.frameCount, 1);
	EXPECT_EQ(mReanim.animTime, 0.0f);
	EXPECT_EQ(mReanim.loopType, ReanimLoopType::OnceAndHold);
	EXPECT_EQ(mReanim.animRate, 24.0f);
}

// With no tracks there is no frame to fall back on, so the count is 0 here, where a layer that is
// never shown still gets 1.
TEST(ReanimatorLayerNoTracksTest, ADefinitionWithoutTracksGivesAnEmptyRange)
{
	TestReanimDef aDef;
	Reanimation aReanim;
	aReanim.ReanimationInitialize(0, 0, aDef.Def());
	int aStart = -5;
	int aCount = -5;
	aReanim.GetFramesForLayer("anim_idle", aStart, aCount);
	EXPECT_EQ(aStart, 0);
	EXPECT_EQ(aCount, 0);
	aReanim.SetBasePoseFromAnim("anim_idle");
	EXPECT_EQ(aReanim.frameBasePose, 0);
}

// 252 updates of 0.012 add up to 3.024, three full loops, and the interval from lastFrameTime to
// animTime takes in 0.5 once in each of them.
TEST_F(ReanimatorClockTest, ATimedEventFiresOncePerLoop)
{
	Start(10, ReanimLoopType::Loop);
	mReanim.PlayReanim("anim_all", ReanimLoopType::Loop, 0, 12.0f);
	int aFired = 0;
	int aFiredAtStart = 0;
	for (int i = 0; i < 3 * 84; i++)
	{
		mReanim.Update();
		// The query must follow each update, because the next one replaces the interval and an
		// event in it would be missed.
		aFired += mReanim.ShouldTriggerTimedEvent(0.5f) ? 1 : 0;
		if (i == 0)
			aFiredAtStart = mReanim.ShouldTriggerTimedEvent(0.005f) ? 1 : 0;
	}
	EXPECT_EQ(mReanim.loopCount, 3);
	EXPECT_EQ(aFired, 3);
	EXPECT_EQ(aFiredAtStart, 0);
}

// The interval includes the last time and excludes the present one, so an event that falls exactly
// on an update is reported once, by the following update. When the present time is below the last
// one, the interval is read as two pieces, up to the end and from the start.
TEST_F(ReanimatorClockTest, AWrappedTimeReportsEventsOnBothSides)
{
	Start(10, ReanimLoopType::Loop);
	struct Case
	{
		float mLast;
		float mNow;
		float mRate;
		float mEvent;
		bool mFires;
	};
	// From 0.95 to 0.05, both 0.98 and 0.02 lie inside and 0.5 outside. Nothing fires while the
	// last time is 0 or below, which also explains the silent first update of the test before, nor
	// at a rate of 0.
	const Case kCases[] = {
		{ 0.95f, 0.05f, 12.0f, 0.98f, true },
		{ 0.95f, 0.05f, 12.0f, 0.02f, true },
		{ 0.95f, 0.05f, 12.0f, 0.5f, false },
		{ 0.2f, 0.3f, 12.0f, 0.2f, true },
		{ 0.2f, 0.3f, 12.0f, 0.3f, false },
		{ 0.0f, 0.3f, 12.0f, 0.1f, false },
		{ -1.0f, 0.3f, 12.0f, 0.1f, false },
		{ 0.2f, 0.3f, 0.0f, 0.25f, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.mLast << " -> " << aCase.mNow << " at " << aCase.mEvent);
		mReanim.lastFrameTime = aCase.mLast;
		mReanim.animTime = aCase.mNow;
		mReanim.animRate = aCase.mRate;
		EXPECT_EQ(mReanim.ShouldTriggerTimedEvent(aCase.mEvent), aCase.mFires);
	}
}

// The order and number of draws matter because the generator is shared: an extra draw here would
// shift every later random result. A second generator with the same seed replays the expected
// sequence.
TEST(ReanimatorShakeTest, EachShakingTrackTakesTwoDrawsPerUpdateInTrackOrder)
{
	TestReanimDef aDef;
	aDef.AddTrack("a", 3);
	aDef.AddTrack("still", 3);
	aDef.AddTrack("b", 3);
	Reanimation aReanim;
	aReanim.ReanimationInitialize(0, 0, aDef.Def());
	aReanim.loopType = ReanimLoopType::Loop;
	aReanim.SetShakeOverride("a", 3.0f);
	aReanim.SetShakeOverride("b", 5.0f);

	constexpr uint32_t kSeed = 77;
	Vorla::SRand(kSeed);
	Vorla::MTRand aSecond(kSeed);
	for (int anUpdate = 0; anUpdate < 2; anUpdate++)
	{
		SCOPED_TRACE(anUpdate);
		aReanim.Update();
		// The offset is minus the override plus a draw over twice its size, so 3 gives values from
		// -3 up towards 3. x is drawn before y.
		EXPECT_EQ(aReanim.trackInstances[0].shakeX, -3.0f + aSecond.Next(6.0f));
		EXPECT_EQ(aReanim.trackInstances[0].shakeY, -3.0f + aSecond.Next(6.0f));
		EXPECT_EQ(aReanim.trackInstances[2].shakeX, -5.0f + aSecond.Next(10.0f));
		EXPECT_EQ(aReanim.trackInstances[2].shakeY, -5.0f + aSecond.Next(10.0f));
		EXPECT_EQ(aReanim.trackInstances[1].shakeX, 0.0f);
		EXPECT_EQ(aReanim.trackInstances[1].shakeY, 0.0f);
	}
	// Both generators must now be at the same place; a draw taken for "still" would have put them
	// out of step.
	EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aSecond.Next());

	// Switched off, the track comes back to rest and draws nothing.
	aReanim.SetShakeOverride("a", 0.0f);
	aReanim.SetShakeOverride("b", 0.0f);
	Vorla::SRand(kSeed);
	aReanim.Update();
	EXPECT_EQ(aReanim.trackInstances[0].shakeX, 0.0f);
	EXPECT_EQ(aReanim.trackInstances[2].shakeY, 0.0f);
	// The first value after seeding is still unused, so the update drew nothing.
	EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), Vorla::MTRand(kSeed).Next());
	// The generator is global and its state would otherwise carry over into the next test of the
	// process.
	Vorla::SRand(0);
}

// Tracks "Head" (an image on frame 0, another on frame 1, x from 0 to 20), "head_top" and
// "arm"; two frames at 10 fps.
class ReanimatorQueryTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		mHead = mDef.AddTrack("Head", 2);
		mDef.AddTrack("head_top", 2);
		mArm = mDef.AddTrack("arm", 2);
		mDef.Frame(mHead, 0).image = &mImageA;
		mDef.Frame(mHead, 1).image = &mImageB;
		mDef.Frame(mHead, 1).x = 20.0f;
		mDef.ShowOnly(mArm, 0, 0);
		mReanim.ReanimationInitialize(0, 0, mDef.Def());
		// Set after initialisation, which would overwrite it with the definition's rate.
		mReanim.animRate = 10.0f;
	}

	// The images come before the definition and the instance so that they outlive both: frames and
	// overrides hold plain pointers to them.
	Vorla::MemoryImage mImageA;
	Vorla::MemoryImage mImageB;
	Vorla::MemoryImage mOverride;
	TestReanimDef mDef;
	Reanimation mReanim;
	LogCapture mLogs;
	int mHead = 0;
	int mArm = 0;
};

// A lookup needs the whole name, so "hea" finds nothing. FindTrackIndex falls back to track 0 and
// traces the miss, while TrackExists answers quietly and is the one to ask when a track may be
// absent.
TEST_F(ReanimatorQueryTest, TrackNamesFoldAsciiCase)
{
	EXPECT_EQ(mReanim.FindTrackIndex("HEAD"), 0);
	EXPECT_EQ(mReanim.FindTrackIndex("head_TOP"), 1);
	EXPECT_TRUE(mReanim.TrackExists("ARM"));
	EXPECT_FALSE(mReanim.TrackExists("hea"));
	EXPECT_TRUE(mLogs.Entries().empty());
	EXPECT_EQ(mReanim.FindTrackIndex("leg"), 0);
	EXPECT_EQ(mReanim.GetTrackInstanceByName("leg"), &mReanim.trackInstances[0]);
	// One trace from each of the two failed lookups.
	EXPECT_EQ(mLogs.Entries().size(), 2u);
	EXPECT_TRUE(mLogs.Contains("Can't find track 'leg'"));
}

TEST_F(ReanimatorQueryTest, VelocityShowingAndImages)
{
	// The distance between the two frames around the present time, 20, times 0.01 and the rate of
	// 10 gives 2.
	EXPECT_NEAR(mReanim.GetTrackVelocity("head"), 20.0f * 0.01f * 10.0f, 1e-6);
	EXPECT_TRUE(mReanim.IsTrackShowing("head"));
	// Time 0 is frame 0, where the arm is shown; the answer is false because it goes by the next
	// frame, which is hidden.
	EXPECT_FALSE(mReanim.IsTrackShowing("arm"));
	EXPECT_EQ(mReanim.GetCurrentTrackImage("head"), &mImageA);
	mReanim.animTime = 1.0f;
	EXPECT_EQ(mReanim.GetCurrentTrackImage("head"), &mImageB);

	// An override takes precedence over the image of the frame, and setting it to null gives the
	// frame's own image back.
	mReanim.SetImageOverride("head", &mOverride);
	EXPECT_EQ(mReanim.GetImageOverride("HEAD"), &mOverride);
	EXPECT_EQ(mReanim.GetCurrentTrackImage("head"), &mOverride);
	mReanim.SetImageOverride("head", nullptr);
	EXPECT_EQ(mReanim.GetCurrentTrackImage("head"), &mImageB);

	// A frame drawn from the atlas has no image of its own to give.
	mDef.Frame(mHead, 1).atlasIndex = 1;
	EXPECT_EQ(mReanim.GetCurrentTrackImage("head"), nullptr);
	mDef.Frame(mHead, 1).atlasIndex = 0;
	ReanimAtlas anAtlas;
	anAtlas.mImageArray.push_back(ReanimAtlasImage { 1, 1, 4, 4, &mImageB });
	mDef.Def()->reanimAtlas = &anAtlas;
	// With an atlas in place, the image field can hold a small entry number instead of an address.
	// It has to be recognised as such before anything follows it as a pointer.
	mDef.Frame(mHead, 1).image = reinterpret_cast<Vorla::Image*>(uintptr_t(1));
	EXPECT_EQ(mReanim.GetCurrentTrackImage("head"), nullptr);
	mDef.Frame(mHead, 1).image = &mImageB;
	EXPECT_EQ(mReanim.GetCurrentTrackImage("head"), &mImageB);
	// The atlas is a local and the definition outlives it, so the pointer must not stay behind.
	mDef.Def()->reanimAtlas = nullptr;
}

// "HEAD" covers both "Head" and "head_top", as the prefix ignores case. ShowOnlyTrack then
// overwrites the groups assigned before, the 3s and the 5 alike.
TEST_F(ReanimatorQueryTest, RenderGroupsByNamePrefixAndOnlyTrack)
{
	mReanim.AssignRenderGroupToPrefix("HEAD", 3);
	EXPECT_EQ(mReanim.trackInstances[0].renderGroup, 3);
	EXPECT_EQ(mReanim.trackInstances[1].renderGroup, 3);
	EXPECT_EQ(mReanim.trackInstances[2].renderGroup, 0);
	mReanim.AssignRenderGroupToTrack("ARM", 5);
	// An unknown name is passed over without a trace, as the empty log at the end shows; it does
	// not fall back to track 0.
	mReanim.AssignRenderGroupToTrack("leg", 7);
	EXPECT_EQ(mReanim.trackInstances[2].renderGroup, 5);
	mReanim.ShowOnlyTrack("head_top");
	EXPECT_EQ(mReanim.trackInstances[0].renderGroup, RENDER_GROUP_HIDDEN);
	EXPECT_EQ(mReanim.trackInstances[1].renderGroup, RENDER_GROUP_NORMAL);
	EXPECT_EQ(mReanim.trackInstances[2].renderGroup, RENDER_GROUP_HIDDEN);
	EXPECT_TRUE(mLogs.Entries().empty());
}

TEST_F(ReanimatorQueryTest, PositionAndScaleSetOnlyTheirTerms)
{
	// A value in a term that neither setter owns shows that the matrix is not rebuilt.
	mReanim.overlayMatrix.m01 = 0.5f;
	mReanim.SetPosition(30.0f, 40.0f);
	mReanim.OverrideScale(2.0f, 3.0f);
	EXPECT_EQ(mReanim.overlayMatrix.m02, 30.0f);
	EXPECT_EQ(mReanim.overlayMatrix.m12, 40.0f);
	EXPECT_EQ(mReanim.overlayMatrix.m00, 2.0f);
	EXPECT_EQ(mReanim.overlayMatrix.m11, 3.0f);
	EXPECT_EQ(mReanim.overlayMatrix.m01, 0.5f);
	// An instance started from a bare definition has the type None, so the search finds the
	// instance itself.
	EXPECT_EQ(mReanim.FindSubReanim(ReanimationType::None), &mReanim);
	EXPECT_EQ(mReanim.FindSubReanim(ReanimationType::Sun), nullptr);
}

// A dead instance can be started again. The shake override, the position and the rate of 10 set by
// the fixture must not survive into the new run.
TEST_F(ReanimatorQueryTest, InitialisingAgainStartsFreshTrackState)
{
	mReanim.SetShakeOverride("arm", 2.0f);
	mReanim.ReanimationDie();
	EXPECT_TRUE(mReanim.dead);
	mReanim.ReanimationInitialize(5.0f, 6.0f, mDef.Def());
	EXPECT_FALSE(mReanim.dead);
	EXPECT_EQ(mReanim.trackInstances[mArm].shakeOverride, 0.0f);
	EXPECT_EQ(mReanim.overlayMatrix.m02, 5.0f);
	EXPECT_EQ(mReanim.overlayMatrix.m12, 6.0f);
	EXPECT_EQ(mReanim.animRate, 12.0f);
	EXPECT_EQ(mReanim.trackInstances[0].trackColor.mAlpha, 255);
	EXPECT_TRUE(mReanim.trackInstances[0].truncateDisappearingFrames);
	// A new track's blend pose holds this placeholder rather than 0, which would be a real
	// position.
	EXPECT_EQ(mReanim.trackInstances[0].blendTransform.x, -10000.0f);
}

} // namespace
} // namespace TarvonTest
