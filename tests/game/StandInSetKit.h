// The stand-in data set the game's own tests start the program on: written once per test run
// into the build tree by the fixture test VoveStandInSet, or here when a test runs outside CTest.
#pragma once
#include <string>

namespace TarvonTest
{

// The folder holding the stand-in set's main.pak.
const std::string& StandInFolder();

} // namespace TarvonTest
