// The effect library's matrix arithmetic on 3x3 matrices, the colour helpers (flashing grey,
// clamped add and multiply), the convex point-in-polygon test and the bounded formatter.
#include "effects/TarvCommon.h"

#include "framework/Color.h"
#include "framework/VorlaMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace Vorla;

void VorlaMatrix3Translation(VorlaMatrix3& m, float x, float y)
{
	m.m02 += x;
	m.m12 += y;
}

void TarvScaleTransformMatrix(VorlaMatrix3& m, float x, float y, float sx, float sy)
{
	m.m00 = sx;
	m.m01 = 0.0f;
	m.m02 = x;
	m.m10 = 0.0f;
	m.m11 = sy;
	m.m12 = y;
	m.m20 = 0.0f;
	m.m21 = 0.0f;
	m.m22 = 1.0f;
}

void TarvScaleRotateTransformMatrix(VorlaMatrix3& m, float x, float y, float angle, float sx, float sy)
{
	const float c = std::cos(angle);
	const float s = std::sin(angle);
	m.m00 = c * sx;
	m.m01 = s * sy;
	m.m02 = x;
	m.m10 = -s * sx;
	m.m11 = c * sy;
	m.m12 = y;
	m.m20 = 0.0f;
	m.m21 = 0.0f;
	m.m22 = 1.0f;
}

namespace
{

// The length of a column (a, b), divided by whichever of the angle's sine and cosine is the
// larger in magnitude so that the result stays exact near quarter turns.
float ColumnLength(float a, float b)
{
	constexpr float kQuarterPi = kPiF / 4.0f;
	const float anAngle = std::atan2(a, b);
	if (std::fabs(anAngle) < kQuarterPi || std::fabs(anAngle) > 3.0f * kQuarterPi)
		return b / std::cos(anAngle);
	return a / std::sin(anAngle);
}

} // namespace

void VorlaMatrix3ExtractScale(const VorlaMatrix3& m, float& sx, float& sy)
{
	sx = ColumnLength(m.m00, m.m10);
	sy = ColumnLength(m.m11, m.m01);
}

void VorlaMatrix3Transpose(const VorlaMatrix3& in, VorlaMatrix3& out)
{
	const VorlaMatrix3 a = in;
	out.m00 = a.m00;
	out.m01 = a.m10;
	out.m02 = a.m20;
	out.m10 = a.m01;
	out.m11 = a.m11;
	out.m12 = a.m21;
	out.m20 = a.m02;
	out.m21 = a.m12;
	out.m22 = a.m22;
}

void VorlaMatrix3Inverse(const VorlaMatrix3& in, VorlaMatrix3& out)
{
	const VorlaMatrix3 a = in;
	const float c00 = a.m11 * a.m22 - a.m12 * a.m21;
	const float c01 = a.m12 * a.m20 - a.m10 * a.m22;
	const float c02 = a.m10 * a.m21 - a.m11 * a.m20;
	// NOTE: no test for a zero determinant; a singular matrix gives non-finite entries.
	const float aDet = a.m00 * c00 + a.m01 * c01 + a.m02 * c02;
	const float f = 1.0f / aDet;
	out.m00 = c00 * f;
	out.m01 = (a.m02 * a.m21 - a.m01 * a.m22) * f;
	out.m02 = (a.m01 * a.m12 - a.m02 * a.m11) * f;
	out.m10 = c01 * f;
	out.m11 = (a.m00 * a.m22 - a.m02 * a.m20) * f;
	out.m12 = (a.m02 * a.m10 - a.m00 * a.m12) * f;
	out.m20 = c02 * f;
	out.m21 = (a.m01 * a.m20 - a.m00 * a.m21) * f;
	out.m22 = (a.m00 * a.m11 - a.m01 * a.m10) * f;
}

void VorlaMatrix3Multiply(VorlaMatrix3& out, const VorlaMatrix3& a, const VorlaMatrix3& b)
{
	out = a * b;
}

Color GetFlashingColor(unsigned theCounter, int thePeriod)
{
	// NOTE: a period below 2 has no half to divide by; it stays at full brightness.
	if (thePeriod < 2)
		return Color(255, 255, 255, 255);
	const int aHalf = thePeriod / 2;
	const int d = aHalf - int(theCounter % unsigned(thePeriod));
	const int aLevel = std::clamp(std::abs(d) * 200 / aHalf + 55, 0, 255);
	return Color(aLevel, aLevel, aLevel, 255);
}

Color ColorAdd(const Color& a, const Color& b)
{
	return Color(std::clamp(a.mRed + b.mRed, 0, 255), std::clamp(a.mGreen + b.mGreen, 0, 255),
		std::clamp(a.mBlue + b.mBlue, 0, 255), std::clamp(a.mAlpha + b.mAlpha, 0, 255));
}

int ColorComponentMultiply(int a, int b)
{
	return std::clamp(a * b / 255, 0, 255);
}

Color ColorsMultiply(const Color& a, const Color& b)
{
	return Color(ColorComponentMultiply(a.mRed, b.mRed), ColorComponentMultiply(a.mGreen, b.mGreen),
		ColorComponentMultiply(a.mBlue, b.mBlue), ColorComponentMultiply(a.mAlpha, b.mAlpha));
}

bool TarvIsPointInPolygon(const VorlaVector2* theVertices, int theCount, const VorlaVector2& p)
{
	for (int i = 0; i < theCount; i++)
	{
		const VorlaVector2& a = theVertices[i];
		const VorlaVector2& b = theVertices[(i + 1) % theCount];
		if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0.0f)
			return false;
	}
	return true;
}

int TarvVsnprintf(char* theBuffer, int theSize, const char* theFormat, va_list theArgs)
{
	if (theBuffer == nullptr || theSize < 1)
		return -1;
	const int aResult = std::vsnprintf(theBuffer, size_t(theSize), theFormat, theArgs);
	// NOTE: the C library reports truncation by the length the whole text would have had.
	if (aResult < 0 || aResult >= theSize)
	{
		theBuffer[theSize - 1] = '\0';
		return theSize - 1;
	}
	return aResult;
}

int TarvSnprintf(char* theBuffer, int theSize, const char* theFormat, ...)
{
	va_list anArgs;
	va_start(anArgs, theFormat);
	const int aResult = TarvVsnprintf(theBuffer, theSize, theFormat, anArgs);
	va_end(anArgs);
	return aResult;
}
