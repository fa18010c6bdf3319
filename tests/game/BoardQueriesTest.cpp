// Tests of the board's queries and area effects: gravestone placement and the special stone's
// draw, craters closing, blasts on zombies, ladders and plants, the row fire and its going out,
// the tool buttons' places and use, and the reasons the seed chooser marks a seed.
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/GridItem.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "tests/game/PlantingTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace TarvonTest
{
namespace
{

// Builds a small board for each case, places actors by hand, calls the board's queries or area
// effects and reads the changed fields directly. The helpers work on mBoard, so an actor lands on
// the board that was made last. Where a method draws random numbers, the test seeds the generator,
// runs the method, seeds it again and repeats the expected draws. Comparing the next number after
// both runs then fixes the count and the order of the draws as well as the result.
class BoardQueriesTest : public PlantingTest
{
protected:
	// Leaves the scene of MakeActorBoard at its default; a test that needs a board outside play
	// calls MakeActorBoard itself with APP_SCENE_LEVEL_INTRO.
	Board& Playing(int theMode = GAME_MODE_ADVENTURE, StageBackground theBackground = BACKGROUND_DAY)
	{
		return MakeActorBoard(theMode, theBackground);
	}
	// Takes a slot from the pool and initialises it directly, so the kind asked for is the kind
	// made. AddRiriraInRow could turn the request into another kind or refuse it.
	Ririra& AddRirira(RiriraType theType, int theRow)
	{
		Ririra* aRirira = mBoard->zombies.DataArrayAlloc();
		aRirira->RiriraInitialize(theRow, theType, false, nullptr, -1);
		// Brings the whole-number place in line with the float one, cutting off the fraction, so
		// both agree although no update has run.
		aRirira->x = static_cast<int>(aRirira->posX);
		aRirira->y = static_cast<int>(aRirira->posY);
		return *aRirira;
	}
	// Returns pointers into the board's own list, in its order. The gravestone test relies on that
	// order being the order in which the stones were added.
	std::vector<GridItem*> Live(GridItemType theType)
	{
		std::vector<GridItem*> aList;
		for (GridItem& anItem : mBoard->gridItems)
			if (!anItem.dead && anItem.gridItemType == theType)
				aList.push_back(&anItem);
		return aList;
	}
};

// Asks for five stones in a column where only rows 0, 2 and 4 can take one, so the method has to
// stop at three instead of drawing rows for ever.
TEST_F(BoardQueriesTest, GravestonesGoOnlyWhereTheColumnHasRoom)
{
	Board& aBoard = Playing();
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		aBoard.gridSquareType[4][aRow] = CELL_GRASS;
	// Dirt closes row 1, a cell of no type closes row 5 and the crater below closes row 3.
	aBoard.gridSquareType[4][1] = CELL_DIRT;
	aBoard.gridSquareType[4][5] = CELL_NONE;
	aBoard.AddACrater(4, 3);
	ASSERT_FALSE(aBoard.CanAddGraveStoneAt(4, 3));

	// Two generators are at work: the level's own, seeded with 77, picks the rows, and the global
	// one, seeded with 5, sets each stone's counter.
	Vorla::MTRand aLevel(77);
	Vorla::SRand(5);
	aBoard.AddGraveStones(4, 5, aLevel);
	const std::vector<GridItem*> aStones = Live(GRIDITEM_GRAVESTONE);
	ASSERT_EQ(aStones.size(), 3u);
	// Rows in the order the level generator drew them; readiness from the global generator.
	std::vector<int> aRows;
	for (GridItem* aStone : aStones)
		aRows.push_back(aStone->gridY);
	EXPECT_EQ(aRows, (std::vector<int> { 4, 0, 2 }));
	// The same rows from a reference walk of the level generator, redrawing refused rows.
	Vorla::MTRand aReference(77);
	std::vector<int> aDrawn;
	// Each draw covers rows 0 to 5. A closed row or one already used is thrown away but still
	// costs a draw, just as in the method.
	while (aDrawn.size() < 3)
	{
		const int aRow = static_cast<int>(aReference.Next(6u));
		if ((aRow == 0 || aRow == 2 || aRow == 4) && std::find(aDrawn.begin(), aDrawn.end(), aRow) == aDrawn.end())
			aDrawn.push_back(aRow);
	}
	EXPECT_EQ(aRows, aDrawn);
	// Equal next numbers show that AddGraveStones drew exactly as often as this walk, with no
	// further try after the third stone.
	EXPECT_EQ(aLevel.Next(), aReference.Next());
	Vorla::SRand(5);
	for (GridItem* aStone : aStones)
	{
		// One global draw per stone, negated, in the order the stones were placed; the loop must
		// follow the same order to match.
		EXPECT_EQ(aStone->gridItemCounter, -Vorla::Rand(50));
		// The order grows by 10000 per row: the stone in row 4 gets 40000 + 301003 = 341003.
		EXPECT_EQ(aStone->renderOrder, aStone->gridY * 10000 + 301003);
		EXPECT_EQ(aStone->gridX, 4);
	}
	EXPECT_EQ(aBoard.GetGraveStonesCount(), 3);
	EXPECT_EQ(aBoard.GetGraveStoneCount(), 3);
}

TEST_F(BoardQueriesTest, TheSpecialGravestoneDrawsOnlyWhenThereAreStones)
{
	Board& aBoard = Playing();
	Vorla::SRand(9);
	aBoard.PickSpecialGraveStone();
	// This is the first number after the seed only if the call above drew nothing, which the same
	// seed then confirms.
	const int aNext = Vorla::Rand();
	Vorla::SRand(9);
	EXPECT_EQ(aNext, Vorla::Rand());

	GridItem* aFirst = aBoard.AddAGraveStone(1, 1);
	GridItem* aSecond = aBoard.AddAGraveStone(2, 2);
	Vorla::SRand(9);
	aBoard.PickSpecialGraveStone();
	Vorla::SRand(9);
	// The draw is an index into the stones in the order they were added: 0 takes the first, 1 the
	// second.
	GridItem* aChosen = Vorla::Rand(2) == 0 ? aFirst : aSecond;
	EXPECT_EQ(aChosen->gridItemState, GRIDITEM_STATE_GRAVESTONE_SPECIAL);
	EXPECT_EQ((aChosen == aFirst ? aSecond : aFirst)->gridItemState, GRIDITEM_STATE_NORMAL);
}

// The crater counts 2, 1, 0 and dies on the second update. The stone goes from 99 to 100 on the
// first and then stays at 100, its upper limit.
TEST_F(BoardQueriesTest, CratersCloseDuringPlayAndStonesGrowWhileEnabled)
{
	Board& aBoard = Playing();
	GridItem* aCrater = aBoard.AddACrater(2, 2);
	EXPECT_EQ(aCrater->renderOrder, 2 * 10000 + 200001);
	aCrater->gridItemCounter = 2;
	GridItem* aStone = aBoard.AddAGraveStone(3, 3);
	aStone->gridItemCounter = 99;
	aBoard.enableGraveStones = true;
	aBoard.UpdateGridItems();
	EXPECT_EQ(aCrater->gridItemCounter, 1);
	EXPECT_EQ(aStone->gridItemCounter, 100);
	aBoard.UpdateGridItems();
	EXPECT_TRUE(aCrater->dead);
	EXPECT_EQ(aStone->gridItemCounter, 100);

	// Outside play craters stay; stones rest while gravestones are not enabled.
	Board& anIntro = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY, APP_SCENE_LEVEL_INTRO);
	GridItem* aKept = anIntro.AddACrater(2, 2);
	GridItem* aResting = anIntro.AddAGraveStone(3, 3);
	aResting->gridItemCounter = 10;
	anIntro.UpdateGridItems();
	EXPECT_FALSE(aKept->dead);
	EXPECT_EQ(aResting->gridItemCounter, 10);
	EXPECT_EQ(anIntro.AddALadder(5, 1)->renderOrder, 10000 + 302800);
}

// A blast centred in row 1 with a row range of 1 reaches rows 0 to 2. The zombie in row 2 is hit
// and the one in row 4 is not, while the boss in row 4 is hit because the row range does not hold
// for it.
TEST_F(BoardQueriesTest, ABlastHitsItsRowsTheBossAnywhereAndLaddersAround)
{
	Board& aBoard = Playing();
	Ririra& aNear = AddRirira(RIRIRA, 2);
	Ririra& aFar = AddRirira(RIRIRA, 4);
	Ririra& aBoss = AddRirira(BOSS, 4);
	aBoss.phase = PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT;
	aNear.posX = 400.0f;
	aNear.x = 400;
	const Vorla::TRect<int> aRect = aNear.GetRiriraRect();
	const int aX = aRect.mX + aRect.mWidth / 2;
	const int aY = aRect.mY + aRect.mHeight / 2;
	// The far zombie and the boss stand in the same place, three rows away.
	aFar.ririraRect = aNear.ririraRect;
	aFar.x = aNear.x;
	aFar.y = aNear.y;
	aFar.posX = aNear.posX;
	aFar.posY = aNear.posY;
	aBoss.ririraRect = aNear.ririraRect;
	aBoss.x = aNear.x;
	aBoss.y = aNear.y;
	aBoss.posX = aNear.posX;
	aBoss.posY = aNear.posY;
	// With equal rectangles all three lie at the same distance from the blast, so only row and
	// kind can explain who is hit.
	ASSERT_EQ(aFar.GetRiriraRect(), aRect);
	ASSERT_EQ(aBoss.GetRiriraRect(), aRect);

	// Finds the blast's column: cells are 80 wide from x 40, so x 440 gives (440 - 40) / 80 = 5.
	// The cap of 7 keeps the ladder one column to the right at column 8 or less.
	int aCol = aX < 40 ? 0 : (aX - 40) / 80;
	const int aRow = aBoard.PixelToGridY(std::max(aX, 80), aY);
	aCol = std::min(aCol, 7);
	// One column away is within the ladder range of 1 passed to the blast; two rows away is
	// outside it.
	GridItem* anInside = aBoard.AddALadder(aCol + 1, aRow);
	GridItem* anOutside = aBoard.AddALadder(aCol, aRow + 2);

	EXPECT_EQ(aBoard.CountRiriraByType(RIRIRA), 2);
	EXPECT_EQ(aBoard.CountRiriraByType(BOSS), 1);
	EXPECT_EQ(aBoard.GetBossRirira(), &aBoss);
	const int aFarHealth = aFar.bodyHealth;
	// The zombie one row off and the boss three rows off are hit, the other one is not.
	EXPECT_EQ(aBoard.KillAllRirirasInRadius(1, aX, aY, 30, 1, false, REACH_GROUND), 2);
	// Accepts either sign of a kill, the dying state or health used up.
	EXPECT_TRUE(aNear.IsDeadOrDying() || aNear.bodyHealth <= 0);
	EXPECT_EQ(aFar.bodyHealth, aFarHealth);
	EXPECT_TRUE(anInside->dead);
	EXPECT_FALSE(anOutside->dead);
}

// A blast also breaks the boss's ice ball when the ball lies within its radius + 120.
TEST_F(BoardQueriesTest, ABlastBreaksTheBossBallWithinItsRadiusAndAHundredAndTwenty)
{
	// The blast radius is 30, so the limit is 30 + 120 = 150: a ball at exactly 150 breaks and one
	// at 151 stays whole.
	struct Case
	{
		int distance;
		bool broken;
	};
	for (const Case aCase : { Case { 151, false }, Case { 150, true }, Case { 20, true } })
	{
		SCOPED_TRACE(aCase.distance);
		Board& aBoard = Playing();
		Ririra& aBoss = AddRirira(BOSS, 0);
		Reanimation* aBall = A().AddReanimation(0.0f, 0.0f, 0, ReanimationType::Ririra_boss_iceball);
		ASSERT_NE(aBall, nullptr);
		// The ball's x is read from its overlay matrix, so it is put at 300 here and the blast
		// lands at 300 plus the distance.
		aBall->overlayMatrix.m02 = 300.0f;
		aBoss.bossFireballReanimId = A().ReanimationGetID(aBall);
		aBoss.isFireball = false;
		aBoss.fireballRow = 2;
		const int aBallY = static_cast<int>(aBoss.GetBossFireballPosY());
		// The blast takes a whole-number y. If cutting the fraction moved it, the distance would
		// no longer be purely horizontal and the 150/151 limit would blur.
		ASSERT_EQ(static_cast<float>(aBallY), aBoss.GetBossFireballPosY());
		aBoard.KillAllRirirasInRadius(2, 300 + aCase.distance, aBallY, 30, 0, false, REACH_GROUND);
		// Broken means that the boss's id no longer finds an animation.
		EXPECT_EQ(A().ReanimationTryToGet(aBoss.bossFireballReanimId) == nullptr, aCase.broken);
	}
}

// The second plant stands four columns to the right, far beyond the radius of 60, and must neither
// die nor add to plantsEaten.
TEST_F(BoardQueriesTest, PlantsInABlastDieAndCountAsLost)
{
	Board& aBoard = Playing();
	Plant& aHit = AddPlant(2, 2, PEASHOOTER);
	Plant& aSpared = AddPlant(6, 2, PEASHOOTER);
	const Vorla::TRect<int> aRect = aHit.GetPlantRect();
	aBoard.KillAllPlantsInRadius(aRect.mX + aRect.mWidth / 2, aRect.mY, 60);
	EXPECT_TRUE(aHit.dead);
	EXPECT_FALSE(aSpared.dead);
	EXPECT_EQ(aBoard.plantsEaten, 1);
}

TEST_F(BoardQueriesTest, ARowFireLaysTwelveFlamesAndPutsThemOutFromTheLeft)
{
	// Written before the row is lit, so that the flames find these tracks when they are made.
	WriteReanimTracks("fire", { "anim_flame", "anim_done" });
	Board& aBoard = Playing();
	Vorla::SRand(31);
	aBoard.DoFwoosh(2);
	// Taken after twelve flames of three draws each, so it should be draw 37 of this seed.
	const int aNext = Vorla::Rand();
	EXPECT_EQ(aBoard.fwooshCountDown, 100);

	// Each flame takes three draws: rate, size, facing.
	Vorla::SRand(31);
	for (int i = 0; i < MAX_FWOOSH_PIECES; i++)
	{
		SCOPED_TRACE(i);
		const float aRate = RandRangeFloat(0.7f, 1.3f);
		float aScale = RandRangeFloat(0.9f, 1.1f);
		// A draw of 0 mirrors the flame by making its horizontal scale negative.
		if (Vorla::Rand(2) == 0)
			aScale = -aScale;
		Reanimation* aFlame = A().ReanimationTryToGet(aBoard.fwooshID[2][i]);
		ASSERT_NE(aFlame, nullptr);
		EXPECT_EQ(aFlame->reanimationType, ReanimationType::fire);
		// Whole-number division spreads the flames from x 10 to x 760: flame 1 stands at 750 / 11
		// + 10 = 78 and flame 11 at 750 + 10.
		EXPECT_EQ(aFlame->overlayMatrix.m02, static_cast<float>(i * 750 / 11 + 10));
		EXPECT_EQ(aFlame->overlayMatrix.m12, 2 * 100 + 80 - 10.0f);
		EXPECT_EQ(aFlame->overlayMatrix.m00, aScale);
		EXPECT_EQ(aFlame->renderOrder, 2 * 10000 + 307001);
		EXPECT_EQ(aFlame->loopType, ReanimLoopType::LoopFullLastFrame);
		// The drawn factor of 0.7 to 1.3 gives each flame a rate between 8.4 and 15.6.
		EXPECT_FLOAT_EQ(aFlame->animRate, 12.0f * aRate);
	}
	EXPECT_EQ(aNext, Vorla::Rand());

	// Copied first because UpdateFwoosh sets the board's id to 0 for a flame it puts out, and the
	// test still has to look that flame up.
	std::vector<ReanimationID> aFlames(std::begin(aBoard.fwooshID[2]), std::end(aBoard.fwooshID[2]));
	aBoard.fwooshCountDown = 26;
	aBoard.UpdateFwoosh();
	EXPECT_EQ(aBoard.fwooshCountDown, 25);
	for (int i = 0; i < MAX_FWOOSH_PIECES; i++)
	{
		SCOPED_TRACE(i);
		Reanimation* aFlame = A().ReanimationTryToGet(aFlames[i]);
		ASSERT_NE(aFlame, nullptr);
		// With 25 updates left, the left six of the twelve have been let go. They are still alive
		// but now play once instead of looping, so they end by themselves.
		EXPECT_EQ(aBoard.fwooshID[2][i] == 0, i < 6);
		EXPECT_EQ(aFlame->loopType == ReanimLoopType::OnceFullLastFrame, i < 6);
	}
}

TEST_F(BoardQueriesTest, ARoofFireFollowsTheSlope)
{
	WriteReanimTracks("fire", { "anim_flame", "anim_done" });
	Board& aBoard = Playing(GAME_MODE_ADVENTURE, BACKGROUND_ROOF);
	aBoard.DoFwoosh(1);
	Reanimation* aLeft = A().ReanimationTryToGet(aBoard.fwooshID[1][0]);
	Reanimation* aRight = A().ReanimationTryToGet(aBoard.fwooshID[1][11]);
	ASSERT_NE(aLeft, nullptr);
	ASSERT_NE(aRight, nullptr);
	// Left of x 440 the roof drops by a quarter pixel per pixel: the flame at x 10 stands 430 *
	// 0.25 = 107.5 lower, at 252.5. The last flame, at x 760, is past the slope and stands at 145.
	EXPECT_EQ(aLeft->overlayMatrix.m12, 85 + 70 + (440 - 10) * 0.25f - 10.0f);
	EXPECT_EQ(aRight->overlayMatrix.m12, 85 + 70 - 10.0f);
}

TEST_F(BoardQueriesTest, TheShovelStandsRightOfTheBank)
{
	struct Case
	{
		int mode;
		int packets;
		int x;
	};
	// The step per added packet is uneven (60, 16, 36, then 41), so each bank size needs its own
	// row. The slot machine and squirrel modes put the shovel at 600 whatever the count.
	const Case kCases[] = {
		{ GAME_MODE_ADVENTURE, 6, 456 },
		{ GAME_MODE_ADVENTURE, 7, 516 },
		{ GAME_MODE_ADVENTURE, 8, 532 },
		{ GAME_MODE_ADVENTURE, 9, 568 },
		{ GAME_MODE_ADVENTURE, 10, 609 },
		{ GAME_MODE_SLOT_MACHINE, 3, 600 },
		{ GAME_MODE_SQUIRREL, 6, 600 },
	};
	// The width and height of the button come from this image, so it must exist before the
	// rectangle is asked for.
	ScopedImage aShovel(Vorla::IMAGE_SHOVELBANK, 70, 72);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.packets);
		Board& aBoard = Playing(aCase.mode);
		aBoard.seedBank->numPackets = aCase.packets;
		EXPECT_EQ(aBoard.GetShovelButtonRect(), Vorla::TRect<int>(aCase.x, 0, 70, 72));
	}
}

TEST_F(BoardQueriesTest, ToolButtonsOfTheGardens)
{
	ScopedImage aButton(Vorla::IMAGE_SHOVELBANK, 70, 72);
	struct Case
	{
		const char* name;
		int mode;
		// Indexes into the player's purchases that are set to 1; tools such as the watering can
		// are usable without one.
		std::vector<int> owned;
		bool finished;
		std::vector<GameObjectType> usable;
	};
	const Case kCases[] = {
		{ "a new garden", GAME_MODE_ZEN_GARDEN, {}, false, { GAME_OBJECT_WATERING_CAN } },
		{ "fertilizer and glove", GAME_MODE_ZEN_GARDEN, { 14, 17 }, false,
			{ GAME_OBJECT_WATERING_CAN, GAME_OBJECT_FERTILIZER, GAME_OBJECT_GLOVE } },
		{ "a finished adventure", GAME_MODE_ZEN_GARDEN, { 15, 16, 26, 19, 25 }, true,
			{ GAME_OBJECT_WATERING_CAN, GAME_OBJECT_BUG_SPRAY, GAME_OBJECT_PHONOGRAPH, GAME_OBJECT_CHOCOLATE,
				GAME_OBJECT_MONEY_SIGN, GAME_OBJECT_WHEELBARROW, GAME_OBJECT_NEXT_GARDEN } },
		{ "the tree of wisdom", GAME_MODE_TREE_OF_WISDOM, { 14 }, true,
			{ GAME_OBJECT_TREE_FOOD, GAME_OBJECT_NEXT_GARDEN } },
		{ "a level", GAME_MODE_ADVENTURE, { 14 }, true, {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// All cases share one player, so what an earlier case bought has to be cleared.
		for (uint32_t& aPurchase : mPlayer->purchases)
			aPurchase = 0;
		for (int anItem : aCase.owned)
			mPlayer->purchases[anItem] = 1;
		mPlayer->finishedAdventure = aCase.finished ? 1 : 0;
		Board& aBoard = Playing(aCase.mode);
		// Walks the whole range of tools, so a tool missing from the case's list is checked to be
		// unusable.
		for (int aKind = GAME_OBJECT_WATERING_CAN; aKind <= GAME_OBJECT_NEXT_GARDEN; aKind++)
		{
			const GameObjectType aType = static_cast<GameObjectType>(aKind);
			const bool isUsable = std::find(aCase.usable.begin(), aCase.usable.end(), aType) != aCase.usable.end();
			EXPECT_EQ(aBoard.CanUseGameObject(aType), isUsable) << "tool " << aKind;
		}
	}

	// Buttons stand from x 30, one button width per usable tool before them.
	for (uint32_t& aPurchase : mPlayer->purchases)
		aPurchase = 0;
	mPlayer->purchases[STORE_ITEM_FERTILIZER] = 1;
	mPlayer->finishedAdventure = 0;
	Board& aGarden = Playing(GAME_MODE_ZEN_GARDEN);
	// The y of 5 and the zero size are markers: the call may change only mX.
	Vorla::TRect<int> aRect(0, 5, 0, 0);
	aGarden.GetZenButtonRect(GAME_OBJECT_BUG_SPRAY, aRect);
	// The watering can and the fertilizer come before the bug spray, so it stands at 30 + 140 =
	// 170.
	EXPECT_EQ(aRect, Vorla::TRect<int>(30 + 2 * 70, 5, 0, 0));
	// Every tool owned after the adventure: the row starts at 0.
	for (int anItem : { 14, 15, 16, 26, 17, 19 })
		mPlayer->purchases[anItem] = 1;
	mPlayer->finishedAdventure = 1;
	aGarden.GetZenButtonRect(GAME_OBJECT_WATERING_CAN, aRect);
	EXPECT_EQ(aRect.mX, 0);
	aGarden.GetZenButtonRect(GAME_OBJECT_MONEY_SIGN, aRect);
	// Six usable tools stand before the money sign, which puts it at 420 with the row starting at
	// 0.
	EXPECT_EQ(aRect.mX, 6 * 70);
	Board& aTree = Playing(GAME_MODE_TREE_OF_WISDOM);
	aTree.GetZenButtonRect(GAME_OBJECT_NEXT_GARDEN, aRect);
	// In the tree's mode this button takes x 30 itself, although the tree food is usable there
	// too.
	EXPECT_EQ(aRect.mX, 30);
}

// An upgrade needs its base plant on the board: a repeater for the gatling pea, a free lily pad
// for the cattail. An ordinary plant has no such need.
TEST_F(BoardQueriesTest, PlantingRequirementsOfTheUpgrades)
{
	Board& aBoard = Playing(GAME_MODE_ADVENTURE, BACKGROUND_POOL);
	EXPECT_FALSE(aBoard.PlantingRequirementsMet(GATLING_PEA));
	EXPECT_FALSE(aBoard.PlantingRequirementsMet(CATTAIL));
	EXPECT_FALSE(aBoard.PlantingRequirementsMet(COB_CANNON));
	EXPECT_TRUE(aBoard.PlantingRequirementsMet(PEASHOOTER));
	AddPlant(0, 0, REPEATER);
	AddPlant(1, 2, LILY_PAD);
	EXPECT_TRUE(aBoard.PlantingRequirementsMet(GATLING_PEA));
	EXPECT_TRUE(aBoard.PlantingRequirementsMet(CATTAIL));
	// The only lily pad now carries another plant, so the cattail loses its place again.
	AddPlant(1, 2, PEASHOOTER);
	EXPECT_FALSE(aBoard.PlantingRequirementsMet(CATTAIL));
	EXPECT_FALSE(aBoard.PlantUsesAcceleratedPricing(GATLING_PEA));
	EXPECT_EQ(aBoard.GetCurrentPlantCost(GATLING_PEA, SEED_NONE), Plant::GetCost(GATLING_PEA, SEED_NONE));
}

TEST_F(BoardQueriesTest, SeedsNotRecommendedForTheStage)
{
	struct Case
	{
		const char* name;
		StageBackground background;
		SeedType seed;
		// The reasons are separate bits that add up: a sea-shroom on the roof gets 1 for its sleep
		// by day and 2 for the missing water, 3 in all.
		uint32_t bits;
	};
	const Case kCases[] = {
		{ "mushroom by day", BACKGROUND_DAY, PUFF_SHROOM, 1 },
		{ "mushroom by night", BACKGROUND_NIGHT, PUFF_SHROOM, 0 },
		{ "lily pad by day", BACKGROUND_DAY, LILY_PAD, 2 },
		{ "lily pad in the fog", BACKGROUND_FOG, LILY_PAD, 0 },
		{ "sea-shroom on the roof", BACKGROUND_ROOF, SEA_SHROOM, 1 | 2 },
		{ "grave buster without graves", BACKGROUND_DAY, GRAVE_BUSTER, 4 },
		{ "plantern without fog", BACKGROUND_NIGHT, PLANTERN, 8 },
		{ "flower pot by day", BACKGROUND_DAY, FLOWER_POT, 16 },
		{ "flower pot on the roof", BACKGROUND_ROOF, FLOWER_POT, 0 },
		{ "spikerock on the roof", BACKGROUND_NIGHT_ROOF, SPIKEROCK, 32 },
		{ "coffee bean by night", BACKGROUND_NIGHT, COFFEE_BEAN, 128 },
		{ "coffee bean by day", BACKGROUND_DAY, COFFEE_BEAN, 0 },
		{ "peashooter", BACKGROUND_DAY, PEASHOOTER, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = Playing(GAME_MODE_ADVENTURE, aCase.background);
		// Day, fog and roof boards all stay on level 1, so the differences between those cases
		// come from the background alone.
		aBoard.level = aCase.background == BACKGROUND_NIGHT ? 11 : 1;
		EXPECT_EQ(aBoard.SeedNotRecommendedForLevel(aCase.seed), aCase.bits);
	}
}

TEST_F(BoardQueriesTest, BungeeTargetsUmbrellasMowersAndSpawnedOnlyKinds)
{
	Board& aBoard = Playing();
	Ririra& aBungee = AddRirira(BUNGEE_RIRIRA, 3);
	// The bungee picks its own cell when it is made; put its claim where the test wants it.
	aBungee.dead = false;
	aBungee.row = 3;
	aBungee.targetCol = 5;
	EXPECT_TRUE(aBoard.BungeeIsTargetingCell(5, 3));
	EXPECT_FALSE(aBoard.BungeeIsTargetingCell(5, 2));
	// A dead bungee gives up its claim, even though its target fields still hold the cell.
	aBungee.dead = true;
	EXPECT_FALSE(aBoard.BungeeIsTargetingCell(5, 3));

	for (RiriraType aType : { BACKUP_DANCER, RIRIRA_BOBSLED_TEAM, IMP })
		EXPECT_TRUE(aBoard.IsRiriraTypeSpawnedOnly(aType)) << aType;
	EXPECT_FALSE(aBoard.IsRiriraTypeSpawnedOnly(DANCING_RIRIRA));

	Plant& anUmbrella = AddPlant(4, 2, UMBRELLA_LEAF);
	// The umbrella at (4, 2) covers its neighbours, diagonals included, so (5, 3) is found; (6, 2)
	// is two columns away.
	EXPECT_EQ(aBoard.FindUmbrellaPlant(5, 3), &anUmbrella);
	EXPECT_EQ(aBoard.FindUmbrellaPlant(6, 2), nullptr);

	VoveMower* aMower = aBoard.voveMowers.DataArrayAlloc();
	aMower->row = 4;
	EXPECT_EQ(aBoard.FindVoveMowerInRow(4), aMower);
	EXPECT_EQ(aBoard.FindVoveMowerInRow(3), nullptr);

	aBoard.ShakeBoard(3, -4);
	EXPECT_EQ(aBoard.shakeCounter, 12);
	EXPECT_EQ(aBoard.shakeAmountX, 3);
	EXPECT_EQ(aBoard.shakeAmountY, -4);
}

TEST_F(BoardQueriesTest, RemoveParticleByTypeEndsOnlyThatEffect)
{
	Board& aBoard = Playing();
	TarvParticleSystem* aFlash = A().AddTarvParticle(1, 1, 0, ParticleEffect::SeedPacketFlash);
	TarvParticleSystem* aPlanting = A().AddTarvParticle(1, 1, 0, ParticleEffect::Planting);
	ASSERT_NE(aFlash, nullptr);
	aBoard.RemoveParticleByType(ParticleEffect::SeedPacketFlash);
	// The effect is marked dead and can still be read here.
	EXPECT_TRUE(aFlash->dead);
	EXPECT_FALSE(aPlanting->dead);
}

TEST_F(BoardQueriesTest, TheRakeAnimationWaitsForItsRake)
{
	Board& aBoard = Playing();
	Reanimation* aRake = aBoard.CreateRakeReanim(100, 200, 301234);
	ASSERT_NE(aRake, nullptr);
	EXPECT_EQ(aRake->reanimationType, ReanimationType::Rake);
	// The animation stands 20 to the right of the x passed in, while y is taken as given.
	EXPECT_EQ(aRake->overlayMatrix.m02, 120.0f);
	EXPECT_EQ(aRake->overlayMatrix.m12, 200.0f);
	EXPECT_EQ(aRake->renderOrder, 301234);
	// A rate of 0 holds the rake on its frame until something sets another rate.
	EXPECT_EQ(aRake->animRate, 0.0f);
	EXPECT_EQ(aRake->loopType, ReanimLoopType::OnceAndHold);
	EXPECT_TRUE(aRake->isAttachment);
}

} // namespace
} // namespace TarvonTest
