// The steps of the screen tour for the tests that walk it: the real game on the drawn stand-in
// set, a returning player at the main menu, a mode's board started as its button would, a dialog
// opened by its button, the board's in-level options, and the profiles the tour's walks start
// from.
#pragma once
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace TarvonTest
{

// A player in the adventure at theLevel.
void AdventureAt(PlayerInfo& thePlayer, int theLevel);
// A player who has finished the adventure, beaten every challenge and has 4000 coin units.
void FinishedAll(PlayerInfo& thePlayer);

class ScreenTourTest : public WholeGameTest
{
protected:
	ScreenTourTest();

	// The main-loop steps of theUpdates game updates, the frames between left unrasterized.
	testing::AssertionResult Play(uint32_t theUpdates);
	// After construction: a returning player theName (theEdit changes the new profile) at the
	// main menu, its buttons awake.
	testing::AssertionResult AtMenu(const char* theName, const std::function<void(PlayerInfo&)>& theEdit);
	// From the main menu: the board of theMode started as its button would.
	testing::AssertionResult StartMode(GameMode theMode);
	// theButton clicked, up to the dialog theId open and 30 updates on, settled.
	testing::AssertionResult OpenDialogBy(Vorla::Widget* theButton, int theId);
	// From a board: its menu button clicked, up to the in-level options, settled.
	testing::AssertionResult OpenBoardOptions();
};

} // namespace TarvonTest
