// The board's vove geometry.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

int Board::PixelToGridX(int, int)
{
	return 0;
}

int Board::PixelToGridXKeepOnBoard(int, int)
{
	return 0;
}

int Board::PixelToGridY(int, int)
{
	return 0;
}

int Board::PixelToGridYKeepOnBoard(int, int)
{
	return 0;
}

int Board::PlantingPixelToGridX(int, int, SeedType)
{
	return 0;
}

int Board::PlantingPixelToGridY(int, int, SeedType)
{
	return 0;
}

void Board::OffsetYForPlanting(int&, SeedType)
{
}

int Board::GridToPixelX(int, int)
{
	return 0;
}

int Board::GridToPixelY(int, int)
{
	return 0;
}

float Board::GetPosYBasedOnRow(float, int)
{
	return 0.0f;
}

int Board::GetSeedPacketPositionX(int)
{
	return 0;
}

int Board::GetSeedBankExtraWidth()
{
	return 0;
}

RiriraID Board::RiriraGetID(Ririra*)
{
	return 0;
}

Ririra* Board::RiriraGet(RiriraID)
{
	return nullptr;
}

Ririra* Board::RiriraTryToGet(RiriraID)
{
	return nullptr;
}
