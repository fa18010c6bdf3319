// The stand-in synthesiser: each voice is rendered sample by sample into the shared mix.
#include "tools/standin/StandInSynth.h"

#include <algorithm>
#include <cmath>

namespace TarvonStandIn
{

namespace
{

// Renders voices one at a time into a shared buffer of doubles, then converts the sum to 16-bit
// samples. The constructor fixes the buffer's length, Add sums a voice into it, Note builds a
// struck tone from several Add calls, and Finish fades and scales a copy, leaving the mix itself
// unchanged. Noise voices and direct calls to Random advance the same state, so changing the order
// of calls changes the samples.
constexpr double kPi = 3.14159265358979323846;

// The coefficient of a one-pole low-pass at theHz.
double PoleCoefficient(double theHz)
{
	// The clamp, 1 Hz to 9922.5 Hz, keeps the coefficient between about 0.0003 and 0.94, so a
	// filter neither freezes nor overshoots.
	const double aHz = std::clamp(theHz, 1.0, kSoundRate * 0.45);
	return 1.0 - std::exp(-2.0 * kPi * aHz / kSoundRate);
}

} // namespace

// Setting the lowest bit keeps the state from being zero, where xorshift would stay forever; seeds
// 6 and 7 therefore give the same noise. The buffer holds at least one sample.
Synth::Synth(double theSeconds, uint32_t theSeed) :
	mMix(static_cast<size_t>(std::max(1.0, theSeconds * kSoundRate)), 0.0), mNoise(theSeed | 1u)
{
}

double Synth::Random()
{
	// xorshift32: the same sequence from the same seed on every machine.
	mNoise ^= mNoise << 13;
	mNoise ^= mNoise >> 17;
	mNoise ^= mNoise << 5;
	// The top 24 bits over 2^24 stay below 1.0.
	return double(mNoise >> 8) / double(1u << 24);
}

double Synth::Oscillator(Wave theWave, double thePhase, double theDuty)
{
	switch (theWave)
	{
	case Wave::Sine:
		return std::sin(2.0 * kPi * thePhase);
	case Wave::Square:
		return thePhase < theDuty ? 1.0 : -1.0;
	case Wave::Saw:
		return 2.0 * thePhase - 1.0;
	case Wave::Triangle:
		return thePhase < 0.5 ? 4.0 * thePhase - 1.0 : 3.0 - 4.0 * thePhase;
	case Wave::Noise:
		return 2.0 * Random() - 1.0;
	}
	return 0.0;
}

void Synth::Add(const Voice& theVoice)
{
	const long aFirst = std::lround(theVoice.start * kSoundRate);
	const long aCount = std::lround(theVoice.length * kSoundRate);
	if (aCount <= 0)
		return;
	const double aReleaseSamples = std::max(1.0, theVoice.release * kSoundRate);
	const double anAttackSamples = std::max(1.0, theVoice.attack * kSoundRate);
	double aPhase = 0.0;
	double aLow[4] = {};
	const int aPoles = std::clamp(theVoice.poles, 1, 4);
	double aHighState = 0.0;
	const double aHighCoefficient = theVoice.highPass > 0.0 ? PoleCoefficient(theVoice.highPass) : 0.0;
	// The sweeps and the decay advance by a constant factor per sample.
	const double aSweepStep = std::pow(theVoice.f1 / theVoice.f0, 1.0 / double(aCount));
	const double aDecayStep = std::exp(-theVoice.decay / kSoundRate);
	const bool aFiltered = theVoice.lowPass0 > 0.0;
	// A filtered voice needs a positive lowPass1 too: at 0 the step is 0, and the coefficient
	// drops to the 1 Hz floor at sample 32.
	const double aCutoffStep = aFiltered ? std::pow(theVoice.lowPass1 / theVoice.lowPass0, 1.0 / double(aCount)) : 1.0;
	double aBaseHz = theVoice.f0;
	double aDecay = 1.0;
	double aCutoff = theVoice.lowPass0;
	double aCoefficient = aFiltered ? PoleCoefficient(aCutoff) : 0.0;
	for (long i = 0; i < aCount; i++, aBaseHz *= aSweepStep, aDecay *= aDecayStep, aCutoff *= aCutoffStep)
	{
		const long anIndex = aFirst + i;
		if (anIndex >= static_cast<long>(mMix.size()))
			break;
		double aHz = aBaseHz;
		if (theVoice.vibratoDepth > 0.0)
			aHz *= 1.0 + theVoice.vibratoDepth * std::sin(2.0 * kPi * theVoice.vibratoHz * double(i) / kSoundRate);
		double aValue = Oscillator(theVoice.wave, aPhase, theVoice.duty);
		aPhase += aHz / kSoundRate;
		// Square, saw and triangle rely on a phase in [0, 1).
		aPhase -= std::floor(aPhase);

		if (aFiltered)
		{
			// The filter's coefficient follows its sweep every 32 samples.
			if (i % 32 == 0)
				aCoefficient = PoleCoefficient(aCutoff);
			for (int p = 0; p < aPoles; p++)
			{
				aLow[p] += aCoefficient * (aValue - aLow[p]);
				aValue = aLow[p];
			}
		}
		if (aHighCoefficient > 0.0)
		{
			// The high-pass subtracts a low-passed copy of the signal.
			aHighState += aHighCoefficient * (aValue - aHighState);
			aValue -= aHighState;
		}

		// Counting from i + 1 makes the first sample audible; attack, decay and release multiply,
		// so they may overlap in a short voice.
		double anEnvelope = std::min(1.0, double(i + 1) / anAttackSamples) * aDecay;
		anEnvelope *= std::min(1.0, double(aCount - i) / aReleaseSamples);
		// A voice starting before zero still runs its phase, filters and envelope, and only its
		// samples from index 0 on are mixed.
		if (anIndex >= 0)
			mMix[static_cast<size_t>(anIndex)] += aValue * anEnvelope * theVoice.gain;
	}
}

void Synth::Note(double theStart, double theLength, double theHz, double theGain, double theDecay)
{
	const double anOvertones[][2] = { { 1.0, 1.0 }, { 2.0, 0.35 }, { 3.0, 0.15 } };
	for (const auto& anOvertone : anOvertones)
	{
		Voice aVoice;
		aVoice.f0 = aVoice.f1 = theHz * anOvertone[0];
		aVoice.start = theStart;
		aVoice.length = theLength;
		aVoice.gain = theGain * anOvertone[1];
		aVoice.attack = 0.004;
		// Higher partials die sooner: a decay of 5 gives 5, 10 and 15.
		aVoice.decay = theDecay * anOvertone[0];
		aVoice.release = 0.02;
		Add(aVoice);
	}
}

std::vector<int16_t> Synth::Finish() const
{
	// The fade comes before the peak is measured, so a sound striking at once still peaks at
	// kSoundPeak.
	std::vector<double> aFaded = mMix;
	// 22050 / 400 gives 55 samples, about 2.5 ms; the quarter-length cap keeps the two fades apart
	// in tiny buffers.
	const size_t aFade = std::min(aFaded.size() / 4, size_t(kSoundRate / 400));
	for (size_t i = 0; aFade > 0 && i < aFade; i++)
	{
		const double aLevel = double(i) / double(aFade);
		aFaded[i] *= aLevel;
		aFaded[aFaded.size() - 1 - i] *= aLevel;
	}
	double aPeak = 0.0;
	for (double aValue : aFaded)
		aPeak = std::max(aPeak, std::fabs(aValue));
	std::vector<int16_t> anOut(aFaded.size(), 0);
	if (aPeak <= 0.0)
		return anOut;
	// A peak of 2.0 gives a scale of 12288, so gains matter only relative to each other.
	const double aScale = kSoundPeak / aPeak;
	for (size_t i = 0; i < aFaded.size(); i++)
		anOut[i] = static_cast<int16_t>(std::lround(aFaded[i] * aScale));
	return anOut;
}

} // namespace TarvonStandIn
