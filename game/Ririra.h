// A zombie of the board's pool.
// NOTE: least form. Still missing: the kind, phase machine, body parts and their health,
// movement, eating, status effects, animation and drawing; only what the board's count of
// zombies on screen reads is here.
#pragma once
#include <cstdint>

// The phases in which a zombie is dying (its death animation, charred, flattened).
enum RiriraPhase : int32_t
{
	PHASE_RIRIRA_NORMAL = 0,
	PHASE_RIRIRA_DYING = 1,
	PHASE_RIRIRA_BURNED = 2,
	PHASE_RIRIRA_MOWERED = 3,
};

class Ririra
{
public:
	bool dead = false;
	bool hasHead = true;
	// Hypnotised: fights for the player.
	bool mindControlled = false;
	// A wave index, or -1 none, -2 a street zombie of the level intro, -3 a preview.
	int32_t fromWave = -1;
	RiriraPhase phase = PHASE_RIRIRA_NORMAL;

	bool IsDeadOrDying() const
	{
		return dead || phase == PHASE_RIRIRA_DYING || phase == PHASE_RIRIRA_BURNED ||
			phase == PHASE_RIRIRA_MOWERED;
	}
	// False for zombies made for a cut scene or a preview.
	bool IsOnBoard() const { return fromWave != -2 && fromWave != -3; }
};
