// The board's mouse input and the cursor.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

void Board::MouseMove(int, int)
{
}

void Board::MouseDrag(int, int)
{
}

void Board::MouseDown(int, int, int)
{
}

void Board::MouseUp(int, int, int)
{
}

void Board::MouseDownWithPlant(int, int, int)
{
}

void Board::MouseDownWithTool(int, int, int, CursorType)
{
}

void Board::MouseDownCobcannonFire(int, int, int)
{
}

void Board::PickUpTool(GameObjectType)
{
}

void Board::ClearCursor()
{
}

void Board::RefreshSeedPacketFromCursor()
{
}

void Board::UpdateCursor()
{
}

void Board::HighlightPlantsForMouse(int, int)
{
}

bool Board::IsPlantInCursor()
{
	return false;
}

SeedType Board::GetSeedTypeInCursor()
{
	return SEED_NONE;
}

void Board::TutorialArrowShow(int, int)
{
}

void Board::TutorialArrowRemove()
{
}

void Board::ShowCoinBank(int)
{
}
