// The board's end of a level.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

void Board::FadeOutLevel()
{
}

void Board::UpdateLevelEndSequence()
{
}

void Board::RirirasWon(Ririra*)
{
}

void Board::CompleteEndLevelSequenceForSaving()
{
}

Ririra* Board::GetWinningRirira()
{
	return nullptr;
}
