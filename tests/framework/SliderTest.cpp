// The slider: thumb geometry, what a thumb drag and a track press report and when, the value
// clamp, the three-piece track with its clipped middle, the thumb placement and the cursor.
#include "framework/Slider.h"

#include "framework/Graphics.h"
#include "framework/VorlaAppBase.h"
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
using Vorla::Slider;

namespace
{

typedef std::vector<std::string> Calls;

constexpr uint32_t kDest = Argb(255, 1, 2, 3);
constexpr uint32_t kThumbPixel = Argb(255, 250, 250, 250);
// Where the fixture's slider sits on the screen.
constexpr int kLeft = 100;
constexpr int kTop = 100;

class SliderTest : public TarvonTest::WidgetFixture
{
protected:
	TarvonTest::RecordingListener mListener;
	std::unique_ptr<Vorla::MemoryImage> mThumb = Filled(20, 10, kThumbPixel);

	// A horizontal slider 200 x 20 with a 20-wide thumb, on the screen at (kLeft, kTop).
	Slider* AddSlider(int theWidth = 200, int theHeight = 20)
	{
		Slider* aSlider = Make<Slider>(nullptr, mThumb.get(), 2, &mListener);
		aSlider->Resize(kLeft, kTop, theWidth, theHeight);
		WM().AddWidget(aSlider);
		return aSlider;
	}

	// Mouse events in the slider's own coordinates.
	void Move(int x, int y) { WM().MouseMove(kLeft + x, kTop + y); }
	void Press(int x, int y)
	{
		Move(x, y);
		WM().MouseDown(kLeft + x, kTop + y, 1);
	}
	void Release(int x, int y) { WM().MouseUp(kLeft + x, kTop + y, 1); }

	int Cursor() { return App().GetCursor(); }
};

TEST_F(SliderTest, DraggingTheThumbReportsEachChangeAndTheRelease)
{
	Slider* aSlider = AddSlider();
	aSlider->SetValue(0.5);
	Press(95, 10);
	EXPECT_TRUE(aSlider->mDragging);
	EXPECT_EQ(aSlider->mRelX, 5) << "the thumb starts at trunc(180 * 0.5) = 90";
	EXPECT_EQ(aSlider->mValue, 0.5);
	EXPECT_TRUE(mListener.mCalls.empty());

	Move(140, 10);
	EXPECT_EQ(aSlider->mValue, 135.0 / 180.0);
	Move(185, 10);
	EXPECT_EQ(aSlider->mValue, 1.0);
	// Beyond the end the value stays pinned and is not reported again.
	Move(260, 10);
	Move(190, 10);
	EXPECT_EQ(aSlider->mValue, 1.0);
	EXPECT_EQ(mListener.mCalls, (Calls { "SliderVal 2 0.75", "SliderVal 2 1" }));

	Release(190, 10);
	EXPECT_FALSE(aSlider->mDragging);
	EXPECT_EQ(mListener.mCalls, (Calls { "SliderVal 2 0.75", "SliderVal 2 1", "SliderVal 2 1" }));

	// The other end pins at 0.
	mListener.mCalls.clear();
	Press(185, 10);
	Move(-40, 10);
	Move(-10, 10);
	Release(-10, 10);
	EXPECT_EQ(aSlider->mValue, 0.0);
	EXPECT_EQ(mListener.mCalls, (Calls { "SliderVal 2 0", "SliderVal 2 0" }));
}

TEST_F(SliderTest, ATrackPressJumpsAndReportsOnlyAtTheRelease)
{
	Slider* aSlider = AddSlider();
	ClearDirty();
	Press(50, 10);
	EXPECT_EQ(aSlider->mValue, 0.25) << "50 / 200, not corrected for the thumb";
	EXPECT_FALSE(aSlider->mDragging);
	EXPECT_TRUE(aSlider->mDirty);
	// Moving with the button held is no drag when the press missed the thumb.
	Move(120, 10);
	EXPECT_EQ(aSlider->mValue, 0.25);
	EXPECT_TRUE(mListener.mCalls.empty());
	Release(120, 10);
	EXPECT_EQ(mListener.mCalls, (Calls { "SliderVal 2 0.25" }));
}

TEST_F(SliderTest, AVerticalSliderWorksAlongY)
{
	auto aThumb = Filled(10, 20, kThumbPixel);
	Slider* aSlider = Make<Slider>(nullptr, aThumb.get(), 3, &mListener);
	aSlider->mHorizontal = false;
	aSlider->Resize(kLeft, kTop, 20, 120);
	WM().AddWidget(aSlider);
	aSlider->SetValue(0.5);
	Press(3, 55);
	EXPECT_EQ(aSlider->mRelY, 5) << "thumb at trunc(100 * 0.5) = 50";
	EXPECT_EQ(aSlider->mRelX, 0);
	Move(3, 30);
	EXPECT_EQ(aSlider->mValue, 0.25);
	Release(3, 30);
	EXPECT_EQ(mListener.mCalls, (Calls { "SliderVal 3 0.25", "SliderVal 3 0.25" }));

	mListener.mCalls.clear();
	Press(3, 90);
	EXPECT_EQ(aSlider->mValue, 0.75) << "90 / 120";
	Release(3, 90);
	EXPECT_EQ(mListener.mCalls, (Calls { "SliderVal 3 0.75" }));
}

TEST_F(SliderTest, SetValueClampsWithoutTellingTheListener)
{
	Slider* aSlider = AddSlider();
	const std::pair<double, double> kCases[] = { { 1.7, 1.0 }, { -3.0, 0.0 }, { 0.3, 0.3 }, { 1.0, 1.0 } };
	for (auto [anInput, anExpected] : kCases)
	{
		ClearDirty();
		aSlider->SetValue(anInput);
		EXPECT_EQ(aSlider->mValue, anExpected) << anInput;
		EXPECT_TRUE(aSlider->mDirty) << anInput;
	}
	EXPECT_TRUE(mListener.mCalls.empty());
	EXPECT_TRUE(aSlider->HasTransparencies());
}

TEST_F(SliderTest, WithoutARangeTheValueStaysAndOnlyTheReleaseReports)
{
	struct Case
	{
		const char* mName;
		int mWidth;
		// Press and drag positions.
		int mPressX;
		int mDragX;
	};
	const Case kCases[] = {
		// Thumb as long as the track: every press grabs it, no drag can move it.
		{ "track as long as the thumb", 20, 5, 15 },
		// Thumb at trunc(-10 * 0.5) = -5 covering -5..14: a press at 17 lands on the track.
		{ "track shorter than the thumb", 10, 17, 3 },
	};
	for (const Case& aCase : kCases)
	{
		mListener.mCalls.clear();
		Slider* aSlider = AddSlider(aCase.mWidth, 20);
		aSlider->SetValue(0.5);
		aSlider->MouseDown(aCase.mPressX, 5, 1);
		aSlider->MouseDrag(aCase.mDragX, 5);
		EXPECT_EQ(aSlider->mValue, 0.5) << aCase.mName;
		aSlider->MouseUp(aCase.mDragX, 5);
		EXPECT_EQ(mListener.mCalls, (Calls { "SliderVal 2 0.5" })) << aCase.mName;
		WM().RemoveWidget(aSlider);
	}

	// A slider of no length at all.
	mListener.mCalls.clear();
	Slider* anEmpty = Make<Slider>(nullptr, nullptr, 2, &mListener);
	anEmpty->SetValue(0.5);
	anEmpty->MouseDown(0, 0, 1);
	anEmpty->MouseDrag(0, 0);
	anEmpty->MouseUp(0, 0);
	EXPECT_EQ(anEmpty->mValue, 0.5);
	EXPECT_EQ(mListener.mCalls, (Calls { "SliderVal 2 0.5" }));
}

TEST_F(SliderTest, TheTrackIsThreePiecesWithAClippedMiddle)
{
	// Along the track image (30 long, 4 thick): a red start cap, a middle whose pixel i has blue
	// 100 + i, and an end cap that is see-through on its first half and green on its second.
	auto AlongPixel = [](int i) {
		if (i < 10)
			return Argb(255, 255, 0, 0);
		if (i < 20)
			return Argb(255, 0, 0, 100 + (i - 10));
		return i < 25 ? Argb(0, 0, 0, 0) : Argb(255, 0, 255, 0);
	};
	std::vector<uint32_t> aWide(30 * 4);
	std::vector<uint32_t> aTall(4 * 30);
	for (int i = 0; i < 30; i++)
		for (int j = 0; j < 4; j++)
		{
			aWide[size_t(j * 30 + i)] = AlongPixel(i);
			aTall[size_t(i * 4 + j)] = AlongPixel(i);
		}
	auto aWideTrack = TarvonTest::MakeImage(30, 4, aWide);
	auto aTallTrack = TarvonTest::MakeImage(4, 30, aTall);

	struct Case
	{
		bool mHorizontal;
		int mLength;
	};
	const Case kCases[] = { { true, 100 }, { true, 95 }, { false, 50 }, { false, 47 } };
	for (const Case& aCase : kCases)
	{
		Slider aSlider(aCase.mHorizontal ? aWideTrack.get() : aTallTrack.get(), nullptr, 1, nullptr);
		aSlider.mHorizontal = aCase.mHorizontal;
		const int aWidth = aCase.mHorizontal ? aCase.mLength : 20;
		const int aHeight = aCase.mHorizontal ? 20 : aCase.mLength;
		aSlider.Resize(0, 0, aWidth, aHeight);
		auto aDrawn = Filled(aWidth, aHeight, kDest);
		Vorla::Graphics g(aDrawn.get());
		aSlider.Draw(&g);

		// The pixel at i along the track, and at j across it (a horizontal track is centred
		// across, rows 8 to 11; a vertical one stands at x 0).
		auto At = [&](int i, int j) {
			return aCase.mHorizontal ? PixelAt(*aDrawn, i, 8 + j) : PixelAt(*aDrawn, j, i);
		};
		const int anEndCap = aCase.mLength - 10;
		for (int i = 0; i < aCase.mLength; i++)
		{
			uint32_t anExpected;
			if (i < 10)
				anExpected = AlongPixel(i);
			else if (i < anEndCap)
				anExpected = AlongPixel(10 + i % 10);
			else if (i < anEndCap + 5)
				// Under the see-through half of the end cap the clip kept the middle out.
				anExpected = kDest;
			else
				anExpected = AlongPixel(i - anEndCap + 20);
			ASSERT_EQ(At(i, 1), anExpected) << aCase.mHorizontal << " " << aCase.mLength << ", at " << i;
		}
		if (aCase.mHorizontal)
		{
			EXPECT_EQ(At(0, -1), kDest) << aCase.mLength;
		}
		EXPECT_EQ(At(0, 3), Argb(255, 255, 0, 0)) << aCase.mHorizontal << " " << aCase.mLength;
		EXPECT_EQ(At(0, 4), kDest) << aCase.mHorizontal << " " << aCase.mLength;
	}
}

TEST_F(SliderTest, ATrackImageTooSmallToCutIsNotDrawn)
{
	// Two pixels along cannot make three pieces; the thumb is still drawn.
	auto aTrack = Filled(2, 4, Argb(255, 255, 0, 0));
	auto aTallTrack = Filled(4, 2, Argb(255, 255, 0, 0));
	for (bool isHorizontal : { true, false })
	{
		Slider aSlider(isHorizontal ? aTrack.get() : aTallTrack.get(), mThumb.get(), 1, nullptr);
		aSlider.mHorizontal = isHorizontal;
		aSlider.Resize(0, 0, 100, 100);
		auto aDrawn = Filled(100, 100, kDest);
		Vorla::Graphics g(aDrawn.get());
		aSlider.Draw(&g);
		int aThumbPixels = 0;
		for (int y = 0; y < 100; y++)
			for (int x = 0; x < 100; x++)
			{
				const uint32_t aPixel = PixelAt(*aDrawn, x, y);
				ASSERT_TRUE(aPixel == kDest || aPixel == kThumbPixel) << isHorizontal << " at " << x << "," << y;
				aThumbPixels += aPixel == kThumbPixel ? 1 : 0;
			}
		EXPECT_EQ(aThumbPixels, 20 * 10) << isHorizontal;
	}
}

TEST_F(SliderTest, TheThumbIsDrawnAtItsPositionAndCentredAcross)
{
	struct Case
	{
		bool mHorizontal;
		double mValue;
		// Top-left corner of the thumb.
		int mX;
		int mY;
	};
	// 200 x 20 with a 20 x 10 thumb, and 20 x 200 with a 10 x 20 thumb.
	const Case kCases[] = { { true, 0.5, 90, 5 }, { true, 1.0, 180, 5 }, { true, 0.01, 1, 5 },
		{ false, 0.5, 5, 90 }, { false, 0.0, 5, 0 } };
	auto aTallThumb = Filled(10, 20, kThumbPixel);
	for (const Case& aCase : kCases)
	{
		Slider aSlider(nullptr, aCase.mHorizontal ? mThumb.get() : aTallThumb.get(), 1, nullptr);
		aSlider.mHorizontal = aCase.mHorizontal;
		aSlider.Resize(0, 0, aCase.mHorizontal ? 200 : 20, aCase.mHorizontal ? 20 : 200);
		aSlider.SetValue(aCase.mValue);
		auto aDrawn = Filled(aSlider.mWidth, aSlider.mHeight, kDest);
		Vorla::Graphics g(aDrawn.get());
		aSlider.Draw(&g);
		const int aThumbWidth = aCase.mHorizontal ? 20 : 10;
		const int aThumbHeight = aCase.mHorizontal ? 10 : 20;
		const int aRight = aCase.mX + aThumbWidth - 1;
		const int aBottom = aCase.mY + aThumbHeight - 1;
		const std::string aName = std::to_string(aCase.mHorizontal) + " " + std::to_string(aCase.mValue);
		EXPECT_EQ(PixelAt(*aDrawn, aCase.mX, aCase.mY), kThumbPixel) << aName;
		EXPECT_EQ(PixelAt(*aDrawn, aRight, aBottom), kThumbPixel) << aName;
		// Just outside each edge of the thumb, where that lies inside the slider.
		const std::pair<int, int> kOutside[] = { { aCase.mX - 1, aCase.mY }, { aCase.mX, aCase.mY - 1 },
			{ aRight + 1, aBottom }, { aRight, aBottom + 1 } };
		for (auto [x, y] : kOutside)
		{
			if (x >= 0 && y >= 0 && x < aSlider.mWidth && y < aSlider.mHeight)
			{
				EXPECT_EQ(PixelAt(*aDrawn, x, y), kDest) << aName << " at " << x << "," << y;
			}
		}
	}
}

TEST_F(SliderTest, TheCursorShowsDraggingOverTheThumbAndDuringADrag)
{
	Slider* aSlider = AddSlider();
	aSlider->SetValue(0.5);
	struct Step
	{
		int mX;
		int mCursor;
	};
	// Thumb at 90..109.
	const Step kHover[] = { { 89, Vorla::CURSOR_POINTER }, { 90, Vorla::CURSOR_DRAGGING },
		{ 109, Vorla::CURSOR_DRAGGING }, { 110, Vorla::CURSOR_POINTER } };
	for (const Step& aStep : kHover)
	{
		Move(aStep.mX, 10);
		EXPECT_EQ(Cursor(), aStep.mCursor) << aStep.mX;
	}

	// Leaving without a drag puts the pointer back.
	Move(100, 10);
	Move(100, 200);
	EXPECT_EQ(Cursor(), Vorla::CURSOR_POINTER);

	// During a drag the cursor stays, even off the slider, until the release.
	Press(100, 10);
	EXPECT_EQ(Cursor(), Vorla::CURSOR_DRAGGING);
	Move(150, 200);
	EXPECT_FALSE(aSlider->mIsOver);
	EXPECT_EQ(Cursor(), Vorla::CURSOR_DRAGGING);
	Release(150, 200);
	EXPECT_EQ(Cursor(), Vorla::CURSOR_POINTER);
}

} // namespace
