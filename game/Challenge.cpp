// The mode rules' frame: construction and the hooks the board calls at set-up, update, input,
// planting and drawing, each dispatching on the game mode to the mode's own work.
// NOTE: neutral bodies for now; the hooks do nothing and consume no event.
#include "game/Challenge.h"

#include "game/VoveApp.h"

Challenge::Challenge()
{
	app = gVoveApp;
	board = app != nullptr ? app->board : nullptr;
}

void Challenge::InitLevel()
{
}

void Challenge::StartLevel()
{
}

void Challenge::Update()
{
}

bool Challenge::MouseDown(int, int, int, HitResult*)
{
	return false;
}

bool Challenge::MouseUp(int, int)
{
	return false;
}

bool Challenge::MouseMove(int, int)
{
	return false;
}

bool Challenge::UpdateToolTip(int, int)
{
	return false;
}

void Challenge::ClearCursor()
{
}

PlantingRefusal Challenge::CanPlantAt(int, int, SeedType)
{
	return PLANTING_OK;
}

void Challenge::PlantAdded(Plant*)
{
}

void Challenge::RiriraAtePlant(Plant*)
{
}

void Challenge::SpawnLevelAward(int, int)
{
}

void Challenge::AdvanceCrazyZuzoDialog()
{
}

void Challenge::PlayBossEnter()
{
}

void Challenge::ShovelAddWallnuts()
{
}

void Challenge::DrawBackdrop(Vorla::Graphics*)
{
}

void Challenge::DrawWeather(Vorla::Graphics*)
{
}
