// The block allocators and the global table of them. One mutex serialises the table and every
// operation on its entries (marked isGlobal), because the loading thread reaches them while the
// main thread animates; allocators owned by one object take no lock.
#include "effects/TarvList.h"

#include "effects/TarvDebug.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

TarvAllocator gGlobalAllocators[MAX_GLOBAL_ALLOCATORS];
int32_t gNumGlobalAllocators = 0;

namespace
{

std::mutex gGlobalAllocatorsMutex;
// Allocators of the sizes past the table's last entry; a deque keeps their addresses.
std::deque<TarvAllocator> gOverflowAllocators;

constexpr size_t LINK_SIZE = 8;

void* NextOf(void* theItem)
{
	void* aNext;
	std::memcpy(&aNext, theItem, sizeof(aNext));
	return aNext;
}

void SetNext(void* theItem, void* theNext)
{
	std::memcpy(theItem, &theNext, sizeof(theNext));
}

// Holds the table's lock for a global entry, nothing otherwise.
class EntryLock
{
public:
	explicit EntryLock(const TarvAllocator& theAllocator)
	{
		if (theAllocator.isGlobal)
			mLock = std::unique_lock<std::mutex>(gGlobalAllocatorsMutex);
	}

private:
	std::unique_lock<std::mutex> mLock;
};

// NOTE: the table's lock is released first: the loading thread's fatal error parks the thread,
// and the main thread must still reach the allocators on its way to showing the error.
[[noreturn]] void OutOfMemory(const TarvAllocator& theAllocator)
{
	if (theAllocator.isGlobal)
		gGlobalAllocatorsMutex.unlock();
	TarvErrorMessageBox("Out of memory", "Error");
}

} // namespace

void TarvAllocator::Initialize(int theGrowCount, int theItemSize)
{
	growCount = std::max(theGrowCount, 1);
	itemSize = std::max(theItemSize, 8);
	freeList = nullptr;
	blockList = nullptr;
	itemsInUse = 0;
}

void TarvAllocator::Grow()
{
	EntryLock aLock(*this);
	GrowUnlocked();
}

void TarvAllocator::GrowUnlocked()
{
	int64_t anItems = std::max(growCount, 0);
	size_t aBytes = static_cast<size_t>(anItems * itemSize) + LINK_SIZE;
	char* aBlock = static_cast<char*>(TarvMalloc(aBytes));
	if (aBlock == nullptr)
		OutOfMemory(*this);
	SetNext(aBlock, blockList);
	blockList = aBlock;
	for (int64_t i = 0; i < anItems; i++)
	{
		char* anItem = aBlock + LINK_SIZE + i * itemSize;
		SetNext(anItem, freeList);
		freeList = anItem;
	}
}

void* TarvAllocator::AllocUnlocked()
{
	if (freeList == nullptr)
		GrowUnlocked();
	// NOTE: only a grow count forced to 0 or below leaves the fresh block without items.
	if (freeList == nullptr)
		OutOfMemory(*this);
	itemsInUse++;
	void* anItem = freeList;
	freeList = NextOf(anItem);
	return anItem;
}

void* TarvAllocator::Alloc(int)
{
	EntryLock aLock(*this);
	return AllocUnlocked();
}

void* TarvAllocator::Calloc(int theSize)
{
	EntryLock aLock(*this);
	void* anItem = AllocUnlocked();
	std::memset(anItem, 0, static_cast<size_t>(std::clamp(theSize, 0, itemSize)));
	return anItem;
}

void TarvAllocator::Free(void* theItem, int)
{
	EntryLock aLock(*this);
	itemsInUse--;
	SetNext(theItem, freeList);
	freeList = theItem;
}

void TarvAllocator::FreeAllUnlocked()
{
	void* aBlock = blockList;
	while (aBlock != nullptr)
	{
		void* aPrevious = NextOf(aBlock);
		TarvFree(aBlock);
		aBlock = aPrevious;
	}
	blockList = nullptr;
	freeList = nullptr;
	itemsInUse = 0;
}

void TarvAllocator::FreeAll()
{
	EntryLock aLock(*this);
	FreeAllUnlocked();
}

void TarvAllocator::Dispose()
{
	FreeAll();
}

bool TarvAllocator::IsPointerFromAllocator(void* p)
{
	EntryLock aLock(*this);
	uintptr_t anAddress = reinterpret_cast<uintptr_t>(p);
	uint64_t aSpan = static_cast<uint64_t>(std::max(growCount, 0)) * static_cast<uint64_t>(itemSize);
	for (void* aBlock = blockList; aBlock != nullptr; aBlock = NextOf(aBlock))
	{
		uintptr_t aFirst = reinterpret_cast<uintptr_t>(aBlock) + LINK_SIZE;
		if (anAddress >= aFirst && anAddress - aFirst < aSpan)
			return (anAddress - aFirst) % static_cast<uint64_t>(itemSize) == 0;
	}
	return false;
}

bool TarvAllocator::IsPointerOnFreeList(void* p)
{
	EntryLock aLock(*this);
	for (void* anItem = freeList; anItem != nullptr; anItem = NextOf(anItem))
	{
		if (anItem == p)
			return true;
	}
	return false;
}

TarvAllocator* FindGlobalAllocator(int theItemSize)
{
	// Allocators raise small sizes to 8, so a request is matched against the raised size.
	int aSize = std::max(theItemSize, 8);
	std::lock_guard<std::mutex> aLock(gGlobalAllocatorsMutex);
	int aTableCount = std::min(gNumGlobalAllocators, MAX_GLOBAL_ALLOCATORS);
	for (int i = 0; i < aTableCount; i++)
	{
		if (gGlobalAllocators[i].itemSize == aSize)
			return &gGlobalAllocators[i];
	}
	for (TarvAllocator& anAllocator : gOverflowAllocators)
	{
		if (anAllocator.itemSize == aSize)
			return &anAllocator;
	}
	TarvAllocator* anAllocator;
	if (gNumGlobalAllocators < MAX_GLOBAL_ALLOCATORS)
		anAllocator = &gGlobalAllocators[gNumGlobalAllocators];
	else
		anAllocator = &gOverflowAllocators.emplace_back();
	anAllocator->Initialize(16, aSize);
	anAllocator->isGlobal = true;
	gNumGlobalAllocators++;
	return anAllocator;
}

void FreeGlobalAllocators()
{
	std::lock_guard<std::mutex> aLock(gGlobalAllocatorsMutex);
	int aTableCount = std::min(gNumGlobalAllocators, MAX_GLOBAL_ALLOCATORS);
	for (int i = 0; i < aTableCount; i++)
		gGlobalAllocators[i].FreeAllUnlocked();
	for (TarvAllocator& anAllocator : gOverflowAllocators)
		anAllocator.FreeAllUnlocked();
	gOverflowAllocators.clear();
	gNumGlobalAllocators = 0;
}
