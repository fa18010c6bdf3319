// The settings store: named values under named keys, in the manner of the Windows registry,
// kept in memory and in one "REGEMU" file that is rewritten (crash-safely) after every change.
// The store interprets neither key names nor value contents.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace regemu
{

struct RegValue
{
	uint32_t mType = 0;
	uint32_t mLength = 0;
	std::vector<uint8_t> mValueBytes;
};

// Makes theFileName (UTF-8) the store's file and loads it, replacing the in-memory store. A file
// there that cannot be read whole (a bad header, a cut or damaged record) is moved aside by the
// first save to the first free copy name (".bad", ".bad2"…), or, when it cannot be moved, left
// as it is: no save of this start writes it.
void SetRegFile(const std::string& theFileName);

// On entry *theLength is the capacity of theData. True with the type, the stored length and
// the bytes delivered. False when the key or value is missing, or when the stored data is
// longer than the capacity: then nothing is copied and both outputs stay as they were.
bool RegistryRead(const std::string& theKey, const std::string& theValue, uint32_t* theType,
	uint8_t* theData, uint32_t* theLength);
// Sets the value (creating the key) and saves the file. Always true: the in-memory store keeps
// the change even when the file cannot be written.
bool RegistryWrite(const std::string& theKey, const std::string& theValue, uint32_t theType,
	const uint8_t* theData, uint32_t theLength);
// Removes exactly that key with all its values and saves; false when there is no such key.
bool RegistryEraseKey(const std::string& theKey);
// Removes one value (the key stays) and saves; false when the key or value is missing.
bool RegistryEraseValue(const std::string& theKey, const std::string& theValue);

} // namespace regemu
