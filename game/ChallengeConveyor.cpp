// The conveyor belt and the raining seeds of the mode rules.
// NOTE: least forms. Still missing: the belt's packet choice and the seed rain; the belt gets no
// new packet and no seed falls yet.
#include "game/Challenge.h"

void Challenge::UpdateConveyorBelt()
{
}

void Challenge::ConveyorBeltAddSeed()
{
}

void Challenge::UpdateRainingSeeds()
{
}
