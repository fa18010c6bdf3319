// The id-addressed object pool: ids and keys, slot reuse, lookups of stale and foreign ids, a
// full pool, emptying, walks that allocate on the way, and what a recycled slot holds.
#include "effects/DataArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// A default that the constructor sets and a member it leaves to the slot's bytes.
struct Thing
{
	int mMarked = 7;
	int mLeftAlone;
};

// Counts constructions and destructions, to see every slot hold exactly one live object.
struct Counted
{
	// The count is shared by all pools of this type and outlives them, so a test has to set it to
	// 0 before it starts.
	static inline int sLive = 0;
	Counted() { sLive++; }
	~Counted() { sLive--; }
};

class DataArrayTest : public ::testing::Test
{
protected:
	// Four slots are enough to fill the pool quickly, and they make 4 the first index out of
	// range.
	DataArrayTest() { mPool.DataArrayInitialize(4, "things"); }

	// Collects the ids in slot order, which is how the pool's iterator runs, not in the order of
	// allocation.
	std::vector<uint32_t> Walk()
	{
		std::vector<uint32_t> anIds;
		for (Thing& aThing : mPool)
			anIds.push_back(mPool.DataArrayGetID(&aThing));
		return anIds;
	}

	DataArray<Thing> mPool;
};

TEST_F(DataArrayTest, AFreedSlotIsReusedFirstWithANewKey)
{
	Thing* a = mPool.DataArrayAlloc();
	Thing* b = mPool.DataArrayAlloc();
	uint32_t anIdA = mPool.DataArrayGetID(a);
	uint32_t anIdB = mPool.DataArrayGetID(b);
	// An id is the key in the upper 16 bits and the slot in the lower 16. Keys start at 1001
	// (0x03E9) and rise by one per allocation, so slot 1 gets 1002 (0x03EA), and slot 0, when
	// reused, gets 1003 (0x03EB).
	EXPECT_EQ(anIdA, 0x03E90000u);
	EXPECT_EQ(anIdB, 0x03EA0001u);

	mPool.DataArrayFree(a);
	Thing* c = mPool.DataArrayAlloc();
	EXPECT_EQ(c, a);
	EXPECT_EQ(mPool.DataArrayGetID(c), 0x03EB0000u);
	EXPECT_EQ(mPool.DataArrayTryToGet(anIdA), nullptr);
	EXPECT_EQ(mPool.DataArrayTryToGet(anIdB), b);
	EXPECT_EQ(mPool.DataArrayGet(anIdB), b);
	EXPECT_EQ(mPool.size, 2u);
	// Reusing a freed slot does not raise the high-water mark, which counts the slots ever put to
	// use.
	EXPECT_EQ(mPool.maxUsedCount, 2u);
}

TEST_F(DataArrayTest, FreedSlotsComeBackLastInFirstOut)
{
	Thing* aSlots[4];
	for (Thing*& aSlot : aSlots)
		aSlot = mPool.DataArrayAlloc();
	mPool.DataArrayFree(aSlots[1]);
	mPool.DataArrayFree(aSlots[3]);
	mPool.DataArrayFree(aSlots[0]);
	EXPECT_EQ(mPool.freeListHead, 0u);
	// A free slot's id word holds the index of the next free slot. After freeing 1, 3 and 0 the
	// chain runs 0, 3, 1, and then 4, the first slot never used, which here equals the capacity.
	EXPECT_EQ(mPool.ids[0], 3u);
	EXPECT_EQ(mPool.ids[3], 1u);
	EXPECT_EQ(mPool.ids[1], 4u);
	EXPECT_EQ(mPool.DataArrayAlloc(), aSlots[0]);
	EXPECT_EQ(mPool.DataArrayAlloc(), aSlots[3]);
	EXPECT_EQ(mPool.DataArrayAlloc(), aSlots[1]);
	EXPECT_EQ(mPool.freeListHead, 4u);
}

TEST_F(DataArrayTest, TheKeyAfter65535Is1)
{
	mPool.nextKey = 65535;
	Thing* a = mPool.DataArrayAlloc();
	Thing* b = mPool.DataArrayAlloc();
	EXPECT_EQ(mPool.DataArrayGetID(a), 0xFFFF0000u);
	// The key goes from 65535 to 1 and skips 0. With key 0 the id in slot 1 would be plain 1, no
	// different from a free slot's link word.
	EXPECT_EQ(mPool.DataArrayGetID(b), 0x00010001u);
	EXPECT_EQ(mPool.DataArrayTryToGet(0x00010001u), b);
	EXPECT_EQ(mPool.nextKey, 2u);
}

TEST_F(DataArrayTest, IdsThatFindNothing)
{
	Thing* a = mPool.DataArrayAlloc();
	uint32_t anId = mPool.DataArrayGetID(a);
	struct Case
	{
		const char* mName;
		uint32_t mId;
	};
	// The live id has key 1001 and slot 0. Each case breaks one part of it: an index of 4 or more,
	// a slot not in use, a key of 0, or the key 1002 on the right slot.
	const Case kCases[] = {
		{ "zero", 0 },
		{ "index at capacity", (anId & 0xFFFF0000u) | 4 },
		{ "index far past capacity", 0x03E9FFFFu },
		{ "never-used slot", 0x03EA0002u },
		{ "free link word of a never-used slot", 2 },
		{ "live slot, other key", anId + 0x10000 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(mPool.DataArrayTryToGet(aCase.mId), nullptr);
	}
	EXPECT_EQ(mPool.DataArrayTryToGet(anId), a);
}

TEST_F(DataArrayTest, AFullPoolGivesNullAndStaysAsItWas)
{
	for (int i = 0; i < 4; i++)
		ASSERT_NE(mPool.DataArrayAlloc(), nullptr);
	// A failed allocation must not use up a key either, so the key is compared before and after.
	uint32_t aKey = mPool.nextKey;
	EXPECT_EQ(mPool.DataArrayAlloc(), nullptr);
	EXPECT_EQ(mPool.size, 4u);
	EXPECT_EQ(mPool.maxUsedCount, 4u);
	EXPECT_EQ(mPool.freeListHead, 4u);
	EXPECT_EQ(mPool.nextKey, aKey);
}

TEST_F(DataArrayTest, FreeAllStartsAgainAtSlotZeroAndKeepsTheKeys)
{
	mPool.DataArrayAlloc();
	mPool.DataArrayAlloc();
	mPool.DataArrayFree(mPool.DataArrayAlloc());
	mPool.DataArrayFreeAll();
	EXPECT_EQ(mPool.size, 0u);
	EXPECT_EQ(mPool.maxUsedCount, 0u);
	EXPECT_EQ(mPool.freeListHead, 0u);
	EXPECT_TRUE(Walk().empty());
	// Three allocations used the keys 1001 to 1003. Keeping the count after emptying means ids
	// from before cannot match the objects that take the same slots later.
	EXPECT_EQ(mPool.nextKey, 1004u);

	Thing* a = mPool.DataArrayAlloc();
	EXPECT_EQ(a, &mPool.block[0]);
	EXPECT_EQ(mPool.DataArrayGetID(a), 0x03EC0000u);
	EXPECT_EQ(Walk(), std::vector<uint32_t> { 0x03EC0000u });
}

TEST_F(DataArrayTest, AWalkSkipsFreedSlotsAndSeesObjectsAddedFurtherOn)
{
	Thing* aSlots[3];
	for (Thing*& aSlot : aSlots)
		aSlot = mPool.DataArrayAlloc();
	mPool.DataArrayFree(aSlots[1]);
	mPool.DataArrayFree(aSlots[0]);
	EXPECT_EQ(Walk(), std::vector<uint32_t> { 0x03EB0002u });

	// Slot 0 is reused first, then slot 1, then slot 3 grows the pool past the walk's start.
	std::vector<uint32_t> aSeen;
	bool anAdded = false;
	for (Thing& aThing : mPool)
	{
		aSeen.push_back(mPool.DataArrayGetID(&aThing));
		if (!anAdded)
		{
			anAdded = true;
			mPool.DataArrayAlloc();
			mPool.DataArrayAlloc();
			mPool.DataArrayAlloc();
		}
	}
	// The walk stands at slot 2 when the three objects are added. Slots 0 and 1 lie behind it and
	// are missed; slot 3 lies ahead, with key 1006 (0x03EE), so the end of the walk cannot be
	// fixed at its start.
	EXPECT_EQ(aSeen, (std::vector<uint32_t> { 0x03EB0002u, 0x03EE0003u }));
	EXPECT_EQ(Walk(), (std::vector<uint32_t> { 0x03EC0000u, 0x03ED0001u, 0x03EB0002u, 0x03EE0003u }));
}

TEST_F(DataArrayTest, AReusedSlotStartsDefaultConstructedOnZeroedBytes)
{
	Thing* a = mPool.DataArrayAlloc();
	a->mMarked = 99;
	a->mLeftAlone = 12345;
	mPool.DataArrayFree(a);
	// Freeing builds a default object in the slot again, so the member is back to 7 even before
	// the next allocation.
	EXPECT_EQ(a->mMarked, 7);
	// Dirties the free slot on purpose. Only an allocation that zeroes the bytes first can bring
	// this member back to 0, since the constructor does not set it.
	a->mLeftAlone = 555;
	Thing* b = mPool.DataArrayAlloc();
	ASSERT_EQ(b, a);
	EXPECT_EQ(b->mMarked, 7);
	EXPECT_EQ(b->mLeftAlone, 0);
}

TEST_F(DataArrayTest, FreeingTwiceNullOrAForeignPointerChangesNothing)
{
	Thing* a = mPool.DataArrayAlloc();
	Thing* b = mPool.DataArrayAlloc();
	mPool.DataArrayFree(a);
	Thing anOutsider;
	// Points inside the pool's block but not at the start of an object, so checking the address
	// range alone would let it through.
	char* aMisaligned = reinterpret_cast<char*>(b) + 1;
	mPool.DataArrayFree(a);
	mPool.DataArrayFree(nullptr);
	mPool.DataArrayFree(&anOutsider);
	mPool.DataArrayFree(reinterpret_cast<Thing*>(aMisaligned));
	mPool.DataArrayFree(&mPool.block[3]);
	EXPECT_EQ(mPool.size, 1u);
	EXPECT_EQ(mPool.freeListHead, 0u);
	// Slot 0 still links to slot 2, the next one never used. Freed twice, it would link to itself.
	EXPECT_EQ(mPool.ids[0], 2u);
	EXPECT_EQ(mPool.ids[3], 0u);
	// One free slot, then the pool grows: a double free would have handed slot 0 out twice.
	EXPECT_EQ(mPool.DataArrayAlloc(), a);
	EXPECT_EQ(mPool.DataArrayAlloc(), &mPool.block[2]);
}

TEST(DataArrayCapacityTest, CapacitiesAbove65535AreCut)
{
	DataArray<uint8_t> aPool;
	aPool.DataArrayInitialize(70000, "big");
	// The slot number has only 16 bits in an id, so a request for 70000 is cut to 65535 slots,
	// numbered 0 to 65534.
	EXPECT_EQ(aPool.maxSize, 65535u);
	for (int i = 0; i < 65535; i++)
		ASSERT_NE(aPool.DataArrayAlloc(), nullptr);
	EXPECT_EQ(aPool.DataArrayAlloc(), nullptr);
	// The last slot's free link word is 65535, still not a live id.
	aPool.DataArrayFree(&aPool.block[65534]);
	aPool.DataArrayFree(&aPool.block[0]);
	// Slot 0 was freed last and links to slot 65534. Read as an id, that word has key 0 and names
	// that very slot, and the lookup must still find nothing.
	EXPECT_EQ(aPool.ids[0], 65534u);
	EXPECT_EQ(aPool.DataArrayTryToGet(65534u), nullptr);
	EXPECT_EQ(aPool.size, 65533u);
}

TEST(DataArrayLifetimeTest, EverySlotHoldsOneObjectUntilDisposed)
{
	Counted::sLive = 0;
	{
		DataArray<Counted> aPool;
		EXPECT_EQ(aPool.nextKey, 1u);
		EXPECT_EQ(aPool.DataArrayAlloc(), nullptr);
		aPool.DataArrayInitialize(5, "counted");
		// Initializing builds an object in all five slots at once, before any allocation. Freeing
		// and allocating then replace objects one for one, so the count stays at 5.
		EXPECT_EQ(Counted::sLive, 5);
		aPool.DataArrayFree(aPool.DataArrayAlloc());
		aPool.DataArrayAlloc();
		EXPECT_EQ(Counted::sLive, 5);
		aPool.DataArrayDispose();
		EXPECT_EQ(Counted::sLive, 0);
		EXPECT_EQ(aPool.block, nullptr);
		EXPECT_EQ(aPool.maxSize, 0u);
		EXPECT_EQ(aPool.size, 0u);
		EXPECT_EQ(aPool.name, nullptr);
		// Two allocations used 1001 and 1002. Disposing keeps the next key, as emptying does.
		EXPECT_EQ(aPool.nextKey, 1003u);
		aPool.DataArrayInitialize(2, "again");
		EXPECT_EQ(Counted::sLive, 2);
	}
	// Leaving the block destroys the pool without a call to dispose, and its destructor must still
	// end the two objects of the second round.
	EXPECT_EQ(Counted::sLive, 0);
}

} // namespace
