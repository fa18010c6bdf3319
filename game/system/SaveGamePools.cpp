// Chunks 2 to 7 of the saved level: the board's pools of zombies, plants, projectiles, coins, vove
// mowers and grid items. Every pool is stored as it stands (its counters, the id word of each slot
// up to the high-water mark, one record blob per slot), so loaded objects keep their ids and every
// id reference between them stays good. The class records are field lists in record order, each
// field with its offset in the earlier fixed layout, so the record and the old layouts are written
// down once.
#include "game/system/SaveGame.h"
#include "game/system/SaveGamePool.h"

#include "framework/TRect.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/VoveMower.h"
#include "game/system/DataSync.h"
#include "game/system/PlayerInfo.h"
#include "game/VoveCommon.h"

#include <bit>
#include <cstring>
#include <new>
#include <type_traits>

// ---- Fields ----

namespace
{

// SyncField and ReadOldField test this trait at compile time. A rectangle is neither an enum nor a
// scalar, so without the specialization below it would fall through to their static_assert and not
// compile.
template <typename T> struct IsRect : std::false_type
{
};
template <> struct IsRect<Vorla::TRect<int>> : std::true_type
{
};

using Vorla::U32At;

// The same two calls serve both directions: when writing, the halves carry the value out; when
// reading, they are overwritten and joined again below. 0x100000002 travels as 2, then 1.
void SyncInt64(PortableSaveContext& c, int64_t& theValue)
{
	uint32_t aLow = static_cast<uint32_t>(static_cast<uint64_t>(theValue));
	uint32_t aHigh = static_cast<uint32_t>(static_cast<uint64_t>(theValue) >> 32);
	c.SyncUInt32(aLow);
	c.SyncUInt32(aHigh);
	// Joined as unsigned, so a high half with its top bit set gives back a negative value without
	// a signed shift. When writing, the caller's value is left alone.
	if (c.reading)
		theValue = static_cast<int64_t>(uint64_t(aHigh) << 32 | aLow);
}

// The 80-byte potted plant of a coin record: i64 values as two u32, low half first.
void SyncPottedPlantRecord(PortableSaveContext& c, PottedPlant& p)
{
	// Ten 4-byte values and five 8-byte ones make up the 80 bytes, with no padding. The order of
	// these calls is the format, so moving one would misread every coin record already saved.
	c.SyncInt32(p.seedType);
	c.SyncInt32(p.whichGarden);
	c.SyncInt32(p.gridX);
	c.SyncInt32(p.gridY);
	c.SyncInt32(p.facing);
	SyncInt64(c, p.lastWateredTime);
	c.SyncInt32(p.drawVariation);
	c.SyncInt32(p.plantAge);
	c.SyncInt32(p.timesFed);
	c.SyncInt32(p.feedingsPerGrow);
	c.SyncInt32(p.plantNeed);
	SyncInt64(c, p.lastNeedFulfilledTime);
	SyncInt64(c, p.lastFertilizedTime);
	SyncInt64(c, p.lastChocolateTime);
	SyncInt64(c, p.reservedTime);
}

// One record field through the context, by its type.
template <typename T> void SyncField(PortableSaveContext& c, T& theValue)
{
	// Arrays recurse element by element and store no count: the length comes from the declared
	// type alone. Resizing a member array therefore shifts every field after it in the record. A
	// type without a branch stops the build at the static_assert instead of being written as raw
	// bytes.
	if constexpr (std::is_array_v<T>)
	{
		for (auto& anElement : theValue)
			SyncField(c, anElement);
	}
	else if constexpr (std::is_same_v<T, bool>)
		c.SyncBool(theValue);
	else if constexpr (std::is_same_v<T, float>)
		c.SyncFloat(theValue);
	else if constexpr (std::is_same_v<T, int32_t>)
		c.SyncInt32(theValue);
	else if constexpr (std::is_same_v<T, uint32_t>)
		c.SyncUInt32(theValue);
	else if constexpr (std::is_enum_v<T>)
		c.SyncEnum32(theValue);
	else if constexpr (IsRect<T>::value)
		SyncRectPortable(c, theValue);
	else if constexpr (std::is_same_v<T, MagnetItem>)
	{
		// Written member by member, so padding and member order in memory have no effect on the
		// record.
		c.SyncFloat(theValue.posX);
		c.SyncFloat(theValue.posY);
		c.SyncFloat(theValue.destOffsetX);
		c.SyncFloat(theValue.destOffsetY);
		c.SyncEnum32(theValue.itemType);
	}
	else if constexpr (std::is_same_v<T, MotionTrailFrame>)
	{
		c.SyncFloat(theValue.posX);
		c.SyncFloat(theValue.posY);
		c.SyncFloat(theValue.animTime);
	}
	else if constexpr (std::is_same_v<T, PottedPlant>)
		SyncPottedPlantRecord(c, theValue);
	else
		static_assert(sizeof(T) == 0, "no record form for this field type");
}

// The potted plant in the 88-byte form of the earlier layouts.
void ReadOldPottedPlant(const uint8_t* theBytes, size_t theOffset, PottedPlant& p)
{
	// Offsets here are relative to the start of the potted plant, and theOffset places it within
	// the layout. The caller must supply 88 readable bytes from there.
	auto I32 = [&](size_t theAt) { return static_cast<int32_t>(U32At(theBytes, theOffset + theAt)); };
	// The low half sits at the lower address, and the high half four bytes on.
	auto I64 = [&](size_t theAt) {
		return static_cast<int64_t>(uint64_t(U32At(theBytes, theOffset + theAt + 4)) << 32 |
			U32At(theBytes, theOffset + theAt));
	};
	p.seedType = I32(0);
	p.whichGarden = I32(4);
	p.gridX = I32(8);
	p.gridY = I32(12);
	p.facing = I32(16);
	// The field before ends at 20, but this one starts at 24: the old form kept its 8-byte values
	// on 8-byte boundaries. The record form has no such gap, which is why the two forms need
	// separate readers.
	p.lastWateredTime = I64(24);
	p.drawVariation = I32(32);
	p.plantAge = I32(36);
	p.timesFed = I32(40);
	p.feedingsPerGrow = I32(44);
	p.plantNeed = I32(48);
	// The second gap, bytes 52 to 55. Together the two gaps account for the 88 bytes against the
	// record's 80.
	p.lastNeedFulfilledTime = I64(56);
	p.lastFertilizedTime = I64(64);
	p.lastChocolateTime = I64(72);
	p.reservedTime = I64(80);
}

// One field from an earlier fixed layout at theOffset; the bytes it spans there.
template <typename T> size_t ReadOldField(const uint8_t* theBytes, size_t theOffset, T& theValue)
{
	// Nothing here checks bounds: the buffer must cover theOffset plus the field's span. OldLayout
	// provides that by always having the full size the reader asks for.
	if constexpr (std::is_array_v<T>)
	{
		// The span returned for each element places the next one. For motionTrailFrames at 76,
		// each frame spans 12 bytes, so the reads start at 76, 88, 100 and so on; twelve frames
		// end at 220, where motionTrailCount begins.
		size_t aSpan = 0;
		for (auto& anElement : theValue)
			aSpan += ReadOldField(theBytes, theOffset + aSpan, anElement);
		return aSpan;
	}
	else if constexpr (std::is_same_v<T, bool>)
	{
		// A bool takes one byte here, so neighbours such as isEating at 45 and variant at 44 are
		// separate fields. Any nonzero byte counts as true.
		theValue = theBytes[theOffset] != 0;
		return 1;
	}
	else if constexpr (std::is_same_v<T, float>)
	{
		theValue = std::bit_cast<float>(U32At(theBytes, theOffset));
		return 4;
	}
	else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
	{
		// A member whose type changes to another width must fail to build here, since the old
		// layouts hold exactly four bytes for it.
		static_assert(sizeof(T) == 4);
		theValue = static_cast<T>(U32At(theBytes, theOffset));
		return 4;
	}
	else if constexpr (IsRect<T>::value)
	{
		ReadOldField(theBytes, theOffset, theValue.mX);
		ReadOldField(theBytes, theOffset + 4, theValue.mY);
		ReadOldField(theBytes, theOffset + 8, theValue.mWidth);
		ReadOldField(theBytes, theOffset + 12, theValue.mHeight);
		return 16;
	}
	else if constexpr (std::is_same_v<T, MagnetItem>)
	{
		ReadOldField(theBytes, theOffset, theValue.posX);
		ReadOldField(theBytes, theOffset + 4, theValue.posY);
		ReadOldField(theBytes, theOffset + 8, theValue.destOffsetX);
		ReadOldField(theBytes, theOffset + 12, theValue.destOffsetY);
		ReadOldField(theBytes, theOffset + 16, theValue.itemType);
		return 20;
	}
	else if constexpr (std::is_same_v<T, MotionTrailFrame>)
	{
		ReadOldField(theBytes, theOffset, theValue.posX);
		ReadOldField(theBytes, theOffset + 4, theValue.posY);
		ReadOldField(theBytes, theOffset + 8, theValue.animTime);
		return 12;
	}
	else if constexpr (std::is_same_v<T, PottedPlant>)
	{
		ReadOldPottedPlant(theBytes, theOffset, theValue);
		return PottedPlant::SIZE;
	}
	else
		static_assert(sizeof(T) == 0, "no layout form for this field type");
}

// An earlier fixed layout: the value when it is at least theSize bytes, else all zeros.
struct OldLayout
{
	// A private copy of fixed size, so the offsets in the field lists can be read without checking
	// the record's length again.
	std::vector<uint8_t> bytes;

	// A short value is dropped whole, not read in part: 100 bytes offered for a 108-byte layout
	// leave all 108 at zero. The readers still assign every field from it, so those zeros replace
	// whatever the constructor had set.
	OldLayout(const uint8_t* theValue, uint32_t theLength, size_t theSize) : bytes(theSize, 0)
	{
		// Bytes beyond theSize are ignored.
		if (theLength >= theSize)
			std::memcpy(bytes.data(), theValue, theSize);
	}
};

// ---- Class records: name and offset in the earlier layout, in record order ----

#define RIRIRA_RECORD_FIELDS(F)                                                                                        \
	F(ririraType, 0) F(phase, 4) F(posX, 8) F(posY, 12) F(speed, 16) F(animCounter, 20) F(groanCounter, 24)          \
	F(animTicksPerFrame, 28) F(animFrames, 32) F(frame, 36) F(prevFrame, 40) F(variant, 44) F(isEating, 45)           \
	F(hitFlashCounter, 48) F(shieldHitFlashCounter, 52) F(shieldRecoilCounter, 56) F(age, 60) F(heightState, 64)      \
	F(phaseCounter, 68) F(fromWave, 72) F(lootDropped, 76) F(fadeCounter, 80) F(flatTires, 84) F(ladderCol, 88)       \
	F(targetCol, 92) F(altitude, 96) F(hitUmbrella, 100) F(ririraRect, 104) F(attackRect, 120)                        \
	F(chillCounter, 136) F(butterCounter, 140) F(iceTrapCounter, 144) F(mindControlled, 148) F(blowingAway, 149)      \
	F(hasHead, 150) F(hasArm, 151) F(hasObject, 152) F(inPool, 153) F(onHighGround, 154) F(yuckyFace, 155)            \
	F(yuckyFaceCounter, 156) F(helmType, 160) F(bodyHealth, 164) F(bodyMaxHealth, 168) F(helmHealth, 172)             \
	F(helmMaxHealth, 176) F(shieldType, 180) F(shieldHealth, 184) F(shieldMaxHealth, 188) F(flyingHealth, 192)        \
	F(flyingMaxHealth, 196) F(dead, 200) F(relatedRiriraId, 204) F(followerRiriraIds, 208) F(playingSong, 224)        \
	F(particleOffsetX, 228) F(particleOffsetY, 232) F(attachmentId, 236) F(summonCounter, 240)                       \
	F(bodyReanimId, 244) F(scale, 248) F(velZ, 252) F(baseAnimRate, 256) F(targetPlantId, 260) F(bossMode, 264)      \
	F(targetRow, 268) F(bossBungeeCounter, 272) F(bossStompCounter, 276) F(bossHeadCounter, 280)                     \
	F(bossFireballReanimId, 284) F(specialHeadReanimId, 288) F(fireballRow, 292) F(isFireball, 296)                  \
	F(moweredReanimId, 300) F(lastPortalX, 308) F(ghoulmaskHeadReanimId, 304)

// The order of entries fixes the class record, and the numbers matter only to the old layout.
// Inserting or moving an entry breaks class records already saved, while an entry added at the end
// reads as 0 from them. The magnet items run from 164 to 264, five of 20 bytes each.
#define PLANT_RECORD_FIELDS(F)                                                                                         \
	F(seedType, 0) F(column, 4) F(animCounter, 8) F(frame, 12) F(animTicksPerFrame, 16) F(animFrames, 20)             \
	F(state, 24) F(health, 28) F(maxHealth, 32) F(subClass, 36) F(removalCountdown, 40) F(specialCountdown, 44)       \
	F(stateCountdown, 48) F(launchCountdown, 52) F(launchRate, 56) F(reservedRectA, 60) F(reservedRectB, 76)          \
	F(targetX, 92) F(targetY, 96) F(startRow, 100) F(particleId, 104) F(shootingCountdown, 108)                       \
	F(bodyReanimId, 112) F(headReanimId, 116) F(headReanimId2, 120) F(headReanimId3, 124) F(blinkReanimId, 128)      \
	F(lightReanimId, 132) F(sleepReanimId, 136) F(blinkCountdown, 140) F(beingEatenCountdown, 144)                   \
	F(glowCountdown, 148) F(matchFlashCountdown, 152) F(shakeX, 156) F(shakeY, 160) F(magnetItems, 164)              \
	F(targetRiriraId, 264) F(wakeUpCountdown, 268) F(bungeeState, 272) F(imitaterType, 276)                          \
	F(pottedPlantIndex, 280) F(animRising, 284) F(dead, 285) F(squished, 286) F(asleep, 287) F(onBoard, 288)          \
	F(highlighted, 289)

// The thirteen entries before motion lie below offset 52, the base ReadOldProjectile is given for
// the shorter layout, and are skipped there.
#define PROJECTILE_RECORD_FIELDS(F)                                                                                    \
	F(frame, 0) F(frameCount, 4) F(frameCounter, 8) F(posX, 12) F(posY, 16) F(posZ, 20) F(velX, 24) F(velY, 28)       \
	F(velZ, 32) F(accZ, 36) F(shadowY, 40) F(dead, 44) F(ticksPerFrame, 48) F(motion, 52) F(projectileType, 56)       \
	F(age, 60) F(clickBackoffCounter, 64) F(rotation, 68) F(rotationSpeed, 72) F(onHighGround, 76)                   \
	F(damageRangeFlags, 80) F(lastTorchwoodColumn, 84) F(attachmentId, 88) F(cobTargetX, 92) F(cobTargetRow, 96)     \
	F(targetRiriraId, 100) F(lastPortalColumn, 104)

// The potted plant takes its 88-byte form here, from 76 to 164, which is where needsBouncyArrow
// starts. In the class record the same entry takes 80 bytes.
#define COIN_RECORD_FIELDS(F)                                                                                          \
	F(posX, 0) F(posY, 4) F(velX, 8) F(velY, 12) F(scale, 16) F(dead, 20) F(fadeCount, 24) F(collectStartX, 28)       \
	F(collectStartY, 32) F(groundY, 36) F(coinAge, 40) F(isBeingCollected, 44) F(disappearCounter, 48)                \
	F(coinType, 52) F(coinMotion, 56) F(attachmentId, 60) F(collectionDistance, 64) F(usableSeedType, 68)            \
	F(pottedPlant, 76) F(needsBouncyArrow, 164) F(hasBouncyArrow, 165) F(hitGround, 166) F(timesDropped, 168)

// Position and row are listed here because a mower's blob has no separate game object record to
// hold them.
#define MOWER_RECORD_FIELDS(F)                                                                                         \
	F(posX, 0) F(posY, 4) F(renderOrder, 8) F(row, 12) F(reserved, 16) F(reanimId, 20) F(chompCounter, 24)            \
	F(rollInCounter, 28) F(squishedCounter, 32) F(mowerState, 36) F(dead, 40) F(visible, 41) F(mowerType, 44)         \
	F(altitude, 48) F(mowerHeight, 52) F(lastPortalColumn, 56)

// The last entry ends at 224, the size ReadOldGridItem asks for. Like a mower, a grid item carries
// its position in this list.
#define GRID_ITEM_RECORD_FIELDS(F)                                                                                     \
	F(gridItemType, 0) F(gridItemState, 4) F(gridX, 8) F(gridY, 12) F(gridItemCounter, 16) F(renderOrder, 20)         \
	F(dead, 24) F(posX, 28) F(posY, 32) F(goalX, 36) F(goalY, 40) F(gridItemReanimId, 44)                            \
	F(gridItemParticleId, 48) F(ririraType, 52) F(seedType, 56) F(scaryPotType, 60) F(highlighted, 64)                \
	F(transparentCounter, 68) F(sunCount, 72) F(motionTrailFrames, 76) F(motionTrailCount, 220)

// These macros rely on names at the place of use: c and o for this one; l, o and theBase for the
// next. This one ignores the offset, and the next ignores the record order.
#define SAVE_SYNC_FIELD(theName, theOld) SyncField(c, o.theName);
// Fields at or past theBase of the layout, each at its offset less theBase.
#define SAVE_OLD_FIELD(theName, theOld)                                                                                \
	if (theOld >= theBase)                                                                                             \
		ReadOldField(l.bytes.data(), size_t(theOld) - theBase, o.theName);

// One expansion serves saving and loading, with the context choosing the direction, so the two
// cannot drift apart in field order. The list puts lastPortalX (308) before ghoulmaskHeadReanimId
// (304); the record follows the list, not the offsets.
void SyncRiriraRecord(PortableSaveContext& c, Ririra& o) { RIRIRA_RECORD_FIELDS(SAVE_SYNC_FIELD) }
void SyncPlantRecord(PortableSaveContext& c, Plant& o) { PLANT_RECORD_FIELDS(SAVE_SYNC_FIELD) }
void SyncProjectileRecord(PortableSaveContext& c, Projectile& o) { PROJECTILE_RECORD_FIELDS(SAVE_SYNC_FIELD) }
void SyncCoinRecord(PortableSaveContext& c, Coin& o) { COIN_RECORD_FIELDS(SAVE_SYNC_FIELD) }
void SyncMowerRecord(PortableSaveContext& c, VoveMower& o) { MOWER_RECORD_FIELDS(SAVE_SYNC_FIELD) }
void SyncGridItemRecord(PortableSaveContext& c, GridItem& o) { GRID_ITEM_RECORD_FIELDS(SAVE_SYNC_FIELD) }

// The zombie values the earlier record left out (tag 101): a boss ball's hits and the grace
// counter, without which a loaded level plays on differently from the saved one.
void SyncRiriraExtraRecord(PortableSaveContext& c, Ririra& o)
{
	// These two stay outside the shared field list, so class records keep their length and a blob
	// without this record still loads, leaving both at their fresh state.
	c.SyncInt32(o.fireballHitsLeft);
	c.SyncInt32(o.spawnGraceCounter);
}

// The old layout held the two extra counters as well, so they are read here after the list. Their
// offsets are absolute and fit because the one caller leaves theBase at 0.
void ReadOldRirira(const uint8_t* v, uint32_t n, Ririra& o, size_t theBase = 0)
{
	const OldLayout l(v, n, 324);
	RIRIRA_RECORD_FIELDS(SAVE_OLD_FIELD)
	ReadOldField(l.bytes.data(), 312, o.fireballHitsLeft);
	ReadOldField(l.bytes.data(), 316, o.spawnGraceCounter);
}

// With theBase at 0 the test in the macro passes for every entry. The final bool ends at 290,
// within the 292 bytes.
void ReadOldPlant(const uint8_t* v, uint32_t n, Plant& o, size_t theBase = 0)
{
	const OldLayout l(v, n, 292);
	PLANT_RECORD_FIELDS(SAVE_OLD_FIELD)
}

// theBase is where the stored bytes begin within the full layout. With 52, the value is 56 bytes:
// motion is read at 0, projectileType at 4 and lastPortalColumn at 52. Fields before the base are
// not touched and keep what the slot already has.
void ReadOldProjectile(const uint8_t* v, uint32_t n, Projectile& o, size_t theBase)
{
	const OldLayout l(v, n, 108 - theBase);
	PROJECTILE_RECORD_FIELDS(SAVE_OLD_FIELD)
}

// With a base of 52 the value is 120 bytes: coinType is read at 0, the potted plant at 24 and
// timesDropped at 116. The position, speed and other fields before coinType keep what the slot
// already has.
void ReadOldCoin(const uint8_t* v, uint32_t n, Coin& o, size_t theBase)
{
	const OldLayout l(v, n, 172 - theBase);
	COIN_RECORD_FIELDS(SAVE_OLD_FIELD)
}

void ReadOldMower(const uint8_t* v, uint32_t n, VoveMower& o, size_t theBase = 0)
{
	// The listed fields end at 60, but a value under 64 bytes is still treated as short and reads
	// as zeros.
	const OldLayout l(v, n, 64);
	MOWER_RECORD_FIELDS(SAVE_OLD_FIELD)
}

void ReadOldGridItem(const uint8_t* v, uint32_t n, GridItem& o, size_t theBase = 0)
{
	const OldLayout l(v, n, 224);
	GRID_ITEM_RECORD_FIELDS(SAVE_OLD_FIELD)
}

#undef SAVE_SYNC_FIELD
#undef SAVE_OLD_FIELD

// ---- Record blobs ----

using SaveGamePool::AppendRecordOf;
using SaveGamePool::ApplyRecordOf;

// One u32 of an earlier single-field tag; 0 from a shorter value.
int32_t OldI32(const uint8_t* theValue, uint32_t theLength)
{
	// The length is tested first because U32At reads four bytes. A longer value gives its first
	// four.
	return theLength >= 4 ? static_cast<int32_t>(U32At(theValue, 0)) : 0;
}

// Each of the pool's own kinds: how a live slot is written, how a slot is made fresh before its
// blob is read, and what each tagged record of the blob does.
struct RiriraSlots
{
	// SyncPoolSection calls this for each slot up to the mark, free ones included, before any
	// record is applied. Fields that no record mentions therefore hold fresh values, not those of
	// the object that was there before.
	static void Reset(Ririra* o) { SaveGamePool::MakeFresh(o); }
	static void Write(std::vector<uint8_t>& b, Ririra& o)
	{
		// The game object part has its own tag, so it can be read whether the class part comes as
		// a class record or as an old layout.
		WriteGameObjectField(b, SAVE_SECTION_TAG, &o);
		AppendRecordOf(b, SAVE_CLASS_RECORD_TAG, [&o](PortableSaveContext& c) { SyncRiriraRecord(c, o); });
		AppendRecordOf(b, SAVE_RIRIRA_EXTRA_TAG, [&o](PortableSaveContext& c) { SyncRiriraExtraRecord(c, o); });
	}
	static void Apply(Ririra& o, uint32_t theTag, const uint8_t* v, uint32_t n, PortableSaveContext&)
	{
		// A tag that matches nothing is skipped, so a blob may hold records this code does not
		// know. Records apply in blob order, and when two set the same field the later one wins.
		if (theTag == SAVE_SECTION_TAG)
			ReadGameObjectField(v, n, &o);
		else if (theTag == SAVE_CLASS_RECORD_TAG)
			ApplyRecordOf(v, n, [&o](PortableSaveContext& c) { SyncRiriraRecord(c, o); });
		else if (theTag == SAVE_RIRIRA_EXTRA_TAG)
			ApplyRecordOf(v, n, [&o](PortableSaveContext& c) { SyncRiriraExtraRecord(c, o); });
		else if (theTag == 2)
			ReadOldRirira(v, n, o);
	}
};

// Besides the usual records, a plant accepts three single-field tags, 3 to 5, each setting one
// member and leaving the others as they are.
struct PlantSlots
{
	static void Reset(Plant* o) { SaveGamePool::MakeFresh(o); }
	static void Write(std::vector<uint8_t>& b, Plant& o)
	{
		WriteGameObjectField(b, SAVE_SECTION_TAG, &o);
		AppendRecordOf(b, SAVE_CLASS_RECORD_TAG, [&o](PortableSaveContext& c) { SyncPlantRecord(c, o); });
	}
	static void Apply(Plant& o, uint32_t theTag, const uint8_t* v, uint32_t n, PortableSaveContext&)
	{
		if (theTag == SAVE_SECTION_TAG)
			ReadGameObjectField(v, n, &o);
		else if (theTag == SAVE_CLASS_RECORD_TAG)
			ApplyRecordOf(v, n, [&o](PortableSaveContext& c) { SyncPlantRecord(c, o); });
		else if (theTag == 2)
			ReadOldPlant(v, n, o);
		else if (theTag == 3)
			o.seedType = static_cast<SeedType>(OldI32(v, n));
		else if (theTag == 4)
			o.imitaterType = static_cast<SeedType>(OldI32(v, n));
		else if (theTag == 5)
			o.pottedPlantIndex = OldI32(v, n);
	}
};

// Two old layouts are accepted: tag 3 carries the whole 108 bytes, and tag 2 only the part from
// offset 52 on.
struct ProjectileSlots
{
	static void Reset(Projectile* o) { SaveGamePool::MakeFresh(o); }
	static void Write(std::vector<uint8_t>& b, Projectile& o)
	{
		WriteGameObjectField(b, SAVE_SECTION_TAG, &o);
		AppendRecordOf(b, SAVE_CLASS_RECORD_TAG, [&o](PortableSaveContext& c) { SyncProjectileRecord(c, o); });
	}
	static void Apply(Projectile& o, uint32_t theTag, const uint8_t* v, uint32_t n, PortableSaveContext&)
	{
		// The unnamed context is the section's own. No branch uses it, so a short record leaves
		// zeros in this object but does not fail the load.
		if (theTag == SAVE_SECTION_TAG)
			ReadGameObjectField(v, n, &o);
		else if (theTag == SAVE_CLASS_RECORD_TAG)
			ApplyRecordOf(v, n, [&o](PortableSaveContext& c) { SyncProjectileRecord(c, o); });
		else if (theTag == 3)
			ReadOldProjectile(v, n, o, 0);
		else if (theTag == 2)
			ReadOldProjectile(v, n, o, 52);
	}
};

// As with projectiles, tag 3 is the whole old layout, 172 bytes, and tag 2 the part from offset
// 52.
struct CoinSlots
{
	static void Reset(Coin* o) { SaveGamePool::MakeFresh(o); }
	static void Write(std::vector<uint8_t>& b, Coin& o)
	{
		WriteGameObjectField(b, SAVE_SECTION_TAG, &o);
		AppendRecordOf(b, SAVE_CLASS_RECORD_TAG, [&o](PortableSaveContext& c) { SyncCoinRecord(c, o); });
	}
	static void Apply(Coin& o, uint32_t theTag, const uint8_t* v, uint32_t n, PortableSaveContext&)
	{
		if (theTag == SAVE_SECTION_TAG)
			ReadGameObjectField(v, n, &o);
		else if (theTag == SAVE_CLASS_RECORD_TAG)
			ApplyRecordOf(v, n, [&o](PortableSaveContext& c) { SyncCoinRecord(c, o); });
		else if (theTag == 3)
			ReadOldCoin(v, n, o, 0);
		else if (theTag == 2)
			ReadOldCoin(v, n, o, 52);
	}
};

struct MowerSlots
{
	// A mower has no constructor work: zero bytes are its fresh state.
	static void Reset(VoveMower* o) { std::memset(static_cast<void*>(o), 0, sizeof(VoveMower)); }
	// Only called for live slots: a free slot gets an empty blob, and on loading is merely reset.
	static void Write(std::vector<uint8_t>& b, VoveMower& o)
	{
		AppendRecordOf(b, SAVE_CLASS_RECORD_TAG, [&o](PortableSaveContext& c) { SyncMowerRecord(c, o); });
	}
	static void Apply(VoveMower& o, uint32_t theTag, const uint8_t* v, uint32_t n, PortableSaveContext&)
	{
		// Tag 1 is the old layout here and for grid items, where the larger pools use 2 or 3. Tag
		// numbers have meaning only within one pool kind.
		if (theTag == SAVE_CLASS_RECORD_TAG)
			ApplyRecordOf(v, n, [&o](PortableSaveContext& c) { SyncMowerRecord(c, o); });
		else if (theTag == 1)
			ReadOldMower(v, n, o);
	}
};

// A grid item needs the full reset, not the plain zeroing a mower gets, so that its constructor
// runs after the bytes are cleared.
struct GridItemSlots
{
	static void Reset(GridItem* o) { SaveGamePool::MakeFresh(o); }
	static void Write(std::vector<uint8_t>& b, GridItem& o)
	{
		AppendRecordOf(b, SAVE_CLASS_RECORD_TAG, [&o](PortableSaveContext& c) { SyncGridItemRecord(c, o); });
	}
	static void Apply(GridItem& o, uint32_t theTag, const uint8_t* v, uint32_t n, PortableSaveContext&)
	{
		if (theTag == SAVE_CLASS_RECORD_TAG)
			ApplyRecordOf(v, n, [&o](PortableSaveContext& c) { SyncGridItemRecord(c, o); });
		else if (theTag == 1)
			ReadOldGridItem(v, n, o);
	}
};

} // namespace

// ---- Pool sections ----

bool PoolCountersValid(const PoolCounters& theCounters, uint32_t theCapacity)
{
	// NOTE: keys live in the high 16 bits of an id; 0 or a wider key would hand out ids that read
	// as free slots.
	return theCounters.maxSize == theCapacity && theCounters.maxUsedCount <= theCapacity &&
		theCounters.freeListHead <= theCounters.maxUsedCount && theCounters.nextKey >= 1 &&
		theCounters.nextKey <= 0xFFFF;
}

// A live id has a key in its high half and its own index in the low half; a free slot holds the
// index of the next free one. With ids {0x10000, 2, 3}, mark 3, head 1 and size 1, slot 0 is live
// and the chain runs 1, 2, 3, ending at the mark, so the pool passes.
bool PoolIdsValid(const uint32_t* theIds, uint32_t theMaxUsedCount, uint32_t theFreeListHead, uint32_t theSize)
{
	uint32_t aLive = 0;
	for (uint32_t i = 0; i < theMaxUsedCount; i++)
	{
		// No key in the high half means a free slot; its link is checked by the walk below.
		if (theIds[i] <= 0xFFFF)
			continue;
		// References find a slot by the low half, so 0x20001 is accepted in slot 1 and nowhere
		// else.
		if ((theIds[i] & 0xFFFF) != i)
			return false;
		aLive++;
	}
	if (aLive != theSize)
		return false;
	// The free chain visits free slots only, each once, and ends at the high-water mark.
	std::vector<bool> aSeen(theMaxUsedCount, false);
	// In an empty pool the mark is 0, and a head of 0 ends the walk before any id is read.
	uint32_t anIndex = theFreeListHead;
	while (anIndex != theMaxUsedCount)
	{
		// The range test must come first, as it guards both lookups after it. A link to a live
		// slot would let that slot be handed out again. The seen test ends a loop, such as slot 1
		// linking to itself, which would otherwise never finish.
		if (anIndex > theMaxUsedCount || theIds[anIndex] > 0xFFFF || aSeen[anIndex])
			return false;
		aSeen[anIndex] = true;
		anIndex = theIds[anIndex];
	}
	return true;
}

// The order of the five words is the format for both directions. Nothing is checked here: after a
// read, ReadPoolCounters must test the values before they reach the pool.
void SyncPoolCounters(PortableSaveContext& theContext, PoolCounters& theCounters)
{
	theContext.SyncUInt32(theCounters.freeListHead);
	theContext.SyncUInt32(theCounters.maxUsedCount);
	theContext.SyncUInt32(theCounters.size);
	theContext.SyncUInt32(theCounters.nextKey);
	theContext.SyncUInt32(theCounters.maxSize);
}

// When reading, the pool is overwritten in place, so a failure partway leaves it partly loaded.
// Success means only that the ids and links agree; field values are left to LoadedPoolsValid.
void SyncRirirasPortable(PortableSaveContext& theContext, Board* theBoard)
{
	SaveGamePool::SyncPoolSection<Ririra, RiriraSlots>(theContext, theBoard->zombies);
}

void SyncPlantsPortable(PortableSaveContext& theContext, Board* theBoard)
{
	SaveGamePool::SyncPoolSection<Plant, PlantSlots>(theContext, theBoard->plants);
}

void SyncProjectilesPortable(PortableSaveContext& theContext, Board* theBoard)
{
	SaveGamePool::SyncPoolSection<Projectile, ProjectileSlots>(theContext, theBoard->projectiles);
}

void SyncCoinsPortable(PortableSaveContext& theContext, Board* theBoard)
{
	SaveGamePool::SyncPoolSection<Coin, CoinSlots>(theContext, theBoard->coins);
}

void SyncMowersPortable(PortableSaveContext& theContext, Board* theBoard)
{
	SaveGamePool::SyncPoolSection<VoveMower, MowerSlots>(theContext, theBoard->voveMowers);
}

void SyncGridItemsPortable(PortableSaveContext& theContext, Board* theBoard)
{
	SaveGamePool::SyncPoolSection<GridItem, GridItemSlots>(theContext, theBoard->gridItems);
}

// ---- Checks after a load ----

namespace
{

// theValid holds for every live object of the pool.
template <typename T, typename Valid> bool EveryLive(DataArray<T>& thePool, Valid theValid)
{
	// Stops at the first object that fails; a pool with no live objects passes.
	for (T& anItem : thePool)
		if (!theValid(anItem))
			return false;
	return true;
}

} // namespace

// NOTE: rows and cells index the board's per-row and per-cell tables; every live zombie, plant,
// shot, mower and grid item the file holds stands on the grid. A plant of an earlier record that
// carries its seed type alone has no cell (column -1) and fails the load with the rest.
bool LoadedPoolsValid(Board* theBoard)
{
	Board& b = *theBoard;
	// The upper bound is the last valid index, hence the minus 1.
	const auto OnRow = [](int theRow) { return InRange(theRow, 0, MAX_GRID_SIZE_Y - 1); };
	const auto OnColumn = [](int theColumn) { return InRange(theColumn, 0, MAX_GRID_SIZE_X - 1); };
	// The pools are tested in turn, and the first bad object ends the whole check with false.
	// Nothing is repaired or removed.
	return EveryLive(b.zombies,
			   [&](const Ririra& z) {
				   return InRange(z.ririraType, 0, NUM_RIRIRA_TYPES - 1) && InRange(z.phase, 0, NUM_RIRIRA_PHASES - 1) &&
					   OnRow(z.row);
			   }) &&
		EveryLive(b.plants,
			[&](const Plant& p) {
				// seedType starts at 0, so a plant must have a real type, while imitaterType may
				// be SEED_NONE. The named ends of the state range must remain its lowest and
				// highest values: a state added past the last one would make saves that hold it
				// fail here.
				return InRange(p.seedType, 0, NUM_SEED_TYPES - 1) && InRange(p.imitaterType, SEED_NONE, NUM_SEED_TYPES - 1) &&
					InRange(p.state, STATE_IDLE, STATE_LILY_PAD_SETTLING) && OnColumn(p.column) && OnRow(p.row);
			}) &&
		EveryLive(b.projectiles,
			[&](const Projectile& p) {
				return InRange(p.projectileType, 0, NUM_PROJECTILES - 1) && InRange(p.motion, MOTION_STRAIGHT, MOTION_HOMING) &&
					OnRow(p.row);
			}) &&
		EveryLive(b.coins,
			[](const Coin& c) {
				// Coins are tested for their kinds only, not for a row or column. SEED_NONE is
				// accepted because usableSeedType need not be set.
				return InRange(c.coinType, 0, NUM_COIN_TYPES - 1) && InRange(c.coinMotion, MOTION_FROM_SKY, MOTION_FROM_RIGHT) &&
					InRange(c.usableSeedType, SEED_NONE, NUM_SEED_TYPES - 1);
			}) &&
		EveryLive(b.voveMowers,
			[&](const VoveMower& m) {
				return InRange(m.mowerType, VOVE_MOWER_MOWER, VOVE_MOWER_ROOF) &&
					InRange(m.mowerState, MOWER_ARRIVING, MOWER_CRUSHED) && InRange(m.mowerHeight, DEPTH_ON_LAND, DEPTH_SURFACING) &&
					OnRow(m.row);
			}) &&
		EveryLive(b.gridItems, [&](const GridItem& g) {
			// Both ririraType and seedType may be their NONE value. The cell comes from the item's
			// own gridX and gridY, and both must be on the grid.
			return InRange(g.gridItemType, GRIDITEM_NONE, GRIDITEM_IRIRIRA_BRAIN) &&
				InRange(g.gridItemState, GRIDITEM_STATE_NORMAL, GRIDITEM_STATE_BRAIN_SQUISHED) &&
				InRange(g.ririraType, RIRIRA_NONE, NUM_RIRIRA_TYPES - 1) && InRange(g.seedType, SEED_NONE, NUM_SEED_TYPES - 1) &&
				OnColumn(g.gridX) && OnRow(g.gridY);
		});
}
