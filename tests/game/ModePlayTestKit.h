// A mode played as a person plays it, on the drawn stand-in set: the whole game started with its
// window and GL renderer, a returning player whose profile opens the mode's challenge page, the
// mode opened by a click on its button, its seed chooser answered and its intro clicked through,
// then play by platform events into the main loop only. Reading the game to decide where to click is a person's look
// at the screen; nothing is called on the board to make things happen.
// Every play fails when it logged a missing track, picture, sound or font.
#pragma once
#include "framework/TRect.h"
#include "game/Coin.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Board;
class NewOptionsDialog;
class Coin;
class Ririra;
enum GameObjectType : int32_t;

namespace TarvonTest
{

class ModePlayTest : public WholeGameTest
{
protected:
	ModePlayTest();

	// ---- Into the mode ----
	// The game started and theMode's challenge page opened by a returning player theName who has
	// finished the adventure and whose profile opens theMode's button (the mini-games: every cell
	// before it beaten; the other pages: every other mode of the page beaten), theDifficulty
	// chosen in the options (-1 keeps the default, Normal, and saves the dialogs' time); a click
	// on theMode's button, up to its board, before its intro.
	testing::AssertionResult OpenMode(GameMode theMode, int theDifficulty = -1, const char* theName = "Ann");
	// From a board's opening up to play: the intro watched, Revid Zuzo's talk clicked on, the
	// seed chooser answered by clicks on thePicks (a chooser with no picks fails).
	testing::AssertionResult IntoPlay(const std::vector<SeedType>& thePicks = {});
	// OpenMode and IntoPlay.
	testing::AssertionResult PlayMode(GameMode theMode, const std::vector<SeedType>& thePicks = {},
		int theDifficulty = -1);

	// ---- A person's input ----
	// A click at a point of the board, taken at once.
	void ClickBoard(int theBoardX, int theBoardY);
	// A drag on the board by press, moves and release, taken at once.
	void DragOnBoard(int theFromX, int theFromY, int theToX, int theToY);
	// A click on the bank's packet theIndex where it is drawn (a belt's packet where it has slid to).
	void ClickBankPacket(int theIndex);
	// The bank's first packet of theSeed that can be picked up (on a belt: slid in, ready), or -1.
	int ReadyPacket(SeedType theSeed);
	// A click on a coin where it is drawn.
	void ClickCoin(const Coin& theCoin);
	// The first coin on the board not yet collected, of theType when it is not COIN_NONE.
	Coin* CoinOnBoard(CoinType theType = COIN_NONE);
	// The packet theSeed clicked in the bank once it is ready and planted by a click on the cell;
	// a failure when it never gets ready or no plant of it stands there after.
	testing::AssertionResult PlantFromBank(SeedType theSeed, int theCol, int theRow, int theMaxUpdates = 3000);

	// ---- Playing on ----
	// Main-loop steps with nothing rasterized and fewer frames drawn, theMove (when given) made
	// once every theEvery steps while the board is in play with no dialog, until theDone holds; a
	// failure naming theWhat after theMaxSteps steps, or when the board goes first unless
	// theDone holds then.
	testing::AssertionResult PlayUntil(const std::function<bool()>& theDone, int theMaxSteps, std::string_view theWhat,
		const std::function<void()>& theMove = nullptr, int theEvery = 5);
	// A move of a player who keeps the lawn: the first sun or other money on the board clicked.
	bool CollectMoney();
	// Escape pressed in play: the in-level options open, theLook (when given) reads them, and
	// their back button gives the board back in play.
	testing::AssertionResult PauseByEscape(const std::function<bool(NewOptionsDialog&)>& theLook = nullptr);
	// A tester's switch of the developer keys from a board in play: its menu button, the
	// options' extra options and their debug box clicked, then back to the board in play.
	testing::AssertionResult SwitchDeveloperKeys();
	// A person's look at the screen: steps until the loop presents a frame, kept in *theScreen
	// when given; what the game holds right after is what that frame showed.
	testing::AssertionResult Look(std::vector<uint32_t>* theScreen = nullptr);
	// The time between a look and the click it aims: theUpdates (a quarter second) of play
	// unrasterized.
	testing::AssertionResult React(int theUpdates = 25);
	// The pixels of a rectangle of the screen in a screen read back (ReadScreen, PresentedFrames).
	static std::vector<uint32_t> Crop(const std::vector<uint32_t>& theScreen, const Vorla::TRect<int>& theRect);

	// ---- The board as seen ----
	Board& TheBoard();
	int LiveRiriras();
	// The live zombie nearest the house that theWanted accepts (when given), or null.
	Ririra* NearestRirira(const std::function<bool(const Ririra&)>& theWanted = nullptr);
	// A live plant standing on the cell, of theSeed unless that is SEED_NONE (the board's own
	// pick of a cell's plant finds none on the bowling lawns).
	Plant* PlantOn(int theCol, int theRow, SeedType theSeed = SEED_NONE);
	// The live zombies as "kind@x/row" and the bank's packets as "seed+slide(ready)", for the
	// reasons of failures.
	std::string ZombiesText();
	std::string PacketsText();
	// The live plants of theSeed (SEED_NONE: all).
	int CountPlants(SeedType theSeed = SEED_NONE);
	// A zombie's hit box's middle in board pixels.
	static Vorla::TPoint<int> Middle(Ririra& theRirira);

	// ---- The win ----
	// After the level award dropped: the award coin clicked where it lies (unless the mode
	// collects it itself), up to the award or challenge screen, and theMode's record in the saved
	// profile: the mode beaten, so its button shows the trophy.
	testing::AssertionResult CollectTheWin(GameMode theMode);

	// ---- The puzzles, the survival places, the adventure's levels and the gardens ----
	// The game started and a returning player theName at adventure level theLevel, theEdit (when
	// given) changing the profile further; the menu's adventure tablet clicked, up to the level's
	// board before its intro.
	testing::AssertionResult OpenAdventureLevel(int theLevel, const std::function<void(PlayerInfo&)>& theEdit = nullptr,
		const char* theName = "Ann");
	// A zombie or a plant by its id in the board's pool, null once it has gone; their ids.
	Ririra* RiriraById(unsigned theId);
	Plant* PlantById(unsigned theId);
	unsigned IdOfRirira(Ririra& theRirira);
	unsigned IdOfPlant(Plant& thePlant);
	// Play, collecting money, until a live zombie that theWanted accepts walks on the lawn left of
	// theLeftOf; its id.
	testing::AssertionResult ARiriraOnTheLawn(const std::function<bool(const Ririra&)>& theWanted, unsigned* theId,
		int theMaxSteps = 60000, float theLeftOf = 760.0f);
	// The same until the zombie has walked theDistance pixels toward the house (or has gone).
	testing::AssertionResult WalksTowardTheHouse(unsigned theId, float theDistance, int theMaxSteps = 5000);
	// The live grid items of theType, in pool order.
	std::vector<GridItem*> GridItemsOf(GridItemType theType);
	// The advice the board shows now, translated, or empty.
	std::string AdviceShown();
	// A click of the right button at a point of the board, taken at once.
	void RightClickBoard(int theBoardX, int theBoardY);
	// theSeed clicked in the bank once it is ready (money picked up meanwhile) and on the cell:
	// refused there, held on, and given back by a right click.
	testing::AssertionResult RefusedOn(SeedType theSeed, int theCol, int theRow);
	// A look at the screen as the loop presents it (kept as a review picture named
	// thePictureName): the fog's light grey covers the lawn's columns right of the fog's left
	// column, over the first two rows, and none of the first three columns.
	testing::AssertionResult FogOverTheRightColumns(const std::string& thePictureName);
	// PointOfObject on the board in play.
	Vorla::TPoint<int> PointOfObject(GameObjectType theType) { return WholeGameTest::PointOfObject(TheBoard(), theType); }

	// ---- Vases, the last stand and falling packets ----
	// A click on a vase's cell near its bottom-left corner, where no packet or sun from a broken
	// vase lies.
	void ClickVase(const GridItem& theVase);
	// The boxes of the seed packets a screen read back shows: each patch of a packet's light warm
	// paper of a packet's size, the patches one packet's plant and cost box part made one.
	static std::vector<Vorla::TRect<int>> PacketsOnScreen(const std::vector<uint32_t>& theScreen);
	// A falling packet caught as a person catches it: play (money picked up) until one falls onto
	// the lawn, a look at the presented frame, the highest packet it shows (the one still in the
	// air) aimed at, a person's reaction (theReaction updates) and a click where it was seen. A
	// click that misses because the packet fell on is a person's miss: the play looks again, up
	// to theTries times. The packet held, its seed in *theSeed.
	testing::AssertionResult CatchFallingPacket(SeedType* theSeed, int theReaction = 30, int theTries = 4);

	// ---- Winning a level and a stage ----
public:
	// A cell a player keeps planted with theSeed; one for the boss only before the boss comes and
	// while it stands on the lawn past its entry, its next stomp (which would crush the right
	// columns) well after its head goes down.
	struct LawnSpot
	{
		SeedType seed;
		int col;
		int row;
		bool forTheBoss = false;
	};
	// How a player keeps a lawn: its spots, planted again whenever one stands empty, the first
	// empty spot first; one-shot plants set in front of the strongest zombie nearing the house
	// (those for the boss kept for it while it lives); and one-shot plants set by the boss while
	// its head is down, the only time it can be hurt.
	struct LawnPlan
	{
		std::vector<LawnSpot> spots;
		std::vector<SeedType> answers;
		std::vector<SeedType> bossAnswers;
		// A zombie left of this x counts as nearing the house.
		float nearX = 420.0f;
	};

protected:
	// One move of a player keeping the lawn by thePlan: money picked up, else a one-shot plant
	// where it is wanted, else an empty spot planted; false when nothing was done.
	bool KeepTheLawn(const LawnPlan& thePlan);
	// PlayUntil with KeepTheLawn as the move; a failure when the zombies win first.
	testing::AssertionResult HoldTheLawn(const LawnPlan& thePlan, const std::function<bool()>& theDone, int theMaxSteps,
		std::string_view theWhat);
	// The survival stage held by thePlan until its waves end it: the stage's advice, the flags
	// counted and kept on disk, and the chooser back for the next stage on the same board.
	testing::AssertionResult StageEndedByItsWaves(const LawnPlan& thePlan, int theMaxSteps);
	// The plan's figures for the reason of a failure: wave, boss health, zombies, packets.
	std::string LawnText();
	// theSeed clicked in the bank and on the cell when it is ready, affordable and takes the
	// cell; whether it was planted.
	bool TryPlant(SeedType theSeed, int theCol, int theRow);

	// ---- The gardens ----
	// The wall clock of the garden plays, so that their plants' needs come at known times.
	static constexpr int64_t kGardenNow = 1700000000;
	// The game started with the wall clock at kGardenNow for a returning player who has finished
	// the adventure, theEdit changing the profile further; the main menu's zen-garden button
	// clicked, up to the garden in play.
	testing::AssertionResult OpenTheGarden(const std::function<void(PlayerInfo&)>& theEdit);
	// The player's only potted plant: a fresh record of theSeed in the main garden at the cell;
	// its age and feedings left to the caller.
	static PottedPlant& PotTheOnlyPlant(PlayerInfo& thePlayer, SeedType theSeed, int theX, int theY);
};

} // namespace TarvonTest
