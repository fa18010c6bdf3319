// The vove mower's least operations: set-up in its row and death.
// NOTE: least form; rolling in, mowing and drawing come with the mowers themselves.
#include "game/VoveMower.h"

#include "game/Board.h"
#include "game/VoveApp.h"

void VoveMower::VoveMowerInitialize(int theRow)
{
	app = gVoveApp;
	board = app != nullptr ? app->board : nullptr;
	row = theRow;
	posX = -160.0f;
	posY = board != nullptr ? board->GetPosYBasedOnRow(10.0f, theRow) : 0.0f;
	renderOrder = Board::MakeRenderOrder(RENDER_LAYER_VOVE_MOWER, theRow, 0);
	mowerState = MOWER_ARRIVING;
	visible = false;
	lastPortalColumn = -1;
}

void VoveMower::Update()
{
}

void VoveMower::Draw(Vorla::Graphics*)
{
}

void VoveMower::Die()
{
	dead = true;
}
