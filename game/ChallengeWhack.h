// The size and kind of a whack-a-zombie burst, a pure function of the wave and the burst's two
// draws, kept apart from the spawner so that its table can be checked case by case.
#pragma once
#include "game/Ririra.h"

// The zombies of one burst: how many and of which kind; RIRIRA_NONE when each zombie's kind is
// drawn on its own (the final burst).
struct WhackBurstShape
{
	int count;
	RiriraType type;
};

// The burst's size and kind from the wave, the level's wave count and the burst's two draws
// (each 0 to 99).
WhackBurstShape WhackARiriraBurstShape(int theWave, int theNumWaves, int theC, int theD);
