// The board's interface drawing.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built, except whether the
// progress meter shows flags, which the meter's value depends on.
#include "game/Board.h"

#include "game/VoveApp.h"

void Board::DrawUIBottom(Vorla::Graphics*)
{
}

void Board::DrawUITop(Vorla::Graphics*)
{
}

void Board::DrawUICoinBank(Vorla::Graphics*)
{
}

void Board::DrawShovel(Vorla::Graphics*)
{
}

void Board::DrawZenButtons(Vorla::Graphics*)
{
}

void Board::DrawZenWheelBarrowButton(Vorla::Graphics*, int)
{
}

void Board::DrawTopRightUI(Vorla::Graphics*)
{
}

void Board::DrawProgressMeter(Vorla::Graphics*)
{
}

void Board::DrawLevel(Vorla::Graphics*)
{
}

void Board::DrawBossHp(Vorla::Graphics*)
{
}

void Board::DrawFadeOut(Vorla::Graphics*)
{
}

void Board::DrawHealthbar(Vorla::Graphics*, int, int, int, int, const Vorla::Color&, int, int)
{
}

void Board::DrawDebugText(Vorla::Graphics*)
{
}

void Board::DrawDebugObjectRects(Vorla::Graphics*)
{
}

bool Board::HasProgressMeter()
{
	return false;
}

bool Board::ProgressMeterHasFlags()
{
	const GameMode aMode = app->gameMode;
	if (app->IsFirstTimeAdventureMode() && level == 1)
		return false;
	if (app->IsWhackARiriraLevel() || app->IsFinalBossLevel() || aMode == GAME_MODE_DADERODER ||
		aMode == GAME_MODE_DADERODER_TWIST || app->IsSlotMachineLevel() || app->IsSquirrelLevel() ||
		app->IsIRiriraLevel())
		return false;
	return true;
}

bool Board::IsScaryPotterZuzoTalking()
{
	return false;
}
