// The recipes of the stand-in sounds, one family function per kind of noise and one table row
// per sound id. Lengths follow the use: a tick is a few hundredths of a second, a hit or a shot a
// few tenths, the stingers and the alarms a second or more.
#include "tools/standin/StandInSounds.h"

#include "tools/standin/StandInSynth.h"

#include <algorithm>

namespace TarvonStandIn
{

namespace
{

using Samples = std::vector<int16_t>;

Voice Tone(Wave theWave, double theF0, double theF1, double theStart, double theLength, double theGain,
	double theDecay)
{
	Voice aVoice;
	aVoice.wave = theWave;
	aVoice.f0 = theF0;
	aVoice.f1 = theF1;
	aVoice.start = theStart;
	aVoice.length = theLength;
	aVoice.gain = theGain;
	aVoice.decay = theDecay;
	return aVoice;
}

// Filtered noise; a low-pass of theLow0 to theLow1 hertz cascades thePoles stages.
Voice Noise(double theStart, double theLength, double theGain, double theDecay, double theLow0, double theLow1,
	double theHigh = 0.0, int thePoles = 2)
{
	Voice aVoice = Tone(Wave::Noise, 1.0, 1.0, theStart, theLength, theGain, theDecay);
	aVoice.lowPass0 = theLow0;
	aVoice.lowPass1 = theLow1;
	aVoice.highPass = theHigh;
	aVoice.poles = thePoles;
	return aVoice;
}

// Clicks and taps: a few hundredths of a second of a bright blip over a filtered tick.
Samples Click(int theVariant, uint32_t theSeed)
{
	Synth aSynth(0.05, theSeed);
	const double aHz = 1500.0 + 350.0 * theVariant;
	aSynth.Add(Tone(Wave::Sine, aHz, aHz * 0.8, 0.0, 0.04, 1.0, 90.0));
	aSynth.Add(Noise(0.0, 0.012, 0.6, 200.0, 0.0, 0.0, 2500.0));
	return aSynth.Finish();
}

// Planting and soft landings: a low thump falling in pitch with a little earth in it.
Samples Thump(int theVariant, uint32_t theSeed)
{
	Synth aSynth(0.2, theSeed);
	const double aHz = 150.0 + 20.0 * theVariant;
	aSynth.Add(Tone(Wave::Sine, aHz, aHz * 0.4, 0.0, 0.18, 1.0, 22.0));
	aSynth.Add(Noise(0.0, 0.08, 0.5, 40.0, 500.0, 200.0, 0.0, 4));
	return aSynth.Finish();
}

// Shots: a quick pop; variant 1 (the fire pea) trails a hiss of fire.
Samples Pop(int theVariant, uint32_t theSeed)
{
	const bool aFire = theVariant == 1;
	Synth aSynth(aFire ? 0.4 : 0.13, theSeed);
	const double aHz = 700.0 - 60.0 * (theVariant % 4);
	aSynth.Add(Tone(Wave::Sine, aHz, aHz * 0.35, 0.0, 0.1, 1.0, 35.0));
	aSynth.Add(Noise(0.0, 0.025, 0.5, 80.0, 2500.0, 1200.0));
	if (aFire)
		aSynth.Add(Noise(0.02, 0.36, 0.55, 7.0, 0.0, 0.0, 3000.0));
	return aSynth.Finish();
}

// Hits: a wet splat of filtered noise closing down, over a short body thump.
Samples Splat(int theVariant, uint32_t theSeed)
{
	Synth aSynth(0.22, theSeed);
	aSynth.Add(Noise(0.0, 0.2, 1.0, 16.0, 1800.0 + 300.0 * theVariant, 300.0, 0.0, 3));
	aSynth.Add(Tone(Wave::Sine, 220.0, 90.0, 0.0, 0.08, 0.5, 30.0));
	return aSynth.Finish();
}

// Struck metal, plastic or pottery: inharmonic partials that ring on; variant 1 is damped
// (plastic), variant 2 is pottery (higher, with a crack of noise).
Samples Ring(int theVariant, uint32_t theSeed)
{
	const double aDecay[] = { 7.0, 16.0, 10.0 };
	const double aBase[] = { 620.0, 430.0, 1050.0 };
	const int aKind = std::clamp(theVariant, 0, 2);
	Synth aSynth(0.5, theSeed);
	for (double aRatio : { 1.0, 2.76, 5.40 })
		aSynth.Add(Tone(Wave::Sine, aBase[aKind] * aRatio, aBase[aKind] * aRatio, 0.0, 0.48, 1.0 / aRatio,
			aDecay[aKind] * (0.6 + 0.4 * aRatio)));
	aSynth.Add(Noise(0.0, 0.02, 0.7, 100.0, 0.0, 0.0, 1500.0));
	if (aKind == 2)
		aSynth.Add(Noise(0.0, 0.3, 0.6, 12.0, 5000.0, 2000.0, 800.0));
	return aSynth.Finish();
}

// Chomps: two quick bites of crunchy noise on a low jaw; variant 1 is a gulp falling in pitch,
// variant 2 a slurp rising.
Samples Chomp(int theVariant, uint32_t theSeed)
{
	Synth aSynth(0.3, theSeed);
	if (theVariant == 1)
	{
		Voice aGulp = Tone(Wave::Sine, 420.0, 110.0, 0.0, 0.25, 1.0, 6.0);
		aGulp.vibratoHz = 18.0;
		aGulp.vibratoDepth = 0.08;
		aSynth.Add(aGulp);
		return aSynth.Finish();
	}
	if (theVariant == 2)
	{
		Voice aSlurp = Noise(0.0, 0.28, 1.0, 3.0, 300.0, 2400.0);
		aSlurp.vibratoHz = 12.0;
		aSynth.Add(aSlurp);
		aSynth.Add(Tone(Wave::Sine, 250.0, 700.0, 0.0, 0.28, 0.4, 4.0));
		return aSynth.Finish();
	}
	for (double aStart : { 0.0, 0.13 })
	{
		aSynth.Add(Noise(aStart, 0.1, 1.0, 30.0, 1400.0, 500.0, 0.0, 3));
		aSynth.Add(Tone(Wave::Square, 130.0, 90.0, aStart, 0.07, 0.3, 40.0));
	}
	return aSynth.Finish();
}

// Explosions: a low boom of noise closing to a rumble, with a falling sub-tone; variant 1 is
// longer and deeper (the doom-shroom and the boss), variant 2 plays the boom backwards in
// feeling: swelling up and cut.
Samples Boom(int theVariant, uint32_t theSeed)
{
	const double aLength = theVariant == 1 ? 2.2 : 1.5;
	Synth aSynth(aLength, theSeed);
	if (theVariant == 2)
	{
		Voice aSwell = Noise(0.0, aLength, 1.0, -2.0, 100.0, 1200.0);
		aSwell.attack = aLength * 0.9;
		aSynth.Add(aSwell);
		return aSynth.Finish();
	}
	aSynth.Add(Noise(0.0, aLength, 1.0, theVariant == 1 ? 1.6 : 2.4, 700.0, 60.0, 0.0, 4));
	aSynth.Add(Tone(Wave::Sine, 70.0, 28.0, 0.0, aLength, 0.8, 2.0));
	return aSynth.Finish();
}

// Zombie voices: a low, buzzy sawtooth with a slow wobble through a closing filter, pitch and
// length varied by the variant so the six groans differ.
Samples Groan(int theVariant, uint32_t theSeed)
{
	const double aLength = 0.9 + 0.09 * (theVariant % 6);
	Synth aSynth(aLength, theSeed);
	const double aHz = 82.0 + 9.0 * (theVariant % 7);
	Voice aVoice = Tone(Wave::Saw, aHz * 1.15, aHz * 0.85, 0.0, aLength, 1.0, 0.8);
	aVoice.attack = 0.12;
	aVoice.release = 0.2;
	aVoice.vibratoHz = 4.0 + 0.6 * (theVariant % 5);
	aVoice.vibratoDepth = 0.05;
	aVoice.lowPass0 = 900.0;
	aVoice.lowPass1 = 420.0;
	aVoice.poles = 2;
	aSynth.Add(aVoice);
	Voice aBreath = Noise(0.0, aLength, 0.25, 1.0, 600.0, 300.0, 0.0, 3);
	aBreath.attack = 0.1;
	aSynth.Add(aBreath);
	return aSynth.Finish();
}

// Screams and shouts: a high, rough voice sweeping down.
Samples Scream(int theVariant, uint32_t theSeed)
{
	const double aLength = 0.7 + 0.1 * theVariant;
	Synth aSynth(aLength, theSeed);
	Voice aVoice = Tone(Wave::Saw, 700.0 + 60.0 * theVariant, 320.0, 0.0, aLength, 1.0, 1.0);
	aVoice.vibratoHz = 9.0;
	aVoice.vibratoDepth = 0.05;
	aVoice.lowPass0 = aVoice.lowPass1 = 2500.0;
	aSynth.Add(aVoice);
	aSynth.Add(Noise(0.0, aLength, 0.3, 2.0, 4000.0, 2000.0, 800.0));
	return aSynth.Finish();
}

// Sun, coins, diamonds and prizes: bright notes rising; the variant sets how many.
Samples Chime(int theVariant, uint32_t theSeed)
{
	static constexpr double kNotes[] = { 1046.5, 1318.5, 1568.0, 2093.0, 2637.0 };
	const int aCount = std::clamp(theVariant, 1, 5);
	const double aStep = 0.07;
	Synth aSynth(aStep * aCount + 0.35, theSeed);
	for (int i = 0; i < aCount; i++)
		aSynth.Note(aStep * i, 0.35, kNotes[i], 1.0, 9.0);
	return aSynth.Finish();
}

// Alarms: pitch sweeping up and down. Variant 0 is the siren, 1 the huge-wave alarm (a rough
// rising horn, three times), 2 the final-wave alarm (lower, two long swells), 3 the call that
// opens a level (two swoops).
Samples Sweep(int theVariant, uint32_t theSeed)
{
	struct Shape
	{
		Wave mWave;
		double mLow, mHigh, mSweep;
		int mCount;
	};
	static constexpr Shape kShapes[] = {
		{ Wave::Triangle, 520.0, 980.0, 0.45, 4 },
		{ Wave::Saw, 260.0, 620.0, 0.5, 3 },
		{ Wave::Square, 180.0, 420.0, 0.8, 2 },
		{ Wave::Saw, 200.0, 520.0, 0.55, 2 },
	};
	const Shape& aShape = kShapes[std::clamp(theVariant, 0, 3)];
	Synth aSynth(aShape.mSweep * aShape.mCount + 0.1, theSeed);
	for (int i = 0; i < aShape.mCount; i++)
	{
		const bool aDown = theVariant == 0 && i % 2 == 1;
		Voice aVoice = Tone(aShape.mWave, aDown ? aShape.mHigh : aShape.mLow, aDown ? aShape.mLow : aShape.mHigh,
			aShape.mSweep * i, aShape.mSweep, 1.0, 0.0);
		aVoice.attack = 0.03;
		aVoice.release = 0.05;
		aVoice.lowPass0 = aVoice.lowPass1 = 3000.0;
		aSynth.Add(aVoice);
	}
	return aSynth.Finish();
}

// Water: a splash of bright noise settling; variant 1 is rain, a steady hiss that loops, and
// variant 2 a trickle (watering, bubbles).
Samples Splash(int theVariant, uint32_t theSeed)
{
	if (theVariant == 1)
	{
		Synth aSynth(2.0, theSeed);
		aSynth.Add(Noise(0.0, 2.0, 1.0, 0.0, 7000.0, 7000.0, 1200.0));
		return aSynth.Finish();
	}
	if (theVariant == 2)
	{
		Synth aSynth(0.8, theSeed);
		for (int i = 0; i < 8; i++)
		{
			const double aHz = 900.0 + 900.0 * aSynth.Random();
			aSynth.Add(Tone(Wave::Sine, aHz, aHz * 1.6, 0.09 * i, 0.06, 0.6, 30.0));
		}
		aSynth.Add(Noise(0.0, 0.8, 0.4, 2.0, 6000.0, 3000.0, 1500.0));
		return aSynth.Finish();
	}
	Synth aSynth(0.6, theSeed);
	aSynth.Add(Noise(0.0, 0.58, 1.0, 6.0, 5000.0, 700.0, 250.0));
	aSynth.Add(Tone(Wave::Sine, 300.0, 120.0, 0.0, 0.1, 0.4, 25.0));
	return aSynth.Finish();
}

// Revid Zuzo's babble: syllables of a buzzing voice through a moving filter, like vowels; the
// variant chooses the length (short, long, extra long) and the crazy shake.
Samples Babble(int theVariant, uint32_t theSeed)
{
	static constexpr double kLengths[] = { 0.45, 1.1, 1.9, 1.4 };
	const double aLength = kLengths[std::clamp(theVariant, 0, 3)];
	const bool aCrazy = theVariant == 3;
	Synth aSynth(aLength, theSeed);
	double aTime = 0.0;
	while (aTime < aLength - 0.08)
	{
		const double aSyllable = std::min(aLength - aTime, 0.08 + 0.1 * aSynth.Random());
		const double aHz = (aCrazy ? 220.0 : 150.0) + 70.0 * aSynth.Random();
		Voice aVoice = Tone(Wave::Saw, aHz, aHz * (0.85 + 0.3 * aSynth.Random()), aTime, aSyllable, 1.0, 2.0);
		aVoice.attack = 0.015;
		aVoice.release = 0.03;
		aVoice.lowPass0 = 500.0 + 1500.0 * aSynth.Random();
		aVoice.lowPass1 = 500.0 + 1500.0 * aSynth.Random();
		aVoice.poles = 2;
		if (aCrazy)
		{
			aVoice.vibratoHz = 14.0;
			aVoice.vibratoDepth = 0.12;
		}
		aSynth.Add(aVoice);
		aTime += aSyllable + 0.02;
	}
	return aSynth.Finish();
}

// Short phrases of notes: 0 the win, 1 the loss, 2 the final fanfare, 3 "ready, set, plant",
// 4 the achievement, 5 the jack-in-the-box's tune (it loops), 6 the phonograph.
Samples Stinger(int theVariant, uint32_t theSeed)
{
	struct Phrase
	{
		double mStep;
		double mDecay;
		double mNotes[8];
	};
	static constexpr Phrase kPhrases[] = {
		{ 0.22, 3.0, { 523.3, 659.3, 784.0, 1046.5, 784.0, 1046.5, 0, 0 } },
		{ 0.38, 2.0, { 392.0, 370.0, 349.2, 329.6, 293.7, 196.0, 0, 0 } },
		{ 0.2, 2.5, { 392.0, 523.3, 659.3, 784.0, 659.3, 784.0, 1046.5, 1046.5 } },
		{ 0.5, 5.0, { 523.3, 523.3, 1046.5, 0, 0, 0, 0, 0 } },
		{ 0.12, 4.0, { 784.0, 1046.5, 1318.5, 1568.0, 2093.0, 0, 0, 0 } },
		{ 0.18, 6.0, { 1046.5, 1174.7, 1318.5, 1046.5, 1318.5, 1174.7, 1046.5, 784.0 } },
		{ 0.3, 3.0, { 440.0, 493.9, 523.3, 587.3, 523.3, 493.9, 440.0, 0 } },
	};
	const Phrase& aPhrase = kPhrases[std::clamp(theVariant, 0, 6)];
	int aCount = 0;
	while (aCount < 8 && aPhrase.mNotes[aCount] > 0.0)
		aCount++;
	const double aTail = theVariant == 5 ? aPhrase.mStep : 0.8;
	Synth aSynth(aPhrase.mStep * aCount + aTail, theSeed);
	for (int i = 0; i < aCount; i++)
	{
		const bool aLast = i == aCount - 1;
		aSynth.Note(aPhrase.mStep * i, aLast ? aPhrase.mStep + aTail : aPhrase.mStep * 1.2, aPhrase.mNotes[i], 1.0,
			aPhrase.mDecay);
	}
	if (theVariant == 6)
		aSynth.Add(Noise(0.0, aSynth.Seconds(), 0.15, 0.0, 0.0, 0.0, 3000.0));
	return aSynth.Finish();
}

// Air moving: noise through a sweeping filter. Variant 0 a swing or throw's whoosh, 1 a fan's
// steady wind (the blover), 2 a hiss (spray, hydraulics, the balloon filling), 3 fire catching.
Samples Whoosh(int theVariant, uint32_t theSeed)
{
	switch (theVariant)
	{
	case 1:
	{
		Synth aSynth(1.2, theSeed);
		Voice aWind = Noise(0.0, 1.2, 1.0, 0.0, 600.0, 900.0);
		aWind.attack = 0.2;
		aWind.release = 0.3;
		aSynth.Add(aWind);
		return aSynth.Finish();
	}
	case 2:
	{
		Synth aSynth(0.6, theSeed);
		aSynth.Add(Noise(0.0, 0.6, 1.0, 2.0, 0.0, 0.0, 3500.0));
		return aSynth.Finish();
	}
	case 3:
	{
		Synth aSynth(0.7, theSeed);
		Voice aFire = Noise(0.0, 0.7, 1.0, 3.0, 300.0, 3000.0);
		aFire.attack = 0.1;
		aSynth.Add(aFire);
		return aSynth.Finish();
	}
	default:
	{
		Synth aSynth(0.3, theSeed);
		Voice aSwing = Noise(0.0, 0.3, 1.0, 0.0, 400.0, 3000.0);
		aSwing.attack = 0.12;
		aSwing.release = 0.15;
		aSynth.Add(aSwing);
		return aSynth.Finish();
	}
	}
}

// Machines: a buzzing motor (0: the mower, the zamboni, the pool cleaner), a ratchet of ticks
// (1: the slot machine, the ladder), a hatch (2), a spring (3: boing, pogo), a magnet's hum (4),
// digging (5, it loops), a rumble of stone (6).
Samples Machine(int theVariant, uint32_t theSeed)
{
	switch (theVariant)
	{
	case 1:
	{
		Synth aSynth(0.6, theSeed);
		for (int i = 0; i < 10; i++)
			aSynth.Add(Tone(Wave::Square, 1800.0, 1500.0, 0.055 * i, 0.02, 1.0, 120.0));
		return aSynth.Finish();
	}
	case 2:
	{
		Synth aSynth(0.35, theSeed);
		aSynth.Add(Tone(Wave::Saw, 240.0, 160.0, 0.0, 0.25, 1.0, 10.0));
		aSynth.Add(Noise(0.22, 0.1, 0.8, 40.0, 1500.0, 500.0));
		return aSynth.Finish();
	}
	case 3:
	{
		Synth aSynth(0.45, theSeed);
		Voice aSpring = Tone(Wave::Sine, 180.0, 600.0, 0.0, 0.42, 1.0, 5.0);
		aSpring.vibratoHz = 25.0;
		aSpring.vibratoDepth = 0.15;
		aSynth.Add(aSpring);
		return aSynth.Finish();
	}
	case 4:
	{
		Synth aSynth(0.8, theSeed);
		Voice aHum = Tone(Wave::Sine, 120.0, 480.0, 0.0, 0.8, 1.0, 0.5);
		aHum.vibratoHz = 30.0;
		aHum.vibratoDepth = 0.03;
		aSynth.Add(aHum);
		return aSynth.Finish();
	}
	case 5:
	{
		Synth aSynth(1.0, theSeed);
		for (int i = 0; i < 5; i++)
			aSynth.Add(Noise(0.2 * i, 0.15, 1.0, 15.0, 1200.0, 400.0));
		return aSynth.Finish();
	}
	case 6:
	{
		Synth aSynth(1.2, theSeed);
		Voice aRumble = Noise(0.0, 1.2, 1.0, 1.0, 200.0, 120.0, 0.0, 4);
		aRumble.attack = 0.3;
		aSynth.Add(aRumble);
		return aSynth.Finish();
	}
	default:
	{
		Synth aSynth(1.0, theSeed);
		Voice aMotor = Tone(Wave::Square, 70.0, 85.0, 0.0, 1.0, 1.0, 0.0);
		aMotor.duty = 0.3;
		aMotor.vibratoHz = 11.0;
		aMotor.vibratoDepth = 0.06;
		aMotor.lowPass0 = aMotor.lowPass1 = 1200.0;
		aMotor.attack = 0.05;
		aMotor.release = 0.1;
		aSynth.Add(aMotor);
		return aSynth.Finish();
	}
	}
}

// Signals of the interface and of magic: 0 a buzzer (refusal), 1 a falling floop (a packet
// taken), 2 an icy sparkle, 3 a dizzy wobble (mind control), 4 a bright rising zing (growing,
// waking, the portal), 5 a low buzz of disgust, 6 paper rustling or tearing, 7 a falling whistle.
Samples Signal(int theVariant, uint32_t theSeed)
{
	switch (theVariant)
	{
	case 0:
	{
		Synth aSynth(0.35, theSeed);
		aSynth.Add(Tone(Wave::Square, 140.0, 130.0, 0.0, 0.33, 1.0, 1.0));
		return aSynth.Finish();
	}
	case 1:
	{
		Synth aSynth(0.2, theSeed);
		aSynth.Add(Tone(Wave::Sine, 900.0, 300.0, 0.0, 0.18, 1.0, 8.0));
		return aSynth.Finish();
	}
	case 2:
	{
		Synth aSynth(0.6, theSeed);
		for (int i = 0; i < 7; i++)
			aSynth.Note(0.07 * i, 0.25, 2500.0 + 1500.0 * aSynth.Random(), 0.7, 14.0);
		return aSynth.Finish();
	}
	case 3:
	{
		Synth aSynth(0.9, theSeed);
		Voice aWobble = Tone(Wave::Triangle, 400.0, 250.0, 0.0, 0.88, 1.0, 1.0);
		aWobble.vibratoHz = 6.0;
		aWobble.vibratoDepth = 0.2;
		aSynth.Add(aWobble);
		return aSynth.Finish();
	}
	case 4:
	{
		Synth aSynth(0.6, theSeed);
		Voice aZing = Tone(Wave::Triangle, 300.0, 1400.0, 0.0, 0.58, 1.0, 2.0);
		aZing.vibratoHz = 8.0;
		aZing.vibratoDepth = 0.04;
		aSynth.Add(aZing);
		return aSynth.Finish();
	}
	case 5:
	{
		Synth aSynth(0.5, theSeed);
		Voice aBuzz = Tone(Wave::Saw, 160.0, 110.0, 0.0, 0.48, 1.0, 2.0);
		aBuzz.lowPass0 = aBuzz.lowPass1 = 800.0;
		aSynth.Add(aBuzz);
		return aSynth.Finish();
	}
	case 6:
	{
		Synth aSynth(0.3, theSeed);
		for (int i = 0; i < 4; i++)
			aSynth.Add(Noise(0.06 * i, 0.06, 1.0, 20.0, 0.0, 0.0, 2000.0));
		return aSynth.Finish();
	}
	default:
	{
		Synth aSynth(0.9, theSeed);
		aSynth.Add(Tone(Wave::Sine, 1600.0, 500.0, 0.0, 0.88, 1.0, 0.5));
		return aSynth.Finish();
	}
	}
}

// NOTE: every sound id has its own row; the generator fails on an id without one, so a new id
// cannot slip in as silence.
const std::vector<SoundRecipe> kRecipes = {
	{ "SOUND_BUTTONCLICK", SoundFamily::Click, Click, 0 },
	{ "SOUND_LOADINGBAR_FLOWER", SoundFamily::Chime, Chime, 2 },
	{ "SOUND_LOADINGBAR_RIRIRA", SoundFamily::Groan, Groan, 6 },
	{ "SOUND_ACHIEVEMENT", SoundFamily::Stinger, Stinger, 4 },
	{ "SOUND_AWOOGA", SoundFamily::Sweep, Sweep, 3 },
	{ "SOUND_BLEEP", SoundFamily::Click, Click, 3 },
	{ "SOUND_BUZZER", SoundFamily::Other, Signal, 0 },
	{ "SOUND_CHOMP", SoundFamily::Chomp, Chomp, 0 },
	{ "SOUND_CHOMP2", SoundFamily::Chomp, Chomp, 0 },
	{ "SOUND_CHOMPSOFT", SoundFamily::Chomp, Chomp, 0 },
	{ "SOUND_EVILLAUGH", SoundFamily::Groan, Groan, 5 },
	{ "SOUND_FLOOP", SoundFamily::Other, Signal, 1 },
	{ "SOUND_FROZEN", SoundFamily::Other, Signal, 2 },
	{ "SOUND_GULP", SoundFamily::Chomp, Chomp, 1 },
	{ "SOUND_GROAN", SoundFamily::Groan, Groan, 0 },
	{ "SOUND_GROAN2", SoundFamily::Groan, Groan, 1 },
	{ "SOUND_GROAN3", SoundFamily::Groan, Groan, 2 },
	{ "SOUND_GROAN4", SoundFamily::Groan, Groan, 3 },
	{ "SOUND_GROAN5", SoundFamily::Groan, Groan, 4 },
	{ "SOUND_GROAN6", SoundFamily::Groan, Groan, 5 },
	{ "SOUND_LOSEMUSIC", SoundFamily::Stinger, Stinger, 1 },
	{ "SOUND_MINDCONTROLLED", SoundFamily::Other, Signal, 3 },
	{ "SOUND_PAUSE", SoundFamily::Click, Click, 1 },
	{ "SOUND_PLANT", SoundFamily::Plant, Thump, 0 },
	{ "SOUND_PLANT2", SoundFamily::Plant, Thump, 1 },
	{ "SOUND_POINTS", SoundFamily::Chime, Chime, 2 },
	{ "SOUND_SEEDLIFT", SoundFamily::Click, Click, 2 },
	{ "SOUND_SIREN", SoundFamily::Sweep, Sweep, 0 },
	{ "SOUND_SLURP", SoundFamily::Chomp, Chomp, 2 },
	{ "SOUND_SPLAT", SoundFamily::Hit, Splat, 0 },
	{ "SOUND_SPLAT2", SoundFamily::Hit, Splat, 1 },
	{ "SOUND_SPLAT3", SoundFamily::Hit, Splat, 2 },
	{ "SOUND_ALTGROAN", SoundFamily::Groan, Groan, 6 },
	{ "SOUND_ALTGROAN2", SoundFamily::Groan, Groan, 7 },
	{ "SOUND_ALTGROAN3", SoundFamily::Groan, Groan, 8 },
	{ "SOUND_ALTGROAN4", SoundFamily::Groan, Groan, 9 },
	{ "SOUND_ALTGROAN5", SoundFamily::Groan, Groan, 10 },
	{ "SOUND_ALTGROAN6", SoundFamily::Groan, Groan, 11 },
	{ "SOUND_TAP", SoundFamily::Click, Click, 0 },
	{ "SOUND_TAP2", SoundFamily::Click, Click, 1 },
	{ "SOUND_THROW", SoundFamily::Shot, Pop, 0 },
	{ "SOUND_THROW2", SoundFamily::Shot, Pop, 2 },
	{ "SOUND_BLOVER", SoundFamily::Other, Whoosh, 1 },
	{ "SOUND_WINMUSIC", SoundFamily::Stinger, Stinger, 0 },
	{ "SOUND_VOVEMOWER", SoundFamily::Other, Machine, 0 },
	{ "SOUND_BOING", SoundFamily::Other, Machine, 3 },
	{ "SOUND_JACKINTHEBOX", SoundFamily::Stinger, Stinger, 5 },
	{ "SOUND_DIAMOND", SoundFamily::Chime, Chime, 5 },
	{ "SOUND_DOLPHIN_APPEARS", SoundFamily::Splash, Splash, 0 },
	{ "SOUND_DOLPHIN_BEFORE_JUMPING", SoundFamily::Other, Signal, 4 },
	{ "SOUND_POTATO_MINE", SoundFamily::Boom, Boom, 0 },
	{ "SOUND_ZAMBONI", SoundFamily::Other, Machine, 0 },
	{ "SOUND_BALLOON_POP", SoundFamily::Shot, Pop, 3 },
	{ "SOUND_THUNDER", SoundFamily::Boom, Boom, 1 },
	{ "SOUND_RIRIRASPLASH", SoundFamily::Splash, Splash, 0 },
	{ "SOUND_BOWLING", SoundFamily::Other, Machine, 6 },
	{ "SOUND_BOWLINGIMPACT", SoundFamily::Ring, Ring, 1 },
	{ "SOUND_BOWLINGIMPACT2", SoundFamily::Ring, Ring, 1 },
	{ "SOUND_GRAVEBUSTERCHOMP", SoundFamily::Chomp, Chomp, 0 },
	{ "SOUND_GRAVEBUTTON", SoundFamily::Click, Click, 2 },
	{ "SOUND_LIMBS_POP", SoundFamily::Shot, Pop, 2 },
	{ "SOUND_PLANTERN", SoundFamily::Other, Signal, 4 },
	{ "SOUND_POGO_RIRIRA", SoundFamily::Other, Machine, 3 },
	{ "SOUND_SNOW_PEA_SPARKLES", SoundFamily::Other, Signal, 2 },
	{ "SOUND_PLANT_WATER", SoundFamily::Splash, Splash, 0 },
	{ "SOUND_RIRIRA_ENTERING_WATER", SoundFamily::Splash, Splash, 0 },
	{ "SOUND_RIRIRA_FALLING_1", SoundFamily::Other, Signal, 7 },
	{ "SOUND_RIRIRA_FALLING_2", SoundFamily::Other, Signal, 7 },
	{ "SOUND_PUFF", SoundFamily::Shot, Pop, 3 },
	{ "SOUND_FUME", SoundFamily::Other, Whoosh, 2 },
	{ "SOUND_HUGE_WAVE", SoundFamily::Sweep, Sweep, 1 },
	{ "SOUND_SLOT_MACHINE", SoundFamily::Other, Machine, 1 },
	{ "SOUND_COIN", SoundFamily::Chime, Chime, 2 },
	{ "SOUND_ROLL_IN", SoundFamily::Other, Machine, 6 },
	{ "SOUND_DIGGER_RIRIRA", SoundFamily::Other, Machine, 5 },
	{ "SOUND_HATCHBACK_CLOSE", SoundFamily::Other, Machine, 2 },
	{ "SOUND_HATCHBACK_OPEN", SoundFamily::Other, Machine, 2 },
	{ "SOUND_KERNELPULT", SoundFamily::Shot, Pop, 0 },
	{ "SOUND_KERNELPULT2", SoundFamily::Shot, Pop, 2 },
	{ "SOUND_ZOMBAQUARIUM_DIE", SoundFamily::Splash, Splash, 2 },
	{ "SOUND_BUNGEE_SCREAM", SoundFamily::Other, Scream, 0 },
	{ "SOUND_BUNGEE_SCREAM2", SoundFamily::Other, Scream, 1 },
	{ "SOUND_BUNGEE_SCREAM3", SoundFamily::Other, Scream, 2 },
	{ "SOUND_BUTTER", SoundFamily::Hit, Splat, 3 },
	{ "SOUND_JACK_SURPRISE", SoundFamily::Other, Scream, 1 },
	{ "SOUND_JACK_SURPRISE2", SoundFamily::Other, Scream, 2 },
	{ "SOUND_NEWSPAPER_RARRGH", SoundFamily::Groan, Groan, 12 },
	{ "SOUND_NEWSPAPER_RARRGH2", SoundFamily::Groan, Groan, 13 },
	{ "SOUND_NEWSPAPER_RIP", SoundFamily::Other, Signal, 6 },
	{ "SOUND_SQUASH_HMM", SoundFamily::Groan, Groan, 14 },
	{ "SOUND_SQUASH_HMM2", SoundFamily::Groan, Groan, 15 },
	{ "SOUND_VASE_BREAKING", SoundFamily::Ring, Ring, 2 },
	{ "SOUND_POOL_CLEANER", SoundFamily::Other, Machine, 0 },
	{ "SOUND_MAGNETSHROOM", SoundFamily::Other, Machine, 4 },
	{ "SOUND_LADDER_RIRIRA", SoundFamily::Other, Machine, 1 },
	{ "SOUND_GARGANTUAR_THUMP", SoundFamily::Plant, Thump, 0 },
	{ "SOUND_BASKETBALL", SoundFamily::Shot, Pop, 3 },
	{ "SOUND_FIREPEA", SoundFamily::Shot, Pop, 1 },
	{ "SOUND_IGNITE", SoundFamily::Other, Whoosh, 3 },
	{ "SOUND_IGNITE2", SoundFamily::Other, Whoosh, 3 },
	{ "SOUND_READYSETPLANT", SoundFamily::Stinger, Stinger, 3 },
	{ "SOUND_DOOMSHROOM", SoundFamily::Boom, Boom, 1 },
	{ "SOUND_EXPLOSION", SoundFamily::Boom, Boom, 0 },
	{ "SOUND_FINALWAVE", SoundFamily::Sweep, Sweep, 2 },
	{ "SOUND_REVERSE_EXPLOSION", SoundFamily::Boom, Boom, 2 },
	{ "SOUND_RVTHROW", SoundFamily::Other, Whoosh, 0 },
	{ "SOUND_SHIELDHIT", SoundFamily::Ring, Ring, 0 },
	{ "SOUND_SHIELDHIT2", SoundFamily::Ring, Ring, 0 },
	{ "SOUND_BOSSEXPLOSION", SoundFamily::Boom, Boom, 1 },
	{ "SOUND_CHERRYBOMB", SoundFamily::Boom, Boom, 0 },
	{ "SOUND_BONK", SoundFamily::Hit, Splat, 4 },
	{ "SOUND_SWING", SoundFamily::Other, Whoosh, 0 },
	{ "SOUND_RAIN", SoundFamily::Splash, Splash, 1 },
	{ "SOUND_LIGHTFILL", SoundFamily::Chime, Chime, 3 },
	{ "SOUND_PLASTICHIT", SoundFamily::Ring, Ring, 1 },
	{ "SOUND_PLASTICHIT2", SoundFamily::Ring, Ring, 1 },
	{ "SOUND_JALAPENO", SoundFamily::Boom, Boom, 0 },
	{ "SOUND_BALLOONINFLATE", SoundFamily::Other, Whoosh, 2 },
	{ "SOUND_BIGCHOMP", SoundFamily::Chomp, Chomp, 0 },
	{ "SOUND_MELONIMPACT", SoundFamily::Hit, Splat, 0 },
	{ "SOUND_MELONIMPACT2", SoundFamily::Hit, Splat, 1 },
	{ "SOUND_PLANTGROW", SoundFamily::Other, Signal, 4 },
	{ "SOUND_SHOOP", SoundFamily::Shot, Pop, 2 },
	{ "SOUND_TAPGLASS", SoundFamily::Click, Click, 3 },
	{ "SOUND_JUICY", SoundFamily::Chomp, Chomp, 2 },
	{ "SOUND_COFFEE", SoundFamily::Chomp, Chomp, 2 },
	{ "SOUND_WAKEUP", SoundFamily::Other, Signal, 4 },
	{ "SOUND_LOWGROAN", SoundFamily::Groan, Groan, 16 },
	{ "SOUND_LOWGROAN2", SoundFamily::Groan, Groan, 17 },
	{ "SOUND_PRIZE", SoundFamily::Chime, Chime, 5 },
	{ "SOUND_YUCK", SoundFamily::Other, Signal, 5 },
	{ "SOUND_YUCK2", SoundFamily::Other, Signal, 5 },
	{ "SOUND_GRASSSTEP", SoundFamily::Plant, Thump, 2 },
	{ "SOUND_SHOVEL", SoundFamily::Other, Whoosh, 0 },
	{ "SOUND_COBLAUNCH", SoundFamily::Other, Whoosh, 3 },
	{ "SOUND_WATERING", SoundFamily::Splash, Splash, 2 },
	{ "SOUND_POLEVAULT", SoundFamily::Other, Whoosh, 0 },
	{ "SOUND_GRAVESTONE_RUMBLE", SoundFamily::Other, Machine, 6 },
	{ "SOUND_DIRT_RISE", SoundFamily::Plant, Thump, 3 },
	{ "SOUND_FERTILIZER", SoundFamily::Other, Signal, 2 },
	{ "SOUND_PORTAL", SoundFamily::Other, Signal, 3 },
	{ "SOUND_BUGSPRAY", SoundFamily::Other, Whoosh, 2 },
	{ "SOUND_SCREAM", SoundFamily::Other, Scream, 0 },
	{ "SOUND_PAPER", SoundFamily::Other, Signal, 6 },
	{ "SOUND_MONEYFALLS", SoundFamily::Chime, Chime, 4 },
	{ "SOUND_IMP", SoundFamily::Other, Scream, 3 },
	{ "SOUND_IMP2", SoundFamily::Other, Scream, 4 },
	{ "SOUND_HYDRAULIC_SHORT", SoundFamily::Other, Whoosh, 2 },
	{ "SOUND_HYDRAULIC", SoundFamily::Other, Whoosh, 2 },
	{ "SOUND_GARGANTUDEATH", SoundFamily::Groan, Groan, 18 },
	{ "SOUND_CERAMIC", SoundFamily::Ring, Ring, 2 },
	{ "SOUND_BOSSBOULDERATTACK", SoundFamily::Other, Machine, 6 },
	{ "SOUND_CHIME", SoundFamily::Chime, Chime, 3 },
	{ "SOUND_CRAZYZUZOSHORT1", SoundFamily::Babble, Babble, 0 },
	{ "SOUND_CRAZYZUZOSHORT2", SoundFamily::Babble, Babble, 0 },
	{ "SOUND_CRAZYZUZOSHORT3", SoundFamily::Babble, Babble, 0 },
	{ "SOUND_CRAZYZUZOLONG1", SoundFamily::Babble, Babble, 1 },
	{ "SOUND_CRAZYZUZOLONG2", SoundFamily::Babble, Babble, 1 },
	{ "SOUND_CRAZYZUZOLONG3", SoundFamily::Babble, Babble, 1 },
	{ "SOUND_CRAZYZUZOEXTRALONG1", SoundFamily::Babble, Babble, 2 },
	{ "SOUND_CRAZYZUZOEXTRALONG2", SoundFamily::Babble, Babble, 2 },
	{ "SOUND_CRAZYZUZOEXTRALONG3", SoundFamily::Babble, Babble, 2 },
	{ "SOUND_CRAZYZUZOCRAZY", SoundFamily::Babble, Babble, 3 },
	{ "SOUND_PHONOGRAPH", SoundFamily::Stinger, Stinger, 6 },
	{ "SOUND_DANCER", SoundFamily::Stinger, Stinger, 5 },
	{ "SOUND_FINALFANFARE", SoundFamily::Stinger, Stinger, 2 },
	{ "SOUND_CRAZYZUZOSCREAM", SoundFamily::Other, Scream, 1 },
	{ "SOUND_CRAZYZUZOSCREAM2", SoundFamily::Other, Scream, 3 },
};

// A seed from the name, so ids sharing a recipe still differ in their noise and syllables.
uint32_t NameSeed(std::string_view theName)
{
	uint32_t aHash = 2166136261u;
	for (char aChar : theName)
		aHash = (aHash ^ static_cast<uint8_t>(aChar)) * 16777619u;
	return aHash;
}

} // namespace

const SoundRecipe* FindSoundRecipe(std::string_view theName)
{
	for (const SoundRecipe& aRecipe : kRecipes)
		if (aRecipe.mName == theName)
			return &aRecipe;
	return nullptr;
}

const std::vector<SoundRecipe>& SoundRecipes()
{
	return kRecipes;
}

std::vector<int16_t> MakeSound(std::string_view theName)
{
	const SoundRecipe* aRecipe = FindSoundRecipe(theName);
	if (aRecipe == nullptr)
		return {};
	return aRecipe->mMake(aRecipe->mVariant, NameSeed(theName));
}

} // namespace TarvonStandIn
