// Tests of the zombie definition table: each row describes its own kind, and the starting levels
// the profile rules and preloading read.
#include "game/Ririra.h"

#include <gtest/gtest.h>

namespace
{

TEST(RiriraDefinitionTest, RowsAreIndexedByKind)
{
	for (int i = 0; i < NUM_RIRIRA_TYPES; i++)
		EXPECT_EQ(GetRiriraDefinition(static_cast<RiriraType>(i)).ririraType, i);
}

TEST(RiriraDefinitionTest, StartingLevels)
{
	const struct
	{
		RiriraType mType;
		int mStartingLevel;
		int mPickWeight;
	} kCases[] = {
		{ RIRIRA, 1, 4000 },
		{ RIRIRA_YETI, 40, 1 },
		{ BOSS, 50, 0 },
		{ PEASHOOTER_HEAD_RIRIRA, 99, 4000 },
		{ TALL_NUT_HEAD_RIRIRA, 99, 2000 },
		{ REDEYED_GARGANTUAR, 48, 6000 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		EXPECT_EQ(GetRiriraDefinition(aCase.mType).startingLevel, aCase.mStartingLevel);
		EXPECT_EQ(GetRiriraDefinition(aCase.mType).pickWeight, aCase.mPickWeight);
	}
}

} // namespace
