// The plant definition table and the seed queries: rows, mode prices, recharge times, upgrade
// bases, display names and tool tips, the reach tables and the preload on the loading thread.
#include "effects/ReanimationTypeList.h"
#include "effects/TarvStringFile.h"
#include "game/Plant.h"
#include "tests/game/BoardTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

// Compares the plant definition table and the seed queries with prices, times, flags and
// rectangles written out as literals. Queries that need only a seed type run as plain tests; those
// that depend on the game mode, a board or loaded strings use the fixture. Most tests walk a local
// array of cases under a trace, so a failure names its case. Tests that reuse one cell kill the
// plant at the end of each case, so the next kind is queried without the last one standing there.
class PlantDefsTest : public BoardTest
{
};

TEST(PlantDefinitionTable, RowsHoldTheirKindsAnimationPriceAndClass)
{
	struct Row
	{
		SeedType seed;
		ReanimationType reanim;
		int packet, cost, refresh;
		PlantSubClass subClass;
		int launchRate;
		const char* name;
	};
	// The left-facing repeater repeats the repeater's animation, packet 5, price 200 and name, and
	// differs only in its seed type. Both therefore trace as REPEATER, and the seed values in the
	// message tell them apart.
	const Row kRows[] = {
		{ PEASHOOTER, ReanimationType::PeaShooterSingle, 0, 100, 750, SUBCLASS_SHOOTER, 150, "PEASHOOTER" },
		{ REPEATER, ReanimationType::PeaShooter, 5, 200, 750, SUBCLASS_SHOOTER, 150, "REPEATER" },
		{ SEA_SHROOM, ReanimationType::SeaShroom, 39, 0, 3000, SUBCLASS_SHOOTER, 150, "SEA_SHROOM" },
		{ GLOOM_SHROOM, ReanimationType::GloomShroom, 27, 150, 5000, SUBCLASS_SHOOTER, 200, "GLOOM_SHROOM" },
		{ COB_CANNON, ReanimationType::CobCannon, 16, 500, 5000, SUBCLASS_NORMAL, 600, "COB_CANNON" },
		{ REPEATER_LEFT, ReanimationType::PeaShooter, 5, 200, 750, SUBCLASS_SHOOTER, 150, "REPEATER" },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		const PlantDefinition& aDef = GetPlantDefinition(aRow.seed);
		EXPECT_EQ(aDef.seedType, aRow.seed);
		EXPECT_EQ(aDef.image, nullptr);
		EXPECT_EQ(aDef.reanimationType, aRow.reanim);
		EXPECT_EQ(aDef.packetIndex, aRow.packet);
		EXPECT_EQ(aDef.seedCost, aRow.cost);
		EXPECT_EQ(aDef.refreshTime, aRow.refresh);
		EXPECT_EQ(aDef.subClass, aRow.subClass);
		EXPECT_EQ(aDef.launchRate, aRow.launchRate);
		EXPECT_STREQ(aDef.plantName, aRow.name);
	}
	// The table is indexed by seed type, so entry i must hold type i. A row put in the wrong place
	// fails here even when its kind is not among the samples above.
	for (int i = 0; i < NUM_PLANT_DEFS; i++)
		EXPECT_EQ(gPlantDefs[i].seedType, i);
}

// Types outside the plant table still get a usable row by reference: no animation, price 0 and
// recharge 0. Callers can read the fields without checking the type first.
TEST(PlantDefinitionTable, SeedTypesWithoutAPlantGetTheNeutralRow)
{
	for (SeedType aSeed : { SEED_NONE, RESERVED_53, DADERODER_SHUFFLE, SLOT_MACHINE_DIAMOND, IRIRIRA_IMP })
	{
		SCOPED_TRACE(aSeed);
		const PlantDefinition& aDef = GetPlantDefinition(aSeed);
		EXPECT_EQ(aDef.reanimationType, ReanimationType::None);
		EXPECT_EQ(aDef.seedCost, 0);
		EXPECT_EQ(aDef.refreshTime, 0);
		EXPECT_STREQ(aDef.plantName, "");
	}
}

// GetCost takes no mode argument, so each case sets the app's mode before asking.
TEST_F(PlantDefsTest, CostsFollowTheModePricesTheImitatedKindAndTheFixedPacketPrices)
{
	struct Case
	{
		const char* name;
		GameMode mode;
		SeedType seed, imitated;
		int cost;
	};
	// The price mode raises a repeater from 200 to 1000 but leaves a peashooter at 100. An
	// imitated repeater costs 200 even there: the copy pays the table price of its kind, not the
	// mode price. Copying nothing costs 0, and the crater packet has its price of 200 in the twist
	// mode but costs 0 in the adventure.
	const Case kCases[] = {
		{ "repeater", GAME_MODE_ADVENTURE, REPEATER, SEED_NONE, 200 },
		{ "repeater in the price mode", GAME_MODE_DADERODER, REPEATER, SEED_NONE, 1000 },
		{ "fume-shroom in the price mode", GAME_MODE_DADERODER, FUME_SHROOM, SEED_NONE, 500 },
		{ "tall-nut in the price mode", GAME_MODE_DADERODER, TALL_NUT, SEED_NONE, 250 },
		{ "peashooter in the price mode", GAME_MODE_DADERODER, PEASHOOTER, SEED_NONE, 100 },
		{ "shuffle packet", GAME_MODE_DADERODER, DADERODER_SHUFFLE, SEED_NONE, 100 },
		{ "crater packet in the twist", GAME_MODE_DADERODER_TWIST, DADERODER_CRATER, SEED_NONE, 200 },
		{ "crater packet elsewhere", GAME_MODE_ADVENTURE, DADERODER_CRATER, SEED_NONE, 0 },
		{ "imitated repeater in the price mode", GAME_MODE_DADERODER, IMITATER, REPEATER, 200 },
		{ "imitater copying nothing", GAME_MODE_ADVENTURE, IMITATER, SEED_NONE, 0 },
		{ "imitated sunflower", GAME_MODE_ADVENTURE, IMITATER, SUNFLOWER, 50 },
		{ "snorkel packet", GAME_MODE_ADVENTURE, ZOMBIQUARIUM_SNORKEL, SEED_NONE, 100 },
		{ "trophy packet", GAME_MODE_ADVENTURE, ZOMBIQUARIUM_TROPHY, SEED_NONE, 1000 },
		{ "dancing zombie packet", GAME_MODE_ADVENTURE, IRIRIRA_DANCING_RIRIRA, SEED_NONE, 350 },
		{ "imp packet", GAME_MODE_ADVENTURE, IRIRIRA_IMP, SEED_NONE, 50 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		A().gameMode = aCase.mode;
		EXPECT_EQ(Plant::GetCost(aCase.seed, aCase.imitated), aCase.cost);
	}
}

TEST(PlantDefinitionTable, RefreshTimesOfImitaterZombiePacketsAndSeedsWithoutARow)
{
	// An Imitater recharges as long as the kind it copies, 750 for a sunflower and 5000 for a
	// cherry bomb. With nothing to copy it falls back to 750, not to 0.
	EXPECT_EQ(Plant::GetRefreshTime(IMITATER, SUNFLOWER), 750);
	EXPECT_EQ(Plant::GetRefreshTime(IMITATER, CHERRY_BOMB), 5000);
	EXPECT_EQ(Plant::GetRefreshTime(IMITATER, SEED_NONE), 750);
	EXPECT_EQ(Plant::GetRefreshTime(SLOT_MACHINE_SUN, SEED_NONE), 0);
	// Walks the enum from the snorkel to the imp, both included, so a packet type added between
	// them must also recharge in 0.
	for (int aSeed = ZOMBIQUARIUM_SNORKEL; aSeed <= IRIRIRA_IMP; aSeed++)
		EXPECT_EQ(Plant::GetRefreshTime(static_cast<SeedType>(aSeed), SEED_NONE), 0) << aSeed;
}

TEST(PlantDefinitionTable, ClassPredicates)
{
	int aNocturnal = 0;
	for (int aSeed = 0; aSeed < NUM_SEED_TYPES; aSeed++)
	{
		const SeedType aType = static_cast<SeedType>(aSeed);
		// Night plants and fungi must be the same set for every seed type. The count below is
		// needed as well, since two predicates that returned false throughout would also agree.
		EXPECT_EQ(Plant::IsNocturnal(aType), Plant::IsFungus(aType));
		aNocturnal += Plant::IsNocturnal(aType);
	}
	EXPECT_EQ(aNocturnal, 10);
	EXPECT_TRUE(Plant::IsNocturnal(GLOOM_SHROOM));
	EXPECT_FALSE(Plant::IsNocturnal(GRAVE_BUSTER));
	EXPECT_TRUE(Plant::IsAquatic(CATTAIL));
	EXPECT_FALSE(Plant::IsAquatic(FLOWER_POT));
	EXPECT_TRUE(Plant::IsUpgrade(GATLING_PEA));
	EXPECT_TRUE(Plant::IsUpgrade(COB_CANNON));
	EXPECT_FALSE(Plant::IsUpgrade(IMITATER));
	EXPECT_FALSE(Plant::IsFlying(SEED_NONE));
	EXPECT_EQ(Plant::GetImage(WALL_NUT), nullptr);
}

TEST_F(PlantDefsTest, OnlyTheThreeSunKindsMakeSun)
{
	Board& aBoard = MakeBoard();
	struct Case
	{
		SeedType seed;
		bool makesSun;
	};
	// The marigold is the near miss here: a flower like the two sunflowers, yet it must answer
	// false.
	for (const Case& aCase : { Case { SUNFLOWER, true }, Case { SUN_SHROOM, true }, Case { TWIN_SUNFLOWER, true },
			 Case { MARIGOLD, false }, Case { PEASHOOTER, false } })
	{
		Plant* aPlant = aBoard.NewPlant(0, 0, aCase.seed, SEED_NONE);
		ASSERT_NE(aPlant, nullptr);
		EXPECT_EQ(aPlant->MakesSun(), aCase.makesSun) << aCase.seed;
		aPlant->Die();
	}
}

// The questions go to the plant below, not to the one being planted. A lily pad with a peashooter
// on it still takes a cattail, so a free pad means one without a cattail, not an empty one. A
// repeater is no base for another repeater.
TEST_F(PlantDefsTest, UpgradesNeedTheirBaseAndACattailNeedsAFreeLilyPad)
{
	Board& aBoard = MakeBoard();
	Plant* aRepeater = aBoard.NewPlant(0, 0, REPEATER, SEED_NONE);
	Plant* aEmptyPad = aBoard.NewPlant(1, 2, LILY_PAD, SEED_NONE);
	// Two plants share this cell, so the pad's pointer is kept here; the query must reach the pad
	// and not the pea above it.
	Plant* aPadUnderPea = aBoard.NewPlant(2, 2, LILY_PAD, SEED_NONE);
	aBoard.NewPlant(2, 2, PEASHOOTER, SEED_NONE);
	Plant* aPadUnderCattail = aBoard.NewPlant(3, 2, LILY_PAD, SEED_NONE);
	aBoard.NewPlant(3, 2, CATTAIL, SEED_NONE);
	ASSERT_NE(aPadUnderCattail, nullptr);

	EXPECT_TRUE(aRepeater->IsUpgradableTo(GATLING_PEA));
	EXPECT_FALSE(aRepeater->IsUpgradableTo(TWIN_SUNFLOWER));
	EXPECT_FALSE(aRepeater->IsUpgradableTo(REPEATER));
	EXPECT_TRUE(aEmptyPad->IsUpgradableTo(CATTAIL));
	EXPECT_TRUE(aPadUnderPea->IsUpgradableTo(CATTAIL));
	EXPECT_FALSE(aPadUnderCattail->IsUpgradableTo(CATTAIL));
	EXPECT_FALSE(aPadUnderCattail->IsPartOfUpgradableTo(CATTAIL));
}

// A cob cannon stands on two kernel-pults side by side: the left one takes it; the right one is
// only part of it. A pumpkin on either, or a pot under only one, spoils the place.
TEST_F(PlantDefsTest, ACobCannonNeedsTwoKernelPultsSideBySide)
{
	struct Case
	{
		const char* name;
		bool pumpkinOnRight, potUnderLeft, potsUnderBoth;
		// The left plant's two queries share one expected value, because the plant that takes the
		// cannon is also part of its place. The right one needs two: in a valid pair it is part of
		// the place but does not take the cannon.
		bool leftTakes, rightTakes, rightIsPart;
	};
	const Case kCases[] = {
		{ "two kernel-pults", false, false, false, true, false, true },
		{ "a pumpkin on the right one", true, false, false, false, false, false },
		{ "a pot under the left one only", false, true, false, false, false, false },
		{ "pots under both", false, false, true, true, false, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// A fresh board for each case, so a pot or pumpkin from one case cannot spoil the next.
		Board& aBoard = MakeBoard();
		if (aCase.potUnderLeft || aCase.potsUnderBoth)
			aBoard.NewPlant(3, 1, FLOWER_POT, SEED_NONE);
		if (aCase.potsUnderBoth)
			aBoard.NewPlant(4, 1, FLOWER_POT, SEED_NONE);
		Plant* aLeft = aBoard.NewPlant(3, 1, KERNEL_PULT, SEED_NONE);
		Plant* aRight = aBoard.NewPlant(4, 1, KERNEL_PULT, SEED_NONE);
		// The pumpkin stands in the right cell, yet the left plant must refuse too: its answer
		// depends on the neighbour's cell as well as its own.
		if (aCase.pumpkinOnRight)
			aBoard.NewPlant(4, 1, PUMPKIN, SEED_NONE);
		ASSERT_NE(aRight, nullptr);
		EXPECT_EQ(aLeft->IsUpgradableTo(COB_CANNON), aCase.leftTakes);
		EXPECT_EQ(aLeft->IsPartOfUpgradableTo(COB_CANNON), aCase.leftTakes);
		EXPECT_EQ(aRight->IsUpgradableTo(COB_CANNON), aCase.rightTakes);
		EXPECT_EQ(aRight->IsPartOfUpgradableTo(COB_CANNON), aCase.rightIsPart);
	}
	// A kernel-pult alone, also at the board's right edge, is no place for a cannon.
	Board& aBoard = MakeBoard();
	Plant* aLone = aBoard.NewPlant(1, 3, KERNEL_PULT, SEED_NONE);
	// Column 8 is the last, so the partner would be in column 9, off the board. The query must
	// answer false there without relying on a neighbour.
	Plant* anEdge = aBoard.NewPlant(8, 3, KERNEL_PULT, SEED_NONE);
	EXPECT_FALSE(aLone->IsPartOfUpgradableTo(COB_CANNON));
	EXPECT_FALSE(anEdge->IsPartOfUpgradableTo(COB_CANNON));
	EXPECT_FALSE(anEdge->IsUpgradableTo(COB_CANNON));
}

TEST_F(PlantDefsTest, NamesAndToolTipsTranslateTheRowName)
{
	// Every expectation below reads this list, so a failed load ends the test. A tool tip's key is
	// the row's name with _TOOLTIP added, and the left-facing repeater finds the repeater's texts
	// because it shares that name.
	ASSERT_TRUE(TarvStringListReadItems("[SUNFLOWER]\nSunflower\n\n[IMITATER]\nImitater\n\n"
										"[REPEATER]\nRepeater\n\n[REPEATER_TOOLTIP]\nShoots two peas\n"));
	EXPECT_EQ(Plant::GetNameString(SUNFLOWER, SEED_NONE), "Sunflower");
	// An imitated kind joins two translated names with a space; with no kind to copy, only the
	// first remains.
	EXPECT_EQ(Plant::GetNameString(IMITATER, SUNFLOWER), "Imitater Sunflower");
	EXPECT_EQ(Plant::GetNameString(IMITATER, SEED_NONE), "Imitater");
	EXPECT_EQ(Plant::GetNameString(REPEATER_LEFT, SEED_NONE), "Repeater");
	EXPECT_EQ(Plant::GetToolTip(REPEATER_LEFT), "Shoots two peas");
	EXPECT_EQ(Plant::GetNameString(RESERVED_53, SEED_NONE), "");
	EXPECT_EQ(Plant::GetToolTip(IRIRIRA_IMP), "");
}

TEST_F(PlantDefsTest, ReachTablesOfTheAttacks)
{
	Board& aBoard = MakeBoard();
	struct Case
	{
		SeedType seed;
		PlantWeapon weapon;
		int flags;
		Vorla::TRect<int> rect;
	};
	// The plant stands at (100, 80), 80 square.
	const Case kCases[] = {
		{ PEASHOOTER, WEAPON_PRIMARY, 1, { 160, 80, 800, 80 } },
		{ CHERRY_BOMB, WEAPON_PRIMARY, 127, { 160, 80, 800, 80 } },
		{ POTATO_MINE, WEAPON_PRIMARY, 77, { 100, 80, 55, 80 } },
		{ CHOMPER, WEAPON_PRIMARY, 9, { 180, 80, 40, 80 } },
		{ FUME_SHROOM, WEAPON_PRIMARY, 9, { 160, 80, 340, 80 } },
		{ SQUASH, WEAPON_PRIMARY, 13, { 120, 80, 45, 80 } },
		{ TANGLE_KELP, WEAPON_PRIMARY, 5, { 100, 80, 80, 80 } },
		{ CACTUS, WEAPON_PRIMARY, 2, { 160, 80, 800, 80 } },
		{ CACTUS, WEAPON_SECONDARY, 1, { 160, 80, 800, 80 } },
		{ SPLIT_PEA, WEAPON_SECONDARY, 1, { 0, 80, 116, 80 } },
		{ SPIKEROCK, WEAPON_PRIMARY, 1, { 120, 80, 30, 80 } },
		{ TORCHWOOD, WEAPON_PRIMARY, 1, { 150, 80, 30, 80 } },
		{ GLOOM_SHROOM, WEAPON_PRIMARY, 9, { 20, 0, 240, 240 } },
		{ CATTAIL, WEAPON_PRIMARY, 11, { -800, -600, 1600, 1200 } },
		{ GIANT_WALLNUT, WEAPON_PRIMARY, 17, { 160, 80, 800, 80 } },
		{ REPEATER_LEFT, WEAPON_PRIMARY, 1, { 0, 80, 100, 80 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.seed << " weapon " << aCase.weapon);
		Plant* aPlant = aBoard.NewPlant(0, 0, aCase.seed, SEED_NONE);
		ASSERT_NE(aPlant, nullptr);
		// Overwrites the position the board gave, so the expected rectangles do not depend on
		// where the grid puts cell (0, 0).
		aPlant->x = 100;
		aPlant->y = 80;
		EXPECT_EQ(aPlant->GetDamageRangeFlags(aCase.weapon), aCase.flags);
		EXPECT_EQ(aPlant->GetPlantAttackRect(aCase.weapon), aCase.rect);
		aPlant->Die();
	}
}

} // namespace
} // namespace TarvonTest
