// The board's look at the mouse each update: the tool tip of what lies under the pointer and the
// highlight of the plants the held item would act on.
#include "framework/Dialog.h"
#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/ToolTipWidget.h"
#include "tests/game/BoardInputTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

using BoardMouseTest = BoardInputTest;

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
	MouseAt(aPea.x + 40, aPea.y + 40);
	B().UpdateMousePosition();
	EXPECT_TRUE(aPea.highlighted);
	MouseAt(aBuster.x + 40, aBuster.y + 40);
	B().UpdateMousePosition();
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
	Plant& aPot = PlantAt(2, 2, FLOWER_POT);
	Plant& aPea = PlantAt(2, 2, PEASHOOTER);
	Plant& aNear = PlantAt(3, 2, SUNFLOWER);
	Plant& aFar = PlantAt(6, 2, SUNFLOWER);
	Hold(HELD_WATERING_CAN);
	MouseAt(aPea.x + 40, aPea.y + 40);

	// The plain can waters one plant.
	B().UpdateMousePosition();
	EXPECT_FALSE(aNear.highlighted);

	A().playerInfo->purchases[13] = 1;
	B().UpdateMousePosition();
	EXPECT_TRUE(aPea.highlighted);
	EXPECT_TRUE(aPot.highlighted);
	EXPECT_TRUE(aNear.highlighted);
	EXPECT_FALSE(aFar.highlighted);
}

} // namespace
} // namespace TarvonTest
