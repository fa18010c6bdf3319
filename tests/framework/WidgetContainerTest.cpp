// The widget tree: z-order insertion and reordering, the update walk under removals and modal
// flags, dirty marking at the root, the hit test, the drawing-order test, attaching and
// detaching subtrees, and the draw recursion read back from the screen image.
#include "tests/support/WidgetTestKit.h"

#include "framework/Graphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using TarvonTest::LogWidget;
using Vorla::Widget;

namespace
{

// Exercises the widget tree through small trees of LogWidgets, whose callbacks append entries such
// as "A.Update" to a log shared by the fixture. A typical test builds a tree, calls ClearDirty or
// Take so that the set-up leaves no traces, performs one operation, and then compares the filtered
// log, the dirty flags or the manager's pointers. Order and Dirty turn a child list and a set of
// flags into short strings that tables can hold. Tests that loop over cases on the shared manager
// take their widgets out again before the next case.
class WidgetContainerTest : public TarvonTest::WidgetFixture
{
protected:
	// The names of the children, back to front.
	static std::string Order(Vorla::WidgetContainer* theContainer)
	{
		// The cast holds because the containers passed here are filled with LogWidgets alone.
		std::string anOrder;
		for (Widget* aChild : theContainer->mWidgets)
			anOrder += (anOrder.empty() ? "" : " ") + static_cast<LogWidget*>(aChild)->mName;
		return anOrder;
	}

	// The names of the dirty widgets among the given ones.
	static std::string Dirty(const std::vector<LogWidget*>& theWidgets)
	{
		// Names are joined without a separator in the order given, so "YZYc" means Y, Z and Yc.
		std::string aNames;
		for (LogWidget* aWidget : theWidgets)
			if (aWidget->mDirty)
				aNames += aWidget->mName;
		return aNames;
	}
};

TEST_F(WidgetContainerTest, InsertionAndReorderingFollowTheZOrderRule)
{
	struct Case
	{
		const char* mName;
		std::function<void(Widget* theParent, Widget* a, Widget* b, Widget* c, Widget* aStranger)> mOp;
		const char* mOrder;
		// Tells whether the parent reports OrderChanged. A reorder of a real child reports it even
		// when the sequence ends up the same; a stranger's does not.
		bool mReordered;
	};
	// Z-order outranks the request, so B with its 5 stays in front of A and C whatever is asked.
	// Among equals the request decides. A reference widget that is not found, be it a stranger or
	// the moved widget itself, puts the widget in front of its equals: PutBehind(a, a) gives "C A
	// B".
	const Case kCases[] = {
		{ "added 0, 5, 0", [](Widget*, Widget*, Widget*, Widget*, Widget*) {}, "A C B", false },
		{ "BringToBack of the 5", [](Widget* p, Widget*, Widget* b, Widget*, Widget*) { p->BringToBack(b); },
			"A C B", true },
		{ "BringToBack of the second 0", [](Widget* p, Widget*, Widget*, Widget* c, Widget*) { p->BringToBack(c); },
			"C A B", true },
		{ "BringToFront of the first 0", [](Widget* p, Widget* a, Widget*, Widget*, Widget*) { p->BringToFront(a); },
			"C A B", true },
		{ "PutInfront of a stranger", [](Widget* p, Widget* a, Widget*, Widget*, Widget* s) { p->PutInfront(a, s); },
			"C A B", true },
		{ "PutBehind itself", [](Widget* p, Widget* a, Widget*, Widget*, Widget*) { p->PutBehind(a, a); }, "C A B",
			true },
		{ "PutBehind an equal", [](Widget* p, Widget* a, Widget*, Widget* c, Widget*) { p->PutBehind(c, a); },
			"C A B", true },
		{ "PutInfront of an equal", [](Widget* p, Widget* a, Widget*, Widget* c, Widget*) { p->PutInfront(a, c); },
			"C A B", true },
		{ "PutBehind a lower z-order", [](Widget* p, Widget* a, Widget* b, Widget*, Widget*) { p->PutBehind(b, a); },
			"A C B", true },
		{ "reordering a stranger", [](Widget* p, Widget*, Widget*, Widget*, Widget* s) { p->BringToBack(s); },
			"A C B", false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		LogWidget* aParent = AddLog("P", 0, 0, 100, 100);
		LogWidget* a = MakeLog("A");
		LogWidget* b = MakeLog("B");
		LogWidget* c = MakeLog("C");
		// Must be set before AddWidget, which picks the position from it. C, added last with 0,
		// therefore goes in front of A but behind B.
		b->mZOrder = 5;
		for (LogWidget* aChild : { a, b, c })
			aParent->AddWidget(aChild);
		// Adding widgets marks them dirty and writes to the log, and both would spoil the checks
		// on the reorder itself.
		ClearDirty();
		Take();

		aCase.mOp(aParent, a, b, c, MakeLog("S"));
		EXPECT_EQ(Order(aParent), aCase.mOrder);
		EXPECT_EQ(Filter("OrderChanged").size(), aCase.mReordered ? 1u : 0u);
		EXPECT_FALSE(aParent->mDirty || a->mDirty || b->mDirty || c->mDirty) << "reordering marks nothing";
		WM().RemoveWidget(aParent);
	}
}

TEST_F(WidgetContainerTest, UpdateVisitsEveryRemainingChildOnceWhenTheTreeChangesUnderIt)
{
	struct Case
	{
		// The change runs in the middle of the manager's walk over its children, so the walk has
		// to survive its current, previous or next entry leaving the list.
		const char* mName;
		// Runs inside the Update of the widget named first.
		const char* mActor;
		std::function<void(Vorla::WidgetManager&, std::map<std::string, LogWidget*>&)> mChange;
		const char* mUpdated;
	};
	// A widget moved to the front after its turn is not updated again: when C moves A, the list
	// becomes B C D A, yet the log still reads "A B C D".
	const Case kCases[] = {
		{ "A removes the next child", "A", [](auto& wm, auto& w) { wm.RemoveWidget(w["B"]); }, "A C D" },
		{ "A removes itself", "A", [](auto& wm, auto& w) { wm.RemoveWidget(w["A"]); }, "A B C D" },
		{ "B removes the one before it", "B", [](auto& wm, auto& w) { wm.RemoveWidget(w["A"]); }, "A B C D" },
		{ "B removes all behind and after it", "B",
			[](auto& wm, auto& w)
			{
				wm.RemoveWidget(w["A"]);
				wm.RemoveWidget(w["C"]);
			},
			"A B D" },
		{ "A moves itself to the front", "A", [](auto& wm, auto& w) { wm.BringToFront(w["A"]); }, "A B C D" },
		{ "C moves the first to the front", "C", [](auto& wm, auto& w) { wm.BringToFront(w["A"]); }, "A B C D" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		std::map<std::string, LogWidget*> aWidgets;
		for (const char* aName : { "A", "B", "C", "D" })
			aWidgets[aName] = AddLog(aName, 0, 0, 10, 10);
		bool aChanged = false;
		// The lambda captures by reference, which is sound because UpdateFrame runs it within this
		// same loop pass. The aChanged guard keeps the change from being repeated if the actor
		// were updated twice, so such a fault would show as a doubled name.
		aWidgets[aCase.mActor]->mOnUpdate = [&]()
		{
			if (!aChanged)
				aCase.mChange(WM(), aWidgets);
			aChanged = true;
		};
		Take();

		WM().UpdateFrame();
		std::string anUpdated;
		// Cuts each entry at the dot, so "A.Update" and "C.Update" become "A C".
		for (const std::string& anEntry : Filter(".Update"))
			anUpdated += (anUpdated.empty() ? "" : " ") + anEntry.substr(0, anEntry.find('.'));
		EXPECT_EQ(anUpdated, aCase.mUpdated);
		WM().RemoveAllWidgets();
	}
}

TEST_F(WidgetContainerTest, UpdateRunsParentsFirstAndSwitchesToTheOverFlagsAtTheBaseModalWidget)
{
	// A, P (P1, Base, P2), C: below the modal layer nothing updates, from the base on everything
	// does, also after the walk has left P.
	AddLog("A", 0, 0, 10, 10);
	LogWidget* p = AddLog("P", 0, 0, 10, 10);
	AddLog("P1", 0, 0, 10, 10, p);
	LogWidget* aBase = AddLog("Base", 0, 0, 10, 10, p);
	LogWidget* p2 = AddLog("P2", 0, 0, 10, 10, p);
	AddLog("Q", 0, 0, 10, 10, p2);
	AddLog("C", 0, 0, 10, 10);

	WM().UpdateFrame();
	// Parents come before their children and siblings run from back to front. This plain pass is
	// the baseline for the two restricted ones below.
	std::vector<std::string> anAll = { "A.Update", "P.Update", "P1.Update", "Base.Update", "P2.Update", "Q.Update",
		"C.Update" };
	EXPECT_EQ(Filter(".Update"), anAll);

	Take();
	// The second FlagsMod member holds the flags taken away from what lies below the modal widget.
	// P loses its own update, being visited before Base, but the walk must still descend into it
	// to reach Base.
	WM().SetBaseModal(aBase, Vorla::FlagsMod { 0, Vorla::WIDGET_FLAG_UPDATE });
	WM().UpdateFrame();
	std::vector<std::string> anAbove = { "Base.Update", "P2.Update", "Q.Update", "C.Update" };
	EXPECT_EQ(Filter(".Update"), anAbove);

	Take();
	// Lifting the modal state first makes sure that the missing updates below come from P's own
	// FlagsMod.
	WM().SetBaseModal(nullptr, Vorla::FlagsMod {});
	p->mWidgetFlagsMod.mRemoveFlags = Vorla::WIDGET_FLAG_UPDATE;
	WM().UpdateFrame();
	std::vector<std::string> aWithoutP = { "A.Update", "C.Update" };
	EXPECT_EQ(Filter(".Update"), aWithoutP) << "a widget's FlagsMod reaches its subtree";
}

TEST_F(WidgetContainerTest, TheMarkDirtyFlagMarksEveryWidgetEachUpdate)
{
	LogWidget* p = AddLog("P", 0, 0, 10, 10);
	LogWidget* c = AddLog("C", 0, 0, 10, 10, p);
	ClearDirty();
	WM().UpdateFrame();
	EXPECT_FALSE(p->mDirty || c->mDirty);

	// Set on the manager, which is the root container, so the flag is handed down to both P and
	// its child C.
	WM().mWidgetFlags |= Vorla::WIDGET_FLAG_MARK_DIRTY;
	EXPECT_TRUE(WM().UpdateFrame()) << "the result is the root's dirty flag";
	EXPECT_TRUE(p->mDirty && c->mDirty);
}

TEST_F(WidgetContainerTest, MarkingAtTheRootFollowsOverlapsAlphaAndCovers)
{
	struct Case
	{
		const char* mName;
		bool mYTransparent;
		const char* mMarked;
		const char* mDirty;
	};
	// Z lies wholly inside Y, and Y inside X. Marking Z goes backwards until an opaque widget
	// covers it, so X is spared unless Y has transparencies. Yc does not overlap Z, but its
	// ancestor Y does, and so Z is marked too. Marking Y or X does not mark the child Yc.
	const Case kCases[] = {
		{ "translucent Z stops at opaque Y", false, "Z", "YZ" },
		{ "Y with transparencies does not stop the walk", true, "Z", "XYZ" },
		{ "the back widget marks all in front of it", false, "X", "XYZ" },
		{ "a child marks its top-level ancestor and what is in front", false, "Yc", "YZYc" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		LogWidget* x = AddLog("X", 0, 0, 800, 600);
		LogWidget* y = AddLog("Y", 100, 100, 200, 200);
		LogWidget* z = AddLog("Z", 150, 150, 50, 50);
		LogWidget* aChild = AddLog("Yc", 10, 10, 10, 10, y);
		z->mHasAlpha = true;
		y->mHasTransparencies = aCase.mYTransparent;
		std::map<std::string, LogWidget*> aByName = { { "X", x }, { "Y", y }, { "Z", z }, { "Yc", aChild } };
		ClearDirty();

		// The mark must also climb to the manager, whose own flag is what UpdateFrame returns.
		aByName[aCase.mMarked]->MarkDirty();
		EXPECT_EQ(Dirty({ x, y, z, aChild }), aCase.mDirty);
		EXPECT_TRUE(WM().mDirty);
		WM().RemoveAllWidgets();
	}
}

TEST_F(WidgetContainerTest, HidingMarksWhatWasBehindUsingOnlyThePartOnScreen)
{
	// W lies half off screen; V covers the part of W that is on screen, so the walk stops at V.
	LogWidget* u = AddLog("U", 0, 0, 800, 600);
	LogWidget* v = AddLog("V", 0, 0, 50, 50);
	// Spans -50 to 50 on both axes, so the part on screen is 0 to 50, exactly V's area. Measured
	// by its full size, W would not be covered by V and U would be marked as well.
	LogWidget* w = AddLog("W", -50, -50, 100, 100);
	ClearDirty();

	w->SetVisible(false);
	EXPECT_EQ(Dirty({ u, v, w }), "VW");

	// Moving V off the covered part lets the walk reach U.
	v->Resize(0, 0, 40, 40);
	// Resizing may leave marks of its own; clearing them ties the result to the next call.
	ClearDirty();
	w->MarkDirtyFull();
	EXPECT_EQ(Dirty({ u, v, w }), "UVW");
}

TEST_F(WidgetContainerTest, TheHitTestFindsTheFrontmostQualifyingWidget)
{
	// B is the backdrop that catches points refused by the widgets in front of it. It ends at x =
	// 400, so the widgets from x = 500 on have nothing behind them and a refusal there yields
	// null.
	AddLog("B", 0, 0, 400, 300);
	LogWidget* p = AddLog("P", 100, 100, 50, 50);
	AddLog("C", 60, 0, 20, 20, p);
	AddLog("R", 200, 0, 100, 100)->mPointVisible = false;
	AddLog("I", 0, 200, 100, 100)->mMouseInsets = Vorla::Insets(10, 10, 10, 10);
	AddLog("H", 300, 200, 50, 50)->SetVisible(false);
	LogWidget* n = AddLog("N", 500, 0, 100, 100);
	n->mMouseVisible = false;
	AddLog("NC", 10, 10, 20, 20, n);
	LogWidget* m = AddLog("M", 500, 200, 100, 100);
	// Taking the mouse flag away covers the whole subtree, unlike mMouseVisible on N, which rules
	// out N itself but leaves its child NC reachable.
	m->mWidgetFlagsMod.mRemoveFlags = Vorla::WIDGET_FLAG_ALLOW_MOUSE;
	AddLog("MC", 0, 0, 50, 50, m);
	AddLog("D", 700, 0, 50, 50)->SetDisabled(true);

	struct Case
	{
		int x;
		int y;
		// What GetWidgetAt returns, which passes over disabled widgets, while mAny is the result
		// of GetAnyWidgetAt, which reports them. D is the row where the two differ.
		const char* mEnabled;
		const char* mAny;
		int mLocalX;
		int mLocalY;
	};
	// Local coordinates are relative to the widget found, through its parents: C starts at 100 +
	// 60 = 160 across and 100 down, so (165, 105) becomes (5, 5).
	const Case kCases[] = {
		{ 165, 105, "C", "C", 5, 5 },     // a child outside its parent
		{ 110, 110, "P", "P", 10, 10 },
		{ 250, 50, "B", "B", 250, 50 },   // R refuses the point
		{ 5, 205, "B", "B", 5, 205 },     // in I's inset border
		{ 50, 250, "I", "I", 50, 50 },
		{ 310, 210, "B", "B", 310, 210 }, // H is hidden
		{ 515, 15, "NC", "NC", 5, 5 },    // N is not mouse-visible, its child is
		{ 550, 50, "", "", 0, 0 },
		{ 510, 210, "", "", 0, 0 },       // M's subtree takes no mouse
		{ 710, 10, "", "D", 10, 10 },     // disabled
	};
	auto aName = [](Widget* theWidget) { return theWidget != nullptr ? static_cast<LogWidget*>(theWidget)->mName : ""; };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.x) + "," + std::to_string(aCase.y));
		int aLocalX = -1;
		int aLocalY = -1;
		EXPECT_EQ(aName(WM().GetWidgetAt(aCase.x, aCase.y, nullptr, nullptr)), aCase.mEnabled);
		Widget* anAny = WM().GetAnyWidgetAt(aCase.x, aCase.y, &aLocalX, &aLocalY);
		EXPECT_EQ(aName(anAny), aCase.mAny);
		if (anAny != nullptr)
		{
			EXPECT_EQ(aLocalX, aCase.mLocalX);
			EXPECT_EQ(aLocalY, aCase.mLocalY);
		}
		// Starts as the opposite of the expected answer, so the check below fails if the helper
		// leaves the flag untouched on either outcome.
		bool aFound = !anAny;
		EXPECT_EQ(WM().GetWidgetAtHelper(aCase.x, aCase.y, WM().GetWidgetFlags(), &aFound, nullptr, nullptr), anAny);
		EXPECT_EQ(aFound, anAny != nullptr) << "the found flag is set exactly when a widget is returned";
	}
}

TEST_F(WidgetContainerTest, IsBelowFollowsTheDrawingOrder)
{
	LogWidget* a = AddLog("A", 0, 0, 10, 10);
	LogWidget* ac = AddLog("Ac", 0, 0, 10, 10, a);
	LogWidget* b = AddLog("B", 0, 0, 10, 10);
	LogWidget* aStranger = MakeLog("S");
	struct Case
	{
		Widget* a;
		Widget* b;
		bool mBelow;
	};
	// The widget met first in drawing order counts as below. That explains the stranger rows: A is
	// met and the stranger never is, so A is below it and not the reverse, and if neither is met
	// the answer is false.
	const Case kCases[] = {
		{ a, ac, true },  // a parent is drawn before its descendants
		{ ac, a, false },
		{ ac, b, true },
		{ b, ac, false },
		{ a, aStranger, true },
		{ aStranger, a, false },
		{ aStranger, nullptr, false },
	};
	for (const Case& aCase : kCases)
		EXPECT_EQ(WM().IsBelow(aCase.a, aCase.b), aCase.mBelow);
}

TEST_F(WidgetContainerTest, AttachingADetachedSubtreeReachesEveryLevel)
{
	// P has no manager yet, so Q and R are linked by parent alone and learn of the manager when P
	// is attached.
	LogWidget* p = MakeLog("P", 0, 0, 10, 10);
	LogWidget* q = AddLog("Q", 0, 0, 10, 10, p);
	LogWidget* r = AddLog("R", 0, 0, 10, 10, q);
	EXPECT_EQ(q->mWidgetManager, nullptr);
	EXPECT_EQ(r->mParent, q);

	WM().AddWidget(p);
	WM().AddWidget(p);
	EXPECT_EQ(WM().mWidgets.size(), 1u) << "adding twice does nothing";
	for (LogWidget* aWidget : { p, q, r })
	{
		EXPECT_EQ(aWidget->mWidgetManager, &WM()) << aWidget->mName;
		EXPECT_TRUE(aWidget->mDirty) << aWidget->mName;
	}

	// Removal reaches each level once per ancestor level it has below the removed widget, plus once.
	Take();
	WM().RemoveWidget(p);
	EXPECT_EQ(Filter("P.Removed").size(), 1u);
	// The count grows with depth: 1 for P, 2 for Q, 3 for R. Code that reacts to removal must
	// therefore tolerate being called more than once.
	EXPECT_EQ(Filter("Q.Removed").size(), 2u);
	EXPECT_EQ(Filter("R.Removed").size(), 3u);
	for (LogWidget* aWidget : { p, q, r })
		EXPECT_EQ(aWidget->mWidgetManager, nullptr) << aWidget->mName;
	EXPECT_EQ(p->mParent, nullptr);
	EXPECT_EQ(r->mParent, q) << "the subtree stays linked";
	EXPECT_TRUE(WM().mWidgets.empty());
}

TEST_F(WidgetContainerTest, RemovingASubtreeClearsTheManagersReferencesToIt)
{
	LogWidget* p = AddLog("P", 100, 100, 100, 100);
	LogWidget* q = AddLog("Q", 0, 0, 50, 50, p);
	LogWidget* r = AddLog("R", 60, 60, 20, 20, p);
	// Puts hover and the pressed button on Q and the focus on R, so that removing their parent P
	// has to clear references held to two different descendants.
	WM().MouseMove(110, 110);
	WM().MouseDown(110, 110, 1);
	WM().SetFocus(r);
	// Without these preconditions the null checks after the removal would pass for the wrong
	// reason.
	ASSERT_EQ(WM().mOverWidget, q);
	ASSERT_EQ(WM().mLastDownWidget, q);
	Take();

	WM().RemoveWidget(p);
	EXPECT_EQ(WM().mOverWidget, nullptr);
	EXPECT_EQ(WM().mLastDownWidget, nullptr);
	EXPECT_EQ(WM().mFocusWidget, nullptr);
	EXPECT_EQ(WM().mDownButtons, 0);
	// Q is told about the end of the hover and the press before it is let go, once each despite
	// the repeated removal calls. The release arrives in Q's own coordinates: 110 - 100 = 10.
	EXPECT_EQ(Filter("Q.MouseLeave").size(), 1u);
	EXPECT_EQ(Filter("Q.MouseUp 10,10 0 1").size(), 1u);
	EXPECT_EQ(Filter("R.LostFocus").size(), 1u);
	EXPECT_FALSE(q->mIsDown || q->mIsOver);
}

TEST_F(WidgetContainerTest, RemoveAllWidgetsEmptiesFrontOfTheListFirstAndCanDelete)
{
	// Counts destructor calls in an int that outlives the widgets, since the widgets themselves
	// cannot be examined once deleted.
	struct Counted : LogWidget
	{
		int* mDeleted;
		Counted(std::string theName, std::vector<std::string>* theLog, int* theDeleted) :
			LogWidget(std::move(theName), theLog), mDeleted(theDeleted)
		{
		}
		~Counted() override { ++*mDeleted; }
	};
	int aDeleted = 0;
	LogWidget* aRoot = AddLog("Root", 0, 0, 10, 10);
	// Allocated with plain new because the removal below deletes them. After it a, b and b1
	// dangle, so the checks use just the counter and the log.
	auto* a = new Counted("A", &mLog, &aDeleted);
	auto* b = new Counted("B", &mLog, &aDeleted);
	auto* b1 = new Counted("B1", &mLog, &aDeleted);
	aRoot->AddWidget(a);
	aRoot->AddWidget(b);
	b->AddWidget(b1);
	Take();

	// With both arguments true the call also reaches and deletes B1, a grandchild, which is why
	// the count is 3 and not 2.
	aRoot->RemoveAllWidgets(true, true);
	EXPECT_TRUE(aRoot->mWidgets.empty());
	EXPECT_EQ(aDeleted, 3);
	std::vector<std::string> aRemovals = Filter(".Removed");
	ASSERT_FALSE(aRemovals.empty());
	EXPECT_EQ(aRemovals.front(), "A.Removed");
}

TEST_F(WidgetContainerTest, DrawingTranslatesClipsAndKeepsTheChildrensContext)
{
	const Vorla::Color kRed(255, 0, 0);
	const Vorla::Color kGreen(0, 255, 0);
	// P covers 100 to 199 on both axes. C starts at 100 + 50 = 150 and would reach 249, so P's
	// edge cuts it off.
	LogWidget* p = AddLog("P", 100, 100, 100, 100);
	LogWidget* c = AddLog("C", 50, 50, 100, 100, p);
	LogWidget* aHidden = AddLog("H", 0, 0, 10, 10, p);
	p->mFill = kRed;
	c->mFill = kGreen;
	aHidden->mFill = kGreen;
	aHidden->SetVisible(false);
	// What P's Draw does to its context does not reach its children.
	p->mOnDraw = [](Vorla::Graphics* g) { g->Translate(30, 30); };

	ASSERT_TRUE(WM().DrawScreen());
	EXPECT_EQ(Pixel(120, 120), TarvonTest::Packed(kRed));
	// If P's extra translation leaked into its children, C would start at 180 and this pixel would
	// still be red.
	EXPECT_EQ(Pixel(150, 150), TarvonTest::Packed(kGreen));
	EXPECT_EQ(Pixel(199, 199), TarvonTest::Packed(kGreen));
	EXPECT_EQ(Pixel(200, 200), kBackground) << "clipped to the parent";
	EXPECT_EQ(Pixel(100, 100), TarvonTest::Packed(kRed)) << "the hidden child is not drawn";
	EXPECT_FALSE(c->mDirty);
	EXPECT_TRUE(aHidden->mDirty) << "a hidden child keeps its dirty flag";

	p->mClip = false;
	// Writing mClip is a plain field assignment, so the redraw has to be requested separately.
	p->MarkDirty();
	ASSERT_TRUE(WM().DrawScreen());
	EXPECT_EQ(Pixel(220, 220), TarvonTest::Packed(kGreen)) << "no clip without mClip";
}

TEST_F(WidgetContainerTest, AWidgetAddedUnderAStillPointerIsHovered)
{
	// The manager must remember this position, because no further mouse call follows and the hover
	// comes from adding the widget alone.
	WM().MouseMove(20, 20);
	LogWidget* a = AddLog("A", 0, 0, 50, 50);
	EXPECT_EQ(WM().mOverWidget, a);
	EXPECT_EQ(Filter("A.MouseEnter").size(), 1u);
	// A sits at the origin, so its local point equals the screen point.
	EXPECT_EQ(Filter("A.MouseMove 20,20").size(), 1u);
}

} // namespace
