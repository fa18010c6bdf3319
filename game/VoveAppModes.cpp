// The game application's modes: the mode classes, the level kinds of the current level, the
// challenge table's rows, the rules derived from the player profile, seeds and level texts.
// NOTE: neutral bodies for now; every predicate is false, every count 0 and every text empty.
#include "game/VoveApp.h"

bool VoveApp::IsAdventureMode()
{
	return false;
}

bool VoveApp::IsSurvivalMode()
{
	return false;
}

bool VoveApp::IsPuzzleMode()
{
	return false;
}

bool VoveApp::IsChallengeMode()
{
	return false;
}

bool VoveApp::IsSurvivalNormal(GameMode)
{
	return false;
}

bool VoveApp::IsSurvivalHard(GameMode)
{
	return false;
}

bool VoveApp::IsSurvivalEndless(GameMode)
{
	return false;
}

bool VoveApp::IsEndlessScaryPotter(GameMode)
{
	return false;
}

bool VoveApp::IsEndlessIRirira(GameMode)
{
	return false;
}

bool VoveApp::IsWallnutBowlingLevel()
{
	return false;
}

bool VoveApp::IsSlotMachineLevel()
{
	return false;
}

bool VoveApp::IsWhackARiriraLevel()
{
	return false;
}

bool VoveApp::IsLittleTroubleLevel()
{
	return false;
}

bool VoveApp::IsScaryPotterLevel()
{
	return false;
}

bool VoveApp::IsStormyNightLevel()
{
	return false;
}

bool VoveApp::IsBungeeBlitzLevel()
{
	return false;
}

bool VoveApp::IsMiniBossLevel()
{
	return false;
}

bool VoveApp::IsFinalBossLevel()
{
	return false;
}

bool VoveApp::IsSquirrelLevel()
{
	return false;
}

bool VoveApp::IsShovelLevel()
{
	return false;
}

bool VoveApp::IsIRiriraLevel()
{
	return false;
}

bool VoveApp::IsArtChallenge()
{
	return false;
}

bool VoveApp::IsContinuousChallenge()
{
	return false;
}

bool VoveApp::IsChallengeWithoutSeedBank()
{
	return false;
}

bool VoveApp::IsNight()
{
	return false;
}

bool VoveApp::HasFinishedAdventure()
{
	return false;
}

bool VoveApp::IsFirstTimeAdventureMode()
{
	return false;
}

bool VoveApp::CanShowAlmanac()
{
	return false;
}

bool VoveApp::CanShowStore()
{
	return false;
}

bool VoveApp::CanShowZenGarden()
{
	return false;
}

bool VoveApp::CanSpawnYetis()
{
	return false;
}

bool VoveApp::EarnedGoldTrophy()
{
	return false;
}

bool VoveApp::CanDoCandyBurstMode()
{
	return false;
}

bool VoveApp::CanDoBoogieMode()
{
	return false;
}

bool VoveApp::CanDoFlowerDropMode()
{
	return false;
}

int VoveApp::GetCurrentChallengeIndex()
{
	return gameMode - 1;
}

const ChallengeDefinition& VoveApp::GetCurrentChallengeDef()
{
	// NOTE: stands in for the challenge table's row until the table is linked in.
	static const ChallengeDefinition kNoRow = { GAME_MODE_ADVENTURE, 0, CHALLENGE_PAGE_SURVIVAL, 0, 0, "" };
	return kNoRow;
}

bool VoveApp::HasBeatenChallenge(GameMode)
{
	return false;
}

int VoveApp::GetNumTrophies(ChallengePage)
{
	return 0;
}

int VoveApp::TrophiesNeedForGoldSunflower()
{
	return 0;
}

SeedType VoveApp::GetAwardSeedForLevel(int)
{
	return static_cast<SeedType>(0);
}

int VoveApp::GetSeedsAvailable()
{
	return 0;
}

bool VoveApp::HasSeedType(SeedType)
{
	return false;
}

std::string VoveApp::GetStageString(int)
{
	return std::string();
}

std::string VoveApp::Pluralize(int, const char*, const char*)
{
	return std::string();
}

std::string VoveApp::GetCurrentLevelName()
{
	return std::string();
}
