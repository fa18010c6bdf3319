// The drawn stand-in set as a player sees it on the board: the real program on the drawn set,
// adventure levels in play on the manual clock, the screen read back. The planting cells are
// grass in alternating shades where the board puts them, the house side and the street are not,
// the pool rows are water, a falling sun is a yellow disc, a flying pea is green and a burning
// one fire red over the same place.
#include "game/Board.h"
#include "game/widget/GameButton.h"
#include "game/Coin.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "framework/WidgetManager.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tests/tools/ArtColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class ArtBoardGLTest : public LevelGLTest
{
protected:
	ArtBoardGLTest() { UseStandInArtSet(mResDir); }


	// The centre pixel of a planting cell on the screen.
	uint32_t CellCentre(int theCol, int theRow, int theRowHeight)
	{
		Board& aBoard = *mApp->board;
		return ScreenPixel(aBoard.mX + aBoard.GridToPixelX(theCol, theRow) + 40,
			aBoard.mY + aBoard.GridToPixelY(theCol, theRow) + theRowHeight / 2);
	}

	// Every cell of theRows is grass, each a shade other than its left neighbour's; the house
	// side and the street are not grass.
	void ExpectLawn(const std::vector<int>& theRows, int theRowHeight)
	{
		for (int aRow : theRows)
			for (int aCol = 0; aCol < 9; aCol++)
			{
				SCOPED_TRACE(std::to_string(aCol) + "," + std::to_string(aRow));
				const uint32_t aCentre = CellCentre(aCol, aRow, theRowHeight);
				EXPECT_TRUE(IsGreen(aCentre)) << std::hex << aCentre;
				if (aCol > 0)
				{
					EXPECT_NE(aCentre, CellCentre(aCol - 1, aRow, theRowHeight));
				}
			}
		const int aY = mApp->board->GridToPixelY(0, theRows.front()) + theRowHeight / 2;
		EXPECT_FALSE(IsGreen(ScreenPixel(12, aY))) << "the house side";
		EXPECT_FALSE(IsGreen(ScreenPixel(790, aY))) << "the street";
	}
};

TEST_F(ArtBoardGLTest, LevelOneShowsItsSoddedRowAFallingSunAndFlyingPeas)
{
	FastStartLevel(1);
	Board& aBoard = *mApp->board;
	aBoard.sodPosition = 1000;
	Coin* aSun = aBoard.AddCoin(400, 60, COIN_SUN, MOTION_FROM_SKY);
	ASSERT_NE(aSun, nullptr);
	Projectile* aPea = aBoard.AddProjectile(300, aBoard.GridToPixelY(0, 2) + 30, 0, 2, PROJECTILE_PEA);
	ASSERT_NE(aPea, nullptr);
	// A second pea caught fire at a torchwood in column 5 (whose fire a level with a torchwood
	// loads before play).
	ReanimatorEnsureDefinitionLoaded(ReanimationType::FirePea, true);
	Projectile* aFire = aBoard.AddProjectile(480, aBoard.GridToPixelY(0, 2) + 30, 0, 2, PROJECTILE_PEA);
	ASSERT_NE(aFire, nullptr);
	aFire->ConvertToFireball(5);
	ASSERT_EQ(aFire->projectileType, PROJECTILE_FIREBALL);
	RunUpdates(10);
	ShowPresentedScreen();
	ExpectLawn({2}, 100);

	const uint32_t aSunPixel =
		ScreenPixel(aBoard.mX + aSun->x + aSun->width / 2, aBoard.mY + aSun->y + aSun->height / 2);
	EXPECT_TRUE(IsBrightYellow(aSunPixel)) << std::hex << aSunPixel;
	const uint32_t aPeaPixel = ScreenPixel(aBoard.mX + aPea->x + 30, aBoard.mY + aPea->y + 30);
	EXPECT_TRUE(IsGreen(aPeaPixel)) << std::hex << aPeaPixel;
	// Over a grass cell the pea is its own green, not the lawn's.
	EXPECT_NE(aPeaPixel, ScreenPixel(aBoard.mX + aPea->x + 30, aBoard.mY + aPea->y + 30 - 25));

	// A burning shot is drawn over the lawn from its 21st update on. Its fire's ball lies at the
	// shot's middle, where the pea was.
	RunUpdates(15);
	ShowPresentedScreen();
	const Rgb aFirePixel = RgbOf(ScreenPixel(aBoard.mX + aFire->x + 30, aBoard.mY + aFire->y + 30));
	EXPECT_GT(aFirePixel.r, 200);
	EXPECT_GT(aFirePixel.r, aFirePixel.g + 30);
	EXPECT_GT(aFirePixel.r, aFirePixel.b + 120);
}

TEST_F(ArtBoardGLTest, LevelTwoShowsItsThreeSoddedRows)
{
	FastStartLevel(2);
	mApp->board->sodPosition = 1000;
	RunUpdates(1);
	ShowPresentedScreen();
	ExpectLawn({1, 2, 3}, 100);
}

// The board's menu button stands 10 rows above the screen's top; its stone's rim still shows
// along the top edge: down the button's middle column, the first row it draws is an edge, not
// the stone's body below it.
TEST_F(ArtBoardGLTest, TheMenuButtonShowsItsTopEdge)
{
	FastStartLevel(1);
	Board& aBoard = *mApp->board;
	RunUpdates(1);
	const std::vector<uint32_t> aWith = ReadPresentedScreen(mApp->mWidgetManager);
	aBoard.menuButton->hidden = true;
	const std::vector<uint32_t> aWithout = ReadPresentedScreen(mApp->mWidgetManager);
	aBoard.menuButton->hidden = false;
	// Left of the label, where only the stone lies.
	const size_t aColumn = size_t(aBoard.mX + aBoard.menuButton->x + 20);
	int aFirst = 0;
	while (aFirst < 40 && aWith[size_t(aFirst) * 800 + aColumn] == aWithout[size_t(aFirst) * 800 + aColumn])
		aFirst++;
	ASSERT_LT(aFirst, 40) << "the button draws nothing";
	const Rgb anEdge = RgbOf(aWith[size_t(aFirst) * 800 + aColumn]);
	const Rgb aBody = RgbOf(aWith[size_t(aFirst + 6) * 800 + aColumn]);
	EXPECT_GT(std::abs(anEdge.r - aBody.r) + std::abs(anEdge.g - aBody.g) + std::abs(anEdge.b - aBody.b), 60)
		<< "row " << aFirst;
}

TEST_F(ArtBoardGLTest, APoolLevelShowsWaterInThePoolRowsAndGrassBeside)
{
	FastStartLevel(21);
	Board& aBoard = *mApp->board;
	ASSERT_EQ(aBoard.background, BACKGROUND_POOL);
	RunUpdates(1);
	ShowPresentedScreen();
	ExpectLawn({0, 1, 4, 5}, 85);
	for (int aRow : {2, 3})
		for (int aCol = 0; aCol < 9; aCol++)
		{
			const uint32_t aCentre = CellCentre(aCol, aRow, 85);
			EXPECT_TRUE(IsWater(aCentre)) << aCol << "," << aRow << std::hex << " " << aCentre;
		}
}

// A nut eaten down shows each of its cracked pictures where it stands, and the blink it gives now
// and then shows its lids over the cracks, not a whole nut again over them.
TEST_F(ArtBoardGLTest, AnEatenNutShowsItsCracksAndItsBlinkLeavesThemShowing)
{
	LevelApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	for (SeedType aSeed : { WALL_NUT, TALL_NUT })
	{
		SCOPED_TRACE(aSeed);
		Plant::PreloadPlantResources(aSeed);
		Plant* aNut = aBoard.NewPlant(4, 2, aSeed, SEED_NONE);
		ASSERT_NE(aNut, nullptr);
		// The nut's cell, and the cell above it that the tall-nut rises into, after an update,
		// the nut held at the start of its idle.
		const auto aCell = [&](const char* theName) {
			RunUpdates(1);
			if (Reanimation* aBody = anApp.ReanimationTryToGet(aNut->bodyReanimId))
				aBody->animTime = 0.0f;
			const std::vector<uint32_t> aScreen = ReadPresentedScreen(anApp.mWidgetManager);
			TarvonTest::WriteReviewPicture(aScreen, std::string(aSeed == WALL_NUT ? "wall-nut-" : "tall-nut-") + theName);
			std::vector<uint32_t> aPixels;
			for (int y = aBoard.mY + aNut->y - 40; y < aBoard.mY + aNut->y + 100; y++)
				for (int x = aBoard.mX + aNut->x; x < aBoard.mX + aNut->x + 80; x++)
					aPixels.push_back(aScreen[size_t(y) * 800 + size_t(x)]);
			return aPixels;
		};
		const auto aDiffering = [](const std::vector<uint32_t>& theA, const std::vector<uint32_t>& theB) {
			int aCount = 0;
			for (size_t i = 0; i < theA.size(); i++)
				aCount += IsNear(theA[i], theB[i]) ? 0 : 1;
			return aCount;
		};
		const std::vector<uint32_t> aWhole = aCell("whole");
		aNut->health = aNut->maxHealth / 2;
		const std::vector<uint32_t> aCracked = aCell("cracked");
		aNut->health = aNut->maxHealth / 4;
		const std::vector<uint32_t> aBroken = aCell("broken");
		EXPECT_GT(aDiffering(aWhole, aCracked), 60);
		EXPECT_GT(aDiffering(aCracked, aBroken), 60);

		aNut->health = aNut->maxHealth / 2;
		RunUpdates(1);
		aNut->DoBlink();
		Reanimation* aBlink = anApp.ReanimationTryToGet(aNut->blinkReanimId);
		ASSERT_NE(aBlink, nullptr);
		aBlink->animRate = 0.0f;
		aBlink->animTime = 0.5f;
		const std::vector<uint32_t> aBlinking = aCell("cracked-blinking");
		EXPECT_GT(aDiffering(aCracked, aBlinking), 10) << "the blink shows no lids";
		EXPECT_GT(aDiffering(aWhole, aBlinking), aDiffering(aWhole, aCracked) * 3 / 4) << "the blink hides the cracks";
		aNut->Die();
		RunUpdates(1);
	}
}

} // namespace
} // namespace TarvonTest
