// The music interface over the real mixer: master volume, fades and ceilings, play, jump and
// pause rules, loading from files and memory, songs added from a second thread, the silent
// interface, and the mixer hooked into a captured audio device.
#include "framework/DummyMusicInterface.h"
#include "framework/SDLMusicInterface.h"
#include "framework/SDLSoundManager.h"
#include "tests/support/MusicRenderTestKit.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TempDir.h"
#include "tests/support/TrackerModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

using TarvonTest::IsSilent;
using TarvonTest::MakeTrackerModule;
using TarvonTest::Packed;
using TarvonTest::ScopedEnv;
using TarvonTest::TrackerModuleSpec;

namespace SDLMusicInterfaceTestFile
{
using namespace Vorla;

// Drives the music interface with its mixer unhooked, so that songs advance only when a test calls
// Mix and fades only when it calls Update. A song's record holds its volume, fade step and ceiling
// as fractions, while its stream in the mixer has a volume from 0 to 128; many tests compare the
// two. The fixture opens the sound manager before the interface and releases them in reverse. The
// last tests do without the fixture: one has no device, one uses the silent interface, and one
// compares a real device's output with a separate render.
constexpr int kSong = 1;
constexpr int kOther = 2;
constexpr int kUnknown = 99;

std::string Text(const std::vector<uint8_t>& theBytes)
{
	return std::string(theBytes.begin(), theBytes.end());
}

std::vector<uint8_t> OggTone(int theFrames)
{
	std::string anError;
	const std::string aFile = TarvonTest::MakeOggVorbis(
		TarvonTest::MakeTone(theFrames, 2, 44100, 300.0, 12000.0), 2, 44100, &anError);
	EXPECT_FALSE(aFile.empty()) << anError;
	return std::vector<uint8_t>(aFile.begin(), aFile.end());
}

class SDLMusicInterfaceTest : public TarvonTest::TempDirTest
{
protected:
	void SetUp() override
	{
		// The manager opens the audio device that the interface hooks its mixer into, so it has to
		// exist first.
		mManager = std::make_unique<SDLSoundManager>();
		ASSERT_TRUE(mManager->Initialized());
		mMusic = std::make_unique<SDLMusicInterface>();
		ASSERT_TRUE(mMusic->mMixerOpen);
		EXPECT_TRUE(mMusic->mMixer->IsHooked());
		// Only the test renders from here on: the device thread would move the streams at its
		// own pace.
		mMusic->mMixer->Unhook();
	}

	void TearDown() override
	{
		// The interface goes while the device it was created on is still open.
		mMusic.reset();
		mManager.reset();
	}

	void LoadModule(int theId, const TrackerModuleSpec& theSpec = {})
	{
		// A failed ASSERT returns only from this helper; the calling test carries on.
		ASSERT_TRUE(mMusic->LoadMusicFromMemory(theId, "sounds/song.mo3", MakeTrackerModule(theSpec)));
	}

	int StreamVolume(int theId)
	{
		return mMusic->mMixer->GetVolume(mMusic->GetMusicHandle(theId));
	}

	SDLMusicInfo& Info(int theId)
	{
		SDLMusicInfo* anInfo = mMusic->GetMusicInfo(theId);
		EXPECT_NE(anInfo, nullptr);
		static SDLMusicInfo sNone;
		return anInfo ? *anInfo : sNone;
	}

	// Rendering also moves the playing streams on by theFrames, so tests call this whenever a
	// song's position has to advance.
	std::vector<int16_t> Mix(int theFrames)
	{
		std::vector<int16_t> aOut(size_t(theFrames) * 2);
		mMusic->mMixer->Mix(aOut.data(), theFrames);
		return aOut;
	}

	// As a member this is set before SetUp opens the audio device.
	ScopedEnv mDriver{"SDL_AUDIODRIVER", "dummy"};
	std::unique_ptr<SDLSoundManager> mManager;
	std::unique_ptr<SDLMusicInterface> mMusic;
};

TEST_F(SDLMusicInterfaceTest, MasterVolumeReachesTheMixerAtUpdate)
{
	struct Case
	{
		double mVolume;
		int mMixer;
	};
	EXPECT_EQ(mMusic->mMasterVolume, 128);
	// The mixer value is the volume times 80: 0.85 gives 68 and 0.5 gives 40. Full volume is
	// therefore 80, not the 128 the interface starts with.
	for (const Case& aCase : {Case{1.0, 80}, Case{0.85, 68}, Case{0.5, 40}, Case{0.0, 0}})
	{
		mMusic->SetVolume(aCase.mVolume);
		EXPECT_EQ(mMusic->mMasterVolume, aCase.mMixer) << aCase.mVolume;
		// No case yields 128, so the value read after Update must have been written by Update.
		mMusic->mMixer->SetMasterVolume(128);
		EXPECT_EQ(mMusic->mMixer->GetMasterVolume(), 128) << "not before the update";
		mMusic->Update();
		EXPECT_EQ(mMusic->mMixer->GetMasterVolume(), aCase.mMixer) << aCase.mVolume;
	}
}

TEST_F(SDLMusicInterfaceTest, NewSongStartsSilentInItsRecordOnly)
{
	LoadModule(kSong);
	const SDLMusicInfo& anInfo = Info(kSong);
	EXPECT_EQ(anInfo.mVolume, 0.0);
	EXPECT_EQ(anInfo.mVolumeStep, 0.0);
	EXPECT_EQ(anInfo.mVolumeCeiling, 1.0);
	EXPECT_FALSE(anInfo.mStopOnFadeEnd);
	EXPECT_FALSE(mMusic->IsPlaying(kSong));
	// Loading leaves the stream at full volume although the record says 0.0; the two meet only
	// once a volume is set or a fade steps.
	EXPECT_EQ(StreamVolume(kSong), 128);
}

TEST_F(SDLMusicInterfaceTest, FadeOutStepsDownAndHaltsAtTheFourthUpdate)
{
	LoadModule(kSong);
	mMusic->PlayMusic(kSong, 0, false);
	mMusic->SetSongVolume(kSong, 1.0);
	// Each update takes off 0.25, or 32 of 128, giving 96, 64 and 32. The fourth reaches 0, and
	// the stop flag then halts the song.
	mMusic->FadeOut(kSong, true, 0.25);
	for (const int anExpected : {96, 64, 32})
	{
		mMusic->Update();
		EXPECT_EQ(StreamVolume(kSong), anExpected);
		EXPECT_TRUE(mMusic->IsPlaying(kSong));
	}
	mMusic->Update();
	EXPECT_EQ(StreamVolume(kSong), 0);
	EXPECT_FALSE(mMusic->IsPlaying(kSong));
	EXPECT_EQ(Info(kSong).mVolume, 0.0);
	EXPECT_EQ(Info(kSong).mVolumeStep, 0.0);
}

TEST_F(SDLMusicInterfaceTest, FadeOutWithoutStopKeepsPlayingAtZero)
{
	LoadModule(kSong);
	mMusic->PlayMusic(kSong, 0, false);
	// PlayMusic has put the record at 1.0, so two steps of 0.5 reach zero. With the stop flag
	// false the stream keeps running silently.
	mMusic->FadeOut(kSong, false, 0.5);
	mMusic->Update();
	mMusic->Update();
	EXPECT_EQ(StreamVolume(kSong), 0);
	EXPECT_TRUE(mMusic->IsPlaying(kSong));
}

TEST_F(SDLMusicInterfaceTest, FadeOutAtZeroOnlySetsTheFlagButFadeOutAllHalts)
{
	LoadModule(kSong);
	mMusic->PlayMusic(kSong, 0, false);
	mMusic->SetSongVolume(kSong, 0.0);
	// At volume 0 there is nothing to fade, so no step is set. Update then has no fade to end and
	// never acts on the stop flag.
	mMusic->FadeOut(kSong, true, 0.1);
	EXPECT_EQ(Info(kSong).mVolumeStep, 0.0);
	EXPECT_TRUE(Info(kSong).mStopOnFadeEnd);
	mMusic->Update();
	EXPECT_TRUE(mMusic->IsPlaying(kSong));

	// FadeOutAll sets the step even at volume 0. The next update ends that fade at once, holds the
	// volume at 0.0 and halts the song.
	mMusic->FadeOutAll(true, 0.1);
	EXPECT_EQ(Info(kSong).mVolumeStep, -0.1);
	mMusic->Update();
	EXPECT_FALSE(mMusic->IsPlaying(kSong));
	EXPECT_EQ(Info(kSong).mVolume, 0.0);
}

TEST_F(SDLMusicInterfaceTest, CeilingLowersAtOnceAndEndsALaterFadeIn)
{
	LoadModule(kSong);
	mMusic->PlayMusic(kSong, 0, false);
	mMusic->SetSongVolume(kSong, 0.8);
	// 0.8 * 128 is 102.4, and the fraction is dropped.
	EXPECT_EQ(StreamVolume(kSong), 102);
	mMusic->SetSongMaxVolume(kSong, 0.5);
	EXPECT_EQ(Info(kSong).mVolume, 0.5);
	EXPECT_EQ(StreamVolume(kSong), 64);

	mMusic->StopMusic(kSong);
	EXPECT_EQ(Info(kSong).mVolume, 0.0);
	EXPECT_FALSE(mMusic->IsPlaying(kSong));
	// The ceiling of 0.5 outlasts the stop, so it still limits this new fade.
	mMusic->FadeIn(kSong, 0, 0.2, false);
	EXPECT_TRUE(mMusic->IsPlaying(kSong));
	// The steps are 0.2 (25.6, cut to 25), 0.4 (51.2, cut to 51) and 0.6, which is held at 0.5 and
	// gives 64. Reaching the ceiling clears the step, so the fourth update changes nothing.
	for (const int anExpected : {25, 51, 64, 64})
	{
		mMusic->Update();
		EXPECT_EQ(StreamVolume(kSong), anExpected);
	}
	EXPECT_EQ(Info(kSong).mVolume, 0.5);
	EXPECT_EQ(Info(kSong).mVolumeStep, 0.0);
}

TEST_F(SDLMusicInterfaceTest, FadeInRisesFromTheCurrentVolume)
{
	LoadModule(kSong);
	mMusic->SetSongVolume(kSong, 0.3);
	// The fade starts from the record's 0.3 and not from zero, so one update gives 0.4, and 51.2
	// becomes 51 in the stream.
	mMusic->FadeIn(kSong, -1, 0.1, true);
	EXPECT_TRUE(Info(kSong).mStopOnFadeEnd);
	mMusic->Update();
	EXPECT_DOUBLE_EQ(Info(kSong).mVolume, 0.4);
	EXPECT_EQ(StreamVolume(kSong), 51);
}

TEST_F(SDLMusicInterfaceTest, StoppingDuringAFadeInEndsIt)
{
	for (const bool anAll : {false, true})
	{
		LoadModule(kSong);
		mMusic->FadeIn(kSong, -1, 0.1, false);
		mMusic->Update();
		if (anAll)
			mMusic->StopAllMusic();
		else
			mMusic->StopMusic(kSong);
		EXPECT_FALSE(mMusic->IsPlaying(kSong));
		// A step that survived the stop would raise the volume again during these updates.
		for (int i = 0; i < 3; i++)
			mMusic->Update();
		EXPECT_EQ(Info(kSong).mVolume, 0.0) << anAll;
		EXPECT_EQ(Info(kSong).mVolumeStep, 0.0) << anAll;
		// Loading an id that is already present keeps the old song, so the second pass needs this
		// unload to start from a new one.
		mMusic->UnloadMusic(kSong);
	}
}

TEST_F(SDLMusicInterfaceTest, PlayRestartsAtTheStartAndJumpsOnlyAboveZero)
{
	LoadModule(kSong);
	// This sets the stream to exactly 10, a value that is easy to tell from the 128 it would have
	// if play reset it.
	mMusic->SetSongVolume(kSong, 10 / 128.0);
	mMusic->PlayMusic(kSong, Packed(2, 3), true);
	EXPECT_TRUE(Info(kSong).mStopOnFadeEnd);
	// Play sets the record to 1.0 without passing it on to the stream, which stays at 10.
	EXPECT_EQ(Info(kSong).mVolume, 1.0);
	EXPECT_EQ(StreamVolume(kSong), 10) << "play keeps the stream volume";
	// A render this short leaves the song at the position it was started from.
	Mix(100);
	EXPECT_EQ(mMusic->GetMusicOrder(kSong), Packed(2, 3));

	mMusic->PlayMusic(kSong, 0, false);
	EXPECT_FALSE(Info(kSong).mStopOnFadeEnd);
	Mix(100);
	EXPECT_EQ(mMusic->GetMusicOrder(kSong), Packed(0, 0));

	mMusic->FadeIn(kSong, Packed(1, 0), 0.1, false);
	Mix(100);
	EXPECT_EQ(mMusic->GetMusicOrder(kSong), Packed(1, 0));
	// A position of -1 makes no jump, so the song restarts at its beginning rather than continuing
	// from order 1.
	mMusic->FadeIn(kSong, -1, 0.1, false);
	Mix(100);
	EXPECT_EQ(mMusic->GetMusicOrder(kSong), Packed(0, 0));
	// Update is never called in this test, so neither fade has changed the stream volume.
	EXPECT_EQ(StreamVolume(kSong), 10);
}

TEST_F(SDLMusicInterfaceTest, PausedSongStillPlaysAndPauseAllSkipsHaltedSongs)
{
	LoadModule(kSong);
	LoadModule(kOther);
	mMusic->PlayMusic(kSong, 0, false);
	mMusic->PauseMusic(kSong);
	// A paused song counts as playing, yet it renders silence and its position stands still.
	EXPECT_TRUE(mMusic->IsPlaying(kSong));
	EXPECT_TRUE(IsSilent(Mix(2000)));
	EXPECT_EQ(mMusic->GetMusicOrder(kSong), Packed(0, 0));
	mMusic->ResumeMusic(kSong);
	EXPECT_FALSE(IsSilent(Mix(2000)));

	// kOther was loaded but never played, so it must not be marked as paused, and resuming all
	// songs must not start it.
	mMusic->PauseAllMusic();
	SDLMusicMixer& aMixer = *mMusic->mMixer;
	EXPECT_TRUE(aMixer.IsPaused(mMusic->GetMusicHandle(kSong)));
	EXPECT_FALSE(aMixer.IsPaused(mMusic->GetMusicHandle(kOther)));
	mMusic->ResumeAllMusic();
	EXPECT_FALSE(aMixer.IsPaused(mMusic->GetMusicHandle(kSong)));
	EXPECT_TRUE(mMusic->IsPlaying(kSong));
	EXPECT_FALSE(mMusic->IsPlaying(kOther));
}

TEST_F(SDLMusicInterfaceTest, OnceOnlySongIsNotPlayingAtItsEnd)
{
	TrackerModuleSpec aSpec;
	aSpec.mOrders = 1;
	LoadModule(kSong, aSpec);
	mMusic->PlayMusic(kSong, 0, true);
	// With one order the song is one pattern long. The loop renders at least 8192 frames, four
	// blocks, past that end.
	for (int aDone = 0; aDone < TarvonTest::TrackerPatternFrames(aSpec) + 8192; aDone += 2048)
		Mix(2048);
	EXPECT_FALSE(mMusic->IsPlaying(kSong));
}

TEST_F(SDLMusicInterfaceTest, UnknownIdsHaveNoEffect)
{
	LoadModule(kSong);
	mMusic->PlayMusic(kUnknown, 0, false);
	mMusic->FadeIn(kUnknown, 0, 0.5, false);
	mMusic->FadeOut(kUnknown, true, 0.5);
	mMusic->SetSongVolume(kUnknown, 0.5);
	mMusic->SetSongMaxVolume(kUnknown, 0.5);
	mMusic->PauseMusic(kUnknown);
	mMusic->ResumeMusic(kUnknown);
	mMusic->StopMusic(kUnknown);
	mMusic->UnloadMusic(kUnknown);
	// This call uses the loaded song; it must not start it, as the last check confirms.
	mMusic->SetMusicAmplify(kSong, 2.0);
	mMusic->Update();
	EXPECT_FALSE(mMusic->IsPlaying(kUnknown));
	EXPECT_EQ(mMusic->GetMusicOrder(kUnknown), -1);
	EXPECT_EQ(mMusic->GetMusicInfo(kUnknown), nullptr);
	EXPECT_FALSE(mMusic->JumpStream(kUnknown, 0));
	// None of the calls may add a record for the unknown id, so only kSong is left.
	EXPECT_EQ(mMusic->mSongs.size(), 1u);
	EXPECT_FALSE(mMusic->IsPlaying(kSong));
}

TEST_F(SDLMusicInterfaceTest, UnloadFreesTheSong)
{
	LoadModule(kSong);
	LoadModule(kOther);
	mMusic->PlayMusic(kSong, 0, false);
	mMusic->UnloadMusic(kSong);
	EXPECT_EQ(mMusic->GetMusicOrder(kSong), -1);
	EXPECT_FALSE(mMusic->IsPlaying(kSong));
	// kOther is loaded but not started, so any sound here would come from the freed song.
	EXPECT_TRUE(IsSilent(Mix(1000)));
	EXPECT_EQ(mMusic->mSongs.size(), 1u);
	mMusic->PlayMusic(kOther, 0, false);
	mMusic->UnloadAllMusic();
	EXPECT_TRUE(mMusic->mSongs.empty());
	EXPECT_TRUE(IsSilent(Mix(1000)));
}

TEST_F(SDLMusicInterfaceTest, StreamCallsForTheSequencer)
{
	LoadModule(kSong);
	mMusic->PlayStream(kSong, true);
	EXPECT_TRUE(mMusic->JumpStream(kSong, Packed(3, 0)));
	// PlayMusic jumps only for positions above 0, whereas this call moves the song back from order
	// 3 to the start.
	EXPECT_TRUE(mMusic->JumpStream(kSong, 0)) << "a jump to 0 is made as well";
	Mix(100);
	EXPECT_EQ(mMusic->GetMusicOrder(kSong), 0);
	mMusic->SetStreamVolume(kSong, 77);
	EXPECT_EQ(StreamVolume(kSong), 77);
	// The default module has four channels, 0 to 3, so channel 4 is refused.
	EXPECT_TRUE(mMusic->SetChannelVolume(kSong, 3, 0));
	EXPECT_FALSE(mMusic->SetChannelVolume(kSong, 4, 0));
	mMusic->HaltStream(kSong);
	EXPECT_FALSE(mMusic->IsPlaying(kSong));
}

TEST_F(SDLMusicInterfaceTest, LoadsAFileInAnotherLetterCase)
{
	mTemp.Write("sounds/MainMusic.mo3", Text(MakeTrackerModule()));
	// Folder, file name and extension all differ in case from what was written, so each part of
	// the path has to be matched without regard to case.
	const std::string aPath = mTemp.Path().string() + "/SOUNDS/mainmusic.MO3";
	EXPECT_TRUE(mMusic->LoadMusic(kSong, aPath));
	mMusic->PlayMusic(kSong, 0, false);
	EXPECT_FALSE(IsSilent(Mix(2000)));
	EXPECT_FALSE(mMusic->LoadMusic(kOther, mTemp.File("sounds/missing.mo3")));
}

TEST_F(SDLMusicInterfaceTest, SameIdAgainKeepsTheFirstSong)
{
	TrackerModuleSpec aSix;
	// Six channels instead of the default four mark the first song, so it can be recognised after
	// the second load.
	aSix.mChannels = 6;
	LoadModule(kSong, aSix);
	SDLMusicStream* aFirst = mMusic->GetMusicHandle(kSong);
	mTemp.Write("other.ogg", Text(OggTone(4410)));
	// The call reports success although the new file does not replace the song. An Ogg stream
	// would report 0 channels, not 6.
	EXPECT_TRUE(mMusic->LoadMusic(kSong, mTemp.File("other.ogg")));
	EXPECT_EQ(mMusic->GetMusicHandle(kSong), aFirst);
	EXPECT_EQ(mMusic->mMixer->GetNumChannels(aFirst), 6);
	EXPECT_EQ(mMusic->mSongs.size(), 1u);
}

TEST_F(SDLMusicInterfaceTest, KindFollowsTheNameAndBadDataRegistersNothing)
{
	mTemp.Write("readme.txt", "This is a text file, not music.\n");
	EXPECT_FALSE(mMusic->LoadMusic(kSong, mTemp.File("readme.txt")));
	// The extension chooses the decoder, so valid music under the wrong extension fails in both
	// directions, as does empty data.
	EXPECT_FALSE(mMusic->LoadMusicFromMemory(kSong, "song.ogg", MakeTrackerModule()));
	EXPECT_FALSE(mMusic->LoadMusicFromMemory(kSong, "song.mo3", OggTone(4410)));
	EXPECT_FALSE(mMusic->LoadMusicFromMemory(kSong, "song.mo3", {}));
	EXPECT_TRUE(mMusic->mSongs.empty());
	EXPECT_TRUE(mMusic->LoadMusicFromMemory(kSong, "Sounds/Credits.OGG", OggTone(4410)));
	// Zero channels shows that the upper-case extension was still taken as Ogg.
	EXPECT_EQ(mMusic->mMixer->GetNumChannels(mMusic->GetMusicHandle(kSong)), 0);
}

TEST_F(SDLMusicInterfaceTest, OggFromMemoryPlaysAfterItsBytesAreFreed)
{
	{
		std::vector<uint8_t> aBytes = OggTone(44100);
		ASSERT_TRUE(mMusic->LoadMusicFromMemory(kSong, "credits.ogg", aBytes));
		// The bytes are overwritten and then freed at the end of the block, so the sound below can
		// come only from data the interface keeps itself.
		std::fill(aBytes.begin(), aBytes.end(), 0);
	}
	mMusic->PlayMusic(kSong, 0, true);
	EXPECT_FALSE(IsSilent(Mix(4096)));
	EXPECT_TRUE(mMusic->IsPlaying(kSong));
	// For an Ogg song the position is not packed: after 4096 stereo frames it reads 8192, two for
	// each frame.
	EXPECT_EQ(mMusic->GetMusicOrder(kSong), 4096 * 2);
}

TEST_F(SDLMusicInterfaceTest, SongsAddedFromASecondThreadAllArrive)
{
	constexpr int kSongs = 16;
	LoadModule(kSong);
	// The small step keeps a fade running, so Update has a record to change while the other thread
	// adds more.
	mMusic->FadeIn(kSong, -1, 0.01, false);
	const std::vector<uint8_t> aBytes = MakeTrackerModule();
	std::atomic<int> aLoaded = 0;
	std::atomic<bool> aDone = false;
	// The loader uses ids 100 to 115, which do not collide with kSong. It sets aDone only after
	// the last load, so the loop below overlaps the whole loading.
	std::thread aLoader([&] {
		for (int i = 0; i < kSongs; i++)
			aLoaded += mMusic->LoadMusicFromMemory(100 + i, "sounds/mainmusic.mo3", aBytes) ? 1 : 0;
		aDone = true;
	});
	while (!aDone)
	{
		mMusic->Update();
		Mix(256);
		mMusic->PauseAllMusic();
		mMusic->ResumeAllMusic();
		std::this_thread::yield();
	}
	// Joining first means that the checks below read the songs with no other thread at work.
	aLoader.join();
	EXPECT_EQ(aLoaded, kSongs);
	EXPECT_EQ(mMusic->mSongs.size(), size_t(kSongs + 1));
	// Position 0 means loaded but not started; an id that had not arrived would give -1.
	for (int i = 0; i < kSongs; i++)
		EXPECT_EQ(mMusic->GetMusicOrder(100 + i), 0) << i;
}

TEST(SDLMusicInterfaceNoDeviceTest, LoadsFailWithoutAnOpenDevice)
{
	// No sound manager has been created, so there is no open device for the mixer to hook into.
	SDLMusicInterface aMusic;
	EXPECT_FALSE(aMusic.mMixerOpen);
	EXPECT_FALSE(aMusic.mMixer->IsHooked());
	EXPECT_FALSE(aMusic.LoadMusicFromMemory(kSong, "song.mo3", MakeTrackerModule()));
	EXPECT_TRUE(aMusic.mSongs.empty());
	// Playing and updating must still be harmless calls when nothing could be loaded.
	aMusic.PlayMusic(kSong, 0, false);
	aMusic.Update();
	EXPECT_FALSE(aMusic.IsPlaying(kSong));
}

TEST(DummyMusicInterfaceTest, AnswersThatNothingPlays)
{
	TarvonTest::TempDir aTemp;
	aTemp.Write("song.mo3", Text(MakeTrackerModule()));
	DummyMusicInterface aDummy;
	// The calls go through the base class, as they would in code that does not know which
	// interface it holds.
	MusicInterface& aMusic = aDummy;
	// The module is valid, so the refusal comes from the silent interface and not from the data.
	EXPECT_FALSE(aMusic.LoadMusic(kSong, aTemp.File("song.mo3")));
	EXPECT_FALSE(aMusic.LoadMusicFromMemory(kSong, "song.mo3", MakeTrackerModule()));
	aMusic.PlayMusic(kSong, 0, false);
	aMusic.FadeIn(kSong, 0, 0.5, false);
	aMusic.Update();
	EXPECT_FALSE(aMusic.IsPlaying(kSong));
}

// The hooked mixer on SDL's disk driver, which writes what the device plays into a file.
class SDLMusicDeviceTest : public TarvonTest::TempDirTest
{
};

TEST_F(SDLMusicDeviceTest, DevicePlaysWhatTheMixerRendersWhateverTheEffectMaster)
{
	constexpr int kFrames = 22050;
	constexpr int kDeviceBuffer = 2048;
	const std::vector<uint8_t> aModule = MakeTrackerModule();
	const std::string aCapture = mTemp.File("capture.raw");
	{
		ScopedEnv aDriver("SDL_AUDIODRIVER", "disk");
		ScopedEnv aFile("SDL_DISKAUDIOFILE", aCapture);
		ScopedEnv aDelay("SDL_DISKAUDIODELAY", "1");
		auto aManager = std::make_unique<SDLSoundManager>();
		ASSERT_TRUE(aManager->Initialized());
		// Effects are muted on purpose: the captured music must still match at full level.
		aManager->SetMasterVolume(0);
		auto aMusic = std::make_unique<SDLMusicInterface>();
		ASSERT_TRUE(aMusic->mMixerOpen);
		ASSERT_TRUE(aMusic->mMixer->IsHooked());
		ASSERT_TRUE(aMusic->LoadMusicFromMemory(kSong, "sounds/mainmusic.mo3", aModule));
		// The device may write silence before the song starts, so the target counts from here:
		// (22050 + 3 * 2048) * 4 = 112776 more bytes, at four bytes per 16-bit stereo frame. The
		// three extra buffers leave room for a late start.
		const uintmax_t aBefore = std::filesystem::file_size(aCapture);
		aMusic->PlayMusic(kSong, 0, false);
		// NOTE: waits for the real audio thread to write enough, bounded in time.
		const uintmax_t aWanted = aBefore + uintmax_t(kFrames + 3 * kDeviceBuffer) * 4;
		const auto aDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
		while (std::filesystem::file_size(aCapture) < aWanted && std::chrono::steady_clock::now() < aDeadline)
			std::this_thread::yield();
		// The wait may also have ended at the deadline, so the size is checked again.
		ASSERT_GE(std::filesystem::file_size(aCapture), aWanted);
		// The order the application uses at shutdown: the music first, then the device.
		aMusic.reset();
		aManager.reset();
	}

	// The file is read only after the device has been closed, when nothing more is written to it.
	const std::string aBytes = mTemp.Read("capture.raw");
	std::vector<int16_t> aCaptured(aBytes.size() / 2);
	std::memcpy(aCaptured.data(), aBytes.data(), aCaptured.size() * 2);

	SDLMusicMixer aFresh;
	SDLMusicStream* aStream = aFresh.LoadModule(aModule.data(), aModule.size());
	aFresh.Play(aStream, true);
	std::vector<int16_t> anExpected(size_t(kFrames) * 2);
	// The reference is rendered in blocks of the device's size. 22050 is not a multiple of 2048,
	// so the last block has 1570 frames.
	for (int aDone = 0; aDone < kFrames; aDone += kDeviceBuffer)
		aFresh.Mix(anExpected.data() + size_t(aDone) * 2, std::min(kDeviceBuffer, kFrames - aDone));

	// Finds the first non-zero sample and rounds its index down to even, so that it names the
	// start of a stereo frame: 7 becomes 6. For all-silent input it gives the end of the samples.
	const auto aFirstSound = [](const std::vector<int16_t>& theSamples) {
		return static_cast<size_t>(std::find_if(theSamples.begin(), theSamples.end(),
									   [](int16_t s) { return s != 0; }) -
			theSamples.begin()) & ~size_t(1);
	};
	const size_t aStart = aFirstSound(aCaptured);
	const size_t anExpectedStart = aFirstSound(anExpected);
	// The song itself must begin to sound within 50 frames, so nearly the whole reference is
	// compared.
	ASSERT_LT(anExpectedStart, size_t(100));
	ASSERT_GE(aCaptured.size(), aStart + anExpected.size() - anExpectedStart);
	// Both sides are lined up at their first sound, because the silence ahead of it in the capture
	// depends on when the device took up the song. From there every sample must be equal.
	for (size_t i = anExpectedStart; i < anExpected.size(); i++)
		ASSERT_EQ(aCaptured[aStart + i - anExpectedStart], anExpected[i]) << i;
}

} // namespace SDLMusicInterfaceTestFile
