// The application object itself: the program's run from the entry point, construction,
// start-up (Init), the run of the main loop with its end-of-run statistics (Start), shutdown
// with its thread rule, destruction in its fixed order, and the small fixed operations.
#include "framework/VorlaAppBase.h"

#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/MTRand.h"
#include "framework/MemoryImageBlend.h"
#include "framework/MusicInterface.h"
#include "framework/PakInterface.h"
#include "framework/ResourceManager.h"
#include "framework/SDLSoundInstance.h"
#include "framework/SDLSoundManager.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"
#include "framework/platform/Clock.h"
#include "framework/platform/SystemUI.h"
#include "framework/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace Vorla
{

VorlaAppBase* gVorlaAppBase = nullptr;
std::vector<std::string> gUtf8ArgsStorage;
std::vector<char*> gUtf8Argv;

namespace
{

// The package an application's Init added to the file layer, and that application, which drops
// the package again when it goes.
// NOTE: the file layer outlives the application; a later one in the same process (a test's)
// must not find this one's package.
const VorlaAppBase* gAddedPakOwner = nullptr;
std::string gAddedPakPath;

// What the sound instances read of the application to time sounds by updates during demos.
SoundDemoState ApplicationSoundDemoState()
{
	SoundDemoState aState;
	if (gVorlaAppBase != nullptr)
	{
		aState.mDemoActive = gVorlaAppBase->mRecordingDemo || gVorlaAppBase->mPlayingDemo;
		aState.mUpdateCount = gVorlaAppBase->mUpdateCount;
	}
	return aState;
}

// The organisation part of the per-user folder.
constexpr const char* kPrefOrganisation = "org.tarvon";
constexpr const char* kPrefApplication = "Tarvon";


} // namespace

void BuildUtf8Args(int argc, char** argv)
{
	gUtf8ArgsStorage.clear();
	gUtf8Argv.clear();
	int aCount = argc > 0 && argv != nullptr ? argc : 0;
	gUtf8ArgsStorage.reserve(aCount);
	gUtf8Argv.reserve(aCount);
	for (int i = 0; i < aCount; i++)
	{
		std::string_view anArg = argv[i] != nullptr ? std::string_view(argv[i]) : std::string_view();
		gUtf8ArgsStorage.emplace_back(IsValidUTF8(anArg) ? std::string(anArg) : std::string());
	}
	for (std::string& anArg : gUtf8ArgsStorage)
		gUtf8Argv.push_back(anArg.data());
}

int RunApplication(int argc, char** argv, VorlaAppBase* (*theMaker)())
{
	int aBoxExitCode = 0;
	if (RunBoxProcess(argc, argv, &aBoxExitCode))
		return aBoxExitCode;
	// NOTE: a box shown once the renderer's, the sound's and the loading threads run comes from
	// this program started afresh, never from a fork of this process (see SetBoxProgram).
	SetBoxProgram("/proc/self/exe");
	BuildUtf8Args(argc, argv);
	VorlaAppBase* anApp = theMaker != nullptr ? theMaker() : nullptr;
	if (anApp == nullptr)
		return 1;
	anApp->SetArgs(static_cast<int>(gUtf8Argv.size()), gUtf8Argv.empty() ? nullptr : gUtf8Argv.data());
	anApp->Init();
	// A test setting: a demo's playback without the main loop's sleeps, from its start ("1") or
	// after a first stretch in real time (TARVON_PLAYBACK_REAL_TIME_MS milliseconds of it). The
	// playback still takes every update the demo recorded, in the same order.
	const char* aSkipWaits = std::getenv("TARVON_PLAYBACK_SKIP_WAITS");
	if (anApp->mPlayingDemo && aSkipWaits != nullptr && std::string_view(aSkipWaits) == "1")
	{
		const char* aRealTime = std::getenv("TARVON_PLAYBACK_REAL_TIME_MS");
		const long aRealMs = aRealTime != nullptr ? std::strtol(aRealTime, nullptr, 10) : 0;
		if (aRealMs > 0)
			SetClockWaitsSkippedAfter(static_cast<uint32_t>(std::min(aRealMs, 3600000L)));
		else
			SetClockWaitsSkipped(true);
	}
	anApp->Start();
	anApp->Shutdown();
	delete anApp;
	return 0;
}

VorlaAppBase::VorlaAppBase()
{
	gVorlaAppBase = this;
	// NOTE: set here rather than by a static initializer, which a static library drops when
	// nothing else pulls in its object file; the hook looks for the application each call.
	gSoundDemoHook = &ApplicationSoundDemoState;
	SDL_Init(SDL_INIT_TIMER);
	mOnlyOneInstance = true;

	char* aBasePath = SDL_GetBasePath();
	mResourceDir = aBasePath != nullptr ? aBasePath : "";
	SDL_free(aBasePath);

	mStartTicks = ClockGetTicks();
	mLastDrawTick = ClockGetTicks();
	mNextDrawTick = ClockGetTicks();

	mProdName = "Product";
	mTitle = "VorlaApp";
	mWindowAspect = Ratio(4, 3);
	std::copy(kAdd8BitMaxTable.begin(), kAdd8BitMaxTable.end(), mAdd8BitMaxTable);

	SetString("DIALOG_BUTTON_OK", "OK");
	SetString("DIALOG_BUTTON_CANCEL", "CANCEL");
	SetString("UPDATE_CHECK_TITLE", "Update Check");
	SetString("UPDATE_CHECK_BODY", "Checking if there are any updates available for this product ...");
	SetString("UP_TO_DATE_TITLE", "Up to Date");
	SetString("UP_TO_DATE_BODY", "There are no updates available for this product at this time.");
	SetString("NEW_VERSION_TITLE", "New Version");
	SetString("NEW_VERSION_BODY",
		"There is an update available for this product.  Would you like to visit the web site to download it?");

	mDemoPrefix = "vorlaapp";
	mDemoFileName = mDemoPrefix + ".dmo";

	mWidgetManager = new WidgetManager(this);
	mResourceManager = new ResourceManager(this);

	mPrimaryThreadId = std::this_thread::get_id();
}

// The framework's own shutdown steps, run once on the main thread.
void VorlaAppBase::ShutdownSteps()
{
	if (mRecordingDemo)
	{
		WriteDemoTimingBlock();
		mDemoBuffer.WriteNumBits(0, 1);
		mDemoBuffer.WriteNumBits(DEMO_CLOSE, 5);
	}
	mShutdown = true;
	mExitUpdateLoop = true;
	ShutdownHook();
	if (mMusicInterface != nullptr)
		mMusicInterface->StopAllMusic();
	// NOTE: a playback writes nothing, and a recording that ended without closing holds no
	// results for the exit writes: a playback makes none.
	if (mSettingsRead && !mPlayingDemo)
		WriteToRegistry();
}

VorlaAppBase::~VorlaAppBase()
{
	// NOTE: the derived parts are gone here, so the calls below reach the framework's bodies.
	if (IsMainThread())
	{
		if (!mShutdown)
			ShutdownSteps();
	}
	else
		mShutdownRequested = true;

	WaitForLoadingThread();
	// The window and the context go last, after the renderer and every image freed below.
	AppWindowTeardown aWindowTeardown(*this);

	for (auto& anEntry : mDialogMap)
	{
		mWidgetManager->RemoveWidget(anEntry.second);
		delete anEntry.second;
	}
	mDialogMap.clear();
	mDialogList.clear();
	// Widgets still queued when no timing step followed would otherwise be lost.
	for (WidgetSafeDeleteInfo& anInfo : mSafeDeleteList)
		delete anInfo.mWidget;
	mSafeDeleteList.clear();

	delete mWidgetManager;
	mWidgetManager = nullptr;
	delete mResourceManager;
	mResourceManager = nullptr;

	for (auto& anEntry : mSharedImageMap)
	{
		delete anEntry.second.mImage;
		anEntry.second.mImage = nullptr;
	}
	mSharedImageMap.clear();

	delete mGLInterface;
	mGLInterface = nullptr;
	delete mMusicInterface;
	mMusicInterface = nullptr;
	delete mSoundManager;
	mSoundManager = nullptr;

	ReleaseCursors();
	if (gAddedPakOwner == this)
	{
		if (gPakInterface != nullptr)
			gPakInterface->RemovePakFile(gAddedPakPath);
		gAddedPakOwner = nullptr;
	}

	gVorlaAppBase = nullptr;
	WriteDemoBuffer();
}

void VorlaAppBase::SetArgs(int argc, char** argv)
{
	mArgc = argc;
	mArgv = argv;
}

void VorlaAppBase::Init()
{
	mPrimaryThreadId = std::this_thread::get_id();
	if (mShutdown)
		return;

	if (!ChangeDirHook(mResourceDir.c_str()))
	{
		SetResourceFolder(mResourceDir);
		if (gPakInterface != nullptr)
			gPakInterface->RefreshModResourceDir();
	}
	if (gPakInterface != nullptr)
	{
		gAddedPakOwner = this;
		gAddedPakPath = GetResourcePath("main.pak");
		gPakInterface->AddPakFile(gAddedPakPath);
	}

	if (mPlayingDemo)
	{
		std::string anError;
		if (!ReadDemoBuffer(anError))
		{
			mPlayingDemo = false;
			Popup(anError);
			DoExit(1);
		}
	}

	InitPropertiesHook();
	ChooseAppDataFolder();
	ReadFromRegistry();
	SeedRandom();
	srand(ClockGetTicks());
	PreDisplayHook();

	TRect<int> aScreen(0, 0, mWidth, mHeight);
	mWidgetManager->Resize(aScreen, aScreen);
	MakeWindow();
	if (mGLInterface == nullptr)
	{
		LogError("FATAL: Failed to create OpenGL interface.");
		mShutdown = true;
		return;
	}
	if (mPlayingDemo)
	{
		PrepareDemoCommand(true);
		mDemoNeedsCommand = true;
		mIsWindowed = mDemoBuffer.ReadBoolean();
		mRefreshRate = mDemoBuffer.ReadByte();
	}

	if (mSoundManager == nullptr)
		mSoundManager = new SDLSoundManager();
	SetSfxVolume(mSfxVolume);
	mMusicInterface = CreateMusicInterface();
	SetMusicVolume(mMusicVolume);

	if (mIsScreenSaver)
	{
		mCursorNum = CURSOR_NONE;
		EnforceCursor();
	}
	InitHook();
	InitInput();
	mInitialized = true;
}

// Start-up steps 7 to 9: the per-user data folder.
void VorlaAppBase::ChooseAppDataFolder()
{
	char* aPrefPath = SDL_GetPrefPath(kPrefOrganisation, kPrefApplication);
	if (aPrefPath != nullptr)
	{
		SetAppDataFolder(aPrefPath);
		SDL_free(aPrefPath);
	}
	if (mIsScreenSaver)
		mOnlyOneInstance = false;
	if (!mUserDataDirOverride.empty())
		SetAppDataFolder(mUserDataDirOverride);
	else if (GetAppDataFolder().empty())
		SetAppDataFolder(GetResourcePath("savedata"));
}

// Start-up step 11: the seed of the global generator, and the start of a recording.
void VorlaAppBase::SeedRandom()
{
	if (mPlayingDemo)
		return;
	mRandSeed = ClockGetTicks();
	SRand(mRandSeed);
	if (!mRecordingDemo)
		return;
	time_t aNow = static_cast<time_t>(ClockGetWallSeconds());
	mDemoStartTime = static_cast<int64_t>(aNow);
	struct tm aLocal = {};
	if (localtime_r(&aNow, &aLocal) != nullptr)
		mDemoTimeZoneOffset = static_cast<int32_t>(static_cast<int64_t>(timegm(&aLocal)) - mDemoStartTime);
}

void VorlaAppBase::Start()
{
	if (mShutdown)
		return;
	if (mAutoStartLoadingThread && !mLoadingThreadStarted)
		StartLoadingThread();

	uint32_t aStartTicks = ClockGetTicks();
	mRunning = true;
	mTimerTicks = aStartTicks;
	mLastUserInputTicks = aStartTicks;

	while (!mShutdown)
		DoMainLoop();

	ProcessSafeDeleteList();
	mRunning = false;
	WaitForLoadingThread();

	PrintF("Seconds       = %g\r\n", static_cast<uint32_t>(ClockGetTicks() - aStartTicks) / 1000.0);
	PrintF("Sleep Count   = %u\r\n", mSleepCount);
	PrintF("Update Count  = %u\r\n", mUpdateCount);
	PrintF("Draw Count    = %u\r\n", mDrawCount);
	PrintF("Draw Time     = %llu\r\n", static_cast<unsigned long long>(mDrawTime));
	PrintF("Screen Blt    = %u\r\n", mScreenBltTime);
	uint64_t aTotalTime = mDrawTime + mScreenBltTime;
	if (aTotalTime != 0)
		PrintF("Avg FPS       = %llu\r\n", static_cast<unsigned long long>(uint64_t(mDrawCount) * 1000 / aTotalTime));

	PreTerminate();
	if (!mPlayingDemo)
		WriteToRegistry();
}

// NOTE: a fatal error the loading thread handed over is shown first. The thread marks the error,
// then asks for the shutdown, and waits for the shutdown to begin before it ends the program
// itself; a main loop that read the error's mark just before it was set would otherwise shut
// down on the request alone, and the program would end without its box.
void VorlaAppBase::Shutdown()
{
	if (!IsMainThread())
	{
		mShutdownRequested = true;
		return;
	}
	if (mShutdown)
		return;
	if (mResourceErrorPending)
		ShowPendingResourceError();
	ShutdownSteps();
}

// NOTE: std::exit runs the destructors of statics the loading thread may still be using, so on
// the main thread that thread is told to stop (it looks between resources) and waited for first.
// One parked on a fatal error of its own ends the process itself once it sees the stop.
void VorlaAppBase::DoExit(int theCode)
{
	if (IsMainThread())
	{
		mShutdown = true;
		WaitForLoadingThread();
	}
	std::exit(theCode);
}

bool VorlaAppBase::IsScreenSaver()
{
	return mIsScreenSaver;
}

void VorlaAppBase::HandleGameAlreadyRunning()
{
	if (mOnlyOneInstance)
		DoExit(0);
}

bool VorlaAppBase::AppCanRestore()
{
	return true;
}

std::string VorlaAppBase::GetProductVersion(const std::string&)
{
	return "0";
}

bool VorlaAppBase::ChangeDirHook(const char*)
{
	return false;
}

bool VorlaAppBase::DebugKeyDown(int)
{
	return false;
}

void VorlaAppBase::HandleNotifyGameMessage(int)
{
}

void VorlaAppBase::InitHook()
{
}

void VorlaAppBase::ShutdownHook()
{
}

void VorlaAppBase::PreTerminate()
{
}

void VorlaAppBase::PreDisplayHook()
{
}

void VorlaAppBase::InitPropertiesHook()
{
}

void VorlaAppBase::ReservedAppHook()
{
}

bool VorlaAppBase::Is3DAccelerated()
{
	return true;
}

bool VorlaAppBase::Is3DAccelerationSupported()
{
	return true;
}

bool VorlaAppBase::Is3DAccelerationRecommended()
{
	return true;
}

void VorlaAppBase::Set3DAcclerated(bool, bool)
{
}

void VorlaAppBase::RestoreScreenResolution()
{
}

void VorlaAppBase::ShowMemoryUsage()
{
}

void VorlaAppBase::StartCursorThread()
{
}

void VorlaAppBase::CursorThreadProcStub(void*)
{
}

bool VorlaAppBase::OpenURL(const std::string& theURL, bool shutdownOnOpen)
{
	if (mIsOpeningURL && mOpeningURL == theURL)
		return true;
	mIsOpeningURL = true;
	mOpeningURL = theURL;
	mShutdownOnURLOpen = shutdownOnOpen;
	mOpeningURLTime = ClockGetTicks();
	return true;
}

void VorlaAppBase::URLOpenFailed(const std::string&)
{
	mIsOpeningURL = false;
}

void VorlaAppBase::URLOpenSucceeded(const std::string&)
{
	mIsOpeningURL = false;
	if (mShutdownOnURLOpen)
		Shutdown();
}

} // namespace Vorla
