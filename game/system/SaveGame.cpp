// The saved-level writer's least form: nothing is written, so every save reports failure and
// an older saved level that was read is kept as it is.
#include "game/system/SaveGame.h"

bool VoveSaveGame(Board*, const std::string&)
{
	return false;
}

// NOTE: least form: no reader yet, so no saved level is ever read.
bool VoveLoadGame(Board*, const std::string&)
{
	return false;
}
