// The list control: rows and their colours kept alike across a chain of lists, sorted insertion
// and the stable exchange sort over padded keys, hover and click reports, wheel scrolling
// through the attached scroll bar, and drawing of the visible rows.
#include "framework/ListWidget.h"

#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/ListListener.h"
#include "framework/ScrollbarWidget.h"
#include "framework/VorlaAppBase.h"
#include "framework/WidgetManager.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Vorla
{

// Default palette that the constructor installs. It has six rows because Draw uses the
// selected-text colour only when more than five colours are present.
const int gInitialListWidgetColors[6][3] = {
	{ 255, 255, 255 },
	{ 255, 255, 255 },
	{ 0, 0, 0 },
	{ 0, 192, 0 },
	{ 0, 0, 128 },
	{ 255, 255, 255 },
};

namespace
{

// Byte-wise comparison of unsigned bytes up to the first NUL, as strcmp does.
int CompareCString(const std::string& theA, const std::string& theB)
{
	return std::strcmp(theA.c_str(), theB.c_str());
}

// Byte-wise comparison of unsigned bytes over the whole key; a proper prefix comes first.
int CompareKey(const std::string& theA, const std::string& theB)
{
	size_t aCommon = std::min(theA.size(), theB.size());
	int aResult = aCommon == 0 ? 0 : std::memcmp(theA.data(), theB.data(), aCommon);
	if (aResult != 0)
		return aResult;
	if (theA.size() == theB.size())
		return 0;
	return theA.size() < theB.size() ? -1 : 1;
}

// Only mLines is tested, yet callers index mLineColors with the same number. Both vectors must
// therefore grow, shrink and reorder together.
bool HasRow(const ListWidget* theList, int theIndex)
{
	return theIndex >= 0 && size_t(theIndex) < theList->mLines.size();
}

} // namespace

// The row height is taken from the font once. Without a font it becomes -1, which makes RowHeight
// and Draw ask the current font each time.
ListWidget::ListWidget(int theId, _Font* theFont, ListListener* theListener) :
	mId(theId), mFont(theFont), mListListener(theListener), mItemHeight(theFont != nullptr ? theFont->GetHeight() : -1)
{
	SetColors(gInitialListWidgetColors, 6);
}

ListWidget::~ListWidget()
{
}

// Chain-wide operations start here and follow mChildList down, so calling one on any member
// reaches all lists. The parent and child links must agree and must not form a loop.
ListWidget* ListWidget::TopList()
{
	ListWidget* aList = this;
	while (aList->mParentList != nullptr)
		aList = aList->mParentList;
	return aList;
}

// Returns 0 when there is neither a fixed height nor a font, so callers must check before dividing
// by it.
int ListWidget::RowHeight()
{
	if (mItemHeight != -1)
		return mItemHeight;
	return mFont != nullptr ? mFont->GetHeight() : 0;
}

void ListWidget::SetAppCursor(int theCursorNum)
{
	VorlaAppBase* anApp = mWidgetManager != nullptr ? mWidgetManager->mApp : gVorlaAppBase;
	if (anApp != nullptr)
		anApp->SetCursor(theCursorNum);
}

int ListWidget::GetLineCount()
{
	return int(mLines.size());
}

std::string ListWidget::GetStringAt(int theIndex)
{
	return HasRow(this, theIndex) ? mLines[size_t(theIndex)] : std::string();
}

int ListWidget::GetLineIdx(const std::string& theLine)
{
	for (size_t i = 0; i < mLines.size(); i++)
	{
		if (CompareCString(mLines[i], theLine) == 0)
			return int(i);
	}
	return -1;
}

// A sorted insert goes before the first greater line, so equal lines keep their arrival order:
// adding "b" to "a", "b", "b", "c" returns 3. The search reads this list alone and expects it to
// be in ascending order already.
int ListWidget::AddLine(const std::string& theLine, bool sorted)
{
	size_t anIndex = mLines.size();
	if (sorted)
	{
		for (size_t i = 0; i < mLines.size(); i++)
		{
			if (CompareCString(mLines[i], theLine) > 0)
			{
				anIndex = i;
				break;
			}
		}
	}
	const Color aColor = GetColor(COLOR_TEXT);
	for (ListWidget* aList = TopList(); aList != nullptr; aList = aList->mChildList)
	{
		// A list of the chain that is shorter than the insertion point is left alone.
		if (anIndex > aList->mLines.size())
			continue;
		// The other lists get "-" as a placeholder in the same row, which keeps the columns
		// aligned until SetLine fills in their text.
		aList->mLines.insert(aList->mLines.begin() + std::ptrdiff_t(anIndex), aList == this ? theLine : "-");
		aList->mLineColors.insert(aList->mLineColors.begin() + std::ptrdiff_t(anIndex), aColor);
		aList->MarkDirty();
	}
	if (mScrollbar != nullptr)
		mScrollbar->SetMaxValue(double(mLines.size()));
	return int(anIndex);
}

// Changes the text in this list only; neighbours in the chain and the row's colour stay as they
// are.
void ListWidget::SetLine(int theIndex, const std::string& theLine)
{
	if (!HasRow(this, theIndex))
		return;
	mLines[size_t(theIndex)] = theLine;
	MarkDirty();
}

void ListWidget::RemoveLine(int theIndex)
{
	// Each list is checked on its own, so a shorter one is skipped while the rest still lose the
	// row.
	for (ListWidget* aList = TopList(); aList != nullptr; aList = aList->mChildList)
	{
		if (!HasRow(aList, theIndex))
			continue;
		aList->mLines.erase(aList->mLines.begin() + theIndex);
		aList->mLineColors.erase(aList->mLineColors.begin() + theIndex);
		aList->MarkDirty();
	}
	if (mScrollbar != nullptr)
		mScrollbar->SetMaxValue(double(mLines.size()));
}

void ListWidget::RemoveAll()
{
	for (ListWidget* aList = TopList(); aList != nullptr; aList = aList->mChildList)
	{
		aList->mLines.clear();
		aList->mLineColors.clear();
		// Hover and selection are cleared without telling the listeners.
		aList->mHiliteIdx = -1;
		aList->mSelectIdx = -1;
		aList->MarkDirty();
	}
	if (mScrollbar != nullptr)
		mScrollbar->SetMaxValue(0.0);
}

void ListWidget::SetLineColor(int theIndex, const Color& theColor)
{
	if (!HasRow(this, theIndex))
		return;
	for (ListWidget* aList = TopList(); aList != nullptr; aList = aList->mChildList)
	{
		if (!HasRow(aList, theIndex))
			continue;
		aList->mLineColors[size_t(theIndex)] = theColor;
		aList->MarkDirty();
	}
}

void ListWidget::SetColor(const std::string& theLine, const Color& theColor)
{
	// An unknown line gives -1, which SetLineColor ignores. With duplicates, only the first match
	// is coloured.
	SetLineColor(GetLineIdx(theLine), theColor);
}

// Sets a palette entry, not a row colour. The text overload would hide the base version, so it is
// forwarded here.
void ListWidget::SetColor(int theIdx, const Color& theColor)
{
	Widget::SetColor(theIdx, theColor);
}

// The index is not range-checked; a value such as -1 matches no row in Draw and so shows no
// selection.
void ListWidget::SetSelect(int theSelectIdx)
{
	for (ListWidget* aList = TopList(); aList != nullptr; aList = aList->mChildList)
	{
		aList->mSelectIdx = theSelectIdx;
		aList->MarkDirty();
	}
}

void ListWidget::SetHilite(int theHiliteIdx, bool notifyListener)
{
	int anOldIdx = mHiliteIdx;
	mHiliteIdx = theHiliteIdx;
	if (anOldIdx != theHiliteIdx && notifyListener && mListListener != nullptr)
		mListListener->ListHiliteChanged(mId, anOldIdx, theHiliteIdx);
}

// Keys compare as bytes, so "10" would sort before "7"; with a pad width of 3 they become "010"
// and "007" and sort as numbers. Child keys are joined recursively without a separator, each list
// applying its own pad width and order flag.
std::string ListWidget::GetSortKey(int theIndex)
{
	std::string aKey = GetStringAt(theIndex);
	// The clamp keeps a negative pad width from turning into a huge unsigned size.
	if (aKey.size() < size_t(std::max(mSortPadWidth, 0)))
		aKey.insert(0, size_t(mSortPadWidth) - aKey.size(), '0');
	if (mChildList == nullptr)
		return aKey;
	std::string aChildKey = mChildList->GetSortKey(theIndex);
	return mSortFromChild ? aChildKey + aKey : aKey + aChildKey;
}

void ListWidget::Sort(bool ascending)
{
	const int aCount = int(mLines.size());
	std::vector<int> anOrder(static_cast<size_t>(aCount));
	std::vector<std::string> aKeys(static_cast<size_t>(aCount));
	for (int i = 0; i < aCount; i++)
	{
		anOrder[size_t(i)] = i;
		aKeys[size_t(i)] = GetSortKey(i);
	}
	// Each pass carries the last key in the chosen order to position i. Only strict inequality
	// swaps, so equal keys keep their order. Ascending keys "b", "c", "a" end with anOrder 2, 0,
	// 1, meaning the new first row is old row 2.
	for (int i = aCount - 1; i > 0; i--)
	{
		for (int j = 0; j < i; j++)
		{
			int aCompare = CompareKey(aKeys[size_t(j)], aKeys[size_t(j + 1)]);
			if (ascending ? aCompare > 0 : aCompare < 0)
			{
				std::swap(aKeys[size_t(j)], aKeys[size_t(j + 1)]);
				std::swap(anOrder[size_t(j)], anOrder[size_t(j + 1)]);
			}
		}
	}
	for (ListWidget* aList = TopList(); aList != nullptr; aList = aList->mChildList)
	{
		// A list of the chain that lacks some of the rows keeps its own order.
		if (aList->mLines.size() != size_t(aCount) || aList->mLineColors.size() != size_t(aCount))
			continue;
		std::vector<std::string> aLines;
		std::vector<Color> aColors;
		for (int anIdx : anOrder)
		{
			// Moving is possible because anOrder holds each index exactly once; the emptied vector
			// is replaced just below.
			aLines.push_back(std::move(aList->mLines[size_t(anIdx)]));
			aColors.push_back(aList->mLineColors[size_t(anIdx)]);
		}
		aList->mLines = std::move(aLines);
		aList->mLineColors = std::move(aColors);
		aList->MarkDirty();
	}
}

int ListWidget::GetOptimalWidth()
{
	int aMaxWidth = 0;
	if (mFont != nullptr)
	{
		for (const std::string& aLine : mLines)
			aMaxWidth = std::max(aMaxWidth, mFont->StringWidth(aLine));
	}
	return aMaxWidth + 16;
}

int ListWidget::GetOptimalHeight()
{
	// The extra 8 matches the 4-pixel margins at top and bottom. Five rows of 12 give 68, which
	// Resize turns back into a page of 5 rows.
	return RowHeight() * int(mLines.size()) + 8;
}

// The position counts rows and may be fractional. It travels only down the chain, so lists above
// this one do not move.
void ListWidget::ScrollPosition(int theId, double thePosition)
{
	if (mChildList != nullptr)
		mChildList->ScrollPosition(theId, thePosition);
	mPosition = thePosition;
	MarkDirty();
}

void ListWidget::SetChainHilite(int theHiliteIdx)
{
	for (ListWidget* aList = TopList(); aList != nullptr; aList = aList->mChildList)
	{
		int anOldIdx = aList->mHiliteIdx;
		aList->mHiliteIdx = theHiliteIdx;
		// The new index is stored before the call, so a listener reads the current state. It must
		// not destroy a list of the chain, because the loop goes on using aList.
		if (anOldIdx != theHiliteIdx && aList->mListListener != nullptr)
			aList->mListListener->ListHiliteChanged(aList->mId, anOldIdx, theHiliteIdx);
		aList->MarkDirty();
	}
}

void ListWidget::MouseMove(int, int y)
{
	const int aRowHeight = RowHeight();
	int aRow = -1;
	if (aRowHeight > 0)
	{
		// Truncated toward zero, so the four pixels above the first row still hover it.
		double aPos = double(y - 4) / aRowHeight + mPosition;
		// The lower bound rejects anything that would truncate to -1 or less. With 10-pixel rows
		// and position 2.5, y = 9 gives 0.5 + 2.5, which is row 3.
		if (aPos > -1.0 && aPos < double(mLines.size()))
			aRow = int(aPos);
	}
	if (aRow == mHiliteIdx)
		return;
	SetChainHilite(aRow);
	SetAppCursor(aRow != -1 && mFingerOnHilite ? CURSOR_HAND : CURSOR_POINTER);
}

void ListWidget::MouseLeave()
{
	SetChainHilite(-1);
	SetAppCursor(CURSOR_POINTER);
}

void ListWidget::MouseDown(int x, int y, int theClickCount)
{
	Widget::MouseDown(x, y, theClickCount);
}

// Reports the row last hovered, not one worked out from the press coordinates, so it depends on an
// earlier MouseMove.
void ListWidget::MouseDown(int, int, int, int theClickCount)
{
	if (mHiliteIdx != -1 && mListListener != nullptr)
		mListListener->ListClicked(mId, mHiliteIdx, theClickCount);
}

void ListWidget::MouseWheel(int theDelta)
{
	if (mScrollbar == nullptr || theDelta == 0)
		return;
	// Only the sign of the delta counts: any positive turn lowers the value by 5.
	mScrollbar->SetValue(mScrollbar->mValue + (theDelta > 0 ? -5.0 : 5.0));
}

void ListWidget::Resize(int theX, int theY, int theWidth, int theHeight)
{
	Widget::Resize(theX, theY, theWidth, theHeight);
	const int aRowHeight = RowHeight();
	// The page may be fractional: height 50 with 12-pixel rows gives 3.5. It falls back to 1 when
	// no more than one row fits.
	if (aRowHeight > 0 && theHeight > aRowHeight + 8)
		mPageSize = (theHeight - 8.0) / aRowHeight;
	else
		mPageSize = 1.0;
	if (mScrollbar != nullptr)
		mScrollbar->SetPageSize(mPageSize);
}

void ListWidget::Draw(Graphics* g)
{
	g->SetColor(GetColor(COLOR_BKG));
	g->FillRect(0, 0, mWidth, mHeight);
	if (mFont != nullptr)
	{
		// Separate copies carry different clips: text stays inside the margins on all sides, while
		// selection bars span the full width.
		Graphics aTextG(*g);
		aTextG.ClipRect(4, 4, mWidth - 8, mHeight - 8);
		aTextG.SetFont(mFont);
		Graphics aSelectG(*g);
		aSelectG.ClipRect(0, 4, mWidth, mHeight - 8);

		const int aFontHeight = mFont->GetHeight();
		const int aRowHeight = mItemHeight == -1 ? aFontHeight : mItemHeight;
		const int aTextOffset = mItemHeight == -1 ? 0 : (mItemHeight - aFontHeight) / 2;
		const int aFirst = int(mPosition);
		// The extra row covers one that is partly visible at the bottom. Position 2.5 and page 3.5
		// give rows 2 to 6, and the clip cuts off the excess.
		const int aLast = std::min(int(mLines.size()) - 1, aFirst + int(mPageSize) + 1);
		for (int i = std::max(aFirst, 0); i <= aLast; i++)
		{
			// A fractional position shifts rows smoothly: at 2.5 with 12-pixel rows, row 2 starts
			// at -2 and row 3 at 10.
			const int aTop = int((i - mPosition) * aRowHeight) + 4;
			if (i == mSelectIdx || (i == mHiliteIdx && mHiliteBackground))
			{
				aSelectG.SetColor(GetColor(COLOR_SELECT));
				aSelectG.FillRect(0, aTop, mWidth, aRowHeight);
			}
			// Hover colour wins over selection colour, which wins over the row's own.
			if (i == mHiliteIdx)
				aTextG.SetColor(GetColor(COLOR_HILITE));
			else if (i == mSelectIdx && mColors.size() > 5)
				aTextG.SetColor(GetColor(COLOR_SELECT_TEXT));
			else
				aTextG.SetColor(mLineColors[size_t(i)]);
			const std::string& aLine = mLines[size_t(i)];
			const int aTextWidth = mFont->StringWidth(aLine);
			int x = 4;
			// 1 centres the text, 0 aligns it left and any other value aligns it right.
			if (mJustify == 1)
				x = (mWidth - aTextWidth) / 2;
			else if (mJustify != 0)
				x = mWidth - aTextWidth - 4;
			aTextG.DrawString(aLine, x, aTop + mFont->GetAscent() + aTextOffset);
		}
	}
	if (mDrawOutline)
	{
		g->SetColor(GetColor(COLOR_OUTLINE));
		g->DrawRect(0, 0, mWidth - 1, mHeight - 1);
	}
}

void ListWidget::OrderInManagerChanged()
{
	Widget::OrderInManagerChanged();
	WidgetManager* aManager = gVorlaAppBase != nullptr ? gVorlaAppBase->mWidgetManager : nullptr;
	if (aManager == nullptr)
		return;
	// The child list and scroll bar are placed again in front of this list whenever its order
	// changes.
	if (mChildList != nullptr)
		aManager->PutInfront(mChildList, this);
	if (mScrollbar != nullptr)
		aManager->PutInfront(mScrollbar, this);
}

void ListWidget::RemovedFromManager(WidgetManager* theWidgetManager)
{
	Widget::RemovedFromManager(theWidgetManager);
	// The listener is told last, after the base class has finished, and must still exist at this
	// point.
	if (mListListener != nullptr)
		mListListener->ListClosed(mId);
}

} // namespace Vorla
