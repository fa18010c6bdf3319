// The list control: sorted insertion and the chain of lists, missing rows, sort keys and the
// stable sort, hover, click and wheel handling, page size, z-order and removal reports, and the
// rows, colours and outline read back from the drawn screen.
#include "framework/ListWidget.h"

#include "framework/Graphics.h"
#include "framework/ScrollbarWidget.h"
#include "framework/VorlaAppBase.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using TarvonTest::FixedFont;
using TarvonTest::Packed;
using TarvonTest::RecordingListener;
using Vorla::Color;
using Vorla::ListWidget;

namespace
{

// Exercises the list control mostly by calling its handlers directly and reading its fields back;
// a few tests go through the widget manager for z-order, removal and drawing. Lists linked by
// mParentList and mChildList act as columns of one table: adding, removing and sorting rows, hover
// and selection reach the whole chain, while a scroll position passes downwards. Reports are read
// as text from a RecordingListener, text positions from the FixedFont log and colours from screen
// pixels. Unless a test changes it, the expected numbers rest on characters 10 pixels wide and 16
// high.
const Color kRed(200, 0, 0);
const Color kBlue(0, 0, 200);

// Logs each value asked for before the bar handles it.
class RequestLoggingScrollbar : public Vorla::ScrollbarWidget
{
public:
	std::vector<double> mRequests;

	using Vorla::ScrollbarWidget::ScrollbarWidget;

	void SetValue(double theNewValue) override
	{
		// Logged ahead of the base call, so the value stays as it was asked for, whatever the bar
		// then stores in mValue.
		mRequests.push_back(theNewValue);
		Vorla::ScrollbarWidget::SetValue(theNewValue);
	}
};

class ListWidgetTest : public TarvonTest::WidgetFixture
{
protected:
	// Runs before the members below and the base fixture are destroyed. If the base emptied the
	// manager instead, the bars, mListener and mFont would already be gone.
	~ListWidgetTest() override
	{
		// The lists report to the listeners below while they leave the manager. Not recursive:
		// each bar deletes the arrow buttons it still holds.
		WM().RemoveAllWidgets(false, false);
	}

	// Owned here rather than by the kit, so the bar's own buttons are deleted with it.
	RequestLoggingScrollbar* MakeBar(ListWidget* theList)
	{
		// The list is the bar's listener, so a value set on the bar comes back as the list's
		// mPosition. The bar is not in the manager yet; a test that needs it there adds it.
		mBars.push_back(std::make_unique<RequestLoggingScrollbar>(1, theList));
		theList->mScrollbar = mBars.back().get();
		return mBars.back().get();
	}

	ListWidget* MakeList(std::vector<std::string> theLines = {}, int theId = 7, RecordingListener* theListener = nullptr)
	{
		// A null theListener means the fixture's own, so a test that needs a list without a
		// listener calls Make itself. The rows are added before any chaining and land in this list
		// alone.
		ListWidget* aList = Make<ListWidget>(theId, &mFont, theListener != nullptr ? theListener : &mListener);
		for (const std::string& aLine : theLines)
			aList->AddLine(aLine, false);
		return aList;
	}

	// Links theChild below theParent.
	static void Chain(ListWidget* theParent, ListWidget* theChild)
	{
		// Both links are needed, because calls on either end reach the other. Once chained,
		// AddLine puts dashes in the other lists, so tests that want different text in each column
		// write mLines and mLineColors directly and keep the two equally long.
		theParent->mChildList = theChild;
		theChild->mParentList = theParent;
	}

	void DrawList(ListWidget* theList)
	{
		// Draw works in the list's own coordinates, so the origin is moved to its corner first.
		// The font log holds positions relative to the list, while Pixel takes screen positions.
		Vorla::Graphics g(mScreen.get());
		g.Translate(theList->mX, theList->mY);
		theList->Draw(&g);
	}

	FixedFont mFont;
	RecordingListener mListener;
	std::vector<std::unique_ptr<RequestLoggingScrollbar>> mBars;
};

TEST_F(ListWidgetTest, SortedAddLineGoesBeforeTheFirstGreaterRow)
{
	struct Case
	{
		const char* mText;
		int mIndex;
		std::vector<std::string> mRows;
	};
	// A new row goes after equal ones: the second "d" gets index 2, not 1. The comparison is by
	// character code, so "B" (0x42) comes before "b" (0x62).
	const Case kCases[] = {
		{ "c", 1, { "b", "c", "d" } },
		{ "d", 2, { "b", "d", "d" } },
		{ "B", 0, { "B", "b", "d" } },
		{ "e", 2, { "b", "d", "e" } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mText);
		ListWidget* aList = MakeList({ "b", "d" });
		EXPECT_EQ(aList->AddLine(aCase.mText, true), aCase.mIndex);
		EXPECT_EQ(aList->mLines, aCase.mRows);
		EXPECT_EQ(aList->mLineColors.size(), 3u);
	}
	ListWidget* anUnsorted = MakeList({ "b", "d" });
	EXPECT_EQ(anUnsorted->AddLine("a", false), 2);
}

TEST_F(ListWidgetTest, AddLineOnAChainFillsTheOtherListsWithDashes)
{
	ListWidget* aTop = MakeList();
	ListWidget* aBottom = MakeList({}, 8);
	Chain(aTop, aBottom);
	aBottom->SetColor(ListWidget::COLOR_TEXT, kRed);
	aTop->SetColor(ListWidget::COLOR_TEXT, kBlue);

	EXPECT_EQ(aBottom->AddLine("m", true), 0);
	EXPECT_EQ(aBottom->AddLine("k", true), 0);
	EXPECT_EQ(aBottom->mLines, (std::vector<std::string> { "k", "m" }));
	EXPECT_EQ(aTop->mLines, (std::vector<std::string> { "-", "-" }));
	// The row takes the text colour of the list AddLine was called on, throughout the chain; the
	// top list's own blue is not used.
	EXPECT_EQ(aTop->mLineColors, (std::vector<Color> { kRed, kRed }));
	EXPECT_EQ(aBottom->mLineColors, (std::vector<Color> { kRed, kRed }));
}

TEST_F(ListWidgetTest, ChainOperationsReachEveryListAndSkipMissingRows)
{
	ListWidget* aTop = MakeList({ "a", "b", "c" });
	ListWidget* aBottom = MakeList({}, 8);
	Chain(aTop, aBottom);
	// Written directly and one row shorter than the top list, so that row 2 is missing here.
	aBottom->mLines = { "x", "y" };
	aBottom->mLineColors = { kBlue, kBlue };

	aBottom->SetLineColor(1, kRed);
	EXPECT_EQ(aTop->mLineColors[1], kRed);
	EXPECT_EQ(aBottom->mLineColors[1], kRed);
	// Row 2 exists in the top list only.
	aTop->SetColor("c", kRed);
	EXPECT_EQ(aTop->mLineColors[2], kRed);
	aTop->SetColor("zzz", kBlue);
	aTop->SetLineColor(5, kBlue);
	EXPECT_EQ(aTop->mLineColors, (std::vector<Color> { Color::Black, kRed, kRed }));

	// The number is stored without a range check, although neither list has a row 9.
	aBottom->SetSelect(9);
	EXPECT_EQ(aTop->mSelectIdx, 9);
	EXPECT_EQ(aBottom->mSelectIdx, 9);

	// The called list has no row 2, yet the top list still loses its "c".
	aBottom->RemoveLine(2);
	EXPECT_EQ(aTop->mLines, (std::vector<std::string> { "a", "b" }));
	EXPECT_EQ(aBottom->mLines, (std::vector<std::string> { "x", "y" }));

	aTop->mHiliteIdx = 1;
	aBottom->mHiliteIdx = 1;
	aBottom->RemoveAll();
	for (ListWidget* aList : { aTop, aBottom })
	{
		EXPECT_TRUE(aList->mLines.empty());
		EXPECT_TRUE(aList->mLineColors.empty());
		EXPECT_EQ(aList->mHiliteIdx, -1);
		EXPECT_EQ(aList->mSelectIdx, -1);
	}
}

TEST_F(ListWidgetTest, MissingRowsAreIgnored)
{
	ListWidget* aList = MakeList({ "a", "b" });
	EXPECT_EQ(aList->GetStringAt(2), "");
	EXPECT_EQ(aList->GetStringAt(-1), "");
	aList->SetLine(2, "x");
	aList->SetLine(-1, "x");
	aList->RemoveLine(5);
	EXPECT_EQ(aList->mLines, (std::vector<std::string> { "a", "b" }));
	aList->SetLine(1, "z");
	EXPECT_EQ(aList->GetStringAt(1), "z");
	EXPECT_EQ(aList->GetLineIdx("z"), 1);
	EXPECT_EQ(aList->GetLineIdx("q"), -1);
	EXPECT_EQ(aList->GetLineCount(), 2);
}

TEST_F(ListWidgetTest, RemovingARowKeepsTheSelectionNumberAndRefreshesTheBarMaximum)
{
	ListWidget* aList = MakeList({ "a", "b", "c" });
	RequestLoggingScrollbar* aBar = MakeBar(aList);
	aList->SetSelect(2);
	aList->RemoveLine(0);
	// The selection is a row number and not tied to the text: with two rows left, 2 now lies past
	// the end.
	EXPECT_EQ(aList->mSelectIdx, 2);
	EXPECT_EQ(aList->mLines, (std::vector<std::string> { "b", "c" }));
	EXPECT_EQ(aBar->mMaxValue, 2.0);

	// A wrong maximum shows whether a call refreshes it. Even removing a missing row writes the
	// row count again.
	aBar->mMaxValue = 50.0;
	aList->RemoveLine(-1);
	EXPECT_EQ(aList->GetLineCount(), 2);
	EXPECT_EQ(aBar->mMaxValue, 2.0);

	aList->AddLine("d", false);
	EXPECT_EQ(aBar->mMaxValue, 3.0);
	aList->RemoveAll();
	EXPECT_EQ(aBar->mMaxValue, 0.0);
}

TEST_F(ListWidgetTest, SortKeysPadAndFollowTheChain)
{
	struct Case
	{
		int mPadWidth;
		bool mFromChild;
		bool mWithChild;
		const char* mKey;
	};
	// Zeros are put on the left up to the pad width, so a width of 1 or less leaves "7" as it is.
	// The child's key is appended, or put in front when mSortFromChild is set. The child pads by
	// its own width, so "x" stays "x".
	const Case kCases[] = {
		{ 0, false, false, "7" },
		{ 3, false, false, "007" },
		{ 1, false, false, "7" },
		{ -2, false, false, "7" },
		{ 3, false, true, "007x" },
		{ 3, true, true, "x007" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mKey);
		ListWidget* aList = MakeList({ "7" });
		aList->mSortPadWidth = aCase.mPadWidth;
		aList->mSortFromChild = aCase.mFromChild;
		if (aCase.mWithChild)
		{
			ListWidget* aChild = MakeList();
			aChild->mLines = { "x" };
			aChild->mLineColors = { Color::Black };
			Chain(aList, aChild);
		}
		EXPECT_EQ(aList->GetSortKey(0), aCase.mKey);
	}
}

TEST_F(ListWidgetTest, SortOrdersByKeysAndKeepsEqualRowsInOrder)
{
	struct Case
	{
		int mPadWidth;
		bool mAscending;
		std::vector<std::string> mRows;
		std::vector<std::string> mSorted;
	};
	// Keys compare as text. Padded to 3, the numbers read 007, 012, 100 and sort by value; without
	// padding "100" comes before "12" and "12" before "7". Capitals sort ahead of small letters.
	const Case kCases[] = {
		{ 3, true, { "12", "7", "100" }, { "7", "12", "100" } },
		{ 0, true, { "12", "7", "100" }, { "100", "12", "7" } },
		{ 0, true, { "ab", "a", "B" }, { "B", "a", "ab" } },
		{ 0, false, { "a", "b", "b" }, { "b", "b", "a" } },
		{ 0, true, { "z" }, { "z" } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mSorted.front());
		ListWidget* aList = MakeList(aCase.mRows);
		aList->mSortPadWidth = aCase.mPadWidth;
		aList->Sort(aCase.mAscending);
		EXPECT_EQ(aList->mLines, aCase.mSorted);
	}

	// The colours travel with their rows; the two b rows keep their order both ways.
	for (bool ascending : { false, true })
	{
		ListWidget* aList = MakeList({ "b", "a", "b" });
		aList->mLineColors = { kRed, Color::Black, kBlue };
		aList->mSelectIdx = 1;
		aList->Sort(ascending);
		// Descending is not the ascending order reversed: the red b stays ahead of the blue one in
		// both. The selection stays at number 1 although the a row it pointed to has moved away.
		std::vector<Color> anExpected = ascending ? std::vector<Color> { Color::Black, kRed, kBlue }
												  : std::vector<Color> { kRed, kBlue, Color::Black };
		EXPECT_EQ(aList->mLineColors, anExpected);
		EXPECT_EQ(aList->mSelectIdx, 1);
	}
}

TEST_F(ListWidgetTest, SortReordersTheWholeChainByTheCalledListsKeys)
{
	ListWidget* aNames = MakeList({ "bo", "al", "al" });
	aNames->mLineColors = { Color::Black, kRed, kBlue };
	ListWidget* aScores = MakeList({}, 8);
	Chain(aNames, aScores);
	aScores->mLines = { "1", "3", "2" };
	aScores->mLineColors = { kRed, kRed, kBlue };
	// The keys 1, 3, 2 give the row order 0, 2, 1. The names follow it, which the colours have to
	// show because the two "al" rows read alike.
	aScores->Sort(true);
	// The scores column sorts by itself only: it has no child.
	EXPECT_EQ(aScores->mLines, (std::vector<std::string> { "1", "2", "3" }));
	EXPECT_EQ(aNames->mLineColors, (std::vector<Color> { Color::Black, kBlue, kRed }));
	EXPECT_EQ(aScores->mLineColors, (std::vector<Color> { kRed, kBlue, kRed }));

	// The names column sorts by name, then by score.
	aNames->Sort(true);
	// After the first sort the keys are "bo1", "al2" and "al3", so the last row order is 1, 2, 0
	// for both columns.
	EXPECT_EQ(aNames->mLines, (std::vector<std::string> { "al", "al", "bo" }));
	EXPECT_EQ(aScores->mLines, (std::vector<std::string> { "2", "3", "1" }));
}

TEST_F(ListWidgetTest, OptimalSizes)
{
	ListWidget* anEmpty = MakeList();
	EXPECT_EQ(anEmpty->GetOptimalWidth(), 16);
	EXPECT_EQ(anEmpty->GetOptimalHeight(), 8);
	ListWidget* aList = MakeList({ "abc", "a" });
	// The width is the widest row plus 16: 3 * 10 + 16 = 46. The height is the rows plus 8: 2 * 16
	// + 8 = 40, or 2 * 24 + 8 = 56 once mItemHeight is set.
	EXPECT_EQ(aList->GetOptimalWidth(), 46);
	EXPECT_EQ(aList->GetOptimalHeight(), 40);
	aList->mItemHeight = 24;
	EXPECT_EQ(aList->GetOptimalHeight(), 56);
	// -1 makes the rows as high as the font. The constructor has to accept a null font as well.
	EXPECT_EQ(Make<ListWidget>(1, nullptr, nullptr)->mItemHeight, -1);
}

TEST_F(ListWidgetTest, HoverRowFollowsTheMouse)
{
	struct Case
	{
		int mItemHeight;
		double mPosition;
		int mY;
		int mRow;
	};
	// The row is (y - 4) / row height + mPosition, rounded towards zero, so the top margin still
	// hits row 0: y = 0 gives -0.25. At position 1.5, y = 12 gives 0.5 + 1.5 = 2. At position 0, y
	// = 52 gives 3, past the last of the three rows, hence -1.
	const Case kCases[] = {
		{ -1, 0.0, 2, 0 },
		{ -1, 0.0, 0, 0 },
		{ -1, 0.0, 19, 0 },
		{ -1, 0.0, 20, 1 },
		{ 24, 0.0, 4 + 24 * 2, 2 },
		{ 24, 0.0, 4 + 24 * 2 - 1, 1 },
		{ -1, 1.5, 4, 1 },
		{ -1, 1.5, 12, 2 },
		{ -1, 0.0, 4 + 16 * 3, -1 },
		{ -1, 1.5, -40, -1 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mY);
		ListWidget* aList = MakeList({ "a", "b", "c" });
		aList->mItemHeight = aCase.mItemHeight;
		aList->mPosition = aCase.mPosition;
		// No case expects 99, so the -1 results have to be written by MouseMove and cannot be left
		// over.
		aList->mHiliteIdx = 99;
		aList->MouseMove(10, aCase.mY);
		EXPECT_EQ(aList->mHiliteIdx, aCase.mRow);
		EXPECT_EQ(App().mCursorNum, aCase.mRow != -1 ? Vorla::CURSOR_HAND : Vorla::CURSOR_POINTER);
	}
	ListWidget* aPlain = MakeList({ "a" });
	aPlain->mFingerOnHilite = false;
	aPlain->MouseMove(10, 10);
	EXPECT_EQ(aPlain->mHiliteIdx, 0);
	EXPECT_EQ(App().mCursorNum, Vorla::CURSOR_POINTER);
}

TEST_F(ListWidgetTest, HoverChangesAreReportedByEveryListOfTheChain)
{
	// This listener dies with the test body, before the fixture empties the manager. The lists
	// here must therefore stay out of the manager, or ListClosed would reach a dead object.
	RecordingListener aSecond;
	ListWidget* aTop = MakeList({ "a", "b" }, 1);
	ListWidget* aBottom = MakeList({}, 2, &aSecond);
	Chain(aTop, aBottom);
	aBottom->mLines = { "-", "-" };
	aBottom->mLineColors = { Color::Black, Color::Black };

	aBottom->MouseMove(5, 25);
	aBottom->MouseMove(6, 26);
	aTop->MouseMove(5, 5);
	EXPECT_EQ(aTop->mHiliteIdx, 0);
	EXPECT_EQ(aBottom->mHiliteIdx, 0);
	aTop->MouseLeave();
	EXPECT_EQ(aBottom->mHiliteIdx, -1);
	EXPECT_EQ(App().mCursorNum, Vorla::CURSOR_POINTER);
	aTop->MouseLeave();

	// The numbers are the list id, the old row and the new row. The second move stays in row 1 and
	// the second leave finds -1 already set, so five calls give three reports.
	EXPECT_EQ(mListener.mCalls, (std::vector<std::string> { "ListHiliteChanged 1 -1 1", "ListHiliteChanged 1 1 0",
									"ListHiliteChanged 1 0 -1" }));
	EXPECT_EQ(aSecond.mCalls, (std::vector<std::string> { "ListHiliteChanged 2 -1 1", "ListHiliteChanged 2 1 0",
								  "ListHiliteChanged 2 0 -1" }));
}

TEST_F(ListWidgetTest, SetHiliteReportsOnlyWhenAskedAndChanged)
{
	ListWidget* aList = MakeList({ "a", "b" });
	// The first call changes the row silently and the second asks for a report but changes
	// nothing, which leaves the one report from 1 to 0.
	aList->SetHilite(1, false);
	aList->SetHilite(1, true);
	aList->SetHilite(0, true);
	EXPECT_EQ(aList->mHiliteIdx, 0);
	EXPECT_EQ(mListener.mCalls, (std::vector<std::string> { "ListHiliteChanged 7 1 0" }));
}

TEST_F(ListWidgetTest, APressReportsTheHoveredRowAndSelectsNothing)
{
	struct Case
	{
		int mClickCode;
		const char* mCall;
	};
	// A click code of 2 is reported as 2; the codes 1, -1 and 3 arrive as 1.
	const Case kCases[] = {
		{ 1, "ListClicked 7 1 1" },
		{ 2, "ListClicked 7 1 2" },
		{ -1, "ListClicked 7 1 1" },
		{ 3, "ListClicked 7 1 1" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mClickCode);
		mListener.mCalls.clear();
		ListWidget* aList = MakeList({ "a", "b", "c" });
		// A selection other than the hovered row shows that the press leaves it alone; selecting
		// is up to the listener.
		aList->SetSelect(2);
		aList->mHiliteIdx = 1;
		// The press point is not hit-tested again.
		aList->MouseDown(0, 200, aCase.mClickCode);
		EXPECT_EQ(mListener.mCalls, (std::vector<std::string> { aCase.mCall }));
		EXPECT_EQ(aList->mSelectIdx, 2);
	}
	mListener.mCalls.clear();
	// A new list has no hovered row, so there is nothing to report even though y = 5 lies on row
	// 0.
	MakeList({ "a" })->MouseDown(5, 5, 1);
	EXPECT_TRUE(mListener.mCalls.empty());
}

TEST_F(ListWidgetTest, TheWheelStepsFiveRowsThroughTheScrollBar)
{
	struct Case
	{
		int mDelta;
		std::vector<double> mRequests;
	};
	// The sign of the delta counts, not its size: 1 and 3 both ask for 2 - 5 = -3, and -1 asks for
	// 2 + 5 = 7. The list passes the request on without limiting it, and a delta of 0 asks for
	// nothing.
	const Case kCases[] = {
		{ 1, { -3.0 } },
		{ 3, { -3.0 } },
		{ -1, { 7.0 } },
		{ 0, {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mDelta);
		ListWidget* aList = MakeList();
		RequestLoggingScrollbar* aBar = MakeBar(aList);
		aBar->mValue = 2.0;
		aList->MouseWheel(aCase.mDelta);
		EXPECT_EQ(aBar->mRequests, aCase.mRequests);
		if (!aCase.mRequests.empty())
		{
			// Compared with the bar's value and not with the request, because the bar decides
			// where the scroll ends.
			EXPECT_EQ(aList->mPosition, aBar->mValue);
		}
	}
	// A list without a scroll bar has to accept the wheel too.
	MakeList()->MouseWheel(1);
}

TEST_F(ListWidgetTest, ScrollPositionPassesDownTheChain)
{
	ListWidget* aTop = MakeList();
	ListWidget* aBottom = MakeList();
	Chain(aTop, aBottom);
	aBottom->ScrollPosition(0, 4.0);
	// Unlike hover and selection, the position does not climb to the parent, so a bar that is to
	// scroll a whole chain must report to its top list.
	EXPECT_EQ(aTop->mPosition, 0.0);
	EXPECT_EQ(aBottom->mPosition, 4.0);
	aTop->ScrollPosition(0, 2.5);
	EXPECT_EQ(aTop->mPosition, 2.5);
	EXPECT_EQ(aBottom->mPosition, 2.5);
}

TEST_F(ListWidgetTest, ResizeSetsThePageSize)
{
	struct Case
	{
		int mItemHeight;
		int mHeight;
		double mPageSize;
	};
	// The page size is (height - 8) / row height, kept as a fraction and raised to at least 1: 82
	// / 16 = 5.125, while 2 / 20 = 0.1 becomes 1. The fractions here are sixteenths, exact in a
	// double, so they can be compared for equality.
	const Case kCases[] = {
		{ -1, 88, 5.0 },
		{ -1, 90, 5.125 },
		{ -1, 24, 1.0 },
		{ -1, 25, 1.0625 },
		{ 20, 108, 5.0 },
		{ 20, 10, 1.0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mHeight);
		ListWidget* aList = MakeList();
		RequestLoggingScrollbar* aBar = MakeBar(aList);
		aList->mItemHeight = aCase.mItemHeight;
		aList->Resize(0, 0, 100, aCase.mHeight);
		EXPECT_EQ(aList->mPageSize, aCase.mPageSize);
		EXPECT_EQ(aBar->mPageSize, aCase.mPageSize);
	}
}

TEST_F(ListWidgetTest, ChildAndScrollBarStayDirectlyInFrontOfTheList)
{
	ListWidget* aList = MakeList();
	ListWidget* aChild = MakeList();
	RequestLoggingScrollbar* aBar = MakeBar(aList);
	aList->mChildList = aChild;
	aChild->mParentList = aList;
	// The child goes in before the bar, the reverse of the expected result, so the order of adding
	// cannot produce it by itself.
	WM().AddWidget(aChild);
	WM().AddWidget(aBar);
	Vorla::Widget* anOther = AddLog("other", 0, 0, 10, 10);
	WM().AddWidget(aList);

	WM().BringToBack(aList);
	// mWidgets runs from back to front: the bar sits directly in front of the list and the child
	// in front of the bar.
	EXPECT_EQ(WM().mWidgets, (Vorla::WidgetList { aList, aBar, aChild, anOther }));
	WM().BringToFront(aList);
	EXPECT_EQ(WM().mWidgets, (Vorla::WidgetList { anOther, aList, aBar, aChild }));
}

TEST_F(ListWidgetTest, LeavingTheManagerReportsListClosed)
{
	ListWidget* aList = MakeList();
	WM().AddWidget(aList);
	WM().RemoveWidget(aList);
	EXPECT_EQ(mListener.mCalls, (std::vector<std::string> { "ListClosed 7" }));
	// Called directly on a list with no listener, where the report has to be left out.
	Make<ListWidget>(3, &mFont, nullptr)->RemovedFromManager(&WM());
}

TEST_F(ListWidgetTest, RowsSitAtTheRowHeightWithTheTextCentred)
{
	struct Case
	{
		int mItemHeight;
		std::vector<std::string> mDrawn;
		int mSelectTop;
	};
	// An 18-pixel font: with 24-pixel rows the text sits (24 - 18) / 2 = 3 pixels lower.
	const Case kCases[] = {
		{ -1, { "4,16 a", "4,34 b" }, 22 },
		{ 24, { "4,19 a", "4,43 b" }, 28 },
	};
	mFont.mHeight = 18;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mItemHeight);
		mFont.mDrawn->clear();
		ListWidget* aList = MakeList({ "a", "b" });
		aList->mItemHeight = aCase.mItemHeight;
		aList->Resize(100, 100, 60, 200);
		aList->SetSelect(1);
		DrawList(aList);
		EXPECT_EQ(*mFont.mDrawn, aCase.mDrawn);
		const uint32_t aSelect = Packed(aList->GetColor(ListWidget::COLOR_SELECT));
		// x = 50 lies to the right of the text, so the pixel shows the row's background alone. The
		// pixel one higher pins the top edge of row 1, at 4 + 18 = 22 or 4 + 24 = 28.
		EXPECT_EQ(Pixel(100 + 50, 100 + aCase.mSelectTop), aSelect);
		EXPECT_NE(Pixel(100 + 50, 100 + aCase.mSelectTop - 1), aSelect);
	}
}

TEST_F(ListWidgetTest, OnlyRowsInTheViewAreDrawn)
{
	ListWidget* aList = MakeList({ "r0", "r1", "r2", "r3", "r4", "r5", "r6" });
	aList->Resize(0, 0, 60, 8 + 16 * 2);
	// The view starts halfway through row 1, whose text is logged at -4 + 12 = 8. Row 4 begins at
	// 44, below the 40-pixel list, and is still drawn, as the range includes a spare row for
	// partly visible ones.
	aList->mPosition = 1.5;
	DrawList(aList);
	// First row 1 at (1 - 1.5) * 16 + 4 = -4; last row 1 + 2 + 1 = 4.
	EXPECT_EQ(*mFont.mDrawn, (std::vector<std::string> { "4,8 r1", "4,24 r2", "4,40 r3", "4,56 r4" }));
}

TEST_F(ListWidgetTest, JustificationPlacesEachRow)
{
	struct Case
	{
		int mJustify;
		const char* mDrawn;
	};
	// "abc" is 30 pixels wide in a list of 101. Centred it starts at (101 - 30) / 2 = 35, rounded
	// down, and right-aligned at 101 - 30 - 4 = 67. The value -1 is handled like 2.
	const Case kCases[] = {
		{ 0, "4,16 abc" },
		{ 1, "35,16 abc" },
		{ 2, "67,16 abc" },
		{ -1, "67,16 abc" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mJustify);
		mFont.mDrawn->clear();
		ListWidget* aList = MakeList({ "abc" });
		aList->mJustify = aCase.mJustify;
		aList->Resize(0, 0, 101, 60);
		DrawList(aList);
		EXPECT_EQ(*mFont.mDrawn, (std::vector<std::string> { aCase.mDrawn }));
	}
}

TEST_F(ListWidgetTest, RowColoursDependOnHoverSelectionAndTheColourTable)
{
	const int kFiveColors[5][3] = { { 255, 255, 255 }, { 255, 255, 255 }, { 0, 0, 0 }, { 0, 192, 0 }, { 0, 0, 128 } };
	const uint32_t kWhite = 0xFFFFFFFF;
	const uint32_t kSelect = 0xFF000080;
	const uint32_t kHilite = 0xFF00C000;
	struct Case
	{
		const char* mName;
		bool mFiveColors;
		bool mSelected;
		bool mHovered;
		bool mHiliteBackground;
		uint32_t mBackground;
		uint32_t mText;
	};
	// Hover decides the text colour even on a selected row. The select background appears for a
	// selected row, or for a hovered one when mHiliteBackground is set. Selected text is white
	// with the default colours, but after SetColors with five entries the row keeps its own
	// colour.
	const Case kCases[] = {
		{ "plain", false, false, false, false, kWhite, Packed(kRed) },
		{ "selected", false, true, false, false, kSelect, kWhite },
		{ "selected, five colours", true, true, false, false, kSelect, Packed(kRed) },
		{ "hovered", false, false, true, false, kWhite, kHilite },
		{ "hovered with background", false, false, true, true, kSelect, kHilite },
		{ "hovered and selected", false, true, true, false, kSelect, kHilite },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		ListWidget* aList = MakeList({ "x" });
		if (aCase.mFiveColors)
			aList->SetColors(kFiveColors, 5);
		aList->SetLineColor(0, kRed);
		aList->mSelectIdx = aCase.mSelected ? 0 : -1;
		aList->mHiliteIdx = aCase.mHovered ? 0 : -1;
		aList->mHiliteBackground = aCase.mHiliteBackground;
		aList->Resize(200, 300, 80, 40);
		DrawList(aList);
		// The row spans y 4 to 19; the character box x 5 to 12 and y 4 to 15.
		EXPECT_EQ(Pixel(200 + 8, 300 + 10), aCase.mText);
		EXPECT_EQ(Pixel(200 + 40, 300 + 10), aCase.mBackground);
		// This pixel is in the margin above the first row, which the row's background must not
		// reach.
		EXPECT_EQ(Pixel(200 + 40, 300 + 2), kWhite);
	}
}

TEST_F(ListWidgetTest, AnEmptyListDrawsTheBackgroundAndTheOutline)
{
	const Color kOutline(10, 20, 30);
	ListWidget* aList = MakeList();
	aList->SetColor(ListWidget::COLOR_OUTLINE, kOutline);
	aList->Resize(100, 50, 40, 30);
	WM().AddWidget(aList);
	ASSERT_TRUE(WM().DrawScreen());
	// The outline lies inside the list's bounds: the last column is 100 + 40 - 1 = 139 and the
	// last row 50 + 30 - 1 = 79. The pixel at (140, 80) must keep the screen's background.
	EXPECT_EQ(Pixel(100, 50), Packed(kOutline));
	EXPECT_EQ(Pixel(139, 79), Packed(kOutline));
	EXPECT_EQ(Pixel(139, 60), Packed(kOutline));
	EXPECT_EQ(Pixel(120, 65), 0xFFFFFFFFu);
	EXPECT_EQ(Pixel(140, 80), TarvonTest::WidgetFixture::kBackground);

	// Drawn over the previous picture, so a white corner shows that the background fill covers the
	// outline's pixels when the outline is off.
	aList->mDrawOutline = false;
	DrawList(aList);
	EXPECT_EQ(Pixel(100, 50), 0xFFFFFFFFu);
}

} // namespace
