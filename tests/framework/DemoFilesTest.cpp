// Demo file names: the stamped form, the newest-first search of the working folder, the name of a
// new recording, the demo chosen for playback, and the pruning of old stamped recordings.
#include "framework/DemoFiles.h"
#include "tests/support/AppTestKit.h"
#include "tests/framework/DemoTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace TarvonTest
{
namespace
{

// The stamped name for the time in Stamp(), without an ending. The rows add their own suffixes to
// it.
const std::string B = "tarv-20260314-092653";

// Runs in a working folder of its own inside the temporary folder.
class DemoFilesTest : public AppTest
{
protected:
	// The old folder has to be read before the body changes it. The searches look in the current
	// folder, so each test starts in an empty one.
	DemoFilesTest() : mOldDir(std::filesystem::current_path())
	{
		std::filesystem::create_directories(mTemp.Path() / "work");
		std::filesystem::current_path(mTemp.Path() / "work");
	}
	// This runs before the base class destroys mTemp, so the process has left the temporary folder
	// by the time it goes away.
	~DemoFilesTest() override { std::filesystem::current_path(mOldDir); }

	void Make(const std::vector<std::string>& theNames)
	{
		for (const std::string& aName : theNames)
			mTemp.Write("work/" + aName, "x");
	}

	static std::tm Stamp()
	{
		std::tm aTime = {};
		// The tm fields count years from 1900 and months from 0, so month 2 is March and the
		// result matches the 20260314-092653 in B.
		aTime.tm_year = 2026 - 1900;
		aTime.tm_mon = 2;
		aTime.tm_mday = 14;
		aTime.tm_hour = 9;
		aTime.tm_min = 26;
		aTime.tm_sec = 53;
		return aTime;
	}

	std::vector<std::string> Listing() const
	{
		std::vector<std::string> aNames;
		for (const auto& anEntry : std::filesystem::directory_iterator("."))
			aNames.push_back(anEntry.path().filename().string());
		// A directory iterator gives names in no fixed order, so they are sorted before any
		// comparison.
		std::sort(aNames.begin(), aNames.end());
		return aNames;
	}

	std::filesystem::path mOldDir;
};

TEST(DemoFileNames, StampedNames)
{
	struct Row
	{
		std::string mName;
		bool mStamped;
	};
	// A stamped name is the prefix, a dash, eight digits, a dash, six digits, optionally a dash
	// with at least one digit, then ".dmo". Case matters throughout. The digits are not checked as
	// a date, so 99999999-999999 passes.
	const Row kRows[] = {
		{ B + ".dmo", true },
		{ B + "-12.dmo", true },
		{ B + "-2.dmo", true },
		{ "tarv-99999999-999999.dmo", true },
		{ B + "-.dmo", false },
		{ "tarv-2026031-092653.dmo", false },
		{ B + ".DMO", false },
		{ B + "-x.dmo", false },
		{ B + "-1x.dmo", false },
		{ B + "x.dmo", false },
		{ "tarv_20260314-092653.dmo", false },
		{ "tarv-20260314_092653.dmo", false },
		{ "tarv-2026031a-092653.dmo", false },
		{ "Tarv-20260314-092653.dmo", false },
		{ "tarv-word.dmo", false },
		{ B, false },
	};
	for (const Row& aRow : kRows)
		EXPECT_EQ(Vorla::IsStampedDemoFileName("tarv", aRow.mName), aRow.mStamped) << aRow.mName;
	EXPECT_TRUE(Vorla::IsStampedDemoFileName("", "-20260314-092653.dmo"));
}

TEST_F(DemoFilesTest, TheSearchListsRegularFilesNewestFirst)
{
	// Suffix numbers are compared as numbers, so -10 is newer than -9, although as text it would
	// sort below it. The name without a suffix is the oldest of its second.
	Make({ "tarv-20250101-000000.dmo", B + ".dmo", B + "-2.dmo", B + "-10.dmo", B + "-9.dmo", "tarv-word.dmo",
		"tarv-.dmo", "other-20260314-092653.dmo", "tarv-20260314-092653.txt", "tarv.dmo" });
	// None of these three is a plain file. The folder is left out, the link to an existing
	// recording counts as a file under its own name, and the link that leads nowhere is dropped.
	std::filesystem::create_directories("tarv-20270101-000000.dmo");
	std::filesystem::create_symlink(B + ".dmo", "tarv-20280101-000000.dmo");
	std::filesystem::create_symlink("nowhere", "tarv-20290101-000000.dmo");

	EXPECT_EQ(Vorla::FindDemoFiles("tarv", true),
		(std::vector<std::string> { "tarv-20280101-000000.dmo", B + "-10.dmo", B + "-9.dmo", B + "-2.dmo", B + ".dmo",
			"tarv-20250101-000000.dmo" }));
	// Every name of the prefix and ending, sorted by its first characters like any other.
	EXPECT_EQ(Vorla::FindDemoFiles("tarv", false),
		(std::vector<std::string> { "tarv-word.dmo", "tarv-20280101-000000.dmo", B + "-10.dmo", B + "-9.dmo",
			B + "-2.dmo", B + ".dmo", "tarv-20250101-000000.dmo", "tarv-.dmo" }));
}

TEST_F(DemoFilesTest, ANewRecordingNumbersRecordingsOfTheSameSecond)
{
	struct Row
	{
		std::vector<std::string> mExisting;
		std::string mName;
	};
	// The new number is one above the highest in use for that second, not the first free one: -7
	// alone leads to -8. The plain name counts as the first, so the next is -2. Neighbouring
	// seconds and the malformed -x do not count.
	const Row kRows[] = {
		{ {}, B + ".dmo" },
		{ { B + ".dmo" }, B + "-2.dmo" },
		{ { B + ".dmo", B + "-2.dmo" }, B + "-3.dmo" },
		{ { B + "-9.dmo", B + "-10.dmo" }, B + "-11.dmo" },
		{ { B + "-7.dmo" }, B + "-8.dmo" },
		{ { "tarv-20260314-092652.dmo", "tarv-20260314-092654.dmo", B + "-x.dmo" }, B + ".dmo" },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		// A file left from the row before would raise the next number, so the folder is emptied
		// first.
		for (const auto& anEntry : std::filesystem::directory_iterator("."))
			std::filesystem::remove(anEntry.path());
		Make(aRow.mExisting);
		EXPECT_EQ(Vorla::NewDemoFileName("tarv", Stamp()), aRow.mName);
	}
}

TEST_F(DemoFilesTest, ARecordingWithoutANameIsStampedNow)
{
	ArgList anArgs({ "-record" });
	TestApp& anApp = App();
	// The second can change while the command line is parsed, so the clock is read on both sides
	// and a name made from either time is accepted.
	const time_t aBefore = time(nullptr);
	anApp.SetArgs(anArgs.Count(), anArgs.Data());
	anApp.DoParseCmdLine();
	const time_t anAfter = time(nullptr);
	ASSERT_TRUE(Vorla::IsStampedDemoFileName("vorlaapp", anApp.mDemoFileName)) << anApp.mDemoFileName;
	std::tm aLocal = {};
	localtime_r(&aBefore, &aLocal);
	std::tm aLater = {};
	localtime_r(&anAfter, &aLater);
	EXPECT_TRUE(anApp.mDemoFileName == Vorla::NewDemoFileName("vorlaapp", aLocal)
		|| anApp.mDemoFileName == Vorla::NewDemoFileName("vorlaapp", aLater)) << anApp.mDemoFileName;
	EXPECT_FALSE(anApp.mDemoFileNameSet);
	// An app that goes out of scope while recording writes its demo, which the pruning tests rely
	// on. Clearing the flag keeps this test from leaving a file.
	anApp.mRecordingDemo = false;

	// A named recording keeps its name.
	TestApp aNamed;
	ArgList aNamedArgs({ "-record", "mine.dmo" });
	aNamed.SetArgs(aNamedArgs.Count(), aNamedArgs.Data());
	aNamed.DoParseCmdLine();
	EXPECT_EQ(aNamed.mDemoFileName, "mine.dmo");
	aNamed.mRecordingDemo = false;
}

TEST_F(DemoFilesTest, PlaybackWithoutANamePicksByPosition)
{
	Make({ "vorlaapp-20260101-120000.dmo", "vorlaapp-20260102-120000.dmo" });
	struct Row
	{
		std::vector<std::string> mArgs;
		std::string mPlayed;
	};
	// Positions count from 1 at the newest recording. With two files, 3 goes past the end and
	// settles on the oldest. The number may follow an equals sign or come as the next argument,
	// and a name that is given is used without a search.
	const Row kRows[] = {
		{ { "-play" }, "vorlaapp-20260102-120000.dmo" },
		{ { "-playnum=1" }, "vorlaapp-20260102-120000.dmo" },
		{ { "-playnum", "2" }, "vorlaapp-20260101-120000.dmo" },
		{ { "-playnum=3" }, "vorlaapp-20260101-120000.dmo" },
		{ { "-play=named.dmo" }, "named.dmo" },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mArgs[0]);
		TestApp anApp;
		ArgList anArgs(aRow.mArgs);
		anApp.SetArgs(anArgs.Count(), anArgs.Data());
		anApp.DoParseCmdLine();
		EXPECT_TRUE(anApp.mPlayingDemo);
		EXPECT_EQ(anApp.mDemoFileName, aRow.mPlayed);
	}

	std::string aName;
	// Even the largest position settles on the oldest file. The call fails only when the prefix
	// has no recording at all, as with "tarv" here.
	EXPECT_TRUE(Vorla::ChooseDemoToPlay("vorlaapp", UINT64_MAX, &aName));
	EXPECT_EQ(aName, "vorlaapp-20260101-120000.dmo");
	EXPECT_FALSE(Vorla::ChooseDemoToPlay("tarv", 0, &aName));
}

TEST_F(DemoFilesTest, PlaybackWithoutAnyDemoShowsTheTextAndExits)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The death test matches what the child writes to stderr, so the message box text has to be
	// echoed there.
	mUI.mEchoToStderr = true;
	// A folder with a stamped name must not be taken for a recording. In the child, exit code 9 is
	// reached only if parsing returns instead of ending the program with code 1.
	std::filesystem::create_directories("vorlaapp-20260101-120000.dmo");
	EXPECT_EXIT(
		{
			ArgList anArgs({ "-playnum=2" });
			App().SetArgs(anArgs.Count(), anArgs.Data());
			App().DoParseCmdLine();
			std::exit(9);
		},
		::testing::ExitedWithCode(1), "box FATAL ERROR: No demo recordings found\n");
}

// A stamped recording prunes the stamped files beyond the keep count, newest kept.
TEST_F(DemoFilesTest, StampedRecordingsBeyondTheKeepCountAreRemoved)
{
	Make({ "vorlaapp-20260101-120000.dmo", "vorlaapp-20260102-120000.dmo", "vorlaapp-20260103-120000.dmo",
		"vorlaapp-word.dmo", "vorlaapp-20260101-12000x.dmo", "other-20200101-120000.dmo" });
	// Nothing is called on the app after its fields are set. Its destructor at the end of the
	// lambda writes the file and prunes, so the folder can be checked as soon as Record returns.
	auto Record = [](const std::string& theName, bool isNamed, int theKeepCount) {
		TestApp anApp;
		anApp.mRecordingDemo = true;
		anApp.mDemoFileName = theName;
		anApp.mDemoFileNameSet = isNamed;
		anApp.mDemoKeepCount = theKeepCount;
	};
	// Four stamped files exist after this write and three are kept, so 20260101-120000 goes. The
	// far date makes the new recording the newest, so it survives. The word name, the malformed
	// stamp and the other prefix are never candidates.
	Record("vorlaapp-20991231-235959.dmo", false, 3);
	EXPECT_EQ(Listing(), (std::vector<std::string> { "other-20200101-120000.dmo", "vorlaapp-20260101-12000x.dmo",
		"vorlaapp-20260102-120000.dmo", "vorlaapp-20260103-120000.dmo", "vorlaapp-20991231-235959.dmo",
		"vorlaapp-word.dmo" }));

	// A recording named on the command line prunes nothing, even with a keep count; nor does
	// one without a keep count.
	Record("vorlaapp-20991231-235958.dmo", true, 1);
	EXPECT_EQ(Listing().size(), 7u);
	Record("vorlaapp-20991231-235957.dmo", false, 0);
	EXPECT_EQ(Listing().size(), 8u);
}

// The folder in the name does not exist, so the write fails. With a keep count of 1 a prune would
// have removed the older file, so both surviving shows that pruning waits for a successful write.
TEST_F(DemoFilesTest, AFileThatCannotBeWrittenLeavesNoDemoAndPrunesNothing)
{
	Make({ "vorlaapp-20260101-120000.dmo", "vorlaapp-20260102-120000.dmo" });
	{
		TestApp anApp;
		anApp.mRecordingDemo = true;
		anApp.mDemoKeepCount = 1;
		anApp.mDemoFileName = "missing-folder/vorlaapp-20260103-120000.dmo";
	}
	EXPECT_EQ(Listing(), (std::vector<std::string> { "vorlaapp-20260101-120000.dmo", "vorlaapp-20260102-120000.dmo" }));
	// Only the file of the prefix in the working folder counts as stamped.
	{
		TestApp anApp;
		anApp.mRecordingDemo = true;
		anApp.mDemoKeepCount = 1;
		anApp.mDemoFileName = "vorlaapp-20260103-120000.dmo";
	}
	// The new file takes the single place that is kept, so both older recordings are removed.
	EXPECT_EQ(Listing(), std::vector<std::string> { "vorlaapp-20260103-120000.dmo" });
}

} // namespace
} // namespace TarvonTest
