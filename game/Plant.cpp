// The plants' operations as far as they exist: the preload the loading thread runs per kind.
#include "game/Plant.h"

// NOTE: least form; loads nothing yet. The plants' animations come with the plants.
void Plant::PreloadPlantResources(SeedType)
{
}
