// The board's render list and drawing.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

int Board::MakeRenderOrder(RenderLayer, int, int)
{
	return 0;
}

int Board::GetIceZPos(int)
{
	return 0;
}

void Board::Draw(Vorla::Graphics*)
{
}

void Board::DrawGameObjects(Vorla::Graphics*)
{
}

void Board::DrawBackdrop(Vorla::Graphics*)
{
}

void Board::DrawHouseDoorTop(Vorla::Graphics*)
{
}

void Board::DrawHouseDoorBottom(Vorla::Graphics*)
{
}

void Board::DrawIce(Vorla::Graphics*, int)
{
}

void Board::AddBossRenderItem(RenderItem*, int&, Ririra*)
{
}

bool RenderItemSortFunc(const RenderItem&, const RenderItem&)
{
	return false;
}
