// Trails: the registry of trail definitions, the trail pool, and a trail's points, life and strip.
// The strip is two triangles per segment whose edges follow the normals at the points (bisecting
// each bend), drawn in one call with the definition's image.
#include "effects/Trail.h"

#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "framework/Common.h"
#include "framework/Graphics.h"

#include <algorithm>
#include <cmath>

using namespace Vorla;

// Definition files are loaded once into a global table, and a new trail borrows a pointer to its
// entry there and takes random track positions that stay fixed for its life. AddPoint then gathers
// positions, Update advances the age until the trail loops or is marked dead, and Draw rebuilds
// the whole strip from points, age and definition on each call. Loading has to come before
// AllocTrail, which returns null while the table is empty. Trails keep raw pointers into the
// table, so none may be used after TrailFreeDefinitions.
const TrailParams gVoveTrailArray[NUM_TRAILS] = {
	{ TrailType::IceTrail, "particles/IceTrail.trail" },
};

const TrailParams* gTrailParamArray = nullptr;
int gTrailParamArraySize = 0;
TrailDefinition* gTrailDefArray = nullptr;
int gTrailDefCount = 0;

namespace
{

constexpr float kNormalEpsilon = 1.1920929e-7f;

float Length(const VorlaVector2& v)
{
	return std::sqrt(v.x * v.x + v.y * v.y);
}

} // namespace

// ---- Registry ----

bool TrailLoadADef(TrailDefinition* theTrailDef, const char* theTrailFileName)
{
	if (!DefinitionLoadXML(theTrailFileName, &gTrailDefMap, theTrailDef))
		return false;
	FloatTrackSetDefault(theTrailDef->WidthOverLength, 1);
	FloatTrackSetDefault(theTrailDef->WidthOverTime, 1);
	FloatTrackSetDefault(theTrailDef->TrailDuration, 100);
	FloatTrackSetDefault(theTrailDef->AlphaOverLength, 1);
	FloatTrackSetDefault(theTrailDef->AlphaOverTime, 1);
	return true;
}

// Keeps the pointer to the caller's rows without copying them, so the array has to outlive the
// registry. Definition i comes from row i, and AllocTrail indexes by the enum value without
// looking at trailType, so rows must stand in enum order.
void TrailLoadDefinitions(const TrailParams* theTrailParamArray, int theTrailParamArraySize)
{
	gTrailParamArray = theTrailParamArray;
	gTrailParamArraySize = theTrailParamArraySize;
	gTrailDefArray = new TrailDefinition[theTrailParamArraySize]();
	gTrailDefCount = theTrailParamArraySize;
	for (int i = 0; i < theTrailParamArraySize; i++)
	{
		gTrailDefArray[i].MaxPoints = 2;
		gTrailDefArray[i].MinPointDistance = 1.0f;
	}
	for (int i = 0; i < theTrailParamArraySize; i++)
	{
		const char* aFileName = theTrailParamArray[i].trailFileName;
		if (!TrailLoadADef(&gTrailDefArray[i], aFileName))
		{
			const std::string aMessage = StrFormat("Failed to load trail '%s'", aFileName);
			TarvErrorMessageBox(aMessage.c_str(), "Error");
		}
	}
}

// Resetting the pointer and count makes AllocTrail return null afterwards and turns a second call
// into a no-op.
void TrailFreeDefinitions()
{
	for (int i = 0; i < gTrailDefCount; i++)
		DefinitionFreeMap(&gTrailDefMap, &gTrailDefArray[i]);
	delete[] gTrailDefArray;
	gTrailDefArray = nullptr;
	gTrailDefCount = 0;
	gTrailParamArray = nullptr;
	gTrailParamArraySize = 0;
}

// ---- Holder ----

TrailHolder::~TrailHolder()
{
	DisposeHolder();
}

void TrailHolder::InitializeHolder()
{
	trails.DataArrayInitialize(kPoolSize, "trails");
}

void TrailHolder::DisposeHolder()
{
	trails.DataArrayDispose();
}

Trail* TrailHolder::AllocTrail(int theRenderOrder, TrailType theTrailType)
{
	const int anIndex = int(theTrailType);
	if (anIndex < 0 || anIndex >= gTrailDefCount || gTrailDefArray == nullptr)
		return nullptr;
	return AllocTrailFromDef(theRenderOrder, &gTrailDefArray[anIndex]);
}

Trail* TrailHolder::AllocTrailFromDef(int, TrailDefinition* theTrailDef)
{
	Trail* aTrail = trails.DataArrayAlloc();
	if (aTrail == nullptr)
		return nullptr;
	aTrail->holder = this;
	aTrail->trailDef = theTrailDef;
	// One random position per track, drawn once, so trails of one definition can differ while each
	// keeps its own curves from frame to frame.
	for (float& anInterp : aTrail->trackInterp)
		anInterp = RandRangeFloat(0, 1);
	const float aDuration = FloatTrackEvaluate(theTrailDef->TrailDuration, 0, RandRangeFloat(0, 1));
	// NOTE: a life below one tick would never end and would draw at age / -1.
	aTrail->duration = std::max(1, int(aDuration));
	return aTrail;
}

// ---- Trail ----

Trail::Trail() :
	numPoints(0), dead(false), age(0), duration(0), trailDef(nullptr), holder(nullptr), trackInterp {},
	translation(0, 0), isAttachment(false), colorOverride(Color::White), reserved(0)
{
}

// Distance is measured from the last stored point, not the last one offered, so small moves are
// dropped until together they reach MinPointDistance.
void Trail::AddPoint(float x, float y)
{
	if (trailDef == nullptr)
		return;
	if (numPoints > 0)
	{
		const TrailPoint& aLast = points[numPoints - 1];
		const float dx = x - aLast.x;
		const float dy = y - aLast.y;
		if (trailDef->MinPointDistance > std::sqrt(dx * dx + dy * dy))
			return;
	}
	// The clamp keeps the index inside points whatever the definition says, and leaves room for
	// the two points a segment needs.
	const int aLimit = std::clamp(int(trailDef->MaxPoints), kTrailMinPoints, kTrailMaxPoints);
	if (numPoints >= aLimit)
	{
		// A full trail drops its oldest point: with a limit of 3, A B C plus D becomes B C D.
		std::copy(points + 1, points + numPoints, points);
		numPoints--;
	}
	points[numPoints].x = x;
	points[numPoints].y = y;
	numPoints++;
}

// With a duration of 100 the age runs from 0 to 99, and the 100th call either restarts it at 0 or
// marks the trail dead.
void Trail::Update()
{
	age++;
	if (age < duration)
		return;
	if (trailDef != nullptr && (trailDef->TrailFlags & (1u << TRAIL_FLAG_LOOPS)) != 0)
		age = 0;
	else
		dead = true;
}

bool Trail::GetNormalAtPoint(int theIndex, VorlaVector2& theNormal)
{
	if (numPoints < 2 || theIndex < 0 || theIndex >= numPoints)
		return false;
	auto Point = [this](int i) { return VorlaVector2(points[i].x, points[i].y); };
	if (theIndex == 0 || theIndex == numPoints - 1)
	{
		// An end point has one neighbour, so its segment's direction is turned a quarter: (3, 4)
		// has length 5 and gives (-0.8, 0.6).
		const int aFrom = theIndex == 0 ? 0 : theIndex - 1;
		const VorlaVector2 d(Point(aFrom + 1).x - Point(aFrom).x, Point(aFrom + 1).y - Point(aFrom).y);
		const float aLength = Length(d);
		if (aLength < kNormalEpsilon)
			return false;
		theNormal = VorlaVector2(-d.y / aLength, d.x / aLength);
		return true;
	}
	// An inner point adds the unit vectors towards both neighbours. For neighbours at (-1, 0) and
	// (0, 1) from it, the sum (-1, 1) gives about (-0.71, 0.71). On a straight run the two cancel,
	// so the result is false and Draw carries on with the previous normal.
	const VorlaVector2 p = Point(theIndex);
	VorlaVector2 a(Point(theIndex - 1).x - p.x, Point(theIndex - 1).y - p.y);
	VorlaVector2 b(Point(theIndex + 1).x - p.x, Point(theIndex + 1).y - p.y);
	for (VorlaVector2* v : { &a, &b })
	{
		const float aLength = Length(*v);
		if (aLength != 0)
			*v = VorlaVector2(v->x / aLength, v->y / aLength);
	}
	const VorlaVector2 s(a.x + b.x, a.y + b.y);
	const float aLength = Length(s);
	if (aLength < kNormalEpsilon)
		return false;
	theNormal = VorlaVector2(s.x / aLength, s.y / aLength);
	return true;
}

void Trail::Draw(Graphics* g)
{
	if (dead || numPoints < 2 || trailDef == nullptr)
		return;
	const int n = numPoints;
	// Dividing by duration - 1 lets t reach exactly 1 on the last living tick, 99 / 99 for a
	// duration of 100; a duration of 1 would divide by zero, hence the fixed 0.
	const float t = duration <= 1 ? 0.0f : float(age) / float(duration - 1);
	// Zeroed because a segment skipped below leaves its two slots unwritten, yet they are still
	// counted in the draw call; all-zero triangles have no area.
	TriVertex aTriangles[2 * (kTrailMaxPoints - 1)][3] = {};
	const float aWidthTime = FloatTrackEvaluate(trailDef->WidthOverTime, t, trackInterp[1]);
	const float anAlphaTime = FloatTrackEvaluate(trailDef->AlphaOverTime, t, trackInterp[3]);
	const uint32_t aRGB = (uint32_t(colorOverride.mRed & 0xFF) << 16) | (uint32_t(colorOverride.mGreen & 0xFF) << 8) |
		uint32_t(colorOverride.mBlue & 0xFF);

	bool aHaveNormal = false;
	VorlaVector2 aCarried;
	for (int i = 0; i < n - 1; i++)
	{
		VorlaVector2 N0 = aCarried;
		if (!aHaveNormal)
		{
			// Until some point yields a normal there is no direction to widen along, so leading
			// segments are skipped.
			if (!GetNormalAtPoint(i, N0))
				continue;
			aHaveNormal = true;
		}
		// Starting from N0 matters: a failed call leaves N1 untouched, so the segment keeps the
		// previous normal. Carrying N1 forward gives neighbouring segments the same edge at their
		// shared point, without a gap.
		VorlaVector2 N1 = N0;
		GetNormalAtPoint(i + 1, N1);
		aCarried = N1;

		// Runs from 1 at the oldest point to 0 at the newest, 1, 0.75, 0.5, 0.25, 0 for five
		// points, and serves both as track position and as texture u.
		const float u0 = 1 - float(i) / float(n - 1);
		const float u1 = 1 - float(i + 1) / float(n - 1);
		// The width is applied to both sides of the point, so the strip is twice this value
		// across.
		const float w0 = FloatTrackEvaluate(trailDef->WidthOverLength, u0, trackInterp[0]) * aWidthTime;
		const float w1 = FloatTrackEvaluate(trailDef->WidthOverLength, u1, trackInterp[0]) * aWidthTime;
		const float a0f = FloatTrackEvaluate(trailDef->AlphaOverLength, u0, trackInterp[2]) * anAlphaTime *
			float(colorOverride.mAlpha);
		const float a1f = FloatTrackEvaluate(trailDef->AlphaOverLength, u1, trackInterp[2]) * anAlphaTime *
			float(colorOverride.mAlpha);
		// Clamped before the shift, since a track product above 255 or below 0 would otherwise
		// wrap into a wrong alpha.
		const uint32_t c0 = (uint32_t(std::clamp(TarvRoundAway(a0f), 0, 255)) << 24) | aRGB;
		const uint32_t c1 = (uint32_t(std::clamp(TarvRoundAway(a1f), 0, 255)) << 24) | aRGB;

		const float P0x = points[i].x + translation.x;
		const float P0y = points[i].y + translation.y;
		const float P1x = points[i + 1].x + translation.x;
		const float P1y = points[i + 1].y + translation.y;
		const TriVertex A { P0x + N0.x * w0, P0y + N0.y * w0, u0, 1, c0 };
		const TriVertex B { P0x - N0.x * w0, P0y - N0.y * w0, u0, 0, c0 };
		const TriVertex C { P1x + N1.x * w1, P1y + N1.y * w1, u1, 1, c1 };
		const TriVertex D { P1x - N1.x * w1, P1y - N1.y * w1, u1, 0, c1 };
		TriVertex* aFirst = aTriangles[2 * i];
		TriVertex* aSecond = aTriangles[2 * i + 1];
		aFirst[0] = A;
		aFirst[1] = B;
		aFirst[2] = C;
		aSecond[0] = C;
		aSecond[1] = B;
		aSecond[2] = D;
	}
	g->DrawTrianglesTex(trailDef->Image, aTriangles, 2 * (n - 1));
}
