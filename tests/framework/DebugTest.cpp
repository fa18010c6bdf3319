// Tests of the allocation tracker: records by address, the leak report's file and log lines,
// and the report written (or not) when the program exits.
#include "framework/Debug.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace DebugTestFile
{
using namespace Vorla;

// Runs in a temporary current folder (the report goes to the current folder) and leaves the
// tracker empty and without leaks, so the test process writes no report when it exits.
class DebugTrackerTest : public TarvonTest::TempDirTest
{
protected:
	void SetUp() override
	{
		mOldDir = std::filesystem::current_path();
		std::filesystem::current_path(mTemp.Path());
	}

	void TearDown() override
	{
		for (char& aBlock : mBlocks)
			VorlaMemRemoveTrack(&aBlock);
		gShowLeaks = false;
		std::filesystem::current_path(mOldDir);
	}

	std::filesystem::path mOldDir;
	char mBlocks[3] = {};
};

TEST_F(DebugTrackerTest, ReportListsRecordsInAddressOrder)
{
	ASSERT_TRUE(gVorlaAllocMapValid);
	// Added out of address order; the report is sorted by address.
	VorlaMemAddTrack(&mBlocks[2], 2, "c.cpp", 30);
	VorlaMemAddTrack(&mBlocks[0], 1, "a.cpp", 10);
	VorlaMemAddTrack(&mBlocks[1], 0, "b.cpp", 20);
	EXPECT_TRUE(gShowLeaks);

	TarvonTest::LogCapture aCapture;
	VorlaDumpUnfreed();
	const std::string aReport = mTemp.Read("mem_leaks.txt");

	const std::string aHeader = "Memory Leak Report for ";
	ASSERT_EQ(aReport.compare(0, aHeader.size(), aHeader), 0) << aReport;
	// asctime's text ends in a line feed of its own, so the header ends in two.
	const size_t aBody = aReport.find("\n\n") + 2;
	ASSERT_GT(aBody, aHeader.size());
	EXPECT_EQ(aReport.substr(aBody),
		"a.cpp(10) : Leak 1 byte\n"
		"b.cpp(20) : Leak 0 byte\n"
		"c.cpp(30) : Leak 2 bytes\n"
		"-----------------------------------------------------------\n"
		"Total Unfreed: 3 bytes (0KB)\n\n");

	// Each line is logged as well (SDL drops one final line end of a message); the header
	// after an empty line.
	ASSERT_EQ(aCapture.Entries().size(), 6u);
	EXPECT_EQ(aCapture.Entries()[0].mMessage, "\n" + aReport.substr(0, aBody - 1));
	EXPECT_EQ(aCapture.Entries()[1].mMessage, "a.cpp(10) : Leak 1 byte");
	EXPECT_EQ(aCapture.Entries()[5].mMessage, "Total Unfreed: 3 bytes (0KB)\n");
	for (const TarvonTest::LogEntry& anEntry : aCapture.Entries())
		EXPECT_EQ(anEntry.mPriority, SDL_LOG_PRIORITY_INFO);
}

TEST_F(DebugTrackerTest, RepeatedAddressRemoveAndLongNames)
{
	VorlaMemAddTrack(&mBlocks[0], 5, "first.cpp", 1);
	VorlaMemAddTrack(&mBlocks[0], 4096, "second.cpp", 2);
	ASSERT_EQ(gVorlaAllocMap.count(&mBlocks[0]), 1u);
	EXPECT_EQ(gVorlaAllocMap[&mBlocks[0]].mSize, 4096);
	EXPECT_STREQ(gVorlaAllocMap[&mBlocks[0]].mFile, "second.cpp");
	EXPECT_EQ(gVorlaAllocMap[&mBlocks[0]].mLine, 2);

	const std::string aLongName(600, 'n');
	VorlaMemAddTrack(&mBlocks[1], 1, aLongName.c_str(), 3);
	EXPECT_EQ(std::string(gVorlaAllocMap[&mBlocks[1]].mFile), aLongName.substr(0, 511));

	VorlaMemRemoveTrack(&mBlocks[1]);
	VorlaMemRemoveTrack(&mBlocks[2]); // never added: nothing happens
	EXPECT_EQ(gVorlaAllocMap.count(&mBlocks[1]), 0u);

	VorlaDumpUnfreed();
	const std::string aReport = mTemp.Read("mem_leaks.txt");
	EXPECT_NE(aReport.find("second.cpp(2) : Leak 4096 bytes\n"), std::string::npos);
	EXPECT_EQ(aReport.find(aLongName.substr(0, 20)), std::string::npos);
	EXPECT_NE(aReport.find("Total Unfreed: 4096 bytes (4KB)\n\n"), std::string::npos);
}

TEST_F(DebugTrackerTest, UnwritableReportLogsNothing)
{
	// A non-empty folder in the report's place makes the write fail.
	mTemp.Write("mem_leaks.txt/keep", "x");
	VorlaMemAddTrack(&mBlocks[0], 8, "a.cpp", 1);
	TarvonTest::LogCapture aCapture;
	VorlaDumpUnfreed();
	EXPECT_TRUE(aCapture.Entries().empty());
	EXPECT_TRUE(std::filesystem::is_directory(mTemp.Path() / "mem_leaks.txt"));
	EXPECT_EQ(mTemp.Read("mem_leaks.txt/keep"), "x");
}

// The exit path runs in a child process: exit() runs the tracker's shutdown there.
class DebugTrackerExitDeathTest : public TarvonTest::TempDirTest
{
};

TEST_F(DebugTrackerExitDeathTest, ExitWritesReportOnlyAfterAReport)
{
	// NOTE: the "fast" style forks, so the child shares this test's temporary folder.
	GTEST_FLAG_SET(death_test_style, "fast");
	const std::string aFolder = mTemp.Path().string();
	EXPECT_EXIT(
		{
			if (chdir(aFolder.c_str()) != 0)
				std::_Exit(2);
			std::exit(0);
		},
		::testing::ExitedWithCode(0), "");
	EXPECT_FALSE(std::filesystem::exists(mTemp.Path() / "mem_leaks.txt"));

	EXPECT_EXIT(
		{
			if (chdir(aFolder.c_str()) != 0)
				std::_Exit(2);
			static char aBlock;
			VorlaMemAddTrack(&aBlock, 12, "leak.cpp", 7);
			std::exit(0);
		},
		::testing::ExitedWithCode(0), "");
	const std::string aReport = mTemp.Read("mem_leaks.txt");
	EXPECT_NE(aReport.find("leak.cpp(7) : Leak 12 bytes\n"), std::string::npos) << aReport;
	EXPECT_NE(aReport.find("Total Unfreed: 12 bytes (0KB)\n\n"), std::string::npos);
}

} // namespace DebugTestFile
