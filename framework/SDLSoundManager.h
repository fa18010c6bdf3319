// The sound manager over SDL2_mixer: 256 sound ids holding decoded chunks (WAV, MP3 and Ogg
// through the mixer, Sun AU through its own reader), per-id base volume and pan, and 32
// channel slots holding the live instances, which it owns.
#pragma once
#include "framework/SDLSoundInstance.h"
#include "framework/SoundManager.h"

#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vorla
{

constexpr int kMaxSounds = 256;
constexpr int kMaxChannels = 32;

// The 16-bit sample of one 8-bit mu-law byte, by this reader's own table.
int16_t MuLawDecode(uint8_t theByte);
// Decodes theCount mu-law bytes into theCount samples.
void MuLawDecodeBuffer(const uint8_t* theSource, size_t theCount, int16_t* theDest);
// Reads a Sun AU file held in memory (header fields big-endian): mu-law data (encoding 1)
// decoded to signed 16-bit samples, 8-bit linear data (encoding 2) kept as signed 8-bit;
// theFormat receives the SDL format of theSamples. False for any other encoding, a wrong
// magic, or an offset or size that overruns the file.
bool DecodeAUData(const uint8_t* theData, size_t theLength, std::vector<uint8_t>& theSamples,
	uint16_t& theFormat);

class SDLSoundManager : public SoundManager
{
public:
	bool mInitialized = false;
	Mix_Chunk* mSounds[kMaxSounds] = {};
	std::string mSoundNames[kMaxSounds];
	double mBaseVolumes[kMaxSounds];
	int32_t mBasePans[kMaxSounds] = {};
	SDLSoundInstance* mChannelInstances[kMaxChannels] = {};
	double mVolume = 1.0;
	uint32_t mLastSweepTicks = 0;
	int32_t mDeviceFrequency = 0;
	uint16_t mDeviceFormat = 0;
	int32_t mDeviceChannels = 0;

	// Starts the audio subsystem and opens the mixer at 44100 Hz, signed 16-bit, stereo; a
	// failure is logged and leaves the manager uninitialized.
	SDLSoundManager();
	// Deletes the instances and sounds, then closes the mixer and the audio subsystem.
	~SDLSoundManager() override;
	SDLSoundManager(const SDLSoundManager&) = delete;
	SDLSoundManager& operator=(const SDLSoundManager&) = delete;

	bool Initialized() override;
	bool LoadSound(int64_t theSfxID, const std::string& theFilename) override;
	int64_t LoadSound(const std::string& theFilename) override;
	void ReleaseSound(int64_t theSfxID) override;
	void SetVolume(double theVolume) override;
	bool SetBaseVolume(int64_t theSfxID, double theBaseVolume) override;
	bool SetBasePan(int64_t theSfxID, int theBasePan) override;
	SoundInstance* GetSoundInstance(int64_t theSfxID) override;
	void ReleaseSounds() override;
	void ReleaseChannels() override;
	double GetMasterVolume() override;
	void SetMasterVolume(double theVolume) override;
	void Flush() override;
	void StopAllSounds() override;
	int64_t GetFreeSoundId() override;
	int GetNumSounds() override;

	// A channel slot 0..31 that is empty or whose instance is released, or -1.
	int FindFreeChannel();
	// Deletes every released instance and frees its slot.
	void ReleaseFreeChannels();

private:
	static bool IsValidId(int64_t theSfxID) { return theSfxID >= 0 && theSfxID < kMaxSounds; }
	// Tries name + ".wav", ".mp3", ".ogg" through the mixer's decoders.
	Mix_Chunk* LoadMixerSound(const std::string& theFilename);
	bool LoadAUSound(int64_t theSfxID, const std::string& theFilename);
	void FreeSound(int theSfxID);
	void DeleteInstance(int theSlot);

	bool mAudioStarted = false; // this manager started the audio subsystem
	bool mMixerOpened = false;
};

} // namespace Vorla
