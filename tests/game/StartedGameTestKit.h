// The game as the program starts it, for every GL test that runs the real VoveApp: a resource
// folder of the test's own holding the stand-in set's main.pak, a per-user folder beside it, SDL's
// offscreen driver and dummy audio, the manual clock and the captured log and system messages;
// the application made with "-resdir" and "-savedir" on its command line, started, and stepped
// through its main loop. The whole-game and level kits build on it, and a suite whose
// application watches hooks of its own names its VoveApp subclass as the fixture's App.
#pragma once
#include "framework/ResourceManager.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class PlayerInfo;

namespace TarvonTest
{

// Platform events for the main loop to take: a key pressed and released, typed text, and the
// window taking the keyboard focus (buttons act on release only then).
void PushKeyEvent(SDL_Keycode theKey, SDL_Scancode theScancode);
void PushTextEvent(const char* theText);
void PushWindowFocusEvent(SDL_Window* theWindow);
// The mouse moved to, or its button theButton (the left one unless given) pressed or released
// (theType) at, a point of the window.
void PushMouseMotionEvent(SDL_Window* theWindow, int x, int y);
void PushMouseButtonEvent(SDL_Window* theWindow, uint32_t theType, int x, int y, uint8_t theButton = SDL_BUTTON_LEFT);

// The application with a command line of the test's own; the argument texts live as long as it.
class CommandLineVoveApp : public VoveApp
{
public:
	void SetCommandLine(const std::vector<std::string>& theArgs);

private:
	std::vector<std::string> mArgs;
	std::vector<char*> mArgv;
};

// The folders, clock and captures of a started game, without the application.
class StartedGameFolders : public TempDirTest
{
protected:
	StartedGameFolders();
	// SDL goes last, after the application the derived fixture holds.
	~StartedGameFolders() override;

	// The loader bar's two animations written beside the package, for the suites whose title
	// screen draws its bar before the package's animations are read.
	void WriteLoaderBarReanims();
	// "tarvon -resdir <res> -savedir <save>" and theExtraArgs.
	std::vector<std::string> CommandLine(const std::vector<std::string>& theExtraArgs) const;
	// Profiles written by a profile manager into the save folder before the game starts, each
	// changed by theEdit first when it is given.
	void WriteProfiles(const std::vector<std::string>& theNames,
		const std::function<void(PlayerInfo&)>& theEdit = nullptr);
	// Resource groups loaded on the main thread, as the loading thread would load them.
	static void LoadGroups(VoveApp& theApp, std::initializer_list<const char*> theGroups);
	// The string tables the loading thread reads.
	static void LoadStringTables();
	// Main-loop steps 5 ms apart until theCount more game updates have run (20000 steps at most).
	void StepUpdates(VoveApp& theApp, uint32_t theCount);
	// Whether the resource folder's main.pak is the drawn stand-in set (UseStandInArtSet).
	bool OnDrawnSet() const;
	// A failure listing the traces of missing tracks, pictures, sounds or fonts logged so far
	// (LogCapture::MissingAssetTraces).
	testing::AssertionResult NoMissingAssetTracesLogged() const;
	// The title screen's loading run to its end, as the title screen holds a player until it has
	// ended: main-loop steps until the screen starts the loading thread (on its first update after
	// its first draw), the wait for the thread, and steps until the main loop has noticed its end.
	// For a test that starts play on the title screen (PreNewGame there), which would otherwise
	// play while the thread still loads, and replaces, the definitions, sounds and pictures the
	// play uses. The current player, when there is one, is chosen first: the thread preloads what
	// that player can meet.
	testing::AssertionResult FinishLoading(VoveApp& theApp);

	ManualClock mClock { 1000 };
	// The game's resource extraction in the framework's hook, as the program's entry point puts
	// it there, and the old hook back after the test.
	ScopedSwap<bool (*)(Vorla::ResourceManager*, const char*)> mExtractHook { Vorla::gExtractResourcesByName,
		&Vorla::ExtractResourcesByName };
	LogCapture mLogs;
	RecordingSystemUI mUI;
	ScopedEnv mXdg;
	std::string mResDir;
	std::string mSaveDir;
	// Why the test takes an asset away from the drawn set on purpose; while empty, a test on the
	// drawn set fails on any trace of a missing asset.
	std::string mAssetRemovedBecause;
};

// Deletes a test's game once its loading thread has ended. NOTE: the game's own destructor waits
// for that thread, but a test's subclass of the game is destroyed before it, while the thread may
// still call the virtual operations the subclass overrides.
struct EndGame
{
	void operator()(VoveApp* theApp) const
	{
		theApp->WaitForLoadingThread();
		delete theApp;
	}
};

template <typename App = CommandLineVoveApp> class StartedGameTest : public StartedGameFolders
{
protected:
	~StartedGameTest() override { mApp.reset(); }

	// Every test on the drawn stand-in set plays what a player meets: its log holds no trace of a
	// missing track, picture, sound or font, unless the test took one away (mAssetRemovedBecause).
	void TearDown() override
	{
		if (OnDrawnSet() && mAssetRemovedBecause.empty())
		{
			EXPECT_TRUE(NoMissingAssetTraces());
		}
	}
	// NoMissingAssetTracesLogged, read once the loading thread has ended.
	testing::AssertionResult NoMissingAssetTraces()
	{
		if (mApp != nullptr)
			mApp->WaitForLoadingThread();
		return NoMissingAssetTracesLogged();
	}

	// The game made with the test's folders and theExtraArgs on its command line, not yet
	// initialised; it becomes the game's application.
	App& MakeApp(const std::vector<std::string>& theExtraArgs = {})
	{
		mApp.reset(new App());
		gVoveApp = mApp.get();
		mApp->SetCommandLine(CommandLine(theExtraArgs));
		return *mApp;
	}
	// MakeApp and its Init.
	App& InitApp(const std::vector<std::string>& theExtraArgs = {})
	{
		MakeApp(theExtraArgs).Init();
		return *mApp;
	}
	// The game started with the first resource groups and the string tables loaded, as the
	// loading thread brings them first; still on its title screen.
	App& StartApp()
	{
		InitApp();
		EXPECT_FALSE(mApp->mShutdown);
		LoadGroups(*mApp, { "LoaderBar", "LoadingFonts", "LoadingImages" });
		LoadStringTables();
		return *mApp;
	}
	void RunUpdates(uint32_t theCount) { StepUpdates(*mApp, theCount); }

	// Platform events for the game's window, in logical coordinates (the window is 800 x 600).
	void PushWindowFocus() { PushWindowFocusEvent(mApp->mWindow); }
	void PushMouseMove(int x, int y) { PushMouseMotionEvent(mApp->mWindow, x, y); }
	// A button press and its release on their own, for drags: move, press, moves, release.
	void PushMouseDown(int x, int y) { PushMouseButtonEvent(mApp->mWindow, SDL_MOUSEBUTTONDOWN, x, y); }
	void PushMouseUp(int x, int y) { PushMouseButtonEvent(mApp->mWindow, SDL_MOUSEBUTTONUP, x, y); }
	void PushClick(int x, int y)
	{
		PushMouseMove(x, y);
		PushMouseDown(x, y);
		PushMouseUp(x, y);
	}
	static void PushText(const char* theText) { PushTextEvent(theText); }
	static void PushKey(SDL_Keycode theKey, SDL_Scancode theScancode) { PushKeyEvent(theKey, theScancode); }

	std::unique_ptr<App, EndGame> mApp;
};

} // namespace TarvonTest
