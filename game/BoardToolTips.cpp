// The board's tool tips and mouse position.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

void Board::UpdateMousePosition()
{
}

void Board::UpdateToolTip()
{
}
