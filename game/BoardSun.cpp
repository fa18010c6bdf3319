// The board's sun, money and loot.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

void Board::AddSunMoney(int)
{
}

bool Board::TakeSunMoney(int)
{
	return false;
}

bool Board::CanTakeSunMoney(int)
{
	return false;
}

int Board::CountSunBeingCollected()
{
	return 0;
}

int Board::CountCoinsBeingCollected()
{
	return 0;
}

int Board::CountCoinByType(CoinType)
{
	return 0;
}

void Board::UpdateSunSpawning()
{
}

void Board::DropLootPiece(int, int, int)
{
}

bool Board::CanDropLoot()
{
	return false;
}
