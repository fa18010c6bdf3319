// The application's game-mode part: the mode classes, the level kinds the board, the mode rules,
// plants and zombies ask all the time, the rules derived from the player profile (seeds owned,
// unlocks, trophies) and the texts of stages and log lines.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/VoveCommon.h"
#include "game/system/StoreItem.h"

#include <algorithm>
#include <cstdint>

namespace
{

// Adventure levels 11-20, 31-40 and 50 are played at night.
constexpr uint64_t kNightLevels = 0x401ff801ff800ull;
// Kinds are numbered from 0 and compared with "<", so 49 stands for the kinds 0 to 48.
constexpr int kSeedsAllKinds = 49;

// A damaged profile may hold a level below 1; the seed rules count it as level 1.
int SeedLevel(int theLevel)
{
	// Without this the seed formulas would go wrong: level -5 would give -5 seeds, where level 1
	// gives 1.
	return std::max(theLevel, 1);
}

// The board's level counts only in adventure; without a board there is no level.
bool IsAdventureLevel(const VoveApp& theApp, int theLevel)
{
	return theApp.board != nullptr && theApp.gameMode == GAME_MODE_ADVENTURE && theApp.board->level == theLevel;
}

} // namespace

// ---- Mode classes ----

bool VoveApp::IsAdventureMode()
{
	return gameMode == GAME_MODE_ADVENTURE;
}

// This and the other range tests rely on the order of the GameMode values, both ends included. A
// mode added inside a range joins that class without any change here.
bool VoveApp::IsSurvivalMode()
{
	return InRange(gameMode, GAME_MODE_SURVIVAL_DAY_NORMAL, GAME_MODE_SURVIVAL_ROOF_ENDLESS);
}

bool VoveApp::IsPuzzleMode()
{
	return InRange(gameMode, GAME_MODE_SCARY_POTTER_1, GAME_MODE_I_RIRIRA_ENDLESS);
}

// Whatever is in none of the three other classes, so a new mode outside their ranges lands here by
// itself.
bool VoveApp::IsChallengeMode()
{
	return !IsAdventureMode() && !IsSurvivalMode() && !IsPuzzleMode();
}

// The difficulty tests take the mode as an argument and do not read gameMode, so
// HasBeatenChallenge can ask about modes that are not being played.
bool VoveApp::IsSurvivalNormal(GameMode theMode)
{
	return InRange(theMode, GAME_MODE_SURVIVAL_DAY_NORMAL, GAME_MODE_SURVIVAL_ROOF_NORMAL);
}

bool VoveApp::IsSurvivalHard(GameMode theMode)
{
	return InRange(theMode, GAME_MODE_SURVIVAL_DAY_HARD, GAME_MODE_SURVIVAL_ROOF_HARD);
}

bool VoveApp::IsSurvivalEndless(GameMode theMode)
{
	return InRange(theMode, GAME_MODE_SURVIVAL_DAY_ENDLESS, GAME_MODE_SURVIVAL_ROOF_ENDLESS);
}

bool VoveApp::IsEndlessScaryPotter(GameMode theMode)
{
	return theMode == GAME_MODE_SCARY_POTTER_ENDLESS;
}

bool VoveApp::IsEndlessIRirira(GameMode theMode)
{
	return theMode == GAME_MODE_I_RIRIRA_ENDLESS;
}

// ---- Level kinds ----

bool VoveApp::IsWallnutBowlingLevel()
{
	// The level kinds below mostly ask for a board, so choosing a mode is not enough: they turn
	// true only once its board exists.
	if (board == nullptr)
		return false;
	return gameMode == GAME_MODE_WALL_NUT_BOWLING || gameMode == GAME_MODE_WALL_NUT_BOWLING_EXTREME ||
		IsAdventureLevel(*this, 5);
}

bool VoveApp::IsSlotMachineLevel()
{
	return board != nullptr && gameMode == GAME_MODE_SLOT_MACHINE;
}

bool VoveApp::IsWhackARiriraLevel()
{
	// Holds for the mini-game and also for adventure level 15, which plays by the same rules;
	// several kinds below pair a mode with an adventure level in this way.
	return board != nullptr && (gameMode == GAME_MODE_WHACK_A_RIRIRA || IsAdventureLevel(*this, 15));
}

bool VoveApp::IsLittleTroubleLevel()
{
	return board != nullptr && (gameMode == GAME_MODE_LITTLE_TROUBLE || IsAdventureLevel(*this, 25));
}

bool VoveApp::IsScaryPotterLevel()
{
	// The puzzle modes count even before a board exists. Only adventure level 35 needs one,
	// through IsAdventureLevel.
	return InRange(gameMode, GAME_MODE_SCARY_POTTER_1, GAME_MODE_SCARY_POTTER_ENDLESS) || IsAdventureLevel(*this, 35);
}

bool VoveApp::IsStormyNightLevel()
{
	return board != nullptr && (gameMode == GAME_MODE_DARK_STORMY_NIGHT || IsAdventureLevel(*this, 40));
}

bool VoveApp::IsBungeeBlitzLevel()
{
	return board != nullptr && (gameMode == GAME_MODE_BUNGEE_BLITZ || IsAdventureLevel(*this, 45));
}

bool VoveApp::IsMiniBossLevel()
{
	// Levels 40 and 50 are left out: they are the stormy night and the final boss.
	return IsAdventureLevel(*this, 10) || IsAdventureLevel(*this, 20) || IsAdventureLevel(*this, 30);
}

bool VoveApp::IsFinalBossLevel()
{
	return board != nullptr && (gameMode == GAME_MODE_FINAL_BOSS || IsAdventureLevel(*this, 50));
}

bool VoveApp::IsSquirrelLevel()
{
	return board != nullptr && gameMode == GAME_MODE_SQUIRREL;
}

bool VoveApp::IsShovelLevel()
{
	return board != nullptr && gameMode == GAME_MODE_CAN_YOU_DIG_IT;
}

bool VoveApp::IsIRiriraLevel()
{
	return board != nullptr && InRange(gameMode, GAME_MODE_I_RIRIRA_1, GAME_MODE_I_RIRIRA_ENDLESS);
}

bool VoveApp::IsArtChallenge()
{
	if (board == nullptr)
		return false;
	return gameMode == GAME_MODE_SEEING_STARS || gameMode == GAME_MODE_ART_CHALLENGE_WALL_NUT ||
		gameMode == GAME_MODE_ART_CHALLENGE_SUNFLOWER;
}

bool VoveApp::IsContinuousChallenge()
{
	// Three groups: modes that count without a board, modes that count only with one, and the
	// default, where adventure level 50 is the final boss again.
	switch (gameMode)
	{
	case GAME_MODE_DADERODER:
	case GAME_MODE_DADERODER_TWIST:
	case GAME_MODE_UPSELL:
	case GAME_MODE_INTRO:
		return true;
	case GAME_MODE_SLOT_MACHINE:
	case GAME_MODE_SEEING_STARS:
	case GAME_MODE_FINAL_BOSS:
	case GAME_MODE_ART_CHALLENGE_WALL_NUT:
	case GAME_MODE_ART_CHALLENGE_SUNFLOWER:
		return board != nullptr;
	default:
		return IsAdventureLevel(*this, 50);
	}
}

bool VoveApp::IsChallengeWithoutSeedBank()
{
	switch (gameMode)
	{
	case GAME_MODE_ITS_RAINING_SEEDS:
	case GAME_MODE_ZEN_GARDEN:
	case GAME_MODE_TREE_OF_WISDOM:
	case GAME_MODE_UPSELL:
	case GAME_MODE_INTRO:
		return true;
	case GAME_MODE_WHACK_A_RIRIRA:
	case GAME_MODE_SQUIRREL:
		return board != nullptr;
	default:
		// Scary potter modes count without a board. Levels 15 and 35 are the adventure's whack and
		// scary potter levels, so these conditions must be kept in step with IsWhackARiriraLevel
		// and IsScaryPotterLevel.
		return InRange(gameMode, GAME_MODE_SCARY_POTTER_1, GAME_MODE_SCARY_POTTER_ENDLESS) || IsAdventureLevel(*this, 15) ||
			IsAdventureLevel(*this, 35);
	}
}

bool VoveApp::IsNight()
{
	// The range test protects the shift below, which is undefined for a negative count or one of
	// 64 and more. The level is the profile's, whatever mode is played.
	if (playerInfo == nullptr || !InRange(playerInfo->level, 0, 50))
		return false;
	// Bit n stands for level n: bit 10 is clear, so level 10 is day, and bit 11 is set, so level
	// 11 is night.
	return ((kNightLevels >> playerInfo->level) & 1) != 0;
}

// ---- The challenge table ----

int VoveApp::GetCurrentChallengeIndex()
{
	return PlayerInfo::ChallengeRecordIndex(gameMode);
}

const ChallengeDefinition& VoveApp::GetCurrentChallengeDef()
{
	// Meant for modes from 1 up; GetCurrentLevelName tests for that before it asks.
	return GetChallengeDefinition(GetCurrentChallengeIndex());
}

// ---- Profile rules ----

bool VoveApp::HasFinishedAdventure()
{
	return playerInfo != nullptr && playerInfo->finishedAdventure >= 1;
}

bool VoveApp::IsFirstTimeAdventureMode()
{
	// No profile at all counts as a first run.
	return gameMode == GAME_MODE_ADVENTURE && (playerInfo == nullptr || playerInfo->finishedAdventure == 0);
}

bool VoveApp::CanShowAlmanac()
{
	return playerInfo != nullptr && (HasFinishedAdventure() || playerInfo->level >= 15);
}

bool VoveApp::CanShowStore()
{
	// The store can also open ahead of level 25, through the profile's own flag.
	return playerInfo != nullptr && (HasFinishedAdventure() || playerInfo->storeUnlocked != 0 || playerInfo->level >= 25);
}

bool VoveApp::CanShowZenGarden()
{
	return playerInfo != nullptr && (HasFinishedAdventure() || playerInfo->level >= 45);
}

bool VoveApp::CanSpawnYetis()
{
	if (playerInfo == nullptr)
		return false;
	// After two finished runs the level no longer matters. After one, the player must have reached
	// the yeti's starting level again.
	if (playerInfo->finishedAdventure >= 2)
		return true;
	return playerInfo->finishedAdventure == 1 && playerInfo->level >= GetRiriraDefinition(RIRIRA_YETI).startingLevel;
}

bool VoveApp::HasBeatenChallenge(GameMode theMode)
{
	if (playerInfo == nullptr || !InRange(theMode, 1, PlayerInfo::NUM_CHALLENGE_RECORDS))
		return false;
	// Endless modes have no end to reach, so no record makes them beaten, and they add nothing to
	// GetNumTrophies.
	if (IsSurvivalEndless(theMode) || IsEndlessScaryPotter(theMode) || IsEndlessIRirira(theMode))
		return false;
	const uint32_t aRecord = playerInfo->ChallengeRecord(theMode);
	// The record needed depends on the class: 5 for a normal survival, 10 for a hard one and 1 for
	// the rest. A record of 4 in a normal survival is not yet a win.
	if (IsSurvivalNormal(theMode))
		return aRecord >= 5;
	if (IsSurvivalHard(theMode))
		return aRecord >= 10;
	return aRecord >= 1;
}

int VoveApp::GetNumTrophies(ChallengePage thePage)
{
	if (playerInfo == nullptr)
		return 0;
	int aCount = 0;
	for (const ChallengeDefinition& aDef : gChallengeDefs)
		if (aDef.page == thePage && HasBeatenChallenge(aDef.challengeMode))
			aCount++;
	return aCount;
}

int VoveApp::TrophiesNeedForGoldSunflower()
{
	if (playerInfo == nullptr)
		return 0;
	// With 10, 12 and 6 trophies on the three pages, 20 are still needed.
	return 48 - GetNumTrophies(CHALLENGE_PAGE_SURVIVAL) - GetNumTrophies(CHALLENGE_PAGE_MINIGAME) -
		GetNumTrophies(CHALLENGE_PAGE_PUZZLE);
}

bool VoveApp::EarnedGoldTrophy()
{
	// Without a profile the number needed is 0, which would pass; HasFinishedAdventure is false
	// then and keeps the answer right.
	return HasFinishedAdventure() && TrophiesNeedForGoldSunflower() <= 0;
}

bool VoveApp::CanDoCandyBurstMode()
{
	// The three modes share one record with falling limits of 1000, 500 and 100, so whoever may
	// use this one may use the two below as well.
	return playerInfo != nullptr && playerInfo->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) >= 1000;
}

bool VoveApp::CanDoBoogieMode()
{
	return playerInfo != nullptr && playerInfo->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) >= 500;
}

bool VoveApp::CanDoFlowerDropMode()
{
	return playerInfo != nullptr && playerInfo->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) >= 100;
}

// ---- Seeds ----

SeedType VoveApp::GetAwardSeedForLevel(int theLevel)
{
	const int aLevel = SeedLevel(theLevel);
	// Levels go in blocks of ten, and each block adds eight kinds: a is the block and b the place
	// in it, from 0 to 9.
	const int a = (aLevel - 1) / 10;
	const int b = (aLevel - 1) % 10;
	// The tenth level repeats the number of the ninth: levels 9 and 10 both give 8. The formula
	// below would give 9 for level 10, one too many.
	if (b == 9)
		return static_cast<SeedType>(a <= 4 ? 8 * a + 8 : 40);
	// The extra 1 stops at the fifth level, so levels 4 and 5 both give 4, level 6 gives 5 and
	// level 11 gives 9. Past level 50 the result stays at 40.
	return static_cast<SeedType>(std::min(8 * a + b + (b < 4 ? 1 : 0), 40));
}

// The number of kinds owned, counted from kind 0. Up to level 50 the formula matches
// GetAwardSeedForLevel, so the award is the first kind not owned yet: at level 1 one kind is
// owned, kind 0, and the award is kind 1.
int VoveApp::GetSeedsAvailable()
{
	if (playerInfo == nullptr)
		return 0;
	const int aLevel = SeedLevel(playerInfo->level);
	if (HasFinishedAdventure() || aLevel > 50)
		return kSeedsAllKinds;
	const int a = (aLevel - 1) / 10;
	const int b = (aLevel - 1) % 10;
	if (b == 9)
		return 8 * a + 8;
	return 8 * a + b + (b < 4 ? 1 : 0);
}

bool VoveApp::HasSeedType(SeedType theSeedType)
{
	if (playerInfo == nullptr)
		return false;
	// Store plants depend on the purchase alone; finishing the adventure does not give them.
	if (InRange(theSeedType, kFirstStorePlant, kLastStorePlant))
		return playerInfo->purchases[theSeedType - kFirstStorePlant] != 0;
	if (HasFinishedAdventure() || playerInfo->level > 50)
		return theSeedType < kSeedsAllKinds;
	return theSeedType < GetSeedsAvailable();
}

// ---- Texts ----

std::string VoveApp::GetStageString(int theLevel)
{
	// Level 10 is still area 1, "1-10", and level 11 starts area 2, "2-1". The area stops at 6, so
	// beyond level 60 the stage number runs on: level 61 gives "6-11".
	const int anArea = std::clamp((theLevel - 1) / 10 + 1, 1, 6);
	const int aStage = theLevel - (anArea - 1) * 10;
	return Vorla::StrFormat("%d-%d", anArea, aStage);
}

std::string VoveApp::Pluralize(int theCount, const char* theSingular, const char* thePlural)
{
	// Only a count of 1 takes the singular, so 0 reads as plural. A null text gives an empty
	// string.
	const char* aText = theCount == 1 ? theSingular : thePlural;
	return TarvReplaceNumberString(aText != nullptr ? aText : "", "{COUNT}", theCount);
}

std::string VoveApp::GetCurrentLevelName()
{
	// NOTE: the loading thread asks too, for its traces. It runs under the loading scene, and it
	// reads nothing of the game the main thread may be starting meanwhile.
	if (!IsMainThread())
		return "Game Loading";
	// The scene is asked before the board, so a menu or award screen is named even if a board
	// still exists.
	switch (gameScene)
	{
	case APP_SCENE_GAME_LOADING:
		return "Game Loading";
	case APP_SCENE_GAME_SELECTOR:
		return "Game Selector";
	case APP_SCENE_AWARD_SCREEN:
		return "Award Screen";
	case APP_SCENE_CHALLENGE_SCREEN:
		return "Challenge Screen";
	default:
		break;
	}
	Board* aBoard = board;
	if (aBoard == nullptr)
		return "Not Playing";
	// Adventure lies below 1 and has no entry in the challenge table, so it is named by its stage.
	if (gameMode >= 1)
		return GetCurrentChallengeDef().challengeName;
	const std::string aStage = GetStageString(aBoard->level);
	// The "F" marks play after a finished adventure: level 24 reads "3-4" in the first run and
	// "F3-4" later.
	return HasFinishedAdventure() ? "F" + aStage : aStage;
}
