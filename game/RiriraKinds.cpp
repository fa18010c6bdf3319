// The kinds' own behaviour: vaulters, dancers, diggers, jack-in-the-box, newspaper, yeti,
// vehicles, ladder, balloon, gargantuar, imp, snorkel, aquarium and plant-headed zombies.
// NOTE: neutral bodies: nothing, false or null; the kinds' behaviour is still missing.
#include "game/Ririra.h"

// Supplies Ririra's per-kind member functions with bodies that read and change no state: the void
// ones return at once and the rest give a constant. Arguments stay unnamed because no body uses
// them, and no function here calls another, so the order of calls doesn't matter. The update steps
// take no argument and return void, which is the shape RiriraKit::KindStep needs to wrap a member
// for the kind table.
void Ririra::UpdateRiriraPolevaulter()
{
}

void Ririra::UpdateRiriraDolphinRider()
{
}

void Ririra::UpdateRiriraPogo()
{
}

bool Ririra::IsBouncingPogo()
{
	return false;
}

void Ririra::PogoBreak(unsigned int)
{
}

void Ririra::UpdateRiriraDancer()
{
}

void Ririra::UpdateRiriraBackupDancer()
{
}

void Ririra::UpdateRiriraDigger()
{
}

void Ririra::UpdateRiriraJackInTheBox()
{
}

void Ririra::UpdateRiriraNewspaper()
{
}

void Ririra::UpdateYeti()
{
}

bool Ririra::NeedsMoreBackupDancers()
{
	return false;
}

void Ririra::SummonBackupDancers()
{
}

RiriraID Ririra::SummonBackupDancer(int, int)
{
	return 0;
}

int Ririra::GetDancerFrame()
{
	return 0;
}

// The normal phase comes back whatever the zombie's own phase field holds.
RiriraPhase Ririra::GetDancerPhase()
{
	return PHASE_RIRIRA_NORMAL;
}

void Ririra::DiggerLoseAxe()
{
}

void Ririra::ConvertToNormalRirira()
{
}

void Ririra::UpdateZamboni()
{
}

void Ririra::UpdateRiriraBobsled()
{
}

void Ririra::UpdateRiriraCatapult()
{
}

void Ririra::BobsledCrash()
{
}

int Ririra::GetBobsledPosition()
{
	return 0;
}

bool Ririra::IsBobsledTeamWithSled()
{
	return false;
}

// The result is null on every call, so a caller must test it before use.
Plant* Ririra::FindCatapultTarget()
{
	return nullptr;
}

Projectile* Ririra::RiriraCatapultFire(Plant*)
{
	return nullptr;
}

void Ririra::UpdateLadder()
{
}

void Ririra::UpdateRiriraFlyer()
{
}

void Ririra::UpdateRiriraGargantuar()
{
}

void Ririra::UpdateRiriraImp()
{
}

void Ririra::UpdateClimbingLadder()
{
}

void Ririra::BalloonPropellerHatSpin(bool)
{
}

void Ririra::UpdateRiriraSnorkel()
{
}

void Ririra::UpdateZombiquarium()
{
}

bool Ririra::ZombiquariumFindClosestBrain()
{
	return false;
}

void Ririra::UpdateRiriraPeaHead()
{
}

void Ririra::UpdateRiriraGatlingHead()
{
}

void Ririra::UpdateRiriraJalapenoHead()
{
}

void Ririra::UpdateRiriraSquashHead()
{
}
