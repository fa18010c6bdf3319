// The framework's pseudo-random generator: MT19937 with a 31-bit output (the tempered word with
// its top bit cleared), and the global generator that all game logic draws from. The sequence is
// fixed by the seed, which demo recording and playback rely on.
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Vorla
{

class MTRand
{
public:
	static constexpr int MT_N = 624;
	static constexpr uint32_t DEFAULT_SEED = 4357;
	// Length of the serialised state: 624 little-endian words, then the index.
	static constexpr size_t SERIALIZED_SIZE = MT_N * 4 + 4;

	uint32_t mState[MT_N];
	int32_t mIndex;

	MTRand();
	explicit MTRand(uint32_t theSeed);
	explicit MTRand(const std::string& theSerialData);

	// Seed 0 stands for 4357.
	void SRand(uint32_t theSeed);
	// Restores a state from Serialize; a wrong length or an index outside 1..624 gives seed 4357.
	void SRand(const std::string& theSerialData);
	std::string Serialize() const;

	// 0 .. 2147483647; each draw advances the generator by exactly one word.
	uint32_t NextNoAssert();
	// Modulo theRange; a range of 0 advances and gives 0.
	uint32_t NextNoAssert(uint32_t theRange);
	// The value / 2147483647 times theRange: 0 .. theRange inclusive.
	float NextNoAssert(float theRange);

	uint32_t Next() { return NextNoAssert(); }
	uint32_t Next(uint32_t theRange) { return NextNoAssert(theRange); }
	float Next(float theRange) { return NextNoAssert(theRange); }
	// Any other integer or floating type picks the matching form instead of being ambiguous.
	template <std::integral T> uint32_t Next(T theRange) { return NextNoAssert(static_cast<uint32_t>(theRange)); }
	template <std::floating_point T> float Next(T theRange) { return NextNoAssert(static_cast<float>(theRange)); }
	template <std::integral T> uint32_t NextNoAssert(T theRange)
	{
		return NextNoAssert(static_cast<uint32_t>(theRange));
	}
	template <std::floating_point T> float NextNoAssert(T theRange)
	{
		return NextNoAssert(static_cast<float>(theRange));
	}

	// false opens a stretch in which game logic must not draw, true closes one. Only counts:
	// no draw reads it.
	static void SetRandAllowed(bool allowed);
};

// The generator of all game logic, seeded with 4357 until the application reseeds it.
extern MTRand gMTRand;
// Number of open stretches in which drawing is not allowed.
extern int32_t gRandAllowed;

int Rand();
// 0 .. theRange-1; a range of 0 or below advances the generator and gives 0.
int Rand(int theRange);
float Rand(float theRange);
template <std::integral T> int Rand(T theRange) { return Rand(static_cast<int>(theRange)); }
template <std::floating_point T> float Rand(T theRange) { return Rand(static_cast<float>(theRange)); }
void SRand(uint32_t theSeed);

} // namespace Vorla
