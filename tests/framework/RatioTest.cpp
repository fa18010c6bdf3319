// Reduction to lowest terms, including the sign rule of the truncating Euclid steps.
#include "framework/Ratio.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{

// Checks the reduction of integer pairs through Set and the two-argument constructor. The sign
// follows the last nonzero remainder: for 6 and -4, 6 % -4 is 2 and -4 % 2 is 0, so dividing by 2
// gives 3 and -2.
TEST(RatioTest, SetReducesWithoutNormalisingSigns)
{
	struct Case
	{
		int mA, mB, mNumerator, mDenominator;
	};
	const Case kCases[] = {
		{6, 4, 3, 2},
		{800, 600, 4, 3},
		{0, 5, 0, 1},
		{5, 0, 1, 0},
		{0, 0, 1, 0},
		{6, -4, 3, -2},
		{-6, 4, 3, -2},
		{4, -6, -2, 3},
		{-4, 6, -2, 3},
		{-4, -6, 2, 3},
		{7, 7, 1, 1},
		{INT_MIN, INT_MIN, 1, 1},
	};
	for (const Case& aCase : kCases)
	{
		Vorla::Ratio aRatio;
		aRatio.Set(aCase.mA, aCase.mB);
		EXPECT_EQ(aRatio.mNumerator, aCase.mNumerator) << aCase.mA << ":" << aCase.mB;
		EXPECT_EQ(aRatio.mDenominator, aCase.mDenominator) << aCase.mA << ":" << aCase.mB;
		const Vorla::Ratio aBuilt(aCase.mA, aCase.mB);
		EXPECT_EQ(aBuilt.mNumerator, aCase.mNumerator);
		EXPECT_EQ(aBuilt.mDenominator, aCase.mDenominator);
	}
	// A default ratio is 1:1, unlike Set(0, 0), which gives 1:0.
	const Vorla::Ratio aDefault;
	EXPECT_EQ(aDefault.mNumerator, 1);
	EXPECT_EQ(aDefault.mDenominator, 1);
}

TEST(RatioTest, MostNegativeNumeratorOverMinusOneDoesNotTrap)
{
	Vorla::Ratio aRatio;
	// INT_MIN / -1 overflows int and raises a divide fault on x86.
	aRatio.Set(INT_MIN, -1);
	EXPECT_EQ(aRatio.mDenominator, 1);
	// 2^31 is out of range and wraps.
	EXPECT_EQ(aRatio.mNumerator, INT_MIN);
}

} // namespace
