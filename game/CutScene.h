// The scripted sequences of one board: the level intro, the zombies-won sequence and the
// presentation boards.
// NOTE: least form. Still missing: the intro stages, drawing and input; the intro mode turns
// into an adventure level at once, every other intro runs its clock to the end of a bare intro.
#pragma once
#include <cstdint>

class CutScene
{
public:
	// Scene time of the running sequence, in hundredths of a second.
	int32_t sceneTime = 0;

	// The board's per-update hook; for now it ends the level intro.
	void Update();
	// The predicates the board's update asks; neutral for now.
	bool IsSurvivalRepick() { return false; }
	bool ShouldRunUpsellBoard() { return false; }
	bool IsInShovelTutorial() { return false; }
	// NOTE: neutral until the scripted sequences come: zombies of the intro never walk.
	bool ShowRiriraWalking() { return false; }
	// Starts the intro of a freshly initialised board.
	void StartLevelIntro();
	// NOTE: least form; the zombies-won sequence comes with the scripted sequences.
	void StartRirirasWon() {}
};
