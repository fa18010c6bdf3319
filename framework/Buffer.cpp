// The byte and bit buffer: bit-aligned appends, bounded reads that yield zeros past the data,
// the CRC-32 and web-string forms, and the decoding of undeclared text to UTF-8 (byte-order
// marks, UTF-16 through SDL's iconv, strict UTF-8 check, Windows-1252 fallback).
#include "framework/Buffer.h"

#include "framework/Common.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace Vorla
{

namespace
{

// The x^32 term is left out because it is the bit that each division step shifts off the top of
// the 32-bit value.
constexpr uint32_t CRC_POLYNOMIAL = 0x04C11DB7;

// Entry i is i << 24 after eight steps of the most-significant-bit-first division.
constexpr std::array<uint32_t, 256> MakeCRCTable()
{
	std::array<uint32_t, 256> aTable{};
	for (uint32_t i = 0; i < 256; i++)
	{
		uint32_t aValue = i << 24;
		for (int aStep = 0; aStep < 8; aStep++)
			aValue = (aValue & 0x80000000u) != 0 ? (aValue << 1) ^ CRC_POLYNOMIAL : aValue << 1;
		aTable[i] = aValue;
	}
	return aTable;
}

constexpr std::array<uint32_t, 256> crc_table = MakeCRCTable();
// Entry 1 starts as 0x01000000. Seven steps only shift it up to 0x80000000, and the eighth shifts
// that bit out and leaves exactly the polynomial.
static_assert(crc_table[1] == CRC_POLYNOMIAL);

// The URL-safe alphabet: nothing in it needs escaping in a web address.
constexpr char WEB_ENCODE_MAP[] =
	"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// There are 64 characters and the terminator, so every six-bit value indexes a character.
static_assert(sizeof(WEB_ENCODE_MAP) == 65);

// Inverts WEB_ENCODE_MAP. A character outside the alphabet maps to -1, whose low six bits are all
// set, so WriteNumBits stores the same bits for it as for '_' (63).
constexpr std::array<int32_t, 256> MakeWebDecodeMap()
{
	std::array<int32_t, 256> aMap{};
	for (int32_t& anEntry : aMap)
		anEntry = -1;
	for (int i = 0; i < 64; i++)
		aMap[static_cast<uint8_t>(WEB_ENCODE_MAP[i])] = i;
	return aMap;
}

constexpr std::array<int32_t, 256> WEB_DECODE_MAP = MakeWebDecodeMap();

// Code points of the bytes 0x80 to 0x9F; the five unassigned bytes map to themselves.
constexpr uint16_t WIN1252_TO_UNICODE[32] = {
	0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
	0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
	0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
	0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Takes both letter cases. Any other character counts as 0, so parsing a header never fails.
int HexDigitValue(char theChar)
{
	if (theChar >= '0' && theChar <= '9')
		return theChar - '0';
	if (theChar >= 'a' && theChar <= 'f')
		return theChar - 'a' + 10;
	if (theChar >= 'A' && theChar <= 'F')
		return theChar - 'A' + 10;
	return 0;
}

} // namespace

// Unlike SetData, this also puts the read and write positions back to 0.
void Buffer::Clear()
{
	mBytes.clear();
	mDataBitSize = 0;
	mReadBitPos = 0;
	mWriteBitPos = 0;
}

void Buffer::SetData(const std::vector<uint8_t>& theData)
{
	// The size is tested before it is narrowed to int. An oversized vector empties the buffer
	// instead of being cut short.
	if (theData.size() > static_cast<size_t>(MAX_BYTES))
	{
		SetData(nullptr, 0);
		return;
	}
	SetData(theData.data(), static_cast<int>(theData.size()));
}

// Replaces the bytes and the data length but leaves both positions alone, so reading goes on from
// the old read position. Null, an empty count or one above MAX_BYTES empties the buffer.
void Buffer::SetData(const uint8_t* theData, int theCount)
{
	if (theData == nullptr || theCount <= 0 || theCount > MAX_BYTES)
	{
		mBytes.clear();
		mDataBitSize = 0;
		return;
	}
	mBytes.assign(theData, theData + theCount);
	mDataBitSize = theCount * 8;
}

// Appends eight bits at the write position, low bits first. At position 3, 0xFF puts its low five
// bits into bits 3 to 7 of the current byte (0xF8) and its top three into a new byte (0x07). At
// MAX_BYTES the byte is dropped and the position stays.
void Buffer::WriteByte(uint8_t theByte)
{
	const int aShift = mWriteBitPos % 8;
	if (aShift == 0)
	{
		if (mBytes.size() >= static_cast<size_t>(MAX_BYTES))
			return;
		mBytes.push_back(theByte);
	}
	else
	{
		// NOTE: after SetData the stored bytes may be fewer than the write position says;
		// pad rather than write outside them.
		const size_t anIndex = static_cast<size_t>(mWriteBitPos / 8);
		if (anIndex >= mBytes.size())
			mBytes.resize(anIndex + 1, 0);
		if (mBytes.size() >= static_cast<size_t>(MAX_BYTES))
			return;
		mBytes[anIndex] |= static_cast<uint8_t>(theByte << aShift);
		mBytes.push_back(static_cast<uint8_t>(theByte >> (8 - aShift)));
	}
	mWriteBitPos += 8;
	mDataBitSize = std::max(mDataBitSize, mWriteBitPos);
}

// Appends the low theBits bits, lowest first, at most 32; a count of 0 or less writes nothing.
// Writing 5 in three bits at position 6 sets bit 6, leaves bit 7 clear and sets bit 0 of a new
// byte.
void Buffer::WriteNumBits(int theNum, int theBits)
{
	const uint32_t aValue = static_cast<uint32_t>(theNum);
	const int aCount = std::min(theBits, 32);
	for (int i = 0; i < aCount; i++)
	{
		// A byte is added at each byte boundary. The empty test covers a position in mid-byte with
		// no bytes stored, where back() would be undefined.
		if (mWriteBitPos % 8 == 0 || mBytes.empty())
		{
			if (mBytes.size() >= static_cast<size_t>(MAX_BYTES))
				break;
			mBytes.push_back(0);
		}
		if (((aValue >> i) & 1) != 0)
			mBytes.back() |= static_cast<uint8_t>(1 << (mWriteBitPos % 8));
		mWriteBitPos++;
	}
	mDataBitSize = std::max(mDataBitSize, mWriteBitPos);
}

void Buffer::WriteBoolean(bool theBool)
{
	WriteByte(theBool ? 1 : 0);
}

void Buffer::WriteShort(int16_t theShort)
{
	const uint16_t aValue = static_cast<uint16_t>(theShort);
	WriteByte(static_cast<uint8_t>(aValue));
	WriteByte(static_cast<uint8_t>(aValue >> 8));
}

void Buffer::WriteInt32(int32_t theInt)
{
	WriteUInt32(static_cast<uint32_t>(theInt));
}

// Lowest byte first, the order in which ReadLittleEndian puts the bytes together.
void Buffer::WriteUInt32(uint32_t theInt)
{
	for (int aShift = 0; aShift < 32; aShift += 8)
		WriteByte(static_cast<uint8_t>(theInt >> aShift));
}

void Buffer::WriteString(std::string_view theString)
{
	WriteShort(static_cast<int16_t>(static_cast<uint16_t>(theString.size())));
	for (char aChar : theString)
		WriteByte(static_cast<uint8_t>(aChar));
}

// ReadLine takes this form back: it drops the '\r' and stops at the '\n'. Text that itself holds a
// line feed or a zero byte comes back in pieces.
void Buffer::WriteLine(std::string_view theString)
{
	for (char aChar : theString)
		WriteByte(static_cast<uint8_t>(aChar));
	WriteByte('\r');
	WriteByte('\n');
}

void Buffer::WriteBuffer(const std::vector<uint8_t>& theBuffer)
{
	WriteUInt32(static_cast<uint32_t>(theBuffer.size()));
	for (uint8_t aByte : theBuffer)
		WriteByte(aByte);
}

void Buffer::WriteBytes(const uint8_t* theData, int theCount)
{
	if (theData == nullptr)
		return;
	for (int i = 0; i < theCount; i++)
		WriteByte(theData[i]);
}

// Reads eight bits at any bit position. On failure neither theByte nor the read position changes,
// which the callers use to supply their own default.
bool Buffer::ReadByteChecked(uint8_t* theByte) const
{
	// The sum is formed in 64 bits so that a position near the int limit can't overflow. With a
	// shift, passing this test also means that the byte at anIndex + 1 exists.
	if (static_cast<int64_t>(mReadBitPos) + 8 > static_cast<int64_t>(mBytes.size()) * 8
		|| mReadBitPos < 0)
		return false;
	const size_t anIndex = static_cast<size_t>(mReadBitPos / 8);
	const int aShift = mReadBitPos % 8;
	uint8_t aByte = static_cast<uint8_t>(mBytes[anIndex] >> aShift);
	if (aShift != 0)
		aByte |= static_cast<uint8_t>(mBytes[anIndex + 1] << (8 - aShift));
	*theByte = aByte;
	mReadBitPos += 8;
	return true;
}

// Stops at the first byte that can't be read, leaving the higher bytes 0: with only 0x34 0x12
// left, a four-byte read gives 0x1234.
uint32_t Buffer::ReadLittleEndian(int theCount) const
{
	uint32_t aValue = 0;
	for (int i = 0; i < theCount; i++)
	{
		uint8_t aByte;
		if (!ReadByteChecked(&aByte))
			break;
		aValue |= static_cast<uint32_t>(aByte) << (8 * i);
	}
	return aValue;
}

uint8_t Buffer::ReadByte() const
{
	uint8_t aByte = 0;
	ReadByteChecked(&aByte);
	return aByte;
}

// Collects bits lowest first and stops early at the end of the stored bytes, so missing bits read
// as 0.
int Buffer::ReadNumBits(int theBits, bool isSigned) const
{
	if (theBits <= 0)
		return 0;
	const int aCount = std::min(theBits, 32);
	uint32_t aValue = 0;
	int aRead = 0;
	uint32_t aLastBit = 0;
	while (aRead < aCount && mReadBitPos >= 0
		&& static_cast<size_t>(mReadBitPos / 8) < mBytes.size())
	{
		aLastBit = (mBytes[static_cast<size_t>(mReadBitPos / 8)] >> (mReadBitPos % 8)) & 1;
		aValue |= aLastBit << aRead;
		aRead++;
		mReadBitPos++;
	}
	// The last bit read is the sign and is copied upward: three bits 101 are 5 unsigned, and -3
	// signed. With 32 bits read there is nothing to fill, and a shift by 32 would be undefined.
	if (isSigned && aLastBit != 0 && aRead < 32)
		aValue |= ~0u << aRead;
	return static_cast<int>(aValue);
}

bool Buffer::ReadBoolean() const
{
	return ReadByte() != 0;
}

int16_t Buffer::ReadShort() const
{
	return static_cast<int16_t>(static_cast<uint16_t>(ReadLittleEndian(2)));
}

int32_t Buffer::ReadInt32() const
{
	return static_cast<int32_t>(ReadLittleEndian(4));
}

uint32_t Buffer::ReadUInt32() const
{
	return ReadLittleEndian(4);
}

// The string keeps the length announced in front of it; characters past the end of the data are
// '\0'.
std::string Buffer::ReadString() const
{
	const int aLength = ReadShort();
	if (aLength <= 0)
		return std::string();
	std::string aString(static_cast<size_t>(aLength), '\0');
	for (char& aChar : aString)
		aChar = static_cast<char>(ReadByte());
	return aString;
}

// Ends at a line feed, a zero byte or the end of the data. The ending byte is consumed but not
// returned, and an empty line looks the same as no data.
std::string Buffer::ReadLine() const
{
	std::string aString;
	uint8_t aByte;
	while (ReadByteChecked(&aByte) && aByte != 0 && aByte != '\n')
	{
		if (aByte != '\r')
			aString += static_cast<char>(aByte);
	}
	return aString;
}

void Buffer::ReadBytes(uint8_t* theData, int theCount) const
{
	if (theData == nullptr)
		return;
	for (int i = 0; i < theCount; i++)
		theData[i] = ReadByte();
}

void Buffer::ReadBuffer(std::vector<uint8_t>* theBuffer) const
{
	theBuffer->clear();
	const uint32_t aCount = ReadUInt32();
	if (aCount == 0)
		return;
	const int64_t aStoredBits = static_cast<int64_t>(mBytes.size()) * 8;
	const int64_t aBytesLeft = std::max<int64_t>(0, (aStoredBits - mReadBitPos) / 8);
	// The count is checked before the resize, so a corrupt one can't cause a huge allocation. It
	// leaves theBuffer empty and moves the position to the end, where later reads yield zeros.
	if (aCount > aBytesLeft)
	{
		mReadBitPos = static_cast<int32_t>(aStoredBits);
		return;
	}
	theBuffer->resize(aCount);
	ReadBytes(theBuffer->data(), static_cast<int>(aCount));
}

// Runs from the top bit down with no final inversion, so passing one buffer's result as the seed
// for the next gives the CRC of both joined. An empty buffer returns the seed.
uint32_t Buffer::GetCRC32(uint32_t theSeed) const
{
	uint32_t aCRC = theSeed;
	for (uint8_t aByte : mBytes)
		aCRC = (aCRC << 8) ^ crc_table[((aCRC >> 24) ^ aByte) & 0xFF];
	return aCRC;
}

// Writes the bit count as eight hex digits, then one character per six bits. Two written bytes
// give 00000010 and (16 + 5) / 6 = 3 characters, the last holding four data bits and two zeros.
// ReadNumBits moves the read position, so it is saved and restored.
std::string Buffer::ToWebString() const
{
	const int32_t aSavedReadPos = mReadBitPos;
	mReadBitPos = 0;
	char aHeader[16];
	std::snprintf(aHeader, sizeof(aHeader), "%08X", static_cast<unsigned>(mWriteBitPos));
	std::string aString = aHeader;
	const int aChars = (mWriteBitPos + 5) / 6;
	aString.reserve(aString.size() + static_cast<size_t>(std::max(aChars, 0)));
	for (int i = 0; i < aChars; i++)
		aString += WEB_ENCODE_MAP[ReadNumBits(6, false)];
	mReadBitPos = aSavedReadPos;
	return aString;
}

void Buffer::FromWebString(std::string_view theString)
{
	Clear();
	if (theString.size() < 8)
		return;
	uint32_t aHeader = 0;
	for (size_t i = 0; i < 8; i++)
		aHeader = (aHeader << 4) | static_cast<uint32_t>(HexDigitValue(theString[i]));
	int32_t aBitsLeft = static_cast<int32_t>(aHeader);
	for (size_t i = 8; i < theString.size() && aBitsLeft > 0; i++)
	{
		// The last character may carry fewer than six data bits: 16 bits are taken as 6, 6 and 4,
		// so the padding is not stored. Characters after the announced count are ignored.
		const int aBits = std::min(6, aBitsLeft);
		WriteNumBits(WEB_DECODE_MAP[static_cast<uint8_t>(theString[i])], aBits);
		aBitsLeft -= aBits;
	}
	mReadBitPos = 0;
}

// Byte-order marks are tested first, since 0xFF and 0xFE never occur in valid UTF-8. Only UTF-16
// can fail, through an odd length or a converter that won't open; the Windows-1252 fallback takes
// any bytes.
bool Buffer::ToUTF8String(std::string* theOut) const
{
	const size_t aLength = std::min(static_cast<size_t>(GetDataLen()), mBytes.size());
	const uint8_t* aBytes = mBytes.data();
	if (aLength >= 3 && aBytes[0] == 0xEF && aBytes[1] == 0xBB && aBytes[2] == 0xBF)
	{
		theOut->assign(reinterpret_cast<const char*>(aBytes) + 3, aLength - 3);
		return true;
	}
	if (aLength >= 2 && ((aBytes[0] == 0xFF && aBytes[1] == 0xFE)
		|| (aBytes[0] == 0xFE && aBytes[1] == 0xFF)))
	{
		if (aLength % 2 != 0)
			return false;
		return UTF16ToUTF8(aBytes[0] == 0xFF ? "UTF-16LE" : "UTF-16BE", theOut);
	}
	const std::string_view aText(reinterpret_cast<const char*>(aBytes), aLength);
	if (IsValidUTF8(aText))
		theOut->assign(aText);
	else
		*theOut = Windows1252ToUTF8();
	return true;
}

// NOTE: SDL_iconv_string does not terminate results of four bytes or more in every SDL
// version, so this runs its loop itself over explicit sizes and keeps exactly the bytes
// produced. As there, an invalid input byte is skipped and an incomplete tail ends the text.
bool Buffer::UTF16ToUTF8(const char* theFromCode, std::string* theOut) const
{
	SDL_iconv_t aConverter = SDL_iconv_open("UTF-8", theFromCode);
	if (aConverter == reinterpret_cast<SDL_iconv_t>(-1))
		return false;
	const size_t aLength = std::min(static_cast<size_t>(GetDataLen()), mBytes.size());
	const char* anIn = reinterpret_cast<const char*>(mBytes.data()) + 2;
	// The caller has already found the two-byte mark; with fewer than two bytes this would wrap
	// around.
	size_t anInLeft = aLength - 2;
	// Two UTF-16 bytes never make more than three UTF-8 bytes.
	std::vector<char> anOut(anInLeft / 2 * 3 + 4);
	size_t anOutUsed = 0;
	while (anInLeft > 0)
	{
		// Worked out anew on each pass, because a resize may move the storage.
		char* anOutPtr = anOut.data() + anOutUsed;
		size_t anOutLeft = anOut.size() - anOutUsed;
		const size_t anOldInLeft = anInLeft;
		const size_t aResult = SDL_iconv(aConverter, &anIn, &anInLeft, &anOutPtr, &anOutLeft);
		anOutUsed = static_cast<size_t>(anOutPtr - anOut.data());
		if (aResult == SDL_ICONV_E2BIG)
		{
			anOut.resize(anOut.size() * 2);
			// Skips the progress test below, since a full output buffer may have let no input
			// through.
			continue;
		}
		if (aResult == SDL_ICONV_EILSEQ)
		{
			++anIn;
			--anInLeft;
		}
		else if (aResult == SDL_ICONV_EINVAL || aResult == SDL_ICONV_ERROR)
		{
			anInLeft = 0;
		}
		// A pass that consumed nothing would repeat forever.
		if (anInLeft == anOldInLeft)
			break;
	}
	SDL_iconv_close(aConverter);
	theOut->assign(anOut.data(), anOutUsed);
	return true;
}

std::string Buffer::Windows1252ToUTF8() const
{
	const size_t aLength = std::min(static_cast<size_t>(GetDataLen()), mBytes.size());
	std::string aString;
	aString.reserve(aLength * 2);
	for (size_t i = 0; i < aLength; i++)
	{
		const uint8_t aByte = mBytes[i];
		char aCode[4];
		// Outside 0x80 to 0x9F a Windows-1252 byte equals its code point. 0x80 becomes 0x20AC,
		// which takes three UTF-8 bytes.
		const int aCount = EncodeUTF8(aByte >= 0x80 && aByte <= 0x9F ? WIN1252_TO_UNICODE[aByte - 0x80] : aByte, aCode);
		aString.append(aCode, size_t(aCount));
	}
	return aString;
}

// The exclusive or turns a negative value into its complement, so -4 counts as 3 and needs two
// bits, plus one for the sign. 5 needs three bits, or four when signed; an unsigned 0 needs none.
int Buffer::GetBitsRequired(int theValue, bool isSigned)
{
	const uint32_t aMagnitude = static_cast<uint32_t>(theValue ^ (theValue >> 31));
	int aBits = 0;
	while (aBits < 31 && (1u << aBits) <= aMagnitude)
		aBits++;
	return aBits + (isSigned ? 1 : 0);
}

} // namespace Vorla
