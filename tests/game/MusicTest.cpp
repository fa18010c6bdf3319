// The music sequencer on the real music interface over SDL's dummy audio device, its mixer
// unhooked so that each test renders 10 ms of music between updates. The main module and its
// drum copy are an extended test module of 30 channels and 232 orders; the board is the least
// one, with zombies added to its pool, and the game mode and player level are set per test.
#include "game/Music.h"

#include "framework/Common.h"
#include "framework/DummyMusicInterface.h"
#include "framework/SDLMusicInterface.h"
#include "framework/SDLMusicMixer.h"
#include "framework/SDLSoundManager.h"
#include "game/Board.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MusicRenderTestKit.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TempDir.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TrackerModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

using TarvonTest::MakeXmModule;
using TarvonTest::MaxDifference;
using TarvonTest::Packed;
using TarvonTest::XmModuleSpec;

namespace MusicTestFile
{
using namespace Vorla;

// Frames of one game update at 44100 Hz, and updates one order of the test module lasts.
constexpr int kUpdateFrames = 441;
// 16 * 882 is 14112 frames an order, which at 441 frames an update makes 32 updates. The tests
// below count in this unit to land just past an order's start.
constexpr int kUpdatesPerOrder = 16 * 882 / kUpdateFrames;

// Drives the sequencer by hand: a test asks for a tune, then each Step runs one update and mixes
// 10 ms, so stream positions move in lockstep with the update counters and the expected volumes
// can be given exactly per update.
class MusicTest : public ::testing::Test
{
protected:
	// The order matters. The interface has to be in the application before Music is built, because
	// Music takes no arguments and finds both by itself; the last two assertions check that it
	// did.
	void SetUp() override
	{
		mManager = std::make_unique<SDLSoundManager>();
		ASSERT_TRUE(mManager->Initialized());
		mInterface = new SDLMusicInterface();
		ASSERT_TRUE(mInterface->mMixerOpen);
		// With the mixer still hooked to the device, the audio callback would move the streams on
		// as well, and the orders seen by a test would depend on timing.
		mInterface->mMixer->Unhook();
		mApp = std::make_unique<VoveApp>();
		mApp->mMusicInterface = mInterface;
		mBoard = std::make_unique<Board>(mApp.get());
		mApp->board = mBoard.get();
		mApp->playerInfo = &mPlayer;
		mMusic = std::make_unique<Music>();
		ASSERT_EQ(mMusic->app, mApp.get());
		ASSERT_EQ(mMusic->musicInterface, mInterface);
	}

	// Also runs after a SetUp that stopped at a failed assertion, so the application may not exist
	// yet. Music goes first, while the application and interface it points to still live.
	void TearDown() override
	{
		mMusic.reset();
		if (mApp)
		{
			// The board and the player belong to the fixture, so the application is left holding
			// neither when it is destroyed.
			mApp->board = nullptr;
			mApp->playerInfo = nullptr;
		}
		mBoard.reset();
		mApp.reset();
		mManager.reset();
	}

	// The same bytes go into both slots, so the drum copy has the same orders and rows as the main
	// song and differs just in where it is started.
	void LoadSongs(const XmModuleSpec& theSpec = {})
	{
		const std::vector<uint8_t> aBytes = MakeXmModule(theSpec);
		ASSERT_TRUE(mInterface->LoadMusicFromMemory(MUSIC_FILE_MAIN, MUSIC_MAIN_FILE_NAME, aBytes));
		ASSERT_TRUE(mInterface->LoadMusicFromMemory(MUSIC_FILE_DRUMS, MUSIC_MAIN_FILE_NAME, aBytes));
	}

	// One game update as the application runs it, then 10 ms of music. mOrderAtUpdate is the
	// main stream's order the update saw.
	std::vector<int16_t> Step()
	{
		// Read before the updates and the mix: mixing may carry the stream into the next order,
		// and a read after it would name an order the sequencer has not reacted to yet.
		mOrderAtUpdate = Order(MUSIC_FILE_MAIN);
		mInterface->Update();
		mMusic->MusicUpdate();
		// Two samples a frame, for left and right.
		std::vector<int16_t> aOut(size_t(kUpdateFrames) * 2);
		mInterface->mMixer->Mix(aOut.data(), kUpdateFrames);
		return aOut;
	}

	void Steps(int theUpdates)
	{
		for (int i = 0; i < theUpdates; i++)
			Step();
	}

	int Channel(int theChannel) { return mInterface->GetChannelVolume(MUSIC_FILE_MAIN, theChannel); }
	// A position packs the order in its low 16 bits and the row within the order above them; the
	// mask drops the row.
	int Order(MusicFile theFile) { return mInterface->GetMusicOrder(theFile) & 0xFFFF; }
	// The mixer's own scale, 0 to 128, unlike the 0.0 to 1.0 of GetMusicInfo's mVolume.
	int StreamVolume(MusicFile theFile) { return mInterface->mMixer->GetVolume(mInterface->GetMusicHandle(theFile)); }

	// Takes zombies straight from the pool and sets just these two fields. Calls add up, so a test
	// that wants an exact count frees the pool first.
	void AddRiriras(int theCount)
	{
		for (int i = 0; i < theCount; i++)
		{
			Ririra* aRirira = mBoard->zombies.DataArrayAlloc();
			aRirira->hasHead = true;
			aRirira->fromWave = 0;
		}
	}

	// Declared first, so the dummy driver is chosen before SetUp opens any audio and stays chosen
	// until the other members are gone.
	TarvonTest::ScopedEnv mDriver{"SDL_AUDIODRIVER", "dummy"};
	std::unique_ptr<SDLSoundManager> mManager;
	SDLMusicInterface* mInterface = nullptr; // owned by the application
	std::unique_ptr<VoveApp> mApp;
	std::unique_ptr<Board> mBoard;
	PlayerInfo mPlayer;
	std::unique_ptr<Music> mMusic;
	int mOrderAtUpdate = -1;
};

TEST_F(MusicTest, EveryTuneStartsAtItsOrder)
{
	LoadSongs();
	// Indexed by the tune's number less one: tune 1 starts at order 0 and tune 12 at order 158.
	const int aStarts[] = {0, 48, 94, 125, 184, 122, 152, 221, 177, 166, 212, 158};
	for (int aTune = 1; aTune <= 12; aTune++)
	{
		SCOPED_TRACE(aTune);
		mMusic->MakeSureMusicIsPlaying(static_cast<MusicTune>(aTune));
		EXPECT_EQ(mMusic->currentTune, aTune);
		EXPECT_EQ(mMusic->mainFile, MUSIC_FILE_MAIN);
		EXPECT_EQ(mInterface->GetMusicOrder(MUSIC_FILE_MAIN), Packed(aStarts[aTune - 1], 0));
		EXPECT_TRUE(mInterface->IsPlaying(MUSIC_FILE_MAIN));
		EXPECT_EQ(StreamVolume(MUSIC_FILE_MAIN), 128);
		// The tunes follow each other without a stop between them, so this also checks that the
		// drum copy ends when the tune after the night one begins.
		EXPECT_EQ(mInterface->IsPlaying(MUSIC_FILE_DRUMS), aTune == MUSIC_TUNE_NIGHT);
	}
}

TEST_F(MusicTest, TheNightTunesDrumCopyPlaysSilentlyFromOrder92)
{
	LoadSongs();
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_NIGHT);
	EXPECT_EQ(mMusic->drumsFile, MUSIC_FILE_DRUMS);
	EXPECT_EQ(mInterface->GetMusicOrder(MUSIC_FILE_DRUMS), Packed(92, 0));
	EXPECT_EQ(StreamVolume(MUSIC_FILE_DRUMS), 0);
	EXPECT_EQ(mInterface->GetMusicInfo(MUSIC_FILE_DRUMS)->mVolume, 0.0);
	// 34 updates: the 32 of order 92 and two more, so the stream is surely inside order 93. It
	// moves on although nothing of it is heard.
	Steps(kUpdatesPerOrder + 2);
	EXPECT_EQ(Order(MUSIC_FILE_DRUMS), 93);
	EXPECT_EQ(StreamVolume(MUSIC_FILE_DRUMS), 0);
}

TEST_F(MusicTest, TheDayTuneSoundsLikeTheModuleWithoutItsLayerChannels)
{
	LoadSongs();
	mBoard->background = BACKGROUND_DAY;
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_DAY);
	for (int c = 0; c < 30; c++)
		EXPECT_EQ(Channel(c), c < 24 ? 128 : 0) << c;

	// The day tune has no use for channels 28 and 29 either.
	XmModuleSpec aWithout;
	// The reference leaves out the six channels the tune mutes. It plays from the module's
	// beginning, so the match also needs the day tune to start there.
	aWithout.mOmitChannels = {24, 25, 26, 27, 28, 29};
	SDLMusicMixer aReference;
	const std::vector<uint8_t> aBytes = MakeXmModule(aWithout);
	SDLMusicStream* aStream = aReference.LoadModule(aBytes.data(), aBytes.size());
	ASSERT_NE(aStream, nullptr);
	aReference.Play(aStream, true);
	for (int i = 0; i < 3 * kUpdatesPerOrder; i++)
	{
		std::vector<int16_t> anExpected(size_t(kUpdateFrames) * 2);
		aReference.Mix(anExpected.data(), kUpdateFrames);
		// Compared over 96 updates, three whole orders, with a difference of one sample unit
		// allowed.
		ASSERT_LE(MaxDifference(Step(), anExpected), 1) << "update " << i;
	}
}

TEST_F(MusicTest, TenZombiesOnScreenOrTheOverrideStartTheBurst)
{
	LoadSongs();
	struct Case
	{
		const char* mName;
		int mRiriras;
		int mOverride;
		MusicBurstState mState;
		int mCounter;
	};
	// An override of -1 leaves the choice to the zombie count and 1 starts the burst with no
	// zombies at all; 5 stands for any other value and changes nothing, so nine stay idle and ten
	// start it.
	const Case aCases[] = {
		{"nine", 9, -1, BURST_IDLE, 0},
		{"ten", 10, -1, BURST_RISING, 400},
		{"override with none", 0, 1, BURST_RISING, 400},
		{"other override, nine", 9, 5, BURST_IDLE, 0},
		{"other override, ten", 10, 5, BURST_RISING, 400},
	};
	for (const Case& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		mBoard->zombies.DataArrayFreeAll();
		AddRiriras(aCase.mRiriras);
		// Each case begins from silence with the counter at zero, so a burst started by the case
		// before cannot pass for this one's.
		mMusic->StopAllMusic();
		mMusic->burstOverride = aCase.mOverride;
		mMusic->burstCounter = 0;
		mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_DAY);
		Step();
		EXPECT_EQ(mMusic->burstState, aCase.mState);
		// The update that starts the burst loads 400 and does not count down yet, so the full rise
		// takes 401 updates from idle.
		EXPECT_EQ(mMusic->burstCounter, aCase.mCounter);
	}
}

TEST_F(MusicTest, OnTheDayVoveTheBurstRisesAndTheDrumsJoinAtTheNextOrder)
{
	LoadSongs();
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_DAY);
	AddRiriras(10);
	Step();
	ASSERT_EQ(mMusic->burstState, BURST_RISING);
	bool anArmed = false;
	int anArmOrder = -1;
	bool aJoined = false;
	while (mMusic->burstState == BURST_RISING)
	{
		Step();
		// The update that ends the rise has already loaded the counter with the hold time, so it
		// is taken as 0 here, where channel 27 must be at its full 128.
		const int aCounter = mMusic->burstState == BURST_RISING ? mMusic->burstCounter : 0;
		SCOPED_TRACE(aCounter);
		// The burst channel rises in a straight line: 32 with 300 updates left, 96 with 100 left,
		// 128 at the end.
		ASSERT_EQ(Channel(27), static_cast<int>(128 * (400 - aCounter) / 400));
		// The drums are armed 100 updates before the rise ends. An order lasts 32, so a new one is
		// sure to come in time for them to join.
		if (aCounter == 100)
		{
			anArmed = true;
			anArmOrder = mOrderAtUpdate;
			EXPECT_EQ(mMusic->drumsState, DRUMS_ARMED);
		}
		// Uses the order the update saw, since that is what the sequencer compares. The drum
		// channels then jump from 0 to 128 with no ramp.
		aJoined = aJoined || (anArmed && mOrderAtUpdate != anArmOrder);
		for (int c = 24; c <= 26; c++)
			ASSERT_EQ(Channel(c), aJoined ? 128 : 0) << c;
	}
	EXPECT_TRUE(aJoined);
	EXPECT_EQ(mMusic->burstState, BURST_FULL);
	EXPECT_EQ(mMusic->burstCounter, 800);
	for (int c = 0; c < 24; c++)
		EXPECT_EQ(Channel(c), 128) << c;
}

TEST_F(MusicTest, TheBurstHoldsThenFallsWhileTheDrumsStopAtTheNextOrder)
{
	LoadSongs();
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_DAY);
	AddRiriras(10);
	// One update to start the burst and 400 to raise it.
	Steps(1 + 400);
	ASSERT_EQ(mMusic->burstState, BURST_FULL);
	// Held for 800 updates, and beyond while more than 3 zombies remain.
	Steps(850);
	EXPECT_EQ(mMusic->burstState, BURST_FULL);
	mBoard->zombies.DataArrayFreeAll();
	AddRiriras(3);
	Step();
	ASSERT_EQ(mMusic->burstState, BURST_FALLING);
	EXPECT_EQ(mMusic->drumsState, DRUMS_ENDING);
	// The drums do not stop with the burst: they play at full level until the order changes, so
	// the order at the fall is kept to compare with.
	const int anEndOrder = mOrderAtUpdate;
	EXPECT_EQ(Channel(27), 128);
	// The last pass is the update that sees the new order. It moves the drums to fading but still
	// leaves them at 128.
	do
	{
		Step();
		EXPECT_EQ(Channel(25), 128);
	} while (mOrderAtUpdate == anEndOrder);
	EXPECT_EQ(mMusic->drumsState, DRUMS_FADING);
	// The fade takes 50 updates: the first gives 125 (128 * 0.98, cut to an integer), the one with
	// 25 left gives 64, and the last gives 0 and turns the drums off.
	for (int i = 49; i >= 0; i--)
	{
		Step();
		ASSERT_EQ(Channel(25), static_cast<int>(128 * (float(i) / 50))) << i;
	}
	EXPECT_EQ(mMusic->drumsState, DRUMS_OFF);
	while (mMusic->burstState == BURST_FALLING)
	{
		Step();
		// The burst channel falls over 800 updates, twice as long as it rose; with 400 left it
		// stands at 64.
		ASSERT_EQ(Channel(27), static_cast<int>(128.0f * float(mMusic->burstCounter) / 800)) << mMusic->burstCounter;
	}
	EXPECT_EQ(mMusic->burstState, BURST_IDLE);
}

TEST_F(MusicTest, OnThePoolVoveASharedChannelTakesTheLargerLevel)
{
	LoadSongs();
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_POOL);
	AddRiriras(10);
	std::set<MusicDrumsState> aDrumStates;
	for (int i = 0; i < 1400; i++)
	{
		// The rise ends at update 400 and the 800 held updates at 1200, so at 1250 the fall begins
		// at once. The 150 updates left cover the wait for a new order, at most 32, and the drums'
		// fade of 50.
		if (i == 1250)
			mBoard->zombies.DataArrayFreeAll();
		Step();
		aDrumStates.insert(mMusic->drumsState);
		SCOPED_TRACE(i);
		// 25 is a drum channel only, 29 a burst channel only, 18 both.
		ASSERT_EQ(Channel(18), std::max(Channel(25), Channel(29)));
		// A channel of neither layer stays at full level throughout.
		ASSERT_EQ(Channel(17), 128);
	}
	EXPECT_EQ(aDrumStates.size(), 5u) << "every drum state was seen";
}

TEST_F(MusicTest, OnTheNightVoveTheDrumCopyTakesOver)
{
	LoadSongs();
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_NIGHT);
	AddRiriras(10);
	// The first update starts the burst and the second arms the drums.
	Steps(2);
	ASSERT_EQ(mMusic->drumsState, DRUMS_ARMED);
	const int anArmOrder = mOrderAtUpdate;
	do
	{
		Step();
		// Unlike on the day lawn, the countdown waits at 400 until the drums have come in, so the
		// main stream does not fade before something replaces it.
		EXPECT_EQ(mMusic->burstCounter, 400);
	} while (mOrderAtUpdate == anArmOrder && mMusic->drumsState == DRUMS_ARMED);
	// The update that sees the new order starts the drums at the order of matching parity.
	const int aMainOrder = mOrderAtUpdate;
	ASSERT_NE(aMainOrder, anArmOrder);
	ASSERT_EQ(mMusic->drumsState, DRUMS_ON);
	// From main order 49 the drums start at 77, from order 50 at 76. The row is still 0 after the
	// 10 ms mixed since.
	EXPECT_EQ(mInterface->GetMusicOrder(MUSIC_FILE_DRUMS), Packed(76 + (aMainOrder & 1), 0));
	EXPECT_EQ(StreamVolume(MUSIC_FILE_DRUMS), 128);

	// The main stream fades out over 400 updates.
	for (int i = 399; i >= 0; i--)
	{
		Step();
		ASSERT_EQ(mInterface->GetMusicInfo(MUSIC_FILE_MAIN)->mVolume, float(i) / 400) << i;
	}
	EXPECT_EQ(mMusic->burstState, BURST_FULL);
	EXPECT_EQ(StreamVolume(MUSIC_FILE_MAIN), 0);
	// Uses up the whole hold, so that the next update falls as soon as the zombies are gone.
	Steps(800);
	mBoard->zombies.DataArrayFreeAll();
	Step();
	ASSERT_EQ(mMusic->burstState, BURST_FALLING);
	// Here the drums fade from the first falling update, without the wait for a new order that the
	// day tune has.
	ASSERT_EQ(mMusic->drumsState, DRUMS_FADING);
	// The fall lasts 1100 updates. The drums fade over the first 800 and the main stream returns
	// over the last 400, so the two overlap for 100: with 350 left the drums are at 0.0625 and the
	// main stream at 0.125.
	for (int i = 1099; i >= 0; i--)
	{
		Step();
		SCOPED_TRACE(i);
		const double aDrums = i >= 300 ? float(i - 300) / 800 : 0.0;
		ASSERT_EQ(mInterface->GetMusicInfo(MUSIC_FILE_DRUMS)->mVolume, i >= 300 ? aDrums : 0.0);
		const double aMain = i > 400 ? 0.0 : float(400 - i) / 400;
		ASSERT_EQ(mInterface->GetMusicInfo(MUSIC_FILE_MAIN)->mVolume, aMain);
	}
	EXPECT_EQ(mMusic->burstState, BURST_IDLE);
	EXPECT_EQ(mMusic->drumsState, DRUMS_OFF);
}

TEST_F(MusicTest, AFadeOutLowersTheMainStreamThenStopsEverything)
{
	LoadSongs();
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_NIGHT);
	mMusic->FadeOut(200);
	// The board goes in the middle of the fade, which must run to its end without one.
	mBoard.reset();
	mApp->board = nullptr;
	// 100 of 200 updates leave half the volume, 64 of 128. After 99 more the counter is at 1 and
	// the stream still plays; the next update stops it.
	Steps(100);
	EXPECT_EQ(StreamVolume(MUSIC_FILE_MAIN), 64);
	Steps(99);
	EXPECT_TRUE(mInterface->IsPlaying(MUSIC_FILE_MAIN));
	Step();
	EXPECT_FALSE(mInterface->IsPlaying(MUSIC_FILE_MAIN));
	EXPECT_FALSE(mInterface->IsPlaying(MUSIC_FILE_DRUMS));
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_NONE);
	EXPECT_EQ(mMusic->drumsFile, MUSIC_FILE_NONE);
	EXPECT_EQ(mMusic->fadeOutCounter, 0);
	EXPECT_EQ(mMusic->fadeOutDuration, 200);
}

TEST_F(MusicTest, AFadeOfNoDurationEndsAtOnce)
{
	LoadSongs();
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_DAY);
	// Set directly, because a counter with no duration has no ratio to take a volume from. The
	// music must stop in the first update and not after 50.
	mMusic->fadeOutCounter = 50;
	mMusic->fadeOutDuration = 0;
	Step();
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_NONE);
	EXPECT_FALSE(mInterface->IsPlaying(MUSIC_FILE_MAIN));
}

TEST_F(MusicTest, ResumingAHaltedNightTuneRestartsBothStreamsWhereTheyWere)
{
	LoadSongs();
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_NIGHT);
	// One order and 7 updates, so the position has a row as well as an order and a resume that
	// restored the order alone would be caught.
	Steps(kUpdatesPerOrder + 7);
	const int32_t aMain = mInterface->GetMusicOrder(MUSIC_FILE_MAIN);
	const int32_t aDrums = mInterface->GetMusicOrder(MUSIC_FILE_DRUMS);
	ASSERT_NE(aMain >> 16, 0) << "a row within the order";
	mMusic->GameMusicPause(true);
	EXPECT_TRUE(mMusic->paused);
	EXPECT_EQ(mMusic->pausePositionMain, aMain);
	EXPECT_EQ(mMusic->pausePositionDrums, aDrums);
	// Stops the streams behind the sequencer's back. Resuming must then start them again from the
	// saved positions, as there is no paused stream left to continue.
	mInterface->StopAllMusic();
	mMusic->GameMusicPause(false);
	EXPECT_FALSE(mMusic->paused);
	EXPECT_EQ(mInterface->GetMusicOrder(MUSIC_FILE_MAIN), aMain);
	EXPECT_EQ(mInterface->GetMusicOrder(MUSIC_FILE_DRUMS), aDrums);
	EXPECT_TRUE(mInterface->IsPlaying(MUSIC_FILE_MAIN));
	EXPECT_TRUE(mInterface->IsPlaying(MUSIC_FILE_DRUMS));
}

TEST_F(MusicTest, PausingKeepsThePositionAndResumesThePausedStreams)
{
	LoadSongs();
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_DAY);
	Steps(5);
	mMusic->GameMusicPause(true);
	const int32_t aPosition = mInterface->GetMusicOrder(MUSIC_FILE_MAIN);
	Steps(20);
	EXPECT_EQ(mInterface->GetMusicOrder(MUSIC_FILE_MAIN), aPosition);
	mMusic->GameMusicPause(false);
	Steps(3);
	// The row sits in the high bits, so a later row compares greater. This holds because the 8
	// updates played stay within one order of 32; at a new order the row would drop to 0.
	EXPECT_GT(mInterface->GetMusicOrder(MUSIC_FILE_MAIN), aPosition);
}

TEST_F(MusicTest, MakingSureOfTheCurrentTuneKeepsItsPosition)
{
	LoadSongs();
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_POOL);
	Steps(10);
	const int32_t aPosition = mInterface->GetMusicOrder(MUSIC_FILE_MAIN);
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_POOL);
	EXPECT_EQ(mInterface->GetMusicOrder(MUSIC_FILE_MAIN), aPosition);

	// With music disabled, a request for another tune still stops the one playing, but starts
	// none.
	mMusic->musicDisabled = true;
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_DAY);
	EXPECT_FALSE(mInterface->IsPlaying(MUSIC_FILE_MAIN));
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_NONE);
}

TEST_F(MusicTest, EachLevelKindGetsItsTune)
{
	LoadSongs();
	struct Case
	{
		const char* mName;
		int mMode;
		int mLevel;
		int mBackground;
		MusicTune mTune;
	};
	// Some rows differ in one respect to pin down which rule wins: with background 1, adventure
	// level 10 gets the miniboss tune but level 12 the night tune; with background 4, level 50
	// gets the boss tune but level 42 the roof tune.
	const Case aCases[] = {
		{"zen garden", 43, 1, 7, MUSIC_TUNE_GARDEN},
		{"tree of wisdom", 50, 1, 9, MUSIC_TUNE_GARDEN},
		{"final boss", 0, 50, 4, MUSIC_TUNE_FINAL_BOSS},
		{"bowling", 17, 1, 0, MUSIC_TUNE_MINIGAME},
		{"mode 29", 29, 1, 0, MUSIC_TUNE_MINIGAME},
		{"adventure level 10", 0, 10, 1, MUSIC_TUNE_MINIBOSS},
		{"mode 27", 27, 1, 0, MUSIC_TUNE_MINIBOSS},
		{"vase breaker", 51, 1, 1, MUSIC_TUNE_PUZZLE},
		{"night", 0, 12, 1, MUSIC_TUNE_NIGHT},
		{"fog", 0, 32, 3, MUSIC_TUNE_FOG},
		{"pool", 0, 22, 2, MUSIC_TUNE_POOL},
		{"roof", 0, 42, 4, MUSIC_TUNE_ROOF},
		{"day", 0, 2, 0, MUSIC_TUNE_DAY},
		{"stormy night", 47, 1, 3, MUSIC_TUNE_NONE},
	};
	for (const Case& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Each case starts from a tune none of them expects, so a StartGameMusic that did nothing
		// would fail, and the stormy night has a tune to silence.
		mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_SELECTION);
		mApp->gameMode = static_cast<GameMode>(aCase.mMode);
		mBoard->level = aCase.mLevel;
		mPlayer.level = aCase.mLevel;
		mBoard->background = static_cast<StageBackground>(aCase.mBackground);
		mMusic->StartGameMusic();
		EXPECT_EQ(mMusic->currentTune, aCase.mTune);
		EXPECT_EQ(mInterface->IsPlaying(MUSIC_FILE_MAIN), aCase.mTune != MUSIC_TUNE_NONE);
	}
}

// The songs as files of the package layer's resource folder.
class MusicLoadingTest : public MusicTest
{
protected:
	// The old folder is kept before the switch, since the setting outlives the fixture and later
	// tests need it back. The credits song is not written here.
	void SetUp() override
	{
		MusicTest::SetUp();
		mOldFolder = GetResourceFolder();
		SetResourceFolder(mTemp.Path().string());
		const std::vector<uint8_t> aModule = MakeXmModule();
		mTemp.Write(MUSIC_MAIN_FILE_NAME, std::string(aModule.begin(), aModule.end()));
	}

	void TearDown() override
	{
		SetResourceFolder(mOldFolder);
		MusicTest::TearDown();
	}

	// Called by the tests that need every song present; leaving it out is how the missing song is
	// made.
	void WriteCreditsSong()
	{
		const std::string anOgg = TarvonTest::MakeOggVorbis(
			TarvonTest::MakeTone(44100, 2, 44100, 330.0, 8000.0), 2, 44100);
		ASSERT_FALSE(anOgg.empty());
		mTemp.Write(MUSIC_CREDITS_FILE_NAME, anOgg);
	}

	TarvonTest::TempDir mTemp;
	std::string mOldFolder;
	TarvonTest::LogCapture mLogs;
};

TEST_F(MusicLoadingTest, TheLoadingThreadAddsItsSongsWhileTheTitleTunePlays)
{
	WriteCreditsSong();
	mMusic->MusicTitleScreenInit();
	ASSERT_EQ(mMusic->currentTune, MUSIC_TUNE_TITLE);
	EXPECT_EQ(Order(MUSIC_FILE_MAIN), 152);
	std::atomic<bool> aDone{false};
	std::thread aLoader([&] {
		mMusic->MusicInit();
		aDone = true;
	});
	// The main thread keeps updating and mixing while the other one adds songs to the same
	// interface. No fatal assertion may stand between the thread's start and its join, as
	// returning with the thread unjoined would end the whole process.
	while (!aDone)
		Step();
	aLoader.join();
	EXPECT_EQ(mApp->mCompletedLoadingThreadTasks.load(), Music::MUSIC_LOADING_TASKS);
	EXPECT_NE(mInterface->GetMusicInfo(MUSIC_FILE_DRUMS), nullptr);
	EXPECT_NE(mInterface->GetMusicInfo(MUSIC_FILE_CREDITS), nullptr);
	EXPECT_FALSE(mMusic->musicDisabled);
	EXPECT_TRUE(mInterface->IsPlaying(MUSIC_FILE_MAIN));
	EXPECT_TRUE(mMusic->MusicCreditScreenInit()) << "already loaded";
}

TEST_F(MusicLoadingTest, AMissingSongIsTracedDisablesMusicAndStillCounts)
{
	// The main module is on disk and the credits song is not: the drum copy still loads and the
	// task count still reaches its full number, but the one failure turns all music off.
	mMusic->MusicInit();
	EXPECT_TRUE(mLogs.Contains("music failed to load"));
	EXPECT_TRUE(mMusic->musicDisabled);
	EXPECT_EQ(mApp->mCompletedLoadingThreadTasks.load(), Music::MUSIC_LOADING_TASKS);
	EXPECT_NE(mInterface->GetMusicInfo(MUSIC_FILE_DRUMS), nullptr);
	mMusic->MusicTitleScreenInit();
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_NONE);
	EXPECT_FALSE(mInterface->IsPlaying(MUSIC_FILE_MAIN));
}

TEST_F(MusicLoadingTest, TheSilentInterfaceDisablesMusic)
{
	WriteCreditsSong();
	Vorla::DummyMusicInterface aSilent;
	mMusic->musicInterface = &aSilent;
	mMusic->MusicTitleScreenInit();
	EXPECT_TRUE(mMusic->musicDisabled);
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_NONE);
	// The silent interface ends with this function, while the sequencer lives until TearDown, so
	// the pointer is put back first.
	mMusic->musicInterface = mInterface;
}

} // namespace MusicTestFile
