// SDL's message box and cursor calls behind the system-interface seam.
#include "framework/platform/SystemUI.h"

#include <SDL.h>

namespace Vorla
{

namespace
{

class SDLSystemUI final : public SystemUISource
{
public:
	int ShowSimpleMessageBox(uint32_t theFlags, const char* theTitle, const char* theMessage,
		SDL_Window* theWindow) override
	{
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

} // namespace Vorla
