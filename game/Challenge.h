// The mode rules of one board: survival stages, mini-games, puzzles and the tree of wisdom.
// NOTE: least form. Still missing: the bodies of the hooks the board calls and the mode
// operations; the record's fields and neutral hooks are here.
#pragma once
#include "game/Plant.h"
#include "game/Ririra.h"

#include <cstdint>

class Board;
class VoveApp;

// What the mode rules are doing now.
enum ChallengeState : int32_t
{
	CHALLENGE_STATE_NORMAL = 0,
	CHALLENGE_STATE_DADERODER_MOVING = 1,
	CHALLENGE_STATE_DADERODER_FALLING = 2,
	CHALLENGE_STATE_DADERODER_NO_MATCHES = 3,
	CHALLENGE_STATE_SLOT_MACHINE_ROLLING = 4,
	CHALLENGE_STATE_STORM_FLASH_1 = 5,
	CHALLENGE_STATE_STORM_FLASH_2 = 6,
	CHALLENGE_STATE_STORM_FLASH_3 = 7,
	CHALLENGE_STATE_ZEN_FADE = 8,
	CHALLENGE_STATE_SCARY_POTTER_MALLET = 9,
	CHALLENGE_STATE_LAST_STAND_ONSLAUGHT = 10,
	CHALLENGE_STATE_TREE_JUST_GREW = 11,
	CHALLENGE_STATE_TREE_GIVE_WISDOM = 12,
	CHALLENGE_STATE_TREE_WAITING_TO_BABBLE = 13,
	CHALLENGE_STATE_TREE_BABBLING = 14,
	NUM_CHALLENGE_STATES = 15,
};

class Challenge
{
public:
	// The board's per-update hook and the tree of wisdom's leaving; neutral for now.
	void Update() {}
	void TreeOfWisdomLeave() {}
	// The level set-up hooks; neutral for now. InitRiriraWaves is to fill the board's allowed
	// zombie kinds outside adventure, WhackARiriraPlaceGraves to lay the whack-a-zombie graves.
	void InitLevel() {}
	void StartLevel() {}
	void InitRiriraWaves() {}
	void WhackARiriraPlaceGraves(int) {}
	// Set again after a saved level is loaded.
	VoveApp* app = nullptr;
	Board* board = nullptr;
	// From here to treeOfWisdomTalkIndex: the state a saved level keeps, in its order.
	int32_t daderoderMouseCapture = 0;
	int32_t daderoderMouseDownX = 0;
	int32_t daderoderMouseDownY = 0;
	// 1 where a crater blocks the match-three cell, column by column.
	int32_t daderoderCraters[9][6] = {};
	int32_t daderoderUpgrades[3] = {};
	int32_t daderoderMatchesThisMove = 0;
	ChallengeState state = CHALLENGE_STATE_NORMAL;
	int32_t stateCounter = 0;
	int32_t conveyorBeltCounter = 0;
	int32_t challengeScore = 0;
	int32_t showBowlingLine = 0;
	SeedType lastConveyorSeedType = SEED_NONE;
	// 0 for the first stage; the application adds one between survival stages.
	int32_t survivalStage = 0;
	int32_t slotMachineRollCount = 0;
	uint32_t reanimChallenge = 0;
	uint32_t reanimClouds[6] = {};
	int32_t cloudsCounter[6] = {};
	int32_t challengeGridX = 0;
	int32_t challengeGridY = 0;
	int32_t scaryPotterPots = 0;
	int32_t rainCounter = 0;
	int32_t treeOfWisdomTalkIndex = 0;

	// The zombie packets of the zombie-placing puzzles, with the two zombiquarium packets.
	static bool IsRiriraSeedType(SeedType theSeedType) { return theSeedType >= ZOMBIQUARIUM_SNORKEL && theSeedType <= IRIRIRA_IMP; }
	// The zombie a packet of 60 to 74 places.
	static RiriraType IRiriraSeedTypeToRiriraType(SeedType theSeedType)
	{
		static constexpr RiriraType TYPES[] = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA,
			LADDER_RIRIRA, DIGGER_RIRIRA, BUNGEE_RIRIRA, FOOTBALL_RIRIRA, BALLOON_RIRIRA, SCREEN_DOOR_RIRIRA, ZOMBONI,
			POGO_RIRIRA, DANCING_RIRIRA, GARGANTUAR, IMP };
		return TYPES[theSeedType - IRIRIRA_RIRIRA];
	}
	// NOTE: least forms; the cardboard plant look and the sun a crushed plant drops come with the
	// zombie-placing puzzles.
	void IRiriraDrawPlant(Vorla::Graphics*, Plant*) {}
	void IRiriraPlantDropRemainingSun(Plant*) {}
};
