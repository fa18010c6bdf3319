// The compiled definition cache: a record's cache bytes and variable parts behind them, zlib
// compressed under a magic and the body size, in the per-user folder. A load reads the cache when
// it is as new as the XML and written from the same tables (the schema hash), else compiles the
// XML and rewrites the cache. Every length and count of a cache file is checked before use.
#include "effects/Definition.h"

#include "effects/TarvDebug.h"
#include "effects/TarvList.h"
#include "effects/TarvResourceManager.h"
#include "framework/ByteCursor.h"
#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "framework/PerfTimer.h"
#include "framework/WholeFile.h"
#include "framework/XMLParser.h"
#include "framework/platform/SafeFile.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// Stores the low byte first whatever the machine's own byte order, so a cache file has one fixed
// form. The value 0x00000102 becomes the bytes 02 01 00 00.
void PutU32(uint8_t* theBytes, uint32_t theValue)
{
	for (int i = 0; i < 4; i++)
		theBytes[i] = static_cast<uint8_t>(theValue >> (8 * i));
}

// The inverse of PutU32, for any alignment. It checks no bounds: the caller must know that four
// bytes are there.
uint32_t GetU32(const uint8_t* theBytes)
{
	return uint32_t(theBytes[0]) | uint32_t(theBytes[1]) << 8 | uint32_t(theBytes[2]) << 16 |
		uint32_t(theBytes[3]) << 24;
}

void WriteU32(void*& theCursor, uint32_t theValue)
{
	uint8_t aBytes[4];
	PutU32(aBytes, theValue);
	Vorla::SMemW(theCursor, aBytes, 4);
}

// Copies the bit pattern instead of converting, so a float comes back from the cache bit for bit.
void WriteFloat(void*& theCursor, float theValue)
{
	uint32_t aBits = 0;
	std::memcpy(&aBits, &theValue, 4);
	WriteU32(theCursor, aBits);
}

// Writes a length word and the characters without a terminator, so "abc" takes 7 bytes. The
// DefGetSize functions for texts, images and fonts count the same 4 plus length and must change
// together with this.
void WriteName(void*& theCursor, const std::string& theName)
{
	WriteU32(theCursor, static_cast<uint32_t>(theName.size()));
	Vorla::SMemW(theCursor, theName.data(), theName.size());
}

// Goes through PutU32 so that the hash is taken over the same bytes on every machine; theHash is
// the running CRC that the next call continues.
uint32_t HashU32(uint32_t theHash, uint32_t theValue)
{
	uint8_t aBytes[4];
	PutU32(aBytes, theValue);
	return static_cast<uint32_t>(crc32(theHash, aBytes, 4));
}

// A null image yields an empty name, which is stored as a bare zero length. The result of the
// lookup is not tested.
std::string ImageName(Vorla::Image* theImage)
{
	std::string aName;
	if (theImage != nullptr)
		TarvFindImagePath(theImage, &aName);
	return aName;
}

std::string FontName(Vorla::_Font* theFont)
{
	std::string aName;
	if (theFont != nullptr)
		TarvFindFontPath(theFont, &aName);
	return aName;
}

// NOTE: sizes and writes each look the image and font names up; holding the manager's map lock
// over both keeps a name registered meanwhile from changing a length between them.
std::unique_lock<std::recursive_mutex> LockNames()
{
	// Without a manager the returned lock holds no mutex, so a caller must ask owns_lock() before
	// unlocking. The mutex is recursive, so the same thread can lock it again while this lock is
	// held.
	TarvResourceManager* aManager = TarvGetResourceManager();
	return aManager != nullptr ? std::unique_lock(aManager->mMapMutex) : std::unique_lock<std::recursive_mutex>();
}

} // namespace

// ---- Paths ----

std::string DefinitionGetCompiledFilePathFromXMLFilePath(const std::string& theXMLFilePath)
{
	// Keeps the folders and the extension of the XML path: "a/b.xml" becomes
	// "compiled/a/b.xml.compiled".
	return "compiled/" + theXMLFilePath + ".compiled";
}

std::string DefinitionGetCompiledCacheFullPath(const std::string& theCompiledFilePath)
{
	return Vorla::GetAppDataPath("cache64/" + theCompiledFilePath);
}

bool IsFileInPakFile(const std::string& thePath)
{
	PFILE* aFile = gPakInterface->FOpen(thePath.c_str(), "rb");
	if (aFile == nullptr)
		return false;
	// The package layer can also open a plain file on disk; a handle without a package record is
	// such a file and counts as not packed.
	const bool anInPak = aFile->mRecord != nullptr;
	gPakInterface->FClose(aFile);
	return anInPak;
}

// ---- Schema hash ----

uint32_t DefinitionCalcHashDefMap(uint32_t theHash, const DefMap* theDefMap, TarvList<const DefMap*>& theVisited)
{
	// A map that was hashed before leaves the hash as it is. This ends the recursion when a map
	// nests itself, and a map shared by two rows is hashed once.
	for (const TarvListNode<const DefMap*>* aNode = theVisited.head; aNode != nullptr; aNode = aNode->next)
	{
		if (aNode->value == theDefMap)
			return theHash;
	}
	// The map is listed before its rows are walked; listed afterwards, a map that contains itself
	// would recurse without end.
	theVisited.AddTail(theDefMap);
	// The hash covers the cache record size and each row's kind, cache offset and symbols. Element
	// names, C++ member offsets and constructor defaults are not part of it, so C++ members can be
	// moved without making old caches invalid, but a changed default does not invalidate them
	// either.
	theHash = HashU32(theHash, theDefMap->mDefSize);
	for (const DefField* aField = theDefMap->mMapFields; !DefIsEndRow(*aField); aField++)
	{
		theHash = HashU32(theHash, static_cast<uint32_t>(aField->mFieldType));
		theHash = HashU32(theHash, aField->mFieldOffset);
		if (aField->mFieldType == DefFieldType::Array)
			theHash = DefinitionCalcHashDefMap(theHash, aField->NestedMap(), theVisited);
		else if (aField->mFieldType == DefFieldType::Enum || aField->mFieldType == DefFieldType::Flags)
		{
			// Symbols count because the cache stores enum and flag values as plain numbers: a
			// renumbered or renamed symbol must make older files unreadable.
			for (const DefSymbol* aSymbol = aField->Symbols(); aSymbol->mSymbolName != nullptr; aSymbol++)
			{
				theHash = static_cast<uint32_t>(crc32(theHash, reinterpret_cast<const Bytef*>(aSymbol->mSymbolName),
					static_cast<uInt>(std::strlen(aSymbol->mSymbolName))));
				theHash = HashU32(theHash, static_cast<uint32_t>(aSymbol->mSymbolValue));
			}
		}
	}
	return theHash;
}

uint32_t DefinitionCalcHash(const DefMap* theDefMap)
{
	TarvList<const DefMap*> aVisited;
	// crc32 of a null buffer is 0, so the chain starts at 1. Another start value would change
	// every schema hash and have each existing cache refused and rebuilt.
	const uint32_t aHash = DefinitionCalcHashDefMap(static_cast<uint32_t>(crc32(0, nullptr, 0)) + 1, theDefMap, aVisited);
	aVisited.RemoveAll();
	return aHash;
}

// ---- Sizes ----

size_t DefGetSizeString(const char* const* theString)
{
	// A null text and an empty one both take 4 bytes, so the cache cannot tell them apart; both
	// are read back as gDefEmptyString.
	return 4 + (*theString != nullptr ? std::strlen(*theString) : 0);
}

size_t DefGetSizeFloatTrack(const FloatParameterTrack* theTrack)
{
	// A count word and 20 bytes for each node: three nodes take 64 bytes. The test for a missing
	// or empty track is the one DefWriteToCacheFloatTrack uses, and the two must agree.
	return 4 + 20 * static_cast<size_t>(theTrack->nodes != nullptr && theTrack->nodeCount > 0 ? theTrack->nodeCount : 0);
}

size_t DefGetSizeImage(Vorla::Image* const* theImage)
{
	return 4 + ImageName(*theImage).size();
}

size_t DefGetSizeFont(Vorla::_Font* const* theFont)
{
	return 4 + FontName(*theFont).size();
}

// The leading 4 bytes are the entry size word, present even for an empty array. With a cache
// record of 16 bytes and three entries that each hold one 5-letter text, the result is 4 + 3 * (16
// + 9) = 79.
size_t DefinitionGetArraySize(const DefinitionArrayDef* theArray, const DefMap* theDefMap)
{
	size_t aSize = 4;
	const uint8_t* aBlock = static_cast<const uint8_t*>(theArray->mArrayData);
	if (aBlock == nullptr)
		return aSize;
	// Entries are mMemberSize apart in memory but take mDefSize bytes in the cache; mixing up the
	// two would walk into the middle of a record.
	for (int32_t i = 0; i < theArray->mArrayCount; i++)
		aSize += theDefMap->mDefSize + DefinitionGetDeepSize(theDefMap, aBlock + size_t(i) * theDefMap->mMemberSize);
	return aSize;
}

// Adds up what follows the record's own bytes, recursing through DefinitionGetArraySize for nested
// arrays. The kinds handled here must be the kinds DefMapWriteToCache writes and ReadField reads,
// or the sized buffer no longer fits what is written.
size_t DefinitionGetDeepSize(const DefMap* theDefMap, const void* theDefinition)
{
	size_t aSize = 0;
	for (const DefField* aField = theDefMap->mMapFields; !DefIsEndRow(*aField); aField++)
	{
		switch (aField->mFieldType)
		{
		case DefFieldType::String:
			aSize += DefGetSizeString(DefMember<const char*>(theDefinition, *aField));
			break;
		case DefFieldType::Array:
			aSize += DefinitionGetArraySize(DefMember<DefinitionArrayDef>(theDefinition, *aField), aField->NestedMap());
			break;
		case DefFieldType::FloatTrack:
			aSize += DefGetSizeFloatTrack(DefMember<FloatParameterTrack>(theDefinition, *aField));
			break;
		case DefFieldType::Image:
			aSize += DefGetSizeImage(DefMember<Vorla::Image*>(theDefinition, *aField));
			break;
		case DefFieldType::Font:
			aSize += DefGetSizeFont(DefMember<Vorla::_Font*>(theDefinition, *aField));
			break;
		// Numbers, enums, flags and vectors lie wholly inside the record's own bytes, which the
		// caller counts through mDefSize.
		default:
			break;
		}
	}
	return aSize;
}

size_t DefinitionGetSize(const DefMap* theDefMap, const void* theDefinition)
{
	return theDefMap->mDefSize + DefinitionGetDeepSize(theDefMap, theDefinition);
}

// ---- Record bytes ----

void DefinitionComposeRecordBytes(const DefMap* theDefMap, const void* theDefinition, uint8_t* theBytes)
{
	// Clearing first gives padding, pointer slots and track slots a fixed value, so no memory
	// address gets into the file.
	std::memset(theBytes, 0, theDefMap->mDefSize);
	for (const DefField* aField = theDefMap->mMapFields; !DefIsEndRow(*aField); aField++)
	{
		uint8_t* aSlot = theBytes + aField->mFieldOffset;
		uint32_t aWords[2] = {};
		switch (aField->mFieldType)
		{
		case DefFieldType::Int:
		case DefFieldType::Float:
		case DefFieldType::Enum:
		case DefFieldType::Flags:
			// These four kinds are all 32 bits wide and are moved as raw bits, so a float needs no
			// case of its own.
			std::memcpy(aWords, DefMember<uint32_t>(theDefinition, *aField), 4);
			PutU32(aSlot, aWords[0]);
			break;
		case DefFieldType::Vector2:
			std::memcpy(aWords, DefMember<Vorla::VorlaVector2>(theDefinition, *aField), 8);
			PutU32(aSlot, aWords[0]);
			PutU32(aSlot + 4, aWords[1]);
			break;
		case DefFieldType::Array:
			// The count lies 8 bytes into the slot, behind the room for a pointer, which stays
			// zero. DefinitionDecomposeRecordBytes reads it from the same place.
			PutU32(aSlot + 8,
				static_cast<uint32_t>(DefMember<DefinitionArrayDef>(theDefinition, *aField)->mArrayCount));
			break;
		default:
			break;
		}
	}
}

// The record must already hold its defaults: the enum check compares with them, and the text,
// track, image and font members are left as they are. After a false return the rows behind the bad
// one have not been filled.
bool DefinitionDecomposeRecordBytes(const DefMap* theDefMap, const uint8_t* theBytes, void* theDefinition)
{
	for (const DefField* aField = theDefMap->mMapFields; !DefIsEndRow(*aField); aField++)
	{
		const uint8_t* aSlot = theBytes + aField->mFieldOffset;
		uint32_t aWords[2] = { GetU32(aSlot), 0 };
		switch (aField->mFieldType)
		{
		case DefFieldType::Enum:
		{
			// A value outside the table is refused, except the record's own default.
			int32_t aValue = static_cast<int32_t>(aWords[0]);
			// Reads the member before it is overwritten, so this is still the default. With a
			// default of 0 and symbols 1 to 3, a stored 0 or 2 is accepted and a stored 7 is
			// refused.
			bool aKnown = aValue == *DefMember<int32_t>(theDefinition, *aField);
			for (const DefSymbol* aSymbol = aField->Symbols(); !aKnown && aSymbol->mSymbolName != nullptr; aSymbol++)
				aKnown = aSymbol->mSymbolValue == aValue;
			if (!aKnown)
				return false;
			std::memcpy(DefMember<int32_t>(theDefinition, *aField), &aValue, 4);
			break;
		}
		case DefFieldType::Int:
		case DefFieldType::Float:
		case DefFieldType::Flags:
			std::memcpy(DefMember<uint32_t>(theDefinition, *aField), aWords, 4);
			break;
		case DefFieldType::Vector2:
			aWords[1] = GetU32(aSlot + 4);
			std::memcpy(DefMember<Vorla::VorlaVector2>(theDefinition, *aField), aWords, 8);
			break;
		case DefFieldType::Array:
		{
			DefinitionArrayDef* anArray = DefMember<DefinitionArrayDef>(theDefinition, *aField);
			// The count is taken over unchecked and may be negative or far too large. ReadArray
			// validates it, and until then the null block marks the array as having no entries in
			// memory.
			anArray->mArrayData = nullptr;
			anArray->mArrayCount = static_cast<int32_t>(GetU32(aSlot + 8));
			break;
		}
		default:
			break;
		}
	}
	return true;
}

// ---- Writing ----

void DefWriteToCacheString(void*& theCursor, const char* const* theString)
{
	WriteName(theCursor, *theString != nullptr ? std::string(*theString) : std::string());
}

void DefWriteToCacheFloatTrack(void*& theCursor, const FloatParameterTrack* theTrack)
{
	// Must match the count in DefGetSizeFloatTrack; a track without nodes is written as a single
	// zero word.
	const int32_t aCount = theTrack->nodes != nullptr && theTrack->nodeCount > 0 ? theTrack->nodeCount : 0;
	WriteU32(theCursor, static_cast<uint32_t>(aCount));
	for (int32_t i = 0; i < aCount; i++)
	{
		const FloatParameterTrackNode& aNode = theTrack->nodes[i];
		WriteFloat(theCursor, aNode.time);
		WriteFloat(theCursor, aNode.lowValue);
		WriteFloat(theCursor, aNode.highValue);
		WriteU32(theCursor, static_cast<uint32_t>(aNode.curve));
		WriteU32(theCursor, static_cast<uint32_t>(aNode.distribution));
	}
}

void DefWriteToCacheImage(void*& theCursor, Vorla::Image* const* theImage)
{
	WriteName(theCursor, ImageName(*theImage));
}

void DefWriteToCacheFont(void*& theCursor, Vorla::_Font* const* theFont)
{
	WriteName(theCursor, FontName(*theFont));
}

void DefWriteToCacheArray(void*& theCursor, const DefinitionArrayDef* theArray, const DefMap* theDefMap)
{
	// Written even when there is no block, because ReadArray expects this word before it looks at
	// the count. The count itself is in the slot of the owning record.
	WriteU32(theCursor, theDefMap->mDefSize);
	const uint8_t* aBlock = static_cast<const uint8_t*>(theArray->mArrayData);
	if (aBlock == nullptr)
		return;
	std::vector<uint8_t> aBytes(theDefMap->mDefSize);
	// The entries' own bytes come first as one block, and their variable parts follow in a second
	// pass. Two entries with one text each give: entry size, record 0, record 1, text 0, text 1.
	// ReadArray depends on this order.
	for (int32_t i = 0; i < theArray->mArrayCount; i++)
	{
		DefinitionComposeRecordBytes(theDefMap, aBlock + size_t(i) * theDefMap->mMemberSize, aBytes.data());
		Vorla::SMemW(theCursor, aBytes.data(), aBytes.size());
	}
	for (int32_t i = 0; i < theArray->mArrayCount; i++)
		DefMapWriteToCache(theCursor, theDefMap, aBlock + size_t(i) * theDefMap->mMemberSize);
}

// The parts carry no tags: the order of the table rows is the format. Reordering rows of different
// kinds or offsets also changes the schema hash, so older files are then refused and not misread.
void DefMapWriteToCache(void*& theCursor, const DefMap* theDefMap, const void* theDefinition)
{
	for (const DefField* aField = theDefMap->mMapFields; !DefIsEndRow(*aField); aField++)
	{
		switch (aField->mFieldType)
		{
		case DefFieldType::String:
			DefWriteToCacheString(theCursor, DefMember<const char*>(theDefinition, *aField));
			break;
		case DefFieldType::Array:
			DefWriteToCacheArray(theCursor, DefMember<DefinitionArrayDef>(theDefinition, *aField), aField->NestedMap());
			break;
		case DefFieldType::FloatTrack:
			DefWriteToCacheFloatTrack(theCursor, DefMember<FloatParameterTrack>(theDefinition, *aField));
			break;
		case DefFieldType::Image:
			DefWriteToCacheImage(theCursor, DefMember<Vorla::Image*>(theDefinition, *aField));
			break;
		case DefFieldType::Font:
			DefWriteToCacheFont(theCursor, DefMember<Vorla::_Font*>(theDefinition, *aField));
			break;
		default:
			break;
		}
	}
}

// ---- Reading the variable parts ----

namespace
{

// The kinds are kept apart so that ReadBody can choose its trace; each kind other than None makes
// the load fail.
enum class CacheFault
{
	None,
	// An overrun, a negative count or a block past the body.
	Size,
	// A value outside its table.
	Schema,
	// A nested entry size that differs from the table's (traced where found).
	ArraySize,
	// An image or font that no longer resolves.
	Lookup,
};

// The cursor must not lie beyond theEnd, as the difference would wrap to a huge unsigned size and
// defeat the checks built on it.
size_t BytesLeft(const void* theCursor, const void* theEnd)
{
	return static_cast<size_t>(static_cast<const uint8_t*>(theEnd) - static_cast<const uint8_t*>(theCursor));
}

bool ReadU32(void*& theCursor, const void* theEnd, uint32_t* theValue)
{
	uint8_t aBytes[4];
	if (!Vorla::SMemR(theCursor, aBytes, 4, theEnd))
		return false;
	*theValue = GetU32(aBytes);
	return true;
}

// A length and that many bytes.
bool ReadName(void*& theCursor, const void* theEnd, std::string* theName)
{
	uint32_t aLength = 0;
	// The length is compared with the remaining bytes before anything is copied, so a damaged
	// length cannot cause a large allocation or a read past the body.
	if (!ReadU32(theCursor, theEnd, &aLength) || aLength > BytesLeft(theCursor, theEnd))
		return false;
	theName->assign(static_cast<const char*>(theCursor), aLength);
	theCursor = static_cast<uint8_t*>(theCursor) + aLength;
	return true;
}

// Overwrites the record without releasing anything, so it is for raw memory or a record that owns
// nothing. ResetRecord is the one for a record that may own blocks.
void DefaultRecord(const DefMap* theDefMap, void* theDefinition)
{
	std::memset(theDefinition, 0, theDefMap->mMemberSize);
	if (theDefMap->mConstructorFunc != nullptr)
		theDefMap->mConstructorFunc(theDefinition);
	else
		DefinitionFillWithDefaults(theDefMap, theDefinition);
}

CacheFault ReadMap(void*& theCursor, const void* theEnd, const DefMap* theDefMap, void* theDefinition);

CacheFault ReadArray(void*& theCursor, const void* theEnd, DefinitionArrayDef* theArray, const DefMap* theDefMap)
{
	// The count was put here by DefinitionDecomposeRecordBytes. It is taken out and set to 0 so
	// that each early return below leaves a consistent empty array.
	const int32_t aCount = theArray->mArrayCount;
	theArray->mArrayCount = 0;
	uint32_t anEntrySize = 0;
	if (!ReadU32(theCursor, theEnd, &anEntrySize))
		return CacheFault::Size;
	// Checked before the count is used, since the count only makes sense for entries of the size
	// the table gives.
	if (anEntrySize != theDefMap->mDefSize)
	{
		TarvTrace("cache has old def: array size");
		return CacheFault::ArraySize;
	}
	// The product is formed in 64 bits: 0x10000000 entries of 16 bytes would wrap to 0 in 32 bits
	// and pass the test.
	if (aCount < 0 || uint64_t(aCount) * anEntrySize > BytesLeft(theCursor, theEnd))
		return CacheFault::Size;
	if (aCount == 0)
		return CacheFault::None;
	// Allocated as uint8_t, the form in which DefinitionAlloc says record blocks are released. The
	// size uses mMemberSize, as this block holds C++ records and not cache bytes.
	uint8_t* aBlock = new uint8_t[size_t(aCount) * theDefMap->mMemberSize]();
	// Every entry gets its defaults before the first is decoded. The enum check needs them, and if
	// a later entry fails, those not yet reached are still in a state that can be freed.
	for (int32_t i = 0; i < aCount; i++)
		DefaultRecord(theDefMap, aBlock + size_t(i) * theDefMap->mMemberSize);
	// The block is attached to the record before decoding, so after a fault the caller releases it
	// together with the record and nothing has to be freed here.
	theArray->mArrayData = aBlock;
	theArray->mArrayCount = aCount;
	const uint8_t* aBytes = static_cast<const uint8_t*>(theCursor);
	for (int32_t i = 0; i < aCount; i++)
	{
		void* anEntry = aBlock + size_t(i) * theDefMap->mMemberSize;
		if (!DefinitionDecomposeRecordBytes(theDefMap, aBytes + size_t(i) * anEntrySize, anEntry))
			return CacheFault::Schema;
	}
	// Skips the own bytes of all entries at once, which puts the cursor on the variable parts of
	// entry 0.
	theCursor = static_cast<uint8_t*>(theCursor) + size_t(aCount) * anEntrySize;
	// NOTE: a decomposed entry holds array counts without blocks until its own parts are read;
	// freeing treats a missing block as empty, so a failure part-way leaves nothing dangling.
	for (int32_t i = 0; i < aCount; i++)
	{
		CacheFault aFault = ReadMap(theCursor, theEnd, theDefMap, aBlock + size_t(i) * theDefMap->mMemberSize);
		if (aFault != CacheFault::None)
			return aFault;
	}
	return CacheFault::None;
}

CacheFault ReadFloatTrack(void*& theCursor, const void* theEnd, FloatParameterTrack* theTrack)
{
	theTrack->nodes = nullptr;
	theTrack->nodeCount = 0;
	uint32_t aCountWord = 0;
	if (!ReadU32(theCursor, theEnd, &aCountWord))
		return CacheFault::Size;
	const int32_t aCount = static_cast<int32_t>(aCountWord);
	// With 50 bytes left a count of 2 passes (40 bytes) and a count of 3 is refused (60 bytes),
	// before any node is allocated.
	if (aCount < 0 || uint64_t(aCount) * 20 > BytesLeft(theCursor, theEnd))
		return CacheFault::Size;
	if (aCount == 0)
		return CacheFault::None;
	theTrack->nodes = new FloatParameterTrackNode[size_t(aCount)];
	theTrack->nodeCount = aCount;
	for (int32_t i = 0; i < aCount; i++)
	{
		uint32_t aWords[5];
		// The results need no test: the check above has made sure that five words are there for
		// every node.
		for (uint32_t& aWord : aWords)
			ReadU32(theCursor, theEnd, &aWord);
		FloatParameterTrackNode& aNode = theTrack->nodes[i];
		std::memcpy(&aNode.time, &aWords[0], 4);
		std::memcpy(&aNode.lowValue, &aWords[1], 4);
		std::memcpy(&aNode.highValue, &aWords[2], 4);
		aNode.curve = static_cast<TarvCurves>(static_cast<int32_t>(aWords[3]));
		aNode.distribution = static_cast<TarvCurves>(static_cast<int32_t>(aWords[4]));
	}
	return CacheFault::None;
}

CacheFault ReadField(void*& theCursor, const void* theEnd, const DefField& theField, void* theDefinition)
{
	std::string aName;
	switch (theField.mFieldType)
	{
	case DefFieldType::String:
	{
		if (!ReadName(theCursor, theEnd, &aName))
			return CacheFault::Size;
		const char*& aText = *DefMember<const char*>(theDefinition, theField);
		// The default may be a text of the record's own, which is released here; the shared empty
		// text must not be.
		if (aText != gDefEmptyString)
			delete[] aText;
		// Set before the allocation, so the member does not point at released memory if new
		// throws. An empty name simply keeps the shared text.
		aText = gDefEmptyString;
		if (!aName.empty())
		{
			char* aCopy = new char[aName.size() + 1];
			std::memcpy(aCopy, aName.c_str(), aName.size() + 1);
			aText = aCopy;
		}
		return CacheFault::None;
	}
	case DefFieldType::Array:
		return ReadArray(theCursor, theEnd, DefMember<DefinitionArrayDef>(theDefinition, theField),
			theField.NestedMap());
	case DefFieldType::FloatTrack:
		return ReadFloatTrack(theCursor, theEnd, DefMember<FloatParameterTrack>(theDefinition, theField));
	case DefFieldType::Image:
		if (!ReadName(theCursor, theEnd, &aName))
			return CacheFault::Size;
		// An empty name is passed on as well, unlike for a font, so DefinitionLoadImage decides
		// what it means. A failed load gives up the whole cache file, and DefinitionCompileAndLoad
		// then turns to the XML.
		return DefinitionLoadImage(DefMember<Vorla::Image*>(theDefinition, theField), aName) ? CacheFault::None
																							 : CacheFault::Lookup;
	case DefFieldType::Font:
	{
		if (!ReadName(theCursor, theEnd, &aName))
			return CacheFault::Size;
		Vorla::_Font** aFont = DefMember<Vorla::_Font*>(theDefinition, theField);
		*aFont = nullptr;
		// An empty name was written for a record without a font, so null is the right result here
		// and not a failed lookup.
		if (aName.empty())
			return CacheFault::None;
		return DefinitionLoadFont(aFont, aName) ? CacheFault::None : CacheFault::Lookup;
	}
	default:
		return CacheFault::None;
	}
}

// Must walk the rows exactly as DefMapWriteToCache does. It stops at the first fault and leaves
// what was read so far in the record, for the caller to release.
CacheFault ReadMap(void*& theCursor, const void* theEnd, const DefMap* theDefMap, void* theDefinition)
{
	for (const DefField* aField = theDefMap->mMapFields; !DefIsEndRow(*aField); aField++)
	{
		CacheFault aFault = ReadField(theCursor, theEnd, *aField, theDefinition);
		if (aFault != CacheFault::None)
			return aFault;
	}
	return CacheFault::None;
}

} // namespace

// Unlike ReadBody, this does not reset the record on failure: the caller keeps a partly filled
// record and has to free it.
bool DefMapReadFromCache(void*& theCursor, const void* theEnd, const DefMap* theDefMap, void* theDefinition)
{
	return ReadMap(theCursor, theEnd, theDefMap, theDefinition) == CacheFault::None;
}

// ---- Compression ----

uint8_t* DefinitionCompressCompiledBuffer(const void* theBuffer, unsigned theSize, unsigned* theFileSize)
{
	// compressBound gives the worst case for theSize bytes, so data that does not shrink still
	// fits. The 8 extra bytes hold the magic at 0 and the body size at 4.
	uLongf aCompressedSize = compressBound(theSize);
	uint8_t* aFile = new uint8_t[aCompressedSize + 8]();
	PutU32(aFile, kDefCompiledMagic);
	PutU32(aFile + 4, theSize);
	// aCompressedSize goes in as the room available and comes back as the length used, which is
	// usually below the allocation; the file length is taken from it.
	if (compress(aFile + 8, &aCompressedSize, static_cast<const Bytef*>(theBuffer), theSize) != Z_OK)
	{
		delete[] aFile;
		*theFileSize = 0;
		return nullptr;
	}
	*theFileSize = static_cast<unsigned>(aCompressedSize + 8);
	return aFile;
}

uint8_t* DefinitionUncompressCompiledBuffer(const void* theBuffer, size_t theSize, size_t* theBodySize,
	const std::string& theName)
{
	*theBodySize = 0;
	if (theSize < 8)
	{
		TarvTrace("Compile def too small: %s", theName.c_str());
		return nullptr;
	}
	Vorla::ByteCursor aHeader(static_cast<const uint8_t*>(theBuffer), 8);
	uint32_t aMagic = 0;
	uint32_t aBodySize = 0;
	// The results can be ignored because at least 8 bytes were found above.
	aHeader.U32(&aMagic);
	aHeader.U32(&aBodySize);
	if (aMagic != kDefCompiledMagic)
	{
		TarvTrace("Compiled fire cookie wrong: %s\n", theName.c_str());
		return nullptr;
	}
	// NOTE: deflate packs at most about 1032 bytes into one, so a larger stated size cannot be
	// what the stream holds; refusing it keeps a forged size from costing a huge allocation.
	if (aBodySize > kDefCompiledMaxBytes || aBodySize / 1032 > theSize)
	{
		// For a file of 1000 bytes the largest body size accepted is 1033031, because the division
		// rounds down to 1000; from 1033032 on it gives 1001 and ends here.
		TarvTrace("Compiled file wrong size: %s\n", theName.c_str());
		return nullptr;
	}
	uint8_t* aBody = new uint8_t[aBodySize + 1];
	// An empty body is returned as a valid block with size 0, since null stands for failure.
	// ReadBody then refuses it as too small.
	if (aBodySize == 0)
		return aBody;
	uLongf aLength = aBodySize;
	const int aResult = uncompress(aBody, &aLength, static_cast<const Bytef*>(theBuffer) + 8,
		static_cast<uLong>(theSize - 8));
	// A stream longer than stated or cut off makes uncompress fail, but a shorter one succeeds
	// with a smaller aLength, so the length needs its own test.
	if (aResult != Z_OK || aLength != aBodySize)
	{
		TarvTrace("Compiled file wrong size: %s\n", theName.c_str());
		delete[] aBody;
		return nullptr;
	}
	*theBodySize = aBodySize;
	return aBody;
}

// ---- Files ----

namespace
{

std::optional<fs::file_time_type> FileTime(const std::string& thePath)
{
	std::error_code anError;
	// The overload with an error code does not throw for a missing file; any error becomes "no
	// time".
	fs::file_time_type aTime = fs::last_write_time(fs::path(thePath), anError);
	if (anError)
		return std::nullopt;
	return aTime;
}

// A compiled file shipped on disk beside the definitions: in the resource folder, as every other
// data path is, whatever folder the program was started in.
std::string ShippedCompiledPath(const std::string& theCompiledFilePath)
{
	return Vorla::GetResourcePath(theCompiledFilePath);
}

// The cache file, else the compiled path beside the definitions on disk; empty when neither is.
std::string FindCompiledFile(const std::string& theCompiledFilePath)
{
	const std::string aCachePath = DefinitionGetCompiledCacheFullPath(theCompiledFilePath);
	std::error_code anError;
	if (fs::is_regular_file(aCachePath, anError))
		return aCachePath;
	const std::string aShippedPath = ShippedCompiledPath(theCompiledFilePath);
	if (fs::is_regular_file(aShippedPath, anError))
		return aShippedPath;
	return std::string();
}

// The order matters: freeing walks the blocks through the pointers and counts that DefaultRecord
// then wipes. Each array must have either a block that matches its count or no block.
void ResetRecord(const DefMap* theDefMap, void* theDefinition)
{
	DefinitionFreeMap(theDefMap, theDefinition);
	DefaultRecord(theDefMap, theDefinition);
}

// Reads the body of a compiled file into the record; traces and returns false at any fault.
bool ReadBody(const uint8_t* theBody, size_t theBodySize, const std::string& theName, const DefMap* theDefMap,
	void* theDefinition)
{
	// Whatever the record held is overwritten and not freed, so callers pass one that owns
	// nothing. The body is a 4-byte schema hash, mDefSize bytes of the top record, then the
	// variable parts.
	DefaultRecord(theDefMap, theDefinition);
	// Covers the unchecked reads of the hash and of the top record's slots below.
	if (theBodySize < size_t(theDefMap->mDefSize) + 4)
	{
		TarvTrace("Compiled file size too small: %s\n", theName.c_str());
		return false;
	}
	// The slots have no meaning under other tables, so this comes before any of them is decoded.
	if (GetU32(theBody) != DefinitionCalcHash(theDefMap))
	{
		TarvTrace("Compiled file schema wrong: %s\n", theName.c_str());
		return false;
	}
	if (!DefinitionDecomposeRecordBytes(theDefMap, theBody + 4, theDefinition))
	{
		// The top record's arrays got counts but no blocks; forget them before anything frees.
		DefaultRecord(theDefMap, theDefinition);
		TarvTrace("Compiled file schema wrong: %s\n", theName.c_str());
		return false;
	}
	// The const is cast away only to fit the cursor's type, which reading shares with writing; the
	// body is not modified.
	void* aCursor = const_cast<uint8_t*>(theBody) + 4 + theDefMap->mDefSize;
	const void* anEnd = theBody + theBodySize;
	const CacheFault aFault = ReadMap(aCursor, anEnd, theDefMap, theDefinition);
	if (aFault == CacheFault::Schema)
		TarvTrace("Compiled file schema wrong: %s\n", theName.c_str());
	// The body must be used up exactly. Bytes left over after a read without faults show that the
	// stated content and the tables disagree, and count as a size fault.
	if (aFault == CacheFault::Size || (aFault == CacheFault::None && aCursor != anEnd))
	{
		TarvTrace("Compiled file wrong size: %s\n", theName.c_str());
		ResetRecord(theDefMap, theDefinition);
		return false;
	}
	// Schema, ArraySize and Lookup faults arrive here, perhaps with some blocks already attached,
	// which ResetRecord releases.
	if (aFault != CacheFault::None)
	{
		ResetRecord(theDefMap, theDefinition);
		return false;
	}
	return true;
}

// Reads the compiled file; with theNotBefore, a file older than it is not read.
bool ReadCompiledFile(const std::string& theCompiledFilePath, const DefMap* theDefMap, void* theDefinition,
	std::optional<fs::file_time_type> theNotBefore)
{
	const std::string aPath = FindCompiledFile(theCompiledFilePath);
	if (aPath.empty())
		return false;
	// Equal times pass, so a cache as old as its XML is used. Without a limit a file of any age is
	// read, which is also what happens when DefinitionCompileAndLoad finds no XML.
	if (theNotBefore.has_value())
	{
		std::optional<fs::file_time_type> aTime = FileTime(aPath);
		if (!aTime.has_value() || *aTime < *theNotBefore)
			return false;
	}
	std::vector<uint8_t> aFile;
	const Vorla::WholeFileResult aRead = Vorla::ReadWholeDiskFile(aPath, kDefCompiledMaxBytes, &aFile);
	if (aRead != Vorla::WHOLE_FILE_READ)
	{
		if (aRead == Vorla::WHOLE_FILE_TOO_LARGE)
			TarvTrace("Compiled file wrong size: %s\n", theCompiledFilePath.c_str());
		else
			TarvTrace("Failed to read compiled file: %s\n", theCompiledFilePath.c_str());
		return false;
	}
	return DefinitionReadCompiledBuffer(aFile.data(), aFile.size(), theCompiledFilePath, theDefMap, theDefinition);
}

// The time of the XML a load would compile, found as the parser opens it: a file of the
// "resources" override folder, else the package that holds it (its time is the package's), else
// the file on disk, the files matched without regard to letter case. Missing when the parser
// would find nothing; theInPackage says whether it is the package's.
std::optional<fs::file_time_type> XMLFileTime(const std::string& theXMLFilePath, bool* theInPackage = nullptr)
{
	PFILE* aFile = gPakInterface->FOpen(theXMLFilePath.c_str(), "rb");
	if (aFile == nullptr)
		return std::nullopt;
	std::optional<fs::file_time_type> aTime;
	// A handle without a stdio file is served from a package.
	const bool anInPackage = aFile->mStdioFile == nullptr;
	// Asking through the open descriptor gives the time of the very file that was opened, even if
	// its name differs in letter case from the path requested. It has to happen before FClose, as
	// the link is gone afterwards.
	if (!anInPackage)
		aTime = FileTime("/proc/self/fd/" + std::to_string(fileno(aFile->mStdioFile)));
	else if (aFile->mRecord != nullptr && aFile->mRecord->mFileData != nullptr)
		aTime = FileTime(aFile->mRecord->mFileData->mPath);
	gPakInterface->FClose(aFile);
	if (theInPackage != nullptr)
		*theInPackage = anInPackage;
	return aTime;
}

} // namespace

bool DefinitionReadCompiledBuffer(const void* theBuffer, size_t theSize, const std::string& theName,
	const DefMap* theDefMap, void* theDefinition)
{
	size_t aBodySize = 0;
	std::unique_ptr<uint8_t[]> aBody(DefinitionUncompressCompiledBuffer(theBuffer, theSize, &aBodySize, theName));
	// Bytes that do not unpack end here before ReadBody, so the record keeps what it held.
	if (aBody == nullptr)
		return false;
	return ReadBody(aBody.get(), aBodySize, theName, theDefMap, theDefinition);
}

bool DefinitionReadCompiledBody(const void* theBody, size_t theSize, const std::string& theName,
	const DefMap* theDefMap, void* theDefinition)
{
	return ReadBody(static_cast<const uint8_t*>(theBody), theSize, theName, theDefMap, theDefinition);
}

bool DefinitionReadCompiledFile(const std::string& theCompiledFilePath, const DefMap* theDefMap, void* theDefinition)
{
	return ReadCompiledFile(theCompiledFilePath, theDefMap, theDefinition, std::nullopt);
}

bool DefinitionWriteCompiledFile(const std::string& theCompiledFilePath, const DefMap* theDefMap, void* theDefinition)
{
	// Held from the size pass to the end of the write pass, because the buffer is sized once and
	// the writers do not check its end.
	std::unique_lock aLock = LockNames();
	const size_t aBodySize = 4 + DefinitionGetSize(theDefMap, theDefinition);
	// The same cap applies when reading, so a body that could not be loaded again is not written.
	// It also keeps the later cast to unsigned from losing bits.
	if (aBodySize > kDefCompiledMaxBytes)
		return false;
	std::vector<uint8_t> aBody(aBodySize);
	PutU32(aBody.data(), DefinitionCalcHash(theDefMap));
	DefinitionComposeRecordBytes(theDefMap, theDefinition, aBody.data() + 4);
	void* aCursor = aBody.data() + 4 + theDefMap->mDefSize;
	DefMapWriteToCache(aCursor, theDefMap, theDefinition);
	// Names are no longer needed, so other threads need not wait for compression and disk work.
	// Unlocking a lock without a mutex would throw, hence the test.
	if (aLock.owns_lock())
		aLock.unlock();
	// Catches size functions and writers that have drifted apart: a body of the wrong length is
	// dropped and no file is written.
	if (aCursor != aBody.data() + aBody.size())
		return false;

	unsigned aFileSize = 0;
	std::unique_ptr<uint8_t[]> aFile(
		DefinitionCompressCompiledBuffer(aBody.data(), static_cast<unsigned>(aBodySize), &aFileSize));
	if (aFile == nullptr)
		return false;
	const std::string aPath = DefinitionGetCompiledCacheFullPath(theCompiledFilePath);
	Vorla::MkDir(Vorla::GetFileDir(aPath));
	return Vorla::SafeWriteFile(aPath, aFile.get(), aFileSize);
}

// The definition parsed from its XML file; false when the file is missing or broken.
static bool ParseDefinitionXML(const std::string& theXMLFilePath, const DefMap* theDefMap, void* theDefinition)
{
	Vorla::XMLParser aParser;
	if (!aParser.OpenFile(theXMLFilePath))
	{
		TarvTrace("XML file not found: %s\n", theXMLFilePath.c_str());
		return false;
	}
	// NOTE: the top record ends at the end of the input; a reader failure there is a broken
	// file, not a complete one.
	return DefinitionLoadMap(&aParser, theDefMap, theDefinition) && !aParser.HasFailed();
}

bool DefinitionCompileFile(const std::string& theXMLFilePath, const std::string& theCompiledFilePath,
	const DefMap* theDefMap, void* theDefinition)
{
	// Unlike DefinitionCompileAndLoad, this also returns false when only the write failed,
	// although the record then holds the parsed definition.
	if (!ParseDefinitionXML(theXMLFilePath, theDefMap, theDefinition))
		return false;
	return DefinitionWriteCompiledFile(theCompiledFilePath, theDefMap, theDefinition);
}

// NOTE: the cache only saves the next start the parsing; a cache that cannot be written (a
// read-only save folder, a full disk) leaves the parsed definition in use and says so once.
bool DefinitionCompileAndLoad(const std::string& theXMLFilePath, const DefMap* theDefMap, void* theDefinition)
{
	const std::string aCompiledPath = DefinitionGetCompiledFilePathFromXMLFilePath(theXMLFilePath);
	// The compiled file is tried first, and a missing, outdated or faulty one leads to the XML
	// below. The rewritten cache then serves the next load.
	if (ReadCompiledFile(aCompiledPath, theDefMap, theDefinition, XMLFileTime(theXMLFilePath)))
		return true;
	Vorla::PerfTimer aTimer;
	aTimer.Start();
	const bool aParsed = ParseDefinitionXML(theXMLFilePath, theDefMap, theDefinition);
	// A failed parse is not written, so a half-filled record cannot end up as a cache file.
	const bool aWritten = aParsed && DefinitionWriteCompiledFile(aCompiledPath, theDefMap, theDefinition);
	TarvTrace("compile %d ms:'%s'", static_cast<int>(aTimer.GetDuration()), aCompiledPath.c_str());
	if (aParsed && !aWritten)
		TarvTrace("Couldn't write the compiled cache '%s'; the definition is used as parsed\n",
			DefinitionGetCompiledCacheFullPath(aCompiledPath).c_str());
	if (aParsed)
		return true;
	// A file lost with a damaged package is named as the file that could not be read.
	const std::string aDamage = gPakInterface->DamagedPakNote();
	// Shown when the XML yields no time, as when it cannot be opened. An XML that opens but does
	// not parse gets just the message below.
	if (!aDamage.empty() && !XMLFileTime(theXMLFilePath).has_value())
		TarvErrorMessageBox(("Couldn't read '" + theXMLFilePath + "'.\n" + aDamage).c_str(), "Error");
	TarvErrorMessageBox(("missing resource " + aCompiledPath).c_str(), "Error");
	// A failed parse may have filled part of the record; it is freed and set to defaults, so the
	// caller can still use or free it.
	ResetRecord(theDefMap, theDefinition);
	return false;
}

bool DefinitionLoadXML(const std::string& theXMLFilePath, const DefMap* theDefMap, void* theDefinition)
{
	return DefinitionCompileAndLoad(theXMLFilePath, theDefMap, theDefinition);
}

bool DefinitionIsCompiled(const std::string& theXMLFilePath)
{
	const std::string aCompiledPath = DefinitionGetCompiledFilePathFromXMLFilePath(theXMLFilePath);
	// A compiled file inside a package counts as current without any comparison of times.
	if (IsFileInPakFile(aCompiledPath))
		return true;
	std::optional<fs::file_time_type> aCompiledTime = FileTime(DefinitionGetCompiledCacheFullPath(aCompiledPath));
	// The shipped file's time is used just when the cache file has none, in the same order of
	// preference as FindCompiledFile.
	if (!aCompiledTime.has_value())
		aCompiledTime = FileTime(ShippedCompiledPath(aCompiledPath));
	if (!aCompiledTime.has_value())
		return false;
	bool anInPackage = false;
	std::optional<fs::file_time_type> anXMLTime = XMLFileTime(theXMLFilePath, &anInPackage);
	// Only an XML on disk is compared. One that comes from a package answers false here, whereas
	// DefinitionCompileAndLoad does use the package's time.
	if (!anXMLTime.has_value() || anInPackage)
	{
		TarvTrace("Can't find source file to compile '%s'", theXMLFilePath.c_str());
		return false;
	}
	// Equal times count as compiled, the same rule as in ReadCompiledFile.
	return *aCompiledTime >= *anXMLTime;
}
