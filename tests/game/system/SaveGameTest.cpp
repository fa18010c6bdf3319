// The saved-level file in bytes: the header with zlib's CRC, the chunk and record layout of the
// board's fields and of the single objects, the round trip of every board field, the tolerance
// of the board records and of the container to damaged and unusual files, the earlier fixed
// layouts, the checks after loading, the music kept until a load has succeeded, and writing.
#include "game/system/SaveGame.h"

#include "framework/Buffer.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/SeedPacket.h"
#include "game/system/DataSync.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/system/SaveGameTestKit.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

// The trace of a successful load. The tests look for it after a good load and for its absence
// after a refused one.
constexpr const char* kLoadedTrace = "Loaded save game (v4)";

// The tags whose elements are single-byte booleans.
constexpr uint32_t kBoolTags[] = { 1, 6, 19, 48, 50, 51, 54, 58, 67, 72, 73, 74, 75, 76, 77, 78, 79, 94, 95, 96, 97, 104 };

bool IsBoolTag(uint32_t theTag)
{
	return std::find(std::begin(kBoolTags), std::end(kBoolTags), theTag) != std::end(kBoolTags);
}

// Every board field set to a value of its own, then the fields the loader checks put in range.
void FillDistinct(Board& b)
{
	for (uint32_t aTag = 1; aTag <= SAVE_BOARD_FIELD_COUNT; aTag++)
	{
		// The record is written only to learn the field's size: its first 8 bytes are the tag and
		// the length, and the rest is the value.
		Bytes aRecord;
		ASSERT_TRUE(AppendBoardField(aRecord, aTag, &b));
		Bytes aValue(aRecord.size() - 8);
		// The pattern depends on tag and position, so swapped fields or elements show. The four
		// bytes of tag 30 become 91, 98, 105 and 112. Boolean fields get 0 and 1 in turn, since
		// other bytes are no valid bool.
		for (size_t i = 0; i < aValue.size(); i++)
			aValue[i] = IsBoolTag(aTag) ? uint8_t((aTag + i) % 2) : uint8_t(aTag * 3 + i * 7 + 1);
		ApplyBoardField(aTag, aValue.data(), uint32_t(aValue.size()), &b);
	}
	// The byte pattern would leave these enum tables with values the loader refuses, so they are
	// given values within range that still vary from cell to cell.
	for (int c = 0; c < MAX_GRID_SIZE_X; c++)
		for (int r = 0; r < MAX_GRID_SIZE_Y; r++)
			b.gridSquareType[c][r] = VoveCellKind((c + r) % 5);
	for (int r = 0; r < MAX_GRID_SIZE_Y; r++)
		b.planeRowKind[r] = VoveRowKind(r % 4);
	// The values run from -1 up to the last type and then start again, so the lowest and the
	// highest both occur.
	for (int w = 0; w < MAX_RIRIRA_WAVES; w++)
		for (int s = 0; s < MAX_RIRIRAS_IN_WAVE; s++)
			b.zombiesInWave[w][s] = RiriraType((w * 50 + s) % (NUM_RIRIRA_TYPES + 1) - 1);
	b.background = BACKGROUND_ROOF;
	// The current wave must not lie past the number of waves, so the two are set together.
	b.numWaves = 40;
	b.currentWave = 17;
	b.helpIndex = ADVICE_HUGE_WAVE;
	b.tutorialState = TUTORIAL_MORESUN_COMPLETED;
	b.debugTextMode = DEBUG_TEXT_MUSIC;
	b.previousOutcome = BOARD_OUTCOME_QUIT_TO_MENU;
	// Negative zero and the two NaN patterns below are values an ordinary float comparison cannot
	// check: -0.0 equals 0.0, and a NaN does not even equal itself.
	b.fogOffset = -0.0f;
	b.minFPS = std::bit_cast<float>(0x7FC01234u);
	b.rowPickingArray[2].secondLastPicked = std::bit_cast<float>(0xFFA00001u);
	b.startPlayingTime = 0x1122334455667788;
	// A small negative number sets the upper 32 bits too, so a field cut to 32 bits would not come
	// back the same.
	b.gameID = -2;
	b.presentsCollected = 31;
	b.firstPlainRiriraSwapped = true;
}

// The value of the board record theTag in a file.
Bytes BoardRecordOf(const Bytes& theFile, uint32_t theTag)
{
	// The chunks are kept in a variable because FindChunk returns a pointer to one of them. The
	// file must have a chunk 1.
	const std::vector<ChunkView> aChunks = ChunksOf(theFile);
	for (const auto& [aTag, aValue] : RecordsOfSection(SectionOf(*FindChunk(aChunks, 1))))
		if (aTag == theTag)
			return aValue;
	// A missing record and a record of length zero give the same empty result.
	return {};
}

// ---- Layout ----

TEST_F(SaveGameTest, TheHeaderHoldsMagicVersionLengthAndTheCRCOfThePayload)
{
	const Bytes aFile = Save(NewBoard());
	ASSERT_GE(aFile.size(), 24u);
	const Bytes kMagic = { 0x54, 0x41, 0x52, 0x56, 0x5F, 0x53, 0x41, 0x56, 0x45, 0x34, 0x00, 0x00 };
	EXPECT_EQ(Bytes(aFile.begin(), aFile.begin() + 12), kMagic);
	EXPECT_EQ(Bytes(aFile.begin() + 12, aFile.begin() + 16), (Bytes { 0x01, 0x00, 0x00, 0x00 }));
	// The header takes 24 bytes, and the stored length counts only what follows them.
	EXPECT_EQ(U32At(aFile, 16), aFile.size() - 24);
	// The CRC covers the payload alone, so a change in the header must be caught by the checks of
	// its own fields.
	EXPECT_EQ(U32At(aFile, 20), uint32_t(crc32(0, aFile.data() + 24, uInt(aFile.size() - 24))));

	std::vector<uint32_t> anIds;
	for (const ChunkView& aChunk : ChunksOf(aFile))
		anIds.push_back(aChunk.id);
	// A fresh board also writes all twenty chunks, in rising order of their ids.
	EXPECT_EQ(anIds, (std::vector<uint32_t> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }));
}

TEST_F(SaveGameTest, AFreshBoardsChunksHaveTheirSizes)
{
	const std::vector<ChunkView> aChunks = ChunksOf(Save(NewBoard()));
	struct Case
	{
		// The sizes are nested. For chunk 1, the 22930 bytes of records plus a 4-byte length give
		// the section's 22934, and 20 bytes in front of it give 22954: chunk id, chunk length,
		// version, section tag and section length.
		uint32_t mId;
		size_t mChunkSize;
		uint32_t mSectionSize;
		uint32_t mBlobSize;
	};
	const Case kCases[] = {
		{ 1, 22954, 22934, 22930 },
		{ 14, 105, 85, 81 },
		{ 20, 98, 78, 74 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mId);
		const ChunkView* aChunk = FindChunk(aChunks, aCase.mId);
		ASSERT_NE(aChunk, nullptr);
		// The body leaves out the chunk's id and length, which take 8 bytes.
		EXPECT_EQ(8 + aChunk->body.size(), aCase.mChunkSize);
		EXPECT_EQ(U32At(aChunk->body, 0), 1u);
		EXPECT_EQ(U32At(aChunk->body, 4), 1u);
		const Bytes aSection = SectionOf(*aChunk);
		EXPECT_EQ(aSection.size(), aCase.mSectionSize);
		EXPECT_EQ(U32At(aSection, 0), aCase.mBlobSize);
	}
}

TEST_F(SaveGameTest, TheBoardSectionHoldsTags1To104InOrderWithTheirLengths)
{
	const std::vector<ChunkView> aChunks = ChunksOf(Save(NewBoard()));
	const auto aRecords = RecordsOfSection(SectionOf(*FindChunk(aChunks, 1)));
	// The number is written out and not taken from SAVE_BOARD_FIELD_COUNT, so a changed count of
	// fields fails here.
	ASSERT_EQ(aRecords.size(), 104u);
	for (uint32_t i = 0; i < 104; i++)
		EXPECT_EQ(aRecords[i].first, i + 1);
	// Tag 18 shows how a length comes about: 100 waves of 50 entries of 4 bytes make 20000.
	const std::pair<uint32_t, size_t> kLengths[] = { { 1, 1 }, { 2, 216 }, { 17, 96 }, { 18, 20000 }, { 48, 66 },
		{ 85, 8 }, { 104, 1 } };
	for (const auto& [aTag, aLength] : kLengths)
	{
		SCOPED_TRACE(aTag);
		EXPECT_EQ(aRecords[aTag - 1].second.size(), aLength);
	}
}

TEST_F(SaveGameTest, EveryBoardFieldComesBackBitForBit)
{
	Board& aSource = NewBoard();
	FillDistinct(aSource);
	// The fields are taken before the save, so the loaded board is compared with the board as it
	// was filled.
	const std::vector<Bytes> aSaved = FieldsOf(aSource);
	const Bytes aFile = Save(aSource);
	// Tag 85 is startPlayingTime, stored with the lowest byte first.
	EXPECT_EQ(BoardRecordOf(aFile, 85), (Bytes { 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11 }));

	ASSERT_TRUE(Load(aFile));
	Board& aLoaded = *App().board;
	const std::vector<Bytes> aBack = FieldsOf(aLoaded);
	for (uint32_t aTag = 1; aTag <= SAVE_BOARD_FIELD_COUNT; aTag++)
	{
		SCOPED_TRACE(aTag);
		EXPECT_EQ(aBack[aTag - 1], aSaved[aTag - 1]);
	}
	// The sign bit and the raw bits are compared here, since EXPECT_EQ on the floats would accept
	// 0.0 for -0.0 and would fail on an unchanged NaN.
	EXPECT_TRUE(std::signbit(aLoaded.fogOffset));
	EXPECT_EQ(std::bit_cast<uint32_t>(aLoaded.minFPS), 0x7FC01234u);
	EXPECT_EQ(std::bit_cast<uint32_t>(aLoaded.rowPickingArray[2].secondLastPicked), 0xFFA00001u);
	EXPECT_EQ(aLoaded.startPlayingTime, 0x1122334455667788);
	EXPECT_EQ(aLoaded.gameID, -2);
	EXPECT_EQ(aLoaded.presentsCollected, 31);
	EXPECT_TRUE(aLoaded.firstPlainRiriraSwapped);
	// The last entry of the last wave, which would be wrong if the table were cut short.
	EXPECT_EQ(aLoaded.zombiesInWave[99][49], aSource.zombiesInWave[99][49]);
	EXPECT_TRUE(mLogs.Contains(kLoadedTrace));
}

// ---- Board records: tolerance ----

TEST_F(SaveGameTest, BoardRecordsToleranceOfShortUnknownAndRepeatedRecords)
{
	struct Case
	{
		const char* mName;
		Bytes mSection;
		bool mLoads;
		// Gets the loaded board and the fields of a fresh one, so a case can show that a field was
		// left as it was.
		std::function<void(Board& theLoaded, const std::vector<Bytes>& theFresh)> mCheck;
	};
	// The second record claims 100 bytes and has 4. The record before it must still count, and the
	// field of tag 31 must keep its fresh value.
	Bytes anOverrun = Cat({ Record(30, LE32(77)), LE32(31), LE32(100), LE32(5) });
	const Case kCases[] = {
		{ "empty blob", Blob({}), true,
			[](Board& l, const std::vector<Bytes>& f) { EXPECT_EQ(FieldsOf(l), f); } },
		{ "tag 18 with 8 bytes", Blob(Record(18, Cat({ LE32(4), LE32(7) }))), true,
			[](Board& l, const std::vector<Bytes>&) {
				EXPECT_EQ(l.zombiesInWave[0][0], 4);
				EXPECT_EQ(l.zombiesInWave[0][1], 7);
				int aNonZero = 0;
				// Counts the entries other than the first two that are not zero. The 8 bytes given
				// fill two entries, and the rest of the table must be zero.
				for (int w = 0; w < MAX_RIRIRA_WAVES; w++)
					for (int s = 0; s < MAX_RIRIRAS_IN_WAVE; s++)
						aNonZero += (w > 0 || s > 1) && l.zombiesInWave[w][s] != 0;
				EXPECT_EQ(aNonZero, 0);
			} },
		{ "tag 90 with 4 bytes", Blob(Record(90, LE32(0x89ABCDEF))), true,
			[](Board& l, const std::vector<Bytes>&) { EXPECT_EQ(l.gameID, int64_t(0x89ABCDEF)); } },
		{ "a bool byte 2", Blob(Record(51, Bytes { 2 })), true,
			[](Board& l, const std::vector<Bytes>&) { EXPECT_TRUE(l.showShovel); } },
		{ "tags 0 and 105 skipped", Blob(Cat({ Record(0, LE32(5)), Record(105, LE32(6)), Record(30, LE32(321)) })), true,
			[](Board& l, const std::vector<Bytes>&) { EXPECT_EQ(l.sunMoney, 321); } },
		{ "two tag-30 records", Blob(Cat({ Record(30, LE32(100)), Record(30, LE32(250)) })), true,
			[](Board& l, const std::vector<Bytes>&) { EXPECT_EQ(l.sunMoney, 250); } },
		{ "an overrunning last record", Blob(anOverrun), true,
			[](Board& l, const std::vector<Bytes>& f) {
				EXPECT_EQ(l.sunMoney, 77);
				EXPECT_EQ(FieldsOf(l)[31 - 1], f[31 - 1]);
			} },
		{ "a blob shorter than its length", Cat({ LE32(50), Record(30, LE32(9)) }), false,
			[](Board&, const std::vector<Bytes>&) {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The file holds chunk 1 alone, so a true result also shows that the other chunks may be
		// missing. In the last case the blob claims 50 bytes and 12 follow, which fails the load,
		// unlike a record that overruns inside its blob.
		EXPECT_EQ(Load(SaveFile(Chunk(1, Body(aCase.mSection)))), aCase.mLoads);
		aCase.mCheck(*App().board, mFreshFields);
	}
}

// ---- Container ----

TEST_F(SaveGameTest, DamagedAndUnusualFilesLoadOrNot)
{
	Board& aSource = NewBoard();
	aSource.sunMoney = 425;
	const Bytes aFile = Save(aSource);
	for (const FileCase& aCase : DamagedAndUnusualCopies(aFile))
	{
		SCOPED_TRACE(aCase.mName);
		// Cleared for each case, so the trace of an earlier load cannot count for this one.
		mLogs.Clear();
		EXPECT_EQ(Load(aCase.mFile), aCase.mLoads);
		EXPECT_EQ(mLogs.Contains(kLoadedTrace), aCase.mLoads);
	}
}

TEST_F(SaveGameTest, TwoSectionsInOneChunkAreAppliedInTurn)
{
	Board& aSource = NewBoard();
	aSource.sunMoney = 425;
	aSource.numWaves = 30;
	const std::vector<ChunkView> aChunks = ChunksOf(Save(aSource));
	// Body makes the chunk's version and its first section, and the record added here is a second
	// section holding only tag 30.
	const Bytes aBody = Cat({ Body(SectionOf(aChunks[0])), Record(1, Blob(Record(30, LE32(50)))) });
	ASSERT_TRUE(Load(SaveFile(Chunk(1, aBody))));
	EXPECT_EQ(App().board->sunMoney, 50);
	// The second section changes what it names and nothing else: sunMoney goes from 425 to 50,
	// while numWaves stays 30.
	EXPECT_EQ(App().board->numWaves, 30);
}

TEST_F(SaveGameTest, ChunksInAnotherOrderLoadTheSameBoard)
{
	Board& aSource = NewBoard();
	FillDistinct(aSource);
	// The cursor, the seed bank and the mode rules get values too, so chunks other than the
	// board's would show if they were lost or mixed up.
	aSource.cursorObject->cursorType = HELD_SHOVEL;
	aSource.seedBank->numPackets = 4;
	aSource.challenge->stateCounter = 12;
	const Bytes aFile = Save(aSource);
	const std::vector<ChunkView> aChunks = ChunksOf(aFile);
	const std::vector<ChunkView> aReversed(aChunks.rbegin(), aChunks.rend());

	ASSERT_TRUE(Load(aFile));
	const Bytes aStraight = Save(*App().board);
	ASSERT_TRUE(Load(SaveFile(PayloadOf(aReversed))));
	// Boards are compared by saving them again. Saving writes the chunks in its own order, so the
	// order they were read in must leave no trace.
	EXPECT_EQ(Save(*App().board), aStraight);
	EXPECT_EQ(aStraight, aFile);
}

TEST_F(SaveGameTest, ABlobLengthBeyondTheBytesFailsWithoutAllocating)
{
	// The length claims nearly 4 GB, and 8 bytes follow.
	const Bytes aSection = Cat({ LE32(0xFFFFFFFF), Bytes(8, 0) });
	DataReader aReader;
	aReader.OpenMemory(aSection.data(), uint32_t(aSection.size()), false);
	// The context is set up by hand to call the blob reader alone, without a container around it.
	PortableSaveContext aContext;
	aContext.reading = true;
	aContext.reader = &aReader;
	std::vector<uint8_t> aBlob;
	EXPECT_FALSE(ReadTLVBlob(aContext, aBlob));
	EXPECT_TRUE(aContext.failed);
	// A capacity of 0 shows that the length was checked against the bytes left before any memory
	// was asked for.
	EXPECT_EQ(aBlob.capacity(), 0u);
}

TEST_F(SaveGameTest, AContextThatRanShortReadsZerosFromThenOn)
{
	// Six bytes: one whole 32-bit value and half of another.
	const Bytes aSection = Cat({ LE32(7), Bytes { 1, 2 } });
	DataReader aReader;
	aReader.OpenMemory(aSection.data(), uint32_t(aSection.size()), false);
	PortableSaveContext aContext;
	aContext.reading = true;
	aContext.reader = &aReader;
	// Every variable starts at something other than what the reads must leave, so a read that does
	// nothing would be noticed.
	int32_t aFirst = -1;
	int32_t aShort = -1;
	bool aBool = true;
	float aFloat = 1.0f;
	uint8_t aBytes[3] = { 9, 9, 9 };
	aContext.SyncInt32(aFirst);
	aContext.SyncInt32(aShort);
	aContext.SyncBool(aBool);
	aContext.SyncFloat(aFloat);
	aContext.SyncBytes(aBytes, 3);
	EXPECT_EQ(aFirst, 7);
	// The two bytes that were left are not used for part of a value. The short read gives 0, and
	// so do the reads after it.
	EXPECT_EQ(aShort, 0);
	EXPECT_FALSE(aBool);
	EXPECT_EQ(aFloat, 0.0f);
	EXPECT_EQ(Bytes(aBytes, aBytes + 3), Bytes(3, 0));
	EXPECT_TRUE(aContext.failed);
}

// ---- Single objects ----

TEST_F(SaveGameTest, TheHammerCursorComesBackWithItsAnimation)
{
	Board& aSource = NewBoard();
	aSource.cursorObject->cursorType = HELD_HAMMER;
	// No animation is made for this id. The test checks that the number itself comes back.
	aSource.cursorObject->reanimCursor = 0x00030005;
	aSource.cursorObject->x = 311;
	aSource.cursorObject->renderOrder = 777;
	aSource.cursorPreview->gridX = 4;
	aSource.cursorPreview->gridY = 3;
	ASSERT_TRUE(Load(Save(aSource)));
	const Board& aLoaded = *App().board;
	EXPECT_EQ(aLoaded.cursorObject->cursorType, HELD_HAMMER);
	EXPECT_EQ(aLoaded.cursorObject->reanimCursor, 0x00030005u);
	EXPECT_EQ(aLoaded.cursorObject->x, 311);
	EXPECT_EQ(aLoaded.cursorObject->renderOrder, 777);
	EXPECT_EQ(aLoaded.cursorPreview->gridX, 4);
	EXPECT_EQ(aLoaded.cursorPreview->gridY, 3);
	// The cursor's pointer must be to the new board and not to the one that was saved.
	EXPECT_EQ(aLoaded.cursorObject->board, &aLoaded);
}

TEST_F(SaveGameTest, PacketsKeepTheirRechargeAndConveyorOffset)
{
	Board& aSource = NewBoard();
	aSource.seedBank->numPackets = 6;
	aSource.seedBank->conveyorMoveCounter = 3;
	SeedPacket& aRecharging = aSource.seedBank->seedPackets[2];
	aRecharging.packetType = SUNFLOWER;
	aRecharging.refreshTime = 750;
	// Halfway through the recharge, at 375 of 750.
	aRecharging.refreshCounter = 375;
	aRecharging.refreshing = true;
	aRecharging.active = false;
	aRecharging.timesUsed = 2;
	// Packets 2 and 4 are used and not the first one, so a packet that lands in the wrong place
	// shows.
	SeedPacket& aConveyor = aSource.seedBank->seedPackets[4];
	aConveyor.packetType = WALL_NUT;
	aConveyor.offsetX = 37;
	aConveyor.slotMachiningPosition = 0.25f;
	aConveyor.x = 260;
	ASSERT_TRUE(Load(Save(aSource)));
	const SeedBank& aBank = *App().board->seedBank;
	EXPECT_EQ(aBank.numPackets, 6);
	EXPECT_EQ(aBank.conveyorMoveCounter, 3);
	EXPECT_EQ(aBank.seedPackets[2].packetType, SUNFLOWER);
	EXPECT_EQ(aBank.seedPackets[2].refreshTime, 750);
	EXPECT_EQ(aBank.seedPackets[2].refreshCounter, 375);
	EXPECT_TRUE(aBank.seedPackets[2].refreshing);
	EXPECT_FALSE(aBank.seedPackets[2].active);
	EXPECT_EQ(aBank.seedPackets[2].timesUsed, 2);
	EXPECT_EQ(aBank.seedPackets[4].offsetX, 37);
	EXPECT_EQ(aBank.seedPackets[4].slotMachiningPosition, 0.25f);
	EXPECT_EQ(aBank.seedPackets[4].x, 260);
}

TEST_F(SaveGameTest, APacketCountReadsAtMostTenPacketsAndNoneWhenNotPositive)
{
	Board& aSource = NewBoard();
	// A mark for each packet: packet i carries 100 + i, while a packet that was not read keeps 0.
	for (int i = 0; i < SeedBank::MAX_PACKETS; i++)
		aSource.seedBank->seedPackets[i].timesUsed = 100 + i;
	const std::vector<ChunkView> aChunks = ChunksOf(Save(aSource));
	// The ten saved packet blobs, and two more after them.
	const Bytes aSection = SectionOf(*FindChunk(aChunks, 18));
	// The section starts with the 4-byte packet count, and the packet blobs come after it.
	const Bytes aBlobs(aSection.begin() + 4, aSection.end());
	// The ten blobs are equally long, so a tenth of the bytes is one packet.
	const size_t aBlobSize = aBlobs.size() / 10;
	const Bytes aTwelve = Cat({ aBlobs, Bytes(aBlobs.begin(), aBlobs.begin() + long(2 * aBlobSize)) });

	struct Case
	{
		int32_t mCount;
		int mRead;
	};
	// A count of 12 stops at the ten packets the bank has room for, and -1 must be taken as a
	// negative number and not as a huge one.
	const Case kCases[] = { { 12, 10 }, { 10, 10 }, { 3, 3 }, { 0, 0 }, { -1, 0 } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mCount);
		// Only the count changes. The twelve blobs are there each time, so bytes left over after
		// the counted packets must not fail the load.
		const Bytes aChunk18 = Chunk(18, Body(Cat({ LE32(uint32_t(aCase.mCount)), aTwelve })));
		ASSERT_TRUE(Load(SaveFile(Cat({ Chunk(1, aChunks[0].body), aChunk18 }))));
		for (int i = 0; i < SeedBank::MAX_PACKETS; i++)
			EXPECT_EQ(App().board->seedBank->seedPackets[i].timesUsed, i < aCase.mRead ? 100 + i : 0) << i;
	}
}

TEST_F(SaveGameTest, TheMusicDisabledFlagIsWrittenButLeftAsFound)
{
	Board& aSource = NewBoard();
	TheMusic().musicDisabled = true;
	TheMusic().currentTune = MUSIC_TUNE_POOL;
	TheMusic().pausePositionMain = 0x1234;
	const Bytes aFile = Save(aSource);
	const auto aRecords = RecordsOfSection(SectionOf(*FindChunk(ChunksOf(aFile), 20)));
	ASSERT_EQ(aRecords.size(), 1u);
	EXPECT_EQ(aRecords[0].first, 100u);
	ASSERT_EQ(aRecords[0].second.size(), 66u);
	// Byte 57 is the flag, at the same place as in the earlier 72-byte layout.
	EXPECT_EQ(aRecords[0].second[57], 1);

	// The music belongs to the application and outlives the board, so these values are changed
	// before the load. The tune and the position must then come from the file, and the flag must
	// stay false.
	TheMusic().musicDisabled = false;
	TheMusic().currentTune = MUSIC_TUNE_NONE;
	TheMusic().pausePositionMain = 0;
	ASSERT_TRUE(Load(aFile));
	EXPECT_FALSE(TheMusic().musicDisabled);
	EXPECT_EQ(TheMusic().currentTune, MUSIC_TUNE_POOL);
	EXPECT_EQ(TheMusic().pausePositionMain, 0x1234);
}

TEST_F(SaveGameTest, AQueuedAdviceComesBackQueuedWithItsStyle)
{
	Board& aSource = NewBoard();
	MessageWidget& anAdvice = *aSource.advice;
	std::strcpy(anAdvice.label, "Plant sunflowers");
	anAdvice.style = MESSAGE_STYLE_TUTORIAL_LEVEL1;
	anAdvice.displayTime = 480;
	anAdvice.duration = 500;
	anAdvice.slideOffTime = 77;
	// The shown and the queued message have different texts and styles, so the load cannot mix
	// them up unnoticed.
	std::strcpy(anAdvice.queuedLabel, "A huge wave");
	anAdvice.queuedStyle = MESSAGE_STYLE_HUGE_WAVE;
	ASSERT_TRUE(Load(Save(aSource)));
	const MessageWidget& aBack = *App().board->advice;
	EXPECT_STREQ(aBack.label, "Plant sunflowers");
	EXPECT_EQ(aBack.style, MESSAGE_STYLE_TUTORIAL_LEVEL1);
	EXPECT_EQ(aBack.displayTime, 480);
	EXPECT_EQ(aBack.duration, 500);
	EXPECT_EQ(aBack.slideOffTime, 77);
	EXPECT_STREQ(aBack.queuedLabel, "A huge wave");
	EXPECT_EQ(aBack.queuedStyle, MESSAGE_STYLE_HUGE_WAVE);
	EXPECT_EQ(aBack.app, &App());
}

TEST_F(SaveGameTest, AnUnterminatedLabelComesBackTerminated)
{
	Board& aSource = NewBoard();
	// Fills the whole label and leaves no place for the ending zero.
	std::memset(aSource.advice->label, 'A', MESSAGE_LABEL_SIZE);
	std::memset(aSource.advice->queuedLabel, 'B', MESSAGE_LABEL_SIZE);
	ASSERT_TRUE(Load(Save(aSource)));
	// Of the 128 bytes the last one becomes the ending zero, which leaves 127 letters.
	EXPECT_EQ(std::string(App().board->advice->label), std::string(127, 'A'));
	EXPECT_EQ(std::string(App().board->advice->queuedLabel), std::string(127, 'B'));
}

TEST_F(SaveGameTest, AFailingLaterChunkLeavesTheRunningMusicAlone)
{
	Board& aSource = NewBoard();
	TheMusic().currentTune = MUSIC_TUNE_POOL;
	TheMusic().fadeOutCounter = 0;
	const std::vector<ChunkView> aChunks = ChunksOf(Save(aSource));
	// The added chunk 19 has a body of two bytes, too short for the 4-byte version. It comes last,
	// so the good music chunk has been read by the time the load fails.
	const Bytes aFile = SaveFile(Cat({ PayloadOf(aChunks), Chunk(19, Bytes { 1, 0 }) }));

	// Level set-up may change the music; the tune and fade are those running when the load starts.
	Board& aTarget = NewBoard();
	TheMusic().currentTune = MUSIC_TUNE_FOG;
	TheMusic().fadeOutCounter = 50;
	TheMusic().fadeOutDuration = 100;
	// The loader is called directly on aTarget, so no board is made between setting the music and
	// loading.
	EXPECT_FALSE(VoveLoadGameV4(&aTarget, aFile.data(), aFile.size()));
	EXPECT_EQ(TheMusic().currentTune, MUSIC_TUNE_FOG);
	EXPECT_EQ(TheMusic().fadeOutCounter, 50);
	EXPECT_EQ(TheMusic().fadeOutDuration, 100);
}

// ---- Earlier fixed layouts ----

// A layout of theSize bytes with 32-bit values at their offsets.
Bytes Layout(size_t theSize, std::initializer_list<std::pair<size_t, uint32_t>> theValues)
{
	// Places not named stay zero. Single-byte flags are set by the caller afterwards, as PutU32
	// would write four bytes.
	Bytes aLayout(theSize, 0);
	for (const auto& [anOffset, aValue] : theValues)
		PutU32(aLayout, anOffset, aValue);
	return aLayout;
}

TEST_F(SaveGameTest, EarlierFixedLayoutsAreReadAtTheirOffsets)
{
	// The values differ from one another where they can, so a field read at the wrong offset
	// shows.
	Bytes aCursor = Layout(44, { { 0, uint32_t(-1) }, { 4, SUNFLOWER }, { 8, uint32_t(SEED_NONE) }, { 12, HELD_HAMMER },
		{ 16, 0x10001 }, { 20, 0x20002 }, { 24, 5 }, { 28, 0x30003 }, { 32, 8 }, { 36, 0x40004 } });
	Bytes aPreview = Layout(12, { { 0, 6 }, { 4, 2 } });
	Bytes aPacket = Layout(44, { { 0, 120 }, { 4, 750 }, { 8, 3 }, { 12, 25 }, { 16, CHERRY_BOMB }, { 20, uint32_t(SEED_NONE) },
		{ 24, 9 }, { 28, WALL_NUT }, { 32, std::bit_cast<uint32_t>(0.5f) }, { 40, 4 } });
	aPacket[36] = 1;
	aPacket[37] = 1;
	// A packet takes 88 bytes: a common part of 44 and its own fields of 44, laid out as in
	// aPacket. Packet 3 starts at 4 + 88 * 3 = 268, and the last two values follow the ten packets
	// at 884.
	Bytes aBank = Layout(892, { { 0, 5 }, { 4 + 88 * 3 + 16, 210 }, { 4 + 88 * 3 + 20, 8 }, { 4 + 88 * 3 + 24, 50 },
		{ 4 + 88 * 3 + 28, 70 }, { 4 + 88 * 3 + 36, 2 }, { 4 + 88 * 3 + 40, 123456 }, { 4 + 88 * 3 + 44 + 16, SNOW_PEA },
		{ 884, 128 }, { 888, 9 } });
	aBank[4 + 88 * 3 + 32] = 1;
	// The id table starts at 140 and the letter table at 652, both with 4-byte entries, so 8 bytes
	// in is entry 2 of each.
	Bytes anAdvice = Layout(1312, { { 128, 300 }, { 132, 250 }, { 136, MESSAGE_STYLE_HINT_LONG }, { 140 + 8, 0x20003 },
		{ 652 + 8, 4 }, { 1164, 3 }, { 1168, 5 }, { 1172, 90 }, { 1304, MESSAGE_STYLE_HINT_FAST } });
	// The texts are copied without their ending zero, which the zeroed layout supplies.
	std::memcpy(anAdvice.data(), "Hello", 5);
	std::memcpy(anAdvice.data() + 1176, "Q", 1);
	Bytes aRules(352, 0);
	// Each value is 1000 plus its place, so a wrong result tells which place was read. The last
	// four bytes of the 352 stay zero.
	for (uint32_t i = 0; i < 87; i++)
		PutU32(aRules, 4 * i, 1000 + i);
	// These two places hold enums, where a number such as 1061 lies outside the range of states,
	// so they get valid values.
	PutU32(aRules, 4 * 61, CHALLENGE_STATE_SLOT_MACHINE_ROLLING);
	PutU32(aRules, 4 * 66, 5);
	Bytes aMusic = Layout(72, { { 0, MUSIC_TUNE_POOL }, { 4, MUSIC_FILE_MAIN }, { 8, MUSIC_FILE_DRUMS },
		{ 12, uint32_t(MUSIC_FILE_NONE) }, { 16, 1 }, { 20, std::bit_cast<uint32_t>(1.5f) }, { 28, BURST_FULL },
		{ 36, DRUMS_ARMED }, { 48, 77 }, { 52, 88 }, { 64, 10 } });
	aMusic[56] = 1;
	aMusic[57] = 1;

	struct Case
	{
		const char* mName;
		uint32_t mChunk;
		Bytes mSection;
		std::function<void(Board&)> mCheck;
	};
	const Case kCases[] = {
		{ "cursor, 44 bytes", 14, Blob(Record(2, aCursor)),
			[](Board& b) {
				const CursorObject& c = *b.cursorObject;
				EXPECT_EQ(c.seedBankIndex, -1);
				EXPECT_EQ(c.seedType, SUNFLOWER);
				EXPECT_EQ(c.imitaterType, SEED_NONE);
				EXPECT_EQ(c.cursorType, HELD_HAMMER);
				EXPECT_EQ(c.coinId, 0x10001u);
				EXPECT_EQ(c.glovePlantId, 0x20002u);
				EXPECT_EQ(c.reservedId, 5u);
				EXPECT_EQ(c.cobCannonPlantId, 0x30003u);
				EXPECT_EQ(c.reservedCounter, 8);
				EXPECT_EQ(c.reanimCursor, 0x40004u);
			} },
		{ "cursor preview, 12 bytes", 15, Blob(Record(2, aPreview)),
			[](Board& b) {
				EXPECT_EQ(b.cursorPreview->gridX, 6);
				EXPECT_EQ(b.cursorPreview->gridY, 2);
			} },
		{ "seed packet, 44 bytes", 18, Cat({ LE32(1), Blob(Record(2, aPacket)) }),
			[](Board& b) {
				const SeedPacket& p = b.seedBank->seedPackets[0];
				EXPECT_EQ(p.refreshCounter, 120);
				EXPECT_EQ(p.refreshTime, 750);
				EXPECT_EQ(p.index, 3);
				EXPECT_EQ(p.offsetX, 25);
				EXPECT_EQ(p.packetType, CHERRY_BOMB);
				EXPECT_EQ(p.imitaterType, SEED_NONE);
				EXPECT_EQ(p.slotMachineCountDown, 9);
				EXPECT_EQ(p.slotMachiningNextSeed, WALL_NUT);
				EXPECT_EQ(p.slotMachiningPosition, 0.5f);
				EXPECT_TRUE(p.active);
				EXPECT_TRUE(p.refreshing);
				EXPECT_EQ(p.timesUsed, 4);
			} },
		{ "seed bank, 892 bytes", 17, Blob(Record(2, aBank)),
			[](Board& b) {
				const SeedBank& s = *b.seedBank;
				EXPECT_EQ(s.numPackets, 5);
				EXPECT_EQ(s.seedPackets[3].x, 210);
				EXPECT_EQ(s.seedPackets[3].y, 8);
				EXPECT_EQ(s.seedPackets[3].width, 50);
				EXPECT_EQ(s.seedPackets[3].height, 70);
				EXPECT_TRUE(s.seedPackets[3].visible);
				EXPECT_EQ(s.seedPackets[3].row, 2);
				EXPECT_EQ(s.seedPackets[3].renderOrder, 123456);
				EXPECT_EQ(s.seedPackets[3].packetType, SNOW_PEA);
				// The packet before it stays hidden, so the flag was not read one packet off.
				EXPECT_FALSE(s.seedPackets[2].visible);
				EXPECT_EQ(s.cutSceneDarken, 128);
				EXPECT_EQ(s.conveyorMoveCounter, 9);
			} },
		{ "seed bank tags 3 and 4", 17, Blob(Cat({ Record(3, Cat({ LE32(100), LE32(7) })), Record(4, LE32(11)) })),
			[](Board& b) {
				EXPECT_EQ(b.seedBank->cutSceneDarken, 100);
				EXPECT_EQ(b.seedBank->conveyorMoveCounter, 11);
			} },
		{ "advice, 1312 bytes", 16, Blob(Record(1, anAdvice)),
			[](Board& b) {
				const MessageWidget& w = *b.advice;
				EXPECT_STREQ(w.label, "Hello");
				EXPECT_EQ(w.duration, 300);
				EXPECT_EQ(w.displayTime, 250);
				EXPECT_EQ(w.style, MESSAGE_STYLE_HINT_LONG);
				EXPECT_EQ(w.textReanimID[2], 0x20003u);
				EXPECT_EQ(w.textReanimCharIndex[2], 4);
				EXPECT_EQ(w.reanimCount, 3);
				EXPECT_EQ(int(w.reanimType), 5);
				EXPECT_EQ(w.slideOffTime, 90);
				EXPECT_STREQ(w.queuedLabel, "Q");
				EXPECT_EQ(w.queuedStyle, MESSAGE_STYLE_HINT_FAST);
			} },
		{ "mode rules, 352 bytes", 19, Blob(Record(1, aRules)),
			[](Board& b) {
				const Challenge& r = *b.challenge;
				EXPECT_EQ(r.daderoderMouseCapture, 1000);
				EXPECT_EQ(r.daderoderCraters[0][0], 1003);
				// Place 3 + 8 * 6 + 5 = 56, the last of the 54 craters.
				EXPECT_EQ(r.daderoderCraters[8][5], 1056);
				EXPECT_EQ(r.daderoderUpgrades[2], 1059);
				EXPECT_EQ(r.state, CHALLENGE_STATE_SLOT_MACHINE_ROLLING);
				EXPECT_EQ(r.lastConveyorSeedType, SNOW_PEA);
				EXPECT_EQ(r.survivalStage, 1067);
				EXPECT_EQ(r.reanimClouds[5], 1075u);
				EXPECT_EQ(r.cloudsCounter[0], 1076);
				EXPECT_EQ(r.treeOfWisdomTalkIndex, 1086);
			} },
		{ "music, 72 bytes", 20, Blob(Record(1, aMusic)),
			[this](Board&) {
				// This layout does set musicDisabled, unlike the record with tag 100, which leaves
				// the flag as found.
				const Music& m = TheMusic();
				EXPECT_EQ(m.currentTune, MUSIC_TUNE_POOL);
				EXPECT_EQ(m.mainFile, MUSIC_FILE_MAIN);
				EXPECT_EQ(m.drumsFile, MUSIC_FILE_DRUMS);
				EXPECT_EQ(m.spareFile, MUSIC_FILE_NONE);
				EXPECT_EQ(m.burstOverride, 1);
				EXPECT_EQ(m.spareValueA, 1.5f);
				EXPECT_EQ(m.burstState, BURST_FULL);
				EXPECT_EQ(m.drumsState, DRUMS_ARMED);
				EXPECT_EQ(m.pausePositionMain, 77);
				EXPECT_EQ(m.pausePositionDrums, 88);
				EXPECT_TRUE(m.paused);
				EXPECT_TRUE(m.musicDisabled);
				EXPECT_EQ(m.fadeOutDuration, 10);
			} },
		{ "a shorter layout is all zeros", 17, Blob(Record(3, LE32(100))),
			[](Board& b) {
				// The layout of tag 3 has two values and only one is given. It is dropped as a
				// whole, so even the 100 that was there is not taken, unlike a short board record.
				EXPECT_EQ(b.seedBank->cutSceneDarken, 0);
				EXPECT_EQ(b.seedBank->conveyorMoveCounter, 0);
			} },
	};
	// Each file gets the chunk of a fresh board, and the chunk under test is the only other one.
	const Bytes aBoardChunk = ChunksOf(Save(NewBoard()))[0].body;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The music is not made anew with the board, so these two are reset to keep one case from
		// passing on the result of another.
		TheMusic().musicDisabled = false;
		TheMusic().burstOverride = -1;
		ASSERT_TRUE(Load(SaveFile(Cat({ Chunk(1, aBoardChunk), Chunk(aCase.mChunk, Body(aCase.mSection)) }))));
		aCase.mCheck(*App().board);
	}
}

// ---- Checks after loading ----

TEST_F(SaveGameTest, ValuesOutOfTheirRangesFailTheLoad)
{
	struct Case
	{
		const char* mName;
		std::function<void(Board&, Music&)> mDamage;
	};
	const Case kCases[] = {
		{ "numWaves 101", [](Board& b, Music&) { b.numWaves = 101; } },
		{ "currentWave past numWaves", [](Board& b, Music&) { b.numWaves = 10; b.currentWave = 11; } },
		{ "a wave entry 33", [](Board& b, Music&) { b.zombiesInWave[4][7] = RiriraType(33); } },
		{ "background 10", [](Board& b, Music&) { b.background = StageBackground(10); } },
		{ "helpIndex 66", [](Board& b, Music&) { b.helpIndex = NUM_ADVICE_TYPES; } },
		{ "a cell kind 5", [](Board& b, Music&) { b.gridSquareType[3][2] = VoveCellKind(5); } },
		{ "seedBankIndex 10", [](Board& b, Music&) { b.seedBank->numPackets = 10; b.cursorObject->seedBankIndex = 10; } },
		{ "a packet seed type 75", [](Board& b, Music&) { b.seedBank->seedPackets[1].packetType = SeedType(75); } },
		{ "numPackets 11", [](Board& b, Music&) { b.seedBank->numPackets = 11; } },
		{ "cursor type 18", [](Board& b, Music&) { b.cursorObject->cursorType = CursorType(18); } },
		{ "advice style 19", [](Board& b, Music&) { b.advice->style = MessageStyle(19); } },
		{ "advice letter type 144", [](Board& b, Music&) { b.advice->reanimType = ReanimationType(144); } },
		{ "mode rules state 15", [](Board& b, Music&) { b.challenge->state = ChallengeState(15); } },
		{ "tune 14", [](Board&, Music& m) { m.currentTune = MusicTune(14); } },
		{ "music file 3", [](Board&, Music& m) { m.mainFile = MusicFile(3); } },
		{ "a fade with duration 0", [](Board&, Music& m) { m.fadeOutCounter = 5; m.fadeOutDuration = 0; } },
	};
	// Several values are the first one past a limit: cell kinds go up to 4, a bank has ten
	// packets, and with ten packets the last index is 9.
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aSource = NewBoard();
		TheMusic().ResetMusicState();
		// With a duration of 1 set beforehand, the fade case is the only one that saves a duration
		// of 0.
		TheMusic().fadeOutDuration = 1;
		// The damage is done to the live objects and then saved, so the file is well formed with a
		// correct CRC and only the value can fail the load.
		aCase.mDamage(aSource, TheMusic());
		const Bytes aFile = Save(aSource);
		// The damaged tune or fade is also in the running music, so it is cleared before the load.
		TheMusic().ResetMusicState();
		mLogs.Clear();
		EXPECT_FALSE(Load(aFile));
		EXPECT_FALSE(mLogs.Contains(kLoadedTrace));
	}
}

// Every object of a saved level stands on the grid: a row, column or cell read from the file
// outside it would index the board's tables. One damaged save per index kind: the load is
// refused, and the player and the player's file stay as they were.
TEST_F(SaveGameTest, PositionsOffTheGridFailTheLoadAndLeaveTheProfileAsItWas)
{
	struct Case
	{
		const char* mName;
		std::function<void(Board&)> mPlace;
		bool mLoads;
	};
	const auto AddPlant = [](Board& b, int theColumn, int theRow) {
		// The object is taken straight from the pool, which allows positions the board's own way
		// of adding might not accept.
		Plant* p = b.plants.DataArrayAlloc();
		p->seedType = PEASHOOTER;
		p->column = theColumn;
		p->row = theRow;
	};
	const auto AddZombie = [](Board& b, int theRow) {
		Ririra* z = b.zombies.DataArrayAlloc();
		z->ririraType = RIRIRA;
		z->row = theRow;
	};
	const auto AddShot = [](Board& b, int theRow) { b.projectiles.DataArrayAlloc()->row = theRow; };
	const auto AddMower = [](Board& b, int theRow) { b.voveMowers.DataArrayAlloc()->row = theRow; };
	const auto AddGrave = [](Board& b, int theX, int theY) {
		GridItem* g = b.gridItems.DataArrayAlloc();
		g->gridItemType = GRIDITEM_GRAVESTONE;
		g->gridX = theX;
		g->gridY = theY;
	};
	const Case kCases[] = {
		{ "each kind on the last cell", [&](Board& b) {
			 // The last cell of the 9 by 6 grid must load for every kind. This shows that objects
			 // set up so sparsely are accepted, and that the other cases fail because of their
			 // position.
			 AddPlant(b, 8, 5);
			 AddZombie(b, 5);
			 AddShot(b, 5);
			 AddMower(b, 5);
			 AddGrave(b, 8, 5);
		 }, true },
		{ "plant column 9", [&](Board& b) { AddPlant(b, 9, 2); }, false },
		{ "plant column -1", [&](Board& b) { AddPlant(b, -1, 2); }, false },
		{ "plant row 6", [&](Board& b) { AddPlant(b, 3, 6); }, false },
		{ "zombie row 6", [&](Board& b) { AddZombie(b, 6); }, false },
		{ "zombie row -1", [&](Board& b) { AddZombie(b, -1); }, false },
		{ "projectile row 7", [&](Board& b) { AddShot(b, 7); }, false },
		{ "mower row 6", [&](Board& b) { AddMower(b, 6); }, false },
		{ "grid item column 9", [&](Board& b) { AddGrave(b, 9, 1); }, false },
		{ "grid item row -1", [&](Board& b) { AddGrave(b, 4, -1); }, false },
	};
	PlayerInfo& aPlayer = *App().playerInfo;
	aPlayer.level = 12;
	// Saved first, so there is a profile file to compare with after each load.
	ASSERT_TRUE(aPlayer.SaveDetails());
	const Bytes aProfile = FileBytes(aPlayer.GetUserFileName());
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aSource = NewBoard();
		aCase.mPlace(aSource);
		const std::string aPath = mTemp.File("save/userdata/game1_0.v4");
		ASSERT_TRUE(VoveSaveGame(&aSource, aPath));
		// The load goes into a new board, and aSource is not used after this.
		EXPECT_EQ(VoveLoadGame(&NewBoard(), aPath), aCase.mLoads);
		EXPECT_EQ(aPlayer.level, 12);
		EXPECT_EQ(FileBytes(aPlayer.GetUserFileName()), aProfile);
	}
}

TEST_F(SaveGameTest, TheFileReaderFallsBackAndLeavesADamagedFileAsItWas)
{
	Board& aSource = NewBoard();
	aSource.sunMoney = 975;
	const std::string aPath = mTemp.File("save/userdata/game1_0.v4");
	ASSERT_TRUE(VoveSaveGame(&aSource, aPath));
	ASSERT_TRUE(VoveLoadGame(&NewBoard(), aPath));
	EXPECT_EQ(App().board->sunMoney, 975);
	EXPECT_EQ(App().gameScene, APP_SCENE_PLAYING);

	Bytes aDamaged = FileBytes(aPath);
	// Byte 30 lies behind the 24-byte header, so the flipped bit is in the payload and the CRC no
	// longer matches.
	aDamaged[30] ^= 0x40;
	WriteFile(aPath, aDamaged);
	// Set back from the playing scene that the good load left, so a refused load that changes the
	// scene would show.
	App().gameScene = APP_SCENE_LEVEL_INTRO;
	mLogs.Clear();
	EXPECT_FALSE(VoveLoadGame(&NewBoard(), aPath));
	EXPECT_FALSE(mLogs.Contains(kLoadedTrace));
	EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
	// The reader itself must neither change nor remove the file it refuses.
	EXPECT_EQ(FileBytes(aPath), aDamaged);
	// A file that does not exist gives the same false result as a damaged one.
	EXPECT_FALSE(VoveLoadGame(&NewBoard(), mTemp.File("save/userdata/none.v4")));
}

// ---- Writing ----

TEST_F(SaveGameTest, AFailedWriteReportsFalseAndLeavesNoTemporaryFile)
{
	const std::string aTarget = mTemp.File("out/level.v4");
	// A folder stands where the file should go, so the save cannot put its result there.
	fs::create_directories(aTarget);
	mLogs.Clear();
	EXPECT_FALSE(VoveSaveGame(&NewBoard(), aTarget));
	EXPECT_TRUE(mLogs.Contains("Couldn't write '" + aTarget + "'"));
	// Lists the whole folder, since a temporary file left behind would appear as a second name
	// whatever it is called.
	std::vector<std::string> aNames;
	for (const auto& anEntry : fs::directory_iterator(mTemp.File("out")))
		aNames.push_back(anEntry.path().filename().string());
	EXPECT_EQ(aNames, std::vector<std::string> { "level.v4" });
	EXPECT_TRUE(fs::is_directory(aTarget));
}

TEST_F(SaveGameTest, ASaveAndALoadReplayFromADemoWithoutTheDisk)
{
	const std::string aPath = mTemp.File("save/userdata/demo.v4");
	Board& aSource = NewBoard();
	aSource.sunMoney = 1234;
	// While a demo is recorded, the save and the load work on the disk and their results also go
	// into the demo.
	App().mRecordingDemo = true;
	EXPECT_TRUE(VoveSaveGame(&aSource, aPath));
	EXPECT_TRUE(VoveLoadGame(&NewBoard(), aPath));
	EXPECT_EQ(App().board->sunMoney, 1234);
	App().mRecordingDemo = false;
	const Bytes aSaved = FileBytes(aPath);
	// The recording is copied with its read position at the start, and the copy is what gets
	// played.
	Vorla::Buffer aRecorded = App().mDemoBuffer;
	aRecorded.mReadBitPos = 0;

	// With the file gone, the level can come only from the demo.
	fs::remove(aPath);
	App().mDemoBuffer = aRecorded;
	App().mPlayingDemo = true;
	// The replay makes the same calls in the same order as the recording. This save is of a fresh
	// board, must report the recorded success and must write no file.
	EXPECT_TRUE(VoveSaveGame(&NewBoard(), aPath));
	EXPECT_FALSE(fs::exists(aPath));
	EXPECT_TRUE(VoveLoadGame(&NewBoard(), aPath));
	// The amount saved during the recording, although the board saved in the replay was another
	// one.
	EXPECT_EQ(App().board->sunMoney, 1234);
	EXPECT_FALSE(fs::exists(aPath));
	App().mPlayingDemo = false;
	EXPECT_FALSE(aSaved.empty());
}

} // namespace
} // namespace TarvonTest
