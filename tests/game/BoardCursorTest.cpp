// The held item beside the pointer and the ghost of the held plant on its cell: where they are,
// when they show and what they draw.
#include "framework/Graphics.h"
#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/system/StoreItem.h"
#include "tests/game/BoardInputTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

class BoardCursorTest : public BoardInputTest
{
protected:
	// The origin the objects draw at, away from the canvas edges so that nothing is clipped.
	static constexpr int kOrigin = 200;

	// The draw calls of the cursor object, its origin at (kOrigin, kOrigin).
	std::vector<DrawCall> DrawCursor()
	{
		Recorder<Vorla::Image> aCanvas(800, 600);
		Vorla::Graphics aGraphics(&aCanvas);
		aGraphics.Translate(kOrigin, kOrigin);
		B().cursorObject->Draw(&aGraphics);
		return aCanvas.mCalls;
	}

	std::vector<DrawCall> DrawPreview()
	{
		Recorder<Vorla::Image> aCanvas(800, 600);
		Vorla::Graphics aGraphics(&aCanvas);
		aGraphics.Translate(kOrigin, kOrigin);
		B().cursorPreview->Draw(&aGraphics);
		return aCanvas.mCalls;
	}
};

TEST_F(BoardCursorTest, TheHeldItemFollowsTheMouseInsideTheWindowDuringPlay)
{
	StartBoard();
	CursorObject* aCursor = B().cursorObject;
	Hold(HELD_SHOVEL);
	MouseAt(300, 250);
	aCursor->Update();
	EXPECT_TRUE(aCursor->visible);
	EXPECT_EQ(aCursor->x, 275);
	EXPECT_EQ(aCursor->y, 215);

	WM().mMouseIn = false;
	aCursor->Update();
	EXPECT_FALSE(aCursor->visible);

	MouseAt(300, 250);
	A().gameScene = APP_SCENE_LEVEL_INTRO;
	aCursor->Update();
	EXPECT_FALSE(aCursor->visible);
}

TEST_F(BoardCursorTest, EachToolIsDrawnAtItsOffset)
{
	struct Case
	{
		CursorType type;
		Vorla::Image** image;
		int x;
		int y;
	};
	const Case kCases[] = {
		{ HELD_SHOVEL, &Vorla::IMAGE_SHOVEL, 10, -30 },
		{ HELD_WATERING_CAN, &Vorla::IMAGE_WATERINGCAN, -3, 12 },
		{ HELD_FERTILIZER, &Vorla::IMAGE_FERTILIZER, -15, 0 },
		{ HELD_BUG_SPRAY, &Vorla::IMAGE_BUG_SPRAY, -9, -1 },
		{ HELD_PHONOGRAPH, &Vorla::IMAGE_PHONOGRAPH, -17, 10 },
		{ HELD_CHOCOLATE, &Vorla::IMAGE_CHOCOLATE, -2, -8 },
		{ HELD_GLOVE, &Vorla::IMAGE_ZEN_GARDENGLOVE, -17, 15 },
		{ HELD_MONEY_SIGN, &Vorla::IMAGE_ZEN_MONEYSIGN, -17, -10 },
		{ HELD_WHEELBARROW, &Vorla::IMAGE_ZEN_WHEELBARROW, -20, -30 },
		{ HELD_TREE_FOOD, &Vorla::IMAGE_TREEFOOD, -15, 0 },
	};
	StartBoard();
	// Distinct images, so each call names its own.
	for (const Case& aCase : kCases)
		SizeImage(aCase.image, 30, 30);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.type);
		Hold(aCase.type);
		const std::vector<DrawCall> aCalls = DrawCursor();
		ASSERT_EQ(aCalls.size(), 1u);
		EXPECT_EQ(aCalls[0].mSource, *aCase.image);
		EXPECT_EQ(aCalls[0].mX, kOrigin + aCase.x);
		EXPECT_EQ(aCalls[0].mY, kOrigin + aCase.y);
	}
	Hold(HELD_NOTHING);
	EXPECT_TRUE(DrawCursor().empty());
}

TEST_F(BoardCursorTest, TheGoldenCanIsDrawnWithItsReticle)
{
	StartBoard(GAME_MODE_ZEN_GARDEN);
	SizeImage(&Vorla::IMAGE_ZEN_GOLDTOOLRETICLE, 150, 150);
	SizeImage(&Vorla::IMAGE_WATERINGCANGOLD, 40, 40);
	A().playerInfo->purchases[STORE_ITEM_GOLD_WATERING_CAN] = 1;
	Hold(HELD_WATERING_CAN);
	const std::vector<DrawCall> aCalls = DrawCursor();
	ASSERT_EQ(aCalls.size(), 2u);
	EXPECT_EQ(aCalls[0].mSource, Vorla::IMAGE_ZEN_GOLDTOOLRETICLE);
	EXPECT_EQ(aCalls[0].mX, kOrigin - 62);
	EXPECT_EQ(aCalls[0].mY, kOrigin - 37);
	EXPECT_EQ(aCalls[1].mSource, Vorla::IMAGE_WATERINGCANGOLD);
	EXPECT_EQ(aCalls[1].mX, kOrigin - 3);
	EXPECT_EQ(aCalls[1].mY, kOrigin + 12);
}

TEST_F(BoardCursorTest, TheCobAimShowsOnlyOverEmptyBoardBelowTheTop)
{
	StartBoard();
	SizeImage(&Vorla::IMAGE_COBCANNON_TARGET, 80, 60);
	Hold(HELD_COB_TARGET);
	MouseAt(500, 300);
	std::vector<DrawCall> aCalls = DrawCursor();
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mSource, Vorla::IMAGE_COBCANNON_TARGET);
	EXPECT_EQ(aCalls[0].mX, kOrigin - 11);
	EXPECT_EQ(aCalls[0].mY, kOrigin + 7);

	MouseAt(500, 79);
	EXPECT_TRUE(DrawCursor().empty());
	// Over the menu button the hit test finds something.
	MouseAt(739, 13);
	EXPECT_TRUE(DrawCursor().empty());
}

TEST_F(BoardCursorTest, TheGhostSitsOnTheCellUnderThePointer)
{
	StartBoard();
	CursorPreview* aPreview = B().cursorPreview;
	MouseAt(290, 330);
	aPreview->Update();
	EXPECT_FALSE(aPreview->visible);

	HoldPacketPlant(PEASHOOTER);
	aPreview->Update();
	EXPECT_TRUE(aPreview->visible);
	EXPECT_EQ(aPreview->gridX, 3);
	EXPECT_EQ(aPreview->gridY, 2);
	EXPECT_EQ(aPreview->x, B().GridToPixelX(3, 2));
	EXPECT_EQ(aPreview->y, B().GridToPixelY(3, 2));

	// Left of the vove there is no cell.
	MouseAt(20, 330);
	aPreview->Update();
	EXPECT_FALSE(aPreview->visible);
}

TEST_F(BoardCursorTest, TheGhostIsFadedAndInTheColumnModeFillsTheColumn)
{
	// The giant wall-nut is drawn from a plain image, so the recorder sees each copy.
	StartBoard();
	SizeImage(&Vorla::IMAGE_REANIM_WALLNUT_BODY, 60, 70);
	HoldPacketPlant(GIANT_WALLNUT);
	MouseAt(290, 330);
	B().cursorPreview->Update();
	std::vector<DrawCall> aCalls = DrawPreview();
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mColor, Vorla::Color(255, 255, 255, 100));

	StartBoard(GAME_MODE_COLUMN_AS_YOU_SEE_EM);
	SizeImage(&Vorla::IMAGE_REANIM_WALLNUT_BODY, 60, 70);
	HoldPacketPlant(GIANT_WALLNUT);
	MouseAt(290, 330);
	B().cursorPreview->Update();
	ASSERT_EQ(B().cursorPreview->gridY, 2);
	std::vector<int> aRows = { 2 };
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		if (aRow != 2 && B().CanPlantAt(3, aRow, GIANT_WALLNUT) == PLANTING_OK)
			aRows.push_back(aRow);
	}
	aCalls = DrawPreview();
	ASSERT_EQ(aCalls.size(), aRows.size());
	// Each copy 85 px per row from the pointed row, all faded.
	for (size_t i = 0; i < aCalls.size(); i++)
	{
		SCOPED_TRACE(aRows[i]);
		EXPECT_EQ(aCalls[i].mColor, Vorla::Color(255, 255, 255, 100));
		EXPECT_FLOAT_EQ(aCalls[i].mMatrix.m12 - aCalls[0].mMatrix.m12, (aRows[i] - 2) * 85.0f);
	}
}

} // namespace
} // namespace TarvonTest
