// The seam over the platform's message box and mouse cursors. The default source calls SDL;
// tests install their own to watch what the application shows, since SDL's offscreen video
// driver makes no cursors and a real message box would block.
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

} // namespace Vorla
