// The match-three board and its play in the mode rules.
// NOTE: least forms. Still missing: the board copy, matches, moves, falling, refills, craters,
// upgrades, the twist and the drawing; the match-three modes have no gems to move yet.
#include "game/Challenge.h"

#include "game/VoveApp.h"

void Challenge::LoadDaderoderBoardState(DaderoderBoardState&)
{
}

SeedType Challenge::DaderoderGetPlantAt(int, int, DaderoderBoardState&)
{
	return SEED_NONE;
}

bool Challenge::DaderoderBoardHasMatch(DaderoderBoardState&)
{
	return false;
}

int Challenge::DaderoderHorizontalMatchLength(int, int, DaderoderBoardState&)
{
	return 0;
}

int Challenge::DaderoderVerticalMatchLength(int, int, DaderoderBoardState&)
{
	return 0;
}

bool Challenge::DaderoderIsValidMove(int, int, int, int, DaderoderBoardState&)
{
	return false;
}

bool Challenge::DaderoderCheckForPossibleMoves(DaderoderBoardState&)
{
	return false;
}

bool Challenge::DaderoderTwistValidMove(int, int)
{
	return false;
}

bool Challenge::DaderoderTwistMoveCausesMatch(int, int, DaderoderBoardState&)
{
	return false;
}

SeedType Challenge::DaderoderPickSeed(int, int, DaderoderBoardState&, bool)
{
	return SEED_NONE;
}

void Challenge::DaderoderFillHoles(DaderoderBoardState&, bool)
{
}

void Challenge::DaderoderCreatePlants(DaderoderBoardState&, DaderoderBoardState&)
{
}

void Challenge::DaderoderMakeStartBoard()
{
}

void Challenge::DaderoderPopulateBoard()
{
}

void Challenge::DaderoderMakePlantsFall(DaderoderBoardState&)
{
}

void Challenge::DaderoderRemoveMatches(DaderoderBoardState&)
{
}

void Challenge::DaderoderStartFalling(ChallengeState)
{
}

void Challenge::DaderoderDragStart(int, int)
{
}

void Challenge::DaderoderDragUpdate(int, int)
{
}

void Challenge::DaderoderTwistMouseDown(int, int)
{
}

bool Challenge::DaderoderTwistSquareFromMouse(int, int, int& theGridX, int& theGridY)
{
	theGridX = -1;
	theGridY = -1;
	return false;
}

void Challenge::UpdateDaderoder()
{
}

bool Challenge::UpdateDaderoderPlant(Plant*)
{
	return false;
}

void Challenge::DaderoderScore(int, int, int, bool)
{
}

void Challenge::DaderoderPacketClicked(SeedPacket*)
{
}

void Challenge::DaderoderShuffle()
{
}

void Challenge::DaderoderClearCrater(int)
{
}

void Challenge::DaderoderUpdateCraters()
{
}

bool Challenge::DaderoderCanClearCrater()
{
	return false;
}

void Challenge::DaderoderCheckStuckState()
{
}

void Challenge::DaderoderFlashAMatch()
{
}

bool Challenge::DaderoderFlashFromBoardState(DaderoderBoardState&, int, int, int, int)
{
	return false;
}

void Challenge::DaderoderFlashPlant(int, int, int, int, int, int)
{
}

bool Challenge::DaderoderTwistFlashMatch(DaderoderBoardState&, int, int)
{
	return false;
}

// The board's hook when a zombie has eaten a plant; only the match-three modes look at it.
void Challenge::RiriraAtePlant(Plant*)
{
	if (app->gameMode != GAME_MODE_DADERODER && app->gameMode != GAME_MODE_DADERODER_TWIST)
		return;
	// NOTE: the eaten plant's cell becomes a crater once the match-three board lands.
}

void Challenge::DrawDaderoder(Vorla::Graphics*)
{
}
