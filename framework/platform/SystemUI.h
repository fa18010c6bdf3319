// The seam over the platform's message box and mouse cursors. The default source calls SDL;
// tests install their own to watch what the application shows, since SDL's offscreen video
// driver makes no cursors and a real message box would block. The box can be shown by a
// process of its own, started afresh from a program, instead of inside the calling process.
#pragma once
#include <cstdint>

struct SDL_Cursor;
struct SDL_Surface;
struct SDL_Window;

namespace Vorla
{

class SystemUISource
{
public:
	virtual ~SystemUISource() = default;
	virtual int ShowSimpleMessageBox(uint32_t theFlags, const char* theTitle, const char* theMessage,
		SDL_Window* theWindow) = 0;
	virtual SDL_Cursor* CreateSystemCursor(int theSystemCursorId) = 0;
	virtual SDL_Cursor* CreateColorCursor(SDL_Surface* theSurface, int theHotX, int theHotY) = 0;
	virtual void SetCursor(SDL_Cursor* theCursor) = 0;
	virtual int ShowCursor(int theToggle) = 0;
	virtual void FreeCursor(SDL_Cursor* theCursor) = 0;
	virtual SDL_Cursor* GetDefaultCursor() = 0;
};

// Installs a source for the whole process; null restores SDL's. The caller keeps ownership.
void SetSystemUISource(SystemUISource* theSource);
SystemUISource& GetSystemUISource();

// NOTE: SDL shows a box from a forked copy of the calling process that runs the locale, the
// allocator and the display library before it ends; a lock another thread held at the fork
// stays held in that copy for ever, and the caller waits for it. With a box program set, the
// default source starts that program afresh (spawned, nothing of this process runs in the
// child) to show the box, and waits for it. Null (the default) shows it in this process.
void SetBoxProgram(const char* thePath);
// A process the box program started to show a box: shows it and gives true with the exit code
// for the process in theExitCode; false when theArgs are not those of a box process.
bool RunBoxProcess(int argc, char** argv, int* theExitCode);

} // namespace Vorla
