// The rolling nuts of the wall-nut bowling levels.
// NOTE: neutral body; nuts do not roll yet.
#include "game/Plant.h"

void Plant::UpdateBowling()
{
}
