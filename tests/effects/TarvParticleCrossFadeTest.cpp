// Cross-fades between the emitters of one particle system: a particle handing over to a new one
// at the end of its life, a whole emitter fading into a new emitter, and the refusals with their
// traces.
#include "tests/effects/ParticleTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace TarvonTest
{
namespace
{

// Emitter A launches one particle that lives 3 ticks and names its successor in OnDuration. B has
// no spawn rate, so its particle comes from the handover. The name is in lower case there and in
// upper case in B, so the lookup must ignore case. A's 50-tick SystemDuration outlasts the ticks
// run below.
const char* const kHandOver =
	"<Emitter><Name>A</Name><SystemDuration>50</SystemDuration><SpawnRate>100</SpawnRate>"
	"<SpawnMaxLaunched>1</SpawnMaxLaunched><ParticleDuration>3</ParticleDuration><OnDuration>b</OnDuration></Emitter>"
	"<Emitter><Name>B</Name><CrossFadeDuration>5</CrossFadeDuration></Emitter>";

// Tests call Start and then HandOver, which leaves the two partners in mOld and mNew. A later tick
// may free either one, so tests take the ids first and ask the pool about those.
class ParticleCrossFadeTest : public ParticleTest
{
protected:
	// Ticks the system until its first emitter's particle has handed over to a new emitter.
	void HandOver(TarvParticleSystem* theSystem)
	{
		// The particle lives 3 ticks, so a working handover stays well below the limit of 10,
		// which ends the loop if no second emitter appears.
		for (int i = 0; i < 10 && theSystem->emitters.count < 2; i++)
			theSystem->Update();
		ASSERT_EQ(theSystem->emitters.count, 2);
		mOld = Particles(EmitterAt(theSystem, 0)).at(0);
		mNew = Particles(EmitterAt(theSystem, 1)).at(0);
	}

	TarvParticle* mOld = nullptr;
	TarvParticle* mNew = nullptr;
};

TEST_F(ParticleCrossFadeTest, AtTheEndOfItsLifeAParticleHandsOverAndHoldsItsLastFrameUntilTheNewOneEnds)
{
	TarvParticleSystem* aSystem = Start(kHandOver);
	HandOver(aSystem);
	const ParticleID anOld = IdOf(mOld);
	const ParticleID aNew = IdOf(mNew);
	EXPECT_EQ(mNew->crossFadePartner, anOld);
	EXPECT_EQ(mOld->crossFadeDuration, 5);
	// The target has no particle duration of its own, so the new particle lives as long as the fade.
	EXPECT_EQ(mNew->duration, 5);

	int aTicks = 0;
	while (mHolder.particles.DataArrayTryToGet(aNew) != nullptr && aTicks < 20)
	{
		aSystem->Update();
		aTicks++;
		// The tick that ends the new particle ends the old one too, so mOld must not be read once
		// this is null.
		if (mHolder.particles.DataArrayTryToGet(aNew) == nullptr)
			break;
		SCOPED_TRACE(aTicks);
		ASSERT_NE(mHolder.particles.DataArrayTryToGet(anOld), nullptr);
		// The old particle has used up its life, but its age stops at its duration while its
		// partner still lives.
		EXPECT_EQ(mOld->time, 1.0f);
		EXPECT_EQ(mOld->age, mOld->duration);
	}
	EXPECT_LT(aTicks, 20);
	EXPECT_EQ(mHolder.particles.DataArrayTryToGet(anOld), nullptr);
	EXPECT_FALSE(aSystem->dead);
}

TEST_F(ParticleCrossFadeTest, DeletingTheNewParticleDeletesTheOneItFadesOutOf)
{
	TarvParticleSystem* aSystem = Start(kHandOver);
	HandOver(aSystem);
	const ParticleID anOld = IdOf(mOld);
	EmitterAt(aSystem, 1)->DeleteParticle(mNew);
	EXPECT_EQ(mHolder.particles.DataArrayTryToGet(anOld), nullptr);
	EXPECT_EQ(EmitterAt(aSystem, 0)->particles.count, 0);
	EXPECT_EQ(mHolder.particles.size, 0u);
}

TEST_F(ParticleCrossFadeTest, AParticleWhoseOldPartnerHasGoneDiesAtItsNextTick)
{
	TarvParticleSystem* aSystem = Start(kHandOver);
	HandOver(aSystem);
	const ParticleID aNew = IdOf(mNew);
	// In this direction nothing follows at once: the new particle outlives the call holding the id
	// of a partner that is gone, and its own next tick ends it.
	EmitterAt(aSystem, 0)->DeleteAll();
	EXPECT_NE(mHolder.particles.DataArrayTryToGet(aNew), nullptr);
	aSystem->Update();
	EXPECT_EQ(mHolder.particles.DataArrayTryToGet(aNew), nullptr);
}

TEST_F(ParticleCrossFadeTest, AnEmitterFadesIntoANewEmitterOverTheTargetsDuration)
{
	// A rate of 200 gives two particles at the start, so the test can also see how several are
	// paired.
	TarvParticleSystem* aSystem = Start(Emitter("<Name>A</Name><SpawnRate>200</SpawnRate><SystemDuration>100</SystemDuration>") +
		Emitter("<Name>B</Name><CrossFadeDuration>8</CrossFadeDuration>"));
	ASSERT_TRUE(aSystem->CrossFade("b"));
	ASSERT_EQ(aSystem->emitters.count, 2);
	TarvParticleEmitter* aFrom = EmitterAt(aSystem, 0);
	TarvParticleEmitter* aTo = EmitterAt(aSystem, 1);
	EXPECT_EQ(aFrom->crossFadeCountdown, 8);
	EXPECT_EQ(aFrom->crossFadeTarget, IdOf(aTo));
	// Without a system duration of its own the target lives as long as the fade.
	EXPECT_EQ(aTo->systemDuration, 8);
	const std::vector<TarvParticle*> anOld = Particles(aFrom);
	const std::vector<TarvParticle*> aNew = Particles(aTo);
	ASSERT_EQ(anOld.size(), 2u);
	ASSERT_EQ(aNew.size(), 2u);
	for (TarvParticle* p : anOld)
		EXPECT_EQ(p->crossFadeDuration, 8);
	// Partners pair in reverse list order: the first new particle fades out of the second old one.
	EXPECT_EQ(aNew[0]->crossFadePartner, IdOf(anOld[1]));
	EXPECT_EQ(aNew[1]->crossFadePartner, IdOf(anOld[0]));

	for (int aLeft = 7; aLeft >= 0; aLeft--)
	{
		aSystem->Update();
		EXPECT_EQ(aFrom->crossFadeCountdown, aLeft);
		// The spawn rate now comes from the target, which has none.
		EXPECT_EQ(aFrom->spawnedCount, 2);
	}
	// The target ends with its duration and takes the old particles with its own; the old emitter
	// finds its target dead at the next tick.
	EXPECT_TRUE(aTo->dead);
	EXPECT_FALSE(aFrom->dead);
	aSystem->Update();
	EXPECT_TRUE(aFrom->dead);
	EXPECT_TRUE(aSystem->dead);
	EXPECT_EQ(mHolder.particles.size, 0u);
}

TEST_F(ParticleCrossFadeTest, RefusedCrossFadesTraceWhy)
{
	// Each row acts on a fresh system of A, without a fade duration, and B, with one of 8. mResult
	// is what the action returns, not whether a fade began: the second CrossFade to B returns true
	// although the trace refuses it.
	struct Case
	{
		const char* mName;
		std::function<bool(TarvParticleSystem*)> mAct;
		bool mResult;
		const char* mTrace;
	};
	auto Particle = [this](TarvParticleSystem* s) { return Particles(EmitterAt(s, 0)).at(0); };
	const Case kCases[] = {
		{ "no such target", [](TarvParticleSystem* s) { return s->CrossFade("missing"); }, false,
			"Can't find cross fade emitter: missing\n" },
		{ "a target without a fade duration", [](TarvParticleSystem* s) { return s->CrossFade("a"); }, false,
			"Can't cross fade without duration set: a\n" },
		{ "an emitter already fading",
			[](TarvParticleSystem* s) { return s->CrossFade("B") && s->CrossFade("B"); }, true,
			"We don't support cross fading emitters more than one at a time\n" },
		{ "a particle already fading",
			[&](TarvParticleSystem* s) {
				// Fading the whole emitter first gives A's particle a partner, so the second
				// request is refused for that, not for a missing duration.
				s->CrossFade("B");
				return EmitterAt(s, 0)->CrossFadeParticle(Particle(s), EmitterAt(s, 1));
			},
			false, "We don't support cross fading more than one at a time\n" },
		{ "a particle into an emitter without a fade duration",
			[&](TarvParticleSystem* s) { return EmitterAt(s, 0)->CrossFadeParticle(Particle(s), EmitterAt(s, 0)); },
			false, "Can't cross fade to emitter that doesn't have CrossFadeDuration" },
		{ "an emitter into an emitter without a fade duration",
			[&](TarvParticleSystem* s) {
				EmitterAt(s, 0)->CrossFadeEmitter(EmitterAt(s, 0));
				return EmitterAt(s, 0)->crossFadeCountdown != 0;
			},
			false, "Can't cross fade to emitter that doesn't have CrossFadeDuration" },
		{ "a particle to no such name",
			[&](TarvParticleSystem* s) { return EmitterAt(s, 0)->CrossFadeParticleToName(Particle(s), "nothing"); },
			false, "Can't find emitter to cross fade: nothing\n" },
		{ "a particle with no emitter left",
			[&](TarvParticleSystem* s) {
				while (mHolder.emitters.DataArrayAlloc() != nullptr)
				{
				}
				return EmitterAt(s, 0)->CrossFadeParticleToName(Particle(s), "B");
			},
			false, "Too many emitters to cross fade\n" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// An earlier row can leave the emitter pool full and its message in the log. Without these
		// resets a later row could fail to start or pass on an old trace.
		mHolder.DisposeHolder();
		mHolder.InitializeHolder();
		mLogs.Clear();
		TarvParticleSystem* aSystem =
			Start(Emitter("<Name>A</Name><SpawnRate>100</SpawnRate>") + Emitter("<Name>B</Name><CrossFadeDuration>8</CrossFadeDuration>"));
		EXPECT_EQ(aCase.mAct(aSystem), aCase.mResult);
		EXPECT_TRUE(Traced(aCase.mTrace)) << Traces();
	}
}

TEST_F(ParticleCrossFadeTest, ASystemWithoutRoomForItsFadeTargetsDies)
{
	TarvParticleSystem* aSystem =
		Start(Emitter("<SpawnRate>100</SpawnRate>") + Emitter("<Name>B</Name><CrossFadeDuration>8</CrossFadeDuration>"));
	// The system has to exist before the pool is filled, or Start itself would find no emitter to
	// take.
	while (mHolder.emitters.size < mHolder.emitters.maxSize)
		mHolder.emitters.DataArrayAlloc();
	EXPECT_FALSE(aSystem->CrossFade("B"));
	EXPECT_TRUE(Traced("Too many emitters to cross fade\n"));
	// A fade that finds no free emitter ends the whole system at once, releasing its emitters and
	// particles, instead of leaving it running unfaded.
	EXPECT_TRUE(aSystem->dead);
	EXPECT_EQ(aSystem->emitters.count, 0);
	EXPECT_EQ(mHolder.particles.size, 0u);
}

} // namespace
} // namespace TarvonTest
