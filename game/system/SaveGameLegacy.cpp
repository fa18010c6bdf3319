// The reader of the older raw saved-level format ("userdata/game<id>_<mode>.dat"), which the
// saved-level reader falls back to when a file is not of the current format. Such a file holds
// memory images of an earlier 64-bit release: the board's own data, twelve pools as slot runs,
// the links of the effects, and the single objects. The images are never copied into our
// objects: each field is read at the place that release gave it (its class's fields in declared
// order, each on its natural boundary). Board objects and single objects go through the current
// format's readers of the earlier fixed layouts; the effect objects are read here.
#include "game/system/SaveGame.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvDebug.h"
#include "effects/TarvParticle.h"
#include "effects/Trail.h"
#include "framework/Buffer.h"
#include "framework/ByteCursor.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/SaveGamePool.h"

#include <zlib.h>

#include <bit>
#include <cstring>
#include <vector>

// A checksum of the text without its closing zero, hence the - 1. ReadHeader compares it with the
// third header word, so changing a single character, even a space, makes it refuse the files it
// accepts now.
const uint32_t SAVE_FILE_DATE = [] {
	static const char kDate[] = "Jul  2 201011:47:03";
	return static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(kDate), sizeof(kDate) - 1));
}();

// ---- SaveGameContext ----

SaveGameContext::SaveGameContext(const Vorla::Buffer& theBuffer) :
	buffer(&theBuffer), cursor(theBuffer.GetDataPtr(), static_cast<size_t>(theBuffer.GetDataLen()))
{
}

// Failure sticks: after the first short read each later call leaves the cursor alone and gives 0.
// Callers can therefore read several values in a row and test failed once.
void SaveGameContext::SyncUInt32(uint32_t& theValue)
{
	if (failed || !cursor.U32(&theValue))
	{
		failed = true;
		theValue = 0;
	}
}

void SaveGameContext::SyncInt32(int32_t& theValue)
{
	// Goes through the unsigned reader, so it shares its failure rule; the bits are kept, and
	// 0xFFFFFFFF becomes -1.
	uint32_t aValue = 0;
	SyncUInt32(aValue);
	theValue = static_cast<int32_t>(aValue);
}

// Reads a block that has its length in front and must be exactly theCount bytes long. A good
// result points into the file buffer and lives as long as that does. A failed one points to
// theCount zeros, so fixed offsets can still be read before failed is tested.
const uint8_t* SaveGameContext::SyncBytes(uint32_t theCount)
{
	uint32_t aLength = 0;
	SyncUInt32(aLength);
	const uint8_t* aBytes = nullptr;
	if (!failed && (aLength != theCount || !cursor.Take(theCount, &aBytes)))
		failed = true;
	if (failed)
	{
		// The scratch block is reused by the next failing call, so a pointer from an earlier
		// failure must not be kept in use past it.
		scratch.assign(theCount, 0);
		return scratch.data();
	}
	return aBytes;
}

// Copying form of the call above; after a failure theBuffer is filled with zeros. With a count of
// 0 it is not touched and may be null.
void SaveGameContext::SyncBytes(void* theBuffer, uint32_t theCount)
{
	const uint8_t* aBytes = SyncBytes(theCount);
	if (theCount > 0)
		std::memmove(theBuffer, aBytes, theCount);
}

// ---- Layouts of the earlier release ----

namespace
{

// Places fields one after the other, each on its boundary.
struct LayoutBuilder
{
	// The first free byte behind the fields placed so far.
	uint32_t at = 0;

	// Rounds up to the next multiple of theAlign, then reserves the size. With at = 4, an 8-byte
	// pointer gives (4 + 7) / 8 * 8 = 8, so four padding bytes are skipped and at becomes 16.
	constexpr uint32_t Field(uint32_t theSize, uint32_t theAlign)
	{
		at = (at + theAlign - 1) / theAlign * theAlign;
		const uint32_t anOffset = at;
		at += theSize;
		return anOffset;
	}
	constexpr uint32_t I32(uint32_t theCount = 1) { return Field(4 * theCount, 4); }
	constexpr uint32_t Bool() { return Field(1, 1); }
	constexpr uint32_t Pointer() { return Field(8, 8); }
	// Four int32.
	constexpr uint32_t Color() { return Field(16, 4); }
	// Head, tail, count and allocator.
	constexpr uint32_t List() { return Field(32, 8); }
	// Eight floats, then image, font and text pointers.
	constexpr uint32_t Transform() { return Field(56, 8); }
	// The image is padded to a multiple of 8, the largest boundary used by the fields above.
	constexpr uint32_t End() const { return (at + 7) / 8 * 8; }
};

struct ParticleSystemLayout
{
	uint32_t effectType, particleDef, holder, emitters, dead, isAttachment, renderOrder, dontUpdate, size;
};
// The order of the calls is the layout; the names on the left have no influence on it. Traced:
// type at 0, pointers at 8 and 16, list at 24, flags at 56 and 57, render order at 60, last flag
// at 64. The end, 65, rounds up to 72.
constexpr ParticleSystemLayout MakeParticleSystemLayout()
{
	LayoutBuilder b;
	ParticleSystemLayout l {};
	l.effectType = b.I32();
	l.particleDef = b.Pointer();
	l.holder = b.Pointer();
	l.emitters = b.List();
	l.dead = b.Bool();
	l.isAttachment = b.Bool();
	l.renderOrder = b.I32();
	l.dontUpdate = b.Bool();
	l.size = b.End();
	return l;
}

struct EmitterLayout
{
	uint32_t emitterDef, system, particles, spawnAccumulator, center, spawnedCount, systemAge, systemDuration,
		systemTime, lastSystemTime, dead, colorOverride, extraAdditiveDraw, scaleOverride, imageOverride,
		crossFadeTarget, crossFadeCountdown, frameOverride, systemTrackInterp, systemFieldInterp, size;
};
// The flags cause the padding here: dead sits at 80 and the colour at 84, and the image pointer
// moves from 108 to 112. The two arrays at the end depend on constants shared with the live
// classes, so a change of those moves the size.
constexpr EmitterLayout MakeEmitterLayout()
{
	LayoutBuilder b;
	EmitterLayout l {};
	l.emitterDef = b.Pointer();
	l.system = b.Pointer();
	l.particles = b.List();
	l.spawnAccumulator = b.I32();
	l.center = b.I32(2);
	l.spawnedCount = b.I32();
	l.systemAge = b.I32();
	l.systemDuration = b.I32();
	l.systemTime = b.I32();
	l.lastSystemTime = b.I32();
	l.dead = b.Bool();
	l.colorOverride = b.Color();
	l.extraAdditiveDraw = b.Bool();
	l.scaleOverride = b.I32();
	l.imageOverride = b.Pointer();
	l.crossFadeTarget = b.I32();
	l.crossFadeCountdown = b.I32();
	l.frameOverride = b.I32();
	l.systemTrackInterp = b.I32(NUM_SYSTEM_TRACKS);
	l.systemFieldInterp = b.I32(2 * kMaxParticleFields);
	l.size = b.End();
	return l;
}

struct ParticleLayout
{
	uint32_t emitter, duration, age, time, lastTime, animTime, velocity, position, frame, spinAngle, spinVelocity,
		crossFadePartner, crossFadeDuration, trackInterp, fieldInterp, size;
};
// After the leading pointer the fields are all 4-byte words, so there are no gaps between them:
// duration is at 8, velocity at 28 and position at 36.
constexpr ParticleLayout MakeParticleLayout()
{
	LayoutBuilder b;
	ParticleLayout l {};
	l.emitter = b.Pointer();
	l.duration = b.I32();
	l.age = b.I32();
	l.time = b.I32();
	l.lastTime = b.I32();
	l.animTime = b.I32();
	l.velocity = b.I32(2);
	l.position = b.I32(2);
	l.frame = b.I32();
	l.spinAngle = b.I32();
	l.spinVelocity = b.I32();
	l.crossFadePartner = b.I32();
	l.crossFadeDuration = b.I32();
	l.trackInterp = b.I32(NUM_PARTICLE_TRACKS);
	l.fieldInterp = b.I32(2 * kMaxParticleFields);
	l.size = b.End();
	return l;
}

struct ReanimationLayout
{
	uint32_t reanimationType, animTime, animRate, definition, loopType, dead, frameStart, frameCount, frameBasePose,
		overlayMatrix, colorOverride, trackInstances, loopCount, reanimationHolder, isAttachment, renderOrder,
		extraAdditiveColor, enableExtraAdditiveDraw, extraOverlayColor, enableExtraOverlayDraw, lastFrameTime,
		filterEffect, size;
};
// Pointers amid words leave gaps: definition goes to 16 although the rate ends at 12, and the
// holder to 112 although the loop count ends at 108. The last word ends at 176, which needs no
// padding.
constexpr ReanimationLayout MakeReanimationLayout()
{
	LayoutBuilder b;
	ReanimationLayout l {};
	l.reanimationType = b.I32();
	l.animTime = b.I32();
	l.animRate = b.I32();
	l.definition = b.Pointer();
	l.loopType = b.I32();
	l.dead = b.Bool();
	l.frameStart = b.I32();
	l.frameCount = b.I32();
	l.frameBasePose = b.I32();
	l.overlayMatrix = b.I32(9);
	l.colorOverride = b.Color();
	l.trackInstances = b.Pointer();
	l.loopCount = b.I32();
	l.reanimationHolder = b.Pointer();
	l.isAttachment = b.Bool();
	l.renderOrder = b.I32();
	l.extraAdditiveColor = b.Color();
	l.enableExtraAdditiveDraw = b.Bool();
	l.extraOverlayColor = b.Color();
	l.enableExtraOverlayDraw = b.Bool();
	l.lastFrameTime = b.I32();
	l.filterEffect = b.I32();
	l.size = b.End();
	return l;
}

struct TrackLayout
{
	uint32_t blendCounter, blendTime, blendTransform, shakeOverride, shakeX, shakeY, attachmentID, imageOverride,
		renderGroup, trackColor, ignoreClipRect, truncateDisappearingFrames, ignoreColorOverride,
		ignoreExtraAdditiveColor, size;
};
// The transform takes 8 to 63, and its three pointers are part of that space even though they are
// not read. The four flags fill 108 to 111, which gives the 112 bytes by which
// ReadReanimationLinks steps.
constexpr TrackLayout MakeTrackLayout()
{
	LayoutBuilder b;
	TrackLayout l {};
	l.blendCounter = b.I32();
	l.blendTime = b.I32();
	l.blendTransform = b.Transform();
	l.shakeOverride = b.I32();
	l.shakeX = b.I32();
	l.shakeY = b.I32();
	l.attachmentID = b.I32();
	l.imageOverride = b.Pointer();
	l.renderGroup = b.I32();
	l.trackColor = b.Color();
	l.ignoreClipRect = b.Bool();
	l.truncateDisappearingFrames = b.Bool();
	l.ignoreColorOverride = b.Bool();
	l.ignoreExtraAdditiveColor = b.Bool();
	l.size = b.End();
	return l;
}

struct TrailLayout
{
	uint32_t points, numPoints, dead, reserved, age, duration, trailDef, holder, trackInterp, translation,
		isAttachment, colorOverride, size;
};
// Each point is a pair of floats, hence twice the number of points. The flag behind numPoints
// leaves three padding bytes before the next word.
constexpr TrailLayout MakeTrailLayout()
{
	LayoutBuilder b;
	TrailLayout l {};
	l.points = b.I32(2 * kTrailMaxPoints);
	l.numPoints = b.I32();
	l.dead = b.Bool();
	l.reserved = b.I32();
	l.age = b.I32();
	l.duration = b.I32();
	l.trailDef = b.Pointer();
	l.holder = b.Pointer();
	l.trackInterp = b.I32(4);
	l.translation = b.I32(2);
	l.isAttachment = b.Bool();
	l.colorOverride = b.Color();
	l.size = b.End();
	return l;
}

constexpr ParticleSystemLayout kSystemImage = MakeParticleSystemLayout();
constexpr EmitterLayout kEmitterImage = MakeEmitterLayout();
constexpr ParticleLayout kParticleImage = MakeParticleLayout();
constexpr ReanimationLayout kReanimImage = MakeReanimationLayout();
constexpr TrackLayout kTrackImage = MakeTrackLayout();
constexpr TrailLayout kTrailImage = MakeTrailLayout();
// The sizes are fixed by files that already exist. If a track or point constant shared with the
// live classes changes, the build stops here before later offsets can drift unnoticed.
static_assert(kSystemImage.size == 72);
static_assert(kEmitterImage.size == 208);
static_assert(kParticleImage.size == 160);
static_assert(kReanimImage.size == 176);
static_assert(kTrackImage.size == 112);
static_assert(kTrailImage.size == 248);

// The earlier game objects: two link pointers, then x, y, width, height, visible, row and render
// order, then the class's earlier fixed layout.
constexpr uint32_t kObjectLinks = 16;
// 16 bytes of links, four words for position and size, one flag padded to 4, then row and render
// order: 16 + 16 + 4 + 8 = 44.
constexpr uint32_t kObjectLayoutStart = 44;
// Leading bytes skipped in the advice object's image, which starts with 8 and not 16 bytes ahead
// of its layout.
constexpr uint32_t kWidgetLinks = 8;

// The pools in file order: image size and slot stride; for the classes read through the current
// format, the earlier layout's tag, place in the image and size, and whether the class is a game
// object (whose base record comes from the image too).
struct LegacyPoolRow
{
	// Also the place of the slot's id word, which follows the image directly; see SlotId.
	uint32_t imageSize;
	// Distance from slot to slot: the image, its 4-byte id and padding. The first pool has 368 + 4
	// + 4 = 376, while the attachments need no padding at 776 + 4 = 780.
	uint32_t stride;
	// 0 in the rows of the effect pools that ReadEffectPool handles, where this and the next two
	// members are not used.
	uint32_t layoutTag;
	uint32_t layoutStart;
	uint32_t layoutSize;
	bool gameObject;
};
// Indexed by LegacyPool, so a row's position must match its enumerator. The effect rows take their
// image size from the layouts above.
constexpr LegacyPoolRow kPools[] = {
	{ 368, 376, 2, kObjectLayoutStart, 324, true },
	{ 336, 344, 2, kObjectLayoutStart, 292, true },
	{ 152, 160, 3, kObjectLayoutStart, 108, true },
	{ 216, 224, 3, kObjectLayoutStart, 172, true },
	{ 80, 88, 1, kObjectLinks, 64, false },
	{ 240, 248, 1, kObjectLinks, 224, false },
	{ kSystemImage.size, 80, 0, 0, 0, false },
	{ kEmitterImage.size, 216, 0, 0, 0, false },
	{ kParticleImage.size, 168, 0, 0, 0, false },
	{ kReanimImage.size, 184, 0, 0, 0, false },
	{ kTrailImage.size, 256, 0, 0, 0, false },
	{ 776, 780, 1, 0, 776, false },
};
// ReadBoardPool copies layoutSize bytes from layoutStart, and this keeps that range within the
// image. For the second row 44 + 292 = 336, exactly the image size.
constexpr bool LayoutsFitTheirImages()
{
	for (const LegacyPoolRow& aRow : kPools)
		if (aRow.layoutStart + aRow.layoutSize > aRow.imageSize)
			return false;
	return kPools[0].imageSize == kObjectLayoutStart + 324;
}
static_assert(LayoutsFitTheirImages());
// Both the index into kPools and the order of the pools in the file, which ReadPools follows.
enum LegacyPool
{
	LEGACY_POOL_RIRIRAS,
	LEGACY_POOL_PLANTS,
	LEGACY_POOL_PROJECTILES,
	LEGACY_POOL_COINS,
	LEGACY_POOL_MOWERS,
	LEGACY_POOL_GRID_ITEMS,
	LEGACY_POOL_PARTICLE_SYSTEMS,
	LEGACY_POOL_EMITTERS,
	LEGACY_POOL_PARTICLES,
	LEGACY_POOL_REANIMATIONS,
	LEGACY_POOL_TRAILS,
	LEGACY_POOL_ATTACHMENTS,
};
// Behind the image there must be room for the id word, and a stride divisible by 4 keeps the words
// of each slot at multiples of 4 within the run.
constexpr bool StridesHoldTheirImages()
{
	for (const LegacyPoolRow& aRow : kPools)
		if (aRow.stride < aRow.imageSize + 4 || aRow.stride % 4 != 0)
			return false;
	return true;
}
static_assert(StridesHoldTheirImages());

using Vorla::F32At;
using Vorla::I32At;
using Vorla::U32At;
// A byte other than 0 counts as true, so the value never reaches a bool as a raw byte.
bool BoolAt(const uint8_t* theBytes, uint32_t theOffset)
{
	return theBytes[theOffset] != 0;
}
void FloatsAt(const uint8_t* theBytes, uint32_t theOffset, float* theValues, int theCount)
{
	for (int i = 0; i < theCount; i++)
		theValues[i] = F32At(theBytes, theOffset + 4 * uint32_t(i));
}
// The four words are passed to the constructor in stored order.
Vorla::Color ColorAt(const uint8_t* theBytes, uint32_t theOffset)
{
	return Vorla::Color(I32At(theBytes, theOffset), I32At(theBytes, theOffset + 4), I32At(theBytes, theOffset + 8),
		I32At(theBytes, theOffset + 12));
}
void MatrixAt(const uint8_t* theBytes, uint32_t theOffset, Vorla::VorlaMatrix3& m)
{
	float* aValues[] = { &m.m00, &m.m01, &m.m02, &m.m10, &m.m11, &m.m12, &m.m20, &m.m21, &m.m22 };
	for (uint32_t i = 0; i < 9; i++)
		*aValues[i] = F32At(theBytes, theOffset + 4 * i);
}

// ---- Effect images ----

void ReadSystemImage(const uint8_t* p, TarvParticleSystem& s)
{
	// The definition, holder and emitter list in the image are addresses of a past process and
	// mean nothing now. They are left out here and set by ReadParticleLinks.
	const ParticleSystemLayout& l = kSystemImage;
	s.effectType = static_cast<ParticleEffect>(I32At(p, l.effectType));
	s.dead = BoolAt(p, l.dead);
	s.isAttachment = BoolAt(p, l.isAttachment);
	s.renderOrder = I32At(p, l.renderOrder);
	s.dontUpdate = BoolAt(p, l.dontUpdate);
}

void ReadEmitterImage(const uint8_t* p, TarvParticleEmitter& e)
{
	// Definition, system, particle list and override image are not taken from the image;
	// ReadEmitterLinks sets them from the link data that follows the pools.
	const EmitterLayout& l = kEmitterImage;
	e.spawnAccumulator = F32At(p, l.spawnAccumulator);
	e.center = { F32At(p, l.center), F32At(p, l.center + 4) };
	e.spawnedCount = I32At(p, l.spawnedCount);
	e.systemAge = I32At(p, l.systemAge);
	e.systemDuration = I32At(p, l.systemDuration);
	e.systemTime = F32At(p, l.systemTime);
	e.lastSystemTime = F32At(p, l.lastSystemTime);
	e.dead = BoolAt(p, l.dead);
	e.colorOverride = ColorAt(p, l.colorOverride);
	e.extraAdditiveDraw = BoolAt(p, l.extraAdditiveDraw);
	e.scaleOverride = F32At(p, l.scaleOverride);
	// An id and not an address, so it can be taken over: ReadEffectPool restores the id words
	// unchanged.
	e.crossFadeTarget = U32At(p, l.crossFadeTarget);
	e.crossFadeCountdown = I32At(p, l.crossFadeCountdown);
	e.frameOverride = I32At(p, l.frameOverride);
	FloatsAt(p, l.systemTrackInterp, e.systemTrackInterp, NUM_SYSTEM_TRACKS);
	FloatsAt(p, l.systemFieldInterp, &e.systemFieldInterp[0][0], 2 * kMaxParticleFields);
}

void ReadParticleImage(const uint8_t* p, TarvParticle& t)
{
	// The back pointer to the emitter is left to ReadEmitterLinks, which sets it while walking the
	// emitter's list.
	const ParticleLayout& l = kParticleImage;
	t.duration = I32At(p, l.duration);
	t.age = I32At(p, l.age);
	t.time = F32At(p, l.time);
	t.lastTime = F32At(p, l.lastTime);
	t.animTime = F32At(p, l.animTime);
	t.velocity = { F32At(p, l.velocity), F32At(p, l.velocity + 4) };
	t.position = { F32At(p, l.position), F32At(p, l.position + 4) };
	t.frame = I32At(p, l.frame);
	t.spinAngle = F32At(p, l.spinAngle);
	t.spinVelocity = F32At(p, l.spinVelocity);
	t.crossFadePartner = U32At(p, l.crossFadePartner);
	t.crossFadeDuration = I32At(p, l.crossFadeDuration);
	FloatsAt(p, l.trackInterp, t.trackInterp, NUM_PARTICLE_TRACKS);
	FloatsAt(p, l.fieldInterp, &t.fieldInterp[0][0], 2 * kMaxParticleFields);
}

void ReadReanimationImage(const uint8_t* p, Reanimation& r)
{
	// Definition, holder and track block are skipped as dead addresses; ReadReanimationLinks
	// supplies them. The enum values are cast as they stand, without a range test at this point.
	const ReanimationLayout& l = kReanimImage;
	r.reanimationType = static_cast<ReanimationType>(I32At(p, l.reanimationType));
	r.animTime = F32At(p, l.animTime);
	r.animRate = F32At(p, l.animRate);
	r.loopType = static_cast<ReanimLoopType>(I32At(p, l.loopType));
	r.dead = BoolAt(p, l.dead);
	r.frameStart = I32At(p, l.frameStart);
	r.frameCount = I32At(p, l.frameCount);
	r.frameBasePose = I32At(p, l.frameBasePose);
	MatrixAt(p, l.overlayMatrix, r.overlayMatrix);
	r.colorOverride = ColorAt(p, l.colorOverride);
	r.loopCount = I32At(p, l.loopCount);
	r.isAttachment = BoolAt(p, l.isAttachment);
	r.renderOrder = I32At(p, l.renderOrder);
	r.extraAdditiveColor = ColorAt(p, l.extraAdditiveColor);
	r.enableExtraAdditiveDraw = BoolAt(p, l.enableExtraAdditiveDraw);
	r.extraOverlayColor = ColorAt(p, l.extraOverlayColor);
	r.enableExtraOverlayDraw = BoolAt(p, l.enableExtraOverlayDraw);
	r.lastFrameTime = F32At(p, l.lastFrameTime);
	r.filterEffect = static_cast<FilterEffect>(I32At(p, l.filterEffect));
}

void ReadTrackImage(const uint8_t* p, ReanimatorTrackInstance& t)
{
	// The override image is not set here. Its id is stored apart, behind the track run, and is
	// read by ReadReanimationLinks.
	const TrackLayout& l = kTrackImage;
	t.blendCounter = I32At(p, l.blendCounter);
	t.blendTime = I32At(p, l.blendTime);
	ReanimatorTransform& b = t.blendTransform;
	float* aValues[] = { &b.x, &b.y, &b.kx, &b.ky, &b.sx, &b.sy, &b.f, &b.a };
	// Only the eight floats of the transform are read; the pointers behind them start at 32 within
	// it and are replaced by fixed values below.
	for (uint32_t i = 0; i < 8; i++)
		*aValues[i] = F32At(p, l.blendTransform + 4 * i);
	b.image = nullptr;
	b.font = nullptr;
	b.text = gDefEmptyString;
	t.shakeOverride = F32At(p, l.shakeOverride);
	t.shakeX = F32At(p, l.shakeX);
	t.shakeY = F32At(p, l.shakeY);
	t.attachmentID = U32At(p, l.attachmentID);
	t.renderGroup = I32At(p, l.renderGroup);
	t.trackColor = ColorAt(p, l.trackColor);
	t.ignoreClipRect = BoolAt(p, l.ignoreClipRect);
	t.truncateDisappearingFrames = BoolAt(p, l.truncateDisappearingFrames);
	t.ignoreColorOverride = BoolAt(p, l.ignoreColorOverride);
	t.ignoreExtraAdditiveColor = BoolAt(p, l.ignoreExtraAdditiveColor);
}

void ReadTrailImage(const uint8_t* p, Trail& t)
{
	// Reads the whole point array regardless of numPoints; definition and holder come later from
	// ReadTrailLinks.
	const TrailLayout& l = kTrailImage;
	for (int i = 0; i < kTrailMaxPoints; i++)
		t.points[i] = TrailPoint();
	for (uint32_t i = 0; i < uint32_t(kTrailMaxPoints); i++)
	{
		// A point takes 8 bytes, so point 3 has its x at 24 and its y at 28 from the start of the
		// array.
		t.points[i].x = F32At(p, l.points + 8 * i);
		t.points[i].y = F32At(p, l.points + 8 * i + 4);
	}
	t.numPoints = I32At(p, l.numPoints);
	t.dead = BoolAt(p, l.dead);
	t.reserved = I32At(p, l.reserved);
	t.age = I32At(p, l.age);
	t.duration = I32At(p, l.duration);
	FloatsAt(p, l.trackInterp, t.trackInterp, 4);
	t.translation = { F32At(p, l.translation), F32At(p, l.translation + 4) };
	t.isAttachment = BoolAt(p, l.isAttachment);
	t.colorOverride = ColorAt(p, l.colorOverride);
}

// ---- Reading ----

// The 25-byte base record of the current format from an earlier game object's image.
std::vector<uint8_t> BaseRecordOf(const uint8_t* theImage)
{
	// Drops the padding of the image: 16 bytes of position and size, the visible byte at 32, then
	// row and render order from 36 to 43, skipping 33 to 35. That makes 16 + 1 + 8 = 25.
	std::vector<uint8_t> aBase(theImage + kObjectLinks, theImage + kObjectLinks + 16);
	aBase.push_back(theImage[32]);
	aBase.insert(aBase.end(), theImage + 36, theImage + 44);
	return aBase;
}

// Runs a section routine of the current format over theSection's bytes; false when it failed.
bool ApplySection(SaveSectionFn theSync, const std::vector<uint8_t>& theSection, Board* theBoard)
{
	// The routine works on a context of its own, so its failure does not mark the older file's
	// context; the result has to be passed on by the caller.
	DataReader aReader;
	aReader.OpenMemory(theSection.data(), theSection.size(), false);
	PortableSaveContext aContext;
	aContext.reading = true;
	aContext.reader = &aReader;
	theSync(aContext, theBoard);
	return !aContext.failed;
}

// A single object's image as the one-blob section its current reader takes: the base record
// (for a game object) and the earlier layout under theTag.
bool ApplyObjectImage(SaveSectionFn theSync, const uint8_t* theImage, bool theGameObject, uint32_t theLinks,
	uint32_t theTag, uint32_t theLayoutSize, Board* theBoard)
{
	std::vector<uint8_t> aRecords;
	if (theGameObject)
	{
		// The base record goes in front of the layout record, in the same order as ReadBoardPool
		// uses for pool slots.
		const std::vector<uint8_t> aBase = BaseRecordOf(theImage);
		AppendRecord(aRecords, SAVE_SECTION_TAG, aBase.data(), static_cast<uint32_t>(aBase.size()));
	}
	AppendRecord(aRecords, theTag, theImage + theLinks, theLayoutSize);
	std::vector<uint8_t> aSection;
	// The section is one blob, so the byte length of its records stands in front of them.
	AppendU32LE(aSection, static_cast<uint32_t>(aRecords.size()));
	aSection.insert(aSection.end(), aRecords.begin(), aRecords.end());
	return ApplySection(theSync, aSection, theBoard);
}

// A pool as it stands in the file. The slots are not copied: the pointer leads into the file
// buffer and is valid while that buffer is.
struct PoolRun
{
	uint32_t freeListHead = 0;
	uint32_t maxUsedCount = 0;
	uint32_t size = 0;
	const uint8_t* slots = nullptr;
};

// The three counters and the slot run of a pool of theCapacity; false (and failed) when the
// mark passes the capacity or the run is not there.
bool ReadPoolRun(SaveGameContext& c, const LegacyPoolRow& theRow, uint32_t theCapacity, PoolRun& theRun)
{
	c.SyncUInt32(theRun.freeListHead);
	c.SyncUInt32(theRun.maxUsedCount);
	c.SyncUInt32(theRun.size);
	// The mark is tested before it is multiplied by the stride, so the length asked for below is
	// bounded by the pool's capacity. The file's own run length must then equal that product: 3
	// plants need 3 * 344 = 1032 bytes.
	if (c.failed || theRun.maxUsedCount > theCapacity)
	{
		c.failed = true;
		return false;
	}
	theRun.slots = c.SyncBytes(theRun.maxUsedCount * theRow.stride);
	return !c.failed;
}

// The index must be below maxUsedCount. For slot 2 of the plants the id is at 2 * 344 + 336 =
// 1024.
uint32_t SlotId(const PoolRun& theRun, const LegacyPoolRow& theRow, uint32_t theIndex)
{
	return U32At(theRun.slots, theIndex * theRow.stride + theRow.imageSize);
}

// A board pool's run turned into the current format's pool section, then read by its routine.
template <typename T>
bool ReadBoardPool(SaveGameContext& c, LegacyPool thePool, DataArray<T>& theArray, SaveSectionFn theSync, Board* theBoard)
{
	const LegacyPoolRow& aRow = kPools[thePool];
	PoolRun aRun;
	if (!ReadPoolRun(c, aRow, theArray.maxSize, aRun))
		return false;
	std::vector<uint8_t> aSection;
	// The run supplies three counters only; the next key and the capacity are taken from the pool
	// as it is now, to complete the five that the section starts with.
	for (uint32_t aValue : { aRun.freeListHead, aRun.maxUsedCount, aRun.size, theArray.nextKey, theArray.maxSize })
		AppendU32LE(aSection, aValue);
	for (uint32_t i = 0; i < aRun.maxUsedCount; i++)
	{
		const uint32_t anId = SlotId(aRun, aRow, i);
		// Each slot up to the mark gets its id word and a record length, free slots included,
		// since the section has no other way to tell the slots apart.
		AppendU32LE(aSection, anId);
		std::vector<uint8_t> aRecords;
		// A free slot has no key in its id. Its image is left-over memory, so it contributes no
		// records and a length of 0.
		if (anId > 0xFFFF)
		{
			const uint8_t* anImage = aRun.slots + i * aRow.stride;
			if (aRow.gameObject)
			{
				const std::vector<uint8_t> aBase = BaseRecordOf(anImage);
				AppendRecord(aRecords, SAVE_SECTION_TAG, aBase.data(), static_cast<uint32_t>(aBase.size()));
			}
			AppendRecord(aRecords, aRow.layoutTag, anImage + aRow.layoutStart, aRow.layoutSize);
		}
		AppendU32LE(aSection, static_cast<uint32_t>(aRecords.size()));
		aSection.insert(aSection.end(), aRecords.begin(), aRecords.end());
	}
	// The pool itself is changed only here, by the section routine, which also applies the current
	// format's rules to the rebuilt data.
	return ApplySection(theSync, aSection, theBoard);
}

// An effect pool's counters, id words and live images (theRead), each live slot made fresh first.
template <typename T, typename Read>
bool ReadEffectPool(SaveGameContext& c, LegacyPool thePool, DataArray<T>& theArray, Read theRead)
{
	const LegacyPoolRow& aRow = kPools[thePool];
	PoolRun aRun;
	if (!ReadPoolRun(c, aRow, theArray.maxSize, aRun))
		return false;
	const PoolCounters aCounters { aRun.freeListHead, aRun.maxUsedCount, aRun.size, theArray.nextKey, theArray.maxSize };
	// The counters are checked together before the first one is stored, so a refused set leaves
	// the pool as it was.
	if (!PoolCountersValid(aCounters, theArray.maxSize))
		return false;
	theArray.freeListHead = aRun.freeListHead;
	theArray.maxUsedCount = aRun.maxUsedCount;
	theArray.size = aRun.size;
	for (uint32_t i = 0; i < aRun.maxUsedCount; i++)
	{
		// The words of free slots are copied as well, because they carry the free list.
		theArray.ids[i] = SlotId(aRun, aRow, i);
		if (theArray.ids[i] > 0xFFFF)
		{
			// The slot is made fresh first because theRead leaves out the pointers and lists;
			// until the link readers run, these hold their fresh values and not those of a former
			// object.
			SaveGamePool::MakeFresh(&theArray.block[i]);
			theRead(aRun.slots + i * aRow.stride, theArray.block[i]);
		}
	}
	// Done after the loop, since the words are judged as a whole against the mark, the free list
	// head and the live count.
	return PoolIdsValid(theArray.ids, aRun.maxUsedCount, aRun.freeListHead, aRun.size);
}

// An id list of the older format: i32 count, then per id a u32 length of 4 and the id.
bool ReadLegacyIdList(SaveGameContext& c, TarvList<uint32_t>& theList, TarvAllocator* theAllocator)
{
	int32_t aCount = 0;
	c.SyncInt32(aCount);
	// The list is emptied under its former allocator before the new one is set, and before the
	// first return, so a refused count leaves an empty list.
	theList.RemoveAll();
	theList.allocator = theAllocator;
	// An id costs 8 bytes here, its length word and itself. With 24 bytes left a count of 3 passes
	// and 4 is refused, which bounds the loop and the nodes it adds.
	if (c.failed || aCount < 0 || static_cast<size_t>(aCount) > c.cursor.Left() / 8)
		return false;
	for (int32_t i = 0; i < aCount; i++)
	{
		uint32_t aLength = 0;
		uint32_t anId = 0;
		c.SyncUInt32(aLength);
		c.SyncUInt32(anId);
		// A wrong length does not end the loop; the sticky failure turns the remaining ids into 0
		// and the result becomes false.
		if (aLength != 4)
			c.failed = true;
		theList.AddTail(anId);
	}
	return !c.failed;
}

// An image id: 881 none, an image's resource id that image; any other fails.
bool ReadImageId(SaveGameContext& c, Vorla::Image*& theImage)
{
	int32_t anId = 0;
	c.SyncInt32(anId);
	// When the read itself fails, theImage is left unchanged, as ImageOfSavedRef is then not
	// reached.
	return !c.failed && ImageOfSavedRef(anId, theImage);
}

// Reads an emitter's links in file order: definition index, override image, particle ids. The
// system's definition must be set already, since the index counts within its emitter table.
bool ReadEmitterLinks(SaveGameContext& c, TarvParticleSystem& s, TarvParticleEmitter& e, TarvParticleHolder& h)
{
	e.system = &s;
	int32_t anIndex = -1;
	c.SyncInt32(anIndex);
	if (c.failed || s.particleDef == nullptr || anIndex < 0 || anIndex >= s.particleDef->emitters.Count())
		return false;
	e.emitterDef = &s.particleDef->emitters[anIndex];
	// The order of the two calls is the order in the file, and || stops at the first failure.
	if (!ReadImageId(c, e.imageOverride) || !ReadLegacyIdList(c, e.particles, &h.particleListAllocator))
		return false;
	for (TarvListNode<uint32_t>* aNode = e.particles.head; aNode != nullptr; aNode = aNode->next)
	{
		// The index is bounded before the slot is written to. Whether the id is live or listed
		// twice is not decided here.
		if ((aNode->value & 0xFFFF) >= h.particles.maxSize)
			return false;
		h.particles.block[aNode->value & 0xFFFF].emitter = &e;
	}
	return true;
}

// The file stores no system ids with the links; they are matched to the live systems in pool
// order. The pools must therefore have been restored first, or the entries would go to the wrong
// systems.
bool ReadParticleLinks(SaveGameContext& c, TarvParticleHolder& h)
{
	for (TarvParticleSystem& s : h.particleSystems)
	{
		int32_t aDef = -1;
		c.SyncInt32(aDef);
		// The same limits as in the current format's record: -1 for none, otherwise below both the
		// number of types and the number of loaded definitions.
		if (c.failed || aDef < -1 || aDef >= NUM_PARTICLES || aDef >= gParticleDefCount)
			return false;
		s.particleDef = aDef < 0 ? nullptr : &gParticleDefArray[aDef];
		s.holder = &h;
		if (!ReadLegacyIdList(c, s.emitters, &h.particleListAllocator))
			return false;
		for (TarvListNode<uint32_t>* aNode = s.emitters.head; aNode != nullptr; aNode = aNode->next)
		{
			// The range test stands left of || so that the slot is addressed only after it. Each
			// emitter's links follow the system's id list directly, in list order.
			if ((aNode->value & 0xFFFF) >= h.emitters.maxSize ||
				!ReadEmitterLinks(c, s, h.emitters.block[aNode->value & 0xFFFF], h))
				return false;
		}
	}
	return true;
}

// For each live reanimation the file has a definition index, then a run of track images, then one
// image id per track. The length of the last two follows from the definition's track count.
bool ReadReanimationLinks(SaveGameContext& c, ReanimationHolder& h)
{
	for (Reanimation& r : h.reanimations)
	{
		int32_t aDef = -1;
		c.SyncInt32(aDef);
		if (c.failed || aDef < -1 || aDef >= NUM_REANIMS || (aDef >= 0 && gReanimatorDefArray == nullptr))
			return false;
		// Loaded here because TrackCount below depends on the definition.
		if (aDef >= 0)
			ReanimatorEnsureDefinitionLoaded(static_cast<ReanimationType>(aDef), false);
		r.definition = aDef < 0 ? nullptr : &gReanimatorDefArray[aDef];
		r.reanimationHolder = &h;
		const int aCount = r.TrackCount();
		// Without tracks the file has neither a run nor image ids, so reading goes on with the
		// next reanimation.
		if (aCount <= 0)
			continue;
		const int aSize = aCount * static_cast<int>(sizeof(ReanimatorTrackInstance));
		r.trackInstances = static_cast<ReanimatorTrackInstance*>(FindGlobalAllocator(aSize)->Calloc(aSize));
		// The run's stored length must equal the count times 112, so a definition with another
		// number of tracks than when the file was written is refused: 10 tracks need 1120 bytes. A
		// failed run gives zeros, and the first ReadImageId then returns false.
		const uint8_t* aTracks = c.SyncBytes(static_cast<uint32_t>(aCount) * kTrackImage.size);
		for (int i = 0; i < aCount; i++)
			ReadTrackImage(aTracks + uint32_t(i) * kTrackImage.size, r.trackInstances[i]);
		// A second loop is needed because the ids come after the whole run and are not mixed in
		// with the images.
		for (int i = 0; i < aCount; i++)
			if (!ReadImageId(c, r.trackInstances[i].imageOverride))
				return false;
	}
	return !c.failed;
}

// One definition index per live trail, in pool order; only -1 and 0 are accepted.
bool ReadTrailLinks(SaveGameContext& c, TrailHolder& h)
{
	for (Trail& t : h.trails)
	{
		int32_t aDef = -1;
		c.SyncInt32(aDef);
		if (c.failed || aDef < -1 || aDef > 0 || (aDef == 0 && gTrailDefArray == nullptr))
			return false;
		t.trailDef = aDef < 0 ? nullptr : &gTrailDefArray[0];
		t.holder = &h;
	}
	return true;
}

bool ReadHeader(SaveGameContext& c)
{
	// Three words behind their own length word: magic, version and SAVE_FILE_DATE. All three must
	// match exactly.
	const uint8_t* aHeader = c.SyncBytes(12);
	return !c.failed && U32At(aHeader, 0) == SAVE_LEGACY_MAGIC && U32At(aHeader, 4) == SAVE_LEGACY_VERSION &&
		U32At(aHeader, 8) == SAVE_FILE_DATE;
}

// Hands each board field to the current format's reader, tags from 1 up to and including the last,
// each cut from the run at the place given for its tag. If the run could not be read, zeros are
// applied; ReadLegacyBody tests the context right after the call.
void ReadBoardRun(SaveGameContext& c, Board* theBoard)
{
	const uint8_t* aRun = c.SyncBytes(SAVE_LEGACY_BOARD_RUN_SIZE);
	for (uint32_t aTag = 1; aTag <= SAVE_BOARD_FIELD_COUNT; aTag++)
	{
		uint32_t anOffset = 0;
		uint32_t aSize = 0;
		LegacyBoardFieldPlace(aTag, &anOffset, &aSize);
		ApplyBoardField(aTag, aRun + anOffset, aSize, theBoard);
	}
}

// The chain of && is the file order and ends at the first pool that fails, leaving the earlier
// ones already replaced. Attachments take the board pool path because their section routine
// accepts the fixed layout under tag 1.
bool ReadPools(SaveGameContext& c, Board* b, EffectSystem& e)
{
	TarvParticleHolder& p = *e.particleHolder;
	return ReadBoardPool(c, LEGACY_POOL_RIRIRAS, b->zombies, &SyncRirirasPortable, b) &&
		ReadBoardPool(c, LEGACY_POOL_PLANTS, b->plants, &SyncPlantsPortable, b) &&
		ReadBoardPool(c, LEGACY_POOL_PROJECTILES, b->projectiles, &SyncProjectilesPortable, b) &&
		ReadBoardPool(c, LEGACY_POOL_COINS, b->coins, &SyncCoinsPortable, b) &&
		ReadBoardPool(c, LEGACY_POOL_MOWERS, b->voveMowers, &SyncMowersPortable, b) &&
		ReadBoardPool(c, LEGACY_POOL_GRID_ITEMS, b->gridItems, &SyncGridItemsPortable, b) &&
		ReadEffectPool(c, LEGACY_POOL_PARTICLE_SYSTEMS, p.particleSystems, ReadSystemImage) &&
		ReadEffectPool(c, LEGACY_POOL_EMITTERS, p.emitters, ReadEmitterImage) &&
		ReadEffectPool(c, LEGACY_POOL_PARTICLES, p.particles, ReadParticleImage) &&
		ReadEffectPool(c, LEGACY_POOL_REANIMATIONS, e.reanimationHolder->reanimations, ReadReanimationImage) &&
		ReadEffectPool(c, LEGACY_POOL_TRAILS, e.trailHolder->trails, ReadTrailImage) &&
		ReadBoardPool(c, LEGACY_POOL_ATTACHMENTS, e.attachmentHolder->attachments, &SyncAttachmentsPortable, b);
}

bool ReadSingleObjects(SaveGameContext& c, Board* b)
{
	// The six images are taken before one of them is applied, so a file that ends among them
	// changes none of these objects.
	const uint8_t* aCursor = c.SyncBytes(88);
	const uint8_t* aPreview = c.SyncBytes(56);
	const uint8_t* anAdvice = c.SyncBytes(kWidgetLinks + 1312);
	const uint8_t* aBank = c.SyncBytes(936);
	const uint8_t* aRules = c.SyncBytes(kObjectLinks + 352);
	const uint8_t* aMusic = c.SyncBytes(kObjectLinks + 72);
	// Each size is the skipped front plus the layout: 44 + 44 = 88 for the cursor, 44 + 12 = 56
	// for the preview, 44 + 892 = 936 for the seed bank.
	return !c.failed && ApplyObjectImage(&SyncCursorPortable, aCursor, true, kObjectLayoutStart, 2, 44, b) &&
		ApplyObjectImage(&SyncCursorPreviewPortable, aPreview, true, kObjectLayoutStart, 2, 12, b) &&
		ApplyObjectImage(&SyncAdvicePortable, anAdvice, false, kWidgetLinks, 1, 1312, b) &&
		ApplyObjectImage(&SyncSeedBankPortable, aBank, true, kObjectLayoutStart, 2, 892, b) &&
		ApplyObjectImage(&SyncChallengePortable, aRules, false, kObjectLinks, 1, 352, b) &&
		ApplyObjectImage(&SyncMusicPortable, aMusic, false, kObjectLinks, 1, 72, b);
}

// Steps 2 to 8 of the older format after its header: false on the first failure.
bool ReadLegacyBody(SaveGameContext& c, Board* theBoard, EffectSystem& theEffects)
{
	ReadBoardRun(c, theBoard);
	// The links can be read only after the last pool, since they address slots across pools and
	// are matched to the live objects found there.
	if (c.failed || !ReadPools(c, theBoard, theEffects) || !ReadParticleLinks(c, *theEffects.particleHolder) ||
		!ReadReanimationLinks(c, *theEffects.reanimationHolder) || !ReadTrailLinks(c, *theEffects.trailHolder) ||
		!ReadSingleObjects(c, theBoard))
		return false;
	uint32_t anEnd = 0;
	c.SyncUInt32(anEnd);
	// The closing word repeats the magic. A body read out of step would most likely not end on it,
	// so this confirms the lengths taken on the way.
	return !c.failed && anEnd == SAVE_LEGACY_MAGIC;
}

} // namespace

// Makes the sizes of the file's images available outside this file. The values are filled in by
// position, so their order must match the members of LegacyLayoutSizes.
LegacyLayoutSizes GetLegacyLayoutSizes()
{
	return { SAVE_LEGACY_BOARD_RUN_SIZE, kSystemImage.size, kEmitterImage.size, kParticleImage.size, kReanimImage.size,
		kTrackImage.size, kTrailImage.size };
}

bool VoveLoadGameLegacy(Board* theBoard, const uint8_t* theData, size_t theSize)
{
	// The size limit has to be tested before the cast to int for SetData below.
	if (theBoard == nullptr || theData == nullptr || gEffectSystem == nullptr || gEffectSystem->particleHolder == nullptr ||
		theSize > size_t(Vorla::Buffer::MAX_BYTES))
		return false;
	Vorla::Buffer aBuffer;
	aBuffer.SetData(theData, static_cast<int>(theSize));
	// The context and the pool runs point into aBuffer, so it must live until the load is
	// finished.
	SaveGameContext aContext(aBuffer);
	// The header is tested before the board is touched, so a file of another kind is turned down
	// without side effects on it. A failure after this point leaves the board partly overwritten.
	if (!ReadHeader(aContext))
		return false;
	// From here each way out must end the pending music, either with DropLoadedMusic on failure or
	// with CommitLoadedMusic on success.
	BeginLoadedMusic();
	// NOTE: the older format never held the values the current one checks after a load; they are
	// checked here too, so a damaged older file cannot crash the level either.
	if (!ReadLegacyBody(aContext, theBoard, *gEffectSystem) || !ValidateLoadedBoard(theBoard))
	{
		DropLoadedMusic();
		return false;
	}
	// Done only after the whole body was read and the board passed its checks.
	CommitLoadedMusic(theBoard);
	TarvTrace("Loaded save game (legacy)");
	FixBoardAfterLoad(theBoard);
	// A board may be loaded without an application; then there is no scene to switch.
	if (theBoard->app != nullptr)
		theBoard->app->gameScene = APP_SCENE_PLAYING;
	return true;
}
