// The two-way binary kit of the profile files: a reader of typed little-endian values over a
// memory block or an open file, a writer into a growing memory buffer or a file, and a sync
// that binds one of them, so that one routine per record both loads and saves it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

// Thrown by every read that runs past the end of its data, or by a record routine that finds a
// count it cannot hold. Carries no text.
class DataReaderException : public std::exception
{
};

class DataReader
{
public:
	FILE* file = nullptr;
	const uint8_t* start = nullptr;
	// The next unread byte; non-null means memory mode.
	const uint8_t* cursor = nullptr;
	uint32_t size = 0;
	// Bytes consumed in memory mode, counting those of a read that failed, so that once one
	// read has failed every later one fails too.
	uint32_t position = 0;
	// The block came from new uint8_t[] and is freed with the reader.
	bool ownsData = false;

	DataReader() = default;
	virtual ~DataReader();
	DataReader(const DataReader&) = delete;
	DataReader& operator=(const DataReader&) = delete;

	bool OpenFile(const std::string& thePath);
	void OpenMemory(const void* theData, uint32_t theSize, bool takeOwnership);
	void Close();

	void ReadBytes(void* theDest, uint32_t theCount);
	uint8_t ReadUInt8();
	uint16_t ReadUInt16();
	uint32_t ReadUInt32();
	uint64_t ReadUInt64();
	bool ReadBool();
	float ReadFloat();
	double ReadDouble();
	// NOTE: when the length is read but the text runs short, theString already has the stated
	// length when the exception leaves.
	void ReadString(std::string& theString);
	// Memory mode: back by min(theCount, position) bytes. File mode: nothing.
	void Rewind(uint32_t theCount);

private:
	void FreeBlock();
	template <typename T> T ReadFixed();
};

class DataWriter
{
public:
	FILE* file = nullptr;
	// Non-null means memory mode; the result of a record is buffer[0 .. size).
	std::unique_ptr<uint8_t[]> buffer;
	uint32_t size = 0;
	uint32_t capacity = 0;

	DataWriter() = default;
	virtual ~DataWriter();
	DataWriter(const DataWriter&) = delete;
	DataWriter& operator=(const DataWriter&) = delete;

	// File mode writes into a temporary file beside thePath; Close puts it in place, so the
	// old file stays whole until then. False when the temporary file cannot be made.
	bool OpenFile(const std::string& thePath);
	void OpenMemory(uint32_t theInitialCapacity);
	// Ends file mode: flushes the temporary file and renames it over the target. False, with
	// the target untouched and no temporary file left, when a write, the flush or the rename
	// failed. True without an open file.
	bool Close();
	void EnsureCapacity(uint32_t theCapacity);

	void WriteBytes(const void* theSource, uint32_t theCount);
	void WriteUInt8(uint8_t theValue);
	void WriteUInt16(uint16_t theValue);
	void WriteUInt32(uint32_t theValue);
	void WriteUInt64(uint64_t theValue);
	void WriteBool(bool theValue);
	void WriteFloat(float theValue);
	void WriteDouble(double theValue);
	// The low 16 bits of the length, then that many bytes of the text.
	void WriteString(const std::string& theText);

private:
	template <typename T> void WriteFixed(T theValue);
	void AbandonFile();

	std::string mTargetPath;
	std::string mTempPath;
	bool mWriteFailed = false;
};

class DataSync
{
public:
	DataReader* reader = nullptr;
	DataWriter* writer = nullptr;
	// The format version of the record being synced, stored by the record routine.
	int32_t version = 0;

	explicit DataSync(DataReader& theReader) : reader(&theReader) {}
	explicit DataSync(DataWriter& theWriter) : writer(&theWriter) {}
	virtual ~DataSync() = default;

	void Reset();
	bool IsReading() const { return reader != nullptr; }

	void SyncBytes(void* theBuffer, uint32_t theCount);
	void SyncBool(bool& theValue);
	void SyncUInt8(uint8_t& theValue);
	void SyncUInt16(uint16_t& theValue);
	void SyncUInt32(uint32_t& theValue);
	void SyncUInt64(uint64_t& theValue);
	void SyncFloat(float& theValue);
	void SyncDouble(double& theValue);
	void SyncString(std::string& theValue);

	// Width-converting forms: the name gives the width on disk, the argument the width in
	// memory. Values travel as unsigned bit patterns, cut to the narrower width or widened
	// with zero bits. NOTE: long is 64 bits here; its forms still take and give 32-bit values.
	void SyncUInt8(char& theValue) { SyncAs<uint8_t>(theValue); }
	void SyncUInt8(int16_t& theValue) { SyncAs<uint8_t>(theValue); }
	void SyncUInt8(uint16_t& theValue) { SyncAs<uint8_t>(theValue); }
	void SyncUInt8(int& theValue) { SyncAs<uint8_t>(theValue); }
	void SyncUInt8(long& theValue) { SyncLongAs<uint8_t>(theValue); }
	void SyncUInt8(uint32_t& theValue) { SyncAs<uint8_t>(theValue); }

	void SyncUInt16(char& theValue) { SyncAs<uint16_t>(theValue); }
	void SyncUInt16(uint8_t& theValue) { SyncAs<uint16_t>(theValue); }
	void SyncUInt16(int16_t& theValue) { SyncAs<uint16_t>(theValue); }
	void SyncUInt16(int& theValue) { SyncAs<uint16_t>(theValue); }
	void SyncUInt16(long& theValue) { SyncLongAs<uint16_t>(theValue); }
	void SyncUInt16(uint32_t& theValue) { SyncAs<uint16_t>(theValue); }

	void SyncUInt32(char& theValue) { SyncAs<uint32_t>(theValue); }
	void SyncUInt32(uint8_t& theValue) { SyncAs<uint32_t>(theValue); }
	void SyncUInt32(int16_t& theValue) { SyncAs<uint32_t>(theValue); }
	void SyncUInt32(uint16_t& theValue) { SyncAs<uint32_t>(theValue); }
	void SyncUInt32(int& theValue) { SyncAs<uint32_t>(theValue); }
	void SyncUInt32(long& theValue) { SyncLongAs<uint32_t>(theValue); }

private:
	void SyncDisk(uint8_t& theValue) { SyncUInt8(theValue); }
	void SyncDisk(uint16_t& theValue) { SyncUInt16(theValue); }
	void SyncDisk(uint32_t& theValue) { SyncUInt32(theValue); }

	template <typename Disk, typename Mem> void SyncAs(Mem& theValue)
	{
		using Bits = std::make_unsigned_t<Mem>;
		Disk aDisk = IsReading() ? Disk(0) : static_cast<Disk>(static_cast<Bits>(theValue));
		SyncDisk(aDisk);
		if (IsReading())
			theValue = static_cast<Mem>(static_cast<Bits>(aDisk));
	}

	template <typename Disk> void SyncLongAs(long& theValue)
	{
		int32_t aValue = static_cast<int32_t>(theValue);
		SyncAs<Disk>(aValue);
		if (IsReading())
			theValue = aValue;
	}
};
