// The conveyor belt and the raining seeds of the mode rules.
// NOTE: least forms. Still missing: the belt's packet choice and the seed rain; the belt moves
// but gets no new packet and no seed falls yet.
#include "game/Challenge.h"

#include "game/SeedPacket.h"

// One belt step: the packets move, and when the counter has run out a new packet comes.
void Challenge::UpdateConveyorBelt()
{
	if (board->HasLevelAwardDropped())
		return;
	board->seedBank->UpdateConveyorBelt();
	conveyorBeltCounter--;
	if (conveyorBeltCounter <= 0)
		ConveyorBeltAddSeed();
}

void Challenge::ConveyorBeltAddSeed()
{
}

void Challenge::UpdateRainingSeeds()
{
}
