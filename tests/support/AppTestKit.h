// Shared pieces of the application-object tests: a test application whose window makes no
// renderer (unless asked for a bare renderer object), a recording stand-in for the message box
// and the cursor calls, recording sound and music fakes, and a fixture that puts the per-user
// folder in a temporary folder and runs on the manual clock with captured logs.
#pragma once
#include "framework/MusicInterface.h"
#include "framework/SDLSoundInstance.h"
#include "framework/SoundInstance.h"
#include "framework/SoundManager.h"
#include "framework/VorlaAppBase.h"
#include "framework/platform/SystemUI.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempDir.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace TarvonTest
{

// A sound demo hook that plays as a demo does, timing sounds by the application's update count
// instead of the wall clock, so that the tests' manual stepping decides when a sound ends.
inline Vorla::SoundDemoState UpdateCountHook()
{
	return Vorla::SoundDemoState { true, Vorla::gVorlaAppBase != nullptr ? Vorla::gVorlaAppBase->mUpdateCount : 0 };
}

// Records every message box and cursor call; cursors are distinct fake addresses.
class RecordingSystemUI final : public Vorla::SystemUISource
{
public:
	struct Box
	{
		uint32_t mFlags;
		std::string mTitle;
		std::string mText;
	};

	std::vector<Box> mBoxes;
	std::vector<std::string> mCalls;
	bool mFailSystemCursors = false;
	bool mFailColorCursors = false;
	// Also writes each box to standard error, for death tests to match.
	bool mEchoToStderr = false;
	int mLiveCursors = 0;

	RecordingSystemUI();
	~RecordingSystemUI() override;

	int ShowSimpleMessageBox(uint32_t theFlags, const char* theTitle, const char* theMessage,
		SDL_Window* theWindow) override;
	SDL_Cursor* CreateSystemCursor(int theSystemCursorId) override;
	SDL_Cursor* CreateColorCursor(SDL_Surface* theSurface, int theHotX, int theHotY) override;
	void SetCursor(SDL_Cursor* theCursor) override;
	int ShowCursor(int theToggle) override;
	void FreeCursor(SDL_Cursor* theCursor) override;
	SDL_Cursor* GetDefaultCursor() override;

	// The name a cursor was given when made: "system N", "color N" or "default".
	std::string NameOf(SDL_Cursor* theCursor) const;

private:
	std::vector<std::string> mCursorNames;
	char mCursorSlots[256] = {};
};

// Sound and music fakes that write what reaches them into one shared call log.
class FakeSoundInstance final : public Vorla::SoundInstance
{
public:
	std::vector<std::string>* mLog;
	explicit FakeSoundInstance(std::vector<std::string>* theLog) : mLog(theLog) {}
	void Release() override {}
	void SetBaseVolume(double) override {}
	void SetBasePan(int) override {}
	void AdjustPitch(double) override {}
	void SetVolume(double) override {}
	void SetPan(int thePosition) override;
	bool Play(bool looping, bool autoRelease) override;
	void Stop() override {}
	bool IsPlaying() override { return false; }
	bool IsReleased() override { return false; }
	double GetVolume() override { return 0; }
};

class FakeSoundManager final : public Vorla::SoundManager
{
public:
	std::vector<std::string>* mLog;
	// The ids that have a sound; others give no instance.
	std::vector<int64_t> mLoadedIds;
	std::vector<std::unique_ptr<FakeSoundInstance>> mInstances;
	double mMasterVolume = 1.0;

	explicit FakeSoundManager(std::vector<std::string>* theLog) : mLog(theLog) {}
	bool Initialized() override { return true; }
	bool LoadSound(int64_t, const std::string&) override { return false; }
	int64_t LoadSound(const std::string&) override { return -1; }
	void ReleaseSound(int64_t) override {}
	void SetVolume(double theVolume) override;
	bool SetBaseVolume(int64_t, double) override { return false; }
	bool SetBasePan(int64_t, int) override { return false; }
	Vorla::SoundInstance* GetSoundInstance(int64_t theSfxID) override;
	void ReleaseSounds() override {}
	void ReleaseChannels() override {}
	double GetMasterVolume() override { return mMasterVolume; }
	void SetMasterVolume(double theVolume) override;
	void Flush() override {}
	void StopAllSounds() override {}
	int64_t GetFreeSoundId() override { return -1; }
	int GetNumSounds() override { return 0; }
};

class FakeMusicInterface final : public Vorla::MusicInterface
{
public:
	std::vector<std::string>* mLog;
	explicit FakeMusicInterface(std::vector<std::string>* theLog) : mLog(theLog) {}
	bool LoadMusic(int, const std::string&) override { return false; }
	void PlayMusic(int, int, bool) override {}
	void StopMusic(int) override {}
	void PauseMusic(int) override {}
	void ResumeMusic(int) override {}
	void StopAllMusic() override;
	void UnloadMusic(int) override {}
	void UnloadAllMusic() override {}
	void PauseAllMusic() override {}
	void ResumeAllMusic() override {}
	void FadeIn(int, int, double, bool) override {}
	void FadeOut(int, bool, double) override {}
	void FadeOutAll(bool, double) override {}
	void SetSongVolume(int, double) override {}
	void SetSongMaxVolume(int, double) override {}
	bool IsPlaying(int) override { return false; }
	void SetVolume(double theVolume) override;
	void SetMusicAmplify(int, double) override {}
	void Update() override;
};

// The application under test. Its window makes no renderer, or, with mMakeRenderer, a bare
// renderer object with no OpenGL behind it. Hooks count their calls and write them to mLog.
class TestApp : public Vorla::VorlaAppBase
{
public:
	std::vector<std::string> mLog;
	std::vector<int> mPresses;
	std::vector<int> mDepresses;
	bool mMakeRenderer = false;
	bool mMusicFake = false;
	bool mChangeDirResult = false;
	// Milliseconds each update and each draw takes on the manual clock.
	uint32_t mUpdateWorkMs = 0;
	uint32_t mDrawWorkMs = 0;
	// Shut down after this many updates (0: never).
	uint32_t mShutdownAfterUpdates = 0;
	std::function<void()> mLoadingWork;
	std::function<void()> mMainLoopBody;
	// Run inside every update, before the framework's update.
	std::function<void()> mOnUpdate;
	std::atomic<int> mLoadingProcCalls { 0 };
	ManualClock* mClock = nullptr;
	// Where the sound and music fakes write; also receives "CreateMusicInterface".
	std::vector<std::string>* mCalls = nullptr;

	int Count(const std::string& theEntry) const;

	void ButtonPress(int theId) override { mPresses.push_back(theId); }
	void ButtonDepress(int theId) override { mDepresses.push_back(theId); }
	void ButtonDownTick(int) override {}
	void ButtonMouseEnter(int) override {}
	void ButtonMouseLeave(int) override {}
	void ButtonMouseMove(int, int, int) override {}

	void MakeWindow() override;
	void UpdateFrames() override;
	bool DrawDirtyStuff() override;
	void Redraw(Vorla::TRect<int>* theClipRect) override;
	Vorla::MusicInterface* CreateMusicInterface() override;
	void InitHook() override { mLog.push_back("InitHook"); }
	void ShutdownHook() override { mLog.push_back("ShutdownHook"); }
	void PreTerminate() override { mLog.push_back("PreTerminate"); }
	void PreDisplayHook() override { mLog.push_back("PreDisplayHook"); }
	void InitPropertiesHook() override { mLog.push_back("InitPropertiesHook"); }
	void WriteToRegistry() override { mLog.push_back("WriteToRegistry"); }
	void ReadFromRegistry() override { mLog.push_back("ReadFromRegistry"); }
	void LoadingThreadProc() override;
	void LoadingThreadCompleted() override { mLog.push_back("LoadingThreadCompleted"); }
	void ModalOpen() override { mLog.push_back("ModalOpen"); }
	void ModalClose() override { mLog.push_back("ModalClose"); }
	bool ChangeDirHook(const char*) override { return mChangeDirResult; }
	void DoMainLoop() override;
};

// Per-user folder in a temporary folder, the manual clock at 1000 ms, captured logs and the
// recording message box and cursors, installed before the application exists.
class AppTest : public TempDirTest
{
protected:
	AppTest();
	~AppTest() override;

	TestApp& App();
	void DestroyApp() { mApp.reset(); }
	// The messages logged at a priority, in order.
	std::vector<std::string> Messages(SDL_LogPriority thePriority) const;

	ManualClock mClock { 1000 };
	LogCapture mLogs;
	RecordingSystemUI mUI;
	std::vector<std::string> mCalls;

private:
	std::string mOldXdg;
	bool mHadXdg = false;
	std::unique_ptr<TestApp> mApp;
};

} // namespace TarvonTest
