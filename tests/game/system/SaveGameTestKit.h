// Helpers of the saved-level tests: building and taking apart files in the saved-level format byte
// by byte (header with zlib's CRC, chunks, bodies, records, blobs), and a game application in a
// temporary per-user folder on the stand-in set with a current player and its music sequencer,
// whose boards are made as the program makes them.
#pragma once
#include "game/Board.h"
#include "game/VoveApp.h"
#include "game/system/DataSync.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/support/FileContents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PlayerInfo;

namespace TarvonTest
{

using Bytes = std::vector<uint8_t>;

Bytes LE32(uint32_t theValue);
Bytes Cat(std::initializer_list<Bytes> theParts);
Bytes Text(const std::string& theText);
uint32_t U32At(const Bytes& theBytes, size_t theOffset);
void PutU32(Bytes& theBytes, size_t theOffset, uint32_t theValue);
void WriteFile(const std::string& thePath, const Bytes& theBytes);
// The bytes of the file at thePath, as they are on disk, read by theSync into its objects.
void SyncFromFile(const std::string& thePath, const std::function<void(DataSync&)>& theSync);
// The profile the file at thePath holds.
PlayerInfo ProfileInFile(const std::string& thePath);

// u32 tag, u32 length, value.
Bytes Record(uint32_t theTag, const Bytes& theValue);
// u32 length, bytes: a section of one record blob.
Bytes Blob(const Bytes& theRecords);
// u32 chunk version, then one tag-1 record holding theSection.
Bytes Body(const Bytes& theSection, uint32_t theVersion = 1);
Bytes Chunk(uint32_t theId, const Bytes& theBody);
// The 24-byte header (magic, version 1, length, CRC) and the payload.
Bytes SaveFile(const Bytes& thePayload);

struct ChunkView
{
	uint32_t id;
	Bytes body;
};
// The chunks of a well-formed file, in file order.
std::vector<ChunkView> ChunksOf(const Bytes& theFile);
Bytes PayloadOf(const std::vector<ChunkView>& theChunks);
// The value of the body's first tag-1 record.
Bytes SectionOf(const ChunkView& theChunk);
const ChunkView* FindChunk(const std::vector<ChunkView>& theChunks, uint32_t theId);
// The records {tag, value} of a blob held in a section (u32 length first).
std::vector<std::pair<uint32_t, Bytes>> RecordsOfSection(const Bytes& theSection);

struct FileCase
{
	std::string mName;
	Bytes mFile;
	bool mLoads;
};
// Copies of a saved file, damaged or unusual in the ways the reader must handle, each with
// whether it still loads.
std::vector<FileCase> DamagedAndUnusualCopies(const Bytes& theFile);

class SaveGameTest : public TempDirTest
{
protected:
	SaveGameTest();
	~SaveGameTest() override;

	VoveApp& App() { return *mApp; }
	Music& TheMusic() { return *mApp->music; }
	// A new board of the application as the program makes one: MakeNewBoard, then InitLevel.
	Board& NewBoard(GameMode theMode = GAME_MODE_ADVENTURE);
	// The file VoveSaveGame writes for theBoard.
	Bytes Save(Board& theBoard);
	// Loads theFile, served from a block of exactly its size, into a new board; the new board's
	// fields before the load are kept in mFreshFields.
	bool Load(const Bytes& theFile);
	// Every board field record of theBoard, tag 1 first.
	static std::vector<Bytes> FieldsOf(Board& theBoard);

	ManualClock mClock { 1000 };
	LogCapture mLogs;
	ScopedStandInPak mStandInPak;
	std::unique_ptr<VoveApp> mApp;
	PlayerInfo* mPlayer = nullptr;
	std::vector<Bytes> mFreshFields;
};

} // namespace TarvonTest
