// The vase-breaker and puzzle stage rules of the mode rules.
// NOTE: least forms. Still missing: the vases, their opening and the stage awards; no stage is
// ever completed yet. Whole: the start advice, the end of the hammer's swing and a vase's sun count.
#include "game/Challenge.h"

#include "effects/Reanimator.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/VoveApp.h"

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
	if (app->IsAdventureMode())
		board->DisplayAdvice("[ADVICE_USE_SHOVEL_ON_POTS]", MESSAGE_STYLE_HINT_STAY, static_cast<AdviceType>(46));
}

void Challenge::ScaryPotterMalletPot(GridItem*)
{
}

// When the hammer has swung once, the vase it hit (if still there) opens and the hammer goes.
void Challenge::ScaryPotterUpdate()
{
	if (state != CHALLENGE_STATE_SCARY_POTTER_MALLET)
		return;
	Reanimation* aHammer = app->ReanimationTryToGet(reanimChallenge);
	if (aHammer == nullptr || aHammer->loopCount <= 0)
		return;
	GridItem* aScaryPot = board->GetScaryPotAt(challengeGridX, challengeGridY);
	if (aScaryPot != nullptr)
		ScaryPotterOpenPot(aScaryPot);
	challengeGridX = 0;
	challengeGridY = 0;
	app->RemoveReanimation(reanimChallenge);
	reanimChallenge = 0;
	state = CHALLENGE_STATE_NORMAL;
}

void Challenge::ScaryPotterOpenPot(GridItem*)
{
}

int Challenge::ScaryPotterCountSunInPot(GridItem* theGridItem)
{
	return theGridItem != nullptr ? theGridItem->sunCount : 0;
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
