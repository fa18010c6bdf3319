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

struct MadeEffect
{
	ParticleEffect effect;
	float x, y;
	int renderOrder;
};

class PlantingTest : public ActorTest
{
protected:
	// The live particle systems of that effect with the point each was made at.
	std::vector<MadeEffect> EffectsOf(ParticleEffect theEffect)
	{
		std::vector<MadeEffect> anEffects;
		TarvParticleHolder* aHolder = mApp->effectSystem->particleHolder;
		for (TarvParticleSystem& aSystem : aHolder->particleSystems)
		{
			if (aSystem.dead || aSystem.effectType != theEffect || aSystem.emitters.head == nullptr)
				continue;
			TarvParticleEmitter* anEmitter = aHolder->emitters.DataArrayGet(aSystem.emitters.head->value);
			anEffects.push_back({ aSystem.effectType, anEmitter->center.x, anEmitter->center.y, aSystem.renderOrder });
		}
		return anEffects;
	}

	Plant& Add(int theCol, int theRow, SeedType theSeed, SeedType theImitated = SEED_NONE)
	{
		Plant* aPlant = mBoard->NewPlant(theCol, theRow, theSeed, theImitated);
		EXPECT_NE(aPlant, nullptr);
		return *aPlant;
	}

	ScopedParticleDefinitions mParticles { ScopedParticleDefinitions::ONE_EMITTER_EACH };
	SoundListener mListener { *mApp, SoundListener::Foley::Off };
	PlayRecorder* mSounds = &mListener.Recorder();
};

} // namespace TarvonTest
