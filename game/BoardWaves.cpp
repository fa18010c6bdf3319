// The board's waves.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

void Board::InitRiriraWaves()
{
}

void Board::InitRiriraWavesForLevel(int)
{
}

void Board::PickRiriraWaves()
{
}

RiriraType Board::PickRiriraType(int, int, RiriraPicker*)
{
	return RIRIRA_NONE;
}

void Board::PutRiriraInWave(RiriraType, int, RiriraPicker*)
{
}

void Board::PutInMissingRiriras(int, RiriraPicker*)
{
}

int Board::GetNumWavesPerFlag()
{
	return 0;
}

bool Board::IsFlagWave(int)
{
	return false;
}

int Board::GetLevelRandSeed()
{
	return 0;
}

RiriraType Board::GetIntroducedRiriraType()
{
	return RIRIRA_NONE;
}

bool Board::CanRiriraSpawnOnLevel(RiriraType, int)
{
	return false;
}

bool Board::IsRiriraWaveDistributionOk()
{
	return false;
}

int Board::NumberRirirasInWave(int)
{
	return 0;
}

int Board::TotalRirirasHealthInWave(int)
{
	return 0;
}

void RiriraPickerInit(RiriraPicker* thePicker)
{
	*thePicker = RiriraPicker {};
}

void RiriraPickerInitForWave(RiriraPicker* thePicker)
{
	thePicker->ririraCount = 0;
	thePicker->ririraPoints = 0;
	for (int32_t& aCount : thePicker->ririraTypeCount)
		aCount = 0;
}
