// The seam over OpenGL context creation used by the window code. By default a context comes from
// SDL; tests install a maker that refuses some profiles, since one platform offers both kinds.
#pragma once

struct SDL_Window;

namespace Vorla
{

// Makes a context for the window with the attributes set at the time of the call (the maker
// may read them with SDL_GL_GetAttribute); null when none can be made.
typedef void* (*GLContextMaker)(SDL_Window* theWindow);

// Installs a maker for the whole process; null restores SDL_GL_CreateContext.
void SetGLContextMaker(GLContextMaker theMaker);

class VorlaAppBase;

// Frees an application's window and GL context as the application ends. While it lives the
// application's context is current, so the textures its renderer and images free go from that
// context and no other. At its end the renderer must be gone: the context and the window are
// deleted, and a context that was current before and belongs to another window is made current
// again.
class AppWindowTeardown
{
public:
	explicit AppWindowTeardown(VorlaAppBase& theApp);
	~AppWindowTeardown();
	AppWindowTeardown(const AppWindowTeardown&) = delete;
	AppWindowTeardown& operator=(const AppWindowTeardown&) = delete;

private:
	VorlaAppBase& mApp;
	SDL_Window* mPreviousWindow = nullptr;
	void* mPreviousContext = nullptr;
};

// The reverse-domain identifier given to the platform as the application id.
extern const char* const kAppIdentifier;

} // namespace Vorla
