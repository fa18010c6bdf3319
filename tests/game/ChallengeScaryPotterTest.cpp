// Tests of the vase levels on boards made as the application makes them: every layout against a
// replay of its picks, what an opened vase lets out, the hammer's swing, the jack's blast, the
// completion and the puzzle stages (award stages, the reward coin, clearing between stages), and
// adventure level 35 from its first stage to the second through Revid Zuzo's talk.
#include "game/system/StoreItem.h"
#include "tests/game/ChallengeTestKit.h"
#include "tests/game/PlantingTestKit.h"
#include "tests/game/ScopedSwap.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "framework/Common.h"
#include "framework/MTRand.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/TypingCheck.h"
#include "game/system/PlayerInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// Index into the player's earned and shown achievement lists; the endless test clears both entries
// before each stage and checks both after.
constexpr int kEndlessAchievement = 3;

class ScaryPotterTest : public ChallengeTest
{
protected:
	// Distinct numbers put in place of the real sound ids, so the recorder can tell the sounds
	// apart and the tests can compare the order in which they were played.
	static constexpr int64_t kBonk = 201, kVaseBreaking = 202, kSwing = 203, kHugeWave = 204;

	ScaryPotterTest()
	{
		const std::pair<int64_t*, int64_t> kIds[] = { { &Vorla::SOUND_BONK, kBonk },
			{ &Vorla::SOUND_VASE_BREAKING, kVaseBreaking }, { &Vorla::SOUND_SWING, kSwing },
			{ &Vorla::SOUND_HUGE_WAVE, kHugeWave }, { &Vorla::SOUND_PLANT2, kPlant } };
		// Each swap is held through a pointer owned by the fixture, so the ids stay replaced for
		// the whole test and the swaps end together with it.
		for (const auto& anId : kIds)
			mIds.push_back(std::make_unique<ScopedSoundId>(*anId.first, anId.second));
	}

	// The live vases in pool order.
	std::vector<GridItem*> Vases()
	{
		// Built anew on every call, so a vase that has been opened or killed drops out and front()
		// gives the oldest one still standing.
		std::vector<GridItem*> aVases;
		for (GridItem& anItem : B().gridItems)
		{
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_SCARY_POT)
				aVases.push_back(&anItem);
		}
		return aVases;
	}

	// One vase on the cell, made by the board's own placing.
	GridItem* Vase(int theCol, int theRow, ScaryPotType theType, RiriraType theRirira = RIRIRA_NONE,
		SeedType theSeed = SEED_NONE)
	{
		// A grid of one cell with weight 1 leaves the pick no choice, so the vase lands on the
		// wanted cell. It still goes through the draws of normal placing, so a test that compares
		// draws must seed the generator after calling this.
		TarvWeightedGridArray aCell = { theCol, theRow, 1 };
		C().ScaryPotterPlacePot(theType, theRirira, theSeed, 1, &aCell, 1);
		return B().GetScaryPotAt(theCol, theRow);
	}

	// Empties the pool in one go without opening a vase, so nothing comes out and the stage is not
	// completed by it. Vases placed afterwards start again at the head of the pool.
	void ClearGridItems() { B().gridItems.DataArrayFreeAll(); }

	std::vector<TarvParticleSystem*> Effects(ParticleEffect theEffect)
	{
		std::vector<TarvParticleSystem*> aSystems;
		for (TarvParticleSystem& aSystem : A().effectSystem->particleHolder->particleSystems)
		{
			if (!aSystem.dead && aSystem.effectType == theEffect)
				aSystems.push_back(&aSystem);
		}
		return aSystems;
	}

	// The sounds of this file's ids in the order played.
	std::vector<int64_t> VaseSounds()
	{
		std::vector<int64_t> aSounds;
		for (const PlayRecorder::Play& aPlay : mSounds->mPlays)
		{
			// Other sounds, such as planting or the huge wave, are left out so that they cannot
			// disturb a comparison of the order.
			if (aPlay.mId == kBonk || aPlay.mId == kVaseBreaking || aPlay.mId == kSwing)
				aSounds.push_back(aPlay.mId);
		}
		return aSounds;
	}

	// A seed whose generator's first draw below theRange is theValue.
	static uint32_t SeedDrawing(int theValue, int theRange)
	{
		// The search has no upper limit, so theValue must lie from 0 to theRange - 1; a value
		// outside that range would never be found and the loop would not end.
		for (uint32_t aSeed = 1;; aSeed++)
		{
			Vorla::MTRand aRand(aSeed);
			if (static_cast<int>(aRand.Next(static_cast<uint32_t>(theRange))) == theValue)
				return aSeed;
		}
	}

private:
	std::vector<std::unique_ptr<ScopedSoundId>> mIds;
	// Every effect keeps the point it was made at.
	ScopedParticleDefinitions mParticles { ScopedParticleDefinitions::ONE_EMITTER_EACH };
};

// What one vase of a layout holds, as the test expects it.
struct Content
{
	// For a seed vase the kind is read as a SeedType, for a zombie vase as a RiriraType; KindOf
	// gives the matching number from a real vase.
	ScaryPotType type;
	int kind; // SeedType, RiriraType, or 0 for sun
	int count;
};

// One weighted pick replayed: the first row whose weight takes the draw below zero.
int ReplayPick(Vorla::MTRand& theRand, std::vector<int>& theWeights)
{
	int aTotal = 0;
	for (int w : theWeights)
		aTotal += w;
	int x = static_cast<int>(theRand.Next(static_cast<uint32_t>(aTotal)));
	for (size_t i = 0; i < theWeights.size(); i++)
	{
		// With weights 0, 1, 1 the total is 2. A draw of 1 stays 1 after the first row, becomes 0
		// after the second and -1 after the third, so index 2 is picked. A row of weight 0 cannot
		// take the draw below zero, so clearing the weight of a picked row keeps it from being
		// picked again.
		x -= theWeights[i];
		if (x < 0)
		{
			theWeights[i] = 0;
			return static_cast<int>(i);
		}
	}
	return -1;
}

// A layout's picks replayed on a generator of the same seed: each vase's cell over the
// column-major grid without the excluded columns (a sun vase draws its count after its cell),
// then which seed vases, counted in placing order, get the leaf.
struct Replay
{
	std::vector<std::pair<int, int>> cells;
	// These numbers count seed vases only. If a zombie vase stands between the second and the
	// third seed vase, the third is still number 2.
	std::set<int> leafSeedVases;
};

struct LayoutCase
{
	const char* name;
	int mode;
	int stage;
	std::set<int> excluded;
	// The order is part of the expectation: the vases are placed, and their cells drawn, entry by
	// entry, so swapping two rows would change which vase lands where.
	std::vector<Content> contents;
	int total;
	int leaves;
};

std::vector<LayoutCase> LayoutCases()
{
	using C = Content;
	const ScaryPotType S = SCARY_POT_SEED, Z = SCARY_POT_RIRIRA, U = SCARY_POT_SUN;
	// In each case the counts add up to the total, and the total fills every cell that is not
	// excluded. Stage 0 of level 35 leaves 9 - 6 = 3 columns, so 15 cells for 5 + 5 + 4 + 1 vases.
	// When editing a row, keep the counts, total and excluded columns in step.
	return {
		{ "level 35 stage 0", GAME_MODE_ADVENTURE, 0, { 0, 1, 2, 3, 4, 5 },
			{ C { S, PEASHOOTER, 5 }, C { S, SQUASH, 5 }, C { Z, RIRIRA, 4 }, C { Z, BUCKETHEAD_RIRIRA, 1 } }, 15, 0 },
		{ "level 35 stage 1", GAME_MODE_ADVENTURE, 1, { 0, 1, 2, 3, 4 },
			{ C { S, PEASHOOTER, 4 }, C { S, SNOW_PEA, 5 }, C { S, SQUASH, 4 }, C { Z, RIRIRA, 5 },
				C { Z, BUCKETHEAD_RIRIRA, 1 }, C { Z, FOOTBALL_RIRIRA, 1 } },
			20, 2 },
		{ "level 35 stage 2", GAME_MODE_ADVENTURE, 2, { 0, 1, 2, 3 },
			{ C { S, PEASHOOTER, 5 }, C { S, SNOW_PEA, 5 }, C { S, HYPNO_SHROOM, 5 }, C { Z, RIRIRA, 6 },
				C { Z, BUCKETHEAD_RIRIRA, 2 }, C { Z, DANCING_RIRIRA, 1 }, C { Z, JACK_IN_THE_BOX_RIRIRA, 1 } },
			25, 3 },
		{ "mode 51", GAME_MODE_SCARY_POTTER_1, 0, { 0, 1, 2, 3 },
			{ C { S, PEASHOOTER, 5 }, C { S, SNOW_PEA, 5 }, C { S, SQUASH, 5 }, C { Z, RIRIRA, 6 },
				C { Z, BUCKETHEAD_RIRIRA, 3 }, C { Z, JACK_IN_THE_BOX_RIRIRA, 1 } },
			25, 2 },
		{ "mode 52", GAME_MODE_SCARY_POTTER_2, 0, { 0, 1, 2, 8 },
			{ C { S, REPEATER_LEFT, 7 }, C { S, SNOW_PEA, 3 }, C { S, WALL_NUT, 3 }, C { S, POTATO_MINE, 2 },
				C { Z, RIRIRA, 6 }, C { Z, BUCKETHEAD_RIRIRA, 3 }, C { Z, JACK_IN_THE_BOX_RIRIRA, 1 } },
			25, 2 },
		{ "mode 53", GAME_MODE_SCARY_POTTER_3, 0, { 0, 1, 2 },
			{ C { S, REPEATER_LEFT, 6 }, C { S, SNOW_PEA, 4 }, C { S, SQUASH, 2 }, C { S, HYPNO_SHROOM, 3 },
				C { S, WALL_NUT, 3 }, C { Z, RIRIRA, 8 }, C { Z, BUCKETHEAD_RIRIRA, 2 }, C { Z, DANCING_RIRIRA, 1 },
				C { Z, JACK_IN_THE_BOX_RIRIRA, 1 } },
			30, 2 },
		{ "mode 54", GAME_MODE_SCARY_POTTER_4, 0, { 0, 1 },
			{ C { S, PUFF_SHROOM, 11 }, C { S, HYPNO_SHROOM, 4 }, C { S, REPEATER_LEFT, 4 },
				C { Z, JACK_IN_THE_BOX_RIRIRA, 8 }, C { Z, RIRIRA, 7 }, C { Z, FOOTBALL_RIRIRA, 1 } },
			35, 2 },
		{ "mode 55", GAME_MODE_SCARY_POTTER_5, 0, { 0, 1 },
			{ C { S, REPEATER_LEFT, 6 }, C { S, PUMPKIN, 3 }, C { S, SQUASH, 4 }, C { S, HYPNO_SHROOM, 2 },
				C { S, SNOW_PEA, 2 }, C { S, MAGNET_SHROOM, 3 }, C { Z, RIRIRA, 6 }, C { Z, BUCKETHEAD_RIRIRA, 5 },
				C { Z, JACK_IN_THE_BOX_RIRIRA, 1 }, C { Z, FOOTBALL_RIRIRA, 3 } },
			35, 2 },
		{ "mode 56", GAME_MODE_SCARY_POTTER_6, 0, { 0, 1 },
			{ C { S, REPEATER_LEFT, 7 }, C { S, SQUASH, 2 }, C { S, TALL_NUT, 5 }, C { S, THREEPEATER, 2 },
				C { S, TORCHWOOD, 4 }, C { Z, RIRIRA, 7 }, C { Z, POLE_VAULTING_RIRIRA, 5 },
				C { Z, FOOTBALL_RIRIRA, 2 }, C { Z, JACK_IN_THE_BOX_RIRIRA, 1 } },
			35, 2 },
		{ "mode 57", GAME_MODE_SCARY_POTTER_7, 0, { 0, 1, 2 },
			{ C { S, SPIKEWEED, 13 }, C { S, WALL_NUT, 3 }, C { S, SQUASH, 3 }, C { Z, RIRIRA, 10 },
				C { Z, BUCKETHEAD_RIRIRA, 1 } },
			30, 2 },
		{ "mode 58", GAME_MODE_SCARY_POTTER_8, 0, { 0, 1 },
			{ C { S, PUFF_SHROOM, 7 }, C { S, WALL_NUT, 3 }, C { S, SQUASH, 5 }, C { S, REPEATER_LEFT, 4 },
				C { Z, JACK_IN_THE_BOX_RIRIRA, 8 }, C { Z, RIRIRA, 4 }, C { Z, POGO_RIRIRA, 4 } },
			35, 2 },
		{ "mode 59", GAME_MODE_SCARY_POTTER_9, 0, { 0, 1 },
			{ C { S, REPEATER_LEFT, 6 }, C { S, SNOW_PEA, 2 }, C { S, PEASHOOTER, 2 }, C { S, THREEPEATER, 2 },
				C { S, SQUASH, 5 }, C { S, POTATO_MINE, 1 }, C { S, WALL_NUT, 1 }, C { S, PLANTERN, 1 },
				C { Z, RIRIRA, 8 }, C { Z, BUCKETHEAD_RIRIRA, 5 }, C { Z, JACK_IN_THE_BOX_RIRIRA, 1 },
				C { Z, GARGANTUAR, 1 } },
			35, 2 },
		{ "mode 60", GAME_MODE_SCARY_POTTER_ENDLESS, 0, { 0, 1 },
			{ C { S, REPEATER_LEFT, 6 }, C { S, SNOW_PEA, 2 }, C { S, PEASHOOTER, 1 }, C { S, THREEPEATER, 2 },
				C { S, SQUASH, 5 }, C { S, POTATO_MINE, 1 }, C { S, WALL_NUT, 1 }, C { S, PLANTERN, 1 },
				C { U, 0, 1 }, C { Z, RIRIRA, 8 }, C { Z, BUCKETHEAD_RIRIRA, 5 }, C { Z, JACK_IN_THE_BOX_RIRIRA, 1 },
				C { Z, GARGANTUAR, 1 } },
			35, 2 },
	};
}

Replay ReplayLayout(uint32_t theSeed, const std::set<int>& theExcluded, const std::vector<Content>& theContents,
	int theLeaves)
{
	Vorla::MTRand aRand(theSeed);
	// Nine columns of five rows, stored column by column: index 17 is column 17 / 5 = 3, row 17 %
	// 5 = 2. Excluded columns stay in the list with weight 0, so the indexes do not shift.
	std::vector<int> aWeights(45, 1);
	for (int aCol : theExcluded)
		for (int aRow = 0; aRow < 5; aRow++)
			aWeights[aCol * 5 + aRow] = 0;
	Replay aReplay;
	int aSeedVases = 0;
	for (const Content& aContent : theContents)
	{
		for (int n = 0; n < aContent.count; n++)
		{
			const int aCell = ReplayPick(aRand, aWeights);
			aReplay.cells.emplace_back(aCell / 5, aCell % 5);
			// The value is thrown away, but the draw has to be made: the game draws the sun count
			// here, and skipping it would put every later pick out of step.
			if (aContent.type == SCARY_POT_SUN)
				aRand.Next(3u);
			aSeedVases += aContent.type == SCARY_POT_SEED ? 1 : 0;
		}
	}
	std::vector<int> aLeafWeights(aSeedVases, 1);
	// The leaves are drawn only after all the cells are. The lower of the two counts stops the
	// picks when the seed vases run out, since a pick over a total weight of 0 has no answer.
	for (int n = 0; n < std::min(theLeaves, aSeedVases); n++)
		aReplay.leafSeedVases.insert(ReplayPick(aRand, aLeafWeights));
	return aReplay;
}

int KindOf(const GridItem& theVase)
{
	if (theVase.scaryPotType == SCARY_POT_SEED)
		return theVase.seedType;
	if (theVase.scaryPotType == SCARY_POT_RIRIRA)
		return theVase.ririraType;
	return 0;
}

TEST_F(ScaryPotterTest, EveryLayoutPlacesItsVasesOnTheReplayedCells)
{
	constexpr uint32_t kSeed = 4242;
	for (const LayoutCase& aCase : LayoutCases())
	{
		SCOPED_TRACE(aCase.name);
		Level(aCase.mode, aCase.mode == GAME_MODE_ADVENTURE ? 35 : 1);
		// Drops whatever vases the board was made with, so that the pool order below is the
		// placing order of this one layout.
		ClearGridItems();
		C().survivalStage = aCase.stage;
		// Seeded directly before the call, so the layout's first draw is also the first draw of
		// the replay.
		Vorla::SRand(kSeed);
		C().ScaryPotterPopulate();

		const std::vector<GridItem*> aVases = Vases();
		ASSERT_EQ(static_cast<int>(aVases.size()), aCase.total);
		EXPECT_EQ(C().scaryPotterPots, aCase.total);
		const Replay aReplay = ReplayLayout(kSeed, aCase.excluded, aCase.contents, aCase.leaves);
		std::set<std::pair<int, int>> aSeen;
		size_t i = 0;
		int aLeaves = 0;
		int aSeedVase = 0;
		for (const Content& aContent : aCase.contents)
		{
			for (int n = 0; n < aContent.count; n++, i++)
			{
				const GridItem& aVase = *aVases[i];
				SCOPED_TRACE("vase " + std::to_string(i));
				EXPECT_EQ(aVase.scaryPotType, aContent.type);
				EXPECT_EQ(KindOf(aVase), aContent.kind);
				// Only a vase that holds no seed is really tested here: its seedType has to be
				// SEED_NONE. For a seed vase both sides are SEED_NONE by construction.
				EXPECT_EQ(aVase.scaryPotType == SCARY_POT_SEED ? SEED_NONE : aVase.seedType, SEED_NONE);
				EXPECT_EQ(std::make_pair(aVase.gridX, aVase.gridY), aReplay.cells[i]);
				EXPECT_EQ(aCase.excluded.count(aVase.gridX), 0u);
				// insert reports false for a cell already in the set, so two vases on one cell
				// would fail here.
				EXPECT_TRUE(aSeen.insert({ aVase.gridX, aVase.gridY }).second);
				EXPECT_EQ(aVase.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_PLANT, aVase.gridY, 0));
				if (aVase.scaryPotType == SCARY_POT_SUN)
				{
					EXPECT_GE(aVase.sunCount, 1);
					EXPECT_LE(aVase.sunCount, 3);
				}
				// The right side runs only for a seed vase, so aSeedVase goes up only for those
				// and matches the numbering used in leafSeedVases. Putting the count first would
				// break that.
				const bool aLeaf = aVase.scaryPotType == SCARY_POT_SEED && aReplay.leafSeedVases.count(aSeedVase++) > 0;
				EXPECT_EQ(aVase.gridItemState,
					aLeaf ? GRIDITEM_STATE_SCARY_POT_LEAF : GRIDITEM_STATE_SCARY_POT_QUESTION);
				aLeaves += aVase.gridItemState == GRIDITEM_STATE_SCARY_POT_LEAF ? 1 : 0;
			}
		}
		EXPECT_EQ(aLeaves, aCase.leaves);
	}
}

TEST_F(ScaryPotterTest, OnlyLevelThirtyFiveAndTheVaseModesHaveLayouts)
{
	const std::pair<int, int> kCases[] = { { GAME_MODE_ADVENTURE, 34 }, { GAME_MODE_WAR_AND_PEAS, 1 } };
	for (const auto& [aMode, aLevel] : kCases)
	{
		SCOPED_TRACE(std::to_string(aMode) + " level " + std::to_string(aLevel));
		Level(aMode, aLevel);
		C().ScaryPotterPopulate();
		EXPECT_TRUE(Vases().empty());
	}
	Level(GAME_MODE_ADVENTURE, 35);
	ClearGridItems();
	// Level 35 has layouts for stages 0, 1 and 2, so 3 is the first stage past the end and must
	// place nothing.
	C().survivalStage = 3;
	C().ScaryPotterPopulate();
	EXPECT_TRUE(Vases().empty());
}

TEST_F(ScaryPotterTest, TheEndlessStageTurnsPlainZombieVasesIntoGargantuars)
{
	struct Case
	{
		int stage;
		int plain;
		int gargantuars;
		bool achievement;
	};
	// The cases fit one more gargantuar for every ten stages, taken from the eight plain zombies:
	// stage 15 turns one, stage 80 turns all eight, and 200 cannot turn more. A negative stage
	// turns none. Plain and gargantuar vases add up to nine each time.
	const Case kCases[] = { { -5, 8, 1, false }, { 0, 8, 1, false }, { 10, 7, 2, false }, { 15, 7, 2, true },
		{ 80, 0, 9, false }, { 200, 0, 9, false } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE("stage " + std::to_string(aCase.stage));
		// Cleared for every case because the player outlives the boards: the achievement won at
		// stage 15 would otherwise still be set when stages 80 and 200 expect it to be absent.
		mPlayer->earnedAchievements[kEndlessAchievement] = false;
		mPlayer->shownAchievements[kEndlessAchievement] = false;
		Level(GAME_MODE_SCARY_POTTER_ENDLESS);
		ClearGridItems();
		C().survivalStage = aCase.stage;
		C().ScaryPotterPopulate();
		std::map<int, int> aZombies;
		for (GridItem* aVase : Vases())
		{
			if (aVase->scaryPotType == SCARY_POT_RIRIRA)
				aZombies[aVase->ririraType]++;
			// The gargantuars keep the plain look.
			if (aVase->ririraType == GARGANTUAR)
			{
				EXPECT_EQ(aVase->gridItemState, GRIDITEM_STATE_SCARY_POT_QUESTION);
			}
		}
		// Asking the map for a type it has not counted gives 0, which is what stage 80 expects of
		// the plain zombies.
		EXPECT_EQ(aZombies[RIRIRA], aCase.plain);
		EXPECT_EQ(aZombies[GARGANTUAR], aCase.gargantuars);
		EXPECT_EQ(Vases().size(), 35u);
		EXPECT_EQ(mPlayer->earnedAchievements[kEndlessAchievement], aCase.achievement);
		EXPECT_EQ(mPlayer->shownAchievements[kEndlessAchievement], aCase.achievement);
	}
}

TEST_F(ScaryPotterTest, PlacingStopsWhenNoCellOrNoGridItemIsLeft)
{
	Level(GAME_MODE_SCARY_POTTER_1);
	ClearGridItems();
	// Three vases are asked for, but only the first cell has weight. It is used up by the first
	// vase, so the second pick finds nothing and placing ends with one.
	TarvWeightedGridArray aCells[2] = { { 4, 0, 1 }, { 4, 1, 0 } };
	C().ScaryPotterPlacePot(SCARY_POT_SUN, RIRIRA_NONE, SEED_NONE, 3, aCells, 2);
	EXPECT_EQ(Vases().size(), 1u);
	EXPECT_EQ(aCells[0].weight, 0);

	// Takes every free slot of the pool. The cell at (5, 0) is open for placing, so the missing
	// grid item is the only thing that can stop the vase.
	while (B().gridItems.DataArrayAlloc() != nullptr)
	{
	}
	TarvWeightedGridArray aFree = { 5, 0, 1 };
	C().ScaryPotterPlacePot(SCARY_POT_SUN, RIRIRA_NONE, SEED_NONE, 1, &aFree, 1);
	EXPECT_EQ(B().GetScaryPotAt(5, 0), nullptr);
}

TEST_F(ScaryPotterTest, TheZombieLookGoesToGargantuarVasesOnly)
{
	Playing(GAME_MODE_SCARY_POTTER_9);
	// Five looks are asked for, but this layout holds a single gargantuar vase, so one look is
	// given and the other four are dropped instead of going to other vases.
	C().ScaryPotterChangePotType(GRIDITEM_STATE_SCARY_POT_RIRIRA, 5);
	int aLooks = 0;
	for (GridItem* aVase : Vases())
	{
		if (aVase->gridItemState != GRIDITEM_STATE_SCARY_POT_RIRIRA)
			continue;
		aLooks++;
		EXPECT_EQ(aVase->ririraType, GARGANTUAR);
	}
	EXPECT_EQ(aLooks, 1);
}

TEST_F(ScaryPotterTest, AnOpenedVaseLetsOutItsContentAndShattersByItsLook)
{
	struct Case
	{
		const char* name;
		ScaryPotType type;
		RiriraType ririra;
		SeedType seed;
		int suns;
		GridItemState look;
		ParticleEffect shatter;
	};
	const Case kCases[] = {
		{ "three suns", SCARY_POT_SUN, RIRIRA_NONE, SEED_NONE, 3, GRIDITEM_STATE_SCARY_POT_QUESTION,
			ParticleEffect::VaseShatter },
		{ "a leaf packet", SCARY_POT_SEED, RIRIRA_NONE, SNOW_PEA, 0, GRIDITEM_STATE_SCARY_POT_LEAF,
			ParticleEffect::VaseShatterLeaf },
		{ "a bucket as a ladder zombie", SCARY_POT_RIRIRA, BUCKETHEAD_RIRIRA, SEED_NONE, 0,
			GRIDITEM_STATE_SCARY_POT_RIRIRA, ParticleEffect::VaseShatterRirira },
	};
	constexpr int kCol = 5, kRow = 3;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Playing(GAME_MODE_SCARY_POTTER_1);
		ClearGridItems();
		// A second vase keeps the level from completing.
		Vase(8, 0, SCARY_POT_SUN);
		GridItem* aVase = Vase(kCol, kRow, aCase.type, aCase.ririra, aCase.seed);
		ASSERT_NE(aVase, nullptr);
		// Placing draws the sun count and sets the plain look, so both are overwritten to make the
		// case exact.
		aVase->sunCount = aCase.suns;
		aVase->gridItemState = aCase.look;
		// Forgets the sounds of setting up the board, so that the order checked below comes from
		// the opening alone.
		mSounds->mPlays.clear();
		C().ScaryPotterOpenPot(aVase);

		const int x = B().GridToPixelX(kCol, kRow);
		const int y = B().GridToPixelY(kCol, kRow);
		EXPECT_EQ(B().GetScaryPotAt(kCol, kRow), nullptr);
		std::vector<int> aSunXs;
		for (Coin* aSun : LiveCoins(COIN_SUN))
		{
			aSunXs.push_back(aSun->x);
			EXPECT_EQ(aSun->y, y);
			EXPECT_EQ(aSun->coinMotion, MOTION_FROM_PLANT);
		}
		// The suns come out side by side, 15 pixels apart, starting at the cell's left edge. For
		// the two cases without suns the list has to be empty.
		EXPECT_EQ(aSunXs, aCase.suns == 3 ? std::vector<int>({ x, x + 15, x + 30 }) : std::vector<int>());
		const std::vector<Coin*> aPackets = LiveCoins(COIN_USABLE_SEEDS);
		ASSERT_EQ(aPackets.size(), aCase.seed != SEED_NONE ? 1u : 0u);
		if (!aPackets.empty())
		{
			EXPECT_EQ(aPackets[0]->usableSeedType, aCase.seed);
			EXPECT_EQ(aPackets[0]->x, x + 20);
		}
		const std::vector<Ririra*> aRiriras = LiveRiriras();
		ASSERT_EQ(aRiriras.size(), aCase.ririra != RIRIRA_NONE ? 1u : 0u);
		if (!aRiriras.empty())
		{
			// The one case with a zombie holds a buckethead, yet a ladder zombie must come out, in
			// the vase's row and at the cell's left edge.
			EXPECT_EQ(aRiriras[0]->ririraType, LADDER_RIRIRA);
			EXPECT_EQ(aRiriras[0]->row, kRow);
			EXPECT_FLOAT_EQ(aRiriras[0]->posX, static_cast<float>(x));
		}
		const std::vector<TarvParticleSystem*> aShatters = Effects(aCase.shatter);
		ASSERT_EQ(aShatters.size(), 1u);
		EXPECT_EQ(aShatters[0]->renderOrder, 200000);
		ASSERT_NE(aShatters[0]->emitters.head, nullptr);
		// The system's list holds ids, not emitters, so the head's value has to be looked up in
		// the holder to reach the emitter and its centre.
		const TarvParticleEmitter* anEmitter =
			A().effectSystem->particleHolder->emitters.DataArrayGet(aShatters[0]->emitters.head->value);
		EXPECT_FLOAT_EQ(anEmitter->center.x, static_cast<float>(x + 20));
		EXPECT_FLOAT_EQ(anEmitter->center.y, static_cast<float>(y));
		EXPECT_EQ(VaseSounds(), std::vector<int64_t>({ kBonk, kVaseBreaking }));
	}
}

TEST_F(ScaryPotterTest, TheFirstPlainZombieVaseBringsTheBossAndLaterOnesNothing)
{
	Playing(GAME_MODE_SCARY_POTTER_1);
	ClearGridItems();
	// Keeps one vase standing so that opening the others does not complete the level during the
	// test.
	Vase(8, 4, SCARY_POT_SUN);
	C().ScaryPotterOpenPot(Vase(5, 1, SCARY_POT_RIRIRA, RIRIRA));
	std::vector<Ririra*> aRiriras = LiveRiriras();
	ASSERT_EQ(aRiriras.size(), 1u);
	EXPECT_EQ(aRiriras[0]->ririraType, BOSS);
	// The first plain zombie vase has already brought the boss to this board, so the count has to
	// stay at one.
	C().ScaryPotterOpenPot(Vase(6, 2, SCARY_POT_RIRIRA, RIRIRA));
	EXPECT_EQ(LiveRiriras().size(), 1u);
}

TEST_F(ScaryPotterTest, TheFirstVaseOpenedTurnsTheShovelAdviceIntoTheFinishAdvice)
{
	Playing(GAME_MODE_ADVENTURE, 35);
	ASSERT_EQ(B().helpIndex, ADVICE_USE_SHOVEL_ON_POTS);
	C().ScaryPotterOpenPot(Vases().front());
	EXPECT_EQ(B().helpIndex, ADVICE_DESTROY_POTS_TO_FINISH_LEVEL);
	C().ScaryPotterOpenPot(Vases().front());
	EXPECT_EQ(B().helpIndex, ADVICE_DESTROY_POTS_TO_FINISH_LEVEL);
}

TEST_F(ScaryPotterTest, TheLastVaseCompletesOnlyWithNoEnemyLeftThenTheDeathDoes)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		int stage;
		bool award;
		bool countdown;
	};
	// In all three cases the last death ends the stage, but differently: where the stage is an
	// award stage the trophy drops and no countdown starts; otherwise the countdown to the next
	// stage starts and no trophy drops.
	const Case kCases[] = {
		{ "final stage of mode 51", GAME_MODE_SCARY_POTTER_1, 1, 0, true, false },
		{ "endless stage 1", GAME_MODE_SCARY_POTTER_ENDLESS, 1, 1, false, true },
		{ "level 35 stage 0", GAME_MODE_ADVENTURE, 35, 0, false, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Playing(aCase.mode, aCase.level);
		C().survivalStage = aCase.stage;
		ClearGridItems();
		// A zombie still alive when the last vase is opened. The stage must not end then, so the
		// checks are made once before and once after it dies.
		Ririra* aLeft = B().AddRiriraInRow(FOOTBALL_RIRIRA, 2, -1);
		ASSERT_NE(aLeft, nullptr);
		C().ScaryPotterOpenPot(Vase(7, 2, SCARY_POT_SUN));
		EXPECT_FALSE(C().ScaryPotterIsCompleted());
		EXPECT_FALSE(B().levelAwardSpawned);
		EXPECT_EQ(B().nextSurvivalStageCounter, 0);

		aLeft->DieWithLoot();
		EXPECT_EQ(LiveCoins(COIN_AWARD_TROPHY).size(), aCase.award ? 1u : 0u);
		EXPECT_EQ(B().nextSurvivalStageCounter > 0, aCase.countdown);
	}
}

TEST_F(ScaryPotterTest, TheLastVaseWithNothingLeftEndsTheStageAtOnce)
{
	Playing(GAME_MODE_SCARY_POTTER_2);
	ClearGridItems();
	// No zombie is on the board and a sun vase lets none out, so the opening itself completes the
	// level, without waiting for a death.
	C().ScaryPotterOpenPot(Vase(4, 4, SCARY_POT_SUN));
	EXPECT_TRUE(B().levelAwardSpawned);
	EXPECT_EQ(LiveCoins(COIN_AWARD_TROPHY).size(), 1u);
	// A vase opened after the award drops no second one.
	C().ScaryPotterOpenPot(Vase(5, 4, SCARY_POT_SUN));
	EXPECT_EQ(LiveCoins(COIN_AWARD_TROPHY).size(), 1u);
}

TEST_F(ScaryPotterTest, AnAwardStageDropsTheRewardCoinByItsDraw)
{
	struct Case
	{
		int stage;
		int draw;
		CoinType coin;
	};
	// The garden takes neither a potted plant nor chocolate, so both give a money bag.
	const Case kCases[] = { { 0, 14, COIN_AWARD_MONEYBAG }, { 0, 15, COIN_AWARD_MONEYBAG },
		{ 10, 29, COIN_AWARD_MONEYBAG }, { 10, 30, COIN_AWARD_MONEYBAG_DIAMOND },
		{ 0, 99, COIN_AWARD_MONEYBAG_DIAMOND } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE("stage " + std::to_string(aCase.stage) + " draw " + std::to_string(aCase.draw));
		Playing(GAME_MODE_SCARY_POTTER_ENDLESS);
		C().survivalStage = aCase.stage;
		// Clears the coins already there, so the single coin found afterwards must be the reward.
		B().coins.DataArrayFreeAll();
		// Picks a seed whose first draw below 100 is the case's value. This works only as long as
		// the reward is chosen by the first draw PuzzlePhaseComplete makes; a new draw ahead of it
		// would break every case.
		const uint32_t aSeed = SeedDrawing(aCase.draw, 100);
		Vorla::SRand(aSeed);
		C().PuzzlePhaseComplete(3, 1);
		std::vector<Coin*> aCoins;
		for (Coin& aCoin : B().coins)
			aCoins.push_back(&aCoin);
		ASSERT_EQ(aCoins.size(), 1u);
		EXPECT_EQ(aCoins[0]->coinType, aCase.coin);
		// The coin starts 40 right of and 40 below the corner of the cell passed in, here column
		// 3, row 1.
		EXPECT_EQ(aCoins[0]->x, B().GridToPixelX(3, 1) + 40);
		EXPECT_EQ(aCoins[0]->y, B().GridToPixelY(3, 1) + 40);
		EXPECT_EQ(aCoins[0]->coinMotion, MOTION_DROPPED);
		EXPECT_EQ(B().nextSurvivalStageCounter, 0);
	}
}

TEST_F(ScaryPotterTest, OffAnAwardStageThePhaseFadesToTheNextStageWithoutADraw)
{
	const std::pair<int, int> kCases[] = { { GAME_MODE_SCARY_POTTER_ENDLESS, 1 }, { GAME_MODE_ADVENTURE, 0 } };
	for (const auto& [aMode, aStage] : kCases)
	{
		SCOPED_TRACE(aMode);
		Playing(aMode, aMode == GAME_MODE_ADVENTURE ? 35 : 1);
		C().survivalStage = aStage;
		B().coins.DataArrayFreeAll();
		Vorla::SRand(77);
		C().PuzzlePhaseComplete(3, 1);
		EXPECT_EQ(B().coins.size, 0u);
		EXPECT_GT(B().nextSurvivalStageCounter, 0);
		Vorla::MTRand aReference(77);
		// If the phase had drawn anything, the shared generator would be past its first number.
		// Its next draw still equals the first draw of a new generator with the same seed, so
		// nothing was drawn.
		EXPECT_EQ(Vorla::Rand(1000), static_cast<int>(aReference.Next(1000u)));
	}
}

TEST_F(ScaryPotterTest, AwardStagesByModeAndStage)
{
	struct Case
	{
		int mode;
		int level;
		int stage;
		bool award;
	};
	// The cases agree with an award at every third stage of the one endless mode and every tenth
	// of the other, stage 0 included in both. Adventure level 35 gives none, and a single vase
	// level gives one at its only stage.
	const Case kCases[] = {
		{ GAME_MODE_ADVENTURE, 35, 0, false },
		{ GAME_MODE_I_RIRIRA_ENDLESS, 1, 0, true },
		{ GAME_MODE_I_RIRIRA_ENDLESS, 1, 1, false },
		{ GAME_MODE_I_RIRIRA_ENDLESS, 1, 3, true },
		{ GAME_MODE_SCARY_POTTER_ENDLESS, 1, 0, true },
		{ GAME_MODE_SCARY_POTTER_ENDLESS, 1, 5, false },
		{ GAME_MODE_SCARY_POTTER_ENDLESS, 1, 10, true },
		{ GAME_MODE_SCARY_POTTER_1, 1, 0, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.mode) + " stage " + std::to_string(aCase.stage));
		Level(aCase.mode, aCase.level);
		C().survivalStage = aCase.stage;
		EXPECT_EQ(C().PuzzleIsAwardStage(), aCase.award);
	}
}

TEST_F(ScaryPotterTest, AClickSwingsTheHammerAndTheVaseOpensWhenItHasPlayedThrough)
{
	Playing(GAME_MODE_SCARY_POTTER_1);
	ClearGridItems();
	GridItem* aVase = Vase(5, 2, SCARY_POT_SUN);
	GridItem* anOther = Vase(7, 4, SCARY_POT_SUN);
	const int x = B().GridToPixelX(5, 2);
	const int y = B().GridToPixelY(5, 2);
	mSounds->mPlays.clear();
	B().MouseDown(x + 40, y + 40, 1);
	// Kept aside because the field is set back to 0 when the swing ends, and the hammer itself has
	// to be looked up once more after that.
	const uint32_t aHammerId = C().reanimChallenge;

	EXPECT_EQ(C().state, CHALLENGE_STATE_SCARY_POTTER_MALLET);
	EXPECT_EQ(C().challengeGridX, 5);
	EXPECT_EQ(C().challengeGridY, 2);
	Reanimation* aHammer = A().ReanimationTryToGet(C().reanimChallenge);
	ASSERT_NE(aHammer, nullptr);
	EXPECT_EQ(aHammer->reanimationType, ReanimationType::Hammer);
	// The third column of the matrix is its shift, so these two lines check that the hammer is
	// placed on the corner of the clicked vase's cell.
	EXPECT_FLOAT_EQ(aHammer->overlayMatrix.m02, static_cast<float>(x));
	EXPECT_FLOAT_EQ(aHammer->overlayMatrix.m12, static_cast<float>(y));
	EXPECT_EQ(aHammer->renderOrder, 400000);
	EXPECT_TRUE(aHammer->IsAnimPlaying("anim_pot_open"));
	EXPECT_EQ(aHammer->loopType, ReanimLoopType::OnceAndHold);
	EXPECT_FLOAT_EQ(aHammer->animRate, 40.0f);
	EXPECT_EQ(VaseSounds(), std::vector<int64_t>({ kSwing }));

	// Another vase clicked during the swing is no hit.
	B().MouseDown(B().GridToPixelX(7, 4) + 40, B().GridToPixelY(7, 4) + 40, 1);
	EXPECT_EQ(C().challengeGridX, 5);
	EXPECT_FALSE(anOther->dead);

	int anUpdates = 0;
	while (C().state == CHALLENGE_STATE_SCARY_POTTER_MALLET && anUpdates < 1000)
	{
		// Checked before each update, so a vase that opened while the swing was still playing
		// would be caught.
		EXPECT_FALSE(aVase->dead);
		B().Update();
		anUpdates++;
	}
	EXPECT_TRUE(aVase->dead);
	EXPECT_FALSE(anOther->dead);
	// The sun count was drawn when the vase was placed, so the expected number is taken from the
	// vase and not written down as a fixed one.
	EXPECT_EQ(LiveCoins(COIN_SUN).size(), static_cast<size_t>(aVase->sunCount));
	EXPECT_EQ(C().reanimChallenge, 0u);
	Reanimation* aGone = A().ReanimationTryToGet(aHammerId);
	// Either result will do: the id may no longer lead to an animation, or it may lead to one that
	// is marked dead and waits to be freed.
	EXPECT_TRUE(aGone == nullptr || aGone->dead);
	EXPECT_EQ(C().challengeGridX, 0);
	EXPECT_EQ(C().challengeGridY, 0);
	// 10 frames at 40 a second: about a quarter of a second.
	EXPECT_GE(anUpdates, 20);
	EXPECT_LE(anUpdates, 30);
}

TEST_F(ScaryPotterTest, ASwingEndsWithoutOpeningWhenItsVaseOrItsHammerIsGone)
{
	struct Case
	{
		const char* name;
		bool vaseGone;
		bool hammerGone;
		bool opened;
	};
	// The swing needs the vase, not the hammer. With the vase gone it just ends; with the
	// animation gone it counts as played through, and the vase is opened.
	const Case kCases[] = {
		{ "vase gone meanwhile", true, false, false },
		{ "stale hammer", false, true, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Playing(GAME_MODE_SCARY_POTTER_1);
		ClearGridItems();
		Vase(8, 0, SCARY_POT_SUN);
		// Holds a seed so that the packet on the board tells whether the vase was opened. The vase
		// at (8, 0) keeps the level from completing when it is.
		GridItem* aVase = Vase(5, 2, SCARY_POT_SEED, RIRIRA_NONE, SQUASH);
		C().ScaryPotterMalletPot(aVase);
		if (aCase.vaseGone)
			aVase->GridItemDie();
		if (aCase.hammerGone)
			A().RemoveReanimation(C().reanimChallenge);
		// Stops as soon as the swing ends. The limit keeps a swing that never ends from hanging
		// the test, and the state check below then reports it.
		for (int i = 0; i < 100 && C().state == CHALLENGE_STATE_SCARY_POTTER_MALLET; i++)
			B().Update();
		EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
		EXPECT_EQ(LiveCoins(COIN_USABLE_SEEDS).size(), aCase.opened ? 1u : 0u);
		if (aCase.hammerGone)
		{
			EXPECT_EQ(B().GetScaryPotAt(5, 2), nullptr);
		}
	}
}

TEST_F(ScaryPotterTest, AJacksBlastOpensTheVasesAroundItsCellInPoolOrder)
{
	Playing(GAME_MODE_SCARY_POTTER_1);
	ClearGridItems();
	// Pool order: (1, 3) before (0, 1) before (0, 2); the others lie outside the block.
	const std::pair<int, int> kInside[] = { { 1, 3 }, { 0, 1 }, { 0, 2 }, { 1, 2 } };
	const std::pair<int, int> kOutside[] = { { 2, 2 }, { 0, 0 }, { 1, 4 }, { 0, 4 } };
	for (const auto& [aCol, aRow] : kInside)
		Vase(aCol, aRow, SCARY_POT_SEED, RIRIRA_NONE, static_cast<SeedType>(PEASHOOTER + aRow * 10 + aCol));
	for (const auto& [aCol, aRow] : kOutside)
		Vase(aCol, aRow, SCARY_POT_SUN);
	// The blast is in cell (0, 2), so it covers rows 1 to 3 and columns up to 1, the board's edge
	// cutting off the rest. (2, 2) is one column too far; (0, 0), (1, 4) and (0, 4) are two rows
	// away.
	C().ScaryPotterJackExplode(B().GridToPixelX(0, 2) + 40, B().GridToPixelY(0, 2) + 40);

	std::vector<int> anOpened;
	for (Coin* aPacket : LiveCoins(COIN_USABLE_SEEDS))
		anOpened.push_back(aPacket->usableSeedType);
	EXPECT_EQ(anOpened, std::vector<int>({ 31, 10, 20, 21 }));
	for (const auto& [aCol, aRow] : kOutside)
		EXPECT_NE(B().GetScaryPotAt(aCol, aRow), nullptr) << aCol << "," << aRow;
}

TEST_F(ScaryPotterTest, TheNextStageClearsTheBoardAndCountsTheStage)
{
	Playing(GAME_MODE_SCARY_POTTER_ENDLESS);
	C().survivalStage = 4;
	Ririra* aRirira = B().AddRiriraInRow(FOOTBALL_RIRIRA, 1, -1);
	ASSERT_NE(aRirira, nullptr);
	B().NewPlant(3, 1, PEASHOOTER, SEED_NONE);
	Coin* aSun = B().AddCoin(300, 200, COIN_SUN, MOTION_FROM_PLANT);
	Coin* aPacket = B().AddCoin(320, 200, COIN_USABLE_SEEDS, MOTION_FROM_PLANT);
	aPacket->usableSeedType = SQUASH;
	Coin* aHeld = B().AddCoin(340, 200, COIN_USABLE_SEEDS, MOTION_FROM_PLANT);
	aHeld->usableSeedType = WALL_NUT;
	// Sets up a packet held by the cursor, linked through its pool id. Clearing has to let go of
	// it as well as kill the coin, or the cursor would go on holding a dead packet.
	B().cursorObject->cursorType = HELD_COIN_PLANT;
	B().cursorObject->coinId = B().coins.DataArrayGetID(aHeld);
	B().cursorObject->seedType = WALL_NUT;
	// These values stand for what the finished stage leaves behind; each is set away from its
	// resting value so that the checks below can see it being reset.
	B().levelAwardSpawned = true;
	B().nextSurvivalStageCounter = 5;
	B().progressMeterWidth = 90;
	B().DisplayAdvice("[ADVICE_USE_SHOVEL_ON_POTS]", MESSAGE_STYLE_HINT_STAY, ADVICE_USE_SHOVEL_ON_POTS);
	mSounds->mPlays.clear();

	C().PuzzleNextStageClear();

	EXPECT_TRUE(aRirira->dead);
	EXPECT_TRUE(PlantCells(PEASHOOTER).empty());
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
	EXPECT_TRUE(aPacket->dead);
	EXPECT_TRUE(aHeld->dead);
	// A sun is not thrown away like the packets: it is either gone already or on its way to being
	// collected.
	EXPECT_TRUE(aSun->dead || aSun->isBeingCollected) << "the sun goes to the counter";
	EXPECT_TRUE(Vases().empty());
	for (GridItem& anItem : B().gridItems)
		EXPECT_TRUE(anItem.dead);
	EXPECT_EQ(C().survivalStage, 5);
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
	EXPECT_FALSE(B().levelAwardSpawned);
	EXPECT_EQ(B().nextSurvivalStageCounter, 0);
	EXPECT_EQ(B().progressMeterWidth, 0);
	EXPECT_EQ(mSounds->Count(kHugeWave), 1);
	const std::vector<TarvParticleSystem*> aFlashes = Effects(ParticleEffect::ScreenFlash);
	ASSERT_EQ(aFlashes.size(), 1u);
	EXPECT_EQ(aFlashes[0]->renderOrder, 400000);
}

TEST_F(ScaryPotterTest, AHypnotizedZombieLeftAtTheClearDoesNotEndTheNewStage)
{
	Playing(GAME_MODE_SCARY_POTTER_ENDLESS);
	C().survivalStage = 1;
	ClearGridItems();
	Ririra* aHypnotized = B().AddRiriraInRow(FOOTBALL_RIRIRA, 1, -1);
	ASSERT_NE(aHypnotized, nullptr);
	// A hypnotized zombie is no enemy, so with no vases left the stage already counts as completed
	// before the clear, as the next line makes sure.
	aHypnotized->mindControlled = true;
	ASSERT_TRUE(C().ScaryPotterIsCompleted());

	C().PuzzleNextStageClear();
	EXPECT_TRUE(aHypnotized->dead);
	// The clear kills this zombie while no vase is standing, which looks like a finished stage.
	// That death must not start another countdown or drop an award, and the stage must go up by
	// one only.
	EXPECT_EQ(B().nextSurvivalStageCounter, 0);
	EXPECT_FALSE(B().levelAwardSpawned);
	EXPECT_EQ(C().survivalStage, 2);
}

TEST_F(ScaryPotterTest, AFilledColumnHasFivePlantsAndArmsItsMines)
{
	Playing(GAME_MODE_SCARY_POTTER_1);
	TarvWeightedGridArray aGrid[45];
	// The same column by column order as the layouts use: entry 10 is column 2, row 0, and entry
	// 14 is column 2, row 4.
	for (int i = 0; i < 45; i++)
		aGrid[i] = { i / 5, i % 5, 1 };
	Plant* aLast = C().ScaryPotterFillColumnWithPlant(2, POTATO_MINE, aGrid, 45);
	const std::vector<std::pair<int, int>> aCells = PlantCells(POTATO_MINE);
	const std::vector<std::pair<int, int>> kColumn = { { 2, 0 }, { 2, 1 }, { 2, 2 }, { 2, 3 }, { 2, 4 } };
	EXPECT_EQ(aCells, kColumn);
	ASSERT_NE(aLast, nullptr);
	EXPECT_EQ(aLast->row, 4);
	for (Plant& aPlant : B().plants)
		EXPECT_EQ(aPlant.stateCountdown, 10);
	for (int i = 0; i < 45; i++)
		EXPECT_EQ(aGrid[i].weight, aGrid[i].x == 2 ? 0 : 1);
}

TEST_F(ScaryPotterTest, LevelThirtyFiveMovesToItsSecondStageThroughRevidZuzosTalk)
{
	Playing(GAME_MODE_ADVENTURE, 35);
	ASSERT_EQ(Vases().size(), 15u);
	// The vases are killed, not opened, so nothing comes out of them. The list is made again on
	// each pass, so front() moves on to the next live vase.
	while (Vases().size() > 1)
		Vases().front()->GridItemDie();
	for (GridItem* aVase : Vases())
		aVase->scaryPotType = SCARY_POT_SUN;
	C().ScaryPotterOpenPot(Vases().front());
	ASSERT_GT(B().nextSurvivalStageCounter, 300);

	// Runs the countdown to 100, the point where the board has been cleared and the talk has begun
	// but the new vases are not yet there. The limit only guards against a counter that never gets
	// to 100.
	for (int i = 0; i < 1000 && B().nextSurvivalStageCounter != 100; i++)
		B().Update();
	EXPECT_TRUE(B().IsCrazyZuzoPresent());
	EXPECT_EQ(A().crazyZuzoMessageIndex, 2700);
	EXPECT_EQ(C().survivalStage, 1);
	EXPECT_TRUE(Vases().empty());

	mSounds->mPlays.clear();
	// A player who has bought the rake (store item 24) gets it with the new vases.
	mPlayer->purchases[STORE_ITEM_RAKE] = 3;
	A().MakeTypingChecks();
	// Each Return moves the talk on. The new vases are expected by message 2702, so the loop stops
	// there, before further keys could take the talk past it.
	for (int i = 0; i < 10 && A().crazyZuzoMessageIndex != 2702; i++)
	{
		B().KeyDown(Vorla::KEYCODE_RETURN);
		B().Update();
	}
	EXPECT_EQ(A().crazyZuzoMessageIndex, 2702);
	EXPECT_EQ(Vases().size(), 20u);
	EXPECT_NE(B().GetRake(), nullptr);
	// One sound for the whole new set, not one for each of the 20 vases.
	EXPECT_EQ(mSounds->Count(kPlant), 1);
	A().DeleteTypingChecks();
}

} // namespace
} // namespace TarvonTest
