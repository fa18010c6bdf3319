// The writing side of the package format read by PakInterface: entries in the order they were
// added, the end record, the data, all scrambled with kPakScrambleKey and written safely.
// The stand-in data generator and the tests make their packages with it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vorla
{

class PakWriter
{
public:
	// Adds an entry. Names keep their spelling (the reader normalises them) and may repeat,
	// in which case the last one added wins when read. False, with the error text kept, for a
	// name longer than 255 bytes or when the package would reach 2 GiB.
	bool AddFile(const std::string& theName, const void* theData, size_t theSize);
	bool AddFile(const std::string& theName, std::string_view theData);

	// The whole package file as it goes to disk, scrambled.
	std::vector<uint8_t> Build() const;
	// Builds the package and writes it through a temporary file renamed over thePath.
	bool Write(const std::string& thePath);

	size_t GetEntryCount() const { return mEntries.size(); }
	const std::string& GetErrorText() const { return mErrorText; }

private:
	struct Entry
	{
		std::string mName;
		std::vector<uint8_t> mData;
	};

	std::vector<Entry> mEntries;
	// Bytes of the file so far: header, every record, the end record and the data.
	uint64_t mTotalSize = 8 + 1;
	std::string mErrorText;
};

} // namespace Vorla
