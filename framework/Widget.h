// The on-screen element of the widget toolkit: a container with visibility, mouse visibility,
// a disabled state, focus, hover and pressed flags, a colour table, mouse insets and tab links.
// It gives every input handler a default body and draws text and numbers for its derivers.
#pragma once
#include "framework/Color.h"
#include "framework/Insets.h"
#include "framework/KeyCodes.h"
#include "framework/WidgetContainer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vorla
{

class Image;

// The Layout flag bits, applied from the lowest to the highest.
enum
{
	LAYOUT_SAME_WIDTH = 0x1,
	LAYOUT_SAME_HEIGHT = 0x2,
	LAYOUT_SET_LEFT = 0x10,
	LAYOUT_SET_TOP = 0x20,
	LAYOUT_SET_WIDTH = 0x40,
	LAYOUT_SET_HEIGHT = 0x80,
	LAYOUT_ABOVE = 0x100,
	LAYOUT_BELOW = 0x200,
	LAYOUT_RIGHT_OF = 0x400,
	LAYOUT_LEFT_OF = 0x800,
	LAYOUT_SAME_LEFT = 0x1000,
	LAYOUT_SAME_RIGHT = 0x2000,
	LAYOUT_SAME_TOP = 0x4000,
	LAYOUT_SAME_BOTTOM = 0x8000,
	LAYOUT_GROW_TO_RIGHT = 0x10000,
	LAYOUT_GROW_TO_LEFT = 0x20000,
	LAYOUT_GROW_TO_TOP = 0x40000,
	LAYOUT_GROW_TO_BOTTOM = 0x80000,
	LAYOUT_CENTER_HORIZONTAL = 0x100000,
	LAYOUT_CENTER_VERTICAL = 0x200000
};

class Widget : public WidgetContainer
{
public:
	bool mVisible = true;
	bool mMouseVisible = true;
	bool mDisabled = false;
	bool mHasFocus = false;
	// Pressed and hover flags, kept by the widget manager.
	bool mIsDown = false;
	bool mIsOver = false;
	// Never counts as an opaque cover when what lies behind another widget is redrawn.
	bool mHasTransparencies = false;
	std::vector<Color> mColors;
	Insets mMouseInsets;
	bool mDoFinger = false;
	bool mWantsFocus = false;
	Widget* mTabPrev = nullptr;
	Widget* mTabNext = nullptr;
	// Resource groups handed to the resource manager when the widget is destroyed.
	std::vector<std::string> mTrackedResourceGroups;

	// The colour-code switch WriteString and WriteWordWrapped put into the drawing context.
	static bool mWriteColoredString;

	Widget();
	// NOTE: does not detach the widget; owners remove it from its parent first.
	~Widget() override;

	void Update() override;
	void Draw(Graphics* g) override;

	// NOTE: the virtual operations keep the widget's slot order.
	virtual void OrderInManagerChanged();
	virtual void SetVisible(bool isVisible);
	virtual void SetColors(const int (*theColors)[3], int theNumColors);
	virtual void SetColors(const int (*theColors)[4], int theNumColors);
	// Grows the table with opaque black up to theIdx; a negative slot is ignored.
	virtual void SetColor(int theIdx, const Color& theColor);
	// Opaque black for a slot outside the table.
	virtual const Color& GetColor(int theIdx);
	virtual Color GetColor(int theIdx, const Color& theDefaultColor);
	virtual void SetDisabled(bool isDisabled);
	virtual void ShowFinger(bool on);
	virtual void Resize(int theX, int theY, int theWidth, int theHeight);
	virtual void Resize(const TRect<int>& theRect);
	virtual void Move(int theNewX, int theNewY);
	virtual bool WantsFocus();
	virtual void DrawOverlay(Graphics* g);
	virtual void DrawOverlay(Graphics* g, int thePriority);
	virtual void GotFocus();
	virtual void LostFocus();
	virtual void KeyChar(char theChar);
	// Passes the printable ASCII bytes (0x20 to 0x7F) on to KeyChar and drops the rest.
	virtual void KeyText(std::string_view theText);
	// Tab moves the focus along mTabNext, Shift+Tab along mTabPrev.
	virtual void KeyDown(KeyCode theKey);
	virtual void KeyUp(KeyCode theKey);
	virtual void MouseEnter();
	virtual void MouseLeave();
	virtual void MouseMove(int x, int y);
	// Click code: 1 or 2 left (single, double), -1 or -2 right, 3 middle.
	virtual void MouseDown(int x, int y, int theClickCount);
	// Button: 0 left, 1 right, 2 middle.
	virtual void MouseDown(int x, int y, int theBtnNum, int theClickCount);
	virtual void MouseUp(int x, int y);
	virtual void MouseUp(int x, int y, int theClickCount);
	virtual void MouseUp(int x, int y, int theBtnNum, int theClickCount);
	virtual void MouseDrag(int x, int y);
	virtual void MouseWheel(int theDelta);
	virtual bool IsPointVisible(int x, int y);
	// A line centred in the widget's width with y as its baseline; returns the area it covers.
	virtual TRect<int> WriteCenteredLine(Graphics* g, int theY, std::string_view theLine);
	virtual TRect<int> WriteCenteredLine(Graphics* g, int theY, std::string_view theLine, Color theColor1,
		Color theColor2, const TPoint<int>& theShadowOffset);
	virtual int WriteString(Graphics* g, std::string_view theString, int theX, int theY, int theWidth,
		int theJustification, bool drawString, int theOffset, int theLength);
	virtual int WriteWordWrapped(Graphics* g, const TRect<int>& theRect, std::string_view theLine,
		int theLineSpacing, int theJustification);
	virtual int GetWordWrappedHeight(Graphics* g, int theWidth, std::string_view theLine, int theLineSpacing);
	virtual int GetNumDigits(int theNumber);
	// Draws a non-negative number from a strip of the ten digits in equal cells; a negative
	// number draws nothing.
	virtual void WriteNumberFromStrip(Graphics* g, int theNumber, int theX, int theY, Image* theNumberStrip,
		int aSpacing);
	// In the parent's coordinates.
	virtual bool Contains(int theX, int theY);
	virtual TRect<int> GetInsetRect();

	// Places this widget relative to theRelativeWidget (whose position counts as 0, 0 when it is
	// the parent) by the LAYOUT_ flag bits.
	void Layout(int theLayoutFlags, Widget* theRelativeWidget, int theLeftPad = 0, int theTopPad = 0,
		int theWidthPad = 0, int theHeightPad = 0);
	// Run on a widget leaving its parent: clears the manager's references to the subtree, sends
	// RemovedFromManager, marks the old area for redraw and detaches the subtree.
	void WidgetRemovedHelper();
	void DeferOverlay(int thePriority = 0);
};

} // namespace Vorla
