// The pixel store of a memory image: allocation with its end marker, the palette form, the alpha
// classification, change counting and the native, run-length alpha and run-length additive
// caches, built lazily and dropped on change. Calls to the image's own slots stay virtual.
#include "framework/MemoryImage.h"

#include <cstring>

#include "framework/GLInterface.h"
#include "framework/NativeDisplay.h"
#include "framework/Quantize.h"
#include "framework/VorlaAppBase.h"

namespace Vorla
{

namespace
{

// The display format of the global application's renderer, or null when there is none.
NativeDisplay* RendererDisplay()
{
	return gVorlaAppBase != nullptr ? gVorlaAppBase->mGLInterface : nullptr;
}

// Reads the image's textures back into its store through its application's renderer; false
// without one.
bool RecoverFromTexture(MemoryImage* theImage)
{
	VorlaAppBase* anApp = theImage->mApp != nullptr ? theImage->mApp : gVorlaAppBase;
	GLInterface* aRenderer = anApp != nullptr ? anApp->mGLInterface : nullptr;
	return aRenderer != nullptr && aRenderer->RecoverBits(theImage);
}

// Shifts left by a positive amount, right by a negative one; 32 places or more give 0.
uint32_t ShiftBy(uint32_t theValue, int theAmount)
{
	if (theAmount >= 32 || theAmount <= -32)
		return 0;
	return theAmount >= 0 ? theValue << theAmount : theValue >> -theAmount;
}

// One colour channel premultiplied by f = alpha + 1 and placed in its display field.
uint32_t NativeField(uint32_t theChannel, uint32_t theFactor, int theBits, int theShift, int theMask)
{
	const uint32_t aValue = theChannel * theFactor / 256;
	return ShiftBy(ShiftBy(aValue, theBits - 8), theShift) & uint32_t(theMask);
}

// A straight-alpha 0xAARRGGBB pixel in the display format, premultiplied, alpha in the top byte.
uint32_t ToNative(uint32_t thePixel, const NativeDisplay& theNative)
{
	const uint32_t anAlpha = thePixel >> 24;
	const uint32_t aFactor = anAlpha + 1;
	return NativeField((thePixel >> 16) & 0xFF, aFactor, theNative.mRedBits, theNative.mRedShift,
			   theNative.mRedMask) |
		NativeField((thePixel >> 8) & 0xFF, aFactor, theNative.mGreenBits, theNative.mGreenShift,
			theNative.mGreenMask) |
		NativeField(thePixel & 0xFF, aFactor, theNative.mBlueBits, theNative.mBlueShift, theNative.mBlueMask) |
		(anAlpha << 24);
}

// One channel of a native word taken back out of its field and un-premultiplied.
uint32_t FromNativeField(uint32_t theWord, uint32_t theFactor, int theBits, int theShift, int theMask)
{
	const uint64_t aMask = uint32_t(theMask);
	uint64_t aValue = (theWord & aMask) * 256 / theFactor;
	aValue &= aMask;
	const int aShift = theBits + theShift;
	if (aShift < 0 || aShift >= 64)
		return 0;
	return uint32_t((aValue * 256) >> aShift) & 0xFF;
}

uint32_t FromNative(uint32_t theWord, const NativeDisplay& theNative)
{
	const uint32_t anAlpha = theWord >> 24;
	const uint32_t aFactor = anAlpha + 1;
	const uint32_t aRed =
		FromNativeField(theWord, aFactor, theNative.mRedBits, theNative.mRedShift, theNative.mRedMask);
	const uint32_t aGreen =
		FromNativeField(theWord, aFactor, theNative.mGreenBits, theNative.mGreenShift, theNative.mGreenMask);
	const uint32_t aBlue =
		FromNativeField(theWord, aFactor, theNative.mBlueBits, theNative.mBlueShift, theNative.mBlueMask);
	return (anAlpha << 24) | (aRed << 16) | (aGreen << 8) | aBlue;
}

// Alpha classes of the run-length alpha cache: transparent, opaque, anything between.
int AlphaClass(uint32_t theAlpha)
{
	return theAlpha == 0 ? 0 : (theAlpha == 255 ? 1 : 2);
}

// Fills theRuns with, per pixel, the pixels left in its run of equal classes within its row,
// itself included and capped at 255. theClassOf(i) gives the class of pixel i.
template <typename ClassOf>
void BuildRuns(uint8_t* theRuns, int theWidth, int theHeight, ClassOf theClassOf)
{
	for (int y = 0; y < theHeight; y++)
	{
		const size_t aRow = size_t(y) * size_t(theWidth);
		int aRun = 0;
		int aNextClass = -1;
		for (int x = theWidth - 1; x >= 0; x--)
		{
			const int aClass = theClassOf(aRow + size_t(x));
			aRun = aClass == aNextClass ? aRun + 1 : 1;
			aNextClass = aClass;
			theRuns[aRow + size_t(x)] = uint8_t(aRun > 255 ? 255 : aRun);
		}
	}
}

} // namespace

MemoryImage::MemoryImage() :
	mApp(gVorlaAppBase)
{
	Register();
}

MemoryImage::MemoryImage(VorlaAppBase* theApp) :
	mApp(theApp)
{
	Register();
}

MemoryImage::~MemoryImage()
{
	if (mApp != nullptr)
		mApp->RemoveMemoryImage(this);
	FreeStore();
	FreeCaches();
	FreePalette();
}

void MemoryImage::Register()
{
	if (mApp != nullptr)
		mApp->AddMemoryImage(this);
}

void MemoryImage::Init()
{
	FreeStore();
	FreeCaches();
	FreePalette();
	mBitsChangedCount = 0;
	mTextureData = nullptr;
	mTextureFlags = 0;
	mForcedMode = false;
	mHasTrans = false;
	mHasAlpha = false;
	mIsVolatile = false;
	mPurgeBits = false;
	mWantPal = false;
	mBitsChanged = false;
	Register();
}

size_t MemoryImage::GetPixelCount() const
{
	const size_t aWidth = mWidth > 0 ? size_t(mWidth) : 0;
	const size_t aHeight = mHeight > 0 ? size_t(mHeight) : 0;
	return aWidth * aHeight;
}

void MemoryImage::FreeStore()
{
	delete[] mBits;
	mBits = nullptr;
}

void MemoryImage::FreePalette()
{
	delete[] mColorTable;
	mColorTable = nullptr;
	delete[] mColorIndices;
	mColorIndices = nullptr;
}

void MemoryImage::FreeCaches()
{
	delete[] mNativeAlphaData;
	mNativeAlphaData = nullptr;
	delete[] mRLAlphaData;
	mRLAlphaData = nullptr;
	delete[] mRLAdditiveData;
	mRLAdditiveData = nullptr;
}

uint32_t* MemoryImage::GetBits()
{
	if (mBits != nullptr)
		return mBits;

	const size_t aCount = GetPixelCount();
	mBits = new uint32_t[aCount + 1];
	mBits[aCount] = kEndMarker;

	if (mColorTable != nullptr && mColorIndices != nullptr)
	{
		for (size_t i = 0; i < aCount; i++)
			mBits[i] = mColorTable[mColorIndices[i]];
		FreePalette();
		delete[] mNativeAlphaData;
		mNativeAlphaData = nullptr;
		return mBits;
	}

	const NativeDisplay* aDisplay = RendererDisplay();
	if (mNativeAlphaData != nullptr && aDisplay != nullptr)
	{
		for (size_t i = 0; i < aCount; i++)
			mBits[i] = FromNative(mNativeAlphaData[i], *aDisplay);
		return mBits;
	}

	if (mTextureData != nullptr && RecoverFromTexture(this))
		return mBits;

	std::memset(mBits, 0, aCount * sizeof(uint32_t));
	return mBits;
}

void MemoryImage::BitsChanged()
{
	mBitsChangedCount++;
	mBitsChanged = true;
	FreeCaches();
}

void MemoryImage::CommitBits()
{
	if (!mBitsChanged || mForcedMode)
		return;

	if (mBits != nullptr || mColorTable != nullptr)
	{
		const uint32_t* aPixels = mBits != nullptr ? mBits : mColorTable;
		const size_t aCount = mBits != nullptr ? GetPixelCount() : 256;
		mHasTrans = false;
		mHasAlpha = false;
		for (size_t i = 0; i < aCount; i++)
		{
			const uint32_t anAlpha = aPixels[i] >> 24;
			if (anAlpha == 0)
				mHasTrans = true;
			else if (anAlpha != 255)
				mHasAlpha = true;
		}
	}
	else
	{
		mHasTrans = true;
		mHasAlpha = false;
	}
	mBitsChanged = false;
}

void MemoryImage::SetImageMode(bool hasTrans, bool hasAlpha)
{
	mForcedMode = true;
	mHasTrans = hasTrans;
	mHasAlpha = hasAlpha;
}

void MemoryImage::SetVolatile(bool isVolatile)
{
	mIsVolatile = isVolatile;
}

// NOTE: old palette, caches and textures are dropped too, so that GetBits never rebuilds the new
// store from data of the old size.
void MemoryImage::Create(int theWidth, int theHeight)
{
	FreePalette();
	FreeCaches();
	Delete3DBuffers();
	FreeStore();
	mHasTrans = true;
	mHasAlpha = true;
	mWidth = theWidth;
	mHeight = theHeight;
	BitsChanged();
}

void MemoryImage::SetBits(uint32_t* theBits, int theWidth, int theHeight, bool commitBits)
{
	if (theBits == mBits && theBits != nullptr)
		return;

	FreePalette();
	if (theWidth != mWidth || theHeight != mHeight || mBits == nullptr)
	{
		FreeStore();
		mWidth = theWidth;
		mHeight = theHeight;
		mBits = new uint32_t[GetPixelCount() + 1];
	}
	const size_t aCount = GetPixelCount();
	if (theBits != nullptr)
		std::memcpy(mBits, theBits, aCount * sizeof(uint32_t));
	else
		std::memset(mBits, 0, aCount * sizeof(uint32_t));
	mBits[aCount] = kEndMarker;

	BitsChanged();
	if (commitBits)
		CommitBits();
}

void MemoryImage::Clear()
{
	GetBits();
	if (mBits == nullptr)
		return;
	std::memset(mBits, 0, GetPixelCount() * sizeof(uint32_t));
	BitsChanged();
}

void MemoryImage::ClearRect(const TRect<int>& theRect)
{
	GetBits();
	// Kept inside the image even when the caller did not clip.
	const TRect<int> anArea = theRect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
	if (mBits != nullptr && anArea.mWidth > 0)
	{
		for (int y = anArea.mY; y < anArea.mY + anArea.mHeight; y++)
			std::memset(mBits + size_t(y) * size_t(mWidth) + size_t(anArea.mX), 0,
				size_t(anArea.mWidth) * sizeof(uint32_t));
	}
	BitsChanged();
}

bool MemoryImage::Palletize()
{
	CommitBits();
	if (mColorTable != nullptr)
		return true;

	GetBits();
	if (mBits == nullptr)
		return false;

	mColorIndices = new uint8_t[GetPixelCount()];
	mColorTable = new uint32_t[256]();
	if (Quantize8Bit(mBits, mWidth, mHeight, mColorIndices, mColorTable))
	{
		FreeStore();
		delete[] mNativeAlphaData;
		mNativeAlphaData = nullptr;
		mWantPal = true;
		return true;
	}
	FreePalette();
	mWantPal = false;
	return false;
}

uint32_t* MemoryImage::GetNativeAlphaData(NativeDisplay* theNative)
{
	if (mNativeAlphaData != nullptr)
		return mNativeAlphaData;

	CommitBits();
	if (mColorTable != nullptr)
	{
		mNativeAlphaData = new uint32_t[256];
		for (int i = 0; i < 256; i++)
			mNativeAlphaData[i] = ToNative(mColorTable[i], *theNative);
		return mNativeAlphaData;
	}

	const uint32_t* aBits = GetBits();
	const size_t aCount = GetPixelCount();
	uint32_t* aNative = new uint32_t[aCount];
	for (size_t i = 0; i < aCount; i++)
		aNative[i] = ToNative(aBits[i], *theNative);
	mNativeAlphaData = aNative;
	return mNativeAlphaData;
}

uint8_t* MemoryImage::GetRLAlphaData()
{
	CommitBits();
	if (mRLAlphaData != nullptr)
		return mRLAlphaData;

	const int aWidth = mWidth > 0 ? mWidth : 0;
	const int aHeight = mHeight > 0 ? mHeight : 0;
	uint8_t* aRuns = new uint8_t[GetPixelCount()];
	if (mColorTable != nullptr && mColorIndices != nullptr)
	{
		const uint32_t* aTable = mColorTable;
		const uint8_t* anIndices = mColorIndices;
		BuildRuns(aRuns, aWidth, aHeight, [=](size_t i) { return AlphaClass(aTable[anIndices[i]] >> 24); });
	}
	else
	{
		const uint32_t* aPixels = mNativeAlphaData != nullptr ? mNativeAlphaData : GetBits();
		BuildRuns(aRuns, aWidth, aHeight, [=](size_t i) { return AlphaClass(aPixels[i] >> 24); });
	}
	mRLAlphaData = aRuns;
	return mRLAlphaData;
}

uint8_t* MemoryImage::GetRLAdditiveData(NativeDisplay* theNative)
{
	if (mRLAdditiveData != nullptr)
		return mRLAdditiveData;

	const uint32_t* aNative = GetNativeAlphaData(theNative);
	const int aWidth = mWidth > 0 ? mWidth : 0;
	const int aHeight = mHeight > 0 ? mHeight : 0;
	uint8_t* aRuns = new uint8_t[GetPixelCount()];
	if (mColorTable != nullptr && mColorIndices != nullptr)
	{
		const uint8_t* anIndices = mColorIndices;
		BuildRuns(aRuns, aWidth, aHeight,
			[=](size_t i) { return (aNative[anIndices[i]] & 0xFFFFFF) == 0 ? 0 : 1; });
	}
	else
		BuildRuns(aRuns, aWidth, aHeight, [=](size_t i) { return (aNative[i] & 0xFFFFFF) == 0 ? 0 : 1; });
	mRLAdditiveData = aRuns;
	return mRLAdditiveData;
}

void MemoryImage::PurgeBits()
{
	mPurgeBits = true;

	// This system always reports acceleration; an image of no application takes that branch too.
	if (mApp == nullptr || mApp->Is3DAccelerated())
	{
		if (mTextureData == nullptr)
			return;
		FreeStore();
		FreePalette();
		return;
	}

	if (mBits == nullptr && mColorTable == nullptr)
		return;
	// The native cache must be able to rebuild the store; without a display format nothing is freed.
	NativeDisplay* aDisplay = RendererDisplay();
	if (aDisplay == nullptr)
		return;
	if (mNativeAlphaData == nullptr)
		GetNativeAlphaData(aDisplay);
	FreeStore();
	if (mTextureData != nullptr)
		FreePalette();
}

void MemoryImage::ReInit()
{
	if (mWantPal)
		Palletize();
	if (mPurgeBits)
		PurgeBits();
}

void MemoryImage::DeleteSWBuffers()
{
	if (mBits == nullptr && mColorTable == nullptr)
		GetBits();
	FreeCaches();
}

void MemoryImage::DeleteNativeData()
{
	if (mBits == nullptr && mColorTable == nullptr)
		GetBits();
	delete[] mNativeAlphaData;
	mNativeAlphaData = nullptr;
	delete[] mRLAdditiveData;
	mRLAdditiveData = nullptr;
}

void MemoryImage::Delete3DBuffers()
{
	if (mApp != nullptr)
		mApp->Remove3DData(this);
}

void MemoryImage::DeleteExtraBuffers()
{
	DeleteSWBuffers();
	Delete3DBuffers();
}

} // namespace Vorla
