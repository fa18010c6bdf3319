// Image files: the readers of PNG, JPEG, GIF and TGA through the package layer, the greyscale
// alpha companions, and the writers of JPEG, PNG and TGA. Every reader parses untrusted bytes,
// so sizes are capped and every length is checked before anything is allocated or indexed.
#pragma once
#include <atomic>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

struct PFILE;
struct jpeg_common_struct;
struct jpeg_error_mgr;

namespace ImageLib
{

// A decoded image file: mWidth x mHeight pixels 0xAARRGGBB (bytes B, G, R, A in memory), rows
// top to bottom, owned and released with array delete.
class Image
{
public:
	int mWidth = 0;
	int mHeight = 0;
	uint32_t* mBits = nullptr;

	Image() = default;
	virtual ~Image();
	Image(const Image&) = delete;
	Image& operator=(const Image&) = delete;

	int GetWidth() const { return mWidth; }
	int GetHeight() const { return mHeight; }
	uint32_t* GetBits() const { return mBits; }
};

// Little-endian reads from an open file of the package layer; false when the file ends first.
bool ReadU8(PFILE* theFile, uint8_t& theValue);
bool ReadU16(PFILE* theFile, uint16_t& theValue);

// Largest side and largest pixel count any reader accepts; a few header bytes could otherwise
// ask for gigabytes.
constexpr int kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = 16777216;

// Whether an image of this size may be decoded: both sides 1..kMaxImageSide and the product
// at most kMaxImagePixels (counted in 64 bits).
bool ImageSizeAllowed(int64_t theWidth, int64_t theHeight);

// Companion alpha images are looked for only while this is set.
extern bool gAutoLoadAlpha;
// Colour of an image made from a companion alone (white; the companion gives the alpha).
extern uint32_t gAlphaComposeColor;
// Kept with the other settings of this library; nothing reads it.
extern bool gIgnoreJPEG2000Alpha;

// Folders, relative to the resource folder, known not to exist on disk. Only grows.
extern std::set<std::string> gMissingDirCache;
extern std::mutex gMissingDirMutex;
// Counts the disk existence tests CheckSinglePath makes, so tests can see the cache work.
extern std::atomic<unsigned> gCheckPathDiskProbes;

// The image of a file name, trying .png, .jpg, .gif and .tga when it has no extension, with
// the alpha of a "_" companion when lookForAlphaImage is set. Null when nothing was read; the
// caller owns the result.
Image* GetImage(const std::string& theFileName, bool lookForAlphaImage = true);

// The readers of the format table: full file name in, new image or null out.
Image* GetPNGImage(const std::string& theFileName);
Image* GetJPEGImage(const std::string& theFileName);
Image* GetGIFImage(const std::string& theFileName);
Image* GetTGAImage(const std::string& theFileName);

// Existence tests of companion files: the package directory, then the disk below the resource
// folder. FastFileExists tries the four extensions when the name has none.
bool FastFileExists(std::string_view thePath);
bool CheckSinglePath(std::string_view thePath);

// Reads one GIF data sub-block (size byte, then that many bytes, at most 255) into theBuffer
// and returns its size; 0 at the end of the file.
int ReadBlobBlock(PFILE* theFile, char* theBuffer);

// The libjpeg error exit of the JPEG reader and writer: the library prints its message, then
// the call long-jumps to the std::jmp_buf that the structure's client_data points at.
void my_error_exit(jpeg_common_struct* theInfo);
// The error set-up of the JPEG reader and writer: clears theInfo (theSize bytes, the whole
// decompress or compress structure) and makes it report through theErr, the library's standard
// error manager, whose error exit is my_error_exit, jumping back to theJump.
void InitJpegErrors(jpeg_common_struct* theInfo, size_t theSize, jpeg_error_mgr* theErr, std::jmp_buf* theJump);

// Writers: a temporary file in the target's folder is renamed over the target once complete.
// False when the image is empty, the encoder fails or the file cannot be written; the old
// file then stays as it was.
bool WriteJPEGImage(const std::string& theFileName, Image* theImage);
bool WritePNGImage(const std::string& theFileName, Image* theImage);
// The PNG file of an image, in memory.
bool EncodePNGImage(Image* theImage, std::string* theData);
bool WriteTGAImage(const std::string& theFileName, Image* theImage);

} // namespace ImageLib
