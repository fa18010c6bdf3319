// Popups: the logged message box, the fatal-error box on and off the main thread with its
// bracket, and the resource error with its exit, also when the loading thread reports it.
#include "tests/support/AppTestKit.h"

#include "framework/Common.h"
#include "framework/platform/SystemUI.h"
#include "framework/ResourceManager.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"

#include "tests/support/ScopedEnv.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace TarvonTest
{
namespace
{

class VorlaAppBasePopupTest : public AppTest
{
};

using VorlaAppBasePopupDeathTest = AppTest;

const char* const kPlaceText = "Please place main.pak and the properties/ folder into:\n";

TEST_F(VorlaAppBasePopupTest, MsgBoxIsOnlyLogged)
{
	EXPECT_EQ(App().MsgBox("Some text", "A title", 3), 0);
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_INFO), std::vector<std::string> { "A title\n===\nSome text" });
	EXPECT_TRUE(mUI.mBoxes.empty());
}

TEST_F(VorlaAppBasePopupTest, PopupOnTheMainThreadLogsAndShowsTheBox)
{
	TestApp& anApp = App();
	// The press lands on a widget, so the manager holds a capture for the bracket to release.
	Vorla::Widget aTarget;
	aTarget.Resize(0, 0, 50, 50);
	anApp.mWidgetManager->AddWidget(&aTarget);
	anApp.mWidgetManager->mKeyDown[65] = true;
	anApp.mWidgetManager->MouseDown(10, 10, 1);
	ASSERT_EQ(anApp.mWidgetManager->mLastDownWidget, &aTarget);
	anApp.ClearUpdateBacklog();
	mClock.Advance(70);
	anApp.UpdateFTimeAcc();

	anApp.Popup("Something broke");
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_INFO), std::vector<std::string> { "FATAL ERROR\n===\nSomething broke" });
	ASSERT_EQ(mUI.mBoxes.size(), 1u);
	EXPECT_EQ(mUI.mBoxes[0].mFlags, static_cast<uint32_t>(SDL_MESSAGEBOX_ERROR));
	EXPECT_EQ(mUI.mBoxes[0].mTitle, "FATAL ERROR");
	EXPECT_EQ(mUI.mBoxes[0].mText, "Something broke");
	// The bracket forgets held input and the time spent in the box.
	EXPECT_FALSE(anApp.mWidgetManager->mKeyDown[65]);
	EXPECT_EQ(anApp.mWidgetManager->mDownButtons, 0);
	EXPECT_DOUBLE_EQ(anApp.mUpdateTimeAcc, 0.0);
	EXPECT_EQ(anApp.mLastTimeCheck, 1070u);
	EXPECT_FALSE(aTarget.mIsDown);
	anApp.mWidgetManager->RemoveWidget(&aTarget);
}

TEST_F(VorlaAppBasePopupTest, PopupOffTheMainThreadIsOnlyLogged)
{
	TestApp& anApp = App();
	anApp.mWidgetManager->mKeyDown[65] = true;
	std::thread aThread([&anApp] { anApp.Popup("From the loader"); });
	aThread.join();
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_INFO), std::vector<std::string> { "FATAL ERROR\n===\nFrom the loader" });
	EXPECT_TRUE(mUI.mBoxes.empty());
	EXPECT_TRUE(anApp.mWidgetManager->mKeyDown[65]);
}

TEST_F(VorlaAppBasePopupTest, PopupInScreenSaverModeOrAfterShutdownShowsNothing)
{
	TestApp& anApp = App();
	anApp.mIsScreenSaver = true;
	anApp.Popup("quiet");
	anApp.mIsScreenSaver = false;
	anApp.Shutdown();
	anApp.mWidgetManager->mKeyDown[65] = true;
	anApp.Popup("late");
	EXPECT_TRUE(Messages(SDL_LOG_PRIORITY_INFO).empty());
	EXPECT_TRUE(mUI.mBoxes.empty());
	EXPECT_FALSE(anApp.mWidgetManager->mKeyDown[65]);
}

TEST_F(VorlaAppBasePopupTest, TheResourceErrorNamesTheManagersErrorAndTheFolder)
{
	Vorla::SetResourceFolder(mTemp.File("game/"));
	std::string aFolder = Vorla::GetResourceFolder();
	TestApp& anApp = App();

	anApp.ShowResourceError(false);
	ASSERT_EQ(mUI.mBoxes.size(), 1u);
	EXPECT_EQ(mUI.mBoxes[0].mText, kPlaceText + aFolder);

	EXPECT_FALSE(anApp.mResourceManager->ParseResourcesFile(mTemp.File("missing/resources.xml")));
	std::string anError = anApp.mResourceManager->GetErrorText();
	ASSERT_FALSE(anError.empty());
	anApp.ShowResourceError(false);
	ASSERT_EQ(mUI.mBoxes.size(), 2u);
	EXPECT_EQ(mUI.mBoxes[1].mText, anError + "\n\n" + kPlaceText + aFolder);
	EXPECT_FALSE(anApp.mShutdown);
}

TEST_F(VorlaAppBasePopupDeathTest, TheResourceErrorOnTheMainThreadExitsWithCodeOne)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mUI.mEchoToStderr = true;
	EXPECT_EXIT(App().ShowResourceError(true), ::testing::ExitedWithCode(1), "box FATAL ERROR: Please place main.pak");
}

TEST_F(VorlaAppBasePopupDeathTest, AMissingResourceListExitsWithCodeOne)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mUI.mEchoToStderr = true;
	Vorla::SetResourceFolder(mTemp.File("empty/"));
	EXPECT_EXIT(App().LoadResourceManifest(), ::testing::ExitedWithCode(1), "box FATAL ERROR: ");
}

TEST_F(VorlaAppBasePopupDeathTest, TheResourceErrorOfTheLoadingThreadExitsFromTheMainThread)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mUI.mEchoToStderr = true;
	EXPECT_EXIT(
		{
			TestApp& anApp = App();
			anApp.mLoadingWork = [&anApp] { anApp.ShowResourceError(true); };
			anApp.StartLoadingThread();
			anApp.WaitForLoadingThread();
			// Still running: the loading thread only recorded the error and asked to stop.
			if (!anApp.mShutdownRequested || !mUI.mBoxes.empty())
				std::exit(3);
			fprintf(stderr, "loading thread done\n");
			anApp.mUpdateAppState = 1;
			anApp.Process(true);
			std::exit(4);
		},
		::testing::ExitedWithCode(1), "loading thread done\n(.|\n)*box FATAL ERROR: Please place main.pak");
}

// A box shown as the platform shows it: in a forked child that stays until it is answered, the
// caller waiting for it and waiting again when a signal interrupts the wait. The child's pid goes
// to the file named by TARVON_BOX_PID_FILE.
class ForkedBoxUI final : public Vorla::SystemUISource
{
public:
	SDL_Cursor* CreateSystemCursor(int) override { return nullptr; }
	SDL_Cursor* CreateColorCursor(SDL_Surface*, int, int) override { return nullptr; }
	void SetCursor(SDL_Cursor*) override {}
	int ShowCursor(int) override { return 0; }
	void FreeCursor(SDL_Cursor*) override {}
	SDL_Cursor* GetDefaultCursor() override { return nullptr; }
	int ShowSimpleMessageBox(uint32_t, const char*, const char*, SDL_Window*) override
	{
		const pid_t aBox = fork();
		if (aBox == 0)
		{
			for (;;)
				pause();
		}
		std::ofstream(std::getenv("TARVON_BOX_PID_FILE")) << aBox << "\n";
		// NOTE: only a program still running after a second meets this bound; the box goes
		// with it, so that nothing waits for the box's end.
		std::thread([aBox] {
			kill(getpid(), SIGTERM);
			std::this_thread::sleep_for(std::chrono::seconds(1));
			kill(aBox, SIGKILL);
			std::_Exit(7);
		}).detach();
		int aStatus = 0;
		while (waitpid(aBox, &aStatus, 0) == -1 && errno == EINTR)
		{
		}
		return 0;
	}
};

// The platform's own handler of SIGTERM: it only queues a quit for an event loop that does not
// run while the box is up.
void QueueQuit(int) {}

// Whether the process is gone or dead and waiting to be reaped.
bool ProcessEnded(pid_t thePid)
{
	std::ifstream aStat("/proc/" + std::to_string(thePid) + "/stat");
	std::string aPid, aName, aState;
	if (!(aStat >> aPid >> aName >> aState))
		return true;
	return aState == "Z" || aState == "X";
}

// SIGTERM with the fatal box up ends the program, by the signal, within the second the box
// would otherwise wait for ever, and the box's own process with it.
TEST_F(VorlaAppBasePopupDeathTest, SigtermWithTheBoxUpEndsTheProgramAndTheBox)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// NOTE: the death test's child runs this body again; it keeps the parent's file.
	const char* const anInherited = std::getenv("TARVON_BOX_PID_FILE");
	const std::string aPidFile = anInherited != nullptr ? anInherited : mTemp.File("box.pid");
	ScopedEnv aPidEnv("TARVON_BOX_PID_FILE", aPidFile);
	EXPECT_EXIT(
		{
			TestApp& anApp = App();
			ForkedBoxUI aUI;
			Vorla::SetSystemUISource(&aUI);
			signal(SIGTERM, &QueueQuit);
			anApp.Popup("the package is damaged");
			std::exit(4);
		},
		::testing::KilledBySignal(SIGTERM), "");
	pid_t aBox = 0;
	std::ifstream(aPidFile) >> aBox;
	ASSERT_GT(aBox, 0);
	EXPECT_TRUE(ProcessEnded(aBox));
	if (!ProcessEnded(aBox))
		kill(aBox, SIGKILL);
}

} // namespace
} // namespace TarvonTest
