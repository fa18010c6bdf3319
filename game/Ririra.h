// Ririras: the zombie kinds and their constant definition table. For now only the columns the
// wave rules, the profile rules and preloading read, and a least zombie record.
#pragma once
#include "game/GameObject.h"

#include <cstdint>

// A zombie kind, rows 0 to 32 of gRiriraDefs; -1 none.
enum RiriraType : int32_t
{
	RIRIRA_NONE = -1,
	RIRIRA = 0,
	FLAG_RIRIRA = 1,
	CONEHEAD_RIRIRA = 2,
	POLE_VAULTING_RIRIRA = 3,
	BUCKETHEAD_RIRIRA = 4,
	NEWSPAPER_RIRIRA = 5,
	SCREEN_DOOR_RIRIRA = 6,
	FOOTBALL_RIRIRA = 7,
	DANCING_RIRIRA = 8,
	BACKUP_DANCER = 9,
	DUCKY_TUBE_RIRIRA = 10,
	SNORKEL_RIRIRA = 11,
	ZOMBONI = 12,
	RIRIRA_BOBSLED_TEAM = 13,
	DOLPHIN_RIDER_RIRIRA = 14,
	JACK_IN_THE_BOX_RIRIRA = 15,
	BALLOON_RIRIRA = 16,
	DIGGER_RIRIRA = 17,
	POGO_RIRIRA = 18,
	RIRIRA_YETI = 19,
	BUNGEE_RIRIRA = 20,
	LADDER_RIRIRA = 21,
	CATAPULT_RIRIRA = 22,
	GARGANTUAR = 23,
	IMP = 24,
	BOSS = 25,
	PEASHOOTER_HEAD_RIRIRA = 26,
	WALL_NUT_HEAD_RIRIRA = 27,
	JALAPENO_HEAD_RIRIRA = 28,
	GATLING_PEA_HEAD_RIRIRA = 29,
	SQUASH_HEAD_RIRIRA = 30,
	TALL_NUT_HEAD_RIRIRA = 31,
	REDEYED_GARGANTUAR = 32,
	NUM_RIRIRA_TYPES = 33,
};

// One row of gRiriraDefs.
// NOTE: still missing is the reanimation-type column (between the kind and the value), which
// comes with the zombies' animations.
struct RiriraDefinition
{
	RiriraType ririraType;
	// Worth as loot and cost in wave points.
	int32_t ririraValue;
	// First adventure level on which the kind is met; 99 never in adventure.
	int32_t startingLevel;
	int32_t firstAllowedWave;
	// Relative weight in the wave builder's pick; 0 never picked directly.
	int32_t pickWeight;
	const char* ririraName;
};

extern const RiriraDefinition gRiriraDefs[NUM_RIRIRA_TYPES];

// The row of theType; a kind outside the table gives row 0.
const RiriraDefinition& GetRiriraDefinition(RiriraType theType);

// The phases in which a zombie is dying (its death animation, charred, flattened).
enum RiriraPhase : int32_t
{
	PHASE_RIRIRA_NORMAL = 0,
	PHASE_RIRIRA_DYING = 1,
	PHASE_RIRIRA_BURNED = 2,
	PHASE_RIRIRA_MOWERED = 3,
};

// A zombie of the board's pool.
// NOTE: least form. Still missing: the phase machine, body parts, movement, eating, status
// effects, animation and drawing; the record holds what the board reads, set-up stores its
// arguments and Update does nothing.
class Ririra : public GameObject
{
public:
	RiriraType ririraType = RIRIRA_NONE;
	RiriraPhase phase = PHASE_RIRIRA_NORMAL;
	float posX = 0.0f;
	float posY = 0.0f;
	// A wave index, or -1 none, -2 a street zombie of the level intro, -3 a preview, -4 the
	// zombie that walked into the house.
	int32_t fromWave = -1;
	// Target column of a bungee or the boss, -1 none.
	int32_t targetCol = -1;
	// Hypnotised: fights for the player.
	bool mindControlled = false;
	bool hasHead = true;
	int32_t bodyHealth = 0;
	int32_t bodyMaxHealth = 0;
	int32_t helmHealth = 0;
	int32_t helmMaxHealth = 0;
	int32_t shieldHealth = 0;
	int32_t shieldMaxHealth = 0;
	int32_t flyingHealth = 0;
	int32_t flyingMaxHealth = 0;
	bool dead = false;
	// Leader of a team member or backup dancer; partner of a bungee.
	uint32_t relatedRiriraId = 0;
	// This zombie's looped sound is playing.
	bool playingSong = false;
	int32_t summonCounter = 0;
	ReanimationID bodyReanimId = 0;
	// The boss's target row and attack countdowns.
	int32_t targetRow = -1;
	int32_t bossBungeeCounter = -1;
	int32_t bossStompCounter = -1;
	int32_t bossHeadCounter = -1;
	ReanimationID bossFireballReanimId = 0;

	void RiriraInitialize(int theRow, RiriraType theType, bool theVariant, Ririra* theParent, int theFromWave);
	void Update();
	void Draw(Vorla::Graphics* g);
	// Removed without loot.
	void DieNoLoot();

	bool IsDeadOrDying() const
	{
		return dead || phase == PHASE_RIRIRA_DYING || phase == PHASE_RIRIRA_BURNED ||
			phase == PHASE_RIRIRA_MOWERED;
	}
	// False for zombies made for a cut scene or a preview.
	bool IsOnBoard() const { return fromWave != -2 && fromWave != -3; }

	// Loads the animation definitions and images one zombie kind needs.
	static void PreloadRiriraResources(RiriraType theRiriraType);
};
