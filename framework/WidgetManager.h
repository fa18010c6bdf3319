// The root of the widget tree and the single entry point of input, update and drawing for every
// widget: hover, capture, focus, held keys and buttons, the modal layers, and the mapping of
// window pixels to logical coordinates.
#pragma once
#include "framework/WidgetContainer.h"

#include <cstdint>
#include <list>
#include <string_view>

namespace Vorla
{

class Image;
class VorlaAppBase;

// One entry of the modal stack: the layer's first widget and what it replaced.
struct ModalLayer
{
	Widget* mBaseModalWidget = nullptr;
	Widget* mPrevBaseModalWidget = nullptr;
	Widget* mPrevFocusWidget = nullptr;
	FlagsMod mPrevBelowModalFlagsMod;
};

class WidgetManager : public WidgetContainer
{
public:
	Widget* mCtrlTabWidget = nullptr;
	VorlaAppBase* mApp;
	Image* mScreenImage = nullptr;
	Widget* mPopupCommandWidget = nullptr;
	bool mWindowHasFocus = true;
	Widget* mFocusWidget = nullptr;
	Widget* mLastDownWidget = nullptr;
	Widget* mOverWidget = nullptr;
	Widget* mBaseModalWidget = nullptr;
	FlagsMod mLostFocusFlagsMod;
	FlagsMod mBelowModalFlagsMod;
	FlagsMod mDefaultBelowModalFlagsMod;
	std::list<ModalLayer> mModalLayers;
	TRect<int> mMouseDestRect;
	TRect<int> mMouseSourceRect;
	bool mMouseIn = false;
	int32_t mLastMouseX = 0;
	int32_t mLastMouseY = 0;
	int32_t mDownButtons = 0;
	int32_t mActualDownButtons = 0;
	bool mKeyDown[256] = {};
	int32_t mLastDownButtonId = 0;
	int32_t mWidgetFlags = 0x3D;

	explicit WidgetManager(VorlaAppBase* theApp);
	~WidgetManager() override;

	int GetWidgetFlags();
	void InitModalFlags(ModalFlags* theModalFlags);
	bool UpdateFrame();
	bool DrawScreen();

	bool MouseMove(int x, int y);
	bool MouseDown(int x, int y, int theClickCount);
	bool MouseUp(int x, int y, int theClickCount);
	bool MouseExit(int x, int y);
	void MouseWheel(int theDelta);
	void RemapMouse(int& theX, int& theY);
	void Resize(const TRect<int>& theMouseDestRect, const TRect<int>& theMouseSourceRect);
	bool KeyDown(int theKey);
	bool KeyUp(int theKey);
	bool KeyChar(char theChar);
	bool KeyText(std::string_view theText);
	void GotFocus();
	void LostFocus();
	void AddBaseModal(Widget* theWidget, const FlagsMod& theBelowFlagsMod);
	void AddBaseModal(Widget* theWidget);
	void RemoveBaseModal(Widget* theWidget);
	void DisableWidget(Widget* theWidget);
	void DoMouseUps();
};

} // namespace Vorla
