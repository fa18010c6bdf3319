// Writers of small sound files for tests: 16-bit PCM WAV, Sun AU (big-endian header, any
// field chosen by the test) and Ogg Vorbis encoded with libvorbisenc. Each returns the file's
// bytes, ready for TempDir::Write.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace TarvonTest
{

// Interleaved 16-bit samples as a canonical PCM WAV file.
std::string MakeWav(const std::vector<int16_t>& theSamples, int theChannels, int theFrequency);

struct AuHeader
{
	std::string mMagic = ".snd";
	uint32_t mDataOffset = 24;
	// Written as the size field; by default the length of the data actually appended.
	int64_t mDataSize = -1;
	uint32_t mEncoding = 1;
	uint32_t mSampleRate = 8000;
	uint32_t mChannels = 1;
};

// The header, zero padding up to the data offset (when it lies beyond 24), then theData.
std::string MakeAu(const AuHeader& theHeader, const std::string& theData);

// Interleaved 16-bit samples encoded as Ogg Vorbis; empty, with theError set, when the
// encoder is unavailable or fails.
std::string MakeOggVorbis(const std::vector<int16_t>& theSamples, int theChannels, int theFrequency,
	std::string* theError = nullptr);

// theFrames frames of a sine tone at theHz, amplitude theAmplitude, on every channel.
std::vector<int16_t> MakeTone(int theFrames, int theChannels, int theFrequency, double theHz,
	double theAmplitude);

} // namespace TarvonTest
