// The game's music sequencer. Every tune but the credits song is a range of orders of one
// tracker module; the sequencer picks the tune for each screen and level, starts it at its
// first order, layers burst and drum instruments over the vove tunes as the fight gets busy
// (tracker channel volumes, or a second copy of the module for the night tune), fades tunes out
// and pauses them with the game. Song ids at the music interface are MusicFile values.
#pragma once
#include <atomic>
#include <cstdint>

class VoveApp;

namespace Vorla
{
class MusicInterface;
class SDLMusicInterface;
class SDLMusicStream;
} // namespace Vorla

enum MusicTune : int32_t
{
	MUSIC_TUNE_NONE = -1,
	MUSIC_TUNE_DAY = 1,
	MUSIC_TUNE_NIGHT = 2,
	MUSIC_TUNE_POOL = 3,
	MUSIC_TUNE_FOG = 4,
	MUSIC_TUNE_ROOF = 5,
	MUSIC_TUNE_SELECTION = 6,
	MUSIC_TUNE_TITLE = 7,
	MUSIC_TUNE_GARDEN = 8,
	MUSIC_TUNE_PUZZLE = 9,
	MUSIC_TUNE_MINIGAME = 10,
	MUSIC_TUNE_MINIBOSS = 11,
	MUSIC_TUNE_FINAL_BOSS = 12,
	MUSIC_TUNE_CREDITS = 13,
};

enum MusicFile : int32_t
{
	MUSIC_FILE_NONE = -1,
	MUSIC_FILE_MAIN = 1,
	MUSIC_FILE_DRUMS = 2,
	MUSIC_FILE_CREDITS = 4,
};

enum MusicBurstState : int32_t
{
	BURST_IDLE = 0,
	BURST_RISING = 1,
	BURST_FULL = 2,
	BURST_FALLING = 3,
};

enum MusicDrumsState : int32_t
{
	DRUMS_OFF = 0,
	DRUMS_ARMED = 1,
	DRUMS_ON = 2,
	DRUMS_ENDING = 3,
	DRUMS_FADING = 4,
};

struct MusicFileData
{
	MusicFile file;
	const char* fileName;
};

constexpr const char* MUSIC_MAIN_FILE_NAME = "sounds/mainmusic.mo3";
constexpr const char* MUSIC_CREDITS_FILE_NAME = "sounds/DurizazEdEvuvUrid.ogg";

// The songs the loading thread loads, in order; the main module is loaded by the title screen.
constexpr MusicFileData MUSIC_LOADING_FILES[] = {
	{MUSIC_FILE_DRUMS, MUSIC_MAIN_FILE_NAME},
	{MUSIC_FILE_CREDITS, MUSIC_CREDITS_FILE_NAME},
};
constexpr int MUSIC_NUM_LOADING_FILES = 2;

// Where a tune starts: the main stream's order, and the drum stream's (night tune only, else -1).
struct MusicTuneStart
{
	MusicTune tune;
	int32_t mainOrder;
	int32_t drumsOrder;
};

// Rows for tunes 1 to 12; the credits tune plays its own song from the start.
constexpr MusicTuneStart MUSIC_TUNE_STARTS[] = {
	{MUSIC_TUNE_DAY, 0, -1},
	{MUSIC_TUNE_NIGHT, 48, 92},
	{MUSIC_TUNE_POOL, 94, -1},
	{MUSIC_TUNE_FOG, 125, -1},
	{MUSIC_TUNE_ROOF, 184, -1},
	{MUSIC_TUNE_SELECTION, 122, -1},
	{MUSIC_TUNE_TITLE, 152, -1},
	{MUSIC_TUNE_GARDEN, 221, -1},
	{MUSIC_TUNE_PUZZLE, 177, -1},
	{MUSIC_TUNE_MINIGAME, 166, -1},
	{MUSIC_TUNE_MINIBOSS, 212, -1},
	{MUSIC_TUNE_FINAL_BOSS, 158, -1},
};

// Tracker channels of the main stream the layers work on.
constexpr int MUSIC_NUM_CHANNELS = 30;

constexpr uint32_t MusicChannelRange(int theFirst, int theLast)
{
	uint32_t aMask = 0;
	for (int c = theFirst; c <= theLast; c++)
		aMask |= 1u << c;
	return aMask;
}

// Which channels of a tune play at full volume, which are drums, which the burst: bit c for
// channel c. Tunes without a row play all 30 channels and have no layers.
struct MusicTuneChannels
{
	MusicTune tune;
	uint32_t fullChannels;
	uint32_t drumChannels;
	uint32_t burstChannels;
};

constexpr MusicTuneChannels MUSIC_TUNE_CHANNELS[] = {
	{MUSIC_TUNE_DAY, MusicChannelRange(0, 23), MusicChannelRange(24, 26), MusicChannelRange(27, 27)},
	{MUSIC_TUNE_NIGHT, MusicChannelRange(0, 29), 0, 0},
	{MUSIC_TUNE_POOL, MusicChannelRange(0, 17), MusicChannelRange(18, 28),
		MusicChannelRange(18, 24) | MusicChannelRange(29, 29)},
	{MUSIC_TUNE_FOG, MusicChannelRange(0, 15), MusicChannelRange(16, 22), MusicChannelRange(23, 23)},
	{MUSIC_TUNE_ROOF, MusicChannelRange(0, 17), MusicChannelRange(18, 20), MusicChannelRange(21, 21)},
};

class Music
{
public:
	// Loading units the loading thread's songs add, 3500 each.
	static constexpr int MUSIC_LOADING_TASKS = 7000;
	static constexpr int MUSIC_LOADING_UNITS_PER_SONG = 3500;

	VoveApp* app;
	Vorla::MusicInterface* musicInterface;
	// Fields from here on are what a saved level stores, in this order.
	MusicTune currentTune;
	MusicFile mainFile;
	MusicFile drumsFile;
	MusicFile spareFile;
	// -1 automatic; 1 starts the burst and keeps it; 2 ends a full burst at the first chance.
	int32_t burstOverride;
	float spareValueA;
	float spareValueB;
	MusicBurstState burstState;
	int32_t burstCounter;
	MusicDrumsState drumsState;
	int32_t drumsArmPosition;
	int32_t drumsCounter;
	int32_t pausePositionMain;
	int32_t pausePositionDrums;
	bool paused;
	// NOTE: the loading thread sets it when a song fails to load.
	std::atomic<bool> musicDisabled;
	int32_t fadeOutCounter;
	int32_t fadeOutDuration;

	// ---- The game's tune and its layers as the fight goes (MusicLayers.cpp) ----
	// Takes the application and its music interface from the global application object.
	Music();
	Music(const Music&) = delete;
	Music& operator=(const Music&) = delete;
	void StartGameMusic();
	void MusicUpdate();
	void UpdateMusicBurst();

	// ---- The songs, the tunes, fades and pauses (Music.cpp) ----
	// Loading thread: the songs of MUSIC_LOADING_FILES, counting their loading units.
	void MusicInit();
	void MusicTitleScreenInit();
	bool MusicCreditScreenInit();
	bool LoadSong(MusicFile theMusicFile, const char* theFileName);
	// Reads the file through the package layer and registers it with the mixer-backed
	// interface; false when it does not open, the mixer rejects it or the interface is silent.
	bool TarvLoadMusic(MusicFile theMusicFile, const char* theFileName);

	void MakeSureMusicIsPlaying(MusicTune theMusicTune);
	// Starts a tune at packed positions without stopping what plays; -1 = the tune's start.
	void PlayMusic(MusicTune theMusicTune, int theOffset = -1, int theDrumsOffset = -1);
	void PlayFromOffset(MusicFile theMusicFile, int theOffset, double theVolume);
	void StopAllMusic();
	void FadeOut(int theFadeOutDuration);
	void StartBurst();
	void GameMusicPause(bool thePause);
	void SetupVolumeForTune(MusicTune theMusicTune, float theDrumsLevel, float theBurstLevel);
	Vorla::SDLMusicStream* GetMusicHandle(MusicFile theMusicFile);
	int GetMusicOrder(MusicFile theMusicFile);

	// currentTune, the files, layers, pause positions and fade counter back to their start
	// values; the override, counters, fade duration, disabled flag and spare values stay.
	void ResetMusicState();

private:
	// ---- Pieces of the tunes (Music.cpp) ----
	// The application's interface when it is the mixer-backed one, else null.
	Vorla::SDLMusicInterface* GetSDLInterface();
	void StopMainAndDrums();
	void StartTune(MusicTune theMusicTune, int theMainOffset, int theDrumsOffset);
};
