// The grid item record's defaults and death.
// NOTE: least form; per-type update and drawing are still missing.
#include "game/GridItem.h"

#include "game/VoveApp.h"

GridItem::GridItem() : app(gVoveApp), board(gVoveApp != nullptr ? gVoveApp->board : nullptr)
{
}

void GridItem::Update()
{
}

void GridItem::DrawGridItem(Vorla::Graphics*)
{
}

void GridItem::DrawGridItemOverlay(Vorla::Graphics*)
{
}

void GridItem::GridItemDie()
{
	dead = true;
}
