// Sound instances over mixer channels: the chunk volume they share, play and stop with the
// demo-timed end, and the pitch effect that resamples the chunk on the audio thread.
#include "framework/SDLSoundInstance.h"

#include "framework/SDLSoundManager.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace Vorla
{

SoundDemoHook gSoundDemoHook = nullptr;

namespace
{

SoundDemoState CurrentDemoState()
{
	return gSoundDemoHook ? gSoundDemoHook() : SoundDemoState{};
}

// Mixer volumes take an int; values above 128 clamp in the mixer and negative ones only
// query, so clamping before the cast keeps the mixer's own behaviour for every double.
int TruncMixerVolume(double theVolume)
{
	if (!(theVolume >= -1.0))
		return -1;
	if (theVolume > 128.0)
		return 128;
	return static_cast<int>(theVolume);
}

// trunc(duration / (pitch * 10)): the sound's length in 10 ms updates at that pitch.
uint32_t DurationInUpdates(int32_t theDurationMS, float thePitch)
{
	const double aUpdates = theDurationMS / (thePitch * 10.0);
	if (!(aUpdates >= 0.0))
		return 0;
	if (aUpdates >= static_cast<double>(UINT32_MAX))
		return UINT32_MAX;
	return static_cast<uint32_t>(aUpdates);
}

} // namespace

void SoundPitchShift(PitchHandlerState& theState, int16_t* theBuffer, int theNumFrames,
	int theFrequency, int theChannels)
{
	if (theNumFrames <= 0 || theFrequency <= 0 || theChannels <= 0)
		return;
	const size_t aBufferSamples = static_cast<size_t>(theNumFrames) * theChannels;
	const bool aLooping = theState.mLooping != 0;
	const float aDuration = static_cast<float>(theState.mDurationMS);
	// NOTE: a sound shorter than 1 ms would wrap its position forever and an empty one would
	// index modulo 0; both are silence.
	if (theState.mSound == nullptr || theState.mSampleCount <= 0 || theState.mDurationMS <= 0 ||
		(!aLooping && aDuration <= theState.mPosition))
	{
		std::memset(theBuffer, 0, aBufferSamples * sizeof(int16_t));
		return;
	}

	const float aMsPerFrame = 1000.0f / static_cast<float>(theFrequency);
	const float aPitch = theState.mPitch ? theState.mPitch->load(std::memory_order_relaxed) : 1.0f;
	const float aStep = aPitch * aMsPerFrame;
	if (aPitch != 1.0f)
		theState.mResampling = 1;

	if (theState.mResampling)
	{
		const int16_t* aSource = reinterpret_cast<const int16_t*>(theState.mSound->abuf);
		const int64_t aCount = theState.mSampleCount;
		const int64_t aChannels = theChannels;
		for (int k = 0; k < theNumFrames; k++)
		{
			int16_t* aOut = theBuffer + static_cast<size_t>(k) * theChannels;
			const float aPos = (static_cast<float>(k) * aStep + theState.mPosition) / aMsPerFrame;
			const float aFloor = std::floor(aPos);
			// NOTE: the finite test keeps an absurd pitch from overflowing the frame index.
			const bool aFinite = aFloor >= 0.0f && aFloor < 1e15f;
			const int64_t aFrame = aFinite ? static_cast<int64_t>(aFloor) : 0;
			const bool aInside = aFinite && aFrame * aChannels + aChannels <= aCount;
			if (!aFinite || (!aInside && !aLooping))
			{
				std::memset(aOut, 0, static_cast<size_t>(theChannels) * sizeof(int16_t));
				continue;
			}
			const float aFraction = aPos - aFloor;
			for (int64_t c = 0; c < aChannels; c++)
			{
				const int a = aSource[(aFrame * aChannels + c) % aCount];
				const int b = aSource[((aFrame + 1) * aChannels + c) % aCount];
				aOut[c] = static_cast<int16_t>(
					static_cast<int>(static_cast<float>(a) + static_cast<float>(b - a) * aFraction));
			}
		}
	}

	theState.mPosition += static_cast<float>(theNumFrames) * aStep;
	if (aLooping)
	{
		while (theState.mPosition > aDuration)
		{
			const float aNext = theState.mPosition - aDuration;
			// NOTE: a position too large for the subtraction to change it restarts the sound.
			if (!(aNext < theState.mPosition))
			{
				theState.mPosition = 0.0f;
				break;
			}
			theState.mPosition = aNext;
		}
	}
}

SDLSoundInstance::SDLSoundInstance(SDLSoundManager* theManager, Mix_Chunk* theChunk,
	int32_t thePreferredChannel)
	: mManager(theManager), mChunk(theChunk), mPreferredChannel(thePreferredChannel)
{
	ApplyChunkVolume(128.0 * mManager->mVolume);
}

SDLSoundInstance::~SDLSoundInstance()
{
	SDLSoundInstance::Stop();
}

void SDLSoundInstance::ApplyChunkVolume(double theVolume)
{
	if (mChunk)
		Mix_VolumeChunk(mChunk, TruncMixerVolume(theVolume));
}

void SDLSoundInstance::RehupVolume()
{
	ApplyChunkVolume(mBaseVolume * mVolume * mManager->mVolume * 128.0);
}

void SDLSoundInstance::RehupPan()
{
	// Pans are kept only; every sound plays centred.
}

void SDLSoundInstance::Release()
{
	Stop();
	mReleased = true;
}

void SDLSoundInstance::SetBaseVolume(double theBaseVolume)
{
	mBaseVolume = theBaseVolume;
	RehupVolume();
}

void SDLSoundInstance::SetBasePan(int theBasePan)
{
	mBasePan = theBasePan;
}

void SDLSoundInstance::AdjustPitch(double theNumSteps)
{
	mPitch.store(std::pow(1.0594631f, static_cast<float>(theNumSteps)));
}

void SDLSoundInstance::SetVolume(double theVolume)
{
	mVolume = theVolume;
	RehupVolume();
}

void SDLSoundInstance::SetPan(int thePosition)
{
	mPan = thePosition;
}

double SDLSoundInstance::GetVolume()
{
	return mVolume;
}

int32_t SDLSoundInstance::GetChunkDurationMS(uint32_t theBytes) const
{
	const int64_t aSampleSize = FormatSampleSize(mManager->mDeviceFormat);
	const int64_t aChannels = mManager->mDeviceChannels;
	const int64_t aFrequency = mManager->mDeviceFrequency;
	if (aSampleSize <= 0 || aChannels <= 0 || aFrequency <= 0)
		return 0;
	// NOTE: 64 bits, since bytes * 1000 passes 32 bits after about 48 s of stereo sound.
	const int64_t aMS = static_cast<int64_t>(theBytes) / aSampleSize / aChannels * 1000 / aFrequency;
	return aMS > INT32_MAX ? INT32_MAX : static_cast<int32_t>(aMS);
}

void SDLSoundInstance::CreateSoundPitchHandler(Mix_Chunk* theSound, std::atomic<float>* thePitch,
	bool looping)
{
	const uint32_t aBytes = theSound ? theSound->alen : 0;
	const int aSampleSize = FormatSampleSize(mManager->mDeviceFormat);
	mPitchHandlerState.mOwner = this;
	mPitchHandlerState.mSound = theSound;
	mPitchHandlerState.mPitch = thePitch;
	mPitchHandlerState.mPosition = 0.0f;
	mPitchHandlerState.mResampling = 0;
	mPitchHandlerState.mLooping = looping ? 1 : 0;
	mPitchHandlerState.mDurationMS = GetChunkDurationMS(aBytes);
	const uint32_t aSamples = aSampleSize > 0 ? aBytes / static_cast<uint32_t>(aSampleSize) : 0;
	mPitchHandlerState.mSampleCount = aSamples > INT32_MAX ? INT32_MAX : static_cast<int32_t>(aSamples);
}

void SDLSoundInstance::PitchCallback(int, void* theStream, int theLength, void* theUserData)
{
	PitchHandlerState& aState = *static_cast<PitchHandlerState*>(theUserData);
	const SDLSoundManager* aManager = aState.mOwner ? aState.mOwner->mManager : nullptr;
	if (aManager == nullptr || aManager->mDeviceChannels <= 0)
		return;
	// The device is always opened as signed 16-bit.
	const int aFrames = theLength / (2 * aManager->mDeviceChannels);
	SoundPitchShift(aState, static_cast<int16_t*>(theStream), aFrames, aManager->mDeviceFrequency,
		aManager->mDeviceChannels);
}

bool SDLSoundInstance::Play(bool looping, bool autoRelease)
{
	Stop();
	mHasPlayed = true;
	mAutoRelease = autoRelease;

	const SoundDemoState aDemo = CurrentDemoState();
	if (aDemo.mDemoActive)
	{
		mDemoLooping = looping;
		const int32_t aDurationMS = GetChunkDurationMS(mChunk ? mChunk->alen : 0);
		mDemoEndUpdate = aDemo.mUpdateCount + 1 + DurationInUpdates(aDurationMS, mPitch.load());
	}

	if (mChunk == nullptr)
		return false;

	CreateSoundPitchHandler(mChunk, &mPitch, looping);
	// NOTE: on a known channel the effect is registered before the channel starts, so the
	// audio thread never mixes a first buffer of a pitched sound unresampled.
	const bool aKnownChannel = mPreferredChannel >= 0 && mPreferredChannel < kMaxChannels;
	if (aKnownChannel)
		Mix_RegisterEffect(mPreferredChannel, PitchCallback, nullptr, &mPitchHandlerState);
	const int aChannel = Mix_PlayChannel(aKnownChannel ? mPreferredChannel : -1, mChunk, looping ? -1 : 0);
	if (aChannel < 0)
	{
		if (aKnownChannel)
			Mix_UnregisterAllEffects(mPreferredChannel);
		mChannel = -1;
		return false;
	}
	mChannel = aChannel;
	if (!aKnownChannel)
		Mix_RegisterEffect(mChannel, PitchCallback, nullptr, &mPitchHandlerState);
	return true;
}

void SDLSoundInstance::Stop()
{
	mDemoEndUpdate = 0;
	if (mChannel != -1)
	{
		// NOTE: halted first, so no buffer is mixed between losing the effect and stopping.
		Mix_HaltChannel(mChannel);
		Mix_UnregisterAllEffects(mChannel);
		mChannel = -1;
	}
	mAutoRelease = false;
}

bool SDLSoundInstance::IsPlaying()
{
	const SoundDemoState aDemo = CurrentDemoState();
	if (aDemo.mDemoActive)
	{
		if (mChunk == nullptr || !mHasPlayed || mDemoEndUpdate == 0)
			return false;
		if (mDemoLooping)
			return true;
		return aDemo.mUpdateCount < mDemoEndUpdate;
	}
	if (mChunk == nullptr || !mHasPlayed || mChannel < 0 || mChannel >= kMaxChannels)
		return false;
	return Mix_Playing(mChannel) != 0;
}

bool SDLSoundInstance::IsReleased()
{
	if (mReleased)
		return true;
	if (mAutoRelease && mHasPlayed && !IsPlaying())
	{
		Release();
		return true;
	}
	return false;
}

} // namespace Vorla
