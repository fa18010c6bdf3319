// The abstract player of sampled sounds: up to 256 loaded sounds addressed by an id 0..255,
// per-id base volume and pan, and sound instances handed out per playback.
#pragma once
#include "framework/SoundInstance.h"

#include <cstdint>
#include <string>

namespace Vorla
{

class SoundManager
{
public:
	// NOTE: the virtual operations keep this order; implementations follow it.
	virtual ~SoundManager() = default;
	virtual bool Initialized() = 0;
	virtual bool LoadSound(int64_t theSfxID, const std::string& theFilename) = 0;
	// Returns the id holding the sound, or -1.
	virtual int64_t LoadSound(const std::string& theFilename) = 0;
	virtual void ReleaseSound(int64_t theSfxID) = 0;
	virtual void SetVolume(double theVolume) = 0;
	virtual bool SetBaseVolume(int64_t theSfxID, double theBaseVolume) = 0;
	virtual bool SetBasePan(int64_t theSfxID, int theBasePan) = 0;
	// A new instance of the id's sound, or null; the manager keeps ownership.
	virtual SoundInstance* GetSoundInstance(int64_t theSfxID) = 0;
	virtual void ReleaseSounds() = 0;
	virtual void ReleaseChannels() = 0;
	virtual double GetMasterVolume() = 0;
	virtual void SetMasterVolume(double theVolume) = 0;
	virtual void Flush() = 0;
	virtual void StopAllSounds() = 0;
	virtual int64_t GetFreeSoundId() = 0;
	virtual int GetNumSounds() = 0;
};

} // namespace Vorla
