// The game's application object: the one object that owns every long-lived part of the game
// (board, full-screen widgets, current player, profile manager, music sequencer, sound
// variations, effect system, typed-phrase matchers) and that the framework drives through its
// virtual hooks. Its members are split over source files by concern: VoveApp.cpp (construction,
// start-up, shutdown, hooks and effect-pool helpers), VoveAppLoading.cpp (the loading thread),
// VoveAppUpdate.cpp (per-frame updates and the end of a level), VoveAppScenes.cpp (scenes and
// screen switching), VoveAppModes.cpp (game modes and level predicates), VoveAppDialogs.cpp (the
// dialog hub), VoveAppOptionDialogs.cpp (the option, continue and cheat dialogs), VoveAppZuzo.cpp
// (Revid Zuzo's talk) and VoveAppProfile.cpp (the profile update on finishing a level).
#pragma once
#include "effects/ReanimationTypeList.h"
#include "effects/TarvRand.h"
#include "framework/KeyCodes.h"
#include "framework/VorlaApp.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace Vorla
{
class Dialog;
class Graphics;
} // namespace Vorla

class AlmanacDialog;
class AwardScreen;
class Board;
class ChallengeScreen;
class CreditScreen;
class EffectSystem;
class GameSelector;
class Music;
class PlayerInfo;
class PoolEffect;
struct PottedPlant;
class ProfileMgr;
class Reanimation;
class ReanimatorCache;
class SeedChooserScreen;
class StoreScreen;
class TarvFoley;
class TarvParticleSystem;
class TitleScreen;
class TypingCheck;
class ZenGarden;

// The particle effects of the game's table (effects/TarvParticle.h).
enum class ParticleEffect : int32_t;
// The kinds of sound variation (effects/TarvFoley.h).
enum FoleyType : int32_t;
// The kinds of plant and zombie; their enumerators come with the plant and zombie tables.
enum SeedType : int32_t;
enum RiriraType : int32_t;
// The kinds of award screen; the enumerators live with the award screen.
enum AwardType : int32_t;

// The player's difficulty, kept by the framework in mDifficulty (the setting "Difficulty").
enum Difficulty : int32_t
{
	DIFFICULTY_EASY = 0,
	DIFFICULTY_NORMAL = 1,
	DIFFICULTY_HARD = 2,
	DIFFICULTY_UNALTERED = 3,
	NUM_DIFFICULTIES = 4,
};

// Where the player is; held in VoveApp::gameScene. Value 6 is never entered.
enum AppScene : int32_t
{
	APP_SCENE_GAME_LOADING = 0,
	APP_SCENE_GAME_SELECTOR = 1,
	APP_SCENE_LEVEL_INTRO = 2,
	APP_SCENE_PLAYING = 3,
	APP_SCENE_RIRIRAS_WON = 4,
	APP_SCENE_AWARD_SCREEN = 5,
	APP_SCENE_CHALLENGE_SCREEN = 7,
};

// How the current or last board ended. Won, lost, restarted and level jump erase the saved level
// when the board is removed; none, quit to the menu and application closed keep it.
enum BoardOutcome : int32_t
{
	BOARD_OUTCOME_NONE = 0,
	BOARD_OUTCOME_WON = 1,
	BOARD_OUTCOME_LOST = 2,
	BOARD_OUTCOME_RESTARTED = 3,
	BOARD_OUTCOME_QUIT_TO_MENU = 4,
	BOARD_OUTCOME_APP_CLOSED = 5,
	BOARD_OUTCOME_LEVEL_JUMP = 6,
};

// The game mode of the level in play: the adventure, then one mode per challenge-table row.
enum GameMode : int32_t
{
	GAME_MODE_ADVENTURE = 0,
	GAME_MODE_SURVIVAL_DAY_NORMAL = 1,
	GAME_MODE_SURVIVAL_NIGHT_NORMAL = 2,
	GAME_MODE_SURVIVAL_POOL_NORMAL = 3,
	GAME_MODE_SURVIVAL_FOG_NORMAL = 4,
	GAME_MODE_SURVIVAL_ROOF_NORMAL = 5,
	GAME_MODE_SURVIVAL_DAY_HARD = 6,
	GAME_MODE_SURVIVAL_NIGHT_HARD = 7,
	GAME_MODE_SURVIVAL_POOL_HARD = 8,
	GAME_MODE_SURVIVAL_FOG_HARD = 9,
	GAME_MODE_SURVIVAL_ROOF_HARD = 10,
	GAME_MODE_SURVIVAL_DAY_ENDLESS = 11,
	GAME_MODE_SURVIVAL_NIGHT_ENDLESS = 12,
	GAME_MODE_SURVIVAL_POOL_ENDLESS = 13,
	GAME_MODE_SURVIVAL_FOG_ENDLESS = 14,
	GAME_MODE_SURVIVAL_ROOF_ENDLESS = 15,
	GAME_MODE_WAR_AND_PEAS = 16,
	GAME_MODE_WALL_NUT_BOWLING = 17,
	GAME_MODE_SLOT_MACHINE = 18,
	GAME_MODE_ITS_RAINING_SEEDS = 19,
	GAME_MODE_DADERODER = 20,
	GAME_MODE_INVISIGHOUL = 21,
	GAME_MODE_SEEING_STARS = 22,
	GAME_MODE_ZOMBIQUARIUM = 23,
	GAME_MODE_DADERODER_TWIST = 24,
	GAME_MODE_LITTLE_TROUBLE = 25,
	GAME_MODE_PORTAL_COMBAT = 26,
	GAME_MODE_COLUMN_AS_YOU_SEE_EM = 27,
	GAME_MODE_BOBSLED_BONANZA = 28,
	GAME_MODE_RIRIRAS_ON_SPEED = 29,
	GAME_MODE_WHACK_A_RIRIRA = 30,
	GAME_MODE_LAST_STAND = 31,
	GAME_MODE_WAR_AND_PEAS_2 = 32,
	GAME_MODE_WALL_NUT_BOWLING_EXTREME = 33,
	GAME_MODE_POGO_PARTY = 34,
	GAME_MODE_FINAL_BOSS = 35,
	GAME_MODE_ART_CHALLENGE_WALL_NUT = 36,
	GAME_MODE_SUNNY_DAY = 37,
	GAME_MODE_UNSODDED = 38,
	GAME_MODE_BIG_TIME = 39,
	GAME_MODE_ART_CHALLENGE_SUNFLOWER = 40,
	GAME_MODE_AIR_RAID = 41,
	GAME_MODE_ICE_LEVEL = 42,
	GAME_MODE_ZEN_GARDEN = 43,
	GAME_MODE_HIGH_GRAVITY = 44,
	GAME_MODE_GRAVE_DANGER = 45,
	GAME_MODE_CAN_YOU_DIG_IT = 46,
	GAME_MODE_DARK_STORMY_NIGHT = 47,
	GAME_MODE_BUNGEE_BLITZ = 48,
	GAME_MODE_SQUIRREL = 49,
	GAME_MODE_TREE_OF_WISDOM = 50,
	GAME_MODE_SCARY_POTTER_1 = 51,
	GAME_MODE_SCARY_POTTER_2 = 52,
	GAME_MODE_SCARY_POTTER_3 = 53,
	GAME_MODE_SCARY_POTTER_4 = 54,
	GAME_MODE_SCARY_POTTER_5 = 55,
	GAME_MODE_SCARY_POTTER_6 = 56,
	GAME_MODE_SCARY_POTTER_7 = 57,
	GAME_MODE_SCARY_POTTER_8 = 58,
	GAME_MODE_SCARY_POTTER_9 = 59,
	GAME_MODE_SCARY_POTTER_ENDLESS = 60,
	GAME_MODE_I_RIRIRA_1 = 61,
	GAME_MODE_I_RIRIRA_2 = 62,
	GAME_MODE_I_RIRIRA_3 = 63,
	GAME_MODE_I_RIRIRA_4 = 64,
	GAME_MODE_I_RIRIRA_5 = 65,
	GAME_MODE_I_RIRIRA_6 = 66,
	GAME_MODE_I_RIRIRA_7 = 67,
	GAME_MODE_I_RIRIRA_8 = 68,
	GAME_MODE_I_RIRIRA_9 = 69,
	GAME_MODE_I_RIRIRA_ENDLESS = 70,
	GAME_MODE_UPSELL = 71,
	GAME_MODE_INTRO = 72,
	NUM_GAME_MODES = 73,
};

inline bool IsDaderoderMode(GameMode theMode)
{
	return theMode == GAME_MODE_DADERODER || theMode == GAME_MODE_DADERODER_TWIST;
}

// The zen garden and the tree of wisdom, the two modes played in the garden.
inline bool IsGardenMode(GameMode theMode)
{
	return theMode == GAME_MODE_ZEN_GARDEN || theMode == GAME_MODE_TREE_OF_WISDOM;
}

// The pages of the challenge screen.
enum ChallengePage : int32_t
{
	CHALLENGE_PAGE_SURVIVAL = 0,
	CHALLENGE_PAGE_MINIGAME = 1,
	CHALLENGE_PAGE_LIMBO = 2,
	CHALLENGE_PAGE_PUZZLE = 3,
	MAX_CHALLENGE_PAGES = 4,
};

// Revid Zuzo's animation state.
enum CrazyZuzoPhase : int32_t
{
	ZUZO_PHASE_OFF = 0,
	ZUZO_PHASE_ENTER = 1,
	ZUZO_PHASE_LEAVE = 2,
	ZUZO_PHASE_IDLE = 3,
	ZUZO_PHASE_TALK = 4,
	ZUZO_PHASE_TALK_HANDING = 5,
	ZUZO_PHASE_IDLE_HANDING = 6,
};

// The ids of the game's dialogs. A dialog's first button reports 2000 + id and its second
// 3000 + id to VoveApp::ButtonDepress.
enum VoveDialogId : int32_t
{
	VOVE_DIALOG_NONE = -1,
	VOVE_DIALOG_NEW_OPTIONS = 2,
	VOVE_DIALOG_ALMANAC = 3,
	VOVE_DIALOG_STORE = 4,
	VOVE_DIALOG_NO_WINDOWED_MODE = 10,
	VOVE_DIALOG_OPEN_URL = 11,
	VOVE_DIALOG_CONFIRM_QUIT = 13,
	VOVE_DIALOG_HARDWARE_ACCELERATION = 16,
	VOVE_DIALOG_GAME_OVER = 17,
	VOVE_DIALOG_PAUSE = 19,
	VOVE_DIALOG_CONFIRM_BACK_TO_MAIN = 22,
	VOVE_DIALOG_RESTART = 23,
	VOVE_DIALOG_NOT_ENOUGH_MONEY = 25,
	VOVE_DIALOG_MORE_SLOTS = 26,
	VOVE_DIALOG_SEED_CHOOSER_WARNING = 28,
	VOVE_DIALOG_USER = 29,
	VOVE_DIALOG_CREATE_USER = 30,
	VOVE_DIALOG_CONFIRM_DELETE_USER = 31,
	VOVE_DIALOG_RENAME_USER = 32,
	VOVE_DIALOG_CREATE_USER_NAME_ERROR = 33,
	VOVE_DIALOG_RENAME_USER_NAME_ERROR = 34,
	VOVE_DIALOG_CHEAT = 35,
	VOVE_DIALOG_CHEAT_INVALID_LEVEL = 36,
	VOVE_DIALOG_CONTINUE = 37,
	VOVE_DIALOG_CONFIRM_NEW_GAME = 39,
	VOVE_DIALOG_BUY_ITEM = 46,
	VOVE_DIALOG_CONFIRM_SELL = 47,
	VOVE_DIALOG_MESSAGE = 48,
	VOVE_DIALOG_IMITATER = 49,
	VOVE_DIALOG_UPGRADE = 50,
	VOVE_DIALOG_GHOULMASK_TOS = 51,
	VOVE_DIALOG_GHOULMASK_DELETE = 52,
	VOVE_DIALOG_EXTRA_OPTIONS = 53,
	VOVE_DIALOG_DIFFICULTY = 54,
};

// One row of the challenge table: where a game mode sits on the challenge screen.
struct ChallengeDefinition
{
	GameMode challengeMode;
	// The cell of the challenge-screen icon image.
	int32_t challengeIconIndex;
	ChallengePage page;
	// Grid row and column on the page's 5-column grid.
	int32_t row;
	int32_t col;
	// A string-table key in square brackets, or a plain name.
	const char* challengeName;
};

constexpr int NUM_CHALLENGE_MODES = 72;
// Row i describes mode i + 1; the adventure has no row.
extern const ChallengeDefinition gChallengeDefs[NUM_CHALLENGE_MODES];
// Row theChallengeIndex, unchecked.
const ChallengeDefinition& GetChallengeDefinition(int theChallengeIndex);

class VoveApp;

// The one game application; set by the entry point before Init, null without one.
extern VoveApp* gVoveApp;
// Developer time switches: slow motion (one update every fourth frame step, counted by
// gSlowMoCounter) and fast motion (20 updates per frame step).
extern bool gSlowMo;
extern int gSlowMoCounter;
extern bool gFastMo;

class VoveApp : public Vorla::VorlaApp
{
public:
	Board* board = nullptr;
	TitleScreen* titleScreen = nullptr;
	GameSelector* gameSelector = nullptr;
	SeedChooserScreen* seedChooserScreen = nullptr;
	AwardScreen* awardScreen = nullptr;
	CreditScreen* creditScreen = nullptr;
	ChallengeScreen* challengeScreen = nullptr;
	// The sound-variation table (110 slots).
	TarvFoley* foley = nullptr;
	bool debugMode = false;
	GameMode gameMode = GAME_MODE_ADVENTURE;
	AppScene gameScene = APP_SCENE_GAME_LOADING;
	bool freePlanting = false;
	// NOTE: the loading thread makes poolEffect, zenGarden and reanimatorCache; the main thread
	// reads them only after the loading-completed flag is set or the thread has been joined.
	PoolEffect* poolEffect = nullptr;
	ZenGarden* zenGarden = nullptr;
	EffectSystem* effectSystem = nullptr;
	ReanimatorCache* reanimatorCache = nullptr;
	ProfileMgr* profileMgr = nullptr;
	// The current player, owned by the profile manager; null when there is none.
	PlayerInfo* playerInfo = nullptr;
	// A close was asked for; read by the loading thread, set from any thread.
	std::atomic<bool> closeRequested { false };
	Music* music = nullptr;
	int32_t crazyZuzoReanimId = 0;
	CrazyZuzoPhase crazyZuzoPhase = ZUZO_PHASE_OFF;
	int32_t crazyZuzoBlinkCounter = 0;
	int32_t crazyZuzoBlinkReanimId = 0;
	int32_t crazyZuzoMessageIndex = -1;
	std::string crazyZuzoMessageText;
	uint32_t sessionId = 0;
	BoardOutcome boardOutcome = BOARD_OUTCOME_NONE;
	bool killedRiriraBeforeRestart = false;
	TypingCheck* keySequenceCheck = nullptr;
	TypingCheck* facialHairCheck = nullptr;
	TypingCheck* facialHairCheck2 = nullptr;
	TypingCheck* superMowerCheck = nullptr;
	TypingCheck* superMowerCheck2 = nullptr;
	TypingCheck* spaceAgeCheck = nullptr;
	TypingCheck* candyBurstCheck = nullptr;
	TypingCheck* boogieCheck = nullptr;
	TypingCheck* flowerDropCheck = nullptr;
	TypingCheck* altGroanCheck = nullptr;
	bool facialHairMode = false;
	bool superMowerMode = false;
	bool spaceAgeMode = false;
	bool candyBurstMode = false;
	bool boogieMode = false;
	bool flowerDropMode = false;
	bool altGroanMode = false;
	// While set, PlayFoley, PlayFoleyPitch, PlaySample and Revid Zuzo's voice play nothing.
	bool muteGameSounds = false;
	bool speedUp = false;
	// Game updates per frame step while speedUp is on, truncated when used.
	float speedUpFactor = 2.0f;
	// Jitters Revid Zuzo's shaking bubble text; seeded 1 as the C runtime's generator starts and
	// used by nothing else, so the jitter never moves the game's own random draws.
	TarvRand crazyZuzoShakeRand { 1 };
	// The vove mowers that had not gone off when the last level was won; 0 when it ended
	// outside play.
	int32_t voveMowersLeft = 0;

public:
	VoveApp();
	VoveApp(const VoveApp&) = delete;
	VoveApp& operator=(const VoveApp&) = delete;

	// The framework's virtual operations, in its slot order (VoveApp.cpp unless noted).
	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override; // VoveAppDialogs.cpp
	void ButtonDownTick(int theId) override;
	void ButtonMouseEnter(int theId) override;
	void ButtonMouseLeave(int theId) override;
	void ButtonMouseMove(int theId, int theX, int theY) override;
	void UpdateFrames() override; // VoveAppUpdate.cpp
	void LoadingThreadCompleted() override;
	~VoveApp() override;
	void ShutdownHook() override;
	void LoadingThreadProc() override; // VoveAppLoading.cpp
	void WriteToRegistry() override;
	void ReadFromRegistry() override;
	Vorla::Dialog* NewDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
		const std::string& theDialogLines, const std::string& theDialogFooter,
		int theButtonMode) override; // VoveAppDialogs.cpp
	void PreDisplayHook() override;
	void URLOpenFailed(const std::string& theURL) override; // VoveAppDialogs.cpp
	void URLOpenSucceeded(const std::string& theURL) override; // VoveAppDialogs.cpp
	bool OpenURL(const std::string& theURL, bool shutdownOnOpen = false) override; // VoveAppDialogs.cpp
	void Shutdown() override;
	void HandleCmdLineParam(std::string_view theParamName, std::string_view theParamValue) override;
	void Start() override;
	void Init() override;
	bool ChangeDirHook(const char* theIntendedPath) override;
	using Vorla::VorlaAppBase::PlaySample;
	void PlaySample(int64_t theSoundNum) override;
	using Vorla::VorlaAppBase::SwitchScreenMode;
	void SwitchScreenMode(bool wantWindowed, bool is3d, bool force = false) override;
	Vorla::Dialog* DoDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
		const std::string& theDialogLines, const std::string& theDialogFooter,
		int theButtonMode) override; // VoveAppDialogs.cpp
	using Vorla::VorlaAppBase::KillDialog;
	bool KillDialog(int theDialogId) override; // VoveAppDialogs.cpp
	void ModalOpen() override; // VoveAppDialogs.cpp
	void ModalClose() override; // VoveAppDialogs.cpp
	void GotFocus() override;
	void LostFocus() override;
	bool DebugKeyDown(int theKey) override;
	void CloseRequestAsync() override;
	bool UpdateAppStep(bool* updated) override;
	bool UpdateApp() override;

	// Appended by the game.
	virtual void LoadingCompleted(); // VoveAppScenes.cpp
	virtual Vorla::Dialog* DoDialogDelay(int theDialogId, bool isModal, const std::string& theDialogHeader,
		const std::string& theDialogLines, const std::string& theDialogFooter,
		int theButtonMode); // VoveAppDialogs.cpp
	void ShowResourceError(bool doExit = false) override;

	// ---- Effect-pool and sound helpers (VoveApp.cpp); used only after Init ----
	void PlayFoley(FoleyType theFoleyType);
	void PlayFoleyPitch(FoleyType theFoleyType, float thePitch);
	Reanimation* AddReanimation(float theX, float theY, int theRenderOrder, ReanimationType theReanimationType);
	TarvParticleSystem* AddTarvParticle(float theX, float theY, int theRenderOrder, ParticleEffect theEffect);
	uint32_t ReanimationGetID(Reanimation* theReanimation);
	uint32_t ParticleGetID(TarvParticleSystem* theParticle);
	// The object in the id's slot; null beyond the pool's capacity.
	Reanimation* ReanimationGet(uint32_t theReanimationID);
	TarvParticleSystem* ParticleGet(uint32_t theParticleID);
	// Null for id 0, a slot beyond the used range or a stale id.
	Reanimation* ReanimationTryToGet(uint32_t theReanimationID);
	TarvParticleSystem* ParticleTryToGet(uint32_t theParticleID);
	void RemoveReanimation(uint32_t theReanimationID);
	void RemoveParticle(uint32_t theParticleID);
	PottedPlant* GetPottedPlantByIndex(int thePottedPlantIndex);
	void CenterDialog(Vorla::Dialog* theDialog, int theWidth, int theHeight);
	bool WriteCurrentUserConfig();
	// Start-up pieces: the current player from "CurUser" or any profile, and the ten matchers.
	void ChooseCurrentPlayer();
	void MakeTypingChecks();
	void DeleteTypingChecks();

	// ---- Loading thread (VoveAppLoading.cpp) ----
	bool LoadGroup(const char* theGroupName, int theGroupAveMsToLoad);
	int GetNumPreloadingTasks();
	void PreloadForUser();

	// ---- Per-frame update and the end of a level (VoveAppUpdate.cpp) ----
	void CheckForGameEnd();
	void EndLevel();
	void ToggleSlowMo();
	void ToggleFastMo();

	// ---- Scenes and screen switching (VoveAppScenes.cpp) ----
	void ShowGameSelector();
	void ShowChallengeScreen(ChallengePage thePage);
	void ShowAwardScreen(AwardType theAwardType, bool theShowAchievements);
	void ShowCreditScreen();
	void ShowSeedChooserScreen();
	StoreScreen* ShowStoreScreen();
	void KillGameSelector();
	void KillChallengeScreen();
	void KillAwardScreen();
	void KillCreditScreen();
	void KillSeedChooserScreen();
	void KillStoreScreen();
	bool KillAlmanacDialog();
	void MakeNewBoard();
	void KillBoard();
	void NewGame();
	void PreNewGame(GameMode theGameMode, bool theTryResume);
	bool TryLoadGame();
	void StartPlaying();
	void DoBackToMain();
	void FinishZenGardenToturial();
	bool SaveFileExists();
	void FastLoad(GameMode theGameMode);

	// ---- Game modes and level predicates (VoveAppModes.cpp) ----
	bool IsAdventureMode();
	bool IsSurvivalMode();
	bool IsPuzzleMode();
	bool IsChallengeMode();
	static bool IsSurvivalNormal(GameMode theGameMode);
	static bool IsSurvivalHard(GameMode theGameMode);
	static bool IsSurvivalEndless(GameMode theGameMode);
	static bool IsEndlessScaryPotter(GameMode theGameMode);
	static bool IsEndlessIRirira(GameMode theGameMode);
	bool IsWallnutBowlingLevel();
	bool IsSlotMachineLevel();
	bool IsWhackARiriraLevel();
	bool IsLittleTroubleLevel();
	bool IsScaryPotterLevel();
	bool IsStormyNightLevel();
	bool IsBungeeBlitzLevel();
	bool IsMiniBossLevel();
	bool IsFinalBossLevel();
	bool IsSquirrelLevel();
	bool IsShovelLevel();
	bool IsIRiriraLevel();
	bool IsArtChallenge();
	bool IsContinuousChallenge();
	bool IsChallengeWithoutSeedBank();
	bool IsNight();
	int GetCurrentChallengeIndex();
	const ChallengeDefinition& GetCurrentChallengeDef();
	bool HasFinishedAdventure();
	bool IsFirstTimeAdventureMode();
	bool CanShowAlmanac();
	bool CanShowStore();
	bool CanShowZenGarden();
	bool CanSpawnYetis();
	bool HasBeatenChallenge(GameMode theGameMode);
	int GetNumTrophies(ChallengePage thePage);
	int TrophiesNeedForGoldSunflower();
	bool EarnedGoldTrophy();
	bool CanDoCandyBurstMode();
	bool CanDoBoogieMode();
	bool CanDoFlowerDropMode();
	SeedType GetAwardSeedForLevel(int theLevel);
	int GetSeedsAvailable();
	bool HasSeedType(SeedType theSeedType);
	static std::string GetStageString(int theLevel);
	static std::string Pluralize(int theCount, const char* theSingular, const char* thePlural);
	// Where the player is, for load-time log lines (the effect library asks through its hook).
	std::string GetCurrentLevelName();

	// ---- Dialog hub (VoveAppDialogs.cpp) ----
	int VoveMessageBox(int theDialogId, const char* theHeaderName, const char* theLinesName,
		const char* theButton1Name, const char* theButton2Name, int theButtonMode);
	bool NeedPauseGame();
	bool CanPauseNow();
	void ShowGhoulmaskTOS();
	void DoUserDialog();
	void DoCreateUserDialog();
	void DoRenameUserDialog(const std::string& theUserName);
	AlmanacDialog* DoAlmanacDialog(SeedType theSeedType, RiriraType theRiriraType);
	void DoPauseDialog();
	void ConfirmQuit();
	void DoConfirmBackToMain();
	void DoConfirmDeleteUserDialog(const std::string& theName);
	void DoConfirmSellDialog(const std::string& theMessage);
	void FinishModelessDialogs();
	void FinishUserDialog(bool isYes);
	void FinishCreateUserDialog(bool isYes);
	void FinishRenameUserDialog(bool isYes);
	void FinishConfirmDeleteUserDialog(bool isYes);
	void FinishNameError(int theDialogId);
	void FinishRestartConfirmDialog();

	// ---- Option, continue and cheat dialogs (VoveAppOptionDialogs.cpp) ----
	void DoNewOptions(bool theFromGameSelector);
	void DoExtraOptions(bool theFromGameSelector);
	void DoDifficultyDialog(bool theFromGameSelector);
	void DoContinueDialog();
	void DoCheatDialog();
	bool KillNewOptionsDialog();
	void FinishCheatDialog(bool isYes);

	// ---- Revid Zuzo's talk (VoveAppZuzo.cpp) ----
	void CrazyZuzoEnter();
	void CrazyZuzoLeave();
	void CrazyZuzoDie();
	void CrazyZuzoTalkMessage(const std::string& theMessage);
	void CrazyZuzoTalkIndex(int theMessageIndex);
	bool AdvanceCrazyZuzoText();
	void CrazyZuzoStopTalking();
	void CrazyZuzoDoneHanding();
	void CrazyZuzoStopSound();
	void UpdateCrazyZuzo();
	void DrawCrazyZuzo(Vorla::Graphics* g);
	std::string GetCrazyZuzoText(int theMessageIndex);
	std::string GetMoneyString(int theAmount);

	// ---- Profile update on finishing a level (VoveAppProfile.cpp) ----
	bool UpdatePlayerProfileForFinishingLevel();
};
