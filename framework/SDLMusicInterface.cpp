// The mixer-backed music interface: loading songs from files and memory, the per-song play,
// pause, volume and fade operations, and the per-update fade step.
#include "framework/SDLMusicInterface.h"

#include "framework/Common.h"
#include "framework/WholeFile.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Vorla
{

namespace
{

// The length is tested first because the compare starts 4 characters before the end. "Theme.OGG"
// passes, and a name shorter than 4 characters never does.
bool IsOggName(const std::string& theFileName)
{
	const std::string aLower = StringToLower(theFileName);
	return aLower.size() >= 4 && aLower.compare(aLower.size() - 4, 4, ".ogg") == 0;
}

// Maps 0..1 onto the mixer's 0..128 and cuts off the fraction: 0.5 gives 64 and 0.999 gives 127.
// Values outside the range are clamped later by the mixer's SetVolume.
int ToMixerVolume(double theVolume)
{
	return static_cast<int>(theVolume * 128);
}

} // namespace

SDLMusicInterface::SDLMusicInterface() : mMixer(std::make_unique<SDLMusicMixer>())
{
	// When the hook fails the mixer object still exists, so its mutex can be locked as usual. No
	// song can load then, and the per-song calls find no record.
	mMixerOpen = mMixer->Hook();
}

SDLMusicInterface::~SDLMusicInterface()
{
	{
		// The inner block ends the lock before the mixer is destroyed. The mutex belongs to the
		// mixer, and unhooking waits for the audio thread, which may itself be waiting for that
		// mutex.
		std::lock_guard aLock(mMixer->GetMutex());
		for (auto& [anId, anInfo] : mSongs)
			mMixer->FreeStream(anInfo.mStream);
		mSongs.clear();
	}
	mMixer.reset();
}

// The returned pointer stays good while other songs are added, since map entries do not move, but
// not after its own song is unloaded.
SDLMusicInfo* SDLMusicInterface::Find(int theSongId)
{
	auto anIt = mSongs.find(theSongId);
	return anIt == mSongs.end() ? nullptr : &anIt->second;
}

bool SDLMusicInterface::LoadMusic(int theSongId, const std::string& theFileName)
{
	if (!mMixerOpen)
		return false;
	std::vector<uint8_t> aBytes;
	if (ReadWholeDiskFile(theFileName, kAnyFileSize, &aBytes) != WHOLE_FILE_READ)
		return false;
	// The file name goes along because its ending selects the decoder.
	return LoadMusicFromMemory(theSongId, theFileName, aBytes);
}

bool SDLMusicInterface::LoadMusicFromMemory(int theSongId, const std::string& theFileName,
	const std::vector<uint8_t>& theBytes)
{
	if (!mMixerOpen)
		return false;
	// NOTE: decoding happens before the mutex is taken, so the audio thread never waits for it.
	SDLMusicStream* aStream = IsOggName(theFileName) ? mMixer->LoadOgg(theBytes.data(), theBytes.size())
													 : mMixer->LoadModule(theBytes.data(), theBytes.size());
	if (aStream == nullptr)
		return false;
	std::lock_guard aLock(mMixer->GetMutex());
	// The id is checked after decoding and under the lock, because another thread may have added
	// the same id in the meantime.
	if (Find(theSongId) != nullptr)
	{
		// An id already present keeps its song.
		mMixer->FreeStream(aStream);
		return true;
	}
	SDLMusicInfo anInfo;
	anInfo.mStream = aStream;
	// The record holds a plain pointer that it does not free itself, so each removal from the map
	// must go with a FreeStream.
	mSongs.emplace(theSongId, anInfo);
	return true;
}

// The jump has to follow Play, since Play rewinds the stream to its start. The result of the jump
// is not used: an offset outside the song leaves it playing from the start.
void SDLMusicInterface::Start(SDLMusicInfo& theInfo, int theOffset, bool noLoop)
{
	mMixer->Halt(theInfo.mStream);
	mMixer->Play(theInfo.mStream, !noLoop);
	if (theOffset > 0)
		mMixer->SetPosition(theInfo.mStream, theOffset);
}

void SDLMusicInterface::ApplyVolume(SDLMusicInfo& theInfo, double theVolume)
{
	mMixer->SetVolume(theInfo.mStream, ToMixerVolume(theVolume));
}

void SDLMusicInterface::PlayMusic(int theSongId, int theOffset, bool noLoop)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	if (anInfo == nullptr)
		return;
	// A zero step ends a fade that is still running, so the next Update leaves this song alone.
	anInfo->mVolumeStep = 0;
	anInfo->mStopOnFadeEnd = noLoop;
	anInfo->mVolume = anInfo->mVolumeCeiling;
	// NOTE: the stream keeps the mixer volume it had; only fades and the volume calls set it.
	Start(*anInfo, theOffset, noLoop);
}

void SDLMusicInterface::StopMusic(int theSongId)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	if (anInfo == nullptr)
		return;
	// Stopping also ends a fade, so a fade-in cannot bring a stopped song's volume back.
	anInfo->mVolume = 0;
	anInfo->mVolumeStep = 0;
	mMixer->Halt(anInfo->mStream);
}

// The mixer ignores a pause for a stream that is not playing, so a stopped song does not become
// paused.
void SDLMusicInterface::PauseMusic(int theSongId)
{
	std::lock_guard aLock(mMixer->GetMutex());
	if (SDLMusicInfo* anInfo = Find(theSongId))
		mMixer->Pause(anInfo->mStream);
}

void SDLMusicInterface::ResumeMusic(int theSongId)
{
	std::lock_guard aLock(mMixer->GetMutex());
	if (SDLMusicInfo* anInfo = Find(theSongId))
		mMixer->Resume(anInfo->mStream);
}

void SDLMusicInterface::StopAllMusic()
{
	std::lock_guard aLock(mMixer->GetMutex());
	for (auto& [anId, anInfo] : mSongs)
	{
		anInfo.mVolume = 0;
		anInfo.mVolumeStep = 0;
		mMixer->Halt(anInfo.mStream);
	}
}

void SDLMusicInterface::UnloadMusic(int theSongId)
{
	// StopMusic and the mixer calls lock the same mutex again on this thread, so it has to be a
	// recursive one. Holding it throughout keeps the audio thread from rendering the stream
	// between the stop and the free.
	std::lock_guard aLock(mMixer->GetMutex());
	if (Find(theSongId) == nullptr)
		return;
	StopMusic(theSongId);
	// NOTE: looked up again: a derived StopMusic may have changed the map.
	auto anIt = mSongs.find(theSongId);
	if (anIt == mSongs.end())
		return;
	mMixer->FreeStream(anIt->second.mStream);
	mSongs.erase(anIt);
}

void SDLMusicInterface::UnloadAllMusic()
{
	std::lock_guard aLock(mMixer->GetMutex());
	StopAllMusic();
	for (auto& [anId, anInfo] : mSongs)
		mMixer->FreeStream(anInfo.mStream);
	mSongs.clear();
}

void SDLMusicInterface::PauseAllMusic()
{
	std::lock_guard aLock(mMixer->GetMutex());
	for (auto& [anId, anInfo] : mSongs)
	{
		if (mMixer->IsPlaying(anInfo.mStream) && !mMixer->IsPaused(anInfo.mStream))
			mMixer->Pause(anInfo.mStream);
	}
}

// Resumes every paused song, including those paused one by one through PauseMusic.
void SDLMusicInterface::ResumeAllMusic()
{
	std::lock_guard aLock(mMixer->GetMutex());
	for (auto& [anId, anInfo] : mSongs)
	{
		if (mMixer->IsPaused(anInfo.mStream))
			mMixer->Resume(anInfo.mStream);
	}
}

void SDLMusicInterface::FadeIn(int theSongId, int theOffset, double theSpeed, bool noLoop)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	if (anInfo == nullptr)
		return;
	anInfo->mStopOnFadeEnd = noLoop;
	// The step is added once per Update. From volume 0 with speed 0.25 and ceiling 1.0 the song
	// reaches 0.25, 0.5, 0.75 and 1.0, and the fifth Update goes past the ceiling and ends the
	// fade.
	anInfo->mVolumeStep = theSpeed;
	// The fade rises from the song's current volume.
	Start(*anInfo, theOffset, noLoop);
}

void SDLMusicInterface::FadeOut(int theSongId, bool stopSong, double theSpeed)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	if (anInfo == nullptr)
		return;
	// A song at volume 0 has nothing to fade, so it gets no step.
	if (anInfo->mVolume != 0)
		anInfo->mVolumeStep = -theSpeed;
	anInfo->mStopOnFadeEnd = stopSong;
}

void SDLMusicInterface::FadeOutAll(bool stopSong, double theSpeed)
{
	std::lock_guard aLock(mMixer->GetMutex());
	for (auto& [anId, anInfo] : mSongs)
	{
		anInfo.mStopOnFadeEnd = stopSong;
		// Songs at volume 0 get a step here too. The next Update takes them below 0, ends the fade
		// and halts them when stopSong is set.
		anInfo.mVolumeStep = -theSpeed;
	}
}

// The volume is not held to the ceiling, and a fade that is running goes on from the new value.
void SDLMusicInterface::SetSongVolume(int theSongId, double theVolume)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	if (anInfo == nullptr)
		return;
	anInfo->mVolume = theVolume;
	ApplyVolume(*anInfo, theVolume);
}

void SDLMusicInterface::SetSongMaxVolume(int theSongId, double theMaxVolume)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	if (anInfo == nullptr)
		return;
	anInfo->mVolumeCeiling = theMaxVolume;
	// The ceiling can only lower the current volume: 0.8 under a new ceiling of 0.5 becomes 0.5,
	// while a raised ceiling leaves it as it is.
	anInfo->mVolume = std::min(theMaxVolume, anInfo->mVolume);
	ApplyVolume(*anInfo, anInfo->mVolume);
}

// A paused song still counts as playing, because pausing does not clear the mixer's playing mark.
bool SDLMusicInterface::IsPlaying(int theSongId)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	return anInfo != nullptr && mMixer->IsPlaying(anInfo->mStream);
}

void SDLMusicInterface::SetVolume(double theVolume)
{
	// Full volume 1.0 is stored as 80, which the mixer turns into a gain of 80 / 128 = 0.625.
	mMasterVolume = static_cast<int32_t>(theVolume * 80);
}

void SDLMusicInterface::SetMusicAmplify(int, double)
{
}

// Must be called regularly, since both the fades and a new master volume take effect only here.
// The length of a fade thus depends on how often it runs.
void SDLMusicInterface::Update()
{
	std::lock_guard aLock(mMixer->GetMutex());
	mMixer->SetMasterVolume(mMasterVolume);
	for (auto& [anId, anInfo] : mSongs)
	{
		if (anInfo.mVolumeStep == 0)
			continue;
		anInfo.mVolume += anInfo.mVolumeStep;
		// Landing exactly on the ceiling does not end the fade yet. The next step goes over it and
		// is cut back.
		if (anInfo.mVolume > anInfo.mVolumeCeiling)
		{
			anInfo.mVolume = anInfo.mVolumeCeiling;
			anInfo.mVolumeStep = 0;
			ApplyVolume(anInfo, anInfo.mVolumeCeiling);
		}
		else if (anInfo.mVolume <= 0)
		{
			// NOTE: at 0 as well as below, so a fade of speed 1/n ends at exactly its nth update.
			anInfo.mVolume = 0;
			anInfo.mVolumeStep = 0;
			if (anInfo.mStopOnFadeEnd)
				mMixer->Halt(anInfo.mStream);
			ApplyVolume(anInfo, 0);
		}
		else
		{
			ApplyVolume(anInfo, anInfo.mVolume);
		}
	}
}

int SDLMusicInterface::GetMusicOrder(int theSongId)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	return anInfo == nullptr ? -1 : mMixer->GetPosition(anInfo->mStream);
}

// The lock ends with this call. Whoever reads or changes the record afterwards needs the mutex
// again, and must not keep the pointer past an unload.
SDLMusicInfo* SDLMusicInterface::GetMusicInfo(int theSongId)
{
	std::lock_guard aLock(mMixer->GetMutex());
	return Find(theSongId);
}

SDLMusicStream* SDLMusicInterface::GetMusicHandle(int theSongId)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	return anInfo == nullptr ? nullptr : anInfo->mStream;
}

// Unlike StopMusic this leaves the song's volume and fade as they are, so a running fade goes on
// stepping.
void SDLMusicInterface::HaltStream(int theSongId)
{
	std::lock_guard aLock(mMixer->GetMutex());
	if (SDLMusicInfo* anInfo = Find(theSongId))
		mMixer->Halt(anInfo->mStream);
}

void SDLMusicInterface::PlayStream(int theSongId, bool theLoop)
{
	std::lock_guard aLock(mMixer->GetMutex());
	if (SDLMusicInfo* anInfo = Find(theSongId))
		mMixer->Play(anInfo->mStream, theLoop);
}

bool SDLMusicInterface::JumpStream(int theSongId, int32_t thePosition)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	return anInfo != nullptr && mMixer->SetPosition(anInfo->mStream, thePosition);
}

// Goes straight to the stream and leaves the record's mVolume alone, so the next step of a running
// fade overwrites it.
void SDLMusicInterface::SetStreamVolume(int theSongId, int theVolume)
{
	std::lock_guard aLock(mMixer->GetMutex());
	if (SDLMusicInfo* anInfo = Find(theSongId))
		mMixer->SetVolume(anInfo->mStream, theVolume);
}

bool SDLMusicInterface::SetChannelVolume(int theSongId, int theChannel, int theVolume)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	return anInfo != nullptr && mMixer->SetChannelVolume(anInfo->mStream, theChannel, theVolume);
}

int SDLMusicInterface::GetChannelVolume(int theSongId, int theChannel)
{
	std::lock_guard aLock(mMixer->GetMutex());
	SDLMusicInfo* anInfo = Find(theSongId);
	return anInfo == nullptr ? -1 : mMixer->GetChannelVolume(anInfo->mStream, theChannel);
}

} // namespace Vorla
