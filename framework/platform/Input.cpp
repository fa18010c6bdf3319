// Platform events and input services of the application object: one SDL event per call turned
// into widget-manager calls (mouse in logical coordinates, key codes, typed characters and text),
// the window and application events behind focus, minimizing, resizing and closing, and the small
// services around input (text-input mode and rectangle, clipboard).
#include "framework/platform/Input.h"

#include "framework/GLInterface.h"
#include "framework/VorlaAppBase.h"
#include "framework/WidgetManager.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Vorla
{

namespace
{

// Each ProcessDeferredMessages call takes one SDL event, records it when a demo is being recorded,
// and passes it to DispatchEvent or, during playback, to the narrower DispatchWhilePlaying. The WM
// helpers then report the call to gInputTrace and forward it to mWidgetManager, which must exist
// before events are processed. Focus and minimize events set flags on the application, and
// RehupFocus turns a change of the combined state into one notice. Letters reach the widgets as
// synthesized characters or as SDL text events, depending on whether SDL's text-input mode is on.
std::function<void(const std::string&)> gInputTrace;

// Writes the call name and its numbers separated by spaces, so a move to 10, 20 gives "MouseMove
// 10 20".
void Trace(const char* theCall, std::initializer_list<int> theArgs = {})
{
	// Calling an empty std::function throws, and leaving early also spares building the line when
	// nobody listens.
	if (!gInputTrace)
		return;
	std::string aLine = theCall;
	for (int anArg : theArgs)
		aLine += " " + std::to_string(anArg);
	gInputTrace(aLine);
}

// The character a non-letter key types, plain and with Shift held.
struct ShiftedChar
{
	int32_t mSym;
	char mPlain;
	char mShifted;
};

// The shifted column follows the US keyboard layout. Letters are absent because
// SDLSynthesizeAsciiCharFromKeyDown computes them, and a key found neither here nor in KeypadChar
// types nothing.
constexpr ShiftedChar kShiftedChars[] = {
	{ ' ', ' ', ' ' },
	{ '\'', '\'', '"' },
	{ ',', ',', '<' },
	{ '-', '-', '_' },
	{ '.', '.', '>' },
	{ '/', '/', '?' },
	{ '0', '0', ')' },
	{ '1', '1', '!' },
	{ '2', '2', '@' },
	{ '3', '3', '#' },
	{ '4', '4', '$' },
	{ '5', '5', '%' },
	{ '6', '6', '^' },
	{ '7', '7', '&' },
	{ '8', '8', '*' },
	{ '9', '9', '(' },
	{ ';', ';', ':' },
	{ '=', '=', '+' },
	{ '[', '[', '{' },
	{ '\\', '\\', '|' },
	{ ']', ']', '}' },
	{ '`', '`', '~' },
};

// Keypad keys type the same character whatever Shift says.
char KeypadChar(int32_t theSym)
{
	// SDL numbers keypad 1 to 9 in sequence with 0 after 9, so 0 needs its own case below.
	if (theSym >= SDLK_KP_1 && theSym <= SDLK_KP_9)
		return static_cast<char>('1' + (theSym - SDLK_KP_1));
	switch (theSym)
	{
	case SDLK_KP_DIVIDE:
		return '/';
	case SDLK_KP_MULTIPLY:
		return '*';
	case SDLK_KP_MINUS:
		return '-';
	case SDLK_KP_PLUS:
		return '+';
	case SDLK_KP_0:
		return '0';
	case SDLK_KP_PERIOD:
		return '.';
	case SDLK_KP_EQUALS:
		return '=';
	default:
		// Zero means "no character"; the caller turns it into a false result.
		return 0;
	}
}

// The widget manager's calls, each reported to the trace first.
void WMMouseMove(VorlaAppBase& theApp, int x, int y)
{
	Trace("MouseMove", { x, y });
	theApp.mWidgetManager->MouseMove(x, y);
}

void WMMouseDown(VorlaAppBase& theApp, int x, int y, int theCode)
{
	Trace("MouseDown", { x, y, theCode });
	theApp.mWidgetManager->MouseDown(x, y, theCode);
}

void WMMouseUp(VorlaAppBase& theApp, int x, int y, int theCode)
{
	Trace("MouseUp", { x, y, theCode });
	theApp.mWidgetManager->MouseUp(x, y, theCode);
}

void WMMouseWheel(VorlaAppBase& theApp, int theDelta)
{
	Trace("MouseWheel", { theDelta });
	theApp.mWidgetManager->MouseWheel(theDelta);
}

void WMKeyDown(VorlaAppBase& theApp, int theKey)
{
	Trace("KeyDown", { theKey });
	theApp.mWidgetManager->KeyDown(theKey);
}

void WMKeyUp(VorlaAppBase& theApp, int theKey)
{
	Trace("KeyUp", { theKey });
	theApp.mWidgetManager->KeyUp(theKey);
}

void WMKeyChar(VorlaAppBase& theApp, char theChar)
{
	// Going through unsigned char keeps a byte above 127 from being traced as a negative number.
	Trace("KeyChar", { static_cast<unsigned char>(theChar) });
	theApp.mWidgetManager->KeyChar(theChar);
}

void WMKeyText(VorlaAppBase& theApp, std::string_view theText)
{
	// Trace takes only integers, so the text line is built here, and only when a trace is
	// installed.
	if (gInputTrace)
		gInputTrace("KeyText " + std::string(theText));
	theApp.mWidgetManager->KeyText(theText);
}

void WMMarkAllDirty(VorlaAppBase& theApp)
{
	Trace("MarkAllDirty");
	theApp.mWidgetManager->MarkAllDirty();
}

// A resized window: the renderer fits its viewport, the manager maps through it.
void HandleResized(VorlaAppBase& theApp)
{
	if (theApp.mGLInterface != nullptr)
	{
		// The viewport must be updated before it is read: Resize gets mViewportRect as the new
		// mapping, and the old one would put the mouse in the wrong place.
		theApp.mGLInterface->UpdateViewport();
		const TRect<int>& aViewport = theApp.mGLInterface->mViewportRect;
		Trace("Resize", { theApp.mScreenBounds.mX, theApp.mScreenBounds.mY, theApp.mScreenBounds.mWidth,
							theApp.mScreenBounds.mHeight, aViewport.mX, aViewport.mY, aViewport.mWidth,
							aViewport.mHeight });
		theApp.mWidgetManager->Resize(theApp.mScreenBounds, aViewport);
	}
	// Runs even without a renderer, so a resize repaints everything in either case.
	WMMarkAllDirty(theApp);
}

void SetMinimized(VorlaAppBase& theApp, bool isMinimized)
{
	// The flag is set before RehupFocus, which reads it to decide whether the program counts as
	// focused.
	theApp.mMinimized = isMinimized;
	theApp.RehupFocus();
	if (!isMinimized)
		WMMarkAllDirty(theApp);
}

void HandleWindowEvent(VorlaAppBase& theApp, const SDL_WindowEvent& theEvent)
{
	switch (theEvent.event)
	{
	case SDL_WINDOWEVENT_RESIZED:
	case SDL_WINDOWEVENT_SIZE_CHANGED:
		HandleResized(theApp);
		break;
	case SDL_WINDOWEVENT_MINIMIZED:
		SetMinimized(theApp, true);
		break;
	case SDL_WINDOWEVENT_RESTORED:
		SetMinimized(theApp, false);
		break;
	case SDL_WINDOWEVENT_FOCUS_GAINED:
	case SDL_WINDOWEVENT_FOCUS_LOST:
		// Both events share this branch: the comparison gives true for gained and false for lost.
		theApp.mHasFocus = theEvent.event == SDL_WINDOWEVENT_FOCUS_GAINED;
		theApp.RehupFocus();
		break;
	case SDL_WINDOWEVENT_CLOSE:
		theApp.CloseRequestAsync();
		break;
	default:
		break;
	}
}

bool IsAltEnterSwitch(const VorlaAppBase& theApp, const SDL_KeyboardEvent& theEvent)
{
	const SDL_Keycode aSym = theEvent.keysym.sym;
	// Requiring repeat to be 0 keeps a held Alt+Enter from flipping the screen mode again with
	// each key repeat.
	return theApp.mAltEnterTogglesScreenMode && theEvent.repeat == 0 &&
		(aSym == SDLK_RETURN || aSym == SDLK_KP_ENTER) && (theEvent.keysym.mod & KMOD_ALT) != 0;
}

void HandleKeyDown(VorlaAppBase& theApp, const SDL_Event& theEvent)
{
	theApp.mLastUserInputTicks = theApp.mTimerTicks;
	if (IsAltEnterSwitch(theApp, theEvent.key))
	{
		theApp.SwitchScreenMode(!theApp.mIsWindowed);
		// The switching press is consumed here: the widgets get neither a key-down nor a character
		// for it.
		return;
	}
	// The key code goes out before the character, so a widget sees KeyDown first and KeyChar
	// second for the same press.
	WMKeyDown(theApp, SDLKeyToKeyCode(theEvent.key.keysym.sym));
	char aChar = 0;
	if (SDLSynthesizeAsciiCharFromKeyDown(theEvent, aChar))
		WMKeyChar(theApp, aChar);
}

void HandleMouse(VorlaAppBase& theApp, const SDL_Event& theEvent)
{
	theApp.mMouseInWindow = true;
	int x;
	int y;
	if (theEvent.type == SDL_MOUSEMOTION)
	{
		x = theEvent.motion.x;
		y = theEvent.motion.y;
	}
	else
	{
		x = theEvent.button.x;
		y = theEvent.button.y;
	}
	// The event carries window coordinates; the calls below expect logical ones, so the remapping
	// comes before any of them.
	theApp.mWidgetManager->RemapMouse(x, y);
	theApp.mLastUserInputTicks = theApp.mTimerTicks;
	// A move is sent ahead of each press and release too, so the manager knows the pointer's
	// position before the button acts, even if no motion event came first.
	WMMouseMove(theApp, x, y);
	if (theEvent.type == SDL_MOUSEBUTTONDOWN)
		WMMouseDown(theApp, x, y, SDLMouseButtonCode(theEvent.button.button, theEvent.button.clicks, true));
	else if (theEvent.type == SDL_MOUSEBUTTONUP)
		WMMouseUp(theApp, x, y, SDLMouseButtonCode(theEvent.button.button, theEvent.button.clicks, false));
}

void DispatchEvent(VorlaAppBase& theApp, const SDL_Event& theEvent)
{
	switch (theEvent.type)
	{
	case SDL_QUIT:
		theApp.CloseRequestAsync();
		break;
	case SDL_APP_WILLENTERBACKGROUND:
		// Has the same effect as SetMinimized(true): focus is withdrawn and nothing is marked for
		// repainting.
		theApp.mMinimized = true;
		theApp.RehupFocus();
		break;
	case SDL_APP_DIDENTERFOREGROUND:
		SetMinimized(theApp, false);
		break;
	case SDL_WINDOWEVENT:
		HandleWindowEvent(theApp, theEvent.window);
		break;
	case SDL_KEYDOWN:
		HandleKeyDown(theApp, theEvent);
		break;
	case SDL_KEYUP:
		theApp.mLastUserInputTicks = theApp.mTimerTicks;
		WMKeyUp(theApp, SDLKeyToKeyCode(theEvent.key.keysym.sym));
		break;
	case SDL_TEXTINPUT:
		theApp.mLastUserInputTicks = theApp.mTimerTicks;
		// SDL's text buffer is a fixed array; strnlen stops at its end should the terminator be
		// absent.
		WMKeyText(theApp, std::string_view(theEvent.text.text, strnlen(theEvent.text.text, sizeof(theEvent.text.text))));
		break;
	case SDL_MOUSEMOTION:
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
		HandleMouse(theApp, theEvent);
		break;
	case SDL_MOUSEWHEEL:
		theApp.mLastUserInputTicks = theApp.mTimerTicks;
		// Only the vertical turn is passed on; a purely sideways one arrives as a delta of 0.
		WMMouseWheel(theApp, theEvent.wheel.y);
		break;
	default:
		break;
	}
}

// While a demo plays it supplies the input: live events are dropped, except that the window
// can still be closed and still follows its size.
void DispatchWhilePlaying(VorlaAppBase& theApp, const SDL_Event& theEvent)
{
	// Playback leaves mLastUserInputTicks and the focus and minimize flags alone, so live activity
	// does not mix with the demo's.
	if (theEvent.type == SDL_QUIT)
		theApp.CloseRequestAsync();
	else if (theEvent.type == SDL_WINDOWEVENT && theEvent.window.event == SDL_WINDOWEVENT_CLOSE)
		theApp.CloseRequestAsync();
	else if (theEvent.type == SDL_WINDOWEVENT && (theEvent.window.event == SDL_WINDOWEVENT_RESIZED ||
													 theEvent.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
		HandleResized(theApp);
}

} // namespace

// Replaces the previous trace; passing an empty function turns tracing off.
void SetInputTrace(std::function<void(const std::string&)> theTrace)
{
	gInputTrace = std::move(theTrace);
}

KeyCode SDLKeyToKeyCode(int32_t theSym)
{
	// Letters become their uppercase code whatever Shift says: SDL's 'a' (97) gives 'A' (65).
	if (theSym >= SDLK_a && theSym <= SDLK_z)
		return static_cast<KeyCode>(theSym - SDLK_a + 'A');
	if (theSym >= SDLK_0 && theSym <= SDLK_9)
		return static_cast<KeyCode>(theSym);
	if (theSym >= SDLK_F1 && theSym <= SDLK_F12)
		return static_cast<KeyCode>(KEYCODE_F1 + (theSym - SDLK_F1));
	if (theSym >= SDLK_KP_1 && theSym <= SDLK_KP_9)
		return static_cast<KeyCode>(KEYCODE_NUMPAD1 + (theSym - SDLK_KP_1));
	switch (theSym)
	{
	case SDLK_BACKSPACE:
	case SDLK_TAB:
	case SDLK_RETURN:
	case SDLK_ESCAPE:
	case SDLK_SPACE:
		// These SDL key values equal their ASCII control or space codes and are kept as key codes
		// unchanged.
		return static_cast<KeyCode>(theSym);
	case SDLK_DELETE:
		return KEYCODE_DELETE;
	case SDLK_CAPSLOCK:
		return KEYCODE_CAPITAL;
	case SDLK_SCROLLLOCK:
		return KEYCODE_SCROLL;
	case SDLK_PAUSE:
		return KEYCODE_PAUSE;
	case SDLK_INSERT:
		return KEYCODE_INSERT;
	case SDLK_HOME:
		return KEYCODE_HOME;
	case SDLK_PAGEUP:
		return KEYCODE_PRIOR;
	case SDLK_END:
		return KEYCODE_END;
	case SDLK_PAGEDOWN:
		return KEYCODE_NEXT;
	case SDLK_RIGHT:
		return KEYCODE_RIGHT;
	case SDLK_LEFT:
		return KEYCODE_LEFT;
	case SDLK_DOWN:
		return KEYCODE_DOWN;
	case SDLK_UP:
		return KEYCODE_UP;
	case SDLK_NUMLOCKCLEAR:
		return KEYCODE_NUMLOCK;
	case SDLK_KP_DIVIDE:
		return KEYCODE_DIVIDE;
	case SDLK_KP_MULTIPLY:
		return KEYCODE_MULTIPLY;
	case SDLK_KP_MINUS:
		return KEYCODE_SUBTRACT;
	case SDLK_KP_PLUS:
		return KEYCODE_ADD;
	case SDLK_KP_ENTER:
		return KEYCODE_RETURN;
	case SDLK_KP_0:
		return KEYCODE_NUMPAD0;
	case SDLK_KP_PERIOD:
		return KEYCODE_DECIMAL;
	case SDLK_CLEAR:
		return KEYCODE_CLEAR;
	case SDLK_LCTRL:
	case SDLK_RCTRL:
		return KEYCODE_CONTROL;
	case SDLK_LSHIFT:
	case SDLK_RSHIFT:
		return KEYCODE_SHIFT;
	case SDLK_LALT:
	case SDLK_RALT:
		return KEYCODE_MENU;
	// The Android back button acts as Escape.
	case SDLK_AC_BACK:
		return KEYCODE_ESCAPE;
	default:
		return KEYCODE_UNKNOWN;
	}
}

// Gives the character for a key press when SDL will not send it as text. False leaves theChar at
// 0, and HandleKeyDown then sends no KeyChar.
bool SDLSynthesizeAsciiCharFromKeyDown(const SDL_Event& theEvent, char& theChar)
{
	theChar = 0;
	const SDL_Keycode aSym = theEvent.key.keysym.sym;
	const uint16_t aMod = theEvent.key.keysym.mod;
	// Alt and GUI combinations are shortcuts and type nothing, even together with Ctrl.
	if ((aMod & (KMOD_ALT | KMOD_GUI)) != 0)
		return false;
	const bool hasCtrl = (aMod & KMOD_CTRL) != 0;
	const bool hasShift = (aMod & KMOD_SHIFT) != 0;
	const bool textInput = SDL_IsTextInputActive() == SDL_TRUE;

	if (aSym >= SDLK_a && aSym <= SDLK_z)
	{
		// Ctrl with a letter yields the ASCII control character, in text-input mode as well:
		// Ctrl+C is 99 - 96 = 3. Plain letters in that mode are left to SDL_TEXTINPUT;
		// synthesizing them here too would type them twice.
		if (hasCtrl)
			theChar = static_cast<char>(aSym - 96);
		else if (textInput)
			return false;
		else
			theChar = static_cast<char>(hasShift ? aSym - SDLK_a + 'A' : aSym);
		return true;
	}
	if (hasCtrl || textInput)
		return false;
	for (const ShiftedChar& anEntry : kShiftedChars)
	{
		if (anEntry.mSym == aSym)
		{
			theChar = hasShift ? anEntry.mShifted : anEntry.mPlain;
			return true;
		}
	}
	theChar = KeypadChar(aSym);
	return theChar != 0;
}

// The sign tells left from right and the size gives the click count. A left double click produces
// presses 1 and 2, but both releases are 1. A third click has theClicks 3 and counts as single
// again.
int SDLMouseButtonCode(uint8_t theButton, uint8_t theClicks, bool isPress)
{
	// NOTE: a double click of a button other than left and right keeps its single code 3; the
	// widget manager knows no double code for it, and demos record the same.
	const bool isDouble = isPress && theClicks == 2;
	if (theButton == SDL_BUTTON_LEFT)
		return isDouble ? 2 : 1;
	if (theButton == SDL_BUTTON_RIGHT)
		return isDouble ? -2 : -1;
	return 3;
}

// Maps a logical rectangle into the window by offset and scale. With logical 800x600 at 0,0 and
// presentation 1200x900 at 100,0, x 400 becomes 400 * 1200 / 800 + 100 = 700 and width 200 becomes
// 300. Fractions are cut toward zero.
bool MapTextInputRect(const TRect<int>& theRect, const TRect<int>& theLogical, const TRect<int>& thePresentation,
	TRect<int>* theOut)
{
	// An empty logical area would mean dividing by zero; theOut is left untouched then.
	if (theLogical.mWidth <= 0 || theLogical.mHeight <= 0)
		return false;
	// NOTE: 64-bit intermediates keep a huge rectangle from overflowing; results are taken
	// back to 32 bits as the platform wants them.
	auto aScale = [](int64_t theValue, int64_t theNum, int64_t theDen) { return theValue * theNum / theDen; };
	theOut->mX = static_cast<int32_t>(
		aScale(int64_t(theRect.mX) - theLogical.mX, thePresentation.mWidth, theLogical.mWidth) + thePresentation.mX);
	theOut->mY = static_cast<int32_t>(
		aScale(int64_t(theRect.mY) - theLogical.mY, thePresentation.mHeight, theLogical.mHeight) + thePresentation.mY);
	theOut->mWidth = static_cast<int32_t>(aScale(theRect.mWidth, thePresentation.mWidth, theLogical.mWidth));
	theOut->mHeight = static_cast<int32_t>(aScale(theRect.mHeight, thePresentation.mHeight, theLogical.mHeight));
	return true;
}

// Handles at most one event and returns whether more are queued, so a caller can loop until false.
// The argument is ignored.
bool VorlaAppBase::ProcessDeferredMessages(bool)
{
	SDL_Event anEvent;
	if (SDL_PollEvent(&anEvent) != 0)
	{
		// A press inside the window means the player is using it, although the platform may not
		// have said so yet (or ever, on a window that never takes the keyboard focus): the
		// window takes the focus first, recorded like a focus event, so the button under the
		// pointer acts on the release.
		if (anEvent.type == SDL_MOUSEBUTTONDOWN && !mHasFocus && !mPlayingDemo)
		{
			SDL_Event aFocus = {};
			aFocus.type = SDL_WINDOWEVENT;
			aFocus.window.windowID = anEvent.button.windowID;
			aFocus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
			// The made-up focus event is recorded before the press, so playback meets them in the
			// same order.
			if (mRecordingDemo && !mShutdown)
				RecordDemoEvent(aFocus);
			// Dispatching sets mHasFocus, so the next press does not create another focus event.
			DispatchEvent(*this, aFocus);
		}
		// NOTE: while a demo records, this is where the event enters the recording, before it
		// is handled (the demo recorder's part).
		if (mRecordingDemo && !mShutdown)
			RecordDemoEvent(anEvent);
		if (mPlayingDemo)
			DispatchWhilePlaying(*this, anEvent);
		else
			DispatchEvent(*this, anEvent);
	}
	// Asked after dispatch, so events queued while handling this one count as well.
	return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

// Sends focus notices only when the combined state changes. If a window loses focus and is then
// minimized, the first event delivers LostFocus and the second finds mFocusDelivered already
// false.
void VorlaAppBase::RehupFocus()
{
	if (mHasFocus && !mMinimized)
	{
		if (mFocusDelivered)
			return;
		// Set before the notices go out, so a nested call from one of them does not deliver the
		// same notice again.
		mFocusDelivered = true;
		Trace("GotFocus");
		mWidgetManager->GotFocus();
		GotFocus();
	}
	else if (mFocusDelivered)
	{
		mFocusDelivered = false;
		Trace("LostFocus");
		mWidgetManager->LostFocus();
		LostFocus();
		Trace("DoMouseUps");
		// Comes last, after both the manager and the application have been told that focus is
		// gone.
		mWidgetManager->DoMouseUps();
	}
}

// Clears the held-key flags directly, without sending KeyUp for them; the result is false in every
// case.
bool VorlaAppBase::ClearKeysDown()
{
	std::fill(std::begin(mWidgetManager->mKeyDown), std::end(mWidgetManager->mKeyDown), false);
	return false;
}

void VorlaAppBase::InitInput()
{
	SDL_Init(SDL_INIT_EVENTS);
}

// Switches letters from synthesized characters to SDL_TEXTINPUT events until StopTextInput. The
// string is not used, and the result is false in every case.
bool VorlaAppBase::StartTextInput(std::string&)
{
	SDL_StartTextInput();
	return false;
}

void VorlaAppBase::StopTextInput()
{
	SDL_StopTextInput();
}

void VorlaAppBase::SetTextInputRect(const TRect<int>& theRect)
{
	TRect<int> aWindowRect;
	// Mouse mapping runs from mMouseSourceRect to mMouseDestRect; the rectangle goes the other
	// way, from logical back to window, so the destination is passed as the logical area.
	if (!MapTextInputRect(theRect, mWidgetManager->mMouseDestRect, mWidgetManager->mMouseSourceRect, &aWindowRect))
		return;
	SDL_Rect aRect = { aWindowRect.mX, aWindowRect.mY, aWindowRect.mWidth, aWindowRect.mHeight };
	SDL_SetTextInputRect(&aRect);
}

void VorlaAppBase::CopyToClipboard(const std::string& theString)
{
	// A playing demo leaves the user's clipboard as it is.
	if (mPlayingDemo)
		return;
	SDL_SetClipboardText(theString.c_str());
}

std::string VorlaAppBase::GetClipboard()
{
	// Playback sees an empty clipboard, so its outcome does not depend on what the machine happens
	// to hold.
	if (mPlayingDemo)
		return std::string();
	char* aText = SDL_GetClipboardText();
	std::string aResult = aText != nullptr ? aText : "";
	// SDL allocates the text and the caller must release it with SDL_free, so it is copied into
	// aResult first.
	SDL_free(aText);
	return aResult;
}

void VorlaAppBase::GotFocus()
{
}

void VorlaAppBase::LostFocus()
{
}

// Reached from SDL_QUIT and from the window's close event, live or during playback. SDL may send
// both for one click when the last window closes, so two calls can stand for a single request.
void VorlaAppBase::CloseRequestAsync()
{
}

} // namespace Vorla
