// The silent music interface, used when the application runs without sound: every operation
// does nothing and nothing ever plays.
#pragma once
#include "framework/MusicInterface.h"

namespace Vorla
{

class DummyMusicInterface : public MusicInterface
{
public:
	bool LoadMusic(int, const std::string&) override { return false; }
	void PlayMusic(int, int, bool) override {}
	void StopMusic(int) override {}
	void PauseMusic(int) override {}
	void ResumeMusic(int) override {}
	void StopAllMusic() override {}
	void UnloadMusic(int) override {}
	void UnloadAllMusic() override {}
	void PauseAllMusic() override {}
	void ResumeAllMusic() override {}
	void FadeIn(int, int, double, bool) override {}
	void FadeOut(int, bool, double) override {}
	void FadeOutAll(bool, double) override {}
	void SetSongVolume(int, double) override {}
	void SetSongMaxVolume(int, double) override {}
	bool IsPlaying(int) override { return false; }
	void SetVolume(double) override {}
	void SetMusicAmplify(int, double) override {}
	void Update() override {}
	bool LoadMusicFromMemory(int, const std::string&, const std::vector<uint8_t>&) override { return false; }
};

} // namespace Vorla
