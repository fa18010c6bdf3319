// A bounded read cursor over bytes in memory, for every binary format the program reads (demo
// files, the settings store, packages, profiles, compiled definitions, saved levels): fixed-width
// little-endian integers and floats, one-byte booleans, length-prefixed strings and byte blocks.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace Vorla
{

// Every read checks what remains first. A read that does not fit consumes nothing, leaves its
// output as it was and fails the cursor: from then on every read fails and Left() is 0, so a
// record can be read field by field and checked once with Ok() at the end.
class ByteCursor
{
public:
	ByteCursor() = default;
	ByteCursor(const uint8_t* theData, size_t theSize) : mData(theData), mSize(theData != nullptr ? theSize : 0) {}
	explicit ByteCursor(std::span<const uint8_t> theBytes) : ByteCursor(theBytes.data(), theBytes.size()) {}

	size_t Size() const { return mSize; }
	// Bytes consumed by the reads that succeeded.
	size_t Position() const { return mPos; }
	size_t Left() const { return mFailed ? 0 : mSize - mPos; }
	bool AtEnd() const { return Left() == 0; }
	bool Ok() const { return !mFailed; }
	bool Failed() const { return mFailed; }
	// Fails the cursor from outside, for a field that was read but holds a bad value.
	void Fail() { mFailed = true; }

	// The next theCount bytes in place; *theBytes stays valid as long as the data does.
	bool Take(size_t theCount, const uint8_t** theBytes)
	{
		if (mFailed || theCount > mSize - mPos)
		{
			mFailed = true;
			return false;
		}
		*theBytes = mData + mPos;
		mPos += theCount;
		return true;
	}

	bool Skip(size_t theCount)
	{
		const uint8_t* aBytes = nullptr;
		return Take(theCount, &aBytes);
	}

	bool Bytes(void* theDest, size_t theCount)
	{
		const uint8_t* aBytes = nullptr;
		if (!Take(theCount, &aBytes))
			return false;
		if (theCount > 0)
			std::memcpy(theDest, aBytes, theCount);
		return true;
	}

	bool Bytes(size_t theCount, std::vector<uint8_t>* theBytes)
	{
		const uint8_t* aBytes = nullptr;
		if (!Take(theCount, &aBytes))
			return false;
		theBytes->assign(aBytes, aBytes + theCount);
		return true;
	}

	// A cursor over the next theCount bytes, which this cursor steps over; the two fail apart.
	bool Sub(size_t theCount, ByteCursor* theSub)
	{
		const uint8_t* aBytes = nullptr;
		if (!Take(theCount, &aBytes))
			return false;
		*theSub = ByteCursor(aBytes, theCount);
		return true;
	}

	// An unsigned little-endian integer of theCount bytes, 0 to 8.
	bool Little(size_t theCount, uint64_t* theValue)
	{
		const uint8_t* aBytes = nullptr;
		if (theCount > 8)
			mFailed = true;
		if (!Take(theCount, &aBytes))
			return false;
		uint64_t aValue = 0;
		for (size_t i = 0; i < theCount; i++)
			aValue |= uint64_t(aBytes[i]) << (8 * i);
		*theValue = aValue;
		return true;
	}

	bool U8(uint8_t* theValue) { return Fixed(theValue); }
	bool U16(uint16_t* theValue) { return Fixed(theValue); }
	bool U32(uint32_t* theValue) { return Fixed(theValue); }
	bool U64(uint64_t* theValue) { return Fixed(theValue); }
	// Signed fields are the two's-complement pattern of their width.
	bool I8(int8_t* theValue) { return Fixed(theValue); }
	bool I16(int16_t* theValue) { return Fixed(theValue); }
	bool I32(int32_t* theValue) { return Fixed(theValue); }
	bool I64(int64_t* theValue) { return Fixed(theValue); }

	// One byte; any byte but 0 is true.
	bool Bool(bool* theValue)
	{
		uint8_t aByte = 0;
		if (!U8(&aByte))
			return false;
		*theValue = aByte != 0;
		return true;
	}

	// IEEE 754 single and double, little-endian.
	bool F32(float* theValue)
	{
		uint32_t aBits = 0;
		if (!U32(&aBits))
			return false;
		*theValue = std::bit_cast<float>(aBits);
		return true;
	}

	bool F64(double* theValue)
	{
		uint64_t aBits = 0;
		if (!U64(&aBits))
			return false;
		*theValue = std::bit_cast<double>(aBits);
		return true;
	}

	// theCount bytes taken as text, zero bytes included.
	bool Text(size_t theCount, std::string* theString)
	{
		const uint8_t* aBytes = nullptr;
		if (!Take(theCount, &aBytes))
			return false;
		theString->assign(reinterpret_cast<const char*>(aBytes), theCount);
		return true;
	}

	// Length-prefixed texts, no terminator: the program's own 16-bit length, and the 32- and
	// 64-bit lengths of the formats that use them. A length beyond the data fails the cursor
	// with the length field still unread.
	bool String(std::string* theString) { return Prefixed(2, theString); }
	bool String32(std::string* theString) { return Prefixed(4, theString); }
	bool String64(std::string* theString) { return Prefixed(8, theString); }

private:
	template <typename T>
	bool Fixed(T* theValue)
	{
		uint64_t aValue = 0;
		if (!Little(sizeof(T), &aValue))
			return false;
		*theValue = static_cast<T>(aValue);
		return true;
	}

	bool Prefixed(size_t theWidth, std::string* theString)
	{
		const size_t aStart = mPos;
		uint64_t aLength = 0;
		if (!Little(theWidth, &aLength))
			return false;
		if (aLength > mSize - mPos)
		{
			mPos = aStart;
			mFailed = true;
			return false;
		}
		return Text(static_cast<size_t>(aLength), theString);
	}

	const uint8_t* mData = nullptr;
	size_t mSize = 0;
	size_t mPos = 0;
	bool mFailed = false;
};

// Unchecked little-endian reads at an offset, for records whose whole size was checked first
// (a saved level's fixed-size pool records).
inline uint32_t U32At(const uint8_t* theBytes, size_t theOffset = 0)
{
	const uint8_t* p = theBytes + theOffset;
	return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline int32_t I32At(const uint8_t* theBytes, size_t theOffset = 0)
{
	return static_cast<int32_t>(U32At(theBytes, theOffset));
}

inline float F32At(const uint8_t* theBytes, size_t theOffset = 0)
{
	return std::bit_cast<float>(U32At(theBytes, theOffset));
}

} // namespace Vorla
