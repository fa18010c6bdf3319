// The window, OpenGL context and renderer operations of the application object: one SDL window
// with an OpenGL ES 2.0 context (or a desktop OpenGL 2.1 compatibility context when ES cannot be
// had), the renderer made on it, and the switch between a window and desktop full screen.
#include "framework/platform/Window.h"

#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/VorlaAppBase.h"
#include "framework/WidgetManager.h"

#include <SDL.h>

namespace Vorla
{

bool gDesktopGLFallback = false;
const char* const kAppIdentifier = "org.tarvon.Tarvon";

namespace
{

constexpr uint32_t kWindowedFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;

void* SDLMakeContext(SDL_Window* theWindow)
{
	return SDL_GL_CreateContext(theWindow);
}

GLContextMaker gGLContextMaker = nullptr;

void* MakeContext(SDL_Window* theWindow)
{
	return (gGLContextMaker != nullptr ? gGLContextMaker : SDLMakeContext)(theWindow);
}

void RequestContext(int theProfile, int theMajor, int theMinor)
{
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, theProfile);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, theMajor);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, theMinor);
}

SDL_Window* CreateAppWindow(const VorlaAppBase& theApp, uint32_t theFlags)
{
	return SDL_CreateWindow(theApp.mTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, theApp.mWidth,
		theApp.mHeight, theFlags);
}

// One attempt at a window with a context of the requested kind. True when a context exists
// afterwards; a window whose context failed is destroyed again.
bool TryWindowAndContext(VorlaAppBase& theApp, uint32_t theFlags)
{
	theApp.mWindow = CreateAppWindow(theApp, theFlags);
	if (theApp.mWindow == nullptr)
		return theApp.mGLContext != nullptr;
	theApp.mGLContext = MakeContext(theApp.mWindow);
	if (theApp.mGLContext != nullptr)
	{
		// NOTE: SDL unloads the GL library when its last window goes. The driver keeps a few
		// allocations of its own to the end of the process; were the library gone by then, the
		// leak checker could no longer tell they are the driver's. So the library stays loaded
		// for as long as the video system is up, as it did while windows lived to the end.
		SDL_GL_LoadLibrary(nullptr);
		return true;
	}
	SDL_DestroyWindow(theApp.mWindow);
	theApp.mWindow = nullptr;
	return false;
}

// The first window: ES 2.0, then the desktop 2.1 fallback. False when neither gave a context.
bool CreateWindowAndContext(VorlaAppBase& theApp)
{
	SDL_SetHint("SDL_APP_ID", kAppIdentifier);
	SDL_Init(SDL_INIT_VIDEO);
	RequestContext(SDL_GL_CONTEXT_PROFILE_ES, 2, 0);
	uint32_t aFlags = kWindowedFlags;
	if (!theApp.mIsWindowed)
		aFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

	if (!TryWindowAndContext(theApp, aFlags))
	{
		RequestContext(SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 2, 1);
		if (!TryWindowAndContext(theApp, aFlags))
		{
			LogError("Failed to create any OpenGL context. Please check your graphics drivers.");
			return false;
		}
		gDesktopGLFallback = true;
	}
	SDL_GL_SetSwapInterval(1);
	return true;
}

} // namespace

void SetGLContextMaker(GLContextMaker theMaker)
{
	gGLContextMaker = theMaker;
}

AppWindowTeardown::AppWindowTeardown(VorlaAppBase& theApp) : mApp(theApp)
{
	if (mApp.mGLContext == nullptr)
		return;
	mPreviousWindow = SDL_GL_GetCurrentWindow();
	mPreviousContext = SDL_GL_GetCurrentContext();
	if (mPreviousContext != mApp.mGLContext)
		SDL_GL_MakeCurrent(mApp.mWindow, mApp.mGLContext);
}

AppWindowTeardown::~AppWindowTeardown()
{
	// NOTE: the application owns its window only with a context of its own: its own window
	// comes with one (a window whose context failed is destroyed at once), while a window it was
	// handed (a test's host window) belongs to whoever made it.
	void* aContext = mApp.mGLContext;
	if (aContext != nullptr)
	{
		SDL_GL_DeleteContext(aContext);
		if (mApp.mWindow != nullptr)
			SDL_DestroyWindow(mApp.mWindow);
		mApp.mWindow = nullptr;
	}
	mApp.mGLContext = nullptr;
	if (mPreviousContext != nullptr && mPreviousContext != aContext)
		SDL_GL_MakeCurrent(mPreviousWindow, mPreviousContext);
}

void VorlaAppBase::MakeWindow()
{
	if (mWindow != nullptr)
		SDL_SetWindowFullscreen(mWindow, mIsWindowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
	else if (!CreateWindowAndContext(*this))
		return;

	if (mGLInterface == nullptr)
	{
		mGLInterface = new GLInterface(this);
		if (!InitGLInterface())
		{
			delete mGLInterface;
			mGLInterface = nullptr;
			return;
		}
	}

	bool hadFocus = mHasFocus;
	mHasFocus = mWindow != nullptr && (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_INPUT_FOCUS) != 0;
	if (mMinimized)
	{
		mMinimized = false;
		RehupFocus();
	}
	else if (mHasFocus != hadFocus)
		RehupFocus();

	ReInitImages();
	mWidgetManager->mScreenImage = mGLInterface->GetScreenImage();
	mWidgetManager->MarkAllDirty();
	mGLInterface->UpdateViewport();
	mWidgetManager->Resize(mScreenBounds, mGLInterface->mViewportRect);
}

bool VorlaAppBase::InitGLInterface()
{
	PreGLInterfaceInitHook();
	DeleteNativeImageData();
	bool ok = mGLInterface->Init(true);
	mRefreshRate = mGLInterface->mRefreshRate;
	if (mRecordingDemo)
		DemoSyncRefreshRate();
	if (!ok)
		return false;

	int aWidth = mGLInterface->mWidth;
	int aHeight = mGLInterface->mHeight;
	mScreenBounds = TRect<int>((mWidth - aWidth) / 2, (mHeight - aHeight) / 2, aWidth, aHeight);
	mWidgetManager->Resize(mScreenBounds, mGLInterface->mViewportRect);
	PostGLInterfaceInitHook();
	return true;
}

void VorlaAppBase::SwitchScreenMode()
{
	SwitchScreenMode(mIsWindowed, true, true);
}

void VorlaAppBase::SwitchScreenMode(bool wantWindowed)
{
	SwitchScreenMode(wantWindowed, true, false);
}

void VorlaAppBase::SwitchScreenMode(bool wantWindowed, bool, bool force)
{
	if (wantWindowed == mIsWindowed && !force)
		return;
	mIsWindowed = wantWindowed;
	MakeWindow();
}

void VorlaAppBase::SetAlphaDisabled(bool isDisabled)
{
	if (isDisabled == mAlphaDisabled)
		return;
	mAlphaDisabled = isDisabled;
	if (mGLInterface == nullptr)
		return;
	mGLInterface->SetVideoOnlyDraw(isDisabled);
	mWidgetManager->mScreenImage = mGLInterface->GetScreenImage();
	mWidgetManager->MarkAllDirty();
}

void VorlaAppBase::PreGLInterfaceInitHook()
{
}

void VorlaAppBase::PostGLInterfaceInitHook()
{
}

} // namespace Vorla
