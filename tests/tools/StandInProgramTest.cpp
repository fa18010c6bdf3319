// The tarvon_standin program as a user runs it: the folder it writes holds only a scrambled
// main.pak, a second run writes the same bytes, and wrong calls and unusable folders fail.
#include "tools/standin/StandIn.h"

#include "tests/support/TempDir.h"
#include "tests/support/FileContents.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace TarvonTest
{
namespace
{

// Runs the program with theArgs and returns its exit code, -1 when it did not exit normally.
int RunProgram(const std::vector<std::string>& theArgs)
{
	std::vector<std::string> aStrings = { TARVON_STANDIN_PROGRAM };
	aStrings.insert(aStrings.end(), theArgs.begin(), theArgs.end());
	std::vector<char*> anArgv;
	for (std::string& aString : aStrings)
		anArgv.push_back(aString.data());
	anArgv.push_back(nullptr);

	pid_t aPid = 0;
	if (posix_spawn(&aPid, anArgv[0], nullptr, nullptr, anArgv.data(), environ) != 0)
		return -1;
	int aStatus = 0;
	if (waitpid(aPid, &aStatus, 0) != aPid || !WIFEXITED(aStatus))
		return -1;
	return WEXITSTATUS(aStatus);
}

std::vector<std::string> Entries(const std::filesystem::path& theFolder)
{
	std::vector<std::string> aNames;
	for (const auto& anEntry : std::filesystem::directory_iterator(theFolder))
		aNames.push_back(anEntry.path().filename().string());
	return aNames;
}

TEST(StandInProgramTest, WritesOnlyTheSameScrambledPackageEachRun)
{
	TempDir aTemp;
	const std::filesystem::path aFolder = aTemp.Path() / "set";
	ASSERT_EQ(RunProgram({ aFolder.string() }), 0);
	ASSERT_EQ(Entries(aFolder), std::vector<std::string> { "main.pak" });
	const std::string aFirst = FileText(aFolder / "main.pak");
	ASSERT_GT(aFirst.size(), 4u);
	// The plain package would begin with its magic, 0xBAC04AC0 little-endian.
	EXPECT_NE(aFirst.substr(0, 4), std::string("\xC0\x4A\xC0\xBA", 4));

	ASSERT_EQ(RunProgram({ aFolder.string() }), 0);
	EXPECT_EQ(Entries(aFolder), std::vector<std::string> { "main.pak" });
	EXPECT_TRUE(FileText(aFolder / "main.pak") == aFirst) << "the second run wrote other bytes";
}

TEST(StandInProgramTest, WrongCallsAndUnusableFoldersFail)
{
	TempDir aTemp;
	EXPECT_EQ(RunProgram({}), 2);
	EXPECT_EQ(RunProgram({ "a", "b" }), 2);
	EXPECT_EQ(RunProgram({ "" }), 2);
	// The options without a folder, and an option the program does not know.
	EXPECT_EQ(RunProgram({ "--flat", "--labels" }), 2);
	EXPECT_EQ(RunProgram({ "--frame" }), 2);

	aTemp.Write("file", "not a folder");
	EXPECT_EQ(RunProgram({ aTemp.File("file") }), 1);
	std::string anError;
	EXPECT_FALSE(TarvonStandIn::WriteStandInSet(aTemp.File("file/below"), &anError));
	EXPECT_NE(anError.find("file/below"), std::string::npos) << anError;
	EXPECT_EQ(aTemp.Read("file"), "not a folder");
}

} // namespace
} // namespace TarvonTest
