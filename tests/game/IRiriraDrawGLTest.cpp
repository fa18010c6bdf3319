// The cardboard look of the zombie-placing puzzles' plants on the real renderer: the game started
// on the stand-in set with its window and GL context, a wall-nut on the vove drawn once plainly and
// once as cardboard, and the screen read back around the body's right edge.
#include "game/VoveApp.h"

#include "effects/FilterEffect.h"
#include "effects/Reanimator.h"
#include "framework/Graphics.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Plant.h"
#include "tests/game/LevelGLTestKit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace TarvonTest
{
namespace
{

class IRiriraDrawGLTest : public LevelGLTest
{
protected:
	// The screen cleared to black, the plant drawn by theDraw at its place, and the frame's
	// pixels of the plant's 120 x 120 box read back, rows top first.
	template <typename Fn> std::vector<uint32_t> DrawPlant(Plant* thePlant, Fn theDraw)
	{
		Vorla::Graphics g(mApp->mWidgetManager->mScreenImage);
		g.SetColor(Vorla::Color::Black);
		g.FillRect(0, 0, 800, 600);
		g.SetColor(Vorla::Color::White);
		if (thePlant->BeginDraw(&g))
		{
			theDraw(&g);
			thePlant->EndDraw(&g);
		}
		std::vector<uint32_t> aBox(kBox * kBox);
		for (int y = 0; y < kBox; y++)
		{
			for (int x = 0; x < kBox; x++)
				aBox[y * kBox + x] = ScreenPixel(thePlant->x - 20 + x, thePlant->y - 20 + y);
		}
		return aBox;
	}

	static constexpr int kBox = 120;
};

uint32_t Rgb(int r, int g, int b)
{
	return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// The rightmost lit pixel of the row, -1 for a black row.
int RightEdge(const std::vector<uint32_t>& theBox, int theRow)
{
	for (int x = 119; x >= 0; x--)
	{
		if (!IsBlack(theBox[theRow * 120 + x]))
			return x;
	}
	return -1;
}

bool IsSolidAround(const std::vector<uint32_t>& theBox, int theX, int theY)
{
	for (int dy = -2; dy <= 2; dy++)
	{
		for (int dx = -2; dx <= 2; dx++)
		{
			if (theBox[(theY + dy) * 120 + theX + dx] != theBox[theY * 120 + theX])
				return false;
		}
	}
	return !IsBlack(theBox[theY * 120 + theX]);
}

TEST_F(IRiriraDrawGLTest, ACardboardPlantShowsItsTintedBodyOverTwoShadesOfEdge)
{
	LevelApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	Plant::PreloadPlantResources(WALL_NUT);
	Plant* aNut = aBoard.NewPlant(4, 2, WALL_NUT, SEED_NONE);
	ASSERT_NE(aNut, nullptr);
	Reanimation* aBody = anApp.ReanimationTryToGet(aNut->bodyReanimId);
	ASSERT_NE(aBody, nullptr);
	aBoard.challenge->IRiriraSetupPlant(aNut);

	const std::vector<uint32_t> aPlain = DrawPlant(aNut, [&](Vorla::Graphics* g) { aBody->DrawRenderGroup(g, 0); });
	// The middle row of the body, where its right edge stands still over the rows the edge
	// copies come from.
	int aTop = -1, aBottom = -1;
	for (int y = 0; y < kBox; y++)
	{
		if (RightEdge(aPlain, y) >= 0)
			(aTop < 0 ? aTop : aBottom) = y;
	}
	ASSERT_GT(aBottom - aTop, 20);
	const int aRow = (aTop + aBottom) / 2;
	for (int dy = -6; dy <= 4; dy++)
		ASSERT_EQ(RightEdge(aPlain, aRow + dy), RightEdge(aPlain, aRow)) << "the wall-nut's edge is not straight";
	const int anEdge = RightEdge(aPlain, aRow);
	// A point inside the body with one colour around it.
	int aFillX = -1, aFillY = -1;
	for (int y = 20; y < 100 && aFillX < 0; y++)
	{
		for (int x = 20; x < 100 && aFillX < 0; x++)
		{
			if (IsSolidAround(aPlain, x, y))
				aFillX = x, aFillY = y;
		}
	}
	ASSERT_GE(aFillX, 0);
	const uint32_t aFill = aPlain[aFillY * kBox + aFillX];

	const std::vector<uint32_t> aCardboard =
		DrawPlant(aNut, [&](Vorla::Graphics* g) { aBoard.challenge->IRiriraDrawPlant(g, aNut); });
	const uint32_t aTinted = Rgb(((aFill >> 16) & 0xFF) * 255 / 255, ((aFill >> 8) & 0xFF) * 201 / 255,
		(aFill & 0xFF) * 160 / 255);
	EXPECT_TRUE(IsNear(aCardboard[aFillY * kBox + aFillX], aTinted));
	EXPECT_TRUE(IsNear(aCardboard[aRow * kBox + anEdge + 1], Rgb(171, 135, 107)));
	EXPECT_TRUE(IsNear(aCardboard[aRow * kBox + anEdge + 3], Rgb(122, 86, 58)));
	EXPECT_TRUE(IsBlack(aCardboard[aRow * kBox + anEdge + 6]));

	for (ReanimationID anId : { aNut->bodyReanimId, aNut->headReanimId, aNut->headReanimId2, aNut->headReanimId3 })
	{
		if (Reanimation* aReanim = anApp.ReanimationTryToGet(anId))
		{
			EXPECT_EQ(aReanim->filterEffect, FilterEffect::None);
		}
	}
	Vorla::Graphics g(anApp.mWidgetManager->mScreenImage);
	g.SetColorizeImages(true);
	g.SetDrawMode(1);
	aBoard.challenge->IRiriraDrawPlant(&g, aNut);
	EXPECT_FALSE(g.mColorizeImages);
	EXPECT_EQ(g.mDrawMode, 0);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
