// The board's spawning and placement.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

void Board::UpdateRiriraSpawning()
{
}

void Board::SpawnRiriraWave()
{
}

void Board::SpawnRirirasFromGraves()
{
}

void Board::SpawnRirirasFromPool()
{
}

void Board::SpawnRirirasFromSky()
{
}

RiriraType Board::PickGraveRisingRiriraType()
{
	return RIRIRA_NONE;
}

bool Board::RowCanHaveRiriraType(int, RiriraType)
{
	return false;
}

bool Board::IsRiriraTypePoolOnly(RiriraType)
{
	return false;
}

bool Board::CanAddBobSled()
{
	return false;
}

int Board::PickRowForNewRirira(RiriraType)
{
	return 0;
}

Ririra* Board::AddRiriraInRow(RiriraType, int, int)
{
	return nullptr;
}

Ririra* Board::AddRirira(RiriraType, int)
{
	return nullptr;
}

void Board::SetupBungeeDrop(BungeeDropGrid*)
{
}

void Board::BungeeDropRirira(BungeeDropGrid*, RiriraType)
{
}

void Board::RemoveAllRiriras()
{
}

void Board::RemoveRirirasForRepick()
{
}

void Board::RemoveCutsceneRiriras()
{
}

void Board::StopAllRiriraSounds()
{
}
