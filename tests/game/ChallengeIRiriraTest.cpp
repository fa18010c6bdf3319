// Tests of the zombie-placing puzzles on boards made as the application makes them: every fixed
// layout and the endless level's stages against a replay of their draws, the plants' frozen
// set-up, dropping bought zombies by the line, the brains with eating, crushing and scoring, the
// sun a crushed sunflower leaves and the loss test.
#include "tests/game/ChallengeTestKit.h"
#include "tests/game/PlantingTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/GeneratorDraws.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/Dialog.h"
#include "framework/MTRand.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

using Cell = std::tuple<int, int, int>; // seed, column, row

// An independent replay of the layout rules: candidate cells row by row, column by column, the
// same weighted picks on the global generator, and each placed plant's own draws skipped.
class LayoutReplay
{
public:
	// theLine is the number of columns open to plants, counted from the left. theDraws gives, for
	// each seed, how many generator words its placing uses up, and PlantDraws measures that on the
	// real board.
	LayoutReplay(int theLine, std::map<int, int> theDraws) : mLine(theLine), mDraws(std::move(theDraws)) {}

	// A cell already taken is left alone and costs no words, so a repeated placement cannot shift
	// the draws that follow it.
	void At(SeedType theSeed, int theCol, int theRow)
	{
		if (mTaken[theCol][theRow])
			return;
		mTaken[theCol][theRow] = true;
		mCells.emplace_back(theSeed, theCol, theRow);
		// Placing a real plant also uses the global generator, so the same number of words is
		// thrown away here. Without this the next weighted pick would start from another state.
		// at() throws for a seed that was not measured, so a seed new to a layout must also go
		// into kEveryLayoutSeed.
		for (int i = 0; i < mDraws.at(theSeed); i++)
			Vorla::Rand();
	}

	// theRow -1 opens rows 0 to 4, and any row from 0 up limits the candidates to that row alone.
	void Many(SeedType theSeed, int theCount, int theRow = -1)
	{
		// Wall-nuts and torchwoods may stand only in the last three columns before the line: with
		// a line of 4 that is columns 1 to 3, with a line of 6 columns 3 to 5.
		const bool aBack = theSeed == WALL_NUT || theSeed == TORCHWOOD;
		std::vector<TarvWeightedGridArray> aCells;
		for (int aRow = theRow < 0 ? 0 : theRow; aRow <= (theRow < 0 ? 4 : theRow); aRow++)
		{
			for (int aCol = aBack ? mLine - 3 : 0; aCol < mLine; aCol++)
			{
				// The candidates are gathered once, before the picks, and their order matters: the
				// pick walks the array, so another order would turn the same random word into
				// another cell.
				if (!mTaken[aCol][aRow])
					aCells.push_back({ aCol, aRow, 1 });
			}
		}
		// The count is cut to the free cells, so the picker is not asked once every weight is
		// zero. A count of 0 makes no pick and draws nothing, as with the puff-shrooms of endless
		// stage 0.
		const int aPicks = std::min<int>(theCount, static_cast<int>(aCells.size()));
		for (int i = 0; i < aPicks; i++)
		{
			const TarvWeightedGridArray* aPick = TarvPickFromWeightedGridArray(aCells.data(), static_cast<int>(aCells.size()));
			// The plant's own words are skipped here, between two picks, because the game also
			// places each plant before it picks the next cell.
			At(theSeed, aPick->x, aPick->y);
			// The used cell keeps its slot with weight 0 instead of being erased, so the order of
			// the rest stays as it was. The pointer difference gives its index, which holds
			// because the array does not grow during the picks.
			aCells[aPick - aCells.data()].weight = 0;
		}
	}

	std::vector<Cell> Sorted() const
	{
		std::vector<Cell> aCells = mCells;
		// Sorting by seed, column and row drops the order of placement, so the result can be
		// compared directly with LivePlants.
		std::sort(aCells.begin(), aCells.end());
		return aCells;
	}

private:
	int mLine;
	std::map<int, int> mDraws;
	// Indexed by column first and then row, like the arguments of At.
	bool mTaken[9][6] = {};
	std::vector<Cell> mCells;
};

// The fixed layouts as the levels list them; an independent copy of the rules' table.
void ReplayLayout(int theMode, LayoutReplay& r)
{
	// The order of the calls is part of the data: each pick and each plant moves the generator on,
	// so swapping two steps changes the cells that follow. The comma operator keeps the calls in
	// order from left to right. Each layout fills its area exactly, for example mode 61 with 2 + 7
	// + 3 + 6 + 2 = 20 plants on 4 columns of 5 rows.
	switch (theMode)
	{
	case 61:
		r.At(SUNFLOWER, 3, 2), r.At(SUNFLOWER, 3, 3), r.Many(SUNFLOWER, 7), r.Many(SQUASH, 3), r.Many(PEASHOOTER, 6);
		r.Many(SNOW_PEA, 2);
		break;
	case 62:
		r.At(SPIKEWEED, 3, 0), r.At(SUNFLOWER, 2, 0), r.At(SUNFLOWER, 3, 3), r.Many(SPIKEWEED, 1, 0);
		r.Many(PEASHOOTER, 1, 0), r.Many(SNOW_PEA, 2, 3), r.Many(SUNFLOWER, 1, 3), r.Many(SUNFLOWER, 4);
		r.Many(SPIKEWEED, 2), r.Many(SNOW_PEA, 2), r.Many(PEASHOOTER, 4);
		break;
	case 63:
		r.At(POTATO_MINE, 3, 0), r.At(SUNFLOWER, 2, 0), r.At(POTATO_MINE, 2, 2), r.At(SUNFLOWER, 2, 4);
		r.At(TORCHWOOD, 3, 3), r.Many(TORCHWOOD, 2), r.Many(SUNFLOWER, 5), r.Many(PEASHOOTER, 7), r.Many(SPLIT_PEA, 1);
		break;
	case 64:
		r.At(WALL_NUT, 3, 0), r.At(SUNFLOWER, 2, 0), r.At(WALL_NUT, 3, 1), r.At(WALL_NUT, 3, 2);
		r.At(SUNFLOWER, 2, 2), r.At(WALL_NUT, 3, 3), r.At(WALL_NUT, 3, 4), r.At(SUNFLOWER, 2, 4);
		// Row 2 already holds a wall-nut at column 3 and a sunflower at column 2, so the two
		// fume-shrooms take exactly columns 0 and 1.
		r.Many(PEASHOOTER, 1, 0), r.Many(SNOW_PEA, 1, 1), r.Many(FUME_SHROOM, 2, 2), r.Many(SNOW_PEA, 1, 3);
		r.Many(PEASHOOTER, 1, 4), r.Many(PEASHOOTER, 2), r.Many(SUNFLOWER, 4);
		break;
	case 65:
		r.At(SUNFLOWER, 3, 2), r.At(SUNFLOWER, 3, 3), r.Many(CACTUS, 1, 1), r.Many(CACTUS, 1, 4);
		r.Many(MAGNET_SHROOM, 1), r.Many(SUNFLOWER, 5), r.Many(PEASHOOTER, 8), r.Many(SNOW_PEA, 2);
		break;
	case 66:
		r.At(GARLIC, 4, 1), r.At(GARLIC, 4, 3), r.Many(SUNFLOWER, 3, 1), r.Many(SUNFLOWER, 3, 3);
		r.Many(TORCHWOOD, 2), r.Many(SUNFLOWER, 2), r.Many(SPIKEWEED, 3), r.Many(SNOW_PEA, 1);
		r.Many(PEASHOOTER, 5), r.Many(SQUASH, 2), r.Many(KERNEL_PULT, 2);
		break;
	case 67:
		r.At(SUNFLOWER, 4, 2), r.At(SUNFLOWER, 4, 4), r.Many(SUNFLOWER, 6), r.Many(POTATO_MINE, 9);
		r.Many(CHOMPER, 8);
		break;
	case 68:
		r.Many(WALL_NUT, 3), r.Many(MAGNET_SHROOM, 2), r.Many(PEASHOOTER, 8), r.Many(SQUASH, 2);
		r.Many(POTATO_MINE, 2), r.Many(SUNFLOWER, 8);
		break;
	case 69:
		// Here the row sets fill each row to six plants on their own. Row 1, for instance, has the
		// tall-nut, two sunflowers, a threepeater, a snow pea and a split pea.
		r.At(TALL_NUT, 5, 1), r.At(TORCHWOOD, 5, 3), r.Many(POTATO_MINE, 4, 0), r.Many(SUNFLOWER, 2, 0);
		r.Many(SUNFLOWER, 2, 1), r.Many(THREEPEATER, 1, 1), r.Many(SNOW_PEA, 1, 1), r.Many(SPLIT_PEA, 1, 1);
		r.Many(CHOMPER, 3, 2), r.Many(SUNFLOWER, 2, 2), r.Many(SQUASH, 1, 2), r.Many(PEASHOOTER, 3, 3);
		r.Many(SUNFLOWER, 2, 3), r.Many(SUNFLOWER, 1, 4), r.Many(FUME_SHROOM, 1, 4), r.Many(SCAREDY_SHROOM, 1, 4);
		r.Many(STARFRUIT, 1, 4), r.Many(SPLIT_PEA, 1, 4), r.Many(MAGNET_SHROOM, 1, 4);
		break;
	}
}

// What the endless level drew and which set it placed.
struct EndlessDraws
{
	// A value of -1 means that the draw was not made. After ReplayEndless exactly one of r and
	// massed is set, and it tells which branch ran.
	int d = -1, g = -1, p = -1, r = -1, massed = -1;
};

// The endless level's stage as the rules describe it, replayed.
EndlessDraws ReplayEndless(int s, LayoutReplay& r)
{
	EndlessDraws e;
	// Drawn at stage 0 too, although only later stages act on a 0, because the word has to be used
	// up either way.
	e.d = RandRangeInt(0, 4);
	// The range rises with the stage and then stops: 2 to 3 at stage 0, 3 to 5 at stage 4, and 4
	// to 6 from stage 6 on.
	e.g = RandRangeInt(std::max(std::min(s / 3 + 2, 4), 2), std::max(std::min(s / 2 + 3, 6), 2));
	// The number of puff-shrooms. Stages 0 and 1 fix it at 0 and 1 and leave g unused, stages 2 to
	// 9 take g, and only from stage 10 is a further word drawn, for 5 to 7.
	e.p = s == 0 ? 0 : s == 1 ? 1 : s <= 9 ? e.g : RandRangeInt(5, 7);
	// Puff-shrooms replace sunflowers one for one, so the two make 8 plants together. The sets
	// below each add 17, which fills the 25 cells of a line of 5.
	r.Many(SUNFLOWER, 8 - e.p);
	r.Many(PUFF_SHROOM, e.p);
	if (e.d != 0 || s < 1)
	{
		// Of the six values, 0 to 2 give the mixed set, 3 and 4 the shooters' set and 5 the last
		// set. Each adds up to 17 plants, for example 4 + 3 + 3 + 4 + 3 for the last.
		e.r = RandRangeInt(0, 5);
		if (e.r <= 2)
		{
			// Wall-nut and torchwood come early, while their three columns surely have room: at
			// most 8 of those 15 cells are taken by now.
			for (SeedType aSeed : { WALL_NUT, TORCHWOOD, POTATO_MINE })
				r.Many(aSeed, 1);
			r.Many(CHOMPER, 2);
			for (SeedType aSeed : { PEASHOOTER, SPLIT_PEA, KERNEL_PULT, THREEPEATER, SNOW_PEA, SQUASH, FUME_SHROOM,
					 UMBRELLA_LEAF, STARFRUIT, MAGNET_SHROOM })
				r.Many(aSeed, 1);
			r.Many(SPIKEWEED, 2);
		}
		else if (e.r <= 4)
		{
			r.Many(TORCHWOOD, 1), r.Many(SPLIT_PEA, 3), r.Many(REPEATER, 1), r.Many(KERNEL_PULT, 3);
			r.Many(THREEPEATER, 1), r.Many(SNOW_PEA, 3), r.Many(UMBRELLA_LEAF, 1), r.Many(MAGNET_SHROOM, 1);
			r.Many(SPIKEWEED, 3);
		}
		else
			r.Many(POTATO_MINE, 4), r.Many(CHOMPER, 3), r.Many(SQUASH, 3), r.Many(FUME_SHROOM, 4), r.Many(SPIKEWEED, 3);
		return e;
	}
	// Reached only with d at 0 from stage 1 on. Each of the five sets again makes 17 plants, such
	// as 9 + 4 + 4 in the first, and SEED_NONE only pads the shorter rows.
	e.massed = RandRangeInt(0, 4);
	const std::pair<SeedType, int> kSets[5][3] = { { { SNOW_PEA, 9 }, { SPLIT_PEA, 4 }, { REPEATER, 4 } },
		{ { POTATO_MINE, 9 }, { CHOMPER, 8 }, { SEED_NONE, 0 } }, { { SPIKEWEED, 9 }, { STARFRUIT, 8 }, { SEED_NONE, 0 } },
		{ { FUME_SHROOM, 9 }, { MAGNET_SHROOM, 8 }, { SEED_NONE, 0 } },
		{ { SCAREDY_SHROOM, 12 }, { SUNFLOWER, 5 }, { SEED_NONE, 0 } } };
	for (const auto& aStep : kSets[e.massed])
	{
		if (aStep.first != SEED_NONE)
			r.Many(aStep.first, aStep.second);
	}
	return e;
}

// Must hold each seed that ReplayLayout and ReplayEndless place, since LayoutReplay looks its draw
// count up in the map built from this list.
constexpr SeedType kEveryLayoutSeed[] = { SUNFLOWER, SQUASH, PEASHOOTER, SNOW_PEA, SPIKEWEED, POTATO_MINE, TORCHWOOD,
	SPLIT_PEA, WALL_NUT, FUME_SHROOM, CACTUS, MAGNET_SHROOM, GARLIC, KERNEL_PULT, CHOMPER, TALL_NUT, THREEPEATER,
	SCAREDY_SHROOM, STARFRUIT, PUFF_SHROOM, REPEATER, UMBRELLA_LEAF };

// Gives the tests distinct sound ids to count and the helpers that clear, read and set up a board.
// The layout tests rely on one sequence: measure the draws on the cleared board, seed, lay out,
// seed alike, replay.
class IRiriraTest : public ChallengeTest
{
protected:
	// Both chomp sounds get the one id kChomp, so a test counts the bite whichever of the two is
	// played.
	static constexpr int64_t kTap2 = 301, kGulp = 302, kChomp = 303;

	IRiriraTest()
	{
		const std::pair<int64_t*, int64_t> kIds[] = { { &Vorla::SOUND_TAP2, kTap2 }, { &Vorla::SOUND_GULP, kGulp },
			{ &Vorla::SOUND_CHOMP, kChomp }, { &Vorla::SOUND_CHOMP2, kChomp }, { &Vorla::SOUND_PLANT2, kPlant } };
		// The swaps are kept in a member, not in locals, so they last as long as the fixture and
		// not just for this constructor.
		for (const auto& anId : kIds)
			mIds.push_back(std::make_unique<ScopedSoundId>(*anId.first, anId.second));
	}

	int Plays(int64_t theId) { return static_cast<int>(mSounds->Count(theId)); }

	// Removes every plant and grid item, so the rules can lay the level out again.
	void ClearVove()
	{
		// Die only marks the plants, and the call after the loop frees them. Their cells have to
		// be empty before the rules lay out again, since the board refuses a plant on a taken
		// cell.
		for (Plant& aPlant : B().plants)
			aPlant.Die();
		BoardFreeDeadObjects(B().plants);
		// The old brains go as well, and the layout test counts exactly five after the second
		// set-up.
		B().gridItems.DataArrayFreeAll();
	}

	// The generator words one plant of each kind takes when the rules place it on this board.
	std::map<int, int> PlantDraws()
	{
		// Each seed is placed alone on a cleared board and the generator is compared with a copy
		// taken just before. The replay then uses that one number for the seed in any cell. The
		// board is left empty and the generator moved on, so callers must seed it afterwards.
		std::map<int, int> aDraws;
		for (SeedType aSeed : kEveryLayoutSeed)
		{
			ClearVove();
			const Vorla::MTRand aBefore = Vorla::gMTRand;
			EXPECT_EQ(C().IRiriraPlacePlantInSquare(aSeed, 1, 2), PLANTING_OK);
			aDraws[aSeed] = DrawsSince(aBefore);
		}
		ClearVove();
		return aDraws;
	}

	std::vector<Cell> LivePlants()
	{
		// Dead plants still in the array are passed over. The result is sorted the same way as
		// LayoutReplay::Sorted, so the two lists compare element by element.
		std::vector<Cell> aCells;
		for (Plant& aPlant : B().plants)
		{
			if (!aPlant.dead)
				aCells.emplace_back(aPlant.seedType, aPlant.column, aPlant.row);
		}
		std::sort(aCells.begin(), aCells.end());
		return aCells;
	}

	std::vector<GridItem*> Brains()
	{
		std::vector<GridItem*> aBrains;
		for (GridItem& anItem : B().gridItems)
		{
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_IRIRIRA_BRAIN)
				aBrains.push_back(&anItem);
		}
		return aBrains;
	}

	int Count(SeedType theSeed) { return static_cast<int>(PlantCells(theSeed).size()); }

	void Hold(SeedType theSeed)
	{
		// Puts the packet into the hand directly, without a click on the bank. A seed that has no
		// packet in the bank leaves the index at slot 0.
		CursorObject* aCursor = B().cursorObject;
		aCursor->cursorType = HELD_BANK_PLANT;
		aCursor->seedType = theSeed;
		aCursor->seedBankIndex = 0;
		for (int i = 0; i < B().seedBank->numPackets; i++)
		{
			if (B().seedBank->seedPackets[i].packetType == theSeed)
				aCursor->seedBankIndex = i;
		}
	}

	// A zombie for the tests that need only its kind, placed in theRow.
	Ririra* Probe(RiriraType theType, int theRow)
	{
		// The row is overwritten after the zombie is made, whatever row it was given. Only the
		// field changes, so tests that use this should not rely on its height on the screen.
		Ririra* aRirira = B().AddRirira(theType, -1);
		aRirira->row = theRow;
		return aRirira;
	}

	// Moves the zombie so that its attack rectangle's left edge lies at theX.
	void AttackEdgeAt(Ririra* theRirira, int theX)
	{
		// With x at 0 the rectangle's left edge is the offset from the zombie to its bite, and
		// subtracting that from theX gives the place. If the offset were 20, an edge at 21 would
		// put the zombie at x 1. posX is set as well, so that both positions agree.
		theRirira->x = 0;
		theRirira->x = theX - theRirira->GetRiriraAttackRect().mX;
		theRirira->posX = static_cast<float>(theRirira->x);
	}

	// A seed whose generator's first draw below theRange is theValue.
	static uint32_t SeedWithFirstDraw(int theRange, int theValue)
	{
		// The search has no upper end, so theValue must lie from 0 to theRange - 1 or it would not
		// stop.
		for (uint32_t aSeed = 1;; aSeed++)
		{
			Vorla::MTRand aRand(aSeed);
			if (static_cast<int>(aRand.Next(static_cast<uint32_t>(theRange))) == theValue)
				return aSeed;
		}
	}

	std::pair<int, int> FifthBrainDraws(int theMode, int theStage);

	std::vector<std::unique_ptr<ScopedSoundId>> mIds;
};

// ---- Layouts ----

TEST_F(IRiriraTest, FixedLayoutsFillThePlantAreaAsTheirPicksReplay)
{
	const struct
	{
		// The line is the number of columns that hold plants, so mode 61 must show 4 * 5 = 20
		// plants and mode 69 must show 6 * 5 = 30.
		int mode;
		int line;
	} kCases[] = { { 61, 4 }, { 62, 4 }, { 63, 4 }, { 64, 4 }, { 65, 4 }, { 66, 5 }, { 67, 5 }, { 68, 5 }, { 69, 6 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE("mode " + std::to_string(aCase.mode));
		Level(aCase.mode);
		EXPECT_EQ(C().challengeScore, 0);
		EXPECT_EQ(B().bonusVoveMowersRemaining, 0);
		const std::vector<GridItem*> aBrains = Brains();
		ASSERT_EQ(aBrains.size(), 5u);
		for (GridItem* aBrain : aBrains)
		{
			const int aRow = aBrain->gridY;
			EXPECT_EQ(aBrain->gridX, 0);
			// The counter is the number of bites a brain takes, as the test with seventy bites
			// shows.
			EXPECT_EQ(aBrain->gridItemCounter, 70);
			EXPECT_EQ(aBrain->renderOrder, Board::MakeRenderOrder(RENDER_LAYER_PLANT, aRow, 0));
			EXPECT_EQ(aBrain->posX, B().GridToPixelX(0, aRow) - 40);
			EXPECT_EQ(aBrain->posY, B().GridToPixelY(0, aRow) + 40);
		}
		const std::vector<Cell> aPlants = LivePlants();
		EXPECT_EQ(static_cast<int>(aPlants.size()), aCase.line * 5);
		for (const auto& [aSeed, aCol, aRow] : aPlants)
		{
			EXPECT_LT(aCol, aCase.line);
			// Checks the limit on the real board, apart from the replay: with a line of 4 these
			// two kinds stand in column 1 or further right.
			if (aSeed == WALL_NUT || aSeed == TORCHWOOD)
			{
				EXPECT_GE(aCol, aCase.line - 3);
			}
		}

		// This has to come before the seeding, because measuring uses the generator. It also
		// clears away the first layout, so the rules start on an empty board.
		const std::map<int, int> aDraws = PlantDraws();
		Vorla::SRand(11);
		C().IRiriraInitLevel();
		const std::vector<Cell> aLaidOut = LivePlants();
		EXPECT_EQ(Brains().size(), 5u);
		// The same seed again puts the replay at the state from which the rules started. The
		// replay touches only the generator, not the board.
		Vorla::SRand(11);
		LayoutReplay aReplay(aCase.line, aDraws);
		ReplayLayout(aCase.mode, aReplay);
		EXPECT_EQ(aLaidOut, aReplay.Sorted());
	}
}

TEST_F(IRiriraTest, FixedCellsAndRowSetsLandWhereTheLevelSays)
{
	Level(64);
	for (const auto& aCell : { std::pair{ 3, 0 }, std::pair{ 3, 1 }, std::pair{ 3, 2 }, std::pair{ 3, 3 }, std::pair{ 3, 4 } })
		EXPECT_EQ(B().GetTopPlantAt(aCell.first, aCell.second, PICK_ONLY_NORMAL)->seedType, WALL_NUT);
	// These two come from picks limited to row 2, so they show that a row set stays in its row.
	const std::vector<std::pair<int, int>> aFumes = PlantCells(FUME_SHROOM);
	ASSERT_EQ(aFumes.size(), 2u);
	for (const auto& aCell : aFumes)
		EXPECT_EQ(aCell.second, 2);
}

TEST_F(IRiriraTest, EndlessStagesDrawAndPlaceAsTheirReplay)
{
	const struct
	{
		const char* name;
		int stage;
		uint32_t seed;
		bool massed;
	} kCases[] = {
		{ "stage 0", 0, 5, false },
		{ "stage 1 with d 0", 1, SeedWithFirstDraw(5, 0), true },
		{ "stage 1 with d 1", 1, SeedWithFirstDraw(5, 1), false },
		{ "stage 4", 4, SeedWithFirstDraw(5, 2), false },
		{ "stage 10", 10, 3, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Level(GAME_MODE_I_RIRIRA_ENDLESS);
		// Level has already laid out a board before the stage is set, so the case counts only for
		// the second layout made below.
		C().survivalStage = aCase.stage;
		const std::map<int, int> aDraws = PlantDraws();
		Vorla::SRand(aCase.seed);
		C().IRiriraInitLevel();
		const std::vector<Cell> aLaidOut = LivePlants();
		Vorla::SRand(aCase.seed);
		LayoutReplay aReplay(5, aDraws);
		const EndlessDraws e = ReplayEndless(aCase.stage, aReplay);
		EXPECT_EQ(aLaidOut, aReplay.Sorted());
		// massed leaves -1 only when d is 0 and the stage is at least 1, so this shows that the
		// chosen seed really led into the wanted branch.
		EXPECT_EQ(e.massed >= 0, aCase.massed);
		EXPECT_EQ(static_cast<int>(aLaidOut.size()), 25);
		if (aCase.stage == 0)
		{
			// Stage 0 has no puff-shrooms, and none of the sets it can draw holds a sunflower, so
			// the count is exactly 8.
			EXPECT_EQ(Count(SUNFLOWER), 8);
			EXPECT_EQ(Count(PUFF_SHROOM), 0);
		}
		if (aCase.stage == 10)
		{
			EXPECT_GE(Count(PUFF_SHROOM), 5);
			EXPECT_LE(Count(PUFF_SHROOM), 7);
		}
		// Of the stages tried here only stage 10 sets this flag. It is cleared after each case so
		// that it cannot pass for the result of a later one.
		EXPECT_EQ(mPlayer->earnedAchievements[2], aCase.stage == 10);
		mPlayer->earnedAchievements[2] = false;
	}
}

TEST_F(IRiriraTest, LaidOutPlantsStandStillAndMinesAreArmed)
{
	Level(63);
	// Column 3 of row 0 is a fixed cell of this level, so the mine is there whatever the generator
	// gives.
	Plant* aMine = B().GetTopPlantAt(3, 0, PICK_ONLY_NORMAL);
	ASSERT_NE(aMine, nullptr);
	EXPECT_EQ(aMine->seedType, POTATO_MINE);
	EXPECT_EQ(aMine->state, STATE_POTATO_ARMED);
	Reanimation* aMineBody = A().ReanimationTryToGet(aMine->bodyReanimId);
	ASSERT_NE(aMineBody, nullptr);
	EXPECT_EQ(aMineBody->loopType, ReanimLoopType::Loop);
	int anArmedStart = 0, anArmedCount = 0;
	// Comparing the frame range shows that the body plays the armed animation, which the state
	// alone would not prove.
	aMineBody->GetFramesForLayer("anim_armed", anArmedStart, anArmedCount);
	EXPECT_EQ(aMineBody->frameStart, anArmedStart);
	EXPECT_EQ(aMineBody->frameCount, anArmedCount);
	for (Plant& aPlant : B().plants)
	{
		SCOPED_TRACE(aPlant.seedType);
		EXPECT_EQ(aPlant.blinkCountdown, 0);
		for (ReanimationID anId : { aPlant.bodyReanimId, aPlant.headReanimId, aPlant.headReanimId2, aPlant.headReanimId3 })
		{
			// A plant without one of these parts has nothing to find under that id and is passed
			// over.
			if (Reanimation* aReanim = A().ReanimationTryToGet(anId))
			{
				EXPECT_EQ(aReanim->animRate, 0.0f);
			}
		}
	}
}

TEST_F(IRiriraTest, APlantRefusedByTheBoardIsNotMade)
{
	Level(61);
	// The level fixes a sunflower at column 3, row 2, so the cell is taken. The count below is
	// still the six peashooters of the layout.
	EXPECT_NE(C().IRiriraPlacePlantInSquare(PEASHOOTER, 3, 2), PLANTING_OK);
	EXPECT_EQ(Count(PEASHOOTER), 6);
}

// ---- Dropping zombies ----

TEST_F(IRiriraTest, ADropThatGivesThePacketBackPlaysTheTap)
{
	// Cells are 80 wide and 100 high and start at x 40 and y 80. This gives the point (450, 330),
	// ten pixels into column 5 and halfway down row 2, well to the right of this level's line of
	// 4.
	const int x5 = 40 + 5 * 80 + 10, y2 = 80 + 2 * 100 + 50;
	const struct
	{
		const char* name;
		SeedType seed;
		int x, y, clicks;
	} kCases[] = {
		{ "right button", IRIRIRA_BUCKETHEAD_RIRIRA, x5, y2, -1 },
		{ "no click", IRIRIRA_BUCKETHEAD_RIRIRA, x5, y2, 0 },
		{ "off the vove", IRIRIRA_BUCKETHEAD_RIRIRA, 10, y2, 1 },
		{ "a plant's seed", PEASHOOTER, x5, y2, 1 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Playing(61);
		B().sunMoney = 500;
		Hold(aCase.seed);
		mSounds->mPlays.clear();
		C().IRiriraMouseDownWithRirira(aCase.x, aCase.y, aCase.clicks);
		EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
		EXPECT_EQ(Plays(kTap2), 1);
		EXPECT_EQ(B().sunMoney, 500);
		EXPECT_TRUE(LiveRiriras().empty());
	}
}

TEST_F(IRiriraTest, ADropOnTheWrongSideOfTheLineKeepsThePacketAndSaysWhy)
{
	// This level's line is 5, so columns 4 and 5 lie directly on either side of it. Bungees follow
	// the opposite rule from the other zombie and are refused on the right.
	const struct
	{
		const char* name;
		SeedType seed;
		int col;
		AdviceType advice;
		const char* text;
	} kCases[] = {
		{ "a zombie left of the line", IRIRIRA_BUCKETHEAD_RIRIRA, 4, ADVICE_I_RIRIRA_NOT_PASSED_LINE,
			"[ADVICE_I_RIRIRA_NOT_PASSED_LINE]" },
		{ "a bungee right of it", IRIRIRA_BUNGEE_RIRIRA, 5, ADVICE_I_RIRIRA_LEFT_OF_LINE,
			"[ADVICE_I_RIRIRA_LEFT_OF_LINE]" },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Playing(66);
		B().sunMoney = 500;
		Hold(aCase.seed);
		C().IRiriraMouseDownWithRirira(40 + aCase.col * 80 + 10, 80 + 2 * 100 + 50, 1);
		// Unlike the drops that give the packet back, a refusal here leaves it in the hand, so the
		// player can try another cell.
		EXPECT_EQ(B().cursorObject->cursorType, HELD_BANK_PLANT);
		EXPECT_EQ(B().helpIndex, aCase.advice);
		EXPECT_EQ(std::string(B().advice->label), TarvStringTranslate(aCase.text));
		EXPECT_EQ(B().advice->style, MESSAGE_STYLE_HINT_LONG);
		EXPECT_EQ(B().sunMoney, 500);
		EXPECT_TRUE(LiveRiriras().empty());
	}
}

TEST_F(IRiriraTest, TooLittleSunBuzzesAndKeepsThePacket)
{
	Playing(61);
	B().sunMoney = 10;
	Hold(IRIRIRA_BUCKETHEAD_RIRIRA);
	C().IRiriraMouseDownWithRirira(40 + 5 * 80 + 10, 330, 1);
	EXPECT_EQ(Plays(kBuzzer), 1);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_BANK_PLANT);
	EXPECT_EQ(B().sunMoney, 10);
	EXPECT_TRUE(LiveRiriras().empty());
}

TEST_F(IRiriraTest, APaidDropPlacesTheZombieAndStartsThePacketsRecharge)
{
	const struct
	{
		const char* name;
		bool free;
	} kCases[] = { { "paid", false }, { "free planting", true } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Playing(61);
		A().freePlanting = aCase.free;
		B().sunMoney = 500;
		// The advice is put up beforehand so that the check for ADVICE_NONE shows the drop took it
		// down, and not that there was none.
		B().DisplayAdvice(
			"[ADVICE_I_RIRIRA_NOT_PASSED_LINE]", MESSAGE_STYLE_HINT_LONG, ADVICE_I_RIRIRA_NOT_PASSED_LINE);
		Hold(IRIRIRA_BUCKETHEAD_RIRIRA);
		// The slot and the cost are read before the drop, because a successful drop empties the
		// cursor.
		const int aSlot = B().cursorObject->seedBankIndex;
		const int aCost = B().GetCurrentPlantCost(IRIRIRA_BUCKETHEAD_RIRIRA, SEED_NONE);
		mSounds->mPlays.clear();
		C().IRiriraMouseDownWithRirira(40 + 6 * 80 + 10, 80 + 2 * 100 + 50, 1);
		// Free planting spares only the sun. The packet starts its recharge in both cases.
		EXPECT_EQ(B().sunMoney, aCase.free ? 500 : 500 - aCost);
		EXPECT_TRUE(B().seedBank->seedPackets[aSlot].refreshing);
		EXPECT_EQ(Plays(kPlant), 1);
		EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
		EXPECT_EQ(B().helpIndex, ADVICE_NONE);
		EXPECT_EQ(LiveRiriras().size(), 1u);
		A().freePlanting = false;
	}
}

TEST_F(IRiriraTest, PlacedZombiesArriveMirroredWhereTheyWereDropped)
{
	Playing(66);
	C().IRiriraPlaceRirira(BUCKETHEAD_RIRIRA, 6, 2);
	std::vector<Ririra*> aRiriras = LiveRiriras();
	ASSERT_EQ(aRiriras.size(), 1u);
	// The kind that arrives is not the kind asked for: a buckethead comes as a ladder zombie, a
	// bungee as a newspaper zombie and a plain one as the boss.
	EXPECT_EQ(aRiriras[0]->ririraType, LADDER_RIRIRA);
	EXPECT_EQ(aRiriras[0]->row, 2);
	// A zombie that walks starts 30 pixels left of its cell's edge, at 520 - 30 = 490 for column
	// 6.
	EXPECT_EQ(aRiriras[0]->posX, B().GridToPixelX(6, 2) - 30);
	aRiriras[0]->DieNoLoot();

	C().IRiriraPlaceRirira(BUNGEE_RIRIRA, 2, 1);
	aRiriras = LiveRiriras();
	ASSERT_EQ(aRiriras.size(), 1u);
	EXPECT_EQ(aRiriras[0]->ririraType, NEWSPAPER_RIRIRA);
	EXPECT_EQ(aRiriras[0]->row, 1);
	// The placing goes by the kind asked for, not the one that arrives: a bungee gets the exact
	// edge of its column, 40 + 2 * 80 = 200, and that column as its target.
	EXPECT_EQ(aRiriras[0]->posX, 200.0f);
	EXPECT_EQ(aRiriras[0]->targetCol, 2);
	EXPECT_EQ(aRiriras[0]->posY, aRiriras[0]->GetPosYBasedOnRow(1));
	EXPECT_EQ(aRiriras[0]->renderOrder, Board::MakeRenderOrder(RENDER_LAYER_GRAVE_STONE, 1, 7));
	aRiriras[0]->DieNoLoot();

	C().IRiriraPlaceRirira(RIRIRA, 7, 3);
	aRiriras = LiveRiriras();
	ASSERT_EQ(aRiriras.size(), 1u);
	EXPECT_EQ(aRiriras[0]->ririraType, BOSS);
	// With a boss already on the board, a second request for one adds nothing.
	C().IRiriraPlaceRirira(RIRIRA, 7, 3);
	EXPECT_EQ(LiveRiriras().size(), 1u);
}

// ---- Brains ----

TEST_F(IRiriraTest, AZombieReachesTheBrainOnceItsBiteIsAtTheLeftEnd)
{
	Playing(61);
	const struct
	{
		const char* name;
		RiriraType type;
		int edge;
		bool reaches;
	} kCases[] = {
		{ "edge at 20", RIRIRA, 20, true },
		{ "edge at 21", RIRIRA, 21, false },
		{ "balloon with edge at -5", BALLOON_RIRIRA, -5, true },
		{ "balloon with edge at -4", BALLOON_RIRIRA, -4, false },
		{ "bungee far left", BUNGEE_RIRIRA, -200, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Ririra* aRirira = Probe(aCase.type, 2);
		// The cases sit one pixel on either side of each limit: 20 for a plain zombie and -5 for a
		// balloon. A bungee gets no brain however far left it is.
		AttackEdgeAt(aRirira, aCase.edge);
		EXPECT_EQ(C().IRiriraGetBrainTarget(aRirira) != nullptr, aCase.reaches);
		aRirira->DieNoLoot();
	}
}

TEST_F(IRiriraTest, ARunningPoleVaulterReachesTheBrainByItsOwnX)
{
	Playing(61);
	Ririra* aVaulter = Probe(POLE_VAULTING_RIRIRA, 1);
	aVaulter->phase = PHASE_POLE_VAULTER_RUNNING;
	// While it runs with the pole, its own x counts and not its attack rectangle. The limit lies
	// at -30, so one pixel further right is out of reach.
	aVaulter->posX = -30.0f;
	aVaulter->x = -30;
	EXPECT_NE(C().IRiriraGetBrainTarget(aVaulter), nullptr);
	aVaulter->posX = -29.0f;
	aVaulter->x = -29;
	EXPECT_EQ(C().IRiriraGetBrainTarget(aVaulter), nullptr);
}

TEST_F(IRiriraTest, AZombieWalkingBackwardsNeverReachesTheBrain)
{
	Playing(61);
	Ririra* aRirira = Probe(RIRIRA, 2);
	// An edge at -50 is far inside the limit of 20, so only the mind control set below can keep
	// the brain from being found.
	AttackEdgeAt(aRirira, -50);
	aRirira->mindControlled = true;
	EXPECT_EQ(C().IRiriraGetBrainTarget(aRirira), nullptr);
}

// A bite at the brain makes it flash: its flash counter is raised to 25, never lowered.
TEST_F(IRiriraTest, ABiteAtTheBrainMakesItFlash)
{
	Playing(61);
	Ririra* aRirira = Probe(RIRIRA, 3);
	AttackEdgeAt(aRirira, 0);
	GridItem* aBrain = B().GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, 3);
	ASSERT_NE(aBrain, nullptr);
	// The three pairs show a maximum with 25: 0 and 24 are raised, while 40 stays and is not cut
	// back.
	for (const auto& [aBefore, anAfter] : { std::pair { 0, 25 }, std::pair { 24, 25 }, std::pair { 40, 40 } })
	{
		SCOPED_TRACE(aBefore);
		aBrain->transparentCounter = aBefore;
		aRirira->AnimateChewEffect();
		EXPECT_EQ(aBrain->transparentCounter, anAfter);
	}
}

TEST_F(IRiriraTest, SeventyBitesEatTheBrainWithAGulpAndOneLootDraw)
{
	Playing(61);
	B().totalSpawnedWaves = 71; // the loot draw drops nothing, so it is one word
	Ririra* aRirira = Probe(RIRIRA, 3);
	AttackEdgeAt(aRirira, 0);
	GridItem* aBrain = B().GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, 3);
	// The brain starts at 70, so 69 bites leave 1 and the sound, the score and the loot all wait
	// for the last bite.
	for (int i = 0; i < 69; i++)
		ASSERT_TRUE(C().IRiriraEatBrain(aRirira));
	EXPECT_TRUE(aRirira->isEating);
	EXPECT_EQ(aBrain->gridItemCounter, 1);
	EXPECT_EQ(Plays(kGulp), 0);
	EXPECT_EQ(C().challengeScore, 0);
	const Vorla::MTRand aBefore = Vorla::gMTRand;
	EXPECT_TRUE(C().IRiriraEatBrain(aRirira));
	EXPECT_EQ(DrawsSince(aBefore), 1);
	EXPECT_EQ(Plays(kGulp), 1);
	EXPECT_TRUE(aBrain->dead);
	EXPECT_EQ(C().challengeScore, 1);
	// The meter moves 30 for each brain, so four brains give 120 and all five give 150.
	EXPECT_EQ(B().progressMeterWidth, 30);
	// The row has no brain left after the last bite, so a further one finds no target and reports
	// false.
	EXPECT_FALSE(C().IRiriraEatBrain(aRirira));
}

TEST_F(IRiriraTest, ASquishedBrainScoresAtOnceAndIsNoTargetAgain)
{
	Playing(61);
	GridItem* aBrain = B().GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, 1);
	C().IRiriraSquishBrain(aBrain);
	EXPECT_EQ(aBrain->gridItemState, GRIDITEM_STATE_BRAIN_SQUISHED);
	// A squished brain is not removed at once: it stays as an item with its own counter. The
	// search for a target must therefore look at the state too, or the same brain could score
	// twice.
	EXPECT_EQ(aBrain->gridItemCounter, 500);
	EXPECT_EQ(aBrain->renderOrder, Board::MakeRenderOrder(RENDER_LAYER_GRAVE_STONE, 1, 0));
	EXPECT_EQ(Plays(kChomp), 1);
	EXPECT_EQ(C().challengeScore, 1);
	Ririra* aRirira = Probe(RIRIRA, 1);
	AttackEdgeAt(aRirira, 0);
	EXPECT_EQ(C().IRiriraGetBrainTarget(aRirira), nullptr);
	EXPECT_FALSE(C().IRiriraEatBrain(aRirira));
}

// The generator words the fifth brain takes on a board of theMode at theStage, and the words
// the stage's ending alone (the award or the stage's end) takes from the same state.
std::pair<int, int> IRiriraTest::FifthBrainDraws(int theMode, int theStage)
{
	// Run twice to build the same position, one brain short of the end: first for the real fifth
	// brain and then for the ending alone.
	auto aFourEaten = [&]
	{
		Playing(theMode);
		C().survivalStage = theStage;
		B().totalSpawnedWaves = 71; // a loot draw drops nothing, so it is one word
		for (int aRow = 0; aRow < 4; aRow++)
			C().IRiriraScoreBrain(B().GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, aRow));
	};
	aFourEaten();
	const Vorla::MTRand aBefore = Vorla::gMTRand;
	C().IRiriraScoreBrain(B().GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, 4));
	// The words must be counted here, before the second board is set up, because that uses the
	// generator too.
	const int aScored = DrawsSince(aBefore);
	// These pointers belong to the first board. Once the second is made, only the size of the list
	// may be used.
	const std::vector<Coin*> aCoins = LiveCoins();
	const int aStageCounter = B().nextSurvivalStageCounter;
	aFourEaten();
	// Setting up the second board moved the generator, so the saved state is put back. Both counts
	// then start from the same word and their difference is the loot draw.
	Vorla::gMTRand = aBefore;
	if (theMode == GAME_MODE_I_RIRIRA_ENDLESS)
		C().PuzzlePhaseComplete(0, 4);
	else
		C().SpawnLevelAward(0, 4);
	const int anEnding = DrawsSince(aBefore);
	// Equal coins and counters show that the ending called here by hand is the one the fifth brain
	// set off.
	EXPECT_EQ(LiveCoins().size(), aCoins.size());
	EXPECT_EQ(B().nextSurvivalStageCounter, aStageCounter);
	return { aScored, anEnding };
}

TEST_F(IRiriraTest, TheFifthBrainDropsTheLevelAwardAndNoLoot)
{
	Playing(61);
	for (int aRow = 0; aRow < 4; aRow++)
		C().IRiriraSquishBrain(B().GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, aRow));
	EXPECT_EQ(B().progressMeterWidth, 120);
	EXPECT_FALSE(B().HasLevelAwardDropped());
	C().IRiriraSquishBrain(B().GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, 4));
	EXPECT_EQ(C().challengeScore, 5);
	EXPECT_EQ(B().progressMeterWidth, 150);
	EXPECT_TRUE(B().HasLevelAwardDropped());
	// The first four brains may have dropped loot of their own, so the awards are picked out
	// before they are counted.
	std::vector<Coin*> anAwards;
	for (Coin* aCoin : LiveCoins())
	{
		if (aCoin->IsLevelAward())
			anAwards.push_back(aCoin);
	}
	ASSERT_EQ(anAwards.size(), 1u);
	EXPECT_EQ(anAwards[0]->x, B().GridToPixelX(0, 4) + 40);

	// Equal counts mean that the fifth brain uses no word beyond those of the award itself, so no
	// loot was drawn for it.
	const auto [aScored, anAward] = FifthBrainDraws(61, 0);
	EXPECT_EQ(aScored, anAward);
}

TEST_F(IRiriraTest, TheFifthBrainOfAnEndlessStageEndsTheStage)
{
	const struct
	{
		const char* name;
		int stage;
		bool rewardCoin;
		int lootDraws;
	} kCases[] = { { "award stage 0", 0, true, 0 }, { "stage 1", 1, false, 1 }, { "award stage 3", 3, true, 0 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		const auto [aScored, anEnding] = FifthBrainDraws(GAME_MODE_I_RIRIRA_ENDLESS, aCase.stage);
		// At stage 1 the last brain takes one word more than the ending alone, which is its loot
		// draw. At stages 0 and 3 the reward coin comes instead and the counts are equal.
		EXPECT_EQ(aScored, anEnding + aCase.lootDraws);
		// The second board shows what the stage's ending left, equal to the first's.
		if (aCase.rewardCoin)
		{
			EXPECT_EQ(LiveCoins().size(), 1u);
			EXPECT_EQ(B().nextSurvivalStageCounter, 0);
		}
		else
		{
			EXPECT_TRUE(LiveCoins().empty());
			EXPECT_GT(B().nextSurvivalStageCounter, 0);
		}
	}
}

// ---- Sun from crushed sunflowers ----

TEST_F(IRiriraTest, ACrushedSunflowerLeavesItsHealthAsSun)
{
	const struct
	{
		const char* name;
		SeedType seed;
		int health;
		// The sunflower cases fit health / 40 + 1 with division towards zero: 300 gives 7 + 1 = 8,
		// -39 gives 0 + 1 = 1 and -40 gives -1 + 1 = 0.
		int suns;
	} kCases[] = {
		{ "sunflower at 300", SUNFLOWER, 300, 8 },
		{ "sunflower at -39", SUNFLOWER, -39, 1 },
		{ "sunflower at -40", SUNFLOWER, -40, 0 },
		{ "peashooter", PEASHOOTER, 300, 0 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Playing(61);
		// This cell holds one of the level's fixed sunflowers. Changing its seed in place lets the
		// peashooter case use the same plant and position.
		Plant* aPlant = B().GetTopPlantAt(3, 2, PICK_ONLY_NORMAL);
		aPlant->seedType = aCase.seed;
		aPlant->health = aCase.health;
		const size_t aBefore = LiveCoins().size();
		C().IRiriraPlantDropRemainingSun(aPlant);
		std::vector<Coin*> aCoins = LiveCoins();
		// This has to stop the test on a mismatch, because the loop below indexes the list by the
		// expected count.
		ASSERT_EQ(aCoins.size(), aBefore + aCase.suns);
		for (int i = 0; i < aCase.suns; i++)
		{
			Coin* aSun = aCoins[aBefore + i];
			EXPECT_EQ(aSun->coinType, COIN_SUN);
			EXPECT_EQ(aSun->coinMotion, MOTION_FROM_PLANT);
			// The suns are set 5 pixels apart from the plant's own x, so the eighth lies 35 to the
			// right.
			EXPECT_EQ(aSun->x, aPlant->x + 5 * i);
		}
	}
}

// ---- The loss test ----

class IRiriraLossTest : public IRiriraTest
{
protected:
	// A level in play with no zombie left and theHeld sun plus theFlying sun on its way.
	void NoZombieLeft(int theHeld, int theFlying)
	{
		Playing(61);
		B().sunMoney = theHeld;
		if (theFlying > 0)
		{
			Coin* aSun = B().AddCoin(100, 100, COIN_SUN, MOTION_FROM_SKY);
			aSun->Collect();
			ASSERT_EQ(B().CountSunBeingCollected(), 25);
			// A sun on its way counts 25, so the rest is taken from the money in hand. For 40 held
			// and 9 flying, 40 - 16 = 24 remain and 24 + 25 = 49, the wanted total.
			B().sunMoney -= 25 - theFlying;
		}
	}

	ScopedParticleDefinitions mParticles { ScopedParticleDefinitions::ONE_EMITTER_EACH };

	bool Lost()
	{
		// A single update is enough for the decision. The outcome is read from the application, so
		// a test with several cases must reset it between them.
		C().IRiriraUpdate();
		return A().boardOutcome == BOARD_OUTCOME_LOST;
	}
};

TEST_F(IRiriraLossTest, TheLevelIsLostWhenNoZombieIsLeftAndNoneCanBeBought)
{
	const struct
	{
		const char* name;
		// The limit is 50 sun, counting both what is held and what is being collected: 40 + 9
		// loses and 41 + 9 plays on.
		int held, flying;
		bool lost;
	} kCases[] = {
		{ "49 held", 49, 0, true },
		{ "40 held and 9 flying", 40, 9, true },
		{ "50 held", 50, 0, false },
		{ "41 held and 9 flying", 41, 9, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		NoZombieLeft(aCase.held, aCase.flying);
		EXPECT_EQ(Lost(), aCase.lost);
		// The dialog and the outcome belong to the application and not to the board, so they are
		// cleared by hand before the next case.
		A().KillDialog(VOVE_DIALOG_GAME_OVER);
		A().boardOutcome = BOARD_OUTCOME_NONE;
	}
}

TEST_F(IRiriraLossTest, ALossEndsWithTheDeathMessageAndTheMoneyGone)
{
	NoZombieLeft(0, 0);
	Coin* aGold = B().AddCoin(300, 300, COIN_GOLD_DOLLAR, MOTION_FROM_SKY);
	ASSERT_TRUE(Lost());
	// The coin is only marked dead by the update, so its pointer can still be read here.
	EXPECT_TRUE(aGold->dead);
	Vorla::Dialog* aDialog = A().GetDialog(VOVE_DIALOG_GAME_OVER);
	ASSERT_NE(aDialog, nullptr);
	EXPECT_EQ(aDialog->mLines, TarvStringTranslate("[I_RIRIRA_DEATH_MESSAGE]"));
	A().KillDialog(VOVE_DIALOG_GAME_OVER);
	A().boardOutcome = BOARD_OUTCOME_NONE;
}

TEST_F(IRiriraLossTest, WhatMayStillBringSunHoldsTheLoss)
{
	// Only the state of the level's fixed sunflower is changed, not its seed, so the state alone
	// has to hold the loss back.
	auto aPlantIn = [this](PlantState theState) { B().GetTopPlantAt(3, 2, PICK_ONLY_NORMAL)->state = theState; };
	const struct
	{
		const char* name;
		std::function<void()> make;
	} kCases[] = {
		{ "a zombie", [this] { Probe(RIRIRA, 2); } },
		{ "a squash coming down", [&] { aPlantIn(STATE_SQUASH_COMING_DOWN); } },
		{ "a squash landed", [&] { aPlantIn(STATE_SQUASH_LANDED); } },
		{ "a chomper biting", [&] { aPlantIn(STATE_CHOMPER_BITING); } },
		{ "a chomper that caught", [&] { aPlantIn(STATE_CHOMPER_CAUGHT); } },
		{ "a mine exploding",
			[this] { ASSERT_NE(A().AddTarvParticle(200.0f, 200.0f, 400000, ParticleEffect::PotatoMine), nullptr); } },
		{ "a lying sun", [this] { B().AddCoin(100, 100, COIN_SUN, MOTION_FROM_PLANT); } },
		{ "the award", [this] { C().SpawnLevelAward(0, 2); } },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// With no sun and no zombie the level would be lost at the next update, as the test above
		// shows, so whatever make adds is the only thing that can prevent it.
		NoZombieLeft(0, 0);
		aCase.make();
		EXPECT_FALSE(Lost());
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_GAME_OVER), nullptr);
		A().KillDialog(VOVE_DIALOG_GAME_OVER);
		A().boardOutcome = BOARD_OUTCOME_NONE;
	}
}

TEST_F(IRiriraLossTest, AZombieUnhitForLongRedrawsItsSpeedEveryUpdate)
{
	Playing(61);
	// Enough sun keeps the loss test out of the way, so the update can be watched for its draws
	// alone.
	B().sunMoney = 500;
	Ririra* aRirira = Probe(RIRIRA, 2);
	const struct
	{
		const char* name;
		// The counter runs on below zero after a hit. The redraw starts past -500, so -501 redraws
		// and -500 does not.
		int hitFlash;
		bool eating;
		bool redraws;
	} kCases[] = { { "unhit for 501", -501, false, true }, { "unhit for 500", -500, false, false },
		{ "eating", -501, true, false } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		aRirira->hitFlashCounter = aCase.hitFlash;
		aRirira->isEating = aCase.eating;
		const Vorla::MTRand aBefore = Vorla::gMTRand;
		C().IRiriraUpdate();
		// Only whether the generator moved matters here. The number of words a new speed takes is
		// left open.
		EXPECT_EQ(DrawsSince(aBefore) > 0, aCase.redraws);
	}
}

} // namespace
} // namespace TarvonTest
