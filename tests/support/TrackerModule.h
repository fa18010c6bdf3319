// A writer of small tracker modules (the four-to-eight-channel pattern format) for the music
// tests: each channel plays its own looped sample, each order its own pattern, and one
// channel's notes can be left out to compare against muting that channel.
#pragma once
#include <cstdint>
#include <vector>

namespace TarvonTest
{

struct TrackerModuleSpec
{
	int mChannels = 4;		// 2 to 8
	int mOrders = 4;		// 1 to 64; order i plays pattern i
	int mSpeed = 1;			// ticks per row (882 frames at 44100 Hz), set on row 0 of each pattern
	int mNoteEvery = 16;	// rows between the notes of a channel
	int mOmitChannel = -1;	// a channel written without notes (its effects stay), or -1
};

// Rows per pattern of the format.
constexpr int kTrackerRows = 64;

// The module's bytes.
std::vector<uint8_t> MakeTrackerModule(const TrackerModuleSpec& theSpec = {});

// Frames one pattern lasts at 44100 Hz.
int TrackerPatternFrames(const TrackerModuleSpec& theSpec = {});

} // namespace TarvonTest
