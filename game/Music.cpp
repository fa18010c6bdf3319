// The music sequencer's streams: loading songs through the package layer, starting tunes at
// their orders, stopping, fading out, pausing and resuming with the game, and the tracker
// channel volumes of the layers. The per-update layer step and the choice of a level's tune
// are in MusicLayers.cpp.
#include "game/Music.h"

#include "effects/TarvDebug.h"
#include "framework/MusicInterface.h"
#include "framework/SDLMusicInterface.h"
#include "framework/SDLMusicMixer.h"
#include "framework/VorlaAppBase.h"
#include "framework/WholeFile.h"
#include "game/VoveApp.h"

#include <mutex>
#include <vector>

namespace
{

// Walks the start table and returns the matching row, or null for a tune without one. The credits
// tune and MUSIC_TUNE_NONE have no row, so StartTune has to deal with credits before it calls
// this.
const MusicTuneStart* FindTuneStart(MusicTune theMusicTune)
{
	for (const MusicTuneStart& aStart : MUSIC_TUNE_STARTS)
	{
		if (aStart.tune == theMusicTune)
			return &aStart;
	}
	return nullptr;
}

} // namespace

// The cast gives null for a missing interface as well as for one that is not mixer-backed, so
// callers need only one null check before touching streams or channels.
Vorla::SDLMusicInterface* Music::GetSDLInterface()
{
	return dynamic_cast<Vorla::SDLMusicInterface*>(musicInterface);
}

// Setting currentTune back to none is what lets MakeSureMusicIsPlaying start the same tune again
// after a stop. It forgets mainFile too, so the streams must be stopped before this runs.
void Music::ResetMusicState()
{
	currentTune = MUSIC_TUNE_NONE;
	mainFile = MUSIC_FILE_NONE;
	drumsFile = MUSIC_FILE_NONE;
	spareFile = MUSIC_FILE_NONE;
	burstState = BURST_IDLE;
	drumsState = DRUMS_OFF;
	drumsArmPosition = -1;
	pausePositionMain = 0;
	pausePositionDrums = 0;
	paused = false;
	fadeOutCounter = 0;
}

bool Music::TarvLoadMusic(MusicFile theMusicFile, const char* theFileName)
{
	if (musicInterface == nullptr)
		return false;
	std::vector<uint8_t> aBytes;
	if (Vorla::ReadWholePakFile(theFileName, Vorla::kAnyFileSize, &aBytes) != Vorla::WHOLE_FILE_READ)
		return false;
	// NOTE: the interface decodes the bytes (an Ogg stream keeps its own copy), so they are
	// freed here; the silent interface refuses, which disables music.
	return musicInterface->LoadMusicFromMemory(theMusicFile, theFileName, aBytes);
}

// A single failed song sets musicDisabled, and from then on PlayMusic returns at once for every
// tune, not just for the one whose song is missing.
bool Music::LoadSong(MusicFile theMusicFile, const char* theFileName)
{
	if (TarvLoadMusic(theMusicFile, theFileName))
		return true;
	TarvTrace("music failed to load\n");
	musicDisabled = true;
	return false;
}

void Music::MusicInit()
{
	for (const MusicFileData& aFile : MUSIC_LOADING_FILES)
	{
		LoadSong(aFile.file, aFile.fileName);
		// Counted whether or not the song loaded, so the progress bar still completes.
		if (app != nullptr)
			app->mCompletedLoadingThreadTasks += MUSIC_LOADING_UNITS_PER_SONG;
	}
}

// The module has to be registered before the tune starts, because PlayFromOffset gives up when the
// interface has no info for the song.
void Music::MusicTitleScreenInit()
{
	LoadSong(MUSIC_FILE_MAIN, MUSIC_MAIN_FILE_NAME);
	MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);
}

bool Music::MusicCreditScreenInit()
{
	Vorla::SDLMusicInterface* anInterface = GetSDLInterface();
	// A credits song that is already registered is not read again, so the screen can ask for it
	// even after the loading thread has loaded it.
	if (anInterface != nullptr && anInterface->GetMusicInfo(MUSIC_FILE_CREDITS) != nullptr)
		return true;
	return LoadSong(MUSIC_FILE_CREDITS, MUSIC_CREDITS_FILE_NAME);
}

void Music::StopMainAndDrums()
{
	if (musicInterface == nullptr)
		return;
	musicInterface->StopMusic(MUSIC_FILE_MAIN);
	musicInterface->StopMusic(MUSIC_FILE_DRUMS);
	// The credits tune plays its own song in place of the main stream.
	if (mainFile != MUSIC_FILE_NONE && mainFile != MUSIC_FILE_MAIN && mainFile != MUSIC_FILE_DRUMS)
		musicInterface->StopMusic(mainFile);
}

// Starts one stream at theOffset with theVolume as a share of its ceiling. The credits tune goes
// through the plain interface and returns early, so the ceiling and channel steps below apply to
// tracker tunes only.
void Music::PlayFromOffset(MusicFile theMusicFile, int theOffset, double theVolume)
{
	if (currentTune == MUSIC_TUNE_CREDITS)
	{
		if (musicInterface != nullptr)
			musicInterface->PlayMusic(theMusicFile, theOffset, theMusicFile == MUSIC_FILE_CREDITS);
		return;
	}
	Vorla::SDLMusicInterface* anInterface = GetSDLInterface();
	if (anInterface == nullptr)
		return;
	// NOTE: held across the steps, so the audio thread never mixes a half-started stream.
	std::lock_guard aLock(anInterface->mMixer->GetMutex());
	Vorla::SDLMusicInfo* anInfo = anInterface->GetMusicInfo(theMusicFile);
	if (anInfo == nullptr)
		return;
	anInterface->HaltStream(theMusicFile);
	// Volumes are shares of 1 here and become 0 to 128 for the stream: a ceiling of 0.5 with
	// theVolume 1.0 gives 64, while the drum copy's 0.0 gives 0. The two lines after this drop any
	// fade left from the stream's previous use.
	anInfo->mVolume = anInfo->mVolumeCeiling * theVolume;
	anInfo->mStopOnFadeEnd = false;
	anInfo->mVolumeStep = 0;
	anInterface->PlayStream(theMusicFile, true);
	anInterface->JumpStream(theMusicFile, theOffset);
	anInterface->SetStreamVolume(theMusicFile, static_cast<int>(128 * anInfo->mVolume));
	// Playing and jumping reset the module's channels; drum and burst channels start silent.
	SetupVolumeForTune(currentTune, 0, 0);
}

// Both positions hang on theMainOffset: when it is -1 the table decides, so the night tune starts
// at orders 48 and 92. Otherwise both arguments are used as given, which is how a paused tune is
// restarted.
void Music::StartTune(MusicTune theMusicTune, int theMainOffset, int theDrumsOffset)
{
	if (theMusicTune == MUSIC_TUNE_CREDITS)
	{
		mainFile = MUSIC_FILE_CREDITS;
		PlayFromOffset(MUSIC_FILE_CREDITS, theMainOffset == -1 ? 0 : theMainOffset, 1.0);
		return;
	}
	const MusicTuneStart* aStart = FindTuneStart(theMusicTune);
	if (aStart == nullptr)
		return;
	mainFile = MUSIC_FILE_MAIN;
	PlayFromOffset(MUSIC_FILE_MAIN, theMainOffset == -1 ? aStart->mainOrder : theMainOffset, 1.0);
	// Only the night row has a drum order. Its second stream starts silent beside the main one,
	// and UpdateMusicBurst raises it later.
	if (aStart->drumsOrder >= 0)
	{
		drumsFile = MUSIC_FILE_DRUMS;
		PlayFromOffset(MUSIC_FILE_DRUMS, theMainOffset == -1 ? aStart->drumsOrder : theDrumsOffset, 0.0);
	}
}

void Music::PlayMusic(MusicTune theMusicTune, int theOffset, int theDrumsOffset)
{
	if (musicDisabled)
		return;
	// Must be set before StartTune, since PlayFromOffset reads currentTune to pick the credits
	// path and the channel row.
	currentTune = theMusicTune;
	mainFile = MUSIC_FILE_NONE;
	drumsFile = MUSIC_FILE_NONE;
	spareFile = MUSIC_FILE_NONE;
	StartTune(theMusicTune, theOffset, theDrumsOffset);
}

// Asking for the tune that is already current changes nothing, so repeated calls never restart it.
// For another tune the streams stop before the reset, because StopMainAndDrums needs mainFile to
// find the credits song. With music disabled the old tune still stops and none takes its place.
void Music::MakeSureMusicIsPlaying(MusicTune theMusicTune)
{
	if (theMusicTune == currentTune)
		return;
	StopMainAndDrums();
	ResetMusicState();
	if (!musicDisabled)
		PlayMusic(theMusicTune, -1, -1);
}

void Music::StopAllMusic()
{
	StopMainAndDrums();
	ResetMusicState();
}

// The duration is kept beside the counter as the divisor for MusicUpdate: FadeOut(200) gives
// volume 0.75 after 50 updates. A duration of 0 or less starts no fade, because MusicUpdate acts
// only on a positive counter.
void Music::FadeOut(int theFadeOutDuration)
{
	if (currentTune == MUSIC_TUNE_NONE)
		return;
	fadeOutCounter = theFadeOutDuration;
	fadeOutDuration = theFadeOutDuration;
}

void Music::StartBurst()
{
	if (burstState != BURST_IDLE)
		return;
	burstState = BURST_RISING;
	// Has to equal the rise length in UpdateMusicBurst, which divides by it; a larger value would
	// make the first burst levels negative.
	burstCounter = 400;
}

void Music::GameMusicPause(bool thePause)
{
	if (musicInterface == nullptr)
		return;
	if (thePause)
	{
		// A second pause is ignored, so the positions saved by the first one are not overwritten.
		if (paused || currentTune == MUSIC_TUNE_NONE)
			return;
		if (currentTune != MUSIC_TUNE_CREDITS)
		{
			// Saved so that resuming can start the tune here again if its streams are halted
			// meanwhile. The drum position matters for the night tune only.
			pausePositionMain = GetMusicOrder(MUSIC_FILE_MAIN);
			if (currentTune == MUSIC_TUNE_NIGHT && drumsFile != MUSIC_FILE_NONE)
				pausePositionDrums = GetMusicOrder(MUSIC_FILE_DRUMS);
		}
		if (mainFile != MUSIC_FILE_NONE)
			musicInterface->PauseMusic(mainFile);
		if (drumsFile != MUSIC_FILE_NONE)
			musicInterface->PauseMusic(drumsFile);
		paused = true;
		return;
	}
	if (!paused)
		return;
	if (currentTune == MUSIC_TUNE_CREDITS)
	{
		musicInterface->ResumeMusic(MUSIC_FILE_CREDITS);
	}
	else if (currentTune != MUSIC_TUNE_NONE)
	{
		// Tells whether the paused streams survived. If they did they simply resume; if not, the
		// saved positions are used.
		if (musicInterface->IsPlaying(MUSIC_FILE_MAIN))
		{
			musicInterface->ResumeMusic(MUSIC_FILE_MAIN);
			musicInterface->ResumeMusic(MUSIC_FILE_DRUMS);
		}
		else if (!musicDisabled)
		{
			// Another screen halted the streams: start the tune again where it was paused.
			PlayMusic(currentTune, pausePositionMain, pausePositionDrums);
		}
	}
	paused = false;
}

// Gives each channel of the main stream its volume: full channels 128, the others by their layer's
// level from 0 to 1. A channel that is both drum and burst takes the higher level. For the pool
// tune with drums at 0 and burst at 0.5, channel 20 is in both layers and gets 64, channel 26 is
// drums only and gets 0, and channel 29 is burst only and gets 64.
void Music::SetupVolumeForTune(MusicTune theMusicTune, float theDrumsLevel, float theBurstLevel)
{
	Vorla::SDLMusicInterface* anInterface = GetSDLInterface();
	if (anInterface == nullptr)
		return;
	// The fallback for tunes without a row: all channels full, so neither level has an effect.
	MusicTuneChannels aChannels{theMusicTune, MusicChannelRange(0, MUSIC_NUM_CHANNELS - 1), 0, 0};
	for (const MusicTuneChannels& aRow : MUSIC_TUNE_CHANNELS)
	{
		if (aRow.tune == theMusicTune)
			aChannels = aRow;
	}
	for (int c = 0; c < MUSIC_NUM_CHANNELS; c++)
	{
		const uint32_t aBit = 1u << c;
		int aVolume = 128;
		if ((aChannels.fullChannels & aBit) == 0)
		{
			float aLevel = 0;
			if ((aChannels.drumChannels & aBit) != 0)
				aLevel = theDrumsLevel;
			if ((aChannels.burstChannels & aBit) != 0 && theBurstLevel > aLevel)
				aLevel = theBurstLevel;
			aVolume = static_cast<int>(128 * aLevel);
		}
		anInterface->SetChannelVolume(MUSIC_FILE_MAIN, c, aVolume);
	}
}

Vorla::SDLMusicStream* Music::GetMusicHandle(MusicFile theMusicFile)
{
	Vorla::SDLMusicInterface* anInterface = GetSDLInterface();
	return anInterface != nullptr ? anInterface->GetMusicHandle(theMusicFile) : nullptr;
}

// The result is a packed position with the order in its low 16 bits, and can be passed back to
// PlayMusic as an offset. It is -1 without a mixer-backed interface, which StartTune reads as the
// tune's own start.
int Music::GetMusicOrder(MusicFile theMusicFile)
{
	Vorla::SDLMusicInterface* anInterface = GetSDLInterface();
	return anInterface != nullptr ? anInterface->GetMusicOrder(theMusicFile) : -1;
}
