// The toolkit's framed message window: a widget with a header, word-wrapped body lines, a
// footer and up to two buttons (ids 1000 and 1001) that live beside it in the widget manager.
// It reports its buttons to its dialog listener, can be dragged, and can wait for its answer.
#pragma once
#include "framework/ButtonListener.h"
#include "framework/Insets.h"
#include "framework/Widget.h"

#include <climits>
#include <cstdint>
#include <string>

namespace Vorla
{

class DialogButton;
class DialogListener;
class Image;
class _Font;

enum
{
	DIALOG_MODE_NONE = 0,
	DIALOG_MODE_YES_NO = 1,
	DIALOG_MODE_OK_CANCEL = 2,
	DIALOG_MODE_FOOTER = 3
};

enum
{
	DIALOG_BUTTON_YES = 1000,
	DIALOG_BUTTON_NO = 1001,
	DIALOG_BUTTON_OK = 1000,
	DIALOG_BUTTON_CANCEL = 1001
};

// Slots of a dialog's colour table.
enum
{
	DIALOG_COLOR_HEADER = 0,
	DIALOG_COLOR_LINES = 1,
	DIALOG_COLOR_FOOTER = 2,
	DIALOG_COLOR_BUTTON_TEXT = 3,
	DIALOG_COLOR_BUTTON_TEXT_HOVER = 4,
	DIALOG_COLOR_FACE = 5,
	DIALOG_COLOR_OUTLINE = 6,
	NUM_DIALOG_COLORS = 7
};

extern const int gDialogColors[NUM_DIALOG_COLORS][3];

// Button labels, set before any dialog is made.
extern std::string DIALOG_YES_STRING;
extern std::string DIALOG_NO_STRING;
extern std::string DIALOG_OK_STRING;
extern std::string DIALOG_CANCEL_STRING;

class Dialog : public Widget, public ButtonListener
{
public:
	// Not owned; the application, or null when there is none.
	DialogListener* mDialogListener;
	// Not owned; null draws the plain frame.
	Image* mComponentImage;
	// Owned.
	DialogButton* mYesButton = nullptr;
	DialogButton* mNoButton = nullptr;
	std::string mHeader;
	std::string mFooter;
	std::string mLines;
	int32_t mButtonMode;
	// Owned copies.
	_Font* mHeaderFont = nullptr;
	_Font* mLinesFont = nullptr;
	// Body justification: -1 left, 0 centred, 1 right.
	int32_t mTextAlign = 0;
	int32_t mLineSpacingOffset = 0;
	int32_t mButtonHeight = 24;
	Insets mBackgroundInsets { 0, 0, 0, 0 };
	Insets mContentInsets { 24, 24, 24, 24 };
	int32_t mSpaceAfterHeader = 10;
	bool mDragging = false;
	// Grab point inside the dialog while dragging.
	int32_t mDragX = 0;
	int32_t mDragY = 0;
	int32_t mId;
	bool mModal;
	// INT_MAX until a button answers; 0 when the application closed it unanswered.
	int32_t mResult = INT_MAX;
	int32_t mButtonSpacing = 8;
	int32_t mButtonSidePadding = 0;

	Dialog(Image* theComponentImage, Image* theButtonComponentImage, int theId, bool isModal,
		const std::string& theDialogHeader, const std::string& theDialogLines,
		const std::string& theDialogFooter, int theButtonMode);
	// NOTE: the dialog must have left the manager first, which takes its buttons with it.
	~Dialog() override;

	// NOTE: the virtual operations keep the dialog's slot order.
	virtual void SetButtonFont(_Font* theFont);
	virtual void SetHeaderFont(_Font* theFont);
	virtual void SetLinesFont(_Font* theFont);
	virtual int GetPreferredHeight(int theWidth);
	virtual bool IsModal();
	// Runs main-loop steps until answered, removed or the loop ends; returns mResult.
	virtual int WaitForResult(bool autoKill);

	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void ButtonDownTick(int theId) override;
	void ButtonMouseEnter(int theId) override;
	void ButtonMouseLeave(int theId) override;
	void ButtonMouseMove(int theId, int theX, int theY) override;

	// A missing header or lines font becomes a copy of the application's default widget font.
	void EnsureFonts();

	void AddedToManager(WidgetManager* theWidgetManager) override;
	void RemovedFromManager(WidgetManager* theWidgetManager) override;
	void Update() override;
	void Draw(Graphics* g) override;
	void OrderInManagerChanged() override;
	void SetColor(int theIdx, const Color& theColor) override;
	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	void MouseDown(int x, int y, int theBtnNum, int theClickCount) override;
	void MouseUp(int x, int y, int theBtnNum, int theClickCount) override;
	void MouseDrag(int x, int y) override;
	using Widget::MouseDown;
	using Widget::MouseUp;
	using Widget::Resize;

private:
	// What a running WaitForResult learns when the dialog is deleted under it; nested waits
	// on the same dialog are chained through mOuter.
	struct WaitState
	{
		bool mDeleted = false;
		int32_t mResult = INT_MAX;
		WaitState* mOuter = nullptr;
	};
	WaitState* mWaitState = nullptr;

	void DrawFrame(Graphics* g);
	void SetCursor(int theCursorNum);
};

} // namespace Vorla
