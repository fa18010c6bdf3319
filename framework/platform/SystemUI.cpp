// SDL's message box and cursor calls behind the system-interface seam, and the box shown by a
// process of its own: spawned from the box program, which shows it and ends.
#include "framework/platform/SystemUI.h"

#include <SDL.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace Vorla
{

namespace
{

// The first argument of a box process; its next three are the flags, the title and the text.
constexpr const char* kBoxArgument = "--tarvon-message-box";

std::string gBoxProgram;

// Shows the box from a spawned box process and waits for it, again after a signal; the process
// leads a process group of its own, so that ending the group ends whatever it started.
int ShowBoxInOwnProcess(uint32_t theFlags, const char* theTitle, const char* theMessage)
{
	std::string aFlags = std::to_string(theFlags);
	std::string aTitle = theTitle != nullptr ? theTitle : "";
	std::string aMessage = theMessage != nullptr ? theMessage : "";
	char* anArgs[] = {gBoxProgram.data(), const_cast<char*>(kBoxArgument), aFlags.data(), aTitle.data(),
		aMessage.data(), nullptr};
	posix_spawnattr_t anAttributes;
	posix_spawnattr_init(&anAttributes);
	posix_spawnattr_setflags(&anAttributes, POSIX_SPAWN_SETPGROUP);
	posix_spawnattr_setpgroup(&anAttributes, 0);
	pid_t aBox = 0;
	const int aSpawned = posix_spawn(&aBox, gBoxProgram.c_str(), nullptr, &anAttributes, anArgs, environ);
	posix_spawnattr_destroy(&anAttributes);
	if (aSpawned != 0)
		return -1;
	int aStatus = 0;
	while (waitpid(aBox, &aStatus, 0) == -1)
	{
		if (errno != EINTR)
			return -1;
	}
	return WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0 ? 0 : -1;
}

class SDLSystemUI final : public SystemUISource
{
public:
	int ShowSimpleMessageBox(uint32_t theFlags, const char* theTitle, const char* theMessage,
		SDL_Window* theWindow) override
	{
		if (!gBoxProgram.empty())
			return ShowBoxInOwnProcess(theFlags, theTitle, theMessage);
		return SDL_ShowSimpleMessageBox(theFlags, theTitle, theMessage, theWindow);
	}
	SDL_Cursor* CreateSystemCursor(int theSystemCursorId) override
	{
		return SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(theSystemCursorId));
	}
	SDL_Cursor* CreateColorCursor(SDL_Surface* theSurface, int theHotX, int theHotY) override
	{
		return SDL_CreateColorCursor(theSurface, theHotX, theHotY);
	}
	void SetCursor(SDL_Cursor* theCursor) override { SDL_SetCursor(theCursor); }
	int ShowCursor(int theToggle) override { return SDL_ShowCursor(theToggle); }
	void FreeCursor(SDL_Cursor* theCursor) override { SDL_FreeCursor(theCursor); }
	SDL_Cursor* GetDefaultCursor() override { return SDL_GetDefaultCursor(); }
};

SDLSystemUI gSDLSystemUI;
SystemUISource* gSystemUISource = nullptr;

} // namespace

void SetSystemUISource(SystemUISource* theSource)
{
	gSystemUISource = theSource;
}

SystemUISource& GetSystemUISource()
{
	return gSystemUISource != nullptr ? *gSystemUISource : gSDLSystemUI;
}

void SetBoxProgram(const char* thePath)
{
	gBoxProgram = thePath != nullptr ? thePath : "";
}

bool RunBoxProcess(int argc, char** argv, int* theExitCode)
{
	if (argc != 5 || argv == nullptr || std::strcmp(argv[1], kBoxArgument) != 0)
		return false;
	const uint32_t aFlags = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
	*theExitCode = SDL_ShowSimpleMessageBox(aFlags, argv[3], argv[4], nullptr) == 0 ? 0 : 1;
	return true;
}

} // namespace Vorla
