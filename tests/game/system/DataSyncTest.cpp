// Tests of the binary kit: short reads and the sticky failure, the writer's growth, the
// encodings in bytes, the width-converting sync forms, rewinding, the writer without a target,
// and the file modes on real files in a temporary folder.
#include "game/system/DataSync.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

// Copies only the first size bytes, so room the buffer holds beyond what was written never enters
// a comparison.
Bytes Written(const DataWriter& theWriter)
{
	return Bytes(theWriter.buffer.get(), theWriter.buffer.get() + theWriter.size);
}

// Writes theValue through theSync's form, then reads the bytes back into a fresh variable.
template <typename T, typename Op> std::pair<Bytes, T> SyncBothWays(T theValue, Op theOp)
{
	// 32 bytes is room enough for one value in each form tried here, so growth plays no part.
	DataWriter aWriter;
	aWriter.OpenMemory(32);
	DataSync aWrite(aWriter);
	theOp(aWrite, theValue);
	Bytes aBytes = Written(aWriter);

	DataReader aReader;
	aReader.OpenMemory(aBytes.data(), uint32_t(aBytes.size()), false);
	// Built on a reader instead of a writer, DataSync makes the same theOp call load the value
	// rather than store it.
	DataSync aRead(aReader);
	T aBack {};
	theOp(aRead, aBack);
	// The read must use up exactly the bytes the write made; a form with different widths in its
	// two directions would fail here.
	EXPECT_EQ(aReader.position, aBytes.size());
	return { aBytes, aBack };
}

} // namespace

// The failed four-byte read still moves position from 0 to 4, past the 3 bytes held. That is what
// makes the one-byte read fail too, although no byte was consumed and cursor still points at the
// start.
TEST(DataSyncTest, ShortReadFailsAndEveryLaterReadFails)
{
	const uint8_t aBlock[3] = { 1, 2, 3 };
	DataReader aReader;
	aReader.OpenMemory(aBlock, 3, false);
	EXPECT_THROW(aReader.ReadUInt32(), DataReaderException);
	EXPECT_EQ(aReader.position, 4u);
	EXPECT_THROW(aReader.ReadUInt8(), DataReaderException);
	EXPECT_EQ(aReader.cursor, aBlock);
}

// After two bytes are read, adding 0xFFFFFFFF to position 2 in 32 bits would wrap to 1, which
// looks like a place inside the block. The read must throw before it copies a byte, and the
// failure must stick although two bytes are left.
TEST(DataSyncTest, HugeCountNeitherWrapsNorReadsPastTheBlock)
{
	const uint8_t aBlock[4] = { 1, 2, 3, 4 };
	DataReader aReader;
	aReader.OpenMemory(aBlock, 4, false);
	EXPECT_EQ(aReader.ReadUInt16(), 0x0201u);
	uint8_t aDest[4] = {};
	EXPECT_THROW(aReader.ReadBytes(aDest, 0xFFFFFFFFu), DataReaderException);
	EXPECT_THROW(aReader.ReadUInt8(), DataReaderException);
	EXPECT_EQ(aDest[0], 0);
}

// A reader that was never opened acts like one at its end: even a string fails, at its length.
TEST(DataSyncTest, ReaderWithoutDataThrows)
{
	DataReader aReader;
	EXPECT_THROW(aReader.ReadUInt8(), DataReaderException);
	std::string aText;
	EXPECT_THROW(aReader.ReadString(aText), DataReaderException);
}

// A request for 10 still gives 32 bytes. Filling all 32 causes no growth; the 33rd byte doubles
// the buffer. One write of 100 bytes has to double twice, 32 to 64 to 128, and keep the contents.
TEST(DataSyncTest, WriterGrowsByDoublingFrom32)
{
	DataWriter aSmall;
	aSmall.OpenMemory(10);
	EXPECT_EQ(aSmall.capacity, 32u);
	const Bytes aData(100, 0xAB);
	aSmall.WriteBytes(aData.data(), 32);
	EXPECT_EQ(aSmall.capacity, 32u);
	aSmall.WriteUInt8(7);
	EXPECT_EQ(aSmall.capacity, 64u);
	EXPECT_EQ(aSmall.size, 33u);

	DataWriter aLarge;
	aLarge.OpenMemory(32);
	aLarge.WriteBytes(aData.data(), 100);
	EXPECT_EQ(aLarge.capacity, 128u);
	EXPECT_EQ(Written(aLarge), aData);
}

TEST(DataSyncTest, ValuesAreLittleEndianWithOneByteBools)
{
	DataWriter aWriter;
	aWriter.OpenMemory(32);
	aWriter.WriteUInt8(0x81);
	aWriter.WriteUInt16(0x1234);
	aWriter.WriteUInt32(0xA1B2C3D4);
	aWriter.WriteUInt64(0x0102030405060708ull);
	aWriter.WriteBool(true);
	aWriter.WriteBool(false);
	aWriter.WriteFloat(1.0f);
	aWriter.WriteDouble(-2.0);
	aWriter.WriteString("hi");
	aWriter.WriteString("");
	// 1.0f is 0x3F800000 and -2.0 is 0xC000000000000000, both stored low byte first. A string is a
	// two-byte length and its characters with no terminator, so the empty one is just two zero
	// bytes.
	EXPECT_EQ(Written(aWriter), (Bytes { 0x81, 0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1, 8, 7, 6, 5, 4, 3, 2, 1,
		1, 0, 0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0x00, 0xC0, 2, 0, 'h', 'i', 0, 0 }));

	DataReader aReader;
	aReader.OpenMemory(aWriter.buffer.get(), aWriter.size, false);
	EXPECT_EQ(aReader.ReadUInt8(), 0x81u);
	EXPECT_EQ(aReader.ReadUInt16(), 0x1234u);
	EXPECT_EQ(aReader.ReadUInt32(), 0xA1B2C3D4u);
	EXPECT_EQ(aReader.ReadUInt64(), 0x0102030405060708ull);
	EXPECT_TRUE(aReader.ReadBool());
	EXPECT_FALSE(aReader.ReadBool());
	EXPECT_EQ(aReader.ReadFloat(), 1.0f);
	EXPECT_EQ(aReader.ReadDouble(), -2.0);
	// Starts with text in it, to show that a read replaces the string and does not append to it.
	std::string aText = "old";
	aReader.ReadString(aText);
	EXPECT_EQ(aText, "hi");
	aReader.ReadString(aText);
	EXPECT_EQ(aText, "");
	EXPECT_THROW(aReader.ReadUInt8(), DataReaderException);
}

// Any check against exactly 1 would read this byte as false. The block holds one byte for ReadBool
// and one for SyncBool, so both paths are tried.
TEST(DataSyncTest, BoolByteTwoReadsTrue)
{
	const uint8_t aBlock[2] = { 2, 2 };
	DataReader aReader;
	aReader.OpenMemory(aBlock, 2, false);
	EXPECT_TRUE(aReader.ReadBool());
	DataSync aSync(aReader);
	bool aValue = false;
	aSync.SyncBool(aValue);
	EXPECT_TRUE(aValue);
}

TEST(DataSyncTest, LongStringKeepsLowSixteenBitsOfItsLength)
{
	std::string aText(70000, 'x');
	// A repeating alphabet in place of equal letters lets the comparisons notice characters taken
	// from the wrong place.
	for (size_t i = 0; i < aText.size(); i++)
		aText[i] = char('a' + i % 26);
	DataWriter aWriter;
	aWriter.OpenMemory(32);
	aWriter.WriteString(aText);
	// 70000 - 65536 = 4464, or 0x1170, stored as 0x70, 0x11. Only that many characters follow, so
	// length and contents agree and whatever is written next can still be read. An assertion,
	// because the lines below index into the buffer.
	ASSERT_EQ(aWriter.size, 2u + 4464u);
	EXPECT_EQ(aWriter.buffer[0], 0x70);
	EXPECT_EQ(aWriter.buffer[1], 0x11);
	EXPECT_EQ(std::string(reinterpret_cast<const char*>(aWriter.buffer.get()) + 2, 4464), aText.substr(0, 4464));

	DataReader aReader;
	aReader.OpenMemory(aWriter.buffer.get(), aWriter.size, false);
	std::string aBack;
	aReader.ReadString(aBack);
	EXPECT_EQ(aBack, aText.substr(0, 4464));
}

// The length says 5 but two characters remain. After the exception the string has 5 characters
// anyway, so its size does not tell a caller that the text was read.
TEST(DataSyncTest, ShortStringIsResizedBeforeTheThrow)
{
	const uint8_t aBlock[4] = { 5, 0, 'a', 'b' };
	DataReader aReader;
	aReader.OpenMemory(aBlock, 4, false);
	std::string aText;
	EXPECT_THROW(aReader.ReadString(aText), DataReaderException);
	EXPECT_EQ(aText.size(), 5u);
}

TEST(DataSyncTest, WidthConvertingFormsCutOrWidenBitPatterns)
{
	{
		SCOPED_TRACE("SyncUInt16 of an int");
		auto [aBytes, aBack] = SyncBothWays<int>(-1, [](DataSync& s, int& v) { s.SyncUInt16(v); });
		EXPECT_EQ(aBytes, (Bytes { 0xFF, 0xFF }));
		// The two bytes come back zero-extended, so a negative int does not survive this form.
		EXPECT_EQ(aBack, 65535);
	}
	{
		SCOPED_TRACE("SyncUInt32 of an int16");
		auto [aBytes, aBack] = SyncBothWays<int16_t>(-1, [](DataSync& s, int16_t& v) { s.SyncUInt32(v); });
		// The int16 is widened as an unsigned value, hence zeros in the upper half and not 0xFF.
		// Reading cuts back to the low 16 bits, which restores -1.
		EXPECT_EQ(aBytes, (Bytes { 0xFF, 0xFF, 0x00, 0x00 }));
		EXPECT_EQ(aBack, -1);
	}
	{
		SCOPED_TRACE("SyncUInt32 of a long");
		auto [aBytes, aBack] = SyncBothWays<long>(-1, [](DataSync& s, long& v) { s.SyncUInt32(v); });
		// Four bytes whatever the width of long; where long has 64 bits, -1 returns only if the
		// 32-bit value is sign-extended on reading.
		EXPECT_EQ(aBytes, (Bytes { 0xFF, 0xFF, 0xFF, 0xFF }));
		EXPECT_EQ(aBack, -1);
	}
	{
		SCOPED_TRACE("SyncUInt16 of a long");
		auto [aBytes, aBack] = SyncBothWays<long>(-1, [](DataSync& s, long& v) { s.SyncUInt16(v); });
		EXPECT_EQ(aBytes, (Bytes { 0xFF, 0xFF }));
		EXPECT_EQ(aBack, 65535);
	}
	{
		SCOPED_TRACE("SyncUInt32 of an int keeps the sign");
		auto [aBytes, aBack] = SyncBothWays<int>(-2, [](DataSync& s, int& v) { s.SyncUInt32(v); });
		EXPECT_EQ(aBytes, (Bytes { 0xFE, 0xFF, 0xFF, 0xFF }));
		EXPECT_EQ(aBack, -2);
	}
	{
		SCOPED_TRACE("SyncUInt8 of a uint32");
		auto [aBytes, aBack] = SyncBothWays<uint32_t>(0x1234, [](DataSync& s, uint32_t& v) { s.SyncUInt8(v); });
		EXPECT_EQ(aBytes, (Bytes { 0x34 }));
		EXPECT_EQ(aBack, 0x34u);
	}
	{
		SCOPED_TRACE("SyncUInt16 of a char");
		auto [aBytes, aBack] = SyncBothWays<char>(char(-3), [](DataSync& s, char& v) { s.SyncUInt16(v); });
		// The char goes through its unsigned byte 0xFD, so the upper byte is zero even where char
		// is signed.
		EXPECT_EQ(aBytes, (Bytes { 0xFD, 0x00 }));
		EXPECT_EQ(aBack, char(-3));
	}
}

// Going back 1 from position 4 gives the fourth byte again. Going back further than was read stops
// at 0 instead of running below it.
TEST(DataSyncTest, RewindStopsAtTheStartOfTheBlock)
{
	const uint8_t aBlock[6] = { 1, 2, 3, 4, 5, 6 };
	DataReader aReader;
	aReader.OpenMemory(aBlock, 6, false);
	aReader.ReadUInt32();
	aReader.Rewind(1);
	EXPECT_EQ(aReader.ReadUInt8(), 4u);
	aReader.Rewind(100);
	EXPECT_EQ(aReader.position, 0u);
	EXPECT_EQ(aReader.ReadUInt8(), 1u);
}

// The failed read takes position from 1 to 5 while cursor stays at 1. Rewinding 3 gives position
// 2, and cursor must be set from that: moved back by 3 itself, it would land before the block.
// Once position is inside the block again, reads work.
TEST(DataSyncTest, RewindAfterFailedReadKeepsCursorInTheBlock)
{
	const uint8_t aBlock[3] = { 1, 2, 3 };
	DataReader aReader;
	aReader.OpenMemory(aBlock, 3, false);
	aReader.ReadUInt8();
	EXPECT_THROW(aReader.ReadUInt32(), DataReaderException);
	aReader.Rewind(3);
	EXPECT_EQ(aReader.position, 2u);
	EXPECT_EQ(aReader.cursor, aBlock + 2);
	EXPECT_EQ(aReader.ReadUInt8(), 3u);
}

// Writes to a writer that was never opened are dropped, and its Close still reports success. A
// DataSync after Reset is likewise tied to nothing, so its calls leave the former writer
// untouched.
TEST(DataSyncTest, UnboundWriterAndResetSyncMakeNothing)
{
	DataWriter aWriter;
	aWriter.WriteUInt32(5);
	aWriter.WriteString("lost");
	EXPECT_EQ(aWriter.buffer, nullptr);
	EXPECT_EQ(aWriter.size, 0u);
	EXPECT_TRUE(aWriter.Close());

	DataWriter aMemory;
	aMemory.OpenMemory(32);
	DataSync aSync(aMemory);
	aSync.Reset();
	EXPECT_FALSE(aSync.IsReading());
	uint32_t aValue = 9;
	aSync.SyncUInt32(aValue);
	EXPECT_EQ(aMemory.size, 0u);
}

// The tests below count the entries in the folder, so it must hold nothing but what each test puts
// there.
class DataSyncFileTest : public TarvonTest::TempDirTest
{
};

TEST_F(DataSyncFileTest, FileWriterReplacesTheTargetOnlyAtClose)
{
	mTemp.Write("data.bin", "old");
	const std::string aPath = mTemp.File("data.bin");
	{
		DataWriter aWriter;
		ASSERT_TRUE(aWriter.OpenFile(aPath));
		aWriter.WriteUInt32(0x64636261);
		aWriter.WriteString("ef");
		// The writes so far are not visible under the target's name; Close puts them there.
		EXPECT_EQ(mTemp.Read("data.bin"), "old");
		EXPECT_TRUE(aWriter.Close());
	}
	// The length 8 is given because the text holds a zero byte, where a plain literal would end.
	// The literal is split so that the letters of "ef" are not taken as more hex digits of the
	// escape.
	EXPECT_EQ(mTemp.Read("data.bin"), std::string("abcd\x02\x00" "ef", 8));
	// One entry means that no temporary file is left beside the target.
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mTemp.Path()), {}), 1);

	DataReader aReader;
	ASSERT_TRUE(aReader.OpenFile(aPath));
	EXPECT_EQ(aReader.ReadUInt32(), 0x64636261u);
	std::string aText;
	aReader.ReadString(aText);
	EXPECT_EQ(aText, "ef");
	// Unlike in a memory block, rewinding a file reader gives no bytes back: the next read still
	// fails at the end.
	aReader.Rewind(2);
	EXPECT_THROW(aReader.ReadUInt8(), DataReaderException);
}

TEST_F(DataSyncFileTest, FileWriterDestroyedWithoutCloseLeavesTheOldFile)
{
	mTemp.Write("data.bin", "old");
	{
		// The inner scope runs the writer's destructor before the checks; without Close, it must
		// discard the new bytes and remove its temporary file.
		DataWriter aWriter;
		ASSERT_TRUE(aWriter.OpenFile(mTemp.File("data.bin")));
		aWriter.WriteUInt32(1);
	}
	EXPECT_EQ(mTemp.Read("data.bin"), "old");
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mTemp.Path()), {}), 1);
}

// Opening for writing does not create missing folders, and failure is reported by the return
// value, not by an exception.
TEST_F(DataSyncFileTest, MissingFolderFailsToOpen)
{
	DataWriter aWriter;
	EXPECT_FALSE(aWriter.OpenFile(mTemp.File("nowhere/data.bin")));
	DataReader aReader;
	EXPECT_FALSE(aReader.OpenFile(mTemp.File("nowhere/data.bin")));
	EXPECT_FALSE(aReader.OpenFile(mTemp.File("absent.bin")));
}

TEST_F(DataSyncFileTest, FailedRenameReportsFalseAndLeavesNoTemporaryFile)
{
	// A folder with contents stands at the target's path, so a file cannot be renamed onto it.
	// Opening still succeeds, and the trouble shows only in Close, which must leave the folder as
	// it was.
	std::filesystem::create_directories(mTemp.Path() / "target" / "inside");
	DataWriter aWriter;
	ASSERT_TRUE(aWriter.OpenFile(mTemp.File("target")));
	aWriter.WriteUInt8(1);
	EXPECT_FALSE(aWriter.Close());
	EXPECT_TRUE(std::filesystem::is_directory(mTemp.Path() / "target" / "inside"));
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mTemp.Path()), {}), 1);
}
