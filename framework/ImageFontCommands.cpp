// The command set of font descriptor files: what FontData::HandleCommand does with each command
// the descriptor reader hands it. Commands are tried in table order, case-insensitively; each
// checks its argument count, then its arguments from left to right, then list lengths.
#include "framework/Common.h"
#include "framework/ImageFont.h"
#include "framework/MemoryImage.h"
#include "framework/VorlaAppBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorla
{

namespace
{

// Each handler reports one of these texts through Error, which always returns false, so "return
// Error(...)" both tells the user and stops the load.
const char* const kInvalidParamCount = "Invalid Number of Parameters";
const char* const kInvalidParamType = "Invalid Paramater Type";
const char* const kListSizeMismatch = "List Size Mismatch";

// The cast is unchecked, so the element must not be a list; callers test mIsList first. The
// reference points into the element and lives only as long as it does.
const std::string& TokenOf(const DataElement* theElement)
{
	return static_cast<const SingleDataElement*>(theElement)->mTokenText;
}

// A fraction of 255 as a colour channel, truncated; values beyond the int range saturate.
int ChannelFromFraction(double theValue)
{
	// For example 0.5 gives 127.5 and so 127, and 1.0 gives 255. Results above 255 or below 0 are
	// not clamped to the channel range here.
	const double aValue = theValue * 255.0;
	// NaN fails both comparisons below and would reach the cast, and converting NaN or an
	// out-of-range double to int is undefined.
	if (std::isnan(aValue))
		return 0;
	if (aValue >= double(std::numeric_limits<int>::max()))
		return std::numeric_limits<int>::max();
	if (aValue <= double(std::numeric_limits<int>::min()))
		return std::numeric_limits<int>::min();
	return int(aValue);
}

// Whether a descriptor's image name leaves the descriptor's folder tree: a rooted name or one
// with a ".." component.
bool LeavesFolder(const std::string& theFile)
{
	if (theFile.empty())
		return false;
	// A leading slash of either kind is tested by hand besides IsPathRooted, so both separators
	// count as rooted whatever that function accepts.
	if (theFile[0] == '/' || theFile[0] == '\\' || IsPathRooted(theFile))
		return true;
	// Walks the components between separators of either kind. For "fonts/../a.png" it compares
	// "fonts", then the two characters at index 6, which match. Only a whole component counts, so
	// "a..b.png" passes.
	size_t aStart = 0;
	while (aStart <= theFile.size())
	{
		size_t anEnd = theFile.find_first_of("/\\", aStart);
		if (anEnd == std::string::npos)
			anEnd = theFile.size();
		if (theFile.compare(aStart, anEnd - aStart, "..") == 0)
			return true;
		// When no separator is left, anEnd is the size and this moves aStart one past it, which
		// ends the loop. A trailing slash leaves aStart equal to the size, which is still a valid
		// position for compare and gives an empty component.
		aStart = anEnd + 1;
	}
	return false;
}

} // namespace

// The counts exclude the command word itself. Handlers index theArgs without checking its size, so
// a count here must cover the highest index its handler reads; -1 fits only a handler that reads
// no fixed argument.
const FontData::CommandEntry FontData::kCommands[] = {
	{ "Define", 2, &FontData::CmdDefine },
	{ "CreateHorzSpanRectList", 3, &FontData::CmdCreateHorzSpanRectList },
	{ "SetDefaultPointSize", 1, &FontData::CmdSetDefaultPointSize },
	{ "SetCharMap", 2, &FontData::CmdSetCharMap },
	{ "CreateLayer", 1, &FontData::CmdCreateLayer },
	{ "CreateLayerFrom", 2, &FontData::CmdCreateLayerFrom },
	{ "LayerRequireTags", 2, &FontData::CmdLayerRequireTags },
	{ "LayerExcludeTags", 2, &FontData::CmdLayerExcludeTags },
	{ "LayerPointRange", 3, &FontData::CmdLayerPointRange },
	{ "LayerSetPointSize", 2, &FontData::CmdLayerSetPointSize },
	{ "LayerSetHeight", 2, &FontData::CmdLayerSetHeight },
	{ "LayerSetImage", 2, &FontData::CmdLayerSetImage },
	{ "LayerSetDrawMode", 2, &FontData::CmdLayerSetDrawMode },
	{ "LayerSetColorMult", 2, &FontData::CmdLayerSetColorMult },
	{ "LayerSetColorAdd", 2, &FontData::CmdLayerSetColorAdd },
	{ "LayerSetAscent", 2, &FontData::CmdLayerSetAscent },
	{ "LayerSetAscentPadding", 2, &FontData::CmdLayerSetAscentPadding },
	{ "LayerSetLineSpacingOffset", 2, &FontData::CmdLayerSetLineSpacingOffset },
	{ "LayerSetOffset", 2, &FontData::CmdLayerSetOffset },
	{ "LayerSetCharWidths", 3, &FontData::CmdLayerSetCharWidths },
	{ "LayerSetSpacing", 2, &FontData::CmdLayerSetSpacing },
	{ "LayerSetImageMap", 3, &FontData::CmdLayerSetImageMap },
	{ "LayerSetCharOffsets", 3, &FontData::CmdLayerSetCharOffsets },
	{ "LayerSetKerningPairs", 3, &FontData::CmdLayerSetKerningPairs },
	{ "LayerSetBaseOrder", 2, &FontData::CmdLayerSetBaseOrder },
	{ "LayerSetCharOrders", 3, &FontData::CmdLayerSetCharOrders },
	{ "LayerSetExInfo", -1, &FontData::CmdLayerSetExInfo },
};

// DecodeUTF8Char gives the number of bytes it consumed, and comparing that with the full size
// rejects trailing text: "A" consumes 1 of 1 and gives 65, while "AB" consumes 1 of 2 and gives 0.
char32_t UTF8CharToUTF32Char(std::string_view theString)
{
	char32_t aChar = 0;
	const int aLength = DecodeUTF8Char(theString, 0, &aChar);
	return aLength > 0 && size_t(aLength) == theString.size() ? aChar : 0;
}

// Finds the command by its first item and passes the remaining items to the handler through a
// member function pointer. The handler's result is returned unchanged, so a false from it stops
// the load.
bool FontData::HandleCommand(const ListDataElement& theParams)
{
	const ElementVector& anItems = theParams.mChildElements;
	if (anItems.empty() || anItems[0]->mIsList)
		return Error("Unknown Command");
	const std::string aWord = StringToUpper(TokenOf(anItems[0]));
	// Only the element pointers are copied; the elements stay those of theParams, so a handler
	// must duplicate whatever it wants to keep.
	const ElementVector anArgs(anItems.begin() + 1, anItems.end());
	for (const CommandEntry& anEntry : kCommands)
	{
		if (aWord != StringToUpper(anEntry.mName))
			continue;
		// This check is what makes theArgs[0] to theArgs[mNumParams - 1] valid in the handlers.
		// LayerPointRange with two arguments, for instance, ends here and never reaches
		// CmdLayerPointRange.
		if (anEntry.mNumParams >= 0 && anArgs.size() != size_t(anEntry.mNumParams))
			return Error(kInvalidParamCount);
		return (this->*anEntry.mHandler)(anArgs);
	}
	return Error("Unknown Command");
}

// ---- Argument forms ----

bool FontData::DataToName(DataElement* theSource, std::string* theName)
{
	if (theSource->mIsList)
		return false;
	*theName = StringToUpper(TokenOf(theSource));
	return true;
}

// Reads the token's own text as a number and does not look it up among the defines, so integer
// arguments read through here must be written out as literals.
bool FontData::DataToPlainInt(DataElement* theSource, int* theInt)
{
	return !theSource->mIsList && StringToInt(TokenOf(theSource), theInt);
}

// An unknown name is reported here as "Undefined Layer", while a list in place of a name fails
// without a report. Either way the command handlers then report kInvalidParamType. theFontLayer is
// written only on success.
bool FontData::DataToLayer(DataElement* theSource, FontLayer** theFontLayer)
{
	if (theSource->mIsList)
		return false;
	auto anItr = mFontLayerMap.find(StringToUpper(TokenOf(theSource)));
	if (anItr == mFontLayerMap.end())
	{
		Error("Undefined Layer");
		return false;
	}
	*theFontLayer = anItr->second;
	return true;
}

// theColor is written only on success, so a failed read leaves the caller's colour as it was.
bool FontData::GetColorFromDataElement(DataElement* theElement, Color& theColor)
{
	if (!theElement->mIsList)
	{
		int aValue = 0;
		if (!StringToInt(TokenOf(theElement), &aValue))
			return false;
		// Going through an unsigned type keeps the shifts well defined for negative numbers; -1
		// becomes 255 in all four channels.
		const uint32_t aPacked = uint32_t(aValue);
		// The bytes from the top are alpha, red, green and blue. 16711680 (0xFF0000) has a zero
		// top byte and so becomes opaque red. A fully transparent colour therefore needs the list
		// form, where a fourth value of 0 stays 0.
		const int anAlpha = int((aPacked >> 24) & 0xFF);
		theColor = Color(int((aPacked >> 16) & 0xFF), int((aPacked >> 8) & 0xFF), int(aPacked & 0xFF),
			anAlpha == 0 ? 255 : anAlpha);
		return true;
	}
	std::vector<double> aValues;
	if (!DataToDoubleVector(theElement, &aValues) || aValues.size() != 4)
		return false;
	theColor = Color(ChannelFromFraction(aValues[0]), ChannelFromFraction(aValues[1]),
		ChannelFromFraction(aValues[2]), ChannelFromFraction(aValues[3]));
	return true;
}

// The items of a resolved list, each read as a list of integers; an item that is not one
// gives an empty entry.
bool FontData::DataToRectList(DataElement* theSource, std::vector<std::vector<int>>* theRects, bool* allRects)
{
	ListDataElement aList;
	if (!DataToList(theSource, &aList))
		return false;
	*allRects = true;
	theRects->clear();
	for (const DataElement* anItem : aList.mChildElements)
	{
		// An entry is added for each item, good or bad, so that theRects keeps the same length and
		// indexes as the list and callers can pair it with their characters.
		std::vector<int>& aRect = theRects->emplace_back();
		bool isRect = anItem->mIsList;
		if (isRect)
			for (const DataElement* aNumber : static_cast<const ListDataElement*>(anItem)->mChildElements)
			{
				int aValue = 0;
				if (aNumber->mIsList || !StringToInt(TokenOf(aNumber), &aValue))
				{
					isRect = false;
					break;
				}
				aRect.push_back(aValue);
			}
		if (!isRect)
		{
			// Numbers read before the bad one are dropped as well, so a caller's size check sees
			// an empty entry rather than a partial rectangle that might happen to have the right
			// length.
			aRect.clear();
			*allRects = false;
		}
	}
	return true;
}

// Returns the new layer even when the name was taken. The map holds plain pointers into
// mFontLayerList, which works because a std::list never moves its elements as it grows; a vector
// would leave those pointers dangling.
FontLayer* FontData::AddLayer(const std::string& theName, const FontLayer* theSource)
{
	FontLayer& aLayer = theSource != nullptr ? mFontLayerList.emplace_back(*theSource) : mFontLayerList.emplace_back(this);
	// NOTE: a name in use keeps naming the earlier layer, while the new one stays in the list
	// and takes part in layer selection.
	if (!mFontLayerMap.emplace(theName, &aLayer).second)
		Error("Layer Already Exists");
	return &aLayer;
}

// Reads the first two arguments and hands back the third unread, because its form differs between
// commands. It has already reported any failure, so callers just return false instead of calling
// Error again.
bool FontData::LayerAndLists(const ElementVector& theArgs, FontLayer** theLayer, std::vector<std::string>* theChars,
	DataElement** theValues)
{
	if (!DataToLayer(theArgs[0], theLayer) || !DataToStringVector(theArgs[1], theChars))
		return Error(kInvalidParamType);
	*theValues = theArgs[2];
	return true;
}

// The member pointer chooses the field, so the plain integer setters share this one body. Both
// arguments are read before the field is written, so a failed command changes nothing; the value's
// range is not checked.
bool FontData::LayerIntCommand(const ElementVector& theArgs, int FontLayer::*theField)
{
	FontLayer* aLayer = nullptr;
	int aValue = 0;
	if (!DataToLayer(theArgs[0], &aLayer) || !DataToPlainInt(theArgs[1], &aValue))
		return Error(kInvalidParamType);
	aLayer->*theField = aValue;
	return true;
}

bool FontData::LayerTagsCommand(const ElementVector& theArgs, std::vector<std::string> FontLayer::*theTags)
{
	FontLayer* aLayer = nullptr;
	std::vector<std::string> aTags;
	if (!DataToLayer(theArgs[0], &aLayer) || !DataToStringVector(theArgs[1], &aTags))
		return Error(kInvalidParamType);
	// Tags are appended, so repeating the command for one layer adds to its list, and a layer made
	// by CreateLayerFrom adds to the tags it copied from its source.
	for (const std::string& aTag : aTags)
		(aLayer->*theTags).push_back(StringToUpper(aTag));
	return true;
}

bool FontData::LayerColorCommand(const ElementVector& theArgs, Color FontLayer::*theField)
{
	FontLayer* aLayer = nullptr;
	Color aColor;
	if (!DataToLayer(theArgs[0], &aLayer) || !GetColorFromDataElement(theArgs[1], aColor))
		return Error(kInvalidParamType);
	aLayer->*theField = aColor;
	return true;
}

// ---- Commands ----

bool FontData::CmdDefine(const ElementVector& theArgs)
{
	// A define's name must be a single token that does not itself count as an immediate value.
	if (theArgs[0]->mIsList || IsImmediate(TokenOf(theArgs[0])))
		return Error(kInvalidParamType);
	const std::string aName = StringToUpper(TokenOf(theArgs[0]));
	auto anOld = mDefines.find(aName);
	if (anOld != mDefines.end())
	{
		// mDefines holds owning raw pointers, so a value has to be deleted before its entry is
		// erased.
		delete anOld->second;
		mDefines.erase(anOld);
	}

	DataElement* aValue = nullptr;
	if (theArgs[1]->mIsList)
	{
		// GetValues fills this new list from the argument. It belongs to this method until it is
		// stored in mDefines, hence the delete on the failure path.
		ListDataElement* aList = new ListDataElement();
		if (!GetValues(static_cast<ListDataElement*>(theArgs[1]), aList))
		{
			delete aList;
			return false;
		}
		aValue = aList;
	}
	else
	{
		// A token naming an earlier define takes on that define's value; any other token is kept
		// as it is. Both are duplicated because mDefines deletes its values on redefinition, and a
		// shared pointer would then be deleted twice.
		DataElement* aBound = Dereference(TokenOf(theArgs[1]));
		aValue = aBound != nullptr ? aBound->Duplicate() : theArgs[1]->Duplicate();
	}
	mDefines[aName] = aValue;
	return true;
}

// Cuts a horizontal strip into side-by-side rectangles and binds the list to a name. With the
// rectangle 10, 20, 100, 30 and widths 5 and 7 it yields (10, 20, 5, 30) and (15, 20, 7, 30), a
// list of the shape LayerSetImageMap takes.
bool FontData::CmdCreateHorzSpanRectList(const ElementVector& theArgs)
{
	std::string aName;
	std::vector<int> aRect;
	std::vector<int> aWidths;
	if (!DataToName(theArgs[0], &aName) || !DataToIntVector(theArgs[1], &aRect) || aRect.size() != 4 ||
		!DataToIntVector(theArgs[2], &aWidths))
		return Error(kInvalidParamType);

	ListDataElement* aList = new ListDataElement();
	// The running x is 64 bits wide so that adding up the widths cannot overflow a signed int.
	int64_t anX = aRect[0];
	for (int aWidth : aWidths)
	{
		ListDataElement* anItem = new ListDataElement();
		// Values are stored as decimal text because descriptor elements hold tokens, which
		// DataToRectList later parses back into integers.
		for (int aValue : { int(anX), aRect[1], aWidth, aRect[3] })
			anItem->mChildElements.push_back(new SingleDataElement(StrFormat("%d", aValue)));
		aList->mChildElements.push_back(anItem);
		anX += aWidth;
	}
	// The subscript adds a null pointer for a new name, and deleting null does nothing, so a first
	// definition and a redefinition share these lines.
	DataElement*& aSlot = mDefines[aName];
	delete aSlot;
	aSlot = aList;
	return true;
}

bool FontData::CmdSetDefaultPointSize(const ElementVector& theArgs)
{
	if (!DataToPlainInt(theArgs[0], &mDefaultPointSize))
		return Error(kInvalidParamType);
	return true;
}

// Pairs the two lists by index. Pairs that are not one byte on each side are skipped while the
// others are still applied, and the command then fails at the end.
bool FontData::CmdSetCharMap(const ElementVector& theArgs)
{
	std::vector<std::string> aFrom;
	std::vector<std::string> aTo;
	if (!DataToStringVector(theArgs[0], &aFrom) || !DataToStringVector(theArgs[1], &aTo))
		return Error(kInvalidParamType);
	if (aFrom.size() != aTo.size())
		return Error(kListSizeMismatch);
	bool allValid = true;
	for (size_t i = 0; i < aFrom.size(); i++)
	{
		if (aFrom[i].size() != 1 || aTo[i].size() != 1)
		{
			allValid = false;
			continue;
		}
		// emplace keeps the first mapping when a source character appears twice. The cast through
		// unsigned char stops a byte above 127 from being sign-extended into a huge code point
		// where char is signed.
		mCharMap.emplace(char32_t(static_cast<unsigned char>(aFrom[i][0])),
			char32_t(static_cast<unsigned char>(aTo[i][0])));
	}
	return allValid ? true : Error(kInvalidParamType);
}

bool FontData::CmdCreateLayer(const ElementVector& theArgs)
{
	std::string aName;
	if (!DataToName(theArgs[0], &aName))
		return Error(kInvalidParamType);
	// The result is not needed: a name already in use has been reported by AddLayer, and the
	// command still succeeds, so the load goes on.
	AddLayer(aName, nullptr);
	return true;
}

// The source must already exist. The copy is taken at this moment, so later commands on either
// layer do not affect the other's settings.
bool FontData::CmdCreateLayerFrom(const ElementVector& theArgs)
{
	std::string aName;
	FontLayer* aSource = nullptr;
	if (!DataToName(theArgs[0], &aName) || !DataToLayer(theArgs[1], &aSource))
		return Error(kInvalidParamType);
	AddLayer(aName, aSource);
	return true;
}

bool FontData::CmdLayerRequireTags(const ElementVector& theArgs)
{
	return LayerTagsCommand(theArgs, &FontLayer::mRequiredTags);
}

bool FontData::CmdLayerExcludeTags(const ElementVector& theArgs)
{
	return LayerTagsCommand(theArgs, &FontLayer::mExcludedTags);
}

bool FontData::CmdLayerPointRange(const ElementVector& theArgs)
{
	FontLayer* aLayer = nullptr;
	// Both limits are read into locals first, so a bad maximum does not leave the layer with only
	// its minimum changed.
	int aMin = 0;
	int aMax = 0;
	if (!DataToLayer(theArgs[0], &aLayer) || !DataToPlainInt(theArgs[1], &aMin) ||
		!DataToPlainInt(theArgs[2], &aMax))
		return Error(kInvalidParamType);
	aLayer->mMinPointSize = aMin;
	aLayer->mMaxPointSize = aMax;
	return true;
}

bool FontData::CmdLayerSetPointSize(const ElementVector& theArgs)
{
	return LayerIntCommand(theArgs, &FontLayer::mPointSize);
}

bool FontData::CmdLayerSetHeight(const ElementVector& theArgs)
{
	return LayerIntCommand(theArgs, &FontLayer::mHeight);
}

bool FontData::CmdLayerSetImage(const ElementVector& theArgs)
{
	FontLayer* aLayer = nullptr;
	std::string aFile;
	if (!DataToLayer(theArgs[0], &aLayer) || !DataToString(theArgs[1], &aFile))
		return Error(kInvalidParamType);
	// NOTE: image names stay inside the descriptor's folder tree.
	if (LeavesFolder(aFile) || mApp == nullptr)
		return Error("Failed to Load Image");

	// The name is taken relative to the folder of the descriptor itself, not the working
	// directory.
	const std::string aPath = GetPathFrom(aFile, GetFileDir(mSourceFile));
	bool isNew = false;
	SharedImageRef anImageRef = mApp->GetSharedImage(aPath, "", &isNew);
	MemoryImage* anImage = anImageRef;
	if (anImage == nullptr)
		return Error("Failed to Load Image");
	// The image is shared between users, so the conversion is done only by the request that first
	// loaded it.
	if (isNew)
		anImage->Palletize();
	// The layer keeps its own reference, which holds the shared image after the local one goes.
	// This must happen before LayerSetImageMap, which checks its rectangles against the image's
	// size.
	aLayer->mImage = anImageRef;
	return true;
}

bool FontData::CmdLayerSetDrawMode(const ElementVector& theArgs)
{
	FontLayer* aLayer = nullptr;
	int aMode = 0;
	// Only 0 and 1 are accepted, so once a mode is set no command can return the layer to -1, the
	// default that keeps the context's mode.
	if (!DataToLayer(theArgs[0], &aLayer) || !DataToPlainInt(theArgs[1], &aMode) || (aMode != 0 && aMode != 1))
		return Error(kInvalidParamType);
	aLayer->mDrawMode = aMode;
	return true;
}

bool FontData::CmdLayerSetColorMult(const ElementVector& theArgs)
{
	return LayerColorCommand(theArgs, &FontLayer::mColorMult);
}

bool FontData::CmdLayerSetColorAdd(const ElementVector& theArgs)
{
	return LayerColorCommand(theArgs, &FontLayer::mColorAdd);
}

bool FontData::CmdLayerSetAscent(const ElementVector& theArgs)
{
	return LayerIntCommand(theArgs, &FontLayer::mAscent);
}

bool FontData::CmdLayerSetAscentPadding(const ElementVector& theArgs)
{
	return LayerIntCommand(theArgs, &FontLayer::mAscentPadding);
}

bool FontData::CmdLayerSetLineSpacingOffset(const ElementVector& theArgs)
{
	return LayerIntCommand(theArgs, &FontLayer::mLineSpacingOffset);
}

bool FontData::CmdLayerSetOffset(const ElementVector& theArgs)
{
	FontLayer* aLayer = nullptr;
	std::vector<int> anOffset;
	// The offset must hold exactly two integers, x then y; both are checked before mOffset is
	// touched.
	if (!DataToLayer(theArgs[0], &aLayer) || !DataToIntVector(theArgs[1], &anOffset) || anOffset.size() != 2)
		return Error(kInvalidParamType);
	aLayer->mOffset = TPoint<int>(anOffset[0], anOffset[1]);
	return true;
}

bool FontData::CmdLayerSetCharWidths(const ElementVector& theArgs)
{
	FontLayer* aLayer = nullptr;
	std::vector<std::string> aChars;
	DataElement* aValues = nullptr;
	std::vector<int> aWidths;
	if (!LayerAndLists(theArgs, &aLayer, &aChars, &aValues))
		return false;
	if (!DataToIntVector(aValues, &aWidths))
		return Error(kInvalidParamType);
	// All checks come before the first write, so a length mismatch leaves every width unchanged.
	if (aChars.size() != aWidths.size())
		return Error(kListSizeMismatch);
	// GetCharData adds missing entries, so widths may be given before or after the image map,
	// offsets or kerning of the same characters.
	for (size_t i = 0; i < aChars.size(); i++)
		aLayer->GetCharData(UTF8CharToUTF32Char(aChars[i])).mWidth = aWidths[i];
	return true;
}

bool FontData::CmdLayerSetSpacing(const ElementVector& theArgs)
{
	return LayerIntCommand(theArgs, &FontLayer::mSpacing);
}

// Gives each listed character its source rectangle, then recomputes the layer's default height. An
// entry without exactly four integers is skipped and makes the command fail at the end, after the
// good ones are applied.
bool FontData::CmdLayerSetImageMap(const ElementVector& theArgs)
{
	FontLayer* aLayer = nullptr;
	std::vector<std::string> aChars;
	DataElement* aValues = nullptr;
	std::vector<std::vector<int>> aRects;
	bool allRects = true;
	if (!LayerAndLists(theArgs, &aLayer, &aChars, &aValues))
		return false;
	if (!DataToRectList(aValues, &aRects, &allRects))
		return Error(kInvalidParamType);
	if (aChars.size() != aRects.size())
		return Error(kListSizeMismatch);
	// The bounds check needs the image's size, so LayerSetImage has to come first for this layer,
	// or for the layer it was copied from.
	Image* anImage = aLayer->GetImage();
	if (anImage == nullptr)
		return Error("Layer image not set");

	bool allApplied = true;
	for (size_t i = 0; i < aChars.size(); i++)
	{
		const std::vector<int>& aRect = aRects[i];
		if (aRect.size() != 4)
		{
			allApplied = false;
			continue;
		}
		// The sums below are made in 64 bits, since x + w in int could overflow and slip past the
		// comparison. A rectangle may end exactly at the image's edge: x 90 with w 10 fits a width
		// of 100.
		const int x = aRect[0], y = aRect[1], w = aRect[2], h = aRect[3];
		// NOTE: a negative width or height counts as out of bounds too.
		if (x < 0 || y < 0 || w < 0 || h < 0 || int64_t(x) + w > anImage->mWidth ||
			int64_t(y) + h > anImage->mHeight)
			return Error(StrFormat("Image rectangle out of bounds %d %d %d %d - %d %d", x, y, w, h,
				anImage->mWidth, anImage->mHeight));
		aLayer->GetCharData(UTF8CharToUTF32Char(aChars[i])).mImageRect = TRect<int>(x, y, w, h);
	}

	// The greatest rectangle height plus y offset over all the layer's characters, not just those
	// in this command, and never below 0. Heights 20 and 15 with offsets -2 and 5 give 18 and 20,
	// so 20. Offsets count as they stand now; LayerSetCharOffsets does not recompute this value.
	int64_t aDefaultHeight = 0;
	for (const auto& anEntry : aLayer->mCharDataMap)
		aDefaultHeight =
			std::max<int64_t>(aDefaultHeight, int64_t(anEntry.second.mImageRect.mHeight) + anEntry.second.mOffset.mY);
	aLayer->mDefaultHeight = int(std::min<int64_t>(aDefaultHeight, std::numeric_limits<int>::max()));
	return allApplied && allRects ? true : Error(kInvalidParamType);
}

bool FontData::CmdLayerSetCharOffsets(const ElementVector& theArgs)
{
	FontLayer* aLayer = nullptr;
	std::vector<std::string> aChars;
	DataElement* aValues = nullptr;
	std::vector<std::vector<int>> anOffsets;
	bool allRects = true;
	if (!LayerAndLists(theArgs, &aLayer, &aChars, &aValues))
		return false;
	if (!DataToRectList(aValues, &anOffsets, &allRects))
		return Error(kInvalidParamType);
	if (aChars.size() != anOffsets.size())
		return Error(kListSizeMismatch);
	bool allApplied = true;
	for (size_t i = 0; i < aChars.size(); i++)
	{
		// An item that was not a list of integers arrives as an empty entry, so this one test also
		// catches what allRects records.
		if (anOffsets[i].size() != 2)
		{
			allApplied = false;
			continue;
		}
		aLayer->GetCharData(UTF8CharToUTF32Char(aChars[i])).mOffset = TPoint<int>(anOffsets[i][0], anOffsets[i][1]);
	}
	return allApplied ? true : Error(kInvalidParamType);
}

// Each pair is one text of two characters, stored under the first: "AV" with -2 sets the offset
// for V in A's entry, which applies when V follows A.
bool FontData::CmdLayerSetKerningPairs(const ElementVector& theArgs)
{
	FontLayer* aLayer = nullptr;
	std::vector<std::string> aPairs;
	DataElement* aValues = nullptr;
	std::vector<int> anOffsets;
	if (!LayerAndLists(theArgs, &aLayer, &aPairs, &aValues))
		return false;
	if (!DataToIntVector(aValues, &anOffsets))
		return Error(kInvalidParamType);
	if (aPairs.size() != anOffsets.size())
		return Error(kListSizeMismatch);
	bool allApplied = true;
	for (size_t i = 0; i < aPairs.size(); i++)
	{
		char32_t aFirst = 0;
		char32_t aSecond = 0;
		// The second decode starts where the first ended, so characters of several bytes work. The
		// lengths must add up to the whole text, which rejects a single character as well as three
		// or more.
		const int aFirstLength = DecodeUTF8Char(aPairs[i], 0, &aFirst);
		const int aSecondLength = aFirstLength > 0 ? DecodeUTF8Char(aPairs[i], size_t(aFirstLength), &aSecond) : 0;
		if (aFirstLength == 0 || aSecondLength == 0 || size_t(aFirstLength + aSecondLength) != aPairs[i].size())
		{
			allApplied = false;
			continue;
		}
		// Assignment replaces an earlier offset, so the last value given for a pair wins.
		aLayer->GetCharData(aFirst).mKerningOffsets[aSecond] = anOffsets[i];
	}
	return allApplied ? true : Error(kInvalidParamType);
}

bool FontData::CmdLayerSetBaseOrder(const ElementVector& theArgs)
{
	return LayerIntCommand(theArgs, &FontLayer::mBaseOrder);
}

bool FontData::CmdLayerSetCharOrders(const ElementVector& theArgs)
{
	FontLayer* aLayer = nullptr;
	std::vector<std::string> aChars;
	DataElement* aValues = nullptr;
	std::vector<int> anOrders;
	if (!LayerAndLists(theArgs, &aLayer, &aChars, &aValues))
		return false;
	if (!DataToIntVector(aValues, &anOrders))
		return Error(kInvalidParamType);
	if (aChars.size() != anOrders.size())
		return Error(kListSizeMismatch);
	bool allApplied = true;
	for (size_t i = 0; i < aChars.size(); i++)
	{
		// The size counts bytes, so a character that takes several bytes in UTF-8 is skipped here
		// and the command fails at the end, unlike in LayerSetCharWidths, which decodes the text.
		if (aChars[i].size() != 1)
		{
			allApplied = false;
			continue;
		}
		aLayer->GetCharData(char32_t(static_cast<unsigned char>(aChars[i][0]))).mOrder = anOrders[i];
	}
	return allApplied ? true : Error(kInvalidParamType);
}

// Accepts any arguments and ignores them, so a descriptor containing this command still loads
// instead of stopping at "Unknown Command".
bool FontData::CmdLayerSetExInfo(const ElementVector&)
{
	return true;
}

} // namespace Vorla
