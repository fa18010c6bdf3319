// The items of the store, whose values index the profile's purchase counters (PlayerInfo), and
// the seed-slot counts the slot upgrades are described by. Kept beside the profile so that
// every part of the game that reads a counter names it without the store screen.
#pragma once

#include <cstdint>

// The store's catalogue; the value also indexes the profile's purchase counters.
enum StoreItem : int32_t
{
	STORE_ITEM_NONE = -1,
	STORE_ITEM_GATLING_PEA = 0,
	STORE_ITEM_TWIN_SUNFLOWER = 1,
	STORE_ITEM_GLOOM_SHROOM = 2,
	STORE_ITEM_CATTAIL = 3,
	STORE_ITEM_WINTER_MELON = 4,
	STORE_ITEM_GOLD_MAGNET = 5,
	STORE_ITEM_SPIKEROCK = 6,
	STORE_ITEM_COB_CANNON = 7,
	STORE_ITEM_IMITATER = 8,
	STORE_ITEM_EXPLODE_O_NUT = 9,
	STORE_ITEM_MARIGOLD_1 = 10,
	STORE_ITEM_MARIGOLD_2 = 11,
	STORE_ITEM_MARIGOLD_3 = 12,
	STORE_ITEM_GOLD_WATERING_CAN = 13,
	STORE_ITEM_FERTILIZER = 14,
	STORE_ITEM_BUG_SPRAY = 15,
	STORE_ITEM_PHONOGRAPH = 16,
	STORE_ITEM_GARDENING_GLOVE = 17,
	STORE_ITEM_MUSHROOM_GARDEN = 18,
	STORE_ITEM_WHEELBARROW = 19,
	STORE_ITEM_STINKY = 20,
	STORE_ITEM_SEED_SLOT = 21,
	STORE_ITEM_POOL_CLEANER = 22,
	STORE_ITEM_ROOF_CLEANER = 23,
	STORE_ITEM_RAKE = 24,
	STORE_ITEM_AQUARIUM_GARDEN = 25,
	// No item; its counter is the zen garden's chocolate stock.
	STORE_ITEM_CHOCOLATE = 26,
	STORE_ITEM_TREE_OF_WISDOM = 27,
	STORE_ITEM_TREE_FOOD = 28,
	STORE_ITEM_FIRST_AID_WALL_NUT = 29,
};

constexpr int NUM_STORE_ITEMS = 30;

// The seed slots a bank has before any slot upgrade is bought.
constexpr int kSeedSlotsWithoutUpgrades = 6;
// The seed slots the first slot upgrade gives; plus the upgrades bought, what the next one gives.
constexpr int kSeedSlotsWithFirstUpgrade = kSeedSlotsWithoutUpgrades + 1;

// A consumable's counter holds this base plus the number in stock once the first is bought.
constexpr uint32_t kConsumableBase = 1000;

// The seed types the store sells, in the order of their items from STORE_ITEM_GATLING_PEA.
constexpr int kFirstStorePlant = 40;
constexpr int kLastStorePlant = kFirstStorePlant + STORE_ITEM_IMITATER;
