// Tests of the game's shared helpers: grid range tests, image tiling into a memory image, the
// edit box frame, the game's text field and check box, the day counter with local and demo
// dates, and the saved-level names.
#include "game/VoveCommon.h"

#include "framework/Checkbox.h"
#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "game/Resources.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SoftDrawTestKit.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <string>
#include <vector>

namespace
{

using TarvonTest::Argb;
using TarvonTest::Filled;
using TarvonTest::PixelAt;

// The rows fit one rule: some multiple of b lies within the size of the range from a. For 7 and 5
// the nearest multiple is 5, two away, so range 2 passes and range 1 fails. The sign of the range
// or of b changes nothing, and b = 0 is false whatever the range.
TEST(VoveCommonTest, ModInRange)
{
	// The INT_MIN and INT_MAX rows matter because adding such a range to a, or taking it away,
	// would leave the range of int.
	const struct
	{
		int a, b, mRange;
		bool mExpected;
	} kCases[] = {
		{ 7, 5, 2, true },
		{ 7, 5, 1, false },
		{ -4, 4, 0, true },
		{ -3, 4, 0, false },
		{ 0, 7, 0, true },
		{ 7, 5, -2, true },
		{ 7, 5, -1, false },
		{ 7, -5, 2, true },
		{ 7, 0, 100, false },
		{ 1, 1000000, INT_MAX, true },
		{ INT_MIN, 3, INT_MAX, true },
		{ INT_MAX, INT_MAX, 0, true },
		{ INT_MAX - 1, INT_MAX, 0, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.a) + " " + std::to_string(aCase.b) + " " + std::to_string(aCase.mRange));
		EXPECT_EQ(ModInRange(aCase.a, aCase.b, aCase.mRange), aCase.mExpected);
	}
}

TEST(VoveCommonTest, GridInRange)
{
	// With both ranges 0 only the cell itself may match, so the eight neighbours of (3, 2) are
	// tried as well.
	for (int aCol = 2; aCol <= 4; aCol++)
		for (int aRow = 1; aRow <= 3; aRow++)
			EXPECT_EQ(GridInRange(aCol, aRow, 3, 2, 0, 0), aCol == 3 && aRow == 2) << aCol << "," << aRow;
	// Both limits are inclusive and checked separately: two columns and one row away still counts,
	// while the next two cells fail on one axis each, by three columns and by two rows.
	EXPECT_TRUE(GridInRange(1, 3, 3, 2, 2, 1));
	EXPECT_FALSE(GridInRange(0, 2, 3, 2, 2, 1));
	EXPECT_FALSE(GridInRange(3, 0, 3, 2, 2, 1));
}

// A 30 x 4 image whose pixel at (x, y) tells its own column.
std::unique_ptr<Vorla::MemoryImage> ColumnImage(int theWidth, int theHeight)
{
	// Pixels go in row by row. Red holds the column and green the row, so a copy that is shifted
	// or cut at the wrong edge shows up. Blue is 200, so no tile pixel can equal a background
	// whose blue is 1.
	std::vector<uint32_t> aPixels;
	for (int y = 0; y < theHeight; y++)
		for (int x = 0; x < theWidth; x++)
			aPixels.push_back(Argb(255, x, y, 200));
	return TarvonTest::MakeImage(theWidth, theHeight, aPixels);
}

TEST(VoveCommonTest, TilingHorizontallyCutsTheLastCopy)
{
	auto aTile = ColumnImage(30, 4);
	const uint32_t kBackground = Argb(255, 1, 1, 1);
	auto aDest = Filled(100, 8, kBackground);
	Vorla::Graphics g(aDest.get());
	// 70 px from x = 5 take two whole copies, at 5 and 35, and the first 10 columns of a third at
	// 65.
	TileImageHorizontally(&g, aTile.get(), 5, 2, 70);
	for (int y = 0; y < 8; y++)
		for (int x = 0; x < 100; x++)
		{
			uint32_t anExpected = kBackground;
			// The bounds are half open: x = 74 is the last tiled column and shows tile column 69 %
			// 30 = 9. The height is the tile's own 4 rows.
			if (x >= 5 && x < 75 && y >= 2 && y < 6)
				anExpected = Argb(255, (x - 5) % 30, y - 2, 200);
			// ASSERT rather than EXPECT, so that one wrong offset reports a single pixel instead
			// of hundreds.
			ASSERT_EQ(PixelAt(*aDest, x, y), anExpected) << x << "," << y;
		}
}

TEST(VoveCommonTest, TilingVerticallyCutsTheLastCopy)
{
	auto aTile = ColumnImage(3, 10);
	const uint32_t kBackground = Argb(255, 1, 1, 1);
	auto aDest = Filled(6, 40, kBackground);
	Vorla::Graphics g(aDest.get());
	// 25 px from y = 3 take whole copies at 3 and 13, then the top five rows of a third at 23 to
	// 27.
	TileImageVertically(&g, aTile.get(), 1, 3, 25);
	for (int y = 0; y < 40; y++)
		for (int x = 0; x < 6; x++)
		{
			uint32_t anExpected = kBackground;
			if (x >= 1 && x < 4 && y >= 3 && y < 28)
				anExpected = Argb(255, x - 1, (y - 3) % 10, 200);
			ASSERT_EQ(PixelAt(*aDest, x, y), anExpected) << x << "," << y;
		}
}

TEST(VoveCommonTest, TilingAnEmptyOrMissingImageDrawsNothing)
{
	auto aDest = Filled(20, 20, Argb(255, 1, 1, 1));
	// Taken before any drawing, so the final comparison covers all four calls together.
	const std::vector<uint32_t> aBefore = TarvonTest::PixelsOf(*aDest);
	Vorla::Graphics g(aDest.get());
	// An image without a size gives a tiling loop no step to advance by, and a null one has no
	// size to ask for, so both directions are tried with both.
	Vorla::MemoryImage anEmpty;
	TileImageHorizontally(&g, &anEmpty, 0, 0, 20);
	TileImageVertically(&g, &anEmpty, 0, 0, 20);
	TileImageHorizontally(&g, nullptr, 0, 0, 20);
	TileImageVertically(&g, nullptr, 0, 0, 20);
	EXPECT_EQ(TarvonTest::PixelsOf(*aDest), aBefore);
}

TEST(VoveCommonTest, EditBoxFramesTheFieldWithAMargin)
{
	auto aBox = Filled(30, 30, Argb(255, 0, 255, 0));
	// Declared after aBox, so it is destroyed first and the resource swap ends while the box image
	// still exists.
	TarvonTest::ScopedSwap<Vorla::Image*> aResource(Vorla::IMAGE_EDITBOX, aBox.get());
	const uint32_t kBackground = Argb(255, 1, 1, 1);
	auto aDest = Filled(400, 120, kBackground);
	Vorla::Graphics g(aDest.get());
	Vorla::EditWidget aField(1, nullptr);
	aField.Resize(100, 50, 200, 20);
	DrawEditBox(&g, &aField);
	for (int y = 0; y < 120; y++)
		for (int x = 0; x < 400; x++)
		{
			// The frame goes 8 px past the field left and right and 4 px above and below: 100 - 8
			// = 92 and 200 + 16 = 216 across, 50 - 4 = 46 and 20 + 8 = 28 down. The box image is
			// one flat green, so only the extent is checked, not how it is stretched.
			const bool inside = x >= 92 && x < 92 + 216 && y >= 46 && y < 46 + 28;
			ASSERT_EQ(PixelAt(*aDest, x, y), inside ? Argb(255, 0, 255, 0) : kBackground) << x << "," << y;
		}
}

// A dialog that keeps the keys it is given.
class KeyDialog : public Vorla::Dialog
{
public:
	std::vector<Vorla::KeyCode> mKeys;
	KeyDialog() : Vorla::Dialog(nullptr, nullptr, 5, true, "", "", "", Vorla::DIALOG_MODE_NONE) {}
	// The base handler is not called, so a key is recorded and has no other effect on the dialog.
	void KeyDown(Vorla::KeyCode theKey) override { mKeys.push_back(theKey); }
};

class VoveEditWidgetTest : public TarvonTest::AppTest
{
protected:
	TarvonTest::FixedFont mFont;
	// Must stay below mFont, whose address it takes; members are destroyed in reverse order, so
	// the font outlasts the swap.
	TarvonTest::ScopedSwap<Vorla::_Font*> mResource { Vorla::FONT_ZARUDOZEVI16, &mFont };
};

TEST_F(VoveEditWidgetTest, CreateSetsFontColoursAndBlink)
{
	TarvonTest::RecordingListener aListener;
	KeyDialog aDialog;
	// Created last, so the field is destroyed before the listener and the dialog it points to.
	std::unique_ptr<VoveEditWidget> aField(CreateEditWidget(9, &aListener, &aDialog));
	EXPECT_EQ(aField->mId, 9);
	EXPECT_EQ(aField->mListener, &aListener);
	EXPECT_EQ(aField->dialog, &aDialog);
	EXPECT_TRUE(aField->capitalizeNext);
	// The font is recognised by its character width and not by its address, so a field that holds
	// its own copy passes too.
	ASSERT_NE(aField->mFont, nullptr);
	EXPECT_EQ(aField->mFont->CharWidth('x'), TarvonTest::FixedFont::kCharWidth);
	EXPECT_EQ(aField->mBlinkDelay, 14);
	// The size is asserted first because the loop below indexes mColors.
	ASSERT_EQ(aField->mColors.size(), size_t(Vorla::NUM_EDIT_COLORS));
	for (int i = 0; i < Vorla::NUM_EDIT_COLORS; i++)
	{
		const int* c = gVoveEditWidgetColors[i];
		EXPECT_EQ(aField->mColors[i], Vorla::Color(c[0], c[1], c[2], c[3])) << i;
	}
	// The loop compares the field with the game's own table; this fixed value also notices a
	// change in the table itself.
	EXPECT_EQ(aField->mColors[Vorla::EDIT_COLOR_TEXT], Vorla::Color(240, 240, 255, 255));
}

TEST_F(VoveEditWidgetTest, TheFirstLetterTypedBecomesUpperCase)
{
	const struct
	{
		const char* mName;
		std::vector<char> mChars;
		const char* mExpected;
	} kCases[] = {
		{ "digit first", { '1', 'a', 'b' }, "1Ab" },
		{ "letter first", { 'a' }, "A" },
		{ "upper case clears", { 'B', 'b' }, "Bb" },
		{ "space keeps it", { ' ', 'x', 'y' }, " Xy" },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Each case needs a new field, since the pending capital is state that the first letter
		// uses up.
		std::unique_ptr<VoveEditWidget> aField(CreateEditWidget(1, nullptr, nullptr));
		for (char aChar : aCase.mChars)
			aField->KeyChar(aChar);
		EXPECT_EQ(aField->mText, aCase.mExpected);
	}
}

TEST_F(VoveEditWidgetTest, TypedTextCapitalizesItsFirstLetterOnce)
{
	std::unique_ptr<VoveEditWidget> aField(CreateEditWidget(1, nullptr, nullptr));
	aField->KeyText("b");
	EXPECT_EQ(aField->mText, "B");
	EXPECT_FALSE(aField->capitalizeNext);

	std::unique_ptr<VoveEditWidget> aSecond(CreateEditWidget(1, nullptr, nullptr));
	// Leading spaces leave the capital pending, so it lands on the h. It is then spent for later
	// calls too, which is why " world" stays as typed.
	aSecond->KeyText("  hello");
	EXPECT_EQ(aSecond->mText, "  Hello");
	aSecond->KeyText(" world");
	EXPECT_EQ(aSecond->mText, "  Hello world");

	std::unique_ptr<VoveEditWidget> aThird(CreateEditWidget(1, nullptr, nullptr));
	// Digits do not use up the capital, and KeyText and KeyChar share the flag, so the letter
	// typed next gets it.
	aThird->KeyText("12");
	EXPECT_TRUE(aThird->capitalizeNext);
	aThird->KeyChar('a');
	EXPECT_EQ(aThird->mText, "12A");
}

TEST_F(VoveEditWidgetTest, EscapeReachesTheOwningDialogOnly)
{
	KeyDialog aDialog;
	std::unique_ptr<VoveEditWidget> aField(CreateEditWidget(1, nullptr, &aDialog));
	// Return is sent first to show that it is not passed on; the dialog must have recorded Escape
	// alone.
	aField->KeyDown(Vorla::KEYCODE_RETURN);
	aField->KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(aDialog.mKeys, std::vector<Vorla::KeyCode>({ Vorla::KEYCODE_ESCAPE }));

	std::unique_ptr<VoveEditWidget> aLoose(CreateEditWidget(1, nullptr, nullptr));
	// There is no dialog to pass the key to, and the test passes if the call simply returns.
	aLoose->KeyDown(Vorla::KEYCODE_ESCAPE);
}

TEST(VoveCommonTest, CheckboxUsesTheOptionImages)
{
	// The images can stay empty because only their addresses are compared.
	Vorla::MemoryImage anOff;
	Vorla::MemoryImage anOn;
	TarvonTest::ScopedSwap<Vorla::Image*> aFirst(Vorla::IMAGE_OPTIONS_CHECKBOX0, &anOff);
	TarvonTest::ScopedSwap<Vorla::Image*> aSecond(Vorla::IMAGE_OPTIONS_CHECKBOX1, &anOn);
	TarvonTest::RecordingListener aListener;
	for (bool aChecked : { false, true })
	{
		std::unique_ptr<Vorla::Checkbox> aBox(MakeNewCheckbox(4, &aListener, aChecked));
		EXPECT_EQ(aBox->mUncheckedImage, &anOff);
		EXPECT_EQ(aBox->mCheckedImage, &anOn);
		EXPECT_EQ(aBox->mChecked, aChecked);
		EXPECT_EQ(aBox->mId, 4);
		EXPECT_EQ(aBox->mListener, &aListener);
		EXPECT_TRUE(aBox->mHasAlpha);
		EXPECT_TRUE(aBox->mHasTransparencies);
	}
}

constexpr int64_t k2000 = 946684800; // 2000-01-01 00:00 UTC
constexpr int64_t kDay = 86400;

class DaysSince2000Test : public TarvonTest::AppTest
{
protected:
	// mTz is initialised before this body runs, so tzset already reads the UTC setting.
	DaysSince2000Test() { tzset(); }
	~DaysSince2000Test() override
	{
		// Reset by hand because members are destroyed only after this body; otherwise tzset would
		// run with the test's zone still in the environment.
		mTz.reset();
		tzset();
	}
	std::unique_ptr<TarvonTest::ScopedEnv> mTz = std::make_unique<TarvonTest::ScopedEnv>("TZ", "UTC");
};

TEST_F(DaysSince2000Test, LocalDates)
{
	App();
	// Counting starts at 1 on 2000-01-01 and does not move within a date, as the 23:59 row shows.
	// Earlier dates go below zero.
	const struct
	{
		const char* mName;
		int64_t mTime;
		int mExpected;
	} kCases[] = {
		{ "2000-01-01", k2000, 1 },
		{ "2000-01-01 23:59", k2000 + kDay - 60, 1 },
		{ "2000-12-31", k2000 + 365 * kDay, 366 },
		{ "2001-01-01", k2000 + 366 * kDay, 366 },
		{ "2001-01-02", k2000 + 367 * kDay, 367 },
		{ "2004-03-01", k2000 + 1521 * kDay, 1521 },
		{ "1970-01-01", 0, -10956 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(GetCurrentDaysSince2000(aCase.mTime), aCase.mExpected);
	}
}

TEST_F(DaysSince2000Test, DemosUseTheUtcDateOfTimePlusTheOffset)
{
	App().mRecordingDemo = true;
	App().mDemoTimeZoneOffset = 3600;
	// 23:30 UTC plus the one-hour offset is 00:30 on 2 January, hence day 2.
	EXPECT_EQ(GetCurrentDaysSince2000(k2000 + 23 * 3600 + 1800), 2);
	App().mDemoTimeZoneOffset = 0;
	// Five days before 1970 gives the same number as 1970-01-01 in the test above, so a demo time
	// below zero counts as zero.
	EXPECT_EQ(GetCurrentDaysSince2000(-5 * kDay), -10956);
	App().mRecordingDemo = false;
	// Recording is switched off first, so that playing alone has to select the demo rule.
	App().mPlayingDemo = true;
	App().mDemoTimeZoneOffset = -3600;
	// 00:30 minus one hour falls on 31 December 1999, the day before day 1.
	EXPECT_EQ(GetCurrentDaysSince2000(k2000 + 1800), 0);
}

using SavedGameNameTest = TarvonTest::AppTest;

TEST_F(SavedGameNameTest, TheProfileIdComesFirst)
{
	App();
	// The second argument leads in the file name: (13, 2) becomes game2_13. Swapping the two would
	// look for a different save.
	const std::string aName = GetSavedGameName(13, 2);
	EXPECT_EQ(aName, Vorla::GetAppDataPath("userdata/game2_13.v4"));
	// Checks the ending on its own, without relying on what GetAppDataPath puts before it.
	EXPECT_TRUE(aName.ends_with("userdata/game2_13.v4")) << aName;
	EXPECT_EQ(GetLegacySavedGameName(13, 2), Vorla::GetAppDataPath("userdata/game2_13.dat"));
}

} // namespace
