// Particle systems at play: the holder's pools, a system's start, emitter ticks (spawning, particle
// life, force fields), cross-fades between emitters, deletes, moves and overrides. Every draw from
// the game's generator happens in a fixed number and order, since game logic shares it.
#include "effects/TarvParticle.h"

#include "effects/TarvDebug.h"
#include "effects/TarvRand.h"
#include "framework/Common.h"
#include "framework/MTRand.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

using namespace Vorla;

namespace
{

// SystemMove compares both axis distances with this; a move smaller than it on both axes is
// ignored.
constexpr float kMoveEpsilon = 1.1920929e-7f;

// One random interpolation value of the game's generator.
float RandInterp()
{
	return Vorla::Rand(1.0f);
}

// Ticks / (duration - 1), where a duration of 1 stays at time 0.
float TimeOf(int theAge, int theDuration)
{
	if (theDuration <= 1)
		return 0.0f;
	// With a duration of 5, ages 0 to 4 give 0, 0.25, 0.5, 0.75 and 1, so the last tick lands
	// exactly on the end of a track.
	return float(theAge) / float(theDuration - 1);
}

bool NameMatches(const TarvEmitterDefinition* theDef, const char* theName)
{
	// A definition without a name compares as an empty string, because strcasecmp must not get
	// null. theName has no such guard, so callers test it for null first.
	const char* aName = theDef->Name != nullptr ? theDef->Name : "";
	return strcasecmp(aName, theName) == 0;
}

// The first kMaxParticleFields entries are the ones that carry random pairs.
int FieldCount(const DefinitionArray<ParticleField>& theFields)
{
	// The loops that draw the pairs and the loops that apply the fields both use this count, so a
	// field past the limit gets no draws and has no effect.
	return std::min(theFields.Count(), kMaxParticleFields);
}

// Particle ids of a list, copied so that the list may change while they are visited.
struct IdSnapshot
{
	// Ids are kept instead of pointers, so a particle freed during the visit is found missing by
	// DataArrayTryToGet and skipped. The array holds as many ids as the particle pool has slots.
	ParticleID ids[TarvParticleHolder::kPoolSize];
	int count = 0;

	explicit IdSnapshot(const TarvList<ParticleID>& theList)
	{
		for (auto* aNode = theList.head; aNode != nullptr && count < TarvParticleHolder::kPoolSize; aNode = aNode->next)
			ids[count++] = aNode->value;
	}
};

} // namespace

// ---- Holder ----

TarvParticleHolder::~TarvParticleHolder()
{
	DisposeHolder();
}

void TarvParticleHolder::InitializeHolder()
{
	particleSystems.DataArrayInitialize(kPoolSize, "particle systems");
	emitters.DataArrayInitialize(kPoolSize, "emitters");
	particles.DataArrayInitialize(kPoolSize, "particles");
	// One allocator provides the nodes for both the systems' emitter lists and the emitters'
	// particle lists.
	particleListAllocator.Initialize(1024, 24);
}

void TarvParticleHolder::DisposeHolder()
{
	// Systems first: their destructors free their emitters and particles through the other pools.
	particleSystems.DataArrayDispose();
	emitters.DataArrayDispose();
	particles.DataArrayDispose();
	// This comes last because the lists torn down above still hold nodes of this allocator.
	particleListAllocator.FreeAll();
}

bool TarvParticleHolder::IsOverLoaded()
{
	// One crowded pool is enough to count as overloaded. Emitters flagged DieIfOverloaded use this
	// to give up their whole system at its start.
	return particleSystems.size > kOverloadCount || emitters.size > kOverloadCount ||
		particles.size > kOverloadCount;
}

TarvParticleSystem* TarvParticleHolder::AllocParticleSystemFromDef(float theX, float theY, int theRenderOrder,
	TarvParticleDefinition* theDefinition, ParticleEffect theParticleEffect)
{
	if (particleSystems.size >= particleSystems.maxSize)
	{
		TarvTrace("Too many particle systems\n");
		return nullptr;
	}
	// A negative count must not reach the cast, where it would turn into a huge unsigned number.
	// The count includes emitters that only serve as cross-fade targets, which the start skips: a
	// definition with 5 emitters, 2 of them targets, needs 5 free slots although only 3 are taken.
	const uint32_t anEmitterCount = uint32_t(std::max(0, theDefinition->emitters.Count()));
	if (emitters.maxSize < emitters.size + anEmitterCount)
	{
		TarvTrace("Too many particle emitters\n");
		return nullptr;
	}
	TarvParticleSystem* aSystem = particleSystems.DataArrayAlloc();
	// The holder must be set before the initialization, which reads the list allocator and the
	// emitter pool through it.
	aSystem->holder = this;
	aSystem->TarvParticleInitializeFromDef(theX, theY, theRenderOrder, theDefinition, theParticleEffect);
	// The system may already be dead here, when a DieIfOverloaded emitter stopped its start, so a
	// non-null result doesn't mean that it is running.
	return aSystem;
}

TarvParticleSystem* TarvParticleHolder::AllocParticleSystem(float theX, float theY, int theRenderOrder,
	ParticleEffect theParticleEffect)
{
	const int anIndex = int(theParticleEffect);
	if (anIndex < 0 || anIndex >= gParticleDefCount || gParticleDefArray == nullptr)
		return nullptr;
	return AllocParticleSystemFromDef(theX, theY, theRenderOrder, &gParticleDefArray[anIndex], theParticleEffect);
}

// ---- System ----

TarvParticleSystem::TarvParticleSystem() :
	effectType(ParticleEffect::None), particleDef(nullptr), holder(nullptr), dead(false), isAttachment(false),
	renderOrder(0), dontUpdate(false)
{
}

TarvParticleSystem::~TarvParticleSystem()
{
	// A system that was never given a holder owns nothing in the pools, so there is nothing to
	// free.
	if (holder != nullptr)
		ParticleSystemDie();
	emitters.RemoveAll();
}

void TarvParticleSystem::TarvParticleInitializeFromDef(float theX, float theY, int theRenderOrder,
	TarvParticleDefinition* theDefinition, ParticleEffect theEffectType)
{
	emitters.allocator = &holder->particleListAllocator;
	particleDef = theDefinition;
	renderOrder = theRenderOrder;
	effectType = theEffectType;
	for (TarvEmitterDefinition& anEmitterDef : theDefinition->emitters)
	{
		// An emitter with a CrossFadeDuration is only a cross-fade target. It isn't created at the
		// start but later, by CrossFade or CrossFadeParticleToName.
		if (FloatTrackIsSet(anEmitterDef.CrossFadeDuration))
			continue;
		// The load is tested again for each emitter, and those created earlier in this loop have
		// already added to it. When the test fails, they are freed together with their particles.
		if (TestParticleFlag(anEmitterDef.ParticleFlags, TarvParticleFlags::DieIfOverloaded) && holder->IsOverLoaded())
		{
			ParticleSystemDie();
			return;
		}
		TarvParticleEmitter* anEmitter = holder->emitters.DataArrayAlloc();
		if (anEmitter == nullptr)
		{
			TarvTrace("Too many particle emitters\n");
			return;
		}
		// This call already runs the emitter's first tick, so particles can exist before the
		// emitter's id joins the system's list.
		anEmitter->TarvEmitterInitialize(theX, theY, this, &anEmitterDef);
		emitters.AddTail(holder->emitters.DataArrayGetID(anEmitter));
	}
}

// Frees the emitters and particles at once, but the system itself keeps its pool slot and is only
// marked dead. A second call finds an empty list and does no harm.
void TarvParticleSystem::ParticleSystemDie()
{
	if (holder != nullptr)
	{
		for (auto* aNode = emitters.head; aNode != nullptr; aNode = aNode->next)
		{
			TarvParticleEmitter* anEmitter = holder->emitters.DataArrayTryToGet(aNode->value);
			if (anEmitter == nullptr)
				continue;
			// Particles go back to the pool before their emitter does, because DeleteAll reaches
			// the pool through the emitter's system pointer.
			anEmitter->DeleteAll();
			anEmitter->particles.RemoveAll();
			holder->emitters.DataArrayFree(anEmitter);
		}
	}
	emitters.RemoveAll();
	dead = true;
}

void TarvParticleSystem::Update()
{
	if (dontUpdate)
		return;
	// NOTE: next is read after each update, so an emitter appended by a cross-fade during this
	// walk is updated in it too.
	for (auto* aNode = emitters.head; aNode != nullptr; aNode = aNode->next)
	{
		TarvParticleEmitter* anEmitter = holder->emitters.DataArrayTryToGet(aNode->value);
		if (anEmitter != nullptr && !anEmitter->dead)
			anEmitter->Update();
	}
	// A second pass is needed because the updates above can kill emitters or add new ones. A dead
	// emitter still keeps the system alive if it is a cross-fade target that holds particles.
	bool anAlive = false;
	for (auto* aNode = emitters.head; aNode != nullptr && !anAlive; aNode = aNode->next)
	{
		TarvParticleEmitter* anEmitter = holder->emitters.DataArrayTryToGet(aNode->value);
		if (anEmitter == nullptr)
			continue;
		if (!anEmitter->dead)
			anAlive = true;
		else if (FloatTrackIsSet(anEmitter->emitterDef->CrossFadeDuration) && anEmitter->particles.count > 0)
			anAlive = true;
	}
	// Only the flag is set here. The emitters and particles stay in their pools until
	// ParticleSystemDie or the destructor frees them.
	if (!anAlive)
		dead = true;
}

// The position is absolute. Each emitter works out its own distance to it, since their centres can
// differ.
void TarvParticleSystem::SystemMove(float theX, float theY)
{
	for (auto* aNode = emitters.head; aNode != nullptr; aNode = aNode->next)
	{
		if (TarvParticleEmitter* anEmitter = holder->emitters.DataArrayTryToGet(aNode->value))
			anEmitter->SystemMove(theX, theY);
	}
}

namespace
{

// Calls theFunc on every emitter of the system whose definition has the name, or on all for null.
template <typename F> void ForEachNamedEmitter(TarvParticleSystem* theSystem, const char* theName, F theFunc)
{
	// Only emitters that exist now are reached, dead ones still in the list included. An emitter
	// added later by a cross-fade starts with the defaults of TarvEmitterInitialize, so an
	// override has to be applied again to reach it.
	if (theSystem->holder == nullptr)
		return;
	for (auto* aNode = theSystem->emitters.head; aNode != nullptr; aNode = aNode->next)
	{
		TarvParticleEmitter* anEmitter = theSystem->holder->emitters.DataArrayTryToGet(aNode->value);
		if (anEmitter == nullptr)
			continue;
		if (theName == nullptr || NameMatches(anEmitter->emitterDef, theName))
			theFunc(anEmitter);
	}
}

} // namespace

void TarvParticleSystem::OverrideColor(const char* theEmitterName, const Color& theColor)
{
	ForEachNamedEmitter(this, theEmitterName, [&](TarvParticleEmitter* e) { e->colorOverride = theColor; });
}

void TarvParticleSystem::OverrideExtraAdditiveDraw(const char* theEmitterName, bool theEnableExtraAdditiveDraw)
{
	ForEachNamedEmitter(this, theEmitterName,
		[&](TarvParticleEmitter* e) { e->extraAdditiveDraw = theEnableExtraAdditiveDraw; });
}

void TarvParticleSystem::OverrideImage(const char* theEmitterName, Image* theImage)
{
	// Null lifts the override, since GetImage then falls back to the definition's image.
	ForEachNamedEmitter(this, theEmitterName, [&](TarvParticleEmitter* e) { e->imageOverride = theImage; });
}

void TarvParticleSystem::OverrideFrame(const char* theEmitterName, int theFrame)
{
	ForEachNamedEmitter(this, theEmitterName, [&](TarvParticleEmitter* e) { e->frameOverride = theFrame; });
}

void TarvParticleSystem::OverrideScale(const char* theEmitterName, float theScale)
{
	ForEachNamedEmitter(this, theEmitterName, [&](TarvParticleEmitter* e) { e->scaleOverride = theScale; });
}

// Returns the first match in list order, ignoring case and whether the emitter is dead. After a
// cross-fade several emitters can share one definition, and the later ones can't be reached this
// way.
TarvParticleEmitter* TarvParticleSystem::FindEmitterByName(const char* theEmitterName)
{
	if (theEmitterName == nullptr || holder == nullptr)
		return nullptr;
	for (auto* aNode = emitters.head; aNode != nullptr; aNode = aNode->next)
	{
		TarvParticleEmitter* anEmitter = holder->emitters.DataArrayTryToGet(aNode->value);
		if (anEmitter != nullptr && NameMatches(anEmitter->emitterDef, theEmitterName))
			return anEmitter;
	}
	return nullptr;
}

// Searches the definitions and not the running emitters, so it also finds cross-fade targets that
// have no emitter yet.
TarvEmitterDefinition* TarvParticleSystem::FindEmitterDefByName(const char* theEmitterName)
{
	if (theEmitterName == nullptr || particleDef == nullptr)
		return nullptr;
	for (TarvEmitterDefinition& anEmitterDef : particleDef->emitters)
	{
		if (NameMatches(&anEmitterDef, theEmitterName))
			return &anEmitterDef;
	}
	return nullptr;
}

// Gives each emitter of another definition a new emitter of the target definition, then hands its
// particles over to it. The old emitters stay in the list and finish once their countdown has run
// out.
bool TarvParticleSystem::CrossFade(const char* theEmitterName)
{
	TarvEmitterDefinition* aTargetDef = FindEmitterDefByName(theEmitterName);
	if (aTargetDef == nullptr)
	{
		TarvTrace("Can't find cross fade emitter: %s\n", theEmitterName != nullptr ? theEmitterName : "");
		return false;
	}
	if (!FloatTrackIsSet(aTargetDef->CrossFadeDuration))
	{
		TarvTrace("Can't cross fade without duration set: %s\n", theEmitterName);
		return false;
	}
	// Reserves one free slot per listed emitter, which is the most the loop below can need itself:
	// 3 listed emitters need 3 free slots. Without that room the whole system dies and not just
	// the cross-fade.
	if (holder->emitters.maxSize < uint32_t(emitters.count) + holder->emitters.size)
	{
		TarvTrace("Too many emitters to cross fade\n");
		ParticleSystemDie();
		return false;
	}
	// The new emitters are appended to the list being walked; their definition is the target's,
	// so the walk passes over them.
	for (auto* aNode = emitters.head; aNode != nullptr; aNode = aNode->next)
	{
		TarvParticleEmitter* anEmitter = holder->emitters.DataArrayTryToGet(aNode->value);
		if (anEmitter == nullptr || anEmitter->emitterDef == aTargetDef)
			continue;
		TarvParticleEmitter* aNewEmitter = holder->emitters.DataArrayAlloc();
		if (aNewEmitter == nullptr)
			break;
		// The new emitter starts at the old one's current centre, which a SystemPosition field may
		// have moved away from the system's start position.
		aNewEmitter->TarvEmitterInitialize(anEmitter->center.x, anEmitter->center.y, this, aTargetDef);
		emitters.AddTail(holder->emitters.DataArrayGetID(aNewEmitter));
		anEmitter->CrossFadeEmitter(aNewEmitter);
	}
	return true;
}

// ---- Emitter ----

TarvParticleEmitter::TarvParticleEmitter() :
	emitterDef(nullptr), system(nullptr), spawnAccumulator(0), center { 0, 0 }, spawnedCount(0), systemAge(-1),
	systemDuration(1), systemTime(-1), lastSystemTime(-1), dead(false), colorOverride(Color::White),
	extraAdditiveDraw(false), scaleOverride(1), imageOverride(nullptr), crossFadeTarget(0), crossFadeCountdown(0),
	frameOverride(-1), systemTrackInterp {}, systemFieldInterp {}
{
}

TarvParticleEmitter::~TarvParticleEmitter() = default;

TarvParticleHolder* TarvParticleEmitter::Holder() const
{
	return system != nullptr ? system->holder : nullptr;
}

Image* TarvParticleEmitter::GetImage() const
{
	if (imageOverride != nullptr)
		return imageOverride;
	return emitterDef != nullptr ? emitterDef->Image : nullptr;
}

void TarvParticleEmitter::TarvEmitterInitialize(float theX, float theY, TarvParticleSystem* theSystem,
	TarvEmitterDefinition* theEmitterDef)
{
	emitterDef = theEmitterDef;
	system = theSystem;
	systemTime = -1;
	lastSystemTime = -1;
	spawnAccumulator = 0;
	spawnedCount = 0;
	// The Update call at the end raises this to 0, so the first tick runs at age 0. The times
	// start at -1, outside the 0 to 1 of a running emitter, to show that no tick has run.
	systemAge = -1;
	dead = false;
	colorOverride = Color::White;
	extraAdditiveDraw = false;
	scaleOverride = 1;
	imageOverride = nullptr;
	frameOverride = -1;
	crossFadeTarget = 0;
	crossFadeCountdown = 0;
	// Must be set before the Update call below, which can already add particles to this list.
	particles.allocator = &theSystem->holder->particleListAllocator;
	center = { theX, theY };

	// Without a SystemDuration the emitter lasts as long as its particles' duration track says at
	// time 0. That branch makes no draw, so the number of draws depends on the definition.
	float aDuration;
	if (FloatTrackIsSet(theEmitterDef->SystemDuration))
		aDuration = FloatTrackEvaluate(theEmitterDef->SystemDuration, 0, RandInterp());
	else
		aDuration = FloatTrackEvaluate(theEmitterDef->ParticleDuration, 0, 1);
	// A track value below 1, such as 0.6, truncates to 0 and is raised to 1, so an emitter lasts
	// at least one tick.
	systemDuration = std::max(1, int(aDuration));

	// These draws must come before Update, which already uses them to move the centre and to
	// spawn. They are kept for the emitter's whole life.
	for (int i = 0; i < FieldCount(theEmitterDef->SystemField); i++)
	{
		systemFieldInterp[i][0] = RandInterp();
		systemFieldInterp[i][1] = RandInterp();
	}
	for (float& anInterp : systemTrackInterp)
		anInterp = RandInterp();
	Update();
}

float TarvParticleEmitter::ParticleTrackEvaluate(const FloatParameterTrack& theTrack, TarvParticle* theParticle,
	ParticleTracks theInterp)
{
	// The stored random value is used at each evaluation, so a particle stays on one curve within
	// the track's range and doesn't jump between ticks.
	return FloatTrackEvaluate(theTrack, theParticle->time, theParticle->trackInterp[int(theInterp)]);
}

float TarvParticleEmitter::SystemTrackEvaluate(const FloatParameterTrack& theTrack, ParticleSystemTracks theInterp)
{
	// Uses this emitter's own time and random values. UpdateSpawning calls it on the cross-fade
	// target, so the target's clock drives the rate there.
	return FloatTrackEvaluate(theTrack, systemTime, systemTrackInterp[int(theInterp)]);
}

void TarvParticleEmitter::Update()
{
	if (dead)
		return;
	TarvParticleHolder* aHolder = Holder();
	systemAge++;
	bool aFinishing = false;
	int aTicks = systemAge;
	// With a duration of 3, three ticks run at ages 0, 1 and 2. The fourth sees age 3 and either
	// wraps to 0 for a looping emitter or stays at 2 and begins to finish. As the age is held at
	// 2, later ticks come back here until the emitter has no particles left.
	if (systemAge >= systemDuration)
	{
		if (TestParticleFlag(emitterDef->ParticleFlags, TarvParticleFlags::SystemLoops))
		{
			systemAge = 0;
			aTicks = 0;
		}
		else
		{
			systemAge = systemDuration - 1;
			aTicks = systemDuration - 1;
			aFinishing = true;
		}
	}
	// A cross-fade overrules looping: when the countdown reaches 0, the emitter finishes even if
	// SystemLoops has just reset its age.
	if (crossFadeCountdown > 0)
	{
		crossFadeCountdown--;
		if (crossFadeCountdown == 0)
			aFinishing = true;
	}
	if (crossFadeTarget != 0)
	{
		// With its target freed or dead, the emitter has nothing left to fade to and finishes
		// early.
		TarvParticleEmitter* aTarget = aHolder->emitters.DataArrayTryToGet(crossFadeTarget);
		if (aTarget == nullptr || aTarget->dead)
			aFinishing = true;
	}
	systemTime = TimeOf(aTicks, systemDuration);

	// The centre moves first, so the particle fields and new particles in this tick work from its
	// new place.
	for (int i = 0; i < FieldCount(emitterDef->SystemField); i++)
		UpdateSystemField(&emitterDef->SystemField[i], systemTime, i);

	// Deleting changes the list, and deleting one particle can take its cross-fade partner along,
	// so the walk uses a copy of the ids.
	IdSnapshot aSnapshot(particles);
	for (int i = 0; i < aSnapshot.count; i++)
	{
		TarvParticle* aParticle = aHolder->particles.DataArrayTryToGet(aSnapshot.ids[i]);
		if (aParticle != nullptr && !UpdateParticle(aParticle))
			DeleteParticle(aParticle);
	}
	// Comes after the particle updates because SpawnParticle runs the first update of a new
	// particle itself. In the other order new particles would be updated twice in their first
	// tick.
	UpdateSpawning();

	if (aFinishing)
	{
		// Particles that are fading out stay, and they keep the emitter alive until their newer
		// partners are deleted and take them along.
		DeleteNonCrossFading();
		if (particles.count == 0)
		{
			dead = true;
			return;
		}
	}
	lastSystemTime = systemTime;
}

void TarvParticleEmitter::UpdateSpawning()
{
	TarvParticleHolder* aHolder = Holder();
	// During a cross-fade the rate and limits come from the target, while the accumulator, the
	// live count and the launch count remain this emitter's own. Particles are still launched from
	// this emitter's definition and then faded to the target at once.
	TarvParticleEmitter* aTarget = aHolder->emitters.DataArrayTryToGet(crossFadeTarget);
	TarvParticleEmitter* aSource = aTarget != nullptr ? aTarget : this;
	TarvEmitterDefinition* aDef = aSource->emitterDef;

	const float aRate = aSource->SystemTrackEvaluate(aDef->SpawnRate, ParticleSystemTracks::SpawnRate);
	// A rate of 250 adds 2.5 per tick: the first tick launches 2 and carries 0.5, the next reaches
	// 3 and carries nothing. The carry is settled before the limits apply, so launches cut by a
	// limit aren't made up later.
	const float anAccum = float(double(aRate) * 0.01 + double(spawnAccumulator));
	int aCount = int(anAccum);
	spawnAccumulator = anAccum - float(aCount);

	const int aLive = particles.count;
	// A negative limit switches the test off. With 3 live particles, a minimum of 5 raises a count
	// of 0 to 2, and a maximum of 4 then cuts it to 1: the maximum comes second and so wins over
	// the minimum.
	int aLimit = int(aSource->SystemTrackEvaluate(aDef->SpawnMinActive, ParticleSystemTracks::SpawnMinActive));
	if (aLimit >= 0)
		aCount = std::max(aCount, aLimit - aLive);
	aLimit = int(aSource->SystemTrackEvaluate(aDef->SpawnMaxActive, ParticleSystemTracks::SpawnMaxActive));
	if (aLimit >= 0)
		aCount = std::min(aCount, aLimit - aLive);
	// This limit counts all launches since the emitter started, not the live particles. The count
	// can become negative here, in which case the loop below doesn't run.
	if (FloatTrackIsSet(aDef->SpawnMaxLaunched))
	{
		aLimit = int(aSource->SystemTrackEvaluate(aDef->SpawnMaxLaunched, ParticleSystemTracks::SpawnMaxLaunched));
		aCount = std::min(aCount, aLimit - spawnedCount);
	}

	for (int i = 0; i < aCount; i++)
	{
		TarvParticle* aParticle = SpawnParticle(i, aCount);
		if (aParticle != nullptr && aTarget != nullptr)
			CrossFadeParticle(aParticle, aTarget);
	}
}

namespace
{

// The launch angle in radians; may draw once from the game's generator.
float LaunchAngleOf(TarvParticleEmitter* e, float theR5, int theSpawnIndex, int theSpawnCount)
{
	TarvEmitterDefinition* aDef = e->emitterDef;
	const float anAngle = FloatTrackEvaluate(aDef->LaunchAngle, e->systemTime, theR5);
	switch (TarvEmitterType(aDef->EmitterType))
	{
	case TarvEmitterType::CirclePath:
	{
		// A path value of 1 is a full turn, so 0.25 adds a quarter turn to the launch angle.
		const float aPath = e->SystemTrackEvaluate(aDef->EmitterPath, ParticleSystemTracks::EmitterPath);
		return float(double(2 * aPath) * kPi) + anAngle * kDegToRadF;
	}
	case TarvEmitterType::CircleEvenSpacing:
		// Spreads one tick's batch evenly: 4 particles get 0, 90, 180 and 270 degrees on top of
		// the launch angle. CrossFadeParticle spawns with index 0 of 1 and so adds nothing.
		return float(double(anAngle * kDegToRadF) + double(theSpawnIndex) * kTwoPi / double(theSpawnCount));
	default:
		// A launch angle that is constantly zero means any direction and not straight along angle
		// 0. Only this branch draws from the generator.
		if (FloatTrackIsConstantZero(aDef->LaunchAngle))
			return Vorla::Rand(kTwoPiF);
		return anAngle * kDegToRadF;
	}
}

// Where a BoxPath emitter spawns: around the box from its top-left corner, down the left side,
// along the bottom, up the right side and back along the top.
VorlaVector2 BoxPathOffset(TarvParticleEmitter* e)
{
	TarvEmitterDefinition* aDef = e->emitterDef;
	// The random values 0 and 1 ask for the two ends of the box tracks, which gives the box's
	// edges without a draw.
	const float x0 = FloatTrackEvaluate(aDef->EmitterBoxX, e->systemTime, 0);
	const float x1 = FloatTrackEvaluate(aDef->EmitterBoxX, e->systemTime, 1);
	const float y0 = FloatTrackEvaluate(aDef->EmitterBoxY, e->systemTime, 0);
	const float y1 = FloatTrackEvaluate(aDef->EmitterBoxY, e->systemTime, 1);
	const float w = x1 - x0;
	const float h = y1 - y0;
	// The distance travelled along the outline. For a box of 40 by 20 at the origin the outline is
	// 120: a path of 0.25 gives 30, which is 20 down the left side and 10 along the bottom, at
	// (10, 20). A path of 0.5 gives 60, the corner at (40, 20).
	const float d = (w + 2 * h + w) * e->SystemTrackEvaluate(aDef->EmitterPath, ParticleSystemTracks::EmitterPath);
	if (h > d)
		return { x0, y0 + d };
	if (w + h > d)
		return { x0 + d - h, y1 };
	if (w + 2 * h > d)
		return { x1, y1 - (d - h - w) };
	return { x1 - (d - 2 * h - w), y0 };
}

// The spawn offset from the centre; draws once (circles) or twice (box) from the generator.
VorlaVector2 SpawnOffsetOf(TarvParticleEmitter* e, float theAngle)
{
	TarvEmitterDefinition* aDef = e->emitterDef;
	switch (TarvEmitterType(aDef->EmitterType))
	{
	case TarvEmitterType::Circle:
	case TarvEmitterType::CirclePath:
	case TarvEmitterType::CircleEvenSpacing:
	{
		const float aRadius = FloatTrackEvaluate(aDef->EmitterRadius, e->systemTime, RandInterp());
		// Sine goes to x and cosine to y, so angle 0 points along +y and a quarter turn along +x.
		// The launch velocity uses the same convention, so particles leave a circle straight
		// outwards when speed and radius are positive.
		return { std::sin(theAngle) * aRadius, std::cos(theAngle) * aRadius };
	}
	case TarvEmitterType::Box:
	{
		const float r6 = RandInterp();
		const float r7 = RandInterp();
		return { FloatTrackEvaluate(aDef->EmitterBoxX, e->systemTime, r6),
			FloatTrackEvaluate(aDef->EmitterBoxY, e->systemTime, r7) };
	}
	case TarvEmitterType::BoxPath:
		return BoxPathOffset(e);
	}
	return { 0, 0 };
}

} // namespace

TarvParticle* TarvParticleEmitter::SpawnParticle(int theSpawnIndex, int theSpawnCount)
{
	TarvParticleHolder* aHolder = Holder();
	// A full pool returns before any random draw is made for the particle.
	if (aHolder->particles.size >= aHolder->particles.maxSize)
	{
		TarvTraceWithoutSpamming("Too many particles '%s'\n", emitterDef->Name != nullptr ? emitterDef->Name : "");
		return nullptr;
	}
	TarvParticle* p = aHolder->particles.DataArrayAlloc();
	for (int i = 0; i < FieldCount(emitterDef->Field); i++)
	{
		p->fieldInterp[i][0] = RandInterp();
		p->fieldInterp[i][1] = RandInterp();
	}
	for (float& anInterp : p->trackInterp)
		anInterp = RandInterp();
	// r3 and r4 are used only near the end, for the emitter offset, but are drawn here. Moving the
	// draws to where they are used would change which values the other settings get.
	const float r1 = RandInterp();
	const float r2 = RandInterp();
	const float r3 = RandInterp();
	const float r4 = RandInterp();

	p->duration = std::max(1, int(FloatTrackEvaluate(emitterDef->ParticleDuration, systemTime, r1)));
	p->emitter = this;
	p->age = 0;
	p->time = -1;
	p->lastTime = -1;
	if (TestParticleFlag(emitterDef->ParticleFlags, TarvParticleFlags::RandomStartTime))
		p->age = Vorla::Rand(p->duration);

	const float aSpeed = FloatTrackEvaluate(emitterDef->LaunchSpeed, systemTime, r2) * 0.01f;
	const float r5 = RandInterp();
	const float anAngle = LaunchAngleOf(this, r5, theSpawnIndex, theSpawnCount);
	const VorlaVector2 anOffset = SpawnOffsetOf(this, anAngle);
	const float s1 = RandInterp();
	const float s2 = RandInterp();
	const float kx = FloatTrackEvaluate(emitterDef->EmitterSkewX, systemTime, s1);
	const float ky = FloatTrackEvaluate(emitterDef->EmitterSkewY, systemTime, s2);

	p->velocity = { std::sin(anAngle) * aSpeed, std::cos(anAngle) * aSpeed };
	// The skew shears the offset: with an offset of (10, 4) and kx of 0.5, x becomes 10 + 0.5 * 4
	// = 12. Both axes read the unskewed offset, so neither result feeds into the other.
	p->position = { center.x + anOffset.x + kx * anOffset.y, center.y + anOffset.y + ky * anOffset.x };
	p->position.x += FloatTrackEvaluate(emitterDef->EmitterOffsetX, systemTime, r3);
	p->position.y += FloatTrackEvaluate(emitterDef->EmitterOffsetY, systemTime, r4);

	p->animTime = 0;
	// Animated particles start at the first frame without a draw, while others pick one frame at
	// random.
	if (emitterDef->Animated != 0 || FloatTrackIsSet(emitterDef->AnimationRate))
		p->frame = 0;
	else
		p->frame = Vorla::Rand(emitterDef->ImageFrames);

	// RandomLaunchSpin wins when both spin flags are set, and it alone costs a draw.
	if (TestParticleFlag(emitterDef->ParticleFlags, TarvParticleFlags::RandomLaunchSpin))
		p->spinAngle = Vorla::Rand(kTwoPiF);
	else if (TestParticleFlag(emitterDef->ParticleFlags, TarvParticleFlags::AlignLaunchSpin))
		p->spinAngle = anAngle;
	else
		p->spinAngle = 0;
	p->spinVelocity = 0;
	p->crossFadePartner = 0;
	p->crossFadeDuration = 0;

	particles.AddHead(aHolder->particles.DataArrayGetID(p));
	spawnedCount++;
	// The first update replaces the starting time of -1, applies the fields and moves the particle
	// by one step of its velocity. The age is therefore one tick further on when the caller gets
	// it.
	UpdateParticle(p);
	return p;
}

// Returns false when the particle must go; deleting it is left to the caller.
bool TarvParticleEmitter::UpdateParticle(TarvParticle* p)
{
	// At the end of its life a looping particle restarts, so it doesn't reach its OnDuration
	// emitter. One that isn't fading yet tries to cross-fade to that emitter and dies if it can't.
	// One that is already fading is held at its last tick until its newer partner is deleted.
	if (p->age >= p->duration)
	{
		if (TestParticleFlag(emitterDef->ParticleFlags, TarvParticleFlags::ParticleLoops))
			p->age = 0;
		else if (p->crossFadeDuration <= 0)
		{
			const char* anOnDuration = emitterDef->OnDuration;
			if (anOnDuration == nullptr || *anOnDuration == '\0' || !CrossFadeParticleToName(p, anOnDuration))
				return false;
		}
		else
			p->age = p->duration - 1;
	}
	// The partner link is set on the newer particle of a cross-fade. If the older one has gone,
	// the newer goes too.
	if (p->crossFadePartner != 0 && Holder()->particles.DataArrayTryToGet(p->crossFadePartner) == nullptr)
		return false;

	p->time = TimeOf(p->age, p->duration);
	for (int i = 0; i < FieldCount(emitterDef->Field); i++)
		UpdateParticleField(p, &emitterDef->Field[i], p->time, i);
	// The fields have run by now, so a change of velocity already counts in this tick's step.
	p->position.x += p->velocity.x;
	p->position.y += p->velocity.y;

	const float aSpinSpeed = ParticleTrackEvaluate(emitterDef->ParticleSpinSpeed, p, ParticleTracks::ParticleSpinSpeed);
	const float aSpinAngle = ParticleTrackEvaluate(emitterDef->ParticleSpinAngle, p, ParticleTracks::ParticleSpinAngle);
	const float aLastSpinAngle = FloatTrackEvaluateFromLastTime(emitterDef->ParticleSpinAngle, p->lastTime,
		p->trackInterp[int(ParticleTracks::ParticleSpinAngle)]);
	// The speed track counts in hundredths of a degree per tick, and the angle track adds only its
	// change. A speed of 200 and an angle going from 30 to 35 turn the particle by 2 + 5 = 7
	// degrees. spinVelocity is already in radians and is added unconverted.
	p->spinAngle += (float(double(aSpinSpeed) * 0.01) + (aSpinAngle - aLastSpinAngle)) * kDegToRadF + p->spinVelocity;

	if (FloatTrackIsSet(emitterDef->AnimationRate))
	{
		const float aRate = ParticleTrackEvaluate(emitterDef->AnimationRate, p, ParticleTracks::AnimationRate);
		// A negative rate runs the animation backwards: -0.25 wraps to 0.75.
		p->animTime += float(double(aRate) * 0.01);
		// The same as adding or taking 1 until the value is in 0 .. 1, without a loop per unit.
		if (p->animTime >= 1 || p->animTime < 0)
			p->animTime -= std::floor(p->animTime);
	}
	p->age++;
	// Set only after the tracks and fields have used the old value to work out their change since
	// the last tick.
	p->lastTime = p->time;
	return true;
}

namespace
{

// u(v) of the shake: 0 .. 32767 onto -1 .. 1.
float ShakeUnit(int theValue)
{
	return float(theValue) / float(TarvRand::kRandMax) * 2 - 1;
}

// Takes back last tick's shake offset and adds this tick's. Both come from a generator seeded with
// the frame times the particle's id, so the same frame always gives the same offset.
void ApplyShake(TarvParticle* p, uint32_t theKey, float X, float Y, float theLastX, float theLastY)
{
	// At age 0 the previous frame is the last one of the particle's life, as for a looping
	// particle that has just restarted. With a duration of 30, age 12 takes back frame 11 and age
	// 0 takes back frame 29.
	const uint32_t aPrevFrame = p->age == 0 ? uint32_t(p->duration - 1) : uint32_t(p->age - 1);
	// Repeating the old seed gives the old offset again, so it needn't be stored in the particle.
	// Both passes must draw x before y, or the wrong amounts would be taken back. This local
	// generator leaves the game's own draws alone.
	TarvRand aRand(aPrevFrame * theKey);
	p->position.x -= ShakeUnit(aRand.Next()) * theLastX;
	p->position.y -= ShakeUnit(aRand.Next()) * theLastY;
	aRand.SRand(uint32_t(p->age) * theKey);
	p->position.x += ShakeUnit(aRand.Next()) * X;
	p->position.y += ShakeUnit(aRand.Next()) * Y;
}

} // namespace

void TarvParticleEmitter::UpdateParticleField(TarvParticle* p, ParticleField* theField, float theTime, int theFieldIndex)
{
	const float anInterpX = p->fieldInterp[theFieldIndex][0];
	const float anInterpY = p->fieldInterp[theFieldIndex][1];
	const float X = FloatTrackEvaluate(theField->x, theTime, anInterpX);
	const float Y = FloatTrackEvaluate(theField->y, theTime, anInterpY);
	const float aLastX = FloatTrackEvaluateFromLastTime(theField->x, p->lastTime, anInterpX);
	const float aLastY = FloatTrackEvaluateFromLastTime(theField->y, p->lastTime, anInterpY);
	// The distance is measured from the emitter's present centre, so these fields move along with
	// the emitter.
	const float dx = p->position.x - center.x;
	const float dy = p->position.y - center.y;
	const float r = std::sqrt(dx * dx + dy * dy);

	switch (TarvParticleFieldType(theField->FieldType))
	{
	case TarvParticleFieldType::Friction:
		// X and Y are the share of speed lost per tick: 0.1 keeps 90 percent.
		p->velocity.x *= 1 - X;
		p->velocity.y *= 1 - Y;
		break;
	case TarvParticleFieldType::Acceleration:
		p->velocity.x += X * 0.01f;
		p->velocity.y += Y * 0.01f;
		break;
	case TarvParticleFieldType::Attractor:
		// Works like a spring towards the point (X, Y) from the centre, pulling harder with
		// distance. With X at 0 and the particle 50 to the right, velocity.x changes by -0.5 per
		// tick.
		p->velocity.x += (X - dx) * 0.01f;
		p->velocity.y += (Y - dy) * 0.01f;
		break;
	case TarvParticleFieldType::MaxVelocity:
		// Each axis is limited by itself, so with X and Y at 3 a diagonal speed can still reach
		// about 4.24.
		p->velocity.x = p->velocity.x < -X ? -X : (p->velocity.x > X ? X : p->velocity.x);
		p->velocity.y = p->velocity.y < -Y ? -Y : (p->velocity.y > Y ? Y : p->velocity.y);
		break;
	case TarvParticleFieldType::Velocity:
		// Shifts the position directly and leaves the velocity alone, so the effect ends with the
		// field's value, unlike Acceleration, which builds up.
		p->position.x += float(double(X) * 0.01);
		p->position.y += float(double(Y) * 0.01);
		break;
	case TarvParticleFieldType::Position:
		// Only the track's change is added, so the launch position and movement from other sources
		// are kept.
		p->position.x += X - aLastX;
		p->position.y += Y - aLastY;
		break;
	case TarvParticleFieldType::GroundConstraint:
	{
		const float aGround = center.y + Y;
		if (p->position.y > aGround)
		{
			p->position.y = aGround;
			const float aSpin = ParticleTrackEvaluate(emitterDef->CollisionSpin, p, ParticleTracks::CollisionSpin);
			// The spin must be read before the velocity is reflected, since it depends on the
			// speed of impact. With a velocity.y of 4, a CollisionSpin of 50 gives 0.2 radians per
			// tick, and a CollisionReflect of 0.5 then sends the particle back up at -2.
			p->spinVelocity = aSpin / 1000 * p->velocity.y;
			const float R = ParticleTrackEvaluate(emitterDef->CollisionReflect, p, ParticleTracks::CollisionReflect);
			p->velocity = { p->velocity.x * R, p->velocity.y * -R };
		}
		break;
	}
	case TarvParticleFieldType::Shake:
		// The id serves as the seed key, so particles of the same age still shake differently.
		ApplyShake(p, Holder()->particles.DataArrayGetID(p), X, Y, aLastX, aLastY);
		break;
	case TarvParticleFieldType::Circle:
		// At the exact centre there is no direction to move in, and the division by r would fail.
		if (r != 0)
		{
			// X is a fixed step and Y grows with the distance. With X at 100 and Y at 0, a
			// particle 10 to the right of the centre moves 1 along +y, at a right angle to the
			// radius.
			const float s = float(double(X + Y * r) * 0.01);
			p->position.x += s * -dy / r;
			p->position.y += s * dx / r;
		}
		break;
	case TarvParticleFieldType::Away:
		if (r != 0)
		{
			const float s = float(double(X + Y * r) * 0.01);
			// The same step size as for Circle, but along the radius: positive values push
			// outwards and negative ones pull inwards.
			p->position.x += s * dx / r;
			p->position.y += s * dy / r;
		}
		break;
	default:
		break;
	}
}

void TarvParticleEmitter::UpdateSystemField(ParticleField* theField, float theTime, int theFieldIndex)
{
	// SystemPosition is the one field type that acts on the emitter; UpdateParticleField ignores
	// it in turn.
	if (TarvParticleFieldType(theField->FieldType) != TarvParticleFieldType::SystemPosition)
		return;
	const float anInterpX = systemFieldInterp[theFieldIndex][0];
	const float anInterpY = systemFieldInterp[theFieldIndex][1];
	const float X = FloatTrackEvaluate(theField->x, theTime, anInterpX);
	const float Y = FloatTrackEvaluate(theField->y, theTime, anInterpY);
	const float aLastX = FloatTrackEvaluateFromLastTime(theField->x, lastSystemTime, anInterpX);
	const float aLastY = FloatTrackEvaluateFromLastTime(theField->y, lastSystemTime, anInterpY);
	// Adding only the change keeps the place that SystemMove or the start gave the centre.
	center.x += X - aLastX;
	center.y += Y - aLastY;
}

// ---- Deletes ----

void TarvParticleEmitter::DeleteParticle(TarvParticle* p)
{
	TarvParticleHolder* aHolder = Holder();
	// Deleting the newer particle of a cross-fade also deletes the older one. The older has no
	// link back, so the recursion doesn't return to p.
	if (TarvParticle* aPartner = aHolder->particles.DataArrayTryToGet(p->crossFadePartner))
	{
		// The partner usually belongs to another emitter, and its id must be removed from that
		// emitter's list.
		aPartner->emitter->DeleteParticle(aPartner);
		p->crossFadePartner = 0;
	}
	// The id has to be read before the slot is freed, as the list holds ids and not pointers.
	const ParticleID anId = aHolder->particles.DataArrayGetID(p);
	for (auto* aNode = particles.head; aNode != nullptr; aNode = aNode->next)
	{
		if (aNode->value == anId)
		{
			particles.RemoveAt(aNode);
			break;
		}
	}
	aHolder->particles.DataArrayFree(p);
}

void TarvParticleEmitter::DeleteAll()
{
	TarvParticleHolder* aHolder = Holder();
	// Cross-fade partners aren't followed here, so older particles in other emitters stay.
	while (particles.count > 0)
	{
		const ParticleID anId = particles.RemoveHead();
		if (aHolder != nullptr)
			aHolder->particles.DataArrayFree(aHolder->particles.DataArrayTryToGet(anId));
	}
}

void TarvParticleEmitter::DeleteNonCrossFading()
{
	TarvParticleHolder* aHolder = Holder();
	IdSnapshot aSnapshot(particles);
	for (int i = 0; i < aSnapshot.count; i++)
	{
		TarvParticle* aParticle = aHolder->particles.DataArrayTryToGet(aSnapshot.ids[i]);
		// A crossFadeDuration above 0 marks the older side of a cross-fade. A newer particle that
		// isn't itself fading out is deleted here, and its older partner goes with it.
		if (aParticle != nullptr && aParticle->crossFadeDuration <= 0)
			DeleteParticle(aParticle);
	}
}

// ---- Cross-fades ----

bool TarvParticleEmitter::CrossFadeParticle(TarvParticle* p, TarvParticleEmitter* theToEmitter)
{
	if (p->crossFadeDuration > 0)
	{
		TarvTrace("We don't support cross fading more than one at a time\n");
		return false;
	}
	TarvEmitterDefinition* aToDef = theToEmitter->emitterDef;
	if (!FloatTrackIsSet(aToDef->CrossFadeDuration))
	{
		TarvTrace("Can't cross fade to emitter that doesn't have CrossFadeDuration");
		return false;
	}
	// The new particle launches from the target emitter's own settings and centre and doesn't take
	// over p's position.
	TarvParticle* aNew = theToEmitter->SpawnParticle(0, 1);
	if (aNew == nullptr)
		return false;
	// When the whole emitter is fading, the particle gets only the time that is left: with 20
	// ticks on the countdown it gets 20. Otherwise the target's track decides, read with a fixed 0
	// so that no draw is made.
	int aDuration = crossFadeCountdown;
	if (aDuration <= 0)
		aDuration = std::max(1, int(FloatTrackEvaluate(aToDef->CrossFadeDuration, systemTime, 0)));
	p->crossFadeDuration = aDuration;
	// Without a ParticleDuration of its own the new particle lives just as long as the fade. Its
	// end then deletes p too, through the link set below.
	if (!FloatTrackIsSet(aToDef->ParticleDuration))
		aNew->duration = aDuration;
	aNew->crossFadePartner = Holder()->particles.DataArrayGetID(p);
	return true;
}

bool TarvParticleEmitter::CrossFadeParticleToName(TarvParticle* p, const char* theEmitterName)
{
	TarvEmitterDefinition* aDef = system->FindEmitterDefByName(theEmitterName);
	if (aDef == nullptr)
	{
		TarvTrace("Can't find emitter to cross fade: %s\n", theEmitterName);
		return false;
	}
	TarvParticleHolder* aHolder = Holder();
	if (aHolder->emitters.size >= aHolder->emitters.maxSize)
	{
		TarvTrace("Too many emitters to cross fade\n");
		return false;
	}
	TarvParticleEmitter* anEmitter = aHolder->emitters.DataArrayAlloc();
	anEmitter->TarvEmitterInitialize(center.x, center.y, system, aDef);
	// The system's update walk reads the next node late, so an emitter appended here during that
	// walk is still updated in the same pass.
	system->emitters.AddTail(aHolder->emitters.DataArrayGetID(anEmitter));
	return CrossFadeParticle(p, anEmitter);
}

void TarvParticleEmitter::CrossFadeEmitter(TarvParticleEmitter* theToEmitter)
{
	if (crossFadeCountdown > 0)
	{
		TarvTrace("We don't support cross fading emitters more than one at a time\n");
		return;
	}
	TarvEmitterDefinition* aToDef = theToEmitter->emitterDef;
	if (!FloatTrackIsSet(aToDef->CrossFadeDuration))
	{
		TarvTrace("Can't cross fade to emitter that doesn't have CrossFadeDuration");
		return;
	}
	// Must be set before the particles are handed over below, since CrossFadeParticle reads the
	// countdown as their fade time.
	crossFadeCountdown = std::max(1, int(FloatTrackEvaluate(aToDef->CrossFadeDuration, systemTime, RandInterp())));
	crossFadeTarget = Holder()->emitters.DataArrayGetID(theToEmitter);
	// A target without a SystemDuration of its own lasts only as long as the fade.
	if (!FloatTrackIsSet(aToDef->SystemDuration))
		theToEmitter->systemDuration = crossFadeCountdown;

	TarvParticleHolder* aHolder = Holder();
	IdSnapshot aSnapshot(particles);
	for (int i = 0; i < aSnapshot.count; i++)
	{
		if (TarvParticle* aParticle = aHolder->particles.DataArrayTryToGet(aSnapshot.ids[i]))
			CrossFadeParticle(aParticle, theToEmitter);
	}
}

void TarvParticleEmitter::SystemMove(float theX, float theY)
{
	const float dx = theX - center.x;
	const float dy = theY - center.y;
	if (std::fabs(dx) < kMoveEpsilon && std::fabs(dy) < kMoveEpsilon)
		return;
	center = { theX, theY };
	// With this flag the live particles stay where they are, and only later launches start from
	// the new centre.
	if (TestParticleFlag(emitterDef->ParticleFlags, TarvParticleFlags::ParticlesDontFollow))
		return;
	TarvParticleHolder* aHolder = Holder();
	for (auto* aNode = particles.head; aNode != nullptr; aNode = aNode->next)
	{
		if (TarvParticle* aParticle = aHolder->particles.DataArrayTryToGet(aNode->value))
		{
			aParticle->position.x += dx;
			aParticle->position.y += dy;
		}
	}
}

// ---- Particle ----

TarvParticle::TarvParticle() :
	emitter(nullptr), duration(0), age(0), time(0), lastTime(0), animTime(0), velocity { 0, 0 }, position { 0, 0 },
	frame(0), spinAngle(0), spinVelocity(0), crossFadePartner(0), crossFadeDuration(0), trackInterp {}, fieldInterp {}
{
}
