// Where each seed's plant icon sits on a packet: one row per seed type, the mini-game packets
// 54 to 59 without an icon, and the big-time mode's own place for the sunflower, wall-nut and marigold.
// Also the cels of the thirteen pre-drawn packet plants and the packet backgrounds.
#include "game/SeedPacket.h"

#include "game/VoveApp.h"

#include <iterator>

namespace
{
// Row t: the icon of seed type t.
constexpr SeedPacketIcon kSeedPacketIcons[NUM_SEED_TYPES] = {
	{ true, 5.0f, 9.0f, 0.5f }, // 0
	{ true, 5.0f, 9.0f, 0.5f }, // 1
	{ true, 5.0f, 9.0f, 0.5f }, // 2
	{ true, 5.0f, 9.0f, 0.5f }, // 3
	{ true, 8.0f, 13.0f, 0.4f }, // 4
	{ true, 5.0f, 9.0f, 0.5f }, // 5
	{ true, 8.0f, 13.0f, 0.4f }, // 6
	{ true, 5.0f, 9.0f, 0.5f }, // 7
	{ true, 5.0f, 9.0f, 0.5f }, // 8
	{ true, 5.0f, 9.0f, 0.5f }, // 9
	{ true, 8.0f, 13.0f, 0.4f }, // 10
	{ true, 10.0f, 16.0f, 0.4f }, // 11
	{ true, 8.0f, 13.0f, 0.4f }, // 12
	{ true, 5.0f, 9.0f, 0.5f }, // 13
	{ true, 5.0f, 9.0f, 0.5f }, // 14
	{ true, 8.0f, 13.0f, 0.4f }, // 15
	{ true, 5.0f, 9.0f, 0.5f }, // 16
	{ true, 8.0f, 13.0f, 0.4f }, // 17
	{ true, 5.0f, 11.0f, 0.5f }, // 18
	{ true, 8.0f, 13.0f, 0.4f }, // 19
	{ true, 5.0f, 9.0f, 0.5f }, // 20
	{ true, 8.0f, 13.0f, 0.4f }, // 21
	{ true, 8.0f, 13.0f, 0.4f }, // 22
	{ true, 12.0f, 23.0f, 0.3f }, // 23
	{ true, 5.0f, 9.0f, 0.5f }, // 24
	{ true, 8.0f, 13.0f, 0.4f }, // 25
	{ true, 9.0f, 14.0f, 0.5f }, // 26
	{ true, 8.0f, 18.0f, 0.4f }, // 27
	{ true, 12.0f, 13.0f, 0.45f }, // 28
	{ true, 6.0f, 9.0f, 0.5f }, // 29
	{ true, 8.0f, 13.0f, 0.4f }, // 30
	{ true, 5.0f, 13.0f, 0.5f }, // 31
	{ true, 15.0f, 15.0f, 0.4f }, // 32
	{ true, 5.0f, 9.0f, 0.5f }, // 33
	{ true, 13.0f, 15.0f, 0.4f }, // 34
	{ true, 0.0f, 10.0f, 0.55f }, // 35
	{ true, 5.0f, 9.0f, 0.5f }, // 36
	{ true, 5.0f, 11.0f, 0.5f }, // 37
	{ true, 5.0f, 9.0f, 0.5f }, // 38
	{ true, 18.0f, 20.0f, 0.35f }, // 39
	{ true, 2.0f, 9.0f, 0.5f }, // 40
	{ true, 7.0f, 15.0f, 0.45f }, // 41
	{ true, 7.0f, 15.0f, 0.45f }, // 42
	{ true, 8.0f, 14.0f, 0.45f }, // 43
	{ true, 18.0f, 20.0f, 0.35f }, // 44
	{ true, 5.0f, 9.0f, 0.5f }, // 45
	{ true, 8.0f, 13.0f, 0.4f }, // 46
	{ true, 6.0f, 23.0f, 0.26f }, // 47
	{ true, 5.0f, 9.0f, 0.5f }, // 48
	{ true, 5.0f, 9.0f, 0.5f }, // 49
	{ true, 52.0f, 59.0f, 0.375f }, // 50
	{ true, 5.0f, 9.0f, 0.5f }, // 51
	{ true, 5.0f, 9.0f, 0.5f }, // 52
	{ true, 5.0f, 9.0f, 0.5f }, // 53
	{ false, 0.0f, 0.0f, 0.0f }, // 54
	{ false, 0.0f, 0.0f, 0.0f }, // 55
	{ false, 0.0f, 0.0f, 0.0f }, // 56
	{ false, 0.0f, 0.0f, 0.0f }, // 57
	{ false, 0.0f, 0.0f, 0.0f }, // 58
	{ false, 0.0f, 0.0f, 0.0f }, // 59
	{ true, -3.0f, -6.0f, 0.35f }, // 60
	{ true, -3.0f, -6.0f, 0.35f }, // 61
	{ true, -8.0f, -11.0f, 0.35f }, // 62
	{ true, -3.0f, -6.0f, 0.35f }, // 63
	{ true, -3.0f, -9.0f, 0.35f }, // 64
	{ true, -3.0f, -9.0f, 0.35f }, // 65
	{ true, 1.0f, 0.0f, 0.3f }, // 66
	{ true, -7.0f, -8.0f, 0.33f }, // 67
	{ true, -3.0f, -4.0f, 0.35f }, // 68
	{ true, -3.0f, -9.0f, 0.35f }, // 69
	{ true, 12.0f, 4.0f, 0.23f }, // 70
	{ true, -3.0f, -9.0f, 0.35f }, // 71
	{ true, -19.0f, -39.0f, 0.375f }, // 72
	{ true, 4.0f, 4.0f, 0.23f }, // 73
	{ true, -12.0f, -16.0f, 0.4f }, // 74
};

// The fallback for a type outside the table. It has the same numbers as row 0, and hasIcon is
// true, so a caller that tests the flag goes on to draw.
constexpr SeedPacketIcon kDefaultIcon = { true, 5.0f, 9.0f, 0.5f };

// The plants with a pre-drawn packet picture, in cel order.
constexpr SeedType kPacketPlants[] = { POTATO_MINE, CHOMPER, HYPNO_SHROOM, TALL_NUT, BLOVER, PUMPKIN,
	TWIN_SUNFLOWER, COB_CANNON, CABBAGE_PULT, KERNEL_PULT, MELON_PULT, WINTER_MELON, SPIKEROCK };

// The backgrounds of the mini-game packets 54 to 59.
constexpr int kSpecialPacketColumns[] = { 4, 3, 5, 6, 7, 8 };
} // namespace

// Looks the type up as a row number in kSeedPacketIcons, so the rows must stay in the order of the
// SeedType values. A type added to the enum needs its row at the same position.
SeedPacketIcon GetSeedPacketIcon(SeedType theIconSeed, GameMode theGameMode)
{
	// Both ends are tested because the type indexes the table directly: a negative value or
	// NUM_SEED_TYPES itself would read outside the array.
	if (theIconSeed < 0 || theIconSeed >= NUM_SEED_TYPES)
		return kDefaultIcon;
	// A copy, so the big-time change below stays with this call and the shared table keeps its
	// values.
	SeedPacketIcon anIcon = kSeedPacketIcons[theIconSeed];
	// Only the shift is replaced here; hasIcon and the scale still come from the type's own row.
	if (theGameMode == GAME_MODE_BIG_TIME &&
		(theIconSeed == SUNFLOWER || theIconSeed == WALL_NUT || theIconSeed == MARIGOLD))
	{
		anIcon.dx = 16.0f;
		anIcon.dy = 35.0f;
	}
	return anIcon;
}

// The cel is the plant's position in kPacketPlants: POTATO_MINE gives 0, CHOMPER 1 and SPIKEROCK,
// the last of thirteen, 12. Reordering that list or inserting into it changes which picture the
// later plants get, so it must change together with the cels.
int GetPacketPlantCel(SeedType theIconSeed)
{
	for (int i = 0; i < static_cast<int>(std::size(kPacketPlants)); i++)
	{
		if (kPacketPlants[i] == theIconSeed)
			return i;
	}
	return -1;
}

// The tests run from the most specific to the general and the first match wins, so an imitater
// packet with a chosen plant gets column 0 even when that plant is an upgrade.
int GetSeedPacketBackgroundColumn(SeedType theSeedType, SeedType theImitaterType)
{
	// An imitater without a chosen type falls through to the tests below, and theImitaterType is
	// ignored for every other seed.
	if (theSeedType == IMITATER && theImitaterType != SEED_NONE)
		return 0;
	if (Plant::IsUpgrade(theSeedType))
		return 1;
	// The offset from the first mini-game type picks the column: type 54 gives index 0 and column
	// 4, type 56 gives index 2 and column 5. The range must not grow past the six entries of
	// kSpecialPacketColumns, as nothing else bounds the index.
	if (theSeedType >= DADERODER_SHUFFLE && theSeedType <= ZOMBIQUARIUM_TROPHY)
		return kSpecialPacketColumns[theSeedType - DADERODER_SHUFFLE];
	return 2;
}
