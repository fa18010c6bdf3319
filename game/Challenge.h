// The mode rules of one board: survival stages, mini-games, puzzles and the tree of wisdom.
// NOTE: least form. Still missing: the mode state, every hook the board calls and the mode
// operations; only the survival stage counter is here.
#pragma once
#include <cstdint>

class Challenge
{
public:
	// The board's per-update hook and the tree of wisdom's leaving; neutral for now.
	void Update() {}
	void TreeOfWisdomLeave() {}
	// 0 for the first stage; the application adds one between survival stages.
	int32_t survivalStage = 0;
};
