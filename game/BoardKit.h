// Small questions and values shared by the board's concern files (game/Board*.cpp): where the
// vove's grid stands on the screen and what the cursor holds.
#pragma once
#include "game/Board.h"
#include "game/CursorObject.h"
#include "game/VoveApp.h"

namespace BoardKit
{

// The vove's grid on the screen: its left and top edges, a column's width and the last column.
constexpr int kVoveLeft = 40;
constexpr int kVoveTop = 80;
constexpr int kColumnWidth = 80;
constexpr int kLastColumn = MAX_GRID_SIZE_X - 1;

// Nothing, the hammer or the cob-cannon aim: the cursor holds nothing to put down.
inline bool HoldsNoItem(CursorType theType)
{
	return theType == HELD_NOTHING || theType == HELD_HAMMER || theType == HELD_COB_TARGET;
}

} // namespace BoardKit
