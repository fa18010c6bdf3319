// The effect library's matrix, colour, polygon and formatting helpers: scale extraction over
// rotations, inverse and product order, the flashing grey pulse, clamped colour arithmetic, the
// convex inside test and truncation reported by the bounded formatter.
#include "effects/TarvCommon.h"
#include "framework/Common.h"

#include "framework/Color.h"
#include "framework/VorlaMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

using Vorla::Color;
using Vorla::VorlaMatrix3;
using Vorla::VorlaVector2;

// Checks the matrix, colour, polygon and formatting helpers on small inputs whose results can be
// worked out by hand. Matrices are written out row by row through this builder, whose last row
// defaults to 0, 0, 1, and are compared element by element. Several matrix tests also pass one
// object as both input and output, which works only if the inputs are read before the result is
// stored.
VorlaMatrix3 Matrix(float a, float b, float c, float d, float e, float f, float g = 0, float h = 0, float i = 1)
{
	VorlaMatrix3 m;
	m.m00 = a;
	m.m01 = b;
	m.m02 = c;
	m.m10 = d;
	m.m11 = e;
	m.m12 = f;
	m.m20 = g;
	m.m21 = h;
	m.m22 = i;
	return m;
}

// Reads nine floats in a row starting at m00, so the matrix members must be contiguous. A
// tolerance of 0 demands equal values.
void ExpectNear(const VorlaMatrix3& a, const VorlaMatrix3& b, float theTolerance)
{
	const float* x = &a.m00;
	const float* y = &b.m00;
	for (int i = 0; i < 9; i++)
		EXPECT_NEAR(x[i], y[i], theTolerance) << "element " << i;
}

TEST(TarvMatrixTest, ExtractScaleGivesTheColumnLengthsAtEveryAngle)
{
	constexpr float kPi = Vorla::kPiF;
	// At the quarter turns a sine or cosine is almost 0, so a scale obtained by dividing by one of
	// them would fail there. Lengths also stay positive at a half turn.
	for (float anAngle : { 0.0f, kPi / 2, kPi, 3 * kPi / 2, 0.3f, -2.5f })
	{
		SCOPED_TRACE(anAngle);
		VorlaMatrix3 m;
		TarvScaleRotateTransformMatrix(m, 0, 0, anAngle, 2, 3);
		float sx = 0, sy = 0;
		VorlaMatrix3ExtractScale(m, sx, sy);
		EXPECT_NEAR(sx, 2.0f, 1e-5f);
		EXPECT_NEAR(sy, 3.0f, 1e-5f);
	}
}

TEST(TarvMatrixTest, ScaleRotateTurnsTheXAxisTowardsNegativeY)
{
	VorlaMatrix3 m;
	TarvScaleRotateTransformMatrix(m, 10, 20, Vorla::kPiF / 2, 2, 3);
	// Scaled to (2, 0), turned to (0, -2) and then moved, the point lands at (10, 18). The y axis
	// goes to (3, 0) in the same way and lands at (13, 20).
	const VorlaVector2 p = m * VorlaVector2(1, 0);
	EXPECT_NEAR(p.x, 10.0f, 1e-5f);
	EXPECT_NEAR(p.y, 18.0f, 1e-5f);
	const VorlaVector2 q = m * VorlaVector2(0, 1);
	EXPECT_NEAR(q.x, 13.0f, 1e-5f);
	EXPECT_NEAR(q.y, 20.0f, 1e-5f);
}

TEST(TarvMatrixTest, InverseTimesMatrixIsTheIdentityEvenInPlace)
{
	// The last row is not 0, 0, 1, so an inverse that handled only the upper two rows would not
	// pass.
	const VorlaMatrix3 m = Matrix(2, 0.5f, 7, -1, 3, -4, 0.25f, 0, 2);
	VorlaMatrix3 anInverse;
	VorlaMatrix3Inverse(m, anInverse);
	VorlaMatrix3 aProduct;
	VorlaMatrix3Multiply(aProduct, anInverse, m);
	ExpectNear(aProduct, Matrix(1, 0, 0, 0, 1, 0, 0, 0, 1), 1e-5f);

	VorlaMatrix3 aSame = m;
	VorlaMatrix3Inverse(aSame, aSame);
	ExpectNear(aSame, anInverse, 0);
}

TEST(TarvMatrixTest, MultiplyAppliesTheSecondMatrixFirst)
{
	VorlaMatrix3 aScale;
	TarvScaleTransformMatrix(aScale, 0, 0, 2, 2);
	VorlaMatrix3 aMove;
	TarvScaleTransformMatrix(aMove, 10, 0, 1, 1);
	VorlaMatrix3 m;
	VorlaMatrix3Multiply(m, aScale, aMove);
	// (1, 1) moves to (11, 1) and doubles to (22, 2); the opposite order would give (12, 2).
	const VorlaVector2 p = m * VorlaVector2(1, 1);
	// Moved first, then scaled.
	EXPECT_FLOAT_EQ(p.x, 22.0f);
	EXPECT_FLOAT_EQ(p.y, 2.0f);

	// The output may be one of the inputs.
	VorlaMatrix3Multiply(aScale, aScale, aMove);
	ExpectNear(aScale, m, 0);
}

TEST(TarvMatrixTest, TranslationAndTransposeWorkInPlace)
{
	VorlaMatrix3 m = Matrix(1, 2, 3, 4, 5, 6, 7, 8, 9);
	VorlaMatrix3Translation(m, 10, -20);
	// The offsets are simply added to m02 and m12, 3 + 10 and 6 - 20. A full matrix product would
	// mix in the other elements.
	ExpectNear(m, Matrix(1, 2, 13, 4, 5, -14, 7, 8, 9), 0);
	VorlaMatrix3Transpose(m, m);
	ExpectNear(m, Matrix(1, 4, 7, 2, 5, 8, 13, -14, 9), 0);
}

TEST(TarvColorTest, FlashingColorPulsesBetween55And255)
{
	struct Case
	{
		unsigned mCounter;
		int mPeriod;
		int mLevel;
	};
	// The level is 55 plus 200 times the distance from the half period, divided by that half: at
	// 39 of 40, 19 / 20 gives 245. A period of 75 uses 37 as its half, so 74 reaches 255. The
	// counter 4000000000 must stay unsigned, and periods 1 and 0, which leave no half to divide
	// by, give full brightness.
	const Case kCases[] = { { 0, 40, 255 }, { 20, 40, 55 }, { 10, 40, 155 }, { 30, 40, 155 }, { 40, 40, 255 },
		{ 39, 40, 245 }, { 4000000000u, 40, 255 }, { 74, 75, 255 }, { 5, 1, 255 }, { 5, 0, 255 } };
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(::testing::Message() << c.mCounter << " / " << c.mPeriod);
		EXPECT_EQ(GetFlashingColor(c.mCounter, c.mPeriod), Color(c.mLevel, c.mLevel, c.mLevel, 255));
	}
}

TEST(TarvColorTest, AddAndMultiplyClampEachComponent)
{
	EXPECT_EQ(ColorAdd(Color(200, 100, 0, 255), Color(100, 100, 0, 10)), Color(255, 200, 0, 255));
	EXPECT_EQ(ColorAdd(Color(10, 0, 0, 0), Color(-20, 0, 0, 0)), Color(0, 0, 0, 0));
	EXPECT_EQ(ColorComponentMultiply(128, 255), 128);
	EXPECT_EQ(ColorComponentMultiply(255, 255), 255);
	EXPECT_EQ(ColorComponentMultiply(-10, 255), 0);
	// 100 * 100 / 255 is about 39.2, so 255 acts as the factor one.
	EXPECT_EQ(ColorComponentMultiply(100, 100), 39);
	EXPECT_EQ(ColorComponentMultiply(400, 255), 255);
	EXPECT_EQ(ColorsMultiply(Color(255, 128, 0, 200), Color(100, 255, 255, 128)), Color(100, 128, 0, 100));
}

TEST(TarvPolygonTest, InsideTestOfAClockwiseConvexPolygon)
{
	const VorlaVector2 kSquare[] = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
	// The same corners in reverse order put inner points on the rejecting side of the edges, so
	// callers must list vertices clockwise with y pointing down.
	const VorlaVector2 kBackwards[] = { { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 } };
	struct Case
	{
		const char* mName;
		const VorlaVector2* mPolygon;
		int mCount;
		VorlaVector2 mPoint;
		bool mInside;
	};
	// Points on an edge or corner count as inside. With no vertices there is no edge to reject the
	// point, so even a distant one passes.
	const Case kCases[] = {
		{ "centre", kSquare, 4, { 5, 5 }, true },
		{ "on the right edge", kSquare, 4, { 10, 5 }, true },
		{ "a corner", kSquare, 4, { 0, 0 }, true },
		{ "right of it", kSquare, 4, { 11, 5 }, false },
		{ "above it", kSquare, 4, { 5, -0.5f }, false },
		{ "listed counter-clockwise", kBackwards, 4, { 5, 5 }, false },
		{ "no vertices", kSquare, 0, { 500, 500 }, true },
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.mName);
		EXPECT_EQ(TarvIsPointInPolygon(c.mPolygon, c.mCount, c.mPoint), c.mInside);
	}
}

TEST(TarvFormatTest, SnprintfTruncatesAndReportsWhatItKept)
{
	char aBuffer[8];
	// The result is the number of characters kept, 3, where the standard snprintf would report the
	// 6 it wanted to write.
	EXPECT_EQ(TarvSnprintf(aBuffer, 4, "%s", "abcdef"), 3);
	EXPECT_STREQ(aBuffer, "abc");
	EXPECT_EQ(TarvSnprintf(aBuffer, 8, "%d-%s", 42, "x"), 4);
	EXPECT_STREQ(aBuffer, "42-x");
	EXPECT_EQ(TarvSnprintf(aBuffer, 4, "%s", "abc"), 3);
	EXPECT_STREQ(aBuffer, "abc");

	aBuffer[0] = 'q';
	// Size 0 leaves no room even for the terminator, so the buffer must stay untouched; size 1
	// holds just the terminator and reports 0.
	EXPECT_EQ(TarvSnprintf(aBuffer, 0, "%s", "abc"), -1);
	EXPECT_EQ(aBuffer[0], 'q');
	EXPECT_EQ(TarvSnprintf(aBuffer, 1, "%s", "abc"), 0);
	EXPECT_EQ(aBuffer[0], '\0');
}

} // namespace
