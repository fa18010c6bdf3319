// The effect library's shared free functions: easing curves, random ranges and weighted picks,
// image draws through a 3x3 matrix, matrix and colour arithmetic, the transparent-pixel repair
// ("sanding"), a point-in-polygon test, bounded formatting and matrix-transformed text.
// Curves and picks live in TarvCommonCurves.cpp; drawing, matrices, sanding and text have their
// own TarvCommon*.cpp files. Text drawing with translation and token replacement is declared in
// effects/TarvStringFile.h.
#pragma once
#include "framework/Color.h"
#include "framework/Common.h"
#include "framework/TRect.h"
#include "framework/VorlaMatrix.h"

#include <cstdarg>
#include <cstdint>
#include <string>

namespace Vorla
{
class Graphics;
class Image;
class MemoryImage;
class _Font;
} // namespace Vorla

// Easing curves, numbered as the animation and particle definition files store them. Any value
// outside 0..13 behaves as Constant.
enum class TarvCurves : int32_t
{
	Constant = 0,
	Linear = 1,
	EaseIn = 2,
	EaseOut = 3,
	EaseInOut = 4,
	EaseInOutWeak = 5,
	FastInOut = 6,
	FastInOutWeak = 7,
	Reserved = 8,
	Bounce = 9,
	BounceFastMiddle = 10,
	BounceSlowMiddle = 11,
	SinWave = 12,
	EaseSinWave = 13,
};

// One row of a weighted pick: the caller's item (a kind) and its integer weight.
struct TarvWeightedArray
{
	int64_t item;
	int32_t weight;
};

// One row of a weighted pick over grid cells.
struct TarvWeightedGridArray
{
	int32_t x;
	int32_t y;
	int32_t weight;
};

// One row of a smoothed pick; the two counts stay with the table between picks.
struct TarvSmoothArray
{
	int32_t item;
	float weight;
	float lastPicked;
	float secondLastPicked;
};

// ---- Curves (single precision throughout) ----

// (b - a) * f(t) + a, t not clamped.
float TarvCurveEvaluate(float t, float a, float b, TarvCurves curve);
// a for t <= 0; b for t >= 1 (a for the periodic curves Bounce .. EaseSinWave).
float TarvCurveEvaluateClamped(float t, float a, float b, TarvCurves curve);
float TarvAnimateCurveFloatTime(float timeStart, float timeEnd, float time, float a, float b, TarvCurves curve);
float TarvAnimateCurveFloat(int timeStart, int timeEnd, int time, float a, float b, TarvCurves curve);
// The float curve value rounded half away from zero.
int TarvAnimateCurve(int timeStart, int timeEnd, int time, int a, int b, TarvCurves curve);

float TarvCurveQuad(float x);
float TarvCurveInvQuad(float x);
float TarvCurveS(float x);
float TarvCurveInvQuadS(float x);
float TarvCurveQuadS(float x);
float TarvCurveBounce(float x);
float TarvCurveCubic(float x);
float TarvCurveInvCubic(float x);
float TarvCurveCubicS(float x);
float TarvCurvePoly(float x, float p);
float TarvCurveInvPoly(float x, float p);
float TarvCurvePolyS(float x, float p);
float TarvCurveCircle(float x);
float TarvCurveInvCircle(float x);

// ---- Random ranges and weighted picks (all draws from Vorla::Rand) ----

// a .. b inclusive.
int RandRangeInt(int a, int b);
// a .. b, both ends reachable.
float RandRangeFloat(float a, float b);

// The item of a row chosen with chance weight / total. A table with no rows or no positive total
// is a caller's fault and ends the program through TarvAssertFailed.
int64_t TarvPickFromWeightedArray(const TarvWeightedArray* table, int count);
// The chosen row; null without a draw for count < 1 or a total not above 0.
const TarvWeightedArray* TarvPickArrayItemFromWeightedArray(const TarvWeightedArray* table, int count);
const TarvWeightedGridArray* TarvPickFromWeightedGridArray(const TarvWeightedGridArray* table, int count);
// The smoothed weight of a row whose share of the total weight is share.
float TarvCalcSmoothWeight(float share, float sinceLast, float sinceSecondLast);
// Picks a row, favouring rows not chosen for a while, and updates the counts; count < 1 ends the
// program through TarvAssertFailed.
int TarvPickFromSmoothArray(TarvSmoothArray* table, int count);
// Records that row index was chosen by other means; draws nothing.
void TarvUpdateSmoothArrayPick(TarvSmoothArray* table, int count, int index);

// ---- Image draws ----

// The game's screen, which everything draws to and dialogs are centred on.
constexpr int kTarvScreenWidth = 800;
constexpr int kTarvScreenHeight = 600;
// The clip rectangle of the whole screen; draws clipped to it may take the fast paths.
constexpr Vorla::TRect<int> kTarvScreenClip(0, 0, kTarvScreenWidth, kTarvScreenHeight);

void TarvDrawImageCelScaled(Vorla::Graphics* g, Vorla::Image* image, int x, int y, int celCol, int celRow,
	float sx, float sy);
void TarvDrawImageCelF(Vorla::Graphics* g, Vorla::Image* image, float x, float y, int celCol, int celRow);
void TarvDrawImageCelScaledF(Vorla::Graphics* g, Vorla::Image* image, float x, float y, int celCol, int celRow,
	float sx, float sy);
void TarvDrawImageCelCenterScaledF(Vorla::Graphics* g, Vorla::Image* image, float x, float y, int celCol,
	float sx, float sy);
void TarvDrawImageScaledF(Vorla::Graphics* g, Vorla::Image* image, float x, float y, float sx, float sy);
void TarvDrawImageCenterScaledF(Vorla::Graphics* g, Vorla::Image* image, float x, float y, float sx, float sy);
// The source rectangle centred on where the matrix maps the origin, transformed by the matrix.
void TarvBltMatrix(Vorla::Graphics* g, Vorla::Image* image, const Vorla::VorlaMatrix3& m,
	const Vorla::TRect<int>& clip, const Vorla::Color& colour, int drawMode, const Vorla::TRect<int>& src);

// ---- Matrices ----

// m02 += x, m12 += y.
void VorlaMatrix3Translation(Vorla::VorlaMatrix3& m, float x, float y);
void TarvScaleTransformMatrix(Vorla::VorlaMatrix3& m, float x, float y, float sx, float sy);
// angle in radians.
void TarvScaleRotateTransformMatrix(Vorla::VorlaMatrix3& m, float x, float y, float angle, float sx, float sy);
// The lengths of the first and second columns.
void VorlaMatrix3ExtractScale(const Vorla::VorlaMatrix3& m, float& sx, float& sy);
void VorlaMatrix3Transpose(const Vorla::VorlaMatrix3& in, Vorla::VorlaMatrix3& out);
// No test for a zero determinant.
void VorlaMatrix3Inverse(const Vorla::VorlaMatrix3& in, Vorla::VorlaMatrix3& out);
// out = a x b.
void VorlaMatrix3Multiply(Vorla::VorlaMatrix3& out, const Vorla::VorlaMatrix3& a, const Vorla::VorlaMatrix3& b);

// Rounds half away from zero, as the particle and trail colours and cel edges are rounded.
inline int TarvRoundAway(float v)
{
	return v > 0 ? int(v + 0.5f) : int(v - 0.5f);
}

// ---- Colours ----

// A grey pulse between 55 and 255 over period counts; period must be at least 2.
Vorla::Color GetFlashingColor(unsigned counter, int period);
Vorla::Color ColorAdd(const Vorla::Color& a, const Vorla::Color& b);
int ColorComponentMultiply(int a, int b);
Vorla::Color ColorsMultiply(const Vorla::Color& a, const Vorla::Color& b);

// ---- Other helpers ----

// Inside test of a convex polygon listed clockwise on screen; points on an edge are inside.
bool TarvIsPointInPolygon(const Vorla::VorlaVector2* vertices, int count, const Vorla::VorlaVector2& p);
// Bounded formatting; a formatter failure leaves the buffer terminated and returns size - 1.
int TarvVsnprintf(char* buffer, int size, const char* format, va_list args);
int TarvSnprintf(char* buffer, int size, const char* format, ...) VORLA_PRINTF_FORMAT(3, 4);
// A translated text drawn glyph by glyph through the matrix; only loaded bitmap fonts draw.
void TarvDrawStringMatrix(Vorla::Graphics* g, const Vorla::_Font* font, const Vorla::VorlaMatrix3& m,
	const std::string& text, const Vorla::Color& colour);

// ---- Sanding ----

// Bit of an image's flags word that asks for the transparent-pixel repair before the image is
// first drawn through a matrix or as triangles.
constexpr uint32_t TARV_IMAGE_FLAG_NEEDS_SANDING = 0x1000;

void TarvMarkImageForSanding(Vorla::Image* image);
void TarvSandImageIfNeeded(Vorla::Image* image);
void FixPixelsOnAlphaEdgeForBlending(Vorla::Image* image);
// The repaired value of one fully transparent pixel: the average of its visible neighbours in the
// rows above and below.
uint32_t AverageNearByPixels(Vorla::MemoryImage* image, const uint32_t* pixel, int x, int y);
