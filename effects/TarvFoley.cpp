// The sound-variation player: picking a variation and pitch for a sound kind, the repeat guard,
// the per-kind slots with their reference counts, pausing with the game and the music-volume
// rule. It plays through the application's sound manager and ages slots by its update count.
#include "effects/TarvFoley.h"

#include "framework/MTRand.h"
#include "framework/SoundInstance.h"
#include "framework/SoundManager.h"
#include "framework/VorlaAppBase.h"

// A play request looks up its row, empties the slots whose sounds have ended, draws a variation,
// passes the guards and only then claims a slot and starts the sound. A slot counts as used while
// its refCount is above 0, and stopping, querying, pausing and volume changes work on the same
// slots after the same clean-up. The mutex covers the table pointer and its row count, not the
// slots. Until TarvFoleyInitialize installs a table, lookups give null and requests do nothing.
const FoleyParams* gFoleyParamArray = nullptr;
int gFoleyParamArraySize = 0;
std::mutex gFoleyParamMutex;

namespace
{

// Updates a slot must have aged before the kind may play again.
constexpr uint32_t kFoleyMinUpdatesBetween = 9;

uint32_t CurrentUpdateCount()
{
	return Vorla::gVorlaAppBase != nullptr ? Vorla::gVorlaAppBase->mUpdateCount : 0;
}

Vorla::SoundManager* CurrentSoundManager()
{
	return Vorla::gVorlaAppBase != nullptr ? Vorla::gVorlaAppBase->mSoundManager : nullptr;
}

// The rows installed now.
int InstalledRowCount()
{
	// Pointer and count are read under one lock so that they belong to the same table.
	std::lock_guard aLock(gFoleyParamMutex);
	return gFoleyParamArray != nullptr ? gFoleyParamArraySize : 0;
}

// The pointer is nulled so the instance is not released twice. startUpdate may stay stale, because
// the repeat guard ignores slots without references.
void EmptySlot(FoleyInstance& theSlot)
{
	if (theSlot.soundInstance != nullptr)
		theSlot.soundInstance->Release();
	theSlot.soundInstance = nullptr;
	theSlot.refCount = 0;
	theSlot.paused = false;
}

int CountSounds(const FoleyParams& theParams)
{
	int aCount = 0;
	// The bound is tested first, so a full row of 10 sounds needs no closing null.
	while (aCount < MAX_FOLEY_SOUNDS && theParams.sounds[aCount] != nullptr)
		aCount++;
	return aCount;
}

// Draws the variation: one Rand over the candidates in list order, leaving out the last one
// played for kinds that must not repeat (unless it is the only sound). -1 for an empty row.
int DrawVariation(const FoleyParams& theParams, int theLastVariation)
{
	const int aCount = CountSounds(theParams);
	if (aCount == 0)
		return -1;
	// lastVariation is -1 before the first play, which leaves the whole list open. Positions are
	// compared, not sounds, so a sound listed twice can still follow itself.
	const bool aSkipLast = (theParams.flags & FOLEY_FLAG_DONT_REPEAT) != 0 && aCount > 1 &&
		theLastVariation >= 0 && theLastVariation < aCount;
	const int aChoice = Vorla::Rand(aSkipLast ? aCount - 1 : aCount);
	// Draws at or past the excluded position move up by one: with 4 sounds and 1 played last,
	// draws 0, 1, 2 become 0, 2, 3.
	return aSkipLast && aChoice >= theLastVariation ? aChoice + 1 : aChoice;
}

} // namespace

void TarvFoleyInitialize(const FoleyParams* theParamArray, int theParamArraySize)
{
	std::lock_guard aLock(gFoleyParamMutex);
	// The rows are not copied, so the array must outlive its use here.
	gFoleyParamArray = theParamArray;
	gFoleyParamArraySize = theParamArray != nullptr ? theParamArraySize : 0;
}

void TarvFoleyDispose()
{
	std::lock_guard aLock(gFoleyParamMutex);
	gFoleyParamArray = nullptr;
	gFoleyParamArraySize = 0;
}

const FoleyParams* LookupFoley(FoleyType theFoleyType)
{
	std::lock_guard aLock(gFoleyParamMutex);
	// Callers index typeData after a non-null result, so this check also keeps FOLEY_NONE and
	// kinds from 110 up out of that array.
	if (gFoleyParamArray == nullptr || theFoleyType < 0 || theFoleyType >= gFoleyParamArraySize ||
		theFoleyType >= MAX_FOLEY_TYPES)
		return nullptr;
	return &gFoleyParamArray[theFoleyType];
}

void TarvFoley::SoundSystemReleaseFinishedInstances(FoleyTypeData* theFoleyTypeData)
{
	for (FoleyInstance& aSlot : theFoleyTypeData->instances)
	{
		// GamePause has stopped a paused sound, so without this skip it would pass for finished
		// and could not be resumed.
		if (aSlot.refCount == 0 || aSlot.paused)
			continue;
		if (aSlot.soundInstance == nullptr || !aSlot.soundInstance->IsPlaying())
			EmptySlot(aSlot);
	}
}

void TarvFoley::SoundSystemReleaseFinishedInstances()
{
	const int aRows = InstalledRowCount();
	for (int i = 0; i < aRows && i < MAX_FOLEY_TYPES; i++)
		SoundSystemReleaseFinishedInstances(&typeData[i]);
}

bool TarvFoley::SoundSystemHasFoleyPlayedTooRecently(FoleyTypeData* theFoleyTypeData)
{
	const uint32_t aNow = CurrentUpdateCount();
	for (const FoleyInstance& aSlot : theFoleyTypeData->instances)
	{
		// With a start at update 100, requests are refused up to 109 and accepted from 110. The
		// unsigned difference stays right when the counter wraps.
		if (aSlot.refCount > 0 && aNow - aSlot.startUpdate <= kFoleyMinUpdatesBetween)
			return true;
	}
	return false;
}

FoleyInstance* TarvFoley::SoundSystemFindInstance(FoleyTypeData* theFoleyTypeData)
{
	for (FoleyInstance& aSlot : theFoleyTypeData->instances)
	{
		if (aSlot.refCount > 0)
			return &aSlot;
	}
	return nullptr;
}

int TarvFoley::SoundSystemGetFreeInstanceIndex(FoleyTypeData* theFoleyTypeData)
{
	for (int i = 0; i < MAX_FOLEY_INSTANCES; i++)
	{
		if (theFoleyTypeData->instances[i].refCount == 0)
			return i;
	}
	return -1;
}

void TarvFoley::PlayFoley(FoleyType theFoleyType)
{
	const FoleyParams* aParams = LookupFoley(theFoleyType);
	if (aParams == nullptr)
		return;
	// The pitch is drawn before the variation; swapping the two would change the numbers a
	// replayed demo gets.
	const float aPitch = aParams->pitchRange != 0 ? Vorla::Rand(aParams->pitchRange) : 0.0f;
	PlayFoleyPitch(theFoleyType, aPitch);
}

void TarvFoley::PlayFoleyPitch(FoleyType theFoleyType, float thePitch)
{
	const FoleyParams* aParams = LookupFoley(theFoleyType);
	if (aParams == nullptr)
		return;
	// Ended sounds must go first, or they would trip the repeat guard and hold slots.
	SoundSystemReleaseFinishedInstances();
	FoleyTypeData& aData = typeData[theFoleyType];
	// NOTE: the variation is drawn before the checks below decide whether anything plays, so
	// every request costs the same draws whatever the slots, the device or the channel timing,
	// and a replayed demo draws the same numbers on every machine.
	const int aVariation = DrawVariation(*aParams, aData.lastVariation);
	if (aVariation < 0)
		return;

	// Loops are exempt so that a quick second play still adds its reference; otherwise the first
	// StopFoley would end a sound two callers want.
	if ((aParams->flags & FOLEY_FLAG_LOOP) == 0 && SoundSystemHasFoleyPlayedTooRecently(&aData))
		return;
	if ((aParams->flags & FOLEY_FLAG_ONE_INSTANCE) != 0)
	{
		if (FoleyInstance* aShared = SoundSystemFindInstance(&aData))
		{
			aShared->refCount++;
			aShared->startUpdate = CurrentUpdateCount();
			return;
		}
	}
	const int aFree = SoundSystemGetFreeInstanceIndex(&aData);
	// With all 8 slots busy the request is dropped; no playing sound is cut off.
	if (aFree < 0)
		return;
	// Stored before the device checks, so the next draw of a no-repeat kind has the same range on
	// a machine without sound.
	aData.lastVariation = aVariation;

	Vorla::SoundManager* aManager = CurrentSoundManager();
	if (aManager == nullptr)
		return;
	Vorla::SoundInstance* anInstance = aManager->GetSoundInstance(*aParams->sounds[aVariation]);
	// Nothing has been written to the slot yet, so it stays free.
	if (anInstance == nullptr)
		return;
	FoleyInstance& aSlot = aData.instances[aFree];
	aSlot.soundInstance = anInstance;
	aSlot.refCount = 1;
	aSlot.paused = false;
	aSlot.startUpdate = CurrentUpdateCount();
	// Pitch and volume are set before Play, so the sound starts with them.
	if (thePitch != 0)
		anInstance->AdjustPitch(thePitch);
	if ((aParams->flags & FOLEY_FLAG_MUSIC_VOLUME) != 0)
		ApplyMusicVolume(&aSlot);
	anInstance->Play((aParams->flags & FOLEY_FLAG_LOOP) != 0, false);
}

void TarvFoley::StopFoley(FoleyType theFoleyType)
{
	if (LookupFoley(theFoleyType) == nullptr)
		return;
	SoundSystemReleaseFinishedInstances();
	FoleyInstance* aSlot = SoundSystemFindInstance(&typeData[theFoleyType]);
	if (aSlot == nullptr)
		return;
	// Each stop takes back one play: a shared loop played twice survives the first stop. Kinds
	// that do not share lose their lowest-numbered used slot.
	aSlot->refCount--;
	if (aSlot->refCount == 0)
		EmptySlot(*aSlot);
}

bool TarvFoley::IsFoleyPlaying(FoleyType theFoleyType)
{
	if (LookupFoley(theFoleyType) == nullptr)
		return false;
	SoundSystemReleaseFinishedInstances();
	// A paused sound still counts as playing.
	return SoundSystemFindInstance(&typeData[theFoleyType]) != nullptr;
}

void TarvFoley::GamePause(bool theEnteringPause)
{
	SoundSystemReleaseFinishedInstances();
	const int aRows = InstalledRowCount();
	for (int i = 0; i < aRows && i < MAX_FOLEY_TYPES; i++)
	{
		const FoleyParams* aParams = LookupFoley(static_cast<FoleyType>(i));
		if (aParams == nullptr || (aParams->flags & FOLEY_FLAG_GAME_PAUSE) == 0)
			continue;
		for (FoleyInstance& aSlot : typeData[i].instances)
		{
			if (aSlot.refCount == 0 || aSlot.soundInstance == nullptr)
				continue;
			if (theEnteringPause)
			{
				aSlot.paused = true;
				aSlot.pauseOffset = 0;
				aSlot.soundInstance->Stop();
			}
			else if (aSlot.paused)
			{
				aSlot.paused = false;
				aSlot.soundInstance->Play((aParams->flags & FOLEY_FLAG_LOOP) != 0, false);
			}
		}
	}
}

void TarvFoley::CancelPausedFoley()
{
	SoundSystemReleaseFinishedInstances();
	const int aRows = InstalledRowCount();
	for (int i = 0; i < aRows && i < MAX_FOLEY_TYPES; i++)
	{
		for (FoleyInstance& aSlot : typeData[i].instances)
		{
			// All references go at once, so a later StopFoley for that sound finds no slot and
			// returns.
			if (aSlot.refCount > 0 && aSlot.paused)
				EmptySlot(aSlot);
		}
	}
}

// The volume ratio is fixed when a sound starts, so this must run after either volume changes to
// correct sounds already playing.
void TarvFoley::RehookupSoundWithMusicVolume()
{
	SoundSystemReleaseFinishedInstances();
	const int aRows = InstalledRowCount();
	for (int i = 0; i < aRows && i < MAX_FOLEY_TYPES; i++)
	{
		const FoleyParams* aParams = LookupFoley(static_cast<FoleyType>(i));
		if (aParams == nullptr || (aParams->flags & FOLEY_FLAG_MUSIC_VOLUME) == 0)
			continue;
		for (FoleyInstance& aSlot : typeData[i].instances)
		{
			if (aSlot.refCount > 0)
				ApplyMusicVolume(&aSlot);
		}
	}
}

void TarvFoley::ApplyMusicVolume(FoleyInstance* theFoleyInstance)
{
	if (theFoleyInstance == nullptr || theFoleyInstance->soundInstance == nullptr || Vorla::gVorlaAppBase == nullptr)
		return;
	const double aSfxVolume = Vorla::gVorlaAppBase->mSfxVolume;
	// Music at 0.3 and effects at 0.6 give 0.5, which the effect volume scales back to 0.3. The
	// threshold avoids dividing by zero.
	const double aVolume = aSfxVolume < 0.000001 ? 0.0 : Vorla::gVorlaAppBase->mMusicVolume / aSfxVolume;
	theFoleyInstance->soundInstance->SetVolume(aVolume);
}
