// libFuzzer target of the package reader: the input is written as a package file, indexed by
// a fresh PakInterface, and every entry it registered is read through each read operation.
#include "framework/PakInterface.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

void ReadEntry(PakInterface& thePak, PakRecord& theRecord)
{
	PFILE aFile{&theRecord, 0, nullptr};
	char aBuffer[64];
	while (thePak.FGetS(aBuffer, sizeof(aBuffer), &aFile) != nullptr)
	{
	}
	thePak.FSeek(&aFile, 0, SEEK_SET);
	int aChar;
	for (int aCount = 1; (aChar = thePak.FGetC(&aFile)) >= 0; aCount++)
	{
		// Step back now and then; the next FGetC still moves past this byte.
		if (aCount % 8 == 0)
		{
			thePak.UnGetC(aChar, &aFile);
			thePak.FGetC(&aFile);
		}
	}
	thePak.FSeek(&aFile, -3, SEEK_END);
	while (thePak.FRead(aBuffer, 7, 3, &aFile) > 0)
	{
	}
	thePak.FSeek(&aFile, 1, SEEK_CUR);
	thePak.FEof(&aFile);
	thePak.FTell(&aFile);
}

// Writes the input to this process's scratch file, removed again at exit.
// NOTE: a plain write, not the program's safe write: its flush to disk would slow every run.
const std::string& InputPath()
{
	static const std::string aPath = (std::filesystem::temp_directory_path() /
		("fuzz_pak-" + std::to_string(::getpid()) + ".pak")).string();
	// Registered after aPath is made, so it runs before aPath is destroyed.
	static const bool aRemoveAtExit = std::atexit([] { std::remove(InputPath().c_str()); }) == 0;
	(void)aRemoveAtExit;
	return aPath;
}

bool WriteInput(const uint8_t* theData, size_t theSize)
{
	FILE* aFile = fopen(InputPath().c_str(), "wb");
	if (aFile == nullptr)
		return false;
	bool aWritten = fwrite(theData, 1, theSize, aFile) == theSize;
	return fclose(aFile) == 0 && aWritten;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	if (!WriteInput(theData, theSize))
		return 0;
	PakInterface aPak;
	aPak.AddPakFile(InputPath());
	for (auto& [aKey, aRecord] : aPak.mRecords)
		ReadEntry(aPak, aRecord);
	return 0;
}
