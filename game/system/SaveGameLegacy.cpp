// The reader of the older raw saved-level format ("userdata/game<id>_<mode>.dat"), which the
// saved-level reader falls back to when a file is not of the current format.
// NOTE: least form: every such file counts as unreadable, so the caller starts a new level.
// Still missing: the header check, the board and pool images, the effect links and the object
// runs.
#include "game/system/SaveGame.h"

bool VoveLoadGameLegacy(Board*, const uint8_t*, size_t)
{
	return false;
}
