// Attachments over a real effect system: where entries are placed, what colour and scale reach,
// how they end, release and cross-fade, which owner-id functions clear a stale id, the pool's
// purge, and an update that re-enters the pool through an attacher track.
#include "tests/effects/EffectSystemTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace TarvonTest
{
namespace
{

using AttachmentTest = EffectSystemTest;

// Walks the system's list of emitter ids and resolves each through the holder's pool. A null name
// in the definition counts as "", so a caller can ask for the unnamed emitter. The first match
// wins, and null means that no emitter has the name.
TarvParticleEmitter* EmitterNamed(TarvParticleSystem* theSystem, const char* theName)
{
	for (auto* aNode = theSystem->emitters.head; aNode != nullptr; aNode = aNode->next)
	{
		TarvParticleEmitter* anEmitter = theSystem->holder->emitters.DataArrayTryToGet(aNode->value);
		const char* aName = anEmitter->emitterDef->Name != nullptr ? anEmitter->emitterDef->Name : "";
		if (std::string(aName) == theName)
			return anEmitter;
	}
	return nullptr;
}

TEST_F(AttachmentTest, EntriesFollowTheOwnerAtTheirOffsets)
{
	Vorla::VorlaTransform2D aTurn;
	// Minus 90 degrees takes the offset (10, 5) to (-5, 10), and the translation then gives (95,
	// 210). The asserts settle the direction of the turn first, so the table below can take its
	// expected position from the same matrix.
	aTurn.RotateDeg(-90.0f);
	aTurn.Translate(100.0f, 200.0f);
	const Vorla::VorlaVector2 aTurned = aTurn * Vorla::VorlaVector2(10.0f, 5.0f);
	ASSERT_NEAR(aTurned.x, 100.0f - 5.0f, 1e-4);
	ASSERT_NEAR(aTurned.y, 200.0f + 10.0f, 1e-4);

	struct Case
	{
		const char* mName;
		std::function<void(AttachmentID&)> mMove;
		float mX;
		float mY;
	};
	const Case kCases[] = {
		{ "moved", [](AttachmentID& theId) { AttachmentUpdateAndMove(theId, 100.0f, 200.0f); }, 110.0f, 205.0f },
		{ "turned 90 degrees", [&aTurn](AttachmentID& theId) { AttachmentUpdateAndSetMatrix(theId, aTurn); },
			aTurned.x, aTurned.y },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TarvParticleSystem* aSystem = StartParticles(kSteadyEffect);
		Reanimation* aReanim = StartReanim(kLongReanim);
		Trail* aTrail = StartTrail();
		AttachmentID anId = 0;
		AttachmentID aNestedId = 0;
		AttachParticle(anId, aSystem, 10.0f, 5.0f);
		AttachReanim(anId, aReanim, 10.0f, 5.0f);
		AttachTrail(anId, aTrail, 10.0f, 5.0f);
		Reanimation* aNestedReanim = StartReanim(kLongReanim);
		AttachReanim(aNestedId, aNestedReanim, 0.0f, 0.0f);
		// A nested attachment is an entry whose effect id is another attachment's id. Its own
		// reanimation sits at offset 0, so it must land exactly where the directly attached one
		// does, which lets one loop check both.
		CreateEffectAttachment(anId, EffectType::Attachment, aNestedId, 10.0f, 5.0f);
		aCase.mMove(anId);
		ASSERT_NE(anId, 0u);

		TarvParticleEmitter* anEmitter = mSystem.particleHolder->emitters.DataArrayTryToGet(aSystem->emitters.head->value);
		EXPECT_NEAR(anEmitter->center.x, aCase.mX, 1e-3);
		EXPECT_NEAR(anEmitter->center.y, aCase.mY, 1e-3);
		for (Reanimation* aMoved : { aReanim, aNestedReanim })
		{
			EXPECT_NEAR(aMoved->overlayMatrix.m02, aCase.mX, 1e-3);
			EXPECT_NEAR(aMoved->overlayMatrix.m12, aCase.mY, 1e-3);
		}
		// A trail that already has points is judged by its newest one. Before the first point is
		// added, only its translation shows where it was moved.
		const float aTrailX = aTrail->numPoints > 0 ? aTrail->points[aTrail->numPoints - 1].x : aTrail->translation.x;
		const float aTrailY = aTrail->numPoints > 0 ? aTrail->points[aTrail->numPoints - 1].y : aTrail->translation.y;
		EXPECT_NEAR(aTrailX, aCase.mX, 1e-3);
		EXPECT_NEAR(aTrailY, aCase.mY, 1e-3);
		AttachmentDie(anId);
	}
}

TEST_F(AttachmentTest, TheMatrixTurnsAReanimationWithTheOwner)
{
	Reanimation* aReanim = StartReanim(kLongReanim);
	AttachmentID anId = 0;
	// The turn takes the offset (10, 0) to (0, 10), which must appear in m02 and m12. The
	// reanimation itself must turn too: m00 becomes cos 90 = 0 and m10 has size 1, with its sign
	// left open by fabs.
	AttachReanim(anId, aReanim, 10.0f, 0.0f);
	Vorla::VorlaTransform2D aTurn;
	aTurn.RotateDeg(-90.0f);
	AttachmentUpdateAndSetMatrix(anId, aTurn);
	EXPECT_NEAR(aReanim->overlayMatrix.m00, 0.0f, 1e-6);
	EXPECT_NEAR(std::fabs(aReanim->overlayMatrix.m10), 1.0f, 1e-6);
	EXPECT_NEAR(aReanim->overlayMatrix.m02, 0.0f, 1e-4);
	EXPECT_NEAR(aReanim->overlayMatrix.m12, 10.0f, 1e-4);
}

TEST_F(AttachmentTest, ColourAndScaleReachTheirEntries)
{
	const Vorla::Color aRed(255, 0, 0, 255);
	const Vorla::Color aBlue(0, 0, 255, 128);
	TarvParticleSystem* aSystem = StartParticles(kTwoEmitterEffect);
	Reanimation* aReanim = StartReanim(kLongReanim);
	Reanimation* aKept = StartReanim(kLongReanim);
	AttachmentID anId = 0;
	AttachParticle(anId, aSystem, 0, 0);
	AttachReanim(anId, aReanim, 0, 0);
	// The flag is set on the returned entry, so it concerns this one reanimation. It holds back
	// AttachmentPropogateColor but not AttachmentOverrideColor, which is why aKept turns red below
	// and then stays red when the others turn blue.
	AttachReanim(anId, aKept, 0, 0)->dontPropagateColor = true;
	TarvParticleEmitter* aGlow = EmitterNamed(aSystem, "glow");
	TarvParticleEmitter* anUnnamed = EmitterNamed(aSystem, "");
	ASSERT_NE(aGlow, nullptr);
	ASSERT_NE(anUnnamed, nullptr);

	AttachmentOverrideColor(anId, aRed);
	EXPECT_EQ(anUnnamed->colorOverride, aRed);
	// The plain override passes over the glow emitter, which keeps its white, while the
	// propagation further down does reach it. The two calls therefore cannot stand in for each
	// other.
	EXPECT_EQ(aGlow->colorOverride, Vorla::Color::White);
	EXPECT_EQ(aReanim->colorOverride, aRed);
	EXPECT_EQ(aKept->colorOverride, aRed);

	// After the base colour come two pairs of a switch and a colour: first the additive draw, here
	// red, then the overlay draw, here blue. On emitters the test looks only at the additive
	// switch; on the reanimation it checks both switches and both colours.
	AttachmentPropogateColor(anId, aBlue, true, aRed, true, aBlue);
	EXPECT_EQ(anUnnamed->colorOverride, aBlue);
	EXPECT_EQ(aGlow->colorOverride, aBlue);
	EXPECT_TRUE(aGlow->extraAdditiveDraw);
	EXPECT_TRUE(anUnnamed->extraAdditiveDraw);
	EXPECT_EQ(aReanim->colorOverride, aBlue);
	EXPECT_TRUE(aReanim->enableExtraAdditiveDraw);
	EXPECT_EQ(aReanim->extraAdditiveColor, aRed);
	EXPECT_TRUE(aReanim->enableExtraOverlayDraw);
	EXPECT_EQ(aReanim->extraOverlayColor, aBlue);
	EXPECT_EQ(aKept->colorOverride, aRed);
	EXPECT_FALSE(aKept->enableExtraAdditiveDraw);

	AttachmentOverrideScale(anId, 2.0f);
	EXPECT_EQ(aGlow->scaleOverride, 2.0f);
	EXPECT_EQ(anUnnamed->scaleOverride, 2.0f);
	// The reanimation's matrix had no scale of its own, so the override shows directly as 2 on the
	// diagonal.
	EXPECT_NEAR(aReanim->overlayMatrix.m00, 2.0f, 1e-6);
	EXPECT_NEAR(aReanim->overlayMatrix.m11, 2.0f, 1e-6);
}

TEST_F(AttachmentTest, AnAttachmentWhoseLastReanimationEndsGoesWithTheQueue)
{
	Reanimation* aReanim = StartReanim(kShortReanim);
	aReanim->loopType = ReanimLoopType::Once;
	AttachmentID anId = 0;
	AttachReanim(anId, aReanim, 0, 0);
	const AttachmentID anOld = anId;
	// The count of 100 only keeps a reanimation that never ends from hanging the test. The loop
	// stops on the very tick that kills it, and the next checks depend on that.
	for (int i = 0; i < 100 && !aReanim->dead; i++)
		AttachmentUpdateAndMove(anId, 0, 0);
	ASSERT_TRUE(aReanim->dead);
	// Ending takes several steps. The tick that ends the reanimation leaves the attachment alive;
	// the next update drops the dead entry and marks the attachment dead, yet the owner's id
	// stays. The delete queue then frees the slot, and only the update after that finds nothing
	// and sets the id to 0.
	EXPECT_FALSE(Resolve(anId)->dead);
	AttachmentUpdateAndMove(anId, 0, 0);
	EXPECT_EQ(anId, anOld);
	EXPECT_TRUE(Resolve(anId)->dead);
	EXPECT_EQ(Resolve(anId)->numEffects, 0);
	mSystem.ProcessDeleteQueue();
	EXPECT_EQ(Resolve(anOld), nullptr);
	AttachmentUpdateAndMove(anId, 0, 0);
	EXPECT_EQ(anId, 0u);
}

TEST_F(AttachmentTest, DetachedParticlesStayWhereTheyWereAndPlayOn)
{
	TarvParticleSystem* aSystem = StartParticles(kSteadyEffect);
	AttachmentID anId = 0;
	AttachParticle(anId, aSystem, 0, 0);
	AttachmentUpdateAndMove(anId, 50.0f, 60.0f);
	// AttachmentDetach sets the owner's id to 0, so a copy is needed to look at the attachment
	// afterwards: dead at once, gone once the queue has run.
	const AttachmentID anOld = anId;
	AttachmentDetach(anId);
	EXPECT_EQ(anId, 0u);
	EXPECT_TRUE(Resolve(anOld)->dead);
	EXPECT_FALSE(aSystem->isAttachment);
	// A growing particle count shows that the detached system is still spawning under the effect
	// system's own update.
	const uint32_t aParticles = mSystem.particleHolder->particles.size;
	mSystem.Update();
	mSystem.ProcessDeleteQueue();
	EXPECT_GT(mSystem.particleHolder->particles.size, aParticles);
	TarvParticleEmitter* anEmitter = mSystem.particleHolder->emitters.DataArrayTryToGet(aSystem->emitters.head->value);
	// Exact equality is meant here: after the detach nothing may move the emitter, not even by a
	// rounding step.
	EXPECT_EQ(anEmitter->center.x, 50.0f);
	EXPECT_EQ(anEmitter->center.y, 60.0f);
	EXPECT_EQ(Resolve(anOld), nullptr);
}

TEST_F(AttachmentTest, AttachingToADeadAttachmentStartsANewOne)
{
	AttachmentID anId = 0;
	AttachReanim(anId, StartReanim(kLongReanim), 0, 0);
	Attachment* anOld = Resolve(anId);
	const AttachmentID anOldId = anId;
	AttachmentDetach(anId);
	// Puts back the id that the detach cleared. The delete queue has not run, so the id still
	// resolves, but to an attachment marked dead. Attaching must start a new one and not revive
	// the old, which would be freed with the next queue along with the new entry.
	anId = anOldId;
	ASSERT_TRUE(anOld->dead);
	AttachmentEntry* anEntry = AttachParticle(anId, StartParticles(kSteadyEffect), 3.0f, 4.0f);
	ASSERT_NE(anEntry, nullptr);
	EXPECT_NE(anId, anOldId);
	EXPECT_EQ(Resolve(anId)->numEffects, 1);
	EXPECT_EQ(anEntry->offset.m02, 3.0f);
	EXPECT_EQ(anEntry->offset.m12, 4.0f);
	EXPECT_FALSE(anEntry->dontDrawIfParentHidden);
	// The dead attachment keeps its slot until the queue runs, so its old id must still lead to
	// the same object and the new attachment must have taken another slot.
	EXPECT_EQ(Resolve(anOldId), anOld);
}

TEST_F(AttachmentTest, SixteenEntriesAtMost)
{
	AttachmentID anId = 0;
	for (int i = 0; i < 16; i++)
	{
		// On the first pass the id is still 0, so this also covers an owner that has no attachment
		// yet.
		EXPECT_FALSE(IsFullOfAttachments(anId));
		ASSERT_NE(AttachReanim(anId, StartReanim(kLongReanim), 0, 0), nullptr);
	}
	EXPECT_TRUE(IsFullOfAttachments(anId));
	Reanimation* aSeventeenth = StartReanim(kLongReanim);
	const AttachmentID aFullId = anId;
	// A refused attach must leave no trace: the owner's id stays, the count stays at 16, and the
	// reanimation is not marked as attached, so it goes on as a free-standing effect.
	EXPECT_EQ(AttachReanim(anId, aSeventeenth, 0, 0), nullptr);
	EXPECT_EQ(anId, aFullId);
	EXPECT_FALSE(aSeventeenth->isAttachment);
	EXPECT_EQ(Resolve(anId)->numEffects, 16);
	EXPECT_EQ(AttachParticle(anId, nullptr, 0, 0), nullptr);
	AttachmentID aNone = 0;
	// A null effect must be turned down before an attachment is allocated for it. Otherwise the
	// pool would hold a second, empty attachment, which the size check below would show.
	EXPECT_EQ(AttachParticle(aNone, nullptr, 0, 0), nullptr);
	EXPECT_EQ(aNone, 0u);
	EXPECT_EQ(mSystem.attachmentHolder->attachments.size, 1u);
}

TEST_F(AttachmentTest, DieKillsNestedAttachmentsAndTheirEffects)
{
	AttachmentID anOuter = 0;
	AttachmentID anInner = 0;
	AttachmentID anEmpty = 0;
	TarvParticleSystem* aSystem = StartParticles(kSteadyEffect);
	Trail* aTrail = StartTrail();
	Reanimation* anInnerReanim = StartReanim(kLongReanim);
	AttachParticle(anOuter, aSystem, 0, 0);
	AttachTrail(anOuter, aTrail, 0, 0);
	AttachReanim(anInner, anInnerReanim, 0, 0);
	AttachReanim(anEmpty, StartReanim(kLongReanim), 0, 0);
	// Makes a live attachment without entries: Detach empties it and marks it dead, and the next
	// line takes the mark back. Killing the outer one must reach this case too. The reanimation
	// let go here is never killed, which is why one is left in the pool at the end.
	Resolve(anEmpty)->Detach();
	Resolve(anEmpty)->dead = false;
	CreateEffectAttachment(anOuter, EffectType::Attachment, anInner, 0, 0);
	CreateEffectAttachment(anOuter, EffectType::Attachment, anEmpty, 0, 0);
	// The pointers are taken while the ids are sure to resolve. They stay good after
	// AttachmentDie, which marks the attachments dead but leaves their slots to the delete queue.
	Attachment* anInnerAttachment = Resolve(anInner);
	Attachment* anEmptyAttachment = Resolve(anEmpty);

	const AttachmentID anOuterId = anOuter;
	AttachmentDie(anOuter);
	EXPECT_EQ(anOuter, 0u);
	EXPECT_TRUE(Resolve(anOuterId)->dead);
	EXPECT_EQ(Resolve(anOuterId)->numEffects, 0);
	EXPECT_TRUE(aSystem->dead);
	EXPECT_TRUE(aTrail->dead);
	EXPECT_TRUE(anInnerReanim->dead);
	EXPECT_TRUE(anInnerAttachment->dead);
	EXPECT_EQ(anInnerAttachment->numEffects, 0);
	EXPECT_TRUE(anEmptyAttachment->dead);
	mSystem.ProcessDeleteQueue();
	EXPECT_EQ(mSystem.attachmentHolder->attachments.size, 0u);
	EXPECT_EQ(mSystem.reanimationHolder->reanimations.size, 1u);
}

// Which functions clear an id that finds nothing: the four that own it; the others keep it.
TEST_F(AttachmentTest, ZeroAndStaleIds)
{
	struct Case
	{
		const char* mName;
		std::function<void(AttachmentID&)> mCall;
		// True where the call must set the caller's id to 0 when nothing is found, false where it
		// must leave the id as it was.
		bool mClears;
	};
	Vorla::VorlaTransform2D aMatrix;
	const Case kCases[] = {
		{ "AttachmentUpdateAndMove", [](AttachmentID& i) { AttachmentUpdateAndMove(i, 1, 2); }, true },
		{ "AttachmentUpdateAndSetMatrix", [&aMatrix](AttachmentID& i) { AttachmentUpdateAndSetMatrix(i, aMatrix); }, true },
		{ "AttachmentDie", [](AttachmentID& i) { AttachmentDie(i); }, true },
		{ "AttachmentDetach", [](AttachmentID& i) { AttachmentDetach(i); }, true },
		{ "AttachmentOverrideColor", [](AttachmentID& i) { AttachmentOverrideColor(i, Vorla::Color::Black); }, false },
		{ "AttachmentOverrideScale", [](AttachmentID& i) { AttachmentOverrideScale(i, 2); }, false },
		{ "AttachmentPropogateColor",
			[](AttachmentID& i) {
				AttachmentPropogateColor(i, Vorla::Color::Black, true, Vorla::Color::Black, true, Vorla::Color::Black);
			},
			false },
		{ "AttachmentCrossFade", [](AttachmentID& i) { AttachmentCrossFade(i, "FadeOut"); }, false },
		{ "AttachmentDraw", [](AttachmentID& i) { AttachmentDraw(i, nullptr, false); }, false },
		{ "AttachmentReanimTypeDie", [](AttachmentID& i) { AttachmentReanimTypeDie(i, kLongReanim); }, false },
		{ "AttachmentDetachCrossFadeParticleType",
			[](AttachmentID& i) { AttachmentDetachCrossFadeParticleType(i, kSteadyEffect, nullptr); }, false },
		{ "FindReanimAttachment", [](AttachmentID& i) { EXPECT_EQ(FindReanimAttachment(i), nullptr); }, false },
		{ "FindFirstAttachment", [](AttachmentID& i) { EXPECT_EQ(FindFirstAttachment(i), nullptr); }, false },
		{ "IsFullOfAttachments", [](AttachmentID& i) { EXPECT_FALSE(IsFullOfAttachments(i)); }, false },
	};
	AttachmentID aStale = 0;
	AttachReanim(aStale, StartReanim(kLongReanim), 0, 0);
	// Emptying the pools makes the id stale: it has a proper key and slot number, but its
	// attachment is gone.
	mSystem.EffectSystemFreeAll();
	ASSERT_EQ(Resolve(aStale), nullptr);
	// The low 16 bits are the slot number, here 0xFFFF, far beyond the pool's 1024 slots. The
	// lookup must refuse it before it reads the slot.
	const AttachmentID anOutOfRange = 0x3E90FFFFu;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		for (const AttachmentID anId : { AttachmentID(0), aStale, anOutOfRange })
		{
			// Each call gets a fresh copy, because a clearing call overwrites it and the next case
			// needs the original value.
			AttachmentID aHeld = anId;
			aCase.mCall(aHeld);
			EXPECT_EQ(aHeld, aCase.mClears ? 0u : anId);
		}
	}
	// None of the calls may create anything for an id that finds nothing.
	EXPECT_EQ(mSystem.attachmentHolder->attachments.size, 0u);
	EXPECT_EQ(mSystem.reanimationHolder->reanimations.size, 0u);
}

TEST_F(AttachmentTest, WithoutAnEffectSystemNothingIsFound)
{
	AttachmentID anId = 0;
	Reanimation* aReanim = StartReanim(kLongReanim);
	AttachReanim(anId, aReanim, 0, 0);
	EffectSystem* aSystem = gEffectSystem;
	// From here until the pointer is put back, the checks are EXPECT and not ASSERT. A failed
	// ASSERT would return at once and leave the global pointer null for whatever runs next.
	gEffectSystem = nullptr;
	AttachmentID aHeld = anId;
	EXPECT_EQ(FindReanimAttachment(aHeld), nullptr);
	EXPECT_EQ(AttachReanim(aHeld, StartReanim(kLongReanim), 0, 0), nullptr);
	EXPECT_EQ(aHeld, anId);
	// The update cannot find the attachment and so clears the id, although the attachment still
	// exists in the pool. The test therefore works on a copy, and anId finds the reanimation again
	// once the pointer is back.
	AttachmentUpdateAndMove(aHeld, 0, 0);
	EXPECT_EQ(aHeld, 0u);
	gEffectSystem = aSystem;
	EXPECT_FALSE(aReanim->dead);
	EXPECT_EQ(FindReanimAttachment(anId), aReanim);
}

TEST_F(AttachmentTest, ReanimTypeDieLeavesTheEntriesToTheNextUpdate)
{
	AttachmentID anId = 0;
	Reanimation* aLong = StartReanim(kLongReanim);
	Reanimation* aShort = StartReanim(kShortReanim);
	// The short reanimation goes in first, so FindReanimAttachment gives it while its entry
	// exists, even after it has died. Only the next update removes the entry, and then the long
	// one is found in first place.
	AttachReanim(anId, aShort, 0, 0);
	AttachReanim(anId, aLong, 0, 0);
	EXPECT_EQ(FindReanimAttachment(anId), aShort);
	AttachmentReanimTypeDie(anId, kShortReanim);
	EXPECT_TRUE(aShort->dead);
	EXPECT_FALSE(aLong->dead);
	EXPECT_EQ(Resolve(anId)->numEffects, 2);
	EXPECT_EQ(FindReanimAttachment(anId), aShort);
	AttachmentUpdateAndMove(anId, 0, 0);
	EXPECT_EQ(Resolve(anId)->numEffects, 1);
	EXPECT_EQ(FindReanimAttachment(anId), aLong);
	EXPECT_EQ(FindFirstAttachment(anId)->effectID, IdOf(aLong));
}

TEST_F(AttachmentTest, DetachCrossFadeParticleType)
{
	struct Case
	{
		const char* mName;
		const char* mEmitterName;
		bool mLivesOn;
	};
	const Case kCases[] = {
		{ "cross-fades", "FadeOut", true },
		{ "no name", nullptr, false },
		{ "missing emitter", "Nowhere", false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		AttachmentID anId = 0;
		TarvParticleSystem* aSystem = StartParticles(kTwoEmitterEffect);
		AttachParticle(anId, aSystem, 0, 0);
		const AttachmentID anOld = anId;
		// The system and the attachment are both advanced once, so the effect is already running
		// when it is cross-faded.
		mSystem.Update();
		AttachmentUpdateAndMove(anId, 0, 0);
		AttachmentDetachCrossFadeParticleType(anId, kTwoEmitterEffect, aCase.mEmitterName);
		EXPECT_EQ(anId, 0u);
		EXPECT_TRUE(Resolve(anOld)->dead);
		EXPECT_EQ(Resolve(anOld)->numEffects, 0);
		// Either outcome is fine for the flag except one: a living system still marked as
		// attached, with no attachment left to drive it.
		EXPECT_FALSE(aSystem->isAttachment && !aSystem->dead);
		EXPECT_EQ(aSystem->dead, !aCase.mLivesOn);
		mSystem.Update();
		// A further update must not change the outcome. The cross-faded system is still alive, now
		// under the effect system, and the killed ones stay dead.
		EXPECT_EQ(aSystem->dead, !aCase.mLivesOn);
		mSystem.EffectSystemFreeAll();
	}
}

TEST_F(AttachmentTest, DetachCrossFadeParticleTypeTouchesOnlyThatEffect)
{
	AttachmentID anId = 0;
	TarvParticleSystem* aSteady = StartParticles(kSteadyEffect);
	TarvParticleSystem* aTwo = StartParticles(kTwoEmitterEffect);
	Reanimation* aReanim = StartReanim(kLongReanim);
	AttachParticle(anId, aTwo, 0, 0);
	AttachParticle(anId, aSteady, 0, 0);
	AttachReanim(anId, aReanim, 0, 0);
	const AttachmentID anOld = anId;
	// With no emitter name the matching system is killed. It held the first entry, so the two that
	// remain must close up in their order, steady at index 0 and the reanimation at index 1. As
	// entries are left, the attachment lives on and the owner keeps its id.
	AttachmentDetachCrossFadeParticleType(anId, kTwoEmitterEffect, nullptr);
	EXPECT_EQ(anId, anOld);
	EXPECT_TRUE(aTwo->dead);
	EXPECT_FALSE(aSteady->dead);
	ASSERT_EQ(Resolve(anId)->numEffects, 2);
	EXPECT_EQ(Resolve(anId)->effects[0].effectID, IdOf(aSteady));
	EXPECT_EQ(Resolve(anId)->effects[1].effectID, IdOf(aReanim));
	EXPECT_FALSE(Resolve(anId)->dead);

	AttachmentID aStale = anId;
	mSystem.EffectSystemFreeAll();
	// This function leaves an id that finds nothing as it is, unlike AttachmentDetach, so the
	// stale value must come back unchanged.
	AttachmentDetachCrossFadeParticleType(aStale, kSteadyEffect, "FadeOut");
	EXPECT_EQ(aStale, anOld);
}

TEST_F(AttachmentTest, UpdateDropsOtherEntriesThePurgeKeepsThem)
{
	AttachmentID anId = 0;
	CreateEffectAttachment(anId, EffectType::Other, 0, 0, 0);
	CreateEffectAttachment(anId, static_cast<EffectType>(7), 0, 0, 0);
	// Allocating into a pool with plenty of room must not purge, so both entries are still there.
	// This empty attachment also counts towards the 1023 below: 1 + 1 + 1021.
	mSystem.attachmentHolder->AllocAttachment();
	EXPECT_EQ(Resolve(anId)->numEffects, 2);

	// The purge runs only on a nearly full pool.
	for (int i = 0; i < 1021; i++)
		ASSERT_NE(mSystem.attachmentHolder->AllocAttachment(), nullptr);
	ASSERT_EQ(mSystem.attachmentHolder->attachments.size, 1023u);
	// At 1023 the allocation purges first. The 1022 attachments without entries are freed, while
	// the one with two entries of types the purge does not judge is kept. With the new one that
	// leaves 2.
	Attachment* aPurged = mSystem.attachmentHolder->AllocAttachment();
	ASSERT_NE(aPurged, nullptr);
	ASSERT_NE(Resolve(anId), nullptr);
	EXPECT_EQ(Resolve(anId)->numEffects, 2);
	EXPECT_FALSE(Resolve(anId)->dead);
	EXPECT_EQ(mSystem.attachmentHolder->attachments.size, 2u);

	// The ordinary update is stricter than the purge: it drops both entries, and an attachment
	// left with none is marked dead.
	AttachmentUpdateAndMove(anId, 0, 0);
	EXPECT_EQ(Resolve(anId)->numEffects, 0);
	EXPECT_TRUE(Resolve(anId)->dead);
}

// 1023 live attachments: the next one first frees those whose effects ended; a full pool whose
// effects all live has no room and attaches nothing.
TEST_F(AttachmentTest, ANearlyFullPoolIsPurgedFirst)
{
	TarvParticleSystem* aSystem = StartParticles(kSteadyEffect);
	Reanimation* anEnded = StartReanim(kShortReanim);
	Trail* aTrail = StartTrail();
	AttachmentID aDone = 0;
	AttachmentID aNestedDone = 0;
	AttachmentID aLive = 0;
	AttachReanim(aDone, anEnded, 0, 0);
	AttachTrail(aNestedDone, aTrail, 0, 0);
	// The nested attachment's only effect ends before the purge, the particle system does not. So
	// this attachment must survive the purge with the particle entry alone.
	CreateEffectAttachment(aLive, EffectType::Particle, IdOf(aSystem), 0, 0);
	CreateEffectAttachment(aLive, EffectType::Attachment, aNestedDone, 0, 0);
	// Three attachments exist already, so counting from 3 adds 1020 and makes 1023. Their entries
	// are of the type the purge keeps, so the fillers hold their slots.
	for (int i = 3; i < 1023; i++)
	{
		AttachmentID aFiller = 0;
		ASSERT_NE(CreateEffectAttachment(aFiller, EffectType::Other, 0, 0, 0), nullptr);
	}
	anEnded->ReanimationDie();
	aTrail->dead = true;
	ASSERT_EQ(mSystem.attachmentHolder->attachments.size, 1023u);

	AttachmentID aNew = 0;
	ASSERT_NE(AttachReanim(aNew, StartReanim(kLongReanim), 0, 0), nullptr);
	EXPECT_EQ(Resolve(aDone), nullptr);
	EXPECT_EQ(Resolve(aNestedDone), nullptr);
	ASSERT_NE(Resolve(aLive), nullptr);
	EXPECT_EQ(Resolve(aLive)->numEffects, 1);
	// 1023 less the two whose effects had ended, plus the new one, is 1022.
	EXPECT_EQ(mSystem.attachmentHolder->attachments.size, 1022u);

	// Adding at 1023 starts another purge, but now every attachment has a live or kept entry, so
	// nothing is freed and the pool really fills to 1024.
	while (mSystem.attachmentHolder->attachments.size < 1024)
	{
		AttachmentID aFiller = 0;
		ASSERT_NE(CreateEffectAttachment(aFiller, EffectType::Other, 0, 0, 0), nullptr);
	}
	TarvParticleSystem* aRefused = StartParticles(kSteadyEffect);
	AttachmentID aNone = 0;
	EXPECT_EQ(AttachParticle(aNone, aRefused, 0, 0), nullptr);
	EXPECT_EQ(aNone, 0u);
	// The refusal must come before the system is marked as attached. A marked system without an
	// attachment would have nobody to move it.
	EXPECT_FALSE(aRefused->isAttachment);
	EXPECT_EQ(mSystem.attachmentHolder->attachments.size, 1024u);
}

// The owner's attachment holds a carrier whose attacher track attaches on the tick the carrier
// ends. On a nearly full pool that attach purges the owner's attachment, now without a live
// entry, and the pool hands its slot to the carrier's track attachment.
TEST_F(AttachmentTest, AnUpdateThatReentersThePoolLeavesOtherOwnersAlone)
{
	Reanimation* aCarrier = StartReanim(kCarrierReanim);
	aCarrier->loopType = ReanimLoopType::Once;
	TarvParticleSystem* anEnded = StartParticles(kSteadyEffect);
	AttachmentID anOwner = 0;
	AttachParticle(anOwner, anEnded, 0, 0);
	AttachReanim(anOwner, aCarrier, 0, 0);
	// The owner's attachment and 1022 fillers make 1023, so the next allocation purges. That
	// allocation comes from inside the update below, not from the test.
	for (int i = 1; i < 1023; i++)
	{
		AttachmentID aFiller = 0;
		ASSERT_NE(CreateEffectAttachment(aFiller, EffectType::Other, 0, 0, 0), nullptr);
	}
	// The slot number is noted now because the update is expected to clear the owner's id.
	const uint32_t anOwnerSlot = anOwner & 0xFFFF;
	// So close to the end that the next tick finishes the carrier. Together with the particle
	// system killed on the next line, that leaves the owner's attachment without a live effect
	// just when the pool looks for room.
	aCarrier->animTime = 0.99f;
	anEnded->ParticleSystemDie();

	AttachmentUpdateAndMove(anOwner, 500.0f, 400.0f);
	ASSERT_TRUE(aCarrier->dead);
	const AttachmentID aTrackId = aCarrier->trackInstances[0].attachmentID;
	ASSERT_NE(Resolve(aTrackId), nullptr);
	// Confirms that the slot really changed hands. Without this the remaining checks would pass
	// even if the purge had never touched the owner's attachment.
	EXPECT_EQ(aTrackId & 0xFFFF, anOwnerSlot);
	// The slot now answers to another key, so the owner's id finds nothing and is cleared. The new
	// attachment in it belongs to the carrier's track.
	EXPECT_EQ(anOwner, 0u);
	Reanimation* aCarried = FindReanimAttachment(aCarrier->trackInstances[0].attachmentID);
	ASSERT_NE(aCarried, nullptr);
	EXPECT_EQ(aCarried->reanimationType, kShortReanim);
	// The owner moved to (500, 400). A position under 100 shows that the rest of the update was
	// not applied to the attachment that took over the slot.
	EXPECT_LT(aCarried->overlayMatrix.m02, 100.0f);
	EXPECT_LT(aCarried->overlayMatrix.m12, 100.0f);
	EXPECT_EQ(Resolve(aTrackId)->numEffects, 1);
	EXPECT_FALSE(Resolve(aTrackId)->dead);
}

// A track name the parent lacks is traced and the child rides the parent's first track, never
// a track past the parent's own.
TEST_F(AttachmentTest, AReanimationAttachedToAMissingTrackRidesTheFirstTrack)
{
	Reanimation* aParent = StartReanim(kTenTrackReanim);
	Reanimation* aNamed = StartReanim(kShortReanim);
	Reanimation* aLost = StartReanim(kShortReanim);
	// The named child must end up on track 3 and the lost one on track 0. The loop below also
	// checks that every other track keeps a zero id.
	aNamed->AttachToAnotherReanimation(aParent, "PART3");
	aLost->AttachToAnotherReanimation(aParent, "part10");
	EXPECT_TRUE(aNamed->isAttachment);
	EXPECT_TRUE(aLost->isAttachment);
	for (int i = 0; i < aParent->TrackCount(); i++)
		EXPECT_EQ(aParent->trackInstances[i].attachmentID != 0, i == 0 || i == 3) << "track " << i;
}

} // namespace
} // namespace TarvonTest
