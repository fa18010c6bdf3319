// The widget base: click codes split into button and count, Tab focus links, the colour table,
// visibility, disabling and geometry, Layout, the text and number helpers drawn into the screen
// image, and listeners reached through each of their interfaces.
#include "tests/support/WidgetTestKit.h"

#include "framework/Graphics.h"
#include "framework/VorlaAppBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using TarvonTest::FixedFont;
using TarvonTest::LogWidget;
using TarvonTest::Packed;
using Vorla::Color;
using Vorla::TRect;
using Vorla::Widget;

namespace
{

// Widgets are tested here partly on their own and partly inside the fixture's manager. Those from
// MakeLog or Make stay detached and are called directly; those from AddLog join the manager, so
// focus, hover and dirty flags react to what is done to them. Drawing tests write into mScreen and
// check single pixels against kBackground or a packed colour. Loops over a table of cases empty
// the log or the widget tree on each round, so that one case does not affect the next.
class WidgetTest : public TarvonTest::WidgetFixture
{
};

// Logs the two-argument release too, to show the order of the release forms.
struct ReleaseOrderWidget : LogWidget
{
	using LogWidget::LogWidget;
	using LogWidget::MouseUp;
	// Overriding one overload hides the others of that name, so the using-declaration above is
	// needed to keep the form with a click code callable. The entry has no widget name, which sets
	// it apart from LogWidget's own.
	void MouseUp(int x, int y) override { mLog->push_back("MouseUp " + std::to_string(x) + "," + std::to_string(y)); }
};

TEST_F(WidgetTest, ClickCodesSplitIntoButtonAndCount)
{
	struct Case
	{
		int mCode;
		const char* mDown;
		const char* mUp;
	};
	const Case kCases[] = {
		{ 1, "W.MouseDown 3,4 0 1", "W.MouseUp 3,4 0 1" },
		{ 2, "W.MouseDown 3,4 0 2", "W.MouseUp 3,4 0 2" },
		{ -1, "W.MouseDown 3,4 1 1", "W.MouseUp 3,4 1 1" },
		{ -2, "W.MouseDown 3,4 1 2", "W.MouseUp 3,4 1 2" },
		{ 3, "W.MouseDown 3,4 2 1", "W.MouseUp 3,4 2 1" },
	};
	ReleaseOrderWidget* w = Make<ReleaseOrderWidget>("W", &mLog);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mCode);
		Take();
		w->MouseDown(3, 4, aCase.mCode);
		w->MouseUp(3, 4, aCase.mCode);
		// One call with a click code leads to both release forms, first the one with only a
		// position, then the one with button and count. A subclass that overrides both is called
		// twice per release.
		std::vector<std::string> anExpected = { aCase.mDown, "MouseUp 3,4", aCase.mUp };
		EXPECT_EQ(mLog, anExpected);
	}
}

TEST_F(WidgetTest, KeyTextPassesOnlyPrintableAsciiBytes)
{
	LogWidget* w = MakeLog("W");
	// The two bytes of the accented letter and the tab (9) are dropped, while 0x7F and the space
	// (32) pass. The tab also ends the escape before it: a hex escape runs on over any hex digit,
	// and a 'b' right after \xA9 would become part of it.
	w->KeyText("a\xC3\xA9\tb\x7F ");
	std::vector<std::string> anExpected = { "W.KeyChar a", "W.KeyChar b", "W.KeyChar \x7F", "W.KeyChar  " };
	EXPECT_EQ(mLog, anExpected);
}

TEST_F(WidgetTest, TabMovesTheFocusAlongTheLinks)
{
	struct Case
	{
		const char* mName;
		bool mShift;
		bool mHasPrev;
		bool mHasNext;
		int mKey;
		const char* mFocus;
	};
	const Case kCases[] = {
		{ "Tab", false, true, true, Vorla::KEYCODE_TAB, "Next" },
		{ "Shift+Tab", true, true, true, Vorla::KEYCODE_TAB, "Prev" },
		{ "Shift+Tab without a previous link", true, false, true, Vorla::KEYCODE_TAB, "Mid" },
		{ "Tab without a next link", false, true, false, Vorla::KEYCODE_TAB, "Mid" },
		{ "another key", false, true, true, Vorla::KEYCODE_RETURN, "Mid" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		LogWidget* aPrev = AddLog("Prev", 0, 0, 10, 10);
		LogWidget* aMid = AddLog("Mid", 0, 0, 10, 10);
		LogWidget* aNext = AddLog("Next", 0, 0, 10, 10);
		aMid->mTabPrev = aCase.mHasPrev ? aPrev : nullptr;
		aMid->mTabNext = aCase.mHasNext ? aNext : nullptr;
		WM().SetFocus(aMid);
		if (aCase.mShift)
			WM().KeyDown(Vorla::KEYCODE_SHIFT);
		WM().KeyDown(aCase.mKey);
		ASSERT_NE(WM().mFocusWidget, nullptr);
		// The cast holds because the widgets in the manager here are all LogWidgets made by
		// AddLog.
		EXPECT_EQ(static_cast<LogWidget*>(WM().mFocusWidget)->mName, aCase.mFocus);
		// The manager remembers held keys from one case to the next. With Shift still down, the
		// case without a next link would move to Prev instead of staying on Mid.
		WM().KeyUp(Vorla::KEYCODE_SHIFT);
		WM().RemoveAllWidgets();
	}
}

TEST_F(WidgetTest, TheColourTableGrowsWithOpaqueBlackAndIgnoresNegativeSlots)
{
	LogWidget* w = AddLog("W", 0, 0, 10, 10);
	const Color kPink(255, 128, 128, 200);
	ClearDirty();

	w->SetColor(5, kPink);
	// Writing slot 5 of a shorter table grows it to 5 + 1 entries, and the slots skipped on the
	// way are filled.
	ASSERT_EQ(w->mColors.size(), 6u);
	for (int i = 0; i < 5; i++)
		EXPECT_EQ(w->mColors[size_t(i)], Color(0, 0, 0, 255)) << i;
	EXPECT_EQ(w->GetColor(5), kPink);
	EXPECT_TRUE(w->mDirty);

	// Reading past the end gives the default, opaque black unless the caller passes another, and
	// does not grow the table: its size is still 6 further down.
	EXPECT_EQ(w->GetColor(6), Color(0, 0, 0, 255));
	EXPECT_EQ(w->GetColor(6, kPink), kPink);
	EXPECT_EQ(w->GetColor(5, Color::White), kPink);
	w->SetColor(-1, Color::White);
	EXPECT_EQ(w->mColors.size(), 6u);
	EXPECT_EQ(w->GetColor(-1), Color(0, 0, 0, 255));
	EXPECT_EQ(w->GetColor(-1, kPink), kPink);

	static const int kTriples[][3] = { { 1, 2, 3 }, { 4, 5, 6 } };
	w->SetColors(kTriples, 2);
	// SetColors replaces the table instead of overwriting its first slots, so six entries become
	// two. Triples carry no alpha and get 255.
	ASSERT_EQ(w->mColors.size(), 2u);
	EXPECT_EQ(w->mColors[1], Color(4, 5, 6, 255));
	static const int kQuads[][4] = { { 1, 2, 3, 4 } };
	w->SetColors(kQuads, 1);
	ASSERT_EQ(w->mColors.size(), 1u);
	EXPECT_EQ(w->mColors[0], Color(1, 2, 3, 4));
	w->SetColors(kQuads, 0);
	EXPECT_TRUE(w->mColors.empty());
}

TEST_F(WidgetTest, SetColorsGoesThroughTheVirtualSetColor)
{
	struct Counting : Widget
	{
		std::vector<int> mSlots;
		void SetColor(int theIdx, const Color& theColor) override
		{
			// Recording the slot and then calling the base keeps the table filled as usual. A
			// subclass that reacts to SetColor therefore sees bulk changes too, one slot at a
			// time.
			mSlots.push_back(theIdx);
			Widget::SetColor(theIdx, theColor);
		}
	};
	Counting* w = Make<Counting>();
	static const int kTriples[][3] = { { 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 } };
	w->SetColors(kTriples, 3);
	EXPECT_EQ(w->mSlots, (std::vector<int> { 0, 1, 2 }));
}

TEST_F(WidgetTest, LayoutAppliesTheBitsFromLowToHigh)
{
	struct Case
	{
		const char* mName;
		int mFlags;
		bool mRelativeIsParent;
		// The pads apply to x, y, width and height in this order. With a SET flag the pad is the
		// value itself, so 60 in third place makes the width 60.
		int mPads[4];
		TRect<int> mResult;
	};
	// R is 100,50,200,40. The first case takes R's height before stacking: 50 - 40 = 10, where W's
	// own height of 20 would give 30. With the width set to 60 first, the left edge is 100 + 200 -
	// 60 = 240; the old width of 100 would give 200. Below and right of gives 100 + 200 + 5 = 305
	// and 50 + 40 + 7 = 97. Growing from 110 to R's right edge gives 300 - 110 - 5 = 185.
	const Case kCases[] = {
		{ "0x1103 stacks above", 0x1103, false, { 0, 0, 0, 0 }, TRect<int>(100, 10, 200, 40) },
		{ "set width before aligning the right edge", Vorla::LAYOUT_SET_WIDTH | Vorla::LAYOUT_SAME_RIGHT, false,
			{ 0, 0, 60, 0 }, TRect<int>(240, 0, 60, 20) },
		{ "centred in the parent ignores its position", Vorla::LAYOUT_CENTER_HORIZONTAL, true, { 0, 0, 0, 0 },
			TRect<int>(150, 0, 100, 20) },
		{ "below and right of with pads", Vorla::LAYOUT_BELOW | Vorla::LAYOUT_RIGHT_OF, false, { 5, 7, 0, 0 },
			TRect<int>(305, 97, 100, 20) },
		{ "grow to the right and bottom", Vorla::LAYOUT_SET_LEFT | Vorla::LAYOUT_SET_TOP |
			Vorla::LAYOUT_GROW_TO_RIGHT | Vorla::LAYOUT_GROW_TO_BOTTOM, false, { 110, 60, -5, 0 },
			TRect<int>(110, 60, 185, 30) },
		{ "centred vertically", Vorla::LAYOUT_CENTER_VERTICAL, false, { 0, 0, 0, 0 },
			TRect<int>(0, 60, 100, 20) },
		{ "bits above 0x200000 are ignored", 0x400000, false, { 9, 9, 9, 9 }, TRect<int>(0, 0, 100, 20) },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The parent lies at x = 300 so that a mix-up of coordinates shows. Children are placed
		// relative to it, so centring gives (400 - 100) / 2 = 150, not 450.
		LogWidget* aParent = AddLog("Parent", 300, 0, 400, 300);
		LogWidget* aRef = AddLog("R", 100, 50, 200, 40, aParent);
		LogWidget* w = AddLog("W", 0, 0, aCase.mFlags == 0x1103 ? 50 : 100, 20, aParent);
		w->Layout(aCase.mFlags, aCase.mRelativeIsParent ? aParent : aRef, aCase.mPads[0], aCase.mPads[1],
			aCase.mPads[2], aCase.mPads[3]);
		EXPECT_EQ(w->GetRect(), aCase.mResult);
		WM().RemoveAllWidgets();
	}
}

TEST_F(WidgetTest, ResizeToTheSameRectangleChangesNothing)
{
	LogWidget* a = AddLog("A", 0, 0, 50, 50);
	WM().MouseMove(10, 10);
	ClearDirty();
	Take();

	a->Resize(0, 0, 50, 50);
	a->Move(0, 0);
	// An unchanged rectangle must not cost a redraw, so neither the widget nor the manager above
	// it is marked dirty.
	EXPECT_FALSE(a->mDirty || WM().mDirty);
	EXPECT_TRUE(mLog.empty());

	// Moved away from the still pointer: the hover ends.
	a->Move(100, 0);
	EXPECT_TRUE(a->mDirty);
	EXPECT_EQ(WM().mOverWidget, nullptr);
	// No mouse event was sent; the move itself made the manager check the hover again.
	EXPECT_EQ(Filter("A.MouseLeave").size(), 1u);
}

TEST_F(WidgetTest, HidingAndShowingReevaluateTheHover)
{
	LogWidget* aBack = AddLog("Back", 0, 0, 100, 100);
	LogWidget* aFront = AddLog("Front", 0, 0, 50, 50);
	WM().MouseMove(10, 10);
	ASSERT_EQ(WM().mOverWidget, aFront);
	ClearDirty();

	aFront->SetVisible(false);
	EXPECT_EQ(WM().mOverWidget, aBack);
	EXPECT_TRUE(aBack->mDirty) << "what was behind is redrawn";
	aFront->SetVisible(false);
	// The second SetVisible(false) changes nothing, so Front gets a single MouseLeave.
	EXPECT_EQ(Filter("Front.MouseLeave").size(), 1u);

	aFront->SetVisible(true);
	EXPECT_EQ(WM().mOverWidget, aFront);
}

TEST_F(WidgetTest, DisablingAndEnablingUnderTheMouse)
{
	LogWidget* a = AddLog("A", 0, 0, 50, 50);
	WM().MouseMove(10, 10);
	WM().MouseDown(10, 10, 1);
	WM().MouseDown(10, 10, -1);
	ClearDirty();
	Take();

	a->SetDisabled(true);
	// The widget hears that the mouse left and gets a release for each button it held, left before
	// right, so it does not stay pressed while disabled.
	std::vector<std::string> anExpected = { "A.MouseLeave", "A.MouseUp 10,10 0 1", "A.MouseUp 10,10 1 1" };
	EXPECT_EQ(mLog, anExpected);
	EXPECT_TRUE(a->mDirty);
	EXPECT_EQ(WM().mLastDownWidget, nullptr);
	// The user's own releases still arrive after the forced ones. They are sent before the widget
	// is enabled again, so that no held button affects the hover checked next.
	WM().MouseUp(10, 10, 1);
	WM().MouseUp(10, 10, -1);

	Take();
	a->SetDisabled(false);
	EXPECT_EQ(WM().mOverWidget, a) << "enabled under a still pointer, hovered at once";
	EXPECT_EQ(Filter("A.MouseEnter").size(), 1u);

	// Detached, disabling touches no manager.
	LogWidget* aLoose = MakeLog("L", 0, 0, 10, 10);
	aLoose->SetDisabled(true);
	EXPECT_TRUE(aLoose->mDisabled);
}

TEST_F(WidgetTest, TheFingerFlagShowsTheHandWhileHovered)
{
	LogWidget* a = AddLog("A", 0, 0, 50, 50);
	a->mDoFinger = true;
	WM().MouseMove(10, 10);
	EXPECT_EQ(App().GetCursor(), Vorla::CURSOR_HAND);
	WM().MouseMove(100, 100);
	EXPECT_EQ(App().GetCursor(), Vorla::CURSOR_POINTER);
}

TEST_F(WidgetTest, GetNumDigitsCountsInSixtyFourBits)
{
	// Negative values count as one digit whatever their size. For 2147483647 the next power of
	// ten, 10000000000, does not fit into 32 bits, which is why the count needs a wider type.
	const std::pair<int, int> kCases[] = { { 0, 1 }, { 9, 1 }, { 10, 2 }, { -5, 1 }, { -100, 1 }, { 99999, 5 },
		{ 100000, 6 }, { 2147483647, 10 } };
	Widget* w = Make<Widget>();
	for (const auto& aCase : kCases)
		EXPECT_EQ(w->GetNumDigits(aCase.first), aCase.second) << aCase.first;
}

TEST_F(WidgetTest, WriteNumberFromStripDrawsEachDigitsCell)
{
	// Ten cells of 10 x 8, cell d in red 20 + 20 d.
	auto aStrip = std::make_unique<Vorla::MemoryImage>(nullptr);
	std::vector<uint32_t> aPixels(100 * 8);
	for (int y = 0; y < 8; y++)
		for (int x = 0; x < 100; x++)
			aPixels[size_t(y * 100 + x)] = Packed(Color(20 + 20 * (x / 10), 0, 0));
	aStrip->SetBits(aPixels.data(), 100, 8, true);
	Widget* w = Make<Widget>();
	Vorla::Graphics g(mScreen.get());

	w->WriteNumberFromStrip(&g, -7, 10, 20, aStrip.get(), 2);
	EXPECT_EQ(ChangedPixels(), 0) << "a negative number draws nothing";

	w->WriteNumberFromStrip(&g, 305, 10, 20, aStrip.get(), 2);
	// Three digits are drawn, each a full cell of 10 x 8 pixels, so 240 pixels change.
	EXPECT_EQ(ChangedPixels(), 3 * 10 * 8);
	// Each digit moves on by the cell width plus the gap, 10 + 2, so the cells of 305 start at 10,
	// 22 and 34. The loop checks opposite corners, since 20 + 7 = 27 is the last row. Pixel 20
	// lies in the first gap, and 44 is just past the last cell.
	const std::pair<int, int> kCells[] = { { 10, 3 }, { 22, 0 }, { 34, 5 } };
	for (const auto& aCell : kCells)
	{
		EXPECT_EQ(Pixel(aCell.first, 20), Packed(Color(20 + 20 * aCell.second, 0, 0))) << aCell.first;
		EXPECT_EQ(Pixel(aCell.first + 9, 27), Packed(Color(20 + 20 * aCell.second, 0, 0))) << aCell.first;
	}
	EXPECT_EQ(Pixel(20, 20), kBackground);
	EXPECT_EQ(Pixel(44, 20), kBackground);
}

TEST_F(WidgetTest, WriteCenteredLineCentresOnTheBaselineAndDrawsTheShadowFirst)
{
	FixedFont aFont;
	LogWidget* w = MakeLog("W", 0, 0, 201, 100);
	Vorla::Graphics g(mScreen.get());
	g.SetFont(&aFont);
	g.SetColor(Color(0, 0, 255));

	// 30 pixels of text in 201: x = 85 (halved toward zero).
	EXPECT_EQ(w->WriteCenteredLine(&g, 40, "abc"), TRect<int>(85, 28, 30, 16));
	EXPECT_EQ(Pixel(86, 28), Packed(Color(0, 0, 255)));
	EXPECT_EQ(Pixel(93, 39), Packed(Color(0, 0, 255)));
	EXPECT_EQ(Pixel(86, 40), kBackground) << "the baseline row is below the glyphs";

	const Color kMain(0, 255, 0);
	const Color kShadow(255, 0, 0);
	TRect<int> anArea = w->WriteCenteredLine(&g, 80, "abc", kMain, kShadow, Vorla::TPoint<int>(3, -2));
	// The area covers both texts. The main one is 85,68,30,16 and the shadow, moved by 3,-2, is
	// 88,66,30,16; together they span x 85 to 118 and y 66 to 84.
	EXPECT_EQ(anArea, TRect<int>(85, 66, 33, 18));
	std::vector<std::string> aDrawn = { "85,40 abc", "88,78 abc", "85,80 abc" };
	EXPECT_EQ(*aFont.mDrawn, aDrawn);
	EXPECT_EQ(Pixel(90, 70), Packed(kMain)) << "the main text is drawn over the shadow";
	// Row 66 is above the main text, which starts at 80 - 12 = 68, so only the shadow reaches it.
	EXPECT_EQ(Pixel(95, 66), Packed(kShadow));
	EXPECT_EQ(g.GetColor(), kMain) << "the context keeps the main colour";
}

TEST_F(WidgetTest, TextHelpersSwitchColourCodesOnForOneCall)
{
	FixedFont aFont;
	Widget* w = Make<Widget>();
	Vorla::Graphics g(mScreen.get());
	g.SetFont(&aFont);
	g.mWriteColoredString = false;

	// The colour code adds no width: two characters of 10 pixels give 20. The text itself reaches
	// the font without the code.
	EXPECT_EQ(w->WriteString(&g, "^FF0000^ab", 10, 50, -1, -1, true, 0, -1), 20);
	EXPECT_FALSE(g.mWriteColoredString);
	ASSERT_FALSE(aFont.mDrawn->empty());
	EXPECT_EQ(aFont.mDrawn->back(), "10,50 ab");
	EXPECT_EQ(Pixel(11, 38), Packed(Color(255, 0, 0)));

	const int aChanged = ChangedPixels();
	// Offset 2 and length 3 pick "cde", and three characters of 10 pixels give 30.
	EXPECT_EQ(w->WriteString(&g, "abcdef", 0, 100, -1, -1, false, 2, 3), 30) << "measured only";
	EXPECT_EQ(ChangedPixels(), aChanged);

	// Two lines of two characters in 35 pixels.
	EXPECT_GT(w->WriteWordWrapped(&g, TRect<int>(0, 200, 35, 100), "^00FF00^aa bb", -1, -1), 0);
	EXPECT_FALSE(g.mWriteColoredString);
	EXPECT_EQ(Pixel(4, 205), Packed(Color(0, 255, 0)));
	// In 35 pixels each pair takes its own line, as "aa bb" would need 50. The third pair adds one
	// line, which is 18 pixels high in this font.
	EXPECT_EQ(w->GetWordWrappedHeight(&g, 35, "aa bb", -1), w->GetWordWrappedHeight(&g, 35, "aa bb cc", -1) - 18);
}

TEST_F(WidgetTest, AnOwnerOfSeveralInterfacesIsCalledThroughEachPointer)
{
	TarvonTest::RecordingListener anOwner;
	// Each conversion to a base pointer may shift the address to that interface's part of the
	// object, so it has to go through the real types. Calls through the four pointers must all end
	// up in the same mCalls.
	Vorla::ButtonListener* aButtons = &anOwner;
	Vorla::CheckboxListener* aBoxes = &anOwner;
	Vorla::SliderListener* aSliders = &anOwner;
	Vorla::ListListener* aLists = &anOwner;
	aButtons->ButtonDepress(7);
	aBoxes->CheckboxChecked(8, true);
	aSliders->SliderVal(9, 0.25);
	aLists->ListHiliteChanged(4, -1, 2);
	aButtons->ButtonMouseMove(7, 3, 4);
	std::vector<std::string> anExpected = { "ButtonDepress 7", "CheckboxChecked 8 1", "SliderVal 9 0.25",
		"ListHiliteChanged 4 -1 2", "ButtonMouseMove 7 3,4" };
	EXPECT_EQ(anOwner.mCalls, anExpected);
}

} // namespace
