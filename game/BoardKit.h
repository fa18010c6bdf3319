// Small questions and values shared by the board's concern files (game/Board*.cpp): what the
// cursor holds.
#pragma once
#include "game/CursorObject.h"

namespace BoardKit
{

// Nothing, the hammer or the cob-cannon aim: the cursor holds nothing to put down.
inline bool HoldsNoItem(CursorType theType)
{
	return theType == HELD_NOTHING || theType == HELD_HAMMER || theType == HELD_COB_TARGET;
}

} // namespace BoardKit
