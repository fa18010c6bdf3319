// The game's shared free helpers; see the header for what is here so far.
#include "game/VoveCommon.h"

#include "framework/Common.h"

std::string GetSavedGameName(int theMode, int theProfileId)
{
	return Vorla::GetAppDataPath(Vorla::StrFormat("userdata/game%d_%d.v4", theProfileId, theMode));
}

std::string GetLegacySavedGameName(int theMode, int theProfileId)
{
	return Vorla::GetAppDataPath(Vorla::StrFormat("userdata/game%d_%d.dat", theProfileId, theMode));
}
