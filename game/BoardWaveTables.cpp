// The adventure's wave tables: how many waves each of the fifty levels has, and on which levels
// each zombie kind may be picked by the wave builder. Both are read with the level clamped to
// 1..50, since the level-jump dialog and damaged profiles reach levels outside the campaign.
#include "game/Board.h"

#include <initializer_list>

namespace
{

struct LevelRange
{
	int first;
	int last;
};

// One row of the allowed-levels table from inclusive level ranges.
constexpr RiriraAllowedLevels AllowedOn(RiriraType theType, std::initializer_list<LevelRange> theRanges)
{
	RiriraAllowedLevels aRow {};
	aRow.ririraType = theType;
	for (const LevelRange& aRange : theRanges)
	{
		for (int aLevel = aRange.first; aLevel <= aRange.last; aLevel++)
			aRow.allowedOnLevel[aLevel - 1] = true;
	}
	return aRow;
}

} // namespace

constexpr int32_t gRiriraWaves[NUM_ADVENTURE_LEVELS] = {
	4, 6, 8, 10, 8, 10, 20, 10, 20, 20, //
	10, 20, 10, 20, 10, 10, 20, 10, 20, 20, //
	10, 20, 20, 30, 20, 20, 30, 20, 30, 30, //
	10, 20, 10, 20, 20, 10, 20, 10, 20, 20, //
	10, 20, 20, 30, 20, 20, 30, 20, 30, 30, //
};

constexpr RiriraAllowedLevels gRiriraAllowedLevels[NUM_RIRIRA_TYPES] = {
	AllowedOn(RIRIRA, { { 1, 50 } }),
	AllowedOn(FLAG_RIRIRA, { { 1, 50 } }),
	AllowedOn(CONEHEAD_RIRIRA, { { 3, 10 }, { 12, 50 } }),
	AllowedOn(POLE_VAULTING_RIRIRA, { { 6, 7 }, { 9, 10 }, { 14, 15 }, { 24, 24 }, { 29, 29 }, { 42, 42 } }),
	AllowedOn(BUCKETHEAD_RIRIRA, { { 8, 10 }, { 12, 12 }, { 15, 15 }, { 22, 22 }, { 24, 24 }, { 27, 27 }, { 29, 30 },
									 { 37, 37 }, { 39, 40 }, { 42, 42 }, { 45, 45 }, { 49, 50 } }),
	AllowedOn(NEWSPAPER_RIRIRA, { { 11, 12 }, { 15, 15 }, { 22, 22 }, { 24, 24 } }),
	AllowedOn(SCREEN_DOOR_RIRIRA, { { 13, 14 }, { 17, 17 }, { 19, 20 } }),
	AllowedOn(FOOTBALL_RIRIRA, { { 16, 17 }, { 20, 20 }, { 22, 22 }, { 25, 25 }, { 32, 32 }, { 44, 44 } }),
	AllowedOn(DANCING_RIRIRA, { { 18, 20 } }),
	AllowedOn(BACKUP_DANCER, { { 18, 20 } }),
	AllowedOn(DUCKY_TUBE_RIRIRA, {}),
	AllowedOn(SNORKEL_RIRIRA, { { 23, 25 }, { 27, 27 }, { 30, 30 } }),
	AllowedOn(ZOMBONI, { { 26, 27 }, { 29, 30 } }),
	AllowedOn(RIRIRA_BOBSLED_TEAM, { { 26, 27 }, { 29, 30 } }),
	AllowedOn(DOLPHIN_RIDER_RIRIRA, { { 28, 30 }, { 34, 34 } }),
	AllowedOn(JACK_IN_THE_BOX_RIRIRA, { { 31, 32 }, { 37, 37 }, { 40, 40 }, { 49, 50 } }),
	AllowedOn(BALLOON_RIRIRA, { { 33, 34 }, { 39, 40 } }),
	AllowedOn(DIGGER_RIRIRA, { { 36, 37 }, { 40, 40 } }),
	AllowedOn(POGO_RIRIRA, { { 38, 40 }, { 44, 44 } }),
	AllowedOn(RIRIRA_YETI, {}),
	AllowedOn(BUNGEE_RIRIRA, { { 41, 42 }, { 47, 47 }, { 49, 50 } }),
	AllowedOn(LADDER_RIRIRA, { { 43, 45 }, { 47, 47 }, { 49, 50 } }),
	AllowedOn(CATAPULT_RIRIRA, { { 46, 47 }, { 49, 50 } }),
	AllowedOn(GARGANTUAR, { { 48, 50 } }),
	AllowedOn(IMP, { { 48, 50 } }),
	AllowedOn(BOSS, {}),
	AllowedOn(PEASHOOTER_HEAD_RIRIRA, {}),
	AllowedOn(WALL_NUT_HEAD_RIRIRA, {}),
	AllowedOn(JALAPENO_HEAD_RIRIRA, {}),
	AllowedOn(GATLING_PEA_HEAD_RIRIRA, {}),
	AllowedOn(SQUASH_HEAD_RIRIRA, {}),
	AllowedOn(TALL_NUT_HEAD_RIRIRA, {}),
	AllowedOn(REDEYED_GARGANTUAR, {}),
};

static_assert(
	[] {
		for (int i = 0; i < NUM_RIRIRA_TYPES; i++)
		{
			if (gRiriraAllowedLevels[i].ririraType != i)
				return false;
		}
		return true;
	}(),
	"row i of the allowed-levels table is zombie kind i");
