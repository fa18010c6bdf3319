// The effect system's holders, its per-tick update, its delete queue and its free-all.
// NOTE: effects reach the holders through gEffectSystem while they are destroyed (a reanimation
// kills its tracks' attachments, an attachment kills its effects), so the global pointer is
// cleared before any holder is deleted; those paths then find no such effect.
#include "effects/EffectSystem.h"

#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/Trail.h"

#include <cstdint>

EffectSystem* gEffectSystem = nullptr;

namespace
{

// Updates the live objects not held by an attachment, in slot order. The high-water mark is
// read again after each call, so an effect made during the walk in a higher slot is updated in
// the same tick.
template <typename T> void UpdateFreeStanding(DataArray<T>& thePool)
{
	for (uint32_t i = 0; i < thePool.maxUsedCount; i++)
	{
		if (thePool.ids[i] <= 0xFFFF || thePool.block[i].isAttachment)
			continue;
		thePool.block[i].Update();
	}
}

// Frees the live objects whose dead flag is set, in slot order.
template <typename T> void FreeDead(DataArray<T>& thePool)
{
	for (uint32_t i = 0; i < thePool.maxUsedCount; i++)
	{
		if (thePool.ids[i] > 0xFFFF && thePool.block[i].dead)
			thePool.DataArrayFree(&thePool.block[i]);
	}
}

} // namespace

EffectSystem::~EffectSystem()
{
	EffectSystemDispose();
}

void EffectSystem::EffectSystemInitialize()
{
	if (particleHolder != nullptr || trailHolder != nullptr || reanimationHolder != nullptr ||
		attachmentHolder != nullptr)
		EffectSystemDispose();
	gEffectSystem = this;
	particleHolder = new TarvParticleHolder();
	trailHolder = new TrailHolder();
	reanimationHolder = new ReanimationHolder();
	attachmentHolder = new AttachmentHolder();
	particleHolder->InitializeHolder();
	trailHolder->InitializeHolder();
	reanimationHolder->InitializeHolder();
	attachmentHolder->InitializeHolder();
}

void EffectSystem::EffectSystemDispose()
{
	// NOTE: another system made global meanwhile stays global, but not while these holders go:
	// ids of this system's effects would otherwise be looked up in its pools.
	EffectSystem* aGlobal = gEffectSystem == this ? nullptr : gEffectSystem;
	gEffectSystem = nullptr;
	delete particleHolder;
	particleHolder = nullptr;
	delete trailHolder;
	trailHolder = nullptr;
	delete reanimationHolder;
	reanimationHolder = nullptr;
	delete attachmentHolder;
	attachmentHolder = nullptr;
	gEffectSystem = aGlobal;
}

void EffectSystem::Update()
{
	if (particleHolder != nullptr)
		UpdateFreeStanding(particleHolder->particleSystems);
	if (trailHolder != nullptr)
		UpdateFreeStanding(trailHolder->trails);
	if (reanimationHolder != nullptr)
		UpdateFreeStanding(reanimationHolder->reanimations);
}

void EffectSystem::ProcessDeleteQueue()
{
	if (particleHolder != nullptr)
		FreeDead(particleHolder->particleSystems);
	if (trailHolder != nullptr)
		FreeDead(trailHolder->trails);
	if (reanimationHolder != nullptr)
		FreeDead(reanimationHolder->reanimations);
	if (attachmentHolder != nullptr)
		FreeDead(attachmentHolder->attachments);
}

void EffectSystem::EffectSystemFreeAll()
{
	if (particleHolder != nullptr)
	{
		particleHolder->particleSystems.DataArrayFreeAll();
		particleHolder->emitters.DataArrayFreeAll();
		particleHolder->particles.DataArrayFreeAll();
		particleHolder->particleListAllocator.FreeAll();
	}
	if (trailHolder != nullptr)
		trailHolder->trails.DataArrayFreeAll();
	if (reanimationHolder != nullptr)
		reanimationHolder->reanimations.DataArrayFreeAll();
	if (attachmentHolder != nullptr)
		attachmentHolder->attachments.DataArrayFreeAll();
}
