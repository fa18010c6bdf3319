// The framework's one application object: it owns every long-lived service (window, renderer,
// widget manager, resources, sound, music, properties, settings, demo stream) and runs the program
// from start-up through the fixed-step main loop to shutdown. Its members are split over several
// source files by concern (VorlaAppBase*.cpp, platform/Window.cpp, platform/Input.cpp).
#pragma once
#include "framework/Buffer.h"
#include "framework/ButtonListener.h"
#include "framework/DialogListener.h"
#include "framework/Ratio.h"
#include "framework/SharedImage.h"
#include "framework/TRect.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;
struct tm;

namespace Vorla
{

class Color;
class Dialog;
class GLImage;
class GLInterface;
class Image;
class MemoryImage;
class MusicInterface;
class ResourceManager;
class SoundManager;
class Widget;
class WidgetManager;
class _Font;
class VorlaAppBase;

// The cursor numbers of SetCursor.
enum
{
	CURSOR_POINTER = 0,
	CURSOR_HAND = 1,
	CURSOR_DRAGGING = 2,
	CURSOR_TEXT = 3,
	CURSOR_NOT_ALLOWED = 4,
	CURSOR_SIZEALL = 5,
	CURSOR_SIZENESW = 6,
	CURSOR_SIZENS = 7,
	CURSOR_SIZENWSE = 8,
	CURSOR_SIZEWE = 9,
	CURSOR_WAIT = 10,
	CURSOR_NONE = 11,
	CURSOR_CUSTOM = 12,
	NUM_CURSORS = 13
};

// A dialog button reports these ids; the application turns them into dialog id + 2000 / + 3000.
enum
{
	DIALOG_BUTTON_ID_FIRST = 1000,
	DIALOG_BUTTON_ID_SECOND = 1001
};

// One widget waiting for deferred deletion, with the update nesting depth it was queued at.
struct WidgetSafeDeleteInfo
{
	int mUpdateAppDepth;
	Widget* mWidget;
};

// A named point of a demo recording.
struct DemoMarker
{
	std::string mName;
	uint32_t mUpdateCount;
};

// The ids of the demo command stream: short commands (1-bit id) and long commands (5-bit id).
enum DemoShortCommand
{
	DEMO_SHORT_MOUSE_MOVE = 0,
	DEMO_SHORT_MOUSE_BUTTON = 1
};

enum DemoCommand
{
	DEMO_MOUSE_POSITION = 0,
	DEMO_FOCUS = 1,
	DEMO_MINIMIZED = 2,
	DEMO_KEY_DOWN = 3,
	DEMO_KEY_UP = 4,
	DEMO_KEY_CHAR = 5,
	DEMO_CLOSE = 6,
	DEMO_MOUSE_ENTER = 7,
	DEMO_MOUSE_EXIT = 8,
	DEMO_LOADING_COMPLETE = 9,
	DEMO_REGISTRY_READ = 11,
	DEMO_REGISTRY_WRITE = 12,
	DEMO_REGISTRY_ERASE = 13,
	DEMO_FILE_EXISTS = 14,
	DEMO_FILE_READ = 15,
	DEMO_FILE_WRITE = 16,
	DEMO_SYNC = 18,
	DEMO_ASSERT_STRING = 19,
	DEMO_ASSERT_INT = 20,
	DEMO_MOUSE_WHEEL = 21,
	DEMO_VIDEO_MODE = 23,
	DEMO_TEXT_INPUT = 24,
	DEMO_IDLE = 31
};

// Key of the shared-image map: upper-cased path and variant.
typedef std::pair<std::string, std::string> SharedImageKey;
typedef std::map<SharedImageKey, SharedImage> SharedImageMap;

typedef std::map<std::string, std::string, std::less<>> StringStringMap;
typedef std::map<std::string, std::vector<std::string>, std::less<>> StringStringVectorMap;
typedef std::map<std::string, bool, std::less<>> StringBoolMap;
typedef std::map<std::string, int, std::less<>> StringIntMap;
typedef std::map<std::string, double, std::less<>> StringDoubleMap;

// The application object; null until one is constructed and again after it is destroyed.
extern VorlaAppBase* gVorlaAppBase;

// The argument list rebuilt as UTF-8 by the entry point; both live for the whole run.
extern std::vector<std::string> gUtf8ArgsStorage;
extern std::vector<char*> gUtf8Argv;

// Set when the desktop OpenGL 2.1 context had to stand in for OpenGL ES 2.0.
extern bool gDesktopGLFallback;

// The program's run: rebuilds argv as UTF-8 (an argument that is not valid UTF-8 becomes empty
// and keeps its place), makes the application through theMaker, stores the arguments, runs
// Init, Start and Shutdown, deletes the application and returns 0.
int RunApplication(int argc, char** argv, VorlaAppBase* (*theMaker)());

// Rebuilds gUtf8ArgsStorage and gUtf8Argv from the given arguments (the entry's first steps).
void BuildUtf8Args(int argc, char** argv);

class VorlaAppBase : public ButtonListener, public DialogListener
{
public:
	// Platform handles (owned).
	SDL_Window* mWindow = nullptr;
	void* mGLContext = nullptr;
	GLInterface* mGLInterface = nullptr;
	WidgetManager* mWidgetManager = nullptr;
	ResourceManager* mResourceManager = nullptr;
	SoundManager* mSoundManager = nullptr;
	MusicInterface* mMusicInterface = nullptr;

	// Identity and folders (UTF-8).
	std::string mProdName;
	std::string mTitle;
	std::string mRegKey;
	std::string mResourceDir;
	std::string mUserDataDirOverride;
	std::string mProductVersion;

	// Command line.
	int32_t mArgc = 0;
	char** mArgv = nullptr;

	// Window and presentation.
	int32_t mWidth = 640;
	int32_t mHeight = 480;
	int32_t mPreferredX = -1;
	int32_t mPreferredY = -1;
	bool mIsWindowed = true;
	// Windowed mode is unavailable: the options refuse to leave the full screen. SDL always
	// offers a window, so on this platform it stays false.
	bool mForceFullscreen = false;
	TRect<int> mScreenBounds;
	Ratio mWindowAspect;
	bool mHasFocus = true;
	bool mMinimized = false;
	bool mMouseInWindow = false;
	bool mAltEnterTogglesScreenMode = true;
	int32_t mRefreshRate = 100;
	bool mAlphaDisabled = false;
	bool mFocusDelivered = true;

	// Sound.
	double mMusicVolume = 0.85;
	double mSfxVolume = 0.85;
	int32_t mMuteCount = 0;
	int32_t mAutoMuteCount = 0;
	bool mNoSoundNeeded = false;

	// Run state. The flags other threads read or write are atomic.
	std::thread::id mPrimaryThreadId;
	bool mInitialized = false;
	std::atomic<bool> mShutdown { false };
	std::atomic<bool> mExitUpdateLoop { false };
	std::atomic<bool> mShutdownRequested { false };
	bool mRunning = false;
	bool mSettingsRead = false;
	bool mOnlyOneInstance = true;
	bool mIsScreenSaver = false;
	bool mCrashOccurred = false;
	uint32_t mRandSeed = 0;
	uint32_t mStartTicks = 0;
	uint32_t mTimerTicks = 0;
	uint32_t mLastUserInputTicks = 0;

	// Software drawing: entry i = min(i, 255).
	uint8_t mAdd8BitMaxTable[512];

	// Main loop and timing.
	int32_t mFrameTime = 10;
	double mUpdateMultiplier = 1.0;
	double mUpdateTimeAcc = 0.0;
	uint32_t mLastTimeCheck = 0;
	int32_t mUpdateRelaxMs = 0;
	int32_t mUpdateAppState = 0;
	int32_t mUpdateAppDepth = 0;
	int32_t mNonDrawCount = 0;
	bool mHasPendingDraw = true;
	bool mDrawing = false;
	uint32_t mUpdateCount = 0;
	uint32_t mSleepCount = 0;
	uint32_t mDrawCount = 0;
	uint64_t mDrawTime = 0;
	uint32_t mScreenBltTime = 0;
	uint32_t mLastDrawTick = 0;
	uint32_t mNextDrawTick = 0;

	// Loading thread.
	std::thread mLoadingThread;
	bool mAutoStartLoadingThread = true;
	std::atomic<bool> mLoadingThreadStarted { false };
	std::atomic<bool> mLoadingThreadCompleted { false };
	std::atomic<bool> mLoadingCompletionNoticed { false };
	std::atomic<bool> mLoadingThreadRunning { false };
	std::atomic<int32_t> mNumLoadingThreadTasks { 0 };
	std::atomic<int32_t> mCompletedLoadingThreadTasks { 0 };

	// A fatal resource error reported on the loading thread, shown and acted on by the main
	// thread's next timing step.
	std::atomic<bool> mResourceErrorPending { false };
	std::string mPendingResourceError;

	// Dialogs and deferred deletion.
	std::map<int, Dialog*> mDialogMap;
	std::list<Dialog*> mDialogList;
	std::list<WidgetSafeDeleteInfo> mSafeDeleteList;

	// Cursors.
	int32_t mCursorNum = CURSOR_POINTER;
	Image* mCursorImages[NUM_CURSORS] = {};
	bool mCustomCursorsEnabled = false;
	SDL_Cursor* mSystemCursors[NUM_CURSORS] = {};
	SDL_Cursor* mCustomCursor = nullptr;
	Image* mCustomCursorImage = nullptr;
	int32_t mCustomCursorIndex = -1;

	// Images.
	std::set<MemoryImage*> mMemoryImageSet;
	SharedImageMap mSharedImageMap;
	std::atomic<bool> mCleanupSharedImages { false };

	// Property tables, guarded together because the loading thread fills them while the main
	// thread reads.
	mutable std::shared_mutex mPropertiesMutex;
	StringStringMap mStringProperties;
	StringStringVectorMap mStringVectorProperties;
	StringBoolMap mBoolProperties;
	StringIntMap mIntProperties;
	StringDoubleMap mDoubleProperties;

	// Settings values.
	// Developer keys; off at start and kept for the run only.
	bool mDebugKeysEnabled = false;
	int32_t mDifficulty = 0;
	bool mWaitForVSync = false;
	bool mAutoCollect = false;
	bool mHealthbarEnabled = false;

	// Demo recording and playback.
	bool mRecordingDemo = false;
	bool mPlayingDemo = false;
	std::string mDemoPrefix;
	std::string mDemoFileName;
	bool mDemoFileNameSet = false;
	int32_t mDemoKeepCount = 0;
	uint64_t mDemoPlayIndex = 0;
	Buffer mDemoBuffer;
	int32_t mDemoMouseX = 0;
	int32_t mDemoMouseY = 0;
	int32_t mLastDemoUpdateCnt = 0;
	int64_t mDemoStartTime = 0;
	int32_t mDemoTimeZoneOffset = 0;
	std::list<DemoMarker> mDemoMarkerList;
	bool mDemoNeedsCommand = true;
	bool mDemoIsShortCmd = false;
	int32_t mDemoCmdNum = 0;
	int32_t mDemoCmdBitPos = 0;
	int32_t mDemoCmdUpdateCnt = 0;
	bool mDemoResultPending = false;
	int32_t mDemoResultUpdateCnt = 0;
	bool mDemoLoadingComplete = false;

	// Open-address request.
	bool mIsOpeningURL = false;
	bool mShutdownOnURLOpen = false;
	std::string mOpeningURL;
	uint32_t mOpeningURLTime = 0;

	// The font a control without one of its own copies when first drawn (not owned).
	_Font* mDefaultWidgetFont = nullptr;

public:
	VorlaAppBase();
	VorlaAppBase(const VorlaAppBase&) = delete;
	VorlaAppBase& operator=(const VorlaAppBase&) = delete;

	// NOTE: the virtual operations keep this slot order; derived classes rely on it.
	virtual bool Process(bool allowSleep = true);
	virtual void UpdateFrames();
	virtual bool DoUpdateFrames();
	virtual void DoUpdateFramesF(float theFrac);
	virtual void MakeWindow();
	virtual void EnforceCursor();
	virtual void ReInitImages();
	virtual void DeleteNativeImageData();
	virtual void DeleteExtraImageData();
	virtual void LoadingThreadCompleted();
	virtual ~VorlaAppBase();
	virtual MusicInterface* CreateMusicInterface();
	virtual void InitHook();
	virtual void ShutdownHook();
	virtual void PreTerminate();
	virtual void LoadingThreadProc();
	virtual void WriteToRegistry();
	virtual void ReadFromRegistry();
	virtual Dialog* NewDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
		const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode);
	virtual void PreDisplayHook();
	virtual void BeginPopup();
	virtual void EndPopup();
	virtual int MsgBox(const std::string& theText, const std::string& theTitle = "Message", int theFlags = 0);
	virtual void Popup(const std::string& theString);
	virtual void LogScreenSaverError(const std::string& theError);
	virtual void SafeDeleteWidget(Widget* theWidget);
	virtual void URLOpenFailed(const std::string& theURL);
	virtual void URLOpenSucceeded(const std::string& theURL);
	virtual bool OpenURL(const std::string& theURL, bool shutdownOnOpen = false);
	virtual std::string GetProductVersion(const std::string& thePath);
	virtual void SEHOccured();
	virtual std::string GetGameSEHInfo();
	virtual void GetSEHWebParams(std::map<std::string, std::string>* theDefinesMap);
	virtual void Shutdown();
	virtual void DoParseCmdLine();
	virtual void HandleCmdLineParam(std::string_view theParamName, std::string_view theParamValue);
	virtual void HandleNotifyGameMessage(int theType);
	virtual void HandleGameAlreadyRunning();
	virtual void Start();
	virtual void Init();
	virtual void PreGLInterfaceInitHook();
	virtual void PostGLInterfaceInitHook();
	virtual bool ChangeDirHook(const char* theIntendedPath);
	virtual void PlaySample(int64_t theSoundNum);
	virtual void PlaySample(int64_t theSoundNum, int thePan);
	virtual double GetMasterVolume();
	virtual double GetMusicVolume();
	virtual double GetSfxVolume();
	virtual bool IsMuted();
	virtual void SetMasterVolume(double theMasterVolume);
	virtual void SetMusicVolume(double theVolume);
	virtual void SetSfxVolume(double theVolume);
	virtual void Mute(bool autoMute = false);
	virtual void Unmute(bool autoMute = false);
	virtual double GetLoadingThreadProgress();
	virtual GLImage* GetImage(const std::string& theFileName, bool commitBits = true);
	virtual SharedImageRef SetSharedImage(const std::string& theFileName, const std::string& theVariant,
		GLImage* theImage, bool* isNew = nullptr);
	virtual SharedImageRef GetSharedImage(const std::string& theFileName, const std::string& theVariant = "",
		bool* isNew = nullptr);
	virtual void SwitchScreenMode();
	virtual void SwitchScreenMode(bool wantWindowed);
	virtual void SwitchScreenMode(bool wantWindowed, bool is3d, bool force = false);
	virtual void SetAlphaDisabled(bool isDisabled);
	virtual Dialog* DoDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
		const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode);
	virtual Dialog* GetDialog(int theDialogId);
	virtual void AddDialog(int theDialogId, Dialog* theDialog);
	virtual void AddDialog(Dialog* theDialog);
	virtual bool KillDialog(int theDialogId, bool removeWidget, bool deleteWidget);
	virtual bool KillDialog(int theDialogId);
	virtual bool KillDialog(Dialog* theDialog);
	virtual int GetDialogCount();
	virtual void ModalOpen();
	virtual void ModalClose();
	void DialogButtonPress(int theDialogId, int theButtonId) override;
	void DialogButtonDepress(int theDialogId, int theButtonId) override;
	virtual void GotFocus();
	virtual void LostFocus();
	virtual bool DebugKeyDown(int theKey);
	virtual void CloseRequestAsync();
	// An extension point that nothing in the framework calls.
	virtual void ReservedAppHook();
	virtual std::string NotifyCrashHook();
	virtual bool DrawDirtyStuff();
	virtual void Redraw(TRect<int>* theClipRect);
	virtual void InitPropertiesHook();
	virtual void DoMainLoop();
	virtual bool UpdateAppStep(bool* updated);
	virtual bool UpdateApp();
	virtual bool AppCanRestore();
	virtual void ShowResourceError(bool doExit = false);

	// Run and small fixed operations.
	void SetArgs(int argc, char** argv);
	[[noreturn]] void DoExit(int theCode);
	bool IsScreenSaver();
	bool Is3DAccelerated();
	bool Is3DAccelerationSupported();
	bool Is3DAccelerationRecommended();
	void Set3DAcclerated(bool is3D, bool reinit = true);
	void RestoreScreenResolution();
	void ShowMemoryUsage();
	void StartCursorThread();
	static void CursorThreadProcStub(void* theArg);
	bool IsMainThread() const { return std::this_thread::get_id() == mPrimaryThreadId; }

	// Main loop.
	void UpdateFTimeAcc();
	void ClearUpdateBacklog(bool relaxForASecond = false);

	// Window and OpenGL context.
	bool InitGLInterface();

	// Platform events and input.
	bool ProcessDeferredMessages(bool singleMessage);
	void RehupFocus();
	bool ClearKeysDown();
	void InitInput();
	bool StartTextInput(std::string& theInput);
	void StopTextInput();
	void SetTextInputRect(const TRect<int>& theRect);
	void CopyToClipboard(const std::string& theString);
	std::string GetClipboard();

	// Loading thread.
	void StartLoadingThread();
	static void LoadingThreadProcStub(VorlaAppBase* theApp);
	void WaitForLoadingThread();

	// Dialogs, popups and deferred deletion.
	void ProcessSafeDeleteList();
	bool LoadResourceManifest();

	// Cursors.
	void SetCursor(int theCursorNum);
	int GetCursor();
	void SetCursorImage(int theCursorNum, Image* theImage);
	void EnableCustomCursors(bool enabled);
	void ResetCustomCursorCache();

	// Image registry, image utilities and file operations.
	void AddMemoryImage(MemoryImage* theMemoryImage);
	void RemoveMemoryImage(MemoryImage* theMemoryImage);
	void Remove3DData(MemoryImage* theMemoryImage);
	void CleanSharedImages();
	GLImage* CopyImage(Image* theImage, const TRect<int>& theRect);
	GLImage* CopyImage(Image* theImage);
	void ColorizeImage(Image* theImage, const Color& theColor);
	GLImage* CreateColorizedImage(Image* theImage, const Color& theColor);
	void MirrorImage(Image* theImage);
	void FlipImage(Image* theImage);
	GLImage* CreateCrossfadeImage(Image* theImage1, const TRect<int>& theRect1, Image* theImage2,
		const TRect<int>& theRect2, double theFadeFactor);
	void RotateImageHue(MemoryImage* theImage, int theDelta);
	uint32_t RGBToHSL(int r, int g, int b);
	void RGBToHSL(const uint32_t* theSource, uint32_t* theDest, int theSize);
	uint32_t HSLToRGB(int h, int s, int l);
	void HSLToRGB(const uint32_t* theSource, uint32_t* theDest, int theSize);
	void PrecacheAdditive(MemoryImage* theImage);
	void PrecacheAlpha(MemoryImage* theImage);
	void PrecacheNative(MemoryImage* theImage);
	bool ReadBufferFromFile(const std::string& theFileName, Buffer* theBuffer, bool dontWriteToDemo = false);
	bool ReadUTF8StringFromFile(const std::string& theFileName, std::string* theString);
	bool FileExists(const std::string& theFileName);
	bool WriteBytesToFile(const std::string& theFileName, const void* theData, unsigned long theDataLen);
	bool WriteBufferToFile(const std::string& theFileName, const Buffer* theBuffer);
	bool EraseFile(const std::string& theFileName);

	// Command line.
	static bool ParamTakesValue(std::string_view theParamName);

	// Demo recording and playback.
	void WriteDemoTimingBlock();
	void WriteDemoBuffer();
	void DemoSyncRefreshRate();
	bool ReadDemoBuffer(std::string& theError);
	bool PrepareDemoCommand(bool consume);
	void ProcessDemo();
	void DemoSyncBuffer(Buffer* theBuffer);
	void DemoSyncString(std::string* theString);
	void DemoSyncInt(int* theInt);
	void DemoSyncBool(bool* theBool);
	void DemoAssertIntEqual(int theInt);
	void DemoAssertStringEqual(const std::string& theString);
	void DemoAddMarker(const std::string& theString);
	// The demo side of the main thread's file and settings results: recorded while recording,
	// taken from the stream instead of performed while playing.
	bool DemoRecordsResults() const { return mRecordingDemo && IsMainThread(); }
	bool DemoSuppliesResults() const { return mPlayingDemo && IsMainThread(); }
	void RecordDemoResult(DemoCommand theCommand, bool theResult);
	bool ConsumeDemoResult();
	void RecordDemoFileRead(const Buffer* theContents);
	bool ConsumeDemoFileRead(Buffer* theBuffer);
	void RecordDemoRegistryRead(bool theResult, uint32_t theType, const uint8_t* theValue, uint32_t theLength);
	bool ConsumeDemoRegistryRead(uint32_t* theType, uint8_t* theValue, uint32_t* theLength);
	// Records one platform event before it is handled.
	void RecordDemoEvent(const SDL_Event& theEvent);
	// The clock of game code: while a demo records or plays, the demo's start plus the updates
	// run, and local dates as the UTC date of time + the recorded offset; otherwise the wall clock.
	int64_t GetTimeSeconds();
	bool GetLocalDate(int64_t theTime, struct tm* theDate);

	// Settings store access.
	bool RegistryReadKey(const std::string& theValueName, uint32_t* theType, uint8_t* theValue, uint32_t* theLength);
	bool RegistryRead(const std::string& theValueName, uint32_t* theType, uint8_t* theValue, uint32_t* theLength);
	bool RegistryReadString(const std::string& theValueName, std::string* theString);
	bool RegistryReadInteger(const std::string& theValueName, int* theValue);
	bool RegistryReadBoolean(const std::string& theValueName, bool* theValue);
	bool RegistryReadData(const std::string& theValueName, uint8_t* theValue, uint32_t* theLength);
	bool RegistryWrite(const std::string& theValueName, uint32_t theType, const uint8_t* theValue, uint32_t theLength);
	bool RegistryWriteString(const std::string& theValueName, const std::string& theString);
	bool RegistryWriteInteger(const std::string& theValueName, int theValue);
	bool RegistryWriteBoolean(const std::string& theValueName, bool theValue);
	bool RegistryWriteData(const std::string& theValueName, const uint8_t* theValue, uint32_t theLength);
	bool RegistryEraseKey(const std::string& theKeyName);
	void RegistryEraseValue(const std::string& theValueName);

	// Property tables.
	bool GetBoolean(std::string_view theId);
	bool GetBoolean(std::string_view theId, bool theDefault);
	int GetInteger(std::string_view theId);
	int GetInteger(std::string_view theId, int theDefault);
	double GetDouble(std::string_view theId);
	double GetDouble(std::string_view theId, double theDefault);
	std::string GetString(std::string_view theId);
	std::string GetString(std::string_view theId, std::string_view theDefault);
	std::vector<std::string> GetStringVector(std::string_view theId);
	void SetBoolean(const std::string& theId, bool theValue);
	void SetInteger(const std::string& theId, int theValue);
	void SetDouble(const std::string& theId, double theValue);
	void SetString(const std::string& theId, const std::string& theValue);
	bool LoadProperties(const std::string& theFileName, bool required);
	bool LoadProperties();

protected:
	// Pieces of the run that the public operations share.
	void ShutdownSteps();
	void ChooseAppDataFolder();
	void SeedRandom();
	void NoticeLoadingCompletion(bool recordIt);
	void ShowPendingResourceError();
	void ReleaseCursors();
};

} // namespace Vorla
