// A small writer of WAV files (16-bit PCM, RIFF layout written field by field, little-endian)
// and the short placeholder tone the stand-in set uses for every sound.
#pragma once
#include <cstdint>
#include <vector>

namespace TarvonStandIn
{

constexpr int kToneRate = 22050;
// About a tenth of a second.
constexpr int kToneSamples = 2205;

// The whole WAV file of mono 16-bit samples at theRate.
std::vector<uint8_t> WriteWav(const std::vector<int16_t>& theSamples, int theRate);

// A soft triangle tone of kToneSamples samples with a short fade in and out, its pitch set by
// theId (a higher id sounds higher). Integer arithmetic only, so every machine makes the same
// bytes.
std::vector<int16_t> MakeTone(int theId);
// The tone's frequency in hertz.
int ToneFrequency(int theId);

} // namespace TarvonStandIn
