// MT19937 seeding, regeneration, tempering and the serialised state, plus the global generator
// and its free functions.
#include "framework/MTRand.h"

namespace Vorla
{

// Produces a repeatable number sequence. Seeding fills the state and leaves the index at its end,
// so the first draw regenerates the whole block; later draws temper one stored word each until the
// block is used up. The ranged and float forms go through the plain draw. The free functions share
// one global generator, so an added or dropped call shifts every later result.
MTRand gMTRand;
int32_t gRandAllowed = 0;

namespace
{
constexpr int MT_M = 397;
constexpr uint32_t MATRIX_A = 0x9908B0DF;
constexpr uint32_t UPPER_MASK = 0x80000000;
constexpr uint32_t LOWER_MASK = 0x7FFFFFFF;

void PutWord(std::string& theData, uint32_t theWord)
{
	for (int i = 0; i < 4; i++)
		theData.push_back(char((theWord >> (8 * i)) & 0xFF));
}

uint32_t GetWord(const std::string& theData, size_t theOffset)
{
	uint32_t aWord = 0;
	// The uint8_t cast keeps a byte such as 0x80 from sign-extending where char is signed, which
	// would set the higher bits of the word.
	for (int i = 0; i < 4; i++)
		aWord |= uint32_t(uint8_t(theData[theOffset + i])) << (8 * i);
	return aWord;
}
} // namespace

MTRand::MTRand()
{
	SRand(DEFAULT_SEED);
}

MTRand::MTRand(uint32_t theSeed)
{
	SRand(theSeed);
}

MTRand::MTRand(const std::string& theSerialData)
{
	SRand(theSerialData);
}

void MTRand::SRand(uint32_t theSeed)
{
	if (theSeed == 0)
		theSeed = DEFAULT_SEED;
	mState[0] = theSeed;
	for (int i = 1; i < MT_N; i++)
		mState[i] = 1812433253u * (mState[i - 1] ^ (mState[i - 1] >> 30)) + uint32_t(i);
	mIndex = MT_N;
}

void MTRand::SRand(const std::string& theSerialData)
{
	if (theSerialData.size() != SERIALIZED_SIZE)
	{
		SRand(DEFAULT_SEED);
		return;
	}
	for (int i = 0; i < MT_N; i++)
		mState[i] = GetWord(theSerialData, size_t(i) * 4);
	mIndex = int32_t(GetWord(theSerialData, size_t(MT_N) * 4));
	// A stored index above 2147483647 turns negative in the cast and is refused here too.
	if (mIndex < 1 || mIndex > MT_N)
		SRand(DEFAULT_SEED);
}

std::string MTRand::Serialize() const
{
	std::string aData;
	aData.reserve(SERIALIZED_SIZE);
	for (int i = 0; i < MT_N; i++)
		PutWord(aData, mState[i]);
	PutWord(aData, uint32_t(mIndex));
	return aData;
}

uint32_t MTRand::NextNoAssert()
{
	uint32_t y;
	if (mIndex > MT_N - 1)
	{
		// In increasing k, so later words see the new values of earlier ones.
		for (int k = 0; k < MT_N; k++)
		{
			y = (mState[k] & UPPER_MASK) | (mState[(k + 1) % MT_N] & LOWER_MASK);
			// From k = 227 on, (k + 397) % 624 wraps round to words already renewed in this pass.
			mState[k] = mState[(k + MT_M) % MT_N] ^ (y >> 1) ^ ((y & 1) ? MATRIX_A : 0);
		}
		y = mState[0];
		mIndex = 1;
	}
	else
	{
		y = mState[mIndex++];
	}
	y ^= y >> 11;
	y ^= (y << 7) & 0x9D2C5680;
	y ^= (y << 15) & 0xEFC60000;
	y ^= y >> 18;
	return y & 0x7FFFFFFF;
}

uint32_t MTRand::NextNoAssert(uint32_t theRange)
{
	const uint32_t aValue = NextNoAssert();
	return theRange == 0 ? 0 : aValue % theRange;
}

float MTRand::NextNoAssert(float theRange)
{
	const double aValue = NextNoAssert();
	return float(aValue / 2147483647.0 * double(theRange));
}

void MTRand::SetRandAllowed(bool allowed)
{
	// Stretches nest: two false calls need two true ones, and a surplus true at 0 is ignored.
	if (!allowed)
		gRandAllowed++;
	else if (gRandAllowed > 0)
		gRandAllowed--;
}

int Rand()
{
	return int(gMTRand.Next());
}

int Rand(int theRange)
{
	// A negative range must stop here, since -1 as uint32_t would become 4294967295.
	if (theRange <= 0)
	{
		gMTRand.Next();
		return 0;
	}
	return int(gMTRand.Next(uint32_t(theRange)));
}

float Rand(float theRange)
{
	return gMTRand.Next(theRange);
}

void SRand(uint32_t theSeed)
{
	gMTRand.SRand(theSeed);
}

} // namespace Vorla
