// Matrix products, the step matrices of VorlaTransform2D and the simple-form rules of
// Transform.
#include "framework/VorlaMatrix.h"

#include "framework/Common.h"

#include <cmath>

namespace Vorla
{

namespace
{
// Degrees to radians in single precision, multiplied first, then divided.
float DegToRad(float theDegrees)
{
	return theDegrees * kPiF / 180.0f;
}
} // namespace

void VorlaMatrix3::ZeroMatrix()
{
	m00 = m01 = m02 = 0;
	m10 = m11 = m12 = 0;
	m20 = m21 = m22 = 0;
}

void VorlaMatrix3::LoadIdentity()
{
	m00 = 1;
	m01 = 0;
	m02 = 0;
	m10 = 0;
	m11 = 1;
	m12 = 0;
	m20 = 0;
	m21 = 0;
	m22 = 1;
}

// The result is built in a separate matrix, so the operands keep their old elements until all nine
// are computed; operator*= and squaring a matrix depend on that.
VorlaMatrix3 VorlaMatrix3::operator*(const VorlaMatrix3& theMatrix) const
{
	const VorlaMatrix3& b = theMatrix;
	VorlaMatrix3 r;
	r.m00 = m00 * b.m00 + m01 * b.m10 + m02 * b.m20;
	r.m01 = m00 * b.m01 + m01 * b.m11 + m02 * b.m21;
	r.m02 = m00 * b.m02 + m01 * b.m12 + m02 * b.m22;
	r.m10 = m10 * b.m00 + m11 * b.m10 + m12 * b.m20;
	r.m11 = m10 * b.m01 + m11 * b.m11 + m12 * b.m21;
	r.m12 = m10 * b.m02 + m11 * b.m12 + m12 * b.m22;
	r.m20 = m20 * b.m00 + m21 * b.m10 + m22 * b.m20;
	r.m21 = m20 * b.m01 + m21 * b.m11 + m22 * b.m21;
	r.m22 = m20 * b.m02 + m21 * b.m12 + m22 * b.m22;
	return r;
}

const VorlaMatrix3& VorlaMatrix3::operator*=(const VorlaMatrix3& theMatrix)
{
	*this = *this * theMatrix;
	return *this;
}

VorlaVector2 VorlaMatrix3::operator*(const VorlaVector2& thePoint) const
{
	return VorlaVector2(m00 * thePoint.x + m01 * thePoint.y + m02, m10 * thePoint.x + m11 * thePoint.y + m12);
}

VorlaVector3 VorlaMatrix3::operator*(const VorlaVector3& theVector) const
{
	return VorlaVector3(m00 * theVector.x + m01 * theVector.y + m02 * theVector.z,
		m10 * theVector.x + m11 * theVector.y + m12 * theVector.z,
		m20 * theVector.x + m21 * theVector.y + m22 * theVector.z);
}

VorlaTransform2D::VorlaTransform2D()
{
	LoadIdentity();
}

VorlaTransform2D::VorlaTransform2D(bool loadIdentity)
{
	if (loadIdentity)
		LoadIdentity();
}

VorlaTransform2D::VorlaTransform2D(const VorlaMatrix3& theMatrix) : VorlaMatrix3(theMatrix)
{
}

VorlaTransform2D& VorlaTransform2D::operator=(const VorlaMatrix3& theMatrix)
{
	VorlaMatrix3::operator=(theMatrix);
	return *this;
}

// Has the effect of multiplying by a translation matrix from the left: multiples of row 2 are
// added to the rows above. When row 2 is 0 0 1, only m02 and m12 change.
void VorlaTransform2D::Translate(float tx, float ty)
{
	m00 += tx * m20;
	m01 += tx * m21;
	m02 += tx * m22;
	m10 += ty * m20;
	m11 += ty * m21;
	m12 += ty * m22;
}

void VorlaTransform2D::RotateRad(float theRot)
{
	const float c = std::cos(theRot);
	const float s = std::sin(theRot);
	VorlaMatrix3 aStep;
	aStep.m00 = c;
	aStep.m01 = s;
	aStep.m02 = 0;
	aStep.m10 = -s;
	aStep.m11 = c;
	aStep.m12 = 0;
	aStep.m20 = 0;
	aStep.m21 = 0;
	aStep.m22 = 1;
	// The step stands on the left so that it acts last. With 90 degrees c is about 0 and s is 1,
	// so the point (1, 0) goes to about (0, -1).
	VorlaMatrix3::operator=(aStep * *this);
}

void VorlaTransform2D::RotateDeg(float theRot)
{
	RotateRad(DegToRad(theRot));
}

// The third column is scaled too, since the step acts after earlier translations: Translate(10, 0)
// and then Scale(2, 1) leave m02 at 20.
void VorlaTransform2D::Scale(float sx, float sy)
{
	m00 *= sx;
	m01 *= sx;
	m02 *= sx;
	m10 *= sy;
	m11 *= sy;
	m12 *= sy;
}

Transform::Transform()
{
	Reset();
}

void Transform::Reset()
{
	mNeedCalcMatrix = true;
	mComplex = false;
	mHaveRot = false;
	mHaveScale = false;
	mTransX1 = mTransY1 = 0;
	mTransX2 = mTransY2 = 0;
	mScaleX = mScaleY = 1;
	mRot = 0;
}

void Transform::Translate(float tx, float ty)
{
	if (mComplex)
	{
		// mNeedCalcMatrix must stay false here: setting it would make CalcMatrix rebuild from the
		// simple fields and lose the steps taken in complex form.
		mMatrix.Translate(tx, ty);
		return;
	}
	mNeedCalcMatrix = true;
	if (!mHaveRot && !mHaveScale)
	{
		mTransX1 += tx;
		mTransY1 += ty;
	}
	else
	{
		mTransX2 += tx;
		mTransY2 += ty;
	}
}

void Transform::RotateRad(float theRot)
{
	if (!mComplex)
	{
		if (!mHaveScale)
		{
			mNeedCalcMatrix = true;
			mHaveRot = true;
			mRot += theRot;
			return;
		}
		// The simple form holds a scaling or a rotation, not both, so the steps so far are turned
		// into the matrix and this rotation is applied to it below.
		MakeComplex();
	}
	mMatrix.RotateRad(theRot);
}

void Transform::RotateDeg(float theRot)
{
	RotateRad(DegToRad(theRot));
}

void Transform::Scale(float sx, float sy)
{
	if (!mComplex)
	{
		// A mirror step that brings the x scaling to exactly -1 stays simple.
		const bool aSimpleX = sx >= 0 || mScaleX * sx == -1.0f;
		// CalcMatrix writes the scaling to the diagonal and leaves m02 and m12 unscaled, so a
		// first translation rules the simple form out. Scale(-1, 1) on a fresh transform stays
		// simple, while Scale(-2, 1) goes complex, as does a negative sy.
		if (!mHaveRot && mTransX1 == 0 && mTransY1 == 0 && aSimpleX && sy >= 0)
		{
			mNeedCalcMatrix = true;
			mHaveScale = true;
			mScaleX *= sx;
			mScaleY *= sy;
			return;
		}
		MakeComplex();
	}
	mMatrix.Scale(sx, sy);
}

void Transform::MakeComplex()
{
	mComplex = true;
	CalcMatrix();
}

void Transform::CalcMatrix() const
{
	if (!mNeedCalcMatrix)
		return;
	mNeedCalcMatrix = false;
	mMatrix.LoadIdentity();
	mMatrix.m02 = mTransX1;
	mMatrix.m12 = mTransY1;
	if (mHaveScale)
	{
		mMatrix.m00 = mScaleX;
		mMatrix.m11 = mScaleY;
	}
	else if (mHaveRot)
	{
		// The matrix already holds the first translation, so the rotation turns that as well.
		mMatrix.RotateRad(mRot);
	}
	if (mTransX2 != 0 || mTransY2 != 0)
		mMatrix.Translate(mTransX2, mTransY2);
}

const VorlaTransform2D& Transform::GetMatrix() const
{
	CalcMatrix();
	return mMatrix;
}

} // namespace Vorla
