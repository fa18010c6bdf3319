// The shared pieces of the application-object tests.
#include "tests/support/AppTestKit.h"

#include "framework/GLInterface.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace TarvonTest
{

// These test doubles turn the calls that reach them into short strings or stored records, so a
// test can check what happened and in what order. The fixture builds the application on first use
// and hands it the manual clock and the shared call log. The application's overrides note the
// call, run a test's hook where one is set and in several cases pass on to the framework's
// version. The system UI fake is the installed source from its construction to its destruction, so
// it has to outlive the application that calls it.
RecordingSystemUI::RecordingSystemUI()
{
	Vorla::SetSystemUISource(this);
}

RecordingSystemUI::~RecordingSystemUI()
{
	Vorla::SetSystemUISource(nullptr);
}

int RecordingSystemUI::ShowSimpleMessageBox(uint32_t theFlags, const char* theTitle, const char* theMessage,
	SDL_Window*)
{
	mBoxes.push_back({ theFlags, theTitle, theMessage });
	if (mEchoToStderr)
		fprintf(stderr, "box %s: %s\n", theTitle, theMessage);
	return 0;
}

SDL_Cursor* RecordingSystemUI::CreateSystemCursor(int theSystemCursorId)
{
	mCalls.push_back("CreateSystemCursor " + std::to_string(theSystemCursorId));
	// The call is logged before this test, so a refused cursor shows in mCalls but takes no slot
	// and does not count as live.
	if (mFailSystemCursors || mCursorNames.size() >= sizeof(mCursorSlots))
		return nullptr;
	mCursorNames.push_back("system " + std::to_string(theSystemCursorId));
	mLiveCursors++;
	// The handle is just the address of one byte in mCursorSlots and must never be dereferenced.
	// The first cursor made leaves one name in the list and so gets slot 0, which NameOf turns
	// back into index 0.
	return reinterpret_cast<SDL_Cursor*>(&mCursorSlots[mCursorNames.size() - 1]);
}

SDL_Cursor* RecordingSystemUI::CreateColorCursor(SDL_Surface* theSurface, int theHotX, int theHotY)
{
	std::string aDesc = std::to_string(theSurface->w) + "x" + std::to_string(theSurface->h);
	mCalls.push_back("CreateColorCursor " + aDesc + " at " + std::to_string(theHotX) + "," + std::to_string(theHotY));
	if (mFailColorCursors || mCursorNames.size() >= sizeof(mCursorSlots))
		return nullptr;
	mCursorNames.push_back("color " + aDesc);
	mLiveCursors++;
	return reinterpret_cast<SDL_Cursor*>(&mCursorSlots[mCursorNames.size() - 1]);
}

void RecordingSystemUI::SetCursor(SDL_Cursor* theCursor)
{
	mCalls.push_back("SetCursor " + NameOf(theCursor));
}

int RecordingSystemUI::ShowCursor(int theToggle)
{
	mCalls.push_back("ShowCursor " + std::to_string(theToggle));
	return 0;
}

void RecordingSystemUI::FreeCursor(SDL_Cursor* theCursor)
{
	// The name stays in the list after the free, so slots are not reused and a stale handle can
	// still be named in later log entries.
	mCalls.push_back("FreeCursor " + NameOf(theCursor));
	mLiveCursors--;
}

SDL_Cursor* RecordingSystemUI::GetDefaultCursor()
{
	return reinterpret_cast<SDL_Cursor*>(&mCursorSlots[sizeof(mCursorSlots) - 1]);
}

std::string RecordingSystemUI::NameOf(SDL_Cursor* theCursor) const
{
	const char* aSlot = reinterpret_cast<const char*>(theCursor);
	// The default cursor has no entry in mCursorNames, so its slot is recognised before the index
	// lookup.
	if (aSlot == &mCursorSlots[sizeof(mCursorSlots) - 1])
		return "default";
	ptrdiff_t anIndex = aSlot - mCursorSlots;
	if (anIndex >= 0 && static_cast<size_t>(anIndex) < mCursorNames.size())
		return mCursorNames[anIndex];
	return "unknown";
}

void FakeSoundInstance::SetPan(int thePosition)
{
	mLog->push_back("pan " + std::to_string(thePosition));
}

bool FakeSoundInstance::Play(bool looping, bool autoRelease)
{
	// For example, looping without autoRelease logs "play loop", and the reverse logs "play once
	// autorelease".
	mLog->push_back(std::string("play ") + (looping ? "loop" : "once") + (autoRelease ? " autorelease" : ""));
	return true;
}

void FakeSoundManager::SetVolume(double theVolume)
{
	// std::to_string prints six decimals, so a volume of 0.5 is logged as "sfx 0.500000".
	mLog->push_back("sfx " + std::to_string(theVolume));
}

Vorla::SoundInstance* FakeSoundManager::GetSoundInstance(int64_t theSfxID)
{
	mLog->push_back("instance " + std::to_string(theSfxID));
	if (std::find(mLoadedIds.begin(), mLoadedIds.end(), theSfxID) == mLoadedIds.end())
		return nullptr;
	// The manager owns the instance through a unique_ptr, so pointers handed out earlier stay
	// valid when the vector grows.
	mInstances.push_back(std::make_unique<FakeSoundInstance>(mLog));
	return mInstances.back().get();
}

void FakeSoundManager::SetMasterVolume(double theVolume)
{
	mMasterVolume = theVolume;
	mLog->push_back("master " + std::to_string(theVolume));
}

void FakeMusicInterface::StopAllMusic()
{
	mLog->push_back("StopAllMusic");
}

void FakeMusicInterface::SetVolume(double theVolume)
{
	mLog->push_back("music " + std::to_string(theVolume));
}

void FakeMusicInterface::Update()
{
	mLog->push_back("music update");
}

int TestApp::Count(const std::string& theEntry) const
{
	return static_cast<int>(std::count(mLog.begin(), mLog.end(), theEntry));
}

void TestApp::MakeWindow()
{
	mLog.push_back("MakeWindow");
	// A repeated call keeps the renderer object that already exists.
	if (mMakeRenderer && mGLInterface == nullptr)
		mGLInterface = new Vorla::GLInterface(this);
}

void TestApp::UpdateFrames()
{
	mLog.push_back("Update");
	if (mOnUpdate)
		mOnUpdate();
	VorlaAppBase::UpdateFrames();
	// The simulated work time passes after the framework's update, which therefore still sees the
	// earlier time.
	if (mClock != nullptr)
		mClock->Advance(mUpdateWorkMs);
	// The limit is compared with the framework's own update count, not with the number of calls
	// made here.
	if (mShutdownAfterUpdates != 0 && mUpdateCount >= mShutdownAfterUpdates)
		Shutdown();
}

bool TestApp::DrawDirtyStuff()
{
	mLog.push_back("Draw");
	// Unlike in UpdateFrames, the time passes first, so the framework's draw sees it as already
	// spent.
	if (mClock != nullptr)
		mClock->Advance(mDrawWorkMs);
	return VorlaAppBase::DrawDirtyStuff();
}

void TestApp::Redraw(Vorla::TRect<int>* theClipRect)
{
	mLog.push_back("Redraw");
	VorlaAppBase::Redraw(theClipRect);
}

Vorla::MusicInterface* TestApp::CreateMusicInterface()
{
	if (mCalls != nullptr)
		mCalls->push_back("CreateMusicInterface");
	// The fake needs a log to write to, so without mCalls the framework's own music interface is
	// made even if mMusicFake is set.
	if (mMusicFake && mCalls != nullptr)
		return new FakeMusicInterface(mCalls);
	return VorlaAppBase::CreateMusicInterface();
}

void TestApp::LoadingThreadProc()
{
	mLoadingProcCalls++;
	if (mLoadingWork)
		mLoadingWork();
}

void TestApp::DoMainLoop()
{
	if (mMainLoopBody)
		mMainLoopBody();
	else
		VorlaAppBase::DoMainLoop();
}

AppTest::AppTest()
{
	if (const char* anOld = std::getenv("XDG_DATA_HOME"))
	{
		mHadXdg = true;
		// The value is copied because the setenv below may invalidate the pointer from getenv.
		mOldXdg = anOld;
	}
	setenv("XDG_DATA_HOME", mTemp.File("xdg").c_str(), 1);
}

AppTest::~AppTest()
{
	// The application goes first, while the variable still names the temporary folder; left to
	// member destruction, it would go after the old value is back.
	mApp.reset();
	if (mHadXdg)
		setenv("XDG_DATA_HOME", mOldXdg.c_str(), 1);
	else
		unsetenv("XDG_DATA_HOME");
}

TestApp& AppTest::App()
{
	// After DestroyApp the next call builds a fresh application on the same clock and call log, so
	// time and entries carry over.
	if (!mApp)
	{
		mApp = std::make_unique<TestApp>();
		mApp->mClock = &mClock;
		mApp->mCalls = &mCalls;
	}
	return *mApp;
}

std::vector<std::string> AppTest::Messages(SDL_LogPriority thePriority) const
{
	std::vector<std::string> aMessages;
	for (const LogEntry& anEntry : mLogs.Entries())
		if (anEntry.mPriority == thePriority)
			aMessages.push_back(anEntry.mMessage);
	return aMessages;
}

} // namespace TarvonTest
