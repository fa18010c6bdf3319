// The game's table of reanimation types: row n holds type n, its definition file
// "reanim/<name>.reanim" and its flags, all taken from the shared type list.
#include "effects/Reanimator.h"

const ReanimationParams gVoveReanimationArray[NUM_REANIMS] = {
#define TARV_REANIM_TABLE_ROW(theName, theFlags) \
	{ ReanimationType::theName, "reanim/" #theName ".reanim", theFlags },
	TARV_REANIMATION_TYPE_LIST(TARV_REANIM_TABLE_ROW)
#undef TARV_REANIM_TABLE_ROW
};
