// The scroll bar and its arrow buttons: construction and layout, thumb geometry, clamping with
// enabling and hiding, arrow and track auto-repeat, thumb dragging, and the drawn pixels of
// track, thumb, paging shade and arrows.
#include "framework/ScrollbarWidget.h"

#include "framework/Graphics.h"
#include "framework/ScrollbuttonWidget.h"
#include "tests/support/SoftDrawTestKit.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using TarvonTest::Argb;
using TarvonTest::Filled;
using TarvonTest::PixelAt;
using Vorla::ScrollbarWidget;
using Vorla::ScrollbuttonWidget;
using Vorla::TRect;

namespace ScrollbarWidgetTestFile
{

typedef std::vector<std::string> Calls;

constexpr uint32_t kDest = Argb(255, 1, 2, 3);
constexpr uint32_t kTrack = Argb(255, 232, 232, 232);
constexpr uint32_t kShade = Argb(255, 48, 48, 48);
constexpr uint32_t kFace = Argb(255, 212, 212, 212);
constexpr uint32_t kMid = Argb(255, 132, 132, 132);
constexpr uint32_t kWhite = Argb(255, 255, 255, 255);
constexpr uint32_t kBlack = Argb(255, 0, 0, 0);

class ScrollbarWidgetTest : public TarvonTest::WidgetFixture
{
protected:
	TarvonTest::RecordingListener mListener;
	std::unique_ptr<ScrollbarWidget> mBar;

	~ScrollbarWidgetTest() override
	{
		if (mBar && mBar->mParent != nullptr)
			mBar->mParent->RemoveWidget(mBar.get());
		mBar.reset();
	}

	// A bar with id 3 at (0, 0) on the screen, 20 x 240 (vertical) or 240 x 20 (horizontal), in
	// place of the one made before.
	ScrollbarWidget* MakeBar(bool isHorizontal = false, double theMax = 100, double thePage = 20)
	{
		if (mBar && mBar->mParent != nullptr)
			mBar->mParent->RemoveWidget(mBar.get());
		mBar = std::make_unique<ScrollbarWidget>(3, &mListener);
		mBar->SetHorizontal(isHorizontal);
		if (isHorizontal)
			mBar->ResizeScrollbar(0, 0, 240, 20);
		else
			mBar->ResizeScrollbar(0, 0, 20, 240);
		WM().AddWidget(mBar.get());
		mBar->SetMaxValue(theMax);
		mBar->SetPageSize(thePage);
		mListener.mCalls.clear();
		return mBar.get();
	}

	// Presses at (x, y) on the screen, runs theUpdates updates and returns the update numbers
	// (1 based) after which the value had changed.
	std::vector<int> HoldFor(int x, int y, int theUpdates)
	{
		WM().MouseMove(x, y);
		WM().MouseDown(x, y, 1);
		std::vector<int> aChanges;
		for (int i = 1; i <= theUpdates; i++)
		{
			double aBefore = mBar->mValue;
			WM().UpdateFrame();
			if (mBar->mValue != aBefore)
				aChanges.push_back(i);
		}
		return aChanges;
	}

	// Draws the bar with its buttons into a fresh image of the bar's size.
	std::unique_ptr<Vorla::MemoryImage> DrawBar()
	{
		auto anImage = Filled(mBar->mWidth, mBar->mHeight, kDest);
		Vorla::Graphics g(anImage.get());
		Vorla::ModalFlags aFlags;
		WM().InitModalFlags(&aFlags);
		mBar->DrawAll(&aFlags, &g);
		return anImage;
	}
};

TEST_F(ScrollbarWidgetTest, IsBuiltDisabledWithTwoDisabledButtons)
{
	ScrollbarWidget aBar(9, &mListener);
	EXPECT_TRUE(aBar.mDisabled);
	ASSERT_NE(aBar.mUpButton, nullptr);
	ASSERT_NE(aBar.mDownButton, nullptr);
	EXPECT_EQ(aBar.mUpButton->mId, 0);
	EXPECT_EQ(aBar.mDownButton->mId, 1);
	EXPECT_EQ(aBar.mUpButton->mArrowType, 0);
	EXPECT_TRUE(aBar.mUpButton->mDisabled && aBar.mDownButton->mDisabled);
	EXPECT_EQ(aBar.mUpButton->mListener, &aBar);
	EXPECT_EQ(aBar.mWidgets, (Vorla::WidgetList { aBar.mUpButton, aBar.mDownButton })) << "up first";
	EXPECT_EQ(aBar.mValue, 0.0);
	EXPECT_EQ(aBar.GetThumbSize(), 0) << "nothing to scroll yet";
	EXPECT_TRUE(mListener.mCalls.empty());
}

TEST_F(ScrollbarWidgetTest, ResizePlacesSquareButtonsAtBothEnds)
{
	struct Case
	{
		bool mHorizontal;
		TRect<int> mUp;
		TRect<int> mDown;
	};
	const Case kCases[] = {
		{ false, TRect<int>(0, 0, 20, 20), TRect<int>(0, 220, 20, 20) },
		{ true, TRect<int>(0, 0, 20, 20), TRect<int>(220, 0, 20, 20) },
	};
	for (const Case& aCase : kCases)
	{
		ScrollbarWidget* aBar = MakeBar(aCase.mHorizontal);
		EXPECT_EQ(aBar->mUpButton->GetRect(), aCase.mUp) << aCase.mHorizontal;
		EXPECT_EQ(aBar->mDownButton->GetRect(), aCase.mDown) << aCase.mHorizontal;
		EXPECT_EQ(aBar->GetTrackSize(), 200) << aCase.mHorizontal;
		EXPECT_EQ(aBar->mUpButton->mHorizontal, aCase.mHorizontal);
		EXPECT_EQ(aBar->mDownButton->mHorizontal, aCase.mHorizontal);
	}
}

TEST_F(ScrollbarWidgetTest, ThumbSizeAndPositionFollowTheRange)
{
	struct Case
	{
		double mMax;
		double mPage;
		double mValue;
		int mThumbSize;
		int mThumbPosition;
	};
	const Case kCases[] = {
		{ 100, 20, 0, 40, 20 },
		// 20 + trunc(160 * 40 / 80 + 0.5).
		{ 100, 20, 40, 40, 100 },
		{ 100, 20, 80, 40, 180 },
		// A very small page keeps 8 pixels.
		{ 1000, 1, 0, 8, 20 },
		{ 1000, 1, 999, 8, 212 },
		// Nothing to scroll: no thumb, position at the button.
		{ 20, 100, 0, 0, 20 },
		{ 50, 50, 0, 200, 20 },
		{ 0, 0, 0, 0, 20 },
	};
	for (const Case& aCase : kCases)
	{
		ScrollbarWidget* aBar = MakeBar(false, aCase.mMax, aCase.mPage);
		aBar->SetValue(aCase.mValue);
		const std::string aName = std::to_string(aCase.mMax) + "/" + std::to_string(aCase.mPage) + "/" +
			std::to_string(aCase.mValue);
		EXPECT_EQ(aBar->GetThumbSize(), aCase.mThumbSize) << aName;
		EXPECT_EQ(aBar->GetThumbPosition(), aCase.mThumbPosition) << aName;
	}
}

TEST_F(ScrollbarWidgetTest, ThumbCompareAndAtBottom)
{
	ScrollbarWidget* aBar = MakeBar();
	aBar->SetValue(40);
	// Thumb at 100..139 along y; x does not matter on a vertical bar.
	const std::pair<int, int> kCompare[] = { { 99, -1 }, { 100, 0 }, { 139, 0 }, { 140, 1 } };
	for (auto [y, anExpected] : kCompare)
		EXPECT_EQ(aBar->ThumbCompare(500, y), anExpected) << y;

	const std::pair<double, bool> kBottom[] = { { 40, false }, { 78.9, false }, { 79, true }, { 80, true } };
	for (auto [aValue, anExpected] : kBottom)
	{
		aBar->SetValue(aValue);
		EXPECT_EQ(aBar->AtBottom(), anExpected) << aValue;
	}

	mListener.mCalls.clear();
	aBar->SetValue(10);
	aBar->GoToBottom();
	EXPECT_EQ(aBar->mValue, 80);
	EXPECT_EQ(mListener.mCalls, (Calls { "ScrollPosition 3 10", "ScrollPosition 3 80" }));
}

TEST_F(ScrollbarWidgetTest, SetValueClampsAndAlwaysReports)
{
	struct Case
	{
		double mValue;
		double mExpected;
		Calls mCalls;
	};
	const Case kCases[] = {
		// Once from the clamp, once from SetValue.
		{ 1000, 80, { "ScrollPosition 3 80", "ScrollPosition 3 80" } },
		{ -5, 0, { "ScrollPosition 3 0", "ScrollPosition 3 0" } },
		{ 30, 30, { "ScrollPosition 3 30" } },
	};
	for (const Case& aCase : kCases)
	{
		ScrollbarWidget* aBar = MakeBar();
		aBar->mValue = 10;
		aBar->SetValue(aCase.mValue);
		EXPECT_EQ(aBar->mValue, aCase.mExpected) << aCase.mValue;
		EXPECT_EQ(mListener.mCalls, aCase.mCalls) << aCase.mValue;
	}
}

TEST_F(ScrollbarWidgetTest, NothingToScrollDisablesAndMayHide)
{
	for (bool aHide : { false, true })
	{
		ScrollbarWidget* aBar = MakeBar();
		aBar->SetInvisIfNoScroll(aHide);
		EXPECT_EQ(aBar->mVisible, !aHide) << "hidden at once, before the next clamp";
		aBar->SetValue(50);
		EXPECT_FALSE(aBar->mDisabled) << aHide;
		EXPECT_TRUE(aBar->mVisible) << aHide;
		mListener.mCalls.clear();

		aBar->SetPageSize(100);
		EXPECT_EQ(aBar->mValue, 0.0) << aHide;
		EXPECT_EQ(mListener.mCalls, (Calls { "ScrollPosition 3 0" })) << aHide;
		for (Vorla::Widget* aWidget : { static_cast<Vorla::Widget*>(aBar), static_cast<Vorla::Widget*>(aBar->mUpButton),
				 static_cast<Vorla::Widget*>(aBar->mDownButton) })
		{
			EXPECT_TRUE(aWidget->mDisabled) << aHide;
			EXPECT_EQ(aWidget->mVisible, !aHide) << aHide;
		}

		// Content larger than the page again: everything comes back.
		aBar->SetMaxValue(300);
		EXPECT_FALSE(aBar->mDisabled || aBar->mUpButton->mDisabled || aBar->mDownButton->mDisabled) << aHide;
		EXPECT_TRUE(aBar->mVisible && aBar->mUpButton->mVisible && aBar->mDownButton->mVisible) << aHide;
	}
}

TEST_F(ScrollbarWidgetTest, HeldArrowsRepeatAfterTwentyFourUpdates)
{
	MakeBar(false, 1000, 20);
	// The down arrow: one step at the press, then one per update from the 25th.
	EXPECT_EQ(HoldFor(10, 230, 30), (std::vector<int> { 25, 26, 27, 28, 29, 30 }));
	EXPECT_EQ(mBar->mValue, 7);
	WM().MouseUp(10, 230, 1);
	// Released: no more steps.
	WM().UpdateFrame();
	EXPECT_EQ(mBar->mValue, 7);

	// The up arrow steps back.
	mListener.mCalls.clear();
	HoldFor(10, 10, 1);
	WM().MouseUp(10, 10, 1);
	EXPECT_EQ(mBar->mValue, 6);
	EXPECT_EQ(mListener.mCalls, (Calls { "ScrollPosition 3 6" }));
}

TEST_F(ScrollbarWidgetTest, AHeldTrackPagesUntilTheThumbCoversThePointer)
{
	struct Case
	{
		int mY;
		// Value right after the press, and the updates that page again.
		double mAfterPress;
		std::vector<int> mPages;
		double mFinal;
	};
	// Thumb 40 long; values 0, 20, 40, 60, 80 put it at 20, 60, 100, 140, 180.
	const Case kCases[] = {
		{ 210, 20, { 25, 30, 35 }, 80 },
		{ 150, 20, { 25, 30 }, 60 },
		{ 70, 20, {}, 20 },
	};
	for (const Case& aCase : kCases)
	{
		MakeBar();
		WM().MouseMove(10, aCase.mY);
		WM().MouseDown(10, aCase.mY, 1);
		EXPECT_EQ(mBar->mValue, aCase.mAfterPress) << aCase.mY;
		EXPECT_EQ(mBar->mPagingDirection, 2) << aCase.mY;
		std::vector<int> aPages;
		for (int i = 1; i <= 60; i++)
		{
			double aBefore = mBar->mValue;
			WM().UpdateFrame();
			if (mBar->mValue != aBefore)
				aPages.push_back(i);
		}
		EXPECT_EQ(aPages, aCase.mPages) << aCase.mY;
		EXPECT_EQ(mBar->mValue, aCase.mFinal) << aCase.mY;
		EXPECT_EQ(mBar->mPagingDirection, 0) << "stopped under the pointer, " << aCase.mY;
		WM().MouseUp(10, aCase.mY, 1);
	}

	// Above the thumb it pages toward the start.
	MakeBar();
	mBar->SetValue(80);
	EXPECT_EQ(HoldFor(10, 30, 40), (std::vector<int> { 25, 30, 35 }));
	EXPECT_EQ(mBar->mValue, 0);
	WM().MouseUp(10, 30, 1);
	EXPECT_EQ(mBar->mPagingDirection, 0);
}

TEST_F(ScrollbarWidgetTest, DraggingTheThumbMovesTheValueByItsShare)
{
	struct Case
	{
		bool mHorizontal;
		int mPressAt;
		int mDragTo;
		double mExpected;
	};
	// Thumb at 100..139 for value 40; 16 pixels are 16 * 80 / 160 = 8.
	const Case kCases[] = {
		{ false, 110, 126, 48 },
		{ false, 110, 94, 32 },
		{ true, 110, 126, 48 },
		// Far past the end: clamped.
		{ false, 110, 400, 80 },
	};
	for (const Case& aCase : kCases)
	{
		MakeBar(aCase.mHorizontal);
		mBar->SetValue(40);
		auto At = [&](int c) { return aCase.mHorizontal ? std::pair { c, 10 } : std::pair { 10, c }; };
		auto [aPressX, aPressY] = At(aCase.mPressAt);
		auto [aDragX, aDragY] = At(aCase.mDragTo);
		WM().MouseMove(aPressX, aPressY);
		WM().MouseDown(aPressX, aPressY, 1);
		EXPECT_TRUE(mBar->mDraggingThumb);
		EXPECT_EQ(mBar->mValue, 40) << "a press on the thumb does not move it";
		WM().MouseMove(aDragX, aDragY);
		EXPECT_EQ(mBar->mValue, aCase.mExpected) << aCase.mHorizontal << " " << aCase.mDragTo;
		WM().MouseUp(aDragX, aDragY, 1);
		EXPECT_FALSE(mBar->mDraggingThumb);
	}
}

TEST_F(ScrollbarWidgetTest, ADisabledBarOnlyRecordsThePointer)
{
	MakeBar(false, 20, 100);
	mBar->MouseDown(10, 200, 0, 1);
	EXPECT_EQ(mBar->mValue, 0.0);
	EXPECT_EQ(mBar->mPagingDirection, 0);
	EXPECT_FALSE(mBar->mDraggingThumb);
	EXPECT_EQ(std::pair(mBar->mLastX, mBar->mLastY), std::pair(10, 200));
	EXPECT_TRUE(mListener.mCalls.empty());
}

TEST_F(ScrollbarWidgetTest, NoThumbTravelLeavesTheValueAlone)
{
	// 20 x 48: a track of 8 pixels and a thumb of at least 8.
	mBar = std::make_unique<ScrollbarWidget>(3, &mListener);
	mBar->ResizeScrollbar(0, 0, 20, 48);
	mBar->SetMaxValue(100);
	mBar->SetPageSize(90);
	mListener.mCalls.clear();
	mBar->SetThumbPosition(24);
	EXPECT_EQ(mBar->mValue, 0.0);
	EXPECT_TRUE(mListener.mCalls.empty());
}

TEST_F(ScrollbarWidgetTest, DrawShowsTrackThumbAndPagingShade)
{
	struct Case
	{
		bool mHorizontal;
		int mPaging;
		uint32_t mBefore;
		uint32_t mAfter;
	};
	const Case kCases[] = {
		{ false, 0, kTrack, kTrack },
		{ false, 1, kShade, kTrack },
		{ false, 2, kTrack, kShade },
		{ true, 0, kTrack, kTrack },
		{ true, 2, kTrack, kShade },
	};
	for (const Case& aCase : kCases)
	{
		MakeBar(aCase.mHorizontal);
		mBar->SetValue(40);
		mBar->mPagingDirection = aCase.mPaging;
		auto aDrawn = DrawBar();
		// (along, across) to a pixel.
		auto At = [&](int c, int d) {
			return aCase.mHorizontal ? PixelAt(*aDrawn, c, d) : PixelAt(*aDrawn, d, c);
		};
		const std::string aName = std::to_string(aCase.mHorizontal) + " " + std::to_string(aCase.mPaging);
		EXPECT_EQ(At(20, 10), aCase.mBefore) << aName;
		EXPECT_EQ(At(99, 10), aCase.mBefore) << aName;
		EXPECT_EQ(At(140, 10), aCase.mAfter) << aName;
		EXPECT_EQ(At(219, 10), aCase.mAfter) << aName;
		// The thumb 100..139: face, lit edges at its start, dark and mid edges at its end.
		EXPECT_EQ(At(120, 10), kFace) << aName;
		EXPECT_EQ(At(101, 10), kWhite) << aName;
		EXPECT_EQ(At(120, 1), kWhite) << aName;
		EXPECT_EQ(At(139, 10), kBlack) << aName;
		EXPECT_EQ(At(120, 19), kBlack) << aName;
		EXPECT_EQ(At(138, 10), kMid) << aName;
		EXPECT_EQ(At(120, 18), kMid) << aName;
		// The buttons cover the ends of the fills.
		EXPECT_EQ(At(5, 3), kFace) << aName;
		EXPECT_EQ(At(234, 3), kFace) << aName;
	}

	// Without a range no thumb is drawn: the track runs from button to button.
	MakeBar(false, 0, 0);
	auto aDrawn = DrawBar();
	for (int y = 20; y < 220; y += 10)
		EXPECT_EQ(PixelAt(*aDrawn, 10, y), kTrack) << y;
}

TEST(ScrollbuttonWidgetTest, ArrowsPointByIdTypeAndOrientation)
{
	TarvonTest::RecordingListener aListener;
	struct Case
	{
		const char* mName;
		int mId;
		int mArrowType;
		bool mHorizontal;
		bool mPressed;
		bool mDisabled;
		// The one-pixel tip and the middle of the seven-pixel base of the arrow.
		int mTipX;
		int mTipY;
		int mBaseX;
		int mBaseY;
		bool mBaseAlongX;
		uint32_t mColor;
	};
	// A 20 x 20 button: vertical strokes at x 10 - k - 1 from y 8, horizontal ones at y 10 - k - 1
	// from x 8.
	const Case kCases[] = {
		{ "id 0 up", 0, 0, false, false, false, 9, 8, 9, 11, true, kBlack },
		{ "id 1 down", 1, 0, false, false, false, 9, 11, 9, 8, true, kBlack },
		{ "id 0 left", 0, 0, true, false, false, 8, 9, 11, 9, false, kBlack },
		{ "id 1 right", 1, 0, true, false, false, 11, 9, 8, 9, false, kBlack },
		{ "type 1 up", 1, 1, false, false, false, 9, 8, 9, 11, true, kBlack },
		{ "type 2 down", 5, 2, false, false, false, 9, 11, 9, 8, true, kBlack },
		{ "type 3 left", 1, 3, false, false, false, 8, 9, 11, 9, false, kBlack },
		{ "type 4 right", 1, 4, false, false, false, 11, 9, 8, 9, false, kBlack },
		{ "pressed shifts by one", 0, 0, false, true, false, 10, 9, 10, 12, true, kBlack },
		{ "disabled is grey", 1, 0, false, false, true, 9, 11, 9, 8, true, kMid },
	};
	for (const Case& aCase : kCases)
	{
		ScrollbuttonWidget aButton(aCase.mId, &aListener, aCase.mArrowType);
		aButton.Resize(0, 0, 20, 20);
		aButton.mHorizontal = aCase.mHorizontal;
		aButton.mIsDown = aCase.mPressed;
		aButton.mIsOver = aCase.mPressed;
		aButton.mDisabled = aCase.mDisabled;
		auto aDrawn = Filled(20, 20, kDest);
		Vorla::Graphics g(aDrawn.get());
		aButton.Draw(&g);

		EXPECT_EQ(PixelAt(*aDrawn, aCase.mTipX, aCase.mTipY), aCase.mColor) << aCase.mName;
		// Beside the tip, across the arrow, is face.
		const int aSideX = aCase.mBaseAlongX ? aCase.mTipX + 1 : aCase.mTipX;
		const int aSideY = aCase.mBaseAlongX ? aCase.mTipY : aCase.mTipY + 1;
		EXPECT_EQ(PixelAt(*aDrawn, aSideX, aSideY), kFace) << aCase.mName;
		for (int i = -4; i <= 4; i++)
		{
			const int x = aCase.mBaseAlongX ? aCase.mBaseX + i : aCase.mBaseX;
			const int y = aCase.mBaseAlongX ? aCase.mBaseY : aCase.mBaseY + i;
			EXPECT_EQ(PixelAt(*aDrawn, x, y), i == -4 || i == 4 ? kFace : aCase.mColor)
				<< aCase.mName << " base " << i;
		}

		// Bevel: raised has a white inner top-left and a black outer bottom-right; pressed a grey
		// outline.
		if (aCase.mPressed)
		{
			EXPECT_EQ(PixelAt(*aDrawn, 0, 0), kMid) << aCase.mName;
			EXPECT_EQ(PixelAt(*aDrawn, 19, 10), kMid) << aCase.mName;
			EXPECT_EQ(PixelAt(*aDrawn, 1, 1), kFace) << aCase.mName;
		}
		else
		{
			EXPECT_EQ(PixelAt(*aDrawn, 0, 0), kFace) << aCase.mName;
			EXPECT_EQ(PixelAt(*aDrawn, 1, 1), kWhite) << aCase.mName;
			EXPECT_EQ(PixelAt(*aDrawn, 19, 10), kBlack) << aCase.mName;
			EXPECT_EQ(PixelAt(*aDrawn, 10, 18), kMid) << aCase.mName;
		}
	}
}

} // namespace ScrollbarWidgetTestFile
