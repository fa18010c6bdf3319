// libFuzzer target of the XML reader: the input is parsed once as a text in memory and once as
// a file opened through the package layer, which also detects UTF-8 and UTF-16 marks.
#include "fuzz/FuzzSupport.h"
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

const std::string& InputPath()
{
	return FuzzSupport::ScratchPath("fuzz_xml.xml");
}

bool WriteInput(const uint8_t* theData, size_t theSize)
{
	return FuzzSupport::WriteScratch(InputPath(), theData, theSize);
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
