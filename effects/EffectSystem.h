// The effect system: the one owner of every playing particle system, trail, reanimation and
// attachment. It advances the free-standing effects once per game tick, frees the effects that
// died once per application update, and throws everything away between levels and screens.
// Game objects keep only effect ids and look them up through gEffectSystem.
#pragma once

class TarvParticleHolder;
class TrailHolder;
class ReanimationHolder;
class AttachmentHolder;

class EffectSystem
{
public:
	// Owning; null until EffectSystemInitialize.
	TarvParticleHolder* particleHolder = nullptr;
	TrailHolder* trailHolder = nullptr;
	ReanimationHolder* reanimationHolder = nullptr;
	AttachmentHolder* attachmentHolder = nullptr;

	EffectSystem() = default;
	~EffectSystem();
	EffectSystem(const EffectSystem&) = delete;
	EffectSystem& operator=(const EffectSystem&) = delete;

	// Makes this the global system and gives it four fresh holders (old ones are deleted first).
	void EffectSystemInitialize();
	// Deletes the holders; the global pointer is null while they go and afterwards.
	void EffectSystemDispose();
	// One game tick of every particle system, trail and reanimation not held by an attachment.
	void Update();
	// Frees every dead effect of the four pools.
	void ProcessDeleteQueue();
	// Frees every effect at once and empties the particle lists' node allocator; keys go on.
	void EffectSystemFreeAll();
};

extern EffectSystem* gEffectSystem;
