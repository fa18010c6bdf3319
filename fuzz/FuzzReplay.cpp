// The replay program of a fuzz target: our own main, linked with the target's
// LLVMFuzzerTestOneInput, feeds it every file of the folders named on the command line (the
// target's seeds and the inputs that once made it fail), so every test run replays them all,
// under the sanitizers too, without the fuzzer itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize);

namespace
{

// The regular files of a folder in name order; none when the folder does not exist.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& theFolder)
{
	std::vector<std::filesystem::path> aFiles;
	std::error_code anError;
	for (std::filesystem::directory_iterator anItr(theFolder, anError), anEnd; !anError && anItr != anEnd;
		anItr.increment(anError))
	{
		if (anItr->is_regular_file())
			aFiles.push_back(anItr->path());
	}
	std::sort(aFiles.begin(), aFiles.end());
	return aFiles;
}

bool ReadFile(const std::filesystem::path& thePath, std::vector<uint8_t>* theBytes)
{
	std::ifstream aFile(thePath, std::ios::binary);
	if (!aFile)
		return false;
	theBytes->assign(std::istreambuf_iterator<char>(aFile), std::istreambuf_iterator<char>());
	return !aFile.bad();
}

} // namespace

int main(int argc, char** argv)
{
	size_t aReplayed = 0;
	for (int i = 1; i < argc; i++)
	{
		for (const std::filesystem::path& aPath : FilesOf(argv[i]))
		{
			std::vector<uint8_t> aBytes;
			if (!ReadFile(aPath, &aBytes))
			{
				std::fprintf(stderr, "cannot read %s\n", aPath.string().c_str());
				return 1;
			}
			// Named before it runs, so that a crash shows which input caused it.
			std::fprintf(stderr, "replaying %s (%zu bytes)\n", aPath.string().c_str(), aBytes.size());
			// NOTE: a copy of exactly the file's size, so a read past its end is caught.
			std::vector<uint8_t> anInput(aBytes);
			LLVMFuzzerTestOneInput(anInput.empty() ? nullptr : anInput.data(), anInput.size());
			aReplayed++;
		}
	}
	if (aReplayed == 0)
	{
		std::fprintf(stderr, "no inputs found: every fuzz target needs seed files\n");
		return 1;
	}
	std::fprintf(stderr, "%zu inputs replayed\n", aReplayed);
	return 0;
}
