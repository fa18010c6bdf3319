// The shared pieces of the window, input and command-line tests.
#include "tests/framework/platform/PlatformTestKit.h"

#include "framework/GLInterface.h"
#include "framework/platform/Input.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TarvonTest
{

WindowApp::WindowApp()
{
	mWidth = 800;
	mHeight = 600;
}

WindowApp::~WindowApp()
{
	// Runs ahead of the base destructors, so the renderer goes first; the cleared pointer keeps
	// later teardown from meeting a dangling one.
	delete mGLInterface;
	mGLInterface = nullptr;
}

int WindowApp::Count(const std::string& theEntry) const
{
	return static_cast<int>(std::count(mLog.begin(), mLog.end(), theEntry));
}

void WindowApp::MakeWindow()
{
	// Logged before the base call, so this entry stands ahead of the renderer hooks that the base
	// call runs.
	mLog.push_back("MakeWindow");
	VorlaAppBase::MakeWindow();
}

InputTraceRecorder::InputTraceRecorder()
{
	// The callback holds this, which is why the recorder cannot be copied and why its destructor
	// must take the callback out.
	Vorla::SetInputTrace([this](const std::string& theCall) { mCalls.push_back(theCall); });
}

InputTraceRecorder::~InputTraceRecorder()
{
	Vorla::SetInputTrace(nullptr);
}

int DrainEvents(Vorla::VorlaAppBase& theApp)
{
	int aCalls = 0;
	// A bound keeps a fault from looping for ever.
	while (aCalls < 1000)
	{
		// The last call, which returns false, counts too: an empty queue gives 1, and 1000 may
		// mean the bound was hit.
		aCalls++;
		if (!theApp.ProcessDeferredMessages(true))
			break;
	}
	return aCalls;
}

SDL_Event KeyEvent(uint32_t theType, SDL_Keycode theSym, uint16_t theMod, uint8_t theRepeat)
{
	SDL_Event anEvent = {};
	anEvent.type = theType;
	anEvent.key.state = theType == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
	anEvent.key.repeat = theRepeat;
	anEvent.key.keysym.sym = theSym;
	// Looked up in the current key layout; a key the layout lacks gets SDL_SCANCODE_UNKNOWN.
	anEvent.key.keysym.scancode = SDL_GetScancodeFromKey(theSym);
	anEvent.key.keysym.mod = theMod;
	return anEvent;
}

SDL_Event WindowEvent(uint8_t theEventId)
{
	SDL_Event anEvent = {};
	anEvent.type = SDL_WINDOWEVENT;
	anEvent.window.event = theEventId;
	return anEvent;
}

SDL_Event MouseButtonEvent(uint32_t theType, uint8_t theButton, uint8_t theClicks, int x, int y)
{
	SDL_Event anEvent = {};
	anEvent.type = theType;
	anEvent.button.button = theButton;
	anEvent.button.state = theType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
	anEvent.button.clicks = theClicks;
	anEvent.button.x = x;
	anEvent.button.y = y;
	return anEvent;
}

SDL_Event MouseMotionEvent(int x, int y)
{
	SDL_Event anEvent = {};
	anEvent.type = SDL_MOUSEMOTION;
	anEvent.motion.x = x;
	anEvent.motion.y = y;
	return anEvent;
}

void Push(const SDL_Event& theEvent)
{
	// SDL_PushEvent wants a non-const pointer. It returns 1 when queued, 0 when filtered and a
	// negative number on error; a failed assertion leaves only Push, and the calling test runs on.
	SDL_Event aCopy = theEvent;
	ASSERT_EQ(SDL_PushEvent(&aCopy), 1) << SDL_GetError();
}

} // namespace TarvonTest
