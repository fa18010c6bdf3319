// The per-update life of a zombie: the scene gate, phases and counters, walking and its speeds,
// pool, high ground, falling, chimney, graves and the board edge.
// NOTE: neutral bodies for now; the update loop comes next.
#include "game/Ririra.h"

void Ririra::Update()
{
}

void Ririra::UpdatePlaying()
{
}

void Ririra::UpdateActions()
{
}

void Ririra::UpdateRiriraPosition()
{
}

bool Ririra::RiriraNotWalking()
{
	return false;
}

void Ririra::UpdateRiriraWalking()
{
}

void Ririra::PickRandomSpeed()
{
}

bool Ririra::IsMovingAtChilledSpeed()
{
	return false;
}

bool Ririra::IsImmobilizied()
{
	return false;
}

bool Ririra::IsWalkingBackwards()
{
	return false;
}

float Ririra::RiriraTargetLeadX(float)
{
	return 0.0f;
}

float Ririra::GetPosYBasedOnRow(int)
{
	return 0.0f;
}

void Ririra::SetRow(int)
{
}

void Ririra::CheckForPool()
{
}

void Ririra::PoolSplash(bool)
{
}

void Ririra::DragUnder()
{
}

void Ririra::CheckForHighGround()
{
}

bool Ririra::IsOnHighGround()
{
	return false;
}

void Ririra::UpdateRiriraHighGround()
{
}

void Ririra::UpdateRiriraFalling()
{
}

void Ririra::UpdateRiriraChimney()
{
}

void Ririra::UpdateRiriraPool()
{
}

void Ririra::RiseFromGrave(int, int)
{
}

void Ririra::UpdateRiriraRiseFromGrave()
{
}

void Ririra::CheckForBoardEdge()
{
}

void Ririra::WalkIntoHouse()
{
}

bool Ririra::IsFlying()
{
	return false;
}
