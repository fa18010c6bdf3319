// Trails: the points they keep, their life, the normals at their points and the strip they draw
// into an image that records its calls, with a definition made in memory.
#include "effects/Trail.h"

#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TarvonTest
{
namespace
{

// Takes trails from a holder through their life: a test adjusts one shared definition, gets a
// trail with New, adds points, then reads the trail's fields or the triangles that Draw recorded.
// SetUp leaves a neutral definition, so a test sets only what it is about. It does so before New,
// because a trail already takes its duration when it starts.
class TrailTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		mHolder.InitializeHolder();
		mDef.MaxPoints = 20;
		mDef.MinPointDistance = 1;
		Track(mDef.TrailDuration, "100");
		// With these factors at 1 a strip reaches 1 to each side of its points and keeps the full
		// alpha of its colour.
		for (FloatParameterTrack* aTrack : { &mDef.WidthOverLength, &mDef.WidthOverTime, &mDef.AlphaOverLength,
				 &mDef.AlphaOverTime })
			FloatTrackSetDefault(*aTrack, 1);
		mDef.Image = &mImage;
		Vorla::gMTRand.SRand(77);
	}

	void TearDown() override
	{
		mHolder.DisposeHolder();
		DefinitionFreeMap(&gTrailDefMap, &mDef);
	}

	static void Track(FloatParameterTrack& theTrack, const char* theText)
	{
		// ASSERT leaves only this function, so after a failed parse the calling test is marked
		// failed but runs on.
		ASSERT_TRUE(DefinitionParseFloatTrack(theText, &theTrack));
	}

	Trail* New()
	{
		Trail* aTrail = mHolder.AllocTrailFromDef(0, &mDef);
		// ASSERT needs a function returning void, so a null is reported here and still returned.
		EXPECT_NE(aTrail, nullptr);
		return aTrail;
	}

	std::vector<DrawCall> Draw(Trail* theTrail)
	{
		RecordingImage aDest(800, 600);
		Vorla::Graphics g(&aDest);
		theTrail->Draw(&g);
		return aDest.mCalls;
	}

	TrailHolder mHolder;
	TrailDefinition mDef {};
	SourceImage mImage { 32, 8 };
};

TEST_F(TrailTest, ATrailKeepsItsNewestPointsUpToItsLimitOfTwoToTwenty)
{
	struct Case
	{
		int mMaxPoints;
		int mAdded;
		int mKept;
	};
	for (const Case& aCase : { Case { 5, 7, 5 }, Case { 50, 25, 20 }, Case { 1, 3, 2 }, Case { 0, 3, 2 } })
	{
		SCOPED_TRACE(aCase.mMaxPoints);
		mDef.MaxPoints = aCase.mMaxPoints;
		Trail* aTrail = New();
		for (int i = 1; i <= aCase.mAdded; i++)
			aTrail->AddPoint(float(i * 10), 0);
		ASSERT_EQ(aTrail->numPoints, aCase.mKept);
		// Index 0 is the oldest point kept: with 7 added and 5 kept, x runs from 30 to 70.
		for (int i = 0; i < aCase.mKept; i++)
			EXPECT_EQ(aTrail->points[i].x, float((aCase.mAdded - aCase.mKept + 1 + i) * 10));
	}
}

TEST_F(TrailTest, APointExactlyTheMinimumDistanceAwayIsAddedACloserOneIsNot)
{
	mDef.MinPointDistance = 5;
	Trail* aTrail = New();
	aTrail->AddPoint(0, 0);
	aTrail->AddPoint(3, 4);
	EXPECT_EQ(aTrail->numPoints, 2);
	// This lies 2.9 from (3, 4) but about 7.1 from (0, 0), so the distance must be taken from the
	// newest point.
	aTrail->AddPoint(5.9f, 4);
	EXPECT_EQ(aTrail->numPoints, 2);
	EXPECT_EQ(aTrail->points[1].x, 3);
}

TEST_F(TrailTest, ATrailEndsWithItsLifeUnlessItLoops)
{
	struct Case
	{
		uint32_t mFlags;
		bool mDead;
		int mAge;
	};
	Track(mDef.TrailDuration, "3");
	// The third update reaches the duration of 3: with flags 0 the trail dies at age 3, with flag
	// 1 its age returns to 0.
	for (const Case& aCase : { Case { 0, true, 3 }, Case { 1, false, 0 } })
	{
		SCOPED_TRACE(aCase.mFlags);
		mDef.TrailFlags = aCase.mFlags;
		Trail* aTrail = New();
		aTrail->Update();
		aTrail->Update();
		EXPECT_FALSE(aTrail->dead);
		aTrail->Update();
		EXPECT_EQ(aTrail->dead, aCase.mDead);
		EXPECT_EQ(aTrail->age, aCase.mAge);
	}
}

TEST_F(TrailTest, AStartTakesFiveDrawsAndAZeroDurationStillEnds)
{
	Track(mDef.TrailDuration, "[0 0.5]");
	// The copied generator replays what New draws: four values land in trackInterp, a fifth is
	// passed over, and equal next values show that New took exactly five.
	Vorla::MTRand aReference = Vorla::gMTRand;
	Trail* aTrail = New();
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(aTrail->trackInterp[i], aReference.Next(1.0f));
	aReference.Next(1.0f);
	EXPECT_EQ(Vorla::gMTRand.Next(), aReference.Next());
	EXPECT_EQ(aTrail->duration, 1);
	EXPECT_EQ(aTrail->holder, &mHolder);
	EXPECT_EQ(aTrail->colorOverride, Vorla::Color::White);
	EXPECT_EQ(aTrail->numPoints, 0);
	aTrail->Update();
	EXPECT_TRUE(aTrail->dead);
}

TEST_F(TrailTest, AFullPoolGivesNoTrail)
{
	for (int i = 0; i < TrailHolder::kPoolSize; i++)
		ASSERT_NE(mHolder.AllocTrailFromDef(0, &mDef), nullptr);
	EXPECT_EQ(mHolder.AllocTrailFromDef(0, &mDef), nullptr);
}

TEST_F(TrailTest, NormalsFailOnStraightRunsAndCoincidentPoints)
{
	// Distance 0 lets the second point at (5, 5) be added below.
	mDef.MinPointDistance = 0;
	Trail* aTrail = New();
	aTrail->AddPoint(0, 0);
	aTrail->AddPoint(10, 0);
	aTrail->AddPoint(20, 0);
	// The 7s show that a failed call leaves the vector as it was.
	Vorla::VorlaVector2 aNormal(7, 7);
	EXPECT_FALSE(aTrail->GetNormalAtPoint(1, aNormal));
	EXPECT_EQ(aNormal.x, 7);
	// An end point has one segment, whose direction (1, 0) gives the normal (0, 1).
	ASSERT_TRUE(aTrail->GetNormalAtPoint(0, aNormal));
	EXPECT_FLOAT_EQ(aNormal.x, 0);
	EXPECT_FLOAT_EQ(aNormal.y, 1);

	Trail* aStill = New();
	aStill->AddPoint(5, 5);
	aStill->AddPoint(5, 5);
	aNormal = Vorla::VorlaVector2(7, 7);
	EXPECT_FALSE(aStill->GetNormalAtPoint(0, aNormal));
	EXPECT_FALSE(aStill->GetNormalAtPoint(1, aNormal));
	EXPECT_EQ(aNormal.y, 7);
}

TEST_F(TrailTest, AStraightStripKeepsTheFirstNormalThroughout)
{
	Trail* aTrail = New();
	aTrail->AddPoint(0, 0);
	aTrail->AddPoint(10, 0);
	aTrail->AddPoint(20, 0);
	const std::vector<DrawCall> aCalls = Draw(aTrail);
	ASSERT_EQ(aCalls.size(), 1u);
	ASSERT_EQ(aCalls[0].mCount, 4);
	// The middle point has no normal of its own, yet its corners must lie 1 from the line like
	// those of the ends.
	for (const Vorla::TriVertex& v : aCalls[0].mCorners)
		EXPECT_FLOAT_EQ(std::fabs(v.y), 1) << v.x;
}

TEST_F(TrailTest, ABentStripHasItsVerticesCoordinatesAndColours)
{
	Track(mDef.WidthOverLength, "2");
	Track(mDef.AlphaOverLength, "0.5,0 1,100");
	Trail* aTrail = New();
	aTrail->colorOverride = Vorla::Color(255, 128, 64, 200);
	aTrail->translation = Vorla::VorlaVector2(1, 2);
	aTrail->AddPoint(0, 0);
	aTrail->AddPoint(10, 0);
	aTrail->AddPoint(10, 10);
	const std::vector<DrawCall> aCalls = Draw(aTrail);
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mSource, &mImage);
	ASSERT_EQ(aCalls[0].mCount, 4);

	// Normals: (0, 1) at the first point, the bisector (-r, r) at the bend, (-1, 0) at the last;
	// half-width 2; alpha 200 times 1, 0.75 and 0.5 from the oldest point to the newest.
	const float r = 2 * std::sqrt(0.5f);
	// Six corners per segment, older point first; v is 1 on the side the normal points to and 0 on
	// the other. The first corner is (0, 0) plus 2 times (0, 1) plus the translation (1, 2), so
	// (1, 4). Alphas 200, 150 and 100 are C8, 96 and 64.
	const Vorla::TriVertex kExpected[12] = {
		{ 1, 4, 1, 1, 0xC8FF8040 },
		{ 1, 0, 1, 0, 0xC8FF8040 },
		{ 11 - r, 2 + r, 0.5f, 1, 0x96FF8040 },
		{ 11 - r, 2 + r, 0.5f, 1, 0x96FF8040 },
		{ 1, 0, 1, 0, 0xC8FF8040 },
		{ 11 + r, 2 - r, 0.5f, 0, 0x96FF8040 },
		{ 11 - r, 2 + r, 0.5f, 1, 0x96FF8040 },
		{ 11 + r, 2 - r, 0.5f, 0, 0x96FF8040 },
		{ 9, 12, 0, 1, 0x64FF8040 },
		{ 9, 12, 0, 1, 0x64FF8040 },
		{ 11 + r, 2 - r, 0.5f, 0, 0x96FF8040 },
		{ 13, 12, 0, 0, 0x64FF8040 },
	};
	for (int i = 0; i < 12; i++)
	{
		SCOPED_TRACE(i);
		const Vorla::TriVertex& v = aCalls[0].mCorners[i];
		EXPECT_NEAR(v.x, kExpected[i].x, 1e-5);
		EXPECT_NEAR(v.y, kExpected[i].y, 1e-5);
		EXPECT_EQ(v.u, kExpected[i].u);
		EXPECT_EQ(v.v, kExpected[i].v);
		EXPECT_EQ(v.color, kExpected[i].color);
	}
}

TEST_F(TrailTest, ALifeOfOneTickDrawsAtTimeZero)
{
	Track(mDef.TrailDuration, "1");
	// Alpha falls from 1 at the start of life to 0 at its end, so opaque white means the draw used
	// time 0.
	Track(mDef.AlphaOverTime, "1,0 0,100");
	Trail* aTrail = New();
	aTrail->AddPoint(0, 0);
	aTrail->AddPoint(10, 0);
	const std::vector<DrawCall> aCalls = Draw(aTrail);
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mCorners[0].color, 0xFFFFFFFFu);
}

TEST_F(TrailTest, OnePointOrADeadTrailDrawsNothing)
{
	Trail* aTrail = New();
	aTrail->AddPoint(0, 0);
	EXPECT_TRUE(Draw(aTrail).empty());
	aTrail->AddPoint(10, 0);
	// The second point makes the trail drawable, so the empty result below comes from the dead
	// flag alone.
	EXPECT_EQ(Draw(aTrail).size(), 1u);
	aTrail->dead = true;
	EXPECT_TRUE(Draw(aTrail).empty());
}

} // namespace
} // namespace TarvonTest
