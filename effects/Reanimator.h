// Reanimations: skeletal animations whose definitions (named tracks of per-frame transforms of an
// image, a text or a marker) are loaded once per type into a registry, and whose playing instances
// live in the effect system's pool. An instance runs a clock through a range of frames, blends
// between animations, shakes tracks, plays other reanimations on "attacher__" tracks and carries
// attachments on its tracks.
//
// The registry lives in ReanimatorRegistry.cpp, the game's table in ReanimatorTable.cpp; an
// instance's lifetime, layers and queries in Reanimator.cpp, its clock and transforms in
// ReanimatorUpdate.cpp, its attacher tracks and attachments in ReanimatorAttacher.cpp and its
// drawing in ReanimatorDraw.cpp.
#pragma once
#include "effects/Attachment.h"
#include "effects/DataArray.h"
#include "effects/Definition.h"
#include "effects/FilterEffect.h"
#include "effects/ReanimationTypeList.h"
#include "framework/Color.h"
#include "framework/TRect.h"
#include "framework/VorlaMatrix.h"

#include <cstdint>
#include <string>

namespace Vorla
{
class Graphics;
class Image;
} // namespace Vorla

class ReanimationHolder;
class TarvParticleSystem;
class TarvTriangleGroup;

using ReanimationID = uint32_t;

// ---- Registry (ReanimatorRegistry.cpp) ----

// One row of a registered table.
struct ReanimationParams
{
	ReanimationType reanimationType;
	const char* reanimFileName;
	// REANIM_FLAG_NO_ATLAS, REANIM_FLAG_FAST_DRAW_IN_SW_MODE.
	int32_t reanimParamFlags;
};

// The game's table: row n holds type n and "reanim/<name>.reanim" (ReanimatorTable.cpp).
extern const ReanimationParams gVoveReanimationArray[NUM_REANIMS];

extern const ReanimationParams* gReanimationParamArray;
extern int gReanimationParamArraySize;
// One definition per row, owned by the registry; loaded when its track array is set.
extern ReanimatorDefinition* gReanimatorDefArray;
extern int gReanimatorDefCount;

void ReanimatorLoadDefinitions(const ReanimationParams* theReanimationParamArray, int theReanimationParamArraySize);
// Loads the type's definition unless it is loaded; thread-safe, each type is read once.
void ReanimatorEnsureDefinitionLoaded(ReanimationType theReanimType, bool theIsPreloading);
bool ReanimationLoadDefinition(const std::string& theFileName, ReanimatorDefinition* theDefinition);
void ReanimationFreeDefinition(ReanimatorDefinition* theDefinition);
void ReanimatorFreeDefinitions();
void ReanimationCreateAtlas(ReanimatorDefinition* theDefinition, ReanimationType theReanimationType);
void ReanimationPreload(ReanimationType theReanimationType);
// The fill step of a loaded definition: every value a frame leaves out comes from the frame before.
void ReanimationFillInMissingData(ReanimatorDefinition* theDefinition);

// ---- Playback ----

enum class ReanimLoopType : int32_t
{
	Loop = 0,
	LoopFullLastFrame = 1,
	Once = 2,
	OnceAndHold = 3,
	OnceFullLastFrame = 4,
	OnceFullLastFrameAndHold = 5,
};

struct ReanimatorFrameTime
{
	// 0 to 1 between the two frames.
	float fraction = 0.0f;
	int32_t frameBefore = 0;
	int32_t frameAfter = 0;
};

// A transform with every float unset (-10000), no image or font and the empty text.
ReanimatorTransform ReanimatorTransformUnset();

// The play state of one track of an instance.
struct ReanimatorTrackInstance
{
	int blendCounter = 0;
	int blendTime = 0;
	ReanimatorTransform blendTransform = ReanimatorTransformUnset();
	float shakeOverride = 0.0f;
	float shakeX = 0.0f;
	float shakeY = 0.0f;
	AttachmentID attachmentID = 0;
	Vorla::Image* imageOverride = nullptr;
	// 0 to 17, -1 hidden.
	int renderGroup = 0;
	Vorla::Color trackColor = Vorla::Color::White;
	bool ignoreClipRect = false;
	bool truncateDisappearingFrames = true;
	bool ignoreColorOverride = false;
	bool ignoreExtraAdditiveColor = false;
};

// An attacher track's frame text, parsed.
struct AttacherInfo
{
	std::string reanimName;
	std::string trackName;
	float animRate = 12.0f;
	ReanimLoopType loopType = ReanimLoopType::Loop;
};

// frameBasePose values besides a frame index.
constexpr int REANIM_BASE_POSE_FRAME_START = -1;
constexpr int REANIM_BASE_POSE_NONE = -2;

constexpr int REANIM_RENDER_GROUP_COUNT = 18;
constexpr int RENDER_GROUP_HIDDEN = -1;
constexpr int RENDER_GROUP_NORMAL = 0;

class Reanimation
{
public:
	ReanimationType reanimationType = ReanimationType::None;
	float animTime = 0.0f;
	float animRate = 12.0f;
	ReanimatorDefinition* definition = nullptr;
	ReanimLoopType loopType = ReanimLoopType::Once;
	bool dead = false;
	int frameStart = 0;
	int frameCount = 0;
	int frameBasePose = REANIM_BASE_POSE_FRAME_START;
	Vorla::VorlaTransform2D overlayMatrix;
	Vorla::Color colorOverride = Vorla::Color::White;
	// One per track, from the global allocator of the array's size.
	ReanimatorTrackInstance* trackInstances = nullptr;
	int loopCount = 0;
	ReanimationHolder* reanimationHolder = nullptr;
	bool isAttachment = false;
	int renderOrder = 0;
	Vorla::Color extraAdditiveColor = Vorla::Color::White;
	bool enableExtraAdditiveDraw = false;
	Vorla::Color extraOverlayColor = Vorla::Color::White;
	bool enableExtraOverlayDraw = false;
	float lastFrameTime = -1.0f;
	FilterEffect filterEffect = FilterEffect::None;

	Reanimation() = default;
	~Reanimation();
	Reanimation(const Reanimation&) = delete;
	Reanimation& operator=(const Reanimation&) = delete;

	// ---- Lifetime (Reanimator.cpp) ----
	void ReanimationInitialize(float theX, float theY, ReanimatorDefinition* theDefinition);
	void ReanimationInitializeType(float theX, float theY, ReanimationType theReanimType);
	void ReanimationDie();
	// Returns the track instance array to its allocator.
	void ReanimationDelete();

	// Layers.
	void PlayReanim(const char* theTrackName, ReanimLoopType theLoopType, int theBlendTime, float theAnimRate);
	void SetFramesForLayer(const char* theTrackName);
	void GetFramesForLayer(const char* theTrackName, int& theFrameStart, int& theFrameCount);
	bool IsAnimPlaying(const char* theTrackName);
	void SetBasePoseFromAnim(const char* theTrackName);

	// Queries and setters.
	int FindTrackIndex(const char* theTrackName);
	bool TrackExists(const char* theTrackName);
	ReanimatorTrackInstance* GetTrackInstanceByName(const char* theTrackName);
	float GetTrackVelocity(const char* theTrackName);
	bool IsTrackShowing(const char* theTrackName);
	Vorla::Image* GetCurrentTrackImage(const char* theTrackName);
	Vorla::Image* GetImageOverride(const char* theTrackName);
	void SetImageOverride(const char* theTrackName, Vorla::Image* theImage);
	void SetTrackColor(const char* theTrackName, const Vorla::Color& theColor);
	void SetShakeOverride(const char* theTrackName, float theShakeAmount);
	// A null name sets every track.
	void SetTruncateDisappearingFrames(const char* theTrackName, bool theTruncateDisappearingFrames);
	void ShowOnlyTrack(const char* theTrackName);
	void AssignRenderGroupToTrack(const char* theTrackName, int theRenderGroup);
	void AssignRenderGroupToPrefix(const char* thePrefixName, int theRenderGroup);
	void SetPosition(float theX, float theY);
	void OverrideScale(float theScaleX, float theScaleY);
	Reanimation* FindSubReanim(ReanimationType theReanimType);

	// ---- Clock and transforms (ReanimatorUpdate.cpp) ----
	void Update();
	void GetFrameTime(ReanimatorFrameTime* theFrameTime);
	void GetCurrentTransform(int theTrackIndex, ReanimatorTransform* theTransformCurrent);
	void GetTransformAtTime(int theTrackIndex, ReanimatorTransform* theTransform, const ReanimatorFrameTime* theFrameTime);
	void StartBlend(int theBlendTime);
	bool ShouldTriggerTimedEvent(float theEventTime);
	// The per-track half of an update: blends, shaking, attacher tracks and attachments.
	void UpdateTracks();

	// ---- Attacher tracks and attachments (ReanimatorAttacher.cpp) ----
	void UpdateAttacherTrack(int theTrackIndex);
	void AttacherSynchWalkSpeed(int theTrackIndex, Reanimation* theAttachReanim, AttacherInfo& theAttacherInfo);
	void AttachToAnotherReanimation(Reanimation* theAttachReanim, const char* theTrackName);
	AttachmentEntry* AttachParticleToTrack(const char* theTrackName, TarvParticleSystem* theParticleSystem, float thePosX,
		float thePosY);
	void GetAttachmentOverlayMatrix(int theTrackIndex, Vorla::VorlaTransform2D& theOverlayMatrix);
	void PropogateColorToAttachments();

	// ---- Drawing (ReanimatorDraw.cpp) ----
	void Draw(Vorla::Graphics* g);
	void DrawRenderGroup(Vorla::Graphics* g, int theRenderGroup);
	void DrawAllRenderGroups(Vorla::Graphics* g);
	bool DrawTrack(Vorla::Graphics* g, int theTrackIndex, int theRenderGroup, TarvTriangleGroup* theTriangleGroup);
	void ReanimBltMatrix(Vorla::Graphics* g, Vorla::Image* theImage, const Vorla::VorlaMatrix3& theTransform,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode,
		const Vorla::TRect<int>& theSrcRect);
	void GetTrackMatrix(int theTrackIndex, Vorla::VorlaTransform2D& theMatrix);

	// ---- Queries (Reanimator.cpp) ----
	// The number of tracks of the definition, 0 without one.
	int TrackCount() const;
};

// out = blend of theTransformCurrent toward theBlendTransform by theBlendFactor (1 = all blend).
void BlendTransform(ReanimatorTransform* theResult, const ReanimatorTransform& theTransformCurrent,
	const ReanimatorTransform& theBlendTransform, float theBlendFactor);
// The matrix of a transform: skew in degrees, scale, then translation.
void MatrixFromTransform(const ReanimatorTransform& theTransform, Vorla::VorlaMatrix3& theMatrix);
// Parses an attacher track's current frame; a hidden frame or a malformed text leaves the defaults.
void ParseAttacherTrack(const ReanimatorTransform& theTransform, AttacherInfo& theAttacherInfo);

// The effect system's pool of reanimations ("reanims", 1024).
class ReanimationHolder
{
public:
	DataArray<Reanimation> reanimations;

	ReanimationHolder() = default;
	~ReanimationHolder();
	ReanimationHolder(const ReanimationHolder&) = delete;
	ReanimationHolder& operator=(const ReanimationHolder&) = delete;

	void InitializeHolder();
	void DisposeHolder();
	// A started reanimation in a fresh slot; null when the pool is full or the type is not
	// registered, and then nothing changes.
	Reanimation* AllocReanimation(float theX, float theY, int theRenderOrder, ReanimationType theReanimationType);
};

// The registered row of a type, null outside the table.
const ReanimationParams* ReanimationGetParams(ReanimationType theReanimationType);
// The registered type whose file is "reanim/<name>.reanim" (ASCII case folded), else None.
ReanimationType ReanimationTypeFromName(const std::string& theReanimName);

// Track names compare with ASCII case folding.
bool ReanimNameEqualsI(const char* theName, const char* theOther);
bool ReanimNameStartsWithI(const char* theName, const char* thePrefix);
