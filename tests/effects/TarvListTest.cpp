// Block allocators, the global table of them shared by two threads, and the linked list whose
// nodes they hand out.
#include "effects/TarvList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Every test starts and ends with an empty global table.
class TarvListTest : public ::testing::Test
{
protected:
	TarvListTest() { FreeGlobalAllocators(); }
	~TarvListTest() override { FreeGlobalAllocators(); }
};

TEST_F(TarvListTest, ABlockHandsOutItsLastItemFirst)
{
	TarvAllocator anAllocator;
	anAllocator.Initialize(3, 24);
	EXPECT_EQ(anAllocator.blockList, nullptr);
	char* a = static_cast<char*>(anAllocator.Alloc(24));
	char* aBlock = static_cast<char*>(anAllocator.blockList);
	char* b = static_cast<char*>(anAllocator.Alloc(24));
	char* c = static_cast<char*>(anAllocator.Alloc(24));
	EXPECT_EQ(a, aBlock + 8 + 48);
	EXPECT_EQ(b, aBlock + 8 + 24);
	EXPECT_EQ(c, aBlock + 8);
	EXPECT_EQ(anAllocator.itemsInUse, 3);

	char* d = static_cast<char*>(anAllocator.Alloc(24));
	char* aSecond = static_cast<char*>(anAllocator.blockList);
	EXPECT_NE(aSecond, aBlock);
	EXPECT_EQ(d, aSecond + 8 + 48);
	void* aLink;
	std::memcpy(&aLink, aSecond, sizeof(aLink));
	EXPECT_EQ(aLink, aBlock);

	EXPECT_TRUE(anAllocator.IsPointerFromAllocator(b));
	EXPECT_FALSE(anAllocator.IsPointerFromAllocator(b + 1));
	EXPECT_FALSE(anAllocator.IsPointerFromAllocator(aBlock));
	EXPECT_FALSE(anAllocator.IsPointerFromAllocator(aBlock + 8 + 72));
	anAllocator.FreeAll();
	EXPECT_EQ(anAllocator.itemsInUse, 0);
	EXPECT_EQ(anAllocator.blockList, nullptr);
	EXPECT_EQ(anAllocator.freeList, nullptr);
}

TEST_F(TarvListTest, AFreedItemIsTheNextOneHandedOut)
{
	TarvAllocator anAllocator;
	anAllocator.Initialize(4, 16);
	void* a = anAllocator.Alloc(16);
	void* b = anAllocator.Alloc(16);
	anAllocator.Free(a, 16);
	EXPECT_EQ(anAllocator.itemsInUse, 1);
	EXPECT_TRUE(anAllocator.IsPointerOnFreeList(a));
	EXPECT_FALSE(anAllocator.IsPointerOnFreeList(b));
	EXPECT_EQ(anAllocator.Alloc(16), a);
	EXPECT_FALSE(anAllocator.IsPointerOnFreeList(a));
	anAllocator.Dispose();
}

TEST_F(TarvListTest, SmallSizesAndCountsAreRaisedAndCallocZeroesAtMostOneItem)
{
	TarvAllocator anAllocator;
	anAllocator.Initialize(0, 2);
	EXPECT_EQ(anAllocator.growCount, 1);
	EXPECT_EQ(anAllocator.itemSize, 8);
	void* a = anAllocator.Alloc(2);
	void* b = anAllocator.Alloc(2);
	EXPECT_NE(a, b);
	EXPECT_NE(anAllocator.blockList, nullptr);
	anAllocator.FreeAll();

	TarvAllocator aWide;
	aWide.Initialize(2, 16);
	// Items leave the block last first, so the second one handed out sits just before the first.
	char* aLast = static_cast<char*>(aWide.Alloc(16));
	char* aFirst = static_cast<char*>(aWide.Alloc(16));
	ASSERT_EQ(aFirst + 16, aLast);
	std::memset(aFirst, 0xAB, 16);
	std::memset(aLast, 0xCD, 16);
	aWide.Free(aFirst, 16);
	// The neighbour stays untouched even though the zeroing was asked for 64 bytes.
	char* aZeroed = static_cast<char*>(aWide.Calloc(64));
	ASSERT_EQ(aZeroed, aFirst);
	EXPECT_EQ(std::string(aZeroed, 16), std::string(16, '\0'));
	EXPECT_EQ(std::string(aLast, 16), std::string(16, '\xCD'));
	aWide.FreeAll();
}

TEST_F(TarvListTest, OneGlobalAllocatorPerItemSize)
{
	TarvAllocator* a = FindGlobalAllocator(24);
	EXPECT_EQ(FindGlobalAllocator(24), a);
	TarvAllocator* b = FindGlobalAllocator(32);
	EXPECT_NE(b, a);
	EXPECT_EQ(a, &gGlobalAllocators[0]);
	EXPECT_EQ(a->growCount, 16);
	EXPECT_EQ(gNumGlobalAllocators, 2);

	TarvList<uint32_t> anIds;
	TarvList<void*> aPointers;
	struct Record
	{
		float mValues[4];
	};
	TarvList<Record> aRecords;
	anIds.AddTail(1);
	aPointers.AddTail(nullptr);
	aRecords.AddTail(Record {});
	EXPECT_EQ(anIds.allocator, a);
	EXPECT_EQ(aPointers.allocator, a);
	EXPECT_EQ(aRecords.allocator, b);
	EXPECT_EQ(a->itemsInUse, 2);
	anIds.RemoveAll();
	aPointers.RemoveAll();
	aRecords.RemoveAll();
	EXPECT_EQ(a->itemsInUse, 0);
	EXPECT_EQ(gNumGlobalAllocators, 2);
}

TEST_F(TarvListTest, SizesPastTheTableAreServedAndFreedWithIt)
{
	std::vector<TarvAllocator*> anAllocators;
	for (int aSize = 8; aSize < 8 + 130; aSize++)
	{
		TarvAllocator* anAllocator = FindGlobalAllocator(aSize);
		ASSERT_NE(anAllocator, nullptr);
		anAllocator->Alloc(aSize);
		anAllocators.push_back(anAllocator);
	}
	EXPECT_EQ(gNumGlobalAllocators, 130);
	EXPECT_EQ(std::set<TarvAllocator*>(anAllocators.begin(), anAllocators.end()).size(), 130u);
	for (int aSize = 8; aSize < 8 + 130; aSize++)
	{
		SCOPED_TRACE(aSize);
		EXPECT_EQ(FindGlobalAllocator(aSize), anAllocators[aSize - 8]);
		EXPECT_EQ(anAllocators[aSize - 8]->itemSize, aSize);
	}
	FreeGlobalAllocators();
	EXPECT_EQ(gNumGlobalAllocators, 0);
	EXPECT_EQ(anAllocators[0]->blockList, nullptr);
	EXPECT_EQ(FindGlobalAllocator(100), &gGlobalAllocators[0]);
}

// The list is checked link by link in both directions against the values it should hold.
void ExpectList(const TarvList<int>& theList, const std::vector<int>& theValues)
{
	ASSERT_EQ(theList.count, static_cast<int>(theValues.size()));
	std::vector<int> aForward;
	const TarvList<int>::Node* aPrev = nullptr;
	for (const TarvList<int>::Node* aNode = theList.head; aNode != nullptr; aNode = aNode->next)
	{
		EXPECT_EQ(aNode->prev, aPrev);
		aForward.push_back(aNode->value);
		aPrev = aNode;
	}
	EXPECT_EQ(theList.tail, aPrev);
	EXPECT_EQ(aForward, theValues);
}

TEST_F(TarvListTest, InsertsAndRemovalsKeepLinksAndCount)
{
	// Steps: +n adds n at the head, n+ at the tail, "h" removes the head, "@i" node i from the head.
	struct Case
	{
		const char* mName;
		std::vector<std::string> mSteps;
		std::vector<int> mExpected;
	};
	const Case kCases[] = {
		{ "heads come first", { "+1", "+2", "+3" }, { 3, 2, 1 } },
		{ "tails come last", { "1+", "2+", "3+" }, { 1, 2, 3 } },
		{ "mixed", { "1+", "+2", "3+", "+4" }, { 4, 2, 1, 3 } },
		{ "remove the head", { "1+", "2+", "3+", "h" }, { 2, 3 } },
		{ "remove the only node", { "+1", "h" }, {} },
		{ "remove the head of an empty list", { "h" }, {} },
		{ "remove in the middle", { "1+", "2+", "3+", "@1" }, { 1, 3 } },
		{ "remove the tail", { "1+", "2+", "3+", "@2" }, { 1, 2 } },
		{ "remove the first", { "1+", "2+", "3+", "@0" }, { 2, 3 } },
		{ "empty and refill", { "1+", "2+", "@1", "@0", "+5", "6+" }, { 5, 6 } },
	};
	TarvAllocator anAllocator;
	anAllocator.Initialize(2, sizeof(TarvList<int>::Node));
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TarvList<int> aList(&anAllocator);
		for (const std::string& aStep : aCase.mSteps)
		{
			if (aStep == "h")
				aList.RemoveHead();
			else if (aStep[0] == '@')
			{
				TarvList<int>::Node* aNode = aList.head;
				for (int i = std::stoi(aStep.substr(1)); i > 0; i--)
					aNode = aNode->next;
				aList.RemoveAt(aNode);
			}
			else if (aStep[0] == '+')
				aList.AddHead(std::stoi(aStep.substr(1)));
			else
				aList.AddTail(std::stoi(aStep));
		}
		ExpectList(aList, aCase.mExpected);
		EXPECT_EQ(anAllocator.itemsInUse, aList.count);
		aList.RemoveAll();
		ExpectList(aList, {});
		EXPECT_EQ(anAllocator.itemsInUse, 0);
		EXPECT_EQ(aList.allocator, &anAllocator);
	}
	anAllocator.FreeAll();
}

TEST_F(TarvListTest, NodesOfIdsAndPointersTake24BytesAndRemoveHeadGivesTheValue)
{
	EXPECT_EQ(sizeof(TarvList<uint32_t>::Node), 24u);
	EXPECT_EQ(sizeof(TarvList<const void*>::Node), 24u);
	TarvList<uint32_t> aList;
	aList.AddTail(7);
	aList.AddTail(8);
	EXPECT_EQ(aList.RemoveHead(), 7u);
	EXPECT_EQ(aList.RemoveHead(), 8u);
	EXPECT_EQ(aList.head, nullptr);
	EXPECT_EQ(aList.tail, nullptr);
}

TEST_F(TarvListTest, RemoveAllWithoutAnAllocatorLeavesItNull)
{
	TarvList<uint32_t> aList;
	aList.RemoveAll();
	EXPECT_EQ(aList.allocator, nullptr);
	EXPECT_EQ(aList.count, 0);
	EXPECT_EQ(gNumGlobalAllocators, 0);
}

TEST_F(TarvListTest, TwoThreadsShareTheGlobalTableWithoutSharingItems)
{
	constexpr int kRounds = 10000;
	int aClashes[2] = { 0, 0 };
	auto aWork = [&aClashes](int theThread) {
		for (int i = 0; i < kRounds; i++)
		{
			TarvAllocator* anAllocator = FindGlobalAllocator(24);
			auto* anItem = static_cast<uintptr_t*>(anAllocator->Calloc(24));
			// Written and read back while held: a shared item would be overwritten under us.
			uintptr_t aMark = static_cast<uintptr_t>(theThread) << 32 | static_cast<uintptr_t>(i);
			anItem[1] = aMark;
			std::this_thread::yield();
			if (anItem[1] != aMark)
				aClashes[theThread]++;
			anAllocator->Free(anItem, 24);
		}
	};
	std::thread aFirst(aWork, 0);
	std::thread aSecond(aWork, 1);
	aFirst.join();
	aSecond.join();
	EXPECT_EQ(aClashes[0], 0);
	EXPECT_EQ(aClashes[1], 0);
	EXPECT_EQ(gNumGlobalAllocators, 1);
	EXPECT_EQ(gGlobalAllocators[0].itemsInUse, 0);
}

} // namespace
