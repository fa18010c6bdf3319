// Shared pieces of the image file tests: a fixture whose resource folder is a fresh temporary
// folder and whose file layer records every name it is asked to open, and makers of PNG,
// JPEG and GIF bytes built with libpng, libjpeg and a small LZW encoder of the tests' own.
#pragma once
#include "framework/Common.h"
#include "framework/ImageLib.h"
#include "framework/PakInterface.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <png.h>
#include <jpeglib.h>

namespace ImageLibTest
{

using ImagePtr = std::unique_ptr<ImageLib::Image>;

// The package layer with every FOpen name recorded.
class RecordingPak : public PakInterface
{
public:
	std::vector<std::string> mOpened;

	PFILE* FOpen(const char* theFileName, const char* theAccess) override
	{
		mOpened.push_back(theFileName);
		return PakInterface::FOpen(theFileName, theAccess);
	}
};

// Every test runs with its own file layer and the temporary folder as resource folder.
class ImageFileTest : public TarvonTest::TempDirTest
{
protected:
	void SetUp() override
	{
		mOldPak = gPakInterface;
		gPakInterface = &mPak;
		Vorla::SetResourceFolder(mTemp.Path().string());
		mPak.RefreshModResourceDir();
		ClearMissingDirCache();
	}

	void TearDown() override
	{
		gPakInterface = mOldPak;
		Vorla::SetResourceFolder("");
		ClearMissingDirCache();
	}

	static void ClearMissingDirCache()
	{
		std::lock_guard<std::mutex> aLock(ImageLib::gMissingDirMutex);
		ImageLib::gMissingDirCache.clear();
	}

	void Write(const std::string& theName, const std::string& theBytes) { mTemp.Write(theName, theBytes); }

	RecordingPak mPak;
	PakInterface* mOldPak = nullptr;
};

// A new image of the given size whose pixels are filled by theFill(x, y).
template <typename Fill>
ImagePtr MakeImage(int theWidth, int theHeight, Fill theFill)
{
	ImagePtr anImage(new ImageLib::Image);
	anImage->mWidth = theWidth;
	anImage->mHeight = theHeight;
	anImage->mBits = new uint32_t[static_cast<size_t>(theWidth) * theHeight];
	for (int y = 0; y < theHeight; y++)
		for (int x = 0; x < theWidth; x++)
			anImage->mBits[y * theWidth + x] = theFill(x, y);
	return anImage;
}

inline std::vector<uint32_t> Pixels(const ImageLib::Image& theImage)
{
	return std::vector<uint32_t>(theImage.mBits, theImage.mBits + static_cast<size_t>(theImage.mWidth) * theImage.mHeight);
}

// ---- PNG made with libpng ----

struct PngSpec
{
	int mWidth = 1;
	int mHeight = 1;
	int mColorType = PNG_COLOR_TYPE_RGB_ALPHA;
	int mBitDepth = 8;
	int mInterlace = PNG_INTERLACE_NONE;
	std::vector<uint8_t> mData; // rows packed one after another, in the file's sample layout
	std::vector<png_color> mPalette;
	std::vector<uint8_t> mTrns;
};

inline void AppendToString(png_structp thePng, png_bytep theData, png_size_t theLength)
{
	static_cast<std::string*>(png_get_io_ptr(thePng))->append(reinterpret_cast<const char*>(theData), theLength);
}

inline std::string PngBytes(const PngSpec& theSpec)
{
	std::string anOut;
	png_structp aPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop anInfo = png_create_info_struct(aPng);
	png_set_write_fn(aPng, &anOut, AppendToString, nullptr);
	png_set_IHDR(aPng, anInfo, theSpec.mWidth, theSpec.mHeight, theSpec.mBitDepth, theSpec.mColorType,
		theSpec.mInterlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	if (!theSpec.mPalette.empty())
		png_set_PLTE(aPng, anInfo, theSpec.mPalette.data(), static_cast<int>(theSpec.mPalette.size()));
	if (!theSpec.mTrns.empty())
		png_set_tRNS(aPng, anInfo, theSpec.mTrns.data(), static_cast<int>(theSpec.mTrns.size()), nullptr);
	png_write_info(aPng, anInfo);
	size_t aRowBytes = png_get_rowbytes(aPng, anInfo);
	std::vector<png_bytep> aRows;
	for (int y = 0; y < theSpec.mHeight; y++)
		aRows.push_back(const_cast<png_bytep>(theSpec.mData.data() + y * aRowBytes));
	png_write_image(aPng, aRows.data());
	png_write_end(aPng, nullptr);
	png_destroy_write_struct(&aPng, &anInfo);
	return anOut;
}

// A PNG of 8-bit RGBA pixels given as 0xAARRGGBB words.
inline std::string RgbaPng(int theWidth, int theHeight, const std::vector<uint32_t>& thePixels,
	int theInterlace = PNG_INTERLACE_NONE)
{
	PngSpec aSpec;
	aSpec.mWidth = theWidth;
	aSpec.mHeight = theHeight;
	aSpec.mInterlace = theInterlace;
	for (uint32_t aPixel : thePixels)
	{
		aSpec.mData.push_back(static_cast<uint8_t>(aPixel >> 16));
		aSpec.mData.push_back(static_cast<uint8_t>(aPixel >> 8));
		aSpec.mData.push_back(static_cast<uint8_t>(aPixel));
		aSpec.mData.push_back(static_cast<uint8_t>(aPixel >> 24));
	}
	return PngBytes(aSpec);
}

// An 8-bit greyscale PNG.
inline std::string GreyPng(int theWidth, int theHeight, const std::vector<uint8_t>& theLevels)
{
	PngSpec aSpec;
	aSpec.mWidth = theWidth;
	aSpec.mHeight = theHeight;
	aSpec.mColorType = PNG_COLOR_TYPE_GRAY;
	aSpec.mData = theLevels;
	return PngBytes(aSpec);
}

// ---- JPEG made with libjpeg ----

inline std::string JpegBytes(int theWidth, int theHeight, int theComponents, J_COLOR_SPACE theSpace,
	const std::vector<uint8_t>& theSamples)
{
	jpeg_compress_struct anInfo;
	jpeg_error_mgr anErr;
	anInfo.err = jpeg_std_error(&anErr);
	jpeg_create_compress(&anInfo);
	unsigned char* aBuffer = nullptr;
	unsigned long aSize = 0;
	jpeg_mem_dest(&anInfo, &aBuffer, &aSize);
	anInfo.image_width = theWidth;
	anInfo.image_height = theHeight;
	anInfo.input_components = theComponents;
	anInfo.in_color_space = theSpace;
	jpeg_set_defaults(&anInfo);
	jpeg_set_quality(&anInfo, 90, TRUE);
	jpeg_start_compress(&anInfo, TRUE);
	while (anInfo.next_scanline < anInfo.image_height)
	{
		JSAMPROW aRow = const_cast<JSAMPROW>(theSamples.data() + anInfo.next_scanline * theWidth * theComponents);
		jpeg_write_scanlines(&anInfo, &aRow, 1);
	}
	jpeg_finish_compress(&anInfo);
	jpeg_destroy_compress(&anInfo);
	std::string anOut(reinterpret_cast<const char*>(aBuffer), aSize);
	free(aBuffer);
	return anOut;
}

// ---- GIF assembled byte by byte ----

inline void PutU16(std::string& theOut, unsigned theValue)
{
	theOut.push_back(static_cast<char>(theValue & 0xFF));
	theOut.push_back(static_cast<char>(theValue >> 8));
}

// Packs codes least significant bit first, each with its own width.
class BitWriter
{
public:
	void Put(int theCode, int theWidth)
	{
		mDatum |= static_cast<uint64_t>(theCode) << mBits;
		mBits += theWidth;
		while (mBits >= 8)
		{
			mBytes.push_back(static_cast<char>(mDatum & 0xFF));
			mDatum >>= 8;
			mBits -= 8;
		}
	}
	std::string Finish()
	{
		if (mBits > 0)
			mBytes.push_back(static_cast<char>(mDatum & 0xFF));
		mBits = 0;
		mDatum = 0;
		return mBytes;
	}

private:
	std::string mBytes;
	uint64_t mDatum = 0;
	int mBits = 0;
};

// A real LZW encoder with a growing dictionary, code widths growing as the decoder expects
// and a clear code when the table is full.
inline std::string LzwEncode(const std::vector<uint8_t>& theIndices, int theMinCodeSize)
{
	const int aClear = 1 << theMinCodeSize;
	int aNext = aClear + 2;
	int aWidth = theMinCodeSize + 1;
	std::map<std::pair<int, int>, int> aDict;
	BitWriter aBits;
	aBits.Put(aClear, aWidth);
	if (theIndices.empty())
	{
		aBits.Put(aClear + 1, aWidth);
		return aBits.Finish();
	}
	int aPrefix = theIndices[0];
	for (size_t i = 1; i < theIndices.size(); i++)
	{
		int aChar = theIndices[i];
		auto aFound = aDict.find({aPrefix, aChar});
		if (aFound != aDict.end())
		{
			aPrefix = aFound->second;
			continue;
		}
		aBits.Put(aPrefix, aWidth);
		aDict[{aPrefix, aChar}] = aNext++;
		if (aNext > (1 << aWidth) && aWidth < 12)
			aWidth++;
		if (aNext == 4096)
		{
			aBits.Put(aClear, aWidth);
			aDict.clear();
			aNext = aClear + 2;
			aWidth = theMinCodeSize + 1;
		}
		aPrefix = aChar;
	}
	aBits.Put(aPrefix, aWidth);
	aBits.Put(aClear + 1, aWidth);
	return aBits.Finish();
}

// Splits data into sub-blocks of at most 255 bytes, ended by a zero-sized one.
inline std::string SubBlocks(const std::string& theData, bool theTerminate = true)
{
	std::string anOut;
	for (size_t i = 0; i < theData.size(); i += 255)
	{
		size_t aSize = std::min<size_t>(255, theData.size() - i);
		anOut.push_back(static_cast<char>(aSize));
		anOut.append(theData, i, aSize);
	}
	if (theTerminate)
		anOut.push_back(0);
	return anOut;
}

// Colour table bytes for entries 0xRRGGBB.
inline std::string ColorTable(const std::vector<uint32_t>& theColors)
{
	std::string anOut;
	for (uint32_t aColor : theColors)
	{
		anOut.push_back(static_cast<char>(aColor >> 16));
		anOut.push_back(static_cast<char>(aColor >> 8));
		anOut.push_back(static_cast<char>(aColor));
	}
	return anOut;
}

// The size exponent of a table of theEntries entries (a power of two, 2..256).
inline int TableExponent(size_t theEntries)
{
	int anExp = 0;
	while ((2u << anExp) < theEntries)
		anExp++;
	return anExp;
}

// Header and logical screen descriptor, with an optional global table.
inline std::string GifHeader(const std::string& theSignature, int theWidth, int theHeight,
	const std::vector<uint32_t>& theGlobal)
{
	std::string anOut = theSignature;
	PutU16(anOut, theWidth);
	PutU16(anOut, theHeight);
	anOut.push_back(static_cast<char>(theGlobal.empty() ? 0 : 0x80 | TableExponent(theGlobal.size())));
	anOut.push_back(0);
	anOut.push_back(0);
	return anOut + ColorTable(theGlobal);
}

inline std::string GraphicControl(bool theTransparent, int theIndex)
{
	std::string anOut = "\x21\xF9\x04";
	anOut.push_back(theTransparent ? 0x01 : 0x00);
	PutU16(anOut, 0);
	anOut.push_back(static_cast<char>(theIndex));
	anOut.push_back(0);
	return anOut;
}

struct GifFrame
{
	int mWidth = 1;
	int mHeight = 1;
	bool mInterlaced = false;
	std::vector<uint32_t> mLocal;
	int mMinCodeSize = 2;
	std::vector<uint8_t> mIndices; // in the order they are sent
};

// Image separator, descriptor, local table, code size byte and the raster; theRasterKeep
// cuts the raster's compressed bytes to that many (and then the file ends).
inline std::string GifImage(const GifFrame& theFrame, size_t theRasterKeep = SIZE_MAX)
{
	std::string anOut = "\x2C";
	PutU16(anOut, 3);
	PutU16(anOut, 5);
	PutU16(anOut, theFrame.mWidth);
	PutU16(anOut, theFrame.mHeight);
	int aFlags = theFrame.mInterlaced ? 0x40 : 0;
	if (!theFrame.mLocal.empty())
		aFlags |= 0x80 | TableExponent(theFrame.mLocal.size());
	anOut.push_back(static_cast<char>(aFlags));
	anOut += ColorTable(theFrame.mLocal);
	anOut.push_back(static_cast<char>(theFrame.mMinCodeSize));
	std::string aRaster = LzwEncode(theFrame.mIndices, theFrame.mMinCodeSize);
	if (theRasterKeep < aRaster.size())
		return anOut + SubBlocks(aRaster.substr(0, theRasterKeep), false);
	return anOut + SubBlocks(aRaster);
}

} // namespace ImageLibTest
