// libFuzzer target of the XML reader: the input is parsed once as a text in memory and once as
// a file opened through the package layer, which also detects UTF-8 and UTF-16 marks.
#include "framework/PakInterface.h"
#include "framework/XMLParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace
{

void ReadAll(Vorla::XMLParser& theParser)
{
	Vorla::XMLElement anElement;
	while (theParser.NextElement(&anElement))
	{
	}
	theParser.HasFailed();
	theParser.GetCurrentLineNum();
}

// Writes the input to this process's scratch file, removed again at exit.
// NOTE: a plain write, not the program's safe write: its flush to disk would slow every run.
const std::string& InputPath()
{
	static const std::string aPath = (std::filesystem::temp_directory_path() /
		("fuzz_xml-" + std::to_string(::getpid()) + ".xml")).string();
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
	{
		Vorla::XMLParser aParser;
		aParser.SetStringSource(std::string_view(reinterpret_cast<const char*>(theData), theSize));
		ReadAll(aParser);
	}
	if (!WriteInput(theData, theSize))
		return 0;
	Vorla::XMLParser aParser;
	if (aParser.OpenFile(InputPath()))
		ReadAll(aParser);
	return 0;
}
