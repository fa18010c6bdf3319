// Shared pieces of the fuzz targets: silenced logs, serving the input as a package entry held in memory, a
// scratch file holding the input for readers that open real files, and the check that a
// decoded image is whole.
#pragma once
#include "framework/ImageLib.h"
#include "framework/PakInterface.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace FuzzSupport
{

// The readers log every refusal; over millions of inputs that is gigabytes of text and most of
// the run's time. The logs of every target are dropped from its start; the fuzzer's and the
// sanitizers' own reports are not logs and still show.
inline void DropLog(void*, int, SDL_LogPriority, const char*) {}
inline const bool gLogsSilenced = [] {
	SDL_LogSetOutputFunction(&DropLog, nullptr);
	return true;
}();

// Registers the input as the package entry theKey (upper case, as the package layer keys
// names). The entry holds a vector of exactly the input's size, so a read past its end is caught.
inline void ServeAsPakEntry(const char* theKey, const uint8_t* theData, size_t theSize)
{
	static PakFileData* sData = &gPakInterface->mPakFiles.emplace_back();
	sData->mBytes = std::vector<uint8_t>(theData, theData + theSize);
	PakRecord& aRecord = gPakInterface->mRecords[theKey];
	aRecord.mFileData = sData;
	aRecord.mFileName = theKey;
	aRecord.mStartPos = 0;
	aRecord.mSize = static_cast<int32_t>(theSize);
}

// Every pixel of a decoded image must be readable.
inline void CheckImage(const ImageLib::Image* theImage)
{
	if (theImage == nullptr)
		return;
	if (theImage->mBits == nullptr || !ImageLib::ImageSizeAllowed(theImage->mWidth, theImage->mHeight))
		__builtin_trap();
	volatile uint32_t aSum = 0;
	for (size_t i = 0; i < static_cast<size_t>(theImage->mWidth) * theImage->mHeight; i++)
		aSum = aSum + theImage->mBits[i];
}

// This process's scratch file for the input, removed again at exit.
inline const std::string& ScratchPath(const char* theName)
{
	static const std::string aPath = (std::filesystem::temp_directory_path() /
		(std::to_string(::getpid()) + "-" + theName)).string();
	// Registered after aPath is made, so it runs before aPath is destroyed.
	static const bool aRemoveAtExit = std::atexit([] { std::remove(aPath.c_str()); }) == 0;
	(void)aRemoveAtExit;
	return aPath;
}

// NOTE: a plain write, not the program's safe write: its flush to disk would slow every run.
inline bool WriteScratch(const std::string& thePath, const uint8_t* theData, size_t theSize)
{
	FILE* aFile = std::fopen(thePath.c_str(), "wb");
	if (aFile == nullptr)
		return false;
	bool aWritten = std::fwrite(theData, 1, theSize, aFile) == theSize;
	return std::fclose(aFile) == 0 && aWritten;
}

} // namespace FuzzSupport
