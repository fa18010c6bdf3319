// DataArray: the fixed-capacity pool behind every kind of object that lives and dies in numbers
// (board actors, particles, reanimations, ...). Objects refer to each other by 32-bit ids, the
// slot index in the low 16 bits and a serial key in the high 16 bits, so an id that outlives
// its object finds nothing.
//
// The id word of a slot is the live object's id (always above 0xFFFF, keys start at 1), the
// index of the next free slot for a freed slot below the high-water mark, or 0 for a slot never
// handed out. The saved-level code stores these fields as they are, so they stay public.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

template <typename T> class DataArray
{
public:
	// Capacities above this would let a free slot's link word (the next index) read as live.
	static constexpr uint32_t MAX_CAPACITY = 0xFFFF;

	T* block;
	uint32_t* ids;
	uint32_t maxUsedCount;
	uint32_t maxSize;
	uint32_t freeListHead;
	uint32_t size;
	uint32_t nextKey;
	const char* name;

	// Visits the live slots in ascending order. The high-water mark is read at every step, so an
	// object allocated during the walk in a higher slot is visited by the same walk.
	class iterator
	{
	public:
		iterator(DataArray* theArray, uint32_t theIndex) : mArray(theArray), mIndex(theIndex) {}
		T& operator*() const { return mArray->block[mIndex]; }
		T* operator->() const { return &mArray->block[mIndex]; }
		iterator& operator++()
		{
			mIndex = mArray->NextLiveIndex(mIndex + 1);
			return *this;
		}
		bool operator==(const iterator& theOther) const
		{
			bool anEnd = mIndex >= mArray->maxUsedCount;
			bool anOtherEnd = theOther.mIndex >= theOther.mArray->maxUsedCount;
			if (anEnd || anOtherEnd)
				return anEnd == anOtherEnd;
			return mIndex == theOther.mIndex;
		}
		bool operator!=(const iterator& theOther) const { return !(*this == theOther); }

	private:
		DataArray* mArray;
		uint32_t mIndex;
	};

	DataArray() :
		block(nullptr), ids(nullptr), maxUsedCount(0), maxSize(0), freeListHead(0), size(0), nextKey(1),
		name(nullptr)
	{
	}
	~DataArray() { DataArrayDispose(); }
	DataArray(const DataArray&) = delete;
	DataArray& operator=(const DataArray&) = delete;

	// Sets up theMaxSize constructed objects (at most MAX_CAPACITY). A pool set up before is
	// released first.
	void DataArrayInitialize(unsigned theMaxSize, const char* theName)
	{
		DataArrayDispose();
		if (theMaxSize > MAX_CAPACITY)
			theMaxSize = MAX_CAPACITY;
		block = static_cast<T*>(::operator new(sizeof(T) * theMaxSize, std::align_val_t(alignof(T))));
		for (uint32_t i = 0; i < theMaxSize; i++)
			new (&block[i]) T;
		ids = new uint32_t[theMaxSize]();
		maxSize = theMaxSize;
		name = theName;
		nextKey = 1001;
	}

	// A fresh object in the most recently freed slot, else the next never-used one; null on a
	// full pool, which then stays as it was.
	T* DataArrayAlloc()
	{
		if (size >= maxSize)
			return nullptr;
		uint32_t anIndex = freeListHead;
		if (anIndex == maxUsedCount)
		{
			maxUsedCount = anIndex + 1;
			freeListHead = maxUsedCount;
		}
		else
			freeListHead = ids[anIndex];
		Recycle(anIndex);
		ids[anIndex] = anIndex | (nextKey << 16);
		nextKey++;
		if (nextKey == 0x10000)
			nextKey = 1;
		size++;
		return &block[anIndex];
	}

	// Null, a pointer that is not one of the pool's slots and a slot that is not live are
	// ignored: freeing twice would otherwise link the slot into the free list twice.
	void DataArrayFree(T* theItem)
	{
		uint32_t anIndex;
		if (!SlotOf(theItem, &anIndex) || ids[anIndex] <= 0xFFFF)
			return;
		Recycle(anIndex);
		ids[anIndex] = freeListHead;
		freeListHead = anIndex;
		size--;
	}

	T* DataArrayTryToGet(unsigned theId)
	{
		if (theId == 0)
			return nullptr;
		uint32_t anIndex = theId & 0xFFFF;
		if (anIndex >= maxSize || ids[anIndex] != theId)
			return nullptr;
		return &block[anIndex];
	}

	// No test: for ids known to be live.
	T* DataArrayGet(unsigned theId) { return &block[theId & 0xFFFF]; }

	unsigned DataArrayGetID(T* theItem) { return ids[theItem - block]; }

	// Frees every live object in slot order and resets the high-water mark; keys go on.
	void DataArrayFreeAll()
	{
		for (uint32_t i = 0; i < maxUsedCount; i++)
		{
			if (ids[i] > 0xFFFF)
				DataArrayFree(&block[i]);
		}
		freeListHead = 0;
		maxUsedCount = 0;
	}

	void DataArrayDispose()
	{
		if (block != nullptr)
		{
			DataArrayFreeAll();
			for (uint32_t i = 0; i < maxSize; i++)
				block[i].~T();
			::operator delete(block, std::align_val_t(alignof(T)));
			delete[] ids;
		}
		block = nullptr;
		ids = nullptr;
		maxUsedCount = 0;
		maxSize = 0;
		freeListHead = 0;
		size = 0;
		name = nullptr;
	}

	iterator begin() { return iterator(this, NextLiveIndex(0)); }
	// Always past the last live slot, wherever the high-water mark has moved.
	iterator end() { return iterator(this, UINT32_MAX); }

private:
	// The first live slot at or after theIndex, or the high-water mark.
	uint32_t NextLiveIndex(uint32_t theIndex) const
	{
		while (theIndex < maxUsedCount && ids[theIndex] <= 0xFFFF)
			theIndex++;
		return theIndex < maxUsedCount ? theIndex : maxUsedCount;
	}

	bool SlotOf(const T* theItem, uint32_t* theIndex) const
	{
		if (theItem == nullptr || block == nullptr)
			return false;
		uintptr_t anOffset = reinterpret_cast<uintptr_t>(theItem) - reinterpret_cast<uintptr_t>(block);
		if (reinterpret_cast<uintptr_t>(theItem) < reinterpret_cast<uintptr_t>(block) || anOffset % sizeof(T) != 0 ||
			anOffset / sizeof(T) >= maxSize)
			return false;
		*theIndex = static_cast<uint32_t>(anOffset / sizeof(T));
		return true;
	}

	// Every object leaves and enters a slot default-constructed on zeroed bytes.
	void Recycle(uint32_t theIndex)
	{
		T* anItem = &block[theIndex];
		anItem->~T();
		std::memset(static_cast<void*>(anItem), 0, sizeof(T));
		new (anItem) T;
	}
};
