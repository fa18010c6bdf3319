// The sound manager on a real (dummy) audio device: start-up and its failures, loading by
// extension order and through the package, the AU reader, ids, names, volumes, channel slots,
// auto-release, demo-timed playing and shutdown with a sound still playing.
#include "framework/PakInterface.h"
#include "framework/PakWriter.h"
#include "framework/SDLSoundManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using TarvonTest::AuHeader;
using TarvonTest::MakeAu;
using TarvonTest::MakeOggVorbis;
using TarvonTest::MakeTone;
using TarvonTest::MakeWav;
using TarvonTest::ScopedEnv;

namespace SDLSoundManagerTestFile
{
using namespace Vorla;

// Milliseconds of a chunk in the device format (signed 16-bit stereo at 44100 Hz).
int ChunkMS(const Mix_Chunk* theChunk)
{
	// Four bytes make a frame, so 17640 bytes are 4410 frames or 100 ms. The 64-bit start keeps
	// the product with 1000 from overflowing on long sounds, and the result is rounded down.
	return static_cast<int>(int64_t(theChunk->alen) / 4 * 1000 / 44100);
}

std::string Tone(int theFrames)
{
	return MakeWav(MakeTone(theFrames, 2, 44100, 440.0, 8000.0), 2, 44100);
}

// The chunk's volume as the mixer reports it.
int ChunkVolume(Mix_Chunk* theChunk)
{
	// A volume of -1 makes Mix_VolumeChunk report the current value without changing it.
	return Mix_VolumeChunk(theChunk, -1);
}

// What the demo hook reports; tests set it directly.
SoundDemoState gDemo;

SoundDemoState TestDemoHook()
{
	return gDemo;
}

// Each test gets its own manager on SDL's dummy driver and reads the manager's arrays directly to
// check what a call left behind.
class SDLSoundManagerTest : public TarvonTest::TempDirTest
{
protected:
	void SetUp() override
	{
		mManager = std::make_unique<SDLSoundManager>();
		ASSERT_TRUE(mManager->Initialized());
	}

	// Writes a 100 ms tone under theName + ".wav" and loads it into theId.
	void LoadTone(int64_t theId, const std::string& theName = "tone", int theFrames = 4410)
	{
		mTemp.Write(theName + ".wav", Tone(theFrames));
		// LoadSound gets the name without its extension. A failed ASSERT leaves just this helper,
		// and the calling test still runs on.
		ASSERT_TRUE(mManager->LoadSound(theId, mTemp.File(theName)));
	}

	SDLSoundInstance* Instance(int64_t theId)
	{
		return static_cast<SDLSoundInstance*>(mManager->GetSoundInstance(theId));
	}

	// Declared before mManager, so the driver is chosen before SetUp opens the device and is
	// restored after the manager is gone, members being destroyed in reverse order.
	ScopedEnv mDriver{"SDL_AUDIODRIVER", "dummy"};
	std::unique_ptr<SDLSoundManager> mManager;
};

TEST_F(SDLSoundManagerTest, OpensSigned16StereoAt44100With32Channels)
{
	EXPECT_EQ(mManager->mDeviceFrequency, 44100);
	EXPECT_EQ(mManager->mDeviceFormat, AUDIO_S16SYS);
	EXPECT_EQ(mManager->mDeviceChannels, 2);
	EXPECT_EQ(Mix_AllocateChannels(-1), 32);
	EXPECT_EQ(mManager->GetNumSounds(), 0);
	EXPECT_EQ(mManager->GetFreeSoundId(), 0);
	for (int i = 0; i < kMaxSounds; i++)
		ASSERT_EQ(mManager->mBaseVolumes[i], 1.0);
}

// Extension order: ".wav", ".mp3", ".ogg", then ".au"; a file that opens but does not decode
// moves on. The loaded form is told apart by its length.
TEST_F(SDLSoundManagerTest, LoadTriesExtensionsInOrder)
{
	const std::string aWav = Tone(4410); // 100 ms
	std::string anError;
	// 11025 frames are 250 ms, so this sound cannot be taken for the 100 ms wav or the 50 ms au.
	const std::string anOgg = MakeOggVorbis(MakeTone(11025, 2, 44100, 440.0, 8000.0), 2, 44100, &anError);
	ASSERT_FALSE(anOgg.empty()) << anError;
	const std::string anAu = MakeAu(AuHeader{}, std::string(400, '\x81')); // 50 ms
	const std::string aCorruptWav = "RIFF\x10\0\0\0WAVEjunkjunk";
	const std::string aCorrupt = "this is not a sound file at all";

	struct Case
	{
		const char* mLabel;
		const std::string* mWav;
		const std::string* mMp3;
		const std::string* mOgg;
		const std::string* mAu;
		int mExpectedMS; // -1: the load fails
	};
	const Case kCases[] = {
		{"corrupt wav, no mp3, valid ogg", &aCorruptWav, nullptr, &anOgg, nullptr, 250},
		{"valid wav and valid ogg", &aWav, nullptr, &anOgg, nullptr, 100},
		{"corrupt mp3 and ogg, valid au", nullptr, &aCorrupt, &aCorrupt, &anAu, 50},
		{"valid au only", nullptr, nullptr, nullptr, &anAu, 50},
		{"corrupt wav only", &aCorruptWav, nullptr, nullptr, nullptr, -1},
		{"nothing", nullptr, nullptr, nullptr, nullptr, -1},
	};
	int aNumber = 0;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mLabel);
		// A new base name per case keeps files of earlier cases from being found.
		const std::string aName = "case" + std::to_string(aNumber++);
		const std::pair<const char*, const std::string*> kFiles[] = {
			{".wav", aCase.mWav}, {".mp3", aCase.mMp3}, {".ogg", aCase.mOgg}, {".au", aCase.mAu}};
		for (const auto& [anExtension, aData] : kFiles)
			if (aData)
				mTemp.Write(aName + anExtension, *aData);

		// Id 7 is used again in each case, so it may still hold the previous sound here. A failed
		// load must therefore also empty the sound and the name left from the case before.
		const bool aLoaded = mManager->LoadSound(7, mTemp.File(aName));
		if (aCase.mExpectedMS < 0)
		{
			EXPECT_FALSE(aLoaded);
			EXPECT_EQ(mManager->mSounds[7], nullptr);
			EXPECT_EQ(mManager->mSoundNames[7], "");
			continue;
		}
		ASSERT_TRUE(aLoaded);
		ASSERT_NE(mManager->mSounds[7], nullptr);
		EXPECT_NEAR(ChunkMS(mManager->mSounds[7]), aCase.mExpectedMS, 1);
		EXPECT_EQ(mManager->mSoundNames[7], mTemp.File(aName));
	}
}

TEST_F(SDLSoundManagerTest, LoadsFromThePackage)
{
	std::string anError;
	const std::string anOgg = MakeOggVorbis(MakeTone(4410, 2, 44100, 300.0, 9000.0), 2, 44100, &anError);
	ASSERT_FALSE(anOgg.empty()) << anError;
	PakWriter aWriter;
	ASSERT_TRUE(aWriter.AddFile("pakedsounds/chime.ogg", anOgg));
	ASSERT_TRUE(aWriter.Write(mTemp.File("sounds.pak")));
	ASSERT_TRUE(gPakInterface->AddPakFile(mTemp.File("sounds.pak")));

	// The test writes this sound into the package and not to disk, so the load succeeds only if
	// the package is searched, after the extensions before ".ogg" have found nothing.
	EXPECT_TRUE(mManager->LoadSound(3, "pakedsounds/chime"));
	ASSERT_NE(mManager->mSounds[3], nullptr);
	EXPECT_NEAR(ChunkMS(mManager->mSounds[3]), 100, 1);
}

TEST_F(SDLSoundManagerTest, LoadByNameFindsLoadedNamesAndRetriesFailures)
{
	const std::string aBeep = mTemp.File("beep");
	const std::string aHonk = mTemp.File("honk");

	// Missing: nothing recorded, so a later call tries again once the file exists.
	EXPECT_EQ(mManager->LoadSound(aBeep), -1);
	// Loading by name takes the highest free id, here 255. A failure must leave neither name nor
	// sound there, or a later call could take the name as loaded.
	EXPECT_EQ(mManager->mSoundNames[255], "");
	EXPECT_EQ(mManager->mSounds[255], nullptr);
	mTemp.Write("beep.wav", Tone(441));
	EXPECT_EQ(mManager->LoadSound(aBeep), 255);

	// Found by name without opening the file again.
	std::filesystem::remove(mTemp.File("beep.wav"));
	EXPECT_EQ(mManager->LoadSound(aBeep), 255);

	mTemp.Write("honk.wav", Tone(441));
	// 255 is taken, so the next name gets 254. GetFreeSoundId works from the low end and still
	// gives 0.
	EXPECT_EQ(mManager->LoadSound(aHonk), 254);
	EXPECT_EQ(mManager->GetNumSounds(), 2);
	EXPECT_EQ(mManager->GetFreeSoundId(), 0);

	// Releasing keeps the names but the ids are empty, so the name no longer matches.
	mManager->ReleaseSounds();
	EXPECT_EQ(mManager->mSoundNames[255], aBeep);
	EXPECT_EQ(mManager->GetNumSounds(), 0);
	// The beep file is gone, so this name has to be loaded again and fails. honk.wav is still
	// there and goes into 255, which is free again.
	EXPECT_EQ(mManager->LoadSound(aBeep), -1);
	EXPECT_EQ(mManager->LoadSound(aHonk), 255);

	// Unlike ReleaseSounds, releasing a single id clears its name as well.
	mManager->ReleaseSound(255);
	EXPECT_EQ(mManager->mSounds[255], nullptr);
	EXPECT_EQ(mManager->mSoundNames[255], "");
}

TEST_F(SDLSoundManagerTest, AUFilesLoadOrAreRefused)
{
	struct Case
	{
		const char* mLabel;
		AuHeader mHeader;
		size_t mDataBytes;
		bool mLoads;
	};
	auto Header = [](uint32_t theEncoding, uint32_t theRate, uint32_t theChannels) {
		AuHeader aHeader;
		aHeader.mEncoding = theEncoding;
		aHeader.mSampleRate = theRate;
		aHeader.mChannels = theChannels;
		return aHeader;
	};
	AuHeader aBadMagic;
	aBadMagic.mMagic = ".snx";
	AuHeader aHugeSize;
	// The file made with this header has 76 data bytes, so the claimed size must be compared with
	// what is really there.
	aHugeSize.mDataSize = 0x7FFFFFF0;
	AuHeader aFarOffset;
	aFarOffset.mDataOffset = 5000;
	AuHeader aPaddedOffset;
	aPaddedOffset.mDataOffset = 64;
	const Case kCases[] = {
		// The header's rate and channels are ignored: 800 bytes are 100 ms of 8000 Hz mono.
		{"mu-law, header says 22050 Hz stereo", Header(1, 22050, 2), 800, true},
		{"8-bit linear", Header(2, 8000, 1), 800, true},
		{"data after padding", aPaddedOffset, 800, true},
		{"16-bit linear", Header(3, 8000, 1), 800, false},
		{"wrong magic", aBadMagic, 800, false},
		{"size beyond the file", aHugeSize, 76, false},
		{"offset past the end", aFarOffset, 800, false},
	};
	int aNumber = 0;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mLabel);
		const std::string aName = "au" + std::to_string(aNumber++);
		mTemp.Write(aName + ".au", MakeAu(aCase.mHeader, std::string(aCase.mDataBytes, '\x90')));
		// Refused cases follow loaded ones on the same id 9, so a refusal must also clear the
		// earlier sound.
		EXPECT_EQ(mManager->LoadSound(9, mTemp.File(aName)), aCase.mLoads);
		if (!aCase.mLoads)
		{
			EXPECT_EQ(mManager->mSounds[9], nullptr);
			EXPECT_EQ(mManager->mSoundNames[9], "");
			continue;
		}
		ASSERT_NE(mManager->mSounds[9], nullptr);
		EXPECT_EQ(mManager->mSounds[9]->volume, 128);
		// An instance made by hand, outside the manager's channel table, just to ask how long the
		// converted chunk lasts.
		SDLSoundInstance anInstance(mManager.get(), mManager->mSounds[9], 0);
		EXPECT_NEAR(anInstance.GetChunkDurationMS(mManager->mSounds[9]->alen), 100, 1);
	}
}

// A file whose data size is 0 is an empty sound in either encoding, decoded without touching
// the (absent) data.
TEST(AUDecodeTest, ZeroDataSizeGivesAnEmptySound)
{
	for (uint32_t anEncoding : {1u, 2u})
	{
		SCOPED_TRACE(anEncoding);
		AuHeader aHeader;
		aHeader.mEncoding = anEncoding;
		const std::string aFile = MakeAu(aHeader, "");
		// Starts with three old bytes to show that the decoder empties the vector.
		std::vector<uint8_t> aSamples(3, 1);
		uint16_t aFormat = 0;
		ASSERT_TRUE(DecodeAUData(reinterpret_cast<const uint8_t*>(aFile.data()), aFile.size(), aSamples, aFormat));
		EXPECT_TRUE(aSamples.empty());
		// Mu-law bytes expand to 16-bit samples in the machine's byte order, while 8-bit linear
		// data stays signed 8-bit. The format is set even when there is no data.
		EXPECT_EQ(aFormat, anEncoding == 1 ? AUDIO_S16SYS : AUDIO_S8);
	}
}

TEST_F(SDLSoundManagerTest, IdsOutsideTheRangeAreRefused)
{
	LoadTone(0);
	// The last id, 2^40, has 32 zero low bits. Cut to 32 bits it would become 0, the id loaded
	// above, and the calls below would reach that sound, so the range check needs the full 64-bit
	// value.
	for (int64_t anId : {int64_t(-1), int64_t(256), int64_t(1) << 40})
	{
		SCOPED_TRACE(anId);
		EXPECT_FALSE(mManager->LoadSound(anId, mTemp.File("tone")));
		EXPECT_FALSE(mManager->SetBaseVolume(anId, 0.5));
		EXPECT_FALSE(mManager->SetBasePan(anId, 10));
		EXPECT_EQ(mManager->GetSoundInstance(anId), nullptr);
		mManager->ReleaseSound(anId);
	}
	EXPECT_EQ(mManager->GetNumSounds(), 1);
	// A valid id needs no loaded sound for its base volume and pan to be set.
	EXPECT_TRUE(mManager->SetBaseVolume(255, 0.5));
	EXPECT_TRUE(mManager->SetBasePan(255, -3));
	EXPECT_EQ(mManager->mBasePans[255], -3);
	EXPECT_EQ(mManager->GetSoundInstance(255), nullptr); // empty id
}

TEST_F(SDLSoundManagerTest, VolumesAreAppliedToTheSharedChunk)
{
	LoadTone(4);
	Mix_Chunk* aChunk = mManager->mSounds[4];

	SoundInstance* aFirst = mManager->GetSoundInstance(4);
	ASSERT_NE(aFirst, nullptr);
	aFirst->SetVolume(0.2);
	// 0.2 * 128 is 25.6, cut down to 25; the instance itself keeps the exact 0.2.
	EXPECT_EQ(ChunkVolume(aChunk), 25);
	EXPECT_EQ(aFirst->GetVolume(), 0.2);

	// The volume belongs to the chunk: the instance set last wins for both.
	SoundInstance* aSecond = mManager->GetSoundInstance(4);
	aSecond->SetVolume(1.0);
	EXPECT_EQ(ChunkVolume(aChunk), 128);
	aFirst->Release();
	aSecond->Release();

	EXPECT_TRUE(mManager->SetBaseVolume(4, 0.5));
	// Getting the instance already writes the base volume to the chunk, 0.5 * 128 = 64, before
	// anything is played.
	SoundInstance* aThird = mManager->GetSoundInstance(4);
	EXPECT_EQ(ChunkVolume(aChunk), 64);
	aThird->SetBaseVolume(1.0);
	EXPECT_EQ(ChunkVolume(aChunk), 128);

	mManager->SetVolume(0.5525);
	// The manager's volume reaches the live instance at once: 0.5525 * 128 is 70.72, cut to 70.
	EXPECT_EQ(ChunkVolume(aChunk), 70);
	// A new instance starts from the manager volume, then takes the id's base volume.
	mManager->SetBaseVolume(4, 1.0);
	// Called for its effect on the chunk. With the base back at 1.0 the result is 70; a base of
	// 0.5 would give 35.
	mManager->GetSoundInstance(4);
	EXPECT_EQ(ChunkVolume(aChunk), 70);

	mManager->SetMasterVolume(0.5);
	EXPECT_EQ(mManager->GetMasterVolume(), 0.5);
	EXPECT_EQ(Mix_MasterVolume(-1), 64);
	mManager->SetMasterVolume(1.0); // the master volume outlives the manager
}

TEST_F(SDLSoundManagerTest, BasePanIsStoredOnTheInstance)
{
	LoadTone(2);
	mManager->SetBasePan(2, 40);
	SDLSoundInstance* anInstance = Instance(2);
	ASSERT_NE(anInstance, nullptr);
	EXPECT_EQ(anInstance->mBasePan, 40);
	anInstance->SetPan(-20);
	EXPECT_EQ(anInstance->mPan, -20);
	EXPECT_TRUE(anInstance->Play(false, false));
}

TEST_F(SDLSoundManagerTest, ThirtyTwoSlotsAndReuseOfReleasedOnes)
{
	LoadTone(1);
	SoundInstance* anInstances[kMaxChannels];
	for (int i = 0; i < kMaxChannels; i++)
	{
		anInstances[i] = mManager->GetSoundInstance(1);
		ASSERT_NE(anInstances[i], nullptr) << i;
		EXPECT_EQ(static_cast<SDLSoundInstance*>(anInstances[i])->mPreferredChannel, i);
	}
	EXPECT_EQ(mManager->GetSoundInstance(1), nullptr);

	// With the table full, this released slot is the one that can be given out again, so the next
	// instance lands in slot 5 and the table is full once more.
	anInstances[5]->Release();
	SoundInstance* aNext = mManager->GetSoundInstance(1);
	ASSERT_NE(aNext, nullptr);
	EXPECT_EQ(mManager->mChannelInstances[5], aNext);
	EXPECT_EQ(mManager->GetSoundInstance(1), nullptr);

	// Empties the slots whether or not their instances were released before.
	mManager->ReleaseChannels();
	for (SDLSoundInstance* aSlot : mManager->mChannelInstances)
		EXPECT_EQ(aSlot, nullptr);
}

TEST_F(SDLSoundManagerTest, SweepDeletesReleasedInstancesOncePerSecond)
{
	// Time stands still until Advance is called, so the sweep cannot start in the middle of the
	// test.
	TarvonTest::ManualClock aClock;
	LoadTone(1);
	SoundInstance* aSlots[4];
	for (SoundInstance*& aSlot : aSlots)
		aSlot = mManager->GetSoundInstance(1);
	aSlots[1]->Release();
	aSlots[3]->Release();

	// Without a sweep only the first released slot is emptied and returned.
	EXPECT_EQ(mManager->FindFreeChannel(), 1);
	EXPECT_NE(mManager->mChannelInstances[3], nullptr);
	// Fills slot 1 again, so slot 3 is the lowest one that can be returned next.
	mManager->GetSoundInstance(1);

	aClock.Advance(1001);
	EXPECT_EQ(mManager->FindFreeChannel(), 3);
	EXPECT_EQ(mManager->mChannelInstances[3], nullptr);
	EXPECT_EQ(mManager->mLastSweepTicks, 1001u);
}

TEST_F(SDLSoundManagerTest, StopAllSoundsKeepsAutoRelease)
{
	LoadTone(1);
	SoundInstance* anAuto = mManager->GetSoundInstance(1);
	SoundInstance* aKept = mManager->GetSoundInstance(1);
	SoundInstance* aStopped = mManager->GetSoundInstance(1);
	// The flags are looping, then auto-release. Looping keeps the sounds from ending by
	// themselves, so any stop comes from the calls below.
	ASSERT_TRUE(anAuto->Play(true, true));
	ASSERT_TRUE(aKept->Play(true, false));
	ASSERT_TRUE(aStopped->Play(true, true));
	EXPECT_TRUE(anAuto->IsPlaying());
	EXPECT_FALSE(anAuto->IsReleased());

	// Stopping an instance directly also drops its auto-release, so it is still unreleased after
	// StopAllSounds, while anAuto, stopped by the manager, becomes released.
	aStopped->Stop();
	EXPECT_FALSE(aStopped->IsReleased());

	mManager->StopAllSounds();
	EXPECT_FALSE(anAuto->IsPlaying());
	EXPECT_FALSE(aKept->IsPlaying());
	EXPECT_TRUE(anAuto->IsReleased());
	EXPECT_FALSE(aKept->IsReleased());
	EXPECT_FALSE(aStopped->IsReleased());

	// Empties the slots of released instances: slot 0 goes, and aKept stays in slot 1 though it no
	// longer plays.
	mManager->ReleaseFreeChannels();
	EXPECT_EQ(mManager->mChannelInstances[0], nullptr);
	EXPECT_EQ(mManager->mChannelInstances[1], aKept);
}

TEST_F(SDLSoundManagerTest, PlayingFollowsTheMixerChannel)
{
	LoadTone(6);
	SDLSoundInstance* anInstance = Instance(6);
	EXPECT_FALSE(anInstance->IsPlaying());
	ASSERT_TRUE(anInstance->Play(true, false));
	EXPECT_EQ(anInstance->mChannel, 0);
	EXPECT_TRUE(anInstance->IsPlaying());
	EXPECT_EQ(Mix_Playing(0), 1);
	anInstance->Stop();
	// -1 marks that the instance holds no channel, so it is no longer tied to whatever channel 0
	// plays next.
	EXPECT_EQ(anInstance->mChannel, -1);
	EXPECT_FALSE(anInstance->IsPlaying());
	EXPECT_EQ(Mix_Playing(0), 0);

	// Replaying restarts the record of the pitch effect from the sound's start.
	ASSERT_TRUE(anInstance->Play(false, false));
	EXPECT_EQ(anInstance->mPitchHandlerState.mDurationMS, 100);
	EXPECT_EQ(anInstance->mPitchHandlerState.mSampleCount, 4410 * 2);
	EXPECT_EQ(anInstance->mPitchHandlerState.mLooping, 0);
	// Releasing stops the sound as well. The object can still be queried here, as its slot has not
	// been swept or reused yet.
	anInstance->Release();
	EXPECT_TRUE(anInstance->IsReleased());
	EXPECT_FALSE(anInstance->IsPlaying());
}

// With the demo hook set, IsPlaying follows the update count and not the mixer, so these tests do
// not depend on real time. The hook is global: it is set once the manager exists and cleared in
// TearDown, or later tests would keep reading gDemo.
class SDLSoundDemoTest : public SDLSoundManagerTest
{
protected:
	void SetUp() override
	{
		SDLSoundManagerTest::SetUp();
		gDemo = SoundDemoState{true, 0};
		gSoundDemoHook = &TestDemoHook;
	}
	void TearDown() override
	{
		gSoundDemoHook = nullptr;
		gDemo = SoundDemoState{};
	}
};

TEST_F(SDLSoundDemoTest, PlayingFollowsTheUpdateCount)
{
	LoadTone(1, "second", 44100); // 1000 ms
	struct Case
	{
		const char* mLabel;
		double mSemitones;
		bool mLooping;
		// A sound ends at start + 1 + its length in updates of 10 ms. From update 50, 1000 ms give
		// 50 + 1 + 100 = 151, so 150 is the last playing update; an octave up gives 50 + 1 + 49 =
		// 100, so 99.
		uint32_t mLastPlayingUpdate; // from a start at update 50
	};
	const Case kCases[] = {
		{"unpitched", 0.0, false, 150},
		{"an octave up", 12.0, false, 99}, // trunc(1000 / 20.0000119) = 49 updates
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mLabel);
		SoundInstance* anInstance = mManager->GetSoundInstance(1);
		anInstance->AdjustPitch(aCase.mSemitones);
		gDemo.mUpdateCount = 50;
		EXPECT_FALSE(anInstance->IsPlaying());
		ASSERT_TRUE(anInstance->Play(aCase.mLooping, false));
		gDemo.mUpdateCount = aCase.mLastPlayingUpdate;
		EXPECT_TRUE(anInstance->IsPlaying());
		gDemo.mUpdateCount = aCase.mLastPlayingUpdate + 1;
		EXPECT_FALSE(anInstance->IsPlaying());
		anInstance->Release();
	}

	SoundInstance* aLoop = mManager->GetSoundInstance(1);
	gDemo.mUpdateCount = 50;
	ASSERT_TRUE(aLoop->Play(true, false));
	// Far past the 151 of a single run: a looping sound goes on until Stop, which also sets the
	// end update to 0.
	gDemo.mUpdateCount = 100000;
	EXPECT_TRUE(aLoop->IsPlaying());
	aLoop->Stop();
	EXPECT_FALSE(aLoop->IsPlaying());
	EXPECT_EQ(static_cast<SDLSoundInstance*>(aLoop)->mDemoEndUpdate, 0u);
}

TEST_F(SDLSoundDemoTest, LongSoundsKeepTheirLength)
{
	// 60 s of stereo sound: bytes * 1000 no longer fits 32 bits.
	constexpr uint32_t kBytes = 60 * 44100 * 4;
	std::vector<uint8_t> aSilence(kBytes, 0);
	// The leading 0 tells SDL_mixer that it does not own the samples; they stay with aSilence,
	// which has to outlive the playing.
	Mix_Chunk aChunk{0, aSilence.data(), kBytes, 128};
	SDLSoundInstance anInstance(mManager.get(), &aChunk, 3);
	EXPECT_EQ(anInstance.GetChunkDurationMS(kBytes), 60000);
	gDemo.mUpdateCount = 7;
	ASSERT_TRUE(anInstance.Play(false, false));
	// 60000 ms are 6000 updates, which with the start at 7 and the extra one end at 6008.
	EXPECT_EQ(anInstance.mDemoEndUpdate, 7u + 1 + 6000);
	EXPECT_EQ(anInstance.mPitchHandlerState.mDurationMS, 60000);
	// Stops the channel before the chunk and its buffer go out of scope, as the mixer could
	// otherwise still be reading them.
	anInstance.Stop();
}

// Without a device: the failure is logged, loading succeeds without loading, no instance.
using SDLSoundManagerNoDeviceTest = TarvonTest::TempDirTest;

TEST_F(SDLSoundManagerNoDeviceTest, FailuresAreLoggedAndNothingPlays)
{
	struct Case
	{
		const char* mDriver;
		std::string mDiskFile;
		const char* mMessage;
	};
	// The cases fail at different steps: an unknown driver keeps the audio subsystem from
	// starting, while the disk driver starts but cannot open its output in a folder that does not
	// exist.
	const Case kCases[] = {
		{"no-such-driver", "", "Failed to initialize SDL audio subsystem\n"},
		{"disk", mTemp.File("missing/folder/out.raw"), "Failed to initialize SDL mixer\n"},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mDriver);
		ScopedEnv aDriver("SDL_AUDIODRIVER", aCase.mDriver);
		ScopedEnv aFile("SDL_DISKAUDIOFILE", aCase.mDiskFile);
		// Made before the manager, since the message is logged by the manager's constructor.
		TarvonTest::LogCapture aLog;
		{
			SDLSoundManager aManager;
			ASSERT_EQ(aLog.Entries().size(), 1u);
			// SDL's log drops the line feed that ends the text.
			std::string anExpected = aCase.mMessage;
			anExpected.pop_back();
			EXPECT_EQ(aLog.Entries()[0].mMessage, anExpected);
			EXPECT_EQ(aLog.Entries()[0].mPriority, SDL_LOG_PRIORITY_INFO);
			EXPECT_FALSE(aManager.Initialized());
			EXPECT_EQ(aManager.mDeviceFrequency, 0);
			// With no device, LoadSound reports success even for a missing file. The id is still
			// checked, so 300 fails below.
			EXPECT_TRUE(aManager.LoadSound(3, mTemp.File("missing")));
			EXPECT_EQ(aManager.GetSoundInstance(3), nullptr);
			EXPECT_FALSE(aManager.LoadSound(300, mTemp.File("missing")));
		}
		// Checked once the manager is gone. In the disk case the subsystem had started before the
		// mixer failed, so it must be shut down there too.
		EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
	}
}

TEST_F(SDLSoundManagerTest, DeletingWithALoopingSoundPlaying)
{
	LoadTone(1);
	SoundInstance* anInstance = mManager->GetSoundInstance(1);
	anInstance->AdjustPitch(5);
	ASSERT_TRUE(anInstance->Play(true, false));
	// Deletes the manager with no Stop or Release first, while the channel is looping at a changed
	// pitch. anInstance must not be used after this.
	mManager.reset();
	EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

} // namespace SDLSoundManagerTestFile
