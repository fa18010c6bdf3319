// A zombie's life as the program runs it: the game started on the stand-in data set, a first
// adventure level in play on the manual clock, a plain zombie added by the board that walks in on
// its feet, groans, reaches the house and makes the player lose.
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Ririra.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using RiriraWalkApp = LevelApp;
class RiriraWalkGLTest : public LevelGLTest
{
};

TEST_F(RiriraWalkGLTest, APlainZombieWalksInGroansAndGetsIntoTheHouse)
{
	RiriraWalkApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	Ririra::PreloadRiriraResources(RIRIRA);
	// From no wave the board adds the kind asked for.
	Ririra* aRirira = aBoard.AddRirira(RIRIRA, -1);
	ASSERT_NE(aRirira, nullptr);
	ASSERT_EQ(aRirira->ririraType, RIRIRA);
	Reanimation* aBody = anApp.ReanimationTryToGet(aRirira->bodyReanimId);
	ASSERT_NE(aBody, nullptr);
	ASSERT_TRUE(aBody->TrackExists("_ground"));

	// Each update it steps by what its feet travel.
	aRirira->groanCounter = 30;
	float aWalked = 0.0f;
	float aFeet = 0.0f;
	for (int i = 0; i < 60; i++)
	{
		const float aX = aRirira->posX;
		const float aStep = aRirira->scale * aBody->GetTrackVelocity("_ground");
		const uint32_t anUpdates = anApp.mUpdateCount;
		RunUpdates(1);
		ASSERT_EQ(anApp.mUpdateCount, anUpdates + 1);
		aWalked += aX - aRirira->posX;
		aFeet += aStep;
	}
	EXPECT_GT(aWalked, 5.0f);
	EXPECT_NEAR(aWalked, aFeet, 0.01f);
	// It groaned once its counter ran out: the next groan is 500 to 1499 updates away.
	EXPECT_GE(aRirira->groanCounter, 500 - 30);
	EXPECT_EQ(aRirira->x, static_cast<int>(aRirira->posX));

	// Near the house it walks on until x −100, where the player loses and it walks in.
	aRirira->posX = -90.0f;
	for (int i = 0; i < 3000 && anApp.gameScene == APP_SCENE_PLAYING; i++)
		RunUpdates(1);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_RIRIRAS_WON);
	EXPECT_EQ(anApp.boardOutcome, BOARD_OUTCOME_LOST);
	EXPECT_LE(aRirira->x, -100);
	EXPECT_GT(aRirira->x, -110);
	EXPECT_EQ(aRirira->fromWave, -4);
	EXPECT_EQ(aRirira->posY, 290.0f);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
