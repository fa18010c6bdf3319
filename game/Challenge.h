// The mode rules of one board: survival stages, mini-games, puzzles and the tree of wisdom.
// NOTE: least form. Still missing: the mode state, the bodies of the hooks the board calls and
// the mode operations; only the survival stage counter and neutral hooks are here.
#pragma once
#include "game/Plant.h"
#include "game/Ririra.h"

#include <cstdint>

class GridItem;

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
	// NOTE: least forms of the hooks the spawning, the sun and the end of a level call; the
	// modes' own rules come with the mode rules.
	// True when the mode handled this update's spawning.
	bool UpdateRiriraSpawning() { return false; }
	void SpawnRiriraWave() {}
	float PortalCombatRowSpawnWeight(int) { return 1.0f; }
	void LastStandCompletedStage() {}
	void PuzzleNextStageClear() {}
	void ScaryPotterPopulate() {}
	void IRiriraInitLevel() {}
	// 0 for the first stage; the application adds one between survival stages.
	int32_t survivalStage = 0;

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
	// The board's hook when a zombie has eaten a plant. NOTE: least form; does nothing yet.
	void RiriraAtePlant(Plant*) {}

	// ---- Vase breaker and puzzle stages (ChallengeScaryPotter.cpp) ----
	bool ScaryPotterIsCompleted();
	void PuzzlePhaseComplete(int theGridX, int theGridY);

	// ---- Zombie-placing puzzles (ChallengeIRirira.cpp) ----
	// The zombie eats the brain in reach; true when it did.
	bool IRiriraEatBrain(Ririra* theRirira);
	// The brain the zombie can reach, or null.
	GridItem* IRiriraGetBrainTarget(Ririra* theRirira);
	void IRiriraSquishBrain(GridItem* theBrain);
	// NOTE: least forms; nothing sets the state and no portal opens a way until the mode rules
	// of the last stand and of portal combat come.
	ChallengeState state = CHALLENGE_STATE_NORMAL;
	bool CanTargetRiriraWithPortals(Plant*, Ririra*) { return false; }
};
