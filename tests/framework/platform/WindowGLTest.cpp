// The window and its OpenGL context for real, on SDL's offscreen driver: the first window with
// its renderer, the screen-mode switches, the focus rules after a switch, the resized window,
// and the context fallbacks forced through the context-maker seam. The offscreen surface keeps
// its first size, so the tests of a resized window stand in a window system that grants every
// size: the surface as large as SDL's drawable.
#include "framework/Color.h"
#include "framework/GLFunctions.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"
#include "framework/platform/Window.h"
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

// A window system whose surface is always as large as the window was made.
bool GrantedSurfaceSize(int* theWidth, int* theHeight)
{
	SDL_Window* aWindow = SDL_GL_GetCurrentWindow();
	// With no current window the sizes stay unwritten, and false tells the caller not to use them.
	if (aWindow == nullptr)
		return false;
	SDL_GL_GetDrawableSize(aWindow, theWidth, theHeight);
	return true;
}

class WindowGLTest : public AppTest
{
protected:
	WindowGLTest()
	{
		// SDL reads this hint when its video part starts, so it has to be set before a test makes
		// its window.
		SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
	}
	~WindowGLTest() override
	{
		// The application goes first, while the seams it was running with are still in place. The
		// globals are then put back, since they outlive the fixture and would leak into the next
		// test.
		mApp.reset();
		Vorla::SetGLContextMaker(nullptr);
		Vorla::gDesktopGLFallback = false;
		Vorla::gGLSurfaceSizeFunc = Vorla::GLCurrentSurfaceSize;
	}

	WindowApp& Win()
	{
		// Made on first use, so a test can set globals beforehand; after mApp.reset() the next
		// call builds a fresh application.
		if (!mApp)
			mApp = std::make_unique<WindowApp>();
		return *mApp;
	}

	// Makes the window and throws away the events SDL queued while doing so.
	void MakeIt()
	{
		Win().MakeWindow();
		// Pumping first brings pending window events into the queue; a flush alone would miss
		// those and they would turn up later in a trace.
		SDL_PumpEvents();
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
	}

	static std::string GLVersion()
	{
		const GLubyte* aVersion = Vorla::gGL.GetString(GL_VERSION);
		// A std::string must not be built from null, so a missing version becomes an empty string.
		return aVersion != nullptr ? reinterpret_cast<const char*>(aVersion) : "";
	}

	static bool WindowHasFocus(SDL_Window* theWindow)
	{
		return (SDL_GetWindowFlags(theWindow) & SDL_WINDOW_INPUT_FOCUS) != 0;
	}

	std::unique_ptr<WindowApp> mApp;
};

TEST_F(WindowGLTest, FirstWindowIsAnEs2ContextWithItsRenderer)
{
	Vorla::Widget aWidget;
	Win().mWidgetManager->AddWidget(&aWidget);
	aWidget.mDirty = false;
	Win().mTitle = "Window Title";
	MakeIt();
	WindowApp& anApp = Win();

	ASSERT_NE(anApp.mWindow, nullptr);
	ASSERT_NE(anApp.mGLContext, nullptr);
	ASSERT_NE(anApp.mGLInterface, nullptr);
	EXPECT_FALSE(Vorla::gDesktopGLFallback);
	// rfind with position 0 is a prefix test: 0 when the text starts that way, npos otherwise.
	EXPECT_EQ(GLVersion().rfind("OpenGL ES", 0), 0u) << GLVersion();

	int aWidth = 0;
	int aHeight = 0;
	SDL_GetWindowSize(anApp.mWindow, &aWidth, &aHeight);
	EXPECT_EQ(aWidth, 800);
	EXPECT_EQ(aHeight, 600);
	EXPECT_STREQ(SDL_GetWindowTitle(anApp.mWindow), "Window Title");
	uint32_t aFlags = SDL_GetWindowFlags(anApp.mWindow);
	EXPECT_EQ(aFlags & (SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE), uint32_t(SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
	EXPECT_EQ(aFlags & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);

	EXPECT_EQ(anApp.mRefreshRate, 60);
	EXPECT_EQ(anApp.mScreenBounds, TRect<int>(0, 0, 800, 600));
	EXPECT_EQ(anApp.mGLInterface->mViewportRect, TRect<int>(0, 0, 800, 600));
	EXPECT_EQ(anApp.mWidgetManager->mMouseDestRect, TRect<int>(0, 0, 800, 600));
	EXPECT_EQ(anApp.mWidgetManager->mMouseSourceRect, TRect<int>(0, 0, 800, 600));
	EXPECT_EQ(anApp.mWidgetManager->mScreenImage, anApp.mGLInterface->GetScreenImage());
	EXPECT_TRUE(aWidget.mDirty);
	// The tree starts out holding the focus; a window without it takes it away.
	std::vector<std::string> anExpected { "MakeWindow", "PreGLInterfaceInitHook", "PostGLInterfaceInitHook" };
	if (!WindowHasFocus(anApp.mWindow))
		anExpected.push_back("app LostFocus");
	EXPECT_EQ(anApp.mLog, anExpected);
	EXPECT_EQ(anApp.mHasFocus, WindowHasFocus(anApp.mWindow));
	// The widget lives on the test's stack while the manager lasts until the fixture ends, so it
	// must be taken out before it goes out of scope.
	anApp.mWidgetManager->RemoveWidget(&aWidget);
}

// An ended application takes its window and context with it, and the next one, whose context
// may come at the same address, still draws.
TEST_F(WindowGLTest, AnEndedAppTakesItsWindowAndContextAndTheNextStillDraws)
{
	for (int i = 0; i < 3; i++)
	{
		SCOPED_TRACE(i);
		MakeIt();
		ASSERT_NE(Win().mGLInterface, nullptr);
		// The id is taken while the window exists; after the reset the pointer would dangle, but
		// an id can still be looked up and must find nothing.
		const uint32_t aWindowId = SDL_GetWindowID(Win().mWindow);
		Win().mGLInterface->FillRect(TRect<int>(0, 0, 800, 600), Vorla::Color(0, 255, 0), 0);
		uint8_t aPixel[4] = {};
		Vorla::gGL.ReadPixels(400, 300, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, aPixel);
		EXPECT_EQ(std::vector<int>(aPixel, aPixel + 4), (std::vector<int> { 0, 255, 0, 255 }));
		// Besides the teardown under test, this makes the next round's Win() start a new
		// application.
		mApp.reset();
		EXPECT_EQ(SDL_GetWindowFromID(aWindowId), nullptr);
		EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
	}
}

TEST_F(WindowGLTest, FullScreenStartUsesTheDesktopMode)
{
	Win().mIsWindowed = false;
	MakeIt();
	ASSERT_NE(Win().mWindow, nullptr);
	// SDL_WINDOW_FULLSCREEN_DESKTOP is two bits, one of them shared with plain
	// SDL_WINDOW_FULLSCREEN, so the masked value is compared with the whole flag.
	EXPECT_EQ(SDL_GetWindowFlags(Win().mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP, uint32_t(SDL_WINDOW_FULLSCREEN_DESKTOP));
	// The logical screen stays 800 x 600, letterboxed into whatever the desktop gives.
	EXPECT_EQ(Win().mScreenBounds, TRect<int>(0, 0, 800, 600));
	int aWidth = 0;
	int aHeight = 0;
	SDL_GL_GetDrawableSize(Win().mWindow, &aWidth, &aHeight);
	// The desktop's size belongs to the driver, so the expected viewport is worked out from the
	// drawable instead of being written as numbers.
	EXPECT_EQ(Win().mGLInterface->mViewportRect, Vorla::GLLetterboxViewport(aWidth, aHeight));
}

TEST_F(WindowGLTest, SwitchingToTheSameModeDoesNothing)
{
	MakeIt();
	Vorla::GLInterface* aRenderer = Win().mGLInterface;
	// Naming the mode already in force must stop short of MakeWindow, so the count stays at the
	// one call from MakeIt. SwitchScreenMode without arguments does go through again.
	Win().SwitchScreenMode(true);
	Win().SwitchScreenMode(true, false, false);
	EXPECT_EQ(Win().Count("MakeWindow"), 1);
	EXPECT_EQ(Win().mGLInterface, aRenderer);
	EXPECT_TRUE(Win().mIsWindowed);
}

TEST_F(WindowGLTest, SwitchesToDesktopFullScreenAndBackOnTheSameWindow)
{
	MakeIt();
	SDL_Window* aWindow = Win().mWindow;
	Vorla::GLInterface* aRenderer = Win().mGLInterface;

	Win().SwitchScreenMode(false);
	EXPECT_FALSE(Win().mIsWindowed);
	EXPECT_EQ(Win().mWindow, aWindow);
	EXPECT_EQ(Win().mGLInterface, aRenderer);
	EXPECT_NE(SDL_GetWindowFlags(aWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);

	Win().SwitchScreenMode(true);
	EXPECT_TRUE(Win().mIsWindowed);
	// The shared bit alone is tested here, so neither kind of full screen may remain.
	EXPECT_EQ(SDL_GetWindowFlags(aWindow) & SDL_WINDOW_FULLSCREEN, 0u);
	// One call from MakeIt and one for each of the two switches.
	EXPECT_EQ(Win().Count("MakeWindow"), 3);
	// The renderer started once: a switch reuses it.
	EXPECT_EQ(Win().Count("PreGLInterfaceInitHook"), 1);
}

TEST_F(WindowGLTest, ReapplyingTheModeRefreshesViewportAndTarget)
{
	Vorla::gGLSurfaceSizeFunc = GrantedSurfaceSize;
	MakeIt();
	Vorla::Widget aWidget;
	Win().mWidgetManager->AddWidget(&aWidget);
	aWidget.mDirty = false;
	SDL_SetWindowSize(Win().mWindow, 1000, 600);
	// Cleared so that the later check can pass only if the switch sets the target again.
	Win().mWidgetManager->mScreenImage = nullptr;

	Win().SwitchScreenMode();
	EXPECT_EQ(Win().Count("MakeWindow"), 2);
	// At 600 high a 4:3 picture is 800 wide; the 200 left of 1000 is split in two, which puts the
	// left edge at 100.
	EXPECT_EQ(Win().mGLInterface->mViewportRect, TRect<int>(100, 0, 800, 600));
	EXPECT_EQ(Win().mWidgetManager->mMouseSourceRect, TRect<int>(100, 0, 800, 600));
	EXPECT_EQ(Win().mWidgetManager->mMouseDestRect, TRect<int>(0, 0, 800, 600));
	EXPECT_EQ(Win().mWidgetManager->mScreenImage, Win().mGLInterface->GetScreenImage());
	EXPECT_TRUE(aWidget.mDirty);
	Win().mWidgetManager->RemoveWidget(&aWidget);
}

TEST_F(WindowGLTest, AMinimizedWindowCountsAsRestoredAfterASwitch)
{
	MakeIt();
	InputTraceRecorder aTrace;
	const bool aFocus = WindowHasFocus(Win().mWindow);
	// Focus as the window flags have it, but the tree still holds it and the window was
	// minimized: the switch must bring the tree in line even though mHasFocus stays the same.
	Win().mHasFocus = aFocus;
	// mFocusDelivered is what the tree was last told. Setting it opposite to the flags forces one
	// delivery, whichever focus state the driver gives.
	Win().mFocusDelivered = !aFocus;
	Win().mMinimized = true;
	Win().mLog.clear();

	Win().SwitchScreenMode();
	EXPECT_FALSE(Win().mMinimized);
	EXPECT_EQ(Win().mHasFocus, aFocus);
	EXPECT_EQ(Win().mFocusDelivered, aFocus);
	// Losing the focus also releases held mouse buttons, hence the second call; gaining it makes
	// one call.
	const std::vector<std::string> anExpected =
		aFocus ? std::vector<std::string> { "GotFocus" } : std::vector<std::string> { "LostFocus", "DoMouseUps" };
	EXPECT_EQ(aTrace.mCalls, anExpected);
	EXPECT_EQ(Win().Count(aFocus ? "app GotFocus" : "app LostFocus"), 1);
}

TEST_F(WindowGLTest, FocusIsTakenFromTheWindowFlagsAfterASwitch)
{
	MakeIt();
	const bool aFocus = WindowHasFocus(Win().mWindow);
	// Here mHasFocus is wrong as well, so both values must be corrected from the flags, with the
	// hook run just once.
	Win().mHasFocus = !aFocus;
	Win().mFocusDelivered = !aFocus;
	Win().mLog.clear();
	Win().SwitchScreenMode();
	EXPECT_EQ(Win().mHasFocus, aFocus);
	EXPECT_EQ(Win().mFocusDelivered, aFocus);
	EXPECT_EQ(Win().Count(aFocus ? "app GotFocus" : "app LostFocus"), 1);
}

TEST_F(WindowGLTest, AResizedWindowRefitsTheViewportAndMapsTheMouseThroughIt)
{
	Vorla::gGLSurfaceSizeFunc = GrantedSurfaceSize;
	MakeIt();
	Win().InitInput();
	InputTraceRecorder aTrace;
	SDL_SetWindowSize(Win().mWindow, 2000, 1200);
	SDL_PumpEvents();
	// SDL's own resize events are dropped, so the one pushed below is the only one and the trace
	// can be compared exactly.
	SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

	Push(WindowEvent(SDL_WINDOWEVENT_RESIZED));
	Push(MouseMotionEvent(1000, 600));
	Push(MouseMotionEvent(200, 0));
	DrainEvents(Win());
	EXPECT_EQ(Win().mGLInterface->mViewportRect, TRect<int>(200, 0, 1600, 1200));
	// The viewport is 1200 * 4 / 3 = 1600 wide, with (2000 - 1600) / 2 = 200 at the left. The
	// mouse at 1000, 600 becomes (1000 - 200) * 800 / 1600 = 400 and 600 * 600 / 1200 = 300. The
	// resize has to be handled before the motions for these numbers to hold.
	EXPECT_EQ(aTrace.mCalls, (std::vector<std::string> { "Resize 0 0 800 600 200 0 1600 1200", "MarkAllDirty",
								 "MouseMove 400 300", "MouseMove 0 0" }));
	EXPECT_EQ(Win().mWidgetManager->mMouseSourceRect, TRect<int>(200, 0, 1600, 1200));
}

TEST_F(WindowGLTest, ADrawRefitsTheViewportToASurfaceThatChangedWithoutAnEvent)
{
	Vorla::gGLSurfaceSizeFunc = GrantedSurfaceSize;
	MakeIt();
	SDL_SetWindowSize(Win().mWindow, 1000, 600);
	SDL_PumpEvents();
	SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
	// The queue is empty, so the draw itself has to notice the new surface size.
	Win().DrawDirtyStuff();
	EXPECT_EQ(Win().mGLInterface->mViewportRect, TRect<int>(100, 0, 800, 600));
	EXPECT_EQ(Win().mWidgetManager->mMouseSourceRect, TRect<int>(100, 0, 800, 600));
}

TEST_F(WindowGLTest, AlphaDisabledPassesToTheRendererOnce)
{
	MakeIt();
	Vorla::Widget aWidget;
	Win().mWidgetManager->AddWidget(&aWidget);
	aWidget.mDirty = false;
	// The setting is off already, so asking for off must not mark the widget dirty.
	Win().SetAlphaDisabled(false);
	EXPECT_FALSE(aWidget.mDirty);

	Win().mWidgetManager->mScreenImage = nullptr;
	Win().SetAlphaDisabled(true);
	EXPECT_TRUE(Win().mAlphaDisabled);
	EXPECT_TRUE(aWidget.mDirty);
	EXPECT_EQ(Win().mWidgetManager->mScreenImage, Win().mGLInterface->GetScreenImage());
	Win().mWidgetManager->RemoveWidget(&aWidget);
}

// The source of the renderer's first shader, as the driver was given it.
std::string FirstShaderSource()
{
	GLuint aShaders[2] = {};
	GLsizei aCount = 0;
	// Either entry point may be null, in which case the source cannot be read back and the result
	// is empty.
	if (Vorla::gGL.GetAttachedShaders == nullptr || Vorla::gGL.GetShaderSource == nullptr)
		return "";
	Vorla::gGL.GetAttachedShaders(Vorla::gProgram, 2, &aCount, aShaders);
	if (aCount == 0)
		return "";
	GLint aLength = 0;
	Vorla::gGL.GetShaderiv(aShaders[0], GL_SHADER_SOURCE_LENGTH, &aLength);
	std::string aSource(aLength > 0 ? size_t(aLength) : 0, '\0');
	GLsizei aWritten = 0;
	if (aLength > 0)
		Vorla::gGL.GetShaderSource(aShaders[0], aLength, &aWritten, aSource.data());
	// The length asked for includes the closing null character while the written count leaves it
	// out, so this trims it; with no source it leaves an empty string.
	aSource.resize(size_t(aWritten));
	return aSource;
}

// The profiles asked for, in order, and which ones the seam refuses.
std::vector<int> gRequestedProfiles;
// Kept at file scope because the maker is handed nothing but the window.
bool gRefuseES = false;
bool gRefuseCompatibility = false;

void* RefusingContextMaker(SDL_Window* theWindow)
{
	int aProfile = 0;
	int aMajor = 0;
	int aMinor = 0;
	// These give the attributes set for the next context, so they can be read before any context
	// exists.
	SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &aProfile);
	SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &aMajor);
	SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &aMinor);
	// Packs a request into one number: ES 2.0 is 4 * 100 + 2 * 10 + 0 = 420 and compatibility 2.1
	// is 221. It is stored before the refusal below, so refused requests are listed too.
	gRequestedProfiles.push_back(aProfile * 100 + aMajor * 10 + aMinor);
	if ((aProfile == SDL_GL_CONTEXT_PROFILE_ES && gRefuseES) ||
		(aProfile == SDL_GL_CONTEXT_PROFILE_COMPATIBILITY && gRefuseCompatibility))
		return nullptr;
	return SDL_GL_CreateContext(theWindow);
}

// Refuses ES contexts from the start, which pushes MakeWindow onto its desktop fallback. The base
// destructor takes the maker out again.
class WindowFallbackGLTest : public WindowGLTest
{
protected:
	WindowFallbackGLTest()
	{
		// Globals keep what an earlier test left in them, so each one is set here.
		gRequestedProfiles.clear();
		gRefuseES = true;
		gRefuseCompatibility = false;
		Vorla::SetGLContextMaker(RefusingContextMaker);
	}
};

TEST_F(WindowFallbackGLTest, WithoutEsTheDesktopCompatibilityContextServes)
{
	MakeIt();
	ASSERT_NE(Win().mGLInterface, nullptr);
	EXPECT_NE(Win().mWindow, nullptr);
	EXPECT_TRUE(Vorla::gDesktopGLFallback);
	// Exactly two requests in this order: ES first, the desktop only after the refusal.
	EXPECT_EQ(gRequestedProfiles,
		(std::vector<int> { SDL_GL_CONTEXT_PROFILE_ES * 100 + 20, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY * 100 + 21 }));
	EXPECT_EQ(GLVersion().rfind("OpenGL ES", 0), std::string::npos) << GLVersion();
	EXPECT_EQ(FirstShaderSource().rfind("#version 120", 0), 0u) << FirstShaderSource();
	EXPECT_EQ(Win().mScreenBounds, TRect<int>(0, 0, 800, 600));
}

TEST_F(WindowFallbackGLTest, WithNoContextAtAllThereIsNoRenderer)
{
	gRefuseCompatibility = true;
	MakeIt();
	EXPECT_EQ(Win().mGLInterface, nullptr);
	EXPECT_EQ(Win().mWindow, nullptr);
	EXPECT_EQ(Win().mGLContext, nullptr);
	// The flag reports a fallback that worked, not one that was merely tried.
	EXPECT_FALSE(Vorla::gDesktopGLFallback);
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_ERROR),
		std::vector<std::string> { "Failed to create any OpenGL context. Please check your graphics drivers." });
	// Without a context the renderer is never begun, so neither of its hooks appears.
	EXPECT_EQ(Win().mLog, std::vector<std::string> { "MakeWindow" });
}

TEST_F(WindowGLTest, ARendererThatFailsToStartIsDeleted)
{
	// A shader that does not compile makes the renderer's start fail.
	const std::string_view anOldBody = Vorla::gShaderBody;
	// Swapped only around MakeIt and put back before the checks, since later tests compile the
	// same global body.
	Vorla::gShaderBody = "this is not a shader";
	MakeIt();
	Vorla::gShaderBody = anOldBody;
	EXPECT_NE(Win().mWindow, nullptr);
	EXPECT_EQ(Win().mGLInterface, nullptr);
	EXPECT_EQ(Win().mRefreshRate, 60);
	// The hook before the start has run, but the one after it is kept for a renderer that started.
	EXPECT_EQ(Win().mLog, (std::vector<std::string> { "MakeWindow", "PreGLInterfaceInitHook" }));
}

} // namespace
} // namespace TarvonTest
