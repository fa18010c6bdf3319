// The effect system's tick, delete queue and free-all over real holders: which effects a tick
// advances, when a dead effect's id stops resolving, what the queue frees along with a
// reanimation, and what an emptied system hands out next.
#include "tests/effects/EffectSystemTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace TarvonTest
{
namespace
{

// Checks the two steps by which effects leave the system. Killing an effect marks it dead while
// its slot and id stay valid, and ProcessDeleteQueue later frees the slot, after which the id
// finds nothing. Update never frees a killed system, so pointers to it hold until the queue runs.
// The tests look into the holders' pools directly, comparing sizes, high-water marks and ids
// before and after each step.
TEST_F(EffectSystemTest, AKilledSystemResolvesUntilTheDeleteQueue)
{
	TarvParticleSystem* aSystem = StartParticles(kSteadyEffect);
	const uint32_t anId = IdOf(aSystem);
	mSystem.Update();
	aSystem->ParticleSystemDie();
	mSystem.Update();
	EXPECT_EQ(mSystem.particleHolder->particleSystems.DataArrayTryToGet(anId), aSystem);
	mSystem.ProcessDeleteQueue();
	EXPECT_EQ(mSystem.particleHolder->particleSystems.DataArrayTryToGet(anId), nullptr);
	EXPECT_EQ(mSystem.particleHolder->emitters.size, 0u);
	EXPECT_EQ(mSystem.particleHolder->particles.size, 0u);
}

// Each kind's own measure of having been advanced.
TEST_F(EffectSystemTest, AnAttachedEffectIsLeftToItsAttachmentUntilDetached)
{
	// mAttach fills in the attachment id passed to it, and mProgress returns a number that grows
	// when the effect is advanced.
	struct Case
	{
		const char* mName;
		std::function<AttachmentEntry*(AttachmentID&)> mAttach;
		std::function<float()> mProgress;
	};
	// There is one particle system only, so the size of the shared particle pool can measure its
	// progress.
	TarvParticleSystem* aSystem = StartParticles(kSteadyEffect);
	Trail* aTrail = StartTrail();
	Reanimation* aReanim = StartReanim(kLongReanim);
	const Case kCases[] = {
		{ "particles", [&](AttachmentID& theId) { return AttachParticle(theId, aSystem, 0, 0); },
			[&] { return float(mSystem.particleHolder->particles.size); } },
		{ "trail", [&](AttachmentID& theId) { return AttachTrail(theId, aTrail, 0, 0); },
			[&] { return float(aTrail->age); } },
		{ "reanimation", [&](AttachmentID& theId) { return AttachReanim(theId, aReanim, 0, 0); },
			[&] { return aReanim->animTime; } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		AttachmentID anId = 0;
		ASSERT_NE(aCase.mAttach(anId), nullptr);
		// Read for each case after attaching, because the effects of later cases are still free
		// and advance during the earlier ones.
		const float aBefore = aCase.mProgress();
		mSystem.Update();
		EXPECT_EQ(aCase.mProgress(), aBefore);
		AttachmentDetach(anId);
		// Detaching clears the caller's id but leaves the effect alive, so the next tick advances
		// it again.
		EXPECT_EQ(anId, 0u);
		mSystem.Update();
		EXPECT_GT(aCase.mProgress(), aBefore);
	}
}

TEST_F(EffectSystemTest, FreeAllEmptiesEveryPoolAndOldIdsFindNothing)
{
	const uint32_t aFirstId = IdOf(StartParticles(kSteadyEffect));
	for (int i = 0; i < 2; i++)
		StartParticles(kSteadyEffect);
	TarvParticleSystem* aLast = StartParticles(kTwoEmitterEffect);
	Reanimation* aReanim = StartReanim(kLongReanim);
	Trail* aTrail = StartTrail();
	AttachmentID anAttachment = 0;
	// Gives the attachment pool an entry too, so that every pool checked below has something to
	// lose.
	AttachParticle(anAttachment, aLast, 0, 0);
	for (int i = 0; i < 5; i++)
		mSystem.Update();
	const uint32_t aSystemId = IdOf(aLast);
	const uint32_t aReanimId = IdOf(aReanim);
	const uint32_t aTrailId = IdOf(aTrail);
	ASSERT_GT(mSystem.particleHolder->particles.size, 0u);

	mSystem.EffectSystemFreeAll();
	TarvParticleHolder& aParticles = *mSystem.particleHolder;
	// The high-water mark has to return to zero along with the size; otherwise the next effect
	// would not start from slot 0.
	for (auto [aSize, aMark] : { std::pair(aParticles.particleSystems.size, aParticles.particleSystems.maxUsedCount),
			 std::pair(aParticles.emitters.size, aParticles.emitters.maxUsedCount),
			 std::pair(aParticles.particles.size, aParticles.particles.maxUsedCount),
			 std::pair(mSystem.trailHolder->trails.size, mSystem.trailHolder->trails.maxUsedCount),
			 std::pair(mSystem.reanimationHolder->reanimations.size, mSystem.reanimationHolder->reanimations.maxUsedCount),
			 std::pair(mSystem.attachmentHolder->attachments.size, mSystem.attachmentHolder->attachments.maxUsedCount) })
	{
		EXPECT_EQ(aSize, 0u);
		EXPECT_EQ(aMark, 0u);
	}
	// The nodes of the particle lists come from a separate allocator, which must give up its
	// blocks as well.
	EXPECT_EQ(aParticles.particleListAllocator.itemsInUse, 0);
	EXPECT_EQ(aParticles.particleListAllocator.blockList, nullptr);
	EXPECT_EQ(aParticles.particleSystems.DataArrayTryToGet(aSystemId), nullptr);
	EXPECT_EQ(mSystem.reanimationHolder->reanimations.DataArrayTryToGet(aReanimId), nullptr);
	EXPECT_EQ(mSystem.trailHolder->trails.DataArrayTryToGet(aTrailId), nullptr);
	EXPECT_EQ(Resolve(anAttachment), nullptr);

	TarvParticleSystem* aNext = StartParticles(kSteadyEffect);
	// The low 16 bits of an id are the slot index, and the first slot is handed out again.
	EXPECT_EQ(IdOf(aNext) & 0xFFFF, 0u);
	// The new system sits in slot 0, yet the old id must not find it, because the rest of the id
	// differs.
	EXPECT_EQ(aParticles.particleSystems.DataArrayTryToGet(aFirstId), nullptr);
	mSystem.Update();
	EXPECT_GT(aParticles.particles.size, 0u);
}

TEST_F(EffectSystemTest, ASecondDeleteQueueWithNothingDeadChangesNothing)
{
	// Each kind gets a live and a dead member. Of three reanimations one is killed, leaving 2; of
	// two trails one is marked dead, leaving 1; of two attachments one is detached, leaving 1. The
	// detached trail itself lives on.
	StartParticles(kSteadyEffect);
	StartParticles(kTwoEmitterEffect)->ParticleSystemDie();
	StartReanim(kLongReanim);
	StartReanim(kShortReanim)->ReanimationDie();
	StartTrail()->dead = true;
	AttachmentID anAttachment = 0;
	AttachReanim(anAttachment, StartReanim(kLongReanim), 0, 0);
	AttachmentID aDeadAttachment = 0;
	AttachTrail(aDeadAttachment, StartTrail(), 0, 0);
	AttachmentDetach(aDeadAttachment);
	mSystem.Update();
	mSystem.ProcessDeleteQueue();

	// Takes the counters of all six pools and the ids of their used slots. A slot freed twice
	// would change the free list or an id even where the size looked right.
	auto aCounters = [this] {
		std::vector<uint32_t> aValues;
		auto anAdd = [&aValues](auto& thePool) {
			aValues.insert(aValues.end(), { thePool.size, thePool.maxUsedCount, thePool.freeListHead, thePool.nextKey });
			aValues.insert(aValues.end(), thePool.ids, thePool.ids + thePool.maxUsedCount);
		};
		anAdd(mSystem.particleHolder->particleSystems);
		anAdd(mSystem.particleHolder->emitters);
		anAdd(mSystem.particleHolder->particles);
		anAdd(mSystem.trailHolder->trails);
		anAdd(mSystem.reanimationHolder->reanimations);
		anAdd(mSystem.attachmentHolder->attachments);
		return aValues;
	};
	const std::vector<uint32_t> aFirst = aCounters();
	EXPECT_EQ(mSystem.reanimationHolder->reanimations.size, 2u);
	EXPECT_EQ(mSystem.trailHolder->trails.size, 1u);
	EXPECT_EQ(mSystem.attachmentHolder->attachments.size, 1u);
	mSystem.ProcessDeleteQueue();
	EXPECT_EQ(aCounters(), aFirst);
}

// A reanimation that ends by its loop rule is dead without having killed what its tracks carry;
// freeing it kills that attachment, which the attachment pass of the same queue frees.
TEST_F(EffectSystemTest, AReanimationFreedByTheQueueTakesItsTrackAttachmentWithIt)
{
	Reanimation* aReanim = StartReanim(kShortReanim);
	// With this loop type the reanimation becomes dead by itself once it has played through,
	// without a call to ReanimationDie.
	aReanim->loopType = ReanimLoopType::Once;
	TarvParticleSystem* aSystem = StartParticles(kSteadyEffect);
	const uint32_t aSystemId = IdOf(aSystem);
	ASSERT_NE(aReanim->AttachParticleToTrack("body", aSystem, 0, 0), nullptr);
	// The id is copied now because the reanimation, and its track instances with it, is gone after
	// the queue.
	const AttachmentID aTrackAttachment = aReanim->trackInstances[0].attachmentID;
	// The limit of 100 ticks keeps the test from hanging if the reanimation never ends; the ASSERT
	// below then reports it.
	for (int i = 0; i < 100 && !aReanim->dead; i++)
		mSystem.Update();
	ASSERT_TRUE(aReanim->dead);
	ASSERT_NE(Resolve(aTrackAttachment), nullptr);
	EXPECT_FALSE(aSystem->dead);

	mSystem.ProcessDeleteQueue();
	EXPECT_EQ(mSystem.reanimationHolder->reanimations.size, 0u);
	EXPECT_EQ(Resolve(aTrackAttachment), nullptr);
	// The particle system is only marked dead by this queue and its id still resolves. Its slot is
	// freed by the next one, so a chain of attached effects can need more than one queue to
	// disappear.
	ASSERT_EQ(mSystem.particleHolder->particleSystems.DataArrayTryToGet(aSystemId), aSystem);
	EXPECT_TRUE(aSystem->dead);
	mSystem.ProcessDeleteQueue();
	EXPECT_EQ(mSystem.particleHolder->particleSystems.DataArrayTryToGet(aSystemId), nullptr);
}

TEST_F(EffectSystemTest, InitializingAgainGivesFreshHoldersAndKeepsTheSystemGlobal)
{
	AttachmentID anAttachment = 0;
	Reanimation* aReanim = StartReanim(kLongReanim);
	aReanim->AttachParticleToTrack("body", StartParticles(kSteadyEffect), 0, 0);
	AttachReanim(anAttachment, aReanim, 0, 0);
	mSystem.Update();
	// The holders are replaced, so aReanim no longer points at a live effect and only ids may be
	// looked up from here on.
	mSystem.EffectSystemInitialize();
	EXPECT_EQ(gEffectSystem, &mSystem);
	EXPECT_EQ(mSystem.reanimationHolder->reanimations.size, 0u);
	EXPECT_EQ(Resolve(anAttachment), nullptr);
	EXPECT_NE(StartReanim(kLongReanim), nullptr);
}

// Reanimations whose tracks carry particle systems, trails, carried reanimations and nested
// attachments, plus an owner's attachment of them, run for a few ticks.
class EffectSystemTeardownTest : public EffectSystemTest
{
protected:
	void Fill(AttachmentID& theOwner)
	{
		for (int i = 0; i < 4; i++)
		{
			Reanimation* aCarrier = StartReanim(kCarrierReanim);
			Reanimation* aBody = StartReanim(kLongReanim);
			aBody->AttachParticleToTrack("body", StartParticles(kSteadyEffect), 1, 2);
			// A reference, so the trail and the nested attachment join the attachment that the
			// particle system has already opened on this track.
			AttachmentID& aTrack = aBody->trackInstances[0].attachmentID;
			AttachTrail(aTrack, StartTrail(), 0, 0);
			AttachmentID aNested = 0;
			AttachParticle(aNested, StartParticles(kSteadyEffect), 0, 0);
			AttachReanim(aNested, StartReanim(kShortReanim), 0, 0);
			// Hands the local nested id over to the track's attachment, which is what ties its
			// effects to the body from now on.
			CreateEffectAttachment(aTrack, EffectType::Attachment, aNested, 0, 0);
			AttachReanim(theOwner, aCarrier, 0, 0);
			AttachReanim(theOwner, aBody, 0, 0);
		}
		for (int i = 0; i < 5; i++)
		{
			mSystem.Update();
			// Moves the owner through x = 0, 10, 20, 30 and 40, with the delete queue run in
			// between, so attachments are followed while finished effects disappear.
			AttachmentUpdateAndMove(theOwner, 10.0f * i, 0);
			mSystem.ProcessDeleteQueue();
		}
	}
};

TEST_F(EffectSystemTeardownTest, BeforeTheDefinitionsAndAllocatorsGo)
{
	AttachmentID anOwner = 0;
	Fill(anOwner);
	ASSERT_NE(Resolve(anOwner), nullptr);
	// Four track attachments, four nested ones and the owner's own make 9, so more than 8 shows
	// that the nesting was really built.
	ASSERT_GT(mSystem.attachmentHolder->attachments.size, 8u);

	// Initialising a used system replaces its holders.
	mSystem.EffectSystemInitialize();
	EXPECT_EQ(gEffectSystem, &mSystem);
	// A new id is needed, since anOwner belonged to the holders just replaced.
	AttachmentID aSecondOwner = 0;
	Fill(aSecondOwner);

	// The system goes first because its effects still use the definitions and allocators freed
	// after it.
	mSystem.EffectSystemDispose();
	EXPECT_EQ(gEffectSystem, nullptr);
	FreeDefinitions();
	FreeGlobalAllocators();
	// An owner may outlive the system: with no global system left, the call just has to clear the
	// id.
	AttachmentDie(aSecondOwner);
	EXPECT_EQ(aSecondOwner, 0u);
}

TEST(EffectSystemLifeTest, TheGlobalPointsAtTheInitialisedSystemOnly)
{
	{
		EffectSystem aNeverUsed;
		// Construction alone leaves the global unset; only EffectSystemInitialize sets it.
		EXPECT_EQ(gEffectSystem, nullptr);
		EffectSystem aSystem;
		aSystem.EffectSystemInitialize();
		EXPECT_EQ(gEffectSystem, &aSystem);
		// Disposing a system that was never initialised must not clear a global that points at
		// another one.
		aNeverUsed.EffectSystemDispose();
		EXPECT_EQ(gEffectSystem, &aSystem);
		aSystem.EffectSystemDispose();
		EXPECT_EQ(gEffectSystem, nullptr);
		EXPECT_EQ(aSystem.particleHolder, nullptr);
		EXPECT_EQ(aSystem.attachmentHolder, nullptr);
		// After disposal the holders are null, and these three calls must return without touching
		// them.
		aSystem.Update();
		aSystem.ProcessDeleteQueue();
		aSystem.EffectSystemFreeAll();
	}
	// Checked outside the block so that both destructors have run.
	EXPECT_EQ(gEffectSystem, nullptr);
}

} // namespace
} // namespace TarvonTest
