// The zombie aquarium of the mode rules: feeding, the zombies' brains and their sun.
// NOTE: least forms. Still missing: the food, the swimming zombies' needs and their sun; a
// click in the tank drops nothing yet.
#include "game/Challenge.h"

void Challenge::ZombiquariumMouseDown(int, int)
{
}

void Challenge::ZombiquariumDropBrain(int, int)
{
}

void Challenge::ZombiquariumPacketClicked(SeedPacket*)
{
}

void Challenge::ZombiquariumSpawnSnorkle()
{
}

void Challenge::ZombiquariumUpdate()
{
}
