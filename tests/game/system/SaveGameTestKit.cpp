// The saved-level tests' byte builders and their application fixture.
#include "tests/game/system/SaveGameTestKit.h"

#include "effects/EffectSystem.h"
#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "game/Music.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/system/SaveGame.h"
#include "tests/game/StandInSetTestKit.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace TarvonTest
{

// Writes the low byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
Bytes LE32(uint32_t theValue)
{
	return Bytes { uint8_t(theValue), uint8_t(theValue >> 8), uint8_t(theValue >> 16), uint8_t(theValue >> 24) };
}

Bytes Cat(std::initializer_list<Bytes> theParts)
{
	Bytes aResult;
	for (const Bytes& aPart : theParts)
		aResult.insert(aResult.end(), aPart.begin(), aPart.end());
	return aResult;
}

// Copies the string's full length, so embedded zero bytes are kept and no terminator is added.
Bytes Text(const std::string& theText)
{
	return Bytes(theText.begin(), theText.end());
}

// Inverse of LE32. The bounds-checked at() makes a read past the end throw std::out_of_range
// rather than return garbage.
uint32_t U32At(const Bytes& theBytes, size_t theOffset)
{
	uint32_t aValue = 0;
	// Each byte is widened before the shift, since shifting a promoted int by 24 could reach its
	// sign bit.
	for (int i = 0; i < 4; i++)
		aValue |= uint32_t(theBytes.at(theOffset + i)) << (8 * i);
	return aValue;
}

// Overwrites four bytes in place and never grows the buffer; an offset too near the end throws.
void PutU32(Bytes& theBytes, size_t theOffset, uint32_t theValue)
{
	for (int i = 0; i < 4; i++)
		theBytes.at(theOffset + i) = uint8_t(theValue >> (8 * i));
}

// The file bytes, the reader and the sync are all locals here, so theSync must finish its work
// inside the call and keep no reference to the DataSync.
void SyncFromFile(const std::string& thePath, const std::function<void(DataSync&)>& theSync)
{
	const Bytes aFile = FileBytes(thePath);
	DataReader aReader;
	aReader.OpenMemory(aFile.data(), uint32_t(aFile.size()), false);
	DataSync aSync(aReader);
	theSync(aSync);
}

PlayerInfo ProfileInFile(const std::string& thePath)
{
	PlayerInfo aProfile;
	SyncFromFile(thePath, [&](DataSync& theSync) { aProfile.SyncDetails(theSync); });
	return aProfile;
}

void WriteFile(const std::string& thePath, const Bytes& theBytes)
{
	// An ofstream does not create missing folders, so they have to exist before it opens the file.
	std::filesystem::create_directories(std::filesystem::path(thePath).parent_path());
	std::ofstream aFile(thePath, std::ios::binary | std::ios::trunc);
	aFile.write(reinterpret_cast<const char*>(theBytes.data()), std::streamsize(theBytes.size()));
}

Bytes Record(uint32_t theTag, const Bytes& theValue)
{
	return Cat({ LE32(theTag), LE32(uint32_t(theValue.size())), theValue });
}

// The prefix counts bytes, not records. Blob(Record(30, LE32(50))) is 16 bytes: the length 12,
// then tag 30, length 4 and value 50.
Bytes Blob(const Bytes& theRecords)
{
	return Cat({ LE32(uint32_t(theRecords.size())), theRecords });
}

// The version takes bytes 0 to 3, the tag 4 to 7, the length 8 to 11, and the section starts at
// 12. SectionOf relies on these offsets.
Bytes Body(const Bytes& theSection, uint32_t theVersion)
{
	return Cat({ LE32(theVersion), Record(1, theSection) });
}

Bytes Chunk(uint32_t theId, const Bytes& theBody)
{
	return Cat({ LE32(theId), LE32(uint32_t(theBody.size())), theBody });
}

// Builds the 24-byte header: magic at 0, version at 12, payload size at 16, CRC at 20. The CRC
// covers the payload alone, so a header field can be patched without changing it.
Bytes SaveFile(const Bytes& thePayload)
{
	const uint32_t aCRC = uint32_t(crc32(0, thePayload.data(), uInt(thePayload.size())));
	// The explicit length 12 keeps the two trailing zeros, which a plain C string conversion would
	// drop.
	return Cat({ Text(std::string("TARV_SAVE4\0\0", 12)), LE32(1), LE32(uint32_t(thePayload.size())), LE32(aCRC),
		thePayload });
}

// Expects a well-formed file, because chunk lengths are used as they stand. Bytes after the
// declared payload are ignored, and fewer than 8 left over end the walk, as they cannot hold an id
// and a length.
std::vector<ChunkView> ChunksOf(const Bytes& theFile)
{
	std::vector<ChunkView> aChunks;
	const size_t anEnd = 24 + U32At(theFile, 16);
	for (size_t aPos = 24; aPos + 8 <= anEnd;)
	{
		const uint32_t aLength = U32At(theFile, aPos + 4);
		aChunks.push_back({ U32At(theFile, aPos),
			Bytes(theFile.begin() + long(aPos + 8), theFile.begin() + long(aPos + 8 + aLength)) });
		aPos += 8 + aLength;
	}
	return aChunks;
}

Bytes PayloadOf(const std::vector<ChunkView>& theChunks)
{
	Bytes aPayload;
	for (const ChunkView& aChunk : theChunks)
	{
		const Bytes aBytes = Chunk(aChunk.id, aChunk.body);
		aPayload.insert(aPayload.end(), aBytes.begin(), aBytes.end());
	}
	return aPayload;
}

// Reads only the first record of the body and does not check its tag.
Bytes SectionOf(const ChunkView& theChunk)
{
	const uint32_t aLength = U32At(theChunk.body, 8);
	return Bytes(theChunk.body.begin() + 12, theChunk.body.begin() + 12 + long(aLength));
}

// Returns the first match, or null if there is none. The pointer refers into theChunks, so it is
// valid only while that vector lives unchanged.
const ChunkView* FindChunk(const std::vector<ChunkView>& theChunks, uint32_t theId)
{
	for (const ChunkView& aChunk : theChunks)
		if (aChunk.id == theId)
			return &aChunk;
	return nullptr;
}

// A section is laid out as Blob writes it, so the records start at 4 and end at 4 plus the leading
// length.
std::vector<std::pair<uint32_t, Bytes>> RecordsOfSection(const Bytes& theSection)
{
	std::vector<std::pair<uint32_t, Bytes>> aRecords;
	const size_t anEnd = 4 + U32At(theSection, 0);
	for (size_t aPos = 4; aPos + 8 <= anEnd;)
	{
		const uint32_t aLength = U32At(theSection, aPos + 4);
		aRecords.emplace_back(U32At(theSection, aPos),
			Bytes(theSection.begin() + long(aPos + 8), theSection.begin() + long(aPos + 8 + aLength)));
		aPos += 8 + aLength;
	}
	return aRecords;
}

// theFile must be well formed, start with chunk 1 and contain chunk 14: both are used below
// without a check.
std::vector<FileCase> DamagedAndUnusualCopies(const Bytes& theFile)
{
	const std::vector<ChunkView> aChunks = ChunksOf(theFile);
	const Bytes aCursorSection = SectionOf(*FindChunk(aChunks, 14));
	auto Without = [&](uint32_t theId) {
		std::vector<ChunkView> aRest;
		for (const ChunkView& aChunk : aChunks)
			if (aChunk.id != theId)
				aRest.push_back(aChunk);
		return PayloadOf(aRest);
	};
	// Leaves the payload and stored CRC alone, so the patched header field is the only difference
	// from theFile.
	auto Patched = [&](size_t theOffset, uint32_t theValue) {
		Bytes aCopy = theFile;
		PutU32(aCopy, theOffset, theValue);
		return aCopy;
	};
	Bytes aFlipped = theFile;
	// Byte 20 is the lowest byte of the stored CRC; the payload stays intact.
	aFlipped[20] ^= 0x08;
	Bytes aMagic = theFile;
	aMagic[3] = 'W';
	std::vector<ChunkView> aReversed(aChunks.rbegin(), aChunks.rend());
	const Bytes aBoardSection = SectionOf(aChunks[0]);
	// The record length matches the shortened value, but the section's own leading length is
	// unchanged and now claims one byte more than is there.
	const Bytes aShortSection = Cat({ LE32(1), Record(1, Bytes(aBoardSection.begin(), aBoardSection.end() - 1)) });

	// Cases wrapped in SaveFile get a matching size and CRC, so only their chunks are unusual. The
	// length case declares one byte more than follows the header. The chunk past the payload
	// declares 1000 bytes but has 4.
	return {
		{ "the file as saved", theFile, true },
		{ "23 bytes", Bytes(theFile.begin(), theFile.begin() + 23), false },
		{ "a length past the file", Patched(16, uint32_t(theFile.size() - 24 + 1)), false },
		{ "a CRC bit flipped", aFlipped, false },
		{ "version 2", Patched(12, 2), false },
		{ "the magic changed", aMagic, false },
		{ "no chunk 1", SaveFile(Without(1)), false },
		{ "ids 0 and 21 skipped", SaveFile(Cat({ Chunk(0, Bytes(3, 1)), PayloadOf(aChunks), Chunk(21, Body({})) })), true },
		{ "a known chunk with an empty body", SaveFile(Cat({ PayloadOf(aChunks), Chunk(14, {}) })), false },
		{ "a known chunk with a 3-byte body", SaveFile(Cat({ PayloadOf(aChunks), Chunk(14, Bytes { 1, 0, 0 }) })), false },
		{ "a known chunk of version 2", SaveFile(Cat({ PayloadOf(aChunks), Chunk(14, Body(aCursorSection, 2)) })), false },
		{ "a known chunk with only tag-2 records",
			SaveFile(Cat({ PayloadOf(aChunks), Chunk(14, Cat({ LE32(1), Record(2, aCursorSection) })) })), false },
		{ "a chunk past the payload after chunk 1", SaveFile(Cat({ PayloadOf(aChunks), LE32(14), LE32(1000), LE32(1) })), true },
		{ "two tag-1 records", SaveFile(Cat({ PayloadOf(aChunks), Chunk(1, Cat({ Body(SectionOf(aChunks[0])),
			Record(1, Blob(Record(30, LE32(50)))) })) })), true },
		{ "reversed chunks", SaveFile(PayloadOf(aReversed)), true },
		{ "trailing bytes", Cat({ theFile, Text("tail") }), true },
		{ "a short section", SaveFile(Cat({ Chunk(1, aShortSection), Without(1) })), false },
		{ "a blob length 0xFFFFFFFF", SaveFile(Cat({ Chunk(1, Body(LE32(0xFFFFFFFF))), Without(1) })), false },
	};
}

SaveGameTest::SaveGameTest()
{
	Vorla::SetAppDataFolder(mTemp.File("save"));
	Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
	mApp = std::make_unique<VoveApp>();
	gVoveApp = mApp.get();
	mApp->mResourceDir = StandInFolder();
	Vorla::SetResourceFolder(mApp->mResourceDir);
	// EXPECT is used because ASSERT macros return from the function, which a constructor does not
	// allow.
	EXPECT_TRUE(mStandInPak.Loaded());
	mApp->music = new Music();
	mApp->effectSystem = new EffectSystem();
	mApp->effectSystem->EffectSystemInitialize();
	mPlayer = mApp->profileMgr->AddProfile("Ann");
	EXPECT_NE(mPlayer, nullptr);
	mApp->playerInfo = mPlayer;
}

SaveGameTest::~SaveGameTest()
{
	// The board goes first, while the player, music and effects still exist. Deleted pointers are
	// nulled before the app is destroyed, and gVoveApp stays set until that is done.
	mApp->boardOutcome = BOARD_OUTCOME_NONE;
	mApp->KillBoard();
	mApp->playerInfo = nullptr;
	delete mApp->music;
	mApp->music = nullptr;
	mApp->effectSystem->EffectSystemDispose();
	delete mApp->effectSystem;
	mApp->effectSystem = nullptr;
	mApp.reset();
	gVoveApp = nullptr;
}

Board& SaveGameTest::NewBoard(GameMode theMode)
{
	mApp->gameMode = theMode;
	mApp->MakeNewBoard();
	mApp->board->InitLevel();
	return *mApp->board;
}

Bytes SaveGameTest::Save(Board& theBoard)
{
	const std::string aPath = mTemp.File("level.v4");
	EXPECT_TRUE(VoveSaveGame(&theBoard, aPath));
	return FileBytes(aPath);
}

bool SaveGameTest::Load(const Bytes& theFile)
{
	Board& aBoard = NewBoard(mApp->gameMode);
	// Taken before loading, so a test can tell fields the load changed from those left at their
	// fresh values.
	mFreshFields = FieldsOf(aBoard);
	// A block of exactly the file's size, so a read past its end is caught.
	std::unique_ptr<uint8_t[]> aBlock(new uint8_t[theFile.size()]);
	// An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
	if (!theFile.empty())
		std::memcpy(aBlock.get(), theFile.data(), theFile.size());
	return VoveLoadGameV4(&aBoard, theFile.empty() ? nullptr : aBlock.get(), theFile.size());
}

// Tags start at 1, so the bytes for tag t are at index t - 1.
std::vector<Bytes> SaveGameTest::FieldsOf(Board& theBoard)
{
	std::vector<Bytes> aFields;
	for (uint32_t aTag = 1; aTag <= SAVE_BOARD_FIELD_COUNT; aTag++)
	{
		Bytes aRecord;
		AppendBoardField(aRecord, aTag, &theBoard);
		aFields.push_back(aRecord);
	}
	return aFields;
}

} // namespace TarvonTest
