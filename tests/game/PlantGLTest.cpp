// Plants drawn the way the program draws them: the game started on the stand-in data set with its
// window and GL renderer, a day level in play, a peashooter and a wall-nut updated by the board,
// each drawn as the board's render list does, and the screen read back.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/GLFunctions.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Plant.h"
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

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using PlantApp = LevelApp;
class PlantGLTest : public LevelGLTest
{
};

TEST_F(PlantGLTest, APeashooterAndAWallNutShowTheirShadowsAndBodiesInTheirCells)
{
	PlantApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	ASSERT_EQ(aBoard.background, BACKGROUND_DAY);
	Plant::PreloadPlantResources(PEASHOOTER);
	Plant::PreloadPlantResources(WALL_NUT);
	Plant* aPea = aBoard.NewPlant(2, 1, PEASHOOTER, SEED_NONE);
	Plant* aNut = aBoard.NewPlant(4, 3, WALL_NUT, SEED_NONE);
	ASSERT_NE(aPea, nullptr);
	ASSERT_NE(aNut, nullptr);
	ASSERT_NE(anApp.ReanimationTryToGet(aPea->bodyReanimId), nullptr);
	ASSERT_NE(anApp.ReanimationTryToGet(aNut->bodyReanimId), nullptr);
	RunUpdates(30);
	ASSERT_EQ(anApp.gameScene, APP_SCENE_PLAYING);
	EXPECT_FALSE(aPea->dead);
	EXPECT_FALSE(aNut->dead);

	Vorla::Graphics g(anApp.mWidgetManager->mScreenImage);
	g.SetColor(Vorla::Color::Black);
	g.FillRect(0, 0, 800, 600);
	for (Plant* aPlant : { aPea, aNut })
	{
		if (aPlant->BeginDraw(&g))
		{
			aPlant->Draw(&g);
			aPlant->EndDraw(&g);
		}
	}

	// The shadow's image: its top-left 3 pixels left of and 51 below the plant's corner.
	auto* aShadow = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_PLANTSHADOW);
	ASSERT_NE(aShadow, nullptr);
	ASSERT_GE(aShadow->mHeight, 50);
	const int aShadowX = aShadow->mWidth / 2;
	const int aShadowY = aShadow->mHeight - 10;
	const uint32_t aShadowColor = aShadow->GetBits()[aShadowY * aShadow->mWidth + aShadowX];
	ASSERT_EQ(aShadowColor >> 24, 0xFFu);
	for (Plant* aPlant : { aPea, aNut })
	{
		SCOPED_TRACE(aPlant->seedType);
		EXPECT_TRUE(IsNear(ScreenPixel(aPlant->x - 3 + aShadowX, aPlant->y + 51 + aShadowY), aShadowColor));
		// The body's parts lie in the upper half of the cell.
		int aLit = 0;
		for (int dy = 0; dy < 40; dy += 4)
			for (int dx = 0; dx < 80; dx += 4)
				aLit += !IsBlack(ScreenPixel(aPlant->x + dx, aPlant->y + dy));
		EXPECT_GT(aLit, 40);
	}
	// Nothing left of, right of, between or below the two plants.
	for (auto [aX, aY] : { std::pair { 150, 220 }, std::pair { 330, 200 }, std::pair { 520, 420 },
			 std::pair { 220, 330 }, std::pair { 380, 520 }, std::pair { 700, 100 } })
		EXPECT_TRUE(IsBlack(ScreenPixel(aX, aY))) << aX << "," << aY;
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
