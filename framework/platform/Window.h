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

// The reverse-domain identifier given to the platform as the application id.
extern const char* const kAppIdentifier;

} // namespace Vorla
