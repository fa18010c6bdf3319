// Tests of the conveyor belt's packets and the raining seeds on boards made as the application
// makes them: the delay before the next packet, each belt level's list and the weight rules that
// keep the supply varied, one weighted draw per packet, and the seed packets that fall from the
// sky with their draws pinned against a reference generator.
#include "tests/game/ChallengeTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "framework/MTRand.h"
#include "game/Coin.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

using Rows = std::vector<std::pair<SeedType, int>>;

// Fixture for the belt and the rain. The weight rules read the belt, the plants and graves on the
// vove and the last packet type, so the helpers bring each of these to a known state before a test
// asks for the list or a packet.
class ChallengeConveyorTest : public ChallengeTest
{
protected:
	// Clears the remembered type along with the slots, because it lowers a weight too: a
	// peashooter on the stormy night weighs 20 on a fresh belt but 10 when it was the last packet.
	void EmptyBelt()
	{
		for (SeedPacket& aPacket : B().seedBank->seedPackets)
			aPacket.packetType = SEED_NONE;
		C().lastConveyorSeedType = SEED_NONE;
	}
	// Brings every count that the weight rules use to zero. The arrays are walked with their dead
	// entries in them, hence the checks before each removal.
	void Bare()
	{
		EmptyBelt();
		for (Plant& aPlant : B().plants)
			if (!aPlant.dead)
				aPlant.Die();
		for (GridItem& anItem : B().gridItems)
			if (!anItem.dead)
				anItem.GridItemDie();
	}
	// Each packet goes into the next empty slot, so successive calls queue up: one cactus and then
	// one peashooter take slots 0 and 1, and the next packet lands in slot 2.
	void OnBelt(SeedType theType, int theCount)
	{
		for (int i = 0; i < theCount; i++)
			B().seedBank->AddSeed(theType, true);
	}
	// theCount plants of theType in free cells: lily pads in the water rows, others anywhere.
	void PlantOnVove(SeedType theType, int theCount)
	{
		for (int i = 0; i < theCount; i++)
		{
			// Cells are numbered down a column before moving right. Lily pads have rows 2 and 3
			// only, so number 5 is column 2, row 3, and 18 pads fill nine columns; other plants
			// have five rows, and 45 fill the grid.
			const int aRows = theType == LILY_PAD ? 2 : 5;
			// The number runs on between calls, so that two calls in one case do not plant on the
			// same cell.
			const int aCell = mNextCell++;
			B().NewPlant(aCell / aRows, (theType == LILY_PAD ? 2 : 0) + aCell % aRows, theType, SEED_NONE);
		}
	}
	// Turns the challenge's list into pairs that can be compared as a whole, keeping the order of
	// its rows, since that order decides which type a draw falls on.
	Rows List()
	{
		// Only the first aCount entries are filled in, so nothing past them is read.
		TarvWeightedArray aList[Challenge::MAX_CONVEYOR_SEED_ROWS];
		const int aCount = C().ConveyorBeltSeedList(aList);
		Rows aRows;
		for (int i = 0; i < aCount; i++)
			aRows.emplace_back(static_cast<SeedType>(aList[i].item), aList[i].weight);
		return aRows;
	}
	// The adjusted weight of theType's row; -1 when the level's list has none.
	int WeightOf(SeedType theType)
	{
		for (const auto& aRow : List())
			if (aRow.first == theType)
				return aRow.second;
		// Zero would not do for a missing row: the grave buster of level 20 is listed with weight
		// 0 when there are no graves.
		return -1;
	}

	// Must go back to 0 whenever the vove is cleared. After 18 lily pads the next number would be
	// column 9, past the last column.
	int mNextCell = 0;
};

// Puts a number of packets on the belt, adds one more through the challenge and reads the delay
// this sets. At 9 packets difficulty 1 waits 750 and difficulty 2 waits 875, while at difficulty 1
// an empty belt waits only 300.
TEST_F(ChallengeConveyorTest, TheNextDelayFollowsThePacketsOnTheBeltAndTheDifficulty)
{
	struct Case
	{
		int difficulty;
		int packets;
		int counter;
	};
	const Case kCases[] = { { 1, 9, 750 }, { 1, 7, 375 }, { 0, 5, 318 }, { 1, 0, 300 }, { 2, 9, 875 }, { 3, 8, 437 },
		{ 2, 6, 371 }, { 3, 4, 350 } };
	Playing(GAME_MODE_DARK_STORMY_NIGHT);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << "difficulty " << aCase.difficulty << ", " << aCase.packets << " packets");
		// The pass before left its packets and one more on the belt, which would otherwise add to
		// this case's count.
		EmptyBelt();
		OnBelt(PEASHOOTER, aCase.packets);
		A().mDifficulty = aCase.difficulty;
		C().ConveyorBeltAddSeed();
		EXPECT_EQ(C().conveyorBeltCounter, aCase.counter);
		// The new packet comes on top of those placed, so the fullest case goes from 9 to 10 and
		// still needs a free slot.
		EXPECT_EQ(B().seedBank->GetNumSeedsOnConveyorBelt(), aCase.packets + 1);
	}
}

// Some boards fit two descriptions, such as level 40, which is a stormy night as well, or level
// 50, which is the final boss. Each must get one definite list, compared by type, weight, length
// and order.
TEST_F(ChallengeConveyorTest, EachBeltLevelGetsItsOwnListFirstMatchFirst)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		Rows rows;
	};
	// On a bare vove without graves the grave buster weighs 0, and the final boss's pults are
	// divided by 5 for want of empty pots.
	const Case kCases[] = {
		{ "level 10", GAME_MODE_ADVENTURE, 10,
			{ { PEASHOOTER, 20 }, { CHERRY_BOMB, 20 }, { WALL_NUT, 15 }, { REPEATER, 20 }, { SNOW_PEA, 10 },
				{ CHOMPER, 5 }, { POTATO_MINE, 10 } } },
		{ "level 20", GAME_MODE_ADVENTURE, 20,
			{ { GRAVE_BUSTER, 0 }, { ICE_SHROOM, 15 }, { DOOM_SHROOM, 15 }, { HYPNO_SHROOM, 10 },
				{ SCAREDY_SHROOM, 15 }, { FUME_SHROOM, 15 }, { PUFF_SHROOM, 10 } } },
		{ "level 30", GAME_MODE_ADVENTURE, 30,
			{ { LILY_PAD, 25 }, { SQUASH, 5 }, { THREEPEATER, 25 }, { TANGLE_KELP, 5 }, { JALAPENO, 10 },
				{ SPIKEWEED, 10 }, { TORCHWOOD, 10 }, { TALL_NUT, 10 } } },
		{ "level 40, a stormy night too", GAME_MODE_ADVENTURE, 40,
			{ { LILY_PAD, 15 }, { SEA_SHROOM, 5 }, { MAGNET_SHROOM, 5 }, { BLOVER, 5 }, { CACTUS, 10 },
				{ STARFRUIT, 25 }, { SPLIT_PEA, 5 }, { PUMPKIN, 10 }, { JALAPENO, 10 }, { ICE_SHROOM, 10 } } },
		{ "final boss", GAME_MODE_FINAL_BOSS, 1,
			{ { FLOWER_POT, 55 }, { MELON_PULT, 2 }, { JALAPENO, 12 }, { CABBAGE_PULT, 2 }, { KERNEL_PULT, 1 },
				{ ICE_SHROOM, 8 } } },
		{ "level 50, the final boss", GAME_MODE_ADVENTURE, 50,
			{ { FLOWER_POT, 55 }, { MELON_PULT, 2 }, { JALAPENO, 12 }, { CABBAGE_PULT, 2 }, { KERNEL_PULT, 1 },
				{ ICE_SHROOM, 8 } } },
		{ "shovel", GAME_MODE_CAN_YOU_DIG_IT, 1, { { PEASHOOTER, 100 } } },
		{ "bowling extreme", GAME_MODE_WALL_NUT_BOWLING_EXTREME, 1,
			{ { WALL_NUT, 85 }, { EXPLODE_O_NUT, 15 }, { GIANT_WALLNUT, 15 } } },
		{ "bowling", GAME_MODE_WALL_NUT_BOWLING, 1, { { WALL_NUT, 85 }, { EXPLODE_O_NUT, 15 } } },
		{ "level 5, bowling", GAME_MODE_ADVENTURE, 5, { { WALL_NUT, 85 }, { EXPLODE_O_NUT, 15 } } },
		{ "little trouble", GAME_MODE_LITTLE_TROUBLE, 1,
			{ { LILY_PAD, 25 }, { WALL_NUT, 15 }, { PEASHOOTER, 25 }, { CHERRY_BOMB, 35 } } },
		{ "stormy night", GAME_MODE_DARK_STORMY_NIGHT, 1,
			{ { LILY_PAD, 30 }, { CACTUS, 10 }, { PEASHOOTER, 20 }, { PUFF_SHROOM, 15 }, { CHERRY_BOMB, 25 } } },
		{ "bungee blitz", GAME_MODE_BUNGEE_BLITZ, 1,
			{ { FLOWER_POT, 50 }, { CHOMPER, 25 }, { PUMPKIN, 15 }, { CHERRY_BOMB, 10 } } },
		{ "portal combat", GAME_MODE_PORTAL_COMBAT, 1,
			{ { PEASHOOTER, 25 }, { REPEATER, 20 }, { TORCHWOOD, 10 }, { CACTUS, 5 }, { WALL_NUT, 15 },
				{ CHERRY_BOMB, 15 }, { ICE_SHROOM, 10 } } },
		{ "column", GAME_MODE_COLUMN_AS_YOU_SEE_EM, 1,
			{ { FLOWER_POT, 150 }, { MELON_PULT, 5 }, { CHOMPER, 5 }, { PUMPKIN, 15 }, { JALAPENO, 10 },
				{ SQUASH, 10 }, { WINTER_MELON, 5 } } },
		{ "invisighoul", GAME_MODE_INVISIGHOUL, 1,
			{ { PEASHOOTER, 20 }, { WALL_NUT, 15 }, { KERNEL_PULT, 5 }, { SQUASH, 15 }, { LILY_PAD, 25 },
				{ ICE_SHROOM, 10 }, { JALAPENO, 10 } } },
		{ "no belt", GAME_MODE_ADVENTURE, 1, {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Level(aCase.mode, aCase.level);
		// Plants or graves left on the board would shift the weights, so the lists are read on a
		// bare vove with an empty belt.
		Bare();
		// The weights need not add up to 100: bowling extreme has 85 + 15 + 15 = 115 and the
		// column level 200. The last case expects an empty list.
		EXPECT_EQ(List(), aCase.rows);
	}
}

// Varies one or two inputs of the weight rules at a time and reads the weight of a single row.
// Levels with plain lists are included to show where the rules do not apply.
TEST_F(ChallengeConveyorTest, TheWeightRulesCountTheBeltTheVoveTheGravesAndTheLastPacket)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		SeedType type;
		int onBelt;
		int planted;
		int graves;
		int emptyPots;
		bool last;
		int weight;
	};
	// Lily pads fall from 25 on an empty vove to 13 at 9 pads and 1 at 18, never to 0. One grave
	// buster on the belt and one planted match two graves, giving 0; with only the one on the belt
	// it stays 20. Four peashooters on the belt give 1 whether or not they were the last type, and
	// plain bowling keeps 85 where bowling extreme drops to 5.
	const Case kCases[] = {
		{ "buster: as many as graves", GAME_MODE_ADVENTURE, 20, GRAVE_BUSTER, 1, 1, 2, 0, false, 0 },
		{ "buster: fewer than graves", GAME_MODE_ADVENTURE, 20, GRAVE_BUSTER, 1, 0, 2, 0, false, 20 },
		{ "lily pads: 9 on the vove", GAME_MODE_ADVENTURE, 30, LILY_PAD, 0, 9, 0, 0, false, 13 },
		{ "lily pads: 18 on the vove", GAME_MODE_ADVENTURE, 30, LILY_PAD, 0, 18, 0, 0, false, 1 },
		{ "column pots: 22", GAME_MODE_COLUMN_AS_YOU_SEE_EM, 1, FLOWER_POT, 0, 22, 0, 0, false, 77 },
		{ "column pots: 45", GAME_MODE_COLUMN_AS_YOU_SEE_EM, 1, FLOWER_POT, 0, 45, 0, 0, false, 1 },
		{ "final boss pots: 35", GAME_MODE_FINAL_BOSS, 1, FLOWER_POT, 0, 35, 0, 0, false, 1 },
		{ "melons: 2 empty pots", GAME_MODE_FINAL_BOSS, 1, MELON_PULT, 0, 0, 0, 2, false, 2 },
		{ "melons: 4 empty pots", GAME_MODE_FINAL_BOSS, 1, MELON_PULT, 0, 0, 0, 4, false, 3 },
		{ "melons: 6 empty pots", GAME_MODE_FINAL_BOSS, 1, MELON_PULT, 0, 0, 0, 6, false, 10 },
		{ "stormy: 4 on the belt", GAME_MODE_DARK_STORMY_NIGHT, 1, PEASHOOTER, 4, 0, 0, 0, false, 1 },
		{ "stormy: 3 on the belt", GAME_MODE_DARK_STORMY_NIGHT, 1, PEASHOOTER, 3, 0, 0, 0, false, 5 },
		{ "stormy: the last type", GAME_MODE_DARK_STORMY_NIGHT, 1, PEASHOOTER, 0, 0, 0, 0, true, 10 },
		{ "stormy: 4 on the belt, the last type", GAME_MODE_DARK_STORMY_NIGHT, 1, PEASHOOTER, 4, 0, 0, 0, true, 1 },
		{ "bowling: last, 3 on the belt", GAME_MODE_WALL_NUT_BOWLING, 1, WALL_NUT, 3, 0, 0, 0, true, 85 },
		{ "bowling extreme: last, 3 on the belt", GAME_MODE_WALL_NUT_BOWLING_EXTREME, 1, WALL_NUT, 3, 0, 0, 0, true, 5 },
		{ "shovel: last, 4 on the belt", GAME_MODE_CAN_YOU_DIG_IT, 1, PEASHOOTER, 4, 0, 0, 0, true, 100 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Level(aCase.mode, aCase.level);
		Bare();
		// The vove has just been cleared, so the cells are handed out from the first again.
		mNextCell = 0;
		OnBelt(aCase.type, aCase.onBelt);
		PlantOnVove(aCase.type, aCase.planted);
		PlantOnVove(FLOWER_POT, aCase.emptyPots);
		// Column 8 keeps the graves away from the plants, which are laid from column 0.
		for (int i = 0; i < aCase.graves; i++)
			B().AddAGraveStone(8, i);
		// Set by hand after the belt is filled, because Bare has reset it and a real draw would
		// make the type depend on chance.
		if (aCase.last)
			C().lastConveyorSeedType = aCase.type;
		EXPECT_EQ(WeightOf(aCase.type), aCase.weight);
	}
}

// Repeats the pick on a reference generator with the same seed and compares both the type and the
// generator afterwards, so that an extra or missing draw shows up even when the type happens to
// agree.
TEST_F(ChallengeConveyorTest, APickIsOneWeightedDrawIntoTheFirstEmptySlot)
{
	Playing(GAME_MODE_DARK_STORMY_NIGHT);
	// The stormy night's rows with two packets on the belt and the puff-shroom last.
	const Rows kRows = { { LILY_PAD, 30 }, { CACTUS, 10 }, { PEASHOOTER, 20 }, { PUFF_SHROOM, 7 }, { CHERRY_BOMB, 25 } };
	for (uint32_t aSeed = 1; aSeed <= 24; aSeed++)
	{
		SCOPED_TRACE(aSeed);
		Bare();
		OnBelt(CACTUS, 1);
		OnBelt(PEASHOOTER, 1);
		C().lastConveyorSeedType = PUFF_SHROOM;
		// Seeded only after the board is set up, so that draws made while preparing it cannot
		// shift the pick.
		Vorla::SRand(aSeed);
		Vorla::MTRand aReference(aSeed);
		// The bound is the sum of the rows, 30 + 10 + 20 + 7 + 25 = 92, with the puff-shroom at 7
		// in place of 15 because it was the last packet.
		int aDraw = static_cast<int>(aReference.Next(92u));
		SeedType anExpected = SEED_NONE;
		// Walks the rows, taking each weight off the draw. A draw of 45 becomes 15 after the lily
		// pads and 5 after the cactus, which is below 20, so it is a peashooter. Later rows still
		// subtract, and the check for SEED_NONE keeps them from replacing the first hit.
		for (const auto& aRow : kRows)
		{
			if (anExpected == SEED_NONE && aDraw < aRow.second)
				anExpected = aRow.first;
			aDraw -= aRow.second;
		}
		C().ConveyorBeltAddSeed();
		EXPECT_EQ(Vorla::gMTRand.Next(), aReference.Next());
		const SeedPacket& aPacket = B().seedBank->seedPackets[2];
		EXPECT_EQ(aPacket.packetType, anExpected);
		// A packet's start is 51 pixels further left for each slot before it, which makes 515 -
		// 102 = 413 for slot 2.
		EXPECT_EQ(aPacket.offsetX, 515 - 51 * 2);
		EXPECT_EQ(C().lastConveyorSeedType, anExpected);
	}

	// A level without a list sets the delay only.
	Playing(GAME_MODE_ADVENTURE, 1);
	Vorla::SRand(5);
	Vorla::MTRand aReference(5);
	C().ConveyorBeltAddSeed();
	EXPECT_EQ(C().conveyorBeltCounter, 300);
	// Both generators are still at their first value, so no draw was made for the missing list.
	EXPECT_EQ(Vorla::gMTRand.Next(), aReference.Next());
	EXPECT_EQ(C().lastConveyorSeedType, SEED_NONE);
}

// ---- Raining seeds ----

class RainingSeedsTest : public ChallengeConveyorTest
{
protected:
	// Removes the coins the level starts with, so that the coins a test counts are its own.
	Board& Rain(int theLevel = 3, uint32_t theFinished = 0)
	{
		Board& aBoard = Playing(GAME_MODE_ITS_RAINING_SEEDS, theLevel, theFinished);
		for (Coin* aCoin : LiveCoins())
			aCoin->Die();
		return aBoard;
	}
	// One seed-rain step with the counter run out.
	Coin* Fall()
	{
		// The update counts down before it acts, so a counter of 1 reaches 0 and the packet comes
		// in this very step.
		C().stateCounter = 1;
		// The new coin is found by comparing the live coins before and after, which lets earlier
		// packets stay on the board. Null means that nothing fell.
		const std::vector<Coin*> aBefore = LiveCoins();
		C().UpdateRainingSeeds();
		for (Coin* aCoin : LiveCoins())
			if (std::find(aBefore.begin(), aBefore.end(), aCoin) == aBefore.end())
				return aCoin;
		return nullptr;
	}
};

// The coin is made before the type is drawn: its empty potted plant draws its facing and
// feedings, and its fall draws where it lands.
TEST_F(RainingSeedsTest, APacketFallsWithTheDrawsOfTheReferenceInTheirOrder)
{
	// Run without lily pads and with 9 of them, since the pads on the vove lower the chance of
	// another from 30 to 16 in a hundred.
	for (int aLilies : { 0, 9 })
	{
		Rain();
		mNextCell = 0;
		PlantOnVove(LILY_PAD, aLilies);
		const int aLilyChance = aLilies == 0 ? 30 : 16;
		int aLilyPads = 0;
		for (uint32_t aSeed = 1; aSeed <= 40; aSeed++)
		{
			SCOPED_TRACE(testing::Message() << aLilies << " lily pads, seed " << aSeed);
			Vorla::SRand(aSeed);
			Vorla::MTRand aReference(aSeed);
			// The reference has to make its draws in the game's order. The first gives a delay of
			// 300 to 400, the second a start between 100 and 649.
			const int aDelay = 300 + static_cast<int>(aReference.Next(101u));
			const int aX = 100 + static_cast<int>(aReference.Next(550u));
			// The values of these two draws do not matter here, but they must be taken or every
			// later draw would be off.
			aReference.Next(2u);
			aReference.Next(3u);
			const int aGround = 300 + static_cast<int>(aReference.Next(250u));
			SeedType anExpected = SEED_NONE;
			// A sunflower is drawn again, so the number of draws differs from seed to seed. The
			// lily pad draw that follows is made for whatever type came out and may replace it.
			do
				anExpected = static_cast<SeedType>(aReference.Next(3u));
			while (anExpected == SUNFLOWER);
			if (static_cast<int>(aReference.Next(100u)) < aLilyChance)
				anExpected = LILY_PAD;

			Coin* aCoin = Fall();
			ASSERT_NE(aCoin, nullptr);
			EXPECT_EQ(C().stateCounter, aDelay);
			EXPECT_EQ(aCoin->posX, static_cast<float>(aX));
			EXPECT_EQ(aCoin->posY, 60.0f);
			EXPECT_EQ(aCoin->coinMotion, MOTION_FROM_SKY_SLOW);
			EXPECT_EQ(aCoin->groundY, aGround);
			EXPECT_EQ(aCoin->usableSeedType, anExpected);
			EXPECT_EQ(Vorla::gMTRand.Next(), aReference.Next()) << "no draw more or less";
			aLilyPads += anExpected == LILY_PAD ? 1 : 0;
			aCoin->Die();
		}
		// Both outcomes have to occur among the 40 seeds, or the replacement by a lily pad would
		// not have been put to the test.
		EXPECT_GT(aLilyPads, 0);
		EXPECT_LT(aLilyPads, 40);
	}
}

// Eight packets in a row from one seed, as a level plays them: the delay, where the coin starts
// and lands, and the packet it carries.
TEST_F(RainingSeedsTest, EightPacketsFromOneSeedFallAsRecorded)
{
	struct Packet
	{
		int mDelay;
		float mX;
		int mGround;
		SeedType mType;
	};
	// Recorded values. The first packet reads as 300 + 58 for the delay, 100 + 226 for the start
	// and 300 + 23 for the ground.
	const std::vector<Packet> kGolden = { { 358, 326.0f, 323, PEASHOOTER }, { 379, 450.0f, 535, LILY_PAD },
		{ 382, 448.0f, 330, PEASHOOTER }, { 323, 609.0f, 455, PEASHOOTER }, { 316, 276.0f, 508, LILY_PAD },
		{ 370, 479.0f, 333, PEASHOOTER }, { 393, 340.0f, 393, CHERRY_BOMB }, { 388, 540.0f, 469, LILY_PAD } };
	Rain();
	Vorla::SRand(2026);
	std::vector<Packet> aFallen;
	for (int i = 0; i < 8; i++)
	{
		Coin* aCoin = Fall();
		ASSERT_NE(aCoin, nullptr);
		// The counter holds this packet's delay only until the next Fall sets it to 1, so it is
		// copied straight away.
		aFallen.push_back({ C().stateCounter, aCoin->posX, aCoin->groundY, aCoin->usableSeedType });
	}
	ASSERT_EQ(aFallen.size(), kGolden.size());
	for (size_t i = 0; i < kGolden.size(); i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(aFallen[i].mDelay, kGolden[i].mDelay);
		EXPECT_EQ(aFallen[i].mX, kGolden[i].mX);
		EXPECT_EQ(aFallen[i].mGround, kGolden[i].mGround);
		EXPECT_EQ(aFallen[i].mType, kGolden[i].mType);
	}
	// Pins the total number of draws over the eight packets, which the packets alone would not
	// show for the last one.
	EXPECT_EQ(Vorla::gMTRand.Next(), 784164307u) << "the generator after the eighth packet";
}

// A counter of 2 only becomes 1 and brings nothing, while 0 or a negative value must not be waited
// out or skipped.
TEST_F(RainingSeedsTest, TheCounterActsAtZeroOrBelowAndEachDifficultyHasItsRange)
{
	Rain();
	C().stateCounter = 2;
	C().UpdateRainingSeeds();
	EXPECT_EQ(C().stateCounter, 1);
	EXPECT_TRUE(LiveCoins(COIN_USABLE_SEEDS).empty());
	// A saved counter of 0 or below still brings the next packet.
	for (int aSaved : { 0, -5 })
	{
		SCOPED_TRACE(aSaved);
		C().stateCounter = aSaved;
		const size_t aBefore = LiveCoins(COIN_USABLE_SEEDS).size();
		C().UpdateRainingSeeds();
		EXPECT_EQ(LiveCoins(COIN_USABLE_SEEDS).size(), aBefore + 1);
	}

	// Both ends are allowed. Difficulty 1 has the 300 to 400 that the reference test uses.
	const std::pair<int, int> kRanges[] = { { 200, 300 }, { 300, 400 }, { 400, 500 }, { 500, 999 } };
	for (int aDifficulty = 0; aDifficulty < 4; aDifficulty++)
	{
		SCOPED_TRACE(aDifficulty);
		A().mDifficulty = aDifficulty;
		for (int i = 0; i < 30; i++)
		{
			Fall();
			EXPECT_GE(C().stateCounter, kRanges[aDifficulty].first);
			EXPECT_LE(C().stateCounter, kRanges[aDifficulty].second);
		}
	}
}

// Compares falls from the same five seeds with and without a ball, so that the ball is seen to
// change the type and leave the number of draws alone.
TEST_F(RainingSeedsTest, TheBossBallDecidesThePacketAfterEveryDraw)
{
	Rain(3);
	Ririra* aBoss = B().AddRiriraInRow(RIRIRA, 2, -1);
	ASSERT_NE(aBoss, nullptr);
	aBoss->ririraType = BOSS;
	// Each seed's fall without a ball: its type and the generator's next value after it.
	auto aFallFrom = [&](uint32_t theSeed)
	{
		Vorla::SRand(theSeed);
		Coin* aCoin = Fall();
		// The next value of the generator stands for the number of draws made: it agrees between
		// two falls from one seed only if both took the same number.
		return std::make_pair(aCoin != nullptr ? aCoin->usableSeedType : SEED_NONE, Vorla::gMTRand.Next());
	};
	std::vector<std::pair<SeedType, uint32_t>> aPlain;
	for (uint32_t aSeed = 1; aSeed <= 5; aSeed++)
		aPlain.push_back(aFallFrom(aSeed));
	for (const auto& aFall : aPlain)
	{
		// Neither answer to a ball may fall without one, or the change below would prove nothing.
		EXPECT_NE(aFall.first, ICE_SHROOM);
		EXPECT_NE(aFall.first, JALAPENO);
	}
	for (bool aFire : { true, false })
	{
		SCOPED_TRACE(aFire);
		Reanimation* aBall = A().AddReanimation(0.0f, 0.0f, 0, ReanimationType::Sun);
		ASSERT_NE(aBall, nullptr);
		aBoss->bossFireballReanimId = A().ReanimationGetID(aBall);
		aBoss->isFireball = aFire;
		// The same draws are made as without the ball; only the type changes.
		for (uint32_t aSeed = 1; aSeed <= 5; aSeed++)
			EXPECT_EQ(aFallFrom(aSeed), std::make_pair(aFire ? ICE_SHROOM : JALAPENO, aPlain[aSeed - 1].second));
		// The ball and the boss's reference to it go together, so the second pass starts without
		// the fire ball.
		aBall->ReanimationDie();
		aBoss->bossFireballReanimId = 0;
	}
}

// With the adventure finished the choice is no longer held to the first few types, so each of 300
// packets is checked against the limits instead of one expected type.
TEST_F(RainingSeedsTest, AFinishedAdventureRainsOnlyOwnedRecommendedPlainTypes)
{
	Rain(1, 1);
	// Two store plants bought: upgrades still never fall, and the others are not owned.
	mPlayer->purchases[STORE_ITEM_GATLING_PEA] = 1;
	// The purchases of upgrade plants are found by the distance of their type from GATLING_PEA.
	mPlayer->purchases[CATTAIL - GATLING_PEA] = 1;
	for (int i = 0; i < 300; i++)
	{
		Coin* aCoin = Fall();
		ASSERT_NE(aCoin, nullptr);
		const SeedType aType = aCoin->usableSeedType;
		SCOPED_TRACE(aType);
		EXPECT_TRUE(aType >= PEASHOOTER && aType < GATLING_PEA);
		EXPECT_FALSE(Plant::IsUpgrade(aType));
		EXPECT_EQ(B().SeedNotRecommendedForLevel(aType), 0u);
		for (SeedType anExcluded : { SUNFLOWER, SUN_SHROOM, COFFEE_BEAN, UMBRELLA_LEAF, TWIN_SUNFLOWER, IMITATER })
			EXPECT_NE(aType, anExcluded);
		aCoin->Die();
	}
}

// Two ways for nothing to fall. Without a player the delay is drawn and set before the step gives
// up; once the award is out the step ends before any draw.
TEST_F(RainingSeedsTest, NoPlayerDrawsOnlyTheDelayAndTheAwardStopsTheRain)
{
	Rain();
	A().playerInfo = nullptr;
	Vorla::SRand(9);
	Vorla::MTRand aReference(9);
	const int aDelay = 300 + static_cast<int>(aReference.Next(101u));
	EXPECT_EQ(Fall(), nullptr);
	EXPECT_EQ(C().stateCounter, aDelay);
	EXPECT_EQ(Vorla::gMTRand.Next(), aReference.Next());
	// Put back before the second half, which is meant to test the award with a player present.
	A().playerInfo = mPlayer;

	B().levelAwardSpawned = true;
	ASSERT_TRUE(B().HasLevelAwardDropped());
	Vorla::SRand(9);
	aReference.SRand(9);
	EXPECT_EQ(Fall(), nullptr);
	// Still the 1 that Fall put there: the counter is not even counted down after the award.
	EXPECT_EQ(C().stateCounter, 1);
	EXPECT_EQ(Vorla::gMTRand.Next(), aReference.Next());
}

} // namespace
} // namespace TarvonTest
