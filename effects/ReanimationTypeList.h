// The game's 144 reanimation types as one X-macro list: each row's base name (the enumerator and
// the stem of its "reanim/<name>.reanim" file, case kept) and its table flags. Header-only, so the
// stand-in data generator can walk the same list the game registers.
#pragma once
#include <cstdint>

// Flag bits of a row: no atlas for the definition; plain unrotated draws allowed in software mode.
constexpr int32_t REANIM_FLAG_NO_ATLAS = 1;
// A bit of its own, so that a row can carry both flags: SelectorScreen has 3, which is 1 + 2. Test
// it with a bitwise and, since comparing the whole value with 2 would miss those rows. A further
// flag would need the next free bit, 4.
constexpr int32_t REANIM_FLAG_FAST_DRAW_IN_SW_MODE = 2;

// X(name, flags), row n = type n.
#define TARV_REANIMATION_TYPE_LIST(X) \
	X(LoadBar_sprout, 1) /* 0 */ \
	X(LoadBar_Ririrahead, 1) /* 1 */ \
	X(SodRoll, 0) /* 2 */ \
	X(FinalWave, 1) /* 3 */ \
	X(PeaShooterSingle, 0) /* 4 */ \
	X(Wallnut, 0) /* 5 */ \
	X(Lilypad, 0) /* 6 */ \
	X(SunFlower, 0) /* 7 */ \
	X(VoveMower, 0) /* 8 */ \
	X(StartReadySetPlant, 1) /* 9 */ \
	X(CherryBomb, 0) /* 10 */ \
	X(Squash, 0) /* 11 */ \
	X(DoomShroom, 0) /* 12 */ \
	X(SnowPea, 0) /* 13 */ \
	X(PeaShooter, 0) /* 14 */ \
	X(SunShroom, 0) /* 15 */ \
	X(Tallnut, 0) /* 16 */ \
	X(Fumeshroom, 0) /* 17 */ \
	X(Puffshroom, 0) /* 18 */ \
	X(Hypnoshroom, 0) /* 19 */ \
	X(Chomper, 0) /* 20 */ \
	X(Ririra, 0) /* 21 */ \
	X(Sun, 0) /* 22 */ \
	X(PotatoMine, 0) /* 23 */ \
	X(Caltrop, 0) /* 24 */ \
	X(SpikeRock, 0) /* 25 */ \
	X(ThreePeater, 0) /* 26 */ \
	X(Marigold, 0) /* 27 */ \
	X(IceShroom, 0) /* 28 */ \
	X(Ririra_football, 0) /* 29 */ \
	X(Ririra_paper, 0) /* 30 */ \
	X(Ririra_zamboni, 0) /* 31 */ \
	X(splash, 0) /* 32 */ \
	X(Jalapeno, 0) /* 33 */ \
	X(fire, 0) /* 34 */ \
	X(Coin_silver, 0) /* 35 */ \
	X(Ririra_charred, 0) /* 36 */ \
	X(Ririra_charred_imp, 0) /* 37 */ \
	X(Ririra_charred_digger, 0) /* 38 */ \
	X(Ririra_charred_zamboni, 0) /* 39 */ \
	X(Ririra_charred_catapult, 0) /* 40 */ \
	X(Ririra_charred_gargantuar, 0) /* 41 */ \
	X(ScaredyShroom, 0) /* 42 */ \
	X(Pumpkin, 0) /* 43 */ \
	X(Plantern, 0) /* 44 */ \
	X(Torchwood, 0) /* 45 */ \
	X(SplitPea, 0) /* 46 */ \
	X(SeaShroom, 0) /* 47 */ \
	X(Blover, 0) /* 48 */ \
	X(Pot, 0) /* 49 */ \
	X(Cactus, 0) /* 50 */ \
	X(Ririra_disco, 0) /* 51 */ \
	X(Tanglekelp, 0) /* 52 */ \
	X(Starfruit, 0) /* 53 */ \
	X(Ririra_polevaulter, 0) /* 54 */ \
	X(Ririra_balloon, 0) /* 55 */ \
	X(Ririra_gargantuar, 0) /* 56 */ \
	X(Ririra_imp, 0) /* 57 */ \
	X(Ririra_digger, 0) /* 58 */ \
	X(Digger_rising_dirt, 0) /* 59 */ \
	X(Ririra_dolphinrider, 0) /* 60 */ \
	X(Ririra_pogo, 0) /* 61 */ \
	X(Ririra_backup, 0) /* 62 */ \
	X(Ririra_bobsled, 0) /* 63 */ \
	X(Ririra_jackbox, 0) /* 64 */ \
	X(Ririra_snorkle, 0) /* 65 */ \
	X(Ririra_bungi, 0) /* 66 */ \
	X(Ririra_catapult, 0) /* 67 */ \
	X(Ririra_ladder, 0) /* 68 */ \
	X(Puff, 0) /* 69 */ \
	X(Z, 0) /* 70 */ \
	X(Gravebuster, 0) /* 71 */ \
	X(RirirasWon, 1) /* 72 */ \
	X(Magnetshroom, 0) /* 73 */ \
	X(Ririra_boss, 0) /* 74 */ \
	X(Cabbagepult, 0) /* 75 */ \
	X(Cornpult, 0) /* 76 */ \
	X(Melonpult, 0) /* 77 */ \
	X(Coffeebean, 1) /* 78 */ \
	X(Umbrellaleaf, 0) /* 79 */ \
	X(GatlingPea, 0) /* 80 */ \
	X(Cattail, 0) /* 81 */ \
	X(GloomShroom, 0) /* 82 */ \
	X(Ririra_boss_iceball, 1) /* 83 */ \
	X(Ririra_boss_fireball, 1) /* 84 */ \
	X(CobCannon, 0) /* 85 */ \
	X(Garlic, 0) /* 86 */ \
	X(GoldMagnet, 0) /* 87 */ \
	X(WinterMelon, 0) /* 88 */ \
	X(TwinSunflower, 0) /* 89 */ \
	X(PoolCleaner, 0) /* 90 */ \
	X(RoofCleaner, 0) /* 91 */ \
	X(FirePea, 0) /* 92 */ \
	X(Imitater, 0) /* 93 */ \
	X(Ririra_yeti, 0) /* 94 */ \
	X(Ririra_Boss_driver, 0) /* 95 */ \
	X(VoveMoweredRirira, 0) /* 96 */ \
	X(CrazyZuzo, 1) /* 97 */ \
	X(TextFadeOn, 0) /* 98 */ \
	X(Hammer, 0) /* 99 */ \
	X(SlotMachine, 0) /* 100 */ \
	X(Credits_Football, 1) /* 101 */ \
	X(Credits_Jackbox, 1) /* 102 */ \
	X(SelectorScreen, 3) /* 103 */ \
	X(Portal_Circle, 0) /* 104 */ \
	X(Portal_Square, 0) /* 105 */ \
	X(ZenGarden_sprout, 0) /* 106 */ \
	X(ZenGarden_wateringcan, 1) /* 107 */ \
	X(ZenGarden_fertilizer, 1) /* 108 */ \
	X(ZenGarden_bugspray, 1) /* 109 */ \
	X(ZenGarden_phonograph, 1) /* 110 */ \
	X(Diamond, 0) /* 111 */ \
	X(Ririra_hand, 1) /* 112 */ \
	X(Stinky, 0) /* 113 */ \
	X(Rake, 0) /* 114 */ \
	X(Rain_circle, 0) /* 115 */ \
	X(Rain_splash, 0) /* 116 */ \
	X(Ririra_surprise, 0) /* 117 */ \
	X(Coin_gold, 0) /* 118 */ \
	X(TreeOfWisdom, 1) /* 119 */ \
	X(TreeOfWisdomClouds, 1) /* 120 */ \
	X(TreeFood, 1) /* 121 */ \
	X(Credits_Main, 3) /* 122 */ \
	X(Credits_Main2, 3) /* 123 */ \
	X(Credits_Main3, 3) /* 124 */ \
	X(Ririra_credits_boogie, 0) /* 125 */ \
	X(Credits_stage, 1) /* 126 */ \
	X(Credits_BigBrain, 1) /* 127 */ \
	X(Credits_Flower_petals, 1) /* 128 */ \
	X(Credits_Infantry, 1) /* 129 */ \
	X(Credits_Throat, 1) /* 130 */ \
	X(Credits_CrazyZuzo, 1) /* 131 */ \
	X(Credits_Bossboogie, 1) /* 132 */ \
	X(Ririra_Credits_Screendoor, 1) /* 133 */ \
	X(Ririra_Credits_Conehead, 1) /* 134 */ \
	X(Credits_RiriraArmy1, 1) /* 135 */ \
	X(Credits_RiriraArmy2, 1) /* 136 */ \
	X(Credits_Tombstones, 1) /* 137 */ \
	X(Credits_SolarPower, 1) /* 138 */ \
	X(Credits_Anyhour, 3) /* 139 */ \
	X(Credits_WeAreTheUndead, 1) /* 140 */ \
	X(Credits_DiscoLights, 1) /* 141 */ \
	X(Ririra_FlagPole, 0) /* 142 */ \
	X(ghoulmask_ririra_head, 0) /* 143 */

// The rows are numbered by their position, so a value doubles as an index into a table built from
// the same list, once None has been ruled out. The enumeration is scoped, which keeps short names
// such as Sun, Pot and fire from clashing with other global names.
enum class ReanimationType : int32_t
{
	// Has to stand directly before the expanded list, because the first row continues from it: -1
	// + 1 makes LoadBar_sprout 0.
	None = -1,
// The flags are unused here, but the parameter must exist because each row passes two arguments.
// The comma left after the last enumerator is allowed.
#define TARV_REANIM_ENUMERATOR(theName, theFlags) theName,
	TARV_REANIMATION_TYPE_LIST(TARV_REANIM_ENUMERATOR)
#undef TARV_REANIM_ENUMERATOR
};

// Both arguments are dropped; what remains of a row is one term of the sum below.
#define TARV_REANIM_COUNT_ROW(theName, theFlags) +1
// Expands to 0 +1 +1 and so on, one past the highest type value, so a valid index is at least 0
// and less than this.
constexpr int NUM_REANIMS = 0 TARV_REANIMATION_TYPE_LIST(TARV_REANIM_COUNT_ROW);
#undef TARV_REANIM_COUNT_ROW
// Fails the build if the list changes length without this number following. It does not notice
// reordered rows, which would silently renumber the types.
static_assert(NUM_REANIMS == 144);

// One row of the list as plain data: the base name and the flags.
struct ReanimationTypeListRow
{
	// Points to a string literal, so it lasts for the whole run and must not be freed. The
	// spelling is exactly that of the row, as in "Coin_silver".
	const char* name;
	// REANIM_FLAG bits combined; 0 means neither applies.
	int32_t flags;
};

// Row n describes the type with value n, because the enumeration and this table expand the same
// list: row 22 is { "Sun", 0 }. Being inline, the table is one object shared by the sources that
// include it. None would index it at -1, so callers must exclude that value first.
inline constexpr ReanimationTypeListRow kReanimationTypeListRows[NUM_REANIMS] = {
#define TARV_REANIM_LIST_ROW(theName, theFlags) { #theName, theFlags },
	TARV_REANIMATION_TYPE_LIST(TARV_REANIM_LIST_ROW)
#undef TARV_REANIM_LIST_ROW
};
