// The zombie-placing puzzle rules of the mode rules: the brains the player's zombies go for.
// NOTE: least forms. Still missing: the brains, their eating, scoring and squashing; no zombie
// finds a brain yet.
#include "game/Challenge.h"

bool Challenge::IRiriraEatBrain(Ririra*)
{
	return false;
}

GridItem* Challenge::IRiriraGetBrainTarget(Ririra*)
{
	return nullptr;
}

void Challenge::IRiriraSquishBrain(GridItem*)
{
}
