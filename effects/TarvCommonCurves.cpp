// Easing curves, random ranges and weighted picks. All arithmetic is single precision in the
// order written, and every draw comes from the framework's global generator in a fixed number
// and order, so demo playback repeats the same picks.
#include "effects/TarvCommon.h"

#include "effects/TarvDebug.h"
#include "framework/MTRand.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// 3x^2 - 2x^3.
float SmoothStep(float x)
{
	return 3.0f * x * x - x * (2.0f * x * x);
}

// Fast at both ends, slow through the middle.
float FastInOutStep(float x)
{
	if (x <= 0.5f)
	{
		float y = 2.0f * x;
		return 0.5f * (2.0f * y - y * y);
	}
	float y = 2.0f * x - 1.0f;
	return 0.5f * y * y + 0.5f;
}

// 0 at both ends, 1 in the middle.
float BounceStep(float x)
{
	return 1.0f - std::fabs(2.0f * x - 1.0f);
}

float SineOfTurn(float x)
{
	return std::sin(static_cast<float>(static_cast<double>(x) * Vorla::kTwoPi));
}

float CurveFactor(float t, TarvCurves theCurve)
{
	switch (theCurve)
	{
	case TarvCurves::Linear: return t;
	case TarvCurves::EaseIn: return t * t;
	case TarvCurves::EaseOut: return 2.0f * t - t * t;
	case TarvCurves::EaseInOut: return SmoothStep(SmoothStep(t));
	case TarvCurves::EaseInOutWeak: return SmoothStep(t);
	case TarvCurves::FastInOut: return FastInOutStep(FastInOutStep(t));
	case TarvCurves::FastInOutWeak: return FastInOutStep(t);
	case TarvCurves::Bounce: return BounceStep(t);
	case TarvCurves::BounceFastMiddle:
	{
		float b = BounceStep(t);
		return b * b;
	}
	case TarvCurves::BounceSlowMiddle:
	{
		float b = BounceStep(t);
		return 2.0f * b - b * b;
	}
	case TarvCurves::SinWave: return SineOfTurn(t);
	case TarvCurves::EaseSinWave: return SineOfTurn(SmoothStep(t));
	default: return 0.0f;
	}
}

bool IsPeriodic(TarvCurves theCurve)
{
	int32_t aValue = static_cast<int32_t>(theCurve);
	return aValue >= static_cast<int32_t>(TarvCurves::Bounce) && aValue <= static_cast<int32_t>(TarvCurves::EaseSinWave);
}

// 32-bit differences wrap instead of overflowing.
int32_t WrappingDifference(int32_t a, int32_t b)
{
	return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// The weighted walk shared by the integer pickers: the chosen row's index, or -1. No draw when
// there are no rows or the total is not positive.
template <typename Row> int PickWeightedIndex(const Row* theTable, int theCount)
{
	if (theTable == nullptr || theCount < 1)
		return -1;
	uint32_t aSum = 0;
	for (int i = 0; i < theCount; i++)
		aSum += static_cast<uint32_t>(theTable[i].weight);
	int32_t aTotal = static_cast<int32_t>(aSum);
	if (aTotal <= 0)
		return -1;
	int32_t x = Vorla::Rand(aTotal);
	for (int i = 0; i < theCount; i++)
	{
		x = WrappingDifference(x, theTable[i].weight);
		if (x < 0)
			return i;
	}
	return -1;
}

// Steps 5 and 6 of a smoothed pick: every row in play counts one more pick, the chosen one
// starts again from 0.
void CountSmoothPick(TarvSmoothArray* theTable, int theCount, int theIndex)
{
	for (int i = 0; i < theCount; i++)
	{
		if (theTable[i].weight > 0.0f)
		{
			theTable[i].lastPicked += 1.0f;
			theTable[i].secondLastPicked += 1.0f;
		}
	}
	theTable[theIndex].secondLastPicked = theTable[theIndex].lastPicked;
	theTable[theIndex].lastPicked = 0.0f;
}

} // namespace

float TarvCurveEvaluate(float t, float a, float b, TarvCurves theCurve)
{
	return (b - a) * CurveFactor(t, theCurve) + a;
}

float TarvCurveEvaluateClamped(float t, float a, float b, TarvCurves theCurve)
{
	if (t <= 0.0f)
		return a;
	if (t >= 1.0f)
		return IsPeriodic(theCurve) ? a : b;
	return TarvCurveEvaluate(t, a, b, theCurve);
}

float TarvAnimateCurveFloatTime(float timeStart, float timeEnd, float time, float a, float b, TarvCurves theCurve)
{
	// NOTE: equal times would make t infinite or not a number; the curve then jumps at the end.
	float t;
	if (timeEnd == timeStart)
		t = time >= timeEnd ? 1.0f : 0.0f;
	else
		t = (time - timeStart) / (timeEnd - timeStart);
	return TarvCurveEvaluateClamped(t, a, b, theCurve);
}

float TarvAnimateCurveFloat(int timeStart, int timeEnd, int time, float a, float b, TarvCurves theCurve)
{
	float t;
	if (timeEnd == timeStart)
		t = time >= timeEnd ? 1.0f : 0.0f;
	else
		t = static_cast<float>(WrappingDifference(time, timeStart)) /
			static_cast<float>(WrappingDifference(timeEnd, timeStart));
	return TarvCurveEvaluateClamped(t, a, b, theCurve);
}

int TarvAnimateCurve(int timeStart, int timeEnd, int time, int a, int b, TarvCurves theCurve)
{
	float v = TarvAnimateCurveFloat(timeStart, timeEnd, time, static_cast<float>(a), static_cast<float>(b), theCurve);
	if (v > 0.0f)
		return static_cast<int>(v + 0.5f);
	return static_cast<int>(v - 0.5f);
}

float TarvCurveQuad(float x)
{
	return x * x;
}

float TarvCurveInvQuad(float x)
{
	return 2.0f * x - x * x;
}

float TarvCurveS(float x)
{
	return SmoothStep(x);
}

float TarvCurveInvQuadS(float x)
{
	return FastInOutStep(x);
}

float TarvCurveQuadS(float x)
{
	if (x <= 0.5f)
	{
		float y = 2.0f * x;
		return 0.5f * (y * y);
	}
	float y = 2.0f * x - 1.0f;
	return 0.5f * (2.0f * y - y * y) + 0.5f;
}

float TarvCurveBounce(float x)
{
	return BounceStep(x);
}

float TarvCurveCubic(float x)
{
	return x * x * x;
}

float TarvCurveInvCubic(float x)
{
	float y = x - 1.0f;
	return y * y * y + 1.0f;
}

float TarvCurveCubicS(float x)
{
	if (x <= 0.5f)
	{
		float y = 2.0f * x;
		return 0.5f * (y * y * y);
	}
	float y = 2.0f * x - 2.0f;
	return 0.5f * (y * y * y + 1.0f) + 0.5f;
}

float TarvCurvePoly(float x, float p)
{
	return std::pow(x, p);
}

float TarvCurveInvPoly(float x, float p)
{
	return std::pow(x - 1.0f, p) + 1.0f;
}

float TarvCurvePolyS(float x, float p)
{
	if (x <= 0.5f)
		return 0.5f * std::pow(2.0f * x, p);
	return 0.5f * (std::pow(2.0f * x - 2.0f, p) + 1.0f) + 0.5f;
}

float TarvCurveCircle(float x)
{
	if (x > 0.999999f)
		return 1.0f;
	return 1.0f - std::sqrt(1.0f - x * x);
}

float TarvCurveInvCircle(float x)
{
	if (x < 0.000001f)
		return 0.0f;
	float y = x - 1.0f;
	return std::sqrt(1.0f - y * y);
}

int RandRangeInt(int a, int b)
{
	int aRange = WrappingDifference(b, a) + 1;
	return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(Vorla::Rand(aRange)));
}

float RandRangeFloat(float a, float b)
{
	return a + Vorla::Rand(b - a);
}

int64_t TarvPickFromWeightedArray(const TarvWeightedArray* theTable, int theCount)
{
	int anIndex = PickWeightedIndex(theTable, theCount);
	if (anIndex < 0)
		TarvAssertFailed("", "TarvCommonCurves.cpp", __LINE__, "TarvPickFromWeightedArray: nothing to pick from %d rows",
			theCount);
	return theTable[anIndex].item;
}

const TarvWeightedArray* TarvPickArrayItemFromWeightedArray(const TarvWeightedArray* theTable, int theCount)
{
	int anIndex = PickWeightedIndex(theTable, theCount);
	return anIndex < 0 ? nullptr : &theTable[anIndex];
}

const TarvWeightedGridArray* TarvPickFromWeightedGridArray(const TarvWeightedGridArray* theTable, int theCount)
{
	int anIndex = PickWeightedIndex(theTable, theCount);
	return anIndex < 0 ? nullptr : &theTable[anIndex];
}

float TarvCalcSmoothWeight(float share, float sinceLast, float sinceSecondLast)
{
	if (share < 0.000001f)
		return 0.0f;
	float e = 1.0f / share;
	float e2 = 2.0f * e;
	float r = (2.0f * ((sinceLast + 1.0f) - e) / e + 1.0f) * 0.75f +
		(2.0f * ((sinceSecondLast + 1.0f) - e2) / e2 + 1.0f) * 0.25f;
	r = std::clamp(r, 0.01f, 100.0f);
	return r * share;
}

int TarvPickFromSmoothArray(TarvSmoothArray* theTable, int theCount)
{
	if (theTable == nullptr || theCount < 1)
		TarvAssertFailed("", "TarvCommonCurves.cpp", __LINE__, "TarvPickFromSmoothArray: no rows (%d)", theCount);

	float aTotal = 0.0f;
	for (int i = 0; i < theCount; i++)
		aTotal += theTable[i].weight;
	// NOTE: with no weight at all every share would be 0/0; the draw still happens and the last
	// row is chosen.
	bool aHasWeight = aTotal > 0.0f;
	float anInverse = aHasWeight ? 1.0f / aTotal : 0.0f;
	auto aSmoothWeight = [&](int i) {
		const TarvSmoothArray& aRow = theTable[i];
		return TarvCalcSmoothWeight(aRow.weight * anInverse, aRow.lastPicked, aRow.secondLastPicked);
	};

	float aSmoothTotal = 0.0f;
	for (int i = 0; i < theCount; i++)
		aSmoothTotal += aSmoothWeight(i);
	float x = Vorla::Rand(aSmoothTotal);

	int aChosen = theCount - 1;
	if (aHasWeight)
	{
		float aRunning = 0.0f;
		for (int i = 0; i < theCount - 1; i++)
		{
			float s = aSmoothWeight(i);
			aRunning += s;
			// A row without smoothed weight is never chosen, not even by a draw of exactly 0.
			if (s > 0.0f && aRunning >= x)
			{
				aChosen = i;
				break;
			}
		}
	}
	CountSmoothPick(theTable, theCount, aChosen);
	return theTable[aChosen].item;
}

void TarvUpdateSmoothArrayPick(TarvSmoothArray* theTable, int theCount, int theIndex)
{
	if (theTable == nullptr || theIndex < 0 || theIndex >= theCount)
		return;
	CountSmoothPick(theTable, theCount, theIndex);
}
