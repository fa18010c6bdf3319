// The WAV writer and the placeholder tone of the stand-in sounds.
#include "tools/standin/WavWriter.h"

#include <algorithm>

namespace TarvonStandIn
{

namespace
{

void PutTag(std::vector<uint8_t>& theOut, const char (&theTag)[5])
{
	for (int i = 0; i < 4; i++)
		theOut.push_back(static_cast<uint8_t>(theTag[i]));
}

void PutLE(std::vector<uint8_t>& theOut, uint32_t theValue, int theBytes)
{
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

int ToneFrequency(int theId)
{
	return 150 + 3 * std::max(theId, 0);
}

std::vector<int16_t> MakeTone(int theId)
{
	constexpr int kAmplitude = 6000;
	constexpr int kFade = kToneSamples / 10;
	// One period is 2^32 steps of the phase; the phase wraps freely.
	const uint32_t aStep = static_cast<uint32_t>((uint64_t(ToneFrequency(theId)) << 32) / kToneRate);

	std::vector<int16_t> aSamples(kToneSamples);
	uint32_t aPhase = 0;
	for (int i = 0; i < kToneSamples; i++)
	{
		// Triangle from -kAmplitude to kAmplitude over the top 16 bits of the phase.
		const int aTop = static_cast<int>(aPhase >> 16);
		const int aRamp = aTop < 32768 ? aTop : 65535 - aTop;
		int aValue = (aRamp * 2 - 32767) * kAmplitude / 32767;
		const int anEnvelope = std::min({ i, kToneSamples - 1 - i, kFade });
		aValue = aValue * anEnvelope / kFade;
		aSamples[static_cast<size_t>(i)] = static_cast<int16_t>(aValue);
		aPhase += aStep;
	}
	return aSamples;
}

} // namespace TarvonStandIn
