// Rectangle intersection (empty overlaps, zero-size overlaps keeping their place), containment
// and overlap tests, for integer and fractional rectangles.
#include "framework/TRect.h"

#include <gtest/gtest.h>

namespace
{

using IRect = Vorla::TRect<int>;

TEST(TRectTest, Intersection)
{
	struct Case
	{
		IRect mA, mB, mExpected;
	};
	// Rectangles are x, y, width, height. In the second row the overlap runs from max(0, 10) = 10
	// to min(10, 15) = 10, so it keeps its place with width 0. In the first it would run from 20
	// back to 10, a real gap, and gives the all-zero rectangle.
	const Case kCases[] = {
		{{0, 0, 10, 10}, {20, 0, 5, 5}, {0, 0, 0, 0}},
		{{0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}},
		{{0, 0, 10, 10}, {0, 10, 5, 5}, {0, 10, 5, 0}},
		{{0, 0, 10, 10}, {0, 20, 5, 5}, {0, 0, 0, 0}},
		{{0, 0, 10, 10}, {5, -5, 10, 10}, {5, 0, 5, 5}},
		{{-10, -10, 50, 50}, {0, 0, 100, 100}, {0, 0, 40, 40}},
		{{2, 3, 4, 5}, {0, 0, 100, 100}, {2, 3, 4, 5}},
		{{30, 30, 10, 10}, {200, 0, 10, 10}, {0, 0, 0, 0}},
	};
	for (const Case& aCase : kCases)
	{
		EXPECT_EQ(aCase.mA.Intersection(aCase.mB), aCase.mExpected)
			<< aCase.mB.mX << "," << aCase.mB.mY << "," << aCase.mB.mWidth << "," << aCase.mB.mHeight;
		EXPECT_EQ(aCase.mB.Intersection(aCase.mA), aCase.mExpected);
	}
}

TEST(TRectTest, FractionalIntersection)
{
	const Vorla::TRect<double> aRect(0.5, 0.25, 2.0, 1.0);
	// Across, 1.0 to min(2.5, 5.0) gives 1.5; down, 0.25 to min(1.25, 0.75) gives 0.5. These
	// fractions are exact in binary, so comparing for equality works.
	EXPECT_EQ(aRect.Intersection({1.0, 0.0, 4.0, 0.75}), Vorla::TRect<double>(1.0, 0.25, 1.5, 0.5));
	EXPECT_EQ(aRect.Intersection({3.0, 0.0, 1.0, 1.0}), Vorla::TRect<double>());
}

TEST(TRectTest, ContainsAndIntersects)
{
	// Covers x 10 to 14 and y 20 to 23; the right edge 15 and the bottom edge 24 are outside.
	const IRect aRect(10, 20, 5, 4);
	EXPECT_TRUE(aRect.Contains(10, 20));
	EXPECT_TRUE(aRect.Contains(Vorla::TPoint<int>(14, 23)));
	EXPECT_FALSE(aRect.Contains(15, 20));
	EXPECT_FALSE(aRect.Contains(10, 24));
	EXPECT_FALSE(aRect.Contains(9, 21));

	EXPECT_TRUE(aRect.Intersects({14, 23, 1, 1}));
	EXPECT_FALSE(aRect.Intersects({15, 20, 5, 5}));
	EXPECT_FALSE(aRect.Intersects({0, 0, 10, 100}));
	EXPECT_FALSE(IRect(0, 0, 0, 10).Intersects({0, 0, 10, 10}));
}

} // namespace
