// A small writer of WAV files: 16-bit PCM, the RIFF layout written field by field, little-endian.
#pragma once
#include <cstdint>
#include <vector>

namespace TarvonStandIn
{

// The whole WAV file of mono 16-bit samples at theRate.
std::vector<uint8_t> WriteWav(const std::vector<int16_t>& theSamples, int theRate);

} // namespace TarvonStandIn
