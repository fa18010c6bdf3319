// Shared pieces of the window, input and command-line tests: an application whose hooks for
// focus, closing and the renderer write to a log, a recorder of what the event translation hands
// to the widget manager, and helpers that push SDL events.
#pragma once
#include "framework/VorlaAppBase.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/ButtonlessApp.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace TarvonTest
{

// A VorlaAppBase whose window code is the real one. Its destructor takes down the renderer, the
// context and the window, which the program itself keeps to the end of the process.
class WindowApp : public TarvonTest::ButtonlessApp<Vorla::VorlaAppBase>
{
public:
	std::vector<std::string> mLog;

	WindowApp();
	~WindowApp() override;

	int Count(const std::string& theEntry) const;


	void MakeWindow() override;
	void GotFocus() override { mLog.push_back("app GotFocus"); }
	void LostFocus() override { mLog.push_back("app LostFocus"); }
	void CloseRequestAsync() override { mLog.push_back("CloseRequestAsync"); }
	void PreGLInterfaceInitHook() override { mLog.push_back("PreGLInterfaceInitHook"); }
	void PostGLInterfaceInitHook() override { mLog.push_back("PostGLInterfaceInitHook"); }
	void ReadFromRegistry() override {}
	void WriteToRegistry() override {}
};

// The application of the input tests: no window (MakeWindow only logs), hooks logged.
class InputApp : public TestApp
{
public:
	void GotFocus() override { mLog.push_back("app GotFocus"); }
	void LostFocus() override { mLog.push_back("app LostFocus"); }
	void CloseRequestAsync() override { mLog.push_back("CloseRequestAsync"); }
};

// Records the input trace while it lives.
class InputTraceRecorder
{
public:
	InputTraceRecorder();
	~InputTraceRecorder();
	InputTraceRecorder(const InputTraceRecorder&) = delete;
	InputTraceRecorder& operator=(const InputTraceRecorder&) = delete;

	std::vector<std::string> mCalls;
};

// Runs ProcessDeferredMessages until the queue is empty; returns the number of calls.
int DrainEvents(Vorla::VorlaAppBase& theApp);

SDL_Event KeyEvent(uint32_t theType, SDL_Keycode theSym, uint16_t theMod = KMOD_NONE, uint8_t theRepeat = 0);
SDL_Event WindowEvent(uint8_t theEventId);
SDL_Event MouseButtonEvent(uint32_t theType, uint8_t theButton, uint8_t theClicks, int x, int y);
SDL_Event MouseMotionEvent(int x, int y);
void Push(const SDL_Event& theEvent);

} // namespace TarvonTest
