// The image registry, image utilities and file operations of the application object: the set of
// live memory images and the shared-image map (both under the renderer's mutex, since the loading
// thread makes and drops images while the main thread draws), pixel utilities on memory images,
// and whole-file reads through the package layer and crash-safe writes to the disk.
#include "framework/VorlaAppBase.h"

#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/ImageLib.h"
#include "framework/PakInterface.h"
#include "framework/WholeFile.h"
#include "framework/platform/SafeFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace Vorla
{

namespace
{

using RegistryLock = std::unique_lock<std::recursive_mutex>;

// The renderer's mutex, held until the lock goes; nothing is locked without a renderer.
RegistryLock LockRegistries(GLInterface* theRenderer)
{
	if (theRenderer == nullptr)
		return RegistryLock();
	return RegistryLock(theRenderer->mMutex);
}

MemoryImage* AsMemoryImage(Image* theImage)
{
	return dynamic_cast<MemoryImage*>(theImage);
}

// Whether the image's pixels live only in its palette form.
bool IsPalettized(const MemoryImage* theImage)
{
	return theImage->mBits == nullptr && theImage->mColorTable != nullptr && theImage->mColorIndices != nullptr;
}

// A 32-bit copy of the image's pixels. A palettized image is read through its palette and keeps
// that form (GetBits would turn it into a 32-bit image for good).
std::vector<uint32_t> PixelsOf(MemoryImage* theImage)
{
	const size_t aCount = theImage->GetPixelCount();
	std::vector<uint32_t> aPixels(aCount);
	if (IsPalettized(theImage))
	{
		for (size_t i = 0; i < aCount; i++)
			aPixels[i] = theImage->mColorTable[theImage->mColorIndices[i]];
		return aPixels;
	}
	const uint32_t* aBits = theImage->GetBits();
	if (aBits != nullptr && aCount != 0)
		std::memcpy(aPixels.data(), aBits, aCount * sizeof(uint32_t));
	return aPixels;
}

// Whether a rectangle of that size at (theX, theY) lies inside the image.
bool AreaInside(const Image* theImage, int theX, int theY, int theWidth, int theHeight)
{
	return theX >= 0 && theY >= 0 && theWidth >= 0 && theHeight >= 0 &&
		int64_t(theX) + theWidth <= theImage->mWidth && int64_t(theY) + theHeight <= theImage->mHeight;
}

int ClampByte(int64_t theValue)
{
	return int(std::clamp<int64_t>(theValue, 0, 255));
}

// One pixel multiplied by a colour, channel by channel. Colours within 0..255 scale by c / 256
// (so white darkens 255 to 254); brighter colours scale by c / 255 and saturate.
uint32_t ColorizePixel(uint32_t thePixel, const Color& theColor)
{
	const int aFactors[4] = { theColor.mBlue, theColor.mGreen, theColor.mRed, theColor.mAlpha };
	const bool aWithin = theColor.mRed <= 255 && theColor.mGreen <= 255 && theColor.mBlue <= 255 &&
		theColor.mAlpha <= 255;
	uint32_t aResult = 0;
	for (int i = 0; i < 4; i++)
	{
		const int64_t aProduct = int64_t((thePixel >> (8 * i)) & 0xFF) * aFactors[i];
		int64_t aValue;
		if (aWithin)
			aValue = aProduct >> 8;
		else
			aValue = aProduct > 65279 ? 255 : aProduct / 255;
		// NOTE: a negative factor would otherwise spill into the neighbouring channels.
		aResult |= uint32_t(ClampByte(aValue)) << (8 * i);
	}
	return aResult;
}

// Applies theChange to every palette entry of a palettized image, else to every 32-bit pixel.
template <typename Change>
void ChangeEachColor(MemoryImage* theImage, Change theChange)
{
	if (theImage->mColorTable != nullptr && theImage->mBits == nullptr)
	{
		for (int i = 0; i < 256; i++)
			theImage->mColorTable[i] = theChange(theImage->mColorTable[i]);
	}
	else
	{
		uint32_t* aBits = theImage->GetBits();
		const size_t aCount = theImage->GetPixelCount();
		for (size_t i = 0; aBits != nullptr && i < aCount; i++)
			aBits[i] = theChange(aBits[i]);
	}
	theImage->BitsChanged();
}

// Reverses each row of a theWidth x theHeight store, or the order of its rows.
template <typename Pixel>
void ReverseStore(Pixel* thePixels, int theWidth, int theHeight, bool theRows)
{
	if (thePixels == nullptr || theWidth <= 0 || theHeight <= 0)
		return;
	const size_t aWidth = size_t(theWidth);
	if (!theRows)
	{
		for (int y = 0; y < theHeight; y++)
			std::reverse(thePixels + size_t(y) * aWidth, thePixels + size_t(y + 1) * aWidth);
		return;
	}
	for (int y = 0; y < theHeight / 2; y++)
		std::swap_ranges(thePixels + size_t(y) * aWidth, thePixels + size_t(y + 1) * aWidth,
			thePixels + size_t(theHeight - 1 - y) * aWidth);
}

// Mirrors or flips a memory image in the form it is stored in.
void ReverseImage(Image* theImage, bool theRows)
{
	MemoryImage* anImage = AsMemoryImage(theImage);
	if (anImage == nullptr)
		return;
	if (IsPalettized(anImage))
		ReverseStore(anImage->mColorIndices, anImage->mWidth, anImage->mHeight, theRows);
	else
		ReverseStore(anImage->GetBits(), anImage->mWidth, anImage->mHeight, theRows);
	anImage->BitsChanged();
}

// The blend weight of the second image: 0 to 256.
int FadeWeight(double theFraction)
{
	// NOTE: a fraction outside 0..1 (or not a number) would push channels past their byte.
	if (!(theFraction > 0.0))
		return 0;
	if (theFraction >= 1.0)
		return 256;
	return int(256 * theFraction);
}

// Calls theCall on every registered memory image.
// NOTE: the renderer's mutex is held for the whole pass, so the loading thread cannot destroy an
// image while it is visited. The calls may add or remove images on this thread (the mutex is
// recursive), so the pass walks a copy and skips images that have left the set meanwhile.
void ForEachMemoryImage(VorlaAppBase* theApp, void (MemoryImage::*theCall)())
{
	RegistryLock aLock = LockRegistries(theApp->mGLInterface);
	const std::vector<MemoryImage*> anImages(theApp->mMemoryImageSet.begin(), theApp->mMemoryImageSet.end());
	for (MemoryImage* anImage : anImages)
	{
		if (theApp->mMemoryImageSet.count(anImage) != 0)
			(anImage->*theCall)();
	}
}

// Looks the key up and, when it is absent, inserts it with theImage; either way theRef gets a
// handle, all under the renderer's mutex. True when the entry was inserted.
bool InsertSharedImage(VorlaAppBase* theApp, const SharedImageKey& theKey, GLImage* theImage,
	SharedImageRef* theRef)
{
	RegistryLock aLock = LockRegistries(theApp->mGLInterface);
	auto [anItr, anInserted] = theApp->mSharedImageMap.try_emplace(theKey);
	if (anInserted)
		anItr->second.mImage = theImage;
	*theRef = &anItr->second;
	return anInserted;
}

} // namespace

// ---- Image registry ----

void VorlaAppBase::AddMemoryImage(MemoryImage* theMemoryImage)
{
	RegistryLock aLock = LockRegistries(mGLInterface);
	mMemoryImageSet.insert(theMemoryImage);
}

void VorlaAppBase::RemoveMemoryImage(MemoryImage* theMemoryImage)
{
	{
		RegistryLock aLock = LockRegistries(mGLInterface);
		mMemoryImageSet.erase(theMemoryImage);
	}
	Remove3DData(theMemoryImage);
}

void VorlaAppBase::Remove3DData(MemoryImage* theMemoryImage)
{
	if (mGLInterface != nullptr)
		mGLInterface->Remove3DData(theMemoryImage);
}

void VorlaAppBase::ReInitImages()
{
	ForEachMemoryImage(this, &MemoryImage::ReInit);
}

void VorlaAppBase::DeleteNativeImageData()
{
	ForEachMemoryImage(this, &MemoryImage::DeleteNativeData);
}

void VorlaAppBase::DeleteExtraImageData()
{
	ForEachMemoryImage(this, &MemoryImage::DeleteExtraBuffers);
}

void VorlaAppBase::CleanSharedImages()
{
	if (mGLInterface == nullptr)
		return;
	std::vector<GLImage*> anUnused;
	{
		RegistryLock aLock = LockRegistries(mGLInterface);
		// Cleared before the scan: a handle let go during it raises the flag for the next update.
		if (!mCleanupSharedImages.exchange(false))
			return;
		for (auto anItr = mSharedImageMap.begin(); anItr != mSharedImageMap.end();)
		{
			if (anItr->second.mRefCount.load() == 0)
			{
				anUnused.push_back(anItr->second.mImage);
				anItr = mSharedImageMap.erase(anItr);
			}
			else
				++anItr;
		}
	}
	for (GLImage* anImage : anUnused)
		delete anImage;
}

GLImage* VorlaAppBase::GetImage(const std::string& theFileName, bool commitBits)
{
	ImageLib::Image* aLoaded = ImageLib::GetImage(theFileName, true);
	if (aLoaded == nullptr)
		return nullptr;
	GLImage* anImage = new GLImage(mGLInterface);
	anImage->mFilePath = theFileName;
	anImage->SetBits(aLoaded->GetBits(), aLoaded->GetWidth(), aLoaded->GetHeight(), commitBits);
	delete aLoaded;
	return anImage;
}

SharedImageRef VorlaAppBase::SetSharedImage(const std::string& theFileName, const std::string& theVariant,
	GLImage* theImage, bool* isNew)
{
	const SharedImageKey aKey(StringToUpper(theFileName), StringToUpper(theVariant));
	SharedImageRef aRef;
	const bool anInserted = InsertSharedImage(this, aKey, theImage, &aRef);
	if (isNew != nullptr)
		*isNew = anInserted;
	return aRef;
}

// NOTE: no entry is handed out before its image exists. A missing entry's image is made outside
// the mutex (a new image registers under it, and loading must not stall the other thread); the
// second lookup decides, and a caller that lost the race deletes its own copy. A file that failed
// to load keeps its entry without an image, so it is never loaded again.
SharedImageRef VorlaAppBase::GetSharedImage(const std::string& theFileName, const std::string& theVariant,
	bool* isNew)
{
	const SharedImageKey aKey(StringToUpper(theFileName), StringToUpper(theVariant));
	SharedImageRef aRef;
	bool anInserted = false;
	{
		RegistryLock aLock = LockRegistries(mGLInterface);
		auto anItr = mSharedImageMap.find(aKey);
		if (anItr != mSharedImageMap.end())
			aRef = &anItr->second;
	}
	if (aRef.mSharedImage == nullptr)
	{
		const bool anEmpty = !theFileName.empty() && theFileName[0] == '!';
		GLImage* anImage = anEmpty ? new GLImage(mGLInterface) : GetImage(theFileName, false);
		anInserted = InsertSharedImage(this, aKey, anImage, &aRef);
		if (!anInserted)
			delete anImage;
	}
	if (isNew != nullptr)
		*isNew = anInserted;
	return aRef;
}

// ---- Image utilities ----

GLImage* VorlaAppBase::CopyImage(Image* theImage, const TRect<int>& theRect)
{
	if (theImage == nullptr)
		return nullptr;
	// The pixels are copied in memory: a drawing context would draw to the screen, not the copy.
	const int aWidth = std::max(theRect.mWidth, 0);
	const int aHeight = std::max(theRect.mHeight, 0);
	std::vector<uint32_t> aPixels(size_t(aWidth) * size_t(aHeight), 0);
	if (MemoryImage* aSource = AsMemoryImage(theImage))
	{
		const std::vector<uint32_t> aSourcePixels = PixelsOf(aSource);
		const TRect<int> aBounds(0, 0, aSource->mWidth, aSource->mHeight);
		for (int y = 0; y < aHeight; y++)
			for (int x = 0; x < aWidth; x++)
			{
				const int64_t aX = int64_t(theRect.mX) + x;
				const int64_t aY = int64_t(theRect.mY) + y;
				if (aX >= 0 && aY >= 0 && aX < aBounds.mWidth && aY < aBounds.mHeight)
					aPixels[size_t(y) * size_t(aWidth) + size_t(x)] =
						aSourcePixels[size_t(aY) * size_t(aBounds.mWidth) + size_t(aX)];
			}
	}
	GLImage* aCopy = new GLImage(mGLInterface);
	aCopy->SetBits(aPixels.data(), aWidth, aHeight, true);
	aCopy->CopyAttributes(theImage);
	return aCopy;
}

GLImage* VorlaAppBase::CopyImage(Image* theImage)
{
	if (theImage == nullptr)
		return nullptr;
	return CopyImage(theImage, TRect<int>(0, 0, theImage->mWidth, theImage->mHeight));
}

void VorlaAppBase::ColorizeImage(Image* theImage, const Color& theColor)
{
	MemoryImage* anImage = AsMemoryImage(theImage);
	if (anImage == nullptr)
		return;
	ChangeEachColor(anImage, [&](uint32_t thePixel) { return ColorizePixel(thePixel, theColor); });
}

GLImage* VorlaAppBase::CreateColorizedImage(Image* theImage, const Color& theColor)
{
	MemoryImage* aSource = AsMemoryImage(theImage);
	if (aSource == nullptr)
		return nullptr;
	GLImage* aCopy = new GLImage(mGLInterface);
	if (IsPalettized(aSource))
	{
		aCopy->mWidth = aSource->mWidth;
		aCopy->mHeight = aSource->mHeight;
		const size_t aCount = aSource->GetPixelCount();
		aCopy->mColorIndices = new uint8_t[aCount];
		std::memcpy(aCopy->mColorIndices, aSource->mColorIndices, aCount);
		aCopy->mColorTable = new uint32_t[256];
		for (int i = 0; i < 256; i++)
			aCopy->mColorTable[i] = ColorizePixel(aSource->mColorTable[i], theColor);
		aCopy->BitsChanged();
		return aCopy;
	}
	std::vector<uint32_t> aPixels = PixelsOf(aSource);
	for (uint32_t& aPixel : aPixels)
		aPixel = ColorizePixel(aPixel, theColor);
	aCopy->SetBits(aPixels.data(), aSource->mWidth, aSource->mHeight, true);
	return aCopy;
}

void VorlaAppBase::MirrorImage(Image* theImage)
{
	ReverseImage(theImage, false);
}

void VorlaAppBase::FlipImage(Image* theImage)
{
	ReverseImage(theImage, true);
}

GLImage* VorlaAppBase::CreateCrossfadeImage(Image* theImage1, const TRect<int>& theRect1, Image* theImage2,
	const TRect<int>& theRect2, double theFadeFactor)
{
	MemoryImage* aFirst = AsMemoryImage(theImage1);
	MemoryImage* aSecond = AsMemoryImage(theImage2);
	if (aFirst == nullptr || aSecond == nullptr)
		return nullptr;
	if (!AreaInside(aFirst, theRect1.mX, theRect1.mY, theRect1.mWidth, theRect1.mHeight) ||
		!AreaInside(aSecond, theRect2.mX, theRect2.mY, theRect2.mWidth, theRect2.mHeight))
		return nullptr;
	// NOTE: the second image is read over the first rectangle's size, so that area must fit too.
	if (!AreaInside(aSecond, theRect2.mX, theRect2.mY, theRect1.mWidth, theRect1.mHeight))
		return nullptr;

	const std::vector<uint32_t> aPixels1 = PixelsOf(aFirst);
	const std::vector<uint32_t> aPixels2 = PixelsOf(aSecond);
	const int aWeight = FadeWeight(theFadeFactor);
	const int aWidth = theRect1.mWidth;
	const int aHeight = theRect1.mHeight;
	std::vector<uint32_t> aResult(size_t(aWidth) * size_t(aHeight));
	for (int y = 0; y < aHeight; y++)
		for (int x = 0; x < aWidth; x++)
		{
			const uint32_t aColor1 =
				aPixels1[size_t(theRect1.mY + y) * size_t(aFirst->mWidth) + size_t(theRect1.mX + x)];
			const uint32_t aColor2 =
				aPixels2[size_t(theRect2.mY + y) * size_t(aSecond->mWidth) + size_t(theRect2.mX + x)];
			uint32_t aBlend = 0;
			for (int aShift = 0; aShift < 32; aShift += 8)
			{
				const uint32_t aChannel = (((aColor1 >> aShift) & 0xFF) * uint32_t(256 - aWeight) +
											  ((aColor2 >> aShift) & 0xFF) * uint32_t(aWeight)) >>
					8;
				aBlend |= aChannel << aShift;
			}
			aResult[size_t(y) * size_t(aWidth) + size_t(x)] = aBlend;
		}
	GLImage* anImage = new GLImage(mGLInterface);
	anImage->SetBits(aResult.data(), aWidth, aHeight, true);
	return anImage;
}

void VorlaAppBase::RotateImageHue(MemoryImage* theImage, int theDelta)
{
	if (theImage == nullptr)
		return;
	const int aDelta = ((theDelta % 256) + 256) % 256;
	ChangeEachColor(theImage, [&](uint32_t thePixel) {
		const uint32_t anHSL = RGBToHSL(int((thePixel >> 16) & 0xFF), int((thePixel >> 8) & 0xFF), int(thePixel & 0xFF));
		const int aHue = int((anHSL + uint32_t(aDelta)) & 0xFF);
		const uint32_t aRGB = HSLToRGB(aHue, int((anHSL >> 8) & 0xFF), int((anHSL >> 16) & 0xFF));
		return (thePixel & 0xFF000000) | (aRGB & 0x00FFFFFF);
	});
}

// NOTE: pure colours give a saturation of 256 and a hue of 1536 / 6 = 256, which would overflow
// their bytes: the hue wraps around its circle before the division and the saturation stops at 255.
uint32_t VorlaAppBase::RGBToHSL(int r, int g, int b)
{
	const int aMax = std::max({ r, g, b });
	const int aMin = std::min({ r, g, b });
	const int aLightness = (aMax + aMin) / 2;
	int aHue = 0;
	int aSaturation = 0;
	if (aMax != aMin)
	{
		const int aDelta = aMax - aMin;
		const int aSum = aMax + aMin;
		aSaturation = aSum <= 257 ? aDelta * 256 / aSum : aDelta * 256 / (512 - aSum);
		int aCircle;
		if (r == aMax)
			aCircle = g == aMin ? 1280 + ((r - b) << 8) / aDelta : 256 - ((r - g) << 8) / aDelta;
		else if (g == aMax)
			aCircle = b == aMin ? 256 + ((g - r) << 8) / aDelta : 768 - ((g - b) << 8) / aDelta;
		else
			aCircle = g == aMin ? 1280 - ((aMax - r) << 8) / aDelta : 768 + ((aMax - g) << 8) / aDelta;
		aHue = (((aCircle % 1536) + 1536) % 1536) / 6;
	}
	return 0xFF000000 | (uint32_t(ClampByte(aLightness)) << 16) | (uint32_t(ClampByte(aSaturation)) << 8) |
		uint32_t(ClampByte(aHue));
}

void VorlaAppBase::RGBToHSL(const uint32_t* theSource, uint32_t* theDest, int theSize)
{
	for (int i = 0; theSource != nullptr && theDest != nullptr && i < theSize; i++)
	{
		const uint32_t aPixel = theSource[i];
		const uint32_t anHSL = RGBToHSL(int((aPixel >> 16) & 0xFF), int((aPixel >> 8) & 0xFF), int(aPixel & 0xFF));
		theDest[i] = (aPixel & 0xFF000000) | (anHSL & 0x00FFFFFF);
	}
}

uint32_t VorlaAppBase::HSLToRGB(int h, int s, int l)
{
	const int aHue = ((h % 256) + 256) % 256;
	const int aSat = ClampByte(s);
	const int aLight = ClampByte(l);
	const int aHigh = aLight >= 128 ? aSat + aLight - (aSat * aLight) / 255 : (aSat + 255) * aLight / 255;
	const int aLow = 2 * aLight - aHigh;
	const int aSector = (aHue * 6) >> 8;
	const int aFraction = (aHue * 6) & 0xFF;
	const int aRising = aLow + (aHigh - aLow) * aFraction / 256;
	const int aFalling = aHigh - (aHigh - aLow) * aFraction / 256;
	int aRed;
	int aGreen;
	int aBlue;
	switch (aSector)
	{
	case 0: aRed = aHigh; aGreen = aRising; aBlue = aLow; break;
	case 1: aRed = aFalling; aGreen = aHigh; aBlue = aLow; break;
	case 2: aRed = aLow; aGreen = aHigh; aBlue = aRising; break;
	case 3: aRed = aLow; aGreen = aFalling; aBlue = aHigh; break;
	case 4: aRed = aRising; aGreen = aLow; aBlue = aHigh; break;
	default: aRed = aHigh; aGreen = aLow; aBlue = aFalling; break;
	}
	return 0xFF000000 | (uint32_t(ClampByte(aRed)) << 16) | (uint32_t(ClampByte(aGreen)) << 8) |
		uint32_t(ClampByte(aBlue));
}

void VorlaAppBase::HSLToRGB(const uint32_t* theSource, uint32_t* theDest, int theSize)
{
	for (int i = 0; theSource != nullptr && theDest != nullptr && i < theSize; i++)
	{
		const uint32_t aValue = theSource[i];
		const uint32_t aRGB = HSLToRGB(int(aValue & 0xFF), int((aValue >> 8) & 0xFF), int((aValue >> 16) & 0xFF));
		theDest[i] = (aValue & 0xFF000000) | (aRGB & 0x00FFFFFF);
	}
}

// The native forms need the renderer's display format; without a renderer there is none to build.
void VorlaAppBase::PrecacheAdditive(MemoryImage* theImage)
{
	if (theImage != nullptr && mGLInterface != nullptr)
		theImage->GetRLAdditiveData(mGLInterface);
}

void VorlaAppBase::PrecacheAlpha(MemoryImage* theImage)
{
	if (theImage != nullptr)
		theImage->GetRLAlphaData();
}

void VorlaAppBase::PrecacheNative(MemoryImage* theImage)
{
	if (theImage != nullptr && mGLInterface != nullptr)
		theImage->GetNativeAlphaData(mGLInterface);
}

// ---- File operations ----

bool VorlaAppBase::ReadBufferFromFile(const std::string& theFileName, Buffer* theBuffer,
	bool dontWriteToDemo)
{
	if (!dontWriteToDemo && DemoSuppliesResults())
		return ConsumeDemoFileRead(theBuffer);
	// NOTE: a file that cannot be read whole leaves the buffer untouched.
	std::vector<uint8_t> aBytes;
	const bool aResult =
		theBuffer != nullptr && ReadWholePakFile(theFileName, Buffer::MAX_BYTES, &aBytes) == WHOLE_FILE_READ;
	if (aResult)
	{
		theBuffer->Clear();
		theBuffer->SetData(aBytes.data(), int(aBytes.size()));
	}
	if (!dontWriteToDemo && DemoRecordsResults())
		RecordDemoFileRead(aResult ? theBuffer : nullptr);
	return aResult;
}

bool VorlaAppBase::ReadUTF8StringFromFile(const std::string& theFileName, std::string* theString)
{
	Buffer aBuffer;
	if (theString == nullptr || !ReadBufferFromFile(theFileName, &aBuffer, false))
		return false;
	return aBuffer.ToUTF8String(theString);
}

bool VorlaAppBase::FileExists(const std::string& theFileName)
{
	if (DemoSuppliesResults())
		return ConsumeDemoResult();
	PFILE* aFile = gPakInterface != nullptr ? gPakInterface->FOpen(theFileName.c_str(), "rb") : nullptr;
	const bool aResult = aFile != nullptr;
	if (aFile != nullptr)
		gPakInterface->FClose(aFile);
	if (DemoRecordsResults())
		RecordDemoResult(DEMO_FILE_EXISTS, aResult);
	return aResult;
}

bool VorlaAppBase::WriteBytesToFile(const std::string& theFileName, const void* theData, unsigned long theDataLen)
{
	if (DemoSuppliesResults())
		return ConsumeDemoResult();
	bool aResult = false;
	if (theData != nullptr || theDataLen == 0)
	{
		MkDir(GetFileDir(theFileName));
		aResult = SafeWriteFile(theFileName, theData, size_t(theDataLen));
	}
	if (DemoRecordsResults())
		RecordDemoResult(DEMO_FILE_WRITE, aResult);
	return aResult;
}

bool VorlaAppBase::WriteBufferToFile(const std::string& theFileName, const Buffer* theBuffer)
{
	if (theBuffer == nullptr)
		return false;
	return WriteBytesToFile(theFileName, theBuffer->GetDataPtr(), static_cast<unsigned long>(theBuffer->GetDataLen()));
}

bool VorlaAppBase::EraseFile(const std::string& theFileName)
{
	if (mPlayingDemo)
		return true;
	// A damaged file that could not be kept aside stays as it was for the whole start.
	if (IsFileLeftAlone(theFileName))
		return false;
	return std::remove(theFileName.c_str()) == 0;
}

} // namespace Vorla
