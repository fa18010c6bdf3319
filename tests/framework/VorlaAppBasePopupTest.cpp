// Popups: the logged message box, the fatal-error box on and off the main thread with its
// bracket, and the resource error with its exit, also when the loading thread reports it.
#include "tests/support/AppTestKit.h"

#include "framework/Common.h"
#include "framework/ResourceManager.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

} // namespace
} // namespace TarvonTest
