// The two whole-file reads: the disk's sized by the open file's status, the package layer's by
// seeking to the end of the file it opened.
#include "framework/WholeFile.h"

#include "framework/PakInterface.h"
#include "framework/fcaseopen.h"

#include <climits>
#include <cstdio>
#include <sys/stat.h>

namespace Vorla
{

WholeFileResult ReadWholeDiskFile(const std::string& thePath, size_t theMaxBytes, std::vector<uint8_t>* theBytes)
{
	theBytes->clear();
	FILE* aFile = fcaseopen(thePath.c_str(), "rb");
	if (aFile == nullptr)
		return WHOLE_FILE_NOT_FOUND;
	WholeFileResult aResult = WHOLE_FILE_FAILED;
	struct stat aStatus;
	// The status is taken from the open file, not from its path, so size and bytes belong to the
	// same file. A directory or other non-regular file keeps the answer WHOLE_FILE_FAILED.
	if (fstat(fileno(aFile), &aStatus) == 0 && S_ISREG(aStatus.st_mode) && aStatus.st_size >= 0)
	{
		const uint64_t aSize = static_cast<uint64_t>(aStatus.st_size);
		if (aSize > theMaxBytes)
			aResult = WHOLE_FILE_TOO_LARGE;
		else
		{
			theBytes->resize(static_cast<size_t>(aSize));
			// An empty file counts as read without calling fread. A file that shrank after it was
			// sized gives a short count and stays failed.
			if (theBytes->empty() || std::fread(theBytes->data(), 1, theBytes->size(), aFile) == theBytes->size())
				aResult = WHOLE_FILE_READ;
		}
	}
	std::fclose(aFile);
	// Drops the bytes of a short read, so the caller gets no partial contents.
	if (aResult != WHOLE_FILE_READ)
		theBytes->clear();
	return aResult;
}

WholeFileResult ReadWholePakFile(const std::string& thePath, size_t theMaxBytes, std::vector<uint8_t>* theBytes)
{
	theBytes->clear();
	PFILE* aFile = gPakInterface != nullptr ? gPakInterface->FOpen(thePath.c_str(), "rb") : nullptr;
	if (aFile == nullptr)
		return WHOLE_FILE_NOT_FOUND;
	WholeFileResult aResult = WHOLE_FILE_FAILED;
	const long aSize = gPakInterface->FSeek(aFile, 0, SEEK_END) == 0 ? gPakInterface->FTell(aFile) : -1;
	// Measuring the size left the position at the end, so it has to go back to the start before
	// the read.
	if (aSize >= 0 && gPakInterface->FSeek(aFile, 0, SEEK_SET) == 0)
	{
		if (static_cast<uint64_t>(aSize) > theMaxBytes || aSize > INT_MAX)
			aResult = WHOLE_FILE_TOO_LARGE;
		else
		{
			theBytes->resize(static_cast<size_t>(aSize));
			const int aCount = static_cast<int>(aSize);
			// The read asks for elements of one byte, so its count compares directly with the
			// size.
			if (aCount == 0 || gPakInterface->FRead(theBytes->data(), 1, aCount, aFile) == aCount)
				aResult = WHOLE_FILE_READ;
		}
	}
	gPakInterface->FClose(aFile);
	if (aResult != WHOLE_FILE_READ)
		theBytes->clear();
	return aResult;
}

} // namespace Vorla
