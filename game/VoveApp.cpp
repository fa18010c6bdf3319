// The game application's data and lifetime: construction with the game's framework settings,
// start-up (Init), the start and shutdown hooks, destruction in its fixed order, the framework
// hooks the game keeps as they are or leaves empty, and the helpers through which board actors
// reach the effect pools and the sound variations by id.
#include "game/VoveApp.h"

#include "effects/EffectSystem.h"
#include "effects/FilterEffect.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvCommonHost.h"
#include "effects/TarvDebug.h"
#include "effects/TarvFoley.h"
#include "effects/TarvList.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "effects/Trail.h"
#include "effects/raster/TarvSWTri.h"
#include "framework/Common.h"
#include "framework/Checkbox.h"
#include "framework/Dialog.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Music.h"
#include "game/PoolEffect.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/TypingCheck.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/CreditScreen.h"
#include "game/widget/GameSelector.h"
#include "game/widget/NewOptionsDialog.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/TitleScreen.h"

#include <ctime>
#include <filesystem>
#include <system_error>

VoveApp* gVoveApp = nullptr;

namespace
{


// The answers the effect library asks for through its host hooks.
bool AppGetCloseRequest()
{
	return gVoveApp != nullptr && gVoveApp->closeRequested;
}

bool AppHasUsedCheatKeys()
{
	return gVoveApp != nullptr && gVoveApp->playerInfo != nullptr && gVoveApp->playerInfo->hasUsedCheatKeys != 0;
}

std::string AppCurrentLevelName()
{
	return gVoveApp != nullptr ? gVoveApp->GetCurrentLevelName() : std::string("Before App");
}

// Removes a full-screen widget from the widget manager and deletes it at once.
template <typename T> void RemoveAndDelete(Vorla::WidgetManager* theManager, T*& theWidget)
{
	if (theWidget == nullptr)
		return;
	theManager->RemoveWidget(theWidget);
	delete theWidget;
	theWidget = nullptr;
}

template <typename T> void DeleteAndClear(T*& thePointer)
{
	delete thePointer;
	thePointer = nullptr;
}

} // namespace

VoveApp::VoveApp()
{
	gVoveApp = this;
	delete mResourceManager;
	mResourceManager = new TarvResourceManager(this);

	mCompletedLoadingThreadTasks = 0;

	mWidth = kTarvScreenWidth;
	mHeight = kTarvScreenHeight;
	mMusicVolume = 0.85;
	mSfxVolume = 0.85 * 0.65;
	// The title screen starts the loading thread once it has been drawn.
	mAutoStartLoadingThread = false;
	mCustomCursorsEnabled = false;
	mDifficulty = DIFFICULTY_NORMAL;
	mProdName = "org.tarvon.Tarvon";
	mProductVersion = "0.1";
	mBuildNum = 1;
	mBuildDate = "unknown";
	mTitle = "Tarvon";

	Tarv_SWTri_AddAllDrawTriFuncs();

	profileMgr = new ProfileMgr();
	profileMgr->Clear();

	crazyZuzoMessageIndex = -1;
	speedUp = false;
	speedUpFactor = 2.0f;

	TarvHostHooks aHooks;
	aHooks.getCloseRequest = &AppGetCloseRequest;
	aHooks.hasUsedCheatKeys = &AppHasUsedCheatKeys;
	aHooks.getCurrentLevelName = &AppCurrentLevelName;
	TarvSetHostHooks(aHooks);
}

VoveApp::~VoveApp()
{
	// NOTE: the loading thread reads much of what the steps below delete; it ends first.
	WaitForLoadingThread();

	while (!mDialogMap.empty())
	{
		int anId = mDialogMap.begin()->first;
		if (!KillDialog(anId))
			break;
	}

	if (board != nullptr)
	{
		boardOutcome = BOARD_OUTCOME_APP_CLOSED;
		// A playback writes nothing; its exit is past the end of what the demo recorded.
		if (playerInfo != nullptr && !mPlayingDemo)
			playerInfo->SaveDetails();
		KillBoard();
	}
	ProcessSafeDeleteList();
	// A board the scene code did not remove goes the same way as the screens.
	if (board != nullptr)
		board->DisposeBoard();
	RemoveAndDelete(mWidgetManager, board);

	RemoveAndDelete(mWidgetManager, titleScreen);
	DeleteAndClear(foley);
	DeleteAndClear(music);
	DeleteTypingChecks();
	RemoveAndDelete(mWidgetManager, gameSelector);
	RemoveAndDelete(mWidgetManager, challengeScreen);
	RemoveAndDelete(mWidgetManager, seedChooserScreen);
	RemoveAndDelete(mWidgetManager, awardScreen);
	RemoveAndDelete(mWidgetManager, creditScreen);

	if (poolEffect != nullptr)
		poolEffect->PoolEffectDispose();
	DeleteAndClear(poolEffect);
	DeleteAndClear(zenGarden);
	DeleteAndClear(effectSystem);
	if (reanimatorCache != nullptr)
		reanimatorCache->ReanimatorCacheDispose();
	DeleteAndClear(reanimatorCache);

	FilterEffectDisposeForApp();
	TarvParticleFreeDefinitions();
	ReanimatorFreeDefinitions();
	TrailFreeDefinitions();
	TarvFoleyDispose();
	FreeGlobalAllocators();

	DeleteAndClear(profileMgr);
	playerInfo = nullptr;
	mResourceManager->DeleteResources("");
	Vorla::ClearResourceVariablesOf(mResourceManager);

	TarvSetHostHooks({});
	if (gVoveApp == this)
		gVoveApp = nullptr;
}

void VoveApp::DeleteTypingChecks()
{
	TypingCheck** aChecks[] = { &keySequenceCheck, &facialHairCheck, &facialHairCheck2, &superMowerCheck,
		&superMowerCheck2, &spaceAgeCheck, &candyBurstCheck, &boogieCheck, &flowerDropCheck, &altGroanCheck };
	for (TypingCheck** aCheck : aChecks)
		DeleteAndClear(*aCheck);
}

void VoveApp::MakeTypingChecks()
{
	DeleteTypingChecks();
	keySequenceCheck = new TypingCheck();
	static constexpr Vorla::KeyCode kArrows[] = { Vorla::KEYCODE_LEFT, Vorla::KEYCODE_DOWN, Vorla::KEYCODE_RIGHT,
		Vorla::KEYCODE_UP };
	for (int aRound = 0; aRound < 2; aRound++)
		for (Vorla::KeyCode aKey : kArrows)
			keySequenceCheck->AddKeyCode(aKey);
	keySequenceCheck->AddChar('x');
	keySequenceCheck->AddChar('q');

	facialHairCheck = new TypingCheck("tinkerer");
	facialHairCheck2 = new TypingCheck("marigolds");
	superMowerCheck = new TypingCheck("bluebottle");
	superMowerCheck2 = new TypingCheck("blue bottle");
	spaceAgeCheck = new TypingCheck("gravel");
	candyBurstCheck = new TypingCheck("walrus");
	boogieCheck = new TypingCheck("creek");
	flowerDropCheck = new TypingCheck("thimble");
	altGroanCheck = new TypingCheck("qorvane");
}

void VoveApp::Init()
{
	DoParseCmdLine();

	sessionId = static_cast<uint32_t>(std::time(nullptr));
	killedRiriraBeforeRestart = false;
	boardOutcome = BOARD_OUTCOME_NONE;

	Vorla::VorlaApp::Init();
	if (mShutdown)
		return;
	Vorla::MkDir(Vorla::GetAppDataPath("userdata"));

	TarvAssertInitForApp();
	Vorla::PrintF("session id: %u", sessionId);

	if (!mResourceManager->ParseResourcesFile("properties/resources.xml"))
	{
		ShowResourceError(true);
		return;
	}
	std::error_code anError;
	if (std::filesystem::is_regular_file(Vorla::GetResourcePath("resources/resources.xml"), anError) &&
		!mResourceManager->ReparseResourcesFile("resources/resources.xml"))
		ShowResourceError(false);

	if (!TarvLoadResources("Init"))
		return;

	ChooseCurrentPlayer();

	titleScreen = new TitleScreen(this);
	titleScreen->Resize(0, 0, mWidth, mHeight);
	mWidgetManager->AddWidget(titleScreen);
	mWidgetManager->SetFocus(titleScreen);

	music = new Music();
	// The parameter table of the sound variations is installed by the loading thread.
	foley = new TarvFoley();

	effectSystem = new EffectSystem();
	effectSystem->EffectSystemInitialize();

	MakeTypingChecks();

	ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
	ReanimatorEnsureDefinitionLoaded(ReanimationType::LoadBar_sprout, true);
	ReanimatorEnsureDefinitionLoaded(ReanimationType::LoadBar_Ririrahead, true);
}

// The profile index is read; the current player is the one named "CurUser", else any.
void VoveApp::ChooseCurrentPlayer()
{
	profileMgr->Load();
	playerInfo = nullptr;
	std::string aCurUser;
	if (RegistryReadString("CurUser", &aCurUser))
		playerInfo = profileMgr->GetProfile(aCurUser);
	if (playerInfo == nullptr)
		playerInfo = profileMgr->GetAnyProfile();
}

void VoveApp::Start()
{
	if (mShutdownRequested)
		return;
	Vorla::VorlaApp::Start();
}

void VoveApp::Shutdown()
{
	if (!mLoadingThreadCompleted)
	{
		mShutdownRequested = true;
		Vorla::VorlaApp::Shutdown();
	}
	else if (!mShutdown)
		Vorla::VorlaApp::Shutdown();
}

void VoveApp::ShutdownHook()
{
	if (board == nullptr)
		return;
	boardOutcome = BOARD_OUTCOME_APP_CLOSED;
	board->TryToSaveGame();
}

void VoveApp::CloseRequestAsync()
{
	mExitUpdateLoop = true;
	closeRequested = true;
}

bool VoveApp::UpdateAppStep(bool* updated)
{
	if (closeRequested)
	{
		if (updated != nullptr)
			*updated = false;
		Shutdown();
		return false;
	}
	return Vorla::VorlaApp::UpdateAppStep(updated);
}

bool VoveApp::UpdateApp()
{
	if (closeRequested)
	{
		Shutdown();
		return false;
	}
	return Vorla::VorlaApp::UpdateApp();
}

void VoveApp::WriteToRegistry()
{
	if (playerInfo != nullptr)
	{
		RegistryWriteString("CurUser", playerInfo->name);
		playerInfo->SaveDetails();
	}
	Vorla::VorlaApp::WriteToRegistry();
}

void VoveApp::ReadFromRegistry()
{
	Vorla::VorlaApp::ReadFromRegistry();
}

void VoveApp::HandleCmdLineParam(std::string_view theParamName, std::string_view theParamValue)
{
	Vorla::VorlaApp::HandleCmdLineParam(theParamName, theParamValue);
}

bool VoveApp::DebugKeyDown(int theKey)
{
	return Vorla::VorlaApp::DebugKeyDown(theKey);
}

void VoveApp::PlaySample(int64_t theSoundNum)
{
	if (muteGameSounds)
		return;
	Vorla::VorlaApp::PlaySample(theSoundNum);
}

// The options dialog adds its full-screen check box to this step.
void VoveApp::SwitchScreenMode(bool wantWindowed, bool is3d, bool force)
{
	Vorla::VorlaApp::SwitchScreenMode(wantWindowed, is3d, force);
	auto* anOptions = dynamic_cast<NewOptionsDialog*>(GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	if (anOptions != nullptr)
		anOptions->fullscreenCheckbox->SetChecked(!mIsWindowed, false);
}

bool VoveApp::ChangeDirHook(const char*)
{
	return false;
}

void VoveApp::ShowResourceError(bool doExit)
{
	Vorla::VorlaApp::ShowResourceError(doExit);
}

void VoveApp::ButtonPress(int)
{
}

void VoveApp::ButtonDownTick(int)
{
}

void VoveApp::ButtonMouseEnter(int)
{
}

void VoveApp::ButtonMouseLeave(int)
{
}

void VoveApp::ButtonMouseMove(int, int, int)
{
}

void VoveApp::LoadingThreadCompleted()
{
}

void VoveApp::PreDisplayHook()
{
}

void VoveApp::GotFocus()
{
}

void VoveApp::LostFocus()
{
}

void VoveApp::PlayFoley(FoleyType theFoleyType)
{
	// NOTE: the sound variations exist from Init on; a board made without Init plays nothing.
	if (muteGameSounds || foley == nullptr)
		return;
	foley->PlayFoley(theFoleyType);
}

void VoveApp::PlayFoleyPitch(FoleyType theFoleyType, float thePitch)
{
	if (muteGameSounds || foley == nullptr)
		return;
	foley->PlayFoleyPitch(theFoleyType, thePitch);
}

PottedPlant* VoveApp::GetPottedPlantByIndex(int thePottedPlantIndex)
{
	if (playerInfo == nullptr || thePottedPlantIndex < 0 || thePottedPlantIndex >= PlayerInfo::MAX_POTTED_PLANTS)
		return nullptr;
	return &playerInfo->pottedPlants[thePottedPlantIndex];
}

void VoveApp::CenterDialog(Vorla::Dialog* theDialog, int theWidth, int theHeight)
{
	theDialog->Resize((kTarvScreenWidth - theWidth) / 2, (kTarvScreenHeight - theHeight) / 2, theWidth, theHeight);
}

bool VoveApp::WriteCurrentUserConfig()
{
	if (playerInfo != nullptr)
		playerInfo->SaveDetails();
	return true;
}

// NOTE: before Init makes the effect system (and after the destructor deletes it) there are no
// pools: creators give null and lookups find nothing, so screens and boards made then still
// tear down cleanly.
Reanimation* VoveApp::AddReanimation(float theX, float theY, int theRenderOrder, ReanimationType theReanimationType)
{
	if (effectSystem == nullptr)
		return nullptr;
	return effectSystem->reanimationHolder->AllocReanimation(theX, theY, theRenderOrder, theReanimationType);
}

TarvParticleSystem* VoveApp::AddTarvParticle(float theX, float theY, int theRenderOrder, ParticleEffect theEffect)
{
	if (effectSystem == nullptr)
		return nullptr;
	return effectSystem->particleHolder->AllocParticleSystem(theX, theY, theRenderOrder, theEffect);
}

uint32_t VoveApp::ReanimationGetID(Reanimation* theReanimation)
{
	return effectSystem->reanimationHolder->reanimations.DataArrayGetID(theReanimation);
}

uint32_t VoveApp::ParticleGetID(TarvParticleSystem* theParticle)
{
	return effectSystem->particleHolder->particleSystems.DataArrayGetID(theParticle);
}

// NOTE: ids also come from saved levels, so a slot beyond the pool's capacity gives null
// rather than a pointer past the pool.
Reanimation* VoveApp::ReanimationGet(uint32_t theReanimationID)
{
	if (effectSystem == nullptr)
		return nullptr;
	DataArray<Reanimation>& aPool = effectSystem->reanimationHolder->reanimations;
	if ((theReanimationID & 0xFFFF) >= aPool.maxSize)
		return nullptr;
	return aPool.DataArrayGet(theReanimationID);
}

TarvParticleSystem* VoveApp::ParticleGet(uint32_t theParticleID)
{
	if (effectSystem == nullptr)
		return nullptr;
	DataArray<TarvParticleSystem>& aPool = effectSystem->particleHolder->particleSystems;
	if ((theParticleID & 0xFFFF) >= aPool.maxSize)
		return nullptr;
	return aPool.DataArrayGet(theParticleID);
}

Reanimation* VoveApp::ReanimationTryToGet(uint32_t theReanimationID)
{
	if (effectSystem == nullptr)
		return nullptr;
	return effectSystem->reanimationHolder->reanimations.DataArrayTryToGet(theReanimationID);
}

TarvParticleSystem* VoveApp::ParticleTryToGet(uint32_t theParticleID)
{
	if (effectSystem == nullptr)
		return nullptr;
	return effectSystem->particleHolder->particleSystems.DataArrayTryToGet(theParticleID);
}

void VoveApp::RemoveReanimation(uint32_t theReanimationID)
{
	Reanimation* aReanimation = ReanimationTryToGet(theReanimationID);
	if (aReanimation != nullptr)
		aReanimation->ReanimationDie();
}

void VoveApp::RemoveParticle(uint32_t theParticleID)
{
	TarvParticleSystem* aParticle = ParticleTryToGet(theParticleID);
	if (aParticle != nullptr)
		aParticle->ParticleSystemDie();
}
