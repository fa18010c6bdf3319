// Creation of the offscreen window and ES 2.0 context for tests.
#include "tests/support/GLFixture.h"

#include <string>

namespace TarvonTest
{

namespace
{
// Builds a hidden window with an ES 2.0 context for tests and reads its pixels back. The
// constructor stops at the first step that fails and keeps SDL's message, leaving the context null
// so that Ok() is false. The entry points are looked up only once a context exists, so ReadPixels
// may be called only when Ok() is true.
constexpr unsigned kGL_RGBA = 0x1908;
constexpr unsigned kGL_UNSIGNED_BYTE = 0x1401;

template <typename T>
T Lookup(const char* theName)
{
	return reinterpret_cast<T>(SDL_GL_GetProcAddress(theName));
}
} // namespace

HeadlessGL::HeadlessGL(int theWidth, int theHeight)
{
	// SDL picks its video driver during initialisation, so the hint has to come first.
	SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
	if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
	{
		mError = std::string("SDL video: ") + SDL_GetError();
		return;
	}
	// SDL applies these attributes when the window and context are created, so they must be set
	// before both.
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
	SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	mWindow = SDL_CreateWindow("test", 0, 0, theWidth, theHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
	if (mWindow == nullptr)
	{
		mError = std::string("window: ") + SDL_GetError();
		return;
	}
	mContext = SDL_GL_CreateContext(mWindow);
	if (mContext == nullptr)
	{
		mError = std::string("context: ") + SDL_GetError();
		return;
	}
	mGL.ClearColor = Lookup<GLEntryPoints::ClearColorFn>("glClearColor");
	mGL.Clear = Lookup<GLEntryPoints::ClearFn>("glClear");
	mGL.ReadPixels = Lookup<GLEntryPoints::ReadPixelsFn>("glReadPixels");
	mGL.GetString = Lookup<GLEntryPoints::GetStringFn>("glGetString");
	mGL.Finish = Lookup<GLEntryPoints::FinishFn>("glFinish");
}

HeadlessGL::~HeadlessGL()
{
	// The context is deleted before the window it was created for.
	if (mContext != nullptr)
		SDL_GL_DeleteContext(mContext);
	if (mWindow != nullptr)
		SDL_DestroyWindow(mWindow);
	SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::vector<uint8_t> HeadlessGL::ReadPixels(int theX, int theY, int theWidth, int theHeight) const
{
	// Four bytes per pixel, so a 64 by 64 read returns 16384 bytes with no padding between rows.
	std::vector<uint8_t> aPixels(size_t(theWidth) * size_t(theHeight) * 4);
	mGL.Finish();
	mGL.ReadPixels(theX, theY, theWidth, theHeight, kGL_RGBA, kGL_UNSIGNED_BYTE, aPixels.data());
	return aPixels;
}

} // namespace TarvonTest
