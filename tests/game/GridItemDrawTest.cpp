// Grid items and fog drawn into a recording image: the gravestone's cel and rise, the crater's
// picture, cel and place on each kind of ground, the ladder, what a see-through vase shows, the
// eaten puzzle brain, and the fog's colour pulse and its doubled last column.
#include "effects/Reanimator.h"
#include "framework/Common.h"
#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/BoardDrawTestKit.h"
#include "tests/support/ImageFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace TarvonTest
{
namespace
{

// Checks what grid items and fog put on the screen by drawing them into a recording image and
// reading back the draw calls: source picture, cel rectangle, position, matrix and colour. The
// fixture registers pictures of known size and cel grid, writes a sun of one part and makes a day
// board. A test then allocates an item on that board, sets its fields by hand, draws it and
// compares the calls with places worked out from the board's cell positions. No item is updated
// between draws, so the fields set by the test decide the picture. The fog tests reuse the fixture
// but draw the board's fog instead of an item.
class GridItemDrawTest : public ActorTest
{
protected:
	GridItemDrawTest()
	{
		// Size first, then the cel grid: 350 by 320 in 5 columns and 4 rows gives stones of 70 by
		// 80, and the mounds below come out at 70 by 40. The source rectangles expected by the
		// tests are multiples of these, so a size changed here has to be changed there too.
		mImages.Put(Vorla::IMAGE_TOMBSTONES, 350, 320, 5, 4);
		mImages.Put(Vorla::IMAGE_TOMBSTONE_MOUNDS, 350, 160, 5, 4);
		// The six crater pictures share one layout of two 60 by 60 cels, so a test tells them
		// apart by the picture drawn and tells the cels apart by the rectangle.
		for (Vorla::Image** aCrater : { &Vorla::IMAGE_CRATER, &Vorla::IMAGE_CRATER_FADING, &Vorla::IMAGE_CRATER_WATER_DAY,
				 &Vorla::IMAGE_CRATER_WATER_NIGHT, &Vorla::IMAGE_CRATER_ROOF_LEFT, &Vorla::IMAGE_CRATER_ROOF_CENTER })
			mImages.Put(*aCrater, 120, 60, 2, 1);
		mImages.Put(Vorla::IMAGE_REANIM_RIRIRA_LADDER_5, 40, 100);
		// Cels of 60 by 80, three to a row: the vase tests expect the back from the top row and
		// the front from the bottom row, in the same column.
		mImages.Put(Vorla::IMAGE_SCARY_POT, 180, 160, 3, 2);
		mImages.Put(Vorla::IMAGE_PLANTSHADOW2, 60, 20);
		mImages.Put(Vorla::IMAGE_SEEDS, 450, 70, 9, 1);
		mImages.Put(Vorla::IMAGE_BRAIN, 40, 40);
		mImages.Put(Vorla::IMAGE_FOG, 480, 60, 8, 1);
		// The sun's files have to be on disk before the definitions are loaded below.
		WriteSun();
		// A sun left loaded by an earlier test of the process would hide this one.
		ReanimatorFreeDefinitions();
		ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
		Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		aBoard.level = 2;
	}

	// A sun of one part, so that each sun drawn leaves one call.
	void WriteSun()
	{
		WritePNGFile(mTemp.File("res/reanim/Sun_Sun1.png"), 10, 10, 0xFFFFE020);
		WriteReanim("Sun", "<fps>12</fps><track><name>Sun1</name><t><x>0</x><y>0</y><f>0</f>"
						   "<i>IMAGE_REANIM_Sun_Sun1</i></t><t><x>0</x></t></track>");
	}

	// Takes a slot straight from the board's array and sets no more than type and cell, so state,
	// counters and contents are up to the caller. The reference points into the board's storage
	// and must not outlive the board.
	GridItem& Item(GridItemType theType, int theCol, int theRow)
	{
		GridItem* anItem = mBoard->gridItems.DataArrayAlloc();
		anItem->gridItemType = theType;
		anItem->gridX = theCol;
		anItem->gridY = theRow;
		return *anItem;
	}

	// Starts a new screen for each draw, so calls of an earlier draw are not counted again. The
	// caller gets a copy of the calls, while mScreen keeps the image alive for CallsOf until the
	// next draw replaces it.
	std::vector<DrawCall> Draw(GridItem& theItem)
	{
		mScreen = std::make_unique<WideScreen>();
		theItem.DrawGridItem(mScreen->G());
		return mScreen->mImage.mCalls;
	}

	// Expected places are built on the board's own cell positions, so the tests pin an item's
	// offset from its cell and not the layout of the board.
	int CellX(int theCol, int theRow) { return mBoard->GridToPixelX(theCol, theRow); }
	int CellY(int theCol, int theRow) { return mBoard->GridToPixelY(theCol, theRow); }

	ScopedImages mImages;
	std::unique_ptr<WideScreen> mScreen;
};

// The point a scaled draw keeps in place: its top-left corner.
float CornerX(const DrawCall& theCall)
{
	// The matrix carries the centre of the source rectangle, so half the scaled width is taken off
	// to reach the left edge. For a 40 wide picture at 0.8 the centre lies 16 pixels right of the
	// corner. The screen's own left margin is removed to get board pixels.
	return theCall.mMatrix.m02 - WideScreen::kLeft - theCall.mSrc.mWidth * 0.5f * theCall.mMatrix.m00;
}
float CornerY(const DrawCall& theCall)
{
	return theCall.mMatrix.m12 - WideScreen::kTop - theCall.mSrc.mHeight * 0.5f * theCall.mMatrix.m11;
}

// The board-pixel box around the corners of a triangle draw.
Vorla::TRect<float> Bounds(const DrawCall& theCall)
{
	// Starting far outside the board lets the first corner replace all four limits.
	float aLeft = 1e9f, aTop = 1e9f, aRight = -1e9f, aBottom = -1e9f;
	for (const Vorla::TriVertex& aCorner : theCall.mCorners)
	{
		aLeft = std::min(aLeft, aCorner.x);
		aTop = std::min(aTop, aCorner.y);
		aRight = std::max(aRight, aCorner.x);
		aBottom = std::max(aBottom, aCorner.y);
	}
	// The corners are relative to the call's own offset, so mX and mY are added back after the
	// screen margins are removed.
	return Vorla::TRect<float>(aLeft - WideScreen::kLeft + float(theCall.mX), aTop - WideScreen::kTop + float(theCall.mY),
		aRight - aLeft, aBottom - aTop);
}

// Draws the same stone at counter 0, where nothing may appear, and at 100, where the mound and the
// full stone are expected in that order.
TEST_F(GridItemDrawTest, AGravestoneShowsItsCelOnceRisen)
{
	struct Case
	{
		const char* mName;
		int mCol;
		int mRow;
		GridItemState mState;
		int mLook;
		int mCelCol;
		int mCelRow;
	};
	// The cel column is the look modulo 5. The top row takes cel row 1 even for a special stone, a
	// special stone elsewhere takes row 0, and the others take 2 plus the look's parity: look 14
	// gives column 4, row 2, and look 9 gives column 4, row 3.
	const Case kCases[] = {
		{ "top row", 4, 0, GRIDITEM_STATE_NORMAL, 7, 2, 1 },
		{ "top row, special", 4, 0, GRIDITEM_STATE_GRAVESTONE_SPECIAL, 7, 2, 1 },
		{ "special", 5, 2, GRIDITEM_STATE_GRAVESTONE_SPECIAL, 13, 3, 0 },
		{ "even look", 6, 3, GRIDITEM_STATE_NORMAL, 14, 4, 2 },
		{ "odd look", 7, 4, GRIDITEM_STATE_NORMAL, 9, 4, 3 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mBoard->gridCelLook[aCase.mCol][aCase.mRow] = aCase.mLook;
		// Unequal offsets of opposite sign show a swapped axis or a lost sign. With them the stone
		// stands at cell x + 3 - 4 = x - 1 and cell y - 2 - 9 = y - 11.
		mBoard->gridCelOffset[aCase.mCol][aCase.mRow][0] = 3;
		mBoard->gridCelOffset[aCase.mCol][aCase.mRow][1] = -2;
		GridItem& aStone = Item(GRIDITEM_GRAVESTONE, aCase.mCol, aCase.mRow);
		aStone.gridItemState = aCase.mState;
		aStone.gridItemCounter = 0;
		EXPECT_TRUE(Draw(aStone).empty());

		aStone.gridItemCounter = 100;
		const std::vector<DrawCall> aCalls = Draw(aStone);
		// Asserted rather than expected, since the two elements are read right after it.
		ASSERT_EQ(aCalls.size(), 2u);
		const DrawCall& aMound = aCalls[0];
		const DrawCall& aCel = aCalls[1];
		EXPECT_EQ(aMound.mSource, Vorla::IMAGE_TOMBSTONE_MOUNDS);
		EXPECT_EQ(aMound.mSrc, Vorla::TRect<int>(aCase.mCelCol * 70, aCase.mCelRow * 40, 70, 40));
		EXPECT_EQ(aCel.mSource, Vorla::IMAGE_TOMBSTONES);
		EXPECT_EQ(aCel.mSrc, Vorla::TRect<int>(aCase.mCelCol * 70, aCase.mCelRow * 80, 70, 80));
		const int aX = CellX(aCase.mCol, aCase.mRow) + 3 - 4;
		const int aTop = CellY(aCase.mCol, aCase.mRow) - 2 - 9;
		EXPECT_EQ(WideScreen::X(aCel), aX);
		EXPECT_EQ(WideScreen::Y(aCel), aTop);
		EXPECT_EQ(WideScreen::X(aMound), aX);
		// The mound's bottom on the stone's bottom.
		EXPECT_EQ(WideScreen::Y(aMound) + 40, aTop + 80);
		aStone.GridItemDie();
	}
}

TEST_F(GridItemDrawTest, ARisingStoneGrowsFromTheGroundAndSinksUnderAGraveBuster)
{
	GridItem& aStone = Item(GRIDITEM_GRAVESTONE, 6, 2);
	// The vertical offset of this cell is zeroed because the bottom line worked out next leaves it
	// out.
	mBoard->gridCelOffset[6][2][1] = 0;
	const int aBottom = CellY(6, 2) - 9 + 80;
	// Halfway up: part of the stone, standing lower than at the end.
	aStone.gridItemCounter = 50;
	Draw(aStone);
	std::vector<DrawCall> aCalls = CallsOf(mScreen->mImage, Vorla::IMAGE_TOMBSTONES);
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_GT(aCalls[0].mSrc.mHeight, 0);
	EXPECT_LT(aCalls[0].mSrc.mHeight, 80);
	// The visible part reaches below the final ground line, so the stone is drawn lower as well as
	// shorter while it rises.
	EXPECT_GT(WideScreen::Y(aCalls[0]) + aCalls[0].mSrc.mHeight, aBottom);

	// A grave buster that has just begun eating lowers the risen stone by 10 and shortens it by as much.
	aStone.gridItemCounter = 100;
	Plant* aBuster = mBoard->NewPlant(6, 2, GRAVE_BUSTER, SEED_NONE);
	ASSERT_NE(aBuster, nullptr);
	aBuster->state = STATE_GRAVE_BUSTER_EATING;
	// The countdown runs from 400 at the start of the meal to 0 at its end, and the stone's loss
	// grows as it falls: 10 rows at 400, 40 rows at 0.
	aBuster->stateCountdown = 400;
	Draw(aStone);
	aCalls = CallsOf(mScreen->mImage, Vorla::IMAGE_TOMBSTONES);
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mSrc.mHeight, 70);
	// The top lies 20 below that of an untouched stone, and with 70 rows left the picture ends 10
	// below the usual bottom line.
	EXPECT_EQ(WideScreen::Y(aCalls[0]), aBottom - 80 + 10 + 10);
	// At its end 40 of the 80 rows are gone.
	aBuster->stateCountdown = 0;
	Draw(aStone);
	aCalls = CallsOf(mScreen->mImage, Vorla::IMAGE_TOMBSTONES);
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mSrc.mHeight, 40);
}

TEST_F(GridItemDrawTest, CratersTakeThePictureAndCelOfTheirGround)
{
	struct Case
	{
		const char* mName;
		StageBackground mBackground;
		int mCol;
		int mRow;
		bool mWater;
		int mCounter;
		Vorla::Image** mImage;
		int mCel;
		float mDX;
		float mDY;
	};
	// The sum is three quarters of pi, as the 2 pi in the middle is a whole turn, so the bob is 2
	// * sin(3 pi / 4), about 1.41 pixels down. The last term is the quarter period set through
	// mainCounter in the loop.
	const float aBob = float(2.0 * std::sin(Vorla::kPi / 4.0 + 2.0 * Vorla::kPi + Vorla::kPi / 2.0));
	// The counters 9000 and 8999 stand on either side of the step from fresh to fading. On grass
	// the step changes the picture and the cel tells day from night; on water and roof the picture
	// stays and the step moves from cel 0 to cel 1. Roof columns 4 and 5 pin where the left
	// picture gives way to the centre one.
	const Case kCases[] = {
		{ "day grass", BACKGROUND_DAY, 3, 1, false, 9000, &Vorla::IMAGE_CRATER, 0, -8, 40 },
		{ "day grass fading", BACKGROUND_DAY, 3, 1, false, 8999, &Vorla::IMAGE_CRATER_FADING, 0, -8, 40 },
		{ "night grass", BACKGROUND_NIGHT, 3, 1, false, 9000, &Vorla::IMAGE_CRATER, 1, -8, 40 },
		{ "night grass fading", BACKGROUND_NIGHT, 3, 1, false, 8999, &Vorla::IMAGE_CRATER_FADING, 1, -8, 40 },
		{ "day water", BACKGROUND_POOL, 1, 2, true, 9000, &Vorla::IMAGE_CRATER_WATER_DAY, 0, -8, 40 + aBob },
		{ "day water fading", BACKGROUND_POOL, 1, 2, true, 8999, &Vorla::IMAGE_CRATER_WATER_DAY, 1, -8, 40 + aBob },
		{ "night water", BACKGROUND_FOG, 1, 2, true, 9000, &Vorla::IMAGE_CRATER_WATER_NIGHT, 0, -8, 40 + aBob },
		{ "roof left", BACKGROUND_ROOF, 2, 1, false, 9000, &Vorla::IMAGE_CRATER_ROOF_LEFT, 0, 8, 24 },
		{ "roof left fading", BACKGROUND_ROOF, 4, 1, false, 8999, &Vorla::IMAGE_CRATER_ROOF_LEFT, 1, 8, 24 },
		{ "roof centre", BACKGROUND_ROOF, 5, 1, false, 9000, &Vorla::IMAGE_CRATER_ROOF_CENTER, 0, 10, 31 },
		{ "roof centre fading", BACKGROUND_NIGHT_ROOF, 6, 1, false, 8999, &Vorla::IMAGE_CRATER_ROOF_CENTER, 1, 10, 31 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The background and the cell's ground are set before the draw and before the cell
		// position is asked for, so both sides of the comparison see the same board.
		mBoard->background = aCase.mBackground;
		mBoard->gridSquareType[aCase.mCol][aCase.mRow] = aCase.mWater ? CELL_WATER : CELL_GRASS;
		// A quarter of the bobbing's period.
		mBoard->mainCounter = 250;
		GridItem& aCrater = Item(GRIDITEM_CRATER, aCase.mCol, aCase.mRow);
		aCrater.gridItemCounter = aCase.mCounter;
		const std::vector<DrawCall> aCalls = Draw(aCrater);
		ASSERT_EQ(aCalls.size(), 1u);
		EXPECT_EQ(aCalls[0].mSource, *aCase.mImage);
		EXPECT_EQ(aCalls[0].mSrc, Vorla::TRect<int>(aCase.mCel * 60, 0, 60, 60));
		EXPECT_FLOAT_EQ(float(aCalls[0].mX) - WideScreen::kLeft, CellX(aCase.mCol, aCase.mRow) + aCase.mDX);
		// Compared with a tolerance because the bob makes the water rows fractional.
		EXPECT_NEAR(float(aCalls[0].mY) - WideScreen::kTop, CellY(aCase.mCol, aCase.mRow) + aCase.mDY, 1e-3);
		EXPECT_EQ(aCalls[0].mColor.mAlpha, 255);
		aCrater.GridItemDie();
	}
}

TEST_F(GridItemDrawTest, ACraterFadesOverItsLastTicks)
{
	GridItem& aCrater = Item(GRIDITEM_CRATER, 3, 1);
	// Alpha is 255 * counter / 25 rounded down: 24 gives 244.8 and so 244, and 1 gives 10. At 25
	// the crater is still opaque, which makes it the last tick before the fade.
	for (const auto& [aCounter, anAlpha] : { std::pair { 25, 255 }, { 24, 244 }, { 10, 102 }, { 1, 10 } })
	{
		aCrater.gridItemCounter = aCounter;
		const std::vector<DrawCall> aCalls = Draw(aCrater);
		ASSERT_EQ(aCalls.size(), 1u);
		EXPECT_EQ(aCalls[0].mColor.mAlpha, anAlpha) << aCounter;
	}
}

TEST_F(GridItemDrawTest, TheLadderLeansOnItsCellAtFourFifths)
{
	GridItem& aLadder = Item(GRIDITEM_LADDER, 5, 3);
	const std::vector<DrawCall> aCalls = Draw(aLadder);
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mSource, Vorla::IMAGE_REANIM_RIRIRA_LADDER_5);
	EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m00, 0.8f);
	EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m11, 0.8f);
	// The corner is checked and not the translation: the 40 by 100 picture at 0.8 measures 32 by
	// 80, so its centre lies 16 right of and 40 below this corner.
	EXPECT_FLOAT_EQ(CornerX(aCalls[0]), float(CellX(5, 3) + 25));
	EXPECT_FLOAT_EQ(CornerY(aCalls[0]), float(CellY(5, 3) - 4));
}

TEST_F(GridItemDrawTest, ASeeThroughVaseShowsWhatItHolds)
{
	ReanimatorCache aCache;
	aCache.ReanimatorCacheInitialize();
	ReanimatorCache* const anOldCache = mApp->reanimatorCache;
	// The app points at a cache local to this test, so the old pointer has to be put back before
	// the local one is disposed of and goes out of scope.
	mApp->reanimatorCache = &aCache;
	Vorla::MemoryImage* aPictures[NUM_CACHED_RIRIRA_IMAGES] = {};
	for (RiriraType aType : { RIRIRA, FOOTBALL_RIRIRA, GARGANTUAR, REDEYED_GARGANTUAR })
	{
		// One picture for each type used below, so finding it among the calls also proves that the
		// right type was looked up.
		aPictures[aType] = new Vorla::MemoryImage();
		aPictures[aType]->Create(100, 100);
		aCache.ririraImages[aType] = aPictures[aType];
	}
	struct Case
	{
		const char* mName;
		int mContent;
		SeedType mSeed;
		RiriraType mRirira;
		Vorla::Image* mPicture;
		float mScale;
		float mDX;
		float mDY;
	};
	// Built after the loop above because the rows copy the picture pointers, which are null until
	// then. Content 1 is read with the seed type and 2 with the zombie type; the unused field is
	// set to its none value.
	const Case kCases[] = {
		{ "plant", 1, PEASHOOTER, RIRIRA_NONE, Vorla::IMAGE_SEEDS, 0.7f, 23, 33 },
		{ "zombie", 2, SEED_NONE, RIRIRA, aPictures[RIRIRA], 0.4f, 6, 19 },
		{ "football zombie", 2, SEED_NONE, FOOTBALL_RIRIRA, aPictures[FOOTBALL_RIRIRA], 0.4f, 1, 16 },
		{ "gargantuar", 2, SEED_NONE, GARGANTUAR, aPictures[GARGANTUAR], 0.3f, 15, 26 },
		{ "red-eyed gargantuar", 2, SEED_NONE, REDEYED_GARGANTUAR, aPictures[REDEYED_GARGANTUAR], 0.3f, 15, 26 },
	};
	// The vase's own corner, 5 left of and 15 above its cell; the offsets in the table count from
	// here.
	const float aX = float(CellX(4, 2) - 5);
	const float aY = float(CellY(4, 2) - 15);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		GridItem& aVase = Item(GRIDITEM_SCARY_POT, 4, 2);
		// The leaf look selects the middle cel column, hence x 60 in the rectangles below.
		aVase.gridItemState = GRIDITEM_STATE_SCARY_POT_LEAF;
		aVase.scaryPotType = aCase.mContent;
		aVase.seedType = aCase.mSeed;
		aVase.ririraType = aCase.mRirira;
		// Closed: shadow and front only.
		std::vector<DrawCall> aCalls = Draw(aVase);
		ASSERT_EQ(aCalls.size(), 2u);
		EXPECT_EQ(aCalls[1].mSrc, Vorla::TRect<int>(60, 80, 60, 80));
		EXPECT_EQ(aCalls[1].mColor.mAlpha, 255);

		// With 50 the back is drawn too and the contents come between it and the front, so at
		// least four calls are needed: shadow, back, contents, front.
		aVase.transparentCounter = 50;
		aCalls = Draw(aVase);
		ASSERT_GE(aCalls.size(), 4u);
		EXPECT_EQ(aCalls[0].mSource, Vorla::IMAGE_PLANTSHADOW2);
		EXPECT_EQ(aCalls[1].mSource, Vorla::IMAGE_SCARY_POT);
		EXPECT_EQ(aCalls[1].mSrc, Vorla::TRect<int>(60, 0, 60, 80));
		const std::vector<DrawCall> aContent = CallsOf(mScreen->mImage, aCase.mPicture);
		ASSERT_EQ(aContent.size(), 1u);
		EXPECT_FLOAT_EQ(aContent[0].mMatrix.m00, aCase.mScale);
		// The centre is turned back into a corner, so the table can give plain offsets for
		// pictures of different size and scale.
		EXPECT_NEAR(CornerX(aContent[0]), aX + aCase.mDX, 1e-3);
		EXPECT_NEAR(CornerY(aContent[0]), aY + aCase.mDY, 1e-3);
		// The front last, faded to 58.
		EXPECT_EQ(aCalls.back().mSource, Vorla::IMAGE_SCARY_POT);
		EXPECT_EQ(aCalls.back().mSrc, Vorla::TRect<int>(60, 80, 60, 80));
		EXPECT_EQ(aCalls.back().mColor.mAlpha, 58);
		aVase.GridItemDie();
	}
	mApp->reanimatorCache = anOldCache;
	aCache.ReanimatorCacheDispose();
}

TEST_F(GridItemDrawTest, ASunVaseShowsOneHalfSizedSunPerSun)
{
	const float aX = float(CellX(4, 2) - 5);
	const float aY = float(CellY(4, 2) - 15);
	// The place of each sun by its index. The sixth equals the first, so with six suns two of them
	// lie on the same spot.
	const float kPlaces[][2] = { { 42, 62 }, { 45, 42 }, { 36, 52 }, { 48, 57 }, { 47, 47 }, { 42, 62 } };
	// The sun at full size, for its measure.
	WideScreen aFull;
	// Drawn on a screen of its own, so the measure does not mix with the calls of the vase.
	ReanimatorCache::DrawReanimatorFrame(aFull.G(), 0.0f, 0.0f, ReanimationType::Sun, nullptr, DrawVariation::Normal);
	ASSERT_EQ(aFull.mImage.mCalls.size(), 1u);
	const Vorla::TRect<float> aFullBox = Bounds(aFull.mImage.mCalls[0]);
	ASSERT_GT(aFullBox.mWidth, 0.0f);
	for (int aSuns : { 1, 4, 6 })
	{
		SCOPED_TRACE(aSuns);
		GridItem& aVase = Item(GRIDITEM_SCARY_POT, 4, 2);
		aVase.scaryPotType = 3;
		aVase.sunCount = aSuns;
		aVase.transparentCounter = 50;
		Draw(aVase);
		std::vector<DrawCall> aSunCalls;
		// The sun's part has no picture variable to search for, so its calls are found by leaving
		// out the vase's own pictures.
		for (const DrawCall& aCall : mScreen->mImage.mCalls)
			if (aCall.mSource != Vorla::IMAGE_SCARY_POT && aCall.mSource != Vorla::IMAGE_PLANTSHADOW2)
				aSunCalls.push_back(aCall);
		// Stops the test on a wrong count before the loop indexes the calls. It relies on the sun
		// having one part and thus one call.
		ASSERT_EQ(int(aSunCalls.size()), aSuns);
		for (int i = 0; i < aSuns; i++)
		{
			SCOPED_TRACE(i);
			const Vorla::TRect<float> aBox = Bounds(aSunCalls[size_t(i)]);
			// The part at half size, its corner on the sun's place (triangle corners lie half a pixel up
			// and left of the pixels they cover).
			EXPECT_NEAR(aBox.mWidth, aFullBox.mWidth * 0.5f, 1e-3);
			EXPECT_NEAR(aBox.mHeight, aFullBox.mHeight * 0.5f, 1e-3);
			EXPECT_NEAR(aBox.mX + 0.5f, aX + kPlaces[i][0], 1e-3);
			EXPECT_NEAR(aBox.mY + 0.5f, aY + kPlaces[i][1], 1e-3);
		}
		aVase.GridItemDie();
	}
}

TEST_F(GridItemDrawTest, AnEatenPuzzleBrainLiesFlat)
{
	GridItem& aBrain = Item(GRIDITEM_IRIRIRA_BRAIN, 0, 2);
	aBrain.posX = 20;
	aBrain.posY = 250;
	std::vector<DrawCall> aCalls = Draw(aBrain);
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(WideScreen::X(aCalls[0]), 20);
	EXPECT_EQ(WideScreen::Y(aCalls[0]), 250);

	// The squashed brain keeps its 40 pixel width but is a quarter as high, 10 pixels, and its top
	// moves down 20, from 250 to 270.
	aBrain.gridItemState = GRIDITEM_STATE_BRAIN_SQUISHED;
	aCalls = Draw(aBrain);
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mSource, Vorla::IMAGE_BRAIN);
	EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m00, 1.0f);
	EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m11, 0.25f);
	EXPECT_FLOAT_EQ(CornerX(aCalls[0]), 20.0f);
	EXPECT_FLOAT_EQ(CornerY(aCalls[0]), 270.0f);
}

class FogDrawTest : public GridItemDrawTest
{
protected:
	FogDrawTest()
	{
		mBoard->background = BACKGROUND_FOG;
		// With no offset a fog cell stands at its plain place, column * 80 - 15; the last test
		// sets an offset to see the fog shift.
		mBoard->fogOffset = 0.0f;
	}
	std::vector<DrawCall> DrawFog()
	{
		mScreen = std::make_unique<WideScreen>();
		mBoard->DrawFog(mScreen->G());
		// Calls with other pictures are dropped, so a count of calls is a count of fog pieces.
		return CallsOf(mScreen->mImage, Vorla::IMAGE_FOG);
	}
};

// Fills a single cell at a time, so the one call left belongs to it. No case uses column 8, which
// is drawn twice.
TEST_F(FogDrawTest, FogPulsesByCellAndClock)
{
	struct Case
	{
		const char* mName;
		int mClock;
		int mCol;
		int mRow;
		int mLook;
		int mRedGreen;
		int mBlue;
	};
	// At clock 0 the pulse is the cell's phase alone; at 1125 both waves stand at their top.
	const Case kCases[] = {
		{ "corner, clock 0", 0, 0, 0, 0, 235, 242 },
		{ "corner, look 10", 0, 0, 0, 10, 220, 232 },
		{ "column 1, row 3, clock 0", 0, 1, 3, 4, 213, 227 },
		{ "corner, clock 1125", 1125, 0, 0, 0, 217, 230 },
		{ "corner, a whole period later", 1125 + 4500, 0, 0, 0, 217, 230 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		for (auto& aColumn : mBoard->gridCelFog)
			for (int& aCell : aColumn)
				aCell = 0;
		// The fog value of a cell is passed on as the colour's alpha, while the pulse dims red and
		// green alike and blue a little less.
		mBoard->gridCelFog[aCase.mCol][aCase.mRow] = 77;
		mBoard->gridCelLook[aCase.mCol][aCase.mRow] = aCase.mLook;
		mBoard->mainCounter = aCase.mClock;
		const std::vector<DrawCall> aCalls = DrawFog();
		ASSERT_EQ(aCalls.size(), 1u);
		EXPECT_EQ(aCalls[0].mColor, Vorla::Color(aCase.mRedGreen, aCase.mRedGreen, aCase.mBlue, 77));
		// The look wraps at the eight fog cels: look 10 takes cel 2, at x 120.
		EXPECT_EQ(aCalls[0].mSrc.mX, aCase.mLook % 8 * 60);
		EXPECT_FLOAT_EQ(float(aCalls[0].mX) - WideScreen::kLeft, float(aCase.mCol * 80 - 15));
		EXPECT_FLOAT_EQ(float(aCalls[0].mY) - WideScreen::kTop, float(20 + 85 * aCase.mRow));
	}
}

TEST_F(FogDrawTest, TheLastColumnIsDrawnTwiceAndEmptyCellsNotAtAll)
{
	for (auto& aColumn : mBoard->gridCelFog)
		for (int& aCell : aColumn)
			aCell = 0;
	mBoard->gridCelFog[8][6] = 200;
	// Row band 6 takes its look from row 0.
	mBoard->gridCelLook[8][0] = 0;
	// A shift of 100 puts column 8 at 100 + 640 - 15 = 725, and the second copy one column further
	// right at 805.
	mBoard->fogOffset = 100.0f;
	mBoard->mainCounter = 0;
	const std::vector<DrawCall> aCalls = DrawFog();
	ASSERT_EQ(aCalls.size(), 2u);
	EXPECT_FLOAT_EQ(float(aCalls[0].mX) - WideScreen::kLeft, 100.0f + 640.0f - 15.0f);
	EXPECT_FLOAT_EQ(float(aCalls[1].mX) - WideScreen::kLeft, 100.0f + 640.0f - 15.0f + 80.0f);
	EXPECT_FLOAT_EQ(float(aCalls[0].mY) - WideScreen::kTop, float(20 + 85 * 6));
	// Column 8's phase is 8 thirds of a turn, row band 6's 36 sevenths of a half turn.
	for (const DrawCall& aCall : aCalls)
		EXPECT_EQ(aCall.mColor, Vorla::Color(248, 248, 250, 200));
}

} // namespace
} // namespace TarvonTest
