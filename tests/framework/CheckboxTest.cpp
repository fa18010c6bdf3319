// The check box: what the listener hears from SetChecked and from presses of every button, and
// which of its looks (rect, image, plain) it draws for each set of images.
#include "framework/Checkbox.h"

#include "framework/Graphics.h"
#include "framework/VorlaAppBase.h"
#include "tests/support/SoftDrawTestKit.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using TarvonTest::Argb;
using TarvonTest::Filled;
using TarvonTest::Packed;
using TarvonTest::PixelAt;
using Vorla::Checkbox;

namespace
{

typedef std::vector<std::string> Calls;

// The background differs from both image colours, so a sampled pixel that still has it was not
// painted over.
constexpr uint32_t kDest = Argb(255, 1, 2, 3);
constexpr uint32_t kUncheckedPixel = Argb(255, 200, 0, 0);
constexpr uint32_t kCheckedPixel = Argb(255, 0, 200, 0);

// The cross colour as the software line leaves it (it may round 255 down by one).
bool IsYellow(uint32_t thePixel)
{
	// The packed form is AARRGGBB, so red is in bits 16 to 23 and green in bits 8 to 15. Alpha is
	// not looked at.
	const int aRed = int(thePixel >> 16 & 0xFF);
	const int aGreen = int(thePixel >> 8 & 0xFF);
	return aRed >= 254 && aGreen >= 254 && (thePixel & 0xFF) == 0;
}

class CheckboxTest : public TarvonTest::WidgetFixture
{
protected:
	TarvonTest::RecordingListener mListener;

	// Draws theBox alone into a fresh image of its size filled with kDest.
	std::unique_ptr<Vorla::MemoryImage> DrawAlone(Checkbox* theBox)
	{
		auto anImage = Filled(theBox->mWidth, theBox->mHeight, kDest);
		Vorla::Graphics g(anImage.get());
		// Draw is called directly, so the box need not belong to the widget manager.
		theBox->Draw(&g);
		return anImage;
	}
};

TEST_F(CheckboxTest, SetCheckedTellsTheListenerOnlyWhenAsked)
{
	struct Case
	{
		const char* mName;
		bool mChecked;
		bool mTell;
		Calls mExpected;
	};
	// A recorded call holds the name, the box's id 7 and the new state as 0 or 1. The first case
	// sets a new box to the state it already has, and the listener must still hear of it.
	const Case kCases[] = {
		{ "unchanged state still reported", false, true, { "CheckboxChecked 7 0" } },
		{ "change without telling", true, false, {} },
		{ "change and tell", true, true, { "CheckboxChecked 7 1" } },
	};
	for (const Case& aCase : kCases)
	{
		mListener.mCalls.clear();
		// Each case gets a new box, so it starts unchecked whatever the case before it did.
		Checkbox* aBox = Make<Checkbox>(nullptr, nullptr, 7, &mListener);
		aBox->Resize(0, 0, 20, 20);
		WM().AddWidget(aBox);
		// Adding and resizing may mark the box dirty. Clearing the mark first means that the check
		// below sees only what SetChecked did, and it must mark the box even when the state is
		// unchanged.
		ClearDirty();
		aBox->SetChecked(aCase.mChecked, aCase.mTell);
		EXPECT_EQ(aBox->IsChecked(), aCase.mChecked) << aCase.mName;
		EXPECT_EQ(mListener.mCalls, aCase.mExpected) << aCase.mName;
		EXPECT_TRUE(aBox->mDirty) << aCase.mName;
	}

	// Without a listener the state still changes.
	Checkbox* aSilent = Make<Checkbox>(nullptr, nullptr, 8, nullptr);
	aSilent->SetChecked(true, true);
	EXPECT_TRUE(aSilent->IsChecked());
}

TEST_F(CheckboxTest, EveryPressTogglesOnce)
{
	Checkbox* aBox = Make<Checkbox>(nullptr, nullptr, 4, &mListener);
	aBox->Resize(100, 100, 20, 20);
	WM().AddWidget(aBox);
	// The point (110, 110) is inside the box, which covers 100 to 119 both ways. The move comes
	// before the presses so that the cursor is checked on hovering alone.
	WM().MouseMove(110, 110);
	EXPECT_EQ(App().GetCursor(), Vorla::CURSOR_HAND) << "the finger shows over the box";

	// Left, right, middle, then a left and a right double click (each preceded by its single).
	const int kClickCodes[] = { 1, -1, 3, 2, -2 };
	Calls anExpected;
	bool aState = false;
	for (int aCode : kClickCodes)
	{
		// Each code goes through a full press and release but adds one expected call, so a toggle
		// on both halves would be caught. The five codes give the states 1, 0, 1, 0, 1.
		WM().MouseDown(110, 110, aCode);
		WM().MouseUp(110, 110, aCode);
		aState = !aState;
		anExpected.push_back(std::string("CheckboxChecked 4 ") + (aState ? "1" : "0"));
		EXPECT_EQ(aBox->IsChecked(), aState) << "click code " << aCode;
	}
	EXPECT_EQ(mListener.mCalls, anExpected);

	// Without a listener a press toggles silently.
	Checkbox* aSilent = Make<Checkbox>(nullptr, nullptr, 5, nullptr);
	// This box stands clear of the first one, so the press at (210, 110) reaches it and not the
	// box with the listener.
	aSilent->Resize(200, 100, 20, 20);
	WM().AddWidget(aSilent);
	WM().MouseDown(210, 110, 1);
	WM().MouseUp(210, 110, 1);
	EXPECT_TRUE(aSilent->IsChecked());
}

TEST_F(CheckboxTest, ImageModeNeedsBothImages)
{
	auto anUnchecked = Filled(20, 20, kUncheckedPixel);
	auto aChecked = Filled(20, 20, kCheckedPixel);
	struct Case
	{
		const char* mName;
		Vorla::Image* mUncheckedImage;
		Vorla::Image* mCheckedImage;
		bool mChecked;
		uint32_t mExpected;
	};
	// The rectangles are left unset here. With one image missing the box paints neither that image
	// nor the plain look, so the background remains.
	const Case kCases[] = {
		{ "both, unchecked", anUnchecked.get(), aChecked.get(), false, kUncheckedPixel },
		{ "both, checked", anUnchecked.get(), aChecked.get(), true, kCheckedPixel },
		{ "unchecked image only", anUnchecked.get(), nullptr, false, kDest },
		{ "checked image only", nullptr, aChecked.get(), true, kDest },
	};
	for (const Case& aCase : kCases)
	{
		Checkbox aBox(aCase.mUncheckedImage, aCase.mCheckedImage, 1, nullptr);
		aBox.Resize(0, 0, 20, 20);
		aBox.SetChecked(aCase.mChecked, false);
		auto aDrawn = DrawAlone(&aBox);
		// A corner and the middle are sampled, so an image drawn too small or off its place does
		// not pass.
		EXPECT_EQ(PixelAt(*aDrawn, 0, 0), aCase.mExpected) << aCase.mName;
		EXPECT_EQ(PixelAt(*aDrawn, 10, 10), aCase.mExpected) << aCase.mName;
	}
}

TEST_F(CheckboxTest, RectModeCutsBothStatesFromTheUncheckedSheet)
{
	// A 40 x 20 sheet: unchecked half on the left, checked half on the right.
	std::vector<uint32_t> aPixels(40 * 20);
	// The pixels are stored row by row, 40 to a row, so the pixel (x, y) has the index y * 40 + x.
	for (int y = 0; y < 20; y++)
		for (int x = 0; x < 40; x++)
			aPixels[size_t(y * 40 + x)] = x < 20 ? kUncheckedPixel : kCheckedPixel;
	auto aSheet = TarvonTest::MakeImage(40, 20, aPixels);
	auto anOther = Filled(20, 20, Argb(255, 9, 9, 9));

	struct Case
	{
		const char* mName;
		Vorla::Image* mUncheckedImage;
		Vorla::Image* mCheckedImage;
		bool mChecked;
		uint32_t mExpected;
	};
	// The second case also passes a checked image in a third colour. The expected green shows that
	// the checked look comes from the sheet even then. Without a sheet nothing is drawn, although
	// the checked image is there.
	const Case kCases[] = {
		{ "sheet, unchecked", aSheet.get(), nullptr, false, kUncheckedPixel },
		{ "sheet, checked", aSheet.get(), anOther.get(), true, kCheckedPixel },
		{ "no sheet but a checked image", nullptr, anOther.get(), true, kDest },
	};
	for (const Case& aCase : kCases)
	{
		Checkbox aBox(aCase.mUncheckedImage, aCase.mCheckedImage, 1, nullptr);
		aBox.Resize(0, 0, 20, 20);
		aBox.mUncheckedRect = Vorla::TRect<int>(0, 0, 20, 20);
		// The arguments are x, y, width and height, so this is the right half of the sheet,
		// columns 20 to 39.
		aBox.mCheckedRect = Vorla::TRect<int>(20, 0, 20, 20);
		aBox.SetChecked(aCase.mChecked, false);
		auto aDrawn = DrawAlone(&aBox);
		EXPECT_EQ(PixelAt(*aDrawn, 0, 0), aCase.mExpected) << aCase.mName;
		EXPECT_EQ(PixelAt(*aDrawn, 19, 19), aCase.mExpected) << aCase.mName;
	}
}

TEST_F(CheckboxTest, PlainLookHasOutlineFaceAndCross)
{
	for (bool aChecked : { false, true })
	{
		Checkbox aBox(nullptr, nullptr, 1, nullptr);
		aBox.Resize(0, 0, 20, 20);
		aBox.SetChecked(aChecked, false);
		auto aDrawn = DrawAlone(&aBox);
		// The expected colours come from the box itself, so the drawing checks hold for other
		// defaults too. The defaults are checked apart, after the loop.
		const uint32_t anOutline = Packed(aBox.mOutlineColor);
		const uint32_t aFace = Packed(aBox.mFaceColor);
		EXPECT_EQ(PixelAt(*aDrawn, 0, 0), anOutline) << aChecked;
		EXPECT_EQ(PixelAt(*aDrawn, 19, 10), anOutline) << aChecked;
		EXPECT_EQ(PixelAt(*aDrawn, 10, 19), anOutline) << aChecked;
		// Off both diagonals: face.
		EXPECT_EQ(PixelAt(*aDrawn, 10, 4), aFace) << aChecked;
		// On the falling diagonal (1, 1)..(18, 18) and the rising one (19, 1)..(1, 18).
		for (auto [x, y] : { std::pair { 5, 5 }, { 14, 14 }, { 15, 5 }, { 4, 15 } })
		{
			// The rising line goes 18 pixels across but only 17 down, so it is not an exact
			// diagonal. At x = 15 it has gone 4 across and 4 * 17 / 18 = 3.8 down, which gives y =
			// 5, and at x = 4 it is at y = 15. The same points must show the bare face when the
			// box is unchecked.
			if (aChecked)
				EXPECT_TRUE(IsYellow(PixelAt(*aDrawn, x, y))) << x << "," << y;
			else
				EXPECT_EQ(PixelAt(*aDrawn, x, y), aFace) << x << "," << y;
		}
	}
	Checkbox aBox(nullptr, nullptr, 1, nullptr);
	EXPECT_EQ(Packed(aBox.mOutlineColor), Argb(255, 255, 255, 255));
	EXPECT_EQ(Packed(aBox.mFaceColor), Argb(255, 80, 80, 80));
	EXPECT_EQ(Packed(aBox.mCheckColor), Argb(255, 255, 255, 0));
}

} // namespace
