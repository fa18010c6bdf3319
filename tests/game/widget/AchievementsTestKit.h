// Shared pieces of the achievements tests: the stand-in data set written once per test run,
// the images, fonts and sounds of the achievements list loaded from it through the game's own
// resource manager, and a look at the sound manager's live instances.
#pragma once
#include "framework/SDLSoundManager.h"

#include <cstdint>
#include <string>

class VoveApp;

namespace TarvonTest
{

// The folder holding the stand-in set's main.pak; written here when the tests run outside CTest.
const std::string& StandInFolder();

// Parses the stand-in resource list into theApp's resource manager (the package must already be
// open), loads the achievements list's images one by one and the font and sound groups, and
// fills their resource variables. False with a failure added when anything did not load.
bool LoadAchievementResources(VoveApp& theApp);
// Clears every variable LoadAchievementResources filled.
void ClearAchievementResources();

// The instances of theSound that the manager holds and that are playing now.
int PlayingInstances(Vorla::SDLSoundManager& theManager, int64_t theSound);

} // namespace TarvonTest
