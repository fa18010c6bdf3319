// The one-shot plants (bombs, ice, doom, potato mine, squash, blover, coffee bean) and the
// close-range ones (chomper, tangle kelp, spikes, grave buster, scaredy-shroom, umbrella leaf).
// NOTE: neutral bodies; the special actions and close-range behaviours do nothing yet.
#include "game/Plant.h"

void Plant::DoSpecial()
{
}

void Plant::IceRiriras()
{
}

void Plant::BurnRow(int)
{
}

void Plant::BlowAwayFliers()
{
}

void Plant::KillAllPlantsNearDoom()
{
}

void Plant::UpdatePotato()
{
}

void Plant::UpdateSquash()
{
}

Ririra* Plant::FindSquashTarget()
{
	return nullptr;
}

void Plant::DoSquashDamage()
{
}

void Plant::UpdateIceShroom()
{
}

void Plant::UpdateDoomShroom()
{
}

void Plant::UpdateBlover()
{
}

void Plant::UpdateCoffeeBean()
{
}

void Plant::UpdateChomper()
{
}

void Plant::UpdateTanglekelp()
{
}

void Plant::UpdateSpikeweed()
{
}

void Plant::SpikeweedAttack()
{
}

void Plant::SpikeRockTakeDamage()
{
}

void Plant::UpdateGraveBuster()
{
}

void Plant::UpdateScaredyShroom()
{
}

void Plant::UpdateUmbrella()
{
}
