// The saved-level container: the field context, the record helpers, the chunk table, and the
// writing and reading of the whole file. The file is built whole in memory and written in one
// call; reading takes the whole file from memory and checks every length against what remains.
#include "game/system/SaveGame.h"

#include "effects/TarvDebug.h"
#include "framework/Buffer.h"
#include "framework/Color.h"
#include "framework/Common.h"
#include "framework/TRect.h"
#include "framework/VorlaAppBase.h"
#include "game/Board.h"
#include "game/VoveApp.h"
#include "game/system/DataSync.h"
#include "game/system/UserFiles.h"

#include <zlib.h>

#include <cstring>

// ---- PortableSaveContext ----

namespace
{

// Runs theRead; when the reader runs short theOnShort clears the field and the context fails.
template <typename Read, typename OnShort>
void ReadOrZero(PortableSaveContext& theContext, Read theRead, OnShort theOnShort)
{
	// A reading context without a reader is handled like one that ran short.
	if (theContext.reader == nullptr)
	{
		theContext.failed = true;
		theOnShort();
		return;
	}
	try
	{
		theRead(*theContext.reader);
	}
	catch (const DataReaderException&)
	{
		// The exception ends here, so a section routine runs on to its end with cleared fields and
		// its caller checks failed once. The reader counts the bytes of a failed read, so later
		// fields fail and are cleared too.
		theContext.failed = true;
		theOnShort();
	}
}

} // namespace

// The sign survives as a bit pattern: -1 is written as four FF bytes and read back as -1. As in
// the other Sync methods here, writing without a writer does nothing and does not set failed.
void PortableSaveContext::SyncInt32(int32_t& theValue)
{
	if (!reading)
	{
		if (writer != nullptr)
			writer->WriteUInt32(static_cast<uint32_t>(theValue));
		return;
	}
	ReadOrZero(*this, [&](DataReader& r) { theValue = static_cast<int32_t>(r.ReadUInt32()); }, [&] { theValue = 0; });
}

void PortableSaveContext::SyncUInt32(uint32_t& theValue)
{
	if (!reading)
	{
		if (writer != nullptr)
			writer->WriteUInt32(theValue);
		return;
	}
	ReadOrZero(*this, [&](DataReader& r) { theValue = r.ReadUInt32(); }, [&] { theValue = 0; });
}

void PortableSaveContext::SyncBool(bool& theValue)
{
	if (!reading)
	{
		if (writer != nullptr)
			writer->WriteBool(theValue);
		return;
	}
	ReadOrZero(*this, [&](DataReader& r) { theValue = r.ReadBool(); }, [&] { theValue = false; });
}

void PortableSaveContext::SyncFloat(float& theValue)
{
	if (!reading)
	{
		if (writer != nullptr)
			writer->WriteFloat(theValue);
		return;
	}
	ReadOrZero(*this, [&](DataReader& r) { theValue = r.ReadFloat(); }, [&] { theValue = 0.0f; });
}

// No length is stored, so the writing and the reading side must pass the same theCount. A short
// read clears the whole buffer, not just the part that was not filled.
void PortableSaveContext::SyncBytes(void* theBuffer, uint32_t theCount)
{
	if (!reading)
	{
		if (writer != nullptr)
			writer->WriteBytes(theBuffer, theCount);
		return;
	}
	ReadOrZero(*this, [&](DataReader& r) { r.ReadBytes(theBuffer, theCount); },
		[&] {
			if (theCount > 0)
				std::memset(theBuffer, 0, theCount);
		});
}

uint32_t PortableSaveContext::BytesLeft() const
{
	// position may lie beyond size after a failed read, and the unsigned subtraction would then
	// wrap: size 10 and position 12 would give 4294967294 bytes left.
	if (reader == nullptr || failed || reader->position > reader->size)
		return 0;
	return reader->size - reader->position;
}

// Four 32-bit values, 16 bytes in this order; colours below take the same space, one full integer
// per channel.
void SyncRectPortable(PortableSaveContext& theContext, Vorla::TRect<int>& theRect)
{
	theContext.SyncInt32(theRect.mX);
	theContext.SyncInt32(theRect.mY);
	theContext.SyncInt32(theRect.mWidth);
	theContext.SyncInt32(theRect.mHeight);
}

void SyncColorPortable(PortableSaveContext& theContext, Vorla::Color& theColor)
{
	theContext.SyncInt32(theColor.mRed);
	theContext.SyncInt32(theColor.mGreen);
	theContext.SyncInt32(theColor.mBlue);
	theContext.SyncInt32(theColor.mAlpha);
}

// ---- Records and blobs ----

void AppendU32LE(std::vector<uint8_t>& theBytes, uint32_t theValue)
{
	// Lowest byte first whatever the machine's own order: 0x12345678 is appended as 78 56 34 12.
	for (int i = 0; i < 4; i++)
		theBytes.push_back(static_cast<uint8_t>(theValue >> (8 * i)));
}

// Lays out the form that TLVReader::NextRecord takes apart. theLength counts the value alone, not
// the 8 bytes of tag and length; with 0, theValue is not touched and may be null.
void AppendRecord(std::vector<uint8_t>& theBytes, uint32_t theTag, const void* theValue, uint32_t theLength)
{
	AppendU32LE(theBytes, theTag);
	AppendU32LE(theBytes, theLength);
	if (theLength > 0)
	{
		const uint8_t* aBytes = static_cast<const uint8_t*>(theValue);
		theBytes.insert(theBytes.end(), aBytes, aBytes + theLength);
	}
}

void WriteTLVBlob(PortableSaveContext& theContext, const std::vector<uint8_t>& theBlob)
{
	uint32_t aLength = static_cast<uint32_t>(theBlob.size());
	theContext.SyncUInt32(aLength);
	if (theContext.reading)
	{
		// theBlob is constant and cannot take data, so a reading context accepts only an empty
		// blob here; ReadTLVBlob is the counterpart that fills one.
		if (aLength != 0)
			theContext.failed = true;
		return;
	}
	// The cast is harmless because SyncBytes only reads from the buffer when writing.
	if (aLength > 0)
		theContext.SyncBytes(const_cast<uint8_t*>(theBlob.data()), aLength);
}

bool ReadTLVBlob(PortableSaveContext& theContext, std::vector<uint8_t>& theBlob)
{
	uint32_t aLength = 0;
	theContext.SyncUInt32(aLength);
	// NOTE: the length comes from the file: beyond what remains it fails before anything is
	// allocated for it.
	if (theContext.failed || aLength > theContext.BytesLeft())
	{
		// Failing the context, not just this call, makes ReadChunkBody reject the whole section.
		theContext.failed = true;
		theBlob.clear();
		return false;
	}
	theBlob.resize(aLength);
	if (aLength > 0)
		theContext.SyncBytes(theBlob.data(), aLength);
	return !theContext.failed;
}

bool TLVReader::ReadU32(uint32_t& theValue)
{
	// Once ok is false every later read fails. The position test comes before the subtraction,
	// which would otherwise wrap.
	if (!ok || position > size || size - position < 4)
	{
		ok = false;
		theValue = 0;
		return false;
	}
	const uint8_t* aBytes = data + position;
	theValue = uint32_t(aBytes[0]) | uint32_t(aBytes[1]) << 8 | uint32_t(aBytes[2]) << 16 | uint32_t(aBytes[3]) << 24;
	position += 4;
	return true;
}

bool TLVReader::NextRecord(uint32_t& theTag, const uint8_t*& theValue, uint32_t& theLength)
{
	if (!ReadU32(theTag) || !ReadU32(theLength))
		return false;
	// Both reads succeeded, so position is at most size here. Comparing with the remainder avoids
	// a sum that could overflow: in a 20-byte block a first record may hold 12 bytes, and a length
	// of 13 fails.
	if (uint64_t(theLength) > size - position)
	{
		ok = false;
		return false;
	}
	// The value is not copied: the pointer goes into the caller's data and is good only as long as
	// that is.
	theValue = data + position;
	position += theLength;
	return true;
}

// ---- Chunk table ----

namespace
{

struct ChunkRow
{
	uint32_t id;
	SaveSectionFn sync;
};

// The row of an id must stand at index id - 1, because GetChunkSyncFn looks up by position. Saving
// walks the ids upwards, so this is also the order of the chunks in a file.
constexpr ChunkRow kChunkTable[] = {
	{ 1, &SyncBoardBasePortable },
	{ 2, &SyncRirirasPortable },
	{ 3, &SyncPlantsPortable },
	{ 4, &SyncProjectilesPortable },
	{ 5, &SyncCoinsPortable },
	{ 6, &SyncMowersPortable },
	{ 7, &SyncGridItemsPortable },
	{ 8, &SyncParticleEmittersPortable },
	{ 9, &SyncParticlesPortable },
	{ 10, &SyncParticleSystemsPortable },
	{ 11, &SyncReanimationsPortable },
	{ 12, &SyncTrailsPortable },
	{ 13, &SyncAttachmentsPortable },
	{ 14, &SyncCursorPortable },
	{ 15, &SyncCursorPreviewPortable },
	{ 16, &SyncAdvicePortable },
	{ 17, &SyncSeedBankPortable },
	{ 18, &SyncSeedPacketsPortable },
	{ 19, &SyncChallengePortable },
	{ 20, &SyncMusicPortable },
};
// Checks only the number of rows, not their order.
static_assert(std::size(kChunkTable) == SAVE_LAST_CHUNK_ID);

uint32_t CRCOf(const uint8_t* theData, size_t theSize)
{
	uLong aCRC = crc32(0L, Z_NULL, 0);
	// zlib takes at most uInt bytes per call.
	while (theSize > 0)
	{
		// Each step carries the running value on, so the result equals that of a single pass;
		// empty data gives 0.
		const uInt aStep = theSize > 0x40000000u ? 0x40000000u : static_cast<uInt>(theSize);
		aCRC = crc32(aCRC, theData, aStep);
		theData += aStep;
		theSize -= aStep;
	}
	return static_cast<uint32_t>(aCRC);
}

using Vorla::U32At;

} // namespace

SaveSectionFn GetChunkSyncFn(uint32_t theChunkId)
{
	// Id 0 must be caught as well, since 0 - 1 wraps to a huge index. Null tells both the writer
	// and the reader to pass over the chunk.
	if (theChunkId < SAVE_FIRST_CHUNK_ID || theChunkId > SAVE_LAST_CHUNK_ID)
		return nullptr;
	return kChunkTable[theChunkId - 1].sync;
}

// ---- Writing ----

bool WriteChunkV4(std::vector<uint8_t>& thePayload, uint32_t theChunkId, Board* theBoard)
{
	const SaveSectionFn aSync = GetChunkSyncFn(theChunkId);
	if (aSync == nullptr)
		return true;
	// The section goes into a writer of its own because its length has to stand before its bytes
	// and is known only afterwards.
	DataWriter aSection;
	aSection.OpenMemory(16384);
	PortableSaveContext aContext;
	aContext.writer = &aSection;
	aSync(aContext, theBoard);
	// Nothing has been added to thePayload yet, so a failed chunk leaves it as it was.
	if (aContext.failed)
		return false;

	// The body is the chunk version, then one record of tag, length and section. A section of 100
	// bytes makes a body of 112, which takes 120 in the payload with its id and length in front.
	DataWriter aBody;
	aBody.OpenMemory(512);
	aBody.WriteUInt32(SAVE_CHUNK_VERSION);
	aBody.WriteUInt32(SAVE_SECTION_TAG);
	aBody.WriteUInt32(aSection.size);
	aBody.WriteBytes(aSection.buffer.get(), aSection.size);

	AppendU32LE(thePayload, theChunkId);
	AppendU32LE(thePayload, aBody.size);
	thePayload.insert(thePayload.end(), aBody.buffer.get(), aBody.buffer.get() + aBody.size);
	return true;
}

bool VoveSaveGame(Board* theBoard, const std::string& theFilePath)
{
	std::vector<uint8_t> aPayload;
	for (uint32_t anId = SAVE_FIRST_CHUNK_ID; anId <= SAVE_LAST_CHUNK_ID; anId++)
	{
		// A failed chunk ends the save before the file is touched.
		if (!WriteChunkV4(aPayload, anId, theBoard))
			return false;
	}

	// The payload is built first because the header holds its length and CRC. The fields must stay
	// where HeaderValid looks for them: version at offset 12, length at 16, CRC at 20. The CRC
	// covers the payload only.
	std::vector<uint8_t> aFile(SAVE_FILE_MAGIC_V4, SAVE_FILE_MAGIC_V4 + sizeof(SAVE_FILE_MAGIC_V4));
	AppendU32LE(aFile, SAVE_FILE_VERSION_V4);
	AppendU32LE(aFile, static_cast<uint32_t>(aPayload.size()));
	AppendU32LE(aFile, CRCOf(aPayload.data(), aPayload.size()));
	aFile.insert(aFile.end(), aPayload.begin(), aPayload.end());

	// Without an application object the save counts as a failed write and is traced like one.
	if (Vorla::gVorlaAppBase != nullptr &&
		Vorla::gVorlaAppBase->WriteBytesToFile(theFilePath, aFile.data(), static_cast<unsigned long>(aFile.size())))
		return true;
	TraceFailedWrite(theFilePath);
	return false;
}

// ---- Reading ----

namespace
{

bool HeaderValid(const uint8_t* theData, size_t theSize, uint32_t* thePayloadLength)
{
	// This has to come first: it keeps the fixed offsets below inside the data and the later
	// subtraction from wrapping.
	if (theData == nullptr || theSize < SAVE_FILE_HEADER_SIZE)
		return false;
	if (std::memcmp(theData, SAVE_FILE_MAGIC_V4, sizeof(SAVE_FILE_MAGIC_V4)) != 0)
		return false;
	if (U32At(theData + 12) != SAVE_FILE_VERSION_V4)
		return false;
	const uint32_t aLength = U32At(theData + 16);
	// Must precede the CRC, which reads aLength bytes. A payload shorter than the rest of the file
	// is accepted, and the bytes behind it are ignored.
	if (uint64_t(aLength) > uint64_t(theSize) - SAVE_FILE_HEADER_SIZE)
		return false;
	if (CRCOf(theData + SAVE_FILE_HEADER_SIZE, aLength) != U32At(theData + 20))
		return false;
	*thePayloadLength = aLength;
	return true;
}

// Applies every tag-1 record of a known chunk's body; false when the body is not one.
bool ReadChunkBody(const uint8_t* theBody, uint32_t theLength, SaveSectionFn theSync, Board* theBoard)
{
	// The first four bytes are the chunk version; the records start behind them.
	if (theLength < 4 || U32At(theBody) != SAVE_CHUNK_VERSION)
		return false;
	TLVReader aRecords(theBody + 4, theLength - 4);
	bool aHadSection = false;
	uint32_t aTag = 0;
	uint32_t aLength = 0;
	const uint8_t* aValue = nullptr;
	while (aRecords.position < aRecords.size && aRecords.NextRecord(aTag, aValue, aLength))
	{
		// Records with another tag are stepped over by their length and do not make the body
		// invalid.
		if (aTag != SAVE_SECTION_TAG)
			continue;
		aHadSection = true;
		DataReader aReader;
		// The reader borrows the bytes and ends with this record, so a section routine cannot read
		// on into the next one. Bytes it leaves unread are no failure.
		aReader.OpenMemory(aValue, aLength, false);
		PortableSaveContext aContext;
		aContext.reading = true;
		aContext.reader = &aReader;
		theSync(aContext, theBoard);
		if (aContext.failed)
			return false;
	}
	return aHadSection;
}

// Walks the chunks of the payload; false on a bad known chunk or without chunk 1.
bool ReadPayload(const uint8_t* thePayload, uint32_t theLength, Board* theBoard)
{
	// Chunks have the same shape as records, with the chunk id in the tag's place, so the same
	// reader walks them.
	TLVReader aChunks(thePayload, theLength);
	bool aReadBoard = false;
	while (aChunks.ok && aChunks.position < aChunks.size)
	{
		uint32_t anId = 0;
		uint32_t aLength = 0;
		const uint8_t* aBody = nullptr;
		if (!aChunks.NextRecord(anId, aBody, aLength))
			break;
		const SaveSectionFn aSync = GetChunkSyncFn(anId);
		// An unknown chunk is skipped, since NextRecord has already moved past its body.
		if (aSync == nullptr)
			continue;
		if (!ReadChunkBody(aBody, aLength, aSync, theBoard))
			return false;
		if (anId == SAVE_FIRST_CHUNK_ID)
			aReadBoard = true;
	}
	return aReadBoard;
}

} // namespace

bool VoveLoadGameV4(Board* theBoard, const uint8_t* theData, size_t theSize)
{
	uint32_t aPayloadLength = 0;
	// The whole header, with the CRC over the payload, is checked before the board or the music is
	// touched.
	if (theBoard == nullptr || !HeaderValid(theData, theSize, &aPayloadLength))
		return false;
	// Every way out from here ends this with either DropLoadedMusic or CommitLoadedMusic; a new
	// early return must do so too. The board is validated only after its payload was read
	// successfully.
	BeginLoadedMusic();
	if (!ReadPayload(theData + SAVE_FILE_HEADER_SIZE, aPayloadLength, theBoard) || !ValidateLoadedBoard(theBoard))
	{
		DropLoadedMusic();
		return false;
	}
	CommitLoadedMusic(theBoard);
	FixBoardAfterLoad(theBoard);
	if (theBoard->app != nullptr)
		theBoard->app->gameScene = APP_SCENE_PLAYING;
	TarvTrace("Loaded save game (v4)");
	return true;
}

bool VoveLoadGame(Board* theBoard, const std::string& theFilePath)
{
	Vorla::VorlaAppBase* anApp = Vorla::gVorlaAppBase;
	if (anApp == nullptr)
		return false;
	{
		// The inner scope frees this buffer before the second read. A failed read, a foreign
		// header and a rejected payload all lead on to the older reader.
		Vorla::Buffer aBuffer;
		if (anApp->ReadBufferFromFile(theFilePath, &aBuffer) &&
			VoveLoadGameV4(theBoard, aBuffer.GetDataPtr(), aBuffer.GetDataLen()))
			return true;
	}
	// Not a file of this format: the older reader gets the file read again from the start.
	Vorla::Buffer aBuffer;
	if (!anApp->ReadBufferFromFile(theFilePath, &aBuffer))
		return false;
	return VoveLoadGameLegacy(theBoard, aBuffer.GetDataPtr(), aBuffer.GetDataLen());
}

std::string UnreadableSavedLevelReason(const uint8_t* theData, size_t theSize)
{
	// Tests in the same order as HeaderValid, so the answer names the first check that failed.
	if (theData == nullptr || theSize < SAVE_FILE_HEADER_SIZE)
		return "short";
	if (std::memcmp(theData, SAVE_FILE_MAGIC_V4, sizeof(SAVE_FILE_MAGIC_V4)) != 0)
		return "unreadable";
	if (U32At(theData + 12) != SAVE_FILE_VERSION_V4)
		return "version " + std::to_string(U32At(theData + 12));
	if (uint64_t(U32At(theData + 16)) > uint64_t(theSize) - SAVE_FILE_HEADER_SIZE)
		return "short";
	// The header fits the file, so the cause lies in the CRC or the contents, which are not told
	// apart.
	return "unreadable";
}

// NOTE: the file is read again from the disk alone, outside the demo; a playback, which has no
// disk of its own, keeps nothing.
bool KeepUnreadableSavedLevel(const std::string& theFilePath)
{
	Vorla::VorlaAppBase* anApp = Vorla::gVorlaAppBase;
	if (anApp == nullptr || anApp->mPlayingDemo)
		return false;
	Vorla::Buffer aBuffer;
	const bool aRead = anApp->ReadBufferFromFile(theFilePath, &aBuffer, true);
	// When the read fails there is no data to examine, and the general word is used.
	const std::string aReason = aRead ? UnreadableSavedLevelReason(aBuffer.GetDataPtr(), aBuffer.GetDataLen()) :
		"unreadable";
	return KeepUnreadableFile(theFilePath, aReason);
}
