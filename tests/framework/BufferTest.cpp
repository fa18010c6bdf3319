// Tests of the byte and bit buffer: bit-aligned writes, reads past the end, partial integers,
// strings and lines, the CRC-32, the web-string round trip and the UTF-8 decoding paths.
#include "framework/Buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vorla::Buffer;

namespace
{

std::vector<uint8_t> Bytes(const Buffer& theBuffer)
{
	return theBuffer.mBytes;
}

Buffer FromBytes(const std::vector<uint8_t>& theBytes)
{
	Buffer aBuffer;
	aBuffer.SetData(theBytes);
	return aBuffer;
}

std::vector<uint8_t> StringBytes(const std::string& theString)
{
	return std::vector<uint8_t>(theString.begin(), theString.end());
}

} // namespace

TEST(BufferTest, BitsThenByteStraddleTwoBytes)
{
	Buffer aBuffer;
	aBuffer.WriteNumBits(5, 3);
	aBuffer.WriteByte(0xFF);
	EXPECT_EQ(Bytes(aBuffer), (std::vector<uint8_t>{0xFD, 0x07}));
	EXPECT_EQ(aBuffer.mWriteBitPos, 11);
	EXPECT_EQ(aBuffer.GetDataLen(), 2);
	EXPECT_EQ(aBuffer.GetDataLenBits(), 11);
}

TEST(BufferTest, UnalignedValuesReadBack)
{
	Buffer aBuffer;
	aBuffer.WriteNumBits(1, 1);
	aBuffer.WriteInt32(0x12345678);
	aBuffer.WriteShort(-2);
	aBuffer.WriteBoolean(true);
	aBuffer.WriteUInt32(0xDEADBEEF);
	aBuffer.WriteString("xy");
	EXPECT_EQ(aBuffer.mWriteBitPos, 1 + 32 + 16 + 8 + 32 + 32);
	EXPECT_EQ(aBuffer.ReadNumBits(1, false), 1);
	EXPECT_EQ(aBuffer.ReadInt32(), 0x12345678);
	EXPECT_EQ(aBuffer.ReadShort(), -2);
	EXPECT_TRUE(aBuffer.ReadBoolean());
	EXPECT_EQ(aBuffer.ReadUInt32(), 0xDEADBEEFu);
	EXPECT_EQ(aBuffer.ReadString(), "xy");
	EXPECT_TRUE(aBuffer.AtEnd());
	EXPECT_FALSE(aBuffer.PastEnd());
}

TEST(BufferTest, WritesAreLittleEndian)
{
	Buffer aBuffer;
	aBuffer.WriteShort(0x0102);
	aBuffer.WriteInt32(-1);
	aBuffer.WriteUInt32(0x0A0B0C0D);
	aBuffer.WriteBoolean(false);
	EXPECT_EQ(Bytes(aBuffer), (std::vector<uint8_t>{0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0D,
		0x0C, 0x0B, 0x0A, 0x00}));
}

TEST(BufferTest, NewBufferReadsZerosWithoutMoving)
{
	Buffer aBuffer;
	EXPECT_EQ(aBuffer.ReadByte(), 0);
	EXPECT_EQ(aBuffer.mReadBitPos, 0);
	EXPECT_EQ(aBuffer.ReadString(), "");
	EXPECT_EQ(aBuffer.ReadInt32(), 0);
	EXPECT_EQ(aBuffer.ReadNumBits(8, true), 0);
	EXPECT_EQ(aBuffer.mReadBitPos, 0);
	EXPECT_TRUE(aBuffer.AtEnd());
	EXPECT_FALSE(aBuffer.PastEnd());
	EXPECT_EQ(aBuffer.GetDataPtr(), nullptr);
	EXPECT_EQ(aBuffer.GetDataLen(), 0);
}

TEST(BufferTest, ClearEmptiesEverything)
{
	Buffer aBuffer;
	aBuffer.WriteNumBits(3, 5);
	aBuffer.ReadNumBits(2, false);
	aBuffer.Clear();
	EXPECT_EQ(aBuffer.GetDataPtr(), nullptr);
	EXPECT_EQ(aBuffer.mDataBitSize, 0);
	EXPECT_EQ(aBuffer.mReadBitPos, 0);
	EXPECT_EQ(aBuffer.mWriteBitPos, 0);
}

TEST(BufferTest, PartialIntegersKeepTheBytesRead)
{
	Buffer aBuffer = FromBytes({0x34, 0x12});
	EXPECT_EQ(aBuffer.ReadInt32(), 0x1234);
	EXPECT_EQ(aBuffer.mReadBitPos, 16);

	Buffer aShort = FromBytes({0x7F});
	EXPECT_EQ(aShort.ReadShort(), 0x7F);
	EXPECT_EQ(aShort.mReadBitPos, 8);
}

TEST(BufferTest, ByteReadNeedsAllEightBitsStored)
{
	// Three bits read leave five in the only stored byte: not enough for a byte.
	Buffer aBuffer = FromBytes({0xFF});
	aBuffer.ReadNumBits(3, false);
	EXPECT_EQ(aBuffer.ReadByte(), 0);
	EXPECT_EQ(aBuffer.mReadBitPos, 3);
	// The zero bits above the data in the last stored byte are readable.
	Buffer aBits;
	aBits.WriteNumBits(1, 1);
	EXPECT_EQ(aBits.ReadByte(), 1);
	EXPECT_TRUE(aBits.PastEnd());
}

TEST(BufferTest, StringsCarryA16BitLength)
{
	Buffer aBuffer;
	aBuffer.WriteString("abc");
	EXPECT_EQ(Bytes(aBuffer), (std::vector<uint8_t>{0x03, 0x00, 0x61, 0x62, 0x63}));
	EXPECT_EQ(FromBytes(Bytes(aBuffer)).ReadString(), "abc");

	Buffer aNegative = FromBytes({0x00, 0x80, 0x61, 0x62});
	EXPECT_EQ(aNegative.ReadString(), "");
	EXPECT_EQ(aNegative.mReadBitPos, 16);

	Buffer aShort = FromBytes({0x05, 0x00, 0x61, 0x62});
	EXPECT_EQ(aShort.ReadString(), std::string("ab\0\0\0", 5));
}

TEST(BufferTest, ReadLineEndsAtLineFeedZeroOrEnd)
{
	Buffer aBuffer = FromBytes({0x61, 0x62, 0x0D, 0x0A, 0x63, 0x64});
	EXPECT_EQ(aBuffer.ReadLine(), "ab");
	EXPECT_EQ(aBuffer.ReadLine(), "cd");
	EXPECT_EQ(aBuffer.ReadLine(), "");

	EXPECT_EQ(FromBytes({0x61, 0x0D, 0x62}).ReadLine(), "ab");

	Buffer aZero = FromBytes({0x61, 0x00, 0x62});
	EXPECT_EQ(aZero.ReadLine(), "a");
	EXPECT_EQ(aZero.ReadLine(), "b");

	Buffer aWritten;
	aWritten.WriteLine("hi");
	EXPECT_EQ(Bytes(aWritten), (std::vector<uint8_t>{0x68, 0x69, 0x0D, 0x0A}));
	EXPECT_EQ(aWritten.ReadLine(), "hi");
}

TEST(BufferTest, ReadNumBitsSignExtendsFromTheLastBitRead)
{
	Buffer aBuffer;
	aBuffer.WriteNumBits(1, 1);
	aBuffer.WriteNumBits(0, 1);
	aBuffer.WriteNumBits(1, 1);
	EXPECT_EQ(aBuffer.ReadNumBits(3, true), -3);
	aBuffer.SeekFront();
	EXPECT_EQ(aBuffer.ReadNumBits(3, false), 5);

	// Only eight bits are stored: a 12-bit signed read extends from the eighth.
	Buffer aByte = FromBytes({0x80});
	EXPECT_EQ(aByte.ReadNumBits(12, true), static_cast<int>(0xFFFFFF80));
	EXPECT_EQ(aByte.mReadBitPos, 8);
	EXPECT_EQ(aByte.ReadNumBits(0, true), 0);

	Buffer aFull;
	aFull.WriteNumBits(-1, 32);
	EXPECT_EQ(aFull.ReadNumBits(32, true), -1);
	EXPECT_EQ(aFull.GetDataLen(), 4);
}

TEST(BufferTest, WriteNumBitsIgnoresNonPositiveCounts)
{
	Buffer aBuffer;
	aBuffer.WriteNumBits(7, 0);
	aBuffer.WriteNumBits(7, -3);
	EXPECT_EQ(aBuffer.mWriteBitPos, 0);
	EXPECT_EQ(aBuffer.GetDataPtr(), nullptr);
}

TEST(BufferTest, BytesAndBuffersRoundTrip)
{
	const uint8_t kData[] = {1, 2, 3};
	Buffer aBuffer;
	aBuffer.WriteNumBits(0, 4);
	aBuffer.WriteBytes(kData, 3);
	aBuffer.WriteBytes(kData, 0);
	aBuffer.WriteBuffer({9, 8});
	aBuffer.ReadNumBits(4, false);
	uint8_t aRead[4] = {0xAA, 0xAA, 0xAA, 0xAA};
	aBuffer.ReadBytes(aRead, 3);
	EXPECT_EQ(aRead[0], 1);
	EXPECT_EQ(aRead[2], 3);
	EXPECT_EQ(aRead[3], 0xAA);
	std::vector<uint8_t> aVector = {7};
	aBuffer.ReadBuffer(&aVector);
	EXPECT_EQ(aVector, (std::vector<uint8_t>{9, 8}));
	// Past the end, bytes come back as zeros.
	aBuffer.ReadBytes(aRead, 2);
	EXPECT_EQ(aRead[0], 0);
	EXPECT_EQ(aRead[1], 0);
}

TEST(BufferTest, ReadBufferRejectsCountsBeyondTheData)
{
	Buffer aBuffer = FromBytes({0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4});
	std::vector<uint8_t> aVector = {5, 5};
	aBuffer.ReadBuffer(&aVector);
	EXPECT_TRUE(aVector.empty());
	EXPECT_EQ(aVector.capacity() < 1024, true);
	EXPECT_EQ(aBuffer.mReadBitPos, 64);
	EXPECT_EQ(aBuffer.ReadByte(), 0);
	EXPECT_EQ(aBuffer.ReadInt32(), 0);

	// A count that fits exactly is read.
	Buffer anExact = FromBytes({2, 0, 0, 0, 0xAB, 0xCD});
	anExact.ReadBuffer(&aVector);
	EXPECT_EQ(aVector, (std::vector<uint8_t>{0xAB, 0xCD}));
	// A count of 3 with 2 bytes left is too large by one.
	Buffer aLong = FromBytes({3, 0, 0, 0, 0xAB, 0xCD});
	aLong.ReadBuffer(&aVector);
	EXPECT_TRUE(aVector.empty());
	EXPECT_TRUE(aLong.AtEnd());
}

TEST(BufferTest, SetDataCopiesAndKeepsPositions)
{
	const uint8_t kData[] = {0x10, 0x20, 0x30};
	Buffer aBuffer;
	aBuffer.SetData(kData, 3);
	EXPECT_EQ(aBuffer.GetDataLen(), 3);
	EXPECT_EQ(aBuffer.mWriteBitPos, 0);
	EXPECT_NE(aBuffer.GetDataPtr(), kData);
	EXPECT_EQ(aBuffer.ReadByte(), 0x10);
	aBuffer.SetData(kData, 0);
	EXPECT_EQ(aBuffer.GetDataPtr(), nullptr);
	EXPECT_EQ(aBuffer.GetDataLen(), 0);
	EXPECT_EQ(aBuffer.mReadBitPos, 8);

	// More than the counters can address is not stored at all; the count is checked before
	// anything is read from the pointer.
	aBuffer.SetData(kData, 3);
	aBuffer.SetData(kData, Buffer::MAX_BYTES + 1);
	EXPECT_EQ(aBuffer.GetDataPtr(), nullptr);
	EXPECT_EQ(aBuffer.GetDataLen(), 0);
}

TEST(BufferTest, WriteAfterShrinkingSetDataStaysInside)
{
	// The write position is left by SetData; a later unaligned write must not reach past
	// the (now fewer) stored bytes.
	Buffer aBuffer;
	aBuffer.WriteNumBits(0, 13);
	aBuffer.SetData(std::vector<uint8_t>{});
	aBuffer.WriteByte(0xFF);
	aBuffer.WriteNumBits(1, 1);
	EXPECT_EQ(aBuffer.mWriteBitPos, 22);
	EXPECT_EQ(aBuffer.mBytes.size(), 3u);
}

TEST(BufferTest, CRC32IsTheNonReflectedForm)
{
	EXPECT_EQ(Buffer().GetCRC32(0), 0u);
	EXPECT_EQ(Buffer().GetCRC32(0x12345678), 0x12345678u);
	EXPECT_EQ(FromBytes(StringBytes("123456789")).GetCRC32(0xFFFFFFFF), 0x0376E6E7u);
	// A single byte 1 with seed 0 is table entry 1: the polynomial itself.
	EXPECT_EQ(FromBytes({0x01}).GetCRC32(0), 0x04C11DB7u);
}

TEST(BufferTest, WebStringRoundTrip)
{
	EXPECT_EQ(Buffer().ToWebString(), "00000000");

	Buffer aShort;
	aShort.FromWebString("0000001");
	EXPECT_EQ(aShort.GetDataPtr(), nullptr);
	EXPECT_EQ(aShort.mWriteBitPos, 0);

	Buffer aBuffer;
	aBuffer.WriteNumBits(0x2A5, 10);
	aBuffer.WriteString("web");
	aBuffer.WriteNumBits(3, 3);
	aBuffer.ReadNumBits(4, false);
	const std::string aText = aBuffer.ToWebString();
	EXPECT_EQ(aText.substr(0, 8), "00000035");
	EXPECT_EQ(aText.size(), 8u + (53 + 5) / 6);
	EXPECT_EQ(aBuffer.mReadBitPos, 4);
	for (char aChar : aText)
		EXPECT_TRUE(isalnum(static_cast<unsigned char>(aChar)) || aChar == '-' || aChar == '_');

	Buffer aCopy;
	aCopy.WriteByte(0x55);
	aCopy.FromWebString(aText);
	EXPECT_EQ(aCopy.mReadBitPos, 0);
	EXPECT_EQ(aCopy.mWriteBitPos, aBuffer.mWriteBitPos);
	EXPECT_EQ(aCopy.mBytes, aBuffer.mBytes);
	EXPECT_EQ(aCopy.ReadNumBits(10, false), 0x2A5);
	EXPECT_EQ(aCopy.ReadString(), "web");
}

TEST(BufferTest, FromWebStringToleratesBadCharacters)
{
	// Lower-case hex is accepted, a non-hex digit counts as 0, a character outside the
	// alphabet writes one-bits, and the count limits the bits taken from the last character.
	Buffer aBuffer;
	aBuffer.FromWebString("0000000a*A");
	EXPECT_EQ(aBuffer.mWriteBitPos, 10);
	EXPECT_EQ(aBuffer.ReadNumBits(6, false), 63);
	EXPECT_EQ(aBuffer.ReadNumBits(4, false), 0);

	Buffer aNonHex;
	aNonHex.FromWebString("zzzzzzz8__");
	EXPECT_EQ(aNonHex.mWriteBitPos, 8);

	// A negative count writes nothing; more count than characters stops at the text's end.
	Buffer aNegative;
	aNegative.FromWebString("FFFFFFFF__");
	EXPECT_EQ(aNegative.mWriteBitPos, 0);
	Buffer aLong;
	aLong.FromWebString("00000100_");
	EXPECT_EQ(aLong.mWriteBitPos, 6);
}

TEST(BufferTest, ToUTF8StringCases)
{
	struct Case
	{
		std::vector<uint8_t> mIn;
		std::vector<uint8_t> mOut;
	};
	const Case kCases[] = {
		{{0x41, 0xE9, 0x42}, {0x41, 0xC3, 0xA9, 0x42}},
		{{0x41, 0x80}, {0x41, 0xE2, 0x82, 0xAC}},
		{{0xFF, 0xFE, 0x41, 0x00}, {0x41}},
		{{0xFE, 0xFF, 0x00, 0x41, 0x00, 0xE9}, {0x41, 0xC3, 0xA9}},
		{{0xFF, 0xFE}, {}},
		{{0xEF, 0xBB, 0xBF}, {}},
		{{0xEF, 0xBB, 0xBF, 0xFF}, {0xFF}},
		{{0xC3, 0xA9, 0xE9}, {0xC3, 0x83, 0xC2, 0xA9, 0xC3, 0xA9}},
		{{0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}, {0xF0, 0x9F, 0x98, 0x80}},
		{{0x61, 0x00, 0x62}, {0x61, 0x00, 0x62}},
		{{0xE2, 0x82, 0xAC, 0xF4, 0x8F, 0xBF, 0xBF}, {0xE2, 0x82, 0xAC, 0xF4, 0x8F, 0xBF, 0xBF}},
		// Unassigned Windows-1252 bytes map to the code points of the same value.
		{{0x81, 0x9D}, {0xC2, 0x81, 0xC2, 0x9D}},
		{{0x9F, 0xFF}, {0xC5, 0xB8, 0xC3, 0xBF}},
	};
	for (const Case& aCase : kCases)
	{
		std::string anOut = "old";
		EXPECT_TRUE(FromBytes(aCase.mIn).ToUTF8String(&anOut));
		EXPECT_EQ(std::vector<uint8_t>(anOut.begin(), anOut.end()), aCase.mOut)
			<< "input of " << aCase.mIn.size() << " bytes starting " << int(aCase.mIn[0]);
	}

	std::string anUntouched = "keep";
	EXPECT_FALSE(FromBytes({0xFF, 0xFE, 0x41}).ToUTF8String(&anUntouched));
	EXPECT_EQ(anUntouched, "keep");
	EXPECT_TRUE(Buffer().ToUTF8String(&anUntouched));
	EXPECT_EQ(anUntouched, "");
}

TEST(BufferTest, StrictUTF8CheckRejectsEveryIllFormedSequence)
{
	// Each of these is ill-formed, so its bytes come out re-encoded as Windows-1252 (the
	// output is longer than the input because every byte above 0x7F grows).
	const std::vector<uint8_t> kIllFormed[] = {
		{0xC0, 0x80}, {0xC1, 0xBF}, {0xE0, 0x9F, 0x80}, {0xED, 0xA0, 0x80},
		{0xF0, 0x8F, 0x80, 0x80}, {0xF4, 0x90, 0x80, 0x80}, {0xF5, 0x80, 0x80, 0x80},
		{0xE1, 0x80}, {0xC2}, {0x80}, {0xE1, 0x80, 0x41},
	};
	for (const std::vector<uint8_t>& anInput : kIllFormed)
	{
		std::string anOut;
		EXPECT_TRUE(FromBytes(anInput).ToUTF8String(&anOut));
		EXPECT_GT(anOut.size(), anInput.size()) << "lead byte " << int(anInput[0]);
	}
	const std::vector<uint8_t> kWellFormed[] = {
		{0xC2, 0x80}, {0xE0, 0xA0, 0x80}, {0xED, 0x9F, 0xBF}, {0xEE, 0x80, 0x80},
		{0xF0, 0x90, 0x80, 0x80}, {0xF3, 0xBF, 0xBF, 0xBF},
	};
	for (const std::vector<uint8_t>& anInput : kWellFormed)
	{
		std::string anOut;
		EXPECT_TRUE(FromBytes(anInput).ToUTF8String(&anOut));
		EXPECT_EQ(std::vector<uint8_t>(anOut.begin(), anOut.end()), anInput);
	}
}

TEST(BufferTest, GetBitsRequired)
{
	struct Case
	{
		int mValue;
		int mPlain;
		int mSigned;
	};
	const Case kCases[] = {
		{0, 0, 1}, {-1, 0, 1}, {255, 8, 9}, {-2, 1, 2}, {1, 1, 2}, {256, 9, 10},
		{-256, 8, 9}, {0x7FFFFFFF, 31, 32}, {static_cast<int>(0x80000000), 31, 32},
	};
	for (const Case& aCase : kCases)
	{
		EXPECT_EQ(Buffer::GetBitsRequired(aCase.mValue, false), aCase.mPlain) << aCase.mValue;
		EXPECT_EQ(Buffer::GetBitsRequired(aCase.mValue, true), aCase.mSigned) << aCase.mValue;
	}
}
