// Particle effects: the registry of the game's effect definitions, the particle systems that play
// them (one emitter per emitter definition, each spawning particles that move under float tracks
// and force fields), their cross-fades and their drawing as batched quads.
// Loading and the game's table live in TarvParticleTable.cpp, drawing in TarvParticleDraw.cpp,
// everything else in TarvParticle.cpp.
#pragma once
#include "effects/DataArray.h"
#include "effects/Definition.h"
#include "effects/ParticleEffectList.h"
#include "effects/TarvList.h"
#include "framework/Color.h"

#include <cstdint>

namespace Vorla
{
class Graphics;
class Image;
} // namespace Vorla

class TarvParticleEmitter;
class TarvParticleHolder;
class TarvParticleSystem;
class TarvTriangleGroup;

using ParticleSystemID = uint32_t;
using ParticleEmitterID = uint32_t;
using ParticleID = uint32_t;

// ---- Registry (TarvParticleTable.cpp) ----

enum class ParticleEffect : int32_t
{
	None = -1,
#define TARV_PARTICLE_ENUM_ROW(theName) theName,
	TARV_PARTICLE_EFFECT_LIST(TARV_PARTICLE_ENUM_ROW)
#undef TARV_PARTICLE_ENUM_ROW
};

struct ParticleParams
{
	ParticleEffect particleEffect;
	const char* particleFileName;
};

// Row n holds effect n and "particles/<name>.xml".
extern const ParticleParams gVoveParticleArray[NUM_PARTICLES];

extern const ParticleParams* gParticleParamArray;
extern int gParticleParamArraySize;
// One definition per registered row, in row order.
extern TarvParticleDefinition* gParticleDefArray;
extern int gParticleDefCount;

// Completed loading units the application gains per loaded definition.
constexpr int kParticleLoadingUnits = 6;
// Force-field entries per emitter definition that carry their own random pair.
constexpr int kMaxParticleFields = 4;

// Registers the rows and loads each file in order; the first failure is fatal.
void TarvParticleLoadDefinitions(const ParticleParams* theParticleParamArray, int theParticleParamArraySize);
// Loads one file and fills the emitter defaults; false when the file cannot be read.
bool TarvParticleLoadADef(TarvParticleDefinition* theParticleDef, const char* theParticleFileName);
void TarvParticleFreeDefinitions();

// ---- Definition symbols ----

// Bit numbers of an emitter's ParticleFlags.
enum class TarvParticleFlags : int32_t
{
	RandomLaunchSpin = 0,
	AlignLaunchSpin = 1,
	AlignToPixel = 2,
	SystemLoops = 3,
	ParticleLoops = 4,
	ParticlesDontFollow = 5,
	RandomStartTime = 6,
	DieIfOverloaded = 7,
	Additive = 8,
	FullScreen = 9,
	SoftwareOnly = 10,
	HardwareOnly = 11,
};

// True when the flag's bit is set in theFlags.
inline bool TestParticleFlag(uint32_t theFlags, TarvParticleFlags theFlag)
{
	return (theFlags & (1u << static_cast<int32_t>(theFlag))) != 0;
}

enum class TarvEmitterType : int32_t
{
	Circle = 0,
	Box = 1,
	BoxPath = 2,
	CirclePath = 3,
	CircleEvenSpacing = 4,
};

// Force-field types; 0 and unknown values do nothing.
enum class TarvParticleFieldType : int32_t
{
	Invalid = 0,
	Friction = 1,
	Acceleration = 2,
	Attractor = 3,
	MaxVelocity = 4,
	Velocity = 5,
	Position = 6,
	SystemPosition = 7,
	GroundConstraint = 8,
	Shake = 9,
	Circle = 10,
	Away = 11,
};

// Per-particle random interpolation slots.
enum class ParticleTracks : int32_t
{
	ParticleRed = 0,
	ParticleGreen = 1,
	ParticleBlue = 2,
	ParticleAlpha = 3,
	ParticleBrightness = 4,
	ParticleSpinSpeed = 5,
	ParticleSpinAngle = 6,
	ParticleScale = 7,
	ParticleStretch = 8,
	CollisionReflect = 9,
	CollisionSpin = 10,
	ClipTop = 11,
	ClipBottom = 12,
	ClipLeft = 13,
	ClipRight = 14,
	AnimationRate = 15,
};
constexpr int NUM_PARTICLE_TRACKS = 16;

// Per-emitter random interpolation slots.
enum class ParticleSystemTracks : int32_t
{
	SpawnRate = 0,
	SpawnMinActive = 1,
	SpawnMaxActive = 2,
	SpawnMaxLaunched = 3,
	EmitterPath = 4,
	SystemRed = 5,
	SystemGreen = 6,
	SystemBlue = 7,
	SystemAlpha = 8,
	SystemBrightness = 9,
};
constexpr int NUM_SYSTEM_TRACKS = 10;

// ---- Objects ----

class TarvParticle
{
public:
	TarvParticleEmitter* emitter;
	int32_t duration;
	int32_t age;
	float time;
	float lastTime;
	float animTime;
	Vorla::VorlaVector2 velocity;
	Vorla::VorlaVector2 position;
	int32_t frame;
	float spinAngle;
	float spinVelocity;
	ParticleID crossFadePartner;
	int32_t crossFadeDuration;
	float trackInterp[NUM_PARTICLE_TRACKS];
	float fieldInterp[kMaxParticleFields][2];

	TarvParticle();
};

// The evaluated look of one particle; the flags say which values vary for its emitter and are
// read only to blend cross-fades.
struct ParticleRenderParams
{
	bool redIsSet;
	bool greenIsSet;
	bool blueIsSet;
	bool alphaIsSet;
	bool scaleIsSet;
	bool stretchIsSet;
	bool spinIsSet;
	bool positionIsSet;
	// 0 .. 255 scale, not clamped.
	float red;
	float green;
	float blue;
	float alpha;
	float scale;
	float stretch;
	float spinAngle;
	float positionX;
	float positionY;
};

class TarvParticleEmitter
{
public:
	TarvEmitterDefinition* emitterDef;
	TarvParticleSystem* system;
	// Newest first.
	TarvList<ParticleID> particles;
	float spawnAccumulator;
	Vorla::VorlaVector2 center;
	int32_t spawnedCount;
	int32_t systemAge;
	int32_t systemDuration;
	float systemTime;
	float lastSystemTime;
	bool dead;
	Vorla::Color colorOverride;
	bool extraAdditiveDraw;
	float scaleOverride;
	Vorla::Image* imageOverride;
	ParticleEmitterID crossFadeTarget;
	int32_t crossFadeCountdown;
	int32_t frameOverride;
	float systemTrackInterp[NUM_SYSTEM_TRACKS];
	float systemFieldInterp[kMaxParticleFields][2];

	TarvParticleEmitter();
	// Returns the list nodes; the particles themselves are freed by the system (DeleteAll).
	~TarvParticleEmitter();
	TarvParticleEmitter(const TarvParticleEmitter&) = delete;
	TarvParticleEmitter& operator=(const TarvParticleEmitter&) = delete;

	void TarvEmitterInitialize(float theX, float theY, TarvParticleSystem* theSystem,
		TarvEmitterDefinition* theEmitterDef);
	void Update();
	void UpdateSpawning();
	TarvParticle* SpawnParticle(int theSpawnIndex, int theSpawnCount);
	// One tick of a particle's life; false when it has ended.
	bool UpdateParticle(TarvParticle* theParticle);
	void UpdateParticleField(TarvParticle* theParticle, ParticleField* theParticleField, float theParticleTime,
		int theFieldIndex);
	void UpdateSystemField(ParticleField* theParticleField, float theParticleTime, int theFieldIndex);
	float ParticleTrackEvaluate(const FloatParameterTrack& theTrack, TarvParticle* theParticle,
		ParticleTracks theInterp);
	float SystemTrackEvaluate(const FloatParameterTrack& theTrack, ParticleSystemTracks theInterp);
	void DeleteParticle(TarvParticle* theParticle);
	void DeleteAll();
	void DeleteNonCrossFading();
	bool CrossFadeParticle(TarvParticle* theParticle, TarvParticleEmitter* theToEmitter);
	bool CrossFadeParticleToName(TarvParticle* theParticle, const char* theEmitterName);
	void CrossFadeEmitter(TarvParticleEmitter* theToEmitter);
	void SystemMove(float theX, float theY);

	// ---- Drawing (TarvParticleDraw.cpp) ----
	bool GetRenderParams(TarvParticle* theParticle, ParticleRenderParams* theParams);
	void Draw(Vorla::Graphics* g);
	void DrawParticle(Vorla::Graphics* g, TarvParticle* theParticle, TarvTriangleGroup* theTriangleGroup);

	// ---- Queries (TarvParticle.cpp) ----
	TarvParticleHolder* Holder() const;
	// The image particles draw with: the override, else the definition's; may be null.
	Vorla::Image* GetImage() const;
};

class TarvParticleSystem
{
public:
	ParticleEffect effectType;
	TarvParticleDefinition* particleDef;
	TarvParticleHolder* holder;
	TarvList<ParticleEmitterID> emitters;
	bool dead;
	bool isAttachment;
	int32_t renderOrder;
	bool dontUpdate;

	TarvParticleSystem();
	~TarvParticleSystem();
	TarvParticleSystem(const TarvParticleSystem&) = delete;
	TarvParticleSystem& operator=(const TarvParticleSystem&) = delete;

	void TarvParticleInitializeFromDef(float theX, float theY, int theRenderOrder,
		TarvParticleDefinition* theDefinition, ParticleEffect theEffectType);
	void ParticleSystemDie();
	void Update();
	void Draw(Vorla::Graphics* g);
	void SystemMove(float theX, float theY);
	// A null name means every emitter; names match ignoring case.
	void OverrideColor(const char* theEmitterName, const Vorla::Color& theColor);
	void OverrideExtraAdditiveDraw(const char* theEmitterName, bool theEnableExtraAdditiveDraw);
	void OverrideImage(const char* theEmitterName, Vorla::Image* theImage);
	void OverrideFrame(const char* theEmitterName, int theFrame);
	void OverrideScale(const char* theEmitterName, float theScale);
	TarvParticleEmitter* FindEmitterByName(const char* theEmitterName);
	TarvEmitterDefinition* FindEmitterDefByName(const char* theEmitterName);
	// True when the cross-fade started; a system that runs out of emitters for it dies.
	bool CrossFade(const char* theEmitterName);
};

class TarvParticleHolder
{
public:
	static constexpr int kPoolSize = 1024;
	// More live objects than this in any of the three pools is an overload.
	static constexpr uint32_t kOverloadCount = 900;

	DataArray<TarvParticleSystem> particleSystems;
	DataArray<TarvParticleEmitter> emitters;
	DataArray<TarvParticle> particles;
	// Nodes of every emitter and particle id list: 1024 nodes of 24 bytes per block.
	TarvAllocator particleListAllocator;

	TarvParticleHolder() = default;
	~TarvParticleHolder();
	TarvParticleHolder(const TarvParticleHolder&) = delete;
	TarvParticleHolder& operator=(const TarvParticleHolder&) = delete;

	void InitializeHolder();
	void DisposeHolder();
	// Null when the pools have no room (traced).
	TarvParticleSystem* AllocParticleSystemFromDef(float theX, float theY, int theRenderOrder,
		TarvParticleDefinition* theDefinition, ParticleEffect theParticleEffect);
	TarvParticleSystem* AllocParticleSystem(float theX, float theY, int theRenderOrder,
		ParticleEffect theParticleEffect);
	bool IsOverLoaded();
};

// ---- Drawing helpers (TarvParticleDraw.cpp) ----

// b when a is not set; a + (b - a) * t when both are; a when only a is.
float CrossFadeLerp(float theFrom, float theTo, bool theFromIsSet, bool theToIsSet, float theFraction);
// Adds the particle's quad (or its full-screen fill) to the group.
void RenderParticle(Vorla::Graphics* g, TarvParticle* theParticle, const Vorla::Color& theColor,
	ParticleRenderParams* theParams, TarvTriangleGroup* theTriangleGroup);
