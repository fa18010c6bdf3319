// The constant plant definition table and the seed queries asked of a seed type without a plant:
// cost and recharge with their mode prices, the class predicates, names and tool tips, the
// animations to preload, and the reach of each kind's attack (damage range flags and rectangle).
#include "game/Plant.h"

#include "effects/ReanimationTypeList.h"
#include "effects/Reanimator.h"
#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/VoveApp.h"

// Answers questions about a seed type from one table whose rows are indexed by the seed type's own
// value, so the rows must stay in enum order and a new kind needs its row at the matching place.
// GetPlantDefinition is the guarded way in: it swaps an out-of-range type for a neutral row, which
// lets the cost, recharge, name and preload queries read a field without checking first. Special
// prices and imitated kinds are settled before the table is read. The queries on a placed plant
// work from its own seedType and cell, and some of them also ask the board. Nothing here changes a
// plant or the table.
constexpr PlantDefinition gPlantDefs[NUM_PLANT_DEFS] = {
	{ PEASHOOTER, nullptr, ReanimationType::PeaShooterSingle, 0, 100, 750, SUBCLASS_SHOOTER, 150, "PEASHOOTER" },
	{ SUNFLOWER, nullptr, ReanimationType::SunFlower, 1, 50, 750, SUBCLASS_NORMAL, 2500, "SUNFLOWER" },
	{ CHERRY_BOMB, nullptr, ReanimationType::CherryBomb, 3, 150, 5000, SUBCLASS_NORMAL, 0, "CHERRY_BOMB" },
	{ WALL_NUT, nullptr, ReanimationType::Wallnut, 2, 50, 3000, SUBCLASS_NORMAL, 0, "WALL_NUT" },
	{ POTATO_MINE, nullptr, ReanimationType::PotatoMine, 37, 25, 3000, SUBCLASS_NORMAL, 0, "POTATO_MINE" },
	{ SNOW_PEA, nullptr, ReanimationType::SnowPea, 4, 175, 750, SUBCLASS_SHOOTER, 150, "SNOW_PEA" },
	{ CHOMPER, nullptr, ReanimationType::Chomper, 31, 150, 750, SUBCLASS_NORMAL, 0, "CHOMPER" },
	{ REPEATER, nullptr, ReanimationType::PeaShooter, 5, 200, 750, SUBCLASS_SHOOTER, 150, "REPEATER" },
	{ PUFF_SHROOM, nullptr, ReanimationType::Puffshroom, 6, 0, 750, SUBCLASS_SHOOTER, 150, "PUFF_SHROOM" },
	{ SUN_SHROOM, nullptr, ReanimationType::SunShroom, 7, 25, 750, SUBCLASS_NORMAL, 2500, "SUN_SHROOM" },
	{ FUME_SHROOM, nullptr, ReanimationType::Fumeshroom, 9, 75, 750, SUBCLASS_SHOOTER, 150, "FUME_SHROOM" },
	{ GRAVE_BUSTER, nullptr, ReanimationType::Gravebuster, 40, 75, 750, SUBCLASS_NORMAL, 0, "GRAVE_BUSTER" },
	{ HYPNO_SHROOM, nullptr, ReanimationType::Hypnoshroom, 10, 75, 3000, SUBCLASS_NORMAL, 0, "HYPNO_SHROOM" },
	{ SCAREDY_SHROOM, nullptr, ReanimationType::ScaredyShroom, 33, 25, 750, SUBCLASS_SHOOTER, 150, "SCAREDY_SHROOM" },
	{ ICE_SHROOM, nullptr, ReanimationType::IceShroom, 36, 75, 5000, SUBCLASS_NORMAL, 0, "ICE_SHROOM" },
	{ DOOM_SHROOM, nullptr, ReanimationType::DoomShroom, 20, 125, 5000, SUBCLASS_NORMAL, 0, "DOOM_SHROOM" },
	{ LILY_PAD, nullptr, ReanimationType::Lilypad, 19, 25, 750, SUBCLASS_NORMAL, 0, "LILY_PAD" },
	{ SQUASH, nullptr, ReanimationType::Squash, 21, 50, 3000, SUBCLASS_NORMAL, 0, "SQUASH" },
	{ THREEPEATER, nullptr, ReanimationType::ThreePeater, 12, 325, 750, SUBCLASS_SHOOTER, 150, "THREEPEATER" },
	{ TANGLE_KELP, nullptr, ReanimationType::Tanglekelp, 17, 25, 3000, SUBCLASS_NORMAL, 0, "TANGLE_KELP" },
	{ JALAPENO, nullptr, ReanimationType::Jalapeno, 11, 125, 5000, SUBCLASS_NORMAL, 0, "JALAPENO" },
	{ SPIKEWEED, nullptr, ReanimationType::Caltrop, 22, 100, 750, SUBCLASS_NORMAL, 0, "SPIKEWEED" },
	{ TORCHWOOD, nullptr, ReanimationType::Torchwood, 29, 175, 750, SUBCLASS_NORMAL, 0, "TORCHWOOD" },
	{ TALL_NUT, nullptr, ReanimationType::Tallnut, 28, 125, 3000, SUBCLASS_NORMAL, 0, "TALL_NUT" },
	{ SEA_SHROOM, nullptr, ReanimationType::SeaShroom, 39, 0, 3000, SUBCLASS_SHOOTER, 150, "SEA_SHROOM" },
	{ PLANTERN, nullptr, ReanimationType::Plantern, 38, 25, 3000, SUBCLASS_NORMAL, 2500, "PLANTERN" },
	{ CACTUS, nullptr, ReanimationType::Cactus, 15, 125, 750, SUBCLASS_SHOOTER, 150, "CACTUS" },
	{ BLOVER, nullptr, ReanimationType::Blover, 18, 100, 750, SUBCLASS_NORMAL, 0, "BLOVER" },
	{ SPLIT_PEA, nullptr, ReanimationType::SplitPea, 32, 125, 750, SUBCLASS_SHOOTER, 150, "SPLIT_PEA" },
	{ STARFRUIT, nullptr, ReanimationType::Starfruit, 30, 125, 750, SUBCLASS_SHOOTER, 150, "STARFRUIT" },
	{ PUMPKIN, nullptr, ReanimationType::Pumpkin, 25, 125, 3000, SUBCLASS_NORMAL, 0, "PUMPKIN" },
	{ MAGNET_SHROOM, nullptr, ReanimationType::Magnetshroom, 35, 100, 750, SUBCLASS_NORMAL, 0, "MAGNET_SHROOM" },
	{ CABBAGE_PULT, nullptr, ReanimationType::Cabbagepult, 13, 100, 750, SUBCLASS_SHOOTER, 300, "CABBAGE_PULT" },
	{ FLOWER_POT, nullptr, ReanimationType::Pot, 33, 25, 750, SUBCLASS_NORMAL, 0, "FLOWER_POT" },
	{ KERNEL_PULT, nullptr, ReanimationType::Cornpult, 13, 100, 750, SUBCLASS_SHOOTER, 300, "KERNEL_PULT" },
	{ COFFEE_BEAN, nullptr, ReanimationType::Coffeebean, 33, 75, 750, SUBCLASS_NORMAL, 0, "COFFEE_BEAN" },
	{ GARLIC, nullptr, ReanimationType::Garlic, 8, 50, 750, SUBCLASS_NORMAL, 0, "GARLIC" },
	{ UMBRELLA_LEAF, nullptr, ReanimationType::Umbrellaleaf, 23, 100, 750, SUBCLASS_NORMAL, 0, "UMBRELLA_LEAF" },
	{ MARIGOLD, nullptr, ReanimationType::Marigold, 24, 50, 3000, SUBCLASS_NORMAL, 2500, "MARIGOLD" },
	{ MELON_PULT, nullptr, ReanimationType::Melonpult, 14, 300, 750, SUBCLASS_SHOOTER, 300, "MELON_PULT" },
	{ GATLING_PEA, nullptr, ReanimationType::GatlingPea, 5, 250, 5000, SUBCLASS_SHOOTER, 150, "GATLING_PEA" },
	{ TWIN_SUNFLOWER, nullptr, ReanimationType::TwinSunflower, 1, 150, 5000, SUBCLASS_NORMAL, 2500, "TWIN_SUNFLOWER" },
	{ GLOOM_SHROOM, nullptr, ReanimationType::GloomShroom, 27, 150, 5000, SUBCLASS_SHOOTER, 200, "GLOOM_SHROOM" },
	{ CATTAIL, nullptr, ReanimationType::Cattail, 27, 225, 5000, SUBCLASS_SHOOTER, 150, "CATTAIL" },
	{ WINTER_MELON, nullptr, ReanimationType::WinterMelon, 27, 200, 5000, SUBCLASS_SHOOTER, 300, "WINTER_MELON" },
	{ GOLD_MAGNET, nullptr, ReanimationType::GoldMagnet, 27, 50, 5000, SUBCLASS_NORMAL, 0, "GOLD_MAGNET" },
	{ SPIKEROCK, nullptr, ReanimationType::SpikeRock, 27, 125, 5000, SUBCLASS_NORMAL, 0, "SPIKEROCK" },
	{ COB_CANNON, nullptr, ReanimationType::CobCannon, 16, 500, 5000, SUBCLASS_NORMAL, 600, "COB_CANNON" },
	{ IMITATER, nullptr, ReanimationType::Imitater, 33, 0, 750, SUBCLASS_NORMAL, 0, "IMITATER" },
	{ EXPLODE_O_NUT, nullptr, ReanimationType::Wallnut, 2, 0, 3000, SUBCLASS_NORMAL, 0, "EXPLODE_O_NUT" },
	{ GIANT_WALLNUT, nullptr, ReanimationType::Wallnut, 2, 0, 3000, SUBCLASS_NORMAL, 0, "GIANT_WALLNUT" },
	{ SPROUT, nullptr, ReanimationType::ZenGarden_sprout, 33, 0, 3000, SUBCLASS_NORMAL, 0, "SPROUT" },
	{ REPEATER_LEFT, nullptr, ReanimationType::PeaShooter, 5, 200, 750, SUBCLASS_SHOOTER, 150, "REPEATER" },
};

namespace
{
// The row of every seed type without a plant kind: no animation, nothing to pay or wait for.
constexpr PlantDefinition NEUTRAL_PLANT_DEF = {
	SEED_NONE, nullptr, ReanimationType::None, 0, 0, 0, SUBCLASS_NORMAL, 0, "" };

// Tells GetCost whether its mode prices apply. The null test lets costs be asked before the app
// exists, and the table prices then hold.
bool InPriceMode()
{
	return gVoveApp != nullptr &&
		(gVoveApp->gameMode == GAME_MODE_DADERODER || gVoveApp->gameMode == GAME_MODE_DADERODER_TWIST);
}

// The fixed prices of the mini-game and zombie packets, -1 for the other seed types.
int FixedPacketCost(SeedType theSeedType)
{
	// Indexed by distance from SLOT_MACHINE_SUN: type 58 reads entry 2, which is 100. The 19
	// entries have to match the 19 types from 56 to 74 one for one.
	static constexpr int COSTS[] = {
		0, 0, 100, 1000, // 56-59: slot machine sun and diamond, zombiquarium snorkel and trophy
		50, 75, 75, 125, 150, 125, 125, 175, 150, 100, 175, 200, 350, 300, 50, // 60-74
	};
	// This test keeps the subtraction below inside the array. The answer is -1 and not 0 because 0
	// is a real price here, that of the two slot machine packets.
	if (theSeedType < SLOT_MACHINE_SUN || theSeedType > IRIRIRA_IMP)
		return -1;
	return COSTS[theSeedType - SLOT_MACHINE_SUN];
}

// Puts the name into the format and looks the result up: "[%s_TOOLTIP]" with "SQUASH" asks for
// "[SQUASH_TOOLTIP]". The format must contain "%s", since replace throws when find has no hit.
std::string TranslateKey(const char* theFormat, const char* theName)
{
	// An empty name ends here, so no lookup is made for a bare "[]".
	if (theName[0] == '\0')
		return std::string();
	std::string aKey(theFormat);
	aKey.replace(aKey.find("%s"), 2, theName);
	return TarvStringTranslate(aKey);
}
} // namespace

// The reference points to constant data, so callers may keep it. Types below zero or from
// NUM_PLANT_DEFS up, such as the slot machine and zombie packets, get the neutral row: cost 0,
// recharge 0 and no animation.
const PlantDefinition& GetPlantDefinition(SeedType theSeedType)
{
	if (theSeedType < 0 || theSeedType >= NUM_PLANT_DEFS)
		return NEUTRAL_PLANT_DEF;
	return gPlantDefs[theSeedType];
}

// Settles the price in steps: mode prices, then the imitated kind, then the fixed packet prices,
// then the table. The first step that knows the type wins.
int Plant::GetCost(SeedType theSeedType, SeedType theImitaterType)
{
	if (InPriceMode())
	{
		// Kinds before TALL_NUT without a case of their own keep the table price, so a sunflower
		// still costs 50 while a repeater rises from 200 to 1000. Later kinds leave the switch and
		// go through the ordinary steps below.
		switch (theSeedType)
		{
		case TALL_NUT: return 250;
		case REPEATER: return 1000;
		case FUME_SHROOM: return 500;
		case DADERODER_SHUFFLE: return 100;
		case DADERODER_CRATER: return 200;
		default:
			if (theSeedType < TALL_NUT)
				return GetPlantDefinition(theSeedType).seedCost;
			break;
		}
	}
	// An imitater packet costs what the copied kind costs in the table: copying a melon-pult costs
	// 300, while an imitater with no kind chosen costs its own 0.
	if (theSeedType == IMITATER && theImitaterType != SEED_NONE)
		return GetPlantDefinition(theImitaterType).seedCost;
	const int aFixed = FixedPacketCost(theSeedType);
	// Zero counts as found. Testing for more than zero would send the free packets on to the
	// table.
	if (aFixed >= 0)
		return aFixed;
	return GetPlantDefinition(theSeedType).seedCost;
}

// The recharge follows the copied kind in the same way as the cost: an imitated cherry bomb waits
// 5000, an imitater without a kind its own 750.
int Plant::GetRefreshTime(SeedType theSeedType, SeedType theImitaterType)
{
	// These packets lie beyond the plant table and have no wait. The slot machine types below this
	// range also end at 0, through the neutral row.
	if (theSeedType >= ZOMBIQUARIUM_SNORKEL && theSeedType <= IRIRIRA_IMP)
		return 0;
	if (theSeedType == IMITATER && theImitaterType != SEED_NONE)
		return GetPlantDefinition(theImitaterType).refreshTime;
	return GetPlantDefinition(theSeedType).refreshTime;
}

// An explicit list, because the mushrooms are scattered through the enum. A new one has to be
// added here, and IsFungus and the preloading then follow.
bool Plant::IsNocturnal(SeedType theSeedType)
{
	switch (theSeedType)
	{
	case PUFF_SHROOM:
	case SUN_SHROOM:
	case FUME_SHROOM:
	case HYPNO_SHROOM:
	case SCAREDY_SHROOM:
	case ICE_SHROOM:
	case DOOM_SHROOM:
	case SEA_SHROOM:
	case MAGNET_SHROOM:
	case GLOOM_SHROOM:
		return true;
	default:
		return false;
	}
}

// Both questions have one answer here, so a kind that is one but not the other would need its own
// list.
bool Plant::IsFungus(SeedType theSeedType)
{
	return IsNocturnal(theSeedType);
}

// PlantDrawHeightOffset also asks this when there is no board, to decide whether a still picture
// bobs as if on water.
bool Plant::IsAquatic(SeedType theSeedType)
{
	return theSeedType == LILY_PAD || theSeedType == TANGLE_KELP || theSeedType == SEA_SHROOM ||
		theSeedType == CATTAIL;
}

bool Plant::IsFlying(SeedType theSeedType)
{
	return theSeedType == COFFEE_BEAN;
}

bool Plant::IsUpgrade(SeedType theSeedType)
{
	// Relies on enum order: the upgrades run without a gap from GATLING_PEA to COB_CANNON. A kind
	// inserted between them would count as an upgrade.
	return theSeedType >= GATLING_PEA && theSeedType <= COB_CANNON;
}

// Lists the sun makers by kind. The marigold and the plantern share their 2500 rate in the table
// but are not among them, so the rate cannot stand in for this test.
bool Plant::MakesSun() const
{
	return seedType == SUNFLOWER || seedType == SUN_SHROOM || seedType == TWIN_SUNFLOWER;
}

// The image column is null in each row of the table, so a caller has to accept null.
Vorla::Image* Plant::GetImage(SeedType theSeedType)
{
	return GetPlantDefinition(theSeedType).image;
}

// An imitater packet with a chosen kind gets both names with a space between, from the keys
// "[IMITATER]" and, say, "[SQUASH]". A left-facing repeater shows the plain repeater's name
// because its row holds the same key.
std::string Plant::GetNameString(SeedType theSeedType, SeedType theImitaterType)
{
	std::string aName = TranslateKey("[%s]", GetPlantDefinition(theSeedType).plantName);
	if (theSeedType == IMITATER && theImitaterType != SEED_NONE)
		return aName + " " + TranslateKey("[%s]", GetPlantDefinition(theImitaterType).plantName);
	return aName;
}

std::string Plant::GetToolTip(SeedType theSeedType)
{
	return TranslateKey("[%s_TOOLTIP]", GetPlantDefinition(theSeedType).plantName);
}

// NOTE: runs on the loading thread; it touches only the definition store.
void Plant::PreloadPlantResources(SeedType theSeedType)
{
	// Types outside the plant table get None from the neutral row, and nothing is loaded for them
	// here.
	const ReanimationType aType = GetPlantDefinition(theSeedType).reanimationType;
	if (aType != ReanimationType::None)
		ReanimatorEnsureDefinitionLoaded(aType, true);
	// The tests from here on add animations that the kind needs besides its own body, and which
	// the table has no column for. A kind that gains such an effect needs a test here too.
	if (theSeedType == CHERRY_BOMB)
		ReanimatorEnsureDefinitionLoaded(ReanimationType::Ririra_charred, true);
	if (theSeedType == JALAPENO)
		ReanimatorEnsureDefinitionLoaded(ReanimationType::fire, true);
	if (theSeedType == TORCHWOOD)
	{
		ReanimatorEnsureDefinitionLoaded(ReanimationType::FirePea, true);
		ReanimatorEnsureDefinitionLoaded(ReanimationType::fire, true);
	}
	// Covers the whole mushroom list at once, so a kind added to IsNocturnal gets this animation
	// loaded without a change here.
	if (IsNocturnal(theSeedType))
		ReanimatorEnsureDefinitionLoaded(ReanimationType::Z, true);
}

// Asks whether this plant is the right base for the upgrade. For most upgrades the kind alone
// decides; the cattail and the cob cannon also look at the plant's cell. Whether planting is
// allowed there is a separate question, and BodyOverrideColor asks both.
bool Plant::IsUpgradableTo(SeedType theUpgradedType) const
{
	switch (theUpgradedType)
	{
	case GATLING_PEA: return seedType == REPEATER;
	case TWIN_SUNFLOWER: return seedType == SUNFLOWER;
	case GLOOM_SHROOM: return seedType == FUME_SHROOM;
	case WINTER_MELON: return seedType == MELON_PULT;
	case GOLD_MAGNET: return seedType == MAGNET_SHROOM;
	case SPIKEROCK: return seedType == SPIKEWEED;
	case CATTAIL:
	{
		// The kind is tested first, so the board is searched only for a lily pad.
		if (seedType != LILY_PAD)
			return false;
		// Without a board there is no cell to look into, and the pad's kind is enough.
		if (board == nullptr)
			return true;
		PlantsOnVove aPlants;
		board->GetPlantsOnVove(column, row, &aPlants);
		// A pad whose cell already holds a cattail as its normal plant is no base for another one.
		// An empty pad or one with a different plant passes.
		return aPlants.normalPlant == nullptr || aPlants.normalPlant->seedType != CATTAIL;
	}
	case COB_CANNON:
		// Unlike the cattail, the cannon needs a board to say yes, as the spot must be checked.
		// The plant's own column is taken as the spot's column, so only the left one of a pair
		// passes.
		return seedType == KERNEL_PULT && board != nullptr && board->IsValidCobCannonSpot(column, row);
	default:
		return false;
	}
}

// Also accepts the right-hand kernel-pult of a pair. With pults in columns 3 and 4, the one in
// column 4 fails for spot 4 but passes for spot 3, its column minus one.
bool Plant::IsPartOfUpgradableTo(SeedType theUpgradedType) const
{
	if (theUpgradedType == COB_CANNON && seedType == KERNEL_PULT && board != nullptr)
		return board->IsValidCobCannonSpot(column, row) || board->IsValidCobCannonSpot(column - 1, row);
	return IsUpgradableTo(theUpgradedType);
}

// The result is a set of bits, to be tested bit by bit and not compared by size: 13 is 8 + 4 + 1,
// and 127 has the seven lowest bits set.
int Plant::GetDamageRangeFlags(PlantWeapon thePlantWeapon) const
{
	switch (seedType)
	{
	case CHERRY_BOMB:
	case DOOM_SHROOM:
	case JALAPENO:
	case COB_CANNON:
		return 127;
	case POTATO_MINE:
		return 77;
	case CHOMPER:
	case PUFF_SHROOM:
	case FUME_SHROOM:
	case SEA_SHROOM:
	case GLOOM_SHROOM:
		return 9;
	case SQUASH:
	case CABBAGE_PULT:
	case KERNEL_PULT:
	case MELON_PULT:
	case WINTER_MELON:
		return 13;
	case TANGLE_KELP:
		return 5;
	case CACTUS:
		// The cactus is the one kind here whose two weapons differ, and their masks 2 and 1 share
		// no bit. A target one weapon accepts by its bit alone is not accepted by the other.
		return thePlantWeapon == WEAPON_PRIMARY ? 2 : 1;
	case CATTAIL:
		return 11;
	case GIANT_WALLNUT:
		return 17;
	default:
		return 1;
	}
}

// Gives the reach in the same pixels as the plant's x and y, as left, top, width and height. It is
// built from the current position, so it moves along with a moving plant.
Vorla::TRect<int> Plant::GetPlantAttackRect(PlantWeapon thePlantWeapon) const
{
	// Comes before the tests by kind, so on bowling levels a nut reaches only over its own body,
	// less 20 pixels of width, and not 800 pixels ahead as the default would give.
	if (app != nullptr && app->IsWallnutBowlingLevel())
		return Vorla::TRect<int>(x, y, width - 20, height);
	// The backward weapon covers from the left edge to 16 pixels inside the plant: at x 200 it
	// spans 0 to 216. The forward weapon falls through to the default.
	if (seedType == SPLIT_PEA && thePlantWeapon == WEAPON_SECONDARY)
		return Vorla::TRect<int>(0, y, x + 16, height);
	switch (seedType)
	{
	case POTATO_MINE: return Vorla::TRect<int>(x, y, width - 25, height);
	case CHOMPER: return Vorla::TRect<int>(x + 80, y, 40, height);
	case PUFF_SHROOM:
	case SEA_SHROOM: return Vorla::TRect<int>(x + 60, y, 230, height);
	case FUME_SHROOM: return Vorla::TRect<int>(x + 60, y, 340, height);
	case SQUASH: return Vorla::TRect<int>(x + 20, y, width - 35, height);
	case TANGLE_KELP: return Vorla::TRect<int>(x, y, width, height);
	case SPIKEWEED:
	case SPIKEROCK: return Vorla::TRect<int>(x + 20, y, width - 50, height);
	case TORCHWOOD: return Vorla::TRect<int>(x + 50, y, 30, height);
	// A square of 240 that starts 80 pixels left of and above the plant, so it takes in the
	// neighbouring rows as well.
	case GLOOM_SHROOM: return Vorla::TRect<int>(x - 80, y - 80, 240, 240);
	// Does not depend on the plant's place: it spans -800 to 800 across and -600 to 600 down.
	case CATTAIL: return Vorla::TRect<int>(-800, -600, 1600, 1200);
	// The left-facing repeater's reach ends at its own x, where the default's begins 60 pixels to
	// the right of it.
	case REPEATER_LEFT: return Vorla::TRect<int>(0, y, x, height);
	default: return Vorla::TRect<int>(x + 60, y, 800, height);
	}
}
