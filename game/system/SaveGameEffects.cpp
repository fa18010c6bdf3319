// Chunks 8 to 13 of the saved level: the effect system's pools. The emitter and particle pools are
// stored as counters and id words; their objects travel inside the particle system records that
// list them. Reanimations carry one record per track of their definition, trails and attachments
// their own records. Definitions and images are named by table index and resource id, and every
// link the file cannot carry (holders, definitions, owners) is set again on reading.
#include "game/system/SaveGame.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvList.h"
#include "effects/TarvParticle.h"
#include "effects/Trail.h"
#include "framework/Color.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/system/SaveGamePool.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace
{

// Gives null both without an effect system and without a particle holder. The particle section
// routines then fall back to SyncMissingPool, and SyncParticleSystemRecord fails.
TarvParticleHolder* ParticleHolder()
{
	return gEffectSystem != nullptr ? gEffectSystem->particleHolder : nullptr;
}

// The resource id of an image; 881 for none and for an image that is not a resource.
int32_t ImageRefOf(Vorla::Image* theImage)
{
	if (theImage == nullptr)
		return SAVE_NO_IMAGE_ID;
	const Vorla::ResourceId anId = Vorla::GetIdByImage(theImage);
	return anId >= 0 && anId < Vorla::RESOURCE_ID_MAX ? static_cast<int32_t>(anId) : SAVE_NO_IMAGE_ID;
}

// Which resource ids name images.
constexpr bool kIsImageId[Vorla::RESOURCE_ID_MAX] = {
#define RESOURCE_ID(theName, theKind, theGroup) std::string_view(#theKind) == "Image",
#include "game/ResourceIdList.h"
};
// ImageOfSavedRef uses the "no image" value as its upper bound before it indexes kIsImageId, so
// that value has to equal the array's length. A changed resource list stops the build here until
// the two agree again.
static_assert(Vorla::RESOURCE_ID_MAX == SAVE_NO_IMAGE_ID, "the saved level's \"no image\" is the id count");

// An image reference through the context; a bad read reference marks theBad and gives none.
void SyncImageRef(PortableSaveContext& c, Vorla::Image*& theImage, bool& theBad)
{
	// Writing takes the reference from the image; reading starts from "no image" and lets the file
	// replace it.
	int32_t aRef = c.reading ? SAVE_NO_IMAGE_ID : ImageRefOf(theImage);
	c.SyncInt32(aRef);
	if (!c.reading)
		return;
	// A record that ends before this field yields no image instead of a bad reference, which keeps
	// "too short" apart from "wrong". theBad is set here but not cleared, so a caller can pass one
	// flag through several fields.
	if (c.failed)
		aRef = SAVE_NO_IMAGE_ID;
	if (!ImageOfSavedRef(aRef, theImage))
		theBad = true;
}

// No count goes into the file, so theCount must be the same on writing and reading.
// Two-dimensional arrays are passed by their first element with the product of both sizes, as for
// fieldInterp.
void SyncFloats(PortableSaveContext& c, float* theValues, int theCount)
{
	for (int i = 0; i < theCount; i++)
		c.SyncFloat(theValues[i]);
}

// The position of theEntry in a table of theCount entries, -1 when it is none or not there.
template <typename T> int32_t IndexIn(const T* theEntry, const T* theTable, int theCount)
{
	// An entry outside the table is treated like none and is stored as -1. The end is exclusive:
	// in a table of 5 the third entry gives 2, and a pointer to table + 5 gives -1.
	if (theEntry == nullptr || theTable == nullptr || theEntry < theTable || theEntry >= theTable + theCount)
		return -1;
	return static_cast<int32_t>(theEntry - theTable);
}

// ---- Particle systems ----

void SyncParticleRecord(PortableSaveContext& c, TarvParticle& p)
{
	// The same calls write and read the record, so their order is the stored layout. Moving,
	// adding or dropping one shifts each value behind it in records already saved.
	c.SyncInt32(p.duration);
	c.SyncInt32(p.age);
	c.SyncFloat(p.time);
	c.SyncFloat(p.lastTime);
	c.SyncFloat(p.animTime);
	c.SyncFloat(p.velocity.x);
	c.SyncFloat(p.velocity.y);
	c.SyncFloat(p.position.x);
	c.SyncFloat(p.position.y);
	c.SyncInt32(p.frame);
	c.SyncFloat(p.spinAngle);
	c.SyncFloat(p.spinVelocity);
	// The partner is held as a pool id and not as a pointer, so it can be stored as it is; the
	// particle pool's id words are restored by their own section.
	c.SyncUInt32(p.crossFadePartner);
	c.SyncInt32(p.crossFadeDuration);
	SyncFloats(c, p.trackInterp, NUM_PARTICLE_TRACKS);
	SyncFloats(c, &p.fieldInterp[0][0], kMaxParticleFields * 2);
}

// The slot of a listed id; null (and theBad) for a slot index past the pool.
template <typename T> T* ListedSlot(DataArray<T>& thePool, uint32_t theId, bool& theBad)
{
	// The low 16 bits of an id are the slot index and the high bits its key: 0x00030005 names slot
	// 5. Just the index is bounded here; whether the id is live is tested after the load by
	// MarkListed.
	const uint32_t anIndex = theId & 0xFFFF;
	if (anIndex >= thePool.maxSize)
	{
		theBad = true;
		return nullptr;
	}
	return &thePool.block[anIndex];
}

// Stores one emitter followed by the records of its particles. The emitter's definition is an
// index into the system definition's own emitter table, so theSystem.particleDef must be set
// before this is called. The objects read are filled in place in the holder's pools.
void SyncEmitterRecord(PortableSaveContext& c, TarvParticleSystem& theSystem, TarvParticleEmitter& e,
	TarvParticleHolder& theHolder, bool& theBad)
{
	TarvParticleDefinition* aDef = theSystem.particleDef;
	int32_t anIndex = -1;
	// Searched for on writing alone; on reading the index comes from the file and emitterDef is
	// derived from it below.
	if (!c.reading && aDef != nullptr)
		anIndex = IndexIn<TarvEmitterDefinition>(e.emitterDef, aDef->emitters.Data(), aDef->emitters.Count());
	c.SyncInt32(anIndex);
	if (c.reading)
	{
		e.system = &theSystem;
		// A system may do without a definition, but an emitter being read may not: -1 is refused
		// here like an index past the table.
		if (aDef == nullptr || anIndex < 0 || anIndex >= aDef->emitters.Count())
		{
			// Leaving in the middle of the record is fine because theBad ends the loops of both
			// callers' levels and fails the section, so nothing tries to read on from this
			// position.
			theBad = true;
			return;
		}
		e.emitterDef = &aDef->emitters[anIndex];
	}
	// The id list stands ahead of the emitter's plain fields, while the particle records it
	// announces come after them. Its nodes are taken from the holder's shared list allocator.
	SyncDataIDListPortable(&e.particles, c, &theHolder.particleListAllocator);
	c.SyncFloat(e.center.x);
	c.SyncFloat(e.center.y);
	SyncColorPortable(c, e.colorOverride);
	SyncImageRef(c, e.imageOverride, theBad);
	c.SyncFloat(e.spawnAccumulator);
	c.SyncInt32(e.spawnedCount);
	c.SyncInt32(e.systemAge);
	c.SyncInt32(e.systemDuration);
	c.SyncFloat(e.systemTime);
	c.SyncFloat(e.lastSystemTime);
	c.SyncBool(e.dead);
	c.SyncBool(e.extraAdditiveDraw);
	c.SyncFloat(e.scaleOverride);
	c.SyncUInt32(e.crossFadeTarget);
	c.SyncInt32(e.crossFadeCountdown);
	c.SyncInt32(e.frameOverride);
	SyncFloats(c, e.systemTrackInterp, NUM_SYSTEM_TRACKS);
	SyncFloats(c, &e.systemFieldInterp[0][0], kMaxParticleFields * 2);
	// The particle records carry no ids of their own; they are matched to slots by list order. The
	// loop does not start when the image reference above was already bad.
	for (TarvListNode<ParticleID>* aNode = e.particles.head; aNode != nullptr && !theBad; aNode = aNode->next)
	{
		TarvParticle* aParticle = ListedSlot(theHolder.particles, aNode->value, theBad);
		if (aParticle == nullptr)
			return;
		// The back pointer is not stored. It is set before the fields are read so that each listed
		// particle points to the emitter whose list named it.
		if (c.reading)
			aParticle->emitter = &e;
		SyncParticleRecord(c, *aParticle);
	}
}

// One record nests the whole tree: definition index, emitter ids, then per emitter its fields and
// particles, and last the system's own flags. A call for one system therefore also fills slots in
// the emitter and particle pools. False means a bad reference or no particle holder.
bool SyncParticleSystemRecord(TarvParticleSystem* s, PortableSaveContext& c)
{
	TarvParticleHolder* aHolder = ParticleHolder();
	if (aHolder == nullptr)
		return false;
	bool aBad = false;
	int32_t aDefIndex = IndexIn<TarvParticleDefinition>(s->particleDef, gParticleDefArray, gParticleDefCount);
	c.SyncInt32(aDefIndex);
	if (c.reading)
	{
		// -1 stands for no definition. The index has to pass both the number of effect types and
		// the number of definitions in the table, so the address taken below lies inside the
		// table.
		if (aDefIndex < -1 || aDefIndex >= NUM_PARTICLES || aDefIndex >= gParticleDefCount)
			return false;
		s->particleDef = aDefIndex < 0 ? nullptr : &gParticleDefArray[aDefIndex];
		s->holder = aHolder;
	}
	SyncDataIDListPortable(&s->emitters, c, &aHolder->particleListAllocator);
	// Emitters find their definition through the system's, so a system without one must have an
	// empty emitter list.
	if (c.reading && s->particleDef == nullptr && s->emitters.count > 0)
		return false;
	for (TarvListNode<ParticleEmitterID>* aNode = s->emitters.head; aNode != nullptr && !aBad; aNode = aNode->next)
	{
		TarvParticleEmitter* anEmitter = ListedSlot(aHolder->emitters, aNode->value, aBad);
		// ListedSlot gives null together with aBad, so a null slot is skipped here and the loop
		// condition then ends the walk.
		if (anEmitter != nullptr)
			SyncEmitterRecord(c, *s, *anEmitter, *aHolder, aBad);
	}
	if (aBad)
		return false;
	// These fields come after the nested emitters, so they are read correctly only when the
	// emitter and particle records before them were consumed in full.
	c.SyncEnum32(s->effectType);
	c.SyncBool(s->dead);
	c.SyncBool(s->isAttachment);
	c.SyncInt32(s->renderOrder);
	c.SyncBool(s->dontUpdate);
	return true;
}

// ---- Reanimations ----

bool SyncTrackRecord(ReanimatorTrackInstance& t, PortableSaveContext& c)
{
	bool aBad = false;
	c.SyncInt32(t.blendCounter);
	c.SyncInt32(t.blendTime);
	ReanimatorTransform& b = t.blendTransform;
	// Eight floats are stored in this fixed order: position, two k values, two scales, then f and
	// a. The pointers of the transform are reset further down.
	for (float* aValue : { &b.x, &b.y, &b.kx, &b.ky, &b.sx, &b.sy, &b.f, &b.a })
		c.SyncFloat(*aValue);
	c.SyncFloat(t.shakeOverride);
	c.SyncFloat(t.shakeX);
	c.SyncFloat(t.shakeY);
	// An id again, not a pointer, so nothing has to be linked up after reading.
	c.SyncUInt32(t.attachmentID);
	SyncImageRef(c, t.imageOverride, aBad);
	c.SyncInt32(t.renderGroup);
	SyncColorPortable(c, t.trackColor);
	c.SyncBool(t.ignoreClipRect);
	c.SyncBool(t.truncateDisappearingFrames);
	c.SyncBool(t.ignoreColorOverride);
	c.SyncBool(t.ignoreExtraAdditiveColor);
	if (c.reading)
	{
		// The blend transform's image, font and text are not stored.
		b.image = nullptr;
		b.font = nullptr;
		b.text = gDefEmptyString;
	}
	return !aBad;
}

// Holds the plain fields that need no lookup; the definition comes before them and the tracks
// after them, both handled by SyncReanimationRecord. The type is stored in addition to the
// definition index, and ReanimationsValid later requires the two to agree.
void SyncReanimFields(Reanimation* r, PortableSaveContext& c)
{
	c.SyncEnum32(r->reanimationType);
	c.SyncFloat(r->animTime);
	c.SyncFloat(r->animRate);
	c.SyncEnum32(r->loopType);
	c.SyncBool(r->dead);
	c.SyncInt32(r->frameStart);
	c.SyncInt32(r->frameCount);
	c.SyncInt32(r->frameBasePose);
	Vorla::VorlaMatrix3& m = r->overlayMatrix;
	for (float* aValue : { &m.m00, &m.m01, &m.m02, &m.m10, &m.m11, &m.m12, &m.m20, &m.m21, &m.m22 })
		c.SyncFloat(*aValue);
	SyncColorPortable(c, r->colorOverride);
	c.SyncInt32(r->loopCount);
	c.SyncBool(r->isAttachment);
	c.SyncInt32(r->renderOrder);
	SyncColorPortable(c, r->extraAdditiveColor);
	c.SyncBool(r->enableExtraAdditiveDraw);
	SyncColorPortable(c, r->extraOverlayColor);
	c.SyncBool(r->enableExtraOverlayDraw);
	c.SyncFloat(r->lastFrameTime);
	c.SyncEnum32(r->filterEffect);
}

// The track count written for r: its definition's, else its type's when that is one.
int WrittenTrackCount(Reanimation* r)
{
	// The count is not written to the file; ReadTracks takes it from the definition as well.
	if (r->definition != nullptr)
		return r->definition->tracks.Count();
	const int aType = static_cast<int>(r->reanimationType);
	if (aType < 0 || aType >= NUM_REANIMS || gReanimatorDefArray == nullptr)
		return 0;
	// The definition is loaded first, because its track count is read from the table on the next
	// line.
	ReanimatorEnsureDefinitionLoaded(r->reanimationType, false);
	return gReanimatorDefArray[aType].tracks.Count();
}

// The track array is a live block of the global allocator for theCount tracks.
bool TracksAreLive(Reanimation* r, int theCount)
{
	if (r->trackInstances == nullptr || theCount <= 0)
		return false;
	// The allocator is chosen by block size, so theCount must be the count the block was allocated
	// for. ReadTracks forms the size with the same product.
	TarvAllocator* anAllocator = FindGlobalAllocator(theCount * static_cast<int>(sizeof(ReanimatorTrackInstance)));
	// Belonging to the allocator is not enough: a block already given back still lies in its
	// memory, so the free list is asked too before the tracks are read.
	return anAllocator->IsPointerFromAllocator(r->trackInstances) && !anAllocator->IsPointerOnFreeList(r->trackInstances);
}

// A track with all bytes zero, including padding. Its image is null, so when written it stores the
// "no image" id and not resource id 0.
ReanimatorTrackInstance ZeroTrack()
{
	ReanimatorTrackInstance aTrack;
	std::memset(static_cast<void*>(&aTrack), 0, sizeof(aTrack));
	return aTrack;
}

// The number of records depends on the count alone. When the track block is not live, zeroed
// tracks are written in its place, so the record keeps the length that its definition calls for.
void WriteTracks(Reanimation* r, PortableSaveContext& c)
{
	const int aCount = WrittenTrackCount(r);
	const bool aLive = TracksAreLive(r, aCount);
	for (int i = 0; i < aCount; i++)
	{
		ReanimatorTrackInstance aZero = ZeroTrack();
		SyncTrackRecord(aLive ? r->trackInstances[i] : aZero, c);
	}
}

bool ReadTracks(Reanimation* r, PortableSaveContext& c)
{
	// Needs r->definition to be set already. Without a definition, or with one that has no tracks,
	// nothing is read and trackInstances stays as it was.
	const int aCount = r->definition != nullptr ? r->definition->tracks.Count() : 0;
	if (aCount <= 0)
		return true;
	const int aSize = aCount * static_cast<int>(sizeof(ReanimatorTrackInstance));
	// The block belongs to the reanimation from here on; ReanimationDelete gives it back.
	r->trackInstances = static_cast<ReanimatorTrackInstance*>(FindGlobalAllocator(aSize)->Calloc(aSize));
	bool aGood = true;
	for (int i = 0; i < aCount; i++)
	{
		// Without a block the records are read and dropped, so the reader stays in step.
		ReanimatorTrackInstance aScratch = ZeroTrack();
		// The call stands to the left of && on purpose: after one bad image reference the other
		// tracks are still read. With the operands swapped the first failure would skip the
		// remaining records.
		aGood = SyncTrackRecord(r->trackInstances != nullptr ? r->trackInstances[i] : aScratch, c) && aGood;
	}
	return aGood;
}

// The order matters on reading: the definition index comes first, since the number of track
// records depends on the definition it selects. False means a bad definition index or a bad image
// in a track.
bool SyncReanimationRecord(Reanimation* r, PortableSaveContext& c)
{
	int32_t aDefIndex = IndexIn<ReanimatorDefinition>(r->definition, gReanimatorDefArray, gReanimatorDefCount);
	c.SyncInt32(aDefIndex);
	if (c.reading)
	{
		// An index of 0 or more also needs the definition table to exist, because the address of
		// an entry is taken below.
		if (aDefIndex < -1 || aDefIndex >= NUM_REANIMS || (aDefIndex >= 0 && gReanimatorDefArray == nullptr))
			return false;
		// Loading must come before ReadTracks, which asks the definition for its track count.
		if (aDefIndex >= 0)
			ReanimatorEnsureDefinitionLoaded(static_cast<ReanimationType>(aDefIndex), false);
		r->definition = aDefIndex < 0 ? nullptr : &gReanimatorDefArray[aDefIndex];
		r->reanimationHolder = gEffectSystem != nullptr ? gEffectSystem->reanimationHolder : nullptr;
	}
	SyncReanimFields(r, c);
	if (!c.reading)
	{
		WriteTracks(r, c);
		return true;
	}
	return ReadTracks(r, c);
}

// ---- Trails and attachments ----

bool SyncTrailRecord(Trail* t, PortableSaveContext& c)
{
	int32_t aDefIndex = IndexIn<TrailDefinition>(t->trailDef, gTrailDefArray, gTrailDefCount);
	c.SyncInt32(aDefIndex);
	if (c.reading)
	{
		// Only two values are accepted on reading: -1 for no definition and 0 for the first entry
		// of the table.
		if (aDefIndex < -1 || aDefIndex > 0 || (aDefIndex == 0 && gTrailDefArray == nullptr))
			return false;
		t->trailDef = aDefIndex < 0 ? nullptr : &gTrailDefArray[0];
		t->holder = gEffectSystem != nullptr ? gEffectSystem->trailHolder : nullptr;
	}
	// The whole point array is stored, whatever numPoints says, so a trail record has a fixed
	// length.
	for (TrailPoint& aPoint : t->points)
	{
		c.SyncFloat(aPoint.x);
		c.SyncFloat(aPoint.y);
	}
	c.SyncInt32(t->numPoints);
	c.SyncBool(t->dead);
	c.SyncInt32(t->reserved);
	c.SyncInt32(t->age);
	c.SyncInt32(t->duration);
	SyncFloats(c, t->trackInterp, 4);
	c.SyncFloat(t->translation.x);
	c.SyncFloat(t->translation.y);
	c.SyncBool(t->isAttachment);
	SyncColorPortable(c, t->colorOverride);
	return true;
}

// Writes the full entry array, used or not, and the number in use behind it. The record holds ids
// and plain values only, so it has no reference to refuse; count and kinds are checked later by
// AttachmentsValid.
void SyncAttachmentRecord(PortableSaveContext& c, Attachment& a)
{
	for (AttachmentEntry& e : a.effects)
	{
		c.SyncUInt32(e.effectID);
		c.SyncEnum32(e.effectKind);
		Vorla::VorlaMatrix3& m = e.offset;
		for (float* aValue : { &m.m00, &m.m01, &m.m02, &m.m10, &m.m11, &m.m12, &m.m20, &m.m21, &m.m22 })
			c.SyncFloat(*aValue);
		c.SyncBool(e.dontDrawIfParentHidden);
		c.SyncBool(e.dontPropagateColor);
	}
	c.SyncInt32(a.numEffects);
	c.SyncBool(a.dead);
}

// The earlier fixed attachment layout of 776 bytes; a shorter value gives all zeros.
void ReadOldAttachment(const uint8_t* theValue, uint32_t theLength, Attachment& a)
{
	std::vector<uint8_t> aBytes(776, 0);
	// Nothing is copied from a value that is too short, and bytes beyond the first 776 are
	// ignored, so the fixed offsets below stay inside aBytes.
	if (theLength >= aBytes.size())
		std::memcpy(aBytes.data(), theValue, aBytes.size());
	// Builds a little-endian word byte by byte, independent of the machine's byte order and of
	// alignment: the bytes 01 02 00 00 give 0x0201, or 513.
	auto U32 = [&](size_t theAt) {
		return uint32_t(aBytes[theAt]) | uint32_t(aBytes[theAt + 1]) << 8 | uint32_t(aBytes[theAt + 2]) << 16 |
			uint32_t(aBytes[theAt + 3]) << 24;
	};
	for (int n = 0; n < MAX_EFFECTS_PER_ATTACHMENT; n++)
	{
		AttachmentEntry& e = a.effects[n];
		// An entry takes 48 bytes: id at 0, kind at 4, nine matrix floats from 8 to 43, two flags
		// at 44 and 45, then two unused bytes. Entry 2 thus starts at 96.
		const size_t aBase = 48 * size_t(n);
		e.effectID = U32(aBase);
		e.effectKind = static_cast<EffectType>(U32(aBase + 4));
		Vorla::VorlaMatrix3& m = e.offset;
		float* aValues[] = { &m.m00, &m.m01, &m.m02, &m.m10, &m.m11, &m.m12, &m.m20, &m.m21, &m.m22 };
		for (int i = 0; i < 9; i++)
		{
			const uint32_t aBits = U32(aBase + 8 + 4 * size_t(i));
			// Copies the bit pattern; a conversion from the integer would change the value.
			std::memcpy(aValues[i], &aBits, 4);
		}
		e.dontDrawIfParentHidden = aBytes[aBase + 44] != 0;
		e.dontPropagateColor = aBytes[aBase + 45] != 0;
	}
	// 768 is 16 entries of 48 bytes, so the count follows directly behind the entries and the dead
	// flag behind the count.
	a.numEffects = static_cast<int32_t>(U32(768));
	a.dead = aBytes[772] != 0;
}

// ---- Pool kinds ----

// Reads a tag-1 value with theRecord over its own context: running short is no failure, a bad
// reference fails the section.
template <typename T, typename Record>
void ApplyEffectRecord(T& theItem, const uint8_t* v, uint32_t n, PortableSaveContext& theSection, Record theRecord)
{
	// The record runs in a context of its own, c, and just the routine's false result is carried
	// over to theSection. The flag is not reset, so a good slot later on cannot hide a bad one.
	SaveGamePool::ApplyRecordOf(v, n, [&](PortableSaveContext& c) {
		if (!theRecord(&theItem, c))
			theSection.failed = true;
	});
}

template <typename T, typename Record> void WriteEffectRecord(std::vector<uint8_t>& b, T& theItem, Record theRecord)
{
	SaveGamePool::AppendRecordOf(b, SAVE_SECTION_TAG, [&](PortableSaveContext& c) { theRecord(&theItem, c); });
}

// The slot hooks that SyncPoolSection takes as a template argument: how to make a slot fresh,
// write it and read one tagged value into it. A value with another tag is ignored.
struct ParticleSystemSlots
{
	static void Reset(TarvParticleSystem* s) { SaveGamePool::MakeFresh(s); }
	static void Write(std::vector<uint8_t>& b, TarvParticleSystem& s) { WriteEffectRecord(b, s, SyncParticleSystemRecord); }
	static void Apply(TarvParticleSystem& s, uint32_t theTag, const uint8_t* v, uint32_t n, PortableSaveContext& theSection)
	{
		if (theTag == SAVE_SECTION_TAG)
			ApplyEffectRecord(s, v, n, theSection, SyncParticleSystemRecord);
	}
};

// Differs from the other slot kinds in that a reanimation owns an allocated track block, which has
// to be given back before a record is read over it.
struct ReanimationSlots
{
	static void Reset(Reanimation* r) { SaveGamePool::MakeFresh(r); }
	static void Write(std::vector<uint8_t>& b, Reanimation& r) { WriteEffectRecord(b, r, SyncReanimationRecord); }
	static void Apply(Reanimation& r, uint32_t theTag, const uint8_t* v, uint32_t n, PortableSaveContext& theSection)
	{
		if (theTag != SAVE_SECTION_TAG)
			return;
		// A second record of the slot gives back the track block of the first.
		r.ReanimationDelete();
		ApplyEffectRecord(r, v, n, theSection, SyncReanimationRecord);
	}
};

struct TrailSlots
{
	static void Reset(Trail* t) { SaveGamePool::MakeFresh(t); }
	static void Write(std::vector<uint8_t>& b, Trail& t) { WriteEffectRecord(b, t, SyncTrailRecord); }
	static void Apply(Trail& t, uint32_t theTag, const uint8_t* v, uint32_t n, PortableSaveContext& theSection)
	{
		if (theTag == SAVE_SECTION_TAG)
			ApplyEffectRecord(t, v, n, theSection, SyncTrailRecord);
	}
};

// Attachments have two readable forms: the field-by-field class record, which is the one written,
// and tag 1 for the fixed layout. The raw-format reader also delivers its attachments under tag 1.
struct AttachmentSlots
{
	static void Reset(Attachment* a) { SaveGamePool::MakeFresh(a); }
	static void Write(std::vector<uint8_t>& b, Attachment& a)
	{
		SaveGamePool::AppendRecordOf(b, SAVE_CLASS_RECORD_TAG, [&a](PortableSaveContext& c) { SyncAttachmentRecord(c, a); });
	}
	static void Apply(Attachment& a, uint32_t theTag, const uint8_t* v, uint32_t n, PortableSaveContext&)
	{
		if (theTag == SAVE_CLASS_RECORD_TAG)
			SaveGamePool::ApplyRecordOf(v, n, [&a](PortableSaveContext& c) { SyncAttachmentRecord(c, a); });
		else if (theTag == 1)
			ReadOldAttachment(v, n, a);
	}
};

} // namespace

// ---- Records ----

bool ImageOfSavedRef(int32_t theRef, Vorla::Image*& theImage)
{
	// Cleared first, so a refused reference leaves a null image and not the former one.
	theImage = nullptr;
	if (theRef == SAVE_NO_IMAGE_ID)
		return true;
	// The range tests must precede the table lookup. An id inside the range that names some other
	// kind of resource is refused too.
	if (theRef < 0 || theRef >= SAVE_NO_IMAGE_ID || !kIsImageId[theRef])
		return false;
	theImage = Vorla::GetImageById(static_cast<Vorla::ResourceId>(theRef));
	return true;
}

// Stored as a count and then one word per id. Reading replaces the list; ids are not checked here,
// so callers bound the slot index themselves.
void SyncDataIDListPortable(TarvList<uint32_t>* theList, PortableSaveContext& theContext, TarvAllocator* theAllocator)
{
	uint32_t aCount = static_cast<uint32_t>(theList->count);
	theContext.SyncUInt32(aCount);
	if (!theContext.reading)
	{
		for (TarvListNode<uint32_t>* aNode = theList->head; aNode != nullptr; aNode = aNode->next)
			theContext.SyncUInt32(aNode->value);
		return;
	}
	// The old nodes are removed while the list still has its former allocator; the new one is set
	// afterwards and serves the nodes added below.
	theList->RemoveAll();
	if (theAllocator != nullptr)
		theList->allocator = theAllocator;
	// NOTE: the count comes from the file: no more ids than the bytes left can hold.
	if (aCount > theContext.BytesLeft() / 4)
	{
		// The test divides the bytes left and does not multiply the count, which could wrap in 32
		// bits. With 40 bytes left a count of 10 passes and 11 is refused.
		theContext.failed = true;
		return;
	}
	for (uint32_t i = 0; i < aCount; i++)
	{
		uint32_t anId = 0;
		theContext.SyncUInt32(anId);
		theList->AddTail(anId);
	}
}

// Entry point for a single object outside a pool section. Here a bad reference fails the same
// context the record is read from, unlike in ApplyEffectRecord, which keeps the two apart.
void SyncParticleSystemPortable(Board*, TarvParticleSystem* theSystem, PortableSaveContext& theContext)
{
	if (!SyncParticleSystemRecord(theSystem, theContext))
		theContext.failed = true;
}

void SyncReanimationPortable(Board*, Reanimation* theReanimation, PortableSaveContext& theContext)
{
	if (!SyncReanimationRecord(theReanimation, theContext))
		theContext.failed = true;
}

void SyncReanimTrackInstancePortable(Board*, ReanimatorTrackInstance* theTrack, PortableSaveContext& theContext)
{
	if (!SyncTrackRecord(*theTrack, theContext))
		theContext.failed = true;
}

void SyncTrailPortable(Board*, Trail* theTrail, PortableSaveContext& theContext)
{
	if (!SyncTrailRecord(theTrail, theContext))
		theContext.failed = true;
}

// ---- Section routines ----

namespace
{

// The section of an effect pool where the application has no effect system: written as an empty
// pool of the usual capacity; read, it must be one.
void SyncMissingPool(PortableSaveContext& c)
{
	// In order: free list head, highest used mark, live count, next key and capacity.
	PoolCounters aCounters { 0, 0, 0, 1001, TarvParticleHolder::kPoolSize };
	SyncPoolCounters(c, aCounters);
	// With a used mark above zero, slot data would follow that this routine does not read, and the
	// next values would be taken from the wrong place.
	if (c.reading && (aCounters.maxUsedCount != 0 || aCounters.size != 0))
		c.failed = true;
}

} // namespace

void SyncParticleEmittersPortable(PortableSaveContext& theContext, Board*)
{
	if (TarvParticleHolder* aHolder = ParticleHolder())
		SaveGamePool::SyncPoolIdWords(theContext, aHolder->emitters);
	else
		SyncMissingPool(theContext);
}

void SyncParticlesPortable(PortableSaveContext& theContext, Board*)
{
	if (TarvParticleHolder* aHolder = ParticleHolder())
		SaveGamePool::SyncPoolIdWords(theContext, aHolder->particles);
	else
		SyncMissingPool(theContext);
}

// Reading this section also fills the emitter and particle slots that the systems list.
void SyncParticleSystemsPortable(PortableSaveContext& theContext, Board*)
{
	if (TarvParticleHolder* aHolder = ParticleHolder())
		SaveGamePool::SyncPoolSection<TarvParticleSystem, ParticleSystemSlots>(theContext, aHolder->particleSystems);
	else
		SyncMissingPool(theContext);
}

void SyncReanimationsPortable(PortableSaveContext& theContext, Board*)
{
	if (gEffectSystem != nullptr && gEffectSystem->reanimationHolder != nullptr)
		SaveGamePool::SyncPoolSection<Reanimation, ReanimationSlots>(theContext, gEffectSystem->reanimationHolder->reanimations);
	else
		SyncMissingPool(theContext);
}

void SyncTrailsPortable(PortableSaveContext& theContext, Board*)
{
	if (gEffectSystem != nullptr && gEffectSystem->trailHolder != nullptr)
		SaveGamePool::SyncPoolSection<Trail, TrailSlots>(theContext, gEffectSystem->trailHolder->trails);
	else
		SyncMissingPool(theContext);
}

void SyncAttachmentsPortable(PortableSaveContext& theContext, Board*)
{
	if (gEffectSystem != nullptr && gEffectSystem->attachmentHolder != nullptr)
		SaveGamePool::SyncPoolSection<Attachment, AttachmentSlots>(theContext, gEffectSystem->attachmentHolder->attachments);
	else
		SyncMissingPool(theContext);
}

// ---- Checks after a load ----

namespace
{

// Marks each id of theList in theSeen; false when one is not live in thePool or was seen before.
template <typename T> bool MarkListed(const TarvList<uint32_t>& theList, DataArray<T>& thePool, std::vector<bool>& theSeen)
{
	for (const TarvListNode<uint32_t>* aNode = theList.head; aNode != nullptr; aNode = aNode->next)
	{
		const uint32_t anIndex = aNode->value & 0xFFFF;
		// One theSeen is shared by the lists of a whole pool, so an id is refused when it appears
		// twice in one list and also when two owners list it.
		if (thePool.DataArrayTryToGet(aNode->value) == nullptr || theSeen[anIndex])
			return false;
		theSeen[anIndex] = true;
	}
	return true;
}

// Finds live slots that no list named. An id above 0xFFFF has a key in its high half and marks a
// live slot, such as 0x00010003; a free slot's word stays at or below 0xFFFF.
template <typename T> bool EveryLiveSeen(DataArray<T>& thePool, const std::vector<bool>& theSeen)
{
	for (uint32_t i = 0; i < thePool.maxUsedCount; i++)
		if (thePool.ids[i] > 0xFFFF && !theSeen[i])
			return false;
	return true;
}

// Checks that ownership forms a tree: each live emitter is listed by exactly one system and each
// live particle by exactly one emitter. Anything shared, stale or unlisted makes the result false.
bool ParticlePoolsValid(TarvParticleHolder& h)
{
	std::vector<bool> anEmitterSeen(h.emitters.maxSize, false);
	std::vector<bool> aParticleSeen(h.particles.maxSize, false);
	for (TarvParticleSystem& s : h.particleSystems)
	{
		if (!MarkListed(s.emitters, h.emitters, anEmitterSeen))
			return false;
		// The emitters can be fetched without a null test because MarkListed has just confirmed
		// that each id in this list is live.
		for (const TarvListNode<uint32_t>* aNode = s.emitters.head; aNode != nullptr; aNode = aNode->next)
			if (!MarkListed(h.emitters.DataArrayGet(aNode->value)->particles, h.particles, aParticleSeen))
				return false;
	}
	return EveryLiveSeen(h.emitters, anEmitterSeen) && EveryLiveSeen(h.particles, aParticleSeen);
}

bool ParticleSystemTypesValid(TarvParticleHolder& h)
{
	for (TarvParticleSystem& s : h.particleSystems)
	{
		const int aType = static_cast<int>(s.effectType);
		// -1 is let through as a system without a type.
		if (aType < -1 || aType >= NUM_PARTICLES)
			return false;
	}
	return true;
}

// NOTE: the frame run and the base pose index every track's frames; the attacher reads them
// without a bound, so they lie within the definition's frames.
bool FramesValid(const Reanimation& r)
{
	if (r.definition == nullptr || r.definition->tracks.Count() == 0)
		return true;
	// The first track's length stands for the frame count of the whole definition.
	const int64_t aFrames = r.definition->tracks[0].transforms.Count();
	// The sum is formed in 64 bits, since start and count may each be near the 32-bit limit. With
	// 10 frames, start 6 and count 4 pass, and count 5 fails.
	if (r.frameStart < 0 || r.frameCount < 0 || int64_t(r.frameStart) + r.frameCount > aFrames)
		return false;
	// The base pose is one of two special values or a real frame index below aFrames.
	return r.frameBasePose == REANIM_BASE_POSE_NONE || r.frameBasePose == REANIM_BASE_POSE_FRAME_START ||
		(r.frameBasePose >= 0 && r.frameBasePose < aFrames);
}

bool ReanimationsValid(ReanimationHolder& h)
{
	for (Reanimation& r : h.reanimations)
	{
		const int aType = static_cast<int>(r.reanimationType);
		if (aType < -1 || aType >= NUM_REANIMS)
			return false;
		// The negative type is ruled out before it is used as an index. A reanimation without a
		// definition may still carry a valid type.
		if (r.definition != nullptr && (aType < 0 || r.definition != &gReanimatorDefArray[aType]))
			return false;
		if (!FramesValid(r))
			return false;
	}
	return true;
}

// An attachment's entry count indexes its fixed entry array; each entry in use names an effect
// pool by its kind.
bool AttachmentsValid(AttachmentHolder& h)
{
	for (Attachment& a : h.attachments)
	{
		// The count has to be checked before the loop, which uses it to index the fixed array.
		if (a.numEffects < 0 || a.numEffects > MAX_EFFECTS_PER_ATTACHMENT)
			return false;
		for (int i = 0; i < a.numEffects; i++)
		{
			const int aKind = static_cast<int>(a.effects[i].effectKind);
			// Relies on Particle and Other being the lowest and highest kinds; a kind added
			// outside that span needs this test widened. Entries beyond numEffects are not looked
			// at.
			if (aKind < static_cast<int>(EffectType::Particle) || aKind > static_cast<int>(EffectType::Other))
				return false;
		}
	}
	return true;
}

} // namespace

// Looks across pools, so it gives a meaningful answer only after the effect sections have all been
// read. It reports and repairs nothing; an absent effect system or holder counts as valid.
bool LoadedEffectsValid()
{
	if (gEffectSystem == nullptr)
		return true;
	TarvParticleHolder* aParticles = gEffectSystem->particleHolder;
	if (aParticles != nullptr && (!ParticlePoolsValid(*aParticles) || !ParticleSystemTypesValid(*aParticles)))
		return false;
	if (gEffectSystem->attachmentHolder != nullptr && !AttachmentsValid(*gEffectSystem->attachmentHolder))
		return false;
	return gEffectSystem->reanimationHolder == nullptr || ReanimationsValid(*gEffectSystem->reanimationHolder);
}
