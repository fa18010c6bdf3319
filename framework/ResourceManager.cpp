// Reading the resource list: the manifest and its groups, the SetDefaults element, the common
// and per-kind attributes of images, sounds and fonts, and the manager's first-error record.
// Nothing is loaded here; ResourceManagerLoad.cpp turns the records into loaded objects.
#include "framework/ResourceManager.h"

#include "framework/Common.h"
#include "framework/ImageLib.h"
#include "framework/VorlaAppBase.h"
#include "framework/XMLParser.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace Vorla
{

// Turns an XML list into records filed twice: by id in a map for each kind and, in reading order,
// in the list of the current group. ParseResourcesFile opens the parser and looks for the root
// tag, DoParseResources sets up each group, and ParseResources hands its elements to the kind
// parsers. Those make a fresh record, let ParseCommonResource register it, and fill in whichever
// record KeepParsedRecord gives back. The parser, the current group and the defaults are members
// shared by these steps, so the order of elements in the list matters. Errors go through Fail,
// which keeps the first one and returns false for the caller to pass on.
bool (*gExtractResourcesByName)(ResourceManager*, const char*) = nullptr;

namespace
{

// Changes only A to Z, so the result does not depend on the locale and bytes above 127 pass
// through as they are.
unsigned char LowerAscii(unsigned char theChar)
{
	return (theChar >= 'A' && theChar <= 'Z') ? static_cast<unsigned char>(theChar + ('a' - 'A')) : theChar;
}

// What atoi reads (leading blanks, a sign, digits), clamped to the int range instead of
// overflowing.
int ReadInt(const char* theText)
{
	// strtol stops at the first character that is no digit, so "12px" gives 12 and "abc" gives 0.
	// It saturates at the range of long; where long is wider than int the clamp does the rest, and
	// "99999999999" ends as 2147483647 either way.
	long aValue = std::strtol(theText, nullptr, 10);
	return static_cast<int>(std::clamp<long>(aValue, INT_MIN, INT_MAX));
}

int ReadInt(const std::string& theText)
{
	return ReadInt(theText.c_str());
}

// The numbers of a comma-separated list: what atoi reads at the start and after each comma,
// so an empty item reads as 0.
void ReadIntVector(const std::string& theText, std::vector<int>& theDest)
{
	// The list may belong to a record that is being redefined, so old numbers go first. At least
	// one number is always stored: an empty text gives a single 0.
	theDest.clear();
	size_t aPos = 0;
	for (;;)
	{
		theDest.push_back(ReadInt(theText.c_str() + aPos));
		size_t aComma = theText.find(',', aPos);
		if (aComma == std::string::npos)
			break;
		// After a trailing comma this is the position of the terminating null, which still reads
		// as 0: "5,,7" gives 5, 0, 7 and "5," gives 5, 0.
		aPos = aComma + 1;
	}
}

// Flags count by presence alone, whatever their value: nopal="false" sets the flag just as
// nopal="1" does.
bool HasAttribute(const XMLElement& theElement, const char* theName)
{
	return theElement.mAttributes.find(theName) != theElement.mAttributes.end();
}

// The attribute's value, or null when the element lacks it.
const std::string* FindAttribute(const XMLElement& theElement, const char* theName)
{
	// The pointer leads into the element's own map, so it must be used before the next element is
	// read into the same object.
	auto anItr = theElement.mAttributes.find(theName);
	return anItr != theElement.mAttributes.end() ? &anItr->second : nullptr;
}

// The normalised folder of a SetDefaults path with one "/" after it; nothing for an empty one.
std::string DefaultPathOf(const std::string& theValue)
{
	// NOTE: an empty path clears the default; "/" alone would root every later path.
	if (theValue.empty())
		return std::string();
	std::string aPath = RemoveTrailingSlash(theValue);
	// Takes off the slashes that are still left, so that exactly one follows the folder:
	// "images//" becomes "images/".
	while (!aPath.empty() && aPath.back() == '/')
		aPath.pop_back();
	return aPath + "/";
}

// The animation attributes of an image; false for an unknown "anim" name.
bool ReadAnimation(const XMLElement& theElement, ResourceManager::ImageRes* theRes)
{
	AnimInfo& anInfo = theRes->mAnimInfo;
	const std::string* aName = FindAttribute(theElement, "anim");
	// Set before the first return because a redefined record may still carry the type of its
	// earlier definition.
	anInfo.mAnimType = ANIM_NONE;
	if (aName == nullptr || StringToLower(*aName) == "none")
		return true;
	if (StringToLower(*aName) == "once")
		anInfo.mAnimType = ANIM_ONCE;
	else if (StringToLower(*aName) == "pingpong")
		anInfo.mAnimType = ANIM_PINGPONG;
	else if (StringToLower(*aName) == "loop")
		anInfo.mAnimType = ANIM_LOOP;
	else
		return false;

	if (const std::string* aValue = FindAttribute(theElement, "framedelay"))
		anInfo.mFrameDelay = ReadInt(*aValue);
	// Only looked up here; a missing delay is passed to Compute as 0 below.
	const std::string* aBegin = FindAttribute(theElement, "begindelay");
	const std::string* anEnd = FindAttribute(theElement, "enddelay");
	if (const std::string* aValue = FindAttribute(theElement, "perframedelay"))
		ReadIntVector(*aValue, anInfo.mPerFrameDelay);
	if (const std::string* aValue = FindAttribute(theElement, "framemap"))
		ReadIntVector(*aValue, anInfo.mFrameMap);
	// NOTE: the cel count sizes the delay list; no image has more cels a side than pixels.
	const int aNumCels = std::min(std::max(theRes->mRows, theRes->mCols), ImageLib::kMaxImageSide);
	// The longer side of the grid counts, not the product: 1 row by 8 columns gives 8 cels, and so
	// does 4 by 8. The rows and columns must therefore be in the record before this function is
	// called.
	anInfo.Compute(aNumCels, aBegin != nullptr ? ReadInt(*aBegin) : 0, anEnd != nullptr ? ReadInt(*anEnd) : 0);
	return true;
}

} // namespace

// Two names that differ only in case are neither less nor greater, so the containers treat
// "Options" and "OPTIONS" as one key.
bool StringLessNoCase::operator()(const std::string& theLeft, const std::string& theRight) const
{
	return std::lexicographical_compare(theLeft.begin(), theLeft.end(), theRight.begin(), theRight.end(),
		[](char a, char b)
		{ return LowerAscii(static_cast<unsigned char>(a)) < LowerAscii(static_cast<unsigned char>(b)); });
}

ResourceManagerException::~ResourceManagerException()
{
}

ResourceManager::ResourceManager(VorlaAppBase* theApp) : mApp(theApp)
{
}

// ---- Files and the manifest ----

bool ResourceManager::ParseResourcesFile(const std::string& theFilename)
{
	// Drops a parser that an earlier call may have left; DoParseResources sets the pointer to null
	// when it is done.
	delete mXMLParser;
	mXMLParser = new XMLParser();
	if (!mXMLParser->OpenFile(theFilename))
		Fail("Resource file not found: " + theFilename);

	XMLElement anElement;
	for (;;)
	{
		// No failure returns from inside this loop. Control goes on to DoParseResources, which
		// deletes the parser and turns mHadError into the result. Since Fail keeps the first text,
		// a missing file is still reported as not found and not as a missing tag.
		if (mXMLParser->HasFailed())
		{
			Fail("Expecting ResourceManifest tag");
			break;
		}
		if (!mXMLParser->NextElement(&anElement))
		{
			Fail(mXMLParser->GetErrorText());
			break;
		}
		// Whatever comes before the first start tag is skipped; that tag has to be the root.
		if (anElement.mKind != ELEMENT_START)
			continue;
		if (anElement.mValue != "ResourceManifest")
			Fail("Expecting ResourceManifest tag");
		break;
	}
	return DoParseResources();
}

bool ResourceManager::ReparseResourcesFile(const std::string& theFilename)
{
	// The old setting is put back afterwards, so a later plain parse treats a repeated id as an
	// error again.
	bool anOldAllow = mAllowRedefinition;
	mAllowRedefinition = true;
	bool aResult = ParseResourcesFile(theFilename);
	mAllowRedefinition = anOldAllow;
	return aResult;
}

bool ResourceManager::DoParseResources()
{
	auto aReadGroup = [this](const XMLElement& theElement)
	{
		const std::string* anId = FindAttribute(theElement, "id");
		mCurResGroup = anId != nullptr ? *anId : std::string();
		// The pointer stays valid while more groups are added, because a std::map does not move
		// its entries. A group id met again, in whatever case, finds the same list and its records
		// are added to the end.
		mCurResGroupList = &mResGroupMap[mCurResGroup];
		if (mCurResGroup.empty())
			return Fail("No id specified.");
		return ParseResources();
	};
	ReadSections(*mXMLParser, "Resources", aReadGroup, [this](const std::string& theError) { Fail(theError); });
	if (mXMLParser->HasFailed())
		Fail(mXMLParser->GetErrorText());
	// Must follow the last Fail of the parse, which asks the parser for the line and file. With
	// the pointer null, later errors carry no position.
	delete mXMLParser;
	mXMLParser = nullptr;
	return !mHadError;
}

// One group, up to its end tag.
bool ResourceManager::ParseResources()
{
	XMLElement anElement;
	for (;;)
	{
		// NOTE: a list cut off inside a group must not pass for a complete one.
		if (!mXMLParser->NextElement(&anElement))
			return mXMLParser->HasFailed() ? false : Fail("Unexpected End of File");

		if (anElement.mKind == ELEMENT_START)
		{
			bool aParsed;
			if (anElement.mValue == "Image")
				aParsed = ParseImageResource(anElement);
			else if (anElement.mValue == "Sound")
				aParsed = ParseSoundResource(anElement);
			else if (anElement.mValue == "Font")
				aParsed = ParseFontResource(anElement);
			else if (anElement.mValue == "SetDefaults")
				aParsed = ParseSetDefaults(anElement);
			else
				return Fail("Invalid Section '" + anElement.mValue + "'");
			if (!aParsed)
				return false;

			// The next item after the start tag must be its end tag, so text or a nested element
			// inside a resource is an error. This read overwrites anElement, which is why the kind
			// parsers copy what they need from it.
			if (!mXMLParser->NextElement(&anElement))
				return mXMLParser->HasFailed() ? false : Fail("Unexpected End of File");
			if (anElement.mKind != ELEMENT_END)
				return Fail("Unexpected element found.");
		}
		else if (anElement.mKind == ELEMENT_TEXT)
			return Fail("Element Not Expected '" + anElement.mValue + "'");
		else if (anElement.mKind == ELEMENT_END)
			return true;
	}
}

// The defaults apply to the records read after this element. An attribute that is absent leaves
// its default alone, and neither a new group nor a new file resets them here. With
// idprefix="IMAGE_" a later id="LOGO" is registered as "IMAGE_LOGO".
bool ResourceManager::ParseSetDefaults(XMLElement& theElement)
{
	if (const std::string* aPath = FindAttribute(theElement, "path"))
		mDefaultPath = DefaultPathOf(*aPath);
	if (const std::string* aPrefix = FindAttribute(theElement, "idprefix"))
		mDefaultIdPrefix = RemoveTrailingSlash(*aPrefix);
	return true;
}

// ---- Resource elements ----

bool ResourceManager::ParseCommonResource(XMLElement& theElement, BaseRes* theRes, ResMap& theMap)
{
	// Cleared first so that a failure for another reason, such as a missing path, is not taken by
	// KeepParsedRecord for a redefinition left over from an earlier element.
	mIdAlreadyDefined = false;
	const std::string* aPath = FindAttribute(theElement, "path");
	if (aPath == nullptr || aPath->empty())
		return Fail("No path specified.");

	theRes->mAttributes = theElement.mAttributes;
	theRes->mFromProgram = false;
	// A leading "!" marks a special source and not a file, so the default folder is not put before
	// it; later checks look for these marks at the very start of the path.
	if ((*aPath)[0] == '!')
	{
		theRes->mPath = *aPath;
		theRes->mFromProgram = *aPath == "!program";
	}
	else
		theRes->mPath = mDefaultPath + *aPath;

	const std::string* anIdValue = FindAttribute(theElement, "id");
	// The default prefix goes before the id in both cases, whether it is written out or taken from
	// the file name of the path.
	std::string anId = mDefaultIdPrefix + (anIdValue != nullptr ? *anIdValue : GetFileName(theRes->mPath, true));
	theRes->mGroup = mCurResGroup;
	theRes->mId = anId;

	// insert leaves an existing entry untouched. On a duplicate theRes is in neither the map nor
	// the group list, and the caller still has to dispose of it. Ids are compared with case,
	// unlike group names.
	if (theMap.insert(ResMap::value_type(anId, theRes)).second)
	{
		if (mCurResGroupList != nullptr)
			mCurResGroupList->push_back(theRes);
		return true;
	}
	mIdAlreadyDefined = true;
	return Fail("Resource already defined.");
}

// The record a kind parser goes on with: theNew when it was registered. Under
// ReparseResourcesFile an id that exists already is a redefinition: the error is dropped and the
// existing record takes the new path and attributes, keeping its id, group and place. Otherwise
// null. theNew is deleted whenever it is not the result.
ResourceManager::BaseRes* ResourceManager::KeepParsedRecord(bool theRegistered, BaseRes* theNew, ResMap& theMap)
{
	if (theRegistered)
		return theNew;
	BaseRes* anOld = nullptr;
	if (mIdAlreadyDefined && mAllowRedefinition)
	{
		auto anItr = theMap.find(theNew->mId);
		// The callers cast the result to their own record type, so a record of another kind must
		// not be returned.
		if (anItr != theMap.end() && anItr->second->mType == theNew->mType)
		{
			// Without this the dropped error would make DoParseResources return false and would
			// keep Fail from recording a later, real one.
			mErrorText.clear();
			mHadError = false;
			anOld = anItr->second;
			anOld->mPath = theNew->mPath;
			anOld->mAttributes = theNew->mAttributes;
		}
	}
	delete theNew;
	return anOld;
}

bool ResourceManager::ParseImageResource(XMLElement& theElement)
{
	ImageRes* aNew = new ImageRes();
	auto aRes = static_cast<ImageRes*>(KeepParsedRecord(ParseCommonResource(theElement, aNew, mImageMap), aNew,
		mImageMap));
	if (aRes == nullptr)
		return false;

	// Without an application object the 3D case is assumed, so "nobits3d" counts and "nobits2d"
	// does not.
	const bool is3D = mApp == nullptr || mApp->Is3DAccelerated();
	// The flags are assigned both ways, not just switched on, so a redefinition without the
	// attribute resets them.
	aRes->mPalettize = !HasAttribute(theElement, "nopal");
	aRes->mA4R4G4B4 = HasAttribute(theElement, "a4r4g4b4");
	aRes->mDDSurface = HasAttribute(theElement, "ddsurface");
	aRes->mNoBits = HasAttribute(theElement, "nobits") || (is3D && HasAttribute(theElement, "nobits3d")) ||
		(!is3D && HasAttribute(theElement, "nobits2d"));
	aRes->mA8R8G8B8 = HasAttribute(theElement, "a8r8g8b8");
	aRes->mMinSubdivide = HasAttribute(theElement, "minsubdivide");
	aRes->mLookForAlpha = !HasAttribute(theElement, "noalpha");

	if (const std::string* aValue = FindAttribute(theElement, "alphaimage"))
		aRes->mAlphaImagePath = mDefaultPath + *aValue;
	aRes->mAlphaColor = 0xFFFFFF;
	if (const std::string* aValue = FindAttribute(theElement, "alphacolor"))
	{
		// Read as hexadecimal with or without "0x": "FF0000" gives 0xFF0000. A text that does not
		// start that way, such as "#FF0000", leaves the white set above.
		unsigned int aColor = 0;
		if (std::sscanf(aValue->c_str(), "%x", &aColor) == 1)
			aRes->mAlphaColor = aColor;
	}
	if (const std::string* aValue = FindAttribute(theElement, "variant"))
		aRes->mVariant = *aValue;
	if (const std::string* aValue = FindAttribute(theElement, "alphagrid"))
		aRes->mAlphaGridPath = mDefaultPath + *aValue;

	// A missing count means 1. Both must be read before ReadAnimation, which works out the number
	// of cels from them.
	const std::string* aRows = FindAttribute(theElement, "rows");
	aRes->mRows = aRows != nullptr ? ReadInt(*aRows) : 1;
	const std::string* aCols = FindAttribute(theElement, "cols");
	aRes->mCols = aCols != nullptr ? ReadInt(*aCols) : 1;

	// The record is registered by now and stays so; the false result only reports the error and
	// ends the group.
	if (!ReadAnimation(theElement, aRes))
		return Fail("Invalid animation type.");
	return true;
}

bool ResourceManager::ParseSoundResource(XMLElement& theElement)
{
	SoundRes* aNew = new SoundRes();
	auto aRes = static_cast<SoundRes*>(KeepParsedRecord(ParseCommonResource(theElement, aNew, mSoundMap), aNew,
		mSoundMap));
	if (aRes == nullptr)
		return false;
	// Written straight into the record, so a missing or unreadable volume leaves the value it had,
	// which is -1.0 in a new record.
	if (const std::string* aValue = FindAttribute(theElement, "volume"))
		std::sscanf(aValue->c_str(), "%lf", &aRes->mVolume);
	if (const std::string* aValue = FindAttribute(theElement, "pan"))
	{
		int aPan = 0;
		if (std::sscanf(aValue->c_str(), "%d", &aPan) == 1)
			aRes->mPan = aPan;
	}
	return true;
}

bool ResourceManager::ParseFontResource(XMLElement& theElement)
{
	FontRes* aNew = new FontRes();
	auto aRes = static_cast<FontRes*>(KeepParsedRecord(ParseCommonResource(theElement, aNew, mFontMap), aNew,
		mFontMap));
	if (aRes == nullptr)
		return false;
	// Kept as written, without the default folder; DoLoadFont passes it on in this form, and a
	// path that is not empty makes it build an image font.
	if (const std::string* aValue = FindAttribute(theElement, "image"))
		aRes->mImagePath = *aValue;
	if (const std::string* aValue = FindAttribute(theElement, "tags"))
		aRes->mTags = *aValue;

	if (!aRes->mPath.starts_with("!sys:"))
	{
		aRes->mSysFont = false;
		return true;
	}
	aRes->mSysFont = true;
	// Cuts the five characters of "!sys:", so "!sys:Name" leaves "Name". From here on mSysFont
	// alone tells that this is a system font.
	aRes->mPath = aRes->mPath.substr(5);
	const std::string* aSize = FindAttribute(theElement, "size");
	if (aSize != nullptr)
		aRes->mPointSize = ReadInt(*aSize);
	// The null test is needed besides the range test, since a redefined record may hold a positive
	// size from before. A size that is no number reads as 0 and fails too.
	if (aSize == nullptr || aRes->mPointSize <= 0)
		return Fail("SysFont needs point size");
	aRes->mBold = HasAttribute(theElement, "bold");
	aRes->mItalic = HasAttribute(theElement, "italic");
	aRes->mShadow = HasAttribute(theElement, "shadow");
	aRes->mUnderline = HasAttribute(theElement, "underline");
	return true;
}

// ---- Errors and the debugging listing ----

bool ResourceManager::Fail(const std::string& theError)
{
	// Later errors are often consequences of the first, so they do not replace its text. The
	// constant false lets callers report and leave in one statement.
	if (mHadError)
		return false;
	mHadError = true;
	mErrorText = theError;
	if (mXMLParser != nullptr)
	{
		int aLine = mXMLParser->GetCurrentLineNum();
		if (aLine > 0)
			mErrorText += " on Line " + std::to_string(aLine);
		std::string aFile = mXMLParser->GetFileName();
		if (!aFile.empty())
			mErrorText += " in File '" + aFile + "'";
	}
	return false;
}

bool ResourceManager::HadError()
{
	return mHadError;
}

std::string ResourceManager::GetErrorText()
{
	return mErrorText;
}

void ResourceManager::DumpCurResGroup(std::string& theDestStr)
{
	static const ResList kNoRecords;
	// Uses find and not the index operator, so that a listing never adds a group; an unknown group
	// is shown as 0 elements.
	auto aGroup = mResGroupMap.find(mCurResGroup);
	const ResList& aList = aGroup != mResGroupMap.end() ? aGroup->second : kNoRecords;
	// NOTE: the cursor belongs to one list; comparing it with another list's iterators is undefined.
	const bool aCursorHere = &aList == mCurResGroupList;

	theDestStr = StrFormat("About to dump %d elements from current res group name %s\r\n",
		static_cast<int>(aList.size()), mCurResGroup.c_str());
	for (auto anItr = aList.begin(); anItr != aList.end(); ++anItr)
	{
		const BaseRes* aRes = *anItr;
		theDestStr += StrFormat("%s: %s\r\n", aRes->mId.c_str(), aRes->mPath.c_str());
		// Tested before the kind, so a record from the program is listed as such and its kind is
		// not shown.
		if (aRes->mFromProgram)
			theDestStr += "     res is from program\r\n";
		else if (aRes->mType == RESOURCE_IMAGE)
			theDestStr += "     res is an image\r\n";
		else if (aRes->mType == RESOURCE_SOUND)
			theDestStr += "     res is a sound\r\n";
		else if (aRes->mType == RESOURCE_FONT)
			theDestStr += "     res is a font\r\n";
		// Marks the record just before the cursor: with the cursor on the third record the line
		// follows the second. A cursor on the first record gives no line, and one at the end of
		// the list gives it after the last record.
		if (aCursorHere && std::next(anItr) == ResList::const_iterator(mCurResGroupItr))
			theDestStr += "iterator has reached mCurResGroupItr\r\n";
	}
	theDestStr += "Done dumping resources\r\n";
}

} // namespace Vorla
