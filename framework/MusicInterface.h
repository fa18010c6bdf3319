// The framework's music player interface: songs addressed by an integer id, each with its own
// volume, fades stepped once per update, pause and resume. The application owns one, made by
// CreateMusicInterface, and calls Update once per game update.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vorla
{

class MusicInterface
{
public:
	MusicInterface() = default;
	MusicInterface(const MusicInterface&) = delete;
	MusicInterface& operator=(const MusicInterface&) = delete;

	// NOTE: the virtual operations keep this order; implementations follow it.
	virtual ~MusicInterface() = default;
	virtual bool LoadMusic(int theSongId, const std::string& theFileName) = 0;
	virtual void PlayMusic(int theSongId, int theOffset = 0, bool noLoop = false) = 0;
	virtual void StopMusic(int theSongId) = 0;
	virtual void PauseMusic(int theSongId) = 0;
	virtual void ResumeMusic(int theSongId) = 0;
	virtual void StopAllMusic() = 0;
	virtual void UnloadMusic(int theSongId) = 0;
	virtual void UnloadAllMusic() = 0;
	virtual void PauseAllMusic() = 0;
	virtual void ResumeAllMusic() = 0;
	virtual void FadeIn(int theSongId, int theOffset = -1, double theSpeed = 0.002, bool noLoop = false) = 0;
	virtual void FadeOut(int theSongId, bool stopSong = true, double theSpeed = 0.004) = 0;
	virtual void FadeOutAll(bool stopSong = true, double theSpeed = 0.004) = 0;
	virtual void SetSongVolume(int theSongId, double theVolume) = 0;
	virtual void SetSongMaxVolume(int theSongId, double theMaxVolume) = 0;
	virtual bool IsPlaying(int theSongId) = 0;
	virtual void SetVolume(double theVolume) = 0;
	virtual void SetMusicAmplify(int theSongId, double theAmp) = 0;
	virtual void Update() = 0;
	// Registers a song from a file's bytes under LoadMusic's rules; theFileName tells its kind.
	// The bytes may be freed afterwards. An interface that plays nothing refuses (false).
	virtual bool LoadMusicFromMemory(int theSongId, const std::string& theFileName,
		const std::vector<uint8_t>& theBytes);
};

inline bool MusicInterface::LoadMusicFromMemory(int, const std::string&, const std::vector<uint8_t>&)
{
	return false;
}

} // namespace Vorla
