// The sound-variation player over the game's table, on the real sound manager and SDL's dummy
// audio device. Sounds are test tones loaded into the ids the table's sound variables name;
// whether a sound still plays follows the update count (the demo hook), and the global
// generator is seeded, so every test sees the same draws.
#include "effects/TarvFoley.h"
#include "framework/MTRand.h"
#include "framework/SDLSoundInstance.h"
#include "framework/SDLSoundManager.h"
#include "game/Resources.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SoundFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace TarvFoleyTestFile
{
using namespace Vorla;
using TarvonTest::UpdateCountHook;

// Frames of the tones: a second (101 updates unpitched) and 10 ms (gone within 2 updates).
constexpr int kLongTone = 44100;
constexpr int kShortTone = 441;

// Fixture for the tests below. The sound ids are global variables, so the fixture keeps the
// address of each one it sets and puts it back to 0 in TearDown; otherwise an id would outlive the
// manager's sounds and reach the next test.
class TarvFoleyTest : public TarvonTest::AppTest
{
protected:
	void SetUp() override
	{
		App().mSoundManager = new SDLSoundManager();
		// A fatal failure here keeps the test body from running, while TearDown still runs.
		ASSERT_TRUE(Manager()->Initialized());
		// From here on, playing is judged by mUpdateCount and not by the audio clock, so Advance
		// alone decides when a tone ends.
		gSoundDemoHook = &UpdateCountHook;
		SRand(2024);
		TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
	}

	void TearDown() override
	{
		if (App().mSoundManager != nullptr)
		{
			// Channels are released before the sounds they may still be playing.
			App().mSoundManager->ReleaseChannels();
			App().mSoundManager->ReleaseSounds();
		}
		for (int64_t* aVariable : mSetVariables)
			*aVariable = 0;
		TarvFoleyDispose();
		gSoundDemoHook = nullptr;
	}

	// The cast is unchecked; it holds because SetUp stores an SDLSoundManager.
	SDLSoundManager* Manager() { return static_cast<SDLSoundManager*>(App().mSoundManager); }

	// Loads a tone into the next id (ids from 1; id 0 stays empty) and points theVariable at it.
	void LoadTone(int64_t& theVariable, int theFrames = kLongTone)
	{
		const int64_t anId = ++mLastId;
		const std::string aName = "tone" + std::to_string(anId);
		// The tone's frequency grows with the id, 240 for id 1 and 260 for id 2, so no two tones
		// of a test are alike.
		mTemp.Write(aName + ".wav", TarvonTest::MakeWav(
			TarvonTest::MakeTone(theFrames, 2, 44100, 220.0 + 20 * anId, 6000.0), 2, 44100));
		// The name goes in without ".wav", which the manager has to find itself. A failed load
		// returns from this helper alone, leaving theVariable unset, and the test carries on with
		// a recorded failure.
		ASSERT_TRUE(Manager()->LoadSound(anId, mTemp.File(aName)));
		theVariable = anId;
		mSetVariables.push_back(&theVariable);
	}

	// Moves the clock and runs no update, so a finished sound keeps its slot until the next call
	// on mFoley.
	void Advance(uint32_t theUpdates) { App().mUpdateCount += theUpdates; }

	// Reads the reference counts as they stand and collects nothing, so a sound that has ended
	// still counts until an operation on mFoley has cleared it.
	int BusySlots(FoleyType theType)
	{
		int aCount = 0;
		for (const FoleyInstance& aSlot : mFoley.typeData[theType].instances)
			aCount += aSlot.refCount > 0 ? 1 : 0;
		return aCount;
	}

	// Null for a free slot, so tests check the result before they use it.
	SDLSoundInstance* SlotSound(FoleyType theType, int theSlot = 0)
	{
		return static_cast<SDLSoundInstance*>(mFoley.typeData[theType].instances[theSlot].soundInstance);
	}

	// Built with the fixture, so the variable is in place before SetUp creates the manager.
	TarvonTest::ScopedEnv mDriver{"SDL_AUDIODRIVER", "dummy"};
	TarvFoley mFoley;
	int64_t mLastId = 0;
	std::vector<int64_t*> mSetVariables;
};

TEST_F(TarvFoleyTest, TheSameKindIsNotStackedWithinNineUpdates)
{
	LoadTone(SOUND_SPLAT);
	LoadTone(SOUND_SPLAT2);
	LoadTone(SOUND_SPLAT3);
	mFoley.PlayFoley(FOLEY_SPLAT);
	mFoley.PlayFoley(FOLEY_SPLAT);
	EXPECT_EQ(BusySlots(FOLEY_SPLAT), 1);
	ASSERT_NE(SlotSound(FOLEY_SPLAT), nullptr);
	EXPECT_TRUE(SlotSound(FOLEY_SPLAT)->IsPlaying());

	// Nine updates after the first play the request is still refused. The next one, at ten, plays,
	// although refused requests came at 0 and 9: a refusal does not start the wait anew.
	Advance(9);
	mFoley.PlayFoley(FOLEY_SPLAT);
	EXPECT_EQ(BusySlots(FOLEY_SPLAT), 1);
	Advance(1);
	mFoley.PlayFoley(FOLEY_SPLAT);
	EXPECT_EQ(BusySlots(FOLEY_SPLAT), 2);
	EXPECT_TRUE(mFoley.IsFoleyPlaying(FOLEY_SPLAT));
}

TEST_F(TarvFoleyTest, AOneInstanceLoopIsSharedByReferences)
{
	LoadTone(SOUND_JACKINTHEBOX);
	mFoley.PlayFoley(FOLEY_JACKINTHEBOX);
	// At the same update as the first, where a splat would be refused; this kind counts a second
	// reference on the one slot instead.
	mFoley.PlayFoley(FOLEY_JACKINTHEBOX);
	ASSERT_EQ(BusySlots(FOLEY_JACKINTHEBOX), 1);
	const FoleyInstance& aSlot = mFoley.typeData[FOLEY_JACKINTHEBOX].instances[0];
	EXPECT_EQ(aSlot.refCount, 2);
	ASSERT_NE(SlotSound(FOLEY_JACKINTHEBOX), nullptr);
	EXPECT_TRUE(SlotSound(FOLEY_JACKINTHEBOX)->mDemoLooping);

	// A loop never ends by itself.
	Advance(1000);
	// Each stop gives back one reference, so the loop goes on until the second stop.
	mFoley.StopFoley(FOLEY_JACKINTHEBOX);
	EXPECT_EQ(aSlot.refCount, 1);
	EXPECT_TRUE(SlotSound(FOLEY_JACKINTHEBOX)->IsPlaying());
	mFoley.StopFoley(FOLEY_JACKINTHEBOX);
	EXPECT_EQ(aSlot.refCount, 0);
	EXPECT_EQ(aSlot.soundInstance, nullptr);
	EXPECT_FALSE(mFoley.IsFoleyPlaying(FOLEY_JACKINTHEBOX));
	// The released instance's channel is handed out again.
	EXPECT_NE(Manager()->GetSoundInstance(SOUND_JACKINTHEBOX), nullptr);
}

TEST_F(TarvFoleyTest, AKindHoldsAtMostEightSounds)
{
	LoadTone(SOUND_CHOMP);
	LoadTone(SOUND_CHOMP2);
	// The plays fall at updates 0, 10, up to 80. A long tone lasts 101 updates, so at 80 the first
	// eight are all still busy and the ninth request finds no slot.
	for (int i = 0; i < 9; i++)
	{
		mFoley.PlayFoley(FOLEY_CHOMP);
		Advance(10);
	}
	EXPECT_EQ(BusySlots(FOLEY_CHOMP), 8);
	// Once the first second is over, its slot is collected and taken again.
	Advance(30);
	mFoley.PlayFoley(FOLEY_CHOMP);
	// The clock stands at 120: the tones begun at 0 and 10 are over, the one begun at 20 has
	// played 100 updates and still sounds. Eight less two, plus the new one, makes 7.
	EXPECT_EQ(BusySlots(FOLEY_CHOMP), 7);
}

TEST_F(TarvFoleyTest, FinishedSoundsAreCollectedByTheNextOperation)
{
	LoadTone(SOUND_BLEEP, kShortTone);
	mFoley.PlayFoley(FOLEY_BLEEP);
	EXPECT_TRUE(mFoley.IsFoleyPlaying(FOLEY_BLEEP));
	Advance(2);
	// This query does the collecting, so it has to come before the slot count below, which would
	// otherwise still see 1.
	EXPECT_FALSE(mFoley.IsFoleyPlaying(FOLEY_BLEEP));
	EXPECT_EQ(BusySlots(FOLEY_BLEEP), 0);
}

// Every request costs the draws of its row (the pitch when the range is not 0, then the
// variation), whether it plays, is refused or finds no sound.
class TarvFoleyDrawTest : public TarvFoleyTest, public ::testing::WithParamInterface<const char*>
{
protected:
	// Replaces the base SetUp without calling it: the check that the device opened is left out,
	// because one of the two drivers does not exist. The test seeds the generator itself.
	void SetUp() override
	{
		mParamDriver.emplace("SDL_AUDIODRIVER", GetParam());
		App().mSoundManager = new SDLSoundManager();
		gSoundDemoHook = &UpdateCountHook;
		TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
	}
	// Set over the base's mDriver and destroyed before it, so the two settings are undone in
	// reverse order.
	std::optional<TarvonTest::ScopedEnv> mParamDriver;
};

TEST_P(TarvFoleyDrawTest, EveryRequestDrawsTheSame)
{
	// LoadTone asserts its load, so loading has to work without an audio device too.
	LoadTone(SOUND_SPLAT);
	LoadTone(SOUND_SPLAT2);
	LoadTone(SOUND_SPLAT3);
	LoadTone(SOUND_CHOMP);
	LoadTone(SOUND_CHOMP2);
	LoadTone(SOUND_JACKINTHEBOX);
	SOUND_POINTS = 0; // an empty id

	constexpr uint32_t kSeed = 777;
	SRand(kSeed);
	int aDraws = 0;
	mFoley.PlayFoley(FOLEY_SPLAT); // pitched, plays
	mFoley.PlayFoley(FOLEY_SPLAT); // too recent
	// Two requests of two draws each, pitch and variation; the refused one costs as much as the
	// one that plays.
	aDraws += 4;
	for (int i = 0; i < 9; i++) // unpitched; the ninth finds 8 busy slots
	{
		mFoley.PlayFoley(FOLEY_CHOMP);
		Advance(10);
		aDraws += 1;
	}
	mFoley.PlayFoley(FOLEY_JACKINTHEBOX);
	mFoley.PlayFoley(FOLEY_JACKINTHEBOX); // a reference to the shared one
	aDraws += 2;
	mFoley.PlayFoley(FOLEY_POINTS); // pitched, no sound in its id
	aDraws += 2;
	// A pitch given by the caller adds no draw: the row has no pitch range, so the variation is
	// all it costs.
	mFoley.PlayFoleyPitch(FOLEY_CHOMP, 3.0f);
	aDraws += 1;

	// The sum is 4 + 9 + 2 + 2 + 1 = 18. After 18 numbers are thrown away, the reference's next
	// must be the global generator's next; one draw more or less would put the two out of step.
	MTRand aReference(kSeed);
	for (int i = 0; i < aDraws; i++)
		aReference.Next();
	EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aReference.Next());
}

// One driver that opens and one that cannot: the same count for both shows that the random
// sequence does not depend on the sound device.
INSTANTIATE_TEST_SUITE_P(Drivers, TarvFoleyDrawTest, ::testing::Values("dummy", "no_such_driver"));

TEST_F(TarvFoleyTest, ThrowPicksItsFirstSoundThreeTimesAsOften)
{
	LoadTone(SOUND_THROW, kShortTone);
	LoadTone(SOUND_THROW2, kShortTone);
	constexpr uint32_t kSeed = 99;
	SRand(kSeed);
	MTRand aReference(kSeed);
	int aCounts[2] = {};
	int anExpected[2] = {};
	for (int i = 0; i < 4000; i++)
	{
		mFoley.PlayFoley(FOLEY_THROW);
		// The variation is drawn from four entries; 0 to 2 count as the first sound and 3 as the
		// second.
		aCounts[mFoley.typeData[FOLEY_THROW].lastVariation == 3 ? 1 : 0]++;
		// The pitch draw comes before the variation; its value is not needed, but skipping it
		// would shift the reference.
		aReference.Next(10.0f);
		anExpected[aReference.Next(4u) == 3 ? 1 : 0]++;
		Advance(10);
	}
	EXPECT_EQ(aCounts[0], anExpected[0]);
	EXPECT_EQ(aCounts[1], anExpected[1]);
	// Of 4000 plays about 3000 and 1000 are expected. The seed is fixed, so the ratio is the same
	// on each run.
	EXPECT_NEAR(double(aCounts[0]) / aCounts[1], 3.0, 0.3);
}

TEST_F(TarvFoleyTest, ANoRepeatKindNeverPlaysTheSameSoundTwice)
{
	LoadTone(SOUND_CRAZYZUZOSHORT1, kShortTone);
	LoadTone(SOUND_CRAZYZUZOSHORT2, kShortTone);
	LoadTone(SOUND_CRAZYZUZOSHORT3, kShortTone);
	std::set<int> aSeen;
	// No variation has the number -1, so the first play cannot fail the comparison.
	int aLast = -1;
	for (int i = 0; i < 1000; i++)
	{
		mFoley.PlayFoley(FOLEY_CRAZYZUZOSHORT);
		const int aVariation = mFoley.typeData[FOLEY_CRAZYZUZOSHORT].lastVariation;
		ASSERT_NE(aVariation, aLast) << "play " << i;
		aSeen.insert(aVariation);
		aLast = aVariation;
		Advance(10);
	}
	// Without this, a player that merely swapped between two of the sounds would pass the loop.
	EXPECT_EQ(aSeen, (std::set<int>{0, 1, 2}));
}

TEST_F(TarvFoleyTest, PitchIsTheDrawnOffsetWithinTheRowsRange)
{
	LoadTone(SOUND_VASE_BREAKING, kShortTone);
	LoadTone(SOUND_CHOMP, kShortTone);
	LoadTone(SOUND_CHOMP2, kShortTone);
	constexpr uint32_t kSeed = 4242;
	SRand(kSeed);
	MTRand aReference(kSeed);
	for (int i = 0; i < 20; i++)
	{
		SCOPED_TRACE(i);
		mFoley.PlayFoley(FOLEY_VASE_BREAKING);
		const float aSemitones = aReference.Next(-5.0f);
		// A row with a single sound still draws its variation, so the reference has to draw too.
		aReference.Next(1u);
		ASSERT_NE(SlotSound(FOLEY_VASE_BREAKING), nullptr);
		EXPECT_GE(aSemitones, -5.0f);
		EXPECT_LE(aSemitones, 0.0f);
		// Semitones become a speed factor through the twelfth root of two: -5 gives about 0.749, 0
		// gives 1.
		EXPECT_FLOAT_EQ(SlotSound(FOLEY_VASE_BREAKING)->mPitch.load(), std::pow(1.0594631f, aSemitones));

		mFoley.PlayFoley(FOLEY_CHOMP);
		aReference.Next(2u);
		ASSERT_NE(SlotSound(FOLEY_CHOMP), nullptr);
		EXPECT_EQ(SlotSound(FOLEY_CHOMP)->mPitch.load(), 1.0f);
		// Ten updates end both short tones and pass the repeat wait, so each round plays in slot
		// 0, where SlotSound looks.
		Advance(10);
	}
	EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aReference.Next());
}

TEST_F(TarvFoleyTest, AMusicVolumeKindPlaysAtTheMusicVolume)
{
	LoadTone(SOUND_WINMUSIC);
	App().mMusicVolume = 0.85;
	App().mSfxVolume = 0.5525;
	Manager()->SetVolume(0.5525);
	mFoley.PlayFoley(FOLEY_WINMUSIC);
	Mix_Chunk* aChunk = Manager()->mSounds[SOUND_WINMUSIC];
	// A volume of -1 reads the chunk's volume without changing it. 0.85 of SDL_mixer's full 128 is
	// 108.8, cut to 108; the effects volume would have given 70.
	EXPECT_EQ(Mix_VolumeChunk(aChunk, -1), 108);

	App().mMusicVolume = 0.6;
	mFoley.RehookupSoundWithMusicVolume();
	// The sound that is already playing takes the new volume: 0.6 of 128 is 76.8, cut to 76.
	EXPECT_EQ(Mix_VolumeChunk(aChunk, -1), 76);

	mFoley.StopFoley(FOLEY_WINMUSIC);
	// The music volume stays at 0.6, yet with effects at 0 the sound is silent, while it still
	// takes a slot.
	App().mSfxVolume = 0.0;
	Manager()->SetVolume(0.0);
	Advance(10);
	mFoley.PlayFoley(FOLEY_WINMUSIC);
	ASSERT_EQ(BusySlots(FOLEY_WINMUSIC), 1);
	EXPECT_EQ(SlotSound(FOLEY_WINMUSIC)->GetVolume(), 0.0);
	EXPECT_EQ(Mix_VolumeChunk(aChunk, -1), 0);
}

TEST_F(TarvFoleyTest, PausableKindsStopAndRestartWithTheGame)
{
	LoadTone(SOUND_DANCER);
	LoadTone(SOUND_JACKINTHEBOX);
	LoadTone(SOUND_CHOMP);
	LoadTone(SOUND_CHOMP2);
	mFoley.PlayFoley(FOLEY_DANCER);
	mFoley.PlayFoley(FOLEY_JACKINTHEBOX);
	mFoley.PlayFoley(FOLEY_CHOMP);
	mFoley.GamePause(true);
	for (FoleyType aType : {FOLEY_DANCER, FOLEY_JACKINTHEBOX})
	{
		SCOPED_TRACE(aType);
		EXPECT_EQ(BusySlots(aType), 1);
		// The flag tells a paused slot from a finished one, as the sound has stopped in both.
		EXPECT_TRUE(mFoley.typeData[aType].instances[0].paused);
		EXPECT_FALSE(SlotSound(aType)->IsPlaying());
	}
	EXPECT_TRUE(SlotSound(FOLEY_CHOMP)->IsPlaying());

	// A paused slot is not collected however long the pause lasts.
	Advance(500);
	EXPECT_TRUE(mFoley.IsFoleyPlaying(FOLEY_DANCER));
	mFoley.GamePause(false);
	for (FoleyType aType : {FOLEY_DANCER, FOLEY_JACKINTHEBOX})
	{
		SCOPED_TRACE(aType);
		EXPECT_FALSE(mFoley.typeData[aType].instances[0].paused);
		EXPECT_TRUE(SlotSound(aType)->IsPlaying());
	}
	// The restart has to bring back the looping of each kind: the loop loops again, the dancer
	// plays once.
	EXPECT_TRUE(SlotSound(FOLEY_JACKINTHEBOX)->mDemoLooping);
	EXPECT_FALSE(SlotSound(FOLEY_DANCER)->mDemoLooping);
}

TEST_F(TarvFoleyTest, CancelledPausedSoundsLeaveTheKindPlayableAgain)
{
	LoadTone(SOUND_DANCER);
	LoadTone(SOUND_JACKINTHEBOX);
	mFoley.PlayFoley(FOLEY_DANCER);
	mFoley.PlayFoley(FOLEY_JACKINTHEBOX);
	mFoley.GamePause(true);
	mFoley.CancelPausedFoley();
	EXPECT_EQ(BusySlots(FOLEY_DANCER), 0);
	EXPECT_EQ(BusySlots(FOLEY_JACKINTHEBOX), 0);
	// A flag left set would make the next sound in this slot look paused, and it would not be
	// collected when it ends.
	EXPECT_FALSE(mFoley.typeData[FOLEY_DANCER].instances[0].paused);

	Advance(10);
	mFoley.PlayFoley(FOLEY_DANCER);
	ASSERT_EQ(BusySlots(FOLEY_DANCER), 1);
	EXPECT_TRUE(SlotSound(FOLEY_DANCER)->IsPlaying());
	// The new sound runs its normal course: still playing after 100 updates, over and collected at
	// 101.
	Advance(100);
	EXPECT_TRUE(mFoley.IsFoleyPlaying(FOLEY_DANCER));
	Advance(1);
	EXPECT_FALSE(mFoley.IsFoleyPlaying(FOLEY_DANCER));
	EXPECT_EQ(BusySlots(FOLEY_DANCER), 0);
}

TEST_F(TarvFoleyTest, NothingPlaysOrDrawsWithoutTheTableOrPastItsRows)
{
	LoadTone(SOUND_SPLAT);
	TarvFoleyDispose();
	SRand(5);
	mFoley.PlayFoley(FOLEY_SPLAT);
	EXPECT_FALSE(mFoley.IsFoleyPlaying(FOLEY_SPLAT));
	// The table now counts one row, so FOLEY_SPLAT lies past its end although the array behind it
	// is longer.
	TarvFoleyInitialize(gVoveFoleyParamArray, 1);
	mFoley.PlayFoley(FOLEY_SPLAT);
	// A number beyond the player's own types has to be turned away before it is used as an index.
	mFoley.PlayFoley(static_cast<FoleyType>(MAX_FOLEY_TYPES + 3));
	EXPECT_EQ(BusySlots(FOLEY_SPLAT), 0);
	// The first number after seed 5 is still to come, so none of the three requests drew.
	EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), MTRand(5).Next());
}

} // namespace TarvFoleyTestFile
