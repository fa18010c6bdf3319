// Image file loading: the choice of reader by extension, alpha companions, the existence tests
// with their missing-folder cache, and the PNG, JPEG and TGA readers over the package layer.
// The GIF reader lives in ImageLibGif.cpp, the writers in ImageLibWrite.cpp.
#include "framework/ImageLib.h"

#include "framework/Common.h"
#include "framework/PakInterface.h"

#include <bit>
#include <cctype>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <png.h>
// libjpeg's headers expect size_t and FILE to be declared already.
#include <jpeglib.h>
#include <jerror.h>

// Decodes picture files into heap-allocated Image objects of 32-bit pixels that the caller must
// delete, and answers whether a picture exists. GetImage runs a table of readers, then may fold a
// second picture into the alpha channel. Existence questions go from FastFileExists to
// CheckSinglePath, which asks the package index before the disk. PNG and JPEG library errors leave
// by long jump, so their buffers sit in a state struct that the calling reader cleans up. The byte
// order matters because the PNG and TGA readers place file bytes directly into the pixel words.
static_assert(std::endian::native == std::endian::little,
	"pixels are 0xAARRGGBB words whose bytes are B, G, R, A in memory");

namespace ImageLib
{

// Companions are looked up only when both this switch and GetImage's argument are true.
bool gAutoLoadAlpha = true;
// ORed in below the alpha byte when only a companion loads, so bits set in its top byte would
// raise the alpha of each pixel.
uint32_t gAlphaComposeColor = 0x00FFFFFF;
bool gIgnoreJPEG2000Alpha = true;
// Holds relative folder names as GetFileDir returns them. An entry answers false for the disk part
// of a lookup until it is erased, so a folder created later stays unseen while its name is here.
std::set<std::string> gMissingDirCache;
// Guards gMissingDirCache; hold it for any access to the set.
std::mutex gMissingDirMutex;
std::atomic<unsigned> gCheckPathDiskProbes{0};

Image::~Image()
{
	// The pixels must come from new[], as the readers here allocate them; a null mBits is fine.
	delete[] mBits;
}

bool ImageSizeAllowed(int64_t theWidth, int64_t theHeight)
{
	// Zero and negative sides fail here, and the product below is formed only for sides within
	// kMaxImageSide. The 64-bit parameters let unsigned 32-bit sizes from a file header arrive
	// without turning negative.
	if (theWidth <= 0 || theHeight <= 0 || theWidth > kMaxImageSide || theHeight > kMaxImageSide)
		return false;
	return theWidth * theHeight <= kMaxImagePixels;
}

namespace
{

struct ImageFormat
{
	// Lower case with the leading dot; it is appended to the base name to form the name that is
	// opened.
	const char* mExt;
	Image* (*mReader)(const std::string& theFileName);
};

// Tried in this order for a name without extension.
constexpr ImageFormat kImageExts[] = {
	{".png", GetPNGImage},
	{".jpg", GetJPEGImage},
	{".gif", GetGIFImage},
	{".tga", GetTGAImage},
};

bool ExtEqualsNoCase(std::string_view theA, std::string_view theB)
{
	if (theA.size() != theB.size())
		return false;
	for (size_t i = 0; i < theA.size(); i++)
	{
		// The casts matter because tolower is undefined for negative char values, which bytes
		// above 0x7F can be.
		if (std::tolower(static_cast<unsigned char>(theA[i])) !=
			std::tolower(static_cast<unsigned char>(theB[i])))
			return false;
	}
	return true;
}

// Whether the last component has an extension by the standard path rules: a '.' that is not
// its first character, and the name is not "." or "..".
bool PathHasExtension(std::string_view thePath)
{
	size_t aSep = thePath.find_last_of("/\\");
	std::string_view aName = aSep == std::string_view::npos ? thePath : thePath.substr(aSep + 1);
	if (aName.empty() || aName == "." || aName == "..")
		return false;
	size_t aDot = aName.rfind('.');
	// With aDot > 0, ".png" counts as a name without extension, while "pic.png" and "pic." both
	// count as having one.
	return aDot != std::string_view::npos && aDot > 0;
}

bool DiskExists(std::string_view thePath)
{
	// Counts each disk probe, whether or not the file is found, so the saving made by the
	// missing-folder cache can be measured.
	gCheckPathDiskProbes.fetch_add(1);
	return Vorla::FileExists(thePath);
}

bool IsMissingDirCached(const std::string& theDir)
{
	// The lock covers just the set lookup; the disk probes in CheckSinglePath run without it. Two
	// threads may therefore add the same folder, which a set absorbs.
	std::lock_guard<std::mutex> aLock(gMissingDirMutex);
	return gMissingDirCache.count(theDir) != 0;
}

void CacheMissingDir(const std::string& theDir)
{
	std::lock_guard<std::mutex> aLock(gMissingDirMutex);
	gMissingDirCache.insert(theDir);
}

// A name with an extension reaches just the matching reader, and an unknown extension gives null.
// Without one, each reader is tried until one succeeds, so a damaged .png can still fall through
// to a .jpg of the same name.
Image* ReadByExtension(const std::string& theFileName)
{
	size_t aSlash = theFileName.rfind('/');
	size_t aDot = theFileName.rfind('.');
	std::string aBase = theFileName;
	std::string anExt;
	// A dot before the last slash belongs to a folder: "v1.2/pic" has no extension and keeps its
	// full name as the base.
	if (aDot != std::string::npos && (aSlash == std::string::npos || aSlash < aDot))
	{
		aBase = theFileName.substr(0, aDot);
		anExt = theFileName.substr(aDot);
	}
	for (const ImageFormat& aFormat : kImageExts)
	{
		if (!anExt.empty() && !ExtEqualsNoCase(anExt, aFormat.mExt))
			continue;
		// The table's spelling replaces the caller's, so "images/pic.JPG" is opened as
		// "images/pic.jpg".
		if (Image* anImage = aFormat.mReader(aBase + aFormat.mExt))
			return anImage;
	}
	return nullptr;
}

// For "images/pic" the candidates are "images/_pic" and then "images/pic_". The first that both
// exists and decodes wins.
Image* ReadCompanion(const std::string& theFileName)
{
	size_t aSlash = theFileName.rfind('/');
	size_t aRestStart = aSlash == std::string::npos ? 0 : aSlash + 1;
	const std::string aCandidates[2] = {
		theFileName.substr(0, aRestStart) + "_" + theFileName.substr(aRestStart),
		theFileName + "_",
	};
	for (const std::string& aCandidate : aCandidates)
	{
		if (!FastFileExists(aCandidate))
			continue;
		// Passing false ends the recursion after one level, so a companion is never searched for a
		// companion of its own.
		if (Image* aCompanion = GetImage(aCandidate, false))
			return aCompanion;
	}
	return nullptr;
}

// Wraps a pixel array the reader filled completely.
Image* MakeImage(uint32_t* theBits, int theWidth, int theHeight)
{
	Image* anImage = new Image;
	anImage->mWidth = theWidth;
	anImage->mHeight = theHeight;
	anImage->mBits = theBits;
	return anImage;
}

} // namespace

// Loads the picture and its companion separately, then merges them. The result is null only if the
// picture fails and no companion was sought or loaded.
Image* GetImage(const std::string& theFileName, bool lookForAlphaImage)
{
	bool anAlpha = gAutoLoadAlpha && lookForAlphaImage;
	Image* anImage = ReadByExtension(theFileName);
	if (!anAlpha)
		return anImage;

	Image* aCompanion = ReadCompanion(theFileName);
	if (aCompanion == nullptr)
		return anImage;
	if (anImage == nullptr)
	{
		size_t aCount = static_cast<size_t>(aCompanion->mWidth) * static_cast<size_t>(aCompanion->mHeight);
		// The companion's low byte, blue in this layout, becomes the alpha. With the default
		// compose color, 0xFF808080 shifts to 0x80000000 and ends as 0x80FFFFFF.
		for (size_t i = 0; i < aCount; i++)
			aCompanion->mBits[i] = (aCompanion->mBits[i] << 24) | gAlphaComposeColor;
		return aCompanion;
	}
	// A companion of another size is dropped and the picture keeps its own alpha. With equal
	// sizes, 0xFF123456 and a companion pixel 0xFF808080 give 0x80123456.
	if (aCompanion->mWidth == anImage->mWidth && aCompanion->mHeight == anImage->mHeight)
	{
		size_t aCount = static_cast<size_t>(anImage->mWidth) * static_cast<size_t>(anImage->mHeight);
		for (size_t i = 0; i < aCount; i++)
			anImage->mBits[i] = (anImage->mBits[i] & 0x00FFFFFF) | (aCompanion->mBits[i] << 24);
	}
	delete aCompanion;
	return anImage;
}

// Tests existence without decoding, so true does not promise that GetImage will succeed. A name
// without extension matches if any extension in the reader table does.
bool FastFileExists(std::string_view thePath)
{
	if (thePath.empty() || !Vorla::IsValidUTF8(thePath))
		return false;
	if (PathHasExtension(thePath))
		return CheckSinglePath(thePath);
	for (const ImageFormat& aFormat : kImageExts)
	{
		if (CheckSinglePath(std::string(thePath) + aFormat.mExt))
			return true;
	}
	return false;
}

// Looks up one exact name. The package index comes before the missing-folder cache, so a packed
// file is found even when its folder does not exist on disk.
bool CheckSinglePath(std::string_view thePath)
{
	if (thePath.empty())
		return false;
	if (gPakInterface != nullptr &&
		gPakInterface->mRecords.count(PakInterface::NormalizePakPath(thePath)) != 0)
		return true;
	// Rooted paths, and all paths when no resource folder is set, are probed as given and bypass
	// the cache, whose keys are relative to the resource folder.
	if (Vorla::IsPathRooted(thePath) || Vorla::GetResourceFolder().empty())
		return DiskExists(thePath);

	std::string aDir = Vorla::GetFileDir(thePath, false);
	if (!aDir.empty() && IsMissingDirCached(aDir))
		return false;
	if (DiskExists(Vorla::GetResourcePath(thePath)))
		return true;
	// The folder is probed only after the file was missed. The first miss in an absent folder
	// costs two probes; later names in it cost none. A name without a folder part is never cached.
	if (!aDir.empty() && !DiskExists(Vorla::GetResourcePath(aDir)))
		CacheMissingDir(aDir);
	return false;
}

// ---- PNG ----

namespace
{

// Everything a PNG decode owns, kept outside the frame that libpng long-jumps back to.
struct PngReadState
{
	PFILE* mFile = nullptr;
	png_structp mPng = nullptr;
	png_infop mInfo = nullptr;
	uint32_t* mBits = nullptr;
	png_bytep* mRows = nullptr;
	int mWidth = 0;
	int mHeight = 0;
};

// FRead counts in int, so longer requests are refused before the cast. A short read is an error
// too, and png_error does not return: it jumps to the setjmp in DecodePNG.
void png_pak_read_data(png_structp thePng, png_bytep theData, png_size_t theLength)
{
	PFILE* aFile = static_cast<PFILE*>(png_get_io_ptr(thePng));
	if (theLength > static_cast<png_size_t>(INT_MAX) ||
		gPakInterface->FRead(theData, 1, static_cast<int>(theLength), aFile) != static_cast<int>(theLength))
		png_error(thePng, "Read Error");
}

// NOTE: libpng's errors long-jump back into this frame, so nothing here has a destructor and
// everything allocated goes into theState, which the caller frees.
bool DecodePNG(PngReadState* theState)
{
	png_structp aPng = theState->mPng;
	png_infop anInfo = theState->mInfo;
	// Must come before the libpng calls below, since any of them may jump here. The first pass
	// yields 0 and goes on; a jump yields nonzero and reports failure.
	if (setjmp(png_jmpbuf(aPng)))
		return false;

	png_set_read_fn(aPng, theState->mFile, png_pak_read_data);
	png_read_info(aPng, anInfo);
	png_uint_32 aWidth = 0;
	png_uint_32 aHeight = 0;
	int aDepth = 0;
	int aColorType = 0;
	png_get_IHDR(aPng, anInfo, &aWidth, &aHeight, &aDepth, &aColorType, nullptr, nullptr, nullptr);
	if (!ImageSizeAllowed(aWidth, aHeight))
		return false;

	// These transforms bring each color type to four 8-bit channels in B, G, R, A order: palette
	// and gray become RGB, 16-bit samples lose their low byte, and pictures without alpha get
	// 0xFF.
	png_set_expand(aPng);
	png_set_strip_16(aPng);
	png_set_filler(aPng, 0xFF, PNG_FILLER_AFTER);
	png_set_bgr(aPng);
	png_set_palette_to_rgb(aPng);
	png_set_gray_to_rgb(aPng);
	png_set_interlace_handling(aPng);
	png_read_update_info(aPng, anInfo);
	// The row pointers below are spaced exactly aWidth * 4 bytes apart, so a wider row would write
	// past its slot.
	if (png_get_rowbytes(aPng, anInfo) != static_cast<size_t>(aWidth) * 4)
		return false;

	// The nothrow form turns a failed allocation into a null that takes the ordinary failure path.
	// Whichever array did succeed is freed by GetPNGImage.
	theState->mBits = new (std::nothrow) uint32_t[static_cast<size_t>(aWidth) * aHeight];
	theState->mRows = new (std::nothrow) png_bytep[aHeight];
	if (theState->mBits == nullptr || theState->mRows == nullptr)
		return false;
	for (png_uint_32 y = 0; y < aHeight; y++)
		theState->mRows[y] = reinterpret_cast<png_bytep>(theState->mBits + static_cast<size_t>(y) * aWidth);
	png_read_image(aPng, theState->mRows);
	// An error raised while reading the chunks after the pixels still fails the whole decode.
	png_read_end(aPng, nullptr);
	theState->mWidth = static_cast<int>(aWidth);
	theState->mHeight = static_cast<int>(aHeight);
	return true;
}

} // namespace

Image* GetPNGImage(const std::string& theFileName)
{
	if (gPakInterface == nullptr)
		return nullptr;
	PngReadState aState;
	aState.mFile = gPakInterface->FOpen(theFileName.c_str(), "rb");
	if (aState.mFile == nullptr)
		return nullptr;
	aState.mPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	if (aState.mPng != nullptr)
		aState.mInfo = png_create_info_struct(aState.mPng);
	bool anOk = aState.mInfo != nullptr && DecodePNG(&aState);
	// Runs on success and failure alike, and before the file is closed. The info pointer is passed
	// only if it was created.
	if (aState.mPng != nullptr)
		png_destroy_read_struct(&aState.mPng, aState.mInfo != nullptr ? &aState.mInfo : nullptr, nullptr);
	gPakInterface->FClose(aState.mFile);
	delete[] aState.mRows;
	if (!anOk)
	{
		delete[] aState.mBits;
		return nullptr;
	}
	// Ownership of the pixels moves to the Image here; the failure branch above is the other place
	// where they are released.
	return MakeImage(aState.mBits, aState.mWidth, aState.mHeight);
}

// ---- JPEG ----

void my_error_exit(jpeg_common_struct* theInfo)
{
	(*theInfo->err->output_message)(theInfo);
	// libjpeg requires that error_exit never returns. client_data must point to a jmp_buf whose
	// setjmp frame is still active.
	std::longjmp(*static_cast<std::jmp_buf*>(theInfo->client_data), 1);
}

// Must run before the library's create call, which keeps err and client_data but clears the rest.
// Zeroing first leaves a null memory manager, so destroying the struct is harmless even if
// creation fails.
void InitJpegErrors(jpeg_common_struct* theInfo, size_t theSize, jpeg_error_mgr* theErr, std::jmp_buf* theJump)
{
	std::memset(theInfo, 0, theSize);
	theInfo->err = jpeg_std_error(theErr);
	// Set after jpeg_std_error, which would otherwise overwrite it with the default handler that
	// ends the process.
	theErr->error_exit = my_error_exit;
	theInfo->client_data = theJump;
}

namespace
{

constexpr size_t kJpegInputBufSize = 4096;

// The package source manager: the library pulls the file through it 4096 bytes at a time.
struct PakSourceMgr
{
	// Must stay the first member: the library holds a pointer to this part, and the callbacks cast
	// it back to PakSourceMgr.
	jpeg_source_mgr mPub;
	PFILE* mFile;
	JOCTET* mBuffer;
	boolean mStartOfFile;
};

void init_source(j_decompress_ptr theInfo)
{
	reinterpret_cast<PakSourceMgr*>(theInfo->src)->mStartOfFile = TRUE;
}

boolean fill_input_buffer(j_decompress_ptr theInfo)
{
	PakSourceMgr* aSrc = reinterpret_cast<PakSourceMgr*>(theInfo->src);
	int aCount = gPakInterface->FRead(aSrc->mBuffer, 1, static_cast<int>(kJpegInputBufSize), aSrc->mFile);
	if (aCount <= 0)
	{
		// A file with no bytes at all is fatal and jumps out; running dry later is only a warning,
		// and decoding goes on.
		if (aSrc->mStartOfFile)
			ERREXIT(theInfo, JERR_INPUT_EMPTY);
		WARNMS(theInfo, JWRN_JPEG_EOF);
		// A short file gets an end-of-image marker, so the decoder finishes what it has.
		aSrc->mBuffer[0] = 0xFF;
		aSrc->mBuffer[1] = JPEG_EOI;
		aCount = 2;
	}
	aSrc->mPub.next_input_byte = aSrc->mBuffer;
	aSrc->mPub.bytes_in_buffer = static_cast<size_t>(aCount);
	aSrc->mStartOfFile = FALSE;
	return TRUE;
}

void skip_input_data(j_decompress_ptr theInfo, long theCount)
{
	if (theCount <= 0)
		return;
	jpeg_source_mgr* aSrc = theInfo->src;
	// Skipping 5000 bytes with 1000 buffered leaves 4000; a refill of 4096 then covers it and 96
	// remain. Past the end of the file each refill supplies the two marker bytes, so the loop
	// still ends.
	while (theCount > static_cast<long>(aSrc->bytes_in_buffer))
	{
		theCount -= static_cast<long>(aSrc->bytes_in_buffer);
		fill_input_buffer(theInfo);
	}
	aSrc->next_input_byte += theCount;
	aSrc->bytes_in_buffer -= static_cast<size_t>(theCount);
}

// Nothing to release: GetJPEGImage closes the file, and the buffer belongs to the library's pool.
void term_source(j_decompress_ptr)
{
}

void jpeg_pak_src(j_decompress_ptr theInfo, PFILE* theFile)
{
	if (theInfo->src == nullptr)
	{
		// Permanent-pool memory lasts until jpeg_destroy_decompress, which frees both the manager
		// and its buffer.
		void* aMgr = (*theInfo->mem->alloc_small)(reinterpret_cast<j_common_ptr>(theInfo),
			JPOOL_PERMANENT, sizeof(PakSourceMgr));
		theInfo->src = static_cast<jpeg_source_mgr*>(aMgr);
		PakSourceMgr* aSrc = static_cast<PakSourceMgr*>(aMgr);
		aSrc->mBuffer = static_cast<JOCTET*>((*theInfo->mem->alloc_small)(
			reinterpret_cast<j_common_ptr>(theInfo), JPOOL_PERMANENT, kJpegInputBufSize * sizeof(JOCTET)));
	}
	PakSourceMgr* aSrc = reinterpret_cast<PakSourceMgr*>(theInfo->src);
	aSrc->mPub.init_source = init_source;
	aSrc->mPub.fill_input_buffer = fill_input_buffer;
	aSrc->mPub.skip_input_data = skip_input_data;
	aSrc->mPub.resync_to_restart = jpeg_resync_to_restart;
	aSrc->mPub.term_source = term_source;
	// An empty buffer makes the library call fill_input_buffer for its first byte.
	aSrc->mPub.bytes_in_buffer = 0;
	aSrc->mPub.next_input_byte = nullptr;
	aSrc->mFile = theFile;
}

// Everything a JPEG decode owns, kept outside the frame that my_error_exit jumps back to.
struct JpegReadState
{
	PFILE* mFile = nullptr;
	// Has no initial value; InitJpegErrors must fill it before DecodeJPEG runs.
	jpeg_decompress_struct mInfo;
	jpeg_error_mgr mErr;
	std::jmp_buf mJump;
	uint32_t* mBits = nullptr;
	int mWidth = 0;
	int mHeight = 0;
};

// Expects one or three components and makes each pixel opaque. Gray 0x80 times 0x010101 gives
// 0xFF808080; the RGB bytes 0x12, 0x34, 0x56 give 0xFF123456.
void StoreJpegRow(uint32_t* theDest, const JSAMPLE* theRow, int theWidth, int theComponents)
{
	for (int x = 0; x < theWidth; x++)
	{
		if (theComponents == 1)
			theDest[x] = 0xFF000000u | (static_cast<uint32_t>(theRow[x]) * 0x010101u);
		else
		{
			const JSAMPLE* aPixel = theRow + x * 3;
			theDest[x] = 0xFF000000u | (static_cast<uint32_t>(aPixel[0]) << 16) |
				(static_cast<uint32_t>(aPixel[1]) << 8) | aPixel[2];
		}
	}
}

// NOTE: my_error_exit long-jumps back into this frame; nothing here has a destructor and
// everything allocated goes into theState or the library's pools.
bool DecodeJPEG(JpegReadState* theState)
{
	j_decompress_ptr anInfo = &theState->mInfo;
	if (setjmp(theState->mJump))
		return false;
	jpeg_create_decompress(anInfo);
	jpeg_pak_src(anInfo, theState->mFile);
	jpeg_read_header(anInfo, TRUE);
	// Checked before jpeg_start_decompress, which allocates working memory according to the image
	// size.
	if (!ImageSizeAllowed(anInfo->image_width, anInfo->image_height))
		return false;
	jpeg_start_decompress(anInfo);
	int aComponents = anInfo->output_components;
	int aWidth = static_cast<int>(anInfo->output_width);
	int aHeight = static_cast<int>(anInfo->output_height);
	// StoreJpegRow handles only gray and three-channel rows, so four-component output such as CMYK
	// is refused.
	if ((aComponents != 1 && aComponents != 3) || !ImageSizeAllowed(aWidth, aHeight))
		return false;

	JSAMPARRAY aRow = (*anInfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(anInfo), JPOOL_IMAGE,
		static_cast<JDIMENSION>(aWidth * aComponents), 1);
	theState->mBits = new (std::nothrow) uint32_t[static_cast<size_t>(aWidth) * aHeight];
	if (theState->mBits == nullptr)
		return false;
	while (anInfo->output_scanline < anInfo->output_height)
	{
		// Taken before the read, because jpeg_read_scanlines advances output_scanline.
		size_t aY = anInfo->output_scanline;
		if (jpeg_read_scanlines(anInfo, aRow, 1) != 1)
			return false;
		StoreJpegRow(theState->mBits + aY * aWidth, aRow[0], aWidth, aComponents);
	}
	jpeg_finish_decompress(anInfo);
	theState->mWidth = aWidth;
	theState->mHeight = aHeight;
	return true;
}

} // namespace

Image* GetJPEGImage(const std::string& theFileName)
{
	if (gPakInterface == nullptr)
		return nullptr;
	PFILE* aFile = gPakInterface->FOpen(theFileName.c_str(), "rb");
	if (aFile == nullptr)
		return nullptr;
	JpegReadState aState;
	InitJpegErrors(reinterpret_cast<jpeg_common_struct*>(&aState.mInfo), sizeof(aState.mInfo), &aState.mErr,
		&aState.mJump);
	aState.mFile = aFile;
	bool anOk = DecodeJPEG(&aState);
	// Needed on every path after InitJpegErrors; it also releases the row buffer and the source
	// manager.
	jpeg_destroy_decompress(&aState.mInfo);
	gPakInterface->FClose(aFile);
	if (!anOk)
	{
		delete[] aState.mBits;
		return nullptr;
	}
	return MakeImage(aState.mBits, aState.mWidth, aState.mHeight);
}

bool ReadU8(PFILE* theFile, uint8_t& theValue)
{
	return gPakInterface->FRead(&theValue, 1, 1, theFile) == 1;
}

bool ReadU16(PFILE* theFile, uint16_t& theValue)
{
	uint8_t aBytes[2];
	if (gPakInterface->FRead(aBytes, 1, 2, theFile) != 2)
		return false;
	// The low byte comes first: 0x20, 0x03 reads as 0x0320, which is 800. After a short read
	// theValue is left unchanged.
	theValue = static_cast<uint16_t>(aBytes[0] | (aBytes[1] << 8));
	return true;
}

// ---- TGA ----

namespace
{

// The file form is 18 packed bytes. The struct has padding before mColorMapFirst, so it cannot be
// read as one block.
struct TgaHeader
{
	uint8_t mIdLength, mColorMapType, mImageType;
	uint16_t mColorMapFirst, mColorMapLength;
	uint8_t mColorMapEntrySize;
	uint16_t mXOrigin, mYOrigin, mWidth, mHeight;
	uint8_t mDepth, mDescriptor;
};

// The calls follow file order and stop at the first failure, leaving later fields unset; use the
// header only after true.
bool ReadTgaHeader(PFILE* theFile, TgaHeader& theHeader)
{
	return ReadU8(theFile, theHeader.mIdLength) && ReadU8(theFile, theHeader.mColorMapType) &&
		ReadU8(theFile, theHeader.mImageType) && ReadU16(theFile, theHeader.mColorMapFirst) &&
		ReadU16(theFile, theHeader.mColorMapLength) && ReadU8(theFile, theHeader.mColorMapEntrySize) &&
		ReadU16(theFile, theHeader.mXOrigin) && ReadU16(theFile, theHeader.mYOrigin) &&
		ReadU16(theFile, theHeader.mWidth) && ReadU16(theFile, theHeader.mHeight) &&
		ReadU8(theFile, theHeader.mDepth) && ReadU8(theFile, theHeader.mDescriptor);
}

// Bytes left from the current position to the end, or -1 when the file cannot tell.
int64_t BytesRemaining(PFILE* theFile)
{
	long aStart = gPakInterface->FTell(theFile);
	if (aStart < 0 || gPakInterface->FSeek(theFile, 0, SEEK_END) != 0)
		return -1;
	long anEnd = gPakInterface->FTell(theFile);
	// Puts the position back where it was, so the caller can go on reading from there.
	if (gPakInterface->FSeek(theFile, aStart, SEEK_SET) != 0 || anEnd < aStart)
		return -1;
	return static_cast<int64_t>(anEnd) - aStart;
}

// Accepts only 32-bit pixels with descriptor 0x28, which means rows from the top and 8 alpha bits,
// so the data can be read straight into the array without flipping or conversion.
Image* ReadTgaImage(PFILE* theFile)
{
	TgaHeader aHeader;
	if (!ReadTgaHeader(theFile, aHeader) || aHeader.mDepth != 32 || aHeader.mDescriptor != 0x28 ||
		!ImageSizeAllowed(aHeader.mWidth, aHeader.mHeight))
		return nullptr;
	int64_t aCount = static_cast<int64_t>(aHeader.mWidth) * aHeader.mHeight;
	// Tested before allocating, so a short file cannot demand a large array: 100 by 50 pixels
	// needs 20000 bytes left. The -1 result fails here as well.
	if (BytesRemaining(theFile) < aCount * 4)
		return nullptr;
	uint32_t* aBits = new (std::nothrow) uint32_t[static_cast<size_t>(aCount)];
	if (aBits == nullptr)
		return nullptr;
	if (gPakInterface->FRead(aBits, 4, static_cast<int>(aCount), theFile) != static_cast<int>(aCount))
	{
		delete[] aBits;
		return nullptr;
	}
	return MakeImage(aBits, aHeader.mWidth, aHeader.mHeight);
}

} // namespace

Image* GetTGAImage(const std::string& theFileName)
{
	if (gPakInterface == nullptr)
		return nullptr;
	PFILE* aFile = gPakInterface->FOpen(theFileName.c_str(), "rb");
	if (aFile == nullptr)
		return nullptr;
	// Parsing sits in its own function so that each of its early returns still reaches the FClose
	// below.
	Image* anImage = ReadTgaImage(aFile);
	gPakInterface->FClose(aFile);
	return anImage;
}

} // namespace ImageLib
