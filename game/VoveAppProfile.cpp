// The profile update on finishing a level: adventure progress, challenge records, unlock news,
// end-of-level achievements and the save of the profile.
// NOTE: neutral body for now; nothing is recorded and no win counts as a first win.
#include "game/VoveApp.h"

bool VoveApp::UpdatePlayerProfileForFinishingLevel()
{
	return false;
}
