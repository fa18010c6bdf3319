// Chunks 14 to 20 of the saved level: the board's single objects (cursor, cursor preview, advice
// text, seed bank and its ten packets, mode rules) and the application's music sequencer. Each is
// one record blob: the GameObject base record as tag 1 where the object is one, its own record as
// tag 100. Fixed byte layouts of earlier builds (tag 1 of the non-objects, tags 2 to 4 of the
// others) are read field by field at their offsets, never copied into our objects.
#include "game/system/SaveGame.h"

#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/system/DataSync.h"
#include "game/system/SaveGamePool.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

// ---- GameObject base record ----

namespace
{

using Vorla::F32At;
using Vorla::I32At;
using Vorla::U32At;

// One field of a base record: 0 when it lies beyond the value.
int32_t BaseI32(const uint8_t* theValue, uint32_t theLength, uint32_t theOffset)
{
	// A field must fit whole: with a 20-byte value, row at offset 17 would need 21 bytes and reads
	// as 0. The offsets passed in are small constants, so the unsigned sum cannot wrap.
	return theOffset + 4 <= theLength ? I32At(theValue, theOffset) : 0;
}

// An earlier fixed layout of N bytes: a shorter value gives a layout of zeros.
template <size_t N> struct FixedLayout
{
	// Starts zeroed and is the only memory the accessors read, so a short value can never lead
	// them past its end. Offsets are not checked against N; callers must pass ones that fit.
	uint8_t bytes[N] = {};

	FixedLayout(const uint8_t* theValue, uint32_t theLength)
	{
		// All or nothing: a value one byte short is dropped whole, so the fields read from it
		// become 0 instead of keeping what they held. A longer value is accepted and its extra
		// bytes are ignored.
		if (theLength >= N)
			std::memcpy(bytes, theValue, N);
	}
	int32_t I32(size_t theOffset) const { return I32At(bytes, theOffset); }
	uint32_t U32(size_t theOffset) const { return U32At(bytes, theOffset); }
	float F32(size_t theOffset) const { return F32At(bytes, theOffset); }
	bool Bool(size_t theOffset) const { return bytes[theOffset] != 0; }
	// Casts the raw 32-bit value without a range check, so a caller that needs a known enumerator
	// must test for it afterwards, as LoadedMusicValid does for the music fields.
	template <typename E> E Enum(size_t theOffset) const { return static_cast<E>(I32At(bytes, theOffset)); }
};

} // namespace

// Appends one record as tag, length, value. The length goes out before the value and is a
// constant, so it has to match the bytes appended below: four 32-bit values, one byte and two more
// 32-bit values, 25 in all. ReadGameObjectField relies on the same order.
void WriteGameObjectField(std::vector<uint8_t>& theRecords, uint32_t theTag, const GameObject* theObject)
{
	AppendU32LE(theRecords, theTag);
	AppendU32LE(theRecords, SAVE_GAME_OBJECT_RECORD_SIZE);
	// The cast to unsigned keeps the bit pattern, so a negative coordinate such as -1 is stored as
	// FFFFFFFF and comes back as -1 through I32At.
	AppendU32LE(theRecords, static_cast<uint32_t>(theObject->x));
	AppendU32LE(theRecords, static_cast<uint32_t>(theObject->y));
	AppendU32LE(theRecords, static_cast<uint32_t>(theObject->width));
	AppendU32LE(theRecords, static_cast<uint32_t>(theObject->height));
	// One byte with no padding after it, which is why row sits at the odd offset 17 and
	// renderOrder at 21 when read back.
	theRecords.push_back(theObject->visible ? 1 : 0);
	AppendU32LE(theRecords, static_cast<uint32_t>(theObject->row));
	AppendU32LE(theRecords, static_cast<uint32_t>(theObject->renderOrder));
}

// Each field is tested against the length by itself, so a truncated record still gives the fields
// that fit. Those beyond the end are set to 0, and visible to false; they do not keep their old
// values.
void ReadGameObjectField(const uint8_t* theValue, uint32_t theLength, GameObject* theObject)
{
	theObject->x = BaseI32(theValue, theLength, 0);
	theObject->y = BaseI32(theValue, theLength, 4);
	theObject->width = BaseI32(theValue, theLength, 8);
	theObject->height = BaseI32(theValue, theLength, 12);
	theObject->visible = theLength > 16 && theValue[16] != 0;
	theObject->row = BaseI32(theValue, theLength, 17);
	theObject->renderOrder = BaseI32(theValue, theLength, 21);
}

// ---- Blobs of single objects ----

namespace
{

// A 32-bit value of any integer or enumeration type through the context.
template <typename T> void Sync32(PortableSaveContext& theContext, T& theValue)
{
	// The branch is chosen at compile time by exact type. Whatever is not one of the three named
	// types falls through to SyncEnum32, so bool fields are sent through SyncBool by the record
	// functions instead.
	if constexpr (std::is_same_v<T, uint32_t>)
		theContext.SyncUInt32(theValue);
	else if constexpr (std::is_same_v<T, int32_t>)
		theContext.SyncInt32(theValue);
	else if constexpr (std::is_same_v<T, float>)
		theContext.SyncFloat(theValue);
	else
		theContext.SyncEnum32(theValue);
}

// Writes the blob of one object (base record when theObject is set, then the class record), or
// reads one and hands each record to theApply (tag, value, length).
template <typename Record, typename Apply>
void SyncObjectBlob(PortableSaveContext& theContext, const GameObject* theObject, Record theRecord, Apply theApply)
{
	// theRecord serves both directions: AppendRecordOf runs it to produce the class record and
	// ApplyRecordOf to take one in. theApply is used only while reading and never sees the class
	// record tag, so handlers deal just with the base record and the earlier layouts. A tag that
	// no handler tests for is ignored.
	std::vector<uint8_t> aBlob;
	if (!theContext.reading)
	{
		if (theObject != nullptr)
			WriteGameObjectField(aBlob, SAVE_SECTION_TAG, theObject);
		SaveGamePool::AppendRecordOf(aBlob, SAVE_CLASS_RECORD_TAG, theRecord);
		WriteTLVBlob(theContext, aBlob);
		return;
	}
	// When no blob can be read, neither callback runs and the object keeps its present values.
	if (!ReadTLVBlob(theContext, aBlob))
		return;
	SaveGamePool::WalkBlob(aBlob, [&](uint32_t theTag, const uint8_t* theValue, uint32_t theLength) {
		if (theTag == SAVE_CLASS_RECORD_TAG)
			SaveGamePool::ApplyRecordOf(theValue, theLength, theRecord);
		else
			theApply(theTag, theValue, theLength);
	});
}

// ---- Cursor and preview ----

void SyncCursorRecord(PortableSaveContext& c, CursorObject& o)
{
	// The order of these calls is the record format, for writing and reading alike. Moving a
	// field, or inserting one between others, would make existing saves load values into the wrong
	// members.
	Sync32(c, o.seedBankIndex);
	Sync32(c, o.seedType);
	Sync32(c, o.imitaterType);
	Sync32(c, o.cursorType);
	Sync32(c, o.coinId);
	Sync32(c, o.glovePlantId);
	Sync32(c, o.reservedId);
	Sync32(c, o.cobCannonPlantId);
	Sync32(c, o.reservedCounter);
	Sync32(c, o.reanimCursor);
}

void ReadCursorLayout(const uint8_t* theValue, uint32_t theLength, CursorObject& o)
{
	// Ten 32-bit fields fill offsets 0 to 39; the last 4 of the 44 bytes are not used. A value
	// under 44 bytes sets all ten fields to 0.
	const FixedLayout<44> l(theValue, theLength);
	o.seedBankIndex = l.I32(0);
	o.seedType = l.Enum<SeedType>(4);
	o.imitaterType = l.Enum<SeedType>(8);
	o.cursorType = l.Enum<CursorType>(12);
	o.coinId = l.U32(16);
	o.glovePlantId = l.U32(20);
	o.reservedId = l.U32(24);
	o.cobCannonPlantId = l.U32(28);
	o.reservedCounter = l.I32(32);
	o.reanimCursor = l.U32(36);
}

void SyncPreviewRecord(PortableSaveContext& c, CursorPreview& o)
{
	// Goes through an unsigned copy that is assigned back in both directions. While writing this
	// restores the same value, and a negative gridX survives the round trip because the 32 bits
	// are unchanged.
	uint32_t aGridX = static_cast<uint32_t>(o.gridX);
	c.SyncUInt32(aGridX);
	o.gridX = static_cast<int32_t>(aGridX);
	Sync32(c, o.gridY);
}

// ---- Seed packets and bank ----

void SyncPacketRecord(PortableSaveContext& c, SeedPacket& p)
{
	Sync32(c, p.refreshCounter);
	Sync32(c, p.refreshTime);
	Sync32(c, p.index);
	Sync32(c, p.offsetX);
	Sync32(c, p.packetType);
	Sync32(c, p.imitaterType);
	Sync32(c, p.slotMachineCountDown);
	Sync32(c, p.slotMachiningNextSeed);
	Sync32(c, p.slotMachiningPosition);
	c.SyncBool(p.active);
	c.SyncBool(p.refreshing);
	Sync32(c, p.timesUsed);
}

// The 44-byte packet layout at theBase of a block of bytes.
void ReadPacketLayout(const uint8_t* theBytes, size_t theBase, SeedPacket& p)
{
	// Offsets are relative to theBase, and the caller must guarantee 44 readable bytes from there.
	// Both callers do so by passing the buffer of a FixedLayout, not the raw value. The two flags
	// take one byte each at 36 and 37, then two bytes are skipped so that timesUsed starts at 40.
	p.refreshCounter = I32At(theBytes, theBase + 0);
	p.refreshTime = I32At(theBytes, theBase + 4);
	p.index = I32At(theBytes, theBase + 8);
	p.offsetX = I32At(theBytes, theBase + 12);
	p.packetType = static_cast<SeedType>(I32At(theBytes, theBase + 16));
	p.imitaterType = static_cast<SeedType>(I32At(theBytes, theBase + 20));
	p.slotMachineCountDown = I32At(theBytes, theBase + 24);
	p.slotMachiningNextSeed = static_cast<SeedType>(I32At(theBytes, theBase + 28));
	p.slotMachiningPosition = F32At(theBytes, theBase + 32);
	p.active = theBytes[theBase + 36] != 0;
	p.refreshing = theBytes[theBase + 37] != 0;
	p.timesUsed = I32At(theBytes, theBase + 40);
}

void SyncBankRecord(PortableSaveContext& c, SeedBank& b)
{
	// Holds only the bank's own values; the packets have blobs of their own, handled by
	// SyncSeedPacketsPortable.
	Sync32(c, b.numPackets);
	Sync32(c, b.cutSceneDarken);
	Sync32(c, b.conveyorMoveCounter);
}

// The bank's 892-byte layout: the count, ten 88-byte packet images (16 link bytes, the base
// fields, the 44-byte packet layout), the grey level and the conveyor counter.
void ReadBankLayout(const uint8_t* theValue, uint32_t theLength, SeedBank& b)
{
	// The size adds up as 4 + 10 * 88 + 4 + 4 = 892. A shorter value therefore clears the bank's
	// values and all ten packets together.
	const FixedLayout<892> l(theValue, theLength);
	b.numPackets = l.I32(0);
	for (int i = 0; i < SeedBank::MAX_PACKETS; i++)
	{
		SeedPacket& p = b.seedPackets[i];
		// For the last packet, i = 9, aBase is 4 + 792 = 796. Its packet layout starts at 796 + 44
		// = 840 and ends at 884, exactly where the grey level follows.
		const size_t aBase = 4 + 88 * size_t(i);
		// Read by hand because ReadGameObjectField does not fit here: in this image visible is
		// followed by three skipped bytes, so row is 20 bytes after x, not 17.
		p.x = l.I32(aBase + 16);
		p.y = l.I32(aBase + 20);
		p.width = l.I32(aBase + 24);
		p.height = l.I32(aBase + 28);
		p.visible = l.Bool(aBase + 32);
		p.row = l.I32(aBase + 36);
		p.renderOrder = l.I32(aBase + 40);
		ReadPacketLayout(l.bytes, aBase + 44, p);
	}
	b.cutSceneDarken = l.I32(884);
	b.conveyorMoveCounter = l.I32(888);
}

// ---- Advice ----

void SyncAdviceRecord(PortableSaveContext& c, MessageWidget& w)
{
	// Labels travel as raw blocks of MESSAGE_LABEL_SIZE bytes, so changing that constant changes
	// the record format and shifts every field after the first label.
	c.SyncBytes(w.label, MESSAGE_LABEL_SIZE);
	Sync32(c, w.duration);
	Sync32(c, w.displayTime);
	Sync32(c, w.style);
	for (uint32_t& anId : w.textReanimID)
		Sync32(c, anId);
	Sync32(c, w.reanimType);
	Sync32(c, w.slideOffTime);
	c.SyncBytes(w.queuedLabel, MESSAGE_LABEL_SIZE);
	Sync32(c, w.queuedStyle);
}

void ReadAdviceLayout(const uint8_t* theValue, uint32_t theLength, MessageWidget& w)
{
	// The literal offsets hold only while MESSAGE_LABEL_SIZE is 128: the label ends at 128, the
	// ids run from 140 to 140 + 4 * 128 = 652, the character indexes from there to 1164, and the
	// queued label from 1176 to 1304. A different size would make the copies and the loop overrun
	// their neighbours.
	const FixedLayout<1312> l(theValue, theLength);
	std::memcpy(w.label, l.bytes + 0, MESSAGE_LABEL_SIZE);
	w.duration = l.I32(128);
	w.displayTime = l.I32(132);
	w.style = l.Enum<MessageStyle>(136);
	for (int i = 0; i < MESSAGE_LABEL_SIZE; i++)
	{
		w.textReanimID[i] = l.U32(140 + 4 * size_t(i));
		w.textReanimCharIndex[i] = l.I32(652 + 4 * size_t(i));
	}
	w.reanimCount = l.I32(1164);
	w.reanimType = l.Enum<ReanimationType>(1168);
	w.slideOffTime = l.I32(1172);
	std::memcpy(w.queuedLabel, l.bytes + 1176, MESSAGE_LABEL_SIZE);
	w.queuedStyle = l.Enum<MessageStyle>(1304);
}

// ---- Mode rules ----

// Every saved value of the mode rules in record order, 87 values of 32 bits.
template <typename Fn> void VisitChallengeValues(Challenge& r, Fn theFn)
{
	// This one list defines both the class record and the offsets of the fixed layout, since
	// SyncChallengeRecord and ReadChallengeLayout walk it alike. A field added, removed or moved
	// here changes both at once. Fields are passed by reference so that a reader can assign them.
	theFn(r.daderoderMouseCapture);
	theFn(r.daderoderMouseDownX);
	theFn(r.daderoderMouseDownY);
	for (auto& aColumn : r.daderoderCraters)
		for (int32_t& aCell : aColumn)
			theFn(aCell);
	for (int32_t& anUpgrade : r.daderoderUpgrades)
		theFn(anUpgrade);
	theFn(r.daderoderMatchesThisMove);
	theFn(r.state);
	theFn(r.stateCounter);
	theFn(r.conveyorBeltCounter);
	theFn(r.challengeScore);
	theFn(r.showBowlingLine);
	theFn(r.lastConveyorSeedType);
	theFn(r.survivalStage);
	theFn(r.slotMachineRollCount);
	theFn(r.reanimChallenge);
	for (uint32_t& anId : r.reanimClouds)
		theFn(anId);
	for (int32_t& aCounter : r.cloudsCounter)
		theFn(aCounter);
	theFn(r.challengeGridX);
	theFn(r.challengeGridY);
	theFn(r.scaryPotterPots);
	theFn(r.rainCounter);
	theFn(r.treeOfWisdomTalkIndex);
}

void SyncChallengeRecord(PortableSaveContext& c, Challenge& r)
{
	// The generic lambda keeps each field's exact type, which Sync32 needs to choose the right
	// call.
	VisitChallengeValues(r, [&c](auto& theValue) { Sync32(c, theValue); });
}

void ReadChallengeLayout(const uint8_t* theValue, uint32_t theLength, Challenge& r)
{
	const FixedLayout<352> l(theValue, theLength);
	// Advances 4 bytes per visited value, so daderoderMouseDownY, the third, is read at 8. With 87
	// values the last one is at 344 and ends at 348, inside the 352 bytes.
	size_t anOffset = 0;
	VisitChallengeValues(r, [&](auto& theField) {
		// Converts by value, which suits integers and enumerations. A float added to the visitor
		// would need its bits reinterpreted instead.
		theField = static_cast<std::remove_reference_t<decltype(theField)>>(l.U32(anOffset));
		anOffset += 4;
	});
}

// ---- Music ----

// The sequencer's saved state, copied out of the running Music to be written, or read from a
// file and kept until the load is known to be good.
struct MusicState
{
	MusicTune currentTune = MUSIC_TUNE_NONE;
	MusicFile mainFile = MUSIC_FILE_NONE;
	MusicFile drumsFile = MUSIC_FILE_NONE;
	MusicFile spareFile = MUSIC_FILE_NONE;
	int32_t burstOverride = -1;
	float spareValueA = 0.0f;
	float spareValueB = 0.0f;
	MusicBurstState burstState = BURST_IDLE;
	int32_t burstCounter = 0;
	MusicDrumsState drumsState = DRUMS_OFF;
	int32_t drumsArmPosition = 0;
	int32_t drumsCounter = 0;
	int32_t pausePositionMain = 0;
	int32_t pausePositionDrums = 0;
	bool paused = false;
	bool musicDisabled = false;
	int32_t fadeOutCounter = 0;
	int32_t fadeOutDuration = 0;
	// Only the earlier fixed layout sets the disabled flag.
	bool takeDisabled = false;
};

// active marks a load in progress, from BeginLoadedMusic to CommitLoadedMusic or DropLoadedMusic.
// present is set once a music section has been met during it; only with both set is there a state
// to check or apply.
struct MusicStaging
{
	bool active = false;
	bool present = false;
	MusicState state;
};
// Shared by every board, so only one load can be staged at a time: a second BeginLoadedMusic
// discards what the first had gathered.
MusicStaging gLoadedMusic;

// Gives null when the board, its application or the sequencer is absent. StateOf and
// CommitLoadedMusic both accept that result.
Music* MusicOf(Board* theBoard)
{
	return theBoard != nullptr && theBoard->app != nullptr ? theBoard->app->music : nullptr;
}

MusicState StateOf(const Music* theMusic)
{
	// Without a sequencer the member defaults are returned, so a save still gets a complete music
	// record. takeDisabled stays false in either case, so committing a copied state leaves the
	// live flag alone.
	MusicState s;
	if (theMusic == nullptr)
		return s;
	s.currentTune = theMusic->currentTune;
	s.mainFile = theMusic->mainFile;
	s.drumsFile = theMusic->drumsFile;
	s.spareFile = theMusic->spareFile;
	s.burstOverride = theMusic->burstOverride;
	s.spareValueA = theMusic->spareValueA;
	s.spareValueB = theMusic->spareValueB;
	s.burstState = theMusic->burstState;
	s.burstCounter = theMusic->burstCounter;
	s.drumsState = theMusic->drumsState;
	s.drumsArmPosition = theMusic->drumsArmPosition;
	s.drumsCounter = theMusic->drumsCounter;
	s.pausePositionMain = theMusic->pausePositionMain;
	s.pausePositionDrums = theMusic->pausePositionDrums;
	s.paused = theMusic->paused;
	s.musicDisabled = theMusic->musicDisabled.load();
	s.fadeOutCounter = theMusic->fadeOutCounter;
	s.fadeOutDuration = theMusic->fadeOutDuration;
	return s;
}

void SyncMusicRecord(PortableSaveContext& c, MusicState& s)
{
	Sync32(c, s.currentTune);
	Sync32(c, s.mainFile);
	Sync32(c, s.drumsFile);
	Sync32(c, s.spareFile);
	Sync32(c, s.burstOverride);
	Sync32(c, s.spareValueA);
	Sync32(c, s.spareValueB);
	Sync32(c, s.burstState);
	Sync32(c, s.burstCounter);
	Sync32(c, s.drumsState);
	Sync32(c, s.drumsArmPosition);
	Sync32(c, s.drumsCounter);
	Sync32(c, s.pausePositionMain);
	Sync32(c, s.pausePositionDrums);
	c.SyncBool(s.paused);
	// Written as it stands; a reader keeps its own flag.
	bool aDisabled = s.musicDisabled;
	// Going through a local consumes the flag's place in the record, so the fade values after it
	// stay aligned, while s.musicDisabled is not changed by reading.
	c.SyncBool(aDisabled);
	Sync32(c, s.fadeOutCounter);
	Sync32(c, s.fadeOutDuration);
}

void ReadMusicLayout(const uint8_t* theValue, uint32_t theLength, MusicState& s)
{
	// The flags are single bytes at 56 and 57, and the fade counter starts at 60 after two skipped
	// bytes. The last field ends at 68, leaving 4 of the 72 bytes unread. Enumerations are taken
	// as they come and checked later by LoadedMusicValid.
	const FixedLayout<72> l(theValue, theLength);
	s.currentTune = l.Enum<MusicTune>(0);
	s.mainFile = l.Enum<MusicFile>(4);
	s.drumsFile = l.Enum<MusicFile>(8);
	s.spareFile = l.Enum<MusicFile>(12);
	s.burstOverride = l.I32(16);
	s.spareValueA = l.F32(20);
	s.spareValueB = l.F32(24);
	s.burstState = l.Enum<MusicBurstState>(28);
	s.burstCounter = l.I32(32);
	s.drumsState = l.Enum<MusicDrumsState>(36);
	s.drumsArmPosition = l.I32(40);
	s.drumsCounter = l.I32(44);
	s.pausePositionMain = l.I32(48);
	s.pausePositionDrums = l.I32(52);
	s.paused = l.Bool(56);
	s.musicDisabled = l.Bool(57);
	s.takeDisabled = true;
	s.fadeOutCounter = l.I32(60);
	s.fadeOutDuration = l.I32(64);
}

// theMusic must not be null; CommitLoadedMusic tests it first. Only members are assigned, and no
// playback call is made here.
void ApplyMusicState(const MusicState& s, Music* theMusic)
{
	theMusic->currentTune = s.currentTune;
	theMusic->mainFile = s.mainFile;
	theMusic->drumsFile = s.drumsFile;
	theMusic->spareFile = s.spareFile;
	theMusic->burstOverride = s.burstOverride;
	theMusic->spareValueA = s.spareValueA;
	theMusic->spareValueB = s.spareValueB;
	theMusic->burstState = s.burstState;
	theMusic->burstCounter = s.burstCounter;
	theMusic->drumsState = s.drumsState;
	theMusic->drumsArmPosition = s.drumsArmPosition;
	theMusic->drumsCounter = s.drumsCounter;
	theMusic->pausePositionMain = s.pausePositionMain;
	theMusic->pausePositionDrums = s.pausePositionDrums;
	theMusic->paused = s.paused;
	if (s.takeDisabled)
		theMusic->musicDisabled = s.musicDisabled;
	theMusic->fadeOutCounter = s.fadeOutCounter;
	theMusic->fadeOutDuration = s.fadeOutDuration;
}

} // namespace

// ---- Section routines ----

void SyncCursorPortable(PortableSaveContext& theContext, Board* theBoard)
{
	// The board must already own its cursor object, because loading fills it in place. Tag 1
	// restores the base fields and tag 2 the cursor's own, so the two records do not overwrite
	// each other.
	CursorObject& o = *theBoard->cursorObject;
	SyncObjectBlob(theContext, &o, [&o](PortableSaveContext& c) { SyncCursorRecord(c, o); },
		[&o](uint32_t theTag, const uint8_t* theValue, uint32_t theLength) {
			if (theTag == 1)
				ReadGameObjectField(theValue, theLength, &o);
			else if (theTag == 2)
				ReadCursorLayout(theValue, theLength, o);
		});
}

void SyncCursorPreviewPortable(PortableSaveContext& theContext, Board* theBoard)
{
	CursorPreview& o = *theBoard->cursorPreview;
	SyncObjectBlob(theContext, &o, [&o](PortableSaveContext& c) { SyncPreviewRecord(c, o); },
		[&o](uint32_t theTag, const uint8_t* theValue, uint32_t theLength) {
			if (theTag == 1)
				ReadGameObjectField(theValue, theLength, &o);
			else if (theTag == 2)
			{
				// Only the first 8 of the 12 bytes are used, for the two grid coordinates.
				const FixedLayout<12> l(theValue, theLength);
				o.gridX = l.I32(0);
				o.gridY = l.I32(4);
			}
		});
}

// With no base object passed, no base record is written. That leaves tag 1 free to mean the whole
// earlier layout here, as it also does for the mode rules and the music.
void SyncAdvicePortable(PortableSaveContext& theContext, Board* theBoard)
{
	MessageWidget& w = *theBoard->advice;
	SyncObjectBlob(theContext, nullptr, [&w](PortableSaveContext& c) { SyncAdviceRecord(c, w); },
		[&w](uint32_t theTag, const uint8_t* theValue, uint32_t theLength) {
			if (theTag == 1)
				ReadAdviceLayout(theValue, theLength, w);
		});
}

void SyncSeedBankPortable(PortableSaveContext& theContext, Board* theBoard)
{
	SeedBank& b = *theBoard->seedBank;
	SyncObjectBlob(theContext, &b, [&b](PortableSaveContext& c) { SyncBankRecord(c, b); },
		[&b](uint32_t theTag, const uint8_t* theValue, uint32_t theLength) {
			// Tag 2 replaces the bank's values and its ten packets, tag 3 only the grey level and
			// conveyor counter, and tag 4 only the conveyor counter. If a blob holds several of
			// them, the one handled last decides the values they share.
			if (theTag == 1)
				ReadGameObjectField(theValue, theLength, &b);
			else if (theTag == 2)
				ReadBankLayout(theValue, theLength, b);
			else if (theTag == 3)
			{
				const FixedLayout<8> l(theValue, theLength);
				b.cutSceneDarken = l.I32(0);
				b.conveyorMoveCounter = l.I32(4);
			}
			else if (theTag == 4)
				b.conveyorMoveCounter = FixedLayout<4>(theValue, theLength).I32(0);
		});
}

void SyncSeedPacketsPortable(PortableSaveContext& theContext, Board* theBoard)
{
	SeedBank& b = *theBoard->seedBank;
	int32_t aCount = SeedBank::MAX_PACKETS;
	// Writing stores MAX_PACKETS; reading replaces aCount with the number from the save.
	theContext.SyncInt32(aCount);
	// Keeps the index inside seedPackets whatever count was read: 12 becomes 10 and -3 becomes 0.
	// With a count of 6, packets 6 to 9 are not touched. The loop also stops as soon as the
	// context reports failure.
	const int aRead = theContext.reading ? std::clamp(aCount, 0, SeedBank::MAX_PACKETS) : SeedBank::MAX_PACKETS;
	for (int i = 0; i < aRead && !theContext.failed; i++)
	{
		SeedPacket& p = b.seedPackets[i];
		SyncObjectBlob(theContext, &p, [&p](PortableSaveContext& c) { SyncPacketRecord(c, p); },
			[&p](uint32_t theTag, const uint8_t* theValue, uint32_t theLength) {
				// The temporary FixedLayout in the tag 2 branch lives until the end of the full
				// call, so the pointer to its bytes stays valid while ReadPacketLayout copies from
				// it.
				if (theTag == 1)
					ReadGameObjectField(theValue, theLength, &p);
				else if (theTag == 2)
					ReadPacketLayout(FixedLayout<44>(theValue, theLength).bytes, 0, p);
			});
	}
}

void SyncChallengePortable(PortableSaveContext& theContext, Board* theBoard)
{
	Challenge& r = *theBoard->challenge;
	SyncObjectBlob(theContext, nullptr, [&r](PortableSaveContext& c) { SyncChallengeRecord(c, r); },
		[&r](uint32_t theTag, const uint8_t* theValue, uint32_t theLength) {
			if (theTag == 1)
				ReadChallengeLayout(theValue, theLength, r);
		});
}

// Saving works on a snapshot of the sequencer. Loading never writes to Music directly: it fills
// gLoadedMusic, so that a load which is later refused can be dropped without having disturbed the
// running music.
void SyncMusicPortable(PortableSaveContext& theContext, Board* theBoard)
{
	if (!theContext.reading)
	{
		MusicState s = StateOf(MusicOf(theBoard));
		SyncObjectBlob(theContext, nullptr, [&s](PortableSaveContext& c) { SyncMusicRecord(c, s); },
			[](uint32_t, const uint8_t*, uint32_t) {});
		return;
	}
	// Outside a whole load the state is applied at once.
	const bool aDirect = !gLoadedMusic.active;
	// Opening the staging here lets a lone section use the same path as a whole load; the matching
	// commit at the end closes it again.
	if (aDirect)
		BeginLoadedMusic();
	// Seeds the staged state from the running music, so members that the blob does not supply are
	// committed with their current values. A further music section in the same load builds on the
	// staged state instead of starting over.
	if (!gLoadedMusic.present)
	{
		gLoadedMusic.state = StateOf(MusicOf(theBoard));
		gLoadedMusic.present = true;
	}
	MusicState* aState = &gLoadedMusic.state;
	SyncObjectBlob(theContext, nullptr, [aState](PortableSaveContext& c) { SyncMusicRecord(c, *aState); },
		[aState](uint32_t theTag, const uint8_t* theValue, uint32_t theLength) {
			if (theTag == 1)
				ReadMusicLayout(theValue, theLength, *aState);
		});
	// Committing also clears active, so the next lone section is again recognised as direct.
	if (aDirect)
		CommitLoadedMusic(theBoard);
}

// ---- Music staging ----

void BeginLoadedMusic()
{
	// Resets first, so nothing left from an earlier load can be committed. A whole load calls this
	// before its sections, then LoadedMusicValid, and ends with CommitLoadedMusic or
	// DropLoadedMusic.
	gLoadedMusic = MusicStaging();
	gLoadedMusic.active = true;
}

// Changes nothing, so it can be asked before deciding between commit and drop. For the fade, a
// counter of 50 with a duration of 0 is refused, while 0 with 0 passes because no fade is running.
bool LoadedMusicValid()
{
	// A load that met no music section has nothing to reject and counts as valid.
	if (!gLoadedMusic.active || !gLoadedMusic.present)
		return true;
	const MusicState& s = gLoadedMusic.state;
	auto aFileValid = [](MusicFile f) {
		return f == MUSIC_FILE_NONE || f == MUSIC_FILE_MAIN || f == MUSIC_FILE_DRUMS || f == MUSIC_FILE_CREDITS;
	};
	// The tune and the two state checks compare against first and last enumerators, so they depend
	// on the values between being contiguous. File values are compared one by one and need no such
	// order.
	if (s.currentTune < MUSIC_TUNE_NONE || s.currentTune > MUSIC_TUNE_CREDITS)
		return false;
	if (!aFileValid(s.mainFile) || !aFileValid(s.drumsFile) || !aFileValid(s.spareFile))
		return false;
	if (s.burstState < BURST_IDLE || s.burstState > BURST_FALLING)
		return false;
	if (s.drumsState < DRUMS_OFF || s.drumsState > DRUMS_FADING)
		return false;
	// A running fade divides by its duration.
	return !(s.fadeOutCounter > 0 && s.fadeOutDuration <= 0);
}

void CommitLoadedMusic(Board* theBoard)
{
	Music* aMusic = MusicOf(theBoard);
	// Without a sequencer the staged state is discarded, since the staging is cleared below
	// whether or not it was applied.
	if (gLoadedMusic.active && gLoadedMusic.present && aMusic != nullptr)
		ApplyMusicState(gLoadedMusic.state, aMusic);
	gLoadedMusic = MusicStaging();
}

// Abandons a load. Music needs no restoring, because staged values reach it only through
// CommitLoadedMusic.
void DropLoadedMusic()
{
	gLoadedMusic = MusicStaging();
}
