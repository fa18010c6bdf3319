// Tests of the board object: what construction draws from the global generator and copies from
// the application, the pools' first ids, the buttons of each mode, the zombie and mower counts,
// the save test, the frame-rate statistics, and teardown and disposal with live objects.
#include "tests/game/BoardTestKit.h"

#include "effects/DataArray.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "effects/Trail.h"
#include "framework/MTRand.h"
#include "game/Resources.h"
#include "game/ZenGarden.h"
#include "game/widget/GameButton.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Builds boards through the fixture and checks what their constructor, small queries and teardown
// leave behind. The random tests seed the global generator with this value and run a second
// generator from the same seed beside it, so the two stay level only if construction draws the
// expected numbers in the expected order. Other tests fill pools or set fields by hand and then
// call a board method. The teardown tests fill the board and the effect system, end the board, and
// read what the effect system and the garden still hold.
constexpr uint32_t kSeed = 0x5EED1234;

// The cell tables as construction must draw them: column by column, row by row, the look then
// the x and y offsets.
void ExpectCellTablesFrom(Board& theBoard, Vorla::MTRand& theReference)
{
	// The loop order is part of the check, since theReference moves on three draws for each cell.
	// The caller must pass it at the point where the board began its tables, and gets it back just
	// past them.
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
	{
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		{
			SCOPED_TRACE(std::to_string(aCol) + "," + std::to_string(aRow));
			EXPECT_EQ(theBoard.gridSquareType[aCol][aRow], CELL_GRASS);
			EXPECT_EQ(theBoard.gridCelLook[aCol][aRow], static_cast<int>(theReference.Next(20)));
			// Offsets run from -5 to 4. The cast comes before the subtraction, so a draw of 3
			// gives -2 and cannot wrap round as an unsigned number.
			EXPECT_EQ(theBoard.gridCelOffset[aCol][aRow][0], static_cast<int>(theReference.Next(10)) - 5);
			EXPECT_EQ(theBoard.gridCelOffset[aCol][aRow][1], static_cast<int>(theReference.Next(10)) - 5);
		}
	}
}

// Three draws for a cell make the 162 in the name come to 54 cells.
TEST_F(BoardTest, AdventureBoardDraws162NumbersAndTakesTheLevelSeed)
{
	A().mRandSeed = 0xFEDCBA98;
	Vorla::SRand(kSeed);
	Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
	Vorla::MTRand aReference(kSeed);
	ExpectCellTablesFrom(aBoard, aReference);
	// The next number of both generators must agree, which fails if construction drew even one
	// number more or fewer than the tables need.
	EXPECT_EQ(Vorla::Rand(), static_cast<int>(aReference.Next()));
	// The application's seed has its top bit set, so the board must keep the same 32 bits as a
	// negative number, -19088744.
	EXPECT_EQ(aBoard.boardRandSeed, static_cast<int32_t>(0xFEDCBA98));
}

TEST_F(BoardTest, SurvivalBoardDrawsItsSeedFirst)
{
	// A value the board must not take: a survival board that copied the application's seed would
	// hold 77 and fail the check below.
	A().mRandSeed = 77;
	Vorla::SRand(kSeed);
	Board& aBoard = MakeBoard(GAME_MODE_SURVIVAL_DAY_NORMAL);
	Vorla::MTRand aReference(kSeed);
	// This draw has to come before the table check, because it moves the reference past the seed
	// to the first cell.
	EXPECT_EQ(aBoard.boardRandSeed, static_cast<int32_t>(aReference.Next()));
	ExpectCellTablesFrom(aBoard, aReference);
	EXPECT_EQ(Vorla::Rand(), static_cast<int>(aReference.Next()));
}

// Takes objects from thePool until it refuses one, then gives them back; the count taken and the
// id of the first.
template <typename T> uint32_t TakeAll(DataArray<T>& thePool, uint32_t* theFirstId)
{
	std::vector<T*> anItems;
	// A full pool answers with null, which ends the loop. The limit of 100000 keeps a pool that
	// never refuses from running on without end.
	for (T* anItem = thePool.DataArrayAlloc(); anItem != nullptr && anItems.size() < 100000;
		 anItem = thePool.DataArrayAlloc())
		anItems.push_back(anItem);
	*theFirstId = anItems.empty() ? 0 : thePool.DataArrayGetID(anItems.front());
	// Giving the objects back leaves the pool empty again. The first id was read above, while its
	// object was still held.
	for (T* anItem : anItems)
		thePool.DataArrayFree(anItem);
	return uint32_t(anItems.size());
}

// A new board is the application's, takes as many objects of each kind as its pool holds, the
// first with key 1001 in slot 0, has not ended its level, and carries its cursor, bank, tool tip,
// intro and mode.
TEST_F(BoardTest, ConstructionRegistersTheBoardWithEmptyPoolsAndItsParts)
{
	Board& aBoard = MakeBoard();
	EXPECT_EQ(A().board, &aBoard);
	EXPECT_FALSE(aBoard.mClip);
	uint32_t aFirst[6] = {};
	// The initialisers run in order and fill aFirst as they go, so an entry's index in this table
	// is also the index of its first id.
	const struct
	{
		const char* mName;
		uint32_t mTaken;
		uint32_t mCapacity;
	} kPools[] = {
		{ "zombies", TakeAll(aBoard.zombies, &aFirst[0]), 1024 },
		{ "plants", TakeAll(aBoard.plants, &aFirst[1]), 1024 },
		{ "projectiles", TakeAll(aBoard.projectiles, &aFirst[2]), 1024 },
		{ "coins", TakeAll(aBoard.coins, &aFirst[3]), 1024 },
		{ "mowers", TakeAll(aBoard.voveMowers, &aFirst[4]), 32 },
		{ "grid items", TakeAll(aBoard.gridItems, &aFirst[5]), 128 },
	};
	for (size_t i = 0; i < std::size(kPools); i++)
	{
		SCOPED_TRACE(kPools[i].mName);
		EXPECT_EQ(kPools[i].mTaken, kPools[i].mCapacity);
		// The high 16 bits are the key and the low 16 the slot: 0x03E9 is 1001, and 0x0000 is slot
		// 0.
		EXPECT_EQ(aFirst[i], 0x03E90000u);
	}
	EXPECT_FALSE(aBoard.HasLevelAwardDropped());
	EXPECT_NE(aBoard.cursorObject, nullptr);
	EXPECT_NE(aBoard.cursorPreview, nullptr);
	EXPECT_NE(aBoard.seedBank, nullptr);
	EXPECT_NE(aBoard.toolTip, nullptr);
	EXPECT_NE(aBoard.cutScene, nullptr);
	EXPECT_NE(aBoard.challenge, nullptr);
}

TEST_F(BoardTest, FirstZombieGetsTheFirstKeyInSlotZero)
{
	Board& aBoard = MakeBoard();
	Ririra* aRirira = aBoard.AddRiriraInRow(RIRIRA, 2, -1);
	ASSERT_NE(aRirira, nullptr);
	// The same first id as a direct allocation gives, so AddRiriraInRow takes no other slot before
	// its own.
	EXPECT_EQ(aBoard.RiriraGetID(aRirira), 0x03E90000u);
	EXPECT_EQ(aRirira->row, 2);
	EXPECT_EQ(aRirira->board, &aBoard);
}

TEST_F(BoardTest, HiddenModeFlagsAreCopiedFromTheApplication)
{
	// The flags must be set before MakeBoard, since the board copies them while it is constructed.
	// The five left off show that a flag is not copied into a neighbour.
	A().superMowerMode = true;
	A().altGroanMode = true;
	Board& aBoard = MakeBoard();
	EXPECT_TRUE(aBoard.superMowerMode);
	EXPECT_TRUE(aBoard.altGroanMode);
	EXPECT_FALSE(aBoard.facialHairMode);
	EXPECT_FALSE(aBoard.spaceAgeMode);
	EXPECT_FALSE(aBoard.candyBurstMode);
	EXPECT_FALSE(aBoard.boogieMode);
	EXPECT_FALSE(aBoard.flowerDropMode);
}

TEST_F(BoardTest, GameIdFollowsTheDemoClockWhileADemoRecords)
{
	constexpr int64_t kStart = 1700000000;
	A().mRecordingDemo = true;
	A().mDemoStartTime = kStart;
	A().mUpdateCount = 250;
	// The 250 updates count as 2 whole seconds at 100 updates a second, the half second being
	// dropped, and are added to the start time of the demo.
	EXPECT_EQ(MakeBoard().gameID, kStart + 2);
	// Switched off again so that the fixture's teardown does not run as part of a recording.
	A().mRecordingDemo = false;
}

std::string Label(GameButton* theButton)
{
	// The label goes through the translator as the expected key does, so the comparison is made on
	// the text shown.
	return TarvStringTranslate(theButton->label);
}

TEST_F(BoardTest, ButtonsOfEachMode)
{
	struct Rect
	{
		int x, y, w, h;
	};
	auto ExpectRect = [](GameButton* theButton, Rect theRect) {
		EXPECT_EQ(theButton->x, theRect.x);
		EXPECT_EQ(theButton->y, theRect.y);
		EXPECT_EQ(theButton->width, theRect.w);
		EXPECT_EQ(theButton->height, theRect.h);
	};
	// The wider main menu label moves the button left: 628 + 163 = 791 and 681 + 117 = 798 both
	// stay within a width of 800. With y at -10, the top 10 of its 46 pixels lie above the screen.
	const struct
	{
		int mMode;
		const char* mMenuLabel;
		Rect mMenu;
	} kCases[] = {
		{ GAME_MODE_ADVENTURE, "[MENU_BUTTON]", { 681, -10, 117, 46 } },
		{ GAME_MODE_ZEN_GARDEN, "[MAIN_MENU_BUTTON]", { 628, -10, 163, 46 } },
		{ GAME_MODE_TREE_OF_WISDOM, "[MAIN_MENU_BUTTON]", { 628, -10, 163, 46 } },
		{ GAME_MODE_UPSELL, "[MAIN_MENU_BUTTON]", { 628, -10, 163, 46 } },
		{ GAME_MODE_LAST_STAND, "[MENU_BUTTON]", { 681, -10, 117, 46 } },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMode);
		Board& aBoard = MakeBoard(aCase.mMode);
		ASSERT_NE(aBoard.menuButton, nullptr);
		EXPECT_EQ(aBoard.menuButton->id, 0);
		EXPECT_TRUE(aBoard.menuButton->drawStoneButton);
		EXPECT_EQ(Label(aBoard.menuButton), TarvStringTranslate(aCase.mMenuLabel));
		ExpectRect(aBoard.menuButton, aCase.mMenu);
		ASSERT_NE(aBoard.fastButton, nullptr);
		EXPECT_EQ(aBoard.fastButton->id, 2);
		EXPECT_FALSE(aBoard.ignoreMouseUp);
	}
	// The two garden modes are left out because their speed-up button must make room for the shop
	// button; they are checked further down.
	for (int aMode : { GAME_MODE_ADVENTURE, GAME_MODE_UPSELL, GAME_MODE_LAST_STAND })
	{
		SCOPED_TRACE(aMode);
		ExpectRect(MakeBoard(aMode).fastButton, { 720, 28, Vorla::IMAGE_FASTBUTTON->mWidth, 46 });
	}
	// Without this check, missing strings could go unnoticed, as both sides of the label
	// comparison pass through the same translator.
	EXPECT_EQ(TarvStringTranslate("[MENU_BUTTON]"), "Menu");

	EXPECT_EQ(MakeBoard(GAME_MODE_ADVENTURE).storeButton, nullptr);
	EXPECT_EQ(MakeBoard(GAME_MODE_UPSELL).storeButton, nullptr);
	for (int aMode : { GAME_MODE_ZEN_GARDEN, GAME_MODE_TREE_OF_WISDOM })
	{
		SCOPED_TRACE(aMode);
		Board& aGarden = MakeBoard(aMode);
		GameButton* aStore = aGarden.storeButton;
		ASSERT_NE(aStore, nullptr);
		EXPECT_EQ(aStore->id, 1);
		ExpectRect(aStore, { 678, 33, Vorla::IMAGE_ZENSHOPBUTTON->mWidth, 40 });
		EXPECT_EQ(aStore->buttonImage, Vorla::IMAGE_ZENSHOPBUTTON);
		EXPECT_EQ(aStore->overImage, Vorla::IMAGE_ZENSHOPBUTTON_HIGHLIGHT);
		EXPECT_EQ(aStore->downImage, Vorla::IMAGE_ZENSHOPBUTTON_HIGHLIGHT);
		EXPECT_FALSE(aStore->drawStoneButton);
		// The speed-up button keeps 12 pixels clear of the shop button (this set's shop button is
		// too wide for it to fit on its right), on the screen.
		GameButton* aFast = aGarden.fastButton;
		// One free side is enough. On the left, for example, a shop button at 678 means that the
		// speed-up button must end at 666 or before.
		const bool isClear = aFast->x >= aStore->x + aStore->width + 12 || aFast->x + aFast->width + 12 <= aStore->x ||
			aFast->y >= aStore->y + aStore->height + 12 || aFast->y + aFast->height + 12 <= aStore->y;
		EXPECT_TRUE(isClear) << aFast->x << "," << aFast->y << " beside the shop at " << aStore->x << "," << aStore->y;
		EXPECT_GE(aFast->x, 0);
		EXPECT_LE(aFast->x + aFast->width, 800);
		EXPECT_EQ(aFast->width, Vorla::IMAGE_FASTBUTTON->mWidth);
		EXPECT_EQ(aFast->height, 46);
	}
	// Last Stand uses the store button's slot and id for a stone button, which starts hidden and
	// disabled.
	GameButton* aLastStand = MakeBoard(GAME_MODE_LAST_STAND).storeButton;
	ASSERT_NE(aLastStand, nullptr);
	EXPECT_EQ(aLastStand->id, 1);
	EXPECT_TRUE(aLastStand->drawStoneButton);
	EXPECT_TRUE(aLastStand->hidden);
	EXPECT_TRUE(aLastStand->disabled);
}

// One zombie per row of the table; each count must see exactly its own rows.
TEST_F(BoardTest, ZombieCountsSeeOnlyTheirZombies)
{
	// The three counts differ in what they leave out. A zombie of wave -2 is an enemy but not on
	// screen, and a hypnotised gargantuar is no enemy yet still counts as a live gargantuar.
	// Losing the head or dying removes a zombie from all three.
	const struct
	{
		const char* mName;
		RiriraType mType;
		bool mHasHead;
		RiriraPhase mPhase;
		bool mHypnotised;
		int mFromWave;
		bool mEnemy, mOnScreen, mGargantuar;
	} kCases[] = {
		{ "plain", RIRIRA, true, PHASE_RIRIRA_NORMAL, false, -1, true, true, false },
		{ "headless", RIRIRA, false, PHASE_RIRIRA_NORMAL, false, -1, false, false, false },
		{ "dying", RIRIRA, true, PHASE_RIRIRA_DYING, false, -1, false, false, false },
		{ "hypnotised", RIRIRA, true, PHASE_RIRIRA_NORMAL, true, -1, false, false, false },
		{ "street", RIRIRA, true, PHASE_RIRIRA_NORMAL, false, -2, true, false, false },
		{ "gargantuar", GARGANTUAR, true, PHASE_RIRIRA_NORMAL, false, -1, true, true, true },
		{ "hypnotised red-eyed", REDEYED_GARGANTUAR, true, PHASE_RIRIRA_NORMAL, true, -1, false, false, true },
		{ "headless gargantuar", GARGANTUAR, false, PHASE_RIRIRA_NORMAL, false, -1, false, false, false },
	};
	Board& aBoard = MakeBoard();
	EXPECT_FALSE(aBoard.AreEnemyRirirasOnScreen());
	EXPECT_EQ(aBoard.CountRirirasOnScreen(), 0);
	EXPECT_EQ(aBoard.GetLiveGargantuarCount(), 0);
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// With the pool emptied for each case, a count can only be 0 or 1 and speaks for this one
		// zombie.
		aBoard.zombies.DataArrayFreeAll();
		Ririra* aRirira = aBoard.AddRiriraInRow(aCase.mType, 1, aCase.mFromWave);
		ASSERT_NE(aRirira, nullptr);
		// The fields are written after AddRiriraInRow, so that its setup cannot overwrite them.
		aRirira->hasHead = aCase.mHasHead;
		aRirira->phase = aCase.mPhase;
		aRirira->mindControlled = aCase.mHypnotised;
		EXPECT_EQ(aBoard.AreEnemyRirirasOnScreen(), aCase.mEnemy);
		EXPECT_EQ(aBoard.CountRirirasOnScreen(), aCase.mOnScreen ? 1 : 0);
		EXPECT_EQ(aBoard.GetLiveGargantuarCount(), aCase.mGargantuar ? 1 : 0);
	}
}

TEST_F(BoardTest, MowersNotStartedNorSquishedAreUntriggered)
{
	Board& aBoard = MakeBoard();
	EXPECT_EQ(aBoard.CountUntriggerVoveMowers(), 0);
	for (VoveMowerState aState : { MOWER_ARRIVING, MOWER_WAITING, MOWER_RUNNING, MOWER_CRUSHED })
	{
		VoveMower* aMower = aBoard.voveMowers.DataArrayAlloc();
		// The number of the state is passed here as the row, so the four mowers stand in different
		// rows. The state is written afterwards, so the one set by the initialiser does not
		// remain.
		aMower->VoveMowerInitialize(aState);
		aMower->mowerState = aState;
	}
	EXPECT_EQ(aBoard.CountUntriggerVoveMowers(), 2);
	VoveMower* aBottom = aBoard.GetBottomVoveMower();
	ASSERT_NE(aBottom, nullptr);
	// The bottom mower is looked for among the untriggered ones, so the running and the crushed
	// mower are passed over.
	EXPECT_EQ(aBottom->row, 1);
}

TEST_F(BoardTest, NeedSaveGameOnlyWhilePlayingAModeThatKeepsItsLevel)
{
	const struct
	{
		int mMode;
		AppScene mScene;
		bool mNeed;
	} kCases[] = {
		{ GAME_MODE_ADVENTURE, APP_SCENE_PLAYING, true },
		{ GAME_MODE_WAR_AND_PEAS, APP_SCENE_PLAYING, true },
		{ GAME_MODE_ICE_LEVEL, APP_SCENE_PLAYING, false },
		{ GAME_MODE_ZEN_GARDEN, APP_SCENE_PLAYING, false },
		{ GAME_MODE_TREE_OF_WISDOM, APP_SCENE_PLAYING, false },
		{ GAME_MODE_UPSELL, APP_SCENE_PLAYING, false },
		{ GAME_MODE_INTRO, APP_SCENE_PLAYING, false },
		{ GAME_MODE_ADVENTURE, APP_SCENE_LEVEL_INTRO, false },
	};
	// One board serves all the cases, because NeedSaveGame is expected to follow the application's
	// current mode and scene, not the mode the board was made in.
	Board& aBoard = MakeBoard();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.mMode) + " in scene " + std::to_string(aCase.mScene));
		A().gameMode = static_cast<GameMode>(aCase.mMode);
		A().gameScene = aCase.mScene;
		EXPECT_EQ(aBoard.NeedSaveGame(), aCase.mNeed);
	}
	// Leaves neither the playing nor the intro scene behind for the fixture's teardown.
	A().gameScene = APP_SCENE_GAME_LOADING;
}

TEST_F(BoardTest, ResetFPSStatsSamplesTheTickCount)
{
	Board& aBoard = MakeBoard();
	aBoard.drawCount = 40;
	aBoard.intervalDrawCountStart = 30;
	// Advancing by the difference brings the test clock to exactly 12345, whatever it read before,
	// so the two times below can be compared exactly.
	mClock.Advance(12345 - mClock.GetTicks());
	aBoard.ResetFPSStats();
	// Both counters restart at 1, not 0, so the difference between them is 0 right after a reset.
	EXPECT_EQ(aBoard.drawCount, 1);
	EXPECT_EQ(aBoard.intervalDrawCountStart, 1);
	EXPECT_EQ(aBoard.startPlayingTime, 12345);
	EXPECT_EQ(aBoard.intervalDrawTime, 12345);
}

TEST_F(BoardTest, BoardInitForPlayerClearsTheSunflowerHint)
{
	// The flag is a global that no board resets by being made, so it is set first to show that the
	// call itself clears it.
	gShownMoreSunTutorial = true;
	BoardInitForPlayer();
	EXPECT_FALSE(gShownMoreSunTutorial);
}

// Live objects in every pool and live effects of every kind; the board's teardown frees them all.
void FillEverything(Board& theBoard, EffectSystem& theEffects)
{
	// The index serves as row and column, so the three plants stand on the diagonal cells and each
	// pool of the board gains three objects.
	for (int i = 0; i < 3; i++)
	{
		ASSERT_NE(theBoard.AddRiriraInRow(RIRIRA, i, -1), nullptr);
		ASSERT_NE(theBoard.NewPlant(i, i, PEASHOOTER, SEED_NONE), nullptr);
		ASSERT_NE(theBoard.AddProjectile(100, 100, 0, i, PROJECTILE_PEA), nullptr);
		ASSERT_NE(theBoard.AddCoin(200, 100, COIN_SUN, MOTION_FROM_SKY), nullptr);
		ASSERT_NE(theBoard.voveMowers.DataArrayAlloc(), nullptr);
		ASSERT_NE(theBoard.gridItems.DataArrayAlloc(), nullptr);
	}
	// Allocated straight from the holders, so an effect counts as live here without a definition
	// behind it.
	ASSERT_NE(theEffects.particleHolder->particleSystems.DataArrayAlloc(), nullptr);
	ASSERT_NE(theEffects.reanimationHolder->reanimations.DataArrayAlloc(), nullptr);
	ASSERT_NE(theEffects.trailHolder->trails.DataArrayAlloc(), nullptr);
}

TEST_F(BoardTest, TeardownWithLiveObjectsEverywhereFreesThemAll)
{
	StartEffectSystem();
	Board& aBoard = MakeBoard();
	FillEverything(aBoard, *A().effectSystem);
	DeleteBoard();
	// The effect system is the application's and outlives the board, so its sizes can still be
	// read after the deletion.
	EXPECT_EQ(A().effectSystem->particleHolder->particleSystems.size, 0u);
	EXPECT_EQ(A().effectSystem->reanimationHolder->reanimations.size, 0u);
	EXPECT_EQ(A().effectSystem->trailHolder->trails.size, 0u);
}

TEST_F(BoardTest, DisposeBoardInTheGardensEmptiesTheEffectsAndUnlinksTheGarden)
{
	StartEffectSystem();
	A().zenGarden = new ZenGarden();
	for (int aMode : { GAME_MODE_ZEN_GARDEN, GAME_MODE_TREE_OF_WISDOM })
	{
		SCOPED_TRACE(aMode);
		Board& aBoard = MakeBoard(aMode);
		// The link is made by hand, so that the null seen after the disposal is known to be the
		// work of DisposeBoard.
		A().zenGarden->board = &aBoard;
		FillEverything(aBoard, *A().effectSystem);
		aBoard.DisposeBoard();
		EXPECT_TRUE(aBoard.disposed);
		EXPECT_EQ(A().zenGarden->board, nullptr);
		EXPECT_EQ(A().effectSystem->particleHolder->particleSystems.size, 0u);
		EXPECT_EQ(A().effectSystem->reanimationHolder->reanimations.size, 0u);
		EXPECT_EQ(A().effectSystem->trailHolder->trails.size, 0u);
		// The board's own objects stay until it is deleted.
		EXPECT_EQ(aBoard.plants.size, 3u);
	}
}

// A board deleted without its disposal still unlinks the garden, so the garden never points at
// a deleted board.
TEST_F(BoardTest, ABoardDeletedWithoutDisposalUnlinksTheGarden)
{
	A().zenGarden = new ZenGarden();
	Board& aBoard = MakeBoard(GAME_MODE_ZEN_GARDEN);
	A().zenGarden->board = &aBoard;
	// DisposeBoard is not called here, so the link can only be cleared by the deletion.
	DeleteBoard();
	EXPECT_EQ(A().zenGarden->board, nullptr);
}

TEST_F(BoardTest, FullPoolsGiveNullAndStayAsTheyWere)
{
	Board& aBoard = MakeBoard();
	// AddRiriraInRow refuses one object earlier than its pool of 1024 would: 1023 succeed and the
	// next gives null. Plants, projectiles and coins below fill all 1024 places.
	for (uint32_t i = 0; i < 1023; i++)
		ASSERT_NE(aBoard.AddRiriraInRow(RIRIRA, 0, -1), nullptr) << i;
	EXPECT_EQ(aBoard.AddRiriraInRow(RIRIRA, 0, -1), nullptr);
	EXPECT_EQ(aBoard.zombies.size, 1023u);
	for (uint32_t i = 0; i < 1024; i++)
	{
		ASSERT_NE(aBoard.NewPlant(0, 0, PEASHOOTER, SEED_NONE), nullptr);
		ASSERT_NE(aBoard.AddProjectile(0, 0, 0, 0, PROJECTILE_PEA), nullptr);
		ASSERT_NE(aBoard.AddCoin(0, 0, COIN_SILVER_DOLLAR, MOTION_DROPPED), nullptr);
	}
	// Both ways of making a plant must report the full pool with null, and the size check at the
	// end shows that the failed calls changed nothing.
	EXPECT_EQ(aBoard.AddPlant(0, 0, PEASHOOTER, SEED_NONE), nullptr);
	EXPECT_EQ(aBoard.NewPlant(0, 0, PEASHOOTER, SEED_NONE), nullptr);
	EXPECT_EQ(aBoard.AddProjectile(0, 0, 0, 0, PROJECTILE_PEA), nullptr);
	EXPECT_EQ(aBoard.AddCoin(0, 0, COIN_SILVER_DOLLAR, MOTION_DROPPED), nullptr);
	EXPECT_EQ(aBoard.plants.size, 1024u);
}

TEST_F(BoardTest, CreatorsHandTheirArgumentsToTheInitialiser)
{
	Board& aBoard = MakeBoard();
	Plant* aPlant = aBoard.AddPlant(3, 2, SNOW_PEA, SEED_NONE);
	ASSERT_NE(aPlant, nullptr);
	EXPECT_EQ(aPlant->column, 3);
	EXPECT_EQ(aPlant->row, 2);
	EXPECT_EQ(aPlant->seedType, SNOW_PEA);
	EXPECT_TRUE(aPlant->onBoard);
	EXPECT_EQ(aPlant->x, aBoard.GridToPixelX(3, 2));
	EXPECT_EQ(aPlant->y, aBoard.GridToPixelY(3, 2));
	Coin* aCoin = aBoard.AddCoin(150, 60, COIN_GOLD_DOLLAR, MOTION_FROM_PLANT);
	ASSERT_NE(aCoin, nullptr);
	// A gold coin lies 10 px left of the point it is given, where its animation sits.
	EXPECT_EQ(aCoin->posX, 140.0f);
	EXPECT_EQ(aCoin->coinType, COIN_GOLD_DOLLAR);
	EXPECT_EQ(aCoin->coinMotion, MOTION_FROM_PLANT);
	// The arguments differ from one another, so a pair handed on in the wrong order would show up
	// in the render order or the row.
	Projectile* aShot = aBoard.AddProjectile(90, 120, 305123, 4, PROJECTILE_MELON);
	ASSERT_NE(aShot, nullptr);
	EXPECT_EQ(aShot->renderOrder, 305123);
	EXPECT_EQ(aShot->row, 4);
	EXPECT_EQ(aShot->projectileType, PROJECTILE_MELON);
}

} // namespace
} // namespace TarvonTest
