// The effect system fixture; see EffectSystemTestKit.h.
#include "tests/effects/EffectSystemTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace TarvonTest
{
namespace
{

// Prepares a small world of effects for tests: definition text is written to disk, read back
// through the three tables, and started as live effects in mSystem. SetUp depends on that order,
// since the files must exist before the loaders run, and TearDown undoes it backwards, the system
// first and its definitions after. The Start helpers allocate from the holders inside mSystem,
// while IdOf and Resolve go between pointers and ids in those same holders.
constexpr ParticleParams kParticleTable[] = {
	{ kSteadyEffect, "particles/Steady.xml" },
	{ kTwoEmitterEffect, "particles/TwoEmitters.xml" },
};

// The rows stand in the order of their ids, 0 to 3, so a new row belongs at the end, with its own
// constant in the header.
constexpr ReanimationParams kReanimTable[] = {
	{ kLongReanim, "reanim/Long.reanim", REANIM_FLAG_NO_ATLAS },
	{ kShortReanim, "reanim/Short.reanim", REANIM_FLAG_NO_ATLAS },
	{ kCarrierReanim, "reanim/Carrier.reanim", REANIM_FLAG_NO_ATLAS },
	{ kTenTrackReanim, "reanim/TenTracks.reanim", REANIM_FLAG_NO_ATLAS },
};

constexpr TrailParams kTrailTable[] = { { TrailType::IceTrail, "particles/Ice.trail" } };

// A track of theFrames frames, each one "<t>" + theFrame + "</t>".
std::string Track(const std::string& theName, int theFrames, const std::string& theFrame)
{
	std::string aText = "<track><name>" + theName + "</name>";
	for (int i = 0; i < theFrames; i++)
		aText += "<t>" + theFrame + "</t>";
	return aText + "</track>\n";
}

} // namespace

void EffectSystemTest::SetUp()
{
	DefinitionAppTest::SetUp();
	WriteEffectDefinitions(mTemp, "res/", false);
	List("");
	LoadEffectDefinitions();
	// Tells FreeDefinitions that there is something to free.
	mLoaded = true;
	mSystem.EffectSystemInitialize();
}

void EffectSystemTest::TearDown()
{
	mSystem.EffectSystemDispose();
	FreeDefinitions();
	DefinitionAppTest::TearDown();
}

void WriteEffectDefinitions(const TempDir& theTemp, const std::string& theResFolder, bool theWithImages)
{
	// The folder and the name are joined as they are, so theResFolder must bring its own final
	// slash, as "res/" does.
	auto WriteRes = [&](const std::string& theName, const std::string& theText) {
		theTemp.Write(theResFolder + theName, theText);
	};
	const std::string aSpark = theWithImages ? "<Image>IMAGE_SPARK</Image>" : "";
	const std::string aBlock = theWithImages ? "<i>IMAGE_REANIM_BLOCK</i>" : "";
	// One particle a tick, each living 40 ticks and moving right by one pixel a tick, for 1000 ticks.
	WriteRes("particles/Steady.xml", "<Emitter>" + aSpark +
										 "<SystemDuration>1000</SystemDuration><SpawnRate>100</SpawnRate>"
										 "<ParticleDuration>40</ParticleDuration><LaunchSpeed>100</LaunchSpeed><LaunchAngle>90</LaunchAngle></Emitter>");
	WriteRes("particles/TwoEmitters.xml",
		"<Emitter><Name>glow</Name><SystemDuration>1000</SystemDuration><SpawnRate>100</SpawnRate></Emitter>"
		"<Emitter><SystemDuration>1000</SystemDuration><SpawnRate>100</SpawnRate></Emitter>"
		"<Emitter><Name>FadeOut</Name><CrossFadeDuration>20</CrossFadeDuration></Emitter>");
	WriteRes("reanim/Long.reanim", "<fps>12</fps>\n" + Track("body", 10, aBlock + "<x>0</x><y>0</y>"));
	WriteRes("reanim/Short.reanim", "<fps>12</fps>\n" + Track("body", 3, "<x>0</x>"));
	WriteRes("reanim/Carrier.reanim", "<fps>12</fps>\n" + Track("attacher__hand", 3, "<f>0</f><text>attacher__Short</text>"));
	// Tracks part0 to part9 each hold their own index as x in all ten frames: part3 repeats
	// "<x>3</x>", so a position tells which track it came from.
	std::string aTen = "<fps>12</fps>\n";
	for (int i = 0; i < 10; i++)
		aTen += Track("part" + std::to_string(i), 10, "<x>" + std::to_string(i) + "</x>");
	WriteRes("reanim/TenTracks.reanim", aTen);
	WriteRes("particles/Ice.trail", "<TrailDuration>100</TrailDuration><MaxPoints>8</MaxPoints>");
}

void LoadEffectDefinitions()
{
	// The counts are written by hand and must match the tables: 2, 4 and 1 rows. A row added above
	// is not passed on until its count is raised here.
	TarvParticleLoadDefinitions(kParticleTable, 2);
	ReanimatorLoadDefinitions(kReanimTable, 4);
	TrailLoadDefinitions(kTrailTable, 1);
}

void FreeEffectDefinitions()
{
	TarvParticleFreeDefinitions();
	ReanimatorFreeDefinitions();
	TrailFreeDefinitions();
}

// Clearing the flag makes a second call do nothing, so a test can free the definitions early and
// TearDown can still call this.
void EffectSystemTest::FreeDefinitions()
{
	if (!mLoaded)
		return;
	FreeEffectDefinitions();
	mLoaded = false;
}

TarvParticleSystem* EffectSystemTest::StartParticles(ParticleEffect theEffect, float theX, float theY)
{
	TarvParticleSystem* aSystem = mSystem.particleHolder->AllocParticleSystem(theX, theY, 0, theEffect);
	EXPECT_NE(aSystem, nullptr);
	return aSystem;
}

Reanimation* EffectSystemTest::StartReanim(ReanimationType theType, float theX, float theY)
{
	Reanimation* aReanimation = mSystem.reanimationHolder->AllocReanimation(theX, theY, 0, theType);
	EXPECT_NE(aReanimation, nullptr);
	// EXPECT_NE records a failure but carries on, so a null pointer can reach this line.
	if (aReanimation != nullptr)
		aReanimation->loopType = ReanimLoopType::Loop;
	return aReanimation;
}

Trail* EffectSystemTest::StartTrail()
{
	Trail* aTrail = mSystem.trailHolder->AllocTrail(0, TrailType::IceTrail);
	EXPECT_NE(aTrail, nullptr);
	return aTrail;
}

uint32_t EffectSystemTest::IdOf(TarvParticleSystem* theSystem)
{
	return mSystem.particleHolder->particleSystems.DataArrayGetID(theSystem);
}

uint32_t EffectSystemTest::IdOf(Reanimation* theReanimation)
{
	return mSystem.reanimationHolder->reanimations.DataArrayGetID(theReanimation);
}

uint32_t EffectSystemTest::IdOf(Trail* theTrail)
{
	return mSystem.trailHolder->trails.DataArrayGetID(theTrail);
}

Attachment* EffectSystemTest::Resolve(AttachmentID theId)
{
	return mSystem.attachmentHolder->attachments.DataArrayTryToGet(theId);
}

} // namespace TarvonTest
