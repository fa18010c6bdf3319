// Writers of small tracker modules for the music tests: the four-to-eight-channel pattern
// format, and the extended format of up to 32 channels and 256 orders. Each channel plays its
// own looped wave, and channels can be written without notes to compare against muting them.
#pragma once
#include <cstdint>
#include <set>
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

struct XmModuleSpec
{
	int mChannels = 30;		 // 2 to 32
	int mOrders = 232;		 // 1 to 256; order i plays pattern i % mPatterns
	int mPatterns = 8;		 // 1 to 256 distinct patterns
	int mRows = 16;			 // rows per pattern, 1 to 256
	int mSpeed = 1;			 // ticks per row at 125 beats per minute (882 frames at 44100 Hz)
	int mNoteEvery = 4;		 // rows between the notes of a channel
	std::set<int> mOmitChannels; // channels written without notes
};

// The extended module's bytes: one instrument with a looped 8-bit wave per channel.
std::vector<uint8_t> MakeXmModule(const XmModuleSpec& theSpec = {});

// Frames one pattern of the extended module lasts at 44100 Hz.
int XmPatternFrames(const XmModuleSpec& theSpec = {});

} // namespace TarvonTest
