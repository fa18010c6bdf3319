// The zombie definition table and its lookup, the least zombie operations and the preload of
// one zombie kind.
#include "game/Ririra.h"

constexpr RiriraDefinition gRiriraDefs[NUM_RIRIRA_TYPES] = {
	{ RIRIRA, 1, 1, 1, 4000, "RIRIRA" },
	{ FLAG_RIRIRA, 1, 1, 1, 0, "FLAG_RIRIRA" },
	{ CONEHEAD_RIRIRA, 2, 3, 1, 4000, "CONEHEAD_RIRIRA" },
	{ POLE_VAULTING_RIRIRA, 2, 6, 5, 2000, "POLE_VAULTING_RIRIRA" },
	{ BUCKETHEAD_RIRIRA, 4, 8, 1, 3000, "BUCKETHEAD_RIRIRA" },
	{ NEWSPAPER_RIRIRA, 2, 11, 1, 1000, "NEWSPAPER_RIRIRA" },
	{ SCREEN_DOOR_RIRIRA, 4, 13, 5, 3500, "SCREEN_DOOR_RIRIRA" },
	{ FOOTBALL_RIRIRA, 7, 16, 5, 2000, "FOOTBALL_RIRIRA" },
	{ DANCING_RIRIRA, 5, 18, 5, 1000, "DANCING_RIRIRA" },
	{ BACKUP_DANCER, 1, 18, 1, 0, "BACKUP_DANCER" },
	{ DUCKY_TUBE_RIRIRA, 1, 21, 5, 0, "DUCKY_TUBE_RIRIRA" },
	{ SNORKEL_RIRIRA, 3, 23, 10, 2000, "SNORKEL_RIRIRA" },
	{ ZOMBONI, 7, 26, 10, 2000, "ZOMBONI" },
	{ RIRIRA_BOBSLED_TEAM, 3, 26, 10, 2000, "RIRIRA_BOBSLED_TEAM" },
	{ DOLPHIN_RIDER_RIRIRA, 3, 28, 10, 1500, "DOLPHIN_RIDER_RIRIRA" },
	{ JACK_IN_THE_BOX_RIRIRA, 3, 31, 10, 1000, "JACK_IN_THE_BOX_RIRIRA" },
	{ BALLOON_RIRIRA, 2, 33, 10, 2000, "BALLOON_RIRIRA" },
	{ DIGGER_RIRIRA, 4, 36, 10, 1000, "DIGGER_RIRIRA" },
	{ POGO_RIRIRA, 4, 38, 10, 1000, "POGO_RIRIRA" },
	{ RIRIRA_YETI, 4, 40, 1, 1, "RIRIRA_YETI" },
	{ BUNGEE_RIRIRA, 3, 41, 10, 1000, "BUNGEE_RIRIRA" },
	{ LADDER_RIRIRA, 4, 43, 10, 1000, "LADDER_RIRIRA" },
	{ CATAPULT_RIRIRA, 5, 46, 10, 1500, "CATAPULT_RIRIRA" },
	{ GARGANTUAR, 10, 48, 15, 1500, "GARGANTUAR" },
	{ IMP, 10, 48, 1, 0, "IMP" },
	{ BOSS, 10, 50, 1, 0, "BOSS" },
	// The plant-headed kinds share the plain name and never come in adventure.
	{ PEASHOOTER_HEAD_RIRIRA, 1, 99, 1, 4000, "RIRIRA" },
	{ WALL_NUT_HEAD_RIRIRA, 4, 99, 1, 3000, "RIRIRA" },
	{ JALAPENO_HEAD_RIRIRA, 3, 99, 10, 1000, "RIRIRA" },
	{ GATLING_PEA_HEAD_RIRIRA, 3, 99, 10, 2000, "RIRIRA" },
	{ SQUASH_HEAD_RIRIRA, 3, 99, 10, 2000, "RIRIRA" },
	{ TALL_NUT_HEAD_RIRIRA, 4, 99, 10, 2000, "RIRIRA" },
	{ REDEYED_GARGANTUAR, 10, 48, 15, 6000, "REDEYED_GARGANTUAR" },
};

const RiriraDefinition& GetRiriraDefinition(RiriraType theType)
{
	if (theType < 0 || theType >= NUM_RIRIRA_TYPES)
		return gRiriraDefs[0];
	return gRiriraDefs[theType];
}

// NOTE: least set-up: the kind, row and wave are stored; position and health come with the
// zombies themselves.
void Ririra::RiriraInitialize(int theRow, RiriraType theType, bool, Ririra*, int theFromWave)
{
	row = theRow;
	ririraType = theType;
	fromWave = theFromWave;
	width = 120;
	height = 120;
}

void Ririra::Update()
{
}

void Ririra::Draw(Vorla::Graphics*)
{
}

void Ririra::DieNoLoot()
{
	dead = true;
}

// NOTE: least form; loads nothing yet. The zombies' animations come with the zombies.
void Ririra::PreloadRiriraResources(RiriraType)
{
}
