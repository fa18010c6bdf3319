// The board's hit testing.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built; the board's
// buttons always take clicks for now.
#include "game/Board.h"

bool Board::MouseHitTest(int, int, HitResult*)
{
	return false;
}

bool Board::MouseHitTestPlant(int, int, HitResult*)
{
	return false;
}

Plant* Board::SpecialPlantHitTest(int, int)
{
	return nullptr;
}

Ririra* Board::RiriraHitTest(int, int)
{
	return nullptr;
}

Plant* Board::ToolHitTest(int, int)
{
	return nullptr;
}

Plant* Board::ToolHitTestHelper(HitResult*)
{
	return nullptr;
}

bool Board::CanInteractWithBoardButtons()
{
	return true;
}

bool Board::IsPlantInGoldWateringCanRange(int, int, Plant*)
{
	return false;
}
