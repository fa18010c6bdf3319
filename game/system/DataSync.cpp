// The binary kit's reading, writing and two-way sync. Memory reads take their bytes through the
// framework's bounded byte cursor; file modes open through the case-tolerant open, and the
// file writer replaces its target only when everything was written.
#include "game/system/DataSync.h"

#include "framework/ByteCursor.h"
#include "framework/fcaseopen.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <unistd.h>

namespace
{

// Together with the process id this keeps temporary names apart, also when several writers in one
// process open the same target.
std::atomic<unsigned> gTempFileCounter { 0 };

// position + theCount, held at the largest value instead of wrapping.
uint32_t AddHeld(uint32_t thePosition, uint32_t theCount)
{
	return theCount > UINT32_MAX - thePosition ? UINT32_MAX : thePosition + theCount;
}

} // namespace

// ---- DataReader ----

DataReader::~DataReader()
{
	Close();
	FreeBlock();
}

// An owned block is released with delete[] as bytes, so it must have been allocated as a uint8_t
// array. A borrowed block is merely forgotten and has to outlive the reads.
void DataReader::FreeBlock()
{
	if (ownsData)
		delete[] start;
	start = nullptr;
	cursor = nullptr;
	ownsData = false;
}

// The previous source is given up even when the new file cannot be opened.
bool DataReader::OpenFile(const std::string& thePath)
{
	Close();
	FreeBlock();
	file = fcaseopen(thePath.c_str(), "rb");
	return file != nullptr;
}

void DataReader::OpenMemory(const void* theData, uint32_t theSize, bool takeOwnership)
{
	Close();
	FreeBlock();
	start = static_cast<const uint8_t*>(theData);
	cursor = start;
	size = theSize;
	position = 0;
	ownsData = takeOwnership;
}

// Affects files only; a memory block stays readable after this call.
void DataReader::Close()
{
	if (file != nullptr)
		std::fclose(file);
	file = nullptr;
}

void DataReader::ReadBytes(void* theDest, uint32_t theCount)
{
	if (cursor != nullptr)
	{
		// NOTE: position may already lie past size after a failed read; then nothing is left.
		Vorla::ByteCursor aRest(cursor, position <= size ? size - position : 0);
		// Position advances even when the read fails, while the cursor moves only on success. With
		// size 10 and position 8, a read of 4 leaves position at 12 and throws, and later reads
		// find nothing left.
		position = AddHeld(position, theCount);
		if (!aRest.Bytes(theDest, theCount))
			throw DataReaderException();
		cursor += theCount;
		return;
	}
	if (file != nullptr)
	{
		// A short read throws as well, but the file has then already moved past the bytes it did
		// deliver.
		if (std::fread(theDest, 1, theCount, file) != theCount)
			throw DataReaderException();
		return;
	}
	throw DataReaderException();
}

template <typename T> T DataReader::ReadFixed()
{
	uint8_t aBytes[sizeof(T)];
	ReadBytes(aBytes, sizeof(T));
	uint64_t aValue = 0;
	// Values are assembled from little-endian bytes, so the format does not depend on the host's
	// byte order.
	Vorla::ByteCursor(aBytes, sizeof(T)).Little(sizeof(T), &aValue);
	return static_cast<T>(aValue);
}

uint8_t DataReader::ReadUInt8()
{
	return ReadFixed<uint8_t>();
}

uint16_t DataReader::ReadUInt16()
{
	return ReadFixed<uint16_t>();
}

uint32_t DataReader::ReadUInt32()
{
	return ReadFixed<uint32_t>();
}

uint64_t DataReader::ReadUInt64()
{
	return ReadFixed<uint64_t>();
}

bool DataReader::ReadBool()
{
	return ReadFixed<uint8_t>() != 0;
}

float DataReader::ReadFloat()
{
	// The stored bits are reinterpreted, not converted, so the value comes back exactly.
	return std::bit_cast<float>(ReadFixed<uint32_t>());
}

double DataReader::ReadDouble()
{
	return std::bit_cast<double>(ReadFixed<uint64_t>());
}

void DataReader::ReadString(std::string& theString)
{
	const uint16_t aLength = ReadUInt16();
	// The string is resized before its bytes arrive, so a read that fails leaves it at the new
	// length without the stored text.
	theString.resize(aLength);
	if (aLength > 0)
		ReadBytes(theString.data(), aLength);
}

// Works on memory only; for a file it does nothing. With size 10 and position 12 after a failed
// read, going back 3 gives position 9 and a cursor on byte 9, while going back 1 gives position 11
// and a cursor at the end.
void DataReader::Rewind(uint32_t theCount)
{
	if (cursor == nullptr)
		return;
	position -= std::min(theCount, position);
	// NOTE: the cursor follows position but never leaves the block, also when position still
	// counts the bytes of a failed read.
	cursor = start + std::min(position, size);
}

// ---- DataWriter ----

DataWriter::~DataWriter()
{
	// A file that was never closed through Close is discarded here, and the target keeps its
	// former content.
	AbandonFile();
}

bool DataWriter::OpenFile(const std::string& thePath)
{
	AbandonFile();
	buffer.reset();
	size = 0;
	capacity = 0;
	mTargetPath = thePath;
	// The temporary file sits beside the target, so the final rename stays within one directory.
	mTempPath = thePath + ".tmp" + std::to_string(::getpid()) + "_" +
		std::to_string(gTempFileCounter.fetch_add(1));
	mWriteFailed = false;
	file = fcaseopen(mTempPath.c_str(), "wb");
	if (file == nullptr)
	{
		mTargetPath.clear();
		mTempPath.clear();
	}
	return file != nullptr;
}

void DataWriter::AbandonFile()
{
	if (file == nullptr)
		return;
	std::fclose(file);
	file = nullptr;
	std::remove(mTempPath.c_str());
	mTargetPath.clear();
	mTempPath.clear();
}

void DataWriter::OpenMemory(uint32_t theInitialCapacity)
{
	AbandonFile();
	// The minimum also keeps capacity above zero, without which the doubling in EnsureCapacity
	// would never end.
	capacity = std::max<uint32_t>(theInitialCapacity, 32);
	buffer = std::make_unique<uint8_t[]>(capacity);
	size = 0;
}

bool DataWriter::Close()
{
	if (file == nullptr)
		return true;
	// Data is flushed and synced before the rename, so the target is not replaced by content that
	// has yet to reach the disk. Without an open file, Close reports success.
	bool aOk = !mWriteFailed && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
	// fclose stands first so that the file is closed even when an earlier step failed.
	aOk = std::fclose(file) == 0 && aOk;
	file = nullptr;
	aOk = aOk && std::rename(mTempPath.c_str(), mTargetPath.c_str()) == 0;
	if (!aOk)
		std::remove(mTempPath.c_str());
	mTargetPath.clear();
	mTempPath.clear();
	return aOk;
}

void DataWriter::EnsureCapacity(uint32_t theCapacity)
{
	if (buffer == nullptr || theCapacity <= capacity)
		return;
	// Counting in 64 bits keeps the doubling from wrapping near the limit. From 32, a need for 100
	// gives 64 and then 128.
	uint64_t aCapacity = capacity;
	while (aCapacity < theCapacity)
		aCapacity *= 2;
	aCapacity = std::min<uint64_t>(aCapacity, UINT32_MAX);
	auto aBuffer = std::make_unique<uint8_t[]>(size_t(aCapacity));
	std::copy(buffer.get(), buffer.get() + size, aBuffer.get());
	buffer = std::move(aBuffer);
	capacity = uint32_t(aCapacity);
}

void DataWriter::WriteBytes(const void* theSource, uint32_t theCount)
{
	if (buffer != nullptr)
	{
		// NOTE: a memory record can never reach 4 GiB; such a write is dropped, not wrapped.
		if (uint64_t(size) + theCount > UINT32_MAX)
			return;
		EnsureCapacity(size + theCount);
		const uint8_t* aSource = static_cast<const uint8_t*>(theSource);
		std::copy(aSource, aSource + theCount, buffer.get() + size);
		size += theCount;
	}
	else if (file != nullptr)
	{
		// The failure is only remembered here; callers learn of it from the result of Close, which
		// then drops the temporary file.
		if (theCount > 0 && std::fwrite(theSource, 1, theCount, file) != theCount)
			mWriteFailed = true;
	}
}

template <typename T> void DataWriter::WriteFixed(T theValue)
{
	uint8_t aBytes[sizeof(T)];
	// Lowest byte first, as ReadFixed expects: 0x1234 is written as 34 12.
	for (size_t i = 0; i < sizeof(T); i++)
		aBytes[i] = uint8_t(uint64_t(theValue) >> (8 * i));
	WriteBytes(aBytes, sizeof(T));
}

void DataWriter::WriteUInt8(uint8_t theValue)
{
	WriteFixed(theValue);
}

void DataWriter::WriteUInt16(uint16_t theValue)
{
	WriteFixed(theValue);
}

void DataWriter::WriteUInt32(uint32_t theValue)
{
	WriteFixed(theValue);
}

void DataWriter::WriteUInt64(uint64_t theValue)
{
	WriteFixed(theValue);
}

void DataWriter::WriteBool(bool theValue)
{
	WriteFixed(uint8_t(theValue ? 1 : 0));
}

void DataWriter::WriteFloat(float theValue)
{
	WriteFixed(std::bit_cast<uint32_t>(theValue));
}

void DataWriter::WriteDouble(double theValue)
{
	WriteFixed(std::bit_cast<uint64_t>(theValue));
}

void DataWriter::WriteString(const std::string& theText)
{
	const uint16_t aLength = uint16_t(theText.size());
	// The two-byte length comes before the text and no terminator follows, matching ReadString.
	WriteUInt16(aLength);
	WriteBytes(theText.data(), aLength);
}

// ---- DataSync ----

void DataSync::Reset()
{
	// The reader and writer are only let go, not closed or deleted. Until one is set again, the
	// sync calls do nothing.
	reader = nullptr;
	writer = nullptr;
}

// One sequence of sync calls serves both loading and saving, so the order of the calls is the
// format. A reader takes precedence if both are set, and a failed read passes its exception on to
// the caller.
void DataSync::SyncBytes(void* theBuffer, uint32_t theCount)
{
	if (reader != nullptr)
		reader->ReadBytes(theBuffer, theCount);
	else if (writer != nullptr)
		writer->WriteBytes(theBuffer, theCount);
}

// Here and in the number versions below, the value is assigned only after a successful read, so an
// exception leaves it as it was.
void DataSync::SyncBool(bool& theValue)
{
	if (reader != nullptr)
		theValue = reader->ReadBool();
	else if (writer != nullptr)
		writer->WriteBool(theValue);
}

void DataSync::SyncUInt8(uint8_t& theValue)
{
	if (reader != nullptr)
		theValue = reader->ReadUInt8();
	else if (writer != nullptr)
		writer->WriteUInt8(theValue);
}

void DataSync::SyncUInt16(uint16_t& theValue)
{
	if (reader != nullptr)
		theValue = reader->ReadUInt16();
	else if (writer != nullptr)
		writer->WriteUInt16(theValue);
}

void DataSync::SyncUInt32(uint32_t& theValue)
{
	if (reader != nullptr)
		theValue = reader->ReadUInt32();
	else if (writer != nullptr)
		writer->WriteUInt32(theValue);
}

void DataSync::SyncUInt64(uint64_t& theValue)
{
	if (reader != nullptr)
		theValue = reader->ReadUInt64();
	else if (writer != nullptr)
		writer->WriteUInt64(theValue);
}

void DataSync::SyncFloat(float& theValue)
{
	if (reader != nullptr)
		theValue = reader->ReadFloat();
	else if (writer != nullptr)
		writer->WriteFloat(theValue);
}

void DataSync::SyncDouble(double& theValue)
{
	if (reader != nullptr)
		theValue = reader->ReadDouble();
	else if (writer != nullptr)
		writer->WriteDouble(theValue);
}

// Unlike the fixed-size values, the caller's string may already be resized when a read fails.
void DataSync::SyncString(std::string& theValue)
{
	if (reader != nullptr)
		reader->ReadString(theValue);
	else if (writer != nullptr)
		writer->WriteString(theValue);
}
