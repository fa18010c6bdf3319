// The board's mouse input and the cursor.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built; the seed type in
// the cursor is whole but for the zen garden's wheelbarrow.
#include "game/Board.h"

#include "game/CursorObject.h"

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

// The seed a plant-holding cursor carries; an Imitater packet counts as the kind it copies.
// NOTE: the wheelbarrow's potted plant is still missing (no zen garden yet): it gives none.
SeedType Board::GetSeedTypeInCursor()
{
	if (cursorObject == nullptr)
		return SEED_NONE;
	const CursorType aType = cursorObject->cursorType;
	if (aType < HELD_BANK_PLANT || aType > HELD_WHEELBARROW_PLANT)
		return SEED_NONE;
	if (cursorObject->seedType == IMITATER && cursorObject->imitaterType != SEED_NONE)
		return cursorObject->imitaterType;
	return cursorObject->seedType;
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
