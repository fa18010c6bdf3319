// Fuzz target of the settings store loader: arbitrary bytes as the store file, loaded and then
// queried. The store's messages are silenced so the fuzzer's own output stays readable.
#include "framework/RegEmu.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

void DropLog(void*, int, SDL_LogPriority, const char*)
{
}

const std::string& FuzzFile()
{
	static const std::string aPath = (std::filesystem::temp_directory_path()
		/ ("fuzz_regemu_" + std::to_string(::getpid()) + ".regemu")).string();
	return aPath;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	SDL_LogSetOutputFunction(&DropLog, nullptr);
	FILE* aFile = std::fopen(FuzzFile().c_str(), "wb");
	if (aFile == nullptr)
		return 0;
	std::fwrite(theData, 1, theSize, aFile);
	std::fclose(aFile);

	regemu::SetRegFile(FuzzFile());
	uint8_t anArea[16];
	uint32_t aLength = sizeof(anArea);
	uint32_t aType = 0;
	regemu::RegistryRead("K", "V", &aType, anArea, &aLength);
	std::remove(FuzzFile().c_str());
	return 0;
}
