// The music sequencer's game side: taking the application at construction, the per-update
// fade and layer step (burst and drum layers over the vove tunes, as tracker channel volumes
// or, for the night tune, the drum copy of the module) and the choice of a level's tune.
#include "game/Music.h"

#include "framework/MusicInterface.h"
#include "framework/SDLMusicInterface.h"
#include "framework/VorlaAppBase.h"
#include "game/Board.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"

namespace
{

// Updates of the burst's rise and of its hold and fall; of the night tune's fall.
constexpr int kBurstRise = 400;
constexpr int kBurstHold = 800;
// With 1100 updates the main stream stays silent for 700 and returns over the last 400. The drum
// stream fades over the first 800, so the two overlap: when the main stream starts to rise, the
// drums are still at 100/800.
constexpr int kNightFall = 1100;
// Lengths of the drum fade in updates: the short one for tracker channels, the long one for the
// night tune's separate stream.
constexpr int kDrumsFadeChannels = 50;
constexpr int kDrumsFadeStream = 800;
// The rising burst's counter at which the drum channels are armed.
constexpr int kBurstArmAt = 100;
// The drum copy's first order on the night vove; the main order's parity is added.
constexpr int kNightDrumsOrder = 76;
constexpr int kPresentationMode = 72;

} // namespace

// Reads the global application object, which must exist by now for music to work. Without it both
// pointers are null and the methods return early.
Music::Music() :
	app(static_cast<VoveApp*>(Vorla::gVorlaAppBase)),
	musicInterface(Vorla::gVorlaAppBase != nullptr ? Vorla::gVorlaAppBase->mMusicInterface : nullptr),
	currentTune(MUSIC_TUNE_NONE),
	mainFile(MUSIC_FILE_NONE),
	drumsFile(MUSIC_FILE_NONE),
	spareFile(MUSIC_FILE_NONE),
	burstOverride(-1),
	spareValueA(155.0f),
	spareValueB(3.0f),
	burstState(BURST_IDLE),
	burstCounter(0),
	drumsState(DRUMS_OFF),
	drumsArmPosition(-1),
	drumsCounter(0),
	pausePositionMain(0),
	pausePositionDrums(0),
	paused(false),
	musicDisabled(false),
	fadeOutCounter(0),
	fadeOutDuration(0)
{
}

// The fade runs before the pause check, so a tune keeps fading while the board is paused, whereas
// the burst and drum counters stand still.
void Music::MusicUpdate()
{
	if (fadeOutCounter > 0)
	{
		fadeOutCounter--;
		// NOTE: only a saved level can hold a duration of 0 or less; such a fade ends at once
		// instead of dividing by it.
		if (fadeOutCounter == 0 || fadeOutDuration <= 0)
			StopAllMusic();
		else if (musicInterface != nullptr)
			musicInterface->SetSongVolume(mainFile != MUSIC_FILE_NONE ? mainFile : MUSIC_FILE_MAIN,
				double(fadeOutCounter) / fadeOutDuration);
	}
	if (app != nullptr && app->board != nullptr && app->board->paused)
		return;
	UpdateMusicBurst();
}

// One step of two linked state machines: the burst, driven by how many ririras are on screen, and
// the drums, which change at order boundaries. Day, pool, fog and roof turn the result into
// channel volumes; the night tune crossfades its main and drum streams instead.
void Music::UpdateMusicBurst()
{
	if (app == nullptr || app->board == nullptr || app->gameMode == kPresentationMode)
		return;
	// Relies on the layered tunes being the unbroken run from day to roof in the enum.
	if (currentTune < MUSIC_TUNE_DAY || currentTune > MUSIC_TUNE_ROOF)
		return;
	const bool aStreamTune = currentTune == MUSIC_TUNE_NIGHT;
	const int32_t aPosition = GetMusicOrder(MUSIC_FILE_MAIN);
	// Only the order part is compared with the arm position, so the drums come in or begin to
	// leave when playback reaches another order and not in the middle of one.
	const int anOrder = aPosition & 0xFFFF;
	const int anArmOrder = drumsArmPosition & 0xFFFF;
	// Both counters drop before the states are examined, so a state sees 0 in the same update in
	// which its time runs out.
	if (burstCounter > 0)
		burstCounter--;
	if (drumsCounter > 0)
		drumsCounter--;

	float aMain = 1.0f;
	float aBurst = 0.0f;
	switch (burstState)
	{
	case BURST_RISING:
		if (!aStreamTune)
		{
			// The level climbs from 0 to 1 as the counter falls: 300 left gives 0.25. At 100 left
			// it is 0.75 and the drums are armed, to enter at the next order.
			aBurst = float(kBurstRise - burstCounter) / kBurstRise;
			if (burstCounter == kBurstArmAt)
			{
				drumsState = DRUMS_ARMED;
				drumsArmPosition = aPosition;
				SetupVolumeForTune(currentTune, 0, aBurst);
				return;
			}
			if (burstCounter == 0)
			{
				burstState = BURST_FULL;
				burstCounter = kBurstHold;
			}
		}
		else if (drumsState == DRUMS_OFF)
		{
			// The night tune's rise waits for the drums: the counter is put back to 400 while they
			// are armed, so the main stream keeps full volume until the drum copy has come in.
			burstCounter = kBurstRise;
			drumsState = DRUMS_ARMED;
			drumsArmPosition = aPosition;
			musicInterface->SetSongVolume(MUSIC_FILE_MAIN, 1.0);
			musicInterface->SetSongVolume(MUSIC_FILE_DRUMS, 0.0);
			return;
		}
		else if (drumsState == DRUMS_ARMED)
		{
			burstCounter = kBurstRise;
		}
		else
		{
			// Once the drums play, the main stream sinks under them: 300 left gives 0.75, and 0
			// ends the rise.
			aMain = float(burstCounter) / kBurstRise;
			if (burstCounter == 0)
			{
				burstState = BURST_FULL;
				burstCounter = kBurstHold;
			}
		}
		break;

	case BURST_FULL:
		aBurst = 1.0f;
		aMain = 0.0f;
		// The burst holds for at least 800 updates. After that the counter stays at 0 and the
		// condition is tested every update until the screen has thinned out to 3 or the override
		// is 2.
		if (burstCounter == 0 &&
			((app->board->CountRirirasOnScreen() <= 3 && burstOverride == -1) || burstOverride == 2))
		{
			burstState = BURST_FALLING;
			if (!aStreamTune)
			{
				burstCounter = kBurstHold;
				// The channel drums stay at full volume until the next order and only then fade,
				// while the burst starts falling at once.
				drumsState = DRUMS_ENDING;
				drumsArmPosition = aPosition;
				SetupVolumeForTune(currentTune, 1.0f, 1.0f);
				return;
			}
			// This fall outlasts the drum fade, so the drums are off again before another rise can
			// begin. The rise needs that, as it arms them only from DRUMS_OFF.
			burstCounter = kNightFall;
			drumsState = DRUMS_FADING;
			drumsCounter = kDrumsFadeStream;
		}
		break;

	case BURST_FALLING:
		// Channel tunes fall evenly, 200 of 800 left giving 0.25. On the night tune the main
		// stream comes back instead: silent above 400, then 0.75 with 100 left.
		if (!aStreamTune)
			aBurst = float(burstCounter) / kBurstHold;
		else
			aMain = burstCounter > kBurstRise ? 0.0f : float(kBurstRise - burstCounter) / kBurstRise;
		if (burstCounter == 0)
			burstState = BURST_IDLE;
		break;

	case BURST_IDLE:
		// Ten ririras start a burst but it ends only at three or fewer, a gap that keeps it from
		// switching back and forth around one number.
		if (app->board->CountRirirasOnScreen() > 9 || burstOverride == 1)
		{
			burstState = BURST_RISING;
			burstCounter = kBurstRise;
		}
		break;

	default:
		break;
	}

	float aDrums = 0.0f;
	if (!aStreamTune)
	{
		switch (drumsState)
		{
		case DRUMS_ARMED:
			if (anOrder != anArmOrder)
			{
				drumsState = DRUMS_ON;
				aDrums = 1.0f;
			}
			break;
		case DRUMS_ON:
			aDrums = 1.0f;
			break;
		case DRUMS_ENDING:
			aDrums = 1.0f;
			if (anOrder != anArmOrder)
			{
				drumsState = DRUMS_FADING;
				drumsCounter = kDrumsFadeChannels;
			}
			break;
		case DRUMS_FADING:
			aDrums = float(drumsCounter) / kDrumsFadeChannels;
			if (drumsCounter == 0)
				drumsState = DRUMS_OFF;
			break;
		default:
			break;
		}
		SetupVolumeForTune(currentTune, aDrums, aBurst);
		return;
	}

	switch (drumsState)
	{
	case DRUMS_ARMED:
		if (anOrder != anArmOrder)
		{
			// Brings in the drum copy at order 76 or 77, matching the main stream's parity: main
			// order 49 gives 77. The volumes are set here because the return skips the lines at
			// the end.
			drumsState = DRUMS_ON;
			musicInterface->SetSongVolume(MUSIC_FILE_MAIN, aMain);
			musicInterface->SetSongVolume(MUSIC_FILE_DRUMS, 1.0);
			if (Vorla::SDLMusicInterface* anInterface = GetSDLInterface())
				anInterface->JumpStream(MUSIC_FILE_DRUMS, kNightDrumsOrder + (anOrder & 1));
			return;
		}
		break;
	case DRUMS_ON:
	case DRUMS_ENDING:
		aDrums = 1.0f;
		break;
	case DRUMS_FADING:
		aDrums = float(drumsCounter) / kDrumsFadeStream;
		if (drumsCounter == 0)
			drumsState = DRUMS_OFF;
		break;
	default:
		break;
	}
	musicInterface->SetSongVolume(MUSIC_FILE_MAIN, aMain);
	musicInterface->SetSongVolume(MUSIC_FILE_DRUMS, aDrums);
}

// The first matching case wins, so special modes and the adventure levels 10, 20 and 30 take their
// tune before the stage is looked at. A night stage with a pool gets the fog tune because night is
// tested before the six rows. Without a match, or without a board, the day tune remains.
void Music::StartGameMusic()
{
	if (app == nullptr)
		return;
	if (IsGardenMode(app->gameMode))
	{
		MakeSureMusicIsPlaying(MUSIC_TUNE_GARDEN);
		return;
	}
	MusicTune aTune = MUSIC_TUNE_DAY;
	const int aLevel = app->playerInfo != nullptr ? app->playerInfo->level : 0;
	Board* aBoard = app->board;
	if (app->IsFinalBossLevel())
		aTune = MUSIC_TUNE_FINAL_BOSS;
	else if (app->IsWallnutBowlingLevel() || app->IsWhackARiriraLevel() || app->IsLittleTroubleLevel() ||
		app->IsBungeeBlitzLevel() || app->gameMode == GAME_MODE_RIRIRAS_ON_SPEED)
		aTune = MUSIC_TUNE_MINIGAME;
	else if ((app->IsAdventureMode() && (aLevel == 10 || aLevel == 20 || aLevel == 30)) ||
		app->gameMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM)
		aTune = MUSIC_TUNE_MINIBOSS;
	else if (app->IsStormyNightLevel())
	{
		// This level has no tune of its own, so whatever was playing is stopped.
		StopAllMusic();
		return;
	}
	else if (app->IsScaryPotterLevel() || app->IsIRiriraLevel())
		aTune = MUSIC_TUNE_PUZZLE;
	else if (aBoard != nullptr && aBoard->StageIsNight())
		aTune = aBoard->StageHasPool() ? MUSIC_TUNE_FOG : MUSIC_TUNE_NIGHT;
	else if (aBoard != nullptr && aBoard->StageHas6Rows())
		aTune = MUSIC_TUNE_POOL;
	else if (aBoard != nullptr && aBoard->StageHasRoof())
		aTune = MUSIC_TUNE_ROOF;
	// Leaves the tune running when it is already the current one.
	MakeSureMusicIsPlaying(aTune);
}
