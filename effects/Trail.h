// Trails: ribbons that follow a moving point. A trail keeps the last few positions handed to it
// and draws one strip of textured triangles through them, its width and alpha shaped by tracks
// along the strip and over the trail's life. Also the registry of trail definitions and the pool
// that holds the playing trails.
#pragma once
#include "effects/DataArray.h"
#include "effects/Definition.h"
#include "framework/Color.h"
#include "framework/VorlaMatrix.h"

#include <cstdint>

namespace Vorla
{
class Graphics;
}

class TrailHolder;

using TrailID = uint32_t;

// ---- Registry ----

enum class TrailType : int32_t
{
	IceTrail = 0,
};
constexpr int NUM_TRAILS = 1;

struct TrailParams
{
	TrailType trailType;
	const char* trailFileName;
};

extern const TrailParams gVoveTrailArray[NUM_TRAILS];

extern const TrailParams* gTrailParamArray;
extern int gTrailParamArraySize;
extern TrailDefinition* gTrailDefArray;
extern int gTrailDefCount;

// Bit numbers of TrailFlags.
constexpr int TRAIL_FLAG_LOOPS = 0;
// Bounds of MaxPoints when it is used.
constexpr int kTrailMinPoints = 2;
constexpr int kTrailMaxPoints = 20;

// Registers the rows and loads each file in order; the first failure is fatal.
void TrailLoadDefinitions(const TrailParams* theTrailParamArray, int theTrailParamArraySize);
bool TrailLoadADef(TrailDefinition* theTrailDef, const char* theTrailFileName);
void TrailFreeDefinitions();

// ---- Trails ----

struct TrailPoint
{
	float x;
	float y;

	TrailPoint() : x(0.0f), y(0.0f) {}
};

class Trail
{
public:
	// Oldest first.
	TrailPoint points[kTrailMaxPoints];
	int32_t numPoints;
	bool dead;
	int32_t age;
	int32_t duration;
	TrailDefinition* trailDef;
	TrailHolder* holder;
	// WidthOverLength, WidthOverTime, AlphaOverLength, AlphaOverTime.
	float trackInterp[4];
	// Added to every point when drawing.
	Vorla::VorlaVector2 translation;
	bool isAttachment;
	// Red, green and blue colour the strip; alpha scales it.
	Vorla::Color colorOverride;
	// Kept for the saved-level layout: 0 for a new trail, never read.
	int32_t reserved;

	Trail();

	void AddPoint(float x, float y);
	void Update();
	// The unit normal at point theIndex; false (out untouched) when a length is too small.
	bool GetNormalAtPoint(int theIndex, Vorla::VorlaVector2& theNormal);
	void Draw(Vorla::Graphics* g);
};

class TrailHolder
{
public:
	static constexpr int kPoolSize = 1024;

	DataArray<Trail> trails;

	TrailHolder() = default;
	~TrailHolder();
	TrailHolder(const TrailHolder&) = delete;
	TrailHolder& operator=(const TrailHolder&) = delete;

	void InitializeHolder();
	void DisposeHolder();
	// The render order is not stored. Null when the pool is full.
	Trail* AllocTrail(int theRenderOrder, TrailType theTrailType);
	Trail* AllocTrailFromDef(int theRenderOrder, TrailDefinition* theTrailDef);
};
