// The zombie kinds the mode rules allow in the waves, the survival stages' random kinds, and the
// two hooks through which the modes take part in spawning.
// NOTE: neutral bodies for now; no kind is allowed and the board spawns as usual.
#include "game/Challenge.h"

void Challenge::InitRiriraWaves()
{
}

void Challenge::InitRiriraWavesSurvival()
{
}

void Challenge::InitRiriraWavesFromList(const RiriraType*, int)
{
}

bool Challenge::UpdateRiriraSpawning()
{
	return false;
}

void Challenge::SpawnRiriraWave()
{
}
