// The GIF reader: the first image of a GIF87a or GIF89a file through the package layer, with
// graphic-control transparency, local or global colour table, interlacing and an LZW decoder
// that tolerates a raster ending early. Nothing read from the file indexes past a table.
#include "framework/ImageLib.h"

#include "framework/PakInterface.h"

#include <cstring>
#include <new>

namespace ImageLib
{

namespace
{

constexpr int kMaxCodes = 4096;
constexpr int kStackSize = kMaxCodes + 1;
constexpr int kPaletteSize = 256;

// Working state of one decode; every table starts zeroed.
struct GifDecoder
{
	PFILE* mFile = nullptr;
	uint8_t mBlock[256] = {};
	int mBlockSize = 0;
	int mBlockPos = 0;
	uint32_t mDatum = 0;
	int mBits = 0;
	uint32_t mPalette[kPaletteSize] = {};
	int mTransparent = -1;
	uint16_t mPrefix[kMaxCodes] = {};
	uint8_t mSuffix[kMaxCodes] = {};
	uint8_t mStack[kStackSize] = {};
};

bool ReadBytes(PFILE* theFile, void* theDest, int theCount)
{
	return theCount == 0 || gPakInterface->FRead(theDest, 1, theCount, theFile) == theCount;
}

// Reads a colour table of theEntries entries into the palette; the rest stays 0x00000000.
bool ReadColorTable(PFILE* theFile, int theEntries, uint32_t* thePalette)
{
	uint8_t aTable[kPaletteSize * 3];
	if (!ReadBytes(theFile, aTable, theEntries * 3))
		return false;
	std::memset(thePalette, 0, sizeof(uint32_t) * kPaletteSize);
	for (int i = 0; i < theEntries; i++)
	{
		const uint8_t* anEntry = aTable + i * 3;
		thePalette[i] = 0xFF000000u | (static_cast<uint32_t>(anEntry[0]) << 16) |
			(static_cast<uint32_t>(anEntry[1]) << 8) | anEntry[2];
	}
	return true;
}

// Reads the data sub-blocks of an extension; a graphic control block may set the
// transparent index. False when the file ends inside the extension.
bool ReadExtension(GifDecoder& theDecoder)
{
	uint8_t aLabel;
	if (!ReadU8(theDecoder.mFile, aLabel))
		return false;
	bool aFirst = true;
	for (;;)
	{
		uint8_t aSize;
		if (!ReadU8(theDecoder.mFile, aSize))
			return false;
		if (aSize == 0)
			return true;
		if (!ReadBytes(theDecoder.mFile, theDecoder.mBlock, aSize))
			return false;
		// An extension without the transparency flag leaves an earlier index in force.
		if (aLabel == 0xF9 && aFirst && aSize >= 4 && (theDecoder.mBlock[0] & 0x01) != 0)
			theDecoder.mTransparent = theDecoder.mBlock[3];
		aFirst = false;
	}
}

// Walks the blocks up to the first image separator; false at the trailer or the file's end.
bool FindImage(GifDecoder& theDecoder)
{
	for (;;)
	{
		uint8_t anIntro;
		if (!ReadU8(theDecoder.mFile, anIntro))
			return false;
		if (anIntro == 0x2C)
			return true;
		if (anIntro == 0x3B)
			return false;
		if (anIntro == 0x21 && !ReadExtension(theDecoder))
			return false;
	}
}

// The next code of theWidth bits, least significant bit first, or -1 when the raster data
// ends (a zero-sized sub-block or the end of the file).
int NextCode(GifDecoder& theDecoder, int theWidth)
{
	while (theDecoder.mBits < theWidth)
	{
		if (theDecoder.mBlockPos >= theDecoder.mBlockSize)
		{
			uint8_t aSize;
			if (!ReadU8(theDecoder.mFile, aSize) || aSize == 0)
				return -1;
			int aRead = gPakInterface->FRead(theDecoder.mBlock, 1, aSize, theDecoder.mFile);
			if (aRead <= 0)
				return -1;
			theDecoder.mBlockSize = aRead;
			theDecoder.mBlockPos = 0;
		}
		theDecoder.mDatum |= static_cast<uint32_t>(theDecoder.mBlock[theDecoder.mBlockPos++]) << theDecoder.mBits;
		theDecoder.mBits += 8;
	}
	int aCode = static_cast<int>(theDecoder.mDatum & ((1u << theWidth) - 1));
	theDecoder.mDatum >>= theWidth;
	theDecoder.mBits -= theWidth;
	return aCode;
}

// The LZW state of the raster being decoded.
struct LzwState
{
	int mClear, mEnd, mNextFree, mCodeSize, mMask, mPrevCode, mFirstChar, mSp;
	int mMinCodeSize;

	void Reset()
	{
		mCodeSize = mMinCodeSize + 1;
		mMask = (1 << mCodeSize) - 1;
		mNextFree = mClear + 2;
		mPrevCode = -1;
	}
};

// Refills the pixel stack from the next codes. False when the data ends.
bool RefillStack(GifDecoder& theDecoder, LzwState& theLzw)
{
	for (;;)
	{
		int aCode = NextCode(theDecoder, theLzw.mCodeSize);
		if (aCode < 0 || aCode == theLzw.mEnd || aCode > theLzw.mNextFree)
			return false;
		if (aCode == theLzw.mClear)
		{
			theLzw.Reset();
			continue;
		}
		if (theLzw.mPrevCode < 0)
		{
			theDecoder.mStack[theLzw.mSp++] = theDecoder.mSuffix[aCode];
			theLzw.mFirstChar = aCode;
			theLzw.mPrevCode = aCode;
			return true;
		}
		int anIncoming = aCode;
		if (aCode == theLzw.mNextFree)
		{
			theDecoder.mStack[theLzw.mSp++] = static_cast<uint8_t>(theLzw.mFirstChar);
			aCode = theLzw.mPrevCode;
		}
		// Every prefix is smaller than its code, so this chain ends and fits the stack.
		while (aCode >= theLzw.mClear && theLzw.mSp < kStackSize - 1)
		{
			theDecoder.mStack[theLzw.mSp++] = theDecoder.mSuffix[aCode];
			aCode = theDecoder.mPrefix[aCode];
		}
		theLzw.mFirstChar = theDecoder.mSuffix[aCode];
		if (theLzw.mNextFree > kMaxCodes - 1)
			return false;
		theDecoder.mStack[theLzw.mSp++] = static_cast<uint8_t>(theLzw.mFirstChar);
		theDecoder.mPrefix[theLzw.mNextFree] = static_cast<uint16_t>(theLzw.mPrevCode);
		theDecoder.mSuffix[theLzw.mNextFree] = static_cast<uint8_t>(theLzw.mFirstChar);
		theLzw.mNextFree++;
		if ((theLzw.mNextFree & theLzw.mMask) == 0 && theLzw.mNextFree != kMaxCodes)
		{
			theLzw.mCodeSize++;
			theLzw.mMask += theLzw.mNextFree;
		}
		theLzw.mPrevCode = anIncoming;
		return true;
	}
}

// The row after theRow: the next one, or for an interlaced image the next of the four passes
// (every 8th from 0, every 8th from 4, every 4th from 2, every 2nd from 1).
int NextRow(int theRow, int theHeight, bool theInterlaced, int& thePass)
{
	if (!theInterlaced)
		return theRow + 1;
	static constexpr int kStart[4] = {0, 4, 2, 1};
	static constexpr int kStep[4] = {8, 8, 4, 2};
	int aRow = theRow + kStep[thePass];
	while (aRow >= theHeight && thePass < 3)
	{
		thePass++;
		aRow = kStart[thePass];
	}
	return aRow;
}

// Decodes the raster into theBits (zeroed beforehand); pixels an early end leaves unreached
// stay 0x00000000.
void DecodeRaster(GifDecoder& theDecoder, int theMinCodeSize, uint32_t* theBits, int theWidth,
	int theHeight, bool theInterlaced)
{
	LzwState aLzw = {};
	aLzw.mMinCodeSize = theMinCodeSize;
	aLzw.mClear = 1 << theMinCodeSize;
	aLzw.mEnd = aLzw.mClear + 1;
	aLzw.Reset();
	for (int i = 0; i < aLzw.mClear; i++)
		theDecoder.mSuffix[i] = static_cast<uint8_t>(i);

	int aPass = 0;
	int aRow = 0;
	for (int aDone = 0; aDone < theHeight && aRow < theHeight; aDone++)
	{
		uint32_t* aDest = theBits + static_cast<size_t>(aRow) * theWidth;
		for (int x = 0; x < theWidth; x++)
		{
			if (aLzw.mSp == 0 && !RefillStack(theDecoder, aLzw))
				return;
			int anIndex = theDecoder.mStack[--aLzw.mSp];
			aDest[x] = anIndex == theDecoder.mTransparent ? 0x00000000u : theDecoder.mPalette[anIndex];
		}
		aRow = NextRow(aRow, theHeight, theInterlaced, aPass);
	}
}

// Reads from the image descriptor on; null for a bad image.
Image* ReadImage(GifDecoder& theDecoder, const uint32_t* theGlobalPalette)
{
	uint16_t aLeft, aTop, aWidth, aHeight;
	uint8_t aFlags;
	if (!ReadU16(theDecoder.mFile, aLeft) || !ReadU16(theDecoder.mFile, aTop) ||
		!ReadU16(theDecoder.mFile, aWidth) || !ReadU16(theDecoder.mFile, aHeight) ||
		!ReadU8(theDecoder.mFile, aFlags))
		return nullptr;
	if (!ImageSizeAllowed(aWidth, aHeight))
		return nullptr;
	if ((aFlags & 0x80) != 0)
	{
		if (!ReadColorTable(theDecoder.mFile, 2 << (aFlags & 0x07), theDecoder.mPalette))
			return nullptr;
	}
	else
		std::memcpy(theDecoder.mPalette, theGlobalPalette, sizeof(theDecoder.mPalette));

	uint8_t aMinCodeSize;
	if (!ReadU8(theDecoder.mFile, aMinCodeSize) || aMinCodeSize < 2 || aMinCodeSize > 11)
		return nullptr;
	size_t aCount = static_cast<size_t>(aWidth) * aHeight;
	uint32_t* aBits = new (std::nothrow) uint32_t[aCount]();
	if (aBits == nullptr)
		return nullptr;
	DecodeRaster(theDecoder, aMinCodeSize, aBits, aWidth, aHeight, (aFlags & 0x40) != 0);
	Image* anImage = new Image;
	anImage->mWidth = aWidth;
	anImage->mHeight = aHeight;
	anImage->mBits = aBits;
	return anImage;
}

Image* ReadGif(GifDecoder& theDecoder)
{
	uint8_t aSignature[6];
	if (!ReadBytes(theDecoder.mFile, aSignature, 6) || std::memcmp(aSignature, "GIF8", 4) != 0 ||
		(aSignature[4] != '7' && aSignature[4] != '9'))
		return nullptr;
	uint16_t aScreenWidth, aScreenHeight;
	uint8_t aFlags, aBackground, anAspect;
	if (!ReadU16(theDecoder.mFile, aScreenWidth) || !ReadU16(theDecoder.mFile, aScreenHeight) ||
		!ReadU8(theDecoder.mFile, aFlags) || !ReadU8(theDecoder.mFile, aBackground) ||
		!ReadU8(theDecoder.mFile, anAspect))
		return nullptr;
	uint32_t aGlobalPalette[kPaletteSize] = {};
	if ((aFlags & 0x80) != 0 && !ReadColorTable(theDecoder.mFile, 2 << (aFlags & 0x07), aGlobalPalette))
		return nullptr;
	if (!FindImage(theDecoder))
		return nullptr;
	return ReadImage(theDecoder, aGlobalPalette);
}

} // namespace

int ReadBlobBlock(PFILE* theFile, char* theBuffer)
{
	uint8_t aSize;
	if (gPakInterface == nullptr || !ReadU8(theFile, aSize))
		return 0;
	return gPakInterface->FRead(theBuffer, 1, aSize, theFile);
}

Image* GetGIFImage(const std::string& theFileName)
{
	if (gPakInterface == nullptr)
		return nullptr;
	PFILE* aFile = gPakInterface->FOpen(theFileName.c_str(), "rb");
	if (aFile == nullptr)
		return nullptr;
	GifDecoder* aDecoder = new GifDecoder;
	aDecoder->mFile = aFile;
	Image* anImage = ReadGif(*aDecoder);
	delete aDecoder;
	gPakInterface->FClose(aFile);
	return anImage;
}

} // namespace ImageLib
