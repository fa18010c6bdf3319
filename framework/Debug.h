// Allocation tracker: a diagnostic record of live memory blocks by address, for instrumented
// allocation, and the leak report "mem_leaks.txt" written at program exit when any block was
// ever reported.
#pragma once
#include <atomic>
#include <cstdint>
#include <map>

namespace Vorla
{

struct AllocRecord
{
	void* mAddress;
	int32_t mSize;
	char mFile[512]; // zero-terminated, at most 511 bytes of the name
	int32_t mLine;
};

extern std::map<void*, AllocRecord> gVorlaAllocMap;
// Set before the program's entry point runs, cleared after it returned.
extern std::atomic<bool> gVorlaAllocMapValid;
// At least one block was reported.
extern std::atomic<bool> gShowLeaks;

// Records a block (a repeated address overwrites its record).
void VorlaMemAddTrack(void* theAddress, int32_t theSize, const char* theFile, int32_t theLine);
void VorlaMemRemoveTrack(void* theAddress);
// Writes the report of every recorded block to "mem_leaks.txt" in the current folder and to
// the log; nothing at all when the file cannot be written.
void VorlaDumpUnfreed();

} // namespace Vorla
