// The window every renderer benchmark draws into: a hidden SDL window on the offscreen driver with
// an OpenGL ES 2.0 context, and a framework application whose renderer runs on it. Benchmarks hold
// one as their first member, so it closes after everything that drew with it.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "framework/GLFunctions.h"
#include "framework/GLInterface.h"
#include "framework/VorlaAppBase.h"
#include "tests/support/ButtonlessApp.h"

namespace TarvonBench
{

class BenchWindow
{
public:
	BenchWindow() = default;
	BenchWindow(const BenchWindow&) = delete;
	BenchWindow& operator=(const BenchWindow&) = delete;

	// Opens the window, the context and the renderer; false with the failing step printed.
	bool Open(int theWidth, int theHeight)
	{
		SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
		if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
			return Fail("SDL video");
		mVideo = true;
		SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
		SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
		SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
		SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
		mWindow = SDL_CreateWindow("bench", 0, 0, theWidth, theHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
		if (mWindow == nullptr)
			return Fail("window");
		mContext = SDL_GL_CreateContext(mWindow);
		if (mContext == nullptr)
			return Fail("context");
		mApp = std::make_unique<ProgramApp>();
		mApp->mWindow = mWindow;
		mApp->mWidth = theWidth;
		mApp->mHeight = theHeight;
		mApp->mGLInterface = new Vorla::GLInterface(mApp.get());
		if (!mApp->mGLInterface->Init(true))
			return Fail("renderer");
		return true;
	}

	~BenchWindow()
	{
		mApp.reset();
		if (mContext != nullptr)
			SDL_GL_DeleteContext(mContext);
		if (mWindow != nullptr)
			SDL_DestroyWindow(mWindow);
		if (mVideo)
			SDL_QuitSubSystem(SDL_INIT_VIDEO);
	}

	Vorla::VorlaAppBase* App() { return mApp.get(); }
	Vorla::GLInterface& Renderer() { return *mApp->mGLInterface; }

	// Waits until the driver has drawn everything sent so far.
	static void Finish()
	{
		if (Vorla::gGL.Finish != nullptr)
			Vorla::gGL.Finish();
	}

	static bool Fail(const char* theWhat)
	{
		std::fprintf(stderr, "%s: %s\n", theWhat, SDL_GetError());
		return false;
	}

private:
	using ProgramApp = TarvonTest::ButtonlessApp<Vorla::VorlaAppBase>;

	bool mVideo = false;
	SDL_Window* mWindow = nullptr;
	SDL_GLContext mContext = nullptr;
	std::unique_ptr<ProgramApp> mApp;
};

} // namespace TarvonBench
