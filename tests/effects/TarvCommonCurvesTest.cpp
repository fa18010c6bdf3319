// Easing curves and their time forms, the stand-alone shapes, and the random picks pinned by
// golden sequences from a freshly seeded global generator.
#include "effects/TarvCommon.h"

#include "framework/MTRand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// Checks curve arithmetic against exact values and random picks against fixed sequences. The curve
// tests go from the bare factor through the clamped form to the time forms, which turn a start, an
// end and a current time into that factor. The pick tests share one global generator, so their
// expected lists hold only for the same order and number of draws after seeding; a raw number read
// afterwards shows how far the generator has moved. The cast lets loops run over plain curve
// numbers, including ones such as 1000 that the table of factors does not cover.
TarvCurves Curve(int theValue)
{
	return static_cast<TarvCurves>(theValue);
}

TEST(TarvCurvesTest, EveryCurveAtAQuarter)
{
	// Indexed by curve number. At 0.25, entry 2 is 0.25 squared, entry 3 is 1 - 0.75 squared, and
	// entry 5 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. Reordering the enum therefore breaks this
	// list.
	const float kExpected[] = { 0, 0.25f, 0.0625f, 0.4375f, 0.0656128f, 0.15625f, 0.46875f, 0.375f, 0, 0.5f, 0.25f,
		0.75f, 1, 0.8314696f, 0 };
	for (int c = 0; c <= 14; c++)
	{
		SCOPED_TRACE(c);
		EXPECT_NEAR(TarvCurveEvaluate(0.25f, 0, 1, Curve(c)), kExpected[c], 1e-6);
		// The same factor scales between any two values.
		EXPECT_NEAR(TarvCurveEvaluate(0.25f, 10, 30, Curve(c)), 10 + 20 * kExpected[c], 2e-5);
	}
	// The in-out curves are symmetric about the middle: 0.9343872 is 1 - 0.0656128, and 0.53125 on
	// the next curve is 1 - 0.46875, the values at a quarter.
	EXPECT_NEAR(TarvCurveEvaluate(0.75f, 0, 1, TarvCurves::EaseInOut), 0.9343872f, 1e-6);
	EXPECT_NEAR(TarvCurveEvaluate(0.75f, 0, 1, TarvCurves::FastInOut), 0.53125f, 1e-6);
	// The time is eased before the sine is taken: 0.75 becomes 0.84375, which is 303.75 degrees of
	// a full turn, with a sine of about -0.83147.
	EXPECT_NEAR(TarvCurveEvaluate(0.75f, 0, 1, TarvCurves::EaseSinWave), -0.8314697f, 1e-6);
}

TEST(TarvCurvesTest, ClampingAndThePeriodicCurves)
{
	// The plain form does not clamp: time 2 squared gives a factor of 4, so the result, 9, lies
	// well past the end value 3.
	EXPECT_FLOAT_EQ(TarvCurveEvaluate(2, 1, 3, TarvCurves::EaseIn), 1 + 4 * 2);
	struct Case
	{
		int mCurve;
		// A curve that is flat inside the range still jumps to the end value at time 1, which is
		// why curves 0, 8 and 14 expect 30 here but 10 in the loop at the end of the test. The
		// number -1 behaves the same way at the ends.
		float mAtOrAfterEnd;
	};
	// Periodic curves come back to the start value; the rest stop at the end value.
	const Case kCases[] = { { 0, 30 }, { 1, 30 }, { 2, 30 }, { 7, 30 }, { 8, 30 }, { 9, 10 }, { 11, 10 },
		{ 12, 10 }, { 13, 10 }, { 14, 30 }, { -1, 30 } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mCurve);
		EXPECT_EQ(TarvCurveEvaluateClamped(-0.5f, 10, 30, Curve(aCase.mCurve)), 10);
		EXPECT_EQ(TarvCurveEvaluateClamped(0, 10, 30, Curve(aCase.mCurve)), 10);
		EXPECT_EQ(TarvCurveEvaluateClamped(1, 10, 30, Curve(aCase.mCurve)), aCase.mAtOrAfterEnd);
		EXPECT_EQ(TarvCurveEvaluateClamped(7, 10, 30, Curve(aCase.mCurve)), aCase.mAtOrAfterEnd);
	}
	// Constant-like values stay at the start strictly inside the range.
	for (int c : { 0, 8, 14, 1000 })
	{
		SCOPED_TRACE(c);
		EXPECT_EQ(TarvCurveEvaluateClamped(0.5f, 10, 30, Curve(c)), 10);
	}
}

TEST(TarvCurvesTest, IntegerTimeCurvesRoundHalfAwayFromZero)
{
	struct Case
	{
		const char* mName;
		// The first three are times, the last two the values belonging to the start and end times.
		int mStart, mEnd, mTime, mA, mB;
		TarvCurves mCurve;
		int mExpected;
	};
	// Counting down from 30 to 0, time 20 is a third of the way, so 255 falls to 170. With equal
	// times there is no span to divide by: earlier times give the start value, and the time itself
	// gives the end value. In the last row the span wraps to 96 and the elapsed time is 47, so
	// 1000 * 47 / 96 = 489.58 rounds to 490.
	const Case kCases[] = {
		{ "middle", 0, 100, 50, 0, 10, TarvCurves::Linear, 5 },
		{ "after the end", 0, 100, 150, 0, 10, TarvCurves::Linear, 10 },
		{ "before the start", 0, 100, -5, 0, 10, TarvCurves::Linear, 0 },
		{ "bounce after the end", 0, 100, 150, 0, 10, TarvCurves::Bounce, 0 },
		{ "bounce in the middle", 0, 100, 50, 0, 10, TarvCurves::Bounce, 10 },
		{ "minus 2.5", 0, 100, 50, 0, -5, TarvCurves::Linear, -3 },
		{ "plus 2.5", 0, 100, 50, 0, 5, TarvCurves::Linear, 3 },
		{ "exactly 0", 0, 100, 50, -5, 5, TarvCurves::Linear, 0 },
		{ "counting down", 30, 0, 20, 255, 0, TarvCurves::Linear, 170 },
		{ "equal times before", 40, 40, 39, 1, 9, TarvCurves::Linear, 1 },
		{ "equal times at", 40, 40, 40, 1, 9, TarvCurves::Linear, 9 },
		{ "differences wrap", 2147483600, -2147483600, 2147483647, 0, 1000, TarvCurves::Linear, 490 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(TarvAnimateCurve(aCase.mStart, aCase.mEnd, aCase.mTime, aCase.mA, aCase.mB, aCase.mCurve),
			aCase.mExpected);
	}
	// The float form keeps the fraction: 9 of 12 steps have passed, leaving a quarter of 3.
	EXPECT_FLOAT_EQ(TarvAnimateCurveFloat(12, 0, 3, 3, 0, TarvCurves::Linear), 0.75f);
	EXPECT_FLOAT_EQ(TarvAnimateCurveFloatTime(0.7f, 1.0f, 0.85f, 0, 1, TarvCurves::Linear), 0.5f);
	EXPECT_EQ(TarvAnimateCurveFloatTime(0.5f, 0.5f, 0.4f, 2, 8, TarvCurves::Linear), 2);
	EXPECT_EQ(TarvAnimateCurveFloatTime(0.5f, 0.5f, 0.5f, 2, 8, TarvCurves::Linear), 8);
}

TEST(TarvCurvesTest, StandAloneShapes)
{
	struct Case
	{
		const char* mName;
		float mValue;
		float mExpected;
	};
	// The low and high rows cover both halves of a split curve: cubed, 0.75 gives 1 - 0.5 * 0.5^3
	// = 0.9375. The near-end circle rows need a snap to the limit, because the square root would
	// magnify the tiny distance: at 0.9999995 the bare formula gives about 0.999, far outside the
	// tolerance.
	const Case kCases[] = {
		{ "quad", TarvCurveQuad(0.5f), 0.25f },
		{ "inv quad", TarvCurveInvQuad(0.5f), 0.75f },
		{ "s", TarvCurveS(0.25f), 0.15625f },
		{ "inv quad s", TarvCurveInvQuadS(0.75f), 0.625f },
		{ "quad s low", TarvCurveQuadS(0.25f), 0.125f },
		{ "quad s high", TarvCurveQuadS(0.75f), 0.875f },
		{ "bounce", TarvCurveBounce(0.75f), 0.5f },
		{ "cubic", TarvCurveCubic(0.5f), 0.125f },
		{ "inv cubic", TarvCurveInvCubic(0.5f), 0.875f },
		{ "cubic s low", TarvCurveCubicS(0.25f), 0.0625f },
		{ "cubic s high", TarvCurveCubicS(0.75f), 0.9375f },
		{ "poly", TarvCurvePoly(0.5f, 4), 0.0625f },
		{ "inv poly", TarvCurveInvPoly(0.5f, 3), 0.875f },
		{ "poly s low", TarvCurvePolyS(0.25f, 2), 0.125f },
		{ "poly s high", TarvCurvePolyS(0.75f, 3), 0.9375f },
		{ "circle", TarvCurveCircle(0.5f), 0.1339746f },
		{ "circle near 1", TarvCurveCircle(0.9999995f), 1 },
		{ "inv circle", TarvCurveInvCircle(0.5f), 0.8660254f },
		{ "inv circle near 0", TarvCurveInvCircle(0.0000005f), 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_NEAR(aCase.mValue, aCase.mExpected, 1e-6);
	}
}

// Draws from a generator seeded with 1 as every golden sequence below starts.
class TarvRandomPickTest : public ::testing::Test
{
protected:
	TarvRandomPickTest() { Vorla::SRand(1); }
	// Reseeds so that the position reached in the sequence does not carry over into later tests.
	~TarvRandomPickTest() override { Vorla::SRand(0); }
};

TEST_F(TarvRandomPickTest, RandomRanges)
{
	std::vector<int> anInts;
	for (int i = 0; i < 8; i++)
		anInts.push_back(RandRangeInt(0, 9));
	// The integers are the raw draws modulo the size of the range: the first two outputs after
	// seed 1, 1791095845 and 2135392491, end in 5 and 1.
	EXPECT_EQ(anInts, (std::vector<int> { 5, 1, 6, 0, 3, 3, 1, 3 }));

	Vorla::SRand(1);
	EXPECT_NEAR(RandRangeFloat(1, 2), 1.834044f, 1e-6);
	EXPECT_NEAR(RandRangeFloat(1, 2), 1.994370f, 1e-6);
	EXPECT_NEAR(RandRangeFloat(1, 2), 1.440649f, 1e-6);

	Vorla::SRand(1);
	EXPECT_EQ(RandRangeInt(3, 3), 3);
	// This is the second output after seed 1, so an integer range with a single value still uses
	// up one draw.
	EXPECT_EQ(Vorla::Rand(), 2135392491);
	EXPECT_EQ(RandRangeFloat(1, 1), 1);
}

TEST_F(TarvRandomPickTest, WeightedPicksFollowTheirWeights)
{
	// A weight of 0 takes up no room in the running sum, so item 20 can never come up.
	const TarvWeightedArray kThree[] = { { 10, 1 }, { 20, 0 }, { 30, 3 } };
	std::vector<int64_t> aPicks;
	for (int i = 0; i < 8; i++)
		aPicks.push_back(TarvPickFromWeightedArray(kThree, 3));
	EXPECT_EQ(aPicks, (std::vector<int64_t> { 30, 30, 10, 10, 30, 30, 30, 30 }));

	Vorla::SRand(1);
	const TarvWeightedArray kFour[] = { { 10, 1 }, { 20, 0 }, { 30, 3 }, { 40, 6 } };
	aPicks.clear();
	for (int i = 0; i < 10; i++)
		aPicks.push_back(TarvPickArrayItemFromWeightedArray(kFour, 4)->item);
	// The weights add up to 10, so the draws are those of RandomRanges: 5, 1, 6, 0 and so on. Draw
	// 0 falls to item 10, 1 to 3 fall to item 30, and 4 to 9 fall to item 40.
	EXPECT_EQ(aPicks, (std::vector<int64_t> { 40, 30, 40, 10, 30, 30, 30, 30, 40, 30 }));

	// The grid form walks the same way.
	Vorla::SRand(1);
	const TarvWeightedGridArray kCells[] = { { 0, 0, 1 }, { 1, 0, 0 }, { 2, 0, 3 }, { 3, 0, 6 } };
	aPicks.clear();
	// Column x becomes 10 * (x + 1), which maps the cells onto the items above and allows the same
	// expected list.
	for (int i = 0; i < 10; i++)
		aPicks.push_back(10 * (TarvPickFromWeightedGridArray(kCells, 4)->x + 1));
	EXPECT_EQ(aPicks, (std::vector<int64_t> { 40, 30, 40, 10, 30, 30, 30, 30, 40, 30 }));
}

TEST_F(TarvRandomPickTest, BrokenTablesGiveNullWithoutADraw)
{
	const TarvWeightedArray kZero[] = { { 1, 0 }, { 2, 0 } };
	// The sum is -4, so a total below zero must be refused just like a total of zero.
	const TarvWeightedArray kNegative[] = { { 1, 5 }, { 2, -9 } };
	const TarvWeightedGridArray kZeroCells[] = { { 0, 0, 0 } };
	EXPECT_EQ(TarvPickArrayItemFromWeightedArray(kZero, 2), nullptr);
	EXPECT_EQ(TarvPickArrayItemFromWeightedArray(kZero, 0), nullptr);
	EXPECT_EQ(TarvPickArrayItemFromWeightedArray(kNegative, 2), nullptr);
	EXPECT_EQ(TarvPickFromWeightedGridArray(kZeroCells, 1), nullptr);
	EXPECT_EQ(TarvPickFromWeightedGridArray(kZeroCells, -1), nullptr);
	// The first output after seed 1 is still to come, so none of the refused picks consumed a
	// draw.
	EXPECT_EQ(Vorla::Rand(), 1791095845);
}

TEST_F(TarvRandomPickTest, SmoothPicksFavourRowsNotChosenLately)
{
	TarvSmoothArray aRows[6];
	for (int i = 0; i < 6; i++)
		aRows[i] = { i, i < 5 ? 1.0f : 0.0f, 0, 0 };
	std::vector<int> aPicks;
	for (int i = 0; i < 12; i++)
		aPicks.push_back(TarvPickFromSmoothArray(aRows, 6));
	EXPECT_EQ(aPicks, (std::vector<int> { 4, 4, 1, 3, 0, 2, 4, 4, 1, 2, 0, 3 }));
	// Each pair counts the picks made since a row's last and second-last choice. Item 3 was chosen
	// at positions 3 and 11 of 0 to 11, giving 0 and 8. The last row has no weight, so its counts
	// never advance.
	const float kCounts[6][2] = { { 1, 7 }, { 3, 9 }, { 2, 6 }, { 0, 8 }, { 4, 5 }, { 0, 0 } };
	for (int i = 0; i < 6; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(aRows[i].lastPicked, kCounts[i][0]);
		EXPECT_EQ(aRows[i].secondLastPicked, kCounts[i][1]);
	}
	EXPECT_EQ(Vorla::Rand(), 799981516);
}

TEST_F(TarvRandomPickTest, SmoothWeightsAndPicksWithoutADraw)
{
	// The history scales the weight: 0.5 shrinks to a hundredth just after two picks and grows a
	// hundredfold after a long absence. A weight close to zero stays at 0 however long the
	// absence.
	EXPECT_NEAR(TarvCalcSmoothWeight(0.5f, 0, 0), 0.005f, 1e-7);
	EXPECT_NEAR(TarvCalcSmoothWeight(0.2f, 10, 20), 0.67f, 1e-6);
	EXPECT_NEAR(TarvCalcSmoothWeight(0.5f, 1000, 1000), 50, 1e-4);
	EXPECT_EQ(TarvCalcSmoothWeight(0.0000005f, 1000, 1000), 0);

	TarvSmoothArray aRows[3] = { { 7, 1, 2, 3 }, { 8, 0, 2, 3 }, { 9, 1, 4, 4 } };
	// Row 2 is chosen: its old last count plus one, 5, moves to the second place and the last
	// count restarts at 0. Row 0 ages by one in both counts, while row 1, without weight, stays as
	// it was.
	TarvUpdateSmoothArrayPick(aRows, 3, 2);
	EXPECT_EQ(aRows[0].lastPicked, 3);
	EXPECT_EQ(aRows[0].secondLastPicked, 4);
	EXPECT_EQ(aRows[1].lastPicked, 2);
	EXPECT_EQ(aRows[1].secondLastPicked, 3);
	EXPECT_EQ(aRows[2].lastPicked, 0);
	EXPECT_EQ(aRows[2].secondLastPicked, 5);
	EXPECT_EQ(Vorla::Rand(), 1791095845);
}

TEST_F(TarvRandomPickTest, ASmoothTableWithoutWeightTakesTheLastRowAfterOneDraw)
{
	TarvSmoothArray aRows[3] = { { 7, 0, 0, 0 }, { 8, 0, 0, 0 }, { 9, 0, 0, 0 } };
	EXPECT_EQ(TarvPickFromSmoothArray(aRows, 3), 9);
	EXPECT_EQ(aRows[2].lastPicked, 0);
	// Rows without weight do not age, so row 0 keeps its 0 although another row was taken.
	EXPECT_EQ(aRows[0].lastPicked, 0);
	EXPECT_EQ(Vorla::Rand(), 2135392491);

	TarvSmoothArray anOnly[1] = { { 4, 2, 0, 0 } };
	EXPECT_EQ(TarvPickFromSmoothArray(anOnly, 1), 4);
	EXPECT_EQ(anOnly[0].secondLastPicked, 1);
}

// Nothing to pick has no item to return: the pickers that must return one stop the program.
TEST(TarvRandomPickDeathTest, PickersWithoutAResultFailAsAssertions)
{
	// In this style the child process runs the test binary afresh instead of continuing from a
	// fork, which is more robust when other threads exist.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const TarvWeightedArray kZero[] = { { 1, 0 } };
	// The middle of the pattern accepts any text, line breaks included, between the heading and
	// the message.
	EXPECT_EXIT(TarvPickFromWeightedArray(kZero, 1), ::testing::ExitedWithCode(1),
		"--Assertion failed--\n(.|\n)*TarvPickFromWeightedArray: nothing to pick from 1 rows");
	EXPECT_EXIT(TarvPickFromWeightedArray(kZero, 0), ::testing::ExitedWithCode(1), "--Assertion failed--");
	TarvSmoothArray aRows[1] = { { 0, 1, 0, 0 } };
	EXPECT_EXIT(TarvPickFromSmoothArray(aRows, 0), ::testing::ExitedWithCode(1),
		"--Assertion failed--\n(.|\n)*TarvPickFromSmoothArray: no rows \\(0\\)");
}

} // namespace
