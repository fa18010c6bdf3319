// The board's progress meter.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

void Board::UpdateProgressMeter()
{
}
