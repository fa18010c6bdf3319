// Grid items, fog and the pool water as the program draws them: the game started on the stand-in
// set with its window and GL renderer, an adventure level of each kind in play for a player past
// the first adventure, frames drawn by the widget manager and the screen read back.
#include "game/VoveApp.h"

#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/GridItem.h"
#include "game/PoolEffect.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/game/LevelGLTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace TarvonTest
{
namespace
{

class GridItemGLTest : public LevelGLTest
{
protected:
	// Adventure level theLevel in play, its intro skipped, with the pool water the loading
	// thread makes.
	Board& StartAdventureLevel(int theLevel)
	{
		StartApp();
		PlayerInfo* aPlayer = mApp->profileMgr->AddProfile("Ann");
		EXPECT_NE(aPlayer, nullptr);
		aPlayer->level = theLevel;
		aPlayer->finishedAdventure = 1;
		mApp->playerInfo = aPlayer;
		mApp->poolEffect = new PoolEffect();
		mApp->poolEffect->PoolEffectInitialize();
		FastLoad(GAME_MODE_ADVENTURE);
		EXPECT_NE(mApp->board, nullptr);
		EndIntro();
		EXPECT_EQ(mApp->gameScene, APP_SCENE_PLAYING);
		return *mApp->board;
	}

	void DrawFrame() { ShowPresentedScreen(); }
};

uint32_t PixelOf(Vorla::Image* theImage, int theX, int theY)
{
	auto* aMemory = dynamic_cast<Vorla::MemoryImage*>(theImage);
	EXPECT_NE(aMemory, nullptr);
	return aMemory != nullptr ? aMemory->GetBits()[theY * aMemory->mWidth + theX] : 0;
}

// theOver with its alpha over the opaque theUnder.
uint32_t Blend(uint32_t theUnder, uint32_t theOver)
{
	const uint32_t anAlpha = theOver >> 24;
	uint32_t aResult = 0xFF000000u;
	for (int aShift : { 16, 8, 0 })
	{
		const uint32_t aLow = (theUnder >> aShift) & 0xFF;
		const uint32_t aHigh = (theOver >> aShift) & 0xFF;
		aResult |= ((aLow * (255 - anAlpha) + aHigh * anAlpha) / 255) << aShift;
	}
	return aResult;
}

TEST_F(GridItemGLTest, APoolBoardDrawsItsWaterOverTheBackdrop)
{
	Board& aBoard = StartAdventureLevel(21);
	ASSERT_EQ(aBoard.background, BACKGROUND_POOL);
	RunUpdates(20);
	DrawFrame();
	// Left of the water, the backdrop (it stands at x -220).
	EXPECT_TRUE(IsNear(ScreenPixel(30, 350), PixelOf(Vorla::IMAGE_BACKGROUND3, 30 + 220, 350)));
	// Inside the water's left edge, where the caustic light does not reach: the base picture with
	// the shading over it, from their left columns.
	const uint32_t aWater = Blend(PixelOf(Vorla::IMAGE_POOL_BASE, 3, 71), PixelOf(Vorla::IMAGE_POOL_SHADING, 3, 71));
	EXPECT_TRUE(IsNear(ScreenPixel(38, 350), aWater));
	EXPECT_FALSE(IsNear(ScreenPixel(38, 350), PixelOf(Vorla::IMAGE_BACKGROUND3, 38 + 220, 350)));
	mApp->Shutdown();
}

TEST_F(GridItemGLTest, ANightBoardsGravestonesRiseIntoView)
{
	Board& aBoard = StartAdventureLevel(11);
	ASSERT_EQ(aBoard.background, BACKGROUND_NIGHT);
	std::vector<GridItem*> aStones;
	for (GridItem& anItem : aBoard.gridItems)
		if (!anItem.dead && anItem.gridItemType == GRIDITEM_GRAVESTONE)
			aStones.push_back(&anItem);
	ASSERT_FALSE(aStones.empty());
	for (GridItem* aStone : aStones)
		EXPECT_LT(aStone->gridItemCounter, 100);
	// The intro's end lets the stones grow; the skip stopped at the seed choice and play began
	// without it.
	aBoard.enableGraveStones = true;
	RunUpdates(160);
	DrawFrame();
	Vorla::Image* aPicture = Vorla::IMAGE_TOMBSTONES;
	ASSERT_NE(aPicture, nullptr);
	for (GridItem* aStone : aStones)
	{
		ASSERT_EQ(aStone->gridItemCounter, 100);
		const int aCol = aStone->gridX;
		const int aRow = aStone->gridY;
		const int aLook = aBoard.gridCelLook[aCol][aRow];
		const int aCelRow = aRow == 0 ? 1 : aStone->gridItemState == GRIDITEM_STATE_GRAVESTONE_SPECIAL ? 0 : 2 + aLook % 2;
		const Vorla::TRect<int> aCel = aPicture->GetCelRect(aLook % 5, aCelRow);
		const int aX = aBoard.GridToPixelX(aCol, aRow) + aBoard.gridCelOffset[aCol][aRow][0] - 4;
		const int aTop = aBoard.GridToPixelY(aCol, aRow) + aBoard.gridCelOffset[aCol][aRow][1] - 9;
		// A point inside the cel's frame, clear of its label.
		EXPECT_TRUE(IsNear(ScreenPixel(aX + 5, aTop + 5), PixelOf(aPicture, aCel.mX + 5, aCel.mY + 5)))
			<< aCol << "," << aRow;
	}
	mApp->Shutdown();
}

TEST_F(GridItemGLTest, AFogBoardIsFoggedRightOfItsLeftFogColumnOnly)
{
	Board& aBoard = StartAdventureLevel(37);
	ASSERT_EQ(aBoard.background, BACKGROUND_FOG);
	ASSERT_EQ(aBoard.LeftFogColumn(), 4);
	// The intro rolls the fog in; skipped at once, it would stay where the level set it up.
	aBoard.fogOffset = 0.0f;
	RunUpdates(100);
	for (int aCol = 0; aCol < 9; aCol++)
		EXPECT_EQ(aBoard.gridCelFog[aCol][2] > 0, aCol >= 4) << aCol;

	DrawFrame();
	std::vector<uint32_t> aFogged;
	// The middle of a fog cel of columns 3 to 6 in row band 2.
	for (int aCol = 3; aCol <= 6; aCol++)
		aFogged.push_back(ScreenPixel(aCol * 80 - 15 + 30, 20 + 85 * 2 + 30));
	for (auto& aColumn : aBoard.gridCelFog)
		for (int& aCell : aColumn)
			aCell = 0;
	DrawFrame();
	for (int aCol = 3; aCol <= 6; aCol++)
	{
		const uint32_t aClear = ScreenPixel(aCol * 80 - 15 + 30, 20 + 85 * 2 + 30);
		if (aCol < 4)
			EXPECT_EQ(aFogged[size_t(aCol - 3)], aClear) << aCol;
		else
			EXPECT_FALSE(IsNear(aFogged[size_t(aCol - 3)], aClear)) << aCol;
	}
	mApp->Shutdown();
}

} // namespace
} // namespace TarvonTest
