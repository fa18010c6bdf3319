// The stand-in data sets the game's own tests start the program on: written once per test run
// into the build tree by the fixture tests VoveStandInSet and VoveStandInArtSet, or here when a
// test runs outside CTest; and the texts of the string list, which tests that check a shown text
// compare with.
#pragma once
#include "framework/PakInterface.h"
#include "tests/game/ScopedSwap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace TarvonTest
{

// The folder holding the flat set's main.pak: every picture the labelled box of one fill colour
// per cel (TarvonStandIn::CelColor), so a pixel read back tells which picture lies there.
const std::string& StandInFolder();
// The folder holding the drawn set's main.pak, the one a player sees.
const std::string& StandInArtFolder();
// Points theResDir's main.pak at the drawn set instead of the flat one.
void UseStandInArtSet(const std::string& theResDir);

// The flat set's package in the framework's file layer while the scope lasts. The package is
// read once per test program into a file layer of its own (each read holds the whole of it), and
// the layer before is back after, so the tests that follow read their own files, not the set's.
class ScopedStandInPak
{
public:
	ScopedStandInPak();
	// Whether the package was read.
	bool Loaded() const { return !gPakInterface->mRecords.empty(); }

private:
	ScopedSwap<PakInterface*> mSwap;
};

// Whether the pixel shows the flat set's fill colour of theImage's first cel, a few steps off at
// most (textures may hold the colours a few steps off).
testing::AssertionResult ShowsFill(uint32_t thePixel, std::string_view theImage);

// The stand-in string list's text for theKey (without brackets), as the generator writes it;
// a test fails when the key has no row.
std::string StandInText(const std::string& theKey);
// theText with each "{<theTag>}" fill-in replaced by theValue.
std::string FillIn(std::string theText, const std::string& theTag, const std::string& theValue);

} // namespace TarvonTest
