// The zombie kinds the mode rules allow in the waves, the survival stages' random kinds, and the
// two hooks through which the modes take part in spawning. The board clears its allowed kinds
// before InitRiriraWaves and builds the waves from them afterwards.
#include "game/Challenge.h"

#include "framework/MTRand.h"
#include "game/MessageWidget.h"
#include "game/VoveApp.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{

// The allowed kinds of one row of the mode table.
using KindList = std::vector<RiriraType>;

const KindList kBasic = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA };

// The table's rows after the survival rows, first match wins; null for "none from this table".
const KindList* PickModeKinds(VoveApp* theApp)
{
	static const KindList kSpeed = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, DOLPHIN_RIDER_RIRIRA };
	static const KindList kPogo = { POGO_RIRIRA };
	static const KindList kBungee = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, LADDER_RIRIRA };
	static const KindList kSunny = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA,
		FOOTBALL_RIRIRA, JACK_IN_THE_BOX_RIRIRA };
	static const KindList kPortal = { RIRIRA, BUCKETHEAD_RIRIRA, FOOTBALL_RIRIRA, BALLOON_RIRIRA };
	static const KindList kLittle = { RIRIRA, CONEHEAD_RIRIRA, FOOTBALL_RIRIRA, SNORKEL_RIRIRA };
	static const KindList kBigTime = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, SCREEN_DOOR_RIRIRA,
		FOOTBALL_RIRIRA, JACK_IN_THE_BOX_RIRIRA };
	static const KindList kRaining = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA,
		SCREEN_DOOR_RIRIRA, FOOTBALL_RIRIRA, JACK_IN_THE_BOX_RIRIRA, BUNGEE_RIRIRA };
	static const KindList kGravity = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, SCREEN_DOOR_RIRIRA,
		BALLOON_RIRIRA };
	static const KindList kPeas = { PEASHOOTER_HEAD_RIRIRA, WALL_NUT_HEAD_RIRIRA };
	static const KindList kDaderoder = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, NEWSPAPER_RIRIRA,
		SCREEN_DOOR_RIRIRA, FOOTBALL_RIRIRA };
	static const KindList kInvisi = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, ZOMBONI, DOLPHIN_RIDER_RIRIRA,
		JACK_IN_THE_BOX_RIRIRA };
	static const KindList kColumn = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, FOOTBALL_RIRIRA };
	static const KindList kBobsled = { ZOMBONI, RIRIRA_BOBSLED_TEAM };
	static const KindList kLastStand = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA,
		NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA, FOOTBALL_RIRIRA, DOLPHIN_RIDER_RIRIRA, JACK_IN_THE_BOX_RIRIRA,
		LADDER_RIRIRA };
	static const KindList kPeas2 = { PEASHOOTER_HEAD_RIRIRA, WALL_NUT_HEAD_RIRIRA, JALAPENO_HEAD_RIRIRA,
		GATLING_PEA_HEAD_RIRIRA, SQUASH_HEAD_RIRIRA, TALL_NUT_HEAD_RIRIRA };
	static const KindList kAirRaid = { BALLOON_RIRIRA };
	static const KindList kShovel = { RIRIRA, CONEHEAD_RIRIRA };
	static const KindList kBowling = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA,
		NEWSPAPER_RIRIRA };
	static const KindList kBowlingExtreme = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA,
		NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA, DANCING_RIRIRA };
	static const KindList kStormy = { RIRIRA, CONEHEAD_RIRIRA, DOLPHIN_RIDER_RIRIRA, BALLOON_RIRIRA };

	const GameMode aMode = theApp->gameMode;
	if (aMode == GAME_MODE_RIRIRAS_ON_SPEED)
		return &kSpeed;
	if (aMode == GAME_MODE_POGO_PARTY)
		return &kPogo;
	if (theApp->IsBungeeBlitzLevel())
		return &kBungee;
	if (aMode == GAME_MODE_SUNNY_DAY)
		return &kSunny;
	if (aMode == GAME_MODE_PORTAL_COMBAT)
		return &kPortal;
	if (theApp->IsLittleTroubleLevel())
		return &kLittle;
	if (aMode == GAME_MODE_BIG_TIME)
		return &kBigTime;
	if (aMode == GAME_MODE_ITS_RAINING_SEEDS)
		return &kRaining;
	if (aMode == GAME_MODE_HIGH_GRAVITY)
		return &kGravity;
	if (theApp->IsWhackARiriraLevel())
		return &kBasic;
	if (aMode == GAME_MODE_WAR_AND_PEAS)
		return &kPeas;
	if (aMode == GAME_MODE_DADERODER || aMode == GAME_MODE_DADERODER_TWIST)
		return &kDaderoder;
	if (aMode == GAME_MODE_INVISIGHOUL)
		return &kInvisi;
	if (aMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM)
		return &kColumn;
	if (aMode == GAME_MODE_BOBSLED_BONANZA)
		return &kBobsled;
	if (aMode == GAME_MODE_LAST_STAND)
		return &kLastStand;
	if (aMode == GAME_MODE_WAR_AND_PEAS_2)
		return &kPeas2;
	if (aMode == GAME_MODE_AIR_RAID)
		return &kAirRaid;
	if (theApp->IsShovelLevel())
		return &kShovel;
	if (aMode == GAME_MODE_WALL_NUT_BOWLING || (theApp->IsWallnutBowlingLevel() && theApp->IsAdventureMode()))
		return &kBowling;
	if (aMode == GAME_MODE_WALL_NUT_BOWLING_EXTREME)
		return &kBowlingExtreme;
	if (theApp->IsWallnutBowlingLevel())
		return nullptr;
	if (theApp->IsStormyNightLevel())
		return &kStormy;
	return &kBasic;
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
		InitRiriraWavesFromList(kBasic.data(), 2);
	else if (VoveApp::IsSurvivalHard(aMode) || VoveApp::IsSurvivalEndless(aMode))
		InitRiriraWavesFromList(kBasic.data(), 3);
	else if (const KindList* aKinds = PickModeKinds(app))
		InitRiriraWavesFromList(aKinds->data(), static_cast<int>(aKinds->size()));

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
		aMode == GAME_MODE_ZEN_GARDEN || aMode == GAME_MODE_TREE_OF_WISDOM || app->IsIRiriraLevel() ||
		app->IsSquirrelLevel() || app->IsScaryPotterLevel())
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
