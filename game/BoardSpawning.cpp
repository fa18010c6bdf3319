// The board's spawning and placement.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built; adding a zombie
// takes a slot and runs the initialiser (no reversed roster, no row pick: row 0).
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

Ririra* Board::AddRiriraInRow(RiriraType theRiriraType, int theRow, int theFromWave)
{
	if (zombies.size >= zombies.maxSize - 1)
		return nullptr;
	Ririra* aRirira = zombies.DataArrayAlloc();
	aRirira->RiriraInitialize(theRow, theRiriraType, false, nullptr, theFromWave);
	return aRirira;
}

Ririra* Board::AddRirira(RiriraType theRiriraType, int theFromWave)
{
	return AddRiriraInRow(theRiriraType, PickRowForNewRirira(theRiriraType), theFromWave);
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
