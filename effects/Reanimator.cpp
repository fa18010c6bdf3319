// A reanimation's lifetime, its layers and its track queries and setters, and the pool that holds
// the game's instances. The clock is in ReanimatorUpdate.cpp, attacher tracks in
// ReanimatorAttacher.cpp, drawing in ReanimatorDraw.cpp.
#include "effects/Reanimator.h"

#include "effects/ReanimAtlas.h"
#include "effects/TarvDebug.h"
#include "effects/TarvList.h"

#include <cmath>
#include <new>

namespace
{

// Each Reanimation joins a shared ReanimatorDefinition to its own array of track instances, one
// for each track of that definition. ReanimationInitialize builds the array and ReanimationDelete
// returns it, taking its length from the definition, so the two members must change together.
// PlayReanim and SetFramesForLayer select the range of frames that a named track marks out, while
// the queries and setters turn a track name into an index that serves both the definition's tracks
// and the instances. ReanimationHolder draws instances from a pool and sets their type before
// initialising them.
char FoldAscii(char theChar)
{
	return theChar >= 'A' && theChar <= 'Z' ? static_cast<char>(theChar - 'A' + 'a') : theChar;
}

// The size is given to FindGlobalAllocator both when the array is taken and when it is returned,
// so both calls must be based on the same track count.
int TrackInstanceArraySize(int theTrackCount)
{
	return theTrackCount * static_cast<int>(sizeof(ReanimatorTrackInstance));
}

} // namespace

// A name shorter than the prefix fails at its terminator, before anything past it is read. An
// empty prefix matches every name.
bool ReanimNameStartsWithI(const char* theName, const char* thePrefix)
{
	for (; *thePrefix != '\0'; theName++, thePrefix++)
	{
		if (*theName == '\0' || FoldAscii(*theName) != FoldAscii(*thePrefix))
			return false;
	}
	return true;
}

// Runs until both strings have ended, so "arm" against "arm2" fails at the fourth character, where
// the terminator meets '2'.
bool ReanimNameEqualsI(const char* theName, const char* theOther)
{
	for (; *theName != '\0' || *theOther != '\0'; theName++, theOther++)
	{
		if (FoldAscii(*theName) != FoldAscii(*theOther))
			return false;
	}
	return true;
}

ReanimatorTransform ReanimatorTransformUnset()
{
	ReanimatorTransform aTransform;
	ReanimatorTransformConstructor(&aTransform);
	return aTransform;
}

// ---- Lifetime ----

Reanimation::~Reanimation()
{
	if (!dead)
		ReanimationDie();
	// NOTE: an instance that ended by its loop rule is dead without having killed its tracks'
	// attachments; they go with it here instead of lingering unowned.
	for (int i = 0; trackInstances != nullptr && i < TrackCount(); i++)
		AttachmentDie(trackInstances[i].attachmentID);
	// Comes last because the loop above still reads attachment IDs from the array that this frees.
	ReanimationDelete();
}

int Reanimation::TrackCount() const
{
	// Without a definition the count is 0, which lets loops and queries run on an uninitialised
	// instance without touching tracks.
	return definition != nullptr ? definition->tracks.Count() : 0;
}

void Reanimation::ReanimationInitialize(float theX, float theY, ReanimatorDefinition* theDefinition)
{
	// Must precede any change to definition: the old array is destroyed and freed by the old
	// definition's track count.
	ReanimationDelete();
	if (theDefinition == nullptr)
	{
		definition = nullptr;
		frameCount = 0;
		return;
	}
	// Reads reanimationType, so callers set the type before they initialise.
	ReanimationCreateAtlas(theDefinition, reanimationType);
	definition = theDefinition;
	dead = false;
	lastFrameTime = -1.0f;
	SetPosition(theX, theY);
	animRate = theDefinition->fps;
	const int aTrackCount = theDefinition->tracks.Count();
	if (aTrackCount == 0)
	{
		// trackInstances stays null for a definition without tracks, which is why the methods
		// below test it.
		frameCount = 0;
		return;
	}
	frameCount = theDefinition->tracks[0].transforms.Count();
	const int aSize = TrackInstanceArraySize(aTrackCount);
	void* aBlock = FindGlobalAllocator(aSize)->Alloc(aSize);
	trackInstances = static_cast<ReanimatorTrackInstance*>(aBlock);
	// The allocator returns raw memory, so each instance is constructed in place;
	// ReanimationDelete calls the destructors by hand to match.
	for (int i = 0; i < aTrackCount; i++)
		new (&trackInstances[i]) ReanimatorTrackInstance();
}

void Reanimation::ReanimationInitializeType(float theX, float theY, ReanimationType theReanimType)
{
	// A type without parameters leaves the instance exactly as it was.
	if (ReanimationGetParams(theReanimType) == nullptr)
		return;
	ReanimatorEnsureDefinitionLoaded(theReanimType, false);
	reanimationType = theReanimType;
	ReanimationInitialize(theX, theY, &gReanimatorDefArray[static_cast<int>(theReanimType)]);
}

// Ends the attachments but keeps the track array, which ReanimationDelete frees later. A second
// call does nothing.
void Reanimation::ReanimationDie()
{
	if (dead)
		return;
	dead = true;
	for (int i = 0; trackInstances != nullptr && i < TrackCount(); i++)
		AttachmentDie(trackInstances[i].attachmentID);
}

void Reanimation::ReanimationDelete()
{
	if (trackInstances == nullptr)
		return;
	const int aTrackCount = TrackCount();
	for (int i = 0; i < aTrackCount; i++)
		trackInstances[i].~ReanimatorTrackInstance();
	const int aSize = TrackInstanceArraySize(aTrackCount);
	FindGlobalAllocator(aSize)->Free(trackInstances, aSize);
	trackInstances = nullptr;
}

// ---- Layers ----

void Reanimation::PlayReanim(const char* theTrackName, ReanimLoopType theLoopType, int theBlendTime, float theAnimRate)
{
	// Called before the clock and frame range change, while they still describe the old animation.
	if (theBlendTime > 0)
		StartBlend(theBlendTime);
	// A rate of 0 means keep the current one. This has to come before animTime is set, because the
	// sign of the rate decides which end playback starts from.
	if (theAnimRate != 0.0f)
		animRate = theAnimRate;
	loopType = theLoopType;
	loopCount = 0;
	// Backward playback starts just below 1, the end of the range; forward playback starts at 0.
	animTime = animRate < 0.0f ? 0.99999988f : 0.0f;
	lastFrameTime = -1.0f;
	GetFramesForLayer(theTrackName, frameStart, frameCount);
}

// Unlike PlayReanim, this leaves the loop type, loop count and rate alone.
void Reanimation::SetFramesForLayer(const char* theTrackName)
{
	animTime = animRate < 0.0f ? 0.99999988f : 0.0f;
	lastFrameTime = -1.0f;
	GetFramesForLayer(theTrackName, frameStart, frameCount);
}

void Reanimation::GetFramesForLayer(const char* theTrackName, int& theFrameStart, int& theFrameCount)
{
	if (TrackCount() == 0)
	{
		theFrameStart = 0;
		theFrameCount = 0;
		return;
	}
	// An unknown name resolves to track 0, so its range is used instead.
	const ReanimatorTrack& aTrack = definition->tracks[FindTrackIndex(theTrackName)];
	int aFirst = -1;
	int aLast = -1;
	// Finds the first and last frames whose f is not negative. With f values -1, -1, 0, 0, -1, 0
	// the result is start 2 and count 4: the gap at frame 4 is included.
	for (int i = 0; i < aTrack.transforms.Count(); i++)
	{
		if (aTrack.transforms[i].f >= 0.0f)
		{
			if (aFirst < 0)
				aFirst = i;
			aLast = i;
		}
	}
	// A track with no such frame yields the single frame 0, so the count does not become 0.
	if (aFirst < 0)
	{
		theFrameStart = 0;
		theFrameCount = 1;
		return;
	}
	theFrameStart = aFirst;
	theFrameCount = aLast - aFirst + 1;
}

bool Reanimation::IsAnimPlaying(const char* theTrackName)
{
	int aStart = 0;
	int aCount = 0;
	GetFramesForLayer(theTrackName, aStart, aCount);
	// Compares ranges, not names, so two layers that mark the same frames both count as playing.
	return frameStart == aStart && frameCount == aCount;
}

void Reanimation::SetBasePoseFromAnim(const char* theTrackName)
{
	int aStart = 0;
	int aCount = 0;
	GetFramesForLayer(theTrackName, aStart, aCount);
	frameBasePose = aStart;
}

// ---- Queries and setters ----

int Reanimation::FindTrackIndex(const char* theTrackName)
{
	for (int i = 0; i < TrackCount(); i++)
	{
		if (ReanimNameEqualsI(definition->tracks[i].name, theTrackName))
			return i;
	}
	TarvTrace("Can't find track '%s'", theTrackName);
	// Also the result when there are no tracks at all, so callers check the count or the array
	// before indexing. A setter given an unknown name therefore acts on the first track;
	// TrackExists can tell beforehand.
	return 0;
}

bool Reanimation::TrackExists(const char* theTrackName)
{
	for (int i = 0; i < TrackCount(); i++)
	{
		if (ReanimNameEqualsI(definition->tracks[i].name, theTrackName))
			return true;
	}
	return false;
}

ReanimatorTrackInstance* Reanimation::GetTrackInstanceByName(const char* theTrackName)
{
	const int anIndex = FindTrackIndex(theTrackName);
	return trackInstances != nullptr ? &trackInstances[anIndex] : nullptr;
}

float Reanimation::GetTrackVelocity(const char* theTrackName)
{
	if (TrackCount() == 0 || frameCount == 0)
		return 0.0f;
	const ReanimatorTrack& aTrack = definition->tracks[FindTrackIndex(theTrackName)];
	ReanimatorFrameTime aFrameTime;
	GetFrameTime(&aFrameTime);
	const float aDistance = aTrack.transforms[aFrameTime.frameAfter].x - aTrack.transforms[aFrameTime.frameBefore].x;
	// A step of 5 in x at rate 12 gives 5 * 0.01 * 12 = 0.6. A negative rate turns the sign round.
	return aDistance * 0.01f * animRate;
}

bool Reanimation::IsTrackShowing(const char* theTrackName)
{
	if (TrackCount() == 0 || frameCount == 0)
		return false;
	const ReanimatorTrack& aTrack = definition->tracks[FindTrackIndex(theTrackName)];
	ReanimatorFrameTime aFrameTime;
	GetFrameTime(&aFrameTime);
	// The later of the two frames decides, by the same test on f that GetFramesForLayer uses.
	return aTrack.transforms[aFrameTime.frameAfter].f >= 0.0f;
}

Vorla::Image* Reanimation::GetCurrentTrackImage(const char* theTrackName)
{
	if (TrackCount() == 0)
		return nullptr;
	const int anIndex = FindTrackIndex(theTrackName);
	// An override wins even when the current frame belongs to the atlas; without one, an atlas
	// frame gives null.
	if (trackInstances != nullptr && trackInstances[anIndex].imageOverride != nullptr)
		return trackInstances[anIndex].imageOverride;
	ReanimatorTransform aTransform;
	GetCurrentTransform(anIndex, &aTransform);
	if (aTransform.atlasIndex != 0)
		return nullptr;
	ReanimAtlas* anAtlas = definition->reanimAtlas;
	if (anAtlas != nullptr && anAtlas->GetEncodedReanimAtlas(aTransform.atlasIndex) != nullptr)
		return nullptr;
	return aTransform.image;
}

Vorla::Image* Reanimation::GetImageOverride(const char* theTrackName)
{
	ReanimatorTrackInstance* anInstance = GetTrackInstanceByName(theTrackName);
	return anInstance != nullptr ? anInstance->imageOverride : nullptr;
}

void Reanimation::SetImageOverride(const char* theTrackName, Vorla::Image* theImage)
{
	if (ReanimatorTrackInstance* anInstance = GetTrackInstanceByName(theTrackName))
		anInstance->imageOverride = theImage;
}

void Reanimation::SetTrackColor(const char* theTrackName, const Vorla::Color& theColor)
{
	if (ReanimatorTrackInstance* anInstance = GetTrackInstanceByName(theTrackName))
		anInstance->trackColor = theColor;
}

void Reanimation::SetShakeOverride(const char* theTrackName, float theShakeAmount)
{
	if (ReanimatorTrackInstance* anInstance = GetTrackInstanceByName(theTrackName))
		anInstance->shakeOverride = theShakeAmount;
}

void Reanimation::SetTruncateDisappearingFrames(const char* theTrackName, bool theTruncateDisappearingFrames)
{
	if (trackInstances == nullptr)
		return;
	// A null name applies the setting to all tracks.
	if (theTrackName != nullptr)
	{
		trackInstances[FindTrackIndex(theTrackName)].truncateDisappearingFrames = theTruncateDisappearingFrames;
		return;
	}
	for (int i = 0; i < TrackCount(); i++)
		trackInstances[i].truncateDisappearingFrames = theTruncateDisappearingFrames;
}

// If no track has the name, all of them end up hidden. Tracks sharing the name are all shown.
void Reanimation::ShowOnlyTrack(const char* theTrackName)
{
	for (int i = 0; trackInstances != nullptr && i < TrackCount(); i++)
	{
		const bool aShown = ReanimNameEqualsI(definition->tracks[i].name, theTrackName);
		trackInstances[i].renderGroup = aShown ? RENDER_GROUP_NORMAL : RENDER_GROUP_HIDDEN;
	}
}

// Changes only the first match and ignores an unknown name, whereas the setters built on
// FindTrackIndex fall back to track 0.
void Reanimation::AssignRenderGroupToTrack(const char* theTrackName, int theRenderGroup)
{
	for (int i = 0; trackInstances != nullptr && i < TrackCount(); i++)
	{
		if (ReanimNameEqualsI(definition->tracks[i].name, theTrackName))
		{
			trackInstances[i].renderGroup = theRenderGroup;
			return;
		}
	}
}

void Reanimation::AssignRenderGroupToPrefix(const char* thePrefixName, int theRenderGroup)
{
	for (int i = 0; trackInstances != nullptr && i < TrackCount(); i++)
	{
		if (ReanimNameStartsWithI(definition->tracks[i].name, thePrefixName))
			trackInstances[i].renderGroup = theRenderGroup;
	}
}

void Reanimation::SetPosition(float theX, float theY)
{
	overlayMatrix.m02 = theX;
	overlayMatrix.m12 = theY;
}

// Writes only the two diagonal terms, so the position set by SetPosition is kept.
void Reanimation::OverrideScale(float theScaleX, float theScaleY)
{
	overlayMatrix.m00 = theScaleX;
	overlayMatrix.m11 = theScaleY;
}

// Searches depth first: this instance, then each track's attached reanimation with everything
// below it, in track order. The first match is returned.
Reanimation* Reanimation::FindSubReanim(ReanimationType theReanimType)
{
	if (reanimationType == theReanimType)
		return this;
	for (int i = 0; trackInstances != nullptr && i < TrackCount(); i++)
	{
		Reanimation* anAttached = FindReanimAttachment(trackInstances[i].attachmentID);
		if (anAttached == nullptr)
			continue;
		if (Reanimation* aFound = anAttached->FindSubReanim(theReanimType))
			return aFound;
	}
	return nullptr;
}

// ---- The pool ----

ReanimationHolder::~ReanimationHolder()
{
	DisposeHolder();
}

void ReanimationHolder::InitializeHolder()
{
	reanimations.DataArrayInitialize(1024, "reanims");
}

// Freeing a slot runs the instance's destructor, which kills it and returns its track array.
void ReanimationHolder::DisposeHolder()
{
	reanimations.DataArrayDispose();
}

Reanimation* ReanimationHolder::AllocReanimation(float theX, float theY, int theRenderOrder,
	ReanimationType theReanimationType)
{
	// Checked before a slot is taken, so an unknown type uses up nothing in the pool.
	if (ReanimationGetParams(theReanimationType) == nullptr)
		return nullptr;
	Reanimation* aReanimation = reanimations.DataArrayAlloc();
	if (aReanimation == nullptr)
		return nullptr;
	aReanimation->renderOrder = theRenderOrder;
	aReanimation->reanimationHolder = this;
	ReanimatorEnsureDefinitionLoaded(theReanimationType, false);
	// Has to be set before ReanimationInitialize, which passes it on when creating the atlas.
	aReanimation->reanimationType = theReanimationType;
	aReanimation->ReanimationInitialize(theX, theY, &gReanimatorDefArray[static_cast<int>(theReanimationType)]);
	return aReanimation;
}
