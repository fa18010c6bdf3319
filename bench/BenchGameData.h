// What the benchmarks that start the whole game share: the game application given a command line,
// and a temporary folder holding the stand-in data set and a per-user folder.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "game/VoveApp.h"
#include "tools/standin/StandIn.h"

namespace TarvonBench
{

class BenchApp : public VoveApp
{
public:
	void SetCommandLine(const std::vector<std::string>& theArgs)
	{
		mArgs = theArgs;
		for (std::string& anArg : mArgs)
			mArgv.push_back(anArg.data());
		SetArgs(static_cast<int>(mArgv.size()), mArgv.data());
	}

private:
	std::vector<std::string> mArgs;
	std::vector<char*> mArgv;
};

// The stand-in set and a per-user folder in a fresh temporary folder, removed at the end.
class DataFolder
{
public:
	// theBenchName keeps parallel benchmark programs in folders of their own.
	bool Make(const std::string& theBenchName)
	{
		mPath = std::filesystem::temp_directory_path() / ("tarvon_bench_" + theBenchName + "_" + std::to_string(getpid()));
		std::error_code anError;
		std::filesystem::create_directories(mPath / "res", anError);
		std::filesystem::create_directories(mPath / "save", anError);
		std::string aMessage;
		if (anError || !TarvonStandIn::WriteStandInSet(File("res"), &aMessage))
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

private:
	std::filesystem::path mPath;
};

} // namespace TarvonBench
