// A small synthesiser for the stand-in sounds: oscillators with pitch sweeps and vibrato,
// seeded noise, attack and decay envelopes, a one-pole low-pass and high-pass, and mixing into
// one buffer that is normalised to a common peak. Plain double arithmetic and a seeded integer
// noise source, so two runs of the generator write the same bytes.
#pragma once
#include <cstdint>
#include <vector>

namespace TarvonStandIn
{

constexpr int kSoundRate = 22050;
// Every finished sound peaks here: about 2.5 dB under full scale, so nothing clips and the foley
// table's volumes alone decide the balance.
constexpr int kSoundPeak = 24576;

enum class Wave
{
	Sine,
	Square,
	Saw,
	Triangle,
	Noise,
};

// One sounding layer: a wave from f0 to f1 hertz (a geometric sweep) starting at theStart
// seconds and lasting theLength, shaped by an attack, an exponential decay and a short release,
// optionally filtered. A cutoff of 0 leaves that filter out.
struct Voice
{
	Wave wave = Wave::Sine;
	double f0 = 440.0;
	double f1 = 440.0;
	double start = 0.0;
	double length = 0.1;
	double gain = 1.0;
	double attack = 0.002;
	// Per second, in e-folds: 0 holds the level until the release.
	double decay = 0.0;
	double release = 0.01;
	// Low-pass cutoff sweeping from lowPass0 to lowPass1 over the voice.
	double lowPass0 = 0.0;
	double lowPass1 = 0.0;
	// How many one-pole stages the low-pass cascades (1 to 4): more is steeper, duller.
	int poles = 1;
	double highPass = 0.0;
	double vibratoHz = 0.0;
	// Vibrato depth as a fraction of the frequency.
	double vibratoDepth = 0.0;
	// Square waves: the fraction of a period spent high.
	double duty = 0.5;
};

class Synth
{
public:
	// A buffer of theSeconds at kSoundRate; theSeed starts the noise source.
	Synth(double theSeconds, uint32_t theSeed);

	void Add(const Voice& theVoice);
	// A plucked or struck note: a sine with two quieter overtones, quick attack, given decay.
	void Note(double theStart, double theLength, double theHz, double theGain, double theDecay);
	// A uniform draw in [0, 1) from the seeded noise source.
	double Random();

	// The mix scaled to kSoundPeak (silence stays silent), with a few milliseconds' fade at both
	// ends so no sound starts or stops with a click.
	std::vector<int16_t> Finish() const;
	double Seconds() const { return double(mMix.size()) / kSoundRate; }

private:
	double Oscillator(Wave theWave, double thePhase, double theDuty);

	std::vector<double> mMix;
	uint32_t mNoise;
};

} // namespace TarvonStandIn
