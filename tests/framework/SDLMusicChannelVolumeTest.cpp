// Reading tracker channel volumes back through the mixer and the music interface, on the
// extended test module of 30 channels and 232 orders whose patterns repeat across orders.
#include "framework/SDLMusicInterface.h"
#include "framework/SDLMusicMixer.h"
#include "framework/SDLSoundManager.h"
#include "tests/support/MusicRenderTestKit.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TrackerModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using TarvonTest::IsSilent;
using TarvonTest::MakeXmModule;
using TarvonTest::MaxDifference;
using TarvonTest::Packed;
using TarvonTest::XmModuleSpec;

namespace SDLMusicChannelVolumeTestFile
{
using namespace Vorla;

// Renders an extended tracker module without a device and checks its structure, its silence
// without notes, and how channel volumes are set, clamped, reset and read back. The tests load a
// stream, play it, and only then jump or change a channel. Render advances the mixer it is given,
// while RenderFrom builds a new mixer each time so that two renders share no state. The last test
// repeats the read-back through the music interface, which needs an open sound manager first.
std::vector<int16_t> Render(SDLMusicMixer& theMixer, int theFrames)
{
	std::vector<int16_t> aOut(size_t(theFrames) * 2);
	theMixer.Mix(aOut.data(), theFrames);
	return aOut;
}

// The extended module rendered alone from a packed position for theFrames.
std::vector<int16_t> RenderFrom(const XmModuleSpec& theSpec, int32_t thePosition, int theFrames)
{
	SDLMusicMixer aMixer;
	const std::vector<uint8_t> aBytes = MakeXmModule(theSpec);
	SDLMusicStream* aStream = aMixer.LoadModule(aBytes.data(), aBytes.size());
	// An EXPECT is used because gtest's ASSERT macros cannot return from a function that has a
	// result.
	EXPECT_NE(aStream, nullptr);
	aMixer.Play(aStream, true);
	EXPECT_TRUE(aMixer.SetPosition(aStream, thePosition));
	return Render(aMixer, theFrames);
}

TEST(SDLMusicChannelVolumeTest, TheExtendedModuleHasItsChannelsOrdersAndRepeatedPatterns)
{
	SDLMusicMixer aMixer;
	const std::vector<uint8_t> aBytes = MakeXmModule();
	SDLMusicStream* aStream = aMixer.LoadModule(aBytes.data(), aBytes.size());
	ASSERT_NE(aStream, nullptr);
	EXPECT_EQ(aMixer.GetNumChannels(aStream), 30);
	aMixer.Play(aStream, true);
	// Orders count from 0, so with 232 of them 231 is the last that can be reached and 232 is
	// refused.
	EXPECT_TRUE(aMixer.SetPosition(aStream, Packed(231, 0)));
	EXPECT_FALSE(aMixer.SetPosition(aStream, Packed(232, 0)));

	const XmModuleSpec aSpec;
	const int aFrames = aSpec.mRows * 882;
	EXPECT_EQ(XmPatternFrames(aSpec), aFrames);
	// Half a pattern is rendered, which keeps each render inside the order it starts in.
	const std::vector<int16_t> aFirst = RenderFrom(aSpec, Packed(3, 0), aFrames / 2);
	// Without sound here, the match with order 11 below would prove nothing, since two silent
	// renders are equal too.
	ASSERT_FALSE(IsSilent(aFirst));
	// Order 11 plays pattern 3 again; order 4 plays another pattern.
	EXPECT_LE(MaxDifference(aFirst, RenderFrom(aSpec, Packed(11, 0), aFrames / 2)), 1);
	EXPECT_GT(MaxDifference(aFirst, RenderFrom(aSpec, Packed(4, 0), aFrames / 2)), 100);
}

TEST(SDLMusicChannelVolumeTest, ChannelsWithoutNotesAreSilent)
{
	XmModuleSpec aSpec;
	for (int c = 0; c < aSpec.mChannels; c++)
		aSpec.mOmitChannels.insert(c);
	EXPECT_TRUE(IsSilent(RenderFrom(aSpec, Packed(0, 0), 882 * 8)));
}

TEST(SDLMusicChannelVolumeTest, TheMixerReadsBackWhatWasSet)
{
	SDLMusicMixer aMixer;
	const std::vector<uint8_t> aBytes = MakeXmModule();
	SDLMusicStream* aStream = aMixer.LoadModule(aBytes.data(), aBytes.size());
	ASSERT_NE(aStream, nullptr);
	aMixer.Play(aStream, true);
	// Channel 29 is the last of the 30, and the values include both ends of the range, 0 and 128.
	for (const int aVolume : {0, 1, 64, 100, 128})
	{
		ASSERT_TRUE(aMixer.SetChannelVolume(aStream, 29, aVolume));
		EXPECT_EQ(aMixer.GetChannelVolume(aStream, 29), aVolume);
	}
	EXPECT_TRUE(aMixer.SetChannelVolume(aStream, 3, 300));
	EXPECT_EQ(aMixer.GetChannelVolume(aStream, 3), 128) << "clamped";
	// Channel 30 is one past the end. The answer is -1 and not 0, because 0 is a volume that can
	// be set.
	EXPECT_EQ(aMixer.GetChannelVolume(aStream, 30), -1);
	EXPECT_EQ(aMixer.GetChannelVolume(aStream, -1), -1);
	EXPECT_EQ(aMixer.GetChannelVolume(nullptr, 0), -1);
	// A jump resets the module's channel volumes.
	ASSERT_TRUE(aMixer.SetChannelVolume(aStream, 29, 10));
	// Channel 29 stood at 10, so reading 128 afterwards shows the reset; channel 3 was already at
	// 128 from the clamp.
	ASSERT_TRUE(aMixer.SetPosition(aStream, Packed(5, 0)));
	EXPECT_EQ(aMixer.GetChannelVolume(aStream, 29), 128);
	EXPECT_EQ(aMixer.GetChannelVolume(aStream, 3), 128);

	const std::string anOgg = TarvonTest::MakeOggVorbis(TarvonTest::MakeTone(4410, 2, 44100, 300.0, 8000.0), 2, 44100);
	ASSERT_FALSE(anOgg.empty());
	SDLMusicStream* anOggStream = aMixer.LoadOgg(reinterpret_cast<const uint8_t*>(anOgg.data()), anOgg.size());
	ASSERT_NE(anOggStream, nullptr);
	// An Ogg stream has no tracker channels, so even channel 0 is out of range.
	EXPECT_EQ(aMixer.GetChannelVolume(anOggStream, 0), -1);
}

TEST(SDLMusicChannelVolumeTest, TheInterfaceReadsTheSongsChannel)
{
	// SDL reads the driver name when audio is opened, so the variable must be set before the sound
	// manager is constructed.
	TarvonTest::ScopedEnv aDriver("SDL_AUDIODRIVER", "dummy");
	SDLSoundManager aManager;
	ASSERT_TRUE(aManager.Initialized());
	SDLMusicInterface aMusic;
	ASSERT_TRUE(aMusic.mMixerOpen);
	aMusic.mMixer->Unhook();
	ASSERT_TRUE(aMusic.LoadMusicFromMemory(1, "sounds/mainmusic.mo3", MakeXmModule()));
	aMusic.PlayStream(1, true);
	EXPECT_TRUE(aMusic.SetChannelVolume(1, 27, 45));
	EXPECT_EQ(aMusic.GetChannelVolume(1, 27), 45);
	// The neighbouring channel keeps its full volume, which shows that only the addressed channel
	// changed.
	EXPECT_EQ(aMusic.GetChannelVolume(1, 26), 128);
	EXPECT_EQ(aMusic.GetChannelVolume(2, 0), -1);
}

} // namespace SDLMusicChannelVolumeTestFile
