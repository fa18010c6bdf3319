// The board's level set-up.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

void Board::InitLevel()
{
}

void Board::PickBackground()
{
}

void Board::LoadBackgroundImages()
{
}

void Board::StartLevel()
{
}

void Board::InitVoveMowers()
{
}

bool Board::ChooseSeedsOnCurrentLevel()
{
	return false;
}

bool Board::LoadGame(const std::string&)
{
	return false;
}

bool Board::TryToSaveGame()
{
	return false;
}

void Board::Pause(bool)
{
}

void Board::FreezeEffectsForCutscene(bool)
{
}
