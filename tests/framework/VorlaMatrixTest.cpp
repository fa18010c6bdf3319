// Matrix products and point mapping, the order of transform steps, and when Transform keeps
// its simple form or switches to the full matrix.
#include "framework/VorlaMatrix.h"

#include <gtest/gtest.h>

namespace
{

using Vorla::Transform;
using Vorla::VorlaMatrix3;
using Vorla::VorlaTransform2D;
using Vorla::VorlaVector2;
using Vorla::VorlaVector3;

// Checks the 3x3 matrix, the 2D transform built on it and the Transform class that defers its
// matrix, using hand-worked products and mapped points. Numbered supplies matrices with distinct
// elements, so a swapped index shows up in a product. ExpectPoint maps a point and compares the
// result, which lets the Transform tests check the simple form and the full matrix by the same
// outward effect. The Transform tests also read its flags and fields to see which form was kept.
VorlaMatrix3 Numbered(float theStart)
{
	VorlaMatrix3 m;
	float* anElements[] = {&m.m00, &m.m01, &m.m02, &m.m10, &m.m11, &m.m12, &m.m20, &m.m21, &m.m22};
	for (int i = 0; i < 9; i++)
		*anElements[i] = theStart + float(i);
	return m;
}

// The tolerance absorbs float rounding, since the cosine of 90 degrees does not come out as
// exactly zero.
void ExpectPoint(const VorlaMatrix3& theMatrix, VorlaVector2 thePoint, float theX, float theY)
{
	const VorlaVector2 aMapped = theMatrix * thePoint;
	EXPECT_NEAR(aMapped.x, theX, 1e-4f);
	EXPECT_NEAR(aMapped.y, theY, 1e-4f);
}

TEST(VorlaMatrixTest, ProductsAndVectors)
{
	// Rows (1 2 3)(4 5 6)(7 8 9) times rows (10 11 12)(13 14 15)(16 17 18).
	const VorlaMatrix3 a = Numbered(1);
	const VorlaMatrix3 b = Numbered(10);
	const VorlaMatrix3 p = a * b;
	EXPECT_EQ(p.m00, 84);
	EXPECT_EQ(p.m01, 90);
	EXPECT_EQ(p.m02, 96);
	EXPECT_EQ(p.m10, 201);
	EXPECT_EQ(p.m12, 231);
	EXPECT_EQ(p.m20, 318);
	EXPECT_EQ(p.m22, 366);

	VorlaMatrix3 c = a;
	c *= b;
	EXPECT_EQ(c.m11, p.m11);
	EXPECT_EQ(c.m21, p.m21);
	c = a;
	// Both operands are the same object. If the product were written in place, m00 would become 30
	// first and m01 would then come out as 30*2 + 2*5 + 3*8 = 94.
	c *= c;
	EXPECT_EQ(c.m01, 36); // 1*2 + 2*5 + 3*8, not disturbed by aliasing

	const VorlaVector3 v = a * VorlaVector3(1, 2, 3);
	EXPECT_EQ(v.x, 14);
	EXPECT_EQ(v.y, 32);
	EXPECT_EQ(v.z, 50);

	// Row 2 plays no part in mapping a point.
	VorlaMatrix3 m;
	// The identity leaves m02 and m12 as the sole offset, so the origin maps straight to (3, 4).
	m.LoadIdentity();
	m.m02 = 3;
	m.m12 = 4;
	m.m20 = 5;
	const VorlaVector2 aMapped = m * VorlaVector2(0, 0);
	EXPECT_EQ(aMapped.x, 3);
	EXPECT_EQ(aMapped.y, 4);

	m.ZeroMatrix();
	EXPECT_EQ(m.m00, 0);
	EXPECT_EQ(m.m20, 0);
	EXPECT_EQ(m.m22, 0);
}

TEST(VorlaMatrixTest, StepsActInCallOrder)
{
	// Each new step applies to the result of the earlier ones: (1, 0) moves to (11, 0), and the
	// quarter turn, which sends (x, y) to (y, -x), gives (0, -11).
	VorlaTransform2D aFirst;
	aFirst.Translate(10, 0);
	aFirst.RotateDeg(90);
	ExpectPoint(aFirst, {1, 0}, 0, -11);

	// With the turn first, (1, 0) becomes (0, -1) and the move then gives (10, -1).
	VorlaTransform2D aSecond;
	aSecond.RotateDeg(90);
	aSecond.Translate(10, 0);
	ExpectPoint(aSecond, {1, 0}, 10, -1);

	VorlaTransform2D aScaled;
	aScaled.Translate(1, 2);
	aScaled.Scale(2, 3);
	ExpectPoint(aScaled, {1, 1}, 4, 9);

	VorlaTransform2D aCopy(aScaled);
	// Scaling also multiplies the translation already present: 2 * 3 = 6.
	EXPECT_EQ(aCopy.m12, 6);
	VorlaTransform2D anAssigned;
	anAssigned = static_cast<const VorlaMatrix3&>(aFirst);
	ExpectPoint(anAssigned, {1, 0}, 0, -11);
}

TEST(VorlaMatrixTest, TransformKeepsScaleAfterFirstTranslationComplex)
{
	// The simple form has no place for a scale that must also stretch an earlier translation, so
	// (1, 1) has to go through (6, 6) to (12, 12).
	Transform aComplex;
	aComplex.Translate(5, 5);
	aComplex.Scale(2, 2);
	EXPECT_TRUE(aComplex.mComplex);
	ExpectPoint(aComplex.GetMatrix(), {1, 1}, 12, 12);

	// A translation after the scale goes into the second pair of fields and stays unscaled: 1*2 +
	// 5 = 7.
	Transform aSimple;
	aSimple.Scale(2, 2);
	aSimple.Translate(5, 5);
	EXPECT_FALSE(aSimple.mComplex);
	EXPECT_EQ(aSimple.mTransX2, 5);
	EXPECT_EQ(aSimple.mTransX1, 0);
	ExpectPoint(aSimple.GetMatrix(), {1, 1}, 7, 7);
}

TEST(VorlaMatrixTest, TransformMirrorAndRotationRules)
{
	// One horizontal mirror fits the simple form. A second one forces the full matrix, although
	// the two cancel and the point returns to (3, 4).
	Transform aMirror;
	aMirror.Scale(-1, 1);
	EXPECT_FALSE(aMirror.mComplex);
	EXPECT_EQ(aMirror.mScaleX, -1);
	aMirror.Scale(-1, 1);
	EXPECT_TRUE(aMirror.mComplex);
	ExpectPoint(aMirror.GetMatrix(), {3, 4}, 3, 4);

	Transform aNegative;
	aNegative.Scale(-2, 1);
	EXPECT_TRUE(aNegative.mComplex);
	Transform aNegativeY;
	aNegativeY.Scale(1, -1);
	EXPECT_TRUE(aNegativeY.mComplex);

	// Successive rotations just add their angles, and 0.25 + 0.25 is exact in binary, so equality
	// is fair here. Mixing rotation with scale, in either order, needs the full matrix.
	Transform aTwice;
	aTwice.RotateRad(0.25f);
	aTwice.RotateRad(0.25f);
	EXPECT_FALSE(aTwice.mComplex);
	EXPECT_EQ(aTwice.mRot, 0.5f);
	aTwice.Scale(2, 2);
	EXPECT_TRUE(aTwice.mComplex);

	Transform aScaleThenRotate;
	aScaleThenRotate.Scale(2, 2);
	aScaleThenRotate.RotateDeg(90);
	EXPECT_TRUE(aScaleThenRotate.mComplex);
	ExpectPoint(aScaleThenRotate.GetMatrix(), {1, 0}, 0, -2);
}

TEST(VorlaMatrixTest, TransformSimpleFormMatchesTheSameSteps)
{
	// Translate, rotate about the centre, translate back out: the drawing context's rotated
	// blit. The simple form must build the same matrix as the steps applied directly.
	Transform aTransform;
	// The translation before the rotation and the one after it land in separate fields. The centre
	// (8, 4) of a 16 by 8 box goes to the origin, stays there in the turn, and ends at (100, 50).
	aTransform.Translate(-8, -4);
	aTransform.RotateRad(0.7f);
	aTransform.Translate(100, 50);
	EXPECT_FALSE(aTransform.mComplex);

	VorlaTransform2D aDirect;
	aDirect.Translate(-8, -4);
	aDirect.RotateRad(0.7f);
	aDirect.Translate(100, 50);
	const VorlaTransform2D& aBuilt = aTransform.GetMatrix();
	for (VorlaVector2 aPoint : {VorlaVector2(0, 0), VorlaVector2(16, 8), VorlaVector2(3, -2)})
	{
		const VorlaVector2 anExpected = aDirect * aPoint;
		ExpectPoint(aBuilt, aPoint, anExpected.x, anExpected.y);
	}

	// Translations only: both go into the first translation.
	Transform aMoved;
	aMoved.Translate(1, 2);
	aMoved.Translate(3, 4);
	EXPECT_EQ(aMoved.mTransX1, 4);
	EXPECT_EQ(aMoved.mTransY1, 6);
	ExpectPoint(aMoved.GetMatrix(), {0, 0}, 4, 6);
}

TEST(VorlaMatrixTest, TransformRebuildsOnceAfterEachChangeAndResets)
{
	Transform aTransform;
	EXPECT_TRUE(aTransform.mNeedCalcMatrix);
	aTransform.Scale(3, 3);
	aTransform.GetMatrix();
	EXPECT_FALSE(aTransform.mNeedCalcMatrix);
	aTransform.Translate(1, 0);
	EXPECT_TRUE(aTransform.mNeedCalcMatrix);
	// The Translate above left the matrix stale, so this call must rebuild it through a const
	// reference: (1, 1) scales to (3, 3) and moves to (4, 3).
	const Transform& aConst = aTransform;
	ExpectPoint(aConst.GetMatrix(), {1, 1}, 4, 3);

	// Switching form must carry over the steps taken so far, so the next translation takes the
	// earlier result (4, 3) to (4, 13).
	aTransform.MakeComplex();
	aTransform.Translate(0, 10);
	EXPECT_TRUE(aTransform.mComplex);
	ExpectPoint(aTransform.GetMatrix(), {1, 1}, 4, 13);
	EXPECT_EQ(aTransform.mTransY2, 0); // the simple fields no longer count

	aTransform.Reset();
	EXPECT_FALSE(aTransform.mComplex);
	EXPECT_TRUE(aTransform.mNeedCalcMatrix);
	EXPECT_FALSE(aTransform.mHaveScale);
	EXPECT_EQ(aTransform.mScaleX, 1);
	ExpectPoint(aTransform.GetMatrix(), {1, 1}, 1, 1);
}

} // namespace
