// The widget manager: hover, capture and mouse routing, keys and focus, the modal layers, the
// popup-command widget, the update and draw passes over the top-level widgets and the deferred
// overlays drawn between priorities.
#include "framework/WidgetManager.h"

#include "framework/Graphics.h"
#include "framework/VorlaAppBase.h"
#include "framework/Widget.h"

#include <algorithm>

namespace Vorla
{

namespace
{

// This value stands both for "nothing waiting" and for "no limit". As the largest int it gives way
// to a real priority in std::min, and DrawScreen passes it to flush all remaining overlays.
constexpr int kNoPriority = 2147483647;

enum
{
	BUTTON_BIT_LEFT = 1,
	BUTTON_BIT_RIGHT = 2,
	BUTTON_BIT_MIDDLE = 4
};

// The button bit a click code names.
int ButtonBit(int theClickCode)
{
	// Negative codes are the right button whatever the click count, so -1 and -2 both give 2. Code
	// 3 gives 4, and the rest, such as 1 and 2, count as left.
	if (theClickCode < 0)
		return BUTTON_BIT_RIGHT;
	if (theClickCode == 3)
		return BUTTON_BIT_MIDDLE;
	return BUTTON_BIT_LEFT;
}

// The CheckModal methods ask this first, so hover, capture and focus stay where they are under a
// layer that still allows them.
bool RemovesFlag(const FlagsMod& theMod, int theFlag)
{
	return (theMod.mRemoveFlags & theFlag) != 0;
}

} // namespace

WidgetManager::WidgetManager(VorlaAppBase* theApp) : mApp(theApp)
{
	mWidgetManager = this;
}

WidgetManager::~WidgetManager()
{
	// Both containers hold plain pointers, so clearing them drops the records and leaves the
	// widgets alone.
	mModalLayers.clear();
	mDeferredOverlayWidgets.clear();
}

int WidgetManager::GetWidgetFlags()
{
	return mWindowHasFocus ? mWidgetFlags : mLostFocusFlagsMod.Apply(mWidgetFlags);
}

// Prepares the flags a pass over the tree starts with. Without a modal layer everything counts as
// above it. With the default mask, widgets below lose mouse and focus but keep update, draw and
// clip.
void WidgetManager::InitModalFlags(ModalFlags* theModalFlags)
{
	theModalFlags->mOverFlags = GetWidgetFlags();
	theModalFlags->mUnderFlags = mBelowModalFlagsMod.Apply(theModalFlags->mOverFlags);
	theModalFlags->mAboveModal = mBaseModalWidget == nullptr;
}

// --- Hover and capture --------------------------------------------------------------------

void WidgetManager::MouseEnter(Widget* theWidget)
{
	// The flag changes before the callback, so a handler that reads mIsOver sees the new state.
	// MouseLeave keeps the same order.
	theWidget->mIsOver = true;
	theWidget->MouseEnter();
	if (theWidget->mDoFinger)
		theWidget->ShowFinger(true);
}

void WidgetManager::MouseLeave(Widget* theWidget)
{
	theWidget->mIsOver = false;
	theWidget->MouseLeave();
	if (theWidget->mDoFinger)
		theWidget->ShowFinger(false);
}

void WidgetManager::EnterHover(Widget* theWidget)
{
	mOverWidget = theWidget;
	MouseEnter(theWidget);
}

// mOverWidget must not be null here; the callers test it. The field is cleared before the
// callbacks, so a handler that gets back into the hover code cannot cause a second leave for the
// same widget.
void WidgetManager::EndHover()
{
	Widget* aWidget = mOverWidget;
	mOverWidget = nullptr;
	MouseLeave(aWidget);
}

// Sends one MouseUp for each set bit. With theButtons 5 the widget gets code 1, then code 3. The
// mask is a copy, so callers may clear mDownButtons before or after, and the capture fields are
// left to them.
void WidgetManager::ForceRelease(Widget* theWidget, int theButtons)
{
	static const int kBits[3] = { BUTTON_BIT_LEFT, BUTTON_BIT_RIGHT, BUTTON_BIT_MIDDLE };
	// Runs parallel to kBits and must stay in step with ButtonBit, which maps these codes back to
	// the same bits.
	static const int kCodes[3] = { 1, -1, 3 };
	for (int i = 0; i < 3; i++)
	{
		if ((theButtons & kBits[i]) == 0)
			continue;
		// NOTE: relative to the absolute position, so a captured child gets its own coordinates.
		TPoint<int> aPos = theWidget->GetAbsPos();
		theWidget->mIsDown = false;
		theWidget->MouseUp(mLastMouseX - aPos.mX, mLastMouseY - aPos.mY, kCodes[i]);
	}
}

// A disabled widget still blocks the point: the result is null, and the search does not go on to a
// widget behind it.
Widget* WidgetManager::EnabledWidgetAt(int x, int y, int* theWidgetX, int* theWidgetY)
{
	bool aFound = false;
	Widget* aWidget = GetWidgetAtHelper(x, y, GetWidgetFlags(), &aFound, theWidgetX, theWidgetY);
	if (aWidget != nullptr && aWidget->mDisabled)
		return nullptr;
	return aWidget;
}

Widget* WidgetManager::GetWidgetAt(int x, int y, int* theWidgetX, int* theWidgetY)
{
	// Local variables take the hit position, so the caller's outputs keep their old values when
	// nothing is found. Either output pointer may be null.
	int aLocalX = 0;
	int aLocalY = 0;
	Widget* aWidget = EnabledWidgetAt(x, y, &aLocalX, &aLocalY);
	if (aWidget != nullptr)
	{
		if (theWidgetX != nullptr)
			*theWidgetX = aLocalX;
		if (theWidgetY != nullptr)
			*theWidgetY = aLocalY;
	}
	return aWidget;
}

Widget* WidgetManager::GetAnyWidgetAt(int x, int y, int* theWidgetX, int* theWidgetY)
{
	bool aFound = false;
	return GetWidgetAtHelper(x, y, GetWidgetFlags(), &aFound, theWidgetX, theWidgetY);
}

void WidgetManager::MousePosition(int x, int y)
{
	// The old position is kept to tell a real move from a repeated test at the same point, which
	// RehupMouse makes.
	const int anOldX = mLastMouseX;
	const int anOldY = mLastMouseY;
	mLastMouseX = x;
	mLastMouseY = y;

	int aLocalX = 0;
	int aLocalY = 0;
	bool aFound = false;
	Widget* aWidget = GetWidgetAtHelper(x, y, GetWidgetFlags(), &aFound, &aLocalX, &aLocalY);
	if (aWidget == nullptr || aWidget->mDisabled)
	{
		if (mOverWidget != nullptr)
			EndHover();
		return;
	}
	// The old widget gets its leave before the new one gets its enter. A newly hovered widget is
	// sent a MouseMove even if the pointer stood still, while one already hovered gets it only
	// when x or y changed.
	if (aWidget != mOverWidget)
	{
		if (mOverWidget != nullptr)
			EndHover();
		EnterHover(aWidget);
		aWidget->MouseMove(aLocalX, aLocalY);
	}
	else if (x != anOldX || y != anOldY)
		aWidget->MouseMove(aLocalX, aLocalY);
}

bool WidgetManager::MouseMove(int x, int y)
{
	mMouseIn = true;
	// mDownButtons is also set by a press that hit no widget, so moves after such a press go to
	// MouseDrag and give no hover until the release.
	if (mDownButtons == 0)
	{
		MousePosition(x, y);
		return true;
	}
	return MouseDrag(x, y);
}

bool WidgetManager::MouseDrag(int x, int y)
{
	mMouseIn = true;
	mLastMouseX = x;
	mLastMouseY = y;
	if (mOverWidget != nullptr && mOverWidget != mLastDownWidget)
		EndHover();

	// A local copy, because the drag handler may end the capture. The hover test further down
	// reads mLastDownWidget again for that reason.
	Widget* aCapture = mLastDownWidget;
	if (aCapture == nullptr)
		return true;
	TPoint<int> aPos = aCapture->GetAbsPos();
	aCapture->MouseDrag(x - aPos.mX, y - aPos.mY);

	// While a button is held only the captured widget can be hovered.
	Widget* aWidget = EnabledWidgetAt(x, y, nullptr, nullptr);
	// The null test matters when the handler ended the capture and nothing lies under the pointer:
	// both sides are then null and equal, and EnterHover would be given null.
	if (aWidget == mLastDownWidget && aWidget != nullptr)
	{
		if (mOverWidget == nullptr)
			EnterHover(aWidget);
	}
	else if (mOverWidget != nullptr)
		EndHover();
	return true;
}

bool WidgetManager::MouseDown(int x, int y, int theClickCount)
{
	const int aBit = ButtonBit(theClickCount);
	// The physical state is kept apart from mDownButtons, which can be cleared early by a forced
	// release while the user still holds the button.
	mActualDownButtons |= aBit;
	// Hover is brought up to date first, so a widget gets its enter before its press even when no
	// move came in between.
	MousePosition(x, y);

	// The popup goes before the hit test below, so the target is picked from the tree as it stands
	// after the removal. A press inside the popup leaves it open.
	if (mPopupCommandWidget != nullptr && !mPopupCommandWidget->Contains(x, y))
		RemovePopupCommandWidget();

	int aLocalX = 0;
	int aLocalY = 0;
	Widget* aTarget = EnabledWidgetAt(x, y, &aLocalX, &aLocalY);
	if (mLastDownWidget != nullptr)
	{
		// A further button while one is held goes to the capture, in its own coordinates.
		aTarget = mLastDownWidget;
		TPoint<int> aPos = aTarget->GetAbsPos();
		aLocalX = x - aPos.mX;
		aLocalY = y - aPos.mY;
	}

	mDownButtons |= aBit;
	mLastDownButtonId = aBit == BUTTON_BIT_LEFT ? 1 : (aBit == BUTTON_BIT_RIGHT ? -1 : 2);
	// The capture is recorded before any handler runs. If SetFocus or MouseDown leads to a modal
	// layer or disables the widget, those paths find the capture and release it.
	mLastDownWidget = aTarget;
	if (aTarget == nullptr)
		return true;

	// Focus moves before the press is delivered, so the MouseDown handler already runs with the
	// new focus.
	if (aTarget->WantsFocus())
		SetFocus(aTarget);
	aTarget->mIsDown = true;
	aTarget->MouseDown(aLocalX, aLocalY, theClickCount);
	return true;
}

bool WidgetManager::MouseUp(int x, int y, int theClickCount)
{
	const int aBit = ButtonBit(theClickCount);
	mActualDownButtons &= ~aBit;
	// The old mask shows whether this press is still open. After a forced release the bit is gone,
	// so the physical release that follows sends no second MouseUp.
	const int anOldButtons = mDownButtons;
	mDownButtons &= ~aBit;

	Widget* aCapture = mLastDownWidget;
	if (aCapture != nullptr && (anOldButtons & aBit) != 0)
	{
		// The capture lasts until the last button is up. With left and right held the mask is 3:
		// releasing left leaves 2 and keeps it, then releasing right leaves 0 and ends it. It is
		// cleared before the callback so that a handler sees the final state.
		if (mDownButtons == 0)
			mLastDownWidget = nullptr;
		TPoint<int> aPos = aCapture->GetAbsPos();
		aCapture->mIsDown = false;
		aCapture->MouseUp(x - aPos.mX, y - aPos.mY, theClickCount);
	}

	// Runs after the release, so the widget now under the pointer gets its enter once the drag is
	// over.
	MousePosition(x, y);
	return true;
}

bool WidgetManager::MouseExit(int, int)
{
	// Keeps RehupMouse from bringing hover back at the last known point while the pointer is
	// outside. A capture is not touched.
	mMouseIn = false;
	if (mOverWidget != nullptr)
	{
		// NOTE: here the hover field is cleared after the callbacks.
		MouseLeave(mOverWidget);
		mOverWidget = nullptr;
	}
	return true;
}

// The wheel follows the focus, not the pointer; without a focus widget the turn is dropped.
void WidgetManager::MouseWheel(int theDelta)
{
	if (mFocusWidget != nullptr)
		mFocusWidget->MouseWheel(theDelta);
}

void WidgetManager::RehupMouse()
{
	// Without a capture the whole hover test is repeated at the last point. With one, hover can
	// only be ended here, and MouseDrag brings it back on the next move.
	if (mLastDownWidget == nullptr)
	{
		if (mMouseIn)
			MousePosition(mLastMouseX, mLastMouseY);
		return;
	}
	if (mOverWidget != nullptr && EnabledWidgetAt(mLastMouseX, mLastMouseY, nullptr, nullptr) != mLastDownWidget)
		EndHover();
}

// Ends the press without waiting for the physical release. mActualDownButtons stays set, so
// IsLeftButtonDown still reports the button. The handlers run while the capture fields still hold
// their old values.
void WidgetManager::DoMouseUps()
{
	if (mLastDownWidget == nullptr || mDownButtons == 0)
		return;
	Widget* aCapture = mLastDownWidget;
	const int aButtons = mDownButtons;
	ForceRelease(aCapture, aButtons);
	mDownButtons = 0;
	mLastDownWidget = nullptr;
}

void WidgetManager::DoMouseUps(Widget* theWidget, unsigned long theButtons)
{
	ForceRelease(theWidget, static_cast<int>(theButtons));
}

// Scales each axis on its own, multiplying before the integer division to keep precision. With
// source x 100, width 1600 and destination x 0, width 800, a pixel at 900 becomes 800 * 800 / 1600
// = 400.
void WidgetManager::RemapMouse(int& theX, int& theY)
{
	// NOTE: an empty source (no Resize yet) leaves the point unchanged instead of dividing by 0.
	if (mMouseSourceRect.mWidth != 0)
		theX = (theX - mMouseSourceRect.mX) * mMouseDestRect.mWidth / mMouseSourceRect.mWidth + mMouseDestRect.mX;
	if (mMouseSourceRect.mHeight != 0)
		theY = (theY - mMouseSourceRect.mY) * mMouseDestRect.mHeight / mMouseSourceRect.mHeight + mMouseDestRect.mY;
}

void WidgetManager::Resize(const TRect<int>& theMouseDestRect, const TRect<int>& theMouseSourceRect)
{
	mMouseDestRect = theMouseDestRect;
	mMouseSourceRect = theMouseSourceRect;
	// The destination offset counts as a margin on both sides: x 80 with width 640 gives a root
	// width of 640 + 160 = 800.
	mWidth = theMouseDestRect.mWidth + 2 * theMouseDestRect.mX;
	mHeight = theMouseDestRect.mHeight + 2 * theMouseDestRect.mY;
}

bool WidgetManager::IsLeftButtonDown()
{
	return (mActualDownButtons & BUTTON_BIT_LEFT) != 0;
}

bool WidgetManager::IsRightButtonDown()
{
	return (mActualDownButtons & BUTTON_BIT_RIGHT) != 0;
}

bool WidgetManager::IsMiddleButtonDown()
{
	return (mActualDownButtons & BUTTON_BIT_MIDDLE) != 0;
}

// --- Keys and focus -----------------------------------------------------------------------

bool WidgetManager::KeyDown(int theKey)
{
	// Codes outside the range would index past the recorded keys, so they skip the table and still
	// reach the focus widget.
	if (theKey >= 0 && theKey < 255)
		mKeyDown[theKey] = true;
	if (mFocusWidget != nullptr)
		mFocusWidget->KeyDown(static_cast<KeyCode>(theKey));
	return true;
}

bool WidgetManager::KeyUp(int theKey)
{
	if (theKey >= 0 && theKey < 255)
		mKeyDown[theKey] = false;
	// The release of Ctrl+Tab reaches no widget.
	if (theKey == KEYCODE_TAB && mKeyDown[KEYCODE_CONTROL])
		return true;
	if (mFocusWidget != nullptr)
		mFocusWidget->KeyUp(static_cast<KeyCode>(theKey));
	return true;
}

bool WidgetManager::KeyChar(char theChar)
{
	// Ctrl+Tab belongs to mCtrlTabWidget alone. Without one the character is swallowed and does
	// not fall through to the focus widget.
	if (theChar == '\t' && mKeyDown[KEYCODE_CONTROL])
	{
		if (mCtrlTabWidget != nullptr)
			mCtrlTabWidget->KeyChar(theChar);
		return true;
	}
	if (mFocusWidget != nullptr)
		mFocusWidget->KeyChar(theChar);
	return true;
}

bool WidgetManager::KeyText(std::string_view theText)
{
	if (mFocusWidget != nullptr)
		mFocusWidget->KeyText(theText);
	return true;
}

void WidgetManager::SetFocus(Widget* theWidget)
{
	// Setting the same widget again sends neither LostFocus nor GotFocus.
	if (theWidget == mFocusWidget)
		return;
	if (mFocusWidget != nullptr)
		mFocusWidget->LostFocus();
	// A widget that does not belong to this manager cannot hold the focus; asking for one clears
	// the focus just as null does.
	if (theWidget != nullptr && theWidget->mWidgetManager == this)
	{
		mFocusWidget = theWidget;
		// While the window is inactive the widget is only recorded. The manager's own GotFocus
		// calls it once the window is active again.
		if (mWindowHasFocus)
			theWidget->GotFocus();
	}
	else
		mFocusWidget = nullptr;
}

void WidgetManager::GotFocus()
{
	if (mWindowHasFocus)
		return;
	mWindowHasFocus = true;
	if (mFocusWidget != nullptr)
		mFocusWidget->GotFocus();
}

void WidgetManager::LostFocus()
{
	if (!mWindowHasFocus)
		return;
	// Releases may go to another window from now on, so held buttons and keys are let go here;
	// otherwise they would stay down.
	mActualDownButtons = 0;
	for (int aKey = 0; aKey < 255; aKey++)
	{
		if (!mKeyDown[aKey])
			continue;
		mKeyDown[aKey] = false;
		// Same rule as in KeyUp: with Ctrl held, the release of Tab is not passed on.
		if (aKey == KEYCODE_TAB && mKeyDown[KEYCODE_CONTROL])
			continue;
		// Read afresh: a key-up handler may move the focus.
		if (mFocusWidget != nullptr)
			mFocusWidget->KeyUp(static_cast<KeyCode>(aKey));
	}
	// Cleared after the key releases, so a handler that moves the focus still triggers GotFocus on
	// the new widget, and the LostFocus below then pairs with it.
	mWindowHasFocus = false;
	if (mFocusWidget != nullptr)
		mFocusWidget->LostFocus();
}

// --- Modal layers -------------------------------------------------------------------------

void WidgetManager::CheckModalHover(Widget* theBaseModal, const FlagsMod& theBelowFlagsMod)
{
	if (mOverWidget != nullptr && RemovesFlag(theBelowFlagsMod, WIDGET_FLAG_ALLOW_MOUSE) &&
		IsBelow(mOverWidget, theBaseModal))
		EndHover();
}

void WidgetManager::CheckModalCapture(Widget* theBaseModal, const FlagsMod& theBelowFlagsMod)
{
	if (mLastDownWidget != nullptr && RemovesFlag(theBelowFlagsMod, WIDGET_FLAG_ALLOW_MOUSE) &&
		IsBelow(mLastDownWidget, theBaseModal))
	{
		// The fields are cleared before the MouseUp calls, so a handler that changes the modal
		// state again finds no capture to release twice.
		Widget* aCapture = mLastDownWidget;
		const int aButtons = mDownButtons;
		mLastDownWidget = nullptr;
		mDownButtons = 0;
		ForceRelease(aCapture, aButtons);
	}
}

void WidgetManager::CheckModalFocus(Widget* theBaseModal, const FlagsMod& theBelowFlagsMod)
{
	if (mFocusWidget != nullptr && RemovesFlag(theBelowFlagsMod, WIDGET_FLAG_ALLOW_FOCUS) &&
		IsBelow(mFocusWidget, theBaseModal))
	{
		Widget* aFocus = mFocusWidget;
		mFocusWidget = nullptr;
		aFocus->LostFocus();
	}
}

void WidgetManager::SetBaseModal(Widget* theWidget, const FlagsMod& theBelowFlagsMod)
{
	// Mask and base are stored before the checks, because the callbacks they make may run hit
	// tests, which must already see the new layer.
	mBelowModalFlagsMod = theBelowFlagsMod;
	mBaseModalWidget = theWidget;
	CheckModalHover(theWidget, theBelowFlagsMod);
	CheckModalCapture(theWidget, theBelowFlagsMod);
	CheckModalFocus(theWidget, theBelowFlagsMod);
}

void WidgetManager::AddBaseModal(Widget* theWidget, const FlagsMod& theBelowFlagsMod)
{
	// The old state is saved before SetBaseModal, whose focus check may clear mFocusWidget. The
	// record is also pushed first, so a layer added from one of the callbacks lands above this
	// one.
	ModalLayer aLayer;
	aLayer.mBaseModalWidget = theWidget;
	aLayer.mPrevBaseModalWidget = mBaseModalWidget;
	aLayer.mPrevFocusWidget = mFocusWidget;
	aLayer.mPrevBelowModalFlagsMod = mBelowModalFlagsMod;
	mModalLayers.push_back(aLayer);
	SetBaseModal(theWidget, theBelowFlagsMod);
}

void WidgetManager::AddBaseModal(Widget* theWidget)
{
	AddBaseModal(theWidget, mDefaultBelowModalFlagsMod);
}

void WidgetManager::RemoveBaseModal(Widget* theWidget)
{
	// A request for a layer that is not on top is ignored, which keeps the saved values in stack
	// order.
	if (mModalLayers.empty() || mModalLayers.back().mBaseModalWidget != theWidget)
		return;
	for (;;)
	{
		const ModalLayer aLayer = mModalLayers.back();
		const bool isSingle = mModalLayers.size() == 1;
		mBaseModalWidget = aLayer.mPrevBaseModalWidget;
		mBelowModalFlagsMod = aLayer.mPrevBelowModalFlagsMod;
		// The restored layer has its own mask, so hover, capture and focus are tested again for
		// widgets lying below its base.
		CheckModalHover(mBaseModalWidget, mBelowModalFlagsMod);
		CheckModalCapture(mBaseModalWidget, mBelowModalFlagsMod);
		CheckModalFocus(mBaseModalWidget, mBelowModalFlagsMod);
		// The saved focus comes back only when nothing holds the focus, so a widget that kept it
		// is not disturbed.
		if (mFocusWidget == nullptr)
		{
			// NOTE: without the window-focus test of SetFocus.
			mFocusWidget = aLayer.mPrevFocusWidget;
			if (mFocusWidget != nullptr)
				mFocusWidget->GotFocus();
		}
		// Suppose layer A's base was cleared and B was then added, saving null. Removing B
		// restores null with A's record still there, so the loop pops A too. A sole layer also
		// restores null, and isSingle stops the loop there.
		mModalLayers.pop_back();
		// A layer whose saved base left the tree is popped together with the one above it.
		if (isSingle || mBaseModalWidget != nullptr || mModalLayers.empty())
			break;
	}
}

// Takes hover, capture, focus and the base modal role from the widget, so events stop reaching it
// through those fields. Capture and focus are cleared before their callbacks.
void WidgetManager::DisableWidget(Widget* theWidget)
{
	if (mOverWidget == theWidget)
		EndHover();
	if (mLastDownWidget == theWidget)
	{
		mLastDownWidget = nullptr;
		ForceRelease(theWidget, mDownButtons);
		mDownButtons = 0;
	}
	if (mFocusWidget == theWidget)
	{
		mFocusWidget = nullptr;
		theWidget->LostFocus();
	}
	// The stack records stay, so the later RemoveBaseModal still finds this widget on top.
	if (mBaseModalWidget == theWidget)
		mBaseModalWidget = nullptr;
}

// --- Popup command widget -----------------------------------------------------------------

void WidgetManager::SetPopupCommandWidget(Widget* theList)
{
	mPopupCommandWidget = theList;
	AddWidget(theList);
}

void WidgetManager::RemovePopupCommandWidget()
{
	if (mPopupCommandWidget == nullptr)
		return;
	Widget* aWidget = mPopupCommandWidget;
	// Cleared before RemoveWidget, so a callback that asks for the removal again finds nothing to
	// do.
	mPopupCommandWidget = nullptr;
	RemoveWidget(aWidget);
}

// --- Frames -------------------------------------------------------------------------------

bool WidgetManager::UpdateFrame()
{
	ModalFlags aFlags;
	InitModalFlags(&aFlags);
	// Both counters move before the widgets run, so each widget updated in this frame reads the
	// new number. UpdateFrameF leaves them unchanged.
	mUpdateCount++;
	mLastWMUpdateCount = mUpdateCount;
	UpdateAll(&aFlags);
	return mDirty;
}

bool WidgetManager::UpdateFrameF(float theFrac)
{
	ModalFlags aFlags;
	InitModalFlags(&aFlags);
	UpdateFAll(&aFlags, theFrac);
	return mDirty;
}

bool WidgetManager::DrawScreen()
{
	ModalFlags aFlags;
	InitModalFlags(&aFlags);

	int aDirtyCount = 0;
	for (Widget* aWidget : mWidgets)
		if (aWidget->mDirty)
			aDirtyCount++;

	// Overlays left from an earlier pass are dropped, so this pass draws only those deferred while
	// it runs.
	mDeferredOverlayWidgets.clear();
	mMinDeferredOverlayPriority = kNoPriority;

	Graphics aScreenGraphics(mScreenImage);
	// Points at a local object, so it has to be reset to null before this method returns.
	mCurrentGraphics = &aScreenGraphics;

	bool aDrewSomething = false;
	if (aDirtyCount != 0)
	{
		Graphics aGameGraphics(aScreenGraphics);
		aGameGraphics.Translate(-mMouseDestRect.mX, -mMouseDestRect.mY);
		const bool is3D = mApp != nullptr && mApp->Is3DAccelerated();
		for (Widget* aWidget : mWidgets)
		{
			// Comes before the dirty test: a clean or hidden modal widget is skipped, yet the
			// widgets after it must still count as above the layer.
			if (aWidget == mBaseModalWidget)
				aFlags.mAboveModal = true;
			if (!aWidget->mDirty || !aWidget->mVisible)
				continue;
			// Each widget gets its own copy, so its translation and drawing settings do not carry
			// over to the next.
			Graphics aWidgetGraphics(aGameGraphics);
			aWidgetGraphics.SetFastStretch(!is3D);
			aWidgetGraphics.SetLinearBlend(is3D);
			aWidgetGraphics.Translate(aWidget->mX, aWidget->mY);
			aWidget->DrawAll(&aFlags, &aWidgetGraphics);
			// A dirty but hidden widget never gets this far, so it keeps its flag and is drawn in
			// the first pass after it is shown.
			aWidget->mDirty = false;
			aDrewSomething = true;
		}
	}

	FlushDeferredOverlayWidgets(kNoPriority);
	mCurrentGraphics = nullptr;
	return aDrewSomething;
}

// Needs a valid g, which is used without the destination offset. Dirty flags are not changed, so
// the next DrawScreen still redraws what was waiting.
void WidgetManager::DrawWidgetsTo(Graphics* g)
{
	mCurrentGraphics = g;
	ModalFlags aFlags;
	InitModalFlags(&aFlags);
	for (Widget* aWidget : mWidgets)
	{
		if (!aWidget->mVisible)
			continue;
		Graphics aWidgetGraphics(*g);
		aWidgetGraphics.SetFastStretch(true);
		aWidgetGraphics.Translate(aWidget->mX, aWidget->mY);
		aWidget->DrawAll(&aFlags, &aWidgetGraphics);
	}
	mCurrentGraphics = nullptr;
}

void WidgetManager::DeferOverlay(Widget* theWidget, int thePriority)
{
	mDeferredOverlayWidgets.push_back(std::make_pair(theWidget, thePriority));
	mMinDeferredOverlayPriority = std::min(mMinDeferredOverlayPriority, thePriority);
}

// Each turn of the outer loop draws one priority and finds the next higher one. With 5, 2 and 5
// waiting and a limit of 5, it draws the 2, finds 5 and returns, leaving both for a later flush.
void WidgetManager::FlushDeferredOverlayWidgets(int theMaxPriority)
{
	for (;;)
	{
		if (mDeferredOverlayWidgets.empty())
		{
			mMinDeferredOverlayPriority = kNoPriority;
			return;
		}
		int aNextPriority = kNoPriority;
		// By index: an overlay drawn here may defer another, which is visited too.
		for (size_t i = 0; i < mDeferredOverlayWidgets.size(); i++)
		{
			// Widget and priority are copied out, because DrawOverlay may defer another overlay
			// and the growing vector can move its entries.
			Widget* aWidget = mDeferredOverlayWidgets[i].first;
			if (aWidget == nullptr)
				continue;
			const int aPriority = mDeferredOverlayWidgets[i].second;
			if (aPriority != mMinDeferredOverlayPriority)
			{
				aNextPriority = std::min(aNextPriority, aPriority);
				continue;
			}
			// A drawn entry keeps its place with a null widget.
			mDeferredOverlayWidgets[i].first = nullptr;
			// Without a drawing context the entry is still used up, so the loop makes progress.
			if (mCurrentGraphics == nullptr)
				continue;
			Graphics anOverlayGraphics(*mCurrentGraphics);
			// The same two shifts as in DrawScreen, so an overlay lines up with its widget's
			// normal drawing.
			anOverlayGraphics.Translate(-mMouseDestRect.mX, -mMouseDestRect.mY);
			anOverlayGraphics.Translate(aWidget->mX, aWidget->mY);
			anOverlayGraphics.SetLinearBlend(anOverlayGraphics.mIs3D);
			anOverlayGraphics.SetFastStretch(!anOverlayGraphics.mIs3D);
			aWidget->DrawOverlay(&anOverlayGraphics, aPriority);
		}
		mMinDeferredOverlayPriority = aNextPriority;
		// No other priority was seen, so the vector holds only null entries and can be emptied.
		if (aNextPriority == kNoPriority)
		{
			mDeferredOverlayWidgets.clear();
			return;
		}
		if (theMaxPriority <= aNextPriority)
			return;
	}
}

void WidgetManager::FreeResources()
{
}

} // namespace Vorla
