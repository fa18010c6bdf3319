// Temporary folders under the system's temporary path, unique per process and test.
#include "tests/support/TempDir.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace TarvonTest
{

namespace
{
std::atomic<unsigned> gCounter{0};
}

TempDir::TempDir()
{
	std::filesystem::path aBase = std::filesystem::temp_directory_path();
	for (;;)
	{
		mPath = aBase / ("tarvon-test-" + std::to_string(::getpid()) + "-" +
			std::to_string(gCounter.fetch_add(1)));
		if (std::filesystem::create_directory(mPath))
			break;
	}
}

TempDir::~TempDir()
{
	std::error_code anError;
	std::filesystem::remove_all(mPath, anError);
}

std::string TempDir::File(const std::string& theName) const
{
	return (mPath / theName).string();
}

void TempDir::Write(const std::string& theName, const std::string& theData) const
{
	std::filesystem::path aPath = mPath / theName;
	std::filesystem::create_directories(aPath.parent_path());
	std::ofstream aStream(aPath, std::ios::binary | std::ios::trunc);
	aStream.write(theData.data(), static_cast<std::streamsize>(theData.size()));
}

std::string TempDir::Read(const std::string& theName) const
{
	std::ifstream aStream(mPath / theName, std::ios::binary);
	std::ostringstream aText;
	aText << aStream.rdbuf();
	return aText.str();
}

} // namespace TarvonTest
