// The fixture of the board's mouse tests: the option-dialog test application (recorded samples,
// real widget manager, fixed-metric fonts, every image a sized memory image, the game's sound
// variations reaching a recording sound manager), a current player, the board in a chosen mode
// during play, a string table read from a file it writes, and helpers to place the mouse, hold items and put plants, coins and vases down.
#pragma once
#include "effects/TarvFoley.h"
#include "game/Board.h"
#include "tests/game/widget/OptionDialogsTestKit.h"

#include <string>
#include <vector>

class Plant;
class Coin;
class GridItem;

namespace TarvonTest
{

class BoardInputTest : public OptionDialogsTest
{
protected:
	BoardInputTest();
	~BoardInputTest() override;

	// A new board in theMode during play; the previous one is deleted first.
	Board& StartBoard(int theMode = GAME_MODE_ADVENTURE);
	Board& B() { return *mBoard; }
	// The mouse rests at the point, inside the window.
	void MouseAt(int x, int y);
	// A press and release at the point with the mouse resting there.
	void Click(int x, int y, int theClickCount = 1);
	// The cursor holds the packet's plant as picked from bank slot theIndex.
	void HoldPacketPlant(SeedType theSeed, int theIndex = 0);
	void Hold(CursorType theType);
	// A plant of that kind in the cell, without effects.
	Plant& PlantAt(int theCol, int theRow, SeedType theSeed);
	// A live grid item of that kind in the cell.
	GridItem& GridItemAt(GridItemType theType, int theCol, int theRow);
	Coin& CoinAt(int theX, int theY, CoinType theType);
	// Bank slot theIndex holds a ready packet of that seed.
	SeedPacket& Packet(int theIndex, SeedType theSeed);
	// Lays the seed bank out at the top left, its packets at their places.
	void LayOutBank();
	// Moves the mouse over the middle of bank slot theIndex.
	void MouseOverPacket(int theIndex);
	// How many sounds of that kind of variation were played.
	int Foleys(FoleyType theFoley);
	int Samples(int64_t theSound) { return A().Count(SampleEntry(theSound)); }
	std::string AdviceText();
	// What the string table the fixture wrote gives for a key such as "[SHOVEL_TOOLTIP]".
	static std::string Text(const std::string& theKey);
	int LivePlants();

	Board* mBoard = nullptr;
};

} // namespace TarvonTest
