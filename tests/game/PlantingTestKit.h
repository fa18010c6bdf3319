// Helpers of the planting, seed-packet and board-query tests: a board test with actors, a sound
// recorder and particle definitions of one empty emitter each, so every effect the board starts
// keeps the point it was made at, and a listing of the live effects with those points.
#pragma once
#include "effects/Definition.h"
#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "framework/MemoryImage.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/PlayRecorder.h"
#include "tests/game/ScopedSwap.h"
#include "tests/game/SoundListenTestKit.h"

#include <vector>

namespace TarvonTest
{

class PlantingTest : public ActorTest
{
protected:
	ScopedParticleDefinitions mParticles { ScopedParticleDefinitions::ONE_EMITTER_EACH };
	SoundListener mListener { *mApp, SoundListener::Foley::Off };
	PlayRecorder* mSounds = &mListener.Recorder();
};

} // namespace TarvonTest
