// The stand-in data set the game's own tests start the program on: written once per test run
// into the build tree by the fixture test VoveStandInSet, or here when a test runs outside CTest;
// and the texts of its string list, which tests that check a shown text compare with.
#pragma once
#include <string>

namespace TarvonTest
{

// The folder holding the stand-in set's main.pak.
const std::string& StandInFolder();

// The stand-in string list's text for theKey (without brackets), as the generator writes it;
// a test fails when the key has no row.
std::string StandInText(const std::string& theKey);
// theText with each "{<theTag>}" fill-in replaced by theValue.
std::string FillIn(std::string theText, const std::string& theTag, const std::string& theValue);

} // namespace TarvonTest
