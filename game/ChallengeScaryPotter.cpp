// The vase-breaker and puzzle stage rules of the mode rules.
// NOTE: least forms. Still missing: the vases, their opening and the stage awards; no stage is
// ever completed yet.
#include "game/Challenge.h"

void Challenge::ScaryPotterPopulate()
{
}

void Challenge::ScaryPotterPlacePot(ScaryPotType, RiriraType, SeedType, int, TarvWeightedGridArray*, int)
{
}

void Challenge::ScaryPotterDontPlaceInCol(int, TarvWeightedGridArray*, int)
{
}

Plant* Challenge::ScaryPotterFillColumnWithPlant(int, SeedType, TarvWeightedGridArray*, int)
{
	return nullptr;
}

void Challenge::ScaryPotterChangePotType(GridItemState, int)
{
}

void Challenge::ScaryPotterStart()
{
}

void Challenge::ScaryPotterMalletPot(GridItem*)
{
}

void Challenge::ScaryPotterUpdate()
{
}

void Challenge::ScaryPotterOpenPot(GridItem*)
{
}

int Challenge::ScaryPotterCountSunInPot(GridItem*)
{
	return 0;
}

int Challenge::ScaryPotterCountPots()
{
	return 0;
}

bool Challenge::ScaryPotterIsCompleted()
{
	return false;
}

void Challenge::ScaryPotterJackExplode(int, int)
{
}

bool Challenge::PuzzleIsAwardStage()
{
	return false;
}

void Challenge::PuzzlePhaseComplete(int, int)
{
}

void Challenge::PuzzleNextStageClear()
{
}
