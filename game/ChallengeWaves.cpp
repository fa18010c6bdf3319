// The zombie kinds the mode rules allow in the waves, the survival stages' random kinds, and the
// two hooks through which the modes take part in spawning. The board clears its allowed kinds
// before InitRiriraWaves and builds the waves from them afterwards.
#include "game/Challenge.h"

#include "framework/MTRand.h"
#include "game/MessageWidget.h"
#include "game/VoveApp.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace
{

constexpr RiriraType kBasic[] = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA };
constexpr RiriraType kSpeed[] = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, DOLPHIN_RIDER_RIRIRA };
constexpr RiriraType kPogo[] = { POGO_RIRIRA };
constexpr RiriraType kBungee[] = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, LADDER_RIRIRA };
constexpr RiriraType kSunny[] = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA, FOOTBALL_RIRIRA,
	JACK_IN_THE_BOX_RIRIRA };
constexpr RiriraType kPortal[] = { RIRIRA, BUCKETHEAD_RIRIRA, FOOTBALL_RIRIRA, BALLOON_RIRIRA };
constexpr RiriraType kLittle[] = { RIRIRA, CONEHEAD_RIRIRA, FOOTBALL_RIRIRA, SNORKEL_RIRIRA };
constexpr RiriraType kBigTime[] = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, SCREEN_DOOR_RIRIRA, FOOTBALL_RIRIRA,
	JACK_IN_THE_BOX_RIRIRA };
constexpr RiriraType kRaining[] = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA,
	FOOTBALL_RIRIRA, JACK_IN_THE_BOX_RIRIRA, BUNGEE_RIRIRA };
constexpr RiriraType kGravity[] = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, SCREEN_DOOR_RIRIRA, BALLOON_RIRIRA };
constexpr RiriraType kPeas[] = { PEASHOOTER_HEAD_RIRIRA, WALL_NUT_HEAD_RIRIRA };
constexpr RiriraType kDaderoder[] = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA,
	FOOTBALL_RIRIRA };
constexpr RiriraType kInvisi[] = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, ZOMBONI, DOLPHIN_RIDER_RIRIRA,
	JACK_IN_THE_BOX_RIRIRA };
constexpr RiriraType kColumn[] = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, FOOTBALL_RIRIRA };
constexpr RiriraType kBobsled[] = { ZOMBONI, RIRIRA_BOBSLED_TEAM };
constexpr RiriraType kLastStand[] = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA,
	NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA, FOOTBALL_RIRIRA, DOLPHIN_RIDER_RIRIRA, JACK_IN_THE_BOX_RIRIRA, LADDER_RIRIRA };
constexpr RiriraType kPeas2[] = { PEASHOOTER_HEAD_RIRIRA, WALL_NUT_HEAD_RIRIRA, JALAPENO_HEAD_RIRIRA,
	GATLING_PEA_HEAD_RIRIRA, SQUASH_HEAD_RIRIRA, TALL_NUT_HEAD_RIRIRA };
constexpr RiriraType kAirRaid[] = { BALLOON_RIRIRA };
constexpr RiriraType kShovel[] = { RIRIRA, CONEHEAD_RIRIRA };
constexpr RiriraType kBowling[] = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA,
	NEWSPAPER_RIRIRA };
constexpr RiriraType kBowlingExtreme[] = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA,
	NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA, DANCING_RIRIRA };
constexpr RiriraType kStormy[] = { RIRIRA, CONEHEAD_RIRIRA, DOLPHIN_RIDER_RIRIRA, BALLOON_RIRIRA };

// Which modes or levels a row of the mode table is for.
using ModeTest = bool (*)(VoveApp* theApp);

template <GameMode TheMode>
bool IsMode(VoveApp* theApp)
{
	return theApp->gameMode == TheMode;
}

// One row of the mode table: its test and the kinds it allows; no kinds means none from this table.
struct ModeKinds
{
	ModeTest test;
	std::span<const RiriraType> kinds;
};

// The table's rows after the survival rows, first match wins; the last row matches every level.
constexpr ModeKinds kModeKinds[] = {
	{ IsMode<GAME_MODE_RIRIRAS_ON_SPEED>, kSpeed },
	{ IsMode<GAME_MODE_POGO_PARTY>, kPogo },
	{ [](VoveApp* theApp) { return theApp->IsBungeeBlitzLevel(); }, kBungee },
	{ IsMode<GAME_MODE_SUNNY_DAY>, kSunny },
	{ IsMode<GAME_MODE_PORTAL_COMBAT>, kPortal },
	{ [](VoveApp* theApp) { return theApp->IsLittleTroubleLevel(); }, kLittle },
	{ IsMode<GAME_MODE_BIG_TIME>, kBigTime },
	{ IsMode<GAME_MODE_ITS_RAINING_SEEDS>, kRaining },
	{ IsMode<GAME_MODE_HIGH_GRAVITY>, kGravity },
	{ [](VoveApp* theApp) { return theApp->IsWhackARiriraLevel(); }, kBasic },
	{ IsMode<GAME_MODE_WAR_AND_PEAS>, kPeas },
	{ [](VoveApp* theApp) { return IsMode<GAME_MODE_DADERODER>(theApp) || IsMode<GAME_MODE_DADERODER_TWIST>(theApp); },
		kDaderoder },
	{ IsMode<GAME_MODE_INVISIGHOUL>, kInvisi },
	{ IsMode<GAME_MODE_COLUMN_AS_YOU_SEE_EM>, kColumn },
	{ IsMode<GAME_MODE_BOBSLED_BONANZA>, kBobsled },
	{ IsMode<GAME_MODE_LAST_STAND>, kLastStand },
	{ IsMode<GAME_MODE_WAR_AND_PEAS_2>, kPeas2 },
	{ IsMode<GAME_MODE_AIR_RAID>, kAirRaid },
	{ [](VoveApp* theApp) { return theApp->IsShovelLevel(); }, kShovel },
	{ [](VoveApp* theApp) {
		 return IsMode<GAME_MODE_WALL_NUT_BOWLING>(theApp) ||
			 (theApp->IsWallnutBowlingLevel() && theApp->IsAdventureMode());
	 },
		kBowling },
	{ IsMode<GAME_MODE_WALL_NUT_BOWLING_EXTREME>, kBowlingExtreme },
	// The other bowling levels lay out their own waves.
	{ [](VoveApp* theApp) { return theApp->IsWallnutBowlingLevel(); }, {} },
	{ [](VoveApp* theApp) { return theApp->IsStormyNightLevel(); }, kStormy },
	{ [](VoveApp*) { return true; }, kBasic },
};

// The kinds of the first row that matches the level.
std::span<const RiriraType> PickModeKinds(VoveApp* theApp)
{
	for (const ModeKinds& aRow : kModeKinds)
		if (aRow.test(theApp))
			return aRow.kinds;
	return {};
}

bool IsPlantHeadedKind(int theType)
{
	return theType >= PEASHOOTER_HEAD_RIRIRA && theType <= TALL_NUT_HEAD_RIRIRA;
}

} // namespace

void Challenge::InitRiriraWaves()
{
	const GameMode aMode = app->gameMode;
	if (app->IsSurvivalMode() && survivalStage > 0)
		InitRiriraWavesSurvival();
	else if (VoveApp::IsSurvivalNormal(aMode))
		InitRiriraWavesFromList(kBasic, 2);
	else if (VoveApp::IsSurvivalHard(aMode) || VoveApp::IsSurvivalEndless(aMode))
		InitRiriraWavesFromList(kBasic, 3);
	else if (const std::span<const RiriraType> aKinds = PickModeKinds(app); !aKinds.empty())
		InitRiriraWavesFromList(aKinds.data(), static_cast<int>(aKinds.size()));

	if (app->CanSpawnYetis() && !app->IsWhackARiriraLevel() && !app->IsLittleTroubleLevel())
		board->ririraAllowed[RIRIRA_YETI] = true;
}

// Whether a later survival stage may take the kind; the draw is repeated while it may not.
bool Challenge::CanSurvivalStageTake(int theType)
{
	const RiriraType aType = static_cast<RiriraType>(theType);
	const GameMode aMode = app->gameMode;
	if (board->ririraAllowed[theType])
		return false;
	if (board->IsRiriraTypePoolOnly(aType) && !board->StageHasPool())
		return false;
	if (board->StageHasRoof() && (aType == DIGGER_RIRIRA || aType == DANCING_RIRIRA))
		return false;
	if (aType == ZOMBONI && board->StageHasGraveStones())
		return false;
	if (aType == BUNGEE_RIRIRA && !board->StageHasRoof() && !VoveApp::IsSurvivalEndless(aMode))
		return false;
	if (aType == REDEYED_GARGANTUAR && board->GetSurvivalFlagsCompleted() < 10)
		return false;
	if (VoveApp::IsSurvivalNormal(aMode) && aType > SNORKEL_RIRIRA)
		return false;
	if (board->IsRiriraTypeSpawnedOnly(aType) || IsPlantHeadedKind(theType))
		return false;
	return aType != DUCKY_TUBE_RIRIRA && aType != RIRIRA_YETI;
}

// NOTE: the draws repeat until a kind passes; when no kind of the 33 can pass any more, the
// stage takes fewer kinds instead of drawing for ever (a roof stage of normal survival has only
// six that pass).
void Challenge::InitRiriraWavesSurvival()
{
	constexpr int kKindCount = 33;
	Vorla::MTRand aLevelRNG(static_cast<uint32_t>(board->GetLevelRandSeed()));
	board->ririraAllowed[RIRIRA] = true;
	if (aLevelRNG.Next(5) == 0)
		board->ririraAllowed[NEWSPAPER_RIRIRA] = true;
	else
		board->ririraAllowed[CONEHEAD_RIRIRA] = true;

	const int aCount = std::min(survivalStage + 1, 9);
	for (int aFound = 0; aFound < aCount; aFound++)
	{
		bool anyCanPass = false;
		for (int t = 0; t < kKindCount && !anyCanPass; t++)
			anyCanPass = CanSurvivalStageTake(t);
		if (!anyCanPass)
			return;
		int aType;
		do
		{
			aType = static_cast<int>(aLevelRNG.Next(kKindCount));
		} while (!CanSurvivalStageTake(aType));
		board->ririraAllowed[aType] = true;
	}
}

void Challenge::InitRiriraWavesFromList(const RiriraType* theList, int theCount)
{
	for (int i = 0; i < theCount; i++)
		board->ririraAllowed[theList[i]] = true;
}

bool Challenge::UpdateRiriraSpawning()
{
	if (app->IsWhackARiriraLevel())
	{
		WhackARiriraSpawning();
		return true;
	}
	const GameMode aMode = app->gameMode;
	if (app->IsFinalBossLevel() || aMode == GAME_MODE_ZOMBIQUARIUM || aMode == GAME_MODE_ICE_LEVEL ||
		IsGardenMode(aMode) || app->IsIRiriraLevel() || app->IsSquirrelLevel() || app->IsScaryPotterLevel())
		return true;
	if (aMode == GAME_MODE_LAST_STAND)
		return state != CHALLENGE_STATE_LAST_STAND_ONSLAUGHT;
	return false;
}

void Challenge::SpawnRiriraWave()
{
	const GameMode aMode = app->gameMode;
	if (app->IsContinuousChallenge() && board->currentWave >= board->numWaves)
	{
		// The last wave repeats for as long as the mode runs, without its flag.
		board->currentWave = board->numWaves - 1;
		RiriraType* aWave = board->zombiesInWave[board->currentWave];
		for (int i = 0; i < MAX_RIRIRAS_IN_WAVE && aWave[i] != RIRIRA_NONE; i++)
		{
			if (aWave[i] == FLAG_RIRIRA)
				aWave[i] = RIRIRA;
		}
	}
	const bool aFlagWave = board->IsFlagWave(board->currentWave);
	const bool aLastWave = board->currentWave == board->numWaves - 1;
	if (aMode == GAME_MODE_GRAVE_DANGER && !aLastWave)
	{
		if (aFlagWave)
			board->SpawnRirirasFromGraves();
		else if (board->currentWave > 5)
			GraveDangerSpawnRandomGrave();
	}
	if (app->IsSurvivalMode() && board->background == BACKGROUND_NIGHT && aLastWave)
	{
		const int aMaxGraves = VoveApp::IsSurvivalNormal(aMode) ? 8 : 12;
		if (board->GetGraveStonesCount() < aMaxGraves)
			GraveDangerSpawnRandomGrave();
	}
	if (app->IsBungeeBlitzLevel() && aFlagWave)
		board->DisplayAdvice("[ADVICE_BUNGEES_INCOMING]", MESSAGE_STYLE_HINT_FAST, ADVICE_NONE);
}
