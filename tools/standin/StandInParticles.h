// The stand-in particle effects and trail: one definition file per effect of the game's list,
// made from the table of StandInParticleTable.cpp, with small pictures of their own. Across the
// set every emitter type, field type and particle flag occurs; looping effects say so, the others
// end; the emitters the game fades into by name exist where it does.
#pragma once
#include "effects/TarvParticle.h"

#include <span>
#include <string>
#include <vector>

namespace TarvonStandIn
{

// One effect: its spawning emitters (1 to 3), whether it loops until its owner stops it, and
// the emitter it cross-fades into by name (a cross-fade target only, started by the fade).
// With mOnDuration the first emitter's particles fade into that emitter at the end of their life.
struct StandInParticle
{
	ParticleEffect mEffect;
	int mEmitters;
	bool mLoops;
	const char* mCrossFadeEmitter;
	bool mOnDuration;
};

std::span<const StandInParticle> StandInParticles();

// "particles/<Name>.xml" and "particles/IceTrail.trail".
std::string ParticlePath(ParticleEffect theEffect);
constexpr const char* kTrailPath = "particles/IceTrail.trail";

// A picture of the particle set: path without extension, cel size and cels in one row. NOTE:
// pictures loaded by path have one cel, so an emitter's frames all show the whole picture.
struct ParticleImage
{
	std::string mPath;
	std::string mId;
	int mCelSize;
	int mCels;
};
std::vector<ParticleImage> ParticleImages();

// The definition file of an effect: "Emitter" elements only.
std::string MakeParticleDefinition(ParticleEffect theEffect);
// The trail file: every trail field.
std::string MakeTrailDefinition();

} // namespace TarvonStandIn
