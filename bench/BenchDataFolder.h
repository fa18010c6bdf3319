// The fresh temporary folder a benchmark reads its data from: the resource folder "res", the
// per-user folder "save", and for the benchmarks that start the whole game the stand-in data set
// written into "res". It is removed with everything in it at the end.
#pragma once

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include <unistd.h>

#include "tools/standin/StandIn.h"

namespace TarvonBench
{

class DataFolder
{
public:
	DataFolder() = default;
	DataFolder(const DataFolder&) = delete;
	DataFolder& operator=(const DataFolder&) = delete;

	// The folder with "res", "save" and theFolders (relative names) empty. theBenchName keeps
	// parallel benchmark programs in folders of their own. False when a folder cannot be made.
	bool MakeEmpty(const std::string& theBenchName, std::initializer_list<const char*> theFolders = {})
	{
		mPath = std::filesystem::temp_directory_path() / ("tarvon_bench_" + theBenchName + "_" + std::to_string(getpid()));
		std::error_code anError;
		for (const char* aFolder : { "res", "save" })
			std::filesystem::create_directories(mPath / aFolder, anError);
		for (const char* aFolder : theFolders)
			std::filesystem::create_directories(mPath / aFolder, anError);
		return !anError;
	}

	// The folder with the whole stand-in data set in "res"; false, with the reason printed, when
	// it cannot be written.
	bool Make(const std::string& theBenchName)
	{
		std::string aMessage;
		if (!MakeEmpty(theBenchName) || !TarvonStandIn::WriteStandInSet(File("res"), &aMessage))
		{
			std::fprintf(stderr, "stand-in set: %s\n", aMessage.c_str());
			return false;
		}
		return true;
	}

	~DataFolder()
	{
		std::error_code anError;
		if (!mPath.empty())
			std::filesystem::remove_all(mPath, anError);
	}

	std::string File(const std::string& theName) const { return (mPath / theName).string(); }

	// Writes theText to the relative name, whose folder exists; false when it cannot be written.
	bool Write(const std::string& theName, const std::string& theText) const
	{
		FILE* aFile = std::fopen(File(theName).c_str(), "wb");
		if (aFile == nullptr)
			return false;
		const bool anOk = std::fwrite(theText.data(), 1, theText.size(), aFile) == theText.size();
		return std::fclose(aFile) == 0 && anOk;
	}

private:
	std::filesystem::path mPath;
};

} // namespace TarvonBench
