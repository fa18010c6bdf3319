// Reanimations carried on "attacher__" tracks: the frame texts as they are parsed, what a carrier's
// update does with a text that names nothing, an unknown type or a registered one, the walk-speed
// match of a carried walker, and the matrix that places a track's attached effects.
#include "tests/effects/DefinitionTestKit.h"
#include "tests/effects/ReanimTestKit.h"

#include "effects/Reanimator.h"

#include <gtest/gtest.h>

#include <string>

namespace TarvonTest
{
namespace
{

// Runs ParseAttacherTrack on one frame per row. The text has the shape
// attacher__TYPE__TRACK[tag][tag], where the track and the tags may be left out. A number in
// brackets sets the rate, and hold or once sets the loop type; what is left out falls back to an
// empty track name, a rate of 12 and Loop.
TEST(ReanimatorAttacherParseTest, FrameTexts)
{
	struct Case
	{
		const char* mText;
		float mFrame;
		const char* mReanim;
		const char* mTrack;
		float mRate;
		ReanimLoopType mLoopType;
	};
	// Tags must match in case, so [Hold] changes nothing, nor does the unknown [x]. An unclosed
	// bracket still ends the track name but its tag is lost: anim_idle[once gives anim_idle with
	// Loop. A bracket before the second __ empties both names, and so does f -1 even with a
	// well-formed text.
	const Case kCases[] = {
		{ "attacher__Ririra_imp__anim_walk[15][hold]", 0, "Ririra_imp", "anim_walk", 15.0f, ReanimLoopType::OnceAndHold },
		{ "attacher__Ririra_imp__anim_walk[hold]", 0, "Ririra_imp", "anim_walk", 12.0f, ReanimLoopType::OnceAndHold },
		{ "attacher__Sun", 0, "Sun", "", 12.0f, ReanimLoopType::Loop },
		{ "attacher__Sun[once]", 0, "Sun", "", 12.0f, ReanimLoopType::Once },
		{ "attacher__Sun__anim_idle[7.5]", 0, "Sun", "anim_idle", 7.5f, ReanimLoopType::Loop },
		{ "attacher__Sun[Hold][x]", 0, "Sun", "", 12.0f, ReanimLoopType::Loop },
		{ "attacher__Sun__anim_idle[once", 0, "Sun", "anim_idle", 12.0f, ReanimLoopType::Loop },
		{ "attacher__A[x]__b", 0, "", "", 12.0f, ReanimLoopType::Loop },
		{ "attacher", 0, "", "", 12.0f, ReanimLoopType::Loop },
		{ "attacher__Sun__anim_idle[hold]", -1, "", "", 12.0f, ReanimLoopType::Loop },
		{ "attacher__Sun__anim_idle[hold]", 2, "Sun", "anim_idle", 12.0f, ReanimLoopType::OnceAndHold },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.mText << " f " << aCase.mFrame);
		ReanimatorTransform aFrame = ReanimatorTransformUnset();
		aFrame.f = aCase.mFrame;
		aFrame.text = aCase.mText;
		AttacherInfo anInfo;
		// Leftovers of an earlier parse. The rows that expect an empty name or a rate of 12 pass
		// only if the parser resets the struct itself.
		anInfo.reanimName = "stale";
		anInfo.animRate = 3.0f;
		ParseAttacherTrack(aFrame, anInfo);
		EXPECT_EQ(anInfo.reanimName, aCase.mReanim);
		EXPECT_EQ(anInfo.trackName, aCase.mTrack);
		EXPECT_EQ(anInfo.animRate, aCase.mRate);
		EXPECT_EQ(anInfo.loopType, aCase.mLoopType);
	}
}

// A carrier built in memory whose one track is an attacher track, and a pool for what it carries;
// the registered type "Imp" is a walker with a "_ground" track.
class ReanimatorAttacherTest : public DefinitionAppTest
{
protected:
	// The file has to be on disk before the definitions are loaded from the table. Its _ground
	// track moves from x 0 to 10 over three frames, the numbers the walk-speed test relies on. The
	// carrier's track is spelled with a capital A, so attacher tracks must be recognised whatever
	// the case.
	void SetUp() override
	{
		DefinitionAppTest::SetUp();
		WriteRes("reanim/Imp.reanim", "<track><name>anim_walk</name><t><f>0</f></t><t></t><t></t></track>\n"
									  "<track><name>_ground</name><t><x>0</x></t><t><x>5</x></t><t><x>10</x></t></track>\n");
		List("");
		ReanimatorLoadDefinitions(kTable, 1);
		mHolder.InitializeHolder();
		mTrack = mDef.AddTrack("Attacher__hand", 2);
	}

	// Undoes SetUp backwards: reanimations in the pool are made from the loaded definitions, so
	// the pool goes before them.
	void TearDown() override
	{
		mHolder.DisposeHolder();
		ReanimatorFreeDefinitions();
		DefinitionAppTest::TearDown();
	}

	// Gives both frames the same text, so the carrier meets it wherever its clock stands. A test
	// may call this repeatedly, as each call initialises mCarrier again; anything set on a track
	// instance must therefore be set afterwards.
	void StartCarrier(const char* theText)
	{
		mDef.Frame(mTrack, 0).text = theText;
		mDef.Frame(mTrack, 1).text = theText;
		mCarrier.ReanimationInitialize(0, 0, mDef.Def());
		mCarrier.loopType = ReanimLoopType::Loop;
		mCarrier.reanimationHolder = &mHolder;
	}

	static constexpr ReanimationParams kTable[] = { { static_cast<ReanimationType>(0), "reanim/Imp.reanim", 1 } };

	ReanimationHolder mHolder;
	TestReanimDef mDef;
	Reanimation mCarrier;
	int mTrack = 0;
};

// The three texts fail in different ways: no type name at all, a well-formed name that is not
// registered, and a misplaced bracket that parses to an empty name.
TEST_F(ReanimatorAttacherTest, ATextNamingNothingOrAnUnknownTypeKillsTheAttachment)
{
	for (const char* aText : { "attacher__", "attacher__Nope__anim_walk", "attacher__A[x]__b" })
	{
		SCOPED_TRACE(aText);
		StartCarrier(aText);
		// A nonzero id planted by hand plays the part of an earlier attachment. Update must clear
		// it to 0 and create nothing in the pool.
		mCarrier.trackInstances[mTrack].attachmentID = 0x30001;
		mCarrier.Update();
		EXPECT_EQ(mCarrier.trackInstances[mTrack].attachmentID, 0u);
		EXPECT_EQ(mHolder.reanimations.size, 0u);
	}
}

TEST_F(ReanimatorAttacherTest, ACarriedReanimationIsAttachedOrDeadNeverLeftPlayingAlone)
{
	// IMP has to find the type registered from Imp.reanim, so type names are matched without
	// regard to case.
	StartCarrier("attacher__IMP__anim_walk[once]");
	for (int i = 0; i < 3; i++)
		mCarrier.Update();
	// Without this the loop below could pass on an empty pool.
	ASSERT_GE(mHolder.reanimations.size, 1u);
	int aPlaying = 0;
	for (Reanimation& aCarried : mHolder.reanimations)
	{
		EXPECT_EQ(aCarried.reanimationType, static_cast<ReanimationType>(0));
		if (aCarried.dead)
			continue;
		aPlaying++;
		EXPECT_TRUE(aCarried.isAttachment);
		// The link is checked from the carrier's side too: the id on its track must lead back to
		// this very reanimation.
		EXPECT_EQ(FindReanimAttachment(mCarrier.trackInstances[mTrack].attachmentID), &aCarried);
		EXPECT_EQ(aCarried.loopType, ReanimLoopType::Once);
	}
	// Several updates may leave dead entries behind, but two live ones would mean that an update
	// started a second copy without ending the first.
	EXPECT_LE(aPlaying, 1);
}

TEST_F(ReanimatorAttacherTest, AWalkerCarriedLeftKeepsPaceWithItsGround)
{
	// Two arrays with equal letters but different addresses. The last row expects a rate of 0 when
	// they alternate, so a segment is a run of frames sharing one text pointer, not equal
	// characters.
	static const char kSegment[] = "attacher__Imp__anim_walk";
	static const char kOther[] = "attacher__Imp__anim_walk";
	struct Case
	{
		const char* mName;
		float mCarrierRate;
		float mStep;
		bool mOneSegment;
		float mExpectedRate;
	};
	// In the first row the carrier moves 40 pixels in 0.4 s, or 100 a second. The ground gives 10
	// pixels per 3 frames, so the walker needs 100 / 10 * 3 = 30 frames a second.
	const Case kCases[] = {
		// 4 frames of the segment at 10 fps take 0.4 s for 40 pixels; the ground covers 10 in 3 frames.
		{ "left", 10.0f, -10.0f, true, 3.0f * (40.0f / 10.0f) / 0.4f },
		{ "right", 10.0f, 10.0f, true, 0.0f },
		{ "still carrier clock", 0.0f, -10.0f, true, 0.0f },
		{ "segment of one frame", 10.0f, -10.0f, false, 0.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TestReanimDef aDef;
		const int aTrack = aDef.AddTrack("attacher__walker", 5);
		for (int i = 0; i < 5; i++)
		{
			aDef.Frame(aTrack, i).x = aCase.mStep * i;
			aDef.Frame(aTrack, i).text = aCase.mOneSegment || i % 2 == 0 ? kSegment : kOther;
		}
		Reanimation aCarrier;
		aCarrier.ReanimationInitialize(0, 0, aDef.Def());
		aCarrier.animRate = aCase.mCarrierRate;
		aCarrier.animTime = 0.5f;
		Reanimation aWalker;
		aWalker.ReanimationInitializeType(0, 0, static_cast<ReanimationType>(0));
		// A starting rate that no row expects, so a result of 0 shows that the call stopped the
		// walker and did not just leave it alone.
		aWalker.animRate = 12.0f;
		AttacherInfo anInfo;
		aCarrier.AttacherSynchWalkSpeed(aTrack, &aWalker, anInfo);
		EXPECT_NEAR(aWalker.animRate, aCase.mExpectedRate, 1e-4);
	}
}

TEST(ReanimatorAttachmentMatrixTest, AttachedEffectsFollowTheTrackRelativeToItsBasePose)
{
	struct Case
	{
		const char* mName;
		int mBasePose;
		float mOverlayScale;
		float mExpectedX;
	};
	// The clock is at the end, where the track's x is 5, and the base pose's x is subtracted
	// before the overlay scale applies. With frame 0 as base that is 5 - 2 = 3, so x is 10 + 3 =
	// 13, or 10 + 2 * 3 = 16 at scale 2. With frame 1 as base the difference is 0.
	const Case kCases[] = {
		{ "first frame of the range", REANIM_BASE_POSE_FRAME_START, 1.0f, 10.0f + 5.0f - 2.0f },
		{ "no base pose", REANIM_BASE_POSE_NONE, 1.0f, 10.0f + 5.0f },
		{ "the current frame", 1, 1.0f, 10.0f },
		{ "scaled overlay", REANIM_BASE_POSE_FRAME_START, 2.0f, 10.0f + 2.0f * 3.0f },
	};
	TestReanimDef aDef;
	const int aTrack = aDef.AddTrack("hand", 2);
	aDef.Frame(aTrack, 0).x = 2.0f;
	aDef.Frame(aTrack, 1).x = 5.0f;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Reanimation aReanim;
		aReanim.ReanimationInitialize(10.0f, 20.0f, aDef.Def());
		aReanim.OverrideScale(aCase.mOverlayScale, aCase.mOverlayScale);
		aReanim.animTime = 1.0f;
		aReanim.frameBasePose = aCase.mBasePose;
		Vorla::VorlaTransform2D aMatrix;
		aReanim.GetAttachmentOverlayMatrix(aTrack, aMatrix);
		EXPECT_NEAR(aMatrix.m02, aCase.mExpectedX, 1e-4);
		EXPECT_NEAR(aMatrix.m12, 20.0f, 1e-4);
		EXPECT_NEAR(aMatrix.m00, aCase.mOverlayScale, 1e-6);
	}
}

// Attaching writes to the parent, not only to the child: its base pose becomes the frame its range
// starts at, here 3.
TEST(ReanimatorAttachmentMatrixTest, AttachingToAParentFixesItsBasePose)
{
	TestReanimDef aParentDef;
	aParentDef.AddTrack("hand", 6);
	Reanimation aParent;
	aParent.ReanimationInitialize(0, 0, aParentDef.Def());
	aParent.frameStart = 3;
	TestReanimDef aChildDef;
	aChildDef.AddTrack("t", 1);
	Reanimation aChild;
	aChild.ReanimationInitialize(0, 0, aChildDef.Def());
	aChild.AttachToAnotherReanimation(&aParent, "hand");
	EXPECT_EQ(aParent.frameBasePose, 3);

	// A parent without tracks has no "hand" to attach to, so its base pose must not take the
	// frameStart of 2.
	TestReanimDef anEmptyDef;
	Reanimation anEmpty;
	anEmpty.ReanimationInitialize(0, 0, anEmptyDef.Def());
	anEmpty.frameStart = 2;
	aChild.AttachToAnotherReanimation(&anEmpty, "hand");
	EXPECT_EQ(anEmpty.frameBasePose, REANIM_BASE_POSE_FRAME_START);
}

} // namespace
} // namespace TarvonTest
