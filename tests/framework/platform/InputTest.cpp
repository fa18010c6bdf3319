// Input translation: the key-code and character tables, the mouse codes and the text-input
// rectangle, then real SDL events pushed into the queue and taken one per call by
// ProcessDeferredMessages, as live input and while a demo plays; focus, clipboard and text input.
#include "framework/ButtonListener.h"
#include "framework/ButtonWidget.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"
#include "framework/platform/Input.h"
#include "tests/framework/platform/PlatformTestKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::TRect;

TEST(InputKeyCodeTest, SymbolsMapToTheFrameworkKeyCodes)
{
	struct Row
	{
		SDL_Keycode mSym;
		int mCode;
	};
	// Letters map to their upper-case codes, so SDLK_a, which is 0x61, gives 0x41. Left and right
	// modifiers share one code, as do Return and the keypad's Enter. SDL places keypad 0 after
	// keypad 9, while the codes here put it first, at 96. A symbol without a code gives 0, and so
	// does 'A', which is no SDL key symbol.
	const Row kRows[] = {
		{ SDLK_a, 0x41 },
		{ SDLK_z, 0x5A },
		{ SDLK_0, 0x30 },
		{ SDLK_7, 0x37 },
		{ SDLK_BACKSPACE, 8 },
		{ SDLK_TAB, 9 },
		{ SDLK_RETURN, 13 },
		{ SDLK_ESCAPE, 27 },
		{ SDLK_SPACE, 32 },
		{ SDLK_DELETE, 46 },
		{ SDLK_CAPSLOCK, 20 },
		{ SDLK_F1, 0x70 },
		{ SDLK_F12, 0x7B },
		{ SDLK_F13, 0 },
		{ SDLK_SCROLLLOCK, 145 },
		{ SDLK_PAUSE, 19 },
		{ SDLK_INSERT, 45 },
		{ SDLK_HOME, 36 },
		{ SDLK_PAGEUP, 33 },
		{ SDLK_END, 35 },
		{ SDLK_PAGEDOWN, 34 },
		{ SDLK_RIGHT, 39 },
		{ SDLK_LEFT, 37 },
		{ SDLK_DOWN, 40 },
		{ SDLK_UP, 38 },
		{ SDLK_NUMLOCKCLEAR, 144 },
		{ SDLK_KP_DIVIDE, 111 },
		{ SDLK_KP_MULTIPLY, 106 },
		{ SDLK_KP_MINUS, 109 },
		{ SDLK_KP_PLUS, 107 },
		{ SDLK_KP_ENTER, 13 },
		{ SDLK_KP_1, 97 },
		{ SDLK_KP_9, 105 },
		{ SDLK_KP_0, 96 },
		{ SDLK_KP_PERIOD, 110 },
		{ SDLK_CLEAR, 12 },
		{ SDLK_LCTRL, 17 },
		{ SDLK_RCTRL, 17 },
		{ SDLK_LSHIFT, 16 },
		{ SDLK_RSHIFT, 16 },
		{ SDLK_LALT, 18 },
		{ SDLK_RALT, 18 },
		{ SDLK_AC_BACK, 27 },
		{ SDLK_COMMA, 0 },
		{ SDLK_SEMICOLON, 0 },
		{ SDLK_KP_EQUALS, 0 },
		{ 'A', 0 },
	};
	for (const Row& aRow : kRows)
		EXPECT_EQ(Vorla::SDLKeyToKeyCode(aRow.mSym), aRow.mCode) << "symbol 0x" << std::hex << aRow.mSym;
}

TEST(InputCharTest, KeyPressesTypeTheirCharacters)
{
	struct Row
	{
		SDL_Keycode mSym;
		uint16_t mMod;
		// Whether SDL's text input is active. While it is, typed characters arrive as text events,
		// so a key press may only yield the control characters or each letter would be typed
		// twice.
		bool mTextInput;
		int mChar; // -1: no character
	};
	// Shift alone decides the case and Caps Lock is ignored. Ctrl with a letter gives its place in
	// the alphabet, so c is 3 and z is 26, while Ctrl with a comma gives nothing. Alt and the GUI
	// key suppress the character. Shifted digits and signs follow the US layout, so 2 becomes 64,
	// and keypad keys stay the same under Shift.
	const Row kRows[] = {
		{ SDLK_a, KMOD_NONE, false, 'a' },
		{ SDLK_a, KMOD_LSHIFT, false, 'A' },
		{ SDLK_a, KMOD_CAPS, false, 'a' },
		{ SDLK_z, KMOD_RSHIFT | KMOD_CAPS, false, 'Z' },
		{ SDLK_c, KMOD_LCTRL, true, 3 },
		{ SDLK_z, KMOD_RCTRL, false, 26 },
		{ SDLK_c, KMOD_NONE, true, -1 },
		{ SDLK_a, KMOD_LALT, false, -1 },
		{ SDLK_a, KMOD_RGUI, false, -1 },
		{ SDLK_2, KMOD_LSHIFT, false, 64 },
		{ SDLK_2, KMOD_NONE, false, '2' },
		{ SDLK_COMMA, KMOD_NONE, false, ',' },
		{ SDLK_COMMA, KMOD_LSHIFT, false, '<' },
		{ SDLK_QUOTE, KMOD_LSHIFT, false, '"' },
		{ SDLK_BACKSLASH, KMOD_LSHIFT, false, '|' },
		{ SDLK_BACKQUOTE, KMOD_RSHIFT, false, '~' },
		{ SDLK_SPACE, KMOD_LSHIFT, false, ' ' },
		{ SDLK_9, KMOD_LSHIFT, false, '(' },
		{ SDLK_0, KMOD_LSHIFT, false, ')' },
		{ SDLK_COMMA, KMOD_LCTRL, false, -1 },
		{ SDLK_COMMA, KMOD_NONE, true, -1 },
		{ SDLK_KP_PLUS, KMOD_LSHIFT, false, '+' },
		{ SDLK_KP_7, KMOD_NONE, false, '7' },
		{ SDLK_KP_0, KMOD_NONE, false, '0' },
		{ SDLK_KP_PERIOD, KMOD_RSHIFT, false, '.' },
		{ SDLK_KP_EQUALS, KMOD_NONE, false, '=' },
		{ SDLK_KP_DIVIDE, KMOD_NONE, false, '/' },
		{ SDLK_KP_PLUS, KMOD_LALT, false, -1 },
		{ SDLK_KP_PLUS, KMOD_NONE, true, -1 },
		{ SDLK_RETURN, KMOD_NONE, false, -1 },
		{ SDLK_TAB, KMOD_NONE, false, -1 },
		{ SDLK_BACKSPACE, KMOD_NONE, false, -1 },
		{ SDLK_ESCAPE, KMOD_NONE, false, -1 },
		{ SDLK_F1, KMOD_NONE, false, -1 },
	};
	for (const Row& aRow : kRows)
	{
		// The translation takes no argument for this mode and reads it from SDL, so it has to be
		// set before each call.
		if (aRow.mTextInput)
			SDL_StartTextInput();
		else
			SDL_StopTextInput();
		// Starts as a character that no row expects, so the check below notices a call that
		// returns false without setting it to 0.
		char aChar = 'x';
		bool aTyped = Vorla::SDLSynthesizeAsciiCharFromKeyDown(KeyEvent(SDL_KEYDOWN, aRow.mSym, aRow.mMod), aChar);
		SCOPED_TRACE(testing::Message() << "symbol 0x" << std::hex << aRow.mSym << " mod 0x" << aRow.mMod
										<< (aRow.mTextInput ? " text input" : ""));
		EXPECT_EQ(aTyped, aRow.mChar >= 0);
		EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(aChar)), aRow.mChar >= 0 ? aRow.mChar : 0);
	}
	SDL_StopTextInput();
}

TEST(InputMouseCodeTest, ButtonsMapToTheManagerCodes)
{
	struct Row
	{
		uint8_t mButton;
		uint8_t mClicks;
		bool mPress;
		int mCode;
	};
	// Left codes are positive, right codes negative, and the other buttons all give 3. Only a
	// press with exactly two clicks counts as double: a third click falls back to 1, and a release
	// is single whatever its click count.
	const Row kRows[] = {
		{ SDL_BUTTON_LEFT, 1, true, 1 },
		{ SDL_BUTTON_LEFT, 2, true, 2 },
		{ SDL_BUTTON_LEFT, 3, true, 1 },
		{ SDL_BUTTON_LEFT, 2, false, 1 },
		{ SDL_BUTTON_RIGHT, 1, true, -1 },
		{ SDL_BUTTON_RIGHT, 2, true, -2 },
		{ SDL_BUTTON_RIGHT, 2, false, -1 },
		{ SDL_BUTTON_MIDDLE, 1, true, 3 },
		{ SDL_BUTTON_MIDDLE, 2, true, 3 },
		{ SDL_BUTTON_X1, 2, true, 3 },
		{ SDL_BUTTON_X2, 1, false, 3 },
	};
	for (const Row& aRow : kRows)
		EXPECT_EQ(Vorla::SDLMouseButtonCode(aRow.mButton, aRow.mClicks, aRow.mPress), aRow.mCode)
			<< "button " << int(aRow.mButton) << " clicks " << int(aRow.mClicks) << (aRow.mPress ? " down" : " up");
}

TEST(InputTextRectTest, TheEditedRectangleMapsIntoWindowPixels)
{
	struct Row
	{
		TRect<int> mRect;
		TRect<int> mLogical;
		TRect<int> mPresentation;
		bool mMapped;
		TRect<int> mResult;
	};
	// The logical origin is taken off, the rest is scaled by presentation size over logical size,
	// and the presentation origin is added. In the second row x is 100 * 1600 / 800 + 200 = 400.
	// The row with two billion needs a product wider than 32 bits, since 2000000000 * 400 does not
	// fit. A logical size of zero or less cannot be divided by and is refused.
	const Row kRows[] = {
		{ { 100, 50, 200, 20 }, { 0, 0, 800, 600 }, { 0, 0, 800, 600 }, true, { 100, 50, 200, 20 } },
		{ { 100, 50, 200, 20 }, { 0, 0, 800, 600 }, { 200, 0, 1600, 1200 }, true, { 400, 100, 400, 40 } },
		// Truncating division after the multiplication: 3 * 1000 / 800 = 3.
		{ { 3, 3, 3, 3 }, { 0, 0, 800, 600 }, { 0, 0, 1000, 750 }, true, { 3, 3, 3, 3 } },
		{ { 10, 10, 5, 5 }, { 10, 10, 800, 600 }, { 5, 7, 800, 600 }, true, { 5, 7, 5, 5 } },
		{ { 0, 0, 2000000000, 2000000000 }, { 0, 0, 800, 600 }, { 0, 0, 400, 300 }, true,
			{ 0, 0, 1000000000, 1000000000 } },
		{ { 100, 50, 200, 20 }, { 0, 0, 0, 600 }, { 0, 0, 800, 600 }, false, {} },
		{ { 100, 50, 200, 20 }, { 0, 0, 800, -1 }, { 0, 0, 800, 600 }, false, {} },
	};
	for (const Row& aRow : kRows)
	{
		TRect<int> aResult;
		EXPECT_EQ(Vorla::MapTextInputRect(aRow.mRect, aRow.mLogical, aRow.mPresentation, &aResult), aRow.mMapped);
		// After a refusal the contents of the result are left open, so only the return value
		// counts.
		if (aRow.mMapped)
		{
			EXPECT_EQ(aResult, aRow.mResult) << aResult.mX << "," << aResult.mY << " " << aResult.mWidth << "x"
											 << aResult.mHeight;
		}
	}
}

class InputTest : public AppTest
{
protected:
	// Each test starts with text input off, an empty queue and a window that shows the logical
	// screen one to one, so window pixels equal logical coordinates until a test resizes. The
	// flush comes after InitInput so that events raised by the setup are dropped too.
	InputTest()
	{
		mApp = std::make_unique<InputApp>();
		mApp->InitInput();
		SDL_StopTextInput();
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
		mApp->mWidgetManager->Resize(TRect<int>(0, 0, 800, 600), TRect<int>(0, 0, 800, 600));
		// An arbitrary time that is easy to recognise: mLastUserInputTicks must equal it once an
		// event has counted as user input.
		mApp->mTimerTicks = 4321;
	}
	~InputTest() override
	{
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
		// Members are destroyed in reverse order, so mTrace would go before mApp. Resetting here
		// ends the application while the recorder still exists.
		mApp.reset();
	}

	InputApp& Input() { return *mApp; }
	Vorla::WidgetManager& WM() { return *mApp->mWidgetManager; }

	std::unique_ptr<InputApp> mApp;
	InputTraceRecorder mTrace;
};

TEST_F(InputTest, OneEventPerCallAndWhetherMoreAreWaiting)
{
	EXPECT_FALSE(Input().ProcessDeferredMessages(false));
	Push(KeyEvent(SDL_KEYDOWN, SDLK_b));
	Push(KeyEvent(SDL_KEYUP, SDLK_b));
	// A single key event produces both the key code and its character within one call; true only
	// says that the release is still queued.
	EXPECT_TRUE(Input().ProcessDeferredMessages(true));
	EXPECT_EQ(mTrace.mCalls, (std::vector<std::string> { "KeyDown 66", "KeyChar 98" }));
	EXPECT_TRUE(WM().mKeyDown[66]);
	// False does not mean that nothing was done: this call handled the release and left the queue
	// empty.
	EXPECT_FALSE(Input().ProcessDeferredMessages(true));
	EXPECT_EQ(mTrace.mCalls.back(), "KeyUp 66");
	EXPECT_FALSE(WM().mKeyDown[66]);
	EXPECT_EQ(Input().mLastUserInputTicks, 4321u);
}

TEST_F(InputTest, AltEnterSwitchesTheScreenModeAndReachesNoWidget)
{
	Push(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
	DrainEvents(Input());
	EXPECT_FALSE(Input().mIsWindowed);
	EXPECT_EQ(Input().Count("MakeWindow"), 1);
	// The switch takes the key press for itself, yet the press still counts as user input in the
	// next check.
	EXPECT_TRUE(mTrace.mCalls.empty());
	EXPECT_EQ(Input().mLastUserInputTicks, 4321u);

	Push(KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT));
	DrainEvents(Input());
	EXPECT_TRUE(Input().mIsWindowed);
	EXPECT_EQ(Input().Count("MakeWindow"), 2);
	EXPECT_TRUE(mTrace.mCalls.empty());

	// A held-down repeat is a normal key press; so is Alt+Enter with the switch turned off.
	Push(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1));
	DrainEvents(Input());
	// The repeat was drained before this line, because the flag is consulted when an event is
	// handled and not when it is pushed.
	Input().mAltEnterTogglesScreenMode = false;
	Push(KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_LALT));
	DrainEvents(Input());
	EXPECT_EQ(Input().Count("MakeWindow"), 2);
	EXPECT_EQ(mTrace.mCalls, (std::vector<std::string> { "KeyDown 13", "KeyDown 13" }));
}

TEST_F(InputTest, KeysCharactersAndTextReachTheManager)
{
	SDL_StopTextInput();
	Push(KeyEvent(SDL_KEYDOWN, SDLK_2, KMOD_LSHIFT));
	Push(KeyEvent(SDL_KEYDOWN, SDLK_COMMA));
	Push(KeyEvent(SDL_KEYUP, SDLK_COMMA));
	Push(KeyEvent(SDL_KEYDOWN, SDLK_RETURN));
	// The first group must be handled before text input starts: the mode is read while events are
	// processed, so a later drain would suppress these characters.
	DrainEvents(Input());
	SDL_StartTextInput();
	Push(KeyEvent(SDL_KEYDOWN, SDLK_c));
	Push(KeyEvent(SDL_KEYDOWN, SDLK_c, KMOD_LCTRL));
	SDL_Event aText = {};
	aText.type = SDL_TEXTINPUT;
	// SDL's text event holds a fixed array; these three bytes and the terminator fit well within
	// it.
	std::strcpy(aText.text.text, "h\xC3\xA9");
	Push(aText);
	DrainEvents(Input());
	SDL_StopTextInput();
	// The comma has no key code and is still reported, as KeyDown 0 with its character 44. With
	// text input on, c gives only its key code, Ctrl+c still types 3, and the text arrives whole
	// in one call.
	EXPECT_EQ(mTrace.mCalls,
		(std::vector<std::string> { "KeyDown 50", "KeyChar 64", "KeyDown 0", "KeyChar 44", "KeyUp 0", "KeyDown 13",
			"KeyDown 67", "KeyDown 67", "KeyChar 3", "KeyText h\xC3\xA9" }));
}

TEST_F(InputTest, MouseEventsArriveInLogicalCoordinatesWithTheirCodes)
{
	// A window of 1800 x 1200 shows the 4:3 screen from x 100 at twice the size.
	WM().Resize(TRect<int>(0, 0, 800, 600), TRect<int>(100, 0, 1600, 1200));
	Push(MouseMotionEvent(900, 600));
	Push(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 100, 0));
	Push(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2, 101, 1));
	Push(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1699, 1199));
	Push(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 1699, 1199));
	Push(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 2, 50, 0));
	DrainEvents(Input());
	EXPECT_TRUE(Input().mMouseInWindow);
	EXPECT_EQ(Input().mLastUserInputTicks, 4321u);
	// Each button event is preceded by a move to its own position. Window x 900 becomes (900 -
	// 100) * 800 / 1600 = 400, and 1699 becomes 799 after truncation. A press left of the picture
	// is neither dropped nor clamped: 50 becomes -25.
	EXPECT_EQ(mTrace.mCalls,
		(std::vector<std::string> { "MouseMove 400 300", "MouseMove 0 0", "MouseDown 0 0 2", "MouseMove 0 0",
			"MouseUp 0 0 1", "MouseMove 799 599", "MouseDown 799 599 -1", "MouseMove 799 599", "MouseUp 799 599 -1",
			"MouseMove -25 0", "MouseDown -25 0 3" }));
}

TEST_F(InputTest, WheelTurnsPassTheirVerticalAmount)
{
	SDL_Event aWheel = {};
	aWheel.type = SDL_MOUSEWHEEL;
	aWheel.wheel.y = 3;
	// The horizontal amount is set only to show that it appears nowhere in the calls.
	aWheel.wheel.x = 7;
	Push(aWheel);
	aWheel.wheel.y = -200;
	Push(aWheel);
	DrainEvents(Input());
	EXPECT_EQ(mTrace.mCalls, (std::vector<std::string> { "MouseWheel 3", "MouseWheel -200" }));
	EXPECT_EQ(Input().mLastUserInputTicks, 4321u);
}

TEST_F(InputTest, LosingFocusWithAButtonHeldReleasesItInTheTree)
{
	Push(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 10, 10));
	DrainEvents(Input());
	mTrace.mCalls.clear();

	Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
	DrainEvents(Input());
	EXPECT_FALSE(Input().mHasFocus);
	EXPECT_FALSE(Input().mFocusDelivered);
	// The manager hears of the lost focus first and then releases the held buttons; the
	// application's own callback comes once as well.
	EXPECT_EQ(mTrace.mCalls, (std::vector<std::string> { "LostFocus", "DoMouseUps" }));
	EXPECT_EQ(Input().Count("app LostFocus"), 1);

	// Losing it again changes nothing; gaining it gives it back once.
	Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
	Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
	Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
	DrainEvents(Input());
	EXPECT_TRUE(Input().mHasFocus);
	// The second loss and the second gain leave no trace, so only a real change of focus is passed
	// on.
	EXPECT_EQ(mTrace.mCalls, (std::vector<std::string> { "LostFocus", "DoMouseUps", "GotFocus" }));
	EXPECT_EQ(Input().Count("app LostFocus"), 1);
	EXPECT_EQ(Input().Count("app GotFocus"), 1);
}

// A player's press and release on a button act even when the platform never told the window
// it has the focus: the press gives it the focus. A release after the focus was lost again is
// still no click.
TEST_F(InputTest, APressInsideTheWindowGivesItTheFocusSoTheButtonActs)
{
	struct Listener : Vorla::ButtonListener
	{
		int mDepresses = 0;
		void ButtonPress(int) override {}
		void ButtonDepress(int) override { mDepresses++; }
		void ButtonDownTick(int) override {}
		void ButtonMouseEnter(int) override {}
		void ButtonMouseLeave(int) override {}
		void ButtonMouseMove(int, int, int) override {}
	} aListener;
	Vorla::ButtonWidget aButton(1, &aListener);
	aButton.Resize(100, 100, 50, 30);
	WM().AddWidget(&aButton);
	Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
	DrainEvents(Input());
	// The rest of the test proves nothing unless the window starts without the focus.
	ASSERT_FALSE(WM().mWindowHasFocus);

	Push(MouseMotionEvent(120, 110));
	Push(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 120, 110));
	Push(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 120, 110));
	DrainEvents(Input());
	EXPECT_TRUE(Input().mHasFocus);
	EXPECT_TRUE(WM().mWindowHasFocus);
	// One notification shows that the focus came with the press and was not given again by the
	// release.
	EXPECT_EQ(Input().Count("app GotFocus"), 1);
	EXPECT_EQ(aListener.mDepresses, 1);

	// Here the focus goes between press and release, so the button must not act and the count
	// stays at 1.
	Push(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 120, 110));
	Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
	Push(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 120, 110));
	DrainEvents(Input());
	EXPECT_EQ(aListener.mDepresses, 1);
	// The button lives on this test's stack while the manager lives until the fixture ends, so it
	// has to be taken out before it goes out of scope.
	WM().RemoveWidget(&aButton);
}

// A full-screen widget holding the focus, writing down what reaches it.
class RecordingWidget : public Vorla::Widget
{
public:
	using Widget::MouseDown;
	using Widget::MouseUp;
	// Calls in the order of their arrival; the third number of a mouse entry is the signed button
	// code, so -1 is a single right click.
	std::vector<std::string> mLog;

	void MouseDown(int x, int y, int theClickCount) override
	{
		mLog.push_back("down " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(theClickCount));
	}
	void MouseUp(int x, int y, int theClickCount) override
	{
		mLog.push_back("up " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(theClickCount));
	}
	void KeyDown(Vorla::KeyCode theKey) override { mLog.push_back("key " + std::to_string(theKey)); }
	void KeyChar(char theChar) override { mLog.push_back(std::string("char ") + theChar); }
	void MouseWheel(int theDelta) override { mLog.push_back("wheel " + std::to_string(theDelta)); }
	void GotFocus() override
	{
		// The base class runs first so that the widget's own focus handling still takes place; the
		// override only adds the entry.
		Widget::GotFocus();
		mLog.push_back("focus");
	}
	void LostFocus() override
	{
		Widget::LostFocus();
		mLog.push_back("unfocus");
	}
};

TEST_F(InputTest, EventsReachTheWidgetTreeAndLosingFocusReleasesTheButton)
{
	RecordingWidget aWidget;
	aWidget.Resize(0, 0, 800, 600);
	WM().AddWidget(&aWidget);
	WM().SetFocus(&aWidget);
	// Giving the widget the focus has already written an entry, which must not show up in the
	// expected list.
	aWidget.mLog.clear();
	WM().Resize(TRect<int>(0, 0, 800, 600), TRect<int>(100, 0, 1600, 1200));

	Push(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 900, 600));
	Push(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2, 900, 600));
	Push(KeyEvent(SDL_KEYDOWN, SDLK_2, KMOD_LSHIFT));
	SDL_Event aWheel = {};
	aWheel.type = SDL_MOUSEWHEEL;
	aWheel.wheel.y = -2;
	Push(aWheel);
	Push(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 500, 400));
	Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
	DrainEvents(Input());
	// The second press lands at (500 - 100) / 2 = 200 and 400 / 2 = 200. Nobody releases that
	// button: losing the focus does, after the widget was told, at the same position and with the
	// same code -1.
	EXPECT_EQ(aWidget.mLog, (std::vector<std::string> { "down 400 300 2", "up 400 300 1", "key 50", "char @",
								"wheel -2", "down 200 200 -1", "unfocus", "up 200 200 -1" }));
	WM().RemoveWidget(&aWidget);
}

TEST_F(InputTest, MinimizingAndTheBackgroundTakeTheFocusAway)
{
	struct Row
	{
		SDL_Event mAway;
		SDL_Event mBack;
	};
	SDL_Event aBackground = {};
	aBackground.type = SDL_APP_WILLENTERBACKGROUND;
	SDL_Event aForeground = {};
	aForeground.type = SDL_APP_DIDENTERFOREGROUND;
	// Both pairs must have the same effect, so the platform's way of hiding the program makes no
	// difference to the widgets.
	const Row kRows[] = {
		{ WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED) },
		{ aBackground, aForeground },
	};
	// The rows share one application, so the second row also relies on the first having brought it
	// back completely.
	for (const Row& aRow : kRows)
	{
		mTrace.mCalls.clear();
		Push(aRow.mAway);
		DrainEvents(Input());
		EXPECT_TRUE(Input().mMinimized);
		EXPECT_EQ(mTrace.mCalls, (std::vector<std::string> { "LostFocus", "DoMouseUps" }));
		Push(aRow.mBack);
		DrainEvents(Input());
		EXPECT_FALSE(Input().mMinimized);
		// Coming back also marks the whole tree dirty, so everything is drawn afresh after the
		// window was out of sight.
		EXPECT_EQ(mTrace.mCalls, (std::vector<std::string> { "LostFocus", "DoMouseUps", "GotFocus", "MarkAllDirty" }));
	}
	EXPECT_EQ(Input().Count("app GotFocus"), 2);
}

TEST_F(InputTest, CloseAndQuitAskTheApplicationToClose)
{
	SDL_Event aQuit = {};
	aQuit.type = SDL_QUIT;
	Push(aQuit);
	Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
	// Without a renderer a resized window only marks the tree dirty.
	Push(WindowEvent(SDL_WINDOWEVENT_RESIZED));
	Push(WindowEvent(SDL_WINDOWEVENT_MOVED));
	DrainEvents(Input());
	// The quit event and the window's close button each lead to one request.
	EXPECT_EQ(Input().Count("CloseRequestAsync"), 2);
	EXPECT_EQ(mTrace.mCalls, (std::vector<std::string> { "MarkAllDirty" }));
}

TEST_F(InputTest, WhileADemoPlaysLiveInputChangesNothing)
{
	// From here on live events are still taken out of the queue, but they must not disturb the
	// state the demo depends on.
	Input().mPlayingDemo = true;
	Push(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
	Push(KeyEvent(SDL_KEYDOWN, SDLK_a));
	Push(MouseMotionEvent(5, 5));
	Push(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 5, 5));
	Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
	Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
	Push(WindowEvent(SDL_WINDOWEVENT_RESIZED));
	Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
	SDL_Event aQuit = {};
	aQuit.type = SDL_QUIT;
	Push(aQuit);
	DrainEvents(Input());

	// The resize is the one event that still reaches the tree, since the window's picture has to
	// be redrawn whoever controls the input.
	EXPECT_EQ(mTrace.mCalls, (std::vector<std::string> { "MarkAllDirty" }));
	EXPECT_TRUE(Input().mIsWindowed);
	EXPECT_TRUE(Input().mHasFocus);
	EXPECT_FALSE(Input().mMinimized);
	EXPECT_FALSE(Input().mMouseInWindow);
	EXPECT_FALSE(WM().mKeyDown[65]);
	// Stays at 0 although the timer stands at 4321, so none of the events counted as user input.
	EXPECT_EQ(Input().mLastUserInputTicks, 0u);
	EXPECT_EQ(Input().Count("MakeWindow"), 0);
	// Closing is the exception among the live events: both requests get through, so playback can
	// still be ended.
	EXPECT_EQ(Input().Count("CloseRequestAsync"), 2);
}

TEST_F(InputTest, TextInputModeAndClearedKeys)
{
	std::string anUnused;
	SDL_StopTextInput();
	// The result is false although the next check finds text input switched on, so false must not
	// be taken as a failure here.
	EXPECT_FALSE(Input().StartTextInput(anUnused));
	EXPECT_TRUE(SDL_IsTextInputActive());
	Input().StopTextInput();
	EXPECT_FALSE(SDL_IsTextInputActive());

	WM().mKeyDown[65] = true;
	// A key near the upper end of the table, so that clearing only the common keys would not be
	// enough.
	WM().mKeyDown[254] = true;
	EXPECT_FALSE(Input().ClearKeysDown());
	for (bool aDown : WM().mKeyDown)
		EXPECT_FALSE(aDown);
}

// The clipboard needs the video subsystem (the offscreen driver keeps its own clipboard).
TEST_F(InputTest, ClipboardRoundTripAndItsSilenceDuringPlayback)
{
	// SDL chooses its video driver during initialisation, so the hint has to be set before the
	// next line.
	SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
	ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
	Input().CopyToClipboard("caf\xC3\xA9 7");
	EXPECT_EQ(Input().GetClipboard(), "caf\xC3\xA9 7");

	Input().mPlayingDemo = true;
	EXPECT_EQ(Input().GetClipboard(), "");
	// During playback a copy is dropped and a read gives nothing, so a demo neither depends on the
	// player's clipboard nor changes it. The last check shows the earlier text still in place.
	Input().CopyToClipboard("replaced");
	Input().mPlayingDemo = false;
	EXPECT_EQ(Input().GetClipboard(), "caf\xC3\xA9 7");
	// SDL counts the users of a subsystem, so this must balance the initialisation above.
	SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
} // namespace TarvonTest
