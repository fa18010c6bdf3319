// The game as the program starts it, for the whole-game GL tests: the started game
// (tests/game/StartedGameTestKit.h) with main-loop steps bounded by a count, so a wait that never ends
// fails with its reason instead of hanging, the steps a player takes from the title screen to the
// boards, and the screen read back.
#pragma once
#include "framework/TRect.h"
#include "framework/Widget.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/StartedGameTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tests/support/WidgetTestKit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonTest
{

// The options' easiest difficulty, the one the whole-level runs choose.
constexpr int kEasy = 0;

using WholeGameApp = CommandLineVoveApp;

// While it lives, the main loop draws once in a hundred updates instead of once in ten (or once
// in theUpdatesPerDraw): for long stretches of play whose checks read the game and not the
// screen. The updates run one per step of the clock as before, and what they do is the same; a
// check of the screen draws anew.
class FewerDrawnFrames
{
public:
	explicit FewerDrawnFrames(Vorla::VorlaAppBase& theApp, int theUpdatesPerDraw = 100)
		: mApp(theApp)
		, mOld(theApp.mUpdateMultiplier)
	{
		// The loop draws once its undrawn steps reach ten times the multiplier.
		theApp.mUpdateMultiplier = theUpdatesPerDraw / 10.0;
	}
	~FewerDrawnFrames() { mApp.mUpdateMultiplier = mOld; }
	FewerDrawnFrames(const FewerDrawnFrames&) = delete;
	FewerDrawnFrames& operator=(const FewerDrawnFrames&) = delete;

private:
	Vorla::VorlaAppBase& mApp;
	double mOld;
};

// While it lives, the frames the loop draws to the window reach no rasterizer: clears and draw
// calls into the default framebuffer return at once; those into any other framebuffer, and every
// other call, still reach the driver. The loop draws at the same steps and the game runs the same
// code, so a stretch of play whose pace follows steps plays as before, at a fraction of the cost
// (the software rasterizer takes most of it). A check of the screen comes after the scope and
// draws anew. Scopes may nest.
class UnrasterizedFrames
{
public:
	UnrasterizedFrames();
	~UnrasterizedFrames();
	UnrasterizedFrames(const UnrasterizedFrames&) = delete;
	UnrasterizedFrames& operator=(const UnrasterizedFrames&) = delete;
};

class WholeGameTest : public StartedGameTest<WholeGameApp>
{
protected:
	WholeGameApp& App() { return *mApp; }
	// MakeApp with no extra arguments and its Init; a failure when the game does not start.
	testing::AssertionResult StartGame();
	// The current player's profile as its file on disk holds it.
	PlayerInfo SavedProfile();

	// Main-loop steps, each 10 ms later on the clock (one update each, a draw every few), until
	// theDone holds; a failure naming
	// theWhat after theMaxSteps steps or when a step ends the loop.
	testing::AssertionResult StepUntil(const std::function<bool()>& theDone, int theMaxSteps, std::string_view theWhat);
	// StepUntil with the frames between left unrasterized (UnrasterizedFrames).
	testing::AssertionResult PlayUntil(const std::function<bool()>& theDone, int theMaxSteps, std::string_view theWhat);
	// PlayUntil the board is in play (scene 3), a click on the lawn's middle every hundred
	// updates moving on whatever talk or intro waits for one (no packet is held there).
	testing::AssertionResult PlayUntilInPlay(std::string_view theWhat);
	// Main-loop steps until theCount more game updates have run.
	testing::AssertionResult RunUpdates(uint32_t theCount);
	// Game updates one at a time until theDone holds; a failure naming theWhat after
	// theMaxUpdates.
	testing::AssertionResult UpdateUntil(const std::function<bool()>& theDone, int theMaxUpdates, std::string_view theWhat);

	// Steps a player takes, shared by the whole-game walks. Each waits a bounded number of
	// main-loop steps and names what never came.
	// After Init: the title screen, its loading thread and a click on it, up to the main menu.
	testing::AssertionResult ReachMainMenu();
	// After Init, before ReachMainMenu: a player who has played before. The profile is made
	// through the application's profile manager, theEdit changes it (null: left as new), its file
	// and the index are written, and it becomes the current player.
	testing::AssertionResult ReturningPlayer(const char* theName, const std::function<void(PlayerInfo&)>& theEdit);
	// The new-player dialog the menu opens without a player, answered with theName and Enter.
	testing::AssertionResult CreatePlayer(const char* theName);
	// Points of the menu's start-adventure tablet where the widget manager finds the tablet itself
	// (the stand-in menu puts its tablets on top of each other).
	std::vector<Vorla::TPoint<int>> AdventureTabletPoints();
	// The same for any of the menu's tablets.
	std::vector<Vorla::TPoint<int>> TabletPoints(Vorla::Widget* theTablet);
	// A click on the tablet, up to the menu's start of the game.
	testing::AssertionResult ClickAdventureTablet();
	// From the main menu: the tablet of thePage (the mini-games tablet for the limbo page, which
	// five quick clicks on empty space and its page button then open), up to the challenge
	// screen showing thePage.
	testing::AssertionResult OpenChallengePage(ChallengePage thePage);
	// From the challenge screen: a click on theMode's button, up to a board of that mode.
	testing::AssertionResult StartChallenge(GameMode theMode);
	// After Init: a returning player who has finished the adventure and beaten the mini-games of
	// the first ten cells, and of every cell before theMode's, but theMode, so the page's buttons
	// up to theMode's are open; the main menu, the mini-game page and theMode's button, up to its
	// board in play. theDifficulty 0 to 3 is chosen in the options once the menu has opened; -1
	// keeps it.
	testing::AssertionResult PlayMiniGame(const char* theName, GameMode theMode, int theDifficulty = -1);
	// PlayMiniGame up to the board of theMode, before its intro or seed chooser.
	testing::AssertionResult EnterMiniGame(const char* theName, GameMode theMode, int theDifficulty = -1);
	// A point of the challenge screen where the widget manager finds the screen itself and none
	// of its buttons; (-1, -1) without one.
	Vorla::TPoint<int> ChallengeScreenEmptyPoint();
	// From the main menu: its options, the extra options and the difficulty dialog, whose next
	// button is pressed until theDifficulty shows; then back through both dialogs and out of the
	// options, to the menu with no dialog open.
	testing::AssertionResult ChooseDifficulty(int theDifficulty);
	// From a board in play: its menu button, the options' main-menu button and, when it opens,
	// the leave confirmation, up to the main menu.
	testing::AssertionResult LeaveBoardToMainMenu();
	// LeaveBoardToMainMenu, the menu once it rests and its adventure tablet, up to the continue
	// dialog of the level kept.
	testing::AssertionResult LeaveAndReturnToTheLevel();
	// From the main menu: its avatar sign pressed once it takes clicks.
	// NOTE: the stand-in menu puts its tablets over the sign, which then takes no click; it is
	// pressed and released through its listener, as the widget manager would.
	testing::AssertionResult PressAvatarSign();
	// A click at the middle of a widget, where the widget manager finds it.
	void ClickMiddleOf(Vorla::Widget* theWidget);
	// A click on the middle one of theWidget's VisiblePoints, then steps until theDone holds and
	// three updates more; a failure naming theWhat when nothing of it shows or theDone never holds.
	testing::AssertionResult ClickUntil(Vorla::Widget* theWidget, const std::function<bool()>& theDone,
		std::string_view theWhat);
	// Whether the dialog theId is open, as a condition to step until.
	std::function<bool()> DialogOpen(int theId);
	// From a board in play: a click on its menu button, up to the options open and three updates
	// more.
	testing::AssertionResult OpenBoardOptions();
	// The points of a widget, every third pixel, where the widget manager finds the widget itself
	// and not one lying over it.
	std::vector<Vorla::TPoint<int>> VisiblePoints(Vorla::Widget* theWidget);
	// Whether the widget manager finds the widget itself at one of those points (null: no).
	bool ShowsAPoint(Vorla::Widget* theWidget);

	// A click pushed and taken at once: TakeEvents.
	void ClickNow(int x, int y);
	// One step of the game 10 ms later on the clock, for StepUntil: a main-loop step (an event,
	// an update or a draw); false when the loop ended. A fixture that runs the game without the
	// loop's drawing steps it its own way.
	virtual bool StepOnce();
	// The pushed events taken at once: main-loop steps with the clock standing until the loop has
	// handled them.
	virtual void TakeEvents();
	// A click taken at once on the board's seed packet theIndex.
	void ClickSeedPacket(Board& theBoard, int theIndex);
	// ClickNow at the middle of a cell of the board in play, and on a packet of its bank.
	void ClickCell(int theCol, int theRow);
	void ClickPacket(int theIndex);
	// After a won level's trophy: steps until the board has gone and the award screen or the
	// challenge screen shows.
	testing::AssertionResult LeaveWonBoard();
	// With no input: steps until the zombies walk into the house (scene 4) and up to the
	// game-over dialog; theMowerRan, when given, tells whether a mower of the board ran meanwhile.
	testing::AssertionResult LeftToTheZombies(int theMaxSteps, bool* theMowerRan);
	// Once the seed chooser is up and choosing: thePicks' packets clicked in order (those already
	// chosen or refused passed over) until the bank is full, then the start button. A failure when
	// a pick stays out of the bank or the start stays disabled.
	// NOTE: a pick must leave none of the chooser's warnings to show (a pool level wants a water
	// plant, flying zombies a defence): the warning's dialog would wait for a click in a loop of
	// its own, which no test step reaches.
	testing::AssertionResult ChooseSeeds(const std::vector<SeedType>& thePicks);
	// After Init: a returning player theName who has finished the adventure (at level 1), the
	// main menu once its buttons show, and theDifficulty chosen in the options.
	testing::AssertionResult FinishedPlayerAtMenu(const char* theName, int theDifficulty);
	// From the main menu of a player who has finished the adventure: the options and their
	// credits button, up to the credits note shown.
	testing::AssertionResult OpenCreditsNote();
	// OpenCreditsNote, and the note's continue by Space, up to the credits screen made.
	testing::AssertionResult OpenCredits();
	// After StartGame: a returning player theName past the first adventure (so no talk comes
	// before the chooser), the adventure tablet clicked, up to the seed chooser open and choosing.
	testing::AssertionResult OpenSeedChooser(const char* theName);

	// The live zombies of theBoard as "type:health@x/row phase", for the reason of a lost or
	// unfinished level.
	static std::string Zombies(Board& theBoard);
	// A point of theBoard where its hit test finds theType (a button, the tree: what a person
	// sees there), or (-1, -1).
	static Vorla::TPoint<int> PointOfObject(Board& theBoard, GameObjectType theType);
	// How many pixels of the rectangle, every other one, show the stand-in image's fill.
	static int FillPixels(int x, int y, int theWidth, int theHeight, std::string_view theImage);
	// How many of two equally long pixel reads differ.
	static int DifferingPixels(const std::vector<uint32_t>& theOne, const std::vector<uint32_t>& theOther);
	// The whole screen drawn anew at once, nothing updated or presented: for a test that compares
	// against a whole redraw; its caller says why. What a player sees is ShowPresentedScreen.
	void Redraw();
	// The screen as a player sees it, left on the window for ScreenPixel and FillPixels:
	// kPresentedFramesPerReading frames presented by StepOnce's steps (the first after a whole
	// redraw is drawn over what it left), the last one not cleared away, and in *theScreen when
	// given. The game moves on by those steps.
	testing::AssertionResult ShowPresentedScreen(std::vector<uint32_t>* theScreen = nullptr);
	// Main-loop steps, StepOnce's, until theFrames more frames have been presented; the last one
	// in *theScreen as the loop's own update and incremental draw presented it (PresentedFrames:
	// nothing marked dirty or drawn anew). A failure when the loop presents none for 2000 steps.
	// NOTE: one frame read right after a whole redraw, or after UnrasterizedFrames, is drawn over
	// what they left on the window.
	testing::AssertionResult PresentedScreen(int theFrames, std::vector<uint32_t>* theScreen);
	// The same for a rectangle.
	static int FillPixels(const Vorla::TRect<int>& theRect, const char* theImage);
	// The same in a screen read back (ReadPresentedScreen, PresentedFrames).
	static int FillPixels(const std::vector<uint32_t>& theScreen, int x, int y, int theWidth, int theHeight,
		std::string_view theImage);

private:
	// PresentedScreen's steps for exactly theFrames frames; with theKeep the last stays on the
	// window.
	testing::AssertionResult PresentedFrame(int theFrames, bool theKeep, std::vector<uint32_t>* theScreen);
	// VisiblePoints, or the first of them alone.
	std::vector<Vorla::TPoint<int>> WidgetPoints(Vorla::Widget* theWidget, bool theFirstOnly);
};

} // namespace TarvonTest
