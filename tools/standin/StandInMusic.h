// The stand-in music: "sounds/mainmusic.mo3", a 30-channel module in the extended tracker format
// in which every tune is a range of orders ending in a jump back to its start, its full, drum and
// burst channels each playing their own generated instrument; and "sounds/DurizazEdEvuvUrid.ogg",
// the credits song, a quiet line of tones long enough for the credits' end position.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace TarvonStandIn
{

// A range of orders of the module: its first and last order, and which channels (bit c for
// channel c) carry full, drum and burst notes. The last order of a range jumps to its first.
struct MusicRange
{
	const char* mName;
	int mFirst;
	int mLast;
	uint32_t mFull;
	uint32_t mDrums;
	uint32_t mBurst;
};

// The ranges in order; they cover every order of the module once.
std::span<const MusicRange> MusicRanges();

constexpr int kMusicOrders = 232;
constexpr int kMusicRows = 16;
constexpr int kCreditsRate = 22050;
constexpr int kCreditsSeconds = 165;

std::vector<uint8_t> MakeMainMusic();
// Empty when the encoder fails.
std::vector<uint8_t> MakeCreditsSong();

} // namespace TarvonStandIn
