// The framework's in-memory byte store with bit-level access: the demo command stream, the vessel
// whole files are read into before parsing, little-endian integers and length-prefixed strings,
// plus a CRC-32, a printable web-string form, line reading and text decoding to UTF-8.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vorla
{

// Writes only ever append at the write position; reads walk a separate read position and yield
// zeros past the stored bytes instead of failing.
class Buffer
{
public:
	// The most bytes a buffer holds, so that every bit count fits a signed 32-bit counter.
	// SetData with more stores nothing, and appending stops at this size.
	static constexpr int MAX_BYTES = 0x0FFFFFFF;

	// Bit k of the stream is bit (k mod 8) of byte k / 8, least significant bit first.
	std::vector<uint8_t> mBytes;
	int32_t mDataBitSize = 0;
	mutable int32_t mReadBitPos = 0;
	int32_t mWriteBitPos = 0;

	Buffer() = default;
	virtual ~Buffer() = default;
	Buffer(const Buffer&) = default;
	Buffer& operator=(const Buffer&) = default;

	void Clear();
	void SeekFront() const { mReadBitPos = 0; }
	// Copies the bytes in; the read and write positions are left as they are.
	void SetData(const std::vector<uint8_t>& theData);
	void SetData(const uint8_t* theData, int theCount);

	const uint8_t* GetDataPtr() const { return mBytes.empty() ? nullptr : mBytes.data(); }
	int GetDataLen() const { return (mDataBitSize + 7) / 8; }
	int GetDataLenBits() const { return mDataBitSize; }
	bool AtEnd() const { return mReadBitPos >= mDataBitSize; }
	bool PastEnd() const { return mReadBitPos > mDataBitSize; }

	void WriteByte(uint8_t theByte);
	void WriteNumBits(int theNum, int theBits);
	void WriteBoolean(bool theBool);
	void WriteShort(int16_t theShort);
	void WriteInt32(int32_t theInt);
	void WriteUInt32(uint32_t theInt);
	// A 16-bit length (the low 16 bits of the byte count), then the bytes, no terminator.
	void WriteString(std::string_view theString);
	// The bytes, then carriage return and line feed.
	void WriteLine(std::string_view theString);
	// A 32-bit byte count, then the bytes.
	void WriteBuffer(const std::vector<uint8_t>& theBuffer);
	void WriteBytes(const uint8_t* theData, int theCount);

	uint8_t ReadByte() const;
	int ReadNumBits(int theBits, bool isSigned) const;
	bool ReadBoolean() const;
	int16_t ReadShort() const;
	int32_t ReadInt32() const;
	uint32_t ReadUInt32() const;
	// NOTE: a stored length of 0x8000 or more reads as negative and gives the empty text.
	std::string ReadString() const;
	// Up to a line feed or a zero byte (consumed, not returned); carriage returns are skipped.
	std::string ReadLine() const;
	void ReadBytes(uint8_t* theData, int theCount) const;
	// A count larger than the stored bytes left gives an empty vector and moves the read
	// position to the end of the stored bytes.
	void ReadBuffer(std::vector<uint8_t>* theBuffer) const;

	// Non-reflected CRC-32 of polynomial 0x04C11DB7 over the stored bytes, no final XOR.
	uint32_t GetCRC32(uint32_t theSeed) const;
	// "%08X" of the write position, then six bits per character.
	std::string ToWebString() const;
	void FromWebString(std::string_view theString);
	// The stored text as UTF-8: byte-order marks honoured, valid UTF-8 kept, anything else
	// taken as Windows-1252. False, with *theOut untouched, when UTF-16 text cannot convert.
	bool ToUTF8String(std::string* theOut) const;

	static int GetBitsRequired(int theValue, bool isSigned);

private:
	// Stores the next byte of a byte-oriented read in *theByte; false when fewer than 8 bits
	// of stored bytes remain, with the read position unmoved.
	bool ReadByteChecked(uint8_t* theByte) const;
	// Reads up to theCount bytes into a little-endian value, stopping at the first that fails.
	uint32_t ReadLittleEndian(int theCount) const;
	bool UTF16ToUTF8(const char* theFromCode, std::string* theOut) const;
	std::string Windows1252ToUTF8() const;
};

} // namespace Vorla
