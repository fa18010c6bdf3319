// The screen tour for the tests that walk it: the real game on the drawn stand-in set walked from
// the title to every screen a player meets, in walks that each start a game of their own and stop
// at every screen for the walker to look at (the tour's writer takes a picture, the texts test
// reads every text); the steps they are made of (a returning player at the main menu, a mode's
// board started as its button would, a dialog opened by its button, the board's in-level
// options) and the profiles they start from.
#pragma once
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
	// From a board: its menu button clicked, up to the in-level options, settled 30 updates on.
	testing::AssertionResult OpenBoardOptions();
};

// The tour's walks, for a walker that stops at each screen.
class ScreenTourWalk : public ScreenTourTest
{
protected:
	// A stop at the screen theScreen as the main loop left it; a screen that shows a text
	// (theShowsText) is expected to show one. The names begin with the walk's number, in the
	// tour's order.
	virtual void Stop(const std::string& theScreen, bool theShowsText) = 0;
	// The same from inside a dialog's own loop, called from its updates until it returns true.
	virtual bool StopInLoop(const std::string& theScreen) = 0;
	// Whether the frame the loop presents at a stop is the whole screen drawn anew, outside the
	// jitter the screen theScreen is known for: a walker checks it at each stop, and names the
	// stop and the count of differing pixels when they differ.
	testing::AssertionResult PresentedAsRedrawn(const std::string& theScreen);
	// The same from inside a dialog's own loop, called from its updates: false until the present
	// after the first call has been read and compared, *theResult then.
	bool PresentedAsRedrawnInLoop(const std::string& theScreen, testing::AssertionResult* theResult);
	// How many pixels of thePresented and theRedrawn differ outside theScreen's jitter: the
	// store's pages, where Revid Zuzo's excited lines jitter in their box by a pixel at every draw.
	static int DifferingOutsideJitter(const std::string& theScreen, const std::vector<uint32_t>& thePresented,
		const std::vector<uint32_t>& theRedrawn);

	// theButton clicked and a stop at the dialog theId it opens once it has settled.
	testing::AssertionResult OpenDialogAndStop(Vorla::Widget* theButton, int theId, const std::string& theScreen);
	// Stops at a board's opening: theCount of them theApart updates apart, named
	// <theScreen>-<update>; none once the board has gone.
	testing::AssertionResult Opening(const std::string& theScreen, int theCount, uint32_t theApart,
		bool theShowsText = true);

	// The title's full loading bar, the new player's name typed, the locked menu.
	void WalkTitleNewPlayerAndLockedMenu();
	// The menu of a player who has beaten everything, its options, extra options and the
	// difficulty dialog at each difficulty.
	void WalkUnlockedMenuAndItsDialogs();
	// Level 1 from its intro through its first seconds of play to its options.
	void WalkLevelOne();
	// Level 2, which holds no wave back for a lesson, left to the zombies: the zombies-won scene,
	// then the game-over dialog.
	void WalkTheLostLevel();
	// Level 5-10's intro, fight and options, then out to the menu and back: the continue dialog.
	void WalkTheBossLevel();
	// The seed chooser and the "Ready... Set... Plant!" after it.
	void WalkTheSeedChooser();
	// The award screen, the credits note and the credits at four points of their song.
	void WalkAwardCreditsNoteAndCredits();
	// The almanac's index, plants and zombies pages, from inside its own loop.
	void WalkTheAlmanac();
	// Every page of the store.
	void WalkTheStore();
	// The menu with a garden, the zen garden with a sprout and the tree of wisdom.
	void WalkTheGardens();
	// The face maker, or its terms when the player has not accepted them.
	void WalkTheFaceMaker(bool isAccepted);
	// The three challenge pages a button of the menu opens.
	void WalkTheChallengePages();

private:
	std::unique_ptr<PresentedFrames> mLoopFrames;
	int mLoopPresentAfter = -1;
};

} // namespace TarvonTest
