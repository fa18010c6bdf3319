// Lets a board test hear the game's sounds: a recording sound manager takes every play, and, when
// asked, every sound variable of the foley table gets an id of its own (they are 0 until their
// resource group loads) with the foley table set up over them, so each play names its kind.
#pragma once
#include "effects/TarvFoley.h"
#include "game/VoveApp.h"
#include "tests/game/PlayRecorder.h"
#include "tests/game/ScopedSwap.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace TarvonTest
{

class SoundListener
{
public:
	enum class Foley
	{
		Off,
		On,
	};

	// theSamples are single sound variables the test listens for too; each gets the next id.
	SoundListener(VoveApp& theApp, Foley theFoley, std::initializer_list<int64_t*> theSamples = {})
		: mApp(theApp), mRecorder(new PlayRecorder())
	{
		int64_t aNext = 5000;
		if (theFoley == Foley::On)
		{
			for (const FoleyParams& aRow : gVoveFoleyParamArray)
				for (int64_t* aSound : aRow.sounds)
					if (aSound != nullptr && !mSounds.Holds(aSound))
						mSounds.Put(*aSound, aNext++);
			TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
			mApp.foley = new TarvFoley();
			mOwnsFoley = true;
		}
		for (int64_t* aSample : theSamples)
			if (!mSounds.Holds(aSample))
				mSounds.Put(*aSample, aNext++);
		mApp.mSoundManager = mRecorder;
		mApp.muteGameSounds = false;
	}
	~SoundListener()
	{
		// NOTE: the foley slots hold the recorder's instances, so the foley goes first.
		if (mOwnsFoley)
		{
			delete mApp.foley;
			mApp.foley = nullptr;
			TarvFoleyDispose();
		}
		mApp.mSoundManager = nullptr;
		delete mRecorder;
		mSounds.Restore();
	}
	SoundListener(const SoundListener&) = delete;
	SoundListener& operator=(const SoundListener&) = delete;

	PlayRecorder& Recorder() { return *mRecorder; }
	void Clear() { mRecorder->mPlays.clear(); }

	// The sounds played so far, as sound ids, in order.
	std::vector<int64_t> Heard() const
	{
		std::vector<int64_t> aHeard;
		for (const PlayRecorder::Play& aPlay : mRecorder->mPlays)
			aHeard.push_back(aPlay.mId);
		return aHeard;
	}
	static bool IsVariationOf(int64_t theSound, FoleyType theFoley)
	{
		for (int64_t* aSound : gVoveFoleyParamArray[theFoley].sounds)
			if (aSound != nullptr && *aSound == theSound)
				return true;
		return false;
	}
	// How often a variation of theFoley has played.
	int Count(FoleyType theFoley) const
	{
		int aCount = 0;
		for (const PlayRecorder::Play& aPlay : mRecorder->mPlays)
			aCount += IsVariationOf(aPlay.mId, theFoley) ? 1 : 0;
		return aCount;
	}
	bool Heard(FoleyType theFoley) const { return Count(theFoley) > 0; }
	int Count(int64_t theSound) const { return mRecorder->Count(theSound); }

private:
	VoveApp& mApp;
	PlayRecorder* mRecorder;
	ScopedSwaps mSounds;
	bool mOwnsFoley = false;
};

} // namespace TarvonTest
