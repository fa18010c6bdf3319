// Attachments: the entries of one owner's effects, their per-tick update and placement, colour,
// scale, drawing, release and killing; the attachment pool with its purge; the functions owners
// call with their attachment id.
//
// NOTE: updating an entry can re-enter the pool: a reanimation's attacher track may attach and
// so purge, which removes entries and frees attachments, and the freed slot is the first one the
// pool hands out again. Every walk below that calls into such updates therefore runs over a copy
// of the entries taken at its start, looks each id up when it gets to it, and touches the
// attachment itself afterwards only when its slot still holds it. Placing the effects (position
// and matrix) changes no attachment, so those two walks, made for every owner on every tick, run
// over the entries in place.
#include "effects/Attachment.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/Trail.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace
{

// The id of a live object inside the pool, 0 for anything else.
template <typename T> uint32_t PoolIdOf(DataArray<T>& thePool, const T* theItem)
{
	if (theItem == nullptr || thePool.block == nullptr)
		return 0;
	const uintptr_t anOffset = reinterpret_cast<uintptr_t>(theItem) - reinterpret_cast<uintptr_t>(thePool.block);
	if (reinterpret_cast<uintptr_t>(theItem) < reinterpret_cast<uintptr_t>(thePool.block) || anOffset % sizeof(T) != 0 ||
		anOffset / sizeof(T) >= thePool.maxSize)
		return 0;
	const uint32_t anId = thePool.ids[anOffset / sizeof(T)];
	return anId > 0xFFFF ? anId : 0;
}

// The live object of theId in the pool one of the global system's holders keeps; null while
// there is no system or no such holder.
// NOTE: inline, as every walk below makes one or two per entry on each tick.
template <typename Holder, typename T>
inline T* LiveIn(Holder* EffectSystem::*theHolder, DataArray<T> Holder::*thePool, uint32_t theId)
{
	Holder* aHolder = gEffectSystem != nullptr ? gEffectSystem->*theHolder : nullptr;
	return aHolder != nullptr ? (aHolder->*thePool).DataArrayTryToGet(theId) : nullptr;
}

inline Attachment* AttachmentOf(uint32_t theId)
{
	return LiveIn(&EffectSystem::attachmentHolder, &AttachmentHolder::attachments, theId);
}

// The attachment's own id, 0 outside the pool.
inline uint32_t OwnIdOf(const Attachment* theAttachment)
{
	if (gEffectSystem == nullptr || gEffectSystem->attachmentHolder == nullptr)
		return 0;
	return PoolIdOf(gEffectSystem->attachmentHolder->attachments, theAttachment);
}

// True while theId (from OwnIdOf) still names theAttachment; an attachment outside the pool
// cannot be freed under a walk and always counts as still there.
inline bool StillThere(const Attachment* theAttachment, uint32_t theId)
{
	return theId == 0 || AttachmentOf(theId) == theAttachment;
}

// The calls an operation makes, one for each kind it acts on; a generic call catches the kinds
// it leaves alone.
template <typename... Calls> struct KindCalls : Calls...
{
	using Calls::operator()...;
};
template <typename... Calls> KindCalls(Calls...) -> KindCalls<Calls...>;

// What the entry's id found in the pool of its kind.
enum class EntryLookup
{
	Found,
	// The id finds nothing in its kind's pool (or there is no such pool).
	Missing,
	// Other, or a kind no pool holds.
	NoKind,
};

// Hands an effect the lookup found to the call for its kind.
template <typename T, typename Calls> EntryLookup HandOn(T* theEffect, Calls& theCalls)
{
	if (theEffect == nullptr)
		return EntryLookup::Missing;
	theCalls(theEffect);
	return EntryLookup::Found;
}

// The one dispatch over an entry's kinds: looks the effect up in the pool of its kind and hands it
// to the call for that kind, or calls nothing when the id finds nothing.
template <typename Calls> EntryLookup VisitEntry(const AttachmentEntry& theEntry, Calls&& theCalls)
{
	const uint32_t anId = theEntry.effectID;
	switch (theEntry.effectKind)
	{
	case EffectType::Particle:
		return HandOn(LiveIn(&EffectSystem::particleHolder, &TarvParticleHolder::particleSystems, anId), theCalls);
	case EffectType::Trail:
		return HandOn(LiveIn(&EffectSystem::trailHolder, &TrailHolder::trails, anId), theCalls);
	case EffectType::Reanim:
		return HandOn(LiveIn(&EffectSystem::reanimationHolder, &ReanimationHolder::reanimations, anId), theCalls);
	case EffectType::Attachment:
		return HandOn(AttachmentOf(anId), theCalls);
	default:
		return EntryLookup::NoKind;
	}
}

// The entry's effect when it is of kind T and its id finds it, else null.
template <typename T> T* EntryEffect(const AttachmentEntry& theEntry)
{
	T* anEffect = nullptr;
	VisitEntry(theEntry, KindCalls{[&](T* theFound) { anEffect = theFound; }, [](auto*) {}});
	return anEffect;
}

// The entries in use at the start of a walk.
// NOTE: kept as raw bytes: default-constructing 16 entries (16 identity matrices) for each walk
// would cost more than the walk itself.
class EntryCopy
{
public:
	static_assert(std::is_trivially_copyable_v<AttachmentEntry>);

	explicit EntryCopy(const Attachment& theAttachment)
	{
		mCount = theAttachment.numEffects < 0 ? 0 : theAttachment.numEffects;
		if (mCount > MAX_EFFECTS_PER_ATTACHMENT)
			mCount = MAX_EFFECTS_PER_ATTACHMENT;
		std::memcpy(mBytes, theAttachment.effects, sizeof(AttachmentEntry) * size_t(mCount));
	}
	const AttachmentEntry* begin() const { return std::launder(reinterpret_cast<const AttachmentEntry*>(mBytes)); }
	const AttachmentEntry* end() const { return begin() + mCount; }

private:
	alignas(AttachmentEntry) unsigned char mBytes[sizeof(AttachmentEntry) * MAX_EFFECTS_PER_ATTACHMENT];
	int mCount = 0;
};

// Where the entry's offset puts the owner's point: the matrix product, term for term, without
// the call into the framework's matrix code on every entry of every tick.
inline Vorla::VorlaVector2 OffsetPoint(const Vorla::VorlaMatrix3& theOffset, const Vorla::VorlaVector2& thePoint)
{
	return Vorla::VorlaVector2(theOffset.m00 * thePoint.x + theOffset.m01 * thePoint.y + theOffset.m02,
		theOffset.m10 * thePoint.x + theOffset.m11 * thePoint.y + theOffset.m12);
}

// The entries in use, in place, for walks whose calls change no attachment.
class EntriesInPlace
{
public:
	explicit EntriesInPlace(const Attachment& theAttachment) :
		mBegin(theAttachment.effects),
		mCount(theAttachment.numEffects < 0 ? 0 : std::min(theAttachment.numEffects, MAX_EFFECTS_PER_ATTACHMENT))
	{
	}
	const AttachmentEntry* begin() const { return mBegin; }
	const AttachmentEntry* end() const { return mBegin + mCount; }

private:
	const AttachmentEntry* mBegin;
	int mCount;
};

enum class GoneRule
{
	// Update: a nested attachment is gone only when its id finds nothing; Other and unknown kinds go.
	Update,
	// The pool's purge: a dead nested attachment is gone too; Other and unknown kinds stay.
	Purge,
};

bool EntryIsGone(const AttachmentEntry& theEntry, GoneRule theRule)
{
	bool aDead = false;
	const EntryLookup aLookup = VisitEntry(theEntry,
		KindCalls{[&](const Attachment* theNested) { aDead = theRule == GoneRule::Purge && theNested->dead; },
			[&](const auto* theEffect) { aDead = theEffect->dead; }});
	if (aLookup == EntryLookup::NoKind)
		return theRule == GoneRule::Update;
	return aLookup == EntryLookup::Missing || aDead;
}

// Removes the gone entries, the later ones moving down in order.
void RemoveGoneEntries(Attachment& theAttachment, GoneRule theRule)
{
	int aKept = 0;
	for (int i = 0; i < theAttachment.numEffects; i++)
	{
		if (EntryIsGone(theAttachment.effects[i], theRule))
			continue;
		if (aKept != i)
			theAttachment.effects[aKept] = theAttachment.effects[i];
		aKept++;
	}
	for (int i = aKept; i < theAttachment.numEffects; i++)
		theAttachment.effects[i] = AttachmentEntry();
	theAttachment.numEffects = aKept;
}

// Lets go of every entry without touching the effects: the ids cleared, the count 0.
void ForgetEntries(Attachment& theAttachment)
{
	for (AttachmentEntry& anEntry : theAttachment.effects)
		anEntry.effectID = 0;
	theAttachment.numEffects = 0;
}

void RemoveEntryAt(Attachment& theAttachment, int theIndex)
{
	for (int i = theIndex; i + 1 < theAttachment.numEffects; i++)
		theAttachment.effects[i] = theAttachment.effects[i + 1];
	theAttachment.numEffects--;
	theAttachment.effects[theAttachment.numEffects] = AttachmentEntry();
}

// Appends an entry to the owner's attachment, starting a new one when the id finds none or a
// dead one. Null when the attachment is full or the pool has no room.
AttachmentEntry* AppendEntry(AttachmentID& theAttachmentID, EffectType theKind, uint32_t theEffectID, float theOffsetX,
	float theOffsetY)
{
	Attachment* anAttachment = AttachmentOf(theAttachmentID);
	if (anAttachment == nullptr || anAttachment->dead)
	{
		if (gEffectSystem == nullptr || gEffectSystem->attachmentHolder == nullptr)
			return nullptr;
		AttachmentHolder* aHolder = gEffectSystem->attachmentHolder;
		anAttachment = aHolder->AllocAttachment();
		if (anAttachment == nullptr)
			return nullptr;
		theAttachmentID = aHolder->attachments.DataArrayGetID(anAttachment);
	}
	if (anAttachment->numEffects >= MAX_EFFECTS_PER_ATTACHMENT)
		return nullptr;
	AttachmentEntry& anEntry = anAttachment->effects[anAttachment->numEffects];
	anEntry = AttachmentEntry();
	anEntry.effectID = theEffectID;
	anEntry.effectKind = theKind;
	anEntry.offset.LoadIdentity();
	anEntry.offset.m02 = theOffsetX;
	anEntry.offset.m12 = theOffsetY;
	anAttachment->numEffects++;
	return &anEntry;
}

// Appends an entry for a live effect of the holder's pool and marks the effect attached; null,
// with nothing marked, for an effect outside the pool or when the attachment has no room.
template <typename Holder, typename T>
AttachmentEntry* AttachLive(AttachmentID& theAttachmentID, EffectType theKind, Holder* EffectSystem::*theHolder,
	DataArray<T> Holder::*thePool, T* theEffect, float theOffsetX, float theOffsetY)
{
	Holder* aHolder = gEffectSystem != nullptr ? gEffectSystem->*theHolder : nullptr;
	if (theEffect == nullptr || aHolder == nullptr)
		return nullptr;
	const uint32_t anId = PoolIdOf(aHolder->*thePool, theEffect);
	if (anId == 0)
		return nullptr;
	AttachmentEntry* anEntry = AppendEntry(theAttachmentID, theKind, anId, theOffsetX, theOffsetY);
	if (anEntry != nullptr)
		theEffect->isAttachment = true;
	return anEntry;
}

// Updates the owner's attachment and finds it again, as the update may free it; a stale id is
// cleared and gives null.
Attachment* UpdatedAttachment(AttachmentID& theAttachmentID)
{
	Attachment* anAttachment = AttachmentOf(theAttachmentID);
	if (anAttachment != nullptr)
	{
		anAttachment->Update();
		anAttachment = AttachmentOf(theAttachmentID);
	}
	if (anAttachment == nullptr)
		theAttachmentID = 0;
	return anAttachment;
}

// The attachment the owner's id names, the id taken from the owner.
Attachment* TakeAttachment(AttachmentID& theAttachmentID)
{
	Attachment* anAttachment = theAttachmentID != 0 ? AttachmentOf(theAttachmentID) : nullptr;
	theAttachmentID = 0;
	return anAttachment;
}

} // namespace

// ---- Attachment ----

// Every entry's offset starts as the identity.
Attachment::Attachment() = default;

Attachment::~Attachment()
{
	if (numEffects > 0 && gEffectSystem != nullptr)
		AttachmentDie();
}

void Attachment::Update()
{
	const uint32_t anOwnId = OwnIdOf(this);
	RemoveGoneEntries(*this, GoneRule::Update);
	for (const AttachmentEntry& anEntry : EntryCopy(*this))
		VisitEntry(anEntry, [](auto* theEffect) { theEffect->Update(); });
	if (StillThere(this, anOwnId) && numEffects == 0)
		dead = true;
}

void Attachment::SetPosition(const Vorla::VorlaVector2& thePosition)
{
	for (const AttachmentEntry& anEntry : EntriesInPlace(*this))
	{
		const Vorla::VorlaVector2 aPoint = OffsetPoint(anEntry.offset, thePosition);
		VisitEntry(anEntry,
			KindCalls{[&](TarvParticleSystem* theSystem) { theSystem->SystemMove(aPoint.x, aPoint.y); },
				[&](Trail* theTrail) { theTrail->AddPoint(aPoint.x, aPoint.y); },
				[&](Reanimation* theReanimation) { theReanimation->SetPosition(aPoint.x, aPoint.y); },
				[&](Attachment* theNested) { theNested->SetPosition(aPoint); }});
	}
}

void Attachment::SetMatrix(const Vorla::VorlaTransform2D& theMatrix)
{
	for (const AttachmentEntry& anEntry : EntriesInPlace(*this))
	{
		const Vorla::VorlaTransform2D aMatrix = theMatrix * anEntry.offset;
		VisitEntry(anEntry,
			KindCalls{[&](TarvParticleSystem* theSystem) { theSystem->SystemMove(aMatrix.m02, aMatrix.m12); },
				[&](Trail* theTrail) { theTrail->translation = Vorla::VorlaVector2(aMatrix.m02, aMatrix.m12); },
				[&](Reanimation* theReanimation) { theReanimation->overlayMatrix = aMatrix; },
				[&](Attachment* theNested) { theNested->SetMatrix(aMatrix); }});
	}
}

void Attachment::OverrideColor(const Vorla::Color& theColor)
{
	for (const AttachmentEntry& anEntry : EntryCopy(*this))
	{
		// NOTE: the empty name picks only the emitters whose definition has no name.
		VisitEntry(anEntry,
			KindCalls{[&](TarvParticleSystem* theSystem) { theSystem->OverrideColor("", theColor); },
				[&](Reanimation* theReanimation) { theReanimation->colorOverride = theColor; },
				[&](Attachment* theNested) { theNested->OverrideColor(theColor); }, [](Trail*) {}});
	}
}

void Attachment::PropogateColor(const Vorla::Color& theColor, bool theEnableAdditiveColor,
	const Vorla::Color& theAdditiveColor, bool theEnableOverlayColor, const Vorla::Color& theOverlayColor)
{
	const auto aToSystem = [&](TarvParticleSystem* theSystem)
	{
		theSystem->OverrideColor(nullptr, theColor);
		theSystem->OverrideExtraAdditiveDraw(nullptr, theEnableAdditiveColor);
	};
	const auto aToReanimation = [&](Reanimation* theReanimation)
	{
		theReanimation->colorOverride = theColor;
		theReanimation->enableExtraAdditiveDraw = theEnableAdditiveColor;
		theReanimation->extraAdditiveColor = theAdditiveColor;
		theReanimation->enableExtraOverlayDraw = theEnableOverlayColor;
		theReanimation->extraOverlayColor = theOverlayColor;
		theReanimation->PropogateColorToAttachments();
	};
	const auto aToNested = [&](Attachment* theNested)
	{
		theNested->PropogateColor(theColor, theEnableAdditiveColor, theAdditiveColor, theEnableOverlayColor,
			theOverlayColor);
	};
	for (const AttachmentEntry& anEntry : EntryCopy(*this))
		if (!anEntry.dontPropagateColor)
			VisitEntry(anEntry, KindCalls{aToSystem, aToReanimation, aToNested, [](Trail*) {}});
}

void Attachment::OverrideScale(float theScale)
{
	for (const AttachmentEntry& anEntry : EntryCopy(*this))
		VisitEntry(anEntry,
			KindCalls{[&](TarvParticleSystem* theSystem) { theSystem->OverrideScale(nullptr, theScale); },
				[&](Reanimation* theReanimation) { theReanimation->OverrideScale(theScale, theScale); },
				[&](Attachment* theNested) { theNested->OverrideScale(theScale); }, [](Trail*) {}});
}

void Attachment::CrossFade(const char* theCrossFadeName)
{
	for (const AttachmentEntry& anEntry : EntryCopy(*this))
		if (TarvParticleSystem* aSystem = EntryEffect<TarvParticleSystem>(anEntry))
			aSystem->CrossFade(theCrossFadeName);
}

void Attachment::Draw(Vorla::Graphics* g, bool theParentHidden)
{
	for (const AttachmentEntry& anEntry : EntryCopy(*this))
	{
		if (theParentHidden && anEntry.dontDrawIfParentHidden)
			continue;
		VisitEntry(anEntry,
			KindCalls{[&](TarvParticleSystem* theSystem) { theSystem->Draw(g); },
				[&](Trail* theTrail) { theTrail->Draw(g); },
				[&](Reanimation* theReanimation) { theReanimation->DrawAllRenderGroups(g); },
				[&](Attachment* theNested) { theNested->Draw(g, theParentHidden); }});
	}
}

void Attachment::Detach()
{
	const uint32_t anOwnId = OwnIdOf(this);
	for (const AttachmentEntry& anEntry : EntryCopy(*this))
		VisitEntry(anEntry,
			KindCalls{[](Attachment* theNested) { theNested->Detach(); },
				[](auto* theEffect) { theEffect->isAttachment = false; }});
	if (!StillThere(this, anOwnId))
		return;
	ForgetEntries(*this);
	dead = true;
}

void Attachment::AttachmentDie()
{
	const uint32_t anOwnId = OwnIdOf(this);
	if (numEffects > 0 && gEffectSystem != nullptr)
	{
		for (const AttachmentEntry& anEntry : EntryCopy(*this))
			VisitEntry(anEntry,
				KindCalls{[](TarvParticleSystem* theSystem) { theSystem->ParticleSystemDie(); },
					[](Trail* theTrail) { theTrail->dead = true; },
					[](Reanimation* theReanimation) { theReanimation->ReanimationDie(); },
					[](Attachment* theNested)
					{
						if (theNested->numEffects > 0)
							theNested->AttachmentDie();
						else
							theNested->dead = true;
					}});
		if (!StillThere(this, anOwnId))
			return;
		ForgetEntries(*this);
	}
	dead = true;
}

// ---- The pool ----

AttachmentHolder::~AttachmentHolder()
{
	DisposeHolder();
}

void AttachmentHolder::InitializeHolder()
{
	attachments.DataArrayInitialize(1024, "attachments");
}

// Freeing a slot runs the attachment's destructor, which kills what it still holds while there
// is an effect system to reach it through.
void AttachmentHolder::DisposeHolder()
{
	attachments.DataArrayDispose();
}

Attachment* AttachmentHolder::AllocAttachment()
{
	if (attachments.size + 1 >= attachments.maxSize)
	{
		for (uint32_t i = 0; i < attachments.maxUsedCount; i++)
		{
			if (attachments.ids[i] <= 0xFFFF)
				continue;
			Attachment& anAttachment = attachments.block[i];
			RemoveGoneEntries(anAttachment, GoneRule::Purge);
			if (anAttachment.numEffects == 0)
				anAttachment.dead = true;
		}
		for (uint32_t i = 0; i < attachments.maxUsedCount; i++)
		{
			if (attachments.ids[i] > 0xFFFF && attachments.block[i].dead)
				attachments.DataArrayFree(&attachments.block[i]);
		}
	}
	return attachments.DataArrayAlloc();
}

// ---- Functions on an owner's id ----

void AttachmentUpdateAndMove(AttachmentID& theAttachmentID, float theX, float theY)
{
	if (theAttachmentID == 0)
		return;
	if (Attachment* anAttachment = UpdatedAttachment(theAttachmentID))
		anAttachment->SetPosition(Vorla::VorlaVector2(theX, theY));
}

void AttachmentUpdateAndSetMatrix(AttachmentID& theAttachmentID, Vorla::VorlaTransform2D& theMatrix)
{
	if (theAttachmentID == 0)
		return;
	if (Attachment* anAttachment = UpdatedAttachment(theAttachmentID))
		anAttachment->SetMatrix(theMatrix);
}

void AttachmentOverrideColor(AttachmentID& theAttachmentID, const Vorla::Color& theColor)
{
	if (Attachment* anAttachment = AttachmentOf(theAttachmentID))
		anAttachment->OverrideColor(theColor);
}

void AttachmentOverrideScale(AttachmentID& theAttachmentID, float theScale)
{
	if (Attachment* anAttachment = AttachmentOf(theAttachmentID))
		anAttachment->OverrideScale(theScale);
}

void AttachmentPropogateColor(AttachmentID& theAttachmentID, const Vorla::Color& theColor, bool theEnableAdditiveColor,
	const Vorla::Color& theAdditiveColor, bool theEnableOverlayColor, const Vorla::Color& theOverlayColor)
{
	if (Attachment* anAttachment = AttachmentOf(theAttachmentID))
		anAttachment->PropogateColor(theColor, theEnableAdditiveColor, theAdditiveColor, theEnableOverlayColor,
			theOverlayColor);
}

void AttachmentCrossFade(AttachmentID& theAttachmentID, const char* theCrossFadeName)
{
	if (Attachment* anAttachment = AttachmentOf(theAttachmentID))
		anAttachment->CrossFade(theCrossFadeName);
}

void AttachmentDraw(AttachmentID& theAttachmentID, Vorla::Graphics* g, bool theParentHidden)
{
	if (Attachment* anAttachment = AttachmentOf(theAttachmentID))
		anAttachment->Draw(g, theParentHidden);
}

void AttachmentDie(AttachmentID& theAttachmentID)
{
	if (Attachment* anAttachment = TakeAttachment(theAttachmentID))
		anAttachment->AttachmentDie();
}

void AttachmentDetach(AttachmentID& theAttachmentID)
{
	if (Attachment* anAttachment = TakeAttachment(theAttachmentID))
		anAttachment->Detach();
}

void AttachmentReanimTypeDie(AttachmentID& theAttachmentID, ReanimationType theReanimType)
{
	Attachment* anAttachment = AttachmentOf(theAttachmentID);
	if (anAttachment == nullptr)
		return;
	for (const AttachmentEntry& anEntry : EntryCopy(*anAttachment))
	{
		Reanimation* aReanimation = EntryEffect<Reanimation>(anEntry);
		if (aReanimation != nullptr && aReanimation->reanimationType == theReanimType)
			aReanimation->ReanimationDie();
	}
}

void AttachmentDetachCrossFadeParticleType(AttachmentID& theAttachmentID, ParticleEffect theParticleEffect,
	const char* theCrossFadeName)
{
	Attachment* anAttachment = AttachmentOf(theAttachmentID);
	if (anAttachment == nullptr)
		return;
	const int anEffect = static_cast<int>(theParticleEffect);
	const TarvParticleDefinition* aDefinition =
		gParticleDefArray != nullptr && anEffect >= 0 && anEffect < gParticleDefCount ? &gParticleDefArray[anEffect] : nullptr;
	// NOTE: particle systems never reach attachments, so the entries can be removed in place.
	for (int i = 0; i < anAttachment->numEffects;)
	{
		const AttachmentEntry& anEntry = anAttachment->effects[i];
		TarvParticleSystem* aSystem = EntryEffect<TarvParticleSystem>(anEntry);
		if (aSystem == nullptr || aDefinition == nullptr || aSystem->particleDef != aDefinition)
		{
			i++;
			continue;
		}
		RemoveEntryAt(*anAttachment, i);
		if (theCrossFadeName == nullptr)
		{
			aSystem->ParticleSystemDie();
			continue;
		}
		aSystem->isAttachment = false;
		// A system that starts no cross-fade would otherwise play on unowned for ever.
		if (!aSystem->CrossFade(theCrossFadeName))
			aSystem->ParticleSystemDie();
	}
	if (anAttachment->numEffects == 0)
	{
		anAttachment->dead = true;
		theAttachmentID = 0;
	}
}

Reanimation* FindReanimAttachment(AttachmentID& theAttachmentID)
{
	Attachment* anAttachment = AttachmentOf(theAttachmentID);
	if (anAttachment == nullptr)
		return nullptr;
	for (int i = 0; i < anAttachment->numEffects; i++)
	{
		if (Reanimation* aReanimation = EntryEffect<Reanimation>(anAttachment->effects[i]))
			return aReanimation;
	}
	return nullptr;
}

AttachmentEntry* FindFirstAttachment(AttachmentID& theAttachmentID)
{
	Attachment* anAttachment = AttachmentOf(theAttachmentID);
	if (anAttachment == nullptr || anAttachment->numEffects <= 0)
		return nullptr;
	return &anAttachment->effects[0];
}

AttachmentEntry* AttachReanim(AttachmentID& theAttachmentID, Reanimation* theReanimation, float theOffsetX, float theOffsetY)
{
	return AttachLive(theAttachmentID, EffectType::Reanim, &EffectSystem::reanimationHolder,
		&ReanimationHolder::reanimations, theReanimation, theOffsetX, theOffsetY);
}

AttachmentEntry* AttachParticle(AttachmentID& theAttachmentID, TarvParticleSystem* theParticleSystem, float theOffsetX,
	float theOffsetY)
{
	return AttachLive(theAttachmentID, EffectType::Particle, &EffectSystem::particleHolder,
		&TarvParticleHolder::particleSystems, theParticleSystem, theOffsetX, theOffsetY);
}

AttachmentEntry* AttachTrail(AttachmentID& theAttachmentID, Trail* theTrail, float theOffsetX, float theOffsetY)
{
	return AttachLive(theAttachmentID, EffectType::Trail, &EffectSystem::trailHolder, &TrailHolder::trails, theTrail,
		theOffsetX, theOffsetY);
}

AttachmentEntry* CreateEffectAttachment(AttachmentID& theAttachmentID, EffectType theEffectType, unsigned theEffectID,
	float theOffsetX, float theOffsetY)
{
	return AppendEntry(theAttachmentID, theEffectType, theEffectID, theOffsetX, theOffsetY);
}

bool IsFullOfAttachments(AttachmentID& theAttachmentID)
{
	const Attachment* anAttachment = AttachmentOf(theAttachmentID);
	return anAttachment != nullptr && anAttachment->numEffects >= MAX_EFFECTS_PER_ATTACHMENT;
}
