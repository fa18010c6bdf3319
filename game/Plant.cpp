// The plant record's least operations: set-up that stores its arguments, death, and the seed
// predicates the board's geometry and counts ask.
// NOTE: least form; Update and Draw do nothing until the plants' behaviour lands.
#include "game/Plant.h"

#include "game/Board.h"

void Plant::PlantInitialize(int theGridX, int theGridY, SeedType theSeedType, SeedType theImitaterType)
{
	column = theGridX;
	row = theGridY;
	seedType = theSeedType;
	imitaterType = theImitaterType;
	width = 80;
	height = 80;
	onBoard = true;
	if (board != nullptr)
	{
		x = board->GridToPixelX(theGridX, theGridY);
		y = board->GridToPixelY(theGridX, theGridY);
	}
}

void Plant::Update()
{
}

void Plant::Draw(Vorla::Graphics*)
{
}

void Plant::Die()
{
	dead = true;
}

bool Plant::NotOnGround() const
{
	return dead || squished || bungeeState == PLANT_BUNGEE_RAISING;
}

bool Plant::IsUpgrade(SeedType theSeedType)
{
	return theSeedType >= GATLING_PEA && theSeedType <= COB_CANNON;
}

bool Plant::IsFlying(SeedType theSeedType)
{
	return theSeedType == COFFEE_BEAN;
}

bool Plant::IsAquatic(SeedType theSeedType)
{
	return theSeedType == LILY_PAD || theSeedType == TANGLE_KELP || theSeedType == SEA_SHROOM ||
		theSeedType == CATTAIL;
}

bool Plant::MakesSun(SeedType theSeedType)
{
	return theSeedType == SUNFLOWER || theSeedType == SUN_SHROOM || theSeedType == TWIN_SUNFLOWER;
}

// NOTE: loads nothing yet; the plants' animations come with the plants.
void Plant::PreloadPlantResources(SeedType)
{
}
