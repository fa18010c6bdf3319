// Shared pieces of the particle tests: a fixture with a particle holder and definitions read from
// XML written into a temporary resource folder by the real loader, the game's generator seeded
// the same way for every test, and the count of the draws an operation takes from it
// (tests/support/GeneratorDraws.h).
#pragma once
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/GeneratorDraws.h"

#include <deque>
#include <string>
#include <vector>

namespace TarvonTest
{

class ParticleTest : public AppTest
{
protected:
	static constexpr uint32_t kSeed = 20261215;

	void SetUp() override;
	void TearDown() override;

	// <Emitter>theBody</Emitter>.
	static std::string Emitter(const std::string& theBody) { return "<Emitter>" + theBody + "</Emitter>"; }
	// A definition of theEmitters (the file's text), loaded by the real loader; freed at the end.
	TarvParticleDefinition* Def(const std::string& theEmitters);
	// A system of a new definition of theEmitters at (x, y).
	TarvParticleSystem* Start(const std::string& theEmitters, float x = 0, float y = 0);

	TarvParticleEmitter* EmitterAt(TarvParticleSystem* theSystem, int theIndex);
	// The emitter's particles in list order (newest first).
	std::vector<TarvParticle*> Particles(TarvParticleEmitter* theEmitter);
	int LiveParticles(TarvParticleSystem* theSystem);
	ParticleID IdOf(TarvParticle* theParticle) { return mHolder.particles.DataArrayGetID(theParticle); }
	ParticleEmitterID IdOf(TarvParticleEmitter* theEmitter) { return mHolder.emitters.DataArrayGetID(theEmitter); }

	bool Traced(const std::string& theMessage) const;
	std::string Traces() const;

	TarvParticleHolder mHolder;

private:
	std::deque<TarvParticleDefinition> mDefs;
	int mFiles = 0;
};

} // namespace TarvonTest
