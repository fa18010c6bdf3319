// Volumes and sound shortcuts: music applied before sound effects, the nesting mute count and
// its automatic part, the master volume, the music interface made, and the two PlaySamples.
#include "tests/support/AppTestKit.h"

#include "framework/DummyMusicInterface.h"
#include "framework/SDLMusicInterface.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

using Calls = std::vector<std::string>;

// Both fakes append to the same mCalls, so the tests can check the order of calls across the sound
// manager and the music interface.
class VorlaAppBaseSoundTest : public AppTest
{
protected:
	VorlaAppBaseSoundTest()
	{
		mSound = new FakeSoundManager(&mCalls);
		App().mSoundManager = mSound;
		App().mMusicInterface = new FakeMusicInterface(&mCalls);
	}

	// Swapping empties the record, so each expectation covers only the calls made since the
	// previous Take.
	Calls Take()
	{
		Calls aCalls;
		aCalls.swap(mCalls);
		return aCalls;
	}

	FakeSoundManager* mSound;
};

TEST_F(VorlaAppBaseSoundTest, TwoMutesNeedTwoUnmutes)
{
	TestApp& anApp = App();
	// Each Mute and Unmute sends both volumes again, music first, even when the audible result
	// stays the same.
	const Calls kSilent = { "music 0.000000", "sfx 0.000000" };
	const Calls kAudible = { "music 0.850000", "sfx 0.850000" };
	anApp.Mute();
	EXPECT_EQ(Take(), kSilent);
	anApp.Mute();
	EXPECT_EQ(Take(), kSilent);
	anApp.Unmute();
	EXPECT_EQ(Take(), kSilent);
	EXPECT_TRUE(anApp.IsMuted());
	anApp.Unmute();
	EXPECT_EQ(Take(), kAudible);
	EXPECT_FALSE(anApp.IsMuted());
	// An unmute too many stops at zero, so the next single Mute silences the sound again.
	anApp.Unmute();
	EXPECT_EQ(Take(), kAudible);
	EXPECT_EQ(anApp.mMuteCount, 0);
}

TEST_F(VorlaAppBaseSoundTest, AVolumeSetWhileMutedArrivesWithTheLastUnmute)
{
	TestApp& anApp = App();
	anApp.Mute();
	Take();
	anApp.SetMusicVolume(0.5);
	anApp.SetSfxVolume(0.25);
	// While muted, a new volume is stored but 0 is what the devices receive.
	EXPECT_EQ(Take(), (Calls { "music 0.000000", "sfx 0.000000" }));
	EXPECT_DOUBLE_EQ(anApp.GetMusicVolume(), 0.5);
	EXPECT_DOUBLE_EQ(anApp.GetSfxVolume(), 0.25);
	anApp.Unmute();
	EXPECT_EQ(Take(), (Calls { "music 0.500000", "sfx 0.250000" }));
}

TEST_F(VorlaAppBaseSoundTest, AutomaticMutesAreCountedApart)
{
	TestApp& anApp = App();
	// An automatic mute raises both counts, a user's mute only the total.
	anApp.Mute(true);
	anApp.Mute(false);
	EXPECT_EQ(anApp.mMuteCount, 2);
	EXPECT_EQ(anApp.mAutoMuteCount, 1);
	anApp.Unmute(true);
	EXPECT_EQ(anApp.mMuteCount, 1);
	EXPECT_EQ(anApp.mAutoMuteCount, 0);
	// An automatic unmute of the user's own mute leaves no negative automatic count.
	anApp.Unmute(true);
	EXPECT_EQ(anApp.mMuteCount, 0);
	EXPECT_EQ(anApp.mAutoMuteCount, 0);
	anApp.Unmute(true);
	EXPECT_EQ(anApp.mAutoMuteCount, 0);
}

TEST_F(VorlaAppBaseSoundTest, TheMasterVolumeBypassesTheMuteCount)
{
	TestApp& anApp = App();
	anApp.Mute();
	Take();
	anApp.SetMasterVolume(0.3);
	// The value goes straight to the sound manager although a mute is active. It is also kept in
	// mSfxVolume.
	EXPECT_EQ(Take(), Calls { "master 0.300000" });
	EXPECT_DOUBLE_EQ(anApp.mSfxVolume, 0.3);
	EXPECT_DOUBLE_EQ(anApp.GetMasterVolume(), 0.3);
}

TEST_F(VorlaAppBaseSoundTest, PlaySamplePlaysOnceWhenTheManagerHasTheSound)
{
	TestApp& anApp = App();
	// Only sound 5 is loaded. For 6 an instance is requested, none comes back, and nothing more
	// may be called.
	mSound->mLoadedIds = { 5 };
	anApp.PlaySample(6);
	EXPECT_EQ(Take(), Calls { "instance 6" });
	anApp.PlaySample(5);
	EXPECT_EQ(Take(), (Calls { "instance 5", "play once autorelease" }));
	anApp.PlaySample(5, -40);
	// The pan has to precede the start, since an instance played with autorelease is no longer the
	// caller's to adjust.
	EXPECT_EQ(Take(), (Calls { "instance 5", "pan -40", "play once autorelease" }));
	anApp.PlaySample(6, 10);
	EXPECT_EQ(Take(), Calls { "instance 6" });
}

TEST_F(VorlaAppBaseSoundTest, WithoutDevicesTheVolumesAreOnlyStored)
{
	TestApp& anApp = App();
	// Setting the pointers to null frees nothing, so the fakes are deleted here first.
	delete anApp.mSoundManager;
	anApp.mSoundManager = nullptr;
	delete anApp.mMusicInterface;
	anApp.mMusicInterface = nullptr;
	anApp.SetMusicVolume(0.4);
	anApp.SetSfxVolume(0.6);
	anApp.Mute();
	anApp.PlaySample(1);
	anApp.PlaySample(1, 5);
	EXPECT_TRUE(mCalls.empty());
	EXPECT_DOUBLE_EQ(anApp.GetMusicVolume(), 0.4);
	EXPECT_DOUBLE_EQ(anApp.GetSfxVolume(), 0.6);
}

TEST_F(VorlaAppBaseSoundTest, TheMusicInterfaceIsSilentWhenNoSoundIsNeeded)
{
	TestApp& anApp = App();
	// The qualified call reaches the framework's factory past the test application's override; the
	// unique_ptr owns the result.
	std::unique_ptr<Vorla::MusicInterface> aMusic(anApp.VorlaAppBase::CreateMusicInterface());
	EXPECT_NE(dynamic_cast<Vorla::SDLMusicInterface*>(aMusic.get()), nullptr);
	anApp.mNoSoundNeeded = true;
	aMusic.reset(anApp.VorlaAppBase::CreateMusicInterface());
	EXPECT_NE(dynamic_cast<Vorla::DummyMusicInterface*>(aMusic.get()), nullptr);
	EXPECT_FALSE(aMusic->IsPlaying(0));
}

} // namespace
} // namespace TarvonTest
