// The game's sound-variation table: every row sits at its kind's index, and rows of each shape
// (repeated sounds, flags, negative and zero pitch ranges) hold what the game relies on.
#include "effects/TarvFoley.h"
#include "game/Resources.h"

#include <gtest/gtest.h>

#include <vector>

namespace VoveFoleyParamsTestFile
{
using namespace Vorla;

TEST(VoveFoleyParamsTest, EveryRowSitsAtItsKindsIndex)
{
	for (int i = 0; i < NUM_FOLEY_TYPES; i++)
	{
		// The table is indexed directly by type, as the next test does, so a row inserted out of
		// order would give every type after it the wrong sounds.
		EXPECT_EQ(gVoveFoleyParamArray[i].foleyType, i);
		// A null entry ends a row's list, so a null in first place would mean a type with no
		// sound.
		EXPECT_NE(gVoveFoleyParamArray[i].sounds[0], nullptr) << i;
	}
}

TEST(VoveFoleyParamsTest, RowsHoldTheirSoundsRangeAndFlags)
{
	struct Row
	{
		const char* mName;
		FoleyType mType;
		// Addresses of the sound variables, not the ids in them, so the comparison does not depend
		// on loaded sounds. Order and repeats count: the throw row must list SOUND_THROW three
		// times.
		std::vector<int64_t*> mSounds;
		float mPitchRange;
		int32_t mFlags;
	};
	const Row aRows[] = {
		{"throw", FOLEY_THROW, {&SOUND_THROW, &SOUND_THROW, &SOUND_THROW, &SOUND_THROW2}, 10, 0},
		{"jack in the box", FOLEY_JACKINTHEBOX, {&SOUND_JACKINTHEBOX}, 0,
			FOLEY_FLAG_LOOP | FOLEY_FLAG_ONE_INSTANCE | FOLEY_FLAG_GAME_PAUSE},
		{"bowling impact", FOLEY_BOWLINGIMPACT, {&SOUND_BOWLINGIMPACT}, -3, 0},
		{"win music", FOLEY_WINMUSIC, {&SOUND_WINMUSIC}, 0, FOLEY_FLAG_MUSIC_VOLUME},
		{"short voice", FOLEY_CRAZYZUZOSHORT,
			{&SOUND_CRAZYZUZOSHORT1, &SOUND_CRAZYZUZOSHORT2, &SOUND_CRAZYZUZOSHORT3}, 0, FOLEY_FLAG_DONT_REPEAT},
		{"dancer", FOLEY_DANCER, {&SOUND_DANCER}, 0, FOLEY_FLAG_ONE_INSTANCE | FOLEY_FLAG_GAME_PAUSE},
	};
	for (const Row& aRow : aRows)
	{
		SCOPED_TRACE(aRow.mName);
		const FoleyParams& aParams = gVoveFoleyParamArray[aRow.mType];
		std::vector<int64_t*> aSounds;
		for (int64_t* aSound : aParams.sounds)
		{
			// Unused places at the end are null; a completely filled row ends with the array
			// instead.
			if (aSound == nullptr)
				break;
			aSounds.push_back(aSound);
		}
		EXPECT_EQ(aSounds, aRow.mSounds);
		EXPECT_EQ(aParams.pitchRange, aRow.mPitchRange);
		EXPECT_EQ(aParams.flags, aRow.mFlags);
	}
}

} // namespace VoveFoleyParamsTestFile
