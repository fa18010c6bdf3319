// The older saved-level format's writer for tests: slots, runs and the file in order.
#include "tests/support/LegacySaveWriter.h"

#include <cstring>

namespace TarvonTest
{

// Builds a saved level in memory, with its numbers in little-endian order. Tests add slots pool by
// pool and fill the returned images, then File joins the header, board, pools, links and single
// objects. Each added slot grows its pool by one stride and keeps its id word right after the
// image. A returned pointer holds only until the next add to that pool, which may move the buffer.
// A live slot also resets the free list head to the end, so set a custom head after the last
// AddLive.
uint8_t* LegacySaveWriter::AddLive(Pool thePool, uint32_t theKey)
{
	PoolImage& p = pools[thePool];
	const uint32_t anIndex = p.maxUsedCount++;
	p.size++;
	p.freeListHead = p.maxUsedCount;
	p.slots.resize(size_t(p.maxUsedCount) * kStride[thePool], 0);
	uint8_t* anImage = Image(thePool, anIndex);
	PutU32(anImage, kImageSize[thePool], theKey << 16 | anIndex);
	return anImage;
}

// Leaves size and freeListHead alone; the test links the head itself.
void LegacySaveWriter::AddFree(Pool thePool, uint32_t theNext)
{
	PoolImage& p = pools[thePool];
	const uint32_t anIndex = p.maxUsedCount++;
	p.slots.resize(size_t(p.maxUsedCount) * kStride[thePool], 0);
	PutU32(Image(thePool, anIndex), kImageSize[thePool], theNext);
}

// Key 5 at index 2 reads back as 0x00050002.
uint32_t LegacySaveWriter::IdOf(Pool thePool, uint32_t theIndex) const
{
	const uint8_t* p = pools[thePool].slots.data() + size_t(theIndex) * kStride[thePool] + kImageSize[thePool];
	return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint8_t* LegacySaveWriter::Image(Pool thePool, uint32_t theIndex)
{
	return pools[thePool].slots.data() + size_t(theIndex) * kStride[thePool];
}

void LegacySaveWriter::PutU32(uint8_t* theBytes, uint32_t theOffset, uint32_t theValue)
{
	// Shifting fixes the byte order on any host: 0x00050002 is stored as 02 00 05 00.
	for (int i = 0; i < 4; i++)
		theBytes[theOffset + i] = uint8_t(theValue >> (8 * i));
}

void LegacySaveWriter::PutF32(uint8_t* theBytes, uint32_t theOffset, float theValue)
{
	uint32_t aBits = 0;
	std::memcpy(&aBits, &theValue, 4);
	PutU32(theBytes, theOffset, aBits);
}

void LegacySaveWriter::AppendU32(Bytes& theBytes, uint32_t theValue)
{
	for (int i = 0; i < 4; i++)
		theBytes.push_back(uint8_t(theValue >> (8 * i)));
}

// Two ids take 4 + 2 * 8 = 20 bytes.
void LegacySaveWriter::AppendIdList(Bytes& theBytes, const std::vector<uint32_t>& theIds)
{
	AppendU32(theBytes, uint32_t(theIds.size()));
	for (uint32_t anId : theIds)
	{
		AppendU32(theBytes, 4);
		AppendU32(theBytes, anId);
	}
}

LegacySaveWriter::Bytes LegacySaveWriter::File() const
{
	Bytes aFile;
	// A run is its byte count followed by the bytes.
	auto Run = [&aFile](const Bytes& theRun) {
		AppendU32(aFile, uint32_t(theRun.size()));
		aFile.insert(aFile.end(), theRun.begin(), theRun.end());
	};
	Bytes aHeader;
	AppendU32(aHeader, magic);
	AppendU32(aHeader, version);
	AppendU32(aHeader, date);
	Run(aHeader);
	Run(board);
	for (const PoolImage& p : pools)
	{
		AppendU32(aFile, p.freeListHead);
		AppendU32(aFile, p.maxUsedCount);
		AppendU32(aFile, p.size);
		Run(p.slots);
	}
	// The links go in without a length before them.
	aFile.insert(aFile.end(), systemLinks.begin(), systemLinks.end());
	aFile.insert(aFile.end(), reanimationLinks.begin(), reanimationLinks.end());
	aFile.insert(aFile.end(), trailLinks.begin(), trailLinks.end());
	for (const Bytes* anObject : { &cursor, &preview, &advice, &bank, &rules, &music })
		Run(*anObject);
	// Uses the constant, not the magic field, so a test can alter the header and keep the end
	// marker.
	AppendU32(aFile, kMagic);
	return aFile;
}

} // namespace TarvonTest
