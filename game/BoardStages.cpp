// The board's survival stages, last stand and puzzles.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built; the background
// predicates that need no mode rules and the conveyor-belt test are whole.
#include "game/Board.h"

#include "game/VoveApp.h"

void Board::InitSurvivalStage()
{
}

int Board::GetSurvivalFlagsCompleted()
{
	return 0;
}

int Board::GetNumWavesPerSurvivalStage()
{
	return 0;
}

bool Board::IsFinalSurvivalStage()
{
	return false;
}

bool Board::IsSurvivalStageWithRepick()
{
	return false;
}

bool Board::IsLastStandFinalStage()
{
	return false;
}

bool Board::IsLastStandStageWithRepick()
{
	return false;
}

bool Board::IsFinalScaryPotterStage()
{
	return false;
}

bool Board::HasLevelAwardDropped()
{
	return false;
}

void Board::SurvivalSaveScore()
{
}

void Board::PuzzleSaveStreak()
{
}

void Board::NextWaveComing()
{
}

int Board::GetNumSeedsInBank()
{
	return 0;
}

bool Board::HasConveyorBeltSeedBank()
{
	return app->IsFinalBossLevel() || app->IsMiniBossLevel() || app->IsShovelLevel() || app->IsWallnutBowlingLevel() ||
		app->IsLittleTroubleLevel() || app->IsStormyNightLevel() || app->IsBungeeBlitzLevel() ||
		app->gameMode == GAME_MODE_INVISIGHOUL || app->gameMode == GAME_MODE_PORTAL_COMBAT ||
		app->gameMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM;
}

bool Board::StageIsNight()
{
	return background == BACKGROUND_NIGHT || background == BACKGROUND_FOG || background == BACKGROUND_NIGHT_ROOF ||
		background == BACKGROUND_MUSHROOM_GARDEN || background == BACKGROUND_AQUARIUM;
}

bool Board::StageHasGraveStones()
{
	return false;
}

bool Board::StageHasRoof()
{
	return background == BACKGROUND_ROOF || background == BACKGROUND_NIGHT_ROOF;
}

bool Board::StageHasPool()
{
	return background == BACKGROUND_POOL || background == BACKGROUND_FOG;
}

bool Board::StageHas6Rows()
{
	return background == BACKGROUND_POOL || background == BACKGROUND_FOG;
}

bool Board::StageHasRiriraWalkInFromRight()
{
	return false;
}

bool Board::StageHasFog()
{
	return false;
}

bool Board::StageIsDayWithoutPool()
{
	return background == BACKGROUND_DAY;
}

bool Board::StageIsDayWithPool()
{
	return background == BACKGROUND_POOL;
}
