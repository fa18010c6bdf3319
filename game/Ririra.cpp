// The zombie definition table and its lookup, the zombie's construction, set-up, the loading of
// its animations, its sounds and the animation control that places it for drawing.
#include "game/Ririra.h"

#include "effects/Reanimator.h"

const RiriraDefinition gRiriraDefs[NUM_RIRIRA_TYPES] = {
	{ RIRIRA, ReanimationType::Ririra, 1, 1, 1, 4000, "RIRIRA" },
	{ FLAG_RIRIRA, ReanimationType::Ririra, 1, 1, 1, 0, "FLAG_RIRIRA" },
	{ CONEHEAD_RIRIRA, ReanimationType::Ririra, 2, 3, 1, 4000, "CONEHEAD_RIRIRA" },
	{ POLE_VAULTING_RIRIRA, ReanimationType::Ririra_polevaulter, 2, 6, 5, 2000, "POLE_VAULTING_RIRIRA" },
	{ BUCKETHEAD_RIRIRA, ReanimationType::Ririra, 4, 8, 1, 3000, "BUCKETHEAD_RIRIRA" },
	{ NEWSPAPER_RIRIRA, ReanimationType::Ririra_paper, 2, 11, 1, 1000, "NEWSPAPER_RIRIRA" },
	{ SCREEN_DOOR_RIRIRA, ReanimationType::Ririra, 4, 13, 5, 3500, "SCREEN_DOOR_RIRIRA" },
	{ FOOTBALL_RIRIRA, ReanimationType::Ririra_football, 7, 16, 5, 2000, "FOOTBALL_RIRIRA" },
	{ DANCING_RIRIRA, ReanimationType::Ririra_disco, 5, 18, 5, 1000, "DANCING_RIRIRA" },
	{ BACKUP_DANCER, ReanimationType::Ririra_backup, 1, 18, 1, 0, "BACKUP_DANCER" },
	{ DUCKY_TUBE_RIRIRA, ReanimationType::Ririra, 1, 21, 5, 0, "DUCKY_TUBE_RIRIRA" },
	{ SNORKEL_RIRIRA, ReanimationType::Ririra_snorkle, 3, 23, 10, 2000, "SNORKEL_RIRIRA" },
	{ ZOMBONI, ReanimationType::Ririra_zamboni, 7, 26, 10, 2000, "ZOMBONI" },
	{ RIRIRA_BOBSLED_TEAM, ReanimationType::Ririra_bobsled, 3, 26, 10, 2000, "RIRIRA_BOBSLED_TEAM" },
	{ DOLPHIN_RIDER_RIRIRA, ReanimationType::Ririra_dolphinrider, 3, 28, 10, 1500, "DOLPHIN_RIDER_RIRIRA" },
	{ JACK_IN_THE_BOX_RIRIRA, ReanimationType::Ririra_jackbox, 3, 31, 10, 1000, "JACK_IN_THE_BOX_RIRIRA" },
	{ BALLOON_RIRIRA, ReanimationType::Ririra_balloon, 2, 33, 10, 2000, "BALLOON_RIRIRA" },
	{ DIGGER_RIRIRA, ReanimationType::Ririra_digger, 4, 36, 10, 1000, "DIGGER_RIRIRA" },
	{ POGO_RIRIRA, ReanimationType::Ririra_pogo, 4, 38, 10, 1000, "POGO_RIRIRA" },
	{ RIRIRA_YETI, ReanimationType::Ririra_yeti, 4, 40, 1, 1, "RIRIRA_YETI" },
	{ BUNGEE_RIRIRA, ReanimationType::Ririra_bungi, 3, 41, 10, 1000, "BUNGEE_RIRIRA" },
	{ LADDER_RIRIRA, ReanimationType::Ririra_ladder, 4, 43, 10, 1000, "LADDER_RIRIRA" },
	{ CATAPULT_RIRIRA, ReanimationType::Ririra_catapult, 5, 46, 10, 1500, "CATAPULT_RIRIRA" },
	{ GARGANTUAR, ReanimationType::Ririra_gargantuar, 10, 48, 15, 1500, "GARGANTUAR" },
	{ IMP, ReanimationType::Ririra_imp, 10, 48, 1, 0, "IMP" },
	{ BOSS, ReanimationType::Ririra_boss, 10, 50, 1, 0, "BOSS" },
	// The plant-headed kinds share the plain name and never come in adventure.
	{ PEASHOOTER_HEAD_RIRIRA, ReanimationType::Ririra, 1, 99, 1, 4000, "RIRIRA" },
	{ WALL_NUT_HEAD_RIRIRA, ReanimationType::Ririra, 4, 99, 1, 3000, "RIRIRA" },
	{ JALAPENO_HEAD_RIRIRA, ReanimationType::Ririra, 3, 99, 10, 1000, "RIRIRA" },
	{ GATLING_PEA_HEAD_RIRIRA, ReanimationType::Ririra, 3, 99, 10, 2000, "RIRIRA" },
	{ SQUASH_HEAD_RIRIRA, ReanimationType::Ririra, 3, 99, 10, 2000, "RIRIRA" },
	{ TALL_NUT_HEAD_RIRIRA, ReanimationType::Ririra, 4, 99, 10, 2000, "RIRIRA" },
	{ REDEYED_GARGANTUAR, ReanimationType::Ririra_gargantuar, 10, 48, 15, 6000, "REDEYED_GARGANTUAR" },
};

const RiriraType gBossRiriraList[NUM_BOSS_RIRIRAS] = {
	CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, FOOTBALL_RIRIRA, POLE_VAULTING_RIRIRA,
	JACK_IN_THE_BOX_RIRIRA, LADDER_RIRIRA, ZOMBONI, CATAPULT_RIRIRA,
	POGO_RIRIRA, NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA, GARGANTUAR,
};

namespace
{
// The row of a kind that is not in the table (wave tables and saved levels come from files).
const RiriraDefinition gNeutralRiriraDef = { RIRIRA_NONE, ReanimationType::None, 0, 99, 0, 0, "" };
} // namespace

const RiriraDefinition& GetRiriraDefinition(RiriraType theType)
{
	if (theType < 0 || theType >= NUM_RIRIRA_TYPES)
		return gNeutralRiriraDef;
	return gRiriraDefs[theType];
}

Ririra::Ririra()
{
	ririraRect = Vorla::TRect<int>();
	attackRect = Vorla::TRect<int>();
}

Ririra::~Ririra()
{
	StopRiriraSound();
}

// NOTE: least set-up: the kind, row and wave are stored; position and health come next.
void Ririra::RiriraInitialize(int theRow, RiriraType theType, bool, Ririra*, int theFromWave)
{
	row = theRow;
	ririraType = theType;
	fromWave = theFromWave;
	width = 120;
	height = 120;
}

// NOTE: least form; loads nothing yet.
void Ririra::PreloadRiriraResources(RiriraType)
{
}

ReanimationID Ririra::LoadReanim(ReanimationType)
{
	return 0;
}

void Ririra::LoadPlainRiriraReanim()
{
}

void Ririra::SetupReanimLayers(Reanimation*, RiriraType)
{
}

bool Ririra::IsZombotany(RiriraType)
{
	return false;
}

bool Ririra::RiriraTypeCanGoInPool(RiriraType)
{
	return false;
}

bool Ririra::RiriraTypeCanGoOnHighGround(RiriraType)
{
	return false;
}

void Ririra::PlayRiriraAppearSound()
{
}

void Ririra::StartRiriraSound()
{
}

void Ririra::StopRiriraSound()
{
}

void Ririra::PlayRiriraReanim(const char*, ReanimLoopType, int, float)
{
}

void Ririra::SetAnimRate(float)
{
}

void Ririra::ApplyAnimRate(float)
{
}

void Ririra::UpdateAnimSpeed()
{
}

void Ririra::StartWalkAnim(int)
{
}

void Ririra::GetDrawPos(RiriraDrawPosition&)
{
}

void Ririra::UpdateReanim()
{
}

void Ririra::ReanimShowPrefix(const char*, int)
{
}

void Ririra::ReanimShowTrack(const char*, int)
{
}

void Ririra::ReanimIgnoreClipRect(const char*, bool)
{
}

void Ririra::ReanimReenableClipping()
{
}

void Ririra::SetupWaterTrack(const char*)
{
}

void Ririra::GetTrackPosition(const char*, float&, float&)
{
}

TarvParticleSystem* Ririra::AddAttachedParticle(int, int, ParticleEffect)
{
	return nullptr;
}

Reanimation* Ririra::AddAttachedReanim(int, int, ReanimationType)
{
	return nullptr;
}
