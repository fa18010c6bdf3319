// The grid item record's defaults and death.
// NOTE: least form; per-type update and drawing are still missing.
#include "game/GridItem.h"

#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "game/Board.h"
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

void GridItem::AddGraveStoneParticles()
{
	if (app == nullptr || board == nullptr || gridX < 0 || gridX >= MAX_GRID_SIZE_X || gridY < 0 ||
		gridY >= MAX_GRID_SIZE_Y)
		return;
	const int aX = board->GridToPixelX(gridX, gridY) + board->gridCelOffset[gridX][gridY][0] + 14;
	const int aY = board->GridToPixelY(gridX, gridY) + board->gridCelOffset[gridX][gridY][1] + 78;
	app->AddTarvParticle(static_cast<float>(aX), static_cast<float>(aY), renderOrder + 1, ParticleEffect::GraveStoneRise);
	app->PlayFoley(FOLEY_DIRT_RISE);
}
