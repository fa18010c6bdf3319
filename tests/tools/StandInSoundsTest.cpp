// The stand-in sounds: every sound id has a recipe, the families sound different by measure,
// nothing clips, all peak alike, and two runs give the same bytes.
#include "tools/standin/StandIn.h"
#include "framework/Common.h"
#include "tools/standin/StandInSounds.h"
#include "tools/standin/StandInSynth.h"
#include "tools/standin/WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace StandInSoundsTestFile
{

using namespace TarvonStandIn;

// Measures each generated sound as numbers the tests can hold against ranges. Samples come from a
// cache that makes a sound on first request, and the measuring function turns them into length,
// sign changes per second and mean frequency. The tests share that cache, yet none relies on
// another having run first, so a filter may pick any of them.
struct Features
{
	double mSeconds = 0;
	// Sign changes per second.
	double mCrossings = 0;
	// The magnitude-weighted mean frequency, in hertz.
	double mCentroid = 0;
};

// Needs at least one sample, because the sign changes are divided by the length.
Features Measure(const std::vector<int16_t>& theSamples)
{
	Features aFeatures;
	aFeatures.mSeconds = double(theSamples.size()) / kSoundRate;
	int aChanges = 0;
	// Zero counts as positive: -3, 0, 4 is one change, while 5, 0, 5 is none.
	for (size_t i = 1; i < theSamples.size(); i++)
		aChanges += (theSamples[i - 1] < 0) != (theSamples[i] < 0);
	aFeatures.mCrossings = aChanges / aFeatures.mSeconds;

	// A plain DFT of Hann-windowed frames of 512 samples, up to 8 spread across the sound.
	constexpr size_t kFrame = 512;
	double aWeighted = 0;
	double aTotal = 0;
	// A sound shorter than 512 samples gets no frame, which leaves its centroid at 0 and keeps the
	// unsigned subtraction below from wrapping.
	const size_t aFrames = std::min<size_t>(8, theSamples.size() / kFrame);
	for (size_t f = 0; f < aFrames; f++)
	{
		// The first frame starts at 0 and the last ends on the final sample: 1500 samples give two
		// frames, at 0 and 988. The divisor is held at 1 or more for a sound with a single frame.
		const size_t aStart = (theSamples.size() - kFrame) * f / std::max<size_t>(aFrames - 1, 1);
		std::vector<double> aWindowed(kFrame);
		for (size_t n = 0; n < kFrame; n++)
			aWindowed[n] = theSamples[aStart + n] * (0.5 - 0.5 * std::cos(2 * Vorla::kPi * double(n) / kFrame));
		// Bin 0 is skipped, since a constant offset has no pitch, and the bins stop below half the
		// sample rate, above which they would mirror the lower ones.
		for (size_t k = 1; k < kFrame / 2; k++)
		{
			double aRe = 0;
			double anIm = 0;
			for (size_t n = 0; n < kFrame; n++)
			{
				const double anAngle = 2 * Vorla::kPi * double(k * n) / kFrame;
				aRe += aWindowed[n] * std::cos(anAngle);
				anIm -= aWindowed[n] * std::sin(anAngle);
			}
			const double aMagnitude = std::sqrt(aRe * aRe + anIm * anIm);
			// Bin k stands for k * kSoundRate / 512 hertz. The sums run over all frames without
			// levelling them, so loud parts of a sound count for more than its fading tail.
			aWeighted += aMagnitude * double(k) * kSoundRate / kFrame;
			aTotal += aMagnitude;
		}
	}
	// Silence has no magnitude to divide by and reports 0.
	aFeatures.mCentroid = aTotal > 0 ? aWeighted / aTotal : 0;
	return aFeatures;
}

// Every recipe's sound, made once for the whole suite.
const std::vector<int16_t>& Sound(std::string_view theName)
{
	// A map keeps its elements in place as it grows, so a returned reference stays valid while
	// other sounds are added. The transparent comparison looks up a string_view without building a
	// string.
	static std::map<std::string, std::vector<int16_t>, std::less<>> sSounds;
	auto anIt = sSounds.find(theName);
	if (anIt == sSounds.end())
		anIt = sSounds.emplace(std::string(theName), MakeSound(theName)).first;
	return anIt->second;
}

TEST(StandInSoundsTest, EverySoundIdHasARecipeAndEveryRecipeAnId)
{
	int aSounds = 0;
	for (const ResourceEntry& anEntry : GameResources())
	{
		if (anEntry.mKind != ResourceKind::Sound)
			continue;
		aSounds++;
		const SoundRecipe* aRecipe = FindSoundRecipe(anEntry.mName);
		ASSERT_NE(aRecipe, nullptr) << anEntry.mName;
		EXPECT_FALSE(Sound(anEntry.mName).empty()) << anEntry.mName;
	}
	EXPECT_EQ(aSounds, 168);
	// With every id found above, equal counts leave no recipe over, provided ids are distinct.
	EXPECT_EQ(SoundRecipes().size(), size_t(aSounds)) << "a recipe names no sound id";
	EXPECT_TRUE(MakeSound("SOUND_NO_SUCH_ID").empty());
}

TEST(StandInSoundsTest, NothingClipsAndEverySoundPeaksAlike)
{
	const double aTarget = 20 * std::log10(double(kSoundPeak));
	for (const SoundRecipe& aRecipe : SoundRecipes())
	{
		const std::vector<int16_t>& aSamples = Sound(aRecipe.mName);
		int aPeak = 0;
		for (int16_t aSample : aSamples)
			aPeak = std::max(aPeak, std::abs(int(aSample)));
		// Reaching full scale already counts as clipping; -32768 has magnitude 32768 and fails
		// too.
		EXPECT_LT(aPeak, 32767) << aRecipe.mName;
		// Must stop here on silence or an empty sound: the logarithm of 0 is not finite, and
		// front() and back() need a sample.
		ASSERT_GT(aPeak, 0) << aRecipe.mName;
		// One decibel either way allows about 0.89 to 1.12 times kSoundPeak.
		EXPECT_NEAR(20 * std::log10(double(aPeak)), aTarget, 1.0) << aRecipe.mName;
		// No click at either end.
		EXPECT_LT(std::abs(int(aSamples.front())), 2000) << aRecipe.mName;
		EXPECT_LT(std::abs(int(aSamples.back())), 2000) << aRecipe.mName;
	}
}

// Compares a freshly made sound with the cached one, both passed through WriteWav, so the file
// writer's output must repeat as well.
TEST(StandInSoundsTest, TwoRunsWriteTheSameBytes)
{
	for (const SoundRecipe& aRecipe : SoundRecipes())
		ASSERT_EQ(WriteWav(MakeSound(aRecipe.mName), kSoundRate), WriteWav(Sound(aRecipe.mName), kSoundRate))
			<< aRecipe.mName;
	// Ids sharing a recipe still differ.
	EXPECT_NE(Sound("SOUND_CHOMP"), Sound("SOUND_CHOMP2"));
	EXPECT_NE(Sound("SOUND_GROAN"), Sound("SOUND_GROAN2"));
}

// Bounds are inclusive and use the units of Features. Plant and Boom, for example, share the
// centroid range 0 to 400 and are told apart by length, at most 0.3 against at least 1.0 seconds.
struct FamilyCase
{
	const char* mName;
	SoundFamily mFamily;
	double mMinSeconds, mMaxSeconds;
	double mMinCentroid, mMaxCentroid;
	double mMinCrossings, mMaxCrossings;
};

// One id per family and the ranges its measures fall in; the ranges of families a listener
// might confuse do not overlap in at least one measure.
constexpr FamilyCase kFamilies[] = {
	{ "SOUND_BUTTONCLICK", SoundFamily::Click, 0.02, 0.08, 1500, 5000, 1000, 6000 },
	{ "SOUND_PLANT", SoundFamily::Plant, 0.1, 0.3, 0, 400, 0, 500 },
	{ "SOUND_THROW", SoundFamily::Shot, 0.08, 0.16, 500, 2000, 300, 1500 },
	{ "SOUND_FIREPEA", SoundFamily::Shot, 0.3, 0.5, 3500, 9000, 6000, 16000 },
	{ "SOUND_SPLAT", SoundFamily::Hit, 0.18, 0.3, 500, 2000, 300, 1500 },
	{ "SOUND_SHIELDHIT", SoundFamily::Ring, 0.4, 0.6, 1000, 3000, 700, 2000 },
	{ "SOUND_CHOMP", SoundFamily::Chomp, 0.25, 0.35, 1000, 3000, 200, 800 },
	{ "SOUND_EXPLOSION", SoundFamily::Boom, 1.0, 2.5, 0, 400, 0, 300 },
	{ "SOUND_GROAN", SoundFamily::Groan, 0.7, 1.5, 200, 700, 80, 400 },
	{ "SOUND_POINTS", SoundFamily::Chime, 0.3, 0.8, 1000, 2500, 1500, 3000 },
	{ "SOUND_SIREN", SoundFamily::Sweep, 1.5, 3.0, 700, 2000, 900, 2000 },
	{ "SOUND_RIRIRASPLASH", SoundFamily::Splash, 0.4, 0.8, 2500, 6000, 2500, 7000 },
	{ "SOUND_CRAZYZUZOLONG1", SoundFamily::Babble, 0.9, 1.3, 500, 1500, 150, 600 },
	{ "SOUND_WINMUSIC", SoundFamily::Stinger, 1.5, 3.0, 600, 1600, 1200, 2500 },
};

TEST(StandInSoundsTest, TheFamiliesDifferInLengthSpectrumAndGrain)
{
	for (const FamilyCase& aCase : kFamilies)
	{
		SCOPED_TRACE(aCase.mName);
		const SoundRecipe* aRecipe = FindSoundRecipe(aCase.mName);
		ASSERT_NE(aRecipe, nullptr);
		EXPECT_EQ(aRecipe->mFamily, aCase.mFamily);
		const Features aFeatures = Measure(Sound(aCase.mName));
		// Setting the variable to any value prints the measures, ahead of the checks so that they
		// show even when a range fails.
		if (std::getenv("TARVON_PRINT_SOUND_FEATURES") != nullptr)
			printf("%-26s %.3f s  centroid %6.0f Hz  crossings %6.0f /s\n", aCase.mName, aFeatures.mSeconds,
				aFeatures.mCentroid, aFeatures.mCrossings);
		EXPECT_GE(aFeatures.mSeconds, aCase.mMinSeconds);
		EXPECT_LE(aFeatures.mSeconds, aCase.mMaxSeconds);
		// A lower bound above 0 also demands at least one full frame of samples, as a shorter
		// sound measures 0.
		EXPECT_GE(aFeatures.mCentroid, aCase.mMinCentroid);
		EXPECT_LE(aFeatures.mCentroid, aCase.mMaxCentroid);
		EXPECT_GE(aFeatures.mCrossings, aCase.mMinCrossings);
		EXPECT_LE(aFeatures.mCrossings, aCase.mMaxCrossings);
	}
}

// Sample counts stand in for durations because the sounds share one rate; only their order is
// checked, not the lengths.
TEST(StandInSoundsTest, ZuzoTalksLastAsLongAsTheirNamesSay)
{
	const size_t aShort = Sound("SOUND_CRAZYZUZOSHORT1").size();
	const size_t aLong = Sound("SOUND_CRAZYZUZOLONG1").size();
	const size_t anExtraLong = Sound("SOUND_CRAZYZUZOEXTRALONG1").size();
	EXPECT_LT(aShort, aLong);
	EXPECT_LT(aLong, anExtraLong);
}

} // namespace StandInSoundsTestFile
} // namespace TarvonTest
