// The game application's loading thread: resource groups with progress, string tables and
// properties, the objects that need loaded images, the effect definitions and the preloading of
// what the current player can meet. Progress is counted in units: the total is set once the
// loader bar's group is in, and every step adds its units to the completed count as it ends.
// NOTE: runs on the loading thread. It reads the close, abort and shutting-down flags between
// resources (a late read only delays the stop by one resource) and the title screen's shortcut
// key; the title screen exists from before the thread starts until after it has completed.
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "effects/TarvDebug.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "effects/Trail.h"
#include "framework/Common.h"
#include "framework/PerfTimer.h"
#include "framework/ResourceManager.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "game/PoolEffect.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/TitleScreen.h"
#include "game/system/StoreItem.h"

#include <filesystem>
#include <mutex>
#include <system_error>

namespace
{

constexpr int kUnitsPerImage = 9;
constexpr int kUnitsPerFont = 54;
constexpr int kUnitsPerSound = 54;
// What the particle loader adds: 6 units for each of the 106 definitions.
constexpr int kParticleUnits = 636;
constexpr int kUnitsPerPreloadTask = 68;
constexpr int kFixedPreloadTasks = 10;
constexpr int kNumPlantKinds = 53;

// Zombie kinds whose animations load only when a level needs them.
bool IsNeverPreloaded(int theKind)
{
	return theKind == ZOMBONI || theKind == DIGGER_RIRIRA || theKind == CATAPULT_RIRIRA || theKind == GARGANTUAR ||
		theKind == BOSS;
}

int PreloadLoopCount(VoveApp* theApp, bool (*theTest)(VoveApp*, int), int theCount)
{
	int aCount = 0;
	for (int i = 0; i < theCount; i++)
		aCount += theTest(theApp, i) ? 1 : 0;
	return aCount;
}

// The plant kinds the current player owns: all of them after a finished adventure, else the
// store plants bought and the kinds the adventure has given so far.
bool OwnsPlantKind(VoveApp* theApp, int theKind)
{
	if (theApp->HasFinishedAdventure())
		return true;
	if (theKind >= kFirstStorePlant && theKind <= kLastStorePlant)
		return theApp->playerInfo->purchases[theKind - kFirstStorePlant] != 0;
	return theKind < theApp->GetSeedsAvailable();
}

// The zombie kinds the current player can meet and that are preloaded.
bool PreloadsRiriraKind(VoveApp* theApp, int theKind)
{
	if (IsNeverPreloaded(theKind))
		return false;
	return theApp->HasFinishedAdventure() ||
		theApp->playerInfo->level >= GetRiriraDefinition(static_cast<RiriraType>(theKind)).startingLevel;
}

// Fills the resource variables of a group loaded a resource at a time and marks it loaded; on an
// error recorded by its load or its extraction, shows the resource error (without exit off the
// main thread) and returns false. Under the game manager's map lock, as a screen on the main thread may load a
// group meanwhile, which sets the error state aside while it runs.
bool ExtractLoadedGroup(VoveApp* theApp, const char* theGroupName)
{
	Vorla::ResourceManager* aManager = theApp->mResourceManager;
	TarvResourceManager* aTarvManager = dynamic_cast<TarvResourceManager*>(aManager);
	std::unique_lock<std::recursive_mutex> aLock;
	if (aTarvManager != nullptr)
		aLock = std::unique_lock(aTarvManager->mMapMutex);
	if (!aManager->HadError() &&
		(Vorla::gExtractResourcesByName == nullptr || Vorla::gExtractResourcesByName(aManager, theGroupName)))
	{
		if (aTarvManager != nullptr)
			aTarvManager->MarkGroupLoaded(theGroupName);
		return true;
	}
	// NOTE: on the main thread the error box ends the program, which joins the loading thread:
	// the lock that thread may be waiting for is let go first. Off it the error is only noted.
	if (theApp->IsMainThread() && aLock.owns_lock())
		aLock.unlock();
	theApp->ShowResourceError(true);
	return false;
}

// The records of a group, counted under the game manager's map lock: a definition loading on the
// main thread may register an image meanwhile.
int CountGroup(VoveApp* theApp, const char* theGroupName)
{
	TarvResourceManager* aTarvManager = dynamic_cast<TarvResourceManager*>(theApp->mResourceManager);
	std::unique_lock<std::recursive_mutex> aLock;
	if (aTarvManager != nullptr)
		aLock = std::unique_lock(aTarvManager->mMapMutex);
	return theApp->mResourceManager->GetNumResources(theGroupName);
}

} // namespace

void VoveApp::LoadingThreadProc()
{
	if (!TarvLoadResources("LoaderBar"))
		return;

	TarvStringListLoad("Properties/VoveStrings.txt");
	// The avatar terms are optional: without them the terms dialog shows its keys.
	TarvStringListReadFile("Properties/GhoulmaskTOS.txt");
	LoadProperties("properties/default.xml", false);
	LoadProperties("properties/Layout.xml", false);
	std::error_code anError;
	if (std::filesystem::is_regular_file(Vorla::GetResourcePath("resources/VoveStrings.txt"), anError))
		TarvStringListReadFile("resources/VoveStrings.txt");

	if (titleScreen != nullptr)
		titleScreen->loaderBarShown = true;

	mNumLoadingThreadTasks += CountGroup(this, "LoadingFonts") * kUnitsPerFont +
		CountGroup(this, "LoadingImages") * kUnitsPerImage + CountGroup(this, "LoadingSounds") * kUnitsPerSound;
	mNumLoadingThreadTasks += kParticleUnits;
	mNumLoadingThreadTasks += GetNumPreloadingTasks() + Music::MUSIC_LOADING_TASKS;

	Vorla::PerfTimer aTimer;
	aTimer.Start();
	LoadGroup("LoadingImages", kUnitsPerImage);
	LoadGroup("LoadingFonts", kUnitsPerFont);
	if (mShutdownRequested || mShutdown || closeRequested)
		return;

	mDefaultWidgetFont = Vorla::FONT_PICO129;
	TarvTrace("loading '%s' %d ms", "resources", static_cast<int>(aTimer.GetDuration()));

	aTimer.Start();
	if (music != nullptr)
		music->MusicInit();
	poolEffect = new PoolEffect();
	poolEffect->PoolEffectInitialize();
	zenGarden = new ZenGarden();
	reanimatorCache = new ReanimatorCache();
	reanimatorCache->ReanimatorCacheInitialize();
	TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
	TarvTrace("loading '%s' %d ms", "stuff", static_cast<int>(aTimer.GetDuration()));

	aTimer.Start();
	TrailLoadDefinitions(gVoveTrailArray, NUM_TRAILS);
	TarvTrace("loading '%s' %d ms", "trail", static_cast<int>(aTimer.GetDuration()));
	TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);

	PreloadForUser();
	if (mShutdownRequested || mShutdown || closeRequested)
		return;
	LoadGroup("LoadingSounds", kUnitsPerSound);
}

// NOTE: a stop (close, abort or shutdown) is quiet; only a failed resource or a failed
// extraction is reported, through the main thread, which shows it and ends the program. A group
// loaded and extracted before (on the main thread, by a screen or a test) is left as it is: its
// extraction again would write the resource variables the main thread reads meanwhile.
bool VoveApp::LoadGroup(const char* theGroupName, int theGroupAveMsToLoad)
{
	TarvResourceManager* aTarvManager = dynamic_cast<TarvResourceManager*>(mResourceManager);
	if (aTarvManager != nullptr && aTarvManager->IsGroupLoadedNow(theGroupName))
		return true;
	mResourceManager->StartLoadResources(theGroupName);
	while (!mShutdown && !closeRequested && !mShutdownRequested)
	{
		if (!TarvLoadNextResource())
			break;
		mCompletedLoadingThreadTasks += theGroupAveMsToLoad;
	}
	if (mShutdown || closeRequested || mShutdownRequested)
		return false;
	if (ExtractLoadedGroup(this, theGroupName))
		return true;
	mShutdownRequested = true;
	return false;
}

int VoveApp::GetNumPreloadingTasks()
{
	if (playerInfo == nullptr)
		return kFixedPreloadTasks * kUnitsPerPreloadTask;
	int aCount = kFixedPreloadTasks + PreloadLoopCount(this, &OwnsPlantKind, kNumPlantKinds) +
		PreloadLoopCount(this, &PreloadsRiriraKind, NUM_RIRIRA_TYPES);
	return aCount * kUnitsPerPreloadTask;
}

// Whether a shortcut key on the title screen cut the preloading short; then the total is set
// to the preloading's target.
static bool PreloadCanceled(VoveApp* theApp, int theTarget)
{
	if (theApp->titleScreen == nullptr || theApp->titleScreen->shortcutKey == 0)
		return false;
	TarvTrace("preload canceled\n");
	theApp->mNumLoadingThreadTasks = theTarget;
	return true;
}

void VoveApp::PreloadForUser()
{
	const int aTarget = mCompletedLoadingThreadTasks + GetNumPreloadingTasks();
	if (PreloadCanceled(this, aTarget))
		return;

	static constexpr ReanimationType kFixedTasks[][3] = {
		{ ReanimationType::Puff, ReanimationType::VoveMoweredRirira, ReanimationType::StartReadySetPlant },
		{ ReanimationType::FinalWave, ReanimationType::Sun, ReanimationType::TextFadeOn },
		{ ReanimationType::Ririra, ReanimationType::None, ReanimationType::None },
		{ ReanimationType::Ririra_paper, ReanimationType::None, ReanimationType::None },
		// Five tasks' worth at once.
		{ ReanimationType::SelectorScreen, ReanimationType::None, ReanimationType::None },
		{ ReanimationType::Ririra_hand, ReanimationType::None, ReanimationType::None },
	};
	static constexpr int kFixedTaskWeights[] = { 1, 1, 1, 1, 5, 1 };
	for (size_t i = 0; i < std::size(kFixedTasks); i++)
	{
		for (ReanimationType aType : kFixedTasks[i])
			if (aType != ReanimationType::None)
				ReanimatorEnsureDefinitionLoaded(aType, true);
		mCompletedLoadingThreadTasks += kFixedTaskWeights[i] * kUnitsPerPreloadTask;
	}

	if (playerInfo != nullptr)
	{
		struct Loop
		{
			int mCount;
			bool (*mTest)(VoveApp*, int);
			void (*mPreload)(int);
		};
		const Loop kLoops[] = {
			{ kNumPlantKinds, &OwnsPlantKind,
				[](int theKind) { Plant::PreloadPlantResources(static_cast<SeedType>(theKind)); } },
			{ NUM_RIRIRA_TYPES, &PreloadsRiriraKind,
				[](int theKind) { Ririra::PreloadRiriraResources(static_cast<RiriraType>(theKind)); } },
		};
		for (const Loop& aLoop : kLoops)
			for (int aKind = 0; aKind < aLoop.mCount; aKind++)
			{
				if (!aLoop.mTest(this, aKind))
					continue;
				aLoop.mPreload(aKind);
				if (mCompletedLoadingThreadTasks < aTarget)
					mCompletedLoadingThreadTasks += kUnitsPerPreloadTask;
				if (PreloadCanceled(this, aTarget) || mShutdown || closeRequested)
					return;
			}
	}

	if (mCompletedLoadingThreadTasks != aTarget)
	{
		TarvTrace("num preload tasks wasn't calculated correctly");
		mCompletedLoadingThreadTasks = aTarget;
	}
}
