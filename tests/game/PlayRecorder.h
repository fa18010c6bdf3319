// A sound manager for tests that records every play with the sound's id and the pitch its
// instance was given, so a test sees which sound played when and how high.
#pragma once
#include "framework/SoundInstance.h"
#include "framework/SoundManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{

class PlayRecorder final : public Vorla::SoundManager
{
public:
	class Instance final : public Vorla::SoundInstance
	{
	public:
		PlayRecorder* mOwner;
		int64_t mId;
		double mPitch = 0;
		bool mPlaying = false;
		Instance(PlayRecorder* theOwner, int64_t theId) : mOwner(theOwner), mId(theId) {}
		void Release() override { mPlaying = false; }
		void SetBaseVolume(double) override {}
		void SetBasePan(int) override {}
		void AdjustPitch(double theSteps) override { mPitch = theSteps; }
		void SetVolume(double) override {}
		void SetPan(int) override {}
		bool Play(bool, bool) override
		{
			mOwner->mPlays.push_back({ mId, mPitch });
			mPlaying = mOwner->mHoldsPlays;
			return true;
		}
		void Stop() override { mPlaying = false; }
		bool IsPlaying() override { return mPlaying; }
		bool IsReleased() override { return false; }
		double GetVolume() override { return 0; }
	};
	struct Play
	{
		int64_t mId;
		double mPitch;
	};
	std::vector<Play> mPlays;
	std::vector<std::unique_ptr<Instance>> mInstances;
	// Plays last until their instance is stopped or released, so a foley keeps its slot and
	// reads as playing; otherwise every play has ended by the next look.
	bool mHoldsPlays = false;

	int Count(int64_t theId) const
	{
		return static_cast<int>(std::count_if(mPlays.begin(), mPlays.end(), [&](const Play& p) { return p.mId == theId; }));
	}
	bool Initialized() override { return true; }
	bool LoadSound(int64_t, const std::string&) override { return false; }
	int64_t LoadSound(const std::string&) override { return -1; }
	void ReleaseSound(int64_t) override {}
	void SetVolume(double) override {}
	bool SetBaseVolume(int64_t, double) override { return false; }
	bool SetBasePan(int64_t, int) override { return false; }
	Vorla::SoundInstance* GetSoundInstance(int64_t theId) override
	{
		mInstances.push_back(std::make_unique<Instance>(this, theId));
		return mInstances.back().get();
	}
	void ReleaseSounds() override {}
	void ReleaseChannels() override {}
	double GetMasterVolume() override { return 1.0; }
	void SetMasterVolume(double) override {}
	void Flush() override {}
	void StopAllSounds() override {}
	int64_t GetFreeSoundId() override { return -1; }
	int GetNumSounds() override { return 0; }
};

} // namespace TarvonTest
