// The mouse cursors of the application object: 13 cursor numbers shown as SDL system cursors,
// number 11 hiding the cursor, and optional colour cursors made from a memory image's pixels
// with a cache of the one colour cursor made last.
#include "framework/VorlaAppBase.h"

#include "framework/MemoryImage.h"
#include "framework/platform/SystemUI.h"

#include <SDL.h>

namespace Vorla
{

namespace
{

// The SDL system cursor of each cursor number (the entry of CURSOR_NONE is never used).
constexpr SDL_SystemCursor kSystemCursorOf[NUM_CURSORS] = {
	SDL_SYSTEM_CURSOR_ARROW,
	SDL_SYSTEM_CURSOR_HAND,
	SDL_SYSTEM_CURSOR_ARROW,
	SDL_SYSTEM_CURSOR_IBEAM,
	SDL_SYSTEM_CURSOR_NO,
	SDL_SYSTEM_CURSOR_SIZEALL,
	SDL_SYSTEM_CURSOR_SIZENESW,
	SDL_SYSTEM_CURSOR_SIZENS,
	SDL_SYSTEM_CURSOR_SIZENWSE,
	SDL_SYSTEM_CURSOR_SIZEWE,
	SDL_SYSTEM_CURSOR_WAIT,
	SDL_SYSTEM_CURSOR_ARROW,
	SDL_SYSTEM_CURSOR_ARROW,
};

} // namespace

void VorlaAppBase::SetCursor(int theCursorNum)
{
	mCursorNum = theCursorNum;
	EnforceCursor();
}

int VorlaAppBase::GetCursor()
{
	return mCursorNum;
}

void VorlaAppBase::EnforceCursor()
{
	SystemUISource& aUI = GetSystemUISource();
	int aNum = mCursorNum;
	if (mCrashOccurred || static_cast<unsigned>(aNum) > CURSOR_CUSTOM)
		aNum = CURSOR_POINTER;
	else if (aNum == CURSOR_NONE)
	{
		aUI.ShowCursor(0);
		return;
	}

	MemoryImage* anImage = mCustomCursorsEnabled ? dynamic_cast<MemoryImage*>(mCursorImages[aNum]) : nullptr;
	if (anImage != nullptr && anImage->mBits != nullptr)
	{
		if (mCustomCursor != nullptr && mCustomCursorImage == mCursorImages[aNum] && mCustomCursorIndex == aNum)
		{
			aUI.SetCursor(mCustomCursor);
			aUI.ShowCursor(1);
			return;
		}
		if (anImage->mWidth > 0 && anImage->mHeight > 0)
		{
			SDL_Surface* aSurface = SDL_CreateRGBSurfaceWithFormatFrom(anImage->mBits, anImage->mWidth,
				anImage->mHeight, 32, anImage->mWidth * 4, SDL_PIXELFORMAT_ARGB8888);
			SDL_Cursor* aCursor = aSurface != nullptr ? aUI.CreateColorCursor(aSurface, 0, 0) : nullptr;
			SDL_FreeSurface(aSurface);
			if (aCursor != nullptr)
			{
				if (mCustomCursor != nullptr)
					aUI.FreeCursor(mCustomCursor);
				mCustomCursor = aCursor;
				mCustomCursorImage = mCursorImages[aNum];
				mCustomCursorIndex = aNum;
				aUI.SetCursor(aCursor);
				aUI.ShowCursor(1);
				return;
			}
		}
	}

	if (mSystemCursors[aNum] == nullptr)
		mSystemCursors[aNum] = aUI.CreateSystemCursor(kSystemCursorOf[aNum]);
	if (mSystemCursors[aNum] != nullptr)
		aUI.SetCursor(mSystemCursors[aNum]);
	else if (SDL_Cursor* aDefault = aUI.GetDefaultCursor())
		aUI.SetCursor(aDefault);
	aUI.ShowCursor(1);
}

void VorlaAppBase::SetCursorImage(int theCursorNum, Image* theImage)
{
	if (static_cast<unsigned>(theCursorNum) > CURSOR_CUSTOM)
		return;
	if (theCursorNum == mCustomCursorIndex && theImage != mCursorImages[theCursorNum])
		ResetCustomCursorCache();
	mCursorImages[theCursorNum] = theImage;
	EnforceCursor();
}

void VorlaAppBase::EnableCustomCursors(bool enabled)
{
	if (enabled != mCustomCursorsEnabled)
	{
		mCustomCursorsEnabled = enabled;
		if (!enabled)
			ResetCustomCursorCache();
	}
	EnforceCursor();
}

void VorlaAppBase::ResetCustomCursorCache()
{
	if (mCustomCursor != nullptr)
		GetSystemUISource().FreeCursor(mCustomCursor);
	mCustomCursor = nullptr;
	mCustomCursorImage = nullptr;
	mCustomCursorIndex = -1;
}

// The destructor's release of every cursor this object made.
void VorlaAppBase::ReleaseCursors()
{
	ResetCustomCursorCache();
	for (SDL_Cursor*& aCursor : mSystemCursors)
	{
		if (aCursor != nullptr)
			GetSystemUISource().FreeCursor(aCursor);
		aCursor = nullptr;
	}
}

} // namespace Vorla
