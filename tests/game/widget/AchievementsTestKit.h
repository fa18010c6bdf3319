// Shared pieces of the achievements tests: the stand-in data set written once per test run,
// the images, fonts and sounds of the achievements list loaded from it one by one through the
// game's own resource manager, and a look at the sound manager's live instances.
#pragma once
#include "effects/TarvResourceManager.h"
#include "framework/SDLSoundManager.h"
#include "tests/game/StandInSetTestKit.h"

#include <cstdint>
#include <string>

class VoveApp;

namespace TarvonTest
{

// The game's resource manager, able to load single fonts and sounds as well as single images;
// loading the whole groups would take far longer than the tests themselves.
class PickingResourceManager final : public TarvResourceManager
{
public:
	using TarvResourceManager::TarvResourceManager;

	// The font or sound of that id, loaded now unless it already is; null or -1 when it fails.
	Vorla::_Font* LoadFontById(const std::string& theId);
	int64_t LoadSoundById(const std::string& theId);
};

// Gives theApp a PickingResourceManager in place of the one it was made with; before Init.
void UsePickingResourceManager(VoveApp& theApp);

// Parses the stand-in resource list into theApp's resource manager unless theParseList is false
// (the application's start-up parsed it; the package must be open either way), loads the
// achievements list's images, fonts and sounds, and fills their resource variables. False with
// a failure added when anything did not load.
bool LoadAchievementResources(VoveApp& theApp, bool theParseList = true);
// Clears every variable LoadAchievementResources filled.
void ClearAchievementResources();

// The instances of theSound that the manager holds and that are playing now.
int PlayingInstances(Vorla::SDLSoundManager& theManager, int64_t theSound);

} // namespace TarvonTest
