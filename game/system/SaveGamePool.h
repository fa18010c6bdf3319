// The pool section shared by the saved level's board pools and effect pools: five counters, then
// per slot its id word and a record blob. Each pool kind brings a Slots type that says how a
// live slot is written, how a slot is made fresh before its blob is read, and what each tagged
// record of a blob does. Used only by the saved-level sources.
#pragma once
#include "effects/DataArray.h"
#include "game/system/DataSync.h"
#include "game/system/SaveGame.h"

#include <cstring>
#include <new>
#include <vector>

namespace SaveGamePool
{

// Runs theRecord over a fresh writing context and appends its bytes as theTag, unless it failed.
template <typename Record> void AppendRecordOf(std::vector<uint8_t>& theBlob, uint32_t theTag, Record theRecord)
{
	DataWriter aWriter;
	aWriter.OpenMemory(256);
	PortableSaveContext aContext;
	aContext.writer = &aWriter;
	theRecord(aContext);
	if (!aContext.failed)
		AppendRecord(theBlob, theTag, aWriter.buffer.get(), aWriter.size);
}

// Reads one record value through its own context; running short leaves the rest 0 and is no
// failure of the load.
template <typename Record> void ApplyRecordOf(const uint8_t* theValue, uint32_t theLength, Record theRecord)
{
	DataReader aReader;
	aReader.OpenMemory(theValue, theLength, false);
	PortableSaveContext aContext;
	aContext.reading = true;
	aContext.reader = &aReader;
	theRecord(aContext);
}

// Destroyed, zero-filled and constructed: the state of a slot never used.
template <typename T> void MakeFresh(T* theItem)
{
	theItem->~T();
	std::memset(static_cast<void*>(theItem), 0, sizeof(T));
	new (theItem) T;
}

// Walks a blob's tagged records and hands each to theApply (tag, value, length); stops when fewer
// than 8 bytes remain or a value would pass the end.
template <typename Apply> void WalkBlob(const std::vector<uint8_t>& theBlob, Apply theApply)
{
	TLVReader aReader(theBlob.data(), theBlob.size());
	uint32_t aTag = 0;
	uint32_t aLength = 0;
	const uint8_t* aValue = nullptr;
	while (aReader.size - aReader.position >= 8 && aReader.NextRecord(aTag, aValue, aLength))
		theApply(aTag, aValue, aLength);
}

// Reads the counters (the pool's own capacity is kept) and fails the section when they do not
// fit; true when the caller may go on to the slots.
template <typename T> bool ReadPoolCounters(PortableSaveContext& c, DataArray<T>& thePool)
{
	PoolCounters aCounters;
	SyncPoolCounters(c, aCounters);
	if (c.failed || !PoolCountersValid(aCounters, thePool.maxSize))
	{
		c.failed = true;
		return false;
	}
	thePool.freeListHead = aCounters.freeListHead;
	thePool.maxUsedCount = aCounters.maxUsedCount;
	thePool.size = aCounters.size;
	thePool.nextKey = aCounters.nextKey;
	return true;
}

template <typename T> void WritePoolCounters(PortableSaveContext& c, DataArray<T>& thePool)
{
	PoolCounters aCounters { thePool.freeListHead, thePool.maxUsedCount, thePool.size, thePool.nextKey,
		thePool.maxSize };
	SyncPoolCounters(c, aCounters);
}

// Slots::Write(blob, item), Slots::Reset(item), Slots::Apply(item, tag, value, length, section).
// A section whose counters or id words do not fit the pool fails and touches no slot past the
// capacity.
template <typename T, typename Slots> void SyncPoolSection(PortableSaveContext& c, DataArray<T>& thePool)
{
	std::vector<uint8_t> aBlob;
	if (!c.reading)
	{
		WritePoolCounters(c, thePool);
		for (uint32_t i = 0; i < thePool.maxUsedCount; i++)
		{
			uint32_t anId = thePool.ids[i];
			c.SyncUInt32(anId);
			aBlob.clear();
			if (anId > 0xFFFF)
				Slots::Write(aBlob, thePool.block[i]);
			WriteTLVBlob(c, aBlob);
		}
		return;
	}
	if (!ReadPoolCounters(c, thePool))
		return;
	for (uint32_t i = 0; i < thePool.maxUsedCount && !c.failed; i++)
	{
		c.SyncUInt32(thePool.ids[i]);
		if (!ReadTLVBlob(c, aBlob))
			break;
		T& anItem = thePool.block[i];
		Slots::Reset(&anItem);
		WalkBlob(aBlob, [&](uint32_t theTag, const uint8_t* theValue, uint32_t theLength) {
			Slots::Apply(anItem, theTag, theValue, theLength, c);
		});
	}
	if (!c.failed && !PoolIdsValid(thePool.ids, thePool.maxUsedCount, thePool.freeListHead, thePool.size))
		c.failed = true;
}

// A pool stored as its counters and id words only (the slots travel elsewhere).
template <typename T> void SyncPoolIdWords(PortableSaveContext& c, DataArray<T>& thePool)
{
	if (!c.reading)
	{
		WritePoolCounters(c, thePool);
		for (uint32_t i = 0; i < thePool.maxUsedCount; i++)
			c.SyncUInt32(thePool.ids[i]);
		return;
	}
	if (!ReadPoolCounters(c, thePool))
		return;
	for (uint32_t i = 0; i < thePool.maxUsedCount && !c.failed; i++)
		c.SyncUInt32(thePool.ids[i]);
	if (!c.failed && !PoolIdsValid(thePool.ids, thePool.maxUsedCount, thePool.freeListHead, thePool.size))
		c.failed = true;
}

} // namespace SaveGamePool
