// Helpers of the planting, seed-packet and board-query tests: particle definitions of one empty
// emitter each, so every effect the board starts keeps the point it was made at, a listing of the
// live effects, and a board test with actors and a sound recorder.
#pragma once
#include "effects/Definition.h"
#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "framework/MemoryImage.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/PlayRecorder.h"
#include "tests/game/SoundListenKit.h"

#include <vector>

namespace TarvonTest
{

class OneEmitterParticles
{
public:
	OneEmitterParticles() : mOldArray(gParticleDefArray), mOldCount(gParticleDefCount)
	{
		for (TarvParticleDefinition& aDefinition : mDefinitions)
		{
			aDefinition.emitters.mArrayData = &mEmitter;
			aDefinition.emitters.mArrayCount = 1;
		}
		gParticleDefArray = mDefinitions;
		gParticleDefCount = kCount;
	}
	~OneEmitterParticles()
	{
		gParticleDefArray = mOldArray;
		gParticleDefCount = mOldCount;
	}
	OneEmitterParticles(const OneEmitterParticles&) = delete;
	OneEmitterParticles& operator=(const OneEmitterParticles&) = delete;

private:
	static constexpr int kCount = 128;
	TarvEmitterDefinition mEmitter = {};
	TarvParticleDefinition mDefinitions[kCount] = {};
	TarvParticleDefinition* mOldArray;
	int mOldCount;
};

struct MadeEffect
{
	ParticleEffect effect;
	float x, y;
	int renderOrder;
};

// A sized memory image put into one of the game's image variables for the test's length.
class ScopedImage
{
public:
	ScopedImage(Vorla::Image*& theVariable, int theWidth, int theHeight, int theColumns = 1)
		: mVariable(theVariable), mOld(theVariable)
	{
		mImage.Create(theWidth, theHeight);
		mImage.mNumCols = theColumns;
		theVariable = &mImage;
	}
	~ScopedImage() { mVariable = mOld; }
	ScopedImage(const ScopedImage&) = delete;
	ScopedImage& operator=(const ScopedImage&) = delete;
	Vorla::Image* Get() { return &mImage; }

private:
	Vorla::MemoryImage mImage;
	Vorla::Image*& mVariable;
	Vorla::Image* mOld;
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

	OneEmitterParticles mParticles;
	SoundListener mListener { *mApp, SoundListener::Foley::Off };
	PlayRecorder* mSounds = &mListener.Recorder();
};

} // namespace TarvonTest
