// One playback of a loaded sound on a mixer channel: its volume (applied to the shared chunk),
// its stored pan, and its pitch, applied by resampling in a mixer effect on the audio thread.
// While a demo is recorded or played, whether it still plays follows the update counter.
#pragma once
#include "framework/SoundInstance.h"

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>

namespace Vorla
{

class SDLSoundManager;
class SDLSoundInstance;

// What a sound instance reads of the application while a demo is recorded or played back.
struct SoundDemoState
{
	bool mDemoActive = false; // a demo is being recorded or played
	uint32_t mUpdateCount = 0; // the application's game updates since start
};
using SoundDemoHook = SoundDemoState (*)();
// Set by the application; null means no demo is ever running.
extern SoundDemoHook gSoundDemoHook;

// The record the pitch effect works on. Filled on the main thread before the effect is
// registered; after that only the audio thread writes mPosition and mResampling.
struct PitchHandlerState
{
	SDLSoundInstance* mOwner = nullptr;
	Mix_Chunk* mSound = nullptr;
	std::atomic<float>* mPitch = nullptr;
	float mPosition = 0.0f; // milliseconds of the sound played so far at the current pitch
	int32_t mResampling = 0;
	int32_t mLooping = 0;
	int32_t mDurationMS = 0;
	int32_t mSampleCount = 0; // 16-bit samples in the sound
};

// Resamples one mixer buffer of theState's sound in place: theBuffer holds theNumFrames
// frames of theChannels interleaved signed 16-bit samples at theFrequency. Untouched while
// the pitch has never left 1.0. Allocates nothing.
void SoundPitchShift(PitchHandlerState& theState, int16_t* theBuffer, int theNumFrames,
	int theFrequency, int theChannels);

// Bytes per sample of an SDL audio format code.
inline int FormatSampleSize(uint16_t theFormat)
{
	return (theFormat >> 3) & 0x1F;
}

class SDLSoundInstance : public SoundInstance
{
public:
	SDLSoundManager* mManager;
	Mix_Chunk* mChunk; // not owned
	bool mAutoRelease = false;
	bool mHasPlayed = false;
	bool mReleased = false;
	int32_t mPreferredChannel;
	int32_t mChannel = -1;
	int32_t mBasePan = 0;
	double mBaseVolume = 1.0;
	int32_t mPan = 0;
	double mVolume = 1.0;
	// NOTE: read by the pitch effect on the audio thread while AdjustPitch writes it.
	std::atomic<float> mPitch{1.0f};
	PitchHandlerState mPitchHandlerState;
	uint32_t mDemoEndUpdate = 0;
	bool mDemoLooping = false;

	SDLSoundInstance(SDLSoundManager* theManager, Mix_Chunk* theChunk, int32_t thePreferredChannel);
	// Stops first, so the pitch effect is gone before its record is freed.
	~SDLSoundInstance() override;
	SDLSoundInstance(const SDLSoundInstance&) = delete;
	SDLSoundInstance& operator=(const SDLSoundInstance&) = delete;

	void Release() override;
	void SetBaseVolume(double theBaseVolume) override;
	void SetBasePan(int theBasePan) override;
	void AdjustPitch(double theNumSteps) override;
	void SetVolume(double theVolume) override;
	void SetPan(int thePosition) override;
	bool Play(bool looping, bool autoRelease) override;
	void Stop() override;
	bool IsPlaying() override;
	bool IsReleased() override;
	double GetVolume() override;

	// Re-applies trunc(baseVolume * volume * manager volume * 128) to the chunk.
	void RehupVolume();
	void RehupPan();
	// Milliseconds that theBytes of sound in the device format last, in integer steps.
	int32_t GetChunkDurationMS(uint32_t theBytes) const;
	// Fills the pitch record for theSound from its start; does not register it.
	void CreateSoundPitchHandler(Mix_Chunk* theSound, std::atomic<float>* thePitch, bool looping);

	// The mixer effect; theUserData is the instance's PitchHandlerState.
	static void PitchCallback(int theChannel, void* theStream, int theLength, void* theUserData);

private:
	void ApplyChunkVolume(double theVolume);
};

} // namespace Vorla
