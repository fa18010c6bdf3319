// The fixture of the effect system and attachment tests: a small set of particle, reanimation and
// trail definitions written to a temporary resource folder and loaded through the registries, and
// an initialised effect system with helpers that start one effect of each kind.
#pragma once
#include "tests/effects/DefinitionTestKit.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/Trail.h"
#include "tests/support/TempDir.h"

#include <string>

namespace TarvonTest
{

// Rows of the fixture's tables.
constexpr ParticleEffect kSteadyEffect = static_cast<ParticleEffect>(0);
// Emitters "glow" and an unnamed one, and the cross-fade target "FadeOut".
constexpr ParticleEffect kTwoEmitterEffect = static_cast<ParticleEffect>(1);
// 10 frames of one track, looping.
constexpr ReanimationType kLongReanim = static_cast<ReanimationType>(0);
// 3 frames.
constexpr ReanimationType kShortReanim = static_cast<ReanimationType>(1);
// An "attacher__" track that plays a Short reanimation.
constexpr ReanimationType kCarrierReanim = static_cast<ReanimationType>(2);
// 10 tracks of 10 frames, looping.
constexpr ReanimationType kTenTrackReanim = static_cast<ReanimationType>(3);

// Writes the definition files below theResFolder; with images they name "particles/SPARK.png"
// and "reanim/BLOCK.png", which the drawing tests write themselves.
void WriteEffectDefinitions(const TempDir& theTemp, const std::string& theResFolder, bool theWithImages);
// Registers and loads the fixture's tables.
void LoadEffectDefinitions();
void FreeEffectDefinitions();

class EffectSystemTest : public DefinitionAppTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	void FreeDefinitions();

	TarvParticleSystem* StartParticles(ParticleEffect theEffect, float theX = 0, float theY = 0);
	Reanimation* StartReanim(ReanimationType theType, float theX = 0, float theY = 0);
	Trail* StartTrail();

	uint32_t IdOf(TarvParticleSystem* theSystem);
	uint32_t IdOf(Reanimation* theReanimation);
	uint32_t IdOf(Trail* theTrail);
	Attachment* Resolve(AttachmentID theId);

	EffectSystem mSystem;
	bool mLoaded = false;
};

} // namespace TarvonTest
