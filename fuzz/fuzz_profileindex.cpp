// Fuzz target of the profile index: arbitrary bytes read as the index through the two-way
// routine over memory. Whatever was read must come back the same after being written and read
// again, and the counters must lie past every id and use sequence held.
#include "game/system/DataSync.h"
#include "game/system/ProfileMgr.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{

bool SameEntries(const ProfileMgr& theLeft, const ProfileMgr& theRight)
{
	if (theLeft.profiles.size() != theRight.profiles.size())
		return false;
	auto aRight = theRight.profiles.begin();
	for (const auto& [aKey, aProfile] : theLeft.profiles)
	{
		// The index stores names only, so a key read back takes the name's spelling.
		const StringLessNoCase aLess;
		if (aLess(aKey, aRight->first) || aLess(aRight->first, aKey) || aProfile.name != aRight->second.name ||
			aProfile.profileId != aRight->second.profileId || aProfile.useSeq != aRight->second.useSeq)
			return false;
		++aRight;
	}
	return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	// A block of exactly the input's size, so a read past its end is caught.
	const std::vector<uint8_t> aBlock(theData, theData + theSize);
	ProfileMgr aMgr;
	try
	{
		DataReader aReader;
		aReader.OpenMemory(aBlock.data(), uint32_t(aBlock.size()), false);
		DataSync aSync(aReader);
		aMgr.SyncState(aSync);
	}
	catch (const DataReaderException&)
	{
		// The whole entries before the damage stay; they must write and read back alike.
	}
	for (const auto& anEntry : aMgr.profiles)
		if ((anEntry.second.profileId >= aMgr.nextProfileId && aMgr.nextProfileId != 0) ||
			(anEntry.second.useSeq >= aMgr.nextUseSeq && aMgr.nextUseSeq != 0))
			__builtin_trap();

	DataWriter aWriter;
	aWriter.OpenMemory(32);
	DataSync aWrite(aWriter);
	aMgr.SyncState(aWrite);

	ProfileMgr anAgain;
	DataReader aReader;
	aReader.OpenMemory(aWriter.buffer.get(), aWriter.size, false);
	DataSync aRead(aReader);
	anAgain.SyncState(aRead);
	if (!SameEntries(aMgr, anAgain))
		__builtin_trap();
	return 0;
}
