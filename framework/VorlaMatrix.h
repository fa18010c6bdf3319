// The 2D geometry of drawing: 3x3 float matrices acting on column vectors, a matrix that adds
// translation, rotation and scaling steps, and Transform, which keeps a cheap simple form and
// builds the full matrix only on demand or when a mix of steps needs it.
#pragma once

namespace Vorla
{

struct VorlaVector2
{
	float x;
	float y;

	constexpr VorlaVector2() : x(0), y(0) {}
	constexpr VorlaVector2(float theX, float theY) : x(theX), y(theY) {}
};

struct VorlaVector3
{
	float x;
	float y;
	float z;

	constexpr VorlaVector3() : x(0), y(0), z(0) {}
	constexpr VorlaVector3(float theX, float theY, float theZ) : x(theX), y(theY), z(theZ) {}
};

// Row r gives coordinate r of the mapped point; the translation is the third column.
class VorlaMatrix3
{
public:
	float m00, m01, m02;
	float m10, m11, m12;
	float m20, m21, m22;

	// Leaves the elements unset: callers fill the matrix.
	VorlaMatrix3() {}

	void ZeroMatrix();
	void LoadIdentity();

	// this x theMatrix.
	VorlaMatrix3 operator*(const VorlaMatrix3& theMatrix) const;
	const VorlaMatrix3& operator*=(const VorlaMatrix3& theMatrix);
	// A point: the third coordinate is 1 and row 2 is not used.
	VorlaVector2 operator*(const VorlaVector2& thePoint) const;
	VorlaVector3 operator*(const VorlaVector3& theVector) const;
};

// A matrix to which steps are added. Each step multiplies from the left, so it acts after
// everything already in the matrix: calls list the steps in the order they act on a point.
class VorlaTransform2D : public VorlaMatrix3
{
public:
	VorlaTransform2D();
	explicit VorlaTransform2D(bool loadIdentity);
	VorlaTransform2D(const VorlaMatrix3& theMatrix);

	VorlaTransform2D& operator=(const VorlaMatrix3& theMatrix);

	void Translate(float tx, float ty);
	// A positive angle turns the x axis towards negative y (screen y runs downwards).
	void RotateRad(float theRot);
	void RotateDeg(float theRot);
	void Scale(float sx, float sy);
};

// First translation, then one scaling or one rotation, then the second translation, until a
// mix of steps forces the full matrix (mComplex). The drawing context reads the simple fields
// directly while mComplex is false.
class Transform
{
public:
	// A cache of the simple form, rebuilt on demand even through a const transform.
	mutable VorlaTransform2D mMatrix;
	mutable bool mNeedCalcMatrix;
	bool mComplex;
	bool mHaveRot;
	bool mHaveScale;
	float mTransX1, mTransY1;
	float mTransX2, mTransY2;
	float mScaleX, mScaleY;
	float mRot;

	Transform();

	void Reset();
	void Translate(float tx, float ty);
	void RotateRad(float theRot);
	void RotateDeg(float theRot);
	void Scale(float sx, float sy);
	void MakeComplex();
	void CalcMatrix() const;
	const VorlaTransform2D& GetMatrix() const;
};

} // namespace Vorla
