// Writes packages in the format PakInterface reads: magic, version, one directory record per
// entry (flags 0, file time 0), the end record, then the entry data back to back.
#include "framework/PakWriter.h"

#include "framework/PakInterface.h"
#include "framework/platform/SafeFile.h"

namespace Vorla
{

namespace
{

// Appends the lowest theCount bytes of the value, low byte first, and drops higher ones: 0x1234
// with a count of 4 gives 34 12 00 00.
void PutLE(std::vector<uint8_t>& theOut, uint64_t theValue, int theCount)
{
	for (int i = 0; i < theCount; i++)
		theOut.push_back(static_cast<uint8_t>(theValue >> (8 * i)));
}

} // namespace

bool PakWriter::AddFile(const std::string& theName, const void* theData, size_t theSize)
{
	// Build stores the name length in a single byte, so 255 is the most it can hold.
	if (theName.size() > 255)
	{
		mErrorText = "Entry name longer than 255 bytes: " + theName;
		return false;
	}
	// Flags, name length, name, data size and file time, exactly as Build writes them; a 10-byte
	// name takes 24 bytes.
	uint64_t aRecordSize = 1 + 1 + theName.size() + 4 + 8;
	// Testing theSize alone first keeps the sum from wrapping. A refused entry leaves the list and
	// the total unchanged.
	if (theSize > INT32_MAX || mTotalSize + aRecordSize + theSize > INT32_MAX)
	{
		mErrorText = "Package would reach 2 GiB at entry " + theName;
		return false;
	}
	const uint8_t* aBytes = static_cast<const uint8_t*>(theData);
	mEntries.push_back({theName, std::vector<uint8_t>(aBytes, aBytes + theSize)});
	mTotalSize += aRecordSize + theSize;
	return true;
}

bool PakWriter::AddFile(const std::string& theName, std::string_view theData)
{
	return AddFile(theName, theData.data(), theData.size());
}

std::vector<uint8_t> PakWriter::Build() const
{
	std::vector<uint8_t> anOut;
	anOut.reserve(static_cast<size_t>(mTotalSize));
	PutLE(anOut, kPakMagic, 4);
	PutLE(anOut, kPakVersion, 4);
	for (const Entry& anEntry : mEntries)
	{
		anOut.push_back(0);
		anOut.push_back(static_cast<uint8_t>(anEntry.mName.size()));
		anOut.insert(anOut.end(), anEntry.mName.begin(), anEntry.mName.end());
		PutLE(anOut, anEntry.mData.size(), 4);
		PutLE(anOut, 0, 8);
	}
	anOut.push_back(kPakEndFlag);
	// The records hold sizes but no positions, so the data must follow in the same order as the
	// records.
	for (const Entry& anEntry : mEntries)
		anOut.insert(anOut.end(), anEntry.mData.begin(), anEntry.mData.end());
	PakScramble(anOut.data(), anOut.size());
	return anOut;
}

bool PakWriter::Write(const std::string& thePath)
{
	std::vector<uint8_t> aBytes = Build();
	if (!SafeWriteFile(thePath, aBytes.data(), aBytes.size()))
	{
		mErrorText = "Unable to write package " + thePath;
		return false;
	}
	return true;
}

} // namespace Vorla
