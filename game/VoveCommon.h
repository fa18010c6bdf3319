// Free helpers the whole game shares. For now only the two names of a player's saved level in
// progress; the grid range tests, image tiling, the game's text field and check box and the
// day counter join them with the game modes.
#pragma once
#include <string>

// The full per-user path of "userdata/game<profile id>_<mode>.v4", the saved level of one
// player in one game mode (theMode is a GameMode value).
std::string GetSavedGameName(int theMode, int theProfileId);
// The same for "userdata/game<profile id>_<mode>.dat", the older format that is read and
// converted.
std::string GetLegacySavedGameName(int theMode, int theProfileId);
