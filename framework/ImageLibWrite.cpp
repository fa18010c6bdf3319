// The image file writers: baseline JPEG, 8-bit RGBA PNG and uncompressed 32-bit TGA. Each file
// is encoded in memory and handed whole to the safe file write, so a failure leaves the old
// file as it was and no temporary file behind.
#include "framework/ImageLib.h"

#include "framework/platform/SafeFile.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <png.h>
// libjpeg's headers expect size_t and FILE to be declared already.
#include <jpeglib.h>
#include <jerror.h>

static_assert(std::endian::native == std::endian::little,
	"pixels are 0xAARRGGBB words whose bytes are B, G, R, A in memory");

namespace ImageLib
{

namespace
{

bool HasPixels(const Image* theImage)
{
	return theImage != nullptr && theImage->mBits != nullptr && theImage->mWidth > 0 &&
		theImage->mHeight > 0;
}

// ---- JPEG ----

// Everything a JPEG encode owns, kept outside the frame that my_error_exit jumps back to.
struct JpegWriteState
{
	Image* mImage = nullptr;
	jpeg_compress_struct mInfo;
	jpeg_error_mgr mErr;
	std::jmp_buf mJump;
	unsigned char* mOut = nullptr;
	size_t mOutSize = 0;
	size_t mOutCapacity = 0;
};

// The destination manager: the library fills the free tail of one malloc'd buffer that
// doubles when full. The state owns the buffer whatever happens to the encode.
struct MemDestMgr
{
	jpeg_destination_mgr mPub;
	JpegWriteState* mState;
};

boolean GrowJpegOutput(j_compress_ptr theInfo)
{
	MemDestMgr* aDest = reinterpret_cast<MemDestMgr*>(theInfo->dest);
	JpegWriteState* aState = aDest->mState;
	// The whole buffer was handed out and is full.
	aState->mOutSize = aState->mOutCapacity;
	size_t aCapacity = aState->mOutCapacity == 0 ? 16384 : aState->mOutCapacity * 2;
	unsigned char* aData = static_cast<unsigned char*>(std::realloc(aState->mOut, aCapacity));
	if (aData == nullptr)
		ERREXIT1(theInfo, JERR_OUT_OF_MEMORY, 0);
	aState->mOut = aData;
	aState->mOutCapacity = aCapacity;
	aDest->mPub.next_output_byte = aData + aState->mOutSize;
	aDest->mPub.free_in_buffer = aCapacity - aState->mOutSize;
	return TRUE;
}

void InitJpegOutput(j_compress_ptr theInfo)
{
	JpegWriteState* aState = reinterpret_cast<MemDestMgr*>(theInfo->dest)->mState;
	aState->mOutSize = 0;
	aState->mOutCapacity = 0;
	GrowJpegOutput(theInfo);
	aState->mOutSize = 0;
	theInfo->dest->next_output_byte = aState->mOut;
	theInfo->dest->free_in_buffer = aState->mOutCapacity;
}

void TermJpegOutput(j_compress_ptr theInfo)
{
	JpegWriteState* aState = reinterpret_cast<MemDestMgr*>(theInfo->dest)->mState;
	aState->mOutSize = aState->mOutCapacity - theInfo->dest->free_in_buffer;
}

void JpegMemDest(j_compress_ptr theInfo, JpegWriteState* theState)
{
	MemDestMgr* aDest = static_cast<MemDestMgr*>((*theInfo->mem->alloc_small)(
		reinterpret_cast<j_common_ptr>(theInfo), JPOOL_PERMANENT, sizeof(MemDestMgr)));
	aDest->mPub.init_destination = InitJpegOutput;
	aDest->mPub.empty_output_buffer = GrowJpegOutput;
	aDest->mPub.term_destination = TermJpegOutput;
	aDest->mState = theState;
	theInfo->dest = &aDest->mPub;
}

// NOTE: my_error_exit long-jumps back into this frame; nothing here has a destructor.
bool EncodeJPEG(JpegWriteState* theState)
{
	j_compress_ptr anInfo = &theState->mInfo;
	if (setjmp(theState->mJump))
		return false;
	jpeg_create_compress(anInfo);
	JpegMemDest(anInfo, theState);
	anInfo->image_width = static_cast<JDIMENSION>(theState->mImage->mWidth);
	anInfo->image_height = static_cast<JDIMENSION>(theState->mImage->mHeight);
	anInfo->input_components = 3;
	anInfo->in_color_space = JCS_RGB;
	jpeg_set_defaults(anInfo);
	jpeg_set_quality(anInfo, 80, TRUE);
	jpeg_start_compress(anInfo, TRUE);

	int aWidth = theState->mImage->mWidth;
	JSAMPARRAY aRow = (*anInfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(anInfo), JPOOL_IMAGE,
		static_cast<JDIMENSION>(aWidth * 3), 1);
	while (anInfo->next_scanline < anInfo->image_height)
	{
		const uint32_t* aSource = theState->mImage->mBits + static_cast<size_t>(anInfo->next_scanline) * aWidth;
		for (int x = 0; x < aWidth; x++)
		{
			aRow[0][x * 3 + 0] = static_cast<JSAMPLE>(aSource[x] >> 16);
			aRow[0][x * 3 + 1] = static_cast<JSAMPLE>(aSource[x] >> 8);
			aRow[0][x * 3 + 2] = static_cast<JSAMPLE>(aSource[x]);
		}
		jpeg_write_scanlines(anInfo, aRow, 1);
	}
	jpeg_finish_compress(anInfo);
	return true;
}

// ---- PNG ----

// A growing output buffer of plain memory: libpng may long-jump out of its writes.
struct PngWriteState
{
	Image* mImage = nullptr;
	png_structp mPng = nullptr;
	png_infop mInfo = nullptr;
	unsigned char* mData = nullptr;
	size_t mSize = 0;
	size_t mCapacity = 0;
};

void PngWriteData(png_structp thePng, png_bytep theData, png_size_t theLength)
{
	PngWriteState* aState = static_cast<PngWriteState*>(png_get_io_ptr(thePng));
	if (theLength > aState->mCapacity - aState->mSize)
	{
		size_t aCapacity = aState->mCapacity == 0 ? 4096 : aState->mCapacity;
		while (aCapacity - aState->mSize < theLength)
			aCapacity *= 2;
		unsigned char* aData = static_cast<unsigned char*>(std::realloc(aState->mData, aCapacity));
		if (aData == nullptr)
			png_error(thePng, "Write Error");
		aState->mData = aData;
		aState->mCapacity = aCapacity;
	}
	std::memcpy(aState->mData + aState->mSize, theData, theLength);
	aState->mSize += theLength;
}

void PngFlush(png_structp)
{
}

// NOTE: libpng's errors long-jump back into this frame; nothing here has a destructor.
bool EncodePNG(PngWriteState* theState)
{
	png_structp aPng = theState->mPng;
	png_infop anInfo = theState->mInfo;
	if (setjmp(png_jmpbuf(aPng)))
		return false;
	png_set_write_fn(aPng, theState, PngWriteData, PngFlush);

	png_color_8 aSigBits = {};
	aSigBits.red = 8;
	aSigBits.green = 8;
	aSigBits.blue = 8;
	aSigBits.alpha = 8;
	png_set_sBIT(aPng, anInfo, &aSigBits);
	png_set_bgr(aPng);
	png_set_IHDR(aPng, anInfo, static_cast<png_uint_32>(theState->mImage->mWidth),
		static_cast<png_uint_32>(theState->mImage->mHeight), 8, PNG_COLOR_TYPE_RGB_ALPHA,
		PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(aPng, anInfo);
	for (int y = 0; y < theState->mImage->mHeight; y++)
	{
		png_bytep aRow = reinterpret_cast<png_bytep>(theState->mImage->mBits +
			static_cast<size_t>(y) * theState->mImage->mWidth);
		png_write_rows(aPng, &aRow, 1);
	}
	png_write_end(aPng, anInfo);
	return true;
}

void PutU16(std::string& theOut, unsigned theValue)
{
	theOut.push_back(static_cast<char>(theValue & 0xFF));
	theOut.push_back(static_cast<char>((theValue >> 8) & 0xFF));
}

} // namespace

bool WriteJPEGImage(const std::string& theFileName, Image* theImage)
{
	if (!HasPixels(theImage))
		return false;
	JpegWriteState aState;
	InitJpegErrors(reinterpret_cast<jpeg_common_struct*>(&aState.mInfo), sizeof(aState.mInfo), &aState.mErr,
		&aState.mJump);
	aState.mImage = theImage;
	bool anOk = EncodeJPEG(&aState);
	jpeg_destroy_compress(&aState.mInfo);
	anOk = anOk && Vorla::SafeWriteFile(theFileName, aState.mOut, aState.mOutSize);
	std::free(aState.mOut);
	return anOk;
}

bool EncodePNGImage(Image* theImage, std::string* theData)
{
	if (!HasPixels(theImage))
		return false;
	PngWriteState aState;
	aState.mImage = theImage;
	aState.mPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	if (aState.mPng != nullptr)
		aState.mInfo = png_create_info_struct(aState.mPng);
	const bool anOk = aState.mInfo != nullptr && EncodePNG(&aState);
	if (aState.mPng != nullptr)
		png_destroy_write_struct(&aState.mPng, aState.mInfo != nullptr ? &aState.mInfo : nullptr);
	if (anOk)
		theData->assign(reinterpret_cast<const char*>(aState.mData), aState.mSize);
	std::free(aState.mData);
	return anOk;
}

bool WritePNGImage(const std::string& theFileName, Image* theImage)
{
	std::string aData;
	return EncodePNGImage(theImage, &aData) && Vorla::SafeWriteFile(theFileName, aData.data(), aData.size());
}

bool WriteTGAImage(const std::string& theFileName, Image* theImage)
{
	// NOTE: the header holds 16-bit sides; a larger image could not be read back.
	if (!HasPixels(theImage) || theImage->mWidth > 0xFFFF || theImage->mHeight > 0xFFFF)
		return false;
	size_t aPixelBytes = static_cast<size_t>(theImage->mWidth) * theImage->mHeight * 4;
	std::string aFile;
	aFile.reserve(18 + aPixelBytes);
	aFile.push_back(0); // no image ID
	aFile.push_back(0); // no colour map
	aFile.push_back(2); // uncompressed true colour
	PutU16(aFile, 0);
	PutU16(aFile, 0);
	aFile.push_back(0);
	PutU16(aFile, 0); // x origin
	PutU16(aFile, 0); // y origin
	PutU16(aFile, static_cast<unsigned>(theImage->mWidth));
	PutU16(aFile, static_cast<unsigned>(theImage->mHeight));
	aFile.push_back(32);
	aFile.push_back(0x28); // 8 alpha bits, top-left origin
	aFile.append(reinterpret_cast<const char*>(theImage->mBits), aPixelBytes);
	return Vorla::SafeWriteFile(theFileName, aFile);
}

} // namespace ImageLib
