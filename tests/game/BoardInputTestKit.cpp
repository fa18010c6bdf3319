// The board mouse tests' fixture: the board during play, the mouse, held items and the objects
// the tests put down.
#include "tests/game/BoardInputTestKit.h"

#include "framework/WidgetManager.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"

#include "effects/TarvStringFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace TarvonTest
{

namespace
{
// The keys the board's mouse handling shows; each reads "Text of KEY".
const char* const kKeys[] = { "SHOVEL_TOOLTIP", "NOT_ENOUGH_SUN", "REQUIRES_REPEATER", "WAITING_FOR_SEED",
	"CONEHEAD_RIRIRA", "CLICK_TO_VIEW", "PEASHOOTER", "SUNFLOWER", "GATLING_PEA", "LILY_PAD", "WALL_NUT",
	"ADVICE_GRAVEBUSTERS_ON_GRAVES", "ADVICE_LILYPAD_ON_WATER", "ADVICE_TANGLEKELP_ON_WATER",
	"ADVICE_SEASHROOM_ON_WATER", "ADVICE_POTATO_MINE_ON_LILY", "ADVICE_PLANT_NEED_POT1", "ADVICE_PLANT_NEED_POT2",
	"ADVICE_NOT_PASSED_LINE", "ADVICE_ONLY_ON_REPEATERS", "ADVICE_ONLY_ON_SUNFLOWER", "ADVICE_ONLY_ON_FUMESHROOM",
	"ADVICE_ONLY_ON_LILYPAD", "ADVICE_ONLY_ON_MELONPULT", "ADVICE_ONLY_ON_MAGNETSHROOM", "ADVICE_ONLY_ON_SPIKEWEED",
	"ADVICE_ONLY_ON_KERNELPULT", "ADVICE_PLANT_NOT_ON_GRAVE", "ADVICE_CANT_PLANT_THERE", "ADVICE_PLANT_NOT_ON_CRATER",
	"ZEN_ONLY_AQUATIC_PLANTS", "ADVICE_PLANT_NOT_ON_WATER", "ADVICE_PLANTING_NEEDS_GROUND",
	"ADVICE_PLANTING_NEED_SLEEPING", "ADVICE_CLICK_PLANT", "ADVICE_MORE_SUNFLOWERS", "ADVICE_PLANT_SUNFLOWER5",
	"MENU_BUTTON", "MAIN_MENU_BUTTON" };
} // namespace

// Puts together the world each board mouse test plays in and gives short ways to change it. The
// constructor makes the player and loads a string table; StartBoard then builds the board and
// hands it to the application. The other helpers write straight into that board's cursor, seed
// bank and arrays or into the widget manager's mouse fields, so StartBoard must run before any
// helper that reaches the board through B(). LayOutBank belongs before MouseOverPacket, which
// reads the packets' places. Foleys, AdviceText and LivePlants read back what a click left behind.
BoardInputTest::BoardInputTest()
{
	Player();
	const std::string aPath = mTemp.File("BoardStrings.txt");
	{
		// The stream lives only inside these braces, so it is flushed and closed before
		// TarvStringListReadFile opens the same path.
		std::ofstream aFile(aPath, std::ios::binary);
		for (const char* aKey : kKeys)
			aFile << "[" << aKey << "]\nText of " << aKey << "\n\n";
		// This entry stands apart because its text holds a {SEED} placeholder; Text() does not
		// give its wording.
		aFile << "[ADVICE_WRONG_ART_TYPE]\nOnly {SEED} here\n";
	}
	EXPECT_TRUE(TarvStringListReadFile(aPath.c_str()));
}

std::string BoardInputTest::Text(const std::string& theKey)
{
	// Drops the two brackets and never looks at the table: "[SHOVEL_TOOLTIP]" has 16 characters,
	// so substr(1, 14) leaves SHOVEL_TOOLTIP. The key must carry both brackets.
	return "Text of " + theKey.substr(1, theKey.size() - 2);
}

BoardInputTest::~BoardInputTest()
{
	// Runs before the base fixture's destructor, so the board goes first and the application is
	// left without a pointer to it.
	delete mBoard;
	mBoard = nullptr;
	if (mApp != nullptr)
		A().board = nullptr;
}

Board& BoardInputTest::StartBoard(int theMode)
{
	// On the first call mBoard is null and the delete does nothing. On later calls, references
	// taken from the earlier board are no longer valid.
	delete mBoard;
	A().board = nullptr;
	// The mode is set before the board is built, so the Board constructor already runs in theMode.
	Mode(theMode);
	mBoard = new Board(mApp.get());
	A().board = mBoard;
	A().gameScene = APP_SCENE_PLAYING;
	mBoard->seedBank->numPackets = 6;
	WM().mMouseIn = true;
	return *mBoard;
}

void BoardInputTest::MouseAt(int x, int y)
{
	// Only the stored position changes; no move event reaches any widget.
	WM().mMouseIn = true;
	WM().mLastMouseX = x;
	WM().mLastMouseY = y;
}

void BoardInputTest::Click(int x, int y, int theClickCount)
{
	// The position is stored first so that code asking the widget manager for the mouse agrees
	// with the coordinates passed to the handlers, which are called directly on the board.
	MouseAt(x, y);
	B().MouseDown(x, y, theClickCount);
	B().MouseUp(x, y, theClickCount);
}

void BoardInputTest::HoldPacketPlant(SeedType theSeed, int theIndex)
{
	// Only the cursor changes. The packet in slot theIndex keeps its active flag, so a test that
	// needs it spent must set that itself.
	CursorObject* aCursor = B().cursorObject;
	aCursor->cursorType = HELD_BANK_PLANT;
	aCursor->seedType = theSeed;
	aCursor->imitaterType = SEED_NONE;
	aCursor->seedBankIndex = theIndex;
}

void BoardInputTest::Hold(CursorType theType)
{
	B().cursorObject->cursorType = theType;
}

Plant& BoardInputTest::PlantAt(int theCol, int theRow, SeedType theSeed)
{
	Plant* aPlant = B().NewPlant(theCol, theRow, theSeed, SEED_NONE);
	EXPECT_NE(aPlant, nullptr);
	return *aPlant;
}

GridItem& BoardInputTest::GridItemAt(GridItemType theType, int theCol, int theRow)
{
	GridItem* anItem = B().gridItems.DataArrayAlloc();
	EXPECT_NE(anItem, nullptr);
	// Only kind and cell are filled in; the other fields stay as DataArrayAlloc leaves them.
	anItem->gridItemType = theType;
	anItem->gridX = theCol;
	anItem->gridY = theRow;
	return *anItem;
}

Coin& BoardInputTest::CoinAt(int theX, int theY, CoinType theType)
{
	Coin* aCoin = B().AddCoin(theX, theY, theType, MOTION_FROM_PLANT);
	EXPECT_NE(aCoin, nullptr);
	return *aCoin;
}

SeedPacket& BoardInputTest::Packet(int theIndex, SeedType theSeed)
{
	SeedPacket& aPacket = B().seedBank->seedPackets[theIndex];
	aPacket.SetPacketType(theSeed, SEED_NONE);
	// Set after SetPacketType, so the packet is ready whatever state that call leaves.
	aPacket.active = true;
	aPacket.refreshing = false;
	return aPacket;
}

void BoardInputTest::LayOutBank()
{
	SizeImage(&Vorla::IMAGE_SEEDBANK, 522, 87);
	SeedBank* aBank = B().seedBank;
	aBank->x = 0;
	aBank->y = 0;
	aBank->UpdateWidth();
	for (SeedPacket& aPacket : aBank->seedPackets)
		aPacket.y = 8;
}

void BoardInputTest::MouseOverPacket(int theIndex)
{
	SeedBank* aBank = B().seedBank;
	const SeedPacket& aPacket = aBank->seedPackets[theIndex];
	// Packet places are relative to the bank, so both offsets add up: bank x 0, packet x 85 and
	// width 50 give 110.
	MouseAt(aBank->x + aPacket.x + aPacket.width / 2, aBank->y + aPacket.y + aPacket.height / 2);
}

int BoardInputTest::Foleys(FoleyType theFoley)
{
	int aCount = 0;
	for (const std::string& anEntry : mCalls)
	{
		// rfind with position 0 tests the prefix only. What follows its 9 characters is the sound
		// id, so "instance 42" gives 42.
		if (anEntry.rfind("instance ", 0) != 0)
			continue;
		const int64_t aSound = std::stoll(anEntry.substr(9));
		for (const FoleyParams& aRow : gVoveFoleyParamArray)
		{
			if (aRow.foleyType != theFoley)
				continue;
			for (int64_t* aVariation : aRow.sounds)
			{
				// The table holds pointers to sound ids, some possibly null, so the ids are
				// compared through them at the time of the call.
				if (aVariation != nullptr && *aVariation == aSound)
					aCount++;
			}
		}
	}
	return aCount;
}

std::string BoardInputTest::AdviceText()
{
	return B().advice->label;
}

int BoardInputTest::LivePlants()
{
	int aCount = 0;
	for (Plant& aPlant : B().plants)
	{
		// Dead plants can still sit in the array, so its size would count too many.
		if (!aPlant.dead)
			aCount++;
	}
	return aCount;
}

} // namespace TarvonTest
