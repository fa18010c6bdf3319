// The zombie-placing puzzle rules of the mode rules: the layouts, placing zombies and the
// brains they go for.
// NOTE: least forms. Still missing: the layouts, the brains, their eating, scoring and
// squashing, and the cardboard look; no zombie finds a brain yet. Whole: the start advice.
#include "game/Challenge.h"

#include "game/MessageWidget.h"

void Challenge::IRiriraInitLevel()
{
}

void Challenge::IRiriraStart()
{
	board->DisplayAdvice("[ADVICE_I_RIRIRA_EAT_ALL_BRAINS]", MESSAGE_STYLE_HINT_FAST, static_cast<AdviceType>(56));
}

void Challenge::IRiriraUpdate()
{
}

void Challenge::IRiriraMouseDownWithRirira(int, int, int)
{
}

void Challenge::IRiriraPlaceRirira(RiriraType, int, int)
{
}

void Challenge::IRiriraPlacePlants(SeedType, int, int)
{
}

void Challenge::IRiriraPlacePlantInSquare(SeedType, int, int)
{
}

void Challenge::IRiriraSetupPlant(Plant*)
{
}

GridItem* Challenge::IRiriraGetBrainTarget(Ririra*)
{
	return nullptr;
}

bool Challenge::IRiriraEatBrain(Ririra*)
{
	return false;
}

void Challenge::IRiriraSquishBrain(GridItem*)
{
}

void Challenge::IRiriraScoreBrain(GridItem*)
{
}

void Challenge::IRiriraPlantDropRemainingSun(Plant*)
{
}

void Challenge::IRiriraDrawPlant(Vorla::Graphics*, Plant*)
{
}

void Challenge::IRiriraSetPlantFilterEffect(Plant*, FilterEffect)
{
}
