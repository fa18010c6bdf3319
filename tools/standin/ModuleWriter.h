// A writer of tracker modules in the extended format: up to 32 channels and 256 orders, packed
// patterns of up to 256 rows, and instruments of one 8-bit sample each. The stand-in music uses
// it for the game's module; every field is written little-endian, one by one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace TarvonStandIn
{

// One cell of a pattern; 0 means "nothing" for every field.
struct ModuleCell
{
	uint8_t mNote = 0;		 // 1 to 96, 97 = key off
	uint8_t mInstrument = 0; // 1-based
	uint8_t mVolume = 0;	 // the volume column
	uint8_t mEffect = 0;
	uint8_t mParam = 0;
};

struct ModulePattern
{
	int mRows = 64;
	// mRows x channel count cells, row by row.
	std::vector<ModuleCell> mCells;
};

struct ModuleInstrument
{
	std::string mName;
	std::vector<int8_t> mWave;
	bool mLoops = true;
	uint8_t mVolume = 64; // the sample's own volume, 0 to 64
};

struct ModuleSong
{
	std::string mName;
	int mChannels = 4;
	int mSpeed = 6;
	int mTempo = 125;
	std::vector<uint8_t> mOrders;
	std::vector<ModulePattern> mPatterns;
	std::vector<ModuleInstrument> mInstruments;
};

// The module file; empty when the song breaks the format's limits (channels 1 to 32, 1 to 256
// orders naming existing patterns, 1 to 256 rows with a full set of cells, at most 128
// instruments).
std::vector<uint8_t> WriteModule(const ModuleSong& theSong);

// The effect number of the position jump.
constexpr uint8_t kModuleEffectJump = 0x0B;

} // namespace TarvonStandIn
