// The bitmap font apart from its descriptor commands: the shared font data with its loads (the
// descriptor through the reader, the older widths file by hand) and its error report, the
// layers, the active layers a font picks and scales, measuring, and string drawing through the
// process-wide command pool and ordered buckets.
#include "framework/ImageFont.h"

#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "framework/ImageLib.h"
#include "framework/MemoryImage.h"
#include "framework/VorlaAppBase.h"
#include "framework/WholeFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Vorla
{

// Guards the command pool and the bucket lists below, which the fonts of the process share.
// DrawStringEx holds it from filling the buckets until the last glyph is drawn. It is not
// recursive, so code running inside that call, such as the hook, must not draw another string
// through an ImageFont.
std::mutex gRenderCritSec;
// Asked once for a string after its glyphs are queued; returning false keeps them from being
// drawn. Null means no hook.
DrawStringHook gDrawStringHook = nullptr;

namespace
{

// The largest widths file read; such a file lists at most a few hundred characters.
constexpr size_t kMaxWidthsFileSize = size_t(1) << 20;

// DrawStringEx takes commands from the front again on each call, so nothing in here outlives the
// string being drawn.
RenderCommand gRenderCommandPool[ImageFont::kRenderCommandPoolSize];
// Each bucket is a singly linked list of pool commands, and the buckets are drawn in rising order.
RenderCommand* gRenderHead[ImageFont::kRenderBucketCount];
// The last command of each bucket, so that appending needs no walk and glyphs of one bucket stay
// in text order.
RenderCommand* gRenderTail[ImageFont::kRenderBucketCount];

int ClampToInt(int64_t theValue)
{
	return int(std::clamp<int64_t>(theValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Glyph positions are kept well inside the int range, so that adding the context's translation
// in float cannot overflow; such glyphs lie far outside every image anyway.
constexpr int64_t kMaxGlyphCoord = int64_t(1) << 30;

int ClampGlyphCoord(int64_t theValue)
{
	return int(std::clamp<int64_t>(theValue, -kMaxGlyphCoord, kMaxGlyphCoord));
}

// The string whose glyphs the buckets hold, for gDrawStringHook: their cells together, moved by
// the context's translation as DrawImage moves them (scaled contexts aside).
DrawnString DrawnStringOf(Graphics* g, const _Font* theFont, std::string_view theText, const Color& theColor)
{
	// The bounds start reversed, so the first glyph replaces all four. If no glyph was queued, the
	// left stays above the right and the result is a default rectangle.
	int aLeft = std::numeric_limits<int>::max();
	int aTop = std::numeric_limits<int>::max();
	int aRight = std::numeric_limits<int>::min();
	int aBottom = std::numeric_limits<int>::min();
	for (int aBucket = 0; aBucket < ImageFont::kRenderBucketCount; aBucket++)
		for (const RenderCommand* aCommand = gRenderHead[aBucket]; aCommand != nullptr; aCommand = aCommand->mNext)
		{
			const int x = int(float(aCommand->mDest.mX) + g->mTransX);
			const int y = int(float(aCommand->mDest.mY) + g->mTransY);
			aLeft = std::min(aLeft, x);
			aTop = std::min(aTop, y);
			aRight = std::max(aRight, x + aCommand->mSrc.mWidth);
			aBottom = std::max(aBottom, y + aCommand->mSrc.mHeight);
		}
	const TRect<int> aBounds = aLeft <= aRight ? TRect<int>(aLeft, aTop, aRight - aLeft, aBottom - aTop) : TRect<int>();
	return { g, theFont, theText, theColor, aBounds };
}

// A double truncated toward zero; values beyond the int range saturate and NaN gives 0.
int TruncToInt(double theValue)
{
	// NaN compares false with both limits and would reach the cast below, which is undefined for
	// it.
	if (std::isnan(theValue))
		return 0;
	if (theValue >= double(std::numeric_limits<int>::max()))
		return std::numeric_limits<int>::max();
	if (theValue <= double(std::numeric_limits<int>::min()))
		return std::numeric_limits<int>::min();
	return int(theValue);
}

// A fixed set, unlike isspace, which follows the locale and is undefined for negative char values.
bool IsFormatSpace(char theChar)
{
	return theChar == ' ' || theChar == '\t' || theChar == '\n' || theChar == '\v' || theChar == '\f' ||
		theChar == '\r';
}

// Formatted reading of the widths file from memory: blanks are free around the items, and a
// number is an optional sign and decimal digits that must fit an int.
class WidthsReader
{
public:
	explicit WidthsReader(const std::string& theText) : mText(theText) {}

	void SkipSpace()
	{
		while (mPos < mText.size() && IsFormatSpace(mText[mPos]))
			mPos++;
	}

	// On failure *theValue is untouched and the position rests on the first non-blank character,
	// since digits are read through the local aPos.
	bool ReadInt(int* theValue)
	{
		SkipSpace();
		size_t aPos = mPos;
		bool aNegative = false;
		if (aPos < mText.size() && (mText[aPos] == '+' || mText[aPos] == '-'))
			aNegative = mText[aPos++] == '-';
		const size_t aDigitsStart = aPos;
		int64_t aValue = 0;
		while (aPos < mText.size() && mText[aPos] >= '0' && mText[aPos] <= '9')
		{
			aValue = aValue * 10 + (mText[aPos++] - '0');
			// Checked at each digit, so the 64-bit value cannot overflow however long the number
			// is. One above the int maximum is let through here because 2147483648 is valid behind
			// a minus sign.
			if (aValue > int64_t(std::numeric_limits<int>::max()) + 1)
				return false;
		}
		if (aPos == aDigitsStart)
			return false;
		aValue = aNegative ? -aValue : aValue;
		// Without a minus sign that one extra value does not fit.
		if (aValue > std::numeric_limits<int>::max())
			return false;
		*theValue = int(aValue);
		mPos = aPos;
		return true;
	}

	// One non-blank byte; false at the end of the text.
	bool ReadChar(char* theChar)
	{
		SkipSpace();
		if (mPos >= mText.size())
			return false;
		*theChar = mText[mPos++];
		return true;
	}

private:
	// A reference, not a copy: the text must outlive the reader.
	const std::string& mText;
	size_t mPos = 0;
};

// A letter counts as present when it has a non-zero width.
bool HasWidth(const FontLayer& theLayer, char32_t theChar)
{
	const CharData* aData = theLayer.FindCharData(theChar);
	return aData != nullptr && aData->mWidth != 0;
}

// An independent copy of an image owned by an active layer.
Image* CopyOwnedImage(Image* theImage, VorlaAppBase* theApp)
{
	if (theImage == nullptr)
		return nullptr;
	if (theApp != nullptr)
		return theApp->CopyImage(theImage);
	// Without an app the pixels are copied by hand. A source that is no MemoryImage, or has no
	// bits, yields a new image with no pixels set.
	MemoryImage* aSource = dynamic_cast<MemoryImage*>(theImage);
	MemoryImage* aCopy = new MemoryImage(nullptr);
	if (aSource != nullptr && aSource->GetBits() != nullptr)
		aCopy->SetBits(aSource->GetBits(), aSource->mWidth, aSource->mHeight, true);
	return aCopy;
}

// Stands in for a character that a layer lacks, so DrawStringEx can read its fields without null
// checks.
const CharData kEmptyCharData;

} // namespace

// ---- Characters and layers ----

int CharData::GetKerningOffset(char32_t theNext) const
{
	// Offsets are stored with the left character of a pair and keyed by the right one; a pair not
	// listed has no kerning.
	auto anItr = mKerningOffsets.find(theNext);
	return anItr != mKerningOffsets.end() ? anItr->second : 0;
}

FontLayer::FontLayer(FontData* theFontData) : mFontData(theFontData)
{
}

FontLayer::FontLayer(const FontLayer& theFontLayer) = default;

// Adds a default entry when the character is missing. Code that just looks a character up uses
// FindCharData, which leaves the map as it is.
CharData& FontLayer::GetCharData(char32_t theChar)
{
	return mCharDataMap[theChar];
}

const CharData* FontLayer::FindCharData(char32_t theChar) const
{
	auto anItr = mCharDataMap.find(theChar);
	return anItr != mCharDataMap.end() ? &anItr->second : nullptr;
}

Image* FontLayer::GetImage() const
{
	return static_cast<Image*>(mImage);
}

// ---- Font data ----

FontData::FontData() = default;

// The define values are held by raw pointer and owned here.
FontData::~FontData()
{
	for (auto& anEntry : mDefines)
		delete anEntry.second;
	mDefines.clear();
}

void FontData::Ref()
{
	mRefCount.fetch_add(1);
}

// fetch_sub returns the count before the decrement, so exactly one caller sees 1 and deletes the
// object. It must therefore live on the heap, and the caller must not touch it afterwards.
void FontData::DeRef()
{
	if (mRefCount.fetch_sub(1) == 1)
		delete this;
}

// Font data loaded without an app, as LoadLegacy does, falls back to the global one, which may
// itself be null.
VorlaAppBase* FontData::GetImageApp() const
{
	return mApp != nullptr ? mApp : gVorlaAppBase;
}

// Returns false in all cases, so a failing step can report and fail in one statement. Without an
// app nothing is shown. The line number and text are added when a command is current.
bool FontData::Error(const std::string& theError)
{
	if (mApp == nullptr)
		return false;
	std::string aMessage = mFontErrorHeader + theError;
	if (!mCommandText.empty())
		aMessage += " on Line " + StrFormat("%d:\r\n\r\n", int(mCommandLineNumber)) + mCommandText;
	mApp->Popup(aMessage);
	return false;
}

// True means that a load was attempted; whether the descriptor was accepted is in mInitialized.
// Data that is already initialized is refused and left unchanged.
bool FontData::Load(VorlaAppBase* theApp, const std::string& theFontDescFileName)
{
	if (mInitialized)
		return false;
	// The app and the header must be set before reading starts, because Error uses both.
	mApp = theApp;
	mCommandText.clear();
	mFontErrorHeader = "Font Descriptor Error in " + theFontDescFileName + "\r\n";
	mSourceFile = theFontDescFileName;
	mInitialized = LoadDescriptor(theFontDescFileName);
	return true;
}

// The widths file holds the width of the space, the ascent, then pairs of character and width; the
// glyphs lie side by side in the image. "5 12 A 7 B 6" gives a space of 5, an ascent of 12, A at x
// 0 with width 7 and B at x 7 with width 6.
bool FontData::LoadLegacy(Image* theFontImage, const std::string& theFontDescFileName)
{
	if (mInitialized)
		return false;

	FontLayer& aLayer = mFontLayerList.emplace_back(this);
	// The map keeps the layer's address, so the layer container must not move its elements.
	mFontLayerMap.emplace("", &aLayer);
	aLayer.mImage = dynamic_cast<MemoryImage*>(theFontImage);
	const int anImageWidth = theFontImage != nullptr ? theFontImage->mWidth : 0;
	const int anImageHeight = theFontImage != nullptr ? theFontImage->mHeight : 0;
	aLayer.mDefaultHeight = anImageHeight;
	aLayer.mAscent = anImageHeight;

	std::vector<uint8_t> aBytes;
	const WholeFileResult aRead = ReadWholeDiskFile(GetResourcePath(theFontDescFileName), kMaxWidthsFileSize, &aBytes);
	if (aRead == WHOLE_FILE_NOT_FOUND)
		return false;
	mSourceFile = theFontDescFileName;
	if (aRead != WHOLE_FILE_READ)
		return false;
	const std::string aText(aBytes.begin(), aBytes.end());

	WidthsReader aReader(aText);
	int aSpaceWidth = 0;
	int anAscent = 0;
	if (!aReader.ReadInt(&aSpaceWidth) || !aReader.ReadInt(&anAscent))
		return false;
	// The space cannot appear among the pairs, since ReadChar skips blanks, so its width comes
	// from the head of the file.
	aLayer.GetCharData(' ').mWidth = aSpaceWidth;
	aLayer.mAscent = anAscent;

	// NOTE: a negative width or a slice past the image's right edge ends the list, like a pair
	// that does not parse: the slices must stay inside the image.
	int aRunningX = 0;
	char aChar = 0;
	int aWidth = 0;
	// The list simply ends at the first pair that does not parse or at a zero byte; the characters
	// read so far stay and the load still succeeds.
	while (aReader.ReadChar(&aChar) && aChar != '\0' && aReader.ReadInt(&aWidth))
	{
		if (aWidth < 0 || int64_t(aRunningX) + aWidth > anImageWidth)
			break;
		// Through unsigned char, so that a byte such as 0xE9 becomes code point 0xE9; a signed
		// char would extend to a huge value.
		CharData& aData = aLayer.GetCharData(char32_t(static_cast<unsigned char>(aChar)));
		aData.mImageRect = TRect<int>(aRunningX, 0, aWidth, anImageHeight);
		aData.mWidth = aWidth;
		aRunningX += aWidth;
	}

	// A font with one case serves both: where 'A' has no width but 'a' has, 'A' is mapped to 'a',
	// and the second loop does the reverse. The target must have a width, so two letters cannot
	// map to each other.
	for (char32_t c = 'A'; c <= 'Z'; c++)
		if (!HasWidth(aLayer, c) && HasWidth(aLayer, c - 'A' + 'a'))
			mCharMap.emplace(c, c - 'A' + 'a');
	for (char32_t c = 'a'; c <= 'z'; c++)
		if (!HasWidth(aLayer, c) && HasWidth(aLayer, c - 'a' + 'A'))
			mCharMap.emplace(c, c - 'a' + 'A');

	mInitialized = true;
	return true;
}

// ---- Active layers ----

ActiveFontLayer::ActiveFontLayer(const ActiveFontLayer& theActiveFontLayer) :
	mBaseFontLayer(theActiveFontLayer.mBaseFontLayer),
	mScaledImage(theActiveFontLayer.mScaledImage),
	mOwnsImage(theActiveFontLayer.mOwnsImage),
	mScaledCharImageRects(theActiveFontLayer.mScaledCharImageRects)
{
	// The initializer copied the pointer. An owned image is now replaced by a clone, as each layer
	// deletes its own; an image borrowed from the base layer stays shared.
	if (mOwnsImage)
	{
		VorlaAppBase* anApp = mBaseFontLayer != nullptr ? mBaseFontLayer->mFontData->GetImageApp() : gVorlaAppBase;
		mScaledImage = CopyOwnedImage(theActiveFontLayer.mScaledImage, anApp);
	}
}

ActiveFontLayer::~ActiveFontLayer()
{
	if (mOwnsImage)
		delete mScaledImage;
}

// ---- Construction and settings ----

ImageFont::ImageFont(VorlaAppBase* theVorlaApp, const std::string& theFontDescFileName)
{
	// The font holds one reference for its whole life and gives it back in the destructor.
	mFontData = new FontData();
	mFontData->Ref();
	mFontData->Load(theVorlaApp, theFontDescFileName);
	// Read after loading, because the descriptor may set the default size, and before the layers
	// are built, because the size selects and scales them.
	mPointSize = mFontData->mDefaultPointSize;
	GenerateActiveFontLayers();
	mActiveListValid = true;
}

ImageFont::ImageFont(Image* theFontImage, const std::string& theFontDescFileName)
{
	mFontData = new FontData();
	mFontData->Ref();
	mFontData->LoadLegacy(theFontImage, theFontDescFileName);
	mPointSize = mFontData->mDefaultPointSize;
	GenerateActiveFontLayers();
	mActiveListValid = true;
}

ImageFont::ImageFont(Image* theFontImage)
{
	mFontData = new FontData();
	mFontData->Ref();
	mFontData->mInitialized = true;
	FontLayer& aLayer = mFontData->mFontLayerList.emplace_back(mFontData);
	mFontData->mFontLayerMap.emplace("", &aLayer);
	aLayer.mImage = dynamic_cast<MemoryImage*>(theFontImage);
	if (theFontImage != nullptr)
	{
		aLayer.mDefaultHeight = theFontImage->mHeight;
		aLayer.mAscent = theFontImage->mHeight;
	}
	mPointSize = 0;
	// Left invalid, so the first Prepare builds the layers and sees character data added before
	// then.
	mActiveListValid = false;
}

ImageFont::ImageFont(const ImageFont& theImageFont) :
	_Font(theImageFont),
	mFontData(theImageFont.mFontData),
	mPointSize(theImageFont.mPointSize),
	mTagVector(theImageFont.mTagVector),
	mActiveListValid(theImageFont.mActiveListValid),
	mActiveLayerList(theImageFont.mActiveLayerList),
	mScale(theImageFont.mScale),
	mForceScaledImagesWhite(theImageFont.mForceScaledImagesWhite)
{
	// The copy shares the font data but has its own active layers, so changing size, scale or tags
	// on one font does not disturb the other.
	mFontData->Ref();
}

ImageFont::~ImageFont()
{
	// Cleared before DeRef, which may delete the font data: the layers point to base layers inside
	// it and, when unscaled, to their images.
	mActiveLayerList.clear();
	mFontData->DeRef();
}

_Font* ImageFont::Duplicate()
{
	return new ImageFont(*this);
}

// Just marks the layers as stale. The next Prepare rebuilds them, so several changes in a row cost
// one rebuild; until then the metrics keep their old values.
void ImageFont::SetPointSize(int thePointSize)
{
	mPointSize = thePointSize;
	mActiveListValid = false;
}

int ImageFont::GetPointSize()
{
	return mPointSize;
}

void ImageFont::SetScale(double theScale)
{
	mScale = theScale;
	mActiveListValid = false;
}

int ImageFont::GetDefaultPointSize()
{
	return mFontData->mDefaultPointSize;
}

// Tags are kept in upper case and without duplicates. LayerIsActive compares them exactly, so the
// tags of a layer match only if they are in upper case too.
bool ImageFont::AddTag(const std::string& theTagName)
{
	if (HasTag(theTagName))
		return false;
	mTagVector.push_back(StringToUpper(theTagName));
	mActiveListValid = false;
	return true;
}

bool ImageFont::RemoveTag(const std::string& theTagName)
{
	auto anItr = std::find(mTagVector.begin(), mTagVector.end(), StringToUpper(theTagName));
	if (anItr == mTagVector.end())
		return false;
	mTagVector.erase(anItr);
	mActiveListValid = false;
	return true;
}

bool ImageFont::HasTag(const std::string& theTagName)
{
	return std::find(mTagVector.begin(), mTagVector.end(), StringToUpper(theTagName)) != mTagVector.end();
}

std::string ImageFont::GetDefine(const std::string& theName)
{
	DataElement* aValue = mFontData->Dereference(theName);
	return aValue != nullptr ? mFontData->DataElementToString(aValue) : std::string();
}

// One step only: the result is not looked up again.
char32_t ImageFont::GetMappedChar(char32_t theChar)
{
	auto anItr = mFontData->mCharMap.find(theChar);
	return anItr != mFontData->mCharMap.end() ? anItr->second : theChar;
}

// Measuring and drawing call this before they use the active layers, so a change of size, scale or
// tags takes effect there.
void ImageFont::Prepare()
{
	if (mActiveListValid)
		return;
	GenerateActiveFontLayers();
	mActiveListValid = true;
}

// ---- Active layer generation ----

bool ImageFont::LayerIsActive(const FontLayer& theLayer) const
{
	if (mPointSize < theLayer.mMinPointSize)
		return false;
	// A maximum of -1 means no upper limit; both limits are inclusive.
	if (theLayer.mMaxPointSize != -1 && mPointSize > theLayer.mMaxPointSize)
		return false;
	// The font must carry every required tag, and below, none of its tags may be one that the
	// layer excludes.
	for (const std::string& aTag : theLayer.mRequiredTags)
		if (std::find(mTagVector.begin(), mTagVector.end(), aTag) == mTagVector.end())
			return false;
	for (const std::string& aTag : mTagVector)
		if (std::find(theLayer.mExcludedTags.begin(), theLayer.mExcludedTags.end(), aTag) !=
			theLayer.mExcludedTags.end())
			return false;
	return true;
}

void ImageFont::GenerateActiveFontLayers()
{
	if (!mFontData->mInitialized)
		return;
	// The metrics are reset together with the list, since AddLayerMetrics accumulates them over
	// the layers.
	mActiveLayerList.clear();
	mAscent = 0;
	mAscentPadding = 0;
	mHeight = 0;
	mLineSpacingOffset = 0;

	bool isFirst = true;
	for (FontLayer& aLayer : mFontData->mFontLayerList)
	{
		if (!LayerIsActive(aLayer))
			continue;
		ActiveFontLayer& anActive = mActiveLayerList.emplace_back();
		anActive.mBaseFontLayer = &aLayer;

		const int aLayerPointSize = aLayer.mPointSize;
		bool noScaling = false;
		double aNum = 1.0;
		double aDen = 1.0;
		// The scaling is kept as a fraction. For a layer of size 12 and a font of size 18 it is 18
		// / 12, or 36 / 12 with a scale of 2. A layer of size 0 has no size of its own and follows
		// mScale alone.
		if (mScale == 1.0)
		{
			if (aLayerPointSize == 0 || aLayerPointSize == mPointSize)
				noScaling = true;
			else
			{
				aNum = mPointSize;
				aDen = aLayerPointSize;
			}
		}
		else if (aLayerPointSize != 0)
		{
			aNum = mScale * mPointSize;
			aDen = aLayerPointSize;
		}
		else
			aNum = mScale;

		BuildActiveLayer(anActive, noScaling, aNum, aDen);
		AddLayerMetrics(aLayer, aNum / aDen, isFirst);
		isFirst = false;
	}
}

void ImageFont::BuildActiveLayer(ActiveFontLayer& theActiveLayer, bool noScaling, double theNum, double theDen)
{
	const FontLayer& aLayer = *theActiveLayer.mBaseFontLayer;
	if (noScaling)
	{
		// An unscaled layer borrows the base image and copies its rectangles, so no pixels are
		// duplicated.
		theActiveLayer.mScaledImage = aLayer.GetImage();
		theActiveLayer.mOwnsImage = false;
		for (const auto& [aChar, aData] : aLayer.mCharDataMap)
			theActiveLayer.mScaledCharImageRects[aChar] = aData.mImageRect;
		return;
	}

	// Scaled glyphs are packed into one row, as high as the tallest. At 18 / 12, widths 10 and 7
	// become 15 and 10 (10.5 truncated), placed at x 0 and 15 in an image 25 wide.
	int64_t aTotalWidth = 0;
	int64_t aMaxHeight = 0;
	for (const auto& [aChar, aData] : aLayer.mCharDataMap)
	{
		const int aWidth = TruncToInt(double(aData.mImageRect.mWidth) * theNum / theDen);
		const int aHeight = TruncToInt(double(aData.mImageRect.mHeight) * theNum / theDen);
		theActiveLayer.mScaledCharImageRects[aChar] = TRect<int>(ClampToInt(aTotalWidth), 0, aWidth, aHeight);
		aTotalWidth += aWidth;
		aMaxHeight = std::max<int64_t>(aMaxHeight, aHeight);
	}

	// NOTE: a point size far above the layer's would ask for a huge image; beyond the image
	// size caps the layer gets an empty image and draws nothing.
	aTotalWidth = std::max<int64_t>(aTotalWidth, 0);
	if (!ImageLib::ImageSizeAllowed(aTotalWidth, aMaxHeight))
		aTotalWidth = aMaxHeight = 0;

	MemoryImage* anImage = new MemoryImage(mFontData->GetImageApp());
	anImage->Create(int(aTotalWidth), int(aMaxHeight));
	theActiveLayer.mScaledImage = anImage;
	theActiveLayer.mOwnsImage = true;
	// The empty image is already stored and owned at this point, so the layer is complete although
	// it has nothing to show.
	if (aTotalWidth == 0 || aMaxHeight == 0)
		return;

	if (Image* aSource = aLayer.GetImage())
	{
		Graphics g(anImage);
		for (const auto& [aChar, aData] : aLayer.mCharDataMap)
			g.DrawImage(aSource, theActiveLayer.mScaledCharImageRects[aChar], aData.mImageRect);
	}
	// Setting the lower 24 bits whitens a pixel and keeps its alpha: 0x80102030 becomes
	// 0x80FFFFFF. The glyph's shape then lies in the alpha alone.
	if (mForceScaledImagesWhite)
	{
		uint32_t* aBits = anImage->GetBits();
		const size_t aCount = anImage->GetPixelCount();
		for (size_t i = 0; aBits != nullptr && i < aCount; i++)
			aBits[i] |= 0x00FFFFFF;
		anImage->BitsChanged();
	}
	anImage->Palletize();
}

void ImageFont::AddLayerMetrics(const FontLayer& theLayer, double theRatio, bool isFirst)
{
	// A layer height of 0 counts as not given and falls back to the default height.
	const int aLayerHeight = theLayer.mHeight != 0 ? theLayer.mHeight : theLayer.mDefaultHeight;
	mAscent = std::max(mAscent, TruncToInt(theLayer.mAscent * theRatio));
	mHeight = std::max(mHeight, TruncToInt(aLayerHeight * theRatio));
	const int aPadding = TruncToInt(theLayer.mAscentPadding * theRatio);
	const int aSpacingOffset = TruncToInt(theLayer.mLineSpacingOffset * theRatio);
	// The first layer sets these two outright. Starting from 0, the minimum could not rise to a
	// positive padding, and the maximum would hide a negative spacing offset.
	if (isFirst)
	{
		mAscentPadding = aPadding;
		mLineSpacingOffset = aSpacingOffset;
	}
	else
	{
		mAscentPadding = std::min(mAscentPadding, aPadding);
		mLineSpacingOffset = std::max(mLineSpacingOffset, aSpacingOffset);
	}
}

// ---- Measuring ----

int ImageFont::CharWidthKern(char32_t theChar, char32_t thePrevChar)
{
	Prepare();
	theChar = GetMappedChar(theChar);
	// 0 means no previous character. Kerning is looked up with mapped characters here, as in
	// DrawStringEx.
	if (thePrevChar != 0)
		thePrevChar = GetMappedChar(thePrevChar);
	if (mActiveLayerList.empty())
		return 0;

	const double aPointScale = double(mPointSize) * mScale;
	// Layers lie on top of each other, so the widest one decides. Starting at 0 keeps negative
	// spacing or kerning from making the width negative.
	int64_t aMaxWidth = 0;
	for (const ActiveFontLayer& anActive : mActiveLayerList)
	{
		const FontLayer& aLayer = *anActive.mBaseFontLayer;
		const CharData* aData = aLayer.FindCharData(theChar);
		const double aWidth = aData != nullptr ? aData->mWidth : 0;
		double anExtra = 0;
		if (thePrevChar != 0)
		{
			// The pair's offset is stored with the left character, so it is the previous one that
			// is looked up.
			const CharData* aPrevData = aLayer.FindCharData(thePrevChar);
			anExtra = double(aLayer.mSpacing) + (aPrevData != nullptr ? aPrevData->GetKerningOffset(theChar) : 0);
		}
		int64_t aLayerWidth;
		// Width and extra are truncated separately, as DrawStringEx does. At 18 / 12 a width of 7
		// and an extra of 3 give 10 + 4 = 14, not 15.
		if (aLayer.mPointSize != 0)
			aLayerWidth = int64_t(TruncToInt(aWidth * aPointScale / aLayer.mPointSize)) +
				(thePrevChar != 0 ? TruncToInt(anExtra * aPointScale / aLayer.mPointSize) : 0);
		else
			aLayerWidth = int64_t(TruncToInt(aWidth * mScale)) + (thePrevChar != 0 ? TruncToInt(anExtra * mScale) : 0);
		aMaxWidth = std::max(aMaxWidth, aLayerWidth);
	}
	return ClampToInt(aMaxWidth);
}

int ImageFont::CharWidth(char32_t theChar)
{
	return CharWidthKern(theChar, 0);
}

// Spacing and kerning are counted with the right character of a pair, so the first one adds its
// bare width. Measuring stops where the decoder returns length 0.
int ImageFont::StringWidth(std::string_view theString)
{
	int64_t aWidth = 0;
	char32_t aPrevChar = 0;
	size_t aPos = 0;
	char32_t aChar = 0;
	while (int aLength = DecodeUTF8Char(theString, aPos, &aChar))
	{
		aWidth += CharWidthKern(aChar, aPrevChar);
		aPrevChar = aChar;
		aPos += size_t(aLength);
	}
	return ClampToInt(aWidth);
}

// ---- Drawing ----

void ImageFont::DrawString(Graphics* g, int theX, int theY, std::string_view theString, const Color& theColor,
	const TRect<int>&)
{
	// The clip rectangle passed in is not used; the glyphs are drawn through g.
	DrawStringEx(g, theX, theY, theString, theColor, nullptr, nullptr);
}

void ImageFont::DrawStringEx(Graphics* g, int theX, int theY, std::string_view theString, const Color& theColor,
	std::list<TRect<int>>* theDrawnAreas, int* theWidth)
{
	std::lock_guard<std::mutex> aLock(gRenderCritSec);
	// The lists still hold the commands of the previous string, whose images may be gone by now,
	// so they are emptied before anything can walk them.
	std::fill(std::begin(gRenderHead), std::end(gRenderHead), nullptr);
	std::fill(std::begin(gRenderTail), std::end(gRenderTail), nullptr);
	int aPoolUsed = 0;
	if (theDrawnAreas != nullptr)
		theDrawnAreas->clear();
	if (!mFontData->mInitialized)
	{
		if (theWidth != nullptr)
			*theWidth = 0;
		return;
	}

	Prepare();
	const bool wasColorizing = g->GetColorizeImages();
	// Colourizing lets the colour set for each glyph tint its image. The caller's setting is put
	// back on both ways out below.
	g->SetColorizeImages(true);

	// aCurX is where the current character starts in all layers, and aMaxX the furthest advance so
	// far. Both are 64-bit, so a long string cannot overflow them.
	int64_t aCurX = theX;
	int64_t aMaxX = theX;
	size_t aPos = 0;
	char32_t aChar = 0;
	int aLength = DecodeUTF8Char(theString, 0, &aChar);
	bool aPoolFull = false;
	while (aLength > 0 && !aPoolFull)
	{
		const size_t aNextPos = aPos + size_t(aLength);
		char32_t aNextChar = 0;
		// The next character is decoded ahead because spacing and kerning apply only between two
		// characters; the last one adds its bare width.
		const int aNextLength = DecodeUTF8Char(theString, aNextPos, &aNextChar);
		const char32_t aMapped = GetMappedChar(aChar);
		const char32_t aMappedNext = aNextLength > 0 ? GetMappedChar(aNextChar) : 0;

		int aLayerIndex = 0;
		for (const ActiveFontLayer& anActive : mActiveLayerList)
		{
			// A command is used per character and active layer, even for a glyph the layer lacks.
			// When the pool runs out the rest of the string is dropped, and the width covers what
			// was queued.
			if (aPoolUsed == kRenderCommandPoolSize)
			{
				aPoolFull = true;
				break;
			}
			const FontLayer& aLayer = *anActive.mBaseFontLayer;
			const CharData* aFound = aLayer.FindCharData(aMapped);
			const CharData& aData = aFound != nullptr ? *aFound : kEmptyCharData;
			const int aKerning = aMappedNext != 0 ? aData.GetKerningOffset(aMappedNext) : 0;

			double aScale = mScale;
			if (aLayer.mPointSize != 0)
				aScale *= float(mPointSize) / float(aLayer.mPointSize);

			int64_t aDestX, aDestY, anAdvance, anExtra = 0;
			const int64_t anOffsetX = int64_t(aLayer.mOffset.mX) + aData.mOffset.mX;
			// theY is the baseline and the rise is the distance up to the glyph's top. An ascent
			// of 12 and a character offset of 2 give a rise of 10, so at theY 100 the top lies at
			// 90.
			const int64_t aRise = int64_t(aLayer.mAscent) - aLayer.mOffset.mY - aData.mOffset.mY;
			// The unscaled case stays in whole numbers, with no rounding.
			if (aScale == 1.0)
			{
				aDestX = aCurX + anOffsetX;
				aDestY = theY - aRise;
				anAdvance = aData.mWidth;
				if (aMappedNext != 0)
					anExtra = int64_t(aLayer.mSpacing) + aKerning;
			}
			else
			{
				aDestX = aCurX + TruncToInt(double(anOffsetX) * aScale);
				// NOTE: in 64 bits: a huge rise saturates, and the int difference would overflow.
				aDestY = int64_t(theY) - TruncToInt(double(aRise) * aScale);
				anAdvance = TruncToInt(aData.mWidth * aScale);
				if (aMappedNext != 0)
					anExtra = TruncToInt((double(aLayer.mSpacing) + aKerning) * aScale);
			}

			Color aColor;
			for (int c = 0; c < 4; c++)
			{
				// Multiplier 255 keeps the component as it is. A value of 200 with multiplier 128
				// and 20 added gives 100 + 20 = 120.
				const int64_t aValue =
					int64_t(theColor[c]) * aLayer.mColorMult[c] / 255 + int64_t(aLayer.mColorAdd[c]);
				// NOTE: clamped below at 0 too; descriptor colours may be negative.
				aColor[c] = int(std::clamp<int64_t>(aValue, 0, 255));
			}
			// Lower buckets are drawn first, and 128 puts order 0 in the middle so that negative
			// orders can go behind. Layer 1 with a character order of -5 lands in bucket 124. The
			// clamp must agree with kRenderBucketCount, as the result indexes the arrays.
			const int aBucket =
				int(std::clamp<int64_t>(int64_t(aLayerIndex) + aLayer.mBaseOrder + aData.mOrder + 128, 0, 255));

			RenderCommand& aCommand = gRenderCommandPool[aPoolUsed++];
			aCommand.mImage = anActive.mScaledImage;
			aCommand.mDest = TPoint<int>(ClampGlyphCoord(aDestX), ClampGlyphCoord(aDestY));
			// A character without a rectangle gets a default one and still takes its place in the
			// queue.
			auto aRect = anActive.mScaledCharImageRects.find(aMapped);
			aCommand.mSrc = aRect != anActive.mScaledCharImageRects.end() ? aRect->second : TRect<int>();
			aCommand.mMode = aLayer.mDrawMode;
			aCommand.mColor = aColor;
			aCommand.mNext = nullptr;
			if (gRenderTail[aBucket] != nullptr)
				gRenderTail[aBucket]->mNext = &aCommand;
			else
				gRenderHead[aBucket] = &aCommand;
			gRenderTail[aBucket] = &aCommand;

			// The areas are in the context's own coordinates, before its translation, and one is
			// added per layer.
			if (theDrawnAreas != nullptr)
				theDrawnAreas->push_back(TRect<int>(aCommand.mDest.mX, aCommand.mDest.mY, aCommand.mSrc.mWidth,
					aCommand.mSrc.mHeight));
			// The layer that reaches furthest sets the start of the next character. Because the
			// old maximum is kept, the position never moves left, even with strong negative
			// kerning.
			aMaxX = std::max(aMaxX, aCurX + anAdvance + anExtra);
			aLayerIndex++;
		}
		if (aNextLength == 0)
			break;
		aCurX = aMaxX;
		aChar = aNextChar;
		aPos = aNextPos;
		aLength = aNextLength;
	}

	// Set before the hook is asked, so the caller gets the width even when the string is not
	// drawn.
	if (theWidth != nullptr)
		*theWidth = ClampToInt(aMaxX - theX);
	// The hook runs here because DrawnStringOf takes the bounds from the filled buckets.
	if (gDrawStringHook != nullptr && !gDrawStringHook(DrawnStringOf(g, this, theString, theColor)))
	{
		g->SetColorizeImages(wasColorizing);
		return;
	}

	const Color anOldColor = g->GetColor();
	for (int aBucket = 0; aBucket < kRenderBucketCount; aBucket++)
		for (RenderCommand* aCommand = gRenderHead[aBucket]; aCommand != nullptr; aCommand = aCommand->mNext)
		{
			// Mode -1 means the context's own mode. The old mode is put back after each glyph, so
			// a following glyph with -1 does not inherit this one's.
			const int anOldMode = g->GetDrawMode();
			if (aCommand->mMode != -1)
				g->SetDrawMode(aCommand->mMode);
			g->SetColor(aCommand->mColor);
			if (aCommand->mImage != nullptr)
				g->DrawImage(aCommand->mImage, aCommand->mDest.mX, aCommand->mDest.mY, aCommand->mSrc);
			g->SetDrawMode(anOldMode);
		}
	// The glyph loop changed the context's colour, which callers expect to find as they left it.
	g->SetColor(anOldColor);
	g->SetColorizeImages(wasColorizing);
}

} // namespace Vorla
