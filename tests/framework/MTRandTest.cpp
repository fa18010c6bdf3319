// The generator against the reference MT19937, its seeding and restoring rules, the ranged
// draws, the global functions and the drawing guard's count.
#include "framework/MTRand.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

using Vorla::MTRand;

TEST(MTRandTest, MatchesReferenceWithTopBitCleared)
{
	// MT19937 seeded with 5489 first yields 3499211612; taking off the top bit, 2147483648, leaves
	// 1351727964.
	EXPECT_EQ(MTRand(5489).Next(), 1351727964u);

	// Past the first regeneration too, to cover the wrap-around of the recurrence.
	for (uint32_t aSeed : {4357u, 5489u, 0xFFFFFFFFu})
	{
		MTRand aRand(aSeed);
		std::mt19937 aReference(aSeed);
		// The state holds 624 words, so 1500 draws cross two regenerations after the initial one,
		// at draws 624 and 1248.
		for (int i = 0; i < 1500; i++)
			ASSERT_EQ(aRand.Next(), aReference() & 0x7FFFFFFFu) << "seed " << aSeed << " draw " << i;
	}

	MTRand aDefault;
	std::mt19937 aReference(4357);
	for (int i = 0; i < 3; i++)
		EXPECT_EQ(aDefault.Next(), aReference() & 0x7FFFFFFFu);
}

TEST(MTRandTest, SeedZeroAndDefaultAreSeed4357)
{
	MTRand aZero(0u);
	MTRand aDefault;
	MTRand aSeeded(4357u);
	MTRand aReseeded(99u);
	// Drawing first moves the read position, so the comparison also shows that SRand resets it
	// along with the state words.
	aReseeded.Next();
	aReseeded.SRand(0u);
	for (int i = 0; i < 700; i++)
	{
		const uint32_t aValue = aSeeded.Next();
		ASSERT_EQ(aZero.Next(), aValue);
		ASSERT_EQ(aDefault.Next(), aValue);
		ASSERT_EQ(aReseeded.Next(), aValue);
	}
}

TEST(MTRandTest, RangedDraws)
{
	// Both generators share a seed and aPlain supplies the raw word behind each ranged draw.
	// Ranges 0 and 1 can only give 0, yet they must still consume a word, or the later comparisons
	// would slip by one.
	MTRand aRand(1234u);
	MTRand aPlain(1234u);
	for (int i = 0; i < 50; i++)
	{
		const uint32_t aValue = aPlain.Next();
		switch (i % 5)
		{
		case 0:
			EXPECT_EQ(aRand.Next(1u), 0u);
			break;
		case 1:
			EXPECT_EQ(aRand.Next(7), aValue % 7u);
			break;
		case 2:
			EXPECT_EQ(aRand.Next(0u), 0u);
			break;
		case 3:
			EXPECT_EQ(aRand.Next(2.5f), float(double(aValue) / 2147483647.0 * 2.5));
			break;
		default:
			EXPECT_EQ(aRand.NextNoAssert(-4.0f), float(double(aValue) / 2147483647.0 * -4.0));
			break;
		}
	}
	// The generators stayed in step: every ranged draw advanced by exactly one word.
	EXPECT_EQ(aRand.Next(), aPlain.Next());
}

TEST(MTRandTest, FloatDrawReachesBothEnds)
{
	// Inverts the tempering, so that a chosen output can be planted as the next state word.
	auto anUntemper = [](uint32_t y)
	{
		// The first two steps undo themselves: a second shift by 18 leaves nothing of a 32-bit
		// word, and the mask's low 17 bits are zero.
		y ^= y >> 18;
		y ^= (y << 15) & 0xEFC60000u;
		uint32_t x = y;
		// The low 7 bits start out right and each pass settles 7 more; the loop below does the
		// same from the top, 11 bits at a time.
		for (int i = 0; i < 5; i++)
			x = y ^ ((x << 7) & 0x9D2C5680u);
		y = x;
		for (int i = 0; i < 3; i++)
			x = y ^ (x >> 11);
		return x;
	};
	auto aPlanted = [&](uint32_t theOutput)
	{
		MTRand aRand;
		// This draw gets the state generated, so the planted word is read next and not overwritten
		// by a regeneration.
		aRand.Next();
		aRand.mState[aRand.mIndex] = anUntemper(theOutput);
		return aRand;
	};
	for (uint32_t anOutput : {0u, 0x7FFFFFFFu, 0x12345678u})
	{
		MTRand aRand = aPlanted(anOutput);
		MTRand aCopy = aRand;
		ASSERT_EQ(aCopy.Next(), anOutput);
		EXPECT_EQ(aRand.Next(1.0f), float(double(anOutput) / 2147483647.0));
	}
	EXPECT_EQ(aPlanted(0).Next(1.0f), 0.0f);
	EXPECT_EQ(aPlanted(0x7FFFFFFFu).Next(1.0f), 1.0f);
}

TEST(MTRandTest, SerializeRoundTripAndBadStates)
{
	MTRand aSource(777u);
	for (int i = 0; i < 100; i++)
		aSource.Next();
	const std::string aData = aSource.Serialize();
	ASSERT_EQ(aData.size(), 2500u);
	MTRand aCopy(aData);
	for (int i = 0; i < 700; i++)
		ASSERT_EQ(aCopy.Next(), aSource.Next());

	// Bytes 2496 to 2499 hold the index, low byte first, after 624 words of 4 bytes. Index 0 and
	// index 625 are both refused, and a refused string leaves the default seed's sequence.
	std::string aZeroIndex = aData;
	for (size_t i = 2496; i < 2500; i++)
		aZeroIndex[i] = 0;
	std::string aBigIndex = aData;
	aBigIndex[2496] = char(0x71); // 625
	aBigIndex[2497] = char(0x02);
	for (const std::string& aBad : {aData.substr(0, 2499), aData + "x", std::string(), aZeroIndex, aBigIndex})
	{
		MTRand aRestored(aBad);
		MTRand aDefault;
		for (int i = 0; i < 5; i++)
			ASSERT_EQ(aRestored.Next(), aDefault.Next()) << "length " << aBad.size();
	}
}

TEST(MTRandTest, GlobalFunctionsDrawFromTheGlobalGenerator)
{
	Vorla::SRand(42u);
	MTRand aReference(42u);
	EXPECT_EQ(uint32_t(Vorla::Rand()), aReference.Next());
	EXPECT_EQ(uint32_t(Vorla::Rand(10)), aReference.Next() % 10u);
	EXPECT_EQ(Vorla::Rand(3.0f), aReference.Next(3.0f));
	EXPECT_EQ(Vorla::Rand(0), 0);
	// Rand(0) returned 0 but used up a word, so the reference skips one too; the same holds for
	// -3.
	aReference.Next();
	EXPECT_EQ(Vorla::Rand(-3), 0);
	aReference.Next();
	EXPECT_EQ(uint32_t(Vorla::Rand()), aReference.Next());
}

TEST(MTRandTest, SetRandAllowedCountsAndNeverGoesNegative)
{
	// Despite its name the counter rises with SetRandAllowed(false) and falls with true, stopping
	// at 0. It is global, so the test starts from a known 0 and ends there.
	Vorla::gRandAllowed = 0;
	MTRand::SetRandAllowed(false);
	MTRand::SetRandAllowed(false);
	EXPECT_EQ(Vorla::gRandAllowed, 2);
	Vorla::SRand(5u);
	MTRand aReference(5u);
	EXPECT_EQ(uint32_t(Vorla::Rand()), aReference.Next());
	MTRand::SetRandAllowed(true);
	MTRand::SetRandAllowed(true);
	EXPECT_EQ(Vorla::gRandAllowed, 0);
	MTRand::SetRandAllowed(true);
	EXPECT_EQ(Vorla::gRandAllowed, 0);
	MTRand::SetRandAllowed(false);
	EXPECT_EQ(Vorla::gRandAllowed, 1);
	MTRand::SetRandAllowed(true);
}

} // namespace
