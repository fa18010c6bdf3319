// The stand-in data sets the game's own tests start the program on: written once per test run
// into the build tree by the fixture tests VoveStandInSet and VoveStandInArtSet, or here when a
// test runs outside CTest.
#pragma once
#include <string>

namespace TarvonTest
{

// The folder holding the flat set's main.pak: every picture the labelled box of one fill colour
// per cel (TarvonStandIn::CelColor), so a pixel read back tells which picture lies there.
const std::string& StandInFolder();
// The folder holding the drawn set's main.pak, the one a player sees.
const std::string& StandInArtFolder();
// Points theResDir's main.pak at the drawn set instead of the flat one.
void UseStandInArtSet(const std::string& theResDir);

} // namespace TarvonTest
