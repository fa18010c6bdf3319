// The saved level in progress: the file "userdata/game<id>_<mode>.v4" that holds one level of one
// player and mode. A 24-byte header (magic, version, payload length, CRC-32) guards a payload of
// chunks; each chunk body holds tagged records, and the tag-1 record is the section that one
// routine both writes and reads through the two-way PortableSaveContext, so every field order is
// written down once. Unknown chunks and tags are skipped, so files and program may differ in what
// they know. When a file is not of this format the reader of the older raw format gets it.
#pragma once
#include "framework/ByteCursor.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vorla
{
class Buffer;
class Color;
class Image;
template <typename T> class TRect;
} // namespace Vorla

template <typename T> class TarvList;
struct TarvAllocator;
class Board;
class DataReader;
class DataWriter;
class GameObject;
class Reanimation;
class TarvParticleSystem;
class Trail;
struct ReanimatorTrackInstance;

// "TARV_SAVE4" and two zero bytes.
inline constexpr uint8_t SAVE_FILE_MAGIC_V4[12] = { 'T', 'A', 'R', 'V', '_', 'S', 'A', 'V', 'E', '4', 0, 0 };
inline constexpr uint32_t SAVE_FILE_VERSION_V4 = 1;
inline constexpr uint32_t SAVE_CHUNK_VERSION = 1;
inline constexpr size_t SAVE_FILE_HEADER_SIZE = 24;
inline constexpr uint32_t SAVE_FIRST_CHUNK_ID = 1;
inline constexpr uint32_t SAVE_LAST_CHUNK_ID = 20;
// The record tag of a section in a chunk body, of the base record in an object blob.
inline constexpr uint32_t SAVE_SECTION_TAG = 1;
// The tag of an object's own record in its blob.
inline constexpr uint32_t SAVE_CLASS_RECORD_TAG = 100;
// The tag of a zombie's values the first class record left out (a boss ball's hits, the grace
// counter); files without it load them as 0.
inline constexpr uint32_t SAVE_RIRIRA_EXTRA_TAG = 101;
// The image reference of no image (and of an image that is not a resource).
inline constexpr int32_t SAVE_NO_IMAGE_ID = 881;
// The board's field records run from tag 1 to this.
inline constexpr uint32_t SAVE_BOARD_FIELD_COUNT = 104;
// The GameObject base record: x, y, width, height, visible, row, render order.
inline constexpr uint32_t SAVE_GAME_OBJECT_RECORD_SIZE = 25;

// ---- The format's context, records and file (SaveGame.cpp, SaveGameLegacy.cpp) ----
// The two-way field context of one section: the same routine writes the section when it writes
// and reads it when it reads. Never throws; a read that runs short sets failed and gives zeros,
// and the reader stays short for every later field.
struct PortableSaveContext
{
	bool reading = false;
	// Set by any read that ran short; never cleared.
	bool failed = false;
	// Not owned.
	DataReader* reader = nullptr;
	DataWriter* writer = nullptr;

	void SyncInt32(int32_t& theValue);
	void SyncUInt32(uint32_t& theValue);
	void SyncBool(bool& theValue);
	void SyncFloat(float& theValue);
	// theCount bytes as they stand; all of them 0 when the reader runs short.
	void SyncBytes(void* theBuffer, uint32_t theCount);

	// A 32-bit enumeration stored as its 32-bit pattern.
	template <typename E> void SyncEnum32(E& theValue)
	{
		static_assert(sizeof(E) == 4);
		int32_t aValue = static_cast<int32_t>(theValue);
		SyncInt32(aValue);
		if (reading)
			theValue = static_cast<E>(aValue);
	}

	// Bytes the reader still holds; 0 once it ran short.
	uint32_t BytesLeft() const;
};

// x, y, width, height as four 32-bit integers.
void SyncRectPortable(PortableSaveContext& theContext, Vorla::TRect<int>& theRect);
// red, green, blue, alpha as four 32-bit integers.
void SyncColorPortable(PortableSaveContext& theContext, Vorla::Color& theColor);

// Four little-endian bytes at the end of theBytes.
void AppendU32LE(std::vector<uint8_t>& theBytes, uint32_t theValue);
// u32 tag, u32 length, then the value.
void AppendRecord(std::vector<uint8_t>& theBytes, uint32_t theTag, const void* theValue, uint32_t theLength);
// Writing: u32 length, then the bytes. On a reading context it reads the length and fails the
// context unless the length is 0.
void WriteTLVBlob(PortableSaveContext& theContext, const std::vector<uint8_t>& theBlob);
// Reading: u32 length, then that many bytes into theBlob. A length beyond the bytes left fails
// the context without allocating. True unless the context has failed.
bool ReadTLVBlob(PortableSaveContext& theContext, std::vector<uint8_t>& theBlob);

// Walks u32 values and tagged records over a block of bytes in memory.
struct TLVReader
{
	const uint8_t* data = nullptr;
	uint64_t size = 0;
	uint64_t position = 0;
	bool ok = true;

	TLVReader(const uint8_t* theData, uint64_t theSize) : data(theData), size(theSize) {}
	// The u32 at position, which moves on by 4; with fewer than 4 bytes left ok becomes false,
	// theValue 0 and the result false.
	bool ReadU32(uint32_t& theValue);
	// The next record {u32 tag, u32 length, value}. False, position unchanged past the header,
	// when the header does not fit or the value would pass the end (ok is then false).
	bool NextRecord(uint32_t& theTag, const uint8_t*& theValue, uint32_t& theLength);
};

using SaveSectionFn = void (*)(PortableSaveContext& theContext, Board* theBoard);

// Writes the whole level of theBoard to theFilePath; false, with the old file as it was, when a
// section fails or the file cannot be written (the first failed write of a start is traced).
bool VoveSaveGame(Board* theBoard, const std::string& theFilePath);
// Reads the file into the freshly made theBoard: this format, else the older one. True when
// the board was loaded; the scene is then playing.
bool VoveLoadGame(Board* theBoard, const std::string& theFilePath);
// The two readers over a file's bytes in memory.
bool VoveLoadGameV4(Board* theBoard, const uint8_t* theData, size_t theSize);
bool VoveLoadGameLegacy(Board* theBoard, const uint8_t* theData, size_t theSize);
// Why a saved level's bytes did not load, in a word or two: "short" (shorter than its header or
// than the payload it announces), "version N" (this format in another version), or "unreadable".
std::string UnreadableSavedLevelReason(const uint8_t* theData, size_t theSize);
// Moves a saved level that did not load aside, beside it, with the trace that names it, why and
// where the copy went (KeepUnreadableFile), before the new level erases it. True when moved.
bool KeepUnreadableSavedLevel(const std::string& theFilePath);
// Appends chunk theChunkId of theBoard to thePayload; true without appending for an id that has
// no section routine, false when the routine failed.
bool WriteChunkV4(std::vector<uint8_t>& thePayload, uint32_t theChunkId, Board* theBoard);
// The section routine of a chunk id; null for an id without one.
SaveSectionFn GetChunkSyncFn(uint32_t theChunkId);

// ---- Section routines of chunks 1 to 20 (SaveGameBoard.cpp, SaveGamePools.cpp, SaveGameEffects.cpp, SaveGameObjects.cpp) ----
void SyncBoardBasePortable(PortableSaveContext& theContext, Board* theBoard);
void SyncRirirasPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncPlantsPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncProjectilesPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncCoinsPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncMowersPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncGridItemsPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncParticleEmittersPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncParticlesPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncParticleSystemsPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncReanimationsPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncTrailsPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncAttachmentsPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncCursorPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncCursorPreviewPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncAdvicePortable(PortableSaveContext& theContext, Board* theBoard);
void SyncSeedBankPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncSeedPacketsPortable(PortableSaveContext& theContext, Board* theBoard);
void SyncChallengePortable(PortableSaveContext& theContext, Board* theBoard);
void SyncMusicPortable(PortableSaveContext& theContext, Board* theBoard);

// ---- The board's own field records, tags 1 to 104 (SaveGameBoard.cpp) ----
// Appends the record of board field Tag to theRecords.
template <uint32_t Tag> void AppendFieldWithSync(std::vector<uint8_t>& theRecords, Board* theBoard);
// Stores board field Tag from a value of theLength bytes; missing elements become 0.
template <uint32_t Tag> void ApplyFieldWithSync(const uint8_t* theValue, uint32_t theLength, Board* theBoard);
// The same by a tag known only at run time: false for a tag outside 1 to 104.
bool AppendBoardField(std::vector<uint8_t>& theRecords, uint32_t theTag, Board* theBoard);
bool ApplyBoardField(uint32_t theTag, const uint8_t* theValue, uint32_t theLength, Board* theBoard);
// The board's own data in the older raw format: 22128 bytes, each field at its place.
inline constexpr uint32_t SAVE_LEGACY_BOARD_RUN_SIZE = 22128;
// The offset and byte size of board field theTag in that run; false for a tag outside 1 to 104.
bool LegacyBoardFieldPlace(uint32_t theTag, uint32_t* theOffset, uint32_t* theSize);

// ---- Records of the board's objects (SaveGameObjects.cpp, SaveGameEffects.cpp) ----
// Appends tag theTag with the 25-byte base record of theObject.
void WriteGameObjectField(std::vector<uint8_t>& theRecords, uint32_t theTag, const GameObject* theObject);
// Applies a base record field by field; a field beyond theLength becomes 0.
void ReadGameObjectField(const uint8_t* theValue, uint32_t theLength, GameObject* theObject);
// NOTE: defined with the effect records: a TarvList of pool ids as u32 count and the ids, and
// the records of one particle system, reanimation, track instance and trail.
void SyncDataIDListPortable(TarvList<uint32_t>* theList, PortableSaveContext& theContext, TarvAllocator* theAllocator);
void SyncParticleSystemPortable(Board* theBoard, TarvParticleSystem* theSystem, PortableSaveContext& theContext);
void SyncReanimationPortable(Board* theBoard, Reanimation* theReanimation, PortableSaveContext& theContext);
void SyncReanimTrackInstancePortable(Board* theBoard, ReanimatorTrackInstance* theTrack, PortableSaveContext& theContext);
void SyncTrailPortable(Board* theBoard, Trail* theTrail, PortableSaveContext& theContext);

// ---- Pool sections (SaveGamePools.cpp) ----
// The five counters of a stored pool, in file order.
struct PoolCounters
{
	uint32_t freeListHead = 0;
	uint32_t maxUsedCount = 0;
	uint32_t size = 0;
	uint32_t nextKey = 0;
	uint32_t maxSize = 0;
};
void SyncPoolCounters(PortableSaveContext& theContext, PoolCounters& theCounters);
// Stored counters fit a pool of theCapacity: the same capacity, the high-water mark within it,
// the free head at most the mark, a key of 16 bits other than 0.
bool PoolCountersValid(const PoolCounters& theCounters, uint32_t theCapacity);
// The id words below the mark: each live id names its own slot, theSize of them are live, and the
// free chain from theFreeListHead runs over free slots only, each once, to the mark.
bool PoolIdsValid(const uint32_t* theIds, uint32_t theMaxUsedCount, uint32_t theFreeListHead, uint32_t theSize);

// ---- The older raw format (SaveGameLegacy.cpp) ----
inline constexpr uint32_t SAVE_LEGACY_MAGIC = 0xFEEDDEAD;
inline constexpr uint32_t SAVE_LEGACY_VERSION = 2;
// The date tag of the older files: the CRC-32 of "Jul  2 201011:47:03", computed at start-up
// (0xAC9B80AC).
extern const uint32_t SAVE_FILE_DATE;

// The reading context of the older format over a whole file held in a buffer. Raw 32-bit values
// and byte runs (u32 length, bytes); the first short or mismatching read sets failed, and every
// later read gives zeros.
struct SaveGameContext
{
	const Vorla::Buffer* buffer = nullptr;
	Vorla::ByteCursor cursor;
	bool failed = false;
	bool reading = true;
	// The zeros handed out for a run that failed.
	std::vector<uint8_t> scratch;

	explicit SaveGameContext(const Vorla::Buffer& theBuffer);
	void SyncInt32(int32_t& theValue);
	void SyncUInt32(uint32_t& theValue);
	// A run of exactly theCount bytes, in place; theCount zeros when it is not one.
	const uint8_t* SyncBytes(uint32_t theCount);
	void SyncBytes(void* theBuffer, uint32_t theCount);
};

// The sizes the reader's layouts of the earlier release come to.
struct LegacyLayoutSizes
{
	uint32_t board, particleSystem, emitter, particle, reanimation, track, trail;
};
LegacyLayoutSizes GetLegacyLayoutSizes();

// ---- After a load (SaveGameValidate.cpp, SaveGamePools.cpp, SaveGameEffects.cpp, SaveGameRepair.cpp, SaveGameObjects.cpp) ----
// Values the format never checks but the program uses as indexes or divisors, looked at after
// the last chunk; false when one is out of its range (the load then fails). Clears the last
// byte of the advice texts.
bool ValidateLoadedBoard(Board* theBoard);
// The enumerations of the live board objects that the program uses as indexes are in range, and
// each object stands on the grid.
bool LoadedPoolsValid(Board* theBoard);
// The effect pools hang together: every listed emitter and particle is live and listed once,
// every live one is listed, image and definition references are in range, frame runs lie within
// their definitions and attachments hold at most their entries.
bool LoadedEffectsValid();
// The image a saved reference names: 881 gives null, an image's resource id its image; false for
// any other value, a font's or a sound's id among them (their variables are no images).
bool ImageOfSavedRef(int32_t theRef, Vorla::Image*& theImage);
// Links the loaded objects to the application and the board again.
void FixBoardAfterLoad(Board* theBoard);

// The music state of a load is read into a copy and applied to the running sequencer only once
// the whole file has loaded and passed validation.
void BeginLoadedMusic();
// The staged tune, layers and fade are checked; true when none was read.
bool LoadedMusicValid();
// Applies the staged state to the application's sequencer (when one was read) and ends staging.
void CommitLoadedMusic(Board* theBoard);
void DropLoadedMusic();
