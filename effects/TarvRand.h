// A small reseedable generator with the classic C runtime formula: the state is the seed, each
// draw steps state = state * 214013 + 2531011 (mod 2^32) and yields bits 16..30 (0 .. 32767).
// Effects that must repeat a value from a seed (the particle shake) use a local one, so neither
// the game's Mersenne-Twister generator nor the C library's hidden state is touched.
#pragma once
#include <cstdint>

class TarvRand
{
public:
	static constexpr int kRandMax = 0x7FFF;

	uint32_t mState;

	TarvRand() : mState(1) {}
	explicit TarvRand(uint32_t theSeed) : mState(theSeed) {}

	void SRand(uint32_t theSeed) { mState = theSeed; }

	// 0 .. kRandMax.
	int Next()
	{
		mState = mState * 214013u + 2531011u;
		return static_cast<int>((mState >> 16) & 0x7FFF);
	}
};
