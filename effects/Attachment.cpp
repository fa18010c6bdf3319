// Attachments of effects to owners.
// NOTE: least form. Nothing is ever attached: attaching returns null, lookups find nothing, and
// the per-id functions only clear the ids they own. The pool, the entries and their updates are
// still to be built here.
#include "effects/Attachment.h"

Attachment::Attachment() = default;

Attachment::~Attachment() = default;

void Attachment::Update()
{
	dead = numEffects == 0;
}

void Attachment::SetPosition(const Vorla::VorlaVector2&) {}

void Attachment::SetMatrix(const Vorla::VorlaTransform2D&) {}

void Attachment::OverrideColor(const Vorla::Color&) {}

void Attachment::PropogateColor(const Vorla::Color&, bool, const Vorla::Color&, bool, const Vorla::Color&) {}

void Attachment::OverrideScale(float) {}

void Attachment::CrossFade(const char*) {}

void Attachment::Draw(Vorla::Graphics*, bool) {}

void Attachment::Detach()
{
	numEffects = 0;
	dead = true;
}

void Attachment::AttachmentDie()
{
	numEffects = 0;
	dead = true;
}

AttachmentHolder::~AttachmentHolder()
{
	DisposeHolder();
}

void AttachmentHolder::InitializeHolder()
{
	attachments.DataArrayInitialize(1024, "attachments");
}

void AttachmentHolder::DisposeHolder()
{
	attachments.DataArrayDispose();
}

Attachment* AttachmentHolder::AllocAttachment()
{
	return attachments.DataArrayAlloc();
}

void AttachmentUpdateAndMove(AttachmentID& theAttachmentID, float, float)
{
	theAttachmentID = 0;
}

void AttachmentUpdateAndSetMatrix(AttachmentID& theAttachmentID, Vorla::VorlaTransform2D&)
{
	theAttachmentID = 0;
}

void AttachmentOverrideColor(AttachmentID&, const Vorla::Color&) {}

void AttachmentOverrideScale(AttachmentID&, float) {}

void AttachmentPropogateColor(AttachmentID&, const Vorla::Color&, bool, const Vorla::Color&, bool, const Vorla::Color&) {}

void AttachmentCrossFade(AttachmentID&, const char*) {}

void AttachmentDraw(AttachmentID&, Vorla::Graphics*, bool) {}

void AttachmentDie(AttachmentID& theAttachmentID)
{
	theAttachmentID = 0;
}

void AttachmentDetach(AttachmentID& theAttachmentID)
{
	theAttachmentID = 0;
}

void AttachmentReanimTypeDie(AttachmentID&, ReanimationType) {}

void AttachmentDetachCrossFadeParticleType(AttachmentID&, ParticleEffect, const char*) {}

Reanimation* FindReanimAttachment(AttachmentID&)
{
	return nullptr;
}

AttachmentEntry* FindFirstAttachment(AttachmentID&)
{
	return nullptr;
}

AttachmentEntry* AttachReanim(AttachmentID&, Reanimation*, float, float)
{
	return nullptr;
}

AttachmentEntry* AttachParticle(AttachmentID&, TarvParticleSystem*, float, float)
{
	return nullptr;
}

AttachmentEntry* AttachTrail(AttachmentID&, Trail*, float, float)
{
	return nullptr;
}

AttachmentEntry* CreateEffectAttachment(AttachmentID&, EffectType, unsigned, float, float)
{
	return nullptr;
}

bool IsFullOfAttachments(AttachmentID&)
{
	return false;
}
