// The board's keyboard, hidden modes and developer keys.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

void Board::KeyChar(char)
{
}

void Board::KeyDown(Vorla::KeyCode)
{
}

void Board::DoTypingCheck(Vorla::KeyCode)
{
}

void Board::SetFacialHairMode(bool)
{
}

void Board::SetSuperMowerMode(bool)
{
}

void Board::SetSpaceAgeMode(bool)
{
}

void Board::SetCandyBurstMode(bool)
{
}

void Board::SetBoogieMode(bool)
{
}

void Board::SetFlowerDropMode(bool)
{
}

void Board::SetAltGroanMode(bool)
{
}
