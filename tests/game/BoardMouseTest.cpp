// The board's look at the mouse each update: the tool tip of what lies under the pointer and the
// highlight of the plants the held item would act on.
#include "framework/Dialog.h"
#include "game/CursorObject.h"
#include "game/CutScene.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "game/widget/ToolTipWidget.h"
#include "tests/game/BoardInputTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

using BoardMouseTest = BoardInputTest;

// The expected place is worked out from the button's own rectangle, 35 to the right of its left
// edge and 72 below its top, so it follows the button if that moves. The tip is shown and hidden
// only in UpdateMousePosition, which must therefore run after each change of the pointer.
TEST_F(BoardMouseTest, TheShovelButtonsTipSitsCentredBelowIt)
{
	StartBoard();
	B().showShovel = true;
	MouseAt(470, 20);
	B().UpdateMousePosition();
	ToolTipWidget* aTip = B().toolTip;
	const Vorla::TRect<int> aRect = B().GetShovelButtonRect();
	EXPECT_TRUE(aTip->visible);
	EXPECT_EQ(aTip->label, Text("[SHOVEL_TOOLTIP]"));
	EXPECT_TRUE(aTip->center);
	EXPECT_EQ(aTip->x, aRect.mX + 35);
	EXPECT_EQ(aTip->y, aRect.mY + 72);

	// Off the button, or with the mouse outside the window, no tip.
	MouseAt(470, 300);
	B().UpdateMousePosition();
	EXPECT_FALSE(aTip->visible);
	// Back over the button, so that only mMouseIn can be the reason the tip stays hidden.
	MouseAt(470, 20);
	WM().mMouseIn = false;
	B().UpdateMousePosition();
	EXPECT_FALSE(aTip->visible);
}

TEST_F(BoardMouseTest, NoTipWhileADialogIsOpenOrTheLevelFades)
{
	StartBoard();
	B().showShovel = true;
	MouseAt(470, 20);
	B().boardFadeOutCounter = 5;
	B().UpdateMousePosition();
	EXPECT_FALSE(B().toolTip->visible);
	// Ends the fade before the dialog opens, so the second check depends on the dialog alone.
	B().boardFadeOutCounter = -1;
	A().DoDialog(48, true, "", "", "", Vorla::DIALOG_MODE_NONE);
	B().UpdateMousePosition();
	EXPECT_FALSE(B().toolTip->visible);
}

TEST_F(BoardMouseTest, TheShovelHighlightsThePlantUnderItButNotAGraveBuster)
{
	StartBoard(GAME_MODE_SURVIVAL_NIGHT_NORMAL);
	Plant& aPea = PlantAt(2, 2, PEASHOOTER);
	Plant& aBuster = PlantAt(4, 2, GRAVE_BUSTER);
	Hold(HELD_SHOVEL);
	// Plant positions are top left corners; 40 each way lands inside the plant.
	MouseAt(aPea.x + 40, aPea.y + 40);
	B().UpdateMousePosition();
	EXPECT_TRUE(aPea.highlighted);
	MouseAt(aBuster.x + 40, aBuster.y + 40);
	B().UpdateMousePosition();
	// Moving on to the grave buster must also clear the peashooter, because the highlight is
	// worked out afresh on each update.
	EXPECT_FALSE(aPea.highlighted);
	EXPECT_FALSE(aBuster.highlighted);
	// Holding nothing highlights nothing.
	Hold(HELD_NOTHING);
	MouseAt(aPea.x + 40, aPea.y + 40);
	B().UpdateMousePosition();
	EXPECT_FALSE(aPea.highlighted);
}

TEST_F(BoardMouseTest, TheGoldenCanHighlightsEveryTopPlantInReachAndItsPot)
{
	StartBoard(GAME_MODE_ZEN_GARDEN);
	// The pot has to be planted before the peashooter that shares its cell. With the golden can
	// the pot is lit together with the plant on top.
	Plant& aPot = PlantAt(2, 2, FLOWER_POT);
	Plant& aPea = PlantAt(2, 2, PEASHOOTER);
	Plant& aNear = PlantAt(3, 2, SUNFLOWER);
	// Four columns away from the pointer, outside the golden can's reach, while the sunflower one
	// column away is inside it.
	Plant& aFar = PlantAt(6, 2, SUNFLOWER);
	Hold(HELD_WATERING_CAN);
	MouseAt(aPea.x + 40, aPea.y + 40);

	// The plain can waters one plant.
	B().UpdateMousePosition();
	EXPECT_FALSE(aNear.highlighted);

	// The purchase is all that changes; the pointer and the held can stay as they were.
	A().playerInfo->purchases[STORE_ITEM_GOLD_WATERING_CAN] = 1;
	B().UpdateMousePosition();
	EXPECT_TRUE(aPea.highlighted);
	EXPECT_TRUE(aPot.highlighted);
	EXPECT_TRUE(aNear.highlighted);
	EXPECT_FALSE(aFar.highlighted);
}

TEST_F(BoardMouseTest, APacketsTipNamesThePlantAndWarnsWhatStopsIt)
{
	struct Case
	{
		const char* name;
		int mode;
		SeedType seed;
		int sun;
		bool recharging;
		const char* label;
		const char* warning;
	};
	// Each case leaves one obstacle. A sunflower can be paid for with 50 sun but not with 40,
	// though on a belt 40 brings no warning. The recharging peashooter and the upgrade have sun to
	// spare, so their warnings come from the recharge and the missing base plant.
	const Case kCases[] = {
		{ "affordable", GAME_MODE_ADVENTURE, SUNFLOWER, 50, false, "[SUNFLOWER]", nullptr },
		{ "short of sun", GAME_MODE_ADVENTURE, SUNFLOWER, 40, false, "[SUNFLOWER]", "[NOT_ENOUGH_SUN]" },
		{ "short of sun on a belt", GAME_MODE_LITTLE_TROUBLE, SUNFLOWER, 40, false, "[SUNFLOWER]", nullptr },
		{ "recharging", GAME_MODE_ADVENTURE, PEASHOOTER, 500, true, "[PEASHOOTER]", "[WAITING_FOR_SEED]" },
		{ "an upgrade without its base", GAME_MODE_ADVENTURE, GATLING_PEA, 1000, false, "[GATLING_PEA]",
			"[REQUIRES_REPEATER]" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		StartBoard(aCase.mode);
		LayOutBank();
		SeedPacket& aPacket = Packet(2, aCase.seed);
		// A recharging packet is both inactive and refreshing, so the two flags are set together.
		if (aCase.recharging)
		{
			aPacket.active = false;
			aPacket.refreshing = true;
		}
		B().sunMoney = aCase.sun;
		MouseOverPacket(2);
		B().UpdateMousePosition();
		ToolTipWidget* aTip = B().toolTip;
		ASSERT_TRUE(aTip->visible);
		EXPECT_EQ(aTip->label, Text(aCase.label));
		// A case without a warning expects an empty text, so a warning left standing would fail
		// here.
		EXPECT_EQ(aTip->warningText, aCase.warning != nullptr ? Text(aCase.warning) : "");
		EXPECT_FALSE(aTip->center);
		// This tip is placed by its left edge, so the centring under the 50 wide packet is in the
		// sum: a tip 90 wide starts at (50 - 90) / 2 = -20 from the packet's left edge.
		EXPECT_EQ(aTip->x, B().seedBank->x + aPacket.x + (50 - aTip->width) / 2);
		EXPECT_EQ(aTip->y, B().seedBank->y + aPacket.y + 70);
	}
}

TEST_F(BoardMouseTest, AHeldTallNutHighlightsTheTallNutItWouldMend)
{
	StartBoard();
	// The plant-repair item lets a nut be mended.
	A().playerInfo->purchases[STORE_ITEM_FIRST_AID_WALL_NUT] = 1;
	Plant& aNut = PlantAt(2, 2, TALL_NUT);
	// The nut has to be damaged, as mending is what makes planting on its occupied cell possible.
	aNut.health = aNut.maxHealth / 3;
	HoldPacketPlant(TALL_NUT);
	MouseAt(aNut.x + 40, aNut.y + 40);
	// Makes sure that the planting is allowed, so that a missing highlight would point to the
	// mouse code and not to the planting rules.
	ASSERT_EQ(B().CanPlantAt(2, 2, TALL_NUT), PLANTING_OK);
	B().UpdateMousePosition();
	EXPECT_TRUE(aNut.highlighted);
	// A wall-nut does not mend a tall-nut.
	HoldPacketPlant(WALL_NUT);
	B().UpdateMousePosition();
	EXPECT_FALSE(aNut.highlighted);
}

TEST_F(BoardMouseTest, AStreetZombieInTheIntroNamesItselfAndOffersTheAlmanacOnceItIsOpen)
{
	struct Case
	{
		const char* name;
		int level;
		const char* label;
	};
	const Case kCases[] = {
		{ "before the almanac", 3, "" },
		{ "with the almanac", 15, "[CLICK_TO_VIEW]" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// The level decides whether the almanac is open, and it is set before the board is made.
		A().playerInfo->level = aCase.level;
		StartBoard();
		A().gameScene = APP_SCENE_LEVEL_INTRO;
		B().cutScene->placedStreetRiriras = true;
		// The board is shifted 380 to the left, as it is while the street is in view, so board and
		// window positions differ.
		B().Move(-380, 0);
		// Street zombies take the mirrored roster: a gargantuar asked for stands as a cone-head.
		Ririra* aStreet = B().AddRiriraInRow(GARGANTUAR, 1, -2);
		ASSERT_NE(aStreet, nullptr);
		ASSERT_EQ(aStreet->ririraType, CONEHEAD_RIRIRA);
		// Placed by hand before the rectangle is read, so that the pointer and the expected tip
		// come from the same position.
		aStreet->posX = 900;
		aStreet->posY = 160;
		const Vorla::TRect<int> aRect = aStreet->GetRiriraRect();
		// The rectangle is in board coordinates and the mouse in window coordinates, so the
		// board's offset is added: a middle of 940 becomes 560. The vertical offset is 0. The
		// tip's own position below is checked without the offset.
		MouseAt(aRect.mX + aRect.mWidth / 2 + B().mX, aRect.mY + aRect.mHeight / 2);
		B().UpdateToolTip();
		ToolTipWidget* aTip = B().toolTip;
		ASSERT_TRUE(aTip->visible);
		EXPECT_EQ(aTip->title, Text("[CONEHEAD_RIRIRA]"));
		EXPECT_EQ(aTip->label, aCase.label[0] != 0 ? Text(aCase.label) : "");
		EXPECT_TRUE(aTip->center);
		EXPECT_EQ(aTip->x, aRect.mX + aRect.mWidth / 2 + 5);
		EXPECT_EQ(aTip->y, aRect.mY + aRect.mHeight - 10);

		// A zombie of the level itself gets no tip.
		aStreet->fromWave = 0;
		// Hidden by hand, so the check shows that UpdateToolTip does not bring the tip back for
		// this zombie.
		aTip->visible = false;
		B().UpdateToolTip();
		EXPECT_FALSE(aTip->visible);
	}
}

} // namespace
} // namespace TarvonTest
