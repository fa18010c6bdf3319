// Allocation tracker: records of live blocks by address under one mutex, and the leak report
// written at exit when any block was ever reported. The report goes through the safe file
// write, so an interrupted exit never leaves half a report.
#include "framework/Debug.h"

#include "framework/Common.h"
#include "framework/platform/SafeFile.h"

#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace Vorla
{

// NOTE: the order of these definitions is the order of construction; the lifecycle object
// comes last so that it is destroyed first, while the map and the mutex still exist.
std::map<void*, AllocRecord> gVorlaAllocMap;
std::atomic<bool> gVorlaAllocMapValid{false};
std::atomic<bool> gShowLeaks{false};

namespace
{

std::mutex gVorlaAllocMutex;

// Activates the tracker before the entry point runs; at exit writes the report when any block
// was reported, then deactivates the tracker and frees the remaining records.
struct AllocTrackerLifecycle
{
	AllocTrackerLifecycle()
	{
		gVorlaAllocMapValid = true;
	}

	~AllocTrackerLifecycle()
	{
		if (gShowLeaks)
			VorlaDumpUnfreed();
		std::lock_guard<std::mutex> aLock(gVorlaAllocMutex);
		gVorlaAllocMapValid = false;
		gVorlaAllocMap.clear();
	}
};

AllocTrackerLifecycle gAllocTrackerLifecycle;

std::string LocalTimeText()
{
	time_t aNow = time(nullptr);
	struct tm aLocal;
	char aText[64];
	if (localtime_r(&aNow, &aLocal) == nullptr || asctime_r(&aLocal, aText) == nullptr)
		return "\n";
	return aText;
}

} // namespace

void VorlaMemAddTrack(void* theAddress, int32_t theSize, const char* theFile, int32_t theLine)
{
	if (!gVorlaAllocMapValid)
		return;
	std::lock_guard<std::mutex> aLock(gVorlaAllocMutex);
	if (!gVorlaAllocMapValid)
		return;
	gShowLeaks = true;
	AllocRecord& aRecord = gVorlaAllocMap[theAddress];
	memset(&aRecord, 0, sizeof(aRecord));
	aRecord.mAddress = theAddress;
	if (theFile != nullptr)
		strncpy(aRecord.mFile, theFile, sizeof(aRecord.mFile) - 1);
	aRecord.mSize = theSize;
	aRecord.mLine = theLine;
}

void VorlaMemRemoveTrack(void* theAddress)
{
	if (!gVorlaAllocMapValid)
		return;
	std::lock_guard<std::mutex> aLock(gVorlaAllocMutex);
	if (!gVorlaAllocMapValid)
		return;
	gVorlaAllocMap.erase(theAddress);
}

void VorlaDumpUnfreed()
{
	if (!gVorlaAllocMapValid)
		return;
	std::lock_guard<std::mutex> aLock(gVorlaAllocMutex);
	if (!gVorlaAllocMapValid)
		return;

	std::vector<std::string> aLines;
	aLines.push_back(StrFormat("Memory Leak Report for %s\n", LocalTimeText().c_str()));
	uint32_t aTotal = 0; // unsigned so that an overflowing sum wraps as 32 bits do
	for (const auto& [anAddress, aRecord] : gVorlaAllocMap)
	{
		aLines.push_back(StrFormat("%s(%d) : Leak %d byte%s\n", aRecord.mFile, aRecord.mLine,
			aRecord.mSize, aRecord.mSize >= 2 ? "s" : ""));
		aTotal += static_cast<uint32_t>(aRecord.mSize);
	}
	int32_t aSignedTotal = static_cast<int32_t>(aTotal);
	aLines.push_back("-----------------------------------------------------------\n");
	aLines.push_back(StrFormat("Total Unfreed: %d bytes (%dKB)\n\n", aSignedTotal,
		aSignedTotal / 1024));

	std::string aReport;
	for (const std::string& aLine : aLines)
		aReport += aLine;
	if (!SafeWriteFile("mem_leaks.txt", aReport))
		return;

	PrintF("\n%s", aLines[0].c_str());
	for (size_t i = 1; i < aLines.size(); ++i)
		PrintF("%s", aLines[i].c_str());
}

} // namespace Vorla
