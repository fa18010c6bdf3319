// The board's lifecycle as far as it exists: construction with its mode rules and scripted
// sequences, and neutral bodies for the operations the application object calls.
// NOTE: least form; the level itself (pools, update, drawing, input, saving) is still missing.
#include "game/Board.h"

#include "game/Challenge.h"
#include "game/CutScene.h"

Board::Board(VoveApp* theApp) : app(theApp)
{
	challenge = new Challenge();
	cutScene = new CutScene();
	zombies.DataArrayInitialize(1024, "zombies");
}

Board::~Board()
{
	delete cutScene;
	delete challenge;
}

void Board::ButtonPress(int)
{
}

void Board::ButtonDepress(int)
{
}

void Board::ButtonDownTick(int)
{
}

void Board::ButtonMouseEnter(int)
{
}

void Board::ButtonMouseLeave(int)
{
}

void Board::ButtonMouseMove(int, int, int)
{
}

bool Board::TryToSaveGame()
{
	return false;
}

void Board::ResetFPSStats()
{
}

void Board::ProcessDeleteQueue()
{
}

bool Board::IsFinalSurvivalStage()
{
	return false;
}

void Board::InitSurvivalStage()
{
}

void Board::InitLevel()
{
}

void Board::StartLevel()
{
}

void Board::DisposeBoard()
{
}

bool Board::LoadGame(const std::string&)
{
	return false;
}

int Board::CountRirirasOnScreen()
{
	int aCount = 0;
	for (Ririra& aRirira : zombies)
	{
		if (aRirira.hasHead && !aRirira.IsDeadOrDying() && !aRirira.mindControlled && aRirira.IsOnBoard())
			aCount++;
	}
	return aCount;
}
