// The zen garden's first lesson as a player walks it: the real game on the stand-in set with the
// wall clock pinned, a player at level 45 without plants, the menu's zen-garden button, Revid
// Zuzo clicked through his lines, the two marigold sprouts he leaves, the watering can taken
// from the tool bar and a sprout watered with it. Every wait is bounded by main-loop steps.
#include "game/VoveApp.h"

#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/CursorObject.h"
#include "game/Resources.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "tests/game/WholeGameKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

constexpr int64_t kNow = 1700000000;

class ZenGardenWalkGLTest : public WholeGameTest
{
protected:
	// The live board plants showing records, in pool order.
	std::vector<Plant*> PottedPlants()
	{
		std::vector<Plant*> aPlants;
		for (Plant& aPlant : mApp->board->plants)
			if (!aPlant.dead && aPlant.pottedPlantIndex != -1)
				aPlants.push_back(&aPlant);
		return aPlants;
	}

	ScopedUtcZone mZone;
};

TEST_F(ZenGardenWalkGLTest, RevidZuzoLeavesTwoSproutsAndTheWateringCanWatersOne)
{
	WholeGameApp& anApp = MakeApp();
	anApp.Init();
	ASSERT_FALSE(anApp.mShutdown);
	ASSERT_TRUE(ReturningPlayer("Iris", [](PlayerInfo& thePlayer) { thePlayer.level = 45; }));
	ASSERT_TRUE(ReachMainMenu());
	mClock.SetWallSeconds(kNow);
	GameSelector* aMenu = anApp.gameSelector;
	ASSERT_NE(aMenu, nullptr);
	PushMouseMove(795, 595);
	std::vector<Vorla::TPoint<int>> aPoints;
	ASSERT_TRUE(StepUntil(
		[&]
		{
			aPoints = aMenu->zenGardenButton->mVisible ? VisiblePoints(aMenu->zenGardenButton) : aPoints;
			return !aPoints.empty();
		},
		800, "the zen garden's button"));
	PushClick(aPoints[aPoints.size() / 2].mX, aPoints[aPoints.size() / 2].mY);
	ASSERT_TRUE(StepUntil([&] { return anApp.board != nullptr && anApp.crazyZuzoMessageIndex == 2100; }, 1500,
		"the lesson's first line"));
	Board& aBoard = *anApp.board;
	EXPECT_EQ(anApp.gameMode, GAME_MODE_ZEN_GARDEN);
	EXPECT_TRUE(aBoard.menuButton->hidden);
	EXPECT_TRUE(aBoard.storeButton->hidden);

	// Each click moves him on one line; at 2102 the sprouts come.
	for (int aLine = 2101; aLine <= 2104; aLine++)
	{
		ClickNow(400, 300);
		ASSERT_TRUE(StepUntil([&] { return anApp.crazyZuzoMessageIndex == aLine; }, 50, "the next line"));
	}
	ASSERT_EQ(anApp.playerInfo->numPottedPlants, 2);
	ClickNow(400, 300);
	EXPECT_EQ(aBoard.tutorialState, 22);
	ASSERT_TRUE(StepUntil([&] { return anApp.crazyZuzoPhase == ZUZO_PHASE_OFF; }, 300, "Revid Zuzo's leaving"));
	const std::vector<Plant*> aSprouts = PottedPlants();
	ASSERT_EQ(aSprouts.size(), 2u);

	// Both sprouts stand in their pots in columns 2 and up, rows 1 and up.
	Redraw();
	for (Plant* aSprout : aSprouts)
	{
		EXPECT_GE(aSprout->column, 2);
		EXPECT_GE(aSprout->row, 1);
		const Vorla::TRect<int> aSpot(aSprout->x + aBoard.mX - 10, aSprout->y + aBoard.mY - 30, 140, 140);
		EXPECT_GT(FillPixels(aSpot, "IMAGE_REANIM_POT_BODY"), 0) << "the pot";
		EXPECT_GT(FillPixels(aSpot, "IMAGE_REANIM_ZENGARDEN_SPROUT_SPROUT"), 0) << "the sprout";
	}

	// The watering can from the tool bar, then on the first sprout.
	Vorla::TRect<int> aCan = aBoard.GetShovelButtonRect();
	Vorla::TRect<int> aCanX;
	aBoard.GetZenButtonRect(GAME_OBJECT_WATERING_CAN, aCanX);
	ClickNow(aCanX.mX + aCan.mWidth / 2 + aBoard.mX, aCan.mY + aCan.mHeight / 2 + aBoard.mY);
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_WATERING_CAN);
	EXPECT_EQ(aBoard.tutorialState, 23);
	PushMouseMove(aSprouts[0]->x + 40 + aBoard.mX, aSprouts[0]->y + 40 + aBoard.mY);
	ASSERT_TRUE(RunUpdates(2));
	ClickNow(aSprouts[0]->x + 40 + aBoard.mX, aSprouts[0]->y + 40 + aBoard.mY);
	ASSERT_TRUE(StepUntil([&] { return aBoard.tutorialState == 24; }, 800, "the first watering"));
	EXPECT_EQ(anApp.playerInfo->pottedPlants[aSprouts[0]->pottedPlantIndex].timesFed, 1);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
