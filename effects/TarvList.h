// Fixed-size block allocators and the doubly linked list whose nodes come from them, which keep
// the effect library's many small list nodes and per-animation arrays out of the general heap.
// A global table holds one allocator per item size for lists that bring none of their own; it is
// shared by the main and the loading thread and serialised by one lock.
#pragma once
#include <cstdint>
#include <new>
#include <utility>

// Hands out items of one size from blocks it grows on demand and releases only all at once.
// A block is an 8-byte link to the previous block followed by growCount items.
struct TarvAllocator
{
	// First free item; each free item keeps the next one's address in its first 8 bytes.
	void* freeList = nullptr;
	// Most recently obtained block.
	void* blockList = nullptr;
	int32_t growCount = 0;
	int32_t itemsInUse = 0;
	int32_t itemSize = 0;
	// Set on the entries of the global table: their operations take the table's lock.
	bool isGlobal = false;

	// Item sizes below 8 become 8 and grow counts below 1 become 1. Obtains no memory.
	void Initialize(int theGrowCount, int theItemSize);
	// One more block, whose items leave the free list from its last item down to its first.
	void Grow();
	// The size is not used: every item has itemSize bytes.
	void* Alloc(int theSize);
	// As Alloc, then zeroes the first theSize bytes (at most itemSize).
	void* Calloc(int theSize);
	void Free(void* theItem, int theSize);
	// Releases every block; every item handed out becomes invalid.
	void FreeAll();
	void Dispose();
	// Diagnostics: p is an item boundary inside one of the blocks / p is one of the free items.
	bool IsPointerFromAllocator(void* p);
	bool IsPointerOnFreeList(void* p);

private:
	friend void FreeGlobalAllocators();
	void GrowUnlocked();
	void* AllocUnlocked();
	void FreeAllUnlocked();
};

constexpr int MAX_GLOBAL_ALLOCATORS = 128;

extern TarvAllocator gGlobalAllocators[MAX_GLOBAL_ALLOCATORS];
// Allocators in use, those past the table's 128 included.
extern int32_t gNumGlobalAllocators;

// The shared allocator of this item size, made with grow count 16 on first request. Sizes past
// the 128th are kept outside the table, at addresses that stay valid.
TarvAllocator* FindGlobalAllocator(int theItemSize);
// Releases every global allocator's memory; lists still using them must not be touched again.
void FreeGlobalAllocators();

template <typename T> struct TarvListNode
{
	T value;
	TarvListNode* next;
	TarvListNode* prev;
};

// A doubly linked list; when no allocator is set, the first insert takes the global one of the
// node size. Callers iterate from head along next and read next first when they may remove the
// current node.
template <typename T> class TarvList
{
public:
	using Node = TarvListNode<T>;

	Node* head = nullptr;
	Node* tail = nullptr;
	int32_t count = 0;
	TarvAllocator* allocator = nullptr;

	TarvList() = default;
	explicit TarvList(TarvAllocator* theAllocator) : allocator(theAllocator) {}
	~TarvList() { RemoveAll(); }
	TarvList(const TarvList&) = delete;
	TarvList& operator=(const TarvList&) = delete;

	Node* AddHead(const T& theValue)
	{
		Node* aNode = NewNode(theValue);
		aNode->next = head;
		if (head != nullptr)
			head->prev = aNode;
		else
			tail = aNode;
		head = aNode;
		count++;
		return aNode;
	}

	Node* AddTail(const T& theValue)
	{
		Node* aNode = NewNode(theValue);
		aNode->prev = tail;
		if (tail != nullptr)
			tail->next = aNode;
		else
			head = aNode;
		tail = aNode;
		count++;
		return aNode;
	}

	// The first value, removed; a default value from an empty list.
	T RemoveHead()
	{
		if (head == nullptr)
			return T();
		T aValue = std::move(head->value);
		RemoveAt(head);
		return aValue;
	}

	void RemoveAt(Node* theNode)
	{
		if (theNode->prev != nullptr)
			theNode->prev->next = theNode->next;
		else
			head = theNode->next;
		if (theNode->next != nullptr)
			theNode->next->prev = theNode->prev;
		else
			tail = theNode->prev;
		count--;
		DeleteNode(theNode);
	}

	void RemoveAll()
	{
		Node* aNode = head;
		while (aNode != nullptr)
		{
			Node* aNext = aNode->next;
			DeleteNode(aNode);
			aNode = aNext;
		}
		head = nullptr;
		tail = nullptr;
		count = 0;
	}

private:
	Node* NewNode(const T& theValue)
	{
		if (allocator == nullptr)
			allocator = FindGlobalAllocator(sizeof(Node));
		Node* aNode = static_cast<Node*>(allocator->Calloc(sizeof(Node)));
		new (&aNode->value) T(theValue);
		aNode->next = nullptr;
		aNode->prev = nullptr;
		return aNode;
	}

	void DeleteNode(Node* theNode)
	{
		theNode->value.~T();
		allocator->Free(theNode, sizeof(Node));
	}
};
