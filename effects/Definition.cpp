// The generic definition reader: walks the XML elements of a record, finds the table row of each
// element and parses its text by the row's kind; also the lookups of images and fonts by name,
// the defaults and the freeing of records. The float track syntax is parsed here as well.
#include "effects/Definition.h"

#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "effects/TarvResourceManager.h"
#include "framework/Common.h"
#include "framework/MemoryImage.h"
#include "framework/SharedImage.h"
#include "framework/VorlaAppBase.h"
#include "framework/XMLParser.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

using Vorla::XMLElement;
using Vorla::XMLParser;

namespace
{

// Releases an owned text; the shared empty text and null are left alone.
void FreeString(const char*& theString)
{
	// The test compares addresses, not contents: CopyString hands out gDefEmptyString itself for
	// an empty text, and that shared text must not reach delete[].
	if (theString != nullptr && theString != gDefEmptyString)
		delete[] theString;
	theString = nullptr;
}

// Leaves an empty track behind, so freeing it again or parsing into it afterwards is harmless. The
// track must be initialised, since whatever nodes points to is deleted.
void FreeFloatTrack(FloatParameterTrack& theTrack)
{
	delete[] theTrack.nodes;
	theTrack.nodes = nullptr;
	theTrack.nodeCount = 0;
}

// The result belongs to the caller and goes back through FreeString, which can tell the heap copy
// from the shared empty text.
const char* CopyString(const std::string& theText)
{
	if (theText.empty())
		return gDefEmptyString;
	char* aCopy = new char[theText.size() + 1];
	std::memcpy(aCopy, theText.c_str(), theText.size() + 1);
	return aCopy;
}

// "%d": leading white space skipped, at least one digit, anything after ignored; values past
// 32 bits are clamped.
bool ScanInt(const char* theText, int32_t* theValue)
{
	char* anEnd = nullptr;
	errno = 0;
	long long aValue = std::strtoll(theText, &anEnd, 10);
	if (anEnd == theText)
		return false;
	// strtoll itself stops at the limits of long long, so even an overlong number arrives on the
	// correct side: "99999999999" becomes 2147483647.
	if (aValue > INT32_MAX)
		aValue = INT32_MAX;
	if (aValue < INT32_MIN)
		aValue = INT32_MIN;
	*theValue = static_cast<int32_t>(aValue);
	return true;
}

// "%f" at theText + *thePos; *thePos moves past the number.
bool ScanFloat(const char* theText, size_t* thePos, float* theValue)
{
	// strtof skips white space in front of the number but no other separator. When no number is
	// found, neither *thePos nor *theValue changes, and ParseRange relies on that for its optional
	// high value.
	char* anEnd = nullptr;
	const char* aStart = theText + *thePos;
	float aValue = std::strtof(aStart, &anEnd);
	if (anEnd == aStart)
		return false;
	*theValue = aValue;
	*thePos += static_cast<size_t>(anEnd - aStart);
	return true;
}

// Loads a record whose end is an end tag; *theEndedByTag tells whether it was one.
bool LoadMapInternal(XMLParser* theParser, const DefMap* theDefMap, void* theDefinition, bool* theEndedByTag);

} // namespace

// ---- Errors and symbols ----

void DefinitionXmlError(XMLParser* theParser, const char* theFormat, ...)
{
	// Only reports; the caller decides whether the load goes on. The line number is where the
	// parser stands now, which can be past the start of the faulty element.
	va_list anArgs;
	va_start(anArgs, theFormat);
	const std::string aMessage = Vorla::VFormat(theFormat, anArgs);
	va_end(anArgs);
	TarvTraceAndLogLn("%s(%d): XML Definition Error: %s", theParser->GetFileName().c_str(),
		theParser->GetCurrentLineNum(), aMessage.c_str());
}

// Ignores case and stops at the row with a null name; a null table finds nothing. *theValue is
// written only on a match.
bool DefSymbolValueFromString(const DefSymbol* theSymbols, const char* theName, int32_t* theValue)
{
	for (const DefSymbol* aSymbol = theSymbols; aSymbol != nullptr && aSymbol->mSymbolName != nullptr; aSymbol++)
	{
		if (strcasecmp(aSymbol->mSymbolName, theName) == 0)
		{
			*theValue = aSymbol->mSymbolValue;
			return true;
		}
	}
	return false;
}

// ---- Defaults, allocation and freeing ----

void DefinitionFillWithDefaults(const DefMap* theDefMap, void* theDefinition)
{
	// Overwrites the record without freeing anything, so it is meant for a new record; text or
	// arrays the record already owned would be lost. String fields then get the shared empty text,
	// so readers of the record meet no null there.
	std::memset(theDefinition, 0, theDefMap->mMemberSize);
	for (const DefField* aField = theDefMap->mMapFields; !DefIsEndRow(*aField); aField++)
	{
		if (aField->mFieldType == DefFieldType::String)
			*DefMember<const char*>(theDefinition, *aField) = gDefEmptyString;
	}
}

void* DefinitionAlloc(int theSize)
{
	if (theSize <= 0)
		return nullptr;
	// The parentheses zero the bytes. The block is allocated as uint8_t, so it has to be released
	// with delete[] through a uint8_t pointer, as the array code here does.
	return new uint8_t[static_cast<size_t>(theSize)]();
}

// Works together with DefinitionFreeMap, each calling the other, so arrays nested in array entries
// are released to any depth.
void DefinitionFreeArrayField(DefinitionArrayDef* theArray, const DefMap* theDefMap)
{
	uint8_t* aBlock = static_cast<uint8_t*>(theArray->mArrayData);
	if (aBlock != nullptr)
	{
		// What the entries own goes first, because the pointers to it live inside the block
		// deleted below.
		for (int32_t i = 0; i < theArray->mArrayCount; i++)
			DefinitionFreeMap(theDefMap, aBlock + static_cast<size_t>(i) * theDefMap->mMemberSize);
		delete[] aBlock;
	}
	theArray->mArrayData = nullptr;
	theArray->mArrayCount = 0;
}

// Releases what the fields own but not the record itself, which stays with the caller. Freed
// fields end up null or empty, so a second call does nothing more. Strings are left null, not set
// back to the shared empty text.
void DefinitionFreeMap(const DefMap* theDefMap, void* theDefinition)
{
	for (const DefField* aField = theDefMap->mMapFields; !DefIsEndRow(*aField); aField++)
	{
		switch (aField->mFieldType)
		{
		case DefFieldType::Array:
			DefinitionFreeArrayField(DefMember<DefinitionArrayDef>(theDefinition, *aField), aField->NestedMap());
			break;
		case DefFieldType::FloatTrack:
			FreeFloatTrack(*DefMember<FloatParameterTrack>(theDefinition, *aField));
			break;
		case DefFieldType::String:
			FreeString(*DefMember<const char*>(theDefinition, *aField));
			break;
		// Images and fonts land here too: the record only holds plain pointers to them and does
		// not delete them.
		default:
			break;
		}
	}
}

// ---- Images and fonts by name ----

namespace
{

// A name's rest after its prefix may become a file path only when it stays inside its folder.
bool IsSafeImageRest(const std::string& theRest)
{
	// The dot is an allowed character below, so two in a row need their own test. Slashes and
	// backslashes fail the character test, which rules out subfolders.
	if (theRest.find("..") != std::string::npos)
		return false;
	for (char aChar : theRest)
	{
		const bool anAllowed = (aChar >= 'A' && aChar <= 'Z') || (aChar >= 'a' && aChar <= 'z') ||
			(aChar >= '0' && aChar <= '9') || aChar == '_' || aChar == '.' || aChar == '-';
		if (!anAllowed)
			return false;
	}
	return true;
}

} // namespace

// Asks the resource manager first, then tries the folders of gDefLoadResPaths. An empty name
// succeeds with a null image, so a true result does not promise a picture.
bool DefinitionLoadImage(Vorla::Image** theImage, const std::string& theName)
{
	*theImage = nullptr;
	if (theName.empty())
		return true;
	TarvResourceManager* aManager = TarvGetResourceManager();
	if (aManager == nullptr)
		return false;
	// Held until the function returns, so looking the name up, loading the file and adding it to
	// the map form one step for other users of this mutex.
	std::lock_guard aLock(aManager->mMapMutex);
	Vorla::SharedImageRef aRef = aManager->LoadImageKeepingLoad(theName);
	if (static_cast<Vorla::Image*>(aRef) != nullptr)
	{
		*theImage = aRef;
		return true;
	}
	for (const DefLoadResPath& aPath : gDefLoadResPaths)
	{
		const size_t aPrefixLength = std::strlen(aPath.mPrefix);
		// A name equal to the bare prefix is passed over as well, since it leaves no file name.
		if (theName.size() <= aPrefixLength || theName.compare(0, aPrefixLength, aPath.mPrefix) != 0)
			continue;
		const std::string aRest = theName.substr(aPrefixLength);
		if (!IsSafeImageRest(aRest))
			continue;
		aRef = Vorla::gVorlaAppBase->GetSharedImage(aPath.mDirectory + aRest, "");
		Vorla::MemoryImage* anImage = aRef;
		// A file that cannot be loaded does not end the search; a later row with a matching prefix
		// may still supply it.
		if (anImage == nullptr)
			continue;
		// Added under the full name, prefix included, which is the same key the lookup above uses.
		aManager->AddImageToMap(&aRef, theName);
		TarvMarkImageForSanding(anImage);
		*theImage = anImage;
		return true;
	}
	return false;
}

// Unlike images, fonts have no folder fallback and no shortcut for an empty name: the manager's
// answer alone decides.
bool DefinitionLoadFont(Vorla::_Font** theFont, const std::string& theName)
{
	*theFont = nullptr;
	TarvResourceManager* aManager = TarvGetResourceManager();
	if (aManager == nullptr)
		return false;
	std::lock_guard aLock(aManager->mMapMutex);
	*theFont = aManager->LoadFontKeepingLoad(theName);
	return *theFont != nullptr;
}

// ---- Element texts and the scalar kinds ----

bool DefinitionReadXMLString(XMLParser* theParser, std::string& theString)
{
	// Expects the start tag to have been read already and, on success, consumes everything through
	// the end tag, so the next element read belongs to the enclosing record.
	theString.clear();
	XMLElement anElement;
	if (!theParser->NextElement(&anElement))
	{
		DefinitionXmlError(theParser, "Missing element value");
		return false;
	}
	// An element without text goes straight to its end tag and yields an empty string. Whether
	// that is acceptable is up to the field: strings and images take it, numbers fail on it.
	if (anElement.mKind == Vorla::ELEMENT_END)
		return true;
	if (anElement.mKind != Vorla::ELEMENT_TEXT)
	{
		DefinitionXmlError(theParser, "unknown element type");
		return false;
	}
	theString = anElement.mValue;
	XMLElement anEnd;
	if (!theParser->NextElement(&anEnd))
	{
		DefinitionXmlError(theParser, "Can't read element end");
		return false;
	}
	// A child element after the text is an error, not something to skip.
	if (anEnd.mKind != Vorla::ELEMENT_END)
	{
		DefinitionXmlError(theParser, "Missing element end");
		return false;
	}
	return true;
}

bool DefinitionReadIntField(XMLParser* theParser, int32_t* theValue)
{
	std::string aText;
	if (!DefinitionReadXMLString(theParser, aText))
		return false;
	// Text after the digits is ignored, so "12abc" reads as 12.
	if (!ScanInt(aText.c_str(), theValue))
	{
		DefinitionXmlError(theParser, "Can't parse int value '%s'", aText.c_str());
		return false;
	}
	return true;
}

bool DefinitionReadFloatField(XMLParser* theParser, float* theValue)
{
	std::string aText;
	if (!DefinitionReadXMLString(theParser, aText))
		return false;
	size_t aPos = 0;
	if (!ScanFloat(aText.c_str(), &aPos, theValue))
	{
		DefinitionXmlError(theParser, "Can't parse float value '%s'", aText.c_str());
		return false;
	}
	return true;
}

bool DefinitionReadStringField(XMLParser* theParser, const char** theValue)
{
	std::string aText;
	if (!DefinitionReadXMLString(theParser, aText))
		return false;
	// Freed only after the new text has been read, so a failed read keeps the old value and a
	// repeated element replaces it without a leak.
	FreeString(*theValue);
	*theValue = CopyString(aText);
	return true;
}

bool DefinitionReadEnumField(XMLParser* theParser, int32_t* theValue, const DefSymbol* theSymbols)
{
	std::string aText;
	if (!DefinitionReadXMLString(theParser, aText))
		return false;
	if (!DefSymbolValueFromString(theSymbols, aText.c_str(), theValue))
	{
		DefinitionXmlError(theParser, "Can't parse enum value '%s'", aText.c_str());
		return false;
	}
	return true;
}

bool DefinitionReadVector2Field(XMLParser* theParser, Vorla::VorlaVector2* theValue)
{
	std::string aText;
	if (!DefinitionReadXMLString(theParser, aText))
		return false;
	size_t aPos = 0;
	float anX = 0;
	float aY = 0;
	// Only white space may separate the numbers: "10 20" works, while "10,20" fails at the comma.
	// Both go into locals first, so a failure leaves the vector untouched.
	if (!ScanFloat(aText.c_str(), &aPos, &anX) || !ScanFloat(aText.c_str(), &aPos, &aY))
	{
		DefinitionXmlError(theParser, "Can't parse vector2 value '%s'", aText.c_str());
		return false;
	}
	theValue->x = anX;
	theValue->y = aY;
	return true;
}

bool DefinitionReadFlagField(XMLParser* theParser, const std::string& theElementName, uint32_t* theFlags,
	const DefSymbol* theSymbols, bool* theIsFlag)
{
	*theIsFlag = false;
	int32_t aBit = 0;
	// True with *theIsFlag false means the element is not one of these flags and nothing was
	// consumed, so the caller can try other rows.
	if (!DefSymbolValueFromString(theSymbols, theElementName.c_str(), &aBit))
		return true;
	*theIsFlag = true;
	std::string aText;
	if (!DefinitionReadXMLString(theParser, aText))
		return false;
	size_t aPos = 0;
	float aValue = 0;
	if (!ScanFloat(aText.c_str(), &aPos, &aValue))
	{
		DefinitionXmlError(theParser, "Can't parse int value '%s'", aText.c_str());
		return false;
	}
	// NOTE: the number is truncated toward zero; comparing its size avoids converting a float
	// that does not fit an int.
	const uint32_t aMask = 1u << (aBit & 31);
	// The symbol's value is a bit number, not a mask: 3 gives the mask 8. Then "1" sets that bit,
	// "0" or "0.5" clears it, and the other bits stay.
	if (std::fabs(aValue) >= 1.0f)
		*theFlags |= aMask;
	else
		*theFlags &= ~aMask;
	return true;
}

bool DefinitionReadImageField(XMLParser* theParser, Vorla::Image** theImage)
{
	std::string aName;
	if (!DefinitionReadXMLString(theParser, aName))
		return false;
	if (DefinitionLoadImage(theImage, aName))
		return true;
	const std::string aMessage = Vorla::StrFormat("Failed to find image '%s' in %s", aName.c_str(),
		theParser->GetFileName().c_str());
	TarvErrorMessageBox(aMessage.c_str(), "Missing image");
	return false;
}

bool DefinitionReadFontField(XMLParser* theParser, Vorla::_Font** theFont)
{
	std::string aName;
	if (!DefinitionReadXMLString(theParser, aName))
		return false;
	if (DefinitionLoadFont(theFont, aName))
		return true;
	const std::string aMessage = Vorla::StrFormat("Failed to find font '%s' in %s", aName.c_str(),
		theParser->GetFileName().c_str());
	TarvErrorMessageBox(aMessage.c_str(), "Missing font");
	return false;
}

// ---- Float tracks ----

namespace
{

// The curve name of gDefTrackEaseSymbols that theText continues with at thePos, or null.
const DefSymbol* MatchEaseName(const std::string& theText, size_t thePos)
{
	// Matches a prefix, case included, in table order: if one name begins another, the earlier row
	// wins. thePos may equal the text's length but not exceed it, or compare throws; the callers
	// advance by one only from a position inside the text.
	for (const DefSymbol& aSymbol : gDefTrackEaseSymbols)
	{
		if (theText.compare(thePos, std::strlen(aSymbol.mSymbolName), aSymbol.mSymbolName) == 0)
			return &aSymbol;
	}
	return nullptr;
}

// "[" low [ease] [high] "]" with the position on the "["; the position ends past the "]".
bool ParseRange(const std::string& theText, size_t* thePos, FloatParameterTrackNode* theNode)
{
	// For "[1 5]" the low value is 1, one separator is stepped over and the high value becomes 5.
	// "[3]" gives 3 for both.
	size_t aPos = *thePos + 1;
	if (!ScanFloat(theText.c_str(), &aPos, &theNode->lowValue))
		return false;
	theNode->highValue = theNode->lowValue;
	if (aPos < theText.size() && theText[aPos] != ']')
	{
		aPos++;
		if (const DefSymbol* anEase = MatchEaseName(theText, aPos))
		{
			theNode->distribution = static_cast<TarvCurves>(anEase->mSymbolValue);
			// Steps past the name and one separator; the minimum keeps the position inside the
			// text when the name ends it.
			aPos = std::min(theText.size(), aPos + std::strlen(anEase->mSymbolName) + 1);
		}
		// The result is ignored on purpose of the syntax: without a second number the high value
		// stays equal to the low one, and the bracket test below decides whether the range is
		// valid.
		ScanFloat(theText.c_str(), &aPos, &theNode->highValue);
	}
	if (aPos >= theText.size() || theText[aPos] != ']')
		return false;
	*thePos = aPos + 1;
	return true;
}

// One node from *thePos; *theDone is set when the text ends with it.
bool ParseNode(const std::string& theText, size_t* thePos, FloatParameterTrackNode* theNode, bool* theDone)
{
	*theNode = { -1.0f, 0.0f, 0.0f, TarvCurves::Linear, TarvCurves::Linear };
	// A node is a value or range, then an optional comma and time, then, for a plain value, an
	// optional curve name. "5,50" gives low and high 5 at time 0.5.
	size_t aPos = *thePos;
	const bool aRange = aPos < theText.size() && theText[aPos] == '[';
	if (aRange)
	{
		if (!ParseRange(theText, &aPos, theNode))
			return false;
	}
	else
	{
		if (!ScanFloat(theText.c_str(), &aPos, &theNode->lowValue))
			return false;
		theNode->highValue = theNode->lowValue;
	}
	if (aPos < theText.size() && theText[aPos] == ',')
	{
		aPos++;
		float aTime = 0;
		if (!ScanFloat(theText.c_str(), &aPos, &aTime))
			return false;
		// Times are written in percent and stored as fractions. A negative one becomes -1, the
		// mark of an unset time that FillUnsetTimes looks for.
		theNode->time = aTime * 0.01f;
		if (theNode->time < 0)
			theNode->time = -1.0f;
	}
	*theDone = aPos >= theText.size();
	if (*theDone)
	{
		*thePos = aPos;
		return true;
	}
	// Passes one separator, whatever character it is. With "5 " this reaches the end of the text,
	// and *theDone is then set below instead of starting an empty node.
	aPos++;
	// After a range no curve name is looked for, so such a node keeps the linear curve.
	if (!aRange)
	{
		if (const DefSymbol* aCurve = MatchEaseName(theText, aPos))
		{
			theNode->curve = static_cast<TarvCurves>(aCurve->mSymbolValue);
			aPos = std::min(theText.size(), aPos + std::strlen(aCurve->mSymbolName) + 1);
		}
	}
	*theDone = aPos >= theText.size();
	*thePos = aPos;
	return true;
}

// Gives every unset node a time between the set nodes around its run.
void FillUnsetTimes(std::vector<FloatParameterTrackNode>& theNodes)
{
	const size_t aCount = theNodes.size();
	size_t aStart = 0;
	while (aStart < aCount)
	{
		if (theNodes[aStart].time >= 0)
		{
			aStart++;
			continue;
		}
		size_t anEnd = aStart;
		while (anEnd < aCount && theNodes[anEnd].time < 0)
			anEnd++;
		// A run at the start counts from 0 and a run at the end goes up to 1, so a track without
		// any times spans the whole range.
		const float aPrev = aStart == 0 ? 0.0f : theNodes[aStart - 1].time;
		const float aNext = anEnd == aCount ? 1.0f : theNodes[anEnd].time;
		const size_t aRun = anEnd - aStart;
		// A lone unset node takes 0 if it comes first, otherwise the time of the next set node, or
		// 1 if it is last. Handling it apart also keeps the divisor below from being zero.
		if (aRun == 1)
			theNodes[aStart].time = aStart == 0 ? aPrev : aNext;
		else
		{
			// The run's ends take the two border times and the rest is spaced evenly: three unset
			// nodes making up a whole track get 0, 0.5 and 1.
			for (size_t k = 0; k < aRun; k++)
				theNodes[aStart + k].time = aPrev + (aNext - aPrev) * static_cast<float>(k) / static_cast<float>(aRun - 1);
		}
		aStart = anEnd;
	}
}

} // namespace

bool DefinitionParseFloatTrack(const std::string& theText, FloatParameterTrack* theTrack)
{
	// The old nodes go first and the new ones are handed over only once the whole text has parsed,
	// so a failure, empty text included, leaves an empty track.
	FreeFloatTrack(*theTrack);
	if (theText.empty())
		return false;
	std::vector<FloatParameterTrackNode> aNodes;
	size_t aPos = 0;
	for (bool aDone = false; !aDone;)
	{
		FloatParameterTrackNode aNode;
		if (!ParseNode(theText, &aPos, &aNode, &aDone))
			return false;
		aNodes.push_back(aNode);
	}
	// Has to wait until every node is parsed, because an unset time depends on the set node after
	// it.
	FillUnsetTimes(aNodes);
	theTrack->nodes = new FloatParameterTrackNode[aNodes.size()];
	std::copy(aNodes.begin(), aNodes.end(), theTrack->nodes);
	theTrack->nodeCount = static_cast<int32_t>(aNodes.size());
	return true;
}

bool DefinitionReadFloatTrackField(XMLParser* theParser, FloatParameterTrack* theTrack)
{
	std::string aText;
	// Prints no message of its own for a malformed track; ReadFieldInternal reports the failed
	// field.
	if (!DefinitionReadXMLString(theParser, aText))
		return false;
	return DefinitionParseFloatTrack(aText, theTrack);
}

// ---- Arrays and records ----

bool DefinitionReadArrayField(XMLParser* theParser, DefinitionArrayDef* theArray, const DefField* theField)
{
	// Each XML element adds one entry, so an array is written by repeating its element.
	// LoadMapInternal then reads the entry, which may contain arrays of its own.
	const DefMap* aMap = theField->NestedMap();
	const size_t anEntrySize = aMap->mMemberSize;
	// The capacity is not stored but follows from the count: blocks grow at counts 0, 1, 2, 4 and
	// 8, while a count of 3 still has room in a block of four. An array filled elsewhere must keep
	// this rule before it is extended here.
	const int32_t aCount = theArray->mArrayCount;
	if (aCount == 0)
		theArray->mArrayData = DefinitionAlloc(static_cast<int>(anEntrySize));
	else if ((aCount & (aCount - 1)) == 0)
	{
		// A full block of a power of two entries doubles.
		uint8_t* aBlock = static_cast<uint8_t*>(DefinitionAlloc(static_cast<int>(anEntrySize * 2 * aCount)));
		// Entries move as raw bytes, and ownership of their strings and arrays moves with them.
		// The old block is therefore deleted without DefinitionFreeMap.
		std::memcpy(aBlock, theArray->mArrayData, anEntrySize * aCount);
		delete[] static_cast<uint8_t*>(theArray->mArrayData);
		theArray->mArrayData = aBlock;
	}
	// Counted before it is read, so an entry that fails halfway is still reached by
	// DefinitionFreeArrayField.
	theArray->mArrayCount = aCount + 1;
	void* anEntry = static_cast<uint8_t*>(theArray->mArrayData) + anEntrySize * aCount;
	bool anEndedByTag = false;
	// A nested record must close with its end tag; running out of input here is an error, though
	// DefinitionLoadMap accepts it for the outermost record.
	if (!LoadMapInternal(theParser, aMap, anEntry, &anEndedByTag) || !anEndedByTag)
	{
		DefinitionXmlError(theParser, "failed to read sub def");
		return false;
	}
	return true;
}

namespace
{

// Reads the element by its row's kind.
bool ReadByKind(XMLParser* theParser, const DefField& theField, void* theDefinition)
{
	// The row's kind picks the type through which the member is written, so a row whose kind
	// differs from the real member would corrupt the record.
	switch (theField.mFieldType)
	{
	case DefFieldType::Int:
		return DefinitionReadIntField(theParser, DefMember<int32_t>(theDefinition, theField));
	case DefFieldType::Float:
		return DefinitionReadFloatField(theParser, DefMember<float>(theDefinition, theField));
	case DefFieldType::String:
		return DefinitionReadStringField(theParser, DefMember<const char*>(theDefinition, theField));
	case DefFieldType::Enum:
		return DefinitionReadEnumField(theParser, DefMember<int32_t>(theDefinition, theField), theField.Symbols());
	case DefFieldType::Vector2:
		return DefinitionReadVector2Field(theParser, DefMember<Vorla::VorlaVector2>(theDefinition, theField));
	case DefFieldType::Array:
		return DefinitionReadArrayField(theParser, DefMember<DefinitionArrayDef>(theDefinition, theField), &theField);
	case DefFieldType::FloatTrack:
		return DefinitionReadFloatTrackField(theParser, DefMember<FloatParameterTrack>(theDefinition, theField));
	case DefFieldType::Image:
		return DefinitionReadImageField(theParser, DefMember<Vorla::Image*>(theDefinition, theField));
	case DefFieldType::Font:
		return DefinitionReadFontField(theParser, DefMember<Vorla::_Font*>(theDefinition, theField));
	// Flags are matched by their symbol names in ReadFieldInternal. Getting here means the element
	// carries the name of the flags row itself, which is reported as a failed field.
	case DefFieldType::Flags:
	case DefFieldType::Invalid:
		break;
	}
	return false;
}

// Skips everything up to the end tag that matches a start tag just read.
void SkipElement(XMLParser* theParser)
{
	XMLElement anElement;
	// For "<a><b>x</b></a>" with the first tag read, the depth goes 1, 2, 1, 0. Texts do not
	// count, and the end of the input stops the loop as well.
	for (int aDepth = 1; aDepth > 0 && theParser->NextElement(&anElement);)
	{
		if (anElement.mKind == Vorla::ELEMENT_START)
			aDepth++;
		else if (anElement.mKind == Vorla::ELEMENT_END)
			aDepth--;
	}
}

// One child element; *theEnd is 1 at an end tag, 2 at the end of the input.
bool ReadFieldInternal(XMLParser* theParser, const DefMap* theDefMap, void* theDefinition, int* theEnd)
{
	*theEnd = 0;
	if (theParser->HasFailed())
		return false;
	XMLElement anElement;
	if (!theParser->NextElement(&anElement))
	{
		*theEnd = 2;
		return true;
	}
	// The field readers consume their own end tags, so one seen here closes the record itself.
	if (anElement.mKind == Vorla::ELEMENT_END)
	{
		*theEnd = 1;
		return true;
	}
	if (anElement.mKind != Vorla::ELEMENT_START)
	{
		DefinitionXmlError(theParser, "Missing element start");
		return false;
	}
	// The reference stays valid for the messages below because the field readers use XMLElement
	// objects of their own.
	const std::string& aName = anElement.mValue;
	for (const DefField* aField = theDefMap->mMapFields; !DefIsEndRow(*aField); aField++)
	{
		// A flag element is named after the flag, not the field, so these rows are tried by symbol
		// first. Rows go in table order, and an earlier field of the same name would win.
		if (aField->mFieldType == DefFieldType::Flags)
		{
			bool anIsFlag = false;
			const bool aRead = DefinitionReadFlagField(theParser, aName, DefMember<uint32_t>(theDefinition, *aField),
				aField->Symbols(), &anIsFlag);
			if (anIsFlag && !aRead)
			{
				DefinitionXmlError(theParser, "Failed to read '%s' field", aName.c_str());
				return false;
			}
			if (anIsFlag)
				return true;
		}
		if (strcasecmp(aField->mFieldName, aName.c_str()) != 0)
			continue;
		if (!ReadByKind(theParser, *aField, theDefinition))
		{
			DefinitionXmlError(theParser, "Failed to read '%s' field", aName.c_str());
			return false;
		}
		return true;
	}
	// Reported but not fatal: the element is skipped with all its children and the load goes on.
	DefinitionXmlError(theParser, "Ignoring unknown element '%s'", aName.c_str());
	SkipElement(theParser);
	return true;
}

bool LoadMapInternal(XMLParser* theParser, const DefMap* theDefMap, void* theDefinition, bool* theEndedByTag)
{
	// Clears the record without freeing, so the caller must pass one that owns nothing. Members a
	// constructor function does not set stay zero; maps with such a function do not get the
	// generic defaults.
	std::memset(theDefinition, 0, theDefMap->mMemberSize);
	if (theDefMap->mConstructorFunc != nullptr)
		theDefMap->mConstructorFunc(theDefinition);
	else
		DefinitionFillWithDefaults(theDefMap, theDefinition);
	for (;;)
	{
		int anEnd = 0;
		// The fields read so far stay in the record after a failure, and releasing them with
		// DefinitionFreeMap is left to the caller.
		if (!ReadFieldInternal(theParser, theDefMap, theDefinition, &anEnd))
			return false;
		if (anEnd != 0)
		{
			*theEndedByTag = anEnd == 1;
			return true;
		}
	}
}

} // namespace

bool DefinitionReadField(XMLParser* theParser, const DefMap* theDefMap, void* theDefinition, bool* theDone)
{
	// Reads one child and sets no defaults, so the record must be initialised beforehand. On
	// failure *theDone is false, so a loop has to test the result too and not wait for *theDone
	// alone.
	int anEnd = 0;
	const bool aRead = ReadFieldInternal(theParser, theDefMap, theDefinition, &anEnd);
	*theDone = anEnd != 0;
	return aRead;
}

bool DefinitionLoadMap(XMLParser* theParser, const DefMap* theDefMap, void* theDefinition)
{
	// Which way the record ended is dropped here: an end tag and the end of the input both count
	// as success.
	bool anEndedByTag = false;
	return LoadMapInternal(theParser, theDefMap, theDefinition, &anEndedByTag);
}
