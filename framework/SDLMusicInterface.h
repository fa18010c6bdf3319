// The mixer-backed music interface: songs by id, each on its own stream of our music mixer,
// with a per-song volume and ceiling, fades stepped once per Update, pause and resume, and
// tracker jumps; the master volume, stored as trunc(volume x 80), is handed over at Update.
#pragma once
#include "framework/MusicInterface.h"
#include "framework/SDLMusicMixer.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Vorla
{

// One loaded song: its stream (owned, freed through the mixer) and its fade state.
struct SDLMusicInfo
{
	SDLMusicStream* mStream = nullptr;
	double mVolume = 0.0;
	double mVolumeStep = 0.0;
	double mVolumeCeiling = 1.0;
	bool mStopOnFadeEnd = false;
};

class SDLMusicInterface : public MusicInterface
{
public:
	// NOTE: the loading thread may add songs while the main thread updates them and the audio
	// thread mixes, so every access to mSongs holds the mixer's mutex.
	std::map<int32_t, SDLMusicInfo> mSongs;
	int32_t mMasterVolume = 128;
	std::unique_ptr<SDLMusicMixer> mMixer;
	// The mixer found an open audio device and is hooked into it; songs load only then.
	bool mMixerOpen = false;

	SDLMusicInterface();
	~SDLMusicInterface() override;

	bool LoadMusic(int theSongId, const std::string& theFileName) override;
	void PlayMusic(int theSongId, int theOffset, bool noLoop) override;
	void StopMusic(int theSongId) override;
	void PauseMusic(int theSongId) override;
	void ResumeMusic(int theSongId) override;
	void StopAllMusic() override;
	void UnloadMusic(int theSongId) override;
	void UnloadAllMusic() override;
	void PauseAllMusic() override;
	void ResumeAllMusic() override;
	void FadeIn(int theSongId, int theOffset, double theSpeed, bool noLoop) override;
	void FadeOut(int theSongId, bool stopSong, double theSpeed) override;
	void FadeOutAll(bool stopSong, double theSpeed) override;
	void SetSongVolume(int theSongId, double theVolume) override;
	void SetSongMaxVolume(int theSongId, double theMaxVolume) override;
	bool IsPlaying(int theSongId) override;
	void SetVolume(double theVolume) override;
	void SetMusicAmplify(int theSongId, double theAmp) override;
	void Update() override;
	// A name ending in ".ogg" (any letter case) is Ogg Vorbis, anything else a tracker module.
	bool LoadMusicFromMemory(int theSongId, const std::string& theFileName,
		const std::vector<uint8_t>& theBytes) override;

	// The packed position of the song's stream, -1 for an id that is not loaded.
	int GetMusicOrder(int theSongId);

	// Direct access for the game's music sequencer, which drives the song record and its
	// stream itself. Null or no effect for an id that is not loaded.
	SDLMusicInfo* GetMusicInfo(int theSongId);
	SDLMusicStream* GetMusicHandle(int theSongId);
	void HaltStream(int theSongId);
	// Plays the stream from its start, once or looping forever.
	void PlayStream(int theSongId, bool theLoop);
	// Jumps to a packed position, 0 included; false when the position is outside the song.
	bool JumpStream(int theSongId, int32_t thePosition);
	// Stream volume and tracker channel volume, both 0..128.
	void SetStreamVolume(int theSongId, int theVolume);
	bool SetChannelVolume(int theSongId, int theChannel, int theVolume);
	// -1 for an id that is not loaded, an Ogg song or a channel past the count.
	int GetChannelVolume(int theSongId, int theChannel);

private:
	// The record of a loaded id, or null; the caller holds the mixer's mutex.
	SDLMusicInfo* Find(int theSongId);
	// Halts, then plays once or looping, then jumps when theOffset is above 0.
	void Start(SDLMusicInfo& theInfo, int theOffset, bool noLoop);
	void ApplyVolume(SDLMusicInfo& theInfo, double theVolume);
};

} // namespace Vorla
