// The widget manager: hover and capture while buttons are held, keys and window focus, the
// modal layers, the popup-command widget, the mapping of window pixels, the screen pass that
// redraws only dirty top-level widgets, and the deferred overlays between priorities.
#include "tests/support/WidgetTestKit.h"

#include "framework/Graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TarvonTest::LogWidget;
using TarvonTest::Packed;
using Vorla::Color;
using Vorla::TRect;

namespace
{

// Window-level events go in through WM(), and each LogWidget appends what it receives to one
// shared log, so an expected list checks the order of calls as well as their content. Take() hands
// over the log and empties it, which is why a bare Take() ends most set-up steps; Filter() picks
// out matching entries and leaves the log as it is. Held buttons, hover, focus and modal layers
// all live in the manager and carry over from one call to the next, so a test that goes on after a
// press usually sends the release first.
class WidgetManagerTest : public TarvonTest::WidgetFixture
{
protected:
	// The alias lets an expected log be written as a braced list. Inside EXPECT_EQ such a list
	// needs parentheses around it, because the preprocessor splits macro arguments at commas
	// within braces.
	typedef std::vector<std::string> Log;
};

TEST_F(WidgetManagerTest, AReleaseOffTheCapturedWidgetComesWithoutHover)
{
	LogWidget* a = AddLog("A", 100, 100, 50, 50);
	WM().MouseMove(110, 110);
	WM().MouseDown(110, 110, 1);
	// Coordinates arrive relative to the widget: 110 - 100 = 10. The last two numbers of a press
	// are the button index and the click count, so code 1 becomes "0 1".
	EXPECT_EQ(Take(), (Log { "A.MouseEnter", "A.MouseMove 10,10", "A.MouseDown 10,10 0 1" }));
	EXPECT_TRUE(a->mIsDown);

	WM().MouseMove(300, 300);
	// While A holds the capture, a move becomes a MouseDrag instead of a MouseMove, and it is
	// delivered before the hover ends. The position is not clamped to the widget: 300 - 100 = 200.
	EXPECT_EQ(Take(), (Log { "A.MouseDrag 200,200", "A.MouseLeave" }));
	WM().MouseUp(300, 300, 1);
	EXPECT_EQ(Take(), (Log { "A.MouseUp 200,200 0 1" }));
	EXPECT_FALSE(a->mIsDown || a->mIsOver);
	EXPECT_EQ(WM().mLastDownWidget, nullptr);

	// Dragging back over the captured widget hovers it again without a move.
	WM().MouseDown(300, 300, 1);
	// This release matters for the steps below. A button held over nothing keeps every widget
	// unhovered, so without it the move to 120,120 would not enter A.
	WM().MouseUp(300, 300, 1);
	WM().MouseMove(120, 120);
	WM().MouseDown(120, 120, 1);
	WM().MouseMove(300, 300);
	Take();
	WM().MouseMove(130, 130);
	EXPECT_EQ(Take(), (Log { "A.MouseDrag 30,30", "A.MouseEnter" }));
	EXPECT_EQ(WM().mOverWidget, a);
}

TEST_F(WidgetManagerTest, TheCaptureLastsUntilTheLastHeldButtonIsReleased)
{
	LogWidget* a = AddLog("A", 0, 0, 50, 50);
	AddLog("B", 100, 0, 50, 50);
	WM().MouseMove(10, 10);
	WM().MouseDown(10, 10, 1);
	// The second press lies over B but goes to the capture, in the capture's coordinates.
	WM().MouseMove(110, 10);
	WM().MouseDown(110, 10, -1);
	EXPECT_EQ(Filter("B.MouseDown").size(), 0u);
	EXPECT_EQ(Filter("A.MouseDown 110,10 1 1").size(), 1u);

	WM().MouseUp(110, 10, 1);
	EXPECT_EQ(WM().mLastDownWidget, a);
	// mDownButtons is a bit mask with left 1, right 2 and middle 4. Both presses made it 3, and
	// the left release leaves 2, so the capture goes on.
	EXPECT_EQ(WM().mDownButtons, 2);
	EXPECT_TRUE(WM().IsRightButtonDown());
	EXPECT_FALSE(WM().IsLeftButtonDown());
	WM().MouseUp(110, 10, -1);
	EXPECT_EQ(WM().mLastDownWidget, nullptr);
	EXPECT_EQ(WM().mDownButtons, 0);
	EXPECT_EQ(Filter("A.MouseUp").size(), 2u);
	// No move follows the release, yet the hover must already match what lies under 110,10. The
	// manager therefore looks up the widget again once the last button is up.
	EXPECT_EQ(WM().mOverWidget, WM().GetWidgetAt(110, 10, nullptr, nullptr)) << "hover follows at the release";
}

TEST_F(WidgetManagerTest, EachClickCodeSetsItsButton)
{
	struct Case
	{
		int mCode;
		int mBit;
		int mButtonId;
	};
	// The sign and size of a code choose the button: 1 and 2 are left, -1 and -2 right, 3 middle.
	// The stored button id drops the click count, so 2 is kept as 1 and -2 as -1, while middle is
	// kept as 2.
	const Case kCases[] = { { 1, 1, 1 }, { 2, 1, 1 }, { -1, 2, -1 }, { -2, 2, -1 }, { 3, 4, 2 } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mCode);
		WM().MouseDown(5, 5, aCase.mCode);
		EXPECT_EQ(WM().mActualDownButtons, aCase.mBit);
		EXPECT_EQ(WM().mDownButtons, aCase.mBit) << "a press on nothing still holds the button";
		EXPECT_EQ(WM().mLastDownButtonId, aCase.mButtonId);
		EXPECT_EQ(WM().IsMiddleButtonDown(), aCase.mBit == 4);
		// Without this release the bits would add up over the cases: the first right press would
		// find the left bit still set and read 3 instead of 2.
		WM().MouseUp(5, 5, aCase.mCode);
		EXPECT_EQ(WM().mActualDownButtons, 0);
	}
}

TEST_F(WidgetManagerTest, APressOnADisabledWidgetReachesNoWidget)
{
	LogWidget* a = AddLog("A", 0, 0, 50, 50);
	LogWidget* b = AddLog("B", 100, 0, 50, 50);
	a->SetDisabled(true);
	WM().MouseMove(120, 10);
	// No move to 10,10 comes before this press. The manager takes the hover from the position of
	// the press itself, which is how B loses it.
	WM().MouseDown(10, 10, 1);
	EXPECT_EQ(Filter("A.").size(), 0u);
	EXPECT_EQ(WM().mOverWidget, nullptr) << "the press ended B's hover";
	EXPECT_EQ(WM().mDownButtons, 1);
	Take();
	WM().MouseMove(120, 10);
	EXPECT_EQ(Take(), Log {}) << "while held over nothing, nothing is hovered";
	EXPECT_FALSE(b->mIsOver);
}

TEST_F(WidgetManagerTest, ACapturedChildGetsItsOwnCoordinatesForEveryCall)
{
	LogWidget* p = AddLog("P", 100, 100, 200, 200);
	LogWidget* c = AddLog("C", 20, 30, 50, 50, p);
	WM().MouseMove(125, 135);
	WM().MouseDown(125, 135, 1);
	WM().MouseMove(300, 300);
	WM().MouseDown(400, 400, -1);
	WM().MouseUp(300, 300, 1);
	WM().MouseUp(310, 300, -1);
	// C's origin in the window is 100 + 20, 100 + 30 = 120,130, and each position has that taken
	// off: 125,135 gives 5,5, and 400,400 gives 280,270. The second press lies outside both
	// widgets but still goes to C, because the left button holds the capture.
	EXPECT_EQ(Filter("C.Mouse"), (Log { "C.MouseEnter", "C.MouseMove 5,5", "C.MouseDown 5,5 0 1",
		"C.MouseDrag 180,170", "C.MouseLeave", "C.MouseDown 280,270 1 1", "C.MouseUp 180,170 0 1",
		"C.MouseUp 190,170 1 1" }));

	// A forced release at the last position, left before middle.
	WM().MouseMove(125, 135);
	WM().MouseDown(125, 135, 3);
	WM().MouseDown(125, 135, 1);
	WM().MouseMove(130, 140);
	Take();
	WM().DoMouseUps();
	// The middle button went down first, so the order of the releases follows the buttons and not
	// the presses. The last position 130,140 less C's origin gives 10,10.
	EXPECT_EQ(Take(), (Log { "C.MouseUp 10,10 0 1", "C.MouseUp 10,10 2 1" }));
	EXPECT_EQ(WM().mDownButtons, 0);
	EXPECT_EQ(WM().mLastDownWidget, nullptr);
	EXPECT_FALSE(c->mIsDown);
	// With no button held and no capture left, a second call sends nothing, so it can be repeated.
	WM().DoMouseUps();
	EXPECT_TRUE(mLog.empty());

	// This form takes the target and a button mask directly. Mask 2 is the right button, and C
	// gets its release although the manager has no button recorded as held.
	WM().DoMouseUps(c, 2);
	EXPECT_EQ(Take(), (Log { "C.MouseUp 10,10 1 1" }));
}

TEST_F(WidgetManagerTest, HoverMovesAndExits)
{
	AddLog("A", 0, 0, 50, 50);
	LogWidget* b = AddLog("B", 50, 0, 50, 50);
	WM().MouseMove(10, 10);
	// Reporting the same position again adds nothing to the log: neither the pointer nor the
	// hovered widget has changed.
	WM().MousePosition(10, 10);
	WM().MouseMove(60, 10);
	WM().MouseMove(61, 10);
	EXPECT_EQ(Take(), (Log { "A.MouseEnter", "A.MouseMove 10,10", "A.MouseLeave", "B.MouseEnter", "B.MouseMove 10,10",
		"B.MouseMove 11,10" }));

	WM().MouseExit(61, 10);
	EXPECT_EQ(Take(), (Log { "B.MouseLeave" }));
	EXPECT_FALSE(WM().mMouseIn);
	EXPECT_FALSE(b->mIsOver);
	// Outside the window a widget moving under the old position is not hovered.
	b->Move(40, 0);
	// B now covers x 40 to 89, so the last position 61,10 still lies on it. Only the cleared
	// mMouseIn keeps it from being hovered.
	EXPECT_EQ(WM().mOverWidget, nullptr);
}

TEST_F(WidgetManagerTest, APressGivesTheFocusToAWidgetThatWantsIt)
{
	LogWidget* a = AddLog("A", 0, 0, 50, 50);
	LogWidget* b = AddLog("B", 100, 0, 50, 50);
	a->mWantsFocus = true;
	WM().MouseDown(110, 10, 1);
	WM().MouseUp(110, 10, 1);
	EXPECT_EQ(WM().mFocusWidget, nullptr);
	WM().MouseDown(10, 10, 1);
	EXPECT_EQ(WM().mFocusWidget, a);
	EXPECT_TRUE(a->mHasFocus);
	WM().MouseUp(10, 10, 1);

	// A detached widget cannot take the focus; the old one still loses it.
	Take();
	WM().SetFocus(MakeLog("Loose"));
	EXPECT_EQ(Take(), (Log { "A.LostFocus" }));
	EXPECT_EQ(WM().mFocusWidget, nullptr);
	WM().SetFocus(b);
	WM().SetFocus(b);
	// The second SetFocus names the widget that already has the focus and logs nothing.
	EXPECT_EQ(Take(), (Log { "B.GotFocus" }));
}

TEST_F(WidgetManagerTest, KeysGoToTheFocusWidgetAndCtrlTabIsHandledApart)
{
	LogWidget* f = AddLog("F", 0, 0, 50, 50);
	LogWidget* aNext = AddLog("N", 100, 0, 50, 50);
	LogWidget* aHover = AddLog("H", 200, 0, 50, 50);
	f->mTabNext = aNext;
	WM().SetFocus(f);
	WM().MouseMove(210, 10);
	Take();

	WM().KeyChar('x');
	WM().KeyText("yz");
	WM().MouseWheel(-3);
	// KeyText is broken up into one KeyChar for each character, so a widget that handles KeyChar
	// receives text as well.
	EXPECT_EQ(Take(), (Log { "F.KeyChar x", "F.KeyChar y", "F.KeyChar z", "F.MouseWheel -3" }))
		<< "the wheel goes to the focus widget, not the hovered one";
	EXPECT_TRUE(aHover->mIsOver);

	// Ctrl+Tab moves the focus like Tab; its character is dropped and its release swallowed.
	WM().KeyDown(Vorla::KEYCODE_CONTROL);
	WM().KeyDown(Vorla::KEYCODE_TAB);
	WM().KeyChar('\t');
	WM().KeyUp(Vorla::KEYCODE_TAB);
	EXPECT_EQ(WM().mFocusWidget, aNext);
	// F sees both key presses because the focus moves only after Tab's KeyDown has been delivered
	// to it. N gets no KeyUp 9, although the manager's own flag for Tab is cleared.
	EXPECT_EQ(Take(), (Log { "F.KeyDown 17", "F.KeyDown 9", "F.LostFocus", "N.GotFocus" }));
	EXPECT_FALSE(WM().mKeyDown[Vorla::KEYCODE_TAB]);

	WM().mCtrlTabWidget = aHover;
	WM().KeyChar('\t');
	WM().KeyUp(Vorla::KEYCODE_CONTROL);
	WM().KeyChar('\t');
	// With Ctrl still held, the tab character goes to mCtrlTabWidget, which is not the focus
	// widget. Once Ctrl is up, the same character is ordinary input for the focus widget N.
	EXPECT_EQ(Take(), (Log { "H.KeyChar \t", "N.KeyUp 17", "N.KeyChar \t" }));

	// Codes past the table are delivered without being recorded.
	WM().KeyDown(300);
	WM().KeyUp(-4);
	EXPECT_EQ(Take(), (Log { "N.KeyDown 300", "N.KeyUp -4" }));
}

TEST_F(WidgetManagerTest, LosingTheWindowFocusReleasesHeldKeysExceptCtrlTab)
{
	LogWidget* f = AddLog("F", 0, 0, 50, 50);
	LogWidget* g = AddLog("G", 100, 0, 50, 50);
	WM().SetFocus(f);
	WM().KeyDown(Vorla::KEYCODE_TAB);
	WM().KeyDown(Vorla::KEYCODE_CONTROL);
	WM().KeyDown('A');
	WM().MouseDown(10, 10, 1);
	// The first key-up moves the focus; the next go to the new focus widget.
	f->mOnKeyUp = [this, g](Vorla::KeyCode) { WM().SetFocus(g); };
	Take();

	WM().LostFocus();
	// Ctrl (17) and 'A' (65) are released, but Tab's release is swallowed because Ctrl is held
	// with it. The manager looks up the focus widget afresh for each key, so a handler may move
	// the focus in the middle of the loop.
	EXPECT_EQ(Take(), (Log { "F.KeyUp 17", "F.LostFocus", "G.GotFocus", "G.KeyUp 65", "G.LostFocus" }));
	EXPECT_FALSE(WM().mWindowHasFocus);
	EXPECT_EQ(WM().mActualDownButtons, 0);
	EXPECT_EQ(WM().mDownButtons, 1) << "the capture stays for DoMouseUps";
	for (bool aHeld : WM().mKeyDown)
		EXPECT_FALSE(aHeld);
	WM().LostFocus();
	EXPECT_TRUE(mLog.empty());

	// While the window has no focus a new focus widget waits for the window.
	WM().SetFocus(f);
	// G already got a LostFocus when the window lost its focus and gets another now that it stops
	// being the focus widget. A handler has to cope with two in a row and no GotFocus between
	// them.
	EXPECT_EQ(Take(), (Log { "G.LostFocus" }));
	WM().GotFocus();
	WM().GotFocus();
	EXPECT_EQ(Take(), (Log { "F.GotFocus" }));
}

TEST_F(WidgetManagerTest, AModalLayerTakesHoverCaptureAndFocusFromTheWidgetsBelow)
{
	LogWidget* a = AddLog("A", 0, 0, 100, 100);
	LogWidget* aDialog = AddLog("D", 300, 300, 100, 100);
	a->mWantsFocus = true;
	WM().MouseMove(10, 10);
	WM().MouseDown(10, 10, 1);
	ASSERT_EQ(WM().mFocusWidget, a);
	Take();

	WM().AddBaseModal(aDialog);
	// The captured widget gets its release before it loses the focus, so it is not left pressed
	// under the dialog. The position is the last one known.
	EXPECT_EQ(Take(), (Log { "A.MouseLeave", "A.MouseUp 10,10 0 1", "A.LostFocus" }));
	EXPECT_EQ(WM().mLastDownWidget, nullptr);
	EXPECT_EQ(WM().GetWidgetAt(10, 10, nullptr, nullptr), nullptr) << "below the layer nothing is hit";
	EXPECT_EQ(WM().GetWidgetAt(310, 310, nullptr, nullptr), aDialog);
	// The release above was forced by the new layer; the user's own release comes later, and A
	// must not see it as a second one.
	WM().MouseUp(10, 10, 1);

	// Below the layer widgets still update and draw.
	Take();
	WM().UpdateFrame();
	EXPECT_EQ(Filter("A.Update").size(), 1u);

	// Closing the dialog: the widget is removed first, then its layer; the focus comes back.
	WM().RemoveWidget(aDialog);
	Take();
	WM().RemoveBaseModal(aDialog);
	// The layer remembered A as the focus widget from before it opened, and removing the layer
	// hands the focus back.
	EXPECT_EQ(Take(), (Log { "A.GotFocus" }));
	EXPECT_EQ(WM().mFocusWidget, a);
	EXPECT_TRUE(WM().mModalLayers.empty());
	EXPECT_EQ(WM().GetWidgetAt(10, 10, nullptr, nullptr), a);
}

TEST_F(WidgetManagerTest, OnlyTheTopLayerIsRemovedAndOrphanedLayersGoWithIt)
{
	LogWidget* a = AddLog("A", 0, 0, 100, 100);
	LogWidget* d1 = AddLog("D1", 200, 0, 100, 100);
	LogWidget* d2 = AddLog("D2", 400, 0, 100, 100);
	WM().SetFocus(a);
	WM().AddBaseModal(d1);
	WM().SetFocus(d1);
	WM().AddBaseModal(d2);
	ASSERT_EQ(WM().mModalLayers.size(), 2u);

	// Layers close from the top only. D2's layer lies above D1's, so this call changes nothing,
	// and D1 has to wait.
	WM().RemoveBaseModal(d1);
	EXPECT_EQ(WM().mModalLayers.size(), 2u) << "not the top layer";
	EXPECT_EQ(WM().mBaseModalWidget, d2);

	// D1 leaves the tree first, which clears it from D2's record; closing D2 then pops both.
	WM().RemoveWidget(d1);
	WM().RemoveWidget(d2);
	Take();
	WM().RemoveBaseModal(d2);
	EXPECT_TRUE(WM().mModalLayers.empty());
	EXPECT_EQ(WM().mBaseModalWidget, nullptr);
	EXPECT_EQ(WM().mFocusWidget, a);
	// The focus goes straight to A, recorded by the lowest layer. D1 held it in between but has
	// left the tree, so it gets no GotFocus.
	EXPECT_EQ(Take(), (Log { "A.GotFocus" }));
	// The flags taken away from widgets below a layer must be given back when the last layer
	// closes, or those widgets would stay cut off.
	EXPECT_EQ(WM().mBelowModalFlagsMod.mRemoveFlags, 0);
}

TEST_F(WidgetManagerTest, DisablingTheBaseModalWidgetKeepsItsLayerRecord)
{
	AddLog("A", 0, 0, 100, 100);
	LogWidget* aDialog = AddLog("D", 200, 0, 100, 100);
	WM().AddBaseModal(aDialog);
	aDialog->SetDisabled(true);
	EXPECT_EQ(WM().mBaseModalWidget, nullptr);
	ASSERT_EQ(WM().mModalLayers.size(), 1u);
	// mBaseModalWidget is already null here, so the dialog has to be matched against the record in
	// mModalLayers. Comparing with mBaseModalWidget alone would leave the layer in place.
	WM().RemoveBaseModal(aDialog);
	EXPECT_TRUE(WM().mModalLayers.empty());
}

TEST_F(WidgetManagerTest, APressOutsideThePopupCommandWidgetRemovesIt)
{
	LogWidget* aPopup = MakeLog("P", 0, 0, 100, 100);
	// The widget comes from MakeLog and is in no container yet; setting it as the popup also adds
	// it to the manager.
	WM().SetPopupCommandWidget(aPopup);
	EXPECT_TRUE(WM().HasWidget(aPopup));
	WM().MouseDown(10, 10, 1);
	WM().MouseUp(10, 10, 1);
	EXPECT_EQ(WM().mPopupCommandWidget, aPopup);

	WM().MouseDown(200, 200, 1);
	WM().MouseUp(200, 200, 1);
	EXPECT_EQ(WM().mPopupCommandWidget, nullptr);
	// The manager lets go of the popup without destroying it: the same object is added again
	// below.
	EXPECT_FALSE(WM().HasWidget(aPopup));

	// Removed some other way, it is forgotten too.
	WM().SetPopupCommandWidget(aPopup);
	WM().RemoveWidget(aPopup);
	EXPECT_EQ(WM().mPopupCommandWidget, nullptr);
}

TEST_F(WidgetManagerTest, RemapMouseAndResizeMapTheLetterboxedWindow)
{
	WM().Resize(TRect<int>(0, 0, 800, 600), TRect<int>(100, 0, 1600, 1200));
	struct Case
	{
		int mWindowX;
		int mWindowY;
		int mGameX;
		int mGameY;
	};
	// The window area starts at x = 100 and is twice the game's size, so 900 gives (900 - 100) / 2
	// = 400, and 1699 gives 799.5, cut to 799. A point in the left bar is not clamped: 0 gives
	// -50.
	const Case kCases[] = { { 100, 0, 0, 0 }, { 1699, 1199, 799, 599 }, { 900, 600, 400, 300 }, { 0, 0, -50, 0 } };
	for (const Case& aCase : kCases)
	{
		int x = aCase.mWindowX;
		int y = aCase.mWindowY;
		WM().RemapMouse(x, y);
		EXPECT_EQ(x, aCase.mGameX) << aCase.mWindowX;
		EXPECT_EQ(y, aCase.mGameY) << aCase.mWindowY;
	}
	EXPECT_EQ(WM().mWidth, 800);
	WM().Resize(TRect<int>(10, 5, 780, 590), TRect<int>(0, 0, 780, 590));
	// The origin counts on both sides: 780 + 2 * 10 = 800, and 590 + 2 * 5 = 600.
	EXPECT_EQ(WM().mWidth, 800);
	EXPECT_EQ(WM().mHeight, 600);
}

TEST_F(WidgetManagerTest, DrawScreenRedrawsOnlyDirtyTopLevelWidgets)
{
	const Color kRed(255, 0, 0);
	const Color kGreen(0, 255, 0);
	LogWidget* a = AddLog("A", 0, 0, 100, 100);
	LogWidget* b = AddLog("B", 200, 0, 100, 100);
	a->mFill = kRed;
	b->mFill = kGreen;
	// Newly added widgets are dirty, so without this the first DrawScreen would draw both and
	// return true.
	ClearDirty();

	EXPECT_FALSE(WM().DrawScreen());
	EXPECT_EQ(ChangedPixels(), 0);
	EXPECT_TRUE(mLog.empty());

	// Both flags start at the opposite of what is expected, so the checks also fail if the draw
	// callback never runs.
	bool aLinear = false;
	bool aFast = true;
	a->mOnDraw = [&](Vorla::Graphics* g)
	{
		aLinear = g->GetLinearBlend();
		aFast = g->GetFastStretch();
	};
	a->MarkDirty();
	EXPECT_TRUE(WM().DrawScreen());
	EXPECT_EQ(Take(), (Log { "A.Draw" }));
	EXPECT_EQ(Pixel(50, 50), Packed(kRed));
	EXPECT_EQ(Pixel(250, 50), kBackground);
	EXPECT_FALSE(a->mDirty);
	EXPECT_TRUE(aLinear) << "drawn through the renderer: linear blending";
	EXPECT_FALSE(aFast);

	// A hidden widget is not drawn and keeps its dirty flag.
	b->SetVisible(false);
	b->mDirty = true;
	WM().DrawScreen();
	EXPECT_EQ(Filter("B.Draw").size(), 0u);
	EXPECT_TRUE(b->mDirty);
}

TEST_F(WidgetManagerTest, DrawScreenTranslatesByTheGameAreasOrigin)
{
	WM().Resize(TRect<int>(50, 40, 700, 520), TRect<int>(0, 0, 700, 520));
	AddLog("A", 100, 100, 10, 10)->mFill = Color(0, 0, 255);
	ASSERT_TRUE(WM().DrawScreen());
	// A's corner at 100,100 less the origin 50,40 lands at 50,60. The count of 100 changed pixels
	// shows that the whole 10 x 10 square was drawn and nothing else.
	EXPECT_EQ(Pixel(50, 60), Packed(Color(0, 0, 255)));
	EXPECT_EQ(Pixel(49, 60), kBackground);
	EXPECT_EQ(ChangedPixels(), 100);
}

TEST_F(WidgetManagerTest, DrawWidgetsToDrawsEveryVisibleWidgetAndLeavesTheDirtyFlags)
{
	LogWidget* a = AddLog("A", 0, 0, 10, 10);
	LogWidget* b = AddLog("B", 20, 0, 10, 10);
	AddLog("H", 40, 0, 10, 10)->SetVisible(false);
	a->mFill = Color(0, 0, 255);
	ClearDirty();
	b->mDirty = true;
	bool aFast = false;
	b->mOnDraw = [&](Vorla::Graphics* g) { aFast = g->GetFastStretch(); };
	Vorla::Graphics g(mScreen.get());

	WM().DrawWidgetsTo(&g);
	EXPECT_EQ(Take(), (Log { "A.Draw", "B.Draw" }));
	EXPECT_EQ(Pixel(5, 5), Packed(Color(0, 0, 255)));
	EXPECT_TRUE(b->mDirty);
	// A was drawn although it was clean, and B stays dirty although it was drawn. This pass
	// neither reads nor clears the flags, so the next DrawScreen still has B to do.
	EXPECT_FALSE(a->mDirty);
	EXPECT_TRUE(aFast);
	EXPECT_EQ(WM().mCurrentGraphics, nullptr);
}

TEST_F(WidgetManagerTest, DeferredOverlaysAreDrawnLowestPriorityFirstBeforeHigherWidgets)
{
	LogWidget* a = AddLog("A", 10, 10, 10, 10);
	LogWidget* b = AddLog("B", 0, 0, 1, 1);
	LogWidget* c = AddLog("C", 0, 0, 1, 1);
	b->mPriority = 4;
	c->mPriority = 6;
	a->mOnDraw = [a](Vorla::Graphics*)
	{
		a->DeferOverlay(5);
		a->DeferOverlay(3);
	};
	// The overlay at 3 asks for one more at 4 while the flush runs.
	bool aDeferred = false;
	a->mOnDrawOverlay = [&](Vorla::Graphics* g, int thePriority)
	{
		if (thePriority == 3 && !aDeferred)
		{
			aDeferred = true;
			a->DeferOverlay(4);
		}
		g->SetColor(Color(255, 255, 0));
		g->FillRect(0, 0, 2, 2);
	};

	WM().DrawScreen();
	// Before B at priority 4, only overlays below 4 are flushed, which is the one at 3. That one
	// defers another at 4, which is not below 4 and so waits until after B. Before C at 6, the
	// overlays at 4 and 5 follow in rising order.
	EXPECT_EQ(Take(), (Log { "A.Draw", "A.DrawOverlay 3", "B.Draw", "A.DrawOverlay 4", "A.DrawOverlay 5",
		"C.Draw" }));
	EXPECT_EQ(Pixel(10, 10), Packed(Color(255, 255, 0))) << "the overlay is drawn at its widget";
	// The largest int stands for "nothing deferred": no widget priority is above it, so comparing
	// with it starts no flush.
	EXPECT_EQ(WM().mMinDeferredOverlayPriority, 2147483647);
	EXPECT_TRUE(WM().mDeferredOverlayWidgets.empty());

	// A widget's priority only flushes overlays below it; the rest wait for the end of the pass.
	a->mOnDraw = [a](Vorla::Graphics*) { a->DeferOverlay(7); };
	aDeferred = true;
	ClearDirty();
	a->MarkDirty();
	c->MarkDirty();
	WM().DrawScreen();
	// The overlay at 7 is not below C's priority 6, so it is drawn after C. B was clean and takes
	// no part.
	EXPECT_EQ(Take(), (Log { "A.Draw", "C.Draw", "A.DrawOverlay 7" }));
}

TEST_F(WidgetManagerTest, AnOverlayOnAMemoryImageIsDrawnWithoutLinearBlending)
{
	LogWidget* a = AddLog("A", 0, 0, 10, 10);
	// Starts true so that the check below fails if the overlay callback is never called.
	bool aLinear = true;
	a->mOnDraw = [a](Vorla::Graphics*) { a->DeferOverlay(0); };
	a->mOnDrawOverlay = [&](Vorla::Graphics* g, int) { aLinear = g->GetLinearBlend(); };
	WM().DrawScreen();
	// A memory image is not drawn through the renderer: nearest-pixel stretching, no linear blend.
	EXPECT_FALSE(aLinear);
	EXPECT_EQ(Filter("A.DrawOverlay 0").size(), 1u);
}

} // namespace
