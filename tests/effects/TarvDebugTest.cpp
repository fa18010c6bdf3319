// Traces and their log priority, the no-spam trace on the demo clock, the assertion and error-box
// texts, the debug folder set-up, and the fatal paths as the program meets them: on the main
// thread, on the loading thread and without an application.
#include "effects/TarvDebug.h"

#include "framework/Common.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace TarvonTest
{
namespace
{

TEST(TarvDebugTraceTest, TracesLogTheirTextAtInformationPriority)
{
	LogCapture aLogs;
	TarvTrace("x%d", 5);
	TarvTraceAndLogLn("%s ms", "12");
	TarvTrace("%s", "");
	TarvTraceAndLogLn("%s", "");
	TarvLogLn("discarded %d", 1);
	TarvLogStringLn("discarded");
	TarvHesitationTrace("nothing %d", 2);
	TarvTraceMemory();
	ASSERT_EQ(aLogs.Entries().size(), 2u);
	EXPECT_EQ(aLogs.Entries()[0].mMessage, "x5");
	EXPECT_EQ(aLogs.Entries()[0].mPriority, SDL_LOG_PRIORITY_INFO);
	EXPECT_EQ(aLogs.Entries()[1].mMessage, "12 ms");
}

TEST(TarvDebugTraceTest, ReportTexts)
{
	struct Case
	{
		const char* mName;
		std::string mText;
		std::string mExpected;
	};
	const Case kCases[] = {
		{ "assertion with condition", TarvAssertText("x > 0", "Board", 12, "bad 5"),
			"\nBoard(12)\nassertion failed: 'x > 0'\nbad 5" },
		{ "assertion without condition", TarvAssertText("", "Board", 12, "bad 5"),
			"\nBoard(12)\nassertion failed: bad 5" },
		{ "assertion with null condition", TarvAssertText(nullptr, "Board", 12, "bad 5"),
			"\nBoard(12)\nassertion failed: bad 5" },
		{ "error box", TarvErrorBoxText("msg", "Error"), "Error Box\n--Error--\nmsg" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(aCase.mText, aCase.mExpected);
	}
}

TEST(TarvDebugTraceTest, HeapWrappersIgnoreNull)
{
	void* aBlock = TarvMalloc(64);
	ASSERT_NE(aBlock, nullptr);
	TarvFree(aBlock);
	TarvFree(nullptr);
}

TEST(TarvDebugFolderTest, InitMakesTheUserdataFolderAndWritesNoFile)
{
	TempDir aTemp;
	Vorla::SetAppDataFolder(aTemp.File("user/"));
	TarvAssertInitForApp();
	Vorla::SetAppDataFolder("");
	EXPECT_TRUE(std::filesystem::is_directory(aTemp.Path() / "user" / "userdata"));
	EXPECT_EQ(gDebugDataFolder, aTemp.File("user/userdata/"));
	EXPECT_EQ(gLogFileName, aTemp.File("user/userdata/log.txt"));
	EXPECT_TRUE(std::filesystem::is_empty(aTemp.Path() / "user" / "userdata"));
}

using TarvDebugAppTest = AppTest;

TEST_F(TarvDebugAppTest, TheNoSpamTracePrintsUnlessTheDemoClockWentBack)
{
	TestApp& anApp = App();
	anApp.mPlayingDemo = true;
	anApp.mDemoStartTime = 5000;
	gLastTraceTime = 0;
	TarvTraceWithoutSpamming("first %d", 1);
	TarvTraceWithoutSpamming("second %d", 2);
	EXPECT_EQ(gLastTraceTime, 5000);
	anApp.mDemoStartTime = 4999;
	TarvTraceWithoutSpamming("%s", "back in time");
	anApp.mUpdateCount = 100;
	TarvTraceWithoutSpamming("%s", "caught up");
	anApp.mPlayingDemo = false;
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_INFO), (std::vector<std::string> { "first 1", "second 2", "caught up" }));
	gLastTraceTime = 0;
}

// A particle storm asks for the same line thousands of times a second: it prints once a second,
// and the next line it prints says how many were held back. Other messages are not held by it.
TEST_F(TarvDebugAppTest, TheNoSpamTracePrintsEachMessageAtMostOnceASecond)
{
	TestApp& anApp = App();
	anApp.mPlayingDemo = true;
	anApp.mDemoStartTime = 7000;
	gLastTraceTime = 0;
	for (int i = 0; i < 1000; i++)
		TarvTraceWithoutSpamming("Too many particles '%s'\n", i % 2 == 0 ? "Smoke" : "Sparks");
	TarvTraceWithoutSpamming("%s\n", "another message");
	anApp.mUpdateCount = 99;
	TarvTraceWithoutSpamming("Too many particles '%s'\n", "Smoke");
	anApp.mUpdateCount = 100;
	TarvTraceWithoutSpamming("Too many particles '%s'\n", "Sparks");
	TarvTraceWithoutSpamming("Too many particles '%s'\n", "Smoke");
	anApp.mUpdateCount = 300;
	TarvTraceWithoutSpamming("Too many particles '%s'\n", "Smoke");
	anApp.mPlayingDemo = false;
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_INFO), (std::vector<std::string> {
		"Too many particles 'Smoke'",
		"another message",
		"Too many particles 'Sparks'",
		"(1000 more lines like this were held back)",
		"Too many particles 'Smoke'",
		"(1 more lines like this were held back)",
	}));
	gLastTraceTime = 0;
}

using TarvDebugDeathTest = AppTest;

TEST_F(TarvDebugDeathTest, AnErrorBoxOnTheMainThreadShowsAndExitsWithCodeOne)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mUI.mEchoToStderr = true;
	EXPECT_EXIT(
		{
			App();
			TarvErrorMessageBox("msg", "Error");
		},
		::testing::ExitedWithCode(1), "box FATAL ERROR: Error Box\n--Error--\nmsg");
}

TEST_F(TarvDebugDeathTest, AFailedAssertionShowsItsReportAndExitsWithCodeOne)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mUI.mEchoToStderr = true;
	EXPECT_EXIT(
		{
			App();
			TarvAssertFailed("x > 0", "Board", 12, "bad %d", 5);
		},
		::testing::ExitedWithCode(1),
		"box FATAL ERROR: Error Box\n--Assertion failed--\n\nBoard\\(12\\)\nassertion failed: 'x > 0'\nbad 5");
}

TEST_F(TarvDebugDeathTest, ALoadingThreadsErrorNeverReturnsAndTheMainThreadShowsIt)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mUI.mEchoToStderr = true;
	EXPECT_EXIT(
		{
			TestApp& anApp = App();
			anApp.mLoadingWork = [] {
				TarvErrorMessageBox("Failed to load reanim 'x'", "Error");
				std::exit(5);
			};
			anApp.StartLoadingThread();
			// NOTE: the thread marks the error first and asks for the shutdown after it, so only
			// the request, once seen, says that both are set.
			while (!anApp.mShutdownRequested)
				std::this_thread::yield();
			if (!anApp.mResourceErrorPending || !mUI.mBoxes.empty())
				std::exit(3);
			fprintf(stderr, "handed over\n");
			anApp.mUpdateAppState = 1;
			anApp.Process(true);
			std::exit(4);
		},
		::testing::ExitedWithCode(1), "handed over\n(.|\n)*box FATAL ERROR: Error Box\n--Error--\nFailed to load reanim 'x'");
}

// The main loop reads the handed-over error, then the shutdown it asks for; the loading thread
// sets both in between, so the loop may see the shutdown first. The error is still shown before
// the program ends, not only logged by the thread once the shutdown has begun.
TEST_F(TarvDebugDeathTest, ALoadingThreadsErrorSeenOnlyAsAShutdownIsStillShown)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mUI.mEchoToStderr = true;
	EXPECT_EXIT(
		{
			TestApp& anApp = App();
			anApp.mLoadingWork = [] { TarvErrorMessageBox("Failed to load particle 'y'", "Error"); };
			anApp.StartLoadingThread();
			while (!anApp.mShutdownRequested)
				std::this_thread::yield();
			anApp.Shutdown();
			anApp.WaitForLoadingThread();
			std::exit(4);
		},
		::testing::ExitedWithCode(1), "box FATAL ERROR: Error Box\n--Error--\nFailed to load particle 'y'");
}

TEST_F(TarvDebugDeathTest, ALoadingThreadsErrorDuringShutdownEndsTheProcessItself)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			TestApp& anApp = App();
			anApp.mLoadingWork = [&anApp] {
				anApp.mShutdown = true;
				TarvErrorMessageBox("late", "Error");
			};
			anApp.StartLoadingThread();
			anApp.WaitForLoadingThread();
			std::exit(4);
		},
		::testing::ExitedWithCode(1), "");
}

// A join while the thread waits for its error to be shown (no shutdown under way) wakes it, and it
// ends the program with the error's exit code instead of both threads waiting for ever. The
// error's text, in the log alone, is still said by a test that captures the log.
TEST_F(TarvDebugDeathTest, JoiningAParkedLoadingThreadWakesItAndItEndsTheProgram)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			TestApp& anApp = App();
			anApp.mLoadingWork = [] { TarvErrorMessageBox("parked", "Error"); };
			anApp.StartLoadingThread();
			while (!anApp.mResourceErrorPending)
				std::this_thread::yield();
			// NOTE: only a hung join meets this bound; it turns the hang into a failure.
			std::thread([] {
				std::this_thread::sleep_for(std::chrono::seconds(10));
				std::_Exit(7);
			}).detach();
			anApp.WaitForLoadingThread();
			std::exit(4);
		},
		::testing::ExitedWithCode(1), "FATAL ERROR\n===\nError Box\n--Error--\nparked");
}

TEST(TarvDebugNoAppDeathTest, AnErrorBoxWithoutAnApplicationLogsAndExitsWithCodeOne)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	ASSERT_EQ(Vorla::gVorlaAppBase, nullptr);
	EXPECT_EXIT(TarvErrorMessageBox("msg", "Error"), ::testing::ExitedWithCode(1),
		"FATAL ERROR\n===\nError Box\n--Error--\nmsg");
}

} // namespace
} // namespace TarvonTest
