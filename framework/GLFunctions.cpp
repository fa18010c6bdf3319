// Filling the GL entry-point table through a lookup function (SDL's in the program) and the
// checks the renderer makes before it relies on the table.
#include "framework/GLFunctions.h"

namespace Vorla
{

GLFunctions gGL;

namespace
{

enum GLGroup
{
	REQUIRED,
	FRAMEBUFFER,
	OPTIONAL
};

struct GLEntry
{
	const char* mName;
	GLGroup mGroup;
	bool (*mPresent)();
};

#define VORLA_GL_ENTRY(theName, theType, theGroup) \
	{ "gl" #theName, theGroup, [] { return gGL.theName != nullptr; } },
constexpr GLEntry kGLEntries[] = { VORLA_GL_FUNCTIONS(VORLA_GL_ENTRY) };
#undef VORLA_GL_ENTRY

} // namespace

bool GLLoadFunctions(GLLookupFunction theLookup)
{
	if (theLookup == nullptr || theLookup("glGetString") == nullptr)
		return false;
#define VORLA_GL_LOAD(theName, theType, theGroup) gGL.theName = reinterpret_cast<theType>(theLookup("gl" #theName));
	VORLA_GL_FUNCTIONS(VORLA_GL_LOAD)
#undef VORLA_GL_LOAD
	return true;
}

const char* GLMissingRequiredFunction()
{
	for (const GLEntry& anEntry : kGLEntries)
		if (anEntry.mGroup == REQUIRED && !anEntry.mPresent())
			return anEntry.mName;
	return nullptr;
}

bool GLHasFramebufferFunctions()
{
	for (const GLEntry& anEntry : kGLEntries)
		if (anEntry.mGroup == FRAMEBUFFER && !anEntry.mPresent())
			return false;
	return true;
}

} // namespace Vorla
