// The application object's life: construction, start-up with and without a renderer, the run
// and its statistics, shutdown and its thread rule, destruction, the entry function, the
// web-address bookkeeping and the small fixed operations.
#include "tests/support/AppTestKit.h"

#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/PakInterface.h"
#include "framework/WidgetManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace TarvonTest
{
namespace
{

using Vorla::TRect;

class VorlaAppBaseTest : public AppTest
{
};

using VorlaAppBaseDeathTest = AppTest;

// Passes a folder through the setter and returns it in the form the framework keeps, so
// expectations do not depend on how separators are normalized. It changes the process-wide folder.
std::string NormalizedResourceFolder(const std::string& theFolder)
{
	Vorla::SetResourceFolder(theFolder);
	return Vorla::GetResourceFolder();
}

// The same for the per-user folder; a caller has to reset the folder before testing who sets it.
std::string NormalizedAppDataFolder(const std::string& theFolder)
{
	Vorla::SetAppDataFolder(theFolder);
	return Vorla::GetAppDataFolder();
}

TEST_F(VorlaAppBaseTest, ConstructionSetsDefaultsAndTheGlobal)
{
	TestApp& anApp = App();
	EXPECT_EQ(Vorla::gVorlaAppBase, &anApp);
	EXPECT_EQ(anApp.mProdName, "Product");
	EXPECT_EQ(anApp.mTitle, "VorlaApp");
	EXPECT_EQ(anApp.mWidth, 640);
	EXPECT_EQ(anApp.mHeight, 480);
	EXPECT_EQ(anApp.mDemoFileName, "vorlaapp.dmo");
	// The test clock starts at 1000, and construction takes all three tick values from it.
	EXPECT_EQ(anApp.mStartTicks, 1000u);
	EXPECT_EQ(anApp.mLastDrawTick, 1000u);
	EXPECT_EQ(anApp.mNextDrawTick, 1000u);
	EXPECT_EQ(anApp.mPrimaryThreadId, std::this_thread::get_id());
	EXPECT_NE(anApp.mWidgetManager, nullptr);
	EXPECT_NE(anApp.mResourceManager, nullptr);
	EXPECT_EQ(anApp.mWindowAspect.mNumerator, 4);
	EXPECT_EQ(anApp.mWindowAspect.mDenominator, 3);

	// SDL may return null here, for which an empty folder is expected. The string belongs to the
	// caller and is released with SDL_free.
	char* aBasePath = SDL_GetBasePath();
	EXPECT_EQ(anApp.mResourceDir, aBasePath != nullptr ? aBasePath : "");
	SDL_free(aBasePath);

	// Entries below 255 stand for themselves and larger ones are clipped: 200 stays 200, while 400
	// becomes 255.
	for (int i : { 0, 1, 200, 254, 255, 256, 400, 511 })
		EXPECT_EQ(anApp.mAdd8BitMaxTable[i], i < 255 ? i : 255) << i;

	DestroyApp();
	EXPECT_EQ(Vorla::gVorlaAppBase, nullptr);
}

TEST_F(VorlaAppBaseTest, WithoutRendererInitLogsOnceAndTheRunIsSkipped)
{
	TestApp& anApp = App();
	anApp.Init();

	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_ERROR), std::vector<std::string> { "FATAL: Failed to create OpenGL interface." });
	EXPECT_TRUE(anApp.mShutdown);
	EXPECT_FALSE(anApp.mInitialized);
	// Start-up gets as far as MakeWindow and stops there; InitHook is missing because the
	// interface could not be created.
	EXPECT_EQ(anApp.mLog, (std::vector<std::string> { "InitPropertiesHook", "ReadFromRegistry", "PreDisplayHook",
		"MakeWindow" }));
	EXPECT_EQ(anApp.mWidgetManager->mMouseDestRect, TRect<int>(0, 0, 640, 480));
	EXPECT_EQ(anApp.mWidgetManager->mMouseSourceRect, TRect<int>(0, 0, 640, 480));

	// After the failed Init both calls have to return without effect: no statistics, no saved
	// settings, no hook and no second error message.
	anApp.Start();
	anApp.Shutdown();
	EXPECT_FALSE(mLogs.Contains("Seconds"));
	EXPECT_EQ(anApp.Count("WriteToRegistry"), 0);
	EXPECT_EQ(anApp.Count("ShutdownHook"), 0);
	EXPECT_EQ(anApp.Count("Update"), 0);
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_ERROR).size(), 1u);
}

TEST_F(VorlaAppBaseTest, InitChoosesThePerUserFolderAndSeeds)
{
	// The clock moves on before the application exists, so the seed taken from it is 1000 + 234 =
	// 1234.
	mClock.Advance(234);
	TestApp& anApp = App();
	anApp.Init();
	std::string aFolder = Vorla::GetAppDataFolder();
	std::string anXdg = mTemp.File("xdg");
	// Comparing only the first characters tests for a prefix; the framework adds its own folders
	// below it.
	EXPECT_EQ(aFolder.compare(0, anXdg.size(), anXdg), 0) << aFolder;
	EXPECT_NE(aFolder.find("Tarvon"), std::string::npos) << aFolder;
	EXPECT_EQ(anApp.mRandSeed, 1234u);
}

TEST_F(VorlaAppBaseTest, TheDataFolderOverrideWins)
{
	std::string anExpected = NormalizedAppDataFolder(mTemp.File("save/"));
	// Computing the expected form has already set the folder, so it is cleared again; otherwise
	// the test would pass even if Init did nothing.
	Vorla::SetAppDataFolder("");
	TestApp& anApp = App();
	anApp.mUserDataDirOverride = mTemp.File("save/");
	anApp.Init();
	EXPECT_EQ(Vorla::GetAppDataFolder(), anExpected);
}

TEST_F(VorlaAppBaseTest, ChangeDirHookDecidesWhoSetsTheResourceFolder)
{
	ASSERT_NE(::gPakInterface, nullptr);
	std::string aResDir = mTemp.File("res/");
	// Writing a file makes sure that the folder exists before Init is pointed at it.
	mTemp.Write("res/placeholder.txt", "x");
	std::string anOwnFolder = NormalizedResourceFolder(aResDir);
	std::string aKeptFolder = NormalizedResourceFolder("/kept/folder/");

	for (bool aHookTakesOver : { true, false })
	{
		SCOPED_TRACE(aHookTakesOver);
		// Each round starts from a folder that Init should either keep or replace. The flag set
		// next is untrue, as there is no mod folder, so it survives only if nobody refreshes the
		// package layer.
		Vorla::SetResourceFolder("/kept/folder/");
		::gPakInterface->mHasModResourceDir = true;
		DestroyApp();
		TestApp& anApp = App();
		anApp.mResourceDir = aResDir;
		anApp.mChangeDirResult = aHookTakesOver;
		anApp.Init();
		EXPECT_EQ(Vorla::GetResourceFolder(), aHookTakesOver ? aKeptFolder : anOwnFolder);
		// The package layer looked again only when the framework set the folder itself.
		EXPECT_EQ(::gPakInterface->mHasModResourceDir, aHookTakesOver);
	}
}

TEST_F(VorlaAppBaseTest, WithRendererSoundVolumeComesBeforeTheMusicInterface)
{
	TestApp& anApp = App();
	anApp.mMakeRenderer = true;
	anApp.mMusicFake = true;
	anApp.mSoundManager = new FakeSoundManager(&mCalls);
	anApp.Init();

	EXPECT_TRUE(anApp.mInitialized);
	EXPECT_FALSE(anApp.mShutdown);
	EXPECT_TRUE(Messages(SDL_LOG_PRIORITY_ERROR).empty());
	// The effects volume is applied before the music interface exists, and the music volume only
	// once there is an interface to receive it.
	EXPECT_EQ(mCalls, (std::vector<std::string> { "sfx 0.850000", "CreateMusicInterface", "music 0.850000" }));
	ASSERT_GE(anApp.mLog.size(), 2u);
	EXPECT_EQ(anApp.mLog.back(), "InitHook");
	EXPECT_TRUE(mUI.mCalls.empty());
}

TEST_F(VorlaAppBaseTest, ScreenSaverHidesTheCursorAndAllowsMoreInstances)
{
	TestApp& anApp = App();
	anApp.mMakeRenderer = true;
	anApp.mMusicFake = true;
	anApp.mSoundManager = new FakeSoundManager(&mCalls);
	anApp.mIsScreenSaver = true;
	anApp.Init();
	EXPECT_EQ(anApp.mCursorNum, Vorla::CURSOR_NONE);
	// Comparing the whole list also shows that the cursor was hidden exactly once.
	EXPECT_EQ(mUI.mCalls, std::vector<std::string> { "ShowCursor 0" });
	EXPECT_FALSE(anApp.mOnlyOneInstance);
}

TEST_F(VorlaAppBaseTest, ARecordingStoresItsStartTimeAndZoneOffset)
{
	// The sign in a POSIX zone text is reversed: XYZ-2 lies two hours ahead of UTC, so the offset
	// stored is +7200 seconds.
	setenv("TZ", "XYZ-2", 1);
	tzset();
	TestApp& anApp = App();
	anApp.mRecordingDemo = true;
	anApp.mDemoFileName = mTemp.File("recording.dmo");
	// The start time comes from the real clock, so it can only be checked as lying between two
	// readings around Init.
	time_t aBefore = time(nullptr);
	anApp.Init();
	time_t anAfter = time(nullptr);
	EXPECT_GE(anApp.mDemoStartTime, static_cast<int64_t>(aBefore));
	EXPECT_LE(anApp.mDemoStartTime, static_cast<int64_t>(anAfter));
	EXPECT_EQ(anApp.mDemoTimeZoneOffset, 7200);
	// The environment belongs to the whole process; tzset has to run again so that later tests do
	// not keep the zone.
	unsetenv("TZ");
	tzset();
}

TEST_F(VorlaAppBaseTest, ShutdownTwiceOnTheMainThreadRunsItsStepsOnce)
{
	// Settings are saved only if they were read before; otherwise a shutdown would overwrite the
	// stored ones with unread defaults.
	for (bool aSettingsRead : { false, true })
	{
		SCOPED_TRACE(aSettingsRead);
		DestroyApp();
		mCalls.clear();
		TestApp& anApp = App();
		anApp.mMusicInterface = new FakeMusicInterface(&mCalls);
		anApp.mSettingsRead = aSettingsRead;
		anApp.Shutdown();
		// The second call must find mShutdown already set and return before the hook, the music
		// and the settings.
		anApp.Shutdown();
		EXPECT_TRUE(anApp.mShutdown);
		EXPECT_TRUE(anApp.mExitUpdateLoop);
		EXPECT_EQ(anApp.Count("ShutdownHook"), 1);
		EXPECT_EQ(std::count(mCalls.begin(), mCalls.end(), "StopAllMusic"), 1);
		EXPECT_EQ(anApp.Count("WriteToRegistry"), aSettingsRead ? 1 : 0);
	}
}

TEST_F(VorlaAppBaseTest, ShutdownFromAnotherThreadOnlyRequestsIt)
{
	TestApp& anApp = App();
	// This thread's id differs from mPrimaryThreadId, so Shutdown only leaves a request. The join
	// comes before the fields are read.
	std::thread aThread([&anApp] { anApp.Shutdown(); });
	aThread.join();
	EXPECT_TRUE(anApp.mShutdownRequested);
	EXPECT_FALSE(anApp.mShutdown);
	EXPECT_EQ(anApp.Count("ShutdownHook"), 0);

	anApp.mUpdateAppState = 1;
	// Process runs on the main thread, finds the request and carries out the real shutdown there.
	anApp.Process(true);
	EXPECT_TRUE(anApp.mShutdown);
	EXPECT_EQ(anApp.Count("ShutdownHook"), 1);
}

// One set of drawing counters with the average line they should produce; a null mAvgLine means
// that no such line may be logged.
struct StatisticsCase
{
	uint32_t mDrawCount;
	uint64_t mDrawTime;
	uint32_t mScreenBltTime;
	const char* mAvgLine;
};

class VorlaAppBaseStatisticsTest : public AppTest, public ::testing::WithParamInterface<StatisticsCase>
{
};

TEST_P(VorlaAppBaseStatisticsTest, StartLogsTheRunStatistics)
{
	const StatisticsCase& aCase = GetParam();
	TestApp& anApp = App();
	anApp.mAutoStartLoadingThread = false;
	// Takes the place of the real main loop. It sets the counters itself and then shuts down, so
	// the statistics that Start logs afterwards are known exactly.
	anApp.mMainLoopBody = [&] {
		// The clock advances by 2500 ms while the loop runs, which is logged as 2.5 seconds.
		mClock.Advance(2500);
		anApp.mSleepCount = 7;
		anApp.mUpdateCount = 250;
		anApp.mDrawCount = aCase.mDrawCount;
		anApp.mDrawTime = aCase.mDrawTime;
		anApp.mScreenBltTime = aCase.mScreenBltTime;
		anApp.Shutdown();
	};
	anApp.Start();

	// SDL's log drops the line ends of the texts it receives.
	std::vector<std::string> anExpected = { "Seconds       = 2.5", "Sleep Count   = 7", "Update Count  = 250",
		"Draw Count    = " + std::to_string(aCase.mDrawCount), "Draw Time     = " + std::to_string(aCase.mDrawTime),
		"Screen Blt    = " + std::to_string(aCase.mScreenBltTime) };
	if (aCase.mAvgLine != nullptr)
		anExpected.push_back(aCase.mAvgLine);
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_INFO), anExpected);
	EXPECT_FALSE(anApp.mRunning);
	ASSERT_GE(anApp.mLog.size(), 2u);
	EXPECT_EQ(anApp.mLog[anApp.mLog.size() - 2], "PreTerminate");
	// Saving the settings is the last step of Start, after PreTerminate.
	EXPECT_EQ(anApp.mLog.back(), "WriteToRegistry");
}

// GoogleTest finds this function by its argument type and uses it to print the parameter in
// readable form.
void PrintTo(const StatisticsCase& theCase, std::ostream* theStream)
{
	*theStream << theCase.mDrawCount << " frames, " << theCase.mDrawTime << " + " << theCase.mScreenBltTime << " ms";
}

// The average is frames times 1000 divided by draw time plus blit time: 4 * 1000 / (30 + 10) =
// 100, and 3 * 1000 / 1000 = 3. When both times are 0 there is nothing to divide by, so no line
// appears even for 4 frames.
INSTANTIATE_TEST_SUITE_P(Cases, VorlaAppBaseStatisticsTest,
	::testing::Values(StatisticsCase { 0, 0, 0, nullptr }, StatisticsCase { 4, 0, 0, nullptr },
		StatisticsCase { 4, 30, 10, "Avg FPS       = 100" }, StatisticsCase { 3, 0, 1000, "Avg FPS       = 3" }));

TEST_F(VorlaAppBaseTest, StartRunsTheMainLoopOnTheClockUntilShutdown)
{
	TestApp& anApp = App();
	anApp.mMakeRenderer = true;
	anApp.mMusicFake = true;
	anApp.mSoundManager = new FakeSoundManager(&mCalls);
	anApp.mAutoStartLoadingThread = false;
	anApp.mShutdownAfterUpdates = 5;
	anApp.Init();
	// Init already recorded its volume calls; only those of the run should be counted.
	mCalls.clear();
	anApp.Start();

	// Five updates 10 ms apart have four gaps between them, so the clock has to reach at least
	// 1040 from its start at 1000.
	EXPECT_EQ(anApp.mUpdateCount, 5u);
	EXPECT_EQ(anApp.mTimerTicks, 1000u);
	EXPECT_EQ(anApp.mLastUserInputTicks, 1000u);
	EXPECT_FALSE(anApp.mLoadingThreadStarted);
	EXPECT_TRUE(mLogs.Contains("Update Count  = 5"));
	EXPECT_EQ(std::count(mCalls.begin(), mCalls.end(), "music update"), 5);
	// Each update waited for its 10 ms on the clock.
	EXPECT_GE(mClock.GetTicks(), 1040u);
}

TEST_F(VorlaAppBaseTest, StartStartsTheLoadingThreadAndJoinsIt)
{
	TestApp& anApp = App();
	// The loop waits for the loading thread to finish before it shuts down, so the call count
	// below does not depend on timing.
	anApp.mMainLoopBody = [&anApp] {
		while (!anApp.mLoadingThreadCompleted)
			std::this_thread::yield();
		anApp.Shutdown();
	};
	anApp.Start();
	EXPECT_EQ(anApp.mLoadingProcCalls, 1);
	EXPECT_TRUE(anApp.mLoadingThreadStarted);
	// A joined thread is no longer joinable; this shows that Start itself waited for it.
	EXPECT_FALSE(anApp.mLoadingThread.joinable());
}

TEST_F(VorlaAppBaseTest, DestructionShutsDownWithTheFrameworkStepsAndFreesWidgets)
{
	TestApp& anApp = App();
	anApp.mMusicInterface = new FakeMusicInterface(&mCalls);
	bool aDialogDeleted = false;
	bool aWidgetDeleted = false;
	// Both tracked types report their destruction through a flag in the test, which has to outlive
	// them.
	struct TrackedDialog : Vorla::Dialog
	{
		bool* mDeleted;
		explicit TrackedDialog(bool* theDeleted) :
			Dialog(nullptr, nullptr, 5, false, "", "", "", 0), mDeleted(theDeleted)
		{
			mWidth = 10;
		}
		~TrackedDialog() override { *mDeleted = true; }
	};
	struct TrackedWidget : Vorla::Widget
	{
		bool* mDeleted;
		explicit TrackedWidget(bool* theDeleted) : mDeleted(theDeleted) {}
		~TrackedWidget() override { *mDeleted = true; }
	};
	// Both objects are handed over and not deleted here, so only the application's destruction can
	// account for the flags checked below.
	anApp.AddDialog(5, new TrackedDialog(&aDialogDeleted));
	anApp.SafeDeleteWidget(new TrackedWidget(&aWidgetDeleted));

	DestroyApp();
	EXPECT_TRUE(aDialogDeleted);
	EXPECT_TRUE(aWidgetDeleted);
	EXPECT_EQ(mCalls, std::vector<std::string> { "StopAllMusic" });
	EXPECT_EQ(Vorla::gVorlaAppBase, nullptr);
}

TEST_F(VorlaAppBaseTest, OpenURLKeepsOnePendingRequest)
{
	TestApp& anApp = App();
	EXPECT_TRUE(anApp.OpenURL("http://a.example/", false));
	mClock.Advance(50);
	// The address is already pending, so the call succeeds without changing anything: the time
	// stays 1000 and the request to shut down afterwards is not taken over.
	EXPECT_TRUE(anApp.OpenURL("http://a.example/", true));
	EXPECT_TRUE(anApp.mIsOpeningURL);
	EXPECT_EQ(anApp.mOpeningURLTime, 1000u);
	EXPECT_FALSE(anApp.mShutdownOnURLOpen);

	// Another address replaces the pending one together with its time and its shutdown wish.
	EXPECT_TRUE(anApp.OpenURL("http://b.example/", true));
	EXPECT_EQ(anApp.mOpeningURL, "http://b.example/");
	EXPECT_EQ(anApp.mOpeningURLTime, 1050u);
	EXPECT_TRUE(anApp.mShutdownOnURLOpen);

	// Success carries out the shutdown that the second request asked for.
	anApp.URLOpenSucceeded("http://b.example/");
	EXPECT_FALSE(anApp.mIsOpeningURL);
	EXPECT_TRUE(anApp.mShutdown);
	EXPECT_EQ(anApp.Count("ShutdownHook"), 1);
}

TEST_F(VorlaAppBaseTest, URLResultsWithoutShutdownAfterOnlyClearThePending)
{
	TestApp& anApp = App();
	anApp.OpenURL("http://a.example/", false);
	anApp.URLOpenSucceeded("http://a.example/");
	EXPECT_FALSE(anApp.mIsOpeningURL);
	anApp.OpenURL("http://a.example/", true);
	// A failure clears the request but does not shut down, although this request asked for it.
	anApp.URLOpenFailed("http://a.example/");
	EXPECT_FALSE(anApp.mIsOpeningURL);
	EXPECT_FALSE(anApp.mShutdown);
}

TEST_F(VorlaAppBaseTest, FixedOperationsGiveTheirAnswers)
{
	TestApp& anApp = App();
	EXPECT_TRUE(anApp.AppCanRestore());
	EXPECT_EQ(anApp.GetProductVersion("anything"), "0");
	// Called with its qualified name because the test application's own hook returns whatever a
	// test has configured.
	EXPECT_FALSE(anApp.VorlaAppBase::ChangeDirHook("x"));
	EXPECT_FALSE(anApp.DebugKeyDown('A'));
	EXPECT_TRUE(anApp.Is3DAccelerated());
	EXPECT_TRUE(anApp.Is3DAccelerationSupported());
	EXPECT_TRUE(anApp.Is3DAccelerationRecommended());
	EXPECT_FALSE(anApp.IsScreenSaver());
	anApp.mIsScreenSaver = true;
	EXPECT_TRUE(anApp.IsScreenSaver());
	// Has to be cleared first: with the single-instance rule active, the next call would end the
	// test process, as the death test below shows.
	anApp.mOnlyOneInstance = false;
	anApp.HandleGameAlreadyRunning();
	EXPECT_FALSE(anApp.mShutdown);
}

TEST_F(VorlaAppBaseDeathTest, HandleGameAlreadyRunningEndsTheSingleInstance)
{
	// In this style the child process runs the test again from the beginning, which avoids forking
	// while other threads exist.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(App().HandleGameAlreadyRunning(), ::testing::ExitedWithCode(0), "");
}

TEST_F(VorlaAppBaseDeathTest, AnUnreadableDemoEndsStartUpWithCodeOne)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The application is made inside the child process, which Init is expected to end with code 1
	// because the demo file does not exist.
	EXPECT_EXIT(
		{
			TestApp& anApp = App();
			anApp.mPlayingDemo = true;
			anApp.mDemoFileName = mTemp.File("missing.dmo");
			anApp.Init();
		},
		::testing::ExitedWithCode(1), "");
}

TEST(VorlaAppBaseEntryTest, ArgumentsAreRebuiltAsUTF8KeepingTheirPlaces)
{
	struct Case
	{
		const char* mArg;
		bool mValid;
	};
	// mValid tells whether the bytes are well-formed UTF-8. A bad argument has to become an empty
	// one and not vanish, or the arguments after it would move to other indices. The literal
	// ending in "e" is split because the letter would otherwise be read as part of the hex escape.
	const Case kCases[] = {
		{ "plain", true },
		{ "gr\xC3\xBC\xC3\x9F" "e", true },
		{ "\xE6\x97\xA5\xE6\x9C\xAC", true },
		{ "\xF0\x9F\x98\x80", true },
		{ "", true },
		{ "\xC0\xAF", false },
		{ "\xED\xA0\x80", false },
		{ "\xF4\x90\x80\x80", false },
		{ "ab\xE2\x82", false },
		{ "\x80", false },
		{ "\xFF\xFE", false },
	};
	std::vector<char*> anArgs;
	for (const Case& aCase : kCases)
		anArgs.push_back(const_cast<char*>(aCase.mArg));
	Vorla::BuildUtf8Args(static_cast<int>(anArgs.size()), anArgs.data());

	ASSERT_EQ(Vorla::gUtf8ArgsStorage.size(), anArgs.size());
	ASSERT_EQ(Vorla::gUtf8Argv.size(), anArgs.size());
	for (size_t i = 0; i < anArgs.size(); i++)
	{
		EXPECT_EQ(Vorla::gUtf8ArgsStorage[i], kCases[i].mValid ? kCases[i].mArg : "") << i;
		// The pointers lead into the stored strings, so the storage must not be changed once they
		// have been taken.
		EXPECT_EQ(Vorla::gUtf8Argv[i], Vorla::gUtf8ArgsStorage[i].data()) << i;
	}
}

// The factory lambda captures nothing and the application is deleted inside RunApplication, so
// both reach the test's log through this global.
std::vector<std::string>* gEntryLog = nullptr;

class EntryApp : public TestApp
{
public:
	// Runs inside RunApplication, so the log pointer must stay set until that call has returned.
	~EntryApp() override { gEntryLog->push_back("deleted"); }
	void Init() override
	{
		std::string anArgs;
		for (int i = 0; i < mArgc; i++)
			anArgs += std::string("[") + mArgv[i] + "]";
		// Logged before the call is passed on, so the entries keep the order in which
		// RunApplication makes its calls.
		gEntryLog->push_back("Init " + anArgs);
		TestApp::Init();
	}
	void Start() override
	{
		gEntryLog->push_back("Start");
		TestApp::Start();
	}
	void Shutdown() override
	{
		gEntryLog->push_back("Shutdown");
		TestApp::Shutdown();
	}
};

TEST_F(VorlaAppBaseTest, RunApplicationRunsInitStartShutdownAndDeletes)
{
	std::vector<std::string> aLog;
	gEntryLog = &aLog;
	// The third argument is not valid UTF-8 and is expected as the empty [] in the log, still in
	// third place.
	const char* kArgs[] = { "prog", "-x", "\xFF" };
	int aResult = Vorla::RunApplication(3, const_cast<char**>(kArgs), []() -> Vorla::VorlaAppBase* {
		gEntryLog->push_back("made");
		return new EntryApp();
	});
	gEntryLog = nullptr;
	EXPECT_EQ(aResult, 0);
	// The entry function owns what the factory makes: it deletes the object after Shutdown, which
	// also clears the global application pointer.
	EXPECT_EQ(aLog, (std::vector<std::string> { "made", "Init [prog][-x][]", "Start", "Shutdown", "deleted" }));
	EXPECT_EQ(Vorla::gVorlaAppBase, nullptr);
}

} // namespace
} // namespace TarvonTest
