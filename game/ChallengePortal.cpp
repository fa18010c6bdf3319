// Portal combat in the mode rules: the portals, their moves and the ways they open.
// NOTE: least forms. Still missing: the portals themselves; no portal opens, every row weighs
// the same and no plant targets through a portal yet.
#include "game/Challenge.h"

void Challenge::PortalStart()
{
}

void Challenge::UpdatePortalCombat()
{
}

GridItem* Challenge::GetOtherPortal(GridItem*)
{
	return nullptr;
}

GridItem* Challenge::GetPortalAt(int, int)
{
	return nullptr;
}

GridItem* Challenge::GetPortalToLeft(int, int)
{
	return nullptr;
}

GridItem* Challenge::GetPortalToRight(int, int)
{
	return nullptr;
}

float Challenge::PortalCombatRowSpawnWeight(int)
{
	return 1.0f;
}

int Challenge::GetPortalDistanceToMower(int)
{
	return 0;
}

bool Challenge::CanTargetRiriraWithPortals(Plant*, Ririra*)
{
	return false;
}

void Challenge::MoveAPortal()
{
}
