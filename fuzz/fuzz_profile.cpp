// Fuzz target of the player profile file: arbitrary bytes read as a profile through the
// two-way routine over memory. A profile that was read must come back equal after being
// written and read again.
#include "game/system/DataSync.h"
#include "game/system/PlayerInfo.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	// A block of exactly the input's size, so a read past its end is caught.
	const std::vector<uint8_t> aBlock(theData, theData + theSize);
	auto aProfile = std::make_unique<PlayerInfo>();
	try
	{
		DataReader aReader;
		aReader.OpenMemory(aBlock.data(), uint32_t(aBlock.size()), false);
		DataSync aSync(aReader);
		aProfile->SyncDetails(aSync);
	}
	catch (const DataReaderException&)
	{
		return 0;
	}

	DataWriter aWriter;
	aWriter.OpenMemory(32);
	DataSync aWrite(aWriter);
	aProfile->SyncDetails(aWrite);

	auto anAgain = std::make_unique<PlayerInfo>();
	DataReader aReader;
	aReader.OpenMemory(aWriter.buffer.get(), aWriter.size, false);
	DataSync aRead(aReader);
	anAgain->SyncDetails(aRead);
	if (!(*anAgain == *aProfile) || aReader.position != aWriter.size)
		__builtin_trap();
	return 0;
}
