// The game's reanimation table: one row per type, the file of each row named after its type, and
// the atlas flags of the rows that must not build one.
#include "effects/Reanimator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

// Holds the reanimation table and the type list to each other, so that a type's number can serve
// directly as its row index. The first test walks the whole table but takes the expected file
// names from the list itself; the second therefore pins a few names and numbers as literals,
// letter case included.
TEST(ReanimatorTableTest, RowsNameTheirTypeFileAndFlags)
{
	const std::set<int> kNoAtlas = { 0, 1, 3, 9, 72, 78, 83, 84, 97, 101, 102, 107, 108, 109, 110, 112, 119, 120,
		121, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 140, 141 };
	const std::set<int> kNoAtlasFastDraw = { 103, 122, 123, 124, 139 };
	// A set drops duplicates silently, so the size check catches a number typed twice or left out
	// above.
	ASSERT_EQ(kNoAtlas.size(), 34u);
	// Types added or removed in the middle shift the later rows, so the two sets above must be
	// revisited together with this number.
	ASSERT_EQ(NUM_REANIMS, 144);
	for (int i = 0; i < NUM_REANIMS; i++)
	{
		SCOPED_TRACE(i);
		const ReanimationParams& aRow = gVoveReanimationArray[i];
		EXPECT_EQ(static_cast<int>(aRow.reanimationType), i);
		EXPECT_EQ(aRow.reanimFileName, std::string("reanim/") + kReanimationTypeListRows[i].name + ".reanim");
		// Row 9 expects 1, row 103 expects 3, and row 2, found in neither set, expects 0.
		const int anExpected = kNoAtlas.count(i) ? 1 : kNoAtlasFastDraw.count(i) ? 3 : 0;
		EXPECT_EQ(aRow.reanimParamFlags, anExpected);
		EXPECT_EQ(kReanimationTypeListRows[i].flags, anExpected);
	}
}

TEST(ReanimatorTableTest, NamesKeepTheirCase)
{
	struct Case
	{
		ReanimationType mType;
		int mRow;
		const char* mFile;
	};
	const Case kCases[] = {
		{ ReanimationType::LoadBar_sprout, 0, "reanim/LoadBar_sprout.reanim" },
		{ ReanimationType::LoadBar_Ririrahead, 1, "reanim/LoadBar_Ririrahead.reanim" },
		{ ReanimationType::PeaShooter, 14, "reanim/PeaShooter.reanim" },
		{ ReanimationType::splash, 32, "reanim/splash.reanim" },
		{ ReanimationType::Z, 70, "reanim/Z.reanim" },
		{ ReanimationType::CrazyZuzo, 97, "reanim/CrazyZuzo.reanim" },
		{ ReanimationType::Ririra_Boss_driver, 95, "reanim/Ririra_Boss_driver.reanim" },
		{ ReanimationType::SelectorScreen, 103, "reanim/SelectorScreen.reanim" },
		{ ReanimationType::ghoulmask_ririra_head, 143, "reanim/ghoulmask_ririra_head.reanim" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mFile);
		EXPECT_EQ(static_cast<int>(aCase.mType), aCase.mRow);
		EXPECT_STREQ(gVoveReanimationArray[aCase.mRow].reanimFileName, aCase.mFile);
	}
	EXPECT_EQ(static_cast<int>(ReanimationType::None), -1);
}

} // namespace
