// The toolkit's list control: a column of single-line texts, each with its own colour, a hovered
// row that follows the mouse, a selected row set by the owner, optional sorting, an attached
// scroll bar and a chain of further lists that show extra columns of the same rows.
#pragma once
#include "framework/Color.h"
#include "framework/ScrollListener.h"
#include "framework/Widget.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorla
{

class _Font;
class ListListener;
class ScrollbarWidget;

// Red, green and blue of the six colour slots a new list starts with.
extern const int gInitialListWidgetColors[6][3];

class ListWidget : public Widget, public ScrollListener
{
public:
	enum
	{
		COLOR_BKG = 0,
		COLOR_OUTLINE = 1,
		COLOR_TEXT = 2,
		COLOR_HILITE = 3,
		COLOR_SELECT = 4,
		COLOR_SELECT_TEXT = 5
	};

	int32_t mId;
	// Not owned; needed before the list is resized, hovered or drawn.
	_Font* mFont;
	// Vertical, counted in rows; not owned.
	ScrollbarWidget* mScrollbar = nullptr;
	// 0 left, 1 centred, anything else right.
	int32_t mJustify = 0;
	std::vector<std::string> mLines;
	// One per row.
	std::vector<Color> mLineColors;
	// First visible row; may be fractional.
	double mPosition = 0.0;
	double mPageSize = 0.0;
	int32_t mHiliteIdx = -1;
	int32_t mSelectIdx = -1;
	// Not owned; may be null.
	ListListener* mListListener;
	// The chain; linked by the owner, not owned.
	ListWidget* mParentList = nullptr;
	ListWidget* mChildList = nullptr;
	// The child's sort key goes before this list's own key.
	bool mSortFromChild = false;
	bool mDrawOutline = true;
	// Sort keys shorter than this are padded on the left with '0'.
	int32_t mSortPadWidth = 0;
	// -1 stands for the font's height.
	int32_t mItemHeight;
	bool mHiliteBackground = false;
	bool mFingerOnHilite = true;

	ListWidget(int theId, _Font* theFont, ListListener* theListener);
	~ListWidget() override;

	using Widget::MouseDown;
	using Widget::Resize;
	using Widget::SetColor;

	void RemovedFromManager(WidgetManager* theWidgetManager) override;
	void Draw(Graphics* g) override;
	void OrderInManagerChanged() override;
	void SetColor(int theIdx, const Color& theColor) override;
	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	void MouseLeave() override;
	void MouseMove(int x, int y) override;
	void MouseDown(int x, int y, int theClickCount) override;
	void MouseDown(int x, int y, int theBtnNum, int theClickCount) override;
	void MouseWheel(int theDelta) override;

	// NOTE: the added virtual operations keep this slot order.
	virtual std::string GetSortKey(int theIndex);
	// Reorders the rows of the whole chain by this list's sort keys; equal keys keep their order.
	virtual void Sort(bool ascending);
	// Empty for a row that does not exist.
	virtual std::string GetStringAt(int theIndex);
	// Inserts a row in every list of the chain (this list's text, "-" in the others) and returns
	// its index; sorted inserts go after equal rows.
	virtual int AddLine(const std::string& theLine, bool sorted);
	// This list only; a row that does not exist is ignored.
	virtual void SetLine(int theIndex, const std::string& theLine);
	virtual int GetLineCount();
	// -1 when no row holds the text.
	virtual int GetLineIdx(const std::string& theLine);
	virtual void SetColor(const std::string& theLine, const Color& theColor);
	virtual void SetLineColor(int theIndex, const Color& theColor);
	virtual void RemoveLine(int theIndex);
	virtual void RemoveAll();
	virtual int GetOptimalWidth();
	virtual int GetOptimalHeight();
	void ScrollPosition(int theId, double thePosition) override;
	// Every list of the chain; no range check and no listener call.
	virtual void SetSelect(int theSelectIdx);

	// This list only; does not mark the list dirty.
	void SetHilite(int theHiliteIdx, bool notifyListener);

private:
	// The topmost list of the chain this list belongs to.
	ListWidget* TopList();
	// mItemHeight, or the font's height for -1 (0 without a font).
	int RowHeight();
	// Every list of the chain from the top sets its hovered row and reports a change.
	void SetChainHilite(int theHiliteIdx);
	void SetAppCursor(int theCursorNum);
};

} // namespace Vorla
