// The started-game fixture's folders, command line, profiles written before the start, groups
// loaded on the main thread, bounded main-loop steps and the platform events the tests push.
#include "tests/game/StartedGameTestKit.h"

#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/ResourceManager.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/game/StandInSetTestKit.h"

#include <cstring>
#include <filesystem>

namespace TarvonTest
{

namespace fs = std::filesystem;

namespace
{

constexpr const char* kLoaderBarReanim = "<fps>12</fps><track><name>anim_sprout</name><t><x>0</x><y>0</y></t>"
										 "<t><x>1</x></t></track>";

} // namespace

// Keeps its own copy of the texts and hands on pointers into it, so nothing may change mArgs while
// the application still uses the command line.
void CommandLineVoveApp::SetCommandLine(const std::vector<std::string>& theArgs)
{
	mArgs = theArgs;
	// Cleared so that a second call leaves no pointers into the strings just replaced.
	mArgv.clear();
	for (std::string& anArg : mArgs)
		mArgv.push_back(anArg.data());
	SetArgs(static_cast<int>(mArgv.size()), mArgv.data());
}

StartedGameFolders::StartedGameFolders() :
	mXdg("XDG_DATA_HOME", mTemp.File("xdg")), mResDir(mTemp.File("res")), mSaveDir(mTemp.File("save"))
{
	fs::create_directories(mResDir);
	// A link rather than a copy: its target is what OnDrawnSet reads to tell which set the test
	// runs on. The folder must exist first, and a failure throws.
	fs::create_symlink(fs::path(StandInFolder()) / "main.pak", fs::path(mResDir) / "main.pak");
	mUI.mEchoToStderr = true;
}

StartedGameFolders::~StartedGameFolders()
{
	// The derived fixture's destructor has run by now and ended the game, while the folders and
	// log capture held here still exist.
	SDL_Quit();
}

bool StartedGameFolders::OnDrawnSet() const
{
	// With an error code the calls don't throw: a missing or plain main.pak just gives false. The
	// link's own text is compared, not the file it leads to.
	std::error_code anError;
	const fs::path aPak = fs::path(mResDir) / "main.pak";
	return fs::is_symlink(aPak, anError) &&
		fs::read_symlink(aPak, anError) == fs::path(StandInArtFolder()) / "main.pak";
}

testing::AssertionResult StartedGameFolders::NoMissingAssetTracesLogged() const
{
	const std::vector<std::string> aTraces = mLogs.MissingAssetTraces();
	if (aTraces.empty())
		return testing::AssertionSuccess();
	testing::AssertionResult aFailure = testing::AssertionFailure();
	aFailure << aTraces.size() << " traces of missing tracks, pictures, sounds or fonts:";
	// The count above covers all traces while the list stops at ten: 25 traces give "25" and ten
	// lines.
	for (size_t i = 0; i < aTraces.size() && i < 10; i++)
		aFailure << "\n  " << aTraces[i];
	return aFailure;
}

void StartedGameFolders::WriteLoaderBarReanims()
{
	mTemp.Write("res/reanim/LoadBar_sprout.reanim", kLoaderBarReanim);
	mTemp.Write("res/reanim/LoadBar_Ririrahead.reanim", kLoaderBarReanim);
}

std::vector<std::string> StartedGameFolders::CommandLine(const std::vector<std::string>& theExtraArgs) const
{
	std::vector<std::string> anArgs = { "tarvon", "-resdir", mResDir, "-savedir", mSaveDir };
	anArgs.insert(anArgs.end(), theExtraArgs.begin(), theExtraArgs.end());
	return anArgs;
}

// Call it before making the test's own game, as it builds an application of its own and points the
// app data folder at the save folder. A failed assertion only leaves this function, before the
// manager's final Save.
void StartedGameFolders::WriteProfiles(const std::vector<std::string>& theNames,
	const std::function<void(PlayerInfo&)>& theEdit)
{
	// Profile files are written through an application object.
	VoveApp aWriterApp;
	Vorla::SetAppDataFolder(mSaveDir);
	Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
	ProfileMgr aManager;
	for (const std::string& aName : theNames)
	{
		PlayerInfo* aPlayer = aManager.AddProfile(aName);
		ASSERT_NE(aPlayer, nullptr);
		if (theEdit)
			theEdit(*aPlayer);
		ASSERT_TRUE(aPlayer->SaveDetails());
	}
	ASSERT_TRUE(aManager.Save());
}

void StartedGameFolders::LoadGroups(VoveApp& theApp, std::initializer_list<const char*> theGroups)
{
	// A group that fails is reported by name and the remaining ones are still loaded.
	for (const char* aGroup : theGroups)
		EXPECT_TRUE(theApp.LoadGroup(aGroup, 0)) << aGroup;
}

void StartedGameFolders::LoadStringTables()
{
	TarvStringListLoad("Properties/VoveStrings.txt");
}

void StartedGameFolders::StepUpdates(VoveApp& theApp, uint32_t theCount)
{
	// Counts updates, not steps, as the two need not match: from update 100 with theCount 30, the
	// steps go on until the counter reaches 130.
	const uint32_t anEnd = theApp.mUpdateCount + theCount;
	for (int aStep = 0; aStep < 20000 && theApp.mUpdateCount < anEnd; aStep++)
	{
		mClock.Advance(5);
		ASSERT_TRUE(theApp.UpdateAppStep(nullptr));
	}
}

testing::AssertionResult StartedGameFolders::FinishLoading(VoveApp& theApp)
{
	// Tests theDone before each step, so a condition that already holds costs none. The 2000 steps
	// of 5 ms give it 10 seconds on the manual clock.
	const auto aStepUntil = [&](const auto& theDone, const char* theWhat) -> testing::AssertionResult
	{
		for (int aStep = 0; aStep < 2000 && !theDone(); aStep++)
		{
			mClock.Advance(5);
			if (!theApp.UpdateAppStep(nullptr))
				return testing::AssertionFailure() << "the main loop ended before " << theWhat;
		}
		if (!theDone())
			return testing::AssertionFailure() << "no " << theWhat << " in 2000 steps";
		return testing::AssertionSuccess();
	};
	// The thread is started by the main loop, so it has to be stepped that far before there is a
	// thread to wait for.
	if (auto aResult = aStepUntil([&] { return theApp.mLoadingThreadStarted.load(); }, "loading thread"); !aResult)
		return aResult;
	theApp.WaitForLoadingThread();
	// The thread's end alone isn't enough: the main loop must run on to notice it.
	return aStepUntil([&] { return theApp.mLoadingCompletionNoticed.load(); }, "notice of the loading's end");
}

void PushWindowFocusEvent(SDL_Window* theWindow)
{
	SDL_Event anEvent = {};
	anEvent.type = SDL_WINDOWEVENT;
	anEvent.window.windowID = SDL_GetWindowID(theWindow);
	anEvent.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
	SDL_PushEvent(&anEvent);
}

// Only the event is queued; SDL's own mouse state stays as it was, and the relative motion stays
// zero.
void PushMouseMotionEvent(SDL_Window* theWindow, int x, int y)
{
	SDL_Event anEvent = {};
	anEvent.type = SDL_MOUSEMOTION;
	anEvent.motion.windowID = SDL_GetWindowID(theWindow);
	anEvent.motion.x = x;
	anEvent.motion.y = y;
	SDL_PushEvent(&anEvent);
}

void PushMouseButtonEvent(SDL_Window* theWindow, uint32_t theType, int x, int y, uint8_t theButton)
{
	SDL_Event anEvent = {};
	anEvent.type = theType;
	anEvent.button.windowID = SDL_GetWindowID(theWindow);
	anEvent.button.button = theButton;
	anEvent.button.state = theType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
	// Each press counts as a single click, however quickly another follows.
	anEvent.button.clicks = 1;
	anEvent.button.x = x;
	anEvent.button.y = y;
	SDL_PushEvent(&anEvent);
}

void PushTextEvent(const char* theText)
{
	SDL_Event anEvent = {};
	anEvent.type = SDL_TEXTINPUT;
	// Copies at most one byte less than the buffer holds, so the zeroed event keeps its ending
	// null. SDL2's buffer has 32 bytes, so a text of 40 is cut to 31.
	std::strncpy(anEvent.text.text, theText, sizeof(anEvent.text.text) - 1);
	SDL_PushEvent(&anEvent);
}

void PushKeyEvent(SDL_Keycode theKey, SDL_Scancode theScancode)
{
	// Both events are queued before the main loop runs again, press first, with no modifier keys
	// and no repeat.
	for (Uint32 aType : { Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP) })
	{
		SDL_Event anEvent = {};
		anEvent.type = aType;
		anEvent.key.state = aType == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
		anEvent.key.keysym.sym = theKey;
		anEvent.key.keysym.scancode = theScancode;
		SDL_PushEvent(&anEvent);
	}
}

} // namespace TarvonTest
