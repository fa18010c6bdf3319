// The default message box of the system-interface seam with a box program: the box comes from
// that program started in a process of its own, which gets the box's flags, title and text, and
// the fatal box comes back even while another thread holds a lock of the C library.
#include "framework/platform/SystemUI.h"

#include "tests/support/AppTestKit.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <sched.h>
#include <string>
#include <thread>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

using SystemUIBoxDeathTest = AppTest;

// A box that never comes back: SIGTERM, which ends the program and the box it waits for.
void EndTheWait(int)
{
	kill(getpid(), SIGTERM);
}

// A box program that writes its arguments, one a line, next to itself and answers theExitCode.
std::string WriteBoxProgram(const TempDir& theTemp, int theExitCode)
{
	theTemp.Write("box", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit " + std::to_string(theExitCode) + "\n");
	fs::permissions(theTemp.Path() / "box", fs::perms::owner_all);
	return theTemp.File("box");
}

// Starts a thread that stays inside setlocale, holding the C library's locale lock: the locale
// it asks for is read from named pipes that the calling thread opens and never writes.
void HoldTheLocaleLock(const TempDir& theTemp)
{
	static const char* const kCategories[] = {"LC_IDENTIFICATION", "LC_MEASUREMENT", "LC_TELEPHONE", "LC_ADDRESS",
		"LC_NAME", "LC_PAPER", "LC_MESSAGES", "LC_MONETARY", "LC_COLLATE", "LC_TIME", "LC_NUMERIC", "LC_CTYPE"};
	std::vector<std::string> aPipes;
	for (const char* aName : {"xx_XX.UTF-8", "xx_XX.utf8"})
	{
		fs::create_directories(theTemp.Path() / "locale" / aName);
		for (const char* aCategory : kCategories)
		{
			aPipes.push_back(theTemp.File(std::string("locale/") + aName + "/" + aCategory));
			ASSERT_EQ(mkfifo(aPipes.back().c_str(), 0600), 0);
		}
	}
	setenv("LOCPATH", theTemp.File("locale").c_str(), 1);
	setenv("LC_ALL", "xx_XX.UTF-8", 1);
	std::thread([] { setlocale(LC_ALL, ""); }).detach();
	// NOTE: a pipe opens for writing once the reader has it open; the reader then waits in its
	// read, inside setlocale, for as long as this end stays open.
	for (bool aHeld = false; !aHeld; sched_yield())
		for (const std::string& aPipe : aPipes)
			aHeld = aHeld || open(aPipe.c_str(), O_WRONLY | O_NONBLOCK) >= 0;
	unsetenv("LOCPATH");
	unsetenv("LC_ALL");
}

TEST_F(SystemUIBoxDeathTest, TheFatalBoxComesFromTheBoxProgramWhileAnotherThreadHoldsTheLocaleLock)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			TestApp& anApp = App();
			Vorla::SetSystemUISource(nullptr);
			Vorla::SetBoxProgram(WriteBoxProgram(mTemp, 0).c_str());
			HoldTheLocaleLock(mTemp);
			signal(SIGALRM, &EndTheWait);
			alarm(10);
			anApp.Popup("The package may be damaged.");
			const std::string anArgs = mTemp.Read("box.args");
			std::_Exit(anArgs == "--tarvon-message-box\n16\nFATAL ERROR\nThe package may be damaged.\n" ? 0 : 3);
		},
		::testing::ExitedWithCode(0), "");
}

TEST_F(SystemUIBoxDeathTest, ABoxProgramThatFailsGivesAFailedBox)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			Vorla::SetSystemUISource(nullptr);
			Vorla::SetBoxProgram(WriteBoxProgram(mTemp, 1).c_str());
			const int aFailed =
				Vorla::GetSystemUISource().ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "t", "m", nullptr);
			Vorla::SetBoxProgram(mTemp.File("no-such-program").c_str());
			const int aMissing =
				Vorla::GetSystemUISource().ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "t", "m", nullptr);
			std::_Exit(aFailed == -1 && aMissing == -1 ? 0 : 3);
		},
		::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace TarvonTest
