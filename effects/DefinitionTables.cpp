// The reflection tables of every definition record: field rows in table order (the order of
// parsing, hashing and cache writing), the symbol tables of enum and flag fields and of the
// curve names inside float tracks, and the constructors that give each record its defaults.
// NOTE: the offsets and record sizes are those of the compiled cache; they enter the schema hash.
#include "effects/Definition.h"

#include <cstring>

// Describes the effect definition records as data, so that generic code can fill them without
// knowing their types. Each record type has a row table ending in a sentinel, and a DefMap that
// joins the table to two sizes and a constructor. Array rows point to the DefMap of their element,
// so reanimations nest definition, track and transform, and particle effects nest definition,
// emitter and field. A constructor has to run before rows are written into a record, or it would
// overwrite loaded values with defaults. String members start out pointing at the one shared array
// below rather than at null; it is static storage, so it must not be freed through them.
const char gDefEmptyString[] = "";

// Each row carries two positions for one member: theOffset is the fixed position in the cache
// layout, and offsetof is where this build places the member. They are kept apart so that the
// struct in memory can change without moving cached data. Renaming or reordering struct members
// leaves theOffset as it is.
#define DEF_ROW(theName, theOffset, theKind, theExtra, theRecord, theMember)                        \
	DefField { theName, theOffset, DefFieldType::theKind, theExtra, offsetof(theRecord, theMember) }
// A DefMap receives no row count, so this Invalid row is what marks the end of a table. A table
// without it would be read past its last row.
#define DEF_END DefField { "", 0, DefFieldType::Invalid, nullptr, 0 }

// ---- Symbols ----

constexpr DefSymbol gParticleFlagSymbols[] = {
	{ 0, "RandomLaunchSpin" },
	{ 1, "AlignLaunchSpin" },
	{ 2, "AlignToPixel" },
	{ 4, "ParticleLoops" },
	{ 3, "SystemLoops" },
	{ 5, "ParticlesDontFollow" },
	{ 6, "RandomStartTime" },
	{ 7, "DieIfOverloaded" },
	{ 8, "Additive" },
	{ 9, "FullScreen" },
	{ 10, "SoftwareOnly" },
	{ 11, "HardwareOnly" },
	{ 0, nullptr },
};

// The closing entry shares the number 0 with Circle, so the end has to be recognised by the null
// name and not by the number.
constexpr DefSymbol gEmitterTypeSymbols[] = {
	{ 0, "Circle" },
	{ 1, "Box" },
	{ 2, "BoxPath" },
	{ 3, "CirclePath" },
	{ 4, "CircleEvenSpacing" },
	{ 0, nullptr },
};

// Numbering starts at 1, so the 0 that ParticleFieldConstructor stores matches no name here.
constexpr DefSymbol gParticleTypeSymbols[] = {
	{ 1, "Friction" },
	{ 2, "Acceleration" },
	{ 3, "Attractor" },
	{ 4, "MaxVelocity" },
	{ 5, "Velocity" },
	{ 6, "Position" },
	{ 7, "SystemPosition" },
	{ 8, "GroundConstraint" },
	{ 9, "Shake" },
	{ 10, "Circle" },
	{ 11, "Away" },
	{ 0, nullptr },
};

// Numbers in a flag table are bit positions, not masks: Loops is bit 0, which gives the mask 1,
// whereas a mask of 0 could set nothing.
constexpr DefSymbol gTrailFlagDefSymbols[] = {
	{ 0, "Loops" },
	{ 0, nullptr },
};

// NOTE: matched as prefixes, so every name stands before the shorter names it begins with.
constexpr DefSymbol gDefTrackEaseSymbols[kDefTrackEaseSymbolCount] = {
	{ 5, "EaseInOutWeak" },
	{ 7, "FastInOutWeak" },
	{ 4, "EaseInOut" },
	{ 6, "FastInOut" },
	{ 2, "EaseIn" },
	{ 3, "EaseOut" },
	{ 13, "EaseSinWave" },
	{ 10, "BounceFastMiddle" },
	{ 11, "BounceSlowMiddle" },
	{ 9, "Bounce" },
	{ 12, "SinWave" },
	{ 1, "Linear" },
};

// There is no closing entry; the length comes from kDefLoadResPathCount. Too many rows fail to
// compile, but a count raised without a new row leaves a zeroed entry with null pointers. A name
// starting with IMAGE_REANIM_ also starts with IMAGE_, so it fits the prefix of all four rows.
constexpr DefLoadResPath gDefLoadResPaths[kDefLoadResPathCount] = {
	{ "IMAGE_", "" },
	{ "IMAGE_", "particles/" },
	{ "IMAGE_REANIM_", "reanim/" },
	{ "IMAGE_REANIM_", "images/" },
};

// ---- Reanimations ----

constexpr DefField gReanimatorTransformDefFields[] = {
	DEF_ROW("x", 0, Float, nullptr, ReanimatorTransform, x),
	DEF_ROW("y", 4, Float, nullptr, ReanimatorTransform, y),
	DEF_ROW("kx", 8, Float, nullptr, ReanimatorTransform, kx),
	DEF_ROW("ky", 12, Float, nullptr, ReanimatorTransform, ky),
	DEF_ROW("sx", 16, Float, nullptr, ReanimatorTransform, sx),
	DEF_ROW("sy", 20, Float, nullptr, ReanimatorTransform, sy),
	DEF_ROW("f", 24, Float, nullptr, ReanimatorTransform, f),
	DEF_ROW("a", 28, Float, nullptr, ReanimatorTransform, a),
	DEF_ROW("i", 32, Image, nullptr, ReanimatorTransform, image),
	DEF_ROW("font", 40, Font, nullptr, ReanimatorTransform, font),
	DEF_ROW("text", 48, String, nullptr, ReanimatorTransform, text),
	DEF_END,
};
// The first number is the record size in the cache: text is the last row, at 48, and a string slot
// takes 8 bytes, giving 56. The sizeof is the size in memory, which also has to hold atlasIndex, a
// member without a row.
constexpr DefMap gReanimatorTransformDefMap { gReanimatorTransformDefFields, 56, ReanimatorTransformConstructor,
	sizeof(ReanimatorTransform) };

// The extra pointer of an Array row names the element's DefMap, which is why element tables are
// defined before the tables that contain them.
constexpr DefField gReanimatorTrackDefFields[] = {
	DEF_ROW("name", 0, String, nullptr, ReanimatorTrack, name),
	DEF_ROW("t", 8, Array, &gReanimatorTransformDefMap, ReanimatorTrack, transforms),
	DEF_END,
};
// An array slot takes 16 bytes in the cache, so transforms at 8 ends the record at 24.
constexpr DefMap gReanimatorTrackDefMap { gReanimatorTrackDefFields, 24, ReanimatorTrackConstructor,
	sizeof(ReanimatorTrack) };

constexpr DefField gReanimatorDefFields[] = {
	DEF_ROW("track", 0, Array, &gReanimatorTrackDefMap, ReanimatorDefinition, tracks),
	DEF_ROW("fps", 16, Float, nullptr, ReanimatorDefinition, fps),
	DEF_END,
};
// The last row, fps, ends at 20, yet the record size is 32; the remaining bytes have no row. The
// reanimAtlas member has none either and gets its value from the constructor.
constexpr DefMap gReanimatorDefMap { gReanimatorDefFields, 32, ReanimatorDefinitionConstructor,
	sizeof(ReanimatorDefinition) };

// ---- Particle effects ----

constexpr DefField gParticleFieldDefFields[] = {
	DEF_ROW("FieldType", 0, Enum, gParticleTypeSymbols, ParticleField, FieldType),
	DEF_ROW("x", 8, FloatTrack, nullptr, ParticleField, x),
	DEF_ROW("y", 24, FloatTrack, nullptr, ParticleField, y),
	DEF_END,
};
// Shared by two emitter rows, Field and SystemField, so a change to this record alters both lists.
constexpr DefMap gParticleFieldDefMap { gParticleFieldDefFields, 40, ParticleFieldConstructor,
	sizeof(ParticleField) };

// Rows do not follow the offsets: ImageRow at 12 precedes ImageCol at 8, and LaunchSpeed at 288
// comes after SystemBrightness at 384. Sorting them by offset would change the order in which
// fields are parsed, hashed and written.
constexpr DefField gEmitterDefFields[] = {
	DEF_ROW("Image", 0, Image, nullptr, TarvEmitterDefinition, Image),
	DEF_ROW("ImageRow", 12, Int, nullptr, TarvEmitterDefinition, ImageRow),
	DEF_ROW("ImageCol", 8, Int, nullptr, TarvEmitterDefinition, ImageCol),
	DEF_ROW("ImageFrames", 16, Int, nullptr, TarvEmitterDefinition, ImageFrames),
	DEF_ROW("Animated", 20, Int, nullptr, TarvEmitterDefinition, Animated),
	DEF_ROW("ParticleFlags", 24, Flags, gParticleFlagSymbols, TarvEmitterDefinition, ParticleFlags),
	DEF_ROW("EmitterType", 28, Enum, gEmitterTypeSymbols, TarvEmitterDefinition, EmitterType),
	DEF_ROW("Name", 32, String, nullptr, TarvEmitterDefinition, Name),
	DEF_ROW("SystemDuration", 48, FloatTrack, nullptr, TarvEmitterDefinition, SystemDuration),
	DEF_ROW("OnDuration", 40, String, nullptr, TarvEmitterDefinition, OnDuration),
	DEF_ROW("CrossFadeDuration", 64, FloatTrack, nullptr, TarvEmitterDefinition, CrossFadeDuration),
	DEF_ROW("SpawnRate", 80, FloatTrack, nullptr, TarvEmitterDefinition, SpawnRate),
	DEF_ROW("SpawnMinActive", 96, FloatTrack, nullptr, TarvEmitterDefinition, SpawnMinActive),
	DEF_ROW("SpawnMaxActive", 112, FloatTrack, nullptr, TarvEmitterDefinition, SpawnMaxActive),
	DEF_ROW("SpawnMaxLaunched", 128, FloatTrack, nullptr, TarvEmitterDefinition, SpawnMaxLaunched),
	DEF_ROW("EmitterRadius", 144, FloatTrack, nullptr, TarvEmitterDefinition, EmitterRadius),
	DEF_ROW("EmitterOffsetX", 160, FloatTrack, nullptr, TarvEmitterDefinition, EmitterOffsetX),
	DEF_ROW("EmitterOffsetY", 176, FloatTrack, nullptr, TarvEmitterDefinition, EmitterOffsetY),
	DEF_ROW("EmitterBoxX", 192, FloatTrack, nullptr, TarvEmitterDefinition, EmitterBoxX),
	DEF_ROW("EmitterBoxY", 208, FloatTrack, nullptr, TarvEmitterDefinition, EmitterBoxY),
	DEF_ROW("EmitterPath", 256, FloatTrack, nullptr, TarvEmitterDefinition, EmitterPath),
	DEF_ROW("EmitterSkewX", 224, FloatTrack, nullptr, TarvEmitterDefinition, EmitterSkewX),
	DEF_ROW("EmitterSkewY", 240, FloatTrack, nullptr, TarvEmitterDefinition, EmitterSkewY),
	DEF_ROW("ParticleDuration", 272, FloatTrack, nullptr, TarvEmitterDefinition, ParticleDuration),
	DEF_ROW("SystemRed", 320, FloatTrack, nullptr, TarvEmitterDefinition, SystemRed),
	DEF_ROW("SystemGreen", 336, FloatTrack, nullptr, TarvEmitterDefinition, SystemGreen),
	DEF_ROW("SystemBlue", 352, FloatTrack, nullptr, TarvEmitterDefinition, SystemBlue),
	DEF_ROW("SystemAlpha", 368, FloatTrack, nullptr, TarvEmitterDefinition, SystemAlpha),
	DEF_ROW("SystemBrightness", 384, FloatTrack, nullptr, TarvEmitterDefinition, SystemBrightness),
	DEF_ROW("LaunchSpeed", 288, FloatTrack, nullptr, TarvEmitterDefinition, LaunchSpeed),
	DEF_ROW("LaunchAngle", 304, FloatTrack, nullptr, TarvEmitterDefinition, LaunchAngle),
	DEF_ROW("Field", 400, Array, &gParticleFieldDefMap, TarvEmitterDefinition, Field),
	DEF_ROW("SystemField", 416, Array, &gParticleFieldDefMap, TarvEmitterDefinition, SystemField),
	DEF_ROW("ParticleRed", 432, FloatTrack, nullptr, TarvEmitterDefinition, ParticleRed),
	DEF_ROW("ParticleGreen", 448, FloatTrack, nullptr, TarvEmitterDefinition, ParticleGreen),
	DEF_ROW("ParticleBlue", 464, FloatTrack, nullptr, TarvEmitterDefinition, ParticleBlue),
	DEF_ROW("ParticleAlpha", 480, FloatTrack, nullptr, TarvEmitterDefinition, ParticleAlpha),
	DEF_ROW("ParticleBrightness", 496, FloatTrack, nullptr, TarvEmitterDefinition, ParticleBrightness),
	DEF_ROW("ParticleSpinAngle", 512, FloatTrack, nullptr, TarvEmitterDefinition, ParticleSpinAngle),
	DEF_ROW("ParticleSpinSpeed", 528, FloatTrack, nullptr, TarvEmitterDefinition, ParticleSpinSpeed),
	DEF_ROW("ParticleScale", 544, FloatTrack, nullptr, TarvEmitterDefinition, ParticleScale),
	DEF_ROW("ParticleStretch", 560, FloatTrack, nullptr, TarvEmitterDefinition, ParticleStretch),
	DEF_ROW("CollisionReflect", 576, FloatTrack, nullptr, TarvEmitterDefinition, CollisionReflect),
	DEF_ROW("CollisionSpin", 592, FloatTrack, nullptr, TarvEmitterDefinition, CollisionSpin),
	DEF_ROW("ClipTop", 608, FloatTrack, nullptr, TarvEmitterDefinition, ClipTop),
	DEF_ROW("ClipBottom", 624, FloatTrack, nullptr, TarvEmitterDefinition, ClipBottom),
	DEF_ROW("ClipLeft", 640, FloatTrack, nullptr, TarvEmitterDefinition, ClipLeft),
	DEF_ROW("ClipRight", 656, FloatTrack, nullptr, TarvEmitterDefinition, ClipRight),
	DEF_ROW("AnimationRate", 672, FloatTrack, nullptr, TarvEmitterDefinition, AnimationRate),
	DEF_END,
};
// AnimationRate at 672 plus 16 bytes for a track gives 688. Sorted by offset, the rows fill the
// record without a gap, so a new field cannot be squeezed in without moving others or growing the
// size.
constexpr DefMap gEmitterDefMap { gEmitterDefFields, 688, TarvEmitterDefinitionConstructor,
	sizeof(TarvEmitterDefinition) };

constexpr DefField gParticleDefFields[] = {
	DEF_ROW("Emitter", 0, Array, &gEmitterDefMap, TarvParticleDefinition, emitters),
	DEF_END,
};
constexpr DefMap gParticleDefMap { gParticleDefFields, 16, TarvParticleDefinitionConstructor,
	sizeof(TarvParticleDefinition) };

// ---- Trails ----

constexpr DefField gTrailDefFields[] = {
	DEF_ROW("Image", 0, Image, nullptr, TrailDefinition, Image),
	DEF_ROW("MaxPoints", 8, Int, nullptr, TrailDefinition, MaxPoints),
	DEF_ROW("MinPointDistance", 12, Float, nullptr, TrailDefinition, MinPointDistance),
	DEF_ROW("TrailFlags", 16, Flags, gTrailFlagDefSymbols, TrailDefinition, TrailFlags),
	DEF_ROW("WidthOverLength", 40, FloatTrack, nullptr, TrailDefinition, WidthOverLength),
	DEF_ROW("WidthOverTime", 56, FloatTrack, nullptr, TrailDefinition, WidthOverTime),
	DEF_ROW("AlphaOverLength", 72, FloatTrack, nullptr, TrailDefinition, AlphaOverLength),
	DEF_ROW("AlphaOverTime", 88, FloatTrack, nullptr, TrailDefinition, AlphaOverTime),
	DEF_ROW("TrailDuration", 24, FloatTrack, nullptr, TrailDefinition, TrailDuration),
	DEF_END,
};
// TrailDuration is the last row but sits at 24, ahead of the other tracks; the size follows from
// AlphaOverTime, 88 + 16 = 104.
constexpr DefMap gTrailDefMap { gTrailDefFields, 104, TrailDefinitionConstructor, sizeof(TrailDefinition) };

#undef DEF_ROW
#undef DEF_END

// ---- Constructors: each receives a zero-filled record ----

void ReanimatorTransformConstructor(void* theRecord)
{
	ReanimatorTransform* aTransform = static_cast<ReanimatorTransform*>(theRecord);
	// Zero-filling is not enough for these eight floats: one that no row supplies must read
	// -10000, which keeps it distinct from a value given as 0. A float added to the transform
	// needs its address in this list to get the same default.
	for (float* aValue : { &aTransform->x, &aTransform->y, &aTransform->kx, &aTransform->ky, &aTransform->sx,
			 &aTransform->sy, &aTransform->f, &aTransform->a })
		*aValue = -10000.0f;
	aTransform->image = nullptr;
	aTransform->font = nullptr;
	aTransform->text = gDefEmptyString;
	aTransform->atlasIndex = 0;
}

// Only assigns members and releases nothing, so running it on a record that already owns
// transforms would lose them.
void ReanimatorTrackConstructor(void* theRecord)
{
	ReanimatorTrack* aTrack = static_cast<ReanimatorTrack*>(theRecord);
	aTrack->name = gDefEmptyString;
	aTrack->transforms = {};
}

void ReanimatorDefinitionConstructor(void* theRecord)
{
	ReanimatorDefinition* aDefinition = static_cast<ReanimatorDefinition*>(theRecord);
	aDefinition->tracks = {};
	// This is the rate a definition keeps when its data has no fps row.
	aDefinition->fps = 12.0f;
	aDefinition->reanimAtlas = nullptr;
}

void ParticleFieldConstructor(void* theRecord)
{
	ParticleField* aField = static_cast<ParticleField*>(theRecord);
	aField->FieldType = 0;
	aField->x = {};
	aField->y = {};
}

// Clearing the record leaves each track with no nodes, which FloatTrackEvaluate reads as 0 and
// FloatTrackIsSet reports as unset. FloatTrackSetDefault also relies on this, since it installs a
// default only where the node pointer is null.
void TarvEmitterDefinitionConstructor(void* theRecord)
{
	// Has to come first, because it would wipe the non-zero defaults set below. It also drops any
	// pointers the record held without freeing them.
	std::memset(theRecord, 0, sizeof(TarvEmitterDefinition));
	TarvEmitterDefinition* anEmitter = static_cast<TarvEmitterDefinition*>(theRecord);
	anEmitter->ImageFrames = 1;
	// The value 1 is Box in gEmitterTypeSymbols; leaving the zero from the memset would have meant
	// Circle.
	anEmitter->EmitterType = 1;
	anEmitter->Name = gDefEmptyString;
	anEmitter->OnDuration = gDefEmptyString;
}

void TarvParticleDefinitionConstructor(void* theRecord)
{
	static_cast<TarvParticleDefinition*>(theRecord)->emitters = {};
}

// Works like the emitter constructor: clear everything, then set what must not be zero. TrailFlags
// stays 0, so a trail does not loop unless its data says so, and the five tracks start without
// nodes.
void TrailDefinitionConstructor(void* theRecord)
{
	std::memset(theRecord, 0, sizeof(TrailDefinition));
	TrailDefinition* aTrail = static_cast<TrailDefinition*>(theRecord);
	aTrail->MaxPoints = 2;
	aTrail->MinPointDistance = 1.0f;
}
