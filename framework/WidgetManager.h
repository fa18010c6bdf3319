// The root of the widget tree and the single entry point of input, update and drawing for every
// widget: hover, capture, focus, held keys and buttons, the stack of modal layers, deferred
// overlays, and the mapping of window pixels to game coordinates.
#pragma once
#include "framework/KeyCodes.h"
#include "framework/WidgetContainer.h"

#include <cstdint>
#include <list>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorla
{

class Graphics;
class Image;
class VorlaAppBase;

// One entry of the modal stack: the layer's first widget and the manager's values it replaced.
struct ModalLayer
{
	Widget* mBaseModalWidget = nullptr;
	Widget* mPrevBaseModalWidget = nullptr;
	Widget* mPrevFocusWidget = nullptr;
	FlagsMod mPrevBelowModalFlagsMod;
};

// An overlay waiting to be drawn: the widget and its priority.
typedef std::vector<std::pair<Widget*, int>> DeferredOverlayVector;

class WidgetManager : public WidgetContainer
{
public:
	Widget* mCtrlTabWidget = nullptr;
	// The drawing context of the DrawScreen or DrawWidgetsTo pass in progress.
	Graphics* mCurrentGraphics = nullptr;
	VorlaAppBase* mApp;
	Image* mScreenImage = nullptr;
	// A top-level widget that any press outside it removes.
	Widget* mPopupCommandWidget = nullptr;
	DeferredOverlayVector mDeferredOverlayWidgets;
	// Lowest priority among the waiting overlays; 2147483647 when none.
	int32_t mMinDeferredOverlayPriority = 2147483647;
	bool mWindowHasFocus = true;
	Widget* mFocusWidget = nullptr;
	// The capture: the widget a held button went down on.
	Widget* mLastDownWidget = nullptr;
	Widget* mOverWidget = nullptr;
	// First widget of the top modal layer; null without one.
	Widget* mBaseModalWidget = nullptr;
	FlagsMod mLostFocusFlagsMod;
	FlagsMod mBelowModalFlagsMod;
	// Below a modal layer there is no mouse and no focus.
	FlagsMod mDefaultBelowModalFlagsMod { 0, WIDGET_FLAG_ALLOW_MOUSE | WIDGET_FLAG_ALLOW_FOCUS };
	// The last entry is the top layer.
	std::list<ModalLayer> mModalLayers;
	// The game area in game coordinates and in window pixels.
	TRect<int> mMouseDestRect;
	TRect<int> mMouseSourceRect;
	bool mMouseIn = false;
	int32_t mLastMouseX = 0;
	int32_t mLastMouseY = 0;
	// Button bits 1 left, 2 right, 4 middle: held on mLastDownWidget, and physically held.
	int32_t mDownButtons = 0;
	int32_t mActualDownButtons = 0;
	// Held state of the key codes 0 to 254.
	bool mKeyDown[256] = {};
	// Button of the last press: 1 left, -1 right, 2 middle.
	int32_t mLastDownButtonId = 0;
	int32_t mWidgetFlags = WIDGET_FLAG_UPDATE | WIDGET_FLAG_DRAW | WIDGET_FLAG_CLIP | WIDGET_FLAG_ALLOW_MOUSE |
		WIDGET_FLAG_ALLOW_FOCUS;

	explicit WidgetManager(VorlaAppBase* theApp);
	// NOTE: neither detaches nor deletes the top-level widgets; the application removes them first.
	~WidgetManager() override;

	void DisableWidget(Widget* theWidget) override;
	void SetFocus(Widget* theWidget) override;

	// mWidgetFlags, with mLostFocusFlagsMod applied while the window has no focus.
	int GetWidgetFlags();
	void InitModalFlags(ModalFlags* theModalFlags);

	// One fixed update of every widget; returns the root's dirty flag.
	bool UpdateFrame();
	bool UpdateFrameF(float theFrac);
	// Redraws the dirty top-level widgets into mScreenImage; false when nothing was drawn.
	bool DrawScreen();
	// Draws every visible top-level widget into g, dirty or not.
	void DrawWidgetsTo(Graphics* g);

	// Input in game coordinates. Every entry point returns true.
	bool MouseMove(int x, int y);
	bool MouseDrag(int x, int y);
	// Click code: 1 or 2 left (single, double), -1 or -2 right, 3 middle.
	bool MouseDown(int x, int y, int theClickCount);
	bool MouseUp(int x, int y, int theClickCount);
	bool MouseExit(int x, int y);
	void MouseWheel(int theDelta);
	// The hover update at (x, y).
	void MousePosition(int x, int y);
	// Re-evaluates hover after widgets were added, moved, resized, shown or hidden.
	void RehupMouse();
	// Window pixels to game coordinates.
	void RemapMouse(int& theX, int& theY);
	void Resize(const TRect<int>& theMouseDestRect, const TRect<int>& theMouseSourceRect);

	// NOTE: key codes come as plain ints (KeyCode values); codes outside 0 to 254 are delivered
	// without being recorded in mKeyDown.
	bool KeyDown(int theKey);
	bool KeyUp(int theKey);
	bool KeyChar(char theChar);
	bool KeyText(std::string_view theText);

	// The window gained or lost the focus.
	void GotFocus();
	void LostFocus();

	// Changes the top modal state without touching the stack.
	void SetBaseModal(Widget* theWidget, const FlagsMod& theBelowFlagsMod);
	void AddBaseModal(Widget* theWidget, const FlagsMod& theBelowFlagsMod);
	void AddBaseModal(Widget* theWidget);
	// Only the top layer can be removed.
	void RemoveBaseModal(Widget* theWidget);

	// Releases the buttons held on the capture and ends it.
	void DoMouseUps();
	// Sends mouse-up calls for theButtons on theWidget, nothing else.
	void DoMouseUps(Widget* theWidget, unsigned long theButtons);

	// The hit test in game coordinates; GetWidgetAt gives null for a disabled widget.
	Widget* GetWidgetAt(int x, int y, int* theWidgetX, int* theWidgetY);
	Widget* GetAnyWidgetAt(int x, int y, int* theWidgetX, int* theWidgetY);

	bool IsLeftButtonDown();
	bool IsRightButtonDown();
	bool IsMiddleButtonDown();

	void SetPopupCommandWidget(Widget* theList);
	void RemovePopupCommandWidget();

	void DeferOverlay(Widget* theWidget, int thePriority);
	// Draws every waiting overlay below theMaxPriority, lowest priority first.
	void FlushDeferredOverlayWidgets(int theMaxPriority);

	void FreeResources();

	// Hover flag and callbacks of one widget, leaving mOverWidget alone.
	void MouseEnter(Widget* theWidget);
	void MouseLeave(Widget* theWidget);

private:
	void EnterHover(Widget* theWidget);
	void EndHover();
	// Mouse-up calls for the given buttons, left, right, middle, at the last pointer position.
	void ForceRelease(Widget* theWidget, int theButtons);
	// The three checks made when the modal state changes.
	void CheckModalHover(Widget* theBaseModal, const FlagsMod& theBelowFlagsMod);
	void CheckModalCapture(Widget* theBaseModal, const FlagsMod& theBelowFlagsMod);
	void CheckModalFocus(Widget* theBaseModal, const FlagsMod& theBelowFlagsMod);
	// The hit test with the manager's flags; disabled widgets count as none.
	Widget* EnabledWidgetAt(int x, int y, int* theWidgetX, int* theWidgetY);
};

} // namespace Vorla
