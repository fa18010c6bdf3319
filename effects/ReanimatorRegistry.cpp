// The registry of reanimation definitions: one definition per row of the registered table, loaded
// from its file on first need (or preloaded when its compiled cache is current), the fill of the
// values frames leave out, the atlas built at the first start of a type, and freeing.
//
// NOTE: the loading thread preloads while the main thread may load on demand. Each row has a ready
// flag, read first; a clear flag takes the registry lock, reads the flag again and loads, so a
// type is read once and nobody sees a definition half read.
#include "effects/Reanimator.h"

#include "effects/ReanimAtlas.h"
#include "effects/TarvCommon.h"
#include "effects/TarvCommonHost.h"
#include "effects/TarvDebug.h"
#include "framework/MemoryImage.h"
#include "framework/PerfTimer.h"
#include "framework/VorlaAppBase.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

const ReanimationParams* gReanimationParamArray = nullptr;
int gReanimationParamArraySize = 0;
ReanimatorDefinition* gReanimatorDefArray = nullptr;
int gReanimatorDefCount = 0;

namespace
{

std::mutex gReanimatorRegistryMutex;
std::unique_ptr<std::atomic<bool>[]> gReanimatorDefReady;

bool IsRegistered(ReanimationType theType)
{
	const int aRow = static_cast<int>(theType);
	return aRow >= 0 && aRow < gReanimationParamArraySize && aRow < gReanimatorDefCount;
}

bool IsShuttingDown()
{
	return (Vorla::gVorlaAppBase != nullptr && Vorla::gVorlaAppBase->mShutdown) || VoveGetCloseRequest();
}

// Whole milliseconds of a running timer.
int ElapsedMilliseconds(Vorla::PerfTimer& theTimer)
{
	return static_cast<int>(theTimer.GetDuration());
}

bool IsEmptyText(const char* theText)
{
	return theText == nullptr || theText[0] == '\0';
}

// Values a track starts from before its first frame.
ReanimatorTransform FillStartValues()
{
	ReanimatorTransform aKept {};
	aKept.sx = 1.0f;
	aKept.sy = 1.0f;
	aKept.a = 1.0f;
	aKept.text = gDefEmptyString;
	return aKept;
}

void FillFrame(ReanimatorTransform& theFrame, ReanimatorTransform& theKept)
{
	float ReanimatorTransform::*const kFloats[] = { &ReanimatorTransform::x, &ReanimatorTransform::y,
		&ReanimatorTransform::kx, &ReanimatorTransform::ky, &ReanimatorTransform::sx, &ReanimatorTransform::sy,
		&ReanimatorTransform::f, &ReanimatorTransform::a };
	for (float ReanimatorTransform::*aField : kFloats)
	{
		if (theFrame.*aField == -10000.0f)
			theFrame.*aField = theKept.*aField;
	}
	if (theFrame.image == nullptr)
		theFrame.image = theKept.image;
	if (theFrame.font == nullptr)
		theFrame.font = theKept.font;
	if (IsEmptyText(theFrame.text))
		theFrame.text = theKept.text;
	theKept = theFrame;
}

// NOTE: every track is indexed by the frame numbers of the first track (or of a layer's track), so
// a shorter track is padded with copies of its last frame (hidden frames when it has none) instead
// of being read past its end.
void PadTrack(ReanimatorTrack& theTrack, int theFrameCount)
{
	const int anOldCount = theTrack.transforms.Count();
	ReanimatorTransform* aFrames = static_cast<ReanimatorTransform*>(
		DefinitionAlloc(static_cast<int>(sizeof(ReanimatorTransform)) * theFrameCount));
	ReanimatorTransform aPad = FillStartValues();
	aPad.f = -1.0f;
	if (anOldCount > 0)
		aPad = theTrack.transforms[anOldCount - 1];
	for (int i = 0; i < theFrameCount; i++)
		aFrames[i] = i < anOldCount ? theTrack.transforms[i] : aPad;
	delete[] static_cast<uint8_t*>(theTrack.transforms.mArrayData);
	theTrack.transforms.mArrayData = aFrames;
	theTrack.transforms.mArrayCount = theFrameCount;
	TarvTrace("Reanim track '%s' padded to %d frames", theTrack.name, theFrameCount);
}

// Texts the fill shared between consecutive frames are released once: the repeats are cleared.
void UnshareTexts(ReanimatorDefinition* theDefinition)
{
	for (ReanimatorTrack& aTrack : theDefinition->tracks)
	{
		for (int i = aTrack.transforms.Count() - 1; i > 0; i--)
		{
			ReanimatorTransform& aFrame = aTrack.transforms[i];
			if (!IsEmptyText(aFrame.text) && aFrame.text == aTrack.transforms[i - 1].text)
				aFrame.text = gDefEmptyString;
		}
	}
}

// Loads one registered row's definition; the registry lock is held.
void LoadRow(int theRow, bool theIsPreloading)
{
	const char* aFileName = gReanimationParamArray[theRow].reanimFileName;
	ReanimatorDefinition* aDefinition = &gReanimatorDefArray[theRow];
	// NOTE: a preload skipped at shutdown reports nothing, not even the file name.
	if (theIsPreloading && IsShuttingDown())
		return;
	TarvTrace("'%s'\n", aFileName);
	if (!theIsPreloading)
	{
		const std::string aLevel = VoveGetCurrentLevelName();
		if (VoveHasUsedCheatKeys())
			TarvTraceAndLogLn("Cheater failed to preload '%s' on %s", aFileName, aLevel.c_str());
		else
			TarvTraceAndLogLn("Non-cheater failed to preload '%s' on %s", aFileName, aLevel.c_str());
	}
	Vorla::PerfTimer aTimer;
	aTimer.Start();
	if (!ReanimationLoadDefinition(aFileName, aDefinition))
	{
		char aMessage[1024];
		TarvSnprintf(aMessage, sizeof(aMessage), "Failed to load reanim '%s'", aFileName);
		TarvErrorMessageBox(aMessage, "Error");
	}
	const int aMilliseconds = ElapsedMilliseconds(aTimer);
	if (aMilliseconds > 100)
		TarvTraceAndLogLn("LOADING:Long reanim '%s' %d ms on %s", aFileName, aMilliseconds,
			VoveGetCurrentLevelName().c_str());
}

} // namespace

const ReanimationParams* ReanimationGetParams(ReanimationType theReanimationType)
{
	return IsRegistered(theReanimationType) ? &gReanimationParamArray[static_cast<int>(theReanimationType)] : nullptr;
}

void ReanimatorLoadDefinitions(const ReanimationParams* theReanimationParamArray, int theReanimationParamArraySize)
{
	{
		std::lock_guard<std::mutex> aLock(gReanimatorRegistryMutex);
		const int aCount = theReanimationParamArraySize > 0 ? theReanimationParamArraySize : 0;
		gReanimationParamArray = theReanimationParamArray;
		gReanimationParamArraySize = aCount;
		gReanimatorDefCount = aCount;
		gReanimatorDefArray = new ReanimatorDefinition[aCount];
		gReanimatorDefReady.reset(new std::atomic<bool>[aCount]);
		for (int i = 0; i < aCount; i++)
		{
			ReanimatorDefinitionConstructor(&gReanimatorDefArray[i]);
			gReanimatorDefReady[i].store(false);
		}
	}
	for (int i = 0; i < gReanimationParamArraySize; i++)
	{
		const ReanimationParams& aRow = gReanimationParamArray[i];
		if (DefinitionIsCompiled(aRow.reanimFileName))
			ReanimatorEnsureDefinitionLoaded(aRow.reanimationType, true);
	}
}

void ReanimatorEnsureDefinitionLoaded(ReanimationType theReanimType, bool theIsPreloading)
{
	if (!IsRegistered(theReanimType))
		return;
	const int aRow = static_cast<int>(theReanimType);
	if (gReanimatorDefReady[aRow].load(std::memory_order_acquire))
		return;
	std::lock_guard<std::mutex> aLock(gReanimatorRegistryMutex);
	if (gReanimatorDefReady[aRow].load(std::memory_order_relaxed))
		return;
	LoadRow(aRow, theIsPreloading);
	// A definition without tracks never counts as loaded and is read again on the next call.
	if (gReanimatorDefArray[aRow].tracks.Data() != nullptr)
		gReanimatorDefReady[aRow].store(true, std::memory_order_release);
}

bool ReanimationLoadDefinition(const std::string& theFileName, ReanimatorDefinition* theDefinition)
{
	// A row read before without tracks starts again from the empty record.
	ReanimAtlas* anAtlas = theDefinition->reanimAtlas;
	UnshareTexts(theDefinition);
	DefinitionFreeMap(&gReanimatorDefMap, theDefinition);
	ReanimatorDefinitionConstructor(theDefinition);
	theDefinition->reanimAtlas = anAtlas;
	if (!DefinitionLoadXML(theFileName, &gReanimatorDefMap, theDefinition))
		return false;
	ReanimationFillInMissingData(theDefinition);
	return true;
}

void ReanimationFillInMissingData(ReanimatorDefinition* theDefinition)
{
	const int aTrackCount = theDefinition->tracks.Count();
	if (aTrackCount == 0)
		return;
	// Layers index every track by frames of one track, so every track gets the longest count.
	int aFrameCount = 0;
	for (const ReanimatorTrack& aTrack : theDefinition->tracks)
		aFrameCount = aTrack.transforms.Count() > aFrameCount ? aTrack.transforms.Count() : aFrameCount;
	for (ReanimatorTrack& aTrack : theDefinition->tracks)
	{
		ReanimatorTransform aKept = FillStartValues();
		for (ReanimatorTransform& aFrame : aTrack.transforms)
			FillFrame(aFrame, aKept);
		if (aTrack.transforms.Count() < aFrameCount)
			PadTrack(aTrack, aFrameCount);
	}
}

void ReanimationFreeDefinition(ReanimatorDefinition* theDefinition)
{
	delete theDefinition->reanimAtlas;
	theDefinition->reanimAtlas = nullptr;
	UnshareTexts(theDefinition);
	DefinitionFreeMap(&gReanimatorDefMap, theDefinition);
	ReanimatorDefinitionConstructor(theDefinition);
}

void ReanimatorFreeDefinitions()
{
	std::lock_guard<std::mutex> aLock(gReanimatorRegistryMutex);
	for (int i = 0; i < gReanimatorDefCount; i++)
		ReanimationFreeDefinition(&gReanimatorDefArray[i]);
	delete[] gReanimatorDefArray;
	gReanimatorDefArray = nullptr;
	gReanimatorDefCount = 0;
	gReanimationParamArray = nullptr;
	gReanimationParamArraySize = 0;
	gReanimatorDefReady.reset();
}

void ReanimationCreateAtlas(ReanimatorDefinition* theDefinition, ReanimationType theReanimationType)
{
	const ReanimationParams* aParams = ReanimationGetParams(theReanimationType);
	if (theDefinition->reanimAtlas != nullptr || aParams == nullptr ||
		(aParams->reanimParamFlags & REANIM_FLAG_NO_ATLAS) != 0)
		return;
	Vorla::PerfTimer aTimer;
	aTimer.Start();
	ReanimAtlas* anAtlas = new ReanimAtlas();
	anAtlas->ReanimAtlasCreate(theDefinition);
	theDefinition->reanimAtlas = anAtlas;
	const int aMilliseconds = ElapsedMilliseconds(aTimer);
	if (aMilliseconds > 20)
		TarvTraceAndLogLn("LOADING:Long atlas '%s' %d ms on %s", aParams->reanimFileName, aMilliseconds,
			VoveGetCurrentLevelName().c_str());
}

void ReanimationPreload(ReanimationType theReanimationType)
{
	if (!IsRegistered(theReanimationType))
		return;
	ReanimatorDefinition* aDefinition = &gReanimatorDefArray[static_cast<int>(theReanimationType)];
	if (aDefinition->tracks.Data() == nullptr)
		return;
	ReanimationCreateAtlas(aDefinition, theReanimationType);
	if (aDefinition->reanimAtlas != nullptr && aDefinition->reanimAtlas->mMemoryImage != nullptr)
		TarvSandImageIfNeeded(aDefinition->reanimAtlas->mMemoryImage);
}

ReanimationType ReanimationTypeFromName(const std::string& theReanimName)
{
	const std::string aFileName = "reanim/" + theReanimName + ".reanim";
	for (int i = 0; i < gReanimationParamArraySize; i++)
	{
		if (ReanimNameEqualsI(gReanimationParamArray[i].reanimFileName, aFileName.c_str()))
			return gReanimationParamArray[i].reanimationType;
	}
	return ReanimationType::None;
}
