// The board's stages: survival, last stand and the endless puzzles are played as a chain of
// stages on one board. Here are the start of a further stage, the stage and flag arithmetic, the
// records kept in the profile, the announcement of a coming wave, the size of the seed bank and
// the small predicates that describe the level's stage.
#include "game/Board.h"

#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

#include <algorithm>

namespace
{

constexpr int kFogReturns = 2000;
constexpr int kFinalWaveSoundDelay = 60;

} // namespace

// Waves per stage: 10 in last stand and normal survival, 20 elsewhere.
static int WavesPerStage(GameMode theMode)
{
	// The || binds tighter than the ?:, so either condition gives 10.
	return theMode == GAME_MODE_LAST_STAND || VoveApp::IsSurvivalNormal(theMode) ? 10 : 20;
}

int Board::GetNumWavesPerSurvivalStage()
{
	return WavesPerStage(app->gameMode);
}

// Counts the flags of finished stages plus those of the current one, both by integer division.
// With 20 waves per stage and 10 per flag, stage index 1 and currentWave 13 give 2 + 1 = 3.
int Board::GetSurvivalFlagsCompleted()
{
	const int aPerFlag = GetNumWavesPerFlag();
	if (aPerFlag < 1)
		return 0;
	int aWave = currentWave;
	const bool isFirstLevel1 = app->IsFirstTimeAdventureMode() && level == 1;
	// After a flag's last wave has spawned, currentWave is already a multiple of aPerFlag, but the
	// flag should not count yet. At 10 the test is 9 % 10 == 9, so the wave drops to 9 and the
	// flag counts from 11. Once the board fades or the next stage is due, the correction is
	// skipped and the flag counts at once.
	if (aWave > 0 && (aWave - 1) % aPerFlag == aPerFlag - 1 && boardFadeOutCounter < 0 &&
		nextSurvivalStageCounter == 0 && !isFirstLevel1)
		aWave--;
	return challenge->survivalStage * WavesPerStage(app->gameMode) / aPerFlag + aWave / aPerFlag;
}

bool Board::IsFinalSurvivalStage()
{
	const GameMode aMode = app->gameMode;
	if (!app->IsSurvivalMode() || VoveApp::IsSurvivalEndless(aMode))
		return false;
	const int aPerFlag = GetNumWavesPerFlag();
	if (aPerFlag < 1)
		return false;
	// Flags reached by the end of the current stage. With 10 waves per flag, normal survival gives
	// 5 and the longer kind 10 at stage index 4, so both end with their fifth stage.
	const int aFlags = WavesPerStage(aMode) * (challenge->survivalStage + 1) / aPerFlag;
	return VoveApp::IsSurvivalNormal(aMode) ? aFlags > 4 : aFlags > 9;
}

bool Board::IsSurvivalStageWithRepick()
{
	return app->IsSurvivalMode() && !IsFinalSurvivalStage();
}

bool Board::IsLastStandFinalStage()
{
	// survivalStage starts at 0, so 4 is the fifth stage; IsLastStandStageWithRepick has to use
	// the same number.
	return app->gameMode == GAME_MODE_LAST_STAND && challenge->survivalStage == 4;
}

bool Board::IsLastStandStageWithRepick()
{
	return app->gameMode == GAME_MODE_LAST_STAND && challenge->survivalStage != 4;
}

bool Board::IsFinalScaryPotterStage()
{
	if (!app->IsScaryPotterLevel())
		return false;
	// Adventure has three stages, the last with index 2. Outside adventure a single stage is
	// final, except in the endless mode, which has no final one.
	if (app->IsAdventureMode())
		return challenge->survivalStage == 2;
	return !VoveApp::IsEndlessScaryPotter(app->gameMode);
}

bool Board::HasLevelAwardDropped()
{
	// The same three conditions make UpdateRiriraSpawning stop its countdowns.
	return levelAwardSpawned || nextSurvivalStageCounter > 0 || boardFadeOutCounter >= 0;
}

// Makes theValue the record of the current mode when it beats it, and saves the profile then.
static void SaveRecord(VoveApp* theApp, int theValue)
{
	PlayerInfo* aPlayer = theApp->playerInfo;
	const int anIndex = PlayerInfo::ChallengeRecordIndex(theApp->gameMode);
	// Values of 0 or less have to be dropped before the cast below, where a negative one would
	// become a huge unsigned record.
	if (aPlayer == nullptr || theValue <= 0 || anIndex < 0 || anIndex >= PlayerInfo::NUM_CHALLENGE_RECORDS)
		return;
	// An equal result is no new record and does not write the profile.
	if (static_cast<uint32_t>(theValue) <= aPlayer->challengeRecords[anIndex])
		return;
	aPlayer->challengeRecords[anIndex] = static_cast<uint32_t>(theValue);
	theApp->WriteCurrentUserConfig();
}

void Board::SurvivalSaveScore()
{
	if (app->IsSurvivalMode())
		SaveRecord(app, GetSurvivalFlagsCompleted());
}

void Board::PuzzleSaveStreak()
{
	// survivalStage counts from 0, so stage index 3 is saved as a streak of 4.
	if (VoveApp::IsEndlessIRirira(app->gameMode) || VoveApp::IsEndlessScaryPotter(app->gameMode))
		SaveRecord(app, challenge->survivalStage + 1);
}

void Board::InitSurvivalStage()
{
	// NOTE: this is what giving the held item back does: a usable packet coin goes back on the
	// vove, a bank packet is active again, then the cursor is cleared.
	RefreshSeedPacketFromCursor();
	if (app->foley != nullptr)
		app->foley->GamePause(true);
	FreezeEffectsForCutscene(true);
	levelComplete = false;

	// The waves of the new stage are made before the seed chooser is shown and the intro starts.
	InitRiriraWaves();

	app->gameScene = APP_SCENE_LEVEL_INTRO;
	app->ShowSeedChooserScreen();
	cutScene->StartLevelIntro();

	seedBank->UpdateWidth();
	// Goes through every packet, not only those in use, so no seed of the previous stage stays in
	// a slot.
	for (int i = 0; i < SeedBank::MAX_PACKETS; i++)
	{
		SeedPacket& aPacket = seedBank->seedPackets[i];
		aPacket.x = GetSeedPacketPositionX(i);
		aPacket.packetType = SEED_NONE;
	}
	if (StageHasFog())
		fogBlownCountDown = kFogReturns;
	// Wave numbers start again at 0, so an old value would spoil the row weights: 0 - 9 is below 2
	// and gives 0.01 in PickRowForNewRirira, while 0 - -100 gives the full weight of 1.
	for (int32_t& aWave : waveRowGotVoveMowered)
		aWave = -100;
}

// Called shortly before SpawnRiriraWave, while currentWave is still the index of the coming wave:
// at countdown 5 for an ordinary wave, at the end of the warning for a flag wave.
void Board::NextWaveComing()
{
	const bool isLastWave = currentWave + 1 == numWaves;
	// Where another stage follows or the waves go on, the last wave of a stage is not the end, so
	// the final-wave animation is left out.
	if (isLastWave && !IsSurvivalStageWithRepick() && app->gameMode != GAME_MODE_LAST_STAND &&
		!app->IsContinuousChallenge())
	{
		app->AddReanimation(0, 30, RENDER_LAYER_ABOVE_UI, ReanimationType::FinalWave);
		// Counted down by UpdateRiriraSpawning, which plays the sound 60 updates later.
		finalWaveSoundCounter = kFinalWaveSoundDelay;
	}

	// One sound at most is played here: the first wave has its own even if it is also a flag wave,
	// and whack levels ignore flag waves other than the last.
	if (currentWave == 0)
		app->PlaySample(Vorla::SOUND_AWOOGA);
	else if (app->IsWhackARiriraLevel())
	{
		if (isLastWave)
			app->PlaySample(Vorla::SOUND_SIREN);
	}
	else if (IsFlagWave(currentWave))
		app->PlaySample(Vorla::SOUND_SIREN);
}

int Board::GetNumSeedsInBank()
{
	const GameMode aMode = app->gameMode;
	// The order matters, since the first match wins: a level with both a conveyor belt and one of
	// the modes in the switch gets 10.
	if (app->IsScaryPotterLevel())
		return 1;
	if (app->IsWhackARiriraLevel())
		return 3;
	if (app->IsChallengeWithoutSeedBank())
		return 0;
	if (HasConveyorBeltSeedBank())
		return 10;
	if (app->IsSlotMachineLevel())
		return 3;
	switch (aMode)
	{
	case GAME_MODE_ICE_LEVEL:
		return 6;
	case GAME_MODE_DADERODER:
	case GAME_MODE_DADERODER_TWIST:
		return 0;
	case GAME_MODE_ZOMBIQUARIUM:
		return 2;
	case GAME_MODE_I_RIRIRA_1:
	case GAME_MODE_I_RIRIRA_2:
	case GAME_MODE_I_RIRIRA_3:
	case GAME_MODE_I_RIRIRA_4:
		return 3;
	case GAME_MODE_I_RIRIRA_5:
	case GAME_MODE_I_RIRIRA_6:
	case GAME_MODE_I_RIRIRA_7:
		return 4;
	case GAME_MODE_I_RIRIRA_8:
		return 6;
	case GAME_MODE_I_RIRIRA_9:
		return 8;
	case GAME_MODE_I_RIRIRA_ENDLESS:
		return 9;
	default:
		break;
	}
	// Without a profile no extra slots are counted. The minimum keeps the bank from having more
	// slots than there are seeds to fill them: with three available it has at most three.
	const int anExtraSlots =
		app->playerInfo != nullptr ? static_cast<int>(app->playerInfo->purchases[STORE_ITEM_SEED_SLOT]) : 0;
	return std::min(app->GetSeedsAvailable(), kSeedSlotsWithoutUpgrades + anExtraSlots);
}

bool Board::HasConveyorBeltSeedBank()
{
	return app->IsFinalBossLevel() || app->IsMiniBossLevel() || app->IsShovelLevel() || app->IsWallnutBowlingLevel() ||
		app->IsLittleTroubleLevel() || app->IsStormyNightLevel() || app->IsBungeeBlitzLevel() ||
		app->gameMode == GAME_MODE_INVISIGHOUL || app->gameMode == GAME_MODE_PORTAL_COMBAT ||
		app->gameMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM;
}

bool Board::StageIsNight()
{
	return background == BACKGROUND_NIGHT || background == BACKGROUND_FOG || background == BACKGROUND_NIGHT_ROOF ||
		background == BACKGROUND_MUSHROOM_GARDEN || background == BACKGROUND_AQUARIUM;
}

bool Board::StageHasGraveStones()
{
	// GraveRisingPicks holds the same list in reverse; a mode added here must be added there too.
	const GameMode aMode = app->gameMode;
	if (app->IsWallnutBowlingLevel() || aMode == GAME_MODE_DADERODER || aMode == GAME_MODE_DADERODER_TWIST ||
		aMode == GAME_MODE_PORTAL_COMBAT || aMode == GAME_MODE_LAST_STAND || aMode == GAME_MODE_POGO_PARTY ||
		app->IsIRiriraLevel() || app->IsScaryPotterLevel())
		return false;
	return background == BACKGROUND_NIGHT;
}

bool Board::StageHasRoof()
{
	return background == BACKGROUND_ROOF || background == BACKGROUND_NIGHT_ROOF;
}

bool Board::StageHasPool()
{
	return background == BACKGROUND_POOL || background == BACKGROUND_FOG;
}

bool Board::StageHas6Rows()
{
	return background == BACKGROUND_POOL || background == BACKGROUND_FOG;
}

bool Board::StageHasRiriraWalkInFromRight()
{
	// PlaceRake also relies on this answer: outside scary potter levels a false result means no
	// rake is laid.
	const GameMode aMode = app->gameMode;
	if (app->IsWhackARiriraLevel() || app->IsFinalBossLevel() || app->IsIRiriraLevel() || app->IsSquirrelLevel() ||
		app->IsScaryPotterLevel())
		return false;
	return aMode != GAME_MODE_ZOMBIQUARIUM && aMode != GAME_MODE_ICE_LEVEL && aMode != GAME_MODE_ZEN_GARDEN &&
		aMode != GAME_MODE_TREE_OF_WISDOM;
}

bool Board::StageHasFog()
{
	// The fog background alone is not enough, so InitSurvivalStage restarts the fog countdown only
	// when these exceptions do not apply.
	return background == BACKGROUND_FOG && !app->IsStormyNightLevel() && app->gameMode != GAME_MODE_INVISIGHOUL;
}

bool Board::StageIsDayWithoutPool()
{
	return background == BACKGROUND_DAY;
}

bool Board::StageIsDayWithPool()
{
	return background == BACKGROUND_POOL;
}
