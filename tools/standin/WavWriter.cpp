// The WAV writer of the stand-in sounds.
#include "tools/standin/WavWriter.h"

namespace TarvonStandIn
{

namespace
{

// Builds a mono WAV file in memory, a 44-byte header and then the samples, by appending fields
// strictly in file order. PutTag writes chunk names without their terminating zero, and PutLE
// writes the numbers.
void PutTag(std::vector<uint8_t>& theOut, const char (&theTag)[5])
{
	for (int i = 0; i < 4; i++)
		theOut.push_back(static_cast<uint8_t>(theTag[i]));
}

void PutLE(std::vector<uint8_t>& theOut, uint32_t theValue, int theBytes)
{
	// Low byte first whatever the machine's own order: 0x1234 in 2 bytes gives 34 12. theBytes may
	// be at most 4.
	for (int i = 0; i < theBytes; i++)
		theOut.push_back(static_cast<uint8_t>(theValue >> (8 * i)));
}

} // namespace

std::vector<uint8_t> WriteWav(const std::vector<int16_t>& theSamples, int theRate)
{
	const uint16_t aChannels = 1;
	const uint16_t aBits = 16;
	const uint16_t aBlockAlign = aChannels * aBits / 8;
	const uint32_t aDataSize = static_cast<uint32_t>(theSamples.size()) * aBlockAlign;

	std::vector<uint8_t> anOut;
	anOut.reserve(44 + aDataSize);
	PutTag(anOut, "RIFF");
	// Counts what follows this field, 44 - 8 header bytes plus data: 3 samples give 42.
	PutLE(anOut, 36 + aDataSize, 4);
	PutTag(anOut, "WAVE");
	PutTag(anOut, "fmt ");
	PutLE(anOut, 16, 4);
	PutLE(anOut, 1, 2); // PCM
	PutLE(anOut, aChannels, 2);
	PutLE(anOut, static_cast<uint32_t>(theRate), 4);
	PutLE(anOut, static_cast<uint32_t>(theRate) * aBlockAlign, 4);
	PutLE(anOut, aBlockAlign, 2);
	PutLE(anOut, aBits, 2);
	PutTag(anOut, "data");
	PutLE(anOut, aDataSize, 4);
	for (int16_t aSample : theSamples)
		PutLE(anOut, static_cast<uint16_t>(aSample), 2);
	return anOut;
}

} // namespace TarvonStandIn
