// The game's sound effects by kind: each kind names a row of a constant table listing the sounds
// to choose from (repeats weight the choice), a random pitch range and behaviour flags. Playing
// a kind draws a variation and a pitch, refuses stacking within 9 updates, keeps at most 8
// sounds per kind, shares looping kinds by reference count and follows the game's pause.
#pragma once
#include <cstdint>
#include <mutex>

namespace Vorla
{
class SoundInstance;
}

enum FoleyType : int32_t
{
	FOLEY_NONE = -1,
	FOLEY_POINTS = 0,
	FOLEY_SPLAT,
	FOLEY_VOVEMOWER,
	FOLEY_THROW,
	FOLEY_SPAWN,
	FOLEY_CHOMP,
	FOLEY_CHOMPSOFT,
	FOLEY_PLANT,
	FOLEY_PLANT2,
	FOLEY_TAP2,
	FOLEY_BLEEP,
	FOLEY_GROAN,
	FOLEY_GROAN_VARIANT,
	FOLEY_ALTGROAN,
	FOLEY_JACKINTHEBOX,
	FOLEY_DIAMOND,
	FOLEY_ZAMBONI,
	FOLEY_THUNDER,
	FOLEY_FROZEN,
	FOLEY_SPLASH,
	FOLEY_BOWLINGIMPACT,
	FOLEY_SQUISH,
	FOLEY_BALLOON_POP,
	FOLEY_EXPLOSION,
	FOLEY_SLURP,
	FOLEY_LIMBS_POP,
	FOLEY_POGO_RIRIRA,
	FOLEY_SNOW_PEA_SPARKLES,
	FOLEY_RIRIRA_FALLING,
	FOLEY_PUFF,
	FOLEY_FUME,
	FOLEY_COIN,
	FOLEY_KERNELPULT,
	FOLEY_DIGGER_RIRIRA,
	FOLEY_JACK_SURPRISE,
	FOLEY_VASE_BREAKING,
	FOLEY_POOL_CLEANER,
	FOLEY_BASKETBALL,
	FOLEY_IGNITE,
	FOLEY_FIREPEA,
	FOLEY_GARGANTUAR_THUMP,
	FOLEY_SQUASH_HMM,
	FOLEY_MAGNETSHROOM,
	FOLEY_BUTTER,
	FOLEY_BUNGEE_SCREAM,
	FOLEY_EXPLOSION2,
	FOLEY_SHIELDHIT,
	FOLEY_SWING,
	FOLEY_BONK,
	FOLEY_RAIN,
	FOLEY_DOLPHIN_BEFORE_JUMPING,
	FOLEY_DOLPHIN_APPEARS,
	FOLEY_PLANT_WATER,
	FOLEY_RIRIRA_ENTERING_WATER,
	FOLEY_GRAVEBUSTERCHOMP,
	FOLEY_CHERRYBOMB,
	FOLEY_JALAPENO,
	FOLEY_REVERSE_EXPLOSION,
	FOLEY_PLASTICHIT,
	FOLEY_WINMUSIC,
	FOLEY_BALLOONINFLATE,
	FOLEY_BIGCHOMP,
	FOLEY_MELONIMPACT,
	FOLEY_PLANTGROW,
	FOLEY_SHOOP,
	FOLEY_JUICY,
	FOLEY_NEWSPAPER_RARRGH,
	FOLEY_NEWSPAPER_RIP,
	FOLEY_FLOOP,
	FOLEY_COFFEE,
	FOLEY_LOWGROAN,
	FOLEY_PRIZE,
	FOLEY_YUCK,
	FOLEY_THROW2,
	FOLEY_GRASSSTEP,
	FOLEY_SHOVEL,
	FOLEY_COBLAUNCH,
	FOLEY_WATERING,
	FOLEY_POLEVAULT,
	FOLEY_GRAVESTONE_RUMBLE,
	FOLEY_DIRT_RISE,
	FOLEY_FERTILIZER,
	FOLEY_PORTAL,
	FOLEY_WAKEUP,
	FOLEY_BUGSPRAY,
	FOLEY_SCREAM,
	FOLEY_PAPER,
	FOLEY_MONEYFALLS,
	FOLEY_IMP,
	FOLEY_HYDRAULIC_SHORT,
	FOLEY_HYDRAULIC,
	FOLEY_GARGANTUDEATH,
	FOLEY_CERAMIC,
	FOLEY_BOSSBOULDERATTACK,
	FOLEY_CHIME,
	FOLEY_CRAZYZUZOSHORT,
	FOLEY_CRAZYZUZOLONG,
	FOLEY_CRAZYZUZOEXTRALONG,
	FOLEY_CRAZYZUZOCRAZY,
	FOLEY_PHONOGRAPH,
	FOLEY_DANCER,
	FOLEY_FINALFANFARE,
	FOLEY_CRAZYZUZOSCREAM,
	FOLEY_CRAZYZUZOSCREAM2,
};

// Kinds the game defines, and the records the player keeps.
constexpr int NUM_FOLEY_TYPES = 104;
constexpr int MAX_FOLEY_TYPES = 110;
constexpr int MAX_FOLEY_SOUNDS = 10;
constexpr int MAX_FOLEY_INSTANCES = 8;

enum FoleyFlags : int32_t
{
	FOLEY_FLAG_LOOP = 1,			 // plays looping; a too-recent replay is not refused
	FOLEY_FLAG_ONE_INSTANCE = 2,	 // one sound at a time; further plays add a reference
	FOLEY_FLAG_GAME_PAUSE = 4,		 // stopped and restarted by GamePause
	FOLEY_FLAG_MUSIC_VOLUME = 8,	 // plays at the music volume
	FOLEY_FLAG_DONT_REPEAT = 0x10,	 // never picks the variation played last
};

// One row of the table. The sounds are the addresses of the sound resource variables, read
// when the sound plays; the first null ends the list.
struct FoleyParams
{
	FoleyType foleyType;
	float pitchRange;
	int64_t* sounds[MAX_FOLEY_SOUNDS];
	int32_t flags;
};

// One playing slot of a kind; free while refCount is 0.
struct FoleyInstance
{
	Vorla::SoundInstance* soundInstance = nullptr;
	int32_t refCount = 0;
	bool paused = false;
	uint32_t startUpdate = 0;
	int32_t pauseOffset = 0;
};

struct FoleyTypeData
{
	FoleyInstance instances[MAX_FOLEY_INSTANCES];
	int32_t lastVariation = -1;
};

// The installed table and its row count; both null and 0 until TarvFoleyInitialize.
// NOTE: the loading thread installs them; they change together under gFoleyParamMutex.
extern const FoleyParams* gFoleyParamArray;
extern int gFoleyParamArraySize;
extern std::mutex gFoleyParamMutex;

// The game's table of NUM_FOLEY_TYPES rows (game/VoveFoleyParams.cpp).
extern const FoleyParams gVoveFoleyParamArray[NUM_FOLEY_TYPES];

void TarvFoleyInitialize(const FoleyParams* theParamArray, int theParamArraySize);
void TarvFoleyDispose();
// The row of a kind, or null before the table is installed or for a kind past its rows.
const FoleyParams* LookupFoley(FoleyType theFoleyType);

class TarvFoley
{
public:
	FoleyTypeData typeData[MAX_FOLEY_TYPES];

	TarvFoley() = default;
	TarvFoley(const TarvFoley&) = delete;
	TarvFoley& operator=(const TarvFoley&) = delete;

	// Draws the pitch offset from the row's range (none for a range of 0), then plays.
	void PlayFoley(FoleyType theFoleyType);
	void PlayFoleyPitch(FoleyType theFoleyType, float thePitch);
	void StopFoley(FoleyType theFoleyType);
	bool IsFoleyPlaying(FoleyType theFoleyType);
	void GamePause(bool theEnteringPause);
	void CancelPausedFoley();
	void RehookupSoundWithMusicVolume();
	// Volume = music volume / sound-effect volume, so the manager's product plays it at the
	// music volume; 0 when the sound-effect volume is below 0.000001.
	void ApplyMusicVolume(FoleyInstance* theFoleyInstance);

	void SoundSystemReleaseFinishedInstances(FoleyTypeData* theFoleyTypeData);
	// Releases finished, unpaused instances of every installed kind.
	void SoundSystemReleaseFinishedInstances();
	bool SoundSystemHasFoleyPlayedTooRecently(FoleyTypeData* theFoleyTypeData);
	// The first slot with references, or null.
	FoleyInstance* SoundSystemFindInstance(FoleyTypeData* theFoleyTypeData);
	// The index of the first free slot, or -1 when all are busy.
	int SoundSystemGetFreeInstanceIndex(FoleyTypeData* theFoleyTypeData);
};

// Playback positions are not kept: pausing restarts a sound from its beginning.
class TarvDSoundInstance
{
public:
	explicit TarvDSoundInstance(Vorla::SoundInstance* theSoundInstance) : soundInstance(theSoundInstance) {}
	int GetSoundPosition() { return 0; }
	void SetSoundPosition(int) {}

	Vorla::SoundInstance* soundInstance;
};
