// The game's table of particle effects and the registry that loads it: each row's definition file
// read through the definition loader (and its compiled cache), then the emitter defaults filled in
// and the emitter images marked. A file that cannot be read is fatal.
#include "effects/TarvParticle.h"

#include "effects/TarvDebug.h"
#include "framework/Common.h"
#include "framework/MemoryImage.h"
#include "framework/VorlaAppBase.h"

using namespace Vorla;

const ParticleParams gVoveParticleArray[NUM_PARTICLES] = {
#define TARV_PARTICLE_TABLE_ROW(theName) { ParticleEffect::theName, "particles/" #theName ".xml" },
	TARV_PARTICLE_EFFECT_LIST(TARV_PARTICLE_TABLE_ROW)
#undef TARV_PARTICLE_TABLE_ROW
};

const ParticleParams* gParticleParamArray = nullptr;
int gParticleParamArraySize = 0;
TarvParticleDefinition* gParticleDefArray = nullptr;
int gParticleDefCount = 0;

namespace
{

// The image flag that asks the renderer for as few texture pieces as it can make.
constexpr int kMinSubdivideFlag = 0x1;

void SetEmitterDefaults(TarvEmitterDefinition& e)
{
	FloatTrackSetDefault(e.SystemDuration, 0);
	FloatTrackSetDefault(e.SpawnRate, 0);
	FloatTrackSetDefault(e.CrossFadeDuration, 0);
	FloatTrackSetDefault(e.SpawnMinActive, -1);
	FloatTrackSetDefault(e.SpawnMaxActive, -1);
	FloatTrackSetDefault(e.SpawnMaxLaunched, -1);
	FloatTrackSetDefault(e.EmitterRadius, 0);
	FloatTrackSetDefault(e.EmitterOffsetX, 0);
	FloatTrackSetDefault(e.EmitterOffsetY, 0);
	FloatTrackSetDefault(e.EmitterBoxX, 0);
	FloatTrackSetDefault(e.EmitterBoxY, 0);
	FloatTrackSetDefault(e.EmitterSkewX, 0);
	FloatTrackSetDefault(e.EmitterSkewY, 0);
	FloatTrackSetDefault(e.ParticleDuration, 100);
	FloatTrackSetDefault(e.LaunchSpeed, 0);
	FloatTrackSetDefault(e.LaunchAngle, 0);
	FloatParameterTrack* const anOnes[] = { &e.SystemRed, &e.SystemGreen, &e.SystemBlue, &e.SystemAlpha,
		&e.SystemBrightness, &e.ParticleRed, &e.ParticleGreen, &e.ParticleBlue, &e.ParticleAlpha,
		&e.ParticleBrightness, &e.ParticleScale, &e.ParticleStretch };
	for (FloatParameterTrack* aTrack : anOnes)
		FloatTrackSetDefault(*aTrack, 1);
	FloatParameterTrack* const aZeros[] = { &e.ParticleSpinAngle, &e.ParticleSpinSpeed, &e.CollisionReflect,
		&e.CollisionSpin, &e.ClipTop, &e.ClipBottom, &e.ClipLeft, &e.ClipRight, &e.AnimationRate };
	for (FloatParameterTrack* aTrack : aZeros)
		FloatTrackSetDefault(*aTrack, 0);
}

// Only four field entries carry random pairs; the rest are dropped so that no code walks past them.
void KeepFourFields(DefinitionArray<ParticleField>& theFields, const char* theKind, const char* theFileName)
{
	if (theFields.Count() <= kMaxParticleFields)
		return;
	TarvTrace("Particle '%s': %d %s entries, only the first %d are kept\n", theFileName, theFields.Count(), theKind,
		kMaxParticleFields);
	for (int i = kMaxParticleFields; i < theFields.Count(); i++)
		DefinitionFreeMap(&gParticleFieldDefMap, &theFields[i]);
	theFields.mArrayCount = kMaxParticleFields;
}

// Frames are drawn with Rand(ImageFrames) and clamped to ImageFrames - 1, so fewer than 1 is unusable.
void KeepOneFrame(TarvEmitterDefinition& e, const char* theFileName)
{
	if (e.ImageFrames > 0)
		return;
	TarvTrace("Particle '%s': ImageFrames %d taken as 1\n", theFileName, e.ImageFrames);
	e.ImageFrames = 1;
}

} // namespace

bool TarvParticleLoadADef(TarvParticleDefinition* theParticleDef, const char* theParticleFileName)
{
	if (!DefinitionLoadXML(theParticleFileName, &gParticleDefMap, theParticleDef))
	{
		const std::string aMessage = StrFormat("Failed to load particle '%s'", theParticleFileName);
		TarvErrorMessageBox(aMessage.c_str(), "Error");
	}
	for (TarvEmitterDefinition& anEmitter : theParticleDef->emitters)
	{
		SetEmitterDefaults(anEmitter);
		KeepOneFrame(anEmitter, theParticleFileName);
		KeepFourFields(anEmitter.Field, "Field", theParticleFileName);
		KeepFourFields(anEmitter.SystemField, "SystemField", theParticleFileName);
		if (MemoryImage* anImage = dynamic_cast<MemoryImage*>(anEmitter.Image))
			anImage->mTextureFlags |= kMinSubdivideFlag;
	}
	return true;
}

void TarvParticleLoadDefinitions(const ParticleParams* theParticleParamArray, int theParticleParamArraySize)
{
	// NOTE: a second load of the same table keeps the first: replacing it would leak it and pull
	// the definitions from under the particle systems already made from them.
	if (gParticleDefArray != nullptr && gParticleParamArray == theParticleParamArray &&
		gParticleDefCount == theParticleParamArraySize)
	{
		if (gVorlaAppBase != nullptr)
			gVorlaAppBase->mCompletedLoadingThreadTasks += kParticleLoadingUnits * theParticleParamArraySize;
		return;
	}
	gParticleParamArray = theParticleParamArray;
	gParticleParamArraySize = theParticleParamArraySize;
	gParticleDefArray = new TarvParticleDefinition[theParticleParamArraySize]();
	gParticleDefCount = theParticleParamArraySize;
	for (int i = 0; i < theParticleParamArraySize; i++)
	{
		if (TarvParticleLoadADef(&gParticleDefArray[i], theParticleParamArray[i].particleFileName) &&
			gVorlaAppBase != nullptr)
			gVorlaAppBase->mCompletedLoadingThreadTasks += kParticleLoadingUnits;
	}
}

void TarvParticleFreeDefinitions()
{
	for (int i = 0; i < gParticleDefCount; i++)
		DefinitionFreeMap(&gParticleDefMap, &gParticleDefArray[i]);
	delete[] gParticleDefArray;
	gParticleDefArray = nullptr;
	gParticleDefCount = 0;
	gParticleParamArray = nullptr;
	gParticleParamArraySize = 0;
}
