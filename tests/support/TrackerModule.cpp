// The tracker module writers. The pattern format: a 20-byte title, 31 sample headers, the order
// table, the channel tag, the patterns (four bytes per cell) and signed 8-bit sample data,
// big-endian fields. The extended format: its header with the 256-entry order table, packed
// patterns and one instrument per channel with a delta-coded wave, little-endian fields.
#include "tests/support/TrackerModule.h"

#include <algorithm>
#include <string>

namespace TarvonTest
{

namespace
{

constexpr int kSamples = 31;
constexpr int kSampleWords = 128;
constexpr int kFramesPerTick = 882;

// Amiga note periods of three octaves.
constexpr uint16_t kPeriods[] = {
	856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
	428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
	214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};
constexpr int kPeriodCount = static_cast<int>(sizeof(kPeriods) / sizeof(kPeriods[0]));

void PutBE16(std::vector<uint8_t>& theOut, int theValue)
{
	theOut.push_back(static_cast<uint8_t>((theValue >> 8) & 0xFF));
	theOut.push_back(static_cast<uint8_t>(theValue & 0xFF));
}

void PutText(std::vector<uint8_t>& theOut, const std::string& theText, size_t theSize)
{
	for (size_t i = 0; i < theSize; i++)
		theOut.push_back(i < theText.size() ? static_cast<uint8_t>(theText[i]) : 0);
}

// Channel c's own wave: a square of period 8 + 6c samples, louder for lower channels.
int8_t SampleValue(int theChannel, int theIndex)
{
	const int aPeriod = 8 + 6 * theChannel;
	const int anAmplitude = 100 - 10 * theChannel;
	return static_cast<int8_t>((theIndex % aPeriod) < aPeriod / 2 ? anAmplitude : -anAmplitude);
}

void PutCell(std::vector<uint8_t>& theOut, int theSample, int thePeriod, int theEffect, int theParam)
{
	theOut.push_back(static_cast<uint8_t>((theSample & 0xF0) | ((thePeriod >> 8) & 0x0F)));
	theOut.push_back(static_cast<uint8_t>(thePeriod & 0xFF));
	theOut.push_back(static_cast<uint8_t>(((theSample & 0x0F) << 4) | (theEffect & 0x0F)));
	theOut.push_back(static_cast<uint8_t>(theParam & 0xFF));
}

void PutLE16(std::vector<uint8_t>& theOut, int theValue)
{
	theOut.push_back(static_cast<uint8_t>(theValue & 0xFF));
	theOut.push_back(static_cast<uint8_t>((theValue >> 8) & 0xFF));
}

void PutLE32(std::vector<uint8_t>& theOut, uint32_t theValue)
{
	PutLE16(theOut, static_cast<int>(theValue & 0xFFFF));
	PutLE16(theOut, static_cast<int>(theValue >> 16));
}

// Bytes of the extended format's wave per channel, and its square period.
constexpr int kXmWaveBytes = 256;

int8_t XmSampleValue(int theChannel, int theIndex)
{
	const int aPeriod = 8 + 2 * (theChannel % 16);
	const int anAmplitude = 90 - 2 * theChannel;
	return static_cast<int8_t>((theIndex % aPeriod) < aPeriod / 2 ? anAmplitude : -anAmplitude);
}

void PutXmPattern(std::vector<uint8_t>& theOut, const XmModuleSpec& theSpec, int thePattern, int theChannels,
	int theRows)
{
	std::vector<uint8_t> aData;
	const int aNoteEvery = std::max(theSpec.mNoteEvery, 1);
	for (int aRow = 0; aRow < theRows; aRow++)
	{
		for (int c = 0; c < theChannels; c++)
		{
			if (aRow % aNoteEvery != 0 || theSpec.mOmitChannels.count(c) != 0)
			{
				aData.push_back(0x80); // an empty cell
				continue;
			}
			// Notes 37..72 (three octaves from C-3), moving with pattern, channel and row.
			const int aNote = 37 + (thePattern * 5 + c * 7 + aRow / aNoteEvery) % 36;
			aData.push_back(0x80 | 0x01 | 0x02); // note and instrument follow
			aData.push_back(static_cast<uint8_t>(aNote));
			aData.push_back(static_cast<uint8_t>(c + 1));
		}
	}
	PutLE32(theOut, 9);
	theOut.push_back(0); // packing type
	PutLE16(theOut, theRows);
	PutLE16(theOut, static_cast<int>(aData.size()));
	theOut.insert(theOut.end(), aData.begin(), aData.end());
}

void PutXmInstrument(std::vector<uint8_t>& theOut, int theChannel)
{
	PutLE32(theOut, 263);
	PutText(theOut, "wave " + std::to_string(theChannel), 22);
	theOut.push_back(0); // type
	PutLE16(theOut, 1); // samples
	PutLE32(theOut, 40); // sample header size
	theOut.insert(theOut.end(), 96 + 48 + 48 + 14, 0); // key map, envelopes, their settings
	PutLE16(theOut, 0); // fade-out
	theOut.insert(theOut.end(), 22, 0);

	PutLE32(theOut, kXmWaveBytes);
	PutLE32(theOut, 0); // loop start
	PutLE32(theOut, kXmWaveBytes);
	theOut.push_back(64); // volume
	theOut.push_back(0); // finetune
	theOut.push_back(1); // forward loop, 8-bit
	theOut.push_back(128); // panning
	theOut.push_back(0); // relative note
	theOut.push_back(0);
	PutText(theOut, "wave " + std::to_string(theChannel), 22);

	int8_t aPrevious = 0;
	for (int i = 0; i < kXmWaveBytes; i++)
	{
		const int8_t aValue = XmSampleValue(theChannel, i);
		theOut.push_back(static_cast<uint8_t>(static_cast<int8_t>(aValue - aPrevious)));
		aPrevious = aValue;
	}
}

} // namespace

int XmPatternFrames(const XmModuleSpec& theSpec)
{
	return std::clamp(theSpec.mRows, 1, 256) * std::max(theSpec.mSpeed, 1) * kFramesPerTick;
}

std::vector<uint8_t> MakeXmModule(const XmModuleSpec& theSpec)
{
	const int aChannels = std::clamp(theSpec.mChannels, 2, 32);
	const int anOrders = std::clamp(theSpec.mOrders, 1, 256);
	const int aPatterns = std::clamp(theSpec.mPatterns, 1, 256);
	const int aRows = std::clamp(theSpec.mRows, 1, 256);
	std::vector<uint8_t> aOut;
	PutText(aOut, "Extended Module: ", 17);
	PutText(aOut, "test module", 20);
	aOut.push_back(0x1A);
	PutText(aOut, "tarvon tests", 20);
	PutLE16(aOut, 0x0104);
	PutLE32(aOut, 20 + 256);
	PutLE16(aOut, anOrders);
	PutLE16(aOut, 0); // restart position
	PutLE16(aOut, aChannels);
	PutLE16(aOut, aPatterns);
	PutLE16(aOut, aChannels); // instruments
	PutLE16(aOut, 1); // linear frequencies
	PutLE16(aOut, std::max(theSpec.mSpeed, 1));
	PutLE16(aOut, 125);
	for (int i = 0; i < 256; i++)
		aOut.push_back(static_cast<uint8_t>(i < anOrders ? i % aPatterns : 0));
	for (int p = 0; p < aPatterns; p++)
		PutXmPattern(aOut, theSpec, p, aChannels, aRows);
	for (int c = 0; c < aChannels; c++)
		PutXmInstrument(aOut, c);
	return aOut;
}

int TrackerPatternFrames(const TrackerModuleSpec& theSpec)
{
	return kTrackerRows * theSpec.mSpeed * kFramesPerTick;
}

std::vector<uint8_t> MakeTrackerModule(const TrackerModuleSpec& theSpec)
{
	const int aChannels = std::clamp(theSpec.mChannels, 2, 8);
	const int anOrders = std::clamp(theSpec.mOrders, 1, 64);
	const int aNoteEvery = std::max(theSpec.mNoteEvery, 1);
	std::vector<uint8_t> aOut;
	PutText(aOut, "test module", 20);
	for (int s = 0; s < kSamples; s++)
	{
		const bool aUsed = s < aChannels;
		PutText(aOut, aUsed ? "wave " + std::to_string(s) : "", 22);
		PutBE16(aOut, aUsed ? kSampleWords : 0);
		aOut.push_back(0);				// finetune
		aOut.push_back(aUsed ? 64 : 0); // volume
		PutBE16(aOut, 0);				// loop start in words
		PutBE16(aOut, aUsed ? kSampleWords : 1);
	}
	aOut.push_back(static_cast<uint8_t>(anOrders));
	aOut.push_back(127);
	for (int i = 0; i < 128; i++)
		aOut.push_back(static_cast<uint8_t>(i < anOrders ? i : 0));
	PutText(aOut, aChannels == 4 ? "M.K." : std::to_string(aChannels) + "CHN", 4);

	for (int p = 0; p < anOrders; p++)
	{
		for (int aRow = 0; aRow < kTrackerRows; aRow++)
		{
			for (int c = 0; c < aChannels; c++)
			{
				const bool aNote = aRow % aNoteEvery == 0 && c != theSpec.mOmitChannel;
				const int aPeriod = kPeriods[(p * 5 + c * 7 + aRow / aNoteEvery) % kPeriodCount];
				const bool aSpeed = aRow == 0 && c == 0;
				PutCell(aOut, aNote ? c + 1 : 0, aNote ? aPeriod : 0, aSpeed ? 0xF : 0,
					aSpeed ? theSpec.mSpeed : 0);
			}
		}
	}
	for (int c = 0; c < aChannels; c++)
	{
		for (int i = 0; i < kSampleWords * 2; i++)
			aOut.push_back(static_cast<uint8_t>(SampleValue(c, i)));
	}
	return aOut;
}

} // namespace TarvonTest
