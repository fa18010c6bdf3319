// Whack-a-zombie and grave danger in the mode rules: the hammer, the graves and their zombies.
// NOTE: least forms. Still missing: the swing, the rising zombies and the graves; no grave is
// laid and the hammer hits nothing yet.
#include "game/Challenge.h"

void Challenge::MouseDownWhackARirira(int, int)
{
}

void Challenge::WhackARiriraSpawning()
{
}

void Challenge::WhackARiriraUpdate()
{
}

void Challenge::WhackARiriraPlaceGraves(int)
{
}

void Challenge::GraveDangerSpawnRandomGrave()
{
}

void Challenge::GraveDangerSpawnGraveAt(int, int)
{
}
