// A click on the vove with a plant in the cursor: the payment, the plants that make way, the
// column mode, the first lessons, a full plant pool and the advice of a refused planting.
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "tests/game/BoardInputTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

// Each test stages sun, plants and packets on a board from StartBoard, puts a plant in the cursor,
// clicks, and then reads back what the click changed. Loops call StartBoard again for each case,
// so a case begins on its own board and takes its references to plants and packets anew.
class BoardPlantingClickTest : public BoardInputTest
{
protected:
	// The middle of a day-vove cell.
	static int CellX(int theCol) { return 40 + theCol * 80 + 40; }
	// Rows are 100 high and begin at y 80, so row 2 gives 80 + 200 + 50 = 330. Tests on the roof
	// and the pool ask GridToPixelX and GridToPixelY instead.
	static int CellY(int theRow) { return 80 + theRow * 100 + 50; }

	void ClickCell(int theCol, int theRow) { Click(CellX(theCol), CellY(theRow)); }

	Plant* NormalPlantAt(int theCol, int theRow)
	{
		// Only the normal layer is asked for, so a lily pad, pot or pumpkin in the cell can't pass
		// for the plant just planted. The result is null when that layer is empty.
		return B().GetTopPlantAt(theCol, theRow, PICK_ONLY_NORMAL);
	}

	// Sun worth theAmount on its way to the counter.
	void FlyingSun(int theAmount)
	{
		// A coin stands for 25, and the division below would drop a remainder: 30 would give one
		// coin. A failed ASSERT here leaves only this helper, and the calling test goes on.
		ASSERT_EQ(theAmount % 25, 0);
		// An amount of 0 makes no coin. The flag marks a coin as already on its way, which is what
		// lets it count towards a price.
		for (int i = 0; i < theAmount / 25; i++)
			CoinAt(100, 100, COIN_SUN).isBeingCollected = true;
	}
};

TEST_F(BoardPlantingClickTest, SunStillFlyingToTheCounterPaysForThePlant)
{
	StartBoard();
	Packet(0, SUNFLOWER).Deactivate();
	// Neither half is enough alone: the sunflower costs 50, and 25 on the counter plus 25 in the
	// air just reach it.
	B().sunMoney = 25;
	FlyingSun(25);
	HoldPacketPlant(SUNFLOWER);
	ClickCell(2, 2);
	Plant* aPlant = NormalPlantAt(2, 2);
	ASSERT_NE(aPlant, nullptr);
	EXPECT_EQ(aPlant->seedType, SUNFLOWER);
	// The whole price leaves the counter at once, 25 - 50 = -25, while the flying coin has not
	// been credited yet. A counter below zero is therefore a legal state after planting.
	EXPECT_EQ(B().sunMoney, -25);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
}

TEST_F(BoardPlantingClickTest, AnUnaffordablePlantBuzzesFlashesTheSunAndStaysHeld)
{
	StartBoard();
	B().sunMoney = 25;
	// No coin is made, so the 25 on the counter is everything there is, against a price of 50.
	FlyingSun(0);
	HoldPacketPlant(SUNFLOWER);
	ClickCell(2, 2);
	EXPECT_EQ(NormalPlantAt(2, 2), nullptr);
	EXPECT_EQ(B().sunMoney, 25);
	EXPECT_EQ(Samples(Vorla::SOUND_BUZZER), 1);
	// Read straight after the click, so the full starting value of the countdown is expected.
	EXPECT_EQ(B().outOfSunFlashCounter, 70);
	// The plant must stay in the cursor with its kind, so that the player can click again once
	// there is enough sun.
	EXPECT_EQ(B().cursorObject->cursorType, HELD_BANK_PLANT);
	EXPECT_EQ(B().cursorObject->seedType, SUNFLOWER);
}

TEST_F(BoardPlantingClickTest, ConveyorLevelsAndFreePlantingPayNothing)
{
	struct Case
	{
		const char* name;
		int mode;
		bool freePlanting;
	};
	const Case kCases[] = {
		{ "a conveyor-belt level", GAME_MODE_LITTLE_TROUBLE, false },
		{ "free planting", GAME_MODE_ADVENTURE, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		StartBoard(aCase.mode);
		A().freePlanting = aCase.freePlanting;
		// With nothing on the counter a charge can't go unnoticed: it would either refuse the
		// plant or push the counter below zero.
		B().sunMoney = 0;
		// The gatling pea goes on an empty cell, where it normally needs a repeater. Its success
		// shows that free planting lifts the base plant rule as well as the price.
		HoldPacketPlant(aCase.freePlanting ? GATLING_PEA : WALL_NUT);
		ClickCell(2, 2);
		ASSERT_NE(NormalPlantAt(2, 2), nullptr);
		EXPECT_EQ(B().sunMoney, 0);
		EXPECT_EQ(Samples(Vorla::SOUND_BUZZER), 0);
	}
}

TEST_F(BoardPlantingClickTest, AnUpgradeReplacesItsBasePlant)
{
	StartBoard();
	// The reference is kept so that the old plant's dead flag can be read after the click; a
	// lookup by cell would already find the new plant.
	Plant& aRepeater = PlantAt(2, 2, REPEATER);
	B().sunMoney = 1000;
	HoldPacketPlant(GATLING_PEA);
	ClickCell(2, 2);
	EXPECT_TRUE(aRepeater.dead);
	Plant* aGatling = NormalPlantAt(2, 2);
	ASSERT_NE(aGatling, nullptr);
	EXPECT_EQ(aGatling->seedType, GATLING_PEA);
	// The price comes from the same table the game uses, so the check survives a change of cost.
	EXPECT_EQ(B().sunMoney, 1000 - Plant::GetCost(GATLING_PEA, SEED_NONE));
}

TEST_F(BoardPlantingClickTest, AnAwakeFumeShroomGivesAnAwakeGloomShroom)
{
	for (const bool isAsleep : { false, true })
	{
		SCOPED_TRACE(isAsleep ? "asleep" : "awake");
		StartBoard(GAME_MODE_SURVIVAL_NIGHT_NORMAL);
		Plant& aFume = PlantAt(2, 2, FUME_SHROOM);
		aFume.SetSleeping(isAsleep);
		// Set after SetSleeping, so that call can't decide the value. Any number other than zero
		// would do: it only has to turn up again on the new plant.
		aFume.wakeUpCountdown = 40;
		B().sunMoney = 1000;
		HoldPacketPlant(GLOOM_SHROOM);
		ClickCell(2, 2);
		Plant* aGloom = NormalPlantAt(2, 2);
		ASSERT_NE(aGloom, nullptr);
		EXPECT_EQ(aGloom->seedType, GLOOM_SHROOM);
		EXPECT_EQ(aGloom->wakeUpCountdown, 40);
		// This demands an awake gloom-shroom from an awake fume-shroom. When the base plant slept,
		// it leaves the new plant's state open.
		EXPECT_EQ(aGloom->asleep && !isAsleep, false);
	}
}

TEST_F(BoardPlantingClickTest, ACobCannonTakesTheCellToItsRightAndACattailItsLily)
{
	StartBoard(GAME_MODE_SURVIVAL_ROOF_NORMAL);
	// The cannon is two cells wide and is planted by clicking its left one, so both kernel-pults
	// must go although only column 2 is clicked.
	Plant& aLeft = PlantAt(2, 1, KERNEL_PULT);
	Plant& aRight = PlantAt(3, 1, KERNEL_PULT);
	B().sunMoney = 1000;
	HoldPacketPlant(COB_CANNON);
	// The board is asked for the cell's corner because the roof does not follow the fixed grid of
	// CellX and CellY. Adding 40 moves the point inside the cell.
	Click(B().GridToPixelX(2, 1) + 40, B().GridToPixelY(2, 1) + 40);
	EXPECT_TRUE(aLeft.dead);
	EXPECT_TRUE(aRight.dead);

	// A second board for the other half of the test; the kernel-pults of the first are not looked
	// at again.
	StartBoard(GAME_MODE_SURVIVAL_POOL_NORMAL);
	Plant& aLily = PlantAt(4, 2, LILY_PAD);
	B().sunMoney = 1000;
	HoldPacketPlant(CATTAIL);
	Click(B().GridToPixelX(4, 2) + 40, B().GridToPixelY(4, 2) + 40);
	// A cattail uses its lily pad up, unlike other plants, which stand on it.
	EXPECT_TRUE(aLily.dead);
	Plant* aCattail = NormalPlantAt(4, 2);
	ASSERT_NE(aCattail, nullptr);
	EXPECT_EQ(aCattail->seedType, CATTAIL);
}

TEST_F(BoardPlantingClickTest, TheFirstLessonMovesOnByThePlantsOnTheVove)
{
	for (const int aPlantsBefore : { 0, 1 })
	{
		SCOPED_TRACE(aPlantsBefore);
		StartBoard();
		// The lesson depends on how many plants stand on the vove once the new one is there: the
		// first moves it to the refresh step, the second completes it.
		if (aPlantsBefore > 0)
			PlantAt(0, 0, PEASHOOTER);
		B().tutorialState = TUTORIAL_LEVEL_1_PLANT_PEASHOOTER;
		B().sunMoney = 100;
		HoldPacketPlant(PEASHOOTER);
		ClickCell(2, 2);
		EXPECT_EQ(B().tutorialState,
			aPlantsBefore == 0 ? TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER : TUTORIAL_LEVEL_1_COMPLETED);
	}
}

TEST_F(BoardPlantingClickTest, AFullPlantPoolKeepsSunAndCursor)
{
	StartBoard();
	// Slots are taken directly from the pool. The loop stops at maxSize, before an allocation
	// could return null, and onBoard is cleared so that the fillers don't count as plants standing
	// in cells.
	while (B().plants.size < B().plants.maxSize)
		B().plants.DataArrayAlloc()->onBoard = false;
	B().sunMoney = 100;
	HoldPacketPlant(PEASHOOTER);
	ClickCell(2, 2);
	// Sun may only be taken once the plant exists; paying first would cost 100 for nothing. The
	// buzzer stays silent because it belongs to a lack of sun.
	EXPECT_EQ(B().sunMoney, 100);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_BANK_PLANT);
	EXPECT_EQ(Samples(Vorla::SOUND_BUZZER), 0);
}

TEST_F(BoardPlantingClickTest, TheColumnModePlantsEveryRowThatTakesThePlant)
{
	StartBoard(GAME_MODE_COLUMN_AS_YOU_SEE_EM);
	HoldPacketPlant(PEASHOOTER);
	B().sunMoney = 100;
	ClickCell(3, 2);
	// Only row 2 was clicked, yet column 3 must be filled in all five rows.
	for (int aRow = 0; aRow < 5; aRow++)
	{
		SCOPED_TRACE(aRow);
		Plant* aPlant = NormalPlantAt(3, aRow);
		ASSERT_NE(aPlant, nullptr);
		EXPECT_EQ(aPlant->seedType, PEASHOOTER);
	}
	// The belt's plants are free.
	EXPECT_EQ(B().sunMoney, 100);
}

TEST_F(BoardPlantingClickTest, ARightClickOrAPointLeftOfTheVoveGivesThePlantBack)
{
	// Two ways to give a plant back: the middle of column 2, x 240, and x 39, one pixel left of
	// the vove.
	for (const int x : { CellX(2), 39 })
	{
		SCOPED_TRACE(x);
		StartBoard();
		SeedPacket& aPacket = Packet(1, PEASHOOTER);
		// The packet is switched off first, so finding it active later proves that it was given
		// back.
		aPacket.Deactivate();
		HoldPacketPlant(PEASHOOTER, 1);
		// A click count of -1 is the right button. The point left of the vove gets a left click,
		// so each case has just one reason to cancel.
		Click(x, CellY(2), x == 39 ? 1 : -1);
		EXPECT_TRUE(aPacket.active);
		EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
		EXPECT_EQ(LivePlants(), 0);
	}
}

TEST_F(BoardPlantingClickTest, ARefusedPlantingShowsItsAdviceOnceAndKeepsThePlant)
{
	struct Case
	{
		const char* name;
		int mode;
		SeedType seed;
		GridItemType item;
		const char* text;
		// The number that helpIndex must hold after the refusal.
		int advice;
	};
	const Case kCases[] = {
		{ "a grave buster off a grave", GAME_MODE_SURVIVAL_NIGHT_NORMAL, GRAVE_BUSTER, GRIDITEM_NONE,
			"[ADVICE_GRAVEBUSTERS_ON_GRAVES]", 5 },
		{ "a lily pad on grass", GAME_MODE_ADVENTURE, LILY_PAD, GRIDITEM_NONE, "[ADVICE_LILYPAD_ON_WATER]", 6 },
		{ "a tangle kelp on grass", GAME_MODE_ADVENTURE, TANGLE_KELP, GRIDITEM_NONE, "[ADVICE_TANGLEKELP_ON_WATER]", 7 },
		{ "a sea-shroom on grass", GAME_MODE_ADVENTURE, SEA_SHROOM, GRIDITEM_NONE, "[ADVICE_SEASHROOM_ON_WATER]", 8 },
		{ "a gatling pea without its repeater", GAME_MODE_ADVENTURE, GATLING_PEA, GRIDITEM_NONE,
			"[ADVICE_ONLY_ON_REPEATERS]", 24 },
		{ "a plant on a grave", GAME_MODE_SURVIVAL_NIGHT_NORMAL, PEASHOOTER, GRIDITEM_GRAVESTONE,
			"[ADVICE_PLANT_NOT_ON_GRAVE]", 12 },
		{ "a plant on a crater", GAME_MODE_ADVENTURE, PEASHOOTER, GRIDITEM_CRATER, "[ADVICE_PLANT_NOT_ON_CRATER]", 13 },
		{ "a coffee bean on nothing asleep", GAME_MODE_ADVENTURE, COFFEE_BEAN, GRIDITEM_NONE,
			"[ADVICE_PLANTING_NEED_SLEEPING]", 61 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		StartBoard(aCase.mode);
		if (aCase.item != GRIDITEM_NONE)
			GridItemAt(aCase.item, 2, 2);
		// Plenty of sun, so that the cell is the only possible reason for a refusal.
		B().sunMoney = 1000;
		HoldPacketPlant(aCase.seed);
		ClickCell(2, 2);
		EXPECT_EQ(AdviceText(), Text(aCase.text));
		EXPECT_EQ(B().helpIndex, aCase.advice);
		EXPECT_EQ(B().advice->style, MESSAGE_STYLE_HINT_FAST);
		EXPECT_EQ(B().sunMoney, 1000);
		EXPECT_EQ(B().cursorObject->cursorType, HELD_BANK_PLANT);

		// The same refusal again in this level shows nothing.
		B().ClearAdviceImmediately();
		// The plant is still in the cursor and can be clicked again as it is. The advice was
		// cleared before, so a display time of 0 means that nothing new was shown.
		ClickCell(2, 2);
		EXPECT_EQ(B().advice->displayTime, 0);
		EXPECT_EQ(B().cursorObject->cursorType, HELD_BANK_PLANT);
	}
}

TEST_F(BoardPlantingClickTest, WaterRefusalsNameTheRightAdvice)
{
	StartBoard(GAME_MODE_SURVIVAL_POOL_NORMAL);
	B().background = BACKGROUND_POOL;
	// The array is indexed by column first, then row: these are the cells (2, 2) and (2, 3).
	B().gridSquareType[2][2] = CELL_WATER;
	B().gridSquareType[2][3] = CELL_WATER;
	const int x = B().GridToPixelX(2, 2) + 40;
	const int y = B().GridToPixelY(2, 2) + 40;
	HoldPacketPlant(PEASHOOTER);
	Click(x, y);
	EXPECT_EQ(AdviceText(), Text("[ADVICE_PLANT_NOT_ON_WATER]"));
	EXPECT_EQ(B().helpIndex, ADVICE_PLANT_NOT_ON_WATER);
	// This replaces the peashooter, which its refusal left in the cursor. The cell is the same, so
	// the different advice comes from the seed alone.
	HoldPacketPlant(POTATO_MINE);
	Click(x, y);
	EXPECT_EQ(AdviceText(), Text("[ADVICE_POTATO_MINE_ON_LILY]"));
	EXPECT_EQ(B().helpIndex, ADVICE_POTATO_MINE_ON_LILY);
	// A refusal other than "only in water" says nothing for the water plants.
	GridItemAt(GRIDITEM_CRATER, 2, 3);
	// Without this the potato mine's advice would still be on display and hide whether the lily
	// pad added one.
	B().ClearAdviceImmediately();
	HoldPacketPlant(LILY_PAD);
	Click(B().GridToPixelX(2, 3) + 40, B().GridToPixelY(2, 3) + 40);
	EXPECT_EQ(B().advice->displayTime, 0);
}

TEST_F(BoardPlantingClickTest, AWhackARiriraRefusalGivesThePlantBack)
{
	StartBoard(GAME_MODE_WHACK_A_RIRIRA);
	// A lily pad on land is refused, which in other modes leaves it in the cursor.
	SeedPacket& aPacket = Packet(0, LILY_PAD);
	aPacket.Deactivate();
	HoldPacketPlant(LILY_PAD);
	ClickCell(2, 2);
	// The cursor is cleared, and the mode hands the hammer back until its award.
	EXPECT_EQ(B().cursorObject->cursorType, HELD_HAMMER);
	EXPECT_TRUE(aPacket.active);
	EXPECT_EQ(Foleys(FOLEY_TAP2), 1);
}

TEST_F(BoardPlantingClickTest, ARefusedGlovePlantGoesBackWhileABankPlantStaysHeld)
{
	struct Case
	{
		const char* name;
		CursorType held;
		CursorType after;
		// How many tap sounds the refused click adds.
		int taps;
	};
	const Case kCases[] = {
		{ "a plant from the bank", HELD_BANK_PLANT, HELD_BANK_PLANT, 0 },
		{ "a plant carried by the glove", HELD_GLOVE_PLANT, HELD_NOTHING, 1 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		StartBoard();
		B().sunMoney = 1000;
		// The plant being moved stands away from the clicked cell, so the test can tell whether it
		// was touched.
		Plant& aCarried = PlantAt(5, 1, PEASHOOTER);
		PlantAt(2, 2, SUNFLOWER);
		if (aCase.held == HELD_BANK_PLANT)
			HoldPacketPlant(PEASHOOTER);
		else
		{
			Hold(HELD_GLOVE_PLANT);
			B().cursorObject->seedType = PEASHOOTER;
			// The cursor refers to the carried plant by its pool id, not by a pointer.
			B().cursorObject->glovePlantId = B().plants.DataArrayGetID(&aCarried);
		}
		// Counted before the click and subtracted afterwards, so that sounds of earlier cases
		// don't matter.
		const int aTaps = Foleys(FOLEY_TAP2);
		// The cell holds a plant already: refused without advice.
		ClickCell(2, 2);
		EXPECT_EQ(B().cursorObject->cursorType, aCase.after);
		EXPECT_EQ(Foleys(FOLEY_TAP2) - aTaps, aCase.taps);
		EXPECT_EQ(B().sunMoney, 1000);
		// The carried plant stays where it stood.
		EXPECT_EQ(B().GetTopPlantAt(5, 1, PICK_ONLY_NORMAL), &aCarried);
		EXPECT_EQ(NormalPlantAt(2, 2)->seedType, SUNFLOWER);
	}
}

} // namespace
} // namespace TarvonTest
