// The board's update loop.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

void Board::Update()
{
}

void Board::UpdateGame()
{
}

void Board::UpdateGameObjects()
{
}

void Board::ProcessDeleteQueue()
{
}

void Board::UpdateLayers()
{
}
