// A temporary folder made for one test and removed with everything in it afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace TarvonTest
{

class TempDir
{
public:
	TempDir();
	~TempDir();
	TempDir(const TempDir&) = delete;
	TempDir& operator=(const TempDir&) = delete;

	const std::filesystem::path& Path() const { return mPath; }
	// The folder joined with a relative name, as a "/"-separated string.
	std::string File(const std::string& theName) const;
	// Writes theData to the relative name, creating folders on the way.
	void Write(const std::string& theName, const std::string& theData) const;
	std::string Read(const std::string& theName) const;

private:
	std::filesystem::path mPath;
};

// Fixture form: every test of a suite derived from it gets a fresh folder in mTemp.
class TempDirTest : public ::testing::Test
{
protected:
	TempDir mTemp;
};

} // namespace TarvonTest
