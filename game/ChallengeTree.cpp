// The tree of wisdom of the mode rules: growing, feeding, its talk and its drawing.
// NOTE: least forms. Still missing: the tree, its clouds, food and wisdom; the tree does not
// grow or speak yet.
#include "game/Challenge.h"

void Challenge::TreeOfWisdomInit()
{
}

void Challenge::TreeOfWisdomUpdate()
{
}

void Challenge::TreeOfWisdomDraw(Vorla::Graphics*)
{
}

int Challenge::TreeOfWisdomGetSize()
{
	return 0;
}

bool Challenge::TreeOfWisdomHitTest(int, int, HitResult*)
{
	return false;
}

bool Challenge::TreeOfWisdomMouseOn(int, int)
{
	return false;
}

bool Challenge::TreeOfWisdomCanFeed()
{
	return false;
}

void Challenge::TreeOfWisdomTool(int, int)
{
}

void Challenge::TreeOfWisdomFertilize()
{
}

void Challenge::TreeOfWisdomGrow()
{
}

void Challenge::TreeOfWisdomToolUpdate(GridItem*)
{
}

void Challenge::TreeOfWisdomBabble()
{
}

void Challenge::TreeOfWisdomGiveWisdom()
{
}

void Challenge::TreeOfWisdomSayRepeat()
{
}

void Challenge::TreeOfWisdomLeave()
{
}

void Challenge::TreeOfWisdomNextGarden()
{
}

void Challenge::TreeOfWisdomOpenStore()
{
}
