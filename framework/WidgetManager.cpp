// The widget manager in its plainest form: held keys and buttons, the modal stack, the
// logical/presentation rectangles and their mouse mapping, and the update and draw passes over
// the top-level widgets.
#include "framework/WidgetManager.h"

#include "framework/Widget.h"

namespace Vorla
{

namespace
{

int ButtonBit(int theClickCode)
{
	if (theClickCode < 0)
		return 2;
	if (theClickCode == 3)
		return 4;
	return 1;
}

} // namespace

WidgetManager::WidgetManager(VorlaAppBase* theApp) : mApp(theApp)
{
	mWidgetManager = this;
	mDefaultBelowModalFlagsMod.mRemoveFlags = WIDGET_FLAG_ALLOW_MOUSE | WIDGET_FLAG_ALLOW_FOCUS;
}

WidgetManager::~WidgetManager()
{
}

int WidgetManager::GetWidgetFlags()
{
	return mWindowHasFocus ? mWidgetFlags : mLostFocusFlagsMod.Apply(mWidgetFlags);
}

void WidgetManager::InitModalFlags(ModalFlags* theModalFlags)
{
	theModalFlags->mOverFlags = GetWidgetFlags();
	theModalFlags->mUnderFlags = mBelowModalFlagsMod.Apply(theModalFlags->mOverFlags);
	theModalFlags->mAboveModal = mBaseModalWidget == nullptr;
}

bool WidgetManager::UpdateFrame()
{
	ModalFlags aFlags;
	InitModalFlags(&aFlags);
	mUpdateCount++;
	mLastWMUpdateCount = mUpdateCount;
	UpdateAll(&aFlags);
	return mDirty;
}

bool WidgetManager::DrawScreen()
{
	bool aDrewSomething = false;
	for (Widget* aWidget : mWidgets)
	{
		if (aWidget->mDirty && aWidget->mVisible)
		{
			aWidget->mDirty = false;
			aDrewSomething = true;
		}
	}
	return aDrewSomething;
}

bool WidgetManager::MouseMove(int x, int y)
{
	mMouseIn = true;
	mLastMouseX = x;
	mLastMouseY = y;
	return true;
}

bool WidgetManager::MouseDown(int x, int y, int theClickCount)
{
	int aBit = ButtonBit(theClickCount);
	mActualDownButtons |= aBit;
	mDownButtons |= aBit;
	mLastDownButtonId = aBit == 2 ? -1 : (aBit == 4 ? 2 : 1);
	mLastMouseX = x;
	mLastMouseY = y;
	return true;
}

bool WidgetManager::MouseUp(int x, int y, int theClickCount)
{
	int aBit = ButtonBit(theClickCount);
	mActualDownButtons &= ~aBit;
	mDownButtons &= ~aBit;
	if (mDownButtons == 0)
		mLastDownWidget = nullptr;
	mLastMouseX = x;
	mLastMouseY = y;
	return true;
}

bool WidgetManager::MouseExit(int, int)
{
	mMouseIn = false;
	return true;
}

void WidgetManager::MouseWheel(int)
{
}

void WidgetManager::RemapMouse(int& theX, int& theY)
{
	if (mMouseSourceRect.mWidth != 0)
		theX = (theX - mMouseSourceRect.mX) * mMouseDestRect.mWidth / mMouseSourceRect.mWidth + mMouseDestRect.mX;
	if (mMouseSourceRect.mHeight != 0)
		theY = (theY - mMouseSourceRect.mY) * mMouseDestRect.mHeight / mMouseSourceRect.mHeight + mMouseDestRect.mY;
}

void WidgetManager::Resize(const TRect<int>& theMouseDestRect, const TRect<int>& theMouseSourceRect)
{
	mMouseDestRect = theMouseDestRect;
	mMouseSourceRect = theMouseSourceRect;
	mWidth = theMouseDestRect.mWidth + 2 * theMouseDestRect.mX;
	mHeight = theMouseDestRect.mHeight + 2 * theMouseDestRect.mY;
}

bool WidgetManager::KeyDown(int theKey)
{
	if (theKey >= 0 && theKey < 255)
		mKeyDown[theKey] = true;
	return true;
}

bool WidgetManager::KeyUp(int theKey)
{
	if (theKey >= 0 && theKey < 255)
		mKeyDown[theKey] = false;
	return true;
}

bool WidgetManager::KeyChar(char)
{
	return true;
}

bool WidgetManager::KeyText(std::string_view)
{
	return true;
}

void WidgetManager::GotFocus()
{
	mWindowHasFocus = true;
}

void WidgetManager::LostFocus()
{
	if (!mWindowHasFocus)
		return;
	mActualDownButtons = 0;
	for (bool& aKey : mKeyDown)
		aKey = false;
	mWindowHasFocus = false;
}

void WidgetManager::AddBaseModal(Widget* theWidget, const FlagsMod& theBelowFlagsMod)
{
	ModalLayer aLayer;
	aLayer.mBaseModalWidget = theWidget;
	aLayer.mPrevBaseModalWidget = mBaseModalWidget;
	aLayer.mPrevFocusWidget = mFocusWidget;
	aLayer.mPrevBelowModalFlagsMod = mBelowModalFlagsMod;
	mModalLayers.push_back(aLayer);
	mBelowModalFlagsMod = theBelowFlagsMod;
	mBaseModalWidget = theWidget;
}

void WidgetManager::AddBaseModal(Widget* theWidget)
{
	AddBaseModal(theWidget, mDefaultBelowModalFlagsMod);
}

void WidgetManager::RemoveBaseModal(Widget* theWidget)
{
	if (mModalLayers.empty() || mModalLayers.back().mBaseModalWidget != theWidget)
		return;
	const ModalLayer& aLayer = mModalLayers.back();
	mBaseModalWidget = aLayer.mPrevBaseModalWidget;
	mBelowModalFlagsMod = aLayer.mPrevBelowModalFlagsMod;
	mModalLayers.pop_back();
}

void WidgetManager::DisableWidget(Widget* theWidget)
{
	if (mOverWidget == theWidget)
		mOverWidget = nullptr;
	if (mLastDownWidget == theWidget)
	{
		mLastDownWidget = nullptr;
		mDownButtons = 0;
	}
	if (mFocusWidget == theWidget)
		mFocusWidget = nullptr;
	if (mBaseModalWidget == theWidget)
		mBaseModalWidget = nullptr;
}

void WidgetManager::DoMouseUps()
{
	mDownButtons = 0;
	mLastDownWidget = nullptr;
}

} // namespace Vorla
