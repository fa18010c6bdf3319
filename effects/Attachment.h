// Attachments: up to 16 effects (particle systems, trails, reanimations, nested attachments) tied
// to one owner, each at an offset from it. The owner keeps one AttachmentID, moves everything with
// one call per tick and kills or releases it all at once; attached effects are left out of the
// effect system's own update.
#pragma once
#include "effects/DataArray.h"
#include "effects/ReanimationTypeList.h"
#include "framework/Color.h"
#include "framework/VorlaMatrix.h"

#include <cstdint>

namespace Vorla
{
class Graphics;
}

class Reanimation;
class TarvParticleSystem;
class Trail;
// NOTE: the particle library defines it with this underlying type.
enum class ParticleEffect : int32_t;

using AttachmentID = uint32_t;

enum class EffectType : int32_t
{
	Particle = 0,
	Trail = 1,
	Reanim = 2,
	Attachment = 3,
	Other = 4,
};

struct AttachmentEntry
{
	// Id in the pool of its kind.
	uint32_t effectID = 0;
	EffectType effectKind = EffectType::Other;
	// Where the effect sits relative to the owner.
	Vorla::VorlaTransform2D offset;
	bool dontDrawIfParentHidden = false;
	bool dontPropagateColor = false;
};

constexpr int MAX_EFFECTS_PER_ATTACHMENT = 16;

class Attachment
{
public:
	AttachmentEntry effects[MAX_EFFECTS_PER_ATTACHMENT];
	int32_t numEffects = 0;
	bool dead = false;

	Attachment();
	~Attachment();

	void Update();
	void SetPosition(const Vorla::VorlaVector2& thePosition);
	void SetMatrix(const Vorla::VorlaTransform2D& theMatrix);
	void OverrideColor(const Vorla::Color& theColor);
	void PropogateColor(const Vorla::Color& theColor, bool theEnableAdditiveColor, const Vorla::Color& theAdditiveColor,
		bool theEnableOverlayColor, const Vorla::Color& theOverlayColor);
	void OverrideScale(float theScale);
	void CrossFade(const char* theCrossFadeName);
	void Draw(Vorla::Graphics* g, bool theParentHidden);
	void Detach();
	void AttachmentDie();
};

// The effect system's pool of attachments ("attachments", 1024).
class AttachmentHolder
{
public:
	DataArray<Attachment> attachments;

	AttachmentHolder() = default;
	~AttachmentHolder();
	AttachmentHolder(const AttachmentHolder&) = delete;
	AttachmentHolder& operator=(const AttachmentHolder&) = delete;

	void InitializeHolder();
	void DisposeHolder();
	// An empty attachment in a fresh slot, null when the pool is full even after purging.
	Attachment* AllocAttachment();
};

// Each takes the owner's id; an id of 0 does nothing, and the functions that own the id clear it
// when it is stale.
void AttachmentUpdateAndMove(AttachmentID& theAttachmentID, float theX, float theY);
void AttachmentUpdateAndSetMatrix(AttachmentID& theAttachmentID, Vorla::VorlaTransform2D& theMatrix);
void AttachmentOverrideColor(AttachmentID& theAttachmentID, const Vorla::Color& theColor);
void AttachmentOverrideScale(AttachmentID& theAttachmentID, float theScale);
void AttachmentPropogateColor(AttachmentID& theAttachmentID, const Vorla::Color& theColor, bool theEnableAdditiveColor,
	const Vorla::Color& theAdditiveColor, bool theEnableOverlayColor, const Vorla::Color& theOverlayColor);
void AttachmentCrossFade(AttachmentID& theAttachmentID, const char* theCrossFadeName);
void AttachmentDraw(AttachmentID& theAttachmentID, Vorla::Graphics* g, bool theParentHidden);
void AttachmentDie(AttachmentID& theAttachmentID);
void AttachmentDetach(AttachmentID& theAttachmentID);
void AttachmentReanimTypeDie(AttachmentID& theAttachmentID, ReanimationType theReanimType);
void AttachmentDetachCrossFadeParticleType(AttachmentID& theAttachmentID, ParticleEffect theParticleEffect,
	const char* theCrossFadeName);
Reanimation* FindReanimAttachment(AttachmentID& theAttachmentID);
AttachmentEntry* FindFirstAttachment(AttachmentID& theAttachmentID);
AttachmentEntry* AttachReanim(AttachmentID& theAttachmentID, Reanimation* theReanimation, float theOffsetX, float theOffsetY);
AttachmentEntry* AttachParticle(AttachmentID& theAttachmentID, TarvParticleSystem* theParticleSystem, float theOffsetX,
	float theOffsetY);
AttachmentEntry* AttachTrail(AttachmentID& theAttachmentID, Trail* theTrail, float theOffsetX, float theOffsetY);
AttachmentEntry* CreateEffectAttachment(AttachmentID& theAttachmentID, EffectType theEffectType, unsigned theEffectID,
	float theOffsetX, float theOffsetY);
bool IsFullOfAttachments(AttachmentID& theAttachmentID);
