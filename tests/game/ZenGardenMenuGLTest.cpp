// The zen garden as a player meets it: the real game on the stand-in set with the wall clock
// pinned, a returning player whose marigold sprout was watered ten seconds before. The main menu
// shows no drop until the sprout is thirsty again, then the bubble and the drop beside the zen
// garden's button; the button opens the garden, where the sprout stands in its pot with its
// need bubble. Every wait is bounded by a number of main-loop steps.
#include "game/VoveApp.h"

#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>


namespace TarvonTest
{
namespace
{

constexpr int64_t kNow = 1700000000;

class ZenGardenMenuGLTest : public WholeGameTest
{
protected:
	// The rectangle an image takes when drawn with its corner at (x, y).
	static Vorla::TRect<int> Box(int x, int y, const Vorla::Image* theImage)
	{
		return Vorla::TRect<int>(x, y, theImage->mWidth, theImage->mHeight);
	}

	ScopedUtcZone mZone;
};

TEST_F(ZenGardenMenuGLTest, AThirstySproutShowsItsDropOnTheMenuAndItsBubbleInTheGarden)
{
	ASSERT_TRUE(StartGame());
	WholeGameApp& anApp = App();
	ASSERT_TRUE(ReturningPlayer("Ann", [](PlayerInfo& thePlayer) {
		thePlayer.level = 45;
		thePlayer.numPottedPlants = 1;
		PottedPlant& r = thePlayer.pottedPlants[0];
		r.seedType = MARIGOLD;
		r.whichGarden = GARDEN_MAIN;
		r.gridX = 2;
		r.gridY = 1;
		r.feedingsPerGrow = 3;
		r.timesFed = 1;
		r.lastWateredTime = kNow - 10;
	}));
	ASSERT_TRUE(ReachMainMenu());
	mClock.SetWallSeconds(kNow);
	GameSelector* aMenu = anApp.gameSelector;
	ASSERT_NE(aMenu, nullptr);
	ASSERT_TRUE(aMenu->zenGardenButton->mVisible);
	ASSERT_NE(Vorla::IMAGE_PLANTSPEECHBUBBLE, nullptr);
	ASSERT_NE(Vorla::IMAGE_WATERDROP, nullptr);
	PushMouseMove(795, 595);
	ASSERT_TRUE(RunUpdates(2));
	EXPECT_TRUE(ShowPresentedScreen());
	const int aButtonX = aMenu->zenGardenButton->mX;
	const int aButtonY = aMenu->zenGardenButton->mY;
	const Vorla::TRect<int> aBubble = Box(aButtonX + 106, aButtonY + 36, Vorla::IMAGE_PLANTSPEECHBUBBLE);
	const Vorla::TRect<int> aDrop = Box(aButtonX + 123, aButtonY + 45, Vorla::IMAGE_WATERDROP);
	EXPECT_FALSE(anApp.zenGarden->PlantsNeedWater());
	EXPECT_EQ(FillPixels(aDrop, "IMAGE_WATERDROP"), 0) << "watered ten seconds ago";

	// Sixteen seconds after the watering the sprout is thirsty again.
	ASSERT_TRUE(StepUntil([&] { return anApp.zenGarden->PlantsNeedWater(); }, 700, "the sprout's thirst"));
	EXPECT_EQ(anApp.zenGarden->currentTime, kNow + 6);
	EXPECT_TRUE(ShowPresentedScreen());
	EXPECT_GT(FillPixels(aBubble, "IMAGE_PLANTSPEECHBUBBLE"), 0);
	EXPECT_GT(FillPixels(aDrop, "IMAGE_WATERDROP"), 0);

	// The button opens the garden, without the lesson: a plant is owned.
	const std::vector<Vorla::TPoint<int>> aPoints = VisiblePoints(aMenu->zenGardenButton);
	ASSERT_FALSE(aPoints.empty());
	PushClick(aPoints[aPoints.size() / 2].mX, aPoints[aPoints.size() / 2].mY);
	ASSERT_TRUE(StepUntil([&] { return anApp.board != nullptr && anApp.gameMode == GAME_MODE_ZEN_GARDEN; }, 1500,
		"the zen garden's board"));
	EXPECT_EQ(anApp.board->tutorialState, TUTORIAL_OFF);
	EXPECT_EQ(anApp.zenGarden->board, anApp.board);
	// The garden's start places the sprout's record.
	int aPlaced = 0;
	for (Plant& aPlant : anApp.board->plants)
		aPlaced += !aPlant.dead && aPlant.pottedPlantIndex == 0 ? 1 : 0;
	EXPECT_EQ(aPlaced, 1);
	ASSERT_TRUE(RunUpdates(3));
	EXPECT_TRUE(ShowPresentedScreen());
	const int aSpotX = anApp.zenGarden->GridToPixelX(2, 1) + anApp.board->mX;
	const int aSpotY = anApp.zenGarden->GridToPixelY(2, 1) + anApp.board->mY;
	const Vorla::TRect<int> aSpot(aSpotX - 10, aSpotY - 30, 140, 140);
	EXPECT_GT(FillPixels(aSpot, "IMAGE_REANIM_POT_BODY"), 0) << "the pot";
	EXPECT_GT(FillPixels(aSpot, "IMAGE_REANIM_ZENGARDEN_SPROUT_SPROUT"), 0) << "the sprout";
	EXPECT_GT(FillPixels(aSpot, "IMAGE_PLANTSPEECHBUBBLE"), 0) << "the need bubble";
	EXPECT_GT(FillPixels(aSpot, "IMAGE_WATERDROP"), 0) << "the need";
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
