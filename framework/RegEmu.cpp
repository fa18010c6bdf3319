// The settings store and its "REGEMU" file: little-endian fields read and written through the
// byte buffer. The loader trusts no count or size from the file, and the writer replaces the
// file through the crash-safe write so a failed save never loses the settings already on disk.
// A file that could not be read is kept aside beside it before the first save replaces it.
#include "framework/RegEmu.h"

#include "framework/Buffer.h"
#include "framework/ByteCursor.h"
#include "framework/Common.h"
#include "framework/WholeFile.h"
#include "framework/platform/SafeFile.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace regemu
{

namespace
{

using ValueMap = std::map<std::string, RegValue>;

std::map<std::string, ValueMap> registry;
std::string currFile;
// Why currFile could not be read ("invalid header", "damaged"), until the first save keeps it
// aside; empty when it read whole or was not there.
std::string currFileDamage;

constexpr char REGEMU_MAGIC[6] = {'R', 'E', 'G', 'E', 'M', 'U'};
constexpr uint16_t REGEMU_VERSION = 1;

// A name field: its size (name length + 1), then the name and its zero byte. A size of 0
// is damage. The name is the text up to the first zero byte, or the whole field.
bool ReadName(Vorla::ByteCursor& theReader, std::string* theName)
{
	uint32_t aSize = 0;
	std::string aField;
	if (!theReader.U32(&aSize) || aSize == 0 || !theReader.Text(aSize, &aField))
		return false;
	theName->assign(aField, 0, aField.find('\0'));
	return true;
}

// Reads one key record into the store; false at a short read or a damaged size.
bool LoadKey(Vorla::ByteCursor& theReader)
{
	std::string aKeyName;
	if (!ReadName(theReader, &aKeyName))
		return false;
	ValueMap& aValues = registry[aKeyName];
	aValues.clear();
	uint32_t aValueCount;
	if (!theReader.U32(&aValueCount))
		return false;
	for (uint32_t i = 0; i < aValueCount; i++)
	{
		std::string aValueName;
		RegValue aValue;
		if (!ReadName(theReader, &aValueName) || !theReader.U32(&aValue.mType) || !theReader.U32(&aValue.mLength)
			|| !theReader.Bytes(aValue.mLength, &aValue.mValueBytes))
			return false;
		aValues[aValueName] = std::move(aValue);
	}
	return true;
}

void WriteName(Vorla::Buffer& theBuffer, const std::string& theName)
{
	theBuffer.WriteUInt32(static_cast<uint32_t>(theName.size() + 1));
	theBuffer.WriteBytes(reinterpret_cast<const uint8_t*>(theName.data()),
		static_cast<int>(theName.size()));
	theBuffer.WriteByte(0);
}

// The byte count of the whole file, so that a store beyond the buffer's limit is refused
// rather than written cut short.
size_t FileSize()
{
	size_t aSize = sizeof(REGEMU_MAGIC) + 2 + 4;
	for (const auto& [aKeyName, aValues] : registry)
	{
		aSize += 4 + aKeyName.size() + 1 + 4;
		for (const auto& [aValueName, aValue] : aValues)
			aSize += 4 + aValueName.size() + 1 + 4 + 4 + aValue.mValueBytes.size();
	}
	return aSize;
}

// Moves the damaged file aside to a numbered copy that replaces no earlier one; one that cannot
// be moved is left alone for the start, so that no save goes over it.
void KeepDamagedFile()
{
	const std::string aReason = std::exchange(currFileDamage, std::string());
	std::error_code anError;
	if (Vorla::IsFileLeftAlone(currFile) ||
		!std::filesystem::is_regular_file(std::filesystem::symlink_status(currFile, anError)))
		return;
	std::string aCopy;
	std::string aWhy;
	if (Vorla::KeepFileAside(currFile, &aCopy, &aWhy))
	{
		Vorla::PrintF("RegEmu: Kept '%s', which could not be read (%s), as '%s'\n", currFile.c_str(),
			aReason.c_str(), aCopy.c_str());
		return;
	}
	Vorla::LeaveFileAlone(currFile);
	Vorla::PrintF("RegEmu: Couldn't keep '%s', which could not be read (%s), as '%s' (%s); it is not saved this start\n",
		currFile.c_str(), aReason.c_str(), aCopy.c_str(), aWhy.c_str());
}

void SaveToFile()
{
	if (currFile.empty())
	{
		Vorla::PrintF("RegEmu: Filename not specified, can't save\n");
		return;
	}
	if (!currFileDamage.empty())
		KeepDamagedFile();
	if (Vorla::IsFileLeftAlone(currFile))
		return;
	const size_t anExpected = FileSize();
	Vorla::Buffer aBuffer;
	if (anExpected <= static_cast<size_t>(Vorla::Buffer::MAX_BYTES))
	{
		aBuffer.WriteBytes(reinterpret_cast<const uint8_t*>(REGEMU_MAGIC), sizeof(REGEMU_MAGIC));
		aBuffer.WriteShort(static_cast<int16_t>(REGEMU_VERSION));
		aBuffer.WriteUInt32(static_cast<uint32_t>(registry.size()));
		for (const auto& [aKeyName, aValues] : registry)
		{
			WriteName(aBuffer, aKeyName);
			aBuffer.WriteUInt32(static_cast<uint32_t>(aValues.size()));
			for (const auto& [aValueName, aValue] : aValues)
			{
				WriteName(aBuffer, aValueName);
				aBuffer.WriteUInt32(aValue.mType);
				aBuffer.WriteUInt32(static_cast<uint32_t>(aValue.mValueBytes.size()));
				aBuffer.WriteBytes(aValue.mValueBytes.data(),
					static_cast<int>(aValue.mValueBytes.size()));
			}
		}
	}
	if (static_cast<size_t>(aBuffer.GetDataLen()) != anExpected
		|| !Vorla::SafeWriteFile(currFile, aBuffer.GetDataPtr(),
			static_cast<size_t>(aBuffer.GetDataLen())))
		Vorla::PrintF("RegEmu: Couldn't open '%s' for writing\n", currFile.c_str());
}

} // namespace

void SetRegFile(const std::string& theFileName)
{
	currFile = theFileName;
	currFileDamage.clear();
	registry.clear();

	// NOTE: a file that opens but cannot be read whole, or holds more than a buffer may, is read
	// as no bytes, so its header is invalid.
	std::vector<uint8_t> aBytes;
	if (Vorla::ReadWholeDiskFile(theFileName, Vorla::Buffer::MAX_BYTES, &aBytes) == Vorla::WHOLE_FILE_NOT_FOUND)
	{
		Vorla::PrintF("RegEmu: Can't read '%s': File does not exist\n", theFileName.c_str());
		return;
	}
	Vorla::ByteCursor aReader(aBytes.data(), aBytes.size());
	std::string aMagic;
	if (!aReader.Text(sizeof(REGEMU_MAGIC), &aMagic) || aMagic != std::string_view(REGEMU_MAGIC, sizeof(REGEMU_MAGIC)))
	{
		Vorla::PrintF("RegEmu: Can't read '%s': Invalid header\n", theFileName.c_str());
		currFileDamage = "invalid header";
		return;
	}
	// The version is not tested: later versions load like version 1.
	uint16_t aVersion;
	uint32_t aKeyCount;
	if (!aReader.U16(&aVersion) || !aReader.U32(&aKeyCount))
	{
		currFileDamage = "damaged";
		return;
	}
	// NOTE: the counts come from the file, so they bound loops, never reservations; every
	// record consumes bytes, so a huge count simply runs into the end of the data.
	for (uint32_t i = 0; i < aKeyCount; i++)
	{
		if (!LoadKey(aReader))
		{
			currFileDamage = "damaged";
			return;
		}
	}
	Vorla::PrintF("RegEmu: Loaded from '%s': %zu total key(s)\n", theFileName.c_str(),
		registry.size());
}

bool RegistryRead(const std::string& theKey, const std::string& theValue, uint32_t* theType,
	uint8_t* theData, uint32_t* theLength)
{
	auto aKey = registry.find(theKey);
	if (aKey == registry.end())
	{
		Vorla::PrintF("RegEmu: Key '%s' does not exist\n", theKey.c_str());
		return false;
	}
	auto aValue = aKey->second.find(theValue);
	if (aValue == aKey->second.end())
	{
		Vorla::PrintF("RegEmu: Value '%s' does not exist\n", theValue.c_str());
		return false;
	}
	const RegValue& aStored = aValue->second;
	// As a registry answers a too-small area: nothing copied, the caller keeps its default.
	if (aStored.mValueBytes.size() > *theLength)
		return false;
	*theType = aStored.mType;
	*theLength = static_cast<uint32_t>(aStored.mValueBytes.size());
	if (!aStored.mValueBytes.empty())
		std::memcpy(theData, aStored.mValueBytes.data(), aStored.mValueBytes.size());
	return true;
}

bool RegistryWrite(const std::string& theKey, const std::string& theValue, uint32_t theType,
	const uint8_t* theData, uint32_t theLength)
{
	RegValue aValue;
	aValue.mType = theType;
	if (theData != nullptr)
		aValue.mValueBytes.assign(theData, theData + theLength);
	aValue.mLength = static_cast<uint32_t>(aValue.mValueBytes.size());
	registry[theKey][theValue] = std::move(aValue);
	SaveToFile();
	return true;
}

bool RegistryEraseKey(const std::string& theKey)
{
	auto aKey = registry.find(theKey);
	if (aKey == registry.end())
		return false;
	registry.erase(aKey);
	Vorla::PrintF("RegEmu: Erased key '%s'\n", theKey.c_str());
	SaveToFile();
	return true;
}

bool RegistryEraseValue(const std::string& theKey, const std::string& theValue)
{
	auto aKey = registry.find(theKey);
	if (aKey == registry.end())
		return false;
	auto aValue = aKey->second.find(theValue);
	if (aValue == aKey->second.end())
		return false;
	aKey->second.erase(aValue);
	Vorla::PrintF("RegEmu: Erased value '%s' from key '%s'\n", theValue.c_str(),
		theKey.c_str());
	SaveToFile();
	return true;
}

} // namespace regemu
