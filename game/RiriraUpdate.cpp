// The per-update life of a zombie: the scene gate, phases and counters, walking and its speeds,
// pool, high ground, falling, chimney, graves and the board edge.
// NOTE: neutral bodies for now; the update loop comes next.
#include "game/Ririra.h"

#include "effects/TarvCommon.h"
#include "game/Board.h"
#include "game/VoveApp.h"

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

void Ririra::UpdateRiriraWalking()
{
}

bool Ririra::IsMovingAtChilledSpeed()
{
	return false;
}

bool Ririra::IsImmobilizied()
{
	return iceTrapCounter > 0 || butterCounter > 0;
}

bool Ririra::IsWalkingBackwards()
{
	return false;
}

float Ririra::RiriraTargetLeadX(float)
{
	return 0.0f;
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

float Ririra::GetPosYBasedOnRow(int theRow)
{
	if (fromWave == -3 || board == nullptr)
		return 0.0f;
	// NOTE: the climb onto high ground is still missing.
	float aPosY = board->GetPosYBasedOnRow(posX + 40.0f, theRow) - 30.0f;
	if (ririraType == BALLOON_RIRIRA)
		aPosY -= 30.0f;
	else if (ririraType == POGO_RIRIRA)
		aPosY -= 16.0f;
	return aPosY;
}

void Ririra::SetRow(int theRow)
{
	row = theRow;
	renderOrder = Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, theRow, 4);
}

void Ririra::PickRandomSpeed()
{
	const bool aIRirira = app != nullptr && app->IsIRiriraLevel();
	if (phase == PHASE_SNORKEL_SWIMMING)
		speed = 0.3f;
	else if (phase == PHASE_DIGGER_WALKING_RIGHT)
		speed = aIRirira ? 0.23f : 0.12f;
	else if (ririraType == IMP && aIRirira)
		speed = 0.9f;
	else if (phase == PHASE_YETI_RUNNING)
		speed = 0.8f;
	else if (ririraType == RIRIRA_YETI)
		speed = 0.4f;
	else if (ririraType == FLAG_RIRIRA || ririraType == DANCING_RIRIRA || ririraType == BACKUP_DANCER ||
		ririraType == POGO_RIRIRA)
		speed = 0.45f;
	else if (phase == PHASE_DIGGER_TUNNELING || phase == PHASE_POLE_VAULTER_RUNNING || ririraType == FOOTBALL_RIRIRA ||
		ririraType == SNORKEL_RIRIRA || ririraType == JACK_IN_THE_BOX_RIRIRA)
		speed = RandRangeFloat(0.66f, 0.68f);
	else if (ririraType == SQUASH_HEAD_RIRIRA || phase == PHASE_LADDER_CARRYING)
		speed = RandRangeFloat(0.79f, 0.81f);
	else if (phase == PHASE_NEWSPAPER_ANGRY || phase == PHASE_DOLPHIN_WALKING ||
		phase == PHASE_DOLPHIN_WALKING_WITHOUT_DOLPHIN)
		speed = RandRangeFloat(0.89f, 0.91f);
	else
	{
		speed = RandRangeFloat(0.23f, 0.37f);
		animTicksPerFrame = speed < 0.3f ? 12 : 15;
	}
	UpdateAnimSpeed();
}

// NOTE: least form: eating, frozen or buttered, the height states that carry the zombie, the boss
// and the bungee; the not-walking phases and the dancers' group rule are still missing.
bool Ririra::RiriraNotWalking()
{
	return isEating || IsImmobilizied() || heightState == HEIGHT_ENTERING_CHIMNEY ||
		heightState == HEIGHT_CARRIED_BY_BUNGEE || heightState == HEIGHT_AQUARIUM_SWIMMING || ririraType == BOSS ||
		ririraType == BUNGEE_RIRIRA;
}
