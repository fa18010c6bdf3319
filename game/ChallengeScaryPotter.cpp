// The vase-breaker and puzzle stage rules of the mode rules.
// NOTE: least forms. Still missing: the vases, their opening and the stage awards; no stage is
// ever completed yet.
#include "game/Challenge.h"

bool Challenge::ScaryPotterIsCompleted()
{
	return false;
}

void Challenge::PuzzlePhaseComplete(int, int)
{
}
