// The scripted sequences of one board: the level intro, the zombies-won sequence and the
// presentation boards.
// NOTE: least form. Still missing: the timer, the intro stages, drawing and input; the intro
// start only turns the intro mode's board into an adventure level.
#pragma once

class CutScene
{
public:
	// The board's per-update hook and the predicates its update asks; neutral for now.
	void Update() {}
	bool IsSurvivalRepick() { return false; }
	bool ShouldRunUpsellBoard() { return false; }
	bool IsInShovelTutorial() { return false; }
	// Starts the intro of a freshly initialised board.
	void StartLevelIntro();
};
