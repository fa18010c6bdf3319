// Temporary folders, unique per process and test, all inside one folder of the test process,
// "tarvon-test-<pid>" under the system's temporary path, which goes when the process ends.
// NOTE: a death test's child runs the fixture again (or is forked inside the test) and ends in the
// middle of it, by exit or _Exit, so its own folders never see their destructors. It inherits the
// process folder through the environment and makes its folders inside it; the parent's end then
// removes them with its own.
#include "tests/support/TempDir.h"
#include "tests/support/FileContents.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <unistd.h>

namespace TarvonTest
{

namespace
{

constexpr const char* kRootVariable = "TARVON_TEST_TEMP_ROOT";

std::atomic<unsigned> gCounter{0};

// The process folder: named and put into the environment before main, while the process has one
// thread, by the process that starts the tests; a child started from it finds it there.
class TempRoot
{
public:
	TempRoot()
	{
		if (const char* anInherited = std::getenv(kRootVariable); anInherited != nullptr && anInherited[0] != '\0')
		{
			mPath = anInherited;
			return;
		}
		mOwner = ::getpid();
		std::error_code anError;
		const std::filesystem::path aBase = std::filesystem::temp_directory_path(anError);
		if (anError)
			return;
		mPath = aBase / Name();
		::setenv(kRootVariable, mPath.c_str(), 1);
	}
	// NOTE: a forked child that ends by exit runs this too; only the owner removes the folder.
	~TempRoot()
	{
		if (mOwner != ::getpid())
			return;
		std::error_code anError;
		std::filesystem::remove_all(mPath, anError);
	}
	TempRoot(const TempRoot&) = delete;
	TempRoot& operator=(const TempRoot&) = delete;

	// The folder, made when it is not there yet. Without a temporary path at the start, the
	// system's error comes here, in the test that asks for a folder.
	const std::filesystem::path& Made()
	{
		std::lock_guard<std::mutex> aLock(mMutex);
		if (mPath.empty())
			mPath = std::filesystem::temp_directory_path() / Name();
		std::filesystem::create_directories(mPath);
		return mPath;
	}

private:
	static std::string Name() { return "tarvon-test-" + std::to_string(::getpid()); }

	std::filesystem::path mPath;
	pid_t mOwner = -1;
	std::mutex mMutex;
};

TempRoot gRoot;

} // namespace

TempDir::TempDir()
{
	const std::filesystem::path& aBase = gRoot.Made();
	for (;;)
	{
		mPath = aBase / (std::to_string(::getpid()) + "-" + std::to_string(gCounter.fetch_add(1)));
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
	return FileText(mPath / theName);
}

} // namespace TarvonTest
