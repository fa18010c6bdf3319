// The fixture of the particle tests; see ParticleTestKit.h.
#include "tests/effects/ParticleTestKit.h"

#include "framework/Common.h"
#include "framework/PakInterface.h"

#include <gtest/gtest.h>


namespace TarvonTest
{

// Turns emitter text into running particle systems: Def writes the text to a file and loads it,
// Start allocates a system from the result in mHolder, and the lookup helpers follow the id lists
// from system to emitter to particle. SetUp has to come first, because it creates the folder that
// Def writes into. TearDown disposes the holder before it frees the definitions its systems were
// started from.
void ParticleTest::SetUp()
{
	Vorla::MkDir(mTemp.File("res"));
	Vorla::MkDir(mTemp.File("user"));
	Vorla::SetResourceFolder(mTemp.File("res"));
	Vorla::SetAppDataFolder(mTemp.File("user"));
	gPakInterface->RefreshModResourceDir();
	mHolder.InitializeHolder();
	Vorla::gMTRand.SRand(kSeed);
}

void ParticleTest::TearDown()
{
	mHolder.DisposeHolder();
	for (TarvParticleDefinition& aDef : mDefs)
		DefinitionFreeMap(&gParticleDefMap, &aDef);
	mDefs.clear();
	Vorla::SetResourceFolder("");
	Vorla::SetAppDataFolder("");
}

TarvParticleDefinition* ParticleTest::Def(const std::string& theEmitters)
{
	// The counter gives each definition its own file, t0.xml, then t1.xml, so a test can load
	// several.
	const std::string aName = "particles/t" + std::to_string(mFiles++) + ".xml";
	mTemp.Write("res/" + aName, theEmitters);
	// A deque keeps its elements in place when it grows at the end, so pointers returned earlier
	// stay valid until TearDown clears it.
	TarvParticleDefinition& aDef = mDefs.emplace_back();
	EXPECT_TRUE(TarvParticleLoadADef(&aDef, aName.c_str()));
	return &aDef;
}

TarvParticleSystem* ParticleTest::Start(const std::string& theEmitters, float x, float y)
{
	TarvParticleDefinition* aDef = Def(theEmitters);
	return mHolder.AllocParticleSystemFromDef(x, y, 0, aDef, ParticleEffect::None);
}

TarvParticleEmitter* ParticleTest::EmitterAt(TarvParticleSystem* theSystem, int theIndex)
{
	auto* aNode = theSystem->emitters.head;
	// An index past the last emitter runs off the list and gives null.
	for (int i = 0; i < theIndex && aNode != nullptr; i++)
		aNode = aNode->next;
	return aNode != nullptr ? mHolder.emitters.DataArrayTryToGet(aNode->value) : nullptr;
}

std::vector<TarvParticle*> ParticleTest::Particles(TarvParticleEmitter* theEmitter)
{
	std::vector<TarvParticle*> aParticles;
	// An id that does not resolve is stored as null, so the result keeps the length of the list.
	for (auto* aNode = theEmitter->particles.head; aNode != nullptr; aNode = aNode->next)
		aParticles.push_back(mHolder.particles.DataArrayTryToGet(aNode->value));
	return aParticles;
}

int ParticleTest::LiveParticles(TarvParticleSystem* theSystem)
{
	int aCount = 0;
	for (auto* aNode = theSystem->emitters.head; aNode != nullptr; aNode = aNode->next)
	{
		if (TarvParticleEmitter* anEmitter = mHolder.emitters.DataArrayTryToGet(aNode->value))
			aCount += anEmitter->particles.count;
	}
	return aCount;
}

bool ParticleTest::Traced(const std::string& theMessage) const
{
	// NOTE: the platform log drops a final line end, so "text\n" is logged as "text".
	const std::string aMessage = theMessage.ends_with('\n') ? theMessage.substr(0, theMessage.size() - 1) : theMessage;
	for (const LogEntry& anEntry : mLogs.Entries())
	{
		if (anEntry.mMessage == aMessage || anEntry.mMessage == theMessage)
			return true;
	}
	return false;
}

std::string ParticleTest::Traces() const
{
	std::string aText;
	for (const LogEntry& anEntry : mLogs.Entries())
		aText += anEntry.mMessage + "\n";
	return aText;
}

} // namespace TarvonTest
