// libFuzzer target of the package reader: the input is written as a package file, indexed by
// a fresh PakInterface, and every entry it registered is read through each read operation.
#include "fuzz/FuzzSupport.h"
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

const std::string& InputPath()
{
	return FuzzSupport::ScratchPath("fuzz_pak.pak");
}

bool WriteInput(const uint8_t* theData, size_t theSize)
{
	return FuzzSupport::WriteScratch(InputPath(), theData, theSize);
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
