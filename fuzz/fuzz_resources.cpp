// libFuzzer target of the resource-list reader: the input is read as a resource list from a
// file (the reader opens lists by name through the package layer), then read again on top
// with redefinition allowed, and the current group is listed.
#include "framework/ResourceManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

// This process's scratch file, removed again at exit.
// NOTE: a plain write, not the program's safe write: its flush to disk would slow every run.
const std::string& InputPath()
{
	static const std::string aPath = (std::filesystem::temp_directory_path() /
		("fuzz_resources-" + std::to_string(::getpid()) + ".xml")).string();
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
	Vorla::ResourceManager aManager(nullptr);
	aManager.ParseResourcesFile(InputPath());
	aManager.GetErrorText();
	aManager.StartLoadResources("");
	aManager.ReparseResourcesFile(InputPath());
	std::string aDump;
	aManager.DumpCurResGroup(aDump);
	aManager.GetNumResources("");
	return 0;
}
