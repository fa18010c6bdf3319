// The whole-game fixture: folders, the application and its bounded main-loop steps and events.
#include "tests/game/WholeGameKit.h"

#include "framework/ResourceManager.h"
#include "game/Resources.h"
#include "framework/GLFunctions.h"
#include "tests/game/StandInSetKit.h"
#include "tools/standin/StandIn.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace TarvonTest
{

namespace fs = std::filesystem;

// mArgv holds raw pointers into the strings of mArgs, so the two are rebuilt together: assigning
// mArgs may free or overwrite the strings the old pointers led to. mArgs must stay unchanged for
// as long as those pointers are in use.
void WholeGameApp::SetCommandLine(const std::vector<std::string>& theArgs)
{
	mArgs = theArgs;
	mArgv.clear();
	for (std::string& anArg : mArgs)
		mArgv.push_back(anArg.data());
	SetArgs(static_cast<int>(mArgv.size()), mArgv.data());
}

WholeGameTest::WholeGameTest() :
	mXdg("XDG_DATA_HOME", mTemp.File("xdg")), mResDir(mTemp.File("res")), mSaveDir(mTemp.File("save"))
{
	fs::create_directories(mResDir);
	fs::create_symlink(fs::path(StandInFolder()) / "main.pak", fs::path(mResDir) / "main.pak");
	mUI.mEchoToStderr = true;
	Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
}

// The application goes first, so that its destructor still runs with SDL up.
WholeGameTest::~WholeGameTest()
{
	mApp.reset();
	SDL_Quit();
}

// The extra arguments follow the two folder options, so the first of them is argument 5. On a
// second call the new application is constructed before the assignment destroys the old one.
WholeGameApp& WholeGameTest::MakeApp(const std::vector<std::string>& theExtraArgs)
{
	mApp = std::make_unique<WholeGameApp>();
	gVoveApp = mApp.get();
	std::vector<std::string> anArgs = { "tarvon", "-resdir", mResDir, "-savedir", mSaveDir };
	anArgs.insert(anArgs.end(), theExtraArgs.begin(), theExtraArgs.end());
	mApp->SetCommandLine(anArgs);
	return *mApp;
}

// A condition that already holds costs no step, and the check after the loop counts one that the
// last step made true. Each step moves the manual clock by 10 first.
testing::AssertionResult WholeGameTest::StepUntil(const std::function<bool()>& theDone, int theMaxSteps,
	std::string_view theWhat)
{
	for (int aStep = 0; aStep < theMaxSteps; aStep++)
	{
		if (theDone())
			return testing::AssertionSuccess();
		mClock.Advance(10);
		if (!mApp->UpdateAppStep(nullptr))
			return testing::AssertionFailure() << "the main loop ended while waiting for " << theWhat;
	}
	if (theDone())
		return testing::AssertionSuccess();
	return testing::AssertionFailure() << "no " << theWhat << " after " << theMaxSteps << " main-loop steps";
}

// The end is counted from the updates already run. For 10 updates the bound is 230 steps.
testing::AssertionResult WholeGameTest::RunUpdates(uint32_t theCount)
{
	const uint32_t anEnd = mApp->mUpdateCount + theCount;
	// A step runs at most one update; the others handle an event or draw.
	return StepUntil([&] { return mApp->mUpdateCount >= anEnd; }, int(theCount) * 3 + 200,
		std::to_string(theCount) + " updates");
}

void PushWindowFocusEvent(SDL_Window* theWindow)
{
	SDL_Event anEvent = {};
	anEvent.type = SDL_WINDOWEVENT;
	anEvent.window.windowID = SDL_GetWindowID(theWindow);
	anEvent.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
	SDL_PushEvent(&anEvent);
}

void WholeGameTest::PushWindowFocus()
{
	PushWindowFocusEvent(mApp->mWindow);
}

// The event is only queued here; the application takes it in a later main-loop step.
void WholeGameTest::PushMouseMove(int x, int y)
{
	SDL_Event anEvent = {};
	anEvent.type = SDL_MOUSEMOTION;
	anEvent.motion.windowID = SDL_GetWindowID(mApp->mWindow);
	anEvent.motion.x = x;
	anEvent.motion.y = y;
	SDL_PushEvent(&anEvent);
}

void WholeGameTest::PushClick(int x, int y)
{
	PushMouseMove(x, y);
	PushButton(SDL_MOUSEBUTTONDOWN, x, y);
	PushButton(SDL_MOUSEBUTTONUP, x, y);
}

void WholeGameTest::PushButton(uint32_t theType, int x, int y)
{
	SDL_Event anEvent = {};
	anEvent.type = theType;
	anEvent.button.windowID = SDL_GetWindowID(mApp->mWindow);
	anEvent.button.button = SDL_BUTTON_LEFT;
	anEvent.button.state = theType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
	anEvent.button.clicks = 1;
	anEvent.button.x = x;
	anEvent.button.y = y;
	SDL_PushEvent(&anEvent);
}

// The event starts zeroed and the copy stops one byte short of the buffer, so the text stays
// terminated and a longer one is cut.
void WholeGameTest::PushText(const char* theText)
{
	SDL_Event anEvent = {};
	anEvent.type = SDL_TEXTINPUT;
	std::strncpy(anEvent.text.text, theText, sizeof(anEvent.text.text) - 1);
	SDL_PushEvent(&anEvent);
}

void PushKeyEvent(SDL_Keycode theKey, SDL_Scancode theScancode)
{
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

void WholeGameTest::PushKey(SDL_Keycode theKey, SDL_Scancode theScancode)
{
	PushKeyEvent(theKey, theScancode);
}

// GL counts rows from the bottom, so y 0 reads row 599. The bytes are packed as ARGB with full
// alpha: 255, 128, 0 gives 0xFFFF8000.
uint32_t WholeGameTest::ScreenPixel(int x, int y)
{
	uint8_t aPixel[4] = {};
	if (Vorla::gGL.Finish != nullptr)
		Vorla::gGL.Finish();
	Vorla::gGL.ReadPixels(x, 600 - 1 - y, 1, 1, 0x1908 /* RGBA */, 0x1401 /* UNSIGNED_BYTE */, aPixel);
	return 0xFF000000u | uint32_t(aPixel[0]) << 16 | uint32_t(aPixel[1]) << 8 | uint32_t(aPixel[2]);
}

// Red, green and blue may each be off by 8, and alpha is ignored. A fill channel of 100 accepts 92
// to 108.
testing::AssertionResult WholeGameTest::ShowsFill(uint32_t thePixel, std::string_view theImage)
{
	const uint32_t aFill = TarvonStandIn::CelColor(theImage, 0);
	for (int aShift : { 16, 8, 0 })
	{
		const int aDiff = static_cast<int>((thePixel >> aShift) & 0xFF) - static_cast<int>((aFill >> aShift) & 0xFF);
		if (std::abs(aDiff) > 8)
			return testing::AssertionFailure() << std::hex << thePixel << " is not the fill " << aFill << " of "
											   << theImage;
	}
	return testing::AssertionSuccess();
}

} // namespace TarvonTest
